/*
 * Shows the front page of a passage exercise: file name, description, sound, a preview of the text
 * and one tile per activity on offer. Form_Load limits the passage, hides the tiles that the data,
 * the activity list or the program do not allow, sizes the preview and spreads the remaining tiles
 * over a grid. It ends by showing the page or starting a single game directly. A tile click opens
 * its activity, and a refusal turns the tile into a text with the reason. Unloading clears the
 * passage data, so windows that still need it are opened with the page merely hidden.
 */
#include "frmExampPupStart.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/frontpage/KindPageParts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace qv {

QV_REGISTER_FORM(frmExampPupStart)

using namespace mixgap;

namespace {

using F = frmExampPupStart;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kTopBand = 0x392093;      // RGB(147, 32, 57)
constexpr long long kBottomBand = 0x5A30B1;   // RGB(177, 48, 90)
constexpr long long kInfoBand = 0xEEE9FA;     // RGB(250, 233, 238)
constexpr long long kInfoBorder = 0xE7E0F8;   // RGB(248, 224, 231)
constexpr long long kText = 0x41394F;         // RGB(79, 57, 65): the file name's colour
constexpr long long kWhite = 0xFFFFFF;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Centre = 2;
// The description's font and the smallest it goes to (11 pixels); more text scrolls.
constexpr double kDescriptionFont = 9.75, kSmallestDescriptionFont = 8;

// The tiles' design places: six to a row from the first tile's place.
constexpr int kTileLeft = 240, kTileTop = 2520, kTileWidth = 1815, kTileHeight = 1215;
// The pitch is the tile size plus a gap of 105 both ways: 1815 + 105 and 1215 + 105.
constexpr int kTilePitchX = 1920, kTilePitchY = 1320;
// The worksheets of a Mix and Gap exercise.
const QString kWorksheets = QStringLiteral("frmMagWS");

// The page, back to front (the tiles follow in TileDesign).
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::BGShape, 0},      0,     0,    12000, 765,    {.back = kTopBand, .backStyle = Opaque, .border = 0}},
        {{&F::BGShape, 1},      0,     7500, 12000, 3000,   {.back = kBottomBand, .backStyle = Opaque, .border = 0}},
        {{&F::Shape4, 0},       0,     705,  12000, 60,     {.back = kBottomBand, .backStyle = Opaque, .border = 0}},
        {{&F::Shape4, 1},       0,     7500, 12000, 60,     {.back = kTopBand, .backStyle = Opaque, .border = 0}},
        {{&F::Label5, 1},       240,   90,   11415, 615,    {.backStyle = Clear, .caption = ""}},
        {{&F::Label5, 0},       240,   90,   11415, 615,    {.font = 26.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}},
        {{&F::Shape3},          240,   840,  11415, 645,    {.back = kInfoBand, .backStyle = Opaque, .border = 1, .borderColor = kInfoBorder}},
        {{&F::Label6},          360,   960,  4215,  495,    {.font = 15.75, .fore = kText, .backStyle = Clear}},
        {{&F::Text2},           4680,  900,  4155,  525,    {.font = kDescriptionFont, .fore = kText, .back = kInfoBand, .border = 0}},
        {{&F::MediaPlayer1},    8970,  855,  2235,  615},
        {{&F::Text1LeftBar},    240,   1560, 11415, 855,    {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Text1},           600,   1560, 11055, 855,    {.font = 14.25, .fore = kText, .back = kWhite, .border = 0}},
        {{&F::Command2},        240,   1560, 255,   255,    {.bold = true, .caption = "+"}},
        {{&F::Command4},        240,   7620, 1815,  495,    {.bold = true}},
        {{&F::Command1},        9840,  7620, 1815,  495,    {.bold = true}},
        {{&F::ResizePic},       9360,  7680, 375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

// The tiles' parts as designed: reason boxes, texts and hidden labels of tiles 0 to 11
// (the load makes the others), every picture and caption, the first caption band.
std::vector<Row> TileDesign()
{
    std::vector<Row> rows;
    // Tile 7 lands at 240 + 1920 = 2160 and 2520 + 1320 = 3840. Tile 5 has the left its column
    // would give, 9840, but a lower top; PlaceTiles takes just its right edge, 11655, as the end
    // of the tile area.
    const auto place = [](int i) {
        const int left = i == 5 ? 9840 : kTileLeft + (i % 6) * kTilePitchX;
        const int top = i == 5 ? 3000 : kTileTop + (i / 6) * kTilePitchY;
        return std::pair{left, top};
    };
    // Rows go from back to front, so the reason parts come before the pictures that cover them and
    // the captions come last.
    for (int i = 0; i < 12; ++i) {
        const auto [left, top] = place(i);
        rows.push_back({{&F::Label102, i}, double(left), double(top), kTileWidth, 300, {.caption = "", .hidden = true}});
        rows.push_back({{&F::Label101, i}, double(left), double(top), kTileWidth, kTileHeight,
                        {.backStyle = Opaque, .caption = ""}});
        rows.push_back({{&F::Label100, i}, double(left + 30), double(top + 300), kTileWidth - 60, 400,
                        {.bold = true, .backStyle = Opaque, .align = Centre, .wrap = true, .caption = ""}});
    }
    for (int i = 0; i < F::tileCount(); ++i) {
        const auto [left, top] = place(i);
        rows.push_back({{&F::Image1, i}, double(left), double(top), kTileWidth, kTileHeight, {.stretch = true}});
    }
    // A single band is designed here, flush with the tile's bottom (1035 + 180 = 1215);
    // MakeCaptionBands supplies the others during the load.
    rows.push_back({{&F::Label10Shape, 0}, kTileLeft, kTileTop + 1035, kTileWidth, 180,
                    {.back = kWhite, .backStyle = Opaque, .border = 1, .borderColor = kText}});
    for (int i = 0; i < F::tileCount(); ++i) {
        const auto [left, top] = place(i);
        rows.push_back({{&F::Label10, i}, double(left), double(top + 1035), kTileWidth, 180,
                        {.bold = true, .fore = kText, .backStyle = Clear, .align = Centre}});
    }
    return rows;
}

double LS() { return CurrentLayoutScale(); }

double RightOf(const VbControl& c) { return c.Left() + c.Width(); }

} // namespace

