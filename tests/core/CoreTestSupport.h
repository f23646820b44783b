#pragma once
// What several core tests share.
#include "core/runtime/VbError.h"

namespace coretest {

// The number of the error f raises; 0 when it raises none.
template <typename F>
int errorOf(F&& f)
{
    try {
        f();
    } catch (const qv::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace coretest
