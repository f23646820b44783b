#pragma once
// Anagrams as a game on the text's words: every word of three or more letters is
// hidden; a click in the text selects the word at the caret and deals its hidden
// letters as shuffled blocks; clicking the blocks in the word's order fills a strip
// with the word's own letters, and a filled strip shows the word in the text. Scores:
// words solved, and the letters of solved words against all block clicks. No widgets.
#include "wordgames/kit/GameWords.h"
#include <functional>
#include <vector>

namespace qv::wordgames {

class AnagramsGame {
public:
    // Words with fewer letters stay shown and are not to be solved.
    static constexpr int kLeastLetters = 3;

    void start(GameWords words);

    enum class Click {
        Nothing,   // no word at the caret and none selected: nothing happens
        Free,      // the word has nothing hidden: no word is selected any more
        Dealt      // the selected word's blocks are dealt afresh
    };
    // A click in the text at a caret (characters before it, a line break counting two).
    // rnd gives numbers in [0, 1).
    Click clickText(int caret, const std::function<double()>& rnd);

    enum class Block {
        Ignored,   // no such block in play
        Wrong,     // not the strip's next letter: only the click counts
        Placed,    // the strip's next letter
        Solved     // ... and the word is complete
    };
    Block clickBlock(int index);

    // The blocks of the deal: their letters by index, and whether each is still in play.
    const std::vector<QChar>& blocks() const { return m_blocks; }
    bool blockInPlay(int index) const;
    // The strip (the selected word as it is being rebuilt; empty after a solve).
    const QString& strip() const { return m_strip; }

    QString progressText(const QString& finishedText) const;
    // The share of right clicks over the solved words, or "" before the first solve.
    QString scoreText() const;

    const GameWords& words() const { return m_words; }
    QString shownText() const { return m_words.shownText(); }
    int selectedWord() const { return m_selected; }
    int clickPosition() const { return m_clickPosition; }
    int freeWordCount() const { return m_freeWords; }
    int wordsToSolve() const { return m_words.count() - m_freeWords; }
    int wordsSolved() const { return m_solved; }
    int blockClicks() const { return m_blockClicks; }
    int lettersPlaced() const { return m_lettersPlaced; }
    bool finished() const { return m_solved >= wordsToSolve() && wordsToSolve() > 0; }

private:
    void deal(const std::function<double()>& rnd);

    GameWords m_words;
    int m_freeWords = 0;
    int m_selected = -1;
    int m_clickPosition = 0;
    QString m_strip;
    std::vector<QChar> m_blocks;
    std::vector<bool> m_inPlay;
    int m_blockClicks = 0, m_lettersPlaced = 0, m_solved = 0;
};

} // namespace qv::wordgames
