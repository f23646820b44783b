// The Multi-Choice worksheet: the page plan and the block estimates as case tables on
// the model; the sheet on a recording printer (numbers, pictures, questions and their
// answers in place, a new answer order per print, several pages, a long question fitted,
// a picture that cannot be read, a quiz without questions); and the road from the
// Multi-Choice player of the example quiz: the Worksheet button, the form shown modally,
// Return, the close box, Cancel, a print into a real PDF, and the player as it was.
#include "WorksheetTestSupport.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "quizzes/multichoice/frmMultiOutput.h"
#include "worksheets/forms/frmMChWS.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/multichoice/ChoiceSheet.h"
#include <QFile>
#include <QRegularExpression>
#include <set>

namespace test_choice_sheet {

using namespace qv;
using namespace qv::sheets;
using namespace wstest;
using platform::PrintedPage;
using platform::PrintedText;

// One question in a short form the tests can write inline; WriteQuiz spreads it over the shared
// arrays. An empty answer list is allowed and makes a question that has no answers.
struct Question {
    QString text;
    QStringList answers;   // the first one right
    QString picture;       // a file name in the test's folder, "" none
};

// "q3 a2" and so on: answers that tell their question and their place in the file.
Question Numbered(int q, int answers, const QString& picture = QString())
{
    // Numbered(3, 2) gives "Question number 3?" with the answers "q3 a1" and "q3 a2". Since the
    // right answer stands first, the one ending in a1 is right, and a printed piece can be traced
    // back to its place however the answers are shuffled.
    Question question{QStringLiteral("Question number %1?").arg(q), {}, picture};
    for (int a = 1; a <= answers; ++a) question.answers << QStringLiteral("q%1 a%2").arg(q).arg(a);
    return question;
}

// The number and place of an answer piece "b) q3 a2    ", or {-1, -1}.
std::pair<int, int> AnswerOf(const QString& piece)
{
    // The pattern is anchored at both ends and wants exactly four spaces after the answer, so a
    // wrapped or cut piece does not match. The labels a to j cover ten answers. Questions count
    // from 1, so the -1 of a failed match equals no question asked for.
    static const QRegularExpression re(QStringLiteral("^[a-j]\\) q(\\d+) a(\\d+) {4}$"));
    const auto m = re.match(piece);
    return m.hasMatch() ? std::make_pair(m.captured(1).toInt(), m.captured(2).toInt()) : std::make_pair(-1, -1);
}

// Digits and one full stop, and nothing else, so "12." counts while "Page 1 / 3" or a question's
// text does not.
bool IsNumber(const QString& text) { return QRegularExpression(QStringLiteral("^\\d+\\.$")).match(text).hasMatch(); }

class ChoiceSheet : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        // The sheet prints this file name after "Quarvelin Play - ", which the placement test
        // looks for.
        state().ExerciseFileName = QStringLiteral("capitals.PVM");
    }

    // A quiz in the shared data, as the loaders leave it; feedback empty.
    void WriteQuiz(const std::vector<Question>& questions, const QString& title = QString())
    {
        ProgramState& s = state();
        s.MCTitle = title;
        // The count is set along with the arrays, so an empty list leaves a quiz of zero
        // questions, whatever the arrays hold.
        s.MCQuestionCount = static_cast<int>(questions.size());
        for (int q = 0; q < static_cast<int>(questions.size()); ++q) {
            const Question& question = questions[static_cast<size_t>(q)];
            s.MCQuestionTexts[q] = question.text;
            s.MCAnswerCounts[q] = static_cast<int>(question.answers.size());
            for (int a = 0; a < question.answers.size(); ++a) {
                s.MCAnswerTexts(q, a) = question.answers[a];
                // Feedback is emptied on every call, so a test that wants its own feedback must
                // set it after WriteQuiz.
                s.MCFeedbackTexts(q, a) = QString();
                // The flags are the words "True" and "False", not booleans; only answer 0 is
                // marked right.
                s.MCCorrectFlags(q, a) = a == 0 ? QStringLiteral("True") : QStringLiteral("False");
            }
            // The picture arrays count questions from 1, while texts, answer counts and answers
            // count from 0. The picture of question 0 therefore goes into entry 1. The path is
            // filled in even when no such file exists, which the placeholder test uses.
            s.MCQuestionPictureNames[q + 1] = question.picture;
            s.MCQuestionPicturePaths[q + 1] = question.picture.isEmpty() ? QString() : tempPath(question.picture);
        }
    }
    // A picture file in the test's folder.
    QString Picture(const QString& name)
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor(200, 90, 40));
        // Saved under the same tempPath that WriteQuiz uses to build the picture's path, so the
        // returned bare name is enough for a Question.
        image.save(tempPath(name));
        return name;
    }
    // The form opened, Print, the print dialog answered.
    frmMChWS& printSheet(const QString& header = QString())
    {
        auto& f = OpenForm<frmMChWS>();
        f.headertext.setText(header);
        // The answer must be lined up before the click, because the print dialog opens while the
        // click is being handled.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        Click(f.Command1);
        pump();
        return f;
    }
    double s() const { return state().PrintScale; }
    // The height of "X" at the sheet's size.
    double lineHeight() const
    {
        // Measured with a PagePrinter on the same recording printer and at 11 times the print
        // scale, so the expected heights come from the same font measures as the sheet's.
        platform::PagePrinter m(*printer, QString(), QString());
        m.setFontSize(11 * s());
        return m.TextHeight(QStringLiteral("X"));
    }
    static std::vector<PrintedText> Numbers(const PrintedPage& page)
    {
        // Keeps the order in which the texts were recorded, so the tests can compare entry q with
        // question q + 1.
        std::vector<PrintedText> t;
        for (const PrintedText& p : page.texts)
            if (IsNumber(p.text)) t.push_back(p);
        return t;
    }
    static std::vector<PrintedText> Pieces(const PrintedPage& page, int question)
    {
        // Only whole answers in the Numbered form are found. Their recorded order is kept, and the
        // tests read it as the order on paper.
        std::vector<PrintedText> t;
        for (const PrintedText& p : page.texts)
            if (AnswerOf(p.text).first == question) t.push_back(p);
        return t;
    }
};

