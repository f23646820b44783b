#pragma once
// Word Snake, the game both windows play: the letters of a word hidden in a 10 x 10 grid
// along a snake of neighbouring cells, among copies of its letters and random filler;
// the learner traces the snake from its first letter to its last. A word is worth 400
// points, 10 fewer each second; the head blinks from 300, a map of the snake shows at
// 200 and at 0 the solution is shown letter by letter. A traced snake crawls round the
// grid's edge and drains into its bottom-left cell. The window over match pairs plays M
// drawn answers; the window over a passage plays phrases against a three-minute clock.
// One variant record tells the two apart. No widgets here.
#include "games/kit/LetterKit.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::snake {

inline constexpr int kCells = 100;
inline constexpr int kSide = 10;
inline constexpr int kStartPoints = 400;
inline constexpr int kBlinkFrom = 300;
inline constexpr int kMapAt = 200;
inline constexpr int kCrawlRestInterval = 500;

// Where the window over match pairs and the one over a passage differ.
struct SnakeVariant {
    int mostLetters = 30;              // letters in a snake; a longer answer hides a run of them
    bool boardCapitals = true;         // board letters as capitals (else in their own case)
    games::LetterSet letterSet = games::LetterSet::Common;
    bool passageRun = false;           // the run's offset: Int((L - 17) x Rnd) + 2, else Int((L - 30) x Rnd)
    bool trimmedJudging = false;       // the passage's rule; the pairs' adds the Central European capitals
    bool clock = false;                // the three-minute clock
};
const SnakeVariant& PairsVariant();
const SnakeVariant& PassageVariant();

// The self-avoiding walk of k cells (1..30 here) over the grid: a random first cell,
// then for each step a random untried direction among up, down, left and right onto a
// free cell; at a dead end the whole walk is drawn again from a new first cell.
std::vector<int> SnakeWalk(int k);

// Copies of each snake letter for a snake of k letters out of an answer of `letters`
// letters: Int(most / letters) while the answer fits, else one.
int DecoysPerLetter(int letters, int most);

// The board of one word.
struct SnakeBoard {
    QString answer;                    // the answer (trimmed) or the phrase
    std::vector<int> path;             // the snake's cells, head first
    std::vector<QChar> snakeLetters;   // the letter written on each snake cell
    std::vector<int> hiddenPlaces;     // the answer's places (0-based) the snake hides
    std::array<QString, kCells> cells; // every cell's caption
    QString masked;                    // the answer line at the start of the word
};

// Lays the board of an answer that holds at least one letter.
SnakeBoard LayBoard(const QString& answer, const QString& letters, const SnakeVariant& v, int fontCharset);

// Whether the answer line as traced spells the answer: the same text ignoring case
// (the passage's rule compares them trimmed); the pairs' rule also takes, with the
// Central European charset, each character equal to the answer's or to its capital.
bool TraceSpellsAnswer(const QString& shown, const QString& answer, const SnakeVariant& v, int fontCharset);

// One second back on the passage's clock, as the clock text counts it ("3:00" becomes
// " 2:59" with a blank in front, which the next second drops: "2:58").
QString ClockSecondBack(const QString& clock);

enum class Phase { Tracing, Crawl, Solution, Waiting, NextWord, Over };
enum class CellColour { White, Yellow, Green };

class SnakeGame {
public:
    explicit SnakeGame(const SnakeVariant& variant = PairsVariant()) : m_variant(&variant) {}

    // Over match pairs: draws `words` different answers of the N given (DrawDistinct)
    // and lays the first. False (nothing dealt) when a drawn answer, without its outer
    // blanks, is empty or has no letter: only the drawn answers are tested.
    bool deal(const std::vector<QString>& questions, const std::vector<QString>& answers, int words, int fontCharset);
    // Over a passage: the letter set; the words come one phrase at a time (playPhrase).
    void startPassage(int fontCharset);
    // Lays a phrase's board; false (the game is over) when it holds no letter.
    bool playPhrase(const QString& phrase);

