/*
 * Draws the halves as boxes on a panel and lets the learner drag a second half onto a first.
 * Form_Load starts m_game, loads the controls of the rows and places them at design size;
 * RelayoutHook places them again at the scale in force. Releasing the mouse looks for the row
 * under the box and asks m_game.drop, whose answer decides where the box goes. Command4_Click runs
 * the check and redraws the rows. m_game holds what is attached or joined, so it is changed before
 * the controls that show it.
 */
#include "frmDialogueHalves.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"
#include "dialogue/lines/DialogueSound.h"

namespace qv {

QV_REGISTER_FORM(frmDialogueHalves)

using namespace activity;
using namespace dialogue;

namespace {

using F = frmDialogueHalves;
using Row = ControlRow<F>;

constexpr long long kForm = 0x188562;      // RGB(98, 133, 24)
constexpr long long kBand = 0x0E563A;      // RGB(58, 86, 14)
constexpr long long kGreen = 0x8DDAC5;     // the first halves' boxes and the headings
constexpr long long kInk = 0x404040;
constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1;
constexpr int kRows = kMaxTurns;
constexpr double kFirstLeft = 600;
constexpr double kBoxWidth = 3485;
constexpr double kRightEdge = 11295;
constexpr double kWholeWidth = 10695;
constexpr int kMostNarrowings = 101;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::Shape1},          0,     720,  11910, 6615,   {.back = kBand, .backStyle = Opaque, .border = 0}},
        {{&F::Label5},          600,   420,  10575, 375,    {.font = 9, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label1, 0},       120,   720,  420,   240,    {.font = 9.75, .bold = true, .fore = kGreen, .backStyle = Clear,
                                                             .autoSize = true}, {kRows, 0, 480}},
        {{&F::label3back, 0},   600,   840,  3485,  390,    {.back = kGreen, .backStyle = Opaque, .caption = ""}},
        {{&F::label2back, 0},   7810,  840,  3485,  390,    {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label3, 0},       660,   870,  3365,  330,    {.font = 14, .bold = true, .fore = kInk, .backStyle = Clear,
                                                             .autoSize = true}},
        {{&F::Label2, 0},       7870,  870,  3365,  330,    {.font = 14, .bold = true, .fore = kInk, .backStyle = Clear,
                                                             .autoSize = true}},
        {{&F::checklabel},      600,   7440, 3480,  375,    {.bold = true, .hidden = true}},
        {{&F::MediaPlayer1},    600,   7440, 3255,  615},
        {{&F::HelpPic},         5400,  7440, 375,   375,    {.front = true}},
        {{&F::ResizePic},       5880,  7440, 375,   375,    {.front = true}},
        {{&F::Command4},        6480,  7440, 1215,  375,    {.bold = true}},
        {{&F::Command3},        8760,  7440, 1215,  375,    {.bold = true}},
        {{&F::Command2},        10080, 7440, 1215,  375,    {.bold = true}},
    };
    return kDesign;
}

QString HeadingCaption(int row)
{
    // Two rows make one exchange: row 0 gives "1 A :", row 1 "1 B :" and row 2 "2 A :".
    return QStringLiteral("%1 %2 :").arg(row / 2 + 1).arg(row % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"));
}

bool IsWhite(const VbLabel& l) { return l.ForeColor() == DesignColour(kWhite); }

} // namespace

frmDialogueHalves::frmDialogueHalves() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(DesignColour(kForm));
    BuildDesign(*this, DesignTable());
    bindFrame(&Command3, &Command2);
    bindCheck(&Command4);
    framePlayer = &MediaPlayer1;
    for (int r = 0; r < kRows; ++r)
        Label1(r).setCaption(HeadingCaption(r));
    // The text lies over its box, so both take the same handlers; a press on either one drags the
    // pair, and j is the piece's row in both arrays.
    Label2.MouseDown = label2back.MouseDown = [this](int j, int b, int, double x, double y) { Label2_MouseDown(j, b, x, y); };
    Label2.MouseMove = label2back.MouseMove = [this](int j, int b, int, double x, double y) { Label2_MouseMove(j, b, x, y); };
    Label2.MouseUp = label2back.MouseUp = [this](int j, int b, int, double, double) { Label2_MouseUp(j, b); };
    Command4.Click = [this] { Command4_Click(); };
}

