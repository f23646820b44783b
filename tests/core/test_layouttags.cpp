/*
 * Pins down the text form of layout tags and the arithmetic that scales a window's controls with
 * them. A tag is one string holding a control's own tag, a visibility digit and its geometry at
 * design size. Placing multiplies that geometry by the scale and adds the centring offset to
 * horizontal positions; the rewriters subtract the offset and divide by the scale, so a moved
 * control still stores design values. ComputeLayoutScale and its pixel variant yield the scale and
 * offset that placing takes. Case tables print a row's label on failure, and the EXPECT checks let
 * the remaining rows run.
 */
#include "core/services/layout/LayoutMath.h"
#include "core/services/layout/LayoutTags.h"
#include <QLocale>
#include <gtest/gtest.h>
#include <clocale>

using namespace qv;

namespace {
// Keywords and numbers run together without separators, so a number ends where the next keyword
// begins. The font part is optional and comes last, which makes height the last number of kImage.
const QString kLabel = QStringLiteral("gen-1vis1left240top600width3000height495font12");
const QString kImage = QStringLiteral("gen-1vis1left240top600width3000height495");
// The keywords of a line end in a digit themselves: X1120 is X1 with 120, X211880 is X2 with
// 11880, and Y1900 is Y1 with 900.
const QString kLine = QStringLiteral("gen7vis1X1120X211880Y1900Y2900");
} // namespace

TEST(LayoutTags, FirstTagsOfBoxesAndLines)
{
    EXPECT_EQ(MakeBoxTag(QString(), 240, 600, 3000, 495, 12), kLabel);
    EXPECT_EQ(MakeBoxTag(QString(), 240, 600, 3000, 495, std::nullopt), kImage);
    // The arguments go x1, x2, y1, y2, both horizontal ends first, not point by point.
    EXPECT_EQ(MakeLineTag(QStringLiteral("7"), 120, 11880, 900, 900), kLine);
    // A fraction below one is written without its leading zero, 0.5 as ".5", so the readers have
    // to accept that form too.
    EXPECT_EQ(MakeBoxTag(QStringLiteral("3"), -600, 0.5, 10, 10, 8.25),
              QStringLiteral("gen3vis1left-600top.5width10height10font8.25"));
    // An empty design tag becomes "-1", which is then the own tag.
    EXPECT_EQ(GetOwnTag(MakeBoxTag(QString(), 0, 0, 10, 10, std::nullopt)), QStringLiteral("-1"));
    EXPECT_EQ(GetOwnTag(kLine), QStringLiteral("7"));
    EXPECT_EQ(GetOwnTag(MakeLineTag(QString(), 0, 1, 0, 1)), QStringLiteral("-1"));
}

TEST(LayoutTags, OwnTagIsReplacedKeepingTheRest)
{
    const QString t = QStringLiteral("gen-1vis1left0top0width10height10");
    const QString done = SetOwnTag(t, QStringLiteral("Done"));
    EXPECT_EQ(done, QStringLiteral("genDonevis1left0top0width10height10"));
    EXPECT_EQ(GetOwnTag(done), QStringLiteral("Done"));
    // Setting an empty own tag really leaves it empty; only the Make functions turn an empty one
    // into "-1".
    EXPECT_EQ(GetOwnTag(SetOwnTag(done, QString())), QString());
    // The visibility digit and the own tag change independently: hiding first and renaming
    // afterwards keeps the 0.
    EXPECT_EQ(SetOwnTag(SetTagVisibleDigit(t, false), QStringLiteral("12")),
              QStringLiteral("gen12vis0left0top0width10height10"));
    // Geometry is untouched by the own tag.
    EXPECT_EQ(GetTagLeft(done), 0);
    EXPECT_EQ(ReadBoxTag(SetOwnTag(kLabel, QStringLiteral("42"))).width, 3000);
}

