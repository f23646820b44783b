#pragma once
// How the items of a sheet that runs over several pages are shared out and numbered.
//
//   const std::vector<SheetPage> plan = MakePagePlan(n);        // at most 16 a page
//   for (size_t p = 0; p < plan.size(); ++p)
//       for (int k = 0; k < plan[p].count; ++k) {
//           const int i = plan[p].start + k;                    // position in the drawn order
//           print(ItemNumberLabel(i, k, n) + ".");               // "17." or, from 100 items, "2."
//       }
//   PrintPageNumber(p, page, static_cast<int>(plan.size()));
//
// When the partners of the items are printed on the same pages, each page must carry
// exactly its own: ShufflePartnersByPage gives a new order within every page.
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::sheets {

// One page of a plan: the positions start .. start + count - 1 of the drawn order.
struct SheetPage {
    int start = 0;
    int count = 0;
    bool operator==(const SheetPage&) const = default;
};

// The pages for n items, at most perPage to a page: as few pages as that allows, the
// items shared out as evenly as possible, the first pages one longer where the items
// do not divide evenly, and the pages following one another without gaps. No items,
// no pages.
std::vector<SheetPage> MakePagePlan(int n, int perPage = 16);

// The number an item is printed with: its position + 1, running on from page to page;
// on a sheet of 100 items or more its place on its page + 1, starting again on every
// page.
int ItemNumber(int position, int onPage, int n);
QString ItemNumberLabel(int position, int onPage, int n);

// The partners (one per position of the drawn order) in a new order within every page
// of the plan, drawn through the program's random source: at each position of a page
// the partner of a position of the same page drawn at random without repeats.
QStringList ShufflePartnersByPage(const QStringList& partners, const std::vector<SheetPage>& plan);

} // namespace qv::sheets
