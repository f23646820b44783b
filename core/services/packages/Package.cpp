#include "Package.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include "core/services/texts/ExerciseCodePage.h"
#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

const QByteArray kMagic = QByteArrayLiteral("Quarvelin Binary");

// Limits the shared data can hold; a package beyond them cannot be shown.
constexpr int kMaxMultiChoiceQuestions = 100;

CodePage AnsiCodePage()
{
    const int base = ProgramState::BuildLangBase();
    return (base == 20000 || base == 22000) ? CodePage::Windows1250 : CodePage::Windows1252;
}

// Spaces only, as the fields are padded with spaces.
QString TrimSpaces(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

// A 64-bit hash of a package's bytes, fed in pieces of any size (the xxHash64 scheme:
// four lanes of multiply-rotate rounds over 32-byte stripes, then the tail and a final
// mix). It tells a changed package from the one unpacked before; it is no signature.
class ContentHash {
public:
    void add(const char* data, qint64 size)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        m_total += quint64(size);
        if (m_held > 0) {
            const qint64 n = std::min<qint64>(size, 32 - m_held);
            std::memcpy(m_stripe + m_held, p, size_t(n));
            m_held += int(n);
            p += n;
            size -= n;
            if (m_held < 32) return;
            stripe(m_stripe);
            m_held = 0;
        }
        for (; size >= 32; p += 32, size -= 32) stripe(p);
        std::memcpy(m_stripe, p, size_t(size));
        m_held = int(size);
    }
    void add(const QByteArray& bytes) { add(bytes.constData(), bytes.size()); }

    quint64 result() const
    {
        quint64 h;
        if (m_total >= 32) {
            h = Rotl(m_v[0], 1) + Rotl(m_v[1], 7) + Rotl(m_v[2], 12) + Rotl(m_v[3], 18);
            for (quint64 v : m_v) h = (h ^ Round(0, v)) * P1 + P4;
        } else {
            h = P5;
        }
        h += m_total;
        const unsigned char* p = m_stripe;
        int left = m_held;
        for (; left >= 8; p += 8, left -= 8) h = Rotl(h ^ Round(0, Load64(p)), 27) * P1 + P4;
        if (left >= 4) {
            h = Rotl(h ^ (quint64(Load32(p)) * P1), 23) * P2 + P3;
            p += 4;
            left -= 4;
        }
        for (; left > 0; ++p, --left) h = Rotl(h ^ (*p * P5), 11) * P1;
        h ^= h >> 33;
        h *= P2;
        h ^= h >> 29;
        h *= P3;
        h ^= h >> 32;
        return h;
    }

private:
    static constexpr quint64 P1 = 11400714785074694791ULL, P2 = 14029467366897019727ULL,
                             P3 = 1609587929392839161ULL, P4 = 9650029242287828579ULL, P5 = 2870177450012600261ULL;
    static quint64 Rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }
    static quint64 Round(quint64 acc, quint64 in) { return Rotl(acc + in * P2, 31) * P1; }
    static quint64 Load64(const unsigned char* p) { quint64 v; std::memcpy(&v, p, 8); return qFromLittleEndian(v); }
    static quint32 Load32(const unsigned char* p) { quint32 v; std::memcpy(&v, p, 4); return qFromLittleEndian(v); }
    void stripe(const unsigned char* p)
    {
        for (int lane = 0; lane < 4; ++lane) m_v[lane] = Round(m_v[lane], Load64(p + 8 * lane));
    }

    quint64 m_v[4] = {P1 + P2, P2, 0, 0 - P1};
    unsigned char m_stripe[32] = {};
    int m_held = 0;
    quint64 m_total = 0;
};

