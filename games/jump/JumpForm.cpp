/*
 * Puts one Jump level on screen around a JumpEngine, which holds the game's state and rules while
 * the window only shows them. The constructor builds the controls and binds the timers, and
 * Form_Load starts or takes over the game. From then on a timer tick runs one engine step through
 * Tick, which shows a new question if the serial has changed, then copies places, faces and lives
 * to the controls and the running flags to the timers. Unloading a completed level loads the next
 * one. Engine places are design twips, so whatever is drawn from them must pass through the layout
 * scale.
 */
#include "JumpForm.h"
#include "JumpPictures.h"
#include "activities/frame/AnimationTimers.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/LayoutTags.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <QKeyEvent>
#include <cmath>

namespace qv::jump {

using namespace activity;

namespace formdetail {

// Colours &HBBGGRR.
constexpr long long kSilverBgr = 12632256, kGreyBgr = 14737632, kFrameBgr = 16761024, kFrameBorderBgr = 16744576;
constexpr long long kTextBgr = 0, kLetterBgr = 255, kBoxTextBgr = 1842204;
// Equal values belong to different properties: Clear and Opaque go to backStyle, Left, Right and
// Centre to align, Single to border.
constexpr int Clear = 0, Opaque = 1, Left = 0, Right = 1, Centre = 2, Single = 1;

// Works by joining adjacent string literals, so it takes a literal name and not a variable; it is
// undefined again after the table.
#define PICTURE(name) ":/games/jump/pictures/" name

// Border and fill share one colour, so no outline shows; the smaller white shape over the silver
// one leaves a silver rim.
constexpr Look Rounded(long long fill) { return {.borderColor = fill, .shape = VbShape::RoundedRectangle, .fillStyle = 0, .fill = fill}; }
constexpr Look ButtonCaption() { return {.font = 8.25, .fore = kTextBgr, .backStyle = Clear, .align = Centre, .autoSize = true, .caption = ""}; }
// A transparent label without text, laid over a button's shapes and caption so that a click
// anywhere on the button reaches one control.
constexpr Look Cover() { return {.backStyle = Clear, .caption = ""}; }
constexpr Look PanelText() { return {.font = 15.75, .bold = true, .fore = kTextBgr, .backStyle = Clear, .align = Centre, .wrap = true, .caption = ""}; }
constexpr Look Frame() { return {.backStyle = Opaque, .borderColor = kFrameBorderBgr, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = kFrameBgr}; }
constexpr Look Letter(const char* c) { return {.font = 15.75, .bold = true, .fore = kLetterBgr, .backStyle = Clear, .align = Left, .caption = c}; }
// Marks start hidden; Draw shows each one when the engine lights it.
constexpr Look Mark() { return {.back = kYellow, .backStyle = Opaque, .border = Single, .caption = "", .hidden = true}; }

using Row = ControlRow<JumpForm>;
using F = JumpForm;

// The shared screen; the play area's blocks, spikes and boxes come from the level's map.
const Row kPanel[] = {
    // control                 left   top    width  height  look
    {{&F::AirLabel},           720,   60,    9495,  90,    {.back = kWater, .backStyle = Opaque, .caption = ""}},
    {{&F::ScoreLabel},         10560, 120,   1215,  255,   {.font = 12, .bold = true, .fore = kTextBgr, .backStyle = Clear, .align = Right, .caption = "0"}},
    {{&F::Image1, 0},          10560, 600,   375,   495,   {.stretch = true, .picture = PICTURE("standing.svg")}, {3, 480, 0}},
    {{&F::levellabel},         10440, 1200,  1455,  255,   {.font = 9.75, .bold = true, .fore = kTextBgr, .backStyle = Clear, .align = Centre, .caption = ""}},
    {{&F::Label6},             10680, 1560,  975,   960,   {.back = kGreyBgr, .backStyle = Opaque, .border = Single, .caption = ""}},
    {{&F::ResizePic},          11400, 6720,  375,   375},
    {{&F::HelpPic},            11400, 6240,  375,   375},
    {{&F::Command2ShapeBot},   10680, 7200,  1095,  375,   Rounded(kSilverBgr)},
    {{&F::Command2ShapeTop},   10710, 7215,  1035,  315,   Rounded(kWhite)},
    {{&F::Command2Label},      10710, 7260,  1035,  255,   ButtonCaption()},
    {{&F::RestartLabel},       10680, 7200,  1095,  375,   Cover()},
    {{&F::Command1ShapeBot},   10680, 7680,  1095,  375,   Rounded(kSilverBgr)},
    {{&F::Command1ShapeTop},   10710, 7695,  1035,  315,   Rounded(kWhite)},
    {{&F::Command1Label},      10710, 7740,  1035,  255,   ButtonCaption()},
    {{&F::CloseLabel},         10680, 7680,  1095,  375,   Cover()},
    {{&F::Label4Shape},        120,   6720,  10455, 375,   Frame()},
    {{&F::Label4},             120,   6720,  10455, 375,   PanelText()},
    {{&F::Label3Shape, 0},     120,   7200,  5175,  375,   Frame()},
    {{&F::Label3Shape, 1},     5400,  7200,  5175,  375,   Frame()},
    {{&F::Label3Shape, 2},     120,   7680,  5175,  375,   Frame()},
    {{&F::Label3Shape, 3},     5400,  7680,  5175,  375,   Frame()},
    {{&F::Label3, 0},          360,   7200,  4935,  375,   PanelText()},
    {{&F::Label3, 1},          5640,  7200,  4935,  375,   PanelText()},
    {{&F::Label3, 2},          360,   7680,  4935,  375,   PanelText()},
    {{&F::Label3, 3},          5640,  7680,  4935,  375,   PanelText()},
    {{&F::Image2Shape},        120,   6720,  1335,  1335,  {.backStyle = Clear, .borderColor = kTextBgr, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 1, .hidden = true}},
    {{&F::Image2},             150,   6750,  1275,  1275,  {.stretch = true, .hidden = true}},
    {{&F::Image3, 0},          1575,  6750,  1275,  1275,  {.stretch = true, .hidden = true}, {4, 2276, 0}},
    {{&F::Label5, 0},          120,   7200,  255,   375,   Letter("A")},
    {{&F::Label5, 1},          5400,  7200,  255,   375,   Letter("B")},
    {{&F::Label5, 2},          120,   7680,  255,   375,   Letter("C")},
    {{&F::Label5, 3},          5400,  7680,  255,   375,   Letter("D")},
    {{&F::PlayButtonBot},      120,   6720,  1335,  1350,  {.back = kWhite, .backStyle = Opaque, .borderColor = kSilverBgr, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = kWhite, .hidden = true}},
    {{&F::PlayButtonLabel},    120,   6720,  1335,  375,   {.font = 14, .bold = true, .fore = kTextBgr, .backStyle = Clear, .align = Centre, .autoSize = true, .caption = "", .hidden = true}},
    {{&F::PlayButtonCover},    120,   6720,  1335,  1350,  {.backStyle = Clear, .caption = "Play", .hidden = true}},
    {{&F::Label30, 0},         120,   5640,  255,   255,   {.caption = "", .hidden = true}, {4, 0, 240}},
    {{&F::MediaPlayer1},       0,     0,     0,     0,     {.hidden = true}},
};

#undef PICTURE

// Rounds a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

} // namespace formdetail

using namespace formdetail;

// Level 1's form has no number in its name, so level 3 gives frmLevel3Jumping while 1 or less
// gives frmJumping. Form_Unload and the restart load windows by these names.
QString LevelFormName(int level)
{
    return level <= 1 ? QStringLiteral("frmJumping") : QStringLiteral("frmLevel%1Jumping").arg(level);
}

// The engine is made first because the level's controls, the marks and the timer intervals are all
// read from it. Nothing runs yet: the timers are bound and switched off, and Form_Load starts them
// through SyncTimers.
JumpForm::JumpForm(const char* formName, int level) : ActivityForm(formName), m_game(level)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kWhite));
    BuildLevel();
    BuildDesign(*this, kPanel);
    // Raised row by row, the panel lies over the play area, and a later row lies over an earlier
    // one. The table's order therefore matters: a cover must come after the shapes and caption it
    // covers.
    for (const Row& row : kPanel)
        for (int k = 0; k < row.repeat.count; ++k) row.control(*this, k).ZOrder(0);
    const LevelMap& map = m_game.map();
    // The marks fill a 4 by 4 grid from the bottom row up. Mark 0 stands at left 10680,
    // progressTop + 720; mark 5 is column 1, row 1, so left 10920, progressTop + 480; mark 15 ends
    // at left 11400, progressTop.
    for (int k = 0; k < 16; ++k) {
        VbLabel& mark = Label7.exists(k) ? Label7(k) : Label7.add(k);
        ApplyDesign(mark, 10680 + 240 * (k % 4), map.progressTop + 720 - 240 * (k / 4), 255, 255, Mark());
        mark.ZOrder(0);
    }
    Label6.setTop(map.progressTop);
    levellabel.setCaption(QStringLiteral("Level %1").arg(level));
    // The form sees the keys before the control that has the focus, so the arrows steer the figure
    // wherever the focus is.
    setKeyPreview(true);
    framePlayer = &MediaPlayer1;

    Bind(Timer::Timer1, Timer1, &JumpForm::Timer1_Timer);
    Bind(Timer::Jump, JumpTimer, &JumpForm::JumpTimer_Timer);
    Bind(Timer::Drop, DropTimer, &JumpForm::DropTimer_Timer);
    Bind(Timer::Walk, WalkTimer, &JumpForm::WalkTimer_Timer);
    Bind(Timer::Lift, LiftTimer, &JumpForm::LiftTimer_Timer);
    Bind(Timer::FloorMove, FloorMoveTimer, &JumpForm::FloorMoveTimer_Timer);
    Bind(Timer::Collapse, CollapseTimer, &JumpForm::CollapseTimer_Timer);
    Bind(Timer::Monster1, Monster1Timer, &JumpForm::Monster1Timer_Timer);
    Bind(Timer::Monster2, Monster2Timer, &JumpForm::Monster2Timer_Timer);
    Bind(Timer::Spike, SpikeTimer, &JumpForm::SpikeTimer_Timer);
    Bind(Timer::Flash, FlashTimer, &JumpForm::FlashTimer_Timer);
    Bind(Timer::Flood, floodtimer, &JumpForm::floodtimer_Timer);
    Bind(Timer::Answer, AnswerTimer, &JumpForm::AnswerTimer_Timer);
    Bind(Timer::Air, AirTimer, &JumpForm::AirTimer_Timer);
    // Each Timer value must have been bound above, since this loop and SyncTimers use the pointers
    // without testing them. A new Timer value needs its own Bind line.
    for (VbTimer* t : m_timers) t->setEnabled(false);

    RestartLabel.Click = [this] { RestartLabel_Click(); };
    CloseLabel.Click = [this] { CloseLabel_Click(); };
    PlayButtonCover.Click = [this] { PlayButtonCover_Click(); };

    // The engine calls this in the middle of a step, before Tick reaches its own SyncTimers. The
    // timers are brought into line first, so that those the engine has stopped do not keep ticking
    // behind the message.
    m_game.levelMessage = [this](int completed) {
        SyncTimers();
        Notice(this, AT(306) + QString::number(completed) + AT(307), kProductTitleWord);
    };
    // Draws as well as syncing, so the screen behind the message already shows the state the
    // engine has reached.
    m_game.lifeMessage = [this] {
        SyncTimers();
        Draw();
        Notice(this, AT(161), kProductTitleWord);
    };
    m_game.gameOver = [this] {
        SyncTimers();
        Draw();
        Notice(this, AT(157), kProductTitleWord);
    };
}

