/*
 * Puts the anagram game on a form whose controls come from one table of rows, while m_game holds
 * the words, the deal and the counts. A click in the text removes the old blocks, asks the game
 * for a deal and lays out one label for each block below the strip. Pressing a label hands its
 * index to the game, and the answer decides what is redrawn, so label and block indexes must stay
 * equal for the whole deal. Label2 carries the starting font size from one deal to the next.
 */
#include "AnagramsForm.h"
#include "core/services/media/ActivitySound.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/LabelEdges.h"
#include "wordgames/kit/TextBoxFit.h"

namespace qv::wordgames {

using namespace activity;

namespace {

using F = AnagramsForm;
using Row = ControlRow<F>;

constexpr long long kWhite = 0xFFFFFF;
constexpr long long kScore = 0x0000C0;   // RGB(192, 0, 0)
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;
// The strip and the row of blocks start at this size (points, times the scale) and
// never go below the smallest one.
constexpr double kStripFont = 28, kSmallestBlockFont = 6;
// The row of blocks: its widest extent, its left when it had to shrink, its centre,
// and the gap between two blocks (twips, times the scale).
constexpr double kRowWidth = 11000, kRowLeft = 420, kRowCentre = 5910, kBlockGap = 30;

// The name must be a string literal, because it is joined to its neighbours at compile time:
// "button-over" becomes ":/wordgames/kit/pictures/button-over.svg".
#define KIT_PICTURE(name) ":/wordgames/kit/pictures/" name ".svg"

// Positions are in the units of the unscaled form, 11910 by 8235. The four Label7 bars frame the
// text box exactly: the left one ends at 360 + 120 = 480, where Text1 begins, and Text1 ends at
// 480 + 11055 = 11535, where the right one begins. Moving one of them means moving the others.
std::vector<Row> Design(const AnagramsLook& k)
{
    const Look bar{.back = k.bars, .backStyle = Opaque, .caption = ""};
    return {
        // control              left    top    width   height  look
        {{&F::Label10},         240,    120,   11535,  375,    bar},
        {{&F::Label8},          240,    600,   11535,  615,    bar},
        {{&F::Label7, 0},       360,    1440,  11295,  120,    bar},
        {{&F::Label7, 1},       360,    5415,  11295,  120,    bar},
        {{&F::Label7, 2},       360,    1440,  120,    4095,   bar},
        {{&F::Label7, 3},       11535,  1440,  120,    4095,   bar},
        {{&F::Text1Label},      480,    1560,  11055,  3855,   {.back = k.text, .backStyle = Opaque, .caption = ""}},
        {{&F::Text1},           480,    1560,  11055,  3855,   {.font = 30, .bold = true, .fore = kWhite, .back = k.text, .border = 0}},
        {{&F::blanklab},        240,    5760,  11535,  735,    {.font = 27.75, .bold = true, .fore = kWhite, .back = k.strip, .backStyle = Opaque, .align = Centre, .caption = ""}},
        {{&F::blocklab, 0},     5160,   6600,  600,    660,    {.font = 27.75, .bold = true, .fore = 0, .back = kWhite, .backStyle = Opaque, .align = Centre, .autoSize = true, .caption = "", .hidden = true}},
        {{&F::Label2},          5160,   6600,  600,    660,    {.font = kStripFont, .bold = true, .backStyle = Clear, .align = Centre, .autoSize = true, .caption = "", .hidden = true}},
        {{&F::invislabel},      480,    1080,  10785,  210,    {.bold = true, .wrap = true, .autoSize = true, .hidden = true}},
        {{&F::Label11},         11280,  120,   405,    345,    {.font = 14.25, .bold = true, .fore = kScore, .backStyle = Clear, .align = Right, .caption = ""}},
        {{&F::Label12},         11055,  690,   600,    375,    {.font = 15.75, .bold = true, .fore = kScore, .backStyle = Clear, .align = Right, .caption = ""}},
        {{&F::Label15},         360,    690,   1200,   375,    {.font = 15.75, .bold = true, .fore = kScore, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::MediaPlayer1},    240,    7320,  3255,   615},
        {{&F::HelpPic},         8040,   7560,  375,    375,    {.front = true}},
        {{&F::ResizePic},       8520,   7560,  375,    375,    {.front = true}},
        {{&F::Image8, 0},       9000,   7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image8, 1},       9000,   7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image8, 2},       9000,   7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image7, 0},       10440,  7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image7, 1},       10440,  7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image7, 2},       10440,  7560,  1335,   375,    {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image8Label},     9000,   7620,  1335,   240,    {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Image7Label},     10440,  7620,  1335,   240,    {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Label5},          9000,   7200,  1335,   255,    {.hidden = true}},
        {{&F::Label6},          10440,  7200,  1335,   255,    {.hidden = true}},
    };
}

