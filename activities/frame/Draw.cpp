/*
 * Draws distinct random indexes by rejection, marking each one taken and trying again when a
 * marked one comes up. A shuffle is a draw of the whole population, and the permutation test
 * compares a sorted copy with 0..n-1.
 */
#include "Draw.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

std::vector<int> DrawDistinct(int count, int population)
{
    population = std::max(0, population);
    count = std::clamp(count, 0, population);
    std::vector<char> taken(static_cast<size_t>(population) + 1, 0);
    std::vector<int> drawn;
    drawn.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        int r;
        // Int(population * Rnd): the product is never negative, so truncation is the floor.
        do {
            r = static_cast<int>(population * Rnd());
        } while (taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = 1;
        drawn.push_back(r);
    }
    return drawn;
}

std::vector<int> ShuffleOrder(int n)
{
    return DrawDistinct(n, n);
}

bool IsPermutation(const std::vector<int>& order, int n)
{
    if (static_cast<int>(order.size()) != n) return false;
    // Sorted, {2, 0, 1} matches 0, 1, 2, while a duplicate as in {0, 0, 2} fails at index 1.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted[static_cast<size_t>(i)] != i) return false;
    return true;
}

} // namespace qv::activity
