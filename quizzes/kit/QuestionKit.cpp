/*
 * Turns exercise pairs into multiple-choice questions, either all in one go (DrawQuestions) or one
 * at each step (QuestionDeck), and supplies the counting, ordering and scoring around them. Both
 * ways end in the same internal DrawAlternatives, which uses a DrawMarks built for the same answer
 * list to avoid drawing an index twice. The sequence of random draws decides the result, so adding
 * or reordering a draw changes the questions a fixed seed gives.
 */
#include "QuestionKit.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <QSet>
#include <cmath>

namespace qv::quiz {

QuizPairs QuizPairs::Of(const ExercisePairs& pairs)
{
    std::vector<QString> prompts, answers;
    prompts.reserve(static_cast<size_t>(pairs.count()));
    answers.reserve(static_cast<size_t>(pairs.count()));
    for (int i = 0; i < pairs.count(); ++i) {
        const Pair p = pairs.at(i);
        switch (pairs.kind()) {
        case MatchKind::Picture:
            prompts.push_back(p.picture);
            answers.push_back(p.right);
            break;
        case MatchKind::Sound:
            prompts.push_back(p.sound);
            answers.push_back(p.right);
            break;
        case MatchKind::PicSound:
            prompts.push_back(p.sound);
            answers.push_back(p.picture);
            break;
        default:
            prompts.push_back(p.left);
            answers.push_back(p.right);
            break;
        }
    }
    return FromLists(pairs.kind(), std::move(prompts), std::move(answers));
}

QuizPairs QuizPairs::Current() { return Of(ExercisePairs::Current()); }

QuizPairs QuizPairs::FromLists(MatchKind kind, std::vector<QString> prompts, std::vector<QString> answers)
{
    QuizPairs q;
    q.m_kind = kind;
    // The answers set the number of pairs: with three answers and two prompts the third prompt is
    // empty, and surplus prompts are dropped. prompt() relies on this, as it checks its index
    // against the answer count only.
    prompts.resize(answers.size());
    q.m_prompts = std::move(prompts);
    q.m_answers = std::move(answers);
    return q;
}

Medium QuizPairs::promptMedium() const
{
    switch (m_kind) {
    case MatchKind::Picture: return Medium::Picture;
    case MatchKind::Sound:
    case MatchKind::PicSound: return Medium::Sound;
    default: return Medium::Text;
    }
}

Medium QuizPairs::answerMedium() const { return m_kind == MatchKind::PicSound ? Medium::Picture : Medium::Text; }

QString QuizPairs::prompt(int i) const
{
    return i >= 0 && i < count() ? m_prompts[static_cast<size_t>(i)] : QString();
}

QString QuizPairs::answer(int i) const
{
    return i >= 0 && i < count() ? m_answers[static_cast<size_t>(i)] : QString();
}

// Once blanked, an answer is no longer empty to the other functions: a count with Skip includes
// it, and DrawAlternatives may offer it as a wrong choice.
void QuizPairs::blankEmptyAnswers()
{
    for (QString& a : m_answers)
        if (a.isEmpty()) a = QStringLiteral(" ");
}

void QuizPairs::emptyBlankAnswers()
{
    for (QString& a : m_answers)
        if (!a.isEmpty() && TrimBlanks(a).isEmpty()) a.clear();
}

int QuizPairs::distinctAnswers(EmptyAnswers empty) const { return DistinctCount(m_answers, empty); }

void DrawMarks::nextRound(int k)
{
    // A new round number unmarks every index at once, since marked() compares with the current
    // round. Marks and round both start at 0, so every index reads as marked until the first call;
    // a draw must come after it.
    ++m_round;
    m_count = 0;
    m_placed.assign(static_cast<size_t>(std::max(k, 0)), 0);
}

bool HasDistinct(const std::vector<QString>& texts, int k, EmptyAnswers empty)
{
    if (k <= 0) return true;
    QSet<QString> seen;
    for (const QString& t : texts) {
        if (empty == EmptyAnswers::Skip && t.isEmpty()) continue;
        seen.insert(t);
        if (static_cast<int>(seen.size()) >= k) return true;
    }
    return false;
}

int DistinctCount(const std::vector<QString>& texts, EmptyAnswers empty)
{
    QSet<QString> seen;
    seen.reserve(static_cast<qsizetype>(texts.size()));
    for (const QString& t : texts)
        if (!(empty == EmptyAnswers::Skip && t.isEmpty())) seen.insert(t);
    return static_cast<int>(seen.size());
}

namespace {

// Int(n * Rnd): the product is never negative, so truncation is the floor.
int Draw(int n) { return static_cast<int>(n * Rnd()); }

// Fills the slots from left to right. The list must have been made for these same answers, because
// it keeps hashes by index; they carry over from call to call, while the marks start afresh.
std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k, DrawMarks& list)
{
    const int n = static_cast<int>(answers.size());
    if (k < 1 || i < 0 || i >= n) return std::nullopt;
    const QString& right = answers[static_cast<size_t>(i)];
    const size_t rightHash = list.hash(answers, i);

    Alternatives alt;
    alt.options.assign(static_cast<size_t>(k), QString());
    alt.rightSlot = Draw(k);
    list.nextRound(k);
    for (int slot = 0; slot < k; ++slot) {
        if (slot == alt.rightSlot) {
            alt.options[static_cast<size_t>(slot)] = right;
            list.placed(slot) = rightHash;
            continue;
        }
        // Only unmarked indexes are marked, so the count equals the number of different indexes
        // drawn, and without the check below the redraw loop would never end. For answers A, B, A
        // with i = 0 and k = 3, B fills one slot, both A's are refused, and the third mark leads
        // to no result.
        for (;;) {
            // Every index has been drawn for this answer: no text is left to offer.
            if (list.count() == n) return std::nullopt;
            int x;
            do {
                x = Draw(n);
            } while (list.marked(x));
            // Marked before the tests, because each reason for refusal also holds for the later
            // slots of this answer.
            list.mark(x);
            const QString& candidate = answers[static_cast<size_t>(x)];
            if (x == i || candidate.isEmpty()) continue;
            const size_t h = list.hash(answers, x);
            // The right answer needs its own test, as its slot may lie further on, where the loop
            // over filled slots does not look. Equal hashes alone prove nothing, so the texts are
            // compared too.
            if (h == rightHash && candidate == right) continue;
            bool repeated = false;
            for (int s = 0; s < slot && !repeated; ++s)
                repeated = list.placed(s) == h && alt.options[static_cast<size_t>(s)] == candidate;
            if (repeated) continue;
            alt.options[static_cast<size_t>(slot)] = candidate;
            list.placed(slot) = h;
            break;
        }
    }
    return alt;
}

} // namespace

