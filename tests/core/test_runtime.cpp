/*
 * Checks the value rules of the runtime: rounding, variants, bounds-checked arrays, text made from
 * and read as numbers, seeded random numbers, single-byte text and trimming of blanks. Many tests
 * run a table of inputs through one function; where a call must fail, they expect a VbError and
 * often compare its number. There is no shared fixture, but the default locale belongs to the
 * whole process, so the test that changes it ends by setting the C locale.
 */
#include <QLocale>
#include "core/runtime/Conversions.h"
#include "core/runtime/Variant.h"
#include "core/runtime/VbArray.h"
#include "core/runtime/VbError.h"
#include "core/runtime/Random.h"
#include "core/runtime/CodePage.h"
#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using namespace qv;

TEST(Runtime, HalvesGoToTheEvenNeighbour)
{
    // 2.5 gives 2 but 3.5 gives 4, and negative values mirror this. 2.4999 and 2.5001 lie just off
    // the tie and go to the nearest integer.
    struct { double in; int out; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {10.5, 10}, {11.5, 12}, {2.4999, 2}, {2.5001, 3},
    };
    for (auto c : cases)
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    EXPECT_THROW(CInt(40000), VbError);
    // 32767.5 rounds to the even 32768, one past the largest 16-bit value, hence error 6. FAIL()
    // ends the test if nothing is thrown.
    try { CInt(32767.5); FAIL(); } catch (const VbError& e) { EXPECT_EQ(e.number(), 6); }
}

TEST(Runtime, EmptyVariantEqualsZeroAndEmptyText)
{
    Variant v;
    EXPECT_TRUE(v == 0);
    EXPECT_TRUE(v == QString());
    EXPECT_TRUE(v == "");
    EXPECT_TRUE(v == Variant(0));
    EXPECT_FALSE(v == 1);
    EXPECT_FALSE(v == "a");
    Variant s(QStringLiteral("12"));
    EXPECT_TRUE(s == 12);
    EXPECT_EQ(s.toString(), "12");
    Variant n(9.75);
    EXPECT_EQ(n.toString(), "9.75");
    EXPECT_EQ(Variant(QStringLiteral("abc")).toString(), "abc");
    try { Variant(QStringLiteral("abc")).toDouble(); FAIL(); } catch (const VbError& e) { EXPECT_EQ(e.number(), 13); }
}

TEST(Runtime, CheckedArraysRaiseNine)
{
    VbArray<QString> a(0, 3);
    a[3] = "x";
    EXPECT_EQ(a[3], "x");
    try { a[4]; FAIL(); } catch (const VbError& e) { EXPECT_EQ(e.number(), 9); }
    try { a[-1]; FAIL(); } catch (const VbError& e) { EXPECT_EQ(e.number(), 9); }
    VbArray2<int> g(0, 12, 0, 5);
    g(12, 5) = 7;
    EXPECT_EQ(g(12, 5), 7);
    // Each index is checked against its own dimension. In (0, 6) the first index is valid and only
    // the second passes its bound of 5.
    EXPECT_THROW(g(13, 0), VbError);
    EXPECT_THROW(g(0, 6), VbError);
    VbArray<int> huge;
    try { huge.redim(0, 2000000000); FAIL(); } catch (const VbError& e) { EXPECT_EQ(e.number(), 7); }
}

TEST(Runtime, LargeArraysTakeMemoryOnlyWhereTheyAreWritten)
{
    VbArray<QString> names(0, 10000);
    // The const reference selects the const subscript, which must not allocate; the held count of
    // 0 below proves it.
    const VbArray<QString>& view = names;
    EXPECT_EQ(view[9999], QString());   // an unwritten entry reads as empty and costs nothing
    EXPECT_EQ(names.heldElements(), 0u);
    names[10000] = "last";
    names[0] = "first";
    // The two writes lie at opposite ends, so at most two blocks of 512 elements may be held.
    EXPECT_LE(names.heldElements(), 2u * 512u);
    EXPECT_EQ(view[10000], "last");
    EXPECT_EQ(view[5000], QString());
    names.clear();
    EXPECT_EQ(names.heldElements(), 0u);
    EXPECT_EQ(names[10000], QString());
    EXPECT_EQ(names.ubound(), 10000);

    VbArray2<int> grid(0, 6, 0, 10000);
    EXPECT_EQ(static_cast<const VbArray2<int>&>(grid)(6, 10000), 0);
    EXPECT_EQ(grid.heldElements(), 0u);
    grid(3, 77) = 5;
    EXPECT_EQ(grid(3, 77), 5);
    EXPECT_LE(grid.heldElements(), 512u);
}

