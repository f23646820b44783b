/*
 * Draws a random colour for each timer tick after start(): with 30 flashes, ticks 1 to 30 return
 * Flash, and tick 31 stops and returns Done.
 */
#include "Flashing.h"
#include "core/runtime/Random.h"
#include <cstddef>

namespace qv::games {

void Flashing::start()
{
    m_running = true;
    m_count = 0;
}

void Flashing::stop()
{
    m_running = false;
    m_count = 0;
}

Flashing::Tick Flashing::tick()
{
    if (!m_running) return Tick::Done;
    if (m_count < m_flashes) {
        ++m_count;
        m_colour = kColours[static_cast<std::size_t>(static_cast<int>(Rnd() * 5))];
        return Tick::Flash;
    }
    stop();
    return Tick::Done;
}

} // namespace qv::games
