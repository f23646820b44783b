/*
 * Shows the accents window in a test host and checks its letters, layout, scaling and its reaction
 * to clicks and loss of focus. SetUp loads the interface texts; tests that need other inputs write
 * them into the shared state() and display before show, because the window is laid out from the
 * values it finds then. Positions are in twips, 15 to a pixel. Rows turns the placed labels back
 * into lines of text, so palettes are compared by position, whatever the order of Letters().
 */
#include "support/QvTest.h"
#include "core/services/startup/Startup.h"
#include "core/windows/frmAccents.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <map>

using namespace qv;

namespace {

class AccentsTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // Installed ahead of LoadUITextTables, so an error reported through this hook while the
        // tables load fails the test.
        setStartupErrorBox([](const QString&) { ADD_FAILURE() << "start-up error"; });
        state().LangBase = 10000;
        StartupErrors errors;
        LoadUITextTables(errors);
    }
    void TearDown() override
    {
        setStartupErrorBox({});
        QvTest::TearDown();
    }

    // The letters row by row, as the learner reads them.
    static std::vector<QString> Rows(const frmAccents& f)
    {
        // Sorted maps keyed by Top, then Left, give reading order. Letters share a row when their
        // Top values are exactly equal; two labels on one spot would overwrite each other and
        // leave the row a letter short.
        std::map<double, std::map<double, QString>> byRow;
        for (VbLabel* l : f.Letters())
            byRow[l->Top()][l->Left()] = l->Caption();
        std::vector<QString> rows;
        for (auto& [top, row] : byRow) {
            QString r;
            for (auto& [left, letter] : row)
                r += letter;
            rows.push_back(r);
        }
        return rows;
    }
};

} // namespace

TEST_F(AccentsTest, WesternPaletteHasSixtyThreeLettersInSevenRows)
{
    state().FontCharset = 0;
    frmAccents& f = Host().show<frmAccents>();
    EXPECT_EQ(f.Letters().size(), 63u);
    const std::vector<QString> rows = Rows(f);
    // Fatal, since the rows are indexed below.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], QStringLiteral("àáâãäåæçè"));
    EXPECT_EQ(rows[3], QStringLiteral("üýÿßÀÁÂÃÄ"));   // last four small letters, first five capitals
    EXPECT_EQ(rows[6], QStringLiteral("ØÙÚÛÜÝŸ¡¿"));
    for (const QString& r : rows)
        EXPECT_EQ(r.size(), 9);

    EXPECT_EQ(f.Caption(), QStringLiteral("Accents+"));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("Click on a letter to add it to the clipboard."));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Use \"Ctrl V\" to paste the letter into the exercise."));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // Bottom right corner of the 1024 x 768 screen.
    EXPECT_EQ(f.Width(), 4755);
    EXPECT_EQ(f.Height(), 5265);
    // Left is 10605, so the window touches the right edge; Top is 5835, which leaves 420 free
    // below it.
    EXPECT_EQ(f.Left(), 15360 - 4755);
    EXPECT_EQ(f.Top(), 11520 - (5265 + 420));
}

TEST_F(AccentsTest, CentralEuropeanPaletteHasFiftyNineLetters)
{
    state().FontCharset = 238;
    frmAccents& f = Host().show<frmAccents>();
    EXPECT_EQ(f.Letters().size(), 59u);
    const std::vector<QString> rows = Rows(f);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], QStringLiteral("ąáäćčďéęë"));
    // Six full rows hold 54 letters, so the last row has the remaining five.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rows[i].size(), 9);
    EXPECT_EQ(rows[6], QStringLiteral("ÝŽŹŻß"));
    EXPECT_EQ(f.Height(), 5265);   // as high as the Western palette
}

