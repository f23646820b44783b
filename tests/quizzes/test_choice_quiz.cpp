// The Multi-Choice quiz without a window: reading the shared data, default feedback,
// the answer orders, the question cycle and the score, and closing the exercise.
#include "MultiChoiceTestSupport.h"
#include "core/runtime/Random.h"
#include "quizzes/multichoice/ChoiceQuiz.h"
#include <algorithm>
#include <set>

namespace choicequiz {

using namespace qv;
using namespace qv::quiz;
using mctest::Answer;
using mctest::Question;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ChoiceQuizTest : public mctest::MultiChoiceTest {};

// Questions of three answers, the first one right.
ChoiceExercise Threes(int n)
{
    // The right answer has index 0 in the data, but its row depends on the deal. Tests therefore
    // look rows up with RowWith instead of clicking row 0.
    ChoiceExercise e;
    for (int q = 0; q < n; ++q)
        e.questions.push_back({QStringLiteral("question %1").arg(q + 1),
                               {{QStringLiteral("yes"), QString(), true},
                                {QStringLiteral("no"), QString(), false},
                                {QStringLiteral("maybe"), QString(), false}},
                               {}, {}, {}, {}});
    return e;
}

// The row of the question shown whose answer is right (or the first wrong one).
int RowWith(const ChoiceQuiz& quiz, bool right)
{
    for (int r = 0; r < quiz.rowCount(); ++r)
        if (quiz.answer(r).right == right)
            return r;
    // No row fits. Passed on to Click, -1 is judged as NoRow and counts nothing, so such a script
    // step leaves the score unchanged.
    return -1;
}

// Plays a script on a quiz: R a right answer, W a wrong one, 2 the second right answer,
// > and < the arrows. Returns the score shown after each step.
std::vector<QString> Play(ChoiceQuiz& quiz, const char* script)
{
    // One entry is added per script character, arrows included, so the list has the script's
    // length and can be compared step by step.
    std::vector<QString> shown;
    for (const char* c = script; *c; ++c) {
        switch (*c) {
        case 'R': quiz.Click(RowWith(quiz, true)); break;
        case 'W': quiz.Click(RowWith(quiz, false)); break;
        case '2': {
            // Looks for the text "also", which the score test adds as a second right answer. R
            // takes the first right row, and depending on the deal that may be the "also" row too;
            // the expected scores hold either way, because one right click finishes the question.
            int second = -1;
            for (int r = 0; r < quiz.rowCount(); ++r)
                if (quiz.answer(r).right && quiz.answer(r).text == QStringLiteral("also"))
                    second = r;
            quiz.Click(second);
            break;
        }
        case '>': quiz.Next(); break;
        case '<': quiz.Previous(); break;
        }
        shown.push_back(quiz.ScoreText());
    }
    return shown;
}

// A click counts as an attempt only while its question is still open, and a right answer closes
// it. "WR>WR" gives 0/1, 1/2, 1/2 after the arrow, 1/3 shown as 33, then 2/4. In "RWRW" the first
// click closes the question, so the other three leave 1 of 1.
TEST_F(ChoiceQuizTest, TheScoreCountsEveryWrongClickWhileAQuestionIsOpenAndOneRightAnswerPerQuestion)
{
    struct Case {
        const char* what;
        const char* script;
        std::vector<const char*> scores;
        int attempts, correct;
    } cases[] = {
        {"right, then wrong and right on the next", "R>WR", {"100", "100", "50", "66"}, 3, 2},
        {"the same wrong button twice, then right", "WWR", {"0", "0", "33"}, 3, 1},
        {"only wrong clicks", "WWW", {"0", "0", "0"}, 3, 0},
        {"clicks after the right answer only show feedback", "RWRW", {"100", "100", "100", "100"}, 1, 1},
        {"the second right answer after the first", "R2", {"100", "100"}, 1, 1},
        {"the second right answer first", "2R", {"100", "100"}, 1, 1},
        {"one wrong and one right on each of two questions", "WR>WR", {"0", "50", "50", "33", "50"}, 4, 2},
        {"coming back to a done question", "R><W", {"100", "100", "100", "100"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceExercise e = Threes(2);
        // Both questions get a fourth answer that is also right, so the same data serves the
        // scripts with 2 and those without.
        for (ChoiceQuestion& q : e.questions)
            q.answers.push_back({QStringLiteral("also"), QString(), true});
        ChoiceQuiz quiz(e);
        quiz.Deal();
        const std::vector<QString> shown = Play(quiz, c.script);
        // The loop below indexes the expected scores by step, so the lengths must agree first.
        ASSERT_EQ(shown.size(), c.scores.size());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], QString::fromLatin1(c.scores[i])) << "after step " << i + 1;
        EXPECT_EQ(quiz.attempts(), c.attempts);
        EXPECT_EQ(quiz.correct(), c.correct);
    }
}

TEST_F(ChoiceQuizTest, ThePercentageTakesTheQuotientFirstAndDropsTheFraction)
{
    // 29 right answers in 50 counted clicks: 21 questions with a wrong click first.
    ChoiceQuiz quiz(Threes(29));
    quiz.Deal();
    std::string script;
    // The first 21 questions add two attempts each and the other 8 one each: 42 + 8 = 50. The
    // arrow after the last question does nothing.
    for (int q = 0; q < 29; ++q)
        script += std::string(q < 21 ? "WR" : "R") + ">";
    Play(quiz, script.c_str());
    EXPECT_EQ(quiz.attempts(), 50);
    EXPECT_EQ(quiz.correct(), 29);
    // 29 / 50 is 0.58, which has no exact double; times 100 it comes out just below 58, and
    // dropping the fraction gives 57. Multiplying first, 2900 / 50, would show 58, so the order of
    // the two steps is part of the expected behaviour.
    EXPECT_EQ(quiz.ScoreText(), QStringLiteral("57"));
}

TEST_F(ChoiceQuizTest, EachQuestionGetsItsOwnOrderThatHoldsUntilTheNextDeal)
{
    ChoiceExercise e;
    // One answer has a single possible order and ten is the largest count used, so both ends of
    // the shuffle are covered.
    for (int m : {1, 2, 5, 10}) {
        ChoiceQuestion q;
        for (int a = 0; a < m; ++a)
            q.answers.push_back({QStringLiteral("%1-%2").arg(m).arg(a), QString(), a == 0});
        e.questions.push_back(q);
    }
    ChoiceQuiz quiz(e);
    // A fixed seed makes the draws the same from run to run, so the check for different orders at
    // the end does not hang on luck.
    SetRandomSeed(7);
    quiz.Deal();
    std::vector<std::vector<int>> first;
    // The question on show is read before moving on, so the first one is included; Next returns
    // false on the last question and ends the walk.
    do {
        std::vector<int> order;
        for (int r = 0; r < quiz.rowCount(); ++r)
            order.push_back(quiz.answerInRow(r));
        // A sorted order must read 0, 1, 2 and so on. An answer dealt twice or left out would
        // break that run.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int r = 0; r < quiz.rowCount(); ++r)
            EXPECT_EQ(sorted[static_cast<size_t>(r)], r) << "every answer once";
        first.push_back(order);
    } while (quiz.Next());
    // Going back shows the same orders.
    while (quiz.Previous()) {}
    // The walk back has ended on question 1, so q and the quiz advance together. The extra Next
    // after the last question has no effect.
    for (size_t q = 0; q < first.size(); ++q, quiz.Next())
        for (int r = 0; r < quiz.rowCount(); ++r)
            EXPECT_EQ(quiz.answerInRow(r), first[q][static_cast<size_t>(r)]);

    // Deals go on drawing: over a few deals the ten answers come in more than one order.
    std::set<std::vector<int>> tens;
    // Each deal returns to question 1, so the inner loop walks to the last question, the one with
    // ten answers. The set drops repeated orders, and more than one is all that is asked, since
    // two deals may draw the same.
    for (int deal = 0; deal < 5; ++deal) {
        quiz.Deal();
        while (quiz.Next()) {}
        std::vector<int> order;
        for (int r = 0; r < 10; ++r)
            order.push_back(quiz.answerInRow(r));
        tens.insert(order);
    }
    EXPECT_GT(tens.size(), 1u);
}

TEST_F(ChoiceQuizTest, ArrowsStopAtTheEndsAndFeedbackIsRememberedByRow)
{
    // With a single question both ends meet: each arrow returns false and the number, counted from
    // 1, stays.
    ChoiceQuiz one(Threes(1));
    one.Deal();
    EXPECT_FALSE(one.Previous());
    EXPECT_FALSE(one.Next());
    EXPECT_EQ(one.current(), 1);

    ChoiceQuiz quiz(Threes(3));
    quiz.Deal();
    EXPECT_FALSE(quiz.Previous());
    const int wrong = RowWith(quiz, false);
    quiz.Click(wrong);
    EXPECT_TRUE(quiz.Next());
    // The same row number is asked on another question, so a flag kept by row alone would show
    // here.
    EXPECT_FALSE(quiz.feedbackShown(wrong)) << "a new question starts without feedback";
    EXPECT_TRUE(quiz.Next());
    EXPECT_FALSE(quiz.Next());
    EXPECT_EQ(quiz.current(), 3);
    EXPECT_TRUE(quiz.Previous());
    EXPECT_TRUE(quiz.Previous());
    EXPECT_TRUE(quiz.feedbackShown(wrong));
    // A wrong click shows its feedback but leaves the question open; only a right one makes it
    // done.
    EXPECT_FALSE(quiz.done());
    for (int r = 0; r < quiz.rowCount(); ++r)
        if (r != wrong)
            EXPECT_FALSE(quiz.feedbackShown(r));

    // A new deal starts everything again.
    quiz.Click(RowWith(quiz, true));
    // By now question 1 has had one wrong and one right click: two attempts, a score of 50, and
    // the question done. The zeros below are therefore the work of this deal and not values that
    // were there all along.
    quiz.Deal();
    EXPECT_EQ(quiz.current(), 1);
    EXPECT_EQ(quiz.ScoreText(), QStringLiteral("0"));
    EXPECT_EQ(quiz.attempts(), 0);
    EXPECT_FALSE(quiz.done());
    for (int r = 0; r < quiz.rowCount(); ++r)
        EXPECT_FALSE(quiz.feedbackShown(r));
}

TEST_F(ChoiceQuizTest, AQuizWithoutQuestionsOrAQuestionWithoutAnswersHasNoRows)
{
    ChoiceQuiz none{ChoiceExercise{}};
    none.Deal();
    EXPECT_FALSE(none.hasQuestion());
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.Click(0), ChoiceQuiz::Judged::NoRow);
    EXPECT_FALSE(none.Next());
    EXPECT_FALSE(none.Previous());
    // With no attempts there is nothing to divide by, and the score has to read 0.
    EXPECT_EQ(none.ScoreText(), QStringLiteral("0"));

