/*
 * Runs the Mix - Single window, where word labels are dragged between a pool and an answer row.
 * Form_Load cuts and shuffles the passage, fits the font, makes the labels and flows the pool. A
 * drag runs through Word_MouseDown, Word_MouseMove and Word_MouseUp, which finds what the word was
 * dropped on and calls one of the four DragDrop methods. These change m_rows first, then copy its
 * captions to the labels with ShowRow, and last place the labels, since placing depends on their
 * widths. A label keeps its index and row throughout; a dragged one is put back in its row's flow
 * with whatever caption now belongs there.
 */
#include "frmMixSingle.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"

namespace qv {

QV_REGISTER_FORM(frmMixSingle)

using namespace activity;
using mixgap::MixRow;

namespace {

using F = frmMixSingle;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kPage = 0xFF8080;      // RGB(128, 128, 255)
constexpr long long kPanel = 0xFFC0C0;     // RGB(192, 192, 255)
constexpr long long kPanelEdge = 0x00C0C0; // RGB(192, 192, 0)
constexpr long long kFrame = 0x00FFFF;     // RGB(255, 255, 0)
constexpr long long kRight = 0x80FFFF;     // RGB(255, 255, 128)
constexpr long long kWhite = 0xFFFFFF;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Centre = 2;

// Places are in twips of the unscaled 11910 x 8235 form. The yellow frames stand out 120 twips on
// each side of the panel faces, and Label4 and Label3 cover the faces of Shape1 0 and 1 exactly,
// so testing a point against the labels tests it against the visible panels. The array is static
// because the returned span only refers to it.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::Shape1, 2},       240,   720,  11415, 2775,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kFrame}},
        {{&F::Shape1, 3},       240,   4440, 11415, 2775,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kFrame}},
        {{&F::Shape1, 0},       360,   840,  11175, 2535,   {.borderColor = kPanelEdge, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Shape1, 1},       360,   4560, 11175, 2535,   {.borderColor = kPanelEdge, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Label4},          360,   840,  11175, 2535,   {.backStyle = Clear}},
        {{&F::Label3},          360,   4560, 11175, 2535,   {.backStyle = Clear}},
        {{&F::Label5},          345,   3600, 11175, 240,    {.font = 9.75, .fore = kWhite, .backStyle = Clear, .align = Centre}},
        {{&F::Label1, 0},       360,   1000, 255,   375,    {.font = 20, .backStyle = Clear, .autoSize = true, .hidden = true}},
        {{&F::Label2, 0},       360,   4700, 255,   375,    {.font = 20, .backStyle = Clear, .autoSize = true, .hidden = true}},
        {{&F::MediaPlayer1},    360,   7440, 3255,  615},
        {{&F::Command2},        7560,  7440, 1575,  615,    {.bold = true}},
        {{&F::Command4},        9360,  7440, 975,   615,    {.bold = true}},
        {{&F::Command3},        10560, 7440, 975,   615,    {.bold = true}},
        {{&F::HelpPic},         6360,  7560, 375,   375,    {.front = true}},
        {{&F::ResizePic},       6840,  7560, 375,   375,    {.front = true}},
    };
    return kDesign;
}

// Design places of the rows: the words start 160 twips into the answer panel; the
// answer row's first line is at 1000, the pool's at 4700.
constexpr double kRowInset = 160;
constexpr double kAnswerTop = 1000;
constexpr double kPoolTop = 4700;
// The word labels the design has room for (more are made for a longer passage).
constexpr int kDesignLabels = 81;

double FirstTop(MixRow row) { return row == MixRow::Answer ? kAnswerTop : kPoolTop; }

} // namespace

frmMixSingle::frmMixSingle() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kPage));
    BuildDesign(*this, DesignTable());
    bindFrame(&Command4, &Command3);
    bindCheck(&Command2);
    framePlayer = &MediaPlayer1;
    // Binds one set of mouse handlers to both label arrays. The row is captured by value, so it is
    // still there for the handlers once the constructor has returned.
    const auto handlers = [this](ControlArray<VbLabel>& words, MixRow row) {
        words.MouseDown = [this, row](int i, int b, int, double x, double y) { Word_MouseDown(row, i, b, x, y); };
        words.MouseMove = [this, row](int i, int b, int, double x, double y) { Word_MouseMove(row, i, b, x, y); };
        words.MouseUp = [this, row](int i, int b, int, double, double) { Word_MouseUp(row, i, b); };
    };
    handlers(Label1, MixRow::Answer);
    handlers(Label2, MixRow::Pool);
    Command2.Click = [this] { Command2_Click(); };
}

