/*
 * Lays out the one-sheet Multi-Choice form and scales it by its own factor in full screen. The
 * constructor hands the record to WorksheetForm, sets the design size and colour, then builds the
 * controls from the table. TakeOwnFrame either restores the window's bounds or enlarges the
 * controls one by one.
 */
#include "frmMChWS.h"
#include "core/forms/Design.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"

namespace qv {

namespace {

using F = frmMChWS;
using Row = ControlRow<F>;

constexpr long long kPage = 0xF2F0FA;     // a light lilac
constexpr long long kFrame = 0x8A3C7A;    // the Multi-Choice purple
constexpr long long kText = 0x202020;

std::span<const Row> DesignTable()
{
    // Static because the returned span only points at the rows and doesn't own them.
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        {{&F::Shape1, 0},          240,   240,   2400,  3360,   {.borderColor = kFrame, .borderWidth = 2, .shape = 0, .fillStyle = 1}},
        {{&F::Image1, 0},          240,   240,   2400,  3360,   {.stretch = true}},
        {{&F::Label1, 0},          2880,  240,   5280,  2160,   {.font = 14, .bold = true, .fore = kText, .backStyle = 0, .wrap = true}},
        {{&F::Command1},           2880,  2760,  2520,  735,    {.font = 12, .bold = true, .tab = 0}},
        {{&F::Command4},           5640,  2760,  2520,  735,    {.font = 9.75, .tab = 2}},
        {{&F::headerlabel},        240,   3960,  2400,  255,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .autoSize = true}},
        {{&F::headertext},         2760,  3900,  5400,  375,    {.font = 10, .tab = 1}},
        {{&F::ResizePic},          8280,  3900,  0,     375,    {.hidden = true}},
    };
    return kDesign;
}

} // namespace

frmMChWS::frmMChWS() : WorksheetForm(sheets::MultiChoiceWorksheetRecord())
{
    setScaleSize(8520, 4500);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
    // The design table has no rows for these controls, which the base class still creates, so they
    // are hidden here.
    for (VbControl* c : {static_cast<VbControl*>(&Label2), static_cast<VbControl*>(&Label3),
                         static_cast<VbControl*>(&Command2), static_cast<VbControl*>(&Command3)})
        c->setVisible(false);
}

// Sizes are in twips. A screen of 28800 by 16200 has ratio 1.78, so height decides: 16200 / 9000 =
// 1.8. One of 19200 by 15360 has 1.25, so width decides: 19200 / 12000 = 1.6.
double frmMChWS::OwnScale(double screenWidth, double screenHeight)
{
    return screenWidth / screenHeight > 1.3 ? screenHeight / 9000 : screenWidth / 12000;
}

void frmMChWS::TakeOwnFrame()
{
    if (state().FullScreen != 1) {
        RestoreFormBounds(*this, DesignWidth, DesignHeight);
        return;
    }
    const platform::Display& screen = platform::display();
    const double r = OwnScale(screen.screenWidthTwips(), screen.screenHeightTwips());
    TakeFullScreen(*this);
    // Each value is multiplied where it stands, so the controls must be at their designed places
    // when this starts.
    for (VbControl* c : controls()) {
        // A line is placed by its two ends, so it skips the box and font steps below.
        if (auto* line = dynamic_cast<VbLine*>(c)) {
            line->setEnds(line->X1() * r, line->Y1() * r, line->X2() * r, line->Y2() * r);
            continue;
        }
        c->setLeft(c->Left() * r);
        c->setTop(c->Top() * r);
        c->setWidth(c->Width() * r);
        c->setHeight(c->Height() * r);
        if (dynamic_cast<VbLabel*>(c) || dynamic_cast<VbTextBox*>(c) || dynamic_cast<VbCommandButton*>(c))
            c->setFontSize(c->FontSize() * r);
    }
    m_ownScale = r;
}

QV_REGISTER_FORM(frmMChWS)

} // namespace qv