frmExampPupStart::frmExampPupStart()
{
    setScaleSize(11910, 8235);
    setBackColor(Qt::white);
    // The page's layout (at its activation too) keeps it shown: it is mapped once.
    hideWhileRelayout = false;
    BuildDesign(*this, DesignTable());
    BuildDesign(*this, std::span<const Row>(TileDesign()));
    // ZOrder(1) sends a control to the very back, so the last one sent, BGShape(0), ends up lowest
    // and the thin stripes stay above the broad bands.
    for (VbShape* back : {&Shape4(1), &Shape4(0), &BGShape(1), &BGShape(0)})
        back->ZOrder(1);

    // Both boxes are for reading: their text can be scrolled but not typed over.
    Text1.setLocked(true);
    Text2.setLocked(true);
    MediaPlayer1.setVisible(false);
    Recorder.Place(11280, 855, 11280, 1170, 300);
    Recorder.statuslabel.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    Recorder.statuslabel.setForeColor(QColor(0xC0, 0x00, 0x00));
    // Each activity's family carries its tile's picture.
    for (int i = 0; i < tileCount(); ++i) {
        const QString picture = PassageTilePicture(PassageTiles()[static_cast<size_t>(i)]);
        // A picture that does not exist is skipped, and the tile keeps its caption.
        if (QFile::exists(picture))
            Image1(i).trySetPicture(picture);
    }

    frontpage::BindTilePageEvents(*this);
}

bool frmExampPupStart::startedWithFile() const { return !ProgramCommandLine().isEmpty(); }

