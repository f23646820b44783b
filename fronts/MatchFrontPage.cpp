#include "MatchFrontPage.h"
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
#include <QLayout>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <cmath>

namespace qv {

namespace {

const QColor kNavy(0x3A, 0x46, 0x60);
const QColor kYellow(0xFF, 0xC8, 0x3D);

// Design of the page (twips of its inner area).
constexpr double kScaleWidth = 11895;
constexpr double kScaleHeight = 8100;
constexpr int kTileLeft = 240;        // S
constexpr int kTileRight = 11655;     // V
constexpr int kBottomBandTop = 7440;  // B + 120
constexpr double kHeaderFontSize = 18;
constexpr double kFileNameFontSize = 11;
constexpr double kDescriptionFontSize = 8;
constexpr double kSmallestDescriptionSize = 6;
constexpr double kSmallestFileNameSize = 8;     // a file name stays legible
constexpr double kDescriptionIndent = 60;       // twips between the box's edge and its text

double LS() { return CurrentLayoutScale(); }

// A white panel in a frame of the given colour.
void MakeWhitePanel(VbShape& panel, const QColor& frame)
{
    panel.setBackStyle(1);
    panel.setBackColor(Qt::white);
    panel.setFillStyle(0);
    panel.setFillColor(Qt::white);
    panel.setBorderColor(frame);
    panel.setBorderWidth(2);
}

} // namespace

MatchFrontPage::MatchFrontPage(MatchPageSettings settings, match::TileTable tiles)
    : m_settings(std::move(settings)), m_tiles(std::move(tiles))
{
    setScaleSize(kScaleWidth, kScaleHeight);
    setBackColor(m_settings.tintColour);
    m_area = {m_settings.tileAreaTop, kTileLeft, kTileRight, kBottomBandTop - 120};

    // Background bands, behind everything.
    for (int i : {0, 1}) {
        VbShape& band = BGShape.add(i);
        band.setBackStyle(1);
        band.setBackColor(m_settings.kindColour);
        band.setBorderStyle(0);
        band.lower();
    }
    BGShape(0).Move(0, 0, kScaleWidth, 780);
    BGShape(1).Move(0, kBottomBandTop, kScaleWidth, kScaleHeight - kBottomBandTop);

    // Header: the frame and the text fitted into it.
    VbLabel& headerFrame = Label5.add(1);
    headerFrame.Move(240, 120, 11415, 615);
    headerFrame.setBackColor(kNavy);
    VbLabel& header = Label5.add(0);
    header.Move(240, 180, 11415, 495);
    header.setBackStyle(0);
    header.setForeColor(Qt::white);
    header.setAlignment(2);
    header.setFontBold(true);
    header.setFontSize(kHeaderFontSize);
    headerFrame.lower();
    BGShape(0).lower();

    // File name and description on their panel.
    Shape3.Move(240, 870, 4335, 1065);
    MakeWhitePanel(Shape3, m_settings.kindColour);
    Label6.Move(360, 930, 4095, 495);
    Label6.setBackStyle(0);
    Label6.setForeColor(kNavy);
    Label6.setAlignment(2);
    Label6.setFontBold(true);
    Label6.setFontSize(kFileNameFontSize);
    Text2.Move(360, 1320, 4095, 495);
    Text2.setLocked(true);
    Text2.setBorderStyle(0);
    Text2.setBackColor(Qt::white);
    Text2.setForeColor(kNavy);
    Text2.setFontSize(kDescriptionFontSize);

    // The tile area's frame.
    MakeWhitePanel(Shape6, m_settings.kindColour);
    Shape6.setVisible(false);

    // The tiles, on the design grid of 6 x 4.
    for (int i = 0; i < tileCount(); ++i) {
        const double left = kTileLeft + (i % 6) * 1920, top = m_settings.tileAreaTop + (i / 6) * 1320;
        VbLabel& panel = Label101.add(i);
        panel.Move(left, top, 1815, 1050);
        panel.setVisible(false);
        VbLabel& reason = Label100.add(i);
        reason.Move(left + 30, top + 300, 1755, 400);
        reason.setBackStyle(0);
        reason.setAlignment(2);
        reason.setWordWrap(true);
        reason.setFontBold(true);
        reason.setVisible(false);
        VbImage& picture = Image1.add(i);
        picture.setStretch(true);
        picture.Move(left, top, 1815, 1155);
        VbShape& strip = Label10Shape.add(i);
        strip.Move(left, top + 1035, 1815, 180);
        strip.setBackStyle(1);
        strip.setBackColor(kYellow);
        strip.setFillStyle(0);
        strip.setFillColor(kYellow);
        strip.setVisible(false);
        VbLabel& caption = Label10.add(i);
        caption.Move(left, top + 1035, 1815, 180);
        caption.setAlignment(2);
        caption.setForeColor(kNavy);
        caption.setFontBold(true);
    }
    Image1.Click = [this](int i) { Image1_Click(i); };
    Label10.Click = [this](int i) { Label10_Click(i); };
    Label100.MouseDown = [this](int i, int, int, double, double) { HoldPanel_MouseDown(i); };
    Label101.MouseDown = [this](int i, int, int, double, double) { HoldPanel_MouseDown(i); };
    Label100.MouseUp = [this](int i, int, int, double, double) { HoldPanel_MouseUp(i); };
    Label101.MouseUp = [this](int i, int, int, double, double) { HoldPanel_MouseUp(i); };

    // The bottom band: Return, Worksheets, the sound player and the resize picture.
    Command1.Move(240, 7560, 1935, 450);
    Command1.setFontBold(true);
    Command1.Click = [this] { Command1_Click(); };
    Command4.Move(2295, 7560, 1935, 450);
    Command4.setFontBold(true);
    Command4.Click = [this] { Command4_Click(); };
    Label8.Move(4560, 7500, 3480, 540);
    Label8.setBackColor(Qt::white);
    Label8.setBorderStyle(1);
    Label8.setVisible(false);
    MediaPlayer1.Move(4620, 7545, 3360, 450);
    MediaPlayer1.setVisible(false);
    ResizePic.setStretch(true);
    ResizePic.Move(11280, 7582, 375, 375);
    ResizePic.trySetPicture(QStringLiteral(":/pictures/common/resize.svg"));
    ResizePic.Click = [this] { ResizePic_Click(); };
    flowerpic.setStretch(true);
    flowerpic.Move(0, 0, 1815, 1215);
    flowerpic.trySetPicture(QStringLiteral(":/pictures/common/flower.svg"));
    flowerpic.setVisible(false);
    blankbutton.Move(0, 0, 0, 0);
    NoActivities.Move(kTileLeft, 2130, kTileRight - kTileLeft, 1215);
    NoActivities.setBackStyle(0);
    NoActivities.setForeColor(kNavy);
    NoActivities.setVisible(false);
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
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
    return band;
}

// ---- State the page reads -----------------------------------------------------------

int MatchFrontPage::itemCount() const { return state().ItemCount.toInt(); }

bool MatchFrontPage::startedWithFile() const { return !ProgramCommandLine().isEmpty(); }

match::PageData MatchFrontPage::pageData() const
{
    match::PageData d;
    d.n = itemCount();
    d.textGames = state().TextGamesEnabled;
    d.hang = state().HangmanStyle == QStringLiteral("hang");
    return d;
}

bool MatchFrontPage::tileVisible(int index) const { return Image1(index).Visible(); }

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
    PrepareData();
    const match::PageData data = pageData();

