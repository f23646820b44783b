/*
 * Moves two balls over a pool table in timer ticks and decides when they touch, bounce, drop or
 * stop. shoot() gives the white ball a direction; each tick then turns direction, strength and
 * tick count into a step, looks for a contact, and only without one moves the ball, turns it at
 * the cushions and tests pockets and stopping. A potted ball is put back on the table while a
 * separate disc shrinks in the pocket, driven by the sink ticks. Motion is kept in window units
 * with design-unit copies, from which rescale() rebuilds it.
 */
#include "PoolTable.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::pool {

namespace {

int32_t Nearest(double x) { return CLng(x); }

// The playing area's edges and the places at which the cushions lay a ball.
constexpr double kLeftEdge = 840, kRightEdge = 10095, kTopEdge = 1080, kBottomEdge = 6135;
// The edges less one ball size: 10095 - 495 and 6135 - 495, since places are left and top corners.
constexpr double kRightLay = 9600, kBottomLay = 5640;
constexpr double kRadius = 248;   // the ball's radius, made whole upwards

// Bottom left, top left, top right, bottom right, bottom middle, top middle: the same numbering as
// pocketOf() returns.
constexpr Point kPocketDesign[kPockets] = {{600, 5640}, {600, 840}, {9600, 840}, {9600, 5640}, {5100, 5640}, {5100, 840}};

// The share of a step needed to reach a cushion, made whole. A ball lying against the
// cushion with no step across it has nothing to share: it takes 0.
int32_t Share(double gap, int32_t step)
{
    if (step == 0) return 0;
    // The ratio itself is rounded, so a ball crossing from inside gets 0 or 1: a gap of 200 with a
    // step of -300 gives 1, a gap of 100 gives 0.
    return std::abs(Nearest(Nearest(gap) / static_cast<double>(step)));
}

} // namespace

Point PocketDesignPlace(int p) { return (p >= 0 && p < kPockets) ? kPocketDesign[p] : Point{}; }

void PoolTable::setUp(double scale, double offsetX)
{
    // X(), Y() and S() read these two, so they are set before any place is worked out.
    m_scale = scale;
    m_offsetX = offsetX;
    const double size = S(kBallSize);
    m_white = {X(8280), Y(3240), size, size, false};
    m_red = {X(5220), Y(3240), size, size, false};
    m_aim = {X(2400), Y(3240), size, size, false};
    m_whiteMotion = {};
    m_redMotion = {};
    m_whiteSink = {};
    m_redSink = {};
    m_whiteSink.disc = {X(5400), Y(6840), size, size, false};
    m_redSink.disc = {X(4680), Y(6840), size, size, false};
    m_aimEnabled = false;
    m_shotEnabled = false;
    m_strengthEnabled = true;
    m_potted = -1;
}

void PoolTable::rescale(double scale, double offsetX, const Disc& white, const Disc& red, const Disc& aim,
                        const Disc& whiteDisc, const Disc& redDisc)
{
    m_scale = scale;
    m_offsetX = offsetX;
    // Copies the box but keeps the shown flag, which belongs to the table and not to the layout.
    const auto place = [](Disc& d, const Disc& from) {
        d.left = from.left;
        d.top = from.top;
        d.width = from.width;
        d.height = from.height;
    };
    place(m_white, white);
    place(m_red, red);
    place(m_aim, aim);
    place(m_whiteSink.disc, whiteDisc);
    place(m_redSink.disc, redDisc);
    for (BallMotion* m : {&m_whiteMotion, &m_redMotion}) {
        // Scaling from the design copy, not from the previous whole number, keeps rounding errors
        // from adding up over repeated relayouts.
        m->dir = {Nearest(m->dirX * scale), Nearest(m->dirY * scale)};
        m->centre = {Nearest(m->centreX * scale), Nearest(m->centreY * scale)};
    }
    for (Sinking* s : {&m_whiteSink, &m_redSink}) s->step = Nearest(s->stepCopy * scale);
}

