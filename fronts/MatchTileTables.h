#pragma once
// The tile tables of the match front pages, one row per tile in index order.
#include "MatchFrontRules.h"

namespace qv::match {

TileTable TextMatchTiles();      // frmTextFront, 23 tiles
TileTable PictureMatchTiles();   // frmPicFront, 23 tiles
TileTable GridMatchTiles();      // frmVGFront, 24 tiles

// Launch parameters the rows share.
void LaunchAllPairs();                          // GameItemCount = ItemCount
std::function<void()> LaunchPlayers(int n);     // PelmanismPlayers = n
std::function<void()> LaunchKindCode(int code); // ExerciseKindCode = code
std::function<void()> LaunchPractice();         // VocabTestMode = 3

// The rows of every page's table are made with these.
TileRow Row(const char* code, int caption, const char* form, std::function<void()> launch, DataRule hidden,
            int refusal, Shows shows, SingleStart single, bool errorsIgnored = false, DataRule inert = {});
// The Flower or Hangman tile (its caption, window and picture follow the hangman style).
TileRow HangmanRow(DataRule hidden);
// Hidden with fewer than n pairs.
DataRule Below(int n);

} // namespace qv::match
