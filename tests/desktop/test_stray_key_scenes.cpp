// The games teachers saw restarted, shortened or answered by a key the learner never
// meant for a button: each window opened from its front page by a click on its tile,
// played with the mouse on the test run's X display where its controls stand (a drag,
// a card, an answer, Start, Flip), then a Space and a Return pressed on the keyboard.
// The window is the same one (not restarted, not closed), the count of items is as it
// was, what the window shows is as it was, and so is the row's own state: its score,
// its question, its board, the pairs matched, the floors built, the clock still
// counting. Where the focus opens matters too: in the first gap of Gap Dialogue (the
// letters typed land there), on Word Snake's blank button, on the window itself where
// it has none. Some rows press Tab before the play, as the learners did who reported
// them: the button Tab framed (Restart, "-", Flip, Close, a choice) loses its frame to
// the mouse, or to the keys of play (Hangman's letters, the letters of Doors' typing
// question), and the keys after the play press it not. And a button Tab framed, held
// down with Space or Return for a second and a half while the X server repeats the key
// (a 1 in 3 choice, 5 Counters' ">", Text Match's Restart): it is pressed once.
// Other rows type as the learners did who lost letters: after Tab to a button, after a
// word of Gap Fill's bank dropped into a gap (on the Polish layout) and after a click on
// the window's ground, the letters go whole into the box the learner is on (Gap Fill's
// gap, Write Gaps' row, the trainer's answer in practice and in a test, Word Guess's
// guess, OXO's answer), every other box keeps its text, and the score counts them right;
// in Type, Text Mix, Doors' anagram question, Pool and Gap Dialogue a character typed
// after a Tab ends the frame, and the Space after it presses nothing. An accent typed with
// the dead key (´ on the Spanish and the Czech layout) after Tab to a button or a click on
// Gap Fill's scroll bar is a character like the others: its letter lands whole in the
// learner's box (OXO's answer, Word Guess's guess, the trainer's answer in a test, Gap
// Fill's gap), and in Hangman it does what the key of "é" does, which guesses nothing.
// One sequence of a dead key or the compose key is under way for the whole program, and
// the window's own moves of the focus between its keys neither drop it nor leave it
// behind: ´ typed where Tab framed Restart in Click + Fill (Spanish) and Next Letter 2
// (Czech), the focus timer ticking before "o" or "e", counts nothing and turns no key
// red; ´ typed in a gap of Gap Fill, then a click on the scroll bar's arrow (Spanish), a
// word of the bank dropped on another gap (the Czech layout) or Check clicked and "e"
// typed while its box is up: the letter lands whole in the gap ("café", "Rá"), or the
// sequence ends in the box and "no" goes on as typed ("okno"), with no accent left over
// for the keys after it. Two dead keys, or two compose keys, typed after Tab to a button
// do what they do in the box (OXO's "ab´ez" on the Spanish layout, the worksheet header's
// "Ingl'es" on the US one with a compose key), and in the save dialog's name box, its
// list of matching names open, ´ or Compose ' then "e" type "é" whole ("Inglés4"). A word
// of Gap Fill's bank dropped on another gap leaves the learner typing on in theirs;
// dropped on the gap that holds the caret, it hands them on to the next empty gap, and no
// filled gap changes. After Check in Write Gaps and Prompt Gaps, letters typed on a done
// row go nowhere; on an open row they land there, and the next Check scores them there.
// Gap Fill's caret stays in its gap through full screen and back; Shift+Tab takes Write
// Gaps' rows back to the first gap after Tab seven times, and reaches Word Guess's
// Return. And a worksheet printed on a desktop without a printer: Return held in the
// Number of Copies box prints once, and the save dialog it opens stays open under the
// repeats until the teacher closes it (no file written); Escape closes the copies dialog
// and the cards dialog, "Printing Cancelled.".
#include "DoorsPlay.h"
#include "StrayKeys.h"
#include "activities/clock/frmTextClock.h"
#include "activities/typing/frmTextType.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "games/pool/frmTextPool.h"
#include "mixgap/passagegaps/GapPlacement.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include "mixgap/textmix/frmTextMix.h"
#include "platform/LinuxPlatform.h"
#include "quizzes/vocab/frmSortOutTestType.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "support/ModalScript.h"
#include "support/RecordingPrinter.h"
#include "wordgames/clickfill/ClickFillForm.h"
#include "wordgames/nextletter/NextLetterForm.h"
#include "wordgames/wordguess/WordGuessForm.h"
#include "worksheets/forms/WorksheetForm.h"
#include "activities/matching/frmSoundMatchOut.h"
#include "activities/pelmanism/frmTextPel1.h"
#include "activities/threeinrow/frmText3inRow.h"
#include "activities/truefalse/frmTextTorF.h"
#include "core/runtime/Random.h"
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "fronts/MatchFrontPage.h"
#include "games/football/frmSoccer.h"
#include "games/grid/frmVerbGridOut.h"
#include "games/hangman/HangmanForm.h"
#include "games/invaders/frmTextInvaders.h"
#include "games/snake/frmMagSnake.h"
#include "games/snake/frmSnake.h"
#include "games/tower/frmTextMillion.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/oneinthree/frmMaG1in3.h"
#include "quizzes/multimatch/frmMultiMatch.h"
#include "support/FocusCycle.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QCompleter>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <span>

namespace strayKeyScenes {

using namespace qv;
using strayKeys::KeysOnTheDisplay;
using K = KeysOnTheDisplay;
using strayKeys::ClickOn;
using strayKeys::Shot;

namespace {

// The control of the window that holds the keyboard's focus, by its designer's name.
QString FocusName(const Form& window)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("nothing");
    if (focus == &window) return QStringLiteral("the window");
    for (const VbControl* c : window.controls())
        if (c->widget() && (c->widget() == focus || c->widget()->isAncestorOf(focus)))
            return qvtest::ControlName(*c) + QStringLiteral(" \"") + qvtest::ShownText(*c) + u'"';
    return QStringLiteral("a widget outside the window's controls");
}

bool HasFocus(const VbControl& c)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && c.widget() && (c.widget() == focus || c.widget()->isAncestorOf(focus));
}

// The button, option or check box of the window that shows its focus frame (the
// window's focus holder, its own place of rest, left out), or null.
VbControl* Framed(const Form& window)
{
    for (VbControl* c : window.controls())
        if (TakesPressKeys(c) && c != window.focusHolder() && c->showsFocus()) return c;
    return nullptr;
}

::testing::AssertionResult Xdotool(const QStringList& args)
{
    auto done = qvtest::RunDesktopProgram(QStringLiteral("xdotool"), args);
    QTest::qWait(60);
    K::pump();
    return done;
}

// The learner's drag with the left button: pressed on what lies at the centre of one
// control, moved in steps to the centre of another, released there (released whatever
// happens, so that no later test finds the button held). One xdotool makes the whole
// drag while the program takes its events: a drag the toolkit carries out in a loop of
// its own (a word of Gap Fill's bank) comes to its end too.
void DragOnScreen(Form& window, VbControl& from, VbControl& to)
{
    const QPoint a = window.mapToGlobal(K::Centre(window, from)), b = window.mapToGlobal(K::Centre(window, to));
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    QStringList moves = QStringList{QStringLiteral("mousemove")} + at(a) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 4; ++step)
        moves << QStringLiteral("sleep") << QStringLiteral("0.06") << QStringLiteral("mousemove") << at(a + (b - a) * step / 4);
    moves << QStringLiteral("sleep") << QStringLiteral("0.06") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess drag;
    drag.start(QStringLiteral("xdotool"), moves);
    const bool ended = QTest::qWaitFor([&] { return drag.state() == QProcess::NotRunning; }, 20000);
    if (!ended) {
        drag.kill();
        drag.waitForFinished(5000);
        EXPECT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    }
    EXPECT_TRUE(ended && drag.exitStatus() == QProcess::NormalExit && drag.exitCode() == 0)
        << "xdotool's drag: " << drag.readAllStandardError().toStdString();
    QTest::qWait(100);
    K::pump();
}

// Letters typed on the keyboard.
void TypeOnKeyboard(const QString& text)
{
    ASSERT_TRUE(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text}));
    QTest::qWait(100);
    K::pump();
}

// A letter with an acute typed as the learner types it on a layout with a dead key for
// the accent: ´, then the letter (and the keys after it).
::testing::AssertionResult TypeWithTheDeadAcute(const QStringList& keys)
{
    return K::Press(QStringList{QStringLiteral("dead_acute")} + keys);
}

// Keys (as xdotool names them) typed one at a time, as a learner types them: each has the
// program's time to take it before the next comes. (Keys that come in one go reach the
// program together, each sent on before the one before it has been taken.)
::testing::AssertionResult TypeOneByOne(const QStringList& keys)
{
    for (const QString& key : keys)
        if (auto pressed = K::Press({key}); !pressed) return pressed;
    return ::testing::AssertionSuccess();
}

// Keys (as xdotool names them) pressed on the keyboard from a step of a ModalScript: the
// modal window the step waits for takes them once the step is done; whether they were
// pressed.
bool PressFromAStep(const QStringList& keys)
{
    return bool(qvtest::RunDesktopProgram(QStringLiteral("xdotool"),
                                          QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys));
}

template <class W> W& As(Form& f) { return dynamic_cast<W&>(f); }

// The boxes the program has shown (the test's scripted host answers them).
qvtest::ScriptedMessages& Messages() { return *static_cast<qvtest::ScriptedMessages*>(messageHost()); }

// Whether the window comes to show what a move did (the X server's events taken), within
// three seconds.
template <class Done> bool Comes(Done done) { return QTest::qWaitFor(done, 3000); }

// ---- The rows' moves of play and what each shows of its own state

// Text Match: five answers dragged from the pool into the slots of their prompts.
void DragFiveAnswers(Form& w)
{
    auto& f = As<frmSoundMatchOut>(w);
    ASSERT_GE(f.RowCount, 5);
    for (int row = 0; row < 5; ++row) {
        int place = -1;
        for (int k = 0; k < f.RowCount; ++k)
            if (f.board().poolSource(k) == row) place = k;
        ASSERT_GE(place, 0);
        DragOnScreen(f, f.Label3Text(place), f.Label2(row));
        ASSERT_TRUE(Comes([&] { return f.board().placeIn(row) == place; }))
            << "the answer of row " << row + 1 << " was not dropped into its slot";
    }
}

QStringList TextMatchSeen(Form& w)
{
    auto& f = As<frmSoundMatchOut>(w);
    int filled = 0;
    QStringList seen{QStringLiteral("rows %1, items %2").arg(f.RowCount).arg(f.NoOfItemsLabel.Caption())};
    for (int row = 0; row < f.RowCount; ++row) {
        if (f.board().slotFilled(row)) ++filled;
        seen << QStringLiteral("slot %1 holds \"%2\"").arg(row + 1).arg(f.Label2Text(row).Caption());
    }
    seen << QStringLiteral("%1 slots filled").arg(filled);
    return seen;
}

// Text Match: Check clicked over the answers dragged in; its box ("Score = 100%") shown
// and answered.
void ClickCheck(Form& w)
{
    auto& f = As<frmSoundMatchOut>(w);
    const size_t boxes = Messages().shown.size();
    ClickOn(f, f.Command1);
    ASSERT_TRUE(Comes([&] { return Messages().shown.size() == boxes + 1; })) << "Check shows the score";
    EXPECT_TRUE(Messages().last().prompt.startsWith(QStringLiteral("Score = "))) << Messages().last().prompt.toStdString();
}

// The five answers dragged in are where they were dropped.
void FiveAnswersKept(Form& w)
{
    auto& f = As<frmSoundMatchOut>(w);
    for (int row = 0; row < 5; ++row) {
        int place = -1;
        for (int k = 0; k < f.RowCount; ++k)
            if (f.board().poolSource(k) == row) place = k;
        EXPECT_EQ(f.board().placeIn(row), place) << "the answer of row " << row + 1 << " left its slot";
    }
}

// Against the Clock: two pairs matched by clicks on their cells, the clock ticking.
void MatchTwoPairsAgainstTheClock(Form& w)
{
    auto& f = As<frmTextClock>(w);
    ASSERT_TRUE(f.Timer1.Enabled()) << "the clock runs from the load";
    for (int left = 0; left < 2; ++left) {
        int right = -1;
        for (int j = 0; j < f.PairCount; ++j)
            if (f.board().isPair(left, j)) right = j;
        ASSERT_GE(right, 0);
        ClickOn(f, f.CoverLabel2(left));
        ClickOn(f, f.CoverLabel1(right));
        ASSERT_TRUE(Comes([&] { return f.MatchedCount() == left + 1; })) << "the pair of prompt " << left + 1 << " was not matched";
    }
    const int time = f.TimeLeft();
    f.Timer1_Timer();
    f.Timer1_Timer();
    ASSERT_EQ(f.TimeLeft(), time - 2) << "the clock counts down";
}

QStringList ClockSeen(Form& w)
{
    auto& f = As<frmTextClock>(w);
    QStringList seen{QStringLiteral("%1 pairs, %2 matched, score \"%3\"").arg(f.PairCount).arg(f.MatchedCount()).arg(f.Label5.Caption()),
                     QStringLiteral("clock \"%1\" (%2 s left) %3").arg(f.Label3.Caption()).arg(f.TimeLeft()).arg(f.Timer1.Enabled() ? "running" : "stopped")};
    for (int i = 0; i < f.PairCount; ++i)
        seen << QStringLiteral("row %1: \"%2\" | \"%3\"").arg(i + 1).arg(f.Label2(i).Caption(), f.Label1(i).Caption());
    return seen;
}

// The clock still counts after the keys.
void ClockStillCounts(Form& w)
{
    auto& f = As<frmTextClock>(w);
    const int time = f.TimeLeft();
    f.Timer1_Timer();
    EXPECT_EQ(f.TimeLeft(), time - 1) << "the clock stopped counting";
}

// Pelmanism: a card of each side turned, a pair.
void TurnAPair(Form& w)
{
    auto& f = As<frmTextPel1>(w);
    int right = -1;
    for (int j = 0; j < f.PairCount; ++j)
        if (f.game().board().isPair(0, j)) right = j;
    ASSERT_GE(right, 0);
    ClickOn(f, f.CoverLabel1(0));
    ClickOn(f, f.CoverLabel2(right));
    ASSERT_TRUE(Comes([&] { return f.game().attempts() == 1; })) << "the two cards were not turned";
    ASSERT_TRUE(f.game().matched(activity::CardSide::Left, 0));
}

QStringList PelmanismSeen(Form& w)
{
    auto& f = As<frmTextPel1>(w);
    using activity::CardSide;
    QStringList seen{QStringLiteral("%1 pairs, %2 attempts, %3 matched, %4 remaining")
                         .arg(f.PairCount)
                         .arg(f.game().attempts())
                         .arg(f.game().score(0))
                         .arg(f.game().remaining())};
    for (int i = 0; i < f.PairCount; ++i)
        seen << QStringLiteral("cards %1: %2 %3").arg(i + 1).arg(int(f.game().card(CardSide::Left, i))).arg(int(f.game().card(CardSide::Right, i)));
    return seen;
}

// Ravid Odida: the first question answered right by a click, its floor brought down by
// the crane (the animation's timers called), the second question asked.
void BuildTheFirstFloor(Form& w)
{
    auto& f = As<frmTextMillion>(w);
    ASSERT_EQ(f.game().step(), 0);
    const int right = f.game().rightChoice();
    ASSERT_GE(right, 0);
    ClickOn(f, f.coverlabel(right));
    ASSERT_TRUE(Comes([&] { return f.Timer6.Enabled(); })) << "a right answer drops its floor";
    for (int tick = 0; tick < 2000 && f.game().step() == 0; ++tick) {
        if (f.Timer6.Enabled()) f.Timer6_Timer();
        else if (f.Timer8.Enabled()) f.Timer8_Timer();
        else break;
    }
    ASSERT_EQ(f.game().step(), 1) << "the second question is asked once the floor stands";
    ASSERT_TRUE(f.scene().storeyShown(0)) << "the first floor stands";
}

QStringList TowerSeen(Form& w)
{
    auto& f = As<frmTextMillion>(w);
    QStringList seen{QStringLiteral("question %1: \"%2\" \"%3\"").arg(f.game().step() + 1).arg(f.Label5.Caption(), f.Label1.Caption())};
    for (int s = 0; s < f.game().storeyCount(); ++s)
        seen << QStringLiteral("floor %1 %2").arg(s + 1).arg(f.scene().storeyShown(s) ? "built" : "not built");
    for (int k = 0; k < tower::kChoices; ++k) seen << QStringLiteral("choice %1 \"%2\"").arg(k).arg(f.Label2(k).Caption());
    return seen;
}

// Hangman (the gallows or the flower): the keys of letters guess.
void GuessEAndX(Form& w)
{
    auto& f = As<hangman::HangmanForm>(w);
    const QString word = f.game().currentWord();
    ASSERT_TRUE(word.contains(u' ')) << "the word is the pair's two halves: " << word.toStdString();
    ASSERT_EQ(f.Label7.Caption().toStdString(), QStringLiteral("1/%1").arg(f.game().wordsPerGame()).toStdString());
    ASSERT_TRUE(K::Press({QStringLiteral("e"), QStringLiteral("x")}));
    int misses = 0;
    for (const char16_t c : {u'e', u'x'})
        if (!word.contains(QChar(c), Qt::CaseInsensitive)) ++misses;
    ASSERT_TRUE(Comes([&] { return f.game().misses() == misses; })) << "the keys e and x guessed";
    for (const char16_t c : {u'e', u'x'})
        if (word.contains(QChar(c), Qt::CaseInsensitive))
            EXPECT_TRUE(f.game().currentShown().contains(QChar(c), Qt::CaseInsensitive)) << "the key " << char(c) << " shows its letter";
}

QStringList HangmanSeen(Form& w)
{
    auto& f = As<hangman::HangmanForm>(w);
    return {QStringLiteral("counter \"%1\", score \"%2\", worth \"%3\"").arg(f.Label7.Caption(), f.Label1.Caption(), f.Label6.Caption()),
            QStringLiteral("word %1 \"%2\" shown \"%3\"").arg(f.game().current()).arg(f.game().currentWord(), f.game().currentShown()),
            QStringLiteral("%1 misses, %2 words finished, over: %3").arg(f.game().misses()).arg(f.game().wordsFinished()).arg(f.game().over())};
}

