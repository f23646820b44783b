// Next Word played as a learner plays it: opened from the Mix and Gap page, wrong
// candidates hidden, right ones rebuilding the text, the counter and the bar filled to
// "Finished!"; the example passage with its sound, and the refusal of a passage with
// too few different words.
#include "WordGameTestSupport.h"
#include "WindowShot.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/nextword/NextWordForm.h"
#include <QDir>
#include <QFile>

namespace nextwordwindow {

using namespace qv;
using namespace qv::wordgames;
using namespace mixgaptest;

namespace {

// The one index serves the tile's picture, its caption and the page's questions about the tile
// being visible or refused.
constexpr int kNextWordTile = 11;

class NextWordWindowTest : public MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        // A fixed seed makes the draws of core/runtime/Random repeat from run to run, so a failure
        // can be played again.
        SetRandomSeed(11);
    }
    // Null comes back when the page is missing, when the tile is hidden and when the click opened
    // no game, so callers assert on the result before using it. The pump lets the opening finish
    // before the window is looked up.
    static frmClicker* StartFrom(frmExampPupStart* page)
    {
        if (!page || !page->tileVisible(kNextWordTile)) return nullptr;
        Click(page->Image1(kNextWordTile));
        pump();
        return Host().find<frmClicker>();
    }
    static frmExampPupStart* OpenPage()
    {
        // EXPECT, since gtest's ASSERT macros return without a value and so do not compile in a
        // function that returns one.
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        return Host().find<frmExampPupStart>();
    }
    // Matches the caption exactly, so the word must come without its line-end marks and with any
    // dash already joined to it, as in "- Once".
    static int RightIndex(const frmClicker& f, const QString& word)
    {
        for (int i = 0; i < NextWordGame::kCandidates; ++i)
            if (f.Label1(i).Caption() == word) return i;
        return -1;
    }
    // Plays to the end: one wrong click before every third word; returns the clicks.
    static int PlayToTheEnd(frmClicker& f, const QStringList& cleanWords)
    {
        int clicks = 0;
        for (int w = 0; w < cleanWords.size(); ++w) {
            const int right = RightIndex(f, cleanWords[w]);
            EXPECT_GE(right, 0) << cleanWords[w].toStdString();
            // EXPECT_GE lets the loop run on, so this return keeps -1 from being used as a label's
            // index.
            if (right < 0) return clicks;
            // Wrong clicks fall before words 0, 3, 6 and so on: ten words cost 4 wrong and 10
            // right clicks, 14 in all.
            if (w % 3 == 0) {
                // The remainder wraps the last candidate round to 0. With one wrong click to a
                // set, the neighbour chosen is still showing.
                const int wrong = (right + 1) % NextWordGame::kCandidates;
                Click(f.Label1(wrong));
                EXPECT_FALSE(f.Label1(wrong).Visible());
                EXPECT_FALSE(f.Label2(wrong).Visible());
                ++clicks;
            }
            // A right click deals a new set, so the index found above is good for this round only.
            Click(f.Label1(right));
            ++clicks;
            // Only a passage of more than 20 words gets this far: the example does, the short
            // passages do not.
            if (w == 20) wordgametest::SaveShot(f, QStringLiteral("nextword"));
        }
        return clicks;
    }
};

} // namespace