Vec PoolTable::centreOf(const Disc& d) const
{
    return {Nearest(d.left + d.width / 2), Nearest(d.top + d.height / 2)};
}

void PoolTable::setCentre(BallMotion& m, Vec c)
{
    m.centre = c;
    m.centreX = c.x / m_scale;
    m.centreY = c.y / m_scale;
}

// Directions are set through here so that the design copy follows; a direct write to dir would be
// lost at the next rescale().
void PoolTable::setDir(BallMotion& m, Vec d)
{
    m.dir = d;
    m.dirX = d.x / m_scale;
    m.dirY = d.y / m_scale;
}

void PoolTable::setSinkStep(Sinking& s, int32_t k)
{
    s.step = k;
    s.stepCopy = k / m_scale;
}

// Moves the box only. The white ball's stored centre stays behind until shoot() or a later tick
// sets it, while redTick() refreshes its own.
void PoolTable::place(Ball b, double left, double top)
{
    disc(b).left = left;
    disc(b).top = top;
}

void PoolTable::setDirection(Ball b, Vec dir) { setDir(motion(b), dir); }

void PoolTable::openPlay()
{
    m_shotEnabled = true;
    m_aimEnabled = true;
    m_aim.shown = true;
    m_white.shown = true;
    m_red.shown = true;
}

void PoolTable::closeQuestion()
{
    m_white.shown = false;
    m_red.shown = false;
    m_aim.shown = false;
    m_strengthEnabled = true;
}

void PoolTable::endPlay()
{
    m_shotEnabled = false;
    m_aimEnabled = false;
}

// Clears the flags and counts but leaves the directions and any sinking as they are.
void PoolTable::stopRolling()
{
    m_whiteMotion.rolling = false;
    m_redMotion.rolling = false;
    m_whiteMotion.tick = 1;
    m_redMotion.tick = 1;
}

bool PoolTable::aimBy(double x, double y)
{
    if (!m_aimEnabled) return false;
    const double left = m_aim.left + x - m_aim.width / 2;
    const double top = m_aim.top + y - m_aim.height / 2;
    // A move that fails at one edge is refused whole, not clamped, so the marker does not slide
    // along the border.
    if (!(left > X(kLeftEdge) && left + m_aim.width < X(kRightEdge) && top > Y(kTopEdge) &&
          top + m_aim.height < Y(kBottomEdge)))
        return false;
    m_aim.left = left;
    m_aim.top = top;
    return true;
}

// Stronger shots tick faster: strength 10 gives 25 ms, 14 gives 19 ms.
int PoolTable::TickInterval(int strength) { return Nearest(40 - 1.5 * strength); }

int PoolTable::shoot(int strength)
{
    // Both boxes have the same size, so the distance between their corners equals that between
    // their centres.
    const int32_t dx = Nearest(m_aim.left - m_white.left);
    const int32_t dy = Nearest(m_aim.top - m_white.top);
    int32_t len = Nearest(std::sqrt(double(dx) * dx + double(dy) * dy));
    // A marker lying exactly on the ball gives length 0; 1 avoids the division by zero and the
    // direction comes out as 0.
    if (len == 0) len = 1;
    // The direction gets a length of about 10000 design units however far the marker is, so
    // distance does not change the speed.
    setDir(m_whiteMotion, {Nearest(dx * 10000.0 * m_scale / len), Nearest(dy * 10000.0 * m_scale / len)});
    m_whiteMotion.rolling = true;
    m_whiteMotion.tick = 1;
    // contact() measures the white ball's path from this centre, so it must be current before the
    // first whiteTick().
    setCentre(m_whiteMotion, centreOf(m_white));
    m_strengthEnabled = false;
    m_shotEnabled = false;
    m_aim.shown = false;
    return TickInterval(strength);
}

Vec PoolTable::StepAt(Vec dir, int strength, int tick)
{
    // The divisor grows with the tick, which slows the ball. At strength 14 the first tick divides
    // by 51.1, so 10000 gives a step of 196; at tick 110 it divides by 1261 and gives 8. It stays
    // positive up to strength 19.
    const double d = 100 - strength * strength / 4.0 + tick * double(tick) / 10.0;
    return {Nearest(dir.x / d), Nearest(dir.y / d)};
}

