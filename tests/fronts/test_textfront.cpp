// The Text Match front page, driven as a learner meets it, with stand-in activities.
#include "FrontTestSupport.h"
#include "fronts/frmTextFront.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/settings/StartupSettings.h"
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace qv;
using namespace qvtest;

namespace {

// Opens the Text Match page in a test host and checks what a learner would see. Most tests put the
// exercise and settings into the shared state, open the page, then read its controls or click them
// and look at the windows, launches, sounds, messages or settings that result. State has to be set
// before the page opens, because the page works out its tiles and texts from it on opening. Tests
// that go through several cases reset the host before each new exercise. This list of codes is in
// tile order, and comparisons with it depend on that order.
const QStringList kAllTextCodes = {"_fla_", "_mat_", "_3ir_", "_clo_", "_pl1_", "_pl2_", "_tof_", "_mul_",
                                   "_inv_", "_maz_", "_ast_", "_tow_", "_poo_", "_typ_", "_foo_", "_dor_",
                                   "_hng_", "_mz2_", "_tet_", "_sna_", "_jum_", "_jmp_", "_tra_"};

// Works on its own copy of the list, so kAllTextCodes stays whole, and keeps the order of the
// codes left. A code that is not in the list is passed over without a failure, so a misspelt one
// in an expectation would simply leave its tile expected.
QStringList Without(QStringList codes, const QStringList& gone)
{
    for (const QString& g : gone)
        codes.removeAll(g);
    return codes;
}

class TextFrontTest : public FrontTest {
protected:
    // The check on Open does not stop the test, so a failed opening still returns here, possibly
    // with a null page. Callers that go on to use the page assert on the pointer first.
    frmTextFront* OpenText()
    {
        EXPECT_EQ(Open(QStringLiteral("frmTextFront")), 0);
        return Page<frmTextFront>();
    }
    // Makes a file that exists but holds only four bytes, which is enough because the tests look
    // at whether playing was asked for, not at real sound. The folder has to be made first, since
    // opening a file for writing does not create it. The file is closed when f goes out of scope,
    // before the caller uses the path.
    QString SoundFile()
    {
        const QString path = tempPath(QStringLiteral("lesson_sounds/song.wav"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("RIFF");
        return path;
    }
};

} // namespace

TEST_F(TextFrontTest, TilesFollowTheDataAndTheActivityList)
{
    // Each row changes one condition against the first. Eight pairs lose _3ir_, and two pairs lose
    // five more tiles. A sound leaves four tiles, and _jum_ also needs text games. The _tra_ tile
    // shows only for a package, even when the package's list does not name it, unless the list
    // holds _notrainer_. An empty list restricts nothing.
    struct Case {
        const char* what;
        int n;
        bool sound;
        int textGames;
        const char* file;
        const char* list;
        QStringList expected;
    } cases[] = {
        {"12 pairs, text file", 12, false, 1, "lesson.PVL", "", Without(kAllTextCodes, {"_tra_"})},
        {"8 pairs", 8, false, 1, "lesson.PVL", "", Without(kAllTextCodes, {"_3ir_", "_tra_"})},
        {"2 pairs", 2, false, 1, "lesson.PVL", "",
         Without(kAllTextCodes, {"_3ir_", "_mul_", "_maz_", "_tow_", "_poo_", "_jmp_", "_tra_"})},
        {"2 pairs, package", 2, false, 1, "lesson.pvl3", "",
         Without(kAllTextCodes, {"_3ir_", "_mul_", "_maz_", "_tow_", "_poo_", "_jmp_"})},
        {"attached sound", 12, true, 1, "lesson.PVL", "", {"_fla_", "_mat_", "_typ_", "_jum_"}},
        {"attached sound, no text games", 12, true, 0, "lesson.PVL", "", {"_fla_", "_mat_", "_typ_"}},
        {"no text games", 12, false, 0, "lesson.PVL", "", Without(kAllTextCodes, {"_jum_", "_tra_"})},
        {"package, own list", 12, false, 1, "lesson.pvl3", "_fla__clo__dor_", {"_fla_", "_clo_", "_dor_", "_tra_"}},
        {"package, no trainer", 12, false, 1, "lesson.pvl3", "_fla__clo__notrainer_", {"_fla_", "_clo_"}},
        {"package, empty list", 20, false, 1, "lesson.pvl3", "", kAllTextCodes},
    };
    for (const Case& c : cases) {
        // A sound or list from one case must not reach the next: the case without text games
        // follows two with a sound, yet expects nearly all tiles.
        Host().resetForTests();
        TextExercise(c.n, QString::fromLatin1(c.file));
        state().TextGamesEnabled = c.textGames;
        state().ActivityList = QString::fromLatin1(c.list);
        // The path is set only for the sound cases, since a path alone is enough to cut the tiles
        // down, whether or not the file exists.
        if (c.sound)
            state().AttachedSoundPath = SoundFile();
        frmTextFront* page = OpenText();
        // Stops the whole test, not just this case, because the next lines use the pointer.
        ASSERT_NE(page, nullptr) << c.what;
        EXPECT_EQ(VisibleCodes(*page), c.expected) << c.what;
        EXPECT_TRUE(page->Visible()) << c.what;
    }
}

TEST_F(TextFrontTest, TileOfAnActivityNotInTheProgramIsNotOffered)
{
    Remove(QStringLiteral("frmTextClock"));
    // With no hangman style set, the _hng_ tile starts frmHangman, so this is the window to take
    // away. Under the style "hang" the tile would depend on frmOLDHangman instead.
    Remove(QStringLiteral("frmHangman"));
    TextExercise(12);
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    // Twelve pairs in a text file normally give 22 tiles, all but _tra_. Taking away two windows
    // leaves 20, and the others keep their order.
    EXPECT_EQ(VisibleCodes(*page), Without(kAllTextCodes, {"_clo_", "_hng_", "_tra_"}));
    // The caption and the reason label must go along with the picture, or a text would stand alone
    // where no tile is.
    EXPECT_FALSE(page->Label10(page->tileIndex("_clo_")).Visible());
    EXPECT_FALSE(page->Label100(page->tileIndex("_clo_")).Visible());
}

TEST_F(TextFrontTest, WindowTextsOfAnOpenedFile)
{
    TextExercise(12);
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - lesson.PVL"));
    // The blanks at the ends belong to the captions: the header has one at its end, and the file
    // name has one on each side. The window caption has none at its ends.
    EXPECT_EQ(page->Label5(0).Caption(), QStringLiteral("Text Match - Quarvelin Play "));
    EXPECT_EQ(page->Label6.Caption(), QStringLiteral(" lesson.PVL "));
    EXPECT_TRUE(page->Text2.Text().startsWith(QStringLiteral("Text Match: A series of exercises")));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Return"));
    EXPECT_EQ(page->Command4.Caption(), QStringLiteral("Worksheets"));
    EXPECT_TRUE(page->Command4.Visible());
    EXPECT_EQ(page->Label6.ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(page->Label3(0).ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(page->ResizePic.ToolTipText(), QStringLiteral("Resize"));
    // Tiles are looked up by code, not by a fixed number, so the checks hold if the tile order
    // changes.
    const int clock = page->tileIndex("_clo_");
    EXPECT_EQ(page->Image1(clock).ToolTipText(), QStringLiteral("Against the Clock"));
    EXPECT_EQ(page->Label10(clock).Caption(), QStringLiteral("Against the Clock"));
    EXPECT_EQ(page->Image1(clock).Picture(), QStringLiteral(":/pictures/tiles/clo.svg"));
    EXPECT_TRUE(page->Image1(clock).hasPicture());
    EXPECT_EQ(page->Label101(clock).ToolTipText(), QStringLiteral("Hold mouse down to see image."));
    const int hangman = page->tileIndex("_hng_");
    EXPECT_EQ(page->Label10(hangman).Caption(), QStringLiteral("Flower"));
    EXPECT_TRUE(page->Image1(hangman).hasPicture());

    // An untitled exercise; a start from the command line; no worksheet window.
    Host().resetForTests();
    TextExercise(12, QString());
    // Set before the page opens, since the text of Command1 depends on how the program was
    // started: Return leads back to the start window, while Close ends the program.
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/lesson.PVL"));
    Remove(QStringLiteral("frmTextWS"));
    page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - Untitled"));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Close"));
    EXPECT_FALSE(page->Command4.Visible());
}

TEST_F(TextFrontTest, HeaderAndFileNameShrinkIntoTheirFramesAndACourseNamesItsUnit)
{
    TextExercise(12, QStringLiteral("a lesson whose name is far too long for the box it stands in.PVL"));
    state().AppTitle = QStringLiteral("Quarvelin Play, the evening course of a language school by the sea");
    state().UnitCount = 3;
    // With three units and unit 2 current, the header names the unit in place of "Text Match".
    // Only the header changes this way.
    state().CurrentUnit = 2;
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Label5(0).Caption(),
              QStringLiteral(" Unit 2 - Quarvelin Play, the evening course of a language school by the sea "));
    // The window caption keeps the kind's name.
    EXPECT_TRUE(page->Caption().startsWith(QStringLiteral("Text Match - Quarvelin Play, the evening")));

