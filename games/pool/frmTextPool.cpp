/*
 * Drives one round of a quiz played on a pool table, keeping rules and physics out of the window.
 * Clicks and timer ticks go to m_game (questions, score, seconds, strength) or m_table (balls,
 * aim, motion), and ApplyTable then copies the table's state back to the controls and to the four
 * motion timers. A question runs from ShowQuestion to Choose; a right choice opens the play under
 * the Timer5 clock, while a second wrong one skips it. Both ways end in Timer6, whose tick moves
 * to the next question or shows the final score. Whatever changes m_table must be followed by
 * ApplyTable, or the screen and the timers stay behind the model.
 */
#include "frmTextPool.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace pool;

namespace {

// Colours are written blue, green, red from the high byte down, so 0x00FFFF is full green plus
// full red, which gives yellow. They must pass through Bgr before reaching a setter that takes a
// QColor.
constexpr unsigned kDark = 0x322F2C;        // the window and the pockets
constexpr unsigned kBaize = 0x00C000;       // the playing area, the pockets' rims
constexpr unsigned kCushionRim = 0x008000;  // borders of the cushions and the balls
constexpr unsigned kBoxGreen = 0x80FF80;    // the alternatives' boxes
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kYellow = 0x00FFFF;
// These values belong to different properties: Opaque and Clear to backStyle, Solid to fillStyle,
// Centre to align. Clear and Solid are both 0, so a mix-up would compile unnoticed.
constexpr int Opaque = 1, Clear = 0, Solid = 0, Centre = 2;

// The rim has the baize colour, so it blends into the playing area until Choose turns it yellow
// and widens it to 5. ShowQuestion restores the same colour and width, so a change here has to be
// made there too.
constexpr Look Pocket() { return {.borderColor = kBaize, .borderWidth = 1, .shape = VbShape::Circle, .fillStyle = Solid, .fill = kDark}; }
constexpr Look Number(const char* caption)
{
    return {.font = 18, .bold = true, .fore = kWhite, .back = kDark, .backStyle = Opaque, .align = Centre, .caption = caption};
}
// Hidden by default, because the balls and sinking discs get their visibility from the model in
// ApplyTable.
constexpr Look Ball(long long fill, bool hidden = true)
{
    return {.borderColor = kCushionRim, .borderWidth = 1, .shape = VbShape::Circle, .fillStyle = Solid, .fill = fill, .hidden = hidden};
}
// The hidden flag sets only the starting picture; ShowStrength decides it afresh from the game's
// strength.
constexpr Look Bar(long long fill, bool hidden)
{
    return {.borderColor = kDark, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = fill, .hidden = hidden};
}
constexpr Look WhiteLabel(double font = 14.25) { return {.font = font, .fore = kWhite, .backStyle = Clear}; }

using Row = ControlRow<frmTextPool>;
using F = frmTextPool;

// Pocket s: its circle, its number (texts; Pic-Sound below), its text box, its picture.
struct PocketPlaces {
    // Positions only; the widths and heights are the same for all pockets and stand where the
    // controls are built. The circle's own place is not held here but comes from
    // PocketDesignPlace. The psNumber pair replaces the number pair when the alternatives are
    // pictures.
    double numberLeft, numberTop, psNumberLeft, psNumberTop, textLeft, textTop, pictureLeft, pictureTop;
};
// The row index is the slot number used by Shape3, Label7, the alternatives and PoolGame, and it
// differs from the number painted on the table. The painted numbers 1 to 6 run left to right, top
// row first, which is slots 1, 5, 2, 0, 4, 3. Reordering rows would part the alternatives from
// their pockets.
constexpr PocketPlaces kPocketPlaces[kSlots] = {
    {780, 5760, 480, 6120, 1080, 4560, 600, 4440},     // 0 bottom left, "4"
    {780, 960, 480, 720, 1080, 1560, 600, 840},        // 1 top left, "1"
    {9780, 960, 10080, 720, 7440, 1560, 8280, 840},    // 2 top right, "3"
    {9780, 5760, 10080, 6120, 7440, 4560, 8280, 4440}, // 3 bottom right, "6"
    {5280, 5760, 5280, 6120, 4260, 4560, 4440, 4440},  // 4 bottom middle, "5"
    {5280, 960, 5280, 720, 4260, 1560, 4440, 840},     // 5 top middle, "2"
};

// Pocket s's circle and its number.
#define POCKET(s, number)                                                                               \
    {{&F::Shape3, s}, PocketDesignPlace(s).x, PocketDesignPlace(s).y, 735, 735, Pocket()},              \
    {{&F::Label7, s}, kPocketPlaces[s].numberLeft, kPocketPlaces[s].numberTop, 375, 375, Number(number)}

// Returns a view of the rows, not a copy, which is why the table inside is static: a local array
// would be gone by the time the caller read it.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Shape8},           0,     480,   12000, 6255,  {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x403C39}},
        {{&F::Shape1},           360,   600,   10215, 6015,  {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x1E6084}},
        {{&F::Shape2, 0},        480,   720,   9975,  5775,  {.borderColor = kCushionRim, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x00FF00}},
        {{&F::Shape2, 1},        840,   1080,  9255,  5055,  {.borderColor = kCushionRim, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBaize}},
        POCKET(0, "4"),
        POCKET(1, "1"),
        POCKET(2, "3"),
        POCKET(3, "6"),
        POCKET(4, "5"),
        POCKET(5, "2"),
        {{&F::l3cover},          1200,  3120,  8655,  975,   {.back = kBaize, .backStyle = Opaque, .caption = "", .front = true}},
        {{&F::Label3},           1200,  3120,  8655,  975,   {.font = 24, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "", .front = true}},
        {{&F::Image33bg},        4560,  2760,  1815,  1695,  {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true, .front = true}},
        {{&F::Image33},          4560,  2760,  1815,  1695,  {.stretch = true, .hidden = true, .front = true}},
        {{&F::Command5},         4440,  3240,  2055,  735,   {.font = 14.25, .bold = true, .hidden = true}},
        {{&F::Label4},           10680, 600,   1095,  855,   {.font = 36, .bold = true, .fore = kWhite, .back = kDark, .backStyle = Opaque, .align = Centre, .caption = "30"}},
        {{&F::Label1},           10680, 2280,  1095,  3375,  {.back = kDark, .backStyle = Opaque, .caption = ""}},
        {{&F::Shape5, 0},        10920, 4680,  615,   255,   Bar(0xFCE97C, false)},
        {{&F::Shape5, 1},        10920, 4440,  615,   255,   Bar(0xADF90F, false)},
        {{&F::Shape5, 2},        10920, 4200,  615,   255,   Bar(0x0CFC60, false)},
        {{&F::Shape5, 3},        10920, 3960,  615,   255,   Bar(0x0EFABF, false)},
        {{&F::Shape5, 4},        10920, 3720,  615,   255,   Bar(0x0FF3F9, false)},
        {{&F::Shape5, 5},        10920, 3480,  615,   255,   Bar(0x0FCAF9, true)},
        {{&F::Shape5, 6},        10920, 3240,  615,   255,   Bar(0x0E96FA, true)},
        {{&F::Shape5, 7},        10920, 3000,  615,   255,   Bar(0x0F73F9, true)},
        {{&F::Shape5, 8},        10920, 2760,  615,   255,   Bar(0x0E43FA, true)},
        {{&F::Shape5, 9},        10920, 2520,  615,   255,   Bar(0x0000FF, true)},
        {{&F::Command2},         10800, 5160,  375,   375,   {.font = 11.25, .bold = true, .caption = "-"}},
        {{&F::Command3},         11280, 5160,  375,   375,   {.font = 11.25, .bold = true, .caption = "+"}},
        {{&F::Label5},           360,   120,   855,   375,   {.font = 14.25, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Label6},           1320,  120,   2415,  375,   {.font = 14.25, .fore = kWhite, .backStyle = Clear, .caption = "0"}},
        {{&F::Label8},           1320,  7080,  4815,  375,   WhiteLabel()},
        {{&F::cmdless},          360,   7080,  375,   375,   {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          840,   7080,  375,   375,   {.font = 14.25, .caption = "+"}},
        {{&F::ResizePic},        8640,  7080,  375,   375,   {.front = true}},
        {{&F::HelpPic},          9120,  7080,  375,   375,   {.front = true}},
        {{&F::Command4},         9600,  7080,  975,   375},
        {{&F::Command50},        11040, 7200,  255,   195},
        {{&F::Command1},         10680, 7080,  975,   375},
        {{&F::Shape7},           5400,  6840,  495,   495,   Ball(kWhite)},
        {{&F::Shape6},           4680,  6840,  495,   495,   Ball(0x0000FF)},
        {{&F::Shape4},           5220,  3240,  495,   495,   Ball(0x0000FF)},
        {{&F::whiteball},        8280,  3240,  495,   495,   Ball(kWhite)},
        {{&F::image2label},      8280,  3240,  495,   495,   {.backStyle = Clear, .caption = "", .hidden = true}},
        {{&F::Image1},           2400,  3240,  495,   495,   {.stretch = true, .picture = ":/games/pool/pictures/aim.svg", .hidden = true, .disabled = true}},
        {{&F::MediaPlayer1},     0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

#undef POCKET

// The alternatives' stacks, made at load in this order so that each pocket's box lies
// under its text and its clear cover, all above the table.
void BuildAlternatives(frmTextPool& f)
{
    // Text and picture controls are both made for each slot, whatever the exercise; SetUpScreen
    // later shows the set that fits. The exists test reuses an element already in the array and
    // adds it otherwise.
    for (int s = 0; s < kSlots; ++s) {
        const PocketPlaces& p = kPocketPlaces[s];
        VbLabel& back = f.l2back.exists(s) ? f.l2back(s) : f.l2back.add(s);
        ApplyDesign(back, p.textLeft, p.textTop, 2415, 1095, {.back = kBoxGreen, .backStyle = Opaque, .caption = "", .front = true});
        VbLabel& text = f.Label2.exists(s) ? f.Label2(s) : f.Label2.add(s);
        ApplyDesign(text, p.textLeft, p.textTop, 2415, 1095,
                    {.font = 14.25, .bold = true, .fore = 0x004000, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "", .front = true});
        VbLabel& cover = f.l2cover.exists(s) ? f.l2cover(s) : f.l2cover.add(s);
        // The cover has the same rectangle as the box and the text, so a click anywhere on the
        // alternative reaches it, even beside the text after FitTexts has narrowed the label's
        // height.
        ApplyDesign(cover, p.textLeft, p.textTop, 2415, 1095, {.backStyle = Clear, .caption = "", .front = true});
        VbLabel& ground = f.Image3bg.exists(s) ? f.Image3bg(s) : f.Image3bg.add(s);
        ApplyDesign(ground, p.pictureLeft, p.pictureTop, 2055, 1935, {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true, .front = true});
        VbImage& picture = f.Image3.exists(s) ? f.Image3(s) : f.Image3.add(s);
        ApplyDesign(picture, p.pictureLeft, p.pictureTop, 2055, 1935, {.stretch = true, .hidden = true, .front = true});
    }
}

QColor Bgr(unsigned c) { return VbColor(c); }

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Reads a control's present place, size and visibility into the form the model uses; it is the
// reverse of what ApplyTable does.
Disc DiscOf(const VbControl& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height(), c.Visible()};
}

} // namespace

// The colour shown at a point of the window, for the balls' contact.
class frmTextPool::Probe : public ColourReader {
public:
    // Keeps a reference only, so the ColourProbe must outlive it. The tick handlers build a Probe
    // on the stack around the form's own m_probe, which meets that rule.
    explicit Probe(ColourProbe& probe) : m_probe(probe) {}
    void look(double left, double top, double right, double bottom) override { m_probe.compose(left, top, right, bottom); }
    uint32_t at(double x, double y) override { return m_probe.at(x, y); }

private:
    ColourProbe& m_probe;
};

// Builds the controls, then stacks them, then wires them. The raising loop must follow
// BuildAlternatives, whose boxes would otherwise be able to cover the balls. Each ZOrder(0) goes
// above the one before it, so the aim marker, last in the list, ends on top.
frmTextPool::frmTextPool() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(Bgr(kDark));
    BuildDesign(*this, DesignTable());
    BuildAlternatives(*this);
    // The balls, the marker and the discs lie above the alternatives and the question.
    for (VbControl* c : {static_cast<VbControl*>(&Shape7), static_cast<VbControl*>(&Shape6),
                         static_cast<VbControl*>(&Shape4), static_cast<VbControl*>(&whiteball),
                         static_cast<VbControl*>(&image2label), static_cast<VbControl*>(&Image1)})
        c->ZOrder(0);
    bindFrame(&Command4, &Command1);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByEight);
    framePlayer = &MediaPlayer1;
    MediaPlayer1.setVisible(false);

    // Timer1 gets no interval here because it depends on the strength of the shot;
    // image2label_Click sets it. Timer5 ticks once a second to match a clock counted in seconds,
    // and Timer6 gives a pause of two seconds.
    Timer2.setInterval(40);
    Timer3.setInterval(50);
    Timer4.setInterval(50);
    Timer5.setInterval(1000);
    Timer6.setInterval(2000);
    // All start disabled. ApplyTable later switches the first four from the model, while Timer5
    // and Timer6 are switched by the steps of the question.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6}) t->setEnabled(false);
    animationTimers.add({&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6});
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };

    Label2.Click = [this](int s) { Label2_Click(s); };
    l2cover.Click = [this](int s) { l2cover_Click(s); };
    Image3.Click = [this](int s) { Image3_Click(s); };
    Command5.Click = [this] { Command5_Click(); };
    Command50.Click = [this] { Command50_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Image1.MouseDown = [this](int, int, double, double) { Image1_MouseDown(); };
    Image1.MouseMove = [this](int, int, double x, double y) { Image1_MouseMove(x, y); };
    Image1.MouseUp = [this](int, int, double, double) { Image1_MouseUp(); };
    image2label.Click = [this] { image2label_Click(); };
}

