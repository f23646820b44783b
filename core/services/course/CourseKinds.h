#pragma once
// What the course pages know of the exercises they list: the kind of each listed
// file, its colours and name on the course page, the loader its path calls, the
// folder the course's packages live in, and the name the front page shows.
#include "core/services/loaders/Loaders.h"
#include <QColor>
#include <QString>
#include <optional>

namespace qv {

// The look of one kind on the course page.
struct CourseKindStyle {
    ExerciseKind kind;
    QString ending;         // the file's last four characters, compared exactly
    int nameText;           // the kind's name: UIText(LangBase + nameText)
    QColor textColour;      // description of a hovered or selected row
    QColor buttonColour;    // number square of a hovered or selected row
};

// The eight kinds in the course page's order: Text, Picture, Sound, Pic-Sound, Grid,
// Doz & Oro, Dialogue, Multi-Choice (KindTextColours / KindButtonColours 1..8).
const CourseKindStyle* CourseKindStyles();
inline constexpr int kCourseKindCount = 8;

// The style of a listed file by its last four characters ("pvl3", "pvp3", "pvs3",
// "pss3", "pgr3", "ptx3", "pvd3", "pvm3", exactly); nullptr for any other file.
const CourseKindStyle* CourseRowStyle(const QString& file);

// A row's description line: the description, " - " and the kind's name, or the kind's
// name alone when the description is empty; a file of no known kind keeps its description.
QString CourseDescriptionLine(const QString& description, const QString& file);

// The loader a path calls, by its end in lower case: "vl3"/"vl" Text Match, "vp3"/"vp"
// Picture Match, "vm3"/"vm" Multi-Choice, "vs3"/"vs" Sound Match, "ss3"/"ss"
// Pic-Sound, "tx3"/"tx" Doz & Oro, "vd3"/"vd" Dialogue, "gr3"/"gr" Grid Match.
// nullopt for a path shorter than 5 characters or with none of these ends.
std::optional<ExerciseKind> CourseLoaderKind(const QString& path);

// The folder of the course's packages, which the content list's paths are written
// from: the program's own folder, unless the build sets QV_COURSE_DIR (a relative
// one is taken from the program's folder).
QString CourseFolder();
// Tests put the course folder where they like (nullopt: the build's).
void SetCourseFolderForTests(std::optional<QString> folder);

// The full path of a listed file inside the course folder. "\" separates folders as
// "/" does. Raises 52 for a name that would leave the folder: empty, absolute (also
// "C:..." and "\\server..."), holding a ".." component, or reaching outside it
// through a symbolic link.
QString CourseExercisePath(const QString& courseFolder, const QString& listedFile);

// The name the kind's front page shows for a course exercise: "(" label ") " title,
// the label being the exercise's number, or unit "." number in a course of two or more
// units.
QString CourseExerciseName(int unitCount, int unit, int exercise, const QString& title);

} // namespace qv
