/*
 * Works out, without any window, what a match front page offers and draws: the codes in its
 * activity list, a tile's caption, form and picture, the grid and frame for the visible tiles, and
 * the texts of the pairs. The functions share no state; apart from the draws RandomCellOrder takes
 * from the random generator, results follow from the arguments alone. GridPairs walks the cells in
 * a fixed order and builds their texts, while RandomCellOrder gives only positions, so its caller
 * fetches the texts.
 */
#include "MatchFrontRules.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>

namespace qv::match {

int TileCaption(const TileRow& row, bool hang)
{
    if (row.hangman)
        return hang ? 308 : 339;   // "Hangman" / "Flower"
    return row.caption;
}

int UnofferedSingleGameText(const TileRow& row, const PageData& data)
{
    // With fewest 4, three pairs give the row's own text and four give the general one. A fewest
    // of 0 leads to the general text, since a count is not below 0.
    return row.refusal != 0 && data.n < row.fewest ? row.refusal : kCannotBePlayedText;
}

QString TileForm(const TileRow& row, bool hang)
{
    if (row.hangman)
        return hang ? QStringLiteral("frmOLDHangman") : QStringLiteral("frmHangman");
    return row.form;
}

QString TilePicture(const TileRow& row, bool hang)
{
    if (row.hangman && !hang)
        return QStringLiteral(":/pictures/common/flower.svg");
    // The code "_fla_" gives the picture fla.svg; underscores inside a code would go too.
    QString name = row.code;
    name.remove(u'_');
    return QStringLiteral(":/pictures/tiles/") + name + QStringLiteral(".svg");
}

QStringList TileCodes(const TileTable& table)
{
    QStringList codes;
    for (const TileRow& r : table)
        codes << r.code;
    return codes;
}

int TileIndexOfCode(const TileTable& table, const QString& code)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].code == code)
            return static_cast<int>(i);
    return -1;
}

QString CompleteActivityList(QString list, const QStringList& codes, const QString& trainerCode,
                             bool hasFile, bool isPackage, const QString& singleGameCode, bool trainerEnabled)
{
    const bool package = hasFile && isPackage;
    // A list that already has codes and belongs to no single game keeps its own choice of tiles.
    if (!singleGameCode.isEmpty() || list.isEmpty()) {
        for (const QString& code : codes) {
            if (!trainerCode.isEmpty() && code == trainerCode) {
                if (package && trainerEnabled)
                    list += code;
            } else {
                list += code;
            }
        }
    }
    if (trainerCode.isEmpty())
        return list;
    // The marker must be in the list before the next test, which it stops from adding the trainer
    // code.
    if (hasFile && !isPackage)
        list += QStringLiteral("_notrainer_");
    if (!list.contains(trainerCode) && !list.contains(QStringLiteral("_notrainer_")) && trainerEnabled)
        list += trainerCode;
    return list;
}

bool ListOffers(const QString& list, const QString& code) { return list.contains(code); }

std::pair<int, int> TileGridShape(int c)
{
    // Each shape has room for its whole range: 17 tiles get 3 rows of 6, 19 get 4 of 5. The
    // largest holds 24.
    if (c >= 21) return {4, 6};
    if (c >= 19) return {4, 5};
    if (c >= 16) return {3, 6};
    if (c >= 13) return {3, 5};
    if (c >= 9) return {3, 4};
    if (c >= 7) return {2, 4};
    if (c >= 5) return {2, 3};
    if (c == 4) return {1, 4};
    if (c == 3) return {1, 3};
    if (c == 2) return {1, 2};
    return {1, 1};
}

TileGrid ComputeTileGrid(int c, const TileArea& a, int verticalGap)
{
    return frontpage::ComputeTileGrid(c, a, {TileGridShape, verticalGap, 3000, 2250});
}

Rect TileFrame(int c, const TileArea& a)
{
    Rect r;
    r.left = a.left;
    r.width = a.right - a.left;
    // Up to four tiles stand in a single row, and the frame then reaches 120 beyond the area above
    // and below.
    if (c < 5) {
        r.top = a.top - 120;
        r.height = (a.bottom - a.top) + 240;
    } else {
        r.top = a.top;
        r.height = a.bottom - a.top;
    }
    return r;
}

int ShownPreviewRows(int n) { return n >= 4 ? 3 : std::max(0, n); }

// Blanks only, as the exercise texts know them.
static bool onlyBlanks(const QString& s)
{
    for (QChar ch : s)
        if (ch != u' ')
            return false;
    return true;
}

QString BlankItem(const QString& item)
{
    return onlyBlanks(item) ? QStringLiteral("   ") : item;
}

QString CleanItem(const QString& item)
{
    QString s = BlankItem(item);
    // One pass does not look again at what it has put in, so long runs need several: eight blanks
    // become 6, 5, 4 and then 3.
    while (s.contains(QStringLiteral("    ")))
        s.replace(QStringLiteral("    "), QStringLiteral("   "));
    return s;
}

QString GridPrompt(const QString& columnHeading, const QString& rowHeading)
{
    return QStringLiteral("[") + columnHeading + QStringLiteral("]") + QStringLiteral(" [") + rowHeading
         + QStringLiteral("]");
}

std::vector<GridPair> GridPairs(int rows, int columns, const std::function<QString(int)>& rowHeading,
                                const std::function<QString(int)>& columnHeading,
                                const std::function<QString(int, int)>& cell)
{
    std::vector<GridPair> pairs;
    if (rows <= 0 || columns <= 0)
        return pairs;
    pairs.reserve(static_cast<size_t>(rows * columns));
    for (int k = 0; k < rows * columns; ++k) {
        // With 3 rows, pair 4 is column 1, row 1.
        const int c = k / rows, r = k % rows;
        pairs.push_back({GridPrompt(columnHeading(c), rowHeading(r)), cell(r, c)});
    }
    return pairs;
}

std::vector<std::pair<int, int>> RandomCellOrder(int rows, int columns)
{
    std::vector<std::pair<int, int>> order;
    if (rows <= 0 || columns <= 0)
        return order;
    // Cells are numbered row by row here, r * columns + c, unlike the pairs of GridPairs. The
    // fallback below must undo the same numbering: with 4 columns, cell 9 is row 2, column 1.
    std::vector<bool> used(static_cast<size_t>(rows * columns), false);
    for (int k = 0; k < rows * columns; ++k) {
        int r = 0, c = 0;
        // The draw finds a free cell almost at once; a bounded number of tries keeps a
        // poor run of the generator from holding the page, then the first free cell is taken.
        bool found = false;
        for (int tries = 0; tries < 100000 && !found; ++tries) {
            c = static_cast<int>(IntPart(Rnd() * columns));
            r = static_cast<int>(IntPart(Rnd() * rows));
            found = !used[static_cast<size_t>(r * columns + c)];
        }
        if (!found) {
            // A free cell is sure to turn up, as only k cells are taken when pair k is drawn.
            for (int i = 0; i < rows * columns; ++i)
                if (!used[static_cast<size_t>(i)]) {
                    r = i / columns;
                    c = i % columns;
                    break;
                }
        }
        used[static_cast<size_t>(r * columns + c)] = true;
        order.emplace_back(r, c);
    }
    return order;
}

int CappedItemCount(int n) { return n <= 16 ? n : 16; }

} // namespace qv::match
