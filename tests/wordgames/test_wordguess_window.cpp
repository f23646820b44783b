// Word Guess played as a learner plays it: from the Mix and Gap and the Dialogue pages,
// guesses typed and clicked on the pad, OK and Enter, the "<" key, buying a letter,
// 50:50, a peek and its countdown, Help during a peek, full screen, Restart and Return;
// the window gone round with Tab and Shift+Tab, and letters typed after them.
#include "support/LessonEditions.h"
#include "support/RealKeys.h"
#include "WindowShot.h"
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/kit/WordGameText.h"
#include "wordgames/wordguess/frmDialGuess.h"
#include "wordgames/wordguess/frmOneWordGuess.h"

namespace wordguesswindow {

using namespace qv;
using namespace qv::wordgames;
using namespace wordgametest;

namespace {

const QChar M(kMask);
constexpr int kPassageTile = 12, kDialogueTile = 7;

class WordGuessWindowTest : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        SetRandomSeed(33);
    }
    frmOneWordGuess* StartPassage()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(kPassageTile));
        Click(page->Image1(kPassageTile));
        return Host().find<frmOneWordGuess>();
    }
    frmDialGuess* StartDialogue()
    {
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        auto* page = Host().find<frmDialFront2>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(kDialogueTile));
        Click(page->Image1(kDialogueTile));
        return Host().find<frmDialGuess>();
    }
    static QWidget* Answer(WordGuessForm& f) { return f.Text2.editor(); }
    static QString Shown(WordGuessForm& f) { return f.textBox().masked(); }
    // Typed into the answer box, then Enter.
    static void Guess(WordGuessForm& f, const QString& word)
    {
        QTest::keyClicks(Answer(f), word);
        QTest::keyClick(Answer(f), Qt::Key_Return);
    }
    static void Peek(WordGuessForm& f)
    {
        for (int i = 0; i < 15; ++i) f.Timer2.fireNow();
    }
    // The window made active for the keyboard, its timers held: the test ticks the focus
    // clock itself, between the keys. The clock has put the caret in the guess box.
    static bool ReadyForKeys(WordGuessForm& f)
    {
        for (VbTimer* t : f.timers()) t->setEnabled(false);
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f, 5000)) return false;
        f.Timer1_Timer();
        return Focus() == Answer(f);
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // A key as the keyboard sends it to the window, then a tick of the focus clock.
    static void Press(WordGuessForm& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(f.windowHandle(), key, modifiers);
        f.Timer1_Timer();
    }
    // Typed key by key wherever the focus is, the clock ticking after each key.
    static bool TypeAtFocus(WordGuessForm& f, const QString& text)
    {
        for (QChar c : text) {
            if (!qvtest::TypeRealKeysAtFocus(QString(c))) return false;
            f.Timer1_Timer();
        }
        return true;
    }
    static QImage Picture(WordGuessForm& f, VbImage& picture)
    {
        return f.grab(picture.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Whether a picture looks other than it did (a frame drawn round it): at least half
    // its width of pixels changed.
    static bool Changed(const QImage& now, const QImage& before)
    {
        int changed = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y)) ++changed;
        return changed >= now.width() / 2;
    }
};

} // namespace

