#include "MatchTileTables.h"
#include "core/state/ProgramState.h"

namespace qv::match {

void LaunchAllPairs() { state().GameItemCount = state().ItemCount.toInt(); }

std::function<void()> LaunchPlayers(int n)
{
    return [n] { state().PelmanismPlayers = n; };
}
std::function<void()> LaunchKindCode(int code) { return [code] { state().ExerciseKindCode = code; }; }
std::function<void()> LaunchPractice() { return [] { state().VocabTestMode = 3; }; }

DataRule Below(int n) { return [n](const PageData& d) { return d.n < n; }; }

TileRow Row(const char* code, int caption, const char* form, std::function<void()> launch, DataRule hidden,
            int refusal, Shows shows, SingleStart single, bool errorsIgnored, DataRule inert)
{
    TileRow r;
    r.code = QString::fromLatin1(code);
    r.caption = caption;
    r.form = QString::fromLatin1(form);
    r.launch = std::move(launch);
    r.hiddenAtLoad = std::move(hidden);
    r.refusal = refusal;
    r.shows = shows;
    r.single = single;
    r.errorsIgnored = errorsIgnored;
    r.inert = std::move(inert);
    return r;
}

TileRow HangmanRow(DataRule hidden)
{
    TileRow r = Row("_hng_", 339, "frmHangman", {}, std::move(hidden), 800, Shows::Page, SingleStart::Visible);
    r.hangman = true;
    return r;
}

namespace {

using S = Shows;
using G = SingleStart;

std::function<void()> leftSide() { return [] { state().ThreeInRowSide = QStringLiteral("left"); }; }
std::function<void()> gridMode(const char* mode)
{
    return [mode] { state().GridGameMode = QString::fromLatin1(mode); };
}

DataRule never() { return {}; }
DataRule sound() { return [](const PageData& d) { return d.sound; }; }
DataRule belowOrSound(int n) { return [n](const PageData& d) { return d.n < n || d.sound; }; }

} // namespace

TileTable TextMatchTiles()
{
    // With an attached sound only Flashcards, Drag and Match, Type and Jumbled Words
    // stay; the rows marked inert then do nothing, even from a single game.
    const DataRule inert = sound();
    return {
        Row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        Row("_mat_", 284, "frmSoundMatchOut", {}, never(), 0, S::Page, G::Direct),
        Row("_3ir_", 104, "frmText3inRow", leftSide(), belowOrSound(9), 0, S::Page, G::Visible, false, inert),
        Row("_clo_", 114, "frmTextClock", {}, sound(), 0, S::Page, G::Visible, false, inert),
        Row("_pl1_", 108, "frmTextPel1", LaunchPlayers(1), sound(), 0, S::Page, G::Direct, false, inert),
        Row("_pl2_", 112, "frmTextPel1", LaunchPlayers(2), sound(), 0, S::Page, G::Direct, false, inert),
        Row("_tof_", 178, "frmTextTorF", LaunchAllPairs, sound(), 788, S::Page, G::Direct, false, inert),
        Row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, belowOrSound(3), 789, S::Page, G::Visible, false, inert),
        Row("_inv_", 314, "frmTextInvaders", {}, sound(), 0, S::Page, G::Direct, false, inert),
        Row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, belowOrSound(3), 789, S::Self, G::Visible, false, inert),
        Row("_ast_", 128, "frmAsteroids", {}, sound(), 0, S::Self, G::Direct, false, inert),
        Row("_tow_", 249, "frmTextMillion", {}, belowOrSound(8), 797, S::Page, G::Visible, false, inert),
        Row("_poo_", 254, "frmTextPool", LaunchAllPairs, belowOrSound(6), 798, S::Self, G::Visible, false, inert),
        Row("_typ_", 255, "frmTextType", {}, never(), 0, S::Self, G::Direct, true),
        Row("_foo_", 257, "frmSoccer", LaunchKindCode(10), sound(), 0, S::Self, G::Visible, true, inert),
        Row("_dor_", 305, "frmDoors", {}, sound(), 800, S::Page, G::Visible),
        HangmanRow(sound()),
        Row("_mz2_", 309, "frmMaze2", {}, sound(), 800, S::Page, G::Visible),
        Row("_tet_", 310, "frmTetris", {}, sound(), 800, S::Page, G::Visible),
        Row("_sna_", 311, "frmSnake", LaunchAllPairs, sound(), 800, S::Page, G::Visible),
        Row("_jum_", 132, "frmTMatchMix", {}, [](const PageData& d) { return d.textGames == 0; }, 799, S::Page,
            G::Visible),
        Row("_jmp_", 340, "frmJumping", LaunchAllPairs, belowOrSound(4), 797, S::Page, G::Visible, false, inert),
        Row("_tra_", 356, "frmVocabTest", LaunchPractice(), sound(), 800, S::Page, G::Visible, false, inert),
    };
}

