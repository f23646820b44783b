#pragma once
// The tile tables of the match front pages, one row per tile in index order.
#include "MatchFrontRules.h"

namespace qv::match {

TileTable TextMatchTiles();      // frmTextFront, 23 tiles
TileTable PictureMatchTiles();   // frmPicFront, 23 tiles
TileTable GridMatchTiles();      // frmVGFront, 24 tiles

// Launch parameters the rows share.
void LaunchAllPairs();           // GameItemCount = ItemCount

} // namespace qv::match
