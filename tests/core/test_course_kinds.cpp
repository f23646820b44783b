// What the course pages know of a listed file: its kind on the page, the loader its
// path calls, the course folder it must stay in, and the name its front page shows.
#include "test_course_support.h"
#include "BuildConfig.h"

using namespace qv;
using namespace coursetest;

namespace {
// Adds nothing to the shared fixture. It gives these tests their own suite name and takes the
// temporary folders and helpers from the support header.
class CourseKindsTest : public CourseTest {};
} // namespace

// CourseDescriptionLine joins the description and the kind's name with " - ". An empty description
// drops the separator as well, so colours.pss3 gives "Pic-Sound" and not " - Pic-Sound".
TEST_F(CourseKindsTest, DescriptionLineNamesTheKindOfThePackage)
{
    struct Case {
        const char* description;
        const char* file;
        const char* line;
    } cases[] = {
        {"Vocabulary", "unit1\\colours.pss3", "Vocabulary - Pic-Sound"},
        {"", "colours.pss3", "Pic-Sound"},
        {"Words", "a.pvl3", "Words - Text Match"},
        {"Words", "a.pvp3", "Words - Picture Match"},
        {"Words", "a.pvs3", "Words - Sound Match"},
        {"Words", "a.pgr3", "Words - Grid Match"},
        {"Words", "a.ptx3", "Words - Mix and Gap"},
        {"Words", "a.pvd3", "Words - Dialogues"},
        {"", "a.pvm3", "Multi-Choice"},
        // The ending is compared exactly: other files keep their description alone.
        {"Words", "A.PVL3", "Words"},
        {"Words", "a.PVL", "Words"},
        {"", "notes.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(CourseDescriptionLine(QString::fromLatin1(c.description), QString::fromLatin1(c.file)),
                  QString::fromLatin1(c.line));
    }
    // The style comes back as a pointer, so the test stops here on null before the next line
    // dereferences it.
    ASSERT_NE(CourseRowStyle(QStringLiteral("x.pss3")), nullptr);
    EXPECT_EQ(CourseRowStyle(QStringLiteral("x.pss3"))->buttonColour, QColor(43, 165, 200));
    EXPECT_EQ(CourseRowStyle(QStringLiteral("x.pvm3"))->textColour, QColor(98, 133, 24));
}

// The loader's choice is looser than the description line's. FOOD.PVL and market.PVD3 find their
// loaders here, while A.PVL3 gets no kind name on the page. The ending counts with or without the
// 3, but food.pvl4 matches nothing.
TEST_F(CourseKindsTest, ThePathsEndChoosesTheLoaderInAnyCase)
{
    struct Case {
        const char* path;
        // nullopt means that no loader belongs to the path.
        std::optional<ExerciseKind> kind;
    } cases[] = {
        {"/c/food.pvl3", ExerciseKind::TextMatch},     {"/c/FOOD.PVL", ExerciseKind::TextMatch},
        {"/c/_clo_food._vl", ExerciseKind::TextMatch}, {"/c/nature.pvp3", ExerciseKind::PictureMatch},
        {"/c/numbers.pvs3", ExerciseKind::SoundMatch}, {"/c/colours.pss3", ExerciseKind::PicSound},
        {"/c/verbs.pgr3", ExerciseKind::GridMatch},    {"/c/text.ptx3", ExerciseKind::MixGap},
        {"/c/market.PVD3", ExerciseKind::Dialogue},    {"/c/quiz.pvm", ExerciseKind::MultiChoice},
        {"/c/notes.txt", std::nullopt},                {"/c/food.pvl4", std::nullopt},
        {"a.vl", std::nullopt},                        // shorter than 5 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CourseLoaderKind(QString::fromLatin1(c.path)), c.kind);
    }
}