    ChoiceExercise e = Threes(1);
    e.questions.push_back({QStringLiteral("empty"), {}, {}, {}, {}, {}});
    ChoiceQuiz quiz(e);
    quiz.Deal();
    ASSERT_TRUE(quiz.Next());
    EXPECT_EQ(quiz.rowCount(), 0);
    // Row numbers on both sides of the possible range are refused without counting an attempt,
    // even though the question is still open.
    for (int row : {-1, 0, 9, 10})
        EXPECT_EQ(quiz.Click(row), ChoiceQuiz::Judged::NoRow);
    EXPECT_EQ(quiz.attempts(), 0);
}

TEST_F(ChoiceQuizTest, TheExerciseIsReadByQuestionWithItsMediaByQuestionNumber)
{
    Quiz({{QStringLiteral("first"),
           {{QStringLiteral("a"), QStringLiteral("fa"), true}, {QStringLiteral("b"), QString(), false}},
           QStringLiteral("one.png"), QString()},
          {QStringLiteral("second"), {{QStringLiteral("c"), QString(), false}}, QString(), QStringLiteral("two.wav")}},
         QStringLiteral("Title"), QStringLiteral("quiz.wav"));
    ProgramState& s = state();
    // Set after the exercise is stored, so it replaces the flag of the second question's only
    // answer. The comparison is case-sensitive, and that answer must come out as wrong.
    s.MCCorrectFlags(1, 0) = QStringLiteral("true");   // only "True" exactly is right
    const ChoiceExercise e = CurrentChoiceExercise();
    ASSERT_EQ(e.questions.size(), 2u);
    EXPECT_EQ(e.title, QStringLiteral("Title"));
    EXPECT_EQ(e.instructions, QStringLiteral("Click the right answer."));
    EXPECT_EQ(e.quizSoundName, QStringLiteral("quiz.wav"));
    // Names and paths are stored side by side in the shared data; the reader takes the path from
    // there for the quiz sound and for each question's media.
    EXPECT_EQ(e.quizSoundPath, tempPath(QStringLiteral("quiz.wav")));
    EXPECT_EQ(e.questions[0].text, QStringLiteral("first"));
    ASSERT_EQ(e.questions[0].answers.size(), 2u);
    EXPECT_TRUE(e.questions[0].answers[0].right);
    EXPECT_EQ(e.questions[0].answers[0].feedback, QStringLiteral("fa"));
    EXPECT_FALSE(e.questions[0].answers[1].right);
    EXPECT_EQ(e.questions[0].pictureName, QStringLiteral("one.png"));
    EXPECT_EQ(e.questions[0].picturePath, tempPath(QStringLiteral("one.png")));
    EXPECT_TRUE(e.questions[0].soundName.isEmpty());
    EXPECT_EQ(e.questions[1].soundName, QStringLiteral("two.wav"));
    EXPECT_FALSE(e.questions[1].answers[0].right);
}

