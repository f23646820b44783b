/*
 * Drives a scroll bar, a sound bar and a timer, turning Qt's signals into the program's own
 * events. The scroll bar holds its signal back while its limits change, then reports one Change if
 * the value moved. Sound bars share the one platform player, so each remembers the id of the sound
 * it started and acts only while that id is current. The timer passes each change of its settings
 * through sync(), which starts or stops the clock, and runs its handler inside Guarded.
 */
#include "OtherControls.h"
#include "Form.h"
#include "Guard.h"
#include "core/runtime/VbError.h"
#include "platform/Platform.h"
#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <cmath>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

// ---------------------------------------------------------------- VScrollBar

VbVScrollBar::VbVScrollBar(Form* form, QWidget* container)
    : QScrollBar(Qt::Vertical, nullptr), VbControl(form, ControlKind::VScrollBar, this, container)
{
    setRange(0, 32767);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this] { if (!m_quiet) fire(Change); });
    QObject::connect(this, &QScrollBar::sliderMoved, this, [this] { fire(Scroll); });
}

void VbVScrollBar::setMin(int v)
{
    // Qt pulls the value into the new range and signals at once; that signal is muted so Change
    // fires once, with the limit in place. With the value at 5, a minimum of 10 moves it to 10 and
    // fires Change, while a minimum of 3 fires nothing.
    m_quiet = true;
    const int before = value();
    setMinimum(v);
    m_quiet = false;
    if (value() != before) fire(Change);
}

void VbVScrollBar::setMax(int v)
{
    m_quiet = true;
    const int before = value();
    setMaximum(v);
    m_quiet = false;
    if (value() != before) fire(Change);
}

void VbVScrollBar::setValue(int v)
{
    // QScrollBar would clamp such a value silently; here it raises 380 and the value stays.
    if (v < std::min(minimum(), maximum()) || v > std::max(minimum(), maximum()))
        Raise(380);
    QScrollBar::setValue(v);
}

void VbVScrollBar::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbVScrollBar*>(&other)) {
        // Copying fires no Change. The range goes before the value, which would otherwise be
        // clamped to the old limits.
        m_quiet = true;
        setRange(o->minimum(), o->maximum());
        setSingleStep(o->singleStep());
        setPageStep(o->pageStep());
        QScrollBar::setValue(o->value());
        m_quiet = false;
    }
}

// ---------------------------------------------------------------- MediaPlayer

VbMediaPlayer::VbMediaPlayer(Form* form, QWidget* container)
    : QWidget(nullptr), VbControl(form, ControlKind::MediaPlayer, this, container)
{
}

void VbMediaPlayer::setFileName(const QString& path)
{
    m_file = path;
    if (m_autoStart) start();
    update();
}

void VbMediaPlayer::start()
{
    auto& player = platform::mediaPlayer();
    QPointer<QWidget> self(this);
    // The player is shared and can outlast this control, so the callback checks that the widget
    // still exists.
    player.onEnded = [this, self] {
        if (self) { fire(EndOfStream); update(); }
    };
    player.play(m_file);
    // Taken after play(), so that it is the id of the new sound; own() compares against it.
    m_sound = player.soundId();
    update();
}

bool VbMediaPlayer::own() const
{
    const auto& player = platform::mediaPlayer();
    // Zero means this control has started nothing. Once the player holds another id, this control
    // counts as stopped.
    return m_sound != 0 && player.soundId() == m_sound && player.isPlaying();
}

void VbMediaPlayer::Play()
{
    if (own() && platform::mediaPlayer().isPaused()) {
        platform::mediaPlayer().resume();
        update();
        return;
    }
    // Reached also while the sound is playing, which starts it again from the beginning.
    if (!m_file.isEmpty()) start();
}

void VbMediaPlayer::Pause()
{
    if (own()) platform::mediaPlayer().pause();
    update();
}

void VbMediaPlayer::Stop()
{
    if (own()) platform::mediaPlayer().stop();
    update();
}

bool VbMediaPlayer::isPlaying() const { return own(); }

bool VbMediaPlayer::isPaused() const { return own() && platform::mediaPlayer().isPaused(); }

int VbMediaPlayer::PlayState() const { return !own() ? 0 : isPaused() ? 1 : 2; }

void VbMediaPlayer::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    // The file and the sound id are not taken over, so copying starts no sound.
    if (auto* o = dynamic_cast<const VbMediaPlayer*>(&other)) {
        m_autoStart = o->m_autoStart;
        m_nameShown = o->m_nameShown;
    }
}

