// The question games' kit: the pairs by kind in a window's own copy, the count of
// different answers, the alternatives draw for 3, 4 and 6 choices, the question and
// order draws and the percentage score; and the frame pieces the question games'
// records are made of.
#include "activities/frame/ActivityForm.h"
#include "core/runtime/Random.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include "quizzes/kit/QuestionGameRecords.h"
#include "quizzes/kit/QuestionKit.h"
#include "activities/frame/Draw.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace questionkit {

using namespace qv;
using namespace qv::quiz;

namespace {

// Decodes each literal as UTF-8, so a list can hold accented words. The result keeps the order and
// the repeats given, which the tests rely on when they name an answer by its index.
std::vector<QString> Texts(std::initializer_list<const char*> l)
{
    std::vector<QString> v;
    for (const char* s : l) v.push_back(QString::fromUtf8(s));
    return v;
}

// Answers with shared, empty and case-different ones.
std::vector<QString> SharedAndEmpty() { return Texts({"uno", "dos", "tres", "uno", "", "cuatro", "dos", "cinco", "seis", "", "Uno"}); }

// Five hundred answers, every seventh empty, the others 120 words over and over.
std::vector<QString> FiveHundredWithRepeats()
{
    // Both conditions overlap without losing a word. Entry 0 is empty, but entry 120 gives "w0"
    // again, and 120 leaves remainder 1 when divided by 7. A word's places are 120 apart, so at
    // most one of its four or five falls on a multiple of 7. That leaves 120 different words, and
    // 121 different answers with the empty one counted.
    std::vector<QString> v;
    for (int i = 0; i < 500; ++i) v.push_back(i % 7 == 0 ? QString() : QStringLiteral("w%1").arg(i % 120));
    return v;
}

// The exercise data of one pair per kind column, as the loaders leave it.
void SetPairs(int kindCode)
{
    // The reset comes first so that nothing set for an earlier kind code is left over. The lists
    // of every kind are then filled, whatever the code, and their texts differ from list to list.
    // A pair read from the wrong list therefore shows up as a wrong text.
    ResetState();
    ProgramState& s = state();
    s.ExerciseKindCode = kindCode;
    s.ItemCount = 3;
    s.LeftItems.redim(0, 2);
    s.RightItems.redim(0, 2);
    // Pair 1 has an empty answer in both lists that serve as answers, RightItems and
    // PSPicturePaths. Its prompts are filled in, so only the handling of answers is put to the
    // test.
    for (int i = 0; i < 3; ++i) {
        s.LeftItems(i) = QStringLiteral("left %1").arg(i);
        s.RightItems(i) = i == 1 ? QString() : QStringLiteral("right %1").arg(i);
        s.PicturePaths(i) = QStringLiteral("/media/pic%1.png").arg(i);
        s.SoundPaths(i) = QStringLiteral("/media/snd%1.wav").arg(i);
        s.PSSoundPaths(i) = QStringLiteral("/media/ps%1.wav").arg(i);
        s.PSPicturePaths(i) = i == 1 ? QString() : QStringLiteral("/media/ps%1.png").arg(i);
    }
}

TEST(QuestionKit, PromptAndAnswerByKind)
{
    struct Case {
        int code;
        MatchKind kind;
        const char* prompt0;
        const char* answer0;
        Medium prompt;
        Medium answer;
    };
    // Codes 99 and 0 read the same text lists as 1001 and differ only in the kind reported. Code
    // 1004 takes both sides from the PS lists, with the sound as prompt and the picture as answer.
    const Case cases[] = {
        {1001, MatchKind::Text, "left 0", "right 0", Medium::Text, Medium::Text},
        {99, MatchKind::Grid, "left 0", "right 0", Medium::Text, Medium::Text},
        {1002, MatchKind::Picture, "/media/pic0.png", "right 0", Medium::Picture, Medium::Text},
        {1003, MatchKind::Sound, "/media/snd0.wav", "right 0", Medium::Sound, Medium::Text},
        {1004, MatchKind::PicSound, "/media/ps0.wav", "/media/ps0.png", Medium::Sound, Medium::Picture},
        {0, MatchKind::None, "left 0", "right 0", Medium::Text, Medium::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetPairs(c.code);
        const QuizPairs p = QuizPairs::Current();
        EXPECT_EQ(p.kind(), c.kind);
        ASSERT_EQ(p.count(), 3);
        EXPECT_EQ(p.prompt(0), QString::fromUtf8(c.prompt0));
        EXPECT_EQ(p.answer(0), QString::fromUtf8(c.answer0));
        EXPECT_EQ(p.promptMedium(), c.prompt);
        EXPECT_EQ(p.answerMedium(), c.answer);
        // Pair 1 keeps its empty answer as it was loaded. An index past either end also gives an
        // empty string, so the result alone doesn't tell a caller whether the pair exists.
        EXPECT_EQ(p.answer(1), QString());
        EXPECT_EQ(p.prompt(3), QString()) << "outside the pairs";
        EXPECT_EQ(p.answer(-1), QString());
    }
}

TEST(QuestionKit, EmptyAnswersAreBlankedOnlyInTheWindowsCopy)
{
    // These two codes take their answers from different lists, RightItems and PSPicturePaths, so
    // the blanking is checked for texts and for picture paths.
    for (int code : {1001, 1004}) {
        SCOPED_TRACE(code);
        SetPairs(code);
        QuizPairs p = QuizPairs::Current();
        // The answers are pair 0's, an empty one and pair 2's: 3 with the empty one counted and 2
        // without. Blanking turns the empty one into a single space, which is no longer empty, so
        // Skip then counts 3 as well.
        EXPECT_EQ(p.distinctAnswers(), 3);
        EXPECT_EQ(p.distinctAnswers(EmptyAnswers::Skip), 2);
        p.blankEmptyAnswers();
        EXPECT_EQ(p.answer(1), QStringLiteral(" "));
        EXPECT_EQ(p.distinctAnswers(EmptyAnswers::Skip), 3);
        // The exercise's own pairs, which later activities and worksheets read, keep theirs.
        EXPECT_EQ(state().RightItems(1).toString(), QString());
        EXPECT_EQ(state().PSPicturePaths(1), QString());
        // A new copy is read from the program state again, so it shows the empty answer even after
        // the first copy was blanked.
        EXPECT_EQ(QuizPairs::Current().answer(1), QString());
    }
}

TEST(QuestionKit, DifferentAnswersCountExactly)
{
    struct Case {
        std::vector<QString> texts;
        int counted, skippingEmpty;
    };
    // Each row gives the count with empty answers taken as one more text, then the count without
    // them. Repeated empties add one at most, and a single space is a text of its own.
    const Case cases[] = {
        {{}, 0, 0},
        {Texts({"a", "a", "a"}), 1, 1},
        {Texts({"a", "A", "a ", " a"}), 4, 4},   // case and blanks count
        {Texts({"a", "", "b", ""}), 3, 2},
        {Texts({"", ""}), 1, 0},
        {Texts({" ", ""}), 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DistinctCount(c.texts), c.counted);
        EXPECT_EQ(DistinctCount(c.texts, EmptyAnswers::Skip), c.skippingEmpty);
        // "At least k" says what the count says, for every k around it.
        for (int k = 0; k <= 5; ++k) {
            EXPECT_EQ(HasDistinct(c.texts, k), c.counted >= k) << k;
            EXPECT_EQ(HasDistinct(c.texts, k, EmptyAnswers::Skip), c.skippingEmpty >= k) << k;
        }
    }
}

// Checks one set of alternatives of answer i.
void CheckSet(const std::vector<QString>& answers, int i, int k, const Alternatives& alt)
{
    // The index must lie inside the list, because it is used before anything is checked. An ASSERT
    // that fails here leaves only this helper, and the calling test goes on with its next set.
    const QString& right = answers[static_cast<size_t>(i)];
    ASSERT_EQ(static_cast<int>(alt.options.size()), k);
    // The slot is checked against both ends before it is used as an index on the next lines.
    ASSERT_GE(alt.rightSlot, 0);
    ASSERT_LT(alt.rightSlot, k);
    EXPECT_EQ(alt.options[static_cast<size_t>(alt.rightSlot)], right);
    int rights = 0;
    std::set<QString> seen;
    // Options are compared by text, not by their place in the list. When "uno" stands at 0 and 3,
    // the set for answer 0 may not offer the other "uno", since the learner would see two right
    // choices. An empty text is accepted only when it is the right answer itself.
    for (const QString& o : alt.options) {
        if (o == right) ++rights;
        else EXPECT_FALSE(o.isEmpty()) << "an empty answer offered as a wrong one";
        EXPECT_TRUE(std::find(answers.begin(), answers.end(), o) != answers.end()) << "an answer of the list";
        seen.insert(o);
    }
    EXPECT_EQ(rights, 1) << "one right answer per set";
    // With k different texts and exactly one of them right, the other k - 1 are wrong answers that
    // differ from each other.
    EXPECT_EQ(static_cast<int>(seen.size()), k) << "no repeats";
}

TEST(QuestionKit, AlternativesOfEveryAnswerForThreeFourAndSixChoices)
{
    // Shared answers and empty ones among them; six different non-empty texts.
    const std::vector<QString> shared =
        Texts({"uno", "dos", "tres", "uno", "", "cuatro", "dos", "cinco", "seis", "", "Uno", "tres"});
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int k;
    };
    // The "exactly" rows leave no spare text. With a, b, c, d and a second "a", every answer has
    // just three others to offer, so a four-choice set must use them all. The passage row has
    // eight parts but six different texts.
    const Case cases[] = {
        {"three of twelve", shared, 3},
        {"four of twelve", shared, 4},
        {"six of twelve", shared, 6},
        {"three exactly", Texts({"a", "b", "c"}), 3},
        {"four exactly", Texts({"a", "b", "c", "d", "a"}), 4},
        {"six exactly", Texts({"1", "2", "3", "4", "5", "6"}), 6},
        {"passage parts", Texts({"Once", "upon", "a", "time", "a", "time", "there", "was"}), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t seed : {1u, 7u, 42u, 2024u}) {
            SetRandomSeed(seed);
            // The result holds one set per answer, in the order of the list, so set i belongs to
            // answer i even where two answers share a text.
            const auto all = DrawAlternativesOfAll(c.answers, c.k);
            ASSERT_TRUE(all.has_value()) << "seed " << seed;
            ASSERT_EQ(all->size(), c.answers.size());
            for (int i = 0; i < static_cast<int>(c.answers.size()); ++i)
                CheckSet(c.answers, i, c.k, (*all)[static_cast<size_t>(i)]);
        }
    }
}

TEST(QuestionKit, AnAnswerWithTooFewOthersEndsWithNothing)
{
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int k;
        int i;
        bool drawn;
    };
    // An answer needs k - 1 other texts that are different and not empty. In "five for six",
    // answer 2 is "3" and finds only 1, 2, 4 and 5 where five are needed. A single space counts as
    // a text, so "a" gets its three choices from the blank and "b". An index equal to the list's
    // size draws nothing.
    const Case cases[] = {
        // Four different texts counting the empty one: "a" has only "b" and "c" to offer.
        {"empty among four", Texts({"a", "b", "c", ""}), 4, 0, false},
        {"the empty answer itself", Texts({"a", "b", "c", ""}), 4, 3, true},
        {"two different texts", Texts({"x", "y", "x", "y", "x"}), 3, 0, false},
        {"one text", Texts({"same", "same", "same"}), 3, 1, false},
        {"five for six", Texts({"1", "2", "3", "4", "5", "5", "4"}), 6, 2, false},
        {"blank answers", Texts({" ", "a", "b"}), 3, 1, true},
        {"no pair", {}, 3, 0, false},
        {"outside the list", Texts({"a", "b", "c"}), 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t seed : {3u, 11u, 99u}) {
            SetRandomSeed(seed);
            const auto alt = DrawAlternatives(c.answers, c.i, c.k);
            ASSERT_EQ(alt.has_value(), c.drawn);
            // CheckSet indexes the list with i, so it may run only when something was drawn. The
            // rows with no pair or an index outside the list never reach it.
            if (alt) CheckSet(c.answers, c.i, c.k, *alt);
        }
    }
    SetRandomSeed(5);
    // One answer that can't be filled empties the whole result. The fourth answer of this same
    // list can be drawn alone, as the table above shows, but the first can't.
    EXPECT_FALSE(DrawAlternativesOfAll(Texts({"a", "b", "c", ""}), 4).has_value());
}

