/*
 * Shows the multi-match quiz and passes the learner's clicks to MultiMatchQuiz, which holds all
 * answers, locks and counts. Loading sets up the quiz, writes the captions, arranges the one
 * design for the kind of pairs in play and then shows question 1. Each option click goes through
 * Command4_Click, which asks the quiz for a verdict, paints it, moves on after a right answer and
 * rewrites the score. Places are first set at scale 1; LayoutMultiMatch repeats the fits that
 * depend on text widths and the scale in force.
 */
#include "frmMultiMatch.h"
#include "core/forms/Design.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using quiz::MultiMatchQuiz;
using quiz::OptionColour;

namespace {

// Colours (&HBBGGRR).
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRed = 0x8080FF;     // 255, 128, 128
constexpr unsigned kGreen = 0x80FF80;   // 128, 255, 128
constexpr unsigned kForm = 0x9C5541;    // 65, 85, 156

using Row = ControlRow<frmMultiMatch>;
using F = frmMultiMatch;
constexpr int Clear = 0, Opaque = 1, Solid = 0, Transparent = 1, Centre = 2;

// The panels first; the page's own texts and pictures come to the front over them in
// the order of the table, the options' boxes, pictures and texts above those.
std::span<const Row> DesignTable()
{
    // The array is static because the returned span only points at it. Label2Text has a row for
    // index 0 alone; Form_Load creates 1 and 2 from it.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape1, 1},        360,   240,  11175, 7215,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0xD3A496}},
        {{&F::Shape1, 0},        480,   360,  10935, 6975,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x69392C}},
        {{&F::Label5},           1800,  600,   8000,  1095,  {.font = 48, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label6},           1800,  2040,  9000,  240,   {.font = 9.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label7},           1800,  2400,  3000,  240,   {.font = 9.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label8},           4850,  2400,  600,   240,   {.font = 9.75, .bold = true, .fore = kWhite, .back = kGreen, .backStyle = Opaque, .autoSize = true, .front = true}},
        {{&F::Label9},           5500,  2400,  3600,  240,   {.font = 9.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label10},          9150,  2400,  400,   240,   {.font = 9.75, .bold = true, .fore = kWhite, .back = kRed, .backStyle = Opaque, .autoSize = true, .front = true}},
        {{&F::Label3},           720,   3480,  3000,  330,   {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label4},           7920,  3480,  3000,  330,   {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},

        {{&F::Label1},           720,   4200,  4815,  1935,  {.back = 0x693912, .backStyle = Opaque, .front = true}},
        {{&F::Label1Shape},      720,   4200,  4815,  1935,  {.borderColor = kWhite, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = Transparent, .hidden = true, .front = true}},
        {{&F::Label1Text},       780,   4200,  4695,  495,   {.fore = kWhite, .backStyle = Clear, .wrap = true, .autoSize = true, .caption = "", .front = true}},
        {{&F::Image1},           1800,  4080,  2175,  2175,  {.stretch = true, .hidden = true, .front = true}},

        {{&F::Label2, 0},        6360,  4200,  4815,  495,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label2, 1},        6360,  4920,  4815,  495,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label2, 2},        6360,  5640,  4815,  495,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Image2, 0},        4320,  4320,  1695,  1695,  {.stretch = true, .hidden = true}},
        {{&F::Image2, 1},        6360,  4320,  1695,  1695,  {.stretch = true, .hidden = true}},
        {{&F::Image2, 2},        8400,  4320,  1695,  1695,  {.stretch = true, .hidden = true}},
        {{&F::Label2Text, 0},    6420,  4200,  4695,  495,   {.fore = 0x000000, .backStyle = Clear, .wrap = true, .autoSize = true, .caption = ""}},

        {{&F::Command1},         1800,  4680,  2175,  975,   {.font = 15.75, .bold = true, .hidden = true}},
        {{&F::Command4, 0},      5715,  4200,  495,   495,   {.font = 14.25, .bold = true, .caption = "a"}},
        {{&F::Command4, 1},      5715,  4920,  495,   495,   {.font = 14.25, .bold = true, .caption = "b"}},
        {{&F::Command4, 2},      5715,  5640,  495,   495,   {.font = 14.25, .bold = true, .caption = "c"}},
        {{&F::Command2},         4440,  6480,  1095,  495},
        {{&F::Command3},         5715,  6480,  1095,  495,   {.disabled = true}},
        {{&F::cmdless},          360,   7680,  375,   375,   {.caption = "-"}},
        {{&F::cmdmore},          840,   7680,  375,   375,   {.caption = "+"}},
        {{&F::HelpPic},          8520,  7680,  375,   375},
        {{&F::ResizePic},        9000,  7680,  375,   375},
        {{&F::Command5},         9480,  7680,  975,   375},
        {{&F::Command6},         10560, 7680,  975,   375},
        {{&F::MediaPlayer1},     0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

// A blank option gets the same white that the option boxes have in the design, so repainting an
// untouched question changes nothing.
QColor OptionColourOf(OptionColour c)
{
    switch (c) {
    case OptionColour::Red: return VbColor(kRed);
    case OptionColour::Green: return VbColor(kGreen);
    case OptionColour::Blank: break;
    }
    return VbColor(kWhite);
}

} // namespace

