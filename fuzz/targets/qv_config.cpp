// The settings file qv.config in the program's folder, read as the front page starts.
#include "fuzz/FuzzTarget.h"
#include "core/services/settings/QvConfig.h"
#include "core/services/settings/StartupSettings.h"
#include "core/state/ProgramState.h"

QV_FUZZ_TARGET(qv_config)
{
    const QString path = qvfuzz::WriteInputFile(input, QStringLiteral("qv.config"), "program");
    const qv::QvConfigLines lines = qv::ReadQvConfig(path);
    qv::ChooseHangmanStyle(lines.game, qv::state().LangBase);

    // The whole start-up step of the settings reads the file from the program's folder.
    // A first line that names a folder makes that folder wherever it is; such a line
    // is only read here, so that nothing is made outside the private folder.
    const QString mode = lines.mode.toLower();
    if (!mode.isEmpty() && mode != QLatin1String("userprofile") && mode != QLatin1String("app.path"))
        return;
    qv::PrepareSettingsAndFolders();
    qvfuzz::RequireInsidePrivateFolder(qv::state().TempFolder, "TempFolder");
    qvfuzz::RequireInsidePrivateFolder(qv::state().ExerciseFolderSetting, "ExerciseFolderSetting");
}
