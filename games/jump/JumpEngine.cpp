/*
 * Runs a platform game with quiz questions on a fixed design surface, without drawing anything
 * itself. Each timer has a tick method that moves one thing, and walls, ground and crumbling
 * floors are found by asking ColourAt what colour a point would show. Monsters, spikes and lack of
 * air all go through hitFlash, and flashTick then takes the life. Letter boxes are tested by
 * rectangle and lead through answerCheck to nextQuestion. A first level needs newGame before play,
 * a later one takeOver, which picks up what nextQuestion left in the program state.
 */
#include "JumpEngine.h"
#include "activities/frame/KeptValues.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "quizzes/kit/QuestionKit.h"
#include <cmath>

namespace qv::jump {

namespace enginedetail {

// What a level window keeps from one load to the next.
struct JumpKept {
    // Indexed by the level number itself, so place 0 is spare and levels 1 to 5 fit.
    std::array<bool, 6> levelComplete{};
    int jumpTicks = 0;   // level 1's
};
JumpKept& KeptOf() { return activity::Kept<JumpKept>(); }

constexpr double kDesignWidth = 11910, kDesignHeight = 8235;
constexpr int kStep = 60;
// With 60 a tick, an unhindered jump rises 18 * 60 = 1080.
constexpr int kJumpTicks = 18;
constexpr double kBottomOfPlay = 6400;
// Equals the span of the floor and ceiling probes, ten steps of 37, so rectangle tests and colour
// probes agree on the figure's width.
constexpr int kTouchWidth = 370;
// Strips are 45 high but only 30 apart, so neighbours overlap by 15 and leave no gap. The lift
// also moves by kWaterRise.
constexpr int kWaterStrip = 45, kWaterRise = 30;

// The right and bottom edges are left out, so a point where two rectangles meet belongs to just
// one of them.
bool Inside(const Rect& r, double x, double y)
{
    return x >= r.left && x < r.right() && y >= r.top && y < r.bottom();
}

bool IsRed(long c) { return c == kRed; }
// The colours that bear the figure. Red also blocks it sideways and overhead, while blue and black
// can be walked and jumped through. Letter boxes and water do not hold it.
bool Holds(long c) { return c == kRed || c == kBlue || c == kBlack; }

// Rnd stays below 1, so the result runs from 0 to kBoxes - 1.
int Draw48() { return static_cast<int>(std::floor(Rnd() * kBoxes)); }

} // namespace enginedetail

using namespace enginedetail;

// The ratios shape the movement: Jump runs at 10 and Timer1 at 20, so the 18 ticks of a jump leave
// time for about nine sideways steps, or 540, if the timers keep pace.
int TimerInterval(Timer t, const LevelMap& map)
{
    switch (t) {
    case Timer::Timer1: return 20;
    case Timer::Jump:
    case Timer::Drop: return 10;
    case Timer::Collapse: return 200;
    case Timer::Lift: return map.liftInterval;
    case Timer::Walk:
    case Timer::Spike:
    case Timer::Answer: return 50;
    case Timer::Monster1:
    case Timer::Monster2:
    case Timer::FloorMove:
    case Timer::Flash: return 30;
    case Timer::Air:
    case Timer::Flood: return 100;
    }
    return 100;
}

// Strict comparisons, so edges that merely meet don't touch. A figure at left 1000 reaches to
// 1370: a rectangle starting at 1369 is touched, one starting at 1370 is not.
bool FigureTouches(const Rect& figure, const Rect& r)
{
    return r.right() > figure.left && figure.left + kTouchWidth > r.left && r.bottom() > figure.top &&
           figure.bottom() > r.top;
}

JumpEngine::JumpEngine(int level, PictureReader pictures)
    : jumpTicks(level == 1 ? KeptOf().jumpTicks : m_ownTicks), m_map(Level(level)), m_pictures(std::move(pictures))
{
    // The moving things are set from the map, and the map's own values stay as the starting places
    // that flashTick and floorTick go back to.
    figure = {m_map.figure.left, m_map.figure.top, kFigureWidth, kFigureHeight};
    solids = m_map.solids;
    crumbles = m_map.crumbles;
    spikes = m_map.spikes;
    upSpikes = m_map.upSpikes;
    monsters = {Rect{m_map.monster1.left, m_map.monster1.top, kMonsterSide, kMonsterSide},
                Rect{m_map.monster2.left, m_map.monster2.top, kMonsterSide, kMonsterSide}};
    for (int b = 0; b < kBoxes; ++b)
        boxes[static_cast<size_t>(b)].r = {m_map.boxes[static_cast<size_t>(b)].left, m_map.boxes[static_cast<size_t>(b)].top,
                                           kBoxSide, kBoxSide};
    if (m_map.waterTopLimit > 0) {
        // The design strip, then one 30 higher while the newest lies below the limit.
        water.push_back({{720, 6360, 9615, kWaterStrip}, true, false});
        // Index 0 is the lowest strip and the last one the surface. A limit of 6300 gives tops of
        // 6360, 6330 and 6300, so the water starts full at level 2.
        while (water.back().r.top > m_map.waterTopLimit) {
            Strip s = water.back();
            s.r.top -= kWaterRise;
            water.push_back(s);
        }
        waterTopIndex = waterLevel = static_cast<int>(water.size()) - 1;
    }
    m_levelShown = level;
    // Only level 1 carries on from the kept jump count.
    if (level > 1) jumpTicks = 0;
    // At design every game timer but the jump's and the flash's runs; level 1's fall starts
    // with the load, the other levels' with their first question.
    m_running.fill(true);
    setRunning(Timer::Jump, false);
    setRunning(Timer::Flash, false);
    setRunning(Timer::Flood, m_map.waterTopLimit > 0);
}

// ----- timers ---------------------------------------------------------------------------

void JumpEngine::startTimers()
{
    // With no lives left the game stays stopped, whoever asks. Jump and Flash are not in the list
    // below because a key and a hit start them.
    if (state().JumpLives == 0) return;
    for (Timer t : {Timer::Timer1, Timer::Drop, Timer::Collapse, Timer::Lift, Timer::Spike, Timer::Walk, Timer::Monster1,
                    Timer::Monster2, Timer::FloorMove, Timer::Answer, Timer::Air})
        setRunning(t, true);
    if (m_map.waterTopLimit > 0) setRunning(Timer::Flood, true);
}

// Flash is spared so that a hit already under way can still end in flashTick. A jump is cut off
// with its count left as it was.
void JumpEngine::stopTimers()
{
    for (int t = 0; t < kTimerCount; ++t)
        if (static_cast<Timer>(t) != Timer::Flash) m_running[static_cast<size_t>(t)] = false;
}

// ----- the colour probes ----------------------------------------------------------------

long JumpEngine::ColourAt(double x, double y) const
{
    // Looks from front to back and returns the first colour found, so the order of these loops
    // decides what hides what. Lists are read from their end, as later items lie in front. Points
    // off the surface count as white, that is, empty.
    if (x < 0 || y < 0 || x >= kDesignWidth || y >= kDesignHeight) return kWhite;
    // An empty result lets the search go on to whatever lies behind the picture. Without a picture
    // reader, monsters and spikes have no colour at all.
    const auto picture = [&](Picture p, const Rect& r) -> std::optional<long> {
        if (!Inside(r, x, y) || !m_pictures) return std::nullopt;
        return m_pictures(p, (x - r.left) / r.width, (y - r.top) / r.height, r.width, r.height);
    };
    for (int m = 1; m >= 0; --m)
        if (auto c = picture(m == 0 ? Picture::Monster1 : Picture::Monster2, monsters[static_cast<size_t>(m)])) return *c;
    for (auto it = upSpikes.rbegin(); it != upSpikes.rend(); ++it)
        if (!it->hidden)
            if (auto c = picture(Picture::StandingSpike, it->r)) return *c;
    for (auto it = spikes.rbegin(); it != spikes.rend(); ++it)
        if (!it->hidden)
            if (auto c = picture(Picture::HangingSpike, it->r)) return *c;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->visible && Inside(it->r, x, y)) return kYellow;
    for (auto it = crumbles.rbegin(); it != crumbles.rend(); ++it)
        if (!it->hidden && Inside(it->r, x, y)) return it->colour;
    for (auto it = solids.rbegin(); it != solids.rend(); ++it)
        if (!it->hidden && Inside(it->r, x, y)) return it->colour;
    for (auto it = water.rbegin(); it != water.rend(); ++it)
        if (it->visible && Inside(it->r, x, y)) return kWater;
    // The empty background answers black during a flash, and black is also a colour that holds the
    // figure, so probes made then depend on the flash.
    return flash ? kBlack : kWhite;
}

