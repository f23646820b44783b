#pragma once
#include <QString>

namespace qv {

// What every kind front page does as it closes: in the course edition it shows the
// course page; otherwise it points the front page's open dialog at the folder of
// the exercise just closed (the default exercise folder after a web copy or a file
// from a temporary folder), forgets the exercise's name, and then either ends the
// program (started with a file: the exercise folder is stored first) or shows the
// program's front page again.
void KindFrontPageClosing();

// True for a folder that only holds files for a while: one whose path holds "temp"
// in any letter case, or one at or under the system's temporary folder or the
// player's own temporary and web-copy folders. Such a folder is never kept as the
// learner's exercise folder.
bool IsTemporaryFolder(const QString& folder);

// True when the name is that of a web copy: "]" is the fifth or sixth character
// from its end (a name shorter than six characters is none).
bool IsWebCopyName(const QString& fileName);

} // namespace qv
