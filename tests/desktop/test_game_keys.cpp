// The keyboard in the games that read its keys, on the test run's private X display
// with the US layout, xdotool pressing keys through the X server. A key's own code is
// the Windows key code the games know (the arrows 37 to 40, the keypad's digits 96 to
// 105); the character a punctuation key types must never read as one of them: an
// apostrophe is no Right arrow, a "%" no Left arrow, a backquote no keypad 0. And a
// button that hides itself once pressed leaves the focus where a space does nothing.
#include "quizzes/QuizTestSupport.h"
#include "games/hangman/frmOLDHangman.h"
#include "games/spin/frmAsteroids.h"
#include "support/RealKeys.h"
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace gamekeys {

using namespace qv;
using namespace quiztest;
using hangman::HangmanForm;

namespace {

class GameKeys : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        state().AppTitle = QStringLiteral("Quarvelin Play");
        ASSERT_TRUE(Run({QStringLiteral("setxkbmap"), QStringLiteral("us")}));
    }

    // A program of the set-up, at most 20 seconds.
    static ::testing::AssertionResult Run(QStringList args)
    {
        const QString program = args.takeFirst();
        return qvtest::RunDesktopProgram(program, args);
    }

    // The page's tile clicked; the window in front with the keyboard's focus.
    template <class W> W* Start(const QString& path, const char* code, const QString& hangmanStyle = {})
    {
        page = open(path);
        if (!page) return nullptr;
        if (!hangmanStyle.isEmpty()) state().HangmanStyle = hangmanStyle;
        const int tile = page->tileIndex(QString::fromLatin1(code));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        W* w = Host().find<W>();
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, 5000));
        return w;
    }

    // Keys pressed on the keyboard, then the window given the time to take them.
    static void Press(const QStringList& keys)
    {
        QStringList args{QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
        EXPECT_TRUE(Run(args + keys));
        QTest::qWait(300);
    }
};

} // namespace

// Spin turns its gun with the arrows: the apostrophe (the Right arrow's number as a
// character), "%" (the Left arrow's) and "&" and "(" (Up's and Down's) leave it where it is.
TEST_F(GameKeys, SpinTurnsOnlyOnTheArrowKeys)
{
    auto* f = Start<frmAsteroids>(copyExample(QStringLiteral("Food.PVL")), "_ast_");
    ASSERT_NE(f, nullptr);
    const int aimed = f->game().selected();
    for (const char* key : {"apostrophe", "percent", "ampersand", "parenleft", "quotedbl"}) {
        Press({QString::fromLatin1(key)});
        EXPECT_EQ(f->game().selected(), aimed) << key << " turned the gun";
    }
    Press({QStringLiteral("Right")});
    EXPECT_NE(f->game().selected(), aimed) << "the Right arrow turns it";
    Press({QStringLiteral("Left")});
    EXPECT_EQ(f->game().selected(), aimed) << "the Left arrow turns it back";
}

// Hangman takes letters and digits from the keyboard: a backquote (the keypad 0's
// number as a character) guesses nothing; the keypad's 0 is the digit 0.
TEST_F(GameKeys, HangmanTakesNoPunctuationForADigit)
{
    HangmanForm* f = Start<frmOLDHangman>(copyExample(QStringLiteral("Food.PVL")), "_hng_", QStringLiteral("hang"));
    ASSERT_NE(f, nullptr);
    // The words of the example hold no digit: a digit guessed is a miss.
    ASSERT_FALSE(f->game().currentWord().contains(QRegularExpression(QStringLiteral("[0-9]"))));
    Press({QStringLiteral("grave"), QStringLiteral("asciitilde"), QStringLiteral("exclam")});
    EXPECT_EQ(f->game().misses(), 0) << "a punctuation key guessed a digit";
    Press({QStringLiteral("KP_0")});
    EXPECT_EQ(f->game().misses(), 1) << "the keypad's 0 guesses the digit 0";
}

// Hangman's Next, pressed with the space bar, hides itself: the focus goes to the button
// behind Return that does nothing, so the next space neither leaves the game nor
// restarts it, and the letters go on guessing.
TEST_F(GameKeys, HangmansNextPressedFromTheKeyboardLeavesTheFocusWhereASpaceDoesNothing)
{
    HangmanForm* f = Start<frmOLDHangman>(copyExample(QStringLiteral("Food.PVL")), "_hng_", QStringLiteral("hang"));
    ASSERT_NE(f, nullptr);
    // The first word lost with six letters it lacks; its animation shows Next.
    QStringList absent;
    for (char16_t c = u'a'; c <= u'z' && absent.size() < 6; ++c)
        if (!f->game().currentWord().contains(QChar(c), Qt::CaseInsensitive)) absent << QString(QChar(c));
    ASSERT_EQ(absent.size(), 6);
    Press(absent);
    ASSERT_TRUE(f->game().lost());
    // (The word's animation, its timer handlers called to its end.)
    for (int tick = 0; tick < 500 && !f->Command4.Visible(); ++tick) {
        if (f->Timer1.Enabled()) f->Timer1_Timer();
        else if (f->Timer2.Enabled()) f->Timer2_Timer();
        else if (f->Timer3.Enabled()) f->Timer3_Timer();
    }
    ASSERT_TRUE(f->Command4.Visible()) << "Next shows after the word is lost";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->Command4.widget(); }, 5000));
    const int word = f->game().current();
    Press({QStringLiteral("space")});
    ASSERT_FALSE(f->Command4.Visible()) << "the space pressed Next";
    EXPECT_NE(f->game().current(), word);
    const QPointer<HangmanForm> game(f);
    Press({QStringLiteral("space"), QStringLiteral("space")});
    ASSERT_FALSE(game.isNull()) << "a space restarted or left the game";
    ASSERT_FALSE(f->isUnloaded()) << "a space left the game";
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->game().misses(), 0);
    const QString absentNow = [&] {
        for (char16_t c = u'a'; c <= u'z'; ++c)
            if (!f->game().currentWord().contains(QChar(c), Qt::CaseInsensitive)) return QString(QChar(c));
        return QString();
    }();
    Press({absentNow});
    EXPECT_EQ(f->game().misses(), 1) << "a letter still guesses";
}

} // namespace gamekeys
