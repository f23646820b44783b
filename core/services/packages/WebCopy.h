#pragma once
// Web copies: an exercise text file that a browser saved from a web page, without
// its media folder beside it. The player finds the page's address, downloads the
// exercise and its pictures and sounds from the page's folder into a private web-copy
// folder of its own, and shows the progress in frmWebLoad.
//
// The loaders call one entry point, after reading a text file into the shared data and
// before they set the side-folder media paths:
//
//     if (!OpenWebCopyIfNeeded(kind, path, cameBySingleLineFallback))
//         ... set the media paths from the side folder as usual ...
//     ... later, at the end of the text path:
//     UnloadWebLoadWindow();
//
// `path` is the file the loader read; `cameBySingleLineFallback` is true when the file
// had no CR line ends (the whole content stood in its first line field) and the loader
// read it by the single-line fallback. The entry point reads ExerciseFolder,
// ExerciseBaseName, SingleGameCode, the kind's media names (and ItemCount or
// MCQuestionCount) from the shared state.
//
// When it returns true, the file was a web copy and the media paths are set:
// ExercisePath is the downloaded exercise and every named media file has its path in
// the web-copy folder (an empty name gives an empty path). For Text Match, Doz & Oro
// and Dialogue a page that cannot be found shows its message and empties the sound's
// name and path; the function still returns true. A page that cannot be found for
// the other kinds, or a failed download of any kind, shows the messages and ends the
// program (EndProgram, which unwinds the caller). A single game whose activity code
// does not stand in the page's address raises 5.
#include "core/services/loaders/Loaders.h"
#include <QString>

namespace qv {

// What the downloads need of frmWebLoad (the window implements it; it is loaded by
// its name, "frmWebLoad").
class WebLoadProgress {
public:
    virtual ~WebLoadProgress() = default;
    virtual void HideMarks() = 0;
    virtual void ShowMark(int index) = 0;   // mark 0..15, repainted at once
};

// The web-copy test: true when the kind can have web copies (not Grid Match), the file
// came by the single-line fallback or ExerciseBaseName ends in "]" and its side folder
// (ExerciseFolder & ExerciseBaseName & suffix) is missing, and, for Text Match, Doz &
// Oro and Dialogue, a sound is named, for Multi-Choice any media file is named.
bool IsWebExerciseCopy(ExerciseKind kind, bool cameBySingleLineFallback);

// The part of the test on the data: the kind can have web copies and names the media
// it would download (a sound for Text Match, Doz & Oro and Dialogue, any media file
// for Multi-Choice; Picture, Sound and Pic-Sound Match always).
bool NamesWebMedia(ExerciseKind kind);

// Runs the test and, when it holds, OpenWebCopy. See above.
bool OpenWebCopyIfNeeded(ExerciseKind kind, const QString& path, bool cameBySingleLineFallback);

// The web road of a file the caller has already found to be a web copy: the lookup,
// the downloads, the marks and the messages (LoadWebExerciseCopy); returns true, as
// the media paths are then set (or the sound dropped).
bool OpenWebCopy(ExerciseKind kind, const QString& path);

// The lookup, the downloads, the marks and the messages of a web copy.
void LoadWebExerciseCopy(ExerciseKind kind, const QString& path);

// Unloads frmWebLoad when it is loaded (the loader's last step on a text file).
void UnloadWebLoadWindow();

// The name of the page a copy came from: ExerciseBaseName less its last three
// characters when it ends in "]" (lesson[1] -> lesson, lesson[12] -> lesson[); less a
// browser's numbered-copy mark "(n)" or " (n)" (lesson(1), lesson (12) -> lesson);
// else the name itself.
QString PageBaseName(const QString& exerciseBaseName);

// The address base: without a single-game code the page address less its last four
// characters (".htm"); with one, the address before the code's first occurrence
// followed by pageBaseName (raises 5 when the code is not in the address).
QString WebAddressBase(const QString& foundPageUrl, const QString& singleGameCode, const QString& pageBaseName);

// The private per-user folder that holds the downloaded copies (mode 0700): the
// platform's temporary folder & "/web". Created when missing; raises 75 when it
// cannot be made.
QString WebCopyFolder();

// A media file's address: base & side-folder suffix & "/" & the name's last
// component, percent-encoded ("" for a name that is refused).
QString WebMediaAddress(const QString& base, const QString& suffix, const QString& mediaName);

} // namespace qv