TEST_F(WordGuessWindowTest, PassagePlayedToTheEnd)
{
    mixgaptest::SetPassage({"The", "cat", "saw", "the", "dog."});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(MixGapTest::Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Word Guess - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/5"));
    EXPECT_EQ(f->Label12.Caption(), QString());
    EXPECT_EQ(f->Label15.Caption(), QString());
    EXPECT_EQ(f->Image1(4).ToolTipText(), QStringLiteral("Buy a letter"));
    EXPECT_EQ(f->Image3.ToolTipText(), QStringLiteral("50:50"));
    EXPECT_FALSE(f->Label13.Visible());
    EXPECT_EQ(Shown(*f), QString(3, M) + "  " + QString(3, M) + "  " + QString(3, M) + "  " + QString(3, M) + "  " +
                             QString(3, M) + ".");
    EXPECT_FALSE(f->Text1.Text().contains(M));

    // "the" typed and Enter: both the's show, the caret after the second.
    Guess(*f, QStringLiteral("the"));
    EXPECT_EQ(Shown(*f), "The  " + QString(3, M) + "  " + QString(3, M) + "  the  " + QString(3, M) + ".");
    EXPECT_EQ(f->textBox().caret(), 18);
    EXPECT_EQ(f->Text2.Text(), QString());
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("2/5"));
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct words: 2  /  Attempts: 1   (200%)"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("200%"));
    // The right-aligned labels keep their right edges as their captions grow.
    EXPECT_NEAR(f->Label11.Left() + f->Label11.Width(), 11685, 1);
    EXPECT_NEAR(f->Label12.Left() + f->Label12.Width(), 11520, 1);

    // "cat" on the pad, then OK.
    for (char c : {'c', 'a', 't'}) Click(f->Label2(c - 'a'));
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("cat"));
    Click(f->OKButtonCover);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("3/5"));

    // A guess without letters clears the box and counts nothing.
    Guess(*f, QStringLiteral("?!"));
    EXPECT_EQ(f->Text2.Text(), QString());
    EXPECT_EQ(f->game().attemptCount(), 2);

    // Buying s: the token's cover shows, the key turns green, the s shows.
    Click(f->Image1(0));
    EXPECT_TRUE(f->Image2(0).Visible());
    Click(f->Label2('s' - 'a'));
    EXPECT_EQ(f->L2ButtonTop('s' - 'a').FillColor(), QColor(0, 255, 0));
    EXPECT_EQ(f->L2ButtonBot('s' - 'a').FillColor(), QColor(0, 128, 0));
    EXPECT_EQ(Shown(*f).mid(10, 3), QStringLiteral("s") + M + M);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("3/5"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("140%"));   // 3/2 x (100 x (1 - 1/15))

    Guess(*f, QStringLiteral("SAW"));
    Guess(*f, QStringLiteral("dog"));
    EXPECT_EQ(Shown(*f), QStringLiteral("The  cat  saw  the  dog."));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    // Finished: the pad, the tokens and OK do nothing.
    Click(f->Label2(0));
    EXPECT_EQ(f->Text2.Text(), QString());
    Click(f->Image5(0));
    EXPECT_FALSE(f->Image6(0).Visible());
    EXPECT_TRUE(messages->shown.empty());
}

// A Polish passage plays alike in the Polish edition and in the English one: every
// letter hidden, a word guessed on the Central European pad and another typed.
TEST_F(WordGuessWindowTest, APolishPassageIsGuessedInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        state().ActivityLangBase = e.language;
        mixgaptest::SetPassage({QStringLiteral(u"Żółw"), QStringLiteral(u"śpi"), QStringLiteral("na"), QStringLiteral(u"łące.")});
        frmOneWordGuess* f = StartPassage();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Shown(*f), QString(4, M) + "  " + QString(3, M) + "  " + QString(2, M) + "  " + QString(4, M) + ".");
        // ż, ó, ł on the accent keys and w on the letters, then OK.
        for (int key : {30, 17, 12}) Click(f->Label3(key));
        Click(f->Label2('w' - 'a'));
        EXPECT_EQ(f->Text2.Text(), QStringLiteral(u"żółw"));
        Click(f->OKButtonCover);
        // Typed on a Polish keyboard: ł and ą come as their own keys.
        qvtest::TypeRealKeys(Answer(*f), QStringLiteral(u"łące"));
        QTest::keyClick(Answer(*f), Qt::Key_Return);
        EXPECT_EQ(Shown(*f), QStringLiteral(u"Żółw  ") + QString(3, M) + "  " + QString(2, M) + QStringLiteral(u"  łące."));
        EXPECT_EQ(f->game().foundCount(), 2);
        Host().resetForTests();
    }
}

