#include "WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QFileInfo>
#include <QHash>
#include <QDebug>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#include <optional>

namespace qvtest {
namespace {

// A pixel either way is the rounding of twips to pixels, not a cut.
constexpr int kSlack = 1;
// A text to be read (a description, a passage: a read-only box of lines) is set in at
// least this many pixels.
constexpr int kLegiblePixels = 11;

QString SizeText(QSize need, QSize have)
{
    return QStringLiteral("needs %1x%2 px, has %3x%4").arg(need.width()).arg(need.height()).arg(have.width()).arg(have.height());
}

bool Fits(QSize need, QSize have)
{
    return need.width() <= have.width() + kSlack && need.height() <= have.height() + kSlack;
}

QString ShortText(const QString& text)
{
    QString t = text;
    t.replace(u'\n', u' ');
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

// The room a text takes when laid out in a width as a label lays it out (unwrapped when
// width is 0): its widest line, and from the first line's top to the ink of the last.
QSize TextRoom(const QString& text, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    int widest = 0, lines = 0;
    QString lastLine;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width > 0 ? width : 1000000);
            widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
            lastLine = paragraph.mid(line.textStart(), line.textLength());
            ++lines;
        }
        layout.endLayout();
    }
    // The last line's ink below its base line (none for digits and capitals).
    const int below = lastLine.trimmed().isEmpty() ? 0 : std::max(0, fm.tightBoundingRect(lastLine).bottom() + 1);
    return {widest, (lines - 1) * fm.lineSpacing() + fm.ascent() + below};
}

QString LabelProblem(const qv::VbLabel& label)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty()) return {};
    const int m = label.margin();
    const QRect area = label.contentsRect().adjusted(m, m, -m, -m);
    const QSize need = TextRoom(text, label.font(), label.WordWrap() ? area.width() : 0);
    if (Fits(need, area.size())) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need, area.size()));
}

// A label its window draws: its text in its font (the window's supplying the rest) in
// its rectangle.
QString DrawnLabelProblem(const qv::VbDrawnLabel& label)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty() || !label.placeWidget()) return {};
    const QSize need = TextRoom(text, label.controlFont().resolve(label.placeWidget()->font()), 0);
    const QSize have = label.pixelRect().size();
    if (Fits(need, have)) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need, have));
}

QString ButtonProblem(const qv::VbCommandButton& button)
{
    QString text = button.text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (text.trimmed().isEmpty() || !button.icon().isNull()) return {};
    const QSize need = TextRoom(text, button.shownFont(), 0);
    // The button's own frame takes a little on each side.
    const QSize have(button.width() - 4, button.height() - 2);
    if (Fits(need, have)) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need, have));
}

template <typename T>
QString ChoiceProblem(const T& choice)
{
    // A button no wider than its mark shows only the mark; its caption stands in a
    // label beside it.
    const int mark = choice.style()->pixelMetric(std::is_same_v<T, qv::VbCheckBox> ? QStyle::PM_IndicatorWidth
                                                                                    : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, &choice);
    if (choice.text().trimmed().isEmpty() || choice.width() <= mark + 6) return {};
    const QSize need = choice.sizeHint();
    if (Fits(QSize(need.width(), QFontMetrics(choice.font()).height()), choice.size())) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(choice.text()), SizeText(need, choice.size()));
}

QString TextBoxProblem(const qv::VbTextBox& box)
{
    const QString text = box.Text();
    QWidget* editor = box.editor();
    const QFontMetrics fm(editor->font());
    if (!box.MultiLine()) {
        const QSize have = editor->contentsRect().size() - QSize(4, 0);
        const QSize need(text.isEmpty() ? 0 : fm.horizontalAdvance(text), fm.height());
        if (Fits(need, have)) return {};
        return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need, have));
    }
    auto* edit = static_cast<QPlainTextEdit*>(editor);
    if (fm.height() > edit->viewport()->height() + kSlack)
        return QStringLiteral("not one line of %1 px in %2 px").arg(fm.height()).arg(edit->viewport()->height());
    if (text.trimmed().isEmpty()) return {};
    if (box.Locked() && editor->font().pixelSize() > 0 && editor->font().pixelSize() < kLegiblePixels)
        return QStringLiteral("\"%1\" in %2 px, below %3 px").arg(ShortText(text)).arg(editor->font().pixelSize()).arg(kLegiblePixels);
    // A box shows whole lines, whether it scrolls or not: no line stands half below its
    // bottom edge (more than a pixel of its letters showing, not all of them).
    // (The bottom the learner sees: the viewport's, or the box's where the box cuts it.)
    const QWidget* viewport = edit->viewport();
    const int bottom = std::min(viewport->height(), box.height() - viewport->mapTo(&box, QPoint(0, 0)).y());
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor at(block);
            at.setPosition(block.position() + line.textStart());
            const QRect r = edit->cursorRect(at);
            if (r.top() >= bottom || r.bottom() < bottom) continue;
            // Where the line's letters stand: from its base line, as high and as low as
            // they reach.
            const QString letters = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (letters.isEmpty()) continue;
            const QRect tight = fm.tightBoundingRect(letters);
            const int baseline = r.top() + qRound(line.ascent());
            const int inkTop = baseline + tight.top(), inkBottom = baseline + tight.bottom() + 1;
            if (bottom - inkTop > kSlack && inkBottom - bottom > kSlack)
                return QStringLiteral("\"%1\" cuts a line: %2 px of a %3 px line show (%4 px of its letters)")
                    .arg(ShortText(text))
                    .arg(bottom - r.top())
                    .arg(r.height())
                    .arg(bottom - inkTop);
        }
    }
    if (box.TextLineCount() > box.VisibleLineCount() && edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return QStringLiteral("\"%1\" takes %2 lines, shows %3 and cannot scroll")
            .arg(ShortText(text))
            .arg(box.TextLineCount())
            .arg(box.VisibleLineCount());
    return {};
}