// Makes eleven probes, both ends included: a step of 37 covers 370 and one of 45 covers 450. A
// thing narrower than the step can fall between two probes.
bool JumpEngine::lineHas(double x0, double dx, double y0, double dy, const std::function<bool(long)>& match) const
{
    for (int k = 0; k <= 10; ++k)
        if (match(ColourAt(x0 + k * dx, y0 + k * dy))) return true;
    return false;
}

// Checks one upright line from the figure's top to 450 below it, and only red stops a walk.
bool JumpEngine::figureBlocked(double x, double y0) const { return lineHas(x, 0, y0, 45, IsRed); }

// ----- keys and movement ----------------------------------------------------------------

bool JumpEngine::keyDown(int keyCode)
{
    // True is returned for X alone, as a signal to the caller, and the other keys are dealt with
    // here. With no lives left X is ignored too.
    if (state().JumpLives == 0) return false;
    switch (keyCode) {
    case kKeyX:
        return true;
    case kKeyLeft:
        walkingLeft = true;
        heldKey = kKeyLeft;
        // The flag and the held key are set even when a wall blocks the step, so the figure goes
        // on walking on the spot.
        if (!figureBlocked(figure.left - 60, figure.top)) figure.left -= kStep;
        return false;
    case kKeyRight:
        walkingRight = true;
        heldKey = kKeyRight;
        if (!figureBlocked(figure.left + figure.width + 60, figure.top)) figure.left += kStep;
        return false;
    case kKeyUp:
        if (!running(Timer::Jump) && onGround) {
            // A jump cut off by stopTimers leaves its count behind, which would shorten this one.
            jumpTicks = 0;
            setRunning(Timer::Jump, true);
        }
        return false;
    default:
        return false;
    }
}

