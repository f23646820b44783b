#pragma once
#include "FormLayout.h"
#include "core/forms/FormHost.h"

namespace qv {

// A window that keeps the shared frame: it records its design size at the end of its
// load, opens at the saved place (or full screen), keeps its place while it shows and
// when it closes, and re-lays itself out from its controls' tags. Its position timer
// (500 ms) is a designer control that never ticks: the window writes its place as the
// learner moves it and as it hides, without waking the program while the learner thinks.
class ScalableForm : public Form {
    Q_OBJECT
public:
    explicit ScalableForm(QWidget* parent = nullptr);

    int DesignWidth = 0, DesignHeight = 0;
    double DesignScaleWidth = 0, DesignScaleHeight = 0;

    // The end of a load: record the design size, tag the controls, then take the full
    // screen (and re-lay out) or the saved frame at design size (re-laying out only
    // when relayoutAtDesignSize).
    void FinishLoadFrame(bool relayoutAtDesignSize = false);

    // The re-layout: unpainted meanwhile, hide tagged controls, scale, the window's own
    // adjustments, show tagged controls.
    virtual void Relayout();
    // The window's own adjustments after its controls are placed.
    virtual void RelayoutHook() {}

    // The resize picture's click: full screen on or off for every window.
    void ResizePic_Click();
    // The position timer: copies the window's place into the saved frame.
    void PositionTimer_Timer();
    // Called as the window is closing: saves the frame unless in full screen.
    void SaveFrame();

    bool usePixelScale = false;      // the pixel-snapped variant of the layout
    bool hideWhileRelayout = true;   // not painted while its controls move
    VbTimer PositionTimer;

protected:
    void hideEvent(QHideEvent*) override;
    void moveEvent(QMoveEvent*) override;

private:
    // The saved place from the window's own, unless in full screen or before its frame is set.
    void KeepPlace();
    // Whether the window keeps its place as it hides: its position timer is enabled
    // and has an interval (a window whose timer has none keeps only the learner's moves
    // and its closing place).
    bool KeepsPlace() const;
};

} // namespace qv
