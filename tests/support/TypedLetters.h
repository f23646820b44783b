#pragma once
// What the learner sees as a window takes the letters they type: the box that holds the
// caret, what every box of the window holds, and the button, option or check box that
// stands framed (the focus Tab or the window's code gave it, which Space and Return
// press). The letters are typed key by key where the keyboard's focus is, as a keyboard
// types them (RealKeys.h).
#include "FocusCycle.h"
#include "RealKeys.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace qvtest {

// The button, option, check box or picture button that shows its focus frame (the
// window's focus holder, a button nobody sees, is none), or null.
inline qv::VbControl* FramedControl(const qv::Form& f)
{
    for (qv::VbControl* c : f.controls())
        if (qv::TakesPressKeys(c) && c != f.focusHolder() && c->showsFocus()) return c;
    return nullptr;
}

// The text box of the window whose caret the learner sees (its editor has the keyboard's
// focus), or null.
inline qv::VbTextBox* CaretBox(const qv::Form& f)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &f) return nullptr;
    return dynamic_cast<qv::VbTextBox*>(f.controlHolding(focus));
}

// Every text box of the window with its text.
inline std::map<const qv::VbTextBox*, QString> BoxTexts(const qv::Form& f)
{
    std::map<const qv::VbTextBox*, QString> texts;
    for (const qv::VbControl* c : f.controls())
        if (const auto* box = dynamic_cast<const qv::VbTextBox*>(c)) texts[box] = box->Text();
    return texts;
}

