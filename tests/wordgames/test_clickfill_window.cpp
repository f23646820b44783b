// Click + Fill played as a learner plays it: from the Mix and Gap and the Dialogue
// pages, typed keys and pad keys, buying a letter, 50:50, Next letter, the finish, the
// Central European pad, full screen, Restart and Return.
#include "support/LessonEditions.h"
#include "WordGameTestSupport.h"
#include "mixgap/front/frmExampPupStart.h"
#include "wordgames/clickfill/frmDialClickFill.h"
#include "wordgames/clickfill/frmOneWord.h"
#include "support/WindowFit.h"

namespace clickfillwindow {

using namespace qv;
using namespace qv::wordgames;
using namespace wordgametest;

namespace {

// The code the game's own text keeps for each hidden letter. The text box shows another character
// in its place, so tests compare M with Masked() and pass expected box text through
// MaskedTextBox::Displayed first.
const QChar M(kMask);

// Each test opens a front page and clicks the game's tile, so the page, the tile and the window's
// own start-up are played along with the game. Passage, dialogue, charset, sound and single-game
// code must be set before the window is opened, as the tests do, because its text, pad and layout
// are checked straight after opening.
class ClickFillWindowTest : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        // A fixed seed makes random draws repeat from run to run. The tests still check only how
        // many letters are shown, not which ones.
        SetRandomSeed(32);
    }
    // Returns null when the page or the game window did not open, so callers check the result with
    // ASSERT_NE before using it. The checks inside are EXPECT because gtest's ASSERT macros return
    // without a value and do not compile in a function that returns a pointer.
    frmOneWord* StartPassage()
    {
        EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
        auto* page = Host().find<frmExampPupStart>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(14));
        Click(page->Image1(14));
        return Host().find<frmOneWord>();
    }
    frmDialClickFill* StartDialogue()
    {
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        auto* page = Host().find<frmDialFront2>();
        if (!page) return nullptr;
        EXPECT_TRUE(page->tileVisible(5));
        Click(page->Image1(5));
        return Host().find<frmDialClickFill>();
    }
    // Keys have to go to the editor widget inside Text1, since QTest::keyClick needs a real
    // QWidget to send to.
    static QWidget* Box(ClickFillForm& f) { return f.Text1.editor(); }
    // The colour of a key's upper shape. Letter keys are indexed from a = 0, so x is 23; the lower
    // shape, L2ButtonBot, carries the darker shade of the same state.
    static QColor Face(ClickFillForm& f, KeyGroup g, int i) { return f.faces(g)(i).FillColor(); }
    static QString Masked(ClickFillForm& f) { return f.textBox().masked(); }
};

} // namespace