    const SnakeVariant& variant() const { return *m_variant; }
    const QString& letters() const { return m_letters; }
    int wordsPerGame() const { return static_cast<int>(m_answers.size()); }
    const std::vector<int>& drawn() const { return m_drawn; }
    int current() const { return m_current; }
    int wordsStarted() const { return m_started; }
    const QString& question() const { return m_questions[static_cast<size_t>(m_current)]; }
    // The counter: the word in play, "/", M.
    QString counterText() const;
    // Every drawn word has been put on the board.
    bool allStarted() const { return m_started >= wordsPerGame(); }

    const SnakeBoard& board() const { return m_board; }
    int letterCount() const { return static_cast<int>(m_board.path.size()); }
    const std::vector<int>& path() const { return m_path; }
    const QString& shown() const { return m_shown; }
    int nextGap() const { return m_nextGap; }
    CellColour colour(int cell) const { return m_colour[static_cast<size_t>(cell)]; }
    const std::vector<int>& traced() const { return m_traced; }
    int lastCell() const { return m_lastCell; }
    Phase phase() const { return m_phase; }
    int points() const { return m_points; }
    long long score() const { return m_score; }
    const QString& clock() const { return m_clock; }
    bool mapShown() const { return m_mapShown; }
    // The head cell's blink: lit (border and red letter) or not.
    bool headLit() const { return m_headLit; }

    // Tracing. A press on a white cell starts a trace there (a trace in progress or a
    // line without a gap takes none); a move takes a white cell whose index is the last
    // cell's plus or minus 1 or 10; each taken cell fills the next gap with its letter.
    bool press(int cell);
    bool extend(int cell);
    // The release: right when the line spells the answer. Right: the answer shows as
    // written, the points left join the score, the snake takes the traced cells and the
    // crawl begins. Wrong: the cells turn white and the line is masked again.
    enum class Release { Ignored, Wrong, Right };
    Release release();

    // The points timer's tick.
    struct PointsTick {
        bool ignored = false;
        bool solutionStarts = false;   // the points were spent, or the clock ran out
        bool clockOver = false;
        bool mapShows = false;
        bool blinking = false;         // the head's blink was set on this tick
    };
    PointsTick pointsTick();

    // The solution timer's tick: step 1 wipes the trace and masks the line; steps 1..K
    // each show a letter in green; step K + 1 ends it.
    struct SolutionTick {
        bool wiped = false;
        int cell = -1;                 // the cell turned green, or -1
        bool done = false;
        bool gameOver = false;         // the clock had run out
    };
    SolutionTick solutionTick();
    int solutionStep() const { return m_solutionStep; }

    // The crawl timer's tick; `interval` is the timer's interval before it, the result's
    // the interval after it.
    struct CrawlTick {
        int interval = kCrawlRestInterval;
        bool ended = false;
    };
    CrawlTick crawlTick(int interval);
    int crawlState() const { return m_crawlState; }
    // The circles over a solved snake (one per snake letter) and the head's frame.
    bool segmentShown(int k) const { return m_segmentShown[static_cast<size_t>(k)]; }
    bool headFrameShown() const { return m_headFrameShown; }

    // Next, once the solution is shown: the next word comes.
    void nextPressed();
    // The next-word step. Over pairs: the next undrawn slot at random (false when all
    // have been played: the game is over); over a passage the window lays a phrase.
    bool nextWord();
    // The game has ended ("Game Over!" shown).
    void end() { m_phase = Phase::Over; }

private:
    void lay(const QString& answer);
    void fillGap(int cell);
    void resetTrace();
    void move(int step);

    const SnakeVariant* m_variant;
    QString m_letters;
    int m_charset = 0;
    std::vector<QString> m_questions, m_answers;
    std::vector<int> m_drawn;
    std::vector<bool> m_slotDone;
    int m_current = 0;
    int m_started = 0;

    SnakeBoard m_board;
    std::vector<int> m_path;
    QString m_shown;
    int m_nextGap = -1;
    std::array<CellColour, kCells> m_colour{};
    std::vector<int> m_traced;
    int m_lastCell = -1;
    Phase m_phase = Phase::Tracing;
    int m_points = kStartPoints;
    long long m_score = 0;
    QString m_clock = QStringLiteral("3:00");
    bool m_clockOver = false;
    bool m_mapShown = false;
    bool m_headLit = false;
    int m_solutionStep = 0;
    int m_crawlState = 1;
    std::vector<bool> m_segmentShown;
    bool m_headFrameShown = false;
};

} // namespace qv::snake
