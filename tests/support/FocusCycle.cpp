#include "FocusCycle.h"
#include "EveryWindow.h"
#include "RealKeys.h"
#include "WindowFit.h"
#include "mixgap/passagegaps/PassageGapsForm.h"
#include "core/forms/Controls.h"
#include "core/forms/Design.h"
#include "core/forms/Form.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace qvtest {

namespace {

// The widget that takes the focus for w (a box's editor), or w.
const QWidget* FocusTaker(const QWidget* w)
{
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

// Whether Tab stops at w: the focus it takes (its own, or its editor's) comes from Tab,
// and it is enabled, shown on the window and in the learner's sight (not under another
// control, nor outside the window).
bool TakesTab(const qv::Form& window, const QWidget* w)
{
    const QWidget* taker = FocusTaker(w);
    const bool byTab = taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    return byTab && w->isEnabled() && (w == &window || (w->isVisibleTo(&window) && window.inSight(w)));
}

QString Names(const qv::Form& window, const std::vector<QWidget*>& ws)
{
    QStringList names;
    for (const QWidget* w : ws) names << FocusName(window, w);
    return names.join(QStringLiteral(" > "));
}

// The keys, as xdotool names them.
struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr NamedKey kKeys[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier},
                              {"shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
                              {"space", Qt::Key_Space, Qt::NoModifier},
                              {"Return", Qt::Key_Return, Qt::NoModifier}};

const NamedKey* FindKey(const char* name)
{
    for (const NamedKey& k : kKeys)
        if (qstrcmp(k.name, name) == 0) return &k;
    ADD_FAILURE() << "no key " << name;
    return nullptr;
}

// Whether a key came from the keyboard to the program while it lives. The press is
// watched, not the release: a press that opens a modal window (Print, the copies dialog)
// is handled once that window is answered, and its release goes to the window beneath,
// which the modal one blocks.
class PressWatch : public QObject {
public:
    explicit PressWatch(const NamedKey& key) : m_key(key) { qApp->installEventFilter(this); }
    ~PressWatch() override { qApp->removeEventFilter(this); }
    bool pressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous()) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == m_key.key || (m_key.key == Qt::Key_Tab && key == Qt::Key_Backtab)
                || (m_key.key == Qt::Key_Return && key == Qt::Key_Enter))
                m_pressed = true;
        }
        return false;
    }

private:
    const NamedKey& m_key;
    bool m_pressed = false;
};

} // namespace

QWidget* PressInProgram(qv::Form& window, const char* key)
{
    const NamedKey* k = FindKey(key);
    if (!k || !window.windowHandle()) return QApplication::focusWidget();
    QTest::keyClick(window.windowHandle(), k->key, k->modifiers);
    return QApplication::focusWidget();
}

QWidget* PressOnDesktop(qv::Form& window, const char* key)
{
    const NamedKey* k = FindKey(key);
    if (!k) return QApplication::focusWidget();
    // A key pressed while no window of the program has the keyboard goes elsewhere.
    if (!QTest::qWaitForWindowActive(&window, 5000)) {
        ADD_FAILURE() << window.formName().toStdString() << " does not have the keyboard for " << key;
        return nullptr;
    }
    const PressWatch watch(*k);
    const ::testing::AssertionResult pressed = RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    if (!pressed) {
        ADD_FAILURE() << pressed.message();
        return nullptr;
    }
    // (The wait looks between the program's rounds of events: seen, the press has been
    // handled, with what it did at once.)
    if (!QTest::qWaitFor([&] { return watch.pressed(); }, 5000)) {
        ADD_FAILURE() << key << " pressed on the keyboard never reached the program";
        return nullptr;
    }
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

namespace {

// The option buttons of one container choose one of them: the group is one stop of the
// round, as on any desktop (Tab goes to the option last chosen or focused, the arrows
// choose among them), named by its first option.
QWidget* OptionGroup(const qv::Form& window, QWidget* w)
{
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive()) return w;
    for (const qv::VbControl* c : window.controls())
        if (auto* first = qobject_cast<QRadioButton*>(c->widget());
            first && first->autoExclusive() && first->parentWidget() == w->parentWidget())
            return first;
    return w;
}

// Whether any option of the group takes the focus from Tab (the toolkit leaves Tab to
// one of them once one has had the focus).
bool GroupTakesTab(const qv::Form& window, const QWidget* group)
{
    for (const qv::VbControl* c : window.controls())
        if (QWidget* w = c->widget(); w && OptionGroup(window, w) == group && w->isEnabled() && w->isVisibleTo(&window) && window.inSight(w))
            return true;
    return false;
}

} // namespace

