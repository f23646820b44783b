// The passage gaps without a window: the passage text, placing and numbering the gaps,
// writing answers into marks, the click that chooses a gap, judging typed answers and
// long choices, and both scores.
#include "MixGapTestSupport.h"
#include "mixgap/passagegaps/GapGames.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include <gtest/gtest.h>

namespace passagegapsrules {

using namespace qv;
using namespace qv::mixgap;
using mixgaptest::GapPassageText;

namespace {

// Charset 0 serves the tests here, except the Polish folding test, which builds its own edges from
// 238 so that its letters are judged by the Central European set.
const WordEdges kEdges = PassageGapEdges(0);

// Takes the targets by value so a test can pass a braced list. In the result, `kept` holds
// zero-based indexes into that list, while `markPosition` holds one-based places in the marked
// text.
GapPlacement Place(const QString& text, std::vector<GapTarget> targets) { return PlaceGaps(text, targets, kEdges); }

// Positions are one-based, like a string search that returns 0 for nothing found. The first answer
// is the one looked for in the passage; further ones count only when a typed answer is judged.
StoredGap Gap(QStringList answers, int position, QString extra = {}) { return {answers, position, extra}; }

} // namespace

TEST(PassageGapText, IsBuiltWordBySpaceWithItsLineEnds)
{
    struct Case { QStringList words; QString text; const char* why; };
    const Case cases[] = {
        {{"The", "cat", "sat."}, "The cat sat. ", "a word and a space each"},
        {{"One.|vbCrLf|", "Two"}, "One. \r\nTwo ", "a line end after the space"},
        {{"One.|vbCrLf||vbCrLf|", "Two"}, "One. \r\n\r\nTwo ", "an empty line"},
        {{"Last|vbCrLf|"}, "Last \r\n", "the text ends in a line end"},
        {{"a", "[b]", "c]"}, "a (b) c) ", "square brackets become parentheses"},
        {{"", " ", "x"}, "x ", "leading spaces go"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GapPassageText(c.words), c.text) << c.why;
    // With a count of 0 there is no word to fetch. Qt compares a null and an empty string as
    // equal, so this pins emptiness and not nullness.
    EXPECT_EQ(BuildGapPassage([](int) { return QString(); }, 0), QString());
}

TEST(PassageGapPunctuation, FollowsTheCharset)
{
    const QString western = PassageGapPunctuation(0);
    const QString central = PassageGapPunctuation(238);
    EXPECT_EQ(western.size(), 52);   // 51 and the double quote
    // The sizes agree with the differences checked below: from 52, the pound sign and the inverted
    // question mark go and the one-half sign comes, 52 - 2 + 1 = 51.
    EXPECT_EQ(central.size(), 51);
    for (QChar c : {QChar(u'£'), QChar(u'¿')}) {
        EXPECT_TRUE(western.contains(c));
        EXPECT_FALSE(central.contains(c));
    }
    EXPECT_TRUE(central.contains(u'½'));
    EXPECT_FALSE(western.contains(u'½'));
    // These must be in both sets, since one set serves both as the edge of a word in the passage
    // and as what is stripped from a typed answer.
    for (QChar c : QStringLiteral("\"#.,!?()[]'’“”«»–—…"))
        EXPECT_TRUE(western.contains(c) && central.contains(c)) << QString(c).toStdString();
}

TEST(PassageGapPlacement, FindsWholeWordsOnly)
{
    // `found` lists one-based start places in the order they occur: in "aa aa aa " the words start
    // at 1, 4 and 7.
    struct Case { QString text; QString answer; std::vector<int> found; const char* why; };
    const Case cases[] = {
        {"the category of cats ", "cat", {}, "inside longer words only"},
        {"a cat. ", "cat", {3}, "a full stop after it"},
        {"a (cat ", "cat", {4}, "an opening bracket before it"},
        {"cat sat ", "cat", {1}, "the very start"},
        {"a b \r\ncat sat ", "cat", {7}, "the start of a line (after a line feed)"},
        {"\ncat ", "cat", {}, "a line feed at the very start is no edge (the rule needs the third place on)"},
        {"x\ncat ", "cat", {3}, "from the third character on it is one"},
        {"a \"cat\" ", "cat", {4}, "double quotes"},
        {"cat\r\n", "cat", {}, "a CR after it is no edge"},
        {"a cat", "cat", {3}, "the end of the text"},
        {"a cats", "cat", {3}, "touching the last character of the text: the rule does not look there"},
        {"aa aa aa ", "aa", {1, 4, 7}, "every one"},
        {"aaa ", "aa", {}, "overlapping ones inside a word"},
        {"a [01......] b ", "01", {}, "never inside a mark"},
        {"a [###xx###] xx ", "xx", {14}, "nor inside an unnumbered mark"},
        {"a [01......] b ", "[01", {}, "nor touching one"},
        {"a ( b ", "(", {3}, "punctuation itself"},
    };
    // Marks are skipped by their extent, not by their content. In "a [###xx###] xx " the "xx" at 7
    // lies inside the ten characters of the mark from 3 to 12, so 14 alone is returned.
    for (const Case& c : cases)
        EXPECT_EQ(WholeWordCandidates(c.text, c.answer, kEdges), c.found) << c.why;

    // Only the first hundred compete.
    QString many;
    for (int i = 0; i < 120; ++i)
        many += QStringLiteral("go ");
    // Each "go " takes three places, so the hundredth starts at 1 + 3 * 99 = 298. The twenty after
    // it are left out even when a target lies right on one of them.
    const std::vector<int> first = WholeWordCandidates(many, QStringLiteral("go"), kEdges);
    // This has to be an ASSERT, because calling back() on an empty vector is undefined.
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.back(), 298);
}

TEST(PassageGapPlacement, TakesTheNearestCandidate)
{
    struct Case { std::vector<int> candidates; int target; int length; int chosen; const char* why; };
    const Case cases[] = {
        {{1, 11, 21}, 12, 30, 11, "the nearest"},
        {{10, 20}, 15, 30, 10, "the earlier one on a tie"},
        {{10, 20}, 100, 30, 0, "none nearer than the text's length"},
        {{10, 20}, 49, 30, 20, "just below the length"},
        {{10, 20}, 50, 30, 0, "at the length: too far"},
        {{}, 5, 30, 0, "no candidates"},
    };
    // A result of 0 can mean "none" because real places start at 1. The distance must be strictly
    // below the length: target 49 is 29 from 20 and passes with length 30, target 50 is 30 away
    // and fails. On a tie, as 15 between 10 and 20, the first one found stays.
    for (const Case& c : cases)
        EXPECT_EQ(NearestCandidate(c.candidates, c.target, c.length), c.chosen) << c.why;
}

TEST(PassageGapPlacement, PlacesDropsAndNumbersTheGaps)
{
    const QString text = GapPassageText({"The", "cat", "sat", "on", "the", "mat.|vbCrLf|", "The", "cat", "ran."});
    ASSERT_EQ(text, QStringLiteral("The cat sat on the mat. \r\nThe cat ran. "));

    // Two gaps on "cat": each takes the occurrence nearest its stored place.
    GapPlacement p = Place(text, {{"cat", 3}, {"cat", 30}});
    EXPECT_EQ(p.text, QStringLiteral("The [01......] sat on the mat. \r\nThe [02......] ran. "));
    EXPECT_EQ(p.kept, (std::vector<int>{0, 1}));
    // The second "cat" stood at 31 in the plain text. The first mark puts ten characters in place
    // of three, so everything after it moves on by 7, to 38.
    EXPECT_EQ(p.markPosition, (std::vector<int>{5, 38}));

    // The second gap's nearest occurrence lies before the first gap's mark: dropped,
    // though a later occurrence lies after the mark.
    p = Place(text, {{"mat", 20}, {"cat", 3}});
    EXPECT_EQ(p.text, QStringLiteral("The cat sat on the [01......]. \r\nThe cat ran. "));
    EXPECT_EQ(p.kept, (std::vector<int>{0}));

    // A gap with no answer, one not found and one only in longer words are dropped; the
    // rest are numbered in passage order.
    p = Place(text, {{"", 1}, {"sat", 9}, {"dog", 5}, {"ca", 5}, {"ran", 40}});
    EXPECT_EQ(p.text, QStringLiteral("The cat [01......] on the mat. \r\nThe cat [02......]. "));
    // The indexes still refer to the full stored list, so the dropped entries leave holes. A
    // caller needs them to find the answers that belong to marks 1 and 2.
    EXPECT_EQ(p.kept, (std::vector<int>{1, 4}));
    // "sat" is marked where it stood, at 9; "ran" stood at 35 and is pushed on by 7 to 42.
    EXPECT_EQ(p.markPosition, (std::vector<int>{9, 42}));

    // Answers that are too far from any occurrence are dropped.
    p = Place(text, {{"sat", 5000}});
    EXPECT_TRUE(p.kept.empty());
    EXPECT_EQ(p.text, text);

    // A square-bracketed answer is never found (the passage shows parentheses).
    p = Place(GapPassageText({"a", "[b]", "c"}), {{"[b]", 3}, {"(b)", 3}});
    // The dropped first entry uses up no number: the surviving gap at index 1 becomes mark 01.
    EXPECT_EQ(p.kept, (std::vector<int>{1}));
    EXPECT_EQ(p.text, QStringLiteral("a [01......] c "));

    // A short answer matching the "#" or "xx" of a mark placed before it stays out of it.
    p = Place(QStringLiteral("ab xx cd "), {{"ab", 1}, {"xx", 6}});
    EXPECT_EQ(p.text, QStringLiteral("[01......] [02......] cd "));

    // Numbering goes past nine with two digits.
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words << QStringLiteral("go");
    std::vector<GapTarget> targets;
    for (int i = 0; i < 12; ++i)
        targets.push_back({"go", 1 + 3 * i});
    p = Place(GapPassageText(words), targets);
    ASSERT_EQ(p.kept.size(), 12u);
    EXPECT_TRUE(p.text.startsWith(QStringLiteral("[01......] [02......] ")));
    EXPECT_TRUE(p.text.endsWith(QStringLiteral("[10......] [11......] [12......] ")));
    // Each mark and its space take eleven characters, so the twelfth mark begins at 1 + 11 * 11 =
    // 122. Two-digit numbers keep the marks equally wide.
    EXPECT_EQ(p.markPosition[11], 1 + 11 * 11);
}

TEST(PassageGapPassage, FillingMovesTheHighlightAndTheLaterGaps)
{
    GapPassage passage;
    passage.reset(Place(QStringLiteral("The cat sat on the mat. "), {{"cat", 5}, {"sat", 9}, {"mat", 20}}));
    ASSERT_EQ(passage.text(), QStringLiteral("The [01......] [02......] on the [03......]. "));
    // The highlight is zero-based where the mark position is one-based: the bracket is at place 5,
    // index 4, and the first digit at index 5. The length of 8 covers two digits and six dots and
    // leaves out both brackets.
    EXPECT_EQ(passage.gap(1).highlight, 5);
    EXPECT_EQ(passage.gap(1).highlightLength, 8);
    EXPECT_EQ(passage.text().mid(passage.gap(2).highlight, 8), QStringLiteral("02......"));

    // A short answer: the later marks move back.
    GapPassage::Replaced r = passage.fill(2, QStringLiteral("[02] "), QStringLiteral("sat"));
    EXPECT_EQ(r.start, 15);
    EXPECT_EQ(r.length, 10);
    EXPECT_EQ(r.with, QStringLiteral("[02] sat"));
    EXPECT_EQ(passage.text(), QStringLiteral("The [01......] [02] sat on the [03......]. "));
    EXPECT_EQ(passage.text().mid(passage.gap(2).highlight, passage.gap(2).highlightLength), QStringLiteral("sat"));
    // "[02] sat" has eight characters where the mark had ten, so gap 3 goes back from 34 to 32.
    // Its highlight has to move by the same amount, or it would cut into the mark.
    EXPECT_EQ(passage.gap(3).markPosition, 32);
    EXPECT_EQ(passage.text().mid(passage.gap(3).highlight, 8), QStringLiteral("03......"));
    EXPECT_EQ(passage.text().mid(passage.gap(1).highlight, 8), QStringLiteral("01......")) << "earlier gaps stay";

    // A long one: they move on.
    passage.fill(1, QStringLiteral("[01=C] "), QStringLiteral("big black cat"));
    EXPECT_EQ(passage.text(), QStringLiteral("The [01=C] big black cat [02] sat on the [03......]. "));
    EXPECT_EQ(passage.text().mid(passage.gap(1).highlight, passage.gap(1).highlightLength), QStringLiteral("big black cat"));
    EXPECT_EQ(passage.text().mid(passage.gap(2).highlight, passage.gap(2).highlightLength), QStringLiteral("sat"));
    EXPECT_EQ(passage.text().mid(passage.gap(3).highlight, 8), QStringLiteral("03......"));
    EXPECT_EQ(passage.doneCount(), 2);

    // A done gap is never written again.
    EXPECT_EQ(passage.fill(1, QStringLiteral("[01] "), QStringLiteral("x")).length, -1);
    passage.fill(3, QStringLiteral("[03=AB] "), QStringLiteral("mat"));
    EXPECT_TRUE(passage.allDone());
    EXPECT_EQ(passage.text().mid(passage.gap(3).highlight, 3), QStringLiteral("mat"));
}

TEST(PassageGapPassage, AClickChoosesTheGapOfItsCaret)
{
    GapPassage passage;
    // "The [01......] [02] ab [03......] end": gap 2 filled with a short answer.
    passage.reset(Place(QStringLiteral("The cat ab sat end "), {{"cat", 5}, {"ab", 9}, {"sat", 12}}));
    // Gap 2 is filled before gap 1 so that the clicks meet open and filled marks side by side,
    // with different widths.
    passage.fill(2, QStringLiteral("[02] "), QStringLiteral("ab"));
    ASSERT_EQ(passage.text(), QStringLiteral("The [01......] [02] ab [03......] end "));
    // marks (1-based): 5, 16, 24
    struct Case { int s, l, gap; const char* why; };
    // `s` is the number of characters before the caret and `l` the length of the selection. With l
    // = 0 and s = 5 the caret is just past the bracket at place 5.
    const Case cases[] = {
        {0, 0, 0, "outside every mark"},
        {4, 0, 0, "just before the \"[\""},
        {5, 0, 1, "just after the \"[\""},
        {14, 0, 1, "just after the \"]\" of an open mark"},
        {15, 0, 0, "one further is before the next mark"},
        {16, 0, 2, "the \"[\" of a filled gap, caret after it"},
        {19, 0, 2, "on \"] \""},
        {20, 0, 0, "past L + 1 of a two-letter answer"},
        {21, 0, 0, "the answer's last letter"},
        {24, 0, 3, "after the third mark's \"[\""},
        {2, 5, 1, "a selection from before the mark reaching past its first digit"},
        {2, 4, 0, "one reaching only to the \"[\" and the first digit"},
        {40, 0, 0, "at the end"},
    };
    // For a mark at P with a highlight of L characters, a plain click counts from P to P + L + 1.
    // Open gap 1 gives 5 to 5 + 8 + 1 = 14; filled gap 2, with "ab", gives 16 to 16 + 2 + 1 = 19.
    // A selection from before a mark has to end past P + 1: 2 + 5 = 7 does for P = 5, 2 + 4 = 6
    // does not.
    for (const Case& c : cases)
        EXPECT_EQ(passage.gapAt(c.s, c.l), c.gap) << c.why << " s=" << c.s;
}

TEST(PassageGapJudging, StripsBothEndsNeverBelowOneCharacter)
{
    struct Case { QString text, stripped; };
    const Case cases[] = {
        {"The cat!", "The cat"},       {"  \"the cat\"  ", "the cat"}, {"don't", "don't"},
        {"...", "."},                  {"!?", "!"},                     {"(a)", "a"},
        {"a", "a"},                    {"«ça»", "ça"},                  {"x, y", "x, y"},
    };
    // "!?" leaves "!", so the far end is stripped first and stops at one character. That keeps
    // text made of punctuation alone from becoming empty. Punctuation inside, as in "don't" or "x,
    // y", is not touched.
    for (const Case& c : cases)
        EXPECT_EQ(StripForComparison(c.text, kEdges), c.stripped) << c.text.toStdString();
}

TEST(PassageGapJudging, ChecksTypedGapsWithThreeTries)
{
    // Judging folds case by the charset held in the shared program state, so each judging test
    // starts from a reset state and not from what an earlier test left.
    ResetState();
    WrittenGaps game;
    const QString text = GapPassageText({"The", "cat", "sat", "on", "the", "mat", "and", "did", "not", "move."});
    // The last gap shows that only the first answer places a gap: its second answer, "did not",
    // does stand in the passage, yet the gap is dropped for want of "don't".
    ASSERT_TRUE(game.start(text, {Gap({"the cat"}, 1), Gap({"sat", "was sitting", "Sat", "sits"}, 9),
                                  Gap({"mat"}, 20), Gap({"don't", "did not"}, 30)},
                           kEdges));
    // "the cat" is not in the passage as written (the search keeps case) and "don't"
    // not at all: both are dropped, the rest keep their order.
    ASSERT_EQ(game.count(), 2);
    EXPECT_EQ(game.passage().text(), QStringLiteral("The cat [01......] on the [02......] and did not move. "));
    EXPECT_EQ(game.gap(1).answers.first(), QStringLiteral("sat"));

    // Nothing typed: nothing judged.
    EXPECT_FALSE(game.check().judged);
    game.type(1, QStringLiteral("   "));
    EXPECT_FALSE(game.check().judged);

    // Trimmed, stripped and folded, "SAT!" matches answer 1 (answers are tried in order).
    game.type(1, QStringLiteral("  SAT! "));
    game.type(2, QStringLiteral("rug"));
    WrittenGaps::Check c = game.check();
    EXPECT_TRUE(c.judged);
    EXPECT_EQ(c.filled, (std::vector<int>{1}));
    // The candidate is the first gap judged wrong that still has tries left, and 0 when there is
    // none. `filled` and `candidate` both use one-based gap numbers after dropping.
    EXPECT_EQ(c.candidate, 2);
    EXPECT_FALSE(c.finished);
    EXPECT_EQ(game.gap(1).typed, QStringLiteral("sat"));
    EXPECT_EQ(game.gap(1).state, GapLook::Right);
    // Right answers over counted tries for this one gap, with a space at the end as the row shows
    // it.
    EXPECT_EQ(game.mark(1), QStringLiteral("1/1 "));
    EXPECT_EQ(game.gap(2).state, GapLook::Wrong);
    EXPECT_EQ(game.gap(2).tries, 1);
    EXPECT_EQ(game.passage().text(), QStringLiteral("The cat [01] sat on the [02......] and did not move. "));
    EXPECT_EQ(game.attempts(), 2);
    EXPECT_EQ(game.rightAttempts(), 1);
    // Two scores run side by side. This one is right attempts over counted attempts, 1 of 2; the
    // other sets the gaps right at their first try against the gaps tried.
    EXPECT_EQ(game.scorePercent(), 50);
    EXPECT_EQ(game.firstTimeRight(), 1);
    EXPECT_EQ(game.gapsTried(), 2);

    // Check again with the wrong text unchanged: judged, not counted, same candidate.
    c = game.check();
    EXPECT_TRUE(c.judged);
    EXPECT_EQ(c.candidate, 2);
    EXPECT_EQ(game.attempts(), 2);
    EXPECT_EQ(game.gap(2).tries, 1);
    // The same text typed again is no change either.
    game.type(2, QStringLiteral("rug"));
    EXPECT_EQ(game.gap(2).state, GapLook::Wrong);
    game.check();
    EXPECT_EQ(game.attempts(), 2);

    // Two more counted wrong tries reveal the first answer.
    game.type(2, QStringLiteral("rugs"));
    // Text that differs takes the gap out of its Wrong look, and with that the next Check counts
    // it as a new try.
    EXPECT_EQ(game.gap(2).state, GapLook::Normal);
    c = game.check();
    EXPECT_EQ(c.candidate, 2);
    game.type(2, QStringLiteral("floor"));
    c = game.check();
    EXPECT_EQ(c.candidate, 0) << "no tries left";
    EXPECT_EQ(c.filled, (std::vector<int>{2}));
    EXPECT_TRUE(c.finished);
    EXPECT_TRUE(game.finished());
    EXPECT_EQ(game.gap(2).state, GapLook::Revealed);
    EXPECT_EQ(game.gap(2).typed, QStringLiteral("mat"));
    EXPECT_EQ(game.mark(2), QStringLiteral("0/3 "));
    EXPECT_EQ(game.passage().text(), QStringLiteral("The cat [01] sat on the [02] mat and did not move. "));
    EXPECT_EQ(game.attempts(), 4);
    // One try at gap 1 and three at gap 2 make 4 attempts. The revealed answer adds no right one,
    // so 1 of 4 gives 25.
    EXPECT_EQ(game.scorePercent(), 25);
    EXPECT_EQ(game.nextGap(c.candidate, 1, 1), 0);
    // Later Checks find nothing to judge.
    EXPECT_FALSE(game.check().judged);
    // The flag in the result belongs to the Check that ends the game, while game.finished()
    // describes the whole game. A window that shows its end message by this flag shows it once.
    EXPECT_FALSE(game.check().finished);
}

TEST(PassageGapJudging, WritesTheAnswerMatchedAsStored)
{
    ResetState();
    WrittenGaps game;
    ASSERT_TRUE(game.start(QStringLiteral("We sat down. "), {Gap({"sat", "Was sitting", "SAT"}, 4)}, kEdges));
    game.type(1, QStringLiteral("was Sitting."));
    WrittenGaps::Check c = game.check();
    EXPECT_EQ(game.gap(1).typed, QStringLiteral("Was sitting"));
    // The passage gets the answer the learner matched, with its stored capitals, and not the word
    // that stood there.
    EXPECT_EQ(game.passage().text(), QStringLiteral("We [01] Was sitting down. "));
    EXPECT_EQ(c.replaced.size(), 1u);
    // The highlight takes its length from the matched answer, 11 characters, and not from "sat",
    // which placed the gap.
    EXPECT_EQ(game.passage().text().mid(game.passage().gap(1).highlight, game.passage().gap(1).highlightLength),
              QStringLiteral("Was sitting"));
    // Answers differing only in case: the first of them, counted once.
    WrittenGaps twice;
    ASSERT_TRUE(twice.start(QStringLiteral("We sat down. "), {Gap({"sat", "SAT"}, 4)}, kEdges));
    twice.type(1, QStringLiteral("Sat"));
    twice.check();
    EXPECT_EQ(twice.gap(1).typed, QStringLiteral("sat"));
    EXPECT_EQ(twice.attempts(), 1);
    EXPECT_EQ(twice.rightAttempts(), 1);
    // A gap right at its second counted try.
    WrittenGaps second;
    ASSERT_TRUE(second.start(QStringLiteral("We sat down. "), {Gap({"sat"}, 4)}, kEdges));
    // Stripping leaves one full stop, so this is not blank: it is judged and uses up a try, unlike
    // the spaces in the test before.
    second.type(1, QStringLiteral("..."));
    second.check();
    second.type(1, QStringLiteral("sat"));
    second.check();
    EXPECT_EQ(second.mark(1), QStringLiteral("1/2 "));
    EXPECT_EQ(second.firstTimeRight(), 0);
    EXPECT_EQ(second.scorePercent(), 50);
}

TEST(PassageGapJudging, FoldsCentralEuropeanCapitals)
{
    ResetState();
    // The charset goes in by two ways: the state decides how capitals are folded, and the edges
    // passed to start decide the punctuation. Both have to say 238.
    state().FontCharset = 238;
    WrittenGaps game;
    ASSERT_TRUE(game.start(QStringLiteral("Ala ma łódź. "), {Gap({"łódź"}, 8)}, PassageGapEdges(238)));
    game.type(1, QStringLiteral("ŁÓDŹ"));
    game.check();
    EXPECT_TRUE(game.done(1));
    // Puts the charset back, so that tests running after this one do not fold by 238.
    ResetState();
}

TEST(PassageGapJudging, TheNextGapIsTheFirstWrongWithTriesElseTheFirstEmpty)
{
    ResetState();
    WrittenGaps game;
    const QString text = GapPassageText({"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_TRUE(game.start(text, {Gap({"a"}, 1), Gap({"b"}, 3), Gap({"c"}, 5), Gap({"d"}, 7), Gap({"e"}, 9),
                                  Gap({"f"}, 11), Gap({"g"}, 13)},
                           kEdges));
    ASSERT_EQ(game.count(), 7);
    game.type(4, QStringLiteral("x"));
    game.type(6, QStringLiteral("y"));
    game.type(7, QStringLiteral("g"));
    // Now 4 and 6 are wrong, 7 is done, and 1, 2, 3 and 5 are empty. The lower wrong number
    // becomes the candidate.
    WrittenGaps::Check c = game.check();
    EXPECT_EQ(c.candidate, 4);
    // A candidate wins over the other two arguments, which are the current row's gap and the first
    // gap in view.
    EXPECT_EQ(game.nextGap(c.candidate, 6, 3), 4);
    // Without a wrong candidate: the first empty gap from the current row's gap on.
    EXPECT_EQ(game.nextGap(0, 2, 1), 2);
    // Gap 4 holds a wrong text and so is not empty; the search from 4 goes on to 5.
    EXPECT_EQ(game.nextGap(0, 4, 1), 5);
    EXPECT_EQ(game.nextGap(0, 6, 1), 1) << "nothing empty from 6 or from the first in view; then from 1";
    // From 6 on nothing is empty, so the search starts again at the first gap in view, 3, before
    // it would fall back to 1.
    EXPECT_EQ(game.nextGap(0, 6, 3), 3);
}

