// A program whose sound thread is stuck for good in every request, as the media
// library's player can be on a busy machine: it plays a sound (told ended once the
// thread counts as stuck), starts the next, then ends, the player going before or after the application
// object as ORDER says. The sound tests time it and look at how it ended. Prints:
//   ended=N      end notifications of the one sound
//   qv_sound_exit_probe FILE player-first|app-first
#include "platform/QtMediaPlayer.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <memory>

int main(int argc, char** argv)
{
    using qv::platform::QtMediaPlayer;
    // Made before the application object, so destroyed after it.
    std::unique_ptr<QtMediaPlayer> outlasting;
    if (argc == 3 && std::string(argv[2]) == "app-first")
        outlasting = std::make_unique<QtMediaPlayer>();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage: qv_sound_exit_probe FILE player-first|app-first\n";
        return 2;
    }
    std::unique_ptr<QtMediaPlayer> own;
    if (!outlasting)
        own = std::make_unique<QtMediaPlayer>();
    QtMediaPlayer& player = outlasting ? *outlasting : *own;
    player.setRequestTimeout(200);
    // Stuck: the request never returns while the program runs (a minute at most).
    player.onRequest = [](const char*) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000)
            QThread::msleep(20);
    };
    int ended = 0;
    const QString file = QString::fromLocal8Bit(argv[1]);
    // Once the sound is told ended, the next one is started, whose thread is stuck too
    // (and not yet counted so) as the program ends.
    player.onEnded = [&] {
        ++ended;
        player.play(file);
        QTimer::singleShot(100, &app, &QCoreApplication::quit);
    };
    player.play(file);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    app.exec();
    out << "ended=" << ended << '\n';
    out.flush();
    return 0;
}
