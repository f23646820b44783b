// The page plan of the sheets that run over several pages, their item numbers and the
// partners shuffled page by page.
#include "support/QvTest.h"
#include "core/runtime/Random.h"
#include "worksheets/frame/PagePlan.h"
#include <set>

namespace test_page_plan {

using namespace qv::sheets;

// The number of pages is n / 16 rounded up, and the items are spread evenly with the remainder
// going one each to the first pages. For 40 items that is 3 pages of 13 with 1 left over, so 14,
// 13, 13; no items give no pages.
TEST(PagePlan, PagesOfAtMostSixteenTheFirstOnesLonger)
{
    struct Case {
        int n;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {0, {}},
        {1, {1}},
        {16, {16}},
        {17, {9, 8}},
        {32, {16, 16}},
        {33, {11, 11, 11}},
        {40, {14, 13, 13}},
        {99, {15, 14, 14, 14, 14, 14, 14}},
        {120, {15, 15, 15, 15, 15, 15, 15, 15}},
    };
    for (const Case& c : cases) {
        const std::vector<SheetPage> plan = MakePagePlan(c.n);
        std::vector<int> counts;
        int next = 0;
        for (const SheetPage& p : plan) {
            counts.push_back(p.count);
            EXPECT_EQ(p.start, next) << "n " << c.n << ": pages follow without gaps";
            next += p.count;
        }
        EXPECT_EQ(counts, c.counts) << "n " << c.n;
        EXPECT_EQ(next, c.n);
    }
}

// Below 100 items the number is position + 1 across all pages; from 100 on it is onPage + 1 and
// starts again on each page. The total n decides, not the position: position 99 of 99 still gives
// 100, while position 16 of 100 gives 2.
TEST(PagePlan, NumbersRunOnUntilAHundredItems)
{
    struct Case {
        int position, onPage, n, number;
    };
    for (const Case c : {Case{0, 0, 16, 1}, Case{16, 7, 17, 17}, Case{30, 2, 40, 31}, Case{99, 4, 99, 100},
                         Case{16, 1, 100, 2}, Case{119, 14, 120, 15}}) {
        EXPECT_EQ(ItemNumber(c.position, c.onPage, c.n), c.number) << c.position << " of " << c.n;
        EXPECT_EQ(ItemNumberLabel(c.position, c.onPage, c.n), QString::number(c.number));
    }
}

TEST(PagePlan, PartnersAreShuffledWithinTheirOwnPage)
{
    QStringList partners;
    for (int i = 0; i < 40; ++i) partners << QStringLiteral("p%1").arg(i);
    const std::vector<SheetPage> plan = MakePagePlan(40);
    bool moved = false;
    for (int seed : {1, 2, 3}) {
        qv::SetRandomSeed(seed);
        const QStringList shuffled = ShufflePartnersByPage(partners, plan);
        ASSERT_EQ(shuffled.size(), partners.size());
        for (const SheetPage& page : plan) {
            // The names are all different, so equal sets mean that each page kept exactly its own
            // partners, whatever their order.
            std::set<QString> own, got;
            for (int k = 0; k < page.count; ++k) {
                own.insert(partners[page.start + k]);
                got.insert(shuffled[page.start + k]);
            }
            EXPECT_EQ(got, own) << "page at " << page.start;
        }
        // One shuffle may happen to return the old order, so it is enough that one of the three
        // seeds changes something.
        moved = moved || shuffled != partners;
    }
    EXPECT_TRUE(moved);
}

} // namespace test_page_plan
