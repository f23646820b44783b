#include "LinuxPlatform.h"
#include "FileWrite.h"
#include "InstanceRegistry.h"
#include "ModalWindow.h"
#include "XattrLocator.h"
#include "OnDemand.h"
#include "XdgAssociations.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

namespace qv::platform::linux_ {

QString privateFolder(const QString& base, const QString& name)
{
    if (base.isEmpty())
        return QString();
    const QString path = QDir(base).filePath(name);
    QDir().mkpath(path);
    QFileInfo fi(path);
    // A folder that cannot be made (a read-only home) keeps its name, so that what
    // fails to write in it can say where; one whose name something else holds has none.
    if (!fi.exists() && !fi.isSymLink())
        return QDir::cleanPath(path);
    if (!fi.isDir() || fi.isSymLink())
        return QString();
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return QDir::cleanPath(path);
}

namespace {

class ScreenDisplay : public Display {
public:
    double screenWidthTwips() const override { return size().width() * 15.0; }
    double screenHeightTwips() const override { return size().height() * 15.0; }
    QRectF availableTwips() const override
    {
        auto* s = QGuiApplication::primaryScreen();
        if (!s)
            return Display::availableTwips();
        const QRect a = s->availableGeometry().translated(-s->geometry().topLeft());
        return QRectF(a.x() * 15.0, a.y() * 15.0, a.width() * 15.0, a.height() * 15.0);
    }
private:
    static QSize size()
    {
        if (auto* s = QGuiApplication::primaryScreen())
            return s->geometry().size();
        return QSize(1024, 768);
    }
};

class XdgFolders : public Folders {
public:
    // The user's documents folder; an account that has none keeps its files in the
    // home folder.
    QString documentsFolder() const override
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QFileInfo(documents).isDir())
            return documents;
        const QString home = QDir::homePath();
        return QFileInfo(home).isDir() ? home : documents;
    }
    QString tempFolder() const override
    {
        return privateFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QStringLiteral("quarvelin"));
    }
    QString configFolder() const override
    {
        return privateFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QStringLiteral("quarvelin"));
    }
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    QString environment(const QString& name) const override { return qEnvironmentVariable(name.toLocal8Bit().constData()); }
};

class QtSettingsStore : public SettingsStore {
public:
    QString get(const QString& app, const QString& section, const QString& key, const QString& def) const override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvelin"), app);
        return s.value(section + u'/' + key, def).toString();
    }
    void set(const QString& app, const QString& section, const QString& key, const QString& value) override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvelin"), app);
        s.setValue(section + u'/' + key, value);
    }
};


// The file dialogs name the type of a file from its name alone: the toolkit's own
// provider reads a file's first bytes to tell its type, and a file whose read never
// returns (/proc/kmsg, a file on a network share that has stalled) would stop the
// dialog's listing for good, and the dialog with it, which waits for its listing when it
// closes.
// Every file shows the plain file icon. The listing asks for each file's icon on the
// dialog's own thread, and a lookup in the icon theme can take several milliseconds (a
// user's icon folder without its cache is searched anew each time): a thousand files
// kept the dialog from taking a key for many seconds, at every folder the name box's
// completion listed as well, and even one lookup a type made the listing several times
// slower than the toolkit's own dialog.
class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot()) return icon(Drive);
        if (info.isDir()) return icon(Folder);
        return icon(File);
    }
    QString type(const QFileInfo& info) const override
    {
        // Anything but a file is named from what the system says of it (a folder, a drive).
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType t = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return t.comment().isEmpty() ? t.name() : t.comment();
    }
};

// The toolkit's own dialog, the same on every desktop, with the types named as above
// (`types` outlives the dialog: its listing asks it until the dialog is gone).
void UseOwnWidgets(QFileDialog& dlg, TypesByName& types)
{
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setIconProvider(&types);
}

// Shows the dialog modally; true when a file was chosen. Minimised by the window
// manager, the dialog (or the question it asks) comes back at once with its window.
bool Chosen(QFileDialog& dlg)
{
    const ModalComeback comeback(dlg);
    return dlg.exec() == QDialog::Accepted;
}

