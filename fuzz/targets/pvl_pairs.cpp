// What the activities over match pairs read from a loaded Text Match file: the pairs by
// kind, the question games' alternatives, the vocabulary trainer's items in a test of a
// count taken from the input, the rows of Jumbled Words, a Hangman game's words and
// masks played through with every key, a Word Snake board laid for every pair, a Maze II
// maze laid for each pair, and a falling-letters row set up and shot for each pair.
#include "fuzz/FuzzTarget.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include "dialogue/jumble/WordRows.h"
#include "games/fallingletters/FallingLettersGame.h"
#include "games/hangman/HangmanGame.h"
#include "games/maze2/Maze2Game.h"
#include "core/services/fonts/Fonts.h"
#include "games/snake/SnakeGame.h"
#include "quizzes/kit/QuestionKit.h"
#include "quizzes/vocab/VocabJudge.h"
#include "quizzes/vocab/VocabLoad.h"
#include <cstdlib>

QV_FUZZ_TARGET(pvl_pairs)
{
    if (qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::TextMatch, qvfuzz::TextFile) != 0) return;
    qv::ProgramState& s = qv::state();
    qv::SetRandomSeed(input.size);

    const qv::ExercisePairs pairs = qv::ExercisePairs::Of(qv::MatchKind::Text);
    for (auto side : {qv::ExercisePairs::Side::Left, qv::ExercisePairs::Side::Right})
        pairs.distinctCount(side, true);

    // The question games: three, four and six alternatives of every answer.
    qv::quiz::QuizPairs quiz = qv::quiz::QuizPairs::Of(pairs);
    quiz.blankEmptyAnswers();
    for (int k : {3, 4, 6}) {
        if (const auto all = qv::quiz::DrawAlternativesOfAll(quiz.answers(), k)) {
            for (const qv::quiz::Alternatives& a : *all)
                if (int(a.options.size()) != k || a.options[size_t(a.rightSlot)].isNull())
                    qvfuzz::Finding(QStringLiteral("alternatives without their answer"));
        }
    }

    // The vocabulary trainer, in a test of some of the pairs.
    s.ExerciseKindCode = 1001;
    s.VocabTestMode = 4;
    s.VocabTestItemCount = input.size > 0 ? input.data[0] % 20 : 0;
    if (const auto load = qv::vocab::LoadVocabItems()) {
        for (const qv::vocab::VocabItem& item : load->items) qv::vocab::SplitAnswerWords(item.answer, qv::ExerciseCharset());
    }

    // Jumbled Words: a row per pair.
    QStringList texts;
    for (const qv::Pair& p : pairs.all()) texts << qv::dialogue::PairRowText(p.left, p.right, false);
    qv::dialogue::WordRows rows;
    if (!rows.load(texts)) rows.check();

    // Hangman and Flower: the words of up to sixteen pairs with their prompts, masked for
    // the charset in force; each word guessed with every key of the pad.
    std::vector<QString> prompts, answers;
    for (const qv::Pair& p : pairs.all()) {
        prompts.push_back(p.left);
        answers.push_back(p.right);
    }
    for (const qv::hangman::MissLadder* ladder : {&qv::hangman::GallowsLadder(), &qv::hangman::FlowerLadder()}) {
        qv::hangman::HangmanGame game(*ladder);
        if (!game.deal(prompts, answers, 16, s.TextGamesEnabled == 1, qv::ExerciseCharset())) continue;
        const std::vector<qv::activity::KeyPlace> keys = qv::activity::KeyboardLayout(qv::ExerciseCharset());
        for (int w = 0; w < game.wordsPerGame(); ++w) {
            if (game.shown(w).size() != game.word(w).size())
                qvfuzz::Finding(QStringLiteral("a mask of another length than its word"));
            for (const qv::activity::KeyPlace& k : keys)
                if (k.shown) game.press(k);
            if (game.solved()) game.finishSolved();
            else if (game.lost()) game.finishLost();
            else qvfuzz::Finding(QStringLiteral("a word that no key of the pad finishes"));
            if (!game.next()) break;
        }
    }

    // Word Snake: a board for each pair whose answer can be played; the snake spells
    // the hidden letters through neighbouring cells and the line masks exactly them.
    const QString snakeLetters = qv::games::GameLetters(qv::games::LetterSet::Common, qv::ExerciseCharset());
    for (const QString& answer : answers) {
        const QString a = qv::TrimBlanks(answer);
        if (!qv::games::HasGameLetter(a, snakeLetters)) continue;
        const qv::snake::SnakeBoard b = qv::snake::LayBoard(a, snakeLetters, qv::snake::PairsVariant(), qv::ExerciseCharset());
        if (b.path.empty() || b.path.size() > 30 || b.path.size() != b.hiddenPlaces.size())
            qvfuzz::Finding(QStringLiteral("a snake without its letters"));
        if (b.masked.size() != a.size()) qvfuzz::Finding(QStringLiteral("a snake line of another length than its answer"));
        for (size_t i = 1; i < b.path.size(); ++i) {
            const int d = std::abs(b.path[i] - b.path[i - 1]);
            if (d != 1 && d != 10) qvfuzz::Finding(QStringLiteral("a snake through cells that do not touch"));
        }
    }

    // Maze II: a maze for each pair, its hidden letters zapped where they lie.
    qv::maze2::Maze2Game maze;
    if (maze.setUp(quiz, qv::ExerciseCharset())) {
        maze.pauseOver();
        for (int w = 0; w < quiz.count(); ++w) {
            const QString& shown = maze.shown();
            if (shown.size() != maze.answer().size() || int(maze.missing().size()) > qv::maze2::kMostMissing ||
                shown.count(QChar(qv::kMaskCharacter)) != int(maze.missing().size()) || maze.nextHidden() < 0)
                qvfuzz::Finding(QStringLiteral("a maze whose answer line does not match its hidden letters"));
            const int words = maze.wordsSolved();
            for (int zap = 0; zap < 20 && maze.wordsSolved() == words; ++zap) {
                const QString needed(qv::BoardCapital(maze.answer().at(maze.nextHidden())));
                int at = -1;
                for (int c = 0; c < qv::maze2::kCells && at < 0; ++c)
                    if (maze.cell(c) == needed && c != 0 && c != 14 && c != 150 && c != 164) at = c;
                if (at < 0) {
                    qvfuzz::Finding(QStringLiteral("a hidden letter with no copy in the maze"));
                    return;
                }
                maze.placePlayer(at);
                if (!maze.key(qv::maze2::kKeyZ).zapped) qvfuzz::Finding(QStringLiteral("a zap on the needed letter missed"));
            }
            if (maze.wordsSolved() != words + 1) qvfuzz::Finding(QStringLiteral("a word that its zaps never complete"));
            for (int m = 0; m < qv::maze2::kMonsters; ++m) maze.placeMonster(m, qv::maze2::kMonsterStarts[size_t(m)]);
        }
    }

    // Invaders II: each pair's row, its tiles and its answer line; the word shot to its end.
    qv::fallingletters::FallingLettersGame fall;
    if (fall.deal(answers, qv::ExerciseCharset())) {
        for (int w = 0; w < fall.pairCount(); ++w) {
            const int n = fall.letterCount();
            if (fall.rowSize() != std::min(n, qv::fallingletters::kColumns) ||
                fall.shown().size() != fall.answer().size() ||
                fall.shown().count(QChar(qv::kMaskCharacter)) != fall.rowSize())
                qvfuzz::Finding(QStringLiteral("a falling row that does not match its hidden letters"));
            for (int shot = 0; shot < qv::fallingletters::kColumns && fall.phase() == qv::fallingletters::Phase::Falling; ++shot) {
                const QChar wanted = qv::fallingletters::TileLetter(fall.answer()[fall.nextGap()], fall.variant());
                int slot = 0;
                for (int t = 1; t <= qv::fallingletters::kColumns && slot == 0; ++t)
                    if (fall.tileShown(t) && fall.tileText(t).at(1) == wanted) slot = t;
                if (slot == 0 || fall.click(slot) != qv::fallingletters::Click::Right) {
                    qvfuzz::Finding(QStringLiteral("a hidden letter without its tile"));
                    break;
                }
                fall.arrive();
            }
            if (!fall.solved()) qvfuzz::Finding(QStringLiteral("a falling word that its tiles never complete"));
            fall.drawColour();
            fall.nextPair();
            fall.layPair();
        }
    }
}
