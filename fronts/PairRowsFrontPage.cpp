/*
 * Lays out and fills a preview of up to three text pairs in two columns of framed labels.
 * BuildPreview gives the frames their final places first and then has ShowPairsFrom write the
 * texts, since FitRow measures each text against its frame. The scroll bar's value is the number
 * of the last pair shown, counted from 1, and VScroll1_Change turns it back into a first index.
 * With fewer than 4 pairs there is no scrolling, and the frames widen over the free room.
 */
#include "PairRowsFrontPage.h"
#include "core/forms/Design.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

namespace {
using F = PairRowsFrontPage;
constexpr long long kNavy = 0x60463A;     // &HBBGGRR
constexpr long long kWhite = 0xFFFFFF;
// The pitch is 15 less than the height, so neighbouring frames overlap by 15 and their borders
// fall together: the tops are 840, 1200 and 1560, and the last row ends at 1935. The two columns
// overlap by 15 in the same way.
constexpr double kRowTop = 840, kRowPitch = 360, kRowHeight = 375;
constexpr double kLeftColumn = 4680, kRightColumn = 8040, kColumnWidth = 3375;
constexpr Repeat kThreeRows{3, 0, kRowPitch};

// The three preview rows (frames, then the items on them) and the scroll bar. The
// frames take the kind's colours at construction.
std::span<const ControlRow<F>> DesignTable()
{
    static const ControlRow<F> kDesign[] = {
        // control              left          top      width         height                         look
        {{&F::Label3Shape, 0},  kLeftColumn,  kRowTop, kColumnWidth, kRowHeight,                    {.backStyle = 1}, kThreeRows},
        {{&F::Label4Shape, 0},  kRightColumn, kRowTop, kColumnWidth, kRowHeight,                    {.back = kWhite, .backStyle = 1}, kThreeRows},
        {{&F::Label3, 0},       kLeftColumn,  kRowTop, kColumnWidth, kRowHeight,                    {.fore = kNavy, .backStyle = 0, .align = 2}, kThreeRows},
        {{&F::Label4, 0},       kRightColumn, kRowTop, kColumnWidth, kRowHeight,                    {.backStyle = 0, .align = 2}, kThreeRows},
        {{&F::Shape1},          11640,        kRowTop, 15,           2 * kRowPitch + kRowHeight},
        {{&F::VScroll1},        11430,        kRowTop, 210,          2 * kRowPitch + kRowHeight},
    };
    return kDesign;
}
} // namespace

PairRowsFrontPage::PairRowsFrontPage(MatchPageSettings settings, match::TileTable tiles)
    : MatchFrontPage(std::move(settings), std::move(tiles))
{
    BuildDesign(*this, DesignTable());
    // The parameter settings has been moved from and hides the method of the same name, so the
    // stored settings are reached through this.
    const QColor kind = this->settings().kindColour;
    for (int r = 0; r < 3; ++r) {
        Label3Shape(r).setBackColor(this->settings().tintColour.darker(106));
        Label3Shape(r).setBorderColor(kind);
        Label4Shape(r).setBorderColor(kind);
        Label4(r).setForeColor(kind.darker(160));
    }
    Shape1.setBorderColor(kind);
    // Both events lead to one handler, so the rows also follow while the scroll box is dragged.
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
}

int PairRowsFrontPage::shownRows() const { return match::ShownPreviewRows(itemCount()); }

std::vector<VbControl*> PairRowsFrontPage::previewControls()
{
    std::vector<VbControl*> v;
    for (int r = 0; r < 3; ++r) {
        v.push_back(&Label3(r));
        v.push_back(&Label4(r));
    }
    return v;
}

// Used for new texts and after a resize alike. The margin grows with the layout scale, and the
// labels are brought in front of their frames at the end.
void PairRowsFrontPage::FitRow(int r)
{
    const VbShape& lf = Label3Shape(r);
    const VbShape& rf = Label4Shape(r);
    const double s = CurrentLayoutScale();
    FitIntoFrame(Label3(r), lf.Left(), lf.Top(), lf.Width(), lf.Height(), 12 * s);
    FitIntoFrame(Label4(r), rf.Left(), rf.Top(), rf.Width(), rf.Height(), 12 * s);
    Label3(r).ZOrder(0);
    Label4(r).ZOrder(0);
}

void PairRowsFrontPage::ShowPairsFrom(int first)
{
    for (int r = 0; r < shownRows(); ++r) {
        // Hidden while caption and size change, so that a new text is not seen at the old fit.
        Label3(r).setVisible(false);
        Label4(r).setVisible(false);
        Label3(r).setCaption(state().LeftItems(first + r).toString());
        Label4(r).setCaption(state().RightItems(first + r).toString());
        FitRow(r);
        Label3(r).setVisible(true);
        Label4(r).setVisible(true);
    }
}

void PairRowsFrontPage::BuildPreview()
{
    const int n = itemCount();
    if (n >= 4) {
        for (int r = 0; r < 3; ++r) {
            VbShape& lf = Label3Shape(r);
            VbShape& rf = Label4Shape(r);
            lf.Move(Label3(r).Left(), Label3(r).Top(), Label3(r).Width(), Label3(r).Height());
            rf.Move(lf.Left() + lf.Width(), Label4(r).Top(), lf.Width(), Label4(r).Height());
        }
        ShowPairsFrom(0);
        // The value runs from 3 to n: with 10 pairs, 3 shows pairs 0 to 2 and 10 shows pairs 7 to
        // 9.
        VScroll1.setMin(3);
        VScroll1.setMax(n);
        VScroll1.setSmallChange(1);
        VScroll1.setLargeChange(3);
        VScroll1.setValue(3);
        VScroll1.setVisible(true);
        return;
    }
    // No scroll bar, and no frame line for it to stand against.
    VScroll1.setVisible(false);
    Shape1.setVisible(false);
    // With no pairs, or a negative count, all three rows are hidden and the loop below does not
    // run.
    for (int r = std::max(0, n); r < 3; ++r) {
        Label3(r).setVisible(false);
        Label4(r).setVisible(false);
        Label3Shape(r).setVisible(false);
        Label4Shape(r).setVisible(false);
    }
    for (int r = 0; r < n; ++r) {
        const VbLabel& place = Label3(r);
        // Each column takes half the room up to Shape1, which still marks the edge although
        // hidden: (11640 - 4680) / 2 = 3480 at design size.
        const double width = (Shape1.Left() - place.Left()) / 2;
        double top = place.Top(), height = place.Height();
        // Two rows fill the height of three: at design size they start at 840 and 1387.5, each
        // 562.5 high, and overlap by 15 like the others.
        if (n == 2) {
            top = place.Top() + r * place.Height() / 2;
            height = 1.5 * place.Height();
        }
        Label3Shape(r).Move(place.Left(), top, width, height);
        Label4Shape(r).Move(place.Left() + width, top, width, height);
    }
    ShowPairsFrom(0);
}

void PairRowsFrontPage::RefitPreview()
{
    for (int r = 0; r < shownRows(); ++r)
        FitRow(r);
    VScroll1.setLeft(Shape1.Left() - VScroll1.Width());
}

void PairRowsFrontPage::VScroll1_Change()
{
    // The range is set only from 4 pairs up, so below that the value says nothing about a first
    // pair.
    if (itemCount() < 4)
        return;
    ShowPairsFrom(VScroll1.Value() - 3);
    blankbutton.setFocus();
}

} // namespace qv