    // Each text gets a smaller font until it fits, and its label keeps its frame's place.
    const VbLabel& header = page->Label5(0);
    const VbLabel& frame = page->Label5(1);
    EXPECT_LT(header.FontSize(), 18);
    // The font measures in pixels and the frame in the form's units, 15 to a pixel, hence the
    // factor. The 120 taken off is 8 pixels of room inside the frame.
    EXPECT_LE(QFontMetrics(header.font()).horizontalAdvance(header.text()) * 15.0, frame.Width() - 120);
    EXPECT_DOUBLE_EQ(header.Width(), frame.Width());
    // The shrunken header must stay centred on its frame from top to bottom. The tolerance of 15
    // units is one pixel, the most that rounding to whole pixels may cost.
    EXPECT_NEAR(header.Top() + header.Height() / 2, frame.Top() + frame.Height() / 2, 15);
    EXPECT_LT(page->Label6.FontSize(), 11);
    // The box is 4095 wide and 30 is kept free, so the drawn name may take 4065 units, which is
    // 271 pixels.
    EXPECT_LE(QFontMetrics(page->Label6.font()).horizontalAdvance(page->Label6.text()) * 15.0, 4095 - 30);
    EXPECT_DOUBLE_EQ(page->Label6.Left(), 360);
    EXPECT_DOUBLE_EQ(page->Label6.Width(), 4095);
    EXPECT_DOUBLE_EQ(page->Label6.Height(), 495);
}

TEST_F(TextFrontTest, DescriptionShowsWholeLinesLegiblyAndScrollsToAllItsSentences)
{
    TextExercise(12);
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    // The lines as they are really wrapped can be read only from the Qt editor inside Text2, so
    // the test needs the actual widget and stops if it is of another kind.
    auto* edit = qobject_cast<QPlainTextEdit*>(page->Text2.editor());
    ASSERT_NE(edit, nullptr);
    for (bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "design size");
        // Both passes use one page: the first looks at it as opened, the second after the switch
        // to full screen. The order matters, since the click is a toggle and nothing switches
        // back.
        if (fullScreen)
            Act([page] { page->ResizePic_Click(); });
        pump();
        if (!fullScreen) {
            EXPECT_DOUBLE_EQ(page->Text2.Left(), 360);
            EXPECT_DOUBLE_EQ(page->Text2.Top(), 1320);
            EXPECT_DOUBLE_EQ(page->Text2.Width(), 4095);
            EXPECT_DOUBLE_EQ(page->Text2.Height(), 495);
        }
        // No line is cut at the bottom of the box: a line shows whole or not at all (only
        // the blank top pixel row of the next one may show).
        const QTextLayout* lines = edit->document()->firstBlock().layout();
        const double margin = edit->document()->documentMargin();
        const int height = edit->viewport()->height();
        int whole = 0;
        for (int k = 0; k < lines->lineCount(); ++k) {
            const QTextLine line = lines->lineAt(k);
            if (margin + line.y() + 1 >= height)
                break;
            EXPECT_LE(margin + line.y() + line.height(), height) << "line " << k << " is cut";
            ++whole;
        }
        // Guards against a loop that ends at once: with no line counted, the check inside it would
        // never have run.
        EXPECT_GE(whole, 2);
        // The description stays legible (11 pixels at least); what does not show then
        // scrolls, a whole line at a time.
        EXPECT_GE(page->Text2.editor()->font().pixelSize(), 11);
        // The bar must show exactly when lines are left over: with five lines and three whole it
        // is needed, with three lines and three whole it must be hidden.
        EXPECT_EQ(edit->verticalScrollBar()->isVisible(), lines->lineCount() > whole) << "every sentence can be read";
        // The lines wrap at words: nothing to scroll sideways.
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
    }
}

