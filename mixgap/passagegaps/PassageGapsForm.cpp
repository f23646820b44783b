/*
 * Runs the shared window of the three gap activities: it feeds the section to a game object, shows
 * up to five rows of it and repaints from its state after a move. Form_Load builds the passage and
 * starts m_choices for Long Gaps or m_written otherwise; clicks, typing and Check go to that
 * object, and ApplyReplaced copies its passage changes into the text box. The view is held in
 * m_rowOffset, m_selectedRow and m_currentGap. In the typed games the current gap is m_rowOffset +
 * m_selectedRow + 1; in Long Gaps the rows hold choices, so it is independent of them.
 */
#include "PassageGapsForm.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"
#include <QPlainTextEdit>
#include <QScrollBar>

namespace qv::mixgap {

using namespace activity;

namespace {

using F = PassageGapsForm;
using Row = ControlRow<F>;

// Colours (&HBBGGRR) every passage-gap window shares.
constexpr unsigned kNormal = 0x404040;   // RGB(64, 64, 64)
constexpr unsigned kRight = 0x02822F;    // RGB(47, 130, 2)
constexpr unsigned kWrong = 0x0F0FDD;    // RGB(221, 15, 15)
constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1, Right = 1, Solid = 0;
constexpr double kRowPitch = 600, kRowHeight = 510;

// Tab goes from the passage through the answer rows to the focus catcher `Command1`,
// which sends it back into the rows (Command1_GotFocus), moving them on by one gap while
// gaps lie below them. Shift+Tab from the first row moves the rows back by one gap while
// gaps lie above them (focusNextPrevChild), and from the first gap goes back to the
// passage, where a key changes nothing, and on to the buttons; from the buttons it
// comes back into the rows at the last row in view.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        {{&F::Shape1},             0,     720,   12000, 6615,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid}},
        {{&F::scorelabel},         600,   240,   3255,  495,    {.font = 15.75, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label5},             3480,  240,   7815,  495,    {.font = 15.75, .fore = kWhite, .backStyle = Clear, .align = Right}},
        {{&F::text1back},          600,   960,   10695, 2895,   {.back = kWhite, .backStyle = Opaque}},
        {{&F::Text1},              840,   1020,  10455, 2775,   {.font = 14.25, .fore = kNormal, .back = kWhite, .border = 0, .tab = 0}},
        {{&F::instructlabel},      600,   3840,  10695, 255,    {.font = 8.25, .fore = kWhite, .backStyle = Clear, .hidden = true}},
        {{&F::Label3, 0},          600,   3960,  10695, 510,    {.font = 9.75, .fore = kNormal, .back = kWhite, .backStyle = Opaque, .align = Right, .hidden = true}, {5, 0, kRowPitch}},
        {{&F::Label2, 0},          0,     4080,  495,   495,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .hidden = true}, {5, 0, kRowPitch}},
        {{&F::promptlabel, 0},     720,   3960,  1000,  510,    {.font = 14, .fore = kNormal, .backStyle = Clear, .hidden = true}, {5, 0, kRowPitch}},
        {{&F::txtAnswer, 0},       720,   3960,  10575, 510,    {.font = 20, .fore = kNormal, .back = kWhite, .border = 0, .hidden = true, .tab = 1}, {5, 0, kRowPitch}},
        {{&F::VScroll1},           11520, 3960,  255,   2925,   {.hidden = true}},
        {{&F::cmdPrevious},        600,   6960,  255,   255,    {.bold = true, .caption = "<", .hidden = true}},
        {{&F::cmdNext},            960,   6960,  255,   255,    {.bold = true, .caption = ">", .hidden = true}},
        {{&F::Label1},             6000,  6930,  5295,  495,    {.font = 14.25, .fore = kWhite, .backStyle = Clear, .align = Right}},
        {{&F::Label4},             0,     0,     1215,  255,    {.hidden = true}},
        {{&F::MediaPlayer1},       600,   7440,  3255,  615},
        {{&F::cmdCheck},           5040,  7560,  1215,  375,    {.bold = true}},
        {{&F::cmdAccents},         6360,  7560,  1335,  375,    {.bold = true}},
        {{&F::Command4},           7800,  7560,  1215,  375,    {.bold = true}},
        {{&F::Command3},           10080, 7560,  1215,  375,    {.bold = true}},
        {{&F::Command1},           8280,  7680,  375,   195,    {.tab = 6, .catchesFocus = true}},
        {{&F::ResizePic},          11415, 7140,  375,   375,    {.front = true}},
        {{&F::HelpPic},            11415, 7590,  375,   375,    {.front = true}},
    };
    return kDesign;
}

