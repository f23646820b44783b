// Ravid Odida without its window: the questions over pairs and over a passage, the
// faces by storey count, choosing, Play Safe and the step to the next storey; the
// passage's parts; the scene's tower and its six animations.
#include "core/runtime/Random.h"
#include "games/tower/TowerGame.h"
#include "games/tower/TowerScene.h"
#include "GamesTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace towergame {

using namespace qv;
using namespace qv::tower;
using gamestest::Numbered;
using gamestest::Pairs;

namespace {

// Takes the lowest index that is open, is not the right one and is not skip. The default skip of
// -1 equals no index, so it leaves nothing out. The answer is -1 when no place qualifies, as once
// the tower has fallen and its places are closed.
int WrongChoice(const TowerGame& g, int skip = -1)
{
    for (int k = 0; k < kChoices; ++k)
        if (k != g.rightChoice() && k != skip && g.choiceOpen(k)) return k;
    return -1;
}

// Fifteen pairs are enough for the tallest tower, so storeys alone sets the height. A seed has to
// be set before the call to have an effect on the draw. EXPECT is used because gtest's ASSERT
// macros cannot stand in a function that returns a value.
TowerGame Started(int storeys, int pairs = 15)
{
    TowerGame g;
    EXPECT_EQ(g.setUpPairs(Pairs(Numbered(pairs)), storeys), TowerGame::Setup::Ready);
    return g;
}

} // namespace

// The cases lie on both sides of the changes: 8 and 9 storeys leave faces 0 and 1 to use, 10 and
// 12 leave 0 to 2, 13 and 15 leave all four. Faces are crossed from the high end.
TEST(TowerGame, FacesAreCrossedByTheStoreyCount)
{
    struct Case { int storeys; std::set<int> crossed; };
    const Case cases[] = {{8, {2, 3}}, {9, {2, 3}}, {10, {3}}, {12, {3}}, {13, {}}, {15, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys);
        SetRandomSeed(1);
        const TowerGame g = Started(c.storeys);
        EXPECT_EQ(g.storeyCount(), c.storeys);
        for (int f = 0; f < kFaces; ++f) EXPECT_EQ(g.faceCrossed(f), c.crossed.count(f) == 1) << f;
    }
}

// Two refusals are kept apart: fewer than eight storeys, through few pairs or a low request, and
// fewer than four different answers. Otherwise the height is the smallest of the request, the
// number of pairs and fifteen: 16 asked of 20 pairs gives 15, and 12 asked of 9 gives 9.
TEST(TowerGame, SetUpRefusesWhatCannotBePlayedAndCapsTheStoreys)
{
    struct Case {
        const char* name;
        std::vector<QString> answers;
        int storeys;
        TowerGame::Setup setup;
        int count;
    };
    const std::vector<QString> three = {"a", "b", "c", "a", "b", "c", "a", "b", "c", "a"};
    const std::vector<QString> fourWithEmpty = {"", "a", "b", "c", "", "a", "b", "c", "a", "b"};
    const Case cases[] = {
        {"seven pairs", Numbered(7), 7, TowerGame::Setup::TooFewStoreys, 0},
        {"a count of seven", Numbered(12), 7, TowerGame::Setup::TooFewStoreys, 0},
        {"three different answers", three, 10, TowerGame::Setup::TooFewAnswers, 0},
        // The empty answer is never offered as a wrong one: three are too few to draw from.
        {"four answers, one of them empty", fourWithEmpty, 10, TowerGame::Setup::TooFewAnswers, 0},
        {"sixteen asked for", Numbered(20), 16, TowerGame::Setup::Ready, 15},
        {"more asked for than there are pairs", Numbered(9), 12, TowerGame::Setup::Ready, 9},
        {"eight pairs", Numbered(8), 8, TowerGame::Setup::Ready, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRandomSeed(3);
        TowerGame g;
        EXPECT_EQ(g.setUpPairs(Pairs(c.answers), c.storeys), c.setup);
        if (c.setup == TowerGame::Setup::Ready) EXPECT_EQ(g.storeyCount(), c.count);
    }
}

// With just four different answers a question has no freedom in what it offers: it must show all
// four. A draw that took "uno" from two of its pairs would leave the set one text short.
TEST(TowerGame, EveryQuestionOffersFourDifferentTextsOneOfThemItsAnswer)
{
    // Exactly four different answers among nine pairs, two pairs sharing one.
    const std::vector<QString> answers = {"uno", "dos", "tres", "cuatro", "uno", "dos", "tres", "cuatro", "uno"};
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SetRandomSeed(seed);
        TowerGame g;
        ASSERT_EQ(g.setUpPairs(Pairs(answers), 9), TowerGame::Setup::Ready);
        std::set<int> pairsAsked;
        for (int s = 0; s < g.storeyCount(); ++s) {
            const StoreyQuestion& q = g.question(s);
            const std::set<QString> shown(q.choices.begin(), q.choices.end());
            EXPECT_EQ(shown, (std::set<QString>{"uno", "dos", "tres", "cuatro"}));
            EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), q.right), 1);
            // mid(7) drops the first seven characters of the prompt and reads the rest as the
            // pair's number. A pair asked twice adds nothing to the set, so nine entries after
            // nine storeys mean that none was repeated.
            pairsAsked.insert(q.prompt.mid(7).toInt());
        }
        EXPECT_EQ(pairsAsked.size(), 9u) << "every pair asked once";
    }
}

