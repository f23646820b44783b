// The letter sheets: the sheet letters and blank patterns as case tables, the Word
// Snake's placement as a plain model under fixed seeds, and the Snake and Type sheets
// as a teacher prints them: through the worksheet print job and the print dialog, onto
// a recording printer and into real PDF files (read back with pdftotext and pdftoppm),
// the solution sheet as a second document, and the refusals.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/BlankPattern.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/letters/LetterSheets.h"
#include "worksheets/letters/SnakeGrid.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <map>
#include <set>

namespace test_letter_sheets {

using namespace qv;
using namespace qv::sheets;
using platform::PrintedLine;
using platform::PrintedPage;
using platform::PrintedText;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// Whether two cells are side by side or one above the other.
bool Neighbours(int a, int b)
{
    // Cells are numbered row by row, 30 to a row in both grid shapes. Cells 29 and 30 follow each
    // other in number but lie at (0, 29) and (1, 0), a distance of 30, so they are not neighbours.
    const int ra = a / 30, ca = a % 30, rb = b / 30, cb = b % 30;
    return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

// Numbers start at 1 while list positions start at 0, so the item at position 4 reads "prompt 5".
// The tests lean on this to match a prompt to its pair.
QStringList Numbered(const char* stem, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("%1 %2").arg(QString::fromLatin1(stem)).arg(i);
    return l;
}

// The letters of an answer in sheet capitals, as the grid holds them: those of the table
// and those it lacks.
QString GridLetters(const QString& answer, const QString& table)
{
    QString out;
    // Hyphens, blanks and punctuation drop out: "ice-cream" becomes the eight letters ICECREAM.
    // The second condition keeps letters that the table lacks, such as the ř of a Czech answer,
    // and SheetText runs first so that an accent joins its letter.
    for (QChar c : SheetText(answer))
        if (IsSheetLetter(table, c) || c.isLetter()) out += SheetCapital(c);
    return out;
}

// A printer for fitting whose characters are as wide as their place in a short list
// says (an "X" wider than an "l", as in any font), lines 200 twips high at 10 points.
class UnevenLetters : public FittingPrinter {
public:
    double size = 12;
    void setFontSize(double points) override { size = points; }
    double FontSize() const override { return size; }
    void setFontBold(bool) override {}
    double TextWidth(const QString& text) const override
    {
        double w = 0;
        // Widths grow with the size: a blank's working form "Xl" is 13 + 5 = 18 times the size, or
        // 216 at 12 points. Uneven widths make lines overflow at places that equal widths would
        // never reach.
        for (QChar c : text) w += (c == u'X' ? 13 : c == u'l' ? 5 : c == u' ' ? 6 : 11) * size;
        return w;
    }
    double TextHeight(const QString&) const override { return size * 20; }
};

} // namespace

// ---- Letters and patterns ----------------------------------------------------------------

class LetterSheetText : public qvtest::QvTest {};

TEST_F(LetterSheetText, TheTablesAndTheirCapitals)
{
    // Repeated entries count towards the size, as the next checks show for æ and œ, so 129 is not
    // the number of different characters.
    EXPECT_EQ(SheetLetterTable(0).size(), 129);
    EXPECT_EQ(SheetLetterTable(238).size(), 123);
    EXPECT_EQ(SheetLetterTable(0).count(U("æ")), 2);
    EXPECT_EQ(SheetLetterTable(0).count(U("œ")), 2);
    // Composed first: "e" and a combining acute are the table's "é".
    EXPECT_TRUE(IsSheetLetter(SheetLetterTable(0), SheetText(QStringLiteral("e\u0301"))[0]));
    // One letter must stay one letter, since each fills a single grid cell. That is why ß keeps
    // its form instead of becoming SS, while ÿ has the single capital Ÿ. Digits and signs pass
    // through unchanged.
    const struct {
        const char* in;
        const char* out;
    } capitals[] = {{"łąka", "ŁĄKA"}, {"ľťźż", "ĽŤŹŻ"}, {"straße", "STRAßE"}, {"÷7ÿé", "÷7ŸÉ"}};
    for (const auto& c : capitals) EXPECT_EQ(SheetCapitals(U(c.in)), U(c.out)) << c.in;
}

TEST_F(LetterSheetText, BlankPatternsInTheirTwoForms)
{
    const QString western = SheetLetterTable(0);
    // The working form is the one that gets measured and cut, and the display form is what the
    // sheet shows. Both are checked, the second derived from the first.
    struct Case {
        const char* answer;
        PatternSpace space;
        const char* working;
        const char* display;
    };
    // A character to be blanked becomes "Xl", and one shown as given is followed by "l", so "a?!"
    // gives "Xl?l!l". On display "Xl" turns into "_ " and any other "l" into a blank. A space is
    // doubled or written as " l", and both show as two blanks.
    const Case cases[] = {
        {"ice-cream", PatternSpace::AsCharacter, "XlXlXl-lXlXlXlXlXl", "_ _ _ - _ _ _ _ _ "},
        {"ice cream", PatternSpace::Doubled, "XlXlXl  XlXlXlXlXl", "_ _ _   _ _ _ _ _ "},
        {"ice cream", PatternSpace::AsCharacter, "XlXlXl lXlXlXlXlXl", "_ _ _   _ _ _ _ _ "},
        {"Mr. Brown", PatternSpace::Doubled, "XlXl.l  XlXlXlXlXl", "_ _ .   _ _ _ _ _ "},
        {"B2B 4", PatternSpace::Doubled, "XlXlXl  Xl", "_ _ _   _ "},
        {"a?!", PatternSpace::Doubled, "Xl?l!l", "_ ? ! "},
        {" a ", PatternSpace::Doubled, "  Xl  ", "  _   "},
        {"", PatternSpace::Doubled, "", ""},
    };
    for (const Case& c : cases) {
        const QString working = BlankPattern(U(c.answer), western, c.space);
        EXPECT_EQ(working, U(c.working)) << c.answer;
        EXPECT_EQ(BlankPatternDisplay(working), U(c.display)) << c.answer;
    }
    // The Type sheet's pattern is the form with doubled spaces, the same as in the "Mr. Brown" row
    // of the table.
    EXPECT_EQ(TypePattern(QStringLiteral("Mr. Brown"), western), QStringLiteral("XlXl.l  XlXlXlXlXl"));
    EXPECT_EQ(BlankPatternDisplay(BlankPattern(U("łąka"), SheetLetterTable(238))), QStringLiteral("_ _ _ _ "));
    // A Polish exercise in the English edition blanks its ł and ą too: the sheet's table
    // is the exercise's own.
    state().FontCharset = 0;
    state().ActivityLangBase = 600;
    EXPECT_EQ(BlankPatternDisplay(BlankPattern(U("łąka"), SheetLetterTable(ExerciseCharset()))), QStringLiteral("_ _ _ _ "));
}

// A pattern too long for any line at the smallest size is cut between its blanks and
// characters, never inside one: no line's display shows the marker "X" (the Type sheet
// printed "ůŘ__X"), nor starts with half a blank, and the lines together are the
// pattern. A character beyond the basic plane stays whole too.
TEST_F(LetterSheetText, ALongPatternIsCutBetweenItsBlanks)
{
    const QString table = SheetLetterTable(238);
    const QString word = QString(U("nejnepřezkoumávatelnějšího")).repeated(3).left(79) + U("ůŘeky");
    // Three kinds of answer: one long word with no space to break at, two such words around a
    // short one, and a text whose emoji takes two QChars that must not be parted.
    const QString answers[] = {word, word + U(" a ") + word, U("ab\U0001F600cd").repeated(20)};
    for (const QString& answer : answers) {
        for (const PatternSpace space : {PatternSpace::AsCharacter, PatternSpace::Doubled}) {
            const QString working = BlankPattern(answer, table, space);
            // About sixty widths, 37 apart, move the overflow point through the pattern, so that
            // it falls on the "X", on the "l" and between two blanks.
            for (int room = 400; room <= 2600; room += 37) {
                SCOPED_TRACE(room);
                UnevenLetters p;
                // The last argument tells the fitting where a cut is allowed. The fitted lines
                // come back through the shared program state, so they must be read before the next
                // text is fitted.
                FitPrinterText(p, working, room, 100, 12, 0, [&working](qsizetype i) { return PatternBreakBefore(working, i); });
                QStringList lines;
                // The lines are numbered from 1. A count of zero is raised to one so that the
                // first line is read even then.
                for (int m = 1; m <= std::max(1, state().PrintLineCount); ++m) lines << state().PrintLines(m);
                // With a single line nothing was cut, and the checks below would prove nothing
                // about where cuts fall.
                ASSERT_GT(lines.size(), 1);
                qsizetype at = 0;
                for (const QString& line : lines) {
                    // The search goes on from the end of the line before, so the lines must occur
                    // in the pattern in their own order. Starting there also steps over blanks
                    // dropped at a break.
                    at = working.indexOf(line, at);
                    // Must stop the test here: the next check reads working[at - 1], which a
                    // result of -1 would put outside the text.
                    ASSERT_GE(at, 0) << line.toStdString();
                    // (After a break at a space, the space's own "l" may begin the line.)
                    EXPECT_TRUE(PatternBreakBefore(working, at) || working[at - 1] == u' ')
                        << "a line begins inside a blank: " << line.toStdString();
                    at += line.size();
                    EXPECT_TRUE(PatternBreakBefore(working, at)) << "a line ends inside a blank: " << line.toStdString();
                    // Display replaces whole "Xl" pairs only, so an "X" cut off from its "l" would
                    // be left standing and get printed.
                    EXPECT_FALSE(BlankPatternDisplay(line).contains(u'X')) << line.toStdString();
                    // 0xDE00 is the second QChar of U+1F600. A line that begins with it has been
                    // cut through the middle of the emoji.
                    EXPECT_FALSE(line.startsWith(QChar(0xDE00))) << "half a character";
                }
                // Blanks are left out on both sides because a break at a space may drop them.
                // Everything else must be there once and in order.
                EXPECT_EQ(QString(lines.join(QString())).remove(u' '), QString(working).remove(u' '));
            }
        }
    }
    // Where a working form may be cut: before a blank or a character, never inside one.
    const QString w = BlankPattern(U("dům?"), table);   // "XlůlXl?l"
    ASSERT_EQ(w, U("XlůlXl?l"));
    std::vector<int> allowed;
    for (qsizetype i = 0; i <= w.size(); ++i)
        if (PatternBreakBefore(w, i)) allowed.push_back(static_cast<int>(i));
    // Each of the four characters takes two places in the working form, so the cuts fall at the
    // even positions. Position 0 and the end of the text count as allowed too.
    EXPECT_EQ(allowed, std::vector<int>({0, 2, 4, 6, 8}));
    // The emoji takes two QChars but counts as one character, so a single blank follows it and not
    // one after each half.
    EXPECT_EQ(BlankPatternDisplay(BlankPattern(U("a\U0001F600"), table)), U("_ \U0001F600 "));
}

// ---- The snake model ----------------------------------------------------------------------

class SnakeModel : public qvtest::QvTest {};

TEST_F(SnakeModel, TheFourMovesAndTheirEdges)
{
    // The expected results of moves 0 to 3, which are up, down, left and right. A result of -1
    // means that the move would leave the grid.
    struct Case {
        int q, up, down, left, right;
    };
    // The Text grid has 20 rows of 30, cells 0 to 599. The cases take the corners and edges: from
    // 29 there is no step right, although cell 30 exists, and from 575 none down, since 605 lies
    // beyond the last cell.
    const Case text[] = {{0, -1, 30, -1, 1}, {29, -1, 59, 28, -1}, {30, 0, 60, -1, 31}, {569, 539, 599, 568, -1}, {575, 545, -1, 574, 576},
                         {570, 540, -1, -1, 571}, {599, 569, -1, 598, -1}, {315, 285, 345, 314, 316}};
    for (const Case& c : text) {
        EXPECT_EQ(SnakeMove(SnakeShape::Text, c.q, 0), c.up) << c.q;
        EXPECT_EQ(SnakeMove(SnakeShape::Text, c.q, 1), c.down) << c.q;
        EXPECT_EQ(SnakeMove(SnakeShape::Text, c.q, 2), c.left) << c.q;
        EXPECT_EQ(SnakeMove(SnakeShape::Text, c.q, 3), c.right) << c.q;
    }
    // The Picture grid ends at cell 449. From 419 the step down lands exactly there, and from 420
    // it would reach 450, a cell that only the Text grid has.
    EXPECT_EQ(SnakeMove(SnakeShape::Picture, 419, 1), 449);
    EXPECT_EQ(SnakeMove(SnakeShape::Picture, 420, 1), -1);
    EXPECT_EQ(SnakeMove(SnakeShape::Text, 420, 1), 450);
}

TEST_F(SnakeModel, EachAnswerIsAPathOfNeighboursInSheetCapitals)
{
    const QString table = SheetLetterTable(0);
    // The answers cover what might upset a path: signs and blanks to skip, a single letter,
    // accents, ß and œ, a digit, and one answer of exactly 30 letters.
    const QStringList rights = {U("ice-cream"), U("el café"), U("a"), U("Mr. Brown"), U("crème brûlée"),
                                U("abcdefghijklmnopqrstuvwxyzabcd"), U("straße 7"), U("cœur")};
    for (const SnakeShape& shape : {SnakeShape::Text, SnakeShape::Picture}) {
        for (uint64_t seed : {1u, 7u, 42u, 2024u}) {
            SetRandomSeed(seed);
            const SnakeGrid g = PlaceSnakes(shape, Numbered("prompt", 8), rights, table);
            SCOPED_TRACE(seed);
            ASSERT_EQ(g.cells.size(), shape.cells());
            ASSERT_EQ(g.placed.size(), 8u);
            std::set<int> used, pairs;
            for (const SnakeAnswer& a : g.placed) {
                pairs.insert(a.pair);
                // Prompt numbers start at 1 and pairs at 0, so this shows that the prompt was
                // taken from the same pair as the answer.
                EXPECT_EQ(a.prompt, QStringLiteral("prompt %1").arg(a.pair + 1));
                const QString letters = GridLetters(rights[a.pair], table);
                // Stops the test on a mismatch, because the loop below uses the path's length to
                // index the letters.
                ASSERT_EQ(a.letters(), letters.size()) << a.answer.toStdString();
                for (int j = 0; j < a.letters(); ++j) {
                    const int p = a.cells[static_cast<size_t>(j)];
                    // The set is shared by all the answers of a grid, so this catches two snakes
                    // crossing as well as one snake running over itself.
                    EXPECT_TRUE(used.insert(p).second) << "cell " << p << " used twice";
                    EXPECT_EQ(g.cells[p], letters[j]);
                    if (j > 0) EXPECT_TRUE(Neighbours(a.cells[static_cast<size_t>(j - 1)], p));
                }
                EXPECT_EQ(a.pattern, BlankPattern(a.answer, table));
            }
            // With eight answers placed and eight different pairs among them, each pair stands in
            // the list exactly once.
            EXPECT_EQ(pairs.size(), 8u);
            // Filler: every other cell a table character in sheet capitals.
            for (int p = 0; p < g.cells.size(); ++p)
                if (!used.count(p)) {
                    bool fromTable = false;
                    // The table's characters are turned into capitals before comparing, because
                    // the grid holds only sheet capitals and a small letter of the table would
                    // never match as it stands.
                    for (QChar c : table) fromTable = fromTable || SheetCapital(c) == g.cells[p];
                    EXPECT_TRUE(fromTable) << QString(g.cells[p]).toStdString();
                }
        }
    }
    // The one-letter answer is listed with one cell.
    SetRandomSeed(3);
    const SnakeGrid g = PlaceSnakes(SnakeShape::Text, Numbered("p", 8), rights, table);
    // The list is in placement order, so the one-letter answer is found by its text and not by its
    // position.
    const auto one = std::find_if(g.placed.begin(), g.placed.end(), [](const SnakeAnswer& a) { return a.answer == u"a"; });
    ASSERT_NE(one, g.placed.end());
    EXPECT_EQ(one->letters(), 1);
}

TEST_F(SnakeModel, TheListFollowsThePlacementOrder)
{
    SetRandomSeed(11);
    const SnakeGrid g = PlaceSnakes(SnakeShape::Text, Numbered("p", 12), Numbered("answer", 12), SheetLetterTable(0));
    ASSERT_EQ(g.placed.size(), 12u);
    std::vector<int> order;
    for (const SnakeAnswer& a : g.placed) order.push_back(a.pair);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // A shuffle could in principle leave the pairs in order, but the seed is fixed, so this gives
    // the same result on every run.
    EXPECT_NE(order, sorted);
    // The sorted pairs must read 0 to 11, which rules out a pair that is missing or listed twice.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

TEST_F(SnakeModel, LongAnswersAndThoseLeftWhenALimitEndsArePlacedNowhere)
{
    const QString table = SheetLetterTable(0);
    const QString longest = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");   // 30 letters: placed
    const QString tooLong = longest + QStringLiteral("e");                  // 31: never
    SetRandomSeed(5);
    // The answer that is too long stands between two good ones, so the test also shows that
    // skipping it does not end the placement. "x-y z" counts as three letters.
    SnakeGrid g = PlaceSnakes(SnakeShape::Text, {"a", "b", "c"}, {longest, tooLong, QStringLiteral("x-y z")}, table);
    ASSERT_EQ(g.placed.size(), 2u);
    for (const SnakeAnswer& a : g.placed) EXPECT_NE(a.pair, 1);

    // Sixteen answers of 30 letters on the Picture grid (450 cells): the placement ends
    // early; what is listed is exactly what stands in the grid.
    for (uint64_t seed : {1u, 2u, 3u}) {
        SetRandomSeed(seed);
        QStringList rights;
        for (int i = 0; i < 16; ++i) rights << longest;
        g = PlaceSnakes(SnakeShape::Picture, Numbered("p", 16), rights, table);
        // All sixteen can never fit, whatever the seed: 16 * 30 = 480 letters against 450 cells.
        EXPECT_LT(g.placed.size(), 16u);
        EXPECT_GT(g.placed.size(), 0u);
        std::set<int> cells;
        for (const SnakeAnswer& a : g.placed) {
            EXPECT_EQ(a.letters(), 30);
            cells.insert(a.cells.begin(), a.cells.end());
        }
        // The set drops repeated cells, so its size reaches 30 for each placed answer only if no
        // two snakes share a cell.
        EXPECT_EQ(cells.size(), g.placed.size() * 30);
    }
    // Nothing placeable: an empty list.
    SetRandomSeed(1);
    g = PlaceSnakes(SnakeShape::Text, {"a"}, {tooLong}, table);
    EXPECT_TRUE(g.placed.empty());
}

// A snake holds every letter of its answer, in order: a Czech answer's ř, ů and Ř (which
// the table lacks, and its pattern shows as given) stand in the grid as Ř and Ů, beside
// the letters before and after them; "Í M" alone stood there for Řím. An answer with a
// letter that no cell holds alone (a combining mark no letter took in, a letter beyond
// the basic plane) is left out of the grid and the list alike.
TEST_F(SnakeModel, EveryLetterOfAnAnswerStandsInItsSnake)
{
    struct Case {
        const char* answer;
        const char* snake;     // the letters along its path; nullptr: left out
        const char* display;   // its pattern as listed
    } cases[] = {
        {"řeka", "ŘEKA", "ř _ _ _ "},
        {"dům", "DŮM", "_ ů _ "},
        {"Řím", "ŘÍM", "Ř _ _ "},
        {"kůň", "KŮŇ", "_ ů _ "},
        {"příliš", "PŘÍLIŠ", "_ ř _ _ _ _ "},
        {"to je ono!", "TOJEONO", "_ _   _ _   _ _ _ ! "},
        {"sun \u2600", "SUN", "_ _ _   \u2600 "},
        {"q\u0303uo", nullptr, nullptr},
        {"\U0001D465y", nullptr, nullptr},
    };
    QStringList rights, prompts;
    for (const Case& c : cases) {
        // The answers serve as their own prompts because this test looks entries up by answer
        // only.
        rights << U(c.answer);
        prompts << U(c.answer);
    }
    const QString table = SheetLetterTable(238);
    for (uint64_t seed : {1u, 5u, 77u}) {
        SCOPED_TRACE(seed);
        SetRandomSeed(seed);
        const SnakeGrid g = PlaceSnakes(SnakeShape::Text, prompts, rights, table);
        std::map<QString, QString> read;
        for (const SnakeAnswer& a : g.placed) {
            QString letters;
            for (size_t j = 0; j < a.cells.size(); ++j) {
                letters += g.cells[a.cells[j]];
                if (j > 0) EXPECT_TRUE(Neighbours(a.cells[j - 1], a.cells[j])) << a.answer.toStdString();
            }
            // Collected by answer, since the placement order changes with the seed. The snakes are
            // compared after the loop, where answers that were left out can be noticed too.
            read[a.answer] = letters;
            const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& x) { return U(x.answer) == a.answer; });
            ASSERT_NE(c, std::end(cases));
            // A listed answer whose row holds nullptr should have been left out. Stopping here
            // also keeps the null pointer out of U().
            ASSERT_TRUE(c->display) << "listed: " << a.answer.toStdString();
            EXPECT_EQ(BlankPatternDisplay(a.pattern), U(c->display));
        }
        for (const Case& c : cases) {
            // Looking up an answer that was not placed yields an empty string from the map, so a
            // missing snake fails as a plain mismatch.
            if (c.snake) EXPECT_EQ(read[U(c.answer)], U(c.snake)) << c.answer;
            else EXPECT_EQ(read.count(U(c.answer)), 0u) << c.answer;
        }
    }
}

