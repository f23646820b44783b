// Opens the program's sound, download and print modules as the player does, from a
// program that is not linked with them, and uses each once. The module tests run it
// where it is built (beside the modules) and as a copy in a folder without them. Prints:
//   media_player=1 voice_capture=1 downloader=1 printer=1   each entry point found (1) or not (0)
//   sound_ended=N          end notifications of one sound that cannot be played
//   download=ok            SOURCE copied to TARGET through the downloader, else the reason
//   qv_module_probe SOURCE TARGET
#include "platform/OnDemand.h"
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

int main(int argc, char** argv)
{
    using namespace qv::platform;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        out << "usage: qv_module_probe SOURCE TARGET\n";
        return 2;
    }
    out << "media_player=" << (moduleEntry(kSoundModule, kMediaPlayerEntry) ? 1 : 0)
        << " voice_capture=" << (moduleEntry(kSoundModule, kVoiceCaptureEntry) ? 1 : 0)
        << " downloader=" << (moduleEntry(kDownloadModule, kDownloaderEntry) ? 1 : 0)
        << " printer=" << (moduleEntry(kPrintModule, kPrinterEntry) && moduleEntry(kPrintModule, kPrinterJobsEntry) ? 1 : 0)
        << '\n';

    int ended = 0;
    {
        OnDemandMediaPlayer player;
        player.onEnded = [&] { ++ended; };
        player.play(args[1] + QStringLiteral(".missing"));
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] { if (!player.isPlaying()) app.quit(); });
        poll.start(10);
        app.exec();
        // Anything late would show here.
        QCoreApplication::processEvents();
    }
    out << "sound_ended=" << ended << '\n';

    OnDemandDownloader downloader;
    const QString error = downloader.download(QUrl::fromLocalFile(args[1]).toString(), args[2]);
    out << "download=" << (error.isEmpty() ? QStringLiteral("ok") : error) << '\n';
    return 0;
}
