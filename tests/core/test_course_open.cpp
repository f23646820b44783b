// Opening course exercises: the eight course loaders, a two-unit course from the
// program's start to an exercise's front page and back, the unit index, and the
// reports that keep the course page when an exercise cannot be opened.
#include "test_course_support.h"
#include "core/runtime/VbError.h"
#include "core/services/course/CourseLoaders.h"
#include "core/windows/frmQVPlayStart.h"
#include "fronts/frmTextFront.h"
#include <QTest>
#include <sys/stat.h>

using namespace qv;
using namespace coursetest;

namespace {

// Most tests list a file with CourseOf, click its row and look at the state, the messages and the
// pages asked for. The tests of the program's start go through StartProgram instead.
class CourseOpenTest : public CourseTest {
protected:
    // The click is delivered before the call returns, so its effects can be checked on the next
    // line. The point is in pixels inside the control.
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    // One unit of one exercise on the file, its page loaded.
    frmSpecialFront* CourseOf(const QString& file, int units = 1)
    {
        // Units are numbered from 1 and share the same single exercise, titled Lesson, with an
        // empty description.
        std::vector<Unit> list;
        for (int u = 1; u <= units; ++u)
            list.push_back({QStringLiteral("Unit %1").arg(u), {{QStringLiteral("Lesson"), QString(), file}}});
        UseCourse(QStringLiteral("Course"), list);
        return OpenUnit(1);
    }

