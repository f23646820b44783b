#include "QtVoiceCapture.h"
#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace qv::platform {

namespace {

// Takes the recorded bytes into the take, up to a limit; whatever comes after the
// limit is dropped, so a recording never grows beyond it.
class TakeWriter : public QIODevice {
public:
    TakeWriter(QByteArray& take, qint64 limit, QObject* parent)
        : QIODevice(parent), m_take(take), m_limit(limit) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 room = std::max<qint64>(0, m_limit - m_take.size());
        const qint64 kept = std::min(room, length);
        if (kept > 0)
            m_take.append(data, static_cast<qsizetype>(kept));
        return length;   // the rest is heard and dropped
    }

private:
    QByteArray& m_take;
    qint64 m_limit;
};

QAudioFormat WantedFormat()
{
    QAudioFormat f;
    f.setChannelCount(2);
    f.setSampleRate(44100);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

} // namespace

QtVoiceCapture::QtVoiceCapture() = default;

QtVoiceCapture::~QtVoiceCapture()
{
    onPlayEnded = nullptr;
    if (m_host) {
        dropSink();
        dropSource();
        delete m_host.data();
    }
}

void QtVoiceCapture::ensureHost()
{
    if (!m_host)
        m_host = new QObject(QCoreApplication::instance());
}

bool QtVoiceCapture::available() const
{
    if (!QCoreApplication::instance())
        return false;
    return !QMediaDevices::defaultAudioInput().isNull();
}

qint64 QtVoiceCapture::limitBytes() const
{
    if (!m_format.isValid())
        return 0;
    return m_format.bytesForDuration(m_limitMs * 1000);
}

qint64 QtVoiceCapture::takeMilliseconds() const
{
    if (m_take.isEmpty() || !m_format.isValid())
        return 0;
    return m_format.durationForBytes(static_cast<qint32>(m_take.size())) / 1000;
}

namespace {

// A stopped stream may still be told its last state on the sound server's own thread a
// moment later, and telling a deleted stream crashes the program: a stopped source or
// sink (and the device it read or wrote, closed) goes only after a grace time, with none
// of our handlers left, under the application object (so also after the capture went).
constexpr int kStreamGraceMs = 3000;

void Retire(QObject* stream, QObject* host)
{
    QObject::disconnect(stream, nullptr, host, nullptr);
    stream->setParent(QCoreApplication::instance());
    QTimer::singleShot(kStreamGraceMs, stream, [stream] { stream->deleteLater(); });
}

} // namespace

void QtVoiceCapture::dropSource()
{
    if (m_source) {
        QAudioSource* source = m_source;
        m_source = nullptr;
        source->stop();
        Retire(source, m_host);
    }
    if (m_writer) {
        m_writer->close();
        Retire(m_writer, m_host);
        m_writer = nullptr;
    }
}

void QtVoiceCapture::dropSink()
{
    ++m_playGeneration;
    m_playing = false;
    if (m_watch)
        m_watch->stop();
    if (m_sink) {
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        sink->stop();
        Retire(sink, m_host);
    }
    if (m_reader) {
        m_reader->close();
        Retire(m_reader, m_host);
        m_reader = nullptr;
    }
}

bool QtVoiceCapture::startRecording()
{
    if (!QCoreApplication::instance())
        return false;
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return false;

    // The new take replaces the old one, for every window.
    dropSink();
    dropSource();
    m_take.clear();

    ensureHost();
    m_format = WantedFormat();
    if (!input.isFormatSupported(m_format))
        m_format = input.preferredFormat();
    if (!m_format.isValid())
        return false;
    m_take.reserve(static_cast<qsizetype>(std::min<qint64>(limitBytes(), 4 * 1024 * 1024)));

    // Streams hang under the application object, not under the host: the sound system
    // puts a stream's own part under the same parent, which must not take it away
    // before the stream goes (see Retire).
    m_source = new QAudioSource(input, m_format, QCoreApplication::instance());
    m_writer = new TakeWriter(m_take, limitBytes(), m_host);
    m_writer->open(QIODevice::WriteOnly);
    QObject::connect(m_source, &QAudioSource::stateChanged, m_host, [this, source = m_source](QAudio::State s) {
        // A device that stops by itself (lost, or failing) ends the recording.
        if (source == m_source && s == QAudio::StoppedState && source->error() != QAudio::NoError)
            dropSource();
    });
    m_source->start(m_writer);
    if (!m_source || m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
        dropSource();
        return false;
    }
    return true;
}

void QtVoiceCapture::stopRecording()
{
    if (!m_source)
        return;
    // Whatever the device still holds belongs to the take.
    m_source->stop();
    dropSource();
}

bool QtVoiceCapture::isRecording() const
{
    return m_source != nullptr && m_source->state() != QAudio::StoppedState;
}

bool QtVoiceCapture::play()
{
    dropSink();
    if (m_take.isEmpty() || !QCoreApplication::instance())
        return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;

    ensureHost();
    const quint64 gen = m_playGeneration;
    m_reader = new QBuffer(m_host);
    m_reader->setData(m_take);
    m_reader->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(output, m_format, QCoreApplication::instance());
    QObject::connect(m_sink, &QAudioSink::stateChanged, m_host, [this, gen](QAudio::State s) {
        if (gen == m_playGeneration)
            playbackState(static_cast<int>(s));
    });
    if (!m_watch) {
        m_watch = new QTimer(m_host);
        m_watch->setSingleShot(true);
    }
    QObject::disconnect(m_watch, nullptr, nullptr, nullptr);
    QObject::connect(m_watch, &QTimer::timeout, m_host, [this, gen] { endPlayback(gen); });

    m_playing = true;
    m_playClock.start();
    m_sink->start(m_reader);
    if (gen != m_playGeneration)
        return false;
    if (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError) {
        endPlayback(gen);
        return false;
    }
    // A playback that does not end in its own time plus a margin is ended here.
    m_watch->start(static_cast<int>(takeMilliseconds() + 5000));
    return true;
}

void QtVoiceCapture::playbackState(int state)
{
    if (!m_sink || !m_playing)
        return;
    const auto s = static_cast<QAudio::State>(state);
    if (s == QAudio::StoppedState) {
        // The device gave up.
        endPlayback(m_playGeneration);
        return;
    }
    if (s != QAudio::IdleState)
        return;
    // Idle also comes when the sound server ran dry for a moment (a busy machine fed it
    // too late): the take has not ended while bytes of it are still to go.
    if (m_reader && !m_reader->atEnd())
        return;
    // Every byte went to the device; the take has played when its length has passed
    // since the start (the device may have taken it faster than it plays).
    const qint64 left = takeMilliseconds() - m_playClock.elapsed();
    if (left <= 0) {
        endPlayback(m_playGeneration);
        return;
    }
    const quint64 gen = m_playGeneration;
    QTimer::singleShot(static_cast<int>(left), m_host, [this, gen] { endPlayback(gen); });
}

void QtVoiceCapture::endPlayback(quint64 generation)
{
    if (generation != m_playGeneration || !m_playing)
        return;
    // The sink goes after this step: it may be the one telling us.
    QTimer::singleShot(0, m_host, [this, generation] {
        if (generation == m_playGeneration) dropSink();
    });
    m_playing = false;
    if (m_watch)
        m_watch->stop();
    const std::function<void()> ended = onPlayEnded;
    if (ended) ended();
}

void QtVoiceCapture::stopPlaying()
{
    dropSink();
}

} // namespace qv::platform

extern "C" qv::platform::VoiceCapture* qv_make_voice_capture() { return new qv::platform::QtVoiceCapture(); }
