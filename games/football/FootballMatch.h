#pragma once
// The football match on the pitch: two teams of eleven, blue defending the left goal and
// red the right one. Before Start the options (first to 1..10 goals or 1..10 minutes,
// difficulty 1..5); then the team with the ball answers a question, passes to a team-mate
// or shoots, each by a chance that depends on where the ball is and where it goes. The
// ball flies in ten steps; goals, wide shots and saves follow, with the celebrations, the
// kick-off by the conceding team and, in a timed match, the clock. No widgets: the window
// asks where the ball and the players stand and which of its timers should run.
//
//   FootballMatch m;                     // at load
//   m.setLayout(scale, offsetX);         // at load and after every relayout
//   m.choose(Mode::FirstTo); m.start();  // Start: the question timer runs
//   m.pass(Team::Blue, 8);               // a click on a blue player
//   m.flightTick();                      // Timer1, ten times
//
// Places are window twips of the layout in force (design twips times the scale, lefts
// plus the centring offset); the model keeps the design values and rebuilds from them.
// Every draw goes through the program's one random source.
#include <QString>
#include <array>

namespace qv::football {

enum class Team { None, Blue, Red };
Team OtherTeam(Team t);

inline constexpr int kPlayers = 11;
// The player of the other team who stands nearest player i.
inline constexpr int Mirror(int i) { return 10 - i; }

struct Place {
    double left = 0, top = 0;
};
// The design place of player i of a team (0 the goalkeeper .. 10 the striker).
Place PlayerDesignPlace(Team team, int i);
inline constexpr Place kBallDesignPlace{5700, 3420};
// The goal mouths: the left one is blue's goal (red shoots at it), the right one red's.
inline constexpr Place kLeftGoalMouth{0, 3000};
inline constexpr Place kRightGoalMouth{11280, 3000};

// The chance in percent that a pass from player `holder` to team-mate `target` arrives;
// the pass to the striker from the midfield is harder at kick-off. 0 for a pass the
// table has none of (to the holder himself).
int PassChance(int holder, int target, bool kickOff);
// The chance in percent that a shot by player `holder` is a goal.
int ShotChance(int holder);

// The ball's flight to its target in ten steps of a tenth of the way (rounded, halves to
// even), put exactly on the target at the tenth. A pass or a save flies at 50 ms a step,
// a shot at the goal or past it at |DX| / 120 ms, so that it crosses 12 twips a
// millisecond however long it is.
class BallFlight {
public:
    // A flight from the ball's place to the target, under the scale and offset in force.
    void begin(double left, double top, double targetX, double targetY, bool shot, double scale, int offsetX);
    // The flight's values rebuilt from their design values for a new scale and offset.
    void rescale(double scale, int offsetX);
    // One step from (left, top): the ball's new place. True at the tenth step: the ball
    // stands on the target and the flight has ended.
    bool tick(double& left, double& top);

    bool active() const { return m_active; }
    void stop() { m_active = false; }
    int ticks() const { return m_ticks; }
    // The step interval, ms: set at each tick, in force from the next one.
    int interval() const;
    double targetX() const { return m_targetX; }
    double targetY() const { return m_targetY; }
    double dx() const { return m_dx; }
    double dy() const { return m_dy; }
    double stepX() const { return m_stepX; }
    double stepY() const { return m_stepY; }

private:
    double m_targetX = 0, m_targetY = 0, m_dx = 0, m_dy = 0, m_stepX = 0, m_stepY = 0;
    // targetX less the offset, targetY, dx, dy, stepX, stepY, each over the scale.
    std::array<double, 6> m_design{};
    int m_ticks = 0;
    bool m_shot = false;
    bool m_active = false;
};

inline constexpr int kPassInterval = 50;

// The options' choice of match: none until one is chosen, then first to a number of
// goals or a number of minutes.
enum class Mode { None, FirstTo, Timed };

class FootballMatch {
public:
    // What a click on the pitch did.
    enum class Move { Ignored, Pass, Interception, Goal, Wide, Save };
    // What a step of the ball's flight did.
    enum class Arrival { Flying, Received, Goal, Wide };
    // What a tick of the match clock did.
    enum class Clock { Running, TimeUp };

    // The timers the pitch should run (the window's Timer1 to Timer7).
    struct Timers {
        bool flight = false;     // Timer1: one step of the ball's flight
        bool goalKick = false;   // Timer2: the goal kick after a wide shot
        bool goal = false;       // Timer3: the goal celebration
        bool facing = true;      // Timer4: the players' facing
        bool clock = false;      // Timer5: the match clock of a timed match
        bool final = false;      // Timer6: the final celebration of a timed match
        bool question = false;   // Timer7: opens the question screen
    };

