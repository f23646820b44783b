#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace qv {

// The eight kinds of exercise file.
enum class ExerciseKind { TextMatch, PictureMatch, SoundMatch, PicSound, GridMatch, MixGap, Dialogue, MultiChoice };

// Each opens a file of its kind (text or package), fills the shared exercise data and
// hands over to the kind's front page. Returns 0 or the number of the run-time error
// that stopped it.
int OpenTextMatchFile(const QString& path);
int OpenPictureMatchFile(const QString& path);
int OpenSoundMatchFile(const QString& path);
int OpenPicSoundFile(const QString& path);
int OpenGridMatchFile(const QString& path);
int OpenMixGapFile(const QString& path);
int OpenDialogueFile(const QString& path);
int OpenMultiChoiceFile(const QString& path);
int OpenExercise(ExerciseKind kind, const QString& path);

// What the loaders know of each kind.
struct ExerciseKindInfo {
    ExerciseKind kind;
    const char* kindCode;          // the package reader's code: "pvl", "pvp", ...
    const char* textExtension;     // ".PVL", ".PVP", ...
    const char* sideFolderSuffix;  // "_sounds", "_pics", "_files", "_dialsound"; "" for none
    const char* frontPage;         // the window the loader hands over to
    bool appendThreeToPackagePath; // a package saved under a text extension is read from path & "3"
    bool makesDisplayName;         // a single-game text file shows as name.P?? (not Multi-Choice)
    bool frontPageBeforeHiding;    // the front page loads before the program's front page hides
};
const ExerciseKindInfo& KindInfo(ExerciseKind kind);

// The path of a media file named in a text file: the name's last component (both "/"
// and "\" separate) inside sideFolder. "" for a name that cannot be used ("", ".",
// ".."). When the exact folder or file is missing, an entry whose name differs only
// in letter case is taken instead.
QString SideFolderMediaPath(const QString& sideFolder, const QString& storedName);

// The hand-over to the front page. By default the window host loads the page by its
// name (a page that is not built yet makes the load fail with error 5). Tests may
// put their own opener in its place; an empty function restores the default.
using FrontPageOpener = std::function<void(const QString& pageName)>;
void SetFrontPageOpener(FrontPageOpener opener);
// The front page the last load asked for ("" before any).
QString LastRequestedFrontPage();
// Hands over to the kind's front page as a loader does (through the opener above).
void OpenKindFrontPage(ExerciseKind kind);

} // namespace qv