// Stores the timer under its enum value, the same index SyncTimers uses to read the engine's
// running flags. The interval comes from the map because the lift's speed differs by level.
void JumpForm::Bind(Timer t, VbTimer& timer, Handler h)
{
    m_timers[static_cast<size_t>(t)] = &timer;
    timer.setInterval(TimerInterval(t, m_game.map()));
    timer.Timer = [this, h] { (this->*h)(); };
}

// The level's play area from its map, lowest first: the water's design strip, the
// solid blocks, the crumbling blocks, the letter boxes, the spikes, the monsters, the
// figure.
void JumpForm::BuildLevel()
{
    const LevelMap& map = m_game.map();
    // Each control is brought to the front as it is placed, so the order of the calls below is the
    // stacking order. The engine's probes take the topmost thing at a point, so a changed order
    // here would show something other than what the figure meets.
    const auto at = [](VbControl& c, const Rect& r, const Look& look) {
        ApplyDesign(c, r.left, r.top, r.width, r.height, look);
        c.ZOrder(0);
    };
    // Only the first strip is made here; Form_Load adds the others, and levels without water have
    // none.
    if (!m_game.water.empty())
        at(waterlabel.add(0), m_game.water.front().r, {.back = kWater, .backStyle = Opaque, .caption = ""});
    // A control's index is its block's index in the map. Draw relies on this when it finds the
    // lift and the moving floor by kLiftBlock and kFloorBlock.
    for (size_t i = 0; i < map.solids.size(); ++i)
        at(Label1.add(static_cast<int>(i)), map.solids[i].r,
           {.back = map.solids[i].colour, .backStyle = Opaque, .caption = "", .hidden = map.solids[i].hidden});
    for (size_t i = 0; i < map.crumbles.size(); ++i)
        at(Label2.add(static_cast<int>(i)), map.crumbles[i].r,
           {.back = map.crumbles[i].colour, .backStyle = Opaque, .caption = "", .hidden = map.crumbles[i].hidden});
    for (int b = 0; b < kBoxes; ++b)
        at(AnswerLabel.add(b), m_game.boxes[static_cast<size_t>(b)].r,
           {.font = 9, .fore = kBoxTextBgr, .back = kYellow, .backStyle = Opaque, .border = Single, .align = Centre, .caption = ""});
    for (size_t i = 0; i < map.spikes.size(); ++i)
        at(SpikeImage.add(static_cast<int>(i)), map.spikes[i].r,
           {.stretch = true, .picture = ":/games/jump/pictures/spike-down.svg", .hidden = map.spikes[i].hidden});
    for (size_t i = 0; i < map.upSpikes.size(); ++i)
        at(UpSpikeImage.add(static_cast<int>(i)), map.upSpikes[i].r,
           {.stretch = true, .picture = ":/games/jump/pictures/spike-up.svg", .hidden = map.upSpikes[i].hidden});
    at(MonsterImage1, m_game.monsters[0], {.stretch = true, .picture = ":/games/jump/pictures/monster1.svg"});
    at(MonsterImage2, m_game.monsters[1], {.stretch = true, .picture = ":/games/jump/pictures/monster2.svg"});
    at(FaceImage, m_game.figure, {.stretch = true, .picture = ":/games/jump/pictures/standing.svg"});
}

