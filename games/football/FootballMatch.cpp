/*
 * Holds the rules and state of a football match in which a question can change who has the ball.
 * start() fixes the mode and the side that begins; pass() and shoot() draw a random number against
 * a chance and send the ball off. flightTick() moves it in ten steps, then leads to the next
 * question, a goal kick or a goal celebration. The methods hand over to one another through the
 * m_timers flags. Places are kept in design units, scaled and offset on reading.
 */
#include "FootballMatch.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::football {

namespace {

constexpr std::array<Place, kPlayers> kBluePlaces{{{600, 3360},
                                                   {2760, 5280},
                                                   {3360, 3480},
                                                   {2400, 1560},
                                                   {6000, 5520},
                                                   {5280, 3480},
                                                   {5400, 1320},
                                                   {8640, 5400},
                                                   {7680, 3240},
                                                   {8280, 1920},
                                                   {9720, 3840}}};
constexpr std::array<Place, kPlayers> kRedPlaces{{{10680, 3120},
                                                  {8760, 1320},
                                                  {8280, 3600},
                                                  {8880, 4680},
                                                  {6000, 960},
                                                  {6000, 2880},
                                                  {5400, 5040},
                                                  {2280, 840},
                                                  {3960, 2880},
                                                  {3240, 4800},
                                                  {1680, 2640}}};

// The lines of the places: 0 the goalkeeper, 1 the defence, 2 the midfield, 3 the
// attack, 4 the striker.
int Line(int i) { return i == 0 ? 0 : i == 10 ? 4 : (i - 1) / 3 + 1; }

constexpr int kJump = 60;
constexpr int kCelebrationTicks = 30;

// A whole number from 1 to 100, so a chance of 90 succeeds on 1 to 90 and a chance of 0 never
// does.
int Draw100() { return static_cast<int>(std::floor(Rnd() * 100)) + 1; }

} // namespace

Team OtherTeam(Team t) { return t == Team::Blue ? Team::Red : t == Team::Red ? Team::Blue : Team::None; }

Place PlayerDesignPlace(Team team, int i)
{
    if (i < 0 || i >= kPlayers || team == Team::None) return {};
    return team == Team::Blue ? kBluePlaces[static_cast<size_t>(i)] : kRedPlaces[static_cast<size_t>(i)];
}

int PassChance(int holder, int target, bool kickOff)
{
    if (holder < 0 || holder >= kPlayers || target < 0 || target >= kPlayers) return 0;
    // By the holder's line (rows) and the target's line (columns).
    static constexpr int table[5][5] = {{0, 90, 50, 25, 10},
                                        {90, 90, 90, 50, 25},
                                        {50, 90, 90, 90, 50},
                                        {25, 50, 90, 90, 90},
                                        {10, 25, 50, 90, 0}};
    const int from = Line(holder), to = Line(target);
    // Player 5 to player 10 is normally 50, from the midfield row and the striker column; at a
    // kick-off it drops to 20.
    if (from == 2 && to == 4 && kickOff) return 20;
    return table[from][to];
}

int ShotChance(int holder)
{
    static constexpr int byLine[5] = {2, 10, 25, 50, 90};
    return holder >= 0 && holder < kPlayers ? byLine[Line(holder)] : 0;
}

void BallFlight::begin(double left, double top, double targetX, double targetY, bool shot, double scale, int offsetX)
{
    m_targetX = targetX;
    m_targetY = targetY;
    m_dx = targetX - left;
    m_dy = targetY - top;
    // Rounded steps need not add up to the distance: 1234 gives ten steps of 123, or 1230, so
    // tick() sets the target itself on the last one.
    m_stepX = RoundHalfEven(m_dx / 10);
    m_stepY = RoundHalfEven(m_dy / 10);
    const double s = scale > 0 ? scale : 1;
    // A copy without scale and offset, from which rescale() can rebuild the flight whenever the
    // layout changes. The offset belongs to the target only, not to distances or steps.
    m_design = {(m_targetX - offsetX) / s, m_targetY / s, m_dx / s, m_dy / s, m_stepX / s, m_stepY / s};
    m_ticks = 0;
    m_shot = shot;
    m_active = true;
}

