#include "frmDialogueDDStart.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"
#include "dialogue/lines/DialogueSound.h"
#include <QPointer>
#include <QTimer>
#include <array>

namespace qv {

QV_REGISTER_FORM(frmDialogueDDStart)

using namespace activity;
using namespace dialogue;

namespace {

using F = frmDialogueDDStart;
using Row = ControlRow<F>;

constexpr long long kInk = 0x3A2A1E;        // RGB(30, 42, 58): the words and the boxes' text
constexpr long long kSpeaker = 0x6B3A1A;    // RGB(26, 58, 107)
constexpr long long kWhite = 0xFFFFFF;
constexpr unsigned kGiven = 192;            // dark red: a word given by Free word
constexpr int Clear = 0, Opaque = 1;

constexpr int kLines = kMaxTurns;
// The lead of word w > 1 of a line is element kLeadElements + w of its word labels.
constexpr int kLeadElements = kMaxLineWords;
constexpr double kBandTop = 720, kBandBottom = 6960 + 330;

using LabelRow = ControlArray<VbDrawnLabel> F::*;
using BoxRow = ControlArray<VbTextBox> F::*;
constexpr std::array<LabelRow, kLines> kWordLabels = {&F::Label1, &F::Label2, &F::Label3, &F::Label4, &F::Label5,
                                                      &F::Label6, &F::Label7, &F::Label8, &F::Label9, &F::Label10,
                                                      &F::Label11, &F::Label12, &F::Label13, &F::Label14};
constexpr std::array<BoxRow, kLines> kGapBoxes = {&F::Text1, &F::Text2, &F::Text3, &F::Text4, &F::Text5,
                                                  &F::Text6, &F::Text7, &F::Text8, &F::Text9, &F::Text10,
                                                  &F::Text11, &F::Text12, &F::Text13, &F::Text14};

// The window, back to front; the word labels and gap boxes follow in LineDesign.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                   left   top   width  height  look
        {{&F::Shape1},               1080,  600,  10455, 6855,   {.backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 0},            1080,  600,  10455, 45,     {.backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 1},            1080,  7410, 10455, 45,     {.backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 0},            1080,  90,   10455, 450,    {.backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 1},            1125,  120,  10365, 390,    {.backStyle = Opaque, .border = 0}},
        {{&F::Label16},              1200,  165,  10215, 330,    {.font = 9.75, .bold = true, .fore = kInk, .backStyle = Clear, .front = true}},
        {{&F::Label15, 0},           495,   720,  555,   330,    {.font = 14, .bold = true, .fore = kSpeaker, .backStyle = Clear,
                                                                  .caption = "1 A:"}},
        {{&F::Label15HeightChecker}, 120,   120,  555,   330,    {.font = 14, .bold = true, .caption = "HC", .hidden = true}},
        {{&F::MediaPlayer1},         120,   7560, 2235,  615},
        {{&F::Command1},             2460,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command5},             3615,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command6},             4770,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command7},             5925,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command3},             7080,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command4},             8235,  7620, 1095,  495,    {.bold = true}},
        {{&F::Command2},             9390,  7620, 1095,  495,    {.bold = true}},
        {{&F::HelpPic},              10560, 7680, 375,   375,    {.front = true}},
        {{&F::ResizePic},            11040, 7680, 375,   375,    {.front = true}},
    };
    return kDesign;
}

// The speaker labels 1 to 13 (480 twips apart; B's 15 twips further left), and the first
// word label and the (hidden) first box of every line.
std::vector<Row> LineDesign()
{
    std::vector<Row> rows;
    for (int i = 1; i < kLines; ++i)
        rows.push_back({{&F::Label15, i}, i % 2 ? 480.0 : 495.0, 720.0 + 480 * i, 555, 330,
                        {.font = 14, .bold = true, .fore = kSpeaker, .backStyle = Clear, .caption = i % 2 ? "1 B:" : "1 A:"}});
    for (int k = 0; k < kLines; ++k) {
        rows.push_back({{kWordLabels[static_cast<size_t>(k)], 0}, kLineStart, 720.0 + 480 * k, 300, 330,
                        {.font = 10, .fore = kInk, .backStyle = Clear, .caption = "", .hidden = true}});
        rows.push_back({{kGapBoxes[static_cast<size_t>(k)], 0}, kLineStart, 720.0 + 480 * k, 600, 330,
                        {.font = 10, .fore = kInk, .back = kWhite, .border = 0, .hidden = true}});
    }
    return rows;
}