// The const_cast lets const methods such as RowOf's neighbours Word and Words hand out labels that
// can be changed.
ControlArray<VbLabel>& frmMixSingle::Words(MixRow row) const
{
    return const_cast<ControlArray<VbLabel>&>(row == MixRow::Answer ? Label1 : Label2);
}

VbLabel& frmMixSingle::Word(MixRow row, int index) const { return Words(row)(index); }

// Reads the tag that Form_Load gives each label. It tells the label's array, and so its row,
// because labels do not change arrays; a tag other than "1" counts as the pool.
MixRow frmMixSingle::RowOf(const VbLabel& word) const
{
    return OwnTag(word) == QStringLiteral("1") ? MixRow::Answer : MixRow::Pool;
}

void frmMixSingle::Form_Load()
{
    FrameHead();
    ProgramState& s = state();

    m_cut = mixgap::CutMixPieces([&s](int i) { return s.MagWords[i]; }, s.MagWordCount,
                                 mixgap::MixLetters(ExerciseCharset()));
    const int n = m_cut.count();
    const mixgap::MixShuffle shuffle = mixgap::ShufflePieces(m_cut.shown);
    // The program-wide copy is written once here; later drags change m_rows and leave it as it
    // was.
    mixgap::KeepShuffle(shuffle);

    m_font = mixgap::FitWordFont(m_cut.shown, [](const QString& text, int size, bool bold) {
        return textMeasurer().TextWidth(text, MeasureFont{double(size), bold, false});
    });
    // All n pieces can end up in one row, so each array needs at least n labels from index 1. A
    // passage of 100 pieces gets 101, and one of 20 gets the 81 of the design.
    m_labels = std::max(kDesignLabels, n + 1);
    for (int i = 1; i <= m_labels; ++i) {
        Label1.Load(i);
        Label2.Load(i);
    }
    // Starts at 0, so the hidden design label gets the same font and tag as the loaded ones.
    for (int i = 0; i <= m_labels; ++i) {
        for (VbLabel* word : {&Label1(i), &Label2(i)}) {
            word->setFontName(QStringLiteral("Arial"));
            word->setAutoSize(true);
            word->setFontSize(m_font.size);
            word->setFontBold(m_font.bold());
        }
        Label1(i).setTag(QStringLiteral("1"));
        Label2(i).setTag(QStringLiteral("2"));
    }
    for (VbLabel* panel : {&Label3, &Label4}) {
        panel->setFontSize(m_font.size);
        panel->setFontBold(m_font.bold());
    }

    // The pool, laid out in design twips.
    m_rows.start(shuffle.pieces);
    // Captions go in before the loop below, because FlowWord is given the width of each auto-sized
    // label.
    ShowRow(MixRow::Pool);
    double x = Label4.Left() + kRowInset, y = kPoolTop;
    // The same rule as Rule(), at scale 1 and with no offset. By the design table, lines start at
    // 520 and words must end before 11265, which is 270 short of the panel's right edge at 11535.
    // At 20 points the lines are 560 apart, with 200 between words.
    const mixgap::FlowRule rule{Label4.Left() + kRowInset, Label3.Width() + 90, 28.0 * m_font.size,
                                10.0 * m_font.size};
    for (int i = 1; i <= n; ++i) {
        VbLabel& word = Label2(i);
        const mixgap::FlowPlace at = mixgap::FlowWord(word.Width(), x, y, rule);
        word.Move(at.left, at.top);
    }
    // Rounded to whole twips, as KeepNext does after later moves. The answer row has no word yet,
    // so its next place is the start of its first line.
    m_poolNext = {double(CLng(x)), double(CLng(y))};
    m_answerNext = {Label4.Left() + kRowInset, kAnswerTop};
    Label5.setCaption(s.MixInstructions);
    PlayPassageSound(MediaPlayer1);

    FrameTail();
}

QPointF frmMixSingle::nextDesignPlace(MixRow row) const { return row == MixRow::Answer ? m_answerNext : m_poolNext; }

// The flow rule at the scale now in force. Label4.Left is already a position, but the limit is
// built from a width, so the horizontal offset has to be added to make it an x. At scale 1.5 and
// 20 points the pitch is 840 and the gap 300.
mixgap::FlowRule frmMixSingle::Rule() const
{
    const double s = CurrentLayoutScale();
    return {Label4.Left() + kRowInset * s, Label3.Width() + 90 * s + CurrentLayoutOffsetX(), 28 * s * m_font.size,
            10 * s * m_font.size};
}