void JumpEngine::standStill()
{
    walkingLeft = walkingRight = false;
    face = Face::Standing;
    heldKey = kNoKey;
}

void JumpEngine::keyUp(int keyCode)
{
    if (state().JumpLives == 0) return;
    if (keyCode == kKeyLeft || keyCode == kKeyRight) standStill();
}

// Repeats the held arrow as if pressed again, which makes walking steady. The up key is never
// stored as held, so this can't start a jump.
void JumpEngine::timer1Tick() { keyDown(heldKey); }

void JumpEngine::walkTimerTick()
{
    walkTick = !walkTick;
    const bool tick = walkTick;
    if (walkingLeft) face = tick ? Face::LeftTick : Face::LeftTock;
    // Tested second, so right wins if both flags are set.
    if (walkingRight) face = tick ? Face::RightTick : Face::RightTock;
}

// Drop is switched off on every tick, since startTimers may have turned it on during the jump. A
// red ceiling stops the rise but the tick still counts, so a blocked jump hangs there until its 18
// ticks are over.
void JumpEngine::jumpTick()
{
    setRunning(Timer::Drop, false);
    if (!lineHas(figure.left, 37, figure.top - 60, 0, IsRed)) {
        figure.top -= kStep;
        onGround = false;
    }
    if (++jumpTicks >= kJumpTicks) {
        jumpTicks = 0;
        setRunning(Timer::Jump, false);
        setRunning(Timer::Drop, true);
    }
}

