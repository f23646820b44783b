#pragma once
// The timers that drive a game's animations (Ravid Odida, Pool, the maze chase,
// Invaders, Spin). A tick does nothing while the window is minimised, so the animation
// waits and goes on when the window is restored; a relayout notes the running ones,
// stops them and starts them again once the controls stand at their new places.
//
//   animationTimers.add({&Timer1, &Timer2, &Timer6});   // in the constructor
//   void frmX::Timer6_Timer() { if (TickWaits(*this)) return; ...one step... }
#include <initializer_list>
#include <vector>

namespace qv {
class Form;
class VbTimer;
}

namespace qv::activity {

class AnimationTimers {
public:
    void add(std::initializer_list<VbTimer*> timers);
    // The timers that were running, now stopped.
    std::vector<VbTimer*> stopRunning() const;
    static void startAgain(const std::vector<VbTimer*>& timers);
    const std::vector<VbTimer*>& timers() const { return m_timers; }

private:
    std::vector<VbTimer*> m_timers;
};

// True while the window is minimised: an animation tick then does nothing.
bool TickWaits(const Form& form);

} // namespace qv::activity