void frmMixSingle::ShowRow(MixRow row)
{
    const int count = m_rows.count(row);
    // Runs over all the labels, not just the row's words, so that a row that has lost a word
    // clears and hides the label at its old end. Nothing is moved here; the caller places the
    // words afterwards.
    for (int i = 1; i <= m_labels; ++i) {
        VbLabel& word = Word(row, i);
        word.setCaption(m_rows.word(row, i));
        word.setVisible(i <= count);
    }
}

// Turns a place on the window back into design twips, so that it still holds if the scale or
// offset changes before the next append. At scale 1.5 and offset 100, x = 1000.4 is rounded to
// 1000 and kept as 600; AppendLast turns that back into 1000. Only x has an offset.
void frmMixSingle::KeepNext(MixRow row, double x, double y)
{
    const double s = CurrentLayoutScale();
    const QPointF design{(CLng(x) - CurrentLayoutOffsetX()) / s, CLng(y) / s};
    (row == MixRow::Answer ? m_answerNext : m_poolNext) = design;
}

// Needs the captions in place, since the widths come from them. An empty row skips the loop and
// its next place returns to the start of the first line.
void frmMixSingle::FlowRow(MixRow row)
{
    const mixgap::FlowRule rule = Rule();
    double x = rule.startX, y = FirstTop(row) * CurrentLayoutScale();
    for (int i = 1; i <= m_rows.count(row); ++i) {
        VbLabel& word = Word(row, i);
        const mixgap::FlowPlace at = mixgap::FlowWord(word.Width(), x, y, rule);
        word.Move(at.left, at.top);
        HandDrag::keepPlace(word);
    }
    KeepNext(row, x, y);
}

// Leaves the row's other words where they are. The model must already hold the new word at the end
// and ShowRow must have given it its caption; with an empty row this would pick label 0.
void frmMixSingle::AppendLast(MixRow row)
{
    const double s = CurrentLayoutScale();
    const QPointF next = nextDesignPlace(row);
    double x = CurrentLayoutOffsetX() + s * next.x(), y = s * next.y();
    VbLabel& word = Word(row, m_rows.count(row));
    const mixgap::FlowPlace at = mixgap::FlowWord(word.Width(), x, y, Rule());
    word.Move(at.left, at.top);
    HandDrag::keepPlace(word);
    KeepNext(row, x, y);
}

void frmMixSingle::Word_MouseDown(MixRow row, int index, int button, double, double)
{
    VbLabel& word = Word(row, index);
    // The drag is given the word's middle as its grip, whatever point of the word was pressed. The
    // pickup place is stored only when the press is accepted, and ShortMove measures from it on
    // release.
    if (m_hand.press({&word}, button, word.Width() / 2, word.Height() / 2)) {
        PickupLeft = word.Left();
        PickupTop = word.Top();
    }
}

void frmMixSingle::Word_MouseMove(MixRow row, int index, int button, double x, double y)
{
    if (m_hand.move({&Word(row, index)}, button, x, y))
        update();
}

// Moved less than half its size each way since it was picked up.
bool frmMixSingle::ShortMove(const VbLabel& word) const
{
    // Both directions must stay under half: a word 600 wide and 400 high still counts as a short
    // move at 299 across and 199 down, but not at 300 across.
    return std::abs(word.Left() - PickupLeft) < word.Width() / 2 && std::abs(word.Top() - PickupTop) < word.Height() / 2;
}

