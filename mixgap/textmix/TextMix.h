#pragma once
// Text Mix: the passage's words (a word with an inner apostrophe cut after it) listed
// in a shuffled order in the lower box; the learner types the passage into the upper
// box, and Check keeps the leading run of right words, rewritten as the passage has
// them, and lists the words not yet placed. No widgets here.
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::mixgap {

// The characters a typed word may leave off the end of its passage word.
const QString& DroppableFinals();

// Splits a text into words: a space, a carriage return or a line feed ends a word (the
// box gives a line break as a line feed; a line feed right after a carriage return is
// passed over); every other character belongs to a word.
QStringList SplitMixWords(const QString& text);
// The apostrophe cut of one word (without its break marks): a word of more than two
// characters is cut after its first apostrophe that is neither its first nor its last
// character; the first part keeps the apostrophe. Returns one or two parts.
QStringList CutAtApostrophe(const QString& word);
// The typed text's words, cut alike.
QStringList TypedWords(const QString& text);

// The passage's words to type.
struct TextMixWords {
    QStringList shown;   // as typed and compared, without break marks
    QStringList raw;     // the same with the break marks after them
    std::vector<bool> cut;   // the word is the first part of a cut word: its second part follows it unspaced
    int count() const { return static_cast<int>(shown.size()); }
};
// The words of the passage (word(1..n) as stored): each word cut at its apostrophe; a
// word with nothing but break marks is no word to type, and its breaks go with the
// word before it.
TextMixWords TextMixWordList(const QStringList& passage);

// Whether a typed word stands for a passage word: equal with letter case ignored, or
// equal to it without a final ". , : ; ! -" (never "?").
bool TypedWordRight(const QString& typed, const QString& word);

// What Check makes of the typed text.
struct TextMixCheck {
    int right = 0;             // R: the leading right words
    QString rebuilt;           // those words as the passage has them, with its breaks (a cut word whole)
};
TextMixCheck CheckTypedText(const QString& typed, const TextMixWords& words);

// The lower box: the shuffled words, each followed by three spaces.
QString ShuffledListText(const QStringList& shuffled);
// The lower box after a partly right Check: the shuffled words whose origin (1..W) is
// not among the first R, each after three spaces, and three more at the end.
QString WordsLeftText(const QStringList& shuffled, const std::vector<int>& origin, int right);

} // namespace qv::mixgap
