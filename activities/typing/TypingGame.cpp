/*
 * Runs the typing game without drawing anything. Dealing masks the answers, builds the key layout
 * and zeroes the counts; selecting names the item that takes the typing; a press then compares its
 * key with the first character still masked. The masked text is also the typing position, since a
 * right key uncovers its leftmost mask character. A game must be dealt before keys are pressed,
 * because the layout they are looked up in is built there.
 */
#include "TypingGame.h"
#include "activities/frame/BoardLayout.h"
#include "core/services/fonts/Fonts.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

QString MaskAnswer(const QString& answer, const QString& alphabet, int* hidden)
{
    QString masked;
    int n = 0;
    for (QChar c : answer) {
        if (IsHiddenCharacter(c, alphabet)) {
            masked.append(QChar(kMaskCharacter));
            ++n;
        } else {
            masked.append(c);
        }
    }
    if (hidden) *hidden = n;
    return masked;
}

int ScorePercent(int found, int presses)
{
    // Integer division drops the fraction: 2 right out of 3 presses score 66. Without a counted
    // press the score is 0, so nothing is divided by zero.
    return presses > 0 ? (100 * found) / presses : 0;
}

void TypingGame::deal(const std::vector<std::pair<QString, QString>>& items, int fontCharset, PhysicalEnterRule rule)
{
    m_items.clear();
    m_layout = KeyboardLayout(fontCharset);
    m_keys.ResetKeyColours();
    m_rule = rule;
    m_current = 0;
    m_totalHidden = m_totalFound = m_presses = 0;
    m_nextOnEnter = true;
    const QString alphabet = AlphabetTable(fontCharset);
    for (const auto& [prompt, answer] : items) {
        // press finds its place by searching for the mask character, so the answer itself must not
        // contain one.
        TypingItem item{prompt, MaskCharacterAsBlank(answer)};
        item.masked = MaskAnswer(item.answer, alphabet, &item.hidden);
        m_totalHidden += item.hidden;
        m_items.push_back(item);
    }
}

void TypingGame::select(int i, bool enterMovesOn)
{
    if (i < 0 || i >= count()) return;
    if (enterMovesOn) m_nextOnEnter = true;
    m_current = i;
    m_keys.ResetKeyColours();
}

std::optional<int> TypingGame::enterTarget() const
{
    if (m_nextOnEnter && m_current < count() - 1) return m_current + 1;
    return std::nullopt;
}

int TypingGame::highlightStep()
{
    if (count() > 0) m_current = (m_current + 1) % count();
    return m_current;
}

const KeyPlace& TypingGame::place(const KeyRef& key) const
{
    for (const KeyPlace& k : m_layout)
        if (k.key == key) return k;
    return m_layout.front();
}

TypingGame::Press TypingGame::press(const KeyRef& key, KeySource source)
{
    Press result;
    if (m_items.empty()) return result;
    if (source == KeySource::OnScreen) m_nextOnEnter = false;
    // A physical key marked wrong is no press at all.
    if (source == KeySource::Physical && m_keys.IsKeyWrong(key)) return result;
    if (source == KeySource::Physical && m_rule == PhysicalEnterRule::Always) m_nextOnEnter = false;

    TypingItem& item = m_items[static_cast<size_t>(m_current)];
    // Masking works character by character, so both texts are equally long and this index fits
    // either. For "cat" with the c found it is 1, and the wanted character is a.
    const qsizetype at = item.masked.indexOf(QChar(kMaskCharacter));
    if (at < 0) return result;   // the item is complete
    if (source == KeySource::Physical) m_nextOnEnter = false;
    // Only an on-screen key gets here while marked wrong. Repeating it is not counted, though the
    // click has already stopped Enter from moving on.
    if (m_keys.IsKeyWrong(key)) return result;

    const QChar c = item.answer.at(at);
    if (KeyCharacters(place(key)).contains(c, Qt::CaseSensitive)) {
        item.masked[at] = c;
        ++item.found;
        ++m_totalFound;
        m_keys.ResetKeyColours();
        result.outcome = Outcome::Correct;
    } else {
        m_keys.MarkKeyWrong(key);
        result.outcome = Outcome::Wrong;
    }
    ++m_presses;
    if (result.outcome == Outcome::Correct && item.complete()) {
        result.itemComplete = true;
        m_nextOnEnter = true;
    }
    result.finished = result.outcome == Outcome::Correct && finished();
    return result;
}

TypeLineLayout ComputeTypeLines(int lines)
{
    lines = std::clamp(lines, 1, 16);
    // The 16 lines' design: the first at 600, 360 apart.
    const RowBand band = ComputeRowBand(lines, {.top = 600, .bottom = 600 + 16 * 360, .baseGap = 30,
                                                .rounding = PitchRounding::Unrounded});
    // The size stays 24 up to 6 lines, then loses a point per line: 23 at 7 lines, 14 at 16.
    return {band.top, band.pitch, band.gap, std::min(24.0, 30.0 - lines)};
}

double ProgressFillWidth(double frameWidth, double layoutScale, int found, int hidden)
{
    if (hidden <= 0) return 0;
    // With a frame of 1815 at scale 1 and 3 of 12 characters found, 1795 * 3 / 12 = 448.75 gives
    // 448.
    return std::floor((frameWidth - 20 * layoutScale) * found / hidden);
}

bool Blink::tick()
{
    if (++m_ticks % 10 != 0) return false;
    m_on = !m_on;
    return true;
}

} // namespace qv::activity
