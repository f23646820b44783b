#pragma once
// What the desktop tests of the stray keys share: the program started as a learner
// starts it, on the test run's X display with openbox and the US keyboard; keys pressed
// and the mouse clicked through the X server (xdotool), so that the keys go where the
// window's focus is and what lies at a point of the screen takes the click there; and
// what a learner sees of a window, to set beside what it showed before the keys.
#include "core/forms/Form.h"
#include "support/ProgramStart.h"
#include "support/RealKeys.h"
#include "support/SeenTexts.h"
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <set>

namespace strayKeys {

// What a learner sees of a window: each control shown, its text, place, colours and
// whether it is enabled; and how many boxes the program has shown so far.
inline QStringList Look(const qv::Form& window, bool withTypedText, int boxes)
{
    QStringList seen{QStringLiteral("boxes shown: %1").arg(boxes)};
    for (const qv::VbControl* c : window.controls()) {
        if (!qvtest::Seen(*c, window)) continue;
        // A box the learner types into shows only that it is there: its text and the size
        // it takes for it (a box that fits its text) are the learner's own.
        if (!withTypedText && dynamic_cast<const qv::VbTextBox*>(c)) {
            seen << qvtest::ControlName(*c);
            continue;
        }
        const QString text = qvtest::ShownText(*c);
        const QRect r = c->pixelPlace();
        seen << QStringLiteral("%1 \"%2\" %3,%4 %5x%6 %7 %8 %9")
                    .arg(qvtest::ControlName(*c), text)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(c->BackColor().name(), c->ForeColor().name(), c->Enabled() ? QString() : QStringLiteral("grey"));
    }
    return seen;
}

// The lines of one look that the other lacks.
inline QString Changes(const QStringList& before, const QStringList& after)
{
    QStringList lines;
    const std::multiset<QString> a(before.begin(), before.end()), b(after.begin(), after.end());
    for (const QString& l : before)
        if (!b.count(l)) lines << QStringLiteral("  was: ") + l;
    for (const QString& l : after)
        if (!a.count(l)) lines << QStringLiteral("  now: ") + l;
    return lines.mid(0, 12).join(u'\n');
}

// The program started by the test, on the X display with the US keyboard (skipped
// without an X display), and the learner's keys and clicks there.
class KeysOnTheDisplay : public qvtest::ProgramStartTest {
public:
    using ProgramStartTest::pump;

    // Keys on the keyboard, through the X server; then the window's time to take them.
    static ::testing::AssertionResult Press(const QStringList& keys)
    {
        if (keys.isEmpty()) return ::testing::AssertionSuccess();
        auto done = qvtest::RunDesktopProgram(QStringLiteral("xdotool"),
                                              QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
        QTest::qWait(150);
        pump();
        return done;
    }

    // The mouse pressed and released at a point of the window, on the screen: what lies
    // there takes the click.
    static ::testing::AssertionResult ClickAt(qv::Form& window, QPoint at)
    {
        // A window the click opens over the game (the worksheets, a palette) is closed
        // again: it is no move of play.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&window] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &window && w->isVisible() && dynamic_cast<qv::Form*>(w) && w->isModal()) w->hide();
        });
        closer.start(300);
        const QPoint screen = window.mapToGlobal(at);
        auto done = qvtest::RunDesktopProgram(
            QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.x()),
                                        QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(150);
        pump();
        return done;
    }

    // The window in front and active, with the keyboard's focus.
    static bool Activate(qv::Form& window)
    {
        window.raise();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, 5000)) return false;
        pump();
        return true;
    }

    // The window in front, active, its animations held (what changes on its own is not
    // what a key changed).
    static bool Ready(qv::Form& window)
    {
        if (!Activate(window)) return false;
        for (qv::VbTimer* t : window.timers()) t->setEnabled(false);
        pump();
        return true;
    }

    // The centre of a control on its window.
    static QPoint Centre(qv::Form& window, qv::VbControl& c)
    {
        QWidget* place = c.placeWidget();
        const QPoint centre = c.pixelPlace().center();
        return place ? place->mapTo(&window, centre) : centre;
    }

protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        ASSERT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
    }
};

} // namespace strayKeys