// One game carried through every kind of step, so each expected count rests on the steps before
// it. The text is "Cat  sat.  \r\nGo": C is at 0, s at 5, the second t at 7, G at 13, and 3 + 3 +
// 2 letters make the 8 to find.
TEST_F(ClickFillWindowTest, PassagePlayedToTheEnd)
{
    mixgaptest::SetPassage({"Cat", "sat.|vbCrLf|", "Go"});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // The page gives way to the game while it is played; Return brings it back.
    EXPECT_FALSE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Click + Fill - Quarvelin Play - story.PTX"));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/8"));
    EXPECT_EQ(f->Label12.Caption(), QString());
    EXPECT_EQ(f->Label15.Caption(), QString());
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Image8Label.Caption(), QStringLiteral("Restart"));
    EXPECT_FALSE(f->Label5.Visible());
    EXPECT_FALSE(f->Label6.Visible());
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("Next letter"));
    EXPECT_EQ(f->Image1(0).ToolTipText(), QStringLiteral("Buy a letter"));
    // No sound: the player hides and the faces move to the left.
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    EXPECT_DOUBLE_EQ(f->Image1(0).Left(), 420);
    // The box shows the mask as a box of its own; the model keeps code 12.
    EXPECT_EQ(Masked(*f), QString(3, M) + "  " + QString(3, M) + ".  \r\n" + QString(2, M));
    EXPECT_EQ(f->Text1.Text(), MaskedTextBox::Displayed(Masked(*f)));
    EXPECT_FALSE(f->Text1.Text().contains(M));

    // Typed C: the first letter shows, the caret stays after it.
    Type(Box(*f), Qt::Key_C, Qt::ShiftModifier);
    // The passage's own capital is shown. Shift is not what makes it match, as the unshifted G
    // further down shows.
    EXPECT_EQ(Masked(*f).left(1), QStringLiteral("C"));
    EXPECT_EQ(f->textBox().caret(), 1);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("1/8"));
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct attempts: 1 / 1 (100%)"));
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("100%"));

    // A wrong key turns red, puts the caret before the hidden a, and then counts nothing.
    Type(Box(*f), Qt::Key_X);
    EXPECT_EQ(Face(*f, KeyGroup::Letter, 23), QColor(255, 0, 0));
    EXPECT_EQ(f->L2ButtonBot(23).FillColor(), QColor(128, 0, 0));
    // The caret was already at 1, directly before the hidden a, so a wrong key leaves it there
    // ready for the next try.
    EXPECT_EQ(f->textBox().caret(), 1);
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct attempts: 1 / 2 (50%)"));
    Click(f->Label2(23));
    // The same key, now clicked on the pad: red blocks it from either source, so the attempts stay
    // at 2.
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct attempts: 1 / 2 (50%)"));

    // The next right key (on the pad) resets it.
    Click(f->Label2(0));
    // Key 0 is a. This is the third attempt and the second right letter.
    EXPECT_EQ(Masked(*f).left(2), QStringLiteral("Ca"));
    EXPECT_EQ(Face(*f, KeyGroup::Letter, 23), QColor(255, 255, 255));

    // Buying t: the face is marked, the key turns green, both t's show.
    Click(f->Image1(2));
    EXPECT_TRUE(f->Image2(2).Visible());
    EXPECT_TRUE(f->game().buyMode());
    Click(f->Label2('t' - 'a'));
    EXPECT_FALSE(f->game().buyMode());
    EXPECT_EQ(Face(*f, KeyGroup::Letter, 't' - 'a'), QColor(0, 255, 0));
    EXPECT_EQ(f->L2ButtonBot('t' - 'a').FillColor(), QColor(0, 128, 0));
    EXPECT_EQ(Masked(*f), QString("Cat  ") + M + M + "t.  \r\n" + M + M);
    // The two bought t's leave the total, 8 - 2 = 6, and do not count as found, so the 2 is still
    // C and a.
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("2/6"));
    EXPECT_EQ(f->textBox().caret(), 2);   // the caret did not move

    // The shown t is passed over by the t key; nothing counted.
    Type(Box(*f), Qt::Key_T);
    EXPECT_EQ(f->textBox().caret(), 3);
    // The three attempts are C, x and a; neither buying nor passing over a shown letter adds one.
    EXPECT_EQ(f->game().attemptCount(), 3);

    // Next letter: the s, five attempts more.
    Click(f->Label14);
    // From caret 3 the next hidden letter is the s at 5, past the two spaces. It is shown and the
    // caret lands behind it.
    EXPECT_EQ(Masked(*f).mid(5, 1), QStringLiteral("s"));
    EXPECT_EQ(f->textBox().caret(), 6);
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct attempts: 2 / 8 (25%)"));
    // The three letters given are two t's and the s. The percentage is cut, not rounded: 15.6
    // shows as 15.
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("15%"));   // 2/8 x (100 x (1 - 3/8)) = 15.6

    // The rest typed: the a, the line break passed, G and o.
    Type(Box(*f), Qt::Key_A);
    // From caret 7 this key has to pass the bought t, the full stop, the spaces and the break to
    // reach the G at 13.
    Type(Box(*f), Qt::Key_G);
    Type(Box(*f), Qt::Key_O);
    EXPECT_EQ(Masked(*f), QStringLiteral("Cat  sat.  \r\nGo"));
    // Five letters found and three given make up all 8, so the word replaces the count.
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    // Whole, ending where the progress ends, inside the window.
    EXPECT_EQ(qvtest::FitProblem(f->Label11), QString());
    // The right edge is what stays fixed: the caption changes width, so the label's left side has
    // to move.
    EXPECT_NEAR(f->Label11.Left() + f->Label11.Width(), 11535, 1);
    // Finished: faces, 50:50 and Next letter do nothing.
    Click(f->Image1(0));
    // Image2 marks a used face and Image4 a used 50:50. Both stay hidden, so a click after the
    // finish spends nothing.
    EXPECT_FALSE(f->Image2(0).Visible());
    Click(f->Image3);
    EXPECT_FALSE(f->Image4.Visible());
    EXPECT_TRUE(messages->shown.empty());
}

