#pragma once
// Find it! as a game on a text: the game text and the text its answers are looked up
// in, the exercise's pairs whose answers occur in it, the order they are shown in, the
// five rows of the window over all positions, a selection widened to whole words, and
// Check with its attempts, score and next position. No widgets here.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qv::wordgames {

// The punctuation characters of the game for the charset in force.
QString FindPunctuation(int fontCharset);

// The passage as the game shows it: a space before every word and after it, then the
// word's line breaks (CR LF). The shown text is this without its leading spaces.
QString FindPassageText(const std::function<QString(int)>& word, int wordCount);
// The dialogue: "- ", the turn and a line break for every turn, the last one too.
QString FindDialogueText(const std::vector<QString>& turns);
// The text answers are looked up in: the game text with every CR LF removed.
QString FindSearchText(const QString& text);
// The text without its leading spaces, as the box shows it.
QString LeadingSpacesTrimmed(const QString& text);

struct FindPair {
    QString prompt;
    QString answer;
};
// The exercise's pairs (slots from 1) that the game can play: a pair whose answer does
// not occur in the search text (exactly, capitals counting) is left out; the list ends
// at the first slot whose prompt or answer is empty.
std::vector<FindPair> FindablePairs(const std::function<QString(int)>& prompt,
                                    const std::function<QString(int)>& answer, int slotCount, const QString& search);

// A string as Check compares it: spaces and punctuation off its ends (never below one
// character).
QString CleanFindAnswer(const QString& s, const QString& punctuation);

// A selection widened to whole words in the shown text (positions from 0). Spaces at
// its ends are dropped; then the start goes back and the end forward over every
// character that is neither a space nor punctuation. `firstStart` is the first place a
// selection may begin (the dialogue never takes its first "-"). Empty: nothing taken.
struct TextSpan {
    int start = 0, length = 0;
};
std::optional<TextSpan> WidenSelection(const QString& text, int start, int length, const QString& punctuation,
                                       int firstStart = 0);
// The answer a widened selection gives: its text without CR LF, spaces trimmed.
QString SelectionAnswer(const QString& text, TextSpan span);

class FindItGame {
public:
    static constexpr int kRows = 5;

    // A new game over the pairs in play (at least one): stored order, or drawn.
    void start(std::vector<FindPair> pairs, bool keepOrder, QString punctuation);

    int count() const { return static_cast<int>(m_pairs.size()); }
    // Position p (1..n): the pair shown there, its answer so far and its marks.
    const FindPair& pairAt(int p) const { return m_pairs[m_order[p - 1]]; }
    int storedIndexAt(int p) const { return m_order[p - 1]; }
    const QString& given(int p) const { return m_given[p - 1]; }
    bool right(int p) const { return m_right[p - 1]; }
    bool wrong(int p) const { return m_wrong[p - 1]; }

    // The window of rows: row r shows position top + r + 1.
    bool scrolls() const { return count() > kRows; }
    int topOffset() const { return m_top; }
    int positionOfRow(int row) const { return m_top + row + 1; }
    bool rowInPlay(int row) const { return positionOfRow(row) <= count(); }
    // A new scroll-bar value (5 .. n): the window shows value - 4 .. value.
    void scrollTo(int value);
    int scrollValue() const { return m_top + kRows; }
    int largeChange() const { return count() < 10 ? count() - kRows : kRows; }
    // "1 - 5 of 16", with the language's " of ".
    QString pageLabel(const QString& of) const;

    int activeRow() const { return m_activeRow; }
    int activePosition() const { return positionOfRow(m_activeRow); }
    void setActiveRow(int row)
    {
        m_activeRow = row;
        m_highlight = true;
    }
    bool highlighted() const { return m_highlight; }

    // Stores a row's answer (a selection put in, or the box's text as it changes).
    void setGiven(int p, const QString& answer) { m_given[p - 1] = answer; }
    // A selection's answer into the active row: false (nothing changes) when that
    // position is already right; a new answer clears its wrong mark.
    bool take(const QString& answer);

    struct CheckResult {
        bool anyAnswer = false;   // false: Check did nothing
        bool finished = false;    // every position right: the final message
        bool scrolled = false;    // the window moved
    };
    CheckResult check();

    bool finished() const { return m_finished; }
    int attempts() const { return m_attempts; }
    int rightCount() const { return m_rightCount; }
    int score() const;

private:
    std::vector<FindPair> m_pairs;
    std::vector<int> m_order;
    std::vector<QString> m_given;
    std::vector<bool> m_right, m_wrong;
    QString m_punctuation;
    int m_top = 0, m_activeRow = 0, m_attempts = 0, m_rightCount = 0;
    bool m_finished = false, m_highlight = true;
};

} // namespace qv::wordgames