// The hash of a file's first `size` bytes, read at their places (the file's position does
// not move); nullopt when it ends before them or cannot be read.
std::optional<quint64> HashOfBytes(int fd, qint64 size, QByteArray& chunk)
{
    ContentHash hash;
    for (qint64 at = 0; at < size;) {
        const ssize_t n = ::pread(fd, chunk.data(), size_t(std::min<qint64>(chunk.size(), size - at)), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        hash.add(chunk.constData(), n);
        at += n;
    }
    return hash.result();
}

// A package's content hash worked out on a thread of its own while the package is read
// (or, when no thread can be had, when it is asked for).
class PackageHasher {
public:
    // The thread reads through a buffer of the caller's, so that it allocates nothing.
    PackageHasher(int fd, qint64 size) : m_fd(fd), m_size(size), m_chunk(1 << 16, Qt::Uninitialized)
    {
        try {
            m_thread = std::thread([this] { m_result = HashOfBytes(m_fd, m_size, m_chunk); });
        } catch (const std::system_error&) {
            m_result = HashOfBytes(m_fd, m_size, m_chunk);
        }
    }
    ~PackageHasher()
    {
        if (m_thread.joinable()) m_thread.join();
    }
    PackageHasher(const PackageHasher&) = delete;
    PackageHasher& operator=(const PackageHasher&) = delete;

    std::optional<quint64> result()
    {
        if (m_thread.joinable()) m_thread.join();
        return m_result;
    }

private:
    int m_fd;
    qint64 m_size;
    QByteArray m_chunk;
    std::optional<quint64> m_result;
    std::thread m_thread;
};

// The hash of the whole file, from its first byte; the file is left where it was.
quint64 HashOfFile(QFile& file)
{
    const qint64 at = file.pos();
    ContentHash hash;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    file.seek(0);
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n <= 0) break;
        hash.add(chunk.constData(), n);
    }
    file.seek(at);
    return hash.result();
}

using TextGet = std::function<QString()>;
using NumGet = std::function<double()>;

// One pass over a package layout. The layout functions below describe each kind
// once, field by field in file order; a Reader takes the values from the file and
// numbers them into lines, a Writer takes them from the shared data and writes them.
// Each call returns the field's value as it stands in the package.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool reading() const = 0;

    // An Integer (2 bytes); `line` false keeps it out of ExerciseLines.
    virtual int integer(const NumGet& get, bool line = true) = 0;
    // A count held in an Integer (bytes 2) or a Long (bytes 4). Negative raises 9, above
    // max beyondMax; more items than the bytes left can hold (minItemBytes each) raises 62.
    virtual int count(int bytes, const NumGet& get, qint64 minItemBytes, int max = std::numeric_limits<int>::max(),
                      int beyondMax = 9) = 0;
    // A text field of the given width.
    virtual QString text(int width, const TextGet& get) = 0;
    // A line that no field backs (a question without a sound in a Multi-Choice package).
    virtual void blankLine() = 0;
    // A line for a media path that a later block fills; returns its index (-1 writing).
    virtual int reservePathLine() = 0;
    // A media block. Reading: unpacks it under `name` into `sub` and puts its path on
    // line `slot` (or on a new line when slot is -1); returns the path. Writing: the
    // bytes of the file `source` names.
    virtual QString media(const QString& name, const QString& sub, const TextGet& source, int slot = -1) = 0;
    // Checks that `bytes` more bytes are there before a long run of fields.
    virtual void expect(qint64 bytes) = 0;

    // The exercise's language (an Integer), noted: its texts belong to its code page.
    int language(const NumGet& get) { return languageRead = integer(get); }
    int languageRead = 0;

    // A block present when the name is not blank (reading) or the source path is set (writing).
    QString optionalMedia(const QString& name, const QString& sub, const TextGet& source)
    {
        if (reading() ? name.isEmpty() : source().isEmpty())
            return QString();
        return media(name, sub, source);
    }
};

class Reader final : public Archive {
public:
    // hash: the package's content hash is worked out meanwhile (hash()).
    Reader(QFile& file, int mode, bool hash) : m_file(file), m_mode(mode)
    {
        m_size = file.size();
        m_pos = file.pos();
        if (hash) m_hasher = std::make_unique<PackageHasher>(file.handle(), m_size);
    }
    bool reading() const override { return true; }

    int integer(const NumGet&, bool line) override
    {
        const int v = readInt(2);
        if (line) lines.emplace_back(v);
        return v;
    }
    int count(int bytes, const NumGet&, qint64 minItemBytes, int max, int beyondMax) override
    {
        const int n = readInt(bytes);
        if (n < 0) Raise(9);
        if (n > max) Raise(beyondMax);
        if (minItemBytes > 0 && qint64(n) * minItemBytes > left()) Raise(62);
        lines.emplace_back(n);
        return n;
    }
    QString text(int width, const TextGet&) override
    {
        QByteArray raw = take(width);
        const QString t = TrimSpaces(DecodeSingleByte(raw, AnsiCodePage()));
        texts.emplace_back(lines.size(), std::move(raw));
        lines.emplace_back(t);
        return t;
    }
    // The text lines read again in another code page.
    void decodeTexts(CodePage cp)
    {
        for (const auto& [line, raw] : texts) lines[line] = Variant(TrimSpaces(DecodeSingleByte(raw, cp)));
    }
    void blankLine() override { lines.emplace_back(QString()); }
    int reservePathLine() override
    {
        lines.emplace_back(QString());
        return int(lines.size()) - 1;
    }
    QString media(const QString& name, const QString& sub, const TextGet&, int slot) override
    {
        const qint64 length = blockLength();
        if (length < 1) Raise(5);
        if (length > left()) Raise(62);
        if (length > kMaxMediaBlockBytes) Raise(kInvalidFileFormat);
        if (!m_writer) m_writer = std::make_unique<MediaWriter>(m_mode);
        // The bytes go from the package to the new file while the reading goes on.
        m_writer->copy(m_file.handle(), m_pos, length, name, sub);
        skip(length);
        const QString path = state().MediaPath;
        if (slot < 0) lines.emplace_back(path);
        else lines[size_t(slot)] = Variant(path);
        return path;
    }
    void expect(qint64 bytes) override
    {
        if (bytes > left()) Raise(62);
    }

