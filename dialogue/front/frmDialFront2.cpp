/*
 * Builds the Dialogue front page from design tables, fits it to the loaded exercise and starts the
 * activities from its tiles. Loading first settles which tiles are visible, then counts them,
 * places them around the preview, fits the header and only then scales the page and perhaps starts
 * a single game. Tile visibility is the state that the rest relies on: the count, the grid and the
 * caption clicks all read it. Closing the page clears the exercise's data from the shared program
 * state, so activities and worksheets that need the data must run while the page is still loaded.
 */
#include "frmDialFront2.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/ActivityCodes.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/frontpage/KindPageParts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"
#include <QFile>
#include <QFileInfo>

namespace qv {

QV_REGISTER_FORM(frmDialFront2)

using namespace dialogue;

namespace {

using F = frmDialFront2;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kTopBand = 0x6E7A1C;      // RGB(28, 122, 110): teal
constexpr long long kBottomBand = 0x58620F;   // RGB(15, 98, 88)
constexpr long long kTitleStrip = 0x5A6A12;   // RGB(18, 106, 90)
constexpr long long kHeader = 0xEEF6E8;       // RGB(232, 246, 238)
constexpr long long kHeaderBorder = 0xC8E0CC; // RGB(204, 224, 200)
constexpr long long kText = 0x3D4A1F;         // RGB(31, 74, 61): the file name's colour
constexpr long long kTileArea = 0xF7FBF3;     // RGB(243, 251, 247)
constexpr long long kStrip = 0x9CC46A;        // RGB(106, 196, 156): beside the preview
constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1, Centre = 2;

// The worksheets of a Dialogue exercise.
const QString kWorksheets = QStringLiteral("frmDialWS");

// The page, back to front (the tiles follow in TileDesign).
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::BGShape, 0},      0,     0,    12000, 1695,   {.back = kTopBand, .backStyle = Opaque, .border = 0}},
        {{&F::BGShape, 1},      0,     7440, 12000, 3000,   {.back = kBottomBand, .backStyle = Opaque, .border = 0}},
        {{&F::Shape6},          240,   1740, 11415, 5655,   {.back = kTileArea, .backStyle = Opaque, .border = 0, .hidden = true}},
        {{&F::Label27},         240,   120,  11415, 615,    {.back = kTitleStrip, .backStyle = Opaque, .caption = ""}},
        {{&F::Label4},          240,   120,  11415, 615,    {.font = 26.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}},
        {{&F::Shape3},          240,   840,  11415, 735,    {.back = kHeader, .backStyle = Opaque, .border = 1, .borderColor = kHeaderBorder}},
        {{&F::Label6},          360,   960,  4215,  495,    {.font = 15.75, .fore = kText, .backStyle = Clear}},
        {{&F::Text2},           4680,  960,  4095,  495,    {.font = 9.75, .fore = kText, .back = kHeader, .border = 0}},
        {{&F::MediaPlayer1},    8880,  900,  2235,  615},
        {{&F::Label11},         240,   1800, 495,   3855,   {.back = kStrip, .backStyle = Opaque, .caption = ""}},
        {{&F::Text1},           600,   1800, 6375,  3855,   {.font = 15.75, .fore = kText, .back = kWhite, .border = 0}},
        {{&F::Command2},        300,   1860, 255,   255,    {.bold = true, .caption = "+"}},
        {{&F::Command4},        240,   7560, 2175,  495,    {.bold = true}},
        {{&F::Command1},        9480,  7560, 2175,  495,    {.bold = true}},
        {{&F::ResizePic},       9000,  7620, 375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

// The tiles' parts as designed (the grid places them at load): the cover and reason
// labels and the caption band of tile 0, every picture and caption.
std::vector<Row> TileDesign()
{
    // The caption band starts 1093 below the tile's top and is 193 high, so it ends exactly at the
    // tile's height of 1286. The picture is 0.95 of that height and therefore runs on behind the
    // band.
    constexpr double left = 7200, top = 1860, width = 1782, height = 1286;
    std::vector<Row> rows;
    // Only element 0 of the covers, reasons and bands is designed here; Form_Load adds the others.
    // Pictures and captions get all their elements at once.
    rows.push_back({{&F::Label101, 0}, left, top, width, height, {.backStyle = Opaque, .caption = ""}});
    rows.push_back({{&F::Label100, 0}, left + 30, top + 300, width - 60, 400,
                    {.bold = true, .backStyle = Opaque, .align = Centre, .wrap = true, .caption = ""}});
    for (int i = 0; i < F::tileCount(); ++i)
        rows.push_back({{&F::Image1, i}, left, top, width, 0.95 * height, {.stretch = true}});
    rows.push_back({{&F::Label10Shape, 0}, left, top + 1093, width, 193,
                    {.back = kWhite, .backStyle = Opaque, .border = 1, .borderColor = kText}});
    for (int i = 0; i < F::tileCount(); ++i)
        rows.push_back({{&F::Label10, i}, left, top + 1093, width, 193,
                        {.bold = true, .fore = kText, .backStyle = Clear, .align = Centre}});
    return rows;
}

double LS() { return CurrentLayoutScale(); }

double RightOf(const VbControl& c) { return c.Left() + c.Width(); }

} // namespace

