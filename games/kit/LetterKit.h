#pragma once
// The letters of the word arcade games (Hangman and Flower, Word Snake, the falling
// letters, Maze II): which characters count as letters for the exercise's charset, the
// answer with its letters hidden, a guessed letter or the next gap filled in, and the
// run of letters a game hides inside an answer longer than it can ask for. Comparisons
// are exact (case-sensitive); the capitals the boards show are BoardCapital's (fonts).
// No widgets here.
#include <QString>
#include <functional>
#include <vector>

namespace qv::games {

// The three letter sets of the games. With the Central European charset all three are
// the typing keyboard's 123 characters; otherwise:
//   Common   the typing keyboard's 121 (Hangman and Flower, Word Snake over pairs, the
//            falling letters over pairs);
//   Wide     128 with Æ, Ð, Þ, ð, þ and ÷, æ twice (Maze II, Word Snake over a passage);
//   Passage  127: the Wide set without ÷, in another order (the falling letters over a
//            passage).
enum class LetterSet { Common, Wide, Passage };
QString GameLetters(LetterSet set, int fontCharset);

bool IsGameLetter(QChar c, const QString& letters);
// The answer as a game lays it out: its outer blanks gone, and the mask character a
// blank. The answer line marks every hidden letter with that control character and
// looks for the next gap by it, so one in the answer itself would stand as a gap that
// no letter fills, and the word could never be finished.
QString PlayedAnswer(const QString& answer);
// Whether an answer can be played: not empty once its outer spaces are gone, and
// holding at least one letter.
bool HasGameLetter(const QString& answer, const QString& letters);
// The answer's letters, in order.
QString LettersOf(const QString& answer, const QString& letters);

// The answer as shown at the start: every letter as the mask character, every other
// character (spaces, punctuation) as it stands. Outer spaces stay.
QString MaskLetters(const QString& answer, const QString& letters);
// The answer with only the given places (0-based) masked.
QString MaskPlaces(const QString& answer, const std::vector<int>& places);

// Shows the answer's character at every masked place of `shown` where `matches` holds
// for it; the number of places shown.
int RevealMatching(QString& shown, const QString& answer, const std::function<bool(QChar)>& matches);
// Shows the answer's character at the first masked place; that place, or -1 when none
// is left.
int FillNextGap(QString& shown, const QString& answer);

// The run of k letters a game hides in an answer of more than k letters: from the
// character after `offset`, the k places (0-based) of the next k letters, non-letters
// skipped. With k letters or fewer every letter's place. The run stops at the answer's
// end, so an offset too close to it gives fewer places, never a place past the end.
std::vector<int> HiddenRun(const QString& answer, const QString& letters, int k, int offset);
// The random start of a run: Int(Rnd x (letterCount - k)), 0 when the answer has k
// letters or fewer.
int DrawRunOffset(int letterCount, int k);

} // namespace qv::games
