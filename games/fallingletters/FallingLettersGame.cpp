/*
 * Holds the rules of the game, free of controls and timers. layWord() hides a run of letters,
 * deals them to random tile slots and sets a row of blocks at the top; fall() then moves the row
 * one tick at a time, while click() and arrive() fill the gaps from left to right. Column heights,
 * stack and fall step carry over from word to word, so the well fills up as rows land. Slots and
 * letter numbers count from 1, with 0 for none, while blocks and columns count from 0.
 */
#include "FallingLettersGame.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <algorithm>
#include <cmath>

namespace qv::fallingletters {

namespace {

// Gives 0 to n - 1, because Rnd() stays below 1.
int Draw(int n) { return static_cast<int>(std::floor(Rnd() * n)); }
// Halves go to the even neighbour: 52.5 gives 52 and 53.5 gives 54.
int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

int FirstGap(const QString& s)
{
    const qsizetype at = s.indexOf(QChar(kMaskCharacter));
    return at < 0 ? -1 : static_cast<int>(at);
}

// The face of the game-over fill, by cell number.
constexpr std::array<std::pair<int, int>, 19> kFace = {{{14, 17}, {23, 28}, {32, 39}, {42, 42}, {44, 47},
                                                        {49, 49}, {52, 53}, {58, 59}, {62, 69}, {72, 79},
                                                        {82, 89}, {92, 93}, {95, 96}, {98, 99}, {102, 109},
                                                        {113, 118}, {123, 128}, {134, 137}, {0, -1}}};

} // namespace

const FallVariant& PairsVariant()
{
    static const FallVariant v{};
    return v;
}

// The record is static because the game reads it through a pointer for as long as it is played.
const FallVariant& PassageVariant()
{
    static const FallVariant v{.letterSet = games::LetterSet::Passage,
                               .lowerCaseTiles = false,
                               .solvedStep = 2,
                               .passageRun = true};
    return v;
}

// Short words fall faster. With a fall step of 50 and ten columns, 4 letters give 50 - 40 + 100 =
// 110, and 10 letters give 50. Beyond ten, the step shrinks by 2 and one more for each full five
// letters: 23 letters give 50 - (2 + 2) = 46. The result does not go below 0.
int StepBase(int fallStep, int letterCount)
{
    const int p = letterCount <= kColumns ? fallStep - 10 * std::min(letterCount, kColumns) + 100
                                          : fallStep - (2 + (letterCount - kColumns) / 5);
    return std::max(p, 0);
}

// The move shrinks with the free height, so the row slows down as the stack grows. A step base of
// 90 over 3600 at scale 1 gives 95. The added 5 keeps the row moving even when the step base is 0.
double FallMove(int stepBase, double freeHeight, double scale)
{
    return stepBase * freeHeight / (3600 * scale) + 5;
}

// Used both for the face of a tile and for the letter a click is checked against, so the two agree
// on case.
QChar TileLetter(QChar c, const FallVariant& v)
{
    if (!v.lowerCaseTiles) return c;
    const QString lower = LowerCaseText(QString(c));
    return lower.isEmpty() ? c : lower[0];
}

// Picks which letter the hidden run starts at; a word that fits the columns starts at 0. For a
// passage with ten columns, 25 letters give a start from 10 to 14, and 14 letters a start from 0
// to 4, so that ten letters still fit after it.
int DrawRunStart(int letterCount, const FallVariant& v)
{
    if (letterCount <= kColumns) return 0;
    if (!v.passageRun) return games::DrawRunOffset(letterCount, kColumns);
    if (letterCount >= 2 * kColumns) return Draw(letterCount - 2 * kColumns) + kColumns;
    return Draw(letterCount - kColumns + 1);
}

bool IsFaceCell(int n)
{
    return std::any_of(kFace.begin(), kFace.end(), [n](const auto& r) { return r.first <= n && n <= r.second; });
}

// Cells are numbered from 1, left to right, and rows are counted from the floor up. With ten
// columns, cell 14 is row 1, column 4, and cell 20 is still row 1, column 10.
FillCell FillCellAt(int n)
{
    const int row = (n - 1) / kColumns;
    const int column = n - kColumns * row;
    return {kFirstColumn + kColumnGap * (column - 1), 6600 - kBlockHeight * (row + 1), IsFaceCell(n)};
}

// Checks all the answers before storing one: an empty list or an answer without a game letter
// returns false and leaves the earlier answers in place.
bool FallingLettersGame::deal(const std::vector<QString>& answers, int fontCharset)
{
    m_charset = fontCharset;
    m_letters = games::GameLetters(m_variant->letterSet, fontCharset);
    if (answers.empty()) return false;
    for (const QString& a : answers)
        if (!games::HasGameLetter(a, m_letters)) return false;
    m_answers.clear();
    for (const QString& a : answers) m_answers.push_back(TrimBlanks(a));
    m_used.assign(m_answers.size() + 1, false);
    m_wordsDrawn = 0;
    m_current = drawPair();
    layWord(m_answers[static_cast<size_t>(m_current)]);
    return true;
}

void FallingLettersGame::startPassage(int fontCharset)
{
    m_charset = fontCharset;
    m_letters = games::GameLetters(m_variant->letterSet, fontCharset);
}

void FallingLettersGame::setScale(double scale)
{
    // FallMove() divides by the scale, so it must stay above 0. The fall step is set back to its
    // starting value in the new scale.
    m_scale = scale > 0 ? scale : 1;
    m_fallStep = Whole(kStartStep * m_scale);
}

// Draws until it meets an unused pair, so at least one must be free; nextPair() sees to that by
// clearing the marks once all have been played.
int FallingLettersGame::drawPair()
{
    const int n = pairCount();
    int p = Draw(n);
    while (m_used[static_cast<size_t>(p)]) p = Draw(n);
    m_used[static_cast<size_t>(p)] = true;
    return p;
}

unsigned FallingLettersGame::drawColour()
{
    // Draws again until the colour differs from the last one, so that two rows in succession can
    // be told apart.
    unsigned c = kRowColours[static_cast<size_t>(Draw(5))];
    while (c == m_colour) c = kRowColours[static_cast<size_t>(Draw(5))];
    m_colour = c;
    return c;
}

int FallingLettersGame::nextPair()
{
    // deal() has drawn the first pair without counting it. With three pairs, the first two calls
    // draw the other two, and the third call clears the marks and begins a new round.
    if (++m_wordsDrawn == pairCount()) {
        std::fill(m_used.begin(), m_used.end(), false);
        m_wordsDrawn = 0;
    }
    m_current = drawPair();
    return m_current;
}

void FallingLettersGame::layWord(const QString& answer, bool spreadColumns)
{
    // Done once, not per word: the column tops hold the height of the stack, which must outlast
    // the word.
    if (!m_columnsSet) {
        for (int i = 0; i < kColumns; ++i) {
            m_columnLeft[static_cast<size_t>(i)] = kFirstColumn + kColumnGap * i;
            m_columnTop[static_cast<size_t>(i)] = kEmptyColumn;
        }
        m_columnsSet = true;
    }
    if (spreadColumns)
        for (int i = 0; i < kColumns; ++i)
            m_columnLeft[static_cast<size_t>(i)] = kWellLeft + 60 + i * (kWellWidth - 120) / kColumns;

    m_answer = games::PlayedAnswer(answer);
    m_answerLetters = games::LettersOf(m_answer, m_letters);
    const int n = letterCount();
    m_lamps.reset();
    m_right = 0;
    m_flying = 0;
    m_givenUp = false;
    m_solved = false;
    m_phase = Phase::Falling;
    m_tileText.fill(QString());
    m_slotLetter.fill(0);
    m_tileShown.fill(false);
    m_blockShown.fill(false);

    m_places = games::HiddenRun(m_answer, m_letters, kColumns, DrawRunStart(n, *m_variant));
    const int size = rowSize();
    const int slotCount = n > kColumns ? kColumns : n;
    for (int k = 1; k <= size; ++k) {
        // Looks for a free slot at random. This ends only because the row has no more letters than
        // there are slots.
        int s = Draw(slotCount) + 1;
        while (m_slotLetter[static_cast<size_t>(s)] != 0) s = Draw(slotCount) + 1;
        m_slotLetter[static_cast<size_t>(s)] = k;
        m_tileShown[static_cast<size_t>(s)] = true;
        m_tileText[static_cast<size_t>(k)] =
            QLatin1Char(' ') + TileLetter(m_answer[m_places[static_cast<size_t>(k - 1)]], *m_variant) + QLatin1Char(' ');
    }
    // A short word starts at a random column where it still fits: 4 letters on ten columns draw an
    // offset from 0 to 6. Longer ones start at 0.
    m_rowOffset = n >= kColumns ? 0 : std::min(Draw(kColumns + 1 - n), kColumns - size);
    for (int c = 0; c < kColumns; ++c) {
        m_blockShown[static_cast<size_t>(c)] = c < size;
        m_blockTop[static_cast<size_t>(c)] = kRowStart;
        // Unused blocks could point past the last column (offset 6 and block 9 make 15), so the
        // index is held at the last one.
        m_blockLeft[static_cast<size_t>(c)] = m_columnLeft[static_cast<size_t>(std::min(m_rowOffset + c, kColumns - 1))];
    }
    m_shown = games::MaskPlaces(m_answer, m_places);
    m_nextGap = FirstGap(m_shown);
}

// Does nothing unless the word is falling. Blocks that touch are landed with their neighbours,
// while runs separated by a gap keep falling. The word ends once no block is left, whether the
// blocks landed or were answered.
FallingLettersGame::Tick FallingLettersGame::fall()
{
    Tick t;
    if (m_phase != Phase::Falling) return t;
    // One column, index 5, stands for the height of the whole stack.
    const double freeHeight = m_columnTop[5] - kWellTop;
    const double move = FallMove(StepBase(m_fallStep, letterCount()), freeHeight, m_scale);
    for (int c = 0; c < kColumns; ++c) {
        if (!m_blockShown[static_cast<size_t>(c)]) continue;
        double& top = m_blockTop[static_cast<size_t>(c)];
        top += move;
        if (top >= m_columnTop[static_cast<size_t>(m_rowOffset + c)]) {
            t.landed = true;
            land(c);
            if (m_phase == Phase::Over) {
                t.over = true;
                return t;
            }
        }
    }
    if (std::none_of(m_blockShown.begin(), m_blockShown.end(), [](bool b) { return b; })) {
        endWord();
        t.wordEnded = true;
    }
    return t;
}

// The run of neighbouring blocks around the first that touched comes to rest at its
// height; every column of the run rests one row higher afterwards.
void FallingLettersGame::land(int c)
{
    const double rest = m_columnTop[static_cast<size_t>(m_rowOffset + c)];
    const auto settle = [&](int i) {
        // The cell joins the stack before the test for the top row, so the block that ends the
        // game is drawn too. Neighbours take the same height even over a lower column, which
        // leaves a hole beneath them.
        placeCell(i, rest);
        if (i != c) m_columnTop[static_cast<size_t>(m_rowOffset + i)] = rest - kRowStep;
        if (rest <= kTopRow) {
            // The game stops here: a tile in flight is not waited for.
            m_phase = Phase::Over;
            m_flying = 0;
            m_shown = m_answer;
            m_tileShown.fill(false);
            return false;
        }
        m_blockShown[static_cast<size_t>(i)] = false;
        return true;
    };
    for (int i = c; i < kColumns && m_blockShown[static_cast<size_t>(i)]; ++i)
        if (!settle(i)) return;
    for (int i = c - 1; i >= 0 && m_blockShown[static_cast<size_t>(i)]; --i)
        if (!settle(i)) return;
    m_columnTop[static_cast<size_t>(m_rowOffset + c)] = rest - kRowStep;
}

void FallingLettersGame::placeCell(int i, double top)
{
    // The form has one label per stack entry, so a cell beyond the limit is dropped; the column
    // heights still rise.
    if (static_cast<int>(m_stack.size()) >= kStackCells) return;
    m_stack.push_back({m_blockLeft[static_cast<size_t>(i)], top, m_colour});
}

// The flying slot is left set, so a tile already on its way can still arrive.
void FallingLettersGame::endWord()
{
    m_phase = Phase::Ended;
    m_givenUp = false;
    m_shown = m_answer;
    m_tileShown.fill(false);
}

// Compares letters and not slots, so when a letter occurs twice either tile will do. After giving
// up, the phase stays Falling: the row drops on and ends through fall(), with further clicks
// ignored.
Click FallingLettersGame::click(int slot)
{
    if (m_phase != Phase::Falling || m_givenUp || m_flying != 0 || slot < 1 || slot > kColumns ||
        !m_tileShown[static_cast<size_t>(slot)] || m_nextGap < 0)
        return Click::Ignored;
    const QChar wanted = TileLetter(m_answer[m_nextGap], *m_variant);
    const QString& text = m_tileText[static_cast<size_t>(m_slotLetter[static_cast<size_t>(slot)])];
    if (text.size() > 1 && text[1] == wanted) {
        m_flying = slot;
        return Click::Right;
    }
    if (!m_lamps.light()) return Click::Wrong;
    m_givenUp = true;
    m_tileShown.fill(false);
    m_shown = m_answer;
    return Click::GivenUp;
}

// Fills the gap, scores, and reports whether the word is solved. Points count even if the word
// ended during the flight. The word is solved at the last character, at a full row of right
// letters, or when all its letters are found.
bool FallingLettersGame::arrive()
{
    const int slot = m_flying;
    if (slot < 1) return false;
    m_flying = 0;
    m_tileShown[static_cast<size_t>(slot)] = false;
    m_blockShown[static_cast<size_t>(slot - 1)] = false;
    if (m_nextGap >= 0 && m_nextGap < m_answer.size() && m_shown.size() == m_answer.size())
        m_shown[m_nextGap] = m_answer[m_nextGap];
    ++m_right;
    m_score += kPointsPerLetter;
    if (m_nextGap == m_answer.size() - 1 || m_right == kColumns || m_right == letterCount()) {
        m_solved = true;
        m_lamps.solve();
        m_phase = Phase::Ended;
        // A solved word makes the next ones faster: with a step of 2 and a scale of 1.5, the fall
        // step grows by 3.
        m_fallStep = Whole(m_fallStep + m_variant->solvedStep * m_scale);
        return true;
    }
    m_nextGap = FirstGap(m_shown);
    return false;
}

QString FallingLettersGame::tileText(int slot) const
{
    if (slot < 1 || slot > kColumns) return {};
    // Texts are stored by letter number, so the slot is first turned into the letter it holds; an
    // empty slot gives 0 and no text.
    const int k = m_slotLetter[static_cast<size_t>(slot)];
    return k > 0 ? m_tileText[static_cast<size_t>(k)] : QString();
}

bool FallingLettersGame::tileShown(int slot) const
{
    return slot >= 1 && slot <= kColumns && m_tileShown[static_cast<size_t>(slot)];
}

int FallingLettersGame::tileLetter(int slot) const
{
    return slot >= 1 && slot <= kColumns ? m_slotLetter[static_cast<size_t>(slot)] : 0;
}

} // namespace qv::fallingletters