void frmDialogueHalves::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Randomize();

    std::vector<QString> lines;
    for (const Turn& t : DialogueTurns(s))
        lines.push_back(t.text);
    const int n = static_cast<int>(lines.size());
    HalfFontSize = HalfFontStart(n);
    const HalfRowGeometry rows = HalfRows(n);
    const double boxHeight = rows.boxHeight();
    // Uses the start size set just above. The width of 3300 is close to the 3305 that ShrinkWrap
    // allows a wrapped half in a full box (3485 - 180), so the cut is judged by nearly the room
    // the half will get.
    const auto fit = [this, boxHeight](const QString& half) { return FitFontSize(half, 3300, boxHeight, HalfFontSize, 1); };
    // Any result from 0 up is the index of a line with too many words, and -1 is success. The
    // refusal leaves before any row is loaded.
    if (m_game.start(lines, [] { return Rnd(); }, fit) >= 0) {
        MsgBox2(this, UI(552), UI(603), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
                QStringLiteral(" "), QString());
        Refuse();
        return;
    }
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;

    // The headings exist for all kRows from the design and are only shown or hidden. The four
    // arrays below have just element 0 there, so their loading starts at 1.
    for (int r = 0; r < kRows; ++r)
        Label1(r).setVisible(r < n);
    for (int r = 1; r < n; ++r) {
        label3back.Load(r);
        label2back.Load(r);
    }
    for (int r = 1; r < n; ++r) {
        Label3.Load(r);
        Label2.Load(r);
    }
    // Element 0 exists even when the dialogue has no lines, and is hidden then.
    for (auto* a : {&label3back, &label2back, &Label3, &Label2})
        (*a)(0).setVisible(n > 0);
    for (int r = 0; r < n; ++r) {
        // Each control is brought to the front in turn, so the order of this list counts: boxes
        // first, texts after them, or a box would cover its own text.
        for (auto* a : {&label3back, &label2back, &Label3, &Label2}) {
            (*a)(r).setVisible(true);
            (*a)(r).setCaption(QString());
            (*a)(r).ZOrder(0);
        }
    }

    // The rows fill the band.
    for (int r = 0; r < n; ++r) {
        const double top = rows.boxTop(r);
        label3back(r).Move(kFirstLeft, top, kBoxWidth, boxHeight);
        label2back(r).Move(kRightEdge - kBoxWidth, top, kBoxWidth, boxHeight);
        VbLabel& heading = Label1(r);
        heading.setTop(top + (boxHeight - heading.Height()) / 2);
        Label3(r).setForeColor(DesignColour(kInk));
        Label2(r).setForeColor(DesignColour(kInk));
        PieceHomeLeft[static_cast<size_t>(r)] = static_cast<int>(kRightEdge);
    }

    for (int r = 0; r < n; ++r) {
        VbLabel& first = Label3(r);
        first.setCaption(m_game.firstHalf(r));
        // Only a line without words has an empty first half; its row shows neither box nor text on
        // the left.
        if (first.Caption().isEmpty()) {
            first.setVisible(false);
            label3back(r).setVisible(false);
        } else {
            ShrinkWrap(first, label3back(r));
        }
        // A given line has nothing to match, so it stands without a box, in white on the dark band
        // like a joined one. The hidden box still serves FitWhole as the measure of the row.
        if (m_game.secondHalf(r).isEmpty()) {
            label3back(r).setVisible(false);
            first.setForeColor(DesignColour(kWhite));
            Label1(r).setForeColor(DesignColour(kWhite));
        }
        VbLabel& piece = Label2(r);
        VbLabel& box = label2back(r);
        // This asks about the piece dealt to row r, not about line r: a given row can have another
        // line's piece at its right end, while the empty piece of a given line can fall to any
        // row.
        if (!m_game.pieceWaiting(r)) {
            piece.setVisible(false);
            box.setVisible(false);
            continue;
        }
        piece.setCaption(m_game.pieceText(r));
        ShrinkWrap(piece, box);
        // ShrinkWrap has narrowed the box at its old left. Moving it to the right edge (a box 2000
        // wide goes to 9295) leaves the text behind, so PlaceInBox has to follow.
        box.setLeft(s.LayoutOffsetX + kRightEdge - box.Width());
        PieceHomeLeft[static_cast<size_t>(r)] = CLng(box.Left());
        PlaceInBox(piece, box, false);
    }

    Label5.setCaption(s.HalfLinesInstructions);
    LoadDialogueSound(MediaPlayer1);
    Shape1.Move(0, Shape1.Top(), ScaleWidth(), Shape1.Height());
    Shape1.ZOrder(1);
    FrameTail();
}