TEST(QuestionKit, TheRightAnswerTakesEverySlotAndTheDrawFollowsTheSeed)
{
    // Seven different texts are enough for the largest k, 6. The loop below reads the result
    // without checking it, so a shorter list would need a check there.
    const std::vector<QString> answers = Texts({"a", "b", "c", "d", "e", "f", "g"});
    for (int k : {3, 4, 6}) {
        SCOPED_TRACE(k);
        std::set<int> seen;
        // The seeds are fixed, so the outcome repeats from run to run. Each slot from 0 to k - 1
        // must turn up at least once in the sixty draws.
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SetRandomSeed(seed);
            seen.insert(DrawAlternatives(answers, 2, k)->rightSlot);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), k);
    }
    // Setting the seed again puts the generator back at the same start. The comparison covers the
    // order of the options as well as the choice of texts.
    SetRandomSeed(77);
    const auto first = DrawAlternatives(answers, 4, 6);
    SetRandomSeed(77);
    const auto again = DrawAlternatives(answers, 4, 6);
    EXPECT_EQ(first->options, again->options);
}

TEST(QuestionKit, QuestionsAreDifferentPairsWithTheirOwnAlternatives)
{
    // Six pairs share five different answers, since pairs 0 and 2 both have "a". That is enough
    // for three or four choices, but for six each answer would need five others and has four.
    const QuizPairs pairs = QuizPairs::FromLists(
        MatchKind::Text, Texts({"p0", "p1", "p2", "p3", "p4", "p5"}), Texts({"a", "b", "a", "c", "d", "e"}));
    // Each row is the number of choices, the questions asked for and the questions expected.
    // Asking for 9 gives 6, because each pair can be used once.
    for (const auto& [k, count, expected] : std::vector<std::tuple<int, int, int>>{{3, 4, 4}, {4, 6, 6}, {3, 9, 6}}) {
        SCOPED_TRACE(count);
        SetRandomSeed(static_cast<uint64_t>(count));
        const auto questions = DrawQuestions(pairs, k, count);
        ASSERT_TRUE(questions.has_value());
        ASSERT_EQ(static_cast<int>(questions->size()), expected) << "never more questions than pairs";
        std::set<int> asked;
        for (const Question& q : *questions) {
            asked.insert(q.pair);
            EXPECT_EQ(q.prompt, pairs.prompt(q.pair));
            EXPECT_EQ(q.answer, pairs.answer(q.pair));
            CheckSet(pairs.answers(), q.pair, k, q.alternatives);
        }
        // Pairs count as different by index. Pairs 0 and 2 may both be asked although their answer
        // is the same.
        EXPECT_EQ(asked.size(), questions->size());
    }
    // Too few different answers for six choices: nothing, and the draw ends.
    EXPECT_FALSE(DrawQuestions(pairs, 6, 3).has_value());
}

