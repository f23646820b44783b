// Multi-Choice exercises open on their page from the three roads into the program: the
// command line, the front page's Multi-Choice tile and all-kinds tile, and the course
// page; each way back leads where it came from.
#include "../core/test_course_support.h"
#include "MultiChoiceTestSupport.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/windows/frmQVPlayStart.h"
#include "support/ProgramStart.h"
#include <QDir>

namespace multichoiceopen {

using namespace qv;

namespace {

QString Example(const char* name) { return qvtest::ExampleFile(name); }

using MultiChoiceOpen = qvtest::ProgramStartTest;

TEST_F(MultiChoiceOpen, FromTheCommandLineTheQuizOpensAndClosingEndsTheProgram)
{
    // The third name stands for a path that arrives in quotation marks, which have to be taken off
    // before the file is opened.
    for (const char* file : {"Quiz.PVM", "quiz.pvm3", "\"Quiz.PVM\""}) {
        SCOPED_TRACE(file);
        // Each round ends the program, so windows, the ended mark and the stored settings have to
        // be fresh before the next start.
        Host().resetForTests();
        settings->values.clear();
        // Example puts the quoted name after the folder, with the quotes in the middle. They are
        // removed and set around the whole path, so the folder is inside them too.
        QString path = Example(file);
        if (path.contains(u'"'))
            path = u'"' + path.remove(u'"') + u'"';
        Start(path);
        EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
        auto* page = Host().find<frmMultiOutput>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_EQ(page->Label4.Caption(), QStringLiteral("Question 1 of 5"));
        // The front page exists although a file was given, but it stays hidden behind the quiz.
        auto* front = Host().find<frmQVPlayStart>();
        ASSERT_NE(front, nullptr);
        EXPECT_FALSE(front->Visible());

        Click(page->Command2);
        EXPECT_TRUE(Host().programEnded());
        // The folder of the opened file is stored with one slash at its end; cleanPath drops any
        // such slash, so it is added back here.
        EXPECT_EQ(StoredFolder(), QDir::cleanPath(QStringLiteral(QV_SOURCE_DIR "/examples")) + u'/');
        EXPECT_EQ(state().MCQuestionCount, 0);
    }
}

TEST_F(MultiChoiceOpen, FromTheTilesTheQuizOpensAndClosingShowsTheFrontPageAgain)
{
    frmQVPlayStart* front = Start(QString());
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->Visible());
    // Each tile is held as a pointer to a member of the front page, so one loop can press either:
    // Label4 opens Multi-Choice files and Label11 files of all kinds.
    struct Case {
        const char* file;
        VbLabel frmQVPlayStart::* tile;
    } cases[] = {{"Quiz.PVM", &frmQVPlayStart::Label4}, {"quiz.pvm3", &frmQVPlayStart::Label4},
                 {"Quiz.PVM", &frmQVPlayStart::Label11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The scripted dialog takes its answer from this queue, so the file has to be there before
        // the tile is pressed.
        openDialog->answers.push_back(Example(c.file));
        Click(front->*c.tile);
        EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
        auto* page = Host().find<frmMultiOutput>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_FALSE(front->Visible());
        EXPECT_EQ(page->Caption(), QStringLiteral("Multi-Choice - Quarvelin Play - ") + QString::fromLatin1(c.file));

        page->close();   // the close box
        // Lets the pending events run, so the page has been unloaded by the time it is looked for.
        pump();
        EXPECT_EQ(Host().find<frmMultiOutput>(), nullptr);
        EXPECT_TRUE(front->Visible());
        EXPECT_FALSE(Host().programEnded());
        // The next Open dialog starts in the folder of the file just used.
        EXPECT_EQ(front->CommonDialog1.InitDir, QDir::cleanPath(QStringLiteral(QV_SOURCE_DIR "/examples")) + u'/');
        EXPECT_EQ(state().MCQuestionCount, 0);
    }
    // The first request came from the Multi-Choice tile, so only that kind's two extensions may be
    // offered.
    EXPECT_EQ(openDialog->requests.front().filters.front(), QStringLiteral("Multi-Choice Files (*.PVM;*.pvm3) (*.PVM *.pvm3)"));
}

// ---- The course page ----------------------------------------------------------------

class MultiChoiceCourse : public coursetest::CourseTest {
protected:
    void SetUp() override
    {
        // The base sets up the course first; the scripted capture is installed on top of it for
        // the page under test.
        CourseTest::SetUp();
        qvtest::InstallScriptedCapture();
    }
};

TEST_F(MultiChoiceCourse, AQuizOfTheCourseOpensOnItsPageAndCloseGoesBackToTheCourse)
{
    AddPackage(QStringLiteral("quiz.pvm3"), QStringLiteral("unit1/quiz.pvm3"));
    // The course names the file with a backslash while the package was stored with a slash, so
    // opening it also shows that the separator is translated. Two units are needed for the header
    // to name the unit.
    UseCourse(QStringLiteral("Spanish"),
              {{QStringLiteral("Nature"), {{QStringLiteral("Quiz"), QStringLiteral("Five questions"), QStringLiteral("unit1\\quiz.pvm3")}}},
               {QStringLiteral("Food"), {{QStringLiteral("Quiz"), QString(), QStringLiteral("unit1\\quiz.pvm3")}}}});
    frmSpecialFront* course = OpenUnit(1);
    ASSERT_NE(course, nullptr);
    // A real mouse press on the widget, a little inside its corner, takes the same road as the
    // learner's click.
    QTest::mouseClick(course->CoverLabel(0).widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
    auto* page = Host().find<frmMultiOutput>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_FALSE(course->Visible());
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral("Question 1 of 5"));
    // A course of two units names the unit in the header.
    EXPECT_EQ(page->Label15(0).Caption(), QStringLiteral(" Unit 1 - ") + state().AppTitle + u' ');

    QTest::mouseClick(page->Command2.widget(), Qt::LeftButton);
    pump();
    EXPECT_EQ(Host().find<frmMultiOutput>(), nullptr);
    // The course page was hidden, not unloaded: the pointer from before the quiz is still the
    // window shown.
    EXPECT_TRUE(course->Visible());
    EXPECT_FALSE(Host().programEnded());
    EXPECT_TRUE(state().ExerciseFileName.isEmpty());
    EXPECT_EQ(state().MCQuestionCount, 0);
}

} // namespace

} // namespace multichoiceopen