frmDialFront2::frmDialFront2()
{
    setScaleSize(11910, 8235);
    setBackColor(Qt::white);
    BuildDesign(*this, DesignTable());
    // The vector is a temporary that lives until the end of this statement, so the span over it is
    // valid during the call only.
    BuildDesign(*this, std::span<const Row>(TileDesign()));
    // Each call sends its shape behind everything else, so the last one, the top band, ends up
    // hindmost.
    for (VbShape* back : {&BGShape(1), &BGShape(0)})
        back->ZOrder(1);

    Text1.setLocked(true);
    Text2.setLocked(true);
    Recorder.Place(11220, 900, 11220, 1230, 300);
    Recorder.statuslabel.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    Recorder.statuslabel.setForeColor(QColor(0xC0, 0x00, 0x00));
    // Each activity's family carries its tile's picture.
    for (int i = 0; i < tileCount(); ++i) {
        const QString picture = frontpage::TilePicture(DialogueTiles()[static_cast<size_t>(i)].code);
        if (QFile::exists(picture))
            Image1(i).trySetPicture(picture);
    }

    frontpage::BindTilePageEvents(*this);
}

bool frmDialFront2::startedWithFile() const { return !ProgramCommandLine().isEmpty(); }

// ---- Load ----------------------------------------------------------------------------

void frmDialFront2::Form_Load()
{
    ProgramState& s = state();
    ResizePic.setToolTipText(UI(444));

    // Blank lines become three spaces for every dialogue window; the preview reads the
    // turns.
    BlankEmptyLines(s);
    Text1.setText(DialoguePreview(DialogueTurns(s)));

    for (int i = 0; i < tileCount(); ++i) {
        Image1(i).setToolTipText(AT(DialogueTiles()[static_cast<size_t>(i)].caption));
        // The caption is read back from the tooltip, so the two cannot differ.
        Label10(i).setCaption(Image1(i).ToolTipText());
    }
    Recorder.Load();
    Text2.setText(AT(288));

    // The tile parts: cover and reason labels and a caption band for every tile.
    for (int i = 1; i < tileCount(); ++i) {
        Label100.Load(i).setVisible(true);
        Label101.Load(i).setVisible(true);
    }
    // The labels just loaded would otherwise lie over the pictures, so the pictures come to the
    // front before the caption bands are made.
    for (int i = 0; i < tileCount(); ++i)
        Image1(i).ZOrder(0);
    frontpage::MakeCaptionBands(*this, tileCount());
    SetFormFonts(*this);

    // Which tiles the exercise allows (and the program has).
    const int pairs = frontpage::FindPairCount([&s](int i) { return s.DialFindPrompts[i]; },
                                               [&s](int i) { return s.DialFindAnswers[i]; });
    // Without a single prompt and answer pair, Find it! has nothing to ask and its tile goes,
    // whatever the activity list says.
    if (pairs < 1)
        Image1(kFindTile).setVisible(false);
    s.ActivityList = frontpage::CompleteActivityList(s.ActivityList, s.SingleGameCode, DialogueTileCodes());
    for (int i = 0; i < tileCount(); ++i) {
        const DialogueTileRow& row = DialogueTiles()[static_cast<size_t>(i)];
        // A tile needs both its code in the list and its window in the program. Clearing the
        // reason as well keeps ArrangeActivityIcons from showing a box for a tile that is not
        // offered.
        if (!s.ActivityList.contains(row.code) || !Host().hasFactory(row.form)) {
            Image1(i).setVisible(false);
            Label100(i).setCaption(QString());
        }
    }
    if (!Host().hasFactory(kWorksheets))
        Command4.setVisible(false);
    // Counted only after every test that can hide a tile, because PlaceTiles picks the grid by
    // this number and gives out one cell for each visible tile.
    m_shown = 0;
    for (int i = 0; i < tileCount(); ++i)
        if (tileVisible(i)) ++m_shown;

    PlaceTiles();
    // The reason boxes take their position from the picture and the caption band, so they come
    // after PlaceTiles.
    for (int i = 0; i < tileCount(); ++i)
        frontpage::PlaceReasonBox(Label101(i), Label100(i), Image1(i), Label10Shape(i).Top(), Shape3.BackColor(),
                                  Label6.ForeColor());

    PlaceHeader();

    const QString kindName = UI(-96);
    const QString fileName = s.ExerciseFileName.isEmpty() ? AT(186) : s.ExerciseFileName;
    setCaption(kindName + QStringLiteral(" - ") + s.AppTitle + QStringLiteral(" - ") + fileName);
    const QString heading = s.UnitCount < 2 ? kindName : QStringLiteral(" Unit ") + QString::number(s.CurrentUnit);
    Label4.setCaption(heading + QStringLiteral(" - ") + s.AppTitle + QStringLiteral(" "));
    frontpage::FitTitleOnStrip(Label4, Label27, 240);
    Label6.setCaption(QStringLiteral(" ") + fileName + QStringLiteral(" "));
    frontpage::FitNameInBand(Label6, Shape3, 1);

    Command1.setCaption(QStringLiteral("<<<  ") + (startedWithFile() ? AT(268) : AT(106)));
    Command4.setCaption(AT(275));
    // PlaceTiles has set the preview's size by now and the page is not scaled yet. Command2_Click
    // multiplies these two values by the current scale, so a size taken after scaling would be
    // scaled twice.
    PreviewDesignHeight = CLng(Text1.Height());
    PreviewDesignWidth = CLng(Text1.Width());
    StretchBands();
    ArrangeActivityIcons();

    FinishLoadFrame(true);
    // This comes last because it may put an activity in the page's place or unload the page; the
    // layout has to be complete before that.
    StartSingleGame();
}

