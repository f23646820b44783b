#pragma once
// What a learner can read on a window, for the checks that a window keeps a text to
// itself (a sound's file name that names a hidden word or an answer): each control's
// text - a label's or a drawn label's caption, a button's, an option's or a check box's
// caption, a text box's text, the name a sound bar writes - and whether the learner sees
// the control at all.
#include "WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QStringList>

namespace qvtest {

// The text the learner can read on a control ("" for a control without one).
inline QString ShownText(const qv::VbControl& c)
{
    if (auto* l = dynamic_cast<const qv::VbLabel*>(&c)) return l->text();
    if (auto* d = dynamic_cast<const qv::VbDrawnLabel*>(&c)) return d->text();
    if (auto* b = dynamic_cast<const qv::VbCommandButton*>(&c)) return b->text();
    if (auto* o = dynamic_cast<const qv::VbOptionButton*>(&c)) return o->text();
    if (auto* k = dynamic_cast<const qv::VbCheckBox*>(&c)) return k->text();
    if (auto* t = dynamic_cast<const qv::VbTextBox*>(&c)) return t->Text();
    if (auto* m = dynamic_cast<const qv::VbMediaPlayer*>(&c)) return m->shownName();
    return {};
}

// Whether the learner sees the control: it and every container up to the window shown.
inline bool Seen(const qv::VbControl& c, const qv::Form& window)
{
    if (!c.Visible()) return false;
    for (const QWidget* w = c.placeWidget(); w && w != &window; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

// Every text the learner sees on the window (its caption, then its controls) that holds
// one of the names (given in lower case), each as: where, "shows", and the text.
inline QStringList SeenTextsHolding(const qv::Form& window, const QStringList& names)
{
    QStringList found;
    const auto check = [&](const QString& where, const QString& text) {
        for (const QString& n : names)
            if (text.toLower().contains(n)) found << QStringLiteral("%1 shows \"%2\"").arg(where, text);
    };
    check(QStringLiteral("the caption"), window.Caption());
    for (const qv::VbControl* c : window.controls())
        if (Seen(*c, window)) check(ControlName(*c), ShownText(*c));
    return found;
}

} // namespace qvtest
