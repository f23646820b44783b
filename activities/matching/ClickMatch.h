#pragma once
// What the two click-to-match pages share: their colours, and the step they take when
// a picture is matched. The picture's frame takes the picture's place and turns white,
// the picture moves in by 60 twips (at the scale in force) so that a white border
// shows, and the cell's letter moves to the corner and reads the number of the match.
// Frame and picture take no more clicks; the layout tags keep the new geometry for
// every later relayout.
#include "core/forms/Controls.h"
#include <QColor>
#include <optional>

namespace qv::activity {

// The two click pages: sixteen cells at most, and their colours (&HBBGGRR).
namespace clickpage {
constexpr int kCells = 16;
constexpr unsigned kForm = 0x9A7E21;
constexpr unsigned kPanel = 0xC8A52B;
constexpr unsigned kDark = 0x404040;
constexpr unsigned kWhite = 0xFFFFFF;
} // namespace clickpage

struct MatchMark {
    QString caption;                     // what the letter reads now
    QColor letterColour;
    std::optional<double> letterPoints;  // a new bold size for the letter (kept in its tag)
};

void MarkPictureMatched(VbLabel& frame, VbImage& picture, VbLabel& letter, const MatchMark& mark);

} // namespace qv::activity
