#pragma once
#include "core/services/kinds/ExerciseKinds.h"
#include <QString>
#include <functional>
#include <optional>

namespace qv {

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

// What the loaders know of each kind: its facts (ExerciseKinds.h).
using ExerciseKindInfo = ExerciseKindFacts;
inline const ExerciseKindInfo& KindInfo(ExerciseKind kind) { return KindFacts(kind); }

// The path of a media file named in a text file: the name's last component (both "/"
// and "\" separate) inside sideFolder. "" for a name that cannot be used ("", ".",
// ".."). When the exact folder or file is missing, an entry whose name differs only
// in letter case is taken instead.
// Within one load each folder is listed once, however many names it is asked for.
QString SideFolderMediaPath(const QString& sideFolder, const QString& storedName);
// How many folders the loaders have listed so far to find a name in another letter case.
int MediaFolderListings();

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
