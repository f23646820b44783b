#include "frmTextMix.h"
#include "core/forms/Design.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"
#include "mixgap/mixsingle/MixSingle.h"

namespace qv {

QV_REGISTER_FORM(frmTextMix)

using namespace activity;

namespace {

using F = frmTextMix;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kPage = 0xFFC0C0;      // RGB(192, 192, 255)
constexpr long long kList = 0xFFDDD9;      // RGB(217, 221, 255)
constexpr long long kPanel = 0xE0A070;     // a deeper blue behind the boxes
constexpr long long kBand = 0xF0B090;      // a paler blue behind the instructions and buttons
constexpr long long kWhite = 0xFFFFFF;
constexpr int Solid = 0, Clear = 0, Centre = 2;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::Shape2, 0},       240,   120,  11430, 360,    {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Shape2, 1},       480,   3600, 10935, 480,    {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Shape2, 2},       240,   7200, 11430, 900,    {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Shape1, 0},       480,   600,  10935, 3015,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Shape1, 1},       480,   4080, 10935, 3015,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Text2},           600,   720,  10695, 2775,   {.font = 15.75, .back = kWhite, .tab = 0}},
        {{&F::Text1},           600,   4200, 10695, 2775,   {.font = 15.75, .back = kList, .tab = 1}},
        {{&F::Label5},          5925,  3720, 255,   240,    {.font = 9.75, .backStyle = Clear, .align = Centre, .autoSize = true, .front = true}},
        {{&F::MediaPlayer1},    480,   7320, 3255,  615},
        {{&F::Command2},        5400,  7440, 1455,  375,    {.bold = true, .tab = 2}},
        {{&F::Command1},        6960,  7440, 1335,  375,    {.bold = true, .tab = 3}},
        {{&F::HelpPic},         8400,  7440, 375,   375,    {.front = true}},
        {{&F::ResizePic},       8880,  7440, 375,   375,    {.front = true}},
        {{&F::Command3},        9360,  7440, 975,   375,    {.bold = true, .tab = 4}},
        {{&F::Command4},        10440, 7440, 975,   375,    {.bold = true, .tab = 5}},
    };
    return kDesign;
}

// The instruction line shrinks no further than this (points).
constexpr double kInstructionFloor = 6;

} // namespace

frmTextMix::frmTextMix() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kPage));
    BuildDesign(*this, DesignTable());
    bindFrame(&Command3, &Command4);
    bindCheck(&Command2);
    bindAccents(&Command1);
    framePlayer = &MediaPlayer1;
    Command2.Click = [this] { Command2_Click(); };
    // The lower box lists the words to use; the learner writes the passage in the upper
    // one. As the caret leaves the lower box (Tab on to Check), the learner's box is the
    // upper one again: letters typed where no box holds the caret go on in the passage.
    Text1.LostFocus = [this] { passCaretOn(Text1); };
}

void frmTextMix::Form_Load()
{
    FrameHead();
    ProgramState& s = state();

    QStringList passage;
    for (int i = 1; i <= s.MagWordCount; ++i)
        passage << s.MagWords[i];
    m_words = mixgap::TextMixWordList(passage);
    const mixgap::MixShuffle shuffle = mixgap::ShufflePieces({m_words.shown.begin(), m_words.shown.end()});
    mixgap::KeepShuffle(shuffle);
    m_shuffled = QStringList(shuffle.pieces.begin(), shuffle.pieces.end());
    m_origin = shuffle.origin;
    m_shuffledList = mixgap::ShuffledListText(m_shuffled);
    Text1.setText(m_shuffledList);
    Text2.setText(QString());

    Label5.setCaption(s.MixInstructions);
    FitInstructions();
    PlayPassageSound(MediaPlayer1);
    KeepWholeLines();
    FrameTail();
}

// Both boxes show whole lines at their size and font, at every step of their scroll.
void frmTextMix::KeepWholeLines()
{
    Text1.KeepWholeLines();
    Text2.KeepWholeLines();
}

// The instruction line: a point smaller while it is wider than the lower box (down to
// a floor), centred over the box.
void frmTextMix::FitInstructions()
{
    Label5.setAutoSize(true);
    while (Label5.Width() > Text1.Width() && Label5.FontSize() > kInstructionFloor)
        Label5.setFontSize(std::max(Label5.FontSize() - 1, kInstructionFloor));
    Label5.setLeft(Text1.Left() + (Text1.Width() - Label5.Width()) / 2);
}

void frmTextMix::Command2_Click()
{
    const mixgap::TextMixCheck check = mixgap::CheckTypedText(Text2.Text(), m_words);
    const int w = m_words.count();
    const auto box = [this](const QString& prompt) {
        MsgBox2(this, prompt, QString(), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
                QStringLiteral(" "), QString());
    };
    if (check.right == w) {
        const auto update = [&] {
            Text2.setText(check.rebuilt);
            Text1.setText(QStringLiteral("   "));
        };
        update();
        box(AT(140) + u' ' + AT(149));
        update();
    } else if (check.right == 0) {
        box(AT(208));
        Text2.setText(QString());
        Text1.setText(m_shuffledList + QStringLiteral("   "));
    } else {
        box(QString::number(check.right) + AT(209));
        Text2.setText(check.rebuilt);
        Text1.setText(mixgap::WordsLeftText(m_shuffled, m_origin, check.right));
    }
    Text2.setSelStart(10000);
}

void frmTextMix::RelayoutHook()
{
    Label5.setAutoSize(true);
    KeepWholeLines();
}

} // namespace qv
