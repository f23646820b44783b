// The box-grid engine on a recording printer: where cells, boxes and slots stand for
// the layouts the sheets use, the order cells fill in, the outlines (rules across the
// area, tripled heading rules, boxes with their slots) drawn also where nothing falls,
// texts centred line by line after fitting, pictures as centred squares.
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/services/media/Placeholders.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/BoxGrid.h"
#include "worksheets/frame/PageFrame.h"

namespace test_box_grid {

using namespace qv;
using namespace qv::sheets;
using platform::PagePrinter;
using platform::PrintedLine;
using platform::PrintedText;

namespace {

class BoxGridTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        state().PrintScale = 1;
        recorder = std::make_unique<qvtest::RecordingPrinter>();
        p = std::make_unique<PagePrinter>(*recorder, QStringLiteral("Office Laser"), QStringLiteral("Grid"));
    }
    // The page as printed.
    const platform::PrintedPage& printed()
    {
        if (!p->ended()) p->EndDoc();
        return recorder->page(0);
    }
    static bool Has(const std::vector<PrintedLine>& lines, const PrintedLine& l)
    {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }

    std::unique_ptr<qvtest::RecordingPrinter> recorder;
    std::unique_ptr<PagePrinter> p;
};

// Touching cards on a content area of odd size: cells cut to whole twips.
BoxGrid Cards()
{
    BoxGrid g;
    g.area = QRectF(500, 1800, 10500, 13703);
    g.rows = 4;
    g.columns = 3;
    g.wholeTwips = true;
    g.outline = BoxGrid::Rules;
    g.startSize = 20;
    return g;
}

// 32 small cards without an outline.
BoxGrid SmallCards()
{
    BoxGrid g = Cards();
    g.outline = BoxGrid::None;
    g.rows = 8;
    g.columns = 4;
    return g;
}

// Two columns of dominoes, two halves each, 300 apart, boxes 150 inside their rows.
BoxGrid Dominoes()
{
    BoxGrid g;
    g.area = QRectF(500, 1800, 10500, 13700);
    g.rows = 5;
    g.columns = 2;
    g.columnGap = 300;
    g.boxMarginY = 150;
    g.parts = 2;
    g.order = BoxGrid::ColumnByColumn;
    g.outline = BoxGrid::Boxes;
    g.startSize = 18;
    return g;
}

TEST_F(BoxGridTest, WhereCellsBoxesAndSlotsStand)
{
    const BoxGrid cards = Cards();
    EXPECT_EQ(cards.cellWidth(), 3500);
    EXPECT_EQ(cards.cellHeight(), 3425);   // 13703 / 4 cut
    EXPECT_EQ(cards.cell(2, 1), QRectF(4000, 1800 + 2 * 3425, 3500, 3425));
    EXPECT_EQ(cards.box(2, 1), cards.cell(2, 1));
    EXPECT_EQ(cards.fitBox(cards.slot(0, 0)), QSizeF(2975, 2911));   // 85 %, cut

    const BoxGrid dominoes = Dominoes();
    EXPECT_DOUBLE_EQ(dominoes.cellWidth(), (10500 - 300) / 2.0);
    EXPECT_DOUBLE_EQ(dominoes.cellHeight(), 2740);
    EXPECT_EQ(dominoes.cell(0, 1), QRectF(500 + 5100 + 300, 1800, 5100, 2740));
    EXPECT_EQ(dominoes.box(1, 0), QRectF(500, 1800 + 2740 + 150, 5100, 2740 - 300));
    EXPECT_EQ(dominoes.slot(1, 1, 1), QRectF(5900 + 2550, 1800 + 2740 + 150, 2550, 2440));
    const QSizeF fit = dominoes.fitBox(dominoes.slot(0, 0, 0));
    EXPECT_DOUBLE_EQ(fit.width(), 0.85 * 2550);
    EXPECT_DOUBLE_EQ(fit.height(), 0.85 * 2440);

    // The order cells fill in.
    const std::pair<int, int> rowByRow[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {3, 2}};
    const int rowIndexes[] = {0, 1, 2, 3, 11};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cards.place(rowIndexes[i]), rowByRow[i]) << rowIndexes[i];
    const std::pair<int, int> columnByColumn[] = {{0, 0}, {4, 0}, {0, 1}, {4, 1}};
    const int columnIndexes[] = {0, 4, 5, 9};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dominoes.place(columnIndexes[i]), columnByColumn[i]) << columnIndexes[i];
}