void BallFlight::rescale(double scale, int offsetX)
{
    m_targetX = offsetX + m_design[0] * scale;
    m_targetY = m_design[1] * scale;
    m_dx = m_design[2] * scale;
    m_dy = m_design[3] * scale;
    m_stepX = m_design[4] * scale;
    m_stepY = m_design[5] * scale;
}

int BallFlight::interval() const
{
    // A shot's pace depends on its scaled width: 6000 across gives 50 ms a step, while passes keep
    // one interval.
    if (!m_shot) return kPassInterval;
    // A timer needs at least a millisecond, however short the shot.
    return std::max(1, static_cast<int>(RoundHalfEven(std::abs(m_dx) / 120)));
}

// Returns true once per flight, on the tenth step; with no flight active the caller's left and top
// stay as they are.
bool BallFlight::tick(double& left, double& top)
{
    if (!m_active) return false;
    left += m_stepX;
    top += m_stepY;
    if (++m_ticks < 10) return false;
    left = m_targetX;
    top = m_targetY;
    m_active = false;
    return true;
}

FootballMatch::FootballMatch() { m_clockText.clear(); }

void FootballMatch::setLayout(double scale, int offsetX)
{
    m_scale = scale > 0 ? scale : 1;
    m_offsetX = offsetX;
    if (m_flight.active()) m_flight.rescale(m_scale, m_offsetX);
}

void FootballMatch::choose(Mode m)
{
    if (started() || m == Mode::None) return;
    m_chosen = m;
}

void FootballMatch::fewerGoals()
{
    choose(Mode::FirstTo);
    if (m_goalsToWin >= 2) --m_goalsToWin;
}

void FootballMatch::moreGoals()
{
    choose(Mode::FirstTo);
    if (m_goalsToWin <= 9) ++m_goalsToWin;
}

void FootballMatch::fewerMinutes()
{
    choose(Mode::Timed);
    if (m_matchTime >= 2) --m_matchTime;
}

void FootballMatch::moreMinutes()
{
    choose(Mode::Timed);
    if (m_matchTime <= 9) ++m_matchTime;
}

void FootballMatch::easier()
{
    if (m_difficulty >= 2) --m_difficulty;
}

void FootballMatch::harder()
{
    if (m_difficulty <= 4) ++m_difficulty;
}

bool FootballMatch::start()
{
    if (started() || m_chosen == Mode::None) return false;
    m_mode = m_chosen;
    if (m_mode == Mode::Timed) {
        // So high that the clock, not the goals, ends a timed match. The minutes chosen then
        // become seconds: 5 gives 300.
        m_goalsToWin = 1000;
        m_matchTime *= 60;
        m_timers.clock = true;
    }
    m_possession = std::floor(Rnd() * 2) == 0 ? Team::Blue : Team::Red;
    putBallBeside(m_possession, m_holder);
    m_playersEnabled = false;
    m_timers.question = true;
    return true;
}

bool FootballMatch::busy() const
{
    return m_timers.flight || m_timers.goalKick || m_timers.goal || m_timers.final;
}

FootballMatch::Move FootballMatch::pass(Team team, int player)
{
    if (!m_playersEnabled || busy() || player < 0 || player >= kPlayers || player == m_holder ||
        team != m_possession)
        return Move::Ignored;
    if (m_mode == Mode::Timed) m_timers.clock = true;
    // Read before m_kickOff is cleared below, since a kick-off changes the striker's chance.
    m_chance = PassChance(m_holder, player, m_kickOff);
    Move move = Move::Pass;
    if (Draw100() > m_chance) {
        m_possession = OtherTeam(m_possession);
        // A failed pass goes to the other team's player that Mirror() gives for the target;
        // possession changes first, so that the flight below aims beside that team's player.
        m_receiver = Mirror(player);
        move = Move::Interception;
    } else {
        m_receiver = player;
    }
    m_kickOff = false;
    m_holder = m_receiver;
    flyTo(beside(m_possession, m_receiver), false);
    return move;
}