// Read from the program state at each call, not kept, so it follows the exercise that is open.
MatchKind JumpForm::kind() const { return MatchKindOf(state().ExerciseKindCode); }

// The two kinds whose question is heard, not read; they differ in their candidates, which are
// texts for Sound and pictures for PicSound.
bool JumpForm::soundKind() const { return kind() == MatchKind::Sound || kind() == MatchKind::PicSound; }

void JumpForm::Form_Load()
{
    const int level = m_game.level();
    // A level 1 already marked complete is not played: the window unloads before a question is
    // drawn.
    if (level == 1 && m_game.levelComplete()) {
        for (VbTimer* t : m_timers) t->setEnabled(false);
        Host().unload(*this);
        return;
    }
    FrameHead();
    if (level == 1) {
        // With fewer than four different answers there is no game, and the return comes before
        // SyncTimers, so no timer is started.
        if (!m_game.newGame()) {
            Refuse();
            return;
        }
    } else {
        // Lives lost on earlier levels stay lost: with 2 left only Image1(2) is hidden. The lower
        // bound of 0 keeps a negative count from giving a negative index.
        for (int k = std::max(0, state().JumpLives); k < 3; ++k) Image1(k).setVisible(false);
        // The water: a strip 30 higher than the last while the last lies below the limit.
        for (int k = 1; k < static_cast<int>(m_game.water.size()); ++k) {
            VbLabel& strip = waterlabel.Load(k);
            const Rect& r = m_game.water[static_cast<size_t>(k)].r;
            strip.Move(r.left, r.top, r.width, r.height);
            strip.setVisible(true);
            // Sent to the back, so the strips lie under the blocks and the figure that BuildLevel
            // has already raised.
            strip.ZOrder(1);
        }
        for (int b = 0; b < kBoxes; ++b) AnswerLabel(b).setVisible(false);
        HelpPic.setVisible(false);
    }
    // Must run while the controls still stand at their design places, because its margins are
    // plain twips without the layout scale.
    ArrangePanel();
    Command2Label.setCaption(AT(102));
    Command1Label.setCaption(state().SingleGameCode.isEmpty() ? AT(106) : AT(268));
    levellabel.setCaption(AT(306) + QString::number(level));
    // newGame has already chosen level 1's question. The later levels get theirs from takeOver
    // below, so their ShowQuestion has to wait for it.
    if (level == 1) ShowQuestion();
    CentreCaptions();
    FrameTail();
    if (level > 1) {
        m_game.takeOver();
        ShowQuestion();
    }
    ScoreLabel.setCaption(QString::number(state().JumpScore));
    Draw();
    // Last, so the first tick finds the question, the panel and the figure in place.
    SyncTimers();
}

