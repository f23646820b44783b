// The web page a browser's copy of an exercise came from: the address the browser
// recorded with the file, taken through the whole web-copy road of a Text Match
// exercise (address, page, downloads of the exercise and its sound).
#include "fuzz/FuzzTarget.h"
#include "core/services/packages/WebCopy.h"
#include "core/state/ProgramState.h"
#include "platform/XattrLocator.h"
#include <QFile>
#include <QUrl>
#include <sys/xattr.h>

namespace {

// A Text Match exercise that names a sound and has no side folder beside it.
const QByteArray kCopy = "1\r\nGreetings\r\nhello\r\nhola\r\n\r\n1\r\nhello.wav\r\n";

// No page, or one the player can fetch: http or https from a server, or a file.
bool IsAllowedAddress(const QString& a)
{
    if (a.isEmpty()) return true;
    const QUrl url(a);
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file")) return true;
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

QV_FUZZ_TARGET(page_address)
{
    const QString name = input.size % 2 ? QStringLiteral("_3ir_lesson[1]._VL") : QStringLiteral("lesson[1].PVL");
    const qvfuzz::Input copy{reinterpret_cast<const uint8_t*>(kCopy.constData()), size_t(kCopy.size())};
    const QString path = qvfuzz::WriteInputFile(copy, name);
    const QByteArray native = QFile::encodeName(path);
    if (::setxattr(native.constData(), "user.xdg.origin.url", input.data, input.size, 0) != 0) {
        // A folder without extended attributes: the address alone.
        const QString page = qv::platform::XattrLocator::pageInFolderOf(QString::fromUtf8(input.bytes()), QStringLiteral("lesson.htm"));
        if (!IsAllowedAddress(page)) qvfuzz::Finding(QStringLiteral("page address ") + page);
        return;
    }
    const QString page = qv::platform::XattrLocator().pageAddressOf(path, QStringLiteral("lesson.htm"));
    if (!IsAllowedAddress(page)) qvfuzz::Finding(QStringLiteral("page address ") + page);
    qv::OpenExercise(qv::ExerciseKind::TextMatch, path);
    qvfuzz::RequireInsidePrivateFolder(qv::state().ExercisePath.toString(), "ExercisePath");
    qvfuzz::RequireInsidePrivateFolder(qv::state().AttachedSoundPath, "AttachedSoundPath");
}
