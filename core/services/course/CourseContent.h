#pragma once
// The course edition's content list: the course title, its units, and the title,
// description and package file of every exercise of each unit. The list is carried
// inside the program (":/course/course.txt") and read straight from memory into the
// course state at start-up.
#include <QByteArray>
#include <QString>
#include <functional>

namespace qv {

class StartupErrors;

// Where the program carries its content list.
inline const QString kCourseContentResource = QStringLiteral(":/course/course.txt");

// Reads a content list into the course state: CourseTitle, UnitCount, UnitNames,
// UnitExerciseCounts and the exercise tables (exercise 0..50 by unit 0..UnitCount;
// a unit of more than 50 exercises makes the tables as long as it needs).
// The text is single-byte in the code page of the build's language (LangBase:
// windows-1250 for Polish and Slovak, else windows-1252), one field a line (CR LF, a
// lone CR, or LF-only throughout, where the last break may be missing). Counts are the whole number at their line's start.
// Raises 62 when the list ends early (checked before anything is sized from a
// count), 9 for a negative count, 6 for a count beyond 32767. On an error the course
// state is left as it was.
void ReadCourseContentList(const QByteArray& bytes);

// The bytes of the content list: the program's own, or what a test put in its place.
// Empty when the program carries none.
QByteArray CourseContentListBytes();
// Tests give the content list of their choosing (an empty function: the program's own).
void SetCourseContentSourceForTests(std::function<QByteArray()> source);

// The start-up step of a course edition: the content list into the course state. An
// error (a missing list is error 326) is reported and counted as every start-up error is.
void LoadCourseContentList(StartupErrors& errors);

} // namespace qv