// A half on its box at the scale in force: one line at the start size, smaller while
// too wide (not below a fortieth of the box's height); still too wide, it wraps at the
// narrowest width that keeps its height. The box then hugs it.
void frmDialogueHalves::ShrinkWrap(VbLabel& text, VbLabel& box)
{
    const double s = CurrentLayoutScale();
    text.setWordWrap(false);
    text.setAutoSize(true);
    text.setFontSize(HalfFontSize * s);
    // The room comes from the box's width on entry, and the end of this method narrows the box to
    // its text; the width it arrives with thus limits the size of the text.
    const double room = box.Width() - 120 * s;
    // A fortieth of the height in twips is half of it in points: 9.75 for a box of 390. The limit
    // is tested before the step, so 10 points may still become 9.
    while (text.Width() > room && text.FontSize() > box.Height() / 40 && text.FontSize() - 1 >= kSmallestFontSize)
        text.setFontSize(text.FontSize() - 1);
    if (text.Width() > room) {
        text.setFontSize(FitFontSize(text.Caption(), CLng(box.Width() - 180 * s), CLng(box.Height()),
                                     CLng(HalfFontSize * s), 1));
        text.setWordWrap(true);
        text.setLeft(box.Left() + 60 * s);
        text.setWidth(room);
        text.setAutoSize(true);   // its height at that width
        // The hidden checklabel gets the same font and caption, so narrower widths can be tried on
        // it while the half itself keeps the height to compare with.
        checklabel.setFontSize(text.FontSize());
        checklabel.setFontBold(true);
        checklabel.setFontItalic(false);
        checklabel.setFontName(QStringLiteral("Arial"));
        checklabel.setCaption(text.Caption());
        checklabel.setWordWrap(true);
        checklabel.setAutoSize(true);
        const auto narrow = [this](double width) {
            checklabel.setWidth(width);
            checklabel.setAutoSize(true);   // its height at that width
        };
        narrow(text.Width());
        // Never narrower than the half's longest word, which would stand out of it.
        double widest = 0;
        for (const QString& word : text.Caption().split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, textMeasurer().TextWidth(word, {text.FontSize(), true}));
        for (int i = 0; i < kMostNarrowings && text.Height() >= checklabel.Height() && checklabel.Width() > 30 * s
                        && checklabel.Width() - 30 * s >= widest + 15;
             ++i)
            narrow(checklabel.Width() - 30 * s);
        // The loop usually stops one step after the height grew, so 60 is added back: one step of
        // 30 and 30 to spare. If the height holds at 2495 and grows at 2465, the text becomes 2525
        // wide.
        text.setWidth(checklabel.Width() + 60 * s);
        text.setAutoSize(true);
    }
    box.setWidth(text.Width() + 120 * s);
    PlaceInBox(text, box, false);
    text.setBackStyle(Clear);
}

