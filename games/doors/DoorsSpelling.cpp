/*
 * Runs the two spelling questions of a door, the anagram and the typed answer. Each ask() puts
 * gaps into a copy of the answer, and the first gap left is the letter wanted next. A right letter
 * fills it, while a wrong one or a lampTick() lights a lamp; once light() returns true the
 * question is lost and the full answer is shown. The anagram needs two calls for a letter: press()
 * accepts the tile and land() fills the gap.
 */
#include "DoorsSpelling.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "games/kit/LetterKit.h"
#include <algorithm>
#include <cmath>

namespace qv::doors {

// Level 1 gives 4 and level 2 gives 6, until the number of tile slots caps it.
int AnagramTileLimit(int level) { return std::min(2 * level + 2, AnagramDoor::kSlots); }
int TypingGapLimit(int level) { return std::min(2 * level + 2, 12); }

namespace {
const QChar kGap(kMaskCharacter);
int Draw(int n) { return static_cast<int>(std::floor(Rnd() * n)); }
} // namespace

void AnagramDoor::ask(const QString& answer, int level, const QString& alphabet, int fontCharset)
{
    // Gaps are found by searching for the mask character, so one in the answer itself would be
    // taken for a gap.
    m_answer = MaskCharacterAsBlank(answer).trimmed();
    m_fontCharset = fontCharset;
    m_lamps.reset();
    m_tiles.fill(QString());
    m_shown.fill(false);
    m_flying = -1;
    m_letters = static_cast<int>(games::LettersOf(m_answer, alphabet).size());
    m_limit = AnagramTileLimit(level);
    const int count = tileCount();
    m_hidden = games::HiddenRun(m_answer, alphabet, m_limit, games::DrawRunOffset(m_letters, m_limit));
    for (int k = 0; k < static_cast<int>(m_hidden.size()) && k < count; ++k) {
        int slot;
        // Draws until a slot is free; k stays below count, so there is one. Slots count from 1.
        do {
            slot = Draw(count) + 1;
        } while (m_shown[static_cast<size_t>(slot)]);
        m_shown[static_cast<size_t>(slot)] = true;
        // The letter sits at index 1 between two blanks, where press() reads it.
        m_tiles[static_cast<size_t>(slot)] =
            QLatin1Char(' ') + LowerCaseText(m_answer.mid(m_hidden[static_cast<size_t>(k)], 1)) + QLatin1Char(' ');
    }
    m_line = games::MaskPlaces(m_answer, m_hidden);
    m_nextGap = static_cast<int>(m_line.indexOf(kGap));
}

QString AnagramDoor::tileText(int slot) const
{
    return slot >= 1 && slot <= kSlots ? m_tiles[static_cast<size_t>(slot)] : QString();
}

bool AnagramDoor::tileShown(int slot) const { return slot >= 1 && slot <= kSlots && m_shown[static_cast<size_t>(slot)]; }

AnagramDoor::Press AnagramDoor::press(int slot)
{
    if (over() || !tileShown(slot) || m_nextGap < 0) return Press::Ignored;
    const QString expected = LowerCaseText(m_answer.mid(m_nextGap, 1));
    // Compares letters, not slots, so either of two equal tiles will do.
    if (tileText(slot).mid(1, 1) == expected) {
        m_flying = slot;
        return Press::Right;
    }
    if (m_lamps.light()) return fail();
    return Press::Wrong;
}

AnagramDoor::Press AnagramDoor::fail()
{
    m_shown.fill(false);
    m_flying = -1;
    m_line = m_answer;
    return Press::Failed;
}

AnagramDoor::Landing AnagramDoor::land()
{
    if (m_flying >= 1) m_shown[static_cast<size_t>(m_flying)] = false;
    m_flying = -1;
    // The letter comes from the answer, which keeps its capital although the tile shows it in
    // lower case.
    if (m_nextGap >= 0 && m_nextGap < m_line.size()) m_line[m_nextGap] = m_answer[m_nextGap];
    m_nextGap = static_cast<int>(m_line.indexOf(kGap));
    if (m_nextGap >= 0) return Landing::Placed;
    m_lamps.solve();
    return Landing::Solved;
}

bool AnagramDoor::lampTick()
{
    if (over()) return false;
    if (!m_lamps.light()) return false;
    fail();
    return true;
}

void TypingDoor::ask(const QString& answer, int level, const QString& alphabet)
{
    m_answer = MaskCharacterAsBlank(answer);
    m_display = m_answer;
    m_lamps.reset();
    m_marks.ResetKeyColours();
    auto typable = [&](QChar c) { return alphabet.contains(c, Qt::CaseInsensitive); };
    m_typable = static_cast<int>(std::count_if(m_answer.begin(), m_answer.end(), typable));
    const int limit = TypingGapLimit(level);
    // From the start, or from a drawn place when there are more than the level's gaps.
    const int from = m_typable <= limit ? 0 : Draw(m_typable - limit);
    int gaps = 0;
    // With 10 typable letters at level 2 the limit is 6 and the start is 0 to 3. Characters
    // outside the alphabet stay visible and use up no gap, and enough letters always follow the
    // start to fill the limit.
    for (qsizetype i = from; i < m_display.size() && gaps < limit; ++i) {
        if (!typable(m_answer[i])) continue;
        m_display[i] = kGap;
        ++gaps;
    }
}

int TypingDoor::nextGap() const { return static_cast<int>(m_display.indexOf(kGap)); }

TypingDoor::Key TypingDoor::press(const activity::KeyPlace& key)
{
    const int gap = nextGap();
    // A key already marked wrong costs no second lamp until a right letter clears the marks.
    if (over() || gap < 0 || m_marks.IsKeyWrong(key.key)) return Key::Ignored;
    if (activity::KeyCharacters(key).contains(m_answer[gap])) {
        m_display[gap] = m_answer[gap];
        m_marks.ResetKeyColours();
        if (nextGap() >= 0) return Key::Right;
        m_lamps.solve();
        return Key::Solved;
    }
    m_marks.MarkKeyWrong(key.key);
    if (!m_lamps.light()) return Key::Wrong;
    m_display = m_answer;
    return Key::Failed;
}

bool TypingDoor::lampTick()
{
    if (over()) return false;
    if (!m_lamps.light()) return false;
    // With no gap left in the display, later presses are ignored.
    m_display = m_answer;
    return true;
}

} // namespace qv::doors
