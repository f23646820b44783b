#pragma once
// Invaders II, the falling letters, the game both windows play: a row of coloured blocks,
// one for each letter asked (at most ten), falls down a well of ten columns; the letters
// lie shuffled as tiles on a tray under the well, and the answer line above it shows the
// answer with those letters hidden. A right tile flies up into its block, which vanishes
// and shows the next letter (10 points); five wrong clicks give the word up and the row
// drops fast. Unshot blocks come to rest on the floor or on the stack; a row coming to
// rest in the top row ends the game, and the well fills with a face. The window over
// match pairs plays the answers of the pairs, every pair once before any repeats; the
// window over a passage plays phrases. One variant record tells the two apart.
//
// Places are design twips (the window scales them); the fall's step follows the layout's
// scale as the window sets it. No widgets here.
#include "games/kit/Lamps.h"
#include "games/kit/LetterKit.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::fallingletters {

inline constexpr int kColumns = 10;       // columns of the well, blocks in a row, tiles at most
inline constexpr int kStackCells = 161;   // cells 0..160; 1..160 also draw the game-over face
inline constexpr int kFillCells = 160;
inline constexpr double kBlockWidth = 495, kBlockHeight = 255;
inline constexpr double kFirstColumn = 3480, kColumnGap = 480;
inline constexpr double kWellLeft = 3420, kWellTop = 2760, kWellWidth = 4935;
inline constexpr double kRowStart = 2520;   // a new row, 240 above the inside of the well
inline constexpr double kEmptyColumn = 6360;
inline constexpr double kRowStep = 240;
inline constexpr double kTopRow = 2800;     // a row coming to rest at or above this ends the game
inline constexpr int kStartStep = 20;
inline constexpr int kPointsPerLetter = 10;
inline constexpr int kFallInterval = 100, kFastFallInterval = 20;

// The block colours (&HBBGGRR) a word draws from; the first is the design's.
inline constexpr std::array<unsigned, 5> kRowColours = {12583104, 16711935, 12582912, 192, 32768};

// Where the window over match pairs and the one over a passage differ.
struct FallVariant {
    games::LetterSet letterSet = games::LetterSet::Common;
    bool lowerCaseTiles = true;   // tiles (and the letter wanted) in lower case, else as written
    int solvedStep = 3;           // added to the step (times the scale) by a solved word
    bool passageRun = false;      // the run of ten starts 10 letters in (within the phrase)
};
const FallVariant& PairsVariant();
const FallVariant& PassageVariant();

// The base step of a tick: FallStep - 10 x letters + 100 for ten letters or fewer, else
// FallStep - (2 + Int((letters - 10) / 5)); never below 0.
int StepBase(int fallStep, int letterCount);
// How far a block falls in a tick (design twips): the base step scaled to the free height
// of column 5 over 3600, plus 5; `freeHeight` is in design twips.
double FallMove(int stepBase, double freeHeight, double scale);

// The letter of a tile: lower case through the lower-case table (the pairs), else as
// written (a passage).
QChar TileLetter(QChar c, const FallVariant& v);
// The start of the hidden run of ten in an answer of `letterCount` letters: Int(Rnd x
// (n - 10)) over pairs; over a passage Int(Rnd x (n - 20)) + 10 from 20 letters on and
// Int(Rnd x (n - 9)) below, so ten letters always follow. 0 with ten letters or fewer.
int DrawRunStart(int letterCount, const FallVariant& v);

// Cell n (1..160) of the game-over fill: its place (design twips) and whether it belongs
// to the face.
struct FillCell {
    double left = 0, top = 0;
    bool face = false;
};
FillCell FillCellAt(int n);
bool IsFaceCell(int n);

struct StackCell {
    double left = 0, top = 0;
    unsigned colour = 0;
};

enum class Phase { Falling, Ended, Over };
enum class Click { Ignored, Right, Wrong, GivenUp };

class FallingLettersGame {
public:
    explicit FallingLettersGame(const FallVariant& variant = PairsVariant()) : m_variant(&variant) {}

    // Over match pairs: false (nothing dealt) when there is no pair, or any answer, trimmed,
    // is empty or has no letter; else the first pair is drawn (its answer is answer()) and laid.
    bool deal(const std::vector<QString>& answers, int fontCharset);
    // Over a passage: the letter set; the words come one phrase at a time (layWord).
    void startPassage(int fontCharset);

    // The scale of the layout in force: the step goes back to 20 x scale.
    void setScale(double scale);

