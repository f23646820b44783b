/*
 * Draws items at random in rounds and applies hints, skips and judged answers to the item on show.
 * start() builds the items and draws the first; after that check() and skip() move on through
 * next(), which clears the state of the last showing and lets drawNext() pick a free item.
 * m_roundDrawn and m_doneCount mirror the drawn and done flags of the items, so a flag and its
 * counter have to change together. m_flawed marks a practice showing that has already had a hint
 * or a wrong answer, and it decides what is recorded and whether a right answer finishes the item.
 */
#include "VocabSession.h"
#include "VocabLetters.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <cmath>

namespace qv::vocab {

namespace {

// Maps a random fraction to 1..n: with n = 5 a fraction of 0.5 gives floor(2.5) + 1 = 3. The
// fraction has to stay below 1, since 1 itself would give n + 1.
int DrawItem(int n) { return static_cast<int>(std::floor(Rnd() * n)) + 1; }

} // namespace

void VocabSession::start(const std::vector<VocabItem>& items, SessionMode mode, int fontCharset,
                         const QString& hintWord)
{
    // Entry 0 is a filler so that items count from 1; total() subtracts it again. Assigning fresh
    // items also drops the flags, scores and records of an earlier session.
    m_items.assign(items.size() + 1, Item{});
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = m_items[i + 1];
        it.source = items[i].source;
        it.prompt = items[i].prompt;
        it.answers[1] = items[i].answer;
        it.answersTrimmed[1] = TrimBlanks(items[i].answer);
        it.options = items[i].options;
    }
    m_mode = mode;
    m_charset = fontCharset;
    m_hintWord = hintWord;
    m_roundDrawn = 0;
    m_doneCount = 0;
    m_over = false;
    m_current = 0;
    clearShowing();
    m_touched = false;

    // Only slot 1 was filled above, so slots 2 and 3 add no characters to the collection.
    std::vector<std::pair<QString, bool>> answers;
    for (int i = 1; i <= total(); ++i)
        for (int slot = 1; slot <= kSlots; ++slot)
            answers.emplace_back(item(i).answersTrimmed[static_cast<size_t>(slot)], item(i).options.caseSensitive);
    m_accentChars = CollectAccentChars(answers, fontCharset);

    // Without items m_current stays 0, which hint() and check() take as nothing on show. Drawing
    // would give item 1, past the end of the vector.
    if (total() < 1) return;
    // The first item: one seeding for the whole draw.
    Randomize();
    int c;
    do {
        c = DrawItem(total());
    } while (m_items[static_cast<size_t>(c)].drawn);
    m_current = c;
    m_items[static_cast<size_t>(c)].drawn = true;
    m_roundDrawn = 1;
    ++m_items[static_cast<size_t>(c)].timesShown;
}

// Resets what belongs to a single showing. The score, the latest answer and the attempt records
// live in the item and survive, and m_touched is left to the callers.
void VocabSession::clearShowing()
{
    for (int slot = 1; slot <= kSlots; ++slot) m_feedback[static_cast<size_t>(slot)] = Feedback{};
    m_hintText.clear();
    m_hintLabel.clear();
    m_partialPattern.clear();
    m_bestSlot = m_hintSlot = m_prevHintSlot = 1;
    m_flawed = false;
}

// When three items are drawn and one of them is done, the new round starts with m_roundDrawn = 1
// and the other two free. The round is renewed before the end is tested, so whenever drawNext() is
// reached at least one item is free. At the end m_current still points at the last item.
Step VocabSession::next()
{
    clearShowing();
    const int n = total();
    if (m_roundDrawn == n) {
        // A new round: only the items done stay drawn.
        m_roundDrawn = m_doneCount;
        for (int i = 1; i <= n; ++i) m_items[static_cast<size_t>(i)].drawn = m_items[static_cast<size_t>(i)].done;
    }
    if (m_doneCount == n) {
        m_over = true;
        return Step::Ended;
    }
    drawNext();
    m_touched = false;
    return Step::Shown;
}

// Needs a free item, or the loop would not finish; next() sees to that. The drawn flag and
// m_roundDrawn rise together, as invariantsHold() expects.
void VocabSession::drawNext()
{
    // Seeded once for the draw, never inside the loop: the loop then always meets a
    // free item (one exists while the round is not complete).
    Randomize();
    int c;
    do {
        c = DrawItem(total());
    } while (m_items[static_cast<size_t>(c)].drawn || m_items[static_cast<size_t>(c)].done);
    m_current = c;
    Item& it = m_items[static_cast<size_t>(c)];
    it.drawn = true;
    ++it.timesShown;
    ++m_roundDrawn;
}

