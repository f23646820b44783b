#pragma once
// What every control shares: its kind, twips geometry, font, colours, stacking and
// events, and the key, shift and button codes handlers receive. Geometry is in twips
// (15 a pixel) and kept exactly as set; pixels are only computed when the widget is placed.
#include <QColor>
#include <QFocusEvent>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace qv {

class Form;

enum class ControlKind {
    Label, TextBox, CommandButton, DriveListBox, DirListBox, FileListBox, OptionButton, CheckBox,
    Image, PictureBox, Shape, MediaPlayer, VScrollBar, Line, Timer, ListBox, Other
};
QString ControlKindName(ControlKind k);

// Mouse buttons and shift state as handlers receive them.
enum MouseButtonCode { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftCode { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// The key code handlers receive, as the keyboard's key gives it: the letters A to Z and
// the digits whatever the shift state, the keypad's digits and operators, the function,
// movement and editing keys, the punctuation keys. A character key whose code depends on
// the layout (ł or č, é, a shifted digit's "(" or "%") comes with 0, which handlers pass
// by; a punctuation character never reads as an arrow or a keypad digit.
int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = {});
int VbShift(Qt::KeyboardModifiers m);
int VbButton(Qt::MouseButton b);

class VbControl;
// Whether the control is a button, an option or a check box, or stands for a button
// (setStandsForButton): those that take Space and Return where their focus frame shows.
bool TakesPressKeys(const VbControl* c);
// Whether the control takes a character typed into it itself: a box the learner types
// into (not a locked one), a list (whose letters find an item), a control of no kind of
// ours. Where another control holds the focus, a character goes to the learner's box.
bool TakesCharacters(const VbControl* c);

class VbControl {
public:
    VbControl(Form* form, ControlKind kind, QWidget* self, QWidget* container);
    virtual ~VbControl();

    ControlKind kind() const { return m_kind; }
    Form* form() const { return m_form; }
    QWidget* widget() const { return m_self; }

    // Tag and array index
    QString Tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }
    int Index() const { return m_index; }
    void setIndex(int i) { m_index = i; }
    QString Name() const { return m_name; }
    void setName(const QString& n) { m_name = n; }

    // Geometry in twips (relative to the container)
    virtual double Left() const { return m_left; }
    virtual double Top() const { return m_top; }
    virtual double Width() const { return m_width; }
    virtual double Height() const { return m_height; }
    virtual void setLeft(double v) { m_left = v; applyGeometry(); }
    virtual void setTop(double v) { m_top = v; applyGeometry(); }
    virtual void setWidth(double v) { m_width = std::max(0.0, v); applyGeometry(); }
    virtual void setHeight(double v) { m_height = std::max(0.0, v); applyGeometry(); }
    void Move(double left, double top) { m_left = left; m_top = top; applyGeometry(); }
    void Move(double left, double top, double width, double height);

    // "Visible" is the control's own flag, whatever the window's state.
    bool Visible() const;
    void setVisible(bool v);
    bool Enabled() const;
    void setEnabled(bool v);

    // Fonts (points)
    QString FontName() const;
    void setFontName(const QString& n);
    double FontSize() const { return m_fontSize; }
    virtual void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool b);
    bool FontItalic() const;
    void setFontItalic(bool b);
    bool FontUnderline() const;
    void setFontUnderline(bool b);
    int FontCharset() const { return m_charset; }
    void setFontCharset(int c) { m_charset = c; }

    // Colours
    QColor BackColor() const { return m_back; }
    virtual void setBackColor(const QColor& c);
    QColor ForeColor() const { return m_fore; }
    virtual void setForeColor(const QColor& c);

    // Stacking: to the front of its own layer (labels, images, shapes and lines stay
    // beneath buttons, text boxes and picture boxes) or to the back.
    void ZOrder(int position = 0);
    bool isLightweight() const;

    QString ToolTipText() const;
    void setToolTipText(const QString& t);
    void setMousePointerIcon(const QPixmap& cursor);   // custom pointer
    void setMousePointerDefault();

    // Events (each is run through the window's guard)
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // A new member of a control array takes the properties of the array's lowest member.
    virtual void copyFrom(const VbControl& other);

    // Re-applies the stored geometry to the widget (after the container changed).
    void applyGeometry();
    // Its place in pixels of its container, from its stored twips.
    QRect pixelPlace() const;
    // Where the control stands: its widget's parent, or for a control drawn by its
    // container, that container.
    QWidget* placeWidget() const;
    // The control's font as it shows.
    QFont controlFont() const { return m_self ? m_self->font() : m_drawnFont; }

    // Whether the control holds the keyboard's focus where the learner sees it: given by
    // the learner's Tab or Shift+Tab, or by the window's own code (a box's first button,
    // a window's focus holder). A button whose focus the learner cannot see (left there
    // as the control that held it hid itself, say) draws no focus frame and takes no
    // Space or Return.
    bool showsFocus() const;
    // A control that is no button but stands for one, as a picture button's caption does:
    // it is pressed with Space and Return where its focus shows, as a button is, and every
    // rule of a button's focus frame holds for it.
    void setStandsForButton(bool b) { m_standsForButton = b; }
    bool standsForButton() const { return m_standsForButton; }

protected:
    // What the control's focus events say of how the focus came and went.
    void noteFocusIn(const QFocusEvent& e);
    void noteFocusOut(const QFocusEvent& e);

    friend class Form;
    void fire(const std::function<void()>& f);
    void fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e);
    bool dispatchKey(QKeyEvent* e, bool down);   // true when the handler swallowed it
    void applyFont();
    void putFont(const QFont& f);
    // A control without a widget of its own (drawn by its container) keeps its font,
    // visibility and enabled state here; every change that shows is told to it.
    virtual void drawnChanged() {}
    // Such a control brought to the front (0) or sent to the back of what its container draws.
    virtual void drawnZOrder(int position) { (void)position; }
    // A control whose height must show in whole (a label as high as its text's lines)
    // keeps it in pixels wherever its top falls; another one's bottom is rounded on its
    // own, as its top is.
    virtual bool keepsWholeHeight() const { return false; }

    Form* m_form;
    ControlKind m_kind;
    QWidget* m_self;
    QString m_tag;
    QString m_name;
    int m_index = -1;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    double m_fontSize = 8.25;
    int m_charset = 0;
    QColor m_back, m_fore;
    bool m_pressed = false;
    QWidget* m_place = nullptr;
    QFont m_drawnFont;
    bool m_drawnShown = true, m_drawnEnabled = true;
    bool m_focusShown = false;
    bool m_focusAway = false;   // lost with its window's activation, to come back with it
    bool m_standsForButton = false;
};

} // namespace qv
