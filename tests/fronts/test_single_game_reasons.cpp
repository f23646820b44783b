// A single-game file whose game cannot start tells the learner the reason its tile
// would show. Every row of the match pages' tile tables that has a reason of its own is
// opened as a single-game package of its kind over data its game refuses - too few
// different pairs (one pair, where the page's count hides the tile; a grid of equal
// cells), answers all the same, nine answers without a letter, a line of too many
// words - and the learner reads that reason: in the box before the program ends where
// the page does not offer the game, on the game's tile where the game refuses the data.
#include "core/services/kinds/ExerciseKinds.h"
#include "core/services/packages/Package.h"
#include "fronts/MatchTileTables.h"
#include "support/ProgramStart.h"
#include "fronts/MatchFrontPage.h"
#include <set>

namespace singlegamereasons {

using namespace qv;

using SingleGameReasons = qvtest::ProgramStartTest;

namespace {

// What the data lacks, by the reason the row gives.
enum class Lack { Variety, Sameness, Letters, ShortLines };

Lack LackFor(int refusalText)
{
    switch (refusalText) {
    case 788: case 801: case 806: return Lack::Sameness;   // all of them the same
    case 799: return Lack::ShortLines;                     // 2 to 20 words per line
    case 800: return Lack::Letters;                        // missing right match data
    default: return Lack::Variety;                         // fewer than 3, 4 or 6 different
    }
}

struct Kind {
    const char* example;
    ExerciseKind kind;
    const char* ending;
    match::TileTable (*tiles)();
};

// Every answer the same as the first.
void SameAnswers(ExerciseKind kind)
{
    ProgramState& s = state();
    if (kind == ExerciseKind::GridMatch) {
        for (int r = 0; r < s.GridRows; ++r)
            for (int c = 0; c < s.GridColumns; ++c) s.GridCells(r, c) = s.GridCells(0, 0);
        return;
    }
    for (int i = 1; i < s.ItemCount.toInt(); ++i) {
        if (kind == ExerciseKind::PicSound) {
            s.PSPictureNames(i) = s.PSPictureNames(0);
            s.PSPicturePaths(i) = s.PSPicturePaths(0);
        } else {
            s.RightItems(i) = s.RightItems(0);
        }
    }
}

// The exercise's data changed so that it lacks what the row's game needs.
void Spoil(ExerciseKind kind, Lack lack)
{
    ProgramState& s = state();
    switch (lack) {
    case Lack::Variety:
        // One pair; a grid keeps its size (its page hides nothing by the count) and
        // has one cell repeated.
        if (kind == ExerciseKind::GridMatch) SameAnswers(kind);
        else s.ItemCount = 1;
        break;
    case Lack::Sameness:
        SameAnswers(kind);
        break;
    case Lack::Letters:
        // Nine pairs at most (Doors plays more with ten-answer questions only).
        if (kind == ExerciseKind::GridMatch) {
            s.GridRows = std::min(s.GridRows, 9 / s.GridColumns);
            for (int r = 0; r < s.GridRows; ++r)
                for (int c = 0; c < s.GridColumns; ++c) s.GridCells(r, c) = QStringLiteral("?");
        } else {
            s.ItemCount = std::min(s.ItemCount.toInt(), 9);
            for (int i = 0; i < s.ItemCount.toInt(); ++i) s.RightItems(i) = QStringLiteral("?");
        }
        break;
    case Lack::ShortLines:
        s.RightItems(0) = QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen "
                                         "fourteen fifteen sixteen seventeen eighteen nineteen twenty twenty-one");
        break;
    }
    // Every game the kind has is offered.
    s.TextGamesEnabled = 1;
}

} // namespace