// The draw of every answer's alternatives and the question draw give what the one-answer
// draw gives for each answer in turn, index for index, on lists with shared and empty
// answers and on a long one.
TEST(QuestionKit, TheDrawOfAllIsTheOneAnswerDrawInTurn)
{
    const std::vector<QString> long_ = FiveHundredWithRepeats();
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int k;
    };
    const Case cases[] = {
        {"shared and empty, three", SharedAndEmpty(), 3},
        {"shared and empty, six", SharedAndEmpty(), 6},
        {"too few for one answer", Texts({"a", "b", "c", "", "a"}), 4},
        {"five hundred with repeats", long_, 4},
        {"five hundred with repeats, six", long_, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.answers.size());
        for (uint64_t seed : {1u, 19u, 4242u}) {
            // Both ways start from the same seed. Equal sets for every answer mean that they also
            // take the same random numbers in the same order. An extra draw in either one would
            // shift the sets that follow.
            SetRandomSeed(seed);
            const auto all = DrawAlternativesOfAll(c.answers, c.k);
            SetRandomSeed(seed);
            std::vector<Alternatives> inTurn;
            bool complete = true;
            // The loop stops at the first answer that can't be drawn, and the draw of all must
            // then give nothing too. With a, b, c and four choices, that happens at answer 0.
            for (int i = 0; i < n && complete; ++i) {
                const auto alt = DrawAlternatives(c.answers, i, c.k);
                if (alt) inTurn.push_back(*alt);
                complete = alt.has_value();
            }
            ASSERT_EQ(all.has_value(), complete) << "seed " << seed;
            if (!all) continue;
            ASSERT_EQ(all->size(), inTurn.size());
            for (size_t i = 0; i < inTurn.size(); ++i) {
                EXPECT_EQ((*all)[i].options, inTurn[i].options) << "answer " << i;
                EXPECT_EQ((*all)[i].rightSlot, inTurn[i].rightSlot) << "answer " << i;
            }

            // The questions: the same alternatives, then the pairs drawn from the source as it stands.
            std::vector<QString> prompts;
            for (int i = 0; i < n; ++i) prompts.push_back(QStringLiteral("p%1").arg(i));
            const QuizPairs pairs = QuizPairs::FromLists(MatchKind::Text, prompts, c.answers);
            // One question fewer than there are pairs, so the draw has to leave a pair out and the
            // choice of pairs is tested along with their order.
            const int count = n - 1;
            SetRandomSeed(seed);
            const auto questions = DrawQuestions(pairs, c.k, count);
            SetRandomSeed(seed);
            // The sets are drawn again only to move the generator on. DrawQuestions draws the
            // alternatives of all answers before it picks any pair, so DrawDistinct gives the same
            // pairs only if it starts after those numbers are used.
            ASSERT_TRUE(DrawAlternativesOfAll(c.answers, c.k).has_value());
            const std::vector<int> drawn = activity::DrawDistinct(count, n);
            ASSERT_TRUE(questions.has_value());
            ASSERT_EQ(questions->size(), drawn.size());
            for (size_t q = 0; q < drawn.size(); ++q) {
                const Question& question = (*questions)[q];
                const auto p = static_cast<size_t>(drawn[q]);
                EXPECT_EQ(question.pair, drawn[q]);
                EXPECT_EQ(question.prompt, prompts[p]);
                EXPECT_EQ(question.answer, c.answers[p]);
                // The sets drawn one by one under the same seed serve as the expected values,
                // looked up by pair p and not by question number q.
                EXPECT_EQ(question.alternatives.options, inTurn[p].options) << "question " << q;
                EXPECT_EQ(question.alternatives.rightSlot, inTurn[p].rightSlot) << "question " << q;
            }
        }
    }
}

