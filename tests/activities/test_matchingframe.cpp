// The frame around the four matching pages: "+" and "-", Restart, Return and the
// single game's Close, each window with its own buttons and front page; the example
// exercise of every match kind opened from its page's tile and from a single-game file.
#include "MatchingTestSupport.h"
#include "activities/matching/frmNewPicOut.h"
#include "activities/matching/frmPicSoundOut.h"
#include "activities/matching/frmSepSoundOut.h"
#include "activities/matching/frmSoundMatchOut.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/startup/Startup.h"
#include "fronts/MatchFrontPage.h"
#include "support/QvTest.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace matchingframe {

using namespace clocktest;
using namespace matchtest;
using qv::Host;
using qv::state;

namespace {

// One row of the table that lets a single test body run over four different windows. A test sets
// the exercise, loads the front page, opens the window by its form name, and then reaches the
// buttons and the pair count only through the functions stored here, because Restart and Return
// have other member names in each window. The form name and the classes used in the functions of a
// row must belong together.
struct Page {
    const char* form;
    const char* front;
    // Takes the size of the exercise, then the pairs the game starts with: (20, 12) opens with 12
    // pairs and leaves room for a 13th.
    std::function<void(int, int)> exercise;
    // Called before the window opens, so that there is a page for Return to go back to.
    std::function<qv::Form&()> loadFront;
    // The window's "-", "+", Restart and Return, and how many pairs it plays.
    std::function<qv::VbCommandButton&(qv::Form&, int)> button;   // 0 less, 1 more, 2 restart, 3 return
    std::function<int(qv::Form&)> pairs;
};

// F is deduced from the two member pointers, so a row names its window class just by naming its
// buttons. "-" and "+" need no pointer, as they are cmdless and cmdmore in every F used here.
template <typename F>
std::function<qv::VbCommandButton&(qv::Form&, int)> Buttons(qv::VbCommandButton F::*restart, qv::VbCommandButton F::*ret)
{
    // Captures member pointers and no form, so the same function still works on the fresh window
    // that replaces an old one. The cast is unchecked: a form of another class than F would be
    // undefined behaviour.
    return [restart, ret](qv::Form& f, int which) -> qv::VbCommandButton& {
        auto& w = static_cast<F&>(f);
        switch (which) {
        case 0: return w.cmdless;
        case 1: return w.cmdmore;
        case 2: return w.*restart;
        default: return w.*ret;
        }
    };
}

// Gives the loaders of the different page types one signature, so that they fit in one table. The
// page is loaded when the function is called, not when the table is built.
template <typename Front>
std::function<qv::Form&()> Stand()
{
    return []() -> qv::Form& { return LoadStandIn<Front>(); };
}

const std::vector<Page>& Pages()
{
    using namespace qv;
    // Built once, on the first call. The rows hold names and functions but no windows, so the
    // table stays valid when a test resets the host.
    static const std::vector<Page> pages = {
        {"frmSoundMatchOut", "frmTextFront", SetTextMatchExercise, Stand<TextFrontStandIn>(),
         Buttons(&frmSoundMatchOut::Command3, &frmSoundMatchOut::Command2),
         [](Form& f) { return static_cast<frmSoundMatchOut&>(f).RowCount; }},
        {"frmSepSoundOut", "frmSoundFront", SetSoundMatchExercise, Stand<SoundFrontStandIn>(),
         Buttons(&frmSepSoundOut::Command4, &frmSepSoundOut::Command3),
         [](Form& f) { return static_cast<frmSepSoundOut&>(f).RowCount; }},
        {"frmNewPicOut", "frmPicFront", SetPictureMatchExercise, Stand<PicFrontStandIn>(),
         Buttons(&frmNewPicOut::Command2, &frmNewPicOut::Command1),
         [](Form& f) { return static_cast<frmNewPicOut&>(f).PairCount; }},
        {"frmPicSoundOut", "frmPSFront", SetPicSoundExercise, Stand<PSFrontStandIn>(),
         Buttons(&frmPicSoundOut::Command3, &frmPicSoundOut::Command2),
         [](Form& f) { return static_cast<frmPicSoundOut&>(f).PairCount; }},
    };
    return pages;
}

class MatchingFrame : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // The captions are compared with English words, such as "Close".
        LoadEnglishTexts();
    }
    // The reference is good only until the window is replaced or closed; after a click that does
    // either, fetch the window again with current().
    qv::Form& start(const Page& p)
    {
        qv::Form& f = Host().loadByName(QString::fromLatin1(p.form));
        Host().show(f);
        return f;
    }
    // Runs the pending events first, so that a window on its way out is gone and its successor is
    // found. Gives null when no window of that name is left.
    qv::Form* current(const Page& p)
    {
        pump();
        return Host().find(QString::fromLatin1(p.form));
    }
};

