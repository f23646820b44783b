// The Dialogue worksheets: their texts as case tables over the models with a fixed
// seed (turns and labels, the word scan, the Half Lines cut, the word jumble, the gap
// pieces by level and word), then each sheet through the print job onto a recording
// printer and into real PDF files, and the refusals.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "worksheets/dialogue/DialogueSheetText.h"
#include "worksheets/dialogue/DialogueSheets.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QRegularExpression>
#include <map>
#include <set>

namespace test_dialogue_sheets {

using namespace qv;
using namespace qv::sheets;
using platform::PagePrinter;

namespace {

QStringList Utf8(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* s : items) l << QString::fromUtf8(s);
    return l;
}

// Builds turns by hand for the model tests, without the program state. Even positions go to the
// first speaker, and the number counts pairs from 1: texts 0 and 1 get number 1, texts 2 and 3 get
// number 2.
std::vector<dialogue::Turn> Turns(const QStringList& texts)
{
    std::vector<dialogue::Turn> t;
    for (int k = 0; k < texts.size(); ++k) t.push_back({texts[k], k % 2 == 0, k / 2 + 1});
    return t;
}

// A line of n words "w1 w2 ...".
QString Words(int n, const QString& stem = QStringLiteral("w"))
{
    // Words(3) gives "w1 w2 w3", with single spaces and no two words alike, so a lost or repeated
    // word shows up in a comparison. The limit tests rely on the word count being exactly n.
    QStringList w;
    for (int i = 1; i <= n; ++i) w << stem + QString::number(i);
    return w.join(u' ');
}

void SetDialogue(const QStringList& a, const QStringList& b) { qvtest::SetDialogueLines(a, b); }

// ---- The models ----------------------------------------------------------------------

class DialogueSheetText : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // Seeding before each test makes the shuffles repeatable whatever ran earlier. Several
        // tests below count random outcomes, so a new seed, or an extra random draw in the models,
        // changes what they see.
        SetRandomSeed(68);
    }
};