// What a canvas shows of itself: its own area within every control around it, within its
// mask (a passage scrolled inside a viewport, or masked to what should show).
QRect CanvasShown(const qv::VbPictureBox& canvas)
{
    QRect shown = canvas.rect();
    for (const QWidget* around = canvas.parentWidget(); around && !around->isWindow(); around = around->parentWidget())
        shown &= QRect(canvas.mapFrom(around, QPoint(0, 0)), around->size());
    const QRegion mask = canvas.mask();
    if (!mask.isEmpty()) shown &= mask.boundingRect();
    return shown;
}

// A canvas's whole drawing (the controls on it included), unclipped by its mask, and
// which of its pixels are ink.
struct CanvasDrawing {
    QImage drawn;
    QColor back;
    qreal ratio = 1;
    // (x, y in the canvas's own pixels, whatever the screen's.)
    bool ink(int x, int y) const
    {
        const QColor c = drawn.pixelColor(int(x * ratio), int(y * ratio));
        // (A box's pale ground counts; the faintest smoothing at a glyph's edge does not.)
        return std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 40;
    }
};

std::optional<CanvasDrawing> DrawCanvas(const qv::VbPictureBox& canvas)
{
    auto& w = const_cast<qv::VbPictureBox&>(canvas);
    const QRegion mask = w.mask();
    w.clearMask();
    CanvasDrawing d{w.grab().toImage(), QColor::fromRgb(canvas.BackColor().rgb() | 0xFF000000u)};
    if (!mask.isEmpty()) w.setMask(mask);
    d.ratio = d.drawn.devicePixelRatio();
    if (d.drawn.isNull() || d.drawn.width() < int(w.width() * d.ratio) || d.drawn.height() < int(w.height() * d.ratio))
        return std::nullopt;
    return d;
}

// A canvas that shows only part of itself must not show part of a line: no ink of its
// drawing (text, or a box it holds) runs across the edge of what shows. Looked at in the
// canvas's own drawing, unclipped, on both sides of the top and the bottom edge.
QString CanvasProblem(const qv::VbPictureBox& canvas)
{
    const QRect shown = CanvasShown(canvas);
    if (shown.isEmpty() || (shown.top() == 0 && shown.bottom() == canvas.height() - 1)) return {};
    const std::optional<CanvasDrawing> d = DrawCanvas(canvas);
    if (!d) return {};
    const int height = canvas.height();
    auto crossed = [&](int inside, int outside) {
        if (outside < 0 || outside >= height) return -1;
        for (int x = std::max(0, shown.left()); x <= std::min(canvas.width() - 1, shown.right()); ++x)
            if (d->ink(x, inside) && d->ink(x, outside)) return x;
        return -1;
    };
    if (const int x = crossed(shown.bottom(), shown.bottom() + 1); x >= 0)
        return QStringLiteral("a line is cut at the bottom of what shows (%1 px of its %2 px), at x %3")
            .arg(shown.bottom() + 1).arg(height).arg(x);
    if (const int x = crossed(shown.top(), shown.top() - 1); x >= 0)
        return QStringLiteral("a line is cut at the top of what shows (from %1 px of its %2 px), at x %3")
            .arg(shown.top()).arg(height).arg(x);
    return {};
}

QString SoundBarProblem(const qv::VbMediaPlayer& bar)
{
    const QString name = bar.shownName();
    if (name.isEmpty()) return {};
    const QFontMetrics fm(bar.font());
    const QRectF area = bar.nameArea();
    const QSize have(int(area.width()), int(area.height()));
    const QSize need(fm.horizontalAdvance(name), fm.ascent() + fm.descent());
    if (!Fits(need, have))
        return QStringLiteral("\"%1\" %2").arg(ShortText(name), SizeText(need, have));
    // Of a name left out in the middle the learner still reads both ends.
    if (name.contains(QChar(0x2026)) && name.size() < 5)
        return QStringLiteral("\"%1\" is all that shows of \"%2\"").arg(name, QFileInfo(bar.FileName()).fileName());
    return {};
}

// Whether a control hides what lies beneath it. (A picture is left out: its own
// transparent parts, a sprite's, show what lies beneath.)
bool Opaque(const qv::VbControl& c)
{
    switch (c.kind()) {
    case qv::ControlKind::CommandButton:
    case qv::ControlKind::TextBox:
    case qv::ControlKind::PictureBox:
    case qv::ControlKind::OptionButton:
    case qv::ControlKind::CheckBox:
    case qv::ControlKind::ListBox:
    case qv::ControlKind::VScrollBar:
    case qv::ControlKind::MediaPlayer:
        return true;
    case qv::ControlKind::Shape: {
        const auto& shape = static_cast<const qv::VbShape&>(c);
        return shape.FillStyle() == 0 || shape.BackStyle() == 1;
    }
    case qv::ControlKind::Label:
        if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) return drawn->BackStyle() == 1;
        return static_cast<const qv::VbLabel&>(c).BackStyle() == 1;
    default:
        return false;
    }
}

// While a window is looked at, what is known of which of its controls lie wholly
// covered (each found once, not again by every check that asks).
QHash<const QWidget*, bool>* g_covered = nullptr;

struct CoveredKnown {
    QHash<const QWidget*, bool> known;
    bool mine = g_covered == nullptr;
    CoveredKnown()
    {
        if (mine) g_covered = &known;
    }
    ~CoveredKnown()
    {
        if (mine) g_covered = nullptr;
    }
};

