/*
 * Keeps a list of reset callbacks, one for each value struct that Kept() has created, and runs
 * them all on request.
 */
#include "KeptValues.h"
#include <vector>

namespace qv::activity {

namespace {
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> r;
    return r;
}
}

void detail::RegisterKeptReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetKeptValues()
{
    for (auto& r : resets()) r();
}

} // namespace qv::activity
