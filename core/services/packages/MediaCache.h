#pragma once
// The media cache: the folders under TempFolder into which the pictures and sounds
// of a package are unpacked (play/, view/ and import/, each with audio/ and
// images/). A file already there is used as it is and never rewritten.
#include <QByteArray>
#include <QString>
#include <QStringList>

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
// The name keeps only its last component; a name that is refused raises 52, a
// folder that cannot be made or a file that cannot be written raises 75 (76 when
// TempFolder is not set). Nothing is written through a symbolic link. The folders
// it creates are private (mode 0700).
void ExtractMediaFile(const QByteArray& bytes, const QString& fileName, const QString& subFolder, int mode);

// Which group of folders ClearMediaFolders empties.
enum class MediaFolderGroup { Play, View, Import };

// Empties audio/ and images/ of the group's folder (files only; subfolders and
// errors are left alone). For Play it first looks for other player windows
// (FindOtherPlayerWindow) and deletes nothing when one is open.
void ClearMediaFolders(MediaFolderGroup group);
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