    // What the program does at its start, in a course edition.
    void StartProgram()
    {
        // The command line must be in place before frmQVPlayStart loads, because loading that form
        // is what runs the start. The tests look for the index or the course page straight
        // afterwards.
        SetProgramCommandLineForTests(QString());
        Guarded(nullptr, [] { Host().load<frmQVPlayStart>(); });
    }
};

// The fields each kind takes from its package, to compare the course loader with the kind's own.
QString FieldsOf(ExerciseKind kind)
{
    const ProgramState& s = state();
    // Each case joins a few counts, the first entries and, except for Multi-Choice, the activity
    // list into one string. Two loads can then be compared with a single EXPECT_EQ.
    switch (kind) {
    case ExerciseKind::TextMatch:
    case ExerciseKind::PictureMatch:
    case ExerciseKind::SoundMatch:
        // The match items are read from index 0, while the grid cells, words, dialogue lines and
        // questions below are read from index 1.
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(s.ItemCount.toString(), s.LeftItems[0].toString(), s.RightItems[0].toString(), s.ActivityList,
                 s.ActivityLangBase.toString());
    case ExerciseKind::PicSound:
        // Only the file name of the picture is taken, so the folder it was unpacked to plays no
        // part in the comparison.
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(s.ItemCount.toString(), s.PicSoundTitle, s.PSSoundNames[0], s.PSPictureNames[0],
                 QFileInfo(s.PSPicturePaths[0]).fileName(), s.ActivityList);
    case ExerciseKind::GridMatch:
        return QStringLiteral("%1x%2|%3|%4|%5|%6")
            .arg(s.GridRows)
            .arg(s.GridColumns)
            .arg(s.GridCells(1, 1))
            .arg(s.ShuffleGridRows)
            .arg(s.ShuffleGridColumns)
            .arg(s.ActivityList);
    case ExerciseKind::MixGap:
        return QStringLiteral("%1|%2|%3|%4|%5").arg(s.MagWordCount).arg(s.MagWords[1]).arg(s.GapCount).arg(s.MultiGapCount).arg(s.ActivityList);
    case ExerciseKind::Dialogue:
        return QStringLiteral("%1|%2|%3").arg(s.DialogueCountA).arg(s.DialogueLinesA[1]).arg(s.ActivityList);
    case ExerciseKind::MultiChoice:
        return QStringLiteral("%1|%2|%3").arg(s.MCQuestionCount).arg(s.MCQuestionTexts[1]).arg(s.MCTitle.toString());
    }
    // Reached only by a value that none of the cases names.
    return QString();
}

// Turns a VbError raised while reading the fields into text such as "error 9", so a failed load
// shows up as a difference between two strings and does not end the test.
QString Fields(ExerciseKind kind)
{
    try {
        return FieldsOf(kind);
    } catch (const VbError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

} // namespace

// Every package is loaded twice, first by OpenExercise and then by a click on its course row, and
// the fields of both loads must agree.
TEST_F(CourseOpenTest, EachCourseLoaderReadsItsPackageAsTheKindsLoaderDoesAndOpensItsFrontPage)
{
    struct Case {
        const char* file;
        ExerciseKind kind;
        const char* page;
    } cases[] = {
        {"food.pvl3", ExerciseKind::TextMatch, "frmTextFront"},
        {"nature.pvp3", ExerciseKind::PictureMatch, "frmPicFront"},
        {"numbers.pvs3", ExerciseKind::SoundMatch, "frmSoundFront"},
        {"colours.pss3", ExerciseKind::PicSound, "frmPSFront"},
        {"verbs.pgr3", ExerciseKind::GridMatch, "frmVGFront"},
        {"breakfast.ptx3", ExerciseKind::MixGap, "frmExampPupStart"},
        {"market.pvd3", ExerciseKind::Dialogue, "frmDialFront2"},
        {"quiz.pvm3", ExerciseKind::MultiChoice, "frmMultiOutput"},
    };
    // Must come before the clicks: it fills pages and courseShownAtHandOver, which the checks
    // below read.
    RecordFrontPages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        // The pages and fields of the case before must be gone before the next package is read.
        Host().resetForTests();
        ResetState();
        PrepareState();
        // The kind's own loader sets the standard for the comparison; 0 means that it succeeded.
        // Without it the rest of the case would prove nothing, hence the ASSERT.
        ASSERT_EQ(OpenExercise(c.kind, Example(file)), 0);
        const QString own = Fields(c.kind);
        // Two loads that fail alike would give equal strings, so the first one must not be an
        // error.
        EXPECT_FALSE(own.startsWith(QStringLiteral("error"))) << own.toStdString();

        // Without this second reset the fields of the first load would still be there, and the
        // comparison would pass even if the course loader read nothing.
        ResetState();
        PrepareState();
        // Cleared so that the count of one below belongs to the click alone.
        pages.clear();
        courseShownAtHandOver.clear();
        // The package is stored under unit/ but listed with a backslash, so the click also goes
        // through the translation of the listed path.
        AddPackage(file, QStringLiteral("unit/") + file);
        frmSpecialFront* f = CourseOf(QStringLiteral("unit\\") + file);
        ASSERT_NE(f, nullptr);
        Click(f->CoverLabel(0));
        EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
        EXPECT_EQ(Fields(c.kind), own);
        // The course has one unit, so the label is "(1)" without a unit number.
        EXPECT_EQ(state().ExerciseFileName, QStringLiteral("(1) Lesson"));
        // The exercise folder is the package's own folder, not the course folder, and it ends with
        // a slash.
        EXPECT_EQ(state().ExerciseFolder.toString(), courseDir + QStringLiteral("/unit/"));
        EXPECT_TRUE(state().ExerciseIsPackage);
        EXPECT_EQ(state().SingleGameCode, QString());
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], QString::fromLatin1(c.page));
        EXPECT_EQ(LastRequestedFrontPage(), QString::fromLatin1(c.page));
        // Only the Dialogue page opens before the course page hides.
        EXPECT_EQ(courseShownAtHandOver[0], c.kind == ExerciseKind::Dialogue);
        EXPECT_FALSE(f->Visible());
    }
}

TEST_F(CourseOpenTest, APackageListedUnderItsTextNameIsReadFromItsThreeTwin)
{
    RecordFrontPages();
    AddPackage(QStringLiteral("nature.pvp3"));
    // The same package also stands under the listed name. Both files could be opened, so
    // ExercisePath is what shows that the .pvp3 one was read.
    AddPackage(QStringLiteral("nature.pvp3"), QStringLiteral("nature.pvp"));
    frmSpecialFront* f = CourseOf(QStringLiteral("nature.pvp"));
    ASSERT_NE(f, nullptr);
    Click(f->CoverLabel(0));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(state().ExercisePath.toString(), QDir(courseDir).filePath(QStringLiteral("nature.pvp3")));
    EXPECT_EQ(pages, std::vector<QString>{QStringLiteral("frmPicFront")});
}

