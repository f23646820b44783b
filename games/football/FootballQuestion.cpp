/*
 * Holds the state of one question: the pair asked, the answers in their slots and the clock. After
 * setUp, ask opens a question, and soundHeard, tick and click then act on it through the shared
 * open, enabled, running and waiting flags. A right click changes nothing here; the caller has to
 * call close. The two free functions at the end work out, for a given scale, where the answers
 * stand.
 */
#include "FootballQuestion.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::football {

void FootballQuestion::setUp(std::vector<QString> answers)
{
    m_answers = std::move(answers);
    // Must follow the move, because pairs() is the size of the new list.
    m_cycle.reset(pairs());
    m_slots.clear();
    m_open = false;
}

void FootballQuestion::ask(int difficulty, Sound sound)
{
    const int n = pairs();
    m_slots.clear();
    m_open = false;
    if (n == 0) return;
    m_sound = sound;
    m_item = m_cycle.draw();
    const int count = std::min(n, kMostAnswers);
    m_slots.assign(static_cast<size_t>(count), Slot{});
    m_rightSlot = static_cast<int>(std::floor(Rnd() * count));
    std::vector<bool> used(static_cast<size_t>(n), false);
    m_slots[static_cast<size_t>(m_rightSlot)] = {m_item, m_answers[static_cast<size_t>(m_item)], true};
    used[static_cast<size_t>(m_item)] = true;
    // Every other slot the answer of another pair, all pairs different.
    for (int s = 0; s < count; ++s) {
        if (s == m_rightSlot) continue;
        int k;
        do {
            // Draws again until it hits an unused pair. The loop ends because count is at most n,
            // so at least one pair is still free while a slot is empty.
            k = static_cast<int>(std::floor(Rnd() * n));
        } while (used[static_cast<size_t>(k)]);
        used[static_cast<size_t>(k)] = true;
        m_slots[static_cast<size_t>(s)] = {k, m_answers[static_cast<size_t>(k)], true};
    }
    m_open = true;
    m_enabled = true;
    // Difficulty 1 gives 1000 ms a step, 3 gives 600 and 5 gives 200.
    m_interval = 1200 - 200 * std::clamp(difficulty, 1, 5);
    resetClock(sound == Sound::None);
}

void FootballQuestion::resetClock(bool running)
{
    m_step = 0;
    m_handSteps = 0;
    m_running = running;
    m_waiting = !running;
    ++m_restarts;
}

void FootballQuestion::soundHeard()
{
    if (!m_open || m_running || !m_waiting) return;
    m_running = true;
    m_waiting = false;
    ++m_restarts;
}

FootballQuestion::Tick FootballQuestion::tick()
{
    if (!m_open || !m_running) return Tick::None;
    if (m_step == 0) {
        m_enabled = true;
        m_step = 1;
        return Tick::Enabled;
    }
    // The first tick of a turn only enables the answers, so the hand runs one tick behind: the
    // second tick shows step 1, and the thirteenth shows step 12 and returns TimeUp.
    m_handSteps = m_step;
    if (m_step < games::kClockSteps) {
        ++m_step;
        return Tick::Moved;
    }
    // The hand is back at 12 o'clock: the other team's turn begins at the next tick, or
    // for Sound Match pairs once the sound has been heard again.
    m_step = 0;
    m_enabled = false;
    if (m_sound == Sound::SoundMatch) {
        m_running = false;
        m_waiting = true;
    }
    return Tick::TimeUp;
}

FootballQuestion::Answer FootballQuestion::click(int slot)
{
    if (!m_open || !m_enabled || !slotShown(slot)) return Answer::Ignored;
    // Compares the answer text and not the pair, so another pair with the same text also counts as
    // right.
    if (m_slots[static_cast<size_t>(slot)].answer == rightAnswer()) return Answer::Right;
    m_slots[static_cast<size_t>(slot)].shown = false;
    // With a sound the answers stay off until the first tick after it has been heard; without one
    // they respond at once.
    if (m_sound != Sound::None) m_enabled = false;
    resetClock(m_sound == Sound::None);
    return Answer::Wrong;
}

