#pragma once
// Where Gap Fill draws its passage, its gap numbers, its answer boxes and its word
// bank, as plain numbers (twips): the window only paints what these plans say. Texts
// are measured through the program's text measurer in Arial.
#include "GapFillGame.h"
#include <vector>

namespace qv::mixgap {

// The passage font's bounds and the start.
inline constexpr int kPassageFontStart = 16;
inline constexpr int kPassageFontFloor = 6;
inline constexpr int kPassageFontCeiling = 24;
// How often the word bank may lower the font in one load.
inline constexpr int kBankReductionLimit = 20;

// Text colours (&HBBGGRR).
inline constexpr unsigned kPassageInk = 0x404040;    // RGB(64, 64, 64)
inline constexpr unsigned kSolvedInk = 0x1DAF80;     // RGB(128, 175, 29)
inline constexpr unsigned kGapFillPage = 0x0C3ADC;   // RGB(220, 58, 12): also marks a wrong answer

enum class BoxAlign { Left = 0, Right = 1, Centre = 2 };

struct DrawnText {
    double x = 0, y = 0;
    QString text;
    bool solved = false;   // drawn in the solved colour
};
struct DrawnNumber {
    int gap = 0;
    double x = 0, y = 0;
    QString caption;   // "(n)"
    double points = 0;
    double width = 0, height = 0;
};
struct DrawnBox {
    int gap = 0;
    double left = 0, top = 0, width = 0, height = 0;
    double points = 0;
    BoxAlign align = BoxAlign::Centre;
};

struct PassageDrawInput {
    int fontPoints = kPassageFontStart;   // PassageFontSize, at scale 1
    double scale = 1;                     // LayoutScale
    double canvasWidth = 0;               // twips
    double viewportHeight = 0;
    double fullScreenFactor = 1;
    int fontCharset = 0;
    QString widest;                       // WidestAnswer
};

struct PassageDrawing {
    int fontPoints = kPassageFontStart;   // lowered when the canvas would grow too tall
    double canvasPoints = 0;
    double canvasHeight = 0;
    bool grew = false;                    // taller than the viewport: the scroll bar is set up
    double endX = 0, endY = 0;            // where the drawing ended
    double lineHeight = 0;                // a line's height (of "X" in the canvas font)
    std::vector<DrawnText> texts;
    std::vector<DrawnNumber> numbers;     // every gap's number, solved or not
    std::vector<DrawnBox> boxes;          // the open gaps' boxes
};

// The alignment of a box by the letters around it.
BoxAlign GapBoxAlign(const QString& prefix, const QString& suffix, const QString& alphabet);
// The line breaks a word's marks stand for, and the word without them.
int CountLineBreaks(QString& word);
// The passage drawn for the game's present state.
PassageDrawing DrawGapPassage(const GapFillGame& game, const PassageDrawInput& in);

// The band of the canvas (twips, from its top) that shows whole lines when the viewport
// shows it from viewTop to viewBottom: a line that an edge would cut is left out of it,
// and the viewport shows blank there instead (unless no line fits the view whole).
struct CanvasBand {
    double top = 0, bottom = 0;
};
CanvasBand WholeLinesBand(const PassageDrawing& drawing, double viewTop, double viewBottom);

// The scroll bar of the passage, in half-twips.
struct PassageScroll {
    int min = 0, max = 0, smallChange = 0, largeChange = 0;
};
PassageScroll SetupPassageScroll(double canvasHeight, double viewportHeight, double scale);
// The canvas's top for a scroll value.
inline double CanvasTopFor(int value, double viewportHeight) { return viewportHeight - 2.0 * value; }

// The scale the window would have in full screen.
double FullScreenFactorFor(double screenWidth, double screenHeight, double scaleWidth, double scaleHeight);

// The load's layout: word bank and passage at the design scale.
struct BankLabel {
    QString word;
    double left = 0, top = 0, width = 0, height = 0;
};
// A bank label's size for its word in the bank's font at a size (points): its text and
// a little room, whatever size it is drawn at.
struct BankLabelSize {
    double width = 0, height = 0;
};
BankLabelSize SizeOfBankLabel(const QString& word, double points);
struct GapFillLayoutInput {
    bool wordBank = true;
    double fullScreenFactor = 1;
    int fontCharset = 0;
};
struct GapFillLayout {
    int fontPoints = kPassageFontStart;   // PassageFontSize
    int bankReductions = 0;
    std::vector<BankLabel> bank;          // in slot order (empty without the bank)
    double bankTop = 0;                   // Shape1 from here to the bottom limit
    double viewportHeight = 0;            // Picture1 (and the canvas's first height)
    QString widest;
    PassageDrawing drawing;
};
// Design places the layout works with.
inline constexpr double kViewportTop = 840;
inline constexpr double kCanvasWidth = 10155;
inline constexpr double kBankBottomLimit = 7095;   // Shape2's bottom - 240
GapFillLayout LayoutGapFill(const GapFillGame& game, const GapFillLayoutInput& in);

} // namespace qv::mixgap
