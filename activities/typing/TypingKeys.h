#pragma once
// The typing keyboard as data: which characters an answer hides (the alphabet of the
// charset in force), the three groups of on-screen keys with their places on the key
// grid in the Western and the Central European layouts, the characters each key stands
// for, and how a key of the physical keyboard maps onto them. No widgets here.
#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace qv::activity {

// The charset of the Central European builds; every other charset has the Western keys.
inline constexpr int kCentralEuropeanCharset = 238;

// The three key groups, by their caption arrays: Label3 special, Label2 letter, Label4 digit.
enum class KeyGroup { Special, Letter, Digit };

struct KeyRef {
    KeyGroup group = KeyGroup::Letter;
    int index = 0;
    auto operator<=>(const KeyRef&) const = default;
};

inline constexpr int kLetterKeys = 26;
inline constexpr int kSpecialKeys = 34;
inline constexpr int kDigitKeys = 10;
int KeyCount(KeyGroup group);

// The characters an answer hides and the keys can type, for the charset.
QString AlphabetTable(int fontCharset);
bool IsHiddenCharacter(QChar c, const QString& alphabet);

// One key of a layout: its caption, its cell on the grid of 3 rows by 24 columns, and
// whether it is shown at all (the Central European layout hides four special keys).
struct KeyPlace {
    KeyRef key;
    QString caption;
    int row = 0;
    int column = 0;
    bool shown = true;
};

// Every key of the layout for the charset, in the order the keys are stacked at load
// (special keys, letter keys, digit keys, each by index): where two keys share a cell,
// the later one covers the earlier.
std::vector<KeyPlace> KeyboardLayout(int fontCharset);
// The key a learner sees and clicks at a cell, if any.
std::optional<KeyRef> KeyAtCell(const std::vector<KeyPlace>& layout, int row, int column);

// The characters a key stands for: a letter key its small and capital letter, a digit
// key its digit, a special key its caption and the caption's capital (ß only itself).
QString KeyCharacters(const KeyPlace& key);

// Windows key codes the mapping reads: keypad digits 96..105, digits 48..57, letters 65..90.
inline constexpr int kKeypadDigitCode0 = 96;
// The letter or digit key a physical key stands for, or none (every other key).
std::optional<KeyRef> MapPhysicalKey(int keyCode);

// The keys marked wrong; every other key shows its normal colours.
class KeyMarks {
public:
    bool IsKeyWrong(const KeyRef& key) const { return m_wrong.count(key) > 0; }
    void MarkKeyWrong(const KeyRef& key) { m_wrong.insert(key); }
    void ResetKeyColours() { m_wrong.clear(); }
    bool anyWrong() const { return !m_wrong.empty(); }

private:
    std::set<KeyRef> m_wrong;
};

// The key colours, &HBBGGRR: face and base, normal by group, and the wrong look.
struct KeyColours {
    unsigned face;
    unsigned base;
};
KeyColours NormalKeyColours(KeyGroup group);
inline constexpr KeyColours kWrongKeyColours = {0xFF, 0x80};

} // namespace qv::activity
