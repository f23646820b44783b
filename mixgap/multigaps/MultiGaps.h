#pragma once
// Multi Gaps without widgets: the gaps of the exercise's multiple-choice section placed
// in the passage with this activity's own punctuation, their options in the slots, and
// a judged click written into the passage.
#include "OptionQuiz.h"
#include "mixgap/passagegaps/GapPlacement.h"

namespace qv::mixgap {

// The characters Multi Gaps takes as punctuation next to a word, by charset (the double
// quote is added to either table). A line feed before a word always counts.
QString MultiGapPunctuation(int fontCharset);
WordEdges MultiGapEdges(int fontCharset);

// A gap as the exercise stores it: its options 1 to 4 with their flags and its position.
struct StoredChoiceGap {
    std::array<QString, 4> options;
    std::array<int, 4> flags{};
    int position = 0;
};

class MultiGaps {
public:
    // Keeps the gaps with at least two options, places them in the passage (a gap whose
    // first option is not found as a whole word near enough is left out) and numbers
    // them; the options stay in stored order until quiz().shuffle(). False when no gap
    // is left.
    bool start(const QString& passage, const std::vector<StoredChoiceGap>& section, const WordEdges& edges);

    const GapPassage& passage() const { return m_passage; }
    OptionQuiz& quiz() { return m_quiz; }
    const OptionQuiz& quiz() const { return m_quiz; }
    int count() const { return m_quiz.count(); }

    struct Result {
        OptionQuiz::Judgement judgement;
        GapPassage::Replaced replaced;   // the mark that took the answer (length -1: none)
    };
    // A click on slot s for gap j; a gap completed by it takes its option into the
    // passage as "[NN] " and the option's own text.
    Result click(int j, int s);

private:
    GapPassage m_passage;
    OptionQuiz m_quiz;
};

} // namespace qv::mixgap