TEST_F(SnakeModel, CentralEuropeanAnswersKeepTheirMappedCapitals)
{
    const QString table = SheetLetterTable(238);
    SetRandomSeed(9);
    const SnakeGrid g = PlaceSnakes(SnakeShape::Text, {"meadow", "x"}, {U("łąka"), U("žľťá")}, table);
    ASSERT_EQ(g.placed.size(), 2u);
    for (const SnakeAnswer& a : g.placed) {
        QString read;
        for (int p : a.cells) read += g.cells[p];
        EXPECT_EQ(read, a.pair == 0 ? U("ŁĄKA") : U("ŽĽŤÁ"));
    }
    // One answer without a usable character is enough to turn down the whole list, even beside a
    // good one.
    EXPECT_FALSE(SnakeAnswersUsable({U("łąka"), U("?!")}, table));
    EXPECT_FALSE(SnakeAnswersUsable({U("   ")}, table));
    // Whether an answer is usable depends on the table: "÷" alone will do with table 0 and not
    // with table 238.
    EXPECT_TRUE(SnakeAnswersUsable({U(" ÷ ")}, SheetLetterTable(0)));
    EXPECT_FALSE(SnakeAnswersUsable({U(" ÷ ")}, table));
}

// ---- The sheets through the print job ----------------------------------------------------