TEST_F(WordGuessWindowTest, APeekShowsTheTextCountsDownAndCostsFiveAttempts)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Click(f->Image5(1));
    EXPECT_TRUE(f->Image6(1).Visible());
    EXPECT_EQ(Shown(*f), QStringLiteral("one  two"));
    EXPECT_TRUE(f->Label13.Visible());
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("15"));
    EXPECT_TRUE(f->Timer2.Enabled());
    // While peeking, guesses and the pad are refused; "<" still works.
    QTest::keyClicks(Answer(*f), QStringLiteral("onx"));
    Click(f->Label14);
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("on"));
    Click(f->Label2(0));
    EXPECT_EQ(f->Text2.Text(), QStringLiteral("on"));
    QTest::keyClick(Answer(*f), Qt::Key_Return);
    EXPECT_EQ(f->game().attemptCount(), 0);

    f->Timer2.fireNow();
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("14"));
    // Minimised, the countdown waits.
    f->setWindowState(vbMinimized);
    f->Timer2.fireNow();
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("14"));
    f->setWindowState(vbNormal);
    for (int i = 0; i < 14; ++i) f->Timer2.fireNow();
    EXPECT_FALSE(f->Label13.Visible());
    EXPECT_FALSE(f->Timer2.Enabled());
    EXPECT_EQ(Shown(*f), QString(3, M) + "  " + QString(3, M));
    EXPECT_EQ(f->Text2.Text(), QString());
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct words: 0  /  Attempts: 5   (0%)"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("0%"));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/2"));
}

TEST_F(WordGuessWindowTest, HelpDuringAPeekRestartsAfterTheNotice)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Guess(*f, QStringLiteral("one"));
    Click(f->Image5(0));
    f->Timer2.fireNow();
    f->HelpPic_Click();
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Click in the green box and guess any word")));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
    EXPECT_EQ(messages->shown[1].prompt,
              QStringLiteral("Since you have a timer running, your game will now restart from the beginning."));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    pump();
    auto* fresh = Host().find<frmOneWordGuess>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->game().attemptCount(), 0);
    EXPECT_EQ(fresh->Label11.Caption(), QStringLiteral("0/2"));
    EXPECT_FALSE(fresh->Image6(0).Visible());
    EXPECT_FALSE(fresh->game().peeking());
}

TEST_F(WordGuessWindowTest, HelpAtOtherTimesLeavesTheGame)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Guess(*f, QStringLiteral("one"));
    f->HelpPic_Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    pump();
    EXPECT_EQ(Host().find<frmOneWordGuess>(), f);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("1/2"));
}

TEST_F(WordGuessWindowTest, FullScreenDuringAPeekLetsTheCountdownGoOn)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    const double size = f->Text1.FontSize();
    Click(f->Image5(2));
    f->Timer2.fireNow();
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    EXPECT_TRUE(f->Timer2.Enabled());
    EXPECT_TRUE(f->Label13.Visible());
    EXPECT_NEAR(f->Text1.FontSize(), size * scale, 0.5);
    for (int i : {0, 25}) EXPECT_DOUBLE_EQ(f->Label2(i).Left(), f->L2ButtonTop(i).Left()) << i;
    f->Timer2.fireNow();
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("13"));
    Peek(*f);
    EXPECT_FALSE(f->game().peeking());
}

TEST_F(WordGuessWindowTest, FiftyFiftyAndTheAnswerBoxFont)
{
    mixgaptest::SetPassage({"abcdefgh", "ij"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Click(f->Image3);
    EXPECT_TRUE(f->Image4.Visible());
    EXPECT_EQ(f->game().aidLetters(), 6);
    EXPECT_EQ(Shown(*f).count(M), 4);
    EXPECT_EQ(f->Label12.Caption(), QString());   // no attempt yet
    // A long word shrinks the answer box's font; deleting it brings the font back.
    EXPECT_DOUBLE_EQ(f->Text2.FontSize(), 20);
    QTest::keyClicks(Answer(*f), QString(50, u'w'));
    EXPECT_LT(f->Text2.FontSize(), 20);
    EXPECT_GE(f->Text2.FontSize(), 1);
    for (int i = 0; i < 50; ++i) Click(f->Label14);
    EXPECT_EQ(f->Text2.Text(), QString());
    EXPECT_DOUBLE_EQ(f->Text2.FontSize(), 20);
}

TEST_F(WordGuessWindowTest, FocusTimerKeepsTheAnswerBoxFocused)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Timer1.Interval(), 100);
    f->Timer1.fireNow();
    EXPECT_EQ(f->focusWidget(), Answer(*f));
}

TEST_F(WordGuessWindowTest, ReturnForgetsTheShownTextAndShowsThePage)
{
    mixgaptest::SetPassage({"one", "two"});
    state().ShownTextLength = 40;
    frmOneWordGuess* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->returnButton().MouseDown(10, 10);
    f->returnButton().MouseUp(10, 10);
    pump();
    EXPECT_EQ(Host().find<frmOneWordGuess>(), nullptr);
    EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(state().ShownTextLength, 0);
}