// ---- The model ------------------------------------------------------------------------------

TEST_F(ChoiceSheet, ThePlanSharesTheBlocksOutWithoutSplittingOne)
{
    // One quiz for the planner: the height of each question's block in lines, the height to fill,
    // the smallest pitch allowed and the pages expected. A ChoicePage here reads as first block,
    // number of blocks, lines on the page, and the line each block starts on, counted from 1 again
    // on every page.
    struct Case {
        const char* what;
        std::vector<int> blocks;
        double usable, minPitch;
        std::vector<ChoicePage> pages;
        double lastPitch;   // the last page's pitch over the usable height
    };
    // In the second case 60 lines at 300 need 18000, more than 12000, so two pages take 30 lines
    // each. With 5, 5, 5, 5, 3 only ten lines of 100 fit a page of 1000, yet each block ends up
    // alone. The last page's 3 lines keep the pitch of 1000 / 5 = 200 rather than spreading to
    // 333. With 7, 4, 6 the page before has a pitch of 250, and six such lines would need 1500, so
    // the last page uses 1000 / 6.
    const Case cases[] = {
        {"one page", {3, 4, 5}, 10000, 300, {{0, 3, 12, {1, 4, 8}}}, 1 / 12.0},
        {"two even pages", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 12000, 300,
         {{0, 5, 30, {1, 7, 13, 19, 25}}, {5, 5, 30, {1, 7, 13, 19, 25}}}, 1 / 30.0},
        {"pages added while blocks are left; the last keeps the pitch before it", {5, 5, 5, 5, 3}, 1000, 100,
         {{0, 1, 5, {1}}, {1, 1, 5, {1}}, {2, 1, 5, {1}}, {3, 1, 5, {1}}, {4, 1, 3, {1}}}, 1 / 5.0},
        {"a block taller than the share stands alone, the last page fits its own lines", {7, 4, 6}, 1000, 100,
         {{0, 1, 7, {1}}, {1, 1, 4, {1}}, {2, 1, 6, {1}}}, 1 / 6.0},
        {"a page the blocks do not reach is not counted", {2, 2, 1}, 100, 80,
         {{0, 1, 2, {1}}, {1, 1, 2, {1}}, {2, 1, 1, {1}}}, 1 / 2.0},
        {"one block taller than a page", {40}, 1000, 100, {{0, 1, 40, {1}}}, 1 / 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChoicePlan plan = PlanChoiceSheet(c.blocks, c.usable, c.minPitch);
        int total = 0;
        for (int b : c.blocks) total += b;
        EXPECT_EQ(plan.total, total);
        EXPECT_EQ(plan.pages, c.pages);
        // Without pages, last would be -1 and the pitch would be asked for a page that does not
        // exist. The comparison above has already reported any mismatch.
        if (plan.pages.empty()) continue;
        const int last = static_cast<int>(plan.pages.size()) - 1;
        // The last page is checked against the table, because its pitch may come from the page
        // before it. The pages before it simply divide the usable height by their own lines.
        EXPECT_DOUBLE_EQ(ChoicePitch(plan, last, c.usable), c.usable * c.lastPitch);
        for (int pg = 0; pg < last; ++pg)
            EXPECT_DOUBLE_EQ(ChoicePitch(plan, pg, c.usable), c.usable / plan.pages[static_cast<size_t>(pg)].lines)
                << "not rounded";
    }
    EXPECT_TRUE(PlanChoiceSheet({}, 1000, 100).pages.empty()) << "no questions, no pages";
}

TEST_F(ChoiceSheet, BlocksAreEstimatedAsTheyWillPrint)
{
    // A font of 100 twips a character, a line 240 high, the area 10500 wide at scale 1:
    // 9700 for the text, 8100 beside a picture.
    const TextWidthAt width = [](const QString& t) { return 100.0 * t.size(); };
    // At 100 a character this is 12000 wide, more than the 9700 of a full text line.
    const QString wide(120, u'w');
    struct Case {
        const char* what;
        ChoiceSheetQuestion q;
        ChoiceBlock block;
    };
    const Case cases[] = {
        {"short, three answers on a line", {QString(50, u'x'), {"one", "two", "six"}}, {9700, 1, 1, 2}},
        {"a question of just over two widths", {QString(195, u'x'), {"one"}}, {9700, 3, 1, 4}},
        {"answers flowing onto a second line", {"Q?", {QString(40, u'a'), QString(40, u'b'), QString(10, u'c')}}, {9700, 1, 2, 3}},
        // "a) " and 120 letters: 96 fit a line, 27 go on the next; "b) two" starts its own.
        {"a first answer wider than the line is wrapped, the line above it empty", {"Q?", {wide, "two"}}, {9700, 1, 4, 5}},
        {"a long answer wraps at its spaces", {"Q?", {"one", QString(60, u'x') + " " + QString(60, u'y'), "two"}}, {9700, 1, 4, 5}},
        {"a picture: narrower, and at least 1600 tall", {"Q?", {"one", "two"}, true}, {8100, 1, 1, 6}},
        {"a picture beside a tall block adds nothing", {QString(900, u'x'), {"one", "two"}, true}, {8100, 12, 1, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EstimateChoiceBlock(width, c.q, 10500, 1, 240), c.block);
    }
    // The flow itself: labels, four spaces, a new line when the next does not fit.
    const auto lines = FlowChoiceAnswers(width, {"aaaa", "bbbb", "cccc"}, 2000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], QStringList({"a) aaaa    ", "b) bbbb    "}));
    EXPECT_EQ(lines[1], QStringList({"c) cccc    "}));
    // Wider than the line: at its last space that fits, its label with it, the next answer
    // on a line of its own.
    const auto wrapped = FlowChoiceAnswers(width, {"aa", "bbbbbbbbbb cccccccc dd", "ee"}, 1500);
    ASSERT_EQ(wrapped.size(), 4u);
    EXPECT_EQ(wrapped[0], QStringList({"a) aa    "}));
    EXPECT_EQ(wrapped[1], QStringList({"b) bbbbbbbbbb"}));
    EXPECT_EQ(wrapped[2], QStringList({"cccccccc dd"}));
    EXPECT_EQ(wrapped[3], QStringList({"c) ee    "}));
    // Nine characters go on a full line of 1000, and the label uses three of them on the first.
    // The 20 letters therefore split as 6, 9 and 5, below an empty first line.
    const auto cut = FlowChoiceAnswers(width, {QString(20, u'z')}, 1000);
    ASSERT_EQ(cut.size(), 4u) << "the line above it empty, the word broken between characters";
    EXPECT_EQ(cut[1], QStringList({"a) " + QString(6, u'z')}));
    EXPECT_EQ(cut[2], QStringList({QString(9, u'z')}));
    EXPECT_EQ(cut[3], QStringList({QString(5, u'z')}));
    // Index 9 is the tenth answer, the last label that AnswerOf recognises.
    EXPECT_EQ(ChoiceAnswerLabel(9), QStringLiteral("j) "));
}

// ---- On the printer ------------------------------------------------------------------------

TEST_F(ChoiceSheet, NumbersPicturesQuestionsAndAnswersStandInTheirPlaces)
{
    // The second question has the picture and four answers, so one page shows both layouts, and a
    // wrong height for the picture's block would shift question 3.
    WriteQuiz({Numbered(1, 3), Numbered(2, 4, Picture(QStringLiteral("paris.png"))), Numbered(3, 2)},
              QStringLiteral("Capitals of Europe"));
    printSheet(QStringLiteral("Year 9 Geography"));
    EXPECT_TRUE(messages->shown.empty());
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs.back().pages.size(), 1u);
    const PrintedPage& page = printer->page(0);
    const ProgramState& st = state();
    const double lh = lineHeight();
    // Starts from the two lines the block needs anyway, one for the question and one for its
    // answers, and grows until lines of 1.25 times the text height cover the picture's 1600.
    int pictureBlock = 2;
    while (1.25 * lh * pictureBlock < 1600 * s()) ++pictureBlock;
    // The expected pitch: the print area less 400, divided by the lines of all three blocks. If
    // the picture's block takes 6 lines, the total is 10, and the blocks start 0, 2 and 8 pitches
    // below the top.
    const double F = (st.PrintAreaHeight - 400 * s()) / (2 + pictureBlock + 2);
    const double top = st.PrintAreaTop + 200 * s();
    const double blockTops[] = {top, top + 2 * F, top + (2 + pictureBlock) * F};
    const size_t answerCounts[] = {3, 4, 2};

    const auto numbers = Numbers(page);
    ASSERT_EQ(numbers.size(), 3u);
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(numbers[q].text, QStringLiteral("%1.").arg(q + 1));
        EXPECT_NEAR(numbers[q].x, 600 * s(), 0.01);
        EXPECT_NEAR(numbers[q].y, blockTops[q], 0.01);
        EXPECT_DOUBLE_EQ(numbers[q].font.size, 11 * s());
        // Beside the picture the text starts at 2700: the picture's left edge at 1050, its width
        // of 1500 and a gap of 150.
        const double x = q == 1 ? 2700 * s() : 1050 * s();
        bool question = false;
        for (const PrintedText& t : page.texts)
            if (t.text == QStringLiteral("Question number %1?").arg(q + 1)) {
                question = true;
                EXPECT_NEAR(t.x, x, 0.01);
                EXPECT_NEAR(t.y, blockTops[q], 0.01);
            }
        EXPECT_TRUE(question);
        // The answers on the next line, one after another, labelled in order, each once.
        const auto pieces = Pieces(page, q + 1);
        ASSERT_EQ(pieces.size(), answerCounts[q]);
        std::set<int> places;
        platform::PagePrinter m(*printer, QString(), QString());
        m.setFontSize(11 * s());
        // Each answer must begin where the one before it ended, and the measured width includes
        // its four trailing spaces. The running sum would show a missing gap or an overlap.
        double expectX = x;
        for (size_t j = 0; j < pieces.size(); ++j) {
            EXPECT_TRUE(pieces[j].text.startsWith(ChoiceAnswerLabel(static_cast<int>(j)))) << pieces[j].text.toStdString();
            EXPECT_NEAR(pieces[j].y, blockTops[q] + F, 0.01);
            EXPECT_NEAR(pieces[j].x, expectX, 0.01);
            expectX += m.TextWidth(pieces[j].text);
            places.insert(AnswerOf(pieces[j].text).second);
        }
        // Fewer distinct places than pieces would mean that one answer was printed twice in place
        // of another.
        EXPECT_EQ(places.size(), pieces.size());
    }
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].path, tempPath(QStringLiteral("paris.png")));
    EXPECT_NEAR(page.pictures[0].x, 1050 * s(), 0.01);
    EXPECT_NEAR(page.pictures[0].y, blockTops[1], 0.01);
    EXPECT_NEAR(page.pictures[0].width, 1500 * s(), 0.01);
    EXPECT_NEAR(page.pictures[0].height, 1500 * s(), 0.01);

    const QStringList texts = printer->texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Capitals of Europe"))) << "the title is the instruction";
    EXPECT_TRUE(texts.contains(QStringLiteral("Year 9 Geography")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Quarvelin Play - capitals.PVM")));
    for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QStringLiteral("Page "))) << "one page, no page number";
    // The default feedback in the shared data, as the player writes it.
    EXPECT_EQ(st.MCFeedbackTexts(1, 0), QStringLiteral("Correct !!"));
    EXPECT_EQ(st.MCFeedbackTexts(1, 3), QStringLiteral("Wrong !!"));
    EXPECT_EQ(Host().find(QStringLiteral("frmMChWS")), nullptr) << "a printed sheet unloads its form";
}