TEST(TowerGame, AnEmptyAnswerIsWonOnItsOwnEmptyAlternative)
{
    std::vector<QString> answers = Numbered(8);
    answers[5] = QString();
    SetRandomSeed(8);
    TowerGame g;
    ASSERT_EQ(g.setUpPairs(Pairs(answers), 8), TowerGame::Setup::Ready);
    for (int s = 0; s < g.storeyCount(); ++s) {
        SCOPED_TRACE(s);
        ASSERT_GE(g.rightChoice(), 0);
        if (g.current().right.isEmpty()) EXPECT_TRUE(g.choice(g.rightChoice()).isEmpty());
        EXPECT_EQ(g.choose(g.rightChoice()), Verdict::Right);
        g.next();
    }
    EXPECT_EQ(g.phase(), Phase::Won);
}

// Walks one game through the rules, each step resting on the state left by the one before. Ten
// storeys leave faces 0 to 2: face 1 is spent on a wrong answer, 0 on a right one, and 2 is tried
// while a storey comes down.
TEST(TowerGame, PlaySafeTakesAWrongAlternativeAwayOnce)
{
    SetRandomSeed(5);
    TowerGame g = Started(10);
    EXPECT_FALSE(g.armPlaySafe(3)) << "a crossed face takes no click";
    ASSERT_TRUE(g.armPlaySafe(1));
    EXPECT_TRUE(g.armed());
    EXPECT_TRUE(g.faceCrossed(1));
    EXPECT_FALSE(g.armPlaySafe(0)) << "nothing while armed";

    // The index is kept because the same place is asked about again after it has been taken away;
    // a new call would pass over it as closed.
    const int wrong = WrongChoice(g);
    EXPECT_EQ(g.choose(wrong), Verdict::TakenAway);
    EXPECT_FALSE(g.armed());
    EXPECT_TRUE(g.takenAway(wrong));
    EXPECT_FALSE(g.choiceOpen(wrong));
    EXPECT_EQ(g.choose(wrong), Verdict::Ignored) << "its place takes no click";
    EXPECT_EQ(g.phase(), Phase::Asking);

    // Armed again, then right: the face stays spent and the next question starts unarmed.
    ASSERT_TRUE(g.armPlaySafe(0));
    EXPECT_EQ(g.choose(g.rightChoice()), Verdict::Right);
    EXPECT_EQ(g.phase(), Phase::Building);
    EXPECT_FALSE(g.armPlaySafe(2)) << "no face while the storey comes down";
    EXPECT_EQ(g.choose(WrongChoice(g)), Verdict::Ignored);
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.step(), 1);
    EXPECT_FALSE(g.armed());
    EXPECT_TRUE(g.faceCrossed(0));
    for (int k = 0; k < kChoices; ++k) EXPECT_TRUE(g.choiceOpen(k));

    // A wrong answer without Play Safe brings the tower down.
    EXPECT_EQ(g.choose(WrongChoice(g)), Verdict::Wrong);
    EXPECT_EQ(g.phase(), Phase::Lost);
    // The tower falls on the second question, which is step 1 counted from 0. The step is
    // remembered, and soundQuestion() goes on giving the failed question so that it can be heard
    // again.
    EXPECT_EQ(g.failedStep(), 1);
    EXPECT_FALSE(g.next());
    EXPECT_EQ(g.soundQuestion().prompt, g.question(1).prompt);
    for (int k = 0; k < kChoices; ++k) EXPECT_FALSE(g.choiceOpen(k));
}

