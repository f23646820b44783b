#pragma once
// The trainer's reports as plain text: the scores so far, the end of a practice and the
// end of a test, and the parts the printed report shares with them. Lines end in CR LF.
//
//   const ReportData d = ReportDataOf(session, Counting::SoFar);
//   box.setText(ScoresSoFarText(d, TimeTakenText(start, now)));
#include "VocabSession.h"
#include <QDateTime>
#include <QStringList>
#include <vector>

namespace qv::vocab {

inline const QString kCrLf = QStringLiteral("\r\n");

// How the showings of an item are counted: so far (a showing the learner has not yet
// acted on does not count) or at the session's end (every showing).
enum class Counting { SoFar, AtEnd };

// One item as the reports see it.
struct ReportItem {
    QString prompt;          // as the reports show it
    QString answer;          // the accepted answer
    QString matchedAnswer;   // the answer of the slot the check judged (test)
    QString answerText;      // the learner's latest answer
    int score = 0;           // the latest score, percent
    int shown = 0;           // the counted showings n(i)
    // What the learner did first on each showing, and its score (showings 1..10).
    std::array<QString, VocabSession::kRecordedShowings + 1> attemptAnswers, attemptScores;
};

struct ReportData {
    std::vector<ReportItem> items;   // items 1..N, in item order
    int doneCount = 0;
    int total() const { return static_cast<int>(items.size()); }
    // The items with a counted showing.
    int attempted() const;
    // The counted showings of all items.
    int totalAttempts() const;
    const ReportItem& item(int i) const { return items.at(static_cast<size_t>(i - 1)); }
};

// The counted showings of item i (1..N).
int CountedShowings(const VocabSession& s, int i, Counting counting);
ReportData ReportDataOf(const VocabSession& s, Counting counting);

// The time between the two moments as "hh:mm:ss"; the hours are those of the day part
// only, so a session of 25 hours reads 01:00:00.
QString TimeTakenText(const QDateTime& start, const QDateTime& now);

// The practice record of item i: its head line, its attempt lines and an empty line.
// attemptsWord follows the count in the head line of an item shown more than once.
QString PracticeRecord(const ReportItem& item, int i, const QString& attemptsWord);
// The head line of the record, without its line end.
QString RecordHeadLine(const ReportItem& item, int i, const QString& attemptsWord);
// The attempt lines of the record, without their line ends: as many as the stored
// records (at most 10) however often the item was shown.
QStringList RecordAttemptLines(const ReportItem& item);

// The four summary lines of a practice, each followed by an empty line.
QString PracticeSummary(const ReportData& d, int attempted, const QString& timeTaken);

// The box of the scores so far: the summary and the records of the items attempted.
QString ScoresSoFarText(const ReportData& d, const QString& timeTaken);
// The box at the end of a practice: the summary and every item's record.
QString PracticeEndReport(const ReportData& d, const QString& timeTaken);

// The notes of a test that apply: the share of the pairs tested, the scoring rule and
// the case rule of the first item.
QStringList TestNotes(int testItemCount, int itemCount, const ItemOptions& firstItem);
// The test's score: the mean of the items' scores, cut to a whole number.
int TestTotalScore(const ReportData& d);
// The item lines of a test: "i) prompt >>> answer" and the learner's answer with its score.
QString TestItemHeadLine(const ReportItem& item, int i);
QString TestItemAnswerLine(const ReportItem& item, const QString& indent);
// The box at the end of a test.
QString TestEndReport(const ReportData& d, const QString& timeTaken, const QStringList& notes);

} // namespace qv::vocab
