#pragma once
// What the learner reads when an exercise file cannot be opened: the file's name, what
// is wrong with it in plain words, and the error number as a detail line.
#include <QString>

class QWidget;

namespace qv {

enum class OpenFailureCause {
    NotFound,       // no file at that path
    Empty,          // a file of no bytes
    WrongKind,      // readable, but not an exercise of the kind its name says (or nothing to play)
    Damaged,        // cut short or with fields out of range
    MediaMissing,   // the exercise is there; a picture or sound it names is not (or cannot be shown)
    SpecialFile,    // a folder, a device or a pipe
    NoPermission,   // there, but the learner may not read it
    DiskFull,       // its pictures and sounds found no room on the disk
    Other,
};

// The cause of an error raised while the file at path was opened (looks at the file).
OpenFailureCause OpenFailureCauseOf(int error, const QString& path);

// The box's prompt: the heading, the file's name, the cause and "Details: error n,
// description" (the description left out when there is none).
QString OpenFailureText(int error, const QString& description, const QString& path);
// Shows that prompt in the program's box, titled with the product name.
void ShowOpenFailure(QWidget* caller, int error, const QString& description, const QString& path);

// A file named on the command line whose ending is that of no exercise kind.
void ShowUnknownFileType(QWidget* caller, const QString& path);

} // namespace qv
