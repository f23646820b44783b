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

// The leak check of a sanitized build, when it has one.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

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
// The watch's state outlives the listener: the test framework deletes its listeners at
// exit while the watching thread still runs, so the thread reads only this.
struct WatchState {
    std::atomic<long long> started{0};
    int seconds = 0;
    pthread_t main{};
    char name[512] = {};
};
WatchState g_watch;

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    explicit Watchdog(int seconds)
    {
        g_watch.seconds = seconds;
        g_watch.main = pthread_self();
        std::signal(SIGUSR2, [](int) {
            void* frames[64];
            const int n = backtrace(frames, 64);
            const char head[] = "\n[ WATCHDOG ] stack of the test thread:\n";
            (void)!write(2, head, sizeof head - 1);
            backtrace_symbols_fd(frames, n, 2);
        });
        std::thread(run).detach();
    }
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::snprintf(g_watch.name, sizeof g_watch.name, "%s.%s", info.test_suite_name(), info.name());
        g_watch.started.store(Now());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_watch.started.store(0); }

private:
    static long long Now()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    static void run()
    {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long started = g_watch.started.load();
            if (started == 0 || Now() - started <= g_watch.seconds)
                continue;
            std::fprintf(stderr, "\n[ WATCHDOG ] %s has run for more than %d s: stopped.\n", g_watch.name,
                         g_watch.seconds);
            std::fflush(stderr);
            pthread_kill(g_watch.main, SIGUSR2);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            std::abort();
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The window-manager tests run on the test run's private X display, or not at all.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        if (qEnvironmentVariableIsEmpty("QV_TEST_DISPLAY")) {
            std::fputs("no private X display (QV_TEST_DISPLAY): skipped\n", stderr);
            return 77;
        }
        qputenv("DISPLAY", qgetenv("QV_TEST_DISPLAY"));
    }
    g_previous = qInstallMessageHandler(quietHandler);
    int result = 0;
    {
        QApplication app(argc, argv);
        // Window timers run only when a test fires them, however slowly the machine goes.
        qv::VbTimer::setRunByClock(false);
        ::testing::InitGoogleTest(&argc, argv);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        constexpr int kDefaultLimit = 960;   // the sanitized build runs several times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        constexpr int kDefaultLimit = 960;
#else
        constexpr int kDefaultLimit = 240;
#endif
#else
        constexpr int kDefaultLimit = 240;
#endif
        const int limit = qEnvironmentVariableIsSet("QV_TEST_LIMIT") ? qEnvironmentVariableIntValue("QV_TEST_LIMIT") : kDefaultLimit;
        if (limit > 0)
            ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(limit));
        result = RUN_ALL_TESTS();
        // Sound streams close before the application does: a stream still open when the
        // sound library's connection is torn down at exit can abort the program.
        qv::platform::resetToDefaults();
#if defined(QV_SANITIZED)
        qvtest::QuietTestAudio(true);
#else
        qvtest::QuietTestAudio(false);
#endif
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if !defined(QV_SANITIZED)
        // The results are in: the program ends here, without waiting for the sound and media
        // libraries to tear down their threads and connections (a teardown that has aborted
        // and could hang). A sanitized run first closes the application, for its checks.
        std::fflush(nullptr);
        std::_Exit(result);
#endif
    }
    // The sanitized run: the application is gone, and with it every window and object of
    // ours. The leaks are looked for now, and then the program ends without the libraries'
    // own teardown at exit, in which the sound server's client library has aborted (an
    // assertion on its main loop's events) while its threads still ran as the media
    // libraries unloaded.
    std::fflush(nullptr);
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    std::_Exit(result);
}
