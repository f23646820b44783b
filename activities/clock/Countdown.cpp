/*
 * Connects a ClockGame to a form's timer, clock label and score label. The game decides what a
 * tick or a match means; this class shows the result, stops the timer at the end and opens the
 * closing box.
 */
#include "Countdown.h"
#include "core/services/boxes/MsgBox.h"

namespace qv::activity {

Countdown::Countdown(Form& form, VbTimer& timer, VbLabel& clockLabel, VbLabel& scoreLabel)
    : m_form(form), m_timer(timer), m_clock(clockLabel), m_score(scoreLabel)
{
    m_timer.setInterval(1000);
}

void Countdown::start(int pairs, ClockAllowance rule)
{
    m_game.start(pairs, rule);
    m_clock.setCaption(QString::number(m_game.timeLeft()));
}

void Countdown::tick(const std::function<void()>& timeUp)
{
    const ClockGame::Tick tick = m_game.tick(m_form.WindowState() == vbMinimized);
    if (tick == ClockGame::Tick::Stood) {
        // A minimised window also gives Stood, but its timer stays on so that the count can
        // resume.
        if (!m_game.playing()) m_timer.setEnabled(false);
        return;
    }
    m_clock.setCaption(QString::number(m_game.timeLeft()));
    if (tick == ClockGame::Tick::TimeUp) {
        m_timer.setEnabled(false);
        Notice(&m_form, ClockGame::timeUpMessage());
        if (m_form.isUnloaded()) return;
        if (timeUp) timeUp();
    }
}

bool Countdown::pairMatched(const QString& finishTitle)
{
    const bool cleared = m_game.pairMatched();
    m_score.setCaption(QString::number(m_game.matchedCount()));
    if (cleared) {
        // Stopped before the notice, so that no tick arrives while the box is open.
        m_timer.setEnabled(false);
        Notice(&m_form, m_game.finishMessage(), finishTitle);
    }
    return cleared;
}

} // namespace qv::activity
