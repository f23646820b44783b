// The Multi-Choice page as the learner uses it: the example quiz played to its end, the
// arrows, Restart, pictures and the two sound players, the rows on the page at the
// design size and in full screen, the question's label or scrolling box, Help, the
// worksheet's round trip, Close by every road, and data the page must survive.
#include "MultiChoiceTestSupport.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/layout/LayoutTags.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/media/Placeholders.h"
#include "quizzes/multichoice/ChoiceLayout.h"
#include "support/TeacherActivity.h"
#include "support/WindowFit.h"
#include <QFileInfo>

namespace multichoicepage {

using namespace qv;
using mctest::Answer;
using mctest::Question;

namespace {

QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// The helpers read captions and visibility from the controls, so a page that failed to show what
// the quiz holds would be noticed. Only the answer orders come from the quiz itself.
class MultiChoicePage : public mctest::MultiChoiceTest {
protected:
    // What the learner sees of a row.
    struct Seen {
        QString answer, feedback;
        bool feedbackShown;
    };
    static Seen Row(const frmMultiOutput& f, int r)
    {
        return {f.Label2(r).Caption(), f.Label5(r).Caption(), f.Label5(r).Visible()};
    }
    static QString Score(const frmMultiOutput& f) { return f.Label9.Caption(); }
    // The answer order of every question, walked with ">" from the question shown.
    static std::vector<std::vector<int>> Orders(frmMultiOutput& f)
    {
        // Leaves the page on its last question. The loop has to stop by number, because ">" does
        // nothing there and pressing on would not end.
        std::vector<std::vector<int>> orders;
        for (;;) {
            std::vector<int> order;
            for (int r = 0; r < f.quiz().rowCount(); ++r)
                order.push_back(f.quiz().answerInRow(r));
            orders.push_back(order);
            if (f.quiz().current() >= f.quiz().questionCount())
                return orders;
            Click(f.Command4);
        }
    }
    static std::vector<QString> Answers(const frmMultiOutput& f)
    {
        std::vector<QString> v;
        for (int r = 0; r < f.quiz().rowCount(); ++r)
            v.push_back(f.Label2(r).Caption());
        return v;
    }
};

// The answer of question 1 .. 5 of the example quiz that is right, and one that is wrong.
const char* const kRight[] = {"el sol", "el \xc3\xa1rbol", "el arco iris", "the snow", "Hace sol."};
// Both lists are indexed by question number less one. The accented letters are written as UTF-8
// bytes, so they have to be read with fromUtf8 and not fromLatin1.
const char* const kWrong[] = {"la luna", "la hoja", "la nube", "the sea", "Hace fr\xc3\xad" "o."};

TEST_F(MultiChoicePage, TheExampleQuizPlaysToItsEndFromTheTextFileAndThePackage)
{
    // The text file and the package must lead to the same page, so one script plays both, each on
    // a fresh program.
    for (const char* file : {"Quiz.PVM", "quiz.pvm3"}) {
        SCOPED_TRACE(file);
        Host().resetForTests();
        ASSERT_EQ(OpenMultiChoiceFile(Example(file)), 0);
        frmMultiOutput* f = Page();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(f->Caption(), QStringLiteral("Multi-Choice - Quarvelin Play - ") + state().ExerciseFileName);
        EXPECT_EQ(state().ExerciseFileName, QString::fromLatin1(file));
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 1 of 5"));
        EXPECT_EQ(f->Label15(0).Caption(), QStringLiteral("Multi-Choice - Quarvelin Play "));
        EXPECT_EQ(f->Label6.Caption(), QStringLiteral(" Nature quiz "));
        EXPECT_EQ(f->Label7.Caption(), QStringLiteral("Choose the right answer. Click an answer to see if you are right."));
        EXPECT_EQ(f->Text2.Text().left(16), QStringLiteral("Multiple Choice:"));
        EXPECT_EQ(f->Command6.Caption(), QStringLiteral("Restart"));
        EXPECT_EQ(f->Command2.Caption(), QStringLiteral("<<<   Close"));
        EXPECT_EQ(f->Label8.Caption(), QStringLiteral("Score:"));
        EXPECT_EQ(Score(*f), QStringLiteral("0"));
        EXPECT_EQ(VisibleRows(*f), 3);
        // The page holds ten rows from the start. Hidden ones keep their letters, and with three
        // answers only rows 0 to 2 show, none of them with feedback yet.
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(f->Command1(r).Caption(), QString(QChar(char16_t(u'a' + r))));
            EXPECT_EQ(f->Label2(r).Visible(), r < 3);
            EXPECT_EQ(f->Label2Shape(r).Visible(), r < 3);
            EXPECT_EQ(f->Label5Shape(r).Visible(), r < 3);
            EXPECT_FALSE(f->Label5(r).Visible());
        }
        EXPECT_TRUE(f->CoverLabel.Visible()) << "no quiz sound: the recorder is covered";
        EXPECT_FALSE(f->MediaPlayer1.Visible());

        // Question 1 right: 100. Question 2 wrong, then right: 50, then 66.
        ClickAnswer(*f, QString::fromUtf8(kRight[0]));
        EXPECT_EQ(Score(*f), QStringLiteral("100"));
        // The row depends on the deal, so it is looked up and remembered; after the way back the
        // same answer must stand in the same row.
        const int row = RowOf(*f, QString::fromUtf8(kRight[0]));
        EXPECT_TRUE(f->Label5(row).Visible());
        EXPECT_EQ(f->Label5(row).ForeColor(), QColor(255, 0, 0)) << "right or wrong, the feedback is red";
        // The literal is split after \xab because a hex escape runs on over hex digits, and the e
        // of "el" is one.
        EXPECT_EQ(f->Label5(row).Caption(), QString::fromUtf8("\xc2\xa1Muy bien! The sun is \xc2\xab" "el sol\xc2\xbb."));
        // "<" on the first question does nothing.
        Click(f->Command3);
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 1 of 5"));
        Click(f->Command4);
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 2 of 5"));
        // Row 0 may be the row clicked on question 1; the new question still has to start with it
        // hidden.
        EXPECT_FALSE(f->Label5(0).Visible());
        ClickAnswer(*f, QString::fromUtf8(kWrong[1]));
        EXPECT_EQ(Score(*f), QStringLiteral("50"));
        EXPECT_EQ(f->Label5(RowOf(*f, QString::fromUtf8(kWrong[1]))).ForeColor(), QColor(255, 0, 0)) << "wrong: red";
        ClickAnswer(*f, QString::fromUtf8(kRight[1]));
        EXPECT_EQ(Score(*f), QStringLiteral("66"));
        // Kept to compare with the second visit, where the order drawn at the start must appear
        // again.
        const std::vector<QString> second = Answers(*f);

        // Back to question 1: its order and its feedback as they were.
        Click(f->Command3);
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 1 of 5"));
        EXPECT_TRUE(f->Label5(row).Visible());
        EXPECT_EQ(RowOf(*f, QString::fromUtf8(kRight[0])), row);
        Click(f->Command4);
        EXPECT_EQ(Answers(*f), second);
        EXPECT_TRUE(f->Label5(RowOf(*f, QString::fromUtf8(kWrong[1]))).Visible());
        EXPECT_TRUE(f->Label5(RowOf(*f, QString::fromUtf8(kRight[1]))).Visible());

        // The rest, to the end; ">" on the last question does nothing.
        for (int q = 2; q < 5; ++q) {
            // Starts from question 2, so the three rounds answer questions 3, 4 and 5 at the first
            // try.
            Click(f->Command4);
            EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question %1 of 5").arg(q + 1));
            ClickAnswer(*f, QString::fromUtf8(kRight[q]));
        }
        // The last question has two answers, so the third row of the earlier questions must have
        // been hidden.
        EXPECT_EQ(VisibleRows(*f), 2);
        Click(f->Command4);
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 5 of 5"));
        // Question 2 took the only extra click: 5 / 6 is 83.33, and the fraction is dropped.
        EXPECT_EQ(Score(*f), QStringLiteral("83"));   // 5 right in 6 counted clicks
        EXPECT_TRUE(messages->shown.empty());
    }
}

TEST_F(MultiChoicePage, RestartDrawsNewOrdersFromTheSameDataAndShowsQuestionOneWithNoScore)
{
    std::vector<Question> questions;
    // Six answers have 720 orders, and six questions together 720 to the sixth power, about 1.4
    // followed by 17 digits. The same set of orders after Restart would therefore hardly come by
    // chance.
    for (int q = 0; q < 6; ++q)
        questions.push_back(Plain(QStringLiteral("question %1").arg(q + 1), 6));
    Quiz(questions);
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    // This walk ends on question 6, so the right answer below is given there, and Restart has to
    // lead back to question 1.
    const std::vector<std::vector<int>> before = Orders(*f);
    ClickAnswer(*f, QStringLiteral("answer 1"));
    ASSERT_EQ(Score(*f), QStringLiteral("100"));

    // The pointer becomes null when the window is deleted, which tells a page loaded anew from the
    // old one merely reset.
    QPointer<frmMultiOutput> first(f);
    Click(f->Command6);
    pump();
    EXPECT_TRUE(first.isNull()) << "the page was unloaded";
    frmMultiOutput* g = Page();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->Label4.Caption(), QStringLiteral("Question 1 of 6"));
    EXPECT_EQ(Score(*g), QStringLiteral("0"));
    for (int r = 0; r < 6; ++r)
        EXPECT_FALSE(g->Label5(r).Visible());
    EXPECT_NE(Orders(*g), before);
    // Restart keeps the exercise and the default feedback written at the first load.
    EXPECT_EQ(state().MCQuestionCount, 6);
    // The default texts are in the shared data, not on the page, so they outlast the unloading.
    // The first answer is the right one and the third is wrong.
    EXPECT_EQ(state().MCFeedbackTexts(0, 2), QStringLiteral("Wrong !!"));
    EXPECT_EQ(state().MCFeedbackTexts(0, 0), QStringLiteral("Correct !!"));
}

