#pragma once
// Letters made of several keys, as the desktop makes them: a dead key (´ ˇ ¨ ^ ...) and
// the letter after it, or the compose key and the keys of its sequence. The sequences
// are the desktop's own for the user's language (X's Compose files, ~/.XCompose), read
// with the X keyboard library as the toolkit reads them. The program composes the keys
// typed in all its windows with them itself, one sequence under way at a time whatever
// the focus does meanwhile; the toolkit's input method, which keeps a sequence of its own
// for the box that had the caret and composes only in a box that takes text, takes no
// part.
#include <QString>
#include <QtGlobal>

class QKeyEvent;
class QObject;

struct xkb_compose_state;

namespace qv::platform {

// The X keysym a key press stands for: the one the window system sent with it, else the
// one its key or its text gives (0xfe51 for a dead acute, 0xff20 for the compose key,
// 0x65 for "e", 0x1b3 for "ł"). 0 for a key that types nothing (Tab, an arrow, Return).
quint32 KeysymOf(const QKeyEvent& e);
// Whether a press begins a composed letter: a dead key or the compose key.
bool BeginsComposing(const QKeyEvent& e);
// Whether the key is a modifier (Shift, AltGr, Caps Lock...): a sequence goes on past it.
bool IsModifierKey(int qtKey);
// The key a keyboard sends for a character it has a key of its own for: a letter's key
// is its capital's code (é comes as 0xC9, ł as 0x141; ß, with no capital of its own,
// keeps its code), any other character's its own.
int KeyOfCharacter(QChar c);

// One keyboard's sequence under way.
class KeyComposer {
public:
    enum class Step {
        Passed,      // no sequence: the key is a key like any other
        Composing,   // the key belongs to the sequence, which goes on
        Composed,    // the sequence ends in a letter (text, keysym)
        Cancelled,   // the key ends the sequence without a letter; it goes as it is
    };
    struct Result {
        Step step = Step::Passed;
        QString text;
        quint32 keysym = 0;
    };

    KeyComposer() = default;
    ~KeyComposer();
    KeyComposer(const KeyComposer&) = delete;
    KeyComposer& operator=(const KeyComposer&) = delete;

    // Starts a sequence with the press of a dead key or the compose key; false where the
    // key begins none, or the desktop has no sequences to read.
    bool begin(const QKeyEvent& e);
    // The next key press of the sequence. A modifier lets it go on (Passed); a key that
    // completes it gives the letter, one that belongs to no sequence cancels it.
    Result feed(const QKeyEvent& e);
    bool composing() const;
    void reset();

private:
    Result step(const QKeyEvent& e);
    xkb_compose_state* m_state = nullptr;
};

} // namespace qv::platform