bool CoveredNow(const QWidget* w);

// Whether an opaque control stacked above w covers it wholly (a button kept for the
// focus behind another, say), so that the learner sees nothing of it.
bool Covered(const QWidget* w)
{
    if (!g_covered) return CoveredNow(w);
    const auto it = g_covered->constFind(w);
    if (it != g_covered->cend()) return *it;
    const bool covered = CoveredNow(w);
    g_covered->insert(w, covered);
    return covered;
}

bool CoveredNow(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    const QRect r = w->geometry();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (!above || above->isHidden() || !above->geometry().contains(r)) continue;
        auto* c = dynamic_cast<qv::VbControl*>(above);
        if (c && Opaque(*c)) return true;
    }
    return false;
}

// Where a control stands in its window, in pixels.
QRect PlaceIn(const qv::Form& form, const qv::VbControl& c)
{
    if (QWidget* w = c.widget()) return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    const auto& drawn = static_cast<const qv::VbDrawnLabel&>(c);
    const QRect r = drawn.pixelRect();
    return QRect(drawn.placeWidget()->mapTo(&form, r.topLeft()), r.size());
}

// What of a control's place its containers let show (a control inside a canvas that
// scrolls in a smaller box shows only within that box).
QRect ShownPart(const qv::Form& form, const qv::VbControl& c, QRect r)
{
    const QWidget* w = c.widget() ? c.widget()->parentWidget() : c.placeWidget();
    for (; w && w != &form && !w->isWindow(); w = w->parentWidget()) r &= QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    return r;
}

bool Shows(const qv::VbControl& c)
{
    if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) {
        QWidget* place = drawn->placeWidget();
        return drawn->Visible() && place && c.form() && (place == c.form() || place->isVisibleTo(c.form()))
               && !drawn->pixelRect().isEmpty();
    }
    QWidget* w = c.widget();
    return c.Visible() && w && c.form() && w->isVisibleTo(c.form()) && w->width() > 0 && w->height() > 0 && !Covered(w);
}

bool ShowsContent(const qv::VbControl& c)
{
    switch (c.kind()) {
    case qv::ControlKind::Shape:
    case qv::ControlKind::Line:
        return false;
    case qv::ControlKind::Label:
        if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) return !drawn->text().trimmed().isEmpty();
        return !static_cast<const qv::VbLabel&>(c).text().trimmed().isEmpty();
    default:
        return true;
    }
}

// The widget a control is drawn in, as the window stacks it: its own, or for a label
// its container draws, the layer its container draws its labels on.
const QWidget* StackedWidget(const qv::VbControl& c)
{
    if (QWidget* w = c.widget()) return w;
    QWidget* place = c.placeWidget();
    if (!place) return nullptr;
    for (QObject* child : place->children())
        if (child->isWidgetType() && child->objectName() == QLatin1String("DrawnLabelLayer")) return static_cast<QWidget*>(child);
    return place;
}

// Whether a is drawn over b: a child over its parent, and of two in one container the
// later over the earlier.
bool DrawnOver(const QWidget* a, const QWidget* b)
{
    if (a == b || a->isAncestorOf(b)) return false;
    if (b->isAncestorOf(a)) return true;
    const QWidget* common = a->parentWidget();
    while (common && !common->isAncestorOf(b)) common = common->parentWidget();
    if (!common) return false;
    auto branch = [common](const QWidget* w) {
        while (w->parentWidget() != common) w = w->parentWidget();
        return common->children().indexOf(const_cast<QWidget*>(w));
    };
    return branch(a) > branch(b);
}

// A text control's text as it draws it: in which widget, in which rectangle of it, with
// which alignment, and what it shows of itself (its letters beyond that are cut).
struct TextDrawing {
    QString text;
    QFont font;
    const QWidget* origin = nullptr;
    QRect textRect;   // where the text is laid out, in the origin's pixels
    int flags = 0;
    QRect shown;      // what it shows of its text (its letters beyond are cut)
};

std::optional<TextDrawing> DrawingOf(const qv::VbControl& c)
{
    TextDrawing d;
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&c)) {
        d.text = label->text();
        d.font = label->font();
        d.origin = label;
        const int m = label->margin();
        d.textRect = label->contentsRect().adjusted(m, m, -m, -m);
        const Qt::LayoutDirection direction = d.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment align = QStyle::visualAlignment(direction, label->QLabel::alignment());
        // A framed label without an indent of its own keeps half an "x" clear of its frame
        // on the sides its text is aligned to, as a label does.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0) indent = QFontMetrics(d.font).horizontalAdvance(u'x') / 2 - m;
        if (indent > 0) {
            if (align & Qt::AlignLeft) d.textRect.setLeft(d.textRect.left() + indent);
            if (align & Qt::AlignRight) d.textRect.setRight(d.textRect.right() - indent);
            if (align & Qt::AlignTop) d.textRect.setTop(d.textRect.top() + indent);
            if (align & Qt::AlignBottom) d.textRect.setBottom(d.textRect.bottom() - indent);
        }
        d.flags = int(align) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        if (label->WordWrap()) d.flags |= Qt::TextWordWrap;
        d.shown = label->rect();
        // A text moved in from its place (ink that would run past the label's edge) is
        // drawn whole.
        if (const QPoint shift = label->TextShift(); !shift.isNull()) {
            d.textRect.translate(shift);
            return d;
        }
    } else if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) {
        if (!drawn->placeWidget()) return std::nullopt;
        d.text = drawn->text();
        d.font = drawn->controlFont().resolve(drawn->placeWidget()->font());
        d.origin = drawn->placeWidget();
        d.textRect = drawn->pixelRect();
        const bool rtl = d.text.isRightToLeft();
        const int h = drawn->Alignment() == 1 ? Qt::AlignRight : drawn->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        d.flags = int(QStyle::visualAlignment(rtl ? Qt::RightToLeft : Qt::LeftToRight, Qt::AlignTop | Qt::Alignment(h)))
                  | (rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        // (Its text is cut by what it draws on alone.)
        d.shown = drawn->drawnRect();
        return d.text.trimmed().isEmpty() || d.textRect.isEmpty() ? std::nullopt : std::optional<TextDrawing>(d);
    } else {
        return std::nullopt;
    }
    if (d.text.trimmed().isEmpty() || d.textRect.isEmpty()) return std::nullopt;
    // A text laid out larger than its rectangle is drawn cut at that rectangle.
    const QRect laid = QFontMetrics(d.font).boundingRect(d.textRect, d.flags, d.text);
    if (laid.width() > d.textRect.width() || laid.height() > d.textRect.height()) d.shown &= d.textRect;
    return d;
}

