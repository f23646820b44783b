#pragma once
// A picture button: three stacked pictures (0 normal, 1 hover, 2 pressed) under a
// transparent caption that passes its mouse on. Moving over it shows the hover picture,
// pressing the pressed one, and letting go inside the picture runs its action; moving
// over the window brings the normal picture back.
//
// It is a stop of the window's Tab round too, as a button is: its caption takes the focus
// from Tab, a dotted frame shows round the picture while that focus shows, and Space (as
// it is let go) or Return (as it goes down) runs the action, once a press. Every rule of a
// button's focus holds (core/forms): a mouse press ends the frame, and the focus rests
// when the button hides.
#include "core/forms/Controls.h"
#include <QPointer>
#include <functional>

namespace qv::wordgames {

class PictureButtonFrame;

class PictureButton {
public:
    PictureButton(ControlArray<VbImage>& pictures, VbLabel& caption, Form& form);
    ~PictureButton();
    PictureButton(const PictureButton&) = delete;
    PictureButton& operator=(const PictureButton&) = delete;

    // Wires the mouse of the pictures and the caption; the action runs on a release
    // inside the picture.
    void bind(std::function<void()> action);
    // At load: the caption's text, sized to it and centred on the picture, in front; the
    // button joins the Tab round.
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
    // Whether it holds a focus the learner sees (its frame shows).
    bool showsFocus() const { return m_caption.showsFocus(); }

private:
    friend class PictureButtonFrame;
    bool inside(double x, double y) const;
    void press();
    ControlArray<VbImage>& m_pictures;
    VbLabel& m_caption;
    Form& m_form;
    std::function<void()> m_action;
    int m_look = 0;
    QPointer<PictureButtonFrame> m_frame;
};

} // namespace qv::wordgames
