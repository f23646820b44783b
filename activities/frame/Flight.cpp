/*
 * Moves an item in equal steps toward a target, judging arrival by the horizontal distance alone.
 * The start is also kept in design units, which advance leaves alone, so rescale can rebuild the
 * flight; it does not change whether the flight is active.
 */
#include "Flight.h"
#include <cmath>

namespace qv::activity {

void Flight::begin(double left, double top, double targetLeft, double targetTop, double stepX, double stepY,
                   double scale, int offsetX)
{
    m_left = left;
    m_top = top;
    m_targetLeft = targetLeft;
    m_targetTop = targetTop;
    m_stepX = stepX;
    m_stepY = stepY;
    const double s = scale > 0 ? scale : 1.0;
    // At scale 2 and offset 100 a left of 500 is kept as 200; a rescale to 1.5 and offset 50 puts
    // it at 350.
    m_design = {(left - offsetX) / s, top / s, (targetLeft - offsetX) / s, targetTop / s, stepX / s, stepY / s};
    m_active = true;
}

void Flight::rescale(double scale, int offsetX)
{
    const double s = scale > 0 ? scale : 1.0;
    m_left = offsetX + m_design.left * s;
    m_top = m_design.top * s;
    m_targetLeft = offsetX + m_design.targetLeft * s;
    m_targetTop = m_design.targetTop * s;
    m_stepX = m_design.stepX * s;
    m_stepY = m_design.stepY * s;
}

bool Flight::advance(double tolerance)
{
    if (!m_active)
        return true;
    const double before = m_targetLeft - m_left;
    m_top += m_stepY;
    m_left += m_stepX;
    const double after = m_targetLeft - m_left;
    // A step that jumps over the target counts as arriving, so that no flight can miss
    // its place and go on for ever.
    const bool passed = (before > 0 && after < 0) || (before < 0 && after > 0);
    // Without a horizontal step the item arrives on its first tick, whatever the distance left.
    if (std::abs(after) <= tolerance || passed || m_stepX == 0) {
        m_left = m_targetLeft;
        m_top = m_targetTop;
        m_active = false;
        return true;
    }
    return false;
}

} // namespace qv::activity