// Write Gaps keeps its sound flag as text: the sound is offered when its number is 1
// ("1", "1.0", "01" alike).
int SoundFlag(const QString& s) { return Val(s) == 1.0 ? 1 : 0; }

// A prompt or a choice text on its row: transparent, one line in 14 points at the scale
// in force; wider than maxWidth, it wraps at that width in the size that fits a row.
void FitRowText(VbLabel& label, const QString& text, double maxWidth, double startSize)
{
    // The label is reused as the rows scroll, so it is first taken out of any earlier wrapping and
    // measured as a single line at 14 points.
    const double s = CurrentLayoutScale();
    label.setBackStyle(0);
    label.setWordWrap(false);
    label.setAutoSize(true);
    label.setFontSize(14 * s);
    label.setCaption(text);
    if (label.Width() > maxWidth) {
        label.setFontSize(FitFontSize(text, maxWidth, 510 * s, startSize, 0));
        // AutoSize is off while the width is set, so that the fixed width holds; turned on again
        // with WordWrap, it lets the height follow the wrapped lines.
        label.setAutoSize(false);
        label.setWidth(maxWidth);
        label.setWordWrap(true);
        label.setAutoSize(true);
    }
}

} // namespace

PassageGapsForm::PassageGapsForm(const char* formName, const PassageGapsLook& look)
    : ActivityForm(formName), m_look(look)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(look.background));
    BuildDesign(*this, DesignTable());
    Shape1.setFillColor(VbColor(look.band));
    Shape1.setBackColor(VbColor(look.band));
    Text1.setLocked(true);
    Command1.ZOrder(1);   // the focus catcher lies behind Restart
    m_text = std::make_unique<TextBoxAdapter>(Text1);
    m_text->MouseUp = [this](int s, int l) { Text1_MouseUp(s, l); };
    bindFrame(&Command4, &Command3);
    framePlayer = &MediaPlayer1;
    // Lets the form see keys before the focused control does, which Form_KeyDown needs to take
    // Enter. Long Gaps has no Check, so it goes without.
    setKeyPreview(!isLong());
    if (!isLong()) {
        bindCheck(&cmdCheck);
        bindAccents(&cmdAccents);
        cmdCheck.Click = [this] { cmdCheck_Click(); };
        txtAnswer.Click = [this](int i) { txtAnswer_Click(i); };
        // A row can be chosen by press, click or focus, and several of these can fire for one
        // action; txtAnswer_Click gives the same result when run again.
        txtAnswer.MouseDown = [this](int i, int, int, double, double) { txtAnswer_Click(i); };
        txtAnswer.Change = [this](int i) { txtAnswer_Change(i); };
        for (int r = 0; r < 5; ++r) {
            txtAnswer(r).GotFocus = [this, r] { txtAnswer_Click(r); };
            promptlabel(r).Click = [this, r] {
                txtAnswer_Click(r);
                txtAnswer(r).SetFocus();
            };
        }
        Command1.GotFocus = [this] { Command1_GotFocus(); };
    } else {
        cmdCheck.setVisible(false);
        cmdAccents.setVisible(false);
        cmdPrevious.setVisible(true);
        cmdNext.setVisible(true);
        Command1.setVisible(false);
        cmdPrevious.Click = [this] { cmdPrevious_Click(); };
        cmdNext.Click = [this] { cmdNext_Click(); };
        for (int r = 0; r < 5; ++r) {
            // The gap-number label: shown on white, never taking the focus.
            txtAnswer(r).setLocked(true);
            txtAnswer(r).editor()->setFocusPolicy(Qt::NoFocus);
            txtAnswer(r).setFocusPolicy(Qt::NoFocus);
            txtAnswer(r).MouseDown = [this, r](int, int, double, double) { Row_Click(r); };
            Label3(r).MouseDown = [this, r](int, int, double, double) { Row_Click(r); };
            promptlabel(r).MouseDown = [this, r](int, int, double, double) { Row_Click(r); };
        }
        Text1.LostFocus = [this] { Text1_LostFocus(); };
        Timer2.setInterval(500);
        Timer2.setEnabled(false);
        Timer2.Timer = [this] { Timer2_Timer(); };
    }
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
}