TEST_F(MultiChoicePage, APictureStandsLeftOfTheQuestionAndAnUnreadableOneShowsThePlaceholder)
{
    // A file that exists but cannot be read as a picture, beside missing.png, which is not there
    // at all: both have to end in the placeholder.
    QFile broken(tempPath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    Quiz({{QStringLiteral("What is it?"), {{QStringLiteral("a cat"), QString(), true}}, Picture(QStringLiteral("cat.png")), {}},
          {QStringLiteral("And this?"), {{QStringLiteral("a dog"), QString(), true}}, QString(), {}},
          {QStringLiteral("This one?"), {{QStringLiteral("a cow"), QString(), true}}, QStringLiteral("broken.png"), {}},
          {QStringLiteral("And here?"), {{QStringLiteral("a hen"), QString(), true}}, QStringLiteral("missing.png"), {}}});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    struct Expect {
        bool shown;
        QString picture;
    } expects[] = {
        {true, tempPath(QStringLiteral("cat.png"))},
        {false, QString()},
        {true, PlaceholderPictureResource()},
        {true, PlaceholderPictureResource()},
    };
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q + 1);
        const Expect& e = expects[q];
        EXPECT_EQ(f->Image1.Visible(), e.shown);
        EXPECT_EQ(f->Image1Shape.Visible(), e.shown);
        EXPECT_EQ(f->Image1.hasPicture(), e.shown);
        if (e.shown)
            EXPECT_EQ(f->Image1.Picture(), e.picture);
        // The question starts right of the picture, or at the band's left edge.
        VbControl& text = f->maintextlabel.Visible() ? static_cast<VbControl&>(f->maintextlabel) : f->MainText;
        // The question stands in the label or in the box, whichever is visible, and its left edge
        // is measured on that one. The loop goes on to compare it with the picture's right edge
        // plus 120, the gap at the design size.
        EXPECT_TRUE(text.Visible());
        if (e.shown)
            EXPECT_GE(text.Left(), f->Image1.Left() + f->Image1.Width() + 120);
        else
            EXPECT_LT(text.Left(), f->Image1.Left() + f->Image1.Width());
        // Moves to the next expectation; after the fourth question the click has no effect.
        Click(f->Command4);
    }
    // A picture that fails to load is not reported to the learner in a message.
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(MultiChoicePage, SoundsLoadOnTheirOwnPlayersAndNothingPlaysUntilAPlayerIsPressed)
{
    // The quiz has a sound of its own and so does question 1 but not question 2, so both players
    // can be seen to come and go independently.
    Quiz({{QStringLiteral("Listen."), {{QStringLiteral("rain"), QString(), true}}, {}, QStringLiteral("rain.wav")},
          {QStringLiteral("No sound."), {{QStringLiteral("sun"), QString(), true}}, {}, {}}},
         QStringLiteral("Weather"), QStringLiteral("intro.wav"));
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    // Loading a file into a player must not start it.
    EXPECT_TRUE(media->played.empty()) << "nothing plays by itself";
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_TRUE(f->MediaPlayer1.Enabled());
    EXPECT_EQ(f->MediaPlayer1.FileName(), tempPath(QStringLiteral("intro.wav")));
    EXPECT_TRUE(f->quizlabel.Visible());
    EXPECT_EQ(f->quizlabel.Caption(), QStringLiteral("Play Sound File for this Quiz"));
    EXPECT_TRUE(f->MediaPlayer2.Visible());
    EXPECT_EQ(f->MediaPlayer2.FileName(), tempPath(QStringLiteral("rain.wav")));
    EXPECT_TRUE(f->thisqlabel.Visible());
    EXPECT_EQ(f->thisqlabel.Caption(), QStringLiteral("Play Sound File for this Question"));
    EXPECT_FALSE(f->CoverLabel.Visible());
    // The question leaves room for its player; the player's label stands above it.
    VbControl& text = f->maintextlabel.Visible() ? static_cast<VbControl&>(f->maintextlabel) : f->MainText;
    // The question's right edge has to end before the player starts, or its text would run under
    // the player.
    EXPECT_LE(text.Left() + text.Width(), f->MediaPlayer2.Left());
    EXPECT_LE(f->thisqlabel.Top() + f->thisqlabel.Height(), f->MediaPlayer2.Top());
    EXPECT_NEAR(f->thisqlabel.Left(), f->MediaPlayer2.Left(), 1);

    // The question player's own bar plays its sound; Help stops it.
    PressPlay(f->MediaPlayer2);
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played.back(), tempPath(QStringLiteral("rain.wav")));
    EXPECT_EQ(f->MediaPlayer2.PlayState(), 2);
    Click(f->HelpPic);
    // Help stops the sound before its message comes up, so nothing plays behind the message.
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith("Look at the question or prompt in the white box"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    // One button is labelled and the other three captions are blanks.
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));
    EXPECT_TRUE(messages->last().icon.isEmpty());

    // The quiz player plays the quiz's sound; the next question has none: its player goes.
    PressPlay(f->MediaPlayer1);
    // The last file played shows that the first player did not take over the question's sound.
    EXPECT_EQ(media->played.back(), tempPath(QStringLiteral("intro.wav")));
    Click(f->Command4);
    // Moving to a question without a sound hides and disables only the question's player; the
    // quiz's player is left alone and its sound goes on.
    EXPECT_FALSE(f->MediaPlayer2.Visible());
    EXPECT_FALSE(f->MediaPlayer2.Enabled());
    EXPECT_FALSE(f->thisqlabel.Visible());
    EXPECT_TRUE(media->playing) << "the quiz's sound plays on";
    // Still two starts, the two presses: the move to question 2 neither restarted the quiz's sound
    // nor played another.
    EXPECT_EQ(media->played.size(), 2u);
}

