#include "TextControls.h"
#include "Form.h"
#include "Guard.h"
#include "core/runtime/Conversions.h"
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

// ---------------------------------------------------------------- Label

// Made in its place: a widget moved into its window after it was made costs as much again.
VbLabel::VbLabel(Form* form, QWidget* container)
    : QLabel(container ? container : form), VbControl(form, ControlKind::Label, this, container)
{
    m_back = QColor(0xF0, 0xF0, 0xF0);
    m_fore = Qt::black;
    setTextFormat(Qt::PlainText);
    setBackStyle(1);
    setAlignment(0);
    setMouseTracking(true);
}

QString ShownCaption(const QString& caption)
{
    // Most captions hold no line break and no ampersand: they show as they are.
    if (!caption.contains(u'&') && !caption.contains(u'\r'))
        return caption;
    QString shown = caption;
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

QString VbLabel::Shown(const QString& caption) { return ShownCaption(caption); }

// A hidden character (code 12) in a label's text: laid out and measured as an "X",
// drawn as an empty box of that width.
static constexpr char16_t kHiddenCharacter = 12;

static QString MeasuredText(QString shown)
{
    shown.replace(QChar(kHiddenCharacter), u'X');
    return shown;
}

void VbLabel::setCaption(const QString& c)
{
    m_caption = c;
    m_elided = false;
    const QString shown = Shown(c);
    m_hasHidden = shown.contains(QChar(kHiddenCharacter));
    setText(m_hasHidden ? MeasuredText(shown) : shown);
    if (m_autoSize) autoSizeNow();
}


double VbLabel::WrappedTextHeight() const
{
    const int w = std::max(1, TwipsToPixels(m_width));
    return heightForWidth(w) * 15.0;
}

void VbLabel::ShrinkToFit(double maxHeight, double floorPoints)
{
    auto tooBig = [this, maxHeight] {
        if (WrappedTextHeight() > maxHeight)
            return true;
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

void VbLabel::AutoSizeEndingBy(double right)
{
    setAutoSize(true);
    if (Left() + Width() > right) setLeft(right - Width());
}

void VbLabel::FitOneLine(double maxWidth, double floorPoints)
{
    const QString whole = MeasuredText(Shown(m_caption));
    setText(whole);
    m_elided = false;
    auto width = [this] { return QFontMetrics(font()).horizontalAdvance(text()) * 15.0 + 15.0; };
    while (FontSize() - 1 >= floorPoints && width() > maxWidth)
        setFontSize(FontSize() - 1);
    if (width() > maxWidth) {
        const int px = std::max(1, TwipsToPixels(maxWidth - 15.0));
        setText(QFontMetrics(font()).elidedText(whole, Qt::ElideMiddle, px));
        m_elided = true;
    }
    if (m_autoSize) autoSizeNow();
}

// A control's Alignment (0 left, 1 right, 2 centre) as Qt's.
static Qt::Alignment HorizontalAlignment(int a)
{
    return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

void VbLabel::setAlignment(int a)
{
    m_alignment = a;
    Qt::Alignment al = m_middle ? Qt::AlignVCenter : Qt::AlignTop;
    al |= HorizontalAlignment(a);
    QLabel::setAlignment(al);
}

void VbLabel::setMiddle(bool m)
{
    m_middle = m;
    setAlignment(m_alignment);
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

// The pixels of an alpha picture that hold ink, found eight at a time: each row's first
// and last. Ink is an alpha of 128 or more (its top bit set), or with `faint` any alpha
// at all (the edge of a glyph drawn smooth).
static QRect InkBounds(const QImage& alpha, bool faint = false)
{
    int left = alpha.width(), right = -1, top = -1, bottom = -1;
    const int width = alpha.width();
    const quint64 mask = faint ? ~0ull : 0x8080808080808080ull;
    const uchar least = faint ? 1 : 128;
    auto any = [mask](const uchar* at, int n) {
        quint64 eight = 0;
        std::memcpy(&eight, at, size_t(n));
        return (eight & mask) != 0;
    };
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        int x = 0;
        while (x < width && !any(row + x, std::min(8, width - x))) x += 8;
        if (x >= width) continue;
        while (row[x] < least) ++x;
        int last = width - 1;
        while (last - 7 > x && !any(row + last - 7, 8)) last -= 8;
        while (row[last] < least) --last;
        left = std::min(left, x), right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the ink of a text stands, laid out as a label lays it out: the rows from its
// first line's top (negative above it: an accent over a capital rises above the font's
// ascent at many sizes, "Ď" by a pixel or two) to below its last inked row. Found in the
// text drawn as the label draws it, at the screen's pixel ratio (the glyphs' own measures
// can be a pixel short of the drawn ink); kept for each font, text, width and layout.
struct InkSpan {
    int top = 0, bottom = 0;
};
static InkSpan TextInkRows(const QFont& font, const QString& text, int width, int flags, qreal ratio)
{
    if (text.trimmed().isEmpty())
        return {};
    static QHash<QString, InkSpan> known;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + QString::number(flags) + u'\x1f'
                        + QString::number(ratio) + u'\x1f' + text;
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    const QFontMetrics fm(font);
    const QRect lines = fm.boundingRect(QRect(0, 0, width, 100000), flags, text);
    const int pad = fm.height();
    const QSize size(std::max(1, lines.width()) + 2 * pad, lines.height() + 2 * pad);
    QImage drawn((QSizeF(size) * ratio).toSize(), QImage::Format_Alpha8);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(0);
    {
        QPainter p(&drawn);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(pad, pad, width, lines.height()), flags | Qt::TextDontClip, text);
    }
    const QRect inked = InkBounds(drawn, true);
    InkSpan ink;
    if (!inked.isEmpty())
        ink = {int(std::floor(inked.top() / ratio)) - pad, int(std::ceil((inked.bottom() + 1) / ratio)) - pad};
    if (known.size() >= 4096)
        known.clear();
    known.insert(key, ink);
    return ink;
}

// How far the ink of a text runs past the lines a label lays it out in: pixels above the
// first line's top and below the last line's bottom (0 where it stays within). Drawn only
// where the glyphs' measures say it may (within two pixels of the lines' edges).
static QMargins InkBeyondLines(const QFont& font, const QString& text, int width, int flags, qreal ratio)
{
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(font);
    const QRect glyphs = fm.boundingRect(text);
    // The first line's top is its leading above the ascent, the last line's bottom the descent.
    const bool above = -glyphs.top() > fm.ascent() + fm.leading() - 2;
    const bool below = glyphs.bottom() + 1 > fm.descent() - 2;
    if (!above && !below)
        return {};
    const int height = fm.boundingRect(QRect(0, 0, width, 100000), flags, text).height();
    const InkSpan ink = TextInkRows(font, text, width, flags, ratio);
    return QMargins(0, std::max(0, -ink.top), 0, std::max(0, ink.bottom - height));
}

std::pair<int, int> VbLabel::InkRows() const
{
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = Qt::AlignLeft | Qt::AlignTop | (m_wordWrap ? Qt::TextWordWrap : 0);
    const InkSpan ink = TextInkRows(font(), text(), std::max(1, area.width()), flags, devicePixelRatioF());
    if (ink.bottom <= ink.top)
        return {0, 0};
    // Lines set in the middle of the label's height stand lower by half the room they leave.
    const int lines = QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(1, area.width()), 100000), flags, text()).height();
    const int top = area.top() + (m_middle ? (area.height() - lines) / 2 : 0);
    return {top + ink.top, top + ink.bottom};
}

void VbLabel::autoSizeNow()
{
    const QFontMetrics fm(font());
    // A border takes a pixel on each side of the text.
    const double border = m_borderStyle ? 30.0 : 0.0;
    // The ink that runs past the text's lines (an accent over a capital) has room of its
    // own: the text stands that much lower in a label that much higher.
    QMargins ink;
    if (m_wordWrap) {
        // Broken at the width it stands in: its edges are each rounded to pixels, which
        // can leave it a pixel narrower than its width alone would round to.
        const int w = std::max(1, pixelPlace().width() - TwipsToPixels(border));
        const int flags = Qt::TextWordWrap | Qt::AlignLeft;
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), flags, text());
        ink = InkBeyondLines(font(), text(), w, flags, devicePixelRatioF());
        m_height = (r.height() + ink.top() + ink.bottom()) * 15.0 + border;
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text());
        ink = InkBeyondLines(font(), text(), 100000, Qt::AlignLeft, devicePixelRatioF());
        m_width = r.width() * 15.0 + 15.0 + border;
        m_height = (r.height() + ink.top() + ink.bottom()) * 15.0 + border;
    }
    if (contentsMargins() != ink)
        setContentsMargins(ink);
    m_textHeight = m_height;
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

void VbLabel::setBackColor(const QColor& c)
{
    if (c == m_back && palette().color(QPalette::Window) == c) return;   // as it is: nothing to draw
    m_back = c;
    refresh();
}
void VbLabel::setForeColor(const QColor& c)
{
    if (c == m_fore && palette().color(QPalette::WindowText) == c) return;
    m_fore = c;
    refresh();
}
void VbLabel::setFontSize(double p) { VbControl::setFontSize(p); if (m_autoSize) autoSizeNow(); }

// Labels of the same colours share one palette: giving a label its colours copies no
// brushes. (The palette sets only these two roles; the rest come from the window's.)
static QPalette LabelPalette(const QColor& fore, const QColor& back)
{
    static auto* made = new QHash<quint64, QPalette>;
    const quint64 key = (quint64(fore.rgba()) << 32) | back.rgba();
    const auto it = made->constFind(key);
    if (it != made->cend())
        return *it;
    if (made->size() >= 256)
        made->clear();
    QPalette pal;
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Window, back);
    return *made->insert(key, pal);
}

