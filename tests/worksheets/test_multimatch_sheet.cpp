// The Multi-Match worksheet: the options and questions it draws (a case table with a fixed
// seed), its two refusals on the Text and Picture forms, the Text member's rows on a
// recording printer (pages, separating lines, a long question shrinking, a long option
// wrapping in its third, a crowded row laid out again smaller), the Picture member's one
// and two columns and its numbers from 100 questions, and the road from the example
// exercises' front pages into real PDF files.
#include "WorksheetTestSupport.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "fronts/MatchFrontPage.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/multimatch/MultiMatchSheet.h"
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

namespace test_multimatch_sheet {

using namespace qv;
using namespace qv::sheets;
using namespace wstest;
using platform::PrintedPage;
using platform::PrintedText;

// The blank after the bracket is part of the label as printed. Questions compares whole texts with
// this list, so a label without it would be taken for an option's text.
const QStringList kLabels = {QStringLiteral("a) "), QStringLiteral("b) "), QStringLiteral("c) ")};

// One question as a page prints it: its line, and each option's label and lines.
struct PrintedQuestion {
    // labels and options run in step: options[j] holds the printed lines of the option behind
    // labels[j], one line or several if it was wrapped. Questions fills them in the order of
    // printing.
    PrintedText line;
    std::vector<PrintedText> labels;
    std::vector<std::vector<PrintedText>> options;
    QString option(int j) const
    {
        // Wrapped lines are joined with a blank, so the result can be compared with the text that
        // went in. An option for which nothing was printed gives an empty string; j must be below
        // the number of options.
        QStringList parts;
        for (const PrintedText& t : options[static_cast<size_t>(j)]) parts << t.text;
        return parts.join(u' ');
    }
};

// The questions of a page: a text "12. ..." opens one, a label opens an option, and what
// follows a label belongs to its option.
std::vector<PrintedQuestion> Questions(const PrintedPage& page, const QRegularExpression& opener)
{
    // Depends on the order of printing, not on positions. Texts before the first question, such as
    // the header, are passed over because no question is open yet.
    std::vector<PrintedQuestion> qs;
    for (const PrintedText& t : page.texts) {
        // Tested before the labels and options, so a text that looks like a number always opens a
        // new question. Test data must not hold an option such as "3. cat", which would split its
        // question in two.
        if (opener.match(t.text).hasMatch()) {
            qs.push_back({t, {}, {}});
        } else if (!qs.empty() && kLabels.contains(t.text)) {
            qs.back().labels.push_back(t);
            // An empty list is opened together with the label, so the two vectors stay equally
            // long even if the option prints nothing.
            qs.back().options.emplace_back();
        } else if (!qs.empty() && !qs.back().options.empty()) {
            qs.back().options.back().push_back(t);
        }
    }
    return qs;
}

// A text question is printed with its number in one piece, "12. left 5", so the pattern asks for a
// blank after the dot and leaves the rest open.
const QRegularExpression kTextQuestion(QStringLiteral("^\\d+\\. "));
// Beside a picture the number stands alone, so here nothing may follow the dot.
const QRegularExpression kPictureNumber(QStringLiteral("^\\d+\\.$"));

// The number in "left 12" or "right 12", -1 for any other text.
int Member(const QString& text, const char* side)
{
    // Anchored only at the end, because a question line carries its number in front: "17. left 5"
    // must give 5.
    static const QRegularExpression re(QStringLiteral("(left|right) (\\d+)$"));
    const auto m = re.match(text);
    return m.hasMatch() && m.captured(1) == QLatin1String(side) ? m.captured(2).toInt() : -1;
}

class MultiMatchSheet : public WorksheetTest {};

// ---- The draw ----------------------------------------------------------------------------------

TEST_F(MultiMatchSheet, EveryQuestionOffersItsOwnRightTextOnceAndTwoDifferentWrongOnes)
{
    // n is the number of questions asked for, which may be smaller than the number of pairs: "some
    // alike" asks 5 of its 7.
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int n;
    };
    const Case cases[] = {
        {"twelve different", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, 12},
        {"some alike", {"cat", "cat", "dog", "dog", "hen", "cow", "cow"}, 5},
        {"empty right texts", {"", "sun", "", "moon", "star", ""}, 6},
        {"exactly three", {"red", "blue", "green", "red", "blue", "green", "red"}, 7},
        {"three pairs", {"x", "y", "z"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> prompts;
        // The prompts are all different, so a question's prompt shows whether it really belongs to
        // the pair it names, even where right texts are alike.
        for (size_t i = 0; i < c.answers.size(); ++i) prompts.push_back(QStringLiteral("q%1").arg(i));
        const quiz::QuizPairs pairs = quiz::QuizPairs::FromLists(MatchKind::Text, prompts, c.answers);
        ASSERT_EQ(MultiMatchRefusalOf(pairs), MultiMatchRefusal::None);
        // An empty text counts as one of the different ones here, so "empty right texts" has four.
        // The check for exactly three below applies to the last two cases.
        const std::set<QString> different(c.answers.begin(), c.answers.end());
        // Fixed seeds make the draws the same in each run, and several of them show more than one
        // arrangement of the same pairs.
        for (uint64_t seed : {1u, 2u, 3u, 40u, 500u}) {
            SetRandomSeed(seed);
            const std::vector<quiz::Question> qs = DrawMultiMatchQuestions(pairs, c.n);
            ASSERT_EQ(static_cast<int>(qs.size()), c.n);
            std::set<int> asked;
            for (const quiz::Question& q : qs) {
                asked.insert(q.pair);
                EXPECT_EQ(q.prompt, prompts[static_cast<size_t>(q.pair)]);
                const std::vector<QString>& o = q.alternatives.options;
                ASSERT_EQ(o.size(), 3u);
                EXPECT_EQ(o[static_cast<size_t>(q.alternatives.rightSlot)], q.answer);
                // With pairs that share a text this is the check that matters: another "cat" must
                // not be offered as a wrong answer to a question whose answer is "cat".
                EXPECT_EQ(std::count(o.begin(), o.end(), q.answer), 1) << "its own text once";
                std::set<QString> wrong;
                for (int j = 0; j < 3; ++j)
                    if (j != q.alternatives.rightSlot) wrong.insert(o[static_cast<size_t>(j)]);
                EXPECT_EQ(wrong.size(), 2u) << "two different wrong ones";
                // An empty text may appear only as the answer of its own pair, never as one of the
                // two wrong ones.
                EXPECT_FALSE(wrong.count(QString())) << "never an empty one";
                // With just three different texts there is no choice left: a question on "red"
                // must offer red, blue and green, in whatever order.
                if (different.size() == 3) EXPECT_EQ(std::set<QString>(o.begin(), o.end()), different);
            }
            // n different pair numbers from n questions mean that no pair was asked twice.
            EXPECT_EQ(static_cast<int>(asked.size()), c.n) << "different pairs";
        }
    }
}

TEST_F(MultiMatchSheet, QuestionsComeInANewOrderAlsoWhenEveryPairIsAsked)
{
    const quiz::QuizPairs pairs = quiz::QuizPairs::FromLists(
        MatchKind::Text, {"1", "2", "3", "4", "5", "6", "7", "8"}, {"a", "b", "c", "d", "e", "f", "g", "h"});
    // Eight pairs have 40320 orders, so a fair shuffle would hit the file's order in one of 20
    // draws with a chance of about 1 in 2000. The seeds are fixed, so the result does not change
    // from run to run.
    int inFileOrder = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        const std::vector<quiz::Question> qs = DrawMultiMatchQuestions(pairs, 8);
        bool ordered = true;
        for (int k = 0; k < 8; ++k) ordered = ordered && qs[static_cast<size_t>(k)].pair == k;
        // Adds 1 for a draw in which question k was pair k throughout.
        inFileOrder += ordered;
    }
    EXPECT_EQ(inFileOrder, 0);
}

TEST_F(MultiMatchSheet, RefusalsCountPairsAndDifferentRightTextsThatAreNotEmpty)
{
    struct Case {
        const char* name;
        std::vector<QString> answers;
        MultiMatchRefusal why;
    };
    // The number of pairs is judged first: two pairs also have too few different texts, yet the
    // answer is TooFewPairs.
    const Case cases[] = {
        {"two pairs", {"a", "b"}, MultiMatchRefusal::TooFewPairs},
        {"no pairs", {}, MultiMatchRefusal::TooFewPairs},
        {"cat cat dog dog dog", {"cat", "cat", "dog", "dog", "dog"}, MultiMatchRefusal::TooFewDifferent},
        // Three different texts, one of them empty: an empty text is no answer to offer.
        {"two and an empty one", {"cat", "dog", "", "dog"}, MultiMatchRefusal::TooFewDifferent},
        {"three and an empty one", {"cat", "dog", "", "hen"}, MultiMatchRefusal::None},
        // The worksheet forms fill an empty item with blanks: still no answer.
        {"three blanks are no text", {"cat", "dog", "   "}, MultiMatchRefusal::TooFewDifferent},
        {"blanks beside three texts", {"cat", "  ", "dog", "hen"}, MultiMatchRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No prompts are given. The refusal rests on the right texts alone, and their number is
        // taken as the number of pairs.
        quiz::QuizPairs pairs = quiz::QuizPairs::FromLists(MatchKind::Text, {}, c.answers);
        pairs.emptyBlankAnswers();   // as MultiMatchPairs reads the exercise
        // Without the call above, "   " would count as a third text beside "cat" and "dog" and the
        // list would be accepted.
        EXPECT_EQ(MultiMatchRefusalOf(pairs), c.why);
        SetRandomSeed(9);
        // The draw keeps the same rule on its own: a refused list gives no questions, and an
        // accepted one gives some.
        EXPECT_EQ(DrawMultiMatchQuestions(pairs, static_cast<int>(c.answers.size())).empty(),
                  c.why != MultiMatchRefusal::None || c.answers.empty());
    }
}

// Both refusals on both forms: the reason said, Multi-Match switched off, Matching chosen,
// nothing printed, the form open.
TEST_F(MultiMatchSheet, ARefusalSwitchesMultiMatchOffAndChoosesMatching)
{
    struct Case {
        bool picture;
        QStringList rights;
        const char* prompt;
        const char* title;
    };
    // Each reason is tried on both forms. In the last case four pairs are enough, but two of them
    // have no text, so only "sun" and "moon" can be offered.
    const Case cases[] = {
        {false, {"cat", "dog"}, "You need at least 3 matches to print a MultiMatch worksheet.", "Too few matches."},
        {false, {"cat", "cat", "dog", "dog", "dog"},
         "You need at least 3 different matching items (ie. in the righthand column) to print a MultiMatch worksheet.",
         "Too few matching items."},
        {true, {"sun", "moon"}, "You need at least 3 matches to print a MultiMatch worksheet.", "Too few matches."},
        {true, {"sun", "", "moon", ""},
         "You need at least 3 different matching items (ie. in the righthand column) to print a MultiMatch worksheet.",
         "Too few matching items."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Host().resetForTests();
        messages->shown.clear();
        printer->jobs.clear();
        if (c.picture) pictures(static_cast<int>(c.rights.size()));
        else NumberedPairs(static_cast<int>(c.rights.size()));
        // Written after the pairs or pictures are set up, since those fill the right texts with
        // their own. It must also come before the form is opened, which judges the number of pairs
        // as it loads.
        for (int i = 0; i < c.rights.size(); ++i) state().RightItems(i) = c.rights[i];
        // The cast gives both branches of the conditional one type, so that a single reference can
        // stand for either form.
        WorksheetForm& f = c.picture ? static_cast<WorksheetForm&>(OpenForm<frmPicWS>()) : OpenForm<frmTextWS>();
        // The refusal comes before the print dialog.
        if (c.rights.size() < 3) {
            // Greyed at load; the sheet refuses on its own all the same.
            EXPECT_TRUE(f.typeSwitchedOff(1));
            // The type is set directly because a click on a switched-off type does nothing, as the
            // end of the loop shows.
            f.sheet.SheetType = 1;
        } else {
            // With three pairs or more the form offers the type. That the texts are too much alike
            // comes out only when the sheet is asked to print.
            ASSERT_FALSE(f.typeSwitchedOff(1));
            ClickThrough(f, f.Option1Label(1));
            ASSERT_EQ(f.sheet.SheetType, 1);
        }
        // Set before the click, so that a dialog opened by mistake would be noticed.
        qvtest::ExpectNoPrintDialog();
        Click(f.Command1);
        pump();
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(messages->last().title, QString::fromUtf8(c.title));
        EXPECT_TRUE(printer->jobs.empty()) << "nothing printed";
        // The address is compared, so the checks below look at the form that was refused and not
        // at a new one.
        ASSERT_EQ(Host().find(f.formName()), &f) << "the form stays open";
        EXPECT_TRUE(f.typeSwitchedOff(1));
        EXPECT_FALSE(f.Label4(1).Visible());
        EXPECT_EQ(f.sheet.SheetType, 0);
        EXPECT_TRUE(f.Option1(0).Value());
        EXPECT_TRUE(f.Label4(0).Visible());
        // Clicking Multi-Match again does nothing for the rest of the form's life.
        ClickThrough(f, f.Label1(1));
        EXPECT_EQ(f.sheet.SheetType, 0);
    }
}

// A Text Match file whose third right text is empty, opened through its front page: the
// form fills the empty item with blanks, and the sheet still takes it as no answer, in
// the count of different right texts and in the options it draws.
TEST_F(MultiMatchSheet, AnEmptyRightTextInAFileIsNoOptionThroughTheTextForm)
{
    struct Case {
        const char* name;
        QStringList rights;
        bool refused;
    };
    const Case cases[] = {
        {"cat, dog, empty, cat: two different", {"cat", "dog", "", "cat"}, true},
        {"cat, dog, empty, cat, hen: three different", {"cat", "dog", "", "cat", "hen"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.rights.size());
        // The file is built line by line: the number of pairs, a title, the left texts, then the
        // right texts. The empty third right text stays as an empty line, which keeps the texts
        // after it in their places.
        QStringList lines{QString::number(n), QStringLiteral("Animals")};
        for (int i = 1; i <= n; ++i) lines << QStringLiteral("word %1").arg(i);
        lines << c.rights << QString() << QStringLiteral("1") << QString() << QStringLiteral("0");
        const QString file = tempPath(QStringLiteral("animals.PVL"));
        {
            // The inner block closes the file before the form opens it; until then some of the
            // text could still be waiting in the buffer.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        }
        WorksheetForm* form = openWorksheets(file, ExerciseKind::TextMatch, tempPath(QStringLiteral("animals.pdf")));
        ASSERT_NE(form, nullptr);
        // Shows that the test takes the road it means to: the item reaches the sheet as three
        // blanks and not as an empty string.
        EXPECT_EQ(state().RightItems(2).toString(), QStringLiteral("   ")) << "the form's blanks";
        // Takes over from the PDF printer that openWorksheets was given a path for. The plain
        // pointer is kept before the move, because ownership then passes to the platform.
        auto recording = std::make_unique<qvtest::RecordingPrinter>();
        printer = recording.get();
        platform::setPrinter(std::move(recording));
        messages->shown.clear();
        // The options are drawn at random, so one good sheet proves little. Eight give the blank
        // text many more chances to turn up as a wrong answer; a refusal does not depend on the
        // draw and is tried once.
        for (int round = 0; round < (c.refused ? 1 : 8); ++round) {
            // The round before closed its form by printing, so the next one needs a new form on
            // the same pairs.
            if (round > 0) form = &OpenForm<frmTextWS>();
            if (c.refused) {
                // Refused before the print dialog.
                ClickThrough(*form, form->Option1Label(1));
                form->sheet.SheetItemCount = n;
                qvtest::ExpectNoPrintDialog();
                Click(form->Command1);
                pump();
                ASSERT_FALSE(messages->shown.empty());
                EXPECT_EQ(messages->last().title, QStringLiteral("Too few matching items."));
                EXPECT_TRUE(printer->jobs.empty());
                EXPECT_TRUE(form->typeSwitchedOff(1));
                continue;
            }
            printType(*form, 1, n);
            EXPECT_TRUE(messages->shown.empty());
            // The jobs pile up over the rounds, so the newest is the last one and the total is
            // round + 1.
            ASSERT_EQ(printer->jobs.size(), static_cast<size_t>(round + 1));
            const std::vector<PrintedQuestion> qs = Questions(printer->jobs.back().pages.at(0), kTextQuestion);
            ASSERT_EQ(static_cast<int>(qs.size()), n);
            for (const PrintedQuestion& q : qs) {
                ASSERT_EQ(q.options.size(), 3u);
                int blank = 0;
                // Trimmed first, so that an option counts as blank whether it was printed as
                // nothing or as spaces.
                for (int j = 0; j < 3; ++j) blank += q.option(j).trimmed().isEmpty();
                // Only the question of the empty pair shows its own (empty) answer.
                const bool ownIsEmpty = q.line.text.endsWith(QStringLiteral("word 3"));
                EXPECT_EQ(blank, ownIsEmpty ? 1 : 0) << q.line.text.toStdString();
            }
        }
    }
}

// ---- The Text member ---------------------------------------------------------------------------

TEST_F(MultiMatchSheet, TextRowsPagesLinesAndRunningNumbers)
{
    struct Case {
        int n;
        std::vector<int> counts;
    };
    // The same page plan as for Matching: 17 questions give 9 and 8, and 120 give eight pages of
    // 15.
    const Case cases[] = {{3, {3}}, {16, {16}}, {17, {9, 8}}, {120, {15, 15, 15, 15, 15, 15, 15, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto& pages = printFresh<frmTextWS>(1, c.n);
        EXPECT_TRUE(messages->shown.empty());
        ASSERT_EQ(pages.size(), c.counts.size());
        const int P = static_cast<int>(pages.size());
        std::set<int> asked;
        // Never set back inside the loop over the pages: in the Text member the numbers run on to
        // "120.", with no restart from a hundred.
        int number = 0;
        for (int pg = 0; pg < P; ++pg) {
            SCOPED_TRACE(pg);
            const PrintedPage& page = pages[static_cast<size_t>(pg)];
            const int count = c.counts[static_cast<size_t>(pg)];
            const auto qs = Questions(page, kTextQuestion);
            ASSERT_EQ(static_cast<int>(qs.size()), count);
            const ProgramState& st = state();
            // Follows this page's own count, so the rows of one sheet can differ: for 17 questions
            // they are a ninth of the area on the first page and an eighth on the second.
            const double h = std::floor(st.PrintAreaHeight / double(count));
            // The frame's nine lines, then a line under every row but the last.
            ASSERT_EQ(page.lines.size(), 9u + count - 1);
            for (int q = 1; q < count; ++q) {
                const auto& l = page.lines[static_cast<size_t>(8 + q)];
                EXPECT_NEAR(l.y1, st.PrintAreaTop + q * h, 0.01);
                EXPECT_NEAR(l.y2, l.y1, 0.01);
                EXPECT_NEAR(l.x1, st.PrintLeft, 0.01);
                EXPECT_NEAR(l.x2, st.PrintRight, 0.01);
            }
            for (int k = 0; k < count; ++k) {
                const PrintedQuestion& q = qs[static_cast<size_t>(k)];
                ++number;
                // The questions come in random order, so the pair is read from the printed text
                // instead of being worked out from k.
                const int pair = Member(q.line.text, "left");
                EXPECT_TRUE(q.line.text.startsWith(QStringLiteral("%1. left ").arg(number))) << "numbers run on";
                asked.insert(pair);
                EXPECT_NEAR(q.line.x, 600 * s(), 0.01);
                EXPECT_GE(q.line.y, st.PrintAreaTop + k * h);
                ASSERT_EQ(q.labels.size(), 3u);
                std::set<int> offered;
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(q.labels[j].text, kLabels[j]);
                    // The three options stand at equal steps of a third of the width less 400 s,
                    // beginning 1000 s from the left. The text follows 300 s after its label.
                    EXPECT_NEAR(q.labels[j].x, (st.PrintAreaWidth - 400 * s()) / 3 * j + 1000 * s(), 0.01);
                    ASSERT_EQ(q.options[j].size(), 1u);
                    EXPECT_NEAR(q.options[j][0].x, q.labels[j].x + 300 * s(), 0.01);
                    EXPECT_DOUBLE_EQ(q.options[j][0].y, q.labels[j].y);
                    // A text that is not a right item puts -1 into the set, which the last of the
                    // three checks below would catch.
                    offered.insert(Member(q.options[j][0].text, "right"));
                }
                EXPECT_EQ(offered.size(), 3u);
                EXPECT_TRUE(offered.count(pair)) << "its own partner among the three";
                EXPECT_FALSE(offered.count(-1));
            }
            EXPECT_EQ(printer->texts(static_cast<size_t>(pg)).contains(QStringLiteral("Page %1 / %2").arg(pg + 1).arg(P)), P > 1);
        }
        EXPECT_EQ(static_cast<int>(asked.size()), c.n) << "every pair asked once";
        EXPECT_EQ(Host().find(QStringLiteral("frmTextWS")), nullptr) << "a printed sheet closes its form";
    }
}

TEST_F(MultiMatchSheet, AShortQuestionSplitsTheFreeHeightInThree)
{
    Pairs({"dog", "cat", "cow", "hen"}, {"pies", "kot", "krowa", "kura"});
    auto& f = OpenForm<frmTextWS>();
    printType(f, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const ProgramState& st = state();
    const auto qs = Questions(printer->page(0), kTextQuestion);
    ASSERT_EQ(qs.size(), 4u);
    // Only 85 % of a row is used, rounded down. The rest is halved above and below, which keeps
    // the text off the separating lines.
    const double h = std::floor(st.PrintAreaHeight / 4.0), m = std::floor(0.85 * h);
    auto p = measure(12 * s());
    for (int k = 0; k < 4; ++k) {
        const PrintedQuestion& q = qs[static_cast<size_t>(k)];
        // Cuts off the number, "1. dog" becoming "dog", since the expected height is that of the
        // bare text.
        const QString left = q.line.text.section(QStringLiteral(". "), 1);
        const double qh = p->TextHeight(left);
        double oh = 0;
        // The tallest option sets the height of the whole line of options. Option heights are
        // rounded one by one, but the question's height is not, and the expected positions depend
        // on that difference.
        for (int j = 0; j < 3; ++j) oh = std::max(oh, std::nearbyint(p->TextHeight(q.option(j))));
        const double T = oh + qh, top = st.PrintAreaTop + k * h;
        EXPECT_DOUBLE_EQ(q.line.font.size, 12 * s());
        // With 600 twips free, 200 stand above the question, 200 between question and options and
        // 200 below.
        EXPECT_NEAR(q.line.y, top + (h - m) / 2 + (m - T) / 3, 0.01);
        for (int j = 0; j < 3; ++j) {
            const double own = std::nearbyint(p->TextHeight(q.option(j)));
            // Dividing by 1.5 gives two thirds of the free height, the parts above and below the
            // question together: 400 of 600. A lower option is then centred against the tallest
            // one.
            EXPECT_NEAR(q.labels[j].y, top + (h - m) / 2 + qh + (m - T) / 1.5 + (oh - own) / 2, 0.01);
        }
    }
}

TEST_F(MultiMatchSheet, ALongQuestionShrinksAPointAtATimeToTheWidthLessAThousandTwips)
{
    const QString longLeft = QStringLiteral(
        "a question that goes on and on, much longer than any line of the page could ever hold at twelve points, "
        "with yet more words after that");
    NumberedPairs(4);
    state().LeftItems(2) = longLeft;
    auto& f = OpenForm<frmTextWS>();
    printType(f, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const ProgramState& st = state();
    const auto qs = Questions(printer->page(0), kTextQuestion);
    ASSERT_EQ(qs.size(), 4u);
    const double room = st.PrintAreaWidth - 1000;   // the margin is not scaled
    int longOnes = 0;
    for (const PrintedQuestion& q : qs) {
        // The long question can stand in any row, so it is found by its text. The others must keep
        // 12 s, since shrinking one question must not touch the rest.
        if (!q.line.text.endsWith(longLeft)) {
            EXPECT_DOUBLE_EQ(q.line.font.size, 12 * s());
            continue;
        }
        ++longOnes;
        EXPECT_LT(q.line.font.size, 12 * s());
        EXPECT_LE(measure(q.line.font.size)->TextWidth(q.line.text), room);
        // A point larger would be too wide, so the shrinking stopped at the first size that fits
        // and did not go further than needed.
        EXPECT_GT(measure(q.line.font.size + 1)->TextWidth(q.line.text), room) << "one point at a time";
        for (const auto& option : q.options) EXPECT_DOUBLE_EQ(option[0].font.size, 12 * s()) << "the options keep their size";
    }
    // All four pairs are asked once each, so the long left text appears exactly once, unlike a
    // right text, which can also serve as a wrong answer.
    EXPECT_EQ(longOnes, 1);
}

TEST_F(MultiMatchSheet, ALongOptionWrapsInItsThird)
{
    const QString longRight = QStringLiteral(
        "an answer that is far too long for a third of the page and so must be broken into several lines");
    NumberedPairs(4);
    state().RightItems(1) = longRight;
    auto& f = OpenForm<frmTextWS>();
    printType(f, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const ProgramState& st = state();
    // Narrower than the step from one option to the next by 400 s: (W - 400 s) / 3 less (W - 1600
    // s) / 3. Of these, 300 s go to the label and 100 s stay free before the next option.
    const double third = (st.PrintAreaWidth - 1600 * s()) / 3;
    int wrapped = 0;
    for (const PrintedQuestion& q : Questions(printer->page(0), kTextQuestion)) {
        for (int j = 0; j < 3; ++j) {
            const auto& lines = q.options[static_cast<size_t>(j)];
            // An ordinary option must stay on one line even beside a long one.
            if (q.option(j) != longRight) {
                ASSERT_EQ(lines.size(), 1u);
                continue;
            }
            ++wrapped;
            ASSERT_GT(lines.size(), 1u);
            // Measured at the size of the wrapped lines themselves, because a long option may also
            // have been made smaller.
            auto p = measure(lines[0].font.size);
            for (size_t l = 0; l < lines.size(); ++l) {
                EXPECT_NEAR(lines[l].x, q.labels[j].x + 300 * s(), 0.01) << "each line in its third";
                // A line has to stay under nine tenths of the rounded third, not merely inside it.
                EXPECT_LT(p->TextWidth(lines[l].text), 0.9 * std::nearbyint(third));
                // The text holds no line breaks of its own, so its measured height is that of a
                // single line, and the lines follow one another without a gap.
                if (l > 0) EXPECT_NEAR(lines[l].y - lines[l - 1].y, p->TextHeight(longRight), 0.01);
            }
            EXPECT_DOUBLE_EQ(q.labels[j].font.size, lines[0].font.size) << "its label at its size";
            // Centred on the tallest option: the broken one is the tallest, so it starts
            // level with the others.
            for (int o = 0; o < 3; ++o)
                if (o != j) EXPECT_GT(q.labels[o].y, q.labels[j].y);
        }
    }
    // Its own question always offers the long text, and other questions may draw it as a wrong
    // answer, so the count is at least one but not fixed.
    EXPECT_GE(wrapped, 1);
}

// Sixteen rows whose left texts hold line breaks: question and options are taller than 85 %
// of a row, so the whole question is laid out again a point smaller until they fit.
TEST_F(MultiMatchSheet, ACrowdedRowIsLaidOutAgainAPointSmallerUntilItFits)
{
    NumberedPairs(16);
    // The breaks make the question three lines tall without making it wide. Only the height can
    // then force a smaller size, not the fit to the width.
    for (int i = 0; i < 16; ++i) state().LeftItems(i) = QStringLiteral("left %1\r\nsecond line\r\nthird line").arg(i + 1);
    auto& f = OpenForm<frmTextWS>();
    printType(f, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const ProgramState& st = state();
    const double h = std::floor(st.PrintAreaHeight / 16.0), m = std::floor(0.85 * h);
    const auto qs = Questions(printer->page(0), kTextQuestion);
    ASSERT_EQ(qs.size(), 16u);
    // One text serves for all sixteen rows, because the height depends on the number of lines and
    // not on the number in the first of them.
    const QString left = QStringLiteral("left 1\r\nsecond line\r\nthird line");
    for (int k = 0; k < 16; ++k) {
        const PrintedQuestion& q = qs[static_cast<size_t>(k)];
        const double z = q.line.font.size;
        EXPECT_LT(z, 12 * s()) << "the question line fits its width, yet comes smaller";
        // Adds the tallest option to the question at a given size, the sum that must fit into m.
        // It is tried at the printed size and at one point more.
        const auto tall = [&](double size) {
            auto p = measure(size);
            double oh = 0;
            for (int j = 0; j < 3; ++j) oh = std::max(oh, std::nearbyint(p->TextHeight(q.option(j))));
            return oh + p->TextHeight(left);
        };
        EXPECT_LE(tall(z), m);
        // Together with the line above this pins the size exactly: z fits and z + 1 does not.
        EXPECT_GT(tall(z + 1), m) << "a point at a time";
        const double band = st.PrintAreaTop + k * h + (h - m) / 2;
        EXPECT_GE(q.line.y, band - 0.01);
        for (const auto& lines : q.options) {
            EXPECT_DOUBLE_EQ(lines[0].font.size, z) << "the options at the question's size";
            // The y of a text is its top, so the height of one line is added to find where the
            // option ends.
            EXPECT_LE(lines.back().y + measure(z)->TextHeight(QStringLiteral("X")), band + m + 0.01)
                << "the options end inside 85 % of the row";
        }
    }
}

// ---- The Picture member ------------------------------------------------------------------------

TEST_F(MultiMatchSheet, PicturesInOneColumnUpToNineElseTwoWithTheOptionsStacked)
{
    // The two counts on either side of the change: nine pictures still stand in one column, ten
    // already take two.
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        Host().resetForTests();
        printer->jobs.clear();
        // The first picture is unreadable only in the round with nine, so the placeholder is tried
        // along with the ordinary layout.
        pictures(n, n == 9);
        auto& f = OpenForm<frmPicWS>();
        printType(f, 1);
        ASSERT_EQ(printer->jobs.size(), 1u);
        EXPECT_TRUE(messages->shown.empty()) << "a picture that cannot be read prints as the placeholder";
        const PrintedPage& page = printer->page(0);
        const ProgramState& st = state();
        const double W = st.PrintAreaWidth;
        const bool two = n > 9;
        // Rows per column, the odd picture going to the first: ten pictures give five rows, and
        // nine in one column give nine.
        const int R = two ? (n + 1) / 2 : n;
        const double h = std::floor(st.PrintAreaHeight / double(R)), m = std::floor(0.85 * h);
        // The picture's part starts as a quarter of the width, or a sixth where there are two
        // columns, and the options take the rest of the column. 600 s of that part are not for the
        // picture itself.
        double pw = two ? W / 6 : W / 4, ow = two ? W / 2 - pw : W - pw, side = pw - 600 * s();
        // A low row limits the picture: its side becomes m and its part shrinks to match. With one
        // column the options gain the width set free; with two they keep W / 2 - W / 6, a third of
        // the page.
        if (pw - 600 * s() > m) {
            side = m;
            pw = 600 * s() + side;
            if (!two) ow = W - pw;
        }
        ASSERT_EQ(page.pictures.size(), static_cast<size_t>(n));
        // After the frame's nine: the column line (two columns only), then the row lines.
        ASSERT_EQ(page.lines.size(), 9u + (two ? 1u : 0u) + R - 1);
        if (two) {
            EXPECT_NEAR(page.lines[9].x1, st.PrintLeft + W / 2, 0.01);
            EXPECT_NEAR(page.lines[9].y2, st.PrintBottom, 0.01);
        }
        const auto qs = Questions(page, kPictureNumber);
        ASSERT_EQ(static_cast<int>(qs.size()), n);
        std::set<QString> asked;
        for (int k = 0; k < n; ++k) {
            SCOPED_TRACE(k);
            const PrintedQuestion& q = qs[static_cast<size_t>(k)];
            // The first column is filled from top to bottom before the second: with R = 5,
            // question 7 (counted from 0) stands in column 1, row 2.
            const int j = k < R ? 0 : 1, r = k < R ? k : k - R;
            // The second column begins after the widths of the first, ow + pw, so it moves to the
            // left when the picture's part has shrunk.
            const double L = st.PrintLeft + j * (ow + pw);
            const auto& pic = page.pictures[static_cast<size_t>(k)];
            // The pictures come in random order. n different paths at the end show that each was
            // asked once.
            asked.insert(pic.path);
            EXPECT_NEAR(pic.x, L + 500 * s(), 0.01);
            EXPECT_NEAR(pic.y, st.PrintAreaTop + r * h + (h - side) / 2, 0.01);
            EXPECT_NEAR(pic.width, side, 0.01);
            EXPECT_NEAR(pic.height, side, 0.01);
            EXPECT_EQ(q.line.text, QStringLiteral("%1.").arg(k + 1));
            EXPECT_NEAR(q.line.y, pic.y, 0.01);
            // The strip is 500 s wide, and the number is centred by its measured width, so "10."
            // starts further left in it than "9.".
            EXPECT_NEAR(q.line.x, pic.x - 500 * s() + (500 * s() - measure(12 * s())->TextWidth(q.line.text)) / 2, 0.01)
                << "centred in the strip left of the picture";
            ASSERT_EQ(q.labels.size(), 3u);
            for (int o = 0; o < 3; ++o) {
                EXPECT_EQ(q.labels[o].text, kLabels[o]);
                if (two) {
                    EXPECT_NEAR(q.labels[o].x, L + pw + 200 * s(), 0.01) << "stacked";
                    // Stacked options share the usable height equally, each step a third of m,
                    // whatever the height of their texts.
                    if (o > 0) EXPECT_NEAR(q.labels[o].y - q.labels[o - 1].y, m / 3, 0.01);
                } else {
                    EXPECT_NEAR(q.labels[o].x, L + pw + o * (ow / 3) + 200 * s(), 0.01) << "side by side";
                    EXPECT_DOUBLE_EQ(q.labels[o].y, q.labels[0].y);
                }
                EXPECT_NEAR(q.options[o][0].x, q.labels[o].x + 300 * s(), 0.01);
                EXPECT_GT(Member(q.options[o][0].text, "right"), 0);
            }
        }
        EXPECT_EQ(static_cast<int>(asked.size()), n);
        EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Choose the correct match for each of the pictures.")));
        EXPECT_EQ(Host().find(QStringLiteral("frmPicWS")), nullptr);
    }
}

TEST_F(MultiMatchSheet, PictureNumbersRestartOnEveryPageFromAHundredQuestions)
{
    // One count below a hundred and one above it: 99 / 16 rounds up to 7 pages and 120 / 16 to 8.
    for (int n : {99, 120}) {
        SCOPED_TRACE(n);
        Host().resetForTests();
        printer->jobs.clear();
        pictures(n);
        auto& f = OpenForm<frmPicWS>();
        printType(f, 1, n);
        ASSERT_EQ(printer->jobs.size(), 1u);
        const auto& pages = printer->jobs.back().pages;
        ASSERT_EQ(pages.size(), n == 99 ? 7u : 8u);
        const auto second = Questions(pages[1], kPictureNumber);
        ASSERT_FALSE(second.empty());
        // The length of the first page is read from the page itself. If it holds 15 questions, the
        // second must open with "16." in the sheet of 99, and with "1." in the sheet of 120.
        const int first = static_cast<int>(Questions(pages[0], kPictureNumber).size());
        EXPECT_EQ(second.front().line.text, QStringLiteral("%1.").arg(n == 99 ? first + 1 : 1));
        EXPECT_TRUE(printer->texts(1).contains(QStringLiteral("Page 2 / %1").arg(pages.size())));
    }
}

TEST_F(MultiMatchSheet, AVeryLongPictureOptionIsFittedOnItsOwn)
{
    // Ten pictures bring the two-column layout, where an option has the least width and a long one
    // must be broken.
    pictures(10);
    const QString longRight = QStringLiteral("a very long answer under a picture that has to be broken into lines to fit");
    state().RightItems(0) = longRight;
    auto& f = OpenForm<frmPicWS>();
    printType(f, 1);
    ASSERT_EQ(printer->jobs.size(), 1u);
    int broken = 0;
    for (const PrintedQuestion& q : Questions(printer->page(0), kPictureNumber))
        for (int o = 0; o < 3; ++o)
            if (q.option(o) == longRight) {
                ++broken;
                EXPECT_GT(q.options[o].size(), 1u);
                // Differs from the Text member, where the label takes the size of its option: here
                // only the option's own text is fitted.
                EXPECT_DOUBLE_EQ(q.labels[o].font.size, 12 * s()) << "the label stays at 12 s";
            }
    // All ten pairs are asked, so the long answer stands at least under its own picture, and it
    // may be drawn as a wrong one elsewhere.
    EXPECT_GE(broken, 1);
}

// ---- From the example exercises --------------------------------------------------------------

TEST_F(MultiMatchSheet, FromTheExamplesFrontPagesIntoARealPdf)
{
    struct Case {
        const char* file;
        ExerciseKind kind;
        const char* instruction;
        int pages;
    };
    // The grid exercise has 18 cells, more than the sixteen of one page, so it alone needs two
    // pages.
    const Case cases[] = {
        {"Food.PVL", ExerciseKind::TextMatch, "For each question select the correct answer from the alternatives.", 1},
        {"Nature.PVP", ExerciseKind::PictureMatch, "Choose the correct match for each of the pictures.", 1},
        {"Verbs.PGR", ExerciseKind::GridMatch, "For each question select the correct answer from the alternatives.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString pdf = tempPath(QString::fromLatin1(c.file) + QStringLiteral(".pdf"));
        // Filled in by openExampleWorksheets. The front page outlives the worksheet form, which is
        // why it can still be asked after the print, when form is no longer to be used.
        MatchFrontPage* page = nullptr;
        WorksheetForm* form = openExampleWorksheets(c.file, c.kind, pdf, &page);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->typeOffered(1));
        EXPECT_FALSE(form->typeSwitchedOff(1));
        EXPECT_TRUE(form->Image1(1).hasPicture()) << "Multi-Match's sample";
        EXPECT_EQ(form->Option1Label(1).Caption(), QStringLiteral("Multi-Match"));
        // No count is given, so the form's own choice is printed, and the expected pages rest on
        // the length of the example files.
        printType(*form, 1);
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_TRUE(page->Visible()) << "the page comes back after the print";
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = qvtest::PdfText(pdf);
        for (const QString& t : {QString::fromLatin1(c.instruction), QStringLiteral("1."), QStringLiteral("a) "),
                                 QStringLiteral("b) "), QStringLiteral("c) ")})
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {pdf});
        // The boundary after the number keeps 1 from matching 10 or more pages.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(c.pages)))) << info.toStdString();
        if (c.pages > 1)
            for (int pg = 1; pg <= c.pages; ++pg) EXPECT_TRUE(text.contains(QStringLiteral("Page %1 / %2").arg(pg).arg(c.pages)));
        else
            EXPECT_FALSE(text.contains(QStringLiteral("Page 1")));
    }
}

} // namespace test_multimatch_sheet
