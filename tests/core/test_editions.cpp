// The editions' own tables (interface, help texts and kind names) held against the
// English ones: the same ids, a text wherever English has one, the same blanks at the
// ends, file patterns and numbers, and only characters of the edition's code page.
#include "core/runtime/CodePage.h"
#include "core/services/texts/TextTables.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace editions {

using namespace qv;
using Texts = QHash<int, QString>;

struct Edition {
    const char* code;      // the sources' suffix: ui-<code>.tsv, help-<code>.tsv
    int langBase;
};
const Edition kEditions[] = {{"de", 12000}, {"es", 14000}, {"pl", 20000}, {"sk", 22000}};

// The two kinds of edition text, by their English ids.
struct Kind {
    const char* source;    // "ui" or "help"
    int first, last;       // English ids
};
const Kind kKinds[] = {{"ui", 10001, 10999}, {"help", 9801, 9907}};

Texts Load(const QList<int>& tables)
{
    Texts texts;
    TextTableSink sink;
    sink.store = [&](int id, const QString& text) { texts.insert(id, text); };
    sink.report = [](const VbError& e) { ADD_FAILURE() << "table line reported error " << e.number(); };
    for (int table : tables)
        ParseTextTable(TextTableResource(table), table, sink);
    return texts;
}

// The texts of one kind, by English id.
Texts OfKind(const Texts& all, const Kind& kind, int offset)
{
    Texts out;
    for (int id = kind.first; id <= kind.last; ++id)
        if (all.contains(id + offset)) out.insert(id, all.value(id + offset));
    return out;
}

QString Source(const QString& name)
{
    return QDir(QStringLiteral(QV_SOURCE_DIR "/resources/texts/source")).filePath(name);
}

// The UTF-8 source of a table, by English id ("id TAB text" lines, "#" comments).
Texts ReadSource(const QString& path)
{
    Texts texts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return texts;
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) continue;
        texts.insert(line.left(tab).toInt(), line.mid(tab + 1));
    }
    return texts;
}

// What a translation must keep of its English text.
struct Shape {
    bool leadingBlank, trailingBlank;
    QString patterns;       // what follows the last "|" of a file filter
    qsizetype bars;         // "|" separators
    QStringList numbers;    // the figures, in order of appearance sorted
    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const QString& text)
{
    Shape s;
    s.leadingBlank = text.startsWith(u' ');
    s.trailingBlank = text.endsWith(u' ');
    s.bars = text.count(u'|');
    if (s.bars > 0) s.patterns = text.mid(text.lastIndexOf(u'|') + 1);
    static const QRegularExpression figures(QStringLiteral("\\d+"));
    for (auto it = figures.globalMatch(text); it.hasNext();) s.numbers << it.next().captured();
    s.numbers.sort();
    return s;
}

std::string Describe(const Shape& s)
{
    return QStringLiteral("blanks %1/%2, bars %3, patterns '%4', numbers [%5]")
        .arg(s.leadingBlank).arg(s.trailingBlank).arg(s.bars).arg(s.patterns, s.numbers.join(u' '))
        .toStdString();
}

// A character outside the code page reaches the program as a C0 or C1 control.
bool OnlyPrintable(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) return false;
    return true;
}

bool HasSource(const Edition& e, const Kind& k)
{
    return QFile::exists(Source(QStringLiteral("%1-%2.tsv").arg(QLatin1String(k.source), QLatin1String(e.code))));
}

} // namespace editions

using namespace editions;

// Each edition whose tables are written holds every English id, and nothing more.
TEST(Editions, TablesHoldTheEnglishTextsInTheirOwnShape)
{
    const Texts english = Load(TextTablesForLangBase(10000));
    int checked = 0;
    for (const Edition& e : kEditions) {
        const Texts all = Load(TextTablesForLangBase(e.langBase));
        for (const Kind& k : kKinds) {
            const Texts en = OfKind(english, k, 0);
            const Texts tr = OfKind(all, k, e.langBase - 10000);
            if (!HasSource(e, k)) {
                EXPECT_TRUE(tr.isEmpty()) << e.code << " " << k.source << ": texts in a table without a source";
                continue;
            }
            ++checked;
            const std::string where = std::string(e.code) + " " + k.source + " ";
            const QSet<int> enIds(en.keyBegin(), en.keyEnd()), trIds(tr.keyBegin(), tr.keyEnd());
            for (int id : enIds - trIds) ADD_FAILURE() << where << id << " missing (English: " << en[id].toStdString() << ")";
            for (int id : trIds - enIds) ADD_FAILURE() << where << id << " has no English text";
            for (int id : enIds & trIds) {
                const QString& t = tr[id];
                if (!en[id].trimmed().isEmpty()) EXPECT_FALSE(t.trimmed().isEmpty()) << where << id << " is empty";
                EXPECT_EQ(Describe(ShapeOf(t)), Describe(ShapeOf(en[id])))
                    << where << id << ": " << t.toStdString();
                EXPECT_TRUE(OnlyPrintable(t)) << where << id << " holds a character outside its code page";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The tables carried in the program are the sources as written, in the code page of
// the edition: a letter the code page lacks, or a source edited without the table
// build, shows here.
TEST(Editions, CarriedTablesAreTheirSources)
{
    for (const Edition& e : kEditions) {
        const Texts all = Load(TextTablesForLangBase(e.langBase));
        for (const Kind& k : kKinds) {
            if (!HasSource(e, k)) continue;
            const Texts source = ReadSource(Source(QStringLiteral("%1-%2.tsv").arg(QLatin1String(k.source), QLatin1String(e.code))));
            ASSERT_FALSE(source.isEmpty()) << e.code << " " << k.source;
            for (auto it = source.begin(); it != source.end(); ++it)
                EXPECT_EQ(all.value(it.key() + e.langBase - 10000).toStdString(), it.value().toStdString())
                    << e.code << " " << k.source << " " << it.key();
        }
    }
}
