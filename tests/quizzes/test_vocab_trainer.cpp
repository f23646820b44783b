// The vocabulary trainer played as a learner plays it: started from the match front
// pages, practice rounds on the example exercises, right and wrong answers with OK and
// Enter, Hint and Skip, the test options dialog and a test, Restart, Close, the close
// box and the scores question, help, pictures and sounds, the accent buttons, the
// refusal of unusable data and the single-game file.
#include "VocabTestSupport.h"
#include "support/LessonEditions.h"
#include "support/RealKeys.h"
#include "support/TypedLetters.h"
#include "core/runtime/CodePage.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "platform/QtMediaPlayer.h"
#include "quizzes/vocab/TestOptions.h"
#include "quizzes/vocab/frmSortOutTestType.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "VocabTestTexts.h"
#include <QLineEdit>
#include <algorithm>
#include <QPointer>
#include <set>

namespace vocabtrainer {

using namespace qv;
using namespace quiztest;
using vocabtest::kBox;

namespace {

// Fixture for a learner's session on the trainer window. A test first opens a front page and
// starts the trainer from it, then works the controls and reads the session, the shared state, the
// recorded boxes and the recorded media. The trainer window is replaced on Restart and on entry
// into a test, so a test must fetch it again with trainer() after such a step and must not go on
// using the old pointer.
class Trainer : public VocabTrainerTest {
protected:
    // The learner clicks the page's trainer tile.
    frmVocabTest* startTrainer(MatchFrontPage& p)
    {
        const int tile = p.tileIndex(QStringLiteral("_tra_"));
        EXPECT_GE(tile, 0);
        // A missing tile is already reported by the check above, but that check cannot stop a
        // function that returns a value. Null goes back instead, and the caller's ASSERT_NE ends
        // the test before the window is used. A hidden tile returns null in the same way, without
        // a failure of its own here.
        if (tile < 0 || !p.tileVisible(tile)) return nullptr;
        Click(p.Image1(tile));
        pump();
        return trainer();
    }
    // Keeps the opened page in the fixture as well as starting the trainer, because the tests
    // later check that this page is hidden while the trainer runs and comes back when it closes.
    frmVocabTest* startOnPackage(const QString& path)
    {
        page = open(path);
        return page ? startTrainer(*page) : nullptr;
    }
    static frmSortOutTestType* dialog() { return Host().find<frmSortOutTestType>(); }
    static QString status(const frmVocabTest& f) { return f.lblqremaining.Caption(); }

    // What the learner does in the options dialog once it is open.
    void inDialog(std::function<void(frmSortOutTestType&)> act)
    {
        // The action is queued, not run, so inDialog has to be called before the click that opens
        // the dialog. The action must also end the dialog, since the tests read the outcome right
        // after that click. The function object is copied into the queue, but locals it captured
        // by reference must still be alive when it runs.
        Host().deferred([this, act] {
            frmSortOutTestType* d = dialog();
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->Visible());
            seenModal = d->isModal();
            act(*d);
        });
    }
    // False until a queued action has found the dialog open, so a test that expects true also
    // learns that an action ran.
    bool seenModal = false;

    // The boxes shown, leaving out the "Correct !!" of each right answer in practice.
    size_t boxes() const { return messages->shown.size() - corrects(); }
    // Both counts are worked out afresh from the recorded boxes, so clearing that record restarts
    // both. The food round below records 14 boxes: 12 for right answers, one for the skip and one
    // for the end, which leaves boxes() at 2.
    size_t corrects() const
    {
        return static_cast<size_t>(std::count_if(messages->shown.begin(), messages->shown.end(),
                                                 [](const auto& m) { return m.prompt == QStringLiteral("Correct !!"); }));
    }
};

TEST_F(Trainer, FoodPracticeRoundsToTheEnd)
{
    // A fixed seed makes the order of the questions the same on each run. The wrong answer typed
    // further down needs an item whose own answer is something else.
    SetRandomSeed(17);
    frmVocabTest* f = startOnPackage(copyExample(QStringLiteral("food.pvl3")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Trainer - Quarvelin Play - food.pvl3"));
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 12 questions remaining."));
    // The prompt is compared with the session's current item and not with a fixed word, since the
    // draw decides which item comes first.
    EXPECT_EQ(f->Label1.Caption(), f->session().currentItem().source);
    EXPECT_TRUE(f->Label1.Visible());
    EXPECT_TRUE(f->Text1.Visible());
    EXPECT_TRUE(f->Command1.Visible());
    EXPECT_TRUE(f->Command8.Visible());
    EXPECT_FALSE(f->Command7.Visible());
    EXPECT_FALSE(f->Command9.Visible());
    EXPECT_TRUE(f->TestButton.Visible());
    EXPECT_TRUE(f->ShowScoresButton.Visible());
    EXPECT_FALSE(f->TestScoresText.Visible());
    EXPECT_FALSE(f->BigPic.Visible());
    EXPECT_FALSE(f->SoundButton.Visible());
    const QStringList captions = {f->Command8.Caption(), f->Command7.Caption(), f->TestButton.Caption(),
                                  f->ShowScoresButton.Caption(), f->Command6.Caption(), f->Command2.Caption()};
    EXPECT_EQ(captions, QStringList({"Hint", "Skip", "Test", "Show Scores", "Restart", "Return"}));
    EXPECT_EQ(state().VocabSessionItemCount, 12);

    // A right answer moves on and the count falls.
    const QString first = f->Label1.Caption();
    typeRight(*f);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    EXPECT_NE(f->Label1.Caption(), first);
    EXPECT_TRUE(f->Text1.Text().isEmpty());

    // A wrong answer keeps the item and shows Skip; Skip shows the answer and moves on.
    const int missed = f->session().current();
    // Prompt and answer are copied now because Skip moves the session on, and the box it shows
    // must name the answer of the item that was left.
    const QString missedPrompt = f->Label1.Caption();
    const QString missedAnswer = answerOf(*f);
    type(*f, QStringLiteral("la sopa"));
    EXPECT_EQ(f->session().current(), missed);
    EXPECT_EQ(f->Label1.Caption(), missedPrompt);
    EXPECT_TRUE(f->Command7.Visible());
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("la sopa"));
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    Click(f->Command7);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The correct answer is:\r\r") + missedAnswer +
                                           QStringLiteral("\r\rClick OK to move on to the next question."));
    EXPECT_EQ(messages->last().title, state().ProductName);
    EXPECT_NE(f->session().current(), missed);
    EXPECT_FALSE(f->Command7.Visible());
    // Skipping does not complete the item, so it still counts among those remaining: 12 less the
    // one right answer gives 11, both before and after the skip.
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));

    // The rest of the round right; the skipped item comes back in the next round.
    int asked = 2;
    // The count starts at 2 for the item answered and the item skipped. Each pass answers one
    // more, so ten passes bring it to 12 and only then may the skipped item return.
    while (f->session().current() != missed) {
        // The bound ends the test if the skipped item never comes back, where the loop would
        // otherwise run on without end.
        ASSERT_LT(++asked, 14);
        typeRight(*f);
        ASSERT_TRUE(f->session().invariantsHold());
    }
    EXPECT_EQ(asked, 12) << "every other item first";
    EXPECT_EQ(f->Label1.Caption(), missedPrompt);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 1 question remaining."));
    // This is the second showing of the item. The attempts are indexed by showing, starting at 1,
    // so entry 1 still holds the wrong answer from the first time.
    EXPECT_EQ(f->session().currentItem().timesShown, 2);
    EXPECT_EQ(f->session().currentItem().attemptAnswers[1], QStringLiteral("la sopa"));

    // The last one: "Finished!" and the end box; nothing more is judged.
    typeRight(*f);
    EXPECT_EQ(status(*f), QStringLiteral("Finished!"));
    ASSERT_EQ(boxes(), 2u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("End of practice session."));
    EXPECT_EQ(messages->last().title, state().ProductName);
    EXPECT_TRUE(f->session().over());
    EXPECT_FALSE(f->Command8.Visible());
    EXPECT_TRUE(f->TestScoresText.Visible());
    EXPECT_TRUE(f->Label1.Caption().isEmpty());
    // Typing once more after the end must neither change the status nor bring up a second end box.
    type(*f, QStringLiteral("el pan"));
    EXPECT_EQ(status(*f), QStringLiteral("Finished!"));
    EXPECT_EQ(boxes(), 2u);

    // Close after the end: the scores are in view, so no question.
    Click(f->Command2);
    pump();
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(boxes(), 2u);
}