// The cases fail at three stages: finding the path, reading the package, and handing over to the
// front page. A file of no kind is passed over in silence. Whatever the stage, the same course
// page must stay visible with its row selected.
TEST_F(CourseOpenTest, ExercisesThatCannotBeOpenedAreReportedAndTheCoursePageStays)
{
    struct Case {
        const char* what;
        const char* listed;
        // Runs after the resets and before the course is set up, so it can place files and set the
        // front page's error.
        std::function<void()> prepare;
        const char* prompt;   // nullptr: no message
        const char* title;
        const char* icon;
        // True when the package was read and the failure came from the front page; false when it
        // failed earlier and no page was asked for.
        bool frontPageAsked;
    } cases[] = {
        {"a text file under a package name", "notes.pvl3",
         [this] { AddFile(QStringLiteral("notes.pvl3"), "bread\r\nel pan\r\n"); },
         "321\rInvalid file format", "Quarvelin", "excl", false},
        {"a text exercise", "Food.PVL",
         [this] { AddPackage(QStringLiteral("Food.PVL")); }, "321\rInvalid file format", "Quarvelin",
         "excl", false},
        {"no such file", "missing.pvl3", [] {}, "File Not Found", "", "", false},
        {"a named pipe under a package name", "pipe.pvl3",
         [this] { ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(courseDir).filePath(QStringLiteral("pipe.pvl3"))).constData(), 0600), 0); },
         "321\rInvalid file format", "Quarvelin", "excl", false},
        {"a package cut short", "cut.pvl3",
         [this] { AddFile(QStringLiteral("cut.pvl3"), FileBytes(Example(QStringLiteral("food.pvl3"))).left(40)); },
         "62\rInput past end of file", "Quarvelin", "excl", false},
        {"a path out of the course folder", "..\\food.pvl3",
         [this] { QFile::copy(Example(QStringLiteral("food.pvl3")), tempPath(QStringLiteral("food.pvl3"))); },
         "52\rBad file name or number", "Quarvelin", "excl", false},
        {"an absolute path", "/etc/hostname.pvl3", [] {}, "52\rBad file name or number", "Quarvelin",
         "excl", false},
        {"a front page that is not part of the program", "food.pvl3",
         [this] {
             AddPackage(QStringLiteral("food.pvl3"));
             // With the hook below answering false, error 5 is reported as a plain sentence
             // without an icon. The next case leaves the hook out, and its error 364 keeps its
             // number and the excl icon.
             frontPageError = 5;
             SetKindFrontPageExistsForTests([](ExerciseKind) { return false; });
         },
         "Text Match exercises cannot be opened yet", "Quarvelin", "", true},
        {"a front page that refuses the data", "food.pvl3",
         [this] {
             AddPackage(QStringLiteral("food.pvl3"));
             frontPageError = 364;
         },
         "364\rObject was unloaded", "Quarvelin", "excl", true},
        {"a file of no kind", "readme.txt", [this] { AddFile(QStringLiteral("readme.txt"), "x"); },
         nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        messages->shown.clear();
        // The settings of the last case are cleared before c.prepare() makes new ones; in the
        // other order the error number it sets would be wiped out.
        ResetFrontPageSession();
        frontPageError = 0;
        pages.clear();
        RecordFrontPages();
        c.prepare();
        frmSpecialFront* f = CourseOf(QString::fromLatin1(c.listed));
        ASSERT_NE(f, nullptr);
        Click(f->CoverLabel(0));
        if (c.prompt) {
            // An ASSERT, because last() below needs a message to return.
            ASSERT_EQ(messages->shown.size(), 1u);
            const MessageRequest& r = messages->last();
            // The table holds only the start of the prompt, so text that follows it, such as a
            // path, does not matter.
            EXPECT_TRUE(r.prompt.startsWith(QString::fromLatin1(c.prompt))) << r.prompt.toStdString();
            EXPECT_EQ(r.title, QString::fromLatin1(c.title));
            EXPECT_EQ(r.icon, QString::fromLatin1(c.icon));
            EXPECT_EQ(r.captions[0], QStringLiteral("Okay"));
            // The message is asked on behalf of the course page itself.
            EXPECT_EQ(r.caller, f);
        } else {
            EXPECT_TRUE(messages->shown.empty());
        }
        EXPECT_EQ(pages.size(), c.frontPageAsked ? 1u : 0u);
        // The same object as before the click, not a page loaded anew.
        EXPECT_EQ(Host().find<frmSpecialFront>(), f);
        EXPECT_TRUE(f->Visible());
        // The row is selected even though nothing opened, also for the file of no kind.
        EXPECT_EQ(f->SelectedExercise(), 1);
        EXPECT_FALSE(Host().programEnded());
    }
}

