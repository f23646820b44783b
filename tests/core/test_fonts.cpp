#include "support/QvTest.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/fonts/TextMeasurer.h"
#include <QFontMetrics>
#include <QElapsedTimer>

using namespace qv;

namespace {

// Every character is `points` x 10 twips wide and a line is `points` x 20 twips high.
class FixedWidthMeasurer : public TextMeasurer {
public:
    mutable QStringList measured;
    double TextWidth(const QString& text, const MeasureFont& f) const override
    {
        measured << text;
        qsizetype widest = 0;
        for (const QString& line : TextLines(text))
            widest = std::max(widest, line.size());
        return static_cast<double>(widest) * f.points * 10;
    }
    double TextHeight(const QString& text, const MeasureFont& f) const override
    {
        return static_cast<double>(TextLines(text).size()) * f.points * 20;
    }
};

class FontsTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        auto m = std::make_unique<FixedWidthMeasurer>();
        measurer = m.get();
        setTextMeasurer(std::move(m));
    }
    void TearDown() override
    {
        setTextMeasurer(nullptr);
        QvTest::TearDown();
    }
    FixedWidthMeasurer* measurer = nullptr;
};

struct FitCase {
    const char* name;
    const char* text;
    double width, height, start;
    int expected;
};

} // namespace

// At 12 points a character is 120 twips wide and a line 240 high.
TEST_F(FontsTest, FitFontSizeCases)
{
    const FitCase cases[] = {
        // "Hello" is 600 wide: one line, whatever the box's height.
        {"one line ignores the height", "Hello", 1000, 10, 12, 12},
        // 1680 wide in a 1350 limit: greedy lines "aaaa bbbb " and "cccc", 480 high <= 540.
        {"greedy two lines fit", "aaaa bbbb cccc", 1500, 600, 12, 12},
        // The same two lines are 480 high over a 450 limit: 11.5 gives 460, 11 gives 440.
        {"height limit shrinks", "aaaa bbbb cccc", 1500, 500, 12, 11},
        // One word of 10 characters: 1200 at 12 over 1170; 1150 at 11.5 fits -> 12.
        {"11.5 rounds to 12", "abcdefghij", 1300, 1000, 12, 12},
        // 1100 at 11 over 1080; 1050 at 10.5 fits -> 10.
        {"10.5 rounds to 10", "abcdefghij", 1200, 1000, 12, 10},
        // The start size is a whole number.
        {"start size is whole", "ab", 5000, 5000, 10.5, 10},
        // A box with no width: nothing fits, the search stops at the floor.
        {"empty box ends at the floor", "word", 0, 0, 12, 1},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitFontSize(QString::fromUtf8(c.text), c.width, c.height, c.start, 0), c.expected) << c.name;
}

TEST_F(FontsTest, FitFontSizeBreaksGreedily)
{
    // Breaking at the first space that fits would give three lines ("aaaa ", "bbbb ",
    // "cccc"), 720 high over the 540 limit; greedy lines keep 12 points.
    EXPECT_EQ(FitFontSize(QStringLiteral("aaaa bbbb cccc"), 1500, 600, 12, 0), 12);
    // Three lines of 240 need 720; the box allows 0.9 x 800 = 720 -> not more than, fits.
    EXPECT_EQ(FitFontSize(QStringLiteral("aaaa bbbb cccc dddd eeee"), 1500, 800, 12, 0), 12);
}

TEST_F(FontsTest, FitFontSizeMeasuresHiddenLettersAsX)
{
    const QString masked = QStringLiteral("ab") + QChar(kMaskCharacter) + QStringLiteral("d");
    FitFontSize(masked, 5000, 5000, 12, -1);
    ASSERT_FALSE(measurer->measured.isEmpty());
    for (const QString& s : measurer->measured)
        EXPECT_FALSE(s.contains(QChar(kMaskCharacter)));
    EXPECT_TRUE(measurer->measured.contains(QStringLiteral("abXd")));
}

