#pragma once
// A picture button: three stacked pictures (0 normal, 1 hover, 2 pressed) under a
// transparent caption that passes its mouse on. Moving over it shows the hover picture,
// pressing the pressed one, and letting go inside the picture runs its action; moving
// over the window brings the normal picture back.
#include "core/forms/Controls.h"
#include <functional>

namespace qv::wordgames {

class PictureButton {
public:
    PictureButton(ControlArray<VbImage>& pictures, VbLabel& caption, const Form& form);

    // Wires the mouse of the pictures and the caption; the action runs on a release
    // inside the picture.
    void bind(std::function<void()> action);
    // At load: the caption's text, sized to it and centred on the picture, in front.
    void setCaption(const QString& text);
    // After a rescale: the caption sized to its text again and centred.
    void recentre();

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);
    // The mouse over the window: a button not showing its normal picture gets it back.
    void rest();
    // 0 normal, 1 hover, 2 pressed.
    int look() const { return m_look; }

private:
    bool inside(double x, double y) const;
    ControlArray<VbImage>& m_pictures;
    VbLabel& m_caption;
    const Form& m_form;
    std::function<void()> m_action;
    int m_look = 0;
};

} // namespace qv::wordgames
