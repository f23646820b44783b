#pragma once
// The controls the windows are built from, with the properties and events their
// logic uses. Geometry is in twips (15 a pixel) and kept exactly as set; pixels are
// only computed when the widget is placed.
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include "core/runtime/VbError.h"
#include <functional>
#include <map>
#include <memory>

class QSvgRenderer;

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
int VbKeyCode(int qtKey);
int VbShift(Qt::KeyboardModifiers m);
int VbButton(Qt::MouseButton b);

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

protected:
    friend class Form;
    void fire(const std::function<void()>& f);
    void fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e);
    bool dispatchKey(QKeyEvent* e, bool down);   // true when the handler swallowed it
    void applyFont();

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
};

// Label
class VbLabel : public QLabel, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbLabel(Form* form, QWidget* container = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // 0 left, 1 right, 2 centre
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool w);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool a);
    // 0 transparent, 1 opaque
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s);
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    void setFontSize(double points) override;
    void copyFrom(const VbControl& other) override;

    // Text fitting as the label draws its text (its own line breaks, line spacing and
    // margins), in twips and points.
    // The height its word-wrapped caption takes at its present width and font.
    double WrappedTextHeight() const;
    // Word-wrapped: lowers the font a point at a time, not below floorPoints, while the
    // caption is taller than maxHeight or one of its words is wider than the label.
    void ShrinkToFit(double maxHeight, double floorPoints);
    // One line: lowers the font a point at a time, not below floorPoints, while the
    // caption is wider than maxWidth; what is still too wide shows with its middle
    // left out ("…"), so both ends stay legible. Caption() keeps the whole text.
    void FitOneLine(double maxWidth, double floorPoints);
    // True while the label shows its caption shortened by FitOneLine.
    bool Elided() const { return m_elided; }

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void refresh();
    void autoSizeNow();
    static QString Shown(const QString& caption);
    bool m_elided = false;
    QString m_caption;
    int m_alignment = 0;
    bool m_wordWrap = false, m_autoSize = false;
    int m_backStyle = 1, m_borderStyle = 0;
};

// Picture holder shared by Image and PictureBox: a bitmap or an SVG.
class PictureData {
public:
    // False when the file cannot be read as a picture. A picture shown stretched is
    // decoded at the size it is shown (showAt, device pixels) when that is smaller than
    // its own; an empty showAt decodes it whole.
    bool load(const QString& path, QSize showAt = QSize());
    void clear();
    bool isNull() const;
    QSizeF naturalTwips() const;       // size at 15 twips a pixel
    // Draws into target; a picture decoded smaller than target needs is decoded again
    // at that size first.
    void paint(QPainter& p, const QRectF& target) const;
    QString path() const { return m_path; }
    QSize decodedSize() const { return m_pixmap.size(); }
private:
    bool decode(QSize size) const;
    mutable QPixmap m_pixmap;
    QSize m_natural;
    std::shared_ptr<QSvgRenderer> m_svg;
    QString m_path;
};

// Image
class VbImage : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbImage(Form* form, QWidget* container = nullptr);
    // Loads a picture from a file or resource path (":/pictures/..."); raises 53 when
    // missing and 481 when not a picture. "" clears it.
    void setPicture(const QString& path);
    bool trySetPicture(const QString& path);   // no error; false when not loaded
    QString Picture() const { return m_picture.path(); }
    bool hasPicture() const { return !m_picture.isNull(); }
    const PictureData& pictureData() const { return m_picture; }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool s);
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int b) { m_border = b; update(); }
    void copyFrom(const VbControl& other) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void fitToPicture();
    PictureData m_picture;
    bool m_stretch = false;
    int m_border = 0;
};

// Shape
class VbShape : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    enum ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit VbShape(Form* form, QWidget* container = nullptr);
    int Shape() const { return m_shape; }
    void setShape(int s) { m_shape = s; update(); }
    int FillStyle() const { return m_fillStyle; }       // 0 solid, 1 transparent
    void setFillStyle(int s) { m_fillStyle = s; update(); }
    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& c) { m_fill = c; update(); }
    int BackStyle() const { return m_backStyle; }        // 0 transparent, 1 opaque
    void setBackStyle(int s) { m_backStyle = s; update(); }
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor& c) { m_border = c; update(); }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { m_borderWidth = w; update(); }
    int BorderStyle() const { return m_borderStyle; }    // 0 none, 1 solid
    void setBorderStyle(int s) { m_borderStyle = s; update(); }
    void setBackColor(const QColor& c) override { VbControl::setBackColor(c); update(); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    int m_shape = 0, m_fillStyle = 1, m_backStyle = 0, m_borderWidth = 1, m_borderStyle = 1;
    QColor m_fill = Qt::black, m_border = Qt::black;
};

