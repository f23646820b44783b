// 1 in 3 without its window: cutting the passage by width, the choices drawn for every
// part, picking, the score and the rebuilt text.
#include "mixgap/oneinthree/OneInThree.h"
#include "core/runtime/Random.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace oneinthreerules {

using namespace qv;
using namespace qv::mixgap;

namespace {

// Every character 100 twips wide.
double Fixed(const QString& text) { return 100.0 * static_cast<double>(text.size()); }

PassageParts Cut(const QStringList& words) { return CutPassage([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()), Fixed); }

QStringList Words(int n, const QString& stem)
{
    QStringList w;
    for (int i = 1; i <= n; ++i)
        w << stem + QString::number(i);
    return w;
}

// The slot of the right choice of the current part.
int RightSlot(const OneInThreeGame& g)
{
    const QString right = g.parts().shown[static_cast<size_t>(g.currentPart() - 1)];
    for (int k = 0; k < 3; ++k)
        if (g.choices(g.currentPart())[static_cast<size_t>(k)] == right) return k;
    return -1;
}

int WrongSlot(const OneInThreeGame& g, int skip = -1)
{
    for (int k = 0; k < 3; ++k)
        if (k != RightSlot(g) && k != skip && g.choiceOpen(k)) return k;
    return -1;
}

} // namespace

TEST(OneInThreeCut, PartsByWidth)
{
    struct Case {
        const char* what;
        QStringList words;
        int parts;
        QString first;
    } cases[] = {
        // Eighty words of 8 and 9 letters: at 10000 a part takes words while the part, a
        // space and the next word stay under 8000 twips (80 characters): 12 parts.
        {"the first limit does", Words(80, "abcdefg"), 12,
         "abcdefg1 abcdefg2 abcdefg3 abcdefg4 abcdefg5 abcdefg6 abcdefg7 abcdefg8 "},
        // Ten short words fit in one part until the limit comes down to 2000, where every
        // part is one word.
        {"ten short words", Words(10, "w"), 10, "w1 "},
        // Fewer than ten words: the cut ends with one word a part.
        {"five words", Words(5, "w"), 5, "w1 "},
        // A word wider than any limit still makes a part of its own.
        {"a long word", QStringList{QString(120, u'x')} + Words(9, "w"), 10, QString(120, u'x') + u' '},
    };
    for (const Case& c : cases) {
        const PassageParts p = Cut(c.words);
        EXPECT_EQ(p.count(), c.parts) << c.what;
        EXPECT_EQ(p.shown.front(), c.first) << c.what;
        EXPECT_EQ(p.source.size(), p.shown.size()) << c.what;
    }
    // Fifteen words of 29 and 30 characters: at 10000 and 9000 two a part (8 parts), at
    // 8000 one a part: 15.
    const PassageParts wide = Cut(Words(15, QString(28, u'y')));
    EXPECT_EQ(wide.count(), 15);
}

TEST(OneInThreeCut, MarksShowAsSlashesAndStayInTheSource)
{
    const QStringList words = {"Uno.|vbCrLf|", "Dos.|vbCrLf||vbCrLf|", "tres", "cuatro", "cinco", "seis", "siete",
                               "ocho", "nueve", "diez"};
    const PassageParts p = Cut(words);
    ASSERT_EQ(p.count(), 10);
    EXPECT_EQ(p.shown[0], QStringLiteral("Uno./// "));
    EXPECT_EQ(p.shown[1], QStringLiteral("Dos./// "));
    EXPECT_EQ(p.source[1], QStringLiteral("Dos.|vbCrLf||vbCrLf| "));
    EXPECT_EQ(DisplayWord(QStringLiteral("a|vbCrLf||vbCrLf||vbCrLf|")), QStringLiteral("a//////"));
}

TEST(OneInThreeCut, MoreThanAHundredPartsAreKept)
{
    // 150 words of 79 characters: every part is one word, and all of them are played.
    const PassageParts p = Cut(Words(150, QString(76, u'z')));
    EXPECT_EQ(p.count(), 150);
    SetRandomSeed(3);
    OneInThreeGame g;
    g.start(p);
    EXPECT_EQ(g.partCount(), 150);
    const auto& last = g.choices(150);
    EXPECT_EQ(std::set<QString>(last.begin(), last.end()).size(), 3u);
}

TEST(OneInThreeGame, PlayableWithThreeDifferentParts)
{
    EXPECT_FALSE(OneInThreeGame::playable(Cut(QStringList(10, QStringLiteral("la")))));
    QStringList two;
    for (int i = 0; i < 10; ++i) two << (i % 2 ? QStringLiteral("si") : QStringLiteral("no"));
    EXPECT_FALSE(OneInThreeGame::playable(Cut(two)));

    QStringList three;
    for (int i = 0; i < 10; ++i) three << QStringList{"a", "b", "c"}[i % 3];
    const PassageParts p = Cut(three);
    ASSERT_TRUE(OneInThreeGame::playable(p));
    SetRandomSeed(11);
    OneInThreeGame g;
    g.start(p);
    for (int v = 1; v <= g.partCount(); ++v) {
        const auto& c = g.choices(v);
        EXPECT_EQ(std::set<QString>(c.begin(), c.end()), (std::set<QString>{"a ", "b ", "c "})) << v;
    }
}

