/*
 * Puts Qt widgets behind controls whose geometry is kept in twips, at 15 to a pixel, and whose
 * events go to assignable handlers. Setters store the value and then derive the widget's geometry,
 * font or palette from it; copyFrom carries the stored values to a new array member and has the
 * widget rebuilt from them. Input runs the other way: Qt events and signals end in fire, fireMouse
 * or dispatchKey, which run the handler through Guarded with the form. Raster pictures are decoded
 * at the size shown and again when more is needed, and the media players share the one platform
 * player.
 */
#include "Controls.h"
#include "Form.h"
#include "Guard.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QSvgRenderer>
#include <QHBoxLayout>
#include <QTextLayout>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextOption>
#include "platform/Platform.h"

namespace qv {

// Other leaves the switch and shares the last return with a value outside the enumeration, so the
// result is never an empty string.
QString ControlKindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::DriveListBox: return QStringLiteral("DriveListBox");
    case ControlKind::DirListBox: return QStringLiteral("DirListBox");
    case ControlKind::FileListBox: return QStringLiteral("FileListBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case ControlKind::Image: return QStringLiteral("Image");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::Shape: return QStringLiteral("Shape");
    case ControlKind::MediaPlayer: return QStringLiteral("MediaPlayer");
    case ControlKind::VScrollBar: return QStringLiteral("VScrollBar");
    case ControlKind::Line: return QStringLiteral("Line");
    case ControlKind::Timer: return QStringLiteral("Timer");
    case ControlKind::ListBox: return QStringLiteral("ListBox");
    case ControlKind::Other: break;
    }
    return QStringLiteral("Other");
}

// Letters and digits pass through because Qt gives them their ASCII values; the named keys go
// through the table, since Qt numbers them far above the range handlers expect.
int VbKeyCode(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;          // 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;          // 48..57
    // The function keys are consecutive in both numberings, so F5 becomes 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return k < 256 ? k : 0;
    }
}

// The masks are separate bits, so they combine: Shift with Alt gives 1 | 4 = 5. Modifiers other
// than these three are dropped.
int VbShift(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// For the single button that caused a press or release. A button without a code here, such as a
// side button, gives 0.
int VbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// For the set of buttons held during a move: left and right together give 1 | 2 = 3.
static int VbButtons(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

// ---------------------------------------------------------------- VbControl

VbControl::VbControl(Form* form, ControlKind kind, QWidget* self, QWidget* container)
    : m_form(form), m_kind(kind), m_self(self)
{
    if (self) {
        // A given container wins over the form. The Qt parent also owns the widget and deletes it,
        // and the stored twips are relative to it.
        self->setParent(container ? container : form);
        self->setAttribute(Qt::WA_DeleteOnClose, false);
        // The family must be on the widget before applyFont runs, because applyFont starts from
        // the widget's font and changes only its pixel size. The default of 8.25 points comes out
        // at 11 pixels.
        QFont f(QStringLiteral("Arial"));
        self->setFont(f);
        applyFont();
    }
    if (form)
        form->registerControl(this);
}

VbControl::~VbControl()
{
    // The call is made on the form itself, so a form passed to the constructor must still be there
    // when the control is destroyed.
    if (m_form)
        m_form->unregisterControl(this);
}

// A negative size becomes 0, while a negative left or top is kept. The four values are stored
// before the one applyGeometry, so the widget is not laid out at a half-changed place.
void VbControl::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    applyGeometry();
}

void VbControl::applyGeometry()
{
    // A line is placed by VbLine::placeLine, which adds room for the pen around the two ends; the
    // plain rectangle computed here would cut it off.
    if (!m_self || m_kind == ControlKind::Line)
        return;
    // The right and bottom edges are converted as positions and the size is their difference. Two
    // controls that share an edge in twips then share it in pixels too, where converting the width
    // alone could leave a gap or an overlap.
    const int x = TwipsToPixels(m_left);
    const int y = TwipsToPixels(m_top);
    const int r = TwipsToPixels(m_left + m_width);
    const int b = TwipsToPixels(m_top + m_height);
    m_self->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
}

// Asks isHidden rather than isVisible, which would be false for a control whose window has not
// been shown yet.
bool VbControl::Visible() const { return m_self && !m_self->isHidden(); }

void VbControl::setVisible(bool v)
{
    if (!m_self) return;
    if (v) m_self->show(); else m_self->hide();
}

// Unlike Visible, this follows the parents: Qt reports a widget inside a disabled container as
// disabled.
bool VbControl::Enabled() const { return m_self && m_self->isEnabled(); }
void VbControl::setEnabled(bool v) { if (m_self) m_self->setEnabled(v); }

QString VbControl::FontName() const { return m_self ? m_self->font().family() : QString(); }
void VbControl::setFontName(const QString& n)
{
    if (!m_self) return;
    QFont f = m_self->font();
    f.setFamily(n);
    m_self->setFont(f);
}

void VbControl::setFontSize(double points)
{
    if (points <= 0)
        return;   // a size of nothing is ignored, as the controls do
    // The points are kept as given while the widget gets whole pixels. 8 points show at 11 pixels
    // (10.67 rounded) and FontSize still answers 8, so code that steps the size down does not
    // gather rounding errors.
    m_fontSize = points;
    applyFont();
}

void VbControl::applyFont()
{
    if (!m_self) return;
    // Starting from the widget's present font keeps its family, weight, slant and underline. The
    // pixel size is held at 1 or more because Qt refuses a size of 0.
    QFont f = m_self->font();
    // 1 point = 20 twips; at 15 twips a pixel the font is fixed to 96 dpi.
    f.setPixelSize(std::max(1, static_cast<int>(RoundHalfEven(m_fontSize * 20.0 / 15.0))));
    m_self->setFont(f);
}

bool VbControl::FontBold() const { return m_self && m_self->font().bold(); }
void VbControl::setFontBold(bool b)
{
    if (!m_self) return;
    QFont f = m_self->font();
    f.setBold(b);
    m_self->setFont(f);
}
bool VbControl::FontItalic() const { return m_self && m_self->font().italic(); }
void VbControl::setFontItalic(bool b)
{
    if (!m_self) return;
    QFont f = m_self->font();
    f.setItalic(b);
    m_self->setFont(f);
}
bool VbControl::FontUnderline() const { return m_self && m_self->font().underline(); }
void VbControl::setFontUnderline(bool b)
{
    if (!m_self) return;
    QFont f = m_self->font();
    f.setUnderline(b);
    m_self->setFont(f);
}

// Stores the colour and asks for a repaint, no more. Controls that draw through a palette or a
// style sheet override this to carry the colour there.
void VbControl::setBackColor(const QColor& c)
{
    m_back = c;
    if (m_self) m_self->update();
}

void VbControl::setForeColor(const QColor& c)
{
    m_fore = c;
    if (m_self) m_self->update();
}

bool VbControl::isLightweight() const
{
    switch (m_kind) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
        return true;
    default:
        return false;
    }
}

