// What the Multi-Choice quiz reads from a loaded file: the questions, answers, flags and
// media, the default feedback written in, and the quiz played through, every row of
// every question clicked.
#include "fuzz/FuzzTarget.h"
#include "core/runtime/Random.h"
#include "quizzes/multichoice/ChoiceQuiz.h"

QV_FUZZ_TARGET(pvm_quiz)
{
    using namespace qv::quiz;
    if (qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MultiChoice, qvfuzz::TextFile) != 0) return;
    WriteDefaultFeedback(QStringLiteral("right"), QStringLiteral("wrong"));
    const ChoiceExercise exercise = CurrentChoiceExercise();
    for (const ChoiceQuestion& q : exercise.questions) {
        if (int(q.answers.size()) > ChoiceQuiz::kRows) qvfuzz::Finding(QStringLiteral("more answers than rows"));
        qvfuzz::RequireInsidePrivateFolder(q.picturePath, "question picture");
        qvfuzz::RequireInsidePrivateFolder(q.soundPath, "question sound");
    }
    qvfuzz::RequireInsidePrivateFolder(exercise.quizSoundPath, "quiz sound");

    qv::SetRandomSeed(input.size);
    ChoiceQuiz quiz(exercise);
    quiz.Deal();
    for (int guard = 0; guard <= quiz.questionCount(); ++guard) {
        for (int row = 0; row < quiz.rowCount(); ++row) quiz.Click(row);
        quiz.ScoreText();
        if (!quiz.Next()) break;
    }
    while (quiz.Previous()) {
    }
    ClearChoiceExercise();
}