TileTable PictureMatchTiles()
{
    return {
        Row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        Row("_mat_", 283, "frmNewPicOut", {}, never(), 0, S::Page, G::Direct),
        Row("_3ir_", 104, "frmPic3inRow", {}, Below(9), 0, S::Page, G::Visible),
        Row("_clo_", 114, "frmPicClock", {}, never(), 0, S::Page, G::Visible),
        Row("_pl1_", 108, "frmPicPel1", LaunchPlayers(1), never(), 0, S::Page, G::Direct),
        Row("_pl2_", 112, "frmPicPel1", LaunchPlayers(2), never(), 0, S::Page, G::Direct),
        Row("_tof_", 178, "frmTextTorF", LaunchAllPairs, never(), 801, S::Page, G::Direct),
        Row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, Below(3), 802, S::Page, G::Visible),
        Row("_inv_", 314, "frmTextInvaders", {}, never(), 0, S::Page, G::Direct),
        Row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, Below(3), 802, S::Self, G::Visible),
        Row("_ast_", 128, "frmAsteroids", {}, never(), 0, S::Self, G::Direct),
        Row("_tow_", 249, "frmTextMillion", {}, Below(8), 803, S::Page, G::Visible),
        Row("_poo_", 254, "frmTextPool", LaunchAllPairs, Below(6), 804, S::Self, G::Visible),
        Row("_typ_", 255, "frmPicType", {}, never(), 0, S::Self, G::Direct, true),
        Row("_foo_", 257, "frmSoccer", LaunchKindCode(20), never(), 0, S::Self, G::Visible, true),
        Row("_rev_", 294, "frmPicReveal", [] { state().PicRevealCount = state().ItemCount.toInt(); }, never(), 0,
            S::Page, G::Visible),
        Row("_dor_", 305, "frmDoors", {}, never(), 800, S::Page, G::Visible),
        HangmanRow(never()),
        Row("_mz2_", 309, "frmMaze2", {}, never(), 800, S::Page, G::Visible),
        Row("_tet_", 310, "frmTetris", {}, never(), 800, S::Page, G::Visible),
        Row("_sna_", 311, "frmSnake", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        Row("_jmp_", 340, "frmJumping", LaunchAllPairs, Below(4), 797, S::Page, G::Visible),
        Row("_tra_", 356, "frmVocabTest", LaunchPractice(), never(), 800, S::Page, G::Visible),
    };
}

TileTable GridMatchTiles()
{
    // Besides the activity list, the grid page hides the games its grid cannot play:
    // 3 in a row draws 9 different pairs, OXO needs 3 rows and 3 columns, and 5 Counters
    // is left out for small grids. None of the three plays a grid of more than 12 rows
    // or 5 columns.
    const DataRule beyondGame = [](const PageData& d) { return d.rows > 12 || d.columns > 5; };
    const DataRule smallForOxo = [beyondGame](const PageData& d) { return d.rows < 3 || d.columns < 3 || beyondGame(d); };
    const DataRule smallForCounters = [beyondGame](const PageData& d) { return d.n <= 10 || beyondGame(d); };
    return {
        Row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        Row("_mat_", 284, "frmSoundMatchOut", {}, never(), 0, S::Page, G::Direct),
        Row("_3ir_", 104, "frmText3inRow", leftSide(), Below(9), 0, S::Page, G::Visible),
        Row("_clo_", 114, "frmTextClock", {}, never(), 0, S::Page, G::Visible),
        Row("_pl1_", 108, "frmTextPel1", LaunchPlayers(1), never(), 0, S::Page, G::Direct),
        Row("_pl2_", 112, "frmTextPel1", LaunchPlayers(2), never(), 0, S::Page, G::Direct),
        Row("_tof_", 178, "frmTextTorF", LaunchAllPairs, never(), 788, S::Page, G::Direct),
        Row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, never(), 789, S::Page, G::Visible),
        Row("_inv_", 314, "frmTextInvaders", {}, never(), 0, S::Page, G::Direct),
        Row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, never(), 789, S::Self, G::Visible),
        Row("_ast_", 128, "frmAsteroids", {}, never(), 0, S::Self, G::Direct),
        Row("_tow_", 249, "frmTextMillion", {}, never(), 797, S::Page, G::Visible),
        Row("_poo_", 254, "frmTextPool", LaunchAllPairs, never(), 798, S::Self, G::Visible),
        Row("_typ_", 255, "frmTextType", {}, never(), 0, S::Self, G::Direct, true),
        Row("_foo_", 257, "frmSoccer", {}, never(), 0, S::Self, G::Visible, true),
        Row("_dor_", 305, "frmDoors", {}, never(), 800, S::Page, G::Visible),
        Row("_mz2_", 309, "frmMaze2", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        Row("_tet_", 310, "frmTetris", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        Row("_sna_", 311, "frmSnake", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        Row("_3r2_", 328, "frmVerbGridOut", gridMode("3inrow"), beyondGame, 0, S::Self, G::Visible, true),
        Row("_5cn_", 327, "frmVerbGridOut", gridMode("5counters"), smallForCounters, 0, S::Self, G::Visible, true),
        Row("_oxo_", 329, "frmVerbGridOut", gridMode("0X"), smallForOxo, 0, S::Self, G::Visible, true),
        Row("_jmp_", 340, "frmJumping", LaunchAllPairs, never(), 797, S::Page, G::Visible),
        Row("_tra_", 356, "frmVocabTest", LaunchPractice(), never(), 800, S::Page, G::Visible),
    };
}

} // namespace qv::match