TEST_F(MultiChoicePage, TheRecorderIsUncoveredByTheFirstQuestionWithASoundAndOnlyANewLoadCoversIt)
{
    // Only the middle question has a sound, so the page can be seen before, on and after it.
    Quiz({Plain(QStringLiteral("one"), 2), {QStringLiteral("two"), {{QStringLiteral("x"), QString(), true}}, {}, QStringLiteral("two.wav")},
          Plain(QStringLiteral("three"), 2)});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CoverLabel.Visible());
    // The cover lies over the record picture: a press there reaches no recorder.
    const QPoint record = f->Recorder.recbuttonimage(0).widget()->geometry().center();
    // childAt gives the topmost widget at the point, which shows who would receive a press there.
    // Visibility alone would not tell whether the cover really lies over the button.
    EXPECT_EQ(f->childAt(record), &f->CoverLabel);
    Click(f->Command4);
    EXPECT_FALSE(f->CoverLabel.Visible());
    EXPECT_EQ(f->childAt(record), &f->Recorder.recbuttonimage(0));
    // Goes on to question 3 and back to question 1, neither of which has a sound. The cover must
    // not return there, since it is lifted once for the life of the page.
    Click(f->Command4);
    Click(f->Command3);
    Click(f->Command3);
    EXPECT_FALSE(f->CoverLabel.Visible());
    Click(f->ResizePic);
    EXPECT_FALSE(f->CoverLabel.Visible()) << "a re-layout does not cover it again";
    Click(f->ResizePic);
    // Restart unloads the page and loads a new one, which starts on question 1 and so begins
    // covered again.
    Click(f->Command6);
    pump();
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->CoverLabel.Visible());
}