TEST_F(Trainer, EnterChecksOnceAndOKChecksToo)
{
    SetRandomSeed(2);
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 12 questions remaining."));
    // Enter with the OK button focused: one check, so one item moves on.
    f->Text1.setText(answerOf(*f));
    f->Command1.setFocus();
    QTest::keyClick(&f->Command1, Qt::Key_Return);
    // The fall from 12 to 11 and the single "Correct !!" box together show that the key led to one
    // judgement, even though it was pressed on a button that checks too.
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    EXPECT_EQ(corrects(), 1u);
    EXPECT_TRUE(boxes() == 0);
    // Enter on an empty box does nothing; OK with the answer in another case is right.
    QTest::keyClick(f->Text1.editor(), Qt::Key_Return);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    EXPECT_FALSE(f->Command7.Visible());
    // Spaces around the answer and capitals throughout must not count against it in practice.
    f->Text1.setText(QStringLiteral("  ") + answerOf(*f).toUpper() + QStringLiteral(" "));
    Click(f->Command1);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 10 questions remaining."));
    // Enter on the Hint button checks the answer and does not press Hint.
    f->Text1.setText(QStringLiteral("nada"));
    QTest::keyClick(&f->Command8, Qt::Key_Return);
    EXPECT_TRUE(f->Command7.Visible());
    EXPECT_TRUE(f->HintLabel.Caption().isEmpty());
}

TEST_F(Trainer, HintShowsTheMaskThenLettersFromTheLeftAndTheWholeMaskInATest)
{
    // With two items the one under test can be reached by answering the other, and after the hint
    // there is still another item to ask before it returns.
    frmVocabTest* f = startOnText(textMatchFile(QStringLiteral("house.PVL"), {"the house", "the dog"}, {"la casa", "el perro"}));
    ASSERT_NE(f, nullptr);
    while (answerOf(*f) != QStringLiteral("la casa")) typeRight(*f);
    // Lets the expected masks be written with a plain # for each hidden letter. The space between
    // the words is not hidden, so "la casa" starts as two boxes, a space and four boxes.
    const auto masked = [](const char* s) { return QString::fromUtf8(s).replace(u'#', kBox); };
    Click(f->Command8);
    EXPECT_EQ(f->HintLabel.Caption(), masked("## ####"));
    EXPECT_TRUE(f->Command7.Visible()) << "a hint offers Skip";
    Click(f->Command8);
    // Each further press in practice uncovers one more letter from the left: the second press
    // gives the l and the third the a.
    EXPECT_EQ(f->HintLabel.Caption(), masked("l# ####"));
    Click(f->Command8);
    EXPECT_EQ(f->HintLabel.Caption(), masked("la ####"));
    EXPECT_GT(f->HintLabel.captionWidthPixels(), 0);
    // Right after a hint: the item moves on but comes back.
    typeRight(*f);
    EXPECT_TRUE(f->HintLabel.Caption().isEmpty());
    while (!f->session().over() && answerOf(*f) != QStringLiteral("la casa")) typeRight(*f);
    ASSERT_FALSE(f->session().over());
    EXPECT_EQ(f->session().currentItem().timesShown, 2);
    // The hint itself is recorded as the attempt of the first showing, at 0%, although the right
    // answer was typed after it. That is why the item is not done and has to come round again.
    EXPECT_EQ(f->session().currentItem().attemptAnswers[1], QStringLiteral("#Hint#"));
    EXPECT_EQ(f->session().currentItem().attemptScores[1], QStringLiteral("0%"));

    // In a test each press shows the whole mask.
    messages->answer(UI(343));
    Click(f->Command2);
    pump();
    // Mode 4 is a test and mode 3 is practice. Launching straight into mode 4 leaves out the
    // options dialog, which has its own tests.
    f = launch(4);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->session().inTest());
    // Either item may be drawn first here, so the expected mask is built from the current answer.
    const QString mask = f->session().fullMask(answerOf(*f));
    // Three presses would have uncovered two letters in practice. In a test the mask must stay
    // whole each time.
    for (int press = 0; press < 3; ++press) {
        Click(f->Command8);
        EXPECT_EQ(f->HintLabel.Caption(), mask);
    }
    EXPECT_FALSE(f->Command7.Visible()) << "no Skip in a test";
}

