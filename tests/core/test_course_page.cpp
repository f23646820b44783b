// The course page as the learner meets it: its rows, colours and scroll bar, the
// titles in their bands, its place on the screen, and leaving it.
#include "test_course_support.h"
#include "core/runtime/Conversions.h"
#include <QTest>

using namespace qv;
using namespace coursetest;

namespace {

// UnitOf loads a page of n like exercises. Numbers and RowsShown read the seven rows back so that
// a test can compare them in one step.
class CoursePageTest : public CourseTest {
protected:
    // One unit of n exercises, its page loaded.
    frmSpecialFront* UnitOf(int n, int units = 1)
    {
        // The units differ only in their names. A count above 1 matters for the page's button,
        // which then returns to the index instead of leaving the program.
        std::vector<Unit> list;
        for (int u = 1; u <= units; ++u)
            list.push_back({QStringLiteral("Unit %1").arg(u), Exercises(n)});
        UseCourse(QStringLiteral("Spanish"), list);
        return OpenUnit(1);
    }
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    // Reads all seven captions whether the rows are visible or not, so a page of three exercises
    // still gives 1 to 7.
    static QStringList Numbers(frmSpecialFront& f)
    {
        QStringList v;
        for (int i = 0; i < 7; ++i)
            v << f.ButNumber(i).Caption();
        return v;
    }
    // The frame decides whether a row counts as shown. Its cover, title, button and number must
    // agree with it, so a half-hidden row fails here.
    static std::vector<bool> RowsShown(frmSpecialFront& f)
    {
        std::vector<bool> v;
        for (int i = 0; i < 7; ++i) {
            const bool shown = f.ExShape(i).Visible();
            EXPECT_EQ(f.CoverLabel(i).Visible(), shown);
            EXPECT_EQ(f.labExTitle(i).Visible(), shown);
            EXPECT_EQ(f.ButShape(i).Visible(), shown);
            EXPECT_EQ(f.ButNumber(i).Visible(), shown);
            v.push_back(shown);
        }
        return v;
    }
};

// Frame colours of a row at rest, under the pointer, and selected without the pointer on it.
const QColor kPlainFrame(224, 224, 224), kHighlight(139, 202, 233), kLowlight(128, 128, 128);
const QColor kGrey(128, 128, 128), kDark(64, 64, 64);
// The exercises made by Exercises(n) are Text Match ones, so coloured rows take that kind's button
// and text colours.
const QColor kTextMatchButton(253, 130, 6), kTextMatchText(222, 106, 1);

} // namespace