TEST_F(MultiChoicePage, RowsTakeThePlannedPlacesAtTheDesignSizeAndRefitInFullScreen)
{
    std::vector<Question> questions;
    // One answer reaches the caps on button and shape, ten makes the rows smallest, and four lies
    // between.
    for (int m : {1, 10, 4})
        questions.push_back(Plain(QStringLiteral("%1 answers").arg(m), m));
    // Makes the feedback column of the ten-answer question the longer one, so the balancing has
    // something to do.
    questions[1].answers[3].feedback = QStringLiteral("A much longer feedback line than any of the answers here.");
    Quiz(questions);
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);

    // Builds the plan again from what the page shows, its answer area, its captions and the
    // current scale, then compares the controls with it. This shows that the page feeds the plan
    // correctly; the fixed numbers after each call tie the plan itself to known values.
    const auto check = [&](int m) {
        SCOPED_TRACE(testing::Message() << m << " answers, full screen " << state().FullScreen);
        const double s = state().LayoutScale.toDouble();
        std::vector<QString> answers, feedback;
        // Feedback captions are filled even while hidden, because the column widths have to be
        // settled before anything is clicked.
        for (int r = 0; r < m; ++r) {
            answers.push_back(f->Label2(r).Caption());
            feedback.push_back(f->Label5(r).Caption());
        }
        const quiz::Box area{f->Shape6.Left(), f->Shape6.Top(), f->Shape6.Width(), f->Shape6.Height()};
        const quiz::AnswerRowsPlan plan = quiz::PlanAnswerRows(
            area, m, quiz::BalanceColumns(quiz::WidestText(answers), quiz::WidestText(feedback)), s);
        EXPECT_EQ(VisibleRows(*f), m);
        for (int r = 0; r < m; ++r) {
            const quiz::AnswerRow& row = plan.rows[static_cast<size_t>(r)];
            // One unit of tolerance leaves room for positions that are rounded when they are set
            // on a control.
            EXPECT_NEAR(f->Command1(r).Top(), row.button.top, 1);
            EXPECT_NEAR(f->Command1(r).Width(), row.button.width, 1);
            EXPECT_NEAR(f->Label2Shape(r).Left(), row.answer.left, 1);
            EXPECT_NEAR(f->Label2Shape(r).Width(), row.answer.width, 1);
            EXPECT_NEAR(f->Label5Shape(r).Left(), row.feedback.left, 1);
            EXPECT_NEAR(f->Label5Shape(r).Height(), row.feedback.height, 1);
            // Labels sit in their shapes, 60 s in from the left.
            EXPECT_NEAR(f->Label2(r).Left(), row.answer.left + 60 * s, 1);
            // The inset of 60 s is on both sides, so the label is 120 s narrower than its shape.
            EXPECT_NEAR(f->Label2(r).Width(), row.answer.width - 120 * s, 1);
            // A label may shrink to fit its shape but must not grow past the starting size for
            // this number of answers; the half point allows for rounding.
            EXPECT_LE(f->Label2(r).FontSize(), quiz::AnswerFontStart(m, s) + 0.5);
        }
        return plan;
    };

    // At the design size the worked values hold.
    quiz::AnswerRowsPlan one = check(1);
    // The row is the whole area, 3855 high, so both caps apply: 495 for the button and 940 for the
    // shape.
    EXPECT_EQ(one.buttonSide, 495);
    EXPECT_EQ(one.rows[0].answer.height, 940);
    EXPECT_EQ(f->Label2(0).FontSize(), 22);
    Click(f->Command4);
    quiz::AnswerRowsPlan ten = check(10);
    // 3855 / 10 is 385.5, rounded to the even 386, and the button is that less 60.
    EXPECT_EQ(ten.rowHeight, 386);
    EXPECT_EQ(ten.buttonSide, 326);
    // With a feedback more than 1.2 times as wide as the answers the ratio is 0.9 * 1.2 / 1.1,
    // about 0.98. Equal columns would give only 0.9 / 1.1, about 0.82, so 0.9 tells the two apart.
    EXPECT_GE(ten.feedbackWidth, ten.answerWidth * 0.9) << "the long feedback gets its share";

    // Full screen: everything at the new scale, on this question and the next.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double s = state().LayoutScale.toDouble();
    EXPECT_GT(s, 1.2);
    ten = check(10);
    // The row is rounded after scaling and then loses 60 s. Multiplying the 326 of the design size
    // by s would give a slightly different number.
    EXPECT_NEAR(ten.buttonSide, std::nearbyint(3855 * s / 10) - 60 * s, 1);
    // Question 1 was laid out at the design size before, so going back shows that a question is
    // planned anew at the present scale and not kept.
    Click(f->Command3);
    one = check(1);
    EXPECT_NEAR(one.buttonSide, 495 * s, 1e-6);
    Click(f->Command4);
    Click(f->Command4);
    check(4);

    // And back: the design size again.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // The scale must return to exactly 1, or positions would drift with each change to full screen
    // and back.
    EXPECT_EQ(state().LayoutScale.toDouble(), 1);
    check(4);
}

