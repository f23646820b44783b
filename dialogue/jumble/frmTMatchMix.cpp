/*
 * Builds rows of shuffled words from the pairs of a matching exercise, with a second mode in which
 * a click on a row's number plays its sound. Form_Load refuses the exercise if a pair has too many
 * words, then draws pairs, keeps their prompts and answers, and gives the row texts to CutRows and
 * DealRows. soundMatch picks the mode at load and again at each click on a number. Label17_Click
 * relies on m_prompts being in row order and on the player's auto-start set at load.
 */
#include "frmTMatchMix.h"
#include "activities/frame/Draw.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmTMatchMix)

using namespace activity;
using namespace dialogue;

namespace {

using F = frmTMatchMix;
using Row = ControlRow<F>;

constexpr long long kPage = 0xFFC0C0;
constexpr long long kPanel = 0xFFE6E6;
constexpr long long kRed = 0x0000FF;      // 255: a row number
constexpr long long kYellow = 0x00FFFF;   // 65535: the number clicked last
constexpr int Clear = 0, Opaque = 1, Right = 1;
constexpr int kSoundMatch = 1003;

// The row numbers: bold, red, right-aligned, transparent.
constexpr Look kRowNumberLook{.font = 14, .bold = true, .fore = kRed, .backStyle = Clear, .align = Right, .caption = "1"};

// The window, back to front; the row numbers 2 to 16 follow in RowNumberDesign.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                   left   top   width  height  look
        {{&F::Shape1},               660,   840,  9900,  6900,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 0},            660,   840,  9900,  45,       {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 1},            660,   7695, 9900,  45,       {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 0},            10620, 5040, 1215,  2880,   {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 1},            10650, 5070, 1155,  2820,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label18},              480,   120,  7785,  615,    {.font = 11.25, .bold = true, .backStyle = Clear, .wrap = true,
                                                                  .front = true}},
        {{&F::Label17, 0},           0,     915,  615,   375,    kRowNumberLook},
        {{&F::Label17HeightChecker}, 0,     720,  435,   360,    {.font = 14, .bold = true, .caption = "HC", .hidden = true}},
        {{&F::MediaPlayer1},         8520,  120,  3255,  615},
        {{&F::Command2},             10680, 5160, 1095,  495,    {.bold = true}},
        {{&F::HelpPic},              10800, 5760, 375,   375,    {.front = true}},
        {{&F::ResizePic},            11280, 5760, 375,   375,    {.front = true}},
        {{&F::cmdless},              10800, 6240, 375,   375,    {.bold = true, .caption = "-"}},
        {{&F::cmdmore},              11280, 6240, 375,   375,    {.bold = true, .caption = "+"}},
        {{&F::Command3},             10680, 6720, 1095,  495,    {.bold = true}},
        {{&F::Command1},             10680, 7320, 1095,  495,    {.bold = true}},
    };
    return kDesign;
}

std::vector<Row> RowNumberDesign()
{
    std::vector<Row> rows;
    // Row 0 comes from DesignTable. Tops follow 915 + 420 * i, so row 14 stands at 6795; row 15
    // would come to 7215 but is placed at 7200.
    for (int i = 1; i < kJumbledWordsForm.rows; ++i)
        rows.push_back({{&F::Label17, i}, 0, i == 15 ? 7200.0 : 915.0 + 420 * i, 615, 375, kRowNumberLook});
    return rows;
}

QString RowNumber(int i) { return QString::number(i + 1); }

} // namespace

frmTMatchMix::frmTMatchMix() : JumbleWindow(FormName, kJumbledWordsForm)
{
    setScaleSize(11910, 8235);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
    BuildDesign(*this, std::span<const Row>(RowNumberDesign()));
    bindRows({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11,
              &Label12, &Label13, &Label14, &Label15, &Label16},
             &Label17, &Label17HeightChecker);
    bindFrame(&Command3, &Command1);
    bindCheck(&Command2);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    framePlayer = &MediaPlayer1;
    Command2.Click = [this] { Command2_Click(); };
    Label17.Click = [this](int i) { Label17_Click(i); };
}

// A code that is not a number gives 0 from toInt, so it counts as Text Match.
bool frmTMatchMix::soundMatch() const { return state().ExerciseKindCode.toInt() == kSoundMatch; }

void frmTMatchMix::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    const bool sound = soundMatch();
    if (sound) {
        // The player is hidden in this mode, so the text may run across its place: 480 + 11000 =
        // 11480, past the player's left edge at 8520. The designed width ends at 8265.
        Label18.setWidth(11000);
        Label18.setCaption(AT(193));
    } else {
        Label18.setCaption(AT(164));
    }

    // The player: the attached sound, not started, in Text Match; the rows' sounds, each
    // started as its number is clicked, in Sound Match.
    MediaPlayer1.setAutoStart(sound);
    const bool attached = !sound && !s.AttachedSoundPath.isEmpty();
    MediaPlayer1.setVisible(attached);
    if (attached)
        MediaPlayer1.setFileName(s.AttachedSoundPath);

    // Every pair is tested before the draw, so whether the tile refuses never depends on
    // which pairs are drawn.
    const ExercisePairs pairs = ExercisePairs::Current();
    for (const Pair& p : pairs.all()) {
        // A text of exactly kMaxRowWords passes. A single longer one refuses the whole exercise.
        if (CountRowWords(PairRowText(p.left, p.right, sound)) > kMaxRowWords) {
            Refuse();
            return;
        }
    }

    Randomize();
    // The upper bound keeps the draw within both the rows of the window and the pairs there are: a
    // count of 20 with 9 pairs and 16 rows gives 9, and a negative count gives 0.
    const int rows = std::clamp(s.GameItemCount, 0, std::min(kJumbledWordsForm.rows, pairs.count()));
    QStringList texts;
    // Prompts, answers and texts are appended in one pass, so a row's entries all come from the
    // same pair. In Sound Match the prompt is the sound instead of the left text.
    for (int p : DrawDistinct(rows, pairs.count())) {
        const Pair pair = pairs.at(p);
        m_prompts << (sound ? pair.sound : pair.left);
        m_answers << pair.right;
        texts << PairRowText(pair.left, pair.right, sound);
    }
    CutRows(texts);
    DealRows(RowNumber);
    for (int i : Label17.indices())
        Label17(i).setForeColor(DesignColour(kRed));
    FrameTail();
}

void frmTMatchMix::Command2_Click()
{
    const int complete = CheckRows();
    const CheckMessage m = JumbledWordsMessage(complete, game().rowCount(), [](int id) { return AT(id); });
    Notice(this, m.prompt, m.title);
}

void frmTMatchMix::Label17_Click(int index)
{
    // When fewer pairs are drawn than there are number labels, the labels beyond them have no
    // prompt; the size test keeps the index in range.
    if (!soundMatch() || index < 0 || index >= m_prompts.size())
        return;
    // Putting the numbers back to red first leaves just the clicked one yellow.
    for (int i : Label17.indices())
        Label17(i).setForeColor(DesignColour(kRed));
    Label17(index).setForeColor(DesignColour(kYellow));
    MediaPlayer1.setFileName(m_prompts[index]);
}

} // namespace qv
