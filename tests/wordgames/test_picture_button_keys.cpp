// The word games' Restart and Return picture buttons from the keyboard, as a learner
// without a mouse uses them: Tab from the text reaches Restart, then Return, then the text
// again (Shift+Tab the other way); a button reached so shows a dotted frame round its
// picture, clear of its caption; Space as it is let go and Return as it goes down press
// it, once however long the key is held; a mouse press ends the frame, after which the
// keys press nothing; a button hidden with the focus leaves it to rest. The games whose
// timer keeps the focus in their text leave a framed button its focus, and take the
// focus back as before once the frame has gone.
#include "WindowShot.h"
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/anagrams/AnagramsForm.h"
#include "wordgames/kit/WordGameForm.h"

namespace picturebuttonkeys {

using namespace qv;
using namespace qv::wordgames;

namespace {

class PictureButtonKeys : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        wordgametest::RealFontsForShots();
        mixgaptest::SetPassage({"The", "house,", "is|vbCrLf|", "old."});
    }
    // The passage page's tile started: the word game, active, its timers held (the test
    // runs the focus timer's tick itself).
    WordGameForm* Start(int tile, const char* name)
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(tile));
        MixGapTest::Click(page->Image1(tile));
        auto* f = dynamic_cast<WordGameForm*>(Host().find(QString::fromLatin1(name)));
        if (!f) return nullptr;
        for (VbTimer* t : f->timers()) t->setEnabled(false);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        return f;
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Press(Form& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(f.windowHandle(), key, modifiers);
    }
    // A key held down: its press, the keyboard's repeats (a release and a press each), and
    // its release, as the window system sends them to the focus.
    static void Hold(Qt::Key key, int repeats)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
            if (QWidget* w = Focus()) QApplication::sendEvent(w, &e);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }
    // Tab (or Shift+Tab) until the focus is on the caption of a button, at most a round's
    // worth of presses; whether it got there.
    static bool TabTo(Form& f, VbLabel& caption, bool back = false)
    {
        for (int i = 0; i < 8 && Focus() != &caption; ++i) Press(f, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return Focus() == &caption;
    }
    static QImage Picture(Form& f, const QRect& r) { return f.grab(r).toImage().convertToFormat(QImage::Format_RGB32); }
};

struct Game {
    const char* name;
    int tile;
    bool focusTimer;      // its timer keeps the focus in its text
    bool returnGuesses;   // its Return is OK's wherever the focus is (the window's preview)
};
constexpr Game kGames[] = {
    {"frmOneWordAnag", 13, false, false},
    {"frmOneWord", 14, true, false},
    {"frmOneWordGuess", 12, true, true},
};

} // namespace

TEST_F(PictureButtonKeys, TabReachesRestartAndReturnWhichShowTheirFrameAndTakeSpaceAndReturnOnceAPress)
{
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        WordGameForm* f = Start(game.tile, game.name);
        ASSERT_NE(f, nullptr);
        // The text (or the answer box) has the focus, as the timer gives it.
        f->Timer1_Timer();
        QWidget* text = Focus();
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(dynamic_cast<VbTextBox*>(f->controlHolding(text))) << "the focus starts in a text box";
        const QRect picture = f->Image8(0).geometry();
        const QImage before = Picture(*f, picture);

        // Tab: Restart, then Return, then round to the text; Shift+Tab back the same way.
        ASSERT_TRUE(TabTo(*f, f->Image8Label)) << "Tab reaches Restart";
        EXPECT_TRUE(f->restartButton().showsFocus());
        Press(*f, Qt::Key_Tab);
        EXPECT_EQ(Focus(), &f->Image7Label) << "Return comes after Restart";
        EXPECT_TRUE(f->returnButton().showsFocus());
        EXPECT_FALSE(f->restartButton().showsFocus());
        ASSERT_TRUE(TabTo(*f, f->Image8Label, true)) << "Shift+Tab reaches Restart";

        // The frame: dotted, round the picture, in no pixel of the caption's letters.
        const QImage framed = Picture(*f, picture);
        const auto [inkTop, inkEnd] = f->Image8Label.InkRows();
        const QRect ink = QRect(f->Image8Label.pos() - picture.topLeft() + QPoint(0, inkTop),
                                QSize(f->Image8Label.width(), inkEnd - inkTop));
        int changed = 0;
        for (int y = 0; y < framed.height(); ++y)
            for (int x = 0; x < framed.width(); ++x)
                if (framed.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    EXPECT_FALSE(ink.contains(x, y)) << "the frame runs through the caption at " << x << "," << y;
                }
        EXPECT_GE(changed, picture.width() / 2) << "a frame shows round the picture";
        if (std::string(game.name) == "frmOneWordAnag") wordgametest::SaveShot(*f, QStringLiteral("Anagrams, Restart tabbed to"));

        // The focus timer leaves a button the learner tabbed to its focus.
        f->Timer1_Timer();
        EXPECT_EQ(Focus(), &f->Image8Label) << "the timer took the focus from Restart";

        // Space let go, and Return pressed, each held: one press each.
        int presses = 0;
        f->restartButton().bind([&presses] { ++presses; });
        Hold(Qt::Key_Space, 4);
        EXPECT_EQ(presses, 1) << "Space held";
        Hold(Qt::Key_Return, 4);
        const int pressed = game.returnGuesses ? 1 : 2;
        EXPECT_EQ(presses, pressed) << "Return held";

        // A press of the mouse ends the frame: Space and Return press nothing, and the
        // timer takes the focus back to the text as before.
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(f->restartButton().showsFocus());
        Press(*f, Qt::Key_Space);
        Press(*f, Qt::Key_Return);
        EXPECT_EQ(presses, pressed);
        f->Timer1_Timer();
        if (game.focusTimer) EXPECT_EQ(Focus(), text) << "the timer gives the text its focus again";

        // A button hidden with the focus leaves it to rest, and shows no frame.
        ASSERT_TRUE(TabTo(*f, f->Image8Label));
        f->Image8Label.setVisible(false);
        EXPECT_NE(Focus(), &f->Image8Label);
        Press(*f, Qt::Key_Space);
        EXPECT_EQ(presses, pressed);
        f->Image8Label.setVisible(true);

        // Return tabbed to and pressed with Space: the game goes, its page shows.
        ASSERT_TRUE(TabTo(*f, f->Image7Label));
        Press(*f, Qt::Key_Space);
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(game.name)), nullptr);
        EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmExampPupStart")));
        Host().resetForTests();
        pump();
    }
}

} // namespace picturebuttonkeys