    // Waits for the media files; raises the first that failed (see MediaWriter::finish).
    void finishMedia()
    {
        if (m_writer) m_writer->finish();
    }
    // The package's content hash; nullopt when it was not asked for or could not be had.
    std::optional<quint64> hash() { return m_hasher ? m_hasher->result() : std::nullopt; }
    bool unpackedMedia() const { return m_writer != nullptr; }
    // The whole package was read: the media it unpacked stay.
    void keepMedia()
    {
        if (m_writer) m_writer->keep();
    }
    bool foundOtherMedia() const { return m_writer && m_writer->foundOthers(); }

    std::vector<Variant> lines;

private:
    std::vector<std::pair<size_t, QByteArray>> texts;   // each text line and its bytes

    qint64 left() const { return m_size - m_pos; }
    QByteArray take(qint64 n)
    {
        if (n < 0 || n > left()) Raise(62);
        if (m_passed) {
            if (!m_file.seek(m_pos)) Raise(62);
            m_passed = false;
        }
        QByteArray b = m_file.read(n);
        if (b.size() != n) Raise(62);
        m_pos += n;
        return b;
    }
    // Media blocks are passed over without the file's buffer: a block's length is read at
    // its place, and the file is moved on only when a field follows.
    void skip(qint64 n)
    {
        if (n < 0 || n > left()) Raise(62);
        m_pos += n;
        m_passed = true;
    }
    qint64 blockLength()
    {
        if (left() < 4) Raise(62);
        unsigned char u[4];
        ssize_t n;
        do n = ::pread(m_file.handle(), u, 4, m_pos);
        while (n < 0 && errno == EINTR);
        if (n != 4) Raise(62);
        skip(4);
        return qint64(int32_t(uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24)));
    }
    int readInt(int bytes)
    {
        const QByteArray b = take(bytes);
        const auto* u = reinterpret_cast<const unsigned char*>(b.constData());
        if (bytes == 2)
            return int(int16_t(uint16_t(u[0] | (u[1] << 8))));
        return int(int32_t(uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24)));
    }

    QFile& m_file;
    int m_mode;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    bool m_passed = false;   // the file is behind m_pos: a field first moves it there
    std::unique_ptr<PackageHasher> m_hasher;
    std::unique_ptr<MediaWriter> m_writer;
};

class Writer final : public Archive {
public:
    bool reading() const override { return false; }
    // The texts in the code page of the exercise's language, as a reader takes them.
    Writer() : m_cp(ExerciseCodePage(state().ActivityLangBase.toInt(), AnsiCodePage())) {}

    int integer(const NumGet& get, bool) override
    {
        const int v = CInt(get());
        putInt(v, 2);
        return v;
    }
    int count(int bytes, const NumGet& get, qint64, int, int) override
    {
        const int v = bytes == 2 ? int(CInt(get())) : int(CLng(get()));
        putInt(v, bytes);
        return v;
    }
    QString text(int width, const TextGet& get) override
    {
        QByteArray b = EncodeSingleByte(get(), m_cp).left(width);
        const QString stored = TrimSpaces(DecodeSingleByte(b, m_cp));
        b.append(QByteArray(width - b.size(), ' '));
        out.append(b);
        return stored;
    }
    void blankLine() override {}
    int reservePathLine() override { return -1; }
    QString media(const QString&, const QString&, const TextGet& source, int) override
    {
        const QByteArray bytes = GetFileContentBytes(source());
        putInt(int(bytes.size()), 4);
        out.append(bytes);
        return QString();
    }
    void expect(qint64) override {}

