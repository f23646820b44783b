#include "QuestionKit.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <QSet>
#include <cmath>

namespace qv::quiz {

QuizPairs QuizPairs::Of(const ExercisePairs& pairs)
{
    std::vector<QString> prompts, answers;
    for (const Pair& p : pairs.all()) {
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

void QuizPairs::blankEmptyAnswers()
{
    for (QString& a : m_answers)
        if (a.isEmpty()) a = QStringLiteral(" ");
}

int QuizPairs::distinctAnswers(EmptyAnswers empty) const { return DistinctCount(m_answers, empty); }

int DistinctCount(const std::vector<QString>& texts, EmptyAnswers empty)
{
    QSet<QString> seen;
    seen.reserve(static_cast<qsizetype>(texts.size()));
    for (const QString& t : texts)
        if (!(empty == EmptyAnswers::Skip && t.isEmpty())) seen.insert(t);
    return static_cast<int>(seen.size());
}

namespace {

int Draw(int n) { return static_cast<int>(std::floor(n * Rnd())); }

// The indices drawn for one answer: index x is marked while marks[x] holds the current
// round. One list serves every answer of a list in turn, a new round for each, so a
// draw over N answers clears nothing and allocates nothing per answer.
class Marks {
public:
    explicit Marks(size_t n) : m_marks(n, 0) {}
    void nextRound()
    {
        ++m_round;
        m_count = 0;
    }
    bool marked(int x) const { return m_marks[static_cast<size_t>(x)] == m_round; }
    void mark(int x)
    {
        m_marks[static_cast<size_t>(x)] = m_round;
        ++m_count;
    }
    int count() const { return m_count; }

private:
    std::vector<unsigned> m_marks;
    unsigned m_round = 0;
    int m_count = 0;
};

std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k, Marks& marks)
{
    const int n = static_cast<int>(answers.size());
    if (k < 1 || i < 0 || i >= n) return std::nullopt;
    const QString& right = answers[static_cast<size_t>(i)];

    Alternatives alt;
    alt.options.assign(static_cast<size_t>(k), QString());
    alt.rightSlot = static_cast<int>(std::floor(Rnd() * k));
    marks.nextRound();
    for (int slot = 0; slot < k; ++slot) {
        if (slot == alt.rightSlot) {
            alt.options[static_cast<size_t>(slot)] = right;
            continue;
        }
        for (;;) {
            // Every index has been drawn for this answer: no text is left to offer.
            if (marks.count() == n) return std::nullopt;
            int x;
            do {
                x = Draw(n);
            } while (marks.marked(x));
            marks.mark(x);
            const QString& candidate = answers[static_cast<size_t>(x)];
            if (x == i || candidate.isEmpty() || candidate == right) continue;
            const auto placed = alt.options.begin();
            if (std::find(placed, placed + slot, candidate) != placed + slot) continue;
            alt.options[static_cast<size_t>(slot)] = candidate;
            break;
        }
    }
    return alt;
}

} // namespace

std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k)
{
    Marks marks(answers.size());
    return DrawAlternatives(answers, i, k, marks);
}

std::optional<std::vector<Alternatives>> DrawAlternativesOfAll(const std::vector<QString>& answers, int k)
{
    std::vector<Alternatives> all;
    all.reserve(answers.size());
    Marks marks(answers.size());
    for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
        std::optional<Alternatives> alt = DrawAlternatives(answers, i, k, marks);
        if (!alt) return std::nullopt;
        all.push_back(std::move(*alt));
    }
    return all;
}

std::optional<std::vector<Question>> DrawQuestions(const QuizPairs& pairs, int k, int count)
{
    Randomize();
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

std::vector<int> PlacedOrder(int n)
{
    const std::vector<int> places = activity::ShuffleOrder(n);
    std::vector<int> order(places.size(), 0);
    for (size_t s = 0; s < places.size(); ++s)
        order[static_cast<size_t>(places[s])] = static_cast<int>(s);
    return order;
}

int Percentage(int right, int attempts)
{
    if (attempts == 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(right) / attempts * 100));
}

} // namespace qv::quiz
