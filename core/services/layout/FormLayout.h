#pragma once
// Laying out a window from its controls' layout tags, and the shared window frame
// that carries a window's place to the next one.
#include "core/forms/Form.h"
#include "LayoutMath.h"
#include "LayoutTags.h"

namespace qv {

TagKind TagKindOf(ControlKind k);

// The control's first layout tag; also gives text controls (and picture boxes) the
// font "Arial" in the charset in force, and sets an empty Tag to "-1".
QString MakeLayoutTag(VbControl& c);

// Writes every managed control's first tag and, unless in full screen, moves the
// window to the saved position.
void InitFormLayout(Form& f);

// Computes LayoutScale / LayoutOffsetX for the window's size and places every managed control.
void ScaleFormLayout(Form& f, int designWidth, int designHeight, int designScaleWidth, int designScaleHeight);
// The same with the scale snapped to whole 15-twip pixels (also sets LayoutScaleValue).
void ScaleFormLayoutPixels(Form& f, int designWidth, int designHeight, int designScaleWidth, int designScaleHeight);

void PlaceControl(VbControl& c, double scale, int offsetX);
void HideTaggedControls(Form& f);
void ShowTaggedControls(Form& f);

void SaveFormBounds(Form& f, int width, int height);
// Puts the window at the saved place in the given size; true when the screen is too
// small for that size and the window was made smaller (its layout is then to be redone).
bool RestoreFormBounds(Form& f, int width, int height);
void SaveFormPosition(Form& f);
bool EnsureMinimumSize(Form& f, int& minWidth, int& minHeight, double ratio);

// The place and size of a framed window (outer, twips) inside the screen's available
// area: a window larger than the area becomes the largest of its inner proportions that
// fits, and one that stands partly outside moves in (its title bar always within reach).
QRectF FittedBounds(double left, double top, double width, double height);

// Puts the window over the whole screen (Left 0, Top -60).
void TakeFullScreen(Form& f);
// Places a window that keeps its size: in full screen at the screen's centre, else at
// the saved place, centred in the saved frame where the frame is wider or taller.
void PlaceInSavedFrame(Form& f);
// The same for a window of the given design size whose controls are scaled with it when
// the screen has no room for that size (the window is then made smaller to fit).
void PlaceInSavedFrame(Form& f, int designWidth, int designHeight);

// Rewriters on a control's own tag, with the layout in force (LayoutScale, LayoutOffsetX).
void TagLeft(VbControl& c, int left);
void TagTop(VbControl& c, int top);
void TagWidth(VbControl& c, int width);
void TagHeight(VbControl& c, int height);
void TagLeftTop(VbControl& c, int left, int top);
void TagSize(VbControl& c, int width, int height);
void TagFontSize(VbControl& c, double size);
void TagLine(VbControl& c, int x1, int x2, int y1, int y2);
// Records the control's current place (and font for text controls) in its tag.
void TagCurrentPlace(VbControl& c);
QString OwnTag(const VbControl& c);
void SetOwnTag(VbControl& c, const QString& own);

double CurrentLayoutScale();
int CurrentLayoutOffsetX();

} // namespace qv
