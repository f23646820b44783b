/*
 * Turns the settings file and the platform's folders into the values the front page starts with.
 * PrepareSettingsAndFolders picks a folder mode, derives the default exercise folder from it and
 * then makes the temporary media folder, writing its results into the shared ProgramState.
 * LangBase, CourseBuild and DocumentsPath must be set and the interface texts loaded before it
 * runs. The folder helpers report failure by raising run-time errors, which leave the remaining
 * steps undone. A course build skips the settings file and the stored setting but still gets its
 * temporary folder.
 */
#include "StartupSettings.h"
#include "QvConfig.h"
#include "core/runtime/VbError.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/packages/MediaCache.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

const QString kUnusable = QStringLiteral("/////");
const QString kUserProfile = QStringLiteral("USERPROFILE");
const QString kAppPath = QStringLiteral("App.Path");

QString settingsApp()
{
    return state().ProductName.isEmpty() ? QStringLiteral("Quarvelin") : state().ProductName;
}

QString join(const QString& folder, const QString& name)
{
    // A folder that already ends in a slash, such as the root, gets no second one: "/" and "Temp"
    // give "/Temp".
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString ExerciseFolderSettingValue()
{
    return platform::settings().get(settingsApp(), QStringLiteral("Run"), QStringLiteral("Third"), QString());
}

void StoreExerciseFolderSetting(const QString& folder)
{
    platform::settings().set(settingsApp(), QStringLiteral("Run"), QStringLiteral("Third"), folder);
}

bool IsUsableFolder(const QString& path)
{
    // The marker needs its own test: on a Unix system "/////" is an absolute path that leads to
    // the root folder, so the other checks would accept it.
    if (path.isEmpty() || path == kUnusable || !QDir::isAbsolutePath(path))
        return false;
    return QFileInfo(path).isDir();
}

QString ChooseHangmanStyle(const QString& gameLine, int langBase)
{
    QString style;
    const QString game = gameLine.toLower();
    if (game == QStringLiteral("hangman"))
        style = QStringLiteral("hang");
    else if (game == QStringLiteral("flower"))
        style = QStringLiteral("flow");
    else
        style = (langBase == 10000 || langBase == 14000) ? QStringLiteral("hang") : QStringLiteral("flow");
    // These two languages override even an explicit line: "hangman" with 20000 still ends as
    // "flow". Elsewhere an unknown or empty line leaves the choice to the language, so 14000 gives
    // "hang" and 12000 gives "flow".
    if (langBase == 20000 || langBase == 22000)
        style = QStringLiteral("flow");
    return style;
}

QStringList AssociatedExtensions()
{
    return {
        QStringLiteral("PVL"),  QStringLiteral("PVP"),  QStringLiteral("PVS"),  QStringLiteral("PSS"),
        QStringLiteral("PTX"),  QStringLiteral("PVD"),  QStringLiteral("PVM"),  QStringLiteral("PGR"),
        QStringLiteral("_VL"),  QStringLiteral("_VP"),  QStringLiteral("_VS"),  QStringLiteral("_SS"),
        QStringLiteral("_VM"),  QStringLiteral("_VD"),  QStringLiteral("_TX"),  QStringLiteral("_GR"),
        QStringLiteral("pvl3"), QStringLiteral("pvp3"), QStringLiteral("pvs3"), QStringLiteral("pss3"),
        QStringLiteral("ptx3"), QStringLiteral("pvd3"), QStringLiteral("pvm3"), QStringLiteral("pgr3"),
        QStringLiteral("_vl3"), QStringLiteral("_vp3"), QStringLiteral("_vs3"), QStringLiteral("_ss3"),
        QStringLiteral("_vm3"), QStringLiteral("_vd3"), QStringLiteral("_tx3"), QStringLiteral("_gr3"),
    };
}

void MakeFolder(const QString& path)
{
    if (path.isEmpty())
        Raise(76);
    if (QFileInfo(path).isDir())
        return;
    // A result other than 0 is the system's error number; passing it on lets the message name the
    // cause of this very failure.
    if (const int error = platform::MakeFolderPath(path))
        RaiseFolderNotWritable(path, error);
}

QString FolderNotWritableText(const QString& folder, platform::FolderTrouble trouble, int systemError)
{
    QString cause;
    switch (trouble) {
    case platform::FolderTrouble::ReadOnlyDisk: cause = UI(kReadOnlyDiskText); break;
    case platform::FolderTrouble::NoPermission: cause = UI(kNoWritePermissionText); break;
    case platform::FolderTrouble::FileInTheWay: cause = UI(kFileInFolderPlaceText); break;
    case platform::FolderTrouble::DiskFull: cause = UI(kDiskFullText); break;
    case platform::FolderTrouble::Other:
        // No specific text fits here, so the cause is error 75 with its standard description,
        // followed by the system's own words when a number is known.
        cause = UI(530) + QStringLiteral(" 75, ") + VbError::standardDescription(75);
        if (systemError != 0)
            cause += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(systemError)) + u')';
        break;
    }
    return UI(kCannotWriteInFolderText) + u'\r' + QDir::toNativeSeparators(folder) + QStringLiteral("\r\r") + cause
           + QStringLiteral("\r\r") + UI(kMakeFolderWritableText);
}

void RaiseFolderNotWritable(const QString& folder) { RaiseFolderNotWritable(folder, 0); }

