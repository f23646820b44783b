#pragma once
// The rules of the Mix and Gap front page that need no window: its tile table, which
// tiles an exercise is offered, the tile grid, the passage preview and what leaving the
// page clears. frmExampPupStart only draws what these give.
#include "core/services/frontpage/TileGrid.h"
#include "core/services/frontpage/TileParts.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv {
struct ProgramState;
}

namespace qv::mixgap {

// The longest passage the page keeps, in words.
inline constexpr int kMaxPassageWords = 500;
// The Find it! slots the page looks through.
inline constexpr int kFindSlots = 10000;

// What the load rules of the tiles look at.
struct PassageData {
    int words = 0;        // MagWordCount, after the clamp
    int gaps = 0;         // GapCount
    int multiGaps = 0;    // the five sections' counts
    int writeGaps = 0;
    int promptGaps = 0;
    int longGaps = 0;
    int questions = 0;    // CompCount
    int findPairs = 0;    // Find it! pairs, as FindPairCount counts them
};

// True when the data allow the tile.
using OfferRule = std::function<bool(const PassageData&)>;

// One row of the page's tile table.
struct PassageTileRow {
    QString code;                // ActivityCode, "_in3_"
    int caption = 0;             // activity text of the tile's name
    QString form;                // the activity window, by name
    OfferRule offered;           // empty: always offered
    int refusal = 0;             // UI text written over the tile when the activity refuses (0: no trap)
    frontpage::Shows shows = frontpage::Shows::Page;
};
using PassageTileTable = std::vector<PassageTileRow>;

// The 23 tiles of the page, in tile order.
const PassageTileTable& PassageTiles();
// The index of a code in the table, -1 when it has none.
int PassageTileIndex(const QString& code);
// The tile's picture, carried by the activity's family: ":/pictures/tiles/<code>.svg".
QString PassageTilePicture(const PassageTileRow& row);

// The passage's length as the page keeps it: at most 500 words.
int ClampedWordCount(int words);
// The Find it! pairs: the slots before the first one (from 1) whose prompt or answer is
// empty once its blanks are trimmed, 10000 when none is.
int FindPairCount(const std::function<QString(int)>& prompt, const std::function<QString(int)>& answer);
// The same from the exercise's data.
PassageData PassageDataOf(const ProgramState& s);

// The activity list a page works with: every code is added when the exercise is a
// single game or names none (a text file carries no list).
QString CompletePassageList(QString list, const QString& singleGameCode);
// Whether the data and the activity list offer tile i (the window of the tile must be
// part of the program too; the page checks that).
bool TileOffered(const PassageTileRow& row, const PassageData& data, const QString& activityList);

// The extra height the preview box and the tile area's top get for c offered tiles:
// 1800 for fewer than 5, 600 up to 18, none above.
int ExtraPreviewHeight(int offeredTiles);
// Rows and columns of the page's grid for c tiles, and the page's grid rule.
std::pair<int, int> PassageGridShape(int tiles);
frontpage::GridRule PassageGridRule();

// The passage as the preview box shows it: a word followed by a space, or by one line
// end per line break it carries (two or three marks in a row give as many line ends,
// four give three).
QString PreviewText(const std::function<QString(int)>& word, int words);

// What leaving the page clears of the exercise's data (element 0 of each table stays).
void ClearPassageData(ProgramState& s);

} // namespace qv::mixgap