void PoolTable::moveWithCushions(Disc& b, Vec step, BallMotion& m) const
{
    const int32_t dx = step.x, dy = step.y;
    if (b.left + dx > X(kLeftEdge) && b.left + dx + b.width < X(kRightEdge) && b.top + dy > Y(kTopEdge) &&
        b.top + dy + b.height < Y(kBottomEdge)) {
        b.left += dx;
        b.top += dy;
        return;
    }
    // The turned direction is gathered in a copy, so a ball reaching a corner can turn on both
    // axes before it is stored once.
    Vec dir = m.dir;
    if (b.left + dx <= X(kLeftEdge)) {
        const int32_t f = Share(b.left - X(kLeftEdge), dx);
        b.left = X(kLeftEdge);
        b.top += double(f) * dy;
        dir.x = std::abs(dir.x);
    }
    if (b.left + dx + b.width >= X(kRightEdge)) {
        // Example at scale 1: left 9500, step (196, 50). The gap of -100 gives a share of 1, so
        // the ball lies at 9600, its top moves by 50 and dir.x changes sign.
        const int32_t f = Share(b.left - X(kRightLay), dx);
        b.left = X(kRightLay);
        b.top += double(f) * dy;
        dir.x = -dir.x;
    }
    if (b.top + dy <= Y(kTopEdge)) {
        const int32_t f = Share(b.top - Y(kTopEdge), dy);
        b.top = Y(kTopEdge);
        b.left += double(f) * dx;
        dir.y = std::abs(dir.y);
    }
    if (b.top + dy + b.height >= Y(kBottomEdge)) {
        const int32_t f = Share(b.top - Y(kBottomLay), dy);
        b.top = Y(kBottomLay);
        b.left += double(f) * dx;
        dir.y = -dir.y;
    }
    // The cast is needed because setDir() is not const; it writes only to m and reads the scale.
    const_cast<PoolTable*>(this)->setDir(m, dir);
}

int PoolTable::pocketOf(const Disc& b) const
{
    // The tests use the box's corner after the cushions have laid the ball: one laid at (9600,
    // 5640) is beyond 9360 and 5360 and drops into pocket 3.
    const double l = b.left, t = b.top;
    const bool low = t > Y(5360), high = t < Y(1400);
    if (l < X(1000) && low) return 0;
    if (l < X(1000) && high) return 1;
    if (l > X(9360) && high) return 2;
    if (l > X(9360) && low) return 3;
    const bool middle = X(4860) < l && l < X(5600);
    if (middle && high) return 5;
    if (middle && low) return 4;
    return -1;
}

