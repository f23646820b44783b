#pragma once
// A teacher's own exercises, as unlike the examples as a teacher's files are: one of
// each kind in each of the six activity languages, with long words (bank words, tiles
// and pairs of 12 to 16 letters), a 30-pair vocabulary with a pair of 120 characters, a
// dialogue of 12 lines, a passage of 300 words with every gap section, a quiz of 20
// questions, and media named after the words. Written as packages by the player's own
// writer, with pictures and sounds taken from the examples.
#include <QString>
#include <QStringList>

namespace qvtest {

struct TeacherLanguage {
    const char* name;
    int activityLangBase;   // the exercise's language field
};

inline constexpr TeacherLanguage kTeacherLanguages[] = {
    {"English", 0}, {"Welsh", 300}, {"Polish", 600}, {"German", 900}, {"Spanish", 1200}, {"Slovak", 1500},
};

// The long words of the language the files are made of (12 to 16 letters each).
QStringList TeacherWords(const TeacherLanguage& language);

// Writes the teacher's files of one language into folder (made when missing) and returns
// their paths: Text, Picture, Sound, Pic-Sound and Grid Match, Doz & Oro, Dialogue and
// Multi-Choice. The program state is left as it was.
QStringList WriteTeacherFiles(const QString& folder, const TeacherLanguage& language);

} // namespace qvtest