TEST_F(WordGuessWindowTest, SingleGameOpensItDirectlyAndClosesThePageToo)
{
    mixgaptest::SetPassage({"one", "two"});
    state().SingleGameCode = QStringLiteral("_wgu_");
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    auto* f = Host().find<frmOneWordGuess>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Close"));
    f->Return_Click();
    pump();
    EXPECT_EQ(Host().find<frmOneWordGuess>(), nullptr);
    EXPECT_EQ(Window(QStringLiteral("frmExampPupStart")), nullptr);
}

TEST_F(WordGuessWindowTest, DialoguePlayedFromItsPage)
{
    dialoguetest::SetDialogue({"Good   morning!", "Bye."}, {"Hi."});
    frmDialGuess* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Word Guess - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(f->game().fullText(), QStringLiteral("- Good  morning!\r\n- Hi.\r\n- Bye."));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/4"));
    // The dialogue's pad stands 15 twips lower.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(0).Top(), 6480 + 15 + 15);
    EXPECT_GE(f->Text1.FontSize(), 18);
    EXPECT_LE(f->Text1.FontSize(), 30);
    for (const char* w : {"good", "morning", "hi", "bye"}) Guess(*f, QString::fromLatin1(w));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    f->Return_Click();
    pump();
    EXPECT_TRUE(MixGapTest::Shown(QStringLiteral("frmDialFront2")));
}

TEST_F(WordGuessWindowTest, DialogueRefitsItsTextInFullScreen)
{
    dialoguetest::SetDialogue({"Hi.", "Bye."}, {"Hello!"});
    frmDialGuess* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    const double size = f->Text1.FontSize();
    Click(f->ResizePic);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    EXPECT_GE(f->Text1.FontSize(), 18 * scale - 0.5);
    EXPECT_GE(f->Text1.FontSize(), size);
    EXPECT_NEAR(f->Text2.Height(), 540 * scale, 1);
}

// The Tab round of both windows as a learner without a mouse goes it, the focus clock
// ticking after every key: Shift+Tab from the guess box goes to the passage, to Return
// and to Restart (each framed round its picture) and round to the guess box again; Tab
// goes the other way. The clock leaves each stop so reached its focus, also when the
// window comes back from behind another. Once the mouse is pressed in the window (a key
// of the pad, the passage), the clock brings the caret back to the guess box, as it does
// after every click.
TEST_F(WordGuessWindowTest, ShiftTabAndTabGoRoundTheWindowWhileTheFocusClockTicks)
{
    wordgametest::RealFontsForShots();
    struct Window {
        const char* name;
        std::function<WordGuessForm*()> start;
    };
    const Window windows[] = {
        {"passage", [this]() -> WordGuessForm* {
             mixgaptest::SetPassage({"Rano", "the", "cat", "saw", "the", "dog."});
             return StartPassage();
         }},
        {"dialogue", [this]() -> WordGuessForm* {
             dialoguetest::SetDialogue({"Rano the cat", "saw the dog."}, {"Hi."});
             return StartDialogue();
         }},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        WordGuessForm* f = window.start();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(ReadyForKeys(*f));
        const QImage restartLook = Picture(*f, f->Image8(0));
        const QImage returnLook = Picture(*f, f->Image7(0));
        struct Stop {
            const char* name;
            QWidget* focus;
            bool restart, back;   // Restart framed, Return framed
        };
        const Stop guessBox{"the guess box", Answer(*f), false, false};
        const Stop passage{"the passage", f->Text1.editor(), false, false};
        const Stop returnStop{"Return", &f->Image7Label, false, true};
        const Stop restart{"Restart", &f->Image8Label, true, false};
        auto goRound = [&](bool shift, std::initializer_list<Stop> stops) {
            for (const Stop& s : stops) {
                Press(*f, Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
                ASSERT_EQ(Focus(), s.focus) << (shift ? "Shift+Tab" : "Tab") << " to " << s.name;
                EXPECT_EQ(f->restartButton().showsFocus(), s.restart) << s.name;
                EXPECT_EQ(f->returnButton().showsFocus(), s.back) << s.name;
                EXPECT_EQ(Changed(Picture(*f, f->Image8(0)), restartLook), s.restart) << "Restart's frame at " << s.name;
                EXPECT_EQ(Changed(Picture(*f, f->Image7(0)), returnLook), s.back) << "Return's frame at " << s.name;
                if (shift && s.restart && std::string(window.name) == "passage")
                    wordgametest::SaveShot(*f, QStringLiteral("Word Guess, Restart reached with Shift+Tab"));
            }
        };
        goRound(true, {passage, returnStop, restart, guessBox});
        ASSERT_FALSE(HasFatalFailure());
        goRound(false, {restart, returnStop, passage, guessBox});
        ASSERT_FALSE(HasFatalFailure());

        // Another window to the front and this one back again: the passage the keys
        // reached still has the focus.
        Press(*f, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focus(), passage.focus);
        {
            QWidget other;
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 5000));
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        }
        f->Timer1_Timer();
        EXPECT_EQ(Focus(), passage.focus) << "back from another window";

        // A key of the pad clicked while the keys hold the passage: the clock brings the
        // caret back to the guess box, which has the key's letter.
        ASSERT_EQ(Focus(), passage.focus);
        Click(f->Label2('c' - 'a'));
        f->Timer1_Timer();
        EXPECT_EQ(Focus(), Answer(*f)) << "after a key of the pad";
        EXPECT_EQ(f->Text2.Text(), QStringLiteral("c"));
        // The passage clicked: the same.
        Click(*f->Text1.editor());
        f->Timer1_Timer();
        EXPECT_EQ(Focus(), Answer(*f)) << "after a click on the passage";
        Host().resetForTests();
        pump();
    }
}

