/*
 * Runs one window for two activities: choosing options for gaps in a passage, or for questions
 * about it. Form_Load() fills either m_gaps or m_questions from the program state, and m_current,
 * counted from 1, selects the item on show. Paging or a click on a gap changes m_current and
 * redraws the options; a click on a slot is judged by the quiz and then shown in the slots, the
 * passage and the scores. The slot pictures and colours are derived from the quiz state, so a
 * redraw after paging or a relayout restores them.
 */
#include "OptionQuizForm.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "OptionPanel.h"
#include "core/forms/Design.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"

namespace qv::mixgap {

using namespace activity;

namespace {

using F = OptionQuizForm;
using Row = ControlRow<F>;

// The text colours of the option states (&HBBGGRR).
constexpr unsigned kNormal = 0x404040;     // #404040
constexpr unsigned kRight = 0x188562;      // #628518
constexpr unsigned kWrong = 0x0505A3;      // #A30505
constexpr unsigned kRevealed = 0x177B5B;   // #5B7B17
constexpr long long kWhite = 0xFFFFFF;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2, Solid = 0;

const char* const kTick = ":/mixgap/multigaps/pictures/tick.svg";
const char* const kCross = ":/mixgap/multigaps/pictures/cross.svg";
const char* const kArrow = ":/mixgap/multigaps/pictures/arrow.svg";

// Where the two windows differ above the answer area.
struct Head {
    double backHeight, textHeight, instructTop;   // the passage's frame and box, the instruction line
    double numberLeft, top;                       // the gap number or "Question n", "<", ">", "Finished!"
};
constexpr Head kGapsHead{3615, 3495, 4560, 840, 4800};
// The passage frame is 720 lower in height here than in the gaps window. That makes room for the
// question box from 4440 to 5175, just above the answer area at 5280.
constexpr Head kQuestionsHead{2895, 2775, 3780, 480, 3960};

// Gives the starting layout in twips at the design size. The option rows are only a starting
// point, because ShowOptions() moves them for the number of options. The hidden toplab and botlab
// are position marks: their tops, 5280 and 7080, bound an answer area of 1800.
std::vector<Row> Design(const OptionQuizLook& look)
{
    const bool q = look.kind == OptionQuizKind::Comprehension;
    const Head& h = q ? kQuestionsHead : kGapsHead;
    constexpr double w = 4935, boxH = 975, secondLeft = 6480, pitch = 600;
    return {
        // control                 left        top             width  height        look
        {{&F::Shape1},             0,          720,            12000, 6495,         {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid}},
        {{&F::scorelabel},         480,        240,            3255,  495,          {.font = 15.75, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label5},             3600,       240,            7815,  495,          {.font = 15.75, .fore = kWhite, .backStyle = Clear, .align = Right}},
        {{&F::text1back},          480,        960,            10935, h.backHeight, {.back = kWhite, .backStyle = Opaque}},
        {{&F::Text1},              720,        1020,           10695, h.textHeight, {.font = 14.25, .fore = kNormal, .back = kWhite, .border = 0}},
        {{&F::instructlabel},      480,        h.instructTop,  10935, 255,          {.font = 8.25, .fore = kWhite, .backStyle = Clear, .hidden = true}},
        {{&F::Label1},             h.numberLeft, h.top,        495,   375,          {.font = 15.75, .fore = kWhite, .backStyle = Clear, .autoSize = q, .caption = "01"}},
        {{&F::cmdPrevious},        1455,       h.top,          375,   375,          {.font = 9.75, .caption = "<"}},
        {{&F::cmdNext},            1950,       h.top,          375,   375,          {.font = 9.75, .caption = ">"}},
        {{&F::Label4},             7800,       h.top,          3615,  495,          {.font = 15.75, .fore = kWhite, .backStyle = Clear, .align = Right, .hidden = true}},
        {{&F::qlback},             480,        4440,           10935, 735,          {.back = kWhite, .backStyle = Opaque, .hidden = !q}},
        {{&F::questionlabel},      600,        4560,           10695, 495,          {.font = 20.25, .fore = kNormal, .backStyle = Clear, .align = Centre, .wrap = true, .hidden = true}},
        {{&F::toplab},             0,          5280,           375,   255,          {.hidden = true}},
        {{&F::botlab},             0,          7080,           375,   255,          {.hidden = true}},
        {{&F::answerback, 1},      840,        5280,           w,     boxH,         {.back = kWhite, .backStyle = Opaque}, {2, secondLeft - 840, 0}},
        {{&F::answerback, 3},      840,        5280 + pitch,   w,     boxH,         {.back = kWhite, .backStyle = Opaque}, {2, secondLeft - 840, 0}},
        {{&F::Label3, 1},          480,        5280,           375,   495,          {.font = 15.75, .fore = kWhite, .backStyle = Clear}, {4, 0, pitch / 2}},
        {{&F::answerlabel, 1},     900,        5340,           w - 120, 495,        {.font = 14.25, .fore = kNormal, .back = kWhite, .backStyle = Opaque, .align = Centre, .wrap = true, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::answertext, 1},      900,        5340,           w - 120, boxH - 120, {.font = 12, .fore = kNormal, .back = kWhite, .border = 0, .align = Centre, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::coverlabel, 1},      840,        5280,           w,     boxH,         {.backStyle = Clear, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::qpic, 1},            5865,       5280,           810,   810,          {.stretch = true, .picture = look.questionMark, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::tickpic, 1},         5865,       5280,           810,   810,          {.stretch = true, .picture = kTick, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::crosspic, 1},        5865,       5280,           810,   810,          {.stretch = true, .picture = kCross, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::bluepic, 1},         5865,       5280,           810,   810,          {.stretch = true, .picture = kArrow, .hidden = true}, {4, 0, pitch / 2}},
        {{&F::MediaPlayer1},       480,        7320,           3255,  615},
        {{&F::cmdAccents},         6480,       7440,           1335,  375,          {.bold = true}},
        {{&F::Command4},           7920,       7440,           1215,  375,          {.bold = true}},
        {{&F::ResizePic},          9240,       7440,           375,   375,          {.front = true}},
        {{&F::HelpPic},            9720,       7440,           375,   375,          {.front = true}},
        {{&F::Command3},           10200,      7440,           1215,  375,          {.bold = true}},
    };
}

const QString kLetters = QStringLiteral("ABCD");

// The exercise's own text in a label, every character as written (an ampersand too).
QString PlainCaption(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

} // namespace

OptionQuizForm::OptionQuizForm(const char* formName, const OptionQuizLook& look)
    : ActivityForm(formName), m_look(look)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(look.background));
    BuildDesign(*this, std::span<const Row>(Design(look)));
    Shape1.setFillColor(VbColor(look.band));
    Shape1.setBackColor(VbColor(look.band));
    Text1.setLocked(true);
    m_text = std::make_unique<TextBoxAdapter>(Text1);
    // Only the gaps window has marks to hit, so Comprehension leaves mouse releases in the passage
    // without a handler.
    if (isGaps())
        m_text->MouseUp = [this](int s, int l) { Text1_MouseUp(s, l); };
    for (int s = 1; s <= 4; ++s) {
        Label3(s).setCaption(kLetters.mid(s - 1, 1));
        answertext(s).setLocked(true);
        auto box = std::make_unique<TextBoxAdapter>(answertext(s));
        // The slot number is captured by value, since the loop variable is gone by the time the
        // handler runs.
        box->MouseDown = [this, s] { answertext_MouseDown(s); };
        m_optionBoxes.push_back(std::move(box));
    }
    coverlabel.Click = [this](int s) { coverlabel_Click(s); };
    cmdPrevious.Click = [this] { cmdPrevious_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    bindFrame(&Command4, &Command3);
    bindAccents(&cmdAccents);
    framePlayer = &MediaPlayer1;
}

OptionQuizForm::~OptionQuizForm() = default;

// Display code reads options, states and scores through this, so it works for both windows. Calls
// that change the quiz go to m_gaps or m_questions directly, because a gap's click must also fill
// the passage.
const OptionQuiz& OptionQuizForm::quiz() const { return isGaps() ? m_gaps.quiz() : m_questions; }

QColor OptionQuizForm::stateColour(SlotState state) const
{
    switch (state) {
    case SlotState::Right: return VbColor(kRight);
    case SlotState::Wrong: return VbColor(kWrong);
    case SlotState::Revealed: return VbColor(kRevealed);
    // Normal leaves the switch and takes the colour returned below it.
    case SlotState::Normal: break;
    }
    return VbColor(kNormal);
}

const VbImage* OptionQuizForm::shownPicture(int s) const
{
    // ShowSlotLook() makes at most one of the four visible, so the order of the search does not
    // matter. Null means that the slot shows none, as with an untried slot of a completed item or
    // a slot beyond the item's options.
    for (const ControlArray<VbImage>* pics : {&qpic, &tickpic, &crosspic, &bluepic})
        if ((*pics)(s).Visible())
            return &(*pics)(s);
    return nullptr;
}

// ---------------------------------------------------------------- loading

void OptionQuizForm::Form_Load()
{
    FrameHead();
    const ProgramState& s = state();
    // Set before the loaders run, because LoadQuestions() shows the current question at once.
    m_current = 1;
    Label4.setCaption(AT(144));

    PlayPassageSound(MediaPlayer1, (isGaps() ? s.MultiGapSound : s.CompSound) == 1);
    const QString instructions = isGaps() ? s.MultiGapInstructions : s.CompInstructions;
    // The instruction line takes its room from the passage. Box and frame lose the same 240, which
    // keeps the margin between them. By the design's numbers for gaps, the frame then ends at 4335
    // instead of 4575 and the line starts at 4440. These amounts are not multiplied by the layout
    // scale.
    if (!instructions.trimmed().isEmpty()) {
        instructlabel.setCaption(PlainCaption(instructions));
        instructlabel.setTop(instructlabel.Top() - 120);
        instructlabel.setVisible(true);
        Text1.setHeight(Text1.Height() - 240);
        text1back.setHeight(text1back.Height() - 240);
    }
    scorelabel.setCaption(AT(118) + QStringLiteral(": 0%"));
    ShowHead();

    // A loader returns false when no gap or question can be played. Leaving here keeps the code
    // below from going on with an empty quiz.
    if (!(isGaps() ? LoadGaps() : LoadQuestions())) {
        Refuse();
        return;
    }
    Label5.setCaption(AT(360) + QStringLiteral(" : 0/0 = 0%"));
    Shape1.Move(0, Shape1.Top(), Width(), Shape1.Height());
    // ZOrder(1) sends the band behind the other controls; ZOrder(0) brings a control to the front.
    Shape1.ZOrder(1);
    Text1.KeepWholeLines();
    FrameTail();
    // LoadQuestions() has already drawn its options, so only the gaps window needs this. With
    // FullScreen at 1 nothing is drawn here; Relayout() draws the options through ShowCurrent().
    if (isGaps() && state().FullScreen != 1)
        ShowOptions();
}

bool OptionQuizForm::LoadGaps()
{
    const ProgramState& s = state();
    std::vector<StoredChoiceGap> section;
    // A negative count gives no gaps, and a count above 60 stops at 60. The stored tables are read
    // from index 1, while the arrays in the gap start at 0.
    for (int g = 1; g <= std::clamp(s.MultiGapCount, 0, 60); ++g) {
        StoredChoiceGap gap;
        for (int k = 1; k <= 4; ++k) {
            gap.options[static_cast<size_t>(k - 1)] = s.MultiGapOptions(k, g);
            gap.flags[static_cast<size_t>(k - 1)] = s.MultiGapOptionOK(k, g);
        }
        gap.position = s.MultiGapPositions[g];
        section.push_back(gap);
    }
    const QString passage =
        BuildGapPassage([&s](int w) { return s.MagWords[w]; }, std::clamp(s.MagWordCount, 0, s.MagWords.ubound()));
    // The word count above is held to the array's upper bound, so a larger stored count is cut.
    // Punctuation follows the exercise's charset, which decides where a word ends when the gaps
    // are placed.
    if (!m_gaps.start(passage, section, MultiGapEdges(ExerciseCharset())))
        return false;
    m_text->setText(m_gaps.passage().text());
    // Shuffling has to follow start(), which resets the slots to stored order and would undo an
    // earlier shuffle.
    m_gaps.quiz().shuffle();
    return true;
}

bool OptionQuizForm::LoadQuestions()
{
    const ProgramState& s = state();
    std::vector<QuizItem> questions;
    for (int q = 1; q <= std::clamp(s.CompCount, 0, 60); ++q) {
        std::array<QString, 4> options;
        std::array<int, 4> flags{};
        for (int k = 1; k <= 4; ++k) {
            options[static_cast<size_t>(k - 1)] = s.CompOptions(k, q);
            flags[static_cast<size_t>(k - 1)] = s.CompOptionOK(k, q);
        }
        // A question with fewer than two options is dropped and the later ones move up: if the
        // second is dropped, the third is shown as number 2.
        if (std::optional<QuizItem> item = TakeOptions(options, flags)) {
            item->question = s.CompQuestions[q];
            questions.push_back(std::move(*item));
        }
    }
    // The passage has no marks, but its square brackets still show as parentheses.
    const QString passage =
        BuildGapPassage([&s](int w) { return s.MagWords[w]; }, std::clamp(s.MagWordCount, 0, s.MagWords.ubound()));
    if (questions.empty())
        return false;
    m_text->setText(passage);
    m_questions.reset(std::move(questions));
    // The order matters: reset() restores stored order, shuffle() mixes it, and ShowQuestion()
    // then draws the mixed slots.
    m_questions.shuffle();
    ShowQuestion();
    return true;
}

// ---------------------------------------------------------------- the current gap or question

void OptionQuizForm::ShowHead()
{
    // The caption goes first because the arrows are placed from the label's width, and in
    // Comprehension the label sizes itself to its text.
    Label1.setCaption(isGaps() ? GapNumber(m_current) : AT(173) + QString::number(m_current));
    PlaceArrows();
}

void OptionQuizForm::PlaceArrows()
{
    const double gap = 120 * CurrentLayoutScale();
    cmdPrevious.setLeft(Label1.Left() + Label1.Width() + gap);
    // This reads the new left of cmdPrevious, so the two lines cannot be swapped.
    cmdNext.setLeft(cmdPrevious.Left() + cmdPrevious.Width() + gap);
}

void OptionQuizForm::ShowCurrent()
{
    if (isGaps())
        ShowOptions();
    else
        ShowQuestion();
}

void OptionQuizForm::ShowQuestion()
{
    const double ls = CurrentLayoutScale();
    const QString& question = m_questions.item(m_current).question;
    // Hidden while its size, width and place change, so that no half-finished state is seen.
    questionlabel.setVisible(false);
    questionlabel.setCaption(PlainCaption(question));
    // The size is fitted to a width 240 narrower, before scaling, than the label gets below, which
    // leaves some slack for wrapping.
    questionlabel.setFontSize(FitFontSize(question, RoundHalfEven(qlback.Width() - 480 * ls),
                                          RoundHalfEven(qlback.Height()), RoundHalfEven(20 * ls), 0));
    // AutoSize is off while the width is set, since a label that sizes itself without wrapping
    // would take the width of its text. With WordWrap on, AutoSize then changes only the height.
    questionlabel.setAutoSize(false);
    questionlabel.setWidth(qlback.Width() - 240 * ls);
    questionlabel.setWordWrap(true);
    questionlabel.setAutoSize(true);
    // The height is final only now, so centring comes last. A label 495 high in a box of 735
    // starts 120 below the top of the box.
    questionlabel.Move(qlback.Left() + 120 * ls, qlback.Top() + (qlback.Height() - questionlabel.Height()) / 2);
    questionlabel.setVisible(true);
    ShowOptions();
    // Relayout() reaches this without ShowHead(), so the arrows are placed again for the present
    // scale.
    PlaceArrows();
}

void OptionQuizForm::ShowOptions()
{
    const double ls = CurrentLayoutScale();
    const QuizItem& item = quiz().item(m_current);
    const int n = item.optionCount();
    // Clears all four slots first, because the item shown before may have had more options, or a
    // scrolling box where this one has a label.
    for (int s = 1; s <= 4; ++s) {
        answerlabel(s).setVisible(false);
        answertext(s).setVisible(false);
        coverlabel(s).setVisible(false);
        for (ControlArray<VbImage>* pics : {&qpic, &tickpic, &crosspic, &bluepic})
            (*pics)(s).setVisible(false);
    }
    // The left of box A is read from answerback(1) and written back to it unchanged below, so
    // repeated calls do not make the panel drift.
    const OptionBoxes places = PlaceOptionBoxes(
        n, {toplab.Top(), botlab.Top(), text1back.Left(), text1back.Width(), answerback(1).Left(), ls});
    for (int s = 1; s <= n; ++s) {
        const size_t i = static_cast<size_t>(s - 1);
        const QRectF& box = places.boxes[i];
        const QString& text = item.shown[i];
        const QColor colour = stateColour(item.states[i]);
        answerback(s).Move(box.left(), box.top(), box.width(), box.height());
        Label3(s).Move(places.letters[i].x(), places.letters[i].y());
        for (ControlArray<VbImage>* pics : {&qpic, &tickpic, &crosspic, &bluepic})
            (*pics)(s).Move(places.pictures[i].left(), places.pictures[i].top(), places.height, places.height);

        const OptionTextFit fit = FitOptionText(text, box, ls);
        // A slot uses either the scrolling box or the label. The box takes the text as it is,
        // while the label needs each ampersand doubled, because a caption treats a single one as
        // an access key mark.
        if (fit.scrolling) {
            OptionTextBox& scrolling = answertext(s);
            scrolling.setFontSize(fit.shownSize);
            scrolling.Move(box.left() + 60 * ls, box.top() + 60 * ls, box.width() - 120 * ls, box.height() - 120 * ls);
            scrolling.setForeColor(colour);
            scrolling.setText(text);
            scrolling.FitWholeText(fit.shownSize, fit.shownSize, 0);   // whole lines, never a cut one
            scrolling.setVisible(true);
        } else {
            VbLabel& label = answerlabel(s);
            label.setForeColor(colour);
            label.setBackColor(Qt::white);
            label.setFontSize(fit.size);
            label.setCaption(PlainCaption(text));
            label.setAutoSize(false);
            label.setWidth(box.width() - 120 * ls);
            label.setWordWrap(true);
            label.setAutoSize(true);
            // Centred by the label's height after wrapping, so this has to follow AutoSize.
            label.Move(box.left() + 60 * ls, box.top() + (box.height() - label.Height()) / 2);
            label.setVisible(true);
            TagFontSize(label, fit.size);
        }
        // The empty, transparent cover spans the whole box, so a click beside the text counts as
        // well. It goes to the front after the text controls have been placed.
        VbLabel& cover = coverlabel(s);
        cover.setBackStyle(0);
        cover.setCaption(QString());
        cover.Move(box.left(), box.top(), box.width(), box.height());
        cover.setVisible(true);
        cover.ZOrder(0);
        answerback(s).setVisible(true);
        Label3(s).setVisible(true);
        ShowSlotLook(s);
    }
    // With three options this hides the box and letter of slot 4; its text, cover and pictures
    // were hidden at the start.
    for (int s = n + 1; s <= 4; ++s) {
        answerback(s).setVisible(false);
        Label3(s).setVisible(false);
    }
}

void OptionQuizForm::ShowSlotLook(int s)
{
    const QuizItem& item = quiz().item(m_current);
    const SlotState state = item.states[static_cast<size_t>(s - 1)];
    answerlabel(s).setForeColor(stateColour(state));
    answertext(s).setForeColor(stateColour(state));
    // The question mark invites a click, so a completed item shows none on its untried slots.
    // After three wrong clicks out of four, the slots show three crosses and one arrow.
    qpic(s).setVisible(state == SlotState::Normal && !item.done);
    tickpic(s).setVisible(state == SlotState::Right);
    crosspic(s).setVisible(state == SlotState::Wrong);
    bluepic(s).setVisible(state == SlotState::Revealed);
}

// ---------------------------------------------------------------- choosing a gap or a question

void OptionQuizForm::HighlightCurrentGap()
{
    // Lets callers use this without checking the window or whether any gap was loaded.
    if (!isGaps() || m_current < 1 || m_current > m_gaps.count())
        return;
    // The position is read from the passage each time, because writing an answer into a gap can
    // move it.
    const PassageGap& g = m_gaps.passage().gap(m_current);
    m_text->Highlight(g.highlight, g.highlightLength);
}

void OptionQuizForm::Form_Activate()
{
    // Comprehension leaves the passage and the focus alone.
    if (!isGaps())
        return;
    HighlightCurrentGap();
    Text1.SetFocus();
}

void OptionQuizForm::cmdPrevious_Click() { PageBy(-1); }

void OptionQuizForm::cmdNext_Click() { PageBy(1); }

void OptionQuizForm::PageBy(int step)
{
    const int to = m_current + step;
    // Stepping past either end keeps the current item; there is no wrapping round.
    if (to >= 1 && to <= quiz().count()) {
        m_current = to;
        ShowHead();
        ShowCurrent();
    }
    // Done even when no step was taken, since the click on the arrow may have moved the focus out
    // of the passage.
    if (isGaps()) {
        HighlightCurrentGap();
        Text1.SetFocus();
    }
}

void OptionQuizForm::Text1_MouseUp(int selStart, int selLength)
{
    // gapAt() gives 0 when the selection touches no gap. The current gap then stays, and the
    // highlight below replaces whatever the mouse had selected.
    if (const int k = m_gaps.passage().gapAt(selStart, selLength)) {
        m_current = k;
        ShowHead();
        ShowOptions();
    }
    HighlightCurrentGap();
}

// ---------------------------------------------------------------- judging

void OptionQuizForm::coverlabel_Click(int index)
{
    // In Comprehension the replaced part keeps its starting length of -1, which tells Complete()
    // to leave the passage alone.
    MultiGaps::Result result;
    if (isGaps())
        result = m_gaps.click(m_current, index);
    else
        result.judgement = m_questions.click(m_current, index);
    const OptionQuiz::Judgement& j = result.judgement;
    // An ignored click changes no count or state, so nothing needs redrawing.
    if (j.outcome == OptionQuiz::Outcome::Ignored)
        return;
    // One click can change more than the slot it hit: a wrong one may reveal another slot, and
    // completing the item removes the remaining question marks.
    for (int s = 1; s <= quiz().item(m_current).optionCount(); ++s)
        ShowSlotLook(s);
    if (j.written > 0)
        Complete(result.replaced);
    // Updated after each judged click, right or wrong: one right click out of three shows 33%.
    scorelabel.setCaption(AT(118) + QStringLiteral(": ") + QString::number(quiz().clickScore()) + u'%');
    if (isGaps()) {
        // Comes after Complete(), so the highlight is set on the passage with the answer already
        // in it.
        HighlightCurrentGap();
        Text1.SetFocus();
    }
}

void OptionQuizForm::Complete(const GapPassage::Replaced& replaced)
{
    // Start and length refer to the text before this change. Each replacement must therefore be
    // applied once and in order, or the box and the stored passage drift apart.
    if (replaced.length >= 0)
        m_text->Replace(replaced.start, replaced.length, replaced.with);
    const OptionQuiz& q = quiz();
    // Only completed items count here: two right at the first click out of three done shows 2/3 =
    // 67%.
    Label5.setCaption(AT(360) + QStringLiteral(" : ") + QString::number(q.firstTimeRight()) + u'/' +
                      QString::number(q.doneCount()) + QStringLiteral(" = ") + QString::number(q.firstTimeScore()) +
                      u'%');
    if (q.finished())
        Label4.setVisible(true);
    for (int s = 1; s <= 4; ++s)
        qpic(s).setVisible(false);
}

// ---------------------------------------------------------------- relayout

void OptionQuizForm::Relayout()
{
    // The panel is laid out once the tagged controls show again, then the window shows.
    const bool wasVisible = Visible();
    if (wasVisible)
        hide();
    ActivityForm::Relayout();
    // Has to follow the base class's relayout, because the panel is measured from the marks, the
    // frame and the scale that hold after it.
    ShowCurrent();
    if (wasVisible)
        show();
    // The highlight and focus are set last, once the window is back on screen if it was visible
    // before.
    if (isGaps()) {
        HighlightCurrentGap();
        Text1.SetFocus();
    }
}

void OptionQuizForm::RelayoutHook()
{
    const double ls = CurrentLayoutScale();
    MediaPlayer1.setTop(Command3.Top());
    // Keeps the white frame 60 beyond the text box above and below, hence 120 on the height, as in
    // the design. It is measured before KeepWholeLines() adjusts the box.
    text1back.Move(text1back.Left(), Text1.Top() - 60 * ls, text1back.Width(), Text1.Height() + 120 * ls);
    Text1.KeepWholeLines();
    // The band spans the window's present width, and is sent to the back again so that it covers
    // no control.
    Shape1.Move(0, Shape1.Top(), Width(), Shape1.Height());
    Shape1.ZOrder(1);
}

} // namespace qv::mixgap
