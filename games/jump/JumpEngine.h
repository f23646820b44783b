#pragma once
// One Jump! level without its window: the figure steered by the arrow keys over the
// level's blocks, the lift, the moving floor and the crumbling blocks, the spikes, the
// two monsters and the flood, the eight letter boxes of the question on screen, the air
// bar, and the question cycle that runs over the whole game (its data in the program's
// Jump* state). Places are design twips; the window draws them at its layout scale.
//
// Nothing here keeps a map of the level: whether the figure may step, rise or stand is
// read from the colour the level shows at a few points around it (ColourAt), from the
// blocks' rectangles in drawing order and the pictures' own opaque pixels.
//
//   JumpEngine game(1);
//   if (!game.newGame()) refuse;                // level 1's load; levels 2-5: takeOver()
//   game.keyDown(39); game.timer1Tick();        // the keys and the timers' ticks
//   if (game.answerTick() == Touch::LevelEnd) unload;   // the touch test
//   for (Timer t : ...) timer(t).setEnabled(game.running(t));   // the window's timers follow
#include "JumpMaps.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qv::jump {

// The game timers of a level window, and the flood's.
enum class Timer { Timer1, Jump, Drop, Collapse, Lift, Spike, Walk, Monster1, Monster2, FloorMove, Answer, Air, Flash, Flood };
inline constexpr int kTimerCount = 14;
// Milliseconds between ticks (the lift's is the level's).
int TimerInterval(Timer t, const LevelMap& map);

// The figure's pictures, by their resource numbers.
enum class Face { Standing = 101, LeftTick = 102, RightTick = 103, LeftTock = 104, RightTock = 105 };

// The pictures the probes read by their own pixels.
enum class Picture { Monster1, Monster2, HangingSpike, StandingSpike };
// The colour a picture shows at (fx, fy), fractions of its width and height in [0, 1),
// as &HBBGGRR, or nothing where it is transparent (or only partly covered).
using PictureReader = std::function<std::optional<long>(Picture, double fx, double fy, int width, int height)>;
// The pictures as the program draws them.
PictureReader DrawnPictures();

inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyX = 88, kNoKey = 32;

struct LetterBox {
    Rect r;
    bool visible = false;
    int slot = 0;        // the candidate slot of its letter, 0 to 3
    QString caption;     // "A" to "D"
};

enum class Touch { None, Scored, LevelEnd };

class JumpEngine {
public:
    explicit JumpEngine(int level, PictureReader pictures = DrawnPictures());

    int level() const { return m_map.number; }
    const LevelMap& map() const { return m_map; }

    // --- the level's things, design twips --------------------------------------------
    Rect figure;
    Face face = Face::Standing;
    std::vector<Block> solids;      // Label1; the lift and the moving floor among them
    std::vector<Block> crumbles;    // Label2
    std::vector<Block> spikes, upSpikes;
    std::array<Rect, 2> monsters;
    std::array<LetterBox, kBoxes> boxes;
    std::array<bool, 16> marks{};   // the progress marks lit
    double air = kFullAir;          // the air bar's width
    bool airShown = true;
    bool flash = false;             // the black screen of a hit
    struct Strip {
        Rect r;
        bool visible = true;
        bool border = false;
    };
    std::vector<Strip> water;       // levels 4 and 5

    // --- movement state ---------------------------------------------------------------
    bool walkingLeft = false, walkingRight = false;
    int heldKey = kNoKey;
    bool walkTick = true;           // "tick" or "tock": which walking frame shows next
    bool onGround = true;
    int& jumpTicks;                 // level 1 keeps it from one load to the next
    bool liftUp = true, floorRight = true, monsterRight[2] = {true, false};
    bool floodFilling = false;
    int waterLevel = 0, waterTopIndex = 0, drainFactor = 1;

    // --- timers -----------------------------------------------------------------------
    bool running(Timer t) const { return m_running[static_cast<size_t>(t)]; }
    void setRunning(Timer t, bool on) { m_running[static_cast<size_t>(t)] = on; }
    // StartJumpTimers (nothing once no life is left; never the jump or the flash) and
    // StopJumpTimers (all but the flash).
    void startTimers();
    void stopTimers();

    // --- the colour probes --------------------------------------------------------------
    // The colour the level shows at (x, y): the topmost of the figure's monsters, the
    // spikes, the letter boxes, the crumbling and solid blocks and the water, or the
    // background (white; black during a hit's flash). Points outside the window: white.
    long ColourAt(double x, double y) const;

    // --- the keys and the movement timers ---------------------------------------------
    // A key down; true when X asks for the question's sound again (the caller knows the kind).
    bool keyDown(int keyCode);
    void keyUp(int keyCode);
    void timer1Tick();
    void walkTimerTick();
    void jumpTick();
    void dropTick();

    // --- moving platforms, hazards, air -----------------------------------------------
    void liftTick();
    void floorTick();
    void collapseTick();
    void monsterTick(int m);
    void spikeTick();
    // The end of a hit's flash: a life is lost.
    void flashTick(bool windowShown = true);
    void floodTick();
    void airTick();
    void hitFlash();

    // --- the question cycle -----------------------------------------------------------
    // Level 1's load: the game's answers, questions, candidates and order from the open
    // exercise, its first letters, three lives and no score. False (nothing shown) when
    // fewer than four different answers exist.
    bool newGame();
    // Levels 2 to 5: the hand-over taken back, then the level's first question.
    void takeOver();
    // The touch test: the boxes the figure touches, in order, each judged.
    Touch answerTick();
    // The answer check for candidate slot `slot`, the touched box being `touchedBox`.
    void answerCheck(int slot, int touchedBox);
    // The next question, or the level's end.
    void nextQuestion();

    int pair() const;                       // the pair asked
    QString question() const;               // its question: a text or a path
    QString candidate(int slot) const;      // its candidate in slot 0..3
    int questionSerial() const { return m_serial; }   // rises with every new question
    int levelShown() const { return m_levelShown; }   // the number after "Level "
    bool levelComplete() const;
    int touchedSlot = 0;                    // the box touched last

    // The window's part in the middle of a step: the level's message (a level end, or the
    // endless level's 16th answer, with the number completed), the lost life's message
    // and the end of the game.
    std::function<void(int completed)> levelMessage;
    std::function<void()> lifeMessage;
    std::function<void()> gameOver;

private:
    void drawCandidates();
    void drawLetters(bool avoidShown);
    void standStill();
    bool lineHas(double x0, double dx, double y0, double dy, const std::function<bool(long)>& match) const;
    bool figureBlocked(double x, double y0) const;   // a side line with red
    bool carried(const Rect& lift, bool up) const;

    LevelMap m_map;
    PictureReader m_pictures;
    std::array<bool, kTimerCount> m_running{};
    std::vector<std::array<QString, 4>> m_candidates;   // by pair
    std::vector<int> m_order;
    int m_pos = 0;
    int m_serial = 0;
    int m_levelShown = 1;
    int m_nextLevelNumber = 6;
    int m_ownTicks = 0;
};

// LevelComplete of a level window put back once its unload has loaded the next level.
void ClearLevelComplete(int level);

// The figure touches a rectangle as the touch tests see it: 370 twips across from its
// left, its own height down.
bool FigureTouches(const Rect& figure, const Rect& r);

} // namespace qv::jump