// Sets up in order of dependence: the pairs, the screen for their kind, the table, then the first
// question. If the game can't be set up, Refuse is called and the rest is skipped, so no question
// is shown.
void frmTextPool::Form_Load()
{
    FrameHead();
    quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    // The kind has to be read before the pairs are moved into the game on the next line.
    m_kind = pairs.kind();
    if (m_game.setUp(std::move(pairs), state().GameItemCount) != PoolGame::Setup::Ready) {
        Refuse();
        return;
    }
    SetUpScreen();
    if (!cmdless.Visible()) Label8.setLeft(cmdless.Left());
    Command5.setCaption(AT(191));
    Label5.setCaption(AT(118));
    // Placed from Label5's width, which is known only after its caption is set, since that label
    // sizes itself to its text.
    Label6.setLeft(Label5.Left() + Label5.Width() + 100);
    m_table.setUp(1, 0);
    ShowQuestion();
    ShowStrength();
    ApplyTable();
    FrameTail();
    PlaceBackdrop();
}

// The alternatives and the question by the kind of the pairs.
void frmTextPool::SetUpScreen()
{
    for (int s = 0; s < kSlots; ++s) {
        l2back(s).setVisible(!pictureChoices());
        l2cover(s).setVisible(!pictureChoices());
        Label2(s).setVisible(!pictureChoices());
        Image3(s).setVisible(pictureChoices());
        Image3bg(s).setVisible(pictureChoices());
        // Pictures cover more of the pocket's surroundings, so the numbers shrink from 18 to 14
        // points, move outwards and go to the front. Slot 1's number, for example, goes from 780,
        // 960 to 480, 720.
        if (pictureChoices()) {
            const PocketPlaces& p = kPocketPlaces[s];
            Label7(s).setFontSize(14);
            Label7(s).Move(p.psNumberLeft, p.psNumberTop, 375, 375);
            Label7(s).ZOrder(0);
        }
    }
    // Exactly one of the three prompts applies: sound for Sound and Pic-Sound, picture for
    // Picture, and text for any other kind, including None.
    Label3.setVisible(textPrompt());
    l3cover.setVisible(textPrompt());
    Image33.setVisible(m_kind == MatchKind::Picture);
    Image33bg.setVisible(m_kind == MatchKind::Picture);
    Command5.setVisible(soundPrompt());
}