// Hangman to its end: every word lost with six letters it lacks (keys of the keyboard),
// its animation run to its end (the timer handlers called), Next clicked.
void PlayHangmanToTheEnd(Form& w)
{
    auto& f = As<hangman::HangmanForm>(w);
    for (int word = 0; word < hangman::kMostWords && !f.game().over(); ++word) {
        QStringList absent;
        for (char16_t c = u'a'; c <= u'z' && absent.size() < 6; ++c)
            if (!f.game().currentWord().contains(QChar(c), Qt::CaseInsensitive)) absent << QString(QChar(c));
        ASSERT_EQ(absent.size(), 6);
        ASSERT_TRUE(K::Press(absent));
        ASSERT_TRUE(Comes([&] { return f.game().lost(); })) << "word " << word + 1 << " lost";
        for (int tick = 0; tick < 2000 && !f.Command4.Visible() && !f.game().over(); ++tick) {
            if (f.Timer1.Enabled()) f.Timer1_Timer();
            else if (f.Timer2.Enabled()) f.Timer2_Timer();
            else if (f.Timer3.Enabled()) f.Timer3_Timer();
            else break;
        }
        if (f.game().over()) break;
        ASSERT_TRUE(f.Command4.Visible()) << "Next shows after word " << word + 1;
        ClickOn(f, f.Command4);
        ASSERT_TRUE(Comes([&] { return !f.Command4.Visible(); })) << "Next was clicked";
    }
    ASSERT_TRUE(f.game().over()) << "every word is finished";
}

// Football: "first to" chosen and Start clicked: the match is under way.
void StartAMatch(Form& w)
{
    auto& f = As<frmSoccer>(w);
    ClickOn(f, f.Option1);
    ASSERT_TRUE(Comes([&] { return f.Option1.Value(); })) << "the option was chosen";
    ClickOn(f, f.Command2);
    ASSERT_TRUE(Comes([&] { return f.match().started(); })) << "Start starts the match";
}

QStringList FootballSeen(Form& w)
{
    auto& f = As<frmSoccer>(w);
    return {QStringLiteral("match %1, Start %2, options %3").arg(f.match().started() ? "under way" : "not started",
                                                                  f.Command2.Visible() ? "shown" : "hidden",
                                                                  f.Option1.Visible() ? "shown" : "hidden"),
            QStringLiteral("score %1 : %2, ball with %3").arg(f.Label3.Caption(), f.Label5.Caption()).arg(f.match().ballHolder())};
}

// Invaders: Start clicked; the prompt falls.
void StartInvaders(Form& w)
{
    auto& f = As<frmTextInvaders>(w);
    ClickOn(f, f.Command2);
    ASSERT_TRUE(Comes([&] { return f.game().started(); })) << "Start starts the game";
}

QStringList InvadersSeen(Form& w)
{
    auto& f = As<frmTextInvaders>(w);
    return {QStringLiteral("game %1, Start %2").arg(f.game().started() ? "under way" : "not started", f.Command2.Enabled() ? "open" : "grey"),
            QStringLiteral("score \"%1\", %2 lives, target %3, %4 left").arg(f.Label3.Caption()).arg(f.game().lives()).arg(f.game().target()).arg(f.game().itemsLeft()),
            QStringLiteral("falling \"%1\"").arg(f.Label2.Caption())};
}

// 3 in a row: Flip clicked; the board starts again from the other side.
void Flip(Form& w)
{
    auto& f = As<frmText3inRow>(w);
    const QString side = state().ThreeInRowSide.toString();
    ClickOn(f, f.Command4);
    EXPECT_TRUE(Comes([&] { return state().ThreeInRowSide.toString() != side; })) << "Flip turns the board";
}

// 3 in a row: a square won by each player, a cell and its entry clicked where they
// stand (the turn passes after each).
void WinTwoSquares(Form& w)
{
    auto& f = As<frmText3inRow>(w);
    const activity::ThreeInRowGame& g = f.game();
    for (const int cell : {0, 1}) {
        int entry = -1;
        for (int e = 0; e < g.boardSize() && entry < 0; ++e)
            if (g.entryInPlay(e) && g.entryPair(e).right == g.cellPair(cell).right) entry = e;
        ASSERT_GE(entry, 0);
        const int player = g.currentPlayer();
        ClickOn(f, f.Label1(cell));
        ClickOn(f, f.Label7(entry));
        ASSERT_TRUE(Comes([&] { return g.owner(cell) == player; })) << "square " << cell << " won";
    }
}

QStringList ThreeInRowSeen(Form& w)
{
    auto& f = As<frmText3inRow>(w);
    QStringList seen{QStringLiteral("side %1, turn %2, scores %3 : %4")
                         .arg(state().ThreeInRowSide.toString())
                         .arg(f.game().currentPlayer())
                         .arg(f.game().score(0))
                         .arg(f.game().score(1))};
    for (int i = 0; i < f.game().boardSize(); ++i) seen << QStringLiteral("square %1 owner %2").arg(i).arg(f.game().owner(i));
    for (int i : f.Label1.indices()) seen << QStringLiteral("cell %1 \"%2\"").arg(i).arg(f.Label1(i).Caption());
    for (int i : f.Label2.indices()) seen << QStringLiteral("entry %1 \"%2\"").arg(i).arg(f.Label2(i).Caption());
    return seen;
}

// 1 in 3: the right choice of part 1 clicked.
void PickTheFirstPart(Form& w)
{
    auto& f = As<frmMaG1in3>(w);
    const auto& choices = f.game().choices(1);
    int right = -1;
    for (int k = 0; k < 3; ++k)
        if (choices[static_cast<size_t>(k)] == f.game().parts().shown.front()) right = k;
    ASSERT_GE(right, 0);
    ClickOn(f, f.Command2(right));
    ASSERT_TRUE(Comes([&] { return f.game().currentPart() == 2; })) << "the right pick moves on";
    ASSERT_EQ(f.game().score(), 100);
}

// 1 in 3: the choices other than the one Tab framed clicked in turn (each still open
// to a click).
void ClickTheOtherChoices(Form& w)
{
    auto& f = As<frmMaG1in3>(w);
    const VbControl* tabbed = Framed(f);
    ASSERT_NE(tabbed, nullptr);
    for (int k = 0; k < 3; ++k) {
        VbCommandButton& choice = f.Command2(k);
        if (&choice == tabbed || !choice.Enabled() || !choice.Visible()) continue;
        const int clicks = f.game().clicks();
        ClickOn(f, choice);
        ASSERT_TRUE(Comes([&] { return f.game().clicks() == clicks + 1; })) << "choice " << k << " was picked";
    }
}

QStringList OneInThreeSeen(Form& w)
{
    auto& f = As<frmMaG1in3>(w);
    return {QStringLiteral("\"%1\" \"%2\"").arg(f.Label4.Caption(), f.Label3.Caption()),
            QStringLiteral("%1 picks, %2 right, part %3, score %4")
                .arg(f.game().clicks())
                .arg(f.game().rightClicks())
                .arg(f.game().currentPart())
                .arg(f.game().score()),
            QStringLiteral("text \"%1\"").arg(f.Text1.Text())};
}

QStringList TrueOrFalseSeen(Form& w)
{
    auto& f = As<frmTextTorF>(w);
    return {QStringLiteral("%1 correct, %2 wrong, answered: %3").arg(f.game().correctCount()).arg(f.game().wrongCount()).arg(f.game().answered()),
            QStringLiteral("\"%1\" \"%2\" \"%3\" \"%4\"").arg(f.Label3.Caption(), f.Label4.Caption(), f.Label5.Caption(), f.Label10.Caption())};
}

// Multi-match: the right answer of the first question clicked; the second question shows.
void AnswerTheFirstQuestion(Form& w)
{
    auto& f = As<frmMultiMatch>(w);
    ASSERT_EQ(f.CurrentQuestion(), 1);
    const int right = f.quiz().question(0).alternatives.rightSlot;
    ClickOn(f, f.Command4(right));
    ASSERT_TRUE(Comes([&] { return f.CurrentQuestion() == 2; })) << "a right answer moves on";
}

QStringList MultiMatchSeen(Form& w)
{
    auto& f = As<frmMultiMatch>(w);
    return {QStringLiteral("question %1 \"%2\" \"%3\"").arg(f.CurrentQuestion()).arg(f.Label3.Caption(), f.Label1Text.Caption()),
            QStringLiteral("score \"%1\"").arg(f.Label4.Caption())};
}

// Gap Dialogue: the focus opens in the first gap, and the learner types there at once.
dialogue::GapPlace FirstGap(frmDialogueDDStart& f) { return f.game().nextOpenGap(0, 0); }

void TypeIntoTheFirstGap(Form& w)
{
    auto& f = As<frmDialogueDDStart>(w);
    const dialogue::GapPlace gap = FirstGap(f);
    ASSERT_TRUE(gap.valid());
    VbTextBox& box = f.GapBoxes(gap.line)(gap.word);
    EXPECT_TRUE(HasFocus(box)) << "the focus opens on " << FocusName(f).toStdString();
    const QString word = f.game().word(gap.line, gap.word);
    ASSERT_GE(word.size(), 2);
    TypeOnKeyboard(word.mid(1));
    EXPECT_TRUE(Comes([&] { return box.Text() == word; }))
        << "the letters typed land in the first gap: it holds \"" << box.Text().toStdString() << '"';
}

QStringList GapDialogueSeen(Form& w)
{
    auto& f = As<frmDialogueDDStart>(w);
    const dialogue::GapPlace gap = FirstGap(f);
    const Form* palette = Host().find(QStringLiteral("frmAccents"));
    return {QStringLiteral("first gap \"%1\"").arg(f.GapBoxes(gap.line)(gap.word).Text().trimmed()),
            QStringLiteral("accents palette %1").arg(palette && palette->isVisible() ? "shown" : "not shown")};
}

// The space ended the first gap, as a space typed at a word's end does: the learner
// types on in the next one.
void TypingGoesOnInTheNextGap(Form& w)
{
    auto& f = As<frmDialogueDDStart>(w);
    const dialogue::GapPlace first = FirstGap(f), next = f.game().nextOpenGap(first.line, first.word);
    ASSERT_TRUE(next.valid());
    EXPECT_TRUE(HasFocus(f.GapBoxes(next.line)(next.word))) << "the focus is on " << FocusName(f).toStdString();
}

void FocusOnTheBlankButton(Form& w)
{
    auto& f = As<frmSnake>(w);
    EXPECT_TRUE(HasFocus(f.blankbutton)) << "the focus opens on " << FocusName(f).toStdString();
}

void FocusOnTheWindow(Form& w)
{
    EXPECT_EQ(QApplication::focusWidget(), &w) << "the focus opens on " << FocusName(w).toStdString();
}

QStringList SnakeSeen(Form& w)
{
    auto& f = As<snake::SnakeForm>(w);
    return {QStringLiteral("line \"%1\", points \"%2\", score \"%3\"").arg(f.Label2.Caption(), f.Label4.Caption(), f.Label5.Caption())};
}

// Doors: the typing question up at level 3 (the game played through its handlers to
// there, as the games' tests play it, from the seed `SeedDoors` gives).
void SeedDoors() { SetRandomSeed(74); }

void BringUpTheTypingQuestion(Form& w)
{
    auto& f = As<frmDoors>(w);
    doorsplay::PlayToLevel(f, 3);
    if (::testing::Test::HasFatalFailure()) return;
    doorsplay::WalkUntilItAsks(f, f.pbqt2, [&f] { doorsplay::WalkIn(f); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(f.KeyPreview()) << "the typing question takes the keys first";
    ASSERT_TRUE(KeysOnTheDisplay::Activate(f));
}

// Doors' typing question: the next two characters of the answer typed on the keyboard,
// each taken (the answer line shows it).
void TypeTwoRightCharacters(Form& w)
{
    auto& f = As<frmDoors>(w);
    for (int n = 0; n < 2; ++n) {
        const int gap = f.typing().nextGap();
        ASSERT_GE(gap, 0);
        const QChar c = f.typing().answer()[gap].toLower();
        ASSERT_TRUE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) << "the answer wants " << QString(c).toStdString();
        ASSERT_TRUE(K::Press({QString(c)}));
        ASSERT_TRUE(Comes([&] { return f.typing().nextGap() != gap; })) << "the key " << QString(c).toStdString() << " was taken";
    }
}

QStringList DoorsSeen(Form& w) { return doorsplay::Doors(As<frmDoors>(w)); }

// How often a row's framed button has been pressed, as its window shows it.
int OneInThreePicks(Form& w) { return As<frmMaG1in3>(w).game().clicks(); }
// 1 in 3 from a seed whose first two parts have their right choice first ("a"): a choice
// pressed again is taken again.
void SeedOneInThree() { SetRandomSeed(1); }
int FirstTo(Form& w) { return As<frmVerbGridOut>(w).Label67.Caption().toInt(); }

// The windows of a name the program has shown since the count began: one more for each
// restart.
class ShownWindows : public QObject {
public:
    void start(const QString& name)
    {
        m_name = name;
        m_count = 0;
        qApp->installEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* f = e->type() == QEvent::Show ? qobject_cast<Form*>(o) : nullptr;
        if (f && f->formName() == m_name && !f->property("qvCounted").toBool()) {
            f->setProperty("qvCounted", true);
            ++m_count;
        }
        return false;
    }

private:
    QString m_name;
    int m_count = 0;
};

ShownWindows& Shown()
{
    static ShownWindows shown;
    return shown;
}

int Restarts(Form&) { return Shown().count(); }

// The repeats of a held key the X server sends the program. (Each key event from the X
// server comes to a window of the program first: counted there, whichever window has the
// keyboard, a restarted one or one the press opened too.)
struct Repeats : QObject {
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->isWindowType() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->isAutoRepeat()) ++n;
        return false;
    }
};

// A key held down on the keyboard for a second and a half, the X server repeating it,
// then let up (let up whatever happens, so that no later test finds it held); the
// repeats the program was sent while it was down are counted.
::testing::AssertionResult HoldOnKeyboard(Form& window, const char* key, int& repeats)
{
    if (!QTest::qWaitForWindowActive(&window, 5000)) return ::testing::AssertionFailure() << "the window does not have the keyboard";
    Repeats counted;
    qApp->installEventFilter(&counted);
    const ::testing::AssertionResult down = Xdotool({QStringLiteral("keydown"), QString::fromLatin1(key)});
    QTest::qWait(1500);
    const ::testing::AssertionResult up = Xdotool({QStringLiteral("keyup"), QString::fromLatin1(key)});
    QTest::qWait(300);
    K::pump();
    qApp->removeEventFilter(&counted);
    repeats = counted.n;
    return !down ? down : up;
}

// ---- Letters typed after a frame, a drop or a click, held keys and Escape in the print
// dialogs: the rows' moves, each step checked as the learner sees it

// What the learner reads on a framed control: its caption, or the control's name where
// it shows a picture.
QString FramedCaption(const VbControl& c)
{
    const QString text = qvtest::ShownText(c);
    return text.isEmpty() ? qvtest::ControlName(c) : text;
}

// Keys on the keyboard, as xdotool names them ("BackSpace BackSpace").
void PressOnKeyboard(const char* keys) { ASSERT_TRUE(K::Press(QString::fromLatin1(keys).split(u' '))); }

// `key` (Tab or Shift+Tab) pressed until the control captioned `caption` shows its
// frame, a dozen times at most.
void FrameWith(Form& w, const char* key, const QString& caption)
{
    for (int n = 0; n < 12; ++n) {
        if (const VbControl* framed = Framed(w); framed && FramedCaption(*framed) == caption) return;
        ASSERT_NE(qvtest::PressOnDesktop(w, key), nullptr);
    }
    const VbControl* framed = Framed(w);
    ASSERT_TRUE(framed && FramedCaption(*framed) == caption)
        << key << " frames no " << caption.toStdString() << ": the focus is on " << FocusName(w).toStdString();
}

using strayKeys::ClickOnScreen;

// A click on the window's ground beside its work, where no control stands: the first
// such point of its left margin below the middle.
void ClickOnTheGround(Form& w)
{
    QPoint at;
    for (int y = w.height() / 2; y < w.height() - 8 && at.isNull(); y += 4)
        if (QWidget* under = w.childAt(6, y); !under || under->focusPolicy() == Qt::NoFocus) at = QPoint(6, y);
    ASSERT_FALSE(at.isNull()) << "the window's margin is covered";
    ASSERT_TRUE(K::ClickAt(w, at));
}

// The window is the one the row opened, shown: no step restarted or closed it.
void StillOpen(Form& w)
{
    ASSERT_FALSE(Host().programEnded()) << "the program ended";
    ASSERT_TRUE(Host().find(w.formName()) == &w && w.isVisible() && !w.isUnloaded()) << "the window was restarted or closed";
}

// -- Hangman

// Hangman on the Czech layout, Return framed by Tab: ´ then "e" ends the frame and does
// what the key of "é" does, which guesses nothing (only the keys of A to Z and of the
// digits guess): no letter shown, no miss. Tab to Return again, and the key of "é" itself
// changes the game no more.
void AcuteEAsTheKeyOfE(Form& w)
{
    auto& f = As<hangman::HangmanForm>(w);
    struct Way {
        const char* name;
        QStringList keys;
    };
    const Way ways[] = {{"´ e", {QStringLiteral("dead_acute"), QStringLiteral("e")}}, {"é", {QStringLiteral("eacute")}}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!Framed(f)) FrameWith(f, "Tab", QStringLiteral("Return"));
        const QString before = HangmanSeen(f).join(u'\n');
        ASSERT_TRUE(K::Press(way.keys));
        EXPECT_EQ(Framed(f), nullptr) << "the key left the frame on " << FocusName(f).toStdString();
        EXPECT_EQ(HangmanSeen(f).join(u'\n').toStdString(), before.toStdString()) << "the key changed the game";
    }
}

// -- Gap Fill