TEST_F(MatchingFrame, PlusMinusAndRestartDrawANewGame)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(20, 12);
        p.loadFront();
        qv::Form* f = &start(p);
        EXPECT_TRUE(p.button(*f, 0).Visible());
        EXPECT_EQ(p.pairs(*f), 12);

        // A QPointer turns null when its object is destroyed, so it proves that the window was
        // replaced even if the new one should land at the same address.
        QPointer<qv::Form> old(f);
        Click(p.button(*f, 1));
        f = current(p);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(old.isNull()) << "a fresh window";
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(state().GameItemCount, 13);
        EXPECT_EQ(p.pairs(*f), 13);

        // Five clicks go from 13 down to 8; the sixth must leave the count at 8.
        for (int i = 0; i < 6; ++i) {
            Click(p.button(*f, 0));
            f = current(p);
            ASSERT_NE(f, nullptr);
        }
        EXPECT_EQ(state().GameItemCount, 8) << "never below eight";
        EXPECT_EQ(p.pairs(*f), 8);

        // Restart keeps the count but must still bring a new window.
        old = f;
        Click(p.button(*f, 2));
        f = current(p);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(old.isNull());
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(p.pairs(*f), 8);

        // Return: the front page again, the window gone.
        Click(p.button(*f, 3));
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        qv::Form* front = Host().find(QString::fromLatin1(p.front));
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->Visible());
        // Drops the front page that is still open, so the next row starts without windows.
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, PlusStopsAtTheExerciseOrSixteenAndSmallExercisesHaveNoCount)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        // Nine pairs, all in play: there is none left for "+" to add, but one can be taken away
        // before the floor of eight.
        p.exercise(9, 9);
        p.loadFront();
        qv::Form* f = &start(p);
        // This click must change nothing, so f is used again without current().
        Click(p.button(*f, 1));
        EXPECT_EQ(state().GameItemCount, 9) << "all nine pairs already";
        Click(p.button(*f, 0));
        f = current(p);
        EXPECT_EQ(state().GameItemCount, 8);
        Click(p.button(*f, 1));
        f = current(p);
        EXPECT_EQ(state().GameItemCount, 9);
        Host().resetForTests();
        pump();

        // Six pairs lie below the floor of eight, so neither button has anything to do and the
        // whole exercise is played.
        p.exercise(6, 6);
        p.loadFront();
        f = &start(p);
        EXPECT_FALSE(p.button(*f, 0).Visible());
        EXPECT_FALSE(p.button(*f, 1).Visible());
        EXPECT_EQ(p.pairs(*f), 6);
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, ASingleGameClosesWithItsPage)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(6, 6);
        // Set before the page and the window load, as the window already shows "Close" in place of
        // Return when it opens.
        state().SingleGameCode = QStringLiteral("_mat_");
        p.loadFront();
        qv::Form& f = start(p);
        EXPECT_EQ(p.button(f, 3).Caption(), QStringLiteral("Close"));
        Click(p.button(f, 3));
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        EXPECT_EQ(Host().find(QString::fromLatin1(p.front)), nullptr) << "the page closes too";
        Host().resetForTests();
        pump();
    }
}

TEST_F(MatchingFrame, TheCloseBoxReturnsToThePage)
{
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.form);
        p.exercise(6, 6);
        // An ordinary game: with a single-game code the page would close along with the window.
        state().SingleGameCode.clear();
        qv::Form& front = p.loadFront();
        qv::Form& f = start(p);
        f.move(300, 200);
        f.close();
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(p.form)), nullptr);
        // Asks the same page object that was loaded before the game, so the page must have
        // outlived the window.
        EXPECT_TRUE(front.Visible());
        EXPECT_EQ(state().SavedWidth, 11910 + 120) << "the window frame it leaves";
        Host().resetForTests();
        pump();
    }
}