TEST_F(CourseOpenTest, OpeningAnExerciseEmptiesThePlayMediaFoldersFirst)
{
    RecordFrontPages();
    AddPackage(QStringLiteral("food.pvl3"));
    // A file left over in the play folder stands for the media of an earlier exercise.
    const QString old = QDir(state().TempFolder).filePath(QStringLiteral("play/images/old.png"));
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(old).path());
    QFile(old).open(QIODevice::WriteOnly);
    frmSpecialFront* f = CourseOf(QStringLiteral("food.pvl3"));
    ASSERT_NE(f, nullptr);
    Click(f->CoverLabel(0));
    EXPECT_FALSE(QFileInfo::exists(old));
    // The page still opens, so the emptying did not get in the way of the new exercise.
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(CourseOpenTest, AOneUnitCourseStartsOnItsCoursePage)
{
    UseCourse(QStringLiteral("Course"), {{QStringLiteral("Only unit"), Exercises(2)}});
    StartProgram();
    EXPECT_FALSE(Host().programEnded());
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
    frmQVPlayStart* start = Host().find<frmQVPlayStart>();
    ASSERT_NE(start, nullptr);
    // The start form stays loaded but hidden once the course page has taken over.
    EXPECT_FALSE(start->Visible());
    EXPECT_EQ(state().CurrentUnit, 1);
    frmSpecialFront* f = Host().find<frmSpecialFront>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->labUnitTitle.Caption(), QStringLiteral("Only unit"));
    // With a single unit there is nothing to choose, so the index is not loaded at all.
    EXPECT_EQ(Host().find<frmSpecialUnitIndex>(), nullptr);
}

