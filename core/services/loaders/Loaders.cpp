// The frame every loader follows: split the path, tell a package from a text file,
// read the kind's data, set the media paths and hand over to the kind's front page.
#include "Loaders.h"
#include "core/services/frontpage/FrontPage.h"
#include "KindReaders.h"
#include "TextFields.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/services/packages/MediaCache.h"
#include "core/services/packages/Package.h"
#include "core/services/packages/WebCopy.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <new>

namespace qv {

namespace {

using loaders::KindParts;

constexpr qint64 kMaxTextFileBytes = 8 * 1024 * 1024;   // far beyond any exercise text
const QString kPackageMagic = QStringLiteral("quarvelin binary");
const QString kStartPage = QStringLiteral("frmQVPlayStart");

FrontPageOpener& opener()
{
    static FrontPageOpener f;
    return f;
}

QString& lastRequested()
{
    static QString page;
    return page;
}

QString Unquoted(const QString& path)
{
    QString p = path.trimmed();
    if (p.size() >= 2 && p.startsWith(u'"') && p.endsWith(u'"'))
        p = p.mid(1, p.size() - 2);
    return p;
}

// The first 16 bytes, or the whole file; see OpenExerciseFile for the errors, and 7
// when the file is far too large to be an exercise text (packages are read by the
// package reader).
QByteArray ReadExerciseBytes(const QString& path, bool wholeFile)
{
    return wholeFile ? ReadExerciseFile(path, kMaxTextFileBytes) : ReadExerciseHead(path);
}

bool IsPackage(const QByteArray& bytes)
{
    return bytes.size() >= 16 && QString::fromLatin1(bytes.left(16)).toLower() == kPackageMagic;
}

int& listingCount()
{
    static int n = 0;
    return n;
}

// The entries of the folders one load looks into for names in another letter case:
// each folder is listed once, into a map from the case-folded name to the name, so a
// file naming thousands of media costs one listing per folder, not one per name.
class FolderListings {
public:
    // The name of an entry of dir that matches wanted in any letter case ("" when none).
    QString entryInAnyCase(const QString& dir, const QString& wanted)
    {
        auto it = m_folders.find(dir);
        if (it == m_folders.end())
            it = m_folders.insert(dir, list(dir));
        return it->value(wanted.toCaseFolded());
    }

private:
    static QHash<QString, QString> list(const QString& dir)
    {
        ++listingCount();
        QHash<QString, QString> names;
        QDirIterator entries(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QString name = entries.nextFileInfo().fileName();
            QString& held = names[name.toCaseFolded()];
            // Names alike but for their letter case: the smallest, whatever the listing order.
            if (held.isEmpty() || name < held)
                held = name;
        }
        return names;
    }

