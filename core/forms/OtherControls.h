#pragma once
// Timers and the rest: the timer, the vertical scroll bar and the sound player.
#include "Control.h"
#include <QScrollBar>
#include <QTimer>

namespace qv {

// Vertical scroll bar
class VbVScrollBar : public QScrollBar, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbVScrollBar(Form* form, QWidget* container = nullptr);
    int Min() const { return minimum(); }
    void setMin(int v);
    int Max() const { return maximum(); }
    void setMax(int v);
    int Value() const { return value(); }
    void setValue(int v);
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }
    std::function<void()> Change;
    std::function<void()> Scroll;
    void copyFrom(const VbControl& other) override;
private:
    bool m_quiet = false;
};

// Sound player control: plays one file through the program's media player and can
// show a small bar with play/pause and stop buttons and the file's name.
class VbMediaPlayer : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbMediaPlayer(Form* form, QWidget* container = nullptr);
    QString FileName() const { return m_file; }
    // Setting a file starts it at once, replacing any sound playing; with AutoStart off
    // the file is only loaded, for Play or the bar's play button.
    void setFileName(const QString& path);
    bool AutoStart() const { return m_autoStart; }
    void setAutoStart(bool a) { m_autoStart = a; }
    // Plays the file: on from where this control's sound was paused, else from its start.
    void Play();
    // Pauses this control's sound; Play goes on from there.
    void Pause();
    // Ends this control's own sound; a sound another control started plays on.
    void Stop();
    // This control's sound is playing or paused.
    bool isPlaying() const;
    bool isPaused() const;
    // 0 stopped, 1 paused, 2 playing.
    int PlayState() const;
    std::function<void()> EndOfStream;
    void copyFrom(const VbControl& other) override;
    // Where the bar writes the file's name (pixels) and the name as written there: whole,
    // or with its middle left out ("…") where it is too long. A bar too narrow for the
    // buttons and the name on one row but high enough for two writes the name below them.
    QRectF nameArea() const;
    QString shownName() const;
    // Whether the bar writes the file's name at all (a question's sound hides it: the
    // name may give the answer away).
    bool NameShown() const { return m_nameShown; }
    void setNameShown(bool shown)
    {
        m_nameShown = shown;
        update();
    }
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
private:
    void start();
    bool own() const;
    bool twoRows() const;
    QRectF playButton() const;
    QRectF stopButton() const;
    QString m_file;
    quint64 m_sound = 0;   // the player's id of the sound this control started
    bool m_autoStart = true;
    bool m_nameShown = true;
};

// Timer: fires its handler every Interval ms while enabled.
class VbTimer : public QObject {
public:
    explicit VbTimer(Form* form);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);
    // A suspended timer keeps its Enabled flag but does not tick (nor wake the
    // program) until it is resumed; then it counts a whole interval anew.
    void setSuspended(bool s);
    // Whether it ticks: enabled, not suspended, with an interval, on a loaded window
    // (tests, whose clock is off, ask whether it would).
    bool isTicking() const;
    std::function<void()> Timer;
    // Runs the handler once, as the clock would (tests call it directly).
    void fireNow();
    // Whether enabled timers fire by the clock (the program); the tests turn it off so
    // that only the handlers they call run, however slowly the machine goes.
    static void setRunByClock(bool byClock);
private:
    void sync();
    Form* m_form;
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_suspended = false;
};

} // namespace qv