double PlainWidth(const QString& text, double points) { return textMeasurer().TextWidth(text, MeasureFont{points, false, false}); }
double PlainHeight(const QString& text, double points) { return textMeasurer().TextHeight(text, MeasureFont{points, false, false}); }
double BoldWidth(const QString& text, double points) { return textMeasurer().TextWidth(text, MeasureFont{points, true, false}); }
double BoldHeight(const QString& text, double points) { return textMeasurer().TextHeight(text, MeasureFont{points, true, false}); }

} // namespace

ControlArray<VbDrawnLabel>& frmDialogueDDStart::WordLabels(int line) { return this->*kWordLabels.at(static_cast<size_t>(line)); }
ControlArray<VbTextBox>& frmDialogueDDStart::GapBoxes(int line) { return this->*kGapBoxes.at(static_cast<size_t>(line)); }

VbDrawnLabel* frmDialogueDDStart::LeadLabel(int line, int w)
{
    ControlArray<VbDrawnLabel>& labels = WordLabels(line);
    const int element = w == 1 ? 0 : kLeadElements + w;
    return labels.exists(element) ? &labels(element) : nullptr;
}

frmDialogueDDStart::frmDialogueDDStart() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    // Up to 280 gap boxes, loaded from the first of their line: each makes its editor
    // when the learner comes to it.
    for (int k = 0; k < kLines; ++k)
        GapBoxes(k).add(0, false, true);
    BuildDesign(*this, DesignTable());
    BuildDesign(*this, std::span<const Row>(LineDesign()));
    bindFrame(&Command4, &Command2);
    bindCheck(&Command3);
    bindAccents(&Command1);
    framePlayer = &MediaPlayer1;
    for (int k = 0; k < kLines; ++k)
        GapBoxes(k).Change = [this, k](int w) { Text_Change(k + 1, w); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

void frmDialogueDDStart::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    m_typing = true;

    s.DialogueGapLevel = LevelAtLoad(s.DialogueGapLevel, s.GapLevelZeroKept);
    const int level = s.DialogueGapLevel;
    const LevelColours colours = ColoursOfLevel(level);
    setBackColor(VbColor(colours.form));
    Shape1.setBackColor(VbColor(colours.panel));
    for (VbShape* shape : {&Shape2(0), &Shape2(1), &Shape3(0)})
        shape->setBackColor(VbColor(colours.form));
    Shape3(1).setBackColor(VbColor(colours.panel));

    // The lines in display order, split; a line of more than 20 words refuses them all.
    QStringList lines;
    for (const Turn& t : DialogueTurns(s))
        lines << t.text;
    const SplitDialogue split = SplitDialogueLines(lines, GapLetterList(ExerciseCharset(), LowerCaseText));
    if (split.refusedLine >= 0) {
        MsgBox2(this, UI(552), UI(603), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
                QStringLiteral(" "), QString());
        Refuse();
        return;
    }
    m_game.start(split, level);
    const int n = m_game.lineCount();

    // The speakers, spread down the panel.
    m_band = SpreadSpeakers(n, kBandTop, kBandBottom, BoldHeight);
    for (int i = 0; i < kLines; ++i) {
        VbLabel& speaker = Label15(i);
        WordLabels(i)(0).setVisible(false);
        if (i >= n) {
            speaker.setVisible(false);
            continue;
        }
        speaker.setCaption(SpeakerCaption(i));
        speaker.setFontSize(m_band.fontSize);
        speaker.Move(speaker.Left(), m_band.tops[static_cast<size_t>(i)], BoldWidth(speaker.Caption(), m_band.fontSize),
                     m_band.labelHeight);
        FitSpeaker(speaker);
    }
    if (n > 0) {
        Label15HeightChecker.setCaption(Label15(n - 1).Caption());
        Label15HeightChecker.setFontSize(m_band.fontSize);
        Label15HeightChecker.setHeight(m_band.labelHeight);
    }

    // Every line: its labels and boxes at the size its words fit, then placed.
    for (int k = 0; k < n; ++k) {
        ControlArray<VbDrawnLabel>& labels = WordLabels(k);
        ControlArray<VbTextBox>& boxes = GapBoxes(k);
        const LoadedLine loaded = LoadLine(m_game, k, m_band.fontSize, PlainWidth);
        const double top = CLng(m_band.tops[static_cast<size_t>(k)]);
        labels(0).setCaption(m_game.slot(k, 0));
        for (int w = 0; w <= m_game.wordCount(k); ++w) {
            VbDrawnLabel& label = w == 0 ? labels(0) : labels.Load(w);
            label.setTop(top);
            label.setFontSize(loaded.fontSize);
            label.setFontBold(false);
            label.setBackStyle(0);
            if (w == 0)
                continue;
            label.setVisible(true);
            // A box only where the load makes a gap: a word shown from the start never
            // becomes one again before the next load.
            if (!m_game.isOpen(k, w)) {
                ShowWord(k, w);
                continue;
            }
            VbTextBox& box = boxes.Load(w);
            box.GotFocus = [this, k, w] { Text_GotFocus(k + 1, w); };
            box.setBorderStyle(0);
            box.setForeColor(Label16.ForeColor());
            box.Move(kLineStart, top, loaded.boxWidths[static_cast<size_t>(w)], m_band.labelHeight);
            box.setFontSize(loaded.fontSize);
            ShowWord(k, w);   // gives the box its text
            // The marks that open the word stand in front of its box, in a label of their own.
            if (w > 1 && m_game.leadShown(k, w)) {
                VbDrawnLabel& lead = labels.Load(kLeadElements + w);
                lead.setCaption(m_game.lead(k, w));
                lead.setTop(top);
                lead.setFontSize(loaded.fontSize);
                lead.setFontBold(false);
                lead.setBackStyle(0);
                lead.setVisible(true);
            }
        }
        LayoutLine(k + 1);
    }

    Label16.setCaption(s.GapDialogueInstructions);
    Command5.setCaption(AT(166));
    Command6.setCaption(AT(167));
    Command7.setCaption(AT(221));
    if (s.ActivityLangBase == 1500) {
        // Slovak texts widen Next; what stands to its right makes room, so that no two
        // buttons touch.
        constexpr double kWider = 180;
        Command6.setWidth(Command6.Width() + kWider);
        for (VbControl* c : std::initializer_list<VbControl*>{&Command7, &Command3, &Command4, &Command2, &HelpPic, &ResizePic})
            c->setLeft(c->Left() + kWider);
    }
    LoadDialogueSound(MediaPlayer1);

    m_typing = false;
    FrameTail();
    // The learner types at once: the focus opens in the first gap.
    FocusNextGap(1, 0);
}

