/*
 * Searches the program's source files for calls that name a text by a literal number and checks
 * that the English tables hold a text for each id found. The tables are parsed into one hash, each
 * source line is matched against a list of patterns, and the captured number becomes an id through
 * the pattern's base and sign. An id without text is listed with its file and line.
 */
#include "core/services/texts/TextTables.h"
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qv;

namespace {

QHash<int, QString> EnglishTexts()
{
    QHash<int, QString> texts;
    TextTableSink sink;
    sink.store = [&](int id, const QString& text) { texts.insert(id, text); };
    sink.report = [](const VbError&) {};
    // A later table overwrites an earlier one under the same id. Errors are dropped here, so a
    // faulty line shows up only as a missing text.
    for (int table : TextTablesForLangBase(10000))
        ParseTextTable(TextTableResource(table), table, sink);
    return texts;
}

// The ways the code names a text: the pattern and how its number becomes an id.
struct Idiom {
    // Group 1 must capture the digits. The id is base + sign * number, so UI(-3) gives 10000 - 3 =
    // 9997.
    QRegularExpression pattern;
    int base;
    int sign;
};

} // namespace

// Every text the code asks for by number is in the English tables.
TEST(TextIds, EveryIdTheCodeUsesExistsInEnglish)
{
    const QHash<int, QString> texts = EnglishTexts();
    ASSERT_FALSE(texts.isEmpty());

    const Idiom idioms[] = {
        {QRegularExpression(R"(\bUIText\(\s*LangBase\s*\+\s*(\d+)\s*\))"), 10000, 1},
        {QRegularExpression(R"(\bUIText\(\s*LangBase\s*-\s*(\d+)\s*\))"), 10000, -1},
        {QRegularExpression(R"(\bUIText\(\s*ActivityLangBase\s*\+\s*(\d+)\s*\))"), 0, 1},
        {QRegularExpression(R"(\bUIText\(\s*(\d+)\s*\))"), 0, 1},
        {QRegularExpression(R"(\bUI\(\s*(\d+)\s*\))"), 10000, 1},
        {QRegularExpression(R"(\bUI\(\s*-\s*(\d+)\s*\))"), 10000, -1},
        {QRegularExpression(R"(\bAT\(\s*(\d+)\s*\))"), 0, 1},
    };
    const QStringList folders = {"core", "fronts", "activities", "mixgap", "dialogue", "wordgames",
                                 "quizzes", "games", "worksheets", "platform"};
    const QString root = QStringLiteral(QV_SOURCE_DIR);

    QStringList missing;
    int uses = 0;
    for (const QString& folder : folders) {
        QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // Matching goes line by line, so a call broken over two lines is not seen.
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i) {
                for (const Idiom& idiom : idioms) {
                    auto m = idiom.pattern.globalMatch(lines[i]);
                    while (m.hasNext()) {
                        const int id = idiom.base + idiom.sign * m.next().captured(1).toInt();
                        ++uses;
                        // value() gives empty text for an unknown id, so an absent id and an empty
                        // text both count as missing.
                        if (texts.value(id).isEmpty())
                            missing << QStringLiteral("%1:%2 text %3").arg(path.mid(root.size() + 1)).arg(i + 1).arg(id);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << uses << " uses, missing:\n" << missing.join('\n').toStdString();
}
