#pragma once
#include <QString>
#include <optional>

namespace qv {

// What a window's re-layout is decided from: its current inner size (ScaleWidth/ScaleHeight,
// twips), its outer width, its design sizes, the full-screen mode, its window state and the
// screen size (twips).
struct LayoutInput {
    double scaleWidth = 0, scaleHeight = 0, outerWidth = 0;
    int designWidth = 0, designScaleWidth = 0, designScaleHeight = 0;
    bool fullScreen = false;
    enum State { Normal, Minimised, Maximised } state = Normal;
    double screenWidth = 0, screenHeight = 0;
};

// The scale (design twips x scale = current twips), the horizontal centring offset in twips
// and how many placing passes the re-layout runs (2 for a normal window, 1 otherwise).
struct LayoutResult {
    double scale = 1;
    int offsetX = 0;
    int passes = 1;
};

// Twips kept free below the layout in full-screen mode.
inline constexpr int kFullScreenBottomMargin = 390;

// The window keeps its design proportions: when it is relatively taller than its design the
// width decides the scale, otherwise the height does and a wider window is centred. A window
// without inner area (or a design without one) is laid out at scale 1.
LayoutResult ComputeLayoutScale(const LayoutInput& in);
// The same decisions, with the scale taken in whole 15-twip pixels and snapped down to a
// multiple of 1/15.
LayoutResult ComputeLayoutScalePixels(const LayoutInput& in);

// Which control a layout tag belongs to, as far as placing it goes.
enum class TagKind {
    Label,
    TextLike,      // TextBox, CommandButton, DriveListBox, DirListBox, FileListBox
    OptionOrCheck, // OptionButton, CheckBox
    Picture,       // Image, PictureBox, Shape
    MediaPlayer,
    VScrollBar,
    Line,
    None           // not layout-managed: never moved
};

// The properties to set on a control placed from its tag at a scale and offset, in the order
// left, top, width, height, font (x1, x2, y1, y2 for a line). Unset fields stay unchanged.
// Values are unrounded twips (points for the font).
struct PlacedBox {
    std::optional<double> left, top, width, height, font;
    std::optional<double> x1, x2, y1, y2;
};
PlacedBox PlaceFromTag(TagKind kind, const QString& tag, double scale, int offsetX);

// Where the first window opens on a screen of the given size (twips).
int SavedTopForScreen(double screenHeightTwips);
int SavedLeftForScreen(double screenWidthTwips);

} // namespace qv