TEST(PassageGapLongChoices, AreShuffledAndJudgedPerClick)
{
    ResetState();
    // A fixed seed makes a failure repeatable. The checks look choices up by their text, so they
    // hold for either order of the two.
    SetRandomSeed(7);
    LongChoices game;
    const QString text = QStringLiteral("We went to the old market and bought fresh bread for the old market stall. ");
    ASSERT_TRUE(game.start(text, {Gap({"  the old market "}, 12), Gap({"fresh bread"}, 38), Gap({"   "}, 50),
                                  Gap({"THE OLD MARKET"}, 60)},
                           kEdges));
    // The blank one is dropped; the upper-case one is not found (exact search).
    ASSERT_EQ(game.count(), 2);
    EXPECT_EQ(game.passage().text(), QStringLiteral("We went to [01......] and bought [02......] for the old market stall. "));
    QStringList texts{game.choice(1).text, game.choice(2).text};
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"fresh bread", "the old market"}));

    const int right1 = game.choice(1).text == QStringLiteral("the old market") ? 1 : 2;
    const int other = 3 - right1;
    // A wrong choice for gap 1.
    LongChoices::Result r = game.click(other, 1);
    EXPECT_EQ(r.click, LongChoices::Click::Wrong);
    EXPECT_EQ(game.choice(other).gapLabel, QStringLiteral("01"));
    EXPECT_EQ(game.choice(other).state, GapLook::Wrong);
    // The right one: written in with its letter, its highlight on the long text.
    r = game.click(right1, 1);
    EXPECT_EQ(r.click, LongChoices::Click::Right);
    const QString head = QStringLiteral("[01=") + ChoiceLetter(right1) + QStringLiteral("] ");
    EXPECT_EQ(r.replaced.with, head + QStringLiteral("the old market"));
    EXPECT_TRUE(game.passage().text().startsWith(QStringLiteral("We went to ") + head + QStringLiteral("the old market and")));
    EXPECT_EQ(game.passage().text().mid(game.passage().gap(1).highlight, game.passage().gap(1).highlightLength),
              QStringLiteral("the old market"));
    // Clicks for a done gap and on a placed choice are ignored and not counted.
    EXPECT_EQ(game.click(other, 1).click, LongChoices::Click::Ignored);
    EXPECT_EQ(game.click(right1, 2).click, LongChoices::Click::Ignored);
    EXPECT_EQ(game.clicks(), 2);
    // The wrongly tried choice is right for gap 2: no first-time point.
    r = game.click(other, 2);
    EXPECT_EQ(r.click, LongChoices::Click::Right);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(game.choice(other).gapLabel, QStringLiteral("02"));
    EXPECT_EQ(game.choice(other).state, GapLook::Right);
    EXPECT_EQ(game.clicks(), 3);
    EXPECT_EQ(game.rightClicks(), 2);
    // The first-time score of this game goes by choice and not by gap: gap 2 was right at its
    // first click, but the choice had been tried wrongly for gap 1.
    EXPECT_EQ(game.firstTimeRight(), 1);
    // Two right of three counted clicks is 66.7, rounded to 67; the two ignored clicks are not in
    // it.
    EXPECT_EQ(game.scorePercent(), 67);
    EXPECT_EQ(game.choicesTried(), 2);
    EXPECT_EQ(game.passage().text().mid(game.passage().gap(2).highlight, game.passage().gap(2).highlightLength),
              QStringLiteral("fresh bread"));
}