TEST_F(BoxGridTest, RulesRunAcrossTheWholeAreaOnEveryPage)
{
    const BoxGrid g = Cards();
    // Only two items: the grid is ruled whole all the same.
    const size_t next = PrintBoxGrid(*p, g, {BoxItem::Text("dog"), BoxItem::Text("pies")}, 0);
    EXPECT_EQ(next, 2u);
    const auto& lines = printed().lines;
    ASSERT_EQ(lines.size(), 3u + 2u);
    for (int r = 1; r < 4; ++r) EXPECT_TRUE(Has(lines, {500, 1800.0 + r * 3425, 11000, 1800.0 + r * 3425})) << r;
    for (int c = 1; c < 3; ++c) EXPECT_TRUE(Has(lines, {500.0 + c * 3500, 1800, 500.0 + c * 3500, 15503})) << c;
}

TEST_F(BoxGridTest, HeadingRulesAreTripledAndTheEdgesRuled)
{
    BoxGrid g = Cards();
    g.ruleEdges = true;
    g.headingGap = 10;
    PrintBoxOutline(*p, g);
    const auto& lines = printed().lines;
    EXPECT_EQ(lines.size(), (4u + 2u) + (3u + 2u));
    const double y1 = 1800 + 3425, x1 = 500 + 3500;
    for (double y : {1800.0, y1 - 10, y1, y1 + 10, 1800.0 + 3 * 3425}) EXPECT_TRUE(Has(lines, {500, y, 11000, y})) << y;
    for (double x : {500.0, x1 - 10, x1, x1 + 10}) EXPECT_TRUE(Has(lines, {x, 1800, x, 15503})) << x;
}

TEST_F(BoxGridTest, BoxesWithTheirSlotsStandWhereNothingFalls)
{
    const BoxGrid g = Dominoes();
    std::vector<BoxItem> halves;
    for (int i = 0; i < 3; ++i) halves.push_back(BoxItem::Text(QString::number(i)));
    EXPECT_EQ(PrintBoxGrid(*p, g, halves, 0), 3u);
    const platform::PrintedPage& page = printed();
    // Ten dominoes of five lines: top, bottom, left edge, middle, right edge.
    ASSERT_EQ(page.lines.size(), 10u * 5u);
    const QRectF last = g.box(4, 1);
    const PrintedLine* d = &page.lines[9 * 5];
    EXPECT_EQ(d[0], (PrintedLine{last.left(), last.top(), last.right(), last.top()}));
    EXPECT_EQ(d[1], (PrintedLine{last.left(), last.bottom(), last.right(), last.bottom()}));
    EXPECT_EQ(d[2], (PrintedLine{last.left(), last.top(), last.left(), last.bottom()}));
    EXPECT_DOUBLE_EQ(d[3].x1, last.center().x());
    EXPECT_EQ(d[4], (PrintedLine{last.right(), last.top(), last.right(), last.bottom()}));
    // Three halves: the first domino whole and the first half of the second, below it.
    ASSERT_EQ(page.texts.size(), 3u);
    EXPECT_LT(page.texts[0].x, g.slot(0, 0, 1).left());
    EXPECT_GT(page.texts[1].x, g.slot(0, 0, 1).left());
    EXPECT_GT(page.texts[2].y, g.box(1, 0).top());
    EXPECT_LT(page.texts[2].x, g.slot(1, 0, 1).left());
}

TEST_F(BoxGridTest, ItemsRunOnFromPageToPage)
{
    BoxGrid g = Cards();
    g.outline = BoxGrid::None;
    std::vector<BoxItem> cards;
    for (int i = 0; i < 30; ++i) cards.push_back(BoxItem::Text(QStringLiteral("card %1").arg(i)));
    size_t next = PrintBoxGrid(*p, g, cards, 0);
    EXPECT_EQ(next, 12u);
    p->NewPage();
    next = PrintBoxGrid(*p, g, cards, next);
    EXPECT_EQ(next, 24u);
    p->NewPage();
    next = PrintBoxGrid(*p, g, cards, next);
    EXPECT_EQ(next, 30u);
    p->EndDoc();
    EXPECT_EQ(recorder->texts(1).first(), QStringLiteral("card 12"));
    EXPECT_EQ(recorder->texts(2).size(), 6);
    // Row by row: card 13 right of card 12, card 15 below it.
    const auto& t = recorder->page(1).texts;
    EXPECT_GT(t[1].x, t[0].x);
    EXPECT_DOUBLE_EQ(t[1].y, t[0].y);
    EXPECT_GT(t[3].y, t[0].y);
}