TEST_F(MultiChoicePage, ALongQuestionScrollsInItsBoxAndAShortOneStandsInTheLabel)
{
    // Long enough that at the design size it cannot fit the box in a font of 16, the smallest at
    // which a question stands in the label.
    const QString longQuestion =
        QStringLiteral("Read this carefully, because it is a long question: which of the following words names "
                       "the small animal that lives in the garden, eats the lettuce at night, carries its house "
                       "on its back and leaves a shining trail behind it on the paths and walls in the morning?");
    Quiz({Plain(QStringLiteral("Which one?"), 3), Plain(longQuestion, 3)});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->maintextlabel.Visible());
    EXPECT_FALSE(f->MainText.Visible());
    EXPECT_EQ(f->maintextlabel.Caption(), QStringLiteral("Which one?"));
    // A short question keeps the starting size and is not shrunk.
    EXPECT_EQ(f->maintextlabel.FontSize(), 22);
    // Centred on the box.
    EXPECT_NEAR(f->maintextlabel.Top() + f->maintextlabel.Height() / 2, f->MainText.Top() + f->MainText.Height() / 2, 8);
    // The label is set in from the box by 180, so the text does not touch the frame.
    EXPECT_NEAR(f->maintextlabel.Left(), f->MainText.Left() + 180, 1);

    Click(f->Command4);
    EXPECT_FALSE(f->maintextlabel.Visible());
    EXPECT_TRUE(f->MainText.Visible());
    EXPECT_EQ(f->MainText.Text(), longQuestion);

    // Each layout makes the choice anew at its scale.
    for (int fullScreen : {1, 0}) {
        Click(f->ResizePic);
        ASSERT_EQ(state().FullScreen, fullScreen);
        const double s = state().LayoutScale.toDouble();
        // Repeats the page's own choice: fit the text from 22 s downwards into the box less 480 s
        // of width, then ask whether the size found is large enough for the label. The text wraps
        // differently at each scale, so the answer cannot be carried over from one to the other.
        const int size = FitFontSize(longQuestion, f->MainText.Width() - 480 * s, f->MainText.Height(), 22 * s, 0);
        EXPECT_EQ(f->maintextlabel.Visible(), quiz::QuestionInLabel(size, s));
        // One of the two shows, not both and not neither.
        EXPECT_NE(f->maintextlabel.Visible(), f->MainText.Visible());
    }
    EXPECT_TRUE(f->MainText.Visible());
}

TEST_F(MultiChoicePage, TheCounterAndItsArrowsStayApartAsTheCounterGrows)
{
    std::vector<Question> questions;
    // Twelve questions, so the counter gets a digit longer from question 10 on and both arrows
    // have to move with it.
    for (int q = 0; q < 12; ++q)
        questions.push_back(Plain(QStringLiteral("q%1").arg(q + 1), 2));
    Quiz(questions);
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    for (int q = 1; q <= 12; ++q) {
        if (q == 10)
            Click(f->ResizePic);   // a re-layout in between
        const double s = state().LayoutScale.toDouble();
        EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question %1 of 12").arg(q));
        // Measured from the arrow's right edge to the counter's left edge, so the check does not
        // depend on how wide the arrow is. The next line does the same on the other side.
        EXPECT_NEAR(f->Command3.Left() + f->Command3.Width(), f->Label4.Left() - 120 * s, 1);
        EXPECT_NEAR(f->Command4.Left(), f->Label4.Left() + f->Label4.Width() + 120 * s, 1);
        Click(f->Command4);
    }
}