// ---- Load ----------------------------------------------------------------------------

void frmExampPupStart::Form_Load()
{
    ProgramState& s = state();

    // The passage: at most 500 words; fewer than two close the page.
    s.MagWordCount = ClampedWordCount(s.MagWordCount);
    // The return matters: the remaining steps would work on a page that has just been unloaded.
    if (s.MagWordCount < 2) {
        Host().unload(*this);
        return;
    }
    // Taken after the limit, so the preview and the worksheet test below use the same length as
    // the tile rules.
    const int n = s.MagWordCount;

    // Tooltips and captions.
    ResizePic.setToolTipText(UI(444));
    for (int i = 0; i < tileCount(); ++i) {
        Image1(i).setToolTipText(AT(PassageTiles()[static_cast<size_t>(i)].caption));
        Label10(i).setCaption(Image1(i).ToolTipText());
    }
    Recorder.Load();

    // The tile parts: reason parts of the later tiles, under their pictures as those of
    // the first tiles are, and a caption band under each caption.
    for (int i = 12; i < tileCount(); ++i) {
        // Elements from 12 on do not exist until Load makes them. Being new, they would lie over
        // their picture, hence the ZOrder on the picture afterwards.
        for (ControlArray<VbLabel>* parts : {&Label102, &Label101, &Label100})
            parts->Load(i).setVisible(true);
        Image1(i).ZOrder(0);
    }
    frontpage::MakeCaptionBands(*this, tileCount());

    // Which tiles the passage, the activity list and the program offer.
    SetFormFonts(*this);
    const PassageData data = PassageDataOf(s);
    // The completed list goes back into the program state as well as serving the tile test below.
    s.ActivityList = CompletePassageList(s.ActivityList, s.SingleGameCode);
    for (int i = 0; i < tileCount(); ++i) {
        const PassageTileRow& row = PassageTiles()[static_cast<size_t>(i)];
        // A tile stays only if the data and the list allow it and its window is registered under
        // the row's form name.
        if (!TileOffered(row, data, s.ActivityList) || !Host().hasFactory(row.form))
            HideTileAtLoad(i);
    }
    if (n < 8 || !Host().hasFactory(kWorksheets))
        Command4.setVisible(false);
    m_offered = 0;
    // Counted after the hiding, because the preview height and the grid both depend on this
    // number.
    for (int i = 0; i < tileCount(); ++i)
        if (tileVisible(i)) ++m_offered;

    // Fewer tiles give the preview more room.
    const int extra = ExtraPreviewHeight(m_offered);
    if (extra > 0) {
        // The first picture's top doubles as the top of the tile area in PlaceTiles, so moving
        // this one tile moves the whole grid. With four tiles, 1800 is added: the tile top goes
        // from its design place 2520 to 4320 and the preview from 855 to 2655 high.
        Image1(0).setTop(Image1(0).Top() + extra);
        Text1.setHeight(Text1.Height() + extra);
        Text1LeftBar.setHeight(Text1.Height());
    }
    // Kept without the layout scale; Command2_Click multiplies it by the current scale when it
    // folds the preview up again.
    PreviewBoxHeight = CLng(Text1.Height());

    // Needs the hidden tiles, the count and the moved first picture from above; the reason boxes
    // that follow take their places from its result.
    PlaceTiles();
    for (int i = 0; i < tileCount(); ++i) {
        Label102(i).setVisible(false);
        frontpage::PlaceReasonBox(Label101(i), Label100(i), Image1(i), Label10Shape(i).Top(), Shape3.BackColor(),
                                  Label6.ForeColor());
    }

    Text1.setText(PreviewText([&s](int i) { return s.MagWords[i]; }, n));

    const QString kindName = UI(-95);
    const QString fileName = s.ExerciseFileName.isEmpty() ? AT(186) : s.ExerciseFileName;
    setCaption(kindName + QStringLiteral(" - ") + s.AppTitle + QStringLiteral(" - ") + fileName);
    // The unit number appears only when there are two units or more.
    const QString heading = s.UnitCount < 2 ? kindName : QStringLiteral(" Unit ") + QString::number(s.CurrentUnit);
    Label5(0).setCaption(heading + QStringLiteral(" - ") + s.AppTitle + QStringLiteral(" "));
    FitTitle(240);

    PlaceBandsAndPlayer();
    Label6.setCaption(QStringLiteral(" ") + fileName + QStringLiteral(" "));
    FitFileName();

    Text2.setText(AT(289));
    Command1.setCaption(QStringLiteral("<<<  ") + (startedWithFile() ? AT(268) : AT(106)));
    Command4.setCaption(AT(275));
    StretchBands();
    ShowReasonLabels();

    FinishLoadFrame(true);
    // Last step of the load, since it either shows the finished page or leaves it at once for an
    // activity.
    StartSingleGame();
}

