#include "ScalableForm.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <QMoveEvent>

namespace qv {

ScalableForm::ScalableForm(QWidget* parent) : Form(parent), PositionTimer(this)
{
    PositionTimer.setInterval(500);
    PositionTimer.setEnabled(false);
    PositionTimer.Timer = [this] { PositionTimer_Timer(); };
    // The timer never ticks, so a waiting window never wakes for it: the window's own
    // show, move and hide events write the place the timer would have written.
    PositionTimer.setSuspended(true);
}

void ScalableForm::FinishLoadFrame(bool relayoutAtDesignSize)
{
    DesignWidth = CLng(Width());
    DesignHeight = CLng(Height());
    DesignScaleWidth = ScaleWidth();
    DesignScaleHeight = ScaleHeight();
    InitFormLayout(*this);
    if (state().FullScreen == 1) {
        TakeFullScreen(*this);
        Relayout();
    } else {
        // A screen too small for the design size gets the window smaller, laid out anew.
        if (RestoreFormBounds(*this, DesignWidth, DesignHeight) || relayoutAtDesignSize)
            Relayout();
    }
    PositionTimer.setEnabled(true);
}

void ScalableForm::Relayout()
{
    StackBatch batch(*this);
    // The window keeps showing (hiding it would unmap it from the window manager, which
    // may not map it again at once); it is not painted until its controls stand anew.
    const bool freeze = hideWhileRelayout && updatesEnabled();
    if (freeze) setUpdatesEnabled(false);
    HideTaggedControls(*this);
    const int dsw = CLng(DesignScaleWidth), dsh = CLng(DesignScaleHeight);
    if (usePixelScale)
        ScaleFormLayoutPixels(*this, DesignWidth, DesignHeight, dsw, dsh);
    else
        ScaleFormLayout(*this, DesignWidth, DesignHeight, dsw, dsh);
    RelayoutHook();
    ShowTaggedControls(*this);
    if (freeze) setUpdatesEnabled(true);
}

void ScalableForm::ResizePic_Click()
{
    // (The focus is looked at once the controls stand in the new size: after the click.)
    const LayingOut layingOut(*this);
    if (state().FullScreen == 1) {
        state().FullScreen = 0;
        RestoreFormBounds(*this, DesignWidth, DesignHeight);
    } else {
        state().FullScreen = 1;
        TakeFullScreen(*this);
    }
    Relayout();
}

void ScalableForm::PositionTimer_Timer()
{
    if (Visible() && state().FullScreen == 0) {
        state().SavedTop = CLng(Top());
        state().SavedLeft = CLng(Left());
    }
}

void ScalableForm::KeepPlace()
{
    if (PositionTimer.Enabled() && state().FullScreen == 0) {
        state().SavedTop = CLng(Top());
        state().SavedLeft = CLng(Left());
    }
}

bool ScalableForm::KeepsPlace() const
{
    return PositionTimer.Enabled() && PositionTimer.Interval() > 0;
}

void ScalableForm::hideEvent(QHideEvent* e)
{
    Form::hideEvent(e);
    if (KeepsPlace()) KeepPlace();
}

void ScalableForm::moveEvent(QMoveEvent* e)
{
    Form::moveEvent(e);
    // Moved by the learner; a move by the program is kept as the window hides (moved
    // while hidden, by another window's frame, is not its place).
    if (e->spontaneous() && Visible()) KeepPlace();
}

void ScalableForm::SaveFrame()
{
    if (state().FullScreen == 0)
        SaveFormBounds(*this, DesignWidth, DesignHeight);
}

} // namespace qv
