/*
 * Builds the texts of the practice and test reports. The session is first copied into plain report
 * data, with the showings counted in the way the caller asks, and all totals and lines are then
 * made from that copy. The line builders return text without line ends, so the same lines can be
 * joined into a report text or wrapped for the printer.
 */
#include "VocabReport.h"
#include "core/state/ProgramState.h"

namespace qv::vocab {

namespace {

QString Two(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

int ReportData::attempted() const
{
    int n = 0;
    for (const ReportItem& it : items) n += it.shown > 0;
    return n;
}

int ReportData::totalAttempts() const
{
    int sum = 0;
    for (const ReportItem& it : items) sum += it.shown;
    return sum;
}

// The showing in progress is not an attempt until the learner has touched it: an item on its third
// showing counts 2, and one on its first counts 0 and so drops out of the records so far.
int CountedShowings(const VocabSession& s, int i, Counting counting)
{
    const int shown = s.item(i).timesShown;
    if (counting == Counting::SoFar && i == s.current() && !s.touched()) return std::max(0, shown - 1);
    return shown;
}

ReportData ReportDataOf(const VocabSession& s, Counting counting)
{
    ReportData d;
    d.doneCount = s.doneCount();
    for (int i = 1; i <= s.total(); ++i) {
        const VocabSession::Item& it = s.item(i);
        ReportItem r;
        r.prompt = it.prompt;
        r.answer = it.answers[1];
        // A slot outside 1..kSlots, such as 0, falls back to the first answer, which also keeps
        // the index within the answers.
        const int slot = it.matchedSlot >= 1 && it.matchedSlot <= VocabSession::kSlots ? it.matchedSlot : 1;
        r.matchedAnswer = it.answers[static_cast<size_t>(slot)];
        r.answerText = it.answerText;
        r.score = it.score;
        r.shown = CountedShowings(s, i, counting);
        r.attemptAnswers = it.attemptAnswers;
        r.attemptScores = it.attemptScores;
        d.items.push_back(r);
    }
    return d;
}

QString TimeTakenText(const QDateTime& start, const QDateTime& now)
{
    // The elapsed time as a time of day: whole days fall away.
    const qint64 seconds = std::max<qint64>(0, start.secsTo(now)) % 86400;
    return Two(seconds / 3600) + u':' + Two(seconds / 60 % 60) + u':' + Two(seconds % 60);
}

// The count is added from the second showing on, as in "3) dog >>> Hund (x 2 ...)".
QString RecordHeadLine(const ReportItem& item, int i, const QString& attemptsWord)
{
    QString line = QString::number(i) + QStringLiteral(") ") + item.prompt + QStringLiteral(" >>> ") + item.answer;
    if (item.shown >= 2)
        line += QStringLiteral(" (x ") + QString::number(item.shown) + u' ' + attemptsWord + u')';
    return line;
}

QStringList RecordAttemptLines(const ReportItem& item)
{
    QStringList lines;
    // An item may be shown more often than attempts are recorded; the head line gives the full
    // count, while only the recorded ones are listed. Attempts are stored from index 1, and an
    // item with no showing gives no lines.
    const int stored = std::min(item.shown, VocabSession::kRecordedShowings);
    for (int k = 1; k <= stored; ++k) {
        const size_t at = static_cast<size_t>(k);
        const QString number = item.shown >= 2 ? u'[' + QString::number(k) + QStringLiteral("] ") : QString();
        lines << QStringLiteral("    ") + number + item.attemptAnswers[at] + QStringLiteral(" : ") +
                     item.attemptScores[at];
    }
    return lines;
}

QString PracticeRecord(const ReportItem& item, int i, const QString& attemptsWord)
{
    QString record = RecordHeadLine(item, i, attemptsWord) + kCrLf;
    for (const QString& line : RecordAttemptLines(item)) record += line + kCrLf;
    return record + kCrLf;
}

// The number attempted is passed in because the callers differ: the scores so far give the items
// counted as shown, the end report gives all items.
QString PracticeSummary(const ReportData& d, int attempted, const QString& timeTaken)
{
    const QString gap = kCrLf + kCrLf;
    const QString n = QString::number(d.total());
    return QString::number(d.doneCount) + QStringLiteral(" / ") + n + UI(904) + gap +
           UI(905) + u' ' + QString::number(attempted) + QStringLiteral(" / ") + n + gap +
           UI(906) + u' ' + QString::number(d.totalAttempts()) + gap +
           UI(907) + u' ' + timeTaken + gap;
}

QString ScoresSoFarText(const ReportData& d, const QString& timeTaken)
{
    QString records;
    // Skipped items do not renumber the others, since i is the item's place in the session.
    for (int i = 1; i <= d.total(); ++i)
        if (d.item(i).shown > 0) records += PracticeRecord(d.item(i), i, UI(903));
    return PracticeSummary(d, d.attempted(), timeTaken) + records;
}

QString PracticeEndReport(const ReportData& d, const QString& timeTaken)
{
    QString text = PracticeSummary(d, d.total(), timeTaken);
    // Unlike the scores so far, this lists items that were never shown too, with a head line and
    // no attempts.
    for (int i = 1; i <= d.total(); ++i) text += PracticeRecord(d.item(i), i, AT(109));
    return text;
}

// The options of the one item given speak for the whole test. The whole-answer rule hides the
// whole-words note, so at most one of those two appears.
QStringList TestNotes(int testItemCount, int itemCount, const ItemOptions& firstItem)
{
    QStringList notes;
    if (testItemCount != itemCount)
        notes << UI(910) + QString::number(testItemCount) + QStringLiteral(" / ") + QString::number(itemCount) +
                     UI(911);
    if (firstItem.wholeAnswerOnly) notes << UI(912);
    else if (firstItem.wholeWordsOnly) notes << UI(913);
    if (firstItem.caseSensitive) notes << UI(914);
    return notes;
}

int TestTotalScore(const ReportData& d)
{
    // Without items the division below would be by zero.
    if (d.total() < 1) return 0;
    int sum = 0;
    for (const ReportItem& it : d.items) sum += it.score;
    // Whole-number division drops the fraction: scores 100, 50 and 50 make 200 / 3, shown as 66.
    return sum / d.total();
}

QString TestItemHeadLine(const ReportItem& item, int i)
{
    // Names the answer in the matched slot, where the practice head line names the first answer.
    return QString::number(i) + QStringLiteral(") ") + item.prompt + QStringLiteral(" >>> ") + item.matchedAnswer;
}

QString TestItemAnswerLine(const ReportItem& item, const QString& indent)
{
    return indent + QStringLiteral("- ") + item.answerText + QStringLiteral(" : ") + QString::number(item.score) +
           u'%';
}

QString TestEndReport(const ReportData& d, const QString& timeTaken, const QStringList& notes)
{
    const QString gap = kCrLf + kCrLf;
    QString text = UI(927) + u' ' + QString::number(TestTotalScore(d)) + u'%' + gap + UI(907) + u' ' + timeTaken + gap;
    for (const QString& note : notes) text += note + kCrLf;
    // The blank line after the notes is added only when there are notes, so a test without them
    // has no double gap.
    if (!notes.isEmpty()) text += kCrLf;
    for (int i = 1; i <= d.total(); ++i)
        text += TestItemHeadLine(d.item(i), i) + kCrLf + TestItemAnswerLine(d.item(i), QStringLiteral("   ")) + kCrLf;
    return text;
}

} // namespace qv::vocab
