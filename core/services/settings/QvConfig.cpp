#include "QvConfig.h"
#include "StartupSettings.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace qv {
namespace {

const QString kFileName = QStringLiteral("qv.config");

QString configIn(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(kFileName);
}

} // namespace

QString PasswordOffWord() { return QStringLiteral("NOPASSWORD"); }

QString ExistingQvConfigPath()
{
    for (const QString& folder : {platform::folders().programFolder(), platform::folders().configFolder()}) {
        const QString path = configIn(folder);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QByteArray DefaultQvConfigBytes(int langBase)
{
    const bool hangman = langBase == 10000 || langBase == 14000;
    QByteArray bytes = "USERPROFILE\r\n";
    bytes += hangman ? "HANGMAN\r\n" : "FLOWER\r\n";
    bytes += PasswordOffWord().toLatin1() + "\r\n";
    return bytes;
}

QString WriteDefaultQvConfig(int langBase)
{
    const QByteArray bytes = DefaultQvConfigBytes(langBase);
    bool noRoom = false;
    int error = 0;
    for (const QString& folder : {platform::folders().programFolder(), platform::folders().configFolder()}) {
        const QString path = configIn(folder);
        error = path.isEmpty() ? ENOENT : platform::WriteWholeFile(path, bytes);
        if (error == 0)
            return path;
        noRoom = noRoom || platform::FileFailureOf(error) == platform::FileFailure::DiskFull;
    }
    if (noRoom)
        RaiseDiskFull();
    // The learner's own settings folder is the one to name: the program's folder is
    // seldom theirs to write in. Why it failed is what its write said.
    const QString config = platform::folders().configFolder();
    RaiseFolderNotWritable(config.isEmpty() ? platform::folders().programFolder() : config, error);
}

QvConfigLines ReadQvConfig(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        Raise(53);
    if (!f.open(QIODevice::ReadOnly))
        Raise(75);
    // Only the first three lines count; a settings file is short.
    const QByteArray bytes = f.read(64 * 1024);
    if (f.error() != QFileDevice::NoError)
        Raise(75);

    // A line ends at CR LF, a lone CR or a lone LF.
    QStringList lines;
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();

    QvConfigLines result;
    if (lines.size() > 0) result.mode = lines[0].trimmed();
    if (lines.size() > 1) result.game = lines[1].trimmed();
    if (lines.size() > 2) result.password = lines[2].trimmed();
    return result;
}

} // namespace qv
