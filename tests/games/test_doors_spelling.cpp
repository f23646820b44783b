// The two spelling doors of Doors without their window, and the game kit's tile tray,
// flight and lamps they stand on: tiles and gaps by level, a partial run or a full
// anagram, presses right and wrong, a flight taken over, the lamps to the fifth; the
// typing door's gaps from a drawn start, keys of both cases, red keys, the failure.
#include "games/doors/DoorsSpelling.h"
#include "games/doors/DoorsGame.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "games/kit/TileTray.h"
#include <gtest/gtest.h>

namespace doorsspelling {

using namespace qv;
using namespace qv::doors;
using activity::KeyGroup;
using activity::KeyPlace;
using games::Lamps;

const QString kWestern = TypingAlphabet(0);
const QChar kGap(kMaskCharacter);

// The slot holding a tile with this letter (shown), or -1.
int SlotOf(const AnagramDoor& a, QChar letter, int except = -1)
{
    for (int s = 1; s <= AnagramDoor::kSlots; ++s)
        if (s != except && a.tileShown(s) && a.tileText(s).mid(1, 1) == QString(letter)) return s;
    return -1;
}
int WrongSlot(const AnagramDoor& a)
{
    const QString expected = a.answer().mid(a.nextGap(), 1).toLower();
    for (int s = 1; s <= AnagramDoor::kSlots; ++s)
        if (a.tileShown(s) && a.tileText(s).mid(1, 1) != expected) return s;
    return -1;
}

TEST(DoorsAnagram, TilesByLevelAFullAnagramOrARun)
{
    struct Case {
        QString answer;
        int level, tiles;
        bool partial;
    };
    const Case cases[] = {
        {QStringLiteral("pear"), 1, 4, false},       {QStringLiteral("fig"), 1, 3, false},
        {QStringLiteral("sandwich"), 1, 4, true},    {QStringLiteral("sandwich"), 3, 8, false},
        {QStringLiteral("strawberries"), 4, 10, true}, {QStringLiteral("strawberries"), 9, 10, true},
        {QStringLiteral("  ice cream  "), 2, 6, true},
    };
    for (const Case& c : cases) {
        SetRandomSeed(5);
        AnagramDoor a;
        a.ask(c.answer, c.level, kWestern, 0);
        const QString trimmed = c.answer.trimmed();
        EXPECT_EQ(a.answer(), trimmed);
        EXPECT_EQ(a.tileCount(), c.tiles) << c.answer.toStdString();
        EXPECT_EQ(a.tileLimit(), std::min(2 * c.level + 2, 10));
        EXPECT_EQ(static_cast<int>(a.line().count(kGap)), c.tiles);
        int shown = 0;
        for (int s = 1; s <= AnagramDoor::kSlots; ++s) shown += a.tileShown(s) ? 1 : 0;
        EXPECT_EQ(shown, c.tiles);
        // The gaps are one run of letters; every other character shows in place.
        const auto& places = a.hiddenPlaces();
        ASSERT_EQ(static_cast<int>(places.size()), c.tiles);
        for (int i = 0; i < a.line().size(); ++i) {
            const bool hidden = std::find(places.begin(), places.end(), i) != places.end();
            EXPECT_EQ(a.line()[i], hidden ? kGap : trimmed[i]);
        }
        EXPECT_EQ(a.nextGap(), places.front());
        EXPECT_EQ(c.partial, a.letterCount() > a.tileLimit());
    }
}

TEST(DoorsAnagram, LowerCaseTilesAnyTileOfTheLetterAndTheAnswersOwnCase)
{
    SetRandomSeed(11);
    AnagramDoor a;
    a.ask(QStringLiteral("Anna B."), 2, kWestern, 0);
    ASSERT_EQ(a.line(), QString(QString(kGap).repeated(4) + QStringLiteral(" ") + kGap + QStringLiteral(".")));
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(a.tileText(s), a.tileText(s).toLower());
    // "a" for the capital A; the line shows the capital.
    const int first = SlotOf(a, QLatin1Char('a'));
    ASSERT_GT(first, 0);
    EXPECT_EQ(a.press(first), AnagramDoor::Press::Right);
    EXPECT_EQ(a.flyingTile(), first);
    EXPECT_EQ(a.land(), AnagramDoor::Landing::Placed);
    EXPECT_FALSE(a.tileShown(first));
    EXPECT_TRUE(a.line().startsWith(QStringLiteral("A")));
    // Either n will do; a press during a flight takes it over and the first tile stays.
    const int n1 = SlotOf(a, QLatin1Char('n'));
    const int n2 = SlotOf(a, QLatin1Char('n'), n1);
    ASSERT_GT(n2, 0);
    EXPECT_EQ(a.press(n1), AnagramDoor::Press::Right);
    EXPECT_EQ(a.press(n2), AnagramDoor::Press::Right);
    EXPECT_EQ(a.flyingTile(), n2);
    a.land();
    EXPECT_TRUE(a.tileShown(n1));
    EXPECT_FALSE(a.tileShown(n2));
    a.press(n1);
    a.land();
    a.press(SlotOf(a, QLatin1Char('a')));
    a.land();
    EXPECT_EQ(a.press(SlotOf(a, QLatin1Char('b'))), AnagramDoor::Press::Right);
    EXPECT_EQ(a.land(), AnagramDoor::Landing::Solved);
    EXPECT_EQ(a.line(), QStringLiteral("Anna B."));
    EXPECT_TRUE(a.lamps().solved());
    EXPECT_EQ(a.lamps().colour(0), Lamps::kSolved);
    EXPECT_EQ(a.nextGap(), -1);
}

TEST(DoorsAnagram, WrongPressesAndTheClockLightTheLampsTheFifthFails)
{
    SetRandomSeed(3);
    AnagramDoor a;
    a.ask(QStringLiteral("melon"), 2, kWestern, 0);
    EXPECT_EQ(a.lamps().lit(), -1);
    EXPECT_EQ(a.press(WrongSlot(a)), AnagramDoor::Press::Wrong);
    EXPECT_EQ(a.lamps().lit(), 0);
    EXPECT_EQ(a.lamps().colour(0), Lamps::kLit);
    EXPECT_EQ(a.lamps().colour(1), Lamps::kOff);
    EXPECT_FALSE(a.lampTick());
    EXPECT_FALSE(a.lampTick());
    EXPECT_EQ(a.press(WrongSlot(a)), AnagramDoor::Press::Wrong);
    EXPECT_EQ(a.press(WrongSlot(a)), AnagramDoor::Press::Failed);
    EXPECT_EQ(a.line(), QStringLiteral("melon"));
    for (int s = 1; s <= AnagramDoor::kSlots; ++s) EXPECT_FALSE(a.tileShown(s));
    EXPECT_EQ(a.press(1), AnagramDoor::Press::Ignored);
    EXPECT_FALSE(a.lampTick());

    // Without a press: the fifth tick of the clock fails it.
    a.ask(QStringLiteral("melon"), 2, kWestern, 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(a.lampTick());
    EXPECT_TRUE(a.lampTick());
    EXPECT_TRUE(a.over());
}

TEST(DoorsAnagram, CentralEuropeanLowerCase)
{
    SetRandomSeed(1);
    AnagramDoor a;
    const QString answer = QStringLiteral(u"ŻÓŁW");
    a.ask(answer, 1, TypingAlphabet(238), 238);
    EXPECT_EQ(a.tileCount(), 4);
    EXPECT_GT(SlotOf(a, QChar(u'ż')), 0);
    EXPECT_GT(SlotOf(a, QChar(u'ł')), 0);
}

KeyPlace Letter(char c) { return {{KeyGroup::Letter, c - 'a'}, QString(QLatin1Char(c))}; }
KeyPlace Digit(int d) { return {{KeyGroup::Digit, d}, QString::number(d)}; }
KeyPlace Special(int index, QChar caption) { return {{KeyGroup::Special, index}, QString(caption)}; }

TEST(DoorsTyping, GapsByLevelFromADrawnStartPunctuationNeverAGap)
{
    struct Case {
        QString answer;
        int level, gaps;
    };
    const Case cases[] = {
        {QStringLiteral("crocodiles"), 3, 8}, {QStringLiteral("crocodiles"), 4, 10}, {QStringLiteral("ox"), 3, 2},
        {QStringLiteral("it's a dog!"), 3, 7}, {QStringLiteral("twenty-one 21 twenty-one"), 9, 12},
        {QStringLiteral(u"Æsop's Œuvre"), 3, 8},
    };
    for (const Case& c : cases) {
        for (int seed : {1, 2, 3, 4}) {
            SetRandomSeed(seed);
            TypingDoor t;
            t.ask(c.answer, c.level, kWestern);
            const QString& d = t.display();
            EXPECT_EQ(static_cast<int>(d.count(kGap)), c.gaps) << c.answer.toStdString();
            // One run of typable characters, the rest in place.
            const int first = static_cast<int>(d.indexOf(kGap)), last = static_cast<int>(d.lastIndexOf(kGap));
            for (int i = 0; i < d.size(); ++i) {
                const bool typable = kWestern.contains(c.answer[i], Qt::CaseInsensitive);
                if (d[i] == kGap) EXPECT_TRUE(typable);
                else if (i > first && i < last) EXPECT_FALSE(typable);
                if (d[i] != kGap) EXPECT_EQ(d[i], c.answer[i]);
            }
        }
    }
}

TEST(DoorsTyping, KeysOfBothCasesRedKeysAndTheOwnCase)
{
    SetRandomSeed(8);
    TypingDoor t;
    t.ask(QStringLiteral("Ab 1"), 3, kWestern);
    ASSERT_EQ(t.display(), QString(QString(kGap) + kGap + QStringLiteral(" ") + kGap));
    EXPECT_EQ(t.press(Letter('a')), TypingDoor::Key::Right);
    EXPECT_EQ(t.display().left(1), QStringLiteral("A"));
    // Twice wrong costs one lamp: the red key is ignored.
    EXPECT_EQ(t.press(Letter('x')), TypingDoor::Key::Wrong);
    EXPECT_EQ(t.press(Letter('x')), TypingDoor::Key::Ignored);
    EXPECT_EQ(t.lamps().lit(), 0);
    EXPECT_EQ(t.press(Digit(1)), TypingDoor::Key::Wrong);
    EXPECT_TRUE(t.marks().IsKeyWrong({KeyGroup::Letter, 'x' - 'a'}));
    // A right key clears every red key.
    EXPECT_EQ(t.press(Letter('b')), TypingDoor::Key::Right);
    EXPECT_FALSE(t.marks().anyWrong());
    // A digit key never matches a letter, nor a letter key a digit.
    EXPECT_EQ(t.press(Letter('l')), TypingDoor::Key::Wrong);
    EXPECT_EQ(t.press(Digit(1)), TypingDoor::Key::Solved);
    EXPECT_EQ(t.display(), QStringLiteral("Ab 1"));
    EXPECT_TRUE(t.lamps().solved());
    EXPECT_EQ(t.press(Letter('a')), TypingDoor::Key::Ignored);
}

TEST(DoorsTyping, AccentedKeysTheCapitalsAeAndOeAndTheFailure)
{
    SetRandomSeed(2);
    TypingDoor t;
    t.ask(QStringLiteral(u"Æé"), 3, kWestern);
    EXPECT_EQ(t.display(), QString(QString(kGap) + kGap));
    EXPECT_EQ(t.press(Special(7, QChar(u'æ'))), TypingDoor::Key::Right);
    EXPECT_EQ(t.press(Special(9, QChar(u'è'))), TypingDoor::Key::Wrong);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.lampTick());
    EXPECT_TRUE(t.lampTick());
    EXPECT_EQ(t.display(), QStringLiteral(u"Æé"));
    EXPECT_EQ(t.press(Special(10, QChar(u'é'))), TypingDoor::Key::Ignored);
}

TEST(DoorsSpelling, TheMaskCharacterInAnAnswerIsABlankAndBothDoorsCanBeSolved)
{
    // A file's answer may hold the control character the line shows for a gap: it is
    // no gap, and no tile or key is wanted for it.
    const QString answer = QStringLiteral("\x0C" "ox\x0C" "y\x0C");
    for (int seed : {1, 2, 3}) {
        SetRandomSeed(seed);
        AnagramDoor a;
        a.ask(answer, 3, kWestern, 0);
        EXPECT_EQ(a.answer(), QStringLiteral("ox y"));
        EXPECT_EQ(static_cast<int>(a.line().count(kGap)), 3);
        AnagramDoor::Landing landed = AnagramDoor::Landing::Placed;
        for (int press = 0; press < 3; ++press) {
            const int slot = SlotOf(a, a.answer()[a.nextGap()]);
            ASSERT_GT(slot, 0) << "a tile for every gap";
            ASSERT_EQ(a.press(slot), AnagramDoor::Press::Right);
            landed = a.land();
        }
        EXPECT_EQ(landed, AnagramDoor::Landing::Solved);
        EXPECT_EQ(a.line(), QStringLiteral("ox y"));

        TypingDoor t;
        t.ask(answer, 3, kWestern);
        EXPECT_EQ(t.display(), QString(QStringLiteral(" ") + kGap + kGap + QStringLiteral(" ") + kGap + QStringLiteral(" ")));
        EXPECT_EQ(t.press(Letter('o')), TypingDoor::Key::Right);
        EXPECT_EQ(t.press(Letter('x')), TypingDoor::Key::Right);
        EXPECT_EQ(t.press(Letter('y')), TypingDoor::Key::Solved);
        EXPECT_EQ(t.display(), QStringLiteral(" ox y "));
    }
}

TEST(TileTray, WidthShrinkingAndLefts)
{
    EXPECT_EQ(games::TrayWidth({100, 200}, 60), 60 + 160 + 260);
    EXPECT_EQ(games::TrayLefts(1000, {100, 200}, 60), (std::vector<double>{1060, 1220}));
    // Width 20 twips a point: three tiles at 28 points are 1680 + 240 wide; to fit 1200
    // they shrink together to 16 points (960 + 240).
    auto width = [](int, double size) { return size * 20; };
    EXPECT_EQ(games::ShrinkTray({28, 28, 28}, width, 60, 1200), (std::vector<double>{16, 16, 16}));
    // A tile already smaller shrinks with the others; nothing grows back.
    EXPECT_EQ(games::ShrinkTray({28, 20, 28}, width, 60, 1200), (std::vector<double>{18, 10, 18}));
    EXPECT_EQ(games::ShrinkTray({12, 12}, width, 60, 5000), (std::vector<double>{12, 12}));
    // The floor: an impossible limit stops at the smallest font.
    EXPECT_EQ(games::ShrinkTray({8, 8}, width, 60, 10), (std::vector<double>{games::kSmallestTileFont, games::kSmallestTileFont}));
}

TEST(TileTray, TheFlightRisesAndGoesAFifthAcross)
{
    const auto s = games::StepFlight(1000, 5880, 6000, 3960, 360);
    EXPECT_FALSE(s.arrived);
    EXPECT_EQ(s.left, 2000);
    EXPECT_EQ(s.top, 5520);
    EXPECT_TRUE(games::StepFlight(1000, 3900, 6000, 3960, 360).arrived);
    EXPECT_TRUE(games::StepFlight(1000, 3960, 6000, 3960, 360).arrived);
    // From the tray to the line in a bounded number of steps.
    double left = 500, top = 5880;
    int steps = 0;
    for (auto f = games::StepFlight(left, top, 6000, 3960, 360); !f.arrived && steps < 50;
         f = games::StepFlight(left, top, 6000, 3960, 360), ++steps) {
        left = f.left;
        top = f.top;
    }
    EXPECT_EQ(steps, 6);
}

TEST(Lamps, OneByOneTheFifthFailsSolvedIsGreen)
{
    Lamps l;
    EXPECT_EQ(l.lit(), -1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.colour(i), Lamps::kOff);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(l.light());
    EXPECT_EQ(l.colour(3), Lamps::kLit);
    EXPECT_EQ(l.colour(4), Lamps::kOff);
    EXPECT_TRUE(l.light());
    EXPECT_TRUE(l.light());
    EXPECT_EQ(l.lit(), 4);
    l.reset();
    l.light();
    l.solve();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.colour(i), Lamps::kSolved);
}

} // namespace doorsspelling
