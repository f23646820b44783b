/*
 * Gives the shared state its first values, loads the interface texts and reports what fails on the
 * way. SetStartValues must come before LoadUITextTables, which chooses its tables by the LangBase
 * stored there and fills UIText through a sink. Errors from whole tables and from single lines
 * meet in one StartupErrors object, so both count towards the limit that ends the program.
 */
#include "Startup.h"
#include "core/forms/FormHost.h"
#include "core/forms/MessageHost.h"
#include "core/services/layout/LayoutMath.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include "platform/ToolkitLanguage.h"
#include <QMessageBox>

namespace qv {
namespace {

StartupErrorBox& errorBox()
{
    // The holder is created on first use and starts empty, which selects the system's box.
    static StartupErrorBox box;
    return box;
}

void SystemErrorBox(const QString& prompt)
{
    QString shown = prompt;
    // Prompts part their lines with CR, while the message box breaks them at LF.
    shown.replace(u'\r', u'\n');
    UseProgramIcon();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarvelin Play"), shown, QMessageBox::Ok);
    box.exec();
}

} // namespace

void setStartupErrorBox(StartupErrorBox box) { errorBox() = std::move(box); }

void ShowStartupErrorBox(const QString& prompt)
{
    if (errorBox())
        errorBox()(prompt);
    else
        SystemErrorBox(prompt);
}

void StartupErrors::report(const VbError& e)
{
    ShowStartupErrorBox(RunTimeErrorPrompt(e.number(), e.description()));
    ++m_count;
    // The count is tested after the box has closed, so the fifth error is still shown before the
    // program ends.
    if (m_count > 4)
        EndProgram(kStartFailedExitStatus);
}

void StartupErrors::attempt(const std::function<void()>& step)
{
    // Only VbError is caught; an exception of another type leaves the start-up through here.
    try {
        step();
    } catch (const VbError& e) {
        report(e);
    }
}

void SetStartValues(int langBase)
{
    ProgramState& s = state();
    s.CourseTitle = QStringLiteral(" ");
    // Taken as the platform gives it; PrepareSettingsAndFolders later checks whether it can be
    // used.
    s.DocumentsPath = platform::folders().documentsFolder();
    s.SavedTop = SavedTopForScreen(platform::display().screenHeightTwips());
    s.SavedLeft = SavedLeftForScreen(platform::display().screenWidthTwips());
    s.SizeRatio = 1;
    s.LayoutOffsetX = 0;
    s.LayoutScale = Variant(1);
    s.LayoutScaleValue = 1;
    s.LearnerName = LearnerNameFromEnvironment();
    s.LangBase = langBase;
    // The toolkit's own dialogs speak the edition's language too; their standard buttons
    // take the edition's words where the toolkit's translation has none.
    platform::useToolkitLanguage(EditionLanguage(langBase), [](const QString& english) {
        static const std::pair<QLatin1StringView, int> words[] = {
            {QLatin1StringView("OK"), 362}, {QLatin1StringView("Cancel"), 52},
            {QLatin1StringView("Yes"), 623}, {QLatin1StringView("No"), 343}};
        // The text is looked up when the toolkit asks and not when this function is set, so it
        // comes from UIText as filled by then. In the edition 12000 "Cancel" reads entry 12052.
        for (const auto& [caption, id] : words)
            if (english == caption)
                return UI(id);
        return QString();
    });
}

QString EditionLanguage(int langBase)
{
    switch (langBase) {
    case 12000: return QStringLiteral("de");
    case 14000: return QStringLiteral("es");
    case 20000: return QStringLiteral("pl");
    case 22000: return QStringLiteral("sk");
    default: return QStringLiteral("en");
    }
}

void LoadUITextTables(StartupErrors& errors, const std::function<QByteArray(int)>& source)
{
    ProgramState& s = state();
    TextTableSink sink;
    sink.store = [&s](int id, const QString& text) { s.UIText[id] = text; };
    sink.report = [&errors](const VbError& e) { errors.report(e); };
    for (int table : TextTablesForLangBase(s.LangBase)) {
        // Each table is a step of its own, so a missing one costs one error and the next is still
        // tried. For 10000 five tables are needed; if all are missing, the fifth report ends the
        // program.
        errors.attempt([&] {
            const QByteArray bytes = source ? source(table) : TextTableResource(table);
            if (bytes.isEmpty())
                throw VbError(326, QStringLiteral("Resource with identifier '%1' not found").arg(table));
            ParseTextTable(bytes, table, sink);
        });
    }
}

int FontCharsetForLangBase(int langBase)
{
    return langBase == 20000 || langBase == 22000 ? 238 : 0;
}

QString LearnerNameFromEnvironment()
{
    const platform::Folders& f = platform::folders();
    for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
        const QString v = f.environment(QString::fromLatin1(name));
        if (!v.isEmpty())
            return v;
    }
    return QString();
}

QString VersionLine()
{
    return UI(617) + kVersionNumber;
}

} // namespace qv