// The deck draws each question when it is reached: a pair not drawn before, Int(N * Rnd)
// again while taken, then that pair's alternatives by the one-answer draw; nothing once
// `count` are drawn.
TEST(QuestionKit, TheDeckDrawsEachQuestionWhenItIsReached)
{
    const std::vector<QString> long_ = FiveHundredWithRepeats();
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int k, count;
    };
    // Asking for 9 of four pairs checks the limit on the count. Dealing all 500 checks the
    // repeated draws, because near the end almost every number drawn belongs to a pair already
    // taken.
    const Case cases[] = {
        {"shared and empty, three, all", SharedAndEmpty(), 3, 11},
        {"shared and empty, six, some", SharedAndEmpty(), 6, 7},
        {"more asked than there are pairs", Texts({"a", "b", "c", "d"}), 3, 9},
        {"five hundred with repeats", long_, 6, 500},
        {"five hundred, forty asked", long_, 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.answers.size());
        std::vector<QString> prompts;
        for (int i = 0; i < n; ++i) prompts.push_back(QStringLiteral("p%1").arg(i));
        for (uint64_t seed : {1u, 19u, 4242u}) {
            SetRandomSeed(seed);
            QuestionDeck deck(QuizPairs::FromLists(MatchKind::Text, prompts, c.answers), c.k, c.count);
            ASSERT_EQ(deck.count(), std::min(c.count, n));
            std::vector<Question> dealt;
            while (const auto q = deck.next()) dealt.push_back(*q);
            EXPECT_EQ(deck.drawn(), deck.count());
            EXPECT_FALSE(deck.next().has_value()) << "nothing after the last";

            // The deck has dealt everything before the seed is set again. It uses the same
            // generator as the replay below, so mixing the two would change the numbers both
            // receive.
            SetRandomSeed(seed);
            std::vector<char> taken(static_cast<size_t>(n), 0);
            ASSERT_EQ(static_cast<int>(dealt.size()), deck.count());
            for (size_t s = 0; s < dealt.size(); ++s) {
                int p;
                // Rnd gives a value from 0 up to but not including 1, so p runs from 0 to n - 1.
                // With n = 11, a value of 0.5 gives 5.5, cut to pair 5. A taken pair costs one
                // random number and nothing else, since alternatives are drawn only once a free
                // pair is found.
                do {
                    p = static_cast<int>(n * Rnd());
                } while (taken[static_cast<size_t>(p)]);
                taken[static_cast<size_t>(p)] = 1;
                // The alternatives must be drawn here, between this pair and the next.
                // DrawQuestions uses the generator in another order, with all the alternatives
                // first and the pairs after, so under one seed the two can't be expected to give
                // the same questions.
                const auto alt = DrawAlternatives(c.answers, p, c.k);
                ASSERT_TRUE(alt.has_value());
                const Question& q = dealt[s];
                EXPECT_EQ(q.pair, p) << "step " << s;
                EXPECT_EQ(q.prompt, prompts[static_cast<size_t>(p)]);
                EXPECT_EQ(q.answer, c.answers[static_cast<size_t>(p)]);
                EXPECT_EQ(q.alternatives.options, alt->options) << "step " << s;
                EXPECT_EQ(q.alternatives.rightSlot, alt->rightSlot) << "step " << s;
                CheckSet(c.answers, p, c.k, q.alternatives);
            }
        }
    }
    EXPECT_FALSE(QuestionDeck().next().has_value()) << "an empty deck deals nothing";
}