    QByteArray out;

private:
    CodePage m_cp;

    void putInt(int v, int bytes)
    {
        const auto u = uint32_t(v);
        for (int i = 0; i < bytes; ++i) out.append(char((u >> (8 * i)) & 0xFF));
    }
};

// ---- The layouts -----------------------------------------------------------

ProgramState& S() { return state(); }

double ItemCountValue() { return S().ItemCount.toDouble(); }
QString TrimmedTitle(const Variant& v) { return TrimSpaces(v.toString()); }
double LanguageValue() { return S().ActivityLangBase.toDouble(); }

QString TextMatchLayout(Archive& a)
{
    const int n = a.count(4, ItemCountValue, 400, kMaxMatchPairs, kInvalidFileFormat);
    a.text(200, [] { return TrimmedTitle(S().ExerciseTitle); });
    for (int i = 0; i < n; ++i) a.text(200, [i] { return S().LeftItems[i].toString(); });
    for (int i = 0; i < n; ++i) a.text(200, [i] { return S().RightItems[i].toString(); });
    a.text(200, [] { return S().ActivityList; });
    a.integer([] { return double(S().TextGamesEnabled); });
    const QString sound = a.text(200, [] { return S().AttachedSoundName; });
    a.language(LanguageValue);
    return a.optionalMedia(sound, QStringLiteral("audio"), [] { return S().AttachedSoundPath; });
}

void PictureMatchLayout(Archive& a)
{
    const int n = a.count(4, ItemCountValue, 405, kMaxMatchPairs);
    a.text(200, [] { return TrimmedTitle(S().ExerciseTitle); });
    std::vector<QString> names;
    for (int i = 0; i < n; ++i) names.push_back(a.text(200, [i] { return S().PictureNames[i].toString(); }));
    std::vector<int> pathLines;
    for (int i = 0; i < n; ++i) pathLines.push_back(a.reservePathLine());
    for (int i = 0; i < n; ++i) a.text(200, [i] { return S().RightItems[i].toString(); });
    a.text(200, [] { return S().ActivityList; });
    a.language(LanguageValue);
    for (int i = 0; i < n; ++i)
        a.media(names[size_t(i)], QStringLiteral("images"), [i] { return S().PicturePaths[i].toString(); }, pathLines[size_t(i)]);
}

void SoundMatchLayout(Archive& a)
{
    const int n = a.count(4, ItemCountValue, 405, kMaxMatchPairs);
    a.text(200, [] { return TrimmedTitle(S().ExerciseTitle); });
    std::vector<QString> names;
    for (int i = 0; i < n; ++i) names.push_back(a.text(200, [i] { return S().SoundNames[i]; }));
    std::vector<int> pathLines;
    for (int i = 0; i < n; ++i) pathLines.push_back(a.reservePathLine());
    for (int i = 0; i < n; ++i) a.text(200, [i] { return S().RightItems[i].toString(); });
    a.text(200, [] { return S().ActivityList; });
    a.integer([] { return double(S().TextGamesEnabled); });
    a.integer([] { return double(S().SoundMatchOption); });
    a.language(LanguageValue);
    for (int i = 0; i < n; ++i)
        a.media(names[size_t(i)], QStringLiteral("audio"), [i] { return S().SoundPaths[i]; }, pathLines[size_t(i)]);
}

void PicSoundLayout(Archive& a)
{
    const int n = a.count(4, ItemCountValue, 410, kMaxMatchPairs);
    a.text(200, [] { return TrimmedTitle(Variant(S().PicSoundTitle)); });
    std::vector<QString> sounds, pictures;
    for (int i = 0; i < n; ++i) sounds.push_back(a.text(200, [i] { return S().PSSoundNames[i]; }));
    std::vector<int> soundSlots, pictureSlots;
    for (int i = 0; i < n; ++i) soundSlots.push_back(a.reservePathLine());
    for (int i = 0; i < n; ++i) pictures.push_back(a.text(200, [i] { return S().PSPictureNames[i]; }));
    for (int i = 0; i < n; ++i) pictureSlots.push_back(a.reservePathLine());
    a.text(200, [] { return S().ActivityList; });
    a.language(LanguageValue);
    for (int i = 0; i < n; ++i)
        a.media(sounds[size_t(i)], QStringLiteral("audio"), [i] { return S().PSSoundPaths[i]; }, soundSlots[size_t(i)]);
    for (int i = 0; i < n; ++i)
        a.media(pictures[size_t(i)], QStringLiteral("images"), [i] { return S().PSPicturePaths[i]; }, pictureSlots[size_t(i)]);
}

