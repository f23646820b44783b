#pragma once
// Opening a course exercise: the course pages open packages only. The package is read
// and its fields taken as the kind's own loader takes them; the front page then names
// the exercise by its course label and title, and the kind's front page opens in place
// of the course page.
#include "core/services/loaders/Loaders.h"
#include "core/services/packages/Package.h"
#include <QString>

namespace qv {

class Form;

// The number a course loader returns for a file that is not a package.
inline constexpr int kNotAPackageError = kInvalidFileFormat;

// Opens the package at path as an exercise of kind and names it shownName
// (ExerciseFileName); hides coursePage and opens the kind's front page (the Dialogue
// page opens before the course page hides). Returns 0, or the number of the run-time
// error that stopped it: 53 no such file, 75 a file that cannot be read,
// kInvalidFileFormat also for a pipe, a device or anything else that is no regular file,
// kNotAPackageError when the file (or its "3" twin, read for every kind but Text
// Match when the path does not end in "3") does not begin with the package magic,
// 5 when the kind's front page is not part of the program, the front page's own
// errors (364 when it refused the data), or the package reader's.
int OpenCourseExercise(ExerciseKind kind, const QString& path, const QString& shownName, Form* coursePage);

// The description of an error a course loader returned.
QString CourseErrorDescription(int number);

} // namespace qv
