#pragma once
// What the question games share: the multi-match quiz, the vocabulary trainer, Ravid
// Odida, Pool, the maze chase, Invaders and Spin ask the pairs of a match exercise as
// questions with alternative answers.
//
//   QuizPairs pairs = QuizPairs::Current();       // the window's own copy, by kind
//   if (pairs.distinctAnswers(EmptyAnswers::Skip) < 4) { Refuse(); return; }
//   auto questions = DrawQuestions(pairs, 4, count);   // alternatives, then the draw
//   if (!questions) { Refuse(); return; }
//   Randomize();
//   std::vector<int> order = PlacedOrder(count);      // the order they are asked in
//   ...
//   label.setCaption(QString::number(Percentage(right, clicks)) + "%");
//
// Every draw goes through the program's one random source (tests fix its seed).
#include "core/services/exercise/ExercisePairs.h"
#include <QHashFunctions>
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace qv::quiz {

// How a prompt or an answer reaches the learner.
enum class Medium { Text, Picture, Sound };

// Whether an empty answer counts as an answer of its own.
enum class EmptyAnswers { Count, Skip };

// The prompts and answers of the open exercise's pairs by its kind, copied for one
// window: what the window changes (an empty answer shown as " ") stays in its copy.
//
//   kind                 prompt of pair i          answer of pair i
//   Text, Grid (or none) LeftItems(i)   (text)     RightItems(i)      (text)
//   Picture              PicturePaths(i) (picture) RightItems(i)      (text)
//   Sound                SoundPaths(i)  (sound)    RightItems(i)      (text)
//   Pic-Sound            PSSoundPaths(i) (sound)   PSPicturePaths(i)  (picture)
class QuizPairs {
public:
    static QuizPairs Of(const ExercisePairs& pairs);
    // The pairs as ExerciseKindCode reads them.
    static QuizPairs Current();
    // Pairs given directly (tests, and data that is not a match exercise).
    static QuizPairs FromLists(MatchKind kind, std::vector<QString> prompts, std::vector<QString> answers);

    MatchKind kind() const { return m_kind; }
    Medium promptMedium() const;
    Medium answerMedium() const;
    // N, the number of pairs.
    int count() const { return static_cast<int>(m_answers.size()); }
    // Pair i's prompt and answer ("" outside 0..N-1).
    QString prompt(int i) const;
    QString answer(int i) const;
    const std::vector<QString>& prompts() const { return m_prompts; }
    const std::vector<QString>& answers() const { return m_answers; }

    // Every empty answer becomes " " in this copy (the pairs of the exercise keep theirs).
    void blankEmptyAnswers();
    // Every answer of blanks only becomes "" in this copy, so that it is no answer to offer
    // and does not count among the different ones (the worksheet forms fill an empty item
    // with blanks).
    void emptyBlankAnswers();
    // The number of different answers, compared exactly (case and blanks count).
    int distinctAnswers(EmptyAnswers empty = EmptyAnswers::Count) const;

private:
    MatchKind m_kind = MatchKind::None;
    std::vector<QString> m_prompts;
    std::vector<QString> m_answers;
};

// The number of different texts in a list, compared exactly; with Skip an empty text
// does not count.
int DistinctCount(const std::vector<QString>& texts, EmptyAnswers empty = EmptyAnswers::Count);

// The alternatives offered for one answer: k texts, exactly one of them the answer.
struct Alternatives {
    std::vector<QString> options;   // slots 0..k-1, in screen order
    int rightSlot = 0;              // where the answer itself is
};

// The k alternatives of answer i of the list (k = 3, 4 or 6; the list holds the
// answers of the pairs, or the parts of a passage). The answer's own slot is
// Int(Rnd * k); every other slot, in turn, draws an index x = Int(N * Rnd) (again while
// x is marked) and takes answer x when x is not i, answer x is not empty, differs from
// answer i and from every slot already filled. Each index drawn is marked for this i,
// taken or refused, so the draw always ends: with nothing when fewer than k - 1 other
// different non-empty answers exist. An empty answer is never offered as a wrong one;
// a list with at least k different non-empty texts never gives nothing.
std::optional<Alternatives> DrawAlternatives(const std::vector<QString>& answers, int i, int k);
// The alternatives of every answer 0..N-1 in turn, or nothing when one of them has none.
std::optional<std::vector<Alternatives>> DrawAlternativesOfAll(const std::vector<QString>& answers, int k);

// One question: the pair it asks, its prompt and answer, and its alternatives.
struct Question {
    int pair = -1;
    QString prompt;
    QString answer;
    Alternatives alternatives;
};

// The draw of a question game: the random source is seeded from the clock, the k
// alternatives of every pair are drawn, the source is seeded again and `count`
// different pairs are drawn (DrawDistinct) as the questions, in the order drawn. Nothing
// when a pair has no alternatives (the window refuses the data). A count above N is
// cut to N.
std::optional<std::vector<Question>> DrawQuestions(const QuizPairs& pairs, int k, int count);

// At least `k` different texts in a list, compared exactly, as DistinctCount(texts, empty)
// >= k; it stops reading once it has found k.
bool HasDistinct(const std::vector<QString>& texts, int k, EmptyAnswers empty = EmptyAnswers::Count);

// What a draw over a list keeps from one answer to the next: the indexes already drawn for
// the answer whose alternatives are drawn (marked while their round is the current one, so
// that nothing is cleared per answer) and each text's hash, taken when first needed.
class DrawMarks {
public:
    explicit DrawMarks(size_t n) : m_marks(n, 0), m_hashes(n, 0), m_hashed(n, 0) {}
    void nextRound(int k);
    bool marked(int x) const { return m_marks[static_cast<size_t>(x)] == m_round; }
    void mark(int x)
    {
        m_marks[static_cast<size_t>(x)] = m_round;
        ++m_count;
    }
    int count() const { return m_count; }
    // The hash of texts[x] (the list the marks were made for).
    size_t hash(const std::vector<QString>& texts, int x)
    {
        const auto i = static_cast<size_t>(x);
        if (!m_hashed[i]) {
            m_hashes[i] = qHash(texts[i]);
            m_hashed[i] = 1;
        }
        return m_hashes[i];
    }
    // The hash of the text in each slot filled so far.
    size_t& placed(int slot) { return m_placed[static_cast<size_t>(slot)]; }

private:
    std::vector<unsigned> m_marks;
    std::vector<size_t> m_hashes;
    std::vector<char> m_hashed;
    std::vector<size_t> m_placed;
    unsigned m_round = 0;
    int m_count = 0;
};

// The questions of a game drawn as they are asked, by the rules of DrawQuestions and
// PlacedOrder together: the question asked at each step is a pair not asked before, drawn
// as Int(N * Rnd) again while taken (every order of `count` different pairs is equally
// likely, as with a draw of the questions followed by a drawn order), with its k
// alternatives drawn by DrawAlternatives over all N answers. Only what is asked is drawn:
// a game over 10,000 pairs opens after one question's draw. The caller checks that the
// pairs hold at least k different non-empty answers (then every draw ends).
//
//   QuestionDeck deck(pairs, 6, count);   // seeds the random source from the clock
//   Question first = deck.next();         // at the start; deck.next() again at each step
class QuestionDeck {
public:
    QuestionDeck() = default;
    QuestionDeck(QuizPairs pairs, int k, int count);
    // The number of questions: `count` cut to 0..N.
    int count() const { return m_count; }
    // How many have been drawn.
    int drawn() const { return m_drawn; }
    // The next question; nothing once all `count` are drawn (or when a pair has no
    // alternatives, which the caller's check rules out).
    std::optional<Question> next();
    // Deals the next questions into `asked` until it holds the one at `step`: each as the
    // game keeps it (its prompt, its right answer and its k choices in slot order). False
    // when the deck gives out first.
    template <typename Asked>
    bool dealThrough(std::vector<Asked>& asked, int step)
    {
        while (static_cast<int>(asked.size()) <= step) {
            std::optional<Question> q = next();
            if (!q) return false;
            Asked a{std::move(q->prompt), std::move(q->answer), {}};
            const size_t filled = std::min(a.choices.size(), q->alternatives.options.size());
            for (size_t s = 0; s < filled; ++s) a.choices[s] = std::move(q->alternatives.options[s]);
            asked.push_back(std::move(a));
        }
        return true;
    }

private:
    QuizPairs m_pairs;
    int m_k = 0;
    int m_count = 0;
    int m_drawn = 0;
    std::vector<char> m_taken;
    std::optional<DrawMarks> m_marks;
};

// The order a game asks its n questions in: for question s = 0..n-1 in turn a free
// place p = Int(Rnd * n) is drawn (ShuffleOrder), and order[p] = s; place 0 is asked
// first. The caller seeds the random source where its game does.
std::vector<int> PlacedOrder(int n);

// A percentage score: Int(right / attempts * 100), the quotient taken first in double
// precision (29 of 50 gives 57); 0 when there was no attempt.
int Percentage(int right, int attempts);

} // namespace qv::quiz