TEST_F(MultiChoicePage, TitleHeaderAndInstructionsFitTheirBandsAndStopAtTheirSmallestSize)
{
    struct Case {
        const char* what;
        QString title, fileName, instructions;
        QString shownTitle;
    } cases[] = {
        {"a title", QStringLiteral("Birds"), QStringLiteral("birds.PVM"), QStringLiteral("Click."), QStringLiteral(" Birds ")},
        {"no title", QString(), QStringLiteral("birds.PVM"), QStringLiteral("Click."), QStringLiteral(" birds.PVM ")},
        {"no title, no file", QString(), QString(), QStringLiteral("Click."), QStringLiteral(" Untitled ")},
        {"far too long", QString(200, u'W'), QStringLiteral("x.PVM"), QString(400, u'W'), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        Quiz({Plain(QStringLiteral("q"), 2)}, c.title, QString(), c.fileName);
        // Set after the exercise is stored and before the page opens, so it replaces the fixture's
        // line and is there when the page reads it.
        state().MCInstructions = c.instructions;
        frmMultiOutput* f = Open();
        ASSERT_NE(f, nullptr);
        if (!c.shownTitle.isEmpty())
            EXPECT_EQ(f->Label6.Caption(), c.shownTitle);
        if (c.fileName.isEmpty())
            EXPECT_EQ(f->Caption(), QStringLiteral("Multi-Choice - Quarvelin Play - Untitled"));
        // Everything stays inside its band.
        EXPECT_LE(f->Label6.Width(), f->Shape3.Width() / 3 - 30 + 1);
        EXPECT_GE(f->Label6.FontSize(), quiz::kSmallestLineFont);
        EXPECT_LE(f->Label7.Width(), f->Shape3.Width() - 240 + 1);
        EXPECT_GE(f->Label7.FontSize(), quiz::kSmallestLineFont);
        // The instruction line lies between the title band and the shape below it and may reach 60
        // into each, but no further.
        EXPECT_GE(f->Label7.Top(), f->Shape3.Top() + f->Shape3.Height() - 60);
        EXPECT_LE(f->Label7.Top() + f->Label7.Height(), f->Shape1.Top() + 60);
        // The two header labels carry one caption, so they must end up equally wide.
        EXPECT_EQ(f->Label15(0).Width(), f->Label15(1).Width());
        EXPECT_LE(f->Label15(0).FontSize(), 26.25);
    }
}

TEST_F(MultiChoicePage, LongTextsShowWholeOrShortenedInTheMiddleInTheRealFonts)
{
    // A long title and instruction line, a long description, long sound names and a
    // right and a wrong answer's feedback, at design size and in full screen.
    const QString instructions =
        QStringLiteral("Read every question carefully, listen to its sound as often as you like, then choose the one "
                       "answer you think is right and look at what the feedback beside it says. When you have "
                       "answered every question, go back to the ones you found hard and try them once more.");
    Quiz({{QStringLiteral("Listen."),
           {{QStringLiteral("rain"), QStringLiteral("Yes, rain."), true}, {QStringLiteral("sun"), QStringLiteral("No."), false}},
           {},
           QStringLiteral("question_one_a_rather_long_recording_name.wav")}},
         QStringLiteral("Weather words for the whole of the first term of the year"),
         QStringLiteral("the_introduction_to_the_weather_quiz.wav"));
    // Replaces the fixture's short line before the page is opened, since the page fits its texts
    // while loading.
    state().MCInstructions = instructions;
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    // The right answer closes the question, yet the wrong one after it still shows its feedback,
    // so both texts are on the page when the fit is checked.
    ClickAnswer(*f, QStringLiteral("rain"));
    ClickAnswer(*f, QStringLiteral("sun"));
    EXPECT_EQ(f->Label5(RowOf(*f, QStringLiteral("rain"))).ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(f->Label5(RowOf(*f, QStringLiteral("sun"))).ForeColor(), QColor(255, 0, 0));
    // The strings only name the round in a failure. The click at the end of each round changes the
    // size, so the second round runs in full screen and the page ends at the design size.
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        // The list of problems is joined and compared with an empty string, so a failure prints
        // what does not fit instead of a bare count.
        EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
        EXPECT_TRUE(f->Label7.Elided()) << "the instruction line loses its middle, not its end";
        // The shortened line keeps its whole text within reach in the tip.
        EXPECT_EQ(f->Label7.ToolTipText(), instructions);
        // Start and end of the sentence must both survive the cut, which shows that the part left
        // out lies in the middle.
        EXPECT_TRUE(f->Label7.text().startsWith(QStringLiteral("Read every question")));
        EXPECT_TRUE(f->Label7.text().endsWith(QStringLiteral("more.")));
        EXPECT_EQ(f->MediaPlayer2.shownName(), QString()) << "the question's sound keeps its name";
        EXPECT_GE(f->Text2.editor()->font().pixelSize(), 11) << "the description stays legible";
        Click(f->ResizePic);
    }
    EXPECT_EQ(state().FullScreen, 0);
}

TEST_F(MultiChoicePage, NoQuestionsOrAQuestionWithoutAnswersLeaveAnEmptyAnswerArea)
{
    // An exercise with no questions at all must still open; the arrows and the change of size are
    // then tried with nothing to show.
    Quiz({});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(VisibleRows(*f), 0);
    Click(f->Command4);
    Click(f->Command3);
    Click(f->ResizePic);
    EXPECT_EQ(VisibleRows(*f), 0);
    Click(f->ResizePic);

    Host().resetForTests();
    Quiz({Plain(QStringLiteral("one"), 2), {QStringLiteral("none"), {}, {}, {}}});
    f = Open();
    ASSERT_NE(f, nullptr);
    // The second question exists but has no answers: the counter still moves to it, while the two
    // rows of the first question have to disappear.
    Click(f->Command4);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 2 of 2"));
    EXPECT_EQ(VisibleRows(*f), 0);
    // The button is hidden and cannot be pressed, so its handler is called directly. Row 0 has no
    // answer behind it, and the click must not count.
    f->Command1_Click(0);
    EXPECT_EQ(Score(*f), QStringLiteral("0"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(MultiChoicePage, ThePositionTimerKeepsTheWindowsPlaceOutsideFullScreen)
{
    Quiz({Plain(QStringLiteral("q"), 2)});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    // The timer has to run from the moment the page opens, as it is what notes the window's place
    // while the learner moves it.
    EXPECT_EQ(f->Timer1.Interval(), 500);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->Left(), 1680);
    EXPECT_EQ(f->Top(), 1403);
    f->Move(2400, 900, f->Width(), f->Height());
    // Runs the timer's handler at once instead of waiting half a second.
    f->Timer1.fireNow();
    EXPECT_EQ(state().SavedLeft, 2400);
    EXPECT_EQ(state().SavedTop, 900);
    Click(f->ResizePic);
    // In full screen the window's place is not the learner's choice; noting it would lose the
    // place to return to.
    f->Timer1.fireNow();
    EXPECT_EQ(state().SavedLeft, 2400) << "full screen keeps the saved place";
}

// ---- Closing ----------------------------------------------------------------------------

TEST_F(MultiChoicePage, CloseClearsTheQuizAndGoesBackByTheClosingRule)
{
    // Three switches cover the roads out: which control closes the page, whether a file was given
    // at the start, and whether the page belongs to a course.
    struct Case {
        const char* what;
        bool closeBox;
        bool commandLine;
        bool course;
        const char* shown;   // the window shown after; nullptr: the program ended
    } cases[] = {
        {"Close", false, false, false, "frmQVPlayStart"},
        {"the close box", true, false, false, "frmQVPlayStart"},
        {"Close after a command-line start", false, true, false, nullptr},
        {"the close box after a command-line start", true, true, false, nullptr},
        {"Close in a course", false, false, true, "frmSpecialFront"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        // Stored settings, the front page's session and the command line all outlive a window, so
        // each case clears or sets them again before it opens the page.
        settings->values.clear();
        ResetFrontPageSession();
        SetProgramCommandLineForTests(c.commandLine ? QStringLiteral("/home/learner/lessons/animals.PVM") : QString());
        // Has to be set before the page opens and closes, because the window to go back to depends
        // on it.
        state().CourseBuild = c.course;
        Quiz({Plain(QStringLiteral("q"), 3)}, QStringLiteral("T"), QStringLiteral("intro.wav"));
        frmMultiOutput* f = Open();
        ASSERT_NE(f, nullptr);
        f->Move(3000, 2000, f->Width(), f->Height());   // moved, and the timer has not seen it
        // Taken after the move but before the timer has run, so it still holds the place from
        // before; closing must leave it that way.
        const int savedLeft = state().SavedLeft;
        PressPlay(f->MediaPlayer1);
        // Without a sound really playing, the check further down that it has stopped would prove
        // nothing.
        ASSERT_TRUE(media->playing);
        if (c.closeBox)
            f->close();
        else
            Click(f->Command2);
        pump();
        EXPECT_EQ(Page(), nullptr) << "the close box never cancels";
        EXPECT_FALSE(media->playing) << "the page's sound ends with it";
        EXPECT_EQ(state().MCQuestionCount, 0);
        // The exercise in the shared data is emptied as well, so the next page cannot pick up
        // remains of this one.
        EXPECT_TRUE(state().MCQuestionTexts[0].isEmpty());
        EXPECT_EQ(state().MCCorrectFlags(0, 0).toString(), QStringLiteral("False"));
        EXPECT_TRUE(state().MCQuizSoundName.isEmpty());
        EXPECT_TRUE(state().ExerciseFileName.isEmpty());
        EXPECT_EQ(state().SavedLeft, savedLeft) << "closing does not save the frame";
        // Only a start from the command line ends the program; otherwise a window is shown again,
        // the course page in a course and the front page outside it.
        EXPECT_EQ(Host().programEnded(), c.shown == nullptr);
        if (c.shown)
            EXPECT_TRUE(Shown(QString::fromLatin1(c.shown)));
        const QString stored = settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), QStringLiteral("<none>"));
        EXPECT_EQ(stored, c.commandLine ? QStringLiteral("/home/learner/lessons/") : QStringLiteral("<none>"));
        // From the front page the folder is handed to its Open dialog instead and is not stored.
        if (!c.course && !c.commandLine)
            EXPECT_EQ(FrontPageDialog().InitDir, QStringLiteral("/home/learner/lessons/"));
    }
    // Both values reach beyond this test, so they are put back for the ones that follow.
    state().CourseBuild = false;
    SetProgramCommandLineForTests(QString());
}

// ---- The worksheet -------------------------------------------------------------------------

TEST_F(MultiChoicePage, TheWorksheetButtonWaitsForTheWorksheet)
{
    // Takes the worksheet window away, so there is nothing to open and the button has to stay
    // hidden.
    Replace(QStringLiteral("frmMChWS"), nullptr);
    Quiz({Plain(QStringLiteral("q"), 3)});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Command7.Visible());
}

TEST_F(MultiChoicePage, TheWorksheetOpensModallyAndThePageIsAsItWasAfter)
{
    // A stand-in sheet that records what it saw and goes back with its Return.
    struct Seen {
        // The first values are the opposite of what is expected later, so a sheet that did not
        // load, or whose deferred step did not run, cannot pass unnoticed.
        QString sheetMode;
        bool pageShown = false;
        bool playing = true;
        int loads = 0;
    } seen;
    Replace(QStringLiteral("frmMChWS"), [&seen] {
        auto* sheet = new mctest::NamedStub(QStringLiteral("frmMChWS"));
        sheet->onLoad = [&seen](mctest::NamedStub& self) {
            ++seen.loads;
            seen.sheetMode = state().SheetMode.toString();
            // The deferred step may run after the sheet has gone; this pointer is then null
            // instead of dangling.
            QPointer<mctest::NamedStub> me(&self);
            // While it loads, the sheet is not on the screen yet. The step is put off until the
            // sheet shows, and it has to unload the sheet, because the click that opened it
            // returns only after that.
            Host().deferred([&seen, me] {
                seen.pageShown = Shown(QStringLiteral("frmMultiOutput"));
                seen.playing = qv::platform::mediaPlayer().isPlaying();
                ASSERT_TRUE(me && me->Visible()) << "the sheet shows while the page waits";
                Host().unload(*me);   // its Return
            });
        };
        return sheet;
    });
    Quiz({Plain(QStringLiteral("q1"), 3), Plain(QStringLiteral("q2"), 3)}, QStringLiteral("T"), QStringLiteral("intro.wav"));
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Command7.Visible());
    EXPECT_EQ(f->Command7.Caption(), QStringLiteral("Worksheet"));
    // The page is moved off its first question and given a wrong answer, so there is a place, an
    // order and a feedback that could be lost.
    Click(f->Command4);
    ClickAnswer(*f, QStringLiteral("answer 2"));
    const std::vector<QString> answers = Answers(*f);
    // Starts from another value, so that "pupil" in the sheet can only have been set by the
    // button.
    state().SheetMode = QStringLiteral("teacher");
    PressPlay(f->MediaPlayer1);
    ASSERT_TRUE(media->playing);

    Click(f->Command7);   // returns once the sheet has gone
    EXPECT_EQ(seen.loads, 1);
    EXPECT_EQ(seen.sheetMode, QStringLiteral("pupil"));
    EXPECT_TRUE(seen.pageShown);
    EXPECT_FALSE(seen.playing) << "both players stop first";
    EXPECT_EQ(Host().find(QStringLiteral("frmMChWS")), nullptr);
    // The same window object, not a page loaded again.
    ASSERT_EQ(Page(), f);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Question 2 of 2"));
    EXPECT_EQ(Answers(*f), answers);
    // One wrong click and no right one gives 0 of 1; the feedback checked next shows that the
    // click itself was not forgotten.
    EXPECT_EQ(Score(*f), QStringLiteral("0"));
    EXPECT_TRUE(f->Label5(RowOf(*f, QStringLiteral("answer 2"))).Visible());
}