// Fills in the current question and undoes what Choose did to the last one: hidden alternatives
// return, the disabled right one is enabled again, and colours and pocket rims go back to their
// design values. Anything new that Choose changes needs its reset here.
void frmTextPool::ShowQuestion()
{
    const PoolQuestion& q = m_game.current();
    // The step counts from 0, so the first of ten questions reads "1/10".
    Label8.setCaption(QString::number(m_game.step() + 1) + QStringLiteral("/") + QString::number(m_game.questionCount()));
    for (int s = 0; s < kSlots; ++s) {
        const QString& choice = q.choices[static_cast<size_t>(s)];
        if (pictureChoices()) {
            ShowPictureOrPlaceholder(Image3(s), choice);
            Image3(s).setVisible(true);
            Image3(s).setEnabled(true);
            Image3bg(s).setVisible(true);
        } else {
            Label2(s).setCaption(choice);
            Label2(s).setForeColor(Bgr(0x004000));
            l2back(s).setBackColor(Bgr(kBoxGreen));
            Label2(s).setVisible(true);
            Label2(s).setEnabled(true);
            l2back(s).setVisible(true);
            l2cover(s).setVisible(true);
        }
        Shape3(s).setBorderColor(Bgr(kBaize));
        Shape3(s).setBorderWidth(1);
        Label7(s).setVisible(true);
    }
    if (textPrompt()) {
        Label3.setCaption(q.prompt);
        Label3.setVisible(true);
        l3cover.setVisible(true);
    } else if (m_kind == MatchKind::Picture) {
        ShowPictureOrPlaceholder(Image33, q.prompt);
        Image33.setVisible(true);
        Image33bg.setVisible(true);
    } else {
        Command5.setVisible(true);
        // The old sound is stopped before the new file is set; the new one waits for the Play
        // button.
        MediaPlayer1.Stop();
        MediaPlayer1.setFileName(q.prompt);
    }
    // Comes last because the font size is worked out from the captions just set.
    FitTexts();
}