void JumpEngine::dropTick()
{
    // Below this line the figure stands even if no block is under it.
    if (figure.bottom() > kBottomOfPlay) {
        onGround = true;
        return;
    }
    // The row of probes lies 515 below the figure's top: at top 1000 it reads y 1515, from the
    // left edge to 370 further right.
    if (lineHas(figure.left, 37, figure.top + 515, 0, Holds)) {
        onGround = true;
        return;
    }
    figure.top += kStep;
    onGround = false;
}

// ----- moving platforms ------------------------------------------------------------------

bool JumpEngine::carried(const Rect& lift, bool up) const
{
    const Rect& f = figure;
    // The figure must stand within a narrow band above the lift. For a lift at 3000 its top has to
    // lie between 2440 and 2600, both ends excluded. The rule across then depends on the level and
    // the direction.
    if (!(lift.top - 560 < f.top && f.top < lift.top - 400)) return false;
    switch (up ? m_map.carryUp : m_map.carryDown) {
    case Carry::Overlap: return lift.right() > f.left && f.left + kTouchWidth > lift.left;
    case Carry::FullyOn: return f.left >= lift.left && lift.right() > f.right();
    case Carry::MiddleStrip: return f.left + 200 > lift.left && f.left + 175 < lift.right();
    }
    return false;
}

void JumpEngine::liftTick()
{
    Rect& lift = solids[static_cast<size_t>(kLiftBlock)].r;
    int moved = 0;
    if (liftUp) {
        if (lift.top > m_map.liftTop) moved = -kWaterRise;
        else liftUp = false;
    } else {
        if (lift.top < m_map.liftBottom) moved = kWaterRise;
        else liftUp = true;
    }
    // At either limit the tick only turns the lift round, so it rests for one tick.
    if (moved == 0) return;
    lift.top += moved;
    // Tested against the lift's new place, after the move.
    if (carried(lift, moved < 0)) {
        figure.top += moved;
        return;
    }
    // A figure off the 60-twip grid settles onto what lies below it.
    if (!onGround || figure.top % kStep == 0) return;
    // Any colour but white below stops the settling. A figure at 2430 is 30 off the grid and needs
    // three ticks of 10 to reach 2460, where the test above ends it.
    for (int k = 0; k <= 5; ++k)
        if (ColourAt(figure.left + 74 * k, figure.top + 500) != kWhite) return;
    figure.top += 10;
}

// The left limit is read from the map, as the block itself moves. The figure is not carried along,
// and a turn takes one tick without movement.
void JumpEngine::floorTick()
{
    Rect& f = solids[static_cast<size_t>(kFloorBlock)].r;
    const int leftLimit = m_map.solids[static_cast<size_t>(kFloorBlock)].r.left;
    if (floorRight) {
        if (f.left < leftLimit + m_map.floorRange) f.left += m_map.floorStep;
        else floorRight = false;
    } else {
        if (f.left > leftLimit) f.left -= m_map.floorStep;
        else floorRight = true;
    }
}

// Runs only while black lies under the figure, then wears down each crumbling block in the band
// beneath it.
void JumpEngine::collapseTick()
{
    if (!lineHas(figure.left, 37, figure.top + 515, 0, [](long c) { return c == kBlack; })) return;
    onGround = true;
    for (Block& b : crumbles) {
        Rect& r = b.r;
        const bool under = r.right() > figure.left && r.left < figure.left + kTouchWidth && r.top - 560 < figure.top &&
                           figure.top < r.top - 400;
        if (!under || b.hidden) continue;
        // Height and top change together, so the block sinks from above while its bottom stays
        // put. A block 120 high is hidden on the seventh tick, when it reaches 50.
        r.height -= 10;
        r.top += 10;
        if (r.height < 60) b.hidden = true;
    }
}

// ----- hazards ---------------------------------------------------------------------------