double CaptionWidth(const QString& text, double points) { return textMeasurer().TextWidth(MeasuredText(text), {points, true, false}); }

} // namespace

AnagramsForm::AnagramsForm(const char* formName, const AnagramsLook& look) : WordGameForm(formName), m_look(look)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(look.form));
    const std::vector<Row> rows = Design(look);
    BuildDesign(*this, std::span<const Row>(rows));
    framePlayer = &MediaPlayer1;
    // No focus is kept here: the text's clicks are the game.
    Timer1.setEnabled(false);
    blocklab.MouseDown = [this](int index, int, int, double, double) { blocklab_MouseDown(index); };
    Label5.Click = [this] { Label5_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    bindWordGame(Text1, [](int) { return false; });
    textBox().adapter().MouseUp = [this](int, int) { Text1_Click(); };
}

AnagramsForm::~AnagramsForm() = default;

void AnagramsForm::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Label6.setCaption(s.SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label5.setCaption(AT(102));

    // The game has to start before the lines below, which read its word total and its masked text.
    m_game.start(BuildWords(LetterAlphabet(ExerciseCharset())));

    const QString sound = SoundPath();
    PlayActivitySound(MediaPlayer1, sound, !sound.isEmpty());

    // The total leaves out the free words: 8 words with 2 too short show "0/6".
    SetEdgeCaption(Label11, QStringLiteral("0/") + QString::number(m_game.wordsToSolve()));
    SetEdgeCaption(Label12, QString());
    Label15.setCaption(QString());
    textBox().show(m_game.shownText());

    // The layout goes back to scale 1 without offset before the text is fitted for the first time.
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    FitText(true);
    captionButtons(Label5, Label6);

    FinishLoadFrame(false);
    Host().show(*this);
}

// Fits the text as it stands, with masks and solved words mixed, so a resize in the middle of a
// game keeps what the player has found.
void AnagramsForm::FitPassageText(int words)
{
    FitPassageBox(Text1, invislabel, m_game.shownText(), words);
    textBox().refresh();
}

void AnagramsForm::FitDialogueText(const std::vector<QString>& turns)
{
    FitDialogueBox(Text1, invislabel, m_game.shownText(), turns);
    textBox().refresh();
}

// Brings the controls into line after a change of layout. The blocks keep the font size they have
// and are only measured and chained again; no new deal is made.
void AnagramsForm::RelayoutHook()
{
    for (VbLabel* l : {&Label15, &Label2}) l->setAutoSize(true);
    ResizeKeepingEdge(Label11);
    ResizeKeepingEdge(Label12);
    Label2.setCaption(QString());
    Label2.setLeft(Width() / 2 - 30);
    FitText(false);
    const double scale = CurrentLayoutScale();
    // Runs from left to right, because each block is set against the final left and width of the
    // one before. Block 0 keeps its place. At scale 1.5 a block at 4000 that is 700 wide puts the
    // next at 4000 + 700 + 45 = 4745.
    for (int i = 0; i < dealtBlocks(); ++i) {
        VbLabel& b = blocklab(i);
        b.setAutoSize(true);
        if (i > 0) {
            const VbLabel& before = blocklab(i - 1);
            b.setLeft(before.Left() + before.Width() + kBlockGap * scale);
            TagLeft(b, static_cast<int>(b.Left()));
        }
    }
    restartButton().recentre();
    returnButton().recentre();
    textBox().refresh();
}

// ---- The game ------------------------------------------------------------------------

void AnagramsForm::removeBlocks()
{
    // The count is read before the loop, so that unloading members cannot move its end. Member 0
    // comes from the design table and is hidden instead, ready to be the first block of the next
    // deal.
    const int members = blocklab.Count();
    for (int i = 1; i < members; ++i)
        if (blocklab.exists(i)) blocklab.Unload(i);
    blocklab(0).setVisible(false);
}

void AnagramsForm::Text1_Click()
{
    // The labels go first, whatever the click turns out to be: clickText empties the deal even
    // when it selects nothing, and labels left behind would have no block to answer for them.
    removeBlocks();
    if (m_game.clickText(textBox().caret(), [] { return Rnd(); }) != AnagramsGame::Click::Dealt) return;
    dealBlocks();
}