void VbLabel::refresh()
{
    // A window of many labels sets their colours again and again at its load; the
    // palette changes only for new colours, and a label of a window still being built
    // takes its colours once, as it is readied to show (its polish).
    if (!m_paletteFore.isValid() || m_paletteFore != m_fore || m_paletteBack != m_back) {
        if (testAttribute(Qt::WA_WState_Polished) || window()->isVisible())
            applyPalette();
        else
            m_paletteDue = true;
    }
    setAutoFillBackground(m_backStyle == 1);
    update();
}

void VbLabel::applyPalette()
{
    m_paletteDue = false;
    setPalette(LabelPalette(m_fore, m_back));
    m_paletteFore = m_fore;
    m_paletteBack = m_back;
}

bool VbLabel::event(QEvent* e)
{
    const bool done = QLabel::event(e);
    if (e->type() == QEvent::Polish && m_paletteDue)
        applyPalette();
    return done;
}

void VbLabel::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbLabel*>(&other)) {
        m_wordWrap = o->m_wordWrap;
        QLabel::setWordWrap(m_wordWrap);
        setAlignment(o->m_alignment);
        m_backStyle = o->m_backStyle;
        setBorderStyle(o->m_borderStyle);
        m_autoSize = o->m_autoSize;
        setCaption(o->m_caption);
        refresh();
    }
}

// The places of the hidden characters in a caption as shown.
static std::vector<int> HiddenPlaces(const QString& caption)
{
    std::vector<int> hidden;
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QChar(kHiddenCharacter)) hidden.push_back(i);
    return hidden;
}

// The characters of a text drawn underlined: from `from`, `count` of them.
struct UnderlinedPart {
    int from = 0, count = 0;
};

// Draws `text` (hidden places measured as an "X") in `area` as a label lays it out, each
// hidden place drawn as a box in place of its "X", and only the underlined part (when
// given) underlined, whatever the font says.
static void DrawWithHiddenPlaces(QPainter& p, const QRect& area, const QFont& font, const QColor& ink, const QString& text,
                                 const std::vector<int>& hidden, Qt::Alignment alignment, bool wordWrap,
                                 const UnderlinedPart* underlined = nullptr)
{
    QFont drawn = font;
    if (underlined)
        drawn.setUnderline(false);
    QTextLayout layout(text, drawn);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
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
    p.setPen(ink);
    layout.draw(&p, area.topLeft());
    // The underline of a part goes from its first letter's place to its last letter's
    // end on each line it takes, where the font puts an underline. (The layout's own
    // underline of a part ran on under a mark drawn close to its last letter, the "." of
    // "Kinder." or the "," of "Sí,".)
    if (underlined && underlined->count > 0) {
        const QFontMetricsF metrics(font);
        const int from = underlined->from, to = underlined->from + underlined->count;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int start = std::max(from, line.textStart());
            const int end = std::min(to, line.textStart() + line.textLength());
            if (start >= end) continue;
            const qreal x1 = line.cursorToX(start), x2 = line.cursorToX(end);
            // (As far under the base line as the font's own underline: its offset taken
            // whole, never on the base line.)
            const qreal thickness = std::max<qreal>(1.0, std::round(metrics.lineWidth()));
            const qreal y = area.top() + line.y() + line.ascent() + std::max<qreal>(1.0, std::ceil(metrics.underlinePos()));
            p.fillRect(QRectF(area.left() + std::min(x1, x2), y, std::abs(x2 - x1), thickness), ink);
        }
    }
    const qreal cap = QFontMetricsF(font).capHeight();
    p.setPen(QPen(ink, std::max<qreal>(1.0, cap / 9)));
    p.setBrush(Qt::NoBrush);
    for (int place : hidden) {
        const QTextLine line = layout.lineForTextPosition(place);
        if (!line.isValid()) continue;
        const qreal x1 = line.cursorToX(place), x2 = line.cursorToX(place + 1);
        const qreal w = std::abs(x2 - x1);
        p.drawRect(QRectF(area.left() + std::min(x1, x2) + w * 0.15, area.top() + line.y() + line.ascent() - cap,
                          w * 0.7, cap));
    }
}

