/*
 * Computes positions and font sizes without touching a control, taking text sizes from the
 * measuring function it is handed. SpreadSpeakers sets the tops and the common font size, LoadLine
 * shrinks that size for one line and fixes its box widths, and PlaceLine turns size and widths
 * into positions. PlaceLine depends only on its arguments and the game's state, so it can run
 * again whenever a gap changes or the window is scaled.
 */
#include "GapLayout.h"
#include "core/runtime/Conversions.h"
#include "dialogue/lines/DialogueLines.h"

namespace qv::dialogue {

SpeakerBand SpreadSpeakers(int lines, double top, double bottom, const Measure& boldHeight)
{
    SpeakerBand band;
    if (lines <= 0)
        return band;   // an empty dialogue: nothing to spread
    band.fontSize = 28 - lines;
    band.labelHeight = boldHeight(SpeakerCaption(lines - 1), band.fontSize);
    band.step = (bottom - top) / lines;
    // Each pass takes 240 twips off the band, so the step falls by 240 / lines; the second
    // condition keeps the band's height above zero.
    while (band.step > 2 * band.labelHeight && bottom - top > 240) {
        top += 120;
        bottom -= 120;
        band.step = (bottom - top) / lines;
    }
    // With a step of 480 and a label height of 330 the first top moves down (480 - 120 - 330) / 2
    // = 15 twips. A step smaller than the height plus 120 moves it up instead.
    top += CLng((band.step - 120 - band.labelHeight) / 2);
    for (int i = 0; i < lines; ++i)
        band.tops.push_back(i * band.step + top);
    return band;
}

LoadedLine LoadLine(const GapDialogueGame& game, int k, double baseSize, const Measure& width)
{
    LoadedLine out;
    const int n = game.wordCount(k);
    out.fontSize = baseSize;
    // The texts measured, made once for every size tried.
    std::vector<QString> leads(static_cast<size_t>(n + 1)), words(static_cast<size_t>(n + 1)),
        labels(static_cast<size_t>(n + 1));
    for (int w = 1; w <= n; ++w) {
        // Shown words leave these entries empty, because their label text already contains lead
        // and word.
        if (game.isOpen(k, w)) {
            leads[static_cast<size_t>(w)] = game.lead(k, w);
            words[static_cast<size_t>(w)] = game.word(k, w);
        }
        labels[static_cast<size_t>(w)] = game.labelText(k, w);
    }
    for (;;) {
        const double f = out.fontSize;
        out.boxWidths.assign(static_cast<size_t>(n + 1), 0);
        double pen = kLineStart;
        for (int w = 1; w <= n; ++w) {
            const auto i = static_cast<size_t>(w);
            if (game.isOpen(k, w)) {
                if (!leads[i].isEmpty())
                    pen += width(leads[i], f);
                // Measured from the answer, not from what has been typed, so the box keeps its
                // width while the learner writes.
                const double box = width(words[i], f) + 100;
                out.boxWidths[i] = box;
                pen += 30 + box + 30;
            }
            pen += width(labels[i], f);
        }
        // At the smallest size the line is accepted even when too long; PlaceLine then deals with
        // the overflow.
        if (pen <= kLineLimit || f - 1 < kSmallestLineFont)
            return out;
        out.fontSize = f - 1;
    }
}

LinePlaces PlaceLine(const GapDialogueGame& game, int k, double fontSize, double start, double limit,
                     const std::vector<double>& boxWidths, const Measure& width)
{
    const int n = game.wordCount(k);
    LinePlaces p;
    p.fontSize = fontSize;
    std::vector<QString> leads(static_cast<size_t>(n + 1)), labels(static_cast<size_t>(n + 1));
    for (int w = 1; w <= n; ++w) {
        leads[static_cast<size_t>(w)] = game.leadShown(k, w) ? game.lead(k, w) : QString();
        labels[static_cast<size_t>(w)] = game.labelText(k, w);
    }
    // One pass at the size in force; with wrap, a word (with its lead and gap) that would
    // end past the limit starts a row of its own below, unless it is a row's first.
    const auto place = [&](bool wrap) {
        const double f = p.fontSize;
        const auto m = static_cast<size_t>(n + 1);
        p.leadShown.assign(m, false);
        p.leadLeft.assign(m, 0);
        p.leadWidth.assign(m, 0);
        p.labelLeft.assign(m, 0);
        p.labelWidth.assign(m, 0);
        p.boxLeft.assign(m, 0);
        p.row.assign(m, 0);
        p.rows = 1;
        double pen = start;
        for (int w = 1; w <= n; ++w) {
            const auto i = static_cast<size_t>(w);
            const bool open = game.isOpen(k, w);
            // Box widths come from the caller and stay fixed while the font steps down, so only
            // leads and labels get narrower here.
            const double box = open && i < boxWidths.size() ? boxWidths[i] : 0;
            p.leadShown[i] = game.leadShown(k, w);
            p.leadWidth[i] = leads[i].isEmpty() ? 0 : width(leads[i], f);
            p.labelWidth[i] = width(labels[i], f);
            // With start 1200 and limit 11000, a word 700 wide at pen 10500 would end at 11200, so
            // it moves to 1200 in the next row.
            if (wrap && w > 1 && pen > start && pen + p.leadWidth[i] + box + p.labelWidth[i] > limit) {
                pen = start;
                ++p.rows;
            }
            p.row[i] = p.rows - 1;
            if (open) {
                p.leadLeft[i] = pen;
                if (p.leadWidth[i] > 0)
                    pen = CLng(pen + p.leadWidth[i]);
                p.boxLeft[i] = pen;
                p.labelLeft[i] = pen + box;
            } else {
                p.labelLeft[i] = w == 1 ? start : pen;
            }
            pen = CLng(p.labelLeft[i] + p.labelWidth[i]);
        }
        p.end = pen;
    };
    for (;;) {
        // Sizes are tried unwrapped, since after wrapping the end describes the last row only and
        // would hide an overflow.
        place(false);
        if (p.end <= limit)
            return p;
        if (p.fontSize - 1 < kSmallestLineFont) {
            // Still too long at the smallest size: the line goes on in rows below.
            place(true);
            return p;
        }
        p.fontSize -= 1;
    }
}

} // namespace qv::dialogue