TEST_F(ChoiceQuizTest, DefaultFeedbackIsWrittenIntoTheSharedDataOnlyWhereThereIsNone)
{
    Quiz({{QStringLiteral("q"),
           {{QStringLiteral("a"), QString(), true},
            {QStringLiteral("b"), QString(), false},
            {QStringLiteral("c"), QStringLiteral("Look again."), false},
            {QStringLiteral("d"), QString(), false}}, {}, {}}});
    // Capitals do not count as "True", so the fourth answer must get the text for wrong answers.
    // The reader and the default feedback have to agree on this, or a click could be scored one
    // way and commented the other.
    state().MCCorrectFlags(0, 3) = QStringLiteral("TRUE");
    WriteDefaultFeedback(QStringLiteral("Correct !!"), QStringLiteral("Wrong !!"));
    const ProgramState& s = state();
    EXPECT_EQ(s.MCFeedbackTexts(0, 0), QStringLiteral("Correct !!"));
    EXPECT_EQ(s.MCFeedbackTexts(0, 1), QStringLiteral("Wrong !!"));
    // A feedback text the exercise brings with it is kept.
    EXPECT_EQ(s.MCFeedbackTexts(0, 2), QStringLiteral("Look again."));
    EXPECT_EQ(s.MCFeedbackTexts(0, 3), QStringLiteral("Wrong !!"));
    EXPECT_TRUE(s.MCFeedbackTexts(0, 4).isEmpty()) << "no answer there";
}