TEST(OneInThreeGame, EveryPartHasThreeDifferentChoicesWithTheRightOneOnce)
{
    const PassageParts p = Cut(Words(40, "word"));
    std::set<int> slotsSeen;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SetRandomSeed(seed);
        OneInThreeGame g;
        g.start(p);
        for (int v = 1; v <= g.partCount(); ++v) {
            const auto& c = g.choices(v);
            EXPECT_EQ(std::set<QString>(c.begin(), c.end()).size(), 3u);
            EXPECT_EQ(std::count(c.begin(), c.end(), p.shown[static_cast<size_t>(v - 1)]), 1);
            for (int k = 0; k < 3; ++k)
                if (c[static_cast<size_t>(k)] == p.shown[static_cast<size_t>(v - 1)]) slotsSeen.insert(k);
        }
    }
    EXPECT_EQ(slotsSeen, (std::set<int>{0, 1, 2}));
}

TEST(OneInThreeGame, PicksScoreAndEnd)
{
    const struct {
        const char* what;
        std::vector<int> wrongPerPart;   // wrong picks before the right one, part by part
        int finalScore;
    } cases[] = {
        {"no wrong pick", std::vector<int>(10, 0), 100},
        {"three wrong picks", {1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 76},       // Int(10 / 13 x 100)
        {"two wrong picks on every part", std::vector<int>(10, 2), 33},  // Int(10 / 30 x 100)
    };
    for (const auto& c : cases) {
        SetRandomSeed(7);
        OneInThreeGame g;
        g.start(Cut(Words(10, "w")));
        ASSERT_EQ(g.partCount(), 10);
        EXPECT_EQ(g.score(), 0);
        OneInThreeGame::Pick last = OneInThreeGame::Pick::Ignored;
        for (int part = 0; part < 10; ++part) {
            int ruledOut = -1;
            for (int w = 0; w < c.wrongPerPart[static_cast<size_t>(part)]; ++w) {
                const int k = WrongSlot(g, ruledOut);
                EXPECT_EQ(g.pick(k), OneInThreeGame::Pick::Wrong);
                EXPECT_FALSE(g.choiceOpen(k));
                EXPECT_EQ(g.pick(k), OneInThreeGame::Pick::Ignored) << "a ruled-out choice counts no click";
                ruledOut = k;
            }
            if (c.wrongPerPart[static_cast<size_t>(part)] == 2) {
                // Only the right choice is left.
                for (int k = 0; k < 3; ++k) EXPECT_EQ(g.choiceOpen(k), k == RightSlot(g));
            }
            last = g.pick(RightSlot(g));
        }
        EXPECT_EQ(last, OneInThreeGame::Pick::Finished) << c.what;
        EXPECT_TRUE(g.finished());
        EXPECT_EQ(g.score(), c.finalScore) << c.what;
        EXPECT_EQ(g.rebuilt(), QStringLiteral("w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 ")) << c.what;
        EXPECT_EQ(g.pick(0), OneInThreeGame::Pick::Ignored);
    }
}

TEST(OneInThreeGame, RebuiltTextBreaksLinesAndNeverStartsWithABlank)
{
    const QStringList words = {" Uno.|vbCrLf|", "Dos.|vbCrLf||vbCrLf|", "tres", "cuatro", "cinco", "seis", "siete",
                               "ocho", "nueve", "diez."};
    SetRandomSeed(5);
    OneInThreeGame g;
    g.start(Cut(words));
    ASSERT_EQ(g.partCount(), 10);
    EXPECT_EQ(g.pick(RightSlot(g)), OneInThreeGame::Pick::Right);
    EXPECT_EQ(g.rebuilt(), QStringLiteral("Uno.\r\n"));
    g.pick(RightSlot(g));
    EXPECT_EQ(g.rebuilt(), QStringLiteral("Uno.\r\nDos.\r\n\r\n"));
    while (!g.finished())
        g.pick(RightSlot(g));
    EXPECT_EQ(g.rebuilt(), QStringLiteral("Uno.\r\nDos.\r\n\r\ntres cuatro cinco seis siete ocho nueve diez. "));
}

TEST(OneInThreeGame, ANewStartKeepsThePartsAndDrawsAgain)
{
    const PassageParts p = Cut(Words(30, "palabra"));
    SetRandomSeed(21);
    OneInThreeGame first;
    first.start(p);
    OneInThreeGame second;
    second.start(p);
    EXPECT_EQ(first.parts().shown, second.parts().shown);
    bool differs = false;
    for (int v = 1; v <= p.count(); ++v)
        differs = differs || first.choices(v) != second.choices(v);
    EXPECT_TRUE(differs);
}

} // namespace oneinthreerules
