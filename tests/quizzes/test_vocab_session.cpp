// The vocabulary trainer's session without its window: the rounds of practice and the
// single pass of a test, the records of each showing, Hint and Skip, the accent letters,
// the letter sets, the status and rules texts, the test options and what a load takes
// from the exercise.
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "quizzes/vocab/TestOptions.h"
#include "quizzes/vocab/VocabJudge.h"
#include "quizzes/vocab/VocabLetters.h"
#include "quizzes/vocab/VocabLoad.h"
#include "quizzes/vocab/VocabSession.h"
#include "VocabTestTexts.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace vocabsession {

using namespace qv;
using namespace qv::vocab;
using vocabtest::kBox;

namespace {

// The options are copied into each item, so all items of a list share them.
std::vector<VocabItem> Items(const QStringList& answers, ItemOptions o = {})
{
    std::vector<VocabItem> v;
    for (int i = 0; i < answers.size(); ++i)
        v.push_back({QStringLiteral("prompt %1").arg(i + 1), QStringLiteral("prompt %1").arg(i + 1), answers[i], o});
    return v;
}

QString Mask(const char* pattern)
{
    // "#" stands for a hidden letter.
    QString s = QString::fromUtf8(pattern);
    // Expected masks can be typed with "#" and compared with the box character the session uses. A
    // literal "#" therefore cannot appear in a pattern.
    s.replace(u'#', kBox);
    return s;
}

// A learner's move on the item shown.
enum class Move { Right, Wrong, Hint, Skip };

// Plays scripted moves against a session with a fixed draw. The moves act on whichever item is
// current, so a script works without knowing the order of the items.
class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        SetRandomSeed(7);
    }
    // Plays a move and checks the round rules afterwards.
    void play(VocabSession& s, Move m)
    {
        switch (m) {
        // Accepted answers are numbered from 1, so answers[1] is the first of them. In practice a
        // right answer leaves the item even after an error, whereas a wrong one stays on it and
        // needs another move to get on.
        case Move::Right: s.check(s.currentItem().answers[1], JudgeAnswer); break;
        case Move::Wrong: s.check(QStringLiteral("zzz"), JudgeAnswer); break;
        case Move::Hint: s.hint(); break;
        case Move::Skip: s.skip(); break;
        }
        // A failed ASSERT here returns from play() alone; the calling test is marked as failed but
        // continues with its next line.
        ASSERT_TRUE(s.invariantsHold());
    }
};

