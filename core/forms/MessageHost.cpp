#include "MessageHost.h"
#include "FormHost.h"
#include "core/state/ProgramState.h"

namespace qv {
namespace {
// Used when no box window is installed: answers the first visible button.
class SilentHost : public MessageHost {
public:
    QString show(const MessageRequest& r) override
    {
        if (r.input) return QStringLiteral("#cancel#");
        for (const QString& c : r.captions)
            if (!c.trimmed().isEmpty()) return c;
        return QString();
    }
};
SilentHost g_silent;
MessageHost* g_host = nullptr;
} // namespace

MessageHost* messageHost() { return g_host ? g_host : &g_silent; }
void setMessageHost(MessageHost* host) { g_host = host; }

QString RunTimeErrorPrompt(int number, const QString& description)
{
    // A full disk is no fault of the program: the learner reads what to do, plainly
    // (also where a loader handed on the number alone).
    if (number == 61)
        return UI(kDiskFullText).isEmpty() ? description : UI(kDiskFullText);
    // A folder the program could not write in, named and explained: the description
    // says it all.
    if (number == 75 && !UI(kCannotWriteInFolderText).isEmpty() && description.startsWith(UI(kCannotWriteInFolderText)))
        return description;
    return QStringLiteral("Runtime Error %1\r%2").arg(number).arg(description);
}

void ShowRunTimeError(int number, const QString& description, QWidget* caller)
{
    MessageRequest r;
    r.caller = caller;
    r.prompt = RunTimeErrorPrompt(number, description);
    r.title = state().ProductName.isEmpty() ? QStringLiteral("Quarvelin") : state().ProductName;
    r.captions = {QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    try {
        messageHost()->show(r);
    } catch (...) {
        // a failing box must not take the program down
    }
}

} // namespace qv