TEST_F(ChoiceQuizTest, ClosingEmptiesEveryQuestionSlot)
{
    std::vector<Question> questions;
    // Fills slots 0 to 99, each with ten answers and both kinds of media, so a slot left out by
    // the clearing would keep a visible value.
    for (int q = 0; q < 100; ++q)
        questions.push_back(
            {QStringLiteral("q%1").arg(q),
             std::vector<Answer>(10, Answer{QStringLiteral("a"), QStringLiteral("f"), true}),
             QStringLiteral("p.png"), QStringLiteral("s.wav")});
    Quiz(questions, QStringLiteral("T"), QStringLiteral("quiz.wav"));
    ProgramState& s = state();
    // The arrays run to 100 and to 10 inclusive. The exercise above does not reach these last
    // slots, so they are filled by hand to show that the clearing goes to the very end.
    s.MCQuestionSoundNames[100] = QStringLiteral("last.wav");
    s.MCAnswerTexts(100, 10) = QStringLiteral("far");
    ClearChoiceExercise();
    EXPECT_EQ(s.MCQuestionCount, 0);
    EXPECT_TRUE(s.MCQuizSoundName.isEmpty());
    EXPECT_TRUE(s.MCQuizSoundPath.isEmpty());
    for (int i = 0; i <= 100; ++i) {
        EXPECT_TRUE(s.MCQuestionTexts[i].isEmpty());
        EXPECT_EQ(s.MCAnswerCounts[i], 0);
        EXPECT_TRUE(s.MCQuestionPictureNames[i].isEmpty());
        EXPECT_TRUE(s.MCQuestionPicturePaths[i].isEmpty());
        EXPECT_TRUE(s.MCQuestionSoundNames[i].isEmpty());
        EXPECT_TRUE(s.MCQuestionSoundPaths[i].isEmpty());
        for (int j = 0; j <= 10; ++j) {
            EXPECT_TRUE(s.MCAnswerTexts(i, j).isEmpty());
            EXPECT_TRUE(s.MCFeedbackTexts(i, j).isEmpty());
            // A cleared flag holds False rather than an empty value, unlike the texts around it.
            EXPECT_EQ(s.MCCorrectFlags(i, j).toString(), QStringLiteral("False"));
        }
    }
    EXPECT_TRUE(CurrentChoiceExercise().questions.empty());
}

} // namespace

} // namespace choicequiz