TEST_F(ChoiceSheet, TheInstructionWithoutATitleAndFeedbackKeptWhereGiven)
{
    WriteQuiz({Numbered(1, 2)});
    // Set after WriteQuiz, which empties all feedback. Answer 0 stays empty, so the test sees a
    // default filled in beside a given text that must not be overwritten.
    state().MCFeedbackTexts(0, 1) = QStringLiteral("No, that is Lyon.");
    printSheet();
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("For each question select the correct answer from the alternatives.")));
    EXPECT_EQ(state().MCFeedbackTexts(0, 0), QStringLiteral("Correct !!"));
    EXPECT_EQ(state().MCFeedbackTexts(0, 1), QStringLiteral("No, that is Lyon."));
    for (const QString& t : printer->texts(0)) EXPECT_FALSE(t.contains(QStringLiteral("Lyon"))) << "no feedback on paper";
}

TEST_F(ChoiceSheet, EveryPrintDrawsANewAnswerOrderPerQuestion)
{
    WriteQuiz({Numbered(1, 10), Numbered(2, 10), Numbered(3, 3)});
    // One entry per print, holding the file places of the answers of questions 1 to 3 in printed
    // order, 10 + 10 + 3 = 23 numbers.
    std::vector<std::vector<int>> orders;
    for (uint64_t seed : {11u, 12u}) {
        // Fixed seeds make both orders repeatable. The seed has to be set before the print, which
        // draws the order.
        SetRandomSeed(seed);
        printSheet();
        ASSERT_FALSE(printer->jobs.empty());
        std::vector<int> order;
        for (int q = 1; q <= 3; ++q) {
            std::set<int> seen;
            for (const PrintedText& t : Pieces(printer->page(0), q)) {
                order.push_back(AnswerOf(t.text).second);
                seen.insert(AnswerOf(t.text).second);
            }
            EXPECT_EQ(seen.size(), q == 3 ? 3u : 10u) << "every answer once";
        }
        orders.push_back(order);
    }
    // Two prints of the same quiz must differ, and the first must also differ from the order in
    // the file, so a sheet that never shuffles fails.
    EXPECT_NE(orders[0], orders[1]);
    std::vector<int> fileOrder;
    for (int q = 1; q <= 3; ++q)
        for (int a = 1; a <= (q == 3 ? 3 : 10); ++a) fileOrder.push_back(a);
    EXPECT_NE(orders[0], fileOrder);
}