// Every order of the pairs asked is equally likely, as with the questions drawn first
// and then placed in a drawn order: over many seeds each of the 24 orders of 4 pairs
// comes about as often.
TEST(QuestionKit, EveryOrderOfTheDecksQuestionsIsEquallyLikely)
{
    const QuizPairs pairs = QuizPairs::FromLists(MatchKind::Text, Texts({"p0", "p1", "p2", "p3"}), Texts({"a", "b", "c", "d"}));
    std::map<std::vector<int>, int> orders;
    constexpr int kGames = 4800;
    for (int g = 0; g < kGames; ++g) {
        // A seed of its own for each game keeps the run repeatable: the same 4800 games are
        // counted every time.
        SetRandomSeed(static_cast<uint64_t>(1000 + g));
        QuestionDeck deck(pairs, 3, 4);
        std::vector<int> asked;
        while (const auto q = deck.next()) asked.push_back(q->pair);
        orders[asked]++;
    }
    // The map holds only the orders that came up, so the loop below can't notice a missing one.
    // This check does: 4 pairs have 4 * 3 * 2 * 1 = 24 orders.
    ASSERT_EQ(orders.size(), 24u);
    // Each order is expected 4800 / 24 = 200 times, and 140 to 260 is accepted. The standard
    // deviation is about 14, so the margin is more than four times the usual spread.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, kGames / 24, 60) << order[0] << order[1] << order[2] << order[3];
}

