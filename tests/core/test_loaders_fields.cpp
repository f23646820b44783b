// The text-field cursor of the exercise loaders: the two ways of reading, number and
// gap fields, the end of the file.
#include "CoreTestSupport.h"
#include "core/runtime/VbError.h"
#include "core/services/loaders/TextFields.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qv;

namespace {

using coretest::errorOf;

// Checks how FieldCursor cuts a text into fields and how ParseGapField and DecodeExerciseText turn
// raw content into values. Tables of cases build a new cursor for each row, because a read moves
// the cursor on. allFields drains a cursor into strings, and errorOf turns a raised error into its
// number, 0 for none.
std::vector<std::string> allFields(FieldCursor& c)
{
    std::vector<std::string> out;
    while (!c.ended())
        out.push_back(c.lineField().toStdString());
    return out;
}

TEST(LoaderFields, NormalReadingEndsFieldsAtCrLfAndLoneCrButKeepsLoneLf)
{
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\nb\r\nc\r\n", {"a\nb", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\nb", {"a", "b"}},             // text after the last break is one more field
        {"a\r\n\nb\r\n", {"a", "\nb"}},     // an LF after a CR LF starts the next field
        {"a\r\r\nb\r\n", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FieldCursor cur(QString::fromLatin1(c.text));
        EXPECT_FALSE(cur.singleLine());
        // The count has to be taken before allFields, which leaves the cursor at its end; the read
        // after that must raise 62.
        EXPECT_EQ(cur.fieldsLeft(), int64_t(c.fields.size()));
        EXPECT_EQ(allFields(cur), c.fields);
        EXPECT_EQ(errorOf([&] { cur.lineField(); }), 62);
    }
}

TEST(LoaderFields, ContentInItsFirstFieldIsReadOneFieldPerBreak)
{
    FieldCursor cur(QStringLiteral("3\nTitle\n\nlast\n"));
    EXPECT_TRUE(cur.singleLine());
    EXPECT_EQ(cur.breakCount(), 4);
    EXPECT_EQ(allFields(cur), (std::vector<std::string>{"3", "Title", "", "last"}));
    EXPECT_EQ(errorOf([&] { cur.lineField(); }), 62);

    // A final CR LF still ends the one first field: its content is what stands before.
    FieldCursor crlfEnd(QStringLiteral("a\nb\n\r\n"));
    EXPECT_TRUE(crlfEnd.singleLine());
    EXPECT_EQ(allFields(crlfEnd), (std::vector<std::string>{"a", "b"}));
}

TEST(LoaderFields, SingleLineContentMustEndWithABreak)
{
    // "12\r\n" fails like "abc": what stands before its CR LF is one field with no LF at its end.
    // The error comes from the constructor, before a read.
    for (const char* text : {"0\nNo pairs\n900", "abc", "12\r\n", "abc\r"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { FieldCursor c(QString::fromLatin1(text)); }), 9);
    }
    // Braces, because round brackets would declare a function here. Empty content is no error
    // until it is read.
    FieldCursor empty{QString()};
    EXPECT_TRUE(empty.ended());
    EXPECT_EQ(errorOf([&] { empty.lineField(); }), 62);
}

TEST(LoaderFields, NumberFieldTakesTheWholeNumberAtItsStart)
{
    struct Case {
        const char* text;
        int value;
        int error;
    };
    // A half goes to the even number, so 1.5 and 2.5 both give 2; a comma ends the number, so
    // "12,5" gives 12; above 32767 comes error 6.
    const Case cases[] = {
        {"3", 3, 0},         {"3 columns", 3, 0}, {"  7", 7, 0},     {"-2", -2, 0},
        {"", 0, 0},          {"abc", 0, 0},       {"1.5", 2, 0},     {"2.5", 2, 0},
        {"12,5", 12, 0},     {"32767", 32767, 0}, {"40000", 0, 6},   {"2000000000", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FieldCursor cur(QString::fromLatin1(c.text) + QStringLiteral("\r\nnext\r\n"));
        int v = -1;
        EXPECT_EQ(errorOf([&] { v = cur.numberField(); }), c.error);
        if (!c.error)
            EXPECT_EQ(v, c.value);
        // Holds for the rows with error 6 too: the failing field is used up all the same.
        EXPECT_EQ(cur.lineField(), QStringLiteral("next"));   // the rest of the line is skipped
    }
}

TEST(LoaderFields, GapFieldIsAQuotedTextAndAWordNumber)
{
    struct Case {
        const char* field;
        std::string text;
        int position;
    };
    // A comma inside the quotes belongs to the text, and a missing number gives 0.
    const Case cases[] = {
        {"\"sol\",2", "sol", 2},
        {"\"gato\",12", "gato", 12},
        {" \"a, b\" , 7", "a, b", 7},
        {"\"en,3", "en,3", 0},        // no closing quote: the rest of the field, then on
        {"\"x\"", "x", 0},
        {"word,4", "word", 4},
        {"\"\",5", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const GapField g = ParseGapField(QString::fromLatin1(c.field));
        EXPECT_EQ(g.text.toStdString(), c.text);
        EXPECT_EQ(g.position, c.position);
    }
}

TEST(LoaderFields, RequireFieldsRaises62BeforeACountIsUsed)
{
    FieldCursor cur(QStringLiteral("a\r\nb\r\nc\r\n"));
    cur.lineField();
    EXPECT_EQ(errorOf([&] { cur.requireFields(2); }), 0);
    EXPECT_EQ(errorOf([&] { cur.requireFields(3); }), 62);
    // Cut to 32 bits this count would be -294967296 and pass the check.
    EXPECT_EQ(errorOf([&] { cur.requireFields(4000000000LL); }), 62);
}

TEST(LoaderFields, DecodesTheFilesCodePage)
{
    // Byte 96 is an en dash and 80 a euro sign in Windows-1252, but control characters in Latin-1.
    const QByteArray bytes("caf\xE9 \x96 5 \x80", 10);
    EXPECT_EQ(DecodeExerciseText(bytes).toStdString(), "café – 5 €");
}

} // namespace
