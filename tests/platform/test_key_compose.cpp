// Letters made of several keys with the desktop's own sequences: a dead key and the letter
// after it, the compose key and its sequence, as X sends the keys (with their keysyms)
// and as the toolkit's test keys come (without).
#include "platform/KeyCompose.h"
#include "support/RealKeys.h"
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace qv::platform;

namespace {

// A key press of one character of `keys`, as RealKeys.h spells them (´ a dead acute, ⎄ the
// compose key...); with `asX`, its keysym with it as X sends it.
QKeyEvent Press(QChar c, bool asX)
{
    const qvtest::RealKey k = qvtest::ComposingKeyOf(c);
    const QKeyEvent plain(QEvent::KeyPress, k.key, k.modifiers, k.text);
    return QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, 0, asX ? KeysymOf(plain) : 0, 0, k.text);
}

// What the keys make: the letter, or "cancelled: c" where the last key c ended the
// sequence without one, or "composing" where it goes on.
QString Compose(const QString& keys, bool asX)
{
    KeyComposer composer;
    if (keys.isEmpty() || !composer.begin(Press(keys.front(), asX))) return QStringLiteral("no sequence");
    for (qsizetype i = 1; i < keys.size(); ++i) {
        const KeyComposer::Result r = composer.feed(Press(keys[i], asX));
        if (r.step == KeyComposer::Step::Composed) return i + 1 == keys.size() ? r.text : QStringLiteral("composed early");
        if (r.step == KeyComposer::Step::Cancelled) return QStringLiteral("cancelled: ") + keys[i];
    }
    return QStringLiteral("composing");
}

} // namespace

TEST(KeyCompose, MakesTheLettersOfTheDesktopsSequences)
{
    const struct {
        const char* keys;
        const char* makes;
    } cases[] = {
        {"\u00b4e", "é"},   {"\u00b4i", "í"},       {"\u00b4E", "É"},      {"\u02c7c", "č"},         {"\u02c7Z", "Ž"},
        {"\u00a8u", "ü"},   {"\u02dbe", "ę"},       {"\u02dau", "ů"},      {"\u02c6o", "ô"},         {"\u02dcn", "ñ"},
        {"\u02cba", "à"},   {"\u00b8c", "ç"},       {"\u02ddo", "ő"},      {"\u2384'e", "é"},        {"\u2384oe", "œ"},
        {"\u2384ss", "ß"},  {"\u00b4\u00b4", "´"},  {"\u00b4x", "cancelled: x"}, {"\u2384'", "composing"},
        {"e", "no sequence"},
    };
    for (const bool asX : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.keys) + (asX ? " as X sends them" : " without keysyms"));
            EXPECT_EQ(Compose(QString::fromUtf8(c.keys), asX).toStdString(), std::string(c.makes));
        }
}

// Shift, held for a capital, lets a sequence go on; a key that types nothing (Tab)
// cancels it; reset ends it.
TEST(KeyCompose, ModifiersLetASequenceGoOnAndOtherKeysEndIt)
{
    KeyComposer composer;
    ASSERT_TRUE(composer.begin(Press(u'\u00b4', true)));
    EXPECT_EQ(composer.feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0)).step,
              KeyComposer::Step::Passed);
    EXPECT_TRUE(composer.composing());
    const KeyComposer::Result capital = composer.feed(Press(u'A', true));
    EXPECT_EQ(capital.step, KeyComposer::Step::Composed);
    EXPECT_EQ(capital.text, QString::fromUtf8("Á"));
    EXPECT_EQ(capital.keysym, 0xc1u);
    EXPECT_FALSE(composer.composing());

    ASSERT_TRUE(composer.begin(Press(u'\u02c7', true)));
    EXPECT_EQ(composer.feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"))).step,
              KeyComposer::Step::Cancelled);
    EXPECT_FALSE(composer.composing());
    EXPECT_EQ(composer.feed(Press(u'c', true)).step, KeyComposer::Step::Passed) << "no sequence under way";

    ASSERT_TRUE(composer.begin(Press(u'\u2384', true)));
    composer.reset();
    EXPECT_FALSE(composer.composing());
}

// The keysym a press stands for, and the key a keyboard sends for a letter of its own.
TEST(KeyCompose, KeysymsAndKeysOfCharacters)
{
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier)), 0xfe51u);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Dead_Caron, Qt::NoModifier, 21, 0xfe5a, 0)), 0xfe5au);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Multi_key, Qt::NoModifier)), 0xff20u);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, 0x141, Qt::NoModifier, QString::fromUtf8("ł"))), 0x1b3u);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::ShiftModifier, QStringLiteral("E"))), 0x45u);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"))), 0u);
    EXPECT_EQ(KeysymOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)), 0u);
    EXPECT_TRUE(BeginsComposing(QKeyEvent(QEvent::KeyPress, Qt::Key_Dead_Ogonek, Qt::NoModifier)));
    EXPECT_TRUE(BeginsComposing(QKeyEvent(QEvent::KeyPress, Qt::Key_Multi_key, Qt::NoModifier)));
    EXPECT_FALSE(BeginsComposing(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))));
    EXPECT_EQ(KeyOfCharacter(QChar(0xe9)), 0xc9);    // é
    EXPECT_EQ(KeyOfCharacter(QChar(0x142)), 0x141);  // ł
    EXPECT_EQ(KeyOfCharacter(QChar(0xdf)), 0xdf);    // ß keeps its code
    EXPECT_EQ(KeyOfCharacter(QChar(0xb4)), 0xb4);    // ´
}