    // The next word's preparations: a new row colour (never the current one); over pairs
    // the cycle counted and a pair drawn (its index, whose answer the window lays).
    unsigned drawColour();
    int nextPair();
    // Lays the answer of the pair in play (the columns spread again).
    void layPair() { layWord(m_answers[static_cast<size_t>(m_current)], true); }
    // Lays a word: letters, tiles, blocks at the top of the well, the answer line. With
    // `spreadColumns` the columns are spread over the well's inside again (the next word
    // over pairs) before the row is placed.
    void layWord(const QString& answer, bool spreadColumns = false);

    // The fall's tick.
    struct Tick {
        bool landed = false;        // a block came to rest (cells were added)
        bool wordEnded = false;     // every block is gone and the word was not solved
        bool over = false;          // a row came to rest in the top row
    };
    Tick fall();

    // A click on tile `slot` (1..10).
    Click click(int slot);
    // The flying tile has reached its block: the block goes, the letter shows, 10 points.
    // True when that solved the word.
    bool arrive();

    // What the window shows.
    const FallVariant& variant() const { return *m_variant; }
    const QString& letters() const { return m_letters; }
    const QString& answer() const { return m_answer; }
    const QString& shown() const { return m_shown; }
    int letterCount() const { return static_cast<int>(m_answerLetters.size()); }
    int rowSize() const { return static_cast<int>(m_places.size()); }
    const std::vector<int>& hiddenPlaces() const { return m_places; }
    int nextGap() const { return m_nextGap; }
    int rowOffset() const { return m_rowOffset; }
    // Tile s (1..10): its caption (" x "), whether it stands on the tray, its letter number.
    QString tileText(int slot) const;
    bool tileShown(int slot) const;
    int tileLetter(int slot) const;
    // Block c (0..9).
    bool blockShown(int c) const { return m_blockShown[static_cast<size_t>(c)]; }
    double blockLeft(int c) const { return m_blockLeft[static_cast<size_t>(c)]; }
    double blockTop(int c) const { return m_blockTop[static_cast<size_t>(c)]; }
    double columnLeft(int i) const { return m_columnLeft[static_cast<size_t>(i)]; }
    double columnTop(int i) const { return m_columnTop[static_cast<size_t>(i)]; }
    const std::vector<StackCell>& stack() const { return m_stack; }
    unsigned colour() const { return m_colour; }
    const games::Lamps& lamps() const { return m_lamps; }
    bool givenUp() const { return m_givenUp; }
    bool solved() const { return m_solved; }
    int flyingTile() const { return m_flying; }
    int rightCount() const { return m_right; }
    long long score() const { return m_score; }
    int fallStep() const { return m_fallStep; }
    int interval() const { return m_givenUp ? kFastFallInterval : kFallInterval; }
    Phase phase() const { return m_phase; }
    // Over pairs.
    int current() const { return m_current; }
    int wordsDrawn() const { return m_wordsDrawn; }
    bool used(int pair) const { return m_used[static_cast<size_t>(pair)]; }
    int pairCount() const { return static_cast<int>(m_answers.size()); }

    // For tests: a stack and a word placed where a case needs them.
    void setColumnTop(int column, double top) { m_columnTop[static_cast<size_t>(column)] = top; }
    void setBlockTop(int c, double top) { m_blockTop[static_cast<size_t>(c)] = top; }

private:
    int drawPair();
    void land(int c);
    void placeCell(int i, double top);
    void endWord();

    const FallVariant* m_variant;
    QString m_letters;
    int m_charset = 0;
    double m_scale = 1;
    int m_fallStep = kStartStep;

    std::vector<QString> m_answers;
    std::vector<bool> m_used;
    int m_current = 0;
    int m_wordsDrawn = 0;

    QString m_answer, m_answerLetters, m_shown;
    std::vector<int> m_places;
    std::array<QString, kColumns + 1> m_tileText{};
    std::array<int, kColumns + 1> m_slotLetter{};
    std::array<bool, kColumns + 1> m_tileShown{};
    int m_rowOffset = 0;
    std::array<bool, kColumns> m_blockShown{};
    std::array<double, kColumns> m_blockLeft{}, m_blockTop{};
    std::array<double, kColumns> m_columnLeft{}, m_columnTop{};
    std::vector<StackCell> m_stack;
    unsigned m_colour = kRowColours[0];
    games::Lamps m_lamps;
    int m_nextGap = -1;
    int m_right = 0;
    int m_flying = 0;
    bool m_givenUp = false;
    bool m_solved = false;
    long long m_score = 0;
    Phase m_phase = Phase::Falling;
    bool m_columnsSet = false;
};

} // namespace qv::fallingletters