// A point of the window's own ground, where no control lies (a click there is on the
// window itself), or (-1, -1) where it has none.
inline QPoint GroundPoint(const qv::Form& f)
{
    for (int y = 4; y < f.height(); y += 8)
        for (int x = 4; x < f.width(); x += 8)
            if (!f.childAt(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

namespace detail {
inline QString ControlName(const qv::Form& f, const qv::VbControl* c)
{
    return c ? FocusName(f, c->widget()) : QStringLiteral("no box");
}

// The boxes, `box` left out, whose text is no longer what it was.
inline QStringList ChangedBoxes(const qv::Form& f, const std::map<const qv::VbTextBox*, QString>& before,
                                const qv::VbTextBox* box)
{
    QStringList changed;
    for (const auto& [other, text] : BoxTexts(f)) {
        if (other == box) continue;
        const auto was = before.find(other);
        if (was != before.end() && was->second != text)
            changed << QStringLiteral("%1 \"%2\" became \"%3\"").arg(ControlName(f, other), was->second, text);
    }
    return changed;
}

// Types text key by key where the focus is; after each key `look` adds what is wrong
// (each line led by the key's place in the text). One line a fault.
inline QStringList TypedKeyByKey(const QString& text, const std::function<void(const QString& key, QStringList& problems)>& look)
{
    QStringList problems;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString key = QStringLiteral("after \"%1\" of \"%2\": ").arg(text.left(i + 1), text);
        if (!TypeRealKeysAtFocus(text.mid(i, 1))) {
            problems << key + QStringLiteral("no widget had the keyboard's focus");
            break;
        }
        look(key, problems);
    }
    return problems;
}
} // namespace detail

// Types text key by key where the focus is and looks, after each key, at what the learner
// sees: the caret in `box`, the box holding its text with the letters typed so far where
// its caret was (over its selection), every other box as it was, and nothing framed. One
// line a fault, empty when every letter went whole into the box.
inline QStringList TypedIntoBoxProblems(const qv::Form& f, const qv::VbTextBox& box, const QString& text)
{
    const std::map<const qv::VbTextBox*, QString> before = BoxTexts(f);
    const QString was = box.Text();
    const int at = std::clamp(box.SelStart(), 0, int(was.size()));
    const int replaced = std::clamp(box.SelLength(), 0, int(was.size()) - at);
    int typed = 0;
    return detail::TypedKeyByKey(text, [&](const QString& key, QStringList& problems) {
        const QString expected = was.left(at) + text.left(++typed) + was.mid(at + replaced);
        if (CaretBox(f) != &box)
            problems << key + QStringLiteral("the caret is in %1, not in %2").arg(detail::ControlName(f, CaretBox(f)), detail::ControlName(f, &box));
        if (box.Text() != expected)
            problems << key + QStringLiteral("%1 holds \"%2\", not \"%3\"").arg(detail::ControlName(f, &box), box.Text(), expected);
        for (const QString& c : detail::ChangedBoxes(f, before, &box)) problems << key + c;
        if (qv::VbControl* framed = FramedControl(f))
            problems << key + QStringLiteral("%1 is framed").arg(detail::ControlName(f, framed));
    });
}

// Types text key by key where the focus is, in a window whose letters no box takes, and
// looks after each key: nothing framed, the focus resting (on the window or its holder),
// every box as it was. One line a fault.
inline QStringList TypedWhereNoBoxTakesProblems(const qv::Form& f, const QString& text)
{
    const std::map<const qv::VbTextBox*, QString> before = BoxTexts(f);
    return detail::TypedKeyByKey(text, [&](const QString& key, QStringList& problems) {
        if (qv::VbControl* framed = FramedControl(f))
            problems << key + QStringLiteral("%1 is framed").arg(detail::ControlName(f, framed));
        if (!f.focusRests()) problems << key + QStringLiteral("the focus does not rest");
        for (const QString& c : detail::ChangedBoxes(f, before, nullptr)) problems << key + c;
    });
}

// What a letter typed on a framed control and the Space after it did, Tab after Tab.
struct LetterOnFrames {
    std::vector<qv::VbControl*> framed;   // the controls Tab framed, in turn
    QStringList problems;                 // one line a fault
};

// From where the focus rests, Tab once, twice... to every stop of the window's Tab round:
// at each button, option, check box or picture button Tab frames, `letter` is typed (as
// the keyboard types it where the focus is) and then Space pressed. The letter ends the
// frame: nothing is framed after it, the focus rests (the window has no box to take it),
// and neither a box nor the game changes. Space then presses nothing: the window stays
// (not restarted, not closed, the program running), its controls show and hide and its
// timers stand as before, and what `seen` tells of the game (its level, score,
// question...) is as it was.
inline LetterOnFrames LetterAndSpaceOnEveryFrame(qv::Form& f, const QString& letter, const std::function<QString()>& seen)
{
    LetterOnFrames result;
    const QPointer<qv::Form> window(&f);
    const auto shown = [&f] {
        QString s;
        for (const qv::VbControl* c : f.controls())
            s += c->widget() && c->widget()->isVisible() ? u'1' : u'0';
        s += u'|';
        for (const qv::VbTimer* t : f.timers()) s += t->Enabled() ? u'1' : u'0';
        return s;
    };
    const size_t stops = TabStops(f).size();
    for (size_t tabs = 1; tabs <= stops; ++tabs) {
        if (!f.focusRests()) {
            result.problems << QStringLiteral("before Tab x%1: the focus does not rest").arg(tabs);
            break;
        }
        for (size_t k = 0; k < tabs; ++k) QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        qv::VbControl* framed = FramedControl(f);
        if (!framed) {
            // (the window's own stop, or its holder)
            if (!f.focusRests()) result.problems << QStringLiteral("Tab x%1 neither frames nor rests").arg(tabs);
            continue;
        }
        result.framed.push_back(framed);
        const QString on = QStringLiteral("\"%1\" on %2 (Tab x%3): ").arg(letter, detail::ControlName(f, framed)).arg(tabs);
        const QString before = seen() + shown();
        for (const QString& p : TypedWhereNoBoxTakesProblems(f, letter)) result.problems << on + p;
        if (const QString after = seen() + shown(); after != before)
            result.problems << on + QStringLiteral("the letter changed the game: \"%1\" became \"%2\"").arg(before, after);
        const QString beforeSpace = seen() + shown();
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        if (!window || qv::Host().find(f.formName()) != &f) {
            result.problems << on + QStringLiteral("Space closed or restarted the window");
            break;
        }
        if (qv::Host().programEnded()) {
            result.problems << on + QStringLiteral("Space ended the program");
            break;
        }
        if (const QString after = seen() + shown(); after != beforeSpace)
            result.problems << on + QStringLiteral("Space changed the game: \"%1\" became \"%2\"").arg(beforeSpace, after);
        if (qv::VbControl* still = FramedControl(f))
            result.problems << on + QStringLiteral("%1 is framed after Space").arg(detail::ControlName(f, still));
        if (!result.problems.isEmpty()) break;
    }
    return result;
}

// Types text into `box` a letter at a time, each after Tab has gone on from the box to
// the next stop of the window's round, and the next, in turn (the first letter after one
// Tab, the second after two...; from one Tab again before the round would come back to
// the box, whose text Tab selects): whatever Tab frames, the letter goes into the box,
// where the caret was, and every check of TypedIntoBoxProblems holds. The stops Tab
// framed, and one line a fault.
inline LetterOnFrames TypedAfterEveryTabProblems(qv::Form& f, qv::VbTextBox& box, const QString& text)
{
    LetterOnFrames result;
    // (The stops of the round, the box left out.)
    const size_t stops = std::max<size_t>(2, TabStops(f).size()) - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (CaretBox(f) != &box) {
            result.problems << QStringLiteral("before \"%1\": the caret is not in %2").arg(text.mid(i, 1), detail::ControlName(f, &box));
            break;
        }
        const size_t tabs = size_t(i) % stops + 1;
        for (size_t k = 0; k < tabs; ++k) QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        if (CaretBox(f) == &box) {
            result.problems << QStringLiteral("Tab x%1 came round to %2").arg(tabs).arg(detail::ControlName(f, &box));
            break;
        }
        qv::VbControl* framed = FramedControl(f);
        if (framed) result.framed.push_back(framed);
        const QString on = QStringLiteral("Tab x%1 (%2): ").arg(tabs).arg(framed ? detail::ControlName(f, framed) : QStringLiteral("nothing framed"));
        for (const QString& p : TypedIntoBoxProblems(f, box, text.mid(i, 1))) result.problems << on + p;
    }
    return result;
}

} // namespace qvtest