    QHash<QString, QHash<QString, QString>> m_folders;
};

// The listings of the load under way (none between loads).
FolderListings*& currentListings()
{
    static FolderListings* listings = nullptr;
    return listings;
}

// Makes one set of listings current for a load.
class ListingScope {
public:
    ListingScope() : m_outer(currentListings()) { currentListings() = &m_listings; }
    ~ListingScope() { currentListings() = m_outer; }
    ListingScope(const ListingScope&) = delete;
    ListingScope& operator=(const ListingScope&) = delete;

private:
    FolderListings m_listings;
    FolderListings* m_outer;
};

// The name of an entry of dir that matches wanted in any letter case ("" when none);
// within a load each folder is listed once.
QString EntryInAnyCase(const QString& dir, const QString& wanted)
{
    if (FolderListings* listings = currentListings())
        return listings->entryInAnyCase(dir, wanted);
    return FolderListings().entryInAnyCase(dir, wanted);
}

// True when the folder, or one whose name differs from it only in letter case, exists.
bool FolderInAnyCaseExists(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QFileInfo fi(folder);
    const QString match = EntryInAnyCase(fi.path(), fi.fileName());
    return !match.isEmpty() && QFileInfo(fi.path() + u'/' + match).isDir();
}

void HideStartPage()
{
    if (Form* f = Host().find(kStartPage))
        Host().hide(*f);
}

void OpenFrontPage(const ExerciseKindInfo& info)
{
    const QString page = QString::fromLatin1(info.frontPage);
    lastRequested() = page;
    auto open = [&page] {
        if (opener())
            opener()(page);
        else
            Host().loadByName(page);
    };
    if (info.frontPageBeforeHiding) {
        open();
        HideStartPage();
    } else {
        HideStartPage();
        open();
    }
}

// A single-game text file: an activity code, a name, a dot, "_" and two letters.
bool IsSingleGameTextName(const QString& name)
{
    return name.size() >= 8 && name[0] == u'_' && name[4] == u'_' && name[name.size() - 3] == u'_';
}

// The name a single-game text file shows: name.P?? for _cod_name._??.
QString DisplayName(const QString& name)
{
    return name.mid(5, name.size() - 8) + u'P' + name.right(2);
}

void OpenPackage(const ExerciseKindInfo& info, const KindParts& parts)
{
    ProgramState& s = state();
    const QString name = s.ExerciseFileName;
    if (info.appendThreeToPackagePath && !s.ExercisePath.toString().endsWith(u'3')) {
        // A package saved under a text extension is read from its "3" twin (packages
        // are written with lower-case names, so any letter case will do).
        const QFileInfo twin(s.ExercisePath.toString() + u'3');
        QString path = twin.filePath();
        if (!twin.exists()) {
            const QString match = EntryInAnyCase(twin.path(), twin.fileName());
            if (!match.isEmpty())
                path = twin.path() + u'/' + match;
        }
        s.ExercisePath = path;
    }
    if (parts.beforePackage)
        parts.beforePackage();
    const int lines = ReadBinaryExercise(s.ExercisePath.toString(), info.kind, MediaOpen);
    if (lines <= 0)
        Raise(5);   // the "3" path is no package: nothing was read
    s.SingleGameCode = name.size() >= 5 && name[0] == u'_' && name[4] == u'_' ? name.left(5) : QString();
    parts.takePackage(lines);
    s.ExerciseIsPackage = true;
}

// Sets the media paths of a text file: from the side folder, or, for a web copy,
// from the folder of the web page the copy came from.
void TextMediaPaths(const ExerciseKindInfo& info, const KindParts& parts, const QString& path)
{
    if (!parts.localMediaPaths)
        return;
    ProgramState& s = state();
    const QString sideFolder = s.ExerciseFolder.toString() + s.ExerciseBaseName.toString()
                               + QLatin1String(info.sideFolderSuffix);
    // A file whose media folder stands beside it opens locally, however it came.
    // Without it, a browser's cache copy ("name[1]") takes the web road, and so does
    // any other copy that the browser marked with the address it came from (a file
    // saved with lone LF breaks, a second download "name(1)" or "name (1)").
    if (NamesWebMedia(info.kind) && !FolderInAnyCaseExists(sideFolder)) {
        const bool cacheCopy = IsWebExerciseCopy(info.kind, false);
        const QString page = s.SingleGameCode + PageBaseName(s.ExerciseBaseName.toString()) + QLatin1String(".htm");
        if (cacheCopy || !platform::pageAddressLocator().pageAddressOf(path, page).isEmpty()) {
            LoadWebExerciseCopy(info.kind, path);
            return;
        }
    }
    parts.localMediaPaths(sideFolder);
}

void OpenTextFile(const ExerciseKindInfo& info, const KindParts& parts, const QString& path, const QByteArray& bytes)
{
    ProgramState& s = state();
    QString name = s.ExerciseFileName;
    s.SingleGameCode.clear();
    if (IsSingleGameTextName(name)) {
        s.SingleGameCode = name.left(5);
        if (info.makesDisplayName) {
            name = DisplayName(name);
            s.ExerciseFileName = name;
        }
    }
    s.ExercisePath = s.ExerciseFolder.toString() + name;
    s.ExerciseBaseName = name.size() > 4 ? name.left(name.size() - 4) : QString();
    s.ActivityList.clear();
    s.ExerciseIsPackage = false;

    // Read in the edition's code page first; an exercise whose language has another one
    // is read again in that (its structure is ASCII, so only its letters change).
    const CodePage edition = EditionCodePage();
    FieldCursor fields(DecodeSingleByte(bytes, edition));
    if (parts.beforeText)
        parts.beforeText();
    parts.readText(fields);
    if (const CodePage own = ExerciseCodePage(s.ActivityLangBase.toInt(), edition); own != edition) {
        FieldCursor again(DecodeSingleByte(bytes, own));
        if (parts.beforeText)
            parts.beforeText();
        parts.readText(again);
    }
    TextMediaPaths(info, parts, path);
    if (parts.afterText)
        parts.afterText();
    UnloadWebLoadWindow();
}

} // namespace

namespace loaders {

const KindParts& PartsOf(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::TextMatch: return kTextMatchParts;
    case ExerciseKind::PictureMatch: return kPictureMatchParts;
    case ExerciseKind::SoundMatch: return kSoundMatchParts;
    case ExerciseKind::PicSound: return kPicSoundParts;
    case ExerciseKind::GridMatch: return kGridMatchParts;
    case ExerciseKind::MixGap: return kMixGapParts;
    case ExerciseKind::Dialogue: return kDialogueParts;
    case ExerciseKind::MultiChoice: return kMultiChoiceParts;
    }
    Raise(5);
}

namespace {
bool IsLanguageBase(double v)
{
    for (int b : {0, 300, 600, 900, 1200, 1500})
        if (v == b) return true;
    return false;
}
} // namespace

Variant LanguageBase(double value)
{
    const double v = RoundHalfEven(value);
    return IsLanguageBase(v) ? Variant(v) : Variant(0);
}

Variant LanguageBase(const QString& field) { return LanguageBase(Val(field)); }

int CountValue(const QString& line) { return CLng(Variant(line).toDouble()); }

void CheckCount(int64_t n, int64_t max)
{
    if (n < 0 || n > max)
        Raise(9);
}

QString LineText(int i) { return state().ExerciseLines[i].toString(); }

int LineNumber(int i) { return CLng(state().ExerciseLines[i].toDouble()); }

} // namespace loaders

