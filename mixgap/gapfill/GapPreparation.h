#pragma once
// Gap Fill's preparation of the passage, without widgets: the exercise's gap records
// are matched to the words of the passage, joined where a record says it continues on
// the next word, cut to their answer marks, cleaned of punctuation and of gaps without
// a letter. The exercise's own records stay as they were loaded; the preparation works
// on its copy and never raises.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv::mixgap {

// The marks a gap record may carry besides its word.
inline const QString kGapLeftMark = QStringLiteral("|gapleft|");
inline const QString kGapRightMark = QStringLiteral("|gapright|");
inline const QString kJoinMark = QStringLiteral("++");
inline const QString kLineBreakMark = QStringLiteral("|vbCrLf|");

// One record of the exercise: its text with marks, and the number of the word it stands on.
struct GapRecord {
    QString text;
    int position = 0;
};

// One gap after the preparation.
struct PreparedGap {
    int word = 0;      // its word position in the prepared passage, from 1
    QString answer;    // what Check compares
    QString shown;     // the answer before punctuation was moved out: it sets the box width
    QString prefix;    // drawn before the box
    QString suffix;    // drawn after it
    int number = 0;    // its number among the gaps before those without a letter went
    QString wordBefore;   // the part of its word before the answer marks (in prefix)
    QString wordAfter;    // the part of its word after them (in suffix)
};

struct PreparedPassage {
    QStringList words;               // the passage after joins; word i is words[i - 1], marks kept
    std::vector<PreparedGap> gaps;   // in passage order
    int wordCount() const { return static_cast<int>(words.size()); }
};

// The characters moved out of an answer into its prefix and suffix, for the charset.
QString GapPunctuationTable(int fontCharset);

// How the records are matched to the words. Both move a record whose word is not at its
// position to the next equal word after the last gap kept. On screen a second record
// on the word of the last gap is dropped; on the printed sheet it stays, and the search
// passes over every word an earlier record (kept or not) stands on.
enum class GapMatching { Screen, Sheet };

// The passage's words (word i is words[i - 1], marks kept) and the record slots in
// their order (empty slots included). None when no usable gap is left.
std::optional<PreparedPassage> PrepareGaps(const QStringList& words, const std::vector<GapRecord>& records,
                                           int fontCharset, GapMatching matching = GapMatching::Screen);

} // namespace qv::mixgap