    // Tooltips and captions.
    ResizePic.setToolTipText(UI(444));
    for (int i = 0; i < tileCount(); ++i) {
        const match::TileRow& row = m_tiles[static_cast<size_t>(i)];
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
        strip.ZOrder(0);
        caption.ZOrder(0);
        caption.setBackStyle(0);
    }

    SetFormFonts(*this);
    AfterTileLabels();

    // Availability by the data; activities not in this program are not offered.
    ApplyLoadRules(data);
    for (int i = 0; i < tileCount(); ++i)
        if (!Host().hasFactory(match::TileForm(m_tiles[static_cast<size_t>(i)], data.hang)))
            HideTileAtLoad(i);

    NormalisePairs();

    state().ActivityList = match::CompleteActivityList(state().ActivityList, match::TileCodes(m_tiles),
                                                       m_settings.trainerCode, !state().ExerciseFileName.isEmpty(),
                                                       state().ExerciseIsPackage, state().SingleGameCode,
                                                       trainerEnabled());
    for (int i = 0; i < tileCount(); ++i)
        if (!match::ListOffers(state().ActivityList, m_tiles[static_cast<size_t>(i)].code))
            HideTileAtLoad(i);

    ArrangeTileGrid();
    PlaceHoldPanels();

    // Header, file name and window caption.
    const QString kindName = UI(-m_settings.kindName);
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

