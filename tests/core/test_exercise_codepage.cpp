// An exercise's letters come out as written whatever the edition: a Polish or Slovak
// exercise is read in Windows-1250 and a German or Spanish one in Windows-1252; English,
// Welsh and files naming no language keep the edition's code page. Text files, packages
// and the typing keyboard's letters follow the same choice.
#include "test_loaders_support.h"
#include "test_packages_support.h"
#include "core/services/texts/ExerciseCodePage.h"

namespace exercisecodepage {

using namespace qv;
using namespace qvtest;

// 0xB3 0xBF 0xF1: "łżń" in Windows-1250, "³¿ñ" in Windows-1252.
const QByteArray kBytes("\xB3\xBF\xF1");
const char* const kCentral = "łżń";
const char* const kWestern = "³¿ñ";

struct Case {
    const char* language;   // the file's language line; nullptr: none
    int fontCharset;        // the edition's: 238 Polish and Slovak, 0 the others
    const char* expected;
};
const Case kCases[] = {
    {"600", 0, kCentral},   {"1500", 0, kCentral},  {"600", 238, kCentral},
    {"900", 238, kWestern}, {"1200", 238, kWestern}, {"1200", 0, kWestern},
    {"0", 0, kWestern},     {"0", 238, kCentral},    {"300", 238, kCentral},
    {nullptr, 0, kWestern}, {nullptr, 238, kCentral},
};

class ExerciseCodePageTest : public loadertest::LoaderTest {};

TEST_F(ExerciseCodePageTest, TextFilesAreReadInTheCodePageOfTheirLanguage)
{
    for (const Case& c : kCases) {
        state().FontCharset = c.fontCharset;
        QByteArray file = "1\r\n" + kBytes + " title\r\n" + kBytes + "\r\nright\r\n\r\n0\r\n\r\n";
        if (c.language) file += QByteArray(c.language) + "\r\n";
        const QString path = writeFile(QStringLiteral("lang.PVL"), file);
        ASSERT_EQ(OpenTextMatchFile(path), 0) << (c.language ? c.language : "none");
        const std::string where = std::string(c.language ? c.language : "none") + " in charset " + std::to_string(c.fontCharset);
        EXPECT_EQ(state().LeftItems[0].toString().toStdString(), c.expected) << where;
        EXPECT_EQ(state().ExerciseTitle.toString().toStdString(), std::string(c.expected) + " title") << where;
        EXPECT_EQ(ExerciseCharset(), std::string(c.expected) == kCentral ? 238 : 0) << where;
    }
}

class ExercisePackageCodePage : public PackageFixture {};

// A Text Match package made by hand: one pair whose left item holds the three bytes.
QByteArray TextMatchPackage(int language)
{
    Bytes p;
    p.magic().i32(1).text(QStringLiteral("title"), 200);
    p.b.append(kBytes).append(QByteArray(200 - kBytes.size(), ' '));
    p.text(QStringLiteral("right"), 200).text(QString(), 200).i16(1).text(QString(), 200).i16(language);
    return p.b;
}

// The English edition's packages: 1252 but for the Central European languages.
TEST_F(ExercisePackageCodePage, PackagesAreReadInTheCodePageOfTheirLanguage)
{
    const Case cases[] = {{"600", 0, kCentral}, {"1500", 0, kCentral}, {"1200", 0, kWestern}, {"0", 0, kWestern}};
    for (const Case& c : cases) {
        const QString p = writeRaw(QStringLiteral("lang.pvl3"), TextMatchPackage(QByteArray(c.language).toInt()));
        ASSERT_EQ(ReadBinaryExercise(p, ExerciseKind::TextMatch), 8) << c.language;
        EXPECT_EQ(state().ExerciseLines[3].toString().toStdString(), c.expected) << c.language;
        EXPECT_EQ(state().ExerciseLines[2].toString(), QStringLiteral("title")) << c.language;
    }
}

TEST_F(ExercisePackageCodePage, APolishPackageWrittenAndReadKeepsItsLetters)
{
    ProgramState& s = state();
    s.ItemCount = 1;
    s.ExerciseTitle = QString::fromUtf8("Łódź");
    s.LeftItems.redim(0, 1);
    s.RightItems.redim(0, 1);
    s.LeftItems[0] = QString::fromUtf8("żółw");
    s.RightItems[0] = QStringLiteral("turtle");
    s.ActivityLangBase = 600;
    const QString p = WriteBinaryExercise(pkg(QStringLiteral("zoo.pvl")), ExerciseKind::TextMatch);
    s.ExerciseTitle.clear();
    s.LeftItems[0].clear();
    ASSERT_EQ(ReadBinaryExercise(p, ExerciseKind::TextMatch), 8);
    EXPECT_EQ(s.ExerciseLines[2].toString(), QString::fromUtf8("Łódź"));
    EXPECT_EQ(s.ExerciseLines[3].toString(), QString::fromUtf8("żółw"));
}

} // namespace exercisecodepage