// The pixels of a window as the screen has them (two a side at a scale factor of 2).
qreal PixelRatio(const QWidget& w) { return w.devicePixelRatioF(); }

// The alpha above which a pixel is a letter's ink, not the faint smoothing at its edge.
constexpr int kInkAlpha = 127;

// A text's letters drawn on their own, uncut: the ink (alpha) in the screen's pixels over
// `area`, a rectangle of the window.
struct Ink {
    QImage image;
    QRect area;
    qreal ratio = 1;
    QRect inked;   // the image's pixels that hold ink (none: empty)
    bool isInk(int x, int y) const { return image.constScanLine(y)[x] > kInkAlpha; }
    // An ink pixel of the image as a point of the window (its top-left corner).
    QPointF at(int x, int y) const { return QPointF(area.left() + x / ratio, area.top() + y / ratio); }
    // Where its ink stands in the window.
    QRectF inkedArea() const
    {
        if (inked.isEmpty()) return {};
        return QRectF(at(inked.left(), inked.top()), at(inked.right() + 1, inked.bottom() + 1));
    }
};

Ink DrawInk(const qv::Form& form, const TextDrawing& d)
{
    Ink ink;
    ink.ratio = PixelRatio(form);
    // A window shows the same texts again and again (each look, each language's labels):
    // each is drawn once, where it stands in its own rectangle.
    static QHash<QString, Ink> drawn;
    const QString key = QStringLiteral("%1|%2|%3|%4x%5|%6")
                            .arg(d.text, d.font.key())
                            .arg(d.flags)
                            .arg(d.textRect.width())
                            .arg(d.textRect.height())
                            .arg(ink.ratio);
    const QPoint to = d.origin->mapTo(&form, d.textRect.topLeft());
    if (const auto it = drawn.constFind(key); it != drawn.cend()) {
        ink = *it;
        ink.area.translate(to);
        return ink;
    }
    // Room for everything the text could reach: the lines it is laid out in, and a
    // line's height around them for accents and tails beyond them.
    const QFontMetrics fm(d.font);
    const QRect rect(QPoint(0, 0), d.textRect.size());
    const QRect laid = fm.boundingRect(rect, d.flags, d.text).united(rect);
    const int pad = fm.height();
    ink.area = laid.adjusted(-pad, -pad, pad, pad);
    ink.image = QImage((QSizeF(ink.area.size()) * ink.ratio).toSize(), QImage::Format_Alpha8);
    ink.image.setDevicePixelRatio(ink.ratio);
    ink.image.fill(0);
    {
        QPainter p(&ink.image);
        p.translate(-ink.area.topLeft());
        p.setFont(d.font);
        p.setPen(Qt::black);
        p.drawText(rect, d.flags | Qt::TextDontClip, d.text);
    }
    // (Eight pixels at a time: ink is an alpha of 128 or more, its top bit set.)
    static_assert(kInkAlpha == 127);
    int left = ink.image.width(), right = -1, top = ink.image.height(), bottom = -1;
    for (int y = 0; y < ink.image.height(); ++y) {
        const uchar* line = ink.image.constScanLine(y);
        const int width = ink.image.width();
        for (int x = 0; x < width; x += 8) {
            quint64 eight = 0;
            std::memcpy(&eight, line + x, size_t(std::min(8, width - x)));
            if (!(eight & 0x8080808080808080ull)) continue;
            for (int i = x; i < std::min(x + 8, width); ++i)
                if (line[i] > kInkAlpha) left = std::min(left, i), right = std::max(right, i), top = std::min(top, y), bottom = y;
        }
    }
    if (right >= 0) ink.inked = QRect(QPoint(left, top), QPoint(right, bottom));
    if (drawn.size() > 20000) drawn.clear();
    drawn.insert(key, ink);
    ink.area.translate(to);
    return ink;
}

// An underline runs under the words it marks, not on under a blank or a mark of
// punctuation before or after them: where it is drawn (the text drawn with it, less the
// text drawn without) against where its letters and digits stand (from the first one's
// place to the end of the last one's).
QString DrawnUnderlineProblem(const qv::Form& form, const qv::VbDrawnLabel& label);

