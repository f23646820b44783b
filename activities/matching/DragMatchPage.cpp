/*
 * Runs the drag-to-match window on top of a DragMatchBoard. Form_Load deals the board, loads the
 * row labels and lays them out; the mouse handlers drag a box together with its text, and on
 * release the board decides the outcome before any answer changes labels. Labels stay with their
 * row: an answer travels as a caption, a font size and a home number copied from one text label to
 * another. Check sends wrong answers back by the same route as a failed drop.
 */
#include "DragMatchPage.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace qv::activity {

namespace {

// The source kind is passed along because an index alone does not tell a slot from a pool place,
// and only a vacated slot gets its number label back.
constexpr int kSlot = 2;   // the dragged answer comes from a slot
constexpr int kPool = 3;   // ... or from the pool

// Reads the label's height, so width, font and wrapping must be final before the call. A label 300
// high over a box at 1000 that is 400 high lands at 1050.
void CentreOn(VbControl& label, const VbControl& box)
{
    label.setTop(box.Top() + (box.Height() - label.Height()) / 2);
}

} // namespace

DragMatchPage::DragMatchPage(const char* formName, const DragPageVariant& variant)
    : ActivityForm(formName), m_variant(variant)
{
    setScaleSize(11910, 8235);
    framePlayer = &MediaPlayer1;
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne, CountTarget::GameItemCount, &NoOfItemsLabel);
    // The pool shows and hides place by place: a place whose answer has gone to a slot
    // stays empty.
    bindAnswerList(
        &HideStuffImage, &ShowStuffImage, [this] { return RowCount; },
        [this](int i, bool) -> std::vector<VbControl*> {
            if (!m_board.inPool(i)) return {};
            return {&Label3(i), &Label3Text(i), &Label6(i)};
        });

    Label2.MouseDown = [this](int i, int b, int s, double x, double y) { Label2_MouseDown(i, b, s, x, y); };
    // The text lies over its box, so both share one set of handlers and a press on either drags
    // the pair.
    Label2Text.MouseDown = Label2.MouseDown;
    Label3.MouseDown = [this](int i, int b, int s, double x, double y) { Label3_MouseDown(i, b, s, x, y); };
    Label3Text.MouseDown = Label3.MouseDown;
    Label2.MouseMove = [this](int i, int b, int s, double x, double y) { Label2_MouseMove(i, b, s, x, y); };
    Label2Text.MouseMove = Label2.MouseMove;
    Label3.MouseMove = [this](int i, int b, int s, double x, double y) { Label3_MouseMove(i, b, s, x, y); };
    Label3Text.MouseMove = Label3.MouseMove;
    Label2.MouseUp = [this](int i, int b, int s, double x, double y) { Label2_MouseUp(i, b, s, x, y); };
    Label2Text.MouseUp = Label2.MouseUp;
    Label3.MouseUp = [this](int i, int b, int s, double x, double y) { Label3_MouseUp(i, b, s, x, y); };
    Label3Text.MouseUp = Label3.MouseUp;
}

// Turns a left edge in design units into one on the form as now scaled: with scale 1.5 and offset
// 200, 1000 becomes 1700. It suits positions only; a width takes the scale without the offset.
double DragMatchPage::ScaledLeft(double designLeft)
{
    return CurrentLayoutOffsetX() + CurrentLayoutScale() * designLeft;
}

void DragMatchPage::KeepLefts(std::initializer_list<VbControl*> controls)
{
    for (VbControl* c : controls)
        TagLeft(*c, CLng(c->Left()));
}

// A width set by the variant wins and is scaled here, while the box's own width is used as it
// stands and only the margin is scaled. Without a variant width, a box of 2000 at scale 1 gives
// 1880 for fitting the font and 1940 for the label, which leaves some slack against extra line
// breaks.
double DragMatchPage::answerFitWidth(const VbLabel& box) const
{
    const double s = CurrentLayoutScale();
    return m_variant.answerWidth > 0 ? m_variant.answerWidth * s : box.Width() - 120 * s;
}

double DragMatchPage::answerLabelWidth(const VbLabel& box) const
{
    const double s = CurrentLayoutScale();
    return m_variant.answerWidth > 0 ? m_variant.answerWidth * s : box.Width() - 60 * s;
}