TEST_F(NextWordWindowTest, APassagePlayedToTheEnd)
{
    // Thirteen cells make eleven words: the first dash joins "Once" after it, the second joins
    // "king" before it.
    SetPassage({"-", "Once", "upon", "a", "time|vbCrLf|", "there", "lived", "the", "king", "-", "and", "a", "queen."});
    frmClicker* f = StartFrom(OpenPage());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Next Word - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("Rebuild the text by clicking on the next word from the list below."));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0 out of 11")) << "counted after the joining";
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0%"));
    EXPECT_EQ(f->Text1.Text(), QString());
    // No sound: the progress area takes the player's place.
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    // Without a player the area starts at 720. The bar, Label8, begins 120 inside it (840), and
    // its full length, Label7, is 240 shorter than the area (9135 - 8895).
    EXPECT_DOUBLE_EQ(f->Label3.Left(), 720);
    EXPECT_DOUBLE_EQ(f->Label3.Width(), 9135);
    EXPECT_DOUBLE_EQ(f->Label7.Width(), 8895);
    EXPECT_DOUBLE_EQ(f->Label8.Left(), 840);
    EXPECT_TRUE(f->Image1(0).hasPicture());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f->Label2(i).Caption(), QString::number(i + 1));

    const QStringList words = {"- Once", "upon", "a", "time", "there", "lived", "the", "king -", "and", "a", "queen."};
    // The first word, wrongly then rightly.
    const int right = RightIndex(*f, words[0]);
    ASSERT_GE(right, 0);
    Click(f->Label1((right + 1) % 10));
    // A wrong click counts as a try but moves neither the counter nor the text; the right click
    // after it makes 1 of 2, hence 50%.
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0 out of 11"));
    Click(f->Label1(right));
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("- Once "));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("50%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("1 out of 11"));
    // The bar grows by one share of Label7 for each word, here 8895 / 11 = 808.6; the tolerance of
    // 1 allows for rounding.
    EXPECT_NEAR(f->Label8.Width(), 8895.0 / 11, 1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(f->Label1(i).Visible()) << "a new set shows every candidate";

    // The two clicks above come first, then the ten words left with their 4 wrong clicks: 2 + 14 =
    // 16.
    const int clicks = 2 + PlayToTheEnd(*f, words.mid(1));
    // Each word is followed by a space, the last one too, and a line end puts its break after that
    // space.
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("- Once upon a time \r\nthere lived the king - and a queen. "));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Finished!"));
    EXPECT_DOUBLE_EQ(f->Label8.Width(), f->Label7.Width());
    // Eleven right words in 16 clicks are 68.75%; the whole-number division drops the fraction, as
    // the score must, and gives 68%.
    EXPECT_EQ(f->Label4.Caption(), QString::number(1100 / clicks) + u'%');
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(f->Label1(i).Enabled());
    const QString shown = f->Text1.Text();
    Click(f->Label1(0));
    EXPECT_EQ(f->Text1.Text(), shown) << "the disabled candidates do nothing";
    EXPECT_EQ(f->game().clicks(), clicks);

    // The full screen keeps the bar full and refits the candidates.
    f->ResizePic_Click();
    EXPECT_NEAR(f->Label8.Width(), f->Label7.Width(), 1);
    f->ResizePic_Click();
    Click(f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmClicker>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

TEST_F(NextWordWindowTest, TheExamplePassageWithItsSound)
{
    // This passage is long enough for PlayToTheEnd to save a picture, so the fonts are set before
    // the window opens.
    wordgametest::RealFontsForShots();
    const QString from = QStringLiteral(QV_SOURCE_DIR "/examples/");
    const QString path = tempPath(QStringLiteral("Breakfast.PTX"));
    ASSERT_TRUE(QFile::copy(from + QStringLiteral("Breakfast.PTX"), path));
    // QFile::copy creates no folders, so the sound's folder must exist before the file is copied
    // into it.
    QDir().mkpath(tempPath(QStringLiteral("Breakfast_sounds")));
    QFile::copy(from + QStringLiteral("Breakfast_sounds/desayuno.wav"), tempPath(QStringLiteral("Breakfast_sounds/desayuno.wav")));
    ASSERT_EQ(OpenMixGapFile(path), 0);
    // Opening the file has already brought up the page, so it is looked up here and not opened
    // with OpenPage.
    frmClicker* f = StartFrom(Host().find<frmExampPupStart>());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    // The player takes the left part, so the progress area starts at 4080 and not at 720.
    EXPECT_DOUBLE_EQ(f->Label3.Left(), 4080);
    EXPECT_DOUBLE_EQ(f->Label8.Width(), 0);
    QStringList words;
    // MagWords is counted from 1 to MagWordCount inclusive. The marks are cut out because the
    // captions compared with these words do not carry them.
    for (int i = 1; i <= state().MagWordCount; ++i) words << QString(state().MagWords[i]).remove(QStringLiteral("|vbCrLf|"));
    EXPECT_EQ(f->game().wordTotal(), words.size());
    PlayToTheEnd(*f, words);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Finished!"));
    EXPECT_TRUE(f->Text1.Text().endsWith(QStringLiteral("desayuno! ")));

    // Restart: a new game over the same passage.
    Click(f->Command2);
    pump();
    // Restart replaces the window, so f must not be used from here on; the new one is looked up
    // afresh.
    frmClicker* again = Host().find<frmClicker>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_EQ(again->Label5.Caption(), QStringLiteral("0 out of 45"));
}

// Tab frames Restart; a letter typed then (the window takes no letters, and its text is
// locked) ends the frame, and Space or Return after it restarts nothing: the text rebuilt
// so far, the counter and the score stay.
TEST_F(NextWordWindowTest, ALetterAfterTabToRestartEndsTheFrameAndSpaceOrReturnThenRestartsNothing)
{
    // Each key gets a passage and a window of its own, so the first round cannot colour the
    // second.
    for (const Qt::Key after : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(after == Qt::Key_Space ? "Space" : "Return");
        SetPassage({"Once", "upon", "a", "time|vbCrLf|", "there", "lived", "the", "king", "and", "his", "queen."});
        frmClicker* f = StartFrom(OpenPage());
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the Tab loop below
        // could not find Restart.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        const int right = RightIndex(*f, QStringLiteral("Once"));
        ASSERT_GE(right, 0);
        // One word is played first so that a restart would show: a new game would read "0 out of
        // 11" and not 1.
        Click(f->Label1(right));
        const QString text = f->Text1.Text(), counter = f->Label5.Caption(), score = f->Label4.Caption();
        ASSERT_EQ(counter, QStringLiteral("1 out of 11"));

        // The limit of 8 presses makes an unreachable button fail the assertion below instead of
        // looping for ever.
        for (int i = 0; i < 8 && QApplication::focusWidget() != f->Command2.widget(); ++i)
            QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->Command2.widget());
        ASSERT_TRUE(f->Command2.showsFocus()) << "Tab frames Restart";
        QTest::keyClick(f->windowHandle(), Qt::Key_M);
        EXPECT_FALSE(f->Command2.showsFocus()) << "the letter ends the frame";

        // QPointer turns null when the window is destroyed, so it must be checked before f is used
        // again.
        const QPointer<frmClicker> window(f);
        QTest::keyClick(f->windowHandle(), after);
        pump();
        ASSERT_FALSE(window.isNull()) << "the window restarted";
        EXPECT_EQ(Host().find<frmClicker>(), f);
        EXPECT_EQ(f->Text1.Text(), text);
        EXPECT_EQ(f->Label5.Caption(), counter);
        EXPECT_EQ(f->Label4.Caption(), score);
        // The control that holds the focus is left out; no other control that takes the press keys
        // may show a frame.
        for (VbControl* c : f->controls())
            EXPECT_FALSE(TakesPressKeys(c) && c != f->focusHolder() && c->showsFocus()) << "a frame shows";
        Host().resetForTests();
        pump();
    }
}

TEST_F(NextWordWindowTest, TooFewDifferentWordsWithdrawTheTile)
{
    QStringList nine;
    // The remainder gives only w0 to w8: forty words, but nine different ones, one short of the
    // ten candidates.
    for (int i = 0; i < 40; ++i) nine << QStringLiteral("w%1").arg(i % 9);
    SetPassage(nine);
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The tile shows at first even for this passage; the refusal comes with the click.
    ASSERT_TRUE(page->tileVisible(kNextWordTile));
    Click(page->Image1(kNextWordTile));
    pump();
    EXPECT_EQ(Host().find<frmClicker>(), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(kNextWordTile));
    EXPECT_EQ(page->Label100(kNextWordTile).Caption(), UI(348));
}

} // namespace nextwordwindow