// The question panel by the kind of the pairs, before the layout tags are written.
void JumpForm::ArrangePanel()
{
    const MatchKind k = kind();
    // The other kinds keep the table's places, with the question as a text line above two rows of
    // candidates.
    if (k != MatchKind::Picture && k != MatchKind::Sound && k != MatchKind::PicSound) return;
    Label4.setVisible(false);
    Label4Shape.setVisible(false);
    // The candidates start 120 to the right of the question's square: with the table's numbers,
    // 120 + 1335 + 120 = 1575.
    const double x0 = Image2Shape.Left() + Image2Shape.Width() + 120;
    const double top = Image2Shape.Top(), side = Image2Shape.Height();
    if (k == MatchKind::Picture) {
        Image2.setVisible(true);
        Image2Shape.setVisible(true);
    }
    if (k == MatchKind::Picture || k == MatchKind::Sound) {
        // Two columns with a gap of 120 between them and before the buttons. From x0 = 1575 and
        // the buttons at 10680, left1 is 6127.5 and both widths are 4432.5. The rows are 607.5
        // high, at 6720 and 7447.5, and end level with the square at 8055.
        const double left1 = x0 + (CloseLabel.Left() - 120 - x0) / 2 + 60;
        const double width0 = left1 - x0 - 120, width1 = CloseLabel.Left() - left1 - 120;
        const double height = side / 2 - 60;
        for (int j = 0; j < 4; ++j)
            Label3Shape(j).Move(j % 2 ? left1 : x0, j < 2 ? top : top + side / 2 + 60, j % 2 ? width1 : width0, height);
        if (k == MatchKind::Sound)
            PlayButtonBot.Move(Image2Shape.Left(), top, Image2Shape.Width(), Label3Shape(2).Top() + Label3Shape(2).Height() - top + 15);
    } else {
        // Four frames in one row; the 360 is the three gaps of 120 between them. From the table's
        // places, (10680 - 120 - 1575 - 360) / 4 is 2156.25, rounded down to 2156, so the last
        // frame ends at 10559, just inside the limit of 10560.
        const double w = std::floor((RestartLabel.Left() - 120 - x0 - 360) / 4);
        for (int j = 0; j < 4; ++j) {
            VbShape& frame = Label3Shape(j);
            frame.Move(x0 + j * (120 + w), top, w, side);
            Label3(j).setVisible(false);
            Label5(j).Move(frame.Left() + 30, frame.Top());
            // The picture is a square 30 in from the frame's top and bottom, centred across: in a
            // frame 2156 by 1335 it is 1275 wide and starts 440.5 in.
            const double square = frame.Height() - 60;
            Image3(j).Move(frame.Left() + (frame.Width() - square) / 2, frame.Top() + 30, square, square);
            Image3(j).setVisible(true);
        }
        PlayButtonBot.Move(Image2Shape.Left(), top, Image2Shape.Width(), Label3Shape(0).Height());
    }
    // A Picture question is finished here; what follows is the play button.
    if (!soundKind()) return;
    for (VbControl* c : std::initializer_list<VbControl*>{&PlayButtonBot, &PlayButtonLabel, &PlayButtonCover}) c->setVisible(true);
    PlayButtonCover.setCaption(QString());
    PlayButtonCover.Move(PlayButtonBot.Left(), PlayButtonBot.Top(), PlayButtonBot.Width(), PlayButtonBot.Height());
    // The X tells the player the key that plays the sound again, which Form_KeyDown handles.
    PlayButtonLabel.setCaption(AT(191) + QStringLiteral(" (X)"));
    PlayButtonLabel.setFontSize(FitFontSize(PlayButtonLabel.Caption(), Whole(PlayButtonBot.Width() - 270),
                                            Whole(PlayButtonBot.Height() - 360), 14, 1));
    // The label must take its size from the fitted text before the move, since the centring reads
    // its width and height.
    PlayButtonLabel.setAutoSize(true);
    PlayButtonLabel.Move(PlayButtonBot.Left() + (PlayButtonBot.Width() - PlayButtonLabel.Width()) / 2,
                         PlayButtonBot.Top() + (PlayButtonBot.Height() - PlayButtonLabel.Height()) / 2);
}

