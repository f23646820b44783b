/*
 * Builds the program's message and input boxes as a MessageRequest and hands it to messageHost(),
 * whose answer the full functions return. Before showing, the product word in the title is swapped
 * and the request is then copied into the program state, so the state holds the final title.
 * Message boxes also record the caller's frame; input boxes leave that frame as it was and set no
 * caller in the request. The shorter overloads fill in captions or copy the title and end in one
 * of the two full functions.
 */
#include "MsgBox.h"
#include "core/forms/Form.h"
#include "core/forms/MessageHost.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"

namespace qv {
namespace {

// Only a title equal to the whole word is replaced; a longer title that contains it stays as it
// is. The change reaches the caller's variable through the reference.
void ReplaceProductWord(QString& title)
{
    if (title == kProductTitleWord)
        title = state().ProductName;
}

void RecordBoxState(const MessageRequest& r)
{
    ProgramState& s = state();
    s.MsgBoxTitle = r.title;
    s.MsgBoxPrompt = r.prompt;
    // Captions are kept at 1 to 4 while the list starts at 0; places beyond the list are emptied
    // so no caption of an earlier box stays behind.
    for (int i = 1; i <= 4; ++i)
        s.MsgBoxCaptions[i] = i - 1 < r.captions.size() ? r.captions[i - 1] : QString();
    s.MsgBoxIcon = r.icon;
    if (r.input)
        s.InputBoxDefault = r.inputDefault;
}

// A caption the caller left out, when the interface texts are missing.
QString TextOr(int id, const char* fallback)
{
    const QString t = UI(id);
    return t.isEmpty() ? QString::fromLatin1(fallback) : t;
}

} // namespace

void RecordCallerFrame(QWidget* caller)
{
    ProgramState& s = state();
    double left, top, width, height;
    if (auto* f = dynamic_cast<Form*>(caller)) {
        left = f->Left();
        top = f->Top();
        width = f->Width();
        height = f->Height();
    } else if (caller) {
        const QRect g = caller->window()->frameGeometry();
        // Pixels become twips at 15 to a pixel, so a frame 400 pixels wide gives 6000, which still
        // counts as narrow below, and 401 gives 6015, which does not.
        left = g.x() * 15.0;
        top = g.y() * 15.0;
        width = g.width() * 15.0;
        height = g.height() * 15.0;
    } else {
        left = 0;
        top = 0;
        width = platform::display().screenWidthTwips();
        height = platform::display().screenHeightTwips();
    }
    if (caller && width > 6000) {
        if (s.FullScreen != 0)
            return;
        s.SavedTop = CLng(top);
        s.SavedLeft = CLng(left);
        s.SavedWidth = CLng(width);
        s.SavedHeight = CLng(height);
        s.CallerTop = s.SavedTop;
        s.CallerLeft = s.SavedLeft;
        s.CallerWidth = s.SavedWidth;
        s.CallerHeight = s.SavedHeight;
        return;
    }
    s.CallerTop = CLng(top);
    s.CallerLeft = CLng(left);
    s.CallerWidth = CLng(width);
    s.CallerHeight = CLng(height);
}

QString MsgBox2(QWidget* caller, const QString& prompt, QString& title, const QString& b1, const QString& b2,
                const QString& b3, const QString& b4, const QString& icon)
{
    ReplaceProductWord(title);
    RecordCallerFrame(caller);
    MessageRequest r;
    r.caller = caller;
    r.prompt = prompt;
    r.title = title;
    r.captions = {b1, b2, b3, b4};
    r.icon = icon;
    RecordBoxState(r);
    return messageHost()->show(r);
}

QString MsgBox2(QWidget* caller, const QString& prompt, const QString& title, const QString& b1, const QString& b2,
                const QString& b3, const QString& b4, const QString& icon)
{
    // The copy takes the title change, and being non-const it selects the overload above; passing
    // title itself would call this function again without end.
    QString t = title;
    return MsgBox2(caller, prompt, t, b1, b2, b3, b4, icon);
}

QString InputBox2(const QString& prompt, QString& title, const QString& b1, const QString& b2, const QString& b3,
                  const QString& b4, const QString& icon, const QString& def)
{
    ReplaceProductWord(title);
    MessageRequest r;
    r.prompt = prompt;
    r.title = title;
    r.captions = {b1, b2, b3, b4};
    r.icon = icon;
    r.input = true;
    r.inputDefault = def;
    RecordBoxState(r);
    return messageHost()->show(r);
}

QString InputBox2(const QString& prompt, QString& title, const QString& def)
{
    return InputBox2(prompt, title, TextOr(362, "OK"), TextOr(52, "Cancel"), QStringLiteral(" "),
                     QStringLiteral(" "), QString(), def);
}

QString InputBox2(const QString& prompt, const QString& title, const QString& def)
{
    QString t = title;
    return InputBox2(prompt, t, def);
}

void Notice(QWidget* caller, const QString& prompt, const QString& title)
{
    MsgBox2(caller, prompt, title, QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QString());
}

} // namespace qv