void GridMatchLayout(Archive& a)
{
    const int rows = a.count(2, [] { return double(S().GridRows); }, 200);
    const int cols = a.count(2, [] { return double(S().GridColumns); }, 200);
    a.expect(200 * (qint64(rows) + cols + qint64(rows) * cols) + 802);
    a.text(200, [] { return TrimmedTitle(S().ExerciseTitle); });
    for (int r = 0; r < rows; ++r) a.text(200, [r] { return S().GridRowHeadings[r]; });
    for (int c = 0; c < cols; ++c) a.text(200, [c] { return S().GridColumnHeadings[c]; });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) a.text(200, [r, c] { return S().GridCells(r, c); });
    a.text(200, [] { return S().ActivityList; });
    a.text(200, [] { return S().GridRowShuffleText; });
    a.text(200, [] { return S().GridColumnShuffleText; });
    a.language(LanguageValue);
}

// The Doz & Oro list field as written: the activity codes and the words of the
// sections that have entries.
QString MixGapListField()
{
    QString list = S().ActivityList;
    if (S().MultiGapCount > 0) list += QStringLiteral(" multigap");
    if (S().WriteGapCount > 0) list += QStringLiteral(" altgap");
    if (S().PromptGapCount > 0) list += QStringLiteral(" promptgap");
    if (S().LongGapCount > 0) list += QStringLiteral(" longgap");
    if (S().CompCount > 0) list += QStringLiteral(" rcomp");
    return list.left(200);
}

// A gap section is read when its word stands in the list and written when it has entries.
bool SectionPresent(Archive& a, const QString& list, const char* word, int count)
{
    return a.reading() ? list.contains(QLatin1String(word)) : count > 0;
}

QString MixGapLayout(Archive& a)
{
    const int n = a.count(2, [] { return double(S().MagWordCount); }, 50);
    for (int i = 1; i <= n; ++i) a.text(50, [i] { return S().MagWords[i]; });
    a.text(200, [] { return S().TileInstructions; });
    a.text(200, [] { return S().MixInstructions; });
    const QString sound = a.text(200, [] { return S().MagSoundFile; });
    const int t = a.count(2, [] { return double(S().GapCount); }, 52);
    for (int g = 1; g <= t; ++g) {
        a.text(50, [g] { return S().GapTexts[g]; });
        a.integer([g] { return double(S().GapPositions[g]); });
    }
    a.integer([] { return double(S().GapWordBank); });
    a.text(200, [] { return S().GapInstructions; });
    a.language(LanguageValue);
    const int k = a.count(2, [] { return double(S().MagFindCount); }, 600);
    for (int p = 1; p <= k; ++p) {
        a.text(300, [p] { return S().MagFindPrompts[p]; });
        a.text(300, [p] { return S().MagFindAnswers[p]; });
    }
    a.integer([] { return double(S().MagFindKeepOrder); });
    a.text(200, [] { return S().MagFindInstructions; });
    const QString list = a.text(200, MixGapListField);
    const QString soundPath = a.optionalMedia(sound, QStringLiteral("audio"), [] { return S().MagSoundPath; });

    // A section named in the list holds at least one entry.
    auto sectionCount = [&a](const NumGet& get, qint64 itemBytes) {
        const int g = a.count(2, get, itemBytes);
        if (a.reading() && g < 1) Raise(9);
        return g;
    };
    if (SectionPresent(a, list, "multigap", S().MultiGapCount)) {
        const int g = sectionCount([] { return double(S().MultiGapCount); }, 4 * 202 + 2);
        for (int i = 1; i <= g; ++i) {
            for (int j = 1; j <= 4; ++j) {
                a.text(200, [j, i] { return S().MultiGapOptions(j, i); });
                a.integer([j, i] { return double(S().MultiGapOptionOK(j, i)); });
            }
            a.integer([i] { return double(S().MultiGapPositions[i]); });
        }
        a.integer([] { return double(S().MultiGapSound); });
        a.text(200, [] { return S().MultiGapInstructions; });
    }
    if (SectionPresent(a, list, "altgap", S().WriteGapCount)) {
        const int g = sectionCount([] { return double(S().WriteGapCount); }, 4 * 200 + 2);
        for (int i = 1; i <= g; ++i) {
            for (int j = 1; j <= 4; ++j) a.text(200, [j, i] { return S().WriteGapAnswers(j, i); });
            a.integer([i] { return double(S().WriteGapPositions[i]); });
        }
        a.integer([] { return Val(S().WriteGapSound); });
        a.text(200, [] { return S().WriteGapInstructions; });
    }
    if (SectionPresent(a, list, "promptgap", S().PromptGapCount)) {
        const int g = sectionCount([] { return double(S().PromptGapCount); }, 4 * 200 + 2 + 100);
        for (int i = 1; i <= g; ++i) {
            for (int j = 1; j <= 4; ++j) a.text(200, [j, i] { return S().PromptGapAnswers(j, i); });
            a.integer([i] { return double(S().PromptGapPositions[i]); });
            a.text(100, [i] { return S().PromptGapPrompts[i]; });
        }
        a.integer([] { return double(S().PromptGapSound); });
        a.text(200, [] { return S().PromptGapInstructions; });
    }
    if (SectionPresent(a, list, "longgap", S().LongGapCount)) {
        const int g = sectionCount([] { return double(S().LongGapCount); }, 202);
        for (int i = 1; i <= g; ++i) {
            a.text(200, [i] { return S().LongGapTexts[i]; });
            a.integer([i] { return double(S().LongGapPositions[i]); });
        }
        a.integer([] { return double(S().LongGapSound); });
        a.text(200, [] { return S().LongGapInstructions; });
    }
    if (SectionPresent(a, list, "rcomp", S().CompCount)) {
        const int g = sectionCount([] { return double(S().CompCount); }, 4 * 202 + 200);
        for (int i = 1; i <= g; ++i) {
            for (int j = 1; j <= 4; ++j) {
                a.text(200, [j, i] { return S().CompOptions(j, i); });
                a.integer([j, i] { return double(S().CompOptionOK(j, i)); });
            }
            a.text(200, [i] { return S().CompQuestions[i]; });
        }
        a.integer([] { return double(S().CompSound); });
        a.integer([] { return double(S().CompSetting2); });
        a.text(200, [] { return S().CompInstructions; });
    }
    return soundPath;
}

