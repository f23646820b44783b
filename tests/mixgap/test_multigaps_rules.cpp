// Choosing among options without a window: which gaps and questions stay and how their
// options move up, Multi Gaps' punctuation and placing, the shuffled slots, judging a
// click, the answer given away, both scores, and where the answer panel puts its boxes.
#include "MixGapTestSupport.h"
#include "mixgap/multigaps/MultiGaps.h"
#include "mixgap/multigaps/OptionPanel.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <set>

namespace multigapsrules {

using namespace qv;
using namespace qv::mixgap;
using mixgaptest::GapPassageText;

namespace {

using Options = std::array<QString, 4>;
using Flags = std::array<int, 4>;
using O = OptionQuiz::Outcome;
using St = SlotState;

// One item with its options in their stored order in the slots (no shuffle).
OptionQuiz OneItem(const Options& options, const Flags& flags = {})
{
    // The optional is dereferenced unchecked, so callers must pass at least two options that are
    // not just spaces. No shuffle follows the reset, so slot numbers equal option numbers as long
    // as the filled options come first.
    OptionQuiz quiz;
    quiz.reset({*TakeOptions(options, flags)});
    return quiz;
}

// The slot that shows `text`.
int SlotOf(const OptionQuiz& quiz, int j, const QString& text)
{
    // Slots count from 1 while `shown` counts from 0, hence the `s - 1`. When two slots show the
    // same text the lower one is returned, and 0 stands for no match.
    const QuizItem& item = quiz.item(j);
    for (int s = 1; s <= item.optionCount(); ++s)
        if (item.shown[static_cast<size_t>(s - 1)] == text)
            return s;
    return 0;
}

} // namespace

// An item needs two options that still hold something once spaces are trimmed. The survivors close
// up the holes and each flag moves with its own option: {"", "dog", "", "cow"} with flags {0, 1,
// 0, 0} becomes {"dog", "cow"} with {1, 0}. Trimming decides only whether an option is empty, so "
// cat " keeps its spaces and a tab counts as text.
TEST(OptionFilter, KeepsItemsWithTwoOptionsAndMovesThemUpWithTheirFlags)
{
    struct Case {
        Options options;
        Flags flags;
        bool kept;
        std::vector<QString> moved;
        std::vector<int> movedFlags;
        const char* why;
    };
    const Case cases[] = {
        {{"cat", "dog", "", ""}, {}, true, {"cat", "dog"}, {0, 0}, "two options"},
        {{"cat", "", "", ""}, {}, false, {}, {}, "one option is too few"},
        {{"", "", "", ""}, {}, false, {}, {}, "none"},
        {{"cat", "   ", "", " "}, {}, false, {}, {}, "spaces only count as empty"},
        {{"", "dog", "", "cow"}, {0, 1, 0, 0}, true, {"dog", "cow"}, {1, 0}, "options 2 and 4 move up with their flags"},
        {{" cat ", "", "dog", "cow"}, {0, 0, 0, 1}, true, {" cat ", "dog", "cow"}, {0, 0, 1}, "kept untrimmed"},
        {{"a", "b", "c", "d"}, {1, 0, 1, 0}, true, {"a", "b", "c", "d"}, {1, 0, 1, 0}, "four"},
        {{"\t", "x", "", ""}, {}, true, {"\t", "x"}, {0, 0}, "only spaces are trimmed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<QuizItem> item = TakeOptions(c.options, c.flags);
        ASSERT_EQ(item.has_value(), c.kept);
        // A dropped item has no options to compare, so its row in the table leaves `moved` and
        // `movedFlags` empty.
        if (!item)
            continue;
        EXPECT_EQ(item->options, c.moved);
        EXPECT_EQ(item->flags, c.movedFlags);
        EXPECT_EQ(item->optionCount(), static_cast<int>(c.moved.size()));
    }
}

// Each case plays its clicks in turn on one fresh item. `written` is the number of the option that
// completes the item, or 0 while it stays open or the click is ignored. A click is judged by the
// text in its slot: with cat, dog, dog, pig and flags on 2 and 3, slot 3 writes option 2, the
// lowest flagged option reading "dog". An item is given away when a single slot is left that is
// not wrong, so two options allow one wrong click and four allow three.
TEST(OptionJudging, RightWrongAndIgnoredClicks)
{
    struct Case {
        Options options;
        Flags flags;
        std::vector<int> clicks;      // slots, in stored order
        std::vector<O> outcomes;
        std::vector<int> written;     // option completing the item after each click
        const char* why;
    };
    const Case cases[] = {
        {{"cat", "dog", "cow", "pig"}, {}, {1}, {O::Right}, {1}, "option 1 is right"},
        {{"cat", "Cat", "", ""}, {}, {2}, {O::Wrong}, {1}, "case counts; one wrong of two gives it away"},
        {{"cat", "dog", "cow", "pig"}, {0, 0, 1, 0}, {3}, {O::Right}, {3}, "a flagged option is right too"},
        {{"cat", "dog", "cat", "pig"}, {}, {3}, {O::Right}, {1}, "an option equal to option 1 is right"},
        {{"cat", "dog", "dog", "pig"}, {0, 1, 1, 0}, {3}, {O::Right}, {2}, "the lowest flagged option of that text"},
        {{"cat", "dog", "cow", "pig"}, {}, {2, 2, 3}, {O::Wrong, O::Ignored, O::Wrong}, {0, 0, 0}, "a wrong slot twice counts once"},
        {{"cat", "dog", "cow", "pig"}, {}, {1, 2}, {O::Right, O::Ignored}, {1, 0}, "a done item takes no click"},
        {{"cat", "dog", "cow", ""}, {}, {4, 0, 5}, {O::Ignored, O::Ignored, O::Ignored}, {0, 0, 0}, "no such slot"},
        {{"cat", "dog", "cow", ""}, {}, {2, 3, 1}, {O::Wrong, O::Wrong, O::Ignored}, {0, 1, 0}, "the last one is given away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The quiz is built outside the click loop because wrong slots and the done state must
        // carry over from one click to the next. That is how a repeated wrong slot comes to be
        // ignored.
        OptionQuiz quiz = OneItem(c.options, c.flags);
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            const OptionQuiz::Judgement j = quiz.click(1, c.clicks[i]);
            EXPECT_EQ(j.outcome, c.outcomes[i]) << "click " << i;
            EXPECT_EQ(j.written, c.written[i]) << "click " << i;
        }
    }
}

TEST(OptionJudging, TheRevealTakesTheFirstNormalSlot)
{
    // Three options shown in stored order: cat, dog, cow.
    OptionQuiz quiz = OneItem({"cat", "dog", "cow", ""});
    EXPECT_EQ(quiz.click(1, 2).outcome, O::Wrong);   // dog
    EXPECT_EQ(quiz.item(1).wrongCount, 1);
    EXPECT_FALSE(quiz.item(1).done);
    // The second wrong click of three options leaves one slot, so the same click is judged wrong
    // and also completes the item. No further click is needed for the reveal.
    const OptionQuiz::Judgement j = quiz.click(1, 3);   // cow
    EXPECT_EQ(j.revealed, 1) << "the first slot, A to D, still normal";
    EXPECT_EQ(j.written, 1);
    EXPECT_TRUE(j.finished);
    // The state array has four entries whatever the option count, so the fourth stays Normal here
    // although this item has three options.
    EXPECT_EQ(quiz.item(1).states, (std::array<St, 4>{St::Revealed, St::Wrong, St::Wrong, St::Normal}));
    EXPECT_EQ(quiz.doneCount(), 1);
    // A revealed item counts as done but earns nothing: both clicks are in the total, and neither
    // the right clicks nor the first-time count goes up.
    EXPECT_EQ(quiz.firstTimeRight(), 0);
    EXPECT_EQ(quiz.clicks(), 2);
    EXPECT_EQ(quiz.rightClicks(), 0);

    // Two flagged right of four: the reveal never comes.
    OptionQuiz flagged = OneItem({"a", "b", "c", "d"}, {0, 0, 1, 0});
    // Options 1 and 3 are both right, so only slots 2 and 4 can be wrong. Two wrong clicks fall
    // short of the three that would give the item away, and it stays open until a right slot is
    // clicked.
    EXPECT_EQ(flagged.click(1, 2).outcome, O::Wrong);
    EXPECT_EQ(flagged.click(1, 4).outcome, O::Wrong);
    EXPECT_FALSE(flagged.item(1).done);
    EXPECT_EQ(flagged.click(1, 3).written, 3);
    EXPECT_EQ(flagged.item(1).states, (std::array<St, 4>{St::Normal, St::Wrong, St::Right, St::Wrong}));
}

// The click score is right clicks over all judged clicks, rounded by adding 0.5 and cutting. The
// first-time score divides by finished items, not by all items: in the last case one of three
// clicks is right, giving 33, yet the only finished item was right at once, giving 100. With
// nothing clicked both scores are 0 instead of a division by zero.
TEST(OptionScores, AsTheLearnerSeesThem)
{
    struct Case {
        std::vector<std::pair<int, int>> clicks;   // (item, slot); option 1 is in slot 1
        int clickScore, firstTimeScore, firstTime, done;
        const char* why;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, "nothing judged"},
        {{{1, 1}, {2, 2}, {2, 1}}, 67, 50, 1, 2, "two right of three clicks: Int(66.67 + 0.5)"},
        {{{1, 2}, {1, 1}}, 50, 0, 0, 1, "right at the second click"},
        {{{1, 1}, {2, 1}, {3, 1}}, 100, 100, 3, 3, "all right first time"},
        {{{1, 2}, {1, 3}, {1, 4}, {2, 1}}, 25, 50, 1, 2, "three wrong, then one given away"},
        {{{1, 2}, {2, 2}, {3, 1}}, 33, 100, 1, 1, "Int(33.3 + 0.5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OptionQuiz quiz;
        // Three items are loaded even for cases that touch fewer, which shows that untouched items
        // do not lower the first-time score.
        quiz.reset({*TakeOptions({"a", "b", "c", "d"}, {}), *TakeOptions({"a", "b", "c", "d"}, {}),
                    *TakeOptions({"a", "b", "c", "d"}, {})});
        for (auto [j, s] : c.clicks)
            quiz.click(j, s);
        EXPECT_EQ(quiz.clickScore(), c.clickScore);
        EXPECT_EQ(quiz.firstTimeScore(), c.firstTimeScore);
        EXPECT_EQ(quiz.firstTimeRight(), c.firstTime);
        EXPECT_EQ(quiz.doneCount(), c.done);
    }
}

TEST(OptionShuffle, EverySlotShowsEachOptionOnce)
{
    // A fixed seed makes the thirty shuffles the same on each run, so the check for more than one
    // order cannot fail by chance now and then.
    SetRandomSeed(5);
    OptionQuiz quiz;
    quiz.reset({*TakeOptions({"a", "b", "c", "d"}, {}), *TakeOptions({"x", "", "y", ""}, {})});
    std::set<std::vector<QString>> orders;
    for (int round = 0; round < 30; ++round) {
        quiz.shuffle();
        // `shown` is a copy, so sorting it leaves the quiz's slots alone. The order has to go into
        // the set before the sort, or all rounds would look the same.
        std::vector<QString> shown = quiz.item(1).shown;
        orders.insert(shown);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<QString>{"a", "b", "c", "d"}));
        EXPECT_EQ(quiz.item(2).shown.size(), 2u);
    }
    EXPECT_GT(orders.size(), 1u) << "the order changes from load to load";
    // Judging follows the text in the slot, not its place.
    const int right = SlotOf(quiz, 1, QStringLiteral("a"));
    // Any slot other than the one showing "a" is wrong, so slot 1 is used unless "a" sits there.
    // One wrong click of four leaves the item open, and the right click after it is still judged.
    EXPECT_EQ(quiz.click(1, right == 1 ? 2 : 1).outcome, O::Wrong);
    EXPECT_EQ(quiz.click(1, right).outcome, O::Right);
}