TEST(QuestionKit, PlacedOrderPutsEachQuestionAtItsDrawnPlace)
{
    for (int n : {1, 6, 15}) {
        SetRandomSeed(31);
        const std::vector<int> places = activity::ShuffleOrder(n);
        SetRandomSeed(31);
        const std::vector<int> order = PlacedOrder(n);
        ASSERT_EQ(static_cast<int>(order.size()), n);
        // PlacedOrder is the inverse of the shuffle drawn from the same seed: places[s] says where
        // question s goes, and order says which question stands at a place. With places 2, 0, 1
        // the order is 1, 2, 0.
        for (int s = 0; s < n; ++s) EXPECT_EQ(order[static_cast<size_t>(places[static_cast<size_t>(s)])], s);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<size_t>(n));
    }
    EXPECT_TRUE(PlacedOrder(0).empty());
}

TEST(QuestionKit, PercentageTakesTheQuotientFirst)
{
    struct Case {
        int right, attempts, percent;
    };
    // The quotient is taken in floating point, multiplied by 100 and cut, not rounded. 29 / 50
    // times 100 comes out just below 58 and gives 57, and 57 of 100 gives 56 in the same way.
    // Multiplying first would give 58 and 57. No attempts give 0.
    const Case cases[] = {
        {29, 50, 57}, {1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {1, 1, 100}, {0, 4, 0}, {0, 0, 0}, {57, 100, 56}, {7, 8, 87},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Percentage(c.right, c.attempts), c.percent) << c.right << " of " << c.attempts;
}

// The pieces of the question games' frame records.
class QuestionGameFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        ProgramState& s = state();
        s.LangBase = 10000;
        s.ActivityLangBase = 0;
        // The text tables are read into UIText so that the captions below can be compared with
        // real words. Parse errors are ignored here, and a text that failed to load would show up
        // as a wrong caption.
        for (int table : TextTablesForLangBase(10000))
            ParseTextTable(TextTableResource(table), table,
                           {[&s](int id, const QString& t) { s.UIText[id] = t; }, [](const VbError&) {}});
        s.AppTitle = QStringLiteral("Quarvelin Play");
        s.ExerciseFileName = QStringLiteral("nature.PVP");
    }
};

