/*
 * Runs a whole game as a state machine held in m_phase and draws nothing itself. Two functions
 * first work out where the targets stand and which gun image faces each one; deal then spreads the
 * drawn pairs over those places and opens a question. After that, keys and timer ticks move the
 * phase on: a shot or an empty countdown starts an explosion, and only the explosion's last tick
 * scores, takes a life or picks the next question. A key or tick that doesn't fit the current
 * phase leaves the state as it was.
 */
#include "SpinGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::spin {

namespace {

// The nudges (left, top) of some targets of a ring of 10 to 16.
struct Nudge {
    int target, left, top;
};
const std::vector<Nudge>& NudgesOf(int n)
{
    static const std::vector<Nudge> none;
    static const std::vector<Nudge> table[7] = {
        {{2, 360, 240}, {4, 360, -240}, {7, -360, -240}, {9, -360, 240}},                                   // 10
        {{2, 960, 0}, {4, 120, 0}, {5, 600, 90}, {7, -600, 90}, {8, -120, 0}, {10, -960, 0}},               // 11
        {{2, 840, -120}, {5, 840, 120}, {8, -840, 120}, {11, -840, -120}},                                  // 12
        {{2, 600, -120}, {6, 240, 240}, {8, -240, 240}, {12, -600, -120}},                                  // 13
        {{2, 360, -120}, {6, 360, 120}, {9, -360, 120}, {13, -360, -120}},                                  // 14
        {{2, 240, -240}, {6, 480, 120}, {10, -480, 120}, {14, -240, -240}},                                 // 15
        {{2, 240, -240}, {7, 240, 240}, {10, -240, 240}, {15, -240, -240}},                                 // 16
    };
    if (n < 10 || n > 16) return none;
    return table[n - 10];
}

double RoundToWhole(double v) { return RoundHalfEven(v); }

// A box of the given size centred on (x, y).
Rect CentredOn(double x, double y, double width, double height) { return {x - width / 2, y - height / 2, width, height}; }

void Mark(Ring& ring, double cx, double cy, double x, double y)
{
    const int k = GunImageOf(DirectionDegrees(cx, cy, x, y));
    ring.gunImage.push_back(k);
    ring.hasTarget[static_cast<size_t>(k)] = true;
}

} // namespace

// Starting half a step before the top puts targets 0 and 1 on either side of it: n = 4 gives 225,
// 315, 405 and 495. As y grows downwards, rising angles run clockwise.
double TargetAngle(int i, int n) { return 270.0 - 180.0 / n + i * 360.0 / n; }

int DirectionDegrees(double cx, double cy, double x, double y)
{
    // Points above the centre give negative angles, so 360 is added: straight up floors to -90 and
    // becomes 270. The floor must come before the cast, which alone would cut -89.96 to -89.
    const double degrees = std::floor(std::atan2(y - cy, x - cx) * kDegreesPerRadian);
    const int d = static_cast<int>(degrees) % 360;
    return d < 0 ? d + 360 : d;
}

// An image covers the ten degrees around its heading: 5 to 14 give image 1, while 355 to 359 round
// up to 36, which the modulo turns into 0.
int GunImageOf(int degrees) { return static_cast<int>(std::floor(degrees / 10.0 + 0.5)) % kDirections; }