// Each text alternative fitted into its box and centred on its height; the question
// text likewise on its panel.
void frmTextPool::FitTexts()
{
    const double ls = CurrentLayoutScale();
    // The font is fitted to the box less a side margin, but the label itself takes the full box
    // width. With wrapping and auto size on, its height follows the text, and that height gives
    // the centring: in a box 1095 high, a text 495 high starts 300 below the box's top.
    const auto fit = [](VbLabel& text, const VbLabel& box, double widthLess, double startSize) {
        text.setFontSize(FitFontSize(text.Caption(), box.Width() - widthLess, box.Height(), startSize, 1));
        text.setWidth(box.Width());
        text.setWordWrap(true);
        text.setAutoSize(true);
        text.setWidth(box.Width());
        text.setLeft(box.Left());
        text.setTop(box.Top() + (box.Height() - text.Height()) / 2);
        TagCurrentPlace(text);
    };
    // The margins and starting sizes are design values, so they are multiplied by the layout
    // scale. At scale 1 an alternative gets 2415 - 240 = 2175 of width and starts from size 20.
    if (!pictureChoices())
        for (int s = 0; s < kSlots; ++s) fit(Label2(s), l2back(s), 240 * ls, Whole(20 * ls));
    if (textPrompt()) fit(Label3, l3cover, 360 * ls, 24 * ls);
}