void JumpEngine::monsterTick(int m)
{
    Rect& r = monsters[static_cast<size_t>(m)];
    bool& right = monsterRight[m];
    // The first monster starts at its left limit, the second at its right one, so each range takes
    // one end from the starting place.
    const int leftLimit = m == 0 ? m_map.monster1.left : m_map.monster2Left;
    const int rightLimit = m == 0 ? m_map.monster1Right : m_map.monster2.left;
    if (right) {
        if (r.left < rightLimit) r.left += kStep;
        else {
            right = false;
            return;
        }
    } else {
        if (r.left > leftLimit) r.left -= kStep;
        else {
            right = true;
            return;
        }
    }
    // The touch test uses a body 495 high in place of the figure's own height, and is skipped on a
    // tick that turns the monster.
    const Rect body{figure.left, figure.top, figure.width, 495};
    if (FigureTouches(body, r)) hitFlash();
}

// A hanging spike hits when the figure's top is within its height, a standing one when the
// figure's bottom is.
void JumpEngine::spikeTick()
{
    const Rect& f = figure;
    const auto across = [&](const Rect& s) { return s.right() > f.left && f.left + kTouchWidth > s.left; };
    for (const Block& s : spikes)
        if (across(s.r) && s.r.bottom() > f.top && f.top > s.r.top) hitFlash();
    for (const Block& s : upSpikes)
        if (across(s.r) && s.r.bottom() > f.bottom() && f.bottom() > s.r.top) hitFlash();
}

// Takes no life itself. Further hits before the flash ends only set the same flag again, so
// together they cost one life.
void JumpEngine::hitFlash()
{
    flash = true;
    setRunning(Timer::Flash, true);
}

void JumpEngine::flashTick(bool windowShown)
{
    setRunning(Timer::Flash, false);
    flash = false;
    // In level 1 a hit that ends while the window isn't shown costs nothing, as that level's
    // timers already run from the load.
    if (level() == 1 && !windowShown) return;
    int& lives = state().JumpLives;
    if (lives > 0) --lives;
    if (lives == 0) {
        stopTimers();
        if (gameOver) gameOver();
        return;
    }
    standStill();
    // Movement is stopped before the message and started again only after everything has been put
    // back.
    stopTimers();
    if (lifeMessage) lifeMessage();
    // Blocks are restored by index, so crumbles must keep the map's order and length.
    for (size_t i = 0; i < crumbles.size(); ++i) {
        crumbles[i].r.height = m_map.crumbles[i].r.height;
        crumbles[i].r.top = m_map.crumbles[i].r.top;
        crumbles[i].hidden = false;
    }
    // The second monster goes back to one width left of its starting place, and the first stays
    // where it is. Score, marks and the question are kept.
    monsters[1].left = m_map.monster2.left - monsters[1].width;
    figure.left = m_map.figure.left;
    figure.top = m_map.figure.top;
    air = kFullAir;
    airShown = true;
    startTimers();
}

void JumpEngine::floodTick()
{
    if (water.empty()) return;
    const auto strip = [&](int k) -> Strip& { return water[static_cast<size_t>(k)]; };
    if (!floodFilling) {
        // The surface goes down one strip a tick to lowestWater and then back up, with one idle
        // tick at each turn. lowestWater must not be negative, because waterLevel indexes the
        // strips.
        if (waterLevel <= m_map.lowestWater) {
            floodFilling = true;
        } else {
            strip(waterLevel).visible = false;
            --waterLevel;
            strip(waterLevel).border = true;
        }
    } else {
        if (waterLevel < waterTopIndex) {
            strip(waterLevel).border = false;
            ++waterLevel;
            strip(waterLevel).visible = true;
            strip(waterLevel).border = true;
        } else {
            floodFilling = false;
        }
    }
    // A figure whose top is below the surface uses air faster by the level's factor, until a later
    // tick finds it above.
    drainFactor = figure.top > strip(waterLevel).r.top ? m_map.drainUnderWater : 1;
}

void JumpEngine::airTick()
{
    const double d = 30.0 * (m_map.waterTopLimit > 0 ? drainFactor : 1);
    // Air equal to one tick's use counts as run out. At 30 a tick, 60 goes to 30 and the next tick
    // is a hit. The supply is filled again by flashTick.
    if (air > d) {
        air -= d;
        return;
    }
    airShown = false;
    hitFlash();
}

// ----- the question cycle ----------------------------------------------------------------

bool JumpEngine::levelComplete() const { return KeptOf().levelComplete[static_cast<size_t>(level())]; }

