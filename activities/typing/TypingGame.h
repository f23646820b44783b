#pragma once
// The Type activity's game, shared by the page of text lines and the page of pictures
// and sounds: the drawn items with their answers masked, the item that takes the
// typing, the typing step with its counts and score, the keys marked wrong, and whether
// Enter on the focus holder moves on. The windows draw it and forward the learner's keys.
#include "TypingKeys.h"
#include <QString>
#include <vector>

namespace qv::activity {

// An answer as shown: every character of the alphabet replaced by the mask character.
QString MaskAnswer(const QString& answer, const QString& alphabet, int* hidden = nullptr);

// The score: the whole percent of right presses among all counted presses.
int ScorePercent(int found, int presses);

// Where a press comes from: the physical keyboard or a click on an on-screen key.
enum class KeySource { Physical, OnScreen };

// How a physical key treats Enter: the page of lines stops Enter from moving on at any
// accepted key; the picture page only while the current item still hides a character.
enum class PhysicalEnterRule { Always, WhileOpen };

struct TypingItem {
    QString prompt;   // the text line's prompt, or the picture's or sound's path
    QString answer;
    QString masked;
    int hidden = 0;
    int found = 0;
    bool complete() const { return found == hidden; }
};

class TypingGame {
public:
    // The items in the order drawn (prompt or media, answer).
    void deal(const std::vector<std::pair<QString, QString>>& items, int fontCharset, PhysicalEnterRule rule);

    int count() const { return static_cast<int>(m_items.size()); }
    const TypingItem& item(int i) const { return m_items.at(static_cast<size_t>(i)); }
    int current() const { return m_current; }
    int totalHidden() const { return m_totalHidden; }
    int totalFound() const { return m_totalFound; }
    int presses() const { return m_presses; }
    int score() const { return ScorePercent(m_totalFound, m_presses); }
    bool finished() const { return m_totalFound == m_totalHidden; }
    bool nextOnEnter() const { return m_nextOnEnter; }
    const KeyMarks& keys() const { return m_keys; }
    const std::vector<KeyPlace>& layout() const { return m_layout; }

    // Makes item i the one that takes the typing; a selection from the prompt side (and
    // any move forward) lets Enter move on again. Every key is normal again.
    void select(int i, bool enterMovesOn);
    // Enter on the focus holder: the item after the current one, if Enter may move on
    // and there is one.
    std::optional<int> enterTarget() const;
    // After the finish, the highlight moves one line on (wrapping to the first).
    int highlightStep();
    // Enter on the focus holder moves on again (the picture page's Next).
    void letEnterMoveOn() { m_nextOnEnter = true; }
    // Every key normal again (a change of item).
    void resetKeys() { m_keys.ResetKeyColours(); }

    enum class Outcome { Ignored, Correct, Wrong };
    struct Press {
        Outcome outcome = Outcome::Ignored;
        bool itemComplete = false;   // this press completed the current item
        bool finished = false;       // this press found the last hidden character
    };
    // A key pressed while the current item takes the typing.
    Press press(const KeyRef& key, KeySource source);

private:
    const KeyPlace& place(const KeyRef& key) const;

    std::vector<TypingItem> m_items;
    std::vector<KeyPlace> m_layout;
    KeyMarks m_keys;
    PhysicalEnterRule m_rule = PhysicalEnterRule::Always;
    int m_current = 0;
    int m_totalHidden = 0, m_totalFound = 0, m_presses = 0;
    bool m_nextOnEnter = true;
};

// ---- The page of text lines ----------------------------------------------------------

// The lines' band at design scale: n lines share the 16 lines' place; the line
// numbers' size, and the start size for fitting the line texts.
struct TypeLineLayout {
    double top = 0;
    double pitch = 0;
    int gap = 0;
    double fontSize = 0;
    double boxHeight() const { return pitch - gap; }
    double lineTop(int i) const { return top + pitch * i; }
};
TypeLineLayout ComputeTypeLines(int lines);

// ---- The page of pictures and sounds ------------------------------------------------

// The progress fill's width: the frame less its rim, in the share found.
double ProgressFillWidth(double frameWidth, double layoutScale, int found, int hidden);

// The blinking after the finish: every tenth tick the colours change.
class Blink {
public:
    // One tick; true when the colours change on it.
    bool tick();
    bool on() const { return m_on; }

private:
    int m_ticks = 0;
    bool m_on = false;
};

} // namespace qv::activity