void frmMixSingle::Word_MouseUp(MixRow row, int index, int button)
{
    // Only the left button drags; a release of another one leaves the word where it is.
    if (button != vbLeftButton || index < 1 || index > m_rows.count(row))
        return;
    VbLabel& dragged = Word(row, index);
    const QPointF c = CentreOf(dragged);
    const bool shortMove = ShortMove(dragged);
    // Looks for the row's word under the dragged word's centre. The dragged label holds its own
    // centre, so after a longer move it is left out; otherwise it could be found in place of the
    // word beneath it. After a short move it may be hit, and dropping a word on itself changes
    // nothing in the model.
    const auto hit = [&](MixRow panelRow) -> std::optional<int> {
        const int k = FirstHolding(c, 1, m_rows.count(panelRow), [&](int i) -> const VbControl* {
            const VbLabel& w = Word(panelRow, i);
            if (!w.Visible() || (&w == &dragged && !shortMove))
                return nullptr;
            return &w;
        });
        return k > 0 ? std::optional<int>(k) : std::nullopt;
    };
    mixgap::MixRelease release{.dragged = row};
    release.inAnswerPanel = HoldsStrictly(Label4, c);
    if (release.inAnswerPanel)
        release.answerHit = hit(MixRow::Answer);
    // The pool is tried only when the answer panel does not hold the centre, and a word is looked
    // for only in the panel that does.
    release.inPoolPanel = !release.inAnswerPanel && HoldsStrictly(Label3, c);
    if (release.inPoolPanel)
        release.poolHit = hit(MixRow::Pool);
    // A word number of 0 means no word was hit, and the panel's handler puts the word at the end
    // of the row. A release outside both panels comes back as the word's own row with 0, so it
    // takes that path too.
    const mixgap::MixDrop drop = mixgap::DecideMixDrop(release);
    if (drop.row == MixRow::Answer)
        drop.word ? Label1_DragDrop(drop.word, dragged) : Label4_DragDrop(dragged);
    else
        drop.word ? Label2_DragDrop(drop.word, dragged) : Label3_DragDrop(dragged);
    update();
}

void frmMixSingle::Label1_DragDrop(int index, VbLabel& source) { DropOnWord(MixRow::Answer, index, source); }
void frmMixSingle::Label2_DragDrop(int index, VbLabel& source) { DropOnWord(MixRow::Pool, index, source); }
void frmMixSingle::Label4_DragDrop(VbLabel& source) { DropOnPanel(MixRow::Answer, source); }
void frmMixSingle::Label3_DragDrop(VbLabel& source) { DropOnPanel(MixRow::Pool, source); }

// Onto word `index` of a row: both rows flowed.
void frmMixSingle::DropOnWord(MixRow to, int index, VbLabel& source)
{
    const MixRow from = RowOf(source);
    // The label's index is its place in the row, so it can be passed straight to the model.
    m_rows.dropOnWord(from, source.Index(), to, index);
    // Both rows are placed anew even when the model left the order alone, because the dragged
    // label still lies where it was released and FlowRow brings it back. Within one row the second
    // round repeats the first with the same result.
    for (MixRow row : {to, from}) {
        ShowRow(row);
        FlowRow(row);
    }
}

// Onto a row's panel: within the row it is flowed; from the other row the word is
// appended at the row's next place and the giving row is flowed.
void frmMixSingle::DropOnPanel(MixRow to, VbLabel& source)
{
    const MixRow from = RowOf(source);
    m_rows.dropOnPanel(from, source.Index(), to);
    ShowRow(to);
    if (from == to) {
        FlowRow(to);
        return;
    }
    // With A B C in the pool and B dropped on the empty answer panel, Label1(1) shows B. In the
    // pool, label 2 then shows C and label 3 is hidden. Flowing the pool also returns the dragged
    // label 2 to its line.
    AppendLast(to);
    ShowRow(from);
    FlowRow(from);
}

void frmMixSingle::Command2_Click()
{
    const int j = m_rows.leadingRight(m_cut.shown);
    for (int i = 1; i <= j; ++i) {
        Label1(i).setBackColor(VbColor(kRight));
        Label1(i).setBackStyle(Opaque);
    }
    const int n = m_cut.count();
    // The complete case is tested first, so a passage with no pieces counts as complete. With 3
    // leading words right out of 5, the prompt is "3" followed directly by text 209; with none
    // right it is text 208.
    const QString prompt = j == n ? AT(140) + u' ' + AT(149) : j > 0 ? QString::number(j) + AT(209) : AT(208);
    MsgBox2(this, prompt, QStringLiteral("Quarvelin"), QStringLiteral("Okay"), QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral(" "), QString());
    // Undoes the colouring for the same j labels once MsgBox2 returns. The colour belongs to the
    // label, not the word, so left in place it would show behind whatever caption came there next.
    for (int i = 1; i <= j; ++i) {
        Label1(i).setBackStyle(Clear);
        Label1(i).setBackColor(VbColor(kWhite));
    }
}

// Sets auto-sizing again on both arrays, spare labels included, because FlowRow and AppendLast
// rely on widths that follow the captions. Before Form_Load has set m_labels, this reaches label 0
// alone.
void frmMixSingle::RelayoutHook()
{
    for (int i = 0; i <= m_labels; ++i) {
        Label1(i).setAutoSize(true);
        Label2(i).setAutoSize(true);
    }
}

} // namespace qv