class LetterSheets : public qvtest::SheetPrintTest {
protected:
    // The base class sets up the print fixture first. The exercise kind and the games setting are
    // then written into the program state, where the forms read them.
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        state().ExerciseKindCode = 1001;
        state().TextGamesEnabled = 1;
    }
    void TearDown() override
    {
        // The forms are closed before the base class takes down the fixture they were opened in.
        Host().resetForTests();
        SheetPrintTest::TearDown();
    }
    // Takes the loader as a function pointer, so Text Match and Picture Match files share one
    // path. A loader returns 0 on success. The helper returns void because ASSERT leaves a
    // function without a value.
    void open(int (*opener)(const QString&), const char* file)
    {
        ASSERT_EQ(opener(Example(file)), 0) << file;
        state().ExerciseFileName = QString::fromLatin1(file);
    }
    // Prints a type on a real worksheet form: the solution question answered `solution`
    // (when asked), the print dialog with `copies`.
    template <class F>
    WorksheetEnd print(int type, const QString& solution = QStringLiteral("No"), const QString& copies = QStringLiteral("1"),
                       int count = 0)
    {
        F& f = wstest::OpenForm<F>();
        // Kept for checks after the print. It may be used only when the print was refused and the
        // form stayed open, because a finished print closes the form.
        form = &f;
        f.Option1_Click(type);
        // A count of 0 leaves the number of items that the form set for itself.
        if (count > 0) f.sheet.SheetItemCount = count;
        // The solution text is captured by value because the responder stays installed after this
        // helper returns. Any other question gets its first caption as the answer.
        messages->responder = [solution](const MessageRequest& r) {
            return r.prompt.startsWith(QStringLiteral("Do you want to print an extra sheet")) ? solution
                                                                                            : r.captions.value(0);
        };
        // The answer has to be waiting before the print starts, because the dialog opens and is
        // answered inside RunWorksheetPrint.
        qvtest::AnswerPrintDialog(QString(), copies);
        const WorksheetEnd end = RunWorksheetPrint(f, f.sheet, QStringLiteral("Class 4B"));
        return end;
    }
    QStringList prompts() const
    {
        QStringList l;
        for (const auto& m : messages->shown) l << m.prompt;
        return l;
    }
    // The grid letters of a job's first page, row by row (the texts of one character
    // between the grid box's edges).
    static QString GridOf(const PrintedPage& page)
    {
        QString letters;
        const ProgramState& st = state();
        // The range covers 400 units above the letters and twenty rows of 400, so at a scale of 1
        // it ends 8400 below the top. It keeps single characters further down the page from being
        // counted as grid letters.
        const double top = st.PrintAreaTop, bottom = top + 400 * st.PrintScale + 20 * 400 * st.PrintScale;
        for (const PrintedText& t : page.texts)
            if (t.text.size() == 1 && t.y >= top && t.y < bottom) letters += t.text;
        return letters;
    }
    static int Lines(const PrintedPage& page) { return static_cast<int>(page.lines.size()); }

    WorksheetForm* form = nullptr;
};

