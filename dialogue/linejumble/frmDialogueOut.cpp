/*
 * Shows the dialogue's lines as draggable rows and scores their order. Row k has a frame, a text
 * and a heading, reached through FrameAt, TextAt and HeadingAt; even k use A's arrays and odd k
 * B's. Form_Load deals the lines into m_board, places the frames and fits each text. A drag moves
 * frame and text together; on release DropTarget picks a row, GoHome puts the pair back, and
 * m_board.drop tells which rows Refresh must rewrite. Frames thus belong to positions, and only
 * the lines travel between them.
 */
#include "frmDialogueOut.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"
#include "dialogue/lines/DialogueSound.h"

namespace qv {

QV_REGISTER_FORM(frmDialogueOut)

using namespace activity;
using namespace dialogue;

namespace {

using F = frmDialogueOut;
using Row = ControlRow<F>;

constexpr long long kForm = 0x713C59;      // RGB(89, 60, 113)
constexpr long long kBand = 0x8C5A70;      // RGB(112, 90, 140)
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kBlack = 0x000000;
constexpr unsigned kDragged = 192;         // dark red: the line being dragged
constexpr unsigned kRight = 0x80FFFF;      // light yellow: a right row while the score shows
constexpr int Clear = 0, Opaque = 1;
constexpr int kRowsEach = kMaxLinesEach;
// Lines start 30 inside the frame, at 1110, and end at 11310, which leaves 225 free before the
// frame's right edge at 11535.
constexpr double kTextWidth = 10200;
constexpr double kHeadingRight = 975;

// The rows as designed: A's row i at position 2i, B's at 2i + 1, 480 twips apart.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::Shape1},          0,     600,  11910, 6855,   {.back = kBand, .backStyle = Opaque, .border = 0}},
        {{&F::Label5},          1080,  180,  10455, 375,    {.font = 10, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label1, 0},       1080,  720,  10455, 375,    {.fore = kBlack, .back = kWhite, .backStyle = Opaque, .caption = ""},
                                                            {kRowsEach, 0, 960}},
        {{&F::Label2, 0},       1080,  1200, 10455, 375,    {.fore = kBlack, .back = kWhite, .backStyle = Opaque, .caption = ""},
                                                            {kRowsEach, 0, 960}},
        {{&F::Label1Text, 0},   1110,  735,  10200, 345,    {.font = 14, .bold = true, .fore = kBlack, .backStyle = Clear,
                                                             .wrap = true, .autoSize = true}},
        {{&F::Label2Text, 0},   1110,  1215, 10200, 345,    {.font = 14, .bold = true, .fore = kBlack, .backStyle = Clear,
                                                             .wrap = true, .autoSize = true}},
        {{&F::Label3, 0},       0,     720,  975,   375,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = Clear,
                                                             .align = 1}, {kRowsEach, 0, 960}},
        {{&F::Label4, 0},       0,     1200, 975,   375,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = Clear,
                                                             .align = 1}, {kRowsEach, 0, 960}},
        {{&F::MediaPlayer1},    1080,  7560, 3255,  615},
        {{&F::HelpPic},         6120,  7560, 375,   375,    {.front = true}},
        {{&F::ResizePic},       6600,  7560, 375,   375,    {.front = true}},
        {{&F::Command2},        7200,  7560, 1215,  375,    {.bold = true}},
        {{&F::Command3},        8640,  7560, 1215,  375,    {.bold = true}},
        {{&F::Command4},        10080, 7560, 1215,  375,    {.bold = true}},
    };
    return kDesign;
}

} // namespace

frmDialogueOut::frmDialogueOut() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(DesignColour(kForm));
    BuildDesign(*this, DesignTable());
    bindFrame(&Command3, &Command4);
    bindCheck(&Command2);
    framePlayer = &MediaPlayer1;
    // Each frame's own tag holds its row's position.
    for (int i = 0; i < kRowsEach; ++i) {
        Label1(i).setTag(QString::number(2 * i));
        Label2(i).setTag(QString::number(2 * i + 1));
        Label3(i).setCaption(SpeakerCaption(2 * i));
        Label4(i).setCaption(SpeakerCaption(2 * i + 1));
    }
    // Makes a handler for one side, 0 for A and 1 for B, so that index i becomes position 2 * i +
    // side: Label2(2) is row 5. Frame and text share the handlers, so a press on either one drags
    // the row.
    auto down = [this](int side) {
        return [this, side](int i, int b, int, double x, double y) { Row_MouseDown(2 * i + side, b, x, y); };
    };
    auto move = [this](int side) {
        return [this, side](int i, int b, int, double x, double y) { Row_MouseMove(2 * i + side, b, x, y); };
    };
    auto up = [this](int side) { return [this, side](int i, int b, int, double, double) { Row_MouseUp(2 * i + side, b); }; };
    Label1.MouseDown = Label1Text.MouseDown = down(0);
    Label2.MouseDown = Label2Text.MouseDown = down(1);
    Label1.MouseMove = Label1Text.MouseMove = move(0);
    Label2.MouseMove = Label2Text.MouseMove = move(1);
    Label1.MouseUp = Label1Text.MouseUp = up(0);
    Label2.MouseUp = Label2Text.MouseUp = up(1);
    Command2.Click = [this] { Command2_Click(); };
}

