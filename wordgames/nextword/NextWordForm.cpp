/*
 * Runs the window in which the passage is rebuilt by clicking the next word. Form_Load turns the
 * words in the program state into raw and clean pairs, joins those without text and starts the
 * game, then arranges the progress area and shows the candidates. Label1_Click passes each click
 * to m_game and brings text, score, counter and bar into line with it. Label1 and Label2 share the
 * game's candidate index, 0 to 9, and a passage the game cannot start with is refused before any
 * candidate is shown.
 */
#include "NextWordForm.h"
#include "core/services/media/ActivitySound.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/WordGameText.h"
#include <QPlainTextEdit>
#include <QScrollBar>

namespace qv {

using namespace activity;
using namespace wordgames;

QV_REGISTER_FORM(frmClicker)

namespace {

using F = frmClicker;
using Row = ControlRow<F>;

constexpr long long kWhite = 0xFFFFFF, kDarkRed = 0x0000C0;
constexpr int Clear = 0, Opaque = 1, Solid = 0;
// Design size of a candidate, used by the table and again by sizeCandidate, which multiplies it by
// the layout scale.
constexpr double kCandidateWidth = 4875, kCandidateHeight = 375;

// The candidates stand in two columns, indexes 0 to 4 on the left and 5 to 9 on the right. Their
// rows end in a repeat of five with steps of 570 down, so the last of each column is at 4080 + 4 *
// 570 = 6360.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1, 1},       240,   240,   11415, 7815,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x5ED564}},
        {{&F::Shape1, 0},       360,   360,   11175, 7575,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x2DB033}},
        {{&F::Label6},          720,   600,   9615,  375,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Shape3},          10440, 120,   1215,  660,    {.borderColor = 0x2DB033, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhite}},
        {{&F::Label4},          10500, 240,   1095,  450,    {.font = 20.25, .bold = true, .fore = 0, .backStyle = Clear, .align = 2, .caption = "0%"}},
        {{&F::Text1},           720,   960,   10455, 2895,   {.font = 18, .bold = true, .fore = kDarkRed, .back = 0xC0FFC0, .border = 0}},
        {{&F::Line1, 0},        705,   945,   11190, 945,    {.borderColor = 0x008000, .borderWidth = 2}},
        {{&F::Line1, 1},        11190, 945,   11190, 3870,   {.borderColor = 0x008000, .borderWidth = 2}},
        {{&F::Line1, 2},        705,   3870,  11190, 3870,   {.borderColor = 0x008000, .borderWidth = 2}},
        {{&F::Line1, 3},        705,   945,   705,   3870,   {.borderColor = 0x008000, .borderWidth = 2}},
        {{&F::Label1, 0},       960,   4080,  kCandidateWidth, kCandidateHeight, {.font = 16, .bold = true, .fore = 0, .back = kWhite, .backStyle = Opaque, .align = 2}, {5, 0, 570}},
        {{&F::Label1, 5},       6300,  4080,  kCandidateWidth, kCandidateHeight, {.font = 16, .bold = true, .fore = 0, .back = kWhite, .backStyle = Opaque, .align = 2}, {5, 0, 570}},
        {{&F::Label2, 0},       720,   4080,  255,   375,    {.font = 9.75, .bold = true, .fore = kDarkRed, .back = kWhite, .backStyle = Opaque, .align = 2}, {5, 0, 570}},
        {{&F::Label2, 5},       6060,  4080,  255,   375,    {.font = 9.75, .bold = true, .fore = kDarkRed, .back = kWhite, .backStyle = Opaque, .align = 2}, {5, 0, 570}},
        {{&F::Label3},          4080,  6960,  5775,  615,    {.back = 0x004000, .backStyle = Opaque}},
        {{&F::Label5},          4200,  7020,  2055,  255,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label7},          4200,  7320,  5535,  135,    {.back = 0xFFFFC0, .backStyle = Opaque}},
        {{&F::Label8},          4200,  7320,  0,     135,    {.back = kDarkRed, .backStyle = Opaque}},
        {{&F::MediaPlayer1},    720,   6960,  3255,  615},
        {{&F::Command2},        9960,  6840,  1215,  375,    {.tab = 0}},
        {{&F::Command1},        9960,  7320,  1215,  375,    {.tab = 1}},
        {{&F::ResizePic},       11400, 6840,  375,   375},
        {{&F::HelpPic},         11400, 7320,  375,   375},
        {{&F::Image1, 0},       11400, 1320,  375,   375,    {.stretch = true, .picture = ":/wordgames/nextword/pictures/nextword.svg"}},
    };
    return kDesign;
}

} // namespace

