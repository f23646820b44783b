// The letters the word arcade games share: the three letter sets in both charsets, the
// capitals the boards show, masking, revealing and filling the next gap, and the run
// of letters hidden inside a longer answer.
#include "games/kit/LetterKit.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <gtest/gtest.h>
#include <set>

namespace letterkit {

using namespace qv;
using namespace qv::games;

namespace {

const QChar kMask(kMaskCharacter);

QString Cp1250(std::initializer_list<unsigned char> codes)
{
    QByteArray bytes;
    for (unsigned char c : codes) bytes.append(static_cast<char>(c));
    return DecodeSingleByte(bytes, CodePage::Windows1250);
}

QString Masks(int n) { return QString(n, kMask); }

} // namespace

TEST(LetterKitSets, SizesAndMembersByCharset)
{
    struct Case {
        LetterSet set;
        int charset;
        int size;
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {LetterSet::Common, 0, 121, u"aZÀŸßæœÿ09", u"ÆÐÞðþ÷ŒĄ -'"},
        {LetterSet::Wide, 0, 128, u"aZÆÐÞðþ÷ßæœÿ09", u"ŒĄ -'"},
        {LetterSet::Passage, 0, 127, u"aZÆÐÞðþßæœÿ09", u"÷ŒĄ -'"},
        {LetterSet::Common, 238, 123, u"aZÄäËëÖöÜüßąĄłŁźŹżŻľĽťŤĺĹŕŔ09", u"ÀàçÇñøřŘÆ÷ -'"},
        {LetterSet::Wide, 238, 123, u"ąĄľĽ", u"÷Ð"},
        {LetterSet::Passage, 238, 123, u"ąĄľĽ", u"÷Ð"},
    };
    for (const Case& c : cases) {
        const QString letters = GameLetters(c.set, c.charset);
        SCOPED_TRACE(letters.toStdString());
        EXPECT_EQ(letters.size(), c.size);
        for (QChar ch : QString::fromUtf16(c.in)) EXPECT_TRUE(IsGameLetter(ch, letters)) << QString(ch).toStdString();
        for (QChar ch : QString::fromUtf16(c.out)) EXPECT_FALSE(IsGameLetter(ch, letters)) << QString(ch).toStdString();
    }
    // The wide set holds æ twice; every other character once.
    const QString wide = GameLetters(LetterSet::Wide, 0);
    EXPECT_EQ(wide.count(QChar(u'æ')), 2);
    EXPECT_EQ(std::set<char16_t>(wide.utf16(), wide.utf16() + wide.size()).size(), 127u);
}

TEST(LetterKitSets, CentralEuropeanSetIsTheOrderedTable)
{
    const QString letters = GameLetters(LetterSet::Common, 238);
    EXPECT_TRUE(letters.startsWith(QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZÄäËëÖöÜü0123456789ß")));
    const QString polish = Cp1250({165, 198, 202, 163, 209, 211, 140, 143, 175, 185, 230, 234, 179, 241, 243, 156, 159, 191});
    EXPECT_EQ(letters.mid(71, 18), polish);
    // Each of the other capitals followed by its small letter as LowerCaseText gives it.
    const QString capitals = Cp1250({193, 200, 207, 201, 204, 188, 197, 205, 210, 211, 212, 192, 138, 141, 218, 221, 142});
    for (int i = 0; i < capitals.size(); ++i) {
        EXPECT_EQ(letters.at(89 + 2 * i), capitals.at(i));
        EXPECT_EQ(letters.at(90 + 2 * i), capitals.at(i).toLower());
    }
}

TEST(BoardCapitals, CharacterByCharacter)
{
    const struct {
        const char16_t* text;
        const char16_t* capitals;
    } cases[] = {
        {u"abc xyz", u"ABC XYZ"},
        {u"ß", u"ß"},                          // never "SS": the length stays
        {u"÷", u"÷"},
        {u"straße", u"STRAßE"},
        {u"ąłźżľť", u"ĄŁŹŻĽŤ"},                // the six codes of the Central European table
        {u"ćęńóśčďěĺňôŕšúýž", u"ĆĘŃÓŚČĎĚĹŇÔŔŠÚÝŽ"},
        {u"àéñøÿðþæœ", u"ÀÉÑØŸÐÞÆŒ"},
        {u"ĄŁ09-'!", u"ĄŁ09-'!"},               // capitals, digits and punctuation stay
        {u"µ", u"µ"},                          // no Greek capital on a board
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(BoardCapitals(text), QString::fromUtf16(c.capitals)) << text.toStdString();
        EXPECT_EQ(BoardCapitals(text).size(), text.size());
    }
    EXPECT_EQ(BoardCapital(QChar(u'ź')), QChar(u'Ź'));
}

TEST(LetterKitMasks, LettersHideAndTheRestStays)
{
    const QString western = GameLetters(LetterSet::Common, 0);
    const QString central = GameLetters(LetterSet::Common, 238);
    const struct {
        const char16_t* answer;
        const QString& letters;
        QString shown;
    } cases[] = {
        {u"dog", western, Masks(3)},
        {u"1984", western, Masks(4)},
        {u"well-known", western, Masks(4) + u'-' + Masks(5)},
        {u"it's", western, Masks(2) + u'\'' + Masks(1)},
        {u"  dog ", western, QStringLiteral("  ") + Masks(3) + u' '},   // outer spaces show
        {u"?!", western, QStringLiteral("?!")},
        {u"łódź", central, Masks(4)},
        {u"řeka", central, QStringLiteral(u"ř") + Masks(3)},               // ř is no letter of the set
        {u"þorn", western, QStringLiteral(u"þ") + Masks(3)},
        {u"þorn", GameLetters(LetterSet::Wide, 0), Masks(4)},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        EXPECT_EQ(MaskLetters(answer, c.letters), c.shown) << answer.toStdString();
    }
}

TEST(LetterKitMasks, PlayableAnswersNeedALetter)
{
    const QString letters = GameLetters(LetterSet::Common, 0);
    const struct {
        const char16_t* answer;
        bool playable;
    } cases[] = {{u"dog", true}, {u"  dog  ", true}, {u"", false}, {u"   ", false}, {u"?!", false},
                 {u" - ", false}, {u"7", true}, {u"\tx", true}, {u"÷", false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasGameLetter(QString::fromUtf16(c.answer), letters), c.playable)
            << QString::fromUtf16(c.answer).toStdString();
}

TEST(LetterKitMasks, RevealAndFillTheNextGap)
{
    const QString answer = QStringLiteral("Banana split");
    QString shown = MaskLetters(answer, GameLetters(LetterSet::Common, 0));
    EXPECT_EQ(RevealMatching(shown, answer, [](QChar c) { return c == u'a' || c == u'A'; }), 3);
    EXPECT_EQ(shown, Masks(1) + QStringLiteral("a") + Masks(1) + u'a' + Masks(1) + QStringLiteral("a ") + Masks(5));
    // Shown places are not counted again.
    EXPECT_EQ(RevealMatching(shown, answer, [](QChar c) { return c == u'a'; }), 0);
    EXPECT_EQ(RevealMatching(shown, answer, [](QChar c) { return c == u'b' || c == u'B'; }), 1);
    EXPECT_EQ(FillNextGap(shown, answer), 2);
    EXPECT_EQ(FillNextGap(shown, answer), 4);
    int filled = 0;
    while (FillNextGap(shown, answer) >= 0 && filled < 100) ++filled;
    EXPECT_EQ(filled, 5);
    EXPECT_EQ(shown, answer);
    EXPECT_EQ(FillNextGap(shown, answer), -1);
    // A shown text longer than its answer never reads past the answer.
    QString odd = Masks(3);
    EXPECT_EQ(FillNextGap(odd, QStringLiteral("ab")), 0);
    EXPECT_EQ(FillNextGap(odd, QStringLiteral("ab")), 1);
    EXPECT_EQ(FillNextGap(odd, QStringLiteral("ab")), -1);
}

TEST(LetterKitRuns, RunsOfKLettersSkipNonLetters)
{
    const QString letters = GameLetters(LetterSet::Common, 0);
    const auto places = [&](const QString& answer, int k, int offset) { return HiddenRun(answer, letters, k, offset); };
    const auto upTo = [](int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(i);
        return v;
    };
    // K = 30, 15, 12 and 10, with answers of K - 1, K and K + 1 letters.
    for (int k : {30, 15, 12, 10}) {
        SCOPED_TRACE(k);
        for (int n : {k - 1, k}) EXPECT_EQ(places(QString(n, u'x'), k, 5), upTo(n));
        const QString longer(k + 1, u'x');
        EXPECT_EQ(places(longer, k, 0), upTo(k));
        std::vector<int> shifted = upTo(k);
        for (int& p : shifted) ++p;
        EXPECT_EQ(places(longer, k, 1), shifted);
    }
    // Non-letters push the run on: the places need not be consecutive.
    EXPECT_EQ(places(QStringLiteral("ab cd-ef gh"), 5, 0), (std::vector<int>{0, 1, 3, 4, 6}));
    EXPECT_EQ(places(QStringLiteral("ab cd-ef gh"), 5, 2), (std::vector<int>{3, 4, 6, 7, 9}));
    // An offset too near the end gives fewer places, none past the end.
    EXPECT_EQ(places(QStringLiteral("abcdefghijkl"), 10, 5), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(places(QStringLiteral("abc   "), 2, 3).empty());
    EXPECT_EQ(MaskPlaces(QStringLiteral("ab cd"), {1, 3, 9}), QStringLiteral("a") + kMask + u' ' + kMask + u'd');
}

TEST(LetterKitRuns, OffsetsStayInsideTheRoom)
{
    SetRandomSeed(54);
    for (int k : {30, 15, 12, 10}) {
        EXPECT_EQ(DrawRunOffset(k, k), 0);
        EXPECT_EQ(DrawRunOffset(k - 3, k), 0);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int o = DrawRunOffset(k + 4, k);
            EXPECT_GE(o, 0);
            EXPECT_LT(o, 4);
            seen.insert(o);
        }
        EXPECT_EQ(seen.size(), 4u);
    }
    // Any drawn offset leaves room for the whole run (k letters after it).
    const QString letters = GameLetters(LetterSet::Common, 0);
    const QString answer = QStringLiteral("the quick, brown fox - jumps over the lazy dog");
    const int n = static_cast<int>(LettersOf(answer, letters).size());
    for (int o = 0; o < n - 12; ++o) EXPECT_EQ(HiddenRun(answer, letters, 12, o).size(), 12u) << o;
}

} // namespace letterkit
