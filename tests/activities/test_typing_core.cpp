// The typing core of the Type pages without a window: what an answer hides in each
// charset, the keys of both layouts and what they type, the physical keys they stand
// for, the typing step with its counts, wrong keys and score, Enter's walk, the lines'
// band and the progress fill.
#include "activities/typing/TypeForm.h"
#include "activities/typing/TypingGame.h"
#include "core/services/fonts/Fonts.h"
#include "platform/LayoutKeys.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace typingcore {

using namespace qv;
using namespace qv::activity;

namespace {

// W is any charset without a table of its own; the size checks below use 0 and 1 for it. CE is the
// one charset with the Central European alphabet and layout.
constexpr int W = 0, CE = kCentralEuropeanCharset;

// The tables follow what the keyboards can type. ð and þ lie on covered Western keys and stay
// visible, and so do ř, ů, ő and ş, which have no Central European key. If a letter without a
// reachable key were hidden, its line could never be completed.
TEST(TypingAlphabet, WhatAnAnswerHidesInEachCharset)
{
    EXPECT_EQ(AlphabetTable(W).size(), 121);
    EXPECT_EQ(AlphabetTable(CE).size(), 123);
    EXPECT_EQ(AlphabetTable(1), AlphabetTable(W)) << "every charset but 238 has the Western table";
    // Hiding does not go by letter pairs: æ and œ are hidden in the Western table while Æ and Œ
    // stay visible, although their keys type both forms. A change to one case of a letter
    // therefore says nothing about the other.
    struct Case {
        int charset;
        char16_t c;
        bool hidden;
    } cases[] = {
        {W, u'a', true},  {W, u'Z', true},  {W, u'7', true},  {W, u'é', true},  {W, u'Ÿ', true},  {W, u'ÿ', true},
        {W, u'ß', true},  {W, u'œ', true},  {W, u'æ', true},  {W, u'Æ', false}, {W, u'Œ', false}, {W, u'Ð', false},
        {W, u'ð', false}, {W, u'Þ', false}, {W, u'þ', false}, {W, u'-', false}, {W, u' ', false}, {W, u'ł', false},
        {CE, u'ł', true}, {CE, u'Ł', true}, {CE, u'ż', true}, {CE, u'Ź', true}, {CE, u'č', true}, {CE, u'Ť', true},
        {CE, u'ĺ', true}, {CE, u'Ŕ', true}, {CE, u'ä', true}, {CE, u'ß', true}, {CE, u'ř', false}, {CE, u'ů', false},
        {CE, u'ő', false}, {CE, u'ş', false}, {CE, u'à', false}, {CE, u'ñ', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHiddenCharacter(QChar(c.c), AlphabetTable(c.charset)), c.hidden)
            << "charset " << c.charset << " " << QString(QChar(c.c)).toStdString();
}

TEST(TypingAlphabet, MaskingKeepsSpacesPunctuationAndUnhiddenLetters)
{
    const QChar m(kMaskCharacter);
    // The count is of hidden places, not of the answer's length. "x-ray 2" has seven characters,
    // but the hyphen and the space stay, which leaves x, r, a, y and 2, so 5. In "řeka" the first
    // letter is outside the Central European table, so only 3 are hidden.
    struct Case {
        QString answer;
        int charset;
        QString masked;
        int hidden;
    } cases[] = {
        {QStringLiteral("x-ray 2"), W, QString(m) + u'-' + m + m + m + u' ' + m, 5},
        {QStringLiteral(u"Æon!"), W, QStringLiteral(u"Æ") + m + m + u'!', 2},
        {QStringLiteral(u"¿Qué?"), W, QStringLiteral(u"¿") + m + m + m + u'?', 3},
        {QStringLiteral(u"Łódź"), CE, QString(4, m), 4},
        {QStringLiteral(u"řeka"), CE, QStringLiteral(u"ř") + m + m + m, 3},
        {QStringLiteral("..."), W, QStringLiteral("..."), 0},
        {QString(), W, QString(), 0},
    };
    for (const Case& c : cases) {
        // Starts at -1, a count that cannot occur, so the rows that hide nothing show that
        // MaskAnswer writes 0 itself and does not leave the variable as it was.
        int hidden = -1;
        EXPECT_EQ(MaskAnswer(c.answer, AlphabetTable(c.charset), &hidden), c.masked) << c.answer.toStdString();
        EXPECT_EQ(hidden, c.hidden) << c.answer.toStdString();
    }
}

// The key a learner sees at a cell, with its caption.
QString CaptionAt(int charset, int row, int column)
{
    // Goes through KeyAtCell rather than looking for a place by its position, so where two places
    // share a cell the caption is that of the key a press there would hit. A null string means
    // that the cell holds no key.
    const auto layout = KeyboardLayout(charset);
    const auto key = KeyAtCell(layout, row, column);
    if (!key) return QString();
    for (const KeyPlace& k : layout)
        if (k.key == *key) return k.caption;
    return QString();
}

// Each row is read cell by cell into one string, so a key that moves, disappears or changes
// caption shows up as a text difference. In the first two rows columns 0 to 9 are special keys, 10
// to 18 letters and 19 to 23 digits; the third row has no digits.
TEST(TypingKeyboard, BothLayoutsOnTheGrid)
{
    // Row by row as the learner reads them; "" for an empty cell.
    const QStringList western = {
        QStringLiteral(u"àáâãäåæçèéabcdefghi01234"),
        QStringLiteral(u"êëìíîïñòóôjklmnopqr56789"),
        QStringLiteral(u"õöœøùúûüýÿßstuvwxyz"),
    };
    // The blank in the third row is an empty cell at column 10. The Western row has ß there, its
    // eleventh special key, and s stands at column 11 in both layouts.
    const QStringList central = {
        QStringLiteral(u"ąáäćčďéęëěabcdefghi01234"),
        QStringLiteral(u"íłľĺńňóôöŕjklmnopqr56789"),
        QStringLiteral(u"šśßťúüýžźż stuvwxyz"),
    };
    for (auto [charset, rows] : {std::pair{W, western}, std::pair{CE, central}}) {
        for (int row = 0; row < 3; ++row) {
            QString seen;
            for (int column = 0; column < 24; ++column) {
                const QString c = CaptionAt(charset, row, column);
                // A gap among the special keys and letters must become a blank, or the captions
                // after it would close up and a missing key would look like a shifted row. From
                // column 19 on, an empty cell adds nothing, since the third row ends with z at
                // column 18.
                seen += c.isEmpty() && column < 19 ? QStringLiteral(" ") : c;
            }
            EXPECT_EQ(seen.trimmed(), rows[row]) << "charset " << charset << " row " << row;
        }
    }
    // The Western covered places: ð under ñ, ÷ under ø, þ under ÿ.
    const auto layout = KeyboardLayout(W);
    // These three cells have two places each, and KeyAtCell must give the one on top. The captions
    // checked above show ñ, ø and ÿ at these cells, so the references are theirs and not those of
    // the keys beneath.
    EXPECT_EQ(KeyAtCell(layout, 1, 6), (KeyRef{KeyGroup::Special, 18}));
    EXPECT_EQ(KeyAtCell(layout, 2, 3), (KeyRef{KeyGroup::Special, 25}));
    EXPECT_EQ(KeyAtCell(layout, 2, 9), (KeyRef{KeyGroup::Special, 32}));
    // Usable special keys: 31 Western, 30 Central European.
    for (auto [charset, usable] : {std::pair{W, 31}, std::pair{CE, 30}}) {
        // A set of keys rather than a count of cells: a key counts once however many cells lead to
        // it, and a covered key not at all. The totals agree with the rows above: 10 + 10 + 11
        // Western and 10 + 10 + 10 Central European.
        std::set<KeyRef> reachable;
        const auto keys = KeyboardLayout(charset);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 24; ++column)
                if (auto k = KeyAtCell(keys, row, column); k && k->group == KeyGroup::Special) reachable.insert(*k);
        EXPECT_EQ(static_cast<int>(reachable.size()), usable) << "charset " << charset;
    }
}

TEST(TypingKeyboard, WhatEachKeyTypes)
{
    // Only shown places count, so a covered key cannot answer for its caption. "(no key)" equals
    // none of the expected texts, so a missing key fails with a readable message.
    auto special = [](int charset, const QString& caption) {
        for (const KeyPlace& k : KeyboardLayout(charset))
            if (k.key.group == KeyGroup::Special && k.shown && k.caption == caption) return KeyCharacters(k);
        return QStringLiteral("(no key)");
    };
    // Letters and digits need only their key reference, so the place is built without a caption.
    // Indexes start at 0, which makes 16 the q, and the small letter comes before the capital.
    EXPECT_EQ(KeyCharacters({{KeyGroup::Letter, 16}}), QStringLiteral("qQ"));
    EXPECT_EQ(KeyCharacters({{KeyGroup::Letter, 0}}), QStringLiteral("aA"));
    EXPECT_EQ(KeyCharacters({{KeyGroup::Digit, 7}}), QStringLiteral("7"));
    // A special key types its small letter and then its capital. ß types itself alone, so code
    // that reads these strings must not count on a second character.
    struct Case {
        int charset;
        const char16_t* caption;
        const char16_t* types;
    } cases[] = {
        {W, u"é", u"éÉ"}, {W, u"ß", u"ß"},  {W, u"œ", u"œŒ"},  {W, u"æ", u"æÆ"},  {W, u"ÿ", u"ÿŸ"},
        {CE, u"ł", u"łŁ"}, {CE, u"ť", u"ťŤ"}, {CE, u"ź", u"źŹ"}, {CE, u"ą", u"ąĄ"}, {CE, u"ľ", u"ľĽ"},
        {CE, u"ż", u"żŻ"}, {CE, u"ß", u"ß"},  {CE, u"ŕ", u"ŕŔ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(special(c.charset, QString::fromUtf16(c.caption)), QString::fromUtf16(c.types))
            << QString::fromUtf16(c.caption).toStdString();
}

TEST(TypingKeyboard, PhysicalKeysByCode)
{
    using K = std::optional<KeyRef>;
    // Three ranges give a key: 65 to 90 the letters, 48 to 57 the digit row and 96 to 105 the
    // keypad, which shares the digit row's references; 103 - 96 is digit 7, just as 55 - 48 is.
    // The neighbours 106 and 109 give nothing. 97 + 0x100 has the low byte of keypad 1, so a code
    // cut down to one byte would wrongly pass.
    struct Case {
        int code;
        K key;
    } cases[] = {
        {65, KeyRef{KeyGroup::Letter, 0}},  {81, KeyRef{KeyGroup::Letter, 16}}, {90, KeyRef{KeyGroup::Letter, 25}},
        {48, KeyRef{KeyGroup::Digit, 0}},   {55, KeyRef{KeyGroup::Digit, 7}},   {57, KeyRef{KeyGroup::Digit, 9}},
        {96, KeyRef{KeyGroup::Digit, 0}},   {103, KeyRef{KeyGroup::Digit, 7}},  {105, KeyRef{KeyGroup::Digit, 9}},
        {32, std::nullopt},  {13, std::nullopt},  {106, std::nullopt}, {109, std::nullopt},
        {186, std::nullopt}, {188, std::nullopt}, {112, std::nullopt}, {37, std::nullopt},
        {97 + 0x100, std::nullopt}, {0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MapPhysicalKey(c.code), c.key) << c.code;
}

// A press read by its key's place and by what its layout puts on the key's first level
// (the X keysym the window system gives; 0 where it says nothing): letters by their
// layout, the digit row by its place, and nothing for a key its layout gives no letter,
// wherever a US keyboard has one.
TEST(TypingKeyboard, KeyCodesOfPressesWhateverTheLayoutOrModifiers)
{
    const auto none = Qt::NoModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
    const auto altGr = Qt::GroupSwitchModifier;
    // The expected code is one that MapPhysicalKey takes, and 0 stands for a press that is no
    // typing key. Keypad digits keep codes of their own, 96 to 105, though both sets lead to the
    // same digit keys.
    struct Case {
        const char* what;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 place;       // the X keyboard's place, 0 where the platform gives none
        // The first level does not change with the modifiers, which is why AltGr+q still gives Q
        // although Qt reports the key as @. With 0 here, only Qt's own key is left to go by.
        quint32 firstLevel;  // the keysym on the key's first level, 0 where the platform gives none
        int code;
    } cases[] = {
        {"a", Qt::Key_A, none, 0, 0, 'A'},
        {"Shift+a", Qt::Key_A, shift, 0, 0, 'A'},
        {"7", Qt::Key_7, none, 0, 0, '7'},
        {"keypad 7", Qt::Key_7, keypad, 0, 0, 103},
        {"keypad 0", Qt::Key_0, keypad, 0, 0, 96},
        {"keypad +", Qt::Key_Plus, keypad, 0, 0, 0},
        {"keypad 7 at its place", Qt::Key_7, keypad, 79, 0xffb7, 103},
        {"Shift+1 (!)", Qt::Key_Exclam, shift, 10, '1', '1'},
        {"1 on a layout with & there", Qt::Key_Ampersand, none, 10, '&', '1'},
        {"0 row place", Qt::Key_ParenRight, shift, 19, '0', '0'},
        {"AltGr+q (@)", Qt::Key_At, altGr, 24, 'q', 'Q'},
        {"AltGr+7 ({)", Qt::Key_BraceLeft, altGr, 16, '7', '7'},
        {"a letter where another layout puts it", Qt::Key_A, none, 24, 'a', 'A'},
        {"a dead key", Qt::Key_Dead_Circumflex, none, 34, 0xfe52, 0},
        {"space", Qt::Key_Space, none, 65, ' ', 0},
        {"comma", Qt::Key_Comma, none, 59, ',', 0},
        {"Enter", Qt::Key_Return, none, 36, 0xff0d, 0},
        {"Shift", Qt::Key_Shift, shift, 50, 0xffe1, 0},
        {"a letter of no Latin key", Qt::Key_Odiaeresis, none, 47, 0xf6, 0},
        // French (AZERTY): the comma, ? and ù stand where a US keyboard has M, M and '.
        {"fr comma", Qt::Key_Comma, none, 58, ',', 0},
        {"fr Shift+comma (?)", Qt::Key_Question, shift, 58, ',', 0},
        {"fr AltGr+comma (dead acute)", Qt::Key_Dead_Acute, altGr, 58, ',', 0},
        {"fr ;", Qt::Key_Semicolon, none, 59, ';', 0},
        {"fr !", Qt::Key_Exclam, none, 61, '!', 0},
        {"fr ù", Qt::Key_Ugrave, none, 48, 0xf9, 0},
        {"fr m where US has ;", Qt::Key_M, none, 47, 'm', 'M'},
        {"fr a where US has q", Qt::Key_A, none, 24, 'a', 'A'},
        {"fr AltGr+a (æ)", Qt::Key_AE, altGr, 24, 'a', 'A'},
        {"fr Shift+q", Qt::Key_Q, shift, 38, 'q', 'Q'},
        {"fr é on the digit row", Qt::Key_Eacute, none, 11, 0xe9, '2'},
        {"fr Shift+é (2)", Qt::Key_2, shift, 11, 0xe9, '2'},
        // Czech (QWERTZ): ů beside L, ě to é on the digit row.
        {"cz ů", 0x16E, none, 47, 0x1f9, 0},
        {"cz ě", 0x11A, none, 11, 0x1ec, '2'},
        {"cz é", Qt::Key_Eacute, none, 19, 0xe9, '0'},
        {"cz z where US has y", Qt::Key_Z, none, 29, 'z', 'Z'},
        {"cz y where US has z", Qt::Key_Y, none, 52, 'y', 'Y'},
        // Polish: AltGr types the accented letter on its plain letter's key.
        {"pl AltGr+l (ł)", 0x141, altGr, 46, 'l', 'L'},
        {"pl AltGr+z (ż)", 0x17B, altGr, 52, 'z', 'Z'},
        {"pl Shift+AltGr+a (Ą)", 0x104, shift | altGr, 38, 'a', 'A'},
        // A key the platform tells nothing of: its own code, never a US place's letter.
        {"an unread q", Qt::Key_Q, none, 38, 0, 'Q'},
        {"an unread comma where US has M", Qt::Key_Comma, none, 58, 0, 0},
        {"an unread ł", 0x141, altGr, 46, 0, 0},
    };
    // Two traces: place 24 with first level 'a' gives 'A', so an AZERTY a is not taken for the US
    // q; place 11 with first level é gives '2', because places 10 to 19 count as the digits 1 to 0
    // whatever is printed on them.
    for (const Case& c : cases)
        EXPECT_EQ(TypingKeyCode(c.qtKey, c.modifiers, c.place, c.firstLevel), c.code) << c.what;
}

// Without a window system's keyboard (offscreen) a key event carries no place worth
// reading: a key counts by its own code, whatever scan code it holds.
TEST(TypingKeyboard, KeyEventsCountByTheirOwnCodeWithoutAKeyboardMap)
{
    // On xcb a real keyboard map could be read, and scan code 24 might then mean another letter
    // than the event's own. The rows below hold only without such a map, so the test stops here
    // instead of failing row by row.
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    struct Case {
        const char* what;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        const char16_t* text;
        int code;
    } cases[] = {
        {"a", Qt::Key_A, Qt::NoModifier, 0, u"a", 'A'},
        {"a with a scan code", Qt::Key_A, Qt::NoModifier, 24, u"a", 'A'},
        {"a comma with the scan code of US M", Qt::Key_Comma, Qt::NoModifier, 58, u",", 0},
        {"7", Qt::Key_7, Qt::NoModifier, 0, u"7", '7'},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 0, u"7", 103},
        {"ł", 0x141, Qt::GroupSwitchModifier, 46, u"ł", 0},
    };
    for (const Case& c : cases) {
        // The scan code is the only native value filled in; the native virtual key and modifiers
        // are 0. Scan code 58 beside a comma would give M if places were read by a US keyboard, so
        // the expected 0 shows that it is not used.
        const QKeyEvent key(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0, QString::fromUtf16(c.text));
        EXPECT_EQ(TypingKeyCode(key), c.code) << c.what;
    }
    // 0 is the "says nothing" value of the table before, which makes TypingKeyCode fall back on
    // the event's own key.
    EXPECT_EQ(platform::firstLevelKeysym(58, 0), 0u) << "no X keyboard map offscreen";
}

// A game over the given answers (the prompts are their numbers).
TypingGame Game(const std::vector<QString>& answers, PhysicalEnterRule rule = PhysicalEnterRule::Always,
                int charset = W)
{
    // Each item is a prompt and its answer, in that order. Numbered prompts keep the items apart
    // without adding any text to type.
    std::vector<std::pair<QString, QString>> items;
    for (size_t i = 0; i < answers.size(); ++i) items.emplace_back(QString::number(i), answers[i]);
    TypingGame g;
    g.deal(items, charset, rule);
    return g;
}
// Takes small letters a to z only: 'q' - 'a' gives 16, while a capital would give a negative index
// that belongs to no key.
KeyRef Letter(char c) { return {KeyGroup::Letter, c - 'a'}; }
KeyRef Digit(int d) { return {KeyGroup::Digit, d}; }

// One game runs through the whole table, so each row starts from the state the row before left and
// the order matters. Only Correct and Wrong raise the press count; an Ignored press changes
// neither the counts nor the score.
TEST(TypingGame, PressesCountAndScoreInWholePercent)
{
    using O = TypingGame::Outcome;
    struct Step {
        KeyRef key;
        KeySource source;
        O outcome;
        const char* shown;   // the answer as shown after the press (# for a hidden place)
        int found, presses, score;
    };
    const auto P = KeySource::Physical, S = KeySource::OnScreen;
    // The score is found places against counted presses, cut to a whole percent: after the last
    // right key 4 of 7 is 57.1, so 57. The x shows the life of a wrong mark: it counts once, is
    // ignored while marked, and counts again after the right o has cleared the marks.
    const Step steps[] = {
        {Letter('c'), P, O::Correct, "C#-# #", 1, 1, 100},   // a small key reveals the capital
        {Letter('x'), P, O::Wrong, "C#-# #", 1, 2, 50},
        {Letter('x'), P, O::Ignored, "C#-# #", 1, 2, 50},    // a wrong key counts no more
        {Letter('x'), S, O::Ignored, "C#-# #", 1, 2, 50},    // on screen either
        {Letter('q'), S, O::Wrong, "C#-# #", 1, 3, 33},      // several keys can be wrong at once
        {Letter('o'), P, O::Correct, "Co-# #", 2, 4, 50},
        {Letter('x'), P, O::Wrong, "Co-# #", 2, 5, 40},      // a right press made every key normal
        {Letter('p'), S, O::Correct, "Co-p #", 3, 6, 50},
        {Digit(2), P, O::Correct, "Co-p 2", 4, 7, 57},
        {Digit(2), P, O::Ignored, "Co-p 2", 4, 7, 57},       // the line is complete
    };
    TypingGame g = Game({QStringLiteral("Co-p 2")});
    EXPECT_EQ(g.totalHidden(), 4);
    for (const Step& s : steps) {
        const TypingGame::Press p = g.press(s.key, s.source);
        // The mask character is a control character and would be unreadable in a failure message,
        // so it is swapped for #, which the answer itself does not contain.
        QString shown = g.item(0).masked;
        shown.replace(QChar(kMaskCharacter), u'#');
        EXPECT_EQ(p.outcome, s.outcome) << s.shown << " after " << s.presses;
        EXPECT_EQ(shown.toStdString(), s.shown);
        EXPECT_EQ(g.totalFound(), s.found);
        EXPECT_EQ(g.presses(), s.presses);
        EXPECT_EQ(g.score(), s.score);
    }
    EXPECT_TRUE(g.finished());
    // The worked scores: 3 right and 1 wrong, 2 right and 1 wrong, 1 right and 2 wrong.
    EXPECT_EQ(ScorePercent(3, 4), 75);
    // 66 and not 67: the fraction is dropped, not rounded. With no presses at all the score is 0
    // rather than a division by zero.
    EXPECT_EQ(ScorePercent(2, 3), 66);
    EXPECT_EQ(ScorePercent(1, 3), 33);
    EXPECT_EQ(ScorePercent(0, 0), 0);
}

// Wrong marks belong to the game, not to the source of the press: one key is marked on screen and
// one physically, and both are cleared together. z is pressed after the change of line so that the
// right c has a mark to clear.
TEST(TypingGame, TheKeysMarkedWrongAndTheirReset)
{
    TypingGame g = Game({QStringLiteral("ab"), QStringLiteral("cd")});
    g.press(Letter('x'), KeySource::OnScreen);
    g.press(Letter('y'), KeySource::Physical);
    EXPECT_TRUE(g.keys().IsKeyWrong(Letter('x')));
    EXPECT_TRUE(g.keys().IsKeyWrong(Letter('y')));
    g.select(1, false);   // a change of line
    EXPECT_FALSE(g.keys().anyWrong());
    g.press(Letter('z'), KeySource::OnScreen);
    g.press(Letter('c'), KeySource::OnScreen);   // a right press
    EXPECT_FALSE(g.keys().anyWrong());
}

// enterTarget gives the index of the line Enter would go to, or nothing while Enter has no effect.
// A wrong press withdraws the target on an unfinished line, and completing the line brings it
// back.
TEST(TypingGame, EnterWalksDownTheLines)
{
    TypingGame g = Game({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(g.enterTarget(), 1) << "Enter at the start goes to line 2";
    g.press(Letter('x'), KeySource::Physical);
    EXPECT_EQ(g.enterTarget(), std::nullopt) << "after a press on an unfinished line";
    g.press(Letter('a'), KeySource::Physical);
    EXPECT_EQ(g.enterTarget(), 1) << "after completing the line";
    g.select(2, false);
    g.press(Letter('x'), KeySource::OnScreen);
    // Even a fresh choice of the last line gives no target, and neither does completing it below:
    // Enter's walk stops at the end, unlike the finish highlight, which goes round.
    g.select(2, true);   // from the prompt side
    EXPECT_EQ(g.enterTarget(), std::nullopt) << "none after the last line";
    g.press(Letter('c'), KeySource::Physical);
    EXPECT_EQ(g.enterTarget(), std::nullopt);
}

TEST(TypingGame, KeysOnACompleteItemTreatEnterByTheirSource)
{
    // The four rows are every pairing of rule and source for a stray key on a completed item. Only
    // a physical key under WhileOpen leaves Enter ready; the other three pairs take it away,
    // although the press itself is ignored each time.
    struct Case {
        PhysicalEnterRule rule;
        KeySource source;
        bool enterAfter;
    } cases[] = {
        {PhysicalEnterRule::WhileOpen, KeySource::Physical, true},
        {PhysicalEnterRule::WhileOpen, KeySource::OnScreen, false},
        {PhysicalEnterRule::Always, KeySource::Physical, false},
        {PhysicalEnterRule::Always, KeySource::OnScreen, false},
    };
    for (const Case& c : cases) {
        TypingGame g = Game({QStringLiteral("a"), QStringLiteral("b")}, c.rule);
        g.press(Letter('a'), KeySource::Physical);
        // Both conditions must hold before the stray key is pressed, or the check after it would
        // show nothing about that key; hence ASSERT, which ends the test, rather than EXPECT.
        ASSERT_TRUE(g.item(0).complete());
        ASSERT_TRUE(g.nextOnEnter());
        const auto p = g.press(Letter('q'), c.source);
        EXPECT_EQ(p.outcome, TypingGame::Outcome::Ignored);
        EXPECT_EQ(g.nextOnEnter(), c.enterAfter) << static_cast<int>(c.rule) << static_cast<int>(c.source);
        EXPECT_EQ(g.presses(), 1);
    }
}

TEST(TypingGame, CentralEuropeanKeysRevealTheirCapitals)
{
    TypingGame g = Game({QStringLiteral(u"Łaß")}, PhysicalEnterRule::Always, CE);
    // Looks the key up by caption in the layout the game was dealt, so the test does not depend on
    // index numbers. An unknown caption gives a default KeyRef, so the caption must be one the
    // layout shows.
    auto key = [&](const QString& caption) {
        for (const KeyPlace& k : g.layout())
            if (k.shown && k.caption == caption) return k.key;
        return KeyRef{};
    };
    EXPECT_EQ(g.press(key(QStringLiteral(u"ł")), KeySource::OnScreen).outcome, TypingGame::Outcome::Correct);
    EXPECT_EQ(g.item(0).masked.left(1), QStringLiteral(u"Ł"));
    g.press(Letter('a'), KeySource::OnScreen);
    EXPECT_EQ(g.press(key(QStringLiteral(u"ß")), KeySource::OnScreen).outcome, TypingGame::Outcome::Correct);
    EXPECT_TRUE(g.finished());
}

// With nothing hidden, the game is complete as soon as it is dealt: the dots are punctuation, and
// Æ and Œ are outside the Western table. A press then finds no open place and must not count, or
// it would spoil the score of a game that asks for nothing.
TEST(TypingGame, AnswersThatHideNothingAreFinishedAtOnce)
{
    TypingGame g = Game({QStringLiteral("..."), QStringLiteral(u"Æ Œ")});
    EXPECT_EQ(g.totalHidden(), 0);
    EXPECT_TRUE(g.finished());
    EXPECT_EQ(g.press(Letter('a'), KeySource::Physical).outcome, TypingGame::Outcome::Ignored);
    EXPECT_EQ(g.presses(), 0);
}

// The literal is split after each \x0C because a hex escape takes in every hex digit that follows:
// written together, \x0Ca and \x0Cb would be read as the single values 0xCA and 0xCB.
TEST(TypingGame, TheMaskCharacterInAnAnswerIsABlankAndTheLineCanBeFinished)
{
    // A file's answer may hold the control character a line shows for a hidden letter:
    // it is no place to type.
    TypingGame g = Game({QStringLiteral("\x0C" "a\x0C" "b")});
    // The stored answer is changed as well, not just the masked text. Both have to hold the blank,
    // since the last check expects the finished line to read the same as the answer.
    EXPECT_EQ(g.item(0).answer, QStringLiteral(" a b"));
    EXPECT_EQ(g.totalHidden(), 2);
    EXPECT_EQ(g.press(Letter('a'), KeySource::Physical).outcome, TypingGame::Outcome::Correct);
    EXPECT_EQ(g.press(Letter('b'), KeySource::Physical).outcome, TypingGame::Outcome::Correct);
    EXPECT_TRUE(g.finished());
    EXPECT_EQ(g.item(0).masked, QStringLiteral(" a b"));
}

// Each call moves the highlight on by one and returns the new index. It starts from the selected
// line, here 1, so three steps give 2, 0 and 1 and end where they began.
TEST(TypingGame, TheFinishHighlightWrapsRound)
{
    TypingGame g = Game({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    g.select(1, false);
    EXPECT_EQ(g.highlightStep(), 2);
    EXPECT_EQ(g.highlightStep(), 0);
    EXPECT_EQ(g.highlightStep(), 1);
}

// From 5 to 16 lines the pitch is 5760 divided by the number of lines: 360 for 16, 1152 for 5. The
// box is the pitch less the gap and stops growing at 930, so with 5 lines the rest goes into the
// gap, 1152 - 930 = 222, and the top moves down by half of that, from 600 to 711. With 4 lines or
// fewer the pitch stays at 1410.
TEST(TypingLayout, TheLinesForOneToSixteenLines)
{
    struct Case {
        int lines;
        double top, pitch;
        int gap;
        double box, font;
    } cases[] = {
        {16, 600, 360, 30, 330, 14},  {15, 600, 384, 30, 354, 15},   {12, 600, 480, 30, 450, 18},
        {8, 600, 720, 30, 690, 22},   {6, 600, 960, 30, 930, 24},    {5, 711, 1152, 222, 930, 24},
        {4, 900, 1410, 480, 930, 24}, {3, 1605, 1410, 480, 930, 24}, {2, 2310, 1410, 480, 930, 24},
        {1, 3015, 1410, 480, 930, 24},
    };
    for (const Case& c : cases) {
        const TypeLineLayout l = ComputeTypeLines(c.lines);
        EXPECT_DOUBLE_EQ(l.top, c.top) << c.lines;
        EXPECT_DOUBLE_EQ(l.pitch, c.pitch) << c.lines;
        EXPECT_EQ(l.gap, c.gap) << c.lines;
        EXPECT_DOUBLE_EQ(l.boxHeight(), c.box) << c.lines;
        EXPECT_DOUBLE_EQ(l.fontSize, c.font) << c.lines;
    }
    // From 1 to 4 lines the block is centred where the 16 lines stand.
    for (int n = 1; n <= 4; ++n) {
        // 3480 is the middle of the 5760 band that starts at 600. With 4 lines the block runs from
        // 900 to 5130 + 930 = 6060, and half of 900 + 6060 is 3480.
        const TypeLineLayout l = ComputeTypeLines(n);
        EXPECT_DOUBLE_EQ((l.lineTop(0) + l.lineTop(n - 1) + l.boxHeight()) / 2, 3480) << n;
    }
    const TypeLineLayout four = ComputeTypeLines(4);
    EXPECT_EQ((std::vector<double>{four.lineTop(0), four.lineTop(1), four.lineTop(2), four.lineTop(3)}),
              (std::vector<double>{900, 2310, 3720, 5130}));
}

TEST(TypingLayout, TheProgressFillAndTheBlink)
{
    // A full bar is 20 narrower than the given width at scale 1, so 1815 leaves 1795. 13 of 27 is
    // 1795 * 13 / 27 = 864.3, cut to 864. At scale 2 the result is exactly twice that, 1728. A
    // total of 0 gives an empty bar instead of a division by zero.
    EXPECT_DOUBLE_EQ(ProgressFillWidth(1815, 1, 13, 27), 864);
    EXPECT_DOUBLE_EQ(ProgressFillWidth(1815, 1, 27, 27), 1795);
    EXPECT_DOUBLE_EQ(ProgressFillWidth(1815, 1, 0, 27), 0);
    EXPECT_DOUBLE_EQ(ProgressFillWidth(3630, 2, 13, 27), 1728);
    EXPECT_DOUBLE_EQ(ProgressFillWidth(1815, 1, 0, 0), 0);

    // tick() returns true only when the light changes. The sign records which way, plus for on and
    // minus for off, so one list checks both the times and the states. The first change, at tick
    // 10, turns it on, so it starts off; ten ticks to 500 ms makes a tick 50 ms.
    Blink b;
    std::vector<int> changes;
    for (int tick = 1; tick <= 30; ++tick)
        if (b.tick()) changes.push_back(b.on() ? tick : -tick);
    EXPECT_EQ(changes, (std::vector<int>{10, -20, 30})) << "yellow first, 500 ms apart";
}

} // namespace

} // namespace typingcore