QString UnderlineProblem(const qv::Form& form, const qv::VbControl& c)
{
    // A label its window draws may underline a part of its text: what it draws is read.
    if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) return DrawnUnderlineProblem(form, *drawn);
    const std::optional<TextDrawing> d = DrawingOf(c);
    if (!d || !d->font.underline()) return {};
    const qsizetype from = 0, count = d->text.size();
    // Its letters and digits.
    qsizetype first = 0, last = d->text.size() - 1;
    auto letter = [&](qsizetype i) { return d->text[i].isLetterOrNumber() || d->text[i].isMark(); };
    while (first <= last && !letter(first)) ++first;
    while (last >= first && !letter(last)) --last;
    if (first > last) return {};
    const qreal ratio = PixelRatio(form);
    QFont plain = d->font;
    plain.setUnderline(false);
    // The text laid out in one line from x 0.
    QTextLayout layout(d->text, plain);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics fm(d->font);
    const qreal origin = fm.height();
    auto drawn = [&](bool underlined) {
        QTextLayout again(d->text, plain);
        if (underlined) {
            QTextLayout::FormatRange range;
            range.start = int(from);
            range.length = int(count);
            range.format.setFontUnderline(true);
            again.setFormats({range});
        }
        again.setTextOption(option);
        again.beginLayout();
        again.createLine();
        again.endLayout();
        const QSize size(int(std::ceil(line.horizontalAdvance())) + 2 * fm.height(), 2 * fm.height());
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_Alpha8);
        image.setDevicePixelRatio(ratio);
        image.fill(0);
        QPainter p(&image);
        p.setPen(Qt::black);
        again.draw(&p, QPointF(origin, fm.height() / 2.0));
        return image;
    };
    const QImage underlined = drawn(true), bare = drawn(false);
    int left = underlined.width(), right = -1;
    for (int y = 0; y < underlined.height(); ++y) {
        const uchar* with = underlined.constScanLine(y);
        const uchar* without = bare.constScanLine(y);
        for (int x = 0; x < underlined.width(); ++x)
            if (with[x] > kInkAlpha && without[x] <= kInkAlpha / 2) left = std::min(left, x), right = std::max(right, x);
    }
    if (right < 0) return {};
    const qreal lineLeft = left / ratio - origin, lineRight = (right + 1) / ratio - origin;
    const qreal wordLeft = line.cursorToX(int(first)), wordRight = line.cursorToX(int(last + 1));
    // (A pixel either way is rounding.)
    const qreal before = wordLeft - lineLeft, after = lineRight - wordRight;
    if (before <= kSlack && after <= kSlack) return {};
    return QStringLiteral("\"%1\" is underlined %2 px before and %3 px after its letters")
        .arg(d->text)
        .arg(std::max<qreal>(0, std::ceil(before)))
        .arg(std::max<qreal>(0, std::ceil(after)));
}

