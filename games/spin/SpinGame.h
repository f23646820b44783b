#pragma once
// Spin without its windows: the ring of targets round the gun, the gun's 36 directions,
// the draw, the questions, the points counting down, the turning and the shots, the
// three lives, the explosion ticks, the win bonus and the victory flight. The windows
// draw what the game says and hand it the keys and the timers' ticks.
//
//   SpinGame game;
//   game.deal(prompts, answers, count, ring);   // the draw onto the ring's targets
//   game.countdownTick();                       // every 500 ms while countdownRuns()
//   game.turnRight(); game.shoot();             // Right, Z
//   game.explosionTick();                       // the running hit's animation
//
// Places are design twips. Every draw goes through the program's one random source.
#include <QString>
#include <array>
#include <vector>

namespace qv::spin {

inline constexpr int kMostTargets = 16;
inline constexpr int kDirections = 36;
inline constexpr int kLives = 3;
inline constexpr int kExplosionFrames = 7;
inline constexpr int kWinBonusPerLife = 3000;
// Degrees per radian, with pi taken as 22/7.
inline constexpr double kDegreesPerRadian = 57.27272727272727;

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    double centreX() const { return left + width / 2; }
    double centreY() const { return top + height / 2; }
};

// Where the targets stand round the gun, their numbers, and the gun image pointing at each.
struct Ring {
    std::vector<Rect> targets;       // target i, design twips
    std::vector<Rect> numbers;       // number label i
    std::vector<int> gunImage;       // gun image of target i, 0..35
    std::array<bool, kDirections> hasTarget{};
    int spareRoom = 0;               // the widening of the text targets (0: none)
    int startImage() const { return gunImage.empty() ? 0 : gunImage.front(); }
};

// The design geometry the ring is built from.
struct RingDesign {
    double cx = 0, cy = 0;           // the gun's centre
    double radius = 0;               // R
    double targetWidth = 0, targetHeight = 0;
    double numberWidth = 0, numberHeight = 0;
};
inline constexpr RingDesign kTextRing{5940, 4740, 2800, 1935, 975, 375, 255};
inline constexpr RingDesign kPicSoundRing{5940, 4140, 3100, 1455, 1455, 315, 255};
inline constexpr double kInnerWidth = 11910, kInnerHeight = 8235;

// The screen angle of target i of n in degrees: 270 - 180/n + i x 360/n.
double TargetAngle(int i, int n);
// The direction from the centre to a point, in whole degrees rounded down (0..359),
// and the gun image pointing that way: Int(direction / 10 + 0.5) modulo 36.
int DirectionDegrees(double cx, double cy, double x, double y);
int GunImageOf(int degrees);

// The text and picture game's ring: targets on an ellipse 1.8 R across and R down, the
// nudges of 10 to 16 targets, the directions from the centres rounded to whole twips,
// then the spare room between targets 0 and 1 (at most 1000) widening them all.
Ring AimTextTargets(int n, const RingDesign& d = kTextRing);
// The Pic-Sound ring: targets grown below 11, kept inside the window's margins, the
// numbers inside their own margins, the directions from the exact centres.
Ring AimPicSoundTargets(int n, const RingDesign& d = kPicSoundRing, double screenWidth = kInnerWidth,
                        double screenHeight = kInnerHeight);

enum class Phase {
    Listening,   // a sound plays: no keys, no countdown (Pic-Sound)
    Aiming,      // keys on, the points count down
    RightHit,    // the target explodes
    WrongHit,    // the gun explodes
    TimeUp,      // the right target shoots the gun, which explodes
    LifeLost,    // the box after a lost life is due
    Won,         // every pair answered: the win box is due
    Flight,      // the gun flies off
    Landed,      // the flight has ended (Left and Right still turn the gun)
    Over         // the last life has gone
};

// What Z did.
enum class ShotKind { Ignored, Cleared, Right, Wrong };

// One tick of the running explosion.
struct ExplosionStep {
    int hide = -1;          // the frame to hide (-1: none)
    int show = -1;          // the frame to show (-1: none)
    bool line = false;      // the time-up line shows on this tick
    bool done = false;      // the animation has ended (its timer stops)
};

// One tick of the flight.
struct FlightStep {
    bool turned = false;    // the gun turned one image
    bool moved = false;     // the gun moved to flightX/Y
    bool ended = false;     // the flight is over (its timer stops)
};

