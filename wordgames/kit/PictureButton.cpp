#include "PictureButton.h"
#include "core/forms/Form.h"

namespace qv::wordgames {

PictureButton::PictureButton(ControlArray<VbImage>& pictures, VbLabel& caption, const Form& form)
    : m_pictures(pictures), m_caption(caption), m_form(form)
{
}

void PictureButton::bind(std::function<void()> action)
{
    m_action = std::move(action);
    m_pictures.MouseDown = [this](int, int, int, double x, double y) { MouseDown(x, y); };
    m_pictures.MouseMove = [this](int, int, int, double x, double y) { MouseMove(x, y); };
    m_pictures.MouseUp = [this](int, int, int, double x, double y) { MouseUp(x, y); };
    // The caption's events go to the picture, in the picture's coordinates.
    const auto moved = [this](double& x, double& y) {
        x += m_caption.Left() - m_pictures(0).Left();
        y += m_caption.Top() - m_pictures(0).Top();
    };
    m_caption.MouseDown = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseDown(x, y);
    };
    m_caption.MouseMove = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseMove(x, y);
    };
    m_caption.MouseUp = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseUp(x, y);
    };
}

void PictureButton::setCaption(const QString& text)
{
    m_caption.setCaption(text);
    recentre();
    m_caption.ZOrder(0);
}

void PictureButton::recentre()
{
    const VbImage& picture = m_pictures(0);
    m_caption.setAutoSize(true);
    m_caption.Move(picture.Left() + (picture.Width() - m_caption.Width()) / 2,
                   picture.Top() + (picture.Height() - m_caption.Height()) / 2);
}

bool PictureButton::inside(double x, double y) const
{
    const VbImage& p = m_pictures(0);
    return x > 0 && x < p.Width() && y > 0 && y < p.Height();
}

void PictureButton::MouseDown(double, double)
{
    m_pictures(1).setVisible(false);
    m_pictures(2).setVisible(true);
    m_look = 2;
}

void PictureButton::MouseMove(double x, double y)
{
    if (!m_form.Visible()) return;
    if (inside(x, y)) {
        m_pictures(0).setVisible(false);
        m_pictures(1).setVisible(true);
        m_look = 1;
    } else {
        m_pictures(2).setVisible(false);
        m_pictures(1).setVisible(true);
    }
}

void PictureButton::MouseUp(double x, double y)
{
    m_pictures(2).setVisible(false);
    m_pictures(1).setVisible(true);
    m_look = 1;
    if (inside(x, y) && m_action) m_action();
}

void PictureButton::rest()
{
    if (!m_form.Visible() || m_pictures(0).Visible()) return;
    m_pictures(1).setVisible(false);
    m_pictures(0).setVisible(true);
    m_look = 0;
}

} // namespace qv::wordgames