TEST_F(ChoiceSheet, ALongQuizRunsOverPagesWithoutSplittingAQuestion)
{
    std::vector<Question> quiz;
    // All questions have the same form and four short answers, so their blocks are equally high
    // and the distance between two numbers tells the pitch of the page.
    for (int q = 1; q <= 47; ++q) quiz.push_back(Numbered(q, 4));
    WriteQuiz(quiz);
    printSheet();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const auto& pages = printer->jobs.back().pages;
    const int P = static_cast<int>(pages.size());
    ASSERT_GT(P, 1);
    // Carried across the pages, so a question that is missing, repeated or out of order breaks the
    // sequence at once. It ends at 48 after 47 questions.
    int next = 1;
    std::vector<double> spacing;   // from the first to the second question of each page
    std::vector<int> counts;
    for (int pg = 0; pg < P; ++pg) {
        SCOPED_TRACE(pg);
        const PrintedPage& page = pages[static_cast<size_t>(pg)];
        EXPECT_TRUE(printer->texts(static_cast<size_t>(pg)).contains(QStringLiteral("Page %1 / %2").arg(pg + 1).arg(P)));
        const auto numbers = Numbers(page);
        ASSERT_FALSE(numbers.empty());
        counts.push_back(static_cast<int>(numbers.size()));
        for (const PrintedText& n : numbers) {
            EXPECT_EQ(n.text, QStringLiteral("%1.").arg(next));
            const auto pieces = Pieces(page, next);
            // All four answers are looked for on the page that has the number, so a block split
            // over two pages would come up short here.
            EXPECT_EQ(pieces.size(), 4u) << "the question's answers on its page";
            for (const PrintedText& t : pieces) EXPECT_LT(t.y, state().PrintBottom) << t.text.toStdString();
            ++next;
        }
        // A distance needs two numbers, so a page with a single question adds none.
        if (numbers.size() > 1) spacing.push_back(numbers[1].y - numbers[0].y);
    }
    EXPECT_EQ(next, 48) << "every question once";
    // Blocks alike: the spacing of the questions is the pitch of their page.
    ASSERT_GE(spacing.size(), 2u);
    EXPECT_LT(counts.back(), counts[counts.size() - 2]) << "a shorter last page";
    // The shorter last page could spread its few questions over the full height. Equal distances
    // show that it takes over the pitch of the page before, as in the plan's third case.
    EXPECT_NEAR(spacing.back(), spacing[spacing.size() - 2], 0.01) << "the last page keeps the pitch before it";
}

