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
#include "DoorsPlay.h"
#include "StrayKeys.h"
#include "activities/clock/frmTextClock.h"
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
#include <QFile>
#include <QKeyEvent>
#include <QPointer>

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
// happens, so that no later test finds the button held).
void DragOnScreen(Form& window, VbControl& from, VbControl& to)
{
    const QPoint a = window.mapToGlobal(K::Centre(window, from)), b = window.mapToGlobal(K::Centre(window, to));
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    EXPECT_TRUE(Xdotool(QStringList{QStringLiteral("mousemove")} + at(a) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")}));
    for (int step = 1; step <= 4; ++step)
        EXPECT_TRUE(Xdotool(QStringList{QStringLiteral("mousemove")} + at(a + (b - a) * step / 4)));
    EXPECT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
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

// A key held down on the keyboard for a second and a half, the X server repeating it,
// then let up (let up whatever happens, so that no later test finds it held); the
// repeats the program was sent while it was down are counted.
::testing::AssertionResult HoldOnKeyboard(Form& window, const char* key, int& repeats)
{
    if (!QTest::qWaitForWindowActive(&window, 5000)) return ::testing::AssertionFailure() << "the window does not have the keyboard";
    // (Each key event from the X server comes to a window of the program first: counted
    // there, whichever window has the keyboard, a restarted one too.)
    struct Repeats : QObject {
        int n = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o->isWindowType() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->isAutoRepeat()) ++n;
            return false;
        }
    } counted;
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
    const char* keys = "space Return";     // the keys pressed after the play, as xdotool names them
    // Or the key held down on the framed button after the Tabs (and the play): what counts
    // its presses, and how many the held key makes (one).
    const char* held = nullptr;
    int (*presses)(Form&) = nullptr;
    int heldPresses = 1;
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
    Form* window = OpenFromItsPage(scene);
    ASSERT_NE(window, nullptr);
    if (scene.beforeTabs) {
        scene.beforeTabs(*window);
        if (HasFatalFailure()) return;
    }
    if (scene.tabs > 0) {
        for (int i = 0; i < scene.tabs; ++i) ASSERT_NE(qvtest::PressOnDesktop(*window, "Tab"), nullptr);
        const VbControl* framed = Framed(*window);
        ASSERT_NE(framed, nullptr) << scene.tabs << " Tabs frame no button: the focus is on " << FocusName(*window).toStdString();
        ASSERT_EQ(qvtest::ShownText(*framed).toStdString(), std::string(scene.framed))
            << scene.tabs << " Tabs frame " << FocusName(*window).toStdString();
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

// A teacher's Gap Fill over a passage of 300 words whose two gaps, "charlie" and "kilo",
// stand a screen apart (the 3rd word and the 250th), with the word bank; its path.
QString WriteScrollingGapFill(const QString& path)
{
    const ProgramState before = state();
    ResetState();
    ProgramState& s = state();
    constexpr int n = 300;
    s.MagWordCount = n;
    s.MagWords.redim(0, n);
    s.MagWordLengths.redim(0, n);
    for (int i = 1; i <= n; ++i) {
        s.MagWords[i] = i == 3 ? QStringLiteral("charlie") : i == 250 ? QStringLiteral("kilo") : QStringLiteral("word%1").arg(i);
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

// Whether the learner sees the whole box: inside the passage's viewport, on a line the
// canvas shows.
bool Shows(const frmGapOutput& f, const VbTextBox& box)
{
    const QRect inView(box.widget()->mapTo(f.Picture1.widget(), QPoint(0, 0)), box.widget()->size());
    const QRect onCanvas(box.widget()->mapTo(f.Picture2.widget(), QPoint(0, 0)), box.widget()->size());
    const QRegion shown = f.Picture2.mask().isEmpty() ? QRegion(f.Picture2.widget()->rect()) : f.Picture2.mask();
    return f.Picture1.widget()->rect().contains(inView) && shown.contains(onCanvas) && (shown & onCanvas) == QRegion(onCanvas);
}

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
