#pragma once
// Ravid Odida without its window: one question a storey, four alternatives lettered A
// to D, the Play Safe faces, the final answer and the step to the next storey. The
// same game runs over the pairs of a match exercise (frmTextMillion) and over the parts
// of a Mix and Gap passage (frmMagMillion); the scene and its animations are TowerScene.
//
//   TowerGame game;
//   if (game.setUpPairs(quiz::QuizPairs::Current(), storeys) != TowerGame::Setup::Ready) refuse;
//   switch (game.choose(k)) { case Verdict::Right: ...drop...; case Verdict::Wrong: ...fall...; }
//   game.next();   // once the storey stands and the cable is up
#include "TowerPassage.h"
#include "quizzes/kit/QuestionKit.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::tower {

inline constexpr int kChoices = 4;        // alternatives A, B, C, D
inline constexpr int kFaces = 4;          // Play Safe faces
inline constexpr int kFewestStoreys = 8;
inline constexpr int kMostStoreys = 15;

// The question of one storey: what is asked, the right answer and the alternatives in
// screen order (exactly one of them the right answer).
struct StoreyQuestion {
    QString prompt;
    QString right;
    std::array<QString, kChoices> choices;
};

enum class Verdict {
    Ignored,     // no alternative takes the click now
    Right,       // the storey comes down
    TakenAway,   // wrong, but Play Safe was armed: that alternative goes
    Wrong        // the storey falls and the game is lost
};

enum class Phase {
    Asking,     // the alternatives take clicks
    Building,   // a right answer: the storey comes down, the next question follows
    Won,        // the last storey stands
    Lost        // a wrong answer brought the tower down
};

class TowerGame {
public:
    enum class Setup { Ready, TooFewStoreys, TooFewAnswers };

    // Over the pairs of a match exercise: `storeys` questions (at most 15, and never
    // more than there are pairs), each a pair drawn at random with its alternatives,
    // asked in a drawn order. Refused below 8 storeys or with fewer than 4 different
    // non-empty answers.
    Setup setUpPairs(const quiz::QuizPairs& pairs, int storeys);
    // Over a passage: 15 questions, question s asking for part s + 1 among four parts.
    // Refused when fewer than 4 of the 16 parts differ.
    Setup setUpPassage(const PassageParts& parts);
    // A game over questions given as they are asked (tests).
    void start(std::vector<StoreyQuestion> questions);

    int storeyCount() const { return static_cast<int>(m_questions.size()); }
    // The storey being built, 0-based: the question asked.
    int step() const { return m_step; }
    bool lastStep() const { return m_step == storeyCount() - 1; }
    const StoreyQuestion& question(int step) const;
    const StoreyQuestion& current() const { return question(m_step); }
    Phase phase() const { return m_phase; }

    // Alternative k of the question asked.
    QString choice(int k) const;
    bool takenAway(int k) const;
    // Alternative k takes a click: the game is asking and Play Safe did not take it away.
    bool choiceOpen(int k) const;
    // The alternative last chosen (0 before any).
    int chosen() const { return m_chosen; }
    // The first alternative of the question asked that is its right answer, or -1.
    int rightChoice() const;

    // A face crossed out, for the storey count at the start or spent by Play Safe.
    bool faceCrossed(int face) const;
    // The faces take clicks while the game is asking.
    bool facesEnabled() const { return m_phase == Phase::Asking; }
    bool armed() const { return m_armed; }
    // A click on face k: arms Play Safe unless it is armed already, the face is crossed,
    // or the game is not asking. True when it armed.
    bool armPlaySafe(int face);

    // A click on alternative k: the final answer.
    Verdict choose(int k);
    // The next question, once a right answer's storey stands below the last one.
    bool next();

    // The step at which the tower fell, or -1.
    int failedStep() const { return m_failedStep; }
    // The question whose prompt Play plays: the failed one after a fall.
    const StoreyQuestion& soundQuestion() const { return question(m_failedStep >= 0 ? m_failedStep : m_step); }

private:
    std::vector<StoreyQuestion> m_questions;
    int m_step = 0;
    Phase m_phase = Phase::Asking;
    int m_chosen = 0;
    bool m_armed = false;
    int m_failedStep = -1;
    std::array<bool, kChoices> m_takenAway{};
    std::array<bool, kFaces> m_crossed{};
};

} // namespace qv::tower
