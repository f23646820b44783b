/*
 * Turns the words of a passage and its gap records into the strings the sheets print, measuring
 * text through a width function the caller hands in. TileSegments shares words out by number.
 * CutForOneInThree cuts by width, calling CutSegments again with a narrower limit or a smaller
 * size until the count suits, and falls back on TileSegments. PrepareGapSheet builds one token for
 * each word, its gaps replaced by a blank.
 */
#include "PassageSheetText.h"
#include "core/state/ProgramState.h"
#include "mixgap/tiles/TilePuzzle.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include <algorithm>

namespace qv::sheets {

TileSheetSize TileSheetSizeOf(int type)
{
    switch (type) {
    case 1:
        return {mixgap::Tile4x4().pieces, 5, 3, 14};
    case 2:
        return {mixgap::Tile5x5().pieces, 6, 4, 12};
    default:
        return {mixgap::Tile3x3().pieces, 4, 2, 16};
    }
}

std::vector<QString> TileSegments(const QStringList& words, int tiles)
{
    const int n = static_cast<int>(words.size());
    // An empty passage asked for 0 tiles ends here too, as CutForOneInThree needs when it has no
    // words.
    if (tiles < 1 || n < tiles) return {};
    return mixgap::CutIntoPieces([&words](int i) { return words[i - 1]; }, n, tiles);
}

// ---- 1 in 3 ------------------------------------------------------------------------------

std::vector<QString> CutSegments(const QStringList& sheetWords, double limit, double size, const SizedWidth& width)
{
    std::vector<QString> segments{QString()};
    for (qsizetype i = 0; i < sheetWords.size();) {
        QString& segment = segments.back();
        const QString longer = segment + u' ' + sheetWords[i];
        // The empty-segment test keeps the loop moving: a word wider than the limit is taken
        // alone, where otherwise empty segments would be added without end.
        if (width(longer, size) < limit || segment.isEmpty()) {
            segment = longer;
            ++i;
        } else {
            segments.emplace_back();
        }
    }
    if (segments.size() == 1 && segments.front().isEmpty()) segments.clear();
    return segments;
}

OneInThreeCut CutForOneInThree(const QStringList& words, const OneInThreeCutRule& rule, const SizedWidth& width)
{
    QStringList sheetWords;
    for (const QString& w : words) sheetWords << SheetWord(w, BreakMarks::Slashes);
    const int n = static_cast<int>(sheetWords.size());

    OneInThreeCut cut;
    cut.size = rule.startSize;
    cut.limit = rule.startLimit;
    // Neither the size nor the limit grows again, so the search cannot swing between too few and
    // too many segments.
    while (true) {
        cut.segments = CutSegments(sheetWords, cut.limit, cut.size, width);
        const int count = static_cast<int>(cut.segments.size());
        if (count >= 10 && count <= 16) return cut;
        if (count < 10) {
            // Every word alone already: a narrower limit gives nothing more.
            if (count >= n) break;
            cut.limit -= cut.limit > rule.wideLimit ? rule.wideStep : rule.narrowStep;
        } else {
            const double smaller = cut.size - (count >= 25 ? 2 : 1);
            if (smaller < rule.smallestSize) break;
            cut.size = smaller;
        }
    }
    // No cut gives 10 to 16: the words shared out evenly among 10 (or each word alone).
    cut.shared = true;
    // Cuts the stored words, not the sheet words: 7 words give 7 segments, no words give none. The
    // size stays the last one tried.
    cut.segments = TileSegments(words, std::min(10, n));
    return cut;
}

// ---- Gap Fill ----------------------------------------------------------------------------

std::vector<mixgap::GapRecord> SharedGapRecords()
{
    const ProgramState& st = state();
    std::vector<mixgap::GapRecord> records;
    for (int g = 1; g <= 60; ++g) records.push_back({st.GapTexts[g], st.GapPositions[g]});
    return records;
}

GapFillPassage PrepareGapSheet(const QStringList& words, const std::vector<mixgap::GapRecord>& records, int fontCharset)
{
    GapFillPassage sheet;
    const std::optional<mixgap::PreparedPassage> prepared =
        mixgap::PrepareGaps(words, records, fontCharset, mixgap::GapMatching::Sheet);
    sheet.words = prepared ? prepared->words : words;
    // Counted from 1 like the gaps' word numbers, and over the words after joins, not the list
    // passed in.
    for (qsizetype w = 1; w <= sheet.words.size(); ++w) {
        std::vector<const mixgap::PreparedGap*> gaps;
        if (prepared)
            for (const mixgap::PreparedGap& g : prepared->gaps)
                if (g.word == w) gaps.push_back(&g);
        if (gaps.empty()) {
            sheet.tokens << SheetWord(sheet.words[w - 1], BreakMarks::Removed);
            continue;
        }
        // The text of the word outside the answer marks, the numbers, then the
        // punctuation of the answers on either side of the blank.
        QString prefix, suffix;
        for (const mixgap::PreparedGap* g : gaps) {
            if (!g->wordBefore.isEmpty()) prefix = g->wordBefore;
            if (!g->wordAfter.isEmpty()) suffix = g->wordAfter;
            prefix += u'(' + QString::number(g->number) + u')';
        }
        // The stored prefix starts with wordBefore and the stored suffix ends with wordAfter, so
        // both are cut off to leave the punctuation. With prefix "un'", wordBefore "un", number 3,
        // suffix "'ly" and wordAfter "ly" the token is "un(3)'", the blank, then "'ly". Gaps on
        // one word share one blank.
        for (const mixgap::PreparedGap* g : gaps) {
            suffix.prepend(g->suffix.left(g->suffix.size() - g->wordAfter.size()));
            prefix += g->prefix.mid(g->wordBefore.size());
        }
        sheet.tokens << prefix + kGapBlank + suffix;
    }
    if (prepared)
        for (const mixgap::PreparedGap& g : prepared->gaps) {
            sheet.answers << g.answer;
            sheet.numbers.push_back(g.number);
        }
    return sheet;
}

} // namespace qv::sheets
