// What the Dialogue page and its windows read from a loaded dialogue: the blanked
// lines, the turns and the preview, the words and marks of Gap Dialogue at every level,
// the halves of Half Lines and the word rows of Word Jumble.
#include "fuzz/FuzzTarget.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include "dialogue/gapdialogue/GapDialogue.h"
#include "dialogue/halflines/HalfLines.h"
#include "dialogue/jumble/WordRows.h"
#include "dialogue/lines/DialogueLines.h"
#include <algorithm>

QV_FUZZ_TARGET(pvd_lines)
{
    using namespace qv::dialogue;
    if (qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::Dialogue, qvfuzz::TextFile) != 0) return;
    qv::ProgramState& s = qv::state();
    BlankEmptyLines(s);
    const std::vector<Turn> turns = DialogueTurns(s);
    if (static_cast<int>(turns.size()) > kMaxTurns) qvfuzz::Finding(QStringLiteral("more turns than rows"));
    DialoguePreview(turns);

    QStringList lines;
    std::vector<QString> lineList;
    for (size_t k = 0; k < turns.size(); ++k) {
        SpeakerCaption(static_cast<int>(k));
        lines << turns[k].text;
        lineList.push_back(turns[k].text);
    }

    // Gap Dialogue: every level of the same split, each gap typed into and checked.
    const SplitDialogue split = SplitDialogueLines(lines, GapLetterList(qv::ExerciseCharset(), qv::LowerCaseText));
    if (split.refusedLine < 0) {
        for (int level = 0; level <= 3; ++level) {
            GapDialogueGame game;
            game.start(split, level);
            for (int k = 0; k < game.lineCount(); ++k)
                for (int w = 1; w <= game.wordCount(k); ++w) {
                    game.labelText(k, w);
                    if (game.isOpen(k, w)) game.type(k, w, game.word(k, w) + u' ', int(game.word(k, w).size()) + 1, qv::LowerCaseText);
                }
            game.freeWord();
            game.check();
        }
    }

    // Half Lines: cut with a fixed draw and a fit by length.
    qv::SetRandomSeed(input.size);
    HalfLinesGame halves;
    const auto fit = [](const QString& half) { return std::max(6, 24 - int(half.size()) / 4); };
    if (halves.start(lineList, [] { return qv::Rnd(); }, fit) < 0) {
        for (int r = 0; r < halves.lineCount(); ++r)
            if (halves.pieceWaiting(r)) halves.drop(r, halves.pieceLine(r));
        halves.check([](int) { return QString(); });
    }

    // Word Jumble: the rows, and every row put right.
    WordRows rows;
    if (!rows.load(lines)) {
        for (int r = 0; r < rows.rowCount(); ++r) {
            for (int p = 1; p <= rows.row(r).wordCount(); ++p) rows.caption(r, p);
            if (rows.row(r).wordCount() > 0) rows.moveToEnd(r, 1);
        }
        rows.check();
    }
}