TEST(LayoutTags, VisibilityDigit)
{
    // A first tag is visible whatever the control's visibility.
    EXPECT_TRUE(IsTagVisibleText(MakeBoxTag(QString(), 0, 0, 1, 1, 9)));
    const QString hidden = SetTagVisibleDigit(kLabel, false);
    EXPECT_EQ(hidden, QStringLiteral("gen-1vis0left240top600width3000height495font12"));
    EXPECT_FALSE(IsTagVisibleText(hidden));
    EXPECT_TRUE(IsTagVisibleText(SetTagVisibleDigit(hidden, true)));
    // Hiding and showing again gives back the identical string, so toggling costs no geometry or
    // font.
    EXPECT_EQ(SetTagVisibleDigit(hidden, true), kLabel);
    // Only a character reading as 1 counts.
    EXPECT_FALSE(IsTagVisibleText(QStringLiteral("gen-1visxleft0")));
    // The tag stops right after the keyword, so there is no digit to read and the result is
    // hidden.
    EXPECT_FALSE(IsTagVisibleText(QStringLiteral("gen-1vis")));
    EXPECT_FALSE(IsTagVisibleText(QStringLiteral("not a tag")));
}

TEST(LayoutTags, ReadingRoundsGeometryHalvesToEven)
{
    // hasFont tells a tag without a font part from one whose font reads as 0, as with the bare
    // "font" that ends the fifth row.
    struct Case { const char* tag; int left, top, width, height; double font; bool hasFont; };
    // A number is read as far as it makes sense: "12abc" gives 12, "1e" gives 1, and no digits
    // give 0. Halves go to the even neighbour, so .5 becomes 0, while 1.5 and 2.5 both become 2.
    // In the last row 1e999, too large even for a double, reads as 0, whereas 9e99 is a valid
    // double and is clamped to the int limits.
    const Case cases[] = {
        {"gen-1vis1left240top600width3000height495font12", 240, 600, 3000, 495, 12, true},
        {"gen-1vis1left240top600width3000height495", 240, 600, 3000, 495, 0, false},
        {"gen-1vis1left.5top1.5width2.5height-2.5font9.75", 0, 2, 2, -2, 9.75, true},
        {"gen-1vis1left200.666666666667top-600width1e3height1.5E2font.5", 201, -600, 1000, 150, 0.5, true},
        {"gen-1vis1lefttopxwidth+7height12abcfont", 0, 0, 7, 12, 0, true},
        {"gen-1vis1left5.top-.5width3e+2height1e-5font1e", 5, 0, 300, 0, 1, true},
        {"gen-1vis1left1e999top9e99width-9e99height3", 0, 2147483647, -2147483647 - 1, 3, 0, false},
    };
    for (const Case& c : cases) {
        const TagBox b = ReadBoxTag(QString::fromLatin1(c.tag));
        EXPECT_EQ(b.left, c.left) << c.tag;
        EXPECT_EQ(b.top, c.top) << c.tag;
        EXPECT_EQ(b.width, c.width) << c.tag;
        EXPECT_EQ(b.height, c.height) << c.tag;
        EXPECT_DOUBLE_EQ(b.font, c.font) << c.tag;
        EXPECT_EQ(b.hasFont, c.hasFont) << c.tag;
        // The single-value readers must agree with ReadBoxTag on malformed and huge numbers as
        // well.
        EXPECT_EQ(GetTagLeft(QString::fromLatin1(c.tag)), c.left) << c.tag;
        EXPECT_EQ(GetTagTop(QString::fromLatin1(c.tag)), c.top) << c.tag;
    }
    const auto l = ReadLineTag(kLine);
    EXPECT_EQ(l.x1, 120);
    EXPECT_EQ(l.x2, 11880);
    EXPECT_EQ(l.y1, 900);
    EXPECT_EQ(l.y2, 900);
    // The text splits as X1 0.5, X2 -1.5, Y1 3.5 and Y2 2.5, and each half goes to its even
    // neighbour on either side of zero.
    const auto half = ReadLineTag(QStringLiteral("gen-1vis1X10.5X2-1.5Y13.5Y22.5"));
    EXPECT_EQ(half.x1, 0);
    EXPECT_EQ(half.x2, -2);
    EXPECT_EQ(half.y1, 4);
    EXPECT_EQ(half.y2, 2);
}

