// The tiles of the Mix and Gap front page, one row per tile in index order. A tile
// shows as soon as its window is part of the program; its row is already here.
#include "PassageFrontRules.h"

namespace qv::mixgap {

namespace {

using S = frontpage::Shows;
using D = const PassageData&;

// The rule keeps its own copy of n, so it stays valid inside the table after this call has
// returned. AtLeast(16) accepts a passage of 16 words and refuses one of 15.
OfferRule AtLeast(int n) { return [n](D d) { return d.words >= n; }; }

} // namespace

const PassageTileTable& PassageTiles()
{
    // Built once, on the first call, and shared by reference afterwards. A row's position is also
    // the index of its picture, caption and reason controls on the page, so moving a row moves the
    // tile, and the page's tile count must not exceed the rows here. Codes need their underscores
    // at both ends, since the activity list is searched for them as plain text. A row without a
    // rule depends on the activity list alone, and "_msi_" is the one with an upper limit, 80
    // words. Passing the rule does not rule out a later refusal by the activity itself, for which
    // the row names its text.
    static const PassageTileTable table = {
        {.code = "_3x3_", .caption = 196, .form = "frmTile3x3", .offered = AtLeast(8)},
        {.code = "_4x4_", .caption = 197, .form = "frmTile4x4", .offered = AtLeast(15)},
        {.code = "_5x5_", .caption = 198, .form = "frmTile5x5", .offered = AtLeast(24)},
        {.code = "_in3_", .caption = 206, .form = "frmMaG1in3", .offered = AtLeast(10), .refusal = 347, .shows = S::Self},
        {.code = "_gap_", .caption = 229, .form = "frmGapOutput", .offered = [](D d) { return d.gaps >= 1; }, .refusal = 345},
        {.code = "_msi_", .caption = 207, .form = "frmMixSingle", .offered = [](D d) { return d.words <= 80; }},
        {.code = "_tmx_", .caption = 211, .form = "frmTextMix"},
        {.code = "_nl1_", .caption = 251, .form = "frmLetters"},
        {.code = "_nl2_", .caption = 252, .form = "frmLetters2"},
        {.code = "_tow_", .caption = 249, .form = "frmMagMillion", .offered = AtLeast(16), .refusal = 347},
        {.code = "_spa_", .caption = 253, .form = "frmSpacedOut"},
        {.code = "_nwd_", .caption = 260, .form = "frmClicker", .offered = AtLeast(10), .refusal = 348, .shows = S::Self},
        {.code = "_wgu_", .caption = 325, .form = "frmOneWordGuess"},
        {.code = "_ana_", .caption = 326, .form = "frmOneWordAnag"},
        {.code = "_clf_", .caption = 319, .form = "frmOneWord"},
        {.code = "_tet_", .caption = 310, .form = "frmMagTetris", .offered = AtLeast(30), .refusal = 348},
        {.code = "_sna_", .caption = 311, .form = "frmMagSnake", .offered = AtLeast(30), .shows = S::Self},
        {.code = "_fin_", .caption = 332, .form = "frmFindOutput", .offered = [](D d) { return d.findPairs >= 1; }, .refusal = 346},
        {.code = "_mgp_", .caption = 362, .form = "frmMultiGapOutput", .offered = [](D d) { return d.multiGaps >= 1; }, .refusal = 345},
        {.code = "_wgp_", .caption = 363, .form = "frmAltGapOutput", .offered = [](D d) { return d.writeGaps >= 1; }, .refusal = 345},
        {.code = "_pgp_", .caption = 364, .form = "frmPromptGapOutput", .offered = [](D d) { return d.promptGaps >= 1; }, .refusal = 345},
        {.code = "_lgp_", .caption = 365, .form = "frmLongGapOutput", .offered = [](D d) { return d.longGaps >= 1; }, .refusal = 345},
        {.code = "_com_", .caption = 361, .form = "frmRCompOutput", .offered = [](D d) { return d.questions >= 1; }, .refusal = 346},
    };
    return table;
}

} // namespace qv::mixgap