QPoint VbLabel::TextShift() const
{
    // Known for the text, font and size it was found for.
    const QString key = text() + QChar(0) + font().key() + QChar(0) + QString::number(width()) + u'x'
                        + QString::number(height()) + QChar(0) + QString::number(devicePixelRatioF()) + QChar(0)
                        + QString::number(int(QLabel::alignment())) + (m_wordWrap ? u'w' : u'1');
    if (key == m_shiftKey) return m_shift;
    m_shiftKey = key;
    m_shift = QPoint();
    // Labels of the same text, font, size and alignment (a window's keys, its loaded
    // members, the same window opened again) share what was found for one of them.
    static QHash<QString, QPoint> found;
    const QString shared = key + QChar(0) + QString::number(margin()) + u',' + QString::number(contentsMargins().top())
                           + u',' + QString::number(contentsMargins().left()) + u',' + QString::number(int(m_middle)) + u','
                           + QString::number(frameWidth());
    if (const auto it = found.constFind(shared); it != found.cend()) return m_shift = *it;
    if (found.size() >= 20000) found.clear();
    m_shift = ComputeTextShift();
    found.insert(shared, m_shift);
    return m_shift;
}

QPoint VbLabel::ComputeTextShift() const
{
    QPoint shift;
    // A framed label keeps its text clear of its frame itself.
    const QString shown = text();
    if (shown.trimmed().isEmpty() || frameWidth() > 0) return shift;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (area.isEmpty()) return shift;
    const QFontMetrics fm(font());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), QLabel::alignment())) | (m_wordWrap ? Qt::TextWordWrap : 0);
    const QRect laid = fm.boundingRect(area, flags, shown);
    // Only letters that come within two pixels of an edge by their glyphs' measures (an
    // accent over a capital at the top, a tail at the bottom, a j's hook before the first
    // letter, what runs after the last) can have ink beyond it.
    const QRect glyphs = fm.boundingRect(shown);
    const bool nearEnds = laid.top() + fm.ascent() + glyphs.top() <= 2
                          || laid.bottom() + 1 - fm.descent() + glyphs.bottom() >= height() - 2;
    const QFontMetricsF bearings(font());
    const bool nearSide = (laid.left() <= 2 && bearings.leftBearing(shown.front()) < 0)
                          || (laid.right() >= width() - 3 && bearings.rightBearing(shown.back()) < 0);
    if (!nearEnds && !nearSide) return shift;
    // Where its ink stands, drawn as the label draws it (with room around for what no
    // letter reaches past: a few pixels).
    const qreal ratio = devicePixelRatioF();
    const int pad = fm.height() / 3 + 2;
    QImage drawn((QSizeF(size() + QSize(2 * pad, 2 * pad)) * ratio).toSize(), QImage::Format_Alpha8);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(0);
    {
        QPainter p(&drawn);
        p.translate(pad, pad);
        p.setFont(font());
        p.setPen(Qt::black);
        p.drawText(area, flags | Qt::TextDontClip, shown);
    }
    const QRect ink = InkBounds(drawn);
    if (ink.isEmpty()) return shift;
    const int inkLeft = int(std::floor(ink.left() / ratio)) - pad, inkRight = int(std::ceil((ink.right() + 1) / ratio)) - pad;
    const int inkTop = int(std::floor(ink.top() / ratio)) - pad, inkBottom = int(std::ceil((ink.bottom() + 1) / ratio)) - pad;
    // As far as the label has room on the other side.
    if (inkTop < 0) shift.setY(std::max(0, std::min(-inkTop, height() - inkBottom)));
    else if (inkBottom > height()) shift.setY(-std::max(0, std::min(inkBottom - height(), inkTop)));
    if (inkLeft < 0) shift.setX(std::max(0, std::min(-inkLeft, width() - inkRight)));
    else if (inkRight > width()) shift.setX(-std::max(0, std::min(inkRight - width(), inkLeft)));
    return shift;
}

void VbLabel::paintEvent(QPaintEvent* e)
{
    const std::vector<int> hidden = !m_elided && m_hasHidden ? HiddenPlaces(Shown(m_caption)) : std::vector<int>();
    const QPoint shift = TextShift();
    if (hidden.empty() && shift.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin()).translated(shift);
    if (hidden.empty()) {
        // The text moved in, whole (not cut at the rectangle it is laid out in).
        const int flags = int(QStyle::visualAlignment(layoutDirection(), QLabel::alignment()))
                          | (m_wordWrap ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
        style()->drawItemText(&p, area, flags, palette(), isEnabled(), text(), foregroundRole());
        return;
    }
    // The text as the label lays it out, each hidden place drawn as a box in place of
    // the "X" it is measured as.
    DrawWithHiddenPlaces(p, area, font(), palette().color(foregroundRole()), text(), hidden, QLabel::alignment(),
                         m_wordWrap);
}

void VbLabel::mousePressEvent(QMouseEvent* e) { m_pressed = true; fireMouse(MouseDown, e); }
void VbLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QPointer<QWidget> self(this);
    fireMouse(MouseUp, e);
    if (self && wasPressed && rect().contains(e->position().toPoint())) fire(Click);
}
void VbLabel::mouseMoveEvent(QMouseEvent* e) { fireMouse(MouseMove, e); }
void VbLabel::mouseDoubleClickEvent(QMouseEvent*) { fire(DblClick); }

// A label takes the focus only where it stands for a button (a picture button's caption).
void VbLabel::focusInEvent(QFocusEvent* e)
{
    noteFocusIn(*e);
    QLabel::focusInEvent(e);
}

void VbLabel::focusOutEvent(QFocusEvent* e)
{
    noteFocusOut(*e);
    QLabel::focusOutEvent(e);
}

// ---------------------------------------------------------------- Drawn label

// The layer that draws a container's drawn labels: a widget over the whole container
// that takes no input and draws nothing else. Made with the container's first drawn
// label; the labels are drawn in the order they were made (or brought to the front).
static void InstallDrawnAccessibility();

