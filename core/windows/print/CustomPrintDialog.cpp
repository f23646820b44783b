/*
 * Builds the dialog from a design table and turns its clicks into two results: the copies as text
 * in copResponse, and the chosen printer, which is handed to the platform at once. ShowPrintDialog
 * sets the anchor before Form_Load places the window, and reads copResponse after a button has
 * hidden it. Text1 holds the number that counts: the scroll bar writes into it, but typing does
 * not move the bar.
 */
#include "CustomPrintDialog.h"
#include "PrintDialog.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"

namespace qv {

namespace {

using Row = ControlRow<CustomPrintDialog>;
using F = CustomPrintDialog;

constexpr double kEdge = 120;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control           left   top    width  height  look
        {{&F::List1},        120,   120,   3495,  2010,   {.font = 9.75, .tab = 0}},
        {{&F::Label1},       3720,  120,   2415,  255,    {.font = 9.75, .backStyle = 0}},
        {{&F::Text1},        3720,  480,   495,   405,    {.font = 12, .tab = 1}},
        {{&F::VScroll1},     4260,  480,   255,   405,    {.tab = 2}},
        {{&F::Command1},     3720,  1080,  2415,  615,    {.font = 9.75, .bold = true, .tab = 3}},
        {{&F::Command2},     3720,  1800,  2415,  375,    {.font = 9.75, .tab = 4}},
    };
    return kDesign;
}

} // namespace

CustomPrintDialog::CustomPrintDialog()
{
    setScaleSize(6255, 2250);
    setBackColor(QColor(0xE0, 0xE0, 0xE0));
    BuildDesign(*this, DesignTable());
    VScroll1.setMin(1);
    VScroll1.setMax(99);
    // The bar runs backwards: Value 99 stands for 1 copy and Value 1 for 99, so moving up raises
    // the number. Set before the handlers are attached, so this does not run VScroll1_Change.
    VScroll1.setValue(99);
    Text1.setText(QStringLiteral("1"));
    Command1.setDefault(true);
    Command2.setCancel(true);
    Text1.Change = [this] { Text1_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    List1.Click = [this] { List1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void CustomPrintDialog::Form_Load()
{
    SetFormFonts(*this);
    setCaption(kProductTitleWord);
    Label1.setCaption(UI(359));
    Command1.setCaption(UI(405));
    Command2.setCaption(UI(52));

    platform::Printer& printer = platform::printer();
    const QStringList names = printer.printerNames();
    for (const QString& name : names) List1.AddItem(name);
    if (List1.ListCount() == 0) {
        // Only the copies: everything moves to the list's edge, the window narrows to
        // the column with the same edge on its right. (Its inner area: the frame stands
        // around it, not over the buttons.)
        List1.setVisible(false);
        // With the left edge at 120, the scroll bar goes to 120 + 495 + 60 = 675 and the window
        // becomes 2415 + 240 = 2655 wide.
        for (VbControl* c : std::initializer_list<VbControl*>{&Label1, &Text1, &Command2, &Command1})
            c->setLeft(List1.Left());
        VScroll1.setLeft(Text1.Left() + Text1.Width() + 60);
        setScaleSize(Label1.Width() + 2 * kEdge, ScaleHeight());
    } else {
        // Gives -1 when the current printer is not among the names; the list then gets no
        // selection here.
        const qsizetype current = names.indexOf(platform::CurrentPrinterName(printer));
        if (current >= 0) List1.setListIndex(static_cast<int>(current));
    }

    const platform::Display& screen = platform::display();
    // Placed last, because the branch without printers changes the width that the centring uses.
    const QRectF at = PlaceOnAnchor(DialogAnchorX, DialogAnchorY, Width(), Height(), screen.screenWidthTwips(),
                                    screen.screenHeightTwips());
    Move(at.left(), at.top(), Width(), Height());
}

void CustomPrintDialog::Text1_Change()
{
    // "12a" becomes "12" and an emptied box becomes "1". Writing the text back may call this
    // handler again; that ends there, since a cleaned text comes out unchanged. The caret is put
    // at the end for further typing.
    const QString kept = CopiesBoxText(Text1.Text());
    if (kept != Text1.Text()) {
        Text1.setText(kept);
        Text1.setSelStart(static_cast<int>(kept.size()));
    }
}

void CustomPrintDialog::VScroll1_Change()
{
    // Value 98 gives "2". The focus then goes to Print, so Enter prints.
    Text1.setText(QString::number(100 - VScroll1.Value()));
    Command1.setFocus();
}

void CustomPrintDialog::List1_Click()
{
    // The names are read afresh and may be fewer than when the list was filled, hence the check of
    // the upper end as well as of -1 for no selection.
    const int i = List1.ListIndex();
    const QStringList names = platform::printer().printerNames();
    if (i >= 0 && i < names.size()) platform::ChoosePrinter(names[i]);
}

void CustomPrintDialog::Command1_Click()
{
    // Passed on as typed, so "250" is possible here; CopiesFromAnswer brings it into 1 to 99.
    copResponse = Text1.Text();
    Host().hide(*this);
}

void CustomPrintDialog::Command2_Click()
{
    copResponse.clear();
    Host().hide(*this);
}

void CustomPrintDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Other unloads must go through, among them the one by which ShowPrintDialog removes the
    // dialog.
    if (unloadMode != vbFormControlMenu) return;
    // The close box cancels: the dialog hides, and ShowPrintDialog unloads it.
    cancel = 1;
    Command2_Click();
}

QV_REGISTER_FORM(CustomPrintDialog)

} // namespace qv