// Whether the learner sees the whole box: inside the passage's viewport, on a line the
// canvas shows.
bool Shows(const frmGapOutput& f, const VbTextBox& box)
{
    const QRect inView(box.widget()->mapTo(f.Picture1.widget(), QPoint(0, 0)), box.widget()->size());
    const QRect onCanvas(box.widget()->mapTo(f.Picture2.widget(), QPoint(0, 0)), box.widget()->size());
    const QRegion shown = f.Picture2.mask().isEmpty() ? QRegion(f.Picture2.widget()->rect()) : f.Picture2.mask();
    return f.Picture1.widget()->rect().contains(inView) && shown.contains(onCanvas) && (shown & onCanvas) == QRegion(onCanvas);
}

// What Gap Fill's gaps hold, as the learner reads them.
QString GapsRead(const frmGapOutput& f)
{
    QStringList gaps;
    for (int g = 1; g <= f.game().gapCount(); ++g) gaps << QStringLiteral("\"%1\"").arg(f.box(g).Text());
    return gaps.join(QStringLiteral(", "));
}

// Gap Fill's gaps come to read `texts` (every one, so no other gap changed), with the
// caret in gap `caret`, which the learner sees.
void ExpectGaps(const frmGapOutput& f, const QStringList& texts, int caret)
{
    QStringList quoted;
    for (const QString& t : texts) quoted << QStringLiteral("\"%1\"").arg(t);
    const QString want = quoted.join(QStringLiteral(", "));
    EXPECT_TRUE(Comes([&] { return GapsRead(f) == want; }))
        << "the gaps read " << GapsRead(f).toStdString() << ", not " << want.toStdString();
    EXPECT_TRUE(Comes([&] { return HasFocus(f.box(caret)); }))
        << "the caret is on " << FocusName(f).toStdString() << ", not in gap " << caret;
    EXPECT_TRUE(Shows(f, f.box(caret))) << "gap " << caret << " is out of view";
}

// Check clicked: its score.
QString CheckScore(frmGapOutput& f)
{
    const size_t boxes = Messages().shown.size();
    ClickOn(f, f.Command2);
    if (!Comes([&] { return Messages().shown.size() == boxes + 1; })) return QStringLiteral("no score shown");
    return Messages().last().prompt;
}

// A teacher's Gap Fill over a passage of 300 words whose two gaps, `first` and `second`,
// stand a screen apart (the 3rd word and the 250th), with the word bank; its path.
QString WriteScrollingGapFillOf(const QString& path, const QString& first, const QString& second)
{
    const ProgramState before = state();
    ResetState();
    ProgramState& s = state();
    constexpr int n = 300;
    s.MagWordCount = n;
    s.MagWords.redim(0, n);
    s.MagWordLengths.redim(0, n);
    for (int i = 1; i <= n; ++i) {
        s.MagWords[i] = i == 3 ? first : i == 250 ? second : QStringLiteral("word%1").arg(i);
        s.MagWordLengths[i] = int(s.MagWords[i].size());
    }
    s.GapCount = 2;
    s.GapPositions[1] = 3;
    s.GapTexts[1] = s.MagWords[3];
    s.GapPositions[2] = 250;
    s.GapTexts[2] = s.MagWords[250];
    s.GapWordBank = 1;
    s.GapInstructions = QStringLiteral("Fill in the gaps.");
    const QString written = WriteBinaryExercise(path, ExerciseKind::MixGap);
    state() = before;
    return written;
}

// The scrolling passage whose gaps are "charlie" and "kilo".
QString WriteScrollingGapFill(const QString& path)
{
    return WriteScrollingGapFillOf(path, QStringLiteral("charlie"), QStringLiteral("kilo"));
}