TEST(LayoutTags, RewritersStoreDesignValues)
{
    struct Case { const char* what; QString got; const char* want; };
    // Only horizontal positions lose the offset before the division: left 1000 at scale 2 with
    // offset 600 stores (1000 - 600) / 2 = 200, while top 900 at scale 2 stores 450. Results may
    // be negative, as 100 - 600 = -500, and keep up to 15 significant digits, as 301 / 1.5 shows.
    // Both ends of a line are shifted: (24360 - 1000) / 2 = 11680.
    const Case cases[] = {
        {"top 300 at 1.5", SetTagTop(kLabel, 300, 1.5), "gen-1vis1left240top200width3000height495font12"},
        {"top 301 at 1.5", SetTagTop(kLabel, 301, 1.5), "gen-1vis1left240top200.666666666667width3000height495font12"},
        {"left 1000 at 2 offset 600", SetTagLeft(kLabel, 1000, 2, 600), "gen-1vis1left200top600width3000height495font12"},
        {"left left of the offset", SetTagLeft(kImage, 100, 1, 600), "gen-1vis1left-500top600width3000height495"},
        {"width", SetTagWidth(kLabel, 1500, 0.5), "gen-1vis1left240top600width3000height495font12"},
        {"height of a label keeps the font", SetTagHeight(kLabel, 400, 2), "gen-1vis1left240top600width3000height200font12"},
        {"height of an image ends the tag", SetTagHeight(kImage, 400, 2), "gen-1vis1left240top600width3000height200"},
        {"left and top", SetTagLeftTop(kLabel, 1600, 900, 2, 600), "gen-1vis1left500top450width3000height495font12"},
        {"size of a label", SetTagSize(kLabel, 600, 300, 1.5), "gen-1vis1left240top600width400height200font12"},
        {"size of an image", SetTagSize(kImage, 600, 300, 1.5), "gen-1vis1left240top600width400height200"},
        {"font 10 at 0.8", SetTagFontSize(kLabel, 10, 0.8), "gen-1vis1left240top600width3000height495font12.5"},
        {"line", SetTagLine(kLine, 1240, 24360, 1800, 1800, 2, 1000), "gen7vis1X1120X211680Y1900Y2900"},
        {"own tag and digit kept", SetTagTop(QStringLiteral("genDonevis0left1top2width3height4"), 9, 3),
         "genDonevis0left1top3width3height4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.want)) << c.what;

    // The stored text keeps the fraction 200.666666666667; rounding to 201 happens only on
    // reading.
    EXPECT_EQ(GetTagTop(SetTagTop(kLabel, 301, 1.5)), 201);
    EXPECT_DOUBLE_EQ(ReadBoxTag(SetTagFontSize(kLabel, 10, 0.8)).font, 12.5);
}

TEST(LayoutTags, RewritersLeaveForeignTagsAlone)
{
    // A tag lacking a needed keyword, or a layout without a usable scale, keeps its tag.
    const QString plain = QStringLiteral("7");
    EXPECT_EQ(SetTagTop(plain, 10, 1), plain);
    EXPECT_EQ(SetTagLeft(plain, 10, 1, 0), plain);
    EXPECT_EQ(SetTagFontSize(kImage, 10, 1), kImage);
    // A box tag has no X1 to Y2 keywords, so the line rewriter returns it unchanged.
    EXPECT_EQ(SetTagLine(kLabel, 1, 2, 3, 4, 1, 0), kLabel);
    // Rewriting divides by the scale, so zero, negative and NaN scales must leave the tag as it
    // was.
    EXPECT_EQ(SetTagTop(kLabel, 300, 0), kLabel);
    EXPECT_EQ(SetTagWidth(kLabel, 300, -1), kLabel);
    EXPECT_EQ(SetTagSize(kLabel, 300, 300, std::nan("")), kLabel);
    // Reading a missing keyword gives 0 and no error, so a caller can't tell it from a stored 0.
    EXPECT_EQ(ReadBoxTag(plain).width, 0);
    // The text is shorter than the "gen" prefix, so the reader must cope with running out of
    // characters.
    EXPECT_EQ(GetOwnTag(QStringLiteral("ge")), QString());
}

// Puts the process under German number formatting, where the decimal separator is a comma, and
// restores it afterwards. Both the Qt default locale and the C runtime's numeric locale are
// switched, since number conversions may follow either. They are process-wide, so leaving them
// changed would affect later tests.
class LayoutTagsGermanLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A null locale only queries the current setting. The returned text may be overwritten by
        // the next setlocale call, so it is copied into savedC_ before the switch.
        const char* c = std::setlocale(LC_NUMERIC, nullptr);
        savedC_ = c ? c : "C";
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // takes effect only where installed
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }
    QLocale saved_;
    std::string savedC_;
};