void VbControl::ZOrder(int position)
{
    if (!m_self) return;
    if (position == 0) {
        // Raising puts the widget above all its siblings, buttons included, so for a label, image,
        // shape or line the form must restack afterwards to bring the layers back in order. A
        // position other than 0 means the back.
        m_self->raise();
        if (isLightweight() && m_form)
            m_form->restackLightweight();
    } else {
        m_self->lower();
    }
}

QString VbControl::ToolTipText() const { return m_self ? m_self->toolTip() : QString(); }
void VbControl::setToolTipText(const QString& t) { if (m_self) m_self->setToolTip(t); }
void VbControl::setMousePointerIcon(const QPixmap& cursor)
{
    // The hot spot is the middle of the picture: a 32 by 32 pointer points with its pixel (16,
    // 16).
    if (m_self) m_self->setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));
}
void VbControl::setMousePointerDefault() { if (m_self) m_self->unsetCursor(); }

// The fields are written directly rather than through setters, so the widget is not laid out until
// the two apply calls at the end. The index, the visibility and the handlers are not copied;
// whoever makes the new control sets those.
void VbControl::copyFrom(const VbControl& o)
{
    m_tag = o.m_tag;
    m_name = o.m_name;
    m_left = o.m_left; m_top = o.m_top; m_width = o.m_width; m_height = o.m_height;
    m_back = o.m_back; m_fore = o.m_fore;
    m_charset = o.m_charset;
    if (m_self && o.m_self) {
        m_self->setFont(o.m_self->font());
        m_self->setToolTip(o.m_self->toolTip());
        m_self->setEnabled(o.m_self->isEnabled());
        // cursor() also answers with a pointer inherited from the parent. Copying that would fix
        // it on the new control, so only a pointer set on the source itself is taken.
        if (o.m_self->testAttribute(Qt::WA_SetCursor))
            m_self->setCursor(o.m_self->cursor());
    }
    m_fontSize = o.m_fontSize;
    // Needs m_fontSize copied first, since it works the pixel size out from that field.
    applyFont();
    applyGeometry();
}

void VbControl::fire(const std::function<void()>& f)
{
    if (f) Guarded(m_form, f);
}

void VbControl::fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e)
{
    if (!f) return;
    // Qt reports no single button for a move event, so a move passes the buttons held down, while
    // a press or release passes the one that changed.
    const int button = e->type() == QEvent::MouseMove ? VbButtons(e->buttons()) : VbButton(e->button());
    const int shift = VbShift(e->modifiers());
    // The position is in pixels of the widget that received the event, so a point 10 pixels in
    // reaches the handler as 150 twips.
    const double x = e->position().x() * 15.0;
    const double y = e->position().y() * 15.0;
    Guarded(m_form, [&] { f(button, shift, x, y); });
}

// The form sees the key first, and if it takes it the control's own handlers do not run. Handlers
// get the code by reference and set it to 0 to swallow the key. A false result tells the caller to
// let the widget do its usual work.
bool VbControl::dispatchKey(QKeyEvent* e, bool down)
{
    if (m_form && m_form->previewKey(e, down))
        return true;
    int code = VbKeyCode(e->key());
    const int shift = VbShift(e->modifiers());
    bool swallowed = false;
    if (down && KeyDown) {
        Guarded(m_form, [&] { KeyDown(code, shift); });
        if (code == 0) swallowed = true;
    } else if (!down && KeyUp) {
        Guarded(m_form, [&] { KeyUp(code, shift); });
        if (code == 0) swallowed = true;
    }
    // KeyPress follows KeyDown in the same event and is left out when KeyDown swallowed the key.
    // Keys without text, such as the arrows, raise no KeyPress. Of what the handler leaves in the
    // code, only 0 is acted on.
    if (down && !swallowed && KeyPress && !e->text().isEmpty()) {
        int ascii = e->text().at(0).unicode();
        Guarded(m_form, [&] { KeyPress(ascii); });
        if (ascii == 0) swallowed = true;
    }
    return swallowed;
}

// ---------------------------------------------------------------- Label

VbLabel::VbLabel(Form* form, QWidget* container) : QLabel(nullptr), VbControl(form, ControlKind::Label, this, container)
{
    m_back = QColor(0xF0, 0xF0, 0xF0);
    m_fore = Qt::black;
    // By default a QLabel guesses the format and would render a caption that looks like HTML;
    // plain text shows the tags as typed.
    setTextFormat(Qt::PlainText);
    // This call ends in refresh, which puts m_back and m_fore in the palette, so both colours must
    // be set before it.
    setBackStyle(1);
    setAlignment(0);
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would stay
    // silent as the pointer passes over.
    setMouseTracking(true);
}

// Turns a caption as stored into the characters to show: "Save && E&xit" gives "Save & Exit". An
// ampersand at the very end is dropped as a lone one.
QString VbLabel::Shown(const QString& caption)
{
    QString shown = caption;
    // The pair is replaced before the single carriage return; the other way round each CR LF would
    // become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // "&&" shows one ampersand; a lone "&" marks an access key and is not shown.
    QString out;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'&') {
            if (i + 1 < shown.size() && shown[i + 1] == u'&') { out.append(u'&'); ++i; }
            continue;
        }
        out.append(shown[i]);
    }
    return out;
}

// A hidden character (code 12) in a label's text: laid out and measured as an "X",
// drawn as an empty box of that width.
static constexpr char16_t kHiddenCharacter = 12;

// Replaces one character by one, so a position in the result of Shown is the same position in the
// label's text. paintEvent depends on that to find the hidden characters.
static QString MeasuredText(QString shown)
{
    shown.replace(QChar(kHiddenCharacter), u'X');
    return shown;
}

// m_caption keeps the raw text with its ampersands, and the QLabel holds the derived one. Sizing
// comes last because it measures the text already set.
void VbLabel::setCaption(const QString& c)
{
    m_caption = c;
    m_elided = false;
    setText(MeasuredText(Shown(c)));
    if (m_autoSize) autoSizeNow();
}


// Asks the label's own layout for its height at the stored width, taken as at least one pixel, and
// returns twips: 26 pixels give 390.
double VbLabel::WrappedTextHeight() const
{
    const int w = std::max(1, TwipsToPixels(m_width));
    return heightForWidth(w) * 15.0;
}

