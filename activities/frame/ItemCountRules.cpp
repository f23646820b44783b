/*
 * Works out the next item count for the plus and minus buttons from the rule, the present count
 * and the number of pairs. Nothing is stored: the caller keeps the count, and an empty result
 * means it stays as it is.
 */
#include "ItemCountRules.h"
#include <algorithm>

namespace qv::activity {

namespace {
// The board of 3 in a row that a count gives.
int BoardSizeOf(int count) { return count >= 16 ? 16 : count >= 12 ? 12 : 9; }
}

bool CountButtonsHidden(CountSteps rule, int n)
{
    switch (rule) {
    case CountSteps::ByOne:
    case CountSteps::ByOneTo15: return n < 9;
    case CountSteps::BoardSizes: return n < 12;
    case CountSteps::ByEight: return n <= 16;
    }
    return true;
}

std::optional<int> CountAfterMore(CountSteps rule, int count, int n)
{
    switch (rule) {
    case CountSteps::ByOne:
    case CountSteps::ByOneTo15:
        if (count < std::min(rule == CountSteps::ByOne ? 16 : 15, n)) return count + 1;
        return std::nullopt;
    case CountSteps::BoardSizes: {
        // Counts between boards are taken as the board below, so 14 counts as 12 and goes to 16 if
        // n allows.
        const int board = BoardSizeOf(count);
        if (board == 9 && n >= 12) return 12;
        if (board == 12 && n >= 16) return 16;
        return std::nullopt;
    }
    case CountSteps::ByEight:
        if (count == n) return std::nullopt;
        // The last step may be short: with n = 21, 16 goes to 21, not 24.
        return std::min(count + 8, n);
    }
    return std::nullopt;
}

std::optional<int> CountAfterLess(CountSteps rule, int count, int n)
{
    (void)n;
    switch (rule) {
    case CountSteps::ByOne:
    case CountSteps::ByOneTo15:
        if (count > 8) return count - 1;
        return std::nullopt;
    case CountSteps::BoardSizes: {
        const int board = BoardSizeOf(count);
        if (board == 16) return 12;
        if (board == 12) return 9;
        return std::nullopt;
    }
    case CountSteps::ByEight:
        if (count == 16) return std::nullopt;
        if (count % 8 == 0) {
            if (count < 24) return std::nullopt;
            return count - 8;
        }
        // Undoes a short last step by going down to a multiple of 8: 21 gives 16.
        return (count / 8) * 8;
    }
    return std::nullopt;
}

} // namespace qv::activity
