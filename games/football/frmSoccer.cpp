/*
 * Shows a football match and its questions, and turns clicks and timer ticks into calls on two
 * models, m_match and m_question. Handlers change a model first and then copy its state to the
 * controls: ApplyMatch does this for the pitch, ShowAnswers, PlaceHand and SyncClock for the
 * question screen. Timer7 opens a question; a right answer closes it and hands play back to the
 * pitch, while a wrong one or a time-out moves it to the other team. Controls moved at run time
 * also get their new place or font size tagged, in the units of the current layout.
 */
#include "frmSoccer.h"
#include "activities/frame/AnimationTimers.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace football;

namespace {

using F = frmSoccer;
using Row = ControlRow<F>;

constexpr long long kPitch = 0x008080;      // the grass
constexpr long long kMarking = 0x80FFFF;    // the lines
// Colours are written blue, green, red from the high byte down, so 0xFF0000 is blue and 0x0000FF
// is red.
constexpr long long kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0xFF0000, kRed = 0x0000FF, kSilver = 0xC0C0C0;
constexpr long long kClockFace = 0x6B3A1F;
// Clear and Opaque are values for a label's backStyle, Centre for its align; they must not be
// mixed up, as all three are plain ints.
constexpr int Clear = 0, Opaque = 1, Centre = 2;

// Joins string literals at compile time, so the name has to be a literal too.
#define FOOTBALL_PICTURE(name) ":/games/football/pictures/" name ".svg"

// Fill style 1 leaves the shape transparent, so the grass shows through; Spot uses 0 for a solid
// fill.
constexpr Look Area() { return {.borderColor = kMarking, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 1}; }
constexpr Look Spot() { return {.borderColor = kMarking, .shape = VbShape::Circle, .fillStyle = 0, .fill = kMarking}; }
constexpr Look Corner(const char* picture) { return {.stretch = true, .picture = picture}; }
constexpr Look OptionText(const char* caption) { return {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = caption}; }
// The 5 equals the match's starting value for both goals and minutes; ShowOptions writes the real
// number at load.
constexpr Look Number() { return {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "5"}; }
constexpr Look Arrow(const char* caption) { return {.font = 12, .bold = true, .caption = caption}; }
constexpr Look Score(long long colour, const char* caption, bool hidden = true)
{
    return {.font = 26.25, .bold = true, .fore = colour, .backStyle = Clear, .align = Centre, .caption = caption, .hidden = hidden};
}
constexpr Look Clock() { return {.font = 24, .bold = true, .fore = kWhite, .back = kBlack, .backStyle = Opaque, .align = Centre, .caption = "", .hidden = true}; }
constexpr Look Button() { return {.font = 9.75, .bold = true}; }

// The pitch's markings, under the players.
const Row kMarkings[] = {
    // control               left   top    width  height  look
    {{&F::Shape1},           480,   600,   10800, 6000,  Area()},
    {{&F::Shape2, 0},        480,   2160,  1800,  2880,  Area()},
    {{&F::Shape2, 1},        9480,  2160,  1800,  2880,  Area()},
    {{&F::Shape2, 2},        480,   2760,  720,   1680,  Area()},
    {{&F::Shape2, 3},        10560, 2760,  720,   1680,  Area()},
    {{&F::Shape3},           4965,  2685,  1830,  1830,  {.borderColor = kMarking, .borderWidth = 2, .shape = VbShape::Circle, .fillStyle = 1}},
    {{&F::Shape4, 0},        5835,  3555,  90,    90,    Spot()},
    {{&F::Shape4, 1},        1635,  3555,  90,    90,    Spot()},
    {{&F::Shape4, 2},        10035, 3555,  90,    90,    Spot()},
    {{&F::Line1},            5880,  600,   5880,  6600,  {.borderColor = kMarking, .borderWidth = 2}},
    {{&F::Image6, 0},        480,   600,   240,   240,   Corner(FOOTBALL_PICTURE("corner0"))},
    {{&F::Image6, 1},        11040, 600,   240,   240,   Corner(FOOTBALL_PICTURE("corner1"))},
    {{&F::Image6, 2},        11040, 6360,  240,   240,   Corner(FOOTBALL_PICTURE("corner2"))},
    {{&F::Image6, 3},        480,   6360,  240,   240,   Corner(FOOTBALL_PICTURE("corner3"))},
};

// The answers' pictures of the question screen, in rows of three.
#define ANSWER_PICTURE(i, left, top) {{&F::pbtextImage1, i}, left, top, 1455, 1215, {.stretch = true, .hidden = true}}

// Over the players: the ball, the goal mouths, the score, the options and the buttons;
// then the question screen over everything.
std::span<const Row> DesignTable()
{
    // The Start button Command2 and the score panel Label10 share one design place, so one has to
    // be hidden when the other shows. The three score labels fill that panel exactly: 840 + 240 +
    // 855 = 1935.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Image3},           5700,  3420,  375,   375,   {.stretch = true, .picture = FOOTBALL_PICTURE("ball")}},
        {{&F::Label1},           0,     3000,  495,   1215,  {.backStyle = Clear, .caption = "", .disabled = true}},
        {{&F::Label2},           11280, 3000,  615,   1215,  {.backStyle = Clear, .caption = "", .disabled = true}},
        {{&F::Label10},          4920,  6720,  1935,  615,   {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::Label3},           4920,  6720,  840,   615,   Score(kBlue, "0")},
        {{&F::Label4},           5760,  6720,  240,   615,   Score(kBlack, ":")},
        {{&F::Label5},           6000,  6720,  855,   615,   Score(kRed, "0")},
        {{&F::Label11},          480,   6720,  1560,  615,   Clock()},
        {{&F::Option1},          480,   6780,  255,   255,   {.back = kPitch, .caption = ""}},
        {{&F::Label8},           780,   6750,  1095,  345,   OptionText("")},
        {{&F::Command3},         1980,  6720,  375,   375,   Arrow("<")},
        {{&F::Label6},           2355,  6750,  495,   345,   Number()},
        {{&F::Command4},         2850,  6720,  375,   375,   Arrow(">")},
        {{&F::Option2},          480,   7260,  255,   255,   {.back = kPitch, .caption = ""}},
        {{&F::Label9},           780,   7230,  1095,  345,   OptionText("")},
        {{&F::Command5},         1980,  7200,  375,   375,   Arrow("<")},
        {{&F::Label7},           2355,  7230,  495,   345,   Number()},
        {{&F::Command6},         2850,  7200,  375,   375,   Arrow(">")},
        {{&F::Label12},          8880,  6750,  1215,  345,   OptionText("")},
        {{&F::Command8},         10410, 6720,  375,   375,   Arrow("<")},
        {{&F::Label13},          10785, 6750,  495,   345,   {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "3"}},
        {{&F::Command9},         11280, 6720,  375,   375,   Arrow(">")},
        {{&F::Command2},         4920,  6720,  1935,  615,   {.font = 14.25, .bold = true, .hidden = true}},
        {{&F::ResizePic},        8400,  7680,  375,   375,   {.front = true}},
        {{&F::HelpPic},          8880,  7680,  375,   375,   {.front = true}},
        {{&F::Command1},         9360,  7680,  1215,  375,   Button()},
        {{&F::Command7},         10635, 7680,  1215,  375,   Button()},

        {{&F::pbtext},           0,     0,     12000, 8715,  {.border = 0, .hidden = true}},
        {{&F::pbtextLabel2Cover, 0}, 3240, 1440, 5415, 375,  {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true}, {kMostAnswers, 0, 480}},
        {{&F::pbtextLabel1},     2040,  480,   7815,  495,   {.font = 20, .bold = true, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = ""}},
        {{&F::pbtextLeftPicImage}, 4980, 180,  1935,  1695,  {.stretch = true, .hidden = true}},
        {{&F::pbtextCommand2},   3240,  600,   5415,  495,   {.font = 14.25, .bold = true, .hidden = true}},
        {{&F::pbtextLabel2, 0},  3480,  1440,  5175,  375,   {.font = 14.25, .bold = true, .backStyle = Clear, .wrap = true, .caption = ""}, {kMostAnswers, 0, 480}},
        ANSWER_PICTURE(0, 3360, 1440), ANSWER_PICTURE(1, 5280, 1440), ANSWER_PICTURE(2, 7080, 1440),
        ANSWER_PICTURE(3, 3360, 3000), ANSWER_PICTURE(4, 5280, 3000), ANSWER_PICTURE(5, 7080, 3000),
        ANSWER_PICTURE(6, 3360, 4560), ANSWER_PICTURE(7, 5280, 4560), ANSWER_PICTURE(8, 7080, 4560),
        ANSWER_PICTURE(9, 3360, 6120), ANSWER_PICTURE(10, 5280, 6120), ANSWER_PICTURE(11, 7080, 6120),
        {{&F::pbtextLabel3, 0},  3240,  1440,  255,   375,   {.font = 9.75, .bold = true, .fore = kRed, .back = kWhite, .backStyle = Opaque, .align = Centre}, {kMostAnswers, 0, 480}},
        {{&F::pbtextbigblue},    120,   2040,  2415,  4215,  {.stretch = true, .picture = FOOTBALL_PICTURE("bigblue")}},
        {{&F::pbtextbigred},     9360,  2040,  2415,  4215,  {.stretch = true, .picture = FOOTBALL_PICTURE("bigred")}},
        {{&F::pbtextbigball},    1920,  5040,  1215,  1215,  {.stretch = true, .picture = FOOTBALL_PICTURE("bigball")}},
        {{&F::pbtextShape1},     10320, 120,   1335,  1335,  {.border = 1, .borderColor = kWhite, .borderWidth = 2, .shape = VbShape::Circle, .fillStyle = 0, .fill = kClockFace}},
        {{&F::pbtextShape2},     10920, 720,   135,   135,   {.border = 0, .shape = VbShape::Circle, .fillStyle = 0, .fill = kRed}},
        {{&F::pbtextLine1},      10980, 180,   10980, 780,   {.borderColor = kWhite, .borderWidth = 3}},
        {{&F::pbtextLabel11},    480,   6720,  1560,  615,   Clock()},
        {{&F::pbtextLabel12},    9840,  6750,  975,   345,   OptionText("")},
        {{&F::pbtextLabel13},    10820, 6750,  495,   345,   {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::pbtextCommand1},   10080, 7200,  1215,  375,   Button()},
        {{&F::pbtextCommand7},   10080, 7680,  1215,  375,   Button()},
        {{&F::pbtextHelpPic},    9600,  7200,  375,   375,   {.stretch = true, .picture = ":/pictures/common/help.svg"}},
        {{&F::pbtextResizePic},  9120,  7200,  375,   375,   {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
        {{&F::MediaPlayer1},     0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

#undef ANSWER_PICTURE

// The nets: white lines 120 twips apart behind each goal line.
void BuildNets(frmSoccer& f)
{
    // One index runs on through both goals and both directions. Each goal takes 5 upright lines (0
    // to 480) and 11 level ones (3000 to 4200), so the first net has indices 0 to 15 and the
    // second 16 to 31.
    int k = 0;
    const Look net{.borderColor = kWhite, .borderWidth = 1};
    for (const double left : {0.0, 11280.0}) {
        for (int x = 0; x <= 480; x += 120, ++k)
            ApplyDesign(f.Line2.exists(k) ? f.Line2(k) : f.Line2.add(k), left + x, 3000, left + x, 4200, net);
        for (int y = 3000; y <= 4200; y += 120, ++k)
            ApplyDesign(f.Line2.exists(k) ? f.Line2(k) : f.Line2.add(k), left, y, left + 480, y, net);
    }
}

// The two teams: each player's first picture, then the second over it.
void BuildTeams(frmSoccer& f)
{
    const auto build = [](ControlArray<VbImage>& pictures, Team team, const char* picture, bool hidden) {
        for (int i = 0; i < kPlayers; ++i) {
            const Place p = PlayerDesignPlace(team, i);
            // An index that exists already is reused, others are added. The pictures start
            // disabled, and ApplyMatch enables them once the match lets the players respond.
            ApplyDesign(pictures.exists(i) ? pictures(i) : pictures.add(i), p.left, p.top, 450, 705,
                        {.stretch = true, .picture = picture, .hidden = hidden, .disabled = true});
        }
    };
    build(f.Image1, Team::Blue, FOOTBALL_PICTURE("blue"), false);
    build(f.Image2, Team::Red, FOOTBALL_PICTURE("red"), false);
    // Built after the first pictures so that they lie over them: showing a second picture is
    // enough to cover the first, without hiding it.
    build(f.Image4, Team::Blue, FOOTBALL_PICTURE("blue2"), true);
    build(f.Image5, Team::Red, FOOTBALL_PICTURE("red2"), true);
}

// Rounds to the nearest whole number, with halves away from zero; the place and size tags take
// whole twips.
int Whole(double x) { return static_cast<int>(std::lround(x)); }

// Places a control and records the place in its tags. The move is skipped when nothing changed,
// which matters because ApplyMatch sends the ball and all the players through here after each
// step, but the tags are written either way.
void PlaceTagged(VbControl& c, double left, double top)
{
    if (c.Left() != left || c.Top() != top) c.Move(left, top);
    TagLeftTop(c, Whole(left), Whole(top));
}

// The same for a control whose size changes too, so its size is tagged along with its place.
void PlaceTagged(VbControl& c, const Box& b)
{
    c.Move(b.left, b.top, b.width, b.height);
    TagLeftTop(c, Whole(b.left), Whole(b.top));
    TagSize(c, Whole(b.width), Whole(b.height));
}

} // namespace

frmSoccer::frmSoccer() : ActivityForm(FormName)
{
    setScaleSize(12000 - kFrameWidthTwips, 8715 - kFrameHeightTwips);
    setBackColor(DesignColour(kPitch));
    // The order of these four builds is the stacking order: markings, nets, players, then the
    // ball, the buttons and the question screen. Changing it would put players over the ball or
    // lines over the players.
    BuildDesign(*this, kMarkings);
    BuildNets(*this);
    BuildTeams(*this);
    BuildDesign(*this, DesignTable());
    for (int i = 0; i < kMostAnswers; ++i) pbtextLabel3(i).setCaption(QString::number(i + 1));
    pbtext.setBackColor(DesignColour(kPitch));
    bindFrame(&Command1, &Command7);
    framePlayer = &MediaPlayer1;
    m_listening.bind(MediaPlayer1);
    // Called at the end of the question's sound. The question starts its waiting clock and counts
    // a restart, and SyncClock then sees the new count and starts the timer with a whole interval.
    m_listening.heard = [this] {
        m_question.soundHeard();
        SyncClock();
    };

    const std::pair<VbTimer*, int> intervals[] = {{&Timer1, kPassInterval}, {&Timer2, 3000}, {&Timer3, 100},
                                                  {&Timer4, 200},           {&Timer5, 1000}, {&Timer6, 100},
                                                  {&Timer7, 1500},          {&pbtextTimer1, 600}};
    // Only Timer4 runs from the start, which agrees with the defaults of the match's Timers; the
    // rest wait until ApplyMatch or SyncClock turns them on.
    for (auto [timer, ms] : intervals) {
        timer->setInterval(ms);
        timer->setEnabled(timer == &Timer4);
    }
    // The question's own timer is left out of this group; SyncClock and the question handlers
    // manage it.
    animationTimers.add({&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7});
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };
    Timer7.Timer = [this] { Timer7_Timer(); };
    pbtextTimer1.Timer = [this] { pbtextTimer1_Timer(); };

    // Both pictures of a player report clicks, because either can be the one on top, depending on
    // which way he faces.
    Image1.Click = [this](int i) { Image1_Click(i); };
    Image2.Click = [this](int i) { Image2_Click(i); };
    Image4.Click = [this](int i) { Image4_Click(i); };
    Image5.Click = [this](int i) { Image5_Click(i); };
    Label1.Click = [this] { Label1_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Label8.Click = [this] { Label8_Click(); };
    Label9.Click = [this] { Label9_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    HelpPic.Click = [this] { PitchHelp_Click(); };

    pbtextLabel2.Click = [this](int i) { pbtextLabel2_Click(i); };
    pbtextLabel2Cover.Click = [this](int i) { pbtextLabel2Cover_Click(i); };
    pbtextLabel3.Click = [this](int i) { pbtextLabel3_Click(i); };
    pbtextImage1.Click = [this](int i) { pbtextImage1_Click(i); };
    pbtextCommand2.Click = [this] { pbtextCommand2_Click(); };
    pbtextHelpPic.Click = [this] { pbtextHelpPic_Click(); };
    pbtextResizePic.Click = [this] { ResizePic_Click(); };
    pbtextCommand1.Click = [this] { pbtextCommand1_Click(); };
    pbtextCommand7.Click = [this] { pbtextCommand7_Click(); };
}

void frmSoccer::Form_Load()
{
    FrameHead();
    const Variant& code = state().ExerciseKindCode;
    // The codes 10, 20 and 30 are mapped here directly; any other code goes through MatchKindOf.
    m_kind = code == 10 ? MatchKind::Text : code == 20 ? MatchKind::Picture : code == 30 ? MatchKind::Sound : MatchKindOf(code);
    m_pairs = quiz::QuizPairs::Of(ExercisePairs::Of(m_kind));

    Label8.setCaption(AT(258));
    Label9.setCaption(AT(259));
    Label12.setCaption(AT(121));
    Command2.setCaption(AT(122));
    if (m_kind == MatchKind::Picture) {
        pbtextLeftPicImage.setVisible(true);
        pbtextLabel1.setCaption(QString());
        // For picture questions the text label is emptied and becomes a white border of 60 twips
        // around the picture: 1935 by 1695 grows to 2055 by 1815. The later layout of the question
        // leaves its text alone for this kind.
        pbtextLabel1.Move(pbtextLeftPicImage.Left() - 60, pbtextLeftPicImage.Top() - 60,
                          pbtextLeftPicImage.Width() + 120, pbtextLeftPicImage.Height() + 120);
    }
    m_question.setUp(m_pairs.answers());

    // The match: the players and the goal mouths wait for the first question.
    Randomize();
    for (int i = 0; i < kPlayers; ++i) {
        const Place blue = PlayerDesignPlace(Team::Blue, i), red = PlayerDesignPlace(Team::Red, i);
        Image4(i).Move(blue.left, blue.top);
        Image5(i).Move(red.left, red.top);
    }
    // A fresh match, so a load starts with the default options, no mode chosen and no goals. Its
    // layout is set to scale 1 and offset 0, since the controls still stand at their design
    // places.
    m_match = FootballMatch();
    m_match.setLayout(1, 0);
    // The option rows fitted to their captions.
    const auto fitRow = [this](VbLabel& caption, VbCommandButton& less, VbLabel& number, VbCommandButton& more) {
        // Lays the row out from left to right, as the caption's width depends on the language.
        // With a caption 1200 wide at 780, the arrows stand at 2080 and 2950 and the number at
        // 2455. The Start button moves right only if the row comes within 300 twips of it; here
        // the row ends at 3325, so it stays at 4920.
        less.setLeft(caption.Left() + caption.Width() + 100);
        number.setLeft(less.Left() + 375);
        more.setLeft(number.Left() + 495);
        if (more.Left() + more.Width() + 300 > Command2.Left()) Command2.setLeft(more.Left() + more.Width() + 300);
    };
    fitRow(Label8, Command3, Label6, Command4);
    // The second row can push the Start button further right but never back, so it ends up clear
    // of the longer row.
    fitRow(Label9, Command5, Label7, Command6);
    // This row is built from right to left from the fixed last arrow at 11280: the number goes to
    // 10785 and the other arrow to 10410, and the caption ends 150 twips before that.
    Label13.setLeft(Command9.Left() - 495);
    Command8.setLeft(Label13.Left() - 375);
    Label12.setLeft(Command8.Left() - (Label12.Width() + 150));
    ShowOptions();
    FrameTail();
}

void frmSoccer::Form_Unload(int& cancel)
{
    // Stops the sound and the question's timer before the base class unloads the form, so that
    // neither calls back into it.
    CloseFootballQuestion();
    ActivityForm::Form_Unload(cancel);
}

// The rows of the options by the mode chosen: the chosen row white, the other silver.
void frmSoccer::ShowOptions()
{
    // Writes the three numbers even when no mode is chosen, because the difficulty arrows work
    // without one.
    const Mode m = m_match.chosen();
    Label6.setCaption(QString::number(m_match.goalsToWin()));
    Label7.setCaption(QString::number(m_match.matchTime()));
    Label13.setCaption(QString::number(m_match.difficulty()));
    // Until a mode is chosen both rows keep their first colour and the Start button stays hidden.
    if (m == Mode::None) return;
    Command2.setVisible(!m_match.started());
    const QColor chosen = DesignColour(kWhite), other = DesignColour(kSilver);
    for (VbLabel* l : {&Label8, &Label6}) l->setForeColor(m == Mode::FirstTo ? chosen : other);
    for (VbLabel* l : {&Label9, &Label7}) l->setForeColor(m == Mode::Timed ? chosen : other);
}

void frmSoccer::Option1_Click()
{
    m_match.choose(Mode::FirstTo);
    ShowOptions();
}

void frmSoccer::Option2_Click()
{
    m_match.choose(Mode::Timed);
    ShowOptions();
}

void frmSoccer::Command3_Click()
{
    m_match.fewerGoals();
    // The model has chosen the mode itself; this only makes the option button agree with it.
    Option1.setValue(true);
    ShowOptions();
}

void frmSoccer::Command4_Click()
{
    m_match.moreGoals();
    Option1.setValue(true);
    ShowOptions();
}

void frmSoccer::Command5_Click()
{
    m_match.fewerMinutes();
    Option2.setValue(true);
    ShowOptions();
}

void frmSoccer::Command6_Click()
{
    m_match.moreMinutes();
    Option2.setValue(true);
    ShowOptions();
}

void frmSoccer::Command8_Click()
{
    m_match.easier();
    ShowOptions();
}

void frmSoccer::Command9_Click()
{
    m_match.harder();
    ShowOptions();
}

void frmSoccer::Command2_Click()
{
    // Must come before anything is hidden: without a mode the match would not start, and the
    // options would be gone.
    if (m_match.chosen() == Mode::None) return;
    const double s = CurrentLayoutScale();
    // Hides the arrows before PlaceDifficulty runs, since that method tells the two states apart
    // by whether Command9 is visible. The minutes row goes for both modes, as a timed match shows
    // its clock instead.
    for (VbControl* c : std::initializer_list<VbControl*>{&Command3, &Command4, &Command5, &Command6, &Command8,
                                                          &Command9, &Label9, &Label7})
        c->setVisible(false);
    // Language base 900 keeps its larger difficulty text; for the others it shrinks to 12 points
    // times the scale.
    if (state().ActivityLangBase != 900) {
        Label12.setFontSize(12 * s);
        Label13.setFontSize(12 * s);
        TagFontSize(Label12, 12 * s);
        TagFontSize(Label13, 12 * s);
    }
    // Comes after the font change, because the places are worked out from the labels' new widths.
    PlaceDifficulty();
    if (m_match.chosen() == Mode::FirstTo) {
        FitOptionCaption();
        TagFontSize(Label6, 12 * s);
        TagFontSize(Label8, 12 * s);
        // FitOptionCaption has just moved the number, so its tag has to take the new place.
        TagLeftTop(Label6, Whole(Label6.Left()), Whole(Label6.Top()));
    } else {
        Label8.setVisible(false);
        Label6.setVisible(false);
    }
    // Option1 has to go for both modes: PitchHelp_Click takes a hidden Option1 together with a
    // hidden Start button as the sign that the match has begun.
    Option1.setVisible(false);
    Option2.setVisible(false);
    m_match.start();
    for (VbControl* c : std::initializer_list<VbControl*>{&Label3, &Label4, &Label5, &Label10}) c->setVisible(true);
    Command2.setVisible(false);
    // Brings the controls and timers in line with the started match; start() itself only changes
    // the model.
    ApplyMatch();
}

// The first-to row as the match's caption: smaller, the number after the caption.
void frmSoccer::FitOptionCaption()
{
    const double s = CurrentLayoutScale();
    Label6.setFontSize(12 * s);
    Label8.setFontSize(12 * s);
    // The width read for Label6 below is right only after the new font size and the automatic
    // sizing are in force. The number is aligned left so that it follows the caption directly.
    Label8.setAutoSize(true);
    Label6.setAlignment(0);
    Label6.setLeft(Label8.Left() + Label8.Width());
}

// "Difficulty" and its value on the pitch: beside the arrows before Start, at their
// place afterwards.
void frmSoccer::PlaceDifficulty()
{
    const double s = CurrentLayoutScale();
    Label12.setAutoSize(true);
    Label13.setAutoSize(true);
    // The arrow's visibility stands for "before Start". In that state the number is centred in the
    // gap of 495 between the arrows: 165 wide at scale 1, it goes to 11280 - 165 - 165 = 10950.
    if (Command9.Visible()) {
        Label13.setLeft(Command9.Left() - (495 * s - Label13.Width()) / 2 - Label13.Width());
        Command8.setLeft(Command9.Left() - 495 * s - 375 * s);
        Label12.setLeft(Command8.Left() - (Label12.Width() + 150));
        return;
    }
    // The hidden arrow still has its place and serves as the anchor: at scale 1 the value starts
    // at 11180 and the caption ends 100 twips before it. Only this final arrangement is tagged.
    Label13.setLeft(Command9.Left() - 100 * s);
    Label12.setLeft(Label13.Left() - (Label12.Width() + 100 * s));
    TagLeftTop(Label13, Whole(Label13.Left()), Whole(Label13.Top()));
    TagLeftTop(Label12, Whole(Label12.Left()), Whole(Label12.Top()));
}

void frmSoccer::Pass(Team team, int player)
{
    // The match decides whether the click counts; an ignored one leaves the window as it is. For
    // any other result the ball's flight and the timers come out of the match's state, so the kind
    // of move needs no handling here.
    if (m_match.pass(team, player) != FootballMatch::Move::Ignored) ApplyMatch();
}

void frmSoccer::Shoot(Team team)
{
    if (m_match.shoot(team) != FootballMatch::Move::Ignored) ApplyMatch();
}

void frmSoccer::Timer1_Timer()
{
    // A tick that has to wait is dropped before the model moves, so the match stands still with
    // the window. The other timer handlers begin the same way.
    if (TickWaits(*this)) return;
    m_match.flightTick();
    // The interval belongs to the flight and can change with each step. A shot covering 5400 twips
    // across takes 5400 / 120 = 45 ms a step, a pass 50.
    Timer1.setInterval(m_match.flightInterval());
    ApplyMatch();
}

void frmSoccer::Timer2_Timer()
{
    if (TickWaits(*this)) return;
    m_match.goalKick();
    ApplyMatch();
}

void frmSoccer::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    m_match.goalTick();
    ApplyMatch();
}

void frmSoccer::Timer4_Timer()
{
    if (TickWaits(*this)) return;
    // Turning changes only which second pictures show, so this handler sets those and skips the
    // full ApplyMatch.
    m_match.facingTick();
    for (int i = 0; i < kPlayers; ++i) {
        Image4(i).setVisible(m_match.facing(Team::Blue, i));
        Image5(i).setVisible(m_match.facing(Team::Red, i));
    }
}

void frmSoccer::Timer5_Timer()
{
    if (TickWaits(*this)) return;
    const FootballMatch::Clock c = m_match.clockTick();
    Label11.setCaption(m_match.clockText());
    Label11.setVisible(true);
    // The match clock can run while a question is open, and the question screen covers the pitch,
    // so the time is written on both.
    if (m_question.open()) {
        pbtextLabel11.setCaption(m_match.clockText());
        pbtextLabel11.setVisible(true);
    }
    // The end of the match also ends an open question; otherwise its screen would stay over the
    // pitch.
    if (c == FootballMatch::Clock::TimeUp) CloseFootballQuestion();
    ApplyMatch();
}

void frmSoccer::Timer6_Timer()
{
    if (TickWaits(*this)) return;
    // Runs on each tick of the final celebration, so the question screen cannot cover it.
    CloseFootballQuestion();
    m_match.finalTick();
    ApplyMatch();
}

void frmSoccer::Timer7_Timer()
{
    if (TickWaits(*this)) return;
    // The match moves on first, because the question screen reads the difficulty, the team with
    // the ball and the clock text from it.
    m_match.openQuestion();
    SetupFootballQuestion();
    ApplyMatch();
}

// Copies the match's state to the pitch: places, whether clicks count, score and timers. Call it
// after a change to the match that should show there; it changes nothing in the match, so calling
// it again gives the same picture.
void frmSoccer::ApplyMatch()
{
    PlaceBall();
    PlacePlayers(Team::Blue);
    PlacePlayers(Team::Red);
    const bool on = m_match.playersEnabled();
    for (int i = 0; i < kPlayers; ++i)
        for (ControlArray<VbImage>* team : {&Image1, &Image2, &Image4, &Image5}) (*team)(i).setEnabled(on);
    // The goal mouths take clicks under the same condition as the players, since a shot is a move
    // like a pass.
    Label1.setEnabled(on);
    Label2.setEnabled(on);
    Label3.setCaption(QString::number(m_match.blueGoals()));
    Label5.setCaption(QString::number(m_match.redGoals()));
    const FootballMatch::Timers& t = m_match.timers();
    const std::pair<VbTimer*, bool> timers[] = {{&Timer1, t.flight}, {&Timer2, t.goalKick}, {&Timer3, t.goal},
                                                {&Timer4, t.facing}, {&Timer5, t.clock},    {&Timer6, t.final},
                                                {&Timer7, t.question}};
    // A timer is touched only when its state differs. Switching on one that runs already could
    // start its interval afresh, and frequent calls from the flight would then hold up the match
    // clock.
    for (auto [timer, run] : timers)
        if (timer->Enabled() != run) timer->setEnabled(run);
}

void frmSoccer::PlaceBall() { PlaceTagged(Image3, m_match.ballLeft(), m_match.ballTop()); }

void frmSoccer::PlacePlayers(Team team)
{
    ControlArray<VbImage>& first = team == Team::Blue ? Image1 : Image2;
    ControlArray<VbImage>& second = team == Team::Blue ? Image4 : Image5;
    for (int i = 0; i < kPlayers; ++i) {
        // Both pictures of a player share the left edge but have their own tops, as a jump can
        // lift one and not the other.
        const double left = m_match.playerLeft(team, i);
        PlaceTagged(first(i), left, m_match.playerTop(team, i));
        PlaceTagged(second(i), left, m_match.playerTop(team, i, true));
        // Only hides a first picture; nothing here shows it again.
        if (!m_match.firstShown(team, i)) first(i).setVisible(false);
    }
}

void frmSoccer::PitchHelp_Click()
{
    // Read from the controls: after Start both the Start button and the option button are hidden.
    const bool started = !Command2.Visible() && !Option1.Visible();
    // The window still gets timer ticks while the notice is open, so a running match is halted
    // first. It is not resumed afterwards: the method goes on to the restart.
    if (started)
        for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7}) t->setEnabled(false);
    Notice(this, UI(-158), UI(284));
    // The form can be closed while the notice is open, and then nothing of it may be used any
    // more. Before Start the help has no further effect.
    if (!started || isUnloaded()) return;
    Notice(this, UI(447), kProductTitleWord);
    Restart_Click();
}

// ---- The question screen ----

FootballQuestion::Sound frmSoccer::SoundRule() const
{
    // Both sound kinds replay after a wrong answer, but only SoundMatch does so after a time-out;
    // that difference is why they are kept apart.
    if (m_kind == MatchKind::Sound) return FootballQuestion::Sound::SoundMatch;
    if (m_kind == MatchKind::PicSound) return FootballQuestion::Sound::PicSound;
    return FootballQuestion::Sound::None;
}

// Says what the question itself is shown as. Both sound kinds give Sound, although the answers of
// one are texts and of the other pictures.
PromptKind frmSoccer::Prompt() const
{
    if (m_kind == MatchKind::Picture) return PromptKind::Picture;
    return SoundRule() == FootballQuestion::Sound::None ? PromptKind::Text : PromptKind::Sound;
}

// For the sound kinds the pair's prompt is the sound file, so this makes sense only for them and
// after a question has been asked.
QString frmSoccer::QuestionSound() const { return m_pairs.prompt(m_question.item()); }

// Fills the question screen while it is still hidden and shows it at the end. The order matters:
// the question is drawn first, then come its texts and places, then the clock, and the sound last.
void frmSoccer::SetupFootballQuestion()
{
    m_question.ask(m_match.difficulty(), SoundRule());
    // Without pairs no question opens and the pitch stays in view.
    if (!m_question.open()) return;
    pbtext.setEnabled(true);
    pbtextHelpPic.setToolTipText(UI(80));
    pbtextCommand1.setCaption(AT(102));
    pbtextCommand7.setCaption(Command7.Caption());
    pbtextCommand2.setCaption(AT(191));
    const int n = m_question.answerCount();
    // Goes through all twelve labels, so that a question with fewer answers leaves no text of an
    // earlier one behind.
    for (int i = 0; i < kMostAnswers; ++i)
        pbtextLabel2(i).setCaption(pictureAnswers() || i >= n ? QString() : m_question.answer(i));
    if (pictureAnswers()) LayOutPictureAnswers();
    switch (Prompt()) {
    case PromptKind::Text:
        pbtextLabel1.setCaption(m_pairs.prompt(m_question.item()));
        // Needs the caption set just before, as the font size depends on its length.
        FitQuestionText();
        break;
    case PromptKind::Picture:
        ShowPictureOrPlaceholder(pbtextLeftPicImage, m_pairs.prompt(m_question.item()));
        break;
    case PromptKind::Sound:
        pbtextCommand2.setVisible(true);
        // The Play button stands where the question text would be.
        pbtextLabel1.setVisible(false);
        break;
    }
    if (!pictureAnswers()) LayOutTextAnswers();
    ShowAnswers();
    if (m_match.mode() == Mode::Timed) {
        pbtextLabel11.setCaption(m_match.clockText());
        pbtextLabel11.setVisible(true);
    }
    PlaceBigBall();
    PlaceQuestionDifficulty();
    PlaceHand();
    // The restart count starts at 0 and only grows, so -1 never matches it. SyncClock therefore
    // takes the clock as freshly started and sets this question's interval.
    m_clockRestarts = -1;
    SyncClock();
    pbtext.setBackColor(BackColor());
    pbtext.setVisible(true);
    pbtext.ZOrder(0);
    // Comes last, when the screen is visible. The question's clock is waiting at this point and
    // starts once the sound has been heard.
    if (Prompt() == PromptKind::Sound) ReplaySound();
}

void frmSoccer::CloseFootballQuestion()
{
    MediaPlayer1.Stop();
    // Drops the pending wait for the sound's end, so that it does not report to a question that is
    // closed.
    m_listening.cancel();
    pbtextTimer1.setEnabled(false);
    pbtext.setVisible(false);
    // RelayoutHook looks at this flag and skips the question's layout while it is off.
    pbtext.setEnabled(false);
    m_question.close();
}

// The question text on one line, from 20 points (at the design's scale) down.
void frmSoccer::FitQuestionText()
{
    const double s = CurrentLayoutScale();
    VbLabel& q = pbtextLabel1;
    const double left = q.Left(), top = q.Top();
    q.setFontBold(true);
    q.setAutoSize(false);
    q.setWordWrap(false);
    // Goes back to the full design size first, because an earlier fit may have changed the label.
    // The search for a size then starts from 20 points times the scale, for example 25 at scale
    // 1.25.
    q.Move(left, top, 7815 * s, 495 * s);
    q.setFontSize(Whole(20 * s));
    q.FitOneLine(7815 * s, 8);
    // Tags the size actually found, not the one the search started from.
    TagFontSize(q, q.FontSize());
}

void frmSoccer::LayOutPictureAnswers()
{
    const double s = CurrentLayoutScale();
    const int x0 = CurrentLayoutOffsetX();
    const int n = m_question.answerCount();
    for (int i = 0; i < n; ++i) {
        VbImage& picture = pbtextImage1(i);
        VbLabel& frame = pbtextLabel2(i);
        VbLabel& number = pbtextLabel3(i);
        const Box b = AnswerPicturePlace(n, i, s, x0);
        PlaceTagged(picture, b);
        // The text label serves as a white frame reaching 120 twips beyond the picture on each
        // side. With twelve answers at scale 1 the first picture, at 3360, 1440 and 1485 by 1215,
        // gets a frame at 3240, 1320 of 1725 by 1455.
        PlaceTagged(frame, {b.left - 120 * s, b.top - 120 * s, b.width + 240 * s, b.height + 240 * s});
        frame.setCaption(QString());
        frame.setBackStyle(1);
        frame.setBackColor(DesignColour(kWhite));
        // The number sits in the frame's top left corner, so the frame has to be placed first.
        PlaceTagged(number, {frame.Left(), frame.Top(), 255 * s, 255 * s});
        ShowPictureOrPlaceholder(picture, m_question.answer(i));
    }
}

void frmSoccer::LayOutTextAnswers()
{
    const double s = CurrentLayoutScale();
    const int n = m_question.answerCount();
    const Rows rows = AnswerRows(Prompt(), n, s);
    for (int i = 0; i < n; ++i) {
        VbLabel& number = pbtextLabel3(i);
        // Four text answers at scale 1 have rows 1470 high, so their tops are 1440, 3030, 4620 and
        // 6210.
        const double top = rows.top + i * (rows.height + 120 * s);
        PlaceTagged(pbtextLabel2Cover(i), {number.Left(), top, 5415 * s, rows.height});
        PlaceTagged(number, {number.Left(), top, number.Width(), rows.height});
        // Reads the places of the cover and the number, so both have to be set before it.
        FitAnswerRow(i);
    }
}

// Answer i's text fitted on its row beside its number, centred on the row's height.
void frmSoccer::FitAnswerRow(int i)
{
    const double s = CurrentLayoutScale();
    const VbLabel& cover = pbtextLabel2Cover(i);
    const VbLabel& number = pbtextLabel3(i);
    VbLabel& text = pbtextLabel2(i);
    text.setBackStyle(0);
    text.setFontBold(true);
    // The largest size allowed falls as answers are added: 24 points for four and 16 for twelve,
    // times the scale.
    text.setFontSize(FitFontSize(text.Caption(), 5055 * s, cover.Height(), (28 - m_question.answerCount()) * s, 1));
    text.setWordWrap(true);
    text.setAutoSize(true);
    // Wrapping and automatic sizing come before the width, so that the label's height follows the
    // wrapped text; the next line needs that height for centring. The text starts 60 twips after
    // the number, and with a number 255 wide it ends 45 twips short of the cover's right edge.
    text.setWidth(5055 * s);
    text.Move(number.Left() + number.Width() + 60 * s, cover.Top() + (cover.Height() - text.Height()) / 2);
    TagCurrentPlace(text);
    TagFontSize(text, text.FontSize());
}

void frmSoccer::ShowAnswers()
{
    const int n = m_question.answerCount();
    const bool enabled = m_question.answersEnabled();
    for (int i = 0; i < kMostAnswers; ++i) {
        // Slots beyond the number of answers are hidden along with those removed by a wrong click.
        // The label pbtextLabel2 shows in both layouts, as the text or as the frame of a picture;
        // the cover belongs to the text layout alone.
        const bool shown = i < n && m_question.slotShown(i);
        pbtextLabel2Cover(i).setVisible(shown && !pictureAnswers());
        pbtextImage1(i).setVisible(shown && pictureAnswers());
        pbtextLabel2(i).setVisible(shown);
        pbtextLabel3(i).setVisible(shown);
        // The enabled state goes to all four controls of a slot, as a click on any of them may be
        // meant as the answer.
        for (VbControl* c : std::initializer_list<VbControl*>{&pbtextLabel2Cover(i), &pbtextImage1(i),
                                                              &pbtextLabel2(i), &pbtextLabel3(i)})
            c->setEnabled(enabled);
    }
}

void frmSoccer::PlaceBigBall()
{
    const double s = CurrentLayoutScale();
    // The ball lies beside the figure of the team that has to answer. At scale 1 that is 9360 -
    // 600 = 8760 for red and 120 + 1800 = 1920 for blue; a match without possession counts as blue
    // here.
    const double left = m_match.possession() == Team::Red ? pbtextbigred.Left() - 600 * s : pbtextbigblue.Left() + 1800 * s;
    PlaceTagged(pbtextbigball, left, pbtextbigball.Top());
}

void frmSoccer::PlaceQuestionDifficulty()
{
    const double s = CurrentLayoutScale();
    // Takes over the font sizes from the pitch, so that the language exception made at Start holds
    // here too.
    pbtextLabel12.setFontSize(Label12.FontSize());
    pbtextLabel13.setFontSize(Label13.FontSize());
    pbtextLabel12.setCaption(AT(121));
    pbtextLabel13.setCaption(QString::number(m_match.difficulty()));
    pbtextLabel12.setAutoSize(true);
    pbtextLabel13.setAutoSize(true);
    // The value keeps its place and the caption is set to end 100 twips before it, which needs the
    // caption's width after automatic sizing.
    pbtextLabel12.setLeft(pbtextLabel13.Left() - (pbtextLabel12.Width() + 100 * s));
    TagCurrentPlace(pbtextLabel12);
    TagFontSize(pbtextLabel12, pbtextLabel12.FontSize());
    TagFontSize(pbtextLabel13, pbtextLabel13.FontSize());
}

void frmSoccer::PlaceHand()
{
    const double s = CurrentLayoutScale();
    const int x0 = CurrentLayoutOffsetX();
    const games::HandOffset h = m_question.hand();
    // The hand runs from its tip to the centre at 10980, 780. With no offset the tip is at 10980,
    // 180, which is 12 o'clock. The layout's offset shifts lefts only, so the y values go without
    // it.
    const int x1 = x0 + Whole((10980 + h.x) * s), x2 = x0 + Whole(10980 * s);
    const int y1 = Whole((180 + h.y) * s), y2 = Whole(780 * s);
    pbtextLine1.setEnds(x1, y1, x2, y2);
    // Takes both x values before the y values, unlike setEnds above.
    TagLine(pbtextLine1, x1, x2, y1, y2);
}

// The question clock as the question has it: a fresh start restarts the timer.
void frmSoccer::SyncClock()
{
    const bool run = m_question.open() && m_question.clockRunning();
    // A changed count means a new turn, even if the clock was running before and still is, as
    // after a wrong answer to a text question. Switching the timer off and on gives that turn a
    // whole first interval.
    if (m_question.restarts() != m_clockRestarts) {
        m_clockRestarts = m_question.restarts();
        pbtextTimer1.setEnabled(false);
        pbtextTimer1.setInterval(m_question.interval());
        pbtextTimer1.setEnabled(run);
    } else if (pbtextTimer1.Enabled() != run) {
        pbtextTimer1.setEnabled(run);
    }
}

// Plays through m_listening, whose heard callback starts the waiting clock at the end of the
// sound.
void frmSoccer::ReplaySound() { m_listening.listen(QuestionSound()); }

// Moves the question to the other team in the match and on the question screen. The answers and
// the clock are left to the caller, which has to refresh them afterwards.
void frmSoccer::PassQuestion()
{
    m_match.passQuestion();
    PlaceBigBall();
}

void frmSoccer::pbtextTimer1_Timer()
{
    if (TickWaits(*this)) return;
    switch (m_question.tick()) {
    case FootballQuestion::Tick::None:
        return;
    case FootballQuestion::Tick::Enabled:
        ShowAnswers();
        break;
    case FootballQuestion::Tick::Moved:
        // The question has moved on already; this only draws the hand where it now stands.
        PlaceHand();
        break;
    case FootballQuestion::Tick::TimeUp:
        PlaceHand();
        PassQuestion();
        ShowAnswers();
        // For a SoundMatch question the clock now waits, so this stops the timer before the sound
        // is played again.
        SyncClock();
        if (m_question.waitingForSound()) ReplaySound();
        break;
    }
    // After an ordinary step this finds the timer as it should be and leaves it alone.
    SyncClock();
}

void frmSoccer::Answer(int slot)
{
    switch (m_question.click(slot)) {
    case FootballQuestion::Answer::Ignored:
        return;
    case FootballQuestion::Answer::Right:
        // The match is told first; once the question screen is gone, ApplyMatch shows the ball at
        // its new place and lets the match's own timers run.
        m_match.rightAnswer();
        CloseFootballQuestion();
        ApplyMatch();
        return;
    case FootballQuestion::Answer::Wrong:
        PassQuestion();
        ShowAnswers();
        // A wrong answer sets the hand back to 12 o'clock, so it is drawn again for the other
        // team's turn.
        PlaceHand();
        SyncClock();
        if (m_question.waitingForSound()) ReplaySound();
        SyncClock();
        return;
    }
}

void frmSoccer::pbtextCommand2_Click()
{
    // Plays the sound again on request, but only while a sound question is open and the player is
    // not in state 2.
    if (Prompt() != PromptKind::Sound || MediaPlayer1.PlayState() == 2 || !m_question.open()) return;
    MediaPlayer1.setFileName(QuestionSound());
}

void frmSoccer::pbtextHelpPic_Click()
{
    // Stops the question's clock and the match clock, so that no time runs out while the help is
    // being read.
    pbtextTimer1.setEnabled(false);
    Timer5.setEnabled(false);
    int help = -146;
    if (m_kind == MatchKind::Picture) help = -172;
    else if (m_kind == MatchKind::Sound) help = -150;
    else if (m_kind == MatchKind::PicSound) help = -162;
    Notice(this, UI(help), UI(284));
    // Checked after each notice, because the form may have been closed in the meantime. If it is
    // still there, the help ends in a restart of the match.
    if (isUnloaded()) return;
    Notice(this, UI(478), UI(447));
    if (isUnloaded()) return;
    pbtextCommand1_Click();
}

void frmSoccer::pbtextCommand1_Click()
{
    // Closing first silences the sound and stops the question's timer before the restart.
    CloseFootballQuestion();
    Restart_Click();
}

// ---- The relayout ----

void frmSoccer::RelayoutHook()
{
    const double s = CurrentLayoutScale();
    // Applies only once a first-to match has begun: before Start the mode is None, and in a timed
    // match these labels are hidden.
    if (m_match.mode() == Mode::FirstTo) FitOptionCaption();
    // The match needs the new scale and offset before the ball and the players are placed, as
    // their window places come from it.
    m_match.setLayout(s, CurrentLayoutOffsetX());
    PlaceBall();
    PlacePlayers(Team::Blue);
    PlacePlayers(Team::Red);
    if (pbtext.Enabled() && m_question.open()) {
        if (Prompt() == PromptKind::Text) FitQuestionText();
        if (!pictureAnswers())
            for (int i = 0; i < m_question.answerCount(); ++i) {
                VbLabel& number = pbtextLabel3(i);
                const VbLabel& cover = pbtextLabel2Cover(i);
                // The number takes the top and height of its row's cover again. The text is then
                // fitted anew, since its wrapping and font size do not simply grow with the scale.
                number.Move(number.Left(), cover.Top(), number.Width(), cover.Height());
                FitAnswerRow(i);
            }
        pbtextLabel12.setAutoSize(true);
        pbtextLabel13.setAutoSize(true);
        pbtextLabel12.setLeft(pbtextLabel13.Left() - (pbtextLabel12.Width() + 100 * s));
        PlaceHand();
    }
    // The question screen covers the whole inner window at any size, so it is set directly and not
    // from its design size.
    pbtext.Move(0, 0, ScaleWidth(), ScaleHeight());
    if (!m_match.started()) Command1.setFocus();
    // Picks its arrangement from the arrow's visibility, so the one call serves both before and
    // after Start.
    PlaceDifficulty();
}

QV_REGISTER_FORM(frmSoccer)

} // namespace qv
