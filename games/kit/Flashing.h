#pragma once
// A box that flashes in warning colours: a number of ticks of 50 ms (30 unless the game
// asks for another count), each drawing one of five colours by Int(Rnd x 5) (red, yellow,
// orange, dark red, white). The tick that finds the flashes done ends the flashing; the
// window then puts its own colour back. The state is plain; the window's 50 ms timer
// calls tick() and paints colour().
//
//   games::Flashing flashing{60};                      // or {} for the usual 30
//   flashing.start();                                  // with the window's timer
//   void frmX::Timer3_Timer() {
//       if (flashing.tick() == Flashing::Tick::Flash) { paint(flashing.colour()); return; }
//       Timer3.setEnabled(false); ...what follows the flashing...
//   }
#include <array>
#include <cstdint>

namespace qv::games {

class Flashing {
public:
    static constexpr int kFlashes = 30;
    static constexpr int kIntervalMs = 50;
    // 0xRRGGBB by the drawn index 0 to 4.
    static constexpr std::array<uint32_t, 5> kColours{0xFF0000, 0xFFFF00, 0xFF8000, 0x800000, 0xFFFFFF};

    // flashes: how many flashes one flashing shows (at least 1).
    explicit Flashing(int flashes = kFlashes) : m_flashes(flashes < 1 ? 1 : flashes) {}

    enum class Tick {
        Flash,   // one more flash: colour() is the colour to show
        Done     // the flashes are over: the count is back at 0 and the flashing stopped
    };

    // Starts (or starts again) from no flash done.
    void start();
    // Stops without finishing (a new game, the window closing).
    void stop();
    bool running() const { return m_running; }
    // Flashes done so far, 0 to flashes().
    int count() const { return m_count; }
    // The number of flashes one flashing shows.
    int flashes() const { return m_flashes; }
    // The colour of the last flash.
    uint32_t colour() const { return m_colour; }

    // One tick of the timer. A tick while not running is Done and changes nothing.
    Tick tick();

private:
    int m_flashes = kFlashes;
    bool m_running = false;
    int m_count = 0;
    uint32_t m_colour = kColours[1];
};

} // namespace qv::games
