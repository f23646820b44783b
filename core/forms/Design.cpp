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

// The widget that takes the focus for the control: a text box's editor, for one. The
// focus chain is ordered by these; a box's own widget takes no focus, and ordering it
// would leave the chain as it was.
static QWidget* FocusTaker(const VbControl& c)
{
    QWidget* w = c.widget();
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

void SetDesignTabOrder(std::span<std::pair<int, VbControl*> const> tabs)
{
    std::vector<std::pair<int, VbControl*>> order(tabs.begin(), tabs.end());
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(FocusTaker(*order[i - 1].second), FocusTaker(*order[i].second));
}

} // namespace qv
