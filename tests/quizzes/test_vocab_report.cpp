// The trainer's report texts without the window: the counted showings, the records of
// the items, the practice summary, the scores so far, the end reports of a practice and
// a test, the test's notes and the time taken.
#include "support/EnglishTexts.h"
#include "core/runtime/Random.h"
#include "quizzes/vocab/VocabJudge.h"
#include "quizzes/vocab/VocabReport.h"
#include "VocabTestTexts.h"
#include <gtest/gtest.h>

namespace vocabreport {

using namespace qv;
using namespace qv::vocab;
using vocabtest::CRLF;

namespace {

// Both steps come before a test body because the expected strings spell out English wording, and
// the reset must not come after the load, where it could undo it.
class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        qvtest::LoadEnglishUITexts();
        // A fixed seed makes the draw of items the same on each run. The tests still ask the
        // session which item is current instead of assuming an order.
        SetRandomSeed(3);
    }
};

// Builds a report item by hand, without a session. An attempt is written "answer | score"; if the
// separator is absent, value(1) yields an empty score. Accepted and matched answer get the same
// text.
ReportItem Item(const QString& prompt, const QString& answer, int shown, const QStringList& attempts = {})
{
    ReportItem it;
    it.prompt = prompt;
    it.answer = it.matchedAnswer = answer;
    it.shown = shown;
    for (int k = 0; k < attempts.size(); ++k) {
        const QStringList parts = attempts[k].split(QStringLiteral(" | "));
        // Attempt slots count from 1, so list entry 0 goes to slot 1 and slot 0 keeps its default.
        it.attemptAnswers[static_cast<size_t>(k + 1)] = parts.value(0);
        it.attemptScores[static_cast<size_t>(k + 1)] = parts.value(1);
    }
    return it;
}

std::vector<VocabItem> Items(const QStringList& answers)
{
    std::vector<VocabItem> v;
    // Prompts are numbered from 1 to agree with the item numbers in the reports: the first answer
    // belongs to "prompt 1" and appears as "1) prompt 1".
    for (int i = 0; i < answers.size(); ++i)
        v.push_back({QStringLiteral("prompt %1").arg(i + 1), QStringLiteral("prompt %1").arg(i + 1), answers[i], {}});
    return v;
}

TEST_F(Report, TimeTakenKeepsOnlyTheHoursOfTheDay)
{
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0, 0));
    struct Case {
        qint64 seconds;
        // 3662 seconds are 1 hour, 1 minute and 2 seconds. 25 hours lose the full day and read
        // 01:00:00, and an end before the start reads as zero, not as a negative time.
        const char* text;
    } cases[] = {
        {0, "00:00:00"},  {7, "00:00:07"},  {187, "00:03:07"},  {3600 + 62, "01:01:02"},
        {10 * 3600, "10:00:00"}, {25 * 3600, "01:00:00"}, {-30, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeTakenText(start, start.addSecs(c.seconds)), QString::fromLatin1(c.text)) << c.seconds;
}

