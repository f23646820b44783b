#include "core/forms/Controls.h"
#include "platform/Platform.h"
#include "../platform/TestAudio.h"
#include <QApplication>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QV_SANITIZED 1
#endif
#endif

namespace {
// The offscreen platform says, at every window shown, that it cannot raise windows.
QtMessageHandler g_previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("does not support raise()")) ||
        message.contains(QStringLiteral("does not support activateWindow()")))
        return;
    if (g_previous) g_previous(type, context, message);
}
// A test that runs far longer than any test should is stopped with its name and the
// stack of the thread it hangs in, rather than holding the run until ctest's time limit
// (and hiding the next fault). QV_TEST_LIMIT sets the seconds a test may take.
class Watchdog : public ::testing::EmptyTestEventListener {
public:
    explicit Watchdog(int seconds) : m_seconds(seconds), m_main(pthread_self())
    {
        std::signal(SIGUSR2, [](int) {
            void* frames[64];
            const int n = backtrace(frames, 64);
            const char head[] = "\n[ WATCHDOG ] stack of the test thread:\n";
            (void)!write(2, head, sizeof head - 1);
            backtrace_symbols_fd(frames, n, 2);
        });
        std::thread([this] { run(); }).detach();
    }
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::snprintf(m_name, sizeof m_name, "%s.%s", info.test_suite_name(), info.name());
        m_started.store(Now());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_started.store(0); }

private:
    static long long Now()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void run()
    {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long started = m_started.load();
            if (started == 0 || Now() - started <= m_seconds)
                continue;
            std::fprintf(stderr, "\n[ WATCHDOG ] %s has run for more than %d s: stopped.\n", m_name, m_seconds);
            std::fflush(stderr);
            pthread_kill(m_main, SIGUSR2);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            std::abort();
        }
    }
    const int m_seconds;
    const pthread_t m_main;
    std::atomic<long long> m_started{0};
    char m_name[512] = {};
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    g_previous = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    // Window timers run only when a test fires them, however slowly the machine goes.
    qv::VbTimer::setRunByClock(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int limit = qEnvironmentVariableIsSet("QV_TEST_LIMIT") ? qEnvironmentVariableIntValue("QV_TEST_LIMIT") : 120;
    if (limit > 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(limit));
    const int result = RUN_ALL_TESTS();
    // Sound streams close before the application does: a stream still open when the
    // sound library's connection is torn down at exit can abort the program.
    qv::platform::resetToDefaults();
    qvtest::QuietTestAudio();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if !defined(QV_SANITIZED)
    // The results are in: the program ends here, without waiting for the sound and media
    // libraries to tear down their threads and connections (a teardown that has aborted
    // and could hang). A sanitized run goes the whole way, for its leak check.
    std::fflush(nullptr);
    std::_Exit(result);
#endif
    return result;
}