std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k)
{
    DrawMarks list(answers.size());
    return DrawAlternatives(answers, i, k, list);
}

std::optional<std::vector<Alternatives>> DrawAlternativesOfAll(const std::vector<QString>& answers, int k)
{
    std::vector<Alternatives> all;
    all.reserve(answers.size());
    // Sharing one set of marks means each text is hashed at most once for the whole list.
    DrawMarks list(answers.size());
    for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
        std::optional<Alternatives> alt = DrawAlternatives(answers, i, k, list);
        if (!alt) return std::nullopt;
        all.push_back(std::move(*alt));
    }
    return all;
}

std::optional<std::vector<Question>> DrawQuestions(const QuizPairs& pairs, int k, int count)
{
    Randomize();
    // Alternatives are drawn for every pair, not just those asked, so a pair that would never be
    // asked can still make the whole draw fail.
    std::optional<std::vector<Alternatives>> alternatives = DrawAlternativesOfAll(pairs.answers(), k);
    if (!alternatives) return std::nullopt;
    Randomize();
    const std::vector<int> drawn = activity::DrawDistinct(count, pairs.count());
    std::vector<Question> questions;
    questions.reserve(drawn.size());
    // Each pair is drawn once: its alternatives move into its question.
    for (int p : drawn)
        questions.push_back({p, pairs.prompt(p), pairs.answer(p), std::move((*alternatives)[static_cast<size_t>(p)])});
    return questions;
}

// The initialisers read m_pairs because the parameter has been moved from; this depends on m_pairs
// being declared before the members sized from it. A count of 12 over 5 pairs becomes 5.
QuestionDeck::QuestionDeck(QuizPairs pairs, int k, int count)
    : m_pairs(std::move(pairs)), m_k(k), m_count(std::clamp(count, 0, m_pairs.count())),
      m_taken(static_cast<size_t>(m_pairs.count()), 0), m_marks(std::in_place, static_cast<size_t>(m_pairs.count()))
{
    Randomize();
}

std::optional<Question> QuestionDeck::next()
{
    // A default-made deck stops here too. Past this check fewer pairs are taken than exist, so the
    // loop below has a free one to find.
    if (m_drawn >= m_count || !m_marks) return std::nullopt;
    const int n = m_pairs.count();
    int p;
    // Int(N * Rnd), again while taken, as DrawDistinct draws.
    do {
        p = Draw(n);
    } while (m_taken[static_cast<size_t>(p)]);
    // The pair is used up before its alternatives are drawn, so it counts as drawn even when that
    // fails.
    m_taken[static_cast<size_t>(p)] = 1;
    ++m_drawn;
    std::optional<Alternatives> alt = DrawAlternatives(m_pairs.answers(), p, m_k, *m_marks);
    if (!alt) return std::nullopt;
    return Question{p, m_pairs.prompt(p), m_pairs.answer(p), std::move(*alt)};
}

std::vector<int> PlacedOrder(int n)
{
    // ShuffleOrder gives the place of each question, and the loop inverts that into the question
    // at each place. Places 2, 0, 1 become the order 1, 2, 0, so question 1 is asked first.
    const std::vector<int> places = activity::ShuffleOrder(n);
    std::vector<int> order(places.size(), 0);
    for (size_t s = 0; s < places.size(); ++s)
        order[static_cast<size_t>(places[s])] = static_cast<int>(s);
    return order;
}

int Percentage(int right, int attempts)
{
    if (attempts == 0) return 0;
    // Dividing first matters: 29 / 50 lies just under 0.58 in double precision, so the product
    // falls just short of 58 and floors to 57. Multiplying first would give 58.
    return static_cast<int>(std::floor(static_cast<double>(right) / attempts * 100));
}

} // namespace qv::quiz