// The question on screen: its question by kind and its four candidates.
void JumpForm::ShowQuestion()
{
    // Noted first, so that Tick does not take this question for a new one and show it again.
    m_shownSerial = m_game.questionSerial();
    const MatchKind k = kind();
    // The texts are hidden while their captions change; FitTexts shows those the kind needs once
    // they have their size and place.
    Label4.setVisible(false);
    for (int j = 0; j < 4; ++j) {
        if (k == MatchKind::PicSound) {
            ShowPictureOrPlaceholder(Image3(j), m_game.candidate(j));
        } else {
            Label3(j).setVisible(false);
            Label3(j).setCaption(m_game.candidate(j));
        }
    }
    if (k == MatchKind::Picture) ShowPictureOrPlaceholder(Image2, m_game.question());
    else if (soundKind()) PlayQuestionSound();
    else Label4.setCaption(m_game.question());
    FitTexts();
}

// Stops the last question's sound before naming the new file. The X key and the play button then
// call Play on whichever file was named last.
void JumpForm::PlayQuestionSound()
{
    MediaPlayer1.Stop();
    MediaPlayer1.setFileName(m_game.question());
}

// A text fitted into its frame: the size that fits, wrapped at the frame's width less
// `widthLess`, `leftMore` in from its left, centred on its height.
void JumpForm::FitInto(VbLabel& text, const VbControl& frame, double widthLess, double leftMore)
{
    // The margins are design twips and the frame is already scaled, so each margin is multiplied
    // by s before it is subtracted.
    const double s = CurrentLayoutScale();
    text.setVisible(false);
    // At scale 1 the question's frame of 10455 by 375 leaves 9975 by 345 for measuring. The width
    // is narrower than the label will be, which leaves some slack for the wrapping.
    text.setFontSize(FitFontSize(text.Caption(), Whole(frame.Width() - 480 * s), Whole(frame.Height() - 30 * s), Whole(14 * s), 1));
    text.setAutoSize(true);
    text.setWordWrap(true);
    text.setWidth(frame.Width() - widthLess * s);
    text.setAutoSize(true);
    // Set again after AutoSize, which may have changed it, so the label keeps the frame's width
    // less the margin and the height read below belongs to that width.
    text.setWidth(frame.Width() - widthLess * s);
    text.setLeft(frame.Left() + leftMore * s);
    text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2);
    TagCurrentPlace(text);
    text.setVisible(true);
}