void FootballQuestion::close()
{
    m_open = false;
    m_running = false;
    m_waiting = false;
}

const QString& FootballQuestion::rightAnswer() const
{
    static const QString none;
    return m_item >= 0 && m_item < pairs() ? m_answers[static_cast<size_t>(m_item)] : none;
}

const QString& FootballQuestion::answer(int slot) const
{
    static const QString none;
    return slot >= 0 && slot < answerCount() ? m_slots[static_cast<size_t>(slot)].answer : none;
}

int FootballQuestion::pairOfSlot(int slot) const
{
    return slot >= 0 && slot < answerCount() ? m_slots[static_cast<size_t>(slot)].pair : -1;
}

bool FootballQuestion::slotShown(int slot) const
{
    return slot >= 0 && slot < answerCount() && m_slots[static_cast<size_t>(slot)].shown;
}

games::HandOffset FootballQuestion::hand() const
{
    return m_handSteps == 0 ? games::HandOffset{} : games::ClockHandSteps()[static_cast<size_t>(m_handSteps - 1)];
}

} // namespace qv::football

namespace qv::football {

Box AnswerPicturePlace(int n, int i, double s, int x0)
{
    // The design places of the pictures: rows of three from (3360, 1440).
    static constexpr double kLefts[3] = {3360, 5280, 7080};
    static constexpr double kTops[4] = {1440, 3000, 4560, 6120};
    const double a = 7200 * s - 1440 * s;   // from the first row down to Restart
    const int column3 = i % 3, row3 = i / 3;
    if (n >= 10) {
        const double w = 1485 * s;
        return {x0 + 3360 * s + column3 * (w + 360 * s), kTops[std::min(row3, 3)] * s, w, 1215 * s};
    }
    if (n >= 7) {
        // At scale 1, a is 5760 and h is (5760 - 720) / 3 = 1680, so the rows start at 1440, 3480
        // and 5520.
        const double w = 1485 * s, h = (a - 720 * s) / 3;
        return {x0 + 3360 * s + column3 * (w + 360 * s), 1440 * s + row3 * (h + 360 * s), w, h};
    }
    if (n >= 4) {
        const double w = 2047.5 * s;
        const double left = x0 + 3720 * s + (i % 2) * (w + 360 * s);
        if (n >= 5) {
            const double h = (a - 720 * s) / 3;
            return {left, 1440 * s + (i / 2) * (h + 360 * s), w, h};
        }
        const double h = (a - 360 * s) / 3;
        return {left, 1440 * s + (i / 2) * (h + 360 * s) + h / 2 - 360 * s, w, h};
    }
    if (n >= 2) {
        // Squares centred under Play (3240, 5415 wide).
        const double side = (a - (360.0 * n - 360) * s) / n;
        // Two answers at scale 1 give squares of (5760 - 360) / 2 = 2700, the first at left 3240 +
        // (5415 - 2700) / 2 = 4597.5.
        return {x0 + 3240 * s + (5415 * s - side) / 2, 1440 * s + i * (side + 360 * s), side, side};
    }
    return {x0 + kLefts[0] * s, kTops[0] * s, 1455 * s, 1215 * s};
}

Rows AnswerRows(PromptKind prompt, int n, double s)
{
    // Under the question text (the first picture row's top), under Play (600 + 495) or
    // under the question picture (180 + 1695).
    const double top = prompt == PromptKind::Text ? 1440 * s
                       : prompt == PromptKind::Sound ? (600 + 495 + 120) * s
                                                     : (180 + 1695 + 180) * s;
    const int rows = std::max(1, n);
    // Four text answers at scale 1: (7680 - 1440 + 120) / 4 - 120 = 1470 high, and the last row
    // ends at 7680.
    return {top, (7680 * s - top + 120 * s) / rows - 120 * s};
}

} // namespace qv::football