void frmExampPupStart::HideTileAtLoad(int index)
{
    Image1(index).setVisible(false);
    // PlaceTiles gives a cell to a hidden tile that has a reason text, so the text is emptied to
    // let the tile drop out of the grid.
    Label100(index).setCaption(QString());
}

void frmExampPupStart::PlaceTiles()
{
    // The tile area: from just above the first tile to just above the bottom band,
    // between the first column's left and the last column's right.
    const frontpage::TileArea area{CLng(Image1(0).Top()) - 60, CLng(Image1(0).Left()), CLng(RightOf(Image1(5))),
                                   CLng(BGShape(1).Top()) - 60};
    frontpage::TileGrid grid;
    // With no tile on offer there is nothing to divide the area by, so the grid keeps its initial
    // values and the loop below hides every caption part.
    if (m_offered > 0)
        grid = frontpage::ComputeTileGrid(m_offered, area, PassageGridRule());
    m_tileHeight = grid.height;
    int k = 0;
    for (int i = 0; i < tileCount(); ++i) {
        const bool takesCell = m_offered > 0 && (tileVisible(i) || !Label100(i).Caption().isEmpty());
        if (!takesCell) {
            for (VbControl* part : std::initializer_list<VbControl*>{&Label100(i), &Label101(i), &Label10(i),
                                                                     &Label10Shape(i)})
                part->setVisible(false);
            continue;
        }
        // The cell number k advances only for tiles that take a cell, which closes the gaps: if
        // tiles 0, 3 and 4 remain, they get cells 0, 1 and 2.
        const frontpage::TilePlace p = frontpage::PlaceTile(grid, area, k++);
        Image1(i).Move(p.left, p.top, p.width, p.height);
        Label10Shape(i).Move(p.stripLeft, p.stripTop, p.stripWidth, p.stripHeight);
    }
    // Every band again, from its picture and the tile height.
    for (int i = 0; i < tileCount(); ++i) {
        VbShape& band = Label10Shape(i);
        // The band takes 15 percent of the tile height and sits on the tile's lower edge: a tile
        // 1200 high gets a band of 180 that starts 1020 below its top.
        band.setHeight(0.15 * m_tileHeight);
        band.setTop(Image1(i).Top() + m_tileHeight - band.Height());
        FitCaption(i);
    }
}

void frmExampPupStart::FitCaption(int index)
{
    // The size passed on follows the band: a height of 180 gives 180 / 24 = 7.5.
    const VbShape& band = Label10Shape(index);
    frontpage::FitCaptionOnBand(Label10(index), band, band.Height() / 24);
}

void frmExampPupStart::FitTitle(double margin) { frontpage::FitTitleOnStrip(Label5(0), Label5(1), margin); }

void frmExampPupStart::FitFileName() { frontpage::FitNameInBand(Label6, Shape3, LS()); }

