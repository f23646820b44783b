// Replays the saved inputs of every fuzz target through the normal build, so that a
// reader that crashes, hangs or breaks a check on a known input fails the plain test
// run even where no fuzzer is built.
//
//   qv-fuzz-replay CORPUS_FOLDER [TARGET...]
//
// Each target reads the files of CORPUS_FOLDER/<target>/; a target without a folder of
// inputs fails. With no TARGET, every target linked in is replayed.
#include "FuzzTarget.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The input being replayed, named when the replay dies on it.
char g_current[4096];

void SayWhereAndDie(int sig)
{
    const char head[] = "\nqv-fuzz-replay: died on ";
    ssize_t ignored = ::write(2, head, sizeof head - 1);
    ignored = ::write(2, g_current, std::strlen(g_current));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [TARGET...]\n", argv[0]);
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    QStringList wanted;
    for (int i = 2; i < argc; ++i) wanted << QString::fromLocal8Bit(argv[i]);
    qvfuzz::Initialise(&argc, &argv);
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, SayWhereAndDie);

    int failures = 0, total = 0;
    for (const qvfuzz::Target& t : qvfuzz::Targets()) {
        const QString name = QString::fromLatin1(t.name);
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        const QDir dir(corpus + u'/' + name);
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (files.isEmpty()) {
            std::fprintf(stderr, "%-14s no saved inputs in %s\n", t.name, qPrintable(dir.path()));
            ++failures;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        for (const QString& f : files) {
            const QString path = dir.filePath(f);
            std::snprintf(g_current, sizeof g_current, "%s", QFile::encodeName(path).constData());
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                ++failures;
                continue;
            }
            const QByteArray bytes = file.readAll();
            qvfuzz::RunOne(t, {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
        }
        total += int(files.size());
        std::printf("%-14s %5d inputs  %6lld ms\n", t.name, int(files.size()), static_cast<long long>(clock.elapsed()));
    }
    std::printf("%d inputs replayed, %d failed\n", total, failures);
    return failures ? 1 : 0;
}
