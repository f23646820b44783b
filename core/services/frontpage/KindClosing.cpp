/*
 * Decides what happens after a kind's front page closes: a pending refusal is told first, then the
 * course page is shown, the program ends or the main front page returns. On the way it corrects
 * the exercise folder and the open dialog's start folder in the shared program state, so that a
 * temporary location is not carried on. The order matters, since the folder stored at the end is
 * the corrected one.
 */
#include "KindClosing.h"
#include "FrontPage.h"
#include "core/forms/FormHost.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/settings/StartupSettings.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace qv {

namespace {

// The folder itself or one inside it, as written or with its links resolved.
bool IsAtOrInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    auto within = [](const QString& p, const QString& f) {
        if (p.isEmpty() || f.isEmpty())
            return false;
        // The slash keeps siblings apart: "/tmp/a" is inside "/tmp", "/tmpfiles" is not.
        const QString base = f.endsWith(u'/') ? f : f + u'/';
        return p == f || p.startsWith(base);
    };
    const QString p = QDir::cleanPath(path), f = QDir::cleanPath(folder);
    // canonicalFilePath() is empty for a path that does not exist, and the check in the lambda
    // keeps two such paths from matching each other.
    return within(p, f) || within(QFileInfo(p).canonicalFilePath(), QFileInfo(f).canonicalFilePath());
}

QString g_singleGameRefusal;
bool g_singleGameRefusalTold = false;

} // namespace

void SetSingleGameRefusal(const QString& reason)
{
    g_singleGameRefusal = reason;
    g_singleGameRefusalTold = false;
}
QString SingleGameRefusal() { return g_singleGameRefusal; }
bool SingleGameRefusalTold() { return g_singleGameRefusalTold; }

bool IsTemporaryFolder(const QString& folder)
{
    if (folder.contains(QStringLiteral("temp"), Qt::CaseInsensitive))
        return true;
    const ProgramState& s = state();
    return IsAtOrInside(folder, QDir::tempPath()) || IsAtOrInside(folder, platform::folders().tempFolder())
           || IsAtOrInside(folder, s.TempFolder);
}

bool IsWebCopyName(const QString& fileName)
{
    const qsizetype n = fileName.size();
    // Also keeps n - 6 from going below zero. In "x].pvl" the bracket is fifth from the end, in
    // "x].pvl3" sixth.
    if (n < 6)
        return false;
    return fileName.at(n - 5) == u']' || fileName.at(n - 6) == u']';
}

void KindFrontPageClosing(CommandLineClosing rule)
{
    ProgramState& s = state();
    if (!g_singleGameRefusal.isEmpty()) {
        // The reason is taken out before the box is shown, so another closing does not tell it
        // again.
        const QString reason = std::exchange(g_singleGameRefusal, QString());
        g_singleGameRefusalTold = true;
        MsgBox2(nullptr, reason, s.ProductName.isEmpty() ? QStringLiteral("Quarvelin") : s.ProductName,
                QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QString());
    }
    // The course edition leaves here with the folder, the dialog and the exercise's name
    // untouched.
    if (s.CourseBuild) {
        Host().showByName(QStringLiteral("frmSpecialFront"));
        return;
    }

    OpenFileDialog& dialog = FrontPageDialog();
    const QString folder = s.ExerciseFolder.toString();
    // Tested before the folder, because a web copy falls back to the default folder wherever it
    // lies.
    if (IsWebCopyName(s.ExerciseFileName)) {
        s.ExerciseFolder = s.ExerciseFolderSetting;
        dialog.InitDir = s.ExerciseFolderSetting;
    } else if (!folder.isEmpty() && !IsTemporaryFolder(folder)) {
        dialog.InitDir = folder;
    } else if (!folder.isEmpty()) {
        // A temporary folder (a browser's, the system's, the player's own cache).
        s.ExerciseFolder = s.ExerciseFolderSetting;
        dialog.InitDir = s.ExerciseFolderSetting;
    } else {
        dialog.InitDir = s.ExerciseFolderSetting;
    }

    // Cleared only now, as the web copy test above reads the name.
    s.ExerciseFileName.clear();
    dialog.FileName.clear();

    if (!ProgramCommandLine().isEmpty()) {
        // Read again after the branches above, so the folder setting receives the replacement and
        // not a temporary folder.
        const QString keep = s.ExerciseFolder.toString();
        if (!keep.isEmpty())
            StoreExerciseFolderSetting(keep);
        // With EndWhenFolderKept and no folder, control goes on to the front page below.
        if (!keep.isEmpty() || rule == CommandLineClosing::EndProgram)
            EndProgram();
    }
    Host().showByName(QStringLiteral("frmQVPlayStart"));
}

} // namespace qv
