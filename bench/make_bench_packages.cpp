// qv-bench-packages: writes the benchmark's exercises into a folder with the
// player's own package writer:
//   big16.pss3    Pic-Sound, 16 pairs of large pictures and long sounds (~30 MB)
//   big410.pss3   Pic-Sound, 410 pairs of small pictures and short sounds (~30 MB)
//   _3r2_grid._gr3  a single-game Grid Match file that opens the grid game at once
//   _ast_food._vl3, _clo_food._vl3, _maz_food._vl3, _tow_food._vl3
//                   single-game Text Match files opening Spin, Against the Clock, the
//                   maze chase and Ravid Odida at once (the Food example)
//   passage500.PTX  a Doz & Oro passage of 500 words (the example's words over and over)
//   dialogue280.PVD a Dialogue of 7 + 7 lines of 20 words each (280 words)
//   pairs10000.PVL  a Text Match file of 10,000 pairs
// Pictures are JPEG photographs of a made-up landscape with grain, sounds 16-bit
// mono WAV tones; both are generated here with a fixed seed.
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

QByteArray Picture(int width, int height, int quality, QRandomGenerator& rnd)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsv(int(rnd.bounded(360)), 90, 240));
    sky.setColorAt(1, QColor::fromHsv(int(rnd.bounded(360)), 160, 120));
    p.fillRect(img.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv(int(rnd.bounded(360)), 150 + int(rnd.bounded(100)), 120 + int(rnd.bounded(130))));
        p.setPen(Qt::NoPen);
        const int r = int(rnd.bounded(width / 4 + 1)) + 4;
        p.drawEllipse(QPoint(int(rnd.bounded(width)), int(rnd.bounded(height))), r, r / 2 + 2);
    }
    p.end();
    // Grain, so that the picture weighs what a photograph weighs.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int g = int(rnd.bounded(41)) - 20;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + g, 255), qBound(0, qGreen(c) + g, 255), qBound(0, qBlue(c) + g, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", quality);
    return bytes;
}