TEST_F(ChoiceSheet, ALongQuestionIsFittedNeverAboveTheSheetsSizeAndItsAnswersFollowIt)
{
    const QString longText = QStringLiteral(
        "Which of the following cities, all of them well known for their bridges, their rivers and their old town "
        "halls, was the capital of the country for the longest time before the border changes of the last century?");
    WriteQuiz({Question{longText, {"Kraków", "Gdańsk", "Wrocław"}, {}}, Numbered(2, 2)});
    printSheet();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const PrintedPage& page = printer->page(0);
    std::vector<PrintedText> lines;
    for (const PrintedText& t : page.texts)
        if (longText.contains(t.text) && t.text.size() > 10) lines.push_back(t);
    ASSERT_GE(lines.size(), 2u) << "broken into lines";
    QString joined;
    for (const PrintedText& t : lines) {
        // Breaks fall at spaces, and the space at a break is not printed. Putting one back between
        // the lines must give the question again, with nothing lost or doubled.
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + t.text;
        EXPECT_NEAR(t.x, 1050 * s(), 0.01);
        // The small allowance covers rounding only; fitting may shrink the text but not enlarge
        // it.
        EXPECT_LE(t.font.size, 11 * s() + 1e-9);
    }
    EXPECT_EQ(joined, longText);
    for (const PrintedText& t : page.texts)
        if (t.text.startsWith(QStringLiteral("a) ")) && !t.text.contains(u'q')) {
            EXPECT_DOUBLE_EQ(t.font.size, lines[0].font.size) << "the answers at the fitted size";
            EXPECT_GT(t.y, lines.back().y);
        }
}