// Fits the question only where it is a text, and the candidates except for PicSound, whose
// candidates are pictures. Runs for each new question and again after a relayout, since both the
// captions and the frames' sizes decide the font.
void JumpForm::FitTexts()
{
    const MatchKind k = kind();
    const double s = CurrentLayoutScale();
    if (k == MatchKind::Text || k == MatchKind::Grid || k == MatchKind::None) FitInto(Label4, Label4Shape, 240, 120);
    if (k == MatchKind::PicSound) return;
    for (int j = 0; j < 4; ++j) {
        const VbShape& frame = Label3Shape(j);
        // The text starts 300 in, leaving room for the letter at 15, and ends 60 before the
        // frame's right edge: in a frame of 5175 it is 4815 wide.
        FitInto(Label3(j), frame, 360, 300);
        Label5(j).setAutoSize(true);
        Label5(j).Move(frame.Left() + 15 * s, frame.Top() + (frame.Height() - Label5(j).Height()) / 2);
        TagCurrentPlace(Label5(j));
    }
}

// Centres each button caption across the lower shape and down the upper one. The captions must be
// set before this runs, because AutoSize takes the width from the text.
void JumpForm::CentreCaptions()
{
    const auto centre = [](VbLabel& label, const VbShape& bottom, const VbShape& top) {
        label.setAutoSize(true);
        label.Move(bottom.Left() + (bottom.Width() - label.Width()) / 2, top.Top() + (top.Height() - label.Height()) / 2);
        TagCurrentPlace(label);
    };
    centre(Command2Label, Command2ShapeBot, Command2ShapeTop);
    centre(Command1Label, Command1ShapeBot, Command1ShapeTop);
}

// A moving control at a design place; its tag follows every move.
void JumpForm::Place(VbControl& c, const Rect& r)
{
    // A control whose design place has not changed is left alone, which spares most ticks most
    // moves. The comparison cannot see a change of scale, so RelayoutHook empties the map first.
    auto it = m_drawn.find(&c);
    if (it != m_drawn.end() && it->second == r) return;
    m_drawn[&c] = r;
    const double s = CurrentLayoutScale();
    // Only the horizontal place has an offset. At scale 1.5 a left of 720 becomes 1080 plus the
    // offset, and a top of 60 becomes 90.
    c.Move(CurrentLayoutOffsetX() + r.left * s, r.top * s, r.width * s, r.height * s);
    // The tag keeps the design place itself.
    c.setTag(SetTagSize(SetTagLeftTop(c.Tag(), r.left, r.top, 1, 0), r.width, r.height, 1));
}