// Moves the visible tiles into the cells of the grid for m_shown tiles, in tile order, and fits
// the preview, its side strip and the background to the same grid. It works in design twips, so it
// runs before the page is scaled.
void frmDialFront2::PlaceTiles()
{
    if (m_shown == 0) {
        // No tile: no grid; the preview keeps its designed place.
        for (int i = 0; i < tileCount(); ++i)
            for (VbControl* part : std::initializer_list<VbControl*>{&Label100(i), &Label101(i), &Label10(i),
                                                                     &Label10Shape(i)})
                part->setVisible(false);
        return;
    }
    const frontpage::TileArea area = DialogueTileArea();
    m_grid = DialogueGridFor(m_shown, area);
    // k counts visible tiles only, so hidden ones leave no hole. If tiles 0, 3 and 8 are visible,
    // they take cells 2, 5 and 8, the right-hand column of the 3 by 3 grid.
    size_t k = 0;
    for (int i = 0; i < tileCount(); ++i) {
        if (!tileVisible(i)) {
            for (VbControl* part : std::initializer_list<VbControl*>{&Label100(i), &Label101(i), &Label10(i),
                                                                     &Label10Shape(i)})
                part->setVisible(false);
            continue;
        }
        const frontpage::TilePlace p = frontpage::PlaceTile(m_grid.grid, area, m_grid.cells.at(k++));
        Image1(i).Move(p.left, p.top, p.width, p.height);
        // An empty reason lies under its picture.
        Label100(i).Move(p.left + 30, p.top + 30, p.width - 60, std::max(0.0, p.height - 60));
        Label10Shape(i).Move(p.stripLeft, p.stripTop, p.stripWidth, p.stripHeight);
        FitCaption(i);
    }

    const PreviewPlace box = DialoguePreviewPlace(m_grid, area, m_shown, Command2.Top(), BGShape(0).Height(),
                                                  BGShape(1).Top());
    Text1.Move(box.left, box.top, box.width, box.height);
    Label11.Move(area.left + 60, box.top, Label11.Width(), box.height);
    Shape6.Move(area.left, area.top, area.right - area.left, area.bottom - area.top);
    Shape6.setVisible(true);
    // This puts the background behind the two bands as well; StretchBands and ArrangeActivityIcons
    // later send the bands behind it again.
    Shape6.ZOrder(1);
}

