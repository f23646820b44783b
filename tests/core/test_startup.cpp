/*
 * Loads the splash window in a test host and checks what start-up leaves behind: the shared
 * program state, the text tables, the error prompts and the running timer. A test sets the
 * fixture's environment, display or LangBase first, runs one start-up step, then reads the result
 * from state() or the prompts. Tables reach LoadUITextTables through a function from table id to
 * bytes, so a test can hand it faulty lines. The StartupErrors object given along counts the
 * faults, and its fifth ends the program. The last tests follow the splash until another window
 * takes its place.
 */
#include "support/QvTest.h"
#include "core/forms/Guard.h"
#include "core/services/startup/Startup.h"
#include "core/services/texts/TextTables.h"
#include "core/windows/frmSplash.h"
#include <QApplication>
#include <QDir>
#include <QFile>

using namespace qv;

namespace {

class StartupTest : public qvtest::QvTest {
protected:
};

class frmNextWindow : public Form {
    QV_FORM(frmNextWindow)
};

// Tables held in memory: every table the build loads gets the same bytes.
std::function<QByteArray(int)> Tables(const QByteArray& first, const QByteArray& others = "1\tone\t\r\n")
{
    // Table 400 comes first in the load order, so faults in its bytes show whether the tables
    // after it still load. Both arrays are captured by value because the returned function
    // outlives the arguments.
    return [first, others](int id) { return id == 400 ? first : others; };
}

} // namespace

TEST_F(StartupTest, SplashPreparesTheProgram)
{
    frmSplash& splash = Host().load<frmSplash>();
    const ProgramState& s = state();
    EXPECT_TRUE(startupErrorPrompts.isEmpty()) << startupErrorPrompts.join(u'\n').toStdString();
    EXPECT_EQ(splash.StartupErrorCount(), 0);

    // The window frame of a 1024 x 768 screen.
    EXPECT_EQ(s.SavedTop, 1403);
    // In twips the screen is 1024 * 15 = 15360 wide, and (15360 - 12000) / 2 = 1680.
    EXPECT_EQ(s.SavedLeft, 1680);
    EXPECT_EQ(s.SavedWidth, 0);
    EXPECT_EQ(s.SavedHeight, 0);
    EXPECT_EQ(s.SizeRatio, 1);
    EXPECT_EQ(s.LayoutScale.toDouble(), 1);
    EXPECT_EQ(s.LayoutOffsetX, 0);
    EXPECT_EQ(s.CourseTitle, QStringLiteral(" "));
    EXPECT_EQ(s.DocumentsPath, folders->documents);
    EXPECT_EQ(s.LearnerName, QStringLiteral("learner"));
    EXPECT_EQ(s.LangBase, ProgramState::BuildLangBase());
    EXPECT_EQ(s.ProductName, QStringLiteral("Quarvelin"));
    EXPECT_EQ(s.FontCharset, 0);

    // The English build: its interface texts and every activity language, no Polish interface.
    EXPECT_EQ(s.UIText[10617], QStringLiteral("Version "));
    EXPECT_EQ(s.UIText[20001], QString());
    // The range has 265 ids and need not be full, so only a lower limit is checked.
    int polish = 0;
    for (int id = 701; id <= 965; ++id)
        if (!s.UIText[id].isEmpty())
            ++polish;
    EXPECT_GT(polish, 150);
    EXPECT_FALSE(s.UIText[223].isEmpty());

    // Text 10617 ends in a blank, which is what parts the word from the number here.
    EXPECT_EQ(splash.Label1(0).Caption(), QStringLiteral("Version 3.2.7"));
    EXPECT_FALSE(splash.Label1(1).Caption().isEmpty());
    EXPECT_TRUE(splash.Visible());
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Timer1.Interval(), 3000);
    EXPECT_EQ(splash.Label1(0).FontName(), QStringLiteral("Arial"));
}

TEST_F(StartupTest, WindowFrameFromTheScreen)
{
    // Left is (width - 12000) / 2: 15360 gives 1680. Three of the tops fit (height - 8714) / 2,
    // such as 8717 giving 1.5 and so 2, but a height of 9000 gives -120 where that formula would
    // give 143, so this screen has a value of its own.
    struct Case {
        double width, height;
        int left, top;
    } cases[] = {
        {12000, 9000, 0, -120},     // 800 x 600
        {15360, 11520, 1680, 1403}, // 1024 x 768
        {12015, 8715, 8, 0},        // halves go to the even neighbour: 7.5 -> 8, 0.5 -> 0
        {12045, 8717, 22, 2},       // 22.5 -> 22, 1.5 -> 2
    };
    for (const Case& c : cases) {
        display->w = c.width;
        display->h = c.height;
        // The display must have its new size before this call, which works out the frame from it.
        SetStartValues(10000);
        EXPECT_EQ(state().SavedLeft, c.left) << c.width;
        EXPECT_EQ(state().SavedTop, c.top) << c.height;
    }
}

TEST_F(StartupTest, LearnerNameFromTheEnvironment)
{
    // The names are added from the weakest to the strongest. The earlier ones stay set, so each
    // new answer proves the precedence and not just that the name is read. With none of the three
    // set the result is empty text.
    folders->env.clear();
    EXPECT_EQ(LearnerNameFromEnvironment(), QString());
    folders->env[QStringLiteral("LOGNAME")] = QStringLiteral("log");
    EXPECT_EQ(LearnerNameFromEnvironment(), QStringLiteral("log"));
    folders->env[QStringLiteral("USER")] = QStringLiteral("user");
    EXPECT_EQ(LearnerNameFromEnvironment(), QStringLiteral("user"));
    folders->env[QStringLiteral("USERNAME")] = QStringLiteral("name");
    EXPECT_EQ(LearnerNameFromEnvironment(), QStringLiteral("name"));
}

