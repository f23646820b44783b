#pragma once
// The rows of a sheet of jumbled lines (the Dialogue's Word Jumble, the Jumbled Words of a
// Text Match exercise), on the current page below its frame:
//
//   PrintPageFrame(p, 0, "");
//   PrintJumbledRows(p, {"1.  ", "2.  "}, {"Katze   cat", "dog   Hund"});
//
// The area is shared into one row a line, each ruled off below but the last. In the upper
// half of a row's band (85 % of the row, centred) stand its label at 12 s and, beside the
// label, its line, made a point smaller at a time while it is wider than the area less
// 1000 s (never below the smallest print size); the lower half is left to write in.
#include <QStringList>

namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

void PrintJumbledRows(platform::PagePrinter& p, const QStringList& labels, const QStringList& lines);

} // namespace qv::sheets