// The bytes of a file the program writes from its state (a passage package).
QByteArray WrittenBytes(const std::function<QString(const QString& path)>& write)
{
    QTemporaryDir dir;
    QFile file(write(dir.filePath(QStringLiteral("written"))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ScrollingGapFillFile() { return WrittenBytes(WriteScrollingGapFill); }

// The scrolling passage of a Czech teacher: its gaps "mléko" and "léto".
QByteArray CzechScrollingGapFillFile()
{
    return WrittenBytes([](const QString& path) {
        return WriteScrollingGapFillOf(path, QString::fromUtf8("mléko"), QString::fromUtf8("léto"));
    });
}

// A teacher's Gap Fill with the word bank over one passage (`passage`, its words split at
// the spaces), a gap on each word of `gaps`, in the activity language `languageBase`
// gives (0: the exercise's default).
QByteArray BankGapFillFile(const char* passage, std::span<const char* const> gaps, const char* instructions,
                           int languageBase)
{
    return WrittenBytes([&](const QString& path) {
        const ProgramState before = state();
        ResetState();
        ProgramState& s = state();
        const QStringList words = QString::fromUtf8(passage).split(u' ');
        s.MagWordCount = int(words.size());
        s.MagWords.redim(0, s.MagWordCount);
        s.MagWordLengths.redim(0, s.MagWordCount);
        for (int i = 1; i <= s.MagWordCount; ++i) {
            s.MagWords[i] = words[i - 1];
            s.MagWordLengths[i] = int(words[i - 1].size());
        }
        s.GapCount = int(gaps.size());
        for (int g = 1; g <= s.GapCount; ++g) {
            s.GapPositions[g] = int(words.indexOf(QString::fromUtf8(gaps[size_t(g - 1)]))) + 1;
            s.GapTexts[g] = s.MagWords[s.GapPositions[g]];
        }
        s.GapWordBank = 1;
        s.GapInstructions = QString::fromUtf8(instructions);
        if (languageBase) s.ActivityLangBase = languageBase;
        const QString written = WriteBinaryExercise(path, ExerciseKind::MixGap);
        state() = before;
        return written;
    });
}

// A Polish teacher's Gap Fill with the word bank: "W poniedziałek mam lekcję matematyki i
// czytam książkę w szkole. W sobotę idę do lasu zbierać grzyby z bratem. Wieczorem jemy
// zupę przy ognisku.", its six gaps poniedziałek, matematyki, książkę, lasu, grzyby and
// zupę.
const char* const kPolishGaps[] = {"poniedziałek", "matematyki", "książkę", "lasu", "grzyby", "zupę"};

QByteArray PolishGapFillFile()
{
    return BankGapFillFile("W poniedziałek mam lekcję matematyki i czytam książkę w szkole. W sobotę idę do lasu zbierać "
                           "grzyby z bratem. Wieczorem jemy zupę przy ognisku.",
                           kPolishGaps, "Uzupełnij luki.", 600);
}

// A Slovak teacher's Gap Fill with the word bank: "Ráno otvorím okno a uvarím si čaj s
// medom.", its three gaps Ráno, okno and čaj.
const char* const kSlovakGaps[] = {"Ráno", "okno", "čaj"};

QByteArray SlovakGapFillFile()
{
    return BankGapFillFile("Ráno otvorím okno a uvarím si čaj s medom.", kSlovakGaps, "Doplňte slová.", 1500);
}

// The scrolling passage of a Spanish teacher: its gaps "café" and "leche".
QByteArray SpanishScrollingGapFillFile()
{
    return WrittenBytes([](const QString& path) {
        return WriteScrollingGapFillOf(path, QString::fromUtf8("café"), QStringLiteral("leche"));
    });
}

// Gap Fill over a passage that scrolls, its two gaps a screen apart: `text` typed in gap
// (1), where the caret opens.
void TypeInTheFirstOfTwoGapsThatScroll(frmGapOutput& f, const QString& text)
{
    ASSERT_EQ(f.game().gapCount(), 2);
    ASSERT_TRUE(f.VScroll1.Visible()) << "the passage scrolls";
    ASSERT_TRUE(HasFocus(f.box(1))) << "the caret opens on " << FocusName(f).toStdString();
    TypeOnKeyboard(text);
    ExpectGaps(f, {text, QString()}, 1);
}

// Gap Fill: "charlie" typed in gap (1), where the caret opens; Tab to gap (2), a screen
// below, and "kilo" typed there.
void FillBothGapsWithATabBetween(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    TypeInTheFirstOfTwoGapsThatScroll(f, QStringLiteral("charlie"));
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
    ExpectGaps(f, {QStringLiteral("charlie"), QString()}, 2);
    TypeOnKeyboard(QStringLiteral("kilo"));
    ExpectGaps(f, {QStringLiteral("charlie"), QStringLiteral("kilo")}, 2);
}

// Letters typed while Check holds the frame Tab gave go on in gap (2), whole, and press no
// Check; erased, Tab to Check again and a click on the window's orange ground, a letter
// typed goes on there too. Check then finds both gaps right: the score is whole.
void TypeAfterCheckFramedAndAfterAClickOnTheGround(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    const size_t boxes = Messages().shown.size();
    TypeOnKeyboard(QStringLiteral("xyz"));
    ExpectGaps(f, {QStringLiteral("charlie"), QStringLiteral("kiloxyz")}, 2);
    EXPECT_EQ(Messages().shown.size(), boxes) << "Check was pressed";
    PressOnKeyboard("BackSpace BackSpace BackSpace");
    ExpectGaps(f, {QStringLiteral("charlie"), QStringLiteral("kilo")}, 2);
    FrameWith(f, "Tab", QStringLiteral("Check"));
    ClickOnTheGround(f);
    EXPECT_EQ(Framed(f), nullptr) << "the click on the ground leaves the frame";
    TypeOnKeyboard(QStringLiteral("s"));
    ExpectGaps(f, {QStringLiteral("charlie"), QStringLiteral("kilos")}, 2);
    PressOnKeyboard("BackSpace");
    ExpectGaps(f, {QStringLiteral("charlie"), QStringLiteral("kilo")}, 2);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 100%"))) << score.toStdString();
}

// The word of the Polish passage's gap g.
QString PolishWord(int g) { return QString::fromUtf8(kPolishGaps[g - 1]); }

// A teacher's passage with the bank opened: a gap on each word of `gaps`, the caret in gap
// (1).
template <size_t N> void BankPassageOpens(const frmGapOutput& f, const char* const (&gaps)[N])
{
    ASSERT_EQ(f.game().gapCount(), int(N));
    ASSERT_TRUE(HasFocus(f.box(1))) << "the caret opens on " << FocusName(f).toStdString();
}

// The word of the bank that reads `word`, dragged on the screen onto gap g, which it
// fills; the drop leaves Check framed.
void DropFromTheBank(frmGapOutput& f, const QString& word, int g)
{
    VbLabel* label = nullptr;
    for (int i : f.pbLabel2.indices())
        if (f.pbLabel2(i).Visible() && f.pbLabel2(i).Caption() == word) label = &f.pbLabel2(i);
    ASSERT_NE(label, nullptr) << "the bank shows " << word.toStdString();
    DragOnScreen(f, *label, f.box(g));
    ASSERT_TRUE(Comes([&] { return f.box(g).Text() == word; })) << "the drop filled gap (" << g << "): " << GapsRead(f).toStdString();
    const VbControl* framed = Framed(f);
    EXPECT_TRUE(framed && FramedCaption(*framed) == f.Command2.Caption()) << "after the drop the focus is on " << FocusName(f).toStdString();
}

// A click into gap (g): the caret is there.
void ClickIntoGap(frmGapOutput& f, int g)
{
    ClickOn(f, f.box(g));
    ASSERT_TRUE(Comes([&] { return HasFocus(f.box(g)); })) << "the click put the caret on " << FocusName(f).toStdString();
}

// A teacher's passage with the bank opened (BankPassageOpens): the word of gap (1) typed
// there, where the caret opens, and a click into gap (g).
template <size_t N> void TypeTheFirstWordThenClickIntoGap(frmGapOutput& f, const char* const (&gaps)[N], int g)
{
    BankPassageOpens(f, gaps);
    if (::testing::Test::HasFatalFailure()) return;
    TypeOnKeyboard(QString::fromUtf8(gaps[0]));
    ClickIntoGap(f, g);
}

// Gap Fill in Polish, typed on the Polish layout: "poniedziałek" typed in gap (1), where
// the caret opens; a click into gap (5) and "grz" typed there; "matematyki" dragged from
// the bank onto gap (2), then "yby" typed: it goes on in gap (5), the gap the learner was
// typing in ("grzyby", whole), the caret stays there, and no other gap changes. Check
// finds the three right: 50 %.
void TypeOnInTheGapAfterADropOnAnother(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    BankPassageOpens(f, kPolishGaps);
    if (::testing::Test::HasFatalFailure()) return;
    const QString none;
    TypeOnKeyboard(PolishWord(1));
    ExpectGaps(f, {PolishWord(1), none, none, none, none, none}, 1);
    ClickIntoGap(f, 5);
    if (::testing::Test::HasFatalFailure()) return;
    TypeOnKeyboard(QStringLiteral("grz"));
    ExpectGaps(f, {PolishWord(1), none, none, none, QStringLiteral("grz"), none}, 5);
    DropFromTheBank(f, PolishWord(2), 2);
    if (::testing::Test::HasFatalFailure()) return;
    TypeOnKeyboard(QStringLiteral("yby"));
    ExpectGaps(f, {PolishWord(1), PolishWord(2), none, none, PolishWord(5), none}, 5);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 50%"))) << score.toStdString();
}

// Gap Fill in Polish: "poniedziałek" typed in gap (1), a click into gap (3) and "książkę"
// typed there; a click into the empty gap (2), and "matematyki" dragged from the bank onto
// it, the gap that holds the caret: "lasu" typed then goes whole into gap (4), the next
// empty gap after it, and the filled gap (3) between keeps its word. Check finds the four
// right: 67 %.
void DropOnTheCaretsGapThenTypeOn(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    TypeTheFirstWordThenClickIntoGap(f, kPolishGaps, 3);
    if (::testing::Test::HasFatalFailure()) return;
    const QString none;
    TypeOnKeyboard(PolishWord(3));
    ExpectGaps(f, {PolishWord(1), none, PolishWord(3), none, none, none}, 3);
    ClickIntoGap(f, 2);
    if (::testing::Test::HasFatalFailure()) return;
    DropFromTheBank(f, PolishWord(2), 2);
    if (::testing::Test::HasFatalFailure()) return;
    TypeOnKeyboard(PolishWord(4));
    ExpectGaps(f, {PolishWord(1), PolishWord(2), PolishWord(3), PolishWord(4), none, none}, 4);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 67%"))) << score.toStdString();
}

// Gap Fill in Czech, on the Czech layout: "ml" typed in gap (1), where the caret opens; a
// click on the scroll bar pages the passage down (the bar takes the focus from the gap);
// ´ then "e": the caret goes back into gap (1), brought into view, and the letter lands
// there whole, "mlé"; "ko" goes on there. Check finds "mléko" right: 50 %.
void TypeAnAcuteAfterAClickOnTheScrollBar(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    TypeInTheFirstOfTwoGapsThatScroll(f, QStringLiteral("ml"));
    if (::testing::Test::HasFatalFailure()) return;
    const int top = f.VScroll1.Value();
    ClickOn(f, f.VScroll1);
    ASSERT_TRUE(Comes([&] { return f.VScroll1.Value() > top; })) << "the click on the bar scrolled nothing";
    ASSERT_FALSE(HasFocus(f.box(1))) << "the click on the bar left the caret in gap (1)";
    ASSERT_TRUE(TypeWithTheDeadAcute({QStringLiteral("e")}));
    ExpectGaps(f, {QString::fromUtf8("mlé"), QString()}, 1);
    TypeOnKeyboard(QStringLiteral("ko"));
    ExpectGaps(f, {QString::fromUtf8("mléko"), QString()}, 1);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 50%"))) << score.toStdString();
}

// Gap Fill in Spanish, on the Spanish layout: "caf" typed in gap (1), where the caret
// opens, then ´ there; a click on the scroll bar's lower arrow scrolls the passage a step
// (the bar takes the focus from the gap); "e" then ends the sequence: the caret goes back
// into gap (1), and the letter lands there whole, "café". A click on the window's ground
// and "o": "caféo", no accent left over for it. Erased back to "café", Check finds it
// right: 50 %.
void TypeAnAcuteThenClickTheScrollBarsArrow(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    TypeInTheFirstOfTwoGapsThatScroll(f, QStringLiteral("caf"));
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(TypeWithTheDeadAcute({}));
    ExpectGaps(f, {QStringLiteral("caf"), QString()}, 1);
    const int top = f.VScroll1.Value();
    const QWidget& bar = f.VScroll1;
    ASSERT_TRUE(K::ClickAt(f, bar.mapTo(&f, QPoint(bar.width() / 2, bar.height() - bar.width() / 2))));
    ASSERT_TRUE(Comes([&] { return f.VScroll1.Value() > top; })) << "the click on the arrow scrolled nothing";
    EXPECT_LT(f.VScroll1.Value() - top, f.VScroll1.LargeChange()) << "the click paged the passage: it missed the arrow";
    ASSERT_FALSE(HasFocus(f.box(1))) << "the click on the arrow left the caret in gap (1)";
    ASSERT_TRUE(K::Press({QStringLiteral("e")}));
    ExpectGaps(f, {QString::fromUtf8("café"), QString()}, 1);
    ClickOnTheGround(f);
    ASSERT_TRUE(K::Press({QStringLiteral("o")}));
    ExpectGaps(f, {QString::fromUtf8("caféo"), QString()}, 1);
    PressOnKeyboard("BackSpace");
    ExpectGaps(f, {QString::fromUtf8("café"), QString()}, 1);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 50%"))) << score.toStdString();
}

// The word of the Slovak passage's gap g.
QString SlovakWord(int g) { return QString::fromUtf8(kSlovakGaps[g - 1]); }

// Gap Fill in Slovak with the word bank, typed on the Czech layout: "R" typed in gap (1),
// where the caret opens, then ´ there; "čaj" dragged from the bank onto gap (3); "a" then
// ends the sequence in gap (1), the gap the learner was typing in: "Rá", whole, and "no"
// goes on there. Check finds the two right: 67 %.
void TypeAnAcuteThenDropOnAnotherGap(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    BankPassageOpens(f, kSlovakGaps);
    if (::testing::Test::HasFatalFailure()) return;
    const QString none;
    TypeOnKeyboard(QStringLiteral("R"));
    ASSERT_TRUE(TypeWithTheDeadAcute({}));
    ExpectGaps(f, {QStringLiteral("R"), none, none}, 1);
    DropFromTheBank(f, SlovakWord(3), 3);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(K::Press({QStringLiteral("a")}));
    ExpectGaps(f, {QString::fromUtf8("Rá"), none, SlovakWord(3)}, 1);
    TypeOnKeyboard(QStringLiteral("no"));
    ExpectGaps(f, {SlovakWord(1), none, SlovakWord(3)}, 1);
    StillOpen(f);
    const QString score = CheckScore(f);
    EXPECT_TRUE(score.endsWith(QStringLiteral(" 67%"))) << score.toStdString();
}

// The program's own message boxes, shown as the running program shows them (modal, in
// front, with the focus), each kept among the boxes of the test's host too; while it lives.
class ProgramsOwnBoxes : public MessageHost {
public:
    explicit ProgramsOwnBoxes(qvtest::ScriptedMessages& scripted) : m_scripted(scripted) { setMessageHost(this); }
    ~ProgramsOwnBoxes() override { setMessageHost(&m_scripted); }
    ProgramsOwnBoxes(const ProgramsOwnBoxes&) = delete;
    ProgramsOwnBoxes& operator=(const ProgramsOwnBoxes&) = delete;
    QString show(const MessageRequest& r) override
    {
        m_scripted.shown.push_back(r);
        return BoxWindowHost().show(r);
    }

private:
    qvtest::ScriptedMessages& m_scripted;
};

// Gap Fill in Slovak, typed on the Czech layout: "Ráno" typed in gap (1), a click into
// gap (2) and "ok" typed there, then ´; Check clicked: it finds gap (1) right and puts the
// caret in gap (2), and its box shows the score (25 %: one right, one wrong), in front
// with the focus. "e" typed while the box is up ends the sequence there (the box takes no
// letter, and stays), and Return answers it. "no" then goes into gap (2) as typed, no
// accent left over for it: "okno", which the next Check finds right.
void TypeAnAcuteThenCheckAndALetterInItsBox(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    TypeTheFirstWordThenClickIntoGap(f, kSlovakGaps, 2);
    if (::testing::Test::HasFatalFailure()) return;
    const QString none;
    TypeOnKeyboard(QStringLiteral("ok"));
    ASSERT_TRUE(TypeWithTheDeadAcute({}));
    ExpectGaps(f, {SlovakWord(1), QStringLiteral("ok"), none}, 2);
    qvtest::ScriptedMessages& scripted = Messages();
    const size_t boxes = scripted.shown.size();
    QPointer<QWidget> shown;
    bool typed = false, stayed = false, answered = false;
    QElapsedTimer since;
    {
        const ProgramsOwnBoxes own(scripted);
        const qvtest::ModalScript script({
            [&](QWidget* modal) {
                if (!dynamic_cast<BoxForm*>(modal) || !modal->isVisible() || !modal->isActiveWindow()) return false;
                shown = modal;
                typed = PressFromAStep({QStringLiteral("e")});
                since.start();
                return true;
            },
            [&](QWidget* modal) {
                if (modal != shown || since.elapsed() < 300) return false;
                stayed = modal->isVisible();
                answered = PressFromAStep({QStringLiteral("Return")});
                return true;
            },
        });
        EXPECT_TRUE(strayKeys::ClickOnScreen(f, f.Command2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return script.finished() && !shown; }, 15000)) << "Check's box was not shown and answered";
    }
    ASSERT_EQ(scripted.shown.size(), boxes + 1) << "Check shows one box";
    EXPECT_TRUE(scripted.last().prompt.endsWith(QStringLiteral(" 25%"))) << scripted.last().prompt.toStdString();
    EXPECT_TRUE(typed && answered);
    EXPECT_TRUE(stayed) << "the letter typed in the box answered it";
    ASSERT_TRUE(f.game().solved(1)) << "Check found gap (1) wrong: " << GapsRead(f).toStdString();
    ExpectGaps(f, {SlovakWord(1), QStringLiteral("ok"), none}, 2);
    TypeOnKeyboard(QStringLiteral("no"));
    ExpectGaps(f, {SlovakWord(1), SlovakWord(2), none}, 2);
    StillOpen(f);
    CheckScore(f);
    EXPECT_TRUE(f.game().solved(2)) << "the next Check found gap (2) wrong: " << GapsRead(f).toStdString();
}

// Full screen covers the X display's screen.
void TheDesktopsScreen() { platform::setDisplay(platform::linux_::makeDisplay()); }

// The resize picture clicked: full screen turned on or off, the window laid out anew.
void ResizeTo(frmGapOutput& f, int on)
{
    ClickOn(f, f.ResizePic);
    ASSERT_TRUE(Comes([&] { return state().FullScreen == on; })) << "the resize picture turns full screen " << (on ? "on" : "off");
    ASSERT_TRUE(Comes([&] {
        K::pump();
        return (f.size() == f.screen()->size()) == (on == 1);
    })) << "the window is " << f.width() << " x " << f.height();
    ASSERT_TRUE(K::Activate(f));
}

// Gap Fill: "ab" typed in gap (1), the passage as it opens; full screen on: the caret is
// still in gap (1), in view, and "cd" goes on there. Tab to gap (2) a screen below, "ki"
// typed; full screen off: the caret is still in gap (2), brought into view, and "lo" goes
// on there.
void FullScreenOnAndOffKeepTheCaretInItsGap(Form& w)
{
    auto& f = As<frmGapOutput>(w);
    ASSERT_EQ(f.game().gapCount(), 2);
    ASSERT_TRUE(HasFocus(f.box(1))) << "the caret opens on " << FocusName(f).toStdString();
    TypeOnKeyboard(QStringLiteral("ab"));
    ExpectGaps(f, {QStringLiteral("ab"), QString()}, 1);
    ResizeTo(f, 1);
    {
        SCOPED_TRACE("full screen on, the passage as it opened");
        ExpectGaps(f, {QStringLiteral("ab"), QString()}, 1);
        Shot(f, QStringLiteral("GapFillFullScreenOnAndOff, full screen"));
        TypeOnKeyboard(QStringLiteral("cd"));
        ExpectGaps(f, {QStringLiteral("abcd"), QString()}, 1);
    }
    ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
    TypeOnKeyboard(QStringLiteral("ki"));
    ExpectGaps(f, {QStringLiteral("abcd"), QStringLiteral("ki")}, 2);
    ResizeTo(f, 0);
    {
        SCOPED_TRACE("full screen off, the passage scrolled to gap (2)");
        ExpectGaps(f, {QStringLiteral("abcd"), QStringLiteral("ki")}, 2);
        Shot(f, QStringLiteral("GapFillFullScreenOnAndOff, off again"));
        TypeOnKeyboard(QStringLiteral("lo"));
        ExpectGaps(f, {QStringLiteral("abcd"), QStringLiteral("kilo")}, 2);
    }
    StillOpen(f);
}

// -- Write Gaps

// The gap words of Write Gaps' passage, one a sentence: "I saw a fox. I saw a cow. ...",
// and the prompts of Prompt Gaps' gaps on the same words.
const char* const kAnimals[] = {"fox", "cow", "hen", "pig", "owl", "bee", "ant", "elk"};
const char* const kAnimalPrompts[] = {"zorro", "vaca", "gallina", "cerdo", "lechuza", "abeja", "hormiga", "alce"};

// A teacher's passage of eight sentences with a Write Gaps gap and a Prompt Gaps gap (its
// prompt the Spanish word) on the animal of each.
QByteArray WriteGapsFile()
{
    return WrittenBytes([](const QString& path) {
        const ProgramState before = state();
        ResetState();
        ProgramState& s = state();
        QStringList words;
        for (const char* animal : kAnimals)
            words << QStringLiteral("I") << QStringLiteral("saw") << QStringLiteral("a") << QString::fromLatin1(animal) + u'.';
        s.MagWordCount = int(words.size());
        s.MagWords.redim(0, s.MagWordCount);
        s.MagWordLengths.redim(0, s.MagWordCount);
        for (int i = 1; i <= s.MagWordCount; ++i) {
            s.MagWords[i] = words[i - 1];
            s.MagWordLengths[i] = int(words[i - 1].size());
        }
        const QString text = mixgap::BuildGapPassage([&](int i) { return words[i - 1]; }, int(words.size()));
        s.WriteGapCount = int(std::size(kAnimals));
        for (int g = 1; g <= s.WriteGapCount; ++g) {
            s.WriteGapAnswers(1, g) = QString::fromLatin1(kAnimals[g - 1]);
            s.WriteGapPositions[g] = int(text.indexOf(QString::fromLatin1(kAnimals[g - 1]))) + 1;
        }
        s.WriteGapInstructions = QStringLiteral("Write the missing words.");
        s.PromptGapCount = s.WriteGapCount;
        for (int g = 1; g <= s.PromptGapCount; ++g) {
            s.PromptGapAnswers(1, g) = s.WriteGapAnswers(1, g);
            s.PromptGapPositions[g] = s.WriteGapPositions[g];
            s.PromptGapPrompts[g] = QString::fromLatin1(kAnimalPrompts[g - 1]);
        }
        s.PromptGapInstructions = QStringLiteral("Write the animals in English.");
        // (The authoring program lists the activities of a passage with sections.)
        for (const mixgap::PassageTileRow& row : mixgap::PassageTiles()) s.ActivityList += row.code;
        const QString written = WriteBinaryExercise(path, ExerciseKind::MixGap);
        state() = before;
        return written;
    });
}

// What Write Gaps' gaps hold, gap by gap.
QString WrittenRead(const mixgap::PassageGapsForm& f)
{
    QStringList gaps;
    for (int g = 1; g <= f.written().count(); ++g) gaps << QStringLiteral("\"%1\"").arg(f.written().gap(g).typed);
    return gaps.join(QStringLiteral(", "));
}

// The row of the answer box that holds the caret (0 to 4), or -1.
int CaretRow(const mixgap::PassageGapsForm& f)
{
    for (int r : f.txtAnswer.indices())
        if (HasFocus(f.txtAnswer(r))) return r;
    return -1;
}

// Write Gaps' gaps come to read `typed` (gap 1 first; the others empty), with the caret
// in row `row`, which shows gap `gap`.
void ExpectWritten(const mixgap::PassageGapsForm& f, const QStringList& typed, int row, int gap)
{
    QStringList quoted;
    for (int g = 1; g <= f.written().count(); ++g) quoted << QStringLiteral("\"%1\"").arg(typed.value(g - 1));
    const QString want = quoted.join(QStringLiteral(", "));
    EXPECT_TRUE(Comes([&] { return WrittenRead(f) == want; }))
        << "the gaps read " << WrittenRead(f).toStdString() << ", not " << want.toStdString();
    EXPECT_EQ(CaretRow(f), row) << "the caret is on " << FocusName(f).toStdString();
    if (row >= 0) EXPECT_EQ(f.Label2(row).Caption().toStdString(), std::to_string(gap)) << "row " << row + 1 << " shows another gap";
}

// Write Gaps: "fox" typed in row 1, where the caret opens.
void TypeInTheFirstRow(Form& w)
{
    auto& f = As<mixgap::PassageGapsForm>(w);
    ASSERT_EQ(f.written().count(), int(std::size(kAnimals)));
    TypeOnKeyboard(QStringLiteral("fox"));
    ExpectWritten(f, {QStringLiteral("fox")}, 0, 1);
}

// Letters typed while Check holds the frame Shift+Tab gave go on in row 1, whole, and
// press no Check; Shift+Tab to Check again and a click on the ground, the letters go on
// there too.
void TypeAfterCheckFramedBackwardsAndAfterAClickOnTheGround(Form& w)
{
    auto& f = As<mixgap::PassageGapsForm>(w);
    const QString score = f.scorelabel.Caption();
    TypeOnKeyboard(QStringLiteral("ab"));
    ExpectWritten(f, {QStringLiteral("foxab")}, 0, 1);
    EXPECT_EQ(f.scorelabel.Caption().toStdString(), score.toStdString()) << "Check was pressed";
    FrameWith(f, "shift+Tab", QStringLiteral("Check"));
    ClickOnTheGround(f);
    EXPECT_EQ(Framed(f), nullptr) << "the click on the ground leaves the frame";
    TypeOnKeyboard(QStringLiteral("cd"));
    ExpectWritten(f, {QStringLiteral("foxabcd")}, 0, 1);
    StillOpen(f);
}

// Write Gaps: "fox" typed in row 1, then Tab seven times: the caret goes from gap to gap,
// the rows moving on to gaps 4 to 8. Shift+Tab seven times takes it back gap by gap, the
// rows moving back, to row 1 and gap 1, where "es" goes on.
void TabToTheLastGapAndShiftTabBackToTheFirst(Form& w)
{
    auto& f = As<mixgap::PassageGapsForm>(w);
    TypeInTheFirstRow(f);
    const QStringList fox{QStringLiteral("fox")};
    for (int g = 2; g <= 8 && !::testing::Test::HasFailure(); ++g) {
        ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
        ExpectWritten(f, fox, std::min(g, 5) - 1, g);
    }
    ASSERT_EQ(f.RowOffset(), 3) << "the rows show gaps 4 to 8";
    for (int g = 7; g >= 1; --g) {
        ASSERT_NE(qvtest::PressOnDesktop(f, "shift+Tab"), nullptr);
        SCOPED_TRACE(QStringLiteral("Shift+Tab to gap %1").arg(g).toStdString());
        ExpectWritten(f, fox, std::max(g - 4, 0), g);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(f.RowOffset(), 0) << "the rows are back at gap 1";
    TypeOnKeyboard(QStringLiteral("es"));
    ExpectWritten(f, {QStringLiteral("foxes")}, 0, 1);
    StillOpen(f);
}

// Write Gaps and Prompt Gaps: "fox", "cat" and "hen" typed in rows 1 to 3, Tab between;
// Check clicked finds gaps (1) and (3) right, done (their rows locked), and gap (2) wrong,
// where the caret goes. Tab to row 3, a done row: "xy" typed there goes nowhere, nor does
// "é" typed with the Czech layout's dead key (the done row's box takes no letter the
// desktop composes), and no gap changes. Tab on to row 4, an open one: "pig" lands there,
// and Return (Check) finds it right in gap (4), where it was typed; gap (2) keeps its
// "cat": 3 right in 4 tries.
void LettersOnADoneRowGoNowhereAndOnAnOpenOneCount(Form& w)
{
    auto& f = As<mixgap::PassageGapsForm>(w);
    ASSERT_EQ(f.written().count(), int(std::size(kAnimals)));
    const QString fox = QStringLiteral("fox"), cat = QStringLiteral("cat"), hen = QStringLiteral("hen"),
                  pig = QStringLiteral("pig");
    TypeOnKeyboard(fox);
    ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
    TypeOnKeyboard(cat);
    ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
    TypeOnKeyboard(hen);
    ExpectWritten(f, {fox, cat, hen}, 2, 3);
    ClickOn(f, f.cmdCheck);
    ASSERT_TRUE(Comes([&] { return f.written().done(1) && f.written().done(3); }))
        << "Check judged none: " << WrittenRead(f).toStdString();
    EXPECT_FALSE(f.written().done(2)) << "\"cat\" was found right";
    EXPECT_TRUE(f.scorelabel.Caption().endsWith(QStringLiteral(": 67%"))) << f.scorelabel.Caption().toStdString();
    ExpectWritten(f, {fox, cat, hen}, 1, 2);
    {
        SCOPED_TRACE("Tab to the done row 3, \"xy\" typed");
        ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
        ExpectWritten(f, {fox, cat, hen}, 2, 3);
        ASSERT_TRUE(f.txtAnswer(2).Locked()) << "row 3 is open";
        TypeOnKeyboard(QStringLiteral("xy"));
        ExpectWritten(f, {fox, cat, hen}, 2, 3);
        ASSERT_TRUE(TypeWithTheDeadAcute({QStringLiteral("e")}));
        ExpectWritten(f, {fox, cat, hen}, 2, 3);
        EXPECT_EQ(f.txtAnswer(2).Text().toStdString(), hen.toStdString()) << "the done row's box changed";
        if (::testing::Test::HasFailure()) return;
    }
    {
        SCOPED_TRACE("Tab on to the open row 4, \"pig\" typed");
        ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
        ExpectWritten(f, {fox, cat, hen}, 3, 4);
        TypeOnKeyboard(pig);
        ExpectWritten(f, {fox, cat, hen, pig}, 3, 4);
    }
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    EXPECT_TRUE(Comes([&] { return f.written().done(4); }))
        << "Return's Check did not find gap (4) right: " << WrittenRead(f).toStdString();
    EXPECT_EQ(f.written().gap(4).typed.toStdString(), pig.toStdString());
    EXPECT_FALSE(f.written().done(2));
    EXPECT_EQ(f.written().gap(2).typed.toStdString(), cat.toStdString());
    EXPECT_TRUE(f.scorelabel.Caption().endsWith(QStringLiteral(": 75%"))) << f.scorelabel.Caption().toStdString();
    StillOpen(f);
}

// -- Word Guess

// Word Guess over Breakfast's passage: the start of a guess typed in the guess box, where
// the caret opens ("la", or "caf").
void StartAGuess(Form& w, const QString& start)
{
    auto& f = As<wordgames::WordGuessForm>(w);
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret opens on " << FocusName(f).toStdString();
    TypeOnKeyboard(start);
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == start; })) << "the guess box holds \"" << f.Text2.Text().toStdString() << '"';
}
void TypeTheStartOfAGuess(Form& w) { StartAGuess(w, QStringLiteral("la")); }
void TypeCaf(Form& w) { StartAGuess(w, QStringLiteral("caf")); }

// A letter typed while Restart holds the frame Tab gave goes on in the guess, whole:
// "las", and Return guesses it, a guess that finds the passage's "las".
void FinishTheGuessAndReturn(Form& w)
{
    auto& f = As<wordgames::WordGuessForm>(w);
    TypeOnKeyboard(QStringLiteral("s"));
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == QStringLiteral("las"); })) << "the guess box holds \"" << f.Text2.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret is on " << FocusName(f).toStdString();
    EXPECT_EQ(f.game().attemptCount(), 0);
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    EXPECT_TRUE(Comes([&] { return f.game().attemptCount() == 1; })) << "Return guessed";
    EXPECT_GE(f.game().foundCount(), 2) << "the guess found both \"las\" of the passage: " << f.Label15.Caption().toStdString();
    StillOpen(f);
}

