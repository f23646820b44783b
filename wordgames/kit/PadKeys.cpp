/*
 * Holds the key pad's rules apart from its widgets: a map of key states, the colours for a state
 * and group, and the places and characters of keys. The map stores only keys that differ from
 * Normal, so a missing key reads as Normal.
 */
#include "PadKeys.h"
#include "WordGameText.h"

namespace qv::wordgames {

KeyState KeyStates::state(const KeyRef& key) const
{
    const auto it = m_states.find(key);
    return it == m_states.end() ? KeyState::Normal : it->second;
}

void KeyStates::mark(const KeyRef& key, KeyState s)
{
    if (s == KeyState::Normal) m_states.erase(key);
    else m_states[key] = s;
}

// Bought keys keep their colour; the others fall back to Normal.
void KeyStates::resetColours()
{
    for (auto it = m_states.begin(); it != m_states.end();) {
        if (it->second == KeyState::Bought) ++it;
        else it = m_states.erase(it);
    }
}

activity::KeyColours PadKeyColours(KeyGroup group, KeyState state)
{
    // A state other than Normal decides the colours alone; the group counts only for Normal keys.
    switch (state) {
    case KeyState::Wrong: return activity::kWrongKeyColours;
    case KeyState::Bought:
    case KeyState::Hit: return {0x00FF00, 0x008000};
    case KeyState::Normal: break;
    }
    switch (group) {
    case KeyGroup::Letter: return {0xFFFFFF, 0xC0C0C0};
    case KeyGroup::Digit: return {0xFFC0C0, 0xBB6C6C};
    case KeyGroup::Special: return {0xFFC0FF, 0xFF80FF};
    }
    return {0xFFFFFF, 0xC0C0C0};
}

std::vector<KeyPlace> PadLayout(int fontCharset) { return activity::KeyboardLayout(fontCharset); }

QPointF PadCentralPlace(const KeyPlace& key, QPointF first)
{
    constexpr double kKey = 495;
    // Rows after the first move up by 15: row 1 lies 480 below the first key, row 2 lies 975.
    return {first.x() + key.column * (kKey - 15), first.y() + key.row * kKey - (key.row > 0 ? 15 : 0)};
}

// The result points into layout, so it is valid only while that vector is unchanged; null when no
// key matches.
const KeyPlace* FindKey(const std::vector<KeyPlace>& layout, const KeyRef& key)
{
    for (const KeyPlace& k : layout)
        if (k.key == key) return &k;
    return nullptr;
}

bool KeyMatches(const KeyPlace& key, QChar c) { return activity::KeyCharacters(key).contains(c); }

QString PassOverCharacters(const KeyPlace& key, int fontCharset)
{
    if (key.key.group == KeyGroup::Special) return LetterAlphabet(fontCharset);
    return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
}

} // namespace qv::wordgames