TEST(MultiGapPunctuation, HasNoHashAndFollowsTheCharset)
{
    // The sizes pin the sets as a whole, so a character added to or lost from either table shows
    // up here even if the samples below miss it.
    const QString western = MultiGapPunctuation(0);
    const QString central = MultiGapPunctuation(238);
    EXPECT_EQ(western.size(), 51);   // 50 and the double quote
    EXPECT_EQ(central.size(), 50);   // 49 and the double quote
    EXPECT_FALSE(western.contains(u'#'));
    EXPECT_FALSE(central.contains(u'#'));
    for (QChar c : {QChar(u'£'), QChar(u'¿')}) {
        EXPECT_TRUE(western.contains(c));
        EXPECT_FALSE(central.contains(c));
    }
    EXPECT_TRUE(central.contains(u'½'));
    EXPECT_FALSE(western.contains(u'½'));
    for (QChar c : QStringLiteral("\".,!?()[]'’“”«»–—…"))
        EXPECT_TRUE(western.contains(c) && central.contains(c)) << QString(c).toStdString();
    EXPECT_EQ(MultiGapEdges(0).lineFeedFrom, 2) << "a line feed before a word always counts";
}

TEST(MultiGapPlacement, GapsStayWhenTheirFirstOptionIsAWholeWordNearby)
{
    const QString text = GapPassageText({"The", "cat", "sat", "on", "the", "mat.|vbCrLf|", "cat#", "and", "cats", "ran."});
    // The stored places in the cases count from 1 in this exact text: "cat" is at 5, "sat" at 9,
    // "mat" at 20, "cat#" at 27 and "ran" at 41. The line break comes after the space that follows
    // "mat.", so a change in how the passage is built would shift the later places; the assertion
    // stops the test before that can confuse the cases.
    ASSERT_EQ(text, QStringLiteral("The cat sat on the mat. \r\ncat# and cats ran. "));
    struct Case {
        std::vector<StoredChoiceGap> gaps;
        QString placed;
        const char* why;
    };
    // A stored place is a hint, not an exact address: 40 still finds "ran" at 41, and 27 falls
    // back to the "cat" at 5. Gaps are handled in stored order and each must lie after the mark
    // before it, so "sat" at 9 is dropped once "ran" has been placed. Dropped gaps use up no
    // number.
    const Case cases[] = {
        {{{{"cat", "dog", "", ""}, {}, 5}}, "The [01......] sat on the mat. \r\ncat# and cats ran. ", "the nearest whole word"},
        {{{{"mat", "rug", "", ""}, {}, 20}}, "The cat sat on the [01......]. \r\ncat# and cats ran. ", "before a full stop"},
        {{{{"cat", "dog", "", ""}, {}, 27}}, "The [01......] sat on the mat. \r\ncat# and cats ran. ",
         "\"#\" is no punctuation here, so the cat after the line end is no whole word"},
        {{{{"cat", "", "", ""}, {}, 5}}, "The cat sat on the mat. \r\ncat# and cats ran. ", "one option: left out"},
        {{{{"ran", "x", "", ""}, {}, 41}, {{"sat", "x", "", ""}, {}, 9}},
         "The cat sat on the mat. \r\ncat# and cats [01......]. ", "a gap before the previous mark is left out"},
        {{{{"sat", "x", "", ""}, {}, 9}, {{"ran", "x", "", ""}, {}, 40}},
         "The cat [01......] on the mat. \r\ncat# and cats [02......]. ", "numbered in order"},
        {{{{"dog", "x", "", ""}, {}, 9}}, "The cat sat on the mat. \r\ncat# and cats ran. ", "not in the passage"},
        {{{{"sat", "x", "", ""}, {}, 5000}}, "The cat sat on the mat. \r\ncat# and cats ran. ",
         "a stored place too far for any candidate: left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MultiGaps game;
        const bool any = game.start(text, c.gaps, MultiGapEdges(0));
        EXPECT_EQ(game.passage().text(), c.placed);
        EXPECT_EQ(any, game.count() > 0);
    }
    // At the start of a line.
    MultiGaps game;
    // The line feed is character 7 and "cat" starts at 8, so the word has a line feed, not a
    // space, in front of it.
    ASSERT_TRUE(game.start(GapPassageText({"One.|vbCrLf|", "cat", "two"}), {{{"cat", "dog", "", ""}, {}, 8}}, MultiGapEdges(0)));
    EXPECT_EQ(game.passage().text(), QStringLiteral("One. \r\n[01......] two "));
}

TEST(MultiGapPlacement, AGapTakesTheClickedOptionsOwnText)
{
    MultiGaps game;
    const QString text = GapPassageText({"The", "cat", "sat", "on", "the", "mat."});
    ASSERT_TRUE(game.start(text, {{{"cat", "dog", "kitten", ""}, {0, 0, 1, 0}, 5}, {{"mat", "rug", "", ""}, {}, 20}},
                           MultiGapEdges(0)));
    ASSERT_EQ(game.passage().text(), QStringLiteral("The [01......] sat on the [02......]. "));
    // Slots in stored order: kitten is in slot 3.
    const MultiGaps::Result r = game.click(1, 3);
    EXPECT_EQ(r.judgement.outcome, O::Right);
    EXPECT_EQ(game.passage().text(), QStringLiteral("The [01] kitten sat on the [02......]. "));
    // Counted from 0, "kitten" starts at 9, just after "The [01] ", and is 6 characters long.
    EXPECT_EQ(game.passage().gap(1).highlight, 9);
    EXPECT_EQ(game.passage().gap(1).highlightLength, 6);
    // Filling a gap moves the marks behind it. "[01......]" has 10 characters and "[01] kitten"
    // has 11, so the second mark goes from 27 to 28, counted from 1.
    EXPECT_EQ(game.passage().gap(2).markPosition, 28);
    // A wrong click on the second gap gives "mat" away.
    EXPECT_EQ(game.click(2, 2).judgement.revealed, 1);
    EXPECT_EQ(game.passage().text(), QStringLiteral("The [01] kitten sat on the [02] mat. "));
    EXPECT_TRUE(game.quiz().finished());
    // A click on the second gap's "] " chooses it.
    EXPECT_EQ(game.passage().gapAt(30, 0), 2);
    // Gaps are numbered from 1, which leaves 0 free to mean that no gap was hit.
    EXPECT_EQ(game.passage().gapAt(0, 0), 0);
}

// Two or three options stand in one column; four fill two columns row by row, A and B above C and
// D. The panel runs from 5280 to 7080, so three rows give a pitch of 600 and, less 90 of space, a
// height of 510. The picture is a square as high as its box, so lower boxes are wider: 840 + 9975
// + 90 + 510 reaches 11415, the panel's right edge, and so does 840 + 9675 + 90 + 810.
TEST(OptionPanelPlaces, TwoThreeAndFourOptionsAtDesignSize)
{
    const PanelFrame design{5280, 7080, 480, 10935, 840, 1};
    struct Case {
        int count;
        double height, width;
        std::vector<QPointF> topLefts;
    };
    const Case cases[] = {
        {4, 810, 4087.5, {{840, 5280}, {6427.5, 5280}, {840, 6180}, {6427.5, 6180}}},
        {3, 510, 9975, {{840, 5280}, {840, 5880}, {840, 6480}}},
        {2, 810, 9675, {{840, 5280}, {840, 6180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const OptionBoxes b = PlaceOptionBoxes(c.count, design);
        EXPECT_DOUBLE_EQ(b.height, c.height);
        for (int s = 0; s < c.count; ++s) {
            const QRectF& box = b.boxes[static_cast<size_t>(s)];
            EXPECT_EQ(box.topLeft(), c.topLefts[static_cast<size_t>(s)]) << s;
            EXPECT_DOUBLE_EQ(box.width(), c.width);
            EXPECT_DOUBLE_EQ(box.height(), c.height);
            EXPECT_EQ(b.letters[static_cast<size_t>(s)], QPointF(box.left() - 360, box.top()));
            EXPECT_EQ(b.pictures[static_cast<size_t>(s)], QRectF(box.right() + 90, box.top(), c.height, c.height));
        }
    }
}

// Pitch and height are each cut down, not rounded to the nearest, to a multiple of 15, and the
// space of 90 between rows grows with the scale: 90 * 1.3 = 117. In the last case the pitch of 5
// is cut to 0, and the height, which would be negative, stops at 0.
TEST(OptionPanelPlaces, HeightsAndPitchAreWholeMultiplesOf15)
{
    struct Case {
        PanelFrame frame;
        int count;
        double pitch, height;
    };
    const Case cases[] = {
        {{5280, 7080, 480, 10935, 840, 1}, 3, 600, 510},
        {{6000, 8000, 500, 12000, 900, 1.3}, 4, 990, 870},     // 2000 / 2 = 1000 -> 990; 1000 - 117 = 883 -> 870
        {{6000, 8000, 500, 12000, 900, 1.3}, 3, 660, 540},     // 666.7 -> 660; 549.7 -> 540
        {{100, 110, 0, 1000, 0, 1}, 2, 0, 0},                  // a panel too small for boxes
    };
    for (const Case& c : cases) {
        const OptionBoxes b = PlaceOptionBoxes(c.count, c.frame);
        EXPECT_DOUBLE_EQ(b.pitch, c.pitch);
        EXPECT_DOUBLE_EQ(b.height, c.height);
    }
}

} // namespace multigapsrules