TEST_F(Trainer, TheTestOptionsDialogCountsWithinThePairs)
{
    // The dialog opens at the pair count; its buttons follow their rules and never
    // leave 1..pairs.
    const struct {
        // Each click is paired with the count expected after it. The large steps move by 10 and
        // the small ones by 1. With 25 pairs the count falls to 15 and 5, then stops at 2 where a
        // full step would go below zero. Going up it reaches 12, 22 and then 25, the pair count. A
        // lesson of one pair stays at 1 whichever button is pressed.
        int pairs;
        std::vector<std::pair<const char*, int>> clicks;
    } cases[] = {
        {25, {{"<<", 15}, {"<<", 5}, {"<<", 2}, {"<", 2}, {">>", 12}, {">>", 22}, {">>", 25}, {">", 25}, {"<", 24}}},
        {13, {{"<<", 3}, {"<", 2}, {">", 3}}},
        {12, {{"<<", 2}, {">>", 12}}},
        {1, {{"<<", 1}, {"<", 1}, {">", 1}, {">>", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pairs);
        frmVocabTest* f = startOnText(numberedLesson(QStringLiteral("lesson%1.PVL").arg(c.pairs), c.pairs));
        ASSERT_NE(f, nullptr);
        std::vector<int> seen;
        QString firstCount;
        // The action fills locals of this loop pass by reference. That works because it runs
        // during the click on the Test button below, while they still exist.
        inDialog([&](frmSortOutTestType& d) {
            firstCount = d.Label3.Caption();
            EXPECT_TRUE(d.Option1(0).Value());
            EXPECT_EQ(d.Check1.Value(), 0);
            EXPECT_EQ(d.Option1(1).Caption(), QStringLiteral("Only 100% correct words score points"));
            EXPECT_EQ(d.Label2.Caption(), QStringLiteral("Number of items in test:"));
            for (const auto& [button, expected] : c.clicks) {
                const QString b = QString::fromLatin1(button);
                // The dialog has two kinds of step button: the control array holds the large
                // steps, down at 0 and up at 1, while Command2 and Command3 are the small steps
                // down and up.
                VbCommandButton& target = b == "<<" ? d.cmdbigchange(0)
                                          : b == ">>" ? d.cmdbigchange(1)
                                          : b == "<"  ? d.Command2
                                                      : d.Command3;
                Click(target);
                // The shown count and the stored count are checked separately, since a label that
                // lags behind the field would show the learner a number other than the one used.
                seen.push_back(d.Label3.Caption().toInt());
                EXPECT_EQ(d.ChosenItemCount, expected) << button;
            }
            Click(d.CancelButton);
        });
        Click(f->TestButton);
        EXPECT_TRUE(seenModal);
        EXPECT_EQ(firstCount, QString::number(c.pairs));
        // Stops the test if the action did not make all its clicks, which also keeps the indexes
        // in the loop below within the list.
        ASSERT_EQ(seen.size(), c.clicks.size());
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], c.clicks[k].second);
        // Cancel: nothing changes.
        EXPECT_EQ(dialog(), nullptr);
        pump();
        EXPECT_EQ(trainer(), f);
        EXPECT_FALSE(f->session().inTest());
        // The next pair count starts from a reset host, so neither this trainer nor its page is
        // found in place of the new ones.
        Host().resetForTests();
        pump();
    }
}

TEST_F(Trainer, ATestOfFiveItemsWithItsRulesPlayedToItsEnd)
{
    SetRandomSeed(23);
    frmVocabTest* f = startOnText(numberedLesson(QStringLiteral("twenty.PVL"), 20));
    ASSERT_NE(f, nullptr);
    typeRight(*f);   // a practice answer: Restart into the test asks no question all the same
    // 9 is neither the 20 the dialog opens with nor the 5 chosen later, so a Cancel that wrote the
    // dialog's count back would be noticed.
    state().VocabTestItemCount = 9;

    // The close box of the dialog is a Cancel.
    inDialog([](frmSortOutTestType& d) { d.close(); });
    Click(f->TestButton);
    pump();
    EXPECT_EQ(trainer(), f);
    EXPECT_EQ(state().VocabTestItemCount, 9) << "nothing changed";
    EXPECT_EQ(state().VocabTestMode, 3);

    // Option 1, case-sensitive, 5 items.
    inDialog([](frmSortOutTestType& d) {
        Click(d.Option1(1));
        Click(d.Check1);
        Click(d.cmdbigchange(0));   // 10
        Click(d.cmdbigchange(0));   // 2
        // From 20 the large step gives 10 and then the lower limit of 2, and three small steps
        // bring it to 5.
        for (int k = 0; k < 3; ++k) Click(d.Command3);
        EXPECT_EQ(d.Label3.Caption(), QStringLiteral("5"));
        Click(d.OKButton);
        EXPECT_EQ(d.TestTypeResponse, QStringLiteral("01015"));
    });
    // A QPointer turns null when its object is deleted, so it can show that the practice window is
    // really gone. A plain pointer could not be tested for that.
    const QPointer<frmVocabTest> before(f);
    Click(f->TestButton);
    pump();
    EXPECT_TRUE(boxes() == 0) << "no scores question on the way into a test";
    EXPECT_TRUE(before.isNull());
    f = trainer();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(state().VocabTestMode, 4);
    EXPECT_EQ(state().VocabTestItemCount, 5);
    EXPECT_EQ(status(*f), QStringLiteral("Test in progress: 5 questions remaining."));
    EXPECT_FALSE(f->TestButton.Visible());
    EXPECT_FALSE(f->ShowScoresButton.Visible());
    EXPECT_FALSE(f->lblfeedback.Visible());
    EXPECT_FALSE(f->Line1.Visible());
    EXPECT_TRUE(f->Command8.Visible());
    EXPECT_EQ(f->Command8.Top(), 7200 - 375 - 240);
    EXPECT_EQ(f->HintLabel.Top(), f->Command8.Top());
    EXPECT_EQ(f->Command9.Left(), 7920 + 240);
    // The first sentence comes from the option for whole words and the second from the
    // case-sensitive box. The text is checked again before each answer below because it has to
    // stay in view through the whole test.
    const QString rules = QStringLiteral(
        "Correct words only. No scores will be awarded for partially correct words.\r\r"
        "Answers are case-sensitive. Make sure you use capitals in the correct places.\r\r");
    EXPECT_EQ(f->ExtraTestInfoLabel.Caption(), rules);

    // Every answer moves on: right, wrong, right, wrong, right.
    std::set<int> asked;
    for (int k = 0; k < 5; ++k) {
        // The insertion reports false for an item already in the set, so no item may be asked
        // twice within the test.
        EXPECT_TRUE(asked.insert(f->session().current()).second);
        EXPECT_EQ(f->ExtraTestInfoLabel.Caption(), rules);
        // Passes 1 and 3 are wrong and passes 0, 2 and 4 are right. Three of five give the 60% in
        // the final box.
        type(*f, k % 2 ? QStringLiteral("no sé") : answerOf(*f));
        EXPECT_FALSE(f->Command7.Visible());
        // After the fifth answer the status is the finished text, so the count is checked for the
        // first four only. Pass 3 leaves one question and needs the singular.
        if (k < 4) EXPECT_EQ(status(*f), QStringLiteral("Test in progress: %1 question%2 remaining.").arg(4 - k).arg(k == 3 ? "" : "s"));
    }
    EXPECT_EQ(status(*f), QStringLiteral("Finished!"));
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Your final score is 60%"));
    EXPECT_EQ(messages->last().title, QStringLiteral("End of test."));

    // Restart gives practice again, without a question.
    Click(f->Command6);
    pump();
    f = trainer();
    ASSERT_NE(f, nullptr);
    // The test options do not carry over: Restart puts the mode back to practice, and the count is
    // that of the whole lesson again, 20 and not 5.
    EXPECT_EQ(state().VocabTestMode, 3);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 20 questions remaining."));
    EXPECT_TRUE(f->TestButton.Visible());
    EXPECT_EQ(boxes(), 1u);
}

