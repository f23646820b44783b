// The multi-match quiz played as a learner plays it: started from the match front
// pages, the screens of the five kinds, the option clicks and their colours, the score,
// Previous and Next, the prompt sounds, "+" and "-", Restart, Help, the full screen,
// the refusals and the way back to the page.
#include "QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "support/TeacherFiles.h"
#include "support/TypedLetters.h"
#include "support/WindowFit.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "platform/QtMediaPlayer.h"
#include <QPointer>
#include <set>

namespace multimatch {

using namespace qv;
using namespace quiztest;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 128, 128);
const QColor kGreen(128, 255, 128);

class MultiMatch : public QuizTest {
protected:
    // The options the window shows, as texts.
    static QStringList optionTexts(const frmMultiMatch& f)
    {
        QStringList l;
        for (int j = 0; j < 3; ++j) l << f.Label2Text(j).Caption();
        return l;
    }
    // The learner solves the question shown with wrongFirst wrong clicks first.
    void solve(frmMultiMatch& f, int wrongFirst = 0)
    {
        int skipped = -1;
        for (int w = 0; w < wrongFirst; ++w) {
            const int j = wrongOption(f, skipped);
            Click(f.Command4(j));
            skipped = j;
        }
        Click(f.Command4(rightOption(f)));
    }
    static bool inside(const VbControl& inner, const VbControl& outer)
    {
        return inner.Left() >= outer.Left() - 1 && inner.Left() + inner.Width() <= outer.Left() + outer.Width() + 1 &&
               inner.Top() >= outer.Top() - 1 && inner.Top() + inner.Height() <= outer.Top() + outer.Height() + 1;
    }
};

TEST_F(MultiMatch, NaturePictureQuizColoursLocksAndMovesOn)
{
    SetRandomSeed(11);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Multi-Match - Quarvelin Play - Nature.PVP"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Multi-Match"));
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("Choose the correct match from the three alternatives."));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 1 of 12"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your score so far is 0%"));
    EXPECT_EQ(f->Command6.Caption(), QStringLiteral("Return"));

    // The picture and three text options, one of them its name.
    const quiz::Question& q1 = f->quiz().question(0);
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_EQ(f->Image1.Picture(), q1.prompt);
    EXPECT_FALSE(f->Label1.Visible());
    EXPECT_FALSE(f->Command1.Visible());
    const QStringList options = optionTexts(*f);
    EXPECT_EQ(options.count(q1.answer), 1);
    EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(f->Label2(j).Left(), 5520);
        EXPECT_EQ(f->Command4(j).Left(), 4800);
        EXPECT_EQ(f->Label2(j).BackColor(), kWhite);
        EXPECT_TRUE(f->Command4(j).Enabled());
        EXPECT_TRUE(inside(f->Label2Text(j), f->Label2(j))) << j;
    }
    EXPECT_FALSE(f->Command3.Enabled());

    // A wrong option turns light red and locks; a second click on it counts nothing.
    const int wrong = wrongOption(*f);
    Click(f->Command4(wrong));
    EXPECT_EQ(f->Label2(wrong).BackColor(), kRed);
    EXPECT_FALSE(f->Command4(wrong).Enabled());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your score so far is 0%"));
    Click(f->Label2(wrong));
    Click(f->Label2Text(wrong));
    EXPECT_EQ(f->quiz().clicks(), 1);

    // The right one turns light green and the next question shows at once.
    const int right = rightOption(*f);
    Click(f->Label2Text(right));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 2 of 12"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your score so far is 50%"));
    EXPECT_EQ(f->Image1.Picture(), f->quiz().question(1).prompt);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(f->Label2(j).BackColor(), kWhite);
    EXPECT_FALSE(f->Command3.Enabled()) << "Next stays disabled on an unsolved question";
    Click(f->Command3);
    EXPECT_EQ(f->CurrentQuestion(), 2);

    // Previous: the kept colours, every button locked, Next enabled.
    Click(f->Command2);
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 1 of 12"));
    EXPECT_EQ(f->Image1.Picture(), q1.prompt);
    EXPECT_EQ(f->Label2(wrong).BackColor(), kRed);
    EXPECT_EQ(f->Label2(right).BackColor(), kGreen);
    EXPECT_EQ(f->Label2(3 - wrong - right).BackColor(), kWhite);
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(f->Command4(j).Enabled());
    EXPECT_TRUE(f->Command3.Enabled());
    // The untried option's box and text take no click while its button is locked.
    Click(f->Label2(3 - wrong - right));
    Click(f->Label2Text(3 - wrong - right));
    EXPECT_EQ(f->quiz().clicks(), 2);
    Click(f->Command2);
    EXPECT_EQ(f->CurrentQuestion(), 1) << "Previous does nothing on the first question";

    Click(f->Command3);
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 2 of 12"));
    EXPECT_FALSE(f->Command3.Enabled());
}