PassageGapsForm::~PassageGapsForm() = default;

// Each placed gap of Long Gaps yields one choice, so this count bounds both the gap numbers and
// the choice numbers there.
int PassageGapsForm::gapTotal() const { return isLong() ? m_choices.count() : m_written.count(); }

bool PassageGapsForm::Finished() const { return isLong() ? m_choices.finished() : m_written.finished(); }

QColor PassageGapsForm::lookColour(GapLook look) const
{
    switch (look) {
    case GapLook::Right: return VbColor(kRight);
    case GapLook::Wrong: return VbColor(kWrong);
    case GapLook::Revealed: return VbColor(m_look.revealed);
    case GapLook::Normal: break;
    }
    return VbColor(kNormal);
}

QColor PassageGapsForm::currentRowColour() const { return VbColor(m_look.current); }

// One entry per stored gap, even one without a usable answer. Counts are held to 0 to 60, which
// also keeps gap numbers within two digits.
std::vector<StoredGap> PassageGapsForm::sectionGaps() const
{
    const ProgramState& s = state();
    std::vector<StoredGap> gaps;
    // Blankness is tested on the trimmed text, but the answer is kept as stored: "", "cat", " ",
    // "cats" gives "cat", "cats".
    auto answers = [](const VbArray2<QString>& table, int g) {
        QStringList list;
        for (int a = 1; a <= 4; ++a)
            if (!table(a, g).trimmed().isEmpty())
                list << table(a, g);
        return list;
    };
    switch (m_look.kind) {
    case PassageGapsKind::Write:
        for (int g = 1; g <= std::clamp(s.WriteGapCount, 0, 60); ++g)
            gaps.push_back({answers(s.WriteGapAnswers, g), s.WriteGapPositions[g], {}});
        break;
    case PassageGapsKind::Prompt:
        for (int g = 1; g <= std::clamp(s.PromptGapCount, 0, 60); ++g)
            gaps.push_back({answers(s.PromptGapAnswers, g), s.PromptGapPositions[g], s.PromptGapPrompts[g]});
        break;
    case PassageGapsKind::Long:
        for (int g = 1; g <= std::clamp(s.LongGapCount, 0, 60); ++g)
            gaps.push_back({{s.LongGapTexts[g]}, s.LongGapPositions[g], {}});
        break;
    }
    return gaps;
}

void PassageGapsForm::Form_Load()
{
    FrameHead();
    const ProgramState& s = state();
    // Keeps VScroll1_Change idle while the scroll bar is given its range; Form_Activate lets it
    // work.
    m_scrollReady = false;
    for (int r = 0; r < 5; ++r)
        txtAnswer(r).setText(QString());
    m_currentGap = 1;
    m_rowOffset = 0;
    m_selectedRow = 0;
    // Label4 is hidden by design and stores the finished text, which ShowCounter copies to Label1
    // once the gaps are done, so it is set before SetupPanel.
    Label4.setCaption(AT(144));

    // The attached sound, when the section offers it.
    const int soundFlag = m_look.kind == PassageGapsKind::Write    ? SoundFlag(s.WriteGapSound)
                          : m_look.kind == PassageGapsKind::Prompt ? s.PromptGapSound
                                                                   : s.LongGapSound;
    PlayPassageSound(MediaPlayer1, soundFlag == 1);

    const QString instructions = m_look.kind == PassageGapsKind::Write    ? s.WriteGapInstructions
                                 : m_look.kind == PassageGapsKind::Prompt ? s.PromptGapInstructions
                                                                          : s.LongGapInstructions;
    if (!instructions.trimmed().isEmpty()) {
        instructlabel.setCaption(instructions);
        // Makes room between passage and rows. In design units the text box now ends at 3435, its
        // white back at 3495, and the label runs from 3600 to 3855, clear of the first row at
        // 3960. Both passage heights shrink alike, which keeps the margin around the text.
        instructlabel.setTop(instructlabel.Top() - 240);
        instructlabel.setVisible(true);
        Text1.setHeight(Text1.Height() - 360);
        text1back.setHeight(text1back.Height() - 360);
    }
    scorelabel.setCaption(AT(118) + QStringLiteral(": 0%"));

    // Round brackets are needed here: a "[" from the words would be taken as a gap mark. The word
    // count is held within the array's upper bound.
    const QString passage =
        BuildGapPassage([&s](int w) { return s.MagWords[w]; }, std::clamp(s.MagWordCount, 0, s.MagWords.ubound()));
    const WordEdges edges = PassageGapEdges(ExerciseCharset());
    const bool placed = isLong() ? m_choices.start(passage, sectionGaps(), edges)
                                 : m_written.start(passage, sectionGaps(), edges);
    if (!placed) {
        Refuse();
        return;
    }
    // From here on the box and the passage object must hold the same text: highlights and later
    // replacements are given as positions in it.
    m_text->setText(isLong() ? m_choices.passage().text() : m_written.passage().text());
    SetupPanel();
    Label5.setCaption(AT(360) + QStringLiteral(" : 0/0 = 0%"));
    Text1.KeepWholeLines();
    FrameTail();
}

