#pragma once
// The media cache: the folders under TempFolder into which the pictures and sounds
// of a package are unpacked (play/, view/ and import/, each with audio/ and
// images/). A file already there is used as it is and never rewritten.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <vector>

namespace qv {

// Which folder of the cache ExtractMediaFile fills.
enum MediaMode : int {
    MediaOpen = 0,     // "play": every package the player opens
    MediaView = 1,     // "view"
    MediaImport = 2,   // "import"
};

// The mode folder's name ("play", "view", "import"); raises 5 for any other mode.
QString MediaModeFolder(int mode);

// A media name stored in a file, reduced to its last path component ("/" and "\"
// both separate). Returns "" for a name that cannot be used: empty, ".", "..",
// or one holding a NUL byte.
QString SafeMediaName(const QString& storedName);

// Puts one embedded file into TempFolder/<mode folder>/<subFolder>/<fileName>
// unless a file of that name is already there. Sets MediaFolder and MediaPath
// (subFolder "" only makes the mode folder and leaves both as they were).
// The name keeps only its last component (see CacheFileName for a name too long for
// the file system); a name that is refused raises 52, a folder that cannot be made or
// a file that cannot be written raises 75 (76 when TempFolder is not set). Nothing is
// written through a symbolic link: TempFolder is opened once per writer without
// following one (see OpenTempFolder), and every folder and file below it is made and
// opened relative to its parent's handle, again following none. The folders it
// creates are private (mode 0700).
void ExtractMediaFile(const QByteArray& bytes, const QString& fileName, const QString& subFolder, int mode);

// The name a media file is stored under in the cache: its own, or, when its bytes in
// the file system's encoding exceed the 255 a file name may hold (200 accented letters
// are 400 bytes), its beginning cut to fit, "~" and ten hex digits of a hash of the
// whole name, and its extension (when that is short), so that it stays unique and
// the same name always lands on the same file.
QString CacheFileName(const QString& safeName);

// A private folder inside the folder whose handle is `at`: made (0700) when missing,
// then opened (O_DIRECTORY, close-on-exec) without following a link; the caller closes
// it. An entry there that is not a real folder (a link to one included) raises 75, a
// folder that cannot be made 75 (or the disk-full error).
int OpenPrivateFolder(int at, const QByteArray& name);

// Closes a folder handle when it goes.
struct FolderHandle {
    int fd = -1;
    explicit FolderHandle(int f) : fd(f) {}
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
};

// TempFolder, opened for the cache (O_DIRECTORY, close-on-exec); the caller closes it.
// The folder is made private when missing. A link there is followed only when it is
// the folder this process found there first (the learner's own link to a folder of
// theirs, which start-up accepts); a link put in its place later, or anything else
// that is not a folder of this user, raises 75. 76 when TempFolder is not set.
int OpenTempFolder();
// Notes the folder now at TempFolder as the one the cache uses (start-up calls it once
// it has made the folder; the first OpenTempFolder does the same when no one has).
void RememberTempFolder();

// Puts the media of one package into the cache, as ExtractMediaFile does for each, with
// the folders made, checked and opened once for all of them. Each file is created in
// one exclusive step that follows no link; a write that fails leaves no file behind.
// The files it made are removed again when it is destroyed without keep() (a package
// refused half-way leaves nothing in the cache).
class MediaWriter {
public:
    // Raises 5 for a mode no caller passes and 76 when TempFolder is not set.
    explicit MediaWriter(int mode);
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    // Starts the file fileName of subFolder: sets MediaFolder and MediaPath as
    // ExtractMediaFile does and returns true when the file is new and its bytes are to
    // follow (write, then end); false when a file of that name is there already and is
    // used as it is. Raises as ExtractMediaFile does.
    bool begin(const QString& fileName, const QString& subFolder);
    void write(const char* data, qint64 size);   // raises 75; the new file is removed
    void end();                                  // raises 75; the new file is removed
    // The whole of one file: begin, write, end.
    void put(const QByteArray& bytes, const QString& fileName, const QString& subFolder);

    // The file fileName of subFolder made from `length` bytes at `offset` of the open file
    // `source`, which is read at those places only (its own position does not move). Sets
    // MediaFolder and MediaPath and refuses a name or a folder as begin() does; the file
    // itself is made and filled by a thread of the folder's own while the caller reads on,
    // the folder's files in the order asked, each as begin() would (a name already there is
    // used as it is). The source stays open until finish().
    void copy(int source, qint64 offset, qint64 length, const QString& fileName, const QString& subFolder);
    // Waits for every copy asked for; raises the failure of the first that failed in the
    // order asked, as write and end do (75 or the disk-full error), or 62 when the source
    // ended before the bytes did. A caller that fails after asking for copies calls it
    // first: a copy that failed came before its own failure.
    void finish();

