/*
 * Holds the rules of the letter-tracing game without any controls: it lays a board, judges the
 * trace, counts points and clock down, plays the solution and moves the solved snake off the grid.
 * deal with nextWord, or startPassage with playPhrase, end in lay, which resets the state of one
 * word. From there m_phase decides which calls count: press, extend, release and pointsTick while
 * tracing, solutionTick during the solution, crawlTick after a right answer. Calls made in another
 * phase change nothing, so the caller may let a late tick through. m_shown, m_nextGap and m_colour
 * move together as cells are taken.
 */
#include "SnakeGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <algorithm>
#include <cmath>

namespace qv::snake {

namespace {

constexpr int kCentralEuropean = 238;
// Keeps the walk well below the 100 cells, so restarting after a dead end soon finds a path.
constexpr int kLongestWalk = 30;

int Floor(double v) { return static_cast<int>(std::floor(v)); }
// With Rnd() in [0, 1) this gives 0 to n - 1, which fits an index directly.
int Draw(int n) { return Floor(Rnd() * n); }

QChar BoardLetter(QChar c, const SnakeVariant& v) { return v.boardCapitals ? BoardCapital(c) : c; }

int FirstGap(const QString& s)
{
    const qsizetype at = s.indexOf(QChar(kMaskCharacter));
    return at < 0 ? -1 : static_cast<int>(at);
}

// Str(n) of a whole number: a blank in front of 0 and above.
QString Str(int n) { return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n); }

} // namespace

// A static, so the reference stays valid for the whole run; the game reaches its variant through a
// pointer.
const SnakeVariant& PairsVariant()
{
    static const SnakeVariant v{};
    return v;
}

const SnakeVariant& PassageVariant()
{
    static const SnakeVariant v{.mostLetters = 15,
                                .boardCapitals = false,
                                .letterSet = games::LetterSet::Wide,
                                .passageRun = true,
                                .trimmedJudging = true,
                                .clock = true};
    return v;
}

// Lays a random path of k different cells, each beside the one before. A path that runs into a
// dead end is thrown away whole and begun again, with no stepping back. k is held to 0..30, and 0
// gives an empty path.
std::vector<int> SnakeWalk(int k)
{
    k = std::clamp(k, 0, kLongestWalk);
    if (k == 0) return {};
    for (;;) {
        std::array<bool, kCells> taken{};
        std::vector<int> path{Draw(kCells)};
        taken[static_cast<size_t>(path[0])] = true;
        bool deadEnd = false;
        while (static_cast<int>(path.size()) < k && !deadEnd) {
            const int p = path.back();
            // Directions already found closed from this cell. The array starts empty for each new
            // cell, and four closed directions make the dead end.
            std::array<bool, 4> blocked{};
            for (;;) {
                if (blocked[0] && blocked[1] && blocked[2] && blocked[3]) {
                    deadEnd = true;
                    break;
                }
                const int d = Draw(4);
                if (blocked[static_cast<size_t>(d)]) continue;
                int target = -1;
                switch (d) {
                // Up, down, left and right. The column tests keep a step from wrapping: cell 19 is
                // at the right edge, so 20, on the next row, is not its neighbour.
                case 0: target = p < kSide ? -1 : p - kSide; break;
                case 1: target = p >= kCells - kSide ? -1 : p + kSide; break;
                case 2: target = p % kSide == 0 ? -1 : p - 1; break;
                default: target = p % kSide == kSide - 1 ? -1 : p + 1; break;
                }
                if (target >= 0 && !taken[static_cast<size_t>(target)]) {
                    taken[static_cast<size_t>(target)] = true;
                    path.push_back(target);
                    break;
                }
                blocked[static_cast<size_t>(d)] = true;
            }
        }
        if (!deadEnd) return path;
    }
}

// Extra copies of each snake letter. With most = 15, four letters get 15 / 4 = 3 copies each, 12
// in all, while sixteen or more get one each.
int DecoysPerLetter(int letters, int most)
{
    if (letters <= 0) return 0;
    return letters <= most ? most / letters : 1;
}

