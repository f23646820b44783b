// The Multi-Choice page's geometry as plain functions: the answer rows with their worked
// values, the balance of the two columns, the question box, the title band, the
// counter's arrows, the header and title texts and the shrinking of one-line texts.
#include "quizzes/multichoice/ChoiceLayout.h"
#include <gtest/gtest.h>
#include <cmath>

namespace choicelayout {

using namespace qv::quiz;

namespace {

// The right edge is 10575 and the bottom 7335. The expected numbers in the tests are worked by
// hand from these four values, so a change here has to be carried into the literals 240, 3480,
// 10335 and 3855 below.
const Box kArea{240, 3480, 10335, 3855};   // the answer area at the design size

} // namespace

// The shorter column is raised to at least the longer one divided by 1.2, and the result is
// rounded to a whole number, halves to the even one. The longer column keeps its value. With 400
// and 479 the least for the answers is 399.17, so nothing changes.
TEST(ChoiceLayout, ColumnsAreBalancedAnswerFirstToWholeNumbers)
{
    struct Case {
        double a, f, balancedA, balancedF;
    } cases[] = {
        {300, 300, 300, 300},
        {100, 600, 500, 600},    // a long feedback: the answers get F / 1.2
        {600, 100, 600, 500},    // a long answer: the feedback gets A / 1.2
        {0, 7, 6, 7},            // 5.83 to 6
        {3, 0, 3, 2},            // 2.5 to the even 2
        {0, 0, 0, 0},
        {400, 479, 400, 479},    // within the ratio: unchanged
    };
    for (const Case& c : cases) {
        const ColumnWeights w = BalanceColumns(c.a, c.f);
        EXPECT_EQ(w.answer, c.balancedA) << c.a << " / " << c.f;
        EXPECT_EQ(w.feedback, c.balancedF) << c.a << " / " << c.f;
    }
}

// The row height is 3855 / m rounded half to even, so ten answers give 385.5 and then 386. A
// button is the row less 60 but at most 495, a shape the row less 60 but at most 940. Both are
// centred: for one answer the button starts (3855 - 495) / 2 = 1680 down, the shape (3855 - 940) /
// 2 = 1457.5 down.
TEST(ChoiceLayout, OneAndTenAnswersAtTheDesignSize)
{
    struct Case {
        int m;
        double e, b, shapeHeight;
        double firstButtonTop, firstShapeTop;
        double startSize;
    } cases[] = {
        {1, 3855, 495, 940, 3480 + 1680, 3480 + 1457.5, 22},
        {10, 386, 326, 326, 3480 + 30, 3480 + 30, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        const AnswerRowsPlan p = PlanAnswerRows(kArea, c.m, {1000, 1000}, 1);
        // Stops here on a wrong count, because the loop below indexes the rows up to m.
        ASSERT_EQ(p.rows.size(), static_cast<size_t>(c.m));
        EXPECT_EQ(p.rowHeight, c.e);
        EXPECT_EQ(p.buttonSide, c.b);
        EXPECT_EQ(AnswerFontStart(c.m, 1), c.startSize);
        // Equal columns: the room left beside two buttons, 1.1 : 0.9.
        const double room = 10335 - 120 - 2 * c.b;
        // For one answer the room is 10335 - 120 - 990 = 9225, which gives 5073.75 and so 5074
        // here, and 4151.25 and so 4151 for the feedback.
        EXPECT_EQ(p.answerWidth, std::nearbyint(room * 0.55));
        EXPECT_EQ(p.feedbackWidth, std::nearbyint(room * 0.45));
        for (int i = 0; i < c.m; ++i) {
            const AnswerRow& r = p.rows[static_cast<size_t>(i)];
            EXPECT_EQ(r.button.top, c.firstButtonTop + c.e * i);
            EXPECT_EQ(r.button.width, c.b);
            EXPECT_EQ(r.button.height, c.b);
            EXPECT_EQ(r.answer.top, c.firstShapeTop + c.e * i);
            EXPECT_EQ(r.answer.height, c.shapeHeight);
            EXPECT_EQ(r.feedback.top, r.answer.top);
            EXPECT_EQ(r.feedback.height, c.shapeHeight);
            // Answer shape, half a button, the button, half a button, feedback shape.
            EXPECT_EQ(r.answer.left, 240);
            EXPECT_EQ(r.answer.width, p.answerWidth);
            // With one answer the button starts at 240 + 5074 + 247.5 = 5561.5 and the feedback at
            // 5561.5 + 742.5 = 6304. The feedback then ends at 10455, which leaves the 120 taken
            // off the room free at the area's right edge.
            EXPECT_EQ(r.button.left, 240 + p.answerWidth + c.b / 2);
            EXPECT_EQ(r.feedback.left, r.button.left + 1.5 * c.b);
            EXPECT_EQ(r.feedback.width, p.feedbackWidth);
        }
    }
    // Ten rows of 386 end 5 below the 3855 of the area.
    EXPECT_EQ(PlanAnswerRows(kArea, 10, {1, 1}, 1).rowHeight * 10, 3855 + 5);
}

// The area is passed in already scaled, while the caps and the 60 between rows are scaled inside
// the plan from s. Seven answers at scale 1 give rows of 551, so button and shape are both 491,
// just under the button's cap of 495.
TEST(ChoiceLayout, RowsScaleWithTheLayoutAndTheirLimitsToo)
{
    struct Case {
        int m;
        double s;
        double b, shapeHeight;
    } cases[] = {
        {1, 1.25, 495 * 1.25, 940 * 1.25},                                  // capped at 495 s and 940 s
        {4, 1.25, 495 * 1.25, std::nearbyint(3855 * 1.25 / 4) - 60 * 1.25}, // rows of 1205: buttons capped, shapes not
        {7, 1, std::nearbyint(3855.0 / 7) - 60, std::nearbyint(3855.0 / 7) - 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << " answers at " << c.s);
        const Box area{kArea.left * c.s, kArea.top * c.s, kArea.width * c.s, kArea.height * c.s};
        const AnswerRowsPlan p = PlanAnswerRows(area, c.m, {500, 500}, c.s);
        EXPECT_DOUBLE_EQ(p.buttonSide, c.b);
        EXPECT_DOUBLE_EQ(p.rows[0].answer.height, c.shapeHeight);
        // Each button and shape lies inside its row, centred in it.
        for (int i = 0; i < c.m; ++i) {
            const AnswerRow& r = p.rows[static_cast<size_t>(i)];
            const double rowTop = area.top + p.rowHeight * i;
            // The gap above the control must equal the gap below it. Row tops are counted in the
            // rounded row height, not in exact fractions of the area, and the tolerance only takes
            // up floating-point error.
            EXPECT_NEAR(r.button.top - rowTop, rowTop + p.rowHeight - r.button.bottom(), 1e-9);
            EXPECT_NEAR(r.answer.top - rowTop, rowTop + p.rowHeight - r.answer.bottom(), 1e-9);
        }
    }
}

TEST(ChoiceLayout, AFeedbackMuchLongerThanEveryAnswerStillLeavesTheAnswersTheirShare)
{
    // Balancing turns 200 and 6000 into 5000 and 6000. Each column takes its weight over the sum
    // 11000, times 1.1 or 0.9, so the shares are 0.5 and about 0.49 of the room. They need not add
    // up to the whole room, which is why the right edge is checked as well.
    const AnswerRowsPlan p = PlanAnswerRows(kArea, 3, BalanceColumns(200, 6000), 1);
    const double room = 10335 - 120 - 2 * 495;
    EXPECT_EQ(p.answerWidth, std::nearbyint(room * 1.1 * 5000 / 11000));
    EXPECT_EQ(p.feedbackWidth, std::nearbyint(room * 0.9 * 6000 / 11000));
    EXPECT_LE(p.rows[0].feedback.right(), kArea.right());
}

TEST(ChoiceLayout, NoAnswersOrNothingToMeasureGiveNoDivisionByZero)
{
    // A count of zero or below gives a plan without rows, so a caller can loop over the rows
    // without a check of its own.
    EXPECT_TRUE(PlanAnswerRows(kArea, 0, {100, 100}, 1).rows.empty());
    EXPECT_TRUE(PlanAnswerRows(kArea, -1, {100, 100}, 1).rows.empty());
    // Two weights of zero would make the share 0 / 0. The plan has to treat them as equal columns,
    // hence the same 0.55 as with equal texts; a NaN would spread into the left edges, which the
    // last check would show.
    const AnswerRowsPlan p = PlanAnswerRows(kArea, 2, {0, 0}, 1);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.answerWidth, std::nearbyint((10335 - 120 - 990) * 0.55));
    EXPECT_TRUE(std::isfinite(p.rows[1].feedback.left));
}

TEST(ChoiceLayout, TheQuestionBoxMakesRoomForThePictureAndTheQuestionPlayer)
{
    // Band and title both run from 240 to 11655, so the expected left and right edges hold for
    // either of them. The picture ends at 1455, and the question starts 120 s after it.
    const Box design{1560, 2040, 8535, 1215};
    const Box band{240, 1920, 11415, 1455};
    const Box title{240, 840, 11415, 735};
    const Box picture{240, 2040, 1215, 1215};
    struct Case {
        const char* what;
        bool picture, sound;
        double s;
        double left, width;
    } cases[] = {
        {"neither", false, false, 1, 240, 11415},
        {"a picture", true, false, 1, 1575, 11655 - 1575},
        {"a sound", false, true, 1, 240, 11655 - 120 - 1335 - 240},
        {"both", true, true, 1, 1575, 10200 - 1575},
        {"both at 1.5", true, true, 1.5, 1455 + 180, 11655 - 180 - 1335 - 1635},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty optional means no picture or no player. The player's 1335 is taken as it comes
        // and not multiplied by s: at 1.5 the box ends at 11655 - 180 - 1335 = 10140, with only
        // the gap of 120 grown to 180.
        const Box b = PlanQuestionBox(design, band, title, c.picture ? std::optional(picture) : std::nullopt,
                                      c.sound ? std::optional(1335.0) : std::nullopt, c.s);
        EXPECT_DOUBLE_EQ(b.left, c.left);
        EXPECT_DOUBLE_EQ(b.width, c.width);
        EXPECT_EQ(b.top, design.top);
        EXPECT_EQ(b.height, design.height);
    }
}

TEST(ChoiceLayout, AQuestionGoesToTheLabelFromSixteenTimesTheScale)
{
    // The limit itself counts as large enough: 16 at scale 1 goes to the label. At 1.3 the limit
    // is 20.8, so 20 stays in the box and 21 does not.
    struct Case {
        double size, s;
        bool label;
    } cases[] = {{16, 1, true}, {15, 1, false}, {22, 1, true}, {20, 1.3, false}, {21, 1.3, true}, {1, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(QuestionInLabel(c.size, c.s), c.label) << c.size << " at " << c.s;
}

TEST(ChoiceLayout, TheTitleBandWithAndWithoutTheQuizSound)
{
    const Box band{240, 840, 11415, 735};
    // The title gets a third of the band, 11415 / 3 = 3805, and the instruction line starts 120
    // after it: 360 + 3805 + 120 = 4285. The last argument is where the quiz player starts, and
    // the line ends 120 before that; without a player it ends 120 before the band's right edge,
    // 11655.
    const TitleBandPlan sound = PlanTitleBand(band, 360, 8760);
    EXPECT_EQ(sound.titleWidth, 3805);
    EXPECT_EQ(sound.howToLeft, 4285);
    EXPECT_EQ(sound.howToWidth, 8760 - 4285 - 120);
    const TitleBandPlan none = PlanTitleBand(band, 360, std::nullopt);
    EXPECT_EQ(none.howToLeft, 4285);
    EXPECT_EQ(none.howToWidth, 11655 - 4285 - 120);
}

TEST(ChoiceLayout, HeaderAndTitleTexts)
{
    const QString kind = QStringLiteral("Multi-Choice"), app = QStringLiteral("Quarvelin Play");
    // The unit is named only when the flag is set and there is more than one unit. With the flag
    // off the numbers 3 and 2 have no effect, and with 1 and 1 the flag alone is not enough.
    EXPECT_EQ(HeaderCaption(kind, app, false, 3, 2), QStringLiteral("Multi-Choice - Quarvelin Play "));
    EXPECT_EQ(HeaderCaption(kind, app, true, 1, 1), QStringLiteral("Multi-Choice - Quarvelin Play "));
    EXPECT_EQ(HeaderCaption(kind, QStringLiteral("Food - Spanish"), true, 2, 2),
              QStringLiteral(" Unit 2 - Food - Spanish "));

    // The title comes first, then the file name, then the fallback word; whichever is taken gets
    // one space on each side.
    const QString untitled = QStringLiteral("Untitled");
    EXPECT_EQ(TitleCaption(QStringLiteral("Nature quiz"), QStringLiteral("Quiz.PVM"), untitled), QStringLiteral(" Nature quiz "));
    EXPECT_EQ(TitleCaption(QString(), QStringLiteral("Quiz.PVM"), untitled), QStringLiteral(" Quiz.PVM "));
    EXPECT_EQ(TitleCaption(QString(), QString(), untitled), QStringLiteral(" Untitled "));
}

TEST(ChoiceLayout, TheArrowsStandBesideTheCounter)
{
    // The third value is the arrow's width and is used unscaled; only the gap of 120 grows with
    // the last argument. The left arrow therefore starts at 4305 and ends at 4800, 120 before the
    // counter.
    const ArrowPlaces at1 = PlaceCounterArrows(4920, 1800, 495, 1);
    EXPECT_EQ(at1.less, 4920 - 120 - 495);
    EXPECT_EQ(at1.more, 4920 + 1800 + 120);
    const ArrowPlaces at2 = PlaceCounterArrows(6000, 2000, 600, 2);
    EXPECT_EQ(at2.less, 6000 - 240 - 600);
    EXPECT_EQ(at2.more, 6000 + 2000 + 240);
}

TEST(ChoiceLayout, OneLineTextsShrinkByAPointAndStopAtTheFloor)
{
    // A straight-line measure stands in for real fonts, so the results do not depend on the
    // machine. From 26.25 into 2000 the sizes go down by whole points: 20.25 is 2025 wide and too
    // much, 19.25 is 1925 and fits.
    const auto width = [](double size) { return size * 100; };   // 100 twips a point
    struct Case {
        double start, floor, limit, size;
    } cases[] = {
        {26.25, 6, 3000, 26.25},   // fits at once
        {26.25, 6, 2000, 19.25},
        {10, 6, 100, 6},           // never fits: the floor
        {5, 6, 100, 5},            // already below the floor: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShrinkToWidth(c.start, c.floor, c.limit, width), c.size) << c.start << " into " << c.limit;
}

} // namespace choicelayout
