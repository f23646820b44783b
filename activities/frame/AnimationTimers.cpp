/*
 * Pauses a window's registered timers around a relayout: stopRunning hands back just the timers it
 * stopped, so passing that list to startAgain leaves those that were already off untouched.
 */
#include "AnimationTimers.h"
#include "core/forms/Form.h"

namespace qv::activity {

void AnimationTimers::add(std::initializer_list<VbTimer*> timers)
{
    m_timers.insert(m_timers.end(), timers.begin(), timers.end());
}

std::vector<VbTimer*> AnimationTimers::stopRunning() const
{
    std::vector<VbTimer*> running;
    for (VbTimer* t : m_timers) {
        if (!t->Enabled()) continue;
        running.push_back(t);
        t->setEnabled(false);
    }
    return running;
}

void AnimationTimers::startAgain(const std::vector<VbTimer*>& timers)
{
    for (VbTimer* t : timers) t->setEnabled(true);
}

bool TickWaits(const Form& form) { return form.WindowState() == vbMinimized; }

} // namespace qv::activity