TEST_F(DialogueSheetText, TurnsInSpeakingOrderAndTheirLabels)
{
    // Expected turns alternate from the first speaker and stop at the last line spoken. With A0 to
    // A2 against no lines, the two silent turns between them become three spaces each, but no
    // blank turn follows A2.
    struct Case {
        const char* name;
        QStringList a, b, turns;
    } cases[] = {
        {"three and three", {"A0", "A1", "A2"}, {"B0", "B1", "B2"}, {"A0", "B0", "A1", "B1", "A2", "B2"}},
        {"four and three", {"A0", "A1", "A2", "A3"}, {"B0", "B1", "B2"}, {"A0", "B0", "A1", "B1", "A2", "B2", "A3"}},
        // A silent speaker's turns are blank lines: nothing lost, nothing invented.
        {"one and three", {"A0"}, {"B0", "B1", "B2"}, {"A0", "B0", "   ", "B1", "   ", "B2"}},
        {"three and none", {"A0", "A1", "A2"}, {}, {"A0", "   ", "A1", "   ", "A2"}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDialogue(c.a, c.b);
        QStringList got;
        for (const dialogue::Turn& t : SheetTurns(state())) got << t.text;
        EXPECT_EQ(got, c.turns);
    }
    // The three label sets differ only in the spaces after the colon, which the sheets print as
    // part of the text. Even positions give A and odd ones B, tried at 0 and 1, 2 and 3, 12 and
    // 13.
    const std::tuple<SpeakerLabels, const char*, const char*> labels[] = {
        {kHalfLinesLabels, "A:", "B:"}, {kWordJumbleLabels, "A:  ", "B:  "}, {kGapLabels, "A: ", "B: "}};
    for (const auto& [l, a, b] : labels)
        for (int k : {0, 2, 12}) {
            EXPECT_EQ(Label(l, k), QString::fromLatin1(a));
            EXPECT_EQ(Label(l, k + 1), QString::fromLatin1(b));
        }
}

TEST_F(DialogueSheetText, TheWordScan)
{
    // The words column has two kinds of emptiness: nullopt means the line is refused for its
    // length, while an empty list means it is accepted and its contents are not compared. Each
    // scanned word carries two leading spaces, which later steps rely on when they join words
    // again.
    struct Case {
        const char* name;
        QString line;
        std::optional<QStringList> words;
    } cases[] = {
        {"a comma, two spaces and a question mark", "Well,  how are you?",
         QStringList{"  Well,", "  how", "  are", "  you?"}},
        {"a blank line", "   ", QStringList{}},
        {"CR LF separates, the LF skipped", "one\r\ntwo", QStringList{"  one", "  two"}},
        {"tabs and lone line feeds stay inside", "a\tb c\nd", QStringList{"  a\tb", "  c\nd"}},
        {"twenty words", Words(20), QStringList{}},
        {"twenty-one words", Words(21), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QStringList> got = SheetLineWords(c.line);
        // Stops the test when the two disagree, so the lines below can read c.words whenever got
        // has a value.
        ASSERT_EQ(got.has_value(), c.words.has_value());
        if (got && !c.words->isEmpty()) EXPECT_EQ(*got, *c.words);
        // The row for twenty words is checked by its count, since its expected list is left empty.
        if (got && QString::fromLatin1(c.name) == QStringLiteral("twenty words")) EXPECT_EQ(got->size(), 20);
    }
    // The first line of more than 20 words names itself, even the last.
    const SheetWords last = ScanSheetWords(Turns({"Hi.", "Hello.", Words(21)}));
    // overlong is a position counted from 0, so 2 is the third turn. One overlong line also
    // empties the whole result, and a caller has to look at overlong before it uses lines.
    EXPECT_EQ(last.overlong, 2);
    EXPECT_TRUE(last.lines.empty());
    const SheetWords fine = ScanSheetWords(Turns({"Hi.", Words(20)}));
    // -1 means that no line is too long. Position 0 is a real line, so a test for zero would be
    // wrong here.
    EXPECT_EQ(fine.overlong, -1);
    EXPECT_EQ(fine.lines.size(), 2u);
}

TEST_F(DialogueSheetText, LineJumbleSlotsHoldEveryRealLineOnce)
{
    // Stored spaces and the blank line must survive the shuffle unchanged, which is why these
    // inputs are untidy. Both lists are sorted before the comparison, so it checks the contents
    // and leaves the order open.
    const QStringList a{"  Hello. ", "Fine."}, b{"Hi!", "   ", "Bye."};
    std::set<QStringList> orders;
    for (int round = 0; round < 200; ++round) {
        const QStringList boxes = LineJumbleSlots(a, b);
        QStringList sorted = boxes, all = a + b;
        sorted.sort();
        all.sort();
        EXPECT_EQ(sorted, all) << "every line once, as stored";
        orders.insert(boxes);
    }
    // Five different lines have 120 orders. An even shuffle would show one given order in 200
    // rounds about four times out of five, so this check depends on the fixed seed. Around 97
    // different orders would be expected, well above the 50 asked for below.
    EXPECT_TRUE(orders.count(a + b)) << "the dialogue's own order can come";
    EXPECT_GT(orders.size(), 50u);
}

TEST_F(DialogueSheetText, TheHalfLinesCutStaysWithinItsBounds)
{
    // A cut is the number of words in the beginning. The rows fit a window round the middle,
    // clamped so that both parts keep a word: for even n from n/2 - 1 to n/2 + 1, so 8 gives 3 to
    // 5; for odd n from (n - 3)/2 to (n + 3)/2, so 9 gives 3 to 6. Lines of no words or one word
    // give 0, meaning no cut.
    struct Case {
        int words;
        std::set<int> cuts;
    } cases[] = {
        {0, {0}}, {1, {0}}, {2, {1}}, {3, {1, 2}}, {4, {1, 2, 3}}, {5, {1, 2, 3, 4}},
        {6, {2, 3, 4}}, {8, {3, 4, 5}}, {9, {3, 4, 5, 6}}, {20, {9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::map<int, int> seen;
        // The sets are compared for equality, so each permitted cut must turn up at least once as
        // well as no other. With at most four choices in these rows, 600 rounds leave ample room
        // for that.
        for (int round = 0; round < 600; ++round) ++seen[HalfLineCut(c.words)];
        std::set<int> cuts;
        for (const auto& [cut, times] : seen) cuts.insert(cut);
        EXPECT_EQ(cuts, c.cuts);
        // For two equal chances over 600 rounds the standard deviation is about 12, so a margin of
        // 60 is nearly five of them. It catches a lopsided choice without tripping over ordinary
        // variation.
        if (c.words == 3) EXPECT_NEAR(seen[1], 300, 60) << "after word 1 or 2 with equal chance";
    }

    // A plan: the one-word line is given whole, and the right column has the other ends.
    const std::vector<QStringList> words{{"  Hello!"}, {"  How", "  are", "  you?"}, {}, {"  Fine", "  thanks."}};
    const HalfLinesPlan plan = PlanHalfLines(words);
    ASSERT_EQ(plan.lines.size(), 4u);
    EXPECT_TRUE(plan.lines[0].given);
    EXPECT_EQ(plan.lines[0].beginning, QStringLiteral("  Hello!"));
    EXPECT_EQ(plan.lines[0].end, QString());
    EXPECT_TRUE(plan.lines[2].given);
    EXPECT_EQ(plan.lines[2].beginning, QString());
    EXPECT_EQ(plan.lines[3].beginning, QStringLiteral("  Fine"));
    EXPECT_EQ(plan.lines[3].end, QStringLiteral("  thanks."));
    // Three words may be cut after the first or the second, so neither half is known beforehand.
    // Joining them must restore the line with its two spaces before each word, which holds for
    // both cuts.
    EXPECT_EQ(plan.lines[1].beginning + plan.lines[1].end, QStringLiteral("  How  are  you?"));
    // The ends come shuffled, so both lists are sorted and only their contents are compared.
    QStringList ends = plan.ends, expected{plan.lines[1].end, plan.lines[3].end};
    ends.sort();
    expected.sort();
    EXPECT_EQ(ends, expected);
}

TEST_F(DialogueSheetText, WordJumbleKeepsEachLinesWords)
{
    EXPECT_EQ(JumbleLineWords({}), QString());
    EXPECT_EQ(JumbleLineWords({"  Hello!"}), QStringLiteral("Hello!"));
    std::set<QString> pairs;
    // Two words have two orders, and 100 rounds make it practically certain that both appear. The
    // leading pairs of spaces are dropped, and three spaces stand between the words.
    for (int round = 0; round < 100; ++round) pairs.insert(JumbleLineWords({"  Good", "  night."}));
    EXPECT_EQ(pairs, (std::set<QString>{"Good   night.", "night.   Good"})) << "three spaces between words";

    // Eight words, well under the limit, so the optional holds a value and can be read directly.
    // They have 40320 orders, which is why nearly all of the 50 rounds should differ.
    const QStringList words = *SheetLineWords(QStringLiteral("I would like a kilo of tomatoes, please."));
    std::set<QString> orders;
    for (int round = 0; round < 50; ++round) {
        const QString jumbled = JumbleLineWords(words);
        // Splitting on three spaces undoes the join, because no word of this line has a space
        // inside. The expected words are trimmed, since the scan hands them over with two leading
        // spaces.
        QStringList got = jumbled.split(QStringLiteral("   ")), want;
        for (const QString& w : words) want << w.trimmed();
        got.sort();
        want.sort();
        EXPECT_EQ(got, want);
        orders.insert(jumbled);
    }
    EXPECT_GT(orders.size(), 40u);
}

TEST_F(DialogueSheetText, GapPiecesByLevelAndWord)
{
    const QString letters = SheetLetterTable(0);
    // A gap is the first letter plus one underscore for each letter of the word, so "four" becomes
    // "f____". A gapped piece has no leading space and an ungapped one has, while punctuation
    // stays with the piece before it. The seven-word rows fit the rule that word n is gapped when
    // (n - 1) % 3 is below the level: level 2 leaves words 3 and 6 whole.
    struct Case {
        const char* name;
        const char* line;
        int level;
        QString lead;
        QStringList pieces;
    } cases[] = {
        {"level 0 gaps nothing", "one two three four five six seven", 0, "",
         {" one ", " two ", " three ", " four ", " five ", " six ", " seven "}},
        {"level 1: words 1, 4, 7", "one two three four five six seven", 1, "",
         {"o___ ", " two ", " three ", "f____ ", " five ", " six ", "s_____ "}},
        {"level 2: words 1, 2, 4, 5, 7", "one two three four five six seven", 2, "",
         {"o___ ", "t___ ", " three ", "f____ ", "f____ ", " six ", "s_____ "}},
        {"level 3: every word", "one two three four five six seven", 3, "",
         {"o___ ", "t___ ", "t_____ ", "f____ ", "f____ ", "s___ ", "s_____ "}},
        {"one letter never, two letters with two underscores", "I am a man", 3, "",
         {" I ", "a__ ", " a ", "m___ "}},
        {"digits count as letters", "25 euros", 3, "", {"2__ ", "e_____ "}},
        {"a contraction splits at its apostrophe", "I don't know.", 0, "", {" I ", " don' ", " t ", " know. "}},
        {"the apostrophe stays with the gapped part", "I don't know.", 3, "", {" I ", "d___' ", " t ", "k____. "}},
        {"punctuation before the first word", "¿Qué tal?", 3, " ¿", {"Q___ ", "t___? "}},
        {"punctuation after a space keeps it", "Wait -- no.", 0, "", {" Wait -- ", " no. "}},
        {"a line break inside a line", "Yes.\r\nNo.", 0, "", {" Yes. ", " No. "}},
        {"punctuation only", "...", 3, " ...", {}},
        {"a blank line", "   ", 3, "", {}},
        {"a letter the table lacks stays in its word", "Paweł mówi", 0, "", {" Paweł ", " mówi "}},
        {"and stays as given in its gap", "Paweł mówi", 3, "", {"P____ł ", "m____ "}},
        {"a first letter the table lacks shows once", "łyk", 3, "", {"ł__ "}},
        {"and is not counted: one letter left, no gap", "ża", 3, "", {" ża "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GapSheet sheet = PlanGapDialogue(Turns({QString::fromUtf8(c.line)}), c.level, letters);
        // Both checks stop the row, because the ones below read lines[0], and that needs a plan
        // that was accepted and holds one line.
        ASSERT_EQ(sheet.overlong, -1);
        ASSERT_EQ(sheet.lines.size(), 1u);
        EXPECT_EQ(sheet.lines[0].lead, c.lead);
        EXPECT_EQ(sheet.lines[0].pieces, c.pieces);
    }
    // Every line starts as after a space, whatever the line before ended with.
    const GapSheet two = PlanGapDialogue(Turns({"Hi!", "¡Hola!"}), 0, letters);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(two.lines[1].lead, QStringLiteral(" ¡"));
}

TEST_F(DialogueSheetText, OnlyGapLinesOfMoreThanTwentyWordsAreRefused)
{
    const QString letters = SheetLetterTable(0);
    // Words are counted by the spaces between them and not by runs of letters, though the gaps
    // work on those runs. The 19 words followed by "a-b" make 20 words but 21 runs and pass; with
    // 20 words before it the line has 21 words and is refused.
    struct Case {
        const char* name;
        QString line;
        int overlong;
    } cases[] = {
        {"twenty words", Words(20, QStringLiteral("go")), -1},
        {"twenty-one words", Words(21, QStringLiteral("go")), 1},
        {"twenty words, but hyphens make more letter runs", Words(19, QStringLiteral("go")) + QStringLiteral(" a-b"), -1},
        {"nine words of twenty-four letter runs",
         QStringLiteral("Her ex-mother-in-law's up-to-the-minute well-to-do sister-in-law's self-service hi-fi co-op runs."), -1},
        {"twenty-one words, one of them hyphened", Words(20, QStringLiteral("go")) + QStringLiteral(" a-b"), 1},
        {"twenty letter runs through apostrophes", QStringLiteral("it's ") + Words(18, QStringLiteral("go")), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "Hello." takes position 0, so a refused line is reported as 1.
        EXPECT_EQ(PlanGapDialogue(Turns({"Hello.", c.line}), 3, letters).overlong, c.overlong);
    }
}

TEST_F(DialogueSheetText, TheSheetLetters)
{
    const QString western = SheetLetterTable(0), central = SheetLetterTable(238);
    // The sizes count entries and not different letters: the first table holds one letter twice,
    // as the last check shows. Removing the repeat would change the size.
    EXPECT_EQ(western.size(), 129);
    EXPECT_EQ(central.size(), 123);
    for (const char* c : {"a", "Z", "7", "÷", "ß", "ÿ", "œ", "Ÿ"}) EXPECT_TRUE(IsSheetLetter(western, QString::fromUtf8(c)[0])) << c;
    for (const char* c : {"'", "-", " ", "Þ", "ł", "¿"}) EXPECT_FALSE(IsSheetLetter(western, QString::fromUtf8(c)[0])) << c;
    for (const char* c : {"ą", "Ł", "ž", "Ť", "ľ", "ô", "Ü", "ß", "0"}) EXPECT_TRUE(IsSheetLetter(central, QString::fromUtf8(c)[0])) << c;
    // One loop checks both outcomes: the second table must have é and must lack ÷, which the first
    // table does have.
    for (const char* c : {"÷", "é"}) EXPECT_EQ(IsSheetLetter(central, QString::fromUtf8(c)[0]), QString::fromUtf8(c) == QStringLiteral("é")) << c;
    EXPECT_EQ(western.count(QChar(0x00E6)), 2) << "æ twice, as it stands";
}

// ---- The sheets through the print job ----------------------------------------------------

// The Dialogue worksheet form as the job sees it.
class DialStandIn : public Form {
public:
    // The name must match the one that openForm and formOpen give to the host, or the form could
    // not be found again.
    QString formName() const override { return QStringLiteral("frmDialWS"); }
};

// The default dialogue has six short lines, three for each speaker. Two of them begin with "Here
// you are.", so comparisons have to work on whole lines and not on their openings.
const QStringList kA = Utf8({"Good morning. What would you like?", "Here you are. Anything else?", "That is four euros fifty."});
const QStringList kB = Utf8({"A kilo of tomatoes, please.", "Yes, half a kilo of strawberries.", "Here you are. Goodbye!"});

class DialogueSheets : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        SetRandomSeed(68);
        ProgramState& st = state();
        st.ProductName = QStringLiteral("Quarvelin");
        st.AppTitle = QStringLiteral("Quarvelin Play");
        st.ExerciseFileName = QStringLiteral("Market.PVD");
        st.DialogueGapLevel = 1;
        SetDialogue(kA, kB);
        platform::ForgetChosenPrinter();
        // The platform takes ownership of the printer, and the plain pointer is kept only to read
        // what was recorded. It must not be used once a test has set another printer.
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        printer = p.get();
        platform::setPrinter(std::move(p));
        openForm();
    }
    void TearDown() override
    {
        platform::ForgetChosenPrinter();
        QvTest::TearDown();
    }
    void openForm()
    {
        // form points to an object that the host keeps. A successful print closes the form, so the
        // pointer is good only until then and has to be set again by another openForm.
        form = &Host().loadNew(QStringLiteral("frmDialWS"), [] { return new DialStandIn(); });
        Host().show(*form);
    }
    bool formOpen() const { return Host().find(QStringLiteral("frmDialWS")) != nullptr; }

    WorksheetEnd print(int type)
    {
        // A print that succeeded has closed the form, while a refusal leaves it open. Checking
        // here lets one test run several jobs in any mix of the two.
        if (!formOpen()) openForm();
        sheet.SheetType = type;
        // The answer has to be ready before the job starts, because the dialog comes up inside the
        // call that follows. The pump afterwards lets pending events finish before a test looks at
        // the form.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        const WorksheetEnd end = RunWorksheetPrint(*form, sheet, QStringLiteral("Year 8 - At the market"));
        pump();
        return end;
    }
    // A type the data refuses: the refusal comes before any dialog.
    WorksheetEnd refused(int type)
    {
        if (!formOpen()) openForm();
        sheet.SheetType = type;
        // Set before the run, so that a refusal which came only after the print dialog would fail
        // the test.
        qvtest::ExpectNoPrintDialog();
        const WorksheetEnd end = RunWorksheetPrint(*form, sheet, QStringLiteral("Year 8 - At the market"));
        pump();
        return end;
    }
    // The texts of the last job's page that lie in the content area, top to bottom.
    std::vector<platform::PrintedText> contentTexts() const
    {
        std::vector<platform::PrintedText> t;
        // The texts keep the order in which they were printed, and several tests read labels and
        // lines by position from it. The limits cut off the title above and the footer below, with
        // a margin of 10 at the top edge.
        for (const auto& x : printer->page(0).texts)
            if (x.y >= state().PrintAreaTop - 10 && x.y < state().PrintBottom) t.push_back(x);
        return t;
    }

    qvtest::RecordingPrinter* printer = nullptr;
    Form* form = nullptr;
    SheetState sheet;
};

TEST_F(DialogueSheets, LineJumblePrintsEveryLineOnceInItsOwnBox)
{
    ASSERT_EQ(print(0), WorksheetEnd::Printed);
    EXPECT_FALSE(formOpen());
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs[0].pages.size(), 1u);
    const QStringList all = printer->texts(0);
    EXPECT_TRUE(all.contains(QStringLiteral("Number the lines of the dialogue to put them in the correct order.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Year 8 - At the market")));

    const ProgramState& st = state();
    const int n = 6;
    // Six lines share the height of the print area equally. The row of a text is then its distance
    // from the top divided by this height, rounded down, and the text must lie inside the box of
    // that row.
    const double rowH = static_cast<double>(st.PrintAreaHeight) / n;
    std::multiset<QString> printed;
    std::set<int> rows;
    for (const auto& t : contentTexts()) {
        printed.insert(t.text);
        const int row = static_cast<int>((t.y - st.PrintAreaTop) / rowH);
        rows.insert(row);
        const double boxTop = st.PrintAreaTop + 100 * st.PrintScale + row * rowH;
        EXPECT_GT(t.y, boxTop) << t.text.toStdString();
        EXPECT_LT(t.y, boxTop + rowH - 200 * st.PrintScale) << t.text.toStdString();
        EXPECT_DOUBLE_EQ(t.x, 1200 * st.PrintScale);
    }
    const QStringList lines = kA + kB;
    // A multiset is used so that a line printed twice counts twice; a plain set would hide the
    // repeat.
    EXPECT_EQ(printed, std::multiset<QString>(lines.begin(), lines.end())) << "each line once, no label";
    EXPECT_EQ(rows.size(), 6u) << "one line a box";
    // "dom": no frame, and per row a box and a numbering square of four sides each.
    EXPECT_EQ(printer->page(0).lines.size(), 4u + 6 * 8) << "the logo box and the six boxes with their squares";
}

TEST_F(DialogueSheets, HalfLinesBeginningsInOrderAndShuffledEnds)
{
    // The turns run "Hello!", "Fine thanks.", "How are you today?", "And you?". The first has one
    // word and is given whole, and the two-word lines can only be cut after their first word. Only
    // the four-word line has a random cut.
    SetDialogue({"Hello!", "How are you today?"}, {"Fine thanks.", "And you?"});
    ASSERT_EQ(print(1), WorksheetEnd::Printed);
    const QStringList all = printer->texts(0);
    EXPECT_TRUE(all.contains(QStringLiteral("Match the beginnings and ends of each line of the dialogue.")));
    const ProgramState& st = state();
    const double s = st.PrintScale;
    // The left column: labels and beginnings in speaking order; "Hello!" given whole.
    QStringList left, right;
    // The left column prints first; the right one starts past 40 % of the width.
    const double rightStart = st.PrintLeft + 1000 * s + 0.4 * (st.PrintAreaWidth - 1200 * s) - 100 * s;
    for (const auto& t : contentTexts()) {
        // Four turns give a label and a beginning each, so the first eight texts belong to the
        // left column. The position check then confirms that the columns really were printed one
        // after the other.
        const bool inRight = left.size() == 8;
        (inRight ? right : left) << t.text;
        EXPECT_EQ(t.x >= rightStart, inRight) << t.text.toStdString();
    }
    ASSERT_EQ(left.size(), 8) << left.join(u'|').toStdString() << " / " << right.join(u'|').toStdString();
    EXPECT_EQ(left[0], QStringLiteral("A:"));
    EXPECT_EQ(left[1], QStringLiteral("Hello!"));
    EXPECT_EQ(left[2], QStringLiteral("B:"));
    EXPECT_EQ(left[3], QStringLiteral("Fine"));
    EXPECT_EQ(left[4], QStringLiteral("A:"));
    EXPECT_TRUE(QStringLiteral("How  are  you  today?").startsWith(left[5]));
    EXPECT_EQ(left[6], QStringLiteral("B:"));
    EXPECT_EQ(left[7], QStringLiteral("And"));
    // The right column: three numbered ends, one row fewer than the lines.
    ASSERT_EQ(right.size(), 6);
    EXPECT_EQ(right[0], QStringLiteral("1."));
    EXPECT_EQ(right[4], QStringLiteral("3."));
    QStringList ends{right[1], right[3], right[5]};
    ends.sort();
    QStringList want{QStringLiteral("thanks."), QStringLiteral("you?"),
                     QStringLiteral("How  are  you  today?").mid(left[5].size()).trimmed()};
    want.sort();
    EXPECT_EQ(ends, want);
    // Three answer squares (no square for the given line), after the beginnings.
    const auto& lines = printer->page(0).lines;
    // Sides are recognised by their length alone, 400 units at the print scale, whichever way they
    // run. Three squares of four sides make 12.
    const int squareSides = static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const platform::PrintedLine& l) {
        return std::abs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - 400 * s) < 0.5;
    }));
    EXPECT_EQ(squareSides, 12);
}