TEST_F(MultiMatch, ATextQuizPlayedToItsEnd)
{
    SetRandomSeed(5);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);

    // The prompt in its framed box; the box itself has no fill.
    EXPECT_TRUE(f->Label1Shape.Visible());
    EXPECT_EQ(f->Label1Shape.Left(), f->Label1.Left());
    EXPECT_EQ(f->Label1Shape.Width(), f->Label1.Width());
    EXPECT_EQ(f->Label1.BackStyle(), 0);
    EXPECT_FALSE(f->Image1.Visible());
    EXPECT_EQ(f->Label1Text.Caption(), f->quiz().question(0).prompt);
    EXPECT_TRUE(inside(f->Label1Text, f->Label1));
    EXPECT_FALSE(f->Label1Text.FontBold());
    // The texts lie over the panels, the prompt over its box and frame.
    for (VbLabel* l : {&f->Label5, &f->Label6, &f->Label7, &f->Label8, &f->Label3, &f->Label4, &f->Label1Text})
        EXPECT_EQ(f->childAt(l->geometry().center()), l) << l->Caption().toStdString();

    // Wrong, wrong, right: a third of the clicks were right.
    solve(*f, 2);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your score so far is 33%"));
    Click(f->Command2);
    int reds = 0, greens = 0;
    for (int j = 0; j < 3; ++j) {
        reds += f->Label2(j).BackColor() == kRed;
        greens += f->Label2(j).BackColor() == kGreen;
        EXPECT_FALSE(f->Command4(j).Enabled());
    }
    EXPECT_EQ(reds, 2);
    EXPECT_EQ(greens, 1);
    Click(f->Command3);

    // Every other question right at the first click: 12 right of 14 clicks.
    for (int k = 2; k <= 12; ++k) {
        ASSERT_EQ(f->CurrentQuestion(), k);
        solve(*f);
    }
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your final score is 85%"));
    // The last question stays in view, green and locked.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 12 of 12"));
    EXPECT_EQ(f->Label2(rightOption(*f)).BackColor(), kGreen);
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(f->Command4(j).Enabled());
    EXPECT_TRUE(messages->shown.empty());

    // Return: the page again.
    Click(f->Command6);
    pump();
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_FALSE(Host().programEnded());
}

TEST_F(MultiMatch, EveryAnswerRightAtTheFirstClickScoresAHundred)
{
    SetRandomSeed(8);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->quiz().questionTotal(), 18);
    EXPECT_TRUE(f->Label1Shape.Visible());
    EXPECT_TRUE(f->cmdless.Visible()) << "18 pairs: more than 16";
    for (int k = 1; k <= 18; ++k) {
        const QString prompt = f->Label1Text.Caption();
        EXPECT_TRUE(prompt.startsWith(u'[')) << prompt.toStdString();
        solve(*f);
        EXPECT_EQ(f->Label4.Caption(),
                  k < 18 ? QStringLiteral("Your score so far is 100%") : QStringLiteral("Your final score is 100%"));
    }
}