void frmDialogueHalves::PlaceInBox(VbLabel& text, const VbLabel& box, bool tag)
{
    // The box needs its final place and the text its final height before this call, as both enter
    // the centring: a text of 330 in a box of 390 starts 30 below the box's top.
    const double s = CurrentLayoutScale();
    text.Move(box.Left() + 60 * s, box.Top() + (box.Height() - text.Height()) / 2);
    if (tag) TagLeftTop(text, CLng(text.Left()), CLng(text.Top()));
}

// A whole line across its row: as far as the row's own piece allows while it waits, to
// the right edge once it has gone.
void frmDialogueHalves::FitWhole(int row)
{
    const double s = CurrentLayoutScale();
    VbLabel& box = label3back(row);
    VbLabel& text = Label3(row);
    // The box starts at 600, so taking 720 off the piece's home left keeps a gap of 120: a home at
    // 9295 gives a width of 8575, ending at 9175. A piece attached to another row still counts as
    // waiting, which keeps its home free for its return.
    box.setWidth(m_game.pieceWaiting(row) ? s * (PieceHomeLeft[static_cast<size_t>(row)] - 720) : s * kWholeWidth);
    // The font is fitted to a width 120 narrower than the text then gets, which leaves slack when
    // the line wraps.
    text.setFontSize(FitFontSize(text.Caption(), CLng(box.Width() - 240 * s), CLng(box.Height()),
                                 CLng(HalfFontSize * s), 1));
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(box.Width() - 120 * s);
    text.setAutoSize(true);
    text.setLeft(box.Left() + 60 * s);
    text.setTop(box.Top() + (box.Height() - text.Height()) / 2);
    TagWidth(box, CLng(box.Width()));
    TagLeftTop(text, CLng(text.Left()), CLng(text.Top()));
    TagSize(text, CLng(text.Width()), CLng(text.Height()));
    TagFontSize(text, text.FontSize());
}

void frmDialogueHalves::RelayoutHook()
{
    const double s = CurrentLayoutScale();
    const int off = CurrentLayoutOffsetX();
    const int n = m_game.lineCount();
    // First halves come before pieces, because an attached piece stands 60 to the right of its
    // row's box and that box gets its width here.
    for (int i = 0; i < n; ++i) {
        if (m_game.whole(i)) {
            FitWhole(i);
        } else {
            Label3(i).setCaption(m_game.firstHalf(i));
            ShrinkWrap(Label3(i), label3back(i));
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!m_game.pieceWaiting(i)) continue;
        VbLabel& box = label2back(i);
        ShrinkWrap(Label2(i), box);
        const int row = m_game.attachedRow(i);
        if (row >= 0) {
            const VbLabel& first = label3back(row);
            box.Move(first.Left() + first.Width() + 60 * s, first.Top());
        } else {
            box.setLeft(off + kRightEdge * s - box.Width());
            // Offset and scale are taken out again, as HalfLineUnder and FitWhole put the scale
            // back themselves. At scale 1.5 and offset 100, a box 3000 wide stands at 14042.5,
            // which is stored as 9295. An attached piece keeps the home it had.
            PieceHomeLeft[static_cast<size_t>(i)] = CLng((box.Left() - off) / s);
        }
        TagLeftTop(box, CLng(box.Left()), CLng(box.Top()));
        PlaceInBox(Label2(i), box, true);
    }
    Shape1.Move(0, Shape1.Top(), ScaleWidth(), Shape1.Height());
    Shape1.ZOrder(1);
    MediaPlayer1.setTop(Command3.Top());
}

// ---- Dragging --------------------------------------------------------------------------

void frmDialogueHalves::Label2_MouseDown(int j, int button, double x, double y)
{
    if (j < 0 || j >= m_game.lineCount() || !m_game.pieceWaiting(j) || IsWhite(Label2(j))) return;
    if (m_hand.press({&label2back(j), &Label2(j)}, button, x, y)) {
        PressX = m_hand.grabX;
        PressY = m_hand.grabY;
    }
}

