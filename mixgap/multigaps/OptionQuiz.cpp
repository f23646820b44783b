/*
 * Judges clicks on shuffled options and keeps the counts behind both scores. TakeOptions() builds
 * an item, reset() clears its play state and restores stored order, and shuffle() rearranges only
 * the shown texts. The stored options and flags therefore stay paired, and click() maps a slot
 * back to a stored option by its text. An item is done once it has a right click or its answer is
 * given away.
 */
#include "OptionQuiz.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include "mixgap/passagegaps/GapGames.h"

namespace qv::mixgap {

namespace {

bool Blank(const QString& s)
{
    // An empty string is blank too, but a tab makes an option count as present.
    for (QChar c : s)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

bool QuizItem::anyRight() const
{
    for (SlotState s : states)
        if (s == SlotState::Right)
            return true;
    return false;
}

std::optional<QuizItem> TakeOptions(const std::array<QString, 4>& options, const std::array<int, 4>& flags)
{
    QuizItem item;
    for (size_t k = 0; k < 4; ++k) {
        if (Blank(options[k]))
            continue;
        item.options.push_back(options[k]);
        item.flags.push_back(flags[k]);
    }
    if (item.optionCount() < 2)
        return std::nullopt;
    item.shown = item.options;
    return item;
}

void OptionQuiz::reset(std::vector<QuizItem> items)
{
    m_items = std::move(items);
    for (QuizItem& item : m_items) {
        item.shown = item.options;
        item.states.fill(SlotState::Normal);
        item.wrongCount = 0;
        item.done = false;
    }
    m_done = m_firstTimeRight = m_clicks = m_rightClicks = 0;
}

void OptionQuiz::shuffle()
{
    Randomize();
    for (QuizItem& item : m_items) {
        const std::vector<int> order = activity::ShuffleOrder(item.optionCount());
        for (size_t s = 0; s < order.size(); ++s)
            item.shown[s] = item.options[static_cast<size_t>(order[s])];
    }
}

OptionQuiz::Judgement OptionQuiz::click(int j, int s)
{
    Judgement out;
    if (j < 1 || j > count())
        return out;
    QuizItem& item = m_items[static_cast<size_t>(j - 1)];
    if (s < 1 || s > item.optionCount())
        return out;
    SlotState& slot = item.states[static_cast<size_t>(s - 1)];
    if (slot == SlotState::Wrong || item.anyRight() || item.done)
        return out;
    ++m_clicks;

    const QString& text = item.shown[static_cast<size_t>(s - 1)];
    // Texts are compared rather than slots, so duplicates are judged alike: if options 1 and 3
    // both read "in", either slot gives k = 1.
    int k = text == item.options[0] ? 1 : 0;
    for (int o = 2; k == 0 && o <= item.optionCount(); ++o)
        if (item.flags[static_cast<size_t>(o - 1)] == 1 && text == item.options[static_cast<size_t>(o - 1)])
            k = o;

    if (k == 0) {
        out.outcome = Outcome::Wrong;
        slot = SlotState::Wrong;
        ++item.wrongCount;
        // With four options the third wrong click meets this (4 == 3 + 1); with two, the first
        // does.
        if (item.optionCount() == item.wrongCount + 1) {
            for (int r = 1; r <= item.optionCount() && out.revealed == 0; ++r)
                if (item.states[static_cast<size_t>(r - 1)] == SlotState::Normal) {
                    item.states[static_cast<size_t>(r - 1)] = SlotState::Revealed;
                    out.revealed = r;
                }
            // The slot left over must show option 1, because a click on that text would have been
            // judged right.
            out.written = 1;
        }
    } else {
        out.outcome = Outcome::Right;
        if (item.wrongCount == 0)
            ++m_firstTimeRight;
        ++m_rightClicks;
        slot = SlotState::Right;
        out.written = k;
    }
    if (out.written > 0) {
        // Ignored clicks return earlier, so an item is counted here once.
        item.done = true;
        ++m_done;
        out.finished = m_done == count();
    }
    return out;
}

int OptionQuiz::clickScore() const { return RoundedPercent(m_rightClicks, m_clicks); }

int OptionQuiz::firstTimeScore() const { return RoundedPercent(m_firstTimeRight, m_done); }

} // namespace qv::mixgap
