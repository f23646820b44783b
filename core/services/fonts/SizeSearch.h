#pragma once
// The search for a font size among sizes tried largest first, where a text that fits at
// one size also fits at every smaller one: the sizes are searched by halving, which finds
// the size that trying them one after another would find, in far fewer layouts.
//
//   const std::vector<double> sizes = SizesDown(16, 1, [](double z) { return z > 9; });
//   const int k = FirstFitting(static_cast<int>(sizes.size()), [&](int i) { return fitsAt(sizes[i]); });
//   // k: the first size that fits; -1 when none does
#include <functional>
#include <vector>

namespace qv {

// The sizes a loop that steps down from `start` tries: start, then one step smaller while
// `goOn` holds for the size just tried (computed as that loop computes them).
inline std::vector<double> SizesDown(double start, double step, const std::function<bool(double)>& goOn)
{
    std::vector<double> sizes{start};
    for (double z = start; goOn(z);) {
        z -= step;
        sizes.push_back(z);
    }
    return sizes;
}

// The first index 0 .. count - 1 at which `fits` holds, when it holds from some index on:
// index 0 is tried first (a text usually fits at the start), then the rest by halving.
// -1 when none fits.
template <typename Fits>
int FirstFitting(int count, Fits fits)
{
    if (count <= 0) return -1;
    if (fits(0)) return 0;
    int lo = 1, hi = count - 1, found = -1;
    while (lo <= hi) {
        const int k = lo + (hi - lo) / 2;
        if (fits(k)) {
            found = k;
            hi = k - 1;
        } else {
            lo = k + 1;
        }
    }
    return found;
}

} // namespace qv