// k = 5 is Label2(2), since 5 / 2 rounds down to 2. Text labels after the first of each side exist
// only once Form_Load has loaded them.
VbLabel& frmDialogueOut::FrameAt(int k) { return k % 2 == 0 ? Label1(k / 2) : Label2(k / 2); }
VbLabel& frmDialogueOut::TextAt(int k) { return k % 2 == 0 ? Label1Text(k / 2) : Label2Text(k / 2); }
VbLabel& frmDialogueOut::HeadingAt(int k) { return k % 2 == 0 ? Label3(k / 2) : Label4(k / 2); }

// Works for a frame and for a text alike, since Form_Load copies each frame's tag to its text.
int frmDialogueOut::PositionOf(const VbControl& c) { return CLng(Val(OwnTag(c))); }

void frmDialogueOut::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Randomize();

    // The dialogue's turns (a speaker's missing turn is a blank line), dealt.
    std::vector<QString> expected;
    for (const Turn& t : DialogueTurns(s))
        expected.push_back(t.text);
    const int n = static_cast<int>(expected.size());
    // An odd count gives A the extra turn: n = 5 makes three A rows and two B rows.
    const int rowsA = (n + 1) / 2, rowsB = n / 2;
    for (int i = 0; i < kRowsEach; ++i) {
        Label1(i).setVisible(i < rowsA);
        Label3(i).setVisible(i < rowsA);
        Label2(i).setVisible(i < rowsB);
        Label4(i).setVisible(i < rowsB);
    }
    m_board.deal(expected, [] { return Rnd(); });
    // Kept in design units; FitRow, GoHome and Refresh multiply it by the layout scale.
    RowLeft = Label1(0).Left();

    for (int i = 1; i < rowsA; ++i) Label1Text.Load(i).setVisible(true);
    for (int i = 1; i < rowsB; ++i) Label2Text.Load(i).setVisible(true);
    // Element 0 comes from the design table whatever the dialogue holds, so it must be hidden when
    // its speaker has no turn.
    Label1Text(0).setVisible(rowsA > 0);
    Label2Text(0).setVisible(rowsB > 0);
    SetFormFonts(*this);
    // The frames below get their tops and heights in unscaled design units, so the scale is set to
    // 1 and the offset to 0 first.
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;

    for (int k = 0; k < n; ++k) {
        VbLabel& text = TextAt(k);
        text.setBackStyle(Clear);
        text.setCaption(m_board.at(k).text);
        // The frame is opaque, so the text has to lie in front of it.
        text.ZOrder(0);
        // DropOnRow and GoHome read the dragged text's position from this tag.
        text.setTag(FrameAt(k).Tag());
    }

    RowFontSize = LineRowFontSize(n);
    Rows = LineRows(n);
    // The frames are placed before the fitting starts, because FitRow centres heading and text on
    // them.
    for (int k = 0; k < n; ++k) {
        VbLabel& frame = FrameAt(k);
        frame.setTop(Rows.rowTop(k));
        frame.setHeight(Rows.rowHeight());
    }
    for (int k = 0; k < n; ++k)
        FitRow(k);

    Label5.setCaption(s.LineJumbleInstructions);
    LoadDialogueSound(MediaPlayer1);

    Shape1.Move(0, Shape1.Top(), ScaleWidth(), Shape1.Height());
    Shape1.ZOrder(1);
    FrameTail();
}

// The heading and the line of a row at the scale in force, the line fitted to its caption.
void frmDialogueOut::FitRow(int k)
{
    const double s = CurrentLayoutScale();
    const int off = CurrentLayoutOffsetX();
    VbLabel& frame = FrameAt(k);
    VbLabel& heading = HeadingAt(k);
    heading.setAutoSize(true);
    // The font must be set before the position: the auto-sized width decides where the left edge
    // goes so that the heading ends at 975 * s from the offset.
    heading.setFontSize(RowFontSize * s);
    heading.setLeft(off + kHeadingRight * s - heading.Width());
    heading.setTop(frame.Top() + (frame.Height() - heading.Height()) / 2);

    VbLabel& text = TextAt(k);
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(kTextWidth * s);
    text.setFontSize(FitFontSize(text.Caption(), CLng(kTextWidth * s), CLng(Rows.rowHeight() * s),
                                 CLng(RowFontSize * s), 1));
    // Set again so that the full width holds whatever the font change did to the auto-sized label.
    text.setWidth(kTextWidth * s);
    text.setLeft(off + (RowLeft + 30) * s);
    CentreText(k);
    // The board keeps the fitted size with the line, so the size goes along when the line moves to
    // another row.
    m_board.setFontSize(k, text.FontSize());
}

