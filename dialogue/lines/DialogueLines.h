#pragma once
// The lines of a dialogue as every dialogue window reads them: turns taken in order, A
// first (A1, B1, A2, B2 ...), each with its speaker. A speaker who has no line for a
// turn (one speaker has two or more lines more than the other) is given a blank line,
// so that no line is lost and every row keeps its speaker.
#include <QString>
#include <vector>

namespace qv {
struct ProgramState;
}

namespace qv::dialogue {

// What a line empty of everything but blanks becomes.
inline const QString kBlankLine = QStringLiteral("   ");
// Each speaker has at most this many lines; a dialogue has at most twice as many turns.
inline constexpr int kMaxLinesEach = 7;
inline constexpr int kMaxTurns = 2 * kMaxLinesEach;

struct Turn {
    QString text;
    bool speakerA = true;
    int number = 1;   // the speaker's line number, from 1
};

// The turns of a dialogue with countA lines of A and countB of B (each clamped to
// 0..7): A's line i is turn 2i, B's line i turn 2i + 1; a turn between two of the
// other speaker's lines that the dialogue does not give is kBlankLine.
std::vector<Turn> DialogueTurns(const std::vector<QString>& linesA, const std::vector<QString>& linesB);
// The same from the open exercise.
std::vector<Turn> DialogueTurns(const ProgramState& s);
// "1 A:", "1 B:", "2 A:" ... for turn k (0 to 13).
QString SpeakerCaption(int turn);

// Every line of the exercise that is empty once its blanks are trimmed becomes kBlankLine
// (the front page does it as it loads, for every dialogue window).
void BlankEmptyLines(ProgramState& s);

// The dialogue as the front page previews it: "- " and the line for each turn, turns
// separated by CR LF, no break after the last.
QString DialoguePreview(const std::vector<Turn>& turns);

} // namespace qv::dialogue