TEST_F(TextFrontTest, LongTextsStayInsideTheirFrames)
{
    const QString longName = QStringLiteral("a lesson with a very long name, made by a teacher who writes whole sentences.PVL");
    ASSERT_GE(longName.size(), 80);
    for (bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "design size");
        Host().resetForTests();
        // Here the page opens in full screen from the start, so the first layout is tested at both
        // sizes, not the change from one to the other.
        state().FullScreen = fullScreen ? 1 : 0;
        TextExercise(12, QStringLiteral("x") + longName);   // 90 characters
        // The two texts overflow in different ways. This one has blanks where it can wrap, so it
        // tends to grow in height. The one on the right is a single long word with no blank to
        // wrap at, so it presses on the width.
        state().LeftItems(0) = QStringLiteral("the quick brown fox jumps over the lazy dog near the river bank");
        state().RightItems(1) = QStringLiteral("Wolkenkratzerfensterputzer");
        frmTextFront* page = OpenText();
        ASSERT_NE(page, nullptr);
        pump();
        // Each preview text, as the label draws it, stays inside its frame.
        for (int r = 0; r < 3; ++r) {
            for (VbLabel* label : {&page->Label3(r), &page->Label4(r)}) {
                // The left and right labels have separate frames, so the frame is picked by which
                // label the loop is at. The tiny allowance in the checks below only absorbs
                // floating-point error.
                const VbShape& frame = label == &page->Label3(r) ? page->Label3Shape(r) : page->Label4Shape(r);
                EXPECT_LE(label->WrappedTextHeight(), frame.Height() + 1e-6) << r;
                EXPECT_GE(label->Top(), frame.Top() - 1e-6) << r;
                EXPECT_LE(label->Left() + label->Width(), frame.Left() + frame.Width() + 1e-6) << r;
            }
        }
        // The file name keeps a legible size and loses its middle, both ends showing.
        EXPECT_GE(page->Label6.FontSize(), 8);
        EXPECT_TRUE(page->Label6.Elided());
        EXPECT_TRUE(page->Label6.text().contains(QChar(0x2026)));
        EXPECT_TRUE(page->Label6.text().trimmed().endsWith(QStringLiteral("sentences.PVL")));
        EXPECT_TRUE(page->Label6.text().trimmed().startsWith(QStringLiteral("xa lesson")));
        // Shortening touches only the drawn text. Caption still returns the full name, so code
        // that reads it never gets the one with the ellipsis.
        EXPECT_EQ(page->Label6.Caption().trimmed(), QStringLiteral("x") + longName);
    }
    // The last pass leaves the setting at 1, so it is put back here.
    state().FullScreen = 0;
}

TEST_F(TextFrontTest, FewerThanFourPairsShowNeitherScrollBarNorItsFrameLine)
{
    // The preview has three rows, so 3 is the last count that fits without scrolling and 4 the
    // first that needs the bar. Shape1 must appear and vanish together with the bar.
    for (int n : {2, 3, 4}) {
        Host().resetForTests();
        TextExercise(n);
        frmTextFront* page = OpenText();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->VScroll1.Visible(), n >= 4) << n;
        EXPECT_EQ(page->Shape1.Visible(), n >= 4) << n;
    }
}

TEST_F(TextFrontTest, APageWithoutAnyActivitySaysSo)
{
    TextExercise(12, QStringLiteral("lesson.pvl3"));
    // The _notrainer_ entry is needed as well: in a package the _tra_ tile shows even when the
    // list leaves it out, so without this entry one tile would remain.
    state().ActivityList = QStringLiteral("_xyz__notrainer_");   // a list naming no tile of the page
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->visibleTileCount(), 0);
    EXPECT_TRUE(page->NoActivities.Visible());
    EXPECT_EQ(page->NoActivities.Caption(),
              QStringLiteral("This version of Quarvelin Play has no activities for Text Match exercises yet."));
    EXPECT_FALSE(page->Shape6.Visible());

    // The opposite case: an ordinary exercise must not show the message, which a label left
    // visible at all times would fail.
    Host().resetForTests();
    TextExercise(12);
    page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->visibleTileCount(), 0);
    EXPECT_FALSE(page->NoActivities.Visible());
}