TEST_F(MultiChoicePage, TheGameTextsFollowTheExercisesLanguageAndTheSpanishScoreIsSmaller)
{
    for (int base : {0, 1200}) {
        SCOPED_TRACE(base);
        Host().resetForTests();
        Quiz({Plain(QStringLiteral("q"), 2)});
        // Set before the page opens, because the captions are read while it loads.
        state().ActivityLangBase = base;
        frmMultiOutput* f = Open();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Label8.Caption(), AT(118) + u':');
        // At base 1200 the caption is longer, so it is set at 10 points instead of 12.
        EXPECT_EQ(f->Label8.FontSize(), base == 1200 ? 10 : 12);
        EXPECT_EQ(f->Command6.Caption(), AT(102));
        // The counter is put together from two stored texts with the numbers between and after
        // them, so each language keeps its own wording.
        EXPECT_EQ(f->Label4.Caption(), AT(173) + u'1' + AT(174) + u'1');
    }
    // The base is still 1200 from the last round. The text must differ from the English one here,
    // or the comparisons above would have held without any change of language.
    EXPECT_NE(AT(118), QStringLiteral("Score"));
}


// ---- A teacher's texts in every language

class MultiChoiceInEveryLanguage : public qvtest::TeacherActivityTest {};

// A teacher's Multi-Choice file in each of the six languages: the score's caption stays
// inside the window, ending where the score's "%" ends when its language makes it longer
// (Spanish "Puntuación:", set at 10 points), at design size and in full screen.
TEST_F(MultiChoiceInEveryLanguage, TheScoreCaptionStaysInside)
{
    // Naming the language in the trace shows which of them failed, since all go through the same
    // lines.
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        SCOPED_TRACE(language.name);
        // The helper returns a general window; the cast gives null when the file opened on some
        // other page, and the check after it stops the test there.
        auto* f = dynamic_cast<frmMultiOutput*>(OpenTeacherWindow(language, QStringLiteral("pvm3")));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Label8.Caption(), AT(118) + u':');
        // Compares right edges: the caption may reach as far as the percent sign beside the score
        // but not beyond it.
        EXPECT_LE(f->Label8.Left() + f->Label8.Width(), f->Label10.Left() + f->Label10.Width());
        // The caption for base 0 is short enough to stay at its designed place; only longer ones
        // may start further left.
        if (language.activityLangBase == 0) EXPECT_EQ(f->Label8.Left(), 10830);
        EXPECT_EQ(FaultsAtBothSizes(*f, QString::fromLatin1(language.name)).join(u'\n').toStdString(), "");
    }
}

} // namespace

} // namespace multichoicepage