QString DialogueLayout(Archive& a)
{
    const int na = a.count(2, [] { return double(S().DialogueCountA); }, 300);
    const int nb = a.count(2, [] { return double(S().DialogueCountB); }, 300);
    a.text(200, [] { return S().LineJumbleInstructions; });
    a.text(200, [] { return S().HalfLinesInstructions; });
    a.text(200, [] { return S().WordJumbleInstructions; });
    a.text(200, [] { return S().GapDialogueInstructions; });
    a.expect(300 * (qint64(na) + nb));
    for (int i = 0; i < na; ++i) a.text(300, [i] { return S().DialogueLinesA[i]; });
    for (int i = 0; i < nb; ++i) a.text(300, [i] { return S().DialogueLinesB[i]; });
    const QString sound = a.text(200, [] { return S().DialogueSoundName; });
    a.language(LanguageValue);
    const int p = a.count(2, [] { return double(S().DialFindCount); }, 600);
    for (int i = 1; i <= p; ++i) {
        a.text(300, [i] { return S().DialFindPrompts[i]; });
        a.text(300, [i] { return S().DialFindAnswers[i]; });
    }
    a.integer([] { return double(S().DialFindKeepOrder); });
    a.text(200, [] { return S().DialFindInstructions; });
    a.text(200, [] { return S().ActivityList; });
    return a.optionalMedia(sound, QStringLiteral("audio"), [] { return S().DialogueSoundPath; });
}

// Where the Multi-Choice reader puts the paths of the question media it unpacked.
struct MultiChoiceMedia {
    QString quizSound;
    std::vector<std::pair<int, QString>> soundPaths, picturePaths;   // question from 1, path
};