// ´ then "e" typed on the Spanish layout while Restart holds the frame Tab gave: the frame
// ends, and the guess box takes the letter whole, "café"; Return guesses it, a guess that
// finds the passage's "café".
void AcuteEOnTheGuessAndReturn(Form& w)
{
    auto& f = As<wordgames::WordGuessForm>(w);
    const QString cafe = QString::fromUtf8("café");
    ASSERT_TRUE(TypeWithTheDeadAcute({QStringLiteral("e")}));
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == cafe; })) << "the guess box holds \"" << f.Text2.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret is on " << FocusName(f).toStdString();
    EXPECT_EQ(Framed(f), nullptr) << "the letter left the frame";
    EXPECT_EQ(f.game().attemptCount(), 0);
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    EXPECT_TRUE(Comes([&] { return f.game().attemptCount() == 1; })) << "Return guessed";
    EXPECT_EQ(f.game().foundCount(), 1) << "the guess found no \"café\" in the passage: " << f.Label15.Caption().toStdString();
    StillOpen(f);
}

// Shift+Tab from the guess box goes back along the order to the picture button Return,
// the window's clock ticking after each press (as it does every half second); a letter
// typed then goes on in the guess.
void ShiftTabToReturnThenALetter(Form& w)
{
    auto& f = As<wordgames::WordGuessForm>(w);
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret opens on " << FocusName(f).toStdString();
    TypeOnKeyboard(QStringLiteral("la"));
    const auto onReturn = [&] {
        const VbControl* framed = Framed(f);
        return framed && FramedCaption(*framed) == QStringLiteral("Return");
    };
    QStringList stops;
    for (int n = 0; n < 4 && !onReturn(); ++n) {
        ASSERT_NE(qvtest::PressOnDesktop(f, "shift+Tab"), nullptr);
        f.Timer1_Timer();
        K::pump();
        stops << FocusName(f);
    }
    ASSERT_TRUE(onReturn()) << "Shift+Tab went to " << stops.join(QStringLiteral(", ")).toStdString();
    TypeOnKeyboard(QStringLiteral("s"));
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == QStringLiteral("las"); })) << "the guess box holds \"" << f.Text2.Text().toStdString() << '"';
    EXPECT_EQ(Framed(f), nullptr) << "the letter left the frame";
    StillOpen(f);
}

// -- Click + Fill and Next Letter: a dead key across the focus timer's tick

// The word game's focus timer run by the clock, as it runs for the learner, until it has
// ticked once (two seconds at most; it ticks every half second); whether it ticked. (The
// tests' timers run only when a test fires them: the clock runs this one alone, and
// stops again.)
bool TheFocusTimerTicks(wordgames::WordGameForm& f)
{
    int ticks = 0;
    const std::function<void()> own = f.Timer1.Timer;
    f.Timer1.Timer = [&ticks, &own] {
        ++ticks;
        own();
    };
    VbTimer::setRunByClock(true);
    f.Timer1.setEnabled(true);
    const bool ticked = QTest::qWaitFor([&] { return ticks > 0; }, 2000);
    VbTimer::setRunByClock(false);
    f.Timer1.setEnabled(true);
    f.Timer1.Timer = own;
    return ticked;
}

// ´ typed while Restart holds the frame Tab gave, the window's focus timer ticking before
// the letter (as it does for a learner who stops a moment between the keys: it puts the
// focus back in the text), then `letter`: the letter they make comes as its own key (the
// key of "ó", of "é"), which is none of the game's, so nothing counts. What the game shows
// of itself (`seen`) and what the window shows (the pad's keys, none red) are as they
// were.
void AcuteAcrossTheFocusTimersTick(wordgames::WordGameForm& f, const VbTextBox& text, const char* letter,
                                   QStringList (*seen)(Form&))
{
    ASSERT_TRUE(f.Timer1.Enabled()) << "the focus timer runs";
    const QStringList game = seen(f);
    const QStringList look = strayKeys::Look(f, true, int(Messages().shown.size()));
    ASSERT_TRUE(TypeWithTheDeadAcute({}));
    EXPECT_EQ(Framed(f), nullptr) << "the dead key left the frame on " << FocusName(f).toStdString();
    ASSERT_TRUE(TheFocusTimerTicks(f)) << "the focus timer never ticked";
    ASSERT_TRUE(HasFocus(text)) << "after the focus timer's tick the focus is on " << FocusName(f).toStdString();
    ASSERT_TRUE(K::Press({QString::fromLatin1(letter)}));
    EXPECT_EQ(seen(f).join(u'\n').toStdString(), game.join(u'\n').toStdString()) << "´ " << letter << " counted";
    const QStringList after = strayKeys::Look(f, true, int(Messages().shown.size()));
    EXPECT_TRUE(after == look) << "´ " << letter << " changed what the window shows\n" << strayKeys::Changes(look, after).toStdString();
    StillOpen(f);
}

// What a word game's text shows: how many letters are hidden still, and where the first.
QString HiddenLetters(const wordgames::GameText& t)
{
    return QStringLiteral("%1 letters hidden, the first at %2").arg(t.hiddenCount()).arg(t.nextHidden(0));
}

// Click + Fill's scores, progress and text.
QStringList ClickFillSeen(Form& w)
{
    auto& f = As<wordgames::ClickFillForm>(w);
    return {QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(f.Label15.Caption(), f.Label12.Caption(), f.Label11.Caption()),
            QStringLiteral("%1 right in %2 attempts").arg(f.game().rightLetters()).arg(f.game().attemptCount()),
            HiddenLetters(f.game().text())};
}

// Click + Fill over Breakfast's Spanish passage: the four hidden letters after the caret
// typed in turn, each right: "4 / 4 (100%)".
void TypeFourRightLetters(Form& w)
{
    auto& f = As<wordgames::ClickFillForm>(w);
    for (int n = 1; n <= 4; ++n) {
        const wordgames::GameText& t = f.game().text();
        const int at = t.nextHidden(f.textBox().caret());
        ASSERT_GE(at, 0);
        const QChar c = t.full[at].toLower();
        ASSERT_TRUE(c >= u'a' && c <= u'z') << "the text wants " << QString(c).toStdString();
        ASSERT_TRUE(K::Press({QString(c)}));
        ASSERT_TRUE(Comes([&] { return f.game().rightLetters() == n; })) << "the key " << QString(c).toStdString() << " was not taken right";
    }
    EXPECT_TRUE(f.Label15.Caption().endsWith(QStringLiteral(": 4 / 4 (100%)"))) << f.Label15.Caption().toStdString();
}

// Click + Fill on the Spanish layout: ´, the tick, "o".
void AcuteOAcrossTheFocusTimersTick(Form& w)
{
    auto& f = As<wordgames::ClickFillForm>(w);
    AcuteAcrossTheFocusTimersTick(f, f.Text1, "o", ClickFillSeen);
}

// Next Letter's score and text.
QStringList NextLetterSeen(Form& w)
{
    auto& f = As<wordgames::NextLetterForm>(w);
    return {QStringLiteral("score \"%1\", %2 right in %3 presses").arg(f.Label4.Caption()).arg(f.game().rightPresses()).arg(f.game().presses()),
            HiddenLetters(f.game().text())};
}

// Next Letter 2 over Breakfast's passage: its next three hidden vowels typed in turn,
// each right: "100%".
void TypeThreeRightVowels(Form& w)
{
    auto& f = As<wordgames::NextLetterForm>(w);
    for (int n = 1; n <= 3; ++n) {
        const wordgames::GameText& t = f.game().text();
        const int at = t.nextHidden(0);
        ASSERT_GE(at, 0);
        const QChar c = t.full[at].toLower();
        ASSERT_TRUE(c >= u'a' && c <= u'z') << "the text wants " << QString(c).toStdString();
        ASSERT_TRUE(K::Press({QString(c)}));
        ASSERT_TRUE(Comes([&] { return f.game().rightPresses() == n; })) << "the key " << QString(c).toStdString() << " was not taken right";
    }
    EXPECT_EQ(f.Label4.Caption().toStdString(), "100%");
}

// Next Letter 2 on the Czech layout: ´, the tick, "e".
void AcuteEAcrossTheFocusTimersTick(Form& w)
{
    auto& f = As<wordgames::NextLetterForm>(w);
    AcuteAcrossTheFocusTimersTick(f, f.Label1Text, "e", NextLetterSeen);
}

// -- The trainer

// The fruit of the trainer's packages, English to Spanish.
const char* const kFruit[][2] = {{"apple", "manzana"}, {"orange", "naranja"}, {"lemon", "limón"}};

// A teacher's package of two pairs of fruit, English to Spanish: the apple and the fruit
// `second` of kFruit (the trainer is offered over packages).
QByteArray FruitPackage(int second)
{
    return WrittenBytes([second](const QString& path) {
        const ProgramState before = state();
        ResetState();
        ProgramState& s = state();
        s.ItemCount = 2;
        s.ExerciseTitle = QStringLiteral("Fruit");
        s.LeftItems.redim(0, 1);
        s.RightItems.redim(0, 1);
        for (int i = 0; i < 2; ++i) {
            s.LeftItems[i] = QString::fromUtf8(kFruit[i == 0 ? 0 : second][0]);
            s.RightItems[i] = QString::fromUtf8(kFruit[i == 0 ? 0 : second][1]);
        }
        s.TextGamesEnabled = 1;
        const QString written = WriteBinaryExercise(path, ExerciseKind::TextMatch);
        state() = before;
        return written;
    });
}
QByteArray FruitFile() { return FruitPackage(1); }
QByteArray LemonFile() { return FruitPackage(2); }

QString FruitAnswer(const QString& prompt)
{
    for (const auto& pair : kFruit)
        if (prompt == QString::fromUtf8(pair[0])) return QString::fromUtf8(pair[1]);
    return QString();
}

// The trainer's answer typed: the box holds it whole, with the caret.
void TypeTheTrainersAnswer(frmVocabTest& f, QString& answer)
{
    answer = FruitAnswer(f.Label1.Caption());
    ASSERT_FALSE(answer.isEmpty()) << "the trainer asks \"" << f.Label1.Caption().toStdString() << '"';
    TypeOnKeyboard(answer);
    EXPECT_TRUE(Comes([&] { return f.Text1.Text() == answer; })) << "the answer box holds \"" << f.Text1.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(f.Text1)) << "the caret is on " << FocusName(f).toStdString();
}

// Practice: the answer typed while OK holds the frame Tab gave goes whole into the answer
// box, and Return finds it right.
void AnswerWithOKFramed(Form& w)
{
    auto& f = As<frmVocabTest>(w);
    QString answer;
    TypeTheTrainersAnswer(f, answer);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(f.session().doneCount(), 0);
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    EXPECT_TRUE(Comes([&] { return f.session().doneCount() == 1; }))
        << answer.toStdString() << " was not taken: \"" << f.lblfeedback.Caption().toStdString() << '"';
    StillOpen(f);
}

// Test clicked and the options dialog's OK as it comes: the test starts, in a new window.
// The first answer typed and Return; Tab to OK, and the second answer typed goes whole
// into the answer box; Return ends the test, both answers right: 100 %.
void StartTheTest(Form& w, frmVocabTest*& test)
{
    auto& practice = As<frmVocabTest>(w);
    bool answered = false;
    test = strayKeys::StartATest(practice, answered);
    ASSERT_NE(test, nullptr) << "the options dialog answered " << answered << ", no test started";
    ASSERT_TRUE(test->session().inTest());
    ASSERT_EQ(test->session().total(), 2);
}

void TakeATestWithATabToOKBeforeTheSecondAnswer(Form& w)
{
    frmVocabTest* test = nullptr;
    StartTheTest(w, test);
    if (::testing::Test::HasFatalFailure()) return;
    auto& f = *test;
    QString first, second;
    TypeTheTrainersAnswer(f, first);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    ASSERT_TRUE(Comes([&] { return FruitAnswer(f.Label1.Caption()) != first; })) << "Return moved on";
    ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
    const VbControl* framed = Framed(f);
    ASSERT_TRUE(framed && FramedCaption(*framed) == QStringLiteral("OK")) << "Tab went to " << FocusName(f).toStdString();
    TypeTheTrainersAnswer(f, second);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Framed(f), nullptr) << "the answer left the frame";
    const size_t boxes = Messages().shown.size();
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    ASSERT_TRUE(Comes([&] { return Messages().shown.size() == boxes + 1; })) << "the test's end shows its score";
    EXPECT_TRUE(Messages().last().prompt.endsWith(QStringLiteral("100%"))) << Messages().last().prompt.toStdString();
    EXPECT_EQ(f.TestTotalScore, 100);
    StillOpen(f);
}

// The trainer's answer typed on the Czech layout: one with an "ó" ("limón") up to it,
// then Tab to OK, and the rest with the dead key, ´ "o" "n": the frame ends, and the
// answer box takes the letter whole; any other answer typed as it is.
void TypeTheAnswerWithAnAcuteAfterATabToOK(frmVocabTest& f, QString& answer)
{
    answer = FruitAnswer(f.Label1.Caption());
    ASSERT_FALSE(answer.isEmpty()) << "the trainer asks \"" << f.Label1.Caption().toStdString() << '"';
    const qsizetype accent = answer.indexOf(QChar(u'ó'));
    if (accent < 0) {
        TypeOnKeyboard(answer);
    } else {
        TypeOnKeyboard(answer.left(accent));
        ASSERT_NE(qvtest::PressOnDesktop(f, "Tab"), nullptr);
        const VbControl* framed = Framed(f);
        ASSERT_TRUE(framed && FramedCaption(*framed) == QStringLiteral("OK")) << "Tab went to " << FocusName(f).toStdString();
        QStringList keys{QStringLiteral("o")};
        for (const QChar c : answer.mid(accent + 1)) keys << QString(c);
        ASSERT_TRUE(TypeWithTheDeadAcute(keys));
        EXPECT_EQ(Framed(f), nullptr) << "the letter left the frame";
    }
    EXPECT_TRUE(Comes([&] { return f.Text1.Text() == answer; })) << "the answer box holds \"" << f.Text1.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(f.Text1)) << "the caret is on " << FocusName(f).toStdString();
}

// A test of "apple" and "lemon" on the Czech layout: each answer typed, "limón" with Tab
// to OK before its ´ "o", and Return after each; the test ends with both right: 100 %.
void TakeATestWithAnAcuteAfterATabToOK(Form& w)
{
    frmVocabTest* test = nullptr;
    StartTheTest(w, test);
    if (::testing::Test::HasFatalFailure()) return;
    auto& f = *test;
    const size_t boxes = Messages().shown.size();
    for (int question = 1; question <= 2; ++question) {
        SCOPED_TRACE(QStringLiteral("question %1, \"%2\"").arg(question).arg(f.Label1.Caption()).toStdString());
        QString answer;
        TypeTheAnswerWithAnAcuteAfterATabToOK(f, answer);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
        if (question == 1) ASSERT_TRUE(Comes([&] { return FruitAnswer(f.Label1.Caption()) != answer; })) << "Return moved on";
    }
    ASSERT_TRUE(Comes([&] { return Messages().shown.size() == boxes + 1; })) << "the test's end shows its score";
    EXPECT_TRUE(Messages().last().prompt.endsWith(QStringLiteral("100%"))) << Messages().last().prompt.toStdString();
    EXPECT_EQ(f.TestTotalScore, 100);
    StillOpen(f);
}

// -- OXO

// OXO: Start clicked where the start panel shows; a free cell whose answer is a form of
// "vivir" clicked (its answer box comes), and `typed` typed there (none: the answer's
// first three letters). The cell is the one of `wanted` where the board has it free (with
// `orAny`, else any other of vivir).
void ChooseACellAndType(Form& w, const QString& wanted, bool orAny, const QString& typed = {})
{
    auto& f = As<frmVerbGridOut>(w);
    if (f.Command3.Visible()) ClickOn(f, f.Command3);
    ASSERT_TRUE(Comes([&] { return f.game().started(); })) << "the game starts";
    const GridGame& g = f.game();
    int row = -1, column = -1;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.columns(); ++c)
            if (g.canChoose(r, c)
                && (g.answer(r, c) == wanted || (orAny && row < 0 && g.answer(r, c).startsWith(QStringLiteral("viv"))))) {
                row = r;
                column = c;
            }
    ASSERT_GE(row, 0) << "no free cell of " << (orAny ? "vivir" : wanted.toStdString()) << " on the board";
    ClickOn(f, f.cellLabel(column, row));
    ASSERT_TRUE(Comes([&] { return g.hasSelection() && g.selected().row == row && g.selected().column == column; })) << "the cell was chosen";
    ASSERT_TRUE(Comes([&] { return HasFocus(f.Text1); })) << "the caret is on " << FocusName(f).toStdString();
    const QString text = typed.isEmpty() ? g.answer(row, column).left(3) : typed;
    TypeOnKeyboard(text);
    EXPECT_TRUE(Comes([&] { return f.Text1.Text() == text; })) << "the box holds \"" << f.Text1.Text().toStdString() << '"';
}
void ChooseACellOfVivirAndTypeThreeLetters(Form& w) { ChooseACellAndType(w, QStringLiteral("vive"), true); }
void ChooseVivisAndTypeThreeLetters(Form& w) { ChooseACellAndType(w, QString::fromUtf8("vivís"), false); }
void ChooseACellOfVivirAndTypeAb(Form& w) { ChooseACellAndType(w, QStringLiteral("vive"), true, QStringLiteral("ab")); }

// The answer box holds the whole answer of the cell chosen, with the caret; Return judges
// it right: the cell is the player's.
void ReturnWinsTheCell(frmVerbGridOut& f)
{
    const GridGame& g = f.game();
    const int row = g.selected().row, column = g.selected().column, player = g.currentPlayer();
    const QString answer = g.answer(row, column);
    EXPECT_TRUE(Comes([&] { return f.Text1.Text() == answer; })) << "the box holds \"" << f.Text1.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(f.Text1)) << "the caret is on " << FocusName(f).toStdString();
    ASSERT_NE(qvtest::PressOnDesktop(f, "Return"), nullptr);
    EXPECT_TRUE(Comes([&] { return g.owner(row, column) == player; })) << "the cell \"" << answer.toStdString() << "\" was not won";
    StillOpen(f);
}