void frmTextPool::ShowStrength()
{
    // Bar i is lit when i is at most strength - 10. Strength 14 lights bars 0 to 4, strength 10
    // only the lowest, and 19 or more all ten.
    for (int i = 0; i < 10; ++i) Shape5(i).setVisible(i <= m_game.strength() - 10);
}

// Tests the visibility of the prompt's own control, which a right choice hides and ShowQuestion
// brings back. It is therefore false during a play but still true in the pause after a second
// wrong choice.
bool frmTextPool::questionShown() const
{
    if (soundPrompt()) return Command5.Visible();
    if (m_kind == MatchKind::Picture) return Image33.Visible();
    return Label3.Visible();
}

void frmTextPool::Label2_Click(int index) { Choose(index); }

void frmTextPool::l2cover_Click(int index)
{
    // The cover stays enabled when the text is disabled, so this test is what stops clicks on the
    // revealed right answer.
    if (Label2(index).Enabled()) Label2_Click(index);
}

// Common end of the clicks on texts, covers and pictures. The game judges the slot, and this
// method only shows the verdict and starts what follows: the play after a right choice, the pause
// after a second wrong one.
void frmTextPool::Choose(int slot)
{
    const auto hideSlot = [this](int s) {
        Label2(s).setVisible(false);
        l2back(s).setVisible(false);
        l2cover(s).setVisible(false);
        Image3(s).setVisible(false);
        Image3bg(s).setVisible(false);
    };
    switch (m_game.choose(slot)) {
    case Choice::Ignored:
        return;
    case Choice::Right:
        MediaPlayer1.Stop();
        for (VbControl* c : {static_cast<VbControl*>(&Command5), static_cast<VbControl*>(&Label3),
                             static_cast<VbControl*>(&l3cover), static_cast<VbControl*>(&Image33),
                             static_cast<VbControl*>(&Image33bg)})
            c->setVisible(false);
        for (int s = 0; s < kSlots; ++s) {
            hideSlot(s);
            Label7(s).setVisible(false);
        }
        // The chosen slot is also the pocket's index, so the yellow rim marks the pocket beside
        // the right answer.
        Shape3(slot).setBorderColor(Bgr(kYellow));
        Shape3(slot).setBorderWidth(5);
        // The clock starts here, not with the question, so reading the alternatives costs no
        // ticks.
        Timer5.setEnabled(true);
        m_table.openPlay();
        ApplyTable();
        return;
    case Choice::FirstWrong:
        hideSlot(slot);
        // Timer5 isn't running yet, so the seconds are refreshed here rather than by its tick.
        Label4.setCaption(QString::number(m_game.secondsLeft()));
        return;
    case Choice::SecondWrong:
        for (int s = 0; s < kSlots; ++s)
            if (!m_game.slotShown(s)) hideSlot(s);
        // A negative slot means there is no right alternative to mark. Otherwise it stays on
        // screen through the pause, disabled so that it can't be clicked.
        if (const int right = m_game.rightSlot(); right >= 0) {
            if (pictureChoices()) {
                Image3(right).setEnabled(false);
            } else {
                Label2(right).setBackColor(Bgr(kWhite));
                l2back(right).setBackColor(Bgr(kWhite));
                Label2(right).setEnabled(false);
            }
        }
        Timer6.setEnabled(true);
        return;
    }
}

