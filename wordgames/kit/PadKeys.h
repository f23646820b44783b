#pragma once
// The word games' key pad as data: the typing keyboard's keys and layouts, each key in
// one of four states (normal, wrong, bought, hit) with the colours that follow from it,
// the characters a key stands for, and where the Central European accented keys go.
// No widgets here.
#include "activities/typing/TypingKeys.h"
#include <QPointF>
#include <map>

namespace qv::wordgames {

using activity::KeyGroup;
using activity::KeyPlace;
using activity::KeyRef;

enum class KeyState { Normal, Wrong, Bought, Hit };

class KeyStates {
public:
    KeyState state(const KeyRef& key) const;
    void mark(const KeyRef& key, KeyState s);
    // Every key that is not bought goes back to normal (a hit too).
    void resetColours();

private:
    std::map<KeyRef, KeyState> m_states;
};

// Face and base colours (&HBBGGRR) of a key of a group in a state.
activity::KeyColours PadKeyColours(KeyGroup group, KeyState state);

// The pad's keys for the charset, stacked in load order (the typing keyboard's layout).
std::vector<KeyPlace> PadLayout(int fontCharset);
// A Central European accented key's place from key 1's: rows 495 apart less 15 from the
// second row on (6480, 6960, 7455 at design), 480 across.
QPointF PadCentralPlace(const KeyPlace& key, QPointF first);
// The key a letter or digit key's place in a layout names.
const KeyPlace* FindKey(const std::vector<KeyPlace>& layout, const KeyRef& key);

// Whether a character is one the key stands for (its caption in small letters or in
// capitals; ß only itself).
bool KeyMatches(const KeyPlace& key, QChar c);
// The characters a key may pass over in the text: the 62 plain letters and digits, or
// for an accented key the letter list of the charset.
QString PassOverCharacters(const KeyPlace& key, int fontCharset);

} // namespace qv::wordgames