// Order matters: the snake goes in first, then the decoys on empty cells, and random letters fill
// what remains. cells[path[i]] holds the letter of gap i, which the solution relies on when it
// follows the path.
SnakeBoard LayBoard(const QString& answer, const QString& letters, const SnakeVariant& v, int fontCharset)
{
    (void)fontCharset;
    SnakeBoard b;
    b.answer = answer;
    const int count = static_cast<int>(games::LettersOf(answer, letters).size());
    const int most = v.mostLetters;
    int offset = 0;
    // Only part of a long answer is hidden, from a random start. In a passage with 20 letters the
    // start is Floor(3 * Rnd()) + 2, so 2 to 4; with 16 it can be 2, which leaves 14 letters for a
    // run of 15, and the loop below goes back to 1.
    if (count > most) offset = v.passageRun ? Floor((count - 17) * Rnd()) + 2 : Floor((count - most) * Rnd());
    b.hiddenPlaces = games::HiddenRun(answer, letters, most, offset);
    // The run lies inside the answer: an offset that leaves fewer letters behind it
    // than the run needs moves back.
    while (count > most && static_cast<int>(b.hiddenPlaces.size()) < most && offset > 0)
        b.hiddenPlaces = games::HiddenRun(answer, letters, most, --offset);
    for (int place : b.hiddenPlaces) b.snakeLetters.push_back(BoardLetter(answer[place], v));

    b.path = SnakeWalk(static_cast<int>(b.snakeLetters.size()));
    for (size_t i = 0; i < b.path.size(); ++i) b.cells[static_cast<size_t>(b.path[i])] = b.snakeLetters[i];
    // Copies follow the count of the whole answer, not of the hidden run. Snake and decoys
    // together take at most twice most cells, which leaves the search for an empty cell something
    // to find.
    const int copies = DecoysPerLetter(count, most);
    for (QChar letter : b.snakeLetters) {
        for (int c = 0; c < copies; ++c) {
            int cell = Draw(kCells);
            while (!b.cells[static_cast<size_t>(cell)].isEmpty()) cell = Draw(kCells);
            b.cells[static_cast<size_t>(cell)] = letter;
        }
    }
    for (QString& cell : b.cells)
        if (cell.isEmpty() && !letters.isEmpty()) cell = BoardLetter(letters[Draw(static_cast<int>(letters.size()))], v);
    b.masked = games::MaskPlaces(answer, b.hiddenPlaces);
    return b;
}

// Compares the filled line with the answer regardless of case. Trimmed judging also drops the
// outer blanks and ends there, without the character by character test.
bool TraceSpellsAnswer(const QString& shown, const QString& answer, const SnakeVariant& v, int fontCharset)
{
    if (v.trimmedJudging) return LowerCaseText(TrimBlanks(shown)) == LowerCaseText(TrimBlanks(answer));
    if (LowerCaseText(shown) == LowerCaseText(answer)) return true;
    // With this charset a character also passes when it is the board's capital of the answer's,
    // for letters the lower-case comparison did not match.
    if (fontCharset != kCentralEuropean || shown.size() != answer.size()) return false;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] != answer[i] && shown[i] != BoardCapital(answer[i])) return false;
    return true;
}

// Takes one second off a text of the form m:ss with a single minute digit, working on the
// characters: 4:37 gives 4:36, 4:30 gives 4:29, and 0:00 stays as it is.
QString ClockSecondBack(const QString& clock)
{
    const QString c = TrimBlanks(clock);
    const int last = static_cast<int>(Val(clock.right(1)));
    if (last > 0) return c.left(3) + TrimBlanks(Str(last - 1));
    if (Val(c.right(2)) > 0) return c.left(2) + TrimBlanks(Str(static_cast<int>(Val(c.mid(2, 1))) - 1)) + QLatin1Char('9');
    const int minutes = static_cast<int>(Val(clock.left(1)));
    // Str puts a blank in front, so 5:00 becomes " 4:59"; the next call trims it and returns 4:58
    // without the blank.
    if (minutes > 0) return Str(static_cast<int>(Val(c.left(1))) - 1) + QStringLiteral(":59");
    return QStringLiteral("0:00");
}