TEST_F(AccentsTest, LettersStandOnTheirSquares)
{
    frmAccents& f = Host().show<frmAccents>();
    VbLabel& a = f.lcletter(0);
    VbShape& bottom = f.lcButBot(0);
    VbShape& top = f.lcButTop(0);
    EXPECT_EQ(bottom.Left(), 135);
    EXPECT_EQ(bottom.Top(), 1215);
    EXPECT_EQ(bottom.FillColor(), QColor(0xC0, 0xC0, 0x00));
    EXPECT_EQ(top.Left(), 165);
    EXPECT_EQ(top.Top(), 1230);
    EXPECT_EQ(top.FillColor(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(a.Left(), top.Left());
    EXPECT_EQ(a.Width(), 405);
    // Centred vertically in a height of 405: a label 345 high would start 30 below the square's
    // top.
    EXPECT_EQ(a.Top(), top.Top() + (405 - a.Height()) / 2);
    EXPECT_EQ(f.ucButBot(0).FillColor(), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(f.xButTop(1).FillColor(), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(AccentsTest, FullScreenScalesThePalette)
{
    struct Case {
        double widthPx, heightPx, factor;
    } cases[] = {
        {1920, 1080, 1080 * 15.0 / 9000},   // wider than 1.3: by the height
        {1280, 1024, 1280 * 15.0 / 12000},  // 5 : 4: by the width
    };
    // The factors are 1.8 and 1.6. At 1.8 the window is 8559 wide and starts at 28800 - 8559 =
    // 20241. The host is reset before the new sizes are set, so that show does not meet a window
    // scaled for the previous case.
    for (const Case& c : cases) {
        Host().resetForTests();
        display->w = c.widthPx * 15;
        display->h = c.heightPx * 15;
        state().FullScreen = 1;
        frmAccents& f = Host().show<frmAccents>();
        EXPECT_DOUBLE_EQ(f.Width(), 4755 * c.factor);
        EXPECT_DOUBLE_EQ(f.Height(), 5265 * c.factor);
        EXPECT_DOUBLE_EQ(f.Left(), display->w - 4755 * c.factor);
        EXPECT_DOUBLE_EQ(f.lcletter(0).Width(), 405 * c.factor);
        EXPECT_DOUBLE_EQ(f.lcletter(0).FontSize(), 15.75 * c.factor);
        EXPECT_DOUBLE_EQ(f.lcButBot(0).Width(), 465 * c.factor);
    }
}

TEST_F(AccentsTest, ClickPutsTheLetterOnTheClipboard)
{
    // Different text beforehand, so a letter left from earlier cannot satisfy the last check.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    frmAccents& f = Host().show<frmAccents>();
    VbLabel* e = nullptr;
    for (VbLabel* l : f.Letters())
        if (l->Caption() == QStringLiteral("é"))
            e = l;
    ASSERT_NE(e, nullptr);

    // Press and release are sent separately to catch the red between them; the clipboard is read
    // after both, so either may do the copying.
    QTest::mousePress(e, Qt::LeftButton);
    EXPECT_EQ(e->ForeColor(), QColor(0xFF, 0, 0));
    QTest::mouseRelease(e, Qt::LeftButton);
    EXPECT_EQ(e->ForeColor(), QColor(Qt::black));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("é"));
}

TEST_F(AccentsTest, ClosesWhenItLosesTheFocus)
{
    frmAccents& f = Host().show<frmAccents>();
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack.
    // After pump the window may be gone, so the host is asked and f is left alone.
    QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&f, &activate);
    QCoreApplication::sendEvent(&f, &deactivate);
    pump();
    EXPECT_EQ(Host().find<frmAccents>(), nullptr);
}

// The letters follow the exercise's own code page: a Polish or Slovak exercise gets the
// Central European letters in a Western edition, a Spanish one the Western letters in a
// Central European edition; English exercises keep the edition's.
TEST_F(AccentsTest, TheExercisesLanguageChoosesTheLetters)
{
    const QString western = QStringLiteral("àáâãäåæçè");
    const QString central = QStringLiteral("ąáäćčďéęë");
    // firstRow refers to the two strings above, which outlive the table.
    struct Case { int fontCharset; int activityLangBase; const QString& firstRow; };
    const Case cases[] = {{0, 600, central}, {0, 1500, central}, {0, 900, western}, {0, 0, western},
                          {238, 1200, western}, {238, 0, central}, {238, 600, central}};
    for (const Case& c : cases) {
        state().FontCharset = c.fontCharset;
        state().ActivityLangBase = c.activityLangBase;
        frmAccents& f = Host().show<frmAccents>();
        EXPECT_EQ(Rows(f).at(0), c.firstRow) << c.fontCharset << " / " << c.activityLangBase;
        // Unloaded so that the next show builds the letters from the new values.
        Host().unload(f);
    }
}
