#pragma once
#include <QString>
#include <optional>

namespace qv {

// The layout tag of a managed control keeps its design geometry, its visibility during a
// re-layout and its own short tag, in this fixed order:
//   box form:  "gen" OwnTag "vis" digit "left" L "top" T "width" W "height" H ["font" F]
//   line form: "gen" OwnTag "vis" digit "X1" x1 "X2" x2 "Y1" y1 "Y2" y2
// Keywords are matched case-sensitively at their first occurrence in the whole tag.
// Numbers are written and read with a point and no grouping, whatever the locale.
//
// Everything here is plain string work; the widget side (making a control's first tag,
// placing a control from its tag) is built on top of it.
//
// Strings that are not layout tags: readers give 0 for a field whose keyword is missing;
// rewriters give the tag back unchanged when a keyword they need is missing or when the
// scale is not a positive finite number.

// First tag of a text or picture control. An empty own tag becomes "-1"; the visibility digit
// is always 1. "font" and its value are written only when a font size is given.
QString MakeBoxTag(const QString& ownTag, double left, double top, double width, double height,
                   std::optional<double> font);
// First tag of a line.
QString MakeLineTag(const QString& ownTag, double x1, double x2, double y1, double y2);

// The characters from the fourth up to the one before the first "vis".
QString GetOwnTag(const QString& tag);
// The first three characters of the tag, then ownTag, then the tag from its first "vis" on.
QString SetOwnTag(const QString& tag, const QString& ownTag);

// True when the character right after "vis" reads as the number 1.
bool IsTagVisibleText(const QString& tag);
// The tag with the character after "vis" set to "1" or "0".
QString SetTagVisibleDigit(const QString& tag, bool visible);

// Reading a tag: geometry rounded to whole twips (halves to even), the font as written.
struct TagBox {
    int left = 0, top = 0, width = 0, height = 0;
    double font = 0;
    bool hasFont = false;
};
TagBox ReadBoxTag(const QString& tag);

struct TagLine {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
TagLine ReadLineTag(const QString& tag);

int GetTagLeft(const QString& tag);
int GetTagTop(const QString& tag);

// Rewriters: the values are the control's current ones (geometry in whole twips); they are
// turned back into design values with the layout in force, current = design x scale
// (+ offsetX for left and the horizontal line ends). Each returns the new tag.
QString SetTagLeft(const QString& tag, int left, double scale, int offsetX);
QString SetTagTop(const QString& tag, int top, double scale);
QString SetTagWidth(const QString& tag, int width, double scale);
QString SetTagHeight(const QString& tag, int height, double scale);
QString SetTagLeftTop(const QString& tag, int left, int top, double scale, int offsetX);
QString SetTagSize(const QString& tag, int width, int height, double scale);
QString SetTagLine(const QString& tag, int x1, int x2, int y1, int y2, double scale, int offsetX);
QString SetTagFontSize(const QString& tag, double fontSize, double scale);

} // namespace qv