// Digits count as letters, so five are hidden. Half of 5 cut to 2, plus one, gives 3 shown and 2
// left, and the total drops to 2 with them.
TEST_F(ClickFillWindowTest, FiftyFiftyShowsMoreThanHalfOnce)
{
    mixgaptest::SetPassage({"abcd", "9"});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Click(f->Image3);
    EXPECT_TRUE(f->Image4.Visible());
    EXPECT_EQ(f->game().aidLetters(), 3);
    EXPECT_EQ(Masked(*f).count(M), 2);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/2"));
    EXPECT_EQ(f->Label12.Caption(), QString());   // no attempt yet
    Click(f->Image3);
    // The second click adds nothing: the aid is spent after one use, even with letters still
    // hidden.
    EXPECT_EQ(f->game().aidLetters(), 3);
    // Digits are typed from the keypad as from the digit row.
    Click(f->Label14);
    // Two Next letters uncover the last two, so the game finishes with every letter given and none
    // found by the learner.
    Click(f->Label14);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
}

TEST_F(ClickFillWindowTest, KeypadDigitsFillLikeTheDigitRow)
{
    mixgaptest::SetPassage({"7x7", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    Type(Box(*f), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(Masked(*f).left(1), QStringLiteral("7"));
    // Punctuation, space and function keys are not taken.
    Type(Box(*f), Qt::Key_Space);
    Type(Box(*f), Qt::Key_Period);
    Type(Box(*f), Qt::Key_F5);
    Type(Box(*f), Qt::Key_Plus, Qt::KeypadModifier);
    // The hidden x comes next, so a key that was taken by mistake would count as a wrong attempt
    // and push this above 1.
    EXPECT_EQ(f->game().attemptCount(), 1);
}

TEST_F(ClickFillWindowTest, SoundMovesTheAidRowRight)
{
    mixgaptest::SetPassage({"a", "."});
    // The sound has to be in the state before the window opens, as the aid row's place depends on
    // it: the first face stands at 3975 here and at 420 without sound.
    state().MagSoundFile = QStringLiteral("story.mp3");
    state().MagSoundPath = tempPath(QStringLiteral("story.mp3"));
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_DOUBLE_EQ(f->Image1(0).Left(), 3975);
    EXPECT_DOUBLE_EQ(f->Image3.Left(), 5520 + 2175);
}

// Key 0 stands apart, in the letter rows before s, so the thirty keys run from 1 to 30 and row and
// column come from i - 1. Key 12 gives 11: row 1 at 6960, column 1 at 188 + 480.
TEST_F(ClickFillWindowTest, CentralEuropeanPadHasThirtyAccentedKeysInThreeRows)
{
    state().FontCharset = 238;
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label3(0).Visible());   // no ß before s
    for (int i : {31, 32, 33}) EXPECT_FALSE(f->Label3(i).Visible());
    for (int i = 1; i <= 30; ++i) {
        ASSERT_TRUE(f->Label3(i).Visible()) << i;
        const double top = std::array{6480.0, 6960.0, 7455.0}[static_cast<size_t>((i - 1) / 10)];
        // The lower shape sits 15 twips right of and below the upper one, which gives the key its
        // raised edge.
        EXPECT_DOUBLE_EQ(f->L3ButtonBot(i).Top(), top + 15) << i;
        EXPECT_DOUBLE_EQ(f->L3ButtonBot(i).Left(), 188 + 15 + ((i - 1) % 10) * 480) << i;
    }
    EXPECT_EQ(f->Label3(12).Caption(), QStringLiteral(u"ł"));
    // On this pad ß is one of the thirty keys, so key 0 is not needed for it.
    EXPECT_EQ(f->Label3(23).Caption(), QStringLiteral(u"ß"));
    EXPECT_EQ(Face(*f, KeyGroup::Special, 1), QColor(255, 192, 255));
    EXPECT_EQ(f->L3ButtonBot(1).FillColor(), QColor(255, 128, 255));
    EXPECT_EQ(Face(*f, KeyGroup::Digit, 1), QColor(192, 192, 255));
}

// A Polish passage plays alike in the Polish edition and in the English one: every
// letter hidden, the Central European pad, and ł and ą filled by their keys.
TEST_F(ClickFillWindowTest, APolishPassageHidesAndTypesEveryLetterInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        state().ActivityLangBase = e.language;
        mixgaptest::SetPassage({"łąka", "żółw."});
        frmOneWord* f = StartPassage();
        ASSERT_NE(f, nullptr);
        // All eight letters must be masked whatever the language. A letter the game did not take
        // for one would stand open in the text.
        EXPECT_EQ(Masked(*f), QString(4, M) + "  " + QString(4, M) + ".");
        EXPECT_FALSE(f->Label3(0).Visible());
        ASSERT_EQ(f->Label3(12).Caption(), QStringLiteral(u"ł"));
        ASSERT_EQ(f->Label3(1).Caption(), QStringLiteral(u"ą"));
        Click(f->Label3(12));
        Click(f->Label3(1));
        // The caret moves on by itself after ł, so ą fills the second place; the M is the k, still
        // hidden.
        EXPECT_EQ(Masked(*f).left(3), QStringLiteral(u"łą") + M);
        // Clears this edition's windows, so that the next pass finds its own game and not this
        // one.
        Host().resetForTests();
    }
}

TEST_F(ClickFillWindowTest, WesternPadShowsSharpSBeforeS)
{
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Label3(0).Visible());
    EXPECT_EQ(f->Label3(0).Caption(), QStringLiteral(u"ß"));
    EXPECT_DOUBLE_EQ(f->L3ButtonBot(0).Left(), 4988 + 15);
    // s stands one key step, 480 twips, to the right of ß: 4988 + 480 = 5468.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot('s' - 'a').Left(), 5468 + 15);
}