TEST_F(MultiMatch, PicSoundOptionsAreFramedPicturesAndTheNextSoundPlaysByItself)
{
    SetRandomSeed(21);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(media->played.empty()) << "question 1 waits for Play";

    // Play at the legend's left, 360 narrower; no prompt box or picture.
    EXPECT_TRUE(f->Command1.Visible());
    EXPECT_EQ(f->Command1.Left(), f->Label7.Left());
    EXPECT_EQ(f->Command1.Width(), 2175 - 360);
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(f->Label1.Visible());
    EXPECT_FALSE(f->Image1.Visible());
    EXPECT_EQ(f->Label3.Left(), f->Label7.Left());
    // Three pictures in frames 120 larger, the buttons at the frames' corners.
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const VbImage& picture = f->Image2(j);
        EXPECT_TRUE(picture.Visible());
        EXPECT_TRUE(picture.hasPicture());
        EXPECT_EQ(picture.Picture(), f->quiz().option(j, 0));
        EXPECT_EQ(f->Label2(j).Left(), picture.Left() - 120);
        EXPECT_EQ(f->Label2(j).Top(), picture.Top() - 120);
        EXPECT_EQ(f->Label2(j).Width(), picture.Width() + 240);
        EXPECT_EQ(f->Command4(j).Left(), f->Label2(j).Left());
        EXPECT_EQ(f->Command4(j).Top(), f->Label2(j).Top());
        EXPECT_EQ(f->Command4(j).Width(), 375);
        EXPECT_FALSE(f->Label2Text(j).Visible());
    }
    EXPECT_EQ(f->Label4.Left() + f->Label4.Width(), 8400 + 1695 + 120);
    EXPECT_EQ(f->Command3.Left(), f->Label2(0).Left());
    EXPECT_EQ(f->Command2.Left(), f->Label2(0).Left() - 1095 - 120);

    // Play plays the prompt; a click on a picture counts as its button.
    Click(f->Command1);
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played.back(), f->quiz().question(0).prompt);
    Click(f->Image2(wrongOption(*f)));
    EXPECT_EQ(f->quiz().clicks(), 1);
    Click(f->Image2(rightOption(*f)));
    ASSERT_EQ(media->played.size(), 2u);
    EXPECT_EQ(media->played.back(), f->quiz().question(1).prompt) << "the next sound plays by itself";
    EXPECT_EQ(f->Image2(0).Picture(), f->quiz().option(0, 1));

    // Previous never plays; Next plays only an untried question.
    Click(f->Command2);
    EXPECT_EQ(media->played.size(), 2u);
    Click(f->Command3);
    EXPECT_EQ(media->played.size(), 3u);
    Click(f->Command4(wrongOption(*f)));
    Click(f->Command2);
    Click(f->Command3);
    EXPECT_EQ(media->played.size(), 3u) << "question 2 has been tried";

    // Going back stopped the sound; Play starts it again, Help keeps it, Return stops it.
    EXPECT_FALSE(media->playing);
    Click(f->Command1);
    EXPECT_EQ(media->played.back(), f->quiz().question(1).prompt);
    Click(f->HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[10000 - 166]);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    EXPECT_TRUE(media->playing);
    Click(f->Command6);
    pump();
    EXPECT_FALSE(media->playing);
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class MultiMatchRealAudio : public MultiMatch {};

TEST_F(MultiMatchRealAudio, SoundMatchPlaysTheNextSoundOnTheSoundServer)
{
    if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    auto real = std::make_unique<platform::QtMediaPlayer>();
    platform::QtMediaPlayer* player = real.get();
    platform::setMediaPlayer(std::move(real));
    SetRandomSeed(13);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(player->isPlaying()) << "question 1 waits for Play";
    int ended = 0;
    f->MediaPlayer1.EndOfStream = [&] { ++ended; };

    solve(*f, 1);
    ASSERT_EQ(f->CurrentQuestion(), 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->quiz().question(1).prompt);
    EXPECT_TRUE(f->MediaPlayer1.isPlaying());
    ASSERT_TRUE(qvtest::WaitFor([&] { return ended == 1; }, 15000)) << "the sound never ended";

    // Previous plays nothing.
    const quint64 sound = player->soundId();
    Click(f->Command2);
    EXPECT_EQ(f->CurrentQuestion(), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->soundId(), sound);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(MultiMatch, HelpByKind)
{
    struct Case {
        const char* file;
        const char* media;
        int help;
    };
    const Case cases[] = {
        {"Food.PVL", nullptr, -187},
        {"Verbs.PGR", nullptr, -187},
        {"Nature.PVP", "Nature_pics", -185},
        {"Numbers.PVS", "Numbers_sounds", -184},
        {"Colours.PSS", "Colours_files", -166},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        frmMultiMatch* f = startOn(copyExample(QString::fromLatin1(c.file), QString::fromLatin1(c.media)));
        ASSERT_NE(f, nullptr);
        f->HelpPic_Click();
        ASSERT_FALSE(messages->shown.empty());
        EXPECT_EQ(messages->last().prompt, state().UIText[10000 + c.help]);
        EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("choose the correct match from the 3 alternatives")));
        EXPECT_EQ(f->HelpPic.ToolTipText(), QStringLiteral("Click for instructions"));
        EXPECT_EQ(f->ResizePic.ToolTipText(), QStringLiteral("Resize"));
        Host().resetForTests();
        pump();
    }
}