Ring AimTextTargets(int n, const RingDesign& d)
{
    Ring ring;
    const double cx = RoundToWhole(d.cx), cy = RoundToWhole(d.cy), r = d.radius;
    for (int i = 0; i < n; ++i) {
        const double a = TargetAngle(i, n) / kDegreesPerRadian;
        ring.numbers.push_back(CentredOn(cx + 0.7 * r * std::cos(a) * (1.84 - 0.06 * (16 - n)),
                                         cy + 0.7 * r * std::sin(a), d.numberWidth, d.numberHeight));
        double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        const double away = std::abs(x - cx) / 1.25;
        x += RoundToWhole(x) > cx ? away : -away;
        ring.targets.push_back(CentredOn(x, y, d.targetWidth, d.targetHeight));
    }
    for (const Nudge& nudge : NudgesOf(n)) {
        Rect& t = ring.targets[static_cast<size_t>(nudge.target)];
        t.left += nudge.left;
        t.top += nudge.top;
    }
    // Taken after the nudges, so the gun faces the place a target was moved to, and before the
    // widening, which therefore has no effect on the images.
    for (const Rect& t : ring.targets) Mark(ring, cx, cy, RoundToWhole(t.centreX()), RoundToWhole(t.centreY()));
    // The spare room between targets 0 and 1 widens every target; a ring of one has none.
    if (n < 2) return ring;
    const double gap = std::min(1000.0, ring.targets[1].left - (ring.targets[0].left + ring.targets[0].width + 30));
    if (gap <= 0) return ring;
    ring.spareRoom = static_cast<int>(RoundToWhole(gap));
    const double reach = r + r / 1.25;
    for (Rect& t : ring.targets) {
        const double dist = std::abs(t.centreX() - cx);
        const bool straddles = t.width / 2 > dist;
        // f is the share of the widening that goes to a left-hand target's left; a right-hand one
        // mirrors it. At the ellipse's outer edge f is 0, so targets there grow inwards only. With
        // a gap of 1000 and dist a quarter of reach, f is 0.75: a left target's edge moves 750
        // left, a right one's 250.
        const double f = (reach - dist) / reach;
        if (straddles)
            t.left -= gap / 2;
        else if (t.centreX() < cx)
            t.left -= gap * f;
        else
            t.left -= gap * (1 - f);
        t.width += gap;
    }
    return ring;
}

Ring AimPicSoundTargets(int n, const RingDesign& d, double sw, double sh)
{
    Ring ring;
    const double cx = d.cx, cy = d.cy, r = d.radius;
    double width = d.targetWidth, height = d.targetHeight;
    // In the default ring 4 targets grow by 630 to 2085 twips square and 10 by 90; from 11 on the
    // design size stays.
    if (n < 11) {
        width += 990 - 90 * n;
        height += 990 - 90 * n;
    }
    const double w = n < 11 ? 0.4 : 0.04 * n, f = 1 + 0.02 * n;
    const double across = n > 10 ? 1560 : 3540 - 180 * n, down = n > 10 ? 1560 : 2550 - 90 * n;
    for (int i = 0; i < n; ++i) {
        const double a = TargetAngle(i, n) / kDegreesPerRadian;
        Rect t = CentredOn(cx + r * (1 + w) * std::cos(a), cy + r * f * std::sin(a), width, height);
        // The right and bottom limits are checked last, so they win if a target can't meet both
        // sides. Mark runs after this, so the gun aims at the place a target ends up in.
        t.left = std::max(t.left, 240.0);
        if (t.left + t.width > sw - 240) t.left = sw - (t.width + 240);
        t.top = std::max(t.top, 500.0);
        if (t.top + t.height > sh - 480) t.top = sh - (t.height + 480);
        ring.targets.push_back(t);
        Rect m = CentredOn(cx + 0.76 * r * (1 + w) * std::cos(a), cy + 0.5 * r * f * std::sin(a), d.numberWidth,
                           d.numberHeight);
        m.left = std::max(m.left, across + 240);
        if (m.left + m.width > sw - (across + 240)) m.left = sw - (m.width + 240 + across);
        m.top = std::max(m.top, down + 500);
        if (m.top + m.height > sh - (down + 480)) m.top = sh - (m.height + 480 + down);
        ring.numbers.push_back(m);
        Mark(ring, cx, cy, t.centreX(), t.centreY());
    }
    return ring;
}

