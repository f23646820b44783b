#include "SnakeGrid.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "worksheets/frame/BlankPattern.h"
#include "worksheets/frame/SheetLetters.h"
#include <array>
#include <optional>

namespace qv::sheets {

namespace {

int DrawBelow(int n) { return static_cast<int>(IntPart(Rnd() * n)); }

// The letters of an answer as its snake holds them, in sheet capitals, one a cell: the
// letters of the table and those it lacks (a Czech ř or ů), in order, so that the grid
// holds every letter of the answer the list asks for. Other characters (spaces,
// punctuation) stand in the list's pattern alone. Nothing when a letter cannot stand
// alone in a cell (a combining mark no letter took in when composed, a letter beyond the
// basic plane): such an answer is left out of the grid and the list.
std::optional<QString> LettersOf(const QString& answer, const QString& letterTable)
{
    QString letters;
    const QString text = SheetText(answer);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsSheetLetter(letterTable, c) || c.isLetter()) {
            letters += SheetCapital(c);
        } else if (c.isMark()) {
            return std::nullopt;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1]);
            if (QChar::isLetter(u) || QChar::isMark(u)) return std::nullopt;
            ++i;
        }
    }
    return letters;
}

enum class Attempt { Placed, DeadEnd, GiveUp };

} // namespace

bool SnakeAnswersUsable(const QStringList& rights, const QString& letterTable)
{
    for (const QString& right : rights) {
        bool any = false;
        for (QChar c : SheetText(TrimBlanks(right))) any = any || IsSheetLetter(letterTable, c);
        if (!any) return false;
    }
    return true;
}

int SnakeMove(const SnakeShape& shape, int q, int direction)
{
    switch (direction) {
    case 0: return q > kSnakeColumns - 1 ? q - kSnakeColumns : -1;
    case 1: return q < shape.cells() - kSnakeColumns ? q + kSnakeColumns : -1;
    case 2: return q % kSnakeColumns != 0 ? q - 1 : -1;
    case 3: return (q + 1) % kSnakeColumns != 0 ? q + 1 : -1;
    }
    return -1;
}

SnakeGrid PlaceSnakes(const SnakeShape& shape, const QStringList& prompts, const QStringList& rights,
                      const QString& letterTable)
{
    SnakeGrid grid;
    grid.shape = shape;
    const int cellCount = shape.cells();
    grid.cells = QString(cellCount, QChar(u' '));
    std::vector<bool> occupied(static_cast<size_t>(cellCount), false);
    std::vector<bool> pending(static_cast<size_t>(cellCount), false);
    const int count = static_cast<int>(std::min(prompts.size(), rights.size()));
    std::vector<bool> taken(static_cast<size_t>(count), false);
    const auto isFree = [&](int p) { return !occupied[static_cast<size_t>(p)] && !pending[static_cast<size_t>(p)]; };

    bool ended = false;
    for (int k = 0; k < count && !ended; ++k) {
        int pair = 0;
        do pair = DrawBelow(count);
        while (taken[static_cast<size_t>(pair)]);
        taken[static_cast<size_t>(pair)] = true;

        SnakeAnswer answer;
        answer.prompt = prompts[pair];
        answer.answer = TrimBlanks(rights[pair]);
        answer.pair = pair;
        const std::optional<QString> snake = LettersOf(answer.answer, letterTable);
        if (!snake) continue;
        const QString& letters = *snake;
        const int n = static_cast<int>(letters.size());
        if (n > kSnakeMostLetters || n == 0) continue;

        // One attempt: the letters from a free first cell, each next to the one before.
        const auto attempt = [&](std::vector<int>& cells) {
            std::fill(pending.begin(), pending.end(), false);
            cells.assign(static_cast<size_t>(n), -1);
            for (int j = 0; j < n; ++j) {
                std::array<bool, 4> tried{};
                if (j == 0) {
                    int tries = 0, p = DrawBelow(cellCount);
                    while (!isFree(p)) {
                        if (++tries >= kSnakeFirstLetterTries) return Attempt::GiveUp;
                        p = DrawBelow(cellCount);
                    }
                    cells[0] = p;
                    pending[static_cast<size_t>(p)] = true;
                    continue;
                }
                const int q = cells[static_cast<size_t>(j - 1)];
                while (true) {
                    if (tried[0] && tried[1] && tried[2] && tried[3]) return Attempt::DeadEnd;
                    int d = 0;
                    do d = DrawBelow(4);
                    while (tried[static_cast<size_t>(d)]);
                    const int target = SnakeMove(shape, q, d);
                    if (target >= 0 && isFree(target)) {
                        cells[static_cast<size_t>(j)] = target;
                        pending[static_cast<size_t>(target)] = true;
                        break;
                    }
                    tried[static_cast<size_t>(d)] = true;
                }
            }
            return Attempt::Placed;
        };

        int deadEnds = 0;
        Attempt result = Attempt::DeadEnd;
        while (true) {
            result = attempt(answer.cells);
            if (result != Attempt::DeadEnd) break;
            if (++deadEnds >= shape.deadEndLimit) {
                result = Attempt::GiveUp;
                break;
            }
        }
        if (result == Attempt::GiveUp) {
            ended = true;
            break;
        }
        for (int j = 0; j < n; ++j) {
            const auto p = static_cast<size_t>(answer.cells[static_cast<size_t>(j)]);
            grid.cells[static_cast<qsizetype>(p)] = letters[j];
            occupied[p] = true;
        }
        answer.pattern = BlankPattern(answer.answer, letterTable);
        grid.placed.push_back(std::move(answer));
    }
    std::fill(pending.begin(), pending.end(), false);

    // The filler: any letter of the table, a letter listed twice twice as likely.
    const int tableSize = static_cast<int>(letterTable.size());
    for (int p = 0; p < cellCount; ++p)
        if (!occupied[static_cast<size_t>(p)] && tableSize > 0)
            grid.cells[p] = SheetCapital(letterTable[DrawBelow(tableSize)]);
    return grid;
}

} // namespace qv::sheets