TEST_F(LetterSheets, SnakeWithItsSolutionOnTheRecordingPrinter)
{
    open(OpenTextMatchFile, "Food.PVL");
    ASSERT_EQ(print<frmTextWS>(kTextSnakeType, QStringLiteral("Yes"), QStringLiteral("5")), WorksheetEnd::Printed);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt,
              QStringLiteral("Do you want to print an extra sheet with the solution?\r\rOnly one copy of the solution "
                             "will be printed, irrespective of the number of worksheets you choose to print."));
    EXPECT_EQ(messages->shown[0].captions, QStringList({"Yes", "No", " ", " "}));
    // A finished print closes its form.
    EXPECT_FALSE(Host().find(QStringLiteral("frmTextWS")));

    ASSERT_EQ(printer->jobs.size(), 2u);
    const auto& sheet = printer->jobs[0];
    const auto& solution = printer->jobs[1];
    EXPECT_EQ(sheet.copies, 5);
    EXPECT_EQ(solution.copies, 1);
    ASSERT_EQ(sheet.pages.size(), 1u);
    ASSERT_EQ(solution.pages.size(), 1u);
    EXPECT_EQ(GridOf(sheet.pages[0]).size(), 600);
    // The solution must show the same grid. Placing the snakes again for the second document would
    // give other letters and make it useless as a key.
    EXPECT_EQ(GridOf(sheet.pages[0]), GridOf(solution.pages[0]));

    // Four lines for every step of every snake: Food's answers, letters less one each.
    int steps = 0;
    const QString table = SheetLetterTable(0);
    // A snake of n letters has n - 1 steps: "bread" has 4 and adds 16 lines at four a step. The
    // sum runs over all items, so it comes out right only if every answer was placed.
    for (int i = 0; i < state().ItemCount.toInt(); ++i) steps += GridLetters(state().RightItems(i).toString(), table).size() - 1;
    EXPECT_EQ(Lines(solution.pages[0]) - Lines(sheet.pages[0]), 4 * steps);

    // The list: every prompt with its pattern, the same on both.
    QStringList listed;
    for (const PrintedText& t : sheet.pages[0].texts) listed << t.text;
    for (const char* t : {"bread", "sugar", "chicken", "_ _   _ _ _ ", "Find the matching items hidden in snake form in the grid."})
        EXPECT_TRUE(listed.contains(U(t))) << t;
    // The solution adds lines but no text, so both pages hold the same number of texts.
    EXPECT_EQ(listed.size(), static_cast<int>(solution.pages[0].texts.size()));
}

