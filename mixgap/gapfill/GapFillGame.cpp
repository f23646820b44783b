/*
 * Holds one game's state and judges it. Starting a passage makes one box per gap and an index from
 * word position to gap; typing and dropping fill the boxes, and a check turns matching boxes into
 * solved ones, which stay solved until the next start. Gap numbers run from 1 while the vectors
 * run from 0, so callers must pass 1 to gapCount().
 */
#include "GapFillGame.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"

namespace qv::mixgap {

void GapFillGame::start(PreparedPassage passage)
{
    m_passage = std::move(passage);
    m_boxes.assign(m_passage.gaps.size(), Box{});
    // One entry more than there are words, so that positions from 1 index it directly; 0 marks a
    // word without a gap.
    m_gapAtWord.assign(static_cast<size_t>(m_passage.wordCount()) + 1, 0);
    for (int g = 1; g <= gapCount(); ++g) {
        const int w = gap(g).word;
        if (w >= 1 && w <= m_passage.wordCount()) m_gapAtWord[static_cast<size_t>(w)] = g;
    }
    m_wrongTotal = 0;
}

int GapFillGame::gapAt(int word) const
{
    return word >= 1 && word < static_cast<int>(m_gapAtWord.size()) ? m_gapAtWord[static_cast<size_t>(word)] : 0;
}

void GapFillGame::type(int g, const QString& text)
{
    Box& b = m_boxes[static_cast<size_t>(g - 1)];
    b.text = text;
    b.wrong = false;
}

bool GapFillGame::drop(int g, const QString& word)
{
    Box& b = m_boxes[static_cast<size_t>(g - 1)];
    if (b.solved || !b.text.isEmpty())
        return false;
    b.text = word;
    b.wrong = false;
    return true;
}

void GapFillGame::clear(int g) { type(g, QString()); }

GapFillGame::CheckResult GapFillGame::check()
{
    // LowerCaseText follows the charset in force; the typed text is judged as the
    // exercise's file would hold it.
    CheckResult r;
    r.gaps = gapCount();
    for (int g = 1; g <= gapCount(); ++g) {
        Box& b = m_boxes[static_cast<size_t>(g - 1)];
        // A solved gap is not compared again, so later changes to its text cannot reopen it.
        if (!b.solved && TrimBlanks(LowerCaseText(gap(g).answer)) == TrimBlanks(LowerCaseText(AsExerciseText(b.text))))
            b.solved = true;
        if (b.solved) {
            b.wrong = false;
            ++r.right;
        } else if (!b.text.isEmpty()) {
            b.wrong = true;
            ++r.wrong;
        }
    }
    // A wrong answer left standing counts again at the next Check. With 4 gaps, 2 right and 2
    // wrong give 2 / (4 + 2) = 33; mending both then gives 4 / 6 = 67, not 100.
    m_wrongTotal += r.wrong;
    r.score = static_cast<int>(RoundHalfEven(static_cast<double>(r.right) / (r.gaps + m_wrongTotal) * 100.0));
    return r;
}

int GapFillGame::firstOpenGap() const
{
    for (int g = 1; g <= gapCount(); ++g)
        if (!solved(g)) return g;
    return 0;
}

std::vector<QString> GapFillGame::shuffledBank() const
{
    const int g = gapCount();
    std::vector<QString> bank(static_cast<size_t>(g));
    std::vector<bool> taken(static_cast<size_t>(g), false);
    // There are as many slots as answers, so a free one remains for each and the draw ends; equal
    // answers keep a slot each.
    for (const PreparedGap& gap : m_passage.gaps) {
        int slot;
        do {
            slot = RandomInt(1, g);
        } while (taken[static_cast<size_t>(slot - 1)]);
        taken[static_cast<size_t>(slot - 1)] = true;
        bank[static_cast<size_t>(slot - 1)] = gap.answer;
    }
    return bank;
}

} // namespace qv::mixgap
