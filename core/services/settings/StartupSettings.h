#pragma once
// The settings and folders the program prepares as its front page loads: the
// settings file, the word-guessing game, the default exercise folder and its stored
// setting, the temporary media folder, the open dialog's folder and the
// registration of the exercise file types.
#include "platform/FileWrite.h"
#include <QString>
#include <QStringList>

namespace qv {

// The stored exercise folder (application "Quarvelin", section "Run", key "Third"); "" when none.
QString ExerciseFolderSettingValue();
void StoreExerciseFolderSetting(const QString& folder);

// A folder the program can use: an absolute path that exists as a folder (the
// "/////" that marks an unusable documents folder never is one).
bool IsUsableFolder(const QString& path);

// "hang" or "flow" from line 2 of the settings file and the UI language.
QString ChooseHangmanStyle(const QString& gameLine, int langBase);

// The 32 extensions registered as the player's, in registration order.
QStringList AssociatedExtensions();

// Creates a folder (and its missing parents) unless it exists; raises 75 when it cannot
// (RaiseFolderNotWritable).
void MakeFolder(const QString& path);
// The same for a folder only this user may enter (mode 0700); through a link only
// when the learner made it and it leads to a folder of theirs. Raises 75 otherwise.
void MakePrivateFolder(const QString& path);

// Error 75 ("Path/File access error") in the learner's words: the folder that could not
// be made or written in, why (found by looking at it now), and what to do. A full disk
// is error 61 with its own text.
[[noreturn]] void RaiseFolderNotWritable(const QString& folder);
// The same when the error number of the call that failed is known: why is taken from it
// (0: looked for at the folder, as above).
[[noreturn]] void RaiseFolderNotWritable(const QString& folder, int systemError);
// The text of that error: the headline, the folder, the cause and what to do.
QString FolderNotWritableText(const QString& folder, platform::FolderTrouble trouble, int systemError);

// The exercise folder that line 1 of the settings file names: a leading "~/" (or "~"
// alone) is the user's home folder, and a relative path is taken from the folder that
// holds the settings file (configPath); an absolute path stays as written.
QString NamedExerciseFolder(const QString& line, const QString& configPath);

// Runs every start-up step of the settings, in order: reads or writes qv.config,
// sets HangmanStyle, DocumentsPath, ExerciseFolderSetting, TempFolder, TempEnvName
// and the open dialog's starting folder, and registers the file types. Raises the
// run-time error of a step that fails.
void PrepareSettingsAndFolders();

} // namespace qv
