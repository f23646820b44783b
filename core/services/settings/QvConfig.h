#pragma once
// The settings file qv.config: line 1 the exercise folder mode, line 2 the
// word-guessing game, line 3 the password option (read, never used). Lines end with
// CR LF; further lines are ignored. It lives in the program's folder, or in the
// user's configuration folder when the program's folder cannot be written.
#include <QByteArray>
#include <QString>

namespace qv {

// The word on line 3 that switches the password option off.
QString PasswordOffWord();

struct QvConfigLines {
    QString mode;       // "" when the file has no such line
    QString game;
    QString password;
};

// The settings file in use: the program folder's, else the per-user one; "" when neither exists.
QString ExistingQvConfigPath();

// The three lines a new file holds for a UI language.
QByteArray DefaultQvConfigBytes(int langBase);

// Writes the new file (program folder, else the per-user configuration folder) and
// returns its path; raises 75 when neither can be written.
QString WriteDefaultQvConfig(int langBase);

// Lines 1 to 3, each trimmed; a line the file does not have is "". Raises 53 when
// the file is gone and 75 when it cannot be read.
QvConfigLines ReadQvConfig(const QString& path);

} // namespace qv