// Picks a font size that suits the row's inner height, then places the text over its box.
// RowPitch, RowGap and StartFontSize are kept unscaled and multiplied by the scale here, so
// Form_Load must set them before the first call.
void DragMatchPage::fitOver(VbLabel& text, const VbLabel& box, double fitWidth, double width, double left)
{
    const double s = CurrentLayoutScale();
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(width);
    text.setFontSize(FitFontSize(text.Caption(), CLng(fitWidth), CLng(s * (RowPitch - RowGap)),
                                 CLng(s * StartFontSize), 1));
    // Set again after the font change, so that the auto-sizing label wraps at the wanted width
    // before CentreOn reads its height.
    text.setWidth(width);
    text.setAutoSize(true);
    text.setLeft(left);
    CentreOn(text, box);
}

// ---- Building the page

void DragMatchPage::Form_Load()
{
    FrameHead();
    ProgramState& s = state();

    // The sound attached to the exercise plays as the page opens (a file of this
    // computer only); the band of rows then starts below its player.
    bool soundShown = false;
    if (m_variant.attachedSound) {
        // A path alone shows the player and keeps its room in the layout; the file is loaded only
        // when it exists.
        soundShown = !s.AttachedSoundPath.isEmpty();
        MediaPlayer1.setVisible(soundShown);
        if (soundShown && QFileInfo(s.AttachedSoundPath).isFile())
            MediaPlayer1.setFileName(s.AttachedSoundPath);
    }

    // The rows and the pool order.
    const ExercisePairs pairs = ExercisePairs::Of(m_variant.kind);
    // Limited first by the row controls, then by the pairs: a setting of 20 with 12 pairs gives
    // 16, then 12.
    RowCount = std::clamp(s.GameItemCount, 0, kRows);
    RowCount = std::min(RowCount, pairs.count());
    // In these variants Randomize runs before the deal and so affects the draw and the shuffle. In
    // the others it runs after the deal, and only when every pair is played.
    if (!m_variant.exerciseOrderWhenAll) {
        Randomize();
        s.RightCount = 0;
    }
    m_board.deal(pairs, RowCount, m_variant.exerciseOrderWhenAll);
    if (m_variant.exerciseOrderWhenAll && RowCount == pairs.count())
        Randomize();

    // Sixteen rows, those of the game shown.
    for (int i = 0; i < kRows; ++i) {
        if (i > 0)
            for (auto* a : {&Label1, &Label2, &Label3, &Label6}) a->Load(i);
        for (auto* a : {&Label1, &Label2, &Label3, &Label6}) (*a)(i).setVisible(i < RowCount);
        // Row 0 reads "a." and row 15 "p.".
        Label6(i).setCaption(QString(QChar(u'a' + i)) + u'.');
        prepareRow(i, i < RowCount);
    }

    // With scale 1 and offset 0 the column lefts read next are in design units, which is what
    // ScaledLeft expects later.
    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    SlotColumnLeft = Label2(0).Left();
    PoolColumnLeft = Label3(0).Left();
    measureColumns();

    // Unlike the boxes, the texts are loaded only for the rows in play, so code that touches them
    // must stay below RowCount.
    for (int i = 1; i < RowCount; ++i)
        for (auto* a : {&Label1Text, &Label2Text, &Label3Text}) a->Load(i).setVisible(true);
    SetFormFonts(*this);

    for (int i = 0; i < RowCount; ++i) {
        // The home number is the pool place plus one: place 4 carries 5. It goes with the answer
        // from label to label, and homeOf reads it back.
        Label3Text(i).setTag(QString::number(i + 1));
        Label2Text(i).setTag(QString());
        for (auto* a : {&Label1, &Label2, &Label3}) (*a)(i).setCaption(QString());
        showPrompt(i);
        Label3Text(i).setCaption(m_board.poolAnswer(i));
        Label2Text(i).setCaption(QString());
        Label2Text(i).setBackStyle(0);
        // Brings the texts in front of their boxes, which would otherwise cover them when opaque.
        for (auto* a : {&Label1Text, &Label2Text, &Label3Text}) (*a)(i).ZOrder(0);
    }

    Label4.setCaption(s.ExerciseTitle.toString());

    // The band of rows.
    if (m_variant.attachedSound && !soundShown)
        Label1(0).setTop(m_variant.topWithoutSound);
    RowBandSpec spec = m_variant.band;
    // Read only now, because a page without a sound player has just moved the first row.
    spec.top = Label1(0).Top();
    const RowBand band = ComputeRowBand(RowCount, spec);
    RowPitch = band.pitch;
    RowGap = band.gap;
    for (int i = 0; i < kRows && i < RowCount; ++i) {
        for (auto* a : {&Label1, &Label2, &Label3, &Label6}) (*a)(i).setTop(band.rowTop(i));
        // A variant may have no number label for a slot, hence the null test.
        if (VbLabel* number = slotNumber(i)) number->setTop(band.rowTop(i));
        for (auto* a : {&Label1, &Label2, &Label3}) (*a)(i).setHeight(band.boxHeight());
    }
    // One point less for each row, up to a cap: with base 30 and cap 18, ten rows start at 18 and
    // sixteen at 14.
    StartFontSize = std::min(m_variant.startFontCap, m_variant.startFontBase - RowCount);

    for (int i = 0; i < RowCount; ++i) {
        placePrompt(i);
        fitOver(Label3Text(i), Label3(i), answerFitWidth(Label3(i)), answerLabelWidth(Label3(i)),
                PoolColumnLeft + 30 * CurrentLayoutScale());
        Label2Text(i).setLeft(SlotColumnLeft + 30);
        CentreOn(Label2Text(i), Label2(i));
    }

    FrameTail();
}

