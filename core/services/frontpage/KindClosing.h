#pragma once
#include <QString>

namespace qv {

// What every kind front page does as it closes: in the course edition it shows the
// course page; otherwise it points the front page's open dialog at the folder of
// the exercise just closed (the default exercise folder after a web copy or a file
// from a temporary folder), forgets the exercise's name, and then either ends the
// program (started with a file: the exercise folder is stored first) or shows the
// program's front page again.
enum class CommandLineClosing {
    EndProgram,          // a page opened from the command line always ends the program
    EndWhenFolderKept,   // it ends the program only when there is an exercise folder to
                         // keep; without one the program's front page comes back
};
void KindFrontPageClosing(CommandLineClosing rule = CommandLineClosing::EndProgram);

// A single game that cannot start tells the learner why: the page sets the reason its
// tile would show before it starts the game (empty: none), and the closing above shows
// it in a box when the page closes before the game has started. The page clears it once
// the game runs.
void SetSingleGameRefusal(const QString& reason);
QString SingleGameRefusal();
// True once the reason has been shown, until the next one is set: the page's failed load
// then needs no message of its own.
bool SingleGameRefusalTold();

// True for a folder that only holds files for a while: one whose path holds "temp"
// in any letter case, or one at or under the system's temporary folder or the
// player's own temporary and web-copy folders. Such a folder is never kept as the
// learner's exercise folder.
bool IsTemporaryFolder(const QString& folder);

// True when the name is that of a web copy: "]" is the fifth or sixth character
// from its end (a name shorter than six characters is none).
bool IsWebCopyName(const QString& fileName);

} // namespace qv