// A printer that fails on several copies prints the sheet once more, in one copy: the
// solution still follows it, as a second document of the same grid.
TEST_F(LetterSheets, SnakeWithItsSolutionOnAPrinterThatFailsOnSeveralCopies)
{
    open(OpenTextMatchFile, "Food.PVL");
    printer->failsAbove = 1;
    ASSERT_EQ(print<frmTextWS>(kTextSnakeType, QStringLiteral("Yes"), QStringLiteral("5")), WorksheetEnd::Printed);
    // Only the solution question was shown. The second attempt in one copy happens without a word
    // to the teacher.
    EXPECT_EQ(messages->shown.size(), 1u) << prompts().join(u'|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 2u) << "the sheet and its solution";
    EXPECT_EQ(printer->jobs[0].copies, 1);
    EXPECT_EQ(printer->jobs[1].copies, 1);
    EXPECT_EQ(GridOf(printer->jobs[0].pages[0]), GridOf(printer->jobs[1].pages[0]));
    EXPECT_GT(Lines(printer->jobs[1].pages[0]), Lines(printer->jobs[0].pages[0])) << "the second is the solution";
}

TEST_F(LetterSheets, NoSolutionPrintsOneDocument)
{
    open(OpenPictureMatchFile, "Nature.PVP");
    ASSERT_EQ(print<frmPicWS>(kPictureSnakeType, QStringLiteral("No"), QStringLiteral("2")), WorksheetEnd::Printed);
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->jobs[0].copies, 2);
    // The Picture grid has 15 rows of 30 letters, leaving more of the page to the pictures listed
    // below it.
    EXPECT_EQ(GridOf(printer->jobs[0].pages[0]).size(), 450);
    EXPECT_EQ(static_cast<int>(printer->jobs[0].pages[0].pictures.size()), state().ItemCount.toInt());
}