TEST_F(StartupTest, FontCharsetOfEachInterface)
{
    // Only 20000 and 22000 ask for a charset other than 0.
    const std::pair<int, int> cases[] = {{10000, 0}, {12000, 0}, {14000, 0}, {20000, 238}, {22000, 238}};
    for (auto [langBase, charset] : cases)
        EXPECT_EQ(FontCharsetForLangBase(langBase), charset) << langBase;
}

TEST_F(StartupTest, AnIdOutOfRangeIsReportedOnceAndTheTablesGoOn)
{
    // LangBase picks the tables to load, so it has to be set before the call.
    state().LangBase = 10000;
    StartupErrors errors;
    // UIText ends at 30000, so storing 30001 raises error 9. The next line of the same table still
    // lands in UIText[12].
    LoadUITextTables(errors, Tables("30001\tToo far\t\r\n12\tTwelve\t\r\n"));
    EXPECT_EQ(errors.count(), 1);
    ASSERT_EQ(startupErrorPrompts.size(), 1);
    EXPECT_EQ(startupErrorPrompts[0], QStringLiteral("Runtime Error 9\rSubscript out of range"));
    EXPECT_EQ(state().UIText[12], QStringLiteral("Twelve"));
    EXPECT_EQ(state().UIText[1], QStringLiteral("one"));   // the later tables load too
    EXPECT_FALSE(Host().programEnded());
}

TEST_F(StartupTest, TheFifthErrorEndsTheProgram)
{
    state().LangBase = 10000;
    {
        // The count lives in the StartupErrors object. This one stops at four, one short of the
        // limit, and the second object below starts again from 0.
        StartupErrors errors;
        LoadUITextTables(errors, Tables("30001\ta\t\r\n30002\tb\t\r\n30003\tc\t\r\n30004\td\t\r\n"));
        EXPECT_EQ(errors.count(), 4);
        EXPECT_FALSE(Host().programEnded());
    }
    // The prompt list belongs to the fixture and still holds the four prompts from above, which
    // would spoil the size checked below.
    startupErrorPrompts.clear();
    StartupErrors errors;
    // Six lines are faulty, but the fifth throws, so the sixth is not reached and five prompts
    // remain.
    EXPECT_THROW(LoadUITextTables(errors, Tables("30001\ta\t\r\n30002\tb\t\r\n30003\tc\t\r\n30004\td\t\r\n"
                                                 "30005\te\t\r\n30006\tf\t\r\n")),
                 EndProgramUnwind);
    EXPECT_EQ(startupErrorPrompts.size(), 5);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(StartupTest, AMissingTableIsReported)
{
    state().LangBase = 10000;
    StartupErrors errors;
    // Empty bytes mean that the table is missing: 402 brings one error 326, and the others store
    // the same text 5. Their line has no line end, which the parser accepts.
    LoadUITextTables(errors, [](int id) { return id == 402 ? QByteArray() : QByteArray("5\tfive\t"); });
    EXPECT_EQ(errors.count(), 1);
    ASSERT_EQ(startupErrorPrompts.size(), 1);
    EXPECT_TRUE(startupErrorPrompts[0].startsWith(QStringLiteral("Runtime Error 326\r")));
    EXPECT_EQ(state().UIText[5], QStringLiteral("five"));
}

TEST_F(StartupTest, StrayTemporaryTextFileIsNeverRead)
{
    for (const QString& dir : {folders->temp, QDir::tempPath()}) {
        // The file object goes away at the end of each round and so closes the file, which puts
        // its lines on disk before the splash loads.
        QFile f(QDir(dir).filePath(QStringLiteral("temptxtfile.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("10617\tStray\t\r\n101\tStray\t\r\n");
    }
    Host().load<frmSplash>();
    EXPECT_EQ(state().UIText[10617], QStringLiteral("Version "));
    EXPECT_NE(state().UIText[101], QStringLiteral("Stray"));
    // Start-up leaves a file of this name alone: it neither takes texts from it nor deletes it.
    EXPECT_TRUE(QFile::exists(QDir(folders->temp).filePath(QStringLiteral("temptxtfile.txt"))));
}

TEST_F(StartupTest, SplashClosesWhenAnotherWindowShows)
{
    Host().load<frmSplash>();
    // Makes sure the splash was there, or its absence below would prove nothing.
    ASSERT_NE(Host().find<frmSplash>(), nullptr);
    Host().show<frmNextWindow>();
    EXPECT_EQ(Host().find<frmSplash>(), nullptr);
}

TEST_F(StartupTest, TimerOpensTheFrontPage)
{
    frmSplash& splash = Host().load<frmSplash>();
    // The handler is called directly, so the test does not wait out the 3000 ms.
    splash.Timer1_Timer();
    EXPECT_FALSE(splash.Timer1.Enabled());
    if (Host().hasFactory(frmSplash::NextWindow)) {
        EXPECT_NE(Host().find(frmSplash::NextWindow), nullptr);
    } else {
        // Until the front page exists a plain window stands in for it.
        bool placeholder = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Quarvelin Play"))
                placeholder = true;
        EXPECT_TRUE(placeholder);
        EXPECT_EQ(Host().find<frmSplash>(), nullptr);
    }
}
