#pragma once
// Line Jumble without a window: the dialogue's lines dealt at random over its rows, the
// rows' geometry, where a dragged row lands, what a drop does to the lines, and Check.
// Rows are numbered by position from the top: position 2i is speaker A's turn i,
// position 2i + 1 speaker B's turn i.
#include <QString>
#include <functional>
#include <vector>

namespace qv::dialogue {

// The rows of the board at design scale (twips).
struct LineRowGeometry {
    double top0 = 0;      // top of the first row
    double pitch = 0;     // from one row's top to the next
    int gap = 0;          // free space between two rows
    std::vector<int> homeTops;   // each row's top in whole twips
    double rowHeight() const { return pitch - gap; }
    double rowTop(int k) const { return top0 + pitch * k; }
};
// The geometry for n rows in the band from 720 to 7335: evenly spread, close rows for
// more than five lines, wider gaps (at most 480, the rows then centred) for fewer. No
// rows for an empty dialogue.
LineRowGeometry LineRows(int n);
// The start size of the line fonts (and the headings' size): 28 - n, at most 24.
double LineRowFontSize(int n);

// A row as the target search sees it: its position number and its current top and height.
struct RowBox {
    int position = 0;
    double top = 0, height = 0;
};
// The row a dragged row is dropped on: the first row (other than the dragged one) whose
// span strictly holds the dragged row's centre line, the dragged row's own speaker's
// rows first, in position order; -1 for none.
int DropTarget(int dragged, double centre, const std::vector<RowBox>& rows);

// A line and the font size it was fitted to; a line keeps its size wherever it goes.
struct PlacedLine {
    QString text;
    double fontSize = 0;
    bool operator==(const PlacedLine&) const = default;
};

// What Check reports: the rows whose line is right, and the box's title and prompt.
struct JumbleCheck {
    std::vector<bool> right;   // by position
    int rightCount = 0;
    QString title, prompt;
};

// The score box of the dialogue activities that join or order whole lines: every one
// right, some right, none right. The two windows differ in small print: the spacing
// after "100%" and whether the score ends with a full stop.
struct ScoreWording {
    QString fullPrefix;      // "100% " or "100%  "
    QString partSuffix;      // "%" or "%."
};
struct ScoreBox {
    QString title, prompt;
};
ScoreBox DialogueScoreBox(int right, int total, const ScoreWording& wording, const std::function<QString(int)>& text);

class LineJumbleBoard {
public:
    // Deals the turns' lines over the rows: each line in turn (A's lines, then B's)
    // takes a free deal slot drawn with rnd (slots 0 .. a - 1 are A's rows, the rest
    // B's rows).
    void deal(const std::vector<QString>& expected, const std::function<double()>& rnd);
    // Lays the lines out as they stand (tests; a deal in a known order).
    void arrange(const std::vector<QString>& expected, const std::vector<QString>& shown);

    int rowCount() const { return static_cast<int>(m_expected.size()); }
    const QString& expected(int position) const { return m_expected.at(static_cast<size_t>(position)); }
    const PlacedLine& at(int position) const { return m_lines.at(static_cast<size_t>(position)); }
    void setFontSize(int position, double size) { m_lines.at(static_cast<size_t>(position)).fontSize = size; }

    // The line of row `from` dropped on row `onto`: it ends directly above the line it
    // was dropped on, the lines between close up. Returns the positions whose line
    // changed, in order (none when onto is the row right below).
    std::vector<int> drop(int from, int onto);

    // Which rows hold their right line (the text compared whole and case-sensitively).
    JumbleCheck check(const std::function<QString(int)>& activityText) const;

private:
    std::vector<QString> m_expected;
    std::vector<PlacedLine> m_lines;
};

} // namespace qv::dialogue
