/*
 * Moves the scene one tick at a time. drop and fall name a storey and switch their animation on;
 * tick then runs one step of it and reports what was reached. A landed drop starts the cable's way
 * up, and on the last storey the finale; a landed fall starts the collapse, which ends in the
 * dusk. They share m_step, and readyHanging must lift the hanging storey back before the next
 * drop, or it would land on the first tick.
 */
#include "TowerScene.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <algorithm>
#include <cmath>

namespace qv::tower {

namespace {
constexpr int kBottom = 7815;    // the bottom of storey 0
constexpr int kTop = 720;        // the top of storey 14
constexpr int kGap = 120;
} // namespace

TowerShape MatchTower(int storeys)
{
    TowerShape s;
    // For 12 storeys 5775 / 12 = 481.25 gives a height of 481. Storeys are stacked from the
    // bottom, so the rounding shows at the top: the last one lies at 723, not 720.
    const double h = static_cast<double>(kBottom - kTop - kGap * (storeys - 1)) / storeys;
    s.height = static_cast<int>(std::nearbyint(h));
    for (int i = 0; i < storeys; ++i) s.tops.push_back(kBottom - (i + 1) * s.height - kGap * i);
    s.hangingHeight = s.height;
    return s;
}

TowerShape PassageTower()
{
    TowerShape s;
    s.height = 375;
    s.hangingHeight = 375;
    for (int i = 0; i < kStoreySlots; ++i) s.tops.push_back(7440 - 480 * i);
    return s;
}

void TowerScene::setUp(TowerShape shape, double scale, int offsetX)
{
    *this = TowerScene();
    m_shape = std::move(shape);
    // A fresh scene has zeros here, which is black, so white must be filled in.
    m_back.fill(kWhite);
    // The fresh scene holds design places, so rescale must start from scale 1 and offset 0. At
    // scale 0.5 and offset 300 the sun's 120 becomes 360.
    m_ls = 1;
    m_offset = 0;
    rescale(scale, offsetX);
}

// Converts only the places that are stored scaled, so a running animation goes on from the same
// spot. Storey tops stay in design units and are scaled when read.
void TowerScene::rescale(double scale, int offsetX)
{
    const double r = scale / m_ls;
    auto left = [&](double v) { return (v - m_offset) * r + offsetX; };
    m_hangingTop *= r;
    m_cableY2 *= r;
    m_coreTop *= r;
    m_coreHeight *= r;
    m_smileHeight *= r;
    m_sunLeft = left(m_sunLeft);
    m_smileLeft = left(m_smileLeft);
    m_ls = scale;
    m_offset = offsetX;
}

double TowerScene::storeyTop(int i) const
{
    if (i < 0 || i >= storeyCount()) Raise(9);
    return m_shape.tops[static_cast<size_t>(i)] * m_ls;
}

// Covers all 15 slots, also those above a shorter tower, where storeyTop would raise.
bool TowerScene::storeyShown(int i) const { return i >= 0 && i < kStoreySlots && m_shown[static_cast<size_t>(i)]; }

unsigned TowerScene::storeyBack(int i) const
{
    return i >= 0 && i < kStoreySlots ? m_back[static_cast<size_t>(i)] : kWhite;
}

// 1/25 of the way from under the crane to the storey's place, rounded down; at least a
// twip, so that a drop always ends however small the window.
int TowerScene::stepOf(int storey) const
{
    return std::max(1, static_cast<int>(std::floor((storeyTop(storey) - kCableTop * m_ls) / 25)));
}

void TowerScene::drop(int step)
{
    m_step = step;
    set(Animation::Drop, true);
}

void TowerScene::fall(int step)
{
    m_step = step;
    set(Animation::Fall, true);
}

void TowerScene::readyHanging(int step)
{
    m_hangingTop = kCableTop * m_ls;
    m_hangingStorey = step;
    m_hangingShown = true;
}

TowerScene::Tick TowerScene::tick(Animation a)
{
    if (!running(a)) return Tick::None;
    switch (a) {
    case Animation::Drop: return tickDrop();
    case Animation::CableUp: return tickCableUp();
    case Animation::Fall: return tickFall();
    case Animation::Collapse: return tickCollapse();
    case Animation::Dusk: return tickDusk();
    case Animation::Finale: tickFinale(); break;
    }
    return Tick::None;
}

void TowerScene::land(int storey)
{
    m_hangingShown = false;
    m_shown[static_cast<size_t>(storey)] = true;
    m_coreShown = true;
    m_coreTop = storeyTop(storey);
    m_coreHeight = kCoreBottom * m_ls - m_coreTop;
}

TowerScene::Tick TowerScene::tickDrop()
{
    const double target = storeyTop(m_step);
    m_hangingTop += stepOf(m_step);
    m_cableY2 = m_hangingTop;
    // The storey must pass its place, not just reach it. At scale 1 storey 0 of a passage moves
    // 273 a tick and passes 7440 on tick 26, at 7698; land hides the hanging storey, so the
    // overshoot is not seen.
    if (m_hangingTop <= target) return Tick::None;
    land(m_step);
    set(Animation::Drop, false);
    m_back[static_cast<size_t>(m_step)] = kWhite;
    if (m_step > 0) m_back[static_cast<size_t>(m_step - 1)] = kWhite;
    // The sun smiles.
    m_smileLeft = m_sunLeft + 240 * m_ls;
    // Between 855 and 1214 before scaling, within the range the finale moves the smile in.
    m_smileHeight = (855 + static_cast<int>(std::floor(Rnd() * 360))) * m_ls;
    m_smileShown = true;
    // No tick switches the finale off; it runs until the next setUp.
    if (m_step == storeyCount() - 1) set(Animation::Finale, true);
    set(Animation::CableUp, true);
    return Tick::Landed;
}

TowerScene::Tick TowerScene::tickCableUp()
{
    if (m_cableY2 > kCableTop * m_ls) {
        m_cableY2 -= stepOf(m_step);
        return Tick::None;
    }
    m_cableY2 = kCableTop * m_ls;
    set(Animation::CableUp, false);
    // The last storey has no question after it, so Next is not reported.
    if (m_step >= storeyCount() - 1) return Tick::None;
    m_smileUp = true;
    return Tick::Next;
}

TowerScene::Tick TowerScene::tickFall()
{
    const double target = storeyTop(m_step);
    // Storey 0 of a passage falls 12 ticks at the drop's pace to 3876, then 6 ticks of 600. For
    // storey 14 half the target is 360, already passed at the start, so it lands on the first
    // tick.
    if (m_hangingTop < target / 2) {
        m_hangingTop += stepOf(m_step);
        m_cableY2 = m_hangingTop;
    } else {
        // Torn loose: it drops fast and the cable stays.
        m_hangingTop += kCableTop * m_ls;
    }
    if (m_hangingTop <= target) return Tick::None;
    // The wrong storey is put on the tower first, so that the collapse can take it off as the top
    // one.
    land(m_step);
    set(Animation::Fall, false);
    m_smileShown = false;
    set(Animation::Collapse, true);
    return Tick::Landed;
}

TowerScene::Tick TowerScene::tickCollapse()
{
    // One storey goes per tick: a fall at step 3 takes four ticks, the last one clearing storey 0.
    m_shown[static_cast<size_t>(m_step)] = false;
    m_back[static_cast<size_t>(m_step)] = kWhite;
    if (m_step <= 0) {
        set(Animation::Collapse, false);
        m_rubbleShown = true;
        set(Animation::Dusk, true);
        m_coreShown = false;
        return Tick::Collapsed;
    }
    --m_step;
    m_back[static_cast<size_t>(m_step)] = kWhite;
    m_coreTop = storeyTop(m_step);
    m_coreHeight = kCoreBottom * m_ls - m_coreTop;
    return Tick::None;
}

TowerScene::Tick TowerScene::tickDusk()
{
    m_blinkStarted = true;
    m_blinkBorder = m_blinkState ? kWhite : kBlinkGreen;
    m_blinkState = !m_blinkState;
    const double ls = m_ls;
    if (m_sunLeft > -1200 * ls) {
        m_sunLeft -= 30 * ls;
        // The bounds are strict, so a sun at exactly -600 keeps the evening colours for that tick.
        if (-600 * ls < m_sunLeft && m_sunLeft < -200 * ls) {
            m_sky = kSkyEvening;
            m_clouds = kCloudEvening;
        } else if (-1200 * ls < m_sunLeft && m_sunLeft < -600 * ls) {
            m_sky = kSkyDusk;
            m_clouds = kCloudDusk;
        }
        return Tick::None;
    }
    set(Animation::Dusk, false);
    m_sky = kSkyNight;
    m_clouds = kCloudNight;
    // Ends on green whichever colour the last blink left.
    m_blinkBorder = kBlinkGreen;
    m_sunShown = false;
    return Tick::SunSet;
}

void TowerScene::tickFinale()
{
    for (int i = 0; i < storeyCount(); ++i)
        m_back[static_cast<size_t>(i)] = kFinaleColours[static_cast<size_t>(std::floor(Rnd() * 8))];
    // The sun laughs: the smile shrinks to 855 and grows to 1215, over and over.
    const double ls = m_ls;
    if (m_smileUp) {
        if (m_smileHeight > 855 * ls) m_smileHeight -= 30 * ls;
        else m_smileUp = false;
    }
    // Not an else: when the shrinking ends, the smile grows again in the same tick.
    if (!m_smileUp) {
        if (m_smileHeight < 1215 * ls) m_smileHeight += 30 * ls;
        else m_smileUp = true;
    }
}

} // namespace qv::tower