void frmDialFront2::FitCaption(int index)
{
    const VbShape& band = Label10Shape(index);
    frontpage::FitCaptionOnBand(Label10(index), band, CLng(band.Height() / 27));
}

// Shares the header strip between the file name, the description and the player. At design size
// the name gets 11415 / 3 = 3805, so the description starts at 360 + 3805 + 120 = 4285; with a
// sound it ends 120 before the player at 8880, which leaves it 4475.
void frmDialFront2::PlaceHeader()
{
    const QString sound = state().DialogueSoundPath;
    Label6.setWidth(Shape3.Width() / 3);
    Text2.setLeft(RightOf(Label6) + 120);
    const bool hasSound = !sound.isEmpty();
    MediaPlayer1.setEnabled(hasSound);
    MediaPlayer1.setVisible(hasSound);
    // Without a sound the description ends before the recorder, which lies inside the
    // strip too.
    const double end = hasSound ? MediaPlayer1.Left() : std::min(RightOf(Shape3), Recorder.recbuttonimage(0).Left());
    Text2.setWidth(end - 120 - Text2.Left());
    // The text is fitted to the box, so the width must be final first.
    Text2.FitWholeText(Text2.FontSize(), 6, 0);
    // Only a sound that is there is given to the player (setting it plays it).
    if (hasSound && QFileInfo(sound).isFile())
        MediaPlayer1.setFileName(sound);
}

void frmDialFront2::StretchBands()
{
    for (int i : {0, 1}) {
        BGShape(i).setLeft(0);
        BGShape(i).setWidth(Width());
    }
    // The bottom band grows to the lower edge of a taller window but is not made smaller here.
    BGShape(1).setHeight(std::max(BGShape(1).Height(), ScaleHeight() - BGShape(1).Top()));
    for (VbShape* back : {&BGShape(1), &BGShape(0)})
        back->ZOrder(1);
}

void frmDialFront2::ArrangeActivityIcons()
{
    for (int i = 0; i < tileCount(); ++i)
        frontpage::ShowReasonIfAny(Label100(i), Label101(i), Label10Shape(i).Top(), LS());
    // The order matters: the background goes to the back first and the bands then go behind it.
    // From the back the result is top band, bottom band, tile area.
    Shape6.ZOrder(1);
    for (VbShape* back : {&BGShape(1), &BGShape(0)})
        back->ZOrder(1);
}

// Shows the page, or starts the one activity that the single-game code names. An unknown code or a
// hidden tile leads to the page as usual.
void frmDialFront2::StartSingleGame()
{
    ProgramState& s = state();
    const SingleGameStart start = SingleGameTile(s.SingleGameCode);
    if (start.tile < 0 || !tileVisible(start.tile)) {
        Host().show(*this);
        return;
    }
    // Level 0 means that the code asks for no level, so the one already in the state is kept.
    if (start.gapLevel != 0)
        s.DialogueGapLevel = start.gapLevel;
    // Find it! refuses by its tile's reason; the other activities tell the learner why.
    SetSingleGameRefusal(start.tile == kFindTile ? UI(346) : QString());
    try {
        Image1_Click(start.tile);
    } catch (const VbError&) {
        SetSingleGameRefusal(QString());
        // The page may have been unloaded before the error arose, and an unloaded page must not be
        // shown.
        if (!isUnloaded())
            Host().show(*this);
    }
    SetSingleGameRefusal(QString());
}

// ---- Layout ----------------------------------------------------------------------------

void frmDialFront2::RelayoutHook()
{
    // The layout has already scaled the controls, so the fits below use the new sizes. The title's
    // margin is scaled here as well, since 240 is a design value.
    ArrangeActivityIcons();
    frontpage::FitTitleOnStrip(Label4, Label27, 240 * LS());
    frontpage::FitNameInBand(Label6, Shape3, LS());
    for (int i = 0; i < tileCount(); ++i)
        FitCaption(i);
    StretchBands();
    Text1.KeepWholeLines();
}

void frmDialFront2::Form_Activate()
{
    frontpage::ActivateKindPage(*this, [this] { LayoutFrontPage(); });
}

// ---- Tiles -----------------------------------------------------------------------------

void frmDialFront2::StopSound()
{
    // A player that was given no file has nothing to stop.
    if (!MediaPlayer1.FileName().isEmpty())
        MediaPlayer1.Stop();
}

