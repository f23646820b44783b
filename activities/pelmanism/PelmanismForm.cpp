#include "PelmanismForm.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::activity {

namespace {

constexpr int kCards = 16;

// Colours (&HBBGGRR).
constexpr unsigned kLeftCardColor = 0xC0E0FF;    // a numbered card face down
constexpr unsigned kRightCardColor = 0xC0C0FF;   // a lettered card face down
constexpr unsigned kYellow = 0x00FFFF;           // turned up
constexpr unsigned kRed = 0x0000FF;              // a matched pair held under the mouse
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kPlayerA = 0xFFC0C0;          // the pairs of player A in a game of two

using Row = ControlRow<PelmanismForm>;
using F = PelmanismForm;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Centre = 2;

// The board as designed (the text board's right column; the picture and sound boards
// move it 120 to the right, below). Card 0 of each side is designed with its 16 number
// or letter labels; the cards in play are placed at load.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                  left   top   width  height  look
        {{&F::Shape1, 1},           120,   120,  11655, 8055,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x1B1818}},
        {{&F::Shape1, 0},           720,   600,  9855,  6855,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x404040}},
        {{&F::ShapeLabel1, 0},      240,   240,  2700,  855,    {.back = kLeftCardColor, .backStyle = Opaque, .border = 1, .caption = ""}},
        {{&F::Label1, 0},           240,   240,  495,   375,    {.font = 15, .bold = true, .fore = 0x000080, .backStyle = Clear, .border = 0, .align = Centre, .autoSize = true, .caption = "1"}, {kCards}},
        {{&F::CoverLabel1, 0},      240,   240,  2700,  855,    {.backStyle = Clear, .caption = ""}},
        {{&F::ShapeLabel2, 0},      240,   3900, 2700,  855,    {.back = kRightCardColor, .backStyle = Opaque, .border = 1, .caption = ""}},
        {{&F::Label2, 0},           240,   3900, 495,   375,    {.font = 15, .bold = true, .fore = 0x000080, .backStyle = Clear, .border = 0, .align = Centre, .autoSize = true, .caption = "A"}, {kCards}},
        {{&F::CoverLabel2, 0},      240,   3900, 2700,  855,    {.backStyle = Clear, .caption = ""}},
        {{&F::Line1},               240,   3780, 11025, 3780,   {.borderColor = 0x0000C0, .borderWidth = 2, .front = true}},

        {{&F::Label5, 0},           240,   7560, 1335,  375,    {.font = 14.25, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Label5, 1},           1680,  7560, 615,   375,    {.font = 15.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = "0"}},
        {{&F::Label3, 0},           3600,  7560, 1935,  375,    {.font = 14.25, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Label4, 0},           5640,  7560, 615,   375,    {.font = 15.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = "0"}},
        {{&F::Label3, 1},           6840,  7560, 2175,  375,    {.font = 14.25, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Label4, 1},           9000,  7560, 615,   375,    {.font = 15.75, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = "0"}},
        {{&F::cmdless},             120,   7560, 375,   375,    {.caption = "-"}},
        {{&F::cmdmore},             600,   7560, 375,   375,    {.caption = "+"}},

        {{&F::BigXOLabel, 0},       10320, 120,  1335,  1335,   {.font = 56.25, .bold = true, .fore = kPlayerA, .back = kRed, .backStyle = Clear, .align = Centre, .caption = "A", .hidden = true}},
        {{&F::BigXOLabel, 1},       10320, 1440, 1335,  1335,   {.font = 56.25, .bold = true, .fore = kWhite, .back = kRed, .backStyle = Clear, .align = Centre, .caption = "B", .hidden = true}},
        {{&F::ScoreBackLabel},      10320, 3120, 1335,  1455,   {.back = kBlack, .backStyle = Opaque, .caption = "", .hidden = true, .front = true}},
        {{&F::LittleXOLabel, 0},    10440, 3240, 495,   615,    {.font = 24, .bold = true, .fore = kPlayerA, .backStyle = Clear, .align = Centre, .caption = "A", .hidden = true}},
        {{&F::LittleXOLabel, 1},    11160, 3240, 495,   615,    {.font = 24, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "B", .hidden = true}},
        {{&F::ScoreLabel, 0},       10440, 3960, 495,   495,    {.font = 18, .bold = true, .fore = kPlayerA, .backStyle = Clear, .align = Centre, .caption = "0", .hidden = true}},
        {{&F::ScoreLabel, 1},       11040, 3960, 495,   495,    {.font = 18, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0", .hidden = true}},

        {{&F::Command2},            9840,  7560, 735,   495},
        {{&F::Command3},            10620, 7560, 615,   495},
        {{&F::HelpPic},             11280, 7080, 375,   375,    {.front = true}},
        {{&F::ResizePic},           11280, 7560, 375,   375,    {.front = true}},
    };
    return kDesign;
}