void PassageGapsForm::SetupPanel()
{
    const int total = gapTotal();
    if (scrolls()) {
        VScroll1.setVisible(true);
        VScroll1.setEnabled(true);
        // The bar's value is the number of the last row in view, so the offset is the value less
        // 5. Twelve gaps give values 5 to 12 and offsets 0 to 7.
        VScroll1.setMin(5);
        VScroll1.setMax(total);
        VScroll1.setSmallChange(1);
        // With up to nine gaps a page is the whole range (7 gaps: 2); from ten on it is a full
        // five rows.
        VScroll1.setLargeChange(total <= 9 ? total - 5 : 5);
        // Set before the bars below are sized, because BarWidth measures up to the scroll bar's
        // left edge.
        VScroll1.setLeft(Command3.Left() + Command3.Width() - VScroll1.Width());
    }
    for (int r = 0; r < 5; ++r) {
        Label3(r).setWidth(BarWidth());
        Label3(r).setHeight(txtAnswer(r).Height());
    }
    if (isLong()) {
        for (int r = 0; r < 5; ++r)
            promptlabel(r).setForeColor(VbColor(kNormal));
        for (int r = 0; r < shownRows(); ++r)
            LayoutChoice(r, m_choices.choice(r + 1).text);
    } else if (hasPrompts()) {
        for (int r = 0; r < 5; ++r)
            promptlabel(r).setForeColor(VbColor(kNormal));
        for (int r = 0; r < shownRows(); ++r)
            LayoutPrompt(r, m_written.gap(r + 1).prompt, 14 * CurrentLayoutScale());
    } else {
        // The box starts 120 inside its bar and is 480 narrower, which leaves 360 at the right
        // where the bar shows the gap's mark.
        for (int r = 0; r < 5; ++r)
            txtAnswer(r).setWidth(Label3(r).Width() - 480 * CurrentLayoutScale());
    }
    for (int r = 0; r < shownRows(); ++r) {
        txtAnswer(r).setVisible(true);
        Label2(r).setVisible(true);
        Label3(r).setVisible(true);
        Label2(r).setCaption(isLong() ? ChoiceLetter(r + 1) : QString::number(r + 1));
    }
    ShowCounter();
    if (!isLong())
        RowLooks();
}

// At scale 1, with the scroll bar at 11040 and the bars at 600, a typed row's bar is 11040 - 120 -
// 600 = 10320 wide. Long Gaps keeps 840 free instead, for 120, the number box of 600 and another
// 120, which gives 9600. Without a scroll bar it keeps 720, and the number box then ends level
// with the passage.
double PassageGapsForm::BarWidth() const
{
    const double s = CurrentLayoutScale();
    if (!scrolls())
        return isLong() ? text1back.Width() - 720 * s : text1back.Width();
    const double reach = isLong() ? 840 : 120;
    return VScroll1.Left() - reach * s - Label3(0).Left();
}

void PassageGapsForm::ShowCounter()
{
    // The test for a positive total is needed because a passage without gaps counts as all done, 0
    // of 0.
    if (Finished() || (gapTotal() > 0 && (isLong() ? m_choices.passage().allDone() : m_written.passage().allDone()))) {
        Label1.setCaption(Label4.Caption());
        return;
    }
    const int total = gapTotal();
    const int last = scrolls() ? m_rowOffset + 5 : total;
    Label1.setCaption(QString::number(m_rowOffset + 1) + QStringLiteral(" - ") + QString::number(last) + AT(174) +
                      QString::number(total));
}