frmClicker::frmClicker() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0x42CE49));
    BuildDesign(*this, DesignTable());
    // The two panels stand behind everything (array members are made after the others).
    Shape1(0).ZOrder(1);
    // Sent to the back last, the larger panel ends up below the smaller one and shows as a rim
    // around it.
    Shape1(1).ZOrder(1);
    for (int i = 0; i < NextWordGame::kCandidates; ++i) Label2(i).setCaption(QString::number(i + 1));
    // The player cannot type here; the text comes from the game's rebuilt passage.
    Text1.setLocked(true);
    Text1.editor()->setProperty("verticalScrollBarPolicy", Qt::ScrollBarAlwaysOn);
    framePlayer = &MediaPlayer1;
    Label1.Click = [this](int i) { Label1_Click(i); };
    bindFrame(&Command2, &Command1);
}

void frmClicker::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Label6.setCaption(AT(261));
    Label4.setCaption(QStringLiteral("0%"));

    std::vector<PassageWord> words;
    // The word list counts from 1. The marks are removed from a copy, since remove works in place
    // and the raw word must keep them for the line breaks.
    for (int i = 1; i <= s.MagWordCount; ++i) words.push_back({s.MagWords[i], QString(s.MagWords[i]).remove(QStringLiteral("|vbCrLf|"))});
    words = JoinWordsWithoutText(std::move(words), LetterAlphabet(ExerciseCharset()));
    const bool playable = m_game.start(std::move(words));
    // The total is taken after the joining, so it can be smaller than the passage's word count.
    // This runs for a refused passage too, as start keeps the words.
    Label5.setCaption(QStringLiteral("0 ") + AT(117) + u' ' + QString::number(m_game.wordTotal()));

    const bool sound = !s.MagSoundFile.isEmpty();
    PlayActivitySound(MediaPlayer1, s.MagSoundPath, sound);
    if (sound) {
        Label8.setWidth(0);
    } else {
        // The progress area takes the player's place.
        Label3.Move(720, Label3.Top(), 9135, Label3.Height());
        Label7.Move(840, Label7.Top(), 8895, Label7.Height());
        Label8.setLeft(840);
        Label5.setLeft(840);
    }
    // Leaves before showCandidates, because a failed start has drawn no candidates.
    if (!playable) {
        Refuse();
        return;
    }
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    showCandidates();
    FrameTail();
}

// Starts from 16 points times the scale and takes off a point at a time until the caption fits the
// scaled width. Starting afresh on each call lets a short word after a long one get the full size
// back.
void frmClicker::sizeCandidate(int i)
{
    const double scale = CurrentLayoutScale();
    VbLabel& l = Label1(i);
    double size = 16 * scale;
    // The font stops at 1 point: a size of 0 is no font at all.
    while (size > 1 && textMeasurer().TextWidth(l.Caption(), MeasureFont{size, true, false}) > kCandidateWidth * scale)
        size -= 1;
    l.setFontBold(true);
    l.setFontSize(size);
    // Width and height come from the design size and not from the present one, so repeated calls
    // do not add up.
    l.Move(l.Left(), l.Top(), kCandidateWidth * scale, kCandidateHeight * scale);
}

// Shows all ten again, including those that wrong clicks hid, since a new draw makes every place
// valid.
void frmClicker::showCandidates()
{
    for (int i = 0; i < NextWordGame::kCandidates; ++i) {
        Label1(i).setCaption(m_game.candidate(i));
        Label1(i).setVisible(true);
        Label2(i).setVisible(true);
        sizeCandidate(i);
    }
}

// The game decides first and the window follows. A wrong click hides the candidate and its number
// until the next draw, and still changes the score.
void frmClicker::Label1_Click(int index)
{
    const NextWordGame::Outcome outcome = m_game.click(index);
    if (outcome == NextWordGame::Outcome::Ignored) return;
    if (outcome == NextWordGame::Outcome::Wrong) {
        Label1(index).setVisible(false);
        Label2(index).setVisible(false);
    } else {
        Text1.setText(m_game.rebuilt());
        // The box goes to the end of the text.
        auto* edit = static_cast<QPlainTextEdit*>(Text1.editor());
        // Replacing the whole text does not keep the view at its end, so the cursor and the scroll
        // bar are both sent there, and the newest words stay in sight.
        edit->moveCursor(QTextCursor::End);
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
        // After the last word nothing new is drawn; the old candidates stay on show and are
        // disabled below.
        if (!m_game.complete()) showCandidates();
    }
    Label4.setCaption(m_game.scoreText());
    Label5.setCaption(m_game.counterText(AT(117), AT(144)));
    if (m_game.complete())
        for (int i = 0; i < NextWordGame::kCandidates; ++i) Label1(i).setEnabled(false);
    // The width is a share of the track as it is now, so it suits the current layout. With 30 of
    // 120 words done and a track of 5535 it is 1383.75, and TagWidth gets 1384.
    Label8.setWidth(Label7.Width() * m_game.progress());
    TagWidth(Label8, static_cast<int>(std::nearbyint(Label8.Width())));
}

void frmClicker::RelayoutHook()
{
    // The captions are fitted by measuring, so a new scale calls for a new fit of each one.
    for (int i = 0; i < NextWordGame::kCandidates; ++i) sizeCandidate(i);
}

} // namespace qv