TEST_F(CoursePageTest, ThreeSevenAndTwelveExercisesFillTheRowsAndTheScrollBar)
{
    struct Case {
        int n;
        std::vector<bool> shown;
        bool scrollBar;
    } cases[] = {
        {3, {true, true, true, false, false, false, false}, false},
        {7, std::vector<bool>(7, true), false},
        {12, std::vector<bool>(7, true), true},
        {0, std::vector<bool>(7, false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Removes the page of the case before, so the next one starts unscrolled and with nothing
        // selected.
        Host().resetForTests();
        frmSpecialFront* f = UnitOf(c.n);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(RowsShown(*f), c.shown);
        EXPECT_EQ(f->VScroll1.Visible(), c.scrollBar);
        // The position is the number that belongs to the bottom row, so it starts at 7 even when
        // there are fewer exercises.
        EXPECT_EQ(f->ScrollPosition(), 7);
        // -1 stands for no selection; exercises count from 1.
        EXPECT_EQ(f->SelectedExercise(), -1);
        EXPECT_EQ(Numbers(*f), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // Row 2 has a title and a description only from three exercises on.
        if (c.n >= 3) {
            EXPECT_EQ(f->labExTitle(2).Caption(), QStringLiteral("Exercise 3"));
            EXPECT_EQ(f->desclabel(2).Caption(), QStringLiteral("Step 3 - Text Match"));
        }
        // The rows make room for the scroll bar when it shows.
        EXPECT_EQ(f->ExShape(0).Width(), c.scrollBar ? 11295 : 11655);
        EXPECT_EQ(f->CoverLabel(6).Width(), c.scrollBar ? 11295 : 11655);
        // Rows stand 840 twips apart from 1800 down, so the last one is at 1800 + 5040 = 6840,
        // with or without the scroll bar.
        EXPECT_EQ(f->ExShape(6).Top(), 1800 + 840 * 6);
    }
}

// A row's exercise is the scroll value - 6 + the row. At 12 row 0 shows exercise 6 and row 6 shows
// exercise 12.
TEST_F(CoursePageTest, ScrollingToTheEndShowsTheLastSevenAndTheTopRowOpensExerciseSix)
{
    frmSpecialFront* f = UnitOf(12);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->VScroll1.Min(), 7);
    // The range of 7 to 12 gives six positions, the last of which leaves no empty rows at the
    // bottom.
    EXPECT_EQ(f->VScroll1.Max(), 12);
    EXPECT_EQ(f->VScroll1.SmallChange(), 1);
    EXPECT_EQ(f->VScroll1.LargeChange(), 7);
    EXPECT_EQ(f->VScroll1.Value(), 7);

    f->VScroll1.setValue(12);
    EXPECT_EQ(f->ScrollPosition(), 12);
    EXPECT_EQ(Numbers(*f), (QStringList{"6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(f->labExTitle(0).Caption(), QStringLiteral("Exercise 6"));
    EXPECT_EQ(f->desclabel(6).Caption(), QStringLiteral("Step 12 - Text Match"));

    // The package is added after the page has loaded: a listed file is needed only when its row is
    // clicked.
    AddPackage(QStringLiteral("food.pvl3"));
    RecordFrontPages();
    Click(f->CoverLabel(0));
    // SelectedExercise holds the number in the course, not the row: row 0 was clicked and 6 is
    // kept.
    EXPECT_EQ(f->SelectedExercise(), 6);
    EXPECT_EQ(state().ExerciseFileName, QStringLiteral("(6) Exercise 6"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], QStringLiteral("frmTextFront"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(CoursePageTest, ASecondRowClickOpensTheSecondExercise)
{
    frmSpecialFront* f = UnitOf(3);
    ASSERT_NE(f, nullptr);
    AddPackage(QStringLiteral("food.pvl3"));
    RecordFrontPages();
    Click(f->CoverLabel(1));
    EXPECT_EQ(f->SelectedExercise(), 2);
    EXPECT_EQ(state().ExerciseFileName, QStringLiteral("(2) Exercise 2"));
    EXPECT_EQ(pages, std::vector<QString>{QStringLiteral("frmTextFront")});
    EXPECT_EQ(courseShownAtHandOver, std::vector<bool>{false});   // the course page hid first
    EXPECT_FALSE(f->Visible());
}

TEST_F(CoursePageTest, EveryRowOpensItsExerciseWhereverTheLearnerClicksOnIt)
{
    frmSpecialFront* f = UnitOf(7);
    ASSERT_NE(f, nullptr);
    AddPackage(QStringLiteral("food.pvl3"));
    RecordFrontPages();
    for (int k = 0; k < 7; ++k) {
        // The row's frame: its centre and a little in from each corner.
        const QWidget* frame = f->ExShape(k).widget();
        // The frame's rectangle is moved into the page's coordinates, because childAt below takes
        // points of the page.
        const QRect r(frame->mapTo(f, QPoint(0, 0)), frame->size());
        // The points lie six pixels in from the corners, close to the edge but still on the row.
        for (const QPoint at : {r.center(), r.topLeft() + QPoint(6, 6), r.topRight() + QPoint(-6, 6),
                                r.bottomLeft() + QPoint(6, -6), r.bottomRight() + QPoint(-6, -6)}) {
            // childAt gives the topmost visible child, so this also proves that no title, number
            // or frame lies over the cover and takes the click.
            QWidget* top = f->childAt(at);
            ASSERT_EQ(top, f->CoverLabel(k).widget()) << "row " << k << " at " << at.x() << ", " << at.y();
            pages.clear();
            // The point goes back into the cover's own coordinates, which mouseClick expects.
            QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(f, at));
            EXPECT_EQ(f->SelectedExercise(), k + 1);
            EXPECT_EQ(pages, std::vector<QString>{QStringLiteral("frmTextFront")}) << "row " << k;
            // The click hid the page. It must be shown again, or the next point would be tried on
            // a hidden page.
            Host().show(*f);
        }
    }
}

TEST_F(CoursePageTest, DescriptionLinesAndRowColoursFollowTheKind)
{
    // Three rows cover the forms of the line: description and kind, kind alone, and description
    // alone for a file of no kind.
    UseCourse(QStringLiteral("Colours"), {{QStringLiteral("Unit"),
                                           {{QStringLiteral("Colours"), QStringLiteral("Vocabulary"), QStringLiteral("colours.pss3")},
                                            {QStringLiteral("Colours again"), QString(), QStringLiteral("colours.pss3")},
                                            {QStringLiteral("Notes"), QStringLiteral("Read me"), QStringLiteral("notes.txt")}}}});
    frmSpecialFront* f = OpenUnit(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->desclabel(0).Caption(), QStringLiteral("Vocabulary - Pic-Sound"));
    EXPECT_EQ(f->desclabel(1).Caption(), QStringLiteral("Pic-Sound"));
    EXPECT_EQ(f->desclabel(2).Caption(), QStringLiteral("Read me"));
    // The colour arrays are indexed by exercise number from 1, so entry 1 belongs to row 0.
    EXPECT_EQ(f->RowButtonColours[1], QColor(43, 165, 200));
    EXPECT_EQ(f->RowTextColours[1], QColor(33, 126, 154));
    // A file of no kind gets black for both colours.
    EXPECT_EQ(f->RowButtonColours[3], QColor(Qt::black));
    EXPECT_EQ(f->RowTextColours[3], QColor(Qt::black));

    // The description stands 240 twips right of the title, their middles level.
    for (int i = 0; i < 3; ++i) {
        const VbLabel& title = f->labExTitle(i);
        const VbLabel& description = f->desclabel(i);
        EXPECT_EQ(description.Left(), title.Left() + title.Width() + 240);
        // Halving the heights can round, so a difference of one twip is allowed.
        EXPECT_NEAR(description.Top() + description.Height() / 2, title.Top() + title.Height() / 2, 1);
        EXPECT_EQ(title.Left(), 960);
        EXPECT_EQ(title.ForeColor(), kGrey);
    }
}

TEST_F(CoursePageTest, HoverAndSelectionColourTheRows)
{
    frmSpecialFront* f = UnitOf(3);
    ASSERT_NE(f, nullptr);
    // A row at rest: grey texts, a white button and the pale frame.
    auto plain = [f](int i) {
        EXPECT_EQ(f->ExShape(i).BorderColor(), kPlainFrame);
        EXPECT_EQ(f->ButShape(i).BorderColor(), kGrey);
        EXPECT_EQ(f->ButShape(i).FillColor(), QColor(Qt::white));
        EXPECT_EQ(f->ButNumber(i).ForeColor(), kDark);
        EXPECT_EQ(f->labExTitle(i).ForeColor(), kGrey);
        EXPECT_EQ(f->desclabel(i).ForeColor(), kGrey);
    };
    // A hovered or selected row takes the colours of its kind; the frame colour passed in tells
    // the two apart.
    auto coloured = [f](int i, const QColor& frame) {
        EXPECT_EQ(f->ExShape(i).BorderColor(), frame);
        EXPECT_EQ(f->ButShape(i).BorderColor(), kTextMatchButton);
        EXPECT_EQ(f->ButShape(i).FillColor(), kTextMatchButton);
        EXPECT_EQ(f->ButNumber(i).ForeColor(), QColor(Qt::white));
        EXPECT_EQ(f->labExTitle(i).ForeColor(), kDark);
        EXPECT_EQ(f->desclabel(i).ForeColor(), kTextMatchText);
    };
    for (int i = 0; i < 3; ++i)
        plain(i);

    // The first hover is a real mouse event, which shows that the cover label passes it on. The
    // later ones call the handlers directly.
    QTest::mouseMove(f->CoverLabel(1).widget(), QPoint(20, 10));
    coloured(1, kHighlight);
    plain(0);
    plain(2);

    f->CoverLabel_MouseMove(2);
    // Entering row 2 must also put row 1 back, since no separate event reports that the pointer
    // left it.
    plain(1);
    coloured(2, kHighlight);

    f->Form_MouseMove(0, 0, 100, 100);   // over the page itself
    for (int i = 0; i < 3; ++i)
        plain(i);

    // Selected (the click opens nothing here: the package is missing, which is reported).
    f->CoverLabel_MouseMove(0);
    Click(f->CoverLabel(0));
    EXPECT_EQ(f->SelectedExercise(), 1);
    coloured(0, kLowlight);
    f->CoverLabel_MouseMove(1);   // another row hovered: the selected one keeps its colours
    coloured(0, kLowlight);
    coloured(1, kHighlight);
    f->CoverLabel_MouseMove(0);   // the selected row hovered: only its frame lights up
    coloured(0, kHighlight);
    plain(1);
    f->Form_MouseMove(0, 0, 100, 100);
    // Moving onto the page itself does not darken the selected row's frame again; it went back to
    // kLowlight only when another row was hovered.
    coloured(0, kHighlight);
    plain(1);
}

TEST_F(CoursePageTest, ScrollingKeepsTheSelectedExerciseInItsColours)
{
    frmSpecialFront* f = UnitOf(12);
    ASSERT_NE(f, nullptr);
    Click(f->CoverLabel(3));   // exercise 4 (its package is missing: reported, the page stays)
    EXPECT_EQ(f->SelectedExercise(), 4);
    f->VScroll1.setValue(9);   // rows show 3..9: exercise 4 in row 1
    // At 9 the top row shows exercise 3, so exercise 4 has moved from row 3 to row 1 and its
    // colours must move with it.
    EXPECT_EQ(f->ExShape(1).BorderColor(), kLowlight);
    EXPECT_EQ(f->ButShape(1).FillColor(), kTextMatchButton);
    // Row 3 now shows exercise 6. It must be plain, although it was the row that was clicked.
    EXPECT_EQ(f->ExShape(3).BorderColor(), kPlainFrame);
    EXPECT_EQ(f->ButShape(3).FillColor(), QColor(Qt::white));
    EXPECT_TRUE(f->Visible());
}

TEST_F(CoursePageTest, TitlesShrinkAPointAtATimeUntilTheyFitTheirBands)
{
    const QString longTitle = QStringLiteral("A Very Long Course Title For Learners Of Spanish Everywhere");
    UseCourse(longTitle, {{QStringLiteral("Unit One"), Exercises(1)}});
    frmSpecialFront* f = OpenUnit(1);
    ASSERT_NE(f, nullptr);
    const double size = f->labTitle.FontSize();
    EXPECT_LT(size, CoursePage::kTitleFontSize);
    // The font goes down in steps of 1, so the difference from the starting size has no fraction.
    EXPECT_EQ(std::fmod(CoursePage::kTitleFontSize - size, 1.0), 0.0);   // whole points at a time
    // The title must leave 360 twips of its band free.
    EXPECT_LE(f->labTitle.Width() + 360, f->Shape1.Width());
    // One point larger would not fit.
    VbLabel probe(f);
    // Bold type and auto size must be set before the width is compared, because both affect what
    // the label measures.
    probe.setFontBold(true);
    probe.setAutoSize(true);
    probe.setFontSize(size + 1);
    probe.setCaption(longTitle);
    // Too wide at one point more, so the shrinking stopped at the largest size that fits and did
    // not go further than needed.
    EXPECT_GT(probe.Width() + 360, f->Shape1.Width());
    // Centred in the band both ways.
    EXPECT_NEAR(f->labTitle.Left() + f->labTitle.Width() / 2, 120 + 8535 / 2.0, 1);
    // The band starts at 120 and is 735 high, so its middle is at 487.5; the tolerance of 1 covers
    // the half.
    EXPECT_NEAR(f->labTitle.Top() + f->labTitle.Height() / 2, 120 + 735 / 2.0, 1);
    // A short unit name keeps its size, centred in the white band.
    EXPECT_EQ(f->labUnitTitle.FontSize(), CoursePage::kUnitTitleFontSize);
    EXPECT_EQ(f->labUnitTitle.Caption(), QStringLiteral("Unit One"));
    // The white band is 11655 wide from 120, so the middle of the unit name lies at 5947.5.
    EXPECT_NEAR(f->labUnitTitle.Left() + f->labUnitTitle.Width() / 2, 120 + 11655 / 2.0, 1);
    EXPECT_EQ(f->labUnitTitle.ForeColor(), kDark);
    EXPECT_EQ(f->labTitle.ForeColor(), QColor(Qt::white));
}

TEST_F(CoursePageTest, CaptionAppTitleAndButtonNameTheCourse)
{
    // The button says Exit when leaving the page ends the program and Return when there is an
    // index to go back to.
    struct Case {
        int units;
        const char* button;
    } cases[] = {{1, "Exit"}, {2, "Return"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Host().resetForTests();
        frmSpecialFront* f = UnitOf(2, c.units);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Spanish + Quarvelin"));
        // AppTitle puts the unit before the course, while the window caption names the course
        // alone.
        EXPECT_EQ(state().AppTitle, QStringLiteral("Unit 1 - Spanish"));
        EXPECT_EQ(f->Command1.Caption(), QString::fromLatin1(c.button));
        EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Powered by"));
        EXPECT_TRUE(f->Image1.hasPicture());
        // The size is in twips at 15 to the pixel: 12000 by 8715 is 800 by 581 pixels.
        EXPECT_EQ(f->DesignWidth, 12000);
        EXPECT_EQ(f->DesignHeight, 8715);
    }
}

TEST_F(CoursePageTest, ThePageSitsInTheWindowFrameAndComesBackThereWhenActivated)
{
    frmSpecialFront* f = UnitOf(2);
    ASSERT_NE(f, nullptr);
    // At first the frame has no size: the page stands at its corner.
    EXPECT_EQ(f->Left(), 1680);
    // The corner is that of a page centred on a 1024 by 768 screen: (15360 - 12000) / 2 = 1680 and
    // (11520 - 8715) / 2 = 1402.5, here rounded to 1403.
    EXPECT_EQ(f->Top(), 1403);
    EXPECT_EQ(f->Width(), 12000);
    EXPECT_EQ(f->Height(), 8715);

    // An activity left a larger frame: the page is centred in it on activation.
    ProgramState& s = state();
    s.SavedLeft = 300;
    s.SavedTop = 200;
    s.SavedWidth = 14000;
    s.SavedHeight = 9715;
    // The page has to be hidden first, because showing it again is what activates it and places it
    // anew.
    Host().hide(*f);
    Host().show(*f);
    // Left is 300 + (14000 - 12000) / 2 = 1300 and top is 200 + (9715 - 8715) / 2 = 700.
    EXPECT_EQ(f->Left(), 1300);
    EXPECT_EQ(f->Top(), 700);

    // In full screen it is centred on the screen.
    s.FullScreen = 1;
    // The saved frame is still set, but full screen takes precedence over it. The handler is
    // called directly, without hiding the page.
    f->Form_Activate();
    EXPECT_EQ(f->Left(), (1024 * 15 - 12000) / 2);
    EXPECT_EQ(f->Top(), (768 * 15 - 8715) / 2.0);
}

TEST_F(CoursePageTest, NoOrTheCloseBoxOnTheExitQuestionKeepsThePageAndYesEndsTheProgram)
{
    frmSpecialFront* f = UnitOf(2);
    ASSERT_NE(f, nullptr);
    // The empty answer stands for closing the question by its own close box and must count as No.
    for (const QString& answer : {QStringLiteral("No"), QString()}) {
        SCOPED_TRACE(answer.toStdString());
        // The answer is laid ready before the click, because the question is asked while the click
        // is still being handled.
        messages->answer(answer);
        Click(f->Command1);
        ASSERT_FALSE(messages->shown.empty());
        const MessageRequest& r = messages->last();
        EXPECT_EQ(r.prompt, QStringLiteral("Are you sure you want to exit?"));
        EXPECT_EQ(r.title, QStringLiteral("Quarvelin"));
        // There are four button places; the unused ones hold a single space.
        EXPECT_EQ(r.captions, (QStringList{"Yes", "No", " ", " "}));
        EXPECT_TRUE(r.icon.isEmpty());
        // -1 is the True of Visual Basic. The test sets the field back to 0 before trying the
        // close box, so that the second -1 is a new one.
        EXPECT_EQ(f->CloseCancelled, -1);
        EXPECT_FALSE(Host().programEnded());
        EXPECT_EQ(Host().find<frmSpecialFront>(), f);
        EXPECT_TRUE(f->Visible());

        // The window's close box asks the same.
        f->CloseCancelled = 0;
        // The close box asks a question of its own, so it needs an answer of its own.
        messages->answer(answer);
        f->close();
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Are you sure you want to exit?"));
        EXPECT_EQ(f->CloseCancelled, -1);
        EXPECT_FALSE(Host().programEnded());
        EXPECT_EQ(Host().find<frmSpecialFront>(), f);
        EXPECT_TRUE(f->Visible());
    }
    messages->answer("Yes");
    // The same call that was turned down above now goes through and ends the program.
    f->close();
    EXPECT_TRUE(Host().programEnded());
}

// The test above says Yes by way of the close box; this one takes the button.
TEST_F(CoursePageTest, YesOnTheExitButtonEndsTheProgram)
{
    frmSpecialFront* f = UnitOf(2);
    ASSERT_NE(f, nullptr);
    messages->answer("Yes");
    Click(f->Command1);
    EXPECT_TRUE(Host().programEnded());
}

// Leaving the page does not end the program here, so there is nothing to confirm: no message is
// shown and the page is unloaded, not just hidden.
TEST_F(CoursePageTest, InACourseOfSeveralUnitsReturnGoesBackToTheUnitIndexWithoutAsking)
{
    frmSpecialFront* f = UnitOf(2, 3);
    ASSERT_NE(f, nullptr);
    Click(f->Command1);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(Host().find<frmSpecialFront>(), nullptr);
    frmSpecialUnitIndex* index = Host().find<frmSpecialUnitIndex>();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->Visible());
    EXPECT_FALSE(Host().programEnded());
}
