/*
 * Keeps one shot on the screen at a time. fire shows the line and starts the timer, timerTick
 * takes it down, and m_showing is the gate that links them.
 */
#include "ShotLine.h"
#include "core/forms/Controls.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"

namespace qv::games {

namespace {
int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }
}

ShotLine::ShotLine(VbLine& line, VbTimer& timer) : m_line(line), m_timer(timer)
{
    m_line.setVisible(false);
    m_timer.setInterval(kShowMs);
    m_timer.setEnabled(false);
    m_timer.Timer = [this] { timerTick(); };
}

bool ShotLine::ready() const { return !m_showing; }

bool ShotLine::fire(double x1, double y1, double x2, double y2)
{
    if (!ready()) return false;
    m_line.setEnds(x1, y1, x2, y2);
    // The tag takes both x values before the y values, unlike setEnds.
    TagLine(m_line, Whole(x1), Whole(x2), Whole(y1), Whole(y2));
    m_showing = true;
    m_line.setVisible(true);
    m_line.ZOrder(0);
    m_timer.setEnabled(true);
    return true;
}

void ShotLine::timerTick()
{
    // One tick ends one shot, so the timer is stopped before it can repeat.
    m_timer.setEnabled(false);
    m_showing = false;
    m_line.setVisible(false);
}

} // namespace qv::games