void DragMatchPage::RelayoutHook()
{
    // Fits the texts again at the new scale. Blank texts are skipped, since an emptied place has
    // nothing to fit, and slot texts use the variant's own refit widths instead of the answer
    // widths.
    const double s = CurrentLayoutScale();
    for (int i = 0; i < RowCount; ++i) {
        refitPrompt(i);
        if (!Label3Text(i).Caption().trimmed().isEmpty())
            fitOver(Label3Text(i), Label3(i), answerFitWidth(Label3(i)), answerLabelWidth(Label3(i)),
                    Label3(i).Left() + 30 * s);
        if (!Label2Text(i).Caption().trimmed().isEmpty())
            fitOver(Label2Text(i), Label2(i), m_variant.slotRefitFit * s, m_variant.slotRefitWidth * s,
                    Label2(i).Left() + 30 * s);
    }
    NoOfItemsLabel.setAutoSize(true);
}

// ---- Dragging

void DragMatchPage::grab(VbLabel& box, VbLabel& text, int button, double x, double y)
{
    // The grab point changes only when the hand accepts the press.
    if (m_hand.press({&box, &text}, button, x, y)) {
        GrabX = m_hand.grabX;
        GrabY = m_hand.grabY;
    }
}

void DragMatchPage::drag(VbLabel& box, VbLabel& text, int button, double x, double y)
{
    m_hand.move({&text, &box}, button, x, y);
}

// A slot's answer can be moved while it is there and not locked; a pool place's while
// the place holds its answer.
bool DragMatchPage::slotMovable(int slot) const { return m_board.slotFilled(slot) && !m_board.locked(slot); }
// The range test must come first, because inPool raises 9 for a place past the last row.
// slotMovable needs no such test, as the board reads a bad slot as empty.
bool DragMatchPage::poolMovable(int place) const { return place < RowCount && m_board.inPool(place); }

void DragMatchPage::Label2_MouseDown(int index, int button, int, double x, double y)
{
    if (slotMovable(index)) grab(Label2(index), Label2Text(index), button, x, y);
}

void DragMatchPage::Label3_MouseDown(int index, int button, int, double x, double y)
{
    if (poolMovable(index)) grab(Label3(index), Label3Text(index), button, x, y);
}

void DragMatchPage::Label2_MouseMove(int index, int button, int, double x, double y)
{
    if (slotMovable(index)) drag(Label2(index), Label2Text(index), button, x, y);
}