    // True when a name met was already there and not made by this writer (after finish).
    bool foundOthers() const { return m_foundOthers; }
    // The files made so far stay when the writer is destroyed.
    void keep() { m_kept = true; }

private:
    struct Folder {
        QString name;
        QString path;
        int fd = -1;
    };
    struct Lane;
    void open();   // the temporary and mode folders, once
    const Folder& folder(const QString& subFolder);
    // Checks a stored name, sets MediaFolder and MediaPath; the name in the cache.
    QString placeName(const Folder& f, const QString& fileName);
    void drop();   // removes the file being written
    // Waits for the folders' threads and takes over what they made; the first failure, if
    // one failed: its order and its error.
    std::pair<qint64, int> joinLanes(bool cancel);

    int m_mode;
    QString m_modePath;
    int m_tempFd = -1;
    int m_modeFd = -1;
    std::vector<Folder> m_folders;
    QSet<QString> m_made;       // "sub/name" of every file this writer made
    std::vector<std::pair<int, QByteArray>> m_madeFiles;   // folder handle, native name
    bool m_foundOthers = false;
    bool m_kept = false;
    int m_fd = -1;              // the file being written
    int m_dirFd = -1;
    QByteArray m_name;
    std::vector<std::unique_ptr<Lane>> m_lanes;   // one per folder copied into
    qint64 m_copies = 0;        // copies asked for
};

// Opening a package again: the play folders are kept when the package about to be
// unpacked is the one they hold whole (same path, size, modification time and content).
// The package reader records that package after it has unpacked it into play folders
// this player emptied, and asks here before it unpacks one.
struct UnpackedPackage {
    QString path;          // absolute
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 contentHash = 0;
    bool operator==(const UnpackedPackage&) const = default;
};
// The package the play folders hold, or nullopt.
std::optional<UnpackedPackage> RecordedPlayPackage();
// Before a package is unpacked in mode "open": keeps the folders when `next` is the
// package they hold (the content hash is asked of `hashOf` only when all else agrees),
// else empties them when an emptying is due. Returns true when they are kept.
bool SettlePlayMediaFolders(const UnpackedPackage& next, const std::function<quint64()>& hashOf);
// After a package was unpacked whole in mode "open" with every media name new.
void RecordPlayPackage(const UnpackedPackage& unpacked);

// Which group of folders ClearMediaFolders empties.
enum class MediaFolderGroup { Play, View, Import };

// Empties audio/ and images/ of the group's folder (files only; subfolders and
// errors are left alone). A folder holding files and no subfolder is renamed aside and
// made anew when next written; its files are deleted on a thread of their own, with
// any folder set aside earlier that is still there. For Play it first looks for other player windows
// (FindOtherPlayerWindow) and deletes nothing when one is open. When the play folders
// hold a package unpacked whole, their emptying waits for the next package to be
// unpacked: if that is the same package, they are kept (SettlePlayMediaFolders).
void ClearMediaFolders(MediaFolderGroup group);
// Starts deleting the folders set aside by the emptyings since the last call (an emptying
// before a package is unpacked leaves them until its files are in: the media writer's end
// and the package reader's call it).
void DeleteEmptiedFolders();
// Waits at most `milliseconds` for the folders set aside to be deleted; true when none is
// left to delete.
bool WaitForEmptiedFolders(int milliseconds);
inline void ClearPlayMediaFolders() { ClearMediaFolders(MediaFolderGroup::Play); }
inline void ClearViewMediaFolders() { ClearMediaFolders(MediaFolderGroup::View); }
inline void ClearImportMediaFolders() { ClearMediaFolders(MediaFolderGroup::Import); }

// True when a window title counts as another player window: it holds "Quarvelin
// Play" but not the front page's caption suffix (UI 497), or it holds one of the
// six worksheet window titles. Case counts.
bool IsOtherPlayerWindowTitle(const QString& title);

// Sets OtherWindowOpen (-1 or 0) from the titles of this process's windows other
// than the program's front page (hidden ones included) and those that other
// running players of the same user publish. Returns true when one counts.
bool FindOtherPlayerWindow();

// The titles of this process's top-level player windows (all loaded forms).
QStringList OwnWindowTitles();

// Publishes this process's window titles for the other players of the same user
// (platform::otherInstances()) now and again whenever a window is shown, hidden,
// retitled or deleted. ExtractMediaFile and FindOtherPlayerWindow start it; the
// program may call it once at start-up.
void StartPublishingWindowTitles();

// The whole file's bytes; empty when there is no file. A read failure shows the
// error in a message box titled "GetFileContentBytes" and returns no bytes.
QByteArray GetFileContentBytes(const QString& path);

// part 1: the name before its last "."; part 2: the last "." and what follows;
// any other part "". Without a ".": part 1 the whole name, part 2 "".
QString SplitFileName(const QString& fileName, int part);

} // namespace qv