TEST_F(MultiMatch, PlusAndMinusStepByEightAndKeepTheCount)
{
    struct Case {
        int pairs;
        std::vector<std::pair<char, int>> steps;   // '-' or '+', then the count after it
    };
    const Case cases[] = {
        {33, {{'-', 32}, {'-', 24}, {'-', 16}, {'-', 16}, {'+', 24}, {'+', 32}, {'+', 33}, {'+', 33}}},
        {20, {{'-', 16}, {'-', 16}, {'+', 20}, {'+', 20}}},
        {17, {{'+', 17}, {'-', 16}, {'+', 17}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        frmMultiMatch* f = startOn(numberedLesson(QStringLiteral("lesson%1.PVL").arg(c.pairs), c.pairs));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->quiz().questionTotal(), c.pairs);
        ASSERT_TRUE(f->cmdless.Visible());
        ASSERT_TRUE(f->cmdmore.Visible());
        for (const auto& [button, count] : c.steps) {
            Click(button == '-' ? f->cmdless : f->cmdmore);
            pump();
            f = quiz();
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Visible());
            EXPECT_EQ(state().GameItemCount, count);
            EXPECT_EQ(f->quiz().questionTotal(), count);
            EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 1 of %1").arg(count));
        }
        Host().resetForTests();
        pump();
    }
    for (int pairs : {3, 16}) {
        frmMultiMatch* f = startOn(numberedLesson(QStringLiteral("small%1.PVL").arg(pairs), pairs));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->cmdless.Visible()) << pairs;
        EXPECT_FALSE(f->cmdmore.Visible()) << pairs;
        Host().resetForTests();
        pump();
    }
}

TEST_F(MultiMatch, RestartDrawsAgainAndStopsTheSound)
{
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Command1.Visible());
    EXPECT_EQ(f->Label3.Left(), 1800);
    EXPECT_EQ(f->Label4.Left(), 7110);
    solve(*f, 1);
    EXPECT_TRUE(media->playing);
    const QPointer<frmMultiMatch> before(f);
    Click(f->Command5);
    pump();
    EXPECT_FALSE(media->playing);
    EXPECT_TRUE(before.isNull()) << "a fresh window";
    frmMultiMatch* g = quiz();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(g->Label3.Caption(), QStringLiteral("Question 1 of 12"));
    EXPECT_EQ(g->Label4.Caption(), QStringLiteral("Your score so far is 0%"));
    EXPECT_EQ(g->quiz().clicks(), 0);
}