// The rest of the answer typed while OK holds the frame Tab gave goes on in the answer
// box, whole; Return judges it right.
void FinishTheAnswerAndReturn(Form& w)
{
    auto& f = As<frmVerbGridOut>(w);
    TypeOnKeyboard(f.game().answer(f.game().selected().row, f.game().selected().column).mid(3));
    ReturnWinsTheCell(f);
}

// On the Spanish layout, ´ "i" "s" typed while OK holds the frame Tab gave after "viv":
// the frame ends, and the answer box takes the letter whole, "vivís"; Return judges it
// right.
void FinishVivisWithTheDeadAcuteAndReturn(Form& w)
{
    auto& f = As<frmVerbGridOut>(w);
    ASSERT_TRUE(TypeWithTheDeadAcute({QStringLiteral("i"), QStringLiteral("s")}));
    EXPECT_EQ(Framed(f), nullptr) << "the letter left the frame";
    ReturnWinsTheCell(f);
}

// `keys` (as xdotool names them) typed where Tab left the frame (the box `box` holds
// `start`): the frame ends, and the box comes to read `typed`, with the caret. Erased back
// to `start`, the same keys typed in the box itself give `typed` too: after a Tab the keys
// do what they do in the box (a second dead key or compose key, or the letter that ends a
// sequence, as the desktop's Compose table has it).
void KeysAfterATabAsInTheBox(Form& w, VbTextBox& box, const QString& start, const QStringList& keys, const QString& typed)
{
    ASSERT_EQ(box.Text().toStdString(), start.toStdString());
    ASSERT_FALSE(HasFocus(box)) << "Tab left the caret in the box";
    ASSERT_TRUE(TypeOneByOne(keys));
    EXPECT_EQ(Framed(w), nullptr) << "the keys left the frame on " << FocusName(w).toStdString();
    EXPECT_TRUE(Comes([&] { return box.Text() == typed; }))
        << "after the Tab the box reads \"" << box.Text().toStdString() << "\", not \"" << typed.toStdString() << '"';
    EXPECT_TRUE(HasFocus(box)) << "the caret is on " << FocusName(w).toStdString();
    QStringList erase;
    for (qsizetype n = start.size(); n < box.Text().size(); ++n) erase << QStringLiteral("BackSpace");
    ASSERT_TRUE(K::Press(erase));
    ASSERT_TRUE(Comes([&] { return box.Text() == start; })) << "erased, the box reads \"" << box.Text().toStdString() << '"';
    ASSERT_TRUE(TypeOneByOne(keys));
    EXPECT_TRUE(Comes([&] { return box.Text() == typed; }))
        << "in the box the keys type \"" << box.Text().toStdString() << "\", not \"" << typed.toStdString() << '"';
    StillOpen(w);
}

// On the Spanish layout, ´ ´ "e" "z" typed while OK holds the frame Tab gave after "ab":
// the answer box reads "ab´ez" (the two dead keys make the accent itself), as it does with
// the same keys typed in it.
void TwoDeadAcutesThenEZAsInTheBox(Form& w)
{
    auto& f = As<frmVerbGridOut>(w);
    KeysAfterATabAsInTheBox(f, f.Text1, QStringLiteral("ab"),
                            {QStringLiteral("dead_acute"), QStringLiteral("dead_acute"), QStringLiteral("e"), QStringLiteral("z")},
                            QString::fromUtf8("ab´ez"));
}

// -- Type, Text Mix, Doors' anagram, Pool and Gap Dialogue: a letter after a Tab, then Space

// Type: the next hidden character of the line in play typed on the keyboard, taken.
void TypeTheNextCharacter(Form& w)
{
    auto& f = As<activity::TypeForm>(w);
    const activity::TypingItem& item = f.game().item(f.game().current());
    int at = 0;
    while (at < item.answer.size() && item.masked[at] == item.answer[at]) ++at;
    ASSERT_LT(at, item.answer.size());
    const QChar c = item.answer[at].toLower();
    ASSERT_TRUE(c >= u'a' && c <= u'z') << "the line wants " << QString(c).toStdString();
    const int found = f.game().totalFound();
    ASSERT_TRUE(K::Press({QString(c)}));
    EXPECT_TRUE(Comes([&] { return f.game().totalFound() == found + 1; })) << "the key " << QString(c).toStdString() << " was not taken";
}

QStringList TypeSeen(Form& w)
{
    auto& f = As<activity::TypeForm>(w);
    return {QStringLiteral("%1 found of %2 in %3 presses, line %4").arg(f.game().totalFound()).arg(f.game().totalHidden()).arg(f.game().presses()).arg(f.game().current()),
            QStringLiteral("\"%1\" \"%2\"").arg(f.Label6.Caption(), f.Label7.Caption())};
}

// Text Mix: the passage's first words typed into the answer, where the caret opens.
void TypeTheFirstWords(Form& w)
{
    auto& f = As<frmTextMix>(w);
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret opens on " << FocusName(f).toStdString();
    TypeOnKeyboard(QStringLiteral("Todas la"));
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == QStringLiteral("Todas la"); })) << "the answer holds \"" << f.Text2.Text().toStdString() << '"';
}

// A letter typed while Check holds the frame (Tab having passed through the word box)
// ends the frame and goes on in the passage being written, whole; the word box keeps its
// text, and Check is not pressed.
void TypeALetterWithCheckFramed(Form& w)
{
    auto& f = As<frmTextMix>(w);
    const QString words = f.Text1.Text();
    const size_t boxes = Messages().shown.size();
    TypeOnKeyboard(QStringLiteral("s"));
    EXPECT_TRUE(Comes([&] { return f.Text2.Text() == QStringLiteral("Todas las"); }))
        << "the answer holds \"" << f.Text2.Text().toStdString() << '"';
    EXPECT_EQ(f.Text1.Text().toStdString(), words.toStdString()) << "the word box changed";
    EXPECT_TRUE(HasFocus(f.Text2)) << "the caret is on " << FocusName(f).toStdString();
    EXPECT_EQ(Messages().shown.size(), boxes) << "Check was pressed";
}

// (What the learner typed is theirs: a Space may end the answer.)
QStringList TextMixSeen(Form& w)
{
    auto& f = As<frmTextMix>(w);
    return {QStringLiteral("answer \"%1\"").arg(f.Text2.Text().trimmed()), QStringLiteral("words \"%1\"").arg(f.Text1.Text())};
}

// Doors: the anagram question up at level 1, from the seed `SeedAnagramDoors` gives.
void SeedAnagramDoors() { SetRandomSeed(71); }

using doorsplay::NinePairs;

void BringUpTheAnagram(Form& w)
{
    auto& f = As<frmDoors>(w);
    doorsplay::WalkUntilItAsks(f, f.pbqt3, [&f] { doorsplay::WalkIn(f); });
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(KeysOnTheDisplay::Activate(f));
}

// A letter typed on the keyboard (the anagram is played by clicks: the letter is no
// move).
void TypeM(Form& w)
{
    ASSERT_TRUE(K::Press({QStringLiteral("m")}));
    StillOpen(w);
}

// Pool as a single game (the file's name gives it): its Return closes the program.
QByteArray FoodFile()
{
    QFile example(qvtest::ExampleFile("Food.PVL"));
    return example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
}

void TypeOne(Form& w)
{
    ASSERT_TRUE(K::Press({QStringLiteral("1")}));
    StillOpen(w);
}

QStringList PoolSeen(Form& w)
{
    auto& f = As<frmTextPool>(w);
    return {QStringLiteral("question %1 \"%2\", score \"%3\"").arg(f.Label8.Caption(), f.Label3.Caption(), f.Label6.Caption())};
}

// Gap Dialogue: a letter typed while Check holds the frame Shift+Tab gave goes on in the
// first gap, where the caret opened.
void TypeAnEInTheFirstGap(Form& w)
{
    auto& f = As<frmDialogueDDStart>(w);
    const dialogue::GapPlace gap = FirstGap(f);
    ASSERT_TRUE(gap.valid());
    VbTextBox& box = f.GapBoxes(gap.line)(gap.word);
    const QString before = box.Text();
    TypeOnKeyboard(QStringLiteral("e"));
    EXPECT_TRUE(Comes([&] { return box.Text() == before + u'e'; })) << "the first gap holds \"" << box.Text().toStdString() << '"';
    EXPECT_TRUE(HasFocus(box)) << "the caret is on " << FocusName(f).toStdString();
}

// -- Printing: a held Return in the copies dialog, Escape in both print dialogs

// A desktop without a printer: a print goes into a PDF file, named in the desktop's own
// save dialog.
void NoPrinter()
{
    auto printer = std::make_unique<qvtest::RecordingPrinter>();
    printer->names.clear();
    printer->defaultName.clear();
    platform::setPrinter(std::move(printer));
    platform::setSaveDialog(platform::linux_::makeSaveDialog());
}

// Food's worksheet form, opened with its page's Worksheets button.
WorksheetForm* OpenTheWorksheets(Form& page)
{
    auto& p = As<MatchFrontPage>(page);
    EXPECT_TRUE(ClickOnScreen(p, p.Command4));
    const auto shown = [] {
        auto* s = dynamic_cast<WorksheetForm*>(Host().find(QStringLiteral("frmTextWS")));
        return s && s->isVisible() && s->isActiveWindow() ? s : nullptr;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() != nullptr; }, 5000)) << "Worksheets shows the worksheet form";
    return shown();
}

// The sheet of `type` chosen by a click on its caption.
void ChooseSheet(WorksheetForm& sheets, int type)
{
    ASSERT_TRUE(ClickOnScreen(sheets, sheets.Option1Label(type)));
    ASSERT_TRUE(Comes([&] { return sheets.sheet.SheetType == type; })) << "the sheet " << type << " was chosen";
}

// The worksheet form's Return clicked: the form goes, and the page it came from shows
// again.
void BackToThePage(WorksheetForm& sheets, Form& page)
{
    const QPointer<WorksheetForm> form(&sheets);
    ASSERT_TRUE(ClickOnScreen(sheets, sheets.Command4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isVisible() && (!form || !form->isVisible()); }, 5000))
        << "Return goes back to the page";
}