TEST_F(TextFrontTest, HangmanStyleChoosesTheTileAndItsWindow)
{
    // Only "hang" selects the older window and its picture. An empty style behaves like "flow", so
    // a learner who has never chosen gets the flower.
    struct Case {
        const char* style;
        const char* caption;
        const char* picture;
        const char* form;
        const char* notStarted;
    } cases[] = {
        {"hang", "Hangman", ":/pictures/tiles/hng.svg", "frmOLDHangman", "frmHangman"},
        {"flow", "Flower", ":/pictures/common/flower.svg", "frmHangman", "frmOLDHangman"},
        {"", "Flower", ":/pictures/common/flower.svg", "frmHangman", "frmOLDHangman"},
    };
    for (const Case& c : cases) {
        Host().resetForTests();
        state().HangmanStyle = QString::fromLatin1(c.style);
        TextExercise(12);
        frmTextFront* page = OpenText();
        ASSERT_NE(page, nullptr);
        const int i = page->tileIndex("_hng_");
        EXPECT_EQ(page->Label10(i).Caption(), QString::fromLatin1(c.caption)) << c.style;
        EXPECT_EQ(page->Image1(i).ToolTipText(), QString::fromLatin1(c.caption)) << c.style;
        EXPECT_EQ(page->Image1(i).Picture(), QString::fromLatin1(c.picture)) << c.style;
        EXPECT_TRUE(page->Image1(i).hasPicture()) << c.style;
        Click(page->Image1(i));
        EXPECT_TRUE(Shown(QString::fromLatin1(c.form))) << c.style;
        // The other window must not even have been created, which a check on the shown one alone
        // would miss.
        EXPECT_EQ(Window(QString::fromLatin1(c.notStarted)), nullptr) << c.style;
    }
}

TEST_F(TextFrontTest, TilesLieOnTheGridOfTheirCount)
{
    // The lists pick how many tiles show: 23, 12, 4 and 1. The lists for 4 and 1 need _notrainer_,
    // since _tra_ would otherwise make them 5 and 2. With few tiles the frame starts 120 higher,
    // at 2010 instead of 2130.
    struct Case {
        const char* list;
        int visible;
        double w, h;
        double frameTop;
    } cases[] = {
        {"", 23, 1782, 1208, 2130},
        {"_fla__mat__3ir__clo__pl1__pl2__tof__mul__inv__maz__ast__tra_", 12, 2523, 1610, 2130},
        {"_fla__mat__3ir__clo__notrainer_", 4, 2674, 1923, 2010},
        {"_clo__notrainer_", 1, 3000, 2250, 2010},
    };
    for (const Case& c : cases) {
        Host().resetForTests();
        TextExercise(12, QStringLiteral("lesson.pvl3"));
        state().ActivityList = QString::fromLatin1(c.list);
        frmTextFront* page = OpenText();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->visibleTileCount(), c.visible) << c.list;
        // At design size every visible tile has the grid's size, in index order.
        const match::TileArea area{2130, 240, 11655, 7320};
        // Sizes are compared with the fixed numbers in the table, places with the result of the
        // grid functions. The place checks therefore show that the page follows the grid, not that
        // the grid itself is right.
        const match::TileGrid grid = match::ComputeTileGrid(c.visible, area);
        int k = 0;
        for (int i = 0; i < page->tileCount(); ++i) {
            if (!page->tileVisible(i))
                continue;
            // The counter k moves on only for visible tiles, while i runs over all of them. Hidden
            // tiles thus take no cell, and the visible ones close up without gaps.
            const match::TilePlace p = match::PlaceTile(grid, area, k++);
            // (the layout keeps whole twips)
            EXPECT_NEAR(page->Image1(i).Width(), c.w, 0.5) << c.list << " tile " << i;
            EXPECT_NEAR(page->Image1(i).Height(), 0.95 * c.h, 0.5) << c.list << " tile " << i;
            EXPECT_NEAR(page->Image1(i).Left(), p.left, 0.5);
            EXPECT_NEAR(page->Image1(i).Top(), p.top, 0.5);
            // The caption strip covers the lowest 15 percent of a tile. For 23 tiles the height is
            // 1208, so the strip starts 1026.8 below the tile's top. The panel behind the picture
            // reaches 15 further, to 1041.8, and so overlaps the strip slightly.
            EXPECT_NEAR(page->Label10Shape(i).Top(), p.top + c.h - 0.15 * c.h, 0.5);
            EXPECT_NEAR(page->Label101(i).Height(), page->Label10Shape(i).Top() - p.top + 15, 1);
        }
        EXPECT_TRUE(page->Shape6.Visible());
        EXPECT_DOUBLE_EQ(page->Shape6.Top(), c.frameTop);
    }
}

TEST_F(TextFrontTest, NoTileLeavesTheAreaEmptyAndUnframed)
{
    TextExercise(12);
    state().ActivityList = QStringLiteral("_xyz__notrainer_");
    // TextExercise was called without a file name, which gives a text file, so the name and the
    // package flag are both set by hand before the page opens.
    state().ExerciseFileName = QStringLiteral("lesson.pvl3");
    state().ExerciseIsPackage = true;
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->visibleTileCount(), 0);
    EXPECT_FALSE(page->Shape6.Visible());
    for (int i = 0; i < page->tileCount(); ++i) {
        EXPECT_FALSE(page->Label10(i).Visible());
        EXPECT_FALSE(page->Label101(i).Visible());
    }
}

