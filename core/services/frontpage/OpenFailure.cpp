#include "OpenFailure.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include <QFileInfo>
#include <sys/stat.h>

namespace qv {

namespace {

QString Title() { return state().ProductName.isEmpty() ? QStringLiteral("Quarvelin") : state().ProductName; }

// The name as the learner knows it: the file's own name, or the whole text when it has none.
QString ShownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

void ShowBox(QWidget* caller, const QString& prompt)
{
    MsgBox2(caller, prompt, Title(), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral("excl"));
}

} // namespace

OpenFailureCause OpenFailureCauseOf(int error, const QString& path)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        return OpenFailureCause::NotFound;
    if (!S_ISREG(st.st_mode))
        return OpenFailureCause::SpecialFile;
    if (st.st_size == 0)
        return OpenFailureCause::Empty;
    if (!QFileInfo(path).isReadable())
        return OpenFailureCause::NoPermission;
    switch (error) {
    case 61:    // unpacking or downloading its media found the disk full
        return OpenFailureCause::DiskFull;
    case 53:    // a file the exercise names, the exercise itself being there
    case 76:
    case 481:   // a picture that cannot be shown
        return OpenFailureCause::MediaMissing;
    case 5:     // no package where one was expected
    case 321:   // an ordinary file of another format
    case 13:    // a count that is no number
    case 364:   // the kind's page found nothing it can play
        return OpenFailureCause::WrongKind;
    case 7:
    case 9:
    case 62:
        return OpenFailureCause::Damaged;
    default:
        return OpenFailureCause::Other;
    }
}

QString OpenFailureText(int error, const QString& description, const QString& path)
{
    QString cause;
    switch (OpenFailureCauseOf(error, path)) {
    case OpenFailureCause::NotFound: cause = UI(522); break;
    case OpenFailureCause::Empty: cause = UI(523); break;
    case OpenFailureCause::WrongKind: cause = UI(524); break;
    case OpenFailureCause::Damaged: cause = UI(525); break;
    case OpenFailureCause::MediaMissing: cause = UI(526); break;
    case OpenFailureCause::SpecialFile: cause = UI(527); break;
    case OpenFailureCause::NoPermission: cause = UI(528); break;
    case OpenFailureCause::DiskFull: cause = UI(kDiskFullText); break;
    case OpenFailureCause::Other: cause = UI(529); break;
    }
    QString detail = UI(530) + u' ' + QString::number(error);
    if (!description.trimmed().isEmpty())
        detail += QStringLiteral(", ") + description.trimmed();
    return UI(521) + u'\r' + ShownName(path) + QStringLiteral("\r\r") + cause + QStringLiteral("\r\r") + detail;
}

void ShowOpenFailure(QWidget* caller, int error, const QString& description, const QString& path)
{
    ShowBox(caller, OpenFailureText(error, description, path));
}

void ShowUnknownFileType(QWidget* caller, const QString& path)
{
    ShowBox(caller, UI(531) + u'\r' + ShownName(path));
}

} // namespace qv