void RaiseFolderNotWritable(const QString& folder, int systemError)
{
    // With 0 the folder is examined now, and the call gets the address of systemError so that a
    // number it finds can reach the text below.
    const platform::FolderTrouble trouble = systemError != 0 ? platform::FolderTroubleOf(systemError)
                                                             : platform::WhyFolderIsNotWritable(folder, &systemError);
    if (trouble == platform::FolderTrouble::DiskFull)
        RaiseDiskFull();
    // Without loaded interface texts the long message would lack its headline, so the plain error
    // is raised instead.
    if (UI(kCannotWriteInFolderText).isEmpty())
        Raise(75);
    throw VbError(75, FolderNotWritableText(folder, trouble, systemError));
}

void MakePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        Raise(76);
    const QFileInfo before(path);
    // The link test comes first because exists() and isDir() follow links: a link that leads
    // nowhere would look like a missing folder.
    if (before.isSymLink()) {
        // The learner's own link to a folder of theirs will do; a link someone else
        // made, or one to a folder that is not the learner's, never.
        struct stat link {}, target {};
        // lstat describes the link itself and stat what it leads to, so both owners can be
        // compared with the current user. A link that leads nowhere fails at stat.
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &link) != 0 || ::stat(name.constData(), &target) != 0
            || !S_ISDIR(target.st_mode) || link.st_uid != ::getuid() || target.st_uid != ::getuid())
            Raise(75);
    } else if (before.exists() && !before.isDir()) {
        RaiseFolderNotWritable(path);
    }
    MakeFolder(path);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // This also runs for a folder that was there before, so wider permissions are narrowed to the
    // owner at each start.
    if (!QFile::setPermissions(path, ownerOnly))
        RaiseFolderNotWritable(path);
}

QString NamedExerciseFolder(const QString& line, const QString& configPath)
{
    if (line == QLatin1String("~"))
        return QDir::homePath();
    // mid(1) drops the tilde and keeps the slash: with the home folder "/home/user", "~/work"
    // gives "/home/user/work". A line such as "~work" does not match and counts as a relative
    // path.
    if (line.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(QDir::homePath() + line.mid(1));
    if (QDir::isAbsolutePath(line) || configPath.isEmpty())
        return line;
    // For the settings file "/opt/app/qv.config" the line "../Exercises" gives "/opt/Exercises".
    return QDir::cleanPath(QFileInfo(configPath).absoluteDir().filePath(line));
}

void PrepareSettingsAndFolders()
{
    ProgramState& s = state();
    platform::Folders& folders = platform::folders();

    // The settings file: written with its defaults when missing (and not read back).
    QString mode = kUserProfile;
    QString game;
    QString configPath;
    if (!s.CourseBuild) {
        const QString path = ExistingQvConfigPath();
        configPath = path;
        if (path.isEmpty()) {
            // The preset mode and the empty game line stand for this run; the new file is first
            // consulted at the next start.
            WriteDefaultQvConfig(s.LangBase);
        } else {
            const QvConfigLines lines = ReadQvConfig(path);
            if (!lines.mode.isEmpty())
                mode = lines.mode;
            game = lines.game;
            // Line 3, the password option, is read and nothing follows from it.
        }
    }

    // A course build comes here with an empty game line, so its language alone decides.
    s.HangmanStyle = ChooseHangmanStyle(game, s.LangBase);

    if (!s.CourseBuild) {
        // A documents folder the program can use, else the program's folder.
        if (!QDir::isAbsolutePath(s.DocumentsPath)) {
            // Only the documents mode falls back to the program's folder; a folder named in the
            // settings file is kept.
            if (sameWord(mode, kUserProfile))
                mode = kAppPath;
            s.DocumentsPath = kUnusable;
        }
        // The path can be absolute and still not exist as a folder. DocumentsPath then keeps its
        // value, and the same test further down sends the temporary folder to the system's place.
        if (sameWord(mode, kUserProfile) && !IsUsableFolder(s.DocumentsPath))
            mode = kAppPath;

        // The default exercise folder; a stored setting always wins.
        QString first;
        if (sameWord(mode, kUserProfile)) {
            first = join(s.DocumentsPath, UI(880));
            MakeFolder(first);
        } else if (sameWord(mode, kAppPath)) {
            first = folders.programFolder();
        } else {
            first = NamedExerciseFolder(mode, configPath);
            MakeFolder(first);
        }
        // The default folder has been settled, and made where the mode asks for it, before the
        // stored setting is read. Only an empty setting is filled, so a later change of mode in
        // the file does not move a folder already stored.
        s.ExerciseFolderSetting = ExerciseFolderSettingValue();
        if (s.ExerciseFolderSetting.isEmpty()) {
            s.ExerciseFolderSetting = first;
            StoreExerciseFolderSetting(first);
        }
    } else {
        s.DocumentsPath = kUnusable;
    }

    // The temporary media folder.
    if (IsUsableFolder(s.DocumentsPath)) {
        // This follows the documents folder and not the exercise folder, so the two can lie apart
        // when the settings file names another place.
        s.TempFolder = join(join(s.DocumentsPath, UI(880)), QStringLiteral("Temp"));
    } else {
        const QString systemTemp = folders.tempFolder();
        if (systemTemp.isEmpty())
            Raise(76);
        s.TempFolder = join(systemTemp, QStringLiteral("Quarvelin3Temp"));
    }
    MakePrivateFolder(s.TempFolder);
    RememberTempFolder();

    if (!s.CourseBuild) {
        const QString folder = s.ExerciseFolder.toString();
        // A folder already held in ExerciseFolder goes before the default one.
        FrontPageDialog().InitDir = folder.isEmpty() ? s.ExerciseFolderSetting : folder;
    }

    s.TempEnvName = QStringLiteral("Temp");

    if (!s.CourseBuild)
        platform::fileAssociations().registerTypes(AssociatedExtensions(), QCoreApplication::applicationFilePath());
}

} // namespace qv