namespace picturebuttonkeys {

// A letter the game takes from the keyboard (Next Letter's next letter, read before any
// control sees it) is play: it ends the frame Tab gave Restart, as a mouse press does,
// and a Space after it restarts nothing.
TEST_F(PictureButtonKeys, ALetterTheGameTakesEndsTheFrameAndSpaceThenPressesNothing)
{
    WordGameForm* f = Start(7, "frmLetters");
    ASSERT_NE(f, nullptr);
    f->Timer1_Timer();
    ASSERT_TRUE(TabTo(*f, f->Image8Label)) << "Tab reaches Restart";
    ASSERT_TRUE(f->restartButton().showsFocus());
    int presses = 0;
    f->restartButton().bind([&presses] { ++presses; });
    Press(*f, Qt::Key_T);
    EXPECT_FALSE(f->restartButton().showsFocus()) << "the letter played ends the frame";
    Press(*f, Qt::Key_Space);
    EXPECT_EQ(presses, 0) << "Space after the letter restarted the game";
    Host().resetForTests();
    pump();
}

} // namespace picturebuttonkeys

namespace picturebuttonkeys {

// A letter no game takes (Anagrams is played with the mouse, and its text is locked)
// ends the frame Tab gave Restart all the same, and Space or Return after it restarts
// nothing: the word dealt, the blocks placed, the counter and the score stay.
TEST_F(PictureButtonKeys, ALetterAnagramsDoesNotTakeEndsTheFrameAndSpaceOrReturnThenRestartsNothing)
{
    for (const Qt::Key after : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(after == Qt::Key_Space ? "Space" : "Return");
        auto* f = dynamic_cast<AnagramsForm*>(Start(13, "frmOneWordAnag"));
        ASSERT_NE(f, nullptr);
        // "house" dealt, its first letter placed.
        f->textBox().setCaret(6);
        f->Text1_Click();
        ASSERT_GT(f->dealtBlocks(), 0);
        const QString word = f->game().words().word(f->game().selectedWord());
        for (int i = 0; i < f->dealtBlocks(); ++i)
            if (f->blocklab(i).Visible() && f->blocklab(i).Caption() == QStringLiteral(" ") + word.at(0) + QStringLiteral(" ")) {
                MixGapTest::Click(f->blocklab(i));
                break;
            }
        const QString strip = f->game().strip(), counter = f->Label11.Caption(), score = f->Label12.Caption();
        ASSERT_FALSE(strip.startsWith(QChar(kMask))) << "the first block placed";
        f->Timer1_Timer();

        ASSERT_TRUE(TabTo(*f, f->Image8Label)) << "Tab reaches Restart";
        ASSERT_TRUE(f->restartButton().showsFocus());
        Press(*f, Qt::Key_M);
        EXPECT_FALSE(f->restartButton().showsFocus()) << "the letter ends the frame";

        const QPointer<AnagramsForm> window(f);
        Press(*f, after);
        pump();
        ASSERT_FALSE(window.isNull()) << "the window restarted";
        EXPECT_EQ(Host().find(QStringLiteral("frmOneWordAnag")), f);
        EXPECT_EQ(f->game().strip(), strip);
        EXPECT_EQ(f->Label11.Caption(), counter);
        EXPECT_EQ(f->Label12.Caption(), score);
        EXPECT_FALSE(f->restartButton().showsFocus());
        EXPECT_FALSE(f->returnButton().showsFocus());
        Host().resetForTests();
        pump();
    }
}

} // namespace picturebuttonkeys