// Starts from a fresh game, so score and clock are reset even when the deal is refused. It returns
// false when nothing is drawn or when a drawn answer has no letter to hide, and keeps no answers
// then.
bool SnakeGame::deal(const std::vector<QString>& questions, const std::vector<QString>& answers, int words,
                     int fontCharset)
{
    *this = SnakeGame(*m_variant);
    m_charset = fontCharset;
    m_letters = games::GameLetters(m_variant->letterSet, fontCharset);
    const int n = static_cast<int>(answers.size());
    std::vector<int> drawn = activity::DrawDistinct(words, n);
    if (drawn.empty()) return false;
    for (int k : drawn)
        if (!games::HasGameLetter(answers[static_cast<size_t>(k)], m_letters)) return false;
    m_drawn = std::move(drawn);
    for (int k : m_drawn) {
        // A missing question becomes an empty text, so questions and answers keep the same
        // indexes.
        m_questions.push_back(k < static_cast<int>(questions.size()) ? questions[static_cast<size_t>(k)] : QString());
        m_answers.push_back(answers[static_cast<size_t>(k)]);
    }
    m_slotDone.assign(m_answers.size(), false);
    return nextWord();
}

void SnakeGame::startPassage(int fontCharset)
{
    *this = SnakeGame(*m_variant);
    m_charset = fontCharset;
    m_letters = games::GameLetters(m_variant->letterSet, fontCharset);
    m_questions.assign(1, QString());
}

// A phrase with nothing to hide ends the game instead of laying a board without gaps.
bool SnakeGame::playPhrase(const QString& phrase)
{
    if (!games::HasGameLetter(phrase, m_letters)) {
        m_phase = Phase::Over;
        return false;
    }
    // A mask character in the phrase itself would be taken for a gap by FirstGap, hence the
    // replacement beforehand.
    lay(MaskCharacterAsBlank(phrase));
    return true;
}

QString SnakeGame::counterText() const
{
    return QString::number(m_started) + QLatin1Char('/') + QString::number(wordsPerGame());
}

bool SnakeGame::nextWord()
{
    if (allStarted()) {
        m_phase = Phase::Over;
        return false;
    }
    const int m = wordsPerGame();
    // Draws again until an unplayed slot comes up. The allStarted check has to come first, since
    // with every slot done the redraw would never end.
    int slot = Draw(m);
    while (m_slotDone[static_cast<size_t>(slot)]) slot = Draw(m);
    m_slotDone[static_cast<size_t>(slot)] = true;
    m_current = slot;
    ++m_started;
    lay(games::PlayedAnswer(m_answers[static_cast<size_t>(slot)]));
    return true;
}

// Resets what belongs to one word. Score, clock and the count of started words are left alone, as
// they run through the whole game.
void SnakeGame::lay(const QString& answer)
{
    m_board = LayBoard(answer, m_letters, *m_variant, m_charset);
    m_path = m_board.path;
    m_shown = m_board.masked;
    m_nextGap = FirstGap(m_shown);
    m_colour.fill(CellColour::White);
    m_traced.clear();
    m_phase = Phase::Tracing;
    m_points = kStartPoints;
    m_mapShown = false;
    m_headLit = false;
    m_solutionStep = 0;
    m_crawlState = 1;
    m_segmentShown.assign(m_path.size(), false);
    m_headFrameShown = false;
}

// Swaps the mask character at the gap for the cell's letter, then looks for the next gap. After
// the last one m_nextGap is -1, which makes press and extend refuse more cells.
void SnakeGame::fillGap(int cell)
{
    if (m_nextGap < 0) return;
    const QString& letter = m_board.cells[static_cast<size_t>(cell)];
    m_shown = m_shown.left(m_nextGap) + letter + m_shown.mid(m_nextGap + 1);
    m_nextGap = FirstGap(m_shown);
}