// The picture and sound boards: the scores panel and the pictures stand 120 further right.
const Row kMediaColumn[] = {
    {{&F::BigXOLabel, 0},       10440, 120,  1335,  1335},
    {{&F::BigXOLabel, 1},       10440, 1440, 1335,  1335},
    {{&F::ScoreBackLabel},      10440, 3120, 1335,  1455},
    {{&F::LittleXOLabel, 0},    10560, 3240, 495,   615},
    {{&F::LittleXOLabel, 1},    11280, 3240, 495,   615},
    {{&F::ScoreLabel, 0},       10560, 3960, 495,   495},
    {{&F::ScoreLabel, 1},       11160, 3960, 495,   495},
    {{&F::HelpPic},             11400, 7080, 375,   375},
    {{&F::ResizePic},           11400, 7560, 375,   375},
};

// Centres a label on a card's body.
void CentreOn(VbControl& label, const VbControl& body)
{
    label.setTop(body.Top() + (body.Height() - label.Height()) / 2);
    label.setLeft(body.Left() + (body.Width() - label.Width()) / 2);
}

void Place(VbControl& c, const CardRect& r) { c.Move(r.left, r.top, r.width, r.height); }

} // namespace

PelmanismForm::PelmanismForm(const char* formName, const Cards& cards)
    : ActivityForm(formName),
      m_cards(cards),
      m_game({cards.left == LeftCard::Sound ? PairOrder::LeftFirst : PairOrder::EitherFirst,
              cards.right == RightCard::Picture ? PairBoard::Key::Picture : PairBoard::Key::AnswerText})
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0x4B3B2B));
    BuildDesign(*this, DesignTable());
    if (cards.left != LeftCard::Text)
        BuildDesign(*this, kMediaColumn);

    bindFrame(&Command2, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    CoverLabel1.Click = [this](int i) { CoverLabel1_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
    CoverLabel1.MouseDown = [this](int i, int, int, double, double) { CoverLabel1_MouseDown(i); };
    CoverLabel2.MouseDown = [this](int i, int, int, double, double) { CoverLabel2_MouseDown(i); };
    CoverLabel1.MouseUp = [this](int i, int, int, double, double) { CoverLabel1_MouseUp(i); };
    CoverLabel2.MouseUp = [this](int i, int, int, double, double) { CoverLabel2_MouseUp(i); };
}

unsigned PelmanismForm::PlayerColors(int player) const
{
    return player == 0 && twoPlayers() ? kPlayerA : kWhite;
}

// ---- Loading

void PelmanismForm::Form_Load()
{
    FrameHead();
    const bool media = m_cards.left != LeftCard::Text;

    // 1 to 16 pairs, never more than the exercise has.
    PairCount = std::min(std::clamp(state().GameItemCount, 1, kCards), std::max(0, state().ItemCount.toInt()));
    // Without "+" and "-" the counters row starts at the left edge.
    if (CountButtonsHidden(CountSteps::ByOne, state().ItemCount.toInt()))
        cmdmore.setLeft(120 - cmdmore.Width());

    // The cards in play: bodies and covers 1.. made from card 0, stacked card by card.
    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            ShapeLabel1.Load(i);
            ShapeLabel2.Load(i);
            CoverLabel1.Load(i);
            CoverLabel2.Load(i);
        }
        for (VbLabel* l : {&Label1(i), &Label2(i)}) {
            l->setBackStyle(0);
            l->setBorderStyle(0);
        }
        ShapeLabel1(i).setVisible(true);
        ShapeLabel2(i).setVisible(true);
        for (VbLabel* cover : {&CoverLabel1(i), &CoverLabel2(i)}) {
            cover->setCaption(QString());
            cover->setVisible(true);
        }
        const auto front = [](VbControl* c) { if (c) c->ZOrder(0); };
        front(&ShapeLabel1(i));
        front(&Label1(i));
        front(leftTexts ? &(*leftTexts)(i) : nullptr);
        front(pictures && m_cards.left == LeftCard::Picture ? &(*pictures)(i) : nullptr);
        front(&CoverLabel1(i));
        front(&ShapeLabel2(i));
        front(&Label2(i));
        front(rightTexts ? &(*rightTexts)(i) : nullptr);
        front(pictures && m_cards.right == RightCard::Picture ? &(*pictures)(i) : nullptr);
        front(&CoverLabel2(i));
    }

    // The counters' titles; "Pairs Remaining" starts with every pair.
    Label5(0).setCaption(AT(109) + QStringLiteral(" :"));
    Label3(0).setCaption(AT(110) + QStringLiteral(" :"));
    Label3(1).setCaption(AT(111) + QStringLiteral(" :"));
    Label4(0).setCaption(QStringLiteral("0"));
    Label4(1).setCaption(QString::number(PairCount));
    fitFrameButtons();
    for (int k = 0; k < 2; ++k)
        Label4(k).setLeft(Label3(k).Left() + Label3(k).Width() + 100);

    // The deal.
    Randomize();
    m_game.deal(ExercisePairs::Of(m_cards.pairs), PairCount,
                m_cards.right == RightCard::Picture ? PelmanismGame::AnswerDeal::Placed
                                                    : PelmanismGame::AnswerDeal::Shuffled,
                state().PelmanismPlayers);
    PairCount = m_game.pairCount();
    dealFaces();
    BigXOLabel(0).setBackStyle(1);

    // The players: two take the right column for their letters and scores.
    const double W = (twoPlayers() ? ScoreBackLabel.Left() : ResizePic.Left()) - 480;
    const double H = Command2.Top() - (media ? 120 : 480);
    if (twoPlayers()) {
        Shape1(0).setWidth(Shape1(0).Width() - 840);
        for (int k = 0; k < 2; ++k)
            for (VbLabel* l : {&Label3(k), &Label4(k), &Label5(k)}) l->setVisible(false);
        for (int k = 0; k < 2; ++k)
            for (VbLabel* l : {&BigXOLabel(k), &LittleXOLabel(k), &ScoreLabel(k)}) l->setVisible(true);
        ScoreBackLabel.setVisible(true);
    }

    // The board, at the design scale: these places are what every rescale starts from.
    const MediaBoard board = m_cards.left == LeftCard::Picture ? MediaBoard::Picture
                             : m_cards.right == RightCard::Picture ? MediaBoard::PicSound
                                                                   : MediaBoard::Sound;
    const int w = CLng(W), h = CLng(H);
    placeCards(media ? MediaBoardLayout(board, PairCount, w, h) : TextBoardLayout(PairCount, w, h));

    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    fitCards();
    // The pictures are squared inside their cards once, at load; later they scale
    // with the rest of the window.
    if (pictures) {
        ControlArray<VbLabel>& bodies = m_cards.left == LeftCard::Picture ? ShapeLabel1 : ShapeLabel2;
        for (int i = 0; i < PairCount; ++i) {
            const VbLabel& b = bodies(i);
            Place((*pictures)(i), SquareInCard({CLng(b.Left()), CLng(b.Top()), CLng(b.Width()), CLng(b.Height())}));
        }
    }
    if (!twoPlayers()) layOutCounters();

    FrameTail();
}

