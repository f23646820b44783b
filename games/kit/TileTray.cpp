/*
 * Sizes and places a row of letter labels and the tray behind them. LayTileTray finds the fonts
 * through ShrinkTray, measures the tiles, centres the tray on the resulting width and then takes
 * each tile's left from TrayLefts. Both helpers must get the same widths and gap, or the row would
 * not end one gap short of the tray's right edge.
 */
#include "TileTray.h"
#include "core/forms/Controls.h"
#include "core/services/layout/FormLayout.h"

namespace qv::games {

double TrayWidth(const std::vector<double>& tileWidths, double gap)
{
    // Two tiles of 300 and 400 with a gap of 60 give 60 + 360 + 460 = 880; no tiles give a single
    // gap.
    double w = gap;
    for (double t : tileWidths) w += t + gap;
    return w;
}

std::vector<double> ShrinkTray(std::vector<double> sizes, const std::function<double(int, double)>& width, double gap,
                               double limit)
{
    auto widths = [&] {
        std::vector<double> w;
        for (size_t i = 0; i < sizes.size(); ++i) w.push_back(width(static_cast<int>(i), sizes[i]));
        return w;
    };
    while (TrayWidth(widths(), gap) > limit) {
        bool smaller = false;
        for (double& s : sizes)
            if (s - 1 >= kSmallestTileFont) {
                s -= 1;
                smaller = true;
            }
        // With no size left to reduce the width can't change, so the loop ends even if the tray is
        // still too wide.
        if (!smaller) break;
    }
    return sizes;
}

std::vector<double> TrayLefts(double trayLeft, const std::vector<double>& tileWidths, double gap)
{
    std::vector<double> lefts;
    double x = trayLeft + gap;
    for (double w : tileWidths) {
        lefts.push_back(x);
        x += w + gap;
    }
    return lefts;
}

void LayTileTray(const std::vector<VbLabel*>& tiles, VbLabel& tray, const TrayRule& rule)
{
    const double scale = CurrentLayoutScale();
    const double gap = rule.gap * scale;
    std::vector<double> sizes;
    for (VbLabel* t : tiles) {
        t->setAutoSize(true);
        sizes.push_back(t->FontSize());
    }
    sizes = ShrinkTray(
        sizes,
        [&](int i, double size) {
            VbLabel* t = tiles[static_cast<size_t>(i)];
            // Measuring sets the font on the label itself and reads back its width, which is why
            // autosize is switched on beforehand.
            if (t->FontSize() != size) t->setFontSize(size);
            return t->Width();
        },
        gap, rule.limit * scale);
    std::vector<double> widths;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->FontSize() != sizes[i]) tiles[i]->setFontSize(sizes[i]);
        widths.push_back(tiles[i]->Width());
    }
    const double width = TrayWidth(widths, gap);
    tray.Move(CurrentLayoutOffsetX() + (rule.span * scale - width) / 2, tray.Top(), width, tray.Height());
    TagCurrentPlace(tray);
    const std::vector<double> lefts = TrayLefts(tray.Left(), widths, gap);
    for (size_t i = 0; i < tiles.size(); ++i) {
        VbLabel& t = *tiles[i];
        t.Move(lefts[i], tray.Top() + (tray.Height() - t.Height()) / 2);
        t.setVisible(true);
        t.ZOrder(0);
        TagCurrentPlace(t);
    }
}

FlightStep StepFlight(double left, double top, double targetX, double targetTop, double rise)
{
    if (targetTop >= top) return {true, left, top};
    // Only the height decides arrival. From left 1000 to a target at 2000 the steps give 1200,
    // then 1360: each is shorter than the last.
    return {false, left + (targetX - left) / 5, top - rise};
}

void ShrinkLineToWidth(VbLabel& line, double start, double widest)
{
    line.setAutoSize(true);
    double size = std::max(start, kSmallestTileFont);
    line.setFontSize(size);
    while (line.Width() > widest && size - 1 >= kSmallestTileFont) {
        size -= 1;
        line.setFontSize(size);
    }
    TagCurrentPlace(line);
}

} // namespace qv::games
