/*
 * Puts the two speakers' lines into one ordered list of turns and words the turns for headings and
 * the preview. The ProgramState overload copies the stored lines and passes them on, so the rules
 * for order and gaps stand once, in the vector overload. BlankEmptyLines changes the exercise
 * itself, so turns built after it carry the blanked lines.
 */
#include "DialogueLines.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <QStringList>
#include <algorithm>

namespace qv::dialogue {

std::vector<Turn> DialogueTurns(const std::vector<QString>& linesA, const std::vector<QString>& linesB)
{
    const int a = std::clamp(static_cast<int>(linesA.size()), 0, kMaxLinesEach);
    const int b = std::clamp(static_cast<int>(linesB.size()), 0, kMaxLinesEach);
    // The last turn is A's last line (2a - 1 turns) or B's last line (2b turns).
    const int turns = std::max(a > 0 ? 2 * a - 1 : 0, 2 * b);
    std::vector<Turn> out;
    out.reserve(static_cast<size_t>(turns));
    // With three lines of A and one of B there are max(5, 2) = 5 turns: A1, B1, A2, a blank for B,
    // A3. Turn 3 is B's with i = 1, which is not below B's count of 1.
    for (int k = 0; k < turns; ++k) {
        const bool speakerA = k % 2 == 0;
        const int i = k / 2;
        const std::vector<QString>& lines = speakerA ? linesA : linesB;
        const int count = speakerA ? a : b;
        out.push_back({i < count ? lines[static_cast<size_t>(i)] : kBlankLine, speakerA, i + 1});
    }
    return out;
}

std::vector<Turn> DialogueTurns(const ProgramState& s)
{
    std::vector<QString> a, b;
    for (int i = 0; i < std::clamp(s.DialogueCountA, 0, kMaxLinesEach); ++i)
        a.push_back(s.DialogueLinesA[i]);
    for (int i = 0; i < std::clamp(s.DialogueCountB, 0, kMaxLinesEach); ++i)
        b.push_back(s.DialogueLinesB[i]);
    return DialogueTurns(a, b);
}

QString SpeakerCaption(int turn)
{
    return QString::number(turn / 2 + 1) + (turn % 2 == 0 ? QStringLiteral(" A:") : QStringLiteral(" B:"));
}

void BlankEmptyLines(ProgramState& s)
{
    // Trimming is just the test: a line with text keeps its outer blanks.
    for (int i = 0; i < std::clamp(s.DialogueCountA, 0, kMaxLinesEach); ++i)
        if (TrimBlanks(s.DialogueLinesA[i]).isEmpty()) s.DialogueLinesA[i] = kBlankLine;
    for (int i = 0; i < std::clamp(s.DialogueCountB, 0, kMaxLinesEach); ++i)
        if (TrimBlanks(s.DialogueLinesB[i]).isEmpty()) s.DialogueLinesB[i] = kBlankLine;
}

QString DialoguePreview(const std::vector<Turn>& turns)
{
    QStringList rows;
    for (const Turn& t : turns)
        rows << QStringLiteral("- ") + t.text;
    return rows.join(QStringLiteral("\r\n"));
}

} // namespace qv::dialogue
