// The course edition's content list: read from memory into the course state at
// start-up, the program's own list, and lists that are cut short or hold bad counts.
#include "test_course_support.h"
#include "core/services/startup/Startup.h"
#include "core/windows/frmSplash.h"
#include <QApplication>

using namespace qv;
using namespace coursetest;

namespace {

// Adds nothing to CourseTest; it gives these tests a suite name of their own.
class CourseContentTest : public CourseTest {
protected:
};

} // namespace

TEST_F(CourseContentTest, TwoUnitListFillsTheCourseState)
{
    // The list is plain lines: course title, number of units, then for each unit its name, its
    // exercise count and three lines per exercise, the file last.
    ReadCourseContentList(FileBytes(CourseFixture(QStringLiteral("two-units.txt"))));
    const ProgramState& s = state();
    EXPECT_EQ(s.CourseTitle, QStringLiteral("Spanish Course"));
    EXPECT_EQ(s.UnitCount, 2);
    // Slot 0 exists but units count from 1, so two units need an upper bound of 2.
    EXPECT_EQ(s.UnitNames.lbound(), 0);
    EXPECT_EQ(s.UnitNames.ubound(), 2);
    EXPECT_EQ(s.UnitNames[1], QStringLiteral("Words"));
    EXPECT_EQ(s.UnitNames[2], QStringLiteral("Sentences"));
    EXPECT_EQ(s.UnitExerciseCounts[1], 3);
    EXPECT_EQ(s.UnitExerciseCounts[2], 4);
    // Fifty places for each unit, by (exercise, unit).
    EXPECT_EQ(s.UnitExerciseTitles.ubound(1), 50);
    EXPECT_EQ(s.UnitExerciseTitles.ubound(2), 2);
    EXPECT_EQ(s.UnitExerciseFiles.ubound(1), 50);
    EXPECT_EQ(s.UnitExerciseDescriptions.ubound(2), 2);
    EXPECT_EQ(s.UnitExerciseTitles(2, 1), QStringLiteral("Nature"));
    EXPECT_EQ(s.UnitExerciseDescriptions(2, 1), QString());   // an empty line is an empty description
    EXPECT_EQ(s.UnitExerciseFiles(2, 1), QStringLiteral("unit1\\nature.pvp3"));
    EXPECT_EQ(s.UnitExerciseTitles(4, 2), QStringLiteral("Food again"));
    EXPECT_EQ(s.UnitExerciseDescriptions(4, 2), QStringLiteral("Revision"));
    EXPECT_EQ(s.UnitExerciseFiles(4, 2), QStringLiteral("unit2\\food.pvl3"));
    // Unit 2 has four exercises; place 5 still lies within the table's fifty, so it reads as empty
    // and raises no error.
    EXPECT_EQ(s.UnitExerciseTitles(5, 2), QString());
}

TEST_F(CourseContentTest, ListsWithLineFeedsOnlyOrSingleByteLettersReadTheSame)
{
    QByteArray list = ContentList(QStringLiteral("Curso de espa\u00F1ol"), {{QStringLiteral("Unidad 1"), Exercises(2)}});
    ReadCourseContentList(list);
    EXPECT_EQ(state().CourseTitle, QStringLiteral("Curso de espa\u00F1ol"));   // byte 0xF1 of windows-1252

    list.replace("\r\n", "\n");
    // chopped(1) removes the final line feed, so the last file name ends with the data. ResetState
    // keeps values of an earlier read from satisfying the checks.
    for (const QByteArray& lf : {list, list.chopped(1)}) {   // the last break may be missing
        ResetState();
        ReadCourseContentList(lf);
        EXPECT_EQ(state().CourseTitle, QStringLiteral("Curso de espa\u00F1ol"));
        EXPECT_EQ(state().UnitExerciseCounts[1], 2);
        EXPECT_EQ(state().UnitExerciseFiles(2, 1), QStringLiteral("food.pvl3"));
    }
}

