/*
 * Sizes and places text labels from font measurements, with 15 twips to a pixel. Fitting chooses
 * the font and centres the label in its box; widening and settling measure with the font and text
 * the label already has, so they belong after both are set.
 */
#include "BoxText.h"
#include "core/forms/Controls.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace qv::activity {

double FitTextInBox(VbLabel& text, const VbControl& box, double sideRoom, double heightRoom, double startSize)
{
    const double width = box.Width() - sideRoom;
    text.setFontBold(true);
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(width);
    text.setFontSize(FitFontSize(text.Caption(), width, box.Height() - heightRoom, CInt(startSize), 1));
    text.setWidth(width);
    text.setAutoSize(true);
    // The height is read after font and width are set, because the offset depends on it: a box of
    // 1200 with 700 of text gives 250, and text taller than the box gives a negative offset.
    const double offset = (box.Height() - text.Height()) / 2;
    text.Move(box.Left() + sideRoom / 2, box.Top() + offset);
    return offset;
}

void SettleInPixels(VbLabel& text)
{
    const double left = std::floor(text.Left() / 15) * 15, top = std::floor(text.Top() / 15) * 15;
    const double width = std::ceil(text.Width() / 15) * 15;
    // The lines as the label breaks them at that width, and how far the last one's ink
    // reaches below the first one's top.
    const QFontMetrics fm(text.font());
    QString last;
    int lines = 0;
    for (const QString& paragraph : text.text().split(u'\n')) {
        QTextLayout layout(paragraph, text.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width / 15);
            last = paragraph.mid(line.textStart(), line.textLength());
            ++lines;
        }
        layout.endLayout();
    }
    const int below = last.trimmed().isEmpty() ? 0 : std::max(0, fm.tightBoundingRect(last).bottom() + 1);
    // Three lines with spacing 20, ascent 16 and 5 pixels of ink below the baseline give 2 * 20 +
    // 16 + 5 = 61 pixels, or 915 twips.
    const int ink = lines > 0 ? (lines - 1) * fm.lineSpacing() + fm.ascent() + below : 0;
    text.setAutoSize(false);
    text.Move(left, top, width, std::max(text.Height(), ink * 15.0));
}

void WidenToLongestWord(VbLabel& text)
{
    const QFontMetrics fm(text.font());
    int widest = 0;
    for (const QString& word : text.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word) + 1);
    const double width = widest * 15.0;
    if (width <= text.Width()) return;
    // The left edge moves before the width changes, since the sum needs the old width: 1000 + 600
    // - 900 gives 700, and the right edge stays at 1600.
    if (text.Alignment() == 1) text.setLeft(text.Left() + text.Width() - width);
    text.setWidth(width);
}

} // namespace qv::activity