QString SideFolderMediaPath(const QString& sideFolder, const QString& storedName)
{
    const QString name = SafeMediaName(storedName);
    if (name.isEmpty())
        return QString();
    QString folder = sideFolder;
    if (!QFileInfo(folder).isDir()) {
        const QFileInfo fi(folder);
        const QString match = EntryInAnyCase(fi.path(), fi.fileName());
        if (!match.isEmpty())
            folder = fi.path() + u'/' + match;
    }
    QString path = folder + u'/' + name;
    if (!QFileInfo::exists(path) && QFileInfo(folder).isDir()) {
        const QString match = EntryInAnyCase(folder, name);
        if (!match.isEmpty())
            path = folder + u'/' + match;
    }
    return path;
}

int MediaFolderListings() { return listingCount(); }

void SetFrontPageOpener(FrontPageOpener f) { opener() = std::move(f); }

QString LastRequestedFrontPage() { return lastRequested(); }

void OpenKindFrontPage(ExerciseKind kind) { OpenFrontPage(KindInfo(kind)); }

int OpenExercise(ExerciseKind kind, const QString& givenPath)
{
    const ExerciseKindInfo& info = KindInfo(kind);
    const KindParts& parts = loaders::PartsOf(kind);
    ProgramState& s = state();
    const ListingScope listings;
    try {
        const QString path = Unquoted(givenPath);
        const QFileInfo fi(path);
        QString folder = fi.absolutePath();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        s.ExerciseFolder = folder;
        s.ExerciseFileName = fi.fileName();
        s.ExercisePath = folder + fi.fileName();
        s.FoundPageUrl.clear();
        // Only a Text Match exercise carries an attached sound.
        if (kind != ExerciseKind::TextMatch) {
            s.AttachedSoundName.clear();
            s.AttachedSoundPath.clear();
        }

        const QByteArray head = ReadExerciseBytes(path, false);
        if (IsPackage(head))
            OpenPackage(info, parts);
        else
            OpenTextFile(info, parts, path, ReadExerciseBytes(path, true));
        // The file has been read: the open dialog forgets its name.
        FrontPageDialog().FileName.clear();

        OpenFrontPage(info);
        return 0;
    } catch (const VbError& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return 7;
    }
}

int OpenTextMatchFile(const QString& p) { return OpenExercise(ExerciseKind::TextMatch, p); }
int OpenPictureMatchFile(const QString& p) { return OpenExercise(ExerciseKind::PictureMatch, p); }
int OpenSoundMatchFile(const QString& p) { return OpenExercise(ExerciseKind::SoundMatch, p); }
int OpenPicSoundFile(const QString& p) { return OpenExercise(ExerciseKind::PicSound, p); }
int OpenGridMatchFile(const QString& p) { return OpenExercise(ExerciseKind::GridMatch, p); }
int OpenMixGapFile(const QString& p) { return OpenExercise(ExerciseKind::MixGap, p); }
int OpenDialogueFile(const QString& p) { return OpenExercise(ExerciseKind::Dialogue, p); }
int OpenMultiChoiceFile(const QString& p) { return OpenExercise(ExerciseKind::MultiChoice, p); }

} // namespace qv