TEST_F(MultiMatch, TooFewDifferentAnswersShowTheReasonOfEachPage)
{
    struct Case {
        const char* example;
        const char* file;
        int first, last;
        QStringList texts;
        const char* reason;
    };
    const Case cases[] = {
        {"Food.PVL", "food2.PVL", 15, 26, {"uno", "dos"}, "Not Available. There are fewer than 3 different matches."},
        {"Verbs.PGR", "verbs2.PGR", 13, 30, {"a", "b"}, "Not Available. There are fewer than 3 different matches."},
        {"Nature.PVP", "nature2.PVP", 15, 26, {"uno", "dos"},
         "Not Available. There are fewer than 3 different text items."},
        {"Numbers.PVS", "numbers2.PVS", 15, 26, {"uno", "dos"},
         "Not Available. There are fewer than 3 different text items."},
        {"Colours.PSS", "colours2.PSS", 3, 22, {"rojo.wav", "rojo.png", "azul.wav", "azul.png"},
         "Not Available. There are fewer than 3 different images."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        page = open(rewriteExample(QString::fromLatin1(c.example), QString::fromLatin1(c.file), c.first, c.last,
                                   c.texts));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_mul_"));
        ASSERT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        pump();
        EXPECT_EQ(quiz(), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_FALSE(page->tileVisible(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QString::fromLatin1(c.reason));
        EXPECT_TRUE(messages->shown.empty());
        Host().resetForTests();
        pump();
    }

    // Fewer than 3 pairs: the tile is hidden as the page loads.
    page = open(textMatchFile(QStringLiteral("two.PVL"), {"one", "two"}, {"uno", "dos"}));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->tileVisible(page->tileIndex(QStringLiteral("_mul_"))));
}

TEST_F(MultiMatch, EmptyAnswersAreBlanksOnlyInTheQuiz)
{
    SetRandomSeed(3);
    page = open(textMatchFile(QStringLiteral("gaps.PVL"), {"one", "two", "three", "four"}, {"uno", "x", "tres", "y"}));
    ASSERT_NE(page, nullptr);
    // The match pages show blank answers as three blanks; empty answers reach the quiz
    // only from data no page has cleaned.
    state().RightItems(1) = QString();
    state().RightItems(3) = QString();
    frmMultiMatch* f = startQuiz(*page);
    ASSERT_NE(f, nullptr) << "three different answers counting the blank";
    EXPECT_EQ(f->quiz().pairs().answer(1), QStringLiteral(" "));
    EXPECT_EQ(state().RightItems(1).toString(), QString()) << "the exercise keeps its empty answer";
    EXPECT_EQ(state().RightItems(3).toString(), QString());
    // Every question offers the three texts, and is solved by its own.
    for (int k = 1; k <= 4; ++k) {
        QStringList options = optionTexts(*f);
        options.sort();
        EXPECT_EQ(options, QStringList({" ", "tres", "uno"}));
        solve(*f);
    }
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Your final score is 100%"));
}

TEST_F(MultiMatch, ASingleGameFileOpensTheQuizAndCloseEndsTheProgram)
{
    const QString single = tempPath(QStringLiteral("_mul_Food._VL"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Food.PVL")), single));
    page = open(single);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Visible());
    frmMultiMatch* f = quiz();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command6.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Multi-Match - Quarvelin Play - Food.PVL"));
    Click(f->Command6);
    pump();
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(MultiMatch, TheCloseBoxSavesTheFrameAndReturns)
{
    state().SavedLeft = 1200;
    state().SavedTop = 900;
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Left(), 1200);
    f->Move(1500, 1050, f->Width(), f->Height());
    f->Timer1.fireNow();
    EXPECT_EQ(state().SavedLeft, 1500);
    f->Move(1800, 1200, f->Width(), f->Height());
    f->close();
    pump();
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_EQ(state().SavedLeft, 1800);
    EXPECT_EQ(state().SavedTop, 1200);
    EXPECT_TRUE(page->Visible());

    // In full screen the frame is left as it was.
    f = startQuiz(*page);
    ASSERT_NE(f, nullptr);
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 1);
    f->close();
    pump();
    EXPECT_EQ(state().SavedLeft, 1800);
    EXPECT_TRUE(page->Visible());
}

TEST_F(MultiMatch, FullScreenScalesThePageAndFitsTheTextsAgain)
{
    SetRandomSeed(4);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    solve(*f, 1);
    const double promptSize = f->Label1Text.FontSize();
    f->ResizePic_Click();
    EXPECT_TRUE(f->Visible());
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1.0);
    EXPECT_NEAR(f->Label2(0).Width(), 4815 * s, 2);
    EXPECT_TRUE(inside(f->Label1Text, f->Label1));
    EXPECT_GE(f->Label1Text.FontSize(), promptSize);
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(inside(f->Label2Text(j), f->Label2(j))) << j;
    // The legend stays in one row, each part right of the one before.
    EXPECT_EQ(f->Label9.Top(), f->Label7.Top());
    EXPECT_GT(f->Label8.Left(), f->Label7.Left() + f->Label7.Width());
    EXPECT_GT(f->Label10.Left(), f->Label9.Left() + f->Label9.Width());
    // The colours and the question survive the relayout; back to the window.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("Question 2 of 12"));
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(f->Label2(0).Width(), 4815, 2);
    Click(f->Command2);
    int greens = 0;
    for (int j = 0; j < 3; ++j) greens += f->Label2(j).BackColor() == kGreen;
    EXPECT_EQ(greens, 1);
}

TEST_F(MultiMatch, ALongLegendWrapsAndSlovakButtonsAreWider)
{
    // English: one row.
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label10.Top(), f->Label7.Top());
    EXPECT_EQ(f->Command2.Width(), 1095);
    Click(f->Command6);
    pump();

    // Slovak activity texts: a longer legend, and wider Previous and Next.
    state().ActivityLangBase = 1500;
    f = startQuiz(*page);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command2.Width(), 1395);
    EXPECT_EQ(f->Command3.Width(), 1395);
    EXPECT_EQ(f->Command2.Left(), 4440 - 300);
    EXPECT_EQ(f->Command3.Left(), 5715);
    Click(f->Command6);
    pump();

    // Legend texts too long for one row: the second half goes under the first.
    state().ActivityLangBase = 0;
    state().UIText[169] = QStringLiteral("Every answer that is right will be shown to you in the colour");
    state().UIText[171] = QStringLiteral("and every answer that is not right will be shown to you in");
    f = startQuiz(*page);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label9.Left(), f->Label7.Left());
    EXPECT_EQ(f->Label9.Top(), f->Label7.Top() + f->Label7.Height() + 120);
    EXPECT_EQ(f->Label10.Top(), f->Label9.Top());
    EXPECT_EQ(f->Label10.Left(), f->Label9.Left() + f->Label9.Width() + 50);
    EXPECT_EQ(f->Label8.Top(), f->Label7.Top());
    EXPECT_LE(f->Label10.Left() + f->Label10.Width(), 11000);
}