// The example exercise, with the folder of its pictures and sounds, copied where the
// learner keeps it; returns the copy's path.
QString CopyExample(const QString& name, const QString& as, const QString& folder)
{
    const QDir examples(QStringLiteral(QV_SOURCE_DIR "/examples"));
    const QString copy = QDir(folder).filePath(as);
    // QFile::copy does not overwrite, so an existing copy counts as a failure too. The empty path
    // tells the caller, which asserts on it.
    if (!QFile::copy(examples.filePath(name), copy)) return QString();
    // The stem comes from the example's own name, not from the copy's: Food.PVL copied as
    // _mat_Food._VL still brings the folders named Food_*, under their own names.
    const QString stem = QFileInfo(name).completeBaseName();
    for (const QString& media : examples.entryList({stem + QStringLiteral("_*")}, QDir::Dirs)) {
        QDir(folder).mkdir(media);
        const QDir from(examples.filePath(media));
        for (const QString& file : from.entryList(QDir::Files))
            QFile::copy(from.filePath(file), QDir(folder).filePath(media + u'/' + file));
    }
    return copy;
}

// Goes through the program's start window with a real file, where MatchingFrame sets the exercise
// directly.
class ExampleMatching : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qv::StartupErrors errors;
        qv::SetStartValues(10000);
        qv::LoadUITextTables(errors);
    }
    void TearDown() override
    {
        // Runs even when an assertion has left the test early, so the file named by openFile()
        // cannot reach the next test.
        qv::SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }
    void openFile(const QString& path)
    {
        // The quotes keep a path with spaces together as one argument.
        qv::SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(path));
        Host().loadByName(QStringLiteral("frmQVPlayStart"));
        pump();
    }
};

TEST_F(ExampleMatching, EveryKindOpensItsMatchingPageFromItsTileAndGetsItBack)
{
    struct Case {
        const char* file;
        const char* front;
        const char* form;
        const char* caption;
    };
    // Food.PVL and Verbs.PGR share one matching window but come from different front pages.
    const Case cases[] = {
        {"Food.PVL", "frmTextFront", "frmSoundMatchOut", "Text Match - Quarvelin Play - Food.PVL"},
        {"Verbs.PGR", "frmVGFront", "frmSoundMatchOut", "Text Match - Quarvelin Play - Verbs.PGR"},
        {"Nature.PVP", "frmPicFront", "frmNewPicOut", "Picture Match - Quarvelin Play - Nature.PVP"},
        {"Numbers.PVS", "frmSoundFront", "frmSepSoundOut", "Sound Match - Quarvelin Play - Numbers.PVS"},
        {"Colours.PSS", "frmPSFront", "frmPicSoundOut", "Pic-Sound - Quarvelin Play - Colours.PSS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString folder = tempPath(QString::fromLatin1(c.file) + QStringLiteral(".d"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = CopyExample(QString::fromLatin1(c.file), QString::fromLatin1(c.file), folder);
        ASSERT_FALSE(path.isEmpty());
        openFile(path);
        // The cast gives null for a missing page and for one of another type, so the one assertion
        // covers both.
        auto* page = dynamic_cast<qv::MatchFrontPage*>(Host().find(QString::fromLatin1(c.front)));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_mat_"));
        // Must stop here on a negative index, since the tile is used to index Image1 next.
        ASSERT_GE(tile, 0);
        ASSERT_TRUE(page->Image1(tile).Visible());
        Click(page->Image1(tile));
        pump();
        qv::Form* f = Host().find(QString::fromLatin1(c.form));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        // The page is hidden, not closed: the same object has to show again after the game.
        EXPECT_FALSE(page->Visible());
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(messages->shown.empty()) << "every picture and sound of the example reads";

        f->close();   // the close box is Return
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(c.form)), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_FALSE(Host().programEnded());
        qv::SetProgramCommandLineForTests(std::nullopt);
        Host().resetForTests();
        pump();
    }
}

TEST_F(ExampleMatching, ASingleGameFileOpensTheMatchingPageAndCloseEndsTheProgram)
{
    const QString folder = tempPath(QStringLiteral("single"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The _mat_ prefix and the ._VL ending make the copy a single-game file; the caption checked
    // below still names Food.PVL.
    const QString path = CopyExample(QStringLiteral("Food.PVL"), QStringLiteral("_mat_Food._VL"), folder);
    ASSERT_FALSE(path.isEmpty());
    openFile(path);
    auto* f = Host().find<qv::frmSoundMatchOut>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    qv::Form* page = Host().find(QStringLiteral("frmTextFront"));
    ASSERT_NE(page, nullptr);
    // The page is loaded but stays hidden, as the game opens straight from the file.
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Close"));
    Click(f->Command2);
    pump();
    EXPECT_EQ(Host().find<qv::frmSoundMatchOut>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    // Closing a single game ends the program, while the game opened from a tile leaves it running.
    EXPECT_TRUE(Host().programEnded());
}

} // namespace

} // namespace matchingframe
