#include "ListeningCycle.h"
#include "core/forms/Controls.h"

namespace qv::games {

void ListeningCycle::bind(VbMediaPlayer& player)
{
    VbMediaPlayer* p = &player;
    m_player.play = [p](const QString& path) { p->setFileName(path); };
    m_player.stop = [p] { p->Stop(); };
    m_player.playing = [p] { return p->isPlaying(); };
    player.EndOfStream = [this] { soundEnded(); };
}

void ListeningCycle::listen(const QString& path)
{
    // Listening begins before the sound starts: a player that tells the end from
    // inside its play is heard too.
    m_listening = true;
    if (m_player.play) m_player.play(path);
    if (m_listening && (!m_player.playing || !m_player.playing())) finish();
}

void ListeningCycle::soundEnded()
{
    if (m_player.stop) m_player.stop();
    if (m_listening) finish();
}

void ListeningCycle::finish()
{
    m_listening = false;
    ++m_heardCount;
    if (heard) heard();
}

void ListeningCycle::cancel()
{
    m_listening = false;
    if (m_player.stop) m_player.stop();
}

} // namespace qv::games
