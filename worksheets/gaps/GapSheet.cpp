/*
 * Turns the gap exercises in the program state into printable pages. MakeGapSheet collects the
 * usable entries, places them in the passage, cuts the result into print words and draws the
 * random orders; SearchGapSheetLayout then takes that fixed content and tries font sizes and page
 * counts until the lines fit. At each try the passage lines and blocks are built afresh, because
 * every width comes from the printer at its current font size, which must therefore be set first.
 * Random drawing is kept out of the layout, so repeated tries cannot change the order of the
 * options.
 */
#include "GapSheet.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "mixgap/multigaps/MultiGaps.h"
#include "mixgap/passagegaps/GapPlacement.h"
#include "worksheets/frame/PageFrame.h"
#include <algorithm>

namespace qv::sheets {

namespace {

// Serves as the gap between options, as the indent of a block's later lines and in the width test
// of LongPromptLayout.
const QString kFiveSpaces = QStringLiteral("     ");

// The trimmed copy is used for the test alone; the stored text keeps its blanks.
bool Blank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// The texts that are not blank, in order, as stored.
QStringList PresentTexts(const std::array<QString, 4>& texts)
{
    // Leaving out blanks moves the later texts up: "", "went", "", "gone" becomes "went", "gone".
    // Index 0 is then the first usable text, the one PlaceSheetGaps looks for.
    QStringList out;
    for (const QString& t : texts)
        if (!Blank(t)) out << t;
    return out;
}

// Copies the four texts or flags of gap g. The tables take the place 1 to 4 first and the gap
// second, while the array returned counts from 0. T has to be named by the caller; Table is
// deduced.
template <typename T, typename Table>
std::array<T, 4> FourOf(const Table& table, int g)
{
    return {table(1, g), table(2, g), table(3, g), table(4, g)};
}

// The count of a section, within the room of its tables.
int SectionCount(int count) { return std::clamp(count, 0, 60); }

// Side by side, five spaces after each, a new line when the next does not fit; a text
// too wide for an empty line is wrapped and the next one starts a new line.
QStringList SideBySide(const QStringList& texts, double limit, const TextWidthOf& width)
{
    // The separators already in the line count in the measure, the five spaces after the new text
    // do not. With characters 10 wide and a limit of 100, "abc" and its spaces take 80; "de" would
    // make exactly 100, which is not below the limit, so it starts a new line.
    QStringList lines;
    QString line;
    for (const QString& t : texts) {
        if (width(line + t) < limit) {
            line += t + kFiveSpaces;
            continue;
        }
        // The line is still empty when the first text, or one straight after a wrapped text, is
        // too wide; without the test an empty line would be printed.
        if (!line.isEmpty()) lines << line;
        line.clear();
        if (width(t) < limit) line = t + kFiveSpaces;
        else lines << WrapSheetText(t, limit, width);
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// A text in one line when it fits, else wrapped.
QStringList Fitted(const QString& text, double limit, const TextWidthOf& width)
{
    // An empty text gives one empty line here, where WrapSheetText would give none. A question
    // without text thus still has a line to carry its number, and its options start below it.
    return width(text) < limit ? QStringList{text} : WrapSheetText(text, limit, width);
}

// The block's lines as text, the first after its number, the others indented.
GapBlock Numbered(const QStringList& lines, int number)
{
    // The number and the indent are added after the lines were measured. They stand in the 1000 s
    // by which the limit in BuildGapBlocks is narrower than the area.
    GapBlock block;
    for (qsizetype i = 0; i < lines.size(); ++i)
        block.push_back({GapBlockLine::Text, (i == 0 ? QString::number(number) + QStringLiteral(".  ") : kFiveSpaces) + lines[i]});
    return block;
}

GapBlock TextBlock(const QStringList& lines)
{
    GapBlock block;
    for (const QString& l : lines) block.push_back({GapBlockLine::Text, l});
    return block;
}

QString PromptText(int number, const QString& prompt)
{
    return QString::number(number) + QStringLiteral(".  (") + prompt + QStringLiteral(")  ");
}

// Rows of two gaps: 1 and 2, 3 and 4, ...; an odd last one alone.
std::vector<GapBlock> Rows(int count, GapBlockLine::Kind kind, const std::function<QString(int)>& text)
{
    // Five gaps make (5 + 1) / 2 = 3 rows: 1 and 2, 3 and 4, then 5 with an empty right side. The
    // test on 2 * v also keeps the text function from being asked for a gap past the last one,
    // which would index outside the entries.
    std::vector<GapBlock> blocks;
    for (int v = 1; v <= (count + 1) / 2; ++v)
        blocks.push_back({{kind, text(2 * v - 1), 2 * v <= count ? text(2 * v) : QString()}});
    return blocks;
}

GapBlock LongPromptBlock(int e, const QString& prompt, const GapSheetRoom& room, const TextWidthOf& width)
{
    // With an area 9000 wide and s = 1 the limit is 8000. A prompt of 4000 gets one answer line
    // after it; one of 5000 passes half the area, so a second, empty answer line gives room to
    // write; one of 8500 is wrapped below.
    const double limit = room.areaWidth - 1000 * room.s;
    const double w = width(prompt);
    if (w <= limit) {
        GapBlock block{{GapBlockLine::Answer, PromptText(e, prompt)}};
        if (w > room.areaWidth / 2) block.push_back({GapBlockLine::Answer, QString()});
        return block;
    }
    QStringList lines = WrapSheetText(prompt, limit, width);
    lines.front() = QString::number(e) + QStringLiteral(".  (") + lines.front();
    lines.back() += QStringLiteral(")  ");
    GapBlock block = TextBlock(lines);
    // Only the last line of the wrapped prompt becomes an answer line, so writing starts where the
    // prompt ends; the lines above it stay plain text.
    block.back().kind = GapBlockLine::Answer;
    block.push_back({GapBlockLine::Answer, QString()});
    return block;
}

} // namespace

// Entries that are skipped leave no hole: if gap 2 is unusable, gap 3 becomes entry 2. The number
// of an entry is therefore its place in the list and not its number in the stored section.
GapList ChooseGapEntries(GapSheetKind kind)
{
    const ProgramState& st = state();
    GapList list;
    switch (kind) {
    case GapSheetKind::Multi:
    case GapSheetKind::Comprehension: {
        const bool multi = kind == GapSheetKind::Multi;
        // The count is held within 0 to 60, so a stored 75 reads 60 gaps and a negative count
        // reads none.
        const int n = SectionCount(multi ? st.MultiGapCount : st.CompCount);
        for (int g = 1; g <= n; ++g) {
            const auto item = mixgap::TakeOptions(FourOf<QString>(multi ? st.MultiGapOptions : st.CompOptions, g),
                                                  FourOf<int>(multi ? st.MultiGapOptionOK : st.CompOptionOK, g));
            // No value means the gap or question has too few options to be asked, and it is passed
            // over.
            if (!item) continue;
            list.push_back({QStringList(item->options.begin(), item->options.end()),
                            multi ? QString() : st.CompQuestions[g], multi ? st.MultiGapPositions[g] : 0});
        }
        break;
    }
    case GapSheetKind::Write:
    case GapSheetKind::Prompt: {
        const bool write = kind == GapSheetKind::Write;
        const int n = SectionCount(write ? st.WriteGapCount : st.PromptGapCount);
        for (int g = 1; g <= n; ++g) {
            // All accepted answers are kept, though the first alone is searched for in the passage
            // and measured for the layout.
            const QStringList texts = PresentTexts(FourOf<QString>(write ? st.WriteGapAnswers : st.PromptGapAnswers, g));
            if (texts.isEmpty()) continue;
            list.push_back({texts, write ? QString() : st.PromptGapPrompts[g],
                            write ? st.WriteGapPositions[g] : st.PromptGapPositions[g]});
        }
        break;
    }
    case GapSheetKind::Long:
        for (int g = 1; g <= SectionCount(st.LongGapCount); ++g)
            if (!Blank(st.LongGapTexts[g])) list.push_back({{st.LongGapTexts[g]}, QString(), st.LongGapPositions[g]});
        break;
    }
    return list;
}

void RemoveGapEntry(GapList& list, const int& e)
{
    // A number outside 1 to count leaves the list as it is. When several entries are removed by
    // number, start with the highest, since each removal renumbers those after it.
    if (e >= 1 && e <= static_cast<int>(list.size())) list.erase(list.begin() + (e - 1));
}

QString GapSheetPassage(GapSheetKind kind)
{
    // BuildGapPassage asks for words from 1, the list counts from 0. Square brackets are replaced
    // where gaps are cut out, so that brackets of the passage cannot be taken for the numbered
    // marks.
    const QStringList words = PassageWords();
    return mixgap::BuildGapPassage([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()),
                                   kind != GapSheetKind::Comprehension);
}

PlacedSheetGaps PlaceSheetGaps(const QString& passage, GapList entries, int fontCharset)
{
    // The targets keep the order of the entries, because the placement reports its results as
    // indexes into them.
    std::vector<mixgap::GapTarget> targets;
    for (const GapEntry& e : entries) targets.push_back({e.texts.value(0), e.position});
    const mixgap::GapPlacement placed = mixgap::PlaceGaps(passage, targets, mixgap::MultiGapEdges(fontCharset));
    PlacedSheetGaps out{placed.text, {}};
    // The two result lists run in parallel. If kept is 0 and 2, entries 1 and 3 become the new 1
    // and 2, in step with the marks numbered in the text, and the dropped entry is simply not
    // copied.
    for (size_t k = 0; k < placed.kept.size() && k < placed.markPosition.size(); ++k) {
        GapEntry e = entries[static_cast<size_t>(placed.kept[k])];
        e.position = placed.markPosition[k];
        out.entries.push_back(std::move(e));
    }
    return out;
}

std::vector<FlowToken> GapPrintWords(const QString& text)
{
    // The added spaces close the last word and put an empty word at each end: "a b" gives "", "a",
    // "b", "".
    const QString t = u' ' + text + u' ';
    std::vector<FlowToken> words;
    QString word;
    bool afterBreak = false;   // nothing since the last line end
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'\r') {
            // A further line end straight after the last one adds a break to the same word, so
            // "a", CR LF, CR LF, "b" gives "a" with 2 breaks and then "b". A space between the
            // line ends clears afterBreak, and the second one then gets a word of its own.
            if (afterBreak && word.isEmpty() && !words.empty()) {
                ++words.back().breaks;
            } else {
                words.push_back({word, 1});
                word.clear();
            }
            // The LF of a pair is skipped, so CR LF counts as one break, as a CR alone does.
            if (i + 1 < t.size() && t[i + 1] == u'\n') ++i;
            afterBreak = true;
            continue;
        }
        if (c == u' ') {
            words.push_back({word});
            word.clear();
        } else {
            word += c;
        }
        afterBreak = false;
    }
    words.push_back({word});
    return words;
}

QStringList GapPassageLines(const std::vector<FlowToken>& words, double limit, const TextWidthOf& width)
{
    return FlowLines(words, limit, QStringLiteral(" "), width, QStringLiteral(" "));
}

QStringList WrapSheetText(const QString& text, double limit, const TextWidthOf& width)
{
    // No character is lost: the lines joined together give the text again. With characters 10 wide
    // and a limit of 50, "ab cdef" reaches 50 at "d"; it is cut after the space into "ab " and
    // "c", and goes on as "cdef".
    QStringList lines;
    QString piece;
    qsizetype space = -1;   // the last space of the piece
    for (const QChar c : text) {
        // An empty piece takes its character whatever the width, so each line holds at least one
        // character and a very narrow limit cannot produce empty lines.
        if (piece.isEmpty() || width(piece + c) < limit) {
            piece += c;
            if (c == u' ') space = piece.size() - 1;
            continue;
        }
        if (space >= 0) {
            lines << piece.left(space + 1);
            piece = piece.mid(space + 1) + c;
        } else {
            // A run without a space: broken at the limit.
            lines << piece;
            piece = c;
        }
        // What was carried over has no space before c, so this finds c itself when it is a space,
        // and -1 otherwise.
        space = piece.lastIndexOf(u' ');
    }
    if (!piece.isEmpty()) lines << piece;
    return lines;
}

// Place 1 gives character 64 + 1 = 65, "A"; place 26 gives "Z".
QString GapSheetLabel(int k) { return u'(' + QChar(static_cast<char16_t>(64 + k)) + QStringLiteral(") "); }

namespace {

// The passage of the kind with the entries placed in it (nothing drawn).
PlacedSheetGaps PlacedGapEntries(GapSheetKind kind, int fontCharset)
{
    // Comprehension keeps its entries as chosen, since its passage has no marks. For the other
    // kinds placing can drop entries, even all of them, so callers must test the list after this
    // step.
    PlacedSheetGaps placed{GapSheetPassage(kind), ChooseGapEntries(kind)};
    if (kind != GapSheetKind::Comprehension && !placed.entries.empty())
        placed = PlaceSheetGaps(placed.text, std::move(placed.entries), fontCharset);
    return placed;
}

} // namespace

// Goes through the same choosing and placing as MakeGapSheet, so both agree on whether there is
// something to print, while the random source is left untouched.
bool GapSheetHasEntries(GapSheetKind kind, int fontCharset) { return !PlacedGapEntries(kind, fontCharset).entries.empty(); }

std::optional<GapSheetContent> MakeGapSheet(GapSheetKind kind, int fontCharset)
{
    GapSheetContent sheet;
    sheet.kind = kind;
    PlacedSheetGaps placed = PlacedGapEntries(kind, fontCharset);
    sheet.entries = std::move(placed.entries);
    // Returns before any order is drawn.
    if (sheet.entries.empty()) return std::nullopt;
    sheet.words = GapPrintWords(placed.text);
    if (kind == GapSheetKind::Multi || kind == GapSheetKind::Comprehension) {
        for (const GapEntry& e : sheet.entries) {
            // The order holds indexes from 0. For texts x, y, z the order 2, 0, 1 gives "(A) z",
            // "(B) x", "(C) y". One list is added for each entry, so options[i] belongs to
            // entries[i], as BuildGapBlocks expects.
            const std::vector<int> order = activity::ShuffleOrder(static_cast<int>(e.texts.size()));
            QStringList labelled;
            for (size_t j = 0; j < order.size(); ++j)
                labelled << GapSheetLabel(static_cast<int>(j) + 1) + e.texts[order[j]];
            sheet.options.push_back(labelled);
        }
    } else if (kind == GapSheetKind::Long) {
        // The lettered list is shuffled, the entries are not: entry k remains the gap with mark k
        // in the passage.
        const std::vector<int> order = activity::ShuffleOrder(static_cast<int>(sheet.entries.size()));
        for (size_t k = 0; k < order.size(); ++k)
            sheet.list << GapSheetLabel(static_cast<int>(k) + 1) + sheet.entries[static_cast<size_t>(order[k])].texts.value(0);
    }
    return sheet;
}

bool LongPromptLayout(const GapList& entries, const GapSheetRoom& room, const TextWidthOf& width)
{
    // One entry over a bound switches the whole sheet to one gap a block. With an area 9000 wide
    // and s = 1, the prompt, five spaces and first answer may take 3500 and the prompt alone 1700.
    // The third bound counts characters, 30 together, so a smaller font can undo the first two but
    // not this one.
    for (const GapEntry& e : entries) {
        const QString answer = e.texts.value(0);
        if (width(e.prompt + kFiveSpaces + answer) > room.areaWidth / 2 - 1000 * room.s) return true;
        // 500 twips whatever the scale.
        if (width(e.prompt) > (room.areaWidth - 500) / 5) return true;
        if (e.prompt.size() + answer.size() > 30) return true;
    }
    return false;
}

std::vector<GapBlock> BuildGapBlocks(const GapSheetContent& sheet, const GapSheetRoom& room, const TextWidthOf& width)
{
    const double limit = room.areaWidth - 1000 * room.s;
    const int n = static_cast<int>(sheet.entries.size());
    std::vector<GapBlock> blocks;
    switch (sheet.kind) {
    case GapSheetKind::Multi:
        // The test against options keeps the index in range should there be fewer option lists
        // than entries.
        for (int e = 1; e <= n && e <= static_cast<int>(sheet.options.size()); ++e)
            blocks.push_back(Numbered(SideBySide(sheet.options[static_cast<size_t>(e - 1)], limit, width), e));
        break;
    case GapSheetKind::Comprehension:
        for (int e = 1; e <= n && e <= static_cast<int>(sheet.options.size()); ++e) {
            // The question and its options become one block, so the number stands before the
            // question, the options are indented under it and a page change cannot part them.
            QStringList lines = Fitted(sheet.entries[static_cast<size_t>(e - 1)].prompt, limit, width);
            lines << SideBySide(sheet.options[static_cast<size_t>(e - 1)], limit, width);
            blocks.push_back(Numbered(lines, e));
        }
        break;
    case GapSheetKind::Write:
        blocks = Rows(n, GapBlockLine::WriteRow, [](int g) { return QString::number(g) + u'.'; });
        break;
    case GapSheetKind::Prompt:
        // Decided again at each font size, so the same sheet may change from blocks to rows as the
        // search goes down.
        if (!LongPromptLayout(sheet.entries, room, width)) {
            blocks = Rows(n, GapBlockLine::PromptRow,
                          [&sheet](int g) { return PromptText(g, sheet.entries[static_cast<size_t>(g - 1)].prompt); });
            break;
        }
        for (int e = 1; e <= n; ++e)
            blocks.push_back(LongPromptBlock(e, sheet.entries[static_cast<size_t>(e - 1)].prompt, room, width));
        break;
    case GapSheetKind::Long:
        // Taken from the shuffled list, whose texts already carry their letters, so no number is
        // added.
        for (const QString& t : sheet.list) blocks.push_back(TextBlock(Fitted(t, limit, width)));
        break;
    }
    return blocks;
}

std::vector<GapBlock> PlanGapPages(const QStringList& passageLines, const std::vector<GapBlock>& blocks, int perPage)
{
    // At least one line a page, as r is a divisor below.
    const size_t r = static_cast<size_t>(std::max(1, perPage));
    std::vector<GapBlock> pages;
    // Adds pages up to k when needed. Growing the vector moves the pages, so a reference from an
    // earlier call must not be kept across the next one.
    const auto page = [&pages](size_t k) -> GapBlock& {
        if (pages.size() <= k) pages.resize(k + 1);
        return pages[k];
    };
    for (qsizetype i = 0; i < passageLines.size(); ++i)
        page(static_cast<size_t>(i) / r).push_back({GapBlockLine::Text, passageLines[i]});
    // The blocks start on the page where the next line falls.
    size_t current = static_cast<size_t>(passageLines.size()) / r;
    // With r = 10 and 23 passage lines the blocks start on page index 2, which holds 3 lines. A
    // block of 4 and its empty line make 8, so the next block still goes there and brings it to
    // 13; then the page is closed. A page can thus hold more than r lines.
    for (size_t b = 0; b < blocks.size(); ++b) {
        GapBlock& lines = page(current);
        lines.insert(lines.end(), blocks[b].begin(), blocks[b].end());
        lines.push_back({GapBlockLine::Text, QString()});
        if (lines.size() >= r) ++current;
    }
    std::erase_if(pages, [](const GapBlock& p) { return p.empty(); });
    return pages;
}

GapSheetLayout SearchGapSheetLayout(FittingPrinter& p, const GapSheetContent& sheet, const GapSheetRoom& room)
{
    const double s = room.s;
    const TextWidthOf width = [&p](const QString& t) { return p.TextWidth(t); };
    int pages = 1;
    double size = 16 * s;
    while (true) {
        // Must come before the lines are built, as width measures with the printer's current font.
        p.setFontSize(size);
        QStringList passage = GapPassageLines(sheet.words, room.areaWidth - 400 * s, width);
        passage << QString();
        const std::vector<GapBlock> blocks = BuildGapBlocks(sheet, room, width);
        // Counts what PlanGapPages will put out: the passage with its empty line, and each block
        // with one more. The empty line makes this at least 1, so perPage cannot be 0 in the
        // division below.
        qsizetype lines = passage.size();
        for (const GapBlock& b : blocks) lines += static_cast<qsizetype>(b.size()) + 1;
        // Rounded up: 95 lines on 2 pages give (95 + 1) / 2 = 48.
        const int perPage = static_cast<int>((lines + pages - 1) / pages);
        const bool fits = (room.areaHeight - 500 * s) / perPage >= 1.25 * p.TextHeight(QStringLiteral("X"));
        // One line a page at the smallest size: more pages cannot help.
        const bool last = size <= 10 * s && perPage <= 1;
        if (fits || last) return {size, perPage, PlanGapPages(passage, blocks, perPage)};
        // The step is one whole point whatever the scale: s = 1 tries 16 down to 10, while s =
        // 0.75 tries 12, 11, 10, 9, 8 and 7, the last just under 7.5. The second test keeps the
        // size above zero.
        if (size > 10 * s && size - 1 > 0) {
            size -= 1;
        } else {
            // A page is added after every size has failed, so smaller type is preferred to more
            // paper. More pages lower perPage until the lines fit or one line a page is reached,
            // which ends the search.
            ++pages;
            size = 16 * s;
        }
    }
}

} // namespace qv::sheets
