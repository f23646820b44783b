#pragma once
// Choosing among two to four options, without widgets: the options of a gap or a
// question (blank ones left out, the rest moved up with their flags), their shuffled
// order in the lettered slots A to D, the judging of a click on a slot, the answer
// given away when every option but one was chosen wrongly, and the two scores. Multi
// Gaps plays it over the gaps of the passage, Comprehension over its questions.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qv::mixgap {

// What a slot shows: not chosen, chosen right, chosen wrong, or given away as the answer.
enum class SlotState { Normal, Right, Wrong, Revealed };

// One gap or question.
struct QuizItem {
    QString question;               // the question's text (Comprehension)
    std::vector<QString> options;   // the options as stored, none blank; the first is the right one
    std::vector<int> flags;         // 1: that option is right as well
    std::vector<QString> shown;     // the text in slot A, B, C, D (as many as options)
    std::array<SlotState, 4> states{SlotState::Normal, SlotState::Normal, SlotState::Normal, SlotState::Normal};
    int wrongCount = 0;
    bool done = false;

    int optionCount() const { return static_cast<int>(options.size()); }
    bool anyRight() const;
};

// The options 1 to 4 of a gap or question as the exercise stores them, with their
// flags: an option whose text is blank (spaces only) is absent; the others move up in
// order, untrimmed, each with its own flag. None when fewer than two are present.
std::optional<QuizItem> TakeOptions(const std::array<QString, 4>& options, const std::array<int, 4>& flags);

class OptionQuiz {
public:
    // The items in order, each slot showing its options in stored order until shuffle().
    void reset(std::vector<QuizItem> items);
    // A fresh random order of every item's options in its slots (the source is seeded
    // from the clock first).
    void shuffle();

    int count() const { return static_cast<int>(m_items.size()); }
    const QuizItem& item(int j) const { return m_items.at(static_cast<size_t>(j - 1)); }   // j from 1

    enum class Outcome { Ignored, Wrong, Right };
    struct Judgement {
        Outcome outcome = Outcome::Ignored;
        int revealed = 0;   // the slot (1 to 4) given away after this wrong click; 0 none
        int written = 0;    // the option (1 to 4) that completes the item; 0 none
        bool finished = false;   // this click completed the last open item
    };
    // A click on slot s (1 to 4) of item j. Ignored on a slot the item does not show, on a
    // wrong slot, on an item with a right slot and on a done item. Right when the slot's
    // text equals option 1 exactly (case included), or else an option flagged right
    // (the lowest such); that option completes the item. A wrong click that leaves one
    // option untried gives away the first normal slot, A to D, and option 1 completes it.
    Judgement click(int j, int s);

    int doneCount() const { return m_done; }
    int firstTimeRight() const { return m_firstTimeRight; }
    int clicks() const { return m_clicks; }
    int rightClicks() const { return m_rightClicks; }
    bool finished() const { return count() > 0 && m_done == count(); }
    // Right clicks over all judged clicks, and items right at the first click over the
    // items done: Int(x × 100 + 0.5) per cent, 0 before any.
    int clickScore() const;
    int firstTimeScore() const;

private:
    std::vector<QuizItem> m_items;
    int m_done = 0, m_firstTimeRight = 0, m_clicks = 0, m_rightClicks = 0;
};

} // namespace qv::mixgap