class QtOpenDialog : public OpenDialog {
public:
    QString choose(const OpenRequest& r) override
    {
        TypesByName types;
        QFileDialog dlg(r.parent, r.title, r.folder);
        UseOwnWidgets(dlg, types);
        dlg.setOption(QFileDialog::HideNameFilterDetails, true);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setNameFilters(r.filters);
        if (r.filterIndex >= 0 && r.filterIndex < r.filters.size())
            dlg.selectNameFilter(r.filters[r.filterIndex]);
        if (!r.fileName.isEmpty())
            dlg.selectFile(r.fileName);
        if (!Chosen(dlg) || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().first();
    }
};

// The dialog's own question before a file is replaced, in the toolkit's words (and its
// translation in the edition's language).
QString ReplaceQuestion()
{
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
}

// The dialog's own message for a folder that is not there, in the toolkit's words.
QString FolderNotFound(const QString& folder)
{
    return QCoreApplication::translate("QFileDialog",
                                       "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
        .arg(QDir::toNativeSeparators(folder));
}

// Whether a name typed ends without a file: at a "/" (or at "." or "..").
bool NamesNoFile(const QString& typed)
{
    const QString last = typed.section(u'/', -1);
    return last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..");
}

// The save dialog. It saves only a file in a folder that is there, and says why it will
// not, staying open for another name: the toolkit's dialog took a name ending in "/"
// ("units/trail.pdf/") for a hidden ".pdf" in a folder of that name, and a name in a
// folder mistyped ("nmaes/typo.pdf") for a file in a new folder, both made by the write
// where nobody would look for them; a name that is a link pointing into a folder that is
// not there is refused as that folder. A name ending in a folder that is there opens it,
// as the toolkit's dialog does.
// The toolkit's dialog also reads a name that holds quotation marks as a list of names
// ("a" "b") and would save under the quoted part alone, in the folder it shows:
// `pdf/teacher "best" quiz.pdf` became `best.pdf` elsewhere. Such a name is taken as
// typed: that file in the folder typed (the folder shown for a name alone), with the
// default extension when it has none, and a file there is replaced only after the
// dialog's own question.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QString chosen() const { return m_typed.isEmpty() ? selectedFiles().value(0) : m_typed; }
    // The words of the box for a name that ends without a file, below the name ("": the
    // toolkit's message of a folder not found, for the folder the name ends in).
    void setNoFileNameText(const QString& text) { m_noFileName = text; }

    void accept() override
    {
        const auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = box ? box->text() : QString();
        const bool quoted = typed.contains(u'"');
        QString path;
        if (quoted) {
            path = typedPath(typed);
        } else {
            // The file the toolkit's dialog would choose: the name typed, in the folder
            // shown when it names none, with the default extension.
            path = selectedFiles().value(0);
        }
        if (QFileInfo(path).isDir()) {
            if (quoted) setDirectory(path);
            else QFileDialog::accept();   // opens the folder
            return;
        }
        if (!typed.isEmpty() && NamesNoFile(typed)) {
            const QString named = typedPath(typed);
            refuse(m_noFileName.isEmpty() ? FolderNotFound(named)
                                          : QDir::toNativeSeparators(named) + u'\n' + m_noFileName);
            return;
        }
        // The folder the file goes into: the name's own, or for a name that is a link,
        // the folder the link points into.
        const QString folder = QFileInfo(PlaceWrittenFor(path)).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            refuse(FolderNotFound(folder));
            return;
        }
        if (!quoted) {
            QFileDialog::accept();
            return;
        }
        if (QFileInfo(path).suffix().isEmpty() && !defaultSuffix().isEmpty())
            path += u'.' + defaultSuffix();
        const QFileInfo file(path);
        if (file.exists()
            && QMessageBox::warning(this, windowTitle(), ReplaceQuestion().arg(file.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_typed = path;
        QDialog::accept();
    }

private:
    // A name as typed, as a path: "~/" in the home folder, else in the folder shown.
    QString typedPath(const QString& typed) const
    {
        const QString path = typed.startsWith(QStringLiteral("~/")) ? QDir::home().filePath(typed.mid(2)) : typed;
        return QDir::cleanPath(directory().absoluteFilePath(path));
    }
    // A name refused: the box says why, and the dialog stays open with the name.
    void refuse(const QString& why) { QMessageBox::warning(this, windowTitle(), why); }

    QString m_typed;        // the name as typed, when it held quotation marks
    QString m_noFileName;   // the box's words for a name without a file
};

class QtSaveDialog : public SaveDialog {
public:
    QString choose(const SaveRequest& r) override
    {
        TypesByName types;
        SaveFileDialog dlg(r.parent, r.title, r.folder);
        UseOwnWidgets(dlg, types);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setNameFilters(r.filters);
        if (!r.filters.isEmpty()) {
            const qsizetype star = r.filters.first().indexOf(QStringLiteral("*."));
            if (star >= 0) dlg.setDefaultSuffix(r.filters.first().mid(star + 2).section(u')', 0, 0).section(u' ', 0, 0));
        }
        if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
        dlg.setNoFileNameText(r.noFileNameText);
        // The dialog asks before an existing file is replaced (its own question).
        if (!Chosen(dlg)) return QString();
        return dlg.chosen();
    }
};

} // namespace

std::unique_ptr<Display> makeDisplay() { return std::make_unique<ScreenDisplay>(); }
std::unique_ptr<Folders> makeFolders() { return std::make_unique<XdgFolders>(); }
std::unique_ptr<SettingsStore> makeSettings() { return std::make_unique<QtSettingsStore>(); }
std::unique_ptr<FileAssociations> makeFileAssociations() { return std::make_unique<XdgAssociations>(); }
std::unique_ptr<OpenDialog> makeOpenDialog() { return std::make_unique<QtOpenDialog>(); }
std::unique_ptr<SaveDialog> makeSaveDialog() { return std::make_unique<QtSaveDialog>(); }
std::unique_ptr<MediaPlayer> makeMediaPlayer() { return std::make_unique<OnDemandMediaPlayer>(); }
std::unique_ptr<VoiceCapture> makeVoiceCapture() { return std::make_unique<OnDemandVoiceCapture>(); }
std::unique_ptr<Downloader> makeDownloader() { return std::make_unique<OnDemandDownloader>(); }
std::unique_ptr<PageAddressLocator> makePageAddressLocator() { return std::make_unique<XattrLocator>(); }
std::unique_ptr<OtherInstances> makeOtherInstances() { return std::make_unique<InstanceRegistry>(); }
std::unique_ptr<Printer> makePrinter() { return std::make_unique<OnDemandPrinter>(); }

} // namespace qv::platform::linux_