// Steps the size down one point at a time while the text is too big. The floor is tested before
// the step, so 12 points with a floor of 9.5 can go to 11 and 10 and stops there; the text may
// then still be too big.
void VbLabel::ShrinkToFit(double maxHeight, double floorPoints)
{
    auto tooBig = [this, maxHeight] {
        if (WrappedTextHeight() > maxHeight)
            return true;
        // Word wrap does not break inside a word, so a long word can stick out sideways while the
        // height fits. Each word is therefore measured against the width inside the margins.
        const QFontMetrics fm(font());
        const int w = std::max(1, TwipsToPixels(m_width)) - 2 * margin();
        for (const QString& word : text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > w)
                return true;
        return false;
    };
    while (FontSize() - 1 >= floorPoints && tooBig())
        setFontSize(FontSize() - 1);
}

void VbLabel::FitOneLine(double maxWidth, double floorPoints)
{
    // Starts again from the caption, not from text(), which may still hold the shortened form left
    // by an earlier call.
    const QString whole = MeasuredText(Shown(m_caption));
    setText(whole);
    m_elided = false;
    // The extra 15 twips are the same spare pixel that autoSizeNow adds to a line, so a text
    // judged to fit here also fits once the label sizes itself.
    auto width = [this] { return QFontMetrics(font()).horizontalAdvance(text()) * 15.0 + 15.0; };
    while (FontSize() - 1 >= floorPoints && width() > maxWidth)
        setFontSize(FontSize() - 1);
    if (width() > maxWidth) {
        // Takes the spare pixel off again before shortening: a limit of 1515 twips leaves 100
        // pixels for the text. The ellipsis goes in the middle, which keeps both ends readable, as
        // with a path.
        const int px = std::max(1, TwipsToPixels(maxWidth - 15.0));
        setText(QFontMetrics(font()).elidedText(whole, Qt::ElideMiddle, px));
        // Tells paintEvent that positions in the caption no longer match the text being shown.
        m_elided = true;
    }
    if (m_autoSize) autoSizeNow();
}

void VbLabel::setAlignment(int a)
{
    m_alignment = a;
    // A QLabel centres its text vertically by default, so the top is asked for along with the
    // side. 1 is right, 2 is centred and other values are left.
    Qt::Alignment al = Qt::AlignTop;
    al |= a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(al);
}

void VbLabel::setWordWrap(bool w)
{
    m_wordWrap = w;
    QLabel::setWordWrap(w);
    if (m_autoSize) autoSizeNow();
}

void VbLabel::setAutoSize(bool a)
{
    m_autoSize = a;
    if (a) autoSizeNow();
}

// With word wrap the width stays and the height follows the text; without it both follow. The left
// edge does not move, whatever the alignment. A bordered line of 60 by 13 pixels becomes 60 * 15 +
// 15 + 30 = 945 by 13 * 15 + 30 = 225 twips.
void VbLabel::autoSizeNow()
{
    const QFontMetrics fm(font());
    // A border takes a pixel on each side of the text.
    const double border = m_borderStyle ? 30.0 : 0.0;
    if (m_wordWrap) {
        const int w = std::max(1, TwipsToPixels(m_width - border));
        // The height of 100000 is just a limit the text will not reach, so the rectangle returned
        // is that of the whole text.
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap | Qt::AlignLeft, text());
        m_height = r.height() * 15.0 + border;
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text());
        m_width = r.width() * 15.0 + 15.0 + border;
        m_height = r.height() * 15.0 + border;
    }
    applyGeometry();
}

void VbLabel::setBackStyle(int s)
{
    m_backStyle = s;
    refresh();
}

void VbLabel::setBorderStyle(int s)
{
    m_borderStyle = s;
    setFrameStyle(s ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void VbLabel::setBackColor(const QColor& c) { m_back = c; refresh(); }
void VbLabel::setForeColor(const QColor& c) { m_fore = c; refresh(); }
void VbLabel::setFontSize(double p) { VbControl::setFontSize(p); if (m_autoSize) autoSizeNow(); }

// The label paints from its palette, so the stored colours take effect here. The background is
// filled just for back style 1; otherwise the container shows through.
void VbLabel::refresh()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_fore);
    pal.setColor(QPalette::Window, m_back);
    setPalette(pal);
    setAutoFillBackground(m_backStyle == 1);
    update();
}

void VbLabel::copyFrom(const VbControl& other)
{
    // The base comes first: it brings the font, colours and geometry that the sizing and the
    // refresh below work from.
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbLabel*>(&other)) {
        m_wordWrap = o->m_wordWrap;
        // Calls the QLabel setter to avoid the sizing done by this class's own one, which would
        // measure the new label before it has its caption.
        QLabel::setWordWrap(m_wordWrap);
        setAlignment(o->m_alignment);
        m_backStyle = o->m_backStyle;
        setBorderStyle(o->m_borderStyle);
        // Set directly, so that setCaption does the one sizing, with wrap, border and font already
        // in place.
        m_autoSize = o->m_autoSize;
        setCaption(o->m_caption);
        refresh();
    }
}

void VbLabel::paintEvent(QPaintEvent* e)
{
    std::vector<int> hidden;
    // A shortened text has lost characters from its middle, so positions found in the caption
    // would point to the wrong places; it is drawn by QLabel as it stands.
    if (!m_elided) {
        const QString shown = Shown(m_caption);
        for (int i = 0; i < shown.size(); ++i)
            if (shown[i] == QChar(kHiddenCharacter)) hidden.push_back(i);
    }
    if (hidden.empty()) {
        QLabel::paintEvent(e);
        return;
    }
    // The text as the label lays it out, each hidden place drawn as a box in place of
    // the "X" it is measured as.
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(text(), font());
    QTextOption option(QLabel::alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> unseen;
    for (int place : hidden) {
        QTextLayout::FormatRange range;
        range.start = place;
        range.length = 1;
        range.format.setForeground(Qt::transparent);
        unseen.append(range);
    }
    layout.setFormats(unseen);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QColor ink = palette().color(foregroundRole());
    p.setPen(ink);
    layout.draw(&p, area.topLeft());
    const qreal cap = QFontMetricsF(font()).capHeight();
    // The outline thickens with the font, a ninth of the capital height and at least one pixel: a
    // height of 18 gives 2.
    p.setPen(QPen(ink, std::max<qreal>(1.0, cap / 9)));
    p.setBrush(Qt::NoBrush);
    for (int place : hidden) {
        const QTextLine line = layout.lineForTextPosition(place);
        if (!line.isValid()) continue;
        // The cursor positions before and after the character bound its space. In right-to-left
        // text the second lies to the left, hence the absolute width here and the smaller of the
        // two below.
        const qreal x1 = line.cursorToX(place), x2 = line.cursorToX(place + 1);
        const qreal w = std::abs(x2 - x1);
        // The box stands on the baseline, as high as a capital, and takes the middle 70% of the
        // space: one of 10 pixels gets a box of 7 that starts 1.5 in.
        p.drawRect(QRectF(area.left() + std::min(x1, x2) + w * 0.15, area.top() + line.y() + line.ascent() - cap,
                          w * 0.7, cap));
    }
}
void VbLabel::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // The MouseUp handler may destroy the label, so a guarded pointer is tested before Click.
    // Click needs a press that began here and a release still inside; leaving the label with the
    // button down cancels it.
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbLabel::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
// Qt sends the second press of a double click here and not to mousePressEvent, so m_pressed stays
// false and the release that follows raises MouseUp without a second Click.
void VbLabel::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- pictures

bool PictureData::load(const QString& path, QSize showAt)
{
    // The old picture is dropped first, so a failed load leaves an empty one. An empty path counts
    // as success and is the way to remove a picture.
    clear();
    if (path.isEmpty())
        return true;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        auto r = std::make_shared<QSvgRenderer>(path);
        if (!r->isValid())
            return false;
        m_svg = r;
    } else {
        QImageReader reader(path);
        // The format is taken from the file's content, so a picture with the wrong extension still
        // loads. SVG is the exception and is chosen by its extension above.
        reader.setDecideFormatFromContent(true);
        // The size comes from the file's header, before decoding. Formats that do not tell it
        // leave it invalid; the picture is then decoded whole and its size taken from the result.
        m_natural = reader.size();
        // decode opens m_path, so the path must be stored before it is called.
        m_path = path;
        if (!decode(showAt)) {
            clear();
            return false;
        }
        if (!m_natural.isValid()) m_natural = m_pixmap.size();
    }
    m_path = path;
    return true;
}