// Slides points on the leading half of the moving ball's rim along its planned path and asks the
// reader for the other ball's colour. The first sub-step with a hit is the touch; the ball is put
// there and new directions are set. Without a hit nothing on the table changes.
int PoolTable::contact(Ball moving, ColourReader& reader)
{
    Disc& m = disc(moving);
    const Disc& o = moving == Ball::White ? m_red : m_white;
    BallMotion& mm = motion(moving);
    const uint32_t target = moving == Ball::White ? kPureRed : kPureWhite;
    const Vec c = mm.centre;
    const Vec step = mm.step;
    // The planned centre. The difference from the stored centre is the path to search; a part of 0
    // becomes 1 so that the length cannot be 0.
    const Vec n = {Nearest(m.left + step.x + m.width / 2), Nearest(m.top + step.y + m.height / 2)};
    int32_t mx = n.x - c.x, my = n.y - c.y;
    if (mx == 0) mx = 1;
    if (my == 0) my = 1;

    // The lead vector.
    int32_t len = Nearest(std::sqrt(double(mx) * mx + double(my) * my));
    if (len < 1) len = 1;
    // One unit shorter than the radius vector, with 0 turned into -1. The signs of the results
    // choose the branch below.
    const auto towardZero = [](int32_t v) { return v < 0 ? v + 1 : (v > 0 ? v - 1 : -1); };
    const int32_t ux = towardZero(Nearest(mx * kRadius * m_scale / len));
    const int32_t uy = towardZero(Nearest(my * kRadius * m_scale / len));

    // The leading arcs: the half of the rim at N that faces the move.
    const int32_t r2 = Nearest((kRadius * m_scale) * (kRadius * m_scale));
    // A spacing of 0 (a very small window) would never leave the arc.
    const int32_t st = std::max<int32_t>(1, Nearest((std::abs(ux) + std::abs(uy)) / 10.0));
    // The other coordinate of a rim point at distance i from the centre line, by Pythagoras; 0 at
    // or beyond the radius.
    const auto h = [r2](int32_t i) { return double(i) * i < r2 ? std::sqrt(double(r2) - double(i) * i + 1) : 0.0; };
    std::array<Vec, 11> arcA{}, arcB{};
    const auto fill = [&](std::array<Vec, 11>& arc, int32_t from, int32_t to, auto point) {
        int k = 0;
        for (int32_t i = from; i <= to && k < 11; i += st) arc[k++] = point(i);
    };
    const auto pt = [](double x, double y) { return Vec{Nearest(x), Nearest(y)}; };
    // Each branch covers the two quarters of the rim beside the heading. A move straight to the
    // right gives ux = 247, uy = 0 and takes the last branch: arcA runs along the lower right
    // quarter, arcB along the upper right.
    if (ux < 1 && uy < 1) {
        fill(arcA, ux, std::abs(uy), [&](int32_t i) { return pt(n.x + i, n.y - h(i)); });
        fill(arcB, uy, std::abs(ux), [&](int32_t i) { return pt(n.x - h(i), n.y + i); });
    } else if (ux < 0) {
        fill(arcA, -uy, std::abs(ux), [&](int32_t i) { return pt(n.x - h(i), n.y - i); });
        fill(arcB, ux, uy, [&](int32_t i) { return pt(n.x + i, n.y + h(i)); });
    } else if (uy < 0) {
        fill(arcA, uy, ux, [&](int32_t i) { return pt(n.x + h(i), n.y + i); });
        fill(arcB, -ux, std::abs(uy), [&](int32_t i) { return pt(n.x - i, n.y - h(i)); });
    } else {
        fill(arcA, -ux, uy, [&](int32_t i) { return pt(n.x - i, n.y + h(i)); });
        fill(arcB, -uy, ux, [&](int32_t i) { return pt(n.x + h(i), n.y - i); });
    }

    // Balls moving apart both ways do not touch.
    const double k = m.left - o.left, l = m.top - o.top;
    // About half a box (250 for 247.5), so n.x - back is close to the planned left edge. If the
    // moving ball is on the left (k < 0) and that edge goes further left, the gap widens.
    const double back = 250 * m_scale;
    const bool recedesX = (k < 0 && n.x - back < m.left) || (k >= 0 && n.x - back > m.left);
    const bool recedesY = (l < 0 && n.y - back < m.top) || (l >= 0 && n.y - back > m.top);
    if (recedesX && recedesY) return 0;

    const int32_t sx = Nearest(mx / 20.0), sy = Nearest(my / 20.0);
    const int32_t reach = Nearest(250 * m_scale);
    const int32_t ex = std::max(std::abs(mx), reach), ey = std::max(std::abs(my), reach);
    // A cheap box test that spares the colour reads when the other ball is out of reach.
    if (!(o.left + o.width > n.x - ex && n.x + ex > o.left && o.top + o.height > n.y - ey && n.y + ey > o.top))
        return 0;
    const double ocx = o.left + o.width / 2, ocy = o.top + o.height / 2;
    const double margin = (kRadius + 12) * m_scale;
    // Encloses the rim over the whole path, with 12 design units to spare, before the first read.
    reader.look(std::min<double>(c.x, c.x + 20 * sx) - margin, std::min<double>(c.y, c.y + 20 * sy) - margin,
                std::max<double>(c.x, c.x + 20 * sx) + margin, std::max<double>(c.y, c.y + 20 * sy) + margin);
    const auto hits = [&](const std::array<Vec, 11>& arc, int32_t ox, int32_t oy) {
        for (const Vec& p : arc)
            if (reader.at(double(p.x) + ox, double(p.y) + oy) == target) return true;
        return false;
    };
    int found = 0;
    for (int i = 1; i <= 20 && !found; ++i) {
        const double px = c.x + double(i) * sx, py = c.y + double(i) * sy;
        // Two radii make 496, so centres 510 or more apart on one axis cannot touch and the
        // sub-step is skipped.
        if (!(std::abs(px - ocx) < 510 * m_scale && std::abs(py - ocy) < 510 * m_scale)) continue;
        // The arcs were built at the planned centre, so they are shifted back: with mx = 196, sx =
        // 10 and i = 5 the shift is -146, which puts them 50 past the start.
        const int32_t ox = i * sx - mx, oy = i * sy - my;
        if (hits(arcA, ox, oy) || hits(arcB, ox, oy)) found = i;
    }
    if (!found) return 0;

    // The moving ball at the touch, and both balls' new directions.
    m.left = c.x - m.width / 2 + double(found) * sx;
    m.top = c.y - m.height / 2 + double(found) * sy;
    // On a touch the ticks return without afterMove(), so the count and the centre are carried on
    // here.
    mm.tick += 1;
    setCentre(mm, centreOf(m));
    BallMotion& om = moving == Ball::White ? m_redMotion : m_whiteMotion;
    const auto length = [](Vec v) {
        const int32_t d = Nearest(std::sqrt(double(v.x) * v.x + double(v.y) * v.y));
        return d == 0 ? 1 : d;
    };
    // The lead vector less the line to the other ball. Head-on at scale 1 with centres 496 apart
    // this is 247 - 496 = -249; times 12 the ball goes back at -2988.
    const Vec w = {Nearest(ux - (o.left - m.left)), Nearest(uy - (o.top - m.top))};
    const int32_t f = Nearest(3000 * m_scale / length(w));
    setDir(mm, {w.x * f, w.y * f});
    // A white ball still rolling keeps its own direction when the red one runs into it.
    if (moving == Ball::Red && m_whiteMotion.rolling) return found;
    const Vec v = {Nearest(o.left - m.left), Nearest(o.top - m.top)};
    // The struck ball leaves along the line of the centres: a distance of 496 gives a factor of 20
    // and a speed of 9920.
    const int32_t g = Nearest(10000 * m_scale / length(v));
    setDir(om, {v.x * g, v.y * g});
    // The struck ball takes over the tick count, so it goes on slowing from there instead of
    // starting at full speed.
    om.tick = mm.tick;
    om.rolling = true;
    return found;
}