bool VbMediaPlayer::twoRows() const
{
    if (!m_nameShown) return false;
    const double h = height();
    // Width left for the name on one row, after margins, two buttons of 0.6 h and their gaps: 100
    // wide and 20 high leaves 100 - 36.5 - 4.5 = 59. Worked out here because playButton() calls
    // twoRows() and would recurse.
    const double oneRow = width() - (4.5 + 2 * h * 0.6 + 6 + 2) - 4.5;
    const QFontMetricsF fm(font());
    return fm.horizontalAdvance(QFileInfo(m_file).fileName()) > oneRow && h >= 2.5 * fm.height();
}

QRectF VbMediaPlayer::playButton() const
{
    const double h = height();
    if (twoRows())
        return QRectF(4.5, h * 0.08, h * 0.42, h * 0.42);
    return QRectF(4.5, h * 0.2, h * 0.6, h * 0.6);
}

QRectF VbMediaPlayer::nameArea() const
{
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (twoRows())
        return QRectF(r.left() + 4, playButton().bottom(), r.width() - 8, r.bottom() - playButton().bottom());
    return r.adjusted(stopButton().right() + 2, 0, -4, 0);
}

QString VbMediaPlayer::shownName() const
{
    if (!m_nameShown) return QString();
    // Rounded down, so the shortened name never comes out wider than its area.
    return QFontMetrics(font()).elidedText(QFileInfo(m_file).fileName(), Qt::ElideMiddle,
                                           static_cast<int>(std::floor(nameArea().width())));
}

QRectF VbMediaPlayer::stopButton() const
{
    const QRectF play = playButton();
    return play.translated(play.width() + 6, 0);
}

void VbMediaPlayer::paintEvent(QPaintEvent*)
{
    // A small bar: the play/pause and stop buttons and the file's name.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(0x55, 0x60, 0x70));
    p.setBrush(QColor(0xE8, 0xEC, 0xF2));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    const QRectF play = playButton();
    // The button shows what a press will do: two bars to pause while playing, else a triangle to
    // play.
    if (PlayState() == 2) {
        const double bar = play.width() / 3;
        p.drawRect(QRectF(play.left(), play.top(), bar, play.height()));
        p.drawRect(QRectF(play.right() - bar, play.top(), bar, play.height()));
    } else {
        QPolygonF tri;
        tri << play.topLeft() << QPointF(play.right(), play.center().y()) << play.bottomLeft();
        p.drawPolygon(tri);
    }
    p.setBrush(PlayState() == 0 ? QColor(0x9A, 0xA3, 0xAE) : QColor(0xB7, 0x1C, 0x1C));
    p.drawRect(stopButton().adjusted(1, 1, -1, -1));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(nameArea(), Qt::AlignVCenter | Qt::AlignLeft, shownName());
}

void VbMediaPlayer::mousePressEvent(QMouseEvent* e)
{
    // Only the stop button has an area of its own; a press elsewhere on the bar, the name
    // included, plays or pauses.
    if (stopButton().contains(e->position())) {
        Stop();
        return;
    }
    if (PlayState() == 2) Pause();
    else Play();
}

// ---------------------------------------------------------------- Timer

VbTimer::VbTimer(Form* form) : QObject(form), m_form(form)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { fireNow(); });
    if (form) form->registerTimer(this);
}

void VbTimer::setInterval(int ms)
{
    // A negative interval becomes 0, and at 0 the timer does not tick.
    m_interval = std::max(0, ms);
    sync();
}

void VbTimer::setEnabled(bool e)
{
    m_enabled = e;
    sync();
}

namespace {
bool g_timersRunByClock = true;
}

// Read only in sync(), so a timer already running follows it from its next change of setting.
void VbTimer::setRunByClock(bool byClock) { g_timersRunByClock = byClock; }

void VbTimer::setSuspended(bool s)
{
    // Without this, repeating the same state would reach sync() and begin the interval again,
    // putting off the next tick.
    if (s == m_suspended) return;
    m_suspended = s;
    sync();
}

bool VbTimer::isTicking() const
{
    return m_enabled && !m_suspended && m_interval > 0 && m_form && !m_form->isUnloaded();
}

void VbTimer::sync()
{
    if (g_timersRunByClock && isTicking()) {
        m_timer.start(m_interval);   // restarting counts the interval anew, as expected
    } else {
        m_timer.stop();
    }
}

void VbTimer::fireNow()
{
    if (!Timer) return;
    // A tick that fails shows its run-time error once and stops its timer: the same
    // box never comes back every interval.
    QPointer<VbTimer> self(this);
    bool failed = false;
    Guarded(m_form, [&] {
        try {
            Timer();
        } catch (const VbError&) {
            failed = true;
            // Passed on so that Guarded shows the message; the flag outlives the unwinding and
            // tells the code below to stop the timer.
            throw;
        }
    });
    // The handler may have destroyed this timer, so it is touched only if it still exists.
    if (failed && self) setEnabled(false);
}

} // namespace qv
