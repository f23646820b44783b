#pragma once
// The scene of Ravid Odida and its six animations, without the window: the crane's
// hanging storey and cable, the storeys and the tower core, the sun, its smile, the
// sky and the clouds. Places are the window's present twips under the layout scale LS
// and the centring offset in force (tops and heights scale, lefts also take the
// offset), so that a step is Int((target - 600 x LS) / 25) as the window sees it; a
// relayout rescales them. Colours are &HBBGGRR.
//
//   scene.setUp(MatchTower(12), LS, offsetX);
//   scene.drop(step);                        // a right answer
//   while (scene.running(Animation::Drop)) scene.tick(Animation::Drop);   // one per timer tick
#include <array>
#include <cstddef>
#include <vector>

namespace qv::tower {

inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kSkyDay = 0xFFFF00;
inline constexpr unsigned kSkyEvening = 0xC0C000;
inline constexpr unsigned kSkyDusk = 0x808000;
inline constexpr unsigned kSkyNight = 0x404040;
inline constexpr unsigned kCloudDay = 0xFFFFFF;
inline constexpr unsigned kCloudEvening = 0xE0E0E0;
inline constexpr unsigned kCloudDusk = 0xC0C0C0;
inline constexpr unsigned kCloudNight = 0x808080;
inline constexpr unsigned kBlinkGreen = 0x00FF00;
// The finale's window colours, drawn by Int(Rnd * 8).
inline constexpr std::array<unsigned, 8> kFinaleColours = {0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x80FFFF,
                                                          0xC0E0FF, 0x8080FF, 0x0000FF, 0x0080FF};

inline constexpr int kStoreySlots = 15;      // storey labels 0..14; 15 is the hanging one
inline constexpr int kCableTop = 600;        // the hanging storey's top and the cable's end, design
inline constexpr int kSunLeft = 120;         // design
inline constexpr int kCoreBottom = 7500;     // the tower core reaches down to here, design

// The timers: Timer1 finale, Timer2 collapse, Timer5 dusk, Timer6 drop, Timer7 fall,
// Timer8 cable up.
enum class Animation { Finale, Collapse, Dusk, Drop, Fall, CableUp };
inline constexpr int kAnimations = 6;

// The design of a tower: the tops of its storeys from the bottom one up and their
// height, and the hanging storey's height.
struct TowerShape {
    std::vector<int> tops;
    int height = 0;
    int hangingHeight = 0;
};
// The tower over match pairs: `storeys` storeys (8 to 15) with gaps of 120 filling the
// height from the top of storey 14 (720) to the bottom of storey 0 (7815); the height
// is rounded half to even.
TowerShape MatchTower(int storeys);
// The tower over a passage: 15 storeys of 375 at 7440 - 480 x i.
TowerShape PassageTower();

class TowerScene {
public:
    enum class Tick {
        None,
        Landed,      // the drop or the fall has put the storey on the tower
        Next,        // the cable is up below the last storey: the next question follows
        Collapsed,   // the entrance storey has gone: rubble, and the dusk begins
        SunSet       // the dusk is over
    };

    void setUp(TowerShape shape, double scale, int offsetX);
    // The layout changed: every place follows, as the controls' tags do.
    void rescale(double scale, int offsetX);
    double scale() const { return m_ls; }
    int offsetX() const { return m_offset; }

    int storeyCount() const { return static_cast<int>(m_shape.tops.size()); }
    const TowerShape& shape() const { return m_shape; }
    double storeyTop(int i) const;
    double storeyHeight() const { return m_shape.height * m_ls; }
    bool storeyShown(int i) const;
    unsigned storeyBack(int i) const;

    bool hangingShown() const { return m_hangingShown; }
    double hangingTop() const { return m_hangingTop; }
    double hangingHeight() const { return m_shape.hangingHeight * m_ls; }
    // The storey the hanging one becomes (its picture: the entrance storey for 0).
    int hangingStorey() const { return m_hangingStorey; }
    double cableY2() const { return m_cableY2; }

    bool coreShown() const { return m_coreShown; }
    double coreTop() const { return m_coreTop; }
    double coreHeight() const { return m_coreHeight; }
    bool rubbleShown() const { return m_rubbleShown; }

    bool sunShown() const { return m_sunShown; }
    double sunLeft() const { return m_sunLeft; }
    bool smileShown() const { return m_smileShown; }
    double smileLeft() const { return m_smileLeft; }
    double smileHeight() const { return m_smileHeight; }
    bool smilingUp() const { return m_smileUp; }
    unsigned sky() const { return m_sky; }
    unsigned clouds() const { return m_clouds; }
    // The border of the right answer's frame while the dusk blinks it (white or green).
    unsigned blinkBorder() const { return m_blinkBorder; }
    bool blinking() const { return m_blinkStarted; }

    bool running(Animation a) const { return m_running[static_cast<size_t>(a)]; }

    // A right answer: storey `step` comes down.
    void drop(int step);
    // A wrong answer: storey `step` falls.
    void fall(int step);
    // NEXT: the hanging storey goes back up under the crane as storey `step`.
    void readyHanging(int step);
    // One tick of a running animation; nothing when it is not running.
    Tick tick(Animation a);

private:
    int stepOf(int storey) const;
    void land(int storey);
    Tick tickDrop();
    Tick tickCableUp();
    Tick tickFall();
    Tick tickCollapse();
    Tick tickDusk();
    void tickFinale();
    void set(Animation a, bool on) { m_running[static_cast<size_t>(a)] = on; }

    TowerShape m_shape;
    double m_ls = 1;
    int m_offset = 0;
    std::array<bool, kStoreySlots> m_shown{};
    std::array<unsigned, kStoreySlots> m_back{};
    bool m_hangingShown = true;
    double m_hangingTop = kCableTop;
    int m_hangingStorey = 0;
    double m_cableY2 = kCableTop;
    int m_step = 0;   // the storey coming down, or the top one of a collapse
    bool m_coreShown = true;
    double m_coreTop = 7560, m_coreHeight = 135;
    bool m_rubbleShown = false;
    bool m_sunShown = true;
    double m_sunLeft = kSunLeft;
    bool m_smileShown = false;
    double m_smileLeft = 360, m_smileHeight = 1095;
    bool m_smileUp = true;
    unsigned m_sky = kSkyDay, m_clouds = kCloudDay;
    bool m_blinkState = false;
    bool m_blinkStarted = false;
    unsigned m_blinkBorder = kWhite;
    std::array<bool, kAnimations> m_running{};
};

} // namespace qv::tower