Roll PoolTable::whiteTick(int strength, ColourReader& reader)
{
    BallMotion& m = m_whiteMotion;
    m.step = StepAt(m.dir, strength, m.tick);
    // The contact comes before the move because it needs the ball at its old place. On a touch it
    // has already put the ball where it belongs.
    if (contact(Ball::White, reader)) return Roll::Touched;
    moveWithCushions(m_white, m.step, m);
    return afterMove(Ball::White, strength);
}

Roll PoolTable::redTick(int strength, ColourReader& reader)
{
    BallMotion& m = m_redMotion;
    // A red ball just struck has a direction but no fresh centre, so it is taken from its box
    // before contact() reads it.
    setCentre(m, centreOf(m_red));
    m.step = StepAt(m.dir, strength, m.tick);
    if (contact(Ball::Red, reader)) return Roll::Touched;
    moveWithCushions(m_red, m.step, m);
    return afterMove(Ball::Red, strength);
}

Roll PoolTable::afterMove(Ball b, int strength)
{
    BallMotion& m = motion(b);
    const int p = pocketOf(disc(b));
    if (p >= 0) {
        m_potted = p;
        m_whiteMotion.rolling = false;
        m_redMotion.rolling = false;
        if (b == Ball::White) {
            m_white.shown = false;
            m_whiteMotion.tick = 1;
            // The white ball returns 4000 to the right of the red one, or 4000 to the left if that
            // passes 9600: red at 6000 gives 2000. It stays hidden until its sinking ends.
            double left = m_red.left + S(4000);
            if (left > X(9600)) left = m_red.left + S(4000) - S(8000);
            m_white.left = left;
            m_white.top = Y(3240);
            startSinking(m_whiteSink, p);
        } else {
            m_red.shown = false;
            m_redMotion.tick = 1;
            // The first draw picks the side, the second a distance of 1000 up to 4000, more than a
            // ball's width. A place off the table flips to the other side: white at 8280 with 2000
            // to the right gives 6280.
            const int side = static_cast<int>(IntPart(Rnd() * 2));
            const double d = IntPart(m_scale * (1000 + 3000 * Rnd()));
            double left;
            if (side == 1) {
                left = m_white.left - d;
                if (left < X(900)) left = m_white.left + d;
            } else {
                left = m_white.left + d;
                if (left > X(9600)) left = m_white.left - d;
            }
            m_red.left = left;
            m_red.top = Y(3240);
            startSinking(m_redSink, p);
            m_whiteMotion.tick = 1;
            m_redMotion.tick = 1;
            endPlay();
        }
        return Roll::Potted;
    }
    Roll result = Roll::Moved;
    // Balls stop by count, not by speed: at strength 14 the white ball at tick 110, the red one at
    // 111.
    if (b == Ball::White ? m.tick >= StopTick(strength) : m.tick > StopTick(strength)) {
        m.rolling = false;
        m.tick = 1;
        m_strengthEnabled = true;
        m_aim.shown = true;
        // Only the white ball's stop frees the next shot; a red ball stopping first does not.
        if (b == Ball::White) {
            m_shotEnabled = true;
            m_red.shown = true;
        }
        result = Roll::Stopped;
    }
    m.tick += 1;
    // The next whiteTick() searches for a contact from this centre.
    setCentre(m, centreOf(disc(b)));
    return result;
}