void PassageGapsForm::Form_Activate()
{
    if (WindowState() != 1) {
        HighlightCurrentGap();
        if (isLong())
            FocusPassage();
        else if (txtAnswer.exists(m_selectedRow))
            txtAnswer(m_selectedRow).SetFocus();
    }
    m_scrollReady = true;
}

void PassageGapsForm::Form_KeyDown(int& keyCode, int)
{
    if (isLong() || keyCode != 13 || !cmdCheck.Enabled()) return;
    // Enter checks, and does nothing else: the focused control (a row, or a button the
    // learner tabbed to) does not take it as well.
    keyCode = 0;
    cmdCheck_Click();
}

void PassageGapsForm::HighlightCurrentGap()
{
    // Gap numbers start at 1 and gap() throws for a number outside the list, so an unusable one
    // leaves the highlight as it is.
    if (m_currentGap < 1 || m_currentGap > gapTotal())
        return;
    const PassageGap& g = isLong() ? m_choices.passage().gap(m_currentGap) : m_written.passage().gap(m_currentGap);
    m_text->Highlight(g.highlight, g.highlightLength);
}

void PassageGapsForm::FocusPassage() { Text1.SetFocus(); }

void PassageGapsForm::ApplyReplaced(const GapPassage::Replaced& r)
{
    // A negative length means fill found the gap done and changed nothing, so the box is left
    // alone.
    if (r.length >= 0)
        m_text->Replace(r.start, r.length, r.with);
}

// ---------------------------------------------------------------- the passage

void PassageGapsForm::Text1_MouseUp(int selStart, int selLength)
{
    const GapPassage& passage = isLong() ? m_choices.passage() : m_written.passage();
    // A click outside the gaps leaves the current gap as it was and puts its highlight back.
    if (const int k = passage.gapAt(selStart, selLength))
        m_currentGap = k;
    HighlightCurrentGap();
    if (isLong())
        FocusPassage();
    else
        SelectGapRow(m_currentGap);
}

void PassageGapsForm::cmdPrevious_Click()
{
    // The steps go through filled gaps as well and stop at either end instead of wrapping.
    if (m_currentGap > 1)
        --m_currentGap;
    HighlightCurrentGap();
    FocusPassage();
}

void PassageGapsForm::cmdNext_Click()
{
    if (m_currentGap < gapTotal())
        ++m_currentGap;
    HighlightCurrentGap();
    FocusPassage();
}

void PassageGapsForm::Text1_LostFocus() { Timer2.setEnabled(true); }

void PassageGapsForm::Timer2_Timer()
{
    // Half a second after the passage loses the focus it gets it back, which leaves the control
    // that took it time to handle a click. The timer switches itself off below, so this runs once
    // per loss.
    if (Visible()) {
        HighlightCurrentGap();
        FocusPassage();
    }
    Timer2.setEnabled(false);
}

// ---------------------------------------------------------------- the rows of typed gaps

void PassageGapsForm::RowLooks()
{
    // A done gap or a finished game leaves even the selected row white. Rows beyond the last gap
    // are skipped, since done() and mark() need a gap that exists.
    for (int r = 0; r < 5; ++r) {
        const int g = m_rowOffset + r + 1;
        if (g > gapTotal())
            continue;
        const bool done = m_written.done(g);
        const bool current = r == m_selectedRow && !Finished() && !done;
        const QColor back = current ? currentRowColour() : QColor(Qt::white);
        txtAnswer(r).setBackColor(back);
        Label3(r).setBackColor(back);
        Label2(r).setForeColor(current ? currentRowColour() : QColor(Qt::white));
        txtAnswer(r).setLocked(done);
        Label3(r).setCaption(m_written.mark(g));
    }
}

void PassageGapsForm::RowSelected(int r)
{
    m_currentGap = m_rowOffset + r + 1;
    HighlightCurrentGap();
    m_selectedRow = r;
    RowLooks();
}

void PassageGapsForm::txtAnswer_Click(int index)
{
    // While RefreshRows refills the boxes, an event from them must not move the selection.
    if (m_refreshing || m_rowOffset + index + 1 > gapTotal())
        return;
    RowSelected(index);
}

