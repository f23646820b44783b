#pragma once
// Picture Reveal as a plain game: a picture under sixteen tiles, a roulette that lights
// covered tiles, Reveal opening the lit one, an answer clock of twelve steps, the
// picture's points, one or two players taking turns, a list of answers, and a game of
// a fixed number of pictures. The window draws what this says and forwards the
// learner's clicks and its timers' ticks.
#include <QString>
#include <array>
#include <vector>

namespace qv::activity {

struct RevealPair {
    QString picture;
    QString text;
};

class RevealGame {
public:
    static constexpr int kTiles = 16;
    static constexpr int kClockSteps = 12;
    static constexpr int kStartPoints = 1000;

    enum class Phase {
        Choosing,     // waiting for the choice of players and Start
        Roulette,     // tiles lit in turn (Reveal may have been pressed: it stops at the next tick)
        Opening,      // the tile opens shortly
        Answering,    // the answer clock runs
        PictureOver,  // won or lost; Next brings the next picture
        GameOver      // the last picture is over
    };

    // A new game over the exercise's pairs: `gamePictures` pictures (1..N), a list of
    // `shownAnswers` answers (1..min(N, 16)). Draws the list, its order and the first
    // picture (among the pairs of the list).
    void load(std::vector<RevealPair> pairs, int gamePictures, int shownAnswers);

    // The players chosen (1 or 2); Start draws who begins when there are two.
    void choosePlayers(int count);
    void start();

    // One tick of the roulette.
    struct RouletteStep {
        int unlit = -1;        // the tile lit before, back to the tiles' colour (-1: none)
        bool stopped = false;  // Reveal was pressed: the roulette stops, the tile opens soon
        int lit = -1;          // the tile lit now (-1: none)
    };
    RouletteStep rouletteTick();
    // Reveal: the tile lit now opens once the roulette stops.
    void pressReveal();
    // The tile opens and the answer clock starts; returns the tile.
    int openTile();

    // What happens after a wrong answer or a time-out.
    struct Failure {
        bool turnPassed = false;
        bool pictureLost = false;   // the points are spent: the picture is over
        bool gameOver = false;
    };
    // One step of the answer clock: the step taken (1..12); at 12 the time is up.
    struct ClockStep {
        int step = 0;
        bool timeUp = false;
        Failure failure;
    };
    ClockStep clockTick();

    enum class Answer { Ignored, Won, Wrong };
    struct AnswerResult {
        Answer answer = Answer::Ignored;
        bool gameOver = false;      // Won: it was the last picture
        Failure failure;            // Wrong
    };
    AnswerResult answer(int row);

    // The next picture: a new target not played yet, a new list holding it, every row and
    // tile back, the points afresh, the roulette for the player whose turn it is. Three
    // other pairs' pictures are drawn for the extra picture boxes.
    void next();

    // The clock hand's move at step k (1..12), in hand lengths, x right and y down.
    static std::array<double, 2> HandMove(int step);
    // "0900", "01985": the points with four digits, a score with five.
    static QString PointsText(int points);
    static QString ScoreText(long long score);

    Phase phase() const { return m_phase; }
    int pairCount() const { return static_cast<int>(m_pairs.size()); }
    int gamePictureCount() const { return m_gamePictures; }
    int picturesPlayed() const { return m_played; }
    int shownCount() const { return static_cast<int>(m_rows.size()); }
    int targetItem() const { return m_target; }
    const RevealPair& target() const;
    // The list: row i shows the answer of pair rowPair(i).
    int rowPair(int row) const;
    QString answerText(int row) const;
    bool rowInPlay(int row) const;
    bool covered(int tile) const;
    int coveredCount() const;
    int highlightedTile() const { return m_highlighted; }
    int litTile() const { return m_lit; }
    int revealTile() const { return m_revealTile; }
    bool revealPressed() const { return m_revealPressed; }
    int picturePoints() const { return m_points; }
    int pointsAtReveal() const { return m_pointsAtReveal; }
    int failedTries() const { return m_failed; }
    int clockStep() const { return m_clockStep; }
    int playerCount() const { return m_players; }
    int currentPlayer() const { return m_current; }
    long long score(int player) const;
    const std::vector<int>& extraPictures() const { return m_extra; }

private:
    void drawList();
    Failure failedTry();
    bool endPicture();   // true when that was the last picture
    int drawPair();

    std::vector<RevealPair> m_pairs;
    std::vector<bool> m_used;
    std::vector<int> m_rows;          // list row -> pair
    std::vector<bool> m_rowInPlay;
    std::array<bool, kTiles> m_covered{};
    std::vector<int> m_extra;
    Phase m_phase = Phase::Choosing;
    int m_gamePictures = 0;
    int m_played = 0;
    int m_target = -1;
    int m_highlighted = -1;
    int m_lit = 0;
    int m_revealTile = 0;
    bool m_revealPressed = false;
    int m_points = kStartPoints;
    int m_pointsAtReveal = kStartPoints;
    int m_failed = 0;
    int m_clockStep = 0;
    int m_players = 0;
    int m_current = 0;
    std::array<long long, 2> m_scores{};
};

} // namespace qv::activity