TEST_F(BoxGridTest, TextsAreCentredLineByLine)
{
    const BoxGrid g = SmallCards();
    const QString longText = QStringLiteral("a rather long card text that cannot stand on one line of its card");
    PrintBoxGrid(*p, g, {BoxItem::Text(QStringLiteral("sun")), BoxItem(), BoxItem::Text(longText)}, 0);
    const platform::PrintedPage& page = printed();
    ASSERT_GE(page.texts.size(), 3u);

    // One line at the start size, in the middle of its cell.
    const PrintedText& sun = page.texts[0];
    EXPECT_EQ(sun.text, QStringLiteral("sun"));
    EXPECT_DOUBLE_EQ(sun.font.size, 20);
    p = std::make_unique<PagePrinter>(*recorder, QStringLiteral("Office Laser"), QStringLiteral("Measure"));
    p->setFontSize(20);
    const QRectF c0 = g.cell(0, 0);
    EXPECT_NEAR(sun.x + p->TextWidth(sun.text) / 2, c0.center().x(), 0.01);
    EXPECT_NEAR(sun.y + p->TextHeight(sun.text) / 2, c0.center().y(), 0.01);

    // The empty item leaves its cell empty; the long one is broken and shrunk into 85 %
    // of its cell, every line centred, the block in the middle.
    const QRectF c2 = g.cell(0, 2);
    std::vector<PrintedText> lines(page.texts.begin() + 1, page.texts.end());
    ASSERT_GE(lines.size(), 2u);
    QStringList words;
    for (const PrintedText& l : lines) {
        words << l.text;
        EXPECT_LT(l.font.size, 20);
        EXPECT_EQ(l.font.size, lines[0].font.size);
        p->setFontSize(l.font.size);
        EXPECT_NEAR(l.x + p->TextWidth(l.text) / 2, c2.center().x(), 0.01) << l.text.toStdString();
        EXPECT_LE(p->TextWidth(l.text), g.fitBox(c2).width());
    }
    EXPECT_EQ(words.join(u' '), longText);
    p->setFontSize(lines[0].font.size);
    const double lineHeight = p->TextHeight(QStringLiteral("X"));
    EXPECT_NEAR(lines.front().y + (lines.back().y + lineHeight - lines.front().y) / 2, c2.center().y(), 0.01);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NEAR(lines[i].y - lines[i - 1].y, lineHeight, 0.01);
}

TEST_F(BoxGridTest, AWordTooLongForItsCellShrinksOnlyToTheFloor)
{
    const BoxGrid g = SmallCards();
    const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänswitwenrentenversicherung");
    PrintBoxGrid(*p, g, {BoxItem::Text(word)}, 0);
    const auto& texts = printed().texts;
    ASSERT_FALSE(texts.empty());
    for (const PrintedText& t : texts) EXPECT_GE(t.font.size, kSmallestPrintSize);
    QString joined;
    for (const PrintedText& t : texts) joined += t.text;
    EXPECT_EQ(joined, word) << "nothing of it is lost";
}

TEST_F(BoxGridTest, PicturesAreCentredSquares)
{
    BoxGrid g = Dominoes();
    const QString missing = tempPath(QStringLiteral("gone.png"));
    PrintBoxGrid(*p, g, {BoxItem::Text(QStringLiteral("el sol")), BoxItem::Picture(missing)}, 0);
    const auto& pictures = printed().pictures;
    ASSERT_EQ(pictures.size(), 1u);
    const QRectF half = g.slot(0, 0, 1);
    const double side = 0.85 * std::min(half.width(), half.height());
    EXPECT_DOUBLE_EQ(pictures[0].width, side);
    EXPECT_DOUBLE_EQ(pictures[0].height, side);
    EXPECT_DOUBLE_EQ(pictures[0].x + side / 2, half.center().x());
    EXPECT_DOUBLE_EQ(pictures[0].y + side / 2, half.center().y());
    EXPECT_EQ(pictures[0].path, missing);
    EXPECT_EQ(pictures[0].placeholder, PlaceholderPictureResource()) << "a picture that cannot be read";
}

} // namespace
} // namespace test_box_grid
