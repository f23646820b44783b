/*
 * Builds the activity tables of five match front pages, one row per tile, together with the small
 * function makers the rows are filled from. A row is data plus stored functions: launch writes
 * program-wide state for the activity, while hiddenAtLoad and inert judge a PageData and change
 * nothing. Building a table reads no state; the stored functions look at the state or the page
 * data when they are called. Activities read the launch parameters in their Form_Load, so launch
 * has to run before the form is loaded.
 */
#include "MatchTileTables.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::match {

// A plain function with the signature of a launch, so rows name it without parentheses, whereas
// the makers below are called with a value and return the launch. ItemCount is read when the tile
// starts, so the count is that of the exercise open at that moment.
void LaunchAllPairs() { state().GameItemCount = state().ItemCount.toInt(); }

// Returns a launch that caps the count for games that take a limited number of pairs. With n = 16,
// an exercise of 24 pairs gives 16 and one of 9 gives 9; there is no lower limit, so 0 stays 0.
std::function<void()> LaunchAtMost(int n)
{
    // n is captured by value because the function outlives this call inside the table.
    return [n] { state().GameItemCount = std::min(state().ItemCount.toInt(), n); };
}

// Lets two tiles share one form: the _pl1_ and _pl2_ rows of a table name the same window and
// differ in caption and in the number stored here.
std::function<void()> LaunchPlayers(int n)
{
    return [n] { state().PelmanismPlayers = n; };
}
// Replaces the page's own kind code for an activity that tells its variants apart by it. Only the
// _foo_ rows of the Text, Picture and Sound tables use it, with 10, 20 and 30; MatchReturn.h maps
// 20 and 30 to the Picture and Sound pages and 10, like any code it does not list, to the Text
// page, so the way back still works after the overwrite.
std::function<void()> LaunchKindCode(int code) { return [code] { state().ExerciseKindCode = code; }; }
// The _tra_ rows share this launch. It leaves GameItemCount as it was, so frmVocabTest must not
// count on that value being fresh.
std::function<void()> LaunchPractice() { return [] { state().VocabTestMode = 3; }; }

// The limit itself passes: Below(9) is true for 8 pairs and false for 9.
DataRule Below(int n) { return [n](const PageData& d) { return d.n < n; }; }

// The one row built by a function, since the Text, Picture and Sound tables differ only in when it
// is hidden. The Grid and Pic-Sound tables have no such row.
TileRow HangmanRow(DataRule hidden)
{
    // The rule is taken by value and moved into the row, so hidden is not to be used after this.
    // No launch is set, so starting the tile changes no launch parameter through its row.
    return {.code = "_hng_", .caption = 339, .form = "frmHangman", .hiddenAtLoad = std::move(hidden), .refusal = 800,
            .hangman = true};
}

namespace {

using S = Shows;
using G = SingleStart;

// Used by the 3 in a row rows of the Text and Grid tables; the Sound table takes rightSide, and
// the Picture and Pic-Sound rows set no side because they open forms of their own without a
// launch.
std::function<void()> leftSide() { return [] { state().ThreeInRowSide = QStringLiteral("left"); }; }
std::function<void()> rightSide() { return [] { state().ThreeInRowSide = QStringLiteral("right"); }; }
// The Grid table opens frmVerbGridOut from three tiles, and this text is what tells the form which
// game to play.
std::function<void()> gridMode(const char* mode)
{
    // Captures the pointer and not the characters, and converts them only at launch. The text must
    // therefore live as long as the table, which string literals do; a pointer into a temporary
    // string would dangle.
    return [mode] { state().GridGameMode = QString::fromLatin1(mode); };
}

// An empty rule that holds no function, needed where HangmanRow demands an argument but the tile
// has no condition. Whoever evaluates a rule has to test for an empty one before calling it.
DataRule never() { return {}; }
DataRule sound() { return [](const PageData& d) { return d.sound; }; }
// True when textGames is exactly 0. The Sound table hides its word-based tiles by it; the _jum_
// row of the Text table spells out the same test.
DataRule NoTextGames() { return [](const PageData& d) { return d.textGames == 0; }; }
// Either reason is enough. With n = 9, 8 pairs without sound are hidden, 9 without sound are
// shown, and 20 with sound are hidden.
DataRule belowOrSound(int n) { return [n](const PageData& d) { return d.n < n || d.sound; }; }

} // namespace