// Begins a trace, so it is refused while one exists. Any white cell will do, not just the start of
// the laid path.
bool SnakeGame::press(int cell)
{
    if (m_phase != Phase::Tracing || !m_traced.empty() || m_nextGap < 0) return false;
    if (cell < 0 || cell >= kCells || m_colour[static_cast<size_t>(cell)] != CellColour::White) return false;
    fillGap(cell);
    m_colour[static_cast<size_t>(cell)] = CellColour::Yellow;
    m_traced.push_back(cell);
    m_lastCell = cell;
    return true;
}

bool SnakeGame::extend(int cell)
{
    if (m_phase != Phase::Tracing || m_nextGap < 0) return false;
    // Taken cells are yellow, so the white test also keeps a trace from using a cell twice.
    if (cell < 0 || cell >= kCells || m_colour[static_cast<size_t>(cell)] != CellColour::White) return false;
    const int d = cell - m_lastCell;
    if (d != 1 && d != -1 && d != kSide && d != -kSide) return false;
    fillGap(cell);
    m_colour[static_cast<size_t>(cell)] = CellColour::Yellow;
    m_lastCell = cell;
    m_traced.push_back(cell);
    return true;
}

void SnakeGame::resetTrace()
{
    for (CellColour& c : m_colour)
        if (c == CellColour::Yellow) c = CellColour::White;
    m_traced.clear();
}

// Judges the trace when the button is let go. Wrong puts back the masked line and the white cells
// but leaves the points as they are; Right scores and starts the crawl.
SnakeGame::Release SnakeGame::release()
{
    if (m_phase != Phase::Tracing) return Release::Ignored;
    const int k = letterCount();
    if (!TraceSpellsAnswer(m_shown, m_board.answer, *m_variant, m_charset) || static_cast<int>(m_traced.size()) != k) {
        resetTrace();
        m_shown = m_board.masked;
        m_nextGap = FirstGap(m_shown);
        return Release::Wrong;
    }
    m_shown = m_board.answer;
    // Added before m_points is cleared below; the other way round the word would score nothing.
    m_score += m_points;
    m_headLit = false;
    // Copied before resetTrace empties m_traced. The player's route can differ from the laid one,
    // as decoys repeat the letters, and the crawl follows the route traced.
    m_path = m_traced;
    resetTrace();
    m_segmentShown.assign(m_path.size(), true);
    m_headFrameShown = true;
    m_points = 0;
    m_crawlState = 1;
    m_phase = Phase::Crawl;
    return Release::Right;
}

SnakeGame::PointsTick SnakeGame::pointsTick()
{
    PointsTick r;
    if (m_phase != Phase::Tracing) {
        r.ignored = true;
        return r;
    }
    // Tested before the subtraction, so 0 stays on show for one tick: from 400, the fortieth tick
    // reaches 0 and the forty-first starts the solution.
    if (m_points <= 0) {
        m_phase = Phase::Solution;
        m_solutionStep = 0;
        r.solutionStarts = true;
        return r;
    }
    m_points -= 10;
    if (m_variant->clock) {
        m_clock = ClockSecondBack(m_clock);
        // The clock overrides the points: the solution starts at once, and m_clockOver later makes
        // solutionTick report the end of the game.
        if (m_clock == QStringLiteral("0:00")) {
            m_clockOver = true;
            m_phase = Phase::Solution;
            m_solutionStep = 0;
            r.solutionStarts = r.clockOver = true;
            return r;
        }
    }
    if (m_points == kMapAt) {
        m_mapShown = true;
        r.mapShows = true;
    }
    if (m_points > 0 && m_points <= kBlinkFrom) {
        // Points fall by 10, so this alternates from tick to tick: lit at 40, unlit at 30, lit at
        // 20.
        m_headLit = m_points % 20 == 0;
        r.blinking = true;
    }
    return r;
}