void PelmanismForm::dealFaces()
{
    for (int i = 0; i < kCards; ++i) {
        const bool inPlay = i < PairCount;
        Label1(i).setVisible(inPlay);
        Label2(i).setVisible(inPlay);
        if (leftTexts) (*leftTexts)(i).setVisible(false);
        if (rightTexts) (*rightTexts)(i).setVisible(false);
        if (pictures) (*pictures)(i).setVisible(false);
        if (!inPlay) continue;
        // The numbers and letters of the sound boards are black in play (a held sound
        // card's number turns red).
        if (m_cards.left == LeftCard::Sound) {
            Label1(i).setForeColor(VbColor(kBlack));
            Label2(i).setForeColor(VbColor(kBlack));
        }
        if (leftTexts) {
            (*leftTexts)(i).setCaption(m_game.board().prompt(i).left);
            (*leftTexts)(i).setFontBold(true);
        }
        if (rightTexts) {
            (*rightTexts)(i).setCaption(m_game.board().answer(i).right);
            (*rightTexts)(i).setFontBold(m_cards.boldAnswers);
        }
        // A picture that cannot be read shows the placeholder.
        if (pictures) {
            const Pair& p = m_cards.left == LeftCard::Picture ? m_game.board().prompt(i) : m_game.board().answer(i);
            ShowPictureOrPlaceholder((*pictures)(i), p.picture);
        }
    }
}