TEST_F(ChoiceSheet, AWordWiderThanTheLineAndAQuestionWithoutAnswersStillPrint)
{
    // With no space in either text, wrapping at words cannot help, so both have to be broken
    // between characters.
    const QString word(400, u'x'), answer(400, u'y');
    WriteQuiz({Question{word, {answer, "short"}, {}}, Question{"No answers here?", {}, {}}, Numbered(3, 2)});
    printSheet();
    EXPECT_TRUE(messages->shown.empty());
    ASSERT_EQ(printer->jobs.size(), 1u);
    const QStringList texts = printer->allTexts();
    // The answer is broken between characters within the line, its label with it.
    QString parts;
    for (const PrintedText& t : printer->page(0).texts) {
        // Accepts a run of y with or without the label in front and spaces behind, so both the
        // labelled first part and the bare parts after it are collected.
        static const QRegularExpression part(QStringLiteral("^(a\\) )?y+ *$"));
        if (!part.match(t.text).hasMatch()) continue;
        parts += t.text;
        platform::PagePrinter m(*printer, QString(), QString());
        // Each part is measured at the size it was printed in, since a fitted question can make
        // its answers smaller than 11.
        m.setFontSize(t.font.size);
        EXPECT_LE(t.x + m.TextWidth(t.text), state().PrintRight) << t.text.toStdString();
    }
    // The parts are joined without spaces because a break inside a word drops nothing. Trimming
    // removes the spaces that follow the answer.
    EXPECT_EQ(parts.trimmed(), QStringLiteral("a) ") + answer);
    EXPECT_TRUE(texts.contains(QStringLiteral("No answers here?")));
    // The number of the last question shows that the one without answers did not stop the print.
    EXPECT_TRUE(texts.contains(QStringLiteral("3.")));
    for (const auto& page : printer->jobs.back().pages)
        for (const PrintedText& t : page.texts) EXPECT_GE(t.font.size, kSmallestPrintSize);
}

