/*
 * Shares a sheet's items over its pages, numbers them and mixes partners inside each page; the
 * page ranges made first are what the shuffle later works through.
 */
#include "PagePlan.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>

namespace qv::sheets {

std::vector<SheetPage> MakePagePlan(int n, int perPage)
{
    std::vector<SheetPage> plan;
    if (n <= 0 || perPage <= 0) return plan;
    const int pages = n <= perPage ? 1 : (n - 1) / perPage + 1;
    // 35 items at 16 a page give 3 pages, base 11 and longer 2, so the counts are 12, 12 and 11.
    const int base = n / pages, longer = n - base * pages;
    int start = 0;
    for (int p = 0; p < pages; ++p) {
        const int count = base + (p < longer ? 1 : 0);
        plan.push_back({start, count});
        start += count;
    }
    return plan;
}

int ItemNumber(int position, int onPage, int n) { return (n >= 100 ? onPage : position) + 1; }

QString ItemNumberLabel(int position, int onPage, int n) { return QString::number(ItemNumber(position, onPage, n)); }

QStringList ShufflePartnersByPage(const QStringList& partners, const std::vector<SheetPage>& plan)
{
    QStringList shuffled = partners;
    for (const SheetPage& page : plan) {
        std::vector<bool> taken(static_cast<size_t>(std::max(0, page.count)), false);
        for (int k = 0; k < page.count; ++k) {
            int r = 0;
            // Draws again until an unused place turns up. Partners are read from the untouched
            // input, so places already overwritten in the result do no harm.
            do r = static_cast<int>(IntPart(Rnd() * page.count));
            while (taken[static_cast<size_t>(r)]);
            taken[static_cast<size_t>(r)] = true;
            shuffled[page.start + k] = partners.value(page.start + r);
        }
    }
    return shuffled;
}

} // namespace qv::sheets