TEST_F(ClickFillWindowTest, FullScreenScalesThePassageAndRecentresTheKeys)
{
    mixgaptest::SetPassage({"one", "two"});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    const double size = f->Text1.FontSize();
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    EXPECT_NEAR(f->Text1.FontSize(), size * scale, 0.5);
    for (int i : {0, 12, 25}) {
        // The caption must cover exactly its key's upper shape at the new scale, or the letter
        // would sit off centre. First, middle and last letters stand in for the row.
        EXPECT_DOUBLE_EQ(f->Label2(i).Left(), f->L2ButtonTop(i).Left()) << i;
        EXPECT_DOUBLE_EQ(f->Label2(i).Width(), f->L2ButtonTop(i).Width()) << i;
    }
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(f->Text1.FontSize(), size, 0.5);
}

TEST_F(ClickFillWindowTest, ReturnForgetsTheShownTextAndShowsThePage)
{
    mixgaptest::SetPassage({"ab", "."});
    // Set to something other than 0, so that the check at the end proves Return cleared it.
    state().ShownTextLength = 40;
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->returnButton().MouseDown(10, 10);
    // Picture 2 is the pressed look. Pressing alone does not leave the game; the release inside
    // the button does.
    EXPECT_TRUE(f->Image7(2).Visible());
    f->returnButton().MouseUp(10, 10);
    pump();
    EXPECT_EQ(Host().find<frmOneWord>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
    EXPECT_EQ(state().ShownTextLength, 0);
}

// A button acts on release, and only when the pointer is still over it. Picture 0 is the resting
// look and picture 1 the one under the pointer; moving over the form itself brings back the
// resting one.
TEST_F(ClickFillWindowTest, PictureButtonReleasedOutsideDoesNothing)
{
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->restartButton().MouseMove(10, 10);
    EXPECT_FALSE(f->Image8(0).Visible());
    EXPECT_TRUE(f->Image8(1).Visible());
    f->restartButton().MouseDown(10, 10);
    f->restartButton().MouseUp(5000, 10);
    pump();
    EXPECT_EQ(Host().find<frmOneWord>(), f);
    f->Form_MouseMove(0, 0, 1, 1);
    EXPECT_TRUE(f->Image8(0).Visible());
    EXPECT_FALSE(f->Image8(1).Visible());
}

TEST_F(ClickFillWindowTest, RestartDealsAFreshGame)
{
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    // One letter is played first, so that a game carried over would show 1/2 and one attempt.
    Type(Box(*f), Qt::Key_A);
    f->restartButton().MouseDown(10, 10);
    f->restartButton().MouseUp(10, 10);
    pump();
    // Looked up again because Restart opens a new window; f must not be used from here on.
    auto* fresh = Host().find<frmOneWord>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->Label11.Caption(), QStringLiteral("0/2"));
    EXPECT_EQ(fresh->game().attemptCount(), 0);
}