TEST_F(TextFrontTest, PairsAreCleanedInPlace)
{
    // Opening the page rewrites the pairs in the shared state, not just what the labels show. An
    // empty text becomes three blanks, and a run of more than three blanks is cut to three: four
    // between "two" and "words" become three, and so do the seven in the next text. Runs of up to
    // three stay as they are, like the two in "two  blanks".
    TextExercise(4);
    state().LeftItems(0) = QString();
    state().RightItems(0) = QStringLiteral("    ");
    state().LeftItems(1) = QStringLiteral("two    words");
    state().RightItems(1) = QStringLiteral("seven       blanks");
    state().LeftItems(2) = QStringLiteral("two  blanks");
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(state().LeftItems(0).toString(), QStringLiteral("   "));
    EXPECT_EQ(state().RightItems(0).toString(), QStringLiteral("   "));
    EXPECT_EQ(state().LeftItems(1).toString(), QStringLiteral("two   words"));
    EXPECT_EQ(state().RightItems(1).toString(), QStringLiteral("seven   blanks"));
    EXPECT_EQ(state().LeftItems(2).toString(), QStringLiteral("two  blanks"));
    EXPECT_EQ(page->Label3(0).Caption(), QStringLiteral("   "));
}

TEST_F(TextFrontTest, PreviewRowsAndScrollBarByPairCount)
{
    // 4 pairs: three rows, the bar runs from 3 to 4; at 4 the rows show pairs 1 to 3.
    TextExercise(4);
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->VScroll1.Visible());
    EXPECT_EQ(page->VScroll1.Min(), 3);
    EXPECT_EQ(page->VScroll1.Max(), 4);
    EXPECT_EQ(page->VScroll1.LargeChange(), 3);
    EXPECT_EQ(page->Label3(0).Caption(), QStringLiteral("left 0"));
    // The value of the bar is the number of the last pair shown, counted from one. Row r shows
    // pair value - 3 + r, so at 4 the top row has pair 1 and the bottom row pair 3, the last of
    // four.
    page->VScroll1.setValue(4);
    EXPECT_EQ(page->Label3(0).Caption(), QStringLiteral("left 1"));
    EXPECT_EQ(page->Label4(2).Caption(), QStringLiteral("right 3"));
    EXPECT_TRUE(page->Label4(2).Visible());

    // 3 pairs: three rows, no bar; the frames share the space up to Shape1.
    Host().resetForTests();
    TextExercise(3);
    page = OpenText();
    EXPECT_FALSE(page->VScroll1.Visible());
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(page->Label3(r).Visible() && page->Label4(r).Visible());
    // Without the bar, the space from 4680 to 11640 is split evenly: each frame is 3480 wide, and
    // the right one starts at 8160.
    EXPECT_DOUBLE_EQ(page->Label3Shape(0).Width(), (11640 - 4680) / 2.0);
    EXPECT_DOUBLE_EQ(page->Label4Shape(0).Left(), 4680 + (11640 - 4680) / 2.0);

    // 2 pairs: two rows, each one and a half rows high, filling the three-row area.
    Host().resetForTests();
    TextExercise(2);
    page = OpenText();
    EXPECT_FALSE(page->VScroll1.Visible());
    EXPECT_FALSE(page->Label3(2).Visible());
    EXPECT_FALSE(page->Label3Shape(2).Visible());
    // Three rows of 375 make 1125, so two rows get 562.5 each. The second then starts half a row
    // lower than usual, at 1387.5 instead of 1200. The tolerance is there because the layout keeps
    // whole units.
    EXPECT_NEAR(page->Label3Shape(0).Height(), 1.5 * 375, 0.5);
    EXPECT_NEAR(page->Label3Shape(1).Top(), 1200 + 375 / 2.0, 0.5);
    EXPECT_EQ(page->Label4(1).Caption(), QStringLiteral("right 1"));

    // No pair at all: an empty preview, no tile that needs pairs.
    Host().resetForTests();
    // With no pairs there is nothing to index or scroll, and the page must still open and count
    // them as 0.
    TextExercise(0);
    page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->VScroll1.Visible());
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(page->Label3(r).Visible() || page->Label4(r).Visible() || page->Label3Shape(r).Visible());
    EXPECT_EQ(page->Label6.ToolTipText(), QStringLiteral("0 matching items"));
}

TEST_F(TextFrontTest, AttachedSoundPlaysUntilATileStarts)
{
    TextExercise(12);
    state().AttachedSoundPath = SoundFile();
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MediaPlayer1.Visible());
    EXPECT_TRUE(page->Label8.Visible());
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played[0], state().AttachedSoundPath);
    EXPECT_TRUE(media->playing);
    // Starting an activity has to silence the page first, or the sound would run on behind it.
    // With a sound attached, the _mat_ tile leads to frmSoundMatchOut.
    Click(page->Image1(page->tileIndex("_mat_")));
    EXPECT_FALSE(media->playing);
    EXPECT_TRUE(Shown(QStringLiteral("frmSoundMatchOut")));
}