// The ring must have been built for the same number of targets as is drawn here, because nothing
// compares the two. Assigning a fresh SpinGame drops the last game's score, lives and cleared
// targets before the new ones are filled in.
void SpinGame::deal(const std::vector<QString>& prompts, const std::vector<QString>& answers, int count, Ring ring,
                    bool listens)
{
    const int pairs = static_cast<int>(std::min(prompts.size(), answers.size()));
    const int n = std::clamp(std::min(count, pairs), 0, kMostTargets);
    *this = SpinGame();
    m_listens = listens;
    for (int p : activity::DrawDistinct(n, pairs)) {
        m_prompts.push_back(prompts[static_cast<size_t>(p)]);
        m_answers.push_back(answers[static_cast<size_t>(p)]);
    }
    m_slot = activity::DrawDistinct(n, n);
    m_itemAt.assign(static_cast<size_t>(n), 0);
    // m_itemAt is the inverse of m_slot: slots {2, 0, 1} give items {1, 2, 0}.
    for (int i = 0; i < n; ++i) m_itemAt[static_cast<size_t>(m_slot[static_cast<size_t>(i)])] = i;
    m_answered.assign(static_cast<size_t>(n), false);
    m_standing.assign(static_cast<size_t>(n), true);
    m_ring = std::move(ring);
    m_gunImage = m_ring.startImage();
    m_points = fullPoints();
    m_question = n > 0 ? static_cast<int>(std::floor(Rnd() * n)) : 0;
    // Without pairs the game ends at once with its lives untouched; question() is then 0, an item
    // that prompt() and answer() would throw on.
    if (n == 0) {
        m_phase = Phase::Over;
        return;
    }
    listenOrAim();
}

QString SpinGame::slotAnswer(int position) const
{
    if (position < 0 || position >= size()) return {};
    return answer(m_itemAt[static_cast<size_t>(position)]);
}

bool SpinGame::slotStanding(int position) const
{
    return position >= 0 && position < size() && m_standing[static_cast<size_t>(position)];
}

bool SpinGame::keysOn() const
{
    return m_phase == Phase::Aiming || m_phase == Phase::Flight || m_phase == Phase::Landed;
}

// Answers are compared as text, as in shoot, so if two pairs share an answer either target can be
// the shooter. Needs at least one pair, since answer() throws on an empty game.
int SpinGame::timeUpShooter() const
{
    const QString& right = answer(m_question);
    for (int p = 0; p < size(); ++p)
        if (slotStanding(p) && slotAnswer(p) == right) return p;
    return 0;
}

void SpinGame::listenOrAim()
{
    m_points = fullPoints();
    m_phase = m_listens ? Phase::Listening : Phase::Aiming;
}

void SpinGame::soundHeard()
{
    if (m_phase == Phase::Listening) m_phase = Phase::Aiming;
}

// hasTarget keeps its mark when a target is shot, so the gun still stops at cleared places and
// stays in step with m_selected. The two match because targets are numbered clockwise, and only
// while each has an image of its own.
void SpinGame::turn(bool clockwise)
{
    // Adding 35 is one step back modulo 36 without a negative remainder: image 0 goes to 35.
    const int step = clockwise ? 1 : kDirections - 1;
    for (int k = 0; k < kDirections; ++k) {
        m_gunImage = (m_gunImage + step) % kDirections;
        if (m_ring.hasTarget[static_cast<size_t>(m_gunImage)]) break;
    }
    m_previous = m_selected;
    const int n = std::max(1, size());
    m_selected = (m_selected + (clockwise ? 1 : n - 1)) % n;
}

bool SpinGame::turnLeft()
{
    if (!keysOn()) return false;
    turn(false);
    return true;
}

bool SpinGame::turnRight()
{
    if (!keysOn()) return false;
    turn(true);
    return true;
}

// A shot at a cleared target keeps the phase, so the countdown goes on. A right shot takes the
// target down at once, but its points wait for the explosion's last tick.
ShotKind SpinGame::shoot()
{
    if (m_phase != Phase::Aiming || m_explosionFrame != 0 || m_answeredCount >= size()) return ShotKind::Ignored;
    m_shotTarget = m_selected;
    if (!slotStanding(m_shotTarget)) return ShotKind::Cleared;
    m_explosionFrame = 0;
    if (slotAnswer(m_shotTarget) == answer(m_question)) {
        m_standing[static_cast<size_t>(m_shotTarget)] = false;
        m_phase = Phase::RightHit;
        return ShotKind::Right;
    }
    m_phase = Phase::WrongHit;
    return ShotKind::Wrong;
}