frmMultiMatch::frmMultiMatch() : ActivityForm(FormName)
{
    setScaleSize(11910, 8310);
    setBackColor(VbColor(kForm));
    BuildDesign(*this, DesignTable());

    Command1.setToolTipText(QStringLiteral("Click here to listen to the current sound clip"));
    Command3.setToolTipText(
        QStringLiteral("You must answer the current question before you can go on to the next question."));

    bindFrame(&Command5, &Command6);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByEight);
    framePlayer = &MediaPlayer1;

    // The control arrays pass on the index of the option, 0 to 2, which is also the quiz's option
    // number j. Button, box, text and picture of one option share that index.
    Command4.Click = [this](int i) { Command4_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label2Text.Click = [this](int i) { Label2Text_Click(i); };
    Image2.Click = [this](int i) { Image2_Click(i); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

// Asks for the medium of the prompt and not for the kind, so it holds for whichever kinds have a
// sound as their prompt.
bool frmMultiMatch::soundKind() const { return m_quiz.pairs().promptMedium() == quiz::Medium::Sound; }

void frmMultiMatch::Form_Load()
{
    // The option texts b and c, empty and in front of their boxes.
    for (int j = 1; j < MultiMatchQuiz::kOptions; ++j) Label2Text.Load(j);
    for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) {
        Label2Text(j).setCaption(QString());
        Label2Text(j).setVisible(true);
        Label2Text(j).ZOrder(0);
    }
    FrameHead();

    // The quiz comes first because the screen setup, the fits and the question all read its pairs.
    // On a refusal the load ends here, before any caption, question or FrameTail().
    if (m_quiz.setUp(quiz::QuizPairs::Current(), state().GameItemCount) != MultiMatchQuiz::Setup::Ready) {
        Refuse();
        return;
    }

    // The captions, the score first: the Pic-Sound screen lines it up by its right edge.
    Label4.setCaption(AT(175) + QStringLiteral("0%"));
    Label5.setCaption(AT(177));
    Label6.setCaption(AT(168));
    Label7.setCaption(AT(169));
    Label8.setCaption(AT(170));
    Label9.setCaption(AT(171));
    Label10.setCaption(AT(172));
    Command1.setCaption(AT(191));
    Command2.setCaption(AT(166));
    Command3.setCaption(AT(167));

    setUpScreen();
    if (state().ActivityLangBase == 1500) {
        // The Slovak captions need wider buttons.
        Command3.setWidth(Command3.Width() + 300);
        // Next grows to the right and Previous to the left, so the gap between them stays. At the
        // Text places, Previous goes from 4440 and 1095 wide to 4140 and 1395 wide, and still ends
        // at 5535.
        Command2.setWidth(Command2.Width() + 300);
        Command2.setLeft(Command2.Left() - 300);
    }

    // Set before the first fits, since the box, title and panel-edge calculations all multiply by
    // the scale in force. Passing false to showQuestion keeps question 1 from playing its clip by
    // itself.
    state().LayoutScale = 1;
    showQuestion(false);
    // The design places: scale 1, no offset.
    layOutLegend(1, 0);
    fitTitle();
    keepScoreInPanel();

    FrameTail();
}

// Moves the design's controls into the arrangement for the kind of pairs. It uses fixed design
// numbers and shrinks Command1 relative to its present width, so it is meant to run once per load,
// at design scale.
void frmMultiMatch::setUpScreen()
{
    const MatchKind kind = m_quiz.pairs().kind();
    if (kind == MatchKind::Picture || kind == MatchKind::Sound) {
        Label3.setLeft(1800);
        Label4.setLeft(7110);
        for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) {
            Command4(j).setLeft(4800);
            Label2(j).setLeft(5520);
        }
        Command3.setLeft(5520);
        // Placed from Next's left edge, so Next has to be moved first: 5520 - 1095 - 180 = 4245,
        // which leaves a gap of 180 between the two.
        Command2.setLeft(Command3.Left() - Command2.Width() - 180);
        Label1.setVisible(false);
        Label1Text.setVisible(false);
        Image1.setVisible(kind == MatchKind::Picture);
        Command1.setVisible(kind == MatchKind::Sound);
    } else if (kind == MatchKind::PicSound) {
        // The sound button lines up with the legend at 1800 and narrows from 2175 to 1815, ending
        // at 3615, left of the first picture frame at 4200.
        Command1.Move(Label7.Left(), Command1.Top(), Command1.Width() - 360, Command1.Height());
        Command1.setVisible(true);
        Label1.setVisible(false);
        Label1Text.setVisible(false);
        Image1.setVisible(false);
        Label3.setLeft(Label7.Left());
        for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) {
            VbImage& picture = Image2(j);
            picture.setVisible(true);
            // The option's box becomes a frame around its picture, its button sits at the
            // frame's corner; the texts are not used.
            Label2(j).Move(picture.Left() - 120, picture.Top() - 120, picture.Width() + 240, picture.Height() + 240);
            Command4(j).Move(Label2(j).Left(), Label2(j).Top(), 375, 375);
            Label2Text(j).setVisible(false);
        }
        // Puts the score's right edge on that of the third frame: 8400 + 1695 + 120 = 10215.
        Label4.setLeft(Image2(2).Left() + Image2(2).Width() + 120 - Label4.Width());
        Command3.setLeft(Label2(0).Left());
        Command2.setLeft(Command3.Left() - Command2.Width() - 120);
    } else {
        // Text and Grid: the prompt box gives its place to its frame.
        Label1.setBackStyle(0);
        // Label1 turns clear but keeps its place and size, because fitPrompt still uses it as the
        // box to centre the prompt in.
        Label1Shape.Move(Label1.Left(), Label1.Top(), Label1.Width(), Label1.Height());
        Label1Shape.setVisible(true);
        Label1Text.setForeColor(VbColor(kWhite));
        Label1Text.setFontBold(false);
    }
}