TEST_F(ChoiceSheet, APictureThatCannotBeReadPrintsAsThePlaceholder)
{
    // Two ways to fail: this file exists but does not hold an image, while missing.png is never
    // written. It is closed before the print so that its contents are on disk.
    QFile bad(tempPath(QStringLiteral("broken.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    WriteQuiz({Numbered(1, 2, QStringLiteral("broken.png")), Numbered(2, 2, QStringLiteral("missing.png"))});
    printSheet();
    EXPECT_TRUE(messages->shown.empty()) << "printed without a word";
    ASSERT_EQ(printer->jobs.size(), 1u);
    const PrintedPage& page = printer->page(0);
    ASSERT_EQ(page.pictures.size(), 2u);
    for (const auto& pic : page.pictures) {
        EXPECT_FALSE(pic.placeholder.isEmpty());
        // The placeholder takes the full 1500 of a picture, so the layout stays the same as with a
        // readable one.
        EXPECT_NEAR(pic.width, 1500 * s(), 0.01);
    }
    EXPECT_EQ(Host().find(QStringLiteral("frmMChWS")), nullptr);
}

TEST_F(ChoiceSheet, AQuizWithoutQuestionsPrintsNothingAndTheFormStays)
{
    WriteQuiz({});
    auto& f = OpenForm<frmMChWS>();
    // Set before the click, so a dialog that opens for an empty quiz is caught; the message has to
    // come first.
    qvtest::ExpectNoPrintDialog();
    Click(f.Command1);
    pump();
    EXPECT_TRUE(printer->jobs.empty());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, QStringLiteral("This quiz has no questions to print."));
    // Comparing addresses shows that it is the same form still open, not a new one.
    EXPECT_EQ(Host().find(QStringLiteral("frmMChWS")), &f);
    EXPECT_TRUE(f.Visible());
}

// ---- From the player -------------------------------------------------------------------------

class ChoiceSheetFromThePlayer : public ChoiceSheet {
protected:
    void SetUp() override
    {
        ChoiceSheet::SetUp();
        // An empty opener, so that opening the exercise does not involve a front page.
        SetFrontPageOpener({});
        ASSERT_EQ(OpenExercise(ExerciseKind::MultiChoice, QStringLiteral(QV_SOURCE_DIR "/examples/Quiz.PVM")), 0);
        pump();
        player = Host().find<frmMultiOutput>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use player
        // without checking it again.
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->Visible());
        // The learner moves to question 2 and answers it wrongly once.
        Click(player->Command4);
        // Looks for a row whose answer is wrong instead of relying on a fixed one, and stops after
        // the first click so that just one wrong try is counted.
        for (int r = 0; r < player->quiz().rowCount(); ++r)
            if (!player->quiz().answer(r).right) {
                Click(player->Command1(r));
                break;
            }
        // Taken after the move and the wrong answer. A player that started again from question 1,
        // or lost its score, would differ from these captions.
        questionShown = player->Label4.Caption();
        score = player->Label9.Caption();
    }
    // Worksheet clicked; `inside` runs once the form shows over the player (the click
    // returns when the form has gone).
    void openWorksheet(std::function<void(frmMChWS&)> inside)
    {
        bool ran = false;
        // Queued before the click, because the modal form holds the click until it has gone. The
        // code in inside must therefore end with the form closed, by Return, the close box or a
        // print. Holding ran by reference works because this function is still waiting in the
        // click when the lambda runs.
        Host().deferred([this, &ran, inside] {
            auto* f = Host().find<frmMChWS>();
            if (!f || !f->Visible()) {
                ADD_FAILURE() << "no worksheet form";
                return;
            }
            ran = true;
            EXPECT_TRUE(player->Visible()) << "the player stays open below";
            EXPECT_EQ(f->Caption(), QStringLiteral("Multi-Choice Worksheet"));
            EXPECT_TRUE(f->isModal());
            inside(*f);
        });
        Click(player->Command7);
        // Catches a click that came back without the form ever showing, in which case none of the
        // checks in inside were made.
        EXPECT_TRUE(ran);
    }
    void expectPlayerAsItWas()
    {
        EXPECT_EQ(Host().find(QStringLiteral("frmMChWS")), nullptr);
        // The same object as before, so the player was neither closed nor opened anew. The check
        // is fatal because the lines below use the pointer.
        ASSERT_EQ(Host().find<frmMultiOutput>(), player);
        EXPECT_TRUE(player->Visible());
        EXPECT_EQ(player->Label4.Caption(), questionShown);
        EXPECT_EQ(player->Label9.Caption(), score);
    }

    frmMultiOutput* player = nullptr;
    QString questionShown, score;
};

TEST_F(ChoiceSheetFromThePlayer, ReturnAndTheCloseBoxLeaveThePlayerAsItWas)
{
    ASSERT_TRUE(player->Command7.Visible()) << "the Worksheet button shows";
    EXPECT_EQ(questionShown, QStringLiteral("Question 2 of 5"));
    openWorksheet([](frmMChWS& f) {
        EXPECT_TRUE(f.Image1(0).hasPicture()) << "the sheet's sample";
        Click(f.Command4);
    });
    expectPlayerAsItWas();
    // Opening the sheet a second time also shows that Return left the player able to start another
    // one.
    openWorksheet([](frmMChWS& f) { f.close(); });
    expectPlayerAsItWas();
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ChoiceSheetFromThePlayer, CancelInThePrintDialogKeepsTheFormOverThePlayer)
{
    openWorksheet([this](frmMChWS& f) {
        // The false makes the dialog answer as cancelled.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"), false);
        Click(f.Command1);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
        EXPECT_EQ(Host().find<frmMChWS>(), &f);
        EXPECT_TRUE(f.Visible());
        // A cancelled print leaves the form open, so it must be closed here or the click on the
        // Worksheet button would not return.
        Click(f.Command4);
    });
    EXPECT_TRUE(printer->jobs.empty());
    expectPlayerAsItWas();
}

TEST_F(ChoiceSheetFromThePlayer, PrintedIntoARealPdfAndThePlayerIsInFrontAgain)
{
    const QString pdf = tempPath(QStringLiteral("quiz.pdf"));
    // From here the sheet goes to the PDF printer instead of the recording one, so the checks read
    // the finished file and not printer->jobs.
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(pdf));
    int dialogs = 0;
    openWorksheet([&dialogs](frmMChWS& f) {
        f.headertext.setText(QStringLiteral("Class 4 - Nature"));
        qvtest::AnswerPrintDialog(QStringLiteral("PDF"), QStringLiteral("1"), true, &dialogs);
        Click(f.Command1);
    });
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages->shown.empty());
    expectPlayerAsItWas();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = qvtest::PdfText(pdf);
    for (const QString& t : {QStringLiteral("Nature quiz"), QStringLiteral("Class 4 - Nature"),
                             QStringLiteral("Quarvelin Play - Quiz.PVM"), QStringLiteral("What is this in Spanish?"),
                             QStringLiteral("Which sentence means"), QStringLiteral("el arco iris"), QStringLiteral("Hace sol.")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    for (int q = 1; q <= 5; ++q) EXPECT_TRUE(text.contains(QStringLiteral("%1.").arg(q))) << q;
    // Every question's answers labelled from "a) ": 3, 3, 4, 3 and 2 answers.
    EXPECT_EQ(text.count(QStringLiteral("a) ")), 5) << text.toStdString();
    // Four of the five questions have a third answer and only one has a fourth, hence four "c) "
    // and one "d) ".
    EXPECT_EQ(text.count(QStringLiteral("c) ")), 4);
    EXPECT_EQ(text.count(QStringLiteral("d) ")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1"))) << "one page, no page number";
    // The page count is read by the external pdfinfo tool, independently of the code that wrote
    // the file. The \b keeps a count such as 10 from passing as 1.
    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
}

TEST_F(ChoiceSheetFromThePlayer, WithoutAPrinterTheSheetGoesIntoTheChosenPdf)
{
    // With no names and no default, the program finds no printer to use and has to ask for a file
    // instead.
    printer->names.clear();
    printer->defaultName.clear();
    const QString path = tempPath(QStringLiteral("nature sheet.pdf"));
    // The file name is queued before the form opens, as the save dialog comes up during the print.
    // Its space also tests a path that is not a single word.
    saveDialog->answers.push_back(path);
    openWorksheet([](frmMChWS& f) {
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        Click(f.Command1);
    });
    EXPECT_TRUE(messages->shown.empty());
    // Nothing may reach the recording printer; the sheet has to be in the chosen file alone.
    EXPECT_TRUE(printer->jobs.empty());
    expectPlayerAsItWas();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(qvtest::PdfText(path).contains(QStringLiteral("What is this in Spanish?")));
}

} // namespace test_choice_sheet
