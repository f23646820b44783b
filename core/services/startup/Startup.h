#pragma once
// What the program does before its first window: the start values of the shared
// state, the UI texts from the tables carried in the program, the charset, and the
// count of start-up errors.
#include "core/runtime/VbError.h"
#include <QByteArray>
#include <QString>
#include <functional>

namespace qv {

// The system's message box that reports start-up errors (OK only). Tests replace it
// to count errors without a blocking box; an empty function puts back the system box.
using StartupErrorBox = std::function<void(const QString& prompt)>;
void setStartupErrorBox(StartupErrorBox box);
void ShowStartupErrorBox(const QString& prompt);

// Counts the errors of the start-up. Each is shown as "Runtime Error " n, CR,
// description; the fifth ends the program.
class StartupErrors {
public:
    void report(const VbError& e);
    int count() const { return m_count; }
    // Runs one step; an error is reported and the start-up goes on with the next step.
    void attempt(const std::function<void()>& step);

private:
    int m_count = 0;
};

// The start values: caption of the course, documents folder, the window frame from the
// screen size, the layout scale, the learner's name and the UI language, which the
// toolkit's own dialogs take too.
void SetStartValues(int langBase);

// The language of an edition's interface ("en", "de", "es", "pl" or "sk").
QString EditionLanguage(int langBase);

// Fills UIText from the text tables the UI language needs, in ascending order, read
// straight from memory. `source` gives a table's bytes (default: the program's own).
void LoadUITextTables(StartupErrors& errors, const std::function<QByteArray(int)>& source = {});

// 238 (Central European) for the Polish and Slovak interfaces, else 0.
int FontCharsetForLangBase(int langBase);

// The learner's name from the environment: USERNAME, else USER, else LOGNAME.
QString LearnerNameFromEnvironment();

// The splash's version line: interface text 617 ("Version ") and the version number.
QString VersionLine();
inline const QString kVersionNumber = QStringLiteral("3.2.7");

} // namespace qv
