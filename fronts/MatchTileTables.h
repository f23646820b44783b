#pragma once
// The tile tables of the match front pages, one row per tile in index order.
#include "MatchFrontRules.h"

namespace qv::match {

TileTable TextMatchTiles();      // frmTextFront, 23 tiles
TileTable PictureMatchTiles();   // frmPicFront, 23 tiles
TileTable GridMatchTiles();      // frmVGFront, 24 tiles
TileTable SoundMatchTiles();     // frmSoundFront, 20 tiles
TileTable PicSoundTiles();       // frmPSFront, 16 tiles

// Launch parameters the rows share.
void LaunchAllPairs();                          // GameItemCount = ItemCount
std::function<void()> LaunchAtMost(int n);      // GameItemCount = min(ItemCount, n)
std::function<void()> LaunchPlayers(int n);     // PelmanismPlayers = n
std::function<void()> LaunchKindCode(int code); // ExerciseKindCode = code
std::function<void()> LaunchPractice();         // VocabTestMode = 3

// The Flower or Hangman tile (its caption, window and picture follow the hangman style).
TileRow HangmanRow(DataRule hidden);
// Hidden with fewer than n pairs.
DataRule Below(int n);

} // namespace qv::match