TEST_F(LetterSheets, SnakeAndSolutionIntoRealPdfFilesWithoutAPrinter)
{
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        // With no printer names and no default, the print has to go to a PDF file, and the save
        // dialog is asked for its path.
        printer->names.clear();
        printer->defaultName.clear();
        printer->jobs.clear();
        messages->shown.clear();
        const QString dir = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files"));
        const QString path = QDir(dir).filePath(pictures ? QStringLiteral("nature.pdf") : QStringLiteral("food.pdf"));
        const QString solutionPath =
            QDir(dir).filePath(pictures ? QStringLiteral("nature - solution.pdf") : QStringLiteral("food - solution.pdf"));
        // A file of that name is there already: it stays as it is.
        QFile existing(solutionPath);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("kept");
        existing.close();
        saveDialog->answers.push_back(path);
        if (pictures) open(OpenPictureMatchFile, "Nature.PVP");
        else open(OpenTextMatchFile, "Food.PVL");
        const WorksheetEnd end = pictures ? print<frmPicWS>(kPictureSnakeType, QStringLiteral("Yes"))
                                          : print<frmTextWS>(kTextSnakeType, QStringLiteral("Yes"));
        ASSERT_EQ(end, WorksheetEnd::Printed) << prompts().join(u'|').toStdString();
        // The requests are not cleared between the two rounds, so the count goes from 1 to 2. The
        // solution's path is derived from the sheet's and is never asked for.
        EXPECT_EQ(saveDialog->requests.size(), pictures ? 2u : 1u);   // asked once a print
        QFile kept(solutionPath);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("kept"));
        // The name for the solution was taken, so it gets a number in brackets, and the file
        // already there keeps its content.
        const QString second = QDir(dir).filePath(pictures ? QStringLiteral("nature - solution (2).pdf")
                                                           : QStringLiteral("food - solution (2).pdf"));
        ASSERT_TRUE(QFileInfo::exists(second));

        // The grid letters read the same in both files.
        const QStringList a = qvtest::SnakeGridRows(path), b = qvtest::SnakeGridRows(second);
        EXPECT_EQ(a.size(), pictures ? 15 : 20);
        EXPECT_EQ(a, b);
        const QString text = qvtest::PdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("Class 4B")));
        if (!pictures) EXPECT_TRUE(text.contains(QStringLiteral("bread")));

        // Both look finished: dark letters, and the solution darker with its traces.
        const QString stem = tempPath(pictures ? QStringLiteral("nature-snake") : QStringLiteral("food-snake"));
        const QImage plain = qvtest::PdfPageImage(path, 1, stem);
        // The solution's picture gets its own stem, so that it does not overwrite the picture of
        // the sheet.
        const QImage traced = qvtest::PdfPageImage(second, 1, stem + QStringLiteral("-solution"));
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(traced.isNull());
        EXPECT_GT(qvtest::DarkPixels(plain), 5000);
        // The grid and list are the same in both files, so the extra dark pixels can only come
        // from the lines traced along the snakes.
        EXPECT_GT(qvtest::DarkPixels(traced), qvtest::DarkPixels(plain) + 1000);
    }
}

TEST_F(LetterSheets, AnAnswerWithoutALetterRefusesAndSwitchesSnakeOff)
{
    // Only the middle answer lacks a usable character. One such pair is enough to refuse the whole
    // sheet.
    wstest::Pairs({"one", "two", "three"}, {"uno", "?!", "tres"});
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    f.Option1_Click(kTextSnakeType);
    messages->responder = [](const MessageRequest& r) { return r.captions.value(0); };
    // Refused before the solution question and the print dialog.
    qvtest::ExpectNoPrintDialog();
    EXPECT_EQ(RunWorksheetPrint(f, f.sheet, QString()), WorksheetEnd::NothingToPrint);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, QStringLiteral("One or more of your matches has no valid text or numerical data in "
                                                         "the right match. Quarvelin cannot access this exercise."));
    EXPECT_EQ(messages->shown[0].captions, QStringList({"Okay", " ", " ", " "}));
    EXPECT_TRUE(printer->jobs.empty());
    // No type is left chosen after the refusal, which is why the next Print asks for one.
    EXPECT_EQ(f.sheet.SheetType, -1);
    EXPECT_TRUE(f.typeSwitchedOff(kTextSnakeType));
    EXPECT_FALSE(f.Option1(kTextSnakeType).Value());
    EXPECT_TRUE(Host().find(QStringLiteral("frmTextWS")));
    // The next Print asks for a type.
    messages->shown.clear();
    EXPECT_EQ(RunWorksheetPrint(f, f.sheet, QString()), WorksheetEnd::NoType);
    EXPECT_EQ(prompts(), QStringList({"Please select a worksheet to print."}));
}

TEST_F(LetterSheets, NoAnswerPlacedIsSaidPlainlyBeforeAnyDocument)
{
    // 26 and 10 letters make 36, more than the 30 a snake can have. The answers do hold letters,
    // so the sheet passes the first check and fails only when nothing could be placed.
    const QString tooLong = QStringLiteral("abcdefghijklmnopqrstuvwxyz abcdefghij");
    wstest::Pairs({"one", "two"}, {tooLong, tooLong});
    ASSERT_EQ(print<frmTextWS>(kTextSnakeType, QStringLiteral("Yes")), WorksheetEnd::NothingToPrint);
    EXPECT_TRUE(printer->jobs.empty());
    // The solution question comes first here, because the placement is tried only after it has
    // been answered. The refusal is the second message.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].prompt, UI(956));
    // Unlike an answer without letters, answers that could not be placed leave the type available
    // on the form.
    EXPECT_FALSE(form->typeSwitchedOff(kTextSnakeType));
    EXPECT_EQ(form->sheet.SolutionPass, 0);
}

