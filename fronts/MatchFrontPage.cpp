/*
 * Runs the front page where a learner starts the activities for one kind of exercise from a grid
 * of tiles. Form_Load settles the data, hides tiles that cannot be offered, arranges the rest and
 * ends in StartSingleGame, which shows the page, starts one game or unloads the page. Tile clicks
 * and single games both go through StartTile, which gives way to the activity or keeps the page. A
 * tile's state lives in its controls: the picture's visibility and the reason label's text.
 * RelayoutHook fits texts and bands again when the layout changes.
 */
#include "MatchFrontPage.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <cmath>
#include <vector>

namespace qv {

namespace {

using F = MatchFrontPage;
using Row = ControlRow<F>;
constexpr long long kNavy = 0x60463A;     // &HBBGGRR
constexpr long long kYellow = 0x3DC8FF;
constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1, Solid = 0, Centre = 2;

// Design of the page (twips of its inner area).
constexpr double kScaleWidth = 11895;
constexpr double kScaleHeight = 8100;
constexpr int kTileLeft = 240;        // S
constexpr int kTileRight = 11655;     // V
constexpr int kBottomBandTop = 7440;  // B + 120
constexpr double kHeaderFontSize = 18;
constexpr double kFileNameFontSize = 11;
constexpr double kDescriptionFontSize = 8;
constexpr double kSmallestDescriptionSize = 8;    // legible (11 pixels); more scrolls
constexpr double kSmallestFileNameSize = 8;     // a file name stays legible
constexpr double kDescriptionIndent = 60;       // twips between the box's edge and its text

double LS() { return CurrentLayoutScale(); }

// The page's own controls. The bands and the panels' frames take the kind's colours at
// construction; the bands and the header's frame lie behind everything.
std::span<const Row> DesignTable()
{
    // Shape6 and blankbutton have no size here. Shape6 gets its frame from ArrangeTileGrid, once
    // the number of visible tiles is known; blankbutton is there to take the focus in
    // LayoutFrontPage.
    static const Row kDesign[] = {
        // control               left        top             width                      height                          look
        {{&F::BGShape, 0},       0,          0,              kScaleWidth,               780,                            {.backStyle = Opaque, .border = 0}},
        {{&F::BGShape, 1},       0,          kBottomBandTop, kScaleWidth,               kScaleHeight - kBottomBandTop,  {.backStyle = Opaque, .border = 0}},
        {{&F::Label5, 1},        240,        120,            11415,                     615,                            {.back = kNavy}},
        {{&F::Label5, 0},        240,        180,            11415,                     495,                            {.font = kHeaderFontSize, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}},
        {{&F::Shape3},           240,        870,            4335,                      1065,                           {.back = kWhite, .backStyle = Opaque, .borderWidth = 2, .fillStyle = Solid, .fill = kWhite}},
        {{&F::Label6},           360,        930,            4095,                      495,                            {.font = kFileNameFontSize, .bold = true, .fore = kNavy, .backStyle = Clear, .align = Centre}},
        {{&F::Text2},            360,        1320,           4095,                      495,                            {.font = kDescriptionFontSize, .fore = kNavy, .back = kWhite, .border = 0}},
        {{&F::Shape6},           0,          0,              0,                         0,                              {.back = kWhite, .backStyle = Opaque, .borderWidth = 2, .fillStyle = Solid, .fill = kWhite, .hidden = true}},
        // The bottom band: Return, Worksheets, the sound player and the resize picture.
        {{&F::Command1},         240,        7560,           1935,                      450,                            {.bold = true}},
        {{&F::Command4},         2295,       7560,           1935,                      450,                            {.bold = true}},
        {{&F::Label8},           4560,       7500,           3480,                      540,                            {.back = kWhite, .border = 1, .hidden = true}},
        {{&F::MediaPlayer1},     4620,       7545,           3360,                      450,                            {.hidden = true}},
        {{&F::ResizePic},        11280,      7582,           375,                       375,                            {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
        {{&F::flowerpic},        0,          0,              1815,                      1215,                           {.stretch = true, .picture = ":/pictures/common/flower.svg", .hidden = true}},
        {{&F::blankbutton},      0,          0,              0,                         0,                              {.holdsFocus = true}},
        {{&F::NoActivities},     kTileLeft,  2130,           kTileRight - kTileLeft,    1215,                           {.fore = kNavy, .backStyle = Clear, .hidden = true}},
    };
    return kDesign;
}

// One tile's parts from back to front, placed from the top left of its cell on the
// page's grid of 6 x 4 cells.
struct TilePart {
    // A function instead of a fixed control, because the tile's index is known only when the
    // constructor builds the rows for each tile.
    Ctl<F> (*member)(int tile);
    double left, top, width, height;
    Look look;
};
// The pitch is a tile plus a gap of 105: 1815 + 105 across, and 1035 + 180 + 105 down. Six columns
// end at 240 + 5 * 1920 + 1815 = 11655, which is kTileRight, so a change to one of these needs the
// others changed too.
constexpr double kTilePitchX = 1920, kTilePitchY = 1320;
const TilePart kTileParts[] = {
    {[](int i) { return Ctl<F>(&F::Label101, i); },    0,  0,    1815, 1050, {.hidden = true}},
    {[](int i) { return Ctl<F>(&F::Label100, i); },    30, 300,  1755, 400,  {.bold = true, .backStyle = Clear, .align = Centre, .wrap = true, .hidden = true}},
    {[](int i) { return Ctl<F>(&F::Image1, i); },      0,  0,    1815, 1155, {.stretch = true}},
    {[](int i) { return Ctl<F>(&F::Label10Shape, i); }, 0, 1035, 1815, 180,  {.back = kYellow, .backStyle = Opaque, .fillStyle = Solid, .fill = kYellow, .hidden = true}},
    {[](int i) { return Ctl<F>(&F::Label10, i); },     0,  1035, 1815, 180,  {.bold = true, .fore = kNavy, .align = Centre}},
};

} // namespace

MatchFrontPage::MatchFrontPage(MatchPageSettings settings, match::TileTable tiles)
    : m_settings(std::move(settings)), m_tiles(std::move(tiles))
{
    setScaleSize(kScaleWidth, kScaleHeight);
    setBackColor(m_settings.tintColour);
    // The tiles' area ends at 7440 - 120 = 7320, which keeps a gap above the bottom band.
    m_area = {m_settings.tileAreaTop, kTileLeft, kTileRight, kBottomBandTop - 120};

    BuildDesign(*this, DesignTable());
    std::vector<Row> tileRows;
    for (int i = 0; i < tileCount(); ++i) {
        // Tile 7 falls in column 1 of row 1, at left 240 + 1920 = 2160 and 1320 below the area's
        // top. These are starting places; ArrangeTileGrid moves the visible tiles when the page
        // loads.
        const double left = kTileLeft + (i % 6) * kTilePitchX, top = m_settings.tileAreaTop + (i / 6) * kTilePitchY;
        for (const TilePart& part : kTileParts)
            tileRows.push_back({part.member(i), left + part.left, top + part.top, part.width, part.height, part.look});
    }
    BuildDesign(*this, std::span<const Row>(tileRows));

    // The kind's colours; the bands and the header's frame behind everything.
    for (int i : {0, 1})
        BGShape(i).setBackColor(m_settings.kindColour);
    Shape3.setBorderColor(m_settings.kindColour);
    Shape6.setBorderColor(m_settings.kindColour);
    Text2.setLocked(true);
    // Each call sends its control behind all the others, so the last one sent lies deepest:
    // BGShape(0), then BGShape(1), then the header's frame.
    for (VbControl* back : {static_cast<VbControl*>(&Label5(1)), static_cast<VbControl*>(&BGShape(1)),
                            static_cast<VbControl*>(&BGShape(0))})
        back->ZOrder(1);

    Image1.Click = [this](int i) { Image1_Click(i); };
    Label10.Click = [this](int i) { Label10_Click(i); };
    Label100.MouseDown = [this](int i, int, int, double, double) { HoldPanel_MouseDown(i); };
    Label101.MouseDown = [this](int i, int, int, double, double) { HoldPanel_MouseDown(i); };
    Label100.MouseUp = [this](int i, int, int, double, double) { HoldPanel_MouseUp(i); };
    Label101.MouseUp = [this](int i, int, int, double, double) { HoldPanel_MouseUp(i); };
    Command1.Click = [this] { Command1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    ResizePic.Click = [this] { ResizePic_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

VbShape& MatchFrontPage::AddPreviewBand(ControlArray<VbShape>& shapes, double left, double top, double width,
                                        double height)
{
    VbShape& band = shapes.add(0);
    band.Move(left, top, width, height);
    band.setBackStyle(1);
    band.setBackColor(m_settings.tintColour.darker(106));
    band.setBorderColor(m_settings.kindColour);
    band.ZOrder(1);
    // The new band has just gone behind the page's own bands, so these are sent back again to lie
    // beneath it. Without this they would cover it wherever they overlap.
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
    return band;
}

// ---- State the page reads -----------------------------------------------------------

int MatchFrontPage::itemCount() const { return state().ItemCount.toInt(); }

bool MatchFrontPage::startedWithFile() const { return !ProgramCommandLine().isEmpty(); }

// Built from the state at each call, so a caller that holds on to the result keeps the values of
// that moment.
match::PageData MatchFrontPage::pageData() const
{
    match::PageData d;
    d.n = itemCount();
    d.textGames = state().TextGamesEnabled;
    d.hang = state().HangmanStyle == QStringLiteral("hang");
    return d;
}

bool MatchFrontPage::tileVisible(int index) const { return Image1(index).Visible(); }

// A hidden picture alone does not mean a refusal: HideTileAtLoad also empties the reason, while
// RefuseTile fills it. The text is what tells a refused tile from one that is not offered.
bool MatchFrontPage::tileRefused(int index) const
{
    return !Image1(index).Visible() && !Label100(index).Caption().isEmpty();
}

int MatchFrontPage::visibleTileCount() const
{
    int c = 0;
    for (int i = 0; i < tileCount(); ++i)
        if (tileVisible(i)) ++c;
    return c;
}

QColor MatchFrontPage::holdPanelBackColour() const { return Shape3.BackColor(); }
QColor MatchFrontPage::holdPanelTextColour() const { return Label6.ForeColor(); }
QColor MatchFrontPage::stripBorderColour() const { return Label6.ForeColor(); }

void MatchFrontPage::setBusyPointer() { setCursor(Qt::WaitCursor); }
void MatchFrontPage::setDefaultPointer() { unsetCursor(); }

// ---- Load --------------------------------------------------------------------------

void MatchFrontPage::Form_Load()
{
    // PrepareData comes before pageData because the copy taken here decides the pictures, the load
    // rules and the forms looked up below; a later change to the state would not reach it.
    PrepareData();
    const match::PageData data = pageData();

    // Tooltips and captions.
    ResizePic.setToolTipText(UI(444));
    for (int i = 0; i < tileCount(); ++i) {
        const match::TileRow& row = m_tiles[static_cast<size_t>(i)];
        // A hangman row in another style than "hang" borrows the picture held by flowerpic, a
        // control that is itself hidden by design.
        if (row.hangman && !data.hang)
            Image1(i).trySetPicture(flowerpic.Picture());
        else
            Image1(i).trySetPicture(match::TilePicture(row, data.hang));
        Image1(i).setToolTipText(AT(match::TileCaption(row, data.hang)));
        Label10(i).setCaption(Image1(i).ToolTipText());
    }

    // Tile labels: hold panel, reason and strip, the strip under the caption.
    for (int i = 0; i < tileCount(); ++i) {
        Label101(i).setVisible(true);
        Label100(i).setVisible(true);
        VbShape& strip = Label10Shape(i);
        VbLabel& caption = Label10(i);
        strip.setVisible(true);
        strip.Move(caption.Left(), caption.Top(), caption.Width(), caption.Height());
        strip.setBorderColor(stripBorderColour());
        // The strip comes to the front first and the caption after it, so the caption lies on top.
        // Its own background is then made clear, so that the strip's colour shows behind the
        // words.
        strip.ZOrder(0);
        caption.ZOrder(0);
        caption.setBackStyle(0);
    }

    SetFormFonts(*this);
    AfterTileLabels();

    // Availability by the data; activities not in this program are not offered.
    ApplyLoadRules(data);
    // The passes from here to ArrangeTileGrid can hide a tile but do not bring one back, so a tile
    // must get through all of them: the load rules, a known form and a place in the activity list.
    for (int i = 0; i < tileCount(); ++i)
        if (!Host().hasFactory(match::TileForm(m_tiles[static_cast<size_t>(i)], data.hang)))
            HideTileAtLoad(i);

    NormalisePairs();

    // The list is completed before ListOffers reads it below, and the result is stored in the
    // state, replacing the list that was there.
    state().ActivityList = match::CompleteActivityList(state().ActivityList, match::TileCodes(m_tiles),
                                                       m_settings.trainerCode, !state().ExerciseFileName.isEmpty(),
                                                       state().ExerciseIsPackage, state().SingleGameCode,
                                                       trainerEnabled());
    for (int i = 0; i < tileCount(); ++i)
        if (!match::ListOffers(state().ActivityList, m_tiles[static_cast<size_t>(i)].code))
            HideTileAtLoad(i);

    // Must follow the last HideTileAtLoad, since the grid is sized by the count of visible tiles.
    // PlaceHoldPanels comes next because it takes its places from the pictures and strips that
    // have just been moved.
    ArrangeTileGrid();
    PlaceHoldPanels();

    // Header, file name and window caption.
    const QString kindName = UI(-m_settings.kindName);
    // With two or more units the unit's number takes the place of the kind's name, so unit 3 gives
    // " Unit 3 - " and the program's title. The window caption below keeps the kind's name in
    // either case.
    QString header = kindName;
    if (state().UnitCount >= 2)
        header = QStringLiteral(" Unit ") + QString::number(state().CurrentUnit);
    Label5(0).setCaption(header + QStringLiteral(" - ") + state().AppTitle + QStringLiteral(" "));
    FitHeader();
    const QString fileName = state().ExerciseFileName.isEmpty() ? AT(186) : state().ExerciseFileName;
    Label6.setCaption(QStringLiteral(" ") + fileName + QStringLiteral(" "));
    FitFileName();
    setCaption(kindName + QStringLiteral(" - ") + state().AppTitle + QStringLiteral(" - ") + fileName);

    Text2.setText(AT(m_settings.description));
    Command1.setCaption(QStringLiteral("<<<  ") + (startedWithFile() ? AT(268) : AT(106)));
    Command4.setCaption(AT(275));
    // Hiding the button here is what lets Command4_Click show the worksheet form by name without
    // checking that it exists.
    if (m_settings.worksheetForm.isEmpty() || !Host().hasFactory(m_settings.worksheetForm))
        Command4.setVisible(false);

    state().LayoutScale = 1;
    BuildPreview();

    ArrangeActivityIcons();
    PlaceBands();

    const QString items = QString::number(itemCount()) + AT(341);
    std::vector<VbControl*> tipped = previewControls();
    tipped.push_back(&Label6);
    tipped.push_back(&Text2);
    tipped.push_back(&Label5(0));
    for (VbControl* c : tipped)
        c->setToolTipText(items);

    hideWhileRelayout = false;
    FinishLoadFrame(true);

    // Stays last, because it may start an activity or unload the page, and the steps above need
    // the page in place.
    StartSingleGame();
}

void MatchFrontPage::ApplyLoadRules(const match::PageData& data)
{
    for (int i = 0; i < tileCount(); ++i) {
        const match::TileRow& row = m_tiles[static_cast<size_t>(i)];
        // A row with no rule of its own is left as it is.
        if (row.hiddenAtLoad && row.hiddenAtLoad(data))
            HideTileAtLoad(i);
    }
}

// Writes the cleaned text back to the state, so whatever reads the pairs afterwards gets it,
// including the preview built later in Form_Load. With no items nothing is touched.
void MatchFrontPage::NormalisePairs()
{
    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        state().LeftItems(i) = match::CleanItem(state().LeftItems(i).toString());
        state().RightItems(i) = match::CleanItem(state().RightItems(i).toString());
    }
}

void MatchFrontPage::HideTileAtLoad(int index)
{
    // With the picture hidden and the reason empty the tile counts as not offered, and
    // ArrangeTileGrid gives its cell to the next visible tile.
    Image1(index).setVisible(false);
    Label100(index).setCaption(QString());
}

// ---- The tile grid ---------------------------------------------------------------------

void MatchFrontPage::ArrangeTileGrid()
{
    const int c = visibleTileCount();
    if (c == 0) {
        for (int i = 0; i < tileCount(); ++i) {
            Label10(i).setVisible(false);
            Label10Shape(i).setVisible(false);
            Label101(i).setVisible(false);
            Label100(i).setVisible(false);
        }
        Shape6.setVisible(false);
        // Until the kind's activities are part of the program, one plain line says so.
        NoActivities.setCaption(QStringLiteral("This version of Quarvelin Play has no activities for %1 exercises yet.")
                                    .arg(UI(-m_settings.kindName)));
        // Shown before it is fitted, because FitNoActivities returns at once while the label is
        // hidden.
        NoActivities.setVisible(true);
        FitNoActivities();
        return;
    }
    NoActivities.setVisible(false);
    const match::TileGrid grid = TileGridFor(c);
    // Counts placed tiles, not table rows, so hidden tiles leave no gaps: if tiles 0, 2 and 3 are
    // visible they take places 0, 1 and 2.
    int k = 0;
    for (int i = 0; i < tileCount(); ++i) {
        if (!tileVisible(i)) {
            Label10(i).setVisible(false);
            Label10Shape(i).setVisible(false);
            Label101(i).setVisible(false);
            Label100(i).setVisible(false);
            continue;
        }
        const match::TilePlace p = match::PlaceTile(grid, m_area, k++);
        Image1(i).Move(p.left, p.top, p.width, p.height);
        // The strip has to be in place before FitTileCaption, which fits the caption to the
        // strip's position and height.
        Label10Shape(i).Move(p.stripLeft, p.stripTop, p.stripWidth, p.stripHeight);
        FitTileCaption(i);
    }
    const match::Rect frame = match::TileFrame(c, m_area);
    Shape6.Move(frame.left, frame.top, frame.width, frame.height);
    Shape6.setVisible(true);
    // The frame goes behind the tiles, and then the bands go behind the frame; in the other order
    // the frame would end up beneath the bands.
    Shape6.ZOrder(1);
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
}

match::TileGrid MatchFrontPage::TileGridFor(int visibleTiles) const
{
    return match::ComputeTileGrid(visibleTiles, m_area);
}

void MatchFrontPage::FitTileCaption(int index)
{
    const VbShape& strip = Label10Shape(index);
    // The size asked for follows the strip's height: at the design height of 180, 180 / 27 = 6.67
    // rounds to 7, and a strip twice as high gives 13.
    frontpage::FitCaptionOnBand(Label10(index), strip, CLng(strip.Height() / 27));
}

void MatchFrontPage::PlaceHoldPanels()
{
    // The colours come from the file name panel, so a reason looks like that panel and follows any
    // change to it.
    for (int i = 0; i < tileCount(); ++i)
        frontpage::PlaceReasonBox(Label101(i), Label100(i), Image1(i), Label10Shape(i).Top(), holdPanelBackColour(),
                                  holdPanelTextColour());
}

void MatchFrontPage::ArrangeActivityIcons()
{
    // StartTile sets the waiting pointer and RefuseTile ends here, so this line is what gives the
    // learner the normal pointer back after a refusal.
    setDefaultPointer();
    const double s = LS();
    for (int i = 0; i < tileCount(); ++i)
        frontpage::ShowReasonIfAny(Label100(i), Label101(i), Label10Shape(i).Top(), s);
    Shape6.ZOrder(1);
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
}

// ---- Header and file name -----------------------------------------------------------

void MatchFrontPage::FitHeader()
{
    VbLabel& text = Label5(0);
    const VbLabel& frame = Label5(1);
    // While the label sizes itself its width is that of the text, which the loop needs for
    // measuring. It takes off one point at a time until 120 scaled twips are spare or the size is
    // down to 6, so a very long header can still be too wide.
    text.setAutoSize(true);
    while (text.Width() > frame.Width() - 120 * LS() && text.FontSize() > 6)
        text.setFontSize(text.FontSize() - 1);
    // Self-sizing must be off before the label takes the frame's full width, or it would shrink
    // back to its text. The height it had reached is kept and used to centre it vertically.
    text.setAutoSize(false);
    text.setLeft(frame.Left());
    text.setWidth(frame.Width());
    text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2);
}

void MatchFrontPage::FitFileName()
{
    // Shrinks to a legible floor; a name still too long loses its middle.
    Label6.FitOneLine(Label6.Width() - 30, kSmallestFileNameSize);
}

void MatchFrontPage::FitDescription()
{
    // The starting size grows with the layout but the floor does not. At scale 1 both are 8, so
    // there is no room to shrink; at scale 2 the text starts at 16 and can come down to 8.
    Text2.FitWholeText(kDescriptionFontSize * LS(), kSmallestDescriptionSize, kDescriptionIndent * LS());
}

void MatchFrontPage::PlaceBands()
{
    // Both bands run from 0 across the whole window and so ignore the horizontal offset that the
    // rest of the layout may have.
    for (int i : {0, 1}) {
        BGShape(i).setLeft(0);
        BGShape(i).setWidth(Width());
    }
    // The bottom band reaches the window's lower edge, whatever the window's shape.
    BGShape(1).setHeight(std::max(BGShape(1).Height(), ScaleHeight() - BGShape(1).Top()));
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
}

// ---- Layout -----------------------------------------------------------------------------

void MatchFrontPage::LayoutFrontPage()
{
    ScalableForm::Relayout();
    // The focus goes to the control without size, so that no visible button is marked as chosen. A
    // page that is not yet visible is left alone.
    if (Visible())
        blankbutton.setFocus();
}

void MatchFrontPage::FitNoActivities()
{
    if (!NoActivities.Visible())
        return;
    const double s = LS();
    // The area is held in design twips, so it is scaled here, and the layout's offset is added to
    // the left edge. At scale 1 the width is 11655 - 240 = 11415.
    const double left = CurrentLayoutOffsetX() + m_area.left * s, width = (m_area.right - m_area.left) * s;
    const double top = m_area.top * s, height = (m_area.bottom - m_area.top) * s;
    FitIntoFrame(NoActivities, left, top, width, height, 14 * s);
}

void MatchFrontPage::RelayoutHook()
{
    // The fits measure against the frames as they now stand, so they belong after any scaling. The
    // two calls at the end restack the shapes and leave the bands at the back, whatever the
    // earlier steps did to the order.
    RefitPreview();
    FitNoActivities();
    for (int i = 0; i < tileCount(); ++i)
        FitTileCaption(i);
    FitHeader();
    FitFileName();
    FitDescription();
    ArrangeActivityIcons();
    PlaceBands();
}

void MatchFrontPage::Form_Activate()
{
    if (WindowState() == vbMinimized)
        return;
    setDefaultPointer();
    if (state().FullScreen == 1) {
        // A window that already covers the screen both ways is left as it is, so coming back to it
        // causes no new layout. If the screen is larger in either direction, the window is
        // enlarged and laid out again.
        if (platform::display().screenWidthTwips() > Width() || platform::display().screenHeightTwips() > Height()) {
            TakeFullScreen(*this);
            LayoutFrontPage();
        }
        return;
    }
    // Outside full screen the bounds are restored at each activation, and the layout has to follow
    // because the window's size may have changed.
    RestoreFormBounds(*this, DesignWidth, DesignHeight);
    LayoutFrontPage();
}

// ---- Preview fitting ------------------------------------------------------------------

void MatchFrontPage::FitIntoFrame(VbLabel& label, double left, double top, double width, double height,
                                  double startSize)
{
    const double s = LS();
    label.setAlignment(2);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setWidth(width - 120 * s);
    label.setFontBold(true);
    // The size is chosen for a width 60 scaled twips narrower than the label's own, which leaves a
    // little room for differences in how the words wrap.
    label.setFontSize(FitFontSize(label.Caption(), width - 180 * s, height, startSize, 1));
    // Set a second time because a self-sizing label may have changed its width along with the
    // font.
    label.setWidth(width - 120 * s);
    // The text as the label draws it stays inside its frame.
    label.ShrinkToFit(height, kSmallestFontSize);
    // Centring comes last, as it needs the width and height left by ShrinkToFit.
    label.setLeft(left + (width - label.Width()) / 2);
    label.setTop(top + (height - label.Height()) / 2);
}

// ---- Starting tiles -------------------------------------------------------------------

void MatchFrontPage::Image1_Click(int index)
{
    StartTile(index);
}

void MatchFrontPage::Label10_Click(int index)
{
    // A tile that shows its reason has no visible picture, so a click on its caption starts
    // nothing.
    if (Image1(index).Visible())
        Image1_Click(index);
}

// Pressing on a reason shows the tile's picture for as long as the button is held;
// HoldPanel_MouseUp hides it again.
void MatchFrontPage::HoldPanel_MouseDown(int index) { Image1(index).setVisible(true); }

void MatchFrontPage::HoldPanel_MouseUp(int index)
{
    // A tile without a reason was not refused, so its picture must stay.
    if (!Label100(index).Caption().isEmpty())
        Image1(index).setVisible(false);
}

void MatchFrontPage::RefuseTile(int index, int refusalText)
{
    // The grid is not arranged again, so the refused tile keeps its cell and shows the reason
    // there while the other tiles stay where they are.
    Image1(index).setVisible(false);
    Label100(index).setVisible(false);
    Label100(index).setCaption(UI(refusalText));
    ArrangeActivityIcons();
}

bool MatchFrontPage::StartTile(int index)
{
    const match::TileRow& row = m_tiles.at(static_cast<size_t>(index));
    // Taken before BeforeStart and launch, so the choice of form and the inert test rest on the
    // state as it was when the tile was chosen.
    const match::PageData data = pageData();
    setBusyPointer();
    if (m_settings.reseed)
        Randomize();
    // The count is stored before BeforeStart runs and before the form is loaded, so that both find
    // it. The kind's code is written after BeforeStart and therefore has the last word, unless it
    // is 0, which leaves the stored code alone.
    state().GameItemCount = match::CappedItemCount(itemCount());
    BeforeStart(index);
    if (m_settings.kindCode != 0)
        state().ExerciseKindCode = m_settings.kindCode;

    const QString form = match::TileForm(row, data.hang);
    // A tile that cannot start does nothing visible: the pointer is restored and no reason is
    // given. The test stands before launch, so that step is skipped too.
    if ((row.inert && row.inert(data)) || !Host().hasFactory(form)) {
        setDefaultPointer();
        return false;
    }
    if (row.launch)
        row.launch();

    // A row without a refusal text of its own names the only thing such an activity
    // refuses: too few pairs to play. With no pair at all, that is the reason of every row.
    const int reason = row.refusal != 0 && itemCount() > 0 ? row.refusal : match::kTooFewPairsText;
    // For these rows StartInPlace does the whole start, and a false result is shown as a refusal.
    // Rows with errorsIgnored go on below, where an error does not by itself end the start.
    if (!row.errorsIgnored) {
        if (frontpage::StartInPlace(*this, form, row.shows, true))
            return true;
        RefuseTile(index, reason);
        return false;
    }

    bool failed = false, refused = false;
    try {
        Host().loadByName(form);
    } catch (const VbError& e) {
        failed = true;
        // Error 364 is the one taken as the activity refusing its data; after any other error the
        // page stays without a reason.
        refused = e.number() == 364;
    }
    // Looked up after loading, because a form can be on screen even though its loading ended in an
    // error. Such a start counts as made, and the page gives way to it.
    Form* activity = Host().find(form);
    if (failed && !(activity && activity->Visible())) {
        // Nothing took the page's place: the learner stays on the page, which shows
        // the reason when the activity refused the data.
        if (refused)
            RefuseTile(index, reason);
        else
            setDefaultPointer();
        return false;
    }
    Host().hide(*this);
    // Only a row that shows a Page is shown from here, and only if its form was found.
    if (row.shows == match::Shows::Page && activity) {
        try {
            Host().show(*activity);
        } catch (const VbError&) {
        }
    }
    return true;
}

// Asks the same two questions as StartTile, the inert test and the known form, but changes no
// state, so it can be asked before a start.
bool MatchFrontPage::singleGameRuns(int index) const
{
    const match::TileRow& row = m_tiles.at(static_cast<size_t>(index));
    const match::PageData data = pageData();
    if (row.inert && row.inert(data))
        return false;
    return Host().hasFactory(match::TileForm(row, data.hang));
}

bool MatchFrontPage::singleGameReachable(int index) const
{
    const match::TileRow& row = m_tiles.at(static_cast<size_t>(index));
    // A Direct game may start although its tile is hidden; any other game needs its tile on the
    // page.
    return singleGameRuns(index) && (row.single == match::SingleStart::Direct || tileVisible(index));
}

void MatchFrontPage::StartSingleGame()
{
    // Without a code, or with one that matches no tile, the page opens as usual.
    const int index = tileIndex(state().SingleGameCode);
    if (state().SingleGameCode.isEmpty() || index < 0) {
        Host().show(*this);
        return;
    }
    if (!singleGameReachable(index)) {
        // A game the page does not offer: the tile's own reason where the count of pairs
        // hid it, else that it cannot be played.
        const int text = singleGameRuns(index)
                             ? match::UnofferedSingleGameText(m_tiles.at(static_cast<size_t>(index)), pageData())
                             : match::kCannotBePlayedText;
        SetSingleGameRefusal(UI(text));
        Host().unload(*this);
        return;
    }
    const int refusal = m_tiles.at(static_cast<size_t>(index)).refusal;
    // The reason is set for the length of the start and cleared below whether the start succeeds,
    // fails or throws, so it cannot be left over for a later one.
    SetSingleGameRefusal(refusal != 0 ? UI(refusal) : QString());
    bool started = false;
    try {
        started = StartTile(index);
    } catch (const VbError&) {
        started = false;
    }
    SetSingleGameRefusal(QString());
    // A failed start brings up the page, with the reason already in its tile if there was a
    // refusal. If the page was unloaded in the meantime it must not be shown again.
    if (!started && !isUnloaded())
        Host().show(*this);
}

// ---- Buttons and leaving -------------------------------------------------------------

void MatchFrontPage::Command1_Click() { Host().unload(*this); }

void MatchFrontPage::Command4_Click()
{
    // The mode is set before the worksheet form is shown, so that the form finds it while loading.
    state().SheetMode = QStringLiteral("pupil");
    Host().hide(*this);
    Host().showByName(m_settings.worksheetForm);
}

void MatchFrontPage::Form_QueryUnload(int&, int)
{
    // The close box does what Return does: the unload goes ahead.
    if (DesignWidth > 0)
        SaveFrame();
}

void MatchFrontPage::Form_Unload(int&)
{
    // With m_refused set the page closes without the leaving steps below.
    if (m_refused)
        return;
    if (!MediaPlayer1.FileName().isEmpty())
        MediaPlayer1.Stop();
    // LeavingPage runs before KindFrontPageClosing, so the page's own leaving work is done by the
    // time the closing of the kind begins.
    LeavingPage();
    KindFrontPageClosing();
}

} // namespace qv