// Shows the strip in the first size, going down from the given one a point at a time, at which it
// fits the width of blanklab less the margin of the look. The size never grows here, so the caller
// decides where the search starts.
void AnagramsForm::fitStrip(double from)
{
    const double scale = CurrentLayoutScale();
    const QString caption = m_game.strip();
    const double room = blanklab.Width() - m_look.stripMargin * scale;
    double size = from;
    while (CaptionWidth(caption, size) > room && size > kSmallestBlockFont) size -= 1;
    blanklab.setFontSize(size);
    blanklab.setCaption(MaskedTextBox::Displayed(caption));
    TagFontSize(blanklab, size);
}

void AnagramsForm::dealBlocks()
{
    const double scale = CurrentLayoutScale();
    fitStrip(kStripFont * scale);

    const std::vector<QChar>& letters = m_game.blocks();
    const int n = static_cast<int>(letters.size());
    // The captions are also joined into one string, so that the row can be measured before any
    // label is placed. The space on both sides of a letter is part of that width.
    QString joined;
    for (int i = 0; i < n; ++i) {
        VbLabel& b = i == 0 ? blocklab(0) : blocklab.Load(i);
        b.setCaption(QStringLiteral(" ") + letters[static_cast<size_t>(i)] + QStringLiteral(" "));
        joined += b.Caption();
    }
    // The row shrinks a point at a time while it would be wider than the window allows;
    // a row that fits is centred.
    double size = Label2.FontSize();
    bool shrunk = false;
    // Gaps are added apart from the text, one for each block: at scale 1, five blocks need 150,
    // which leaves 10850 for the letters.
    while (CaptionWidth(joined, size) + kBlockGap * scale * n > kRowWidth * scale && size > kSmallestBlockFont) {
        size -= 1;
        shrunk = true;
    }
    Label2.setFontSize(size);
    Label2.setCaption(joined);
    const double offset = CurrentLayoutOffsetX();
    // A shrunk row starts near the left edge, since it fills most of the width. Otherwise half the
    // text width is taken from the centre: at scale 1 without offset, 3000 wide gives 5910 - 1500
    // = 4410.
    const double left = shrunk ? offset + kRowLeft * scale : offset + kRowCentre * scale - CaptionWidth(joined, size) / 2;
    // The fonts must be set before placeBlocks, which steps along by the width each label has in
    // its final size.
    for (int i = 0; i < n; ++i) blocklab(i).setFontSize(size);
    placeBlocks(left);
    resetMeasure();
}

// Lays the blocks out from the given left edge and shows them. The running position keeps its
// fraction while the tag takes whole units, so rounding does not add up along the row.
void AnagramsForm::placeBlocks(double left)
{
    const double scale = CurrentLayoutScale();
    for (int i = 0; i < dealtBlocks(); ++i) {
        VbLabel& b = blocklab(i);
        b.setAutoSize(true);
        b.setLeft(left);
        if (m_look.blockFontsTagged) TagFontSize(b, b.FontSize());
        TagLeft(b, static_cast<int>(left));
        b.setVisible(true);
        b.ZOrder(0);
        left += b.Width() + kBlockGap * scale;
    }
}

// Label2 must be put back after each deal: dealBlocks takes its starting size from it, and a size
// left over from a long word would make the next row small too. The tags are rewritten to match.
void AnagramsForm::resetMeasure()
{
    const double scale = CurrentLayoutScale();
    Label2.setCaption(QString());
    Label2.setLeft(CurrentLayoutOffsetX() + kRowCentre * scale);
    Label2.setFontSize(kStripFont * scale);
    TagLeft(Label2, static_cast<int>(Label2.Left()));
    TagFontSize(Label2, Label2.FontSize());
}

void AnagramsForm::blocklab_MouseDown(int index)
{
    const AnagramsGame::Block result = m_game.clickBlock(index);
    // A wrong block stays visible and nothing is redrawn, although the game has counted the click;
    // the score shows it after the next solve.
    if (result == AnagramsGame::Block::Ignored || result == AnagramsGame::Block::Wrong) return;
    blocklab(index).setVisible(false);
    if (result == AnagramsGame::Block::Placed) {
        // Starts from the present size, not the full one, so the strip does not jump back up while
        // letters replace masks.
        fitStrip(blanklab.FontSize());
        return;
    }
    textBox().update(m_game.shownText());
    // The caret is set after the new text, back to where the word was clicked, so that replacing
    // the text does not decide where it ends up.
    textBox().setCaret(m_game.clickPosition());
    blanklab.setCaption(QString());
    SetEdgeCaption(Label12, m_game.scoreText());
    // Once the last word is solved, the finished text takes the place of the count.
    SetEdgeCaption(Label11, m_game.progressText(AT(144)));
}

#undef KIT_PICTURE

} // namespace qv::wordgames
