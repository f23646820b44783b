// The Doz & Oro worksheets: the passage flow (break marks, lines, the size and page
// search) and the sheets' texts as case tables over the models, then Tiles, 1 in 3 and
// Gap Fill through the print job onto a recording printer and into real PDF files, the
// 1 in 3 refusal on the form, and the form opened from the example's page.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/passage/PassageSheetText.h"
#include "worksheets/passage/PassageSheets.h"
#include <QDir>
#include <QFile>
#include <map>
#include <set>

namespace test_passage_sheets {

using namespace qv;
using namespace qv::sheets;
using mixgap::GapRecord;
using platform::PagePrinter;

namespace {

// Empty parts are skipped, so a double space in the text would not shift the 1-based word
// positions that gap records refer to.
QStringList Utf8Split(const char* text) { return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts); }

// Words "w1" .. "wn".
QStringList Words(int n, const QString& stem = QStringLiteral("w"))
{
    // Numbering starts at 1, so the word at list index i ends in i + 1 and its number matches the
    // 1-based positions of the gap records. All the words of one call differ, which lets a test
    // find where a printed word stands in the passage.
    QStringList w;
    for (int i = 1; i <= n; ++i) w << stem + QString::number(i);
    return w;
}

void SetPassage(const QStringList& words) { qvtest::SetPassageWords(words); }

void SetGaps(const std::vector<GapRecord>& records, int bank)
{
    // Slots 1 to 60 are emptied first, so a shorter set of records leaves nothing behind from a
    // longer one. Record g of the vector then goes to slot g + 1, as slot 0 is not used here. More
    // than 60 records would write past the slots this loop clears.
    ProgramState& s = state();
    for (int g = 1; g <= 60; ++g) {
        s.GapTexts[g].clear();
        s.GapPositions[g] = 0;
    }
    for (size_t g = 0; g < records.size(); ++g) {
        s.GapTexts[static_cast<int>(g) + 1] = records[g].text;
        s.GapPositions[static_cast<int>(g) + 1] = records[g].position;
    }
    s.GapCount = static_cast<int>(records.size());
    s.GapWordBank = bank;
}

// Every character 100 twips wide.
double Chars(const QString& text) { return 100.0 * static_cast<double>(text.size()); }

} // namespace

// ---- The passage flow --------------------------------------------------------------------