// In practice an answer makes Restart and Close ask about the scores. These steps give answers
// inside a test and then leave it both ways, and the count at the end must still be zero boxes.
TEST_F(Trainer, RestartAndCloseMidTestAskNothing)
{
    frmVocabTest* f = startOnText(numberedLesson(QStringLiteral("six.PVL"), 6));
    ASSERT_NE(f, nullptr);
    inDialog([](frmSortOutTestType& d) { Click(d.OKButton); });
    Click(f->TestButton);
    pump();
    f = trainer();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(status(*f), QStringLiteral("Test in progress: 6 questions remaining."));
    EXPECT_TRUE(f->ExtraTestInfoLabel.Caption().isEmpty()) << "the default options have no rules";
    typeRight(*f);
    typeRight(*f);
    Click(f->Command6);
    pump();
    f = trainer();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->session().inTest());
    // The Restart above went back to practice, so a second test is needed to try Close in the
    // middle of one.
    inDialog([](frmSortOutTestType& d) { Click(d.OKButton); });
    Click(f->TestButton);
    pump();
    f = trainer();
    typeRight(*f);
    Click(f->Command2);
    pump();
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(boxes() == 0);
}

TEST_F(Trainer, CloseAndTheCloseBoxAskForTheScoresAfterAnAnswer)
{
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    // On the first item before any action: Close closes at once.
    Click(f->Command2);
    pump();
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(boxes() == 0);
    EXPECT_TRUE(page->Visible());

    // After an answer: the question; "Cancel" keeps the window.
    f = launch();
    ASSERT_NE(f, nullptr);
    // A wrong answer is enough to bring up the question on leaving; the item need not be
    // completed.
    type(*f, QStringLiteral("wrong"));
    messages->answer(UI(52));
    Click(f->Command2);
    pump();
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Do you want to see your scores so far?"));
    // Only the first three captions are compared, so further entries in the list do not matter
    // here.
    EXPECT_EQ(messages->last().captions.mid(0, 3), QStringList({"Yes", "No", "Cancel"}));
    EXPECT_EQ(trainer(), f);
    // The refusal is also recorded on the window, besides leaving it open and visible.
    EXPECT_TRUE(f->CloseCancelled);
    EXPECT_TRUE(f->Visible());

    // "Yes" keeps it with the scores box in view; the next Close asks nothing.
    messages->answer(UI(623));
    Click(f->Command2);
    pump();
    EXPECT_EQ(boxes(), 2u);
    EXPECT_EQ(trainer(), f);
    EXPECT_TRUE(f->TestScoresText.Visible());
    // An answer hides the scores again; the close box asks, and "Cancel" keeps the window.
    typeRight(*f);
    EXPECT_FALSE(f->TestScoresText.Visible());
    messages->answer(UI(52));
    // Closing the window directly takes the way of the close box and not that of the Return
    // button. Both must ask the same question and obey its answer.
    f->close();
    pump();
    EXPECT_EQ(boxes(), 3u);
    EXPECT_EQ(trainer(), f);
    // "No" closes, through the close box too, back to the page.
    messages->answer(UI(343));
    f->close();
    pump();
    EXPECT_EQ(boxes(), 4u);
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(page->Visible());

    // Restart after a hint: the question; "Yes" shows the scores and stays.
    f = launch();
    // A hint counts as having started, just as an answer does, so Restart must ask although
    // nothing was typed in this window.
    Click(f->Command8);
    messages->answer(UI(623));
    Click(f->Command6);
    pump();
    EXPECT_EQ(trainer(), f);
    EXPECT_TRUE(f->TestScoresText.Visible());
    // Show Scores, then Restart: no question while the scores show.
    Click(f->ShowScoresButton);
    const QPointer<frmVocabTest> before(f);
    Click(f->Command6);
    pump();
    // The five are Cancel, Yes, Cancel and No from the closes above and the Yes from the first
    // Restart. The second Restart added none.
    EXPECT_EQ(boxes(), 5u);
    EXPECT_TRUE(before.isNull()) << "a fresh window";
    // From here the old pointer refers to a deleted window, so the trainer is looked up anew.
    ASSERT_NE(trainer(), nullptr);
    EXPECT_EQ(status(*trainer()), QStringLiteral("Practice session: 12 questions remaining."));
}

TEST_F(Trainer, PictureAndSoundPrompts)
{
    SetRandomSeed(5);
    frmVocabTest* f = startOnPackage(copyExample(QStringLiteral("nature.pvp3")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->BigPic.Visible());
    EXPECT_TRUE(f->BigPicBackLabel.Visible());
    EXPECT_TRUE(f->BigPic.hasPicture());
    EXPECT_EQ(f->BigPic.Picture(), f->session().currentItem().source);
    // The picture takes the left part of the row, so the answer box starts at 2895. Its right edge
    // stays at 11175, which leaves it 8280 wide. The white back and the first accent button must
    // line up with the new left edge.
    EXPECT_EQ(f->Text1.Left(), 720 + 2055 + 120);
    EXPECT_EQ(f->Text1.Left() + f->Text1.Width(), 10560 + 615);
    EXPECT_EQ(f->Text1BackLabel.Left(), f->Text1.Left());
    EXPECT_EQ(f->cmdaccent(1).Left(), f->Text1.Left());
    // The prompts count from 1 and the picture names from 0, so the first prompt belongs with name
    // 0.
    EXPECT_EQ(state().VocabPrompts(1), state().PictureNames(0).toString());
    typeRight(*f);
    EXPECT_EQ(f->BigPic.Picture(), f->session().currentItem().source);
    messages->answer(UI(343));
    Click(f->Command2);
    pump();
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(page->Visible());
    // The second half opens another package in the same test and needs a host without the first
    // page.
    Host().resetForTests();
    pump();

    page = open(copyExample(QStringLiteral("numbers.pvs3")));
    ASSERT_NE(page, nullptr);
    f = startTrainer(*page);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->SoundButton.Visible());
    EXPECT_EQ(f->SoundButton.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(f->BigPic.Visible());
    EXPECT_EQ(f->Text1.Left(), 720 + 1575 + 120);
    // The first sound has to start when the window opens, with no click. The list is asserted
    // non-empty because reading the last entry of an empty one would be undefined.
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), f->session().currentItem().source);
    // The count is taken before the answer so that the next item can be shown to play its sound
    // once, not twice.
    const size_t played = media->played.size();
    typeRight(*f);
    EXPECT_EQ(media->played.size(), played + 1);
    EXPECT_EQ(media->played.back(), f->session().currentItem().source);
    // The sound is ended first, so that playing again can only come from the click. The file name
    // alone would prove nothing, as it is the same item as before.
    media->finish();
    Click(f->SoundButton);
    EXPECT_TRUE(media->playing);
    EXPECT_EQ(media->played.back(), f->session().currentItem().source);
    // Return stops the sound.
    messages->answer(UI(343));
    Click(f->Command2);
    pump();
    EXPECT_FALSE(media->playing);
    EXPECT_TRUE(page->Visible());
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class TrainerRealAudio : public Trainer {};

