/*
 * Feeds the text table parser small byte strings and the program's real tables, and checks which
 * ids and texts come out. ParseTextTable hands its results to a sink with two callbacks, one for a
 * text to store and one for an error; Parse() collects both in a Loaded value. The table id
 * matters as well as the bytes, because it helps to choose the code page. The later tests check
 * which tables belong to a language base and load the English set to look for gaps.
 */
#include "core/services/texts/TextTables.h"
#include <QHash>
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct Loaded {
    QHash<int, QString> texts;
    QList<int> reported;  // error numbers
    int stores = 0;
};

Loaded Parse(const QByteArray& bytes, int tableId = 403)
{
    Loaded out;
    TextTableSink sink;
    // The callbacks write into out by reference, so the sink must not be used after this function
    // returns.
    sink.store = [&](int id, const QString& text) { out.texts.insert(id, text); ++out.stores; };
    sink.report = [&](const VbError& e) { out.reported.append(e.number()); };
    ParseTextTable(bytes, tableId, sink);
    return out;
}

Loaded LoadEnglishBuild()
{
    Loaded all;
    for (int table : TextTablesForLangBase(10000)) {
        const QByteArray bytes = TextTableResource(table);
        EXPECT_FALSE(bytes.isEmpty()) << "table " << table << " is not carried in the program";
        const Loaded one = Parse(bytes, table);
        // Merged in load order: a later table replaces an id set by an earlier one, while the
        // errors of all tables add up.
        for (auto it = one.texts.begin(); it != one.texts.end(); ++it)
            all.texts.insert(it.key(), it.value());
        all.reported += one.reported;
    }
    return all;
}

} // namespace

TEST(TextTables, LinesAreSplitAtTheirLastTab)
{
    using Texts = QHash<int, QString>;
    struct Case {
        const char* what;
        QByteArray bytes;
        Texts expected;
        QList<int> reported;
    };
    // TABs at the end of a line are dropped first, then the last TAB left parts id from text, so
    // the third row stores "second" under 5. The id is read much like Visual Basic's Val: blanks
    // are passed over, reading stops at a letter, and no digits give 0. A half goes to the even
    // neighbour, so 2.5 is 2 and 3.5 is 4. A bad id costs only its own line.
    const Case cases[] = {
        {"plain line", "12\tHello\t\r\n", {{12, "Hello"}}, {}},
        {"three trailing TABs", "12\tHello\t\t\t\r\n", {{12, "Hello"}}, {}},
        {"last TAB splits", "5\tfirst\tsecond\t\r\n", {{5, "second"}}, {}},
        {"letter-led id is 0", "abc\tText\t\r\n", {{0, "Text"}}, {}},
        {"number stops at a letter", "12abc\tX\t\r\n", {{12, "X"}}, {}},
        {"blanks inside and before the id", "  1 2\tX\t\r\n", {{12, "X"}}, {}},
        {"leading zeros", "007\tX\t\r\n", {{7, "X"}}, {}},
        {"ten digits, the number they make", "0000030000\tX\t\r\n", {{30000, "X"}}, {}},
        {"eleven digits, reported", "12345678901\tX\t\r\n", {}, {9}},
        {"a sign before the digits", "+12\tX\t\r\n", {{12, "X"}}, {}},
        {"half goes to even, down", "2.5\tX\t\r\n", {{2, "X"}}, {}},
        {"half goes to even, up", "3.5\tX\t\r\n", {{4, "X"}}, {}},
        {"blank lines skipped", "\r\n   \r\n7\tX\t\r\n\r\n", {{7, "X"}}, {}},
        {"line without TAB changes nothing", "7\tX\t\r\nno tab here\r\n8\tY\t\r\n", {{7, "X"}, {8, "Y"}}, {}},
        {"line of TABs changes nothing", "7\tX\t\r\n\t\t\r\n", {{7, "X"}}, {}},
        {"first line without TAB stores nothing", "no tab\r\n", {}, {}},
        {"trailing blanks kept", "8\tText  \t\r\n9\t of \t\r\n", {{8, "Text  "}, {9, " of "}}, {}},
        {"later line overwrites", "3\tOld\t\r\n3\tNew\t\r\n", {{3, "New"}}, {}},
        {"id above 30000 reported and skipped", "30001\tToo far\t\r\n9\tNine\t\r\n10\tTen\t", {{9, "Nine"}, {10, "Ten"}}, {9}},
        {"negative id reported", "-1\tX\t\r\n30000\tLast\t\r\n", {{30000, "Last"}}, {9}},
        {"CR-only and LF-only line ends, last line unended", "1\tA\t\r2\tB\t\n3\tC\t", {{1, "A"}, {2, "B"}, {3, "C"}}, {}},
        {"empty table", "", {}, {}},
    };
    for (const Case& c : cases) {
        const Loaded got = Parse(c.bytes);
        // The whole hash is compared, so an extra text fails just as a missing one does.
        EXPECT_EQ(got.texts, c.expected) << c.what;
        EXPECT_EQ(got.reported, c.reported) << c.what;
    }
}

