#include "MatchTileTables.h"
#include "core/state/ProgramState.h"

namespace qv::match {

void LaunchAllPairs() { state().GameItemCount = state().ItemCount.toInt(); }

namespace {

using S = Shows;
using G = SingleStart;

std::function<void()> players(int n)
{
    return [n] { state().PelmanismPlayers = n; };
}
std::function<void()> leftSide() { return [] { state().ThreeInRowSide = QStringLiteral("left"); }; }
std::function<void()> kindCode(int code) { return [code] { state().ExerciseKindCode = code; }; }
std::function<void()> practice() { return [] { state().VocabTestMode = 3; }; }
std::function<void()> gridMode(const char* mode)
{
    return [mode] { state().GridGameMode = QString::fromLatin1(mode); };
}

DataRule never() { return {}; }
DataRule below(int n) { return [n](const PageData& d) { return d.n < n; }; }
DataRule sound() { return [](const PageData& d) { return d.sound; }; }
DataRule belowOrSound(int n) { return [n](const PageData& d) { return d.n < n || d.sound; }; }

TileRow row(const char* code, int caption, const char* form, std::function<void()> launch, DataRule hidden,
            int refusal, S shows, G single, bool errorsIgnored = false, DataRule inert = {})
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

TileRow hangmanRow(DataRule hidden)
{
    TileRow r = row("_hng_", 339, "frmHangman", {}, std::move(hidden), 800, S::Page, G::Visible);
    r.hangman = true;
    return r;
}

} // namespace

TileTable TextMatchTiles()
{
    // With an attached sound only Flashcards, Drag and Match, Type and Jumbled Words
    // stay; the rows marked inert then do nothing, even from a single game.
    const DataRule inert = sound();
    return {
        row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        row("_mat_", 284, "frmSoundMatchOut", {}, never(), 0, S::Page, G::Direct),
        row("_3ir_", 104, "frmText3inRow", leftSide(), belowOrSound(9), 0, S::Page, G::Visible, false, inert),
        row("_clo_", 114, "frmTextClock", {}, sound(), 0, S::Page, G::Visible, false, inert),
        row("_pl1_", 108, "frmTextPel1", players(1), sound(), 0, S::Page, G::Direct, false, inert),
        row("_pl2_", 112, "frmTextPel1", players(2), sound(), 0, S::Page, G::Direct, false, inert),
        row("_tof_", 178, "frmTextTorF", LaunchAllPairs, sound(), 788, S::Page, G::Direct, false, inert),
        row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, belowOrSound(3), 789, S::Page, G::Visible, false, inert),
        row("_inv_", 314, "frmTextInvaders", {}, sound(), 0, S::Page, G::Direct, false, inert),
        row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, belowOrSound(3), 789, S::Self, G::Visible, false, inert),
        row("_ast_", 128, "frmAsteroids", {}, sound(), 0, S::Self, G::Direct, false, inert),
        row("_tow_", 249, "frmTextMillion", {}, belowOrSound(8), 797, S::Page, G::Visible, false, inert),
        row("_poo_", 254, "frmTextPool", LaunchAllPairs, belowOrSound(6), 798, S::Self, G::Visible, false, inert),
        row("_typ_", 255, "frmTextType", {}, never(), 0, S::Self, G::Direct, true),
        row("_foo_", 257, "frmSoccer", kindCode(10), sound(), 0, S::Self, G::Visible, true, inert),
        row("_dor_", 305, "frmDoors", {}, sound(), 800, S::Page, G::Visible),
        hangmanRow(sound()),
        row("_mz2_", 309, "frmMaze2", {}, sound(), 800, S::Page, G::Visible),
        row("_tet_", 310, "frmTetris", {}, sound(), 800, S::Page, G::Visible),
        row("_sna_", 311, "frmSnake", LaunchAllPairs, sound(), 800, S::Page, G::Visible),
        row("_jum_", 132, "frmTMatchMix", {}, [](const PageData& d) { return d.textGames == 0; }, 799, S::Page,
            G::Visible),
        row("_jmp_", 340, "frmJumping", LaunchAllPairs, belowOrSound(4), 797, S::Page, G::Visible, false, inert),
        row("_tra_", 356, "frmVocabTest", practice(), sound(), 800, S::Page, G::Visible, false, inert),
    };
}

