#pragma once
// The colour a window shows at a point of its play area, for the games that find a
// touch by colour (Pool, the maze chase). The part of the window the reads fall in is
// composed once into an offscreen image, as the window would draw it at that moment:
// hidden controls show nothing, transparent labels only their letters, pictures their
// opaque pixels, the window's back colour where nothing lies. Reads are then lookups.
//
//   ColourProbe probe(form);
//   probe.compose(left, top, right, bottom);   // twips; after the controls have moved
//   uint32_t c = probe.at(x, y);                // 0xRRGGBB
#include <QImage>
#include <QRect>
#include <cstdint>

class QWidget;

namespace qv::activity {

class ColourProbe {
public:
    explicit ColourProbe(QWidget& window) : m_window(window) {}
    // Composes the part of the window inside the box (twips of the window's client area).
    void compose(double left, double top, double right, double bottom);
    // The colour shown at (x, y) in twips: from the composed part, or composed for that
    // point alone when it lies outside it. Outside the window: black.
    uint32_t at(double x, double y);

private:
    QWidget& m_window;
    QRect m_area;    // pixels
    QImage m_image;
};

// The probe answering a game model's colour reader: an interface with
// look(left, top, right, bottom), a hint of where the reads fall, and at(x, y).
//
//   ProbeReader<maze::ColourReader> reader(probe);
template <class Reader>
class ProbeReader : public Reader {
public:
    explicit ProbeReader(ColourProbe& probe) : m_probe(probe) {}
    void look(double left, double top, double right, double bottom) override { m_probe.compose(left, top, right, bottom); }
    uint32_t at(double x, double y) override { return m_probe.at(x, y); }

private:
    ColourProbe& m_probe;
};

} // namespace qv::activity
