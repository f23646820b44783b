/*
 * Joins the rules in m_game to the controls two Invaders windows share: presses and timer ticks go
 * in, and what the game answers comes back as captions, line widths and the faller's place. One
 * timer drives both the fall and the flashing after the last life, and the game's phase decides
 * which of them a tick serves. A derived window must deal the game before LoadCommon reads it and
 * bind its shot line before FireShot can succeed. What differs between windows is reached through
 * the virtual hooks.
 */
#include "InvadersForm.h"
#include "activities/frame/BoxText.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv::invaders {

using namespace activity;

namespace {

int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The dark red the game-over flashing ends on.
constexpr unsigned kOverColour = 0x000040;

} // namespace

InvadersForm::InvadersForm(const char* formName, const FallRule& rule, std::array<double, kLives> lineY)
    : ActivityForm(formName), m_rule(rule), m_lineY(lineY)
{
    Timer1.setInterval(50);
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    gameTimer = &Timer1;
    animationTimers.add({&Timer1});
    bindFrame(&Command5, &Command6);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void InvadersForm::LoadCommon()
{
    Label8.setCaption(AT(121));
    Command2.setCaption(AT(122));
    Command1.setCaption(QStringLiteral("<"));
    Command3.setCaption(QStringLiteral(">"));
    Timer1.setEnabled(false);
    ShowDifficulty();
    ShowScore();
    ShowLines();
}

void InvadersForm::ShowDifficulty()
{
    Label7.setCaption(QString::number(m_game.difficulty()));
    Label6.setCaption(QString::number(m_game.totalPossible()));
}

void InvadersForm::ShowScore() { Label3.setCaption(QString::number(m_game.score())); }

// Width 0 means the line has gone, so it is hidden instead of being given a border of 0.
void InvadersForm::ShowLines()
{
    for (int line = 0; line < kLives; ++line) {
        const int width = m_game.lineWidth(line);
        Line1(line).setVisible(width > 0);
        if (width > 0) Line1(line).setBorderWidth(width);
    }
}

void InvadersForm::Command1_Click()
{
    if (m_game.easier()) ShowDifficulty();
}

void InvadersForm::Command3_Click()
{
    if (m_game.harder()) ShowDifficulty();
}

void InvadersForm::Command2_Click()
{
    if (m_game.started() || m_game.size() == 0) return;
    // Seeding precedes begin, which draws the first target with Rnd; StartPlay in turn needs that
    // target.
    Randomize();
    m_game.begin();
    StartPlay();
    // Start, "<" and ">" serve no more in this game.
    for (VbCommandButton* b : {&Command2, &Command1, &Command3}) b->setEnabled(false);
}

void InvadersForm::PlaceFaller()
{
    // The game counts in design twips and the control stands in scaled ones. At scale 1.5 and
    // offset 200, a place of 1000, 400 is drawn at 1700, 600; only the horizontal place takes the
    // offset.
    VbControl& c = Faller();
    const double ls = CurrentLayoutScale();
    const double left = CurrentLayoutOffsetX() + m_game.fallLeft() * ls, top = m_game.fallTop() * ls;
    c.Move(left, top);
    TagLeftTop(c, Whole(left), Whole(top));
}

void InvadersForm::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    if (m_game.phase() == Phase::Flashing) {
        // The flashing starts on the first tick that finds this phase, so a life lost to a fall
        // and one lost to a wrong shot end the game the same way.
        if (!m_flashing.running()) m_flashing.start();
        FlashTick();
        return;
    }
    const int lives = m_game.lives();
    if (lives < 1 || FallWaits()) return;
    switch (m_game.fallTick(m_rule, FallerHeight(), m_lineY[static_cast<size_t>(lives - 1)]).kind) {
    case Tick::Waits:
        return;
    case Tick::Moved:
    case Tick::Restarted:
        PlaceFaller();
        break;
    case Tick::Over:
        break;
    }
    ShowLines();
}

void InvadersForm::FlashTick()
{
    DisableAnswers();
    if (m_flashing.tick() == games::Flashing::Tick::Flash) {
        setBackColor(QColor(static_cast<QRgb>(m_flashing.colour())));
        return;
    }
    // The timer is stopped and the phase closed before the notice opens, so no further tick can
    // flash behind it.
    setBackColor(VbColor(kOverColour));
    HideFallerAtTheEnd();
    Timer1.setEnabled(false);
    m_game.flashingDone();
    Notice(this, AT(157), QString());
}

bool InvadersForm::FireShot(const VbControl& from, const VbControl& to)
{
    const auto centreX = [](const VbControl& c) { return static_cast<double>(Whole(c.Left() + c.Width() / 2)); };
    const auto centreY = [](const VbControl& c) { return static_cast<double>(Whole(c.Top() + c.Height() / 2)); };
    // A refused shot returns before reseeding, and the caller must then not judge it.
    if (!m_shot || !m_shot->ready()) return false;
    Randomize();
    return m_shot->fire(centreX(from), centreY(from), centreX(to), centreY(to));
}

void InvadersForm::EvaluateShot(int index)
{
    const Shot shot = m_game.shoot(index);
    switch (shot.kind) {
    case Shot::Ignored:
        return;
    case Shot::Wrong:
        ShowScore();
        ShowLines();
        return;
    case Shot::Right:
        break;
    }
    ShowScore();
    // ClearPosition has to run before LaunchNext, because it still works on the old faller, which
    // LaunchNext replaces.
    ClearPosition(index);
    if (!shot.won) {
        LaunchNext(shot.next);
        return;
    }
    Timer1.setEnabled(false);
    Faller().setVisible(false);
    DisableAnswers();
    Notice(this, AT(156), QString());
}

void InvadersForm::RelayoutCommon()
{
    Label8.setAutoSize(true);
    Label5.setAutoSize(true);
    if (m_game.started()) PlaceFaller();
}

// A caption that its language makes longer than the room right of its design place
// stands further left, ending at the column's right edge (the Start button's); a
// caption set in lines is first made as wide as its longest word.
void InvadersForm::KeepCaptionsInColumn(std::initializer_list<VbLabel*> captions)
{
    const double right = Command2.Left() + Command2.Width();
    for (VbLabel* caption : captions) {
        caption->setAutoSize(true);
        if (caption->WordWrap()) WidenToLongestWord(*caption);
        caption->AutoSizeEndingBy(right);
    }
}

// The argument is ignored: the fall timer can be off in the middle of a game, for instance while a
// sound plays, so the phase decides.
bool InvadersForm::HelpRestarts(bool) const { return m_game.started(); }

} // namespace qv::invaders