TEST_F(DialogueSheets, WordJumbleKeepsTheLabelsAndEachLinesWords)
{
    ASSERT_EQ(print(2), WorksheetEnd::Printed);
    const std::vector<platform::PrintedText> texts = contentTexts();
    ASSERT_EQ(texts.size(), 12u);
    const ProgramState& st = state();
    const QStringList turns{kA[0], kB[0], kA[1], kB[1], kA[2], kB[2]};
    for (int r = 0; r < 6; ++r) {
        const auto& label = texts[static_cast<size_t>(2 * r)];
        const auto& line = texts[static_cast<size_t>(2 * r + 1)];
        EXPECT_EQ(label.text, r % 2 == 0 ? QStringLiteral("A:  ") : QStringLiteral("B:  "));
        EXPECT_DOUBLE_EQ(label.font.size, 12 * st.PrintScale);
        // The printed words stand three spaces apart and the source words one space apart, so each
        // side is split by its own separator before sorting.
        QStringList got = line.text.split(QStringLiteral("   ")), want = turns[r].split(u' ');
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << line.text.toStdString();
    }
    // A rule between rows: five.
    const auto& lines = printer->page(0).lines;
    // Only horizontal lines over the full width count, and only those strictly between the top and
    // bottom of the area. The margin of 10 leaves out any line at the top edge, so six rows must
    // leave five.
    const int rules = static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const platform::PrintedLine& l) {
        return l.y1 == l.y2 && l.x1 == st.PrintLeft && l.x2 == st.PrintRight && l.y1 > st.PrintAreaTop + 10 && l.y1 < st.PrintBottom;
    }));
    EXPECT_EQ(rules, 5);
}