QByteArray Tone(int milliseconds, double hz)
{
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    QByteArray wav(44 + samples * 2, '\0');
    char* d = wav.data();
    auto put32 = [](char* at, quint32 v) { qToLittleEndian(v, at); };
    auto put16 = [](char* at, quint16 v) { qToLittleEndian(v, at); };
    memcpy(d, "RIFF", 4);
    put32(d + 4, quint32(36 + samples * 2));
    memcpy(d + 8, "WAVEfmt ", 8);
    put32(d + 16, 16);
    put16(d + 20, 1);
    put16(d + 22, 1);
    put32(d + 24, rate);
    put32(d + 28, rate * 2);
    put16(d + 32, 2);
    put16(d + 34, 16);
    memcpy(d + 36, "data", 4);
    put32(d + 40, quint32(samples * 2));
    for (int i = 0; i < samples; ++i)
        put16(d + 44 + 2 * i, quint16(qint16(6000 * std::sin(2 * M_PI * hz * i / rate))));
    return wav;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A Pic-Sound package of n pairs written by the player's writer from media made here.
bool PicSoundPackage(const QDir& out, const QString& name, int n, QSize picture, int quality, int soundMs)
{
    QRandomGenerator rnd{quint32(n)};
    QDir media(out.filePath(name + QStringLiteral("_media")));
    QDir().mkpath(media.path());
    qv::ResetState();
    qv::ProgramState& s = qv::state();
    s.ItemCount = n;
    s.PicSoundTitle = QStringLiteral("Benchmark %1 pairs").arg(n);
    for (int i = 0; i < n; ++i) {
        s.PSPictureNames[i] = QStringLiteral("picture%1.jpg").arg(i + 1);
        s.PSSoundNames[i] = QStringLiteral("sound%1.wav").arg(i + 1);
        s.PSPicturePaths[i] = media.filePath(s.PSPictureNames[i]);
        s.PSSoundPaths[i] = media.filePath(s.PSSoundNames[i]);
        if (!WriteFile(s.PSPicturePaths[i], Picture(picture.width(), picture.height(), quality, rnd))
            || !WriteFile(s.PSSoundPaths[i], Tone(soundMs, 220.0 + 5 * (i % 80))))
            return false;
    }
    const QString written = qv::WriteBinaryExercise(out.filePath(name + QStringLiteral(".pss3")), qv::ExerciseKind::PicSound);
    media.removeRecursively();
    std::printf("%s %lld bytes\n", qPrintable(written), static_cast<long long>(QFileInfo(written).size()));
    return true;
}

// The lines of a text exercise (CR LF line ends, the bytes as they stand).
QList<QByteArray> Lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool WriteLines(const QString& path, const QList<QByteArray>& lines)
{
    std::printf("%s\n", qPrintable(path));
    return WriteFile(path, lines.join("\r\n") + "\r\n");
}

// The example passage's words over and over, up to `words` words; its gaps (the first
// words' places) and the rest of the file as they stand, without its sound.
bool PassageFile(const QString& path, const QString& example, int words)
{
    const QList<QByteArray> lines = Lines(example);
    const int n = lines.isEmpty() ? 0 : lines.first().toInt();
    if (n <= 0 || lines.size() <= n + 3) return false;
    QList<QByteArray> out{QByteArray::number(words)};
    for (int i = 0; i < words; ++i) out << lines[1 + i % n];
    QList<QByteArray> rest = lines.mid(1 + n);
    rest[2].clear();   // the sound's name: the passage is read in silence
    return WriteLines(path, out + rest);
}

// Two speakers of `perSide` lines of `wordsPerLine` words each, taken in turn from the
// example dialogue's words; the instructions and the rest of the file as they stand,
// the sound's name (if any) left empty.
bool DialogueFile(const QString& path, const QString& example, int perSide, int wordsPerLine)
{
    const QList<QByteArray> lines = Lines(example);
    if (lines.size() < 6) return false;
    const int a = lines[0].toInt(), b = lines[1].toInt();
    if (a <= 0 || b <= 0 || lines.size() < 6 + a + b) return false;
    QList<QByteArray> words;
    for (int i = 6; i < 6 + a + b; ++i)
        for (const QByteArray& w : lines[i].split(' '))
            if (!w.isEmpty()) words << w;
    QList<QByteArray> out{QByteArray::number(perSide), QByteArray::number(perSide)};
    out += lines.mid(2, 4);
    int next = 0;
    for (int line = 0; line < 2 * perSide; ++line) {
        QList<QByteArray> text;
        for (int w = 0; w < wordsPerLine; ++w) text << words[next++ % words.size()];
        out << text.join(' ');
    }
    QList<QByteArray> rest = lines.mid(6 + a + b);
    if (rest.size() > 1) rest[1].clear();   // the sound's name
    return WriteLines(path, out + rest);
}

// A Text Match file of n pairs "word i" / "palabra i", the example's settings after them.
bool PairsFile(const QString& path, const QString& example, int n)
{
    const QList<QByteArray> lines = Lines(example);
    const int pairs = lines.isEmpty() ? 0 : lines.first().toInt();
    if (pairs <= 0 || lines.size() < 2 + 2 * pairs) return false;
    QList<QByteArray> out{QByteArray::number(n), "Benchmark " + QByteArray::number(n) + " pairs"};
    for (int i = 1; i <= n; ++i) out << "word " + QByteArray::number(i);
    for (int i = 1; i <= n; ++i) out << "palabra " + QByteArray::number(i);
    return WriteLines(path, out + lines.mid(2 + 2 * pairs));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv-bench-packages <output folder> <examples folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const QDir examples(QString::fromLocal8Bit(argv[2]));
    try {
        if (!PicSoundPackage(out, QStringLiteral("big16"), 16, QSize(1800, 1350), 92, 20000)
            || !PicSoundPackage(out, QStringLiteral("big410"), 410, QSize(280, 210), 85, 1000))
            return 1;
    } catch (const qv::VbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const QString grid = out.filePath(QStringLiteral("_3r2_grid._gr3"));
    QFile::remove(grid);
    if (!QFile::copy(examples.filePath(QStringLiteral("verbs.pgr3")), grid)) {
        std::fprintf(stderr, "cannot copy the grid example\n");
        return 1;
    }
    for (const char* game : {"_ast_", "_clo_", "_maz_", "_tow_"}) {
        const QString single = out.filePath(QLatin1String(game) + QStringLiteral("food._vl3"));
        QFile::remove(single);
        if (!QFile::copy(examples.filePath(QStringLiteral("food.pvl3")), single)) {
            std::fprintf(stderr, "cannot copy the Food example\n");
            return 1;
        }
    }
    if (!PassageFile(out.filePath(QStringLiteral("passage500.PTX")), examples.filePath(QStringLiteral("Breakfast.PTX")), 500)
        || !DialogueFile(out.filePath(QStringLiteral("dialogue280.PVD")), examples.filePath(QStringLiteral("Market.PVD")), 7, 20)
        || !PairsFile(out.filePath(QStringLiteral("pairs10000.PVL")), examples.filePath(QStringLiteral("Food.PVL")), 10000)) {
        std::fprintf(stderr, "cannot write the text exercises from the examples\n");
        return 1;
    }
    return 0;
}
