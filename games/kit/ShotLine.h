#pragma once
// The shot of the shooting games (Invaders, Spin): a line from the gun to the target,
// shown for 50 ms by its own timer. While it shows no further shot is taken, so shots
// come one at a time. The timer is not one of the game's animation timers: it keeps
// running under a message box, so the last shot's line vanishes behind the box.
//
//   ShotLine shot{shootline, shoottimer};           // members, in the window
//   if (!shot.fire(x1, y1, x2, y2)) return;         // a press while it shows: nothing
//   void shoottimer_Timer() { shot.timerTick(); }

namespace qv {
class VbLine;
class VbTimer;
}

namespace qv::games {

class ShotLine {
public:
    static constexpr int kShowMs = 50;

    // The line is hidden and the timer set to 50 ms, off, with timerTick as its handler.
    ShotLine(VbLine& line, VbTimer& timer);

    // Whether a shot may be fired now (the line is not showing).
    bool ready() const;
    // Draws the line between the two points (present twips), records them in its
    // layout tag, shows it and starts the timer; false (nothing drawn) while the line
    // of the last shot still shows.
    bool fire(double x1, double y1, double x2, double y2);
    // The timer's tick: the timer stops and the line hides.
    void timerTick();

private:
    VbLine& m_line;
    VbTimer& m_timer;
    bool m_showing = false;
};

} // namespace qv::games