// Line, placed by its two end points
class VbLine : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbLine(Form* form, QWidget* container = nullptr);
    double X1() const { return m_x1; }
    double X2() const { return m_x2; }
    double Y1() const { return m_y1; }
    double Y2() const { return m_y2; }
    void setX1(double v) { m_x1 = v; placeLine(); }
    void setX2(double v) { m_x2 = v; placeLine(); }
    void setY1(double v) { m_y1 = v; placeLine(); }
    void setY2(double v) { m_y2 = v; placeLine(); }
    void setEnds(double x1, double y1, double x2, double y2);
    QColor BorderColor() const { return m_color; }
    void setBorderColor(const QColor& c) { m_color = c; update(); }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { m_borderWidth = std::max(1, w); placeLine(); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void placeLine();
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_borderWidth = 1;
};

// Command button
class VbCommandButton : public QPushButton, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbCommandButton(Form* form, QWidget* container = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Default() const { return m_default; }
    void setDefault(bool d) { m_default = d; }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool c) { m_cancel = c; }
    // A graphical button shows its picture.
    void setPicture(const QString& path);
    void setBackColor(const QColor& c) override;
    void copyFrom(const VbControl& other) override;
    void setFocusNow() { setFocus(); }
protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
private:
    QString m_caption;
    bool m_default = false, m_cancel = false;
};

// Text box (one line, or several with MultiLine)
class VbTextBox : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbTextBox(Form* form, QWidget* container = nullptr, bool multiLine = false);
    QString Text() const;
    void setText(const QString& t);
    bool MultiLine() const { return m_multi != nullptr; }
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    void setSelText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    bool Locked() const { return m_locked; }
    void setLocked(bool l);
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int b);
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    void setFontSize(double points) override;
    void SetFocus();
    QWidget* editor() const;
    void copyFrom(const VbControl& other) override;
    std::function<void()> Change;

    // A read-only multi-line box that shows a whole text: lowers the font a point at a
    // time from startPoints, down to floorPoints at most, until every line of the text fits
    // the box; a text that still does not fit shows as many whole lines as the box
    // holds (never the top of a cut line) and scrolls a line at a time. indent (twips)
    // is kept free on the left.
    void FitWholeText(double startPoints, double floorPoints, double indent);
    // The number of lines the text takes at the box's width and font.
    int TextLineCount() const;
    // The lines the box shows at once.
    int VisibleLineCount() const;
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
private:
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    int m_maxLength = 0;
    bool m_locked = false;
    int m_alignment = 0, m_borderStyle = 1;
    bool m_settingText = false;
};

// Option button
class VbOptionButton : public QRadioButton, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbOptionButton(Form* form, QWidget* container = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Value() const { return isChecked(); }
    void setValue(bool v);
    void copyFrom(const VbControl& other) override;
};

// Check box (Value 0 unchecked, 1 checked)
class VbCheckBox : public QCheckBox, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbCheckBox(Form* form, QWidget* container = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
    void copyFrom(const VbControl& other) override;
};

// Vertical scroll bar
class VbVScrollBar : public QScrollBar, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbVScrollBar(Form* form, QWidget* container = nullptr);
    int Min() const { return minimum(); }
    void setMin(int v);
    int Max() const { return maximum(); }
    void setMax(int v);
    int Value() const { return value(); }
    void setValue(int v);
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }
    std::function<void()> Change;
    std::function<void()> Scroll;
    void copyFrom(const VbControl& other) override;
private:
    bool m_quiet = false;
};