TEST_F(TrainerRealAudio, TheSoundPlaysOnTheSoundServer)
{
    // Skipping leaves the test at this point, so a run without a sound server never builds the
    // real player.
    if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    auto real = std::make_unique<platform::QtMediaPlayer>();
    // Ownership passes to the platform in the next line. This plain pointer is kept only to look
    // at the player while it is installed.
    platform::QtMediaPlayer* player = real.get();
    // The real player must be in place before the trainer opens, because opening already plays the
    // first sound.
    platform::setMediaPlayer(std::move(real));
    frmVocabTest* f = startOnPackage(copyExample(QStringLiteral("numbers.pvs3")));
    ASSERT_NE(f, nullptr);
    int ended = 0;
    // Counting the end event shows that the sound ran through to its end, which the playing flag
    // alone could not tell apart from a sound that was stopped.
    f->MediaPlayer1.EndOfStream = [&] { ++ended; };
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->session().currentItem().source);
    ASSERT_TRUE(qvtest::WaitFor([&] { return ended == 1; }, 15000)) << "the sound never ended";
    Click(f->SoundButton);
    EXPECT_TRUE(player->isPlaying());
    typeRight(*f);
    EXPECT_EQ(player->currentFile(), f->session().currentItem().source);
    messages->answer(UI(343));
    Click(f->Command2);
    pump();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(Trainer, AccentButtonsInOrderInsertAtTheCaret)
{
    frmVocabTest* f = startOnText(
        textMatchFile(QStringLiteral("accents.PVL"), {"coffee", "boy", "song", "sugar"}, {"el café", "el niño", "la canción", "¿Qué?"}));
    ASSERT_NE(f, nullptr);
    QStringList buttons;
    // Element 0 of the control array is not one of the letters and stays hidden, so the letters
    // start at 1. They stand 495 apart: the first at 735 and the second at 1230.
    for (int k = 1; k <= f->cmdaccent.UBound(); ++k) {
        EXPECT_TRUE(f->cmdaccent(k).Visible());
        EXPECT_EQ(f->cmdaccent(k).Left(), 240 + 495 * k);
        EXPECT_EQ(f->cmdaccent(k).Top(), 2880);
        buttons << f->cmdaccent(k).Caption();
    }
    // The letters stand in the order the answers first use them, and each appears once: the é of
    // the last answer adds no second button after the one from the first.
    EXPECT_EQ(buttons, QStringList({"é", "ñ", "ó", "¿"}));
    EXPECT_FALSE(f->cmdaccent(0).Visible());

    // A click puts its letter at the caret, over the selection, and the focus stays.
    f->activateWindow();
    f->Text1.SetFocus();
    f->Text1.setText(QStringLiteral("ni_o"));
    auto* line = static_cast<QLineEdit*>(f->Text1.editor());
    // Selects the underscore, so the first click has something to replace. The caret is then at 3
    // with nothing selected, and the second click inserts its letter there.
    line->setSelection(2, 1);
    Click(f->cmdaccent(2));
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("niño"));
    EXPECT_EQ(line->cursorPosition(), 3);
    Click(f->cmdaccent(1));
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("niñéo"));
}

// A Polish lesson gets its own accent buttons in the Polish edition and in the English
// one, and its answer typed with them is right.
TEST_F(Trainer, APolishLessonsAccentButtonsInEveryEdition)
{
    QStringList rights;
    for (const char* r : {"łódź", "żółw", "źle", "ćma"}) rights << QString::fromUtf8(r);
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        // The edition's charset is set before the lesson is opened, so both the reading of the
        // file and the making of the buttons happen under it.
        state().FontCharset = e.fontCharset;
        // The file is built as bytes because its encoding is what matters: B3 is ł in
        // Windows-1250. The escape ends there because the o after it is not a hexadecimal digit.
        // The 4 in front is the number of pairs that follow.
        QByteArray b = "4\r\nS\xB3owa\r\n";
        for (const char* l : {"boat", "turtle", "badly", "moth"}) b += QByteArray(l) + "\r\n";
        for (const QString& r : rights) b += EncodeSingleByte(r, CodePage::Windows1250) + "\r\n";
        b += "\r\n1\r\n\r\n" + QByteArray::number(e.language) + "\r\n";
        frmVocabTest* f = startOnText(write(QStringLiteral("Polski.PVL"), b));
        ASSERT_NE(f, nullptr);
        QStringList buttons;
        for (int k = 1; k <= f->cmdaccent.UBound(); ++k)
            if (f->cmdaccent(k).Visible()) buttons << f->cmdaccent(k).Caption();
        // The letters come out in order of first use: ł, ó and ź from the first answer, ż from the
        // second and ć from the last.
        EXPECT_EQ(buttons.join(QString()), QString::fromUtf8("łóźżć"));
        // The answer asked, typed with the buttons for its accented letters.
        const QString answer = answerOf(*f);
        ASSERT_TRUE(rights.contains(answer)) << answer.toStdString();
        f->activateWindow();
        f->Text1.SetFocus();
        f->Text1.setText(QString());
        for (QChar c : answer) {
            // The list counts from 0 and the buttons from 1, hence the added 1 in the click. For
            // łódź the clicks go to buttons 1, 2 and 3, and the plain d between them is typed on
            // the keyboard, so clicks and keys must work in turn on the same caret.
            const qsizetype k = buttons.indexOf(QString(c));
            if (k >= 0) Click(f->cmdaccent(static_cast<int>(k) + 1));
            else qvtest::TypeRealKeys(f->Text1.editor(), QString(c));
        }
        EXPECT_EQ(f->Text1.Text(), answer);
        // The count is read just before Return, so that a rise of exactly one can be put down to
        // this answer.
        const int done = f->session().doneCount();
        QTest::keyClick(f->Text1.editor(), Qt::Key_Return);
        EXPECT_EQ(f->session().doneCount(), done + 1) << "judged right, the item is done";
        Host().resetForTests();
    }
}

TEST_F(Trainer, HelpShowsBothTexts)
{
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[10000 - 108] + QStringLiteral("\r\r") + state().UIText[10000 - 107]);
    // The comparison above would also hold if both texts were empty, so the start and the end are
    // checked against fixed words.
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Type the correct text into the white box")));
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral("the maximum score possible for that question is 50%.")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
}

