/*
 * Lays out the progress window, centres it and keeps it on top; the downloading code drives it
 * through HideMarks and ShowMark.
 */
#include "frmWebLoad.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"

namespace qv {

QV_REGISTER_FORM(frmWebLoad)

frmWebLoad::frmWebLoad()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setScaleSize(4080, 990);
    // Fixes the size that setScaleSize has just given, so the order matters.
    setFixedSize(size());
    setCaption(QString());
    setBackColor(QColor(0, 0, 128));

    Label1.Move(240, 120, 3495, 255);
    Label1.setFontBold(true);
    Label1.setForeColor(Qt::white);
    Label1.setBackStyle(0);
    Label1.setAlignment(2);

    for (int i = 0; i < 16; ++i) {
        VbLabel& mark = Label2.add(i);
        // Marks are 255 wide but stand 240 apart, so neighbours overlap by 15 and form an unbroken
        // bar; mark 15 runs from 3720 to 3975 within the 4080.
        mark.Move(120 + 240 * i, 420, 255, 495);
        mark.setBackStyle(1);
        mark.setBackColor(QColor(0, 255, 0));
    }
}

void frmWebLoad::Form_Load()
{
    Label1.setCaption(UI(765));
    SetFormFonts(*this);
    // In the middle of the screen, where the learner looks while the files come in.
    setLeft((platform::display().screenWidthTwips() - Width()) / 2);
    setTop((platform::display().screenHeightTwips() - Height()) / 2);
    MakeTopMost(this);
}

void frmWebLoad::MakeTopMost(QWidget* window)
{
    if (!window) return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) window->show();   // changing the flags hides a shown window
}

void frmWebLoad::HideMarks()
{
    for (int i : Label2.indices()) Label2(i).setVisible(false);
}

void frmWebLoad::ShowMark(int index)
{
    Label2(index).setVisible(true);
    // Paints before returning, so the mark appears even if the caller does not get back to the
    // event loop.
    repaint();
}

} // namespace qv
