#pragma once
// The passage flow of the worksheets that print a Doz & Oro passage as running lines
// (Gap Fill; Space and Anagrams print into it too): the break marks of the stored
// words, the tokens flowed into lines, the search for a size and a number of pages at
// which the lines fit, and the pages printed with their lines spread down the area.
//
//   const QStringList words = PassageWords();                 // MagWords 1 .. N
//   PassageSearch search;
//   search.startSize = 16 * s;  search.smallestSize = 9 * s;
//   search.lineFactor = 1.25;                                 // a line is 1.25 x TH high
//   search.room = st.PrintAreaHeight - 400 * s;
//   search.flow = [&](PagePrinter& p) {                       // at the size being tried
//       return FlowLines(tokens, st.PrintAreaWidth - 500 * s, " ", Measure(p));
//   };
//   search.block = [&](PagePrinter& p) { return bankHeight(p); };   // beside the lines
//   PassageLayout layout = SearchPassageLayout(p, search);
//   PrintPassagePages(p, layout, {80 * s, 20 * s, 2, 1000 * s, bankRows}, hooks);
//
// Tokens and lines. A token is added to the running line when the line and the token
// measure less than the limit, followed by the separator; otherwise a new line starts
// with it (a line that is still empty is left empty then). A token too wide for a line
// of its own is cut between characters, each part filling a line up to the limit and
// the last one going on as the running line. After a token, its breaks start that many
// new lines, so a paragraph break leaves one empty line. Every line is trimmed at the
// end; the lines hold the empty ones too. Each token is measured once and the widths
// summed.
//
// The search. The first size from the start size down one point at a time to the
// smallest size at which the lines fit (searched by halving: the lines fit all the more
// at a smaller size); they are shared over the pages (lines per page
// 1 + Int((lines - 1) / pages)), and they fit when the page's lines (lineFactor x TH
// each) and the block beside them stand within the room. When even the smallest size
// does not fit, one page more is tried. A layout that cannot fit even with one line a
// page at the smallest size ends the search there, unfitted.
//
// The pages. Each page from the second on starts with a new page and the page frame;
// with several pages each is numbered. The lines print at 700 s, from 200 s below the
// top of the area, one pitch apart; the pitch is the passage height over the lines per
// page. While the passage and the block stand less than the stop margin within the
// area, both grow by their steps, and as long as the pitch is at most pitchCap x TH it
// follows the grown height (the block's pitch with it). The grown heights stay for the
// next pages.
#include "PageFrame.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

// The mark of a line break at the end of a stored word; two of them end a paragraph.
inline const QString kPassageBreakMark = QStringLiteral("|vbCrLf|");

// What a sheet makes of the break marks of a word.
enum class BreakMarks {
    Removed,   // the word alone
    Slashes,   // each break shows as "///" glued to the word (a paragraph break too)
};

// The word as the sheet prints it.
QString SheetWord(const QString& stored, BreakMarks marks);
// The lines a stored word ends: 2 after a paragraph break, 1 after a line break, else 0.
int LinesEnded(const QString& stored);
// The passage of the shared data: MagWords 1 .. MagWordCount, as stored.
QStringList PassageWords();

// The printer's width of a text at its current font.
TextWidthOf Measure(const platform::PagePrinter& p);

// The widths of texts, each measured once: a text met again is not measured again.
class MeasuredOnce {
public:
    explicit MeasuredOnce(TextWidthOf width);
    double operator()(const QString& text);
    const TextWidthOf& exact() const { return m_width; }

private:
    TextWidthOf m_width;
    QHash<QString, double> m_widths;
};

// Whether a line whose pieces measure `summed` in all stands within the limit. The
// widths of a line's pieces add up to its own, so the sum decides; only a sum within a
// twip of the limit is checked on the line itself (`exact` measures it).
template <typename Exact>
bool SummedWithin(double summed, double limit, Exact exact)
{
    constexpr double kHair = 1;   // twips
    if (summed < limit - kHair || summed > limit + kHair) return summed < limit;
    return exact() < limit;
}

struct FlowToken {
    QString text;
    int breaks = 0;        // lines ended after it
    bool skip = false;     // nothing to print, only its breaks
};

// The tokens flowed into lines under the width limit; `after` counts after the line and
// the token in every measure (as if each line went on with it).
QStringList FlowLines(const std::vector<FlowToken>& tokens, double limit, const QString& separator,
                      const TextWidthOf& width, const QString& after = QString());

struct PassageSearch {
    double startSize = 16;       // points
    double smallestSize = 9;
    double lineFactor = 1.25;    // a line's height in TH
    double room = 0;             // the height the lines and the block may take
    // The lines at the printer's current size (bold off).
    std::function<QStringList(platform::PagePrinter&)> flow;
    // The height of what stands beside the lines at the current size (none: 0); the
    // printer's font is to be left as it was.
    std::function<double(platform::PagePrinter&)> block;
};

struct PassageLayout {
    double size = 0;             // points
    int pages = 1;
    int linesPerPage = 1;
    QStringList lines;
    double passageHeight = 0;    // lines per page x lineFactor x TH
    double blockHeight = 0;
    bool fits = true;            // false: not even one line a page fits beside the block
};

// Searches the size and the pages; the printer is left at the layout's size.
PassageLayout SearchPassageLayout(platform::PagePrinter& p, const PassageSearch& search);

struct PassageSpread {
    double passageStep = 0;      // what the passage height grows by each step
    double blockStep = 0;        // and the block's
    double pitchCap = 2;         // the pitch follows while at most this many TH
    double stopMargin = 0;       // the growing stops this far within the area's height
    int blockRows = 0;           // the block's rows, for its pitch (0: no pitch)
};

// What a sheet adds to its pages: after each line (its top and the pitch), and after
// the lines of each page (the block's grown height and pitch, at the layout's size).
struct PassagePageHooks {
    std::function<void(platform::PagePrinter&, double y, double pitch)> afterLine;
    std::function<void(platform::PagePrinter&, int page, double blockHeight, double blockPitch)> afterPage;
    int extraPages = 0;          // pages the sheet prints after these, counted in the numbers
};

// Prints the layout's pages; the first page's frame is already printed. The layout's
// heights keep their growth.
void PrintPassagePages(platform::PagePrinter& p, PassageLayout& layout, const PassageSpread& spread,
                       const PassagePageHooks& hooks = {});

} // namespace qv::sheets