class DrawnLabelLayer : public QWidget {
public:
    explicit DrawnLabelLayer(QWidget* container) : QWidget(container)
    {
        InstallDrawnAccessibility();
        setObjectName(QStringLiteral("DrawnLabelLayer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(container->rect());
        container->installEventFilter(this);
        Layers().insert(container, this);
        show();
    }
    // The labels go with their container (they are the layer's children): none draws
    // itself again once the layer is gone.
    ~DrawnLabelLayer() override
    {
        for (VbDrawnLabel* label : m_labels)
            label->m_layer = nullptr;
        const auto it = Layers().constFind(m_container);
        if (it != Layers().cend() && *it == this)
            Layers().erase(it);
    }
    // The container's layer, made when it has none.
    static DrawnLabelLayer* of(QWidget* container, Form* form)
    {
        // Found at once, not by a search through the container's children (a window
        // makes hundreds of labels, and each asks).
        if (DrawnLabelLayer* layer = Layers().value(container))
            return layer;
        auto* layer = new DrawnLabelLayer(container);
        // It lies beneath the container's buttons and boxes, as labels do.
        if (form) form->requestRestack();
        return layer;
    }
    void add(VbDrawnLabel* label) { m_labels.push_back(label); }
    void remove(VbDrawnLabel* label) { m_labels.erase(std::remove(m_labels.begin(), m_labels.end(), label), m_labels.end()); }
    const std::vector<VbDrawnLabel*>& labels() const { return m_labels; }
    // The labels shown, in the order they are drawn.
    std::vector<VbDrawnLabel*> shown() const
    {
        std::vector<VbDrawnLabel*> out;
        for (VbDrawnLabel* label : m_labels)
            if (label->Visible()) out.push_back(label);
        return out;
    }
    void toEnd(VbDrawnLabel* label, bool front)
    {
        remove(label);
        if (front) m_labels.push_back(label);
        else m_labels.insert(m_labels.begin(), label);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(o, e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        const QRect area = e->rect();
        for (const VbDrawnLabel* label : m_labels)
            if (label->Visible() && label->drawnRect().intersects(area))
                label->draw(p);
    }

private:
    // Every container's layer (a layer lives as long as its container: it is its child).
    static QHash<const QWidget*, DrawnLabelLayer*>& Layers()
    {
        static QHash<const QWidget*, DrawnLabelLayer*> layers;
        return layers;
    }
    std::vector<VbDrawnLabel*> m_labels;
    const QWidget* m_container = parentWidget();
};

// What a screen reader finds: each drawn label shown is a static text of its layer, with
// its words and its place, as a label widget is; a box still without its editor is an
// editable text holding the box's text.
class DrawnLabelAccessible : public QAccessibleObject {
public:
    explicit DrawnLabelAccessible(VbDrawnLabel* label) : QAccessibleObject(label) {}
    VbDrawnLabel* label() const { return static_cast<VbDrawnLabel*>(object()); }
    QAccessibleInterface* parent() const override
    {
        return label()->m_layer ? QAccessible::queryAccessibleInterface(label()->m_layer) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? label()->text() : QString(); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !label()->Visible();
        s.disabled = !label()->Enabled();
        return s;
    }
    QRect rect() const override
    {
        const DrawnLabelLayer* layer = label()->m_layer;
        if (!layer) return {};
        const QRect r = label()->pixelRect();
        return QRect(layer->mapToGlobal(r.topLeft()), r.size());
    }
};

class DrawnLabelLayerAccessible : public QAccessibleWidget {
public:
    explicit DrawnLabelLayerAccessible(DrawnLabelLayer* layer) : QAccessibleWidget(layer, QAccessible::Grouping) {}
    DrawnLabelLayer* layer() const { return static_cast<DrawnLabelLayer*>(widget()); }
    int childCount() const override { return int(layer()->shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<VbDrawnLabel*> shown = layer()->shown();
        if (index < 0 || index >= int(shown.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<VbDrawnLabel*> shown = layer()->shown();
        const auto it = std::find(shown.begin(), shown.end(), child ? child->object() : nullptr);
        return it == shown.end() ? -1 : int(it - shown.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The label drawn last at that point is the one seen there.
        const QPoint at = layer()->mapFromGlobal(QPoint(x, y));
        const std::vector<VbDrawnLabel*> shown = layer()->shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if ((*it)->pixelRect().contains(at)) return QAccessible::queryAccessibleInterface(*it);
        return nullptr;
    }
};

class BoxWithoutEditorAccessible : public QAccessibleWidget {
public:
    explicit BoxWithoutEditorAccessible(VbTextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}
    VbTextBox* box() const { return static_cast<VbTextBox*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !box()->hasEditor()) return box()->Text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->hasEditor() && !box()->Locked();
        s.readOnly = box()->Locked();
        return s;
    }
};

static QAccessibleInterface* DrawnAccessibility(const QString&, QObject* o)
{
    if (auto* label = dynamic_cast<VbDrawnLabel*>(o)) return new DrawnLabelAccessible(label);
    if (auto* layer = dynamic_cast<DrawnLabelLayer*>(o)) return new DrawnLabelLayerAccessible(layer);
    if (auto* box = dynamic_cast<VbTextBox*>(o); box && box->editorOnDemand()) return new BoxWithoutEditorAccessible(box);
    return nullptr;
}

static void InstallDrawnAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawnAccessibility);
        return true;
    }();
    (void)installed;
}

VbDrawnLabel::VbDrawnLabel(Form* form, QWidget* container) : VbControl(form, ControlKind::Label, nullptr, container)
{
    m_back = QColor(0xF0, 0xF0, 0xF0);
    m_fore = Qt::black;
    if (QWidget* place = placeWidget()) {
        m_layer = DrawnLabelLayer::of(place, form);
        m_layer->add(this);
        setParent(m_layer);
    }
}

VbDrawnLabel::~VbDrawnLabel()
{
    if (m_layer) {
        m_layer->remove(this);
        m_layer->update(m_drawnAt);
    }
}

void VbDrawnLabel::setCaption(const QString& c)
{
    m_caption = c;
    const QString shown = ShownCaption(c);
    m_hasHidden = shown.contains(QChar(kHiddenCharacter));
    m_text = m_hasHidden ? MeasuredText(shown) : shown;
    drawnChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void VbDrawnLabel::setUnderlinedPart(int from, int count)
{
    if (from == m_underlineFrom && count == m_underlineCount)
        return;
    m_underlineFrom = from;
    m_underlineCount = count;
    drawnChanged();
}

QString VbDrawnLabel::UnderlinedText() const
{
    if (!FontUnderline())
        return {};
    return m_underlineCount < 0 ? m_text : m_text.mid(m_underlineFrom, m_underlineCount);
}

void VbDrawnLabel::setAlignment(int a)
{
    m_alignment = a;
    drawnChanged();
}

void VbDrawnLabel::setBackStyle(int s)
{
    m_backStyle = s;
    drawnChanged();
}

void VbDrawnLabel::setBackColor(const QColor& c)
{
    m_back = c;
    drawnChanged();
}

void VbDrawnLabel::setForeColor(const QColor& c)
{
    m_fore = c;
    drawnChanged();
}

void VbDrawnLabel::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbDrawnLabel*>(&other)) {
        m_alignment = o->m_alignment;
        m_backStyle = o->m_backStyle;
        setCaption(o->m_caption);
    }
}

QRect VbDrawnLabel::pixelRect() const { return pixelPlace(); }

QRect VbDrawnLabel::drawnRect() const
{
    const QRect r = pixelRect();
    if (r.isEmpty() || m_text.isEmpty() || !m_layer)
        return r;
    // (The bearings as drawn, a part of a pixel past the place taking the whole pixel; and
    // above and below its line a pixel, where an accent over a capital and the tails under
    // it reach at some sizes, half a pixel at a scale factor of 2.)
    const QFontMetricsF fm(m_drawnFont.resolve(m_layer->font()));
    const int before = int(std::floor(std::min(0.0, fm.leftBearing(m_text.front()))));
    const int after = int(std::floor(std::min(0.0, fm.rightBearing(m_text.back()))));
    return r.adjusted(before, -1, -after, 1);
}

void VbDrawnLabel::drawnChanged()
{
    if (!m_layer)
        return;
    // What was drawn goes, what is to be drawn comes (nothing happens before the layer shows).
    const QRect now = Visible() ? drawnRect() : QRect();
    if (now == m_drawnAt) {
        m_layer->update(now);
        return;
    }
    m_layer->update(m_drawnAt);
    m_layer->update(now);
    m_drawnAt = now;
}

void VbDrawnLabel::drawnZOrder(int position)
{
    if (!m_layer)
        return;
    m_layer->toEnd(this, position == 0);
    m_layer->update(m_drawnAt);
}

void VbDrawnLabel::draw(QPainter& p) const
{
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    // As a label draws itself in its own widget: its back, then its text from its
    // top-left corner, cut at its edges, in its font and colour (the window's font
    // supplying what the label's own does not set); the ink of its first and last letters
    // that runs before and after its place (a j's hook) is drawn whole.
    p.setClipRect(drawnRect());
    if (m_backStyle == 1)
        p.fillRect(r, m_back);
    if (!m_text.isEmpty()) {
        const QFont font = m_drawnFont.resolve(m_layer->font());
        const Qt::Alignment align =
            Qt::AlignTop | HorizontalAlignment(m_alignment);
        // An underline that stops short of the text's ends (a word without the marks and
        // the blank after it) is drawn under its part only.
        const UnderlinedPart part{std::clamp(m_underlineFrom, 0, int(m_text.size())), 0};
        const bool partly = font.underline() && m_underlineCount >= 0
                            && (part.from > 0 || part.from + m_underlineCount < m_text.size());
        if (m_hasHidden || partly) {
            const UnderlinedPart underlined{part.from, std::min(m_underlineCount, int(m_text.size()) - part.from)};
            DrawWithHiddenPlaces(p, r, font, m_fore, m_text,
                                 m_hasHidden ? HiddenPlaces(ShownCaption(m_caption)) : std::vector<int>(), align, false,
                                 partly ? &underlined : nullptr);
        } else {
            // A text written right to left stands against the other side.
            const bool rtl = m_text.isRightToLeft();
            const Qt::Alignment shown = QStyle::visualAlignment(rtl ? Qt::RightToLeft : Qt::LeftToRight, align);
            // Labels one after another mostly share their font: the painter keeps it.
            if (!(p.font() == font))
                p.setFont(font);
            p.setPen(m_fore);
            p.drawText(r, int(shown) | (rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) | Qt::TextDontClip, m_text);
        }
    }
    p.setClipping(false);
}

// ---------------------------------------------------------------- TextBox

// A colour the editor's own palette holds already is not set again (nothing would change
// but a new palette and a redraw).
static bool PaletteHas(const QWidget& w, QPalette::ColorRole role, const QColor& c)
{
    const QPalette& pal = w.palette();
    return pal.isBrushSet(QPalette::Active, role) && pal.color(role) == c;
}

VbTextBox::VbTextBox(Form* form, QWidget* container, bool multiLine, bool editorOnDemand)
    : QWidget(container ? container : form), VbControl(form, ControlKind::TextBox, this, container)
{
    m_back = Qt::white;
    m_fore = Qt::black;
    if (multiLine) {
        auto* lay = new QHBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        m_multi = new QPlainTextEdit(this);
        m_multi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Lines wrap at words, so there is never anything to scroll sideways to.
        m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lay->addWidget(m_multi);
        // Each paragraph keeps the glyphs its layout shaped: drawing it does not shape it again.
        QTextDocument* document = m_multi->document();
        QObject::connect(document, &QTextDocument::contentsChange, m_multi, [document](int from, int, int added) {
            for (QTextBlock b = document->findBlock(from); b.isValid() && b.position() <= from + added; b = b.next())
                b.layout()->setCacheEnabled(true);
        });
        m_multi->installEventFilter(this);
        // Tab moves the focus on along the window's order, as in a one-line box; it types
        // no tab into the text.
        m_multi->setTabChangesFocus(true);
        QObject::connect(m_multi, &QPlainTextEdit::textChanged, this, [this] { if (!m_settingText) fire(Change); });
        setFocusProxy(m_multi);
    } else if (editorOnDemand) {
        m_onDemand = true;
        InstallDrawnAccessibility();
        // The box stands in the focus order for its editor, and shows its pointer.
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        setCursor(Qt::IBeamCursor);
    } else {
        auto* lay = new QHBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(makeLine());
        setFocusProxy(m_line);
    }
}

VbTextBox* VbTextBox::LoadedLike(Form* form, const VbTextBox& first)
{
    return new VbTextBox(form, first.placeWidget(), false, first.m_onDemand);
}

namespace {

// What a box without its editor needs of a font to draw itself as its editor: the height
// a one-line editor of the font takes at most (as a row of a layout), with a frame and
// without, and the height of the glyphs of each text drawn in it. Kept for the last few
// fonts (a window of boxes has a font or two per line), found by comparing fonts rather
// than by their names, which take longer to write than the lookup saves.
class BoxFontFacts {
public:
    static BoxFontFacts& of(const QFont& font)
    {
        static std::vector<std::unique_ptr<BoxFontFacts>> known;
        for (const auto& facts : known)
            if (facts->m_font == font && facts->m_font.resolveMask() == font.resolveMask())
                return *facts;
        if (known.size() >= 32)
            known.clear();
        known.push_back(std::unique_ptr<BoxFontFacts>(new BoxFontFacts(font)));
        return *known.back();
    }
    // Measured once for each frame by an editor made for it and never shown.
    int editorHeight(bool frame)
    {
        int& h = m_editorHeight[frame ? 1 : 0];
        if (h < 0) {
            QLineEdit measure;
            measure.setFont(m_font);
            measure.setFrame(frame);
            h = measure.sizeHint().height();
        }
        return h;
    }
    const QFontMetrics& metrics() const { return m_metrics; }
    // The height of the text's glyphs (as the editor measures it to centre its text).
    int glyphHeight(const QString& text)
    {
        if (const auto it = m_glyphHeights.constFind(text); it != m_glyphHeights.cend())
            return *it;
        if (m_glyphHeights.size() >= 512)
            m_glyphHeights.clear();
        return *m_glyphHeights.insert(text, m_metrics.boundingRect(text).height());
    }

private:
    explicit BoxFontFacts(const QFont& font) : m_font(font), m_metrics(font) {}
    QFont m_font;
    QFontMetrics m_metrics;
    int m_editorHeight[2] = {-1, -1};
    QHash<QString, int> m_glyphHeights;
};

} // namespace

QRect VbTextBox::editorPlace() const
{
    const int h = std::min(height(), BoxFontFacts::of(font()).editorHeight(m_borderStyle != 0));
    return QRect(0, (height() - h) / 2, width(), h);
}

namespace {

// A box's one-line editor. Locked, it is read-only, and the toolkit's read-only editor
// draws no caret: this one still shows it while it has the focus, where and as an editor
// that takes typing draws it, blinking at the desktop's pace, so that the learner sees
// where the keys are (the text can be selected and copied, nothing typed).
class BoxLine : public QLineEdit {
public:
    explicit BoxLine(QWidget* parent) : QLineEdit(parent)
    {
        QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { showCaretAnew(); });
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (!isReadOnly() || !hasFocus() || !m_caretOn) return;
        // The toolkit's caret stands in the middle of the place it gives it.
        const QRect around = cursorRect();
        const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        QPainter p(this);
        p.fillRect(QRect(around.left() + (around.width() - width + 1) / 2, around.top(), width, around.height() - 1),
                   palette().color(QPalette::Text));
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        showCaretAnew();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        m_blink.stop();
        update();
    }
    void timerEvent(QTimerEvent* e) override
    {
        if (e->timerId() != m_blink.timerId()) {
            QLineEdit::timerEvent(e);
            return;
        }
        if (!isReadOnly() || !hasFocus()) m_blink.stop();
        m_caretOn = !m_caretOn;
        update(cursorRect());
    }

private:
    // Shown at once (as the focus comes and the caret moves), then blinking.
    void showCaretAnew()
    {
        m_caretOn = true;
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        if (isReadOnly() && hasFocus() && flash >= 2) m_blink.start(flash / 2, this);
        else m_blink.stop();
        update();
    }
    QBasicTimer m_blink;
    bool m_caretOn = true;
};

} // namespace

// Locked, the box's editor takes no typing, pasting, cutting or dropping, yet it keeps its
// caret: its text can be selected with the mouse and the keys, and copied.
void VbTextBox::lockEditor()
{
    if (m_line) m_line->setReadOnly(m_locked);
    if (!m_multi) return;
    m_multi->setReadOnly(m_locked);
    if (m_locked) m_multi->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QLineEdit* VbTextBox::makeLine()
{
    m_line = new BoxLine(this);
    m_line->installEventFilter(this);
    QObject::connect(m_line, &QLineEdit::textChanged, this, [this] { if (!m_settingText) fire(Change); });
    if (!m_onDemand)
        return m_line;
    // Made on demand: everything the box was given, in place over the whole box. Tab
    // stops at the box, which hands its focus on to the editor.
    m_line->setFocusPolicy(Qt::ClickFocus);
    m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
    lockEditor();
    m_line->setAlignment(HorizontalAlignment(m_alignment));
    m_line->setFrame(m_borderStyle != 0);
    if (m_backGiven || m_foreGiven) {
        QPalette pal = m_line->palette();
        if (m_backGiven) pal.setColor(QPalette::Base, m_back);
        if (m_foreGiven) pal.setColor(QPalette::Text, m_fore);
        m_line->setPalette(pal);
    }
    m_settingText = true;
    m_line->setText(m_text);
    m_settingText = false;
    m_text.clear();
    m_line->setGeometry(editorPlace());
    m_line->show();
    return m_line;
}

QLineEdit* VbTextBox::line() const
{
    if (!m_line && !m_multi) const_cast<VbTextBox*>(this)->makeLine();
    return m_line;
}

QWidget* VbTextBox::editor() const
{
    if (m_multi) return m_multi;
    return line();
}

QString VbTextBox::Text() const
{
    if (m_line) return m_line->text();
    if (!m_multi) return m_text;
    QString t = m_multi->toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void VbTextBox::setText(const QString& t)
{
    QString v = t;
    if (m_maxLength > 0 && v.size() > m_maxLength) v.truncate(m_maxLength);
    const bool changed = v != Text();
    m_settingText = true;
    if (m_line) m_line->setText(v);
    else if (m_multi) {
        QString s = v;
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        placeEditorNow();
        m_multi->setPlainText(s);
    } else {
        // As the editor keeps it.
        m_text = v.left(32767);
        // A text written right to left is laid out by the editor itself.
        if (m_text.isRightToLeft()) makeLine();
        else update();
    }
    m_settingText = false;
    if (changed) fire(Change);
}

int VbTextBox::SelStart() const
{
    // A text set puts the caret at its end.
    if (!hasEditor()) return static_cast<int>(m_text.size());
    if (m_line) return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_multi->textCursor().selectionStart();
}

void VbTextBox::setSelStart(int s)
{
    s = std::clamp(s, 0, static_cast<int>(Text().size()));
    if (!m_multi) line()->setCursorPosition(s);
    else {
        // The box keeps a line end as one character: a place past its end is its end.
        auto c = m_multi->textCursor();
        c.setPosition(std::min(s, m_multi->document()->characterCount() - 1));
        m_multi->setTextCursor(c);
    }
}

int VbTextBox::SelLength() const
{
    if (!hasEditor()) return 0;
    if (m_line) return static_cast<int>(m_line->selectedText().size());
    auto c = m_multi->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void VbTextBox::setSelLength(int n)
{
    const int s = SelStart();
    if (!m_multi) line()->setSelection(s, n);
    else {
        auto c = m_multi->textCursor();
        c.setPosition(s);
        c.setPosition(s + n, QTextCursor::KeepAnchor);
        m_multi->setTextCursor(c);
    }
}

void VbTextBox::setSelText(const QString& t)
{
    if (!m_multi) line()->insert(t);
    else m_multi->insertPlainText(t);
}

void VbTextBox::setMaxLength(int n)
{
    m_maxLength = n;
    if (m_line) m_line->setMaxLength(n > 0 ? n : 32767);
    else if (!m_multi && n > 0 && m_text.size() > n) {
        // As the editor does: the text cut to the limit is a change.
        m_text.truncate(n);
        update();
        fire(Change);
    }
}

void VbTextBox::setLocked(bool l)
{
    const Form* f = form();
    if (l != m_locked) m_closedInPlay = l && f && f->isLoaded() && !f->isLoading();
    m_locked = l;
    if (hasEditor()) lockEditor();
    else {
        setCursor(l ? Qt::ArrowCursor : Qt::IBeamCursor);
        update();
    }
}

void VbTextBox::setAlignment(int a)
{
    m_alignment = a;
    const Qt::Alignment al = HorizontalAlignment(a);
    if (m_line) {
        m_line->setAlignment(al);
        return;
    }
    if (!m_multi) {
        update();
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
    if (m_line) {
        m_line->setFrame(b != 0);
        if (m_onDemand) m_line->setGeometry(editorPlace());
    }
    else if (m_multi) m_multi->setFrameStyle(b ? QFrame::StyledPanel : QFrame::NoFrame);
    else update();
}

void VbTextBox::setBackColor(const QColor& c)
{
    m_back = c;
    if (!hasEditor()) {
        m_backGiven = true;
        update();
        return;
    }
    if (PaletteHas(*editor(), QPalette::Base, c)) return;
    QPalette pal = editor()->palette();
    pal.setColor(QPalette::Base, c);
    editor()->setPalette(pal);
}

void VbTextBox::setForeColor(const QColor& c)
{
    m_fore = c;
    if (!hasEditor()) {
        m_foreGiven = true;
        update();
        return;
    }
    if (PaletteHas(*editor(), QPalette::Text, c)) return;
    QPalette pal = editor()->palette();
    pal.setColor(QPalette::Text, c);
    editor()->setPalette(pal);
}

// The editor shows the box's font: it takes it from the box, or keeps it as its own once
// it was given one; set again only when it differs.
void VbTextBox::applyEditorFont()
{
    if (!hasEditor()) return;
    // The editor may have the box's new font already (passed on from the box): its place,
    // which follows the font's height, is taken again all the same.
    if (editor()->font() != font()) editor()->setFont(font());
    if (m_onDemand) m_line->setGeometry(editorPlace());
}

void VbTextBox::syncEditorFont()
{
    if (!hasEditor()) return;
    editor()->setFont(font());
    if (m_onDemand) m_line->setGeometry(editorPlace());
}

void VbTextBox::setFontSize(double points)
{
    VbControl::setFontSize(points);
    applyEditorFont();
}

void VbTextBox::SetFocus()
{
    editor()->setFocus(Qt::OtherFocusReason);
}

void VbTextBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbTextBox*>(&other)) {
        if (!hasEditor()) {
            m_maxLength = o->m_maxLength;
            m_locked = o->m_locked;
            m_closedInPlay = o->m_closedInPlay;
            m_alignment = o->m_alignment;
            m_borderStyle = o->m_borderStyle;
            m_back = o->m_back;
            m_fore = o->m_fore;
            m_backGiven = m_foreGiven = true;
            if (m_locked) setCursor(Qt::ArrowCursor);
            update();
            return;
        }
        // A new box has no limit of its own yet (setting it resets the editor's text).
        if (o->m_maxLength != m_maxLength) setMaxLength(o->m_maxLength);
        setLocked(o->m_locked);
        m_closedInPlay = o->m_closedInPlay;
        setAlignment(o->m_alignment);
        setBorderStyle(o->m_borderStyle);
        // Both colours in one palette.
        m_back = o->m_back;
        m_fore = o->m_fore;
        if (!PaletteHas(*editor(), QPalette::Base, m_back) || !PaletteHas(*editor(), QPalette::Text, m_fore)) {
            QPalette pal = editor()->palette();
            pal.setColor(QPalette::Base, m_back);
            pal.setColor(QPalette::Text, m_fore);
            editor()->setPalette(pal);
        }
        applyEditorFont();
    }
}

// The palette an editor given these colours would have: the box's palette with its base and
// text colours. The boxes of a window share theirs, so the last one made is kept.
static QPalette EditorPalette(const QPalette& boxPalette, const QColor* base, const QColor* text)
{
    static struct {
        QPalette from, made;
        QColor base, text;
        bool hasBase = false, hasText = false, valid = false;
    } last;
    if (last.valid && last.from.cacheKey() == boxPalette.cacheKey()
        && last.from.currentColorGroup() == boxPalette.currentColorGroup() && last.hasBase == (base != nullptr)
        && last.hasText == (text != nullptr) && (!base || last.base == *base) && (!text || last.text == *text))
        return last.made;
    QPalette pal = boxPalette;
    if (base) pal.setColor(QPalette::Base, *base);
    if (text) pal.setColor(QPalette::Text, *text);
    last.from = boxPalette;
    last.made = pal;
    last.hasBase = base != nullptr;
    last.hasText = text != nullptr;
    last.base = base ? *base : QColor();
    last.text = text ? *text : QColor();
    last.valid = true;
    return pal;
}

// Drawn as its editor draws itself unfocused: the panel in the base colour (and the frame,
// if it has one), then the text from the left (or as aligned), centred in the height, its
// end in view when it is longer than the box.
void VbTextBox::paintEvent(QPaintEvent*)
{
    if (hasEditor())
        return;
    // The editor's own margins around its text.
    constexpr int kHorizontalMargin = 2;
    QPainter p(this);
    const QPalette pal = EditorPalette(palette(), m_backGiven ? &m_back : nullptr, m_foreGiven ? &m_fore : nullptr);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.palette = pal;
    panel.rect = editorPlace();
    panel.lineWidth = m_borderStyle ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (m_locked) panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    p.setClipRect(r);

    // The text as the editor shows it: characters that draw nothing as spaces.
    QString shown = m_text;
    for (QChar& c : shown)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    BoxFontFacts& facts = BoxFontFacts::of(font());
    const QFontMetrics& fm = facts.metrics();
    QTextLayout layout(shown, font());
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine text = layout.createLine();
    layout.endLayout();

    const int fmHeight = std::max(facts.glyphHeight(shown), fm.height());
    const int top = r.y() + (r.height() - fmHeight + 1) / 2;
    const QRect lineRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, fmHeight);
    const int caretX = qRound(text.cursorToX(static_cast<int>(shown.size())));
    const int widthUsed = qRound(text.naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= lineRect.width()) {
        if (m_alignment == 1) scroll = widthUsed - lineRect.width() + 1;
        else if (m_alignment == 2) scroll = (widthUsed - lineRect.width()) / 2;
    } else if (caretX >= lineRect.width()) {
        scroll = caretX - lineRect.width() + 1;
    }
    const QPoint topLeft = lineRect.topLeft() - QPoint(scroll, qRound(text.ascent()) - fm.ascent());
    p.setPen(pal.text().color());
    layout.draw(&p, topLeft, {}, r);
}

void VbTextBox::placeEditorNow()
{
    if (isVisible()) return;
    // The editor's place in the box, then the sizes the showing would send (the editor's
    // and its viewport's), sent now while the text is still the old one.
    layout()->activate();
    for (QWidget* w : {static_cast<QWidget*>(m_multi), m_multi->viewport()}) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent)) continue;
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resized(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resized);
    }
}