int JumpEngine::pair() const
{
    // Falls back to pair 0 when there is no order yet or the position is outside it.
    return m_pos >= 0 && m_pos < static_cast<int>(m_order.size()) ? m_order[static_cast<size_t>(m_pos)] : 0;
}

QString JumpEngine::question() const { return state().JumpQuestions(pair()); }

QString JumpEngine::candidate(int slot) const
{
    const size_t p = static_cast<size_t>(pair());
    if (p >= m_candidates.size() || slot < 0 || slot > 3) return QString();
    return m_candidates[p][static_cast<size_t>(slot)];
}

void JumpEngine::drawCandidates()
{
    const int n = state().ItemCount.toInt();
    std::vector<QString> answers;
    for (int i = 0; i < n; ++i) answers.push_back(state().JumpAnswers(i));
    // Every pair gets four empty texts first, so one skipped below still has a full row.
    m_candidates.assign(static_cast<size_t>(n), {});
    for (int i = 0; i < n; ++i) {
        const std::optional<quiz::Alternatives> alt = quiz::DrawAlternatives(answers, i, 4);
        if (!alt) continue;   // the load refused the data that could leave a pair without them
        for (int j = 0; j < 4; ++j) m_candidates[static_cast<size_t>(i)][static_cast<size_t>(j)] = alt->options[static_cast<size_t>(j)];
    }
}

void JumpEngine::drawLetters(bool avoidShown)
{
    std::array<int, 8> drawn{};
    for (int n = 0; n < 8; ++n) {
        for (;;) {
            const int b = Draw48();
            // Retries until a free box turns up. With 8 boxes shown and 7 already drawn, there
            // must be at least 16 in all or this would never end.
            bool taken = avoidShown && boxes[static_cast<size_t>(b)].visible;
            for (int k = 0; k < n && !taken; ++k) taken = drawn[static_cast<size_t>(k)] == b;
            if (taken) continue;
            drawn[static_cast<size_t>(n)] = b;
            break;
        }
    }
    // Hidden only after the draw, which still needed to know the boxes on view.
    for (LetterBox& box : boxes) box.visible = false;
    for (int n = 0; n < 8; ++n) {
        LetterBox& box = boxes[static_cast<size_t>(drawn[static_cast<size_t>(n)])];
        // Each letter gets two boxes: draws 0 and 1 are A, 2 and 3 are B, and so on up to D.
        box.slot = n / 2;
        box.caption = QString(QChar('A' + n / 2));
        box.visible = true;
    }
}

bool JumpEngine::newGame()
{
    ProgramState& st = state();
    const quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    const int n = pairs.count();
    for (int i = 0; i < n; ++i) st.JumpAnswers(i) = pairs.answer(i);
    m_pos = 0;
    st.JumpAnswered = 0;
    Randomize();
    // A blank answer becomes a space, so it can't equal the empty text that candidate gives for a
    // slot out of range. Several blanks count as one distinct answer below.
    for (int i = 0; i < n; ++i)
        if (st.JumpAnswers(i).isEmpty()) st.JumpAnswers(i) = QStringLiteral(" ");
    std::vector<QString> answers;
    for (int i = 0; i < n; ++i) answers.push_back(st.JumpAnswers(i));
    // Four different answers are needed to fill four options. On refusal the stored answers, the
    // position and the answered count have already been replaced, but lives, score and questions
    // have not.
    if (quiz::DistinctCount(answers) < 4) return false;
    for (int i = 0; i < n; ++i) st.JumpQuestions(i) = pairs.prompt(i);
    Randomize();
    drawCandidates();
    m_order = quiz::PlacedOrder(n);
    drawLetters(false);
    st.JumpLives = 3;
    st.JumpScore = 0;
    ++m_serial;
    return true;
}