TEST_F(TextFrontTest, MissingAttachedSoundDoesNotStopThePage)
{
    TextExercise(12);
    // The path is set but no such file is ever made. The page still counts the exercise as one
    // with a sound, so it shows the player and the same four tiles, but it plays nothing and shows
    // no message.
    state().AttachedSoundPath = tempPath(QStringLiteral("lesson_sounds/gone.wav"));
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->MediaPlayer1.Visible());
    EXPECT_TRUE(media->played.empty());
    EXPECT_EQ(VisibleCodes(*page), (QStringList{"_fla_", "_mat_", "_typ_", "_jum_"}));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(TextFrontTest, StartingATileSetsTheLaunchParameters)
{
    // The package name brings in the _tra_ tile, which a text file would not offer, and so makes
    // the count 23. Twenty pairs are more than the 16 that most of these rows pass on, so the
    // limit shows: only _tof_ gets all 20.
    TextExercise(20, QStringLiteral("lesson.pvl3"));
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* code;
        const char* form;
        const char* kind;
        int items;
    } cases[] = {
        {"_clo_", "frmTextClock", "1001", 16},   {"_tof_", "frmTextTorF", "1001", 20},
        {"_foo_", "frmSoccer", "10", 16},        {"_pl2_", "frmTextPel1", "1001", 16},
        {"_3ir_", "frmText3inRow", "1001", 16},  {"_tra_", "frmVocabTest", "1001", 16},
    };
    for (const Case& c : cases) {
        // Emptied before each click, so that exactly one launch must be found and entry 0 belongs
        // to this row.
        Stubs().launches.clear();
        Click(page->Image1(page->tileIndex(QString::fromLatin1(c.code))));
        ASSERT_EQ(Stubs().launches.size(), 1u) << c.code;
        const Launch& l = Stubs().launches[0];
        EXPECT_EQ(l.form, QString::fromLatin1(c.form));
        EXPECT_EQ(l.kindCode, QString::fromLatin1(c.kind)) << c.code;
        EXPECT_EQ(l.gameItemCount, c.items) << c.code;
        EXPECT_FALSE(page->Visible()) << c.code;
        EXPECT_TRUE(Shown(QString::fromLatin1(c.form))) << c.code;
        if (QByteArray(c.code) == "_pl2_") EXPECT_EQ(l.pelmanismPlayers, 2);
        if (QByteArray(c.code) == "_3ir_") EXPECT_EQ(l.threeInRowSide, QStringLiteral("left"));
        if (QByteArray(c.code) == "_tra_") EXPECT_EQ(l.vocabTestMode, 3);
        // Return shows the page again, with every tile as it was.
        auto* activity = static_cast<StubActivity*>(Window(QString::fromLatin1(c.form)));
        Click(activity->Command1);
        EXPECT_EQ(Window(QString::fromLatin1(c.form)), nullptr) << c.code;
        EXPECT_TRUE(page->Visible()) << c.code;
        EXPECT_EQ(page->visibleTileCount(), 23);
    }
}