void frmDialogueHalves::Label2_MouseMove(int j, int button, double x, double y)
{
    if (j < 0 || j >= m_game.lineCount() || !m_game.pieceWaiting(j) || !Visible()) return;
    m_hand.move({&Label2(j), &label2back(j)}, button, x, y);
}

void frmDialogueHalves::Label2_MouseUp(int j, int button)
{
    if (j < 0 || j >= m_game.lineCount() || !m_game.pieceWaiting(j) || button != vbLeftButton) return;
    const VbLabel& box = label2back(j);
    std::vector<HalfBox> rows;
    // All rows go in, so that an index in this list is a row number. Whole rows take part with
    // their hidden boxes; m_game.drop refuses them and the piece goes home.
    for (int r = 0; r < m_game.lineCount(); ++r) {
        const VbLabel& k = label3back(r);
        rows.push_back({k.Left(), k.Top(), k.Width(), k.Height()});
    }
    // With a home at 9295, scale 1 and no offset, the box must lie left of 8365.5 to count as
    // dropped on a row; a small nudge just brings it home.
    const int row = HalfLineUnder({box.Left(), box.Top(), box.Width(), box.Height()},
                                  PieceHomeLeft[static_cast<size_t>(j)], CurrentLayoutScale(), CurrentLayoutOffsetX(),
                                  rows);
    if (row >= 0)
        Label3_DragDrop(row, j);
    else
        Form_DragDrop(j);
    update();
}

void frmDialogueHalves::Label3_DragDrop(int row, int piece)
{
    if (m_game.drop(piece, row) < 0) {
        Form_DragDrop(piece);
        return;
    }
    const double s = CurrentLayoutScale();
    const VbLabel& first = label3back(row);
    VbLabel& box = label2back(piece);
    box.Move(first.Left() + first.Width() + 60 * s, first.Top());
    TagLeftTop(box, CLng(box.Left()), CLng(box.Top()));
    PlaceInBox(Label2(piece), box, true);
}

void frmDialogueHalves::Form_DragDrop(int piece)
{
    // Detaches the piece before it is drawn at home, or the next relayout would put it back beside
    // its row. After a refused drop or a failed check it is already detached, and the call changes
    // nothing.
    m_game.drop(piece, -1);
    const double s = CurrentLayoutScale();
    VbLabel& box = label2back(piece);
    box.Move(CurrentLayoutOffsetX() + kRightEdge * s - box.Width(), label3back(piece).Top());
    TagLeftTop(box, CLng(box.Left()), CLng(box.Top()));
    PlaceInBox(Label2(piece), box, true);
}

// ---- Check -----------------------------------------------------------------------------

void frmDialogueHalves::Join(int row, int piece)
{
    Label3(row).setVisible(false);
    Label2(piece).setVisible(false);
    for (VbLabel* l : {&Label3(row), &Label2(piece), &Label1(row)})
        l->setForeColor(DesignColour(kWhite));
    label3back(row).setVisible(false);
    label2back(piece).setVisible(false);
    // The caption must be complete before FitWhole, which fits the font to it. Both labels stay
    // hidden until then, and only the row's label comes back.
    Label3(row).setCaption(m_game.firstHalf(row) + u' ' + m_game.secondHalf(row));
    Label2(piece).setCaption(QString());
    FitWhole(row);
    Label3(row).setVisible(true);
}

void frmDialogueHalves::Command4_Click()
{
    // The check has settled every row and piece before anything is redrawn, so the calls below
    // already see which pieces are gone.
    const HalfCheck c = m_game.check([](int id) { return AT(id); });
    for (int p : c.sentHome)
        Form_DragDrop(p);
    for (const auto& [row, piece] : c.joinedNow)
        Join(row, piece);
    // Whole rows are fitted again even if they were joined earlier: when the piece resting in row
    // 3 joins row 0, the right end of row 3 becomes free and its line can now run to the edge.
    for (int i = 0; i < m_game.lineCount(); ++i)
        if (m_game.whole(i)) FitWhole(i);
    Notice(this, c.prompt, c.title);
}

} // namespace qv
