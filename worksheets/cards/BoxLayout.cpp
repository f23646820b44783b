/*
 * Works out how cut-out cards or dominoes fill printed pages. Two fixed tables hold the permitted
 * grids, and the choices, the proposal, the stepping and the rows and columns are all read from
 * them, so their rows must stay in ascending order. The finished layout travels as a fixed-width
 * string, whose writer and reader must agree on the field positions.
 */
#include "BoxLayout.h"
#include "core/runtime/Conversions.h"
#include <algorithm>

namespace qv::sheets {

namespace {

// For cards perPage is rows x columns, as in 24 = 8 x 3; for dominoes it is half of that, as in 10
// = 5 x 4 / 2.
struct Grid {
    int perPage, rows, columns;
};

// Cards: rows x columns of touching cards.
const Grid kCardGrids[] = {
    {8, 4, 2}, {10, 5, 2}, {12, 6, 2}, {14, 7, 2}, {15, 5, 3}, {16, 8, 2},
    {18, 6, 3}, {21, 7, 3}, {24, 8, 3}, {28, 7, 4}, {32, 8, 4},
};
// Dominoes: rows x domino halves (two halves, one domino a row; four, two).
const Grid kDominoGrids[] = {
    {4, 4, 2}, {5, 5, 2}, {6, 6, 2}, {8, 8, 2}, {10, 5, 4}, {12, 6, 4}, {14, 7, 4}, {16, 8, 4},
};

std::vector<int> PerPageValues(const Grid* first, const Grid* last)
{
    std::vector<int> v;
    for (const Grid* g = first; g != last; ++g) v.push_back(g->perPage);
    return v;
}

// Gives null for a value the table lacks; LayoutFor then leaves rows and columns at 0, which is
// how CardSheets.cpp recognises an unusable answer.
const Grid* GridOf(BoxKind kind, int perPage)
{
    const Grid* first = kind == BoxKind::Cards ? std::begin(kCardGrids) : std::begin(kDominoGrids);
    const Grid* last = kind == BoxKind::Cards ? std::end(kCardGrids) : std::end(kDominoGrids);
    const Grid* g = std::find_if(first, last, [perPage](const Grid& x) { return x.perPage == perPage; });
    return g == last ? nullptr : g;
}

// A number left-aligned in a field of two characters.
QString Field(int value) { return QString::number(value).leftJustified(2, u' '); }

} // namespace

BoxKind BoxKindOf(const QString& kind) { return kind == QStringLiteral("pel") ? BoxKind::Cards : BoxKind::Dominoes; }

const std::vector<int>& BoxChoices(BoxKind kind)
{
    static const std::vector<int> cards = PerPageValues(std::begin(kCardGrids), std::end(kCardGrids));
    static const std::vector<int> dominoes = PerPageValues(std::begin(kDominoGrids), std::end(kDominoGrids));
    return kind == BoxKind::Cards ? cards : dominoes;
}

int ProposedBoxesPerPage(BoxKind kind, int pairs)
{
    const std::vector<int>& choices = BoxChoices(kind);
    if (pairs > 15) return choices.back();
    const int boxes = kind == BoxKind::Cards ? 2 * pairs : pairs;
    // The first fit is the smallest because the choices ascend: 11 pairs make 22 cards and get 24,
    // while 9 dominoes get 10.
    for (int v : choices)
        if (v >= boxes) return v;
    return choices.back();
}

int PreviousBoxesPerPage(BoxKind kind, int v)
{
    const std::vector<int>& choices = BoxChoices(kind);
    const auto at = std::find(choices.begin(), choices.end(), v);
    // A value that is not among the choices also comes back unchanged.
    if (at == choices.end() || at == choices.begin()) return v;
    return *(at - 1);
}

int NextBoxesPerPage(BoxKind kind, int v)
{
    const std::vector<int>& choices = BoxChoices(kind);
    const auto at = std::find(choices.begin(), choices.end(), v);
    if (at == choices.end() || at + 1 == choices.end()) return v;
    return *(at + 1);
}

BoxLayout LayoutFor(BoxKind kind, int pairs, int perPage)
{
    BoxLayout layout;
    layout.perPage = perPage;
    if (const Grid* g = GridOf(kind, perPage)) {
        layout.rows = g->rows;
        layout.columns = g->columns;
    }
    const int boxes = kind == BoxKind::Cards ? 2 * pairs : pairs;
    // Taking 1 off first keeps an exactly full page from adding another: at 24 a page, 24 cards
    // give 23/24, so 0 + 1 = 1 page, and 26 give 25/24, so 1 + 1 = 2.
    layout.pages = perPage > 0 ? static_cast<int>(IntPart(static_cast<double>(boxes - 1) / perPage)) + 1 : 0;
    return layout;
}

QString BoxAnswer(const BoxLayout& layout)
{
    // For 24, 8, 3 and 1 the parts are "24", "8 ", "3 " and "1", then three spaces of padding.
    return (Field(layout.perPage) + Field(layout.rows) + Field(layout.columns) + QString::number(layout.pages))
        .leftJustified(10, u' ');
}

BoxLayout DecodeBoxAnswer(const QString& answer)
{
    const auto number = [&answer](int from, int length) {
        return static_cast<int>(Val(answer.mid(from, length)));
    };
    return {number(0, 2), number(2, 2), number(4, 2), number(6, 4)};
}

} // namespace qv::sheets