void frmExampPupStart::PlaceBandsAndPlayer()
{
    const QString sound = state().MagSoundPath;
    // The order counts: the name's width fixes where the description starts, and that start fixes
    // its width. From the design places, the name gets 11415 / 3 = 3805 and ends at 4165, the
    // description starts at 4285 and, with a sound, is 8970 - 60 - 4285 = 4625 wide.
    Label6.setWidth(Shape3.Width() / 3);
    Text2.setLeft(RightOf(Label6) + 120);
    // The description ends before the player; without a sound, before the recorder,
    // which lies inside the band too.
    const double end = !sound.isEmpty() ? MediaPlayer1.Left()
                                        : std::min(RightOf(Shape3), Recorder.recbuttonimage(0).Left());
    Text2.setWidth(end - 60 - Text2.Left());
    FitDescription();
    MediaPlayer1.setEnabled(!sound.isEmpty());
    MediaPlayer1.setVisible(!sound.isEmpty());
    // Only a sound that is there is given to the player; a missing one leaves it silent.
    if (!sound.isEmpty() && QFileInfo(sound).isFile())
        MediaPlayer1.setFileName(sound);
}

void frmExampPupStart::StretchBands()
{
    for (ControlArray<VbShape>* bands : {&Shape4, &BGShape})
        for (int i : {0, 1}) {
            (*bands)(i).setLeft(0);
            (*bands)(i).setWidth(Width());
        }
    // The bottom band grows to reach the window's lower edge but never shrinks below the height it
    // has.
    BGShape(1).setHeight(std::max(BGShape(1).Height(), ScaleHeight() - BGShape(1).Top()));
    // Sent back in the constructor's order again, so the bands stay behind everything else on the
    // page.
    for (VbShape* back : {&Shape4(1), &Shape4(0), &BGShape(1), &BGShape(0)})
        back->ZOrder(1);
}

void frmExampPupStart::ShowReasonLabels()
{
    // The reason's place depends on the caption band's top, so this runs after the bands have been
    // set.
    for (int i = 0; i < tileCount(); ++i)
        frontpage::ShowReasonIfAny(Label100(i), Label101(i), Label10Shape(i).Top(), LS());
}

void frmExampPupStart::StartSingleGame()
{
    const int index = PassageTileIndex(state().SingleGameCode);
    // No known single game is named, so this is the ordinary case and the page itself is shown.
    if (index < 0) {
        Host().show(*this);
        return;
    }
    // A single game whose tile was hidden at load cannot run: the refusal text is left for whoever
    // opened the exercise, and the page closes without having been shown.
    if (!tileVisible(index)) {
        SetSingleGameRefusal(UI(532));
        Host().unload(*this);
        return;
    }
    const PassageTileRow& row = PassageTiles().at(static_cast<size_t>(index));
    // Set before the start, so that the text is already there if the activity refuses and closes
    // the page on its way; a row without a refusal text sets an empty one.
    SetSingleGameRefusal(row.refusal != 0 ? UI(row.refusal) : QString());
    try {
        Image1_Click(index);
    } catch (const VbError&) {
        // If the start fails with an error, the page serves as the fallback, unless it was
        // unloaded in the meantime.
        SetSingleGameRefusal(QString());
        if (!isUnloaded())
            Host().show(*this);
    }
    // The text applies to this one start and must not linger for a later one.
    SetSingleGameRefusal(QString());
}

// ---- Layout ----------------------------------------------------------------------------

void frmExampPupStart::FitDescription()
{
    // A legible size (not below 11 pixels) in whole lines that scroll.
    Text2.FitWholeText(kDescriptionFont * LS(), kSmallestDescriptionFont, 60 * LS());
}

void frmExampPupStart::RelayoutHook()
{
    // Title, file name, description and captions are fitted to their text again at the current
    // scale, and the reasons come after the captions. Text1 is last, trimmed so that no line is
    // cut in half.
    FitTitle(120 * LS());
    FitFileName();
    FitDescription();
    StretchBands();
    for (int i = 0; i < tileCount(); ++i)
        FitCaption(i);
    ShowReasonLabels();
    Text1.KeepWholeLines();
}