TEST(Runtime, ReDimPreserveKeepsWhatStaysAcrossPages)
{
    // Sizes on both sides of the page boundaries: kept elements stay, new ones start empty.
    VbArray<int> a(1, 100);
    for (int i = 1; i <= 100; ++i) a[i] = i;
    a.redimPreserve(1500);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(a[i], i);
    for (int i = 101; i <= 1500; ++i) ASSERT_EQ(a[i], 0) << i;
    a[1500] = 15;
    // Non-zero values go beyond the coming cut, so that reading 0 there later proves they were
    // dropped.
    a[600] = 6;
    a.redimPreserve(50);                 // shrink into the first page
    EXPECT_THROW(a[51], VbError);
    a.redimPreserve(1500);               // what was cut off comes back empty
    EXPECT_EQ(a[50], 50);
    EXPECT_EQ(a[51], 0);
    EXPECT_EQ(a[600], 0);
    EXPECT_EQ(a[1500], 0);
    // The lower bound is 1, so an upper bound of 0 leaves a size of 0. The next call must grow
    // from that.
    a.redimPreserve(0);                  // no elements at all
    EXPECT_EQ(a.size(), 0);
    a.redimPreserve(3);
    EXPECT_EQ(a[1], 0);
    a.redim(0, 2);
    EXPECT_EQ(a[0], 0);
}

TEST(Runtime, ValReadsTheLeadingNumber)
{
    // Blanks and tabs inside a number are skipped, and reading stops at the first character that
    // cannot continue it: "1.2.3" gives 1.2. Text without a leading number gives 0.
    struct { const char* in; double out; } cases[] = {
        {"12abc", 12}, {"  1 2 3", 123}, {"-4.5x", -4.5}, {"abc", 0}, {"", 0}, {".5", 0.5},
        {"1e3", 1000}, {"&H1F", 31}, {"3\t4", 34}, {"+7", 7}, {"1.2.3", 1.2},
    };
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(Runtime, NumbersAreWrittenWithoutLocale)
{
    // German writes a decimal comma, so text that followed the default locale would come out as
    // "9,75".
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(NumberText(9.75), "9.75");
    EXPECT_EQ(NumberText(120), "120");
    EXPECT_EQ(NumberText(-600), "-600");
    EXPECT_EQ(NumberText(0.5), ".5");
    // Fifteen significant digits remain: three before the point and twelve after it, the last
    // rounded up to 7.
    EXPECT_EQ(NumberText(200.0 + 2.0 / 3.0), "200.666666666667");
    // Appended to a text, each number reads as it does on its own.
    for (const double x : {0.0, -0.0, 7.0, -7.0, 10.0, 120.0, -600.0, 9.75, 0.5, -0.5, 123456789012345.0,
                           1e15, -1e16, 200.0 + 2.0 / 3.0, 1e-7, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        QString text = QStringLiteral("left");
        AppendNumberText(text, x);
        EXPECT_EQ(text, QStringLiteral("left") + NumberText(x)) << x;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(Runtime, SeededRandomRepeats)
{
    SetRandomSeed(42);
    std::vector<double> a;
    for (int i = 0; i < 5; ++i) a.push_back(Rnd());
    SetRandomSeed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Rnd(), a[i]);
    for (int i = 0; i < 1000; ++i) {
        const int r = RandomInt(1, 6);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 6);
    }
}

TEST(Runtime, SingleByteCodePages)
{
    // The same bytes mean different letters: 0x9C is U+0153 in Windows-1252 but U+015B in
    // Windows-1250.
    const QByteArray b("\xE9\x9C\xB9", 3);
    EXPECT_EQ(DecodeSingleByte(b, CodePage::Windows1252), QString::fromUtf8("é\u0153\u00B9"));
    EXPECT_EQ(DecodeSingleByte(b, CodePage::Windows1250), QString::fromUtf8("é\u015B\u0105"));
    EXPECT_EQ(EncodeSingleByte(QString::fromUtf8("é\u015B\u0105"), CodePage::Windows1250), b);
}

TEST(Strings, TrimRemovesBlanksOnly)
{
    // Only the space counts as a blank. Tabs and line ends stay, so " x\r\n" loses just its first
    // character.
    const struct {
        const char* text;
        const char* trimmed;
        const char* leftTrimmed;
    } cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"  a b  ", "a b", "a b  "},
        {"\ta\t", "\ta\t", "\ta\t"},
        {" x\r\n", "x\r\n", "x\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::TrimBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.trimmed)) << c.text;
        EXPECT_EQ(qv::LTrimBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.leftTrimmed)) << c.text;
    }
}
