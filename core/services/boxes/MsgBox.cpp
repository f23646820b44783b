#include "MsgBox.h"
#include "core/forms/MessageHost.h"

namespace qv {

QString MsgBox2(QWidget* caller, const QString& prompt, QString& title, const QString& b1, const QString& b2,
                const QString& b3, const QString& b4, const QString& icon)
{
    MessageRequest r;
    r.caller = caller;
    r.prompt = prompt;
    r.title = title;
    r.captions = {b1, b2, b3, b4};
    r.icon = icon;
    return messageHost()->show(r);
}

QString MsgBox2(QWidget* caller, const QString& prompt, const QString& title, const QString& b1, const QString& b2,
                const QString& b3, const QString& b4, const QString& icon)
{
    QString t = title;
    return MsgBox2(caller, prompt, t, b1, b2, b3, b4, icon);
}

QString InputBox2(const QString& prompt, QString& title, const QString& def)
{
    MessageRequest r;
    r.prompt = prompt;
    r.title = title;
    r.input = true;
    r.inputDefault = def;
    r.captions = {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral(" "), QStringLiteral(" ")};
    return messageHost()->show(r);
}

QString InputBox2(const QString& prompt, const QString& title, const QString& def)
{
    QString t = title;
    return InputBox2(prompt, t, def);
}

} // namespace qv