TEST_F(CourseContentTest, TheListIsReadInTheCodePageOfTheBuildsLanguage)
{
    // Read at start-up before FontCharset is set: the UI language decides.
    struct Case { int langBase; QString title; };
    const Case cases[] = {
        {10000, QStringLiteral("Kurs j\u00B9zyka")},
        {20000, QStringLiteral("Kurs j\u0105zyka")},   // 0xB9 is a with ogonek in windows-1250
        {22000, QStringLiteral("Kurs j\u0105zyka")},
    };
    for (const Case& c : cases) {
        ResetState();
        state().LangBase = c.langBase;
        // Held at 0 in the three cases, so a different title can come from LangBase alone.
        state().FontCharset = 0;
        // The hex escape ends at the z, which is not a hex digit. A unit with a count of 0 is
        // valid and has no exercise lines.
        ReadCourseContentList(QByteArray("Kurs j\xB9zyka\r\n1\r\nUnit\r\n0\r\n"));
        EXPECT_EQ(state().CourseTitle, c.title) << c.langBase;
    }
}

TEST_F(CourseContentTest, AUnitOfMoreThanFiftyExercisesSizesTheTablesFromItsCount)
{
    // The units share the exercise tables, so the larger count sets the first dimension for both:
    // the unit of two exercises also gets 60 places.
    UseCourse(QStringLiteral("Big"), {{QStringLiteral("Small"), Exercises(2)}, {QStringLiteral("Large"), Exercises(60)}});
    const ProgramState& s = state();
    EXPECT_EQ(s.UnitExerciseCounts[2], 60);
    EXPECT_EQ(s.UnitExerciseTitles.ubound(1), 60);
    EXPECT_EQ(s.UnitExerciseFiles.ubound(1), 60);
    EXPECT_EQ(s.UnitExerciseDescriptions.ubound(1), 60);
    EXPECT_EQ(s.UnitExerciseTitles(60, 2), QStringLiteral("Exercise 60"));
    EXPECT_EQ(s.UnitExerciseDescriptions(51, 2), QStringLiteral("Step 51"));
}

