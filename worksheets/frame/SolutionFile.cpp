#include "SolutionFile.h"
#include "core/state/ProgramState.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cctype>
#include <optional>

namespace qv::sheets {

namespace {

// A sheet's PDF is small; a larger file is none of ours and is not read.
constexpr qint64 kLargestPdfRead = 64 * 1024 * 1024;

// " - " and the note at the end of a title.
const QRegularExpression& NoteAtEnd()
{
    static const QRegularExpression note(QStringLiteral(" - (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})$"));
    return note;
}

bool IsPdfWhiteSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

bool IsPdfDelimiter(char c)
{
    return IsPdfWhiteSpace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

qsizetype SkipWhiteSpace(const QByteArray& b, qsizetype i)
{
    while (i < b.size() && IsPdfWhiteSpace(b[i])) ++i;
    return i;
}

// The whole number at i (none: -1), and where it ends.
int NumberAt(const QByteArray& b, qsizetype& i)
{
    i = SkipWhiteSpace(b, i);
    const qsizetype from = i;
    while (i < b.size() && i - from < 9 && b[i] >= '0' && b[i] <= '9') ++i;
    return i > from ? b.mid(from, i - from).toInt() : -1;
}

// A literal string "( ... )" at i: its bytes, or nothing when it does not end.
std::optional<QByteArray> LiteralString(const QByteArray& b, qsizetype i)
{
    QByteArray out;
    int depth = 0;
    for (++i; i < b.size(); ++i) {
        const char c = b[i];
        if (c == '\\') {
            if (++i >= b.size()) return std::nullopt;
            const char e = b[i];
            switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case '\r':   // a line continued
                if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
                break;
            case '\n': break;
            default:
                if (e >= '0' && e <= '7') {
                    int value = e - '0';
                    for (int n = 1; n < 3 && i + 1 < b.size() && b[i + 1] >= '0' && b[i + 1] <= '7'; ++n)
                        value = value * 8 + (b[++i] - '0');
                    out += static_cast<char>(value & 0xFF);
                } else {
                    out += e;   // \( \) \\ and any other character stand for themselves
                }
            }
        } else if (c == '(') {
            ++depth;
            out += c;
        } else if (c == ')') {
            if (depth == 0) return out;
            --depth;
            out += c;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// A hexadecimal string "< ... >" at i.
std::optional<QByteArray> HexString(const QByteArray& b, qsizetype i)
{
    QByteArray digits;
    for (++i; i < b.size() && b[i] != '>'; ++i) {
        if (IsPdfWhiteSpace(b[i])) continue;
        if (!std::isxdigit(static_cast<unsigned char>(b[i]))) return std::nullopt;
        digits += b[i];
    }
    if (i >= b.size()) return std::nullopt;
    if (digits.size() % 2) digits += '0';
    return QByteArray::fromHex(digits);
}

// A PDF text string: UTF-16 after its byte order mark, UTF-8 after its own, else the
// document encoding (taken as Latin-1, which it is for the letters of a title).
QString TextString(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

// Where the object "n g obj" begins (its last one: a later update replaces it), or -1.
qsizetype ObjectAt(const QByteArray& b, int n, int g)
{
    const QByteArray head = QByteArray::number(n) + ' ' + QByteArray::number(g) + " obj";
    for (qsizetype at = b.lastIndexOf(head); at >= 0; at = at > 0 ? b.lastIndexOf(head, at - 1) : -1) {
        const qsizetype end = at + head.size();
        if ((at == 0 || IsPdfWhiteSpace(b[at - 1])) && (end >= b.size() || IsPdfDelimiter(b[end]))) return end;
        if (at == 0) break;
    }
    return -1;
}

// The solution names beside a sheet's file, in the order a solution takes them.
bool IsSolutionName(const QString& name, const QString& stem)
{
    if (!name.startsWith(stem) || !name.endsWith(QStringLiteral(".pdf"))) return false;
    const QString rest = name.mid(stem.size(), name.size() - stem.size() - 4);
    static const QRegularExpression counted(QStringLiteral("^ \\([2-9]\\d*\\)$|^ \\(1\\d+\\)$"));
    return rest.isEmpty() || counted.match(rest).hasMatch();
}

QByteArray PdfBytes(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || f.size() > kLargestPdfRead || !f.open(QIODevice::ReadOnly)) return {};
    return f.read(kLargestPdfRead);
}

} // namespace

QString NewSolutionNote()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString SheetTitleWithNote(const QString& title, const QString& note) { return title + QStringLiteral(" - ") + note; }

QString SolutionTitleWithNote(const QString& title, const QString& note)
{
    return SheetTitleWithNote(title, note) + UI(957);
}

QString PdfTitle(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF-")) return {};
    // The trailer names the information dictionary: "/Info n g R".
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer < 0) return {};
    const qsizetype info = pdf.indexOf("/Info", trailer);
    if (info < 0) return {};
    qsizetype i = info + 5;
    const int n = NumberAt(pdf, i), g = NumberAt(pdf, i);
    i = SkipWhiteSpace(pdf, i);
    if (n < 0 || g < 0 || i >= pdf.size() || pdf[i] != 'R') return {};
    const qsizetype object = ObjectAt(pdf, n, g);
    if (object < 0) return {};
    const qsizetype end = pdf.indexOf("endobj", object);
    const QByteArray dictionary = pdf.mid(object, end < 0 ? -1 : end - object);
    for (qsizetype at = dictionary.indexOf("/Title"); at >= 0; at = dictionary.indexOf("/Title", at + 1)) {
        qsizetype v = at + 6;
        if (v < dictionary.size() && !IsPdfDelimiter(dictionary[v])) continue;   // "/TitleX" is another key
        v = SkipWhiteSpace(dictionary, v);
        if (v >= dictionary.size()) return {};
        std::optional<QByteArray> bytes;
        if (dictionary[v] == '(') bytes = LiteralString(dictionary, v);
        else if (dictionary[v] == '<' && (v + 1 >= dictionary.size() || dictionary[v + 1] != '<'))
            bytes = HexString(dictionary, v);
        return bytes ? TextString(*bytes) : QString();
    }
    return {};
}

QString SheetNoteOf(const QString& sheetPdf)
{
    const QRegularExpressionMatch m = NoteAtEnd().match(PdfTitle(PdfBytes(sheetPdf)));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString PlainSolutionFile(const QString& sheetPdf)
{
    const QFileInfo info(sheetPdf);
    return info.dir().filePath(info.completeBaseName() + UI(957) + QStringLiteral(".pdf"));
}

QString SolutionFileWithNote(const QString& sheetPdf, const QString& note)
{
    if (note.isEmpty()) return {};
    const QFileInfo sheet(sheetPdf);
    const QString stem = sheet.completeBaseName() + UI(957);
    const QDir folder = sheet.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!IsSolutionName(name, stem)) continue;
        const QString path = folder.filePath(name);
        const QString title = PdfTitle(PdfBytes(path));
        if (title.endsWith(QStringLiteral(" - ") + note + UI(957))) return path;
    }
    return {};
}

} // namespace qv::sheets