void PassageGapsForm::SelectGapRow(int j)
{
    int row = j - 1;
    // Scrolls no further than needed. With gaps 3 to 7 in view (offset 2), gap 9 gives offset 4
    // and row 4, gap 1 gives offset 0 and row 0, and gap 5 leaves the offset and takes row 2.
    if (scrolls()) {
        if (j < m_rowOffset + 1) {
            m_rowOffset = j - 1;
            row = 0;
        } else if (j > m_rowOffset + 5) {
            m_rowOffset = j - 5;
            row = 4;
        } else {
            row = j - m_rowOffset - 1;
        }
    }
    // Set before the scroll bar moves: VScroll1_Change works out the current gap from
    // m_selectedRow, and a stale row would highlight the wrong gap.
    m_selectedRow = row;
    m_currentGap = j;
    // When the bar already stands at the right value no Change follows, so the rows are refreshed
    // directly.
    if (scrolls() && VScroll1.Value() != m_rowOffset + 5)
        VScroll1.setValue(m_rowOffset + 5);   // shows the rows (VScroll1_Change)
    else
        RefreshRows();
    RowSelected(row);
    if (Visible())
        txtAnswer(row).SetFocus();
}

void PassageGapsForm::Command1_GotFocus()
{
    // Shift+Tab from the buttons comes into the rows at the last row in view, the rows
    // where they are, and goes on up through them.
    if (m_tabbingBack) {
        txtAnswer(shownRows() - 1).SetFocus();
        return;
    }
    // Forward Tab. With seven gaps and the first five in view, the bar goes from 5 to 6 and the
    // selected last row now holds gap 6. Once gap 7 is in view, the focus goes back to the last
    // row.
    if (!scrolls()) {
        txtAnswer(gapTotal() - 1).SetFocus();
    } else if (m_rowOffset + 5 < gapTotal()) {
        VScroll1.setValue(VScroll1.Value() + 1);
        txtAnswer(m_selectedRow).SetFocus();
    } else {
        txtAnswer(4).SetFocus();
    }
}

bool PassageGapsForm::focusNextPrevChild(bool next)
{
    // The way back matches the catcher's way on: Shift+Tab in the first row in view,
    // with gaps above the rows, moves them back by one gap as the scroll bar does, and
    // the caret stays in that row, which now holds the gap before. So the keys reach
    // every gap going up as going down; from the first gap the focus leaves the rows.
    const VbControl* at = controlHolding(focusWidget());
    if (!next && !isLong() && scrolls() && m_rowOffset > 0 && at == &txtAnswer(0) && txtAnswer(0).Visible() &&
        txtAnswer(0).Enabled()) {
        VScroll1.setValue(VScroll1.Value() - 1);
        txtAnswer(m_selectedRow).SetFocus();
        return true;
    }
    // The flag holds just for this call, during which Command1_GotFocus can run and ask which way
    // Tab went. The earlier value is put back, not false, so that a nested call does not end the
    // outer one's state.
    const bool wasTabbingBack = m_tabbingBack;
    m_tabbingBack = !next;
    const bool moved = ActivityForm::focusNextPrevChild(next);
    m_tabbingBack = wasTabbingBack;
    return moved;
}

void PassageGapsForm::RefreshRows()
{
    // This must follow a change of m_rowOffset: until it runs, the boxes hold the text of the gaps
    // shown before, while txtAnswer_Change works out the gap from the offset and would credit
    // typing to the wrong one.
    m_refreshing = true;
    for (int r = 0; r < shownRows(); ++r) {
        const int g = m_rowOffset + r + 1;
        Label2(r).setCaption(QString::number(g));
        // Done before FitBoxFont, because the prompt decides how wide the box is.
        if (hasPrompts())
            LayoutPrompt(r, m_written.gap(g).prompt, 14 * CurrentLayoutScale());
        FitBoxFont(txtAnswer(r), m_written.gap(g).typed);
        txtAnswer(r).setText(m_written.gap(g).typed);
        const QColor colour = lookColour(m_written.gap(g).state);
        txtAnswer(r).setForeColor(colour);
        if (hasPrompts())
            promptlabel(r).setForeColor(colour);
    }
    m_refreshing = false;
    RowLooks();
}

void PassageGapsForm::txtAnswer_Change(int index)
{
    const int g = m_rowOffset + index + 1;
    if (g > gapTotal())
        return;
    VbTextBox& box = txtAnswer(index);
    FitBoxFont(box, box.Text());
    m_written.type(g, box.Text());
    // The state is read after type(), which may have returned the gap to the normal look. A right
    // or given-away gap keeps its colour.
    if (m_written.gap(g).state == GapLook::Normal) {
        box.setForeColor(VbColor(kNormal));
        if (hasPrompts())
            promptlabel(index).setForeColor(VbColor(kNormal));
    }
}