void DragMatchPage::Label3_MouseMove(int index, int button, int, double x, double y)
{
    if (poolMovable(index)) drag(Label3(index), Label3Text(index), button, x, y);
}

// The row whose prompt box spans the dropped box's vertical middle (strictly), or -1.
int DragMatchPage::dropRow(const VbLabel& dropped) const
{
    // With boxes 400 high at 1000 and 1500, a middle at 1300 gives row 0, while 1450, in the gap,
    // or exactly 1400 gives -1.
    const double middle = dropped.Top() + dropped.Height() / 2;
    for (int i = 0; i < RowCount; ++i)
        if (Label1(i).Top() < middle && middle < Label1(i).Top() + Label1(i).Height()) return i;
    return -1;
}

// Dropped with its left edge left of the middle of the slot column (over the prompts too).
bool DragMatchPage::onSlotColumn(const VbLabel& dropped) const
{
    // Measured from the stored column, not from Label2(0).Left(), because Label2(0) may be the
    // very box being dragged.
    return dropped.Left() < ScaledLeft(SlotColumnLeft) + Label2(0).Width() / 2;
}

void DragMatchPage::Label2_MouseUp(int index, int button, int, double, double)
{
    if (button != vbLeftButton || !slotMovable(index)) return;
    const int row = dropRow(Label2(index));
    switch (m_board.dropFromSlot(index, row, onSlotColumn(Label2(index)))) {
    case DragMatchBoard::Drop::Placed:
        // The copy comes before emptySlot, which clears the caption that PlaceInSlot reads. The
        // return to the pool below keeps the same order.
        PlaceInSlot(row, Label2Text(index), kSlot);
        emptySlot(index);
        break;
    case DragMatchBoard::Drop::BackInSlot:
        restoreSlot(index);
        break;
    case DragMatchBoard::Drop::BackToPool:
        ReturnToPool(Label2Text(index), kSlot);
        emptySlot(index);
        break;
    // Cannot occur here: slotMovable has already turned away empty and locked slots.
    case DragMatchBoard::Drop::Ignored:
        break;
    }
    update();
}

void DragMatchPage::Label3_MouseUp(int index, int button, int, double, double)
{
    if (button != vbLeftButton || !poolMovable(index)) return;
    const int row = dropRow(Label3(index));
    if (m_board.dropFromPool(index, row, onSlotColumn(Label3(index))) == DragMatchBoard::Drop::Placed) {
        PlaceInSlot(row, Label3Text(index), kPool);
        emptyPoolPlace(index);
    } else {
        // The board still has the answer in its pool place, so source and target are the same
        // label and the call just snaps box and text back to their column.
        ReturnToPool(Label3Text(index), kPool);
    }
    Label3(index).update();
}

// ---- Moving answers

int DragMatchPage::homeOf(const VbLabel& source) const
{
    // Text that is no number gives 0 and a checked-out slot holds -1, so callers test the range
    // before they use home - 1 as an index.
    return CLng(Val(OwnTag(source)));
}

void DragMatchPage::showSlotNumber(int slot, bool shown)
{
    if (VbLabel* number = slotNumber(slot)) number->setVisible(shown);
}

void DragMatchPage::PlaceInSlot(int slot, VbLabel& source, int sourceKind)
{
    const double s = CurrentLayoutScale();
    const int home = homeOf(source);
    VbLabel& text = Label2Text(slot);
    // Hidden while it is refilled, so that no half-placed text shows.
    text.setVisible(false);
    text.setCaption(source.Caption());
    text.setFontSize(source.FontSize());
    // The tag keeps the size for later relayouts.
    TagFontSize(text, source.FontSize());
    text.setAutoSize(true);
    text.setWidth(answerLabelWidth(Label2(slot)));
    text.setWordWrap(true);
    text.setLeft(ScaledLeft(SlotColumnLeft + 30));
    CentreOn(text, Label2(slot));
    showSlotNumber(slot, false);
    // The letter beside the answer's pool place goes too, since that place is now empty.
    if (home >= 1 && home <= RowCount) Label6(home - 1).setVisible(false);
    // Without the home number the answer could not find its pool place again.
    SetOwnTag(text, QString::number(home));
    // After a move from slot to slot, the slot left behind shows its number again.
    if (sourceKind == kSlot) showSlotNumber(source.Index(), true);
    Label2(slot).setBackStyle(1);
    text.setVisible(true);
    update();
}