TEST(TextTables, CodePageFollowsTableAndIdRange)
{
    // 0xB3 is 'ł' in 1250 and '³' in 1252; 0x9D is 'ť' in 1250.
    struct Case { int table; int id; char byte; char16_t expected; };
    // In table 400 the ids 701 to 965 are read as 1250, so the rows test both edges from each
    // side: 700 and 966 stay with 1252. In the rows for other tables, 408, 409, 411, 412 and 413
    // read as 1250, and 401, 403 and 405 as 1252.
    const Case cases[] = {
        {400, 701, '\xB3', u'\u0142'},
        {400, 965, '\xB3', u'\u0142'},
        {400, 700, '\xB3', u'\u00B3'},
        {400, 101, '\xB3', u'\u00B3'},
        {400, 966, '\xB3', u'\u00B3'},
        {401, 1001, '\xB3', u'\u00B3'},
        {411, 1601, '\x9D', u'\u0165'},
        {408, 19801, '\xB3', u'\u0142'},
        {409, 20001, '\xB3', u'\u0142'},
        {412, 22001, '\xB3', u'\u0142'},
        {413, 21801, '\xB3', u'\u0142'},
        {403, 10001, '\xB3', u'\u00B3'},
        {405, 12001, '\xE4', u'\u00E4'},
    };
    for (const Case& c : cases) {
        // The byte goes in raw, and the x after it shows that the rest of the text is kept.
        QByteArray line = QByteArray::number(c.id) + '\t' + c.byte + "x\t\r\n";
        const Loaded got = Parse(line, c.table);
        ASSERT_TRUE(got.texts.contains(c.id)) << c.table << "/" << c.id;
        EXPECT_EQ(got.texts.value(c.id), QString(QChar(c.expected)) + u'x') << c.table << "/" << c.id;
    }
}

TEST(TextTables, TablesLoadedPerUiLanguage)
{
    // The lists are compared in order, which counts because a later table replaces an earlier
    // text. All five share 400, 401 and 411, and 12000 alone has six tables.
    EXPECT_EQ(TextTablesForLangBase(10000), (QList<int>{400, 401, 402, 403, 411}));
    EXPECT_EQ(TextTablesForLangBase(12000), (QList<int>{400, 401, 404, 405, 410, 411}));
    EXPECT_EQ(TextTablesForLangBase(14000), (QList<int>{400, 401, 406, 407, 411}));
    EXPECT_EQ(TextTablesForLangBase(20000), (QList<int>{400, 401, 408, 409, 411}));
    EXPECT_EQ(TextTablesForLangBase(22000), (QList<int>{400, 401, 411, 412, 413}));
    // An unknown table gives empty bytes, the same sign that LoadUITextTables reports as a missing
    // table.
    EXPECT_TRUE(TextTableResource(999).isEmpty());
}

TEST(TextTables, EnglishBuildHoldsItsTextsAndAllActivityLanguages)
{
    const Loaded en = LoadEnglishBuild();
    EXPECT_TRUE(en.reported.isEmpty());

    EXPECT_EQ(en.texts.value(10617), "Version ");
    EXPECT_EQ(en.texts.value(10362), "OK");
    EXPECT_EQ(en.texts.value(10497), " : Front Page");
    EXPECT_EQ(en.texts.value(174), " of ");
    EXPECT_EQ(en.texts.value(9803).count(u'"'), 6);
    // The place in the list is the offset from 9900, so the order counts: Text Match is 9900 and
    // Grid Match 9907.
    const QStringList kinds = {"Text Match", "Picture Match", "Sound Match", "Pic-Sound",
                               "Dialogues", "Mix and Gap", "Multi-Choice", "Grid Match"};
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(en.texts.value(9900 + i), kinds[i]);

    // No interface texts of another UI language.
    EXPECT_FALSE(en.texts.contains(20001));
    EXPECT_FALSE(en.texts.contains(12001));

    // Every English activity text has its Welsh, Polish, German, Spanish and Slovak twin.
    int english = 0;
    // The twins lie at fixed distances: text 101 is 101 + 600 = 701 in Polish and 101 + 1500 =
    // 1601 in Slovak. Numbers without an English text are skipped.
    for (int n = 101; n <= 365; ++n) {
        if (!en.texts.contains(n))
            continue;
        ++english;
        for (int offset : {300, 600, 900, 1200, 1500})
            EXPECT_FALSE(en.texts.value(n + offset).isEmpty()) << "activity text " << n << " at offset " << offset;
    }
    // Without this the loop could pass by finding no English text at all.
    EXPECT_GT(english, 0);
    // The words here with letters outside ASCII also fail if their range is decoded with the wrong
    // code page.
    EXPECT_EQ(en.texts.value(701), QString::fromUtf8("Sprawdź"));
    EXPECT_EQ(en.texts.value(1601), QString::fromUtf8("Skontrolovať"));
    EXPECT_EQ(en.texts.value(1001), QString::fromUtf8("Prüfen"));
    EXPECT_EQ(en.texts.value(773), "Pytanie ");

    // Every help text the activities show has its wording.
    for (int id = 9801; id <= 9897; ++id)
        EXPECT_FALSE(en.texts.value(id).isEmpty()) << id;
}