TEST_F(DialogueSheets, ALongLineShrinksOnlyItself)
{
    SetDialogue({Words(20, QStringLiteral("Supercalifragilistic")), "Yes."}, {"No."});
    ASSERT_EQ(print(2), WorksheetEnd::Printed);
    const std::vector<platform::PrintedText> texts = contentTexts();
    // Three turns of two texts each: the long line is shrunk to fit and still printed as a single
    // text. Index 3 is therefore the second turn's line, which must be back at full size.
    ASSERT_EQ(texts.size(), 6u);
    const double s = state().PrintScale;
    EXPECT_DOUBLE_EQ(texts[0].font.size, 12 * s) << "the label stays";
    EXPECT_LT(texts[1].font.size, 12 * s);
    EXPECT_GE(texts[1].font.size, kSmallestPrintSize);
    EXPECT_DOUBLE_EQ(texts[3].font.size, 12 * s) << "the next line starts again";
}

TEST_F(DialogueSheets, GapDialogueAtEachLevel)
{
    // Types 3 to 6 are the gap sheets for levels 0 to 3, so the level is the type less 3. Each row
    // lists the label and the six pieces of the first line in print order.
    struct Case {
        int type;
        QStringList firstLine;
    } cases[] = {
        {3, {"A: ", " Good ", " morning. ", " What ", " would ", " you ", " like? "}},
        {4, {"A: ", "G____ ", " morning. ", " What ", "w_____ ", " you ", " like? "}},
        {5, {"A: ", "G____ ", "m_______. ", " What ", "w_____ ", "y___ ", " like? "}},
        {6, {"A: ", "G____ ", "m_______. ", "W____ ", "w_____ ", "y___ ", "l____? "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starting from level 2 shows that the sheet type sets the level, whatever was there
        // before, and that the value 1 afterwards is a real reset.
        state().DialogueGapLevel = 2;
        ASSERT_EQ(print(c.type), WorksheetEnd::Printed);
        EXPECT_EQ(state().DialogueGapLevel, 1) << "back to 1 after a print";
        const QStringList all = printer->texts(0);
        EXPECT_TRUE(all.contains(QStringLiteral("Fill the gaps in each line of the dialogue.")));
        QStringList content;
        for (const auto& t : contentTexts()) content << t.text;
        EXPECT_EQ(content.mid(0, c.firstLine.size()), c.firstLine);
        EXPECT_EQ(content.count(QStringLiteral("A: ")), 3);
        EXPECT_EQ(content.count(QStringLiteral("B: ")), 3);
    }
}

TEST_F(DialogueSheets, GapDialogueBreaksLongLinesWithoutALabel)
{
    const QString longLine = Words(20, QStringLiteral("strawberries"));
    SetDialogue({longLine, "Yes."}, {"No."});
    ASSERT_EQ(print(3), WorksheetEnd::Printed);
    const ProgramState& st = state();
    const double s = st.PrintScale;
    // Texts of one row share exactly the same y, so it can serve as the key, and the map then
    // lists the rows from top to bottom. The two short turns take a row each, so more than four
    // rows means at least three for the long line.
    std::map<double, QStringList> rows;
    for (const auto& t : contentTexts()) rows[t.y] << t.text;
    ASSERT_GT(rows.size(), 4u) << "the long line runs on";
    QStringList starts, words;
    for (const auto& [y, texts] : rows) starts << texts.first();
    EXPECT_EQ(starts.count(QStringLiteral("A: ")), 2);
    EXPECT_EQ(starts.count(QStringLiteral("B: ")), 1);
    EXPECT_EQ(starts[0], QStringLiteral("A: "));
    for (const auto& t : contentTexts())
        if (t.text.startsWith(QStringLiteral(" strawberries"))) words << t.text.trimmed();
    EXPECT_EQ(words, longLine.split(u' ')) << "every word once, in order";
    // Continuation lines start at 1200 s, no label, and the pitch stays within 6 lines.
    PagePrinter probe(*printer, QString(), QString());
    // The probe only measures text. Its font size must be the one the sheet was printed with, or
    // the heights below would not match.
    probe.setFontSize(contentTexts().front().font.size);
    std::vector<double> ys;
    for (const auto& [y, texts] : rows) ys.push_back(y);
    EXPECT_LE(ys[1] - ys[0], 6 * probe.TextHeight(QStringLiteral("X")) + 0.01);
    for (const auto& t : contentTexts())
        if (t.text.startsWith(u' ') && t.y != ys[0] && t.y != ys.back() && rows[t.y].first() == t.text)
            EXPECT_DOUBLE_EQ(t.x, 1200 * s);
}

TEST_F(DialogueSheets, HalfLinesColumnsAndSquares)
{
    const QString hugeWord = QStringLiteral("Supercalifragilisticexpialidocious").repeated(3);
    struct Case {
        const char* name;
        QStringList a, b;
        double firstShare;   // of the width less 1200 s
    } cases[] = {
        // A given line has a beginning and no end.
        {"long beginnings: the left column at most 60 %", {hugeWord}, {"Yes please."}, 0.6},
        // However it is cut, the end holds the long word.
        {"short beginnings: the left column at least 40 %", {"I said " + hugeWord}, {"Yes."}, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDialogue(c.a, c.b);
        // Earlier jobs are cleared so that the page read below can only come from this row of the
        // table.
        printer->jobs.clear();
        ASSERT_EQ(print(1), WorksheetEnd::Printed);
        const ProgramState& st = state();
        const double s = st.PrintScale;
        const double firstW = c.firstShare * (st.PrintAreaWidth - 1200 * s);
        double rightLabelX = 0, size = 0;
        for (const auto& t : contentTexts())
            if (t.text == QStringLiteral("1.")) {
                rightLabelX = t.x;
                size = t.font.size;
            }
        PagePrinter probe(*printer, QString(), QString());
        probe.setFontSize(size);
        // The number is centred in a strip 300 units wide that starts 100 units before the right
        // column, so half of the space left over is added. The first column's width is in the
        // formula, which makes the number's position a test of the share.
        EXPECT_NEAR(rightLabelX, st.PrintLeft + 1000 * s + firstW - 100 * s + (300 * s - probe.TextWidth(QStringLiteral("1."))) / 2,
                    0.01);
    }
}

TEST_F(DialogueSheets, HalfLinesSquaresFollowTheUntrimmedBeginnings)
{
    const ProgramState& st = state();
    // A square has two horizontal sides with the same left edge, so removing repeats leaves one
    // value per square. Sorting puts the rightmost square last, and the wrapped case below relies
    // on that.
    const auto squareLefts = [&] {
        std::vector<double> lefts;
        const double s = st.PrintScale;
        for (const auto& l : printer->page(0).lines)
            if (l.y1 == l.y2 && l.y1 > st.PrintAreaTop && std::abs(l.x2 - l.x1 - 400 * s) < 0.01) lefts.push_back(l.x1);
        std::sort(lefts.begin(), lefts.end());
        lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
        return lefts;
    };
    PagePrinter probe(*printer, QString(), QString());

    // On one line: exactly after the beginning with its two leading spaces.
    SetDialogue({"Good morning"}, {"Hello there"});
    ASSERT_EQ(print(1), WorksheetEnd::Printed);
    double s = st.PrintScale;
    std::vector<double> lefts = squareLefts();
    ASSERT_EQ(lefts.size(), 2u);
    for (const auto& t : contentTexts())
        if (t.text == QStringLiteral("Good") || t.text == QStringLiteral("Hello")) {
            probe.setFontSize(t.font.size);
            // The square is placed by the beginning as stored, with its two leading spaces,
            // although the text is printed without them. Measuring the trimmed word would put the
            // square two spaces too far left.
            const double expected = st.PrintLeft + 600 * s + probe.TextWidth(QStringLiteral("  ") + t.text);
            EXPECT_TRUE(std::any_of(lefts.begin(), lefts.end(), [&](double x) { return std::abs(x - expected) < 0.01; }))
                << t.text.toStdString();
            EXPECT_DOUBLE_EQ(t.x, 1000 * s) << "printed trimmed";
        }

    // Wrapped: after the widest of its lines, which print trimmed.
    printer->jobs.clear();
    SetDialogue({Words(20, QStringLiteral("Supercalifragilistic"))}, {"Yes please."});
    ASSERT_EQ(print(1), WorksheetEnd::Printed);
    s = st.PrintScale;
    double widest = 0;
    int lines = 0;
    for (const auto& t : contentTexts())
        if (t.x == 1000 * s && t.y < st.PrintAreaTop + st.PrintAreaHeight / 2.0) {
            ++lines;
            probe.setFontSize(t.font.size);
            EXPECT_EQ(t.text, TrimBlanks(t.text));
            widest = std::max(widest, probe.TextWidth(t.text));
        }
    EXPECT_GT(lines, 1) << "a long beginning wraps";
    lefts = squareLefts();
    ASSERT_EQ(lefts.size(), 2u);
    const double gap = lefts.back() - (st.PrintLeft + 600 * s);   // B's beginning is one short word
    EXPECT_GT(gap, widest) << "the spaces the printed lines lose still count";
    // The upper bound allows less than three spaces beyond the widest printed line, so the extra
    // width can only be the blanks lost in trimming.
    EXPECT_LT(gap, widest + probe.TextWidth(QStringLiteral("   ")));
}

TEST_F(DialogueSheets, UnequalSpeakersKeepTheirTurns)
{
    SetDialogue({"Hello."}, {"Hi.", "Nice day.", "Bye."});
    ASSERT_EQ(print(2), WorksheetEnd::Printed);
    QStringList content;
    for (const auto& t : contentTexts()) content << t.text;
    EXPECT_EQ(content.filter(QRegularExpression(QStringLiteral("^[AB]:"))),
              QStringList({"A:  ", "B:  ", "A:  ", "B:  ", "A:  ", "B:  "}));
    // "Nice day." is left out because its two words may be printed in either order. The other
    // lines have one word and cannot change.
    for (const char* line : {"Hello.", "Hi.", "Bye."}) EXPECT_TRUE(content.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(content.size(), 6 + 4) << "A's silent turns are blank";
}

TEST_F(DialogueSheets, AFullDialogueShrinksTheGapSheet)
{
    QStringList a, b;
    for (int i = 0; i < 7; ++i) {
        a << Words(20, QStringLiteral("strawberries"));
        b << Words(20, QStringLiteral("raspberries"));
    }
    SetDialogue(a, b);
    ASSERT_EQ(print(6), WorksheetEnd::Printed);
    const ProgramState& st = state();
    const std::vector<platform::PrintedText> texts = contentTexts();
    // The short dialogue in the next test prints at 16 units, so a smaller size here shows that
    // the sheet was shrunk to fit. The smallest print size remains the lower limit.
    EXPECT_LT(texts.front().font.size, 16 * st.PrintScale);
    EXPECT_GE(texts.front().font.size, kSmallestPrintSize);
    PagePrinter probe(*printer, QString(), QString());
    probe.setFontSize(texts.front().font.size);
    double lowest = 0;
    for (const auto& t : texts) {
        lowest = std::max(lowest, t.y + probe.TextHeight(QStringLiteral("X")));
        EXPECT_LT(t.x + probe.TextWidth(t.text), st.PrintRight) << t.text.toStdString();
    }
    EXPECT_LE(lowest, st.PrintAreaTop + st.PrintAreaHeight) << "every line on the page";
    // Fourteen turns give 14 labels, and each of their 20 words is one piece, because the digits
    // at the end count as letters. That makes 294 texts, so nothing was dropped to make the page
    // fit.
    EXPECT_EQ(texts.size(), 14u + 14 * 20);
}

TEST_F(DialogueSheets, AShortDialogueDoesNotSpreadDownThePage)
{
    SetDialogue({"Hi."}, {"Hello."});
    ASSERT_EQ(print(3), WorksheetEnd::Printed);
    const std::vector<platform::PrintedText> texts = contentTexts();
    ASSERT_EQ(texts.size(), 4u);
    PagePrinter probe(*printer, QString(), QString());
    probe.setFontSize(texts[0].font.size);
    EXPECT_DOUBLE_EQ(texts[0].font.size, 16 * state().PrintScale);
    // texts[2] is the second turn's label, so the difference is the distance between two rows.
    // Without the cap, two turns would spread over the whole height of the page.
    EXPECT_NEAR(texts[2].y - texts[0].y, 6 * probe.TextHeight(QStringLiteral("X")), 0.01) << "the pitch is capped";
}

TEST_F(DialogueSheets, ALineOfTwentyOneWordsRefusesOnlyItsType)
{
    const QString tooLong = Words(21);
    // For the gap types the level afterwards is the type less 3: a refusal keeps the level just
    // chosen, where a finished print puts it back to 1. Types 1 and 2 do not touch the level, so
    // the 1 set before the run remains.
    struct Case {
        int type;
        int levelAfter;
    } cases[] = {{1, 1}, {2, 1}, {3, 0}, {5, 2}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetDialogue({"Hello.", "Fine."}, {"Hi.", tooLong});
        messages->shown.clear();
        printer->jobs.clear();
        state().DialogueGapLevel = 1;
        EXPECT_EQ(refused(c.type), WorksheetEnd::NothingToPrint);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted per line is 20"));
        EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
        EXPECT_TRUE(printer->jobs.empty()) << "nothing printed";
        EXPECT_TRUE(formOpen());
        // The refusal changes the sheet type itself, so each round has to set it again, which
        // refused does before the run.
        EXPECT_EQ(sheet.SheetType, 0) << "Line Jumble chosen";
        EXPECT_EQ(state().DialogueGapLevel, c.levelAfter) << "a refused level is kept";
    }
    // Line Jumble has no word limit.
    messages->shown.clear();
    EXPECT_EQ(print(0), WorksheetEnd::Printed);
    EXPECT_TRUE(messages->shown.empty());
    // The box breaks the long line over several texts, so they are joined with spaces before the
    // line is looked for.
    EXPECT_TRUE(printer->texts(0).join(u' ').contains(tooLong)) << "on lines of its box";
}

TEST_F(DialogueSheets, NothingToPrintIsSaidPlainly)
{
    // The second row has lines, but none that can be cut: two have one word and one is blank. That
    // stops Half Lines alone, so only type 1 is tried there.
    struct Case {
        const char* name;
        QStringList a, b;
        std::vector<int> types;
        QString prompt;
    } cases[] = {
        {"no lines", {}, {}, {0, 1, 2, 3, 6}, "This dialogue has no lines to print."},
        {"no line of two words", {"Hello!", "   "}, {"Hi!"}, {1}, "Half Lines needs at least one line of two or more words."},
    };
    for (const Case& c : cases) {
        for (int type : c.types) {
            SCOPED_TRACE(testing::Message() << c.name << ", type " << type);
            SetDialogue(c.a, c.b);
            messages->shown.clear();
            EXPECT_EQ(refused(type), WorksheetEnd::NothingToPrint);
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_EQ(messages->last().prompt, c.prompt);
            EXPECT_TRUE(printer->jobs.empty());
            EXPECT_TRUE(formOpen());
            // Here the chosen type stays as it was, unlike the refusal for too many words, which
            // changes it to 0.
            EXPECT_EQ(sheet.SheetType, type) << "nothing switched off";
        }
    }
}

TEST_F(DialogueSheets, EachSheetInARealPdf)
{
    // The lines of the example dialogue, accents and all.
    SetDialogue(Utf8({"Buenos días. ¿Qué desea?", "Aquí tiene. ¿Algo más?"}),
                Utf8({"Buenos días. Quiero un kilo de tomates, por favor.", "Sí, medio kilo de fresas."}));
    const auto squeeze = [](QString t) { return t.simplified(); };
    // The expected texts show the gap rule on a whole dialogue. The count starts again on each
    // line, so every line's first word is gapped from type 4 on. The space after "¿" arises
    // because that sign belongs to the piece before it, which ends with a space.
    struct Case {
        int type;
        QStringList inOrder;   // as pdftotext reads them, spaces squeezed
    } cases[] = {
        {0, {}},
        {1, Utf8({"A:", "B:", "A:", "B:"})},
        {2, Utf8({"A:", "B:", "A:", "B:"})},
        {3, Utf8({"A: Buenos días. ¿ Qué desea?", "B: Buenos días. Quiero un kilo de tomates, por favor.",
                  "A: Aquí tiene. ¿ Algo más?", "B: Sí, medio kilo de fresas."})},
        {4, Utf8({"A: B______ días. ¿ Qué d_____?", "B: B______ días. Quiero u__ kilo de t_______, por favor.",
                  "A: A____ tiene. ¿ Algo m___?", "B: S__, medio kilo d__ fresas."})},
        {5, Utf8({"A: B______ d____. ¿ Qué d_____?", "B: B______ d____. Quiero u__ k____ de t_______, p___ favor.",
                  "A: A____ t_____. ¿ Algo m___?", "B: S__, m_____ kilo d__ f______."})},
        {6, Utf8({"A: B______ d____. ¿ Q___ d_____?", "B: B______ d____. Q______ u__ k____ d__ t_______, p___ f_____.",
                  "A: A____ t_____. ¿ A____ m___?", "B: S__, m_____ k____ d__ f______."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QString path = tempPath(QStringLiteral("market-%1.pdf").arg(c.type));
        // This replaces the recording printer, so from here on the test reads only the PDF and
        // leaves the printer member and contentTexts alone.
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
        ASSERT_EQ(print(c.type), WorksheetEnd::Printed);
        const QString text = qvtest::PdfText(path);
        const QString flat = squeeze(text);
        EXPECT_TRUE(flat.contains(QStringLiteral("Year 8 - At the market"))) << text.toStdString();
        EXPECT_TRUE(flat.contains(QStringLiteral("Quarvelin Play - Market.PVD")));
        qsizetype at = 0;
        for (const QString& piece : c.inOrder) {
            const qsizetype found = flat.indexOf(piece, at);
            EXPECT_GE(found, 0) << piece.toStdString() << "\n" << text.toStdString();
            // The next search starts behind the piece just found, so the pieces must come in this
            // order. Without it, the repeated "A:" and "B:" would match the same place each time.
            if (found >= 0) at = found + piece.size();
        }
        if (c.type == 0)
            for (const QString& line : Utf8({"Buenos días. ¿Qué desea?", "Aquí tiene. ¿Algo más?", "Sí, medio kilo de fresas."}))
                EXPECT_EQ(flat.count(line), 1) << line.toStdString() << "\n" << text.toStdString();
        // The order of jumbled words is not known beforehand, so single words are counted instead
        // of lines. Each chosen word occurs once in the dialogue, and its punctuation must still
        // be attached.
        if (c.type == 2)
            for (const char* word : {"Quiero", "tomates,", "favor.", "fresas."})
                EXPECT_EQ(flat.count(QString::fromUtf8(word)), 1) << word;
    }
}

} // namespace
} // namespace test_dialogue_sheets