void MultiChoiceLayout(Archive& a, MultiChoiceMedia* media)
{
    a.text(200, [] { return S().MCTitle.toString(); });
    a.text(200, [] { return S().MCInstructions; });
    const int n = a.count(2, [] { return double(S().MCQuestionCount); }, 1000 + 2 + 2 + 2,
                          kMaxMultiChoiceQuestions);
    for (int q = 0; q < n; ++q) a.text(1000, [q] { return S().MCQuestionTexts[q]; });
    std::vector<int> answers;
    qint64 total = 0;
    for (int q = 0; q < n; ++q) {
        answers.push_back(a.count(2, [q] { return double(S().MCAnswerCounts[q]); }, 410));
        total += answers.back();
    }
    a.expect(total * 410);
    for (int q = 0; q < n; ++q)
        for (int j = 0; j < answers[size_t(q)]; ++j) a.text(200, [q, j] { return S().MCAnswerTexts(q, j); });
    for (int q = 0; q < n; ++q)
        for (int j = 0; j < answers[size_t(q)]; ++j) a.text(200, [q, j] { return S().MCFeedbackTexts(q, j); });
    for (int q = 0; q < n; ++q)
        for (int j = 0; j < answers[size_t(q)]; ++j) a.text(10, [q, j] { return S().MCCorrectFlags(q, j).toString(); });
    const QString quizSound = a.text(200, [] { return S().MCQuizSoundName; });

    // Per question: Integer 1 and the name, or Integer 0 alone; one line either way.
    auto flaggedNames = [&a, n](const VbArray<QString>& names) {
        std::vector<QString> got;
        for (int q = 1; q <= n; ++q) {
            const int flag = a.integer([&names, q] { return names[q].isEmpty() ? 0.0 : 1.0; }, false);
            if (flag == 1) {
                got.push_back(a.text(200, [&names, q] { return names[q]; }));
            } else {
                a.blankLine();
                got.emplace_back();
            }
        }
        return got;
    };
    const std::vector<QString> sounds = flaggedNames(S().MCQuestionSoundNames);
    const std::vector<QString> pictures = flaggedNames(S().MCQuestionPictureNames);
    a.language(LanguageValue);
    a.text(200, [] { return QString(); });

    const QString quizPath = a.optionalMedia(quizSound, QStringLiteral("audio"), [] { return S().MCQuizSoundPath; });
    if (media) media->quizSound = quizPath;
    for (int q = 1; q <= n; ++q) {
        const QString path = a.optionalMedia(sounds[size_t(q - 1)], QStringLiteral("audio"),
                                             [q] { return S().MCQuestionSoundPaths[q]; });
        if (media && !path.isEmpty()) media->soundPaths.emplace_back(q, path);
    }
    for (int q = 1; q <= n; ++q) {
        const QString path = a.optionalMedia(pictures[size_t(q - 1)], QStringLiteral("images"),
                                             [q] { return S().MCQuestionPicturePaths[q]; });
        if (media && !path.isEmpty()) media->picturePaths.emplace_back(q, path);
    }
}

// The kind's media path that a read in mode "open" sets.
QString* KindSoundPath(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::TextMatch: return &S().AttachedSoundPath;
    case ExerciseKind::MixGap: return &S().MagSoundPath;
    case ExerciseKind::Dialogue: return &S().DialogueSoundPath;
    default: return nullptr;
    }
}

// Runs the kind's layout; for Text Match, Doz & Oro and Dialogue returns the path
// of the one sound (read) or "".
QString RunLayout(Archive& a, ExerciseKind kind, MultiChoiceMedia* media)
{
    switch (kind) {
    case ExerciseKind::TextMatch: return TextMatchLayout(a);
    case ExerciseKind::PictureMatch: PictureMatchLayout(a); break;
    case ExerciseKind::SoundMatch: SoundMatchLayout(a); break;
    case ExerciseKind::PicSound: PicSoundLayout(a); break;
    case ExerciseKind::GridMatch: GridMatchLayout(a); break;
    case ExerciseKind::MixGap: return MixGapLayout(a);
    case ExerciseKind::Dialogue: return DialogueLayout(a);
    case ExerciseKind::MultiChoice: MultiChoiceLayout(a, media); break;
    }
    return QString();
}

} // namespace

std::optional<ExerciseKind> PackageKindFromCode(const QString& code) { return KindFromCode(code); }

QString PackageKindCode(ExerciseKind kind) { return QLatin1String(KindFacts(kind).kindCode); }

void OpenExerciseFile(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        Raise(errno == EACCES ? 75 : 53);
    if (S_ISDIR(st.st_mode)) Raise(75);
    if (!S_ISREG(st.st_mode)) Raise(kInvalidFileFormat);
    // Opened without waiting and looked at once more, in case the name changed hands.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Raise(errno == ENOENT ? 53 : 75);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Raise(kInvalidFileFormat);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Raise(75);
    }
}

QByteArray ReadExerciseFile(const QString& path, qint64 maxBytes)
{
    QFile f;
    OpenExerciseFile(f, path);
    // Read as far as the file's size says and one byte more (asking for the cap at once
    // would set aside the whole cap for every file), then on while it still grows.
    QByteArray bytes = f.read(std::clamp<qint64>(f.size(), 0, maxBytes) + 1);
    while (bytes.size() <= maxBytes) {
        // One byte tells whether there is more; a step's buffer is only set aside then.
        char next;
        if (f.read(&next, 1) != 1) break;
        bytes += next;
        if (bytes.size() > maxBytes) break;
        bytes += f.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 1 << 16));
    }
    if (bytes.size() > maxBytes) Raise(7);
    return bytes;
}