// Copies the engine's state to the controls and changes nothing in the engine, so it may be called
// after any step or key. Many writes are guarded by a comparison, so that frequent ticks do not
// set the same value again.
void JumpForm::Draw()
{
    const JumpEngine& g = m_game;
    Place(FaceImage, g.figure);
    if (static_cast<int>(g.face) != m_drawnFace) {
        m_drawnFace = static_cast<int>(g.face);
        FaceImage.setPicture(FacePicture(g.face));
    }
    Place(MonsterImage1, g.monsters[0]);
    Place(MonsterImage2, g.monsters[1]);
    // Of the solid blocks only the lift and the moving floor change place; the rest stay where
    // BuildLevel put them.
    Place(Label1(kLiftBlock), g.solids[static_cast<size_t>(kLiftBlock)].r);
    Place(Label1(kFloorBlock), g.solids[static_cast<size_t>(kFloorBlock)].r);
    for (int i = 0; i < static_cast<int>(g.crumbles.size()); ++i) {
        const Block& b = g.crumbles[static_cast<size_t>(i)];
        Place(Label2(i), b.r);
        // Visible and hidden are opposites, so equal values mean that the control is out of step
        // with the engine.
        if (Label2(i).Visible() == b.hidden) Label2(i).setVisible(!b.hidden);
    }
    // The engine may hold more strips than there are controls until Form_Load has loaded them,
    // hence the test for each label.
    for (int i = 0; i < static_cast<int>(g.water.size()) && waterlabel.exists(i); ++i) {
        const JumpEngine::Strip& strip = g.water[static_cast<size_t>(i)];
        if (waterlabel(i).Visible() != strip.visible) waterlabel(i).setVisible(strip.visible);
        if ((waterlabel(i).BorderStyle() == Single) != strip.border) waterlabel(i).setBorderStyle(strip.border ? Single : 0);
    }
    for (int b = 0; b < kBoxes; ++b) {
        const LetterBox& box = g.boxes[static_cast<size_t>(b)];
        VbLabel& label = AnswerLabel(b);
        if (box.visible) {
            label.setCaption(box.caption);
            // The label's own tag carries the candidate slot of its letter, rewritten only when
            // the slot changes.
            if (OwnTag(label) != QString::number(box.slot)) SetOwnTag(label, QString::number(box.slot));
        }
        if (label.Visible() != box.visible) label.setVisible(box.visible);
    }
    for (int k = 0; k < 16; ++k)
        if (Label7(k).Visible() != g.marks[static_cast<size_t>(k)]) Label7(k).setVisible(g.marks[static_cast<size_t>(k)]);
    // Left and top stay fixed, so the bar shrinks from its right end. The engine's width has
    // fractions and is rounded here: 4747.5 is drawn as 4748.
    Place(AirLabel, {720, 60, static_cast<int>(std::lround(g.air)), 90});
    if (AirLabel.Visible() != g.airShown) AirLabel.setVisible(g.airShown);
    // The same black or white that ColourAt reports for the background, so the screen and the
    // probes agree during a flash.
    const QColor back = VbColor(g.flash ? kBlack : kWhite);
    if (BackColor() != back) setBackColor(back);
    ScoreLabel.setCaption(QString::number(state().JumpScore));
    // The first JumpLives faces show: with 2 lives, Image1(0) and Image1(1) are visible and
    // Image1(2) is not.
    for (int k = 0; k < 3; ++k) {
        const bool alive = state().JumpLives > k;
        if (Image1(k).Visible() != alive) Image1(k).setVisible(alive);
    }
    const QString level = AT(306) + QString::number(g.levelShown());
    if (levellabel.Caption() != level) levellabel.setCaption(level);
}

// Goes one way, from the engine's flags to the window's timers. To start or stop a timer, set the
// engine's flag and call this; a timer switched directly would be put back at the next tick.
// Timers already in the right state are not touched.
void JumpForm::SyncTimers()
{
    for (int t = 0; t < kTimerCount; ++t) {
        VbTimer& timer = *m_timers[static_cast<size_t>(t)];
        const bool on = m_game.running(static_cast<Timer>(t));
        if (timer.Enabled() != on) timer.setEnabled(on);
    }
}

// One step of the game on a timer: nothing while the window is minimised; afterwards
// the screen and the timers follow the game.
void JumpForm::Tick(const std::function<void()>& step)
{
    // A tick can still arrive once the window has unloaded, so that is tested as well as the wait.
    if (TickWaits(*this) || isUnloaded()) return;
    step();
    // The step itself may unload the window, as a won level does; the controls must not be drawn
    // or the timers started after that.
    if (isUnloaded()) return;
    if (m_game.questionSerial() != m_shownSerial) ShowQuestion();
    Draw();
    SyncTimers();
}

// The engine decides which timers may run: none once no life is left, and never the jump or the
// flash.
void JumpForm::StartJumpTimers()
{
    m_game.startTimers();
    SyncTimers();
}

// The flash keeps running, because its tick ends the black screen and takes the life.
void JumpForm::StopJumpTimers()
{
    m_game.stopTimers();
    SyncTimers();
}

void JumpForm::Form_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    // The code is saved before keyCode is set to 0. The zero keeps the key from the focused
    // control, while the engine still needs the real code.
    const int code = keyCode;
    if (code == kKeyLeft || code == kKeyRight || code == kKeyUp || code == 40 || code == kKeyX) keyCode = 0;
    // The engine is asked first, so it receives the key for every kind of question; only the
    // replay depends on the sound.
    if (m_game.keyDown(code) && soundKind()) MediaPlayer1.Play();
    Draw();
    SyncTimers();
}

// While a key is held, Qt may send repeated releases marked as auto-repeat. They are dropped here,
// otherwise the engine would take the key as let go and the figure would halt in mid-walk.
void JumpForm::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat()) return;
    ActivityForm::keyReleaseEvent(e);
}