// A teacher's Text Match file in each language whose texts run longest: the title
// ("Viacnásobné priraďovanie") and the score ("Tvoje doterajšie skóre je 0%", later 100%)
// stay inside the window, at design size and in full screen.
TEST_F(MultiMatch, TheTitleAndTheScoreOfEveryLanguageStayInsideThePanel)
{
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        SCOPED_TRACE(language.name);
        const QStringList files = qvtest::WriteTeacherFiles(tempPath(QString::fromLatin1(language.name)), language);
        frmMultiMatch* f = startOn(files.first());
        ASSERT_NE(f, nullptr);
        const double right = f->Shape1(0).Left() + f->Shape1(0).Width();
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
            EXPECT_LE(f->Label5.Left() + f->Label5.Width(), f->Shape1(0).Left() + f->Shape1(0).Width());
            EXPECT_LE(f->Label4.Left() + f->Label4.Width(), f->Shape1(0).Left() + f->Shape1(0).Width());
            // A right answer at once: the score reads 100%, still inside.
            solve(*f);
            EXPECT_TRUE(f->Label4.Caption().endsWith(QStringLiteral("100%")));
            EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
            f->ResizePic_Click();
        }
        EXPECT_EQ(state().FullScreen, 0);
        EXPECT_NEAR(f->Shape1(0).Left() + f->Shape1(0).Width(), right, 1);
        // The English title keeps its 48 points.
        if (language.activityLangBase == 0) EXPECT_EQ(f->Label5.FontSize(), 48);
        Host().resetForTests();
    }
}

TEST_F(MultiMatch, PicturesThatCannotBeReadShowThePlaceholder)
{
    const QString file = copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"));
    for (const QString& name : QDir(tempPath(QStringLiteral("Nature_pics"))).entryList(QDir::Files)) {
        QFile pic(tempPath(QStringLiteral("Nature_pics/") + name));
        ASSERT_TRUE(pic.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pic.write("not a picture");
    }
    frmMultiMatch* f = startOn(file);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_NE(f->Image1.Picture(), f->quiz().question(0).prompt);
    solve(*f);
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_TRUE(messages->shown.empty());
}

// The first question answered, the second one open: Tab after Tab frames Previous,
// Restart, Return and the options a, b and c. A letter typed on a framed button ends its
// frame (the quiz has no box to type into), and Space then presses nothing: the same
// question, its colours and the score as they were.
TEST_F(MultiMatch, ALetterOnAFramedButtonEndsTheFrameAndSpacePressesNothing)
{
    SetRandomSeed(5);
    frmMultiMatch* f = startOn(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    solve(*f, 1);
    ASSERT_EQ(f->CurrentQuestion(), 2);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_TRUE(f->focusRests());
    const auto seen = [f, this] {
        QString colours;
        for (int j = 0; j < 3; ++j) colours += f->Label2(j).BackColor().name() + u' ';
        return QStringLiteral("question %1 (%2), %3, options %4, %5 boxes, %6 sounds ")
            .arg(f->CurrentQuestion()).arg(f->Label3.Caption(), f->Label4.Caption(), colours)
            .arg(messages->shown.size()).arg(media->played.size());
    };
    const qvtest::LetterOnFrames r = qvtest::LetterAndSpaceOnEveryFrame(*f, QStringLiteral("b"), seen);
    EXPECT_EQ(r.problems.join(u'\n').toStdString(), "");
    for (VbCommandButton* b : {&f->Command2, &f->Command4(0), &f->Command4(1), &f->Command4(2), &f->Command5, &f->Command6})
        EXPECT_NE(std::find(r.framed.begin(), r.framed.end(), b), r.framed.end()) << "Tab framed " << b->Caption().toStdString();
}

} // namespace

} // namespace multimatch