TEST(TowerGame, TheLastRightAnswerWinsAndNothingFollows)
{
    SetRandomSeed(6);
    TowerGame g = Started(8, 8);
    for (int s = 0; s < 8; ++s) {
        ASSERT_EQ(g.choose(g.rightChoice()), Verdict::Right);
        // next() is true for s = 0 to 6 and false after the eighth answer. The step then stays at
        // 7 instead of moving to 8, so it still names a storey.
        EXPECT_EQ(g.next(), s < 7);
    }
    EXPECT_EQ(g.phase(), Phase::Won);
    EXPECT_EQ(g.step(), 7);
    EXPECT_EQ(g.choose(0), Verdict::Ignored);
}

// Sixteen parts share the words evenly, and the remainder goes one each to the first parts. 50
// words are 16 times 3 with 2 over, so two parts take 4 and fourteen take 3; 47 words leave 15
// over, so only the last part stays at 2.
TEST(TowerPassage, PartsTakeTheWordsInTurn)
{
    struct Case { int words; std::vector<int> counts; };
    auto counts = [](int first, int a, int b) {
        std::vector<int> v(16, b);
        for (int i = 0; i < first; ++i) v[static_cast<size_t>(i)] = a;
        return v;
    };
    const Case cases[] = {{16, counts(0, 1, 1)}, {17, counts(1, 2, 1)}, {47, counts(15, 3, 2)},
                          {50, counts(2, 4, 3)}, {45, counts(13, 3, 2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::vector<QString> words;
        for (int i = 1; i <= c.words; ++i) words.push_back(QStringLiteral("w%1").arg(i));
        const PassageParts p = PassageParts::FromWords(words);
        EXPECT_EQ(p.wordCounts, c.counts);
        // The last part ends with the last word.
        QString last;
        for (int i = c.words - c.counts[15] + 1; i <= c.words; ++i) last += QStringLiteral("w%1 ").arg(i);
        EXPECT_EQ(p.texts[15], last);
        EXPECT_EQ(p.texts[0].section(u' ', 0, 0), QStringLiteral("w1"));
        int length = 0;
        for (const QString& t : p.texts) length += static_cast<int>(t.size());
        EXPECT_EQ(p.textLength(), length);
    }
}

// Sixteen words put one in each part, so words[2] is the whole of part 2. In texts, one break or
// two in a row become a single "/// "; in display, each marker becomes its own CR LF after a
// space.
TEST(TowerPassage, LineBreaksShowAsSlashesAndBreakTheBox)
{
    std::vector<QString> words;
    for (int i = 1; i <= 16; ++i) words.push_back(QStringLiteral("w%1").arg(i));
    words[2] = QStringLiteral("end.|vbCrLf|");
    words[5] = QStringLiteral("para.|vbCrLf||vbCrLf|");
    const PassageParts p = PassageParts::FromWords(words);
    EXPECT_EQ(p.texts[2], QStringLiteral("end./// "));
    EXPECT_EQ(p.display[2], QStringLiteral("end. \r\n"));
    EXPECT_EQ(p.texts[5], QStringLiteral("para./// "));
    EXPECT_EQ(p.display[5], QStringLiteral("para. \r\n\r\n"));
    EXPECT_EQ(p.display[0], QStringLiteral("w1 "));
}

TEST(TowerPassage, FontBaseByWordCount)
{
    // The bands are tried at their edges. 100 and 150 still belong to the larger font, but 200
    // already takes the smaller one, so the third band ends at 199.
    const std::pair<int, int> cases[] = {{16, 17}, {100, 17}, {101, 16}, {150, 16}, {151, 15}, {199, 15}, {200, 14}, {500, 14}};
    for (auto [n, base] : cases) EXPECT_EQ(PassageFontBase(n), base) << n;
}

TEST(TowerPassage, TheGameAsksThePartsInOrderAndRefusesARepeatedSentence)
{
    std::vector<QString> words;
    for (int i = 1; i <= 50; ++i) words.push_back(QStringLiteral("w%1").arg(i));
    const PassageParts parts = PassageParts::FromWords(words);
    SetRandomSeed(9);
    TowerGame g;
    ASSERT_EQ(g.setUpPassage(parts), TowerGame::Setup::Ready);
    EXPECT_EQ(g.storeyCount(), 15);
    for (int f = 0; f < kFaces; ++f) EXPECT_FALSE(g.faceCrossed(f));
    for (int s = 0; s < 15; ++s) {
        // Question s asks for part s + 1, since part 0 is given at the start. The fifteen
        // questions keep the order of the passage; only the alternatives are drawn.
        EXPECT_EQ(g.question(s).right, parts.texts[static_cast<size_t>(s + 1)]);
        const auto& c = g.question(s).choices;
        EXPECT_EQ(std::set<QString>(c.begin(), c.end()).size(), 4u);
    }

    // One three-word sentence written 16 times: every part is the same.
    std::vector<QString> same;
    for (int i = 0; i < 16; ++i) same.insert(same.end(), {"Me", "gusta", "leer."});
    TowerGame refused;
    EXPECT_EQ(refused.setUpPassage(PassageParts::FromWords(same)), TowerGame::Setup::TooFewAnswers);
}

TEST(TowerScene, TowerShapes)
{
    struct Case { int storeys; int height; int top14OrLast; };
    // Tops are measured downwards, and storey 0 has its foot at 7815. For 15 storeys, 15 x 361
    // plus 14 gaps of 120 is 7095, which puts the top one at 720; for 8 storeys the same sum is
    // 7096 and gives 719. The height of 0 skips the exact numbers for 12 and leaves the spacing to
    // be checked.
    const Case cases[] = {{15, 361, 720}, {8, 782, 7815 - 8 * 782 - 120 * 7}, {12, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys);
        const TowerShape s = MatchTower(c.storeys);
        ASSERT_EQ(static_cast<int>(s.tops.size()), c.storeys);
        EXPECT_EQ(s.hangingHeight, s.height);
        if (c.height) {
            EXPECT_EQ(s.height, c.height);
            EXPECT_EQ(s.tops.back(), c.top14OrLast);
        }
        EXPECT_EQ(s.tops[0] + s.height, 7815);
        for (size_t i = 1; i < s.tops.size(); ++i) EXPECT_EQ(s.tops[i - 1] - s.tops[i], s.height + 120);
    }
    // The passage tower has the same foot, 7440 + 375 = 7815, but steps of 480, so its gaps are
    // 105 instead of 120.
    const TowerShape p = PassageTower();
    ASSERT_EQ(p.tops.size(), 15u);
    EXPECT_EQ(p.tops[0], 7440);
    EXPECT_EQ(p.tops[14], 7440 - 480 * 14);
    EXPECT_EQ(p.height, 375);
}

namespace {
// Ticks one animation until it stops itself and gives the number of ticks. last receives the final
// result and is left alone when the animation was not running. The limit ends the loop for one
// that does not stop, such as the finale.
int RunToEnd(TowerScene& s, Animation a, TowerScene::Tick* last = nullptr, int limit = 1000)
{
    int n = 0;
    while (s.running(a) && n < limit) {
        const TowerScene::Tick t = s.tick(a);
        if (last) *last = t;
        ++n;
    }
    return n;
}
} // namespace

// The storey starts at 600 and has to get past its place, not just reach it. At 4 a tick the top
// one of 15 is at exactly 720 after 30 ticks and so takes a 31st. Storey 0 of 8 belongs at 7033:
// 25 ticks of 257 reach 7025, and the 26th passes it.
TEST(TowerScene, ADropLandsOnceItPassesItsPlaceAndTheCableComesUp)
{
    struct Case { int storeys; int step; double scale; int ticks; };
    // The top storey of 15 moves 4 twips a tick and lands on the 31st; a storey 0 of 8
    // moves 257 and lands on the 26th.
    const Case cases[] = {{15, 14, 1, 31}, {8, 0, 1, 26}, {15, 14, 1.28, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys * 100 + c.step);
        SetRandomSeed(2);
        TowerScene s;
        s.setUp(MatchTower(c.storeys), c.scale, 0);
        s.readyHanging(c.step);
        s.drop(c.step);
        EXPECT_TRUE(s.running(Animation::Drop));
        TowerScene::Tick last{};
        const int ticks = RunToEnd(s, Animation::Drop, &last);
        if (c.ticks) EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(last, TowerScene::Tick::Landed);
        EXPECT_FALSE(s.hangingShown());
        EXPECT_TRUE(s.storeyShown(c.step));
        EXPECT_GT(s.cableY2(), s.storeyTop(c.step));
        EXPECT_DOUBLE_EQ(s.coreTop(), s.storeyTop(c.step));
        EXPECT_DOUBLE_EQ(s.coreHeight(), 7500 * c.scale - s.storeyTop(c.step));
        EXPECT_TRUE(s.smileShown());
        EXPECT_GE(s.smileHeight(), 855 * c.scale);
        EXPECT_LT(s.smileHeight(), 1215 * c.scale);
        EXPECT_TRUE(s.running(Animation::CableUp));
        const bool last14 = c.step == c.storeys - 1;
        EXPECT_EQ(s.running(Animation::Finale), last14);

        TowerScene::Tick up{};
        RunToEnd(s, Animation::CableUp, &up);
        EXPECT_DOUBLE_EQ(s.cableY2(), 600 * c.scale);
        // The cable's last tick is what calls for the next question. After the top storey there is
        // none to ask, so it ends with None while the finale runs.
        EXPECT_EQ(up, last14 ? TowerScene::Tick::None : TowerScene::Tick::Next);
    }
}

TEST(TowerScene, AFallTearsLooseCollapsesIntoRubbleAndTheSunSets)
{
    struct Case { int step; int collapseTicks; };
    const Case cases[] = {{0, 1}, {14, 15}, {6, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TowerScene s;
        s.setUp(MatchTower(15), 1, 0);
        for (int i = 0; i < c.step; ++i) {
            s.drop(i);
            RunToEnd(s, Animation::Drop);
            RunToEnd(s, Animation::CableUp);
            s.readyHanging(i + 1);
        }
        s.fall(c.step);
        TowerScene::Tick landed{};
        RunToEnd(s, Animation::Fall, &landed);
        EXPECT_EQ(landed, TowerScene::Tick::Landed);
        EXPECT_LT(s.cableY2(), s.storeyTop(c.step)) << "the cable stays where the storey tore loose";
        EXPECT_FALSE(s.smileShown());
        EXPECT_TRUE(s.storeyShown(c.step));
        TowerScene::Tick collapsed{};
        // One tick for each storey, the fallen one included: a fall at step 6 involves storeys 0
        // to 6, so seven ticks.
        EXPECT_EQ(RunToEnd(s, Animation::Collapse, &collapsed), c.collapseTicks);
        EXPECT_EQ(collapsed, TowerScene::Tick::Collapsed);
        for (int i = 0; i < 15; ++i) EXPECT_FALSE(s.storeyShown(i));
        EXPECT_TRUE(s.rubbleShown());
        EXPECT_FALSE(s.coreShown());
        EXPECT_TRUE(s.running(Animation::Dusk));
    }
}

TEST(TowerScene, DuskColoursTheSkyAtItsThresholdsAndBlinksTheRightAnswer)
{
    TowerScene s;
    s.setUp(MatchTower(8), 1, 0);
    s.fall(0);
    RunToEnd(s, Animation::Fall);
    RunToEnd(s, Animation::Collapse);
    struct Seen { unsigned sky, clouds; };
    std::vector<Seen> seen;
    std::vector<unsigned> borders;
    // Entry i holds the state after tick i + 1. The offset starts at 120 and loses 30 a tick, so
    // tick 10 is at 120 - 300 = -180 and tick 24 at 120 - 720 = -600; the colours change on the
    // tick after each of these.
    while (s.running(Animation::Dusk)) {
        s.tick(Animation::Dusk);
        seen.push_back({s.sky(), s.clouds()});
        borders.push_back(s.blinkBorder());
    }
    ASSERT_EQ(seen.size(), 45u);
    EXPECT_EQ(seen[9].sky, kSkyDay);            // tick 10: -180
    EXPECT_EQ(seen[10].sky, kSkyEvening);       // tick 11: -210
    EXPECT_EQ(seen[10].clouds, kCloudEvening);
    EXPECT_EQ(seen[23].sky, kSkyEvening);       // tick 24: exactly -600 changes nothing
    EXPECT_EQ(seen[24].sky, kSkyDusk);          // tick 25: -630
    EXPECT_EQ(seen[24].clouds, kCloudDusk);
    EXPECT_EQ(seen[44].sky, kSkyNight);
    EXPECT_EQ(seen[44].clouds, kCloudNight);
    EXPECT_FALSE(s.sunShown());
    EXPECT_EQ(borders[0], kBlinkGreen);
    EXPECT_EQ(borders[1], kWhite);
    EXPECT_EQ(borders[2], kBlinkGreen);
    EXPECT_EQ(borders.back(), kBlinkGreen) << "the right answer stays green";
}

TEST(TowerScene, TheFinaleFlashesTheWindowsAndTheSunLaughs)
{
    SetRandomSeed(4);
    TowerScene s;
    s.setUp(MatchTower(8), 1, 0);
    for (int i = 0; i < 8; ++i) {
        s.readyHanging(i);
        s.drop(i);
        RunToEnd(s, Animation::Drop);
        RunToEnd(s, Animation::CableUp);
    }
    ASSERT_TRUE(s.running(Animation::Finale));
    std::set<unsigned> colours;
    double low = 1e9, high = 0;
    // A fixed number of ticks, because the finale does not stop by itself.
    for (int t = 0; t < 200; ++t) {
        s.tick(Animation::Finale);
        for (int i = 0; i < 8; ++i) colours.insert(s.storeyBack(i));
        low = std::min(low, s.smileHeight());
        high = std::max(high, s.smileHeight());
    }
    EXPECT_TRUE(s.running(Animation::Finale)) << "the finale runs until the window closes";
    EXPECT_EQ(colours, std::set<unsigned>(kFinaleColours.begin(), kFinaleColours.end()));
    EXPECT_LE(low, 855);
    // The smile turns round after reaching or passing 855 and 1215, so it may overshoot a little;
    // 30 is the margin allowed at both ends.
    EXPECT_GE(low, 855 - 30);
    EXPECT_GE(high, 1215);
    EXPECT_LE(high, 1215 + 30);
}

TEST(TowerScene, ARescaleInTheMiddleOfADropGoesOnFromThere)
{
    TowerScene s;
    s.setUp(MatchTower(15), 1, 0);
    s.readyHanging(3);
    s.drop(3);
    for (int i = 0; i < 5; ++i) s.tick(Animation::Drop);
    const double top = s.hangingTop();
    const double sun = s.sunLeft();
    s.rescale(1.28, 600);
    EXPECT_DOUBLE_EQ(s.hangingTop(), top * 1.28);
    EXPECT_DOUBLE_EQ(s.cableY2(), top * 1.28);
    // Vertical places are only multiplied by the scale; the sun's left edge also gets the offset
    // of 600.
    EXPECT_DOUBLE_EQ(s.sunLeft(), sun * 1.28 + 600);
    const int more = RunToEnd(s, Animation::Drop);
    EXPECT_GT(more, 15);
    // Five ticks are already spent. A whole drop takes 26 or 31 ticks in the cases above, so 16 to
    // 24 more show that it went on and did not start again.
    EXPECT_LT(more, 25);
    EXPECT_TRUE(s.storeyShown(3));
}

} // namespace towergame