// Reads back the options and order saved at the end of the level before. The saved position is
// that of the question last answered, so nextQuestion is called to step past it.
void JumpEngine::takeOver()
{
    ProgramState& st = state();
    const int n = st.ItemCount.toInt();
    m_candidates.assign(static_cast<size_t>(n), {});
    m_order.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 4; ++j) m_candidates[static_cast<size_t>(i)][static_cast<size_t>(j)] = st.JumpCandidates(j, i);
        m_order[static_cast<size_t>(i)] = st.JumpOrder(i);
    }
    m_pos = st.JumpOrderPos;
    for (LetterBox& b : boxes) b.visible = false;
    nextQuestion();
}

Touch JumpEngine::answerTick()
{
    Touch result = Touch::None;
    for (int b = 0; b < kBoxes; ++b) {
        const LetterBox& box = boxes[static_cast<size_t>(b)];
        if (!box.visible || !FigureTouches(figure, box.r)) continue;
        // nextQuestion raises the serial with each new question, which is how a right answer is
        // noticed here. The loop then goes on over the newly drawn letters.
        const int serial = m_serial;
        answerCheck(box.slot, b);
        if (levelComplete()) return Touch::LevelEnd;
        if (m_serial != serial) result = Touch::Scored;
    }
    return result;
}

void JumpEngine::answerCheck(int slot, int touchedBox)
{
    // Holds the index of the box, not the number of its letter.
    touchedSlot = touchedBox;
    ProgramState& st = state();
    // Compares texts, not positions, so an option that reads the same as the answer is right.
    if (candidate(slot) == st.JumpAnswers(pair())) {
        st.JumpScore += static_cast<int>(std::floor(air / 10));
        // Turns the running count into a place within the level: in level 2 a count of 20 gives 20
        // - 16 = 4. It must be read before nextQuestion raises the count.
        const int mark = st.JumpAnswered - 16 * (level() - 1);
        if (mark >= 0 && mark < 16) marks[static_cast<size_t>(mark)] = true;
        nextQuestion();
        return;
    }
    boxes[static_cast<size_t>(touchedBox)].visible = false;
    // A wrong letter costs 3000 but leaves at least 60: 5000 becomes 2000, while 3120 becomes 60.
    // The other box with the same letter stays on view.
    air = air > 3120 ? air - 3000 : 60;
}

void JumpEngine::nextQuestion()
{
    ProgramState& st = state();
    const int n = st.ItemCount.toInt();
    // Checked before the count goes up, so endAnswered is the count while the level's last
    // question is being answered.
    if (level() < 5 && st.JumpAnswered == m_map.endAnswered) {
        KeptOf().levelComplete[static_cast<size_t>(level())] = true;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < 4; ++j) st.JumpCandidates(j, i) = m_candidates[static_cast<size_t>(i)][static_cast<size_t>(j)];
            st.JumpOrder(i) = m_order[static_cast<size_t>(i)];
        }
        st.JumpOrderPos = m_pos;
        stopTimers();
        // stopTimers leaves the flash running, and a hit still pending would take a life after the
        // level was won.
        setRunning(Timer::Flash, false);
        if (levelMessage) levelMessage(level());
        return;
    }
    if (level() == 5 && st.JumpAnswered == m_map.endAnswered) {
        marks.fill(false);
        st.JumpScore += st.JumpLives * 1000;
        stopTimers();
        if (levelMessage) levelMessage(m_nextLevelNumber - 1);
        startTimers();
        m_levelShown = m_nextLevelNumber++;
        // Raised to 64 just below, which answerCheck maps to mark 64 - 16 * 4 = 0, so the last
        // level starts again in place. Each life left has earned 1000.
        st.JumpAnswered = 63;
    }
    ++m_pos;
    ++st.JumpAnswered;
    // When all pairs have been asked, the options and the order are drawn afresh and the questions
    // go round again.
    if (m_pos >= n) {
        m_pos = 0;
        Randomize();
        drawCandidates();
        m_order = quiz::PlacedOrder(n);
    }
    drawLetters(true);
    air = kFullAir;
    airShown = true;
    ++m_serial;
}

// The flag outlives the window. Left set, it would make answerTick report the level's end at the
// first letter touched.
void ClearLevelComplete(int level) { KeptOf().levelComplete[static_cast<size_t>(level)] = false; }

} // namespace qv::jump
