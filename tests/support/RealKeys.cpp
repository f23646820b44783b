/*
 * Turns characters into the key events an X keyboard would send, by two routes. Plain typing maps
 * each character to a key and sends it through QTest. Composing typing first offers each press to
 * a key composer standing in for the desktop, and sends it on with its keysym only if the composer
 * does not take it. That composer is shared by all callers, so an unfinished sequence carries over
 * to the next key, even from a later call.
 */
#include "RealKeys.h"
#include "platform/KeyCompose.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace qvtest {

RealKey RealKeyOf(QChar c)
{
    RealKey k;
    k.text = QString(c);
    switch (c.unicode()) {
    case u'\r':
    // A line feed is typed as Return too, and its text becomes a carriage return, so "\n" and "\r"
    // produce the same press.
    case u'\n':
        k.key = Qt::Key_Return;
        k.text = QStringLiteral("\r");
        return k;
    case u'\t':
        k.key = Qt::Key_Tab;
        return k;
    case u' ':
        k.key = Qt::Key_Space;
        return k;
    default:
        break;
    }
    if (c >= u'0' && c <= u'9') {
        // Qt's digit keys are consecutive, so '7' gives Key_0 + 7.
        k.key = Qt::Key_0 + (c.unicode() - u'0');
        return k;
    }
    k.key = qv::platform::KeyOfCharacter(c);
    // Only capital letters get Shift; a character such as '?' comes without it, even where a
    // layout would need it.
    if (c.isUpper()) k.modifiers = Qt::ShiftModifier;
    return k;
}

void TypeRealKeys(QWidget* w, const QString& text)
{
    // A key may delete the widget, as when Return closes a window. The QPointer then turns null,
    // and typing stops before the next press or release. A null w types nothing.
    QPointer<QWidget> target(w);
    for (QChar c : text) {
        if (!target) return;
        const RealKey k = RealKeyOf(c);
        QTest::sendKeyEvent(QTest::Press, target, static_cast<Qt::Key>(k.key), k.text, k.modifiers);
        if (!target) return;
        QTest::sendKeyEvent(QTest::Release, target, static_cast<Qt::Key>(k.key), k.text, k.modifiers);
    }
}

bool TypeRealKeysAtFocus(const QString& text)
{
    for (QChar c : text) {
        // Focus is read again for each character, so a Tab in the text sends what follows to the
        // next widget. Characters typed before a false return stay typed.
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return false;
        TypeRealKeys(focus, QString(c));
    }
    return true;
}

RealKey ComposingKeyOf(QChar c)
{
    static const struct {
        char16_t accent;
        Qt::Key key;
    } kDeadKeys[] = {
        {u'\u00b4', Qt::Key_Dead_Acute},      {u'\u02c7', Qt::Key_Dead_Caron},       {u'\u00a8', Qt::Key_Dead_Diaeresis},
        {u'\u02c6', Qt::Key_Dead_Circumflex}, {u'\u02dc', Qt::Key_Dead_Tilde},       {u'\u02cb', Qt::Key_Dead_Grave},
        {u'\u02da', Qt::Key_Dead_Abovering},  {u'\u00b8', Qt::Key_Dead_Cedilla},     {u'\u02db', Qt::Key_Dead_Ogonek},
        {u'\u02dd', Qt::Key_Dead_Doubleacute}, {u'\u2384', Qt::Key_Multi_key},
    };
    // A dead key carries no text: ´ gives Key_Dead_Acute with an empty string, while e is not in
    // the table and falls through to its ordinary key.
    for (const auto& d : kDeadKeys)
        if (c.unicode() == d.accent) return RealKey{d.key, Qt::NoModifier, QString()};
    return RealKeyOf(c);
}

namespace {

// Whether the desktop composes the keys typed into o itself: an object that takes the
// desktop's input method (a box that takes text), asked as the desktop asks.
bool TakesDesktopInput(QObject* o)
{
    if (!o) return false;
    // An object that does not answer leaves the value invalid, which reads as false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(o, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// The desktop's composing, where a box that takes text holds the caret: one sequence at a
// time, with the desktop's own sequences.
qv::platform::KeyComposer& DesktopSequence()
{
    static qv::platform::KeyComposer keys;
    return keys;
}

// One key pressed (or repeated, held down) or let go as X sends it: its keysym with it.
void SendAsX(QWidget* to, const RealKey& k, QEvent::Type type, bool repeat = false)
{
    // KeysymOf needs a key event to work from, so a first one is built just for that. The event
    // really sent carries the result as its native virtual key, with scan code 0.
    QKeyEvent probe(type, k.key, k.modifiers, k.text);
    QKeyEvent e(type, k.key, k.modifiers, 0, qv::platform::KeysymOf(probe), 0, k.text, repeat);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

bool DesktopTakesKey(const QKeyEvent& press)
{
    using Step = qv::platform::KeyComposer::Step;
    QObject* input = QGuiApplication::focusObject();
    // Without a text box in focus the composer is not consulted, and a sequence already begun
    // stays as it was.
    if (!TakesDesktopInput(input)) return false;
    qv::platform::KeyComposer& sequence = DesktopSequence();
    // For ´ then e, the first press goes to begin and the second to feed. If feed reports
    // Composed, the resulting text is committed to the focus object and the e itself is withheld.
    if (!sequence.composing()) return sequence.begin(press);
    const qv::platform::KeyComposer::Result r = sequence.feed(press);
    if (r.step == Step::Composed) {
        QInputMethodEvent commit;
        commit.setCommitString(r.text);
        QCoreApplication::sendEvent(input, &commit);
    }
    return r.step == Step::Composing || r.step == Step::Composed;
}

void PressComposingKey(QWidget* to, QChar key, bool repeat)
{
    if (!to) return;
    const RealKey k = ComposingKeyOf(key);
    // The composer looks at the application's focus object, not at `to`, so the two must belong
    // together. The repeat flag is set only on the event sent to the widget; the composer sees a
    // repeat as an ordinary press.
    if (!DesktopTakesKey(QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text))) SendAsX(to, k, QEvent::KeyPress, repeat);
}

// Releases bypass the composer, so the widget gets one even when the desktop took the press.
void ReleaseComposingKey(QWidget* to, QChar key)
{
    if (to) SendAsX(to, ComposingKeyOf(key), QEvent::KeyRelease);
}

bool TypeComposingKeysAtFocus(const QString& keys)
{
    for (QChar c : keys) {
        QPointer<QWidget> focus = QApplication::focusWidget();
        if (!focus) return false;
        PressComposingKey(focus, c);
        // The press may have moved the focus, so the release goes to the widget that holds it now,
        // or is dropped when none does.
        if (QWidget* now = QApplication::focusWidget()) ReleaseComposingKey(now, c);
    }
    return true;
}

::testing::AssertionResult RunDesktopProgram(const QString& program, const QStringList& args)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return ::testing::AssertionFailure() << program.toStdString() << " is installed by the set-up";
    QProcess p;
    p.start(program, args);
    // After the kill, a second wait of up to 5 seconds lets the process end before its QProcess
    // object is destroyed.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(5000);
        return ::testing::AssertionFailure() << program.toStdString() << " did not end";
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return ::testing::AssertionFailure() << program.toStdString() << " " << args.join(u' ').toStdString() << ": "
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace qvtest