void JumpForm::Form_KeyUp(int& keyCode, int shift)
{
    (void)shift;
    m_game.keyUp(keyCode);
    Draw();
}

// These handlers each wrap one engine step in Tick, which does the waiting, drawing and syncing; a
// new timer's handler should do the same.
void JumpForm::Timer1_Timer() { Tick([this] { m_game.timer1Tick(); }); }
void JumpForm::JumpTimer_Timer() { Tick([this] { m_game.jumpTick(); }); }
void JumpForm::DropTimer_Timer() { Tick([this] { m_game.dropTick(); }); }
void JumpForm::WalkTimer_Timer() { Tick([this] { m_game.walkTimerTick(); }); }
void JumpForm::LiftTimer_Timer() { Tick([this] { m_game.liftTick(); }); }
void JumpForm::FloorMoveTimer_Timer() { Tick([this] { m_game.floorTick(); }); }
void JumpForm::CollapseTimer_Timer() { Tick([this] { m_game.collapseTick(); }); }
// The index is the monster's place in the engine's array: 0 is drawn as MonsterImage1, 1 as
// MonsterImage2.
void JumpForm::Monster1Timer_Timer() { Tick([this] { m_game.monsterTick(0); }); }
void JumpForm::Monster2Timer_Timer() { Tick([this] { m_game.monsterTick(1); }); }
void JumpForm::SpikeTimer_Timer() { Tick([this] { m_game.spikeTick(); }); }
void JumpForm::FlashTimer_Timer() { Tick([this] { m_game.flashTick(Visible()); }); }
void JumpForm::floodtimer_Timer() { Tick([this] { m_game.floodTick(); }); }
void JumpForm::AirTimer_Timer() { Tick([this] { m_game.airTick(); }); }

// The touch test; a won level's window unloads, and its unload loads the next level.
void JumpForm::AnswerTimer_Timer()
{
    Tick([this] {
        if (m_game.answerTick() != Touch::LevelEnd) return;
        // Drawn here because Tick returns without drawing once the window has unloaded.
        Draw();
        Host().unload(*this);
    });
}

void JumpForm::PlayButtonCover_Click()
{
    // With no life left the game is over and the button stays silent.
    if (state().JumpLives != 0) MediaPlayer1.Play();
}

// Restart on any level: a new game at level 1.
void JumpForm::RestartLabel_Click()
{
    if (isUnloaded()) return;
    Host().unload(*this);
    // The load waits until this handler has ended. The deferred step captures nothing, because
    // this window may be gone by the time it runs.
    Host().deferred([] {
        // Nothing to do if level 1 is already loaded by then.
        if (Host().find(LevelFormName(1))) return;
        try {
            Host().loadByName(LevelFormName(1));
        } catch (const VbError& e) {
            // A new game the exercise cannot give: the refusal has shown the page.
            if (e.number() != 364) throw;
        }
    });
}

void JumpForm::Form_Unload(int& cancel)
{
    ActivityForm::Form_Unload(cancel);
    m_game.stopTimers();
    // stopTimers leaves the flash running, so it is switched off separately; otherwise it could
    // take a life after the unload.
    m_game.setRunning(Timer::Flash, false);
    SyncTimers();
    const int level = m_game.level();
    if (level < 5 && m_game.levelComplete()) {
        // The bonus is added before the next window loads, since its Form_Load shows the score:
        // 3400 with 2 lives left becomes 5400.
        state().JumpScore += state().JumpLives * 1000;
        Host().loadByName(LevelFormName(level + 1));
        // Cleared only after the next level has loaded. Level 5 has no successor and does not come
        // here.
        ClearLevelComplete(level);
    }
}

// The timers stand still while the controls are moved and resized, so no tick draws at a
// half-changed scale.
void JumpForm::Relayout()
{
    StopJumpTimers();
    ActivityForm::Relayout();
    StartJumpTimers();
}

// The remembered places go first, or Draw would skip controls whose design place is unchanged
// although the scale is not. The texts are then fitted to the resized frames, and for Sound the
// play button is stretched again over both rows of candidates.
void JumpForm::RelayoutHook()
{
    m_drawn.clear();
    FitTexts();
    if (kind() == MatchKind::Sound)
        PlayButtonBot.setHeight(Label3Shape(2).Top() + Label3Shape(2).Height() - Image2Shape.Top());
    CentreCaptions();
    Draw();
}

// The game stands still while the help is open.
void JumpForm::BeforeHelpBox() { StopJumpTimers(); }

// The lives decide, not whether a timer ran: a finished game does not start moving again after the
// help.
bool JumpForm::HelpRestarts(bool gameTimerRan) const
{
    (void)gameTimerRan;
    return state().JumpLives != 0;
}

} // namespace qv::jump