// A label its window draws: its underline is what it draws with its underline less what
// it draws without, against where the letters and digits of its underlined part stand
// in its text as it lays it out.
QString DrawnUnderlineProblem(const qv::Form& form, const qv::VbDrawnLabel& label)
{
    const QString part = label.UnderlinedText();
    const QString text = label.text();
    if (part.isEmpty() || !label.placeWidget()) return {};
    qsizetype first = text.indexOf(part), last = first + part.size() - 1;
    if (first < 0) return {};
    auto letter = [&](qsizetype i) { return text[i].isLetterOrNumber() || text[i].isMark(); };
    while (first <= last && !letter(first)) ++first;
    while (last >= first && !letter(last)) --last;
    if (first > last) return {};
    const QRect r = label.pixelRect();
    const QFont font = label.controlFont().resolve(label.placeWidget()->font());
    const QFontMetrics fm(font);
    const int pad = fm.height();
    const qreal ratio = PixelRatio(form);
    auto drawn = [&] {
        QImage image((QSizeF(r.size() + QSize(2 * pad, 2 * pad)) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(pad - r.left(), pad - r.top());
        label.draw(p);
        return image;
    };
    auto& shown = const_cast<qv::VbDrawnLabel&>(label);
    const QImage underlined = drawn();
    shown.setFontUnderline(false);
    const QImage bare = drawn();
    shown.setFontUnderline(true);
    int left = underlined.width(), right = -1;
    for (int y = 0; y < underlined.height(); ++y) {
        const QRgb* with = reinterpret_cast<const QRgb*>(underlined.constScanLine(y));
        const QRgb* without = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < underlined.width(); ++x)
            if (qAlpha(with[x]) > kInkAlpha && qAlpha(without[x]) <= kInkAlpha / 2) left = std::min(left, x), right = std::max(right, x);
    }
    if (right < 0) return {};
    // Where the label lays out its letters (from its left, at its alignment).
    QTextLayout layout(text, font);
    const int a = label.Alignment();   // 0 left, 1 right, 2 centre
    QTextOption option(a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(r.width());
    layout.endLayout();
    const qreal lineLeft = left / ratio - pad, lineRight = (right + 1) / ratio - pad;
    const qreal wordLeft = line.cursorToX(int(first)), wordRight = line.cursorToX(int(last + 1));
    const qreal before = wordLeft - lineLeft, after = lineRight - wordRight;
    if (before <= kSlack && after <= kSlack) return {};
    return QStringLiteral("\"%1\" is underlined %2 px before and %3 px after its letters")
        .arg(text)
        .arg(std::max<qreal>(0, std::ceil(before)))
        .arg(std::max<qreal>(0, std::ceil(after)));
}

// The letters of a text that stand outside its own rectangle, cut where it ends (an accent
// over a capital, the tail of a g under the last line).
QString InkOutsideProblem(const qv::Form& form, const qv::VbControl& c)
{
    const std::optional<TextDrawing> d = DrawingOf(c);
    if (!d) return {};
    // Lines that stand well inside the box hold their letters inside it (no accent or
    // tail reaches a few pixels beyond its line): no need to draw them.
    const QFontMetrics fm(d->font);
    const int reach = fm.height() / 4 + 2;
    if (d->shown.contains(fm.boundingRect(d->textRect, d->flags, d->text).adjusted(-reach, -reach, reach, reach)))
        return {};
    const Ink ink = DrawInk(form, *d);
    const QRectF inked = ink.inkedArea();
    if (inked.isEmpty()) return {};
    const QRectF box(QRect(d->origin->mapTo(&form, d->shown.topLeft()), d->shown.size()));
    // The control draws nothing beyond its rectangle: a row of ink there is a row the
    // learner loses (the last row of a g's tail, the top of a caron). (The faint edge of a
    // letter is not ink.)
    QStringList sides;
    auto side = [&](qreal by, const char* where) {
        if (by > 0) sides << QStringLiteral("%1 px %2").arg(std::ceil(by)).arg(QLatin1String(where));
    };
    side(box.top() - inked.top(), "above");
    side(inked.bottom() - box.bottom(), "below");
    side(box.left() - inked.left(), "left of");
    side(inked.right() - box.right(), "right of");
    if (sides.isEmpty()) return {};
    return QStringLiteral("\"%1\" has ink %2 its box (%3x%4 px)")
        .arg(ShortText(d->text), sides.join(QStringLiteral(", ")))
        .arg(d->shown.width())
        .arg(d->shown.height());
}

// What a control drawn over others paints over `area` of the window: its alpha, in
// the screen's pixels (a label drawn on its container's layer, its back).
QImage PaintOf(const qv::Form& form, const qv::VbControl& c, const QRect& area, qreal ratio)
{
    QImage paint((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    paint.setDevicePixelRatio(ratio);
    paint.fill(Qt::transparent);
    if (dynamic_cast<const qv::VbDrawnLabel*>(&c)) {
        QPainter p(&paint);
        p.fillRect(PlaceIn(form, c).translated(-area.topLeft()), Qt::black);
        return paint;
    }
    QWidget* w = c.widget();
    const QPoint from = w->mapFrom(&form, area.topLeft());
    w->render(&paint, QPoint(), QRegion(QRect(from, area.size())), QWidget::DrawChildren);
    return paint;
}

// Whether a control draws a frame that shows around itself (a label's border, a shape's
// outline in another colour than the shape's inside).
bool HasFrame(const qv::VbControl& c)
{
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&c)) return label->frameWidth() > 0;
    if (auto* shape = dynamic_cast<const qv::VbShape*>(&c))
        return shape->BorderStyle() != 0 && !(shape->FillStyle() == 0 && shape->BorderColor() == shape->FillColor());
    return false;
}

// The lines of a control's frame over `area` of the window: their alpha, in the screen's
// pixels (a shape's outline as it draws it, a label's border as its frame takes it).
QImage FrameOf(const qv::Form& form, const qv::VbControl& c, const QRect& area, qreal ratio)
{
    QImage lines((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    lines.setDevicePixelRatio(ratio);
    lines.fill(Qt::transparent);
    QPainter p(&lines);
    const QWidget* w = c.widget();
    p.translate(w->mapTo(&form, QPoint(0, 0)) - area.topLeft());
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&c)) {
        const QRegion frame = QRegion(label->rect()).subtracted(label->contentsRect());
        for (const QRect& r : frame) p.fillRect(r, Qt::black);
        return lines;
    }
    const auto& shape = static_cast<const qv::VbShape&>(c);
    p.setRenderHint(QPainter::Antialiasing);
    const double bw = std::max(1, shape.BorderWidth());
    QRectF r = QRectF(w->rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    const int kind = shape.Shape();
    if (kind == qv::VbShape::Square || kind == qv::VbShape::Circle || kind == qv::VbShape::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setPen(QPen(Qt::black, bw));
    p.setBrush(Qt::NoBrush);
    const double radius = std::min(r.width(), r.height()) / 6.0;
    if (kind == qv::VbShape::Oval || kind == qv::VbShape::Circle) p.drawEllipse(r);
    else if (kind == qv::VbShape::RoundedRectangle || kind == qv::VbShape::RoundedSquare) p.drawRoundedRect(r, radius, radius);
    else p.drawRect(r);
    return lines;
}

QString LabelText(const qv::VbControl& c)
{
    if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) return drawn->text();
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&c)) return label->text();
    return {};
}

} // namespace

QString ControlName(const qv::VbControl& control)
{
    QString name = control.Name().isEmpty() ? qv::ControlKindName(control.kind()) : control.Name();
    if (control.Index() >= 0) name += QStringLiteral("(%1)").arg(control.Index());
    return name;
}

QString FitProblem(const qv::VbControl& control)
{
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&control)) {
        QString p = LabelProblem(*label);
        if (p.isEmpty() && control.form()) p = InkOutsideProblem(*control.form(), control);
        return p.isEmpty() && control.form() ? UnderlineProblem(*control.form(), control) : p;
    }
    if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&control)) {
        QString p = DrawnLabelProblem(*drawn);
        if (p.isEmpty() && control.form()) p = InkOutsideProblem(*control.form(), control);
        return p.isEmpty() && control.form() ? UnderlineProblem(*control.form(), control) : p;
    }
    if (auto* button = dynamic_cast<const qv::VbCommandButton*>(&control)) return ButtonProblem(*button);
    if (auto* box = dynamic_cast<const qv::VbTextBox*>(&control)) return TextBoxProblem(*box);
    if (auto* option = dynamic_cast<const qv::VbOptionButton*>(&control)) return ChoiceProblem(*option);
    if (auto* check = dynamic_cast<const qv::VbCheckBox*>(&control)) return ChoiceProblem(*check);
    if (auto* bar = dynamic_cast<const qv::VbMediaPlayer*>(&control)) return SoundBarProblem(*bar);
    if (auto* canvas = dynamic_cast<const qv::VbPictureBox*>(&control)) return CanvasProblem(*canvas);
    return {};
}

