/*
 * Lets the user choose how a test is scored and how many items it asks, and leaves the choice as
 * one reply string. The constructor builds the controls from a table and binds the clicks;
 * Form_Load sets captions and defaults. The four arrow buttons meet in step(), which keeps the
 * count and its label in line. OK and Cancel both set TestTypeResponse and then hide the dialog,
 * so that its caller can still read the reply before unloading it.
 */
#include "frmSortOutTestType.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"

namespace qv {

namespace {

constexpr unsigned kFrameBorder = 0x037A59;
using Row = ControlRow<frmSortOutTestType>;
using F = frmSortOutTestType;

std::span<const Row> DesignTable()
{
    // The single Option1 row makes three buttons 360 apart, with tops at 480, 840 and 1200.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Shape1},           360,   360,   5295,  1335,   {.borderColor = kFrameBorder, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 1}},
        {{&F::Shape2},           360,   2280,  5295,  975,    {.borderColor = kFrameBorder, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 1}},
        {{&F::Option1, 0},       480,   480,   5055,  375,    {.font = 9.75, .tab = 0}, {.count = 3, .stepTop = 360}},
        {{&F::Check1},           480,   1800,  5055,  375,    {.font = 9.75, .tab = 3}},
        {{&F::Label2},           480,   2400,  5175,  255,    {.font = 9.75, .backStyle = 0}},
        {{&F::cmdbigchange, 0},  1838,  2700,  435,   375,    {.font = 9.75, .bold = true, .caption = "<<", .tab = 4}},
        {{&F::Command2},         2288,  2700,  375,   375,    {.font = 9.75, .bold = true, .caption = "<", .tab = 5}},
        {{&F::Label3},           2648,  2700,  735,   375,    {.font = 12, .bold = true, .back = 0xFFFFFF, .backStyle = 1, .align = 2}},
        {{&F::Command3},         3368,  2700,  375,   375,    {.font = 9.75, .bold = true, .caption = ">", .tab = 6}},
        {{&F::cmdbigchange, 1},  3758,  2700,  435,   375,    {.font = 9.75, .bold = true, .caption = ">>", .tab = 7}},
        {{&F::CancelButton},     360,   3480,  975,   495,    {.font = 9.75, .tab = 8}},
        {{&F::OKButton},         4800,  3480,  855,   495,    {.font = 9.75, .bold = true, .tab = 9}},
    };
    return kDesign;
}

} // namespace

frmSortOutTestType::frmSortOutTestType()
{
    setScaleSize(6030, 4350);
    setBackColor(activity::VbColor(0xA4F0D8));
    BuildDesign(*this, DesignTable());
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    cmdbigchange.Click = [this](int i) { cmdbigchange_Click(i); };
}

void frmSortOutTestType::Form_Load()
{
    SetFormFonts(*this);
    // The count starts at the number of items in the exercise, so an untouched dialog asks for
    // them all.
    ChosenItemCount = state().ItemCount.toInt();
    Label3.setCaption(QString::number(ChosenItemCount));
    // The three scoring options take the consecutive texts 922, 923 and 924.
    for (int k = 0; k < 3; ++k) Option1(k).setCaption(UI(922 + k));
    Option1(0).setValue(true);
    Check1.setCaption(UI(925));
    Check1.setValue(0);
    Label2.setCaption(UI(926));
    CancelButton.setCaption(UI(52));
    OKButton.setCaption(UI(362));
    setCaption(state().AppTitle);
}

void frmSortOutTestType::step(vocab::CountButton button)
{
    // The item count goes along as the limit on each step. The label shows a copy of the number,
    // so both have to be set together.
    ChosenItemCount = vocab::CountAfter(button, ChosenItemCount, state().ItemCount.toInt());
    Label3.setCaption(QString::number(ChosenItemCount));
}

void frmSortOutTestType::OKButton_Click()
{
    int option = 0;
    for (int k = 0; k < 3; ++k)
        if (Option1(k).Value()) option = k;
    // The reply is built from the controls before the dialog hides, because the caller reads it as
    // soon as the modal call returns.
    TestTypeResponse = vocab::TestTypeReply(option, Check1.Value() == 1, ChosenItemCount);
    Host().hide(*this);
}

void frmSortOutTestType::CancelButton_Click()
{
    TestTypeResponse.clear();
    Host().hide(*this);
}

void frmSortOutTestType::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Other unloads must pass, among them the caller's own after it has read the reply.
    if (unloadMode != vbFormControlMenu) return;
    // The close box is a Cancel: the dialog hides, and its caller unloads it.
    cancel = 1;
    CancelButton_Click();
}

QV_REGISTER_FORM(frmSortOutTestType)

} // namespace qv