// Row order is the tile index order, so inserting or moving a row renumbers the tiles after it.
// hiddenAtLoad and inert are separate rules: _dor_, _mz2_, _tet_, _sna_ and the Hangman row are
// hidden with a sound but carry no inert rule, so hiding a tile does not by itself make it inert.
TileTable TextMatchTiles()
{
    // With an attached sound only Flashcards, Drag and Match, Type and Jumbled Words
    // stay; the rows marked inert then do nothing, even from a single game.
    const DataRule inert = sound();
    // The named fields must keep the order in which TileRow declares them, or the row does not
    // compile; fields left out keep their defaults. hiddenAtLoad and fewest are set apart from
    // each other: _tow_ is hidden below 8 pairs while its fewest is 4. With 20 pairs, the _tow_
    // launch leaves 16 in GameItemCount and the _poo_ launch leaves 20.
    return {
        {.code = "_fla_", .caption = 298, .form = "frmTextPres", .shows = S::Self, .errorsIgnored = true},
        {.code = "_mat_", .caption = 284, .form = "frmSoundMatchOut", .single = G::Direct},
        {.code = "_3ir_", .caption = 104, .form = "frmText3inRow", .launch = leftSide(), .hiddenAtLoad = belowOrSound(9), .inert = inert},
        {.code = "_clo_", .caption = 114, .form = "frmTextClock", .hiddenAtLoad = sound(), .inert = inert},
        {.code = "_pl1_", .caption = 108, .form = "frmTextPel1", .launch = LaunchPlayers(1), .hiddenAtLoad = sound(), .single = G::Direct, .inert = inert},
        {.code = "_pl2_", .caption = 112, .form = "frmTextPel1", .launch = LaunchPlayers(2), .hiddenAtLoad = sound(), .single = G::Direct, .inert = inert},
        {.code = "_tof_", .caption = 178, .form = "frmTextTorF", .launch = LaunchAllPairs, .hiddenAtLoad = sound(), .refusal = 788, .single = G::Direct, .inert = inert},
        {.code = "_mul_", .caption = 177, .form = "frmMultiMatch", .launch = LaunchAllPairs, .hiddenAtLoad = belowOrSound(3), .refusal = 789, .fewest = 3, .inert = inert},
        {.code = "_inv_", .caption = 314, .form = "frmTextInvaders", .launch = LaunchAtMost(16), .hiddenAtLoad = sound(), .single = G::Direct, .inert = inert},
        {.code = "_maz_", .caption = 127, .form = "frmTextPacMan", .launch = LaunchAllPairs, .hiddenAtLoad = belowOrSound(3), .refusal = 789, .fewest = 3, .shows = S::Self, .inert = inert},
        {.code = "_ast_", .caption = 128, .form = "frmAsteroids", .launch = LaunchAtMost(16), .hiddenAtLoad = sound(), .shows = S::Self, .single = G::Direct, .inert = inert},
        {.code = "_tow_", .caption = 249, .form = "frmTextMillion", .launch = LaunchAtMost(16), .hiddenAtLoad = belowOrSound(8), .refusal = 797, .fewest = 4, .inert = inert},
        {.code = "_poo_", .caption = 254, .form = "frmTextPool", .launch = LaunchAllPairs, .hiddenAtLoad = belowOrSound(6), .refusal = 798, .fewest = 6, .shows = S::Self, .inert = inert},
        {.code = "_typ_", .caption = 255, .form = "frmTextType", .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_foo_", .caption = 257, .form = "frmSoccer", .launch = LaunchKindCode(10), .hiddenAtLoad = sound(), .shows = S::Self, .errorsIgnored = true, .inert = inert},
        {.code = "_dor_", .caption = 305, .form = "frmDoors", .hiddenAtLoad = sound(), .refusal = 800},
        HangmanRow(sound()),
        {.code = "_mz2_", .caption = 309, .form = "frmMaze2", .hiddenAtLoad = sound(), .refusal = 800},
        {.code = "_tet_", .caption = 310, .form = "frmTetris", .hiddenAtLoad = sound(), .refusal = 800},
        {.code = "_sna_", .caption = 311, .form = "frmSnake", .launch = LaunchAllPairs, .hiddenAtLoad = sound(), .refusal = 800},
        {.code = "_jum_", .caption = 132, .form = "frmTMatchMix", .launch = LaunchAtMost(16), .hiddenAtLoad = [](const PageData& d) { return d.textGames == 0; }, .refusal = 799},
        {.code = "_jmp_", .caption = 340, .form = "frmJumping", .launch = LaunchAllPairs, .hiddenAtLoad = belowOrSound(4), .refusal = 797, .fewest = 4, .inert = inert},
        {.code = "_tra_", .caption = 356, .form = "frmVocabTest", .launch = LaunchPractice(), .hiddenAtLoad = sound(), .refusal = 800, .inert = inert},
    };
}

// The pair limits equal those of the Text table, but no rule here looks at the sound and there is
// no inert rule. Several shared forms, such as frmTextTorF and frmTextPool, come with other
// refusal numbers than on the Text page, so a row copied between tables needs its number checked.
TileTable PictureMatchTiles()
{
    // The _rev_ row writes its count to PicRevealCount and leaves GameItemCount alone, which is
    // why it has a launch of its own instead of LaunchAllPairs.
    return {
        {.code = "_fla_", .caption = 298, .form = "frmTextPres", .shows = S::Self, .errorsIgnored = true},
        {.code = "_mat_", .caption = 283, .form = "frmNewPicOut", .single = G::Direct},
        {.code = "_3ir_", .caption = 104, .form = "frmPic3inRow", .hiddenAtLoad = Below(9)},
        {.code = "_clo_", .caption = 114, .form = "frmPicClock"},
        {.code = "_pl1_", .caption = 108, .form = "frmPicPel1", .launch = LaunchPlayers(1), .single = G::Direct},
        {.code = "_pl2_", .caption = 112, .form = "frmPicPel1", .launch = LaunchPlayers(2), .single = G::Direct},
        {.code = "_tof_", .caption = 178, .form = "frmTextTorF", .launch = LaunchAllPairs, .refusal = 801, .single = G::Direct},
        {.code = "_mul_", .caption = 177, .form = "frmMultiMatch", .launch = LaunchAllPairs, .hiddenAtLoad = Below(3), .refusal = 802, .fewest = 3},
        {.code = "_inv_", .caption = 314, .form = "frmTextInvaders", .launch = LaunchAtMost(16), .single = G::Direct},
        {.code = "_maz_", .caption = 127, .form = "frmTextPacMan", .launch = LaunchAllPairs, .hiddenAtLoad = Below(3), .refusal = 802, .fewest = 3, .shows = S::Self},
        {.code = "_ast_", .caption = 128, .form = "frmAsteroids", .launch = LaunchAtMost(16), .shows = S::Self, .single = G::Direct},
        {.code = "_tow_", .caption = 249, .form = "frmTextMillion", .launch = LaunchAtMost(16), .hiddenAtLoad = Below(8), .refusal = 803, .fewest = 4},
        {.code = "_poo_", .caption = 254, .form = "frmTextPool", .launch = LaunchAllPairs, .hiddenAtLoad = Below(6), .refusal = 804, .fewest = 6, .shows = S::Self},
        {.code = "_typ_", .caption = 255, .form = "frmPicType", .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_foo_", .caption = 257, .form = "frmSoccer", .launch = LaunchKindCode(20), .shows = S::Self, .errorsIgnored = true},
        {.code = "_rev_", .caption = 294, .form = "frmPicReveal", .launch = [] { state().PicRevealCount = state().ItemCount.toInt(); }},
        {.code = "_dor_", .caption = 305, .form = "frmDoors", .refusal = 800},
        HangmanRow(never()),
        {.code = "_mz2_", .caption = 309, .form = "frmMaze2", .refusal = 800},
        {.code = "_tet_", .caption = 310, .form = "frmTetris", .refusal = 800},
        {.code = "_sna_", .caption = 311, .form = "frmSnake", .launch = LaunchAllPairs, .refusal = 800},
        {.code = "_jmp_", .caption = 340, .form = "frmJumping", .launch = LaunchAllPairs, .hiddenAtLoad = Below(4), .refusal = 797, .fewest = 4},
        {.code = "_tra_", .caption = 356, .form = "frmVocabTest", .launch = LaunchPractice(), .refusal = 800},
    };
}

// Most pair limits of the other tables are not repeated as hiding rules: _mul_, _maz_, _tow_,
// _poo_ and _jmp_ carry only fewest. With 5 pairs, for example, no rule in the _poo_ row hides the
// tile, although its fewest is 6.
TileTable GridMatchTiles()
{
    // Besides the activity list, the grid page hides the games its grid cannot play:
    // 3 in a row draws 9 different pairs, OXO needs 3 rows and 3 columns, and 5 Counters
    // is left out for small grids. None of the three plays a grid of more than 12 rows
    // or 5 columns.
    const DataRule beyondGame = [](const PageData& d) { return d.rows > 12 || d.columns > 5; };
    // beyondGame is captured by copy because these rules are kept in the returned table after the
    // local is gone. A grid of 3 by 3 passes, 2 by 5 fails for its rows, and 13 by 3 fails in
    // beyondGame.
    const DataRule smallForOxo = [beyondGame](const PageData& d) { return d.rows < 3 || d.columns < 3 || beyondGame(d); };
    // The limit is inclusive here, unlike Below: 10 pairs hide the tile and 11 show it, provided
    // the grid has at most 12 rows and 5 columns.
    const DataRule smallForCounters = [beyondGame](const PageData& d) { return d.n <= 10 || beyondGame(d); };
    // _mz2_ and _tet_ set GameItemCount in this table only; elsewhere their rows have no launch.
    // _foo_ has none here, so the kind code stays as the page set it.
    return {
        {.code = "_fla_", .caption = 298, .form = "frmTextPres", .shows = S::Self, .errorsIgnored = true},
        {.code = "_mat_", .caption = 284, .form = "frmSoundMatchOut", .single = G::Direct},
        {.code = "_3ir_", .caption = 104, .form = "frmText3inRow", .launch = leftSide(), .hiddenAtLoad = Below(9)},
        {.code = "_clo_", .caption = 114, .form = "frmTextClock"},
        {.code = "_pl1_", .caption = 108, .form = "frmTextPel1", .launch = LaunchPlayers(1), .single = G::Direct},
        {.code = "_pl2_", .caption = 112, .form = "frmTextPel1", .launch = LaunchPlayers(2), .single = G::Direct},
        {.code = "_tof_", .caption = 178, .form = "frmTextTorF", .launch = LaunchAllPairs, .refusal = 788, .single = G::Direct},
        {.code = "_mul_", .caption = 177, .form = "frmMultiMatch", .launch = LaunchAllPairs, .refusal = 789, .fewest = 3},
        {.code = "_inv_", .caption = 314, .form = "frmTextInvaders", .launch = LaunchAtMost(16), .single = G::Direct},
        {.code = "_maz_", .caption = 127, .form = "frmTextPacMan", .launch = LaunchAllPairs, .refusal = 789, .fewest = 3, .shows = S::Self},
        {.code = "_ast_", .caption = 128, .form = "frmAsteroids", .launch = LaunchAtMost(16), .shows = S::Self, .single = G::Direct},
        {.code = "_tow_", .caption = 249, .form = "frmTextMillion", .launch = LaunchAtMost(16), .refusal = 797, .fewest = 4},
        {.code = "_poo_", .caption = 254, .form = "frmTextPool", .launch = LaunchAllPairs, .refusal = 798, .fewest = 6, .shows = S::Self},
        {.code = "_typ_", .caption = 255, .form = "frmTextType", .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_foo_", .caption = 257, .form = "frmSoccer", .shows = S::Self, .errorsIgnored = true},
        {.code = "_dor_", .caption = 305, .form = "frmDoors", .refusal = 800},
        {.code = "_mz2_", .caption = 309, .form = "frmMaze2", .launch = LaunchAllPairs, .refusal = 800},
        {.code = "_tet_", .caption = 310, .form = "frmTetris", .launch = LaunchAllPairs, .refusal = 800},
        {.code = "_sna_", .caption = 311, .form = "frmSnake", .launch = LaunchAllPairs, .refusal = 800},
        {.code = "_3r2_", .caption = 328, .form = "frmVerbGridOut", .launch = gridMode("3inrow"), .hiddenAtLoad = beyondGame, .shows = S::Self, .errorsIgnored = true},
        {.code = "_5cn_", .caption = 327, .form = "frmVerbGridOut", .launch = gridMode("5counters"), .hiddenAtLoad = smallForCounters, .shows = S::Self, .errorsIgnored = true},
        {.code = "_oxo_", .caption = 329, .form = "frmVerbGridOut", .launch = gridMode("0X"), .hiddenAtLoad = smallForOxo, .shows = S::Self, .errorsIgnored = true},
        {.code = "_jmp_", .caption = 340, .form = "frmJumping", .launch = LaunchAllPairs, .refusal = 797, .fewest = 4},
        {.code = "_tra_", .caption = 356, .form = "frmVocabTest", .launch = LaunchPractice(), .refusal = 800},
    };
}

// Tiles that depend on words are hidden when textGames is 0, while the matching games are limited
// by the number of pairs alone.
TileTable SoundMatchTiles()
{
    // The _dor_ rule needs both conditions at once. With textGames 0, 9 pairs hide the tile and 10
    // show it; with textGames above 0 it stays even for 9 pairs.
    return {
        {.code = "_fla_", .caption = 298, .form = "frmTextPres", .shows = S::Self, .errorsIgnored = true},
        {.code = "_mat_", .caption = 284, .form = "frmSepSoundOut", .errorsIgnored = true, .single = G::Direct},
        {.code = "_3ir_", .caption = 104, .form = "frmSound3inRow", .launch = rightSide(), .hiddenAtLoad = Below(9), .errorsIgnored = true},
        {.code = "_clo_", .caption = 114, .form = "frmSoundClock", .errorsIgnored = true},
        {.code = "_pl1_", .caption = 108, .form = "frmSoundPel1", .launch = LaunchPlayers(1), .errorsIgnored = true, .single = G::Direct},
        {.code = "_pl2_", .caption = 112, .form = "frmSoundPel1", .launch = LaunchPlayers(2), .errorsIgnored = true, .single = G::Direct},
        {.code = "_tof_", .caption = 178, .form = "frmTextTorF", .launch = LaunchAllPairs, .refusal = 801, .single = G::Direct},
        {.code = "_mul_", .caption = 177, .form = "frmMultiMatch", .launch = LaunchAllPairs, .hiddenAtLoad = Below(3), .refusal = 802, .fewest = 3},
        {.code = "_tow_", .caption = 249, .form = "frmTextMillion", .launch = LaunchAtMost(16), .hiddenAtLoad = Below(8), .refusal = 803, .fewest = 4},
        {.code = "_poo_", .caption = 254, .form = "frmTextPool", .launch = LaunchAllPairs, .hiddenAtLoad = Below(6), .refusal = 804, .fewest = 6, .shows = S::Self},
        {.code = "_foo_", .caption = 257, .form = "frmSoccer", .launch = LaunchKindCode(30), .shows = S::Self, .errorsIgnored = true},
        {.code = "_dor_", .caption = 305, .form = "frmDoors", .hiddenAtLoad = [](const PageData& d) { return d.textGames == 0 && d.n < 10; }, .refusal = 800},
        {.code = "_typ_", .caption = 255, .form = "frmPicType", .hiddenAtLoad = NoTextGames(), .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_jum_", .caption = 132, .form = "frmTMatchMix", .launch = LaunchAtMost(16), .hiddenAtLoad = NoTextGames(), .refusal = 799, .shows = S::Self},
        HangmanRow(NoTextGames()),
        {.code = "_mz2_", .caption = 309, .form = "frmMaze2", .hiddenAtLoad = NoTextGames(), .refusal = 800},
        {.code = "_tet_", .caption = 310, .form = "frmTetris", .hiddenAtLoad = NoTextGames(), .refusal = 800},
        {.code = "_sna_", .caption = 311, .form = "frmSnake", .launch = LaunchAllPairs, .hiddenAtLoad = NoTextGames(), .refusal = 800},
        {.code = "_jmp_", .caption = 340, .form = "frmJumping", .launch = LaunchAllPairs, .hiddenAtLoad = Below(4), .refusal = 797, .fewest = 4},
        {.code = "_tra_", .caption = 356, .form = "frmVocabTest", .launch = LaunchPractice(), .hiddenAtLoad = NoTextGames(), .refusal = 800},
    };
}

// No rule here looks at textGames or sound; tiles are hidden by the number of pairs or not at all.
// _dor_ differs from its rows in the other tables: it ignores errors and has no refusal number.
TileTable PicSoundTiles()
{
    // _foo_ has no launch, so the code 1004 that the Pic-Sound page writes at every start stays in
    // place and leads back to that page.
    return {
        {.code = "_fla_", .caption = 298, .form = "frmTextPres", .shows = S::Self, .errorsIgnored = true},
        {.code = "_mat_", .caption = 283, .form = "frmPicSoundOut", .errorsIgnored = true, .single = G::Direct},
        {.code = "_3ir_", .caption = 104, .form = "frmPS3inRow", .hiddenAtLoad = Below(9), .errorsIgnored = true},
        {.code = "_clo_", .caption = 114, .form = "frmPSClock", .errorsIgnored = true},
        {.code = "_pl1_", .caption = 108, .form = "frmPSPel1", .launch = LaunchPlayers(1), .errorsIgnored = true, .single = G::Direct},
        {.code = "_pl2_", .caption = 112, .form = "frmPSPel1", .launch = LaunchPlayers(2), .errorsIgnored = true, .single = G::Direct},
        {.code = "_tof_", .caption = 178, .form = "frmTextTorF", .launch = LaunchAllPairs, .refusal = 806, .shows = S::Self, .single = G::Direct},
        {.code = "_mul_", .caption = 177, .form = "frmMultiMatch", .launch = LaunchAllPairs, .hiddenAtLoad = Below(3), .refusal = 807, .fewest = 3, .shows = S::Self},
        {.code = "_tow_", .caption = 249, .form = "frmTextMillion", .launch = LaunchAtMost(16), .hiddenAtLoad = Below(8), .refusal = 808, .fewest = 4},
        {.code = "_poo_", .caption = 254, .form = "frmTextPool", .launch = LaunchAllPairs, .hiddenAtLoad = Below(6), .refusal = 809, .fewest = 6, .shows = S::Self},
        {.code = "_foo_", .caption = 257, .form = "frmSoccer", .shows = S::Self, .errorsIgnored = true},
        {.code = "_maz_", .caption = 127, .form = "frmTextPacMan", .launch = LaunchAllPairs, .hiddenAtLoad = Below(3), .refusal = 807, .fewest = 3, .shows = S::Self},
        {.code = "_ast_", .caption = 128, .form = "frmPSAsteroids", .launch = LaunchAtMost(16), .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_inv_", .caption = 314, .form = "frmPSInvaders", .launch = LaunchAtMost(16), .shows = S::Self, .errorsIgnored = true, .single = G::Direct},
        {.code = "_dor_", .caption = 305, .form = "frmDoors", .hiddenAtLoad = Below(9), .shows = S::Self, .errorsIgnored = true},
        {.code = "_jmp_", .caption = 340, .form = "frmJumping", .launch = LaunchAllPairs, .hiddenAtLoad = Below(4), .refusal = 808, .fewest = 4, .shows = S::Self},
    };
}

} // namespace qv::match