TEST_F(LetterSheets, TypeRowsShareThePagesAndNumberThem)
{
    struct Case {
        int items;
        std::vector<int> rows;
    };
    // A page takes up to 16 rows. The number of pages is rounded up and the rows are spread
    // evenly, with any left over going to the first pages: 40 rows need 3 pages, 13 each and one
    // more on the first.
    const Case cases[] = {{16, {16}}, {17, {9, 8}}, {40, {14, 13, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        wstest::Pairs(Numbered("left", c.items), Numbered("right", c.items));
        printer->jobs.clear();
        ASSERT_EQ(print<frmTextWS>(kTextTypeSheet, QString(), QStringLiteral("1"), c.items), WorksheetEnd::Printed);
        ASSERT_EQ(printer->jobs.size(), 1u);
        const auto& job = printer->jobs[0];
        ASSERT_EQ(job.pages.size(), c.rows.size());
        // Counts on across the pages, since the labels do not start again at 1 on a new page.
        int label = 0;
        for (size_t p = 0; p < job.pages.size(); ++p) {
            QStringList texts;
            for (const PrintedText& t : job.pages[p].texts) texts << t.text;
            for (int r = 0; r < c.rows[p]; ++r) EXPECT_TRUE(texts.contains(QStringLiteral("%1.").arg(++label))) << label;
            const QString number = QStringLiteral("Page %1 / %2").arg(p + 1).arg(c.rows.size());
            EXPECT_EQ(texts.contains(number), c.rows.size() > 1) << number.toStdString();
        }
        EXPECT_EQ(label, c.items);
    }
}

TEST_F(LetterSheets, TypeTextRowsSplitTheirColumnsAndAFittedItemsLabelShrinksWithIt)
{
    QString longLeft = QStringLiteral("a rather long left item that will never fit beside its pattern at twelve points");
    // Repeated three times so that the text can't fit at 12 points even when broken into several
    // lines, which forces a smaller size.
    longLeft = longLeft + u' ' + longLeft + u' ' + longLeft;
    QStringList lefts = Numbered("cat", 16), rights = Numbered("x", 16);
    lefts[0] = longLeft;
    rights[0] = QStringLiteral("Mr. Brown");
    rights[1] = QStringLiteral("ice cream");
    wstest::Pairs(lefts, rights);
    ASSERT_EQ(print<frmTextWS>(kTextTypeSheet, QString(), QStringLiteral("1"), 16), WorksheetEnd::Printed);
    const PrintedPage& page = printer->jobs[0].pages[0];
    const ProgramState& st = state();
    const double s = st.PrintScale;
    // Returns a pointer into the page's own list, or nullptr if no text matches exactly. The
    // pointers stay good because the page does not change after printing.
    const auto find = [&](const QString& text) -> const PrintedText* {
        for (const PrintedText& t : page.texts)
            if (t.text == text) return &t;
        return nullptr;
    };
    const PrintedText* one = find(QStringLiteral("1."));
    const PrintedText* two = find(QStringLiteral("2."));
    ASSERT_TRUE(one && two);
    EXPECT_LT(one->font.size, two->font.size);
    EXPECT_NEAR(two->font.size, 12 * s, 1e-9);
    // Every row has its divider at 65 % of the width (the long item pushes it no further).
    const double split = st.PrintLeft + IntPart(0.65 * st.PrintAreaWidth);
    int dividers = 0;
    for (const PrintedLine& l : page.lines) dividers += l.x1 == l.x2 && std::abs(l.x1 - split) < 1;
    EXPECT_EQ(dividers, 16);
    // Besides the two set answers, "_   _ " is the pattern of the numbered ones such as "x 3": a
    // blank for the letter, the space, and a blank for the digit.
    for (const char* p : {"_ _ .   _ _ _ _ _ ", "_ _ _   _ _ _ _ _ ", "_   _ "}) EXPECT_TRUE(find(U(p))) << p;
    // The fitted item's lines start under each other, the first beside its label.
    std::vector<const PrintedText*> itemLines;
    // The wrapped lines of the first item are known by three things: they start at the item's
    // indent, have its label's reduced size and stand above the second label.
    for (const PrintedText& t : page.texts)
        if (std::abs(t.x - (st.PrintLeft + 500 * s)) < 1 && t.font.size == one->font.size && t.y < two->y)
            itemLines.push_back(&t);
    ASSERT_GE(itemLines.size(), 2u);
    EXPECT_NEAR(itemLines[0]->y, one->y, 1);
    EXPECT_GT(itemLines[1]->y, itemLines[0]->y);
}

TEST_F(LetterSheets, ATypePageWithNothingToMeasureSplitsInTheMiddle)
{
    // The form makes blank pairs three spaces; the sheet itself meets empty ones too.
    wstest::NamedWindow& f = wstest::LoadNamedWindow(QStringLiteral("frmTextWS"));
    // The sheet is filled by hand and printed without the print job, because the form would have
    // replaced the empty items before the sheet saw them.
    SheetState sheet;
    sheet.SheetItemCount = 2;
    sheet.SheetLeftItems = QStringList{"", ""};
    sheet.SheetRightItems = QStringList{"", ""};
    platform::PagePrinter p(*printer, QStringLiteral("Office Laser"), QString());
    // Has to come before the sheet is printed, since positions and sizes on the page are multiples
    // of this scale.
    SetPrintScale(p);
    SheetPrint sp{f, sheet, p};
    ASSERT_EQ(PrintTextTypeSheet(sp), 0);
    const ProgramState& st = state();
    int dividers = 0;
    // With no text widths to weigh against each other, the divider falls at half the width,
    // rounded down: 4500 for a width of 9001.
    for (const PrintedLine& l : printer->jobs[0].pages[0].lines)
        dividers += l.x1 == l.x2 && std::abs(l.x1 - (st.PrintLeft + IntPart(st.PrintAreaWidth / 2.0))) < 1;
    EXPECT_EQ(dividers, 2);
    QStringList texts;
    for (const PrintedText& t : printer->jobs[0].pages[0].texts) texts << t.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("1.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2.")));
}