void frmTextPool::Command5_Click() { MediaPlayer1.Play(); }

void frmTextPool::Command3_Click()
{
    // The game reports whether the strength changed; when it did not, the bars need no redrawing.
    if (m_game.stronger()) ShowStrength();
}

void frmTextPool::Command2_Click()
{
    if (m_game.weaker()) ShowStrength();
}

void frmTextPool::Image1_MouseMove(double x, double y)
{
    // Mouse moves also arrive with no button held, so only those between MouseDown and MouseUp
    // shift the aim.
    if (!m_aimDragging) return;
    if (m_table.aimBy(x, y)) ApplyTable();
}

// Turns a click on the white ball into a shot. The interval that shoot returns must be set before
// ApplyTable, which is where Timer1 is started once the model says the ball rolls.
void frmTextPool::image2label_Click()
{
    if (!m_table.shotEnabled()) return;
    m_game.shot();
    Timer1.setInterval(m_table.shoot(m_game.strength()));
    ApplyTable();
}

void frmTextPool::Timer1_Timer()
{
    // A tick that has to wait is dropped whole, before the model moves; the timer stays enabled
    // and tries again at its next tick.
    if (TickWaits(*this)) return;
    Probe probe(m_probe);
    // The handler doesn't start the red ball itself: if the tick sets it rolling in the model,
    // ApplyTable sees that and enables Timer2.
    m_table.whiteTick(m_game.strength(), probe);
    ApplyTable();
}