// Decodes the file at `size` when that is smaller than the picture, else whole.
bool PictureData::decode(QSize size) const
{
    // The scaled size is cut to the natural one in each direction, so decoding does not enlarge: a
    // 400 by 300 picture asked for at 200 by 600 is read at 200 by 300. On failure m_pixmap is
    // left as it was.
    QImageReader reader(m_path);
    reader.setDecideFormatFromContent(true);
    if (size.isValid() && !size.isEmpty() && m_natural.isValid()
        && (size.width() < m_natural.width() || size.height() < m_natural.height()))
        reader.setScaledSize(size.boundedTo(m_natural));
    const QImage img = reader.read();
    if (img.isNull())
        return false;
    m_pixmap = QPixmap::fromImage(img);
    return true;
}

void PictureData::clear()
{
    m_pixmap = QPixmap();
    m_natural = QSize();
    m_svg.reset();
    m_path.clear();
}

bool PictureData::isNull() const { return m_pixmap.isNull() && !m_svg; }

// Gives the size of the picture in the file, not of the pixmap, which may have been decoded
// smaller. For an empty picture the size is negative, so callers test isNull first.
QSizeF PictureData::naturalTwips() const
{
    if (m_svg) return QSizeF(m_svg->defaultSize()) * 15.0;
    return QSizeF(m_natural) * 15.0;
}

// Although const, this may replace the cached pixmap with a larger one when the target has grown
// since the last decode.
void PictureData::paint(QPainter& p, const QRectF& target) const
{
    if (m_svg) {
        m_svg->render(&p, target);
        return;
    }
    if (m_pixmap.isNull()) return;
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Wanted in device pixels: a target of 100 on a screen of ratio 2 asks for 200. The natural
    // size is the ceiling, so stretching a fully decoded picture does not read the file again.
    const QSize wanted = (target.size() * ratio).toSize().boundedTo(m_natural);
    if (wanted.width() > m_pixmap.width() || wanted.height() > m_pixmap.height()) {
        const QPixmap before = m_pixmap;
        if (!decode(wanted)) m_pixmap = before;   // shown larger than decoded: decode again
    }
    p.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
}

static void loadPictureOrRaise(PictureData& pic, const QString& path, QSize showAt = QSize())
{
    if (path.isEmpty()) { pic.clear(); return; }
    // Paths that begin with a colon are Qt resources and skip the test on disk. A missing file
    // raises 53 before the old picture is touched, whereas a file that cannot be read raises 481
    // with the picture already emptied.
    if (!path.startsWith(u':') && !QFileInfo::exists(path))
        Raise(53);
    if (!pic.load(path, showAt))
        Raise(481);
}

// ---------------------------------------------------------------- Image

VbImage::VbImage(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Image, this, container)
{
    setMouseTracking(true);
}

void VbImage::setPicture(const QString& path)
{
    // A stretched picture is decoded at the size the image shows it.
    const QSize showAt = m_stretch ? size() * devicePixelRatioF() : QSize();
    // Without stretch the size passed is invalid, which makes load decode the picture whole.
    loadPictureOrRaise(m_picture, path, showAt);
    fitToPicture();
    update();
}

// Turns the raised error into false and leaves the image empty, where setPicture would keep the
// earlier picture when the file is missing.
bool VbImage::trySetPicture(const QString& path)
{
    try { setPicture(path); return true; } catch (const VbError&) { m_picture.clear(); update(); return false; }
}

// Turning stretch off gives the control the picture's own size; turning it on keeps the present
// size and draws the picture to fill it.
void VbImage::setStretch(bool s)
{
    m_stretch = s;
    fitToPicture();
    update();
}

void VbImage::fitToPicture()
{
    // An empty picture has a negative natural size, which must not reach the geometry.
    if (m_stretch || m_picture.isNull()) return;
    const QSizeF n = m_picture.naturalTwips();
    m_width = n.width();
    m_height = n.height();
    applyGeometry();
}

void VbImage::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbImage*>(&other)) {
        m_stretch = o->m_stretch;
        m_border = o->m_border;
        // The copy shares the decoded pixels and the SVG renderer, so loading many members of an
        // array does not read the file for each.
        m_picture = o->m_picture;
        update();
    }
}

void VbImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_picture.isNull()) {
        if (m_stretch) m_picture.paint(p, QRectF(rect()));
        else {
            const QSizeF n = m_picture.naturalTwips() / 15.0;
            m_picture.paint(p, QRectF(QPointF(0, 0), n));
        }
    }
    if (m_border) {
        p.setPen(Qt::black);
        // A one-pixel outline is drawn on the far edges as well, so the rectangle is made one
        // smaller to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbImage::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbImage::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void VbImage::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// ---------------------------------------------------------------- Shape

VbShape::VbShape(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Shape, this, container)
{
    // Clicks fall through to what lies beneath, so a shape drawn over another control does not
    // block it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_back = Qt::white;
}

void VbShape::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbShape*>(&other)) {
        m_shape = o->m_shape; m_fillStyle = o->m_fillStyle; m_backStyle = o->m_backStyle;
        m_fill = o->m_fill; m_border = o->m_border; m_borderWidth = o->m_borderWidth; m_borderStyle = o->m_borderStyle;
        update();
    }
}

void VbShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect());
    const double bw = m_borderStyle ? std::max(1, m_borderWidth) : 0;
    // A pen is centred on its path, so half its width would fall outside the widget. The outline
    // is drawn in by that half: a border of 4 moves each side by 2.
    r.adjust(bw / 2, bw / 2, -bw / 2, -bw / 2);
    // These kinds use the shorter side and sit in the middle: 100 by 60 gives a square of 60 that
    // starts 20 from the left.
    if (m_shape == Square || m_shape == Circle || m_shape == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double radius = std::min(r.width(), r.height()) / 6.0;
    const auto outline = [&] {
        switch (m_shape) {
        case Oval: case Circle: p.drawEllipse(r); break;
        case RoundedRectangle: case RoundedSquare: p.drawRoundedRect(r, radius, radius); break;
        default: p.drawRect(r); break;
        }
    };
    // The fill styles after solid (0) and transparent (1): lines in the fill colour over
    // the back colour (when the back is opaque).
    static const Qt::BrushStyle kPatterns[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern,
                                               Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // The table starts at fill style 2, so this range test also keeps the index below within its
    // six entries: style 4 takes entry 2.
    const bool patterned = m_fillStyle >= 2 && m_fillStyle <= 7;
    if (patterned && m_backStyle == 1) {
        // A pattern brush leaves the gaps between its lines unpainted, so the back colour is laid
        // down first, without a border; the last outline call draws the pattern and the border
        // over it.
        p.setPen(Qt::NoPen);
        p.setBrush(m_back);
        outline();
    }
    QBrush brush = Qt::NoBrush;
    // A solid fill hides the back colour. Without fill or pattern an opaque back fills the shape,
    // and otherwise just the border is drawn.
    if (m_fillStyle == 0) brush = QBrush(m_fill);
    else if (patterned) brush = QBrush(m_fill, kPatterns[m_fillStyle - 2]);
    else if (m_backStyle == 1) brush = QBrush(m_back);
    p.setBrush(brush);
    QPen pen = m_borderStyle ? QPen(m_border, bw) : QPen(Qt::NoPen);
    if (m_borderStyle == 3) pen.setStyle(Qt::DotLine);   // a dotted border
    p.setPen(pen);
    outline();
}

// ---------------------------------------------------------------- Line

VbLine::VbLine(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Line, this, container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbLine::setEnds(double x1, double y1, double x2, double y2)
{
    m_x1 = x1; m_y1 = y1; m_x2 = x2; m_y2 = y2;
    placeLine();
}

void VbLine::placeLine()
{
    // The padding leaves room for the pen and its round ends and gives a level line some height. A
    // line from 150 to 450 twips with width 1 has ends at pixels 10 and 30 and a widget from 8 to
    // 32.
    const int pad = m_borderWidth + 1;
    const int l = TwipsToPixels(std::min(m_x1, m_x2)) - pad;
    const int t = TwipsToPixels(std::min(m_y1, m_y2)) - pad;
    const int r = TwipsToPixels(std::max(m_x1, m_x2)) + pad;
    const int b = TwipsToPixels(std::max(m_y1, m_y2)) + pad;
    setGeometry(l, t, r - l + 1, b - t + 1);
    // Left, Top, Width and Height answer with the box around the two ends, without the padding of
    // the widget.
    m_left = std::min(m_x1, m_x2);
    m_top = std::min(m_y1, m_y2);
    m_width = std::fabs(m_x2 - m_x1);
    m_height = std::fabs(m_y2 - m_y1);
    update();
}

void VbLine::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbLine*>(&other)) {
        m_color = o->m_color;
        // The width must be set before setEnds, which uses it for the padding. The base copy does
        // not place the widget, since applyGeometry passes lines by.
        m_borderWidth = o->m_borderWidth;
        setEnds(o->m_x1, o->m_y1, o->m_x2, o->m_y2);
    }
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_color, m_borderWidth, Qt::SolidLine, Qt::RoundCap));
    // The ends are in the container's coordinates, so the widget's own position is taken off to
    // draw them.
    const QPoint o = pos();
    p.drawLine(QPointF(TwipsToPixels(m_x1) - o.x(), TwipsToPixels(m_y1) - o.y()),
               QPointF(TwipsToPixels(m_x2) - o.x(), TwipsToPixels(m_y2) - o.y()));
}

// ---------------------------------------------------------------- CommandButton

VbCommandButton::VbCommandButton(Form* form, QWidget* container)
    : QPushButton(nullptr), VbControl(form, ControlKind::CommandButton, this, container)
{
    // Keeps a dialog from pressing the button for a Return typed elsewhere; keyPressEvent answers
    // Return itself when the button has the focus.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void VbCommandButton::setCaption(const QString& c)
{
    m_caption = c;
    setText(c);
}

void VbCommandButton::setPicture(const QString& path)
{
    if (path.isEmpty()) { setIcon(QIcon()); return; }
    setIcon(QIcon(path));
    // The icon takes 80% of the button's size at this moment, 80 by 32 on a button of 100 by 40,
    // so the button should have its size before its picture.
    setIconSize(size() * 0.8);
}

void VbCommandButton::setBackColor(const QColor& c)
{
    VbControl::setBackColor(c);
    // Native styles may ignore a palette colour on a push button, so it goes in a style sheet. The
    // name has the form #rrggbb and drops transparency.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(c.name()));
}

void VbCommandButton::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbCommandButton*>(&other)) {
        setCaption(o->m_caption);
        // The base copies just the colour field; the style sheet carries its effect.
        setStyleSheet(o->styleSheet());
        setIcon(o->icon());
        setIconSize(o->iconSize());
    }
}

void VbCommandButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    fireMouse(MouseDown, e);
}

void VbCommandButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Must be worked out before QPushButton handles the release, because that clears the down
    // state. Only the left button can make a click.
    const bool inside = rect().contains(e->position().toPoint()) && e->button() == Qt::LeftButton && isDown();
    QPointer<QWidget> self(this);
    QPushButton::mouseReleaseEvent(e);
    if (!self) return;
    fireMouse(MouseUp, e);
    if (self && inside) fire(Click);
}

void VbCommandButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    fireMouse(MouseMove, e);
}

