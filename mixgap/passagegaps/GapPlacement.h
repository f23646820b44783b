#pragma once
// Gaps in a passage, without widgets: the passage text the gap activities show, the
// placing of every gap at the whole-word occurrence of its answer nearest its stored
// position, the numbered marks, writing an answer into a mark and which gap a click in
// the passage means. The punctuation that may stand next to a whole word is a
// parameter, so that every gap activity places its gaps with its own table.
//
// Positions follow the passage text as built here: every line end is CR LF (two
// characters). A gap's mark position is the 1-based place of its "[" (which is at the
// same time the 0-based start of its highlight, just after the "[").
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::mixgap {

// The passage as the gap activities show it: each word (its line-break marks taken out)
// and a space, then a line end per mark it carried; no leading spaces; square brackets
// turned into parentheses, so that "[" only ever opens a gap mark (a passage that gets
// no marks may keep them: roundBrackets false).
QString BuildGapPassage(const std::function<QString(int)>& word, int words, bool roundBrackets = true);

// The characters besides the space (and the double quote, always) that may stand next
// to a whole word.
struct WordEdges {
    QString punctuation;
    // A line feed before the word counts from this character of the text on (the
    // passage-gap activities: the third).
    int lineFeedFrom = 3;
    bool edge(QChar c) const { return c == u' ' || c == u'"' || punctuation.contains(c); }
};

// What placing looks for: the gap's first answer (empty: no answer) and its stored
// position (the target of the search).
struct GapTarget {
    QString answer;
    int position = 0;
};

// The whole-word occurrences of `answer` in `text` (1-based positions), the first
// `limit` of them. An occurrence that touches a gap mark already in the text is none.
std::vector<int> WholeWordCandidates(const QString& text, const QString& answer, const WordEdges& edges,
                                     int limit = 100);
// The candidate nearest to `target` (the earliest on a tie) among those nearer than the
// text's length; 0 when there is none.
int NearestCandidate(const std::vector<int>& candidates, int target, int textLength);

inline const QString kUnnumberedMark = QStringLiteral("[###xx###]");
inline constexpr int kMarkLength = 10;
// "[NN......]": the open mark of gap n.
QString OpenMark(int number);
// "NN": a gap number as two digits.
QString GapNumber(int number);

struct GapPlacement {
    QString text;                  // the passage with its numbered marks
    std::vector<int> kept;         // the index (into the targets) of each placed gap, in passage order
    std::vector<int> markPosition; // the 1-based position of each placed gap's "["
};

// Places the gaps in order: a gap without an answer, whose answer is not found as a
// whole word, whose nearest occurrence is not near enough, or whose occurrence starts
// before the previous placed gap's mark is dropped. Then the marks are numbered 01, 02…
// in passage order.
GapPlacement PlaceGaps(QString text, const std::vector<GapTarget>& targets, const WordEdges& edges);

// A placed gap as the passage shows it.
struct PassageGap {
    int markPosition = 0;   // 1-based place of its "["
    int highlight = 0;      // 0-based start of its highlight (GapTextPos)
    int highlightLength = 8;// the digits and dots of an open mark, then the answer written in
    bool done = false;
};

// The passage with its gaps: filling marks and finding the gap a click chose.
class GapPassage {
public:
    void reset(GapPlacement placement);
    const QString& text() const { return m_text; }
    int count() const { return static_cast<int>(m_gaps.size()); }
    const PassageGap& gap(int j) const { return m_gaps.at(static_cast<size_t>(j - 1)); }   // j from 1
    int doneCount() const { return m_done; }
    bool allDone() const { return m_done == count(); }

    // Writes `answer` into the open mark of gap j as `head` + answer, where head holds
    // the "[" and the gap's number ("[NN] ", "[NN=L] "). The highlight moves to the
    // answer; the later gaps move by the change in length. Returns the 0-based start
    // and the length of the text that replaced the mark, so that a box showing the
    // passage can follow; nothing happens to a done gap (length -1).
    struct Replaced {
        int start = 0;
        int length = -1;
        QString with;
    };
    Replaced fill(int j, const QString& head, const QString& answer);

    // The gap a mouse release left its caret (or selection) in: s 0-based start,
    // l length. 0 when it is in no gap.
    int gapAt(int selStart, int selLength) const;

private:
    QString m_text;
    std::vector<PassageGap> m_gaps;
    int m_done = 0;
};

} // namespace qv::mixgap