// Starts the tile's activity in the page's place. If it does not start, the page comes back with
// the tile still offered; Find it! instead loses its picture and shows a reason. The method does
// not test whether the tile is visible, so its callers do that where it matters.
void frmDialFront2::Image1_Click(int index)
{
    if (index < 0 || index >= tileCount())
        return;
    StopSound();
    // The object lives until the method returns, so the early returns end the busy pointer too.
    const frontpage::BusyPointer busy;
    const DialogueTileRow& row = DialogueTiles()[static_cast<size_t>(index)];
    if (!Host().hasFactory(row.form))
        return;
    bool started = false;
    try {
        started = frontpage::StartInPlace(*this, row.form, row.shows, true);
    } catch (const VbError&) {
        // An error during the start is treated like a refusal, so both take the same way back to
        // the page.
        started = false;
    }
    // After a successful start the page may be gone, so no control is touched from here on.
    if (started || isUnloaded())
        return;
    if (index != kFindTile) {
        // The activity has told the learner why; its tile stays offered.
        Host().show(*this);
        return;
    }
    Image1(index).setVisible(false);
    Label100(index).setVisible(false);
    // ArrangeActivityIcons shows a reason only when its text is not empty, so the text is set
    // before the call.
    Label100(index).setCaption(UI(346));
    ArrangeActivityIcons();
}

void frmDialFront2::Label10_Click(int index)
{
    // A caption click must not start a tile whose picture is hidden, and Image1_Click would not
    // stop it.
    if (tileVisible(index))
        Image1_Click(index);
}

// ---- Buttons and leaving ---------------------------------------------------------------

void frmDialFront2::Command2_Click()
{
    const double s = LS();
    // The button's caption is the only record of whether the preview is enlarged. At design scale,
    // with the preview's top at 1860, enlarging gives a height of 7560 - 210 - 1860 = 5490 and a
    // width of 11415 - 480 = 10935.
    if (Command2.Caption() == QStringLiteral("+")) {
        Text1.setHeight(Command1.Top() - 210 * s - Text1.Top());
        Text1.setWidth(Shape3.Width() - 480 * s);
        Command2.setCaption(QStringLiteral("-"));
    } else {
        Text1.setHeight(PreviewDesignHeight * s);
        Text1.setWidth(PreviewDesignWidth * s);
        Command2.setCaption(QStringLiteral("+"));
    }
    // Relayout scales from the tags, so without new ones the next change of window size would
    // bring back the old preview size.
    TagSize(Text1, CLng(Text1.Width()), CLng(Text1.Height()));
    Text1.KeepWholeLines();
    // Taken after KeepWholeLines, so that the strip matches the height the box ends up with.
    Label11.setHeight(Text1.Height());
    TagHeight(Label11, CLng(Label11.Height()));
    // Each call brings its control to the very front, so the button ends above the preview and the
    // preview above the strip. The enlarged preview has to cover the tiles.
    Label11.ZOrder(0);
    Text1.ZOrder(0);
    Command2.ZOrder(0);
}

void frmDialFront2::Command4_Click()
{
    StopSound();
    // The page is hidden, not unloaded, because Form_Unload would clear data of the exercise. The
    // sheet mode is set before the worksheet window opens.
    Host().hide(*this);
    state().SheetMode = QStringLiteral("pupil");
    Host().showByName(kWorksheets);
}

void frmDialFront2::Command1_Click() { Host().unload(*this); }

void frmDialFront2::Form_Unload(int&)
{
    StopSound();
    ProgramState& s = state();
    // The lines themselves stay.
    s.DialogueCountA = 0;
    s.DialogueCountB = 0;
    s.LineJumbleInstructions.clear();
    s.HalfLinesInstructions.clear();
    s.WordJumbleInstructions.clear();
    s.GapDialogueInstructions.clear();
    s.DialogueGapLevel = 0;
    s.DialogueSoundPath.clear();
    s.DialogueSoundName.clear();
    // The slots count from 1 to kFindSlots inclusive.
    for (int i = 1; i <= frontpage::kFindSlots; ++i) {
        s.DialFindPrompts[i].clear();
        s.DialFindAnswers[i].clear();
    }
    s.DialFindKeepOrder = 0;
    s.DialFindInstructions.clear();
    // The file name is dropped only during a course build; otherwise it outlives the page.
    if (s.CourseBuild)
        s.ExerciseFileName.clear();
    KindFrontPageClosing();
}

} // namespace qv