void PelmanismForm::placeCards(const PelmanismBoardLayout& board)
{
    for (int i = 0; i < PairCount; ++i) {
        const CardRect& l = board.left[static_cast<size_t>(i)];
        const CardRect& r = board.right[static_cast<size_t>(i)];
        Place(ShapeLabel1(i), l);
        Place(CoverLabel1(i), l);
        Place(ShapeLabel2(i), r);
        Place(CoverLabel2(i), r);
    }
    Line1.setEnds(board.lineX1, board.lineY1, board.lineX2, board.lineY2);
    LeftTextWidth = board.leftTextWidth;
    RightTextWidth = board.rightTextWidth;
}

// Fits the faces, numbers and letters of the cards at the scale in force: a face as
// large as its card allows up to 31 - PairCount points (scaled), numbers and letters
// at that size, each centred on its card.
void PelmanismForm::fitCards()
{
    const double scale = CurrentLayoutScale();
    const double start = scale * (31 - PairCount);
    const auto fitFace = [&](VbLabel& face, const VbLabel& body, int textWidth) {
        face.setAutoSize(true);
        face.setWordWrap(true);
        face.setWidth(scale * textWidth);
        face.setFontSize(FitFontSize(face.Caption(), CInt(scale * textWidth), CInt(body.Height()), CInt(start), 1));
        face.setWidth(scale * textWidth);
        face.setAutoSize(true);
        CentreOn(face, body);
    };
    const auto fitBack = [&](VbLabel& back, const VbLabel& body, const QString& caption) {
        back.setFontSize(std::max(kSmallestFontSize, start));
        back.setAutoSize(true);
        back.setCaption(caption);
        CentreOn(back, body);
    };
    for (int i = 0; i < PairCount; ++i) {
        if (leftTexts) fitFace((*leftTexts)(i), ShapeLabel1(i), LeftTextWidth);
        if (rightTexts) fitFace((*rightTexts)(i), ShapeLabel2(i), RightTextWidth);
        fitBack(Label1(i), ShapeLabel1(i), QString::number(i + 1));
        fitBack(Label2(i), ShapeLabel2(i), QString(QChar(65 + i)));
    }
}

void PelmanismForm::layOutCounters()
{
    for (VbLabel* l : {&Label5(0), &Label3(0), &Label3(1)}) l->setAutoSize(true);
    const CountersRow row = LayOutCountersRow({.moreRight = cmdmore.Left() + cmdmore.Width(),
                                               .scale = CurrentLayoutScale(),
                                               .attemptsTitleWidth = Label5(0).Width(),
                                               .attemptsWidth = Label5(1).Width(),
                                               .matchedTitleWidth = Label3(0).Width(),
                                               .matchedWidth = Label4(0).Width(),
                                               .remainingTitleLeft = Label3(1).Left(),
                                               .remainingRight = Label4(1).Left() + Label4(1).Width(),
                                               .restartLeft = Command2.Left()});
    Label5(0).setLeft(row.attemptsTitleLeft);
    Label5(1).setLeft(row.attemptsLeft);
    Label3(0).setLeft(row.matchedTitleLeft);
    Label4(0).setLeft(row.matchedLeft);
    for (VbLabel* l : {&Label3(1), &Label4(1)}) l->setLeft(l->Left() + row.remainingShift);
}

// Restart and Return take the width their captions need in their own font, never less
// than their design width, the pair ending where it ends in the design; a caption that
// still does not fit is drawn smaller by the button itself.
void PelmanismForm::fitFrameButtons()
{
    const auto needed = [](const VbCommandButton& b) {
        // The button keeps 3 pixels free on each side of its caption.
        return textMeasurer().TextWidth(ShownCaption(b.Caption()), {b.FontSize(), b.FontBold()}) + 6 * 15.0 + 15.0;
    };
    const double right = Command3.Left() + Command3.Width();
    const double gap = Command3.Left() - (Command2.Left() + Command2.Width());
    Command3.setWidth(std::max(Command3.Width(), needed(Command3)));
    Command3.setLeft(right - Command3.Width());
    Command2.setWidth(std::max(Command2.Width(), needed(Command2)));
    Command2.setLeft(Command3.Left() - gap - Command2.Width());
}

void PelmanismForm::RelayoutHook()
{
    fitCards();
    if (!twoPlayers()) layOutCounters();
}

void PelmanismForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Leaving the board ends its sound.
    if (player) player->Stop();
}

// ---- Drawing the cards as the game says