QStringList CoverProblems(const qv::Form& form)
{
    const CoveredKnown known;
    // The controls that could hide something, where they show (a canvas taller than the
    // box it scrolls in hides nothing below the box). A picture is left out (its own
    // transparent parts, a sprite's, show what lies beneath), and so is a label that draws
    // only its letters (no back, no frame).
    std::vector<std::pair<const qv::VbControl*, QRect>> covers, frames;
    for (const qv::VbControl* c : form.controls()) {
        if (!Shows(*c) || !StackedWidget(*c) || c->kind() == qv::ControlKind::Image) continue;
        const QRect r = ShownPart(form, *c, PlaceIn(form, *c));
        if (HasFrame(*c)) frames.emplace_back(c, r);
        if (auto* label = dynamic_cast<const qv::VbLabel*>(c); label && label->BackStyle() == 0 && label->frameWidth() == 0)
            continue;
        if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(c); drawn && drawn->BackStyle() == 0) continue;
        covers.emplace_back(c, r);
    }
    QStringList problems;
    for (const qv::VbControl* t : form.controls()) {
        if (t->kind() != qv::ControlKind::Label || !Shows(*t)) continue;
        const QWidget* under = StackedWidget(*t);
        if (!under) continue;
        const QRect place = PlaceIn(form, *t);
        std::optional<TextDrawing> drawing;
        Ink ink;
        QRectF shown;
        auto draw = [&] {
            if (drawing) return true;
            drawing = DrawingOf(*t);
            if (!drawing) return false;
            ink = DrawInk(form, *drawing);
            // (What the control and its containers let show of its letters.)
            shown = QRectF(ShownPart(form, *t, QRect(drawing->origin->mapTo(&form, drawing->shown.topLeft()),
                                                    drawing->shown.size())));
            return true;
        };
        // The ink pixels of its letters that `marks` (an alpha over `part` of the window)
        // lies on; hidden marks each once.
        std::vector<char> marked;
        auto count = [&](const QImage& marks, const QRect& part, QRectF& where, bool keep = true) {
            if (marked.empty()) marked.assign(size_t(ink.image.width()) * ink.image.height(), 0);
            int n = 0;
            const int x0 = int(std::lround((part.left() - ink.area.left()) * ink.ratio));
            const int y0 = int(std::lround((part.top() - ink.area.top()) * ink.ratio));
            for (int y = 0; y < marks.height(); ++y) {
                const int iy = y0 + y;
                if (iy < 0 || iy >= ink.image.height()) continue;
                const uchar* inkLine = ink.image.constScanLine(iy);
                const auto* markLine = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
                for (int x = 0; x < marks.width(); ++x) {
                    const int ix = x0 + x;
                    if (ix < 0 || ix >= ink.image.width() || inkLine[ix] <= kInkAlpha || qAlpha(markLine[x]) <= 128)
                        continue;
                    const QPointF at = ink.at(ix, iy);
                    if (!shown.contains(at)) continue;
                    char& mark = marked[size_t(iy) * ink.image.width() + ix];
                    if (mark) continue;
                    if (keep) mark = 1;
                    ++n;
                    where |= QRectF(at, QSizeF(1 / ink.ratio, 1 / ink.ratio));
                }
            }
            return n;
        };
        // A pixel's worth of letters under a control's edge is its rounding, not a cut.
        auto counts = [&](int n) { return n / (ink.ratio * ink.ratio) >= 2; };

        // Its letters on a frame drawn with it or beneath it (its own, a box it stands in).
        QStringList into;
        QRectF onFrames;
        for (const auto& [c, r] : frames) {
            // A box the text stands in: its own, or one around its middle (not the edge of a
            // picture's shape that a text stands across).
            if (!r.intersects(place) || (c != t && (DrawnOver(StackedWidget(*c), under) || !r.contains(place.center())))
                || !draw())
                continue;
            const QRect part = r.intersected(ink.inkedArea().toAlignedRect());
            if (part.isEmpty()) continue;
            QImage lines = FrameOf(form, *c, part, ink.ratio);
            if (QRectF any; !counts(count(lines, part, any, false))) continue;
            // (What of the frame another control drawn over it hides, a letter does not
            // run into.)
            const QWidget* frameWidget = StackedWidget(*c);
            for (const auto& [other, o] : covers) {
                if (other == t || other == c || !o.intersects(part) || !DrawnOver(StackedWidget(*other), frameWidget)) continue;
                const QImage hiding = PaintOf(form, *other, part, ink.ratio);
                for (int y = 0; y < lines.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(lines.scanLine(y));
                    const auto* over = reinterpret_cast<const QRgb*>(hiding.constScanLine(y));
                    for (int x = 0; x < lines.width(); ++x)
                        if (qAlpha(over[x]) > 128) line[x] = 0;
                }
            }
            QRectF where;
            if (counts(count(lines, part, where))) {
                into << (c == t ? QStringLiteral("its own") : ControlName(*c));
                onFrames |= where;
            }
        }
        if (!into.isEmpty())
            problems << QStringLiteral("%1: \"%2\" runs into the frame of %3 (%4x%5 px of its letters)")
                            .arg(ControlName(*t), ShortText(LabelText(*t)), into.join(QStringLiteral(", ")))
                            .arg(onFrames.toAlignedRect().width())
                            .arg(onFrames.toAlignedRect().height());

        // Its letters under a control drawn over it.
        QStringList by;
        int hiddenCount = 0;
        QRectF hiddenPart;
        marked.clear();
        for (const auto& [c, r] : covers) {
            if (c == t || !r.intersects(place)) continue;
            const QWidget* over = StackedWidget(*c);
            if (!DrawnOver(over, under) || !draw()) continue;
            const QRect part = r.intersected(ink.inkedArea().toAlignedRect());
            if (part.isEmpty()) continue;
            if (const int n = count(PaintOf(form, *c, part, ink.ratio), part, hiddenPart); n > 0) {
                hiddenCount += n;
                by << ControlName(*c);
            }
        }
        if (by.isEmpty()) continue;
        // A text hidden whole is put out of sight on purpose; one hidden in part is cut.
        int inkCount = 0;
        for (int y = ink.inked.top(); y <= ink.inked.bottom(); ++y)
            for (int x = ink.inked.left(); x <= ink.inked.right(); ++x)
                if (ink.isInk(x, y) && shown.contains(ink.at(x, y))) ++inkCount;
        if (!counts(inkCount - hiddenCount) || !counts(hiddenCount)) continue;
        const QRect covered = hiddenPart.toAlignedRect();
        problems << QStringLiteral("%1: \"%2\" is covered by %3 (%4x%5 px of its letters)")
                        .arg(ControlName(*t), ShortText(LabelText(*t)), by.join(QStringLiteral(", ")))
                        .arg(covered.width())
                        .arg(covered.height());
    }
    return problems;
}