// A box without its editor makes it as it takes the focus and hands the focus on.
void VbTextBox::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (m_onDemand) line()->setFocus(e->reason());
}

// A press on the box (before the editor was made) is the editor's: it places the caret.
void VbTextBox::forwardMouse(QMouseEvent* e)
{
    // A press on the editor's place before the editor was made, and the moves and the
    // release that follow it. Above and below that place the box takes no click, as a
    // box with its editor.
    const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (press) m_forwarding = m_onDemand && !m_line && editorPlace().contains(e->position().toPoint());
    if (!m_forwarding) {
        e->ignore();
        return;
    }
    if (press) line()->setFocus(Qt::MouseFocusReason);
    if (e->type() == QEvent::MouseButtonRelease) m_forwarding = false;
    QMouseEvent copy(e->type(), m_line->mapFrom(this, e->position()), e->scenePosition(), e->globalPosition(),
                     e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    QCoreApplication::sendEvent(m_line, &copy);
}

// A key the editor left (Return in a one-line box, say) comes here on its way to the
// window. The window's preview saw it as it reached the editor: here it does only what a
// key that no control took does.
void VbTextBox::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    if (m_form) m_form->keyNoControlTook(e);
}

void VbTextBox::keyReleaseEvent(QKeyEvent* e) { e->accept(); }

