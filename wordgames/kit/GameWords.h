#pragma once
// The words of a word game's text, each with its copy as the learner sees it, and the
// text put together again from those copies in the layout of its source:
//   passage:  every word, two spaces after each but the last, then the one or two line
//             breaks (CR LF) its cell carries;
//   dialogue: each turn trimmed and cut into words at runs of spaces, "- " before the
//             turn's first word, two spaces between its words, CR LF between turns.
// A word's letters are its characters of the letter list, in order. The tables grow
// with the text. No widgets here.
#include <QString>
#include <functional>
#include <vector>

namespace qv::wordgames {

// The turns of the open exercise's dialogue, in reading order (A's first).
std::vector<QString> OpenDialogueTurns();

// The letters of a word: its characters found in `alphabet`, in their order.
QString WordLetters(const QString& word, const QString& alphabet);
// The word with each of its letters as the mask character; `hidden` (when given) gets
// the number of letters masked.
QString MaskedWord(const QString& word, const QString& alphabet, int* hidden = nullptr);

class GameWords {
public:
    // Cells 1..count of the passage (line marks anywhere in a cell).
    static GameWords FromPassage(const std::function<QString(int)>& cell, int count, const QString& alphabet);
    // The dialogue's turns in reading order.
    static GameWords FromDialogue(const std::vector<QString>& turns, const QString& alphabet);

    int count() const { return static_cast<int>(m_words.size()); }
    bool dialogue() const { return m_dialogue; }
    const QString& alphabet() const { return m_alphabet; }

    // Word i (0-based) as it stands in the text, punctuation attached.
    const QString& word(int i) const { return m_words[static_cast<size_t>(i)].word; }
    // The word as it is shown (masked letters as the mask character).
    const QString& shown(int i) const { return m_words[static_cast<size_t>(i)].shown; }
    void setShown(int i, const QString& shown) { m_words[static_cast<size_t>(i)].shown = shown; }
    int lettersOf(int i) const { return m_words[static_cast<size_t>(i)].letters; }
    bool hasMask(int i) const;

    // The text of the shown words (MaskedText) and of the words themselves (FullText).
    QString shownText() const;
    QString fullText() const;
    // Letters masked as the words were read.
    int totalLetters() const { return m_totalLetters; }

    // The place just after word i in the text (the number of characters before it).
    int wordEnd(int i) const;
    // The word a caret stands in: each word owns its characters and the two after them
    // (a dialogue's last word of a turn owns the turn's line break); a passage's line
    // breaks and a turn's "- " belong to no word. The word owning the character just
    // left of the caret, or -1.
    int wordAtCaret(int caret) const;

private:
    struct Entry {
        QString word;
        QString shown;
        int letters = 0;
        int breaks = 0;           // passage: line breaks after the word
        bool turnStart = false;   // dialogue: the first word of a turn
    };
    QString assemble(bool full, std::vector<int>* ends) const;

    std::vector<Entry> m_words;
    QString m_alphabet;
    bool m_dialogue = false;
    int m_totalLetters = 0;
};

} // namespace qv::wordgames
