#pragma once
// An item flying onto its place a step per timer tick (a card, a picture). The flight
// is kept in window twips for the moves and in design units (twips at scale 1, left
// edges without the centring offset) for the relayout: after a rescale the flight is
// rebuilt from its design units and so starts again from where it started.
namespace qv::activity {

class Flight {
public:
    // A new flight from (left, top) toward (targetLeft, targetTop), moving stepX and
    // stepY window twips a tick, under the layout scale and offset in force.
    void begin(double left, double top, double targetLeft, double targetTop, double stepX, double stepY,
               double scale, int offsetX);
    // Rebuilds the flight for a new layout scale and offset: from its start again.
    void rescale(double scale, int offsetX);

    // One tick: the item moves a step. True when it has arrived: its left lies within
    // `tolerance` of the target's (both bounds included), or it has gone past it; the
    // item then stands exactly on its place.
    bool advance(double tolerance);

    bool active() const { return m_active; }
    void stop() { m_active = false; }
    double left() const { return m_left; }
    double top() const { return m_top; }
    double targetLeft() const { return m_targetLeft; }
    double targetTop() const { return m_targetTop; }
    double stepX() const { return m_stepX; }
    double stepY() const { return m_stepY; }

private:
    struct Design {
        double left = 0, top = 0, targetLeft = 0, targetTop = 0, stepX = 0, stepY = 0;
    };
    Design m_design;
    double m_left = 0, m_top = 0, m_targetLeft = 0, m_targetTop = 0, m_stepX = 0, m_stepY = 0;
    bool m_active = false;
};

} // namespace qv::activity