void VbTextBox::mousePressEvent(QMouseEvent* e) { forwardMouse(e); }
void VbTextBox::mouseReleaseEvent(QMouseEvent* e) { forwardMouse(e); }
void VbTextBox::mouseMoveEvent(QMouseEvent* e) { forwardMouse(e); }
void VbTextBox::mouseDoubleClickEvent(QMouseEvent* e) { forwardMouse(e); }

// Tab from an editor made on demand: on from the box's own place in the focus order, as
// the window would go on from a box whose editor was made with it.
void VbTextBox::moveFocusOn(bool next)
{
    QWidget* window = this->window();
    for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w == window || w->window() != window || isAncestorOf(w))
            continue;
        QWidget* proxy = w;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        const bool takesTab = (proxy->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        // A box whose editor stands after it in the order is reached at its editor going back.
        const bool composite = proxy != w && (next ? proxy->isAncestorOf(w) : w->isAncestorOf(proxy));
        if (takesTab && !composite && w->isVisibleTo(window) && w->isEnabled() && (!m_form || m_form->inSight(w))) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (m_form) m_form->bringFocusIntoView();
            return;
        }
    }
}

bool VbTextBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor()) {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (dispatchKey(ke, e->type() == QEvent::KeyPress)) return true;
            if (m_onDemand && e->type() == QEvent::KeyPress && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                && (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)) {
                std::optional<Form::KeyboardMove> move;
                if (m_form) move.emplace(*m_form);
                moveFocusOn(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
                return true;
            }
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

void VbTextBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // An editor made on demand has no layout: it covers the box.
    if (m_onDemand && m_line) m_line->setGeometry(editorPlace());
}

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

namespace {

// The lines a text takes in a width (pixels) at a font, wrapped as a text box wraps it.
int LinesIn(const QString& text, const QFont& font, int width)
{
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout tl(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(option);
        tl.beginLayout();
        for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        tl.endLayout();
    }
    return std::max(1, lines);
}

} // namespace

int VbTextBox::TextLineCount() const
{
    if (!m_multi)
        return 1;
    const QMargins m = layout()->contentsMargins();
    const int width = std::max(1, TwipsToPixels(m_width) - m.left() - m.right()
                                      - 2 * int(m_multi->document()->documentMargin()) - 2 * m_multi->frameWidth());
    return LinesIn(m_multi->toPlainText(), m_multi->font(), width);
}

double VbTextBox::TextHeightOf(const QString& text) const
{
    if (!m_multi)
        return BoxLineHeight(font()) * 15.0;
    const QMargins m = layout()->contentsMargins();
    const int margin = int(m_multi->document()->documentMargin());
    const int bar = m_multi->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : m_multi->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_multi);
    const int width = std::max(1, TwipsToPixels(m_width) - m.left() - m.right() - 2 * margin - 2 * m_multi->frameWidth() - bar);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const int lines = LinesIn(shown, m_multi->font(), width);
    return (lines * BoxLineHeight(m_multi->font()) + 2 * margin + 2 * m_multi->frameWidth() + m.top() + m.bottom()) * 15.0;
}