// The points are multiples of 500 and so reach 0 exactly: with 4 pairs the first question starts
// at 5000 and lasts ten ticks. Leaving Aiming freezes them, so a hit earns their value at the
// moment of the shot.
bool SpinGame::countdownTick()
{
    if (m_phase != Phase::Aiming) return false;
    m_points -= 500;
    if (m_points > 0) return false;
    m_points = 0;
    m_explosionFrame = 0;
    m_phase = Phase::TimeUp;
    return true;
}

// m_explosionFrame counts ticks, not pictures. A hit takes eight: the first seven show frames 0 to
// 6, each hiding the one before, and the eighth hides frame 6 and settles the result. A time-up
// takes ten, its first two asking only for the line.
ExplosionStep SpinGame::explosionTick()
{
    ExplosionStep s;
    if (m_phase != Phase::RightHit && m_phase != Phase::WrongHit && m_phase != Phase::TimeUp) {
        s.done = true;
        return s;
    }
    const int lead = m_phase == Phase::TimeUp ? 2 : 0;   // the time-up line's two ticks come first
    const int t = m_explosionFrame - lead;
    if (t < 0) {
        s.line = true;
    } else if (t < kExplosionFrames) {
        if (t > 0) s.hide = t - 1;
        s.show = t;
    } else {
        s.hide = kExplosionFrames - 1;
        s.done = true;
    }
    if (!s.done) {
        ++m_explosionFrame;
        return s;
    }
    m_explosionFrame = 0;
    if (m_phase == Phase::RightHit) {
        // The count and the answered mark must be set before nextQuestion: the first makes the
        // next question start 500 lower, the second keeps this one from being drawn again.
        ++m_answeredCount;
        m_total += m_points;
        m_answered[static_cast<size_t>(m_question)] = true;
        if (m_answeredCount >= size()) {
            m_total += m_lives * kWinBonusPerLife;
            m_phase = Phase::Won;
        } else {
            nextQuestion();
        }
        return s;
    }
    --m_lives;
    m_phase = m_lives < 1 ? Phase::Over : Phase::LifeLost;
    return s;
}

// Redraws until it meets an unanswered item, so call it only while one is left, or the loop never
// ends.
void SpinGame::nextQuestion()
{
    do m_question = static_cast<int>(std::floor(Rnd() * size()));
    while (m_answered[static_cast<size_t>(m_question)]);
    listenOrAim();
}

void SpinGame::lifeBoxClosed()
{
    if (m_phase == Phase::LifeLost) listenOrAim();
}

// With every direction marked, turn moves one image, or 10 degrees, at a time. The marks last
// until the next deal.
void SpinGame::startFlight(double gunCentreX, double gunCentreY)
{
    if (m_phase != Phase::Won) return;
    m_ring.hasTarget.fill(true);
    m_flightTicks = m_turnSteps = 0;
    m_turnClockwise = false;
    m_flightX = gunCentreX;
    m_flightY = gunCentreY;
    m_phase = Phase::Flight;
}

FlightStep SpinGame::flightTick(double halfWidth, double halfHeight, double left, double top, double right,
                                double bottom)
{
    FlightStep s;
    if (m_phase != Phase::Flight) {
        s.ended = true;
        return s;
    }
    // The 200th tick ends the flight without moving, so the gun makes at most 199 moves.
    if (++m_flightTicks >= 200) {
        m_flightTicks = 0;
        m_phase = Phase::Landed;
        s.ended = true;
        return s;
    }
    if (m_turnSteps == 0) {
        m_turnSteps = static_cast<int>(std::floor(Rnd() * 9)) + 5;
        m_turnClockwise = !m_turnClockwise;
    }
    turn(m_turnClockwise);
    --m_turnSteps;
    s.turned = true;
    m_flightX += 240 * std::cos(gunHeading());
    m_flightY += 240 * std::sin(gunHeading());
    s.moved = true;
    // The whole gun must have passed one side. This tick reports both moved and ended, so the last
    // place can still be drawn.
    if (m_flightX + halfWidth < left || m_flightX - halfWidth > right || m_flightY + halfHeight < top ||
        m_flightY - halfHeight > bottom) {
        m_phase = Phase::Landed;
        s.ended = true;
    }
    return s;
}

} // namespace qv::spin
