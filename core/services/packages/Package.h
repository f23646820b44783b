#pragma once
// The binary exercise package: the magic "Quarvelin Binary", then the fields of the
// kind in a fixed order (2-byte Integers, 4-byte Longs, space-padded text fields of
// fixed width, and media blocks: a Long length and the bytes of one embedded file).
//
// ReadBinaryExercise turns a package into state().ExerciseLines (used from 1, one
// line per field, with the paths of the unpacked media added) and unpacks the media
// into the media cache; WriteBinaryExercise writes a package from the shared
// exercise data. Both run from one declared layout per kind.
#include "core/services/loaders/Loaders.h"
#include "core/services/packages/MediaCache.h"
#include <QFile>
#include <QString>
#include <optional>

namespace qv {

// The kind codes: "pvl"/"_vl", "pvp"/"_vp", "pvs"/"_vs", "pss"/"_ss", "pgr"/"_gr",
// "ptx"/"_tx", "pvd"/"_vd", "pvm"/"_vm", in any case. nullopt for any other code.
std::optional<ExerciseKind> PackageKindFromCode(const QString& code);
// The kind's code ("pvl", "pvp", ...).
QString PackageKindCode(ExerciseKind kind);

// The number a loader returns for a file that is no exercise file at all.
inline constexpr int kInvalidFileFormat = 321;

// The most pairs a match exercise holds: the media lists' 10,001 items (0 to 10000).
// Text Match, whose lists are sized from the file, stops there too: beyond it the
// file is refused with kInvalidFileFormat.
inline constexpr int kMaxMatchPairs = 10001;

// The longest media block a package may carry: 64 MiB. Pictures are shown at most
// window size (a few MB even uncompressed) and the longest sounds, a dialogue or a
// text read aloud, last minutes; 64 MiB holds over six minutes of CD-quality stereo
// WAV. A longer block is refused with kInvalidFileFormat before a byte of it is written.
inline constexpr qint64 kMaxMediaBlockBytes = qint64(64) * 1024 * 1024;

// Opens an exercise file for reading the way every loader does. The path is followed
// through its links and must end at a regular file before anything reads from it, so
// a named pipe, a device or a socket never blocks or floods the program. Raises 53
// when there is no such file, 75 for a folder or a file that cannot be opened, and
// kInvalidFileFormat for anything that is not a regular file.
void OpenExerciseFile(QFile& file, const QString& path);

// The whole of an exercise file (OpenExerciseFile's errors); raises 7 when it holds
// more than maxBytes, reading no more than one byte past them.
QByteArray ReadExerciseFile(const QString& path, qint64 maxBytes);
// Its first 16 bytes, where a package has its magic (OpenExerciseFile's errors).
QByteArray ReadExerciseHead(const QString& path);

// True when the file's first 16 bytes, lower-cased, are "quarvelin binary".
bool HasPackageMagic(const QString& path);

// Reads the package at path into ExerciseLines and unpacks its media in mode
// (MediaOpen, MediaView or MediaImport; see MediaCache.h).
// Returns the number of lines of ExerciseLines (lines 1..n), or 0 when the file
// does not begin with the magic: then nothing is read and ExerciseLines is left as
// it was. ExerciseLines is replaced only after the whole package has been read.
// In MediaOpen it also sets the kind's sound path: AttachedSoundPath (Text Match),
// MagSoundPath (Doz & Oro), DialogueSoundPath (Dialogue), to the unpacked sound or ""
// when the package names none. The Multi-Choice reader sets MCQuizSoundPath,
// MCQuestionSoundPaths(q) and MCQuestionPicturePaths(q) (q from 1) for the media the
// package names, in every mode, and leaves the others as they were.
// Path lines and paths are the unpacked files: the media folder & "/" & the stored
// name's last component (the name lines keep the name as stored).
// Raises (VbError): 53 no such file; 62 the file ends inside a field; 9 a count
// that is negative or beyond its kind's limit, or a Doz & Oro section named in the
// list whose count is 0; kInvalidFileFormat a Text Match pair count beyond
// kMaxMatchPairs or a media block longer than kMaxMediaBlockBytes; 5 a media block
// whose length is below 1; 52 a media name
// that is refused (see SafeMediaName); 75 a media file or folder that cannot be
// written (or a media folder that is a symbolic link); 76 TempFolder is not set.
// Counts and block lengths are checked against the bytes left before anything is
// allocated. A read that fails removes the media files it made.
int ReadBinaryExercise(const QString& path, ExerciseKind kind, int mode = MediaOpen);
// The same with a kind code; an unknown code reads nothing and returns 0.
int ReadBinaryExercise(const QString& path, const QString& kindCode, int mode = MediaOpen);

// Writes a package of the kind from the shared exercise data. A "3" is appended
// when the path does not end in one and the file name is lower-cased; an existing
// file is moved aside to "<path>_tmp<n>" while writing and deleted afterwards.
// Media blocks are read from the kind's path variables (GetFileContentBytes).
// Returns the path written; raises 75 when the file cannot be written.
QString WriteBinaryExercise(const QString& path, ExerciseKind kind);

} // namespace qv