TEST_F(FontsTest, LongWordStopsAtTheFloor)
{
    const QString word(2000, u'w');
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(FitFontSize(word, 3000, 3000, 24, 0), 1);
    EXPECT_EQ(FitFontSizeLong(word, 3000, 3000, 24, 0), 2);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST_F(FontsTest, FitFontSizeLongCases)
{
    const FitCase cases[] = {
        // Two words that fit on one line keep the start size.
        {"two words on one line", "aaaa bbbb", 2000, 300, 12, 12},
        // One word that fits keeps it too.
        {"one word", "abcdef", 2000, 300, 12, 12},
        // One word wider than the box shrinks until it fits: 6 x 10 x 15.5 = 930 < 950,
        // and 15.5 rounds to 16.
        {"one wide word shrinks", "abcdef", 1000, 5000, 20, 16},
        // Nothing fits: the search stops at 2 points and takes that layout.
        {"floor of two", "abcdef", 10, 10, 12, 2},
        // A start size below the floor is kept.
        {"start below two", "abcdef", 10, 10, 1, 1},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitFontSizeLong(QString::fromUtf8(c.text), c.width, c.height, c.start, 0), c.expected) << c.name;
}

TEST_F(FontsTest, FitFontSizeLongCountsLinesOfALongText)
{
    // 60 words of 4 letters: at 10 points a word and its space are 500 twips; in a box of
    // 4000 (limit 3800) a line holds 7 words, so 60 words need 9 lines of 200 = 1800.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word");
    const QString text = words.join(u' ');
    EXPECT_EQ(FitFontSizeLong(text, 4000, 2300, 10, 0), 10);
    // With room for fewer lines the size goes down.
    EXPECT_LT(FitFontSizeLong(text, 4000, 1500, 10, 0), 10);
}

TEST_F(FontsTest, LowerCaseTextCentralEuropean)
{
    state().FontCharset = 238;
    const QString capitals = DecodeSingleByte(QByteArray("\xA5\xA3\x8F\xAF\x8D\xBC\x9F", 7), CodePage::Windows1250);
    EXPECT_EQ(EncodeSingleByte(LowerCaseText(capitals), CodePage::Windows1250),
              QByteArray("\xB9\xB3\x9F\xBF\x9D\xBE\x9F", 7));
    EXPECT_EQ(LowerCaseText(QStringLiteral("ŚWIĘTO Żółw")), QStringLiteral("święto żółw"));

    state().FontCharset = 0;
    EXPECT_EQ(LowerCaseText(QStringLiteral("ÀBÇ Déjà")), QStringLiteral("àbç déjà"));
}

namespace {
class frmFontsProbe : public Form {
    QV_FORM(frmFontsProbe)
public:
    VbLabel Label1{this};
    VbTextBox Text1{this};
    VbCommandButton Command1{this};
    VbShape Shape1{this};
    frmFontsProbe()
    {
        for (VbControl* c : std::initializer_list<VbControl*>{&Label1, &Text1, &Command1}) {
            c->setFontName(QStringLiteral("Courier"));
            c->setFontSize(14.25);
            c->setFontBold(true);
            c->setFontItalic(true);
        }
    }
};
} // namespace

TEST_F(FontsTest, SetFormFontsSetsArialAndCharsetOnly)
{
    state().FontCharset = 238;
    frmFontsProbe f;
    SetFormFonts(f);
    for (VbControl* c : std::initializer_list<VbControl*>{&f.Label1, &f.Text1, &f.Command1}) {
        EXPECT_EQ(c->FontName(), QStringLiteral("Arial")) << ControlKindName(c->kind()).toStdString();
        EXPECT_EQ(c->FontCharset(), 238);
        EXPECT_EQ(c->FontSize(), 14.25);
        EXPECT_TRUE(c->FontBold());
        EXPECT_TRUE(c->FontItalic());
    }
    EXPECT_EQ(f.Shape1.FontCharset(), 0);
}

// The real measurer: Arial as the fonts of the system give it, at 96 dpi.
TEST(TextMeasurerTest, MeasuresLinesInTwips)
{
    setTextMeasurer(nullptr);
    TextMeasurer& m = textMeasurer();
    const MeasureFont plain{12, false, false}, bold{12, true, false};
    const double w = m.TextWidth(QStringLiteral("Hello world"), plain);
    EXPECT_GT(w, 0);
    EXPECT_EQ(std::fmod(w, 15.0), 0.0);   // whole pixels
    EXPECT_GT(m.TextWidth(QStringLiteral("Hello world"), bold), w);
    EXPECT_LT(m.TextWidth(QStringLiteral("Hello world"), MeasureFont{6, false, false}), w);
    // Lines: the widest line counts for the width, every line for the height.
    EXPECT_EQ(m.TextWidth(QStringLiteral("Hello world\rHi"), plain), w);
    EXPECT_EQ(m.TextHeight(QStringLiteral("a\r\nb\rc"), plain), 3 * m.TextHeight(QStringLiteral("a"), plain));
    EXPECT_EQ(m.TextHeight(QString(), plain), m.TextHeight(QStringLiteral("a"), plain));
    // Every kind of line end, empty lines and a last one: as many lines as TextLines gives.
    for (const QString& text : {QStringLiteral("a\n\r\nb"), QStringLiteral("\r\r"), QStringLiteral("a\n"),
                                QStringLiteral("\r\n\r\n"), QStringLiteral("a\n\rb\r\n")})
        EXPECT_EQ(m.TextHeight(text, plain), TextLines(text).size() * m.TextHeight(QStringLiteral("a"), plain))
            << text.toStdString();
    EXPECT_EQ(FontPixelSize(9), 12);
    EXPECT_EQ(FontPixelSize(9.75), 13);
    EXPECT_EQ(FontPixelSize(0.2), 1);
}

// A width measured again is the width the font gives, also once the measurer's store of
// widths has filled and been emptied, for plain, bold and several lines.
TEST(TextMeasurerTest, AWidthMeasuredAgainIsTheWidthTheFontGives)
{
    setTextMeasurer(nullptr);
    TextMeasurer& m = textMeasurer();
    const MeasureFont fonts[] = {{12, false, false}, {12, true, false}, {9.75, false, true}};
    const QStringList texts = {QStringLiteral("Hello world"), QStringLiteral("¿Qué desea?"), QStringLiteral("a\rlonger line"),
                               QString(), QStringLiteral("Hello world ")};
    const auto expected = [](const QString& text, const MeasureFont& font) {
        const QFontMetrics fm(MeasuringFont(font));
        int widest = 0;
        for (const QString& line : text.split(u'\r'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest * 15.0;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const MeasureFont& font : fonts)
            for (const QString& text : texts) {
                EXPECT_EQ(m.TextWidth(text, font), expected(text, font)) << text.toStdString();
                EXPECT_EQ(m.TextWidth(text, font), expected(text, font)) << "again: " << text.toStdString();
            }
        // More different texts than the store keeps.
        for (int i = 0; i < 25000; ++i)
            m.TextWidth(QStringLiteral("w%1").arg(i), fonts[0]);
        EXPECT_EQ(m.TextWidth(QStringLiteral("w24999"), fonts[0]), expected(QStringLiteral("w24999"), fonts[0]));
        EXPECT_EQ(m.TextWidth(QStringLiteral("w7"), fonts[0]), expected(QStringLiteral("w7"), fonts[0]));
    }
}

namespace test_fonts {

// The fitting as its rules read, step by step: every half point from the start size
// down, every line scanned from the far end, every rest measured whole. The fitter
// must give exactly its sizes.
struct SteppingFit {
    QString t;
    const TextMeasurer& m = textMeasurer();
    MeasureFont font;
    float wmax;

    QChar ch(int i) const { return t[i - 1]; }
    int len() const { return static_cast<int>(t.size()); }
    bool fits(const QString& s) const { return static_cast<float>(m.TextWidth(s, font)) < wmax; }
    QString rest(int start) const { return t.mid(start - 1); }
    int breakAt(int from, int start) const
    {
        for (int i = from; i >= start; --i)
            if (ch(i) == u' ' && fits(t.mid(start - 1, i - start) + u' ')) return i;
        return 0;
    }
};

QString Masked(const QString& text) { return QString(text).replace(QChar(kMaskCharacter), u'X'); }

int SteppingFitFontSize(const QString& text, double w, double h, double startSize, int bold)
{
    SteppingFit fit{Masked(text), textMeasurer(), MeasureFont{0, bold != 0, false}, static_cast<float>(0.9 * RoundHalfEven(w))};
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(h));
    for (double size = std::max(1.0, RoundHalfEven(startSize));; size -= 0.5) {
        fit.font.points = size;
        if (fit.fits(fit.t)) return static_cast<int>(RoundHalfEven(size));
        int start = 1, n = 0;
        bool widthFits = false;
        for (;;) {
            const int i = fit.breakAt(fit.len(), start);
            if (i == 0) {
                if (n > 0 && fit.fits(fit.rest(start))) {
                    ++n;
                    widthFits = true;
                }
                break;
            }
            ++n;
            start = i + 1;
            if (fit.fits(fit.rest(start))) {
                ++n;
                widthFits = true;
                break;
            }
        }
        if (widthFits && !(static_cast<float>(fit.m.TextHeight(fit.t, fit.font)) * static_cast<float>(n) > hmax))
            return static_cast<int>(RoundHalfEven(size));
        if (size <= 1) return 1;
    }
}

int SteppingFitFontSizeLong(const QString& text, double w, double h, double startSize, int bold)
{
    SteppingFit fit{Masked(text), textMeasurer(), MeasureFont{0, bold != 0, false}, static_cast<float>(0.95 * RoundHalfEven(w))};
    const float hmax = static_cast<float>(0.9 * RoundHalfEven(h));
    const int len = fit.len();
    for (double size = std::max(1.0, RoundHalfEven(startSize));; size -= 0.5) {
        const bool canShrink = size > 2;
        fit.font.points = size;
        int start = 1, n = 0;
        bool shrink = false;
        for (;;) {
            int d = std::min(len, start + 150);
            while (d >= start && fit.ch(d) != u' ') --d;
            while (d >= start && fit.ch(d) == u' ') --d;
            const int i = d >= start ? fit.breakAt(d, start) : 0;
            if (i != 0) {
                ++n;
                start = i + 1;
                if (len - start + 1 < 100 && fit.fits(fit.rest(start))) {
                    ++n;
                    break;
                }
                continue;
            }
            if (fit.fits(fit.rest(start))) ++n;
            else if (canShrink) shrink = true;
            break;
        }
        if (!shrink && (!(static_cast<float>(fit.m.TextHeight(fit.t, fit.font)) * static_cast<float>(n) > hmax) || !canShrink))
            return static_cast<int>(RoundHalfEven(size));
    }
}

// A passage of `words` words drawn from a fixed list, with line marks, an apostrophe,
// punctuation and the odd double space, as exercise texts have them.
QString Passage(int words, int seed)
{
    static const char* const kWords[] = {"The", "market", "opens", "early,", "and", "Anna", "buys", "bread", "apples",
                                         "while", "her", "brother's", "dog", "waits", "outside.", "Wow!", "a",
                                         "extraordinarily", "long", "Tuesday", "W", "il", "WAVE", "fjord", "Zürich"};
    QString text;
    unsigned state = 2166136261u ^ static_cast<unsigned>(seed);
    for (int i = 0; i < words; ++i) {
        state = state * 1664525u + 1013904223u;
        if (i) text += (state >> 29) == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
        text += QString::fromUtf8(kWords[(state >> 8) % std::size(kWords)]);
        if ((state >> 4) % 41 == 0) text += QStringLiteral("|vbCrLf|");
    }
    return text;
}

} // namespace test_fonts

TEST(TextFittingTest, FittedSizesEqualTheStepDownOnTheRealFonts)
{
    using namespace test_fonts;
    setTextMeasurer(nullptr);
    const QString masked = QStringLiteral("h") + QChar(kMaskCharacter) + QChar(kMaskCharacter) + QStringLiteral("se and garden");
    struct Case {
        const char* name;
        QString text;
        double width, height, start;
    } cases[] = {
        {"a caption on one line", QStringLiteral("Start"), 2000, 400, 14},
        {"a caption in a low box", QStringLiteral("Pictures and sounds"), 1500, 200, 20},
        {"a sentence in a small tile", QStringLiteral("Where does the train to the old harbour leave from?"), 2400, 900, 22},
        {"hidden letters", masked, 1200, 700, 18},
        {"one word wider than any line", QStringLiteral("extraordinarily"), 300, 3000, 24},
        {"two words", QStringLiteral("good morning"), 900, 2000, 30},
        {"an empty box", QStringLiteral("word"), 0, 0, 12},
        {"a turn with line breaks", QStringLiteral("Anna: Hello!\r\nBen: Hi, how are you today?"), 3000, 1200, 20},
        {"a dialogue of 60 words", Passage(60, 1), 6000, 2500, 30},
        {"150 words", Passage(150, 2), 9000, 4000, 20},
        {"500 words in the Space box", Passage(500, 3), 13000, 7000, 30},
        {"500 words in a narrow box", Passage(500, 4), 4000, 9000, 18},
        {"500 words, large start", Passage(500, 5), 14000, 8000, 60},
        {"a run of 400 characters without spaces", QString(400, u'w'), 3000, 3000, 24},
        {"a short passage in a small box", Passage(120, 7), 5000, 1500, 14},
    };
    for (const Case& c : cases) {
        for (int bold : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (bold ? ", bold" : ""));
            // Captions and turns are short: the step-down over a whole passage takes minutes.
            if (c.text.size() < 1000)
                EXPECT_EQ(FitFontSize(c.text, c.width, c.height, c.start, bold),
                          SteppingFitFontSize(c.text, c.width, c.height, c.start, bold));
            EXPECT_EQ(FitFontSizeLong(c.text, c.width, c.height, c.start, bold),
                      SteppingFitFontSizeLong(c.text, c.width, c.height, c.start, bold));
        }
    }
}

TEST(TextFittingTest, AFloorOnOrAboveTheStartIsTheSizeWithoutAFit)
{
    using namespace test_fonts;
    setTextMeasurer(nullptr);
    const QString text = Passage(500, 6);
    struct Case {
        double width, height, start, floor;
    } cases[] = {
        {13000, 7000, 18, 18},     // Space over 500 words: starts on its floor
        {13000, 7000, 18, 18.9},   // a floor scaled above the start
        {13000, 7000, 30, 18},     // fitted, then raised to the floor
        {60000, 60000, 30, 18},    // fitted, above the floor
        {13000, 7000, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const double fitted = FitFontSizeLong(text, c.width, c.height, c.start, 0);
        EXPECT_EQ(FitFontSizeLongAtLeast(text, c.width, c.height, c.start, 0, c.floor), std::max(fitted, c.floor));
    }
}