TEST(PassageGapLongChoices, SameTextsAreInterchangeableAndLettersGoOnPastZ)
{
    ResetState();
    SetRandomSeed(3);
    LongChoices game;
    ASSERT_TRUE(game.start(QStringLiteral("go and go "), {Gap({"go"}, 1), Gap({"go"}, 8)}, kEdges));
    ASSERT_EQ(game.count(), 2);
    // A click is judged by comparing texts, not by which gap a choice came from, so both crossings
    // are right whatever the shuffle did.
    EXPECT_EQ(game.click(1, 2).click, LongChoices::Click::Right);
    EXPECT_EQ(game.click(2, 1).click, LongChoices::Click::Right);
    EXPECT_EQ(game.firstTimeRight(), 2);

    EXPECT_EQ(ChoiceLetter(1), QStringLiteral("A"));
    EXPECT_EQ(ChoiceLetter(6), QStringLiteral("F"));
    EXPECT_EQ(ChoiceLetter(26), QStringLiteral("Z"));
    EXPECT_EQ(ChoiceLetter(27), QStringLiteral("AA"));
    EXPECT_EQ(ChoiceLetter(28), QStringLiteral("AB"));
    // Letters count like spreadsheet columns, with no zero: A to Z are 1 to 26, AA to AZ are 27 to
    // 52, BA is 53, and so BH is 60.
    EXPECT_EQ(ChoiceLetter(60), QStringLiteral("BH"));

    // Thirty gaps: a filled gap with a two-letter choice keeps the marks after it right.
    QStringList words;
    std::vector<StoredGap> gaps;
    for (int i = 1; i <= 30; ++i) {
        words << QStringLiteral("w%1").arg(i);
        // The 1 is provisional: the real places can be worked out only when all thirty words are
        // in the list.
        gaps.push_back(Gap({QStringLiteral("w%1").arg(i)}, 1));
    }
    // The space after the word keeps "w1" from being found in "w10". Each word stands once, so its
    // place need only be near enough; 7 * i allows roughly for the marks before it.
    for (int i = 0; i < 30; ++i)
        gaps[static_cast<size_t>(i)].position = GapPassageText(words).indexOf(QStringLiteral("w%1 ").arg(i + 1)) + 1 + 7 * i;
    LongChoices big;
    ASSERT_TRUE(big.start(GapPassageText(words), gaps, kEdges));
    ASSERT_EQ(big.count(), 30);
    int c28 = 28;
    const QString answer = big.choice(c28).text;
    // All thirty gaps are placed in passage order, so the number in the word is also its gap
    // number, whatever choice the shuffle put at 28.
    const int j = answer.mid(1).toInt();
    ASSERT_EQ(big.click(c28, j).click, LongChoices::Click::Right);
    EXPECT_TRUE(big.passage().text().contains(QStringLiteral("[%1=AB] %2").arg(GapNumber(j), answer)));
    EXPECT_EQ(big.passage().text().count(u'['), 30);
    // For "w17", "[17=AB] w17" has 11 characters in place of 10, so later marks move on by one.
    // Counting the choice as one letter would put each of them one place off its bracket.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(big.passage().text()[big.passage().gap(k).markPosition - 1], u'[') << k;
}

TEST(PassageGapScores, RoundHalvesUp)
{
    EXPECT_EQ(RoundedPercent(1, 2), 50);
    EXPECT_EQ(RoundedPercent(2, 3), 67);
    // Rounding halves to the even number would give 12 here and 0 for 1 of 200, so these two cases
    // tell the rules apart.
    EXPECT_EQ(RoundedPercent(1, 8), 13);   // 12.5 goes up
    EXPECT_EQ(RoundedPercent(1, 200), 1);  // 0.5 goes up
    // Nothing attempted yet gives 0 and no division by zero, which is the score a game shows
    // before its first try.
    EXPECT_EQ(RoundedPercent(0, 0), 0);
}

} // namespace passagegapsrules
