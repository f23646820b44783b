/*
 * Supplies the keyboard as plain tables and lookups, chosen by charset: what an answer hides,
 * where each key stands and which characters it types. KeyboardLayout produces the list that the
 * other lookups work on, one cell at a time or one key at a time. Both layouts hold the same 70
 * keys by group and index, so a key reference stays valid in either and only caption, place and
 * visibility differ. The tables are built on first use and shared afterwards.
 */
#include "TypingKeys.h"
#include "core/runtime/CodePage.h"

namespace qv::activity {

namespace {

// Characters given by their Windows-1250 codes, decoded once.
QString FromCentralEuropean(std::initializer_list<unsigned char> codes)
{
    QByteArray bytes;
    for (unsigned char c : codes) bytes.append(static_cast<char>(c));
    return DecodeSingleByte(bytes, CodePage::Windows1250);
}

const QString& WesternAlphabet()
{
    static const QString table = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                 + QStringLiteral(u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸ") + QStringLiteral(u"ßœæ")
                                 + QStringLiteral(u"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ") + QStringLiteral("0123456789");
    return table;
}

const QString& CentralEuropeanAlphabet()
{
    static const QString table =
        QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZÄäËëÖöÜü0123456789ß")
        // The Polish letters.
        + FromCentralEuropean({165, 198, 202, 163, 209, 211, 140, 143, 175, 185, 230, 234, 179, 241, 243, 156, 159, 191})
        // Capitals of the other languages, each with its small letter.
        + FromCentralEuropean({193, 225, 200, 232, 207, 239, 201, 233, 204, 236, 188, 190, 197, 229, 205, 237, 210,
                               242, 211, 243, 212, 244, 192, 224, 138, 154, 141, 157, 218, 250, 221, 253, 142, 158});
    return table;
}

// The Central European special keys 1..30, ten to a row.
const QString& CentralEuropeanSpecials()
{
    static const QString keys = FromCentralEuropean({185, 225, 228, 230, 232, 239, 233, 234, 235, 236,   //
                                                     237, 179, 190, 229, 241, 242, 243, 244, 246, 224,   //
                                                     154, 156, 223, 157, 250, 252, 253, 158, 159, 191});
    return keys;
}

// The Western special keys: caption, row and column by index 0..33. Three places hold
// two keys (ð under ñ, ÷ under ø, þ under ÿ).
struct SpecialCell {
    char16_t caption;
    int row, column;
};
// The index is the key's identity, so the entries must keep their order. ß stands apart at row 2,
// column 10, the last cell before the letters, which begin at column 11 in that row.
constexpr SpecialCell kWesternSpecials[kSpecialKeys] = {
    {u'ß', 2, 10},                                                                           // 0
    {u'à', 0, 0}, {u'á', 0, 1}, {u'â', 0, 2}, {u'ã', 0, 3}, {u'ä', 0, 4},                    // 1-5
    {u'å', 0, 5}, {u'æ', 0, 6}, {u'ç', 0, 7}, {u'è', 0, 8}, {u'é', 0, 9},                    // 6-10
    {u'ê', 1, 0}, {u'ë', 1, 1}, {u'ì', 1, 2}, {u'í', 1, 3}, {u'î', 1, 4}, {u'ï', 1, 5},      // 11-16
    {u'ð', 1, 6}, {u'ñ', 1, 6}, {u'ò', 1, 7}, {u'ó', 1, 8}, {u'ô', 1, 9},                    // 17-21
    {u'õ', 2, 0}, {u'ö', 2, 1}, {u'÷', 2, 3}, {u'ø', 2, 3}, {u'ù', 2, 4}, {u'ú', 2, 5},      // 22-27
    {u'û', 2, 6}, {u'ü', 2, 7}, {u'ý', 2, 8}, {u'þ', 2, 9}, {u'ÿ', 2, 9}, {u'œ', 2, 2},      // 28-33
};

} // namespace

int KeyCount(KeyGroup group)
{
    switch (group) {
    case KeyGroup::Special: return kSpecialKeys;
    case KeyGroup::Letter: return kLetterKeys;
    case KeyGroup::Digit: return kDigitKeys;
    }
    return 0;
}

QString AlphabetTable(int fontCharset)
{
    // Only the one charset value picks the Central European table; an unknown charset falls back
    // to the Western one, as it does in KeyboardLayout. The two choices must agree, or answers
    // would hide characters that no key types.
    return fontCharset == kCentralEuropeanCharset ? CentralEuropeanAlphabet() : WesternAlphabet();
}

bool IsHiddenCharacter(QChar c, const QString& alphabet)
{
    return alphabet.contains(c, Qt::CaseSensitive);
}

std::vector<KeyPlace> KeyboardLayout(int fontCharset)
{
    std::vector<KeyPlace> keys;
    const bool central = fontCharset == kCentralEuropeanCharset;
    for (int i = 0; i < kSpecialKeys; ++i) {
        KeyPlace k{{KeyGroup::Special, i}};
        if (!central) {
            k.caption = QString(QChar(kWesternSpecials[i].caption));
            k.row = kWesternSpecials[i].row;
            k.column = kWesternSpecials[i].column;
        } else if (i >= 1 && i <= 30) {
            k.caption = CentralEuropeanSpecials().at(i - 1);
            // Key 1 is the first character of the string, hence the i - 1. Key 12, for example,
            // takes character 11 and lands in row 1, column 1.
            k.row = (i - 1) / 10;
            k.column = (i - 1) % 10;
        } else {
            // Key 0 moves to key 1's place and hides; 31..33 hide where they are.
            k.caption = QString(QChar(kWesternSpecials[i].caption));
            k.row = i == 0 ? 0 : kWesternSpecials[i].row;
            k.column = i == 0 ? 0 : kWesternSpecials[i].column;
            // A hidden key stays in the list, so lookups by reference still find it, while
            // KeyAtCell passes over it.
            k.shown = false;
        }
        keys.push_back(k);
    }
    // Letters: a..i and j..r in columns 10-18 of rows 0 and 1, s..z in columns 11-18 of row 2.
    for (int i = 0; i < kLetterKeys; ++i) {
        const int row = i < 9 ? 0 : i < 18 ? 1 : 2;
        // Each group of letters counts its columns afresh: n (13) is in row 1 at 10 + 13 - 9 = 14,
        // s (18) starts row 2 at column 11, and z (25) ends it at column 18.
        const int column = row < 2 ? 10 + i - 9 * row : 11 + i - 18;
        keys.push_back({{KeyGroup::Letter, i}, QString(QChar(u'a' + i)), row, column});
    }
    // Digits fill columns 19 to 23, five to a row: 7 goes to row 1, column 21.
    for (int i = 0; i < kDigitKeys; ++i)
        keys.push_back({{KeyGroup::Digit, i}, QString(QChar(u'0' + i)), i / 5, 19 + i % 5});
    return keys;
}

std::optional<KeyRef> KeyAtCell(const std::vector<KeyPlace>& layout, int row, int column)
{
    std::optional<KeyRef> top;
    // The search runs on past the first match, so the last shown key in the cell wins, matching
    // the stacking. In the Western layout, row 1, column 6 gives ñ, not the ð beneath it.
    for (const KeyPlace& k : layout)
        if (k.shown && k.row == row && k.column == column) top = k.key;
    return top;
}

QString KeyCharacters(const KeyPlace& key)
{
    switch (key.key.group) {
    case KeyGroup::Letter: return QString(QChar(u'a' + key.key.index)) + QChar(u'A' + key.key.index);
    case KeyGroup::Digit: return QString(QChar(u'0' + key.key.index));
    case KeyGroup::Special: break;
    }
    if (key.caption == QStringLiteral(u"ß")) return key.caption;
    // One character's capital: a caption whose capital is not one character keeps itself.
    const QString upper = key.caption.toUpper();
    // The length test keeps a capital that grows to several characters from adding letters the key
    // does not type. For è the result is "èÈ".
    return upper.size() == key.caption.size() ? key.caption + upper : key.caption;
}

std::optional<KeyRef> MapPhysicalKey(int keyCode)
{
    // Keypad codes are shifted onto the digit codes first, so the next test handles both: 100
    // becomes 52, which is digit 4.
    if (keyCode >= kKeypadDigitCode0 && keyCode <= kKeypadDigitCode0 + 9) keyCode -= 48;
    if (keyCode >= '0' && keyCode <= '9') return KeyRef{KeyGroup::Digit, keyCode - '0'};
    if (keyCode >= 'A' && keyCode <= 'Z') return KeyRef{KeyGroup::Letter, keyCode - 'A'};
    return std::nullopt;
}

KeyColours NormalKeyColours(KeyGroup group)
{
    switch (group) {
    case KeyGroup::Letter: return {0xFFFFFF, 0xC0C0C0};
    case KeyGroup::Digit: return {0xFFC0C0, 0xBB6C6C};
    case KeyGroup::Special: return {0x80FFFF, 0xC0C0};
    }
    return {0xFFFFFF, 0xC0C0C0};
}

} // namespace qv::activity