void frmTextPool::Timer2_Timer()
{
    if (TickWaits(*this)) return;
    Probe probe(m_probe);
    if (m_table.redTick(m_game.strength(), probe) == Roll::Potted) {
        // The pot is booked before PlayEnded, because PlayEnded shows the score as it then stands.
        m_game.redPotted(m_table.potted());
        PlayEnded();
    }
    ApplyTable();
}

// Only moves the sinking animation on. The pot was already scored in Timer2_Timer, so nothing
// about the game changes here.
void frmTextPool::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    m_table.redSinkTick();
    ApplyTable();
}

void frmTextPool::Timer4_Timer()
{
    if (TickWaits(*this)) return;
    // Unlike a potted red ball, a sunk white one is booked when its sinking has finished, so the
    // pause begins only then.
    if (m_table.whiteSinkTick() == Sink::Ended) {
        m_game.whiteSunk();
        PlayEnded();
    }
    ApplyTable();
}

// The end of a play by a ball: the clock stops, the score shows, the pause begins.
void frmTextPool::PlayEnded()
{
    Timer5.setEnabled(false);
    Label6.setCaption(QString::number(m_game.score()));
    Timer6.setEnabled(true);
}

// clockTick returns false while time remains, and then only the caption changes. When it returns
// true the time is up: the clock stops, the model halts the balls and closes the play, and the
// pause begins as it does after a ball has ended the play.
void frmTextPool::Timer5_Timer()
{
    if (!m_game.clockTick()) {
        Label4.setCaption(QString::number(m_game.secondsLeft()));
        return;
    }
    Label4.setCaption(QStringLiteral("0"));
    Timer5.setEnabled(false);
    m_table.stopRolling();
    m_table.endPlay();
    Timer6.setEnabled(true);
    ApplyTable();
}

// Moves the game on first, so the seconds and score shown are those of the new state. If no
// question is left, the final score is announced once, guarded by m_overShown, and the table is
// left as it is.
void frmTextPool::Timer6_Timer()
{
    const bool more = m_game.next();
    Label4.setCaption(QString::number(m_game.secondsLeft()));
    Label6.setCaption(QString::number(m_game.score()));
    // The pause ends before any box, so that the score shows once.
    Timer6.setEnabled(false);
    if (!more) {
        if (m_overShown) return;
        m_overShown = true;
        Notice(this, AT(118) + QStringLiteral(" = ") + QString::number(m_game.score()), AT(157));
        return;
    }
    // The table is closed before the new question is drawn, and the last call brings the controls
    // into line with it.
    m_table.closeQuestion();
    ShowQuestion();
    ApplyTable();
}

