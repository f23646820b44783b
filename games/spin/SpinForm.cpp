/*
 * Drives the screen of a shooting game with a turning gun, whose rules live in m_game. Keys turn
 * or fire the gun; a hit or spent points start an explosion timer, and its last frame leads to a
 * new question, a lost life or the win and its flight. SyncCountdown keeps Timer4 in step with the
 * game. Derived windows supply the targets, prompt and selection through virtual methods. The
 * gun's place is held in design twips and scaled when drawn, while targets are read at their
 * present place.
 */
#include "SpinForm.h"
#include "activities/frame/ItemCountRules.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include <initializer_list>

namespace qv::spin {

using namespace activity;

namespace {

int WholeOf(double v) { return static_cast<int>(RoundHalfEven(v)); }

// gunCentreX and gunCentreY add half of this, written as 360, so a change of size has to be made
// there too.
constexpr double kGunSize = 720;

QString GunPicture(int k) { return QStringLiteral(":/games/spin/pictures/gun%1.svg").arg(k, 2, 10, QLatin1Char('0')); }

} // namespace

SpinForm::SpinForm(const char* formName, double gunLeft, double gunTop, double explosionHeight)
    : ActivityForm(formName), m_gunX(gunLeft), m_gunY(gunTop), m_explosionHeight(explosionHeight)
{
    setKeyPreview(true);
    for (VbTimer* t : {&Timer1, &shottimer, &propeltimer}) t->setInterval(50);
    for (VbTimer* t : {&Timer3, &Timer5}) t->setInterval(100);
    Timer4.setInterval(500);
    for (VbTimer* t : {&Timer1, &Timer3, &Timer4, &Timer5, &propeltimer}) t->setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    propeltimer.Timer = [this] { propeltimer_Timer(); };
    gameTimer = &Timer4;
    animationTimers.add({&Timer1, &Timer3, &Timer4, &Timer5, &propeltimer});
    Command1Cover.Click = [this] { Command1Cover_Click(); };
    Command2Cover.Click = [this] { Command2Cover_Click(); };
    cmdMoreLabel.Click = [this] { cmdMoreLabel_Click(); };
    cmdLessLabel.Click = [this] { cmdLessLabel_Click(); };
}

// Needs a dealt game, since the ring, its size, the points and the phase are read here.
// PlaceTarget is called once per position, after the shape has its place.
void SpinForm::LoadCommon()
{
    for (int k = 0; k < kDirections; ++k) {
        VbImage& gun = Image1.exists(k) ? Image1(k) : Image1.Load(k);
        gun.setPicture(GunPicture(k));
        gun.Move(m_gunX, m_gunY, kGunSize, kGunSize);
    }
    if (CountButtonsHidden(CountSteps::ByOne, state().ItemCount.toInt()))
        for (VbControl* c : std::initializer_list<VbControl*>{&cmdLessBot, &cmdLessTop, &cmdLessLabel, &cmdMoreBot,
                                                              &cmdMoreTop, &cmdMoreLabel})
            c->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        Label5(k).setCaption(AT(129 + k));
        Label5(k).setAutoSize(true);
    }
    Command1Label.setCaption(state().SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Command2Label.setCaption(AT(102));
    const Ring& ring = m_game.ring();
    for (int p = 0; p < m_game.size(); ++p) {
        VbShape& target = rockshape.exists(p) ? rockshape(p) : rockshape.Load(p);
        const Rect& t = ring.targets[static_cast<size_t>(p)];
        target.Move(t.left, t.top, t.width, t.height);
        target.setVisible(true);
        PlaceTarget(p);
    }
    // The loop above touches no target when the ring is empty, so target 0 is hidden here.
    if (m_game.size() == 0) rockshape(0).setVisible(false);
    for (int f = 0; f < kExplosionFrames; ++f) {
        Image2(f).setVisible(false);
        Image2(f).setHeight(m_explosionHeight);
    }
    for (int k = 0; k < kLives; ++k) Image3(k).setVisible(true);
    ShowGun();
    ShowSelection();
    ShowPoints();
    RelayoutCommon();
    SyncCountdown();
}

// The fitted size decides where the centre falls, so the move comes last. Setting the font afresh
// on each call lets a caption that was shrunk once grow back. The 30 twips leave 15 on either
// side.
void SpinForm::CentreCaption(VbLabel& caption, const VbShape& on)
{
    // A caption wider than its button (Welsh "Ailddechrau") is drawn smaller from its
    // design size at the scale in force, as a button draws its own, to 9 pixels at least.
    constexpr double kCaptionPoints = 9.75, kSmallestCaptionPoints = 6.75;
    caption.setAutoSize(true);
    caption.setFontSize(kCaptionPoints * CurrentLayoutScale());
    caption.FitOneLine(on.Width() - 30, kSmallestCaptionPoints);
    caption.Move(on.Left() + (on.Width() - caption.Width()) / 2, on.Top() + (on.Height() - caption.Height()) / 2);
    TagLeftTop(caption, WholeOf(caption.Left()), WholeOf(caption.Top()));
}

// The arrows stand on their pink squares just after legends 0 and 1.
void SpinForm::PlaceArrows()
{
    // Each legend is autosized before its right edge is read; the arrow and its square share that
    // corner. Legend 2 has no arrow.
    for (int k = 0; k < 2; ++k) {
        Label5(k).setAutoSize(true);
        const double left = Label5(k).Left() + Label5(k).Width(), top = Label5(k).Top();
        for (VbControl* c : std::initializer_list<VbControl*>{&Shape1(k), &shape1pic(k)}) {
            c->Move(left, top);
            TagLeftTop(*c, WholeOf(left), WholeOf(top));
        }
    }
}

void SpinForm::RelayoutCommon()
{
    CentreCaption(Command1Label, Command1ShapeBot);
    CentreCaption(Command2Label, Command2ShapeBot);
    Label5(2).setAutoSize(true);
    PlaceArrows();
    // These four labels hold the click handlers, so they have to lie above the shapes and captions
    // drawn for the buttons.
    for (VbLabel* l : {&Command1Cover, &Command2Cover, &cmdLessLabel, &cmdMoreLabel}) l->ZOrder(0);
}

void SpinForm::ShowPoints()
{
    Label3.setCaption(QString::number(m_game.points()));
    Label4.setCaption(QString::number(m_game.total()));
}

void SpinForm::SyncCountdown() { Timer4.setEnabled(m_game.countdownRuns()); }

// The gun image of the game's direction, alone, where the gun stands (its centre moves
// only in the flight); the other images are hidden. No gun once the game is lost.
void SpinForm::ShowGun()
{
    for (int k = 0; k < kDirections; ++k) Image1(k).setVisible(false);
    const Phase phase = m_game.phase();
    if (phase == Phase::Over || phase == Phase::LifeLost || m_game.size() == 0) return;
    const bool flying = phase == Phase::Flight || phase == Phase::Landed;
    const double x = flying ? m_game.flightX() : gunCentreX(), y = flying ? m_game.flightY() : gunCentreY();
    const double ls = CurrentLayoutScale();
    VbImage& gun = Image1(m_game.gunImage());
    // Turns a centre into a corner, then into window twips: at scale 2 and offset 1000, a centre x
    // of 3360 gives 1000 + 3000 x 2 = 7000. Only x has an offset.
    gun.Move(CurrentLayoutOffsetX() + (x - kGunSize / 2) * ls, (y - kGunSize / 2) * ls);
    TagLeftTop(gun, WholeOf(gun.Left()), WholeOf(gun.Top()));
    gun.setVisible(true);
}

void SpinForm::Turned()
{
    ShowGun();
    ShowSelection();
}

void SpinForm::Form_KeyDown(int& keyCode, int)
{
    switch (keyCode) {
    case 37:
        if (m_game.turnLeft()) Turned();
        break;
    case 39:
        if (m_game.turnRight()) Turned();
        break;
    case 90:
        Shoot();
        break;
    default:
        OtherKey(keyCode);
        break;
    }
}

void SpinForm::Shoot()
{
    const ShotKind kind = m_game.shoot();
    if (kind == ShotKind::Ignored) return;
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const VbShape& target = rockshape(m_game.shotTarget());
    if (!m_shotLine.ready()) m_shotLine.timerTick();
    // The gun's centre is in design twips and needs scaling; the target is read from its shape,
    // already at the present scale.
    m_shotLine.fire(offset + gunCentreX() * ls, gunCentreY() * ls, target.Left() + target.Width() / 2,
                    target.Top() + target.Height() / 2);
    if (kind == ShotKind::Right) Timer1.setEnabled(true);
    if (kind == ShotKind::Wrong) Timer3.setEnabled(true);
    SyncCountdown();
}

void SpinForm::Timer4_Timer()
{
    if (TickWaits(*this)) return;
    const bool timeUp = m_game.countdownTick();
    Label3.setCaption(QString::number(m_game.points()));
    if (!timeUp) return;
    SyncCountdown();
    Timer5.setEnabled(true);
}

// An explosion frame at the shot target (a right hit, as wide as the target) or over the gun.
void SpinForm::PlaceFrame(int frame)
{
    const double ls = CurrentLayoutScale();
    VbImage& image = Image2(frame);
    if (m_game.phase() == Phase::RightHit) {
        const VbShape& target = rockshape(m_game.shotTarget());
        image.Move(target.Left(), target.Top());
        image.setWidth(target.Width());
        TagWidth(image, WholeOf(image.Width()));
    } else {
        image.Move(CurrentLayoutOffsetX() + (m_gunX - 600) * ls, (m_gunY - 300) * ls);
    }
    TagLeftTop(image, WholeOf(image.Left()), WholeOf(image.Top()));
    image.ZOrder(0);
    image.setVisible(true);
}

// One step of an explosion; `timer` is the one to stop after the last frame. The phase and the
// shooter are read before explosionTick, which may move the game on, and what follows the last
// frame is chosen by that earlier phase.
void SpinForm::ExplosionTimer(VbTimer& timer)
{
    if (TickWaits(*this)) return;
    const Phase before = m_game.phase();
    // Runs on each tick of a right hit, so ClearTarget has to stand being called again for the
    // same target.
    if (before == Phase::RightHit) ClearTarget(m_game.shotTarget());
    const int shooter = before == Phase::TimeUp ? m_game.timeUpShooter() : 0;
    const ExplosionStep step = m_game.explosionTick();
    if (step.line) {
        const QPointF from = ShooterPoint(shooter);
        const double ls = CurrentLayoutScale();
        timeUpLine.setEnds(from.x(), from.y(), CurrentLayoutOffsetX() + gunCentreX() * ls, gunCentreY() * ls);
        timeUpLine.setVisible(true);
        timeUpLine.ZOrder(0);
    } else {
        timeUpLine.setVisible(false);
    }
    if (step.hide >= 0) Image2(step.hide).setVisible(false);
    if (step.show >= 0) PlaceFrame(step.show);
    if (!step.done) return;
    timer.setEnabled(false);
    if (before != Phase::RightHit) {
        LoseLife(before == Phase::TimeUp);
        return;
    }
    ShowPoints();
    if (m_game.phase() == Phase::Won) {
        Win();
        return;
    }
    NewQuestion();
    ShowPoints();
    SyncCountdown();
}

void SpinForm::LoseLife(bool timeUp)
{
    ShowGun();
    // With 2 lives left, images 0 and 1 stay and any higher ones go.
    for (int k = 0; k < kLives; ++k) Image3(k).setVisible(k < m_game.lives());
    SyncCountdown();
    if (m_game.phase() == Phase::Over) {
        Notice(this, AT(163), AT(157));
        GameOverBoxClosed(timeUp);
        return;
    }
    const int lives = m_game.lives();
    const QString left = lives == 1 ? AT(159) : QString::number(lives) + QStringLiteral(" ") + AT(160);
    Notice(this, left + QStringLiteral("\r\r") + AT(161), AT(timeUp ? 165 : 162));
    if (m_game.phase() != Phase::LifeLost) return;   // the window restarted under the box
    // ShowGun hides the gun while the phase is LifeLost, so the game has to leave that phase
    // before the redraw.
    m_game.lifeBoxClosed();
    ShowPoints();
    ShowGun();
    ShowSelection();
    SyncCountdown();
    AfterLifeBox();
}

void SpinForm::Win()
{
    SyncCountdown();
    // Comes before ShowPoints, so that a change the window makes to the points in this hook is on
    // screen when the box opens.
    GameWon();
    ShowPoints();
    Notice(this, AT(156), AT(158));
    // If the game was restarted under the box it is in another phase, and no flight may begin on
    // it.
    if (m_game.phase() != Phase::Won) return;
    m_game.startFlight(gunCentreX(), gunCentreY());
    propeltimer.setEnabled(true);
}

void SpinForm::propeltimer_Timer()
{
    if (TickWaits(*this)) return;
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    // The game flies the gun in design twips, so the window's edges go through the inverse of
    // ShowGun's scaling: with offset 1000, scale 2 and width 26000 they lie at -500 and 12500.
    const FlightStep step = m_game.flightTick(kGunSize / 2, kGunSize / 2, -offset / ls, 0,
                                              (ScaleWidth() - offset) / ls, ScaleHeight() / ls);
    if (step.turned || step.moved) {
        ShowGun();
        ShowSelection();
        // Repeated on each step, because a turn shows another image with its own place in the
        // stack.
        Image1(m_game.gunImage()).ZOrder(1);
    }
    if (step.ended) propeltimer.setEnabled(false);
}

void SpinForm::BeforeHelpBox()
{
    for (VbTimer* t : {&Timer1, &Timer3, &Timer4, &Timer5}) t->setEnabled(false);
}

void SpinForm::cmdMoreLabel_Click()
{
    // An empty result leaves the count and the game alone. The new count is stored before the
    // restart, so that the next game can be dealt by it.
    if (const auto next = CountAfterMore(CountSteps::ByOne, state().GameItemCount, state().ItemCount.toInt())) {
        state().GameItemCount = *next;
        Restart_Click();
    }
}

void SpinForm::cmdLessLabel_Click()
{
    if (const auto next = CountAfterLess(CountSteps::ByOne, state().GameItemCount, state().ItemCount.toInt())) {
        state().GameItemCount = *next;
        Restart_Click();
    }
}

} // namespace qv::spin