bool VocabSession::isLetter(QChar c) const { return TrainerLetters(m_charset).contains(c); }

QString VocabSession::fullMask(const QString& answer) const
{
    QString mask = answer;
    for (QChar& c : mask)
        if (c != u'_' && isLetter(c)) c = QChar(kHiddenLetter);
    return mask;
}

// Uncovers the leftmost hidden letter and leaves the text alone when none is hidden. The shorter
// length bounds the loop because the hint text may have come from a judge's pattern rather than
// from the answer.
void VocabSession::revealOneLetter(const QString& answer)
{
    const qsizetype n = std::min(answer.size(), m_hintText.size());
    for (qsizetype p = 0; p < n; ++p) {
        if (m_hintText[p] == QChar(kHiddenLetter)) {
            m_hintText[p] = answer[p];
            return;
        }
    }
}

// Files the event under the number of the showing. An eleventh showing is dropped here, which
// keeps the index inside the arrays; callers test m_flawed first so that a later event does not
// overwrite the first.
void VocabSession::record(Item& it, const QString& answer, const QString& score)
{
    if (it.timesShown < 1 || it.timesShown > kRecordedShowings) return;
    it.attemptAnswers[static_cast<size_t>(it.timesShown)] = answer;
    it.attemptScores[static_cast<size_t>(it.timesShown)] = score;
}

// In practice the first hint gives the mask and later ones uncover a letter each: for "cat" three
// hidden letters, then "c" and two hidden. After a wrong answer the hint starts from the judge's
// pattern instead.
QString VocabSession::hint()
{
    if (m_current < 1) return {};
    m_touched = true;
    Item& it = m_items[static_cast<size_t>(m_current)];
    const QString answer = it.answers[static_cast<size_t>(m_bestSlot)];
    m_prevHintSlot = m_hintSlot;
    m_hintSlot = m_bestSlot;
    const QString mask = fullMask(answer);
    if (inTest()) {
        // A test shows the whole mask every time and records nothing.
        m_hintLabel = mask;
        return m_hintLabel;
    }
    if (!m_partialPattern.isEmpty()) {
        // With "c" known from an earlier hint and a pattern that has only the "t" of "cat", the
        // merge gives "c", a hidden letter and "t", and the reveal below completes the word.
        // Letters revealed for another slot would belong to another answer, hence the slot test.
        if (!m_hintText.isEmpty() && m_hintSlot == m_prevHintSlot) {
            // Letters an earlier hint revealed stay revealed.
            const qsizetype n = std::min(m_partialPattern.size(), m_hintText.size());
            for (qsizetype p = 0; p < n; ++p)
                if (isLetter(m_hintText[p])) m_partialPattern[p] = m_hintText[p];
        }
        m_hintText = m_partialPattern;
        revealOneLetter(answer);
    } else if (!m_hintText.isEmpty()) {
        revealOneLetter(answer);
    } else {
        m_hintText = mask;
    }
    m_hintLabel = m_hintText;
    // The record has to come before m_flawed is set, as the flag is what stops a second record for
    // this showing.
    if (!m_flawed) record(it, QStringLiteral("#") + m_hintWord + QStringLiteral("#"), QStringLiteral("0%"));
    m_flawed = true;
    return m_hintLabel;
}

// Writes no attempt record of its own. The item is not marked done, so a later round brings it
// back.
Step VocabSession::skip()
{
    m_touched = true;
    m_items[static_cast<size_t>(m_current)].score = 0;
    return next();
}