FootballMatch::Move FootballMatch::shoot(Team team)
{
    if (!m_playersEnabled || busy() || m_kickOff || team != m_possession || m_holder < 0) return Move::Ignored;
    if (m_mode == Mode::Timed) m_timers.clock = true;
    m_chance = ShotChance(m_holder);
    const Place mouth = team == Team::Blue ? kRightGoalMouth : kLeftGoalMouth;
    const double mouthLeft = m_offsetX + mouth.left * m_scale, mouthTop = mouth.top * m_scale;
    if (Draw100() <= m_chance) {
        // Negative holders mark a shot in the air, -1 for a goal and -2 for a wide one;
        // flightTick() reads them on arrival. Possession stays with the scorer, whom goalTick()
        // credits.
        m_holder = -1;
        flyTo({mouthLeft + 60 * m_scale, mouthTop + 400 * m_scale}, true);
        return Move::Goal;
    }
    // A miss falls three ways alike: 0 passes 1600 design units below the mouth's top, 1 passes
    // 800 above it, 2 is a save. For the striker, at 90, each comes to about 3.3 in 100.
    const int k = static_cast<int>(std::floor(Rnd() * 3));
    m_possession = OtherTeam(m_possession);
    if (k == 2) {
        m_holder = 0;
        flyTo(beside(m_possession, 0), false);
        return Move::Save;
    }
    m_holder = -2;
    flyTo({mouthLeft + 60 * m_scale, mouthTop + (k == 0 ? 1600 : -800) * m_scale}, true);
    return Move::Wide;
}

void FootballMatch::flyTo(Place target, bool shot)
{
    m_flight.begin(ballLeft(), ballTop(), target.left, target.top, shot, m_scale, m_offsetX);
    m_timers.flight = true;
}

void FootballMatch::openQuestion()
{
    m_playersEnabled = true;
    m_timers.question = false;
}

void FootballMatch::rightAnswer()
{
    putBallBeside(m_possession, m_holder);
    // The clock stands still until the next pass() or shoot() starts it again.
    m_timers.clock = false;
}

void FootballMatch::passQuestion()
{
    m_possession = OtherTeam(m_possession);
    // The ball itself is not moved here; rightAnswer() puts it beside the new holder. A negative
    // holder is no player and is not mirrored.
    if (m_holder >= 0) m_holder = Mirror(m_holder);
}

FootballMatch::Arrival FootballMatch::flightTick()
{
    if (!m_flight.active()) return Arrival::Flying;
    // The interval of this flight, in force from the next step.
    m_flightInterval = m_flight.interval();
    double left = ballLeft(), top = ballTop();
    const bool arrived = m_flight.tick(left, top);
    // Stored back in design units, so a change of layout between ticks does not shift the ball on
    // the pitch.
    m_ballDesign = {(left - m_offsetX) / m_scale, top / m_scale};
    if (!arrived) return Arrival::Flying;
    m_timers.flight = false;
    if (m_holder == -2) {
        m_timers.goalKick = true;
        m_holder = 0;
        return Arrival::Wide;
    }
    if (m_holder == -1) {
        m_goalTicks = 0;
        m_timers.goal = true;
        return Arrival::Goal;
    }
    m_playersEnabled = false;
    m_timers.question = true;
    return Arrival::Received;
}

void FootballMatch::goalKick()
{
    putBallBeside(m_possession, 0);
    m_timers.goalKick = false;
    m_playersEnabled = false;
    m_timers.question = true;
}

void FootballMatch::jump(Team team, int tick, bool visiblePictures)
{
    const int t = side(team);
    for (int i = 0; i < kPlayers; ++i) {
        // Odd ticks move even players up 60 and odd players down 60, and even ticks bring them
        // back: at tick 1 player 0 is at -60 and player 1 at +60, at tick 2 both are at 0.
        const int dy = tick % 2 == 1 ? (i % 2 == 0 ? -kJump : kJump) : 0;
        const size_t k = static_cast<size_t>(i);
        if (visiblePictures && m_facing[t][k]) {
            m_jumpSecond[t][k] = dy;
            m_firstHidden[t][k] = true;
        } else {
            m_jumpFirst[t][k] = dy;
        }
    }
}

void FootballMatch::goalTick()
{
    if (!m_timers.goal) return;
    ++m_goalTicks;
    jump(m_possession, m_goalTicks, false);
    // Thirty is even, so the last jump leaves everyone back in place before beside(), which counts
    // the jump, sets the ball for the kick-off.
    if (m_goalTicks < kCelebrationTicks) return;
    m_timers.goal = false;
    // Counts only while both sides are short of the target. The winners' celebration comes round
    // here every 30 ticks, and without this test each round would add a goal.
    if (m_blueGoals < m_goalsToWin && m_redGoals < m_goalsToWin) {
        if (m_possession == Team::Blue) ++m_blueGoals;
        else ++m_redGoals;
    }
    if (won()) {
        // The winners jump on until the window is restarted or left.
        m_timers.facing = false;
        m_goalTicks = 0;
        m_timers.goal = true;
        return;
    }
    if (m_over) {
        m_timers.final = true;
        return;
    }
    // The side that let the goal in kicks off, m_possession still being the scorer.
    kickOffBy(OtherTeam(m_possession));
}