QByteArray ReadExerciseHead(const QString& path)
{
    QFile f;
    OpenExerciseFile(f, path);
    return f.read(16);
}

bool HasPackageMagic(const QString& path)
{
    try {
        return ReadExerciseHead(path).toLower() == kMagic.toLower();
    } catch (const VbError&) {
        return false;
    }
}

int ReadBinaryExercise(const QString& path, ExerciseKind kind, int mode)
{
    MediaModeFolder(mode);   // raises 5 for a mode no caller passes
    // The play folders emptied for this package are deleted once it is read, or refused.
    struct DeleteEmptied {
        ~DeleteEmptied() { DeleteEmptiedFolders(); }
    } deleteEmptied;
    QFile f;
    OpenExerciseFile(f, path);
    const QByteArray magic = f.read(16);
    if (magic.toLower() != kMagic.toLower()) return 0;

    // In mode "open" the play folders may hold this very package already; a package
    // unpacked whole into folders this player emptied is recorded for the next time.
    bool record = false;
    UnpackedPackage self;
    if (mode == MediaOpen) {
        struct stat st {};
        if (::fstat(f.handle(), &st) == 0) {
            self.path = QFileInfo(path).absoluteFilePath();
            self.size = qint64(st.st_size);
            self.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        }
        const bool kept = SettlePlayMediaFolders(self, [&f] { return HashOfFile(f); });
        record = !kept && state().PlayMediaEmptied && self.size >= 0;
        state().PlayMediaEmptied = false;
    }

    Reader reader(f, mode, record);
    MultiChoiceMedia mc;
    QString soundPath;
    try {
        soundPath = RunLayout(reader, kind, &mc);
    } catch (const VbError&) {
        reader.finishMedia();   // a media file that failed came first: its error is told
        throw;
    }
    if (const CodePage own = ExerciseCodePage(reader.languageRead, AnsiCodePage()); own != AnsiCodePage())
        reader.decodeTexts(own);
    reader.finishMedia();
    const std::optional<quint64> hash = reader.hash();
    f.close();
    reader.keepMedia();

    ProgramState& s = S();
    const int n = int(reader.lines.size());
    s.ExerciseLines.redim(0, n);
    for (int i = 0; i < n; ++i) s.ExerciseLines[i + 1] = std::move(reader.lines[size_t(i)]);

    if (kind == ExerciseKind::MultiChoice) {
        if (!mc.quizSound.isEmpty()) s.MCQuizSoundPath = mc.quizSound;
        for (const auto& [q, p] : mc.soundPaths) s.MCQuestionSoundPaths[q] = p;
        for (const auto& [q, p] : mc.picturePaths) s.MCQuestionPicturePaths[q] = p;
    } else if (QString* sound = KindSoundPath(kind); sound && mode == MediaOpen) {
        *sound = soundPath;
    }
    if (record && hash && reader.unpackedMedia() && !reader.foundOtherMedia()) {
        self.contentHash = *hash;
        RecordPlayPackage(self);
    }
    return n;
}

int ReadBinaryExercise(const QString& path, const QString& kindCode, int mode)
{
    const auto kind = PackageKindFromCode(kindCode);
    if (!kind) return 0;
    return ReadBinaryExercise(path, *kind, mode);
}

QString WriteBinaryExercise(const QString& path, ExerciseKind kind)
{
    QString target = path;
    if (!target.endsWith(u'3')) target += u'3';
    // The file name in lower case; the folder stays as it is.
    const QFileInfo info(target);
    target = info.dir().filePath(info.fileName().toLower());

    Writer writer;
    writer.out.append(kMagic);
    RunLayout(writer, kind, nullptr);

    QString aside;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        for (int n = 0;; ++n) {
            aside = target + QStringLiteral("_tmp") + QString::number(n);
            if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink()) break;
        }
        if (!QFile::rename(target, aside)) Raise(75);
    }
    QFile f(target);
    const bool opened = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    const bool ok = opened && f.write(writer.out) == writer.out.size() && f.flush();
    f.close();
    if (!ok) {
        if (opened) QFile::remove(target);
        if (!aside.isEmpty()) QFile::rename(aside, target);
        Raise(75);
    }
    if (!aside.isEmpty()) QFile::remove(aside);
    return target;
}

} // namespace qv
