#pragma once
// The listening of the sound games (Invaders and Spin over Pic-Sound pairs): a sound
// plays, and the game waits for the sound player's one end notification before it goes
// on. The notification counts only while the game listens: a late or stray one does
// nothing. A sound that cannot be played is told ended by the player at once, so the
// game never waits for ever.
//
//   ListeningCycle listening;                       // a member of the window
//   listening.bind(MediaPlayer1);                   // in the constructor
//   listening.heard = [this] { SoundHeard(); };     // the game's step after the sound
//   listening.listen(path);                         // Start, or the next target
//   if (listening.listening()) return;              // nothing can be shot meanwhile
#include <QString>
#include <functional>

namespace qv {
class VbMediaPlayer;
}

namespace qv::games {

class ListeningCycle {
public:
    // What the cycle asks of a sound player.
    struct Player {
        std::function<void(const QString&)> play;   // plays a file, replacing any sound
        std::function<void()> stop;                 // ends the sound (no end notification)
        std::function<bool()> playing;              // a sound started here has not ended
    };

    ListeningCycle() = default;
    explicit ListeningCycle(Player player) : m_player(std::move(player)) {}

    // Plays through a window's sound player and takes its end notification.
    void bind(VbMediaPlayer& player);

    // The game's step once the sound has ended (runs once per listen()).
    std::function<void()> heard;

    // Starts listening: the sound plays and the game waits for its end. A sound the
    // player refuses outright (it is not playing once asked) ends the listening at once.
    void listen(const QString& path);
    // The player's end notification: while listening, the player is stopped, the
    // listening ends and `heard` runs; at any other time it does nothing.
    void soundEnded();
    // Leaves the listening without going on (Help, Return, a new game): the sound stops.
    void cancel();

    bool listening() const { return m_listening; }
    // How many times the listening ended by the sound's end (tests, and the game's count).
    int heardCount() const { return m_heardCount; }

private:
    void finish();
    Player m_player;
    bool m_listening = false;
    int m_heardCount = 0;
};

} // namespace qv::games