TEST_F(LetterSheets, TypePictureRowsInOneOrTwoColumns)
{
    open(OpenPictureMatchFile, "Nature.PVP");
    const int n = state().ItemCount.toInt();
    ASSERT_GE(n, 10);
    // Nine pictures are the most that stand in one column, and the tenth brings in the second
    // column with a line between the two.
    for (const int count : {9, 10}) {
        SCOPED_TRACE(count);
        printer->jobs.clear();
        ASSERT_EQ(print<frmPicWS>(kPictureTypeSheet, QString(), QStringLiteral("1"), count), WorksheetEnd::Printed);
        const PrintedPage& page = printer->jobs[0].pages[0];
        EXPECT_EQ(static_cast<int>(page.pictures.size()), count);
        const ProgramState& st = state();
        const double middle = st.PrintLeft + st.PrintAreaWidth / 2.0;
        bool vertical = false;
        for (const PrintedLine& l : page.lines) vertical = vertical || (l.x1 == l.x2 && std::abs(l.x1 - middle) < 1);
        EXPECT_EQ(vertical, count > 9);
        // Pictures of one column share their left edge, so the number of different x values is the
        // number of columns.
        std::set<double> columns;
        for (const auto& pic : page.pictures) columns.insert(pic.x);
        EXPECT_EQ(columns.size(), count > 9 ? 2u : 1u);
        for (int k = 1; k <= count; ++k) {
            bool found = false;
            for (const PrintedText& t : page.texts) found = found || t.text == QStringLiteral("%1.").arg(k);
            EXPECT_TRUE(found) << k;
        }
    }
}

TEST_F(LetterSheets, TypeFromFoodAndNatureIntoRealPdfs)
{
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString path = tempPath(pictures ? QStringLiteral("nature-type.pdf") : QStringLiteral("food-type.pdf"));
        // Puts a printer that writes a real PDF in place of the recording one, so from here on the
        // results are read from the file and not from recorded jobs.
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
        if (pictures) open(OpenPictureMatchFile, "Nature.PVP");
        else open(OpenTextMatchFile, "Food.PVL");
        const WorksheetEnd end = pictures ? print<frmPicWS>(kPictureTypeSheet) : print<frmTextWS>(kTextTypeSheet);
        ASSERT_EQ(end, WorksheetEnd::Printed) << prompts().join(u'|').toStdString();
        const QString text = qvtest::PdfText(path);
        EXPECT_TRUE(text.contains(pictures ? QStringLiteral("Fill in the missing information for each of the pictures.")
                                           : QStringLiteral("Write in the missing information below.")));
        for (int k = 1; k <= state().ItemCount.toInt(); ++k) EXPECT_TRUE(text.contains(QStringLiteral("%1.").arg(k))) << k;
        if (!pictures) EXPECT_TRUE(text.contains(QStringLiteral("chicken")));
        const QImage image = qvtest::PdfPageImage(path, 1, tempPath(QFileInfo(path).completeBaseName()));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(qvtest::DarkPixels(image), 1000);
    }
}

// ---- The forms ------------------------------------------------------------------------

TEST_F(LetterSheets, SnakeAndTypeAreOfferedOnTheTextGridAndPictureForms)
{
    wstest::NumberedPairs(6);
    for (const int kind : {1001, 99}) {
        state().ExerciseKindCode = kind;
        frmTextWS& text = wstest::OpenForm<frmTextWS>();
        EXPECT_TRUE(text.typeOffered(kTextTypeSheet)) << kind;
        EXPECT_TRUE(text.typeOffered(kTextSnakeType)) << kind;
        EXPECT_TRUE(text.Image1(kTextSnakeType).hasPicture()) << kind;
        // The form is unloaded so that the next round opens a new one, which then reads the other
        // exercise kind.
        Host().unload(text);
    }
    frmPicWS& pic = wstest::OpenForm<frmPicWS>();
    EXPECT_TRUE(pic.typeOffered(kPictureTypeSheet));
    EXPECT_TRUE(pic.typeOffered(kPictureSnakeType));
    EXPECT_TRUE(pic.Image1(kPictureSnakeType).hasPicture());
}

TEST_F(LetterSheets, ATeacherClicksSnakeAndPrintWithTheSolution)
{
    open(OpenTextMatchFile, "Food.PVL");
    frmTextWS& f = wstest::OpenForm<frmTextWS>();
    wstest::ClickThrough(f, f.Option1(kTextSnakeType));
    EXPECT_EQ(f.sheet.SheetType, kTextSnakeType);
    messages->responder = [](const MessageRequest& r) { return r.captions.value(0); };   // "Yes"
    // Set before the click on Print, because the dialog comes up while that click is being
    // handled.
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("3"));
    wstest::ClickThrough(f, f.Command1);
    pump();
    EXPECT_FALSE(Host().find(QStringLiteral("frmTextWS")));
    ASSERT_EQ(printer->jobs.size(), 2u);
    EXPECT_EQ(printer->jobs[0].copies, 3);
    EXPECT_EQ(printer->jobs[1].copies, 1);
}

TEST_F(LetterSheets, SnakePictureListInOneColumnUpToEightAnswers)
{
    open(OpenPictureMatchFile, "Nature.PVP");
    for (const int count : {8, 9}) {
        SCOPED_TRACE(count);
        printer->jobs.clear();
        ASSERT_EQ(print<frmPicWS>(kPictureSnakeType, QStringLiteral("No"), QStringLiteral("1"), count), WorksheetEnd::Printed);
        const PrintedPage& page = printer->jobs[0].pages[0];
        ASSERT_EQ(static_cast<int>(page.pictures.size()), count);
        // The map is ordered by x, so its first entry is the left column and its last the right
        // one.
        std::map<double, int> columns;
        for (const auto& pic : page.pictures) ++columns[pic.x];
        if (count == 8) {
            EXPECT_EQ(columns.size(), 1u);
        } else {
            ASSERT_EQ(columns.size(), 2u);
            // Nine answers split into 5 and 4: the left column takes the odd one.
            EXPECT_EQ(columns.begin()->second, 5);
            EXPECT_EQ(columns.rbegin()->second, 4);
        }
    }
}

} // namespace test_letter_sheets
