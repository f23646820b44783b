#include "KindClosing.h"
#include "FrontPage.h"
#include "core/forms/FormHost.h"
#include "core/services/settings/StartupSettings.h"
#include "core/state/ProgramState.h"

namespace qv {

bool IsWebCopyName(const QString& fileName)
{
    const qsizetype n = fileName.size();
    if (n < 6)
        return false;
    return fileName.at(n - 5) == u']' || fileName.at(n - 6) == u']';
}

void KindFrontPageClosing()
{
    ProgramState& s = state();
    if (s.CourseBuild) {
        Host().showByName(QStringLiteral("frmSpecialFront"));
        return;
    }

    OpenFileDialog& dialog = FrontPageDialog();
    const QString folder = s.ExerciseFolder.toString();
    if (IsWebCopyName(s.ExerciseFileName)) {
        s.ExerciseFolder = s.ExerciseFolderSetting;
        dialog.InitDir = s.ExerciseFolderSetting;
    } else if (!folder.isEmpty() && !folder.contains(QStringLiteral("temp"), Qt::CaseInsensitive)) {
        dialog.InitDir = folder;
    } else if (!folder.isEmpty()) {
        s.ExerciseFolder = s.ExerciseFolderSetting;
        dialog.InitDir = s.ExerciseFolderSetting;
    } else {
        dialog.InitDir = s.ExerciseFolderSetting;
    }

    s.ExerciseFileName.clear();
    dialog.FileName.clear();

    if (!ProgramCommandLine().isEmpty()) {
        const QString keep = s.ExerciseFolder.toString();
        if (!keep.isEmpty())
            StoreExerciseFolderSetting(keep);
        EndProgram();
    }
    Host().showByName(QStringLiteral("frmQVPlayStart"));
}

} // namespace qv