// The legend in a row; the second half goes under the first when the row would run
// past the panel.
void frmMultiMatch::layOutLegend(double s, int offsetX)
{
    // The widths must follow the captions before they are added up, as each label is placed from
    // the right edge of the one before it.
    for (VbLabel* l : {&Label7, &Label8, &Label9, &Label10}) l->setAutoSize(true);
    const double gap = 50 * s;
    Label8.setLeft(Label7.Left() + Label7.Width() + gap);
    Label9.setLeft(Label8.Left() + Label8.Width() + gap);
    // The tops are set back on every call, so a legend broken into two lines by an earlier layout
    // can become one row again.
    Label9.setTop(Label7.Top());
    Label10.setLeft(Label9.Left() + Label9.Width() + gap);
    Label10.setTop(Label7.Top());
    // At scale 1 without offset the row may reach 11000. Past that, the second half starts at
    // Label7's left, 120 below its bottom: with a top of 2400 and a height of 240, at 2760.
    if (Label10.Left() + Label10.Width() > offsetX + 11000 * s) {
        Label9.Move(Label7.Left(), Label7.Top() + Label7.Height() + 120 * s);
        Label10.Move(Label9.Left() + Label9.Width() + gap, Label9.Top());
    }
}

// The right edge of what the panel holds: the option boxes' right edge, as far in from
// the inner panel's right as the counter stands from its left.
double frmMultiMatch::panelTextRight() const
{
    // In design units this is 480 + 10935 - 240 = 11175, the same as the option boxes' 6360 +
    // 4815.
    return Shape1(0).Left() + Shape1(0).Width() - 240 * CurrentLayoutScale();
}

