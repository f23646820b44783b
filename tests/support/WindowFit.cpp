#include "WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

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
    // bottom edge (more than the blank top of a line showing, less than its letters).
    const int ink = fm.ascent() + fm.descent();
    // (The bottom the learner sees: the viewport's, or the box's where the box cuts it.)
    const QWidget* viewport = edit->viewport();
    const int bottom = std::min(viewport->height(), box.height() - viewport->mapTo(&box, QPoint(0, 0)).y());
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            QTextCursor at(block);
            at.setPosition(block.position() + layout->lineAt(i).textStart());
            const QRect r = edit->cursorRect(at);
            const int shown = bottom - r.top();
            if (r.top() < bottom && r.bottom() >= bottom && shown > r.height() / 3 && shown < ink - kSlack)
                return QStringLiteral("\"%1\" cuts a line: %2 px of a %3 px line show")
                    .arg(ShortText(text))
                    .arg(bottom - r.top())
                    .arg(r.height());
        }
    }
    if (box.TextLineCount() > box.VisibleLineCount() && edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return QStringLiteral("\"%1\" takes %2 lines, shows %3 and cannot scroll")
            .arg(ShortText(text))
            .arg(box.TextLineCount())
            .arg(box.VisibleLineCount());
    return {};
}

// A canvas that shows only part of itself (a passage scrolled inside a viewport, or
// masked to what should show) must not show part of a line: no ink of its drawing (text,
// or a box it holds) runs across the edge of what shows. Looked at in the canvas's own
// drawing, unclipped, on both sides of the top and the bottom edge.
QString CanvasProblem(const qv::VbPictureBox& canvas)
{
    auto& w = const_cast<qv::VbPictureBox&>(canvas);
    // What shows of it: its own area, within every control around it, within its mask.
    QRect shown = w.rect();
    for (const QWidget* around = w.parentWidget(); around && !around->isWindow(); around = around->parentWidget())
        shown &= QRect(w.mapFrom(around, QPoint(0, 0)), around->size());
    const QRegion mask = w.mask();
    if (!mask.isEmpty()) shown &= mask.boundingRect();
    if (shown.isEmpty() || (shown.top() == 0 && shown.bottom() == w.height() - 1)) return {};
    w.clearMask();
    const QImage drawn = w.grab().toImage();
    if (!mask.isEmpty()) w.setMask(mask);
    if (drawn.size() != w.size()) return {};
    const QRgb back = canvas.BackColor().rgb() | 0xFF000000u;
    auto ink = [&](int x, int y) {
        const QColor c = drawn.pixelColor(x, y);
        const QColor b = QColor::fromRgb(back);
        // (A box's pale ground counts; the faintest smoothing at a glyph's edge does not.)
        return std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) + std::abs(c.blue() - b.blue()) > 40;
    };
    auto crossed = [&](int inside, int outside) {
        if (outside < 0 || outside >= w.height()) return -1;
        for (int x = std::max(0, shown.left()); x <= std::min(w.width() - 1, shown.right()); ++x)
            if (ink(x, inside) && ink(x, outside)) return x;
        return -1;
    };
    if (const int x = crossed(shown.bottom(), shown.bottom() + 1); x >= 0)
        return QStringLiteral("a line is cut at the bottom of what shows (%1 px of its %2 px), at x %3")
            .arg(shown.bottom() + 1).arg(w.height()).arg(x);
    if (const int x = crossed(shown.top(), shown.top() - 1); x >= 0)
        return QStringLiteral("a line is cut at the top of what shows (from %1 px of its %2 px), at x %3")
            .arg(shown.top()).arg(w.height()).arg(x);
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

// Whether an opaque control stacked above w covers it wholly (a button kept for the
// focus behind another, say), so that the learner sees nothing of it.
bool Covered(const QWidget* w)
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

// Where the letters of a text control stand in its window (empty: no text, or none
// drawn), found by drawing its text as it draws it.
QRect InkIn(const qv::Form& form, const qv::VbControl& c)
{
    QString text;
    QFont font;
    QRect area;
    int flags = 0;
    const QWidget* origin = nullptr;
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&c)) {
        text = label->text();
        font = label->font();
        const int m = label->margin();
        area = label->contentsRect().adjusted(m, m, -m, -m);
        flags = int(QStyle::visualAlignment(label->layoutDirection(), label->QLabel::alignment()));
        if (label->WordWrap()) flags |= Qt::TextWordWrap;
        origin = label;
    } else if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&c)) {
        text = drawn->text();
        if (!drawn->placeWidget()) return {};
        font = drawn->controlFont().resolve(drawn->placeWidget()->font());
        area = drawn->pixelRect();
        const int h = drawn->Alignment() == 1 ? Qt::AlignRight : drawn->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        flags = Qt::AlignTop | h;
        origin = drawn->placeWidget();
    }
    if (text.trimmed().isEmpty() || area.isEmpty() || !origin) return {};
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), area.size()), flags, text);
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 64) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    return QRect(origin->mapTo(&form, area.topLeft() + QPoint(left, top)), QSize(right - left + 1, bottom - top + 1));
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
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&control)) return LabelProblem(*label);
    if (auto* drawn = dynamic_cast<const qv::VbDrawnLabel*>(&control)) return DrawnLabelProblem(*drawn);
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
    // The controls that could hide something, where they show (a canvas taller than the
    // box it scrolls in hides nothing below the box).
    std::vector<std::pair<const qv::VbControl*, QRect>> covers;
    for (const qv::VbControl* c : form.controls())
        if (Shows(*c) && Opaque(*c) && StackedWidget(*c)) covers.emplace_back(c, ShownPart(form, *c, PlaceIn(form, *c)));
    QStringList problems;
    for (const qv::VbControl* t : form.controls()) {
        if (t->kind() != qv::ControlKind::Label || !Shows(*t)) continue;
        const QWidget* under = StackedWidget(*t);
        if (!under) continue;
        const QRect place = PlaceIn(form, *t);
        QRect ink;
        bool inkKnown = false;
        QRegion hidden;
        QStringList by;
        for (const auto& [c, r] : covers) {
            if (c == t || !r.intersects(place)) continue;
            const QWidget* over = StackedWidget(*c);
            if (!DrawnOver(over, under)) continue;
            if (!inkKnown) {
                // (What its containers let show of it.)
                ink = ShownPart(form, *t, InkIn(form, *t));
                inkKnown = true;
            }
            // A pixel either way is rounding, not a cover.
            const QRect part = r.intersected(ink);
            if (part.width() <= kSlack || part.height() <= kSlack) continue;
            hidden += part;
            by << ControlName(*c);
        }
        if (by.isEmpty()) continue;
        // A text hidden whole is put out of sight on purpose; one hidden in part is cut.
        const QRect left = QRegion(ink).subtracted(hidden).boundingRect();
        if (left.width() <= kSlack || left.height() <= kSlack) continue;
        const QRect covered = hidden.boundingRect();
        problems << QStringLiteral("%1: \"%2\" is covered by %3 (%4x%5 px of its letters)")
                        .arg(ControlName(*t), ShortText(LabelText(*t)), by.join(QStringLiteral(", ")))
                        .arg(covered.width())
                        .arg(covered.height());
    }
    return problems;
}

QStringList FitProblems(const qv::Form& form)
{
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

} // namespace qvtest