TEST(PassageFlow, BreakMarksOfAStoredWord)
{
    // One mark ends a line and a pair makes a paragraph break, yet both show as a single "///".
    // Three marks show as two groups, "a//////", while the count of ended lines stops at 2.
    struct Case {
        const char* stored;
        const char* removed;
        const char* slashes;
        int lines;
    } cases[] = {
        {"word", "word", "word", 0},
        {"end.|vbCrLf|", "end.", "end.///", 1},
        {"end.|vbCrLf||vbCrLf|", "end.", "end.///", 2},
        {"a|vbCrLf||vbCrLf||vbCrLf|", "a", "a//////", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(SheetWord(stored, BreakMarks::Removed), QString::fromLatin1(c.removed));
        EXPECT_EQ(SheetWord(stored, BreakMarks::Slashes), QString::fromLatin1(c.slashes));
        EXPECT_EQ(LinesEnded(stored), c.lines);
    }
}

TEST(PassageFlow, TokensIntoLines)
{
    // A token holds its text, the number of lines it ends and a flag for having nothing to print.
    // At 100 twips a character, "aaaa bbbb" measures 900 and stays under 1000, while "aaaa bbbbb"
    // measures exactly 1000 and breaks. The 21 letters from a to u are cut into 9, 9 and 3, and
    // the last piece shares its line with "y". With the ten-space separator, "aa" and "bb" take
    // 1400 of 1500, so "cc" starts a new line.
    struct Case {
        const char* name;
        std::vector<FlowToken> tokens;
        double limit;
        QString separator;
        QStringList lines;
    } cases[] = {
        {"all on one line", {{"a"}, {"b"}, {"c"}}, 1000, " ", {"a b c"}},
        {"the next token would reach the limit", {{"aaaa"}, {"bbbb"}, {"cccc"}}, 1000, " ", {"aaaa bbbb", "cccc"}},
        {"a line measures less than the limit, not as much", {{"aaaa"}, {"bbbbb"}}, 1000, " ", {"aaaa", "bbbbb"}},
        {"too wide for an empty line: the empty line stays, the token is cut between characters",
         {{"aaaaaaaaaaaa"}, {"b"}}, 1000, " ", {"", "aaaaaaaaa", "aaa b"}},
        {"too wide on a running line: cut from a line of its own", {{"x"}, {"abcdefghijklmnopqrstu"}, {"y"}}, 1000, " ",
         {"x", "abcdefghi", "jklmnopqr", "stu y"}},
        {"a line break and a paragraph break", {{"a", 1}, {"b", 2}, {"c"}}, 1000, " ", {"a", "b", "", "c"}},
        {"a break after the last token leaves an empty last line", {{"a", 1}}, 1000, " ", {"a", ""}},
        {"a token with nothing to print keeps its breaks", {{"a"}, {"", 1, true}, {"b"}}, 1000, " ", {"a", "b"}},
        {"the separator counts in the next measure", {{"aa"}, {"bb"}, {"cc"}}, 1500, QString(10, u' '),
         {"aa" + QString(10, u' ') + "bb", "cc"}},
        {"no tokens: one empty line", {}, 1000, " ", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chars stands in for a printer's measure, so the expected breaks follow from character
        // counts and not from fonts.
        EXPECT_EQ(FlowLines(c.tokens, c.limit, c.separator, Chars), c.lines);
    }
}

class PassageFlowSearch : public qvtest::QvTest {
protected:
    qvtest::RecordingPrinter printer;
    // Gives the height of one text line at a size, measured on the same recording printer the
    // search uses. The table can then state its rooms as a number of lines at a size and needs no
    // fixed twips.
    double th(double size)
    {
        PagePrinter p(printer, QStringLiteral("Office Laser"), QString());
        p.setFontSize(size);
        return p.TextHeight(QStringLiteral("X"));
    }
};

TEST_F(PassageFlowSearch, SmallerOnePointAtATimeThenAnotherPage)
{
    // A flow of n lines at every size; the sizes tried are kept.
    struct Case {
        // A line takes 1.25 times its text height. Room for ten lines at 12 points plus one twip
        // is too small at 13, so the search stops at 12. Room for five lines at 16 would need a
        // size below 9 to take all ten, so the passage goes on two pages and the size returns to
        // 16. Eleven lines split as 6 and 5, and the longer page decides the size, 15. The last
        // block leaves no room at any size, so the result is one line a page at 9 points with fits
        // false.
        const char* name;
        int lines;
        double room;
        double block;
        double size;
        int pages, perPage;
        bool fits;
    } cases[] = {
        {"ten lines fit at the start size", 10, 10 * 1.25 * th(16), 0, 16, 1, 10, true},
        {"one point smaller while they do not", 10, 10 * 1.25 * th(12) + 1, 0, 12, 1, 10, true},
        {"the block beside them counts", 10, 10 * 1.25 * th(13) + 500, 500, 13, 1, 10, true},
        {"too many for one page at the smallest: two pages from the start size", 10, 5 * 1.25 * th(16) + 1, 0, 16, 2, 5, true},
        {"an odd count: the first pages one longer", 11, 6 * 1.25 * th(15) + 1, 0, 15, 2, 6, true},
        {"a block taller than the room: one line a page, unfitted", 3, 1000, 2000, 9, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagePrinter p(printer, QStringLiteral("Office Laser"), QString());
        std::vector<double> tried;
        PassageSearch search;
        search.startSize = 16;
        search.smallestSize = 9;
        search.room = c.room;
        // The search calls this at each size it tries. It notes the size and returns the same
        // number of lines whatever the size, so only the line height changes between tries. The
        // lambda holds references to c and tried, which outlive the search within this pass of the
        // loop.
        search.flow = [&](PagePrinter& q) {
            tried.push_back(q.FontSize());
            EXPECT_FALSE(q.FontBold());
            return QStringList(Words(c.lines));
        };
        search.block = [&](PagePrinter&) { return c.block; };
        const PassageLayout layout = SearchPassageLayout(p, search);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(layout.pages, c.pages);
        EXPECT_EQ(layout.linesPerPage, c.perPage);
        EXPECT_EQ(layout.fits, c.fits);
        EXPECT_EQ(p.FontSize(), c.size) << "the printer stays at the layout's size";
        // The height covers the lines of a full page alone. In the case with a 500 twip block,
        // those 500 are not part of it.
        EXPECT_NEAR(layout.passageHeight, c.perPage * 1.25 * th(c.size), 1e-6);
        // Whole points from the start size down to the smallest, each flowed once.
        std::set<double> once;
        // The insert fails on a repeated size. The two-page cases go down to 9 and then start
        // again from 16, so this also proves that the lines of a size are kept and not flowed a
        // second time.
        for (double z : tried) {
            EXPECT_TRUE(once.insert(z).second) << z;
            EXPECT_DOUBLE_EQ(z, std::floor(z));
            EXPECT_GE(z, 9);
            EXPECT_LE(z, 16);
        }
    }
}

// ---- The sheets' texts ----------------------------------------------------------------------

TEST(PassageSheetText, WordsPerTile)
{
    // Words that do not divide evenly go to the first tiles, one extra each. For example, 31 words
    // on 15 tiles give 3 to the first and 2 to the other 14, and 100 words on 24 tiles give 5 to
    // the first four and 4 to the other twenty.
    struct Case {
        int type, words;
        std::vector<int> perTile;   // the first tiles; the rest hold the last count given
    } cases[] = {
        {0, 8, {1}}, {0, 9, {2, 1}}, {1, 15, {1}}, {1, 31, {3, 2}}, {2, 24, {1}}, {2, 50, {3, 3, 2}}, {2, 100, {5, 5, 5, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.words << " words");
        const TileSheetSize size = TileSheetSizeOf(c.type);
        const std::vector<QString> tiles = TileSegments(Words(c.words), size.tiles);
        ASSERT_EQ(static_cast<int>(tiles.size()), size.tiles);
        QStringList all;
        for (size_t t = 0; t < tiles.size(); ++t) {
            EXPECT_TRUE(tiles[t].startsWith(u' ')) << "each word after a space";
            // Tiles past the end of the list are checked against its last entry, so {3, 2}
            // describes all 15 tiles.
            const int want = t < c.perTile.size() ? c.perTile[t] : c.perTile.back();
            EXPECT_EQ(tiles[t].split(u' ', Qt::SkipEmptyParts).size(), want) << t;
            all += tiles[t].split(u' ', Qt::SkipEmptyParts);
        }
        EXPECT_EQ(all, Words(c.words)) << "every word once, in order";
    }
    EXPECT_EQ(TileSheetSizeOf(0).rows * TileSheetSizeOf(0).columns, 8);
    EXPECT_EQ(TileSheetSizeOf(1).rows * TileSheetSizeOf(1).columns, 15);
    EXPECT_EQ(TileSheetSizeOf(2).rows * TileSheetSizeOf(2).columns, 24);
    // A break shows as "///" glued to its word, a paragraph break too.
    QStringList words = Words(8);
    // Eight words on eight tiles put one word on each, so word index 2 is the whole text of tile
    // 2.
    words[2] += QStringLiteral("|vbCrLf||vbCrLf|");
    words[4] += QStringLiteral("|vbCrLf|");
    const std::vector<QString> tiles = TileSegments(words, 8);
    EXPECT_EQ(tiles[2], QStringLiteral(" w3///"));
    EXPECT_EQ(tiles[4], QStringLiteral(" w5///"));
    // Seven words cannot fill eight tiles. The result is then an empty list and not a sheet with a
    // blank tile.
    EXPECT_TRUE(TileSegments(Words(7), 8).empty());
}

// Checks how the cut reaches 10 to 16 segments: too few segments narrow the limit, too many shrink
// the type, and if neither works the words are shared out evenly.
TEST(PassageSheetText, TheOneInThreeCut)
{
    // Every character 10 twips a point wide.
    const SizedWidth width = [](const QString& text, double size) { return 10.0 * size * text.size(); };
    // Each word counts with the space before it, so one "w" is two characters, or 240 twips at 12
    // points.
    const QStringList one = QStringList(30, QStringLiteral("w"));
    // The rule gives the start size, the smallest size, the start limit, the limit where the steps
    // change, and the large and small steps. At 12 points two three-letter words take 960, so a
    // limit of 1000 gives 6 segments and 800 gives 12. With thirty "w", 1000 holds four words and
    // gives 8 segments, and 800 holds three and gives 10. With a limit of 300, two words fit once
    // 40 times the size is below it: steps of one point reach 7, steps of two reach 6. With 11 as
    // the smallest size neither is reachable, so 20 words are shared as ten pairs.
    struct Case {
        const char* name;
        QStringList words;
        OneInThreeCutRule rule;
        int segments;
        double size, limit;
        bool shared;
    } cases[] = {
        {"too few: the limit narrows by 1000 down to 5000, then by 200", Words(12, QStringLiteral("w0")).mid(0, 9) + Words(3, QStringLiteral("w1")),
         {12, 4, 9000, 5000, 1000, 200}, 12, 12, 800, false},
        {"a narrow limit below 5000 goes by 200", one, {12, 4, 1000, 5000, 1000, 200}, 10, 12, 800, false},
        {"17 to 24 segments: one point smaller", QStringList(20, QStringLiteral("w")), {12, 4, 300, 5000, 1000, 200}, 10, 7, 300, false},
        {"25 or more: two points smaller", one, {12, 4, 300, 5000, 1000, 200}, 15, 6, 300, false},
        {"no cut gives 10 to 16: the words shared among 10", QStringList(20, QStringLiteral("w")), {12, 11, 300, 5000, 1000, 200}, 10, 11, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OneInThreeCut cut = CutForOneInThree(c.words, c.rule, width);
        EXPECT_EQ(static_cast<int>(cut.segments.size()), c.segments);
        EXPECT_EQ(cut.size, c.size);
        EXPECT_EQ(cut.limit, c.limit);
        EXPECT_EQ(cut.shared, c.shared);
        QStringList all;
        for (const QString& s : cut.segments) {
            EXPECT_TRUE(s.startsWith(u' '));
            all += s.split(u' ', Qt::SkipEmptyParts);
        }
        // Joining the segments must give back the passage, whichever way the cut was found,
        // including the shared one.
        EXPECT_EQ(all, c.words) << "every word once, in order";
    }
    // A word wider than the limit stands in a segment of its own.
    const std::vector<QString> segments =
        CutSegments({QStringLiteral("a"), QStringLiteral("extraordinarily"), QStringLiteral("b")}, 1000, 1,
                    [](const QString& t, double) { return Chars(t); });
    EXPECT_EQ(segments, (std::vector<QString>{" a", " extraordinarily", " b"}));
}

// Checks how stored records become printed gaps. A record names a word and a 1-based position, and
// it can be moved, joined to its neighbour or dropped before the blanks are numbered.
TEST(PassageSheetText, GapFillRecords)
{
    // Held as a QString so that the table can build its expected texts by joining strings.
    const QString blank = kGapBlank;
    // In a record's text, "++" at an end joins it to the neighbouring record, and the gapleft and
    // gapright marks enclose the part of the word to blank. "cat" at 2 does not match "dog", so it
    // moves to word 5. "bird" at 2 leaves no gap but still occupies word 2, so "cat" at 9 lands on
    // word 4 and not on the first "cat". A join takes up to three records, so the fourth starts a
    // new gap. The "-" in "x - y z" uses up number 2 although it prints no blank, so "z" gets 3.
    struct Case {
        const char* name;
        const char* passage;
        std::vector<GapRecord> records;
        QString printed;            // the tokens, joined by spaces
        QStringList answers;
        std::vector<int> numbers;
    } cases[] = {
        {"a record at its word", "the cat sat", {{"cat", 2}}, "the (1)" + blank + " sat", {"cat"}, {1}},
        {"a record elsewhere moves to the next equal word", "the dog and the cat ran", {{"cat", 2}},
         "the dog and the (1)" + blank + " ran", {"cat"}, {1}},
        {"no exactly equal word: dropped", "a dog, ran", {{"dog", 2}}, "a dog, ran", {}, {}},
        {"a record before the last gap is dropped", "a b c d", {{"c", 3}, {"b", 2}}, "a b (1)" + blank + " d", {"c"}, {1}},
        {"two records on one word both stay", "a dog ran", {{"dog", 2}, {"dog", 2}},
         "a (1)(2)" + blank + " ran", {"dog", "dog"}, {1, 2}},
        {"the search passes over a word an earlier record stands on", "dog cat dog cat", {{"bird", 2}, {"cat", 9}},
         "dog cat dog (1)" + blank, {"cat"}, {1}},
        {"two words joined: one gap, one number", "a big dog ran fast", {{"big++", 2}, {"++dog", 3}, {"fast", 5}},
         "a (1)" + blank + " ran (2)" + blank, {"big dog", "fast"}, {1, 2}},
        {"a join never spans a line break", "a big|vbCrLf| dog", {{"big++", 2}, {"++dog", 3}},
         "a (1)" + blank + " (2)" + blank, {"big", "dog"}, {1, 2}},
        {"a chain of four: the fourth word is a gap of its own", "one two three four five",
         {{"one++", 1}, {"++two++", 2}, {"++three++", 3}, {"++four", 4}}, "(1)" + blank + " (2)" + blank + " five",
         {"one two three", "four"}, {1, 2}},
        {"part of a word, with the comma beside the blank", "I am unhappy, today", {{"un|gapleft|happy|gapright|,", 3}},
         "I am un(1)" + blank + ", today", {"happy"}, {1}},
        {"a left mark without its right mark: dropped", "I am unhappy", {{"un|gapleft|happy", 3}}, "I am unhappy", {}, {}},
        {"brackets stand beside the blank", "a (dog) ran", {{"(dog)", 2}}, "a (1)(" + blank + ") ran", {"dog"}, {1}},
        {"a gap without a letter goes; the numbers skip it", "x - y z", {{"x", 1}, {"-", 2}, {"z", 4}},
         "(1)" + blank + " - y (3)" + blank, {"x", "z"}, {1, 3}},
        {"a hash counts as punctuation", "call #five now", {{"#five", 2}}, "call (1)#" + blank + " now", {"five"}, {1}},
        {"empty slots are passed over", "a b", {{"", 0}, {"b", 2}}, "a (1)" + blank, {"b"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GapFillPassage sheet = PrepareGapSheet(QString::fromUtf8(c.passage).split(u' '), c.records, 0);
        EXPECT_EQ(sheet.tokens.join(u' '), c.printed);
        EXPECT_EQ(sheet.answers, c.answers);
        EXPECT_EQ(sheet.numbers, c.numbers);
        // Tokens and words run in parallel, and a joined gap is one entry in both. For "a big dog
        // ran fast" with "big dog" joined, each list has 4 entries, not 5.
        EXPECT_EQ(sheet.tokens.size(), sheet.words.size());
    }
}

// ---- The sheets through the print job ----------------------------------------------------

class PassageSheets : public qvtest::QvTest {
protected:
    // The base SetUp runs first and the texts and names are set on top of the state it leaves.
    // setPrinter takes ownership of the recording printer, so the member is a plain pointer that
    // must not be used once a test has put another printer in its place.
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        // A fixed seed makes the random order of tiles, choices and bank words the same on each
        // run, so a failure can be repeated.
        SetRandomSeed(69);
        ProgramState& st = state();
        st.ProductName = QStringLiteral("Quarvelin");
        st.AppTitle = QStringLiteral("Quarvelin Play");
        st.ExerciseFileName = QStringLiteral("Breakfast.PTX");
        st.UIText[248] = QStringLiteral("Fill in the gaps by typing in the missing word, or by dragging the correct word from the list below.");
        st.GapInstructions = st.UIText[248];
        // Done here and again in TearDown, so that a printer chosen in one test does not carry
        // over into the next.
        platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        printer = p.get();
        platform::setPrinter(std::move(p));
    }
    void TearDown() override
    {
        platform::ForgetChosenPrinter();
        QvTest::TearDown();
    }
    frmMagWS& openForm() { return wstest::FoundOrOpened<frmMagWS>(); }
    // Runs the whole way from the form to the printer for one sheet type. A successful print
    // unloads the form, so references to it taken before the call must not be used afterwards.
    WorksheetEnd print(int type)
    {
        const WorksheetEnd end = wstest::PrintThroughForm<frmMagWS>(type, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    // A type the data refuses, with no dialog shown.
    WorksheetEnd refused(int type)
    {
        const WorksheetEnd end = wstest::RefusedThroughForm<frmMagWS>(type, QStringLiteral("Year 8 - Breakfast"));
        pump();
        return end;
    }
    bool formOpen() const { return Host().find<frmMagWS>() != nullptr; }
    // The texts of a page of the last job below the instruction band and above the footer.
    std::vector<platform::PrintedText> contentTexts(size_t page = 0) const
    {
        // Picks texts by their height on the page, using the print area left in the shared state,
        // so it makes sense only after a print. The top has 10 twips of tolerance, while a text
        // exactly at PrintBottom is left out. The texts keep the order in which they were printed,
        // and some tests depend on that.
        std::vector<platform::PrintedText> t;
        for (const auto& x : printer->page(page).texts)
            if (x.y >= state().PrintAreaTop - 10 && x.y < state().PrintBottom) t.push_back(x);
        return t;
    }

    qvtest::RecordingPrinter* printer = nullptr;
};

// With 53 words even the largest grid, 24 tiles, has several words on each tile, so the test
// covers uneven filling as well as shuffling.
TEST_F(PassageSheets, TilesHoldEveryWordOnceInBoxesWithoutAFrame)
{
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        QStringList words = Words(53);
        words[9] += QStringLiteral("|vbCrLf||vbCrLf|");
        SetPassage(words);
        ASSERT_EQ(print(type), WorksheetEnd::Printed);
        EXPECT_FALSE(formOpen());
        ASSERT_EQ(printer->jobs.back().pages.size(), 1u);
        const QStringList all = printer->texts(0);
        EXPECT_TRUE(all.contains(QStringLiteral("Put the segments of text into the correct order.")));
        QStringList printed;
        for (const auto& t : contentTexts()) printed += t.text.split(u' ', Qt::SkipEmptyParts);
        QStringList want = Words(53);
        want[9] += QStringLiteral("///");
        // Multisets compare the words without regard to order but still count repeats, so a word
        // printed twice or left out fails. The next check compares the lists themselves and so
        // sees the order.
        std::multiset<QString> got(printed.begin(), printed.end()), wanted(want.begin(), want.end());
        EXPECT_EQ(got, wanted) << "every word once across the boxes";
        EXPECT_NE(printed, want) << "in a random order";

        // The logo box and a box of four sides per tile; no frame, no rule.
        const TileSheetSize size = TileSheetSizeOf(type);
        const ProgramState& st = state();
        const double s = st.PrintScale;
        const auto& lines = printer->page(0).lines;
        // The logo box accounts for four lines and each tile for four more, for example 36 for the
        // 8 tiles of type 0. A frame or rule would raise the count.
        EXPECT_EQ(lines.size(), 4u + 4 * static_cast<size_t>(size.tiles));
        double left = 1e9, right = 0;
        for (size_t k = 4; k < lines.size(); ++k) {
            left = std::min({left, lines[k].x1, lines[k].x2});
            right = std::max({right, lines[k].x1, lines[k].x2});
        }
        EXPECT_NEAR(left, 500 * s, 1) << "the outer boxes flush with the usual area";
        EXPECT_NEAR(right, 11000 * s, 1);
        // Every text centred in a cell of the grid.
        for (const auto& t : contentTexts()) EXPECT_GT(t.x, 500 * s);
    }
}

// Reads the rows back from the printed texts and follows the right choices through them, which
// must give the whole passage again.
TEST_F(PassageSheets, OneInThreeRowsOfferTheNextPartAndTwoOthers)
{
    const QStringList words = Words(60, QStringLiteral("word"));
    SetPassage(words);
    ASSERT_EQ(print(4), WorksheetEnd::Printed);
    const QStringList all = printer->texts(0);
    EXPECT_TRUE(all.contains(QStringLiteral("Rebuild the text by choosing each time from the three alternatives.")));
    const ProgramState& st = state();
    const double s = st.PrintScale;
    // The column width that the sheet's layout leaves: a 500 s margin, then three columns that
    // each give up 500 s as the space between them. The search for each column's texts below uses
    // it.
    const double cw = (st.PrintAreaWidth - 500 * s) / 3 - 500 * s;

    // Rows by their numbers; within a row, the texts of each column.
    std::vector<double> rowTops;
    std::map<int, std::array<QStringList, 3>> rows;
    for (const auto& t : contentTexts()) {
        // A row starts at a text such as "3." that carries the next number in turn, so a row's
        // number has to be printed before its choices. Later texts belong to row rowTops.size(),
        // which makes the map's keys start at 1.
        if (t.text.endsWith(u'.') && t.text.chopped(1).toInt() == static_cast<int>(rowTops.size()) + 1) {
            rowTops.push_back(t.y);
            continue;
        }
        for (int k = 0; k < 3; ++k)
            if (std::abs(t.x - (st.PrintLeft + 500 * s + (500 * s + cw) * k + 400 * s)) < 0.5)
                rows[static_cast<int>(rowTops.size())][static_cast<size_t>(k)] << t.text;
    }
    const int n = static_cast<int>(rowTops.size());
    ASSERT_GE(n, 10);
    ASSERT_LE(n, 16);
    // The index of the first word not yet rebuilt. If row 1 offers words 1 to 5, it moves from 0
    // to 5, and row 2 must then offer a part that begins with word6.
    qsizetype at = 0;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        std::set<QString> texts;
        int next = -1;
        for (int k = 0; k < 3; ++k) {
            // A choice may be printed over several lines. Joining and splitting again gives its
            // plain words, whatever the wrapping and the leading space.
            const QStringList part = rows[i][static_cast<size_t>(k)].join(u' ').split(u' ', Qt::SkipEmptyParts);
            ASSERT_FALSE(part.isEmpty());
            texts.insert(part.join(u' '));
            // The passage words all differ, so the first word alone tells where a part begins.
            const qsizetype from = words.indexOf(part.first());
            EXPECT_EQ(words.mid(from, part.size()), part) << "a part of the passage";
            if (from == at) next = k;
        }
        EXPECT_EQ(texts.size(), 3u) << "three different parts";
        ASSERT_GE(next, 0) << "the next part of the passage is offered";
        at += rows[i][static_cast<size_t>(next)].join(u' ').split(u' ', Qt::SkipEmptyParts).size();
    }
    EXPECT_EQ(at, words.size()) << "the rows rebuild the whole passage";
    // The numbers right-aligned at 900 s; the separators between the rows.
    PagePrinter probe(*printer, QString(), QString());
    // The width has to be measured in the size the numbers are printed in. Adding it to a number's
    // x gives its right edge.
    probe.setFontSize(12 * s);
    for (const auto& t : contentTexts())
        if (t.text == QStringLiteral("1.")) EXPECT_NEAR(t.x + probe.TextWidth(t.text), 900 * s, 0.5);
    const auto& lines = printer->page(0).lines;
    const long rules = std::count_if(lines.begin(), lines.end(), [&](const platform::PrintedLine& l) {
        // Counts level lines across the full print width. Those within 10 twips of the area's top
        // or bottom are left out, so what remains are the separators, one fewer than the rows.
        return l.y1 == l.y2 && l.x1 == st.PrintLeft && l.x2 == st.PrintRight && l.y1 > st.PrintAreaTop + 10 && l.y1 < st.PrintBottom - 10;
    });
    EXPECT_EQ(rules, n - 1);
}

TEST_F(PassageSheets, OneInThreeStacksTheChoicesAbove16Points)
{
    // A sheet half as large again: 12 s is 18 points, and the rows stack their choices.
    printer->sheet.width *= 1.5;
    printer->sheet.height *= 1.5;
    printer->sheet.printableWidth *= 1.5;
    printer->sheet.printableHeight *= 1.5;
    SetPassage(Words(60, QStringLiteral("word")));
    ASSERT_EQ(print(4), WorksheetEnd::Printed);
    const double s = state().PrintScale;
    // The stacked layout is used above 16 points, so this guards the premise: if the enlarged
    // sheet did not scale the type far enough, the checks below would test the wrong layout.
    ASSERT_GT(12 * s, 16);
    int choices = 0;
    for (const auto& t : contentTexts()) {
        // Just the first line of a choice carries its label. Further lines of a wrapped choice are
        // passed over, so the count is of choices and not of lines.
        if (!t.text.startsWith(QStringLiteral("a) ")) && !t.text.startsWith(QStringLiteral("b) ")) && !t.text.startsWith(QStringLiteral("c) ")))
            continue;
        ++choices;
        EXPECT_DOUBLE_EQ(t.x, 1100 * s) << "one under the other";
        EXPECT_TRUE(t.text.mid(3).startsWith(QStringLiteral(" word"))) << "label and untrimmed part: " << t.text.toStdString();
        EXPECT_GT(t.font.size, 16);
    }
    // At least ten rows with three choices each.
    EXPECT_GE(choices, 30);
    EXPECT_EQ(choices % 3, 0);
}

// Forty equal words cannot give three different choices for a row. The print must be refused with
// one message, and the form must stay open and move to another type.
TEST_F(PassageSheets, OneInThreeRefusesARepeatedSentence)
{
    SetPassage(QStringList(40, QStringLiteral("hello")));
    // The refused print finds this same open form, so the reference is still valid for the checks
    // after it. The last print unloads the form, and f is not used after that.
    frmMagWS& f = openForm();
    // The type is on offer at first, as the repetition comes to light when the sheet is printed.
    ASSERT_TRUE(f.typeOffered(4));
    f.Option1_Click(4);
    EXPECT_EQ(refused(4), WorksheetEnd::NothingToPrint);
    EXPECT_TRUE(printer->jobs.empty()) << "nothing printed";
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Cannot print 1 in 3 worksheet as too much of the text is the same."));
    ASSERT_TRUE(formOpen());
    EXPECT_TRUE(f.typeSwitchedOff(4));
    EXPECT_FALSE(f.Option1Label(4).Enabled());
    EXPECT_FALSE(f.Label1(4).Enabled());
    EXPECT_FALSE(f.Image1(4).Enabled());
    EXPECT_EQ(f.sheet.SheetType, 0) << "Tile 3 x 3 chosen";
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_TRUE(f.Label4(0).Visible());
    EXPECT_FALSE(f.Label4(4).Visible());
    // Deaf to the mouse from now on; Tile 3 x 3 prints.
    wstest::Click(f.Label1(4));
    EXPECT_EQ(f.sheet.SheetType, 0);
    EXPECT_EQ(print(0), WorksheetEnd::Printed);
}

TEST_F(PassageSheets, GapFillNumbersItsBlanksAndKeepsTheRecords)
{
    SetPassage(Utf8Split("Every morning I get up at seven. I have breakfast in the kitchen with my sister. "
                         "She drinks coffee with milk and I drink orange juice."));
    // Only "kitchen" stands at its stored position. "coffee" moves from 1 to 19, and "orange++"
    // and "++juice." each move on by one, to 25 and 26, where they join into one gap with the full
    // stop left beside the blank. "-" equals no word and is dropped before numbering, so the gaps
    // are 1, 2 and 3 without a hole.
    const std::vector<GapRecord> records = {{"kitchen", 13}, {"coffee", 1}, {"-", 20}, {"orange++", 24}, {"++juice.", 25}};
    for (int bank : {1, 0}) {
        SCOPED_TRACE(bank);
        SetGaps(records, bank);
        printer->jobs.clear();
        ASSERT_EQ(print(3), WorksheetEnd::Printed);
        EXPECT_TRUE(printer->texts(0).contains(bank ? QStringLiteral("Fill the gaps using the words below.")
                                                    : QStringLiteral("Fill the gaps in the text.")));
        QStringList passage, bold;
        // Bold type tells the word bank from the passage, which is printed in regular type.
        for (const auto& t : contentTexts()) (t.font.bold ? bold : passage) << t.text;
        const QString text = passage.join(u' ');
        EXPECT_TRUE(text.contains(QStringLiteral("the (1)______________ with"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("She drinks (2)______________ with"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("I drink (3)______________."))) << text.toStdString();
        if (bank) {
            ASSERT_EQ(bold.size(), 1);
            // Ten spaces separate the answers, so the single space inside "orange juice" does not
            // split it. Sorting makes the check independent of the bank's order.
            QStringList answers = bold[0].split(QString(10, u' '));
            answers.sort();
            EXPECT_EQ(answers, QStringList({"coffee", "kitchen", "orange juice"}));
        } else {
            EXPECT_TRUE(bold.isEmpty());
        }
        // The shared records stay as loaded.
        for (size_t g = 0; g < records.size(); ++g) {
            // The moved positions and the dropped record must not be written back: the slots still
            // hold all five records although three gaps were printed.
            EXPECT_EQ(state().GapTexts[static_cast<int>(g) + 1], records[g].text);
            EXPECT_EQ(state().GapPositions[static_cast<int>(g) + 1], records[g].position);
        }
        EXPECT_EQ(state().GapCount, 5);
    }
}

TEST_F(PassageSheets, ALongGapFillRunsOverPagesWithTheBankOnEach)
{
    QStringList words;
    // Every sixth word ends its line, which makes at least 80 lines, too many for one page
    // together with the bank.
    for (int i = 1; i <= 480; ++i) words << QStringLiteral("passage%1%2").arg(i).arg(i % 6 == 0 ? "|vbCrLf|" : "");
    SetPassage(words);
    SetGaps({{"passage10", 10}, {"passage200", 200}, {"passage400", 400}}, 1);
    ASSERT_EQ(print(3), WorksheetEnd::Printed);
    const size_t pages = printer->jobs.back().pages.size();
    ASSERT_GE(pages, 2u);
    QStringList passage;
    for (size_t p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        const QStringList all = printer->texts(p);
        EXPECT_TRUE(all.contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(pages)));
        int banks = 0;
        for (const auto& t : contentTexts(p)) {
            if (t.font.bold) {
                ++banks;
                QStringList answers = t.text.split(QString(10, u' '));
                answers.sort();
                EXPECT_EQ(answers, QStringList({"passage10", "passage200", "passage400"}));
            } else {
                passage += t.text.split(u' ', Qt::SkipEmptyParts);
                EXPECT_DOUBLE_EQ(t.font.size, contentTexts(0).front().font.size) << "one size on every page";
            }
        }
        EXPECT_EQ(banks, 1) << "the whole bank on every page";
    }
    // A blank with its number contains no space, so a gap still counts as one word and the total
    // must stay at 480 over all pages. Word 10 is therefore at index 9, whatever page it falls on.
    EXPECT_EQ(passage.size(), 480);
    EXPECT_EQ(passage[9], QStringLiteral("(1)______________"));
    EXPECT_EQ(passage[399], QStringLiteral("(3)______________"));
}

// Sixty long answers make a bank that leaves no room for a passage beside it. The passage then
// runs without the bank, and the bank follows alone on the last page.
TEST_F(PassageSheets, ABankTooTallForAnyPagePrintsOnItsOwnPage)
{
    QStringList words;
    std::vector<GapRecord> records;
    for (int i = 1; i <= 60; ++i) {
        words << QStringLiteral("Extraordinarilylongwordnumber%1withmanymorelettersthanawordshouldhaveatall").arg(i);
        // Each word is its own record at its own position, so the whole passage turns into blanks
        // and all 60 slots are in use.
        records.push_back({words.back(), i});
    }
    SetPassage(words);
    SetGaps(records, 1);
    ASSERT_EQ(print(3), WorksheetEnd::Printed);
    const size_t pages = printer->jobs.back().pages.size();
    ASSERT_GE(pages, 2u);
    for (size_t p = 0; p + 1 < pages; ++p)
        for (const auto& t : contentTexts(p)) EXPECT_FALSE(t.font.bold) << "no bank beside the passage";
    QStringList bank;
    for (const auto& t : contentTexts(pages - 1)) {
        EXPECT_TRUE(t.font.bold);
        bank += t.text.split(QString(10, u' '));
    }
    // Both lists are sorted as text, where 10 comes before 2. That does no harm, because both
    // sides get the same order.
    std::sort(bank.begin(), bank.end());
    std::sort(words.begin(), words.end());
    EXPECT_EQ(bank, words) << "the bank once, whole";
    EXPECT_TRUE(printer->texts(pages - 1).contains(QStringLiteral("Page %1 / %1").arg(pages)));
}

// ---- From the example's page, into PDF files ----------------------------------------------

class PassageSheetsFromTheExample : public PassageSheets {
protected:
    // The example exercise opened on its page.
    frmExampPupStart* OpenTheExample()
    {
        // The example is copied to the temporary folder and opened there, so the test does not
        // work on the source files. The sounds folder has to be made before its file is copied,
        // because QFile::copy creates no folders.
        const QString from = QStringLiteral(QV_SOURCE_DIR "/examples/");
        EXPECT_TRUE(QFile::copy(from + QStringLiteral("Breakfast.PTX"), tempPath(QStringLiteral("Breakfast.PTX"))));
        QDir().mkpath(tempPath(QStringLiteral("Breakfast_sounds")));
        QFile::copy(from + QStringLiteral("Breakfast_sounds/desayuno.wav"), tempPath(QStringLiteral("Breakfast_sounds/desayuno.wav")));
        EXPECT_EQ(OpenMixGapFile(tempPath(QStringLiteral("Breakfast.PTX"))), 0);
        return Host().find<frmExampPupStart>();
    }
    // The page's Worksheets button.
    frmMagWS* Worksheets()
    {
        // Returns null after noting a failure, and ADD_FAILURE does not end the test, so callers
        // must check the result before using the form.
        auto* page = Host().find<frmExampPupStart>();
        if (!page || !page->Command4.Visible()) {
            ADD_FAILURE() << "no Worksheets button";
            return nullptr;
        }
        wstest::Click(page->Command4);
        pump();
        return Host().find<frmMagWS>();
    }
};

// Runs the whole path from the example's page to real files, and at the end shows that the
// on-screen game still works from the data it had before the prints.
TEST_F(PassageSheetsFromTheExample, TheFormOffersItsSheetsAndPrintsThemIntoPdfFiles)
{
    ASSERT_NE(OpenTheExample(), nullptr);
    frmMagWS* f = Worksheets();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Doz & Oro Worksheets"));
    for (int t = 0; t < 13; ++t) EXPECT_TRUE(f->typeOffered(t)) << t;
    for (int t = 0; t <= 7; ++t) EXPECT_FALSE(f->typeSwitchedOff(t)) << t;
    EXPECT_EQ(f->Option1Label(3).Caption(), QStringLiteral("Gap Fill"));

    // A held sample enlarges after half a second and goes back when released.
    VbImage& image = f->Image1(2);
    // The sample's place is noted before the press, so that the release can be checked against it.
    const QRectF design(image.Left(), image.Top(), image.Width(), image.Height());
    QTest::mousePress(image.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // Fires the timer at once instead of waiting for the half second. The press also selects the
    // sample's type, which is checked after the release.
    f->Timer2.fireNow();
    EXPECT_EQ(image.Width(), 3000);
    QTest::mouseRelease(image.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QRectF(image.Left(), image.Top(), image.Width(), image.Height()), design);
    EXPECT_EQ(f->sheet.SheetType, 2);

    // These are the stored words, break marks included, so they go through SheetWord before being
    // compared with printed text.
    const QStringList words = PassageWords();
    struct Case {
        int type;
        int bank;
    } cases[] = {{1, 0}, {4, 0}, {3, 0}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", bank " << c.bank);
        // Each print unloads the form, which leaves the old pointer useless, so f is fetched again
        // through the page's button. The first case uses the form that is already open.
        if (!formOpen()) f = Worksheets();
        ASSERT_NE(f, nullptr);
        state().GapWordBank = c.bank;
        wstest::Click(f->Option1Label(c.type));
        ASSERT_EQ(f->sheet.SheetType, c.type);
        const QString path = tempPath(QStringLiteral("breakfast-%1-%2.pdf").arg(c.type).arg(c.bank));
        // Each case gets its own printer because the path is set when it is created. The fixture's
        // recording printer is replaced here and is not used in this test.
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
        // The answer has to be ready before the click on Command1, as the dialog comes up during
        // the click.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        wstest::Click(f->Command1);
        pump();
        EXPECT_FALSE(formOpen()) << "printed, the form unloads";
        EXPECT_TRUE(Host().find<frmExampPupStart>()->Visible()) << "the page is back";
        const QString text = qvtest::PdfText(path);
        // Runs of spaces and line breaks become single spaces, so a phrase is found even where the
        // PDF text breaks it over lines.
        const QString flat = text.simplified();
        EXPECT_TRUE(flat.contains(QStringLiteral("Year 8 - Breakfast")) || flat.contains(QStringLiteral("Quarvelin Play - Breakfast.PTX")))
            << text.toStdString();
        const QStringList printed = flat.split(u' ');
        if (c.type == 1) {
            for (const QString& w : words) {
                const QString shown = SheetWord(w, BreakMarks::Slashes);
                // The tiles are in random order, so the check compares how often each word occurs,
                // which also covers words that the passage repeats.
                EXPECT_EQ(printed.count(shown), words.count(w)) << shown.toStdString() << "\n" << text.toStdString();
            }
            EXPECT_TRUE(flat.contains(QStringLiteral("hermana.///")));
        }
        // Finding "10." shows that the sheet has at least ten rows.
        if (c.type == 4)
            for (const char* label : {"a)", "b)", "c)", "1.", "10."}) EXPECT_TRUE(printed.contains(QString::fromLatin1(label))) << label;
        if (c.type == 3) {
            for (int g = 1; g <= 6; ++g)
                EXPECT_TRUE(flat.contains(QStringLiteral("(%1)______________").arg(g))) << g << "\n" << text.toStdString();
            // This answer must be blanked in the passage, so it can be found in the file just when
            // the bank is printed.
            EXPECT_EQ(flat.contains(QStringLiteral("colegio")), c.bank == 1) << "in the bank only";
            EXPECT_TRUE(flat.contains(QStringLiteral("Fill the gaps in the text.")) || flat.contains(QStringLiteral("Drag")));
        }
    }

    // After the prints the on-screen Gap Fill plays the records as they were loaded.
    EXPECT_EQ(state().GapCount, 6);
    // Built from UTF-8 because of the accent. A record that still reads as loaded shows that the
    // sheets worked on copies.
    EXPECT_EQ(state().GapTexts[2], QString::fromUtf8("café"));
    // The page is looked up again and its Gap Fill tile clicked, and the game must build all six
    // gaps from the same shared records.
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_TRUE(page->tileVisible(4));
    wstest::Click(page->Image1(4));
    pump();
    auto* game = Host().find<frmGapOutput>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->game().gapCount(), 6);
}

} // namespace test_passage_sheets