void frmDialogueDDStart::ShowWord(int k, int w)
{
    VbDrawnLabel& label = WordLabels(k)(w);
    const GapState st = m_game.state(k, w);
    label.setCaption(m_game.labelText(k, w));
    label.setFontUnderline(st == GapState::Solved);
    // An accepted word is underlined as far as its letters go: not under the marks that
    // open it, nor the blank, "?" or "!" after it.
    label.setUnderlinedPart(int(m_game.lead(k, w).size()), int(m_game.shownWord(k, w).size()));
    label.setForeColor(st == GapState::Given ? VbColor(kGiven) : DesignColour(kInk));
    if (!GapBoxes(k).exists(w))
        return;   // a word that was no gap at the load has no box
    VbTextBox& box = GapBoxes(k)(w);
    const bool was = m_typing;
    m_typing = true;
    box.setText(m_game.typed(k, w));
    m_typing = was;
    box.setVisible(st == GapState::Open);
}

void frmDialogueDDStart::LayoutLine(int row)
{
    const int k = row - 1;
    if (k < 0 || k >= m_game.lineCount() || m_game.wordCount(k) == 0)
        return;
    ControlArray<VbDrawnLabel>& labels = WordLabels(k);
    ControlArray<VbTextBox>& boxes = GapBoxes(k);
    const double scale = CurrentLayoutScale();
    const int offset = CurrentLayoutOffsetX();
    const double start = CLng(offset + scale * kLineStart), limit = CLng(offset + scale * kLineLimit);
    std::vector<double> boxWidths(static_cast<size_t>(m_game.wordCount(k) + 1), 0);
    for (int w = 1; w <= m_game.wordCount(k); ++w)
        boxWidths[static_cast<size_t>(w)] = boxes.exists(w) ? boxes(w).Width() : 0;

    const LinePlaces p = PlaceLine(m_game, k, labels(1).FontSize(), start, limit, boxWidths, PlainWidth);
    // The line's top is element 0's (the lead of word 1).
    const double lineTop = labels(0).Top();
    // A line in further rows: each row a line's height below the one before. A box keeps
    // its height unless a line of its text at the size it is drawn needs more (a font
    // scaled up for full screen takes whole pixels, and may grow more than the box).
    const double rowHeight = PlainHeight(QStringLiteral("Xg"), p.fontSize);
    for (int w = 1; w <= m_game.wordCount(k); ++w) {
        const auto i = static_cast<size_t>(w);
        const double top = lineTop + p.row[i] * rowHeight;
        if (VbDrawnLabel* lead = LeadLabel(k, w)) {
            lead->setFontSize(p.fontSize);
            lead->setCaption(m_game.lead(k, w));
            lead->Move(p.leadLeft[i], top, p.leadWidth[i], PlainHeight(lead->Caption(), p.fontSize));
            lead->setVisible(p.leadShown[i]);
        }
        VbDrawnLabel& label = labels(w);
        label.setFontSize(p.fontSize);
        label.Move(p.labelLeft[i], top, p.labelWidth[i], PlainHeight(label.Caption(), p.fontSize));
        if (!boxes.exists(w))
            continue;
        VbTextBox& box = boxes(w);
        box.setFontSize(p.fontSize);
        if (m_game.isOpen(k, w))
            box.Move(p.boxLeft[i], top, box.Width(), std::max(box.Height(), rowHeight));
    }
}

