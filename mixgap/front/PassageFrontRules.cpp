/*
 * Turns the exercise's passage data into what the front page shows, without touching a window.
 * PassageDataOf condenses the program state into counts, TileOffered tests a table row against
 * those counts and the activity list, and the number of tiles that pass then picks the grid shape
 * and the extra preview height. PreviewText builds the readable passage, and ClearPassageData
 * empties the same state when the page is left. Words, slots and gaps count from 1, tiles from 0.
 */
#include "PassageFrontRules.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::mixgap {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");

} // namespace

int PassageTileIndex(const QString& code)
{
    const PassageTileTable& t = PassageTiles();
    // A code that no row carries gives -1, which the page takes as having no single game to start.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].code == code)
            return static_cast<int>(i);
    return -1;
}

QString PassageTilePicture(const PassageTileRow& row)
{
    QString name = row.code;
    // The code "_in3_" leads to the picture in3.svg.
    name.remove(u'_');
    return QStringLiteral(":/pictures/tiles/") + name + QStringLiteral(".svg");
}

int ClampedWordCount(int words) { return std::min(words, kMaxPassageWords); }

int FindPairCount(const std::function<QString(int)>& prompt, const std::function<QString(int)>& answer)
{
    // Counting stops at the first incomplete slot: with slots 1 and 2 filled and 3 lacking its
    // answer the result is 2, even if slot 4 is filled.
    for (int i = 1; i <= kFindSlots; ++i)
        if (TrimBlanks(prompt(i)).isEmpty() || TrimBlanks(answer(i)).isEmpty())
            return i - 1;
    return kFindSlots;
}

PassageData PassageDataOf(const ProgramState& s)
{
    PassageData d;
    d.words = s.MagWordCount;
    d.gaps = s.GapCount;
    d.multiGaps = s.MultiGapCount;
    d.writeGaps = s.WriteGapCount;
    d.promptGaps = s.PromptGapCount;
    d.longGaps = s.LongGapCount;
    d.questions = s.CompCount;
    d.findPairs = FindPairCount([&s](int i) { return s.MagFindPrompts[i]; }, [&s](int i) { return s.MagFindAnswers[i]; });
    return d;
}

QString CompletePassageList(QString list, const QString& singleGameCode)
{
    // Codes already in the list may be added a second time; TileOffered only looks whether a code
    // occurs, so a repeat changes nothing.
    if (!singleGameCode.isEmpty() || list.isEmpty())
        for (const PassageTileRow& row : PassageTiles())
            list += row.code;
    return list;
}

bool TileOffered(const PassageTileRow& row, const PassageData& data, const QString& activityList)
{
    // The rule is tested for emptiness first because calling an empty std::function throws.
    if (row.offered && !row.offered(data))
        return false;
    // This is a plain substring search; the underscores at both ends of a code keep it from
    // matching inside another one.
    return activityList.contains(row.code);
}

int ExtraPreviewHeight(int c)
{
    if (c > 18)
        return 0;
    return c < 5 ? 1800 : 600;
}

std::pair<int, int> PassageGridShape(int c)
{
    // From the fewest tiles that take a shape: rows and columns.
    static const struct {
        int from, rows, columns;
    } shapes[] = {{19, 4, 6}, {16, 3, 6}, {13, 3, 5}, {9, 3, 4}, {7, 2, 4}, {5, 2, 3}, {4, 1, 4}, {3, 1, 3}, {2, 1, 2}};
    // The first row that fits wins, so the table must stay in falling order. With 14 tiles the row
    // from 13 applies and gives 3 by 5, one cell spare; 0 or 1 tile falls through to a single
    // cell.
    for (const auto& s : shapes)
        if (c >= s.from)
            return {s.rows, s.columns};
    return {1, 1};
}

frontpage::GridRule PassageGridRule() { return {PassageGridShape, 90, 3000, 2100}; }

QString PreviewText(const std::function<QString(int)>& word, int words)
{
    const QString pair = kMark + kMark;
    QString text;
    for (int i = 1; i <= words; ++i) {
        QString w = word(i);
        int breaks = 0;
        // Every pass halves runs of marks and counts one break: four marks become two, then one,
        // and the loop below takes the last, three breaks in all.
        while (w.contains(pair)) {
            w.replace(pair, kMark);
            ++breaks;
        }
        while (w.contains(kMark)) {
            // All remaining marks go at once, so marks standing apart within a word count as one
            // break, and the line ends follow the whole word.
            w.remove(kMark);
            ++breaks;
        }
        text += w;
        if (breaks == 0)
            text += u' ';
        for (int k = 0; k < breaks; ++k)
            text += QStringLiteral("\r\n");
    }
    return text;
}

void ClearPassageData(ProgramState& s)
{
    // The count is read before it is zeroed below. The bounds tests allow for word tables shorter
    // than the count.
    const int n = s.MagWordCount;
    for (int i = 1; i <= n; ++i) {
        if (i <= s.MagWords.ubound()) s.MagWords[i].clear();
        if (i <= s.MagWordLengths.ubound()) s.MagWordLengths[i] = 0;
    }
    for (int i = 1; i <= 60; ++i) {
        s.GapTexts[i].clear();
        s.GapPositions[i] = 0;
    }
    s.MagWordCount = 0;
    s.GapCount = 0;
    s.GapInstructions.clear();
    s.TileInstructions.clear();
    s.MixInstructions.clear();
    for (int i = 1; i <= kFindSlots; ++i) {
        s.MagFindPrompts[i].clear();
        s.MagFindAnswers[i].clear();
    }
    s.MagFindCount = 0;
    s.MagFindKeepOrder = 0;
    s.MagFindInstructions.clear();
    s.MagSoundPath.clear();
    s.MagSoundFile.clear();
    for (int g = 1; g <= 60; ++g) {
        for (int o = 1; o <= 4; ++o) {
            s.MultiGapOptionOK(o, g) = 0;
            s.CompOptionOK(o, g) = 0;
            s.MultiGapOptions(o, g).clear();
            s.WriteGapAnswers(o, g).clear();
            s.PromptGapAnswers(o, g).clear();
            s.CompOptions(o, g).clear();
        }
        s.PromptGapPrompts[g].clear();
        s.LongGapTexts[g].clear();
        s.CompQuestions[g].clear();
        s.MultiGapPositions[g] = 0;
        s.WriteGapPositions[g] = 0;
        s.PromptGapPositions[g] = 0;
        s.LongGapPositions[g] = 0;
    }
    s.MultiGapCount = 0;
    s.MultiGapSound = 0;
    s.WriteGapCount = 0;
    s.PromptGapCount = 0;
    s.PromptGapSound = 0;
    s.LongGapCount = 0;
    s.LongGapSound = 0;
    s.CompCount = 0;
    s.CompSound = 0;
    s.CompSetting2 = 0;
    // This setting is held as text, unlike the other sound settings, so it is reset to a string.
    s.WriteGapSound = QStringLiteral("0");
    s.MultiGapInstructions.clear();
    s.WriteGapInstructions.clear();
    s.PromptGapInstructions.clear();
    s.LongGapInstructions.clear();
    s.CompInstructions.clear();
}

} // namespace qv::mixgap