TEST_F(CourseOpenTest, ATwoUnitCourseOpensExerciseFourOfUnitTwoAndReturnComesBackToTheCoursePage)
{
    // The course comes from a content list in a file, so this test also covers the reading of that
    // list.
    ReadCourseContentList(FileBytes(CourseFixture(QStringLiteral("two-units.txt"))));
    // The example package has the name after the slash: unit2/verbs.pgr3 is copied from
    // verbs.pgr3.
    for (const char* f : {"unit1/food.pvl3", "unit1/nature.pvp3", "unit1/numbers.pvs3", "unit2/verbs.pgr3",
                          "unit2/breakfast.ptx3", "unit2/market.pvd3", "unit2/food.pvl3"})
        AddPackage(QString::fromLatin1(f).section(u'/', 1), QString::fromLatin1(f));

    StartProgram();
    // The streamed prompt is evaluated only when the check fails, so last() is not called on an
    // empty list.
    ASSERT_TRUE(messages->shown.empty()) << messages->last().prompt.toStdString();
    frmSpecialUnitIndex* index = Host().find<frmSpecialUnitIndex>();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->Visible());
    EXPECT_EQ(index->Caption(), QStringLiteral("Spanish Course + Quarvelin"));
    EXPECT_EQ(index->labExTitle(0).Caption(), QStringLiteral("Words"));
    EXPECT_EQ(index->labExTitle(1).Caption(), QStringLiteral("Sentences"));
    // Two units fill rows 0 and 1; the row after them is hidden.
    EXPECT_FALSE(index->CoverLabel(2).Visible());
    // The course page is not loaded before a unit is chosen.
    EXPECT_EQ(Host().find<frmSpecialFront>(), nullptr);

    Click(index->CoverLabel(1));
    EXPECT_EQ(state().CurrentUnit, 2);
    // The index is hidden, not unloaded; Return shows this same object again further down.
    EXPECT_FALSE(index->Visible());
    frmSpecialFront* page = Host().find<frmSpecialFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->labUnitTitle.Caption(), QStringLiteral("Sentences"));
    // Rows count from 0 and exercises from 1, so row 3 holds exercise 4.
    EXPECT_EQ(page->labExTitle(3).Caption(), QStringLiteral("Food again"));
    EXPECT_EQ(page->desclabel(3).Caption(), QStringLiteral("Revision - Text Match"));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(state().AppTitle, QStringLiteral("Sentences - Spanish Course"));

    Click(page->CoverLabel(3));
    ASSERT_TRUE(messages->shown.empty()) << messages->last().prompt.toStdString();
    EXPECT_EQ(state().ExerciseFileName, QStringLiteral("(2.4) Food again"));
    EXPECT_TRUE(state().ExerciseIsPackage);
    EXPECT_FALSE(page->Visible());
    // No front page is recorded in this test, so the real form opens. It is looked up by its name,
    // which is what makes the cast to frmTextFront below valid.
    Form* front = Host().find(QStringLiteral("frmTextFront"));
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->Visible());
    // The caption is the kind, then AppTitle "Sentences - Spanish Course", then ExerciseFileName
    // "(2.4) Food again".
    EXPECT_EQ(front->Caption(), QStringLiteral("Text Match - Sentences - Spanish Course - (2.4) Food again"));
    // A course exercise is a package, whatever its display name: the Trainer is offered.
    EXPECT_TRUE(state().ActivityList.contains(QStringLiteral("_tra_"))) << state().ActivityList.toStdString();
    EXPECT_FALSE(state().ActivityList.contains(QStringLiteral("_notrainer_")));

    // Return on the Text Match page.
    Click(static_cast<frmTextFront*>(front)->Command1);
    // Return unloads the front page, while the course page was only hidden and comes back as the
    // same object with its selection.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    EXPECT_EQ(Host().find<frmSpecialFront>(), page);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->SelectedExercise(), 4);
    EXPECT_FALSE(Host().programEnded());

    // Return on the course page goes back to the index; closing the index ends the program.
    Click(page->Command1);
    EXPECT_TRUE(index->Visible());
    EXPECT_EQ(Host().find<frmSpecialFront>(), nullptr);
    index->close();
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(CourseOpenTest, TheUnitIndexScrollsOverMoreThanSevenUnits)
{
    std::vector<Unit> units;
    for (int u = 1; u <= 9; ++u)
        units.push_back({QStringLiteral("Unit %1").arg(u), Exercises(1)});
    UseCourse(QStringLiteral("Long course"), units);
    StartProgram();
    frmSpecialUnitIndex* index = Host().find<frmSpecialUnitIndex>();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->VScroll1.Visible());
    // The bar's value is the number of the unit in the bottom row, so its maximum is the number of
    // units.
    EXPECT_EQ(index->VScroll1.Max(), 9);
    index->VScroll1.setValue(9);
    // At 9 the seven rows show units 3 to 9, which puts unit 9 in row 6.
    EXPECT_EQ(index->labExTitle(6).Caption(), QStringLiteral("Unit 9"));
    Click(index->CoverLabel(6));
    // The click must add the scroll offset to the row: row 6 would be unit 7 on an unscrolled
    // index.
    EXPECT_EQ(state().CurrentUnit, 9);
    frmSpecialFront* page = Host().find<frmSpecialFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->labUnitTitle.Caption(), QStringLiteral("Unit 9"));
}
