/*
 * Drives a worksheet form from its record: it fills in captions and descriptions, shows the types
 * that have a registered printer, and hands the chosen type, copies and item count to the print
 * job. Loading works at scale 1 and in a fixed order, as captions are placed from the option
 * buttons and descriptions from the captions; the relayout hook then adjusts the result to the
 * current scale. Clicks and presses on a picture end in ChooseType, which keeps the one chosen
 * type in the shared sheet state. An option button's enabled flag is the record of a type being
 * switched off, and the other controls copy it. Whether the form shows its grid variant is settled
 * once on loading and kept until it unloads.
 */
#include "WorksheetForm.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QGraphicsColorizeEffect>

namespace qv {

using sheets::CountButton;
using sheets::RowRule;

namespace {

// The size at which a caption fits the share of its label's width, one point at a time
// down from the start size.
double FittedCaptionSize(const QString& caption, double labelWidth, double share, double startSize)
{
    // Steps down while the caption is wider than its share: at a share of 0.9, a label 2000 wide
    // lets the text take 1800. The last step may pass the smallest size, so the result is raised
    // to it again; a caption still too wide there is accepted.
    double size = startSize;
    while (size > kSmallestFontSize && textMeasurer().TextWidth(caption, {size, false}) > share * labelWidth)
        size -= 1;
    return std::max(size, kSmallestFontSize);
}

// The texts of a type that is switched off.
const QColor kGreyedText(0x8C, 0x8C, 0x8C);

void Place(VbControl& c, const QRectF& r)
{
    c.setLeft(r.left());
    c.setTop(r.top());
    c.setWidth(r.width());
    c.setHeight(r.height());
}

} // namespace

WorksheetForm::WorksheetForm(const sheets::WorksheetFormRecord& record) : m_record(record)
{
    // Each control array passes the index of the control, and that index is the sheet type
    // throughout the form.
    Option1.Click = [this](int i) { Option1_Click(i); };
    Option1Label.Click = [this](int i) { Option1Label_Click(i); };
    Label1.Click = [this](int i) { Label1_Click(i); };
    // A form that enlarges on holding chooses the type on the press already, so it takes the press
    // and the release in place of the click.
    if (record.holdToEnlarge) {
        Image1.MouseDown = [this](int i, int, int, double, double) { Image1_MouseDown(i); };
        Image1.MouseUp = [this](int i, int, int, double, double) { Image1_MouseUp(i); };
    } else {
        Image1.Click = [this](int i) { Image1_Click(i); };
    }
    Command1.Click = [this] { Command1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    cmdbigchange.Click = [this](int i) { cmdbigchange_Click(i); };
    ResizePic.Click = [this] { ResizePic_Click(); };
    // The timer runs only while a sample is pressed: a press has to last 500 ms before the picture
    // grows.
    Timer2.setInterval(500);
    Timer2.setEnabled(false);
    Timer2.Timer = [this] { Timer2_Timer(); };
}

// Form_Load keeps this answer in m_grid. Later code must read the member, because the kind code is
// shared state and Form_Unload clears it.
bool WorksheetForm::isGrid() const { return m_record.gridType >= 0 && state().ExerciseKindCode.toInt() == 99; }

bool WorksheetForm::typeOffered(int type) const
{
    // False for an index outside the list, and for every type while the list is still empty, as it
    // stays on a one-sheet form.
    return type >= 0 && type < static_cast<int>(m_offered.size()) && m_offered[static_cast<size_t>(type)];
}

bool WorksheetForm::typeSwitchedOff(int type) const { return Option1.exists(type) && !Option1(type).Enabled(); }

// ---- Loading -----------------------------------------------------------------------------

void WorksheetForm::Form_Load()
{
    ProgramState& st = state();
    const sheets::WorksheetFormRecord& r = m_record;

    // Blank texts become three spaces in the program's own state, not in a copy, so the change
    // outlasts the form.
    if (r.blanks == sheets::BlankTexts::Pairs) {
        for (int i = 0; i < st.ItemCount.toInt(); ++i) {
            if (TrimBlanks(st.LeftItems(i).toString()).isEmpty()) st.LeftItems(i) = QStringLiteral("   ");
            if (TrimBlanks(st.RightItems(i).toString()).isEmpty()) st.RightItems(i) = QStringLiteral("   ");
        }
    } else if (r.blanks == sheets::BlankTexts::DialogueLines) {
        // At most seven lines of each speaker are touched: a count of 9 still stops at index 6.
        for (int i = 0; i < std::min(st.DialogueCountA, 7); ++i)
            if (TrimBlanks(st.DialogueLinesA(i)).isEmpty()) st.DialogueLinesA(i) = QStringLiteral("   ");
        for (int i = 0; i < std::min(st.DialogueCountB, 7); ++i)
            if (TrimBlanks(st.DialogueLinesB(i)).isEmpty()) st.DialogueLinesB(i) = QStringLiteral("   ");
    }

    m_grid = isGrid();
    setCaption(UI(m_grid ? r.gridCaption : r.caption));
    // A one-sheet form has no rows of types to lay out, so it leaves here, before m_offered and
    // m_sampleBounds are filled.
    if (r.rows == RowRule::OneSheet) {
        LoadOneSheet();
        return;
    }

    const int n = typeCount();
    for (int i = 0; i < n; ++i) {
        Option1(i).setAutoExclusive(false);   // the form keeps one chosen itself
        Option1(i).setCaption(UI(r.types[static_cast<size_t>(i)].caption));
        Label1(i).setCaption(UI(r.types[static_cast<size_t>(i)].description));
    }
    if (r.countControls) {
        Label2.setCaption(UI(837));
        Label2.setFontSize(FitFontSize(Label2.Caption(), Label2.Width() - 60, Label2.Height(), 9, 1));
    } else {
        // Without count controls the buttons are hidden, and ShowCount and ChooseType skip the
        // count as well.
        for (VbControl* c : {static_cast<VbControl*>(&Label2), static_cast<VbControl*>(&Label3),
                             static_cast<VbControl*>(&Command2), static_cast<VbControl*>(&Command3)})
            c->setVisible(false);
        for (int i : cmdbigchange.indices()) cmdbigchange(i).setVisible(false);
    }
    ResizePic.setToolTipText(UI(444));
    st.LayoutScale = 1;
    LoadButtonsAndHeader();

    // Which tiles show: a built sheet, and for the Grid Match variant its own tile in the
    // place of the one it replaces.
    m_offered.assign(static_cast<size_t>(n), false);
    // With gridType 5 replacing type 2, a grid exercise shows 5 and hides 2, and any other
    // exercise does the reverse. Either one still needs a registered printer to show.
    for (int i = 0; i < n; ++i) {
        bool shows = sheets::FindSheetPrinter(formName(), i) != nullptr;
        if (i == r.gridType) shows = shows && m_grid;
        if (i == r.gridReplaces && m_grid) shows = false;
        m_offered[static_cast<size_t>(i)] = shows;
    }
    // The move needs gridReplaces to be a valid index whenever the variant is on. It comes before
    // the captions are placed and the sample bounds are taken, as both are read from the moved
    // controls.
    if (m_grid) {
        const std::pair<VbControl*, VbControl*> moves[] = {
            {&Image1(r.gridType), &Image1(r.gridReplaces)},   {&Label4(r.gridType), &Label4(r.gridReplaces)},
            {&Option1(r.gridType), &Option1(r.gridReplaces)}, {&Label1(r.gridType), &Label1(r.gridReplaces)},
            {&Shape1(r.gridType), &Shape1(r.gridReplaces)},
        };
        for (const auto& [tile, place] : moves) {
            tile->setLeft(place->Left());
            tile->setTop(place->Top());
        }
    }

    // -1 stands for no type chosen; the count starts at all the items of the exercise.
    sheet.SheetType = -1;
    sheet.SheetCopies = 1;
    sheet.SheetItemCount = st.ItemCount.toInt();
    ShowCount();

    // Caption labels the form does not yet have are loaded here, before the fonts are set and the
    // captions placed.
    for (int i = 1; i < n; ++i) {
        if (!Option1Label.exists(i)) Option1Label.Load(i);
        Option1Label(i).setVisible(true);
    }
    SetFormFonts(*this);

    // The first pass only sets the height of the buttons. The captions are then placed from the
    // buttons, and the second pass below needs the captions' top and width for the descriptions.
    PlaceRows(1, false);
    for (int i = 0; i < n; ++i) PlaceCaptionLabel(i);

    // Greying comes before FitCaptions and the second PlaceRows, which copy the enabled flag of
    // each option button to the controls beside it.
    for (int i = 0; i < n; ++i)
        if (TypeSwitchedOff(r.types[static_cast<size_t>(i)])) GreyType(i);

    for (int i = 0; i < n; ++i) {
        Label4(i).setVisible(false);
        Option1(i).setChecked(false);
    }
    FitCaptions();
    PlaceRows(1, true);
    if (r.smallDescription >= 0 && (st.LangBase == 20000 || st.LangBase == 12000))
        Label1(r.smallDescription).setFontSize(8);

    // The tiles of the types not offered stay hidden.
    m_sampleBounds.assign(static_cast<size_t>(n), QRectF());
    // Hiding comes last, since the caption labels were all made visible above.
    for (int i = 0; i < n; ++i) {
        const bool shows = typeOffered(i);
        for (VbControl* c : {static_cast<VbControl*>(&Image1(i)), static_cast<VbControl*>(&Option1(i)),
                             static_cast<VbControl*>(&Option1Label(i)), static_cast<VbControl*>(&Label1(i)),
                             static_cast<VbControl*>(&Shape1(i))})
            if (!shows) c->setVisible(false);
        if (const sheets::SheetEntry* e = sheets::FindSheetPrinter(formName(), i); e && e->sample)
            Image1(i).trySetPicture(QString::fromLatin1(e->sample));
        // The bounds are kept at scale 1, so that an enlarged sample can be put back at whatever
        // scale the form has by then.
        m_sampleBounds[static_cast<size_t>(i)] = QRectF(Image1(i).Left(), Image1(i).Top(), Image1(i).Width(), Image1(i).Height());
        if (r.holdToEnlarge) Image1(i).setToolTipText(UI(246));
    }

    FinishLoadFrame();
}

void WorksheetForm::LoadOneSheet()
{
    ProgramState& st = state();
    st.LayoutScale = 1;
    SetFormFonts(*this);
    Label1(0).setCaption(UI(579));
    Label1(0).setFontSize(FitFontSize(Label1(0).Caption(), Label1(0).Width(), Label1(0).Height(), 14, 1));
    LoadButtonsAndHeader();
    sheet.SheetType = -1;
    sheet.SheetCopies = 1;
    if (const sheets::SheetEntry* e = sheets::FindSheetPrinter(formName(), 0); e && e->sample)
        Image1(0).trySetPicture(QString::fromLatin1(e->sample));
    // This path returns before FinishLoadFrame, so the design size is recorded here, ahead of
    // TakeOwnFrame.
    DesignWidth = CLng(Width());
    DesignHeight = CLng(Height());
    DesignScaleWidth = ScaleWidth();
    DesignScaleHeight = ScaleHeight();
    TakeOwnFrame();
}

// Print, Return and the header box: the header of the last print or attempt, or in the
// course edition the course's title, fixed.
void WorksheetForm::LoadButtonsAndHeader()
{
    const ProgramState& st = state();
    Command1.setCaption(UI(405));
    Command4.setCaption(UI(449));
    headerlabel.setCaption(UI(839));
    // The label has to carry its caption by now, because the header box starts where the label's
    // text ends.
    PlaceHeader(1);
    if (!st.WorksheetHeader.isEmpty()) headertext.setText(st.WorksheetHeader);
    // The course title is set after the last header, so it wins over it, and the disabled box
    // keeps it from being edited.
    if (st.CourseBuild) {
        headertext.setText(st.AppTitle);
        headertext.setEnabled(false);
    }
}

void WorksheetForm::PlaceHeader(double scale)
{
    // The box fills the gap between the label and ResizePic, 120 free on both sides. At scale 1, a
    // label at 100 and 500 wide with ResizePic at 6000 puts the box at 720 with a width of 5160.
    // Where there is no gap the width is 0, not negative.
    headerlabel.setAutoSize(true);
    const double left = headerlabel.Left() + headerlabel.Width() + 120 * scale;
    headertext.setLeft(left);
    headertext.setWidth(std::max(0.0, ResizePic.Left() - 120 * scale - left));
}

void WorksheetForm::PlaceCaptionLabel(int i)
{
    VbOptionButton& o = Option1(i);
    VbLabel& l = Option1Label(i);
    l.setCaption(o.Caption());
    // The label takes its width from the button before the button shrinks to 200: a button 2400
    // wide gives a label of 2160. A second call would start from 200 and give -40, so this runs
    // once per load.
    l.setWidth(o.Width() - 240);
    l.setLeft(o.Left() + 240);
    l.setTop(o.Top() + (o.Height() - l.Height()) / 2);
    o.setWidth(200);
    l.ZOrder(0);
}

void WorksheetForm::FitCaptions()
{
    for (int i = 0; i < typeCount(); ++i) {
        VbLabel& l = Option1Label(i);
        // Fitting starts from the option button's size and not from the label's own, so a caption
        // made smaller before can grow again when the form does.
        l.setFontSize(FittedCaptionSize(l.Caption(), l.Width(), m_record.captionFit, Option1(i).FontSize()));
        l.setEnabled(Option1(i).Enabled());
    }
    // The caption of the tile the variant hides.
    if (m_record.gridType >= 0) Option1Label(m_grid ? m_record.gridReplaces : m_record.gridType).setVisible(false);
}

// The rows of the forms that lay their options out by rule: the buttons centred in
// their bands, the descriptions fitted and centred beside them (fitOnly: the fitting
// and the descriptions' places once the captions stand).
void WorksheetForm::PlaceRows(double scale, bool fitOnly)
{
    const RowRule rule = m_record.rows;
    // Forms laid out as tiles or as one sheet keep the places they were designed with.
    if (rule == RowRule::Tiles || rule == RowRule::OneSheet) return;
    const int n = typeCount();
    for (int i = 0; i < n; ++i) {
        VbOptionButton& o = Option1(i);
        VbLabel& d = Label1(i);
        double bandTop = 0, band = 0, boxWidth = 0, boxHeight = 0, width = 0, left = d.Left();
        switch (rule) {
        case RowRule::EvenBands: {
            const double y0 = Line1(0).Y1();
            // The space between the two lines is shared equally in whole units: lines at 600 and
            // 4800 with 6 types give bands of 700, and row 2 starts at 2000.
            const double h = std::nearbyint((Line1(1).Y1() - y0) / n);
            bandTop = y0 + i * h;
            band = h;
            // A row that reaches below the top of the first type's marker runs to Line2; a row
            // wholly above it stops at the left edge of the first sample's outline.
            const double right = bandTop + h > Label4(0).Top() ? Line2.X1() : Shape1(0).Left();
            width = right - 120 * scale - d.Left();
            boxWidth = width;
            boxHeight = h - 240 * scale;
            break;
        }
        case RowRule::Rows720: {
            bandTop = (720 * i + 120) * scale;
            band = 720 * scale;
            // At scale 1, with 9000 between the lines and a caption 2400 wide, the text is fitted
            // to 5940 and its label is 6000 wide. The caption's width is read from the control, so
            // it is not multiplied by the scale again.
            const double lists = Line2.X1() - Line3.X1();
            const double caption = Option1Label(i).Width();
            boxWidth = lists - (caption + 660 * scale);
            boxHeight = 690 * scale;
            width = lists - (caption + 600 * scale);
            left = Line3.X1() + caption + 540 * scale;
            break;
        }
        case RowRule::Rows600:
            bandTop = (600 * i + 120) * scale;
            band = 600 * scale;
            boxWidth = 3350 * scale;
            boxHeight = 540 * scale;
            width = 3290 * scale;
            break;
        default:
            break;
        }
        // The first pass ends here for each row; it must not fit descriptions, whose places depend
        // on captions not yet placed.
        if (!fitOnly) {
            o.setTop(bandTop + (band - o.Height()) / 2);
            continue;
        }
        d.setWordWrap(true);
        d.setFontSize(FitFontSize(d.Caption(), boxWidth, boxHeight, 9 * scale, 0));
        d.setMiddle(rule != RowRule::EvenBands);
        if (rule == RowRule::EvenBands)
            Place(d, QRectF(left, Option1Label(i).Top(), width, bandTop + band - Option1Label(i).Top()));
        else
            Place(d, QRectF(left, bandTop, width, band));
        d.setEnabled(o.Enabled());
        Option1Label(i).setEnabled(o.Enabled());
        Image1(i).setEnabled(o.Enabled());
    }
}

// ---- Relayout ------------------------------------------------------------------------------

void WorksheetForm::RelayoutHook()
{
    // The gap of 240 is scaled here, while the button's own position is read as it now stands and
    // needs neither scale nor offset.
    const double scale = CurrentLayoutScale();
    for (int i = 0; i < typeCount(); ++i) {
        VbOptionButton& o = Option1(i);
        VbLabel& l = Option1Label(i);
        l.setLeft(o.Left() + 240 * scale);
        l.setTop(o.Top() + (o.Height() - l.Height()) / 2);
    }
    FitCaptions();
    if (m_record.countControls)
        Label2.setFontSize(FitFontSize(Label2.Caption(), Label2.Width() - 60, Label2.Height(), 9 * scale, 1));
    PlaceHeader(scale);
    if (m_record.rows != RowRule::Tiles) {
        // The descriptions stand where the tags put them; only their size is fitted anew.
        const RowRule rule = m_record.rows;
        for (int i = 0; i < typeCount(); ++i) {
            VbLabel& d = Label1(i);
            double boxWidth = d.Width(), boxHeight = d.Height();
            // These box sizes repeat those in PlaceRows, so a change to a rule's measures has to
            // be made in both places.
            if (rule == RowRule::EvenBands) boxHeight = std::nearbyint((Line1(1).Y1() - Line1(0).Y1()) / typeCount()) - 240 * scale;
            if (rule == RowRule::Rows720) {
                boxWidth = Line2.X1() - Line3.X1() - (Option1Label(i).Width() + 660 * scale);
                boxHeight = 690 * scale;
            }
            if (rule == RowRule::Rows600) {
                boxWidth = 3350 * scale;
                boxHeight = 540 * scale;
            }
            d.setFontSize(FitFontSize(d.Caption(), boxWidth, boxHeight, 9 * scale, 0));
        }
    }
    // The fixed size replaces the fitted one, so it has to follow the loop above.
    const ProgramState& st = state();
    if (m_record.smallDescription >= 0 && (st.LangBase == 20000 || st.LangBase == 12000))
        Label1(m_record.smallDescription).setFontSize(8 * scale);
}

// ---- Choosing ------------------------------------------------------------------------------

void WorksheetForm::ChooseType(int i)
{
    if (i < 0 || i >= typeCount() || typeSwitchedOff(i)) return;
    if (m_record.countControls) {
        // With 20 items, choosing the snake type saves 20 and sets 16; choosing another type
        // brings 20 back and clears the saved count. Choosing the snake type twice keeps the saved
        // 20, since 16 is no longer above the limit.
        if (i == m_record.snakeType && sheet.SheetItemCount > 16) {
            SavedSheetItemCount = sheet.SheetItemCount;
            sheet.SheetItemCount = 16;
        } else if (i != m_record.snakeType && SavedSheetItemCount > 0) {
            sheet.SheetItemCount = SavedSheetItemCount;
            SavedSheetItemCount = 0;
        }
    }
    sheet.SheetType = i;
    // The buttons do not exclude each other by themselves, so every other one is unticked here and
    // its marker hidden.
    for (int k = 0; k < typeCount(); ++k) {
        Option1(k).setChecked(k == i);
        Label4(k).setVisible(false);
    }
    Label4(i).setVisible(true);
    ShowCount();
}

void WorksheetForm::Image1_Click(int index) { ChooseType(index); }

// A type switched off: its four controls deaf to the mouse, its texts in grey and its
// sample picture greyed and faded.
void WorksheetForm::GreyType(int type)
{
    Option1(type).setEnabled(false);
    Option1Label(type).setEnabled(false);
    Label1(type).setEnabled(false);
    Image1(type).setEnabled(false);
    Option1Label(type).setForeColor(kGreyedText);
    Label1(type).setForeColor(kGreyedText);
    // The sample in shades of grey, lightened so that its black shows as the texts' grey.
    QWidget* sample = Image1(type).widget();
    // The effect is made once per picture, so greying a type again is harmless; the widget owns it
    // once it is set.
    if (!sample->graphicsEffect()) {
        auto* grey = new QGraphicsColorizeEffect(sample);
        grey->setColor(kGreyedText);
        grey->setStrength(1);
        sample->setGraphicsEffect(grey);
    }
}

void WorksheetForm::SwitchTypeOff(int type, int choose)
{
    if (type < 0 || type >= typeCount()) return;
    Option1(type).setChecked(false);
    GreyType(type);
    Label4(type).setVisible(false);
    // Without another type to go to, or when told to choose the very type being switched off, the
    // form is left with nothing chosen.
    if (choose >= 0 && choose != type) {
        ChooseType(choose);
    } else {
        sheet.SheetType = -1;
        ShowCount();
    }
}

void WorksheetForm::ShowCount()
{
    if (!m_record.countControls) return;
    // The grid type shows the full number of items but leaves SheetItemCount alone, so the count
    // set before returns with the next type.
    const bool blankGrid = m_grid && sheet.SheetType == m_record.gridType;
    Label3.setCaption(QString::number(blankGrid ? state().ItemCount.toInt() : sheet.SheetItemCount));
}

void WorksheetForm::ApplyCount(CountButton button)
{
    if (m_grid && sheet.SheetType == m_record.gridType) return;   // Blank Grid prints the whole grid
    // Lowering the count by hand drops the saved one; otherwise leaving the snake type would undo
    // the user's choice and bring back, say, 20.
    if (button == CountButton::Less || button == CountButton::MuchLess) SavedSheetItemCount = 0;
    bool limited = false;
    // The test for 0 or more keeps "nothing chosen" from matching a record whose snakeType is also
    // -1.
    const bool snake = sheet.SheetType >= 0 && sheet.SheetType == m_record.snakeType;
    sheet.SheetItemCount = sheets::CountAfter(button, sheet.SheetItemCount, state().ItemCount.toInt(), snake, limited);
    if (limited) MsgBox2(this, UI(838), kProductTitleWord, QStringLiteral("Okay"));
    ShowCount();
}

void WorksheetForm::Command2_Click() { ApplyCount(CountButton::Less); }
void WorksheetForm::Command3_Click() { ApplyCount(CountButton::More); }
void WorksheetForm::cmdbigchange_Click(int index) { ApplyCount(index == 0 ? CountButton::MuchLess : CountButton::MuchMore); }

// ---- Hold to enlarge -------------------------------------------------------------------

QRectF WorksheetForm::designBounds(int type) const
{
    return type >= 0 && type < static_cast<int>(m_sampleBounds.size()) ? m_sampleBounds[static_cast<size_t>(type)]
                                                                       : QRectF();
}

void WorksheetForm::Image1_MouseDown(int i)
{
    // A type switched off starts no timer, so it can be neither chosen nor enlarged.
    if (typeSwitchedOff(i)) return;
    Timer2.setEnabled(true);
    SampleHeld = true;
    ChooseType(i);
}

void WorksheetForm::Timer2_Timer()
{
    // The timer stops at its first tick, so one press enlarges once. A tick that comes after the
    // release finds SampleHeld false and does nothing.
    Timer2.setEnabled(false);
    if (!SampleHeld) return;
    const int i = sheet.SheetType;
    if (i < 0) return;
    const double scale = CurrentLayoutScale();
    const double offset = CurrentLayoutOffsetX();
    const QRectF d = designBounds(i);
    for (int k = 0; k < typeCount(); ++k) Label4(k).setVisible(false);
    // The corner is held at 8760 across and 1680 down at most, so the enlarged sample ends by
    // 11760 and 5880: a tile at 10000, 3000 opens at 8760, 1680. The type with a top of its own
    // starts at 2760 instead. The layout offset applies across only.
    const double top = i == m_record.ownTopType ? 2760 : std::min(d.top(), 1680.0);
    const QRectF big(offset + scale * std::min(d.left(), 8760.0), scale * top, 3000 * scale, 4200 * scale);
    Place(Image1(i), big);
    Place(Shape1(i), big);
    Place(Label4(i), big.adjusted(-60 * scale, -60 * scale, 60 * scale, 60 * scale));
    // Each call brings its control to the front, so the order counts: the marker, larger by 60 on
    // each side, ends up behind the picture, and the outline on top.
    Label4(i).ZOrder(0);
    Image1(i).ZOrder(0);
    Shape1(i).ZOrder(0);
    Label4(i).setVisible(true);
}

void WorksheetForm::Image1_MouseUp(int i)
{
    // A short press comes through here too: stopping the timer cancels the enlargement, and the
    // tile is set back where it already was.
    SampleHeld = false;
    Timer2.setEnabled(false);
    if (i < 0 || i >= typeCount()) return;
    const double scale = CurrentLayoutScale();
    const double offset = CurrentLayoutOffsetX();
    const QRectF d = designBounds(i);
    Label4(i).setVisible(false);
    Image1(i).setVisible(false);
    Shape1(i).setVisible(false);
    // The place is worked out from the bounds kept at loading: at scale 1.5 and offset 200, a left
    // of 1000 becomes 1700. The controls' present places are of no use, as they may be the
    // enlarged ones.
    const QRectF back(offset + scale * d.left(), scale * d.top(), scale * d.width(), scale * d.height());
    Place(Image1(i), back);
    Place(Shape1(i), back);
    Place(Label4(i), back.adjusted(-60 * scale, -60 * scale, 60 * scale, 60 * scale));
    Shape1(i).setVisible(true);
    Image1(i).setVisible(true);
    Label4(i).setVisible(sheet.SheetType == i);
}

// ---- Print and leaving -----------------------------------------------------------------------

void WorksheetForm::Command1_Click() { sheets::RunWorksheetPrint(*this, sheet, headertext.Text()); }

void WorksheetForm::Command4_Click() { Host().unload(*this); }

void WorksheetForm::Form_QueryUnload(int&, int)
{
    // The frame is saved only once a design size has been recorded, and not for one-sheet forms.
    if (DesignWidth > 0 && m_record.rows != RowRule::OneSheet) SaveFrame();
}

void WorksheetForm::Form_Unload(int&)
{
    // The grid variant goes back to its own front page if the record names one, else to the common
    // one. With no name, or no such form found, nothing is shown.
    const QString front = QString::fromLatin1(m_grid && m_record.gridFrontPage ? m_record.gridFrontPage
                                                                                : m_record.frontPage);
    if (!front.isEmpty())
        if (Form* f = Host().find(front)) Host().show(*f);
    // Clearing the code keeps the next worksheet form from opening as a grid; other exercises keep
    // their code.
    if (m_grid) state().ExerciseKindCode = 0;
}

} // namespace qv