void VbCommandButton::keyPressEvent(QKeyEvent* e)
{
    if (dispatchKey(e, true)) return;
    // Click comes on the press of the key, after the handlers have had their chance to swallow it.
    // These keys are not passed to QPushButton, which would press itself for Space; other keys go
    // on to it.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        fire(Click);
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---------------------------------------------------------------- TextBox

VbTextBox::VbTextBox(Form* form, QWidget* container, bool multiLine)
    : QWidget(nullptr), VbControl(form, ControlKind::TextBox, this, container)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // One of the two editors is made, and the pointer that is set tells the other methods which
    // kind of box this is.
    if (multiLine) {
        m_multi = new QPlainTextEdit(this);
        m_multi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Lines wrap at words, so there is never anything to scroll sideways to.
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lay->addWidget(m_multi);
        // Keys, focus and mouse reach the inner editor, not this outer widget, so they are picked
        // up in eventFilter.
        m_multi->installEventFilter(this);
        QObject::connect(m_multi, &QPlainTextEdit::textChanged, this, [this] { if (!m_settingText) fire(Change); });
    } else {
        m_line = new QLineEdit(this);
        lay->addWidget(m_line);
        m_line->installEventFilter(this);
        QObject::connect(m_line, &QLineEdit::textChanged, this, [this] { if (!m_settingText) fire(Change); });
    }
    setFocusProxy(editor());
    m_back = Qt::white;
    m_fore = Qt::black;
}

QWidget* VbTextBox::editor() const { return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_multi); }

QString VbTextBox::Text() const
{
    if (m_line) return m_line->text();
    QString t = m_multi->toPlainText();
    // Line ends are returned as CR LF, so each counts as two characters here but as one in the
    // editor's document.
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void VbTextBox::setText(const QString& t)
{
    QString v = t;
    if (m_maxLength > 0 && v.size() > m_maxLength) v.truncate(m_maxLength);
    // The comparison is made before the editor is filled. The editor's own signal is muted
    // meanwhile, so Change comes once, after the text is in place, and not when the text stays the
    // same.
    const bool changed = v != Text();
    m_settingText = true;
    if (m_line) m_line->setText(v);
    else {
        QString s = v;
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_multi->setPlainText(s);
    }
    m_settingText = false;
    if (changed) fire(Change);
}

int VbTextBox::SelStart() const
{
    // A QLineEdit has no selection start when nothing is selected; the cursor's place stands in
    // for it.
    if (m_line) return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_multi->textCursor().selectionStart();
}

void VbTextBox::setSelStart(int s)
{
    s = std::clamp(s, 0, static_cast<int>(Text().size()));
    if (m_line) m_line->setCursorPosition(s);
    else {
        // The box keeps a line end as one character: a place past its end is its end.
        auto c = m_multi->textCursor();
        // "ab", a line end and "cd" make 6 characters in Text() but 5 in the document, whose count
        // of 6 includes its closing mark; a request for 6 therefore lands on 5.
        c.setPosition(std::min(s, m_multi->document()->characterCount() - 1));
        m_multi->setTextCursor(c);
    }
}

int VbTextBox::SelLength() const
{
    if (m_line) return static_cast<int>(m_line->selectedText().size());
    auto c = m_multi->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void VbTextBox::setSelLength(int n)
{
    const int s = SelStart();
    if (m_line) m_line->setSelection(s, n);
    else {
        auto c = m_multi->textCursor();
        c.setPosition(s);
        c.setPosition(s + n, QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
    }
}

// Both editors replace the selection, or insert at the cursor when there is none. The signal is
// not muted here, so Change is raised through it.
void VbTextBox::setSelText(const QString& t)
{
    if (m_line) m_line->insert(t);
    else m_multi->insertPlainText(t);
}

void VbTextBox::setMaxLength(int n)
{
    m_maxLength = n;
    // 0 means no limit, which for a QLineEdit is its own default of 32767.
    if (m_line) m_line->setMaxLength(n > 0 ? n : 32767);
}

void VbTextBox::setLocked(bool l)
{
    m_locked = l;
    if (m_line) m_line->setReadOnly(l);
    else m_multi->setReadOnly(l);
}

void VbTextBox::setAlignment(int a)
{
    m_alignment = a;
    const Qt::Alignment al = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (m_line) {
        m_line->setAlignment(al);
        return;
    }
    // Every line of a multi-line box follows the alignment.
    QTextOption option = m_multi->document()->defaultTextOption();
    option.setAlignment(al);
    m_multi->document()->setDefaultTextOption(option);
}

void VbTextBox::setBorderStyle(int b)
{
    m_borderStyle = b;
    if (m_line) m_line->setFrame(b != 0);
    else m_multi->setFrameStyle(b ? QFrame::StyledPanel : QFrame::NoFrame);
}

void VbTextBox::setBackColor(const QColor& c)
{
    m_back = c;
    // The text area is painted by the editor with its Base colour, so the palette to change is the
    // editor's, not this widget's.
    QPalette pal = editor()->palette();
    pal.setColor(QPalette::Base, c);
    editor()->setPalette(pal);
}

void VbTextBox::setForeColor(const QColor& c)
{
    m_fore = c;
    QPalette pal = editor()->palette();
    pal.setColor(QPalette::Text, c);
    editor()->setPalette(pal);
}

void VbTextBox::setFontSize(double points)
{
    VbControl::setFontSize(points);
    // The base sets the font of the outer widget. Handing it to the editor as well means that line
    // counts, which measure with the editor's font, see the new size at once.
    editor()->setFont(font());
}

void VbTextBox::SetFocus()
{
    editor()->setFocus(Qt::OtherFocusReason);
}

void VbTextBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbTextBox*>(&other)) {
        setMaxLength(o->m_maxLength);
        setLocked(o->m_locked);
        setAlignment(o->m_alignment);
        setBorderStyle(o->m_borderStyle);
        // The base has copied the colour fields, but the editor's palette has to be given them
        // through the setters. The text itself is not copied.
        setBackColor(o->m_back);
        setForeColor(o->m_fore);
        editor()->setFont(font());
    }
}

bool VbTextBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor()) {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // A true result stops the key before the editor sees it. The focus and mouse branches
            // just raise their events and let the editor carry on.
            if (dispatchKey(ke, e->type() == QEvent::KeyPress)) return true;
        } else if (e->type() == QEvent::FocusIn) {
            fire(GotFocus);
        } else if (e->type() == QEvent::FocusOut) {
            fire(LostFocus);
        } else if (e->type() == QEvent::MouseButtonPress) {
            fireMouse(MouseDown, static_cast<QMouseEvent*>(e));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            fireMouse(MouseUp, static_cast<QMouseEvent*>(e));
            fire(Click);
        }
    }
    return QWidget::eventFilter(o, e);
}

void VbTextBox::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