// A title too long for the panel in the activity's language is set smaller, from its
// 48 points at the scale in force, until it ends inside the panel.
void frmMultiMatch::fitTitle()
{
    const double s = CurrentLayoutScale();
    Label5.setAutoSize(true);
    // At scale 1 the title has 11175 - 1800 = 9375 of width and 1095 of height. Fitting starts
    // from 48 points each time and not from the present size, so a title once made smaller can
    // grow again in a larger window.
    Label5.setFontSize(FitFontSize(Label5.Caption(), panelTextRight() - Label5.Left(), 1095 * s, 48 * s, 0));
}

// The score grows to the right as it changes; one that would run past the panel stands
// further left, ending at the panel's text edge.
void frmMultiMatch::keepScoreInPanel()
{
    Label4.AutoSizeEndingBy(panelTextRight());
}

// Fits a wrapping text into its box with a margin of 60 at each side, scaled, and centres it from
// top to bottom. A box 4815 wide at scale 1 leaves 4695 for the text. The box itself is only read,
// so it may be a clear label.
void frmMultiMatch::fitInBox(VbLabel& text, const VbControl& box)
{
    const double s = CurrentLayoutScale();
    const double width = box.Width() - 120 * s;
    text.setAutoSize(true);
    text.setWordWrap(true);
    text.setWidth(width);
    text.setFontSize(FitFontSize(text.Caption(), width, box.Height(), 20 * s, 0));
    text.setWidth(width);
    text.setLeft(box.Left() + 60 * s);
    // Comes last because the height of a wrapped, self-sizing label depends on both its width and
    // its font size.
    text.setTop(box.Top() + (box.Height() - text.Height()) / 2);
}

// Picture and sound prompts do not use Label1Text, so there is nothing to fit for them.
void frmMultiMatch::fitPrompt()
{
    if (m_quiz.pairs().promptMedium() != quiz::Medium::Text) return;
    fitInBox(Label1Text, Label1);
}

// Needs the option's caption to be set already, since the size is worked out from it. With picture
// answers it does nothing, as Label2 may then be a frame around the picture.
void frmMultiMatch::fitOption(int j)
{
    if (m_quiz.pairs().answerMedium() != quiz::Medium::Text) return;
    VbLabel& text = Label2Text(j);
    const VbLabel& box = Label2(j);
    fitInBox(text, box);
    // A text that wraps still taller than its box shrinks a point at a time.
    while (text.Height() > box.Height() && text.FontSize() - 1 >= kSmallestFontSize) {
        // Width and top are set again after each step because the smaller font changes the
        // wrapping and so the height. The loop stops before the size would fall below
        // kSmallestFontSize, so a very long text can still be taller than its box; it then sticks
        // out equally above and below.
        text.setFontSize(text.FontSize() - 1);
        text.setWidth(box.Width() - 120 * CurrentLayoutScale());
        text.setTop(box.Top() + (box.Height() - text.Height()) / 2);
    }
}

// Redraws everything that belongs to the current question from the quiz's state, so going back to
// an earlier question brings back its colours and locked buttons. The flag fromNext only decides
// whether a sound may start by itself.
void frmMultiMatch::showQuestion(bool fromNext)
{
    const int v = m_quiz.current() - 1;
    const quiz::Question& q = m_quiz.question(v);
    switch (m_quiz.pairs().promptMedium()) {
    case quiz::Medium::Text:
        Label1Text.setCaption(q.prompt);
        fitPrompt();
        break;
    case quiz::Medium::Picture:
        ShowPictureOrPlaceholder(Image1, q.prompt);
        break;
    case quiz::Medium::Sound:
        break;
    }

    // With picture answers, a clip still playing from the question before is stopped. This has to
    // come before the automatic play at the end, or it would cut off the new question's clip.
    if (m_quiz.pairs().answerMedium() == quiz::Medium::Picture) MediaPlayer1.Stop();
    for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) {
        if (m_quiz.pairs().answerMedium() == quiz::Medium::Picture) {
            ShowPictureOrPlaceholder(Image2(j), m_quiz.option(j, v));
        } else {
            Label2Text(j).setCaption(m_quiz.option(j, v));
            fitOption(j);
        }
        Command4(j).setEnabled(m_quiz.optionOpen(j, v));
        Label2(j).setBackColor(OptionColourOf(m_quiz.colour(j, v)));
    }
    Command3.setEnabled(m_quiz.done(v));
    Label3.setCaption(AT(173) + QString::number(m_quiz.current()) + AT(174) + QString::number(m_quiz.questionTotal()));
    update();

    // Plays the clip unasked only when Next leads to a question without a click so far. Going
    // back, the first load and a question with a red option stay silent until the learner uses the
    // button.
    if (fromNext && soundKind() && m_quiz.untried(v)) Command1_Click();
}