// Letters typed while the keys hold a stop other than the guess box (Restart or Return
// framed, the passage) go whole into the guess box after the letters typed before them,
// the clock ticking after every key; the frame ends, the passage is unchanged, and Return
// judges the whole word.
TEST_F(WordGuessWindowTest, LettersTypedAfterATabGoWholeIntoTheGuessBox)
{
    struct Case {
        const char* before;
        int tabs;
        bool shift;
        const char* after;
        const char* guess;
        int found;   // words the guess uncovers
    };
    const Case cases[] = {
        {"th", 1, false, "e", "the", 2},      // Restart framed
        {"", 1, false, "rano", "rano", 1},    // Restart framed, nothing typed before
        {"th", 2, false, "e", "the", 2},      // Return framed
        {"ra", 3, false, "no", "rano", 1},    // the passage, by Tab
        {"ra", 1, true, "no", "rano", 1},     // the passage, by Shift+Tab
        {"t", 2, true, "he", "the", 2},       // Return framed, by Shift+Tab
        {"", 3, true, "rano", "rano", 1},     // Restart framed, by Shift+Tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.shift ? " Shift+Tab x" : " Tab x") + std::to_string(c.tabs) + " " + c.after);
        mixgaptest::SetPassage({"Rano", "the", "cat", "saw", "the", "dog."});
        frmOneWordGuess* f = StartPassage();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(ReadyForKeys(*f));
        const QString passage = Shown(*f);
        ASSERT_TRUE(TypeAtFocus(*f, QString::fromLatin1(c.before)));
        for (int i = 0; i < c.tabs; ++i) Press(*f, Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_NE(Focus(), Answer(*f)) << "the keys hold another stop";
        ASSERT_TRUE(TypeAtFocus(*f, QString::fromLatin1(c.after)));
        EXPECT_EQ(f->Text2.Text(), QString::fromLatin1(c.guess));
        EXPECT_EQ(Focus(), Answer(*f));
        EXPECT_FALSE(f->restartButton().showsFocus());
        EXPECT_FALSE(f->returnButton().showsFocus());
        EXPECT_EQ(Shown(*f), passage);
        Press(*f, Qt::Key_Return);
        EXPECT_EQ(f->game().attemptCount(), 1);
        EXPECT_EQ(f->game().foundCount(), c.found) << "the guess judged was the whole word";
        EXPECT_EQ(f->Text2.Text(), QString());
        EXPECT_EQ(Host().find<frmOneWordGuess>(), f) << "nothing restarted the game";
        Host().resetForTests();
        pump();
    }
}

} // namespace wordguesswindow