std::vector<QWidget*> TabStops(const qv::Form& window)
{
    std::vector<QWidget*> stops;
    if (TakesTab(window, &window)) stops.push_back(const_cast<qv::Form*>(&window));
    for (const qv::VbControl* c : window.controls()) {
        QWidget* w = c->widget();
        if (!w) continue;
        QWidget* stop = OptionGroup(window, w);
        const bool takes = stop == w ? TakesTab(window, w) : GroupTakesTab(window, stop);
        if (takes && std::find(stops.begin(), stops.end(), stop) == stops.end()) stops.push_back(stop);
    }
    return stops;
}

QWidget* FocusStop(const qv::Form& window, QWidget* w)
{
    if (!w || w == &window) return w;
    const qv::VbControl* c = window.controlHolding(w);
    return OptionGroup(window, c ? c->widget() : w);
}

QString FocusName(const qv::Form& window, const QWidget* w)
{
    if (!w) return QStringLiteral("nothing");
    if (w == &window) return QStringLiteral("the window");
    const qv::VbControl* c = window.controlHolding(w);
    if (!c) return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" (no control of the window)");
    QString name = ControlName(*c);
    QString caption;
    if (auto* b = dynamic_cast<const qv::VbCommandButton*>(c)) caption = b->Caption();
    else if (auto* o = dynamic_cast<const qv::VbOptionButton*>(c)) caption = o->text();
    else if (auto* k = dynamic_cast<const qv::VbCheckBox*>(c)) caption = k->text();
    else if (auto* l = dynamic_cast<const qv::VbLabel*>(c); l && c->standsForButton()) caption = l->Caption();
    if (!caption.isEmpty()) name += QStringLiteral(" \"%1\"").arg(caption);
    else name += QStringLiteral(" at %1,%2").arg(c->Left()).arg(c->Top());
    if (c->widget() != w) name += QStringLiteral(" (its ") + QString::fromLatin1(w->metaObject()->className()) + u')';
    return name;
}

namespace {

// One round in one direction from wherever the focus is: the first press lands on a
// stop, as many more as there are stops come back to it, each stop met once.
struct Round {
    std::vector<QWidget*> stops;   // in the order met
    QStringList problems;
};

// What the learner sees of a focus: a button, an option, a check box or a picture button
// shows its frame, a text box its caret (a one-line editor draws it wherever it has the
// focus, a locked one too; a box of lines where the keys move it). Empty where it shows,
// else what is missing. (Other controls show their focus as the style draws it.)
QString FocusUnseen(const qv::Form& window, const QWidget* focus)
{
    const qv::VbControl* c = focus && focus != &window ? window.controlHolding(focus) : nullptr;
    if (!c) return {};
    if (qv::TakesPressKeys(c)) return c->showsFocus() ? QString() : QStringLiteral("no frame");
    const auto* box = dynamic_cast<const qv::VbTextBox*>(c);
    if (!box) return {};
    if (!box->hasEditor() || !box->editor()->hasFocus()) return QStringLiteral("no caret (its editor does not have the focus)");
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box->editor());
        lines && !(lines->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard)))
        return QStringLiteral("no caret");
    return {};
}

Round GoRound(qv::Form& window, const KeyPress& press, bool forward, const std::vector<QWidget*>& stops)
{
    const int n = static_cast<int>(stops.size());
    const char* key = forward ? "Tab" : "shift+Tab";
    std::vector<QWidget*> met;
    QStringList unseen;
    for (int i = 0; i <= n; ++i) {
        QWidget* focus = press(window, key);
        met.push_back(FocusStop(window, focus));
        if (const QString missing = FocusUnseen(window, focus); !missing.isEmpty())
            unseen << QStringLiteral("%1 lands on %2, which shows %3").arg(key, FocusName(window, focus), missing);
    }
    Round round{std::vector<QWidget*>(met.begin(), met.begin() + n), unseen};
    if (met[static_cast<size_t>(n)] != met[0])
        round.problems << QStringLiteral("%1 does not come round in %2 presses: %3").arg(key).arg(n).arg(Names(window, met));
    for (QWidget* stop : stops)
        if (std::find(round.stops.begin(), round.stops.end(), stop) == round.stops.end())
            round.problems << QStringLiteral("%1 never reaches %2 (round: %3)").arg(key, FocusName(window, stop), Names(window, round.stops));
    for (QWidget* w : round.stops) {
        if (std::find(stops.begin(), stops.end(), w) == stops.end())
            round.problems << (w && w != &window && !window.inSight(w)
                                   ? QStringLiteral("%1 goes to %2, which the learner cannot see").arg(key, FocusName(window, w))
                                   : QStringLiteral("%1 goes to %2, which takes no focus from the keyboard").arg(key, FocusName(window, w)));
        else if (std::count(round.stops.begin(), round.stops.end(), w) > 1)
            round.problems << QStringLiteral("%1 visits %2 twice a round").arg(key, FocusName(window, w));
    }
    round.problems.removeDuplicates();
    return round;
}

} // namespace