void PassageGapsForm::FitBoxFont(VbTextBox& box, const QString& text)
{
    const double s = CurrentLayoutScale();
    // Shrinks until the text fills at most nine tenths of the box or the floor is reached, past
    // which a long text may run over. The step is 1 at any scale: at 1.25 it goes from 25 down to
    // 12, the first size not above 12.5.
    double size = 20 * s;
    const TextMeasurer& m = textMeasurer();
    while (m.TextWidth(text, MeasureFont{size, false, false}) > 0.9 * box.Width() && size > 10 * s)
        size -= 1;
    box.setFontSize(size);
}

void PassageGapsForm::LayoutPrompt(int r, const QString& prompt, double startSize)
{
    const double s = CurrentLayoutScale();
    VbLabel& label = promptlabel(r);
    FitRowText(label, prompt, 5000 * s, startSize);
    if (prompt.isEmpty())
        label.setWidth(0);
    label.Move(Label3(r).Left() + 120 * s, txtAnswer(r).Top() + (510 * s - label.Height()) / 2);
    label.setVisible(true);
    VbTextBox& box = txtAnswer(r);
    // At scale 1, with a bar at 600 that is 10695 wide and a prompt 1000 wide, the label stands at
    // 720 and the box runs from 1840 to 10935, leaving 360 of the bar for the mark. An empty
    // prompt takes no width.
    box.setLeft(label.Left() + label.Width() + 120 * s);
    box.setWidth(std::max(0.0, Label3(r).Width() - 600 * s - label.Width()));
}

// ---------------------------------------------------------------- Check

void PassageGapsForm::cmdCheck_Click()
{
    const WrittenGaps::Check c = m_written.check();
    if (!c.judged)
        return;
    // Applied in the order they were filled: each start counts in the text as the earlier
    // replacements left it.
    for (const GapPassage::Replaced& r : c.replaced)
        ApplyReplaced(r);
    // Asked before the rows move, as it takes the current row's gap and the first gap in view.
    const int next = m_written.nextGap(c.candidate, m_rowOffset + m_selectedRow + 1, m_rowOffset + 1);
    // Runs even when no gap comes next, so that the judged rows get their colours.
    RefreshRows();
    if (next > 0)
        SelectGapRow(next);
    ShowCounter();
    RowLooks();
    ShowScores();
    if (c.finished)
        EndMessage();
}

void PassageGapsForm::ShowScores()
{
    // Two rates: the score counts right tries among all counted tries, Label5 the gaps or choices
    // right first time among those tried. Two of three gives Int(66.67 + 0.5) = 67.
    const int score = isLong() ? m_choices.scorePercent() : m_written.scorePercent();
    scorelabel.setCaption(AT(118) + QStringLiteral(": ") + QString::number(score) + u'%');
    const int first = isLong() ? m_choices.firstTimeRight() : m_written.firstTimeRight();
    const int n = isLong() ? m_choices.choicesTried() : m_written.gapsTried();
    Label5.setCaption(AT(360) + QStringLiteral(" : ") + QString::number(first) + u'/' + QString::number(n) +
                      QStringLiteral(" = ") + QString::number(RoundedPercent(first, n)) + u'%');
}

void PassageGapsForm::EndMessage()
{
    const int score = isLong() ? m_choices.scorePercent() : m_written.scorePercent();
    MsgBox2(this, AT(144) + u'\r' + AT(118) + QStringLiteral(" = ") + QString::number(score) + u'%',
            QStringLiteral("Quarvelin"), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QString());
}

// ---------------------------------------------------------------- scrolling