void PelmanismForm::paintCard(CardSide side, int index)
{
    using Card = PelmanismGame::Card;
    if (index < 0 || index >= PairCount) return;
    const bool left = side == CardSide::Left;
    const Card now = m_game.card(side, index);
    const bool up = now != Card::Down;
    const bool marked = m_game.marked(side, index);
    const bool picture = left ? m_cards.left == LeftCard::Picture : m_cards.right == RightCard::Picture;
    const bool sound = left && m_cards.left == LeftCard::Sound;

    // The body: face down, turned up, or the colour of the player who matched it; a
    // picture card held under the mouse is red.
    unsigned body = now == Card::Down ? (left ? kLeftCardColor : kRightCardColor)
                    : now == Card::Up ? kYellow
                                        : PlayerColors(m_game.matchedBy(side, index));
    if (marked && picture) body = kRed;
    (left ? ShapeLabel1 : ShapeLabel2)(index).setBackColor(VbColor(body));

    VbLabel& back = (left ? Label1 : Label2)(index);
    if (sound) {
        // A sound card keeps its number; held under the mouse it turns red.
        back.setForeColor(VbColor(marked ? kRed : kBlack));
    } else if (picture) {
        VbImage& image = (*pictures)(index);
        image.setVisible(up);
        // The picture card on the left is known as matched by its disabled picture;
        // the letter of a picture card on the right stays under its picture.
        if (left) {
            back.setVisible(!up);
            image.setEnabled(now != Card::Matched);
        }
    } else if (ControlArray<VbLabel>* faces = left ? leftTexts : rightTexts) {
        back.setVisible(!up);
        (*faces)(index).setVisible(up);
        (*faces)(index).setForeColor(VbColor(marked ? kRed : kBlack));
    }
}

void PelmanismForm::paintMove(const PelmanismGame::Move& m, CardSide side)
{
    if (m.turnedBackLeft != PelmanismGame::None) {
        paintCard(CardSide::Left, m.turnedBackLeft);
        paintCard(CardSide::Right, m.turnedBackRight);
        // The wrong pair's sound ends with it.
        if (player) player->Stop();
    }
    if (m.turnedUp != PelmanismGame::None) {
        paintCard(side, m.turnedUp);
        if (side == CardSide::Left && m_cards.left == LeftCard::Sound) playCard(m.turnedUp);
    }
    if (m.judged != PelmanismGame::Move::Judged::No) {
        if (m.judged == PelmanismGame::Move::Judged::Right && player) player->Stop();
        paintCard(CardSide::Left, m.left);
        paintCard(CardSide::Right, m.right);
        showScores();
    }
}

void PelmanismForm::showScores()
{
    if (twoPlayers()) {
        const int current = m_game.currentPlayer();
        BigXOLabel(current).setBackStyle(1);
        BigXOLabel(1 - current).setBackStyle(0);
        ScoreLabel(0).setCaption(QString::number(m_game.score(0)));
        ScoreLabel(1).setCaption(QString::number(m_game.score(1)));
    } else {
        Label5(1).setCaption(QString::number(m_game.attempts()));
        Label4(0).setCaption(QString::number(m_game.score(0)));
        Label4(1).setCaption(QString::number(m_game.remaining()));
    }
}

// A sound that cannot be played is silence: nothing waits for it.
void PelmanismForm::playCard(int leftIndex)
{
    if (player) player->setFileName(m_game.board().prompt(leftIndex).sound);
}

// ---- The learner's clicks and presses

void PelmanismForm::Label1_Click(int index)
{
    paintMove(m_game.click(CardSide::Left, index), CardSide::Left);
}

void PelmanismForm::Label2_Click(int index)
{
    paintMove(m_game.click(CardSide::Right, index), CardSide::Right);
}

void PelmanismForm::pressCard(CardSide side, int index)
{
    const PelmanismGame::Press p = m_game.press(side, index);
    if (!p.marked) return;
    for (int i : p.left) paintCard(CardSide::Left, i);
    for (int j : p.right) paintCard(CardSide::Right, j);
    if (p.sound != PelmanismGame::None && m_cards.left == LeftCard::Sound) playCard(p.sound);
}

void PelmanismForm::releaseCards()
{
    std::vector<std::pair<CardSide, int>> marked;
    for (CardSide side : {CardSide::Left, CardSide::Right})
        for (int i = 0; i < PairCount; ++i)
            if (m_game.marked(side, i)) marked.emplace_back(side, i);
    m_game.release();
    for (auto [side, i] : marked) paintCard(side, i);
}

} // namespace qv::activity
