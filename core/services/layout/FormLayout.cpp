/*
 * Scales a window's controls from the places kept in their tags, and carries the window's place
 * from one form to the next. InitFormLayout writes the tags; ScaleFormLayout then computes a scale
 * from the window's size, stores it in the program state and places each managed control from its
 * tag. Since tags are the source of every placing, a control moved in code needs its tag rewritten
 * too, or the next pass puts it back. The Saved values of the state hold the shared window frame,
 * which full screen leaves untouched.
 */
#include "FormLayout.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>
#include <algorithm>
#include <cmath>

namespace qv {

// Chooses which tag layout a control kind uses. Kinds that end in None are unmanaged: they get no
// tag and the placing passes leave them alone, so a new kind has to be added here before it
// scales.
TagKind TagKindOf(ControlKind k)
{
    switch (k) {
    case ControlKind::Label: return TagKind::Label;
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox: return TagKind::TextLike;
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: return TagKind::OptionOrCheck;
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Shape: return TagKind::Picture;
    case ControlKind::MediaPlayer: return TagKind::MediaPlayer;
    case ControlKind::VScrollBar: return TagKind::VScrollBar;
    case ControlKind::Line: return TagKind::Line;
    default: return TagKind::None;
    }
}

// Tells which tags carry a font size. A picture box is not among them, though MakeLayoutTag does
// set its font name and charset.
static bool hasFontField(ControlKind k)
{
    switch (TagKindOf(k)) {
    case TagKind::Label:
    case TagKind::TextLike:
    case TagKind::OptionOrCheck: return true;
    default: return false;
    }
}

double CurrentLayoutScale()
{
    // No layout yet, or a stored scale of zero or less, counts as 1, so the tag rewriters below
    // get a positive scale.
    const Variant& v = state().LayoutScale;
    if (v.isEmpty()) return 1.0;
    const double s = v.toDouble();
    return s > 0 ? s : 1.0;
}

int CurrentLayoutOffsetX() { return state().LayoutOffsetX; }

QString MakeLayoutTag(VbControl& c)
{
    if (c.Tag().isEmpty())
        c.setTag(QStringLiteral("-1"));
    const ControlKind k = c.kind();
    // The font is set before the measures are read, so the tag records the control as it stands in
    // that font.
    if (hasFontField(k) || k == ControlKind::PictureBox) {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontCharset(state().FontCharset);
    }
    switch (TagKindOf(k)) {
    case TagKind::Label:
    case TagKind::TextLike:
    case TagKind::OptionOrCheck:
        return MakeBoxTag(c.Tag(), c.Left(), c.Top(), c.Width(), c.Height(), c.FontSize());
    case TagKind::Picture:
    case TagKind::MediaPlayer:
    case TagKind::VScrollBar:
        return MakeBoxTag(c.Tag(), c.Left(), c.Top(), c.Width(), c.Height(), std::nullopt);
    case TagKind::Line: {
        auto& l = static_cast<VbLine&>(c);
        return MakeLineTag(c.Tag(), l.X1(), l.X2(), l.Y1(), l.Y2());
    }
    case TagKind::None: break;
    }
    return QString();
}

static bool managed(const VbControl& c) { return TagKindOf(c.kind()) != TagKind::None; }

void InitFormLayout(Form& f)
{
    // Takes the controls' present places as the base, so it belongs before the first scaling; run
    // after one, it would record scaled places as the design.
    for (VbControl* c : f.controls())
        if (managed(*c))
            c->setTag(MakeLayoutTag(*c));
    if (state().FullScreen == 0) {
        f.setTop(state().SavedTop);
        f.setLeft(state().SavedLeft);
    }
}

void PlaceControl(VbControl& c, double scale, int offsetX)
{
    const TagKind kind = TagKindOf(c.kind());
    if (kind == TagKind::None)
        return;
    const PlacedBox p = PlaceFromTag(kind, c.Tag(), scale, offsetX);
    if (kind == TagKind::Line) {
        auto& l = static_cast<VbLine&>(c);
        // setEnds takes point by point (x1, y1, x2, y2), while the line tags take both x before
        // both y. An end the tag does not give keeps its present value.
        l.setEnds(p.x1.value_or(l.X1()), p.y1.value_or(l.Y1()), p.x2.value_or(l.X2()), p.y2.value_or(l.Y2()));
        return;
    }
    // A part the tag does not give is left as the control has it.
    if (p.left) c.setLeft(*p.left);
    if (p.top) c.setTop(*p.top);
    if (p.width) c.setWidth(*p.width);
    if (p.height) c.setHeight(*p.height);
    if (p.font) c.setFontSize(*p.font);
}

static LayoutInput inputFor(Form& f, int dw, int dsw, int dsh)
{
    LayoutInput in;
    in.scaleWidth = f.ScaleWidth();
    in.scaleHeight = f.ScaleHeight();
    in.outerWidth = f.Width();
    in.designWidth = dw;
    in.designScaleWidth = dsw;
    in.designScaleHeight = dsh;
    in.fullScreen = state().FullScreen == 1;
    in.state = f.WindowState() == vbMinimized ? LayoutInput::Minimised
             : f.WindowState() == vbMaximized ? LayoutInput::Maximised : LayoutInput::Normal;
    in.screenWidth = platform::display().screenWidthTwips();
    in.screenHeight = platform::display().screenHeightTwips();
    return in;
}

static void placingPass(Form& f, double s, int offset)
{
    // The control that holds the keyboard's focus (or holds the box that does) is placed
    // as it stands: hidden in a window that shows, it would hand the focus on along the
    // focus chain, and every control it passed would take it and act on it (a gap row
    // made current, the rows' focus catcher moving them on).
    const QWidget* focus = QApplication::focusWidget();
    for (VbControl* c : f.controls()) {
        if (!managed(*c)) continue;
        const QWidget* w = c->widget();
        const bool holdsFocus = focus && w && (w == focus || w->isAncestorOf(focus));
        // Only a control that was visible is hidden and shown again, so one the page keeps hidden
        // does not appear through a layout.
        const bool hide = c->Visible() && !holdsFocus;
        if (hide) c->setVisible(false);
        PlaceControl(*c, s, offset);
        if (hide) c->setVisible(true);
    }
}

static void applyLayout(Form& f, const LayoutResult& r)
{
    // Stored before any control moves, so that a tag rewritten during the passes already uses the
    // new scale and offset. With no passes the values are stored and nothing moves.
    state().LayoutScale = r.scale;
    state().LayoutOffsetX = r.offsetX;
    for (int i = 0; i < r.passes; ++i)
        placingPass(f, r.scale, r.offsetX);
}

void ScaleFormLayout(Form& f, int dw, int, int dsw, int dsh)
{
    state().LayoutOffsetX = 0;
    applyLayout(f, ComputeLayoutScale(inputFor(f, dw, dsw, dsh)));
}

void ScaleFormLayoutPixels(Form& f, int dw, int, int dsw, int dsh)
{
    state().LayoutOffsetX = 0;
    const LayoutResult r = ComputeLayoutScalePixels(inputFor(f, dw, dsw, dsh));
    state().LayoutScaleValue = r.scale;
    applyLayout(f, r);
}

void HideTaggedControls(Form& f)
{
    for (VbControl* c : f.controls()) {
        if (c->kind() != ControlKind::Label && c->kind() != ControlKind::Shape) continue;
        // The digit must be written before hiding, as ShowTaggedControls brings back by it. A
        // second call without a show in between would record the controls as hidden, and they
        // would stay so.
        c->setTag(SetTagVisibleDigit(c->Tag(), c->Visible()));
        c->setVisible(false);
    }
}

void ShowTaggedControls(Form& f)
{
    for (VbControl* c : f.controls()) {
        if (c->kind() != ControlKind::Label && c->kind() != ControlKind::Shape) continue;
        if (IsTagVisibleText(c->Tag())) c->setVisible(true);
    }
}

void SaveFormBounds(Form& f, int width, int height)
{
    if (state().FullScreen == 1) return;
    state().SavedTop = CLng(f.Top());
    state().SavedLeft = CLng(f.Left());
    // The size comes from the caller, not from the window, which may stand smaller on a small
    // screen.
    state().SavedWidth = width;
    state().SavedHeight = height;
}

bool RestoreFormBounds(Form& f, int width, int height)
{
    // Leaves before the saved size changes, so a minimised window does not alter the shared frame.
    if (f.WindowState() == vbMinimized) return false;
    state().SavedWidth = width;
    state().SavedHeight = height;
    // The saved frame keeps the size asked for, even where the window gets less.
    const QRectF at = FittedBounds(state().SavedLeft, state().SavedTop, state().SavedWidth, state().SavedHeight);
    f.MoveWithFrame(false, at.left(), at.top(), at.width(), at.height());
    return at.width() != state().SavedWidth || at.height() != state().SavedHeight;
}

QRectF FittedBounds(double left, double top, double width, double height)
{
    const QRectF area = platform::display().availableTwips();
    // With no usable screen area there is nothing to fit to, so the bounds go back unchanged.
    if (area.width() <= 0 || area.height() <= 0)
        return QRectF(left, top, width, height);
    if (width > area.width() || height > area.height()) {
        // The inner area shrinks in its own proportions, to whole pixels; the frame stays.
        const double innerWidth = width - kFrameWidthTwips, innerHeight = height - kFrameHeightTwips;
        // The tighter direction decides. An inner size of 12010 x 9000 with room for 10000 x 4500
        // gives 0.83 and 0.5; at 0.5 the width 6005 goes down to 6000, a whole number of 15-twip
        // pixels, and the height is 4500.
        const double k = std::min((area.width() - kFrameWidthTwips) / innerWidth,
                                  (area.height() - kFrameHeightTwips) / innerHeight);
        // A size no larger than the frame gives no meaningful ratio, perhaps a division by zero;
        // it is then kept and only the place is corrected.
        if (innerWidth > 0 && innerHeight > 0 && k > 0 && std::isfinite(k)) {
            width = std::floor(innerWidth * k / 15) * 15 + kFrameWidthTwips;
            height = std::floor(innerHeight * k / 15) * 15 + kFrameHeightTwips;
        }
    }
    // With an area from 0 to 15000, a window 6000 wide at 12000 moves to 9000. The outer max wins
    // for a window wider than the area, so its left edge stays inside; the top follows the same
    // rule.
    left = std::max(area.left(), std::min(left, area.left() + area.width() - width));
    top = std::max(area.top(), std::min(top, area.top() + area.height() - height));
    return QRectF(left, top, width, height);
}

// Where a window of the given size stands in the saved frame (or, in full screen, at the
// screen's centre), inside the screen as far as it can.
static QPointF SavedFramePlace(double width, double height)
{
    const ProgramState& s = state();
    double left = 0, top = 0;
    if (s.FullScreen != 0) {
        left = (platform::display().screenWidthTwips() - width) / 2;
        top = (platform::display().screenHeightTwips() - height) / 2;
    } else {
        // A saved left of 1000 and width of 9000 put a window 5000 wide at 3000. A window as wide
        // as the frame or wider starts at the frame's left edge.
        left = s.SavedWidth > width ? s.SavedLeft + (s.SavedWidth - width) / 2 : s.SavedLeft;
        top = s.SavedHeight > height ? s.SavedTop + (s.SavedHeight - height) / 2 : s.SavedTop;
    }
    const QRectF area = platform::display().availableTwips();
    if (area.width() > 0 && area.height() > 0) {
        left = std::max(area.left(), std::min(left, area.left() + area.width() - width));
        top = std::max(area.top(), std::min(top, area.top() + area.height() - height));
    }
    return QPointF(left, top);
}

void PlaceInSavedFrame(Form& f)
{
    const QPointF at = SavedFramePlace(f.Width(), f.Height());
    f.MoveWithFrame(false, at.x(), at.y(), f.Width(), f.Height());
}

void PlaceInSavedFrame(Form& f, int designWidth, int designHeight)
{
    const QPointF place = SavedFramePlace(designWidth, designHeight);
    const QRectF at = FittedBounds(place.x(), place.y(), designWidth, designHeight);
    // Compared with the window's present size, not the design size: a window already shrunk to
    // this fit keeps its controls as they are.
    const bool resized = at.width() != f.Width() || at.height() != f.Height();
    if (resized) {
        // The first change of size finds the controls at their design places: their tags
        // keep them.
        for (VbControl* c : f.controls())
            if (managed(*c) && !c->Tag().startsWith(QLatin1String("gen")))
                c->setTag(MakeLayoutTag(*c));
    }
    f.MoveWithFrame(false, at.left(), at.top(), at.width(), at.height());
    if (resized) {
        // The ratio of inner heights: 6000 left of a design 9000 scales the controls by 0.667. No
        // offset is needed, as the window shrank in its own proportions. The shared LayoutScale is
        // not changed here.
        const double s = f.ScaleHeight() / (designHeight - kFrameHeightTwips);
        for (VbControl* c : f.controls())
            if (managed(*c)) PlaceControl(*c, s, 0);
    }
}

void SaveFormPosition(Form& f)
{
    // Unlike SaveFormBounds this keeps the saved size, so the next window is still centred in the
    // old frame's measures.
    if (state().FullScreen == 1) return;
    state().SavedTop = CLng(f.Top());
    state().SavedLeft = CLng(f.Left());
}

bool EnsureMinimumSize(Form& f, int& minWidth, int& minHeight, double ratio)
{
    if (f.WindowState() != vbNormal) return false;
    // The minimum follows SizeRatio / ratio: 6000 with a SizeRatio of 1 and a ratio of 2 asks for
    // 3000. ratio must not be zero. A call corrects one direction at most, the width first, so
    // after true the height may still be too small.
    const float w = static_cast<float>(minWidth * (state().SizeRatio / ratio));
    if (w > f.Width()) { f.setWidth(w); return true; }
    const float h = static_cast<float>(minHeight * (state().SizeRatio / ratio));
    if (h > f.Height()) { f.setHeight(h); return true; }
    return false;
}

void TakeFullScreen(Form& f)
{
    // The window loses its frame: its inner area, which the layout scales to, is the
    // whole screen.
    f.MoveWithFrame(true, 0, -60, platform::display().screenWidthTwips(), platform::display().screenHeightTwips());
}

static int whole(double v) { return CLng(v); }

// These rewriters change the tag alone; the control itself moves at the next placing. The offset
// goes along only where a horizontal place is written, since it shifts x and neither y nor sizes.
void TagLeft(VbControl& c, int left) { c.setTag(SetTagLeft(c.Tag(), left, CurrentLayoutScale(), CurrentLayoutOffsetX())); }
void TagTop(VbControl& c, int top) { c.setTag(SetTagTop(c.Tag(), top, CurrentLayoutScale())); }
void TagWidth(VbControl& c, int width) { c.setTag(SetTagWidth(c.Tag(), width, CurrentLayoutScale())); }
void TagHeight(VbControl& c, int height) { c.setTag(SetTagHeight(c.Tag(), height, CurrentLayoutScale())); }
void TagLeftTop(VbControl& c, int left, int top)
{
    c.setTag(SetTagLeftTop(c.Tag(), left, top, CurrentLayoutScale(), CurrentLayoutOffsetX()));
}
void TagSize(VbControl& c, int width, int height) { c.setTag(SetTagSize(c.Tag(), width, height, CurrentLayoutScale())); }
void TagFontSize(VbControl& c, double size) { c.setTag(SetTagFontSize(c.Tag(), size, CurrentLayoutScale())); }
void TagLine(VbControl& c, int x1, int x2, int y1, int y2)
{
    c.setTag(SetTagLine(c.Tag(), x1, x2, y1, y2, CurrentLayoutScale(), CurrentLayoutOffsetX()));
}

void TagCurrentPlace(VbControl& c)
{
    // A line has two ends instead of a box, so its tag is written through TagLine, and the box and
    // font parts below do not apply.
    if (c.kind() == ControlKind::Line) {
        auto& l = static_cast<VbLine&>(c);
        TagLine(c, whole(l.X1()), whole(l.X2()), whole(l.Y1()), whole(l.Y2()));
        return;
    }
    TagLeftTop(c, whole(c.Left()), whole(c.Top()));
    TagSize(c, whole(c.Width()), whole(c.Height()));
    if (hasFontField(c.kind()))
        TagFontSize(c, c.FontSize());
}

QString OwnTag(const VbControl& c) { return GetOwnTag(c.Tag()); }
// The inner call passes the tag's text, so it reaches the overload for strings and not this
// function again.
void SetOwnTag(VbControl& c, const QString& own) { c.setTag(qv::SetOwnTag(c.Tag(), own)); }

} // namespace qv