TEST_F(ClickFillWindowTest, SingleGameClosesThePageToo)
{
    mixgaptest::SetPassage({"ab", "."});
    // With this code the page starts the game by itself, so the test opens the page directly and
    // clicks no tile.
    state().SingleGameCode = QStringLiteral("_clf_");
    EXPECT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    pump();
    auto* f = Host().find<frmOneWord>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Image7Label.Caption(), QStringLiteral("Close"));
    f->Return_Click();
    pump();
    EXPECT_EQ(Host().find<frmOneWord>(), nullptr);
    // There is no page to go back to in a single game, so closing the game takes the page with it.
    EXPECT_EQ(Window(QStringLiteral("frmExampPupStart")), nullptr);
}

TEST_F(ClickFillWindowTest, FocusTimerTakesTheFocusOnlyInsideItsWindow)
{
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    f->Timer1.fireNow();
    // fireNow runs the tick at once instead of waiting. Qt's focusWidget names the child that
    // holds the focus within its window, so this does not need the window to be active.
    EXPECT_EQ(f->focusWidget(), Box(*f));
    f->setWindowState(vbMinimized);
    f->Timer1.fireNow();
    // A tick while the window is minimized must pass without any message to the learner.
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ClickFillWindowTest, HelpPausesTheFocusTimer)
{
    mixgaptest::SetPassage({"ab", "."});
    frmOneWord* f = StartPassage();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Timer1.Enabled());
    f->HelpPic_Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Your aim is to type in the missing letters.")));
    // The timer has to run again once the message is answered, or the text box would no longer be
    // given the focus.
    EXPECT_TRUE(f->Timer1.Enabled());
}

TEST_F(ClickFillWindowTest, DialoguePlaysFromItsPage)
{
    dialoguetest::SetDialogue({"Hi, Ann.", "Bye."}, {"Hello!"});
    frmDialClickFill* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Click + Fill - Quarvelin Play - chat.PVD"));
    // The two speakers' turns alternate, each on a line with its own dash. The letters are 5 + 5 +
    // 3 = 13, dashes and punctuation left out.
    EXPECT_EQ(f->game().text().full, QStringLiteral("- Hi, Ann.\r\n- Hello!\r\n- Bye."));
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("0/13"));
    // The dialogue's pad stands 8 twips further left.
    EXPECT_DOUBLE_EQ(f->L2ButtonBot(0).Left(), 4980 + 15);
    EXPECT_GE(f->Text1.FontSize(), 18);
    // The size is fitted to the text, so only its limits, 18 and 30, are fixed.
    EXPECT_LE(f->Text1.FontSize(), 30);
    // Played to the end with Next letter, then Return goes to the Dialogue page.
    for (int i = 0; i < 13; ++i) Click(f->Label13);
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("Finished!"));
    // Thirteen letters given at five attempts each make 65, with none of them found.
    EXPECT_EQ(f->Label15.Caption(), QStringLiteral("Correct attempts: 0 / 65 (0%)"));
    f->Return_Click();
    pump();
    EXPECT_TRUE(Shown(QStringLiteral("frmDialFront2")));
}

TEST_F(ClickFillWindowTest, DialogueRefitsItsTextInFullScreen)
{
    dialoguetest::SetDialogue({"Hi.", "Bye."}, {"Hello!"});
    frmDialClickFill* f = StartDialogue();
    ASSERT_NE(f, nullptr);
    const double size = f->Text1.FontSize();
    Click(f->ResizePic);
    const double scale = CurrentLayoutScale();
    ASSERT_GT(scale, 1);
    // Fitted again at the new scale: the floor and the start grow with it.
    EXPECT_GE(f->Text1.FontSize(), 18 * scale - 0.5);
    // Bounds, not an exact product as for the passage: the size is fitted anew and need not grow
    // by just the scale.
    EXPECT_GE(f->Text1.FontSize(), size);
}

} // namespace clickfillwindow
