#pragma once
// The pool table without its window: the white ball, the red ball, the aim marker and
// the two sinking discs, with the shot, one motion tick of each ball (contact, move with
// the cushions, pockets, stop), the sinking steps and a potted ball's return.
//
// Every place is in twips of the running window: a design place x the layout scale,
// plus the layout offset for horizontal places. Whole numbers are made with halves to
// the even neighbour. The touch between the balls is found by reading the colours the
// window shows along the moving ball's leading edge (ColourReader).
//
//   PoolTable table;  table.setUp(scale, offsetX);
//   table.openPlay();                     // a right choice
//   table.aimTo(x, y);                    // drags of the marker
//   int interval = table.shoot(strength); // the white ball's click
//   switch (table.whiteTick(strength, reader)) { ... }   // Timer1, likewise Timer2..4
#include <array>
#include <cstdint>

namespace qv::pool {

inline constexpr int kPockets = 6;
inline constexpr double kBallSize = 495;
// The balls' fills as the window shows them (0xRRGGBB): the contact looks for these.
inline constexpr uint32_t kPureRed = 0xFF0000;
inline constexpr uint32_t kPureWhite = 0xFFFFFF;

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
struct Vec {
    int32_t x = 0, y = 0;
    friend bool operator==(const Vec&, const Vec&) = default;
};

// The design place (left, top) of pocket p's circle, 735 x 735.
Point PocketDesignPlace(int p);

// The colour the window shows at a point (0xRRGGBB). `look` comes first with the box
// the reads of one search fall in, so that a reader can compose that part once.
class ColourReader {
public:
    virtual ~ColourReader() = default;
    virtual void look(double left, double top, double right, double bottom) { (void)left, (void)top, (void)right, (void)bottom; }
    virtual uint32_t at(double x, double y) = 0;
};

// One ball (or disc, or the marker): its box.
struct Disc {
    double left = 0, top = 0, width = kBallSize, height = kBallSize;
    bool shown = false;
};

// One ball's motion state.
struct BallMotion {
    Vec dir;                // direction and speed
    Vec centre;             // the centre at the start of a tick
    Vec step;               // this tick's move
    int tick = 1;           // the tick counter t
    bool rolling = false;   // its motion timer runs
    // Copies in design units, for a relayout.
    double dirX = 0, dirY = 0, centreX = 0, centreY = 0;
};

// A sinking animation.
struct Sinking {
    bool running = false;
    int pocket = 0;
    int32_t step = 0;       // k
    double stepCopy = 0;
    Disc disc;
};

// What one motion tick did.
enum class Roll {
    Moved,     // the ball moved (or lay against a cushion)
    Touched,   // it touched the other ball, which now rolls too; it did not move on
    Stopped,   // it came to rest
    Potted     // it dropped into a pocket (potted()) and its sinking starts
};

enum class Sink { Step, Ended };

enum class Ball { White, Red };

class PoolTable {
public:
    // The balls and the marker at their design places, at rest and hidden; the layout
    // in force.
    void setUp(double scale, double offsetX);
    // After a relayout: the layout, the places as the window's controls now stand, and
    // the motion state rebuilt from its design copies.
    void rescale(double scale, double offsetX, const Disc& white, const Disc& red, const Disc& aim,
                 const Disc& whiteDisc, const Disc& redDisc);

    double scale() const { return m_scale; }
    double X(double designX) const { return m_offsetX + designX * m_scale; }
    double Y(double designY) const { return designY * m_scale; }
    double S(double length) const { return length * m_scale; }

    const Disc& white() const { return m_white; }
    const Disc& red() const { return m_red; }
    const Disc& aim() const { return m_aim; }
    const BallMotion& whiteMotion() const { return m_whiteMotion; }
    const BallMotion& redMotion() const { return m_redMotion; }
    const Sinking& whiteSinking() const { return m_whiteSink; }
    const Sinking& redSinking() const { return m_redSink; }
    bool aimEnabled() const { return m_aimEnabled; }
    bool shotEnabled() const { return m_shotEnabled; }
    bool strengthEnabled() const { return m_strengthEnabled; }
    // The pocket the last ball dropped into.
    int potted() const { return m_potted; }

    // A right choice opens the play: the balls and the marker shown, the shot possible.
    void openPlay();
    // The next question: the balls and the marker hidden where they are; the strength
    // buttons enabled.
    void closeQuestion();
    // The play ended (the red ball dropped, or the time is up): no shot, no aiming.
    void endPlay();
    // The time is up: both balls stop where they are.
    void stopRolling();

    // The marker's centre follows the pointer at (x, y) relative to the marker, while its
    // box stays strictly inside the playing area; false when it stayed.
    bool aimBy(double x, double y);
    // The shot at `strength`: the white ball's direction towards the marker. The
    // interval of its tick in ms.
    int shoot(int strength);
    static int TickInterval(int strength);
    // The tick at which a ball stops: the white ball at t >= this, the red at t > this.
    static int StopTick(int strength) { return 6 * strength + 26; }

    Roll whiteTick(int strength, ColourReader& reader);
    // A potted red ball comes back beside the white one at a place drawn by Rnd().
    Roll redTick(int strength, ColourReader& reader);
    Sink whiteSinkTick();
    Sink redSinkTick();

    // Pieces of a tick, for tests and for the ticks above.
    // The step at tick t: (nearest(dir / D)) with D = 100 - s*s/4 + t*t/10.
    static Vec StepAt(Vec dir, int strength, int tick);
    // The move with the cushions; the direction turns at a cushion crossed.
    void moveWithCushions(Disc& ball, Vec step, BallMotion& motion) const;
    // The pocket whose capture box holds the ball, or -1.
    int pocketOf(const Disc& ball) const;
    // The touch of the moving ball with the other one: the sub-step of the touch (1..20),
    // or 0.
    int contact(Ball moving, ColourReader& reader);

    // Direct placing (tests).
    void place(Ball b, double left, double top);
    void setDirection(Ball b, Vec dir);

private:
    Disc& disc(Ball b) { return b == Ball::White ? m_white : m_red; }
    BallMotion& motion(Ball b) { return b == Ball::White ? m_whiteMotion : m_redMotion; }
    Vec centreOf(const Disc& d) const;
    void setCentre(BallMotion& m, Vec c);
    void setDir(BallMotion& m, Vec d);
    void setSinkStep(Sinking& s, int32_t k);
    void startSinking(Sinking& s, int pocket);
    Sink sinkTick(Sinking& s);
    Roll afterMove(Ball b, int strength);

    double m_scale = 1, m_offsetX = 0;
    Disc m_white, m_red, m_aim;
    BallMotion m_whiteMotion, m_redMotion;
    Sinking m_whiteSink, m_redSink;
    bool m_aimEnabled = false, m_shotEnabled = false, m_strengthEnabled = true;
    int m_potted = -1;
};

} // namespace qv::pool