CheckResult VocabSession::check(const QString& typed, const Judge& judge)
{
    if (m_over || m_current < 1) return CheckResult::Ignored;
    const QString answer = TrimBlanks(typed);
    if (answer.isEmpty()) return CheckResult::Ignored;
    m_touched = true;
    // The old score and feedback go before the judge runs, so a refused answer leaves a score of 0
    // and its own text as the latest answer.
    Item& it = m_items[static_cast<size_t>(m_current)];
    it.score = 0;
    m_feedback[1] = Feedback{};
    it.answerText = answer;

    JudgeInput in;
    in.typed = answer;
    in.answer = it.answers[1];
    in.answerTrimmed = it.answersTrimmed[1];
    in.options = it.options;
    in.inTest = inTest();
    // The label is tested rather than m_hintText, because a hint in a test sets only the label.
    in.hintShown = !m_hintLabel.isEmpty();
    in.fontCharset = m_charset;
    in.hintWord = m_hintWord;
    const Verdict v = judge(in);
    // A null string means the judge has nothing to keep; an empty one that is not null would be
    // stored.
    if (!v.answerTrimmed.isNull()) it.answersTrimmed[1] = v.answerTrimmed;
    if (v.kind == Verdict::Kind::Refused) return CheckResult::Refused;

    if (v.kind == Verdict::Kind::Right) {
        if (inTest()) m_flawed = false;
        // In practice a right answer after a hint or a wrong try moves on, but the item keeps
        // score 0 and stays undone, so it returns in a later round.
        if (!m_flawed) {
            it.done = true;
            it.score = 100;
            // Half marks arise only in a test: a practice hint sets m_flawed along with the label
            // and so does not reach this point.
            if (!m_hintLabel.isEmpty()) {
                it.score = 50;
                it.answerText += QStringLiteral(" (+ ") + m_hintWord + QStringLiteral(")");
            }
            record(it, it.answerText, QString::number(it.score) + QStringLiteral("%"));
            ++m_doneCount;
        }
        it.matchedSlot = 1;
        // next() wipes the hint label and m_flawed, so the scoring and recording above must
        // already be finished.
        return next() == Step::Ended ? CheckResult::Ended : CheckResult::MovedOn;
    }

    it.score = v.score;
    if (!v.answerText.isNull()) it.answerText = v.answerText;
    m_feedback[1] = v.feedback;
    m_bestSlot = 1;
    if (!m_flawed) record(it, it.answerText, QString::number(it.score) + QStringLiteral("%"));
    it.matchedSlot = m_bestSlot;
    // A test takes one judged answer per item, whatever its score. The feedback stored above is
    // cleared again by next().
    if (inTest()) {
        it.done = true;
        m_flawed = false;
        ++m_doneCount;
        return next() == Step::Ended ? CheckResult::Ended : CheckResult::MovedOn;
    }
    m_partialPattern = v.pattern;
    m_flawed = true;
    return CheckResult::Stays;
}

int VocabSession::testTotalScore() const
{
    if (total() < 1) return 0;
    long long sum = 0;
    for (int i = 1; i <= total(); ++i) sum += item(i).score;
    // Integer division cuts the fraction: scores of 100, 50 and 50 give 200 / 3 = 66.
    return static_cast<int>(sum / total());
}

bool VocabSession::invariantsHold() const
{
    int done = 0, drawn = 0;
    for (int i = 1; i <= total(); ++i) {
        done += item(i).done;
        drawn += item(i).drawn;
        if (item(i).done && !item(i).drawn) return false;
    }
    return done == m_doneCount && drawn == m_roundDrawn;
}

QString CollectAccentChars(const std::vector<std::pair<QString, bool>>& answersAndCase, int fontCharset)
{
    QString chars;
    for (const auto& [answer, caseSensitive] : answersAndCase) {
        for (QChar c : answer) {
            if (PlainChars().contains(c)) continue;
            const QString add = caseSensitive ? QString(c) : LowerCaseText(QString(c));
            if (!chars.contains(add)) chars += add;
        }
    }
    // What is no accent letter goes, with every occurrence of it in either case.
    const QString& filter = AccentFilterLetters(fontCharset);
    // Each pass removes at least the character it found, so the loop ends. Since the comparison is
    // by lower case, a capital missing from the filter takes its small letter along.
    for (;;) {
        qsizetype bad = -1;
        for (qsizetype p = 0; p < chars.size() && bad < 0; ++p)
            if (!filter.contains(chars[p])) bad = p;
        if (bad < 0) break;
        const QString gone = LowerCaseText(QString(chars[bad]));
        QString kept;
        for (QChar c : chars)
            if (LowerCaseText(QString(c)) != gone) kept += c;
        chars = kept;
    }
    return chars;
}

// No blanks are added between the parts, so the caption and the words have to bring their own.
QString RemainingQuestionsText(const QString& sessionCaption, int n, const QString& words, int activityLangBase)
{
    if (activityLangBase == 600 || activityLangBase == 1500) return sessionCaption + words + QString::number(n);
    return sessionCaption + QString::number(n) + words;
}

QString TestRulesText(const ItemOptions& o, const QString& wholeAnswerText, const QString& wholeWordsText,
                      const QString& caseText)
{
    const QString ends = QStringLiteral("\r\r");
    QString rules;
    // Whole-answer scoring wins when both options are set, so at most one scoring text appears.
    if (o.wholeAnswerOnly) rules += wholeAnswerText + ends;
    else if (o.wholeWordsOnly) rules += wholeWordsText + ends;
    if (o.caseSensitive) rules += caseText + ends;
    return rules;
}

} // namespace qv::vocab
