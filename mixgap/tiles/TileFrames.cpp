// The frame records of the tile puzzles.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// The three boards share every setting except the two numbers passed in, which repeat the caption
// and help values of the matching TileGrid, so change both places together.
FrameConfig TileRecord(int caption, int help)
{
    return {.caption = {caption},
            .help = PassageHelp(help),
            .restart = RestartRule::UnloadLoadShow,
            .returning = PassageReturn(),
            .designScaleAtLoad = true};
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTile3x3", TileRecord(196, -134)},
    {"frmTile4x4", TileRecord(197, -133)},
    {"frmTile5x5", TileRecord(198, -132)},
})
