// The colour a window shows at a point, as the games that find a touch by colour read
// it: what lies on top counts, hidden controls and the clear parts of labels show what
// lies below, and the fills come out exact.
#include "activities/frame/ColourProbe.h"
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace colourprobe {

using qv::activity::ColourProbe;

namespace {

QWidget* Filled(QWidget* parent, QRect pixels, QColor colour)
{
    auto* w = new QWidget(parent);
    w->setGeometry(pixels);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

} // namespace

TEST(ColourProbe, ReadsWhatTheWindowShowsOnTop)
{
    QWidget window;
    window.resize(200, 100);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0x00, 0xC0, 0x00));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    Filled(&window, {10, 10, 40, 40}, QColor(255, 0, 0));
    QWidget* white = Filled(&window, {30, 30, 40, 40}, QColor(255, 255, 255));
    QWidget* hidden = Filled(&window, {100, 10, 40, 40}, QColor(255, 255, 255));
    hidden->hide();
    auto* clear = new QLabel(QStringLiteral("       "), &window);   // a clear label with no letters
    clear->setGeometry(10, 10, 20, 20);
    window.show();

    ColourProbe probe(window);
    struct Case {
        double x, y;   // twips
        uint32_t colour;
    };
    const Case cases[] = {
        {15 * 15, 15 * 15, 0xFF0000},   // under the clear label: the red fill
        {35 * 15, 35 * 15, 0xFFFFFF},   // the white one lies above the red one
        {60 * 15, 60 * 15, 0xFFFFFF},
        {110 * 15, 20 * 15, 0x00C000},  // the hidden one shows nothing
        {5 * 15, 5 * 15, 0x00C000},
        {-15, 5 * 15, 0x000000},        // outside the window
    };
    probe.compose(0, 0, 80 * 15, 80 * 15);
    for (const Case& c : cases) EXPECT_EQ(probe.at(c.x, c.y), c.colour) << c.x / 15 << "," << c.y / 15;
    // A control that moves is seen where it now stands once the part is composed again.
    white->move(120, 50);
    probe.compose(0, 0, 199 * 15, 99 * 15);
    EXPECT_EQ(probe.at(35 * 15, 35 * 15), 0xFF0000u);
    EXPECT_EQ(probe.at(130 * 15, 60 * 15), 0xFFFFFFu);
}

} // namespace colourprobe
