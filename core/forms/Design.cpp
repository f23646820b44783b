#include "Design.h"
#include <algorithm>

namespace qv {

QColor DesignColour(long long bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void ApplyDesign(VbControl& c, double left, double top, double width, double height, const Look& look)
{
    if (auto* line = dynamic_cast<VbLine*>(&c)) {
        line->setEnds(left, top, width, height);
        if (look.borderColor >= 0) line->setBorderColor(DesignColour(look.borderColor));
        if (look.borderWidth >= 0) line->setBorderWidth(look.borderWidth);
    } else {
        c.Move(left, top, width, height);
    }
    if (look.font > 0) c.setFontSize(look.font);
    if (look.bold) c.setFontBold(true);
    if (look.italic) c.setFontItalic(true);
    if (look.back >= 0) c.setBackColor(DesignColour(look.back));
    if (look.fore >= 0) c.setForeColor(DesignColour(look.fore));
    const QString caption = look.caption ? QString::fromUtf8(look.caption) : QString();

    if (auto* l = dynamic_cast<VbLabel*>(&c)) {
        if (look.backStyle >= 0) l->setBackStyle(look.backStyle);
        if (look.border >= 0) l->setBorderStyle(look.border);
        if (look.align >= 0) l->setAlignment(look.align);
        if (look.wrap) l->setWordWrap(true);
        if (look.autoSize) l->setAutoSize(true);
        if (look.caption) l->setCaption(caption);
    } else if (auto* d = dynamic_cast<VbDrawnLabel*>(&c)) {
        if (look.backStyle >= 0) d->setBackStyle(look.backStyle);
        if (look.align >= 0) d->setAlignment(look.align);
        if (look.caption) d->setCaption(caption);
    } else if (auto* s = dynamic_cast<VbShape*>(&c)) {
        if (look.shape >= 0) s->setShape(look.shape);
        if (look.fillStyle >= 0) s->setFillStyle(look.fillStyle);
        if (look.fill >= 0) s->setFillColor(DesignColour(look.fill));
        if (look.backStyle >= 0) s->setBackStyle(look.backStyle);
        if (look.border >= 0) s->setBorderStyle(look.border);
        if (look.borderColor >= 0) s->setBorderColor(DesignColour(look.borderColor));
        if (look.borderWidth >= 0) s->setBorderWidth(look.borderWidth);
    } else if (auto* b = dynamic_cast<VbCommandButton*>(&c)) {
        if (look.caption) b->setCaption(caption);
        if (look.picture) b->setPicture(QString::fromUtf8(look.picture));
    } else if (auto* i = dynamic_cast<VbImage*>(&c)) {
        if (look.stretch) i->setStretch(true);
        if (look.border >= 0) i->setBorderStyle(look.border);
        if (look.picture) i->trySetPicture(QString::fromUtf8(look.picture));
    } else if (auto* t = dynamic_cast<VbTextBox*>(&c)) {
        if (look.align >= 0) t->setAlignment(look.align);
        if (look.border >= 0) t->setBorderStyle(look.border);
    } else if (auto* p = dynamic_cast<VbPictureBox*>(&c)) {
        if (look.border >= 0) p->setBorderStyle(look.border);
        if (look.picture) p->trySetPicture(QString::fromUtf8(look.picture));
    } else if (auto* o = dynamic_cast<VbOptionButton*>(&c)) {
        if (look.caption) o->setCaption(caption);
    } else if (auto* k = dynamic_cast<VbCheckBox*>(&c)) {
        if (look.caption) k->setCaption(caption);
    }
    if (look.hidden) c.setVisible(false);
    if (look.disabled) c.setEnabled(false);
    if (look.front) c.ZOrder(0);
}

namespace {

constexpr const char* kTabIndexProperty = "qvDesignTabIndex";

// The widget that takes the focus for w (its editor, for a text box), or w.
QWidget* FocusTaker(QWidget* w)
{
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

// While it lives, widgets that take no focus take it from Tab, so that Qt's setTabOrder
// moves them; each policy is given back afterwards. (Qt hands a policy given to a widget
// on to its focus proxy: the proxies' own policies are kept too, and given back last.)
class LentFocus {
public:
    LentFocus() = default;
    LentFocus(const LentFocus&) = delete;
    LentFocus& operator=(const LentFocus&) = delete;
    void lend(QWidget* w)
    {
        if (w->focusPolicy() != Qt::NoFocus) return;
        for (QWidget* p = w; p; p = p->focusProxy())
            if (std::find_if(m_kept.begin(), m_kept.end(), [p](const Kept& k) { return k.widget == p; }) == m_kept.end())
                m_kept.push_back({p, p->focusPolicy(), Depth(p)});
        w->setFocusPolicy(Qt::TabFocus);
    }
    ~LentFocus()
    {
        std::stable_sort(m_kept.begin(), m_kept.end(), [](const Kept& a, const Kept& b) { return a.depth > b.depth; });
        for (const Kept& k : m_kept) k.widget->setFocusPolicy(k.policy);
    }

private:
    struct Kept {
        QWidget* widget;
        Qt::FocusPolicy policy;
        int depth;   // proxies between the widget and the one that takes its focus
    };
    static int Depth(const QWidget* w)
    {
        int depth = 0;
        for (; w->focusProxy(); w = w->focusProxy()) ++depth;
        return depth;
    }
    std::vector<Kept> m_kept;
};

// Puts the widgets in the focus order one after another after `previous` (the window, or
// a control already in the order): each box ordered itself, with what it holds.
void OrderAfter(QWidget* previous, const std::vector<QWidget*>& widgets)
{
    LentFocus lent;
    const auto lendParts = [&lent](QWidget* w) {
        QWidget* taker = FocusTaker(w);
        if (taker == w || !w->isAncestorOf(taker)) return;
        if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(taker->focusPolicy());
        for (QWidget* part = w->nextInFocusChain(); part != w && w->isAncestorOf(part); part = part->nextInFocusChain())
            lent.lend(part);
    };
    lent.lend(previous);
    lendParts(previous);
    for (QWidget* w : widgets) lendParts(w);
    for (QWidget* w : widgets) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

// The controls of the design's order come first after the window, in that order;
// every other control follows in the order it was made, and so do those made
// afterwards (at load or later), before the chain comes back to the window.
//
// Qt orders only widgets whose own policy takes the focus, and moves a widget that
// hands its focus to a child together with the children after it that take the focus.
// A text box hands its focus to its editor and by itself takes none. Ordered through its
// editor, the box would stay in the chain where it was made, and Tab reaching it there
// would jump to the editor and on from the editor's new place, past every control
// between (a worksheet's Print, ordered before its header box, would never be reached
// going forward). So the box itself is ordered, taking its editor's policy (which Qt hands on
// to the editor unchanged). And the parts of a box of lines that take no focus (the
// viewport that hands its focus back to the editor, the scroll bars) would stay behind,
// where Shift+Tab would take them for the box: while the order is made they take the
// focus too, and move with their box. The window takes the focus while the first control
// is put after it.
void SetDesignTabOrder(std::span<std::pair<int, VbControl*> const> tabs)
{
    std::vector<std::pair<int, VbControl*>> order(tabs.begin(), tabs.end());
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<QWidget*> widgets;
    for (const auto& [index, c] : order)
        if (QWidget* w = c->widget(); w && std::find(widgets.begin(), widgets.end(), w) == widgets.end()) {
            w->setProperty(kTabIndexProperty, index);
            widgets.push_back(w);
        }
    Form* form = order.empty() ? nullptr : order.front().second->form();
    if (widgets.empty() || !form) return;
    OrderAfter(form, widgets);
}

// A member loaded into an array that the design orders takes the array's TabIndex and
// its place: after the member before it, so that the members go round in their order.
void FollowInDesignOrder(VbControl& loaded, const VbControl& previous)
{
    const int index = DesignTabIndex(previous);
    QWidget* w = loaded.widget();
    QWidget* after = previous.widget();
    if (index < 0 || !w || !after || w->window() != after->window()) return;
    w->setProperty(kTabIndexProperty, index);
    OrderAfter(after, {w});
}

int DesignTabIndex(const VbControl& control)
{
    const QWidget* w = control.widget();
    const QVariant index = w ? w->property(kTabIndexProperty) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

} // namespace qv