TEST_F(QuestionGameFrame, CaptionAndHelpByKind)
{
    // The caption uses text 119 unless the kind code has an entry of its own, as 1002 has with
    // text 314. The cases below show this: only 1002 reads "Invaders".
    const activity::CaptionRule invaders{119, 0, {{1002, 314}}};
    // The help ids are given in the order text, picture, sound, picture with sound. The grid kind
    // 99 shares the text id, and code 0 has no help at all.
    const activity::HelpRule help = records::KindHelp(-187, -185, -184, -166);
    struct Case {
        int code;
        const char* caption;
        std::optional<int> help;
    };
    const Case cases[] = {
        {1001, "Text Invaders", -187}, {99, "Text Invaders", -187}, {1002, "Invaders", -185},
        {1003, "Text Invaders", -184}, {1004, "Text Invaders", -166}, {0, "Text Invaders", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        state().ExerciseKindCode = c.code;
        EXPECT_EQ(activity::ActivityCaption(invaders),
                  QString::fromUtf8(c.caption) + QStringLiteral(" - Quarvelin Play - nature.PVP"));
        EXPECT_EQ(activity::HelpTextId(help), c.help);
    }
    // With no file name, the last part of the caption becomes "Untitled" and is not left blank.
    state().ExerciseFileName = QString();
    EXPECT_EQ(activity::ActivityCaption({177}), QStringLiteral("Multi-Match - Quarvelin Play - Untitled"));
}

TEST_F(QuestionGameFrame, ReturnGoesToThePageOfTheKindAndStopsTheSoundOfTheSoundKinds)
{
    const activity::FrameConfig c = records::QuestionGameFrame({249}, records::KindHelp(-142, -178, -154, -167));
    using Op = activity::ReturnStep::Op;
    // Leaving a quiz takes the same steps whether it was started from a page or as a single game.
    // The order matters: the player is stopped while the window still exists, and the front page
    // is dealt with after the window is unloaded.
    for (const auto* steps : {&c.returning.normal, &c.returning.singleGame}) {
        ASSERT_EQ(steps->size(), 3u);
        EXPECT_EQ((*steps)[0].op, Op::StopPlayerForSoundKinds);
        EXPECT_EQ((*steps)[1].op, Op::UnloadSelf);
        EXPECT_EQ((*steps)[2].op, Op::Front);
    }
    EXPECT_TRUE(c.closeSavesFrame);
    const std::pair<int, const char*> pages[] = {{99, "frmVGFront"},     {1001, "frmTextFront"},
                                                 {1002, "frmPicFront"},  {1003, "frmSoundFront"},
                                                 {1004, "frmPSFront"}};
    // The step holds no fixed page. The name is worked out from the kind code in the program state
    // at the moment of the call, so one record serves all five kinds.
    for (const auto& [code, page] : pages) {
        state().ExerciseKindCode = code;
        EXPECT_EQ(activity::ResolveFrontPage(c.returning.normal[2].page), QString::fromLatin1(page));
    }
}

} // namespace

} // namespace questionkit