int VbTextBox::VisibleLineCount() const
{
    if (!m_multi)
        return 1;
    const int height = TwipsToPixels(m_height) - 2 * m_multi->frameWidth();
    return std::max(1, (height - 1) / BoxLineHeight(m_multi->font()));
}

void VbTextBox::FitWholeText(double startPoints, double floorPoints, double indent)
{
    if (!m_multi)
        return;
    // Lines wrap at words; the box keeps no margin of its own but the indent.
    m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_multi->document()->setDocumentMargin(0);
    m_linesMargin = 0;
    const int indentPx = TwipsToPixels(indent);
    layout()->setContentsMargins(indentPx, 0, 0, 0);
    m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);   // measured at the box's full width
    // (A start below the floor, a window laid out smaller than its design, takes the floor:
    // the text stays legible and scrolls.)
    setFontSize(std::max(startPoints, floorPoints));
    while (FontSize() > floorPoints && TextLineCount() > VisibleLineCount())
        setFontSize(std::max(floorPoints, FontSize() - 1));
    const int lines = KeepWholeLines();
    m_multi->setVerticalScrollBarPolicy(TextLineCount() > lines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int VbTextBox::KeepWholeLines()
{
    if (!m_multi)
        return 1;
    // The text's own margin stands above its first line only: a box scrolled down by a
    // line would move its lines up by it and show the top of a cut line at its bottom.
    // The box keeps that margin itself, around its editor and above its lines, the lines
    // standing in the same place at every step of the scroll (and wrapping as before).
    if (const int margin = static_cast<int>(m_multi->document()->documentMargin()); margin > 0) {
        m_multi->document()->setDocumentMargin(0);
        m_linesMargin = margin;
        const QMargins m = layout()->contentsMargins();
        layout()->setContentsMargins(m.left() + margin, m.top(), m.right() + margin, m.bottom());
    }
    // Whole lines only: what a further line would only half fill stays blank, half above
    // and half below them. (The text area keeps one pixel more than its lines, from the
    // blank top of the next line, so that the scroll bar's last step shows the last
    // lines together.)
    const int line = BoxLineHeight(m_multi->font());
    const int height = TwipsToPixels(m_height) - 2 * m_multi->frameWidth() - m_linesMargin;
    const int lines = std::max(1, (height - 1) / line);
    const int spare = std::max(0, height - lines * line - 1);
    const QMargins m = layout()->contentsMargins();
    layout()->setContentsMargins(m.left(), m_linesMargin + spare / 2, m.right(), spare - spare / 2);
    // The lines take their new room at once: what scrolls to a line next (a selection
    // made visible) scrolls as this room needs, not as the old one did.
    layout()->activate();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_back);
    setPalette(palette);
    setAutoFillBackground(true);
    return lines;
}

} // namespace qv