TEST_F(CourseContentTest, BadListsRaiseAndLeaveTheCourseAsItWas)
{
    // Running out of lines raises 62, a negative count 9 and a count above 32767 raises 6. 30000
    // units is within range, so that case fails for want of lines. In the first case two exercises
    // need six lines and four are there.
    struct Case {
        const char* what;
        QByteArray list;
        int error;
    } cases[] = {
        {"cut short inside an exercise", "Course\r\n1\r\nUnit\r\n2\r\nA\r\nB\r\na.pvl3\r\nC\r\n", 62},
        {"no exercise count", "Course\r\n1\r\nUnit\r\n", 62},
        {"more units than lines", "Course\r\n30000\r\nUnit\r\n0\r\n", 62},
        {"more exercises than lines", "Course\r\n1\r\nUnit\r\n20000\r\nA\r\nB\r\nC\r\n", 62},
        {"negative unit count", "Course\r\n-1\r\n", 9},
        {"negative exercise count", "Course\r\n1\r\nUnit\r\n-3\r\n", 9},
        {"count beyond 32767", "Course\r\n40000\r\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts from a good course, which the failed read must leave in place. A reader
        // that filled these fields while still parsing would break this.
        UseCourse(QStringLiteral("Before"), {{QStringLiteral("Unit"), Exercises(3)}});
        try {
            ReadCourseContentList(c.list);
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_EQ(state().CourseTitle, QStringLiteral("Before"));
        EXPECT_EQ(state().UnitCount, 1);
        EXPECT_EQ(state().UnitExerciseCounts[1], 3);
    }
}

TEST_F(CourseContentTest, TheProgramCarriesASampleCourseOfTheExamplePackages)
{
    const QByteArray own = CourseContentListBytes();
    ASSERT_FALSE(own.isEmpty());
    ReadCourseContentList(own);
    const ProgramState& s = state();
    // Without a unit the loops below would check nothing and pass.
    ASSERT_GE(s.UnitCount, 1);
    for (int u = 1; u <= s.UnitCount; ++u) {
        for (int e = 1; e <= s.UnitExerciseCounts[u]; ++e) {
            const QString file = s.UnitExerciseFiles(e, u);
            SCOPED_TRACE(file.toStdString());
            EXPECT_NE(CourseRowStyle(file), nullptr);
            // QV_SOURCE_DIR is joined to the literal at compile time, so it must itself be a
            // string literal.
            EXPECT_TRUE(QFileInfo::exists(CourseExercisePath(QStringLiteral(QV_SOURCE_DIR "/examples"), file)));
        }
    }
}

TEST_F(CourseContentTest, SplashOfACourseEditionReadsTheListFromMemoryNotFromAStrayTemporaryFile)
{
    // A file left behind under the name the list once passed through.
    const QString stray = QDir(folders->temp).filePath(QStringLiteral("temptxtfile.txt"));
    {
        // The inner block closes the file, which writes it out before the splash loads. Its list
        // is well formed, so reading it by mistake would show as another title, not as an error.
        QFile f(stray);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Stray Course\r\n1\r\nStray Unit\r\n0\r\n");
    }
    folders->env[QStringLiteral("TEMP")] = folders->temp;
    folders->env[QStringLiteral("Temp")] = folders->temp;
    const QByteArray list = FileBytes(CourseFixture(QStringLiteral("two-units.txt")));
    SetCourseContentSourceForTests([list] { return list; });

    frmSplash& splash = Host().load<frmSplash>();
    EXPECT_TRUE(startupErrorPrompts.isEmpty()) << startupErrorPrompts.join(u'\n').toStdString();
    EXPECT_EQ(state().CourseTitle, QStringLiteral("Spanish Course"));
    EXPECT_EQ(state().UnitCount, 2);
    EXPECT_TRUE(splash.Label2.Visible());
    EXPECT_EQ(splash.Label2.Caption(), QStringLiteral("Spanish Course"));
    EXPECT_TRUE(QFileInfo::exists(stray));   // neither read nor deleted
}

TEST_F(CourseContentTest, SplashReportsAMissingOrBrokenListAsAStartUpError)
{
    // The empty list gives 326; the other announces three units and then ends, which gives 62.
    // Either way the splash counts one error, no units are loaded and the program keeps running.
    for (const QByteArray& list : {QByteArray(), QByteArray("Course\r\n3\r\n")}) {
        SCOPED_TRACE(list.toStdString());
        // Prompts and host start afresh, so the single prompt counted below belongs to this pass.
        startupErrorPrompts.clear();
        Host().resetForTests();
        SetCourseContentSourceForTests([list] { return list; });
        frmSplash& splash = Host().load<frmSplash>();
        ASSERT_EQ(startupErrorPrompts.size(), 1);
        // The carriage return after the number keeps a longer one, such as 620, from matching.
        EXPECT_TRUE(startupErrorPrompts[0].startsWith(list.isEmpty() ? QStringLiteral("Runtime Error 326\r")
                                                              : QStringLiteral("Runtime Error 62\r")));
        EXPECT_EQ(splash.StartupErrorCount(), 1);
        EXPECT_EQ(state().UnitCount, 0);
        EXPECT_FALSE(Host().programEnded());
    }
}

TEST_F(CourseContentTest, OnlyACourseEditionReadsTheList)
{
    state().CourseBuild = false;
    int asked = 0;
    // The source counts its calls and returns a valid list, so an unwanted read would show in
    // asked and in the title.
    SetCourseContentSourceForTests([&asked] {
        ++asked;
        return QByteArray("Course\r\n1\r\nUnit\r\n0\r\n");
    });
    frmSplash& splash = Host().load<frmSplash>();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(state().CourseTitle, QStringLiteral(" "));
    EXPECT_FALSE(splash.Label2.Visible());
}