TEST_F(LayoutTagsGermanLocale, NumbersKeepThePoint)
{
    // A comma in the tag would end the number early on reading: "1234,5" would lose its fraction,
    // and the tag would differ between machines.
    const QString t = MakeBoxTag(QString(), 1234.5, 600, 12000, 495, 9.75);
    EXPECT_EQ(t, QStringLiteral("gen-1vis1left1234.5top600width12000height495font9.75"));
    const TagBox b = ReadBoxTag(t);
    EXPECT_DOUBLE_EQ(b.font, 9.75);
    // 1234.5 lies halfway and goes to the even 1234.
    EXPECT_EQ(b.left, 1234);
    EXPECT_EQ(b.width, 12000);
    EXPECT_EQ(SetTagTop(t, 301, 1.5), QStringLiteral("gen-1vis1left1234.5top200.666666666667width12000height495font9.75"));
    EXPECT_EQ(GetTagTop(SetTagTop(t, 301, 1.5)), 201);
}

namespace {
// A window designed with an outer width of 12240 and an inner area of 12000 x 9000.
LayoutInput Window(double scaleWidth, double scaleHeight, double outerWidth)
{
    // The scale is taken from the inner sizes and centring from the outer width, so the two widths
    // have to be set consistently; here the outer one is 240 larger.
    LayoutInput in;
    in.scaleWidth = scaleWidth;
    in.scaleHeight = scaleHeight;
    in.outerWidth = outerWidth;
    in.designWidth = 12240;
    in.designScaleWidth = 12000;
    in.designScaleHeight = 9000;
    return in;
}
} // namespace

TEST(LayoutMath, ScaleAndCentringOffset)
{
    // In these rows passes is 1 for a maximised or minimised window and 2 otherwise, even where no
    // scale can be computed.
    struct Case { const char* what; LayoutInput in; double scale; int offsetX; int passes; };
    // Full screen takes 390 off the height before dividing: (9390 - 390) / 9000 = 1. The same
    // window without the flag gives 9390 / 9000, and the larger scale shrinks the offset from 6000
    // to 5740.
    LayoutInput fullScreen = Window(24000, 9390, 24000);
    fullScreen.designWidth = 12000;
    fullScreen.fullScreen = true;
    LayoutInput notFull = fullScreen;
    notFull.fullScreen = false;
    // The inner sizes stay 0 on purpose: the result has to come from the screen size. The height
    // ratio (10800 - 390) / 9000 is below the width ratio 1.6 and decides, and the offset is
    // (19200 - 12240 * 10410 / 9000) / 2 = 2521.2, rounded to 2521.
    LayoutInput maxFull = Window(0, 0, 0);
    maxFull.state = LayoutInput::Maximised;
    maxFull.fullScreen = true;
    maxFull.screenWidth = 19200;
    maxFull.screenHeight = 10800;
    LayoutInput maxFullTall = maxFull;
    maxFullTall.screenWidth = 9600;
    maxFullTall.screenHeight = 14400;
    LayoutInput maxNormal = maxFull;
    maxNormal.fullScreen = false;
    LayoutInput minimised = Window(0, 0, 0);
    minimised.state = LayoutInput::Minimised;
    LayoutInput noArea = Window(0, 9000, 240);
    LayoutInput noDesign = Window(12000, 9000, 12240);
    noDesign.designScaleWidth = 0;
    // The smaller of the width and height ratios wins, so the whole design fits. The offset is
    // half of what the outer width has left over: at 30000 by 13500 the scale is 1.5, giving
    // (30240 - 12240 * 1.5) / 2 = 5940. A negative remainder counts as 0: the taller window would
    // get (18240 - 18360) / 2 = -60. Without a usable inner or design width the scale falls back
    // to 1.
    const Case cases[] = {
        {"design size", Window(12000, 9000, 12240), 1, 0, 2},
        {"twice as wide", Window(24240, 9000, 24480), 1, 6120, 2},
        {"twice as high", Window(12000, 18000, 12240), 1, 0, 2},
        {"half size, same shape", Window(6000, 4500, 6120), 0.5, 0, 2},
        {"taller: the width decides", Window(18000, 20000, 18240), 1.5, 0, 2},
        {"wider: the height decides and centres", Window(30000, 13500, 30240), 1.5, 5940, 2},
        {"full screen keeps 390 free", fullScreen, 1, 6000, 2},
        {"same window outside full screen", notFull, 9390.0 / 9000, 5740, 2},
        {"offset 6120.5 to even", Window(24241, 9000, 24481), 1, 6120, 2},
        {"offset 6121.5 to even", Window(24243, 9000, 24483), 1, 6122, 2},
        {"height rounded half to even", Window(30000, 9000.5, 30240), 1, 9000, 2},
        {"maximised full screen, wide screen", maxFull, 10410.0 / 9000, 2521, 1},
        {"maximised full screen, tall screen", maxFullTall, 0.8, 0, 1},
        {"maximised outside full screen", maxNormal, 1, 0, 1},
        {"minimised", minimised, 1, 0, 1},
        {"no inner width", noArea, 1, 0, 2},
        {"no design width", noDesign, 1, 0, 2},
    };
    for (const Case& c : cases) {
        const LayoutResult r = ComputeLayoutScale(c.in);
        EXPECT_DOUBLE_EQ(r.scale, c.scale) << c.what;
        EXPECT_EQ(r.offsetX, c.offsetX) << c.what;
        EXPECT_EQ(r.passes, c.passes) << c.what;
    }
}