TEST_F(TextFrontTest, ActivityThatShowsItselfIsOnlyLoaded)
{
    TextExercise(12);
    frmTextFront* page = OpenText();
    Click(page->Label10(page->tileIndex("_maz_")));   // the caption starts its tile too
    EXPECT_TRUE(Shown(QStringLiteral("frmTextPacMan")));
    EXPECT_FALSE(page->Visible());
    // The close box of the activity returns as its Return button does.
    Window(QStringLiteral("frmTextPacMan"))->close();
    EXPECT_EQ(Window(QStringLiteral("frmTextPacMan")), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(TextFrontTest, RefusedActivityTurnsItsTileIntoTheReason)
{
    Stubs().refuse.insert(QStringLiteral("frmTextTorF"));
    TextExercise(12);
    frmTextFront* page = OpenText();
    const int i = page->tileIndex("_tof_");
    // Taken before the click, because the picture is hidden once the activity refuses. The panel
    // is compared with this place afterwards.
    const double left = page->Image1(i).Left(), top = page->Image1(i).Top(), width = page->Image1(i).Width();
    Click(page->Image1(i));

    EXPECT_EQ(Window(QStringLiteral("frmTextTorF")), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(i));
    EXPECT_FALSE(page->Image1(i).Visible());
    EXPECT_TRUE(page->Label100(i).Visible());
    EXPECT_EQ(page->Label100(i).Caption(), QStringLiteral("Not Available. All of the right matches are the same."));
    // The tile keeps its place: panel, caption and strip.
    EXPECT_TRUE(page->Label101(i).Visible());
    EXPECT_DOUBLE_EQ(page->Label101(i).Left(), left);
    EXPECT_DOUBLE_EQ(page->Label101(i).Top(), top);
    EXPECT_DOUBLE_EQ(page->Label101(i).Width(), width);
    EXPECT_TRUE(page->Label10(i).Visible());
    // Twelve pairs in a text file give 22 tiles. A refused tile keeps its place on the page but no
    // longer counts as visible, which leaves 21.
    EXPECT_EQ(page->visibleTileCount(), 21);

    // Holding the mouse on the reason shows the picture until the button comes up.
    QTest::mousePress(&page->Label100(i), Qt::LeftButton);
    EXPECT_TRUE(page->Image1(i).Visible());
    QTest::mouseRelease(&page->Label100(i), Qt::LeftButton);
    EXPECT_FALSE(page->Image1(i).Visible());
    QTest::mousePress(&page->Label101(i), Qt::LeftButton);
    EXPECT_TRUE(page->Image1(i).Visible());
    QTest::mouseRelease(&page->Label101(i), Qt::LeftButton);
    EXPECT_FALSE(page->Image1(i).Visible());

    // A click on the caption starts nothing.
    Stubs().launches.clear();
    // The caption normally starts its tile, so after a refusal it has to be switched off as well
    // as the picture.
    Click(page->Label10(i));
    EXPECT_TRUE(Stubs().launches.empty());
    EXPECT_TRUE(page->Visible());

    // The reason follows the page through a layout.
    Act([page] { page->ResizePic_Click(); });
    EXPECT_TRUE(page->Label100(i).Visible());
    EXPECT_FALSE(page->Image1(i).Visible());
    EXPECT_GT(page->Label100(i).Left(), page->Label101(i).Left());
}

TEST_F(TextFrontTest, FailedLoadOfAnErrorsIgnoredRowKeepsThePage)
{
    // The _typ_ row swallows a failed load: the page stays and no message appears. The next test
    // fails _clo_ in the same way and expects a message.
    Stubs().failBeforeShow.insert(QStringLiteral("frmTextType"));
    TextExercise(12);
    frmTextFront* page = OpenText();
    Click(page->Image1(page->tileIndex("_typ_")));
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(messages->shown.empty());
    // Another tile still starts.
    Click(page->Image1(page->tileIndex("_clo_")));
    EXPECT_TRUE(Shown(QStringLiteral("frmTextClock")));
}

TEST_F(TextFrontTest, FailureOfAnActivityOnAnOrdinaryRowIsReportedAndThePageStays)
{
    Stubs().failBeforeShow.insert(QStringLiteral("frmTextClock"));
    TextExercise(12);
    frmTextFront* page = OpenText();
    Click(page->Image1(page->tileIndex("_clo_")));
    // Exactly one message is expected, so the failure is neither lost nor reported twice.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Runtime Error 13")));
    EXPECT_TRUE(page->Visible());
}

TEST_F(TextFrontTest, SingleGameOpensItsActivityAndReturnClosesBoth)
{
    for (bool commandLine : {false, true}) {
        Host().resetForTests();
        TextExercise(12);
        state().SingleGameCode = QStringLiteral("_clo_");
        state().ExerciseFolder = QStringLiteral("/home/learner/lessons/");
        // The command line is cleared in the first pass as well, so the result does not depend on
        // what was set earlier. The choice decides how the return ends: at the start window, or
        // with the program closed and the folder stored.
        SetProgramCommandLineForTests(commandLine ? QStringLiteral("/home/learner/lessons/_clo_lesson._VL")
                                                  : QString());
        ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
        frmTextFront* page = Page<frmTextFront>();
        // The page exists but stays hidden behind its activity, since the activity's return goes
        // through it. That is why the pointer is checked apart from its visibility.
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(Shown(QStringLiteral("frmTextClock")));
        // The single game's list holds every code.
        EXPECT_TRUE(state().ActivityList.startsWith(QStringLiteral("_fla__mat__3ir_")));

        auto* activity = static_cast<StubActivity*>(Window(QStringLiteral("frmTextClock")));
        Click(activity->Command1);
        EXPECT_EQ(Page<frmTextFront>(), nullptr);
        EXPECT_EQ(Window(QStringLiteral("frmTextClock")), nullptr);
        if (commandLine) {
            EXPECT_TRUE(Host().programEnded());
            EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
                      QStringLiteral("/home/learner/lessons/"));
        } else {
            EXPECT_FALSE(Host().programEnded());
            EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
        }
        // The exercise is let go in both cases, so no old file name is left in the state.
        EXPECT_EQ(state().ExerciseFileName, QString());
    }
}

TEST_F(TextFrontTest, SingleGameWhoseTileIsHiddenClosesThePage)
{
    struct Case {
        const char* what;
        int n;
        bool sound;
        const char* code;
    } cases[] = {
        {"3 in a row with 8 pairs", 8, false, "_3ir_"},
        {"a row that does nothing with a sound", 12, true, "_pl1_"},
        {"Against the Clock with a sound", 12, true, "_clo_"},
    };
    for (const Case& c : cases) {
        Host().resetForTests();
        TextExercise(c.n);
        if (c.sound)
            state().AttachedSoundPath = SoundFile();
        state().SingleGameCode = QString::fromLatin1(c.code);
        Stubs().launches.clear();
        // The page closes itself while it is still opening, so Open returns 364 instead of 0 and
        // no page is left to ask for. When the program ends as well, as in the last part of this
        // test, the result is -1.
        EXPECT_EQ(Open(QStringLiteral("frmTextFront")), 364) << c.what;
        EXPECT_EQ(Page<frmTextFront>(), nullptr) << c.what;
        EXPECT_TRUE(Stubs().launches.empty()) << c.what;
        EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart"))) << c.what;
    }
    // After a start from the command line the program ends there.
    Host().resetForTests();
    TextExercise(8);
    state().SingleGameCode = QStringLiteral("_3ir_");
    SetProgramCommandLineForTests(QStringLiteral("_3ir_lesson._VL"));
    EXPECT_EQ(Open(QStringLiteral("frmTextFront")), -1);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(TextFrontTest, SingleGameEdgeCasesShowThePage)
{
    // A code the table does not know shows the page.
    TextExercise(12);
    state().SingleGameCode = QStringLiteral("_xyz_");
    ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
    EXPECT_TRUE(Page<frmTextFront>()->Visible());

    // A direct row starts even where no visible check is made.
    Host().resetForTests();
    TextExercise(12);
    state().SingleGameCode = QStringLiteral("_typ_");
    ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
    EXPECT_TRUE(Shown(QStringLiteral("frmTextType")));
    EXPECT_FALSE(Page<frmTextFront>()->Visible());

    // A refusing activity shows the page with the refused tile.
    Host().resetForTests();
    TextExercise(12);
    // The refusal is set before opening, because a single game starts while the page opens and
    // there is no click to wait for.
    Stubs().refuse.insert(QStringLiteral("frmMultiMatch"));
    state().SingleGameCode = QStringLiteral("_mul_");
    ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
    frmTextFront* page = Page<frmTextFront>();
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileRefused(page->tileIndex("_mul_")));

    // An activity that fails before it shows itself leaves the page shown.
    Host().resetForTests();
    TextExercise(12);
    Stubs().failBeforeShow.insert(QStringLiteral("frmTextPres"));
    state().SingleGameCode = QStringLiteral("_fla_");
    ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
    EXPECT_TRUE(Page<frmTextFront>()->Visible());
    Host().resetForTests();
    TextExercise(12);
    // A click on _clo_ reports such a failure, unlike one on _typ_, but as a single game it must
    // also end with the page open and shown.
    Stubs().failBeforeShow.insert(QStringLiteral("frmTextClock"));
    state().SingleGameCode = QStringLiteral("_clo_");
    ASSERT_EQ(Open(QStringLiteral("frmTextFront")), 0);
    EXPECT_TRUE(Page<frmTextFront>()->Visible());
}

TEST_F(TextFrontTest, ClosingFollowsTheFolderRule)
{
    // The folder of the exercise is offered again only if it looks lasting. An empty folder, a
    // path with a folder called temp in either spelling shown, or a file name with a number in
    // brackets leads to the default folder instead. The bracket rows use an ordinary folder, so
    // there the name alone decides.
    struct Case {
        const char* file;
        const char* folder;
        const char* dialogFolder;
    } cases[] = {
        {"lesson.PVL", "/home/learner/lessons/", "/home/learner/lessons/"},
        {"lesson.PVL", "/tmp/Temp/x/", "/home/learner/Quarvelin/"},
        {"lesson.PVL", "/var/TEMP/", "/home/learner/Quarvelin/"},
        {"lesson[1].pvl", "/home/learner/cache/", "/home/learner/Quarvelin/"},
        {"lesson[1].pvl3", "/home/learner/cache/", "/home/learner/Quarvelin/"},
        {"lesson.PVL", "", "/home/learner/Quarvelin/"},
    };
    for (const Case& c : cases) {
        Host().resetForTests();
        TextExercise(12, QString::fromLatin1(c.file));
        state().ExerciseFolder = QString::fromLatin1(c.folder);
        frmTextFront* page = OpenText();
        ASSERT_NE(page, nullptr);
        Click(page->Command1);
        EXPECT_EQ(Page<frmTextFront>(), nullptr);
        EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart"))) << c.file;
        EXPECT_EQ(FrontPageDialog().InitDir, QString::fromLatin1(c.dialogFolder)) << c.file << " " << c.folder;
        EXPECT_EQ(state().ExerciseFileName, QString());
        EXPECT_FALSE(Host().programEnded());
    }
}

TEST_F(TextFrontTest, CloseAfterACommandLineStartStoresTheFolderAndEnds)
{
    TextExercise(12);
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/lesson.PVL"));
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    page->close();   // the close box does what Close does
    EXPECT_TRUE(Host().programEnded());
    EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
              QStringLiteral("/home/learner/lessons/"));
}

