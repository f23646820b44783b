#pragma once
// Gap Dialogue without a window: the lines split into words and the punctuation between
// them, the gaps of a level, what the learner has typed into each gap, Check and Free
// word, and the order in which the gaps take the focus.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qv::dialogue {

// The most words a line may have.
inline constexpr int kMaxLineWords = 20;

// The characters that count as letters when a line is split into words (exact,
// case-sensitive membership; digits count as letters). Central European (charset 238)
// or Western; lower maps a capital to its small letter.
QString GapLetterList(int fontCharset, const std::function<QString(const QString&)>& lower);

// One line split: its words (runs of letters) and the marks around them: slot 0 holds
// what stands before word 1, slot w what follows word w up to word w + 1 (punctuation
// and the spaces that go with it).
struct SplitLine {
    QString text;
    QStringList words;   // words[0] is word 1
    QStringList marks;   // marks[0] .. marks[words.size()]
};

struct SplitDialogue {
    std::vector<SplitLine> lines;
    int refusedLine = -1;   // the first line of more than 20 words (then lines stops before it)
};

// Splits the lines in order. Each line is counted first (runs between spaces and
// carriage returns; more than 20 refuse it), then split by the letter list; more than
// `maxWords` words (20 on the screen's word table) refuse it too. Whether the last
// character looked at was punctuation carries from one line to the next (it decides the
// space in front of a line's first mark).
SplitDialogue SplitDialogueLines(const QStringList& lines, const QString& letters, int maxWords = kMaxLineWords);

// Whether word w (from 1) of length n is a gap at a level (0 to 3).
bool IsGap(int level, int w, int length);
// The level a load starts at: 0 becomes 1 unless the learner stepped down to it.
int LevelAtLoad(int level, int zeroKept);
// The window's and the panel's colours of a level, as &HBBGGRR values.
struct LevelColours {
    unsigned form, panel;
};
LevelColours ColoursOfLevel(int level);

// The state of a gap.
enum class GapState { NotAGap, Open, Solved, Given };

// The outcome of Check.
struct CheckResult {
    int total = 0, right = 0;
    std::vector<int> changedLines;   // every line, in order
};
// What a keystroke in a gap box leads to.
struct TypingResult {
    QString text;            // the box's text after the rules
    std::optional<int> caret;// where the caret goes, when the rules move it
    bool moveOn = false;     // the gap ended with a space: the focus goes on
};

struct GapPlace {
    int line = -1, word = 0;   // word from 1
    bool valid() const { return line >= 0; }
};

class GapDialogueGame {
public:
    // A board of the split lines at a level.
    void start(const SplitDialogue& split, int level);

    int level() const { return m_level; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    int wordCount(int line) const;
    const SplitLine& line(int k) const { return m_lines.at(static_cast<size_t>(k)).split; }
    QString word(int line, int w) const;          // w from 1
    QString slot(int line, int w) const;          // w from 0
    GapState state(int line, int w) const;
    bool isOpen(int line, int w) const { return state(line, w) == GapState::Open; }
    bool isShownWord(int line, int w) const { return state(line, w) != GapState::Open; }
    QString typed(int line, int w) const;         // what the gap's box holds
    int gapCount() const;

    // The marks that open word w (from 1), written against it: for word 1 all of slot 0,
    // for a later word what follows the last space of the slot before it ("¿" of
    // "Hola, ¿qué"). They belong to the word, not to the one before.
    QString lead(int line, int w) const;
    // What follows word w up to the next word's lead (", " of "Hola, ¿qué").
    QString tail(int line, int w) const;
    // The text a word's label shows: for a shown word its lead, the word (as typed when
    // solved) and its tail; for an open gap only its tail.
    QString labelText(int line, int w) const;
    // The word as a shown word's label shows it (as typed when solved), between its lead
    // and its tail.
    QString shownWord(int line, int w) const;
    // Whether word w's lead stands on its own in front of its box (an open gap; for
    // word 1 always, even when slot 0 is empty).
    bool leadShown(int line, int w) const;

    // The learner's text in a box, with the typing rules: a first letter typed again is
    // taken back (unless the word itself doubles it), and a text that ends in a space is
    // trimmed and moves on. caret is where the caret stands after the keystroke.
    TypingResult type(int line, int w, const QString& text, int caret, const std::function<QString(const QString&)>& lower);
    // The next open gap after (line, w): later in the same line, then in the lines after.
    GapPlace nextOpenGap(int line, int w) const;

    // Check: a box whose trimmed text is the trimmed word solves its gap (a solved gap
    // stays solved); any other is set back to its first letter (a given word too, which
    // therefore stays wrong).
    CheckResult check();
    // Free word: the first open gap whose box does not already hold its word is given;
    // none: nothing happens.
    GapPlace freeWord();

    // Check's message: prompt and title.
    struct Message {
        QString prompt, title;
    };
    static Message CheckMessage(const CheckResult& r, const std::function<QString(int)>& activityText);

private:
    struct Line {
        SplitLine split;
        std::vector<GapState> states;   // by word, from 1 (index 0 unused)
        std::vector<QString> typed;
    };
    int m_level = 1;
    std::vector<Line> m_lines;
};

} // namespace qv::dialogue
