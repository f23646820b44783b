#pragma once
// What the desktop tests of the stray keys share: the program started as a learner
// starts it, on the test run's X display with openbox and the US keyboard; keys pressed
// and the mouse clicked through the X server (xdotool), so that the keys go where the
// window's focus is and what lies at a point of the screen takes the click there; and
// what a learner sees of a window, to set beside what it showed before the keys.
#include "core/forms/Form.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/PassageSections.h"
#include "mixgap/front/frmExampPupStart.h"
#include "quizzes/vocab/frmSortOutTestType.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "support/ProgramStart.h"
#include "support/RealKeys.h"
#include "support/SeenTexts.h"
#include <QApplication>
#include <QDir>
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

    // The tile with this code on the front page shown (a match, passage or dialogue
    // page), and that page; null where the page shows no such tile.
    static qv::VbControl* ShownTile(const QString& code, qv::Form*& page)
    {
        using namespace qv;
        for (Form* f : Host().forms()) {
            if (!f->isLoaded() || !f->Visible()) continue;
            int index = -1;
            ControlArray<VbImage>* tiles = nullptr;
            if (auto* match = dynamic_cast<MatchFrontPage*>(f)) {
                index = match->tileIndex(code);
                tiles = &match->Image1;
            } else if (auto* passage = dynamic_cast<frmExampPupStart*>(f)) {
                index = mixgap::PassageTileIndex(code);
                tiles = &passage->Image1;
            } else if (auto* dialogue = dynamic_cast<frmDialFront2*>(f)) {
                const auto& rows = dialogue::DialogueTiles();
                for (size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].code == code) index = int(i);
                tiles = &dialogue->Image1;
            } else {
                continue;
            }
            page = f;
            if (index < 0 || !tiles->exists(index) || !(*tiles)(index).Visible()) return nullptr;
            return &(*tiles)(index);
        }
        return nullptr;
    }

    // The window `name` of the program started: the one the tile `tile` of the front page
    // shown starts, clicked where it stands on the screen (none: the window the file
    // opened on), in front; null, with a failure said, where it does not show.
    static qv::Form* StartedWindow(const char* tile, const QString& name)
    {
        using namespace qv;
        if (tile) {
            Form* page = nullptr;
            VbControl* picture = ShownTile(QString::fromLatin1(tile), page);
            EXPECT_NE(picture, nullptr) << "the page shows the tile " << tile;
            if (!picture || !Activate(*page)) return nullptr;
            EXPECT_TRUE(ClickAt(*page, Centre(*page, *picture)));
        }
        const bool shown = QTest::qWaitFor([&] { Form* w = Host().find(name); return w && w->isLoaded() && w->isVisible(); }, 5000);
        EXPECT_TRUE(shown) << (tile ? "the tile " : "the file ") << (tile ? tile : "") << " starts " << name.toStdString();
        Form* window = Host().find(name);
        if (!shown || !window || !Activate(*window)) return nullptr;
        return window;
    }

protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        ASSERT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
    }
};

// A click on the screen at the centre of a control, then the program's time to take it,
// and nothing more: a window it opens modally is the caller's to answer (ClickOn closes
// such windows).
inline ::testing::AssertionResult ClickOnScreen(qv::Form& window, qv::VbControl& c)
{
    if (!qvtest::Seen(c, window)) return ::testing::AssertionFailure() << qvtest::ControlName(c).toStdString() << " is not shown";
    const QPoint at = window.mapToGlobal(KeysOnTheDisplay::Centre(window, c));
    auto done = qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                                      QString::number(at.y()), QStringLiteral("click"),
                                                                      QStringLiteral("1")});
    QTest::qWait(60);
    KeysOnTheDisplay::pump();
    return done;
}

// The trainer shown anew (not `old`: a Restart, a test started), active, within five
// seconds; null where none comes.
inline qv::frmVocabTest* NewTrainer(const QPointer<qv::frmVocabTest>& old = {})
{
    using qv::frmVocabTest;
    const auto shown = [&] {
        frmVocabTest* t = qv::Host().find<frmVocabTest>();
        return t && (!old || t != old.data()) && t->isVisible() && t->isActiveWindow();
    };
    QTest::qWaitFor(shown, 5000);
    return shown() && KeysOnTheDisplay::Activate(*qv::Host().find<frmVocabTest>()) ? qv::Host().find<frmVocabTest>() : nullptr;
}

// The trainer's Test clicked on the screen, and OK in the options dialog as it comes: the
// test's new window, or null (answered: whether the dialog came and was answered).
inline qv::frmVocabTest* StartATest(qv::frmVocabTest& trainer, bool& answered)
{
    QTimer ok;
    answered = false;
    QObject::connect(&ok, &QTimer::timeout, [&] {
        auto* d = qv::Host().find<qv::frmSortOutTestType>();
        if (answered || !d || !d->isVisible() || !d->isActiveWindow()) return;
        answered = true;
        EXPECT_TRUE(ClickOnScreen(*d, d->OKButton));
    });
    ok.start(50);
    const QPointer<qv::frmVocabTest> before(&trainer);
    if (!ClickOnScreen(trainer, trainer.TestButton)) return nullptr;
    return NewTrainer(before);
}

// A click where the control stands on the screen: what lies there takes it.
inline void ClickOn(qv::Form& window, qv::VbControl& c)
{
    ASSERT_TRUE(qvtest::Seen(c, window)) << qvtest::ControlName(c).toStdString() << " is not shown";
    ASSERT_TRUE(KeysOnTheDisplay::ClickAt(window, KeysOnTheDisplay::Centre(window, c)));
}

// Saves what the window shows when QV_SHOT_DIR names a folder.
inline void Shot(QWidget& w, const QString& name)
{
    if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && QDir().mkpath(dir))
        w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace strayKeys