    StartSingleGame();
}

void MatchFrontPage::ApplyLoadRules(const match::PageData& data)
{
    for (int i = 0; i < tileCount(); ++i) {
        const match::TileRow& row = m_tiles[static_cast<size_t>(i)];
        if (row.hiddenAtLoad && row.hiddenAtLoad(data))
            HideTileAtLoad(i);
    }
}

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
        NoActivities.setVisible(true);
        FitNoActivities();
        return;
    }
    NoActivities.setVisible(false);
    const match::TileGrid grid = TileGridFor(c);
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
        Label10Shape(i).Move(p.stripLeft, p.stripTop, p.stripWidth, p.stripHeight);
        FitTileCaption(i);
    }
    const match::Rect frame = match::TileFrame(c, m_area);
    Shape6.Move(frame.left, frame.top, frame.width, frame.height);
    Shape6.setVisible(true);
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
    frontpage::FitCaptionOnBand(Label10(index), strip, CLng(strip.Height() / 27));
}

void MatchFrontPage::PlaceHoldPanels()
{
    for (int i = 0; i < tileCount(); ++i)
        frontpage::PlaceReasonBox(Label101(i), Label100(i), Image1(i), Label10Shape(i).Top(), holdPanelBackColour(),
                                  holdPanelTextColour());
}

void MatchFrontPage::ArrangeActivityIcons()
{
    setDefaultPointer();
    const double s = LS();
    for (int i = 0; i < tileCount(); ++i)
        if (!Label100(i).Caption().isEmpty())
            frontpage::ShowReason(Label100(i), Label101(i), Label10Shape(i).Top(), s);
    Shape6.ZOrder(1);
    for (int i : {1, 0})
        BGShape(i).ZOrder(1);
}

// ---- Header and file name -----------------------------------------------------------

void MatchFrontPage::FitHeader()
{
    VbLabel& text = Label5(0);
    const VbLabel& frame = Label5(1);
    text.setAutoSize(true);
    while (text.Width() > frame.Width() - 120 * LS() && text.FontSize() > 6)
        text.setFontSize(text.FontSize() - 1);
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
    Text2.FitWholeText(kDescriptionFontSize * LS(), kSmallestDescriptionSize, kDescriptionIndent * LS());
}

void MatchFrontPage::PlaceBands()
{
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
    if (Visible())
        blankbutton.setFocus();
}

void MatchFrontPage::FitNoActivities()
{
    if (!NoActivities.Visible())
        return;
    const double s = LS();
    const double left = CurrentLayoutOffsetX() + m_area.left * s, width = (m_area.right - m_area.left) * s;
    const double top = m_area.top * s, height = (m_area.bottom - m_area.top) * s;
    FitIntoFrame(NoActivities, left, top, width, height, 14 * s);
}