class SpinGame {
public:
    // Draws `count` different pairs (cut to 0..16 and N) and a distinct target position
    // for each, then the first question. With `listens` every new question and every
    // life lost waits for its sound first.
    void deal(const std::vector<QString>& prompts, const std::vector<QString>& answers, int count, Ring ring,
              bool listens);

    int size() const { return static_cast<int>(m_prompts.size()); }
    const Ring& ring() const { return m_ring; }
    const QString& prompt(int item) const { return m_prompts.at(static_cast<size_t>(item)); }
    const QString& answer(int item) const { return m_answers.at(static_cast<size_t>(item)); }
    int slotOf(int item) const { return m_slot.at(static_cast<size_t>(item)); }
    // The answer shown at target position p ("" outside 0..n-1).
    QString slotAnswer(int position) const;
    // The target at p still stands (not shot right).
    bool slotStanding(int position) const;
    bool answered(int item) const { return m_answered.at(static_cast<size_t>(item)); }

    Phase phase() const { return m_phase; }
    bool keysOn() const;
    bool countdownRuns() const { return m_phase == Phase::Aiming; }
    int question() const { return m_question; }
    int points() const { return m_points; }
    int fullPoints() const { return (size() - m_answeredCount) * 500 + 3000; }
    int total() const { return m_total; }
    int lives() const { return m_lives; }
    int answeredCount() const { return m_answeredCount; }
    int gunImage() const { return m_gunImage; }
    double gunHeading() const { return m_gunImage * 10 / kDegreesPerRadian; }
    int selected() const { return m_selected; }
    int previous() const { return m_previous; }
    int shotTarget() const { return m_shotTarget; }
    int explosionFrame() const { return m_explosionFrame; }
    // The position the time-up shot comes from: the first standing target showing the
    // question's answer (0 when none).
    int timeUpShooter() const;

    // The sound has ended: Listening becomes Aiming. Any other time it does nothing.
    void soundHeard();

    // Left and Right (keys on): the gun steps to the next image with a target, the
    // selection to the neighbouring position. False when the keys are off.
    bool turnLeft();
    bool turnRight();
    // Z: nothing while the keys are off, an animation runs or every pair is answered;
    // a shot at a cleared target only shows the line; else Right (the same answer) or
    // Wrong starts its explosion.
    ShotKind shoot();

    // Every 500 ms while counting: the points fall by 500; at 0 the time-up starts.
    // True when the time-up has started.
    bool countdownTick();

    // One tick of the running explosion (right hit, wrong hit or time-up). At its end a
    // right hit goes on to the next question (Aiming or Listening) or to Won; a wrong
    // hit or a time-up costs a life (LifeLost, or Over with the last).
    ExplosionStep explosionTick();

    // The box after a lost life has been closed: the same question at full points.
    void lifeBoxClosed();
    // The win box has been closed: the flight starts, every direction turns.
    void startFlight(double gunCentreX, double gunCentreY);
    // One tick of the flight: the gun turns and moves 240 twips along its heading;
    // it ends at tick 200 or once the gun (of the given half size) has left the area
    // from (left, top) to (right, bottom).
    FlightStep flightTick(double halfWidth, double halfHeight, double left, double top, double right, double bottom);
    double flightX() const { return m_flightX; }
    double flightY() const { return m_flightY; }
    int flightTicks() const { return m_flightTicks; }

private:
    void turn(bool clockwise);
    void nextQuestion();
    void listenOrAim();
    std::vector<QString> m_prompts, m_answers;
    std::vector<int> m_slot;              // item -> position
    std::vector<int> m_itemAt;            // position -> item
    std::vector<bool> m_answered;
    std::vector<bool> m_standing;         // position -> target still stands
    Ring m_ring;
    bool m_listens = false;
    Phase m_phase = Phase::Aiming;
    int m_question = 0;
    int m_points = 0;
    int m_total = 0;
    int m_lives = kLives;
    int m_answeredCount = 0;
    int m_gunImage = 0;
    int m_selected = 0, m_previous = 0;
    int m_shotTarget = 0;
    int m_explosionFrame = 0;
    int m_flightTicks = 0, m_turnSteps = 0;
    bool m_turnClockwise = false;
    double m_flightX = 0, m_flightY = 0;
};

} // namespace qv::spin