void frmExampPupStart::Form_Activate()
{
    frontpage::ActivateKindPage(*this, [this] { LayoutFrontPage(); });
}

// ---- Tiles -----------------------------------------------------------------------------

void frmExampPupStart::StopSound()
{
    // The player has a file name only if PlaceBandsAndPlayer found the file; without one there is
    // nothing to stop.
    if (!MediaPlayer1.FileName().isEmpty())
        MediaPlayer1.Stop();
}

void frmExampPupStart::Image1_Click(int index)
{
    StopSound();
    // The busy pointer belongs to this object and ends with the method, on the early returns too.
    const frontpage::BusyPointer busy;
    const PassageTileRow& row = PassageTiles().at(static_cast<size_t>(index));
    if (!Host().hasFactory(row.form))
        return;
    // The last argument tells whether the row has a refusal to trap. True means that there is
    // nothing more to do here.
    if (frontpage::StartInPlace(*this, row.form, row.shows, row.refusal != 0))
        return;
    // The activity refused the passage. In a single game its Return has closed the page.
    if (isUnloaded())
        return;
    // The picture gives way to the reason. The text is set while its label is hidden, and
    // ShowReasonLabels then fits and shows it.
    Image1(index).setVisible(false);
    Label100(index).setVisible(false);
    Label100(index).setCaption(UI(row.refusal));
    ShowReasonLabels();
}

void frmExampPupStart::Label10_Click(int index)
{
    // The caption of a refused tile can still be clicked; the test keeps it from starting the
    // activity again.
    if (tileVisible(index))
        Image1_Click(index);
}

void frmExampPupStart::ShowPictureWhileHeld(int index, bool held)
{
    frontpage::PeekTile(Image1(index), Label100(index), held);
}

// ---- Buttons and leaving ---------------------------------------------------------------

void frmExampPupStart::Command2_Click()
{
    const double s = LS();
    // The button's own caption is the only record of whether the preview is open, so it must
    // change together with the height.
    if (Command2.Caption() == QStringLiteral("+")) {
        // Opened, the box ends 180 above the Return button: at the design places 7620 - 180 - 1560
        // = 5880 high.
        Text1.setHeight(Command1.Top() - 180 * s - Text1.Top());
        Command2.setCaption(QStringLiteral("-"));
    } else {
        Text1.setHeight(PreviewBoxHeight * s);
        Command2.setCaption(QStringLiteral("+"));
    }
    Text1LeftBar.setHeight(Text1.Height());
    // The new heights are tagged once both are set, so the layout's record matches what is on
    // screen.
    TagHeight(Text1LeftBar, CLng(Text1LeftBar.Height()));
    TagHeight(Text1, CLng(Text1.Height()));
    Text1.KeepWholeLines();
    // Raised one after the other: the open box covers the tiles, the text lies over its bar, and
    // the button, raised last, stays within reach.
    Text1LeftBar.ZOrder(0);
    Text1.ZOrder(0);
    Command2.ZOrder(0);
}

void frmExampPupStart::Command4_Click()
{
    StopSound();
    // The page is hidden, not unloaded, because unloading would clear the passage that the
    // worksheets are made from.
    Host().hide(*this);
    state().SheetMode = QStringLiteral("pupil");
    Host().showByName(kWorksheets);
}

void frmExampPupStart::Command1_Click() { Host().unload(*this); }

void frmExampPupStart::Form_QueryUnload(int&, int)
{
    // The close box does what Return does; the page always closes.
}

void frmExampPupStart::Form_Unload(int&)
{
    // The sound stops first, then the passage data goes, and the shared closing step comes last,
    // when nothing here needs the exercise any more. The file name is dropped only during a course
    // build.
    StopSound();
    ClearPassageData(state());
    if (state().CourseBuild)
        state().ExerciseFileName.clear();
    KindFrontPageClosing(CommandLineClosing::EndWhenFolderKept);
}

} // namespace qv
