// Provisional: the loaders of each kind replace these.
#include "Loaders.h"

namespace qv {
int OpenExercise(ExerciseKind, const QString&) { return 5; }
int OpenTextMatchFile(const QString& p) { return OpenExercise(ExerciseKind::TextMatch, p); }
int OpenPictureMatchFile(const QString& p) { return OpenExercise(ExerciseKind::PictureMatch, p); }
int OpenSoundMatchFile(const QString& p) { return OpenExercise(ExerciseKind::SoundMatch, p); }
int OpenPicSoundFile(const QString& p) { return OpenExercise(ExerciseKind::PicSound, p); }
int OpenGridMatchFile(const QString& p) { return OpenExercise(ExerciseKind::GridMatch, p); }
int OpenMixGapFile(const QString& p) { return OpenExercise(ExerciseKind::MixGap, p); }
int OpenDialogueFile(const QString& p) { return OpenExercise(ExerciseKind::Dialogue, p); }
int OpenMultiChoiceFile(const QString& p) { return OpenExercise(ExerciseKind::MultiChoice, p); }
} // namespace qv