void frmDialogueOut::CentreText(int k)
{
    VbLabel& frame = FrameAt(k);
    VbLabel& text = TextAt(k);
    // Uses the text's present height, so caption, font and width must be set before the call.
    text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2);
}

void frmDialogueOut::RelayoutHook()
{
    // No frame is moved here: FitRow takes each frame's top and height as it finds them.
    for (int k = 0; k < rowCount(); ++k)
        FitRow(k);
    Shape1.Move(0, Shape1.Top(), ScaleWidth(), Shape1.Height());
    Shape1.ZOrder(1);
}

// ---- Dragging --------------------------------------------------------------------------

void frmDialogueOut::Row_MouseDown(int k, int button, double x, double y)
{
    if (k < 0 || k >= rowCount()) return;
    if (!m_hand.press({&FrameAt(k), &TextAt(k)}, button, x, y)) return;
    PressX = m_hand.grabX;
    PressY = m_hand.grabY;
    TextAt(k).setForeColor(VbColor(kDragged));
}

void frmDialogueOut::Row_MouseMove(int k, int button, double x, double y)
{
    if (k < 0 || k >= rowCount() || !Visible()) return;
    m_hand.move({&FrameAt(k), &TextAt(k)}, button, x, y);
}

void frmDialogueOut::Row_MouseUp(int k, int button)
{
    if (k < 0 || k >= rowCount() || button != vbLeftButton) return;
    const VbLabel& frame = FrameAt(k);
    std::vector<RowBox> rows;
    // Taken from the frames as they stand, in the same units as the dragged centre, so nothing is
    // converted. Row k is in the list too, but DropTarget skips it; a click without a move
    // therefore gives -1 and the row goes home.
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back({r, FrameAt(r).Top(), FrameAt(r).Height()});
    const int target = DropTarget(k, frame.Top() + frame.Height() / 2, rows);
    if (target < 0)
        Form_DragDrop(TextAt(k));
    else if (target % 2 == 0)
        Label1_DragDrop(target / 2, TextAt(k));
    else
        Label2_DragDrop(target / 2, TextAt(k));
    update();
}

void frmDialogueOut::Label1_DragDrop(int index, VbLabel& source) { DropOnRow(Label1(index), source); }
void frmDialogueOut::Label2_DragDrop(int index, VbLabel& source) { DropOnRow(Label2(index), source); }
void frmDialogueOut::Form_DragDrop(VbLabel& source) { GoHome(source); }

void frmDialogueOut::DropOnRow(VbLabel& target, VbLabel& source)
{
    // Every line keeps the size it shows at.
    for (int k = 0; k < rowCount(); ++k)
        m_board.setFontSize(k, TextAt(k).FontSize());
    const int from = PositionOf(source), onto = PositionOf(target);
    // The frame must be back before Refresh, which centres the text on it. If drop reports no
    // change, as for the row right below, this return is all that happens.
    GoHome(source);
    for (int k : m_board.drop(from, onto))
        Refresh(k);
}

void frmDialogueOut::GoHome(VbLabel& source)
{
    // Done before the range test, so the drag colour goes even when the position is out of range.
    source.setForeColor(DesignColour(kBlack));
    const int k = PositionOf(source);
    if (k < 0 || k >= rowCount()) return;
    const double s = CurrentLayoutScale();
    const int off = CurrentLayoutOffsetX();
    VbLabel& frame = FrameAt(k);
    frame.Move(off + RowLeft * s, Rows.homeTops[static_cast<size_t>(k)] * s);
    VbLabel& text = TextAt(k);
    text.setLeft(off + (RowLeft + 30) * s);
    CentreText(k);
    TagLeftTop(text, CLng(text.Left()), CLng(text.Top()));
}

void frmDialogueOut::Refresh(int k)
{
    const double s = CurrentLayoutScale();
    VbLabel& text = TextAt(k);
    text.setCaption(m_board.at(k).text);
    // No new fitting is needed: the rows share one width and height, so a size fitted in one row
    // fits in the others.
    text.setFontSize(m_board.at(k).fontSize);
    TagFontSize(text, text.FontSize());
    text.setLeft(CurrentLayoutOffsetX() + (RowLeft + 30) * s);
    CentreText(k);
    TagLeftTop(text, CLng(text.Left()), CLng(text.Top()));
}

// ---- Check -----------------------------------------------------------------------------

void frmDialogueOut::Command2_Click()
{
    const JumbleCheck c = m_board.check([](int id) { return AT(id); });
    // Right rows stay coloured while Notice runs; the loop after it turns the frames white again,
    // hidden ones included.
    for (int k = 0; k < rowCount(); ++k)
        if (c.right[static_cast<size_t>(k)]) FrameAt(k).setBackColor(VbColor(kRight));
    Notice(this, c.prompt, c.title);
    for (int i = 0; i < kRowsEach; ++i) {
        Label1(i).setBackColor(DesignColour(kWhite));
        Label2(i).setBackColor(DesignColour(kWhite));
    }
}

} // namespace qv
