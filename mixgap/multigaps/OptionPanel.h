#pragma once
// Where the answer panel puts the option boxes of two, three or four options, in twips
// at the window's present size: four options in two columns of two rows (A and B on
// top), two or three in one column. Heights and the row pitch are whole multiples of
// 15 twips.
#include <QRectF>
#include <QString>
#include <array>

namespace qv::mixgap {

struct PanelFrame {
    double top = 0, bottom = 0;          // the marks bounding the answer area
    double backLeft = 0, backWidth = 0;  // the passage's white frame
    double firstLeft = 0;                // the left of box A as laid out
    double scale = 1;                    // LayoutScale
};

struct OptionBoxes {
    int count = 0;
    double height = 0, pitch = 0;
    std::array<QRectF, 4> boxes{};     // slot 1 to 4 at index 0 to 3 (only `count` used)
    std::array<QPointF, 4> letters{};  // the top left of each letter
    std::array<QRectF, 4> pictures{};  // the state picture right of each box
};

OptionBoxes PlaceOptionBoxes(int count, const PanelFrame& frame);

// How an option's text goes into its box: the fitted size in a label, or, when that
// falls below 8 points (times the scale), 12 points in a scrolling box.
struct OptionTextFit {
    int size = 0;          // FitFontSize over the box (whole points)
    bool scrolling = false;
    double shownSize = 0;  // the size the text is shown in
};
OptionTextFit FitOptionText(const QString& text, const QRectF& box, double scale);

} // namespace qv::mixgap