// The pixel variant cuts sizes to whole pixels of 15 units and then rounds the ratio down to a
// multiple of 1/15, so the scaled design never outgrows the window.
TEST(LayoutMath, PixelScaleSnapsToFifteenths)
{
    struct Case { const char* what; LayoutInput in; double scale; int offsetX; };
    LayoutInput fullScreen = Window(24000, 9390, 24000);
    fullScreen.designWidth = 12000;
    fullScreen.fullScreen = true;
    LayoutInput maxFull = Window(0, 0, 0);
    maxFull.state = LayoutInput::Maximised;
    maxFull.fullScreen = true;
    maxFull.screenWidth = 9600;
    maxFull.screenHeight = 14400;
    // 15360 units are 1024 pixels against 800, ratio 1.28; times 15 that is 19.2, cut to 19/15.
    // Cutting also takes 0.99 down to 14/15, so a window slightly below design size shrinks by a
    // full step.
    const Case cases[] = {
        {"design size", Window(12000, 9000, 12240), 1, 0},
        {"width ratio 1.28", Window(15360, 20000, 15600), 19.0 / 15, 0},
        {"width ratio 0.99", Window(11880, 10000, 12120), 14.0 / 15, 0},
        // 10000 is 666 whole pixels: ratio 1.11, snapped to 16/15; the offset uses the snapped scale.
        {"height decides", Window(24240, 10000, 24480), 16.0 / 15, 5712},
        {"full screen", fullScreen, 1, 6000},
        {"maximised full screen", maxFull, 12.0 / 15, 0},
    };
    for (const Case& c : cases) {
        const LayoutResult r = ComputeLayoutScalePixels(c.in);
        EXPECT_DOUBLE_EQ(r.scale, c.scale) << c.what;
        EXPECT_EQ(r.offsetX, c.offsetX) << c.what;
    }
    LayoutInput tiny = Window(12000, 9000, 12240);
    tiny.designScaleWidth = 10; // less than a pixel
    EXPECT_DOUBLE_EQ(ComputeLayoutScalePixels(tiny).scale, 1);
}