void FootballMatch::kickOffBy(Team team)
{
    m_possession = team;
    m_holder = 5;
    putBallBeside(team, 5);
    m_kickOff = true;
    m_playersEnabled = false;
    m_timers.question = true;
}

FootballMatch::Clock FootballMatch::clockTick()
{
    if (m_mode != Mode::Timed) return Clock::Running;
    const int minutes = m_matchTime / 60, seconds = m_matchTime - 60 * minutes;
    const QString mm = minutes < 10 ? QStringLiteral("0%1").arg(minutes) : QString::number(minutes);
    const QString ss = seconds < 10 ? QStringLiteral("0%1").arg(seconds) : QString::number(seconds);
    m_clockText = mm + QStringLiteral(":") + ss;
    // The text is made before the second is taken off: 125 shows 02:05, and 60 seconds need a 61st
    // tick, showing 00:00, to end the match.
    if (m_matchTime > 0) {
        --m_matchTime;
        return Clock::Running;
    }
    m_timers.clock = m_timers.flight = m_timers.goalKick = m_timers.facing = false;
    // A question due to open would only flash up over the ended match.
    m_timers.question = false;
    m_flight.stop();
    m_over = true;
    // A celebration in progress runs to its end first, so that its goal still counts; goalTick()
    // then starts the final.
    if (!m_timers.goal) m_timers.final = true;
    return Clock::TimeUp;
}

void FootballMatch::finalTick()
{
    if (m_blueGoals == m_redGoals) return;
    m_possession = m_blueGoals > m_redGoals ? Team::Blue : Team::Red;
    ++m_finalTicks;
    jump(m_possession, m_finalTicks, true);
}

void FootballMatch::facingTick()
{
    const double ball = ballLeft();
    for (int i = 0; i < kPlayers; ++i) {
        const size_t k = static_cast<size_t>(i);
        // True when the ball lies to the left of a blue player or to the right of a red one; level
        // with the player it is false for both.
        m_facing[0][k] = playerLeft(Team::Blue, i) > ball;
        m_facing[1][k] = ball > playerLeft(Team::Red, i);
    }
}

double FootballMatch::ballLeft() const { return m_offsetX + m_ballDesign.left * m_scale; }

double FootballMatch::ballTop() const { return m_ballDesign.top * m_scale; }

double FootballMatch::playerLeft(Team team, int i) const
{
    return m_offsetX + PlayerDesignPlace(team, i).left * m_scale;
}

double FootballMatch::playerTop(Team team, int i, bool second) const
{
    if (team == Team::None || i < 0 || i >= kPlayers) return 0;
    const size_t k = static_cast<size_t>(i);
    const int dy = second ? m_jumpSecond[side(team)][k] : m_jumpFirst[side(team)][k];
    return (PlayerDesignPlace(team, i).top + dy) * m_scale;
}

bool FootballMatch::facing(Team team, int i) const
{
    return team != Team::None && i >= 0 && i < kPlayers && m_facing[side(team)][static_cast<size_t>(i)];
}

bool FootballMatch::firstShown(Team team, int i) const
{
    return team != Team::None && i >= 0 && i < kPlayers && !m_firstHidden[side(team)][static_cast<size_t>(i)];
}

Place FootballMatch::beside(Team team, int i) const
{
    // The ball lies 320 to the right of a blue player or 240 to the left of a red one, and 150
    // down: blue player 5 at 5280, 3480 gives 5600, 3630.
    const double left = playerLeft(team, i), top = playerTop(team, i);
    return {left + (team == Team::Blue ? 320 : -240) * m_scale, top + 150 * m_scale};
}

void FootballMatch::putBallBeside(Team team, int i)
{
    const Place p = beside(team, i);
    m_ballDesign = {(p.left - m_offsetX) / m_scale, p.top / m_scale};
}

} // namespace qv::football