QStringList FitProblems(const qv::Form& form)
{
    const CoveredKnown known;
    QStringList problems;
    const QRect inner = form.rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    for (const qv::VbControl* c : form.controls()) {
        if (!Shows(*c)) continue;
        const QRect place = PlaceIn(form, *c);
        // Of a control in a canvas that scrolls, what its box lets show; scrolled out of
        // sight, nothing.
        const QRect r = ShownPart(form, *c, place);
        if (r.isEmpty() && !place.isEmpty() && r != place) {
            const QString p = FitProblem(*c);
            if (!p.isEmpty()) problems << ControlName(*c) + QStringLiteral(": ") + p;
            continue;
        }
        // What shows something must stand wholly inside; a background (a shape, a line, a
        // label without text) may run past an edge but not stand wholly beyond it.
        // So may a picture behind the whole window. A picture wholly beyond the window
        // is parked out of sight (a sprite waiting to come in), not cut.
        const bool background = !ShowsContent(*c) || r.contains(form.rect());
        const bool parked = c->kind() == qv::ControlKind::Image && !form.rect().intersects(r);
        if (parked) {
        } else if (background ? !inner.intersects(r) : !inner.contains(r))
            problems << QStringLiteral("%1: at (%2,%3) %4x%5 px, outside the window's %6x%7")
                            .arg(ControlName(*c))
                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                            .arg(form.width()).arg(form.height());
        const QString p = FitProblem(*c);
        if (!p.isEmpty()) problems << ControlName(*c) + QStringLiteral(": ") + p;
    }
    problems += CoverProblems(form);
    return problems;
}

QStringList FirstLineProblems(const qv::Form& form)
{
    const CoveredKnown known;
    QStringList problems;
    for (const qv::VbControl* c : form.controls()) {
        if (!Shows(*c)) continue;
        if (auto* box = dynamic_cast<const qv::VbTextBox*>(c); box && box->MultiLine() && !box->Text().trimmed().isEmpty()) {
            auto* edit = static_cast<QPlainTextEdit*>(box->editor());
            const int scrolled = edit->verticalScrollBar()->value();
            if (scrolled <= edit->verticalScrollBar()->minimum()) continue;
            // A box scrolled to show its selection (a passage showing the gap at hand) shows
            // what it should; one whose selection would show from its first line should
            // show that line. (Asked of the box itself: from its top, would it scroll to
            // show it?)
            QScrollBar* bar = edit->verticalScrollBar();
            bar->setValue(bar->minimum());
            edit->ensureCursorVisible();
            const bool toSelection = bar->value() > bar->minimum();
            bar->setValue(scrolled);
            if (toSelection) continue;
            problems << QStringLiteral("%1: \"%2\" shows from its line %3: its first line is above its top")
                            .arg(ControlName(*c), ShortText(box->Text()))
                            .arg(scrolled + 1);
        } else if (auto* canvas = dynamic_cast<const qv::VbPictureBox*>(c)) {
            const QRect shown = CanvasShown(*canvas);
            if (shown.isEmpty() || shown.top() <= kSlack) continue;
            const std::optional<CanvasDrawing> d = DrawCanvas(*canvas);
            if (!d) continue;
            // The canvas's first ink, from its top.
            int first = -1;
            for (int y = 0; y < shown.top() - kSlack && first < 0; ++y)
                for (int x = std::max(0, shown.left()); x <= std::min(canvas->width() - 1, shown.right()); ++x)
                    if (d->ink(x, y)) {
                        first = y;
                        break;
                    }
            if (first >= 0)
                problems << QStringLiteral("%1: its drawing shows from %2 px of its %3 px: its first line, from %4 px, is above "
                                           "what shows")
                                .arg(ControlName(*c))
                                .arg(shown.top())
                                .arg(canvas->height())
                                .arg(first);
        }
    }
    return problems;
}

bool ScrollsText(const qv::Form& form)
{
    const CoveredKnown known;
    for (const qv::VbControl* c : form.controls()) {
        if (!Shows(*c)) continue;
        if (auto* box = dynamic_cast<const qv::VbTextBox*>(c); box && box->MultiLine()) return true;
        if (auto* canvas = dynamic_cast<const qv::VbPictureBox*>(c); canvas && dynamic_cast<const qv::VbPictureBox*>(canvas->parentWidget()))
            return true;
    }
    return false;
}

} // namespace qvtest
