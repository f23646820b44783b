#pragma once
// 1 in 3: the passage is cut by width into parts short enough for one line of a choice
// row; for each part the learner is shown the right part and two other parts of the
// passage and picks the one that comes next. A right pick adds the part to the rebuilt
// text and moves on; a wrong pick only rules its choice out. The score is the share of
// right picks among all picks. No widgets here: the window draws what this says.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace qv::mixgap {

// The width of a text in twips, as the window measures it (Arial 16 points, bold).
using TextWidth = std::function<double(const QString&)>;

// The passage cut into parts.
struct PassageParts {
    std::vector<QString> shown;    // each part as the choices show it (breaks as "///")
    std::vector<QString> source;   // the same words as stored, for the rebuilt text
    int count() const { return static_cast<int>(shown.size()); }
    // The number of different texts among the parts.
    int distinctCount() const;
};

// The words as the choices show them: a double break mark as one, a mark as "///".
QString DisplayWord(const QString& word);

// Cuts words 1..n (word(i)) into parts: word by word while the part with one more space
// and the next word measures less than the limit less 2000 twips (a part takes at least
// one word). The limit starts at 10000 and comes down (by 1000 to 5000, then by 200)
// until there are at least ten parts, or until every part is a single word.
PassageParts CutPassage(const std::function<QString(int)>& word, int n, const TextWidth& width);

class OneInThreeGame {
public:
    // What a pick did.
    enum class Pick { Ignored, Wrong, Right, Finished };

    // Fewer than three different parts cannot give three different choices.
    static bool playable(const PassageParts& parts) { return parts.distinctCount() >= 3; }

    // A new game over the parts: the three choices of every part drawn (the right one in
    // a random slot, two other parts of different texts in the others), no picks yet.
    // The parts must be playable.
    void start(PassageParts parts);

    const PassageParts& parts() const { return m_parts; }
    int partCount() const { return m_parts.count(); }
    // The part to pick next, 1..P; P + 1 once the text is complete.
    int currentPart() const { return m_current; }
    bool finished() const { return m_current > partCount(); }
    // The three choices of part v (1..P).
    const std::array<QString, 3>& choices(int part) const { return m_choices.at(static_cast<size_t>(part - 1)); }
    // Whether choice k of the current part is still open (a wrong pick rules it out).
    bool choiceOpen(int k) const { return !finished() && m_open.at(static_cast<size_t>(k)); }
    // The learner picks choice k (0..2) of the current part.
    Pick pick(int k);

    int clicks() const { return m_clicks; }
    int rightClicks() const { return m_right; }
    // Int(right / clicks x 100); 0 before any pick.
    int score() const;
    // The rebuilt text so far: the right parts as stored, line breaks for the marks,
    // never starting with a blank.
    const QString& rebuilt() const { return m_rebuilt; }

private:
    void draw();

    PassageParts m_parts;
    std::vector<std::array<QString, 3>> m_choices;
    std::array<bool, 3> m_open{true, true, true};
    int m_current = 1;
    int m_clicks = 0;
    int m_right = 0;
    QString m_rebuilt;
};

} // namespace qv::mixgap
