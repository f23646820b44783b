#pragma once
// The loaders' per-kind parts: reading a text file from a FieldCursor, taking the
// fields out of ExerciseLines after a package, and the media paths of a text file.
// OpenExercise (Loaders.cpp) runs them in the frame shared by all eight kinds.
#include "Loaders.h"
#include "TextFields.h"
#include "core/runtime/Variant.h"

namespace qv::loaders {

struct KindParts {
    // Clears what the kind clears before and after reading a text file (may be null).
    void (*beforeText)();
    void (*readText)(FieldCursor& fields);
    void (*afterText)();
    // Sets the media paths of a local text file from its side folder (null for a kind
    // without media).
    void (*localMediaPaths)(const QString& sideFolder);
    // Clears what the kind clears before a package is read (may be null).
    void (*beforePackage)();
    // Copies the kind's fields out of ExerciseLines (lines 1..lineCount).
    void (*takePackage)(int lineCount);
};

const KindParts& PartsOf(ExerciseKind kind);

extern const KindParts kTextMatchParts, kPictureMatchParts, kSoundMatchParts, kPicSoundParts, kGridMatchParts;
extern const KindParts kMixGapParts, kDialogueParts, kMultiChoiceParts;

// ---- Helpers shared by the readers ---------------------------------------
// The language field: the base of the activity texts; a value that is not one of
// the six bases (0, 300, 600, 900, 1200, 1500) gives 0.
Variant LanguageBase(const QString& field);
Variant LanguageBase(double value);
// The numeric value of a count written as a line, as an assignment converts it
// (error 13 when it is not a number, 6 when it does not fit a Long).
int CountValue(const QString& line);
// Raises 9 unless 0 <= n <= max.
void CheckCount(int64_t n, int64_t max);
// ExerciseLines(i) as text and as a whole number.
QString LineText(int i);
int LineNumber(int i);

} // namespace qv::loaders
