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
    PositionTimer.setSuspended(true);   // until the window shows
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
        RestoreFormBounds(*this, DesignWidth, DesignHeight);
        if (relayoutAtDesignSize)
            Relayout();
    }
    PositionTimer.setEnabled(true);
}

void ScalableForm::Relayout()
{
    StackBatch batch(*this);
    const bool wasVisible = Visible();
    if (hideWhileRelayout && wasVisible) hide();
    HideTaggedControls(*this);
    const int dsw = CLng(DesignScaleWidth), dsh = CLng(DesignScaleHeight);
    if (usePixelScale)
        ScaleFormLayoutPixels(*this, DesignWidth, DesignHeight, dsw, dsh);
    else
        ScaleFormLayout(*this, DesignWidth, DesignHeight, dsw, dsh);
    RelayoutHook();
    ShowTaggedControls(*this);
    if (hideWhileRelayout && wasVisible) show();
}

void ScalableForm::ResizePic_Click()
{
    if (state().FullScreen == 1) {
        state().FullScreen = 0;
        RestoreFormBounds(*this, DesignWidth, DesignHeight);
    } else {
        state().FullScreen = 1;
        TakeFullScreen(*this);
    }
    Relayout();
}

void ScalableForm::Form_MaximiseRequest()
{
    if (state().FullScreen != 1)
        ResizePic_Click();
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

void ScalableForm::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    PositionTimer.setSuspended(false);
}

void ScalableForm::hideEvent(QHideEvent* e)
{
    Form::hideEvent(e);
    // The tick it would have made. A window taking a new frame (full screen on or off)
    // is hidden before its flags change: that is no hiding, and by then it stands at the
    // screen's corner, a place not to keep.
    const bool newFrame = bool(windowFlags() & Qt::FramelessWindowHint) != coversScreen();
    if (PositionTimer.isTicking() && !newFrame) KeepPlace();
    PositionTimer.setSuspended(true);
}

void ScalableForm::moveEvent(QMoveEvent* e)
{
    Form::moveEvent(e);
    if (e->spontaneous() && Visible()) KeepPlace();   // moved by the learner
}

void ScalableForm::SaveFrame()
{
    if (state().FullScreen == 0)
        SaveFormBounds(*this, DesignWidth, DesignHeight);
}

} // namespace qv