void PoolTable::startSinking(Sinking& s, int pocket)
{
    s.running = true;
    s.pocket = pocket;
    // Step 0 makes the first sinkTick() restore the disc's full size after an earlier sinking.
    setSinkStep(s, 0);
}

Sink PoolTable::sinkTick(Sinking& s)
{
    const int32_t k = s.step;
    Disc& d = s.disc;
    if (k == 0) d.width = d.height = S(kBallSize);
    d.width -= 2.0 * k;
    d.height -= 2.0 * k;
    const Point p = PocketDesignPlace(s.pocket);
    // 120 centres a full-size disc in the circle: (735 - 495) / 2.
    d.left = X(p.x) + S(120) + k;
    d.top = Y(p.y) + S(120) + k;
    d.shown = true;
    // At scale 1 the steps are 0, 10, 20, 30 and 40, with widths 495, 475, 435, 375 and 295; the
    // fifth call hides the disc.
    if (k >= S(40)) {
        s.running = false;
        d.shown = false;
        return Sink::Ended;
    }
    setSinkStep(s, Nearest(k + S(10)));
    return Sink::Step;
}

Sink PoolTable::redSinkTick()
{
    const Sink r = sinkTick(m_redSink);
    // The ball was already moved to its new place when it dropped; here it only becomes visible.
    if (r == Sink::Ended) m_red.shown = true;
    return r;
}

Sink PoolTable::whiteSinkTick()
{
    const Sink r = sinkTick(m_whiteSink);
    if (r == Sink::Ended) {
        m_white.shown = true;
        m_aim.shown = true;
        // The red ball may have been rolling when the white one dropped, so both counts go back to
        // 1 here.
        stopRolling();
        m_strengthEnabled = true;
        m_red.shown = true;
        endPlay();
    }
    return r;
}

} // namespace qv::pool