const QWidget* FocusCatcher(qv::Form& window)
{
    if (auto* gaps = dynamic_cast<qv::mixgap::PassageGapsForm*>(&window); gaps && gaps->Command1.Visible())
        return gaps->Command1.widget();
    return nullptr;
}

QStringList TabCycleProblems(qv::Form& window, const KeyPress& press)
{
    QStringList problems;
    const QWidget* catcher = FocusCatcher(window);
    std::vector<QWidget*> stops = TabStops(window);
    std::erase(stops, catcher);
    const int n = static_cast<int>(stops.size());
    if (n == 0) {
        // Nothing to go round: Tab lands on no control (the focus stays where it rests).
        QWidget* once = press(window, "Tab");
        const QWidget* holder = window.focusHolder() ? window.focusHolder()->widget() : nullptr;
        if (once && once != &window && once != holder)
            problems << QStringLiteral("no control takes the focus, yet Tab goes to %1").arg(FocusName(window, once));
        return problems;
    }

    // Round the window one way, and back from the same place the other: the same
    // controls in the opposite order. (With a catcher, Tab stays where the catcher
    // keeps it: Shift+Tab goes round.)
    const Round round = GoRound(window, press, catcher == nullptr, stops);
    if (!round.problems.isEmpty()) return round.problems;
    std::vector<QWidget*> cycle = round.stops;   // in Tab's order
    if (catcher) {
        std::reverse(cycle.begin(), cycle.end());
    } else {
        std::vector<QWidget*> met, expected;
        for (int i = 0; i < n; ++i) met.push_back(FocusStop(window, press(window, "shift+Tab")));
        for (int i = n - 1; i >= 0; --i) expected.push_back(cycle[static_cast<size_t>(i)]);
        if (met != expected)
            problems << QStringLiteral("Shift+Tab from %1 goes %2, not %3")
                            .arg(FocusName(window, cycle[0]), Names(window, met), Names(window, expected));
    }

    // The design's order, round from its first control. (Controls of one place in it, the
    // members of an array, go round in the window's focus order.)
    std::vector<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) chain.push_back(w);
    const auto placeInChain = [&chain](const QWidget* w) { return std::find(chain.begin(), chain.end(), w) - chain.begin(); };
    std::vector<std::pair<std::pair<int, qsizetype>, QWidget*>> designed;
    for (QWidget* w : cycle)
        if (const qv::VbControl* c = window.controlHolding(w); c && c->widget() == w && qv::DesignTabIndex(*c) >= 0)
            designed.push_back({{qv::DesignTabIndex(*c), placeInChain(w)}, w});
    if (designed.empty()) return problems;
    const auto first = std::min_element(designed.begin(), designed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::rotate(designed.begin(), first, designed.end());
    if (!std::is_sorted(designed.begin(), designed.end(), [](auto& a, auto& b) { return a.first < b.first; })) {
        std::vector<QWidget*> met;
        for (const auto& [index, w] : designed) met.push_back(w);
        problems << QStringLiteral("Tab meets the design's controls out of its order: %1").arg(Names(window, met));
    }
    // From the window, Tab goes to the first of them.
    window.setFocus(Qt::OtherFocusReason);
    QWidget* reached = FocusStop(window, press(window, "Tab"));
    if (reached != designed.front().second)
        problems << QStringLiteral("Tab from the window goes to %1, not to %2, the first of the design's order")
                        .arg(FocusName(window, reached), FocusName(window, designed.front().second));
    return problems;
}

QStringList EveryWindowsTabCycleProblems(const QString& folder, const KeyPress& press)
{
    QStringList problems;
    const QStringList unopened = VisitEveryWindow(folder, [&](qv::Form& window) {
        for (const QString& p : TabCycleProblems(window, press)) problems << window.formName() + QStringLiteral(": ") + p;
    });
    if (!unopened.isEmpty()) problems << QStringLiteral("not opened: ") + unopened.join(u' ');
    return problems;
}

} // namespace qvtest