TEST_F(Trainer, UnusableDataShowsTheReasonOnEachPage)
{
    // The pages offer the trainer; the answer of one pair turns out to hold no letter.
    const struct {
        const char* package;
        const char* page;
        const char* answer;
    } cases[] = {
        {"food.pvl3", "frmTextFront", "?!"},
        {"nature.pvp3", "frmPicFront", "   "},
        {"numbers.pvs3", "frmSoundFront", "..."},
        {"verbs.pgr3", "frmVGFront", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        page = open(copyExample(QString::fromLatin1(c.package)));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->formName(), QString::fromLatin1(c.page));
        const int tile = page->tileIndex(QStringLiteral("_tra_"));
        ASSERT_TRUE(page->tileVisible(tile));
        // The answer is spoiled only after the page has opened and offered its tile. The page's
        // own check has passed by then, and the refusal has to come from starting the trainer.
        state().RightItems(2) = QString::fromLatin1(c.answer);
        Click(page->Image1(tile));
        pump();
        EXPECT_EQ(trainer(), nullptr);
        EXPECT_TRUE(page->Visible());
        // The refusal is shown on the page itself: the tile goes, its label gives the reason, and
        // no message box appears.
        EXPECT_FALSE(page->tileVisible(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There is missing right match data."));
        EXPECT_TRUE(boxes() == 0);
        Host().resetForTests();
        pump();
    }

    // An exercise without pairs: refused too, with the load's own failure.
    page = open(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(page, nullptr);
    state().ItemCount = 0;
    state().ExerciseKindCode = 1001;
    state().VocabTestMode = 3;
    // The page is hidden by hand because the load is called directly here, without the tile click.
    // The refusal has to make it visible again.
    Host().hide(*page);
    try {
        Host().load<frmVocabTest>();
        // Reached only when the load throws nothing, which would otherwise pass unnoticed.
        ADD_FAILURE() << "the load went through";
    } catch (const VbError& e) {
        // 364 is the Visual Basic error for an object that was unloaded, which is how a form that
        // gives up during its own load appears to the caller.
        EXPECT_EQ(e.number(), 364);
    }
    pump();
    EXPECT_EQ(trainer(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(Trainer, ASingleGameFileOpensTheTrainerAndCloseEndsTheProgram)
{
    // A text file never offers the trainer; a package's single game does.
    const QString single = tempPath(QStringLiteral("_tra_food._vl3"));
    // The content is that of the ordinary food package; only the name differs. The copy fails if
    // the target already exists, so the result is asserted.
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("food.pvl3")), single));
    page = open(single);
    ASSERT_NE(page, nullptr);
    // No tile was clicked: opening the file alone must have started the trainer, with the front
    // page kept hidden behind it.
    frmVocabTest* f = trainer();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 12 questions remaining."));
    Click(f->Command2);
    pump();
    EXPECT_EQ(trainer(), nullptr);
    // In this mode Close takes the front page down as well, so the page pointer must not be used
    // after this point.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(Trainer, FullScreenScalesThePageAndKeepsTheSession)
{
    SetRandomSeed(9);
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    typeRight(*f);
    // A hint is put up before the switch so that there is passing state to lose. The caption and
    // the count of 11 must both survive the change of size.
    Click(f->Command8);
    const QString hint = f->HintLabel.Caption();
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->Visible());
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1.0);
    // The design width is multiplied by the current scale, and the tolerance of 2 leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(f->Text1BackLabel.Width(), 10455 * s, 2);
    EXPECT_EQ(f->Shape8.Left(), 0);
    EXPECT_EQ(f->Shape8.Width(), f->ScaleWidth());
    EXPECT_EQ(f->HintLabel.Caption(), hint);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    // The caption is measured in pixels and the label in twips, 15 to a pixel, so one side is
    // converted before they are compared. The enlarged mask must still fit its label.
    EXPECT_LE(f->HintLabel.captionWidthPixels() * 15.0, f->HintLabel.Width());
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(f->Text1BackLabel.Width(), 10455, 2);
}

TEST_F(Trainer, FoodPracticeJudgesTheAnswerAndShowsWhatIsRight)
{
    SetRandomSeed(5);
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    // What the answer box holds while "Correct !!" is up.
    QStringList boxTexts;
    // The responder runs while a box is up, which is the only moment to see what stands behind it;
    // afterwards the answer box is already cleared for the next item. Returning the first caption
    // presses the first button.
    messages->responder = [&](const MessageRequest& r) {
        if (r.prompt == QStringLiteral("Correct !!")) boxTexts << f->Text1.Text();
        return r.captions.value(0);
    };

    // Other spacing, case and punctuation: right; the box shows the exercise's spelling.
    const int first = f->session().current();
    const QString firstAnswer = answerOf(*f);
    QString typed = QStringLiteral("  ¡") + firstAnswer.toUpper() + QStringLiteral("!! ");
    // Each space becomes a dash between spaces, so "el pan" is typed with capitals, dashes and
    // exclamation marks around and between its words. All of that has to be ignored.
    typed.replace(u' ', QStringLiteral(" - "));
    type(*f, typed);
    ASSERT_EQ(corrects(), 1u);
    EXPECT_EQ(messages->last().title, state().ProductName);
    EXPECT_EQ(boxTexts, QStringList({firstAnswer}));
    EXPECT_TRUE(f->session().item(first).done);
    EXPECT_EQ(f->session().item(first).score, 100);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));

    // Not right: the red lines, the panel with a face at each marked paragraph, Skip.
    const int missed = f->session().current();
    const QString missedAnswer = answerOf(*f);
    // Dropping the last character gives an answer that is nearly right and exactly one short,
    // which is what the feedback text below must say.
    const QString shortAnswer = missedAnswer.chopped(1);
    type(*f, shortAnswer);
    EXPECT_EQ(f->session().current(), missed);
    EXPECT_TRUE(f->Command7.Visible());
    const vocab::Feedback& fb = f->session().feedback(1);
    EXPECT_EQ(f->lblfeedback.Caption(), fb.text);
    EXPECT_TRUE(fb.minus.contains(QStringLiteral("- Your answer is 1 character(s) too short.\r\r")));
    EXPECT_TRUE(fb.pattern.startsWith(QStringLiteral("The answer looks like this: ")));
    EXPECT_TRUE(f->PBFeedback.Visible());
    // Each feedback paragraph ends in two returns, so counting those pairs gives the number of
    // paragraphs. The panel must draw one smiling face for each good one and one sad face for each
    // bad one.
    const auto paragraphs = [](const QString& t) { return static_cast<size_t>(t.count(QStringLiteral("\r\r"))); };
    EXPECT_EQ(f->feedbackDrawing().smiles.size(), paragraphs(fb.plus));
    EXPECT_EQ(f->feedbackDrawing().sads.size(), paragraphs(fb.minus));
    EXPECT_GE(f->feedbackDrawing().smiles.size() + f->feedbackDrawing().sads.size(), 2u);
    const int firstScore = f->session().currentItem().score;
    EXPECT_EQ(f->session().currentItem().attemptAnswers[1], shortAnswer);
    EXPECT_EQ(f->session().currentItem().attemptScores[1], QString::number(firstScore) + u'%');
    // The pattern has one place for each character of the right answer, not of the shorter one
    // typed.
    EXPECT_EQ(f->session().partialPattern().size(), missedAnswer.size());
    // A second try on the same showing is judged again but not recorded.
    type(*f, QStringLiteral("zzz"));
    EXPECT_EQ(f->session().currentItem().score, 0);
    EXPECT_EQ(f->session().currentItem().attemptAnswers[1], shortAnswer);
    // Right after it: "Correct !!" and the next item, but the item is not done.
    typeRight(*f);
    EXPECT_EQ(corrects(), 2u);
    EXPECT_NE(f->session().current(), missed);
    EXPECT_FALSE(f->session().item(missed).done);
    // The right answer does not repair the score: the 0 from the second try stays until the item
    // is shown again.
    EXPECT_EQ(f->session().item(missed).score, 0);
    EXPECT_EQ(status(*f), QStringLiteral("Practice session: 11 questions remaining."));
    EXPECT_TRUE(f->lblfeedback.Caption().isEmpty());
    EXPECT_TRUE(f->feedbackDrawing().smiles.empty() && f->feedbackDrawing().sads.empty());

    // The rest of the session; the missed item comes back in a later round.
    int guard = 0;
    while (!f->session().over()) {
        ASSERT_LT(++guard, 30);
        // On its return the item must be on its second showing; the repeated tries within the
        // first one do not add to that number.
        if (f->session().current() == missed) EXPECT_EQ(f->session().currentItem().timesShown, 2);
        typeRight(*f);
        ASSERT_TRUE(f->session().invariantsHold());
    }
    EXPECT_TRUE(f->session().item(missed).done);
    EXPECT_EQ(status(*f), QStringLiteral("Finished!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("End of practice session."));
    // Twelve items give twelve right answers, and the missed one was answered right twice: once
    // after the wrong tries and once in the later round.
    EXPECT_EQ(corrects(), 13u);
    // After the end the check does nothing.
    type(*f, missedAnswer);
    EXPECT_EQ(corrects(), 13u);
}

TEST_F(Trainer, TheCheckClearsThePageBeforeCorrectIsShown)
{
    struct Case {
        const char* what;
        bool scoresFirst;
        bool wrongFirst;
    };
    const std::vector<Case> cases = {
        {"after Show Scores", true, false},
        {"after a wrong answer", false, true},
        {"after both", true, true},
    };
    const QString food = copyExample(QStringLiteral("Food.PVL"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        messages->shown.clear();
        // The same seed in each case brings up the same first item, so the cases differ only in
        // what was done before the right answer.
        SetRandomSeed(5);
        frmVocabTest* f = startOnText(food);
        ASSERT_NE(f, nullptr);
        // The wrong answer comes before the scores because judging an answer hides them again. In
        // the other order the last case would start without the scores in view.
        if (c.wrongFirst) {
            type(*f, answerOf(*f).chopped(1));
            ASSERT_TRUE(f->Command7.Visible());
            ASSERT_FALSE(f->lblfeedback.Caption().isEmpty());
        }
        if (c.scoresFirst) {
            Click(f->ShowScoresButton);
            ASSERT_TRUE(f->TestScoresText.Visible());
            ASSERT_TRUE(f->Command9.Visible());
        }
        // What the learner sees behind the box.
        struct Seen {
            // These values are copied while the box is up. Read after typeRight returns, they
            // would only show the page once it had moved on, and a late clearing would go unseen.
            bool skip, scores, print;
            QString feedback;
        };
        std::vector<Seen> seen;
        messages->responder = [&](const MessageRequest& r) {
            if (r.prompt == QStringLiteral("Correct !!"))
                seen.push_back({f->Command7.Visible(), f->TestScoresText.Visible(), f->Command9.Visible(),
                                f->lblfeedback.Caption()});
            return r.captions.value(0);
        };
        typeRight(*f);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].skip);
        EXPECT_FALSE(seen[0].scores);
        EXPECT_FALSE(seen[0].print);
        EXPECT_EQ(seen[0].feedback, QString());
        // The responder refers to this pass's list and window, so it is taken away before they go
        // out of use.
        messages->responder = nullptr;
    }
}

TEST_F(Trainer, ATestScoresEachOptionAndHalvesAfterAHint)
{
    struct Run {
        int option;         // 0 partial credit, 1 whole words only, 2 whole answer only
        const char* answer;
        bool hint;
        const char* typed;
        int score;
        const char* recorded;
    };
    // The first three rows give the same answer with one wrong letter under each option: 83, 80
    // and 0. The last two use a hint: a right answer then earns 50 in place of 100, and the record
    // gets the hint mark after the typed text.
    const Run runs[] = {
        {0, "the big red car", false, "the big rad car", 83, "the big rad car"},
        {1, "the big red car", false, "the big rad car", 80, "the big rad car"},
        {2, "the big red car", false, "the big rad car", 0, "the big rad car"},
        {0, "house", true, "House!", 50, "House! (+ Hint)"},
        {0, "house", true, "hous", 32, "hous (+ Hint)"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(std::string(r.typed) + " option " + std::to_string(r.option));
        page = open(textMatchFile(QStringLiteral("one.PVL"), {QStringLiteral("prompt")}, {QString::fromUtf8(r.answer)}));
        ASSERT_NE(page, nullptr);
        // The options go in before the launch because the dialog is left out here. The reply asks
        // for one item, as the lesson has one pair, and leaves case-sensitivity off, which lets
        // "House!" count as right for "house".
        ASSERT_TRUE(vocab::ApplyTestTypeReply(vocab::TestTypeReply(r.option, false, 1)));
        frmVocabTest* f = launch(4);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->session().inTest());
        EXPECT_FALSE(f->PBFeedback.Visible());
        if (r.hint) Click(f->Command8);
        type(*f, QString::fromUtf8(r.typed));
        EXPECT_TRUE(f->session().over());
        EXPECT_EQ(corrects(), 0u) << "no box for a right answer in a test";
        EXPECT_EQ(f->session().item(1).score, r.score);
        EXPECT_EQ(f->session().item(1).answerText, QString::fromUtf8(r.recorded));
        EXPECT_EQ(f->session().item(1).attemptScores[1], QString::number(r.score) + u'%');
        // With a single item the final score is that item's own score, so the rule for one answer
        // can be read straight from the box.
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Your final score is %1%").arg(r.score));
        Host().resetForTests();
        pump();
        messages->shown.clear();
    }
}

TEST_F(Trainer, ALongAnswerShrinksTheBoxFontToItsFloorAndGrowsTheBox)
{
    frmVocabTest* f = startOnText(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    f->Text1.setText(QStringLiteral("el pan"));
    EXPECT_EQ(f->Text1.FontSize(), 24);
    const double height = f->Text1.Height();
    // Shrinks a point at a time while too wide.
    f->Text1.setText(QString(60, u'm'));
    EXPECT_LT(f->Text1.FontSize(), 24);
    EXPECT_GT(f->Text1.FontSize(), 4);
    QString longText;
    // 2800 characters cannot fit on the line even at size 4. Once the font can shrink no further,
    // the box has to grow in height.
    for (int k = 0; k < 400; ++k) longText += QStringLiteral("comida ");
    f->Text1.setText(longText);
    EXPECT_EQ(f->Text1.FontSize(), 4);
    EXPECT_GT(f->Text1.Height(), height);
    // The box stays centred on its white back.
    EXPECT_NEAR(f->Text1.Top() + (f->Text1.Height() - 120) / 2,
                f->Text1BackLabel.Top() + f->Text1BackLabel.Height() / 2, 2);
    // A short text again: the start size and the height it had.
    f->Text1.setText(QStringLiteral("el pan"));
    // Size and height must come back from the short text itself, so nothing of the long one may
    // remain in the layout.
    EXPECT_EQ(f->Text1.FontSize(), 24);
    EXPECT_NEAR(f->Text1.Height(), height, 1);
}

TEST_F(Trainer, ThePanelShrinksToFitAndRedrawsLargerInFullScreen)
{
    SetRandomSeed(9);
    // Both pairs have the same answer, so the scrambled text below is wrong in the same way
    // whichever prompt is drawn first.
    frmVocabTest* f = startOnText(textMatchFile(QStringLiteral("long.PVL"), {QStringLiteral("prompt"), QStringLiteral("other")},
                                                {QStringLiteral("the big red car in the old town"), QStringLiteral("the big red car in the old town")}));
    ASSERT_NE(f, nullptr);
    type(*f, QStringLiteral("car red big the in town old thee"));
    ASSERT_TRUE(f->Command7.Visible());
    // This is a copy and has to be, since the switch to full screen draws the panel again and the
    // two drawings are then compared.
    const vocab::FeedbackDrawing before = f->feedbackDrawing();
    EXPECT_GE(before.smiles.size(), 3u);
    EXPECT_GE(before.sads.size(), 1u);
    EXPECT_FALSE(before.cutOff);
    f->ResizePic_Click();
    ASSERT_EQ(state().FullScreen, 1);
    const vocab::FeedbackDrawing after = f->feedbackDrawing();
    EXPECT_GT(after.fontSize, before.fontSize);
    // The text is the same in both sizes, so the number of faces must not change; only the font
    // and the faces grow.
    EXPECT_EQ(after.smiles.size(), before.smiles.size());
    EXPECT_GT(after.smiles.front().width(), before.smiles.front().width());
    EXPECT_EQ(f->feedbackImage().size(), f->PBFeedback.size());
}

// The learner types an answer, judges it with Return, goes to OK with Tab and types the
// next answer there: every letter of it goes into the answer box, OK's frame ending with
// the first, and Return judges the whole answer, in practice and in a test alike. So too
// where a click on the window's ground ends OK's frame before the answer, and where the
// learner tabs on between the letters, to every stop of the window in turn.
TEST_F(Trainer, AnAnswerTypedAfterATabToOkIsTypedWholeAndJudgedRight)
{
    enum class Way { TabToOk, TabToOkAndAClickOnTheGround, TabBetweenTheLetters };
    struct Case {
        const char* what;
        bool test;
        Way way;
        QString end;   // the box that ends the session
    };
    const QString practiceEnd = QStringLiteral("End of practice session."), testEnd = QStringLiteral("Your final score is 100%");
    const Case cases[] = {
        {"practice", false, Way::TabToOk, practiceEnd},
        {"a test", true, Way::TabToOk, testEnd},
        {"practice, a click on the ground", false, Way::TabToOkAndAClickOnTheGround, practiceEnd},
        {"a test, a click on the ground", true, Way::TabToOkAndAClickOnTheGround, testEnd},
        {"practice, Tab between the letters", false, Way::TabBetweenTheLetters, practiceEnd},
        {"a test, Tab between the letters", true, Way::TabBetweenTheLetters, testEnd},
    };
    // Neither answer has an accented letter, so both can be typed on the keyboard alone.
    const QString lesson =
        textMatchFile(QStringLiteral("fruit.PVL"), {"la manzana", "the orange"}, {"apple", "naranja"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        pump();
        messages->shown.clear();
        SetRandomSeed(3);
        frmVocabTest* f = startOnText(lesson);
        ASSERT_NE(f, nullptr);
        if (c.test) {
            inDialog([](frmSortOutTestType& d) { Click(d.OKButton); });
            Click(f->TestButton);
            pump();
            f = trainer();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->session().inTest());
        }
        f->activateWindow();
        // The keys below are sent to the window and reach whatever holds the focus, so the window
        // must really be active before the first one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        const QPointer<frmVocabTest> window(f);
        std::vector<int> asked;

        // The first answer, typed where the caret opens and judged with Return.
        asked.push_back(f->session().current());
        const QString first = answerOf(*f);
        EXPECT_EQ(qvtest::TypedIntoBoxProblems(*f, f->Text1, first).join(u'\n').toStdString(), "");
        // Sent to the window and not to the answer box, so the key takes the way a real one does.
        // A focus left in the wrong place would show up here.
        QTest::keyClick(f->windowHandle(), Qt::Key_Return);
        ASSERT_EQ(trainer(), f);
        ASSERT_FALSE(f->session().over());
        ASSERT_EQ(qvtest::CaretBox(*f), &f->Text1) << "the caret is back in the empty box";
        EXPECT_TRUE(f->Text1.Text().isEmpty());

        asked.push_back(f->session().current());
        const QString second = answerOf(*f);
        if (c.way == Way::TabBetweenTheLetters) {
            const qvtest::LetterOnFrames typed = qvtest::TypedAfterEveryTabProblems(*f, f->Text1, second);
            EXPECT_EQ(typed.problems.join(u'\n').toStdString(), "");
            // An empty list would mean that Tab never reached a framed control, and the check of
            // the letters would then have tested nothing.
            EXPECT_FALSE(typed.framed.empty());
        } else {
            // Tab frames OK; the next answer typed there goes whole into the box.
            QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
            ASSERT_EQ(qvtest::FramedControl(*f), &f->Command1) << "Tab frames OK";
            if (c.way == Way::TabToOkAndAClickOnTheGround) {
                const QPoint ground = qvtest::GroundPoint(*f);
                // A negative coordinate means that no free spot was found on the window, and a
                // click there would test nothing.
                ASSERT_GE(ground.x(), 0);
                QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, ground);
                EXPECT_EQ(qvtest::FramedControl(*f), nullptr) << "the click ends the frame";
                EXPECT_EQ(qvtest::CaretBox(*f), &f->Text1) << "and gives the answer box the caret back";
            }
            EXPECT_EQ(qvtest::TypedIntoBoxProblems(*f, f->Text1, second).join(u'\n').toStdString(), "");
        }
        QTest::keyClick(f->windowHandle(), Qt::Key_Return);

        EXPECT_EQ(trainer(), window.data()) << "the same window";
        EXPECT_EQ(status(*f), QStringLiteral("Finished!"));
        // A letter lost to the framed control would leave the answer too short, so this complaint
        // must appear neither in a box nor in the feedback.
        for (const MessageRequest& m : messages->shown)
            EXPECT_FALSE(m.prompt.contains(QStringLiteral("too short"))) << m.prompt.toStdString();
        EXPECT_FALSE(f->lblfeedback.Caption().contains(QStringLiteral("too short")));
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_EQ(messages->last().prompt, c.end);
        EXPECT_EQ(corrects(), c.test ? 0u : 2u);
        for (size_t k = 0; k < asked.size(); ++k) {
            // The item numbers were noted in the order asked, so the first belongs with the first
            // answer typed. Entry 1 is the attempt of the first showing, and 100 shows that the
            // whole answer was judged at once.
            const auto& item = f->session().item(asked[k]);
            EXPECT_EQ(item.attemptAnswers[1], k == 0 ? first : second) << "the answer recorded";
            EXPECT_EQ(item.score, 100);
        }
    }
}

} // namespace

} // namespace vocabtrainer