// The lead-in text changes once every question is answered right, whatever the number of wrong
// clicks: 3 questions done in 4 clicks count as finished, with a score of 75%.
void frmMultiMatch::showScore()
{
    Label4.setCaption((m_quiz.finished() ? AT(176) : AT(175)) + m_quiz.scoreValue());
    keepScoreInPanel();
}

// Passes the click to the quiz, which alone decides whether it counts, and paints only the option
// concerned. A click the quiz ignores changes neither the screen nor the score.
void frmMultiMatch::Command4_Click(int index)
{
    const MultiMatchQuiz::Answer answer = m_quiz.choose(index);
    if (answer == MultiMatchQuiz::Answer::Ignored) return;
    Command4(index).setEnabled(false);
    if (answer == MultiMatchQuiz::Answer::Wrong) {
        Label2(index).setBackColor(VbColor(kRed));
    } else {
        // The green box and the locks are painted before moving on because Command3_Click does
        // nothing on the last question, where this painting is what stays in view. On earlier
        // questions showQuestion replaces it at once with the next question's state.
        Label2(index).setBackColor(VbColor(kGreen));
        for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) Command4(j).setEnabled(false);
        Command3.setEnabled(true);
        Command3_Click();
    }
    // The score is written after the move, which is harmless: it is taken over the whole quiz and
    // not from the question shown.
    showScore();
}

// Boxes, texts and pictures are not disabled when their option locks, so the quiz is asked here
// whether the option is still open. Whichever part is clicked, the result is the same as pressing
// the option's button.
void frmMultiMatch::optionAreaClick(int index)
{
    if (m_quiz.optionOpen(index, m_quiz.current() - 1)) Command4_Click(index);
}

void frmMultiMatch::Label2_Click(int index) { optionAreaClick(index); }
void frmMultiMatch::Label2Text_Click(int index) { optionAreaClick(index); }
void frmMultiMatch::Image2_Click(int index) { optionAreaClick(index); }

void frmMultiMatch::Command3_Click()
{
    // On the last question next() returns false and the screen is left as it is, so the finished
    // question stays in view.
    if (m_quiz.next()) showQuestion(true);
}

void frmMultiMatch::Command2_Click()
{
    // Passing false means that going back never starts a clip.
    if (m_quiz.previous()) showQuestion(false);
}

void frmMultiMatch::Command1_Click()
{
    // For a sound prompt, the question's prompt is what the player takes as its file name.
    // showQuestion calls this handler too, for the automatic play.
    MediaPlayer1.setFileName(m_quiz.question(m_quiz.current() - 1).prompt);
}

// Repeats the fits for the scale now in force. Self-sizing is switched on for the counter and the
// score before keepScoreInPanel places the score by its right edge. fitPrompt and fitOption check
// the medium themselves, so they can be called for every kind.
void frmMultiMatch::LayoutMultiMatch()
{
    for (VbLabel* l : {&Label3, &Label4}) l->setAutoSize(true);
    layOutLegend(CurrentLayoutScale(), CurrentLayoutOffsetX());
    fitTitle();
    keepScoreInPanel();
    fitPrompt();
    for (int j = 0; j < MultiMatchQuiz::kOptions; ++j) fitOption(j);
}

QV_REGISTER_FORM(frmMultiMatch)

} // namespace qv
