#pragma once
// What the program's front page shares with the rest of the program: its open
// dialog (kind front pages reset it when they close), the program's command line,
// and the table of the eight exercise kinds (tiles, filters, endings, loaders).
#include "core/services/loaders/Loaders.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace qv {

// The front page's open dialog: a filter ("description|pattern;pattern"), the chosen
// file name ("" when none or cancelled) and the folder it starts in.
struct OpenFileDialog {
    QString Filter;
    QString FileName;
    QString InitDir;
    // Shows the platform's open dialog; FileName becomes the chosen path or "".
    void ShowOpen(QWidget* parent);
};

// The one open dialog of the program's front page.
OpenFileDialog& FrontPageDialog();

// "Text Match Files (*.PVL;*.pvl3)|*.PVL;*pvl3" as the dialog's name filter list:
// the description, then its patterns in parentheses separated by blanks.
QStringList DialogNameFilters(const QString& filterText);

// The program's command line: every argument after the program's name, joined by
// blanks, as it stands.
QString ProgramCommandLine();
// Tests give the program a command line of their choosing (nullopt: the real one).
void SetProgramCommandLineForTests(std::optional<QString> commandLine);

// One exercise kind as the front page offers it.
struct KindFile {
    ExerciseKind kind;
    int tooltipText;          // UI text of the tile's tooltip
    int filterText;           // UI text of the open dialog's filter
    QString frontPage;        // the kind's front page window
    QString englishName;      // for the message of a kind that cannot be opened yet
};
const std::vector<KindFile>& KindFiles();
const KindFile& KindFileOf(ExerciseKind kind);

// The kind a command-line path names by its ending (".PVL", "._VL", ".pvl3", "._vl3" ...).
std::optional<ExerciseKind> KindByCommandLineEnding(const QString& path);
// The kind the all-kinds tile opens (no single-game files).
std::optional<ExerciseKind> KindByAllKindsEnding(const QString& path);

// Runs the loader of a kind on a path and returns its result (0 or an error number).
int RunKindLoader(ExerciseKind kind, const QString& path);
// Whether the kind's front page is part of this program.
bool KindFrontPageExists(ExerciseKind kind);
// The message shown when a kind's front page is not part of this program yet.
QString KindNotAvailableText(ExerciseKind kind);

// Tests replace the loaders and the front-page check (empty function: the real one).
void SetKindLoaderForTests(std::function<int(ExerciseKind, const QString&)> loader);
void SetKindFrontPageExistsForTests(std::function<bool(ExerciseKind)> exists);

// Forgets the dialog's state and every test replacement.
void ResetFrontPageSession();

} // namespace qv