TEST_F(TextFrontTest, ResizePictureTogglesFullScreenAndKeepsTheLayout)
{
    TextExercise(12);
    frmTextFront* page = OpenText();
    ASSERT_NE(page, nullptr);
    const int i = page->tileIndex("_clo_");
    const double designWidth = page->Image1(i).Width();
    Click(page->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_DOUBLE_EQ(page->Left(), 0);
    EXPECT_DOUBLE_EQ(page->Top(), -60);
    EXPECT_GT(page->Image1(i).Width(), designWidth);
    EXPECT_TRUE(page->Label10(i).Visible());
    // While full screen is on, the position timer records nothing.
    const int savedLeft = state().SavedLeft, savedTop = state().SavedTop;
    page->Timer1_Timer();
    EXPECT_EQ(state().SavedLeft, savedLeft);
    EXPECT_EQ(state().SavedTop, savedTop);
    Click(page->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // An exact comparison: going to full screen and back must give the first layout again, without
    // rounding errors building up.
    EXPECT_DOUBLE_EQ(page->Image1(i).Width(), designWidth);
    // The position timer records the place only out of full screen.
    page->setLeft(3000);
    page->Timer1_Timer();
    EXPECT_EQ(state().SavedLeft, 3000);
}

TEST_F(TextFrontTest, EveryTileOfEveryPageHasItsPicture)
{
    // This local name hides the Page helper used in the other tests, so the body fetches the page
    // with Window and a checked cast to the common base class. Each row carries its own function
    // for the data, as the picture and grid pages need other kinds of exercise.
    struct Page {
        const char* form;
        std::function<void()> data;
    } pages[] = {
        {"frmTextFront", [this] { TextExercise(12); }},
        {"frmPicFront", [this] { PictureExercise(12); }},
        {"frmSoundFront", [this] { TextExercise(12); }},
        {"frmPSFront", [this] { TextExercise(12); }},
        {"frmVGFront", [this] { GridExercise(4, 3); }},
    };
    // Both styles are run because the hangman tile takes its picture from the style, and a missing
    // picture for one would not show under the other.
    for (const char* style : {"hang", "flow"}) {
        for (const Page& p : pages) {
            SCOPED_TRACE(std::string(p.form) + " " + style);
            Host().resetForTests();
            p.data();
            state().HangmanStyle = QString::fromLatin1(style);
            ASSERT_EQ(Open(QString::fromLatin1(p.form)), 0);
            auto* page = dynamic_cast<MatchFrontPage*>(Window(QString::fromLatin1(p.form)));
            ASSERT_NE(page, nullptr);
            // Runs over hidden tiles too, so a picture missing from a tile that this data does not
            // offer is still found.
            for (int i = 0; i < page->tileCount(); ++i)
                EXPECT_TRUE(page->Image1(i).hasPicture()) << page->tiles()[static_cast<size_t>(i)].code.toStdString();
            EXPECT_TRUE(page->ResizePic.hasPicture());
        }
    }
}