void DragMatchPage::ReturnToPool(VbLabel& source, int sourceKind)
{
    const int home = homeOf(source);
    const int k = home - 1;
    // An answer without a valid home is left where it is.
    if (k < 0 || k >= RowCount) return;
    VbLabel& box = Label3(k);
    VbLabel& text = Label3Text(k);
    box.setLeft(ScaledLeft(PoolColumnLeft));
    text.setLeft(ScaledLeft(PoolColumnLeft + 30));
    text.setCaption(source.Caption());
    text.setFontSize(source.FontSize());
    text.setAutoSize(true);
    text.setWidth(answerLabelWidth(box));
    text.setWordWrap(true);
    // A drag may have left the box anywhere, so its top comes from the prompt box of the same row,
    // which these handlers do not move. CentreOn needs that top, so this has to come first.
    box.setTop(Label1(k).Top());
    CentreOn(text, box);
    TagFontSize(text, text.FontSize());
    box.setBackStyle(1);
    Label6(k).setVisible(true);
    if (sourceKind == kSlot) showSlotNumber(source.Index(), true);
    SetOwnTag(text, QString::number(home));
    update();
}

// An emptied place (a slot, or a pool place): its box turns transparent, and box and
// text go back to the row's place in their column.
void DragMatchPage::emptyPlace(VbLabel& box, VbLabel& text, double columnLeft, int row)
{
    text.setCaption(QString());
    text.setBackStyle(0);
    box.setBackStyle(0);
    box.Move(ScaledLeft(columnLeft), Label1(row).Top());
    // Not centred, as there is no text to centre; the next answer to arrive is centred when it is
    // placed.
    text.Move(ScaledLeft(columnLeft + 30), Label1(row).Top());
}

void DragMatchPage::emptySlot(int slot) { emptyPlace(Label2(slot), Label2Text(slot), SlotColumnLeft, slot); }

void DragMatchPage::emptyPoolPlace(int place) { emptyPlace(Label3(place), Label3Text(place), PoolColumnLeft, place); }

void DragMatchPage::restoreSlot(int slot)
{
    // The drag changed only positions, so caption, font and home number need no repair.
    Label2(slot).Move(ScaledLeft(SlotColumnLeft), Label1(slot).Top());
    Label2Text(slot).setLeft(ScaledLeft(SlotColumnLeft + 30));
    CentreOn(Label2Text(slot), Label2(slot));
}

// ---- Check

void DragMatchPage::Check_Click()
{
    // The pool shows again, so that the answers coming back can be seen.
    ShowStuffImage_Click();
    // The board has already freed the wrong slots when this returns; the loop below makes the
    // labels follow, using the slots it lists.
    const DragMatchBoard::CheckResult r = m_board.check();
    state().RightCount = r.right;
    for (int slot : r.sentHome) {
        ReturnToPool(Label2Text(slot), kSlot);
        emptySlot(slot);
        // emptySlot leaves the tag alone, so the old home number is overwritten here with one that
        // ReturnToPool ignores.
        SetOwnTag(Label2Text(slot), QStringLiteral("-1"));
    }
    for (int i = 0; i < RowCount; ++i) {
        // slotMovable already refuses locked rows; their controls are disabled as well, and doing
        // so again at a later Check changes nothing.
        if (!m_board.locked(i)) continue;
        Label2(i).setEnabled(false);
        Label2Text(i).setEnabled(false);
    }
    if (r.allRight) {
        afterAllRight();
        // The columns are centred once per deal, while afterAllRight runs at each Check that finds
        // every row right.
        if (r.centreNow) centreColumns();
    }
    // Built last, so the labels are up to date before the notice appears. Two right of three reads
    // 66%.
    const QString prompt = AT(118) + QStringLiteral(" = ") + QString::number(r.percent) + u'%';
    Notice(this, prompt, AT(r.titleText));
}

} // namespace qv::activity