TEST_F(SingleGameReasons, EveryTileWithAReasonTellsItForASingleGame)
{
    const Kind kinds[] = {
        {"food.pvl3", ExerciseKind::TextMatch, "pvl3", match::TextMatchTiles},
        {"nature.pvp3", ExerciseKind::PictureMatch, "pvp3", match::PictureMatchTiles},
        {"numbers.pvs3", ExerciseKind::SoundMatch, "pvs3", match::SoundMatchTiles},
        {"colours.pss3", ExerciseKind::PicSound, "pss3", match::PicSoundTiles},
        {"verbs.pgr3", ExerciseKind::GridMatch, "pgr3", match::GridMatchTiles},
    };
    const QString cannotBePlayed = QStringLiteral("This game cannot be played with this exercise.");
    int checked = 0, inBox = 0, onTile = 0;
    for (const Kind& k : kinds) {
        for (const match::TileRow& row : k.tiles()) {
            if (row.refusal == 0) continue;
            const Lack lack = LackFor(row.refusal);
            SCOPED_TRACE(QStringLiteral("%1 over %2, reason %3").arg(row.code, QString::fromLatin1(k.example)).arg(row.refusal).toStdString());
            // The example as the loader reads it, spoiled and written as a single game.
            Host().resetForTests();
            Start(qvtest::ExampleFile(k.example));
            pump();
            ASSERT_FALSE(Host().programEnded());
            Spoil(k.kind, lack);
            const QString path = WriteBinaryExercise(
                tempPath(row.code + QStringLiteral("lesson%1.").arg(++checked) + QString::fromLatin1(k.ending)), k.kind);
            Host().resetForTests();
            messages->shown.clear();
            Start(path);
            pump();
            const QString reason = UI(row.refusal);
            ASSERT_FALSE(reason.isEmpty());
            ASSERT_NE(reason, cannotBePlayed);
            // A game the page does not offer closes it with the reason in a box, and the
            // program ends; a game that refuses the data shows the page with the reason on
            // its tile.
            if (!Host().programEnded()) {
                auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QString::fromLatin1(KindFacts(k.kind).frontPage)));
                ASSERT_NE(page, nullptr);
                EXPECT_TRUE(page->Visible());
                EXPECT_TRUE(messages->shown.empty());
                const int tile = page->tileIndex(row.code);
                EXPECT_TRUE(page->Label100(tile).Visible());
                EXPECT_EQ(page->Label100(tile).Caption(), reason);
                ++onTile;
                continue;
            }
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_EQ(messages->last().prompt, reason);
            EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
            ++inBox;
        }
    }
}

// Where the page's count hides a game whose reason names fewer pairs than the exercise
// has, the reason would not be true: the game cannot be played.
TEST_F(SingleGameReasons, ACountThatNamesNoReasonKeepsTheGeneralText)
{
    struct Case {
        const char* code;
        int pairs;
        const char* told;
    };
    const Case cases[] = {
        {"_tow_", 5, "This game cannot be played with this exercise."},          // needs 8, says "fewer than 4"
        {"_tow_", 3, "Not Available. There are fewer than 4 different matches."},
        {"_jmp_", 1, "Not Available. There are fewer than 4 different matches."},
        {"_poo_", 5, "Not Available. There are fewer than 6 different matches."},
        {"_mul_", 2, "Not Available. There are fewer than 3 different matches."},
        {"_3ir_", 8, "This game cannot be played with this exercise."},          // no reason of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 over %2 pairs").arg(QString::fromLatin1(c.code)).arg(c.pairs).toStdString());
        Host().resetForTests();
        Start(qvtest::ExampleFile("food.pvl3"));
        pump();
        state().ItemCount = c.pairs;
        const QString path = WriteBinaryExercise(tempPath(QString::fromLatin1(c.code) + QStringLiteral("few%1.pvl3").arg(c.pairs)),
                                                 ExerciseKind::TextMatch);
        Host().resetForTests();
        messages->shown.clear();
        Start(path);
        pump();
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QString::fromLatin1(c.told));
        EXPECT_TRUE(Host().programEnded());
    }
}

} // namespace singlegamereasons
