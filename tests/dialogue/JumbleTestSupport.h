#pragma once
// The learner's mouse on the rows of Word Jumble and Jumbled Words.
#include "core/runtime/Conversions.h"
#include "dialogue/jumble/JumbleWindow.h"
#include <QTest>
#include <gtest/gtest.h>

namespace jumbletest {

using qv::VbLabel;
using qv::TwipsToPixels;
using qv::dialogue::JumbleRow;
using qv::dialogue::JumbleWindow;

// Picks a word up at its middle, moves it so that its middle lies over (x, y) in the
// window's twips, and lets it go there.
inline void Drag(VbLabel& word, double x, double y)
{
    const QPoint middle(word.width() / 2, word.height() / 2);
    QTest::mousePress(&word, Qt::LeftButton, {}, middle);
    QTest::mouseMove(&word, QPoint(TwipsToPixels(x - word.Left()), TwipsToPixels(y - word.Top())));
    QTest::mouseRelease(&word, Qt::LeftButton, {}, QPoint(word.width() / 2, word.height() / 2));
}
inline void DragOnto(VbLabel& word, const VbLabel& target)
{
    Drag(word, target.Left() + target.Width() / 2, target.Top() + target.Height() / 2);
}
// Puts row r in order with the mouse: the word that belongs at each wrong place is
// dropped on the word standing there.
inline void SolveRow(JumbleWindow& f, int r)
{
    const JumbleRow& row = f.game().row(r - 1);
    for (int p = 1; p <= row.wordCount(); ++p) {
        if (f.game().caption(r - 1, p) == row.right[p - 1]) continue;
        int q = p + 1;
        while (f.game().caption(r - 1, q) != row.right[p - 1]) ++q;
        DragOnto(f.WordLabels(r)(q), f.WordLabels(r)(p));
        ASSERT_EQ(f.game().caption(r - 1, p), row.right[p - 1]) << "row " << r << " place " << p;
    }
}
} // namespace jumbletest