void PassageGapsForm::VScroll1_Change()
{
    if (!m_scrollReady)
        return;
    m_rowOffset = VScroll1.Value() - 5;
    // Here the rows hold choices, so scrolling leaves the current gap of the passage alone and
    // just refills the rows and the counter.
    if (isLong()) {
        for (int r = 0; r < 5; ++r) {
            const int c = m_rowOffset + r + 1;
            if (c > gapTotal())
                continue;
            LayoutChoice(r, m_choices.choice(c).text);
            Label2(r).setCaption(ChoiceLetter(c));
            FitBoxFont(txtAnswer(r), m_choices.choice(c).gapLabel);
            txtAnswer(r).setText(m_choices.choice(c).gapLabel);
            const QColor colour = lookColour(m_choices.choice(c).state);
            txtAnswer(r).setForeColor(colour);
            promptlabel(r).setForeColor(colour);
        }
        ShowCounter();
        if (Visible()) {
            HighlightCurrentGap();
            FocusPassage();
        }
        return;
    }
    RefreshRows();
    ShowCounter();
    // In the typed games the selected row stays put on the screen and the gap in it changes, so
    // the current gap has to follow.
    m_currentGap = m_rowOffset + m_selectedRow + 1;
    if (Visible()) {
        txtAnswer(m_selectedRow).SetFocus();
        RowLooks();
        HighlightCurrentGap();
    }
}

// ---------------------------------------------------------------- Long Gaps

void PassageGapsForm::LayoutChoice(int r, const QString& text)
{
    const double s = CurrentLayoutScale();
    VbLabel& label = promptlabel(r);
    label.setVisible(false);
    FitRowText(label, text, 9000 * s, 14 * s);
    label.Move(Label3(r).Left() + 120 * s, Label3(r).Top() + (510 * s - label.Height()) / 2);
    label.setVisible(true);
    Label3(r).setWidth(BarWidth());
    // Placed from the bar's new width, so the bar must be sized first.
    txtAnswer(r).Move(Label3(r).Left() + Label3(r).Width() + 120 * s, Label3(r).Top(), 600 * s, txtAnswer(r).Height());
}

void PassageGapsForm::Row_Click(int r)
{
    const int c = m_rowOffset + r + 1;
    if (c > gapTotal())
        return;
    // The row tells the choice, and m_currentGap tells which gap it is judged for. A wrong choice
    // changes the row and the scores, not the passage.
    const LongChoices::Result result = m_choices.click(c, m_currentGap);
    if (result.click == LongChoices::Click::Ignored)
        return;
    if (result.click == LongChoices::Click::Right) {
        ApplyReplaced(result.replaced);
        ShowCounter();
    }
    const LongChoice& choice = m_choices.choice(c);
    FitBoxFont(txtAnswer(r), choice.gapLabel);
    txtAnswer(r).setText(choice.gapLabel);
    txtAnswer(r).setForeColor(lookColour(choice.state));
    promptlabel(r).setForeColor(lookColour(choice.state));
    ShowScores();
    if (result.finished)
        EndMessage();
    // Comes after ApplyReplaced, as the passage object already counts in the new text. The current
    // gap does not move on: a right choice puts the highlight on the answer just written.
    HighlightCurrentGap();
    FocusPassage();
}

// ---------------------------------------------------------------- relayout

void PassageGapsForm::RelayoutHook()
{
    const double s = CurrentLayoutScale();
    // The white back follows the text box with 60 free above and below, the margin of the design.
    text1back.Move(text1back.Left(), Text1.Top() - 60 * s, text1back.Width(), Text1.Height() + 120 * s);
    Text1.KeepWholeLines();
    MediaPlayer1.setTop(Command3.Top());
    Shape1.Move(0, Shape1.Top(), Width(), Shape1.Height());
    Shape1.ZOrder(1);
    for (int r = 0; r < 5; ++r) {
        txtAnswer(r).setHeight(510 * s);
        Label3(r).setHeight(txtAnswer(r).Height());
    }
    for (int r = 0; r < shownRows(); ++r) {
        const int g = m_rowOffset + r + 1;
        if (isLong()) {
            LayoutChoice(r, m_choices.choice(g).text);
            FitBoxFont(txtAnswer(r), m_choices.choice(g).gapLabel);
        } else {
            if (hasPrompts())
                LayoutPrompt(r, m_written.gap(g).prompt, scrolls() ? 14 * s : 14);
            FitBoxFont(txtAnswer(r), txtAnswer(r).Text());
        }
    }
    // The passage from its first line again, scrolled only as far as the gap at hand
    // needs: laid out anew, it kept the scroll it had come to at its old size.
    static_cast<QPlainTextEdit*>(Text1.editor())->verticalScrollBar()->setValue(0);
    // Highlight positions count characters, not places on the screen, so they still hold after the
    // new layout.
    HighlightCurrentGap();
    if (isLong())
        FocusPassage();
}

} // namespace qv::mixgap
