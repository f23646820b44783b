#pragma once
// The phrase a word game plays over a Mix and Gap passage (Word Snake, Invaders II): a
// run of consecutive passage words from a random start, shown between a line of the
// words before it and a line of the words after it, both shortened to the window's
// edges. No widgets here: the window measures its context lines through a callback.
//
//   const std::vector<QString> words = PassageGameWords(state().MagWords, state().MagWordCount);
//   PassagePhrase p = DrawPhrase(words, letters);          // or PhraseAt(words, start)
//   before.setCaption(FitContextBefore(p.before, widthOfBefore, rightEdge, leftLimit));
//   after.setCaption(FitContextAfter(p.after, widthOfAfter, left, rightLimit));
//
// What differs between the games and between a load and a next phrase (the letters
// that make a phrase playable, the window's edges at the scale in force) comes in as
// arguments.
#include "core/runtime/VbArray.h"
#include <QString>
#include <functional>
#include <vector>

namespace qv::games {

// The passage's words as the games read them: entry i (1..count) is MagWords(i) with
// every "|vbCrLf||vbCrLf|" made "|vbCrLf|" and then every "|vbCrLf|" removed; entry 0
// is empty. A count beyond the array reads the missing words as empty.
std::vector<QString> PassageGameWords(const VbArray<QString>& magWords, int count);

struct PhraseRules {
    int mostWords = 16;      // words in a phrase
    int mostCharacters = 50; // characters of the phrase, blanks included
    int contextWords = 20;   // words before the phrase; the line after holds one more
};

struct PassagePhrase {
    int start = 1;           // the phrase's first word (from 1)
    int next = 1;            // the first word behind the phrase
    QString text;            // the words start..next-1, one blank apart
    QString before;          // the context before, not yet fitted to the window
    QString after;           // the context after, not yet fitted to the window
    bool cut = false;        // the start word alone was too long and was cut
};

// The phrase from word `start` (1..N): words are added while the trimmed phrase stays
// within mostCharacters, at most mostWords of them. A start word longer than that gives
// an empty phrase (next = start). The context before holds words 1..start-1, or, from
// start = contextWords on, "..." and the contextWords words before the phrase (word 0,
// empty, among them at start = contextWords); each word is followed by a blank. The
// context after holds the words from next to N when fewer than contextWords + 1 follow,
// else the next contextWords + 1 words and "..."; its trailing blanks are cut.
PassagePhrase PhraseAt(const std::vector<QString>& words, int start, const PhraseRules& rules = {});

// The start a game draws: Int(Rnd x (N - 15)) + 1, kept within 1..N (a passage of 16
// words or fewer always starts at word 1).
int DrawPhraseStart(int wordCount);

// A phrase to play: starts drawn at random until the phrase holds one of `letters`
// (at most 50 draws); else the starts in order, each start word cut to mostCharacters
// when it is too long alone. A passage without any letter gives a phrase without one,
// which the game cannot play (PhraseHasLetter is then false).
PassagePhrase DrawPhrase(const std::vector<QString>& words, const QString& letters, const PhraseRules& rules = {});
bool PhraseHasLetter(const PassagePhrase& p, const QString& letters);

// The width (twips) a context line takes on the window with the given caption.
using LineWidth = std::function<double(const QString&)>;

// The context before, right-aligned with its right edge at `rightEdge`: while it would
// start left of `leftLimit`, it loses everything up to its first blank and gets "..."
// in front; with no blank left it loses a character at a time after its "...". It never
// ends: at worst it is "..." alone.
QString FitContextBefore(QString text, const LineWidth& widthOf, double rightEdge, double leftLimit);
// The context after, starting at `left`: while it would end right of `rightLimit`, it
// is cut before its last blank and gets "..." at its end; with no blank left it loses a
// character at a time before its "...".
QString FitContextAfter(QString text, const LineWidth& widthOf, double left, double rightLimit);

} // namespace qv::games