// The PDF files in the learner's documents.
QStringList PdfFiles()
{
    QStringList found;
    QDirIterator it(state().DocumentsPath, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

// Return held down in the Number of Copies box for a second and a half, the X server
// repeating it: the sheet is printed once, into the PDF file the save dialog names; the
// repeats press nothing there, and the dialog stays open until the teacher closes it
// (Escape): "Printing Cancelled.", no file written.
void HoldReturnInTheCopiesBox(Form& page)
{
    WorksheetForm* sheets = OpenTheWorksheets(page);
    ASSERT_NE(sheets, nullptr);
    ChooseSheet(*sheets, 0);
    ASSERT_TRUE(PdfFiles().isEmpty());
    Repeats repeats;
    qApp->installEventFilter(&repeats);
    int copiesDialogs = 0, saveDialogs = 0;
    bool inTheBox = false, down = false, up = false, stayed = false;
    QElapsedTimer held, let;
    QPointer<QWidget> saving;
    const size_t boxes = Messages().shown.size();
    {
        qvtest::ModalScript script({
            [&](QWidget* modal) {
                auto* copies = dynamic_cast<CustomPrintDialog*>(modal);
                if (!copies || !copies->isActiveWindow()) return false;
                ++copiesDialogs;
                inTheBox = HasFocus(copies->Text1);
                down = bool(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Return")}));
                held.start();
                return true;
            },
            [&](QWidget* modal) {
                if (!qobject_cast<QFileDialog*>(modal)) return false;
                if (saving != modal) ++saveDialogs;
                saving = modal;
                if (held.elapsed() < 1500) return false;
                up = bool(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Return")}));
                let.start();
                return true;
            },
            [&](QWidget* modal) {
                if (modal != saving || let.elapsed() < 300) return false;
                stayed = modal->isVisible();
                EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
                return true;
            },
        });
        EXPECT_TRUE(ClickOnScreen(*sheets, sheets->Command1));
        EXPECT_TRUE(script.finished());
    }
    if (down && !up) EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Return")}));
    QTest::qWait(300);
    K::pump();
    qApp->removeEventFilter(&repeats);
    EXPECT_EQ(copiesDialogs, 1) << "Print shows the copies dialog once";
    EXPECT_TRUE(inTheBox) << "the copies dialog opens with the caret in its box";
    EXPECT_TRUE(down && up);
    EXPECT_GE(repeats.n, 2) << "the X server repeated the held key";
    EXPECT_EQ(saveDialogs, 1) << "one print: the save dialog shows once";
    EXPECT_TRUE(stayed) << "the repeats pressed the save dialog's Save";
    EXPECT_TRUE(PdfFiles().isEmpty()) << "a file was written unseen: " << PdfFiles().join(u' ').toStdString();
    ASSERT_EQ(Messages().shown.size(), boxes + 1) << "the print ends with one box";
    EXPECT_EQ(Messages().last().prompt.toStdString(), "Printing Cancelled.");
    StillOpen(*sheets);
    BackToThePage(*sheets, page);
}

// Escape in the copies dialog of a word list, then in the cards dialog of a Pelmanism
// sheet: each closes, cancelled ("Printing Cancelled."), and nothing is printed.
void EscapeInBothPrintDialogs(Form& page)
{
    struct Dialog {
        int type;               // the sheet printed
        const char* name;       // the dialog Print shows first
    };
    WorksheetForm* sheets = OpenTheWorksheets(page);
    ASSERT_NE(sheets, nullptr);
    for (const Dialog& d : {Dialog{0, "CustomPrintDialog"}, Dialog{2, "frmPrintBoxes"}}) {
        SCOPED_TRACE(d.name);
        ChooseSheet(*sheets, d.type);
        if (::testing::Test::HasFatalFailure()) return;
        const size_t boxes = Messages().shown.size();
        bool escaped = false;
        {
            qvtest::ModalScript script({[&](QWidget* modal) {
                auto* dialog = dynamic_cast<Form*>(modal);
                if (!dialog || dialog->formName() != QString::fromLatin1(d.name) || !dialog->isActiveWindow()) return false;
                escaped = bool(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
                return true;
            }});
            EXPECT_TRUE(ClickOnScreen(*sheets, sheets->Command1));
            EXPECT_TRUE(script.finished()) << "Print shows " << d.name;
        }
        EXPECT_TRUE(escaped);
        const Form* left = Host().find(QString::fromLatin1(d.name));
        EXPECT_TRUE(!left || !left->isVisible()) << d.name << " is still there";
        ASSERT_EQ(Messages().shown.size(), boxes + 1) << "the print ends with one box";
        EXPECT_EQ(Messages().last().prompt.toStdString(), "Printing Cancelled.");
        EXPECT_TRUE(PdfFiles().isEmpty()) << PdfFiles().join(u' ').toStdString();
        StillOpen(*sheets);
    }
    BackToThePage(*sheets, page);
}

// -- Accents typed in the worksheet form's header and in the save dialog's name box

// Food's worksheet form on the US layout with a compose key (right Alt): "Ingl" typed in
// its header box, Tab on from there, then Compose Compose ' "e" "s": the header reads
// "Ingl'es", as it does with the same keys typed in it (the second Compose ends the
// sequence, and the keys after it type themselves).
void ComposeTwiceAfterATabFromTheHeader(Form& page)
{
    WorksheetForm* sheets = OpenTheWorksheets(page);
    ASSERT_NE(sheets, nullptr);
    VbTextBox& header = sheets->headertext;
    ASSERT_TRUE(ClickOnScreen(*sheets, header));
    ASSERT_TRUE(Comes([&] { return HasFocus(header); })) << "the click put the caret on " << FocusName(*sheets).toStdString();
    PressOnKeyboard("ctrl+a");
    TypeOnKeyboard(QStringLiteral("Ingl"));
    ASSERT_TRUE(Comes([&] { return header.Text() == QStringLiteral("Ingl"); })) << "the header reads \"" << header.Text().toStdString() << '"';
    ASSERT_NE(qvtest::PressOnDesktop(*sheets, "Tab"), nullptr);
    KeysAfterATabAsInTheBox(*sheets, header, QStringLiteral("Ingl"),
                            {QStringLiteral("Multi_key"), QStringLiteral("Multi_key"), QStringLiteral("apostrophe"),
                             QStringLiteral("e"), QStringLiteral("s")},
                            QStringLiteral("Ingl'es"));
    if (::testing::Test::HasFatalFailure()) return;
    BackToThePage(*sheets, page);
}

// Saves what the screen shows when QV_SHOT_DIR names a folder (windows of their own, such
// as a list that drops down, with the window under them).
void ScreenShot(const QString& name)
{
    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A word list of Food's printed on a desktop without a printer: Return in the copies
// dialog, and the save dialog shows its folder, where "Inglés.pdf" is saved already.
// "Ingl" typed in its name box opens the list of the names that match it (the dialog's
// completion); with the list open, `keys` type the accent and "s4": the name box reads
// "Inglés4", the letter whole. Escape closes the list and the dialog: "Printing
// Cancelled.", and no file is written.
void AccentInTheSaveDialogsNameWithTheListOpen(Form& page, const QStringList& keys, const char* shot)
{
    WorksheetForm* sheets = OpenTheWorksheets(page);
    ASSERT_NE(sheets, nullptr);
    ChooseSheet(*sheets, 0);
    if (::testing::Test::HasFatalFailure()) return;
    const QString docs = state().DocumentsPath, mine = QDir(docs).filePath(UI(880));
    const QString inglesPdf = QDir(QFileInfo(mine).isDir() ? mine : docs).filePath(QString::fromUtf8("Inglés.pdf"));
    {
        QFile saved(inglesPdf);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write("%PDF-1.4 the teacher's own");
    }
    QPointer<QFileDialog> dialog;
    QPointer<QLineEdit> name;
    bool inItsFolder = false, listOpen = false, listedIngles = false;
    QString named;
    QElapsedTimer since;
    const size_t boxes = Messages().shown.size();
    {
        std::vector<qvtest::ModalScript::Step> steps{
            [&](QWidget* modal) {
                auto* copies = dynamic_cast<CustomPrintDialog*>(modal);
                if (!copies || !copies->isActiveWindow()) return false;
                EXPECT_TRUE(PressFromAStep({QStringLiteral("Return")}));
                return true;
            },
            [&](QWidget* modal) {
                dialog = qobject_cast<QFileDialog*>(modal);
                name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name || !dialog->isVisible() || !dialog->isActiveWindow()) return false;
                inItsFolder = QFileInfo(dialog->directory().filePath(QString::fromUtf8("Inglés.pdf"))).exists();
                EXPECT_TRUE(PressFromAStep({QStringLiteral("ctrl+a")}));
                EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                                                  QStringLiteral("40"), QStringLiteral("Ingl")}));
                return true;
            },
            [&](QWidget* modal) {
                QCompleter* list = name ? name->completer() : nullptr;
                const QWindow* shown = list ? list->popup()->windowHandle() : nullptr;
                if (modal != dialog || name->text() != QStringLiteral("Ingl") || !shown || !shown->isExposed()) return false;
                const QAbstractItemModel& names = *list->completionModel();
                for (int row = 0; row < names.rowCount() && !listedIngles; ++row)
                    listedIngles = names.index(row, 0).data().toString() == QString::fromUtf8("Inglés.pdf");
                since.start();
                return true;
            },
            // (The list as the learner sees it, drawn, before the accent.)
            [&](QWidget* modal) {
                if (modal != dialog || since.elapsed() < 200) return false;
                listOpen = name->completer()->popup()->isVisible();
                ScreenShot(QString::fromLatin1(shot) + QStringLiteral(", the list open"));
                since.start();
                return true;
            },
        };
        // The keys one at a time, as the learner types them, the dialog taking each.
        for (const QString& k : keys)
            steps.push_back([&, k](QWidget* modal) {
                if (modal != dialog || since.elapsed() < 150) return false;
                EXPECT_TRUE(PressFromAStep({k}));
                since.start();
                return true;
            });
        steps.push_back([&](QWidget* modal) {
            if (modal != dialog || since.elapsed() < 300) return false;
            named = name->text();
            ScreenShot(QString::fromLatin1(shot));
            since.start();
            EXPECT_TRUE(PressFromAStep({QStringLiteral("Escape")}));
            return true;
        });
        // (The first Escape may have closed only the list.)
        steps.push_back([&](QWidget* modal) {
            if (modal != dialog || since.elapsed() < 300) return false;
            EXPECT_TRUE(PressFromAStep({QStringLiteral("Escape")}));
            return true;
        });
        const qvtest::ModalScript script(std::move(steps));
        EXPECT_TRUE(ClickOnScreen(*sheets, sheets->Command1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !named.isEmpty() && (!dialog || !dialog->isVisible()); }, 20000))
            << "the save dialog was not typed in and closed";
    }
    EXPECT_TRUE(inItsFolder) << "the save dialog shows another folder than " << QFileInfo(inglesPdf).path().toStdString();
    EXPECT_TRUE(listOpen) << "\"Ingl\" typed opened no list of names";
    EXPECT_TRUE(listedIngles) << "the list of names lacks \"Inglés.pdf\"";
    EXPECT_EQ(named.toStdString(), "Inglés4");
    ASSERT_EQ(Messages().shown.size(), boxes + 1) << "the print ends with one box";
    EXPECT_EQ(Messages().last().prompt.toStdString(), "Printing Cancelled.");
    EXPECT_EQ(PdfFiles(), QStringList{inglesPdf}) << "a file was written";
    StillOpen(*sheets);
    BackToThePage(*sheets, page);
}

// The accent typed with the dead key of the Spanish layout: ´ "e" "s" "4".
void DeadAcuteInTheSaveDialogWithTheListOpen(Form& page)
{
    AccentInTheSaveDialogsNameWithTheListOpen(
        page, {QStringLiteral("dead_acute"), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("4")},
        "SaveDialogDeadAcuteWithTheListOfNamesOpen");
}

// The accent typed with the compose key of the US layout: Compose ' "e" "s" "4".
void ComposeInTheSaveDialogWithTheListOpen(Form& page)
{
    AccentInTheSaveDialogsNameWithTheListOpen(
        page, {QStringLiteral("Multi_key"), QStringLiteral("apostrophe"), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("4")},
        "SaveDialogComposeWithTheListOfNamesOpen");
}

// ---- The table

// A Text Match file of the first `count` of twelve German and English pairs, each prompt
// two words.
QByteArray AnimalPairs(int count)
{
    const char* pairs[][2] = {{"der Hund", "dog"},   {"die Katze", "cat"},   {"das Pferd", "horse"}, {"die Kuh", "cow"},
                              {"der Vogel", "bird"}, {"die Maus", "mouse"},  {"das Schaf", "sheep"}, {"der Fisch", "fish"},
                              {"der Hase", "hare"},  {"die Ziege", "goat"},  {"der Fuchs", "fox"},   {"die Ente", "duck"}};
    QByteArray b = QByteArray::number(count) + "\r\nAnimals\r\n";
    for (int i = 0; i < count; ++i) b += QByteArray(pairs[i][0]) + "\r\n";
    for (int i = 0; i < count; ++i) b += QByteArray(pairs[i][1]) + "\r\n";
    // No activity list (every activity), text games on, no sound, English.
    return b + "\r\n1\r\n\r\n0\r\n";
}
QByteArray AnimalsFile() { return AnimalPairs(8); }
// Enough pairs for Hangman's "+" and "-".
QByteArray TwelveAnimalsFile() { return AnimalPairs(12); }

// Breakfast's passage as a file of a single game of 1 in 3 (its name gives the game).
QByteArray BreakfastFile()
{
    QFile example(qvtest::ExampleFile("Breakfast.PTX"));
    return example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
}

void GallowsStyle() { state().HangmanStyle = QStringLiteral("hang"); }
void FlowerStyle() { state().HangmanStyle = QStringLiteral("flow"); }

struct Scene {
    const char* name;
    const char* file;             // an example, or the name of the file `written` gives
    QByteArray (*written)();      // the file's bytes when the test writes it
    const char* tile;             // the tile's code on the file's front page (none: a single game's file)
    const char* window;           // the window the tile starts
    void (*play)(Form&);          // the learner's moves before the keys (none: the window as it opens)
    QStringList (*seen)(Form&);   // what the row's window shows of its own state
    void (*after)(Form&) = nullptr;   // what the window still does after the keys
    void (*before)() = nullptr;       // set before the tile is clicked
    bool typedTextIsWork = false;     // a key typed into a box is the learner's own text
    bool shot = false;                // a screenshot after the play and the keys
    int tabs = 0;                     // Tabs pressed before the play
    const char* framed = nullptr;     // the caption of the button they frame
    void (*beforeTabs)(Form&) = nullptr;   // the learner's moves before the Tabs
    const char* keys = "space Return";     // the keys pressed after the play, as xdotool names them (none: null)
    // Or the key held down on the framed button after the Tabs (and the play): what counts
    // its presses, and how many the held key makes (one).
    const char* held = nullptr;
    int (*presses)(Form&) = nullptr;
    int heldPresses = 1;
    const char* tab = "Tab";          // the key the Tabs press ("shift+Tab": back along the order)
    const char* layout = nullptr;     // the keyboard layout the learner types on, as setxkbmap takes it (none: the US one)
};

const Scene kScenes[] = {
    {"TextMatchFiveAnswersDragged", "Food.PVL", nullptr, "_mat_", "frmSoundMatchOut", DragFiveAnswers, TextMatchSeen,
     nullptr, nullptr, false, true},
    {"AgainstTheClockTwoPairsMatched", "Food.PVL", nullptr, "_clo_", "frmTextClock", MatchTwoPairsAgainstTheClock, ClockSeen,
     ClockStillCounts, nullptr, false, true},
    {"PelmanismAPairTurned", "Food.PVL", nullptr, "_pl1_", "frmTextPel1", TurnAPair, PelmanismSeen},
    {"RavidOdidaFirstFloorBuilt", "Food.PVL", nullptr, "_tow_", "frmTextMillion", BuildTheFirstFloor, TowerSeen,
     nullptr, nullptr, false, true},
    {"HangmanTwoLettersTyped", "Animals.PVL", AnimalsFile, "_hng_", "frmOLDHangman", GuessEAndX, HangmanSeen,
     nullptr, GallowsStyle, false, true},
    {"HangmanGameOver", "Animals.PVL", AnimalsFile, "_hng_", "frmOLDHangman", PlayHangmanToTheEnd, HangmanSeen,
     nullptr, GallowsStyle},
    {"FootballMatchStarted", "Food.PVL", nullptr, "_foo_", "frmSoccer", StartAMatch, FootballSeen},
    {"InvadersStarted", "Food.PVL", nullptr, "_inv_", "frmTextInvaders", StartInvaders, InvadersSeen},
    {"ThreeInARowFlipped", "Food.PVL", nullptr, "_3ir_", "frmText3inRow", Flip, ThreeInRowSeen},
    {"OneInThreeFirstPartRight", "Breakfast.PTX", nullptr, "_in3_", "frmMaG1in3", PickTheFirstPart, OneInThreeSeen},
    {"TrueOrFalseAtLoad", "Food.PVL", nullptr, "_tof_", "frmTextTorF", nullptr, TrueOrFalseSeen},
    {"MultiMatchRightAnswer", "Food.PVL", nullptr, "_mul_", "frmMultiMatch", AnswerTheFirstQuestion, MultiMatchSeen},
    {"GapDialogueTypedInTheFirstGap", "Market.PVD", nullptr, "_g13_", "frmDialogueDDStart", TypeIntoTheFirstGap,
     GapDialogueSeen, TypingGoesOnInTheNextGap, nullptr, true},
    {"WordSnakeAtLoad", "Food.PVL", nullptr, "_sna_", "frmSnake", FocusOnTheBlankButton, SnakeSeen},
    {"PassageWordSnakeAtLoad", "Breakfast.PTX", nullptr, "_sna_", "frmMagSnake", FocusOnTheWindow, SnakeSeen},
    // Tab before the play.
    {.name = "TextMatchCheckedAfterTabsToRestart", .file = "Food.PVL", .tile = "_mat_", .window = "frmSoundMatchOut",
     .play = ClickCheck, .seen = TextMatchSeen, .after = FiveAnswersKept, .shot = true, .tabs = 4, .framed = "Restart",
     .beforeTabs = DragFiveAnswers, .keys = "Return Return"},
    {.name = "AgainstTheClockPairsMatchedAfterATabToMinus", .file = "Food.PVL", .tile = "_clo_", .window = "frmTextClock",
     .play = MatchTwoPairsAgainstTheClock, .seen = ClockSeen, .after = ClockStillCounts, .tabs = 1, .framed = "-",
     .keys = "space"},
    {.name = "ThreeInARowSquaresWonAfterATabToFlip", .file = "Food.PVL", .tile = "_3ir_", .window = "frmText3inRow",
     .play = WinTwoSquares, .seen = ThreeInRowSeen, .tabs = 3, .framed = "Flip", .keys = "space"},
    {.name = "OneInThreeSingleGameRightPickAfterTabsToClose", .file = "_in3_Breakfast._TX", .written = BreakfastFile,
     .window = "frmMaG1in3", .play = PickTheFirstPart, .seen = OneInThreeSeen, .tabs = 3, .framed = "Close",
     .keys = "space"},
    {.name = "OneInThreeOtherChoicesClickedAfterTabsToOne", .file = "Breakfast.PTX", .tile = "_in3_",
     .window = "frmMaG1in3", .play = ClickTheOtherChoices, .seen = OneInThreeSeen, .tabs = 4, .framed = "a",
     .keys = "space"},
    // Tab before the play by the keys.
    {.name = "HangmanLettersTypedAfterATabToReturn", .file = "Animals.PVL", .written = TwelveAnimalsFile, .tile = "_hng_",
     .window = "frmOLDHangman", .play = GuessEAndX, .seen = HangmanSeen, .before = GallowsStyle, .shot = true, .tabs = 1,
     .framed = "Return"},
    {.name = "HangmanLettersTypedAfterTabsToMinus", .file = "Animals.PVL", .written = TwelveAnimalsFile, .tile = "_hng_",
     .window = "frmOLDHangman", .play = GuessEAndX, .seen = HangmanSeen, .before = GallowsStyle, .tabs = 2,
     .framed = "-", .keys = "Return space"},
    {.name = "FlowerLettersTypedAfterATabToReturn", .file = "Animals.PVL", .written = TwelveAnimalsFile, .tile = "_hng_",
     .window = "frmHangman", .play = GuessEAndX, .seen = HangmanSeen, .before = FlowerStyle, .tabs = 1, .framed = "Return"},
    {.name = "DoorsTypingQuestionLettersTypedAfterATabToRestart", .file = "Food.PVL", .tile = "_dor_", .window = "frmDoors",
     .play = TypeTwoRightCharacters, .seen = DoorsSeen, .before = SeedDoors, .shot = true, .tabs = 1, .framed = "Restart",
     .beforeTabs = BringUpTheTypingQuestion},
    // A key held on the button Tab framed.
    {.name = "OneInThreeChoiceSpaceHeld", .file = "Breakfast.PTX", .tile = "_in3_", .window = "frmMaG1in3",
     .seen = OneInThreeSeen, .before = SeedOneInThree, .tabs = 4, .framed = "a", .held = "space", .presses = OneInThreePicks},
    {.name = "OneInThreeChoiceReturnHeld", .file = "Breakfast.PTX", .tile = "_in3_", .window = "frmMaG1in3",
     .seen = OneInThreeSeen, .before = SeedOneInThree, .tabs = 4, .framed = "a", .held = "Return", .presses = OneInThreePicks},
    {.name = "FiveCountersMoreSpaceHeld", .file = "Verbs.PGR", .tile = "_5cn_", .window = "frmVerbGridOut",
     .seen = nullptr, .tabs = 2, .framed = ">", .held = "space", .presses = FirstTo},
    // (Return is the window's own there: its preview takes it for OK, which has no answer
    // to judge; ">" takes none.)
    {.name = "FiveCountersMoreReturnHeld", .file = "Verbs.PGR", .tile = "_5cn_", .window = "frmVerbGridOut",
     .seen = nullptr, .tabs = 2, .framed = ">", .held = "Return", .presses = FirstTo, .heldPresses = 0},
    {.name = "TextMatchRestartSpaceHeld", .file = "Food.PVL", .tile = "_mat_", .window = "frmSoundMatchOut",
     .seen = TextMatchSeen, .tabs = 4, .framed = "Restart", .held = "space", .presses = Restarts},
    {.name = "TextMatchRestartReturnHeld", .file = "Food.PVL", .tile = "_mat_", .window = "frmSoundMatchOut",
     .seen = TextMatchSeen, .tabs = 4, .framed = "Restart", .held = "Return", .presses = Restarts},
    // Letters typed after Tab to a button, after a drop and after a click on the ground:
    // the learner's box takes them, whole, and every other box keeps its text.
    {.name = "GapFillLettersAfterTabToCheckAndAClickOnTheGround", .file = "story.ptx3", .written = ScrollingGapFillFile,
     .tile = "_gap_", .window = "frmGapOutput", .play = TypeAfterCheckFramedAndAfterAClickOnTheGround, .seen = nullptr,
     .shot = true, .tabs = 1, .framed = "Check", .beforeTabs = FillBothGapsWithATabBetween, .keys = nullptr},
    {.name = "GapFillPolishTypingGoesOnInItsGapAfterADropOnAnother", .file = "lekcje.ptx3", .written = PolishGapFillFile,
     .tile = "_gap_", .window = "frmGapOutput", .play = TypeOnInTheGapAfterADropOnAnother, .seen = nullptr, .shot = true,
     .keys = nullptr, .layout = "pl"},
    {.name = "GapFillPolishDropOnTheCaretsGapTypingGoesOnInTheNextEmptyGap", .file = "lekcje.ptx3",
     .written = PolishGapFillFile, .tile = "_gap_", .window = "frmGapOutput", .play = DropOnTheCaretsGapThenTypeOn,
     .seen = nullptr, .keys = nullptr, .layout = "pl"},
    {.name = "GapFillFullScreenOnAndOff", .file = "story.ptx3", .written = ScrollingGapFillFile, .tile = "_gap_",
     .window = "frmGapOutput", .play = FullScreenOnAndOffKeepTheCaretInItsGap, .seen = nullptr,
     .before = TheDesktopsScreen, .shot = true, .keys = nullptr},
    {.name = "WriteGapsLettersAfterShiftTabToCheckAndAClickOnTheGround", .file = "animals.ptx3", .written = WriteGapsFile,
     .tile = "_wgp_", .window = "frmAltGapOutput", .play = TypeAfterCheckFramedBackwardsAndAfterAClickOnTheGround,
     .seen = nullptr, .shot = true, .tabs = 5, .framed = "Check", .beforeTabs = TypeInTheFirstRow, .keys = nullptr,
     .tab = "shift+Tab"},
    {.name = "WriteGapsShiftTabBackToTheFirstRowAfterSevenTabs", .file = "animals.ptx3", .written = WriteGapsFile,
     .tile = "_wgp_", .window = "frmAltGapOutput", .play = TabToTheLastGapAndShiftTabBackToTheFirst, .seen = nullptr,
     .keys = nullptr},
    {.name = "WriteGapsLettersOnADoneRowGoNowhereAfterCheck", .file = "animals.ptx3", .written = WriteGapsFile,
     .tile = "_wgp_", .window = "frmAltGapOutput", .play = LettersOnADoneRowGoNowhereAndOnAnOpenOneCount, .seen = nullptr,
     .shot = true, .keys = nullptr, .layout = "cz"},
    {.name = "PromptGapsLettersOnADoneRowGoNowhereAfterCheck", .file = "animals.ptx3", .written = WriteGapsFile,
     .tile = "_pgp_", .window = "frmPromptGapOutput", .play = LettersOnADoneRowGoNowhereAndOnAnOpenOneCount,
     .seen = nullptr, .keys = nullptr, .layout = "cz"},
    {.name = "WordGuessLetterAfterATabToRestart", .file = "Breakfast.PTX", .tile = "_wgu_", .window = "frmOneWordGuess",
     .play = FinishTheGuessAndReturn, .seen = nullptr, .tabs = 1, .framed = "Restart",
     .beforeTabs = TypeTheStartOfAGuess, .keys = nullptr},
    {.name = "WordGuessShiftTabFramesReturn", .file = "Breakfast.PTX", .tile = "_wgu_", .window = "frmOneWordGuess",
     .play = ShiftTabToReturnThenALetter, .seen = nullptr, .shot = true, .keys = nullptr},
    {.name = "TrainerPracticeAnswerAfterATabToOK", .file = "fruit.pvl3", .written = FruitFile, .tile = "_tra_",
     .window = "frmVocabTest", .play = AnswerWithOKFramed, .seen = nullptr, .tabs = 1, .framed = "OK", .keys = nullptr},
    {.name = "TrainerTestSecondAnswerAfterATabToOK", .file = "fruit.pvl3", .written = FruitFile, .tile = "_tra_",
     .window = "frmVocabTest", .play = TakeATestWithATabToOKBeforeTheSecondAnswer, .seen = nullptr, .keys = nullptr},
    {.name = "OxoAnswerFinishedAfterATabToOK", .file = "Verbs.PGR", .tile = "_oxo_", .window = "frmVerbGridOut",
     .play = FinishTheAnswerAndReturn, .seen = nullptr, .tabs = 1, .framed = "OK",
     .beforeTabs = ChooseACellOfVivirAndTypeThreeLetters, .keys = nullptr},
    // An accent typed with the dead key where no box holds the caret (after Tab to a
    // button, after a click on the scroll bar): a character like any other, the letter
    // whole in the learner's box; in Hangman, what the letter's own key does.
    {.name = "OxoDeadAcuteAfterATabToOK", .file = "Verbs.PGR", .tile = "_oxo_", .window = "frmVerbGridOut",
     .play = FinishVivisWithTheDeadAcuteAndReturn, .seen = nullptr, .tabs = 1, .framed = "OK",
     .beforeTabs = ChooseVivisAndTypeThreeLetters, .keys = nullptr, .layout = "es"},
    {.name = "WordGuessDeadAcuteAfterATabToRestart", .file = "Breakfast.PTX", .tile = "_wgu_", .window = "frmOneWordGuess",
     .play = AcuteEOnTheGuessAndReturn, .seen = nullptr, .shot = true, .tabs = 1, .framed = "Restart",
     .beforeTabs = TypeCaf, .keys = nullptr, .layout = "es"},
    {.name = "TrainerTestDeadAcuteAfterATabToOK", .file = "fruit.pvl3", .written = LemonFile, .tile = "_tra_",
     .window = "frmVocabTest", .play = TakeATestWithAnAcuteAfterATabToOK, .seen = nullptr, .keys = nullptr,
     .layout = "cz"},
    {.name = "GapFillDeadAcuteAfterAClickOnTheScrollBar", .file = "mleko.ptx3", .written = CzechScrollingGapFillFile,
     .tile = "_gap_", .window = "frmGapOutput", .play = TypeAnAcuteAfterAClickOnTheScrollBar, .seen = nullptr,
     .shot = true, .keys = nullptr, .layout = "cz"},
    {.name = "HangmanDeadAcuteAfterATabToReturn", .file = "Animals.PVL", .written = TwelveAnimalsFile, .tile = "_hng_",
     .window = "frmOLDHangman", .play = AcuteEAsTheKeyOfE, .seen = HangmanSeen, .before = GallowsStyle, .tabs = 1,
     .framed = "Return", .layout = "cz"},
    // A dead key or the compose key whose sequence the window's own moves of the focus
    // cross (the word games' focus timer, a click on the scroll bar's arrow, a drop of the
    // bank, Check and its box, a Tab), or that a second dead key or compose key follows:
    // the very next key ends it as it does in a box, and the letter comes where that key
    // goes, whole; in the word games, where its own key does, which counts nothing.
    {.name = "ClickFillDeadAcuteAcrossTheFocusTimersTick", .file = "Breakfast.PTX", .tile = "_clf_",
     .window = "frmOneWord", .play = AcuteOAcrossTheFocusTimersTick, .seen = nullptr, .shot = true, .tabs = 1,
     .framed = "Restart", .beforeTabs = TypeFourRightLetters, .keys = nullptr, .layout = "es"},
    {.name = "NextLetterTwoDeadAcuteAcrossTheFocusTimersTick", .file = "Breakfast.PTX", .tile = "_nl2_",
     .window = "frmLetters2", .play = AcuteEAcrossTheFocusTimersTick, .seen = nullptr, .tabs = 1, .framed = "Restart",
     .beforeTabs = TypeThreeRightVowels, .keys = nullptr, .layout = "cz"},
    {.name = "GapFillDeadAcuteInTheGapThenAClickOnTheScrollBarsArrow", .file = "cafe.ptx3",
     .written = SpanishScrollingGapFillFile, .tile = "_gap_", .window = "frmGapOutput",
     .play = TypeAnAcuteThenClickTheScrollBarsArrow, .seen = nullptr, .shot = true, .keys = nullptr, .layout = "es"},
    {.name = "GapFillSlovakDeadAcuteInTheGapThenADropOnAnother", .file = "rano.ptx3", .written = SlovakGapFillFile,
     .tile = "_gap_", .window = "frmGapOutput", .play = TypeAnAcuteThenDropOnAnotherGap, .seen = nullptr,
     .keys = nullptr, .layout = "cz"},
    {.name = "GapFillSlovakDeadAcuteInTheGapThenCheckAndALetterInItsBox", .file = "rano.ptx3",
     .written = SlovakGapFillFile, .tile = "_gap_", .window = "frmGapOutput",
     .play = TypeAnAcuteThenCheckAndALetterInItsBox, .seen = nullptr, .keys = nullptr, .layout = "cz"},
    {.name = "OxoTwoDeadAcutesAfterATabToOKAsInTheBox", .file = "Verbs.PGR", .tile = "_oxo_", .window = "frmVerbGridOut",
     .play = TwoDeadAcutesThenEZAsInTheBox, .seen = nullptr, .tabs = 1, .framed = "OK",
     .beforeTabs = ChooseACellOfVivirAndTypeAb, .keys = nullptr, .layout = "es"},
    {.name = "WorksheetHeaderComposeTwiceAfterATabAsInTheBox", .file = "Food.PVL", .window = "frmTextFront",
     .play = ComposeTwiceAfterATabFromTheHeader, .seen = nullptr, .keys = nullptr, .layout = "us -option compose:ralt"},
    {.name = "SaveDialogDeadAcuteWithTheListOfNamesOpen", .file = "Food.PVL", .window = "frmTextFront",
     .play = DeadAcuteInTheSaveDialogWithTheListOpen, .seen = nullptr, .before = NoPrinter, .keys = nullptr,
     .layout = "es"},
    {.name = "SaveDialogComposeWithTheListOfNamesOpen", .file = "Food.PVL", .window = "frmTextFront",
     .play = ComposeInTheSaveDialogWithTheListOpen, .seen = nullptr, .before = NoPrinter, .keys = nullptr,
     .layout = "us -option compose:ralt"},
    // A character typed after a Tab, in the windows that read their keys themselves and
    // in those with no box for it: the frame ends, and the Space after it presses nothing.
    {.name = "TypeLetterAfterATabToRestart", .file = "Food.PVL", .tile = "_typ_", .window = "frmTextType",
     .play = TypeTheNextCharacter, .seen = TypeSeen, .tabs = 1, .framed = "Restart", .keys = "space"},
    {.name = "TextMixLetterAfterTabsToCheck", .file = "Breakfast.PTX", .tile = "_tmx_", .window = "frmTextMix",
     .play = TypeALetterWithCheckFramed, .seen = TextMixSeen, .typedTextIsWork = true, .tabs = 2, .framed = "Check",
     .beforeTabs = TypeTheFirstWords, .keys = "space"},
    {.name = "DoorsAnagramLetterAfterATabToRestart", .file = "Nine.PVL", .written = NinePairs, .tile = "_dor_",
     .window = "frmDoors", .play = TypeM, .seen = DoorsSeen, .before = SeedAnagramDoors, .tabs = 1,
     .framed = "Restart", .beforeTabs = BringUpTheAnagram, .keys = "space"},
    {.name = "PoolDigitAfterTabsToClose", .file = "_poo_Food._VL", .written = FoodFile, .window = "frmTextPool",
     .play = TypeOne, .seen = PoolSeen, .tabs = 4, .framed = "Close", .keys = "space"},
    {.name = "GapDialogueLetterAfterShiftTabsToCheck", .file = "Market.PVD", .tile = "_g13_",
     .window = "frmDialogueDDStart", .play = TypeAnEInTheFirstGap, .seen = GapDialogueSeen, .typedTextIsWork = true, .tabs = 3,
     .framed = "Check", .keys = "space", .tab = "shift+Tab"},
    // Printing a worksheet on a desktop without a printer.
    {.name = "CopiesBoxReturnHeld", .file = "Food.PVL", .window = "frmTextFront", .play = HoldReturnInTheCopiesBox,
     .seen = nullptr, .before = NoPrinter, .keys = nullptr},
    {.name = "PrintDialogsEscape", .file = "Food.PVL", .window = "frmTextFront", .play = EscapeInBothPrintDialogs,
     .seen = nullptr, .before = NoPrinter, .keys = nullptr},
};

// The row's name in a failure's message.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class StrayKeysInPlay : public KeysOnTheDisplay, public ::testing::WithParamInterface<Scene> {
protected:
    // The file opened as the learner opens it, its tile clicked on the front page (a
    // single game's file opens on its game): the window it starts, in front.
    Form* OpenFromItsPage(const Scene& scene)
    {
        const QString file = QString::fromLatin1(scene.file);
        const QString path = scene.written ? writeTemp(file, scene.written()) : qvtest::ExampleFile(scene.file);
        Start(QStringLiteral("\"%1\"").arg(path));
        pump();
        if (scene.before) scene.before();
        return StartedWindow(scene.tile, QString::fromLatin1(scene.window));
    }
};

} // namespace

