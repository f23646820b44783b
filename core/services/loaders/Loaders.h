#pragma once
#include <QString>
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

} // namespace qv