namespace {

// The height in pixels of one line of a text box's text, as the box lays its lines.
int BoxLineHeight(const QFont& font)
{
    QTextLayout layout(QStringLiteral("Xg"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return std::max(1, static_cast<int>(std::ceil(line.height())));
}

} // namespace

int VbTextBox::TextLineCount() const
{
    if (!m_multi)
        return 1;
    // Counts by laying the text out afresh at the stored width, less margins and frame, so the
    // answer does not wait for the editor to be shown or resized. An empty paragraph still makes
    // one line.
    const QMargins m = layout()->contentsMargins();
    const int width = std::max(1, TwipsToPixels(m_width) - m.left() - m.right()
                                      - 2 * int(m_multi->document()->documentMargin()) - 2 * m_multi->frameWidth());
    int lines = 0;
    for (const QString& paragraph : m_multi->toPlainText().split(u'\n')) {
        QTextLayout tl(paragraph, m_multi->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(option);
        tl.beginLayout();
        for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
            // The width has to be set before the next createLine, because it decides where that
            // line begins.
            line.setLineWidth(width);
            ++lines;
        }
        tl.endLayout();
    }
    return std::max(1, lines);
}

int VbTextBox::VisibleLineCount() const
{
    if (!m_multi)
        return 1;
    const int height = TwipsToPixels(m_height) - 2 * m_multi->frameWidth();
    // One pixel is held back, as FitWholeText does. With lines of 20 pixels, a height of 101 shows
    // 5 and a height of 100 shows 4.
    return std::max(1, (height - 1) / BoxLineHeight(m_multi->font()));
}

void VbTextBox::FitWholeText(double startPoints, double floorPoints, double indent)
{
    if (!m_multi)
        return;
    // Lines wrap at words; the box keeps no margin of its own but the indent.
    m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margins must be set before the sizes are tried, since TextLineCount takes them off the
    // width.
    m_multi->document()->setDocumentMargin(0);
    const int indentPx = TwipsToPixels(indent);
    layout()->setContentsMargins(indentPx, 0, 0, 0);
    m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);   // measured at the box's full width
    setFontSize(startPoints);
    // The last step is cut to the floor itself: from 12 with a floor of 9.5 the sizes are 11, 10
    // and 9.5.
    while (FontSize() > floorPoints && TextLineCount() > VisibleLineCount())
        setFontSize(std::max(floorPoints, FontSize() - 1));
    // Whole lines only: what a further line would only half fill stays blank below
    // them. (The text area keeps one pixel more than its lines, from the blank top of
    // the next line, so that the scroll bar's last step shows the last lines together.)
    const int line = BoxLineHeight(m_multi->font());
    const int height = TwipsToPixels(m_height) - 2 * m_multi->frameWidth();
    const int lines = std::max(1, (height - 1) / line);
    // With a height of 115 and lines of 20 there are 5 lines and 115 - 100 - 1 = 14 pixels to
    // spare, 7 above and 7 below. An odd spare puts the extra pixel below.
    const int spare = std::max(0, height - lines * line - 1);
    layout()->setContentsMargins(indentPx, spare / 2, 0, spare - spare / 2);
    // The bar is allowed just when the text is still too long at the smallest size reached.
    m_multi->setVerticalScrollBarPolicy(TextLineCount() > lines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QPalette palette = this->palette();
    // The margins uncover the outer widget, so it is filled with the box's back colour, as it is
    // at this call.
    palette.setColor(QPalette::Window, m_back);
    setPalette(palette);
    setAutoFillBackground(true);
}

// ---------------------------------------------------------------- Option / Check

VbOptionButton::VbOptionButton(Form* form, QWidget* container)
    : QRadioButton(nullptr), VbControl(form, ControlKind::OptionButton, this, container)
{
    // Qt emits clicked for the user's action but not for setChecked, so setValue raises Click
    // itself without doubling it.
    QObject::connect(this, &QRadioButton::clicked, this, [this] { fire(Click); });
}

void VbOptionButton::setValue(bool v)
{
    const bool was = isChecked();
    setChecked(v);
    // Click comes when the option goes from off to on; turning it off, or on again, is silent.
    if (v && !was) fire(Click);
}

void VbOptionButton::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbOptionButton*>(&other)) setText(o->text());
}

VbCheckBox::VbCheckBox(Form* form, QWidget* container)
    : QCheckBox(nullptr), VbControl(form, ControlKind::CheckBox, this, container)
{
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire(Click); });
}

void VbCheckBox::setValue(int v)
{
    const int was = Value();
    setChecked(v != 0);
    // Unlike an option button, a check box raises Click for a change in either direction.
    if (was != Value()) fire(Click);
}

void VbCheckBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbCheckBox*>(&other)) setText(o->text());
}

// ---------------------------------------------------------------- VScrollBar

VbVScrollBar::VbVScrollBar(Form* form, QWidget* container)
    : QScrollBar(Qt::Vertical, nullptr), VbControl(form, ControlKind::VScrollBar, this, container)
{
    setRange(0, 32767);
    // valueChanged covers the user's moves and those made by code; m_quiet mutes it while a range
    // is being set. Scroll is raised just while the slider is dragged.
    QObject::connect(this, &QScrollBar::valueChanged, this, [this] { if (!m_quiet) fire(Change); });
    QObject::connect(this, &QScrollBar::sliderMoved, this, [this] { fire(Scroll); });
}

void VbVScrollBar::setMin(int v)
{
    m_quiet = true;
    const int before = value();
    setMinimum(v);
    m_quiet = false;
    if (value() != before) fire(Change);
}

void VbVScrollBar::setMax(int v)
{
    m_quiet = true;
    const int before = value();
    setMaximum(v);
    m_quiet = false;
    if (value() != before) fire(Change);
}

void VbVScrollBar::setValue(int v)
{
    // QScrollBar would quietly clamp a value outside the range; here it raises 380 and leaves the
    // bar as it was.
    if (v < std::min(minimum(), maximum()) || v > std::max(minimum(), maximum()))
        Raise(380);
    QScrollBar::setValue(v);
}

void VbVScrollBar::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbVScrollBar*>(&other)) {
        // Muted so that taking over the range and the value raises no Change from the new member.
        m_quiet = true;
        setRange(o->minimum(), o->maximum());
        setSingleStep(o->singleStep());
        setPageStep(o->pageStep());
        QScrollBar::setValue(o->value());
        m_quiet = false;
    }
}

// ---------------------------------------------------------------- PictureBox

VbPictureBox::VbPictureBox(Form* form, QWidget* container)
    : QWidget(nullptr), VbControl(form, ControlKind::PictureBox, this, container)
{
    m_back = QColor(0xF0, 0xF0, 0xF0);
    setMouseTracking(true);
}

// The picture is decoded whole, because the box draws it at its natural size from the top left
// corner; the box keeps its own size.
void VbPictureBox::setPicture(const QString& path)
{
    loadPictureOrRaise(m_picture, path);
    update();
}