TEST_P(StrayKeysInPlay, SpaceAndReturnAfterPlayByTheMouseChangeNothing)
{
    const Scene& scene = GetParam();
    const QString name = QString::fromLatin1(scene.window);
    // (The layout goes back to the US one, without options, at the end, whatever happens.)
    struct Layout {
        explicit Layout(const char* l) : set(l != nullptr)
        {
            if (set) EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("setxkbmap"), QString::fromLatin1(l).split(u' ')));
        }
        ~Layout()
        {
            if (set)
                EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("setxkbmap"),
                                                      {QStringLiteral("-option"), QString(), QStringLiteral("us")}));
        }
        bool set;
    } layout(scene.layout);
    Form* window = OpenFromItsPage(scene);
    ASSERT_NE(window, nullptr);
    if (scene.beforeTabs) {
        scene.beforeTabs(*window);
        if (HasFatalFailure()) return;
    }
    if (scene.tabs > 0) {
        for (int i = 0; i < scene.tabs; ++i) ASSERT_NE(qvtest::PressOnDesktop(*window, scene.tab), nullptr);
        const VbControl* framed = Framed(*window);
        ASSERT_NE(framed, nullptr) << scene.tabs << " " << scene.tab << " frame no button: the focus is on "
                                   << FocusName(*window).toStdString();
        ASSERT_EQ(FramedCaption(*framed).toStdString(), std::string(scene.framed))
            << scene.tabs << " " << scene.tab << " frame " << FocusName(*window).toStdString();
    }
    if (scene.play) {
        scene.play(*window);
        if (HasFatalFailure()) return;
        // (A move may start the window again: 3 in a row's Flip.)
        window = Host().find(name);
        ASSERT_TRUE(window && window->isVisible()) << "the play left the window";
        ASSERT_TRUE(Activate(*window));
    }
    if (scene.tabs > 0 && scene.play) {
        const VbControl* framed = Framed(*window);
        EXPECT_EQ(framed, nullptr) << "the play left the frame Tab gave on " << FocusName(*window).toStdString();
    }
    if (scene.held) {
        // The framed button, held down: pressed once.
        Shown().start(name);
        const int before = scene.presses(*window);
        const QString focus = FocusName(*window);
        int repeats = 0;
        ASSERT_TRUE(HoldOnKeyboard(*window, scene.held, repeats));
        qApp->removeEventFilter(&Shown());
        ASSERT_GE(repeats, 2) << "the X server repeated the held key";
        ASSERT_FALSE(Host().programEnded());
        window = Host().find(name);
        ASSERT_TRUE(window && window->isVisible()) << scene.held << " held on " << focus.toStdString() << " left the window";
        EXPECT_EQ(scene.presses(*window) - before, scene.heldPresses)
            << scene.held << " held on " << focus.toStdString() << " (" << repeats << " repeats)";
        if (scene.shot) Shot(*window, QString::fromLatin1(scene.name));
        return;
    }
    if (!scene.keys) {
        if (scene.shot) Shot(*window, QString::fromLatin1(scene.name));
        if (scene.after) scene.after(*window);
        return;
    }
    const QStringList keys = QString::fromLatin1(scene.keys).split(u' ');
    for (const QString& pressed : keys) {
        const QByteArray name8 = pressed.toLatin1();
        const char* key = name8.constData();
        SCOPED_TRACE(key);
        const QPointer<Form> before(window);
        const int count = state().GameItemCount;
        const QString focus = FocusName(*window);
        const QStringList look = strayKeys::Look(*window, !scene.typedTextIsWork, int(messages->shown.size()));
        const QStringList seen = scene.seen(*window);
        // (The key waited for until the program has handled it, a failure when it never
        // comes; what it started let settle.)
        qvtest::PressOnDesktop(*window, key);
        QTest::qWait(100);
        pump();
        EXPECT_EQ(state().GameItemCount, count) << key << " with the focus on " << focus.toStdString() << " changed the count of items";
        ASSERT_FALSE(Host().programEnded()) << key << " with the focus on " << focus.toStdString() << " ended the program";
        const bool same = before && !before->isUnloaded() && Host().find(name) == before.data() && before->isVisible();
        ASSERT_TRUE(same) << key << " with the focus on " << focus.toStdString()
                          << (before && !before->isUnloaded() ? " restarted the window" : " closed or restarted the window");
        EXPECT_EQ(scene.seen(*window).join(u'\n').toStdString(), seen.join(u'\n').toStdString())
            << key << " with the focus on " << focus.toStdString();
        const QStringList after = strayKeys::Look(*window, !scene.typedTextIsWork, int(messages->shown.size()));
        EXPECT_TRUE(after == look) << key << " with the focus on " << focus.toStdString() << " changed what the window shows\n"
                                   << strayKeys::Changes(look, after).toStdString();
    }
    if (scene.shot) Shot(*window, QString::fromLatin1(scene.name) + QStringLiteral(" after the keys"));
    if (scene.after) scene.after(*window);
}

INSTANTIATE_TEST_SUITE_P(Reported, StrayKeysInPlay, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

namespace {

class GapFillOnTheKeyboard : public KeysOnTheDisplay {};

} // namespace

// Gap Fill over a passage that scrolls, played from the keyboard: the letters typed as it
// opens land in gap (1); Tab takes the caret to gap (2) a screen below, which comes into
// view, and what is typed next (a space among it) lands there and presses no Check;
// Shift+Tab takes it back to gap (1), in view again.
TEST_F(GapFillOnTheKeyboard, TabGoesToTheGapAScreenBelowAndBack)
{
    const QString path = WriteScrollingGapFill(tempPath(QStringLiteral("story.ptx3")));
    Start(QStringLiteral("\"%1\"").arg(path));
    pump();
    auto* f = dynamic_cast<frmGapOutput*>(StartedWindow("_gap_", QStringLiteral("frmGapOutput")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->game().gapCount(), 2);
    ASSERT_TRUE(f->VScroll1.Visible()) << "the passage scrolls";
    VbTextBox &one = f->box(1), &two = f->box(2);
    ASSERT_FALSE(Shows(*f, two)) << "gap (2) lies a screen below gap (1)";
    const size_t boxes = Messages().shown.size();

    EXPECT_TRUE(HasFocus(one)) << "the caret opens on " << FocusName(*f).toStdString();
    TypeOnKeyboard(QStringLiteral("charlie"));
    EXPECT_TRUE(Comes([&] { return one.Text() == QStringLiteral("charlie"); })) << "gap (1) holds \"" << one.Text().toStdString() << '"';

    ASSERT_NE(qvtest::PressOnDesktop(*f, "Tab"), nullptr);
    ASSERT_TRUE(HasFocus(two)) << "Tab went to " << FocusName(*f).toStdString();
    EXPECT_TRUE(Shows(*f, two)) << "gap (2) is brought into view";
    const int down = f->VScroll1.Value();
    EXPECT_GT(down, f->VScroll1.Min()) << "the bar follows";
    TypeOnKeyboard(QStringLiteral("ki lo"));
    EXPECT_TRUE(Comes([&] { return two.Text() == QStringLiteral("ki lo"); })) << "gap (2) holds \"" << two.Text().toStdString() << '"';
    EXPECT_EQ(Messages().shown.size(), boxes) << "Check was pressed";
    EXPECT_EQ(Framed(*f), nullptr) << "a button shows its frame";
    Shot(*f, QStringLiteral("Gap Fill after Tab into gap 2"));

    ASSERT_NE(qvtest::PressOnDesktop(*f, "shift+Tab"), nullptr);
    EXPECT_TRUE(HasFocus(one)) << "Shift+Tab went to " << FocusName(*f).toStdString();
    EXPECT_TRUE(Shows(*f, one)) << "gap (1) is brought back into view";
    EXPECT_LT(f->VScroll1.Value(), down) << "the bar follows";
    EXPECT_EQ(one.Text(), QStringLiteral("charlie"));
    EXPECT_EQ(Messages().shown.size(), boxes);
}

} // namespace strayKeyScenes