// Copies in one direction, from model to controls, and may be called at any time, even when
// nothing has changed. The tags are written along with the places; the size is tagged only for the
// two sinking discs.
void frmTextPool::ApplyTable()
{
    const auto put = [](VbControl& c, const Disc& d, bool sized) {
        c.Move(d.left, d.top, d.width, d.height);
        c.setVisible(d.shown);
        TagLeftTop(c, Whole(d.left), Whole(d.top));
        if (sized) TagSize(c, Whole(d.width), Whole(d.height));
    };
    // The white ball's place is its click label's; the ball follows it.
    put(image2label, m_table.white(), false);
    put(whiteball, m_table.white(), false);
    put(Shape4, m_table.red(), false);
    put(Image1, m_table.aim(), false);
    put(Shape7, m_table.whiteSinking().disc, true);
    put(Shape6, m_table.redSinking().disc, true);
    // The click label takes the shot, so it is enabled only while the model allows one; the aim
    // and the strength buttons follow their own conditions.
    image2label.setEnabled(m_table.shotEnabled());
    Image1.setEnabled(m_table.aimEnabled());
    Command2.setEnabled(m_table.strengthEnabled());
    Command3.setEnabled(m_table.strengthEnabled());
    const std::pair<VbTimer*, bool> timers[] = {{&Timer1, m_table.whiteMotion().rolling},
                                                {&Timer2, m_table.redMotion().rolling},
                                                {&Timer3, m_table.redSinking().running},
                                                {&Timer4, m_table.whiteSinking().running}};
    // A timer is touched only when its state differs, so the call made after every tick doesn't
    // set a running timer again. Timer5 and Timer6 are left out because they follow the question,
    // not the motion of the balls.
    for (auto [timer, on] : timers)
        if (timer->Enabled() != on) timer->setEnabled(on);
}

void frmTextPool::PlaceBackdrop()
{
    // Spans the full width of the window whatever the layout, then goes to the back so that it
    // covers nothing.
    Shape8.Move(0, Shape8.Top(), ScaleWidth(), Shape8.Height());
    Shape8.ZOrder(1);
}

// The new layout has already moved the controls, so their places are read into the model first and
// written back afterwards. Calling ApplyTable before rescale would put the balls back at their old
// coordinates.
void frmTextPool::RelayoutHook()
{
    FitTexts();
    m_table.rescale(CurrentLayoutScale(), CurrentLayoutOffsetX(), DiscOf(image2label), DiscOf(Shape4),
                    DiscOf(Image1), DiscOf(Shape7), DiscOf(Shape6));
    ApplyTable();
    PlaceBackdrop();
}

void frmTextPool::BeforeHelpBox()
{
    if (soundPrompt()) {
        MediaPlayer1.Stop();
        MediaPlayer1.setFileName(m_game.current().prompt);
    }
    // Must be noted before the loop below disables Timer6, or the pending step would be lost and
    // the exercise would stay on the answered question.
    m_nextPending = Timer6.Enabled();
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6}) t->setEnabled(false);
}

// Help during a play restarts the game; while the question is on screen it only helps.
bool frmTextPool::HelpRestarts(bool) const { return !questionShown(); }

// The step to the next question, pending in the pause after a second wrong choice,
// follows once the box is closed.
void frmTextPool::AfterHelpBox()
{
    // The pause starts again at its full two seconds, however much of it had passed when the box
    // opened. The flag is then cleared so that a later help box doesn't trigger a step of its own.
    if (m_nextPending) Timer6.setEnabled(true);
    m_nextPending = false;
}

QV_REGISTER_FORM(frmTextPool)

} // namespace qv