TEST_F(Report, RecordsOfOneAndOfSeveralShowings)
{
    struct Case {
        ReportItem item;
        int number;
        QString word;
        // The word passed in matters from the second showing on: the first and last cases hand
        // over UI(903) but expect no count. The two blanks in "x 2  attempts" are intended, since
        // UI(903) brings its own leading blank and AT(109) does not.
        QString record;
    } cases[] = {
        {Item("cat", "die Katze", 1, {"die Katze | 100%"}), 1, UI(903),
         "1) cat >>> die Katze\r\n    die Katze : 100%\r\n\r\n"},
        {Item("dog", "der Hund", 2, {"die Hund | 63%", "#Hint# | 0%"}), 3, UI(903),
         "3) dog >>> der Hund (x 2  attempts)\r\n    [1] die Hund : 63%\r\n    [2] #Hint# : 0%\r\n\r\n"},
        {Item("dog", "der Hund", 3, {"die Hund | 63%", "#Hint# | 0%", "der Hund | 100%"}), 3, AT(109),
         "3) dog >>> der Hund (x 3 Attempts)\r\n    [1] die Hund : 63%\r\n    [2] #Hint# : 0%\r\n"
         "    [3] der Hund : 100%\r\n\r\n"},
        // Not yet shown: the head line alone.
        {Item("sun", "die Sonne", 0), 2, UI(903), "2) sun >>> die Sonne\r\n\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(PracticeRecord(c.item, c.number, c.word), c.record);
}

TEST_F(Report, AnItemShownMoreThanTenTimesListsItsTenRecordsAndKeepsItsCount)
{
    QStringList attempts;
    // Scores run 5, 10, up to 50, so a line taken from the wrong slot would show. The last percent
    // sign has no digit after it and therefore stays in the text.
    for (int k = 1; k <= 10; ++k) attempts << QStringLiteral("try%1 | %2%").arg(k).arg(k * 5);
    // Twelve showings but ten records: the head line must take its number from the count of
    // showings, not from the length of the list.
    const ReportItem it = Item("sea", "das Meer", 12, attempts);
    EXPECT_EQ(RecordHeadLine(it, 4, AT(109)), QStringLiteral("4) sea >>> das Meer (x 12 Attempts)"));
    const QStringList lines = RecordAttemptLines(it);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("    [1] try1 : 5%"));
    EXPECT_EQ(lines.last(), QStringLiteral("    [10] try10 : 50%"));
}

TEST_F(Report, ScoresRightAfterTheFirstItemIsShown)
{
    VocabSession s;
    QStringList answers;
    for (int i = 1; i <= 12; ++i) answers << QStringLiteral("word%1").arg(i);
    // Starting the session already shows an item, so one showing exists here although the learner
    // has done nothing. Counted so far it is left out, which gives 0 attempts and no item records
    // below the totals.
    s.start(Items(answers), SessionMode::Practice, 0, AT(342));
    const ReportData d = ReportDataOf(s, Counting::SoFar);
    EXPECT_EQ(d.attempted(), 0);
    EXPECT_EQ(d.totalAttempts(), 0);
    EXPECT_EQ(ScoresSoFarText(d, QStringLiteral("00:00:04")),
              "0 / 12 completed (without errors or hints).\r\n\r\n"
              "Questions attempted: 0 / 12\r\n\r\n"
              "Total attempts: 0\r\n\r\n"
              "Time taken (hh:mm:ss): 00:00:04\r\n\r\n");
    // At the end every showing counts, the current one too.
    EXPECT_EQ(ReportDataOf(s, Counting::AtEnd).totalAttempts(), 1);
}

TEST_F(Report, TheCurrentShowingCountsOnceTheLearnerActs)
{
    VocabSession s;
    s.start(Items({"alpha", "beta", "gamma"}), SessionMode::Practice, 0, AT(342));
    const int first = s.current();
    EXPECT_EQ(CountedShowings(s, first, Counting::SoFar), 0);
    // A hint is enough to make the current showing count; no answer has to be given.
    s.hint();
    EXPECT_EQ(CountedShowings(s, first, Counting::SoFar), 1);
    // The answer is right, but the hint spoiled this showing, so the item stays undone. The round
    // still has two undrawn items, which is why the next one must differ from the first.
    s.check(s.currentItem().answers[1], JudgeAnswer);   // right after a hint: asked again later
    const int second = s.current();
    EXPECT_NE(second, first);
    EXPECT_EQ(CountedShowings(s, second, Counting::SoFar), 0);
    EXPECT_EQ(CountedShowings(s, second, Counting::AtEnd), 1);
    // The first item is no longer the current one, so its showing counts without any further
    // condition.
    EXPECT_EQ(CountedShowings(s, first, Counting::SoFar), 1);
}

TEST_F(Report, WrongThenHintThenRightReadsAsThreeAttempts)
{
    VocabSession s;
    s.start(Items({"der Hund"}), SessionMode::Practice, 0, AT(342));
    s.check(QStringLiteral("die Hund"), JudgeAnswer);   // round 1: wrong, then right
    // The score is read from the session instead of being written out, so this test checks the
    // layout of the report and does not depend on how the judge grades a near miss.
    const QString wrongScore = s.item(1).attemptScores[1];
    EXPECT_TRUE(wrongScore.endsWith(u'%'));
    // Right after a wrong try closes the showing without completing the item. Being the sole item,
    // it comes straight back as showing 2.
    s.check(QStringLiteral("der Hund"), JudgeAnswer);
    s.hint();                                          // round 2: a hint first
    // Showing 2 is still open, yet the hint makes it count: 2 attempts, 0 completed.
    ReportData d = ReportDataOf(s, Counting::SoFar);
    EXPECT_EQ(ScoresSoFarText(d, QStringLiteral("00:01:00")),
              "0 / 1 completed (without errors or hints).\r\n\r\n"
              "Questions attempted: 1 / 1\r\n\r\n"
              "Total attempts: 2\r\n\r\n"
              "Time taken (hh:mm:ss): 00:01:00\r\n\r\n"
              "1) prompt 1 >>> der Hund (x 2  attempts)\r\n"
              "    [1] die Hund : " + wrongScore + "\r\n"
              "    [2] #Hint# : 0%\r\n\r\n");
    // This ends the hinted showing. Its record remains "#Hint#", because the first event of a
    // showing is the one kept.
    s.check(QStringLiteral("der Hund"), JudgeAnswer);
    s.check(QStringLiteral("der Hund"), JudgeAnswer);  // round 3: clean
    ASSERT_TRUE(s.over());
    // The data is gathered again because the earlier copy describes two showings. The end report
    // also uses the other word for attempts, hence "x 3 Attempts" with a single blank.
    d = ReportDataOf(s, Counting::AtEnd);
    EXPECT_EQ(PracticeEndReport(d, QStringLiteral("00:02:10")),
              "1 / 1 completed (without errors or hints).\r\n\r\n"
              "Questions attempted: 1 / 1\r\n\r\n"
              "Total attempts: 3\r\n\r\n"
              "Time taken (hh:mm:ss): 00:02:10\r\n\r\n"
              "1) prompt 1 >>> der Hund (x 3 Attempts)\r\n"
              "    [1] die Hund : " + wrongScore + "\r\n"
              "    [2] #Hint# : 0%\r\n"
              "    [3] der Hund : 100%\r\n\r\n");
}

TEST_F(Report, TestScoreIsTheMeanCutToAWholeNumber)
{
    struct Case {
        std::vector<int> scores;
        // 233 / 4 is 58.25 and gives 58; 299 / 3 is about 99.67 and gives 99, where rounding would
        // give 100. An empty list must give 0 without dividing by its size.
        int total;
    } cases[] = {{{100, 50, 0, 83}, 58}, {{100}, 100}, {{0, 0}, 0}, {{99, 100, 100}, 99}, {{}, 0}};
    for (const Case& c : cases) {
        ReportData d;
        for (int sc : c.scores) {
            ReportItem it;
            it.score = sc;
            d.items.push_back(it);
        }
        EXPECT_EQ(TestTotalScore(d), c.total);
    }
}

// 400 items of 100 add up to 40000 for the scores as well as for the showings, above the 32767 a
// signed 16-bit number can hold.
TEST_F(Report, SumsPassTheSixteenBitRange)
{
    ReportData d;
    for (int i = 0; i < 400; ++i) {
        ReportItem it;
        it.score = 100;
        it.shown = 100;
        d.items.push_back(it);
    }
    EXPECT_EQ(TestTotalScore(d), 100);
    EXPECT_EQ(d.totalAttempts(), 40000);
}

TEST_F(Report, TheNotesThatApply)
{
    struct Case {
        int tested, pairs;
        ItemOptions o;
        // Notes come in a fixed order: number of items, scoring rule, case. When both scoring
        // options are set, the whole-answer note replaces the whole-words note. Designated
        // initialisers must follow the order in which ItemOptions declares its fields.
        QStringList notes;
    } cases[] = {
        {12, 12, {}, {}},
        {5, 12, {}, {"* Test based on 5 / 12 items."}},
        {12, 12, {.wholeAnswerOnly = true}, {"* Scores awarded for 100% correct answers only."}},
        {12, 12, {.wholeWordsOnly = true}, {"* Scores awarded for 100% correct words only."}},
        {12, 12, {.wholeWordsOnly = true, .wholeAnswerOnly = true}, {"* Scores awarded for 100% correct answers only."}},
        {12, 12, {.caseSensitive = true}, {"* Answers case-sensitive."}},
        {3, 4, {.caseSensitive = true, .wholeWordsOnly = true},
         {"* Test based on 3 / 4 items.", "* Scores awarded for 100% correct words only.", "* Answers case-sensitive."}},
    };
    for (const Case& c : cases) EXPECT_EQ(TestNotes(c.tested, c.pairs, c.o), c.notes);
}

TEST_F(Report, TestEndReportWithAndWithoutNotes)
{
    ReportData d;
    ReportItem cat = Item("cat", "die Katze", 1);
    // A test report prints answerText and score, which Item() does not fill, so they are set here.
    // The mean of 100 and 44 is the expected 72.
    cat.answerText = QStringLiteral("die Katze");
    cat.score = 100;
    ReportItem dog = Item("dog", "der Hund", 1);
    dog.answerText = QStringLiteral("die Hund");
    dog.score = 44;
    d.items = {cat, dog};
    const QString items = "1) cat >>> die Katze\r\n   - die Katze : 100%\r\n"
                          "2) dog >>> der Hund\r\n   - die Hund : 44%\r\n";
    EXPECT_EQ(TestEndReport(d, QStringLiteral("00:04:51"), {}),
              "Total Score = 72%\r\n\r\nTime taken (hh:mm:ss): 00:04:51\r\n\r\n" + items);
    // Notes go between the time and the items and bring their own blank line; with an empty list
    // no gap is left behind.
    EXPECT_EQ(TestEndReport(d, QStringLiteral("00:04:51"), {"* Answers case-sensitive."}),
              "Total Score = 72%\r\n\r\nTime taken (hh:mm:ss): 00:04:51\r\n\r\n* Answers case-sensitive.\r\n\r\n" +
                  items);
}

TEST_F(Report, ATestPlayedToItsEnd)
{
    VocabSession s;
    s.start(Items({"uno", "dos", "tres"}), SessionMode::Test, 0, AT(342));
    while (!s.over()) {
        const QString answer = s.currentItem().answers[1];
        // The wrong reply is tied to the answer "dos", not to a turn, so item 2 is the failed one
        // whatever order the session draws.
        s.check(answer == QStringLiteral("dos") ? QStringLiteral("xyz") : answer, JudgeAnswer);
    }
    const ReportData d = ReportDataOf(s, Counting::AtEnd);
    // The report and the session work out the total separately, and the two must agree.
    EXPECT_EQ(TestTotalScore(d), s.testTotalScore());
    const QString report = TestEndReport(d, QStringLiteral("00:00:30"), {});
    EXPECT_TRUE(report.contains("1) prompt 1 >>> uno\r\n   - uno : 100%\r\n"));
    EXPECT_TRUE(report.contains("2) prompt 2 >>> dos\r\n   - xyz : " + QString::number(s.item(2).score) + "%\r\n"));
    EXPECT_TRUE(report.contains("3) prompt 3 >>> tres\r\n   - tres : 100%\r\n"));
}

} // namespace

} // namespace vocabreport