void MatchFrontPage::RelayoutHook()
{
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
        if (platform::display().screenWidthTwips() > Width() || platform::display().screenHeightTwips() > Height()) {
            TakeFullScreen(*this);
            LayoutFrontPage();
        }
        return;
    }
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
    label.setFontSize(FitFontSize(label.Caption(), width - 180 * s, height, startSize, 1));
    label.setWidth(width - 120 * s);
    // The text as the label draws it stays inside its frame.
    label.ShrinkToFit(height, kSmallestFontSize);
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
    if (Image1(index).Visible())
        Image1_Click(index);
}

void MatchFrontPage::HoldPanel_MouseDown(int index) { Image1(index).setVisible(true); }

void MatchFrontPage::HoldPanel_MouseUp(int index)
{
    if (!Label100(index).Caption().isEmpty())
        Image1(index).setVisible(false);
}

void MatchFrontPage::RefuseTile(int index, int refusalText)
{
    Image1(index).setVisible(false);
    Label100(index).setVisible(false);
    Label100(index).setCaption(UI(refusalText));
    ArrangeActivityIcons();
}

bool MatchFrontPage::StartTile(int index)
{
    const match::TileRow& row = m_tiles.at(static_cast<size_t>(index));
    const match::PageData data = pageData();
    setBusyPointer();
    if (m_settings.reseed)
        Randomize();
    state().GameItemCount = match::CappedItemCount(itemCount());
    BeforeStart(index);
    if (m_settings.kindCode != 0)
        state().ExerciseKindCode = m_settings.kindCode;

    const QString form = match::TileForm(row, data.hang);
    if ((row.inert && row.inert(data)) || !Host().hasFactory(form)) {
        setDefaultPointer();
        return false;
    }
    if (row.launch)
        row.launch();

    if (row.refusal != 0) {
        if (frontpage::StartInPlace(*this, form, row.shows, true))
            return true;
        RefuseTile(index, row.refusal);
        return false;
    }

    if (row.errorsIgnored) {
        bool failed = false;
        try {
            Host().loadByName(form);
        } catch (const VbError&) {
            failed = true;
        }
        Form* activity = Host().find(form);
        if (failed && !(activity && activity->Visible())) {
            // Nothing took the page's place: the learner stays on the page.
            setDefaultPointer();
            return false;
        }
        Host().hide(*this);
        if (row.shows == match::Shows::Page && activity) {
            try {
                Host().show(*activity);
            } catch (const VbError&) {
            }
        }
        return true;
    }

    return frontpage::StartInPlace(*this, form, row.shows, false);
}

bool MatchFrontPage::singleGameReachable(int index) const
{
    const match::TileRow& row = m_tiles.at(static_cast<size_t>(index));
    const match::PageData data = pageData();
    if (row.inert && row.inert(data))
        return false;
    if (!Host().hasFactory(match::TileForm(row, data.hang)))
        return false;
    return row.single == match::SingleStart::Direct || tileVisible(index);
}

void MatchFrontPage::StartSingleGame()
{
    const int index = tileIndex(state().SingleGameCode);
    if (state().SingleGameCode.isEmpty() || index < 0) {
        Host().show(*this);
        return;
    }
    if (!singleGameReachable(index)) {
        Host().unload(*this);
        return;
    }
    bool started = false;
    try {
        started = StartTile(index);
    } catch (const VbError&) {
        started = false;
    }
    if (!started && !isUnloaded())
        Host().show(*this);
}

// ---- Buttons and leaving -------------------------------------------------------------

void MatchFrontPage::Command1_Click() { Host().unload(*this); }

void MatchFrontPage::Command4_Click()
{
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
    if (m_refused)
        return;
    if (!MediaPlayer1.FileName().isEmpty())
        MediaPlayer1.Stop();
    LeavingPage();
    KindFrontPageClosing();
}

} // namespace qv