// Picture box: a container that can also show a picture and be drawn on
class VbPictureBox : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbPictureBox(Form* form, QWidget* container = nullptr);
    void setPicture(const QString& path);
    bool trySetPicture(const QString& path);
    bool AutoRedraw() const { return true; }
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int b) { m_border = b; update(); }
    void setBackColor(const QColor& c) override;
    double ScaleWidth() const { return Width() - (m_border ? 60 : 0); }
    double ScaleHeight() const { return Height() - (m_border ? 60 : 0); }
    void copyFrom(const VbControl& other) override;
    // Optional painter the window supplies for its own drawing.
    std::function<void(QPainter&)> Paint;
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
private:
    PictureData m_picture;
    int m_border = 1;
};

// Sound player control: plays one file through the program's media player and can
// show a small bar with play/pause and stop buttons and the file's name.
class VbMediaPlayer : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbMediaPlayer(Form* form, QWidget* container = nullptr);
    QString FileName() const { return m_file; }
    // Setting a file starts it at once, replacing any sound playing; with AutoStart off
    // the file is only loaded, for Play or the bar's play button.
    void setFileName(const QString& path);
    bool AutoStart() const { return m_autoStart; }
    void setAutoStart(bool a) { m_autoStart = a; }
    // Plays the file: on from where this control's sound was paused, else from its start.
    void Play();
    // Pauses this control's sound; Play goes on from there.
    void Pause();
    // Ends this control's own sound; a sound another control started plays on.
    void Stop();
    // This control's sound is playing or paused.
    bool isPlaying() const;
    bool isPaused() const;
    // 0 stopped, 1 paused, 2 playing.
    int PlayState() const;
    std::function<void()> EndOfStream;
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
private:
    void start();
    bool own() const;
    QRectF playButton() const;
    QRectF stopButton() const;
    QString m_file;
    quint64 m_sound = 0;   // the player's id of the sound this control started
    bool m_autoStart = true;
};

// Timer: fires its handler every Interval ms while enabled.
class VbTimer : public QObject {
public:
    explicit VbTimer(Form* form);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);
    // A suspended timer keeps its Enabled flag but does not tick (nor wake the
    // program) until it is resumed; then it counts a whole interval anew.
    void setSuspended(bool s);
    // Whether it ticks: enabled, not suspended, with an interval, on a loaded window
    // (tests, whose clock is off, ask whether it would).
    bool isTicking() const;
    std::function<void()> Timer;
    // Runs the handler once, as the clock would (tests call it directly).
    void fireNow();
    // Whether enabled timers fire by the clock (the program); the tests turn it off so
    // that only the handlers they call run, however slowly the machine goes.
    static void setRunByClock(bool byClock);
private:
    void sync();
    Form* m_form;
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_suspended = false;
};

// A control array: members by index; Load(i) makes a new member from the lowest one.
template <typename T>
class ControlArray {
public:
    explicit ControlArray(Form* form, QWidget* container = nullptr) : m_form(form), m_container(container) {}
    ~ControlArray() = default;

    // Designer members: created visible, placed by the window.
    T& add(int index)
    {
        auto* c = new T(m_form, m_container);
        c->setIndex(index);
        install(index, c);
        return *c;
    }
    // Run-time Load: copies every property of the lowest member (tag included) and
    // starts hidden. Raises 360 when the index exists already.
    T& Load(int index);
    // Unload a run-time member.
    void Unload(int index);

    bool exists(int index) const { return m_members.count(index) > 0; }
    T& operator()(int index) const
    {
        auto it = m_members.find(index);
        if (it == m_members.end() || !it->second) Raise(340);
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }
    int LBound() const { return m_members.empty() ? 0 : m_members.begin()->first; }
    int UBound() const { return m_members.empty() ? -1 : m_members.rbegin()->first; }
    int Count() const { return static_cast<int>(m_members.size()); }
    std::vector<int> indices() const
    {
        std::vector<int> v;
        for (auto& [i, c] : m_members) v.push_back(i);
        return v;
    }

    // Handlers shared by every member, now and later (receive the index).
    std::function<void(int)> Click;
    std::function<void(int)> DblClick;
    std::function<void(int, int, int, double, double)> MouseDown;
    std::function<void(int, int, int, double, double)> MouseUp;
    std::function<void(int, int, int, double, double)> MouseMove;
    std::function<void(int, int&, int)> KeyDown;
    std::function<void(int, int&)> KeyPress;
    std::function<void(int)> Change;

private:
    void install(int index, T* c);
    Form* m_form;
    QWidget* m_container;
    std::map<int, QPointer<T>> m_members;
};

} // namespace qv

#include "ControlArray.inl"
