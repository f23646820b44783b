#include "TextTables.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include <QFile>

namespace qv {
namespace {

bool CentralEuropean(int tableId, int id)
{
    switch (tableId) {
    case 400: return id >= 701 && id <= 965;
    case 408: case 409: case 411: case 412: case 413: return true;
    default: return false;
    }
}

bool OnlyBlanks(QByteArrayView line)
{
    for (char c : line)
        if (c != ' ')
            return false;
    return true;
}

// The id before a line's TAB. Nearly every id is plain digits, read here directly; any
// other (blanks, a sign, a fraction) is read as the number it starts with, as always.
double LineId(QByteArrayView digits)
{
    if (!digits.isEmpty() && digits.size() <= 9) {
        int whole = 0;
        bool plain = true;
        for (char c : digits) {
            if (c < '0' || c > '9') { plain = false; break; }
            whole = whole * 10 + (c - '0');
        }
        if (plain)
            return whole;
    }
    return RoundHalfEven(Val(DecodeSingleByte(digits)));
}

} // namespace

void ParseTextTable(const QByteArray& bytes, int tableId, const TextTableSink& sink)
{
    // The id and text of the last line that held a TAB; a line without one stores them again.
    bool haveLine = false;
    double id = 0;
    QByteArrayView rawText;

    auto storeCurrent = [&] {
        if (id < 0 || id > kTextIdMax) {
            if (sink.report)
                sink.report(VbError(9));
            return;
        }
        const int whole = static_cast<int>(id);
        const CodePage cp = CentralEuropean(tableId, whole) ? CodePage::Windows1250 : CodePage::Windows1252;
        if (sink.store)
            sink.store(whole, DecodeSingleByte(rawText, cp));
    };

    const QByteArrayView all(bytes);
    const qsizetype n = all.size();
    qsizetype pos = 0;
    while (pos < n) {
        // One line: up to CR LF, a lone CR or a lone LF, or the end of the bytes.
        qsizetype end = pos;
        while (end < n && all[end] != '\r' && all[end] != '\n')
            ++end;
        QByteArrayView line = all.sliced(pos, end - pos);
        pos = end;
        if (pos < n) {
            if (all[pos] == '\r' && pos + 1 < n && all[pos + 1] == '\n')
                pos += 2;
            else
                pos += 1;
        }

        if (OnlyBlanks(line))
            continue;
        while (line.endsWith('\t'))
            line.chop(1);
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab >= 0) {
            id = LineId(line.first(tab));
            rawText = line.sliced(tab + 1);
            haveLine = true;
        }
        if (haveLine)
            storeCurrent();
    }
}

QList<int> TextTablesForLangBase(int langBase)
{
    switch (langBase) {
    case 10000: return {400, 401, 402, 403, 411};
    case 12000: return {400, 401, 404, 405, 410, 411};
    case 14000: return {400, 401, 406, 407, 411};
    case 20000: return {400, 401, 408, 409, 411};
    case 22000: return {400, 401, 411, 412, 413};
    default: return {400, 401, 411};
    }
}

QByteArray TextTableResource(int tableId)
{
    QFile f(QStringLiteral(":/texts/%1.tbl").arg(tableId));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace qv
