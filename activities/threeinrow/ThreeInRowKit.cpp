/*
 * Draws and lays out the parts the 3 in a row boards have in common: turn indicators, list rows
 * with their covers, boxes behind the cells, and the marks on claimed sound cells. The functions
 * keep no state and work on the controls handed to them. Text and marks are sized first and
 * centred afterwards, because centring depends on the final height.
 */
#include "ThreeInRowKit.h"
#include "activities/frame/ActivityForm.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include <cmath>

namespace qv::activity::threeinrow {

QString PlayerMark(int player) { return player == 1 ? QStringLiteral("O") : QStringLiteral("X"); }

void ShowTurn(VbLabel& x, VbLabel& o, int player, const std::array<QColor, 2>& colours, const QColor& idleBack,
              const QColor& idleFore)
{
    VbLabel* indicators[2] = {&x, &o};
    for (int p : {0, 1}) {
        VbLabel& l = *indicators[p];
        // Back style 1 is opaque; a transparent label would not show the back colour set next.
        l.setBackStyle(1);
        l.setBackColor(p == player ? VbColor(kWhite) : idleBack);
        l.setForeColor(p == player ? colours[static_cast<size_t>(p)] : idleFore);
    }
}

std::function<std::vector<VbControl*>(int, bool)> ListEntryControls(const ThreeInRowGame& game,
                                                                     ControlArray<VbLabel>& text,
                                                                     ControlArray<VbShape>& row,
                                                                     ControlArray<VbLabel>& number)
{
    // The game and the control arrays are captured by reference and must outlive this function.
    // Hiding takes in every entry asked for, while showing leaves out used ones, so matched rows
    // do not come back.
    return [&game, &text, &row, &number](int i, bool hiding) -> std::vector<VbControl*> {
        if (hiding || game.entryInPlay(i)) return {&text(i), &row(i), &number(i)};
        return {};
    };
}

void PlaceListCovers(ControlArray<VbLabel>& covers, ControlArray<VbShape>& rows, int n)
{
    for (int j = 0; j < n; ++j) {
        VbLabel& cover = j > 0 ? covers.Load(j) : covers(0);
        cover.setCaption(QString());
        cover.setBackStyle(0);
        // The cover starts 360 left of the row and is 360 wider, so the right edges meet: a row
        // from 1000 to 4000 gets a cover from 640 to 4000.
        cover.Move(rows(j).Left() - 360, rows(j).Top(), rows(j).Width() + 360, rows(j).Height());
        cover.setVisible(true);
        cover.ZOrder(0);
    }
}

void BoxesBehindCells(ControlArray<VbLabel>& boxes, ControlArray<VbLabel>& cells, bool withSize)
{
    constexpr int kCells = 16;
    for (int i = 0; i < kCells; ++i) {
        VbLabel& box = i > 0 ? boxes.Load(i) : boxes(0);
        box.setCaption(QString());
        if (withSize) box.Move(cells(i).Left(), cells(i).Top(), cells(i).Width(), cells(i).Height());
        else box.Move(cells(i).Left(), cells(i).Top());
        box.setVisible(true);
        box.ZOrder(0);
    }
    // A second loop, so that all cells are raised after all boxes and none ends up under a
    // neighbour's box. Being transparent, the cells let the box colours through.
    for (int i = 0; i < kCells; ++i) {
        cells(i).setBorderStyle(0);
        cells(i).setBackStyle(0);
        cells(i).ZOrder(0);
    }
}

void CentreOn(VbControl& c, const VbControl& box, bool across)
{
    c.setTop(box.Top() + (box.Height() - c.Height()) / 2);
    if (across) c.setLeft(box.Left() + (box.Width() - c.Width()) / 2);
}

void FitEntry(VbLabel& text, const VbControl& row, int textWidth, int startPoints)
{
    const double scale = CurrentLayoutScale();
    text.setAutoSize(true);
    text.setWordWrap(true);
    text.setWidth(scale * textWidth);
    text.setFontSize(FitFontSize(text.Caption(), CLng(scale * textWidth), CLng(row.Height()),
                                 CLng(startPoints * scale), 1));
    // Set again because the new font size may have changed the width of the auto-sized label;
    // centring comes last, once the height is settled.
    text.setWidth(scale * textWidth);
    text.setAutoSize(true);
    CentreOn(text, row);
}

void CloseUpRows(int rows, const std::function<VbControl&(int)>& row, const std::function<VbControl&(int)>& cover)
{
    for (int j = 0; j < rows; ++j) {
        VbControl& r = row(j);
        // Heights are rounded down to a multiple of 15 and rows stacked in order, each on the one
        // already placed. Three rows of 512 from top 1000 become 510 high, at 1000, 1510 and 2020.
        r.setHeight(std::floor(r.Height() / 15) * 15);
        if (j > 0) r.setTop(row(j - 1).Top() + r.Height());
        cover(j).setTop(r.Top());
        cover(j).setHeight(r.Height());
    }
}

double GrowMark(VbLabel& mark, double startPoints, double height)
{
    constexpr int kMostSteps = 400;
    double size = startPoints;
    mark.setAutoSize(true);
    mark.setFontSize(size);
    // Auto-size makes the height follow the font, so each step adds one to the size and measures
    // again. The step limit ends the loop if the height never gets there.
    for (int step = 0; mark.Height() < height && step < kMostSteps; ++step)
        mark.setFontSize(++size);
    if (mark.Height() > height) mark.setFontSize(++size);
    return size;
}

void MarkSoundCell(VbLabel& mark, VbLabel& box, int player, const QColor& colour)
{
    const double scale = CurrentLayoutScale();
    // Hidden while it grows and moves, so the intermediate sizes are not seen.
    mark.setVisible(false);
    mark.setFontBold(true);
    mark.setAlignment(2);
    mark.setWordWrap(false);
    mark.setCaption(PlayerMark(player));
    box.setBackColor(colour);
    // The caption and bold are set before this because the growth measures them. At scale 1, a box
    // 1440 high gives a target of 1200.
    const double size = GrowMark(mark, 50 * scale, box.Height() - 240 * scale);
    TagFontSize(mark, size);
    CentreOn(mark, box, true);
    mark.setForeColor(VbColor(kWhite));
    mark.setVisible(true);
    SetOwnTag(mark, QString::number(player));
    // The tags record the finished place and size, so they must follow the growing and centring.
    TagLeftTop(mark, CLng(mark.Left()), CLng(mark.Top()));
    TagSize(mark, CLng(mark.Width()), CLng(mark.Height()));
}

} // namespace qv::activity::threeinrow