TEST(LayoutMath, PlacingFromTags)
{
    const QString label = QStringLiteral("gen-1vis1left100top200width300height400font10");
    const QString noFont = QStringLiteral("gen-1vis1left100top200width300height400font0");
    const QString image = QStringLiteral("gen-1vis1left100top200width300height400");
    const auto o = std::optional<double>();
    // An empty optional means that this value of the control is to be left alone, which is
    // different from 0.
    struct Case {
        const char* what; TagKind kind; QString tag;
        std::optional<double> left, top, width, height, font;
    };
    // With scale 1.5 and offset 500, left is 100 * 1.5 + 500 = 650, and top is 200 * 1.5 = 300
    // without an offset. The media player keeps the tag's height of 400 inside a scaled space of
    // 600, so its top moves down by half the difference, to 400. A font of 0 yields no font size.
    const Case cases[] = {
        {"label", TagKind::Label, label, 650, 300, 450, 600, 15},
        {"label without font size", TagKind::Label, noFont, 650, 300, 450, 600, o},
        {"text box", TagKind::TextLike, label, 650, 300, 450, 600, 15},
        {"option button keeps its width", TagKind::OptionOrCheck, label, 650, 300, o, 600, 15},
        {"picture", TagKind::Picture, image, 650, 300, 450, 600, o},
        {"media player keeps its height, centred", TagKind::MediaPlayer, image, 650, 400, 450, o, o},
        {"scroll bar keeps its width", TagKind::VScrollBar, image, 650, 300, o, 600, o},
        {"other controls are not moved", TagKind::None, label, o, o, o, o, o},
    };
    for (const Case& c : cases) {
        const PlacedBox p = PlaceFromTag(c.kind, c.tag, 1.5, 500);
        EXPECT_EQ(p.left, c.left) << c.what;
        EXPECT_EQ(p.top, c.top) << c.what;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
        EXPECT_EQ(p.font, c.font) << c.what;
        EXPECT_FALSE(p.x1) << c.what;
    }

    // A line fills only the end points and leaves the box values empty; the offset goes on both x
    // values and on neither y.
    const PlacedBox line = PlaceFromTag(TagKind::Line, kLine, 2, 1000);
    EXPECT_FALSE(line.left);
    EXPECT_EQ(line.x1, 1240);
    EXPECT_EQ(line.x2, 24760);
    EXPECT_EQ(line.y1, 1800);
    EXPECT_EQ(line.y2, 1800);

    // At design size every control goes back to its tag's values, unrounded products kept.
    const PlacedBox back = PlaceFromTag(TagKind::Label, kLabel, 1, 0);
    EXPECT_EQ(back.left, 240);
    EXPECT_EQ(back.top, 600);
    EXPECT_EQ(back.width, 3000);
    EXPECT_EQ(back.height, 495);
    EXPECT_EQ(back.font, 12);
    // Placed values stay fractional; only the numbers read from the tag are rounded.
    const PlacedBox third = PlaceFromTag(TagKind::Picture, image, 1.0 / 3, 0);
    EXPECT_DOUBLE_EQ(*third.left, 100.0 / 3);

    // A rewritten tag places the control where the window put it.
    const QString moved = SetTagLeftTop(label, 2000, 950, 1.5, 500);
    // The left edge survives exactly, since (2000 - 500) / 1.5 = 1000. The top becomes 950 / 1.5 =
    // 633.33, is read as 633 and placed at 633 * 1.5, half a unit higher than it was.
    const PlacedBox again = PlaceFromTag(TagKind::Label, moved, 1.5, 500);
    EXPECT_EQ(again.left, 2000);
    EXPECT_EQ(again.top, 949.5); // 633.33 read back as 633
}

TEST(LayoutMath, FirstWindowPosition)
{
    struct Case { double height; int top; };
    // The top is half of what the screen height exceeds 8714 by, halves to even: 8715 gives 0.5
    // and so 0, 8717 gives 1.5 and so 2. A height of 9000 is a case of its own with -120, where
    // the formula would give 143.
    const Case tops[] = {{9000, -120}, {11520, 1403}, {8714, 0}, {16200, 3743}, {8715, 0}, {8717, 2}};
    for (const Case& c : tops)
        EXPECT_EQ(SavedTopForScreen(c.height), c.top) << c.height;
    struct LCase { double width; int left; };
    // The left edge centres a width of 12000 with the same rounding. It isn't held at 0: a screen
    // of 9600 gives -1200, so the window overhangs equally on both sides.
    const LCase lefts[] = {{12000, 0}, {15360, 1680}, {28800, 8400}, {12001, 0}, {12003, 2}, {9600, -1200}};
    for (const LCase& c : lefts)
        EXPECT_EQ(SavedLeftForScreen(c.width), c.left) << c.width;
}
