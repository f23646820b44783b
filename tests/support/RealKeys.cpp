#include "RealKeys.h"
#include <QApplication>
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
        k.key = Qt::Key_0 + (c.unicode() - u'0');
        return k;
    }
    // A letter's key is its capital's code (ß has none of its own and keeps its code);
    // any other character's key is its own code.
    k.key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    if (c.isUpper()) k.modifiers = Qt::ShiftModifier;
    return k;
}

void TypeRealKeys(QWidget* w, const QString& text)
{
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
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return false;
        TypeRealKeys(focus, QString(c));
    }
    return true;
}

::testing::AssertionResult RunDesktopProgram(const QString& program, const QStringList& args)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return ::testing::AssertionFailure() << program.toStdString() << " is installed by the set-up";
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(5000);
        return ::testing::AssertionFailure() << program.toStdString() << " did not end";
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return ::testing::AssertionFailure() << program.toStdString() << " " << args.join(u' ').toStdString() << ": "
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace qvtest