    FootballMatch();

    // The layout in force: the ball (and a flight) is placed again from its design values.
    void setLayout(double scale, int offsetX);
    double scale() const { return m_scale; }

    // Options, before Start. An arrow of a row chooses its mode too; the difficulty
    // arrows choose none.
    void choose(Mode m);
    void fewerGoals();
    void moreGoals();
    void fewerMinutes();
    void moreMinutes();
    void easier();
    void harder();
    Mode chosen() const { return m_chosen; }
    // Start: nothing without a chosen mode. The kick-off team is drawn and the question
    // timer runs; a timed match's clock starts.
    bool start();
    bool started() const { return m_mode != Mode::None; }
    Mode mode() const { return m_mode; }

    int goalsToWin() const { return m_goalsToWin; }
    // Before Start the minutes of a timed match; from Start the seconds left.
    int matchTime() const { return m_matchTime; }
    int difficulty() const { return m_difficulty; }

    // Play on the pitch.
    Move pass(Team team, int player);
    Move shoot(Team team);
    // The question timer's tick: the question screen opens, the players respond.
    void openQuestion();
    // A right answer: the ball beside its holder, the match clock stopped.
    void rightAnswer();
    // A wrong answer or a time-out: the question and the ball go to the other team's
    // mirror player.
    void passQuestion();
    Arrival flightTick();
    void goalKick();
    void goalTick();
    Clock clockTick();
    void finalTick();
    void facingTick();

    Team possession() const { return m_possession; }
    int ballHolder() const { return m_holder; }
    bool kickOff() const { return m_kickOff; }
    int receiver() const { return m_receiver; }
    int successChance() const { return m_chance; }
    int blueGoals() const { return m_blueGoals; }
    int redGoals() const { return m_redGoals; }
    bool over() const { return m_over; }
    int goalTicks() const { return m_goalTicks; }
    int finalTicks() const { return m_finalTicks; }
    bool playersEnabled() const { return m_playersEnabled; }
    bool won() const { return m_blueGoals == m_goalsToWin || m_redGoals == m_goalsToWin; }
    // The match clock's text, "05:00".
    QString clockText() const { return m_clockText; }
    const Timers& timers() const { return m_timers; }
    const BallFlight& flight() const { return m_flight; }
    // The ball's interval for the next flight step.
    int flightInterval() const { return m_flightInterval; }

    // Where things stand, in window twips.
    double ballLeft() const;
    double ballTop() const;
    // Player i's first picture (or, with second, the picture facing the other way).
    double playerLeft(Team team, int i) const;
    double playerTop(Team team, int i, bool second = false) const;
    // Whether player i shows his second picture (turned towards the ball).
    bool facing(Team team, int i) const;
    // Whether his first picture shows (the final celebration hides it under a jumping
    // second picture).
    bool firstShown(Team team, int i) const;
    // The point beside player i where the ball stands when he has it.
    Place beside(Team team, int i) const;

private:
    bool busy() const;
    void putBallBeside(Team team, int i);
    void flyTo(Place target, bool shot);
    void kickOffBy(Team team);
    void jump(Team team, int tick, bool visiblePictures);
    static int side(Team t) { return t == Team::Red ? 1 : 0; }

    double m_scale = 1;
    int m_offsetX = 0;
    Mode m_chosen = Mode::None;
    Mode m_mode = Mode::None;
    int m_goalsToWin = 5;
    int m_matchTime = 5;
    int m_difficulty = 3;
    Team m_possession = Team::None;
    int m_holder = 5;
    bool m_kickOff = true;
    int m_receiver = 5;
    int m_chance = 0;
    int m_blueGoals = 0, m_redGoals = 0;
    bool m_over = false;
    int m_goalTicks = 0, m_finalTicks = 0;
    bool m_playersEnabled = false;
    QString m_clockText;
    Timers m_timers;
    BallFlight m_flight;
    int m_flightInterval = kPassInterval;
    Place m_ballDesign = kBallDesignPlace;
    // By team: the design twips each player's pictures stand above (-) or below (+)
    // their places, whether the second shows and whether the first is hidden.
    std::array<std::array<int, kPlayers>, 2> m_jumpFirst{}, m_jumpSecond{};
    std::array<std::array<bool, kPlayers>, 2> m_facing{}, m_firstHidden{};
};

} // namespace qv::football