TEST_F(Session, PracticeAsksEveryUndoneItemOncePerRoundUntilAllAreDone)
{
    VocabSession s;
    s.start(Items({"uno", "dos", "tres", "cuatro", "cinco"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
    ASSERT_TRUE(s.invariantsHold());
    // start() has already drawn and shown the first item, so both counters stand at 1 before any
    // move.
    EXPECT_EQ(s.roundDrawnCount(), 1);
    EXPECT_EQ(s.currentItem().timesShown, 1);

    // Round 1: right, wrong then right, hint then right, skip after a wrong, right.
    const std::vector<std::vector<Move>> round1 = {
        {Move::Right}, {Move::Wrong, Move::Right}, {Move::Hint, Move::Right}, {Move::Wrong, Move::Skip}, {Move::Right}};
    std::set<int> seen, missed;
    for (const auto& moves : round1) {
        // The number is noted before the moves, because the last move of each list shows another
        // item.
        const int item = s.current();
        EXPECT_TRUE(seen.insert(item).second) << "each item once in a round";
        for (Move m : moves) play(s, m);
        // In these scripts a second move means that the first was an error or a hint. Three of the
        // five lists are of that kind, leaving two items done and three missed.
        if (moves.size() > 1) missed.insert(item);
    }
    EXPECT_EQ(s.doneCount(), 2);
    EXPECT_EQ(missed.size(), 3u);
    // Round 2 asks exactly the three missed ones.
    std::set<int> round2;
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(s.over());
        // Round 2 collects its items in a set, as their order is free. Each is answered cleanly at
        // its second showing, so the session is over after the third.
        round2.insert(s.current());
        EXPECT_EQ(s.currentItem().timesShown, 2);
        play(s, Move::Right);
    }
    EXPECT_EQ(round2, missed);
    EXPECT_TRUE(s.over());
    EXPECT_EQ(s.doneCount(), 5);
    // Nothing more once it is over.
    EXPECT_EQ(s.check(QStringLiteral("uno"), JudgeAnswer), CheckResult::Ignored);
}

// Later events in the same showing must not overwrite the first: for wrong, hint, skip the record
// stays "zzz" with 0%. An item becomes done just when the first event is the right answer.
TEST_F(Session, TheRecordOfAShowingIsItsFirstEvent)
{
    struct Case {
        const char* name;
        std::vector<Move> moves;
        const char* answer;
        const char* score;
        bool done;
    };
    const Case cases[] = {
        {"right at once", {Move::Right}, "casa", "100%", true},
        {"wrong then right", {Move::Wrong, Move::Right}, "zzz", "0%", false},
        {"hint then right", {Move::Hint, Move::Right}, "#Hint#", "0%", false},
        {"wrong, hint, skip", {Move::Wrong, Move::Hint, Move::Skip}, "zzz", "0%", false},
        {"hint then skip", {Move::Hint, Move::Skip}, "#Hint#", "0%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VocabSession s;
        // Both items answer "casa", whichever comes first.
        s.start(Items({"casa", "casa"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
        // Taken before the moves, since afterwards current() names the other item. With two items,
        // the second is still undrawn in the round, so the session cannot come back to the same
        // one.
        const int item = s.current();
        for (Move m : c.moves) play(s, m);
        // Slot 1 belongs to the first showing, the only one this item has had by now.
        EXPECT_EQ(s.item(item).attemptAnswers[1], QString::fromUtf8(c.answer));
        EXPECT_EQ(s.item(item).attemptScores[1], QString::fromUtf8(c.score));
        EXPECT_EQ(s.item(item).done, c.done);
        EXPECT_NE(s.current(), item) << "the next item is shown";
    }
}

TEST_F(Session, AnItemShownAnEleventhTimeLeavesNoRecord)
{
    VocabSession s;
    // With a single item, each skip ends the round and brings the same item back, which raises
    // timesShown by one per pass.
    s.start(Items({"casa"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
    for (int showing = 1; showing <= 11; ++showing) {
        ASSERT_EQ(s.currentItem().timesShown, showing);
        // The text carries the number of the showing, so a record written to the wrong slot, or an
        // eleventh one replacing the tenth, would be noticed.
        s.check(QStringLiteral("wrong %1").arg(showing), JudgeAnswer);
        play(s, Move::Skip);
    }
    // Showings go on being counted after the records are full: eleven passes leave the twelfth
    // showing open.
    EXPECT_EQ(s.currentItem().timesShown, 12);
    EXPECT_EQ(s.item(1).attemptAnswers[10], QStringLiteral("wrong 10"));
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(s.item(1).attemptAnswers[k].isEmpty()) << k;
    // A clean answer at showing 12 still completes the item, although there is no slot left to
    // record it.
    play(s, Move::Right);
    EXPECT_TRUE(s.over());
    EXPECT_EQ(s.item(1).attemptAnswers[10], QStringLiteral("wrong 10")) << "no record past the tenth";
}

TEST_F(Session, HintRevealsFromTheLeftInPracticeAndShowsTheWholeMaskInATest)
{
    VocabSession s;
    s.start(Items({"la casa"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
    // The first hint uncovers nothing but the shape of the answer. Each further one opens a single
    // letter, and the blank is passed over: after "la ####" comes "la c###".
    EXPECT_EQ(s.hint(), Mask("## ####"));
    EXPECT_EQ(s.hint(), Mask("l# ####"));
    EXPECT_EQ(s.hint(), Mask("la ####"));
    EXPECT_EQ(s.hint(), Mask("la c###"));
    EXPECT_TRUE(s.flawed());
    EXPECT_EQ(s.item(1).attemptAnswers[1], QStringLiteral("#Hint#"));

    // Punctuation, blanks and "_" stay; so do the letters of a pattern and those an
    // earlier hint revealed.
    EXPECT_EQ(s.fullMask(QStringLiteral("¿qué_tal?")), Mask("¿###_###?"));
    VocabSession p;
    const Judge withPattern = [](const JudgeInput&) {
        Verdict v;
        v.kind = Verdict::Kind::NotRight;
        v.pattern = Mask("####s");
        return v;
    };
    p.start(Items({"gatos"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
    EXPECT_EQ(p.hint(), Mask("#####"));
    EXPECT_EQ(p.hint(), Mask("g####"));
    EXPECT_EQ(p.check(QStringLiteral("xxxxs"), withPattern), CheckResult::Stays);
    // The check puts the judge's pattern in place and the g revealed before is absent from it. It
    // returns at the next hint, which joins both and then opens the a: "ga##s".
    EXPECT_EQ(p.partialPattern(), Mask("####s"));
    EXPECT_EQ(p.hint(), Mask("ga##s")) << "the revealed g merges into the pattern, then one more letter";

    // A test: the whole mask every time, nothing recorded, and a right answer scores 50.
    VocabSession t;
    // Two items are needed: after the first answer the session has to move on, not end, so that
    // the cleared hint label of the next item can be seen.
    t.start(Items({"la casa", "el perro"}), SessionMode::Test, 0, QStringLiteral("Hint"));
    // Either item may be drawn first, so the expected mask is made from the answer of the current
    // one.
    const QString mask = t.fullMask(t.currentItem().answers[1]);
    EXPECT_EQ(t.hint(), mask);
    EXPECT_EQ(t.hint(), mask);
    // In a test a hint costs points instead of spoiling the showing: the right answer below earns
    // 50, where it would earn 100 without the hint.
    EXPECT_FALSE(t.flawed());
    EXPECT_TRUE(t.currentItem().attemptAnswers[1].isEmpty());
    // Item and answer are kept before the check, which makes another item current.
    const int item = t.current();
    const QString answer = t.currentItem().answers[1];
    EXPECT_EQ(t.check(answer.toUpper(), JudgeAnswer), CheckResult::MovedOn);
    EXPECT_EQ(t.item(item).score, 50);
    EXPECT_EQ(t.item(item).attemptScores[1], QStringLiteral("50%"));
    // The stored text keeps the capitals as typed, and the mark for the hint is added behind them.
    EXPECT_EQ(t.item(item).answerText, answer.toUpper() + QStringLiteral(" (+ Hint)"));
    EXPECT_TRUE(t.hintLabel().isEmpty()) << "the next item starts without a hint";
}

TEST_F(Session, ATestAsksEachItemOnceAndEveryAnswerMovesOn)
{
    VocabSession s;
    s.start(Items({"a1", "b2", "c3", "d4", "e5"}), SessionMode::Test, 0, QStringLiteral("Hint"));
    std::set<int> asked;
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(asked.insert(s.current()).second);
        // Even turns answer right and odd turns wrong. In contrast to practice, a wrong answer
        // moves on as well, and the fifth answer ends the test instead of starting a new round.
        const CheckResult r = s.check(k % 2 ? QStringLiteral("nope") : s.currentItem().answers[1], JudgeAnswer);
        EXPECT_EQ(r, k < 4 ? CheckResult::MovedOn : CheckResult::Ended);
        ASSERT_TRUE(s.invariantsHold());
    }
    EXPECT_TRUE(s.over());
    // 300 points over five items give 60.
    EXPECT_EQ(s.testTotalScore(), 60);   // 100, 0, 100, 0, 100
}

TEST_F(Session, EmptyAnswersAreIgnoredAndARefusedOneOnlyTouchesTheShowing)
{
    VocabSession s;
    s.start(Items({"uno", "dos"}), SessionMode::Practice, 0, QStringLiteral("Hint"));
    EXPECT_TRUE(s.untouchedStart());
    // Nothing but blanks is treated as no answer at all, so the session still counts as untouched.
    EXPECT_EQ(s.check(QStringLiteral("   "), JudgeAnswer), CheckResult::Ignored);
    EXPECT_TRUE(s.untouchedStart());
    // A default-made Verdict stands for an answer the judge refuses to grade.
    const Judge refuses = [](const JudgeInput&) { return Verdict{}; };
    EXPECT_EQ(s.check(QStringLiteral("???"), refuses), CheckResult::Refused);
    // The refusal counts as activity but not as an error. No record is written and the showing
    // stays clean, which lets the right answer that follows still complete the item.
    EXPECT_FALSE(s.untouchedStart());
    EXPECT_FALSE(s.flawed());
    EXPECT_TRUE(s.currentItem().attemptAnswers[1].isEmpty());
    // A right answer: trimmed and with another case it is still right.
    EXPECT_EQ(s.check(QStringLiteral("  ") + s.currentItem().answers[1].toUpper() + QStringLiteral(" "), JudgeAnswer),
              CheckResult::MovedOn);
    EXPECT_EQ(s.doneCount(), 1);
    EXPECT_FALSE(s.untouchedStart()) << "the second item of the round";
}

TEST(VocabAccents, OneLetterEachInOrderOfFirstMeeting)
{
    ResetState();
    struct Case {
        const char* name;
        // An answer is paired with its case-sensitive flag, which decides whether capitals are
        // kept or lowered.
        std::vector<std::pair<const char*, bool>> answers;
        int charset;
        const char* expected;
    };
    // In the Polish case "źle" gives ź, then "Łódź" gives ł and ó, while its own ź is already
    // there: "źłó". When capitals count, É and é are two letters; otherwise both become one é. Of
    // the signs, ¿ is kept while the plain question mark goes.
    const Case cases[] = {
        {"é and ñ", {{"el café", false}, {"el niño", false}, {"la canción", false}}, 0, "éñó"},
        {"capitals lowered", {{"Émile", false}, {"éte", false}}, 0, "é"},
        {"a case-sensitive item keeps its capital", {{"Émile", true}, {"été", true}}, 0, "Éé"},
        {"punctuation and signs go", {{"¿qué?", false}, {"l'eau, s.v.p.", false}, {"x²", false}}, 0, "¿é"},
        {"Polish letters", {{"źle", false}, {"Łódź", false}}, 238, "źłó"},
        {"a letter of neither set", {{"ŵyn", false}, {"ñandú", false}}, 0, "ñú"},
        {"Western letters stay in a Central European build", {{"ŵyn", false}, {"ñandú", false}}, 238, "ñú"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character set is put into the state as well as passed as an argument, so both
        // sources name the same one.
        state().FontCharset = c.charset;
        std::vector<std::pair<QString, bool>> answers;
        for (auto& [a, cs] : c.answers) answers.emplace_back(QString::fromUtf8(a), cs);
        EXPECT_EQ(CollectAccentChars(answers, c.charset), QString::fromUtf8(c.expected));
    }
    // The state is shared and outlives this test, and the tests of the letters and texts that
    // follow do not reset it.
    state().FontCharset = 0;
}

TEST(VocabLetters, TheSetsAndTheCentralEuropeanLetters)
{
    EXPECT_EQ(TrainerLetters(0).size(), 130);
    // The letter ò stands twice in the set, so the size of 130 is not the number of different
    // letters.
    EXPECT_EQ(TrainerLetters(0).count(QStringLiteral("ò")), 2);
    EXPECT_TRUE(TrainerLetters(0).endsWith(u'_'));
    EXPECT_EQ(CentralEuropeanLetters(false), QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż"));
    // The first 18 letters are skipped, which is the length of the short set checked above: nine
    // capitals and nine small letters.
    EXPECT_EQ(CentralEuropeanLetters(true).mid(18), QStringLiteral("ÁáČčĎďÉéĚěĽľĹĺÍíŇňÓóÔôŔŕŠšŤťÚúÝýŽž"));
    EXPECT_EQ(TrainerLetters(238), TrainerLetters(0) + CentralEuropeanLetters(true));
    EXPECT_EQ(AccentFilterLetters(238), TrainerLetters(238));
    // The filter set drops the final underscore of the trainer letters and puts the two Spanish
    // opening signs in front.
    EXPECT_EQ(AccentFilterLetters(0), QStringLiteral("¿¡") + TrainerLetters(0).chopped(1));
    EXPECT_TRUE(PlainChars().endsWith(u' '));
    EXPECT_EQ(PlainChars().size(), 63);
    // ñ is valid in the Western set alone and ł in the Central European one alone, while ä, ß and
    // digits belong to both. The underscore is in neither, although the trainer letters contain
    // it.
    const struct {
        QChar c;
        bool western, central;
    } valid[] = {{u'ñ', true, false}, {u'Ÿ', true, false}, {u'ł', false, true}, {u'ä', true, true},
                 {u'ß', true, true},  {u'_', false, false}, {u'?', false, false}, {u'5', true, true}};
    for (const auto& v : valid) {
        EXPECT_EQ(AnswerValidLetters(0).contains(v.c), v.western) << QString(v.c).toStdString();
        EXPECT_EQ(AnswerValidLetters(238).contains(v.c), v.central) << QString(v.c).toStdString();
    }
}

TEST(VocabTexts, RemainingQuestionsAndTestRules)
{
    const QString head = QStringLiteral("Practice session: ");
    EXPECT_EQ(RemainingQuestionsText(head, 12, QStringLiteral(" questions remaining."), 0),
              QStringLiteral("Practice session: 12 questions remaining."));
    // For these two language bases the label comes before the number; for the bases below it
    // follows the number, as in English.
    for (int base : {600, 1500})
        EXPECT_EQ(RemainingQuestionsText(QStringLiteral("Sesja: "), 3, QStringLiteral("pytania: "), base),
                  QStringLiteral("Sesja: pytania: 3"));
    for (int base : {300, 900, 1200})
        EXPECT_EQ(RemainingQuestionsText(QStringLiteral("T: "), 3, QStringLiteral(" q"), base), QStringLiteral("T: 3 q"));

    // The last two rows fill the fields by position: case, whole words, whole answer. With all
    // three set, the whole-answer rule silences the whole-words rule and the case rule comes last.
    // Each rule ends with two carriage returns.
    const struct {
        ItemOptions o;
        const char* expected;
    } rules[] = {
        {{}, ""},
        {{.caseSensitive = true}, "C\r\r"},
        {{.wholeWordsOnly = true}, "W\r\r"},
        {{.wholeAnswerOnly = true}, "A\r\r"},
        {{true, true, true}, "A\r\rC\r\r"},
        {{true, true, false}, "W\r\rC\r\r"},
    };
    for (const auto& r : rules)
        EXPECT_EQ(TestRulesText(r.o, QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("C")),
                  QString::fromLatin1(r.expected));
}

TEST(VocabTestOptions, CountButtonsReplyAndFlags)
{
    using B = CountButton;
    // The big steps are 10 and the small ones 1, held between 2 and the number of pairs: from 25
    // down to 15, 5 and 2, since 5 - 10 is below the floor, then up to 12, 22 and 25. A single
    // pair stays at 1, beneath the usual floor.
    const struct {
        int pairs, start;
        std::vector<std::pair<B, int>> steps;
    } cases[] = {
        {25, 25, {{B::MuchLess, 15}, {B::MuchLess, 5}, {B::MuchLess, 2}, {B::MuchMore, 12}, {B::MuchMore, 22},
                  {B::MuchMore, 25}, {B::More, 25}, {B::Less, 24}}},
        {25, 2, {{B::Less, 2}, {B::More, 3}}},
        {25, 12, {{B::MuchLess, 2}}},
        {25, 13, {{B::MuchLess, 3}}},
        {1, 1, {{B::MuchLess, 1}, {B::Less, 1}, {B::More, 1}, {B::MuchMore, 1}}},
        {2, 2, {{B::MuchLess, 2}, {B::Less, 2}, {B::More, 2}, {B::MuchMore, 2}}},
        {3, 3, {{B::Less, 2}, {B::MuchMore, 3}, {B::MuchLess, 2}}},
    };
    for (const auto& c : cases) {
        int count = c.start;
        for (const auto& [button, expected] : c.steps) {
            // Each press starts from the result of the one before, so the expected values form a
            // chain.
            count = CountAfter(button, count, c.pairs);
            EXPECT_EQ(count, expected) << c.pairs << " pairs, from " << c.start;
        }
    }

    // The reply has a 1 at the place of the chosen type among its first three digits, then the
    // case flag, then the count: type 0, case on and 12 items give "100112".
    EXPECT_EQ(TestTypeReply(0, true, 12), QStringLiteral("100112"));
    EXPECT_EQ(TestTypeReply(1, false, 20), QStringLiteral("010020"));
    EXPECT_EQ(TestTypeReply(2, true, 10), QStringLiteral("001110"));

    ResetState();
    ProgramState& s = state();
    // These values are set beforehand so that an empty reply can be seen to return false and leave
    // them alone.
    s.VocabTestItemCount = 7;
    s.CaseSensitive(3) = 1;
    EXPECT_FALSE(ApplyTestTypeReply(QString()));
    EXPECT_EQ(s.VocabTestItemCount, 7);
    EXPECT_EQ(s.CaseSensitive(3), 1);
    const struct {
        // The count is whatever follows the fourth digit, so "10005" means 5 and "010020" means
        // 20. The rows run on the same state: the second must also clear the case and whole-answer
        // flags that the first switched on.
        const char* reply;
        int cs, words, whole, count;
    } replies[] = {
        {"001110", 1, 0, 1, 10}, {"010020", 0, 1, 0, 20}, {"100112", 1, 0, 0, 12}, {"10005", 0, 0, 0, 5},
    };
    for (const auto& r : replies) {
        EXPECT_TRUE(ApplyTestTypeReply(QString::fromLatin1(r.reply)));
        // The options are stored per pair, and one reply has to reach the low and the high indexes
        // alike.
        for (int i : {0, 1, 10000}) {
            EXPECT_EQ(s.CaseSensitive(i), r.cs) << r.reply;
            EXPECT_EQ(s.WholeWordsOnly(1, i), r.words) << r.reply;
            EXPECT_EQ(s.WholeAnswerOnly(1, i), r.whole) << r.reply;
        }
        EXPECT_EQ(s.VocabTestItemCount, r.count);
    }
}

// Writes an exercise straight into the program state, from which LoadVocabItems() reads it, so no
// file is needed.
class Load : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        SetRandomSeed(3);
    }
    // The number of pairs follows the right-hand list. A left-hand text that is missing becomes
    // empty, and surplus ones are ignored. Modes, options and character set are left as they were,
    // so a test may set them before or after this call.
    static void Pairs(int kind, const QStringList& lefts, const QStringList& rights)
    {
        ProgramState& s = state();
        s.ExerciseKindCode = kind;
        s.ItemCount = static_cast<int>(rights.size());
        // With no pairs the upper bound would be -1; the limit keeps a range of 0 to 0, while
        // ItemCount still says that there are none.
        s.LeftItems.redim(0, std::max<int>(0, rights.size() - 1));
        s.RightItems.redim(0, std::max<int>(0, rights.size() - 1));
        for (int i = 0; i < rights.size(); ++i) {
            s.LeftItems(i) = lefts.value(i);
            s.RightItems(i) = rights[i];
            // Picture and sound names are filled whatever the kind, so the kind code alone decides
            // which of them a loaded item uses.
            s.PictureNames(i) = QStringLiteral("p%1.png").arg(i);
            s.PicturePaths(i) = QStringLiteral("/m/p%1.png").arg(i);
            s.SoundNames(i) = QStringLiteral("s%1.wav").arg(i);
            s.SoundPaths(i) = QStringLiteral("/m/s%1.wav").arg(i);
        }
    }
};

TEST_F(Load, DataTheTrainerCannotUseIsRefused)
{
    const struct {
        const char* name;
        int kind;
        QStringList rights;
        bool usable;
    } cases[] = {
        {"ordinary", 1001, {" uno ", "dos"}, true},
        {"an empty answer", 1001, {"uno", "  "}, false},
        {"only signs", 1001, {"uno", "?!"}, false},
        {"no pairs", 1001, {}, false},
        {"a letter the data check knows but the answer check does not", 1001, {"uno", "Ÿ"}, false},
        {"Pic-Sound", 1004, {"uno"}, false},
        {"Grid", 99, {"hablo"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pairs(c.kind, {"one", "two"}, c.rights);
        EXPECT_EQ(LoadVocabItems().has_value(), c.usable);
    }
    // A Central European build reads its own letters.
    state().FontCharset = 238;
    Pairs(1001, {"one"}, {"źle"});
    EXPECT_TRUE(LoadVocabItems().has_value());
    // ñ is missing from the Central European answer letters, so this exercise is refused here.
    Pairs(1001, {"one"}, {"ñ"});
    EXPECT_FALSE(LoadVocabItems().has_value());
}

TEST_F(Load, ItemsByKindAndTheTestsChoiceOfPairs)
{
    // The left-hand texts are empty on purpose: prompt and source have to come from the picture's
    // name and path.
    Pairs(1002, {"", ""}, {" la luna ", "el sol"});
    state().VocabTestMode = 3;
    // Options left over from before, at scattered indexes, to prove that loading a practice clears
    // them.
    state().CaseSensitive(5) = 1;
    state().WholeWordsOnly(2, 7) = 1;
    auto load = LoadVocabItems();
    ASSERT_TRUE(load);
    ASSERT_EQ(load->items.size(), 2u);
    EXPECT_EQ(load->items[0].source, QStringLiteral("/m/p0.png"));
    EXPECT_EQ(load->items[0].prompt, QStringLiteral("p0.png"));
    EXPECT_EQ(load->items[0].answer, QStringLiteral("la luna"));
    // The load also writes its items to the program state, where they are numbered from 1, while
    // the returned list starts at 0.
    EXPECT_EQ(state().VocabPrompts(1), QStringLiteral("p0.png"));
    EXPECT_EQ(state().VocabAnswers(1, 1), QStringLiteral("la luna"));
    EXPECT_EQ(state().VocabSessionItemCount, 2);
    EXPECT_EQ(state().CaseSensitive(5), 0) << "practice clears the options";
    EXPECT_EQ(state().WholeWordsOnly(2, 7), 0);

    // The same answers under the sound kind: the second item now takes the name and path of its
    // sound.
    Pairs(1003, {"", ""}, {"uno", "dos"});
    load = LoadVocabItems();
    EXPECT_EQ(load->items[1].source, QStringLiteral("/m/s1.wav"));
    EXPECT_EQ(load->items[1].prompt, QStringLiteral("s1.wav"));

    // A test of 5 of 20 pairs: 5 different pairs, with their options.
    QStringList lefts, rights;
    for (int i = 0; i < 20; ++i) {
        // Word and palabra share a number, which later shows whether prompt and answer come from
        // the same pair. The outer blanks test the trimming.
        lefts << QStringLiteral(" word %1 ").arg(i);
        rights << QStringLiteral("palabra %1").arg(i);
    }
    Pairs(1001, lefts, rights);
    // "01015" asks for whole words, case-sensitive, 5 items. It must be applied before the load,
    // which reads both the count and the options.
    ASSERT_TRUE(ApplyTestTypeReply(QStringLiteral("01015")));
    state().VocabTestMode = 4;
    load = LoadVocabItems();
    ASSERT_TRUE(load);
    EXPECT_EQ(load->mode, SessionMode::Test);
    ASSERT_EQ(load->items.size(), 5u);
    EXPECT_EQ(state().VocabSessionItemCount, 5);
    // The choice is random, so the test checks properties and not particular pairs: five entries
    // left in the set mean that no pair was taken twice.
    std::set<QString> answers;
    for (size_t k = 0; k < 5; ++k) {
        const VocabItem& it = load->items[k];
        answers.insert(it.answer);
        // "palabra " is eight characters long, so mid(8) leaves the number: "palabra 7" must go
        // with "word 7".
        EXPECT_EQ(it.source, QStringLiteral("word ") + it.answer.mid(8)) << "the prompt of the same pair, trimmed";
        EXPECT_TRUE(it.options.caseSensitive && it.options.wholeWordsOnly && !it.options.wholeAnswerOnly);
        EXPECT_EQ(state().VocabAnswers(1, static_cast<int>(k) + 1), it.answer);
    }
    EXPECT_EQ(answers.size(), 5u);

    // Every pair in file order; a count past the pairs asks every pair too.
    for (const char* reply : {"100020", "100099"}) {
        // The mode is still that of a test. When the count covers all pairs nothing is drawn, so
        // place 3 holds pair 3.
        ASSERT_TRUE(ApplyTestTypeReply(QString::fromLatin1(reply)));
        load = LoadVocabItems();
        ASSERT_EQ(load->items.size(), 20u) << reply;
        EXPECT_EQ(load->items[3].answer, QStringLiteral("palabra 3"));
        // For the reply with 99, the load has written the real number of pairs back to the state.
        EXPECT_EQ(state().VocabTestItemCount, 20);
    }
}

} // namespace

} // namespace vocabsession
