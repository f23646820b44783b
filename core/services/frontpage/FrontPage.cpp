/*
 * Keeps the front page's open dialog and the test replacements in one session object, and answers
 * questions about exercise kinds from a table built once. The command line, the loaders and the
 * page check each look for a replacement in the session first and fall back to the real source.
 * Resetting the session therefore restores the real behaviour of all three and empties the dialog.
 */
#include "FrontPage.h"
#include "core/forms/FormHost.h"
#include "platform/Platform.h"
#include <QCoreApplication>

namespace qv {
namespace {

struct Session {
    OpenFileDialog dialog;
    // An empty string set here still counts as a replacement: it stands for a start without
    // arguments, while nullopt means the real command line.
    std::optional<QString> commandLine;
    std::function<int(ExerciseKind, const QString&)> loader;
    std::function<bool(ExerciseKind)> frontPageExists;
};

Session& session()
{
    static Session s;
    return s;
}

} // namespace

void OpenFileDialog::ShowOpen(QWidget* parent)
{
    platform::OpenRequest request;
    request.parent = parent;
    request.folder = InitDir;
    request.fileName = FileName;
    request.filters = DialogNameFilters(Filter);
    // FileName goes in as the request's file name and is overwritten by whatever the dialog
    // returns, so the earlier choice is not kept.
    FileName = platform::openDialog().choose(request);
}

OpenFileDialog& FrontPageDialog() { return session().dialog; }

QStringList DialogNameFilters(const QString& filterText)
{
    QStringList filters;
    const QStringList parts = filterText.split(u'|');
    // Parts are taken in twos, description then patterns; a last description without patterns is
    // dropped, and an empty filter text gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        // SkipEmptyParts drops only patterns that are empty before trimming; this drops those that
        // were nothing but blanks. "Texts|*.a; ;*.b" becomes "Texts (*.a *.b)".
        patterns.removeAll(QString());
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

QString ProgramCommandLine()
{
    if (session().commandLine)
        return *session().commandLine;
    return QCoreApplication::arguments().mid(1).join(u' ');
}

void SetProgramCommandLineForTests(std::optional<QString> commandLine) { session().commandLine = std::move(commandLine); }

const std::vector<KindFile>& KindFiles()
{
    // Built from ExerciseKinds() on the first call and never changed afterwards, so references
    // handed out by KindFileOf stay valid.
    static const std::vector<KindFile> kinds = [] {
        std::vector<KindFile> files;
        for (const ExerciseKindFacts& k : ExerciseKinds())
            files.push_back({k.kind, k.tooltipText, k.filterText, QLatin1String(k.frontPage), QLatin1String(k.englishName)});
        return files;
    }();
    return kinds;
}

const KindFile& KindFileOf(ExerciseKind kind)
{
    for (const KindFile& k : KindFiles())
        if (k.kind == kind)
            return k;
    // Reached only when the table has no entry for the kind; there is no default entry to return.
    Raise(5);
}

std::optional<ExerciseKind> KindByCommandLineEnding(const QString& path) { return KindByEnding(path, 2); }
std::optional<ExerciseKind> KindByAllKindsEnding(const QString& path) { return KindByEnding(path, 3); }

int RunKindLoader(ExerciseKind kind, const QString& path)
{
    if (session().loader)
        return session().loader(kind, path);
    switch (kind) {
    case ExerciseKind::TextMatch: return OpenTextMatchFile(path);
    case ExerciseKind::PictureMatch: return OpenPictureMatchFile(path);
    case ExerciseKind::SoundMatch: return OpenSoundMatchFile(path);
    case ExerciseKind::PicSound: return OpenPicSoundFile(path);
    case ExerciseKind::GridMatch: return OpenGridMatchFile(path);
    case ExerciseKind::MixGap: return OpenMixGapFile(path);
    case ExerciseKind::Dialogue: return OpenDialogueFile(path);
    case ExerciseKind::MultiChoice: return OpenMultiChoiceFile(path);
    }
    // Reached only by a value that matches no case above; the caller gets it as an error number.
    return 5;
}

bool KindFrontPageExists(ExerciseKind kind)
{
    if (session().frontPageExists)
        return session().frontPageExists(kind);
    return Host().hasFactory(KindFileOf(kind).frontPage);
}

QString KindNotAvailableText(ExerciseKind kind)
{
    return QStringLiteral("%1 exercises cannot be opened yet: this version of Quarvelin Play does not include "
                          "their front page.")
        .arg(KindFileOf(kind).englishName);
}

void SetKindLoaderForTests(std::function<int(ExerciseKind, const QString&)> loader) { session().loader = std::move(loader); }
void SetKindFrontPageExistsForTests(std::function<bool(ExerciseKind)> exists)
{
    session().frontPageExists = std::move(exists);
}

// Assigns over the same object, so a reference from FrontPageDialog() stays valid but sees empty
// fields.
void ResetFrontPageSession() { session() = Session{}; }

} // namespace qv
