#include "QuestionKit.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>
#include <set>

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
    std::set<QString> seen;
    for (const QString& t : texts)
        if (!(empty == EmptyAnswers::Skip && t.isEmpty())) seen.insert(t);
    return static_cast<int>(seen.size());
}

namespace {
int Draw(int n) { return static_cast<int>(std::floor(n * Rnd())); }
} // namespace

std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k)
{
    const int n = static_cast<int>(answers.size());
    if (k < 1 || i < 0 || i >= n) return std::nullopt;
    const QString& right = answers[static_cast<size_t>(i)];

    Alternatives alt;
    alt.options.assign(static_cast<size_t>(k), QString());
    alt.rightSlot = static_cast<int>(std::floor(Rnd() * k));
    std::vector<bool> marked(static_cast<size_t>(n), false);
    int markedCount = 0;
    const auto mark = [&](int x) {
        marked[static_cast<size_t>(x)] = true;
        ++markedCount;
    };
    for (int slot = 0; slot < k; ++slot) {
        if (slot == alt.rightSlot) {
            alt.options[static_cast<size_t>(slot)] = right;
            continue;
        }
        for (;;) {
            // Every index has been drawn for this answer: no text is left to offer.
            if (markedCount == n) return std::nullopt;
            int x;
            do {
                x = Draw(n);
            } while (marked[static_cast<size_t>(x)]);
            mark(x);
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

std::optional<std::vector<Alternatives>> DrawAlternativesOfAll(const std::vector<QString>& answers, int k)
{
    std::vector<Alternatives> all;
    all.reserve(answers.size());
    for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
        std::optional<Alternatives> alt = DrawAlternatives(answers, i, k);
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
    std::vector<Question> questions;
    for (int p : activity::DrawDistinct(count, pairs.count()))
        questions.push_back({p, pairs.prompt(p), pairs.answer(p), (*alternatives)[static_cast<size_t>(p)]});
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