bool VbPictureBox::trySetPicture(const QString& path)
{
    try { setPicture(path); return true; } catch (const VbError&) { m_picture.clear(); update(); return false; }
}

void VbPictureBox::setBackColor(const QColor& c) { m_back = c; update(); }

void VbPictureBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbPictureBox*>(&other)) {
        m_picture = o->m_picture;
        m_border = o->m_border;
        update();
    }
}

void VbPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) m_picture.paint(p, QRectF(QPointF(0, 0), m_picture.naturalTwips() / 15.0));
    // The Paint handler draws over the picture and beneath the border. It may leave its own pen
    // and brush behind, so the border sets both again.
    if (Paint) {
        p.setRenderHint(QPainter::Antialiasing);
        Paint(p);
    }
    if (m_border) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbPictureBox::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // As for a label, the box may be gone after MouseUp. There is no double-click handler here, so
    // Qt passes the second press to mousePressEvent and it makes a Click of its own.
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbPictureBox::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }

// ---------------------------------------------------------------- MediaPlayer

VbMediaPlayer::VbMediaPlayer(Form* form, QWidget* container)
    : QWidget(nullptr), VbControl(form, ControlKind::MediaPlayer, this, container)
{
}

void VbMediaPlayer::setFileName(const QString& path)
{
    m_file = path;
    if (m_autoStart) start();
    update();
}

void VbMediaPlayer::start()
{
    auto& player = platform::mediaPlayer();
    QPointer<QWidget> self(this);
    // The player is shared and has room for one callback, so starting here replaces that of the
    // control that played before. The player may outlive this control, hence the guarded pointer.
    player.onEnded = [this, self] {
        if (self) { fire(EndOfStream); update(); }
    };
    player.play(m_file);
    // Read after play, so that it names the sound just started; own compares it to tell whether
    // the player is still this control's.
    m_sound = player.soundId();
    update();
}

// False once another control has started a sound, since the player's id has then moved on. Play
// can resume only if the player still reports playing while it is paused.
bool VbMediaPlayer::own() const
{
    const auto& player = platform::mediaPlayer();
    return m_sound != 0 && player.soundId() == m_sound && player.isPlaying();
}

void VbMediaPlayer::Play()
{
    if (own() && platform::mediaPlayer().isPaused()) {
        platform::mediaPlayer().resume();
        update();
        return;
    }
    // Reached when stopped and also when already playing, so a second Play starts the file from
    // its beginning.
    if (!m_file.isEmpty()) start();
}

void VbMediaPlayer::Pause()
{
    // Without the test, this would pause a sound that belongs to another control.
    if (own()) platform::mediaPlayer().pause();
    update();
}

void VbMediaPlayer::Stop()
{
    if (own()) platform::mediaPlayer().stop();
    update();
}

bool VbMediaPlayer::isPlaying() const { return own(); }

bool VbMediaPlayer::isPaused() const { return own() && platform::mediaPlayer().isPaused(); }

// 0 is stopped, or the player is in use by another control; 1 is paused and 2 is playing.
int VbMediaPlayer::PlayState() const { return !own() ? 0 : isPaused() ? 1 : 2; }

void VbMediaPlayer::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbMediaPlayer*>(&other)) m_autoStart = o->m_autoStart;
}

// The buttons are measured from the bar's height, and painting and clicking use the same
// rectangles. At a height of 40 the play button is 24 wide from 4.5, and the stop button begins at
// 34.5.
QRectF VbMediaPlayer::playButton() const
{
    const double h = height();
    return QRectF(4.5, h * 0.2, h * 0.6, h * 0.6);
}

QRectF VbMediaPlayer::stopButton() const
{
    const QRectF play = playButton();
    return play.translated(play.width() + 6, 0);
}

void VbMediaPlayer::paintEvent(QPaintEvent*)
{
    // A small bar: the play/pause and stop buttons and the file's name.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(0x55, 0x60, 0x70));
    p.setBrush(QColor(0xE8, 0xEC, 0xF2));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    const QRectF play = playButton();
    if (PlayState() == 2) {
        const double bar = play.width() / 3;
        p.drawRect(QRectF(play.left(), play.top(), bar, play.height()));
        p.drawRect(QRectF(play.right() - bar, play.top(), bar, play.height()));
    } else {
        QPolygonF tri;
        tri << play.topLeft() << QPointF(play.right(), play.center().y()) << play.bottomLeft();
        p.drawPolygon(tri);
    }
    p.setBrush(PlayState() == 0 ? QColor(0x9A, 0xA3, 0xAE) : QColor(0xB7, 0x1C, 0x1C));
    p.drawRect(stopButton().adjusted(1, 1, -1, -1));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(r.adjusted(stopButton().right() + 2, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QFileInfo(m_file).fileName());
}

// The stop button is tested first; a press elsewhere on the bar, the file name included, switches
// between playing and paused.
void VbMediaPlayer::mousePressEvent(QMouseEvent* e)
{
    if (stopButton().contains(e->position())) {
        Stop();
        return;
    }
    if (PlayState() == 2) Pause();
    else Play();
}

// ---------------------------------------------------------------- Timer

VbTimer::VbTimer(Form* form) : QObject(form), m_form(form)
{
    // Qt's default timers may drift by about 5% of the interval; a precise one keeps to the
    // millisecond as far as the system can.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fireNow(); });
    if (form) form->registerTimer(this);
}

void VbTimer::setInterval(int ms)
{
    // A negative interval becomes 0, and with 0 the timer does not tick even when enabled.
    m_interval = std::max(0, ms);
    sync();
}

void VbTimer::setEnabled(bool e)
{
    m_enabled = e;
    sync();
}

namespace {
bool g_timersRunByClock = true;
}

// One switch for all timers. It does not touch those already running: a timer follows it from its
// next sync. With the clock off, handlers run just through calls to fireNow.
void VbTimer::setRunByClock(bool byClock) { g_timersRunByClock = byClock; }

void VbTimer::setSuspended(bool s)
{
    // Returning early matters, because sync on a running timer would begin its interval again.
    if (s == m_suspended) return;
    m_suspended = s;
    sync();
}

bool VbTimer::isTicking() const
{
    return m_enabled && !m_suspended && m_interval > 0 && m_form && !m_form->isUnloaded();
}

void VbTimer::sync()
{
    if (g_timersRunByClock && isTicking()) {
        // Enabling a timer that is already running therefore pushes its next tick a full interval
        // away.
        m_timer.start(m_interval);   // restarting counts the interval anew, as expected
    } else {
        m_timer.stop();
    }
}

// Runs the handler whether or not the timer is ticking; a direct call is not held back by Enabled
// or by suspension.
void VbTimer::fireNow()
{
    if (Timer) Guarded(m_form, Timer);
}

} // namespace qv
