#pragma once
// Form-level values that keep their values from one load of a window to the next
// within a run of the program: a load sets again only what it sets. A window keeps
// them in a struct of its own and reaches them through Kept<ItsStruct>().
#include <functional>

namespace qv::activity {

namespace detail {
void RegisterKeptReset(std::function<void()> reset);
}

template <typename Values>
Values& Kept()
{
    static Values* values = [] {
        auto* v = new Values();
        detail::RegisterKeptReset([v] { *v = Values(); });
        return v;
    }();
    return *values;
}

// Puts every kept value back to its first value (a fresh run; tests).
void ResetKeptValues();

} // namespace qv::activity