// Takes k + 1 ticks for k letters. The first wipes the player's trace and already shows letter
// one; for five letters the sixth tick reports done. The path is still the one lay stored, since
// only a right release replaces it.
SnakeGame::SolutionTick SnakeGame::solutionTick()
{
    SolutionTick r;
    if (m_phase != Phase::Solution) return r;
    ++m_solutionStep;
    const int k = letterCount();
    if (m_solutionStep == 1) {
        m_colour.fill(CellColour::White);
        m_traced.clear();
        m_headLit = false;
        m_shown = m_board.masked;
        m_nextGap = FirstGap(m_shown);
        r.wiped = true;
    }
    if (m_solutionStep <= k) {
        r.cell = m_path[static_cast<size_t>(m_solutionStep - 1)];
        m_colour[static_cast<size_t>(r.cell)] = CellColour::Green;
        fillGap(r.cell);
    }
    if (m_solutionStep == k + 1) {
        r.done = true;
        r.gameOver = m_clockOver;
        m_phase = m_clockOver ? Phase::Over : Phase::Waiting;
    }
    return r;
}

void SnakeGame::move(int step)
{
    // Runs from the tail forward, so each segment takes the old place of the one ahead; from the
    // front, all would end up on the head's cell. The path must not be empty, or size() - 1 would
    // wrap round.
    for (size_t k = m_path.size() - 1; k >= 1; --k) m_path[k] = m_path[k - 1];
    m_path[0] += step;
}

// Moves the snake one step: left to the edge, up to the corner, right along the top, down the
// right side, then left along the bottom to cell 90, where it vanishes piece by piece. The states
// are separate ifs, so one that finds its edge reached passes on to the next in the same tick and
// no tick is lost at a corner.
SnakeGame::CrawlTick SnakeGame::crawlTick(int interval)
{
    CrawlTick r;
    r.interval = interval;
    if (m_phase != Phase::Crawl || m_path.empty()) return r;
    // Speeds up from rest: 500 gives 50, then 40, 30, 20 and 10, where it stays.
    if (interval >= 101) r.interval = 50;
    else if (interval > 10) r.interval = interval - 10;

    const auto head = [this] { return m_path[0]; };
    if (head() < kSide) m_crawlState = 3;
    if (m_crawlState == 1) {
        if (head() % kSide == 0) m_crawlState = 2;
        else move(-1);
    }
    if (m_crawlState == 2) {
        if (head() == 0) m_crawlState = 3;
        else move(-kSide);
    }
    if (m_crawlState == 3) {
        // At cell 9 the move down has to follow in this same tick. Left there, the head would
        // still be in the top row and the test above would set state 3 again.
        if (head() == kSide - 1) m_crawlState = 4;
        else move(1);
    }
    if (m_crawlState == 4) {
        if (head() == kCells - 1) m_crawlState = 5;
        else move(kSide);
    }
    if (m_crawlState == 5) {
        const int corner = kCells - kSide;
        if (head() > corner && head() < kCells) {
            move(-1);
        } else if (head() == corner) {
            m_headFrameShown = false;
            const size_t n = m_path.size();
            // A single segment needs its own branch, as n - 2 below would wrap round.
            if (n == 1) {
                m_segmentShown[0] = false;
                r.ended = true;
            } else {
                if (!m_segmentShown[n - 2]) m_segmentShown[n - 1] = false;
                // The head stays on cell 90 while the rest close up. From 90, 91, 92 the first
                // tick gives 90, 90, 91 and hides segment 0, the second brings the tail to 90 and
                // hides segment 1, and the third hides the tail and ends the crawl.
                for (size_t k = n - 1; k >= 1; --k) {
                    if (m_segmentShown[k]) {
                        m_path[k] = m_path[k - 1];
                        if (m_path[k] == corner) m_segmentShown[k - 1] = false;
                    }
                    if (!m_segmentShown[n - 1]) {
                        r.ended = true;
                        break;
                    }
                }
            }
        }
    }
    if (r.ended) {
        r.interval = kCrawlRestInterval;
        m_phase = Phase::NextWord;
    }
    return r;
}

void SnakeGame::nextPressed()
{
    // Counts only after a finished solution, so Next cannot cut short a word in play or revive a
    // game that is over.
    if (m_phase == Phase::Waiting) m_phase = Phase::NextWord;
}

} // namespace qv::snake