// Backslashes become slashes and a "." step is dropped, so unit1/./food.pvl3 gives
// unit1/food.pvl3. A ".." step is refused even where the result would still lie inside, as in
// unit1\..\food.pvl3. Rooted, server and drive paths and blank names are refused too.
TEST_F(CourseKindsTest, ListedFilesStayInsideTheCourseFolder)
{
    const QString folder = courseDir;
    struct Case {
        const char* listed;
        const char* inside;   // nullptr: refused
    } cases[] = {
        {"food.pvl3", "food.pvl3"},
        {"unit1\\food.pvl3", "unit1/food.pvl3"},
        {"unit1/./food.pvl3", "unit1/food.pvl3"},
        {"..\\food.pvl3", nullptr},
        {"unit1\\..\\..\\secret.pvl3", nullptr},
        {"unit1\\..\\food.pvl3", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share\\food.pvl3", nullptr},
        {"C:\\course\\food.pvl3", nullptr},
        {"c:food.pvl3", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        if (c.inside) {
            // The test adds none of the listed files, so an accepted path is worked out without
            // the file having to be there.
            EXPECT_EQ(CourseExercisePath(folder, QString::fromLatin1(c.listed)),
                      folder + u'/' + QString::fromLatin1(c.inside));
        } else {
            // A plain try block instead of EXPECT_THROW lets the test check the error number and
            // print the path that was wrongly accepted.
            try {
                const QString path = CourseExercisePath(folder, QString::fromLatin1(c.listed));
                ADD_FAILURE() << "accepted as " << path.toStdString();
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), 52);
            }
        }
    }
}

TEST_F(CourseKindsTest, ALinkThatLeadsOutOfTheCourseFolderIsRefused)
{
    // The outside file has a good package ending, so a refusal can come only from where the link
    // leads.
    const QString outside = tempPath(QStringLiteral("outside.pvl3"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(outside).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside, QDir(courseDir).filePath(QStringLiteral("escape.pvl3"))));
    AddPackage(QStringLiteral("food.pvl3"));
    // A second link stays within the folder, which shows that links as such are not refused.
    ASSERT_TRUE(QFile::link(QDir(courseDir).filePath(QStringLiteral("food.pvl3")),
                            QDir(courseDir).filePath(QStringLiteral("again.pvl3"))));

    EXPECT_THROW(CourseExercisePath(courseDir, QStringLiteral("escape.pvl3")), VbError);
    // The path returned is the link's own name, again.pvl3, and not that of its target food.pvl3.
    EXPECT_EQ(CourseExercisePath(courseDir, QStringLiteral("again.pvl3")),
              QDir(courseDir).filePath(QStringLiteral("again.pvl3")));
}

TEST_F(CourseKindsTest, ListedFilesAreFoundBesideTheProgramUnlessTheBuildNamesAFolder)
{
    // Takes back the folder set for the tests, so CourseFolder() has to choose for itself.
    SetCourseFolderForTests(std::nullopt);
    // In a build that names a folder only the last part of the path is compared, and the rest of
    // the test is left out because it writes beside the program.
    if (!QStringLiteral(QV_COURSE_DIR).isEmpty()) {
        EXPECT_TRUE(CourseFolder().endsWith(QDir::cleanPath(QStringLiteral(QV_COURSE_DIR)).section(u'/', -1)));
        return;
    }
    EXPECT_EQ(CourseFolder(), folders->program);
    const QString package = QDir(folders->program).filePath(QStringLiteral("unit1/a.pvl3"));
    // QFile::copy does not create folders, so unit1 must exist before the package is copied.
    QDir().mkpath(QFileInfo(package).path());
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("food.pvl3")), package));
    for (const char* listed : {"unit1\\a.pvl3", "unit1/a.pvl3"}) {
        const QString path = CourseExercisePath(CourseFolder(), QString::fromLatin1(listed));
        EXPECT_EQ(path, package) << listed;
        // Equal text is not enough: the path must also lead to a real file on this system.
        EXPECT_TRUE(QFileInfo(path).isFile()) << listed;
    }
}

// The unit number appears from two units on: with counts 0 and 1 the label is "(12)" or "(3)",
// with 2 it is "(2.4)", unit before exercise. An empty title still leaves the space after the
// bracket.
TEST_F(CourseKindsTest, FrontPagesNameACourseExerciseByItsLabelAndTitle)
{
    EXPECT_EQ(CourseExerciseName(1, 1, 3, QStringLiteral("Colours")), QStringLiteral("(3) Colours"));
    EXPECT_EQ(CourseExerciseName(0, 1, 12, QStringLiteral("Verbs")), QStringLiteral("(12) Verbs"));
    EXPECT_EQ(CourseExerciseName(2, 2, 4, QStringLiteral("Food again")), QStringLiteral("(2.4) Food again"));
    EXPECT_EQ(CourseExerciseName(11, 10, 1, QString()), QStringLiteral("(10.1) "));
}