TileTable PictureMatchTiles()
{
    return {
        row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        row("_mat_", 283, "frmNewPicOut", {}, never(), 0, S::Page, G::Direct),
        row("_3ir_", 104, "frmPic3inRow", {}, below(9), 0, S::Page, G::Visible),
        row("_clo_", 114, "frmPicClock", {}, never(), 0, S::Page, G::Visible),
        row("_pl1_", 108, "frmPicPel1", players(1), never(), 0, S::Page, G::Direct),
        row("_pl2_", 112, "frmPicPel1", players(2), never(), 0, S::Page, G::Direct),
        row("_tof_", 178, "frmTextTorF", LaunchAllPairs, never(), 801, S::Page, G::Direct),
        row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, below(3), 802, S::Page, G::Visible),
        row("_inv_", 314, "frmTextInvaders", {}, never(), 0, S::Page, G::Direct),
        row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, below(3), 802, S::Self, G::Visible),
        row("_ast_", 128, "frmAsteroids", {}, never(), 0, S::Self, G::Direct),
        row("_tow_", 249, "frmTextMillion", {}, below(8), 803, S::Page, G::Visible),
        row("_poo_", 254, "frmTextPool", LaunchAllPairs, below(6), 804, S::Self, G::Visible),
        row("_typ_", 255, "frmPicType", {}, never(), 0, S::Self, G::Direct, true),
        row("_foo_", 257, "frmSoccer", kindCode(20), never(), 0, S::Self, G::Visible, true),
        row("_rev_", 294, "frmPicReveal", [] { state().PicRevealCount = state().ItemCount.toInt(); }, never(), 0,
            S::Page, G::Visible),
        row("_dor_", 305, "frmDoors", {}, never(), 800, S::Page, G::Visible),
        hangmanRow(never()),
        row("_mz2_", 309, "frmMaze2", {}, never(), 800, S::Page, G::Visible),
        row("_tet_", 310, "frmTetris", {}, never(), 800, S::Page, G::Visible),
        row("_sna_", 311, "frmSnake", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        row("_jmp_", 340, "frmJumping", LaunchAllPairs, below(4), 797, S::Page, G::Visible),
        row("_tra_", 356, "frmVocabTest", practice(), never(), 800, S::Page, G::Visible),
    };
}

TileTable GridMatchTiles()
{
    // Besides the activity list, the grid page hides the games its grid cannot play:
    // 3 in a row draws 9 different pairs, OXO needs 3 rows and 3 columns, and 5 Counters
    // is left out for small grids.
    const DataRule smallForOxo = [](const PageData& d) { return d.rows < 3 || d.columns < 3; };
    const DataRule smallForCounters = [](const PageData& d) { return d.n <= 10; };
    return {
        row("_fla_", 298, "frmTextPres", {}, never(), 0, S::Self, G::Visible, true),
        row("_mat_", 284, "frmSoundMatchOut", {}, never(), 0, S::Page, G::Direct),
        row("_3ir_", 104, "frmText3inRow", leftSide(), below(9), 0, S::Page, G::Visible),
        row("_clo_", 114, "frmTextClock", {}, never(), 0, S::Page, G::Visible),
        row("_pl1_", 108, "frmTextPel1", players(1), never(), 0, S::Page, G::Direct),
        row("_pl2_", 112, "frmTextPel1", players(2), never(), 0, S::Page, G::Direct),
        row("_tof_", 178, "frmTextTorF", LaunchAllPairs, never(), 788, S::Page, G::Direct),
        row("_mul_", 177, "frmMultiMatch", LaunchAllPairs, never(), 789, S::Page, G::Visible),
        row("_inv_", 314, "frmTextInvaders", {}, never(), 0, S::Page, G::Direct),
        row("_maz_", 127, "frmTextPacMan", LaunchAllPairs, never(), 789, S::Self, G::Visible),
        row("_ast_", 128, "frmAsteroids", {}, never(), 0, S::Self, G::Direct),
        row("_tow_", 249, "frmTextMillion", {}, never(), 797, S::Page, G::Visible),
        row("_poo_", 254, "frmTextPool", LaunchAllPairs, never(), 798, S::Self, G::Visible),
        row("_typ_", 255, "frmTextType", {}, never(), 0, S::Self, G::Direct, true),
        row("_foo_", 257, "frmSoccer", {}, never(), 0, S::Self, G::Visible, true),
        row("_dor_", 305, "frmDoors", {}, never(), 800, S::Page, G::Visible),
        row("_mz2_", 309, "frmMaze2", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        row("_tet_", 310, "frmTetris", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        row("_sna_", 311, "frmSnake", LaunchAllPairs, never(), 800, S::Page, G::Visible),
        row("_3r2_", 328, "frmVerbGridOut", gridMode("3inrow"), never(), 0, S::Self, G::Visible, true),
        row("_5cn_", 327, "frmVerbGridOut", gridMode("5counters"), smallForCounters, 0, S::Self, G::Visible, true),
        row("_oxo_", 329, "frmVerbGridOut", gridMode("0X"), smallForOxo, 0, S::Self, G::Visible, true),
        row("_jmp_", 340, "frmJumping", LaunchAllPairs, never(), 797, S::Page, G::Visible),
        row("_tra_", 356, "frmVocabTest", practice(), never(), 800, S::Page, G::Visible),
    };
}

} // namespace qv::match