void frmDialogueDDStart::RelayoutHook()
{
    for (int i = 0; i < m_game.lineCount(); ++i)
        FitSpeaker(Label15(i));
    for (int row = 1; row <= m_game.lineCount(); ++row)
        LayoutLine(row);
}

void frmDialogueDDStart::FitSpeaker(VbLabel& speaker)
{
    // A speaker's label never runs into the line's first word.
    const double room = CurrentLayoutOffsetX() + CurrentLayoutScale() * (kLineStart - 30) - speaker.Left();
    speaker.setWidth(BoldWidth(speaker.Caption(), speaker.FontSize()));
    while (speaker.Width() > room && speaker.FontSize() - 1 >= kSmallestLineFont) {
        speaker.setFontSize(speaker.FontSize() - 1);
        speaker.setWidth(BoldWidth(speaker.Caption(), speaker.FontSize()));
    }
}

// ---- Typing ----------------------------------------------------------------------------

void frmDialogueDDStart::Text_Change(int row, int index)
{
    if (m_typing || row < 1 || row > m_game.lineCount() || index < 1 || index > m_game.wordCount(row - 1))
        return;
    VbTextBox& box = GapBoxes(row - 1)(index);
    const TypingResult r = m_game.type(row - 1, index, box.Text(), box.SelStart(), LowerCaseText);
    if (r.text != box.Text()) {
        m_typing = true;
        box.setText(r.text);
        m_typing = false;
    }
    if (r.caret)
        box.setSelStart(*r.caret);
    if (r.moveOn)
        FocusNextGap(row, index);
}

void frmDialogueDDStart::Text_GotFocus(int row, int index)
{
    VbTextBox& box = GapBoxes(row - 1)(index);
    if (box.Text().size() != 1)
        return;
    box.setSelStart(1);
    // A box reached with Tab selects its whole text once this handler has run, and the
    // next letter typed would replace the given one: the caret goes after it again.
    QPointer<QWidget> widget = box.editor();
    QTimer::singleShot(0, widget.data(), [this, widget, row, index] {
        if (!widget || !widget->hasFocus() || row > m_game.lineCount() || index > m_game.wordCount(row - 1))
            return;
        VbTextBox& again = GapBoxes(row - 1)(index);
        if (again.Text().size() == 1 && again.SelLength() > 0)
            again.setSelStart(1);
    });
}

void frmDialogueDDStart::FocusNextGap(int row, int index)
{
    const GapPlace next = m_game.nextOpenGap(row - 1, index);
    if (!next.valid())
        return;
    VbTextBox& box = GapBoxes(next.line)(next.word);
    box.SetFocus();
    if (box.Text().size() == 1)
        box.setSelStart(1);
}

// ---- Buttons ---------------------------------------------------------------------------

void frmDialogueDDStart::Command3_Click()
{
    const CheckResult r = m_game.check();
    for (int k : r.changedLines) {
        for (int w = 1; w <= m_game.wordCount(k); ++w)
            if (m_game.state(k, w) != GapState::NotAGap)
                ShowWord(k, w);
        LayoutLine(k + 1);
    }
    // Pressed from the keys, Check hands the caret on as after a click: to the gap the
    // learner was typing in, or where that one is solved, the next open gap.
    if (focusWidget() == Command3.widget()) restFocus();
    const GapDialogueGame::Message m = GapDialogueGame::CheckMessage(r, [](int id) { return AT(id); });
    Notice(this, m.prompt, m.title);
}

void frmDialogueDDStart::Command7_Click()
{
    const GapPlace given = m_game.freeWord();
    if (!given.valid())
        return;
    ShowWord(given.line, given.word);
    LayoutLine(given.line + 1);
}

void frmDialogueDDStart::Command5_Click()
{
    ProgramState& s = state();
    if (s.DialogueGapLevel <= 0)
        return;
    --s.DialogueGapLevel;
    if (s.DialogueGapLevel == 0)
        s.GapLevelZeroKept = -1;
    Restart_Click();
}

void frmDialogueDDStart::Command6_Click()
{
    ProgramState& s = state();
    if (s.DialogueGapLevel >= 3)
        return;
    s.GapLevelZeroKept = 0;
    ++s.DialogueGapLevel;
    Restart_Click();
}

} // namespace qv
