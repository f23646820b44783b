/*
 * Runs a modal dialog that lets the user choose how many cards or dominoes go on a page, with a
 * line preview and a page count. The caller's request passes through the program state, which has
 * to be filled before the form loads, because loading reads it to propose a value and find a
 * position. Each new choice recalculates the layout, the preview and the page line together.
 * Closing only hides the form, so its answer can still be read before it is unloaded.
 */
#include "frmPrintBoxes.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QPainter>

namespace qv {

using namespace sheets;

namespace {

using Row = ControlRow<frmPrintBoxes>;
using F = frmPrintBoxes;

std::span<const Row> DesignTable()
{
    // The table is static because the returned span only points at it. Positions and sizes are in
    // twips; the frame Shape1 reaches 30 twips beyond Picture1 on every side.
    static const Row kDesign[] = {
        // control          left   top    width  height  look
        {{&F::Label1},      120,   120,   2535,  735,    {.font = 8, .backStyle = 0, .align = 2, .wrap = true}},
        {{&F::Shape1},      90,    930,   2595,  3915,   {.borderColor = 0x808080, .fillStyle = 0, .fill = 0x808080}},
        {{&F::Picture1},    120,   960,   2535,  3855,   {.back = 0xFFFFFF, .border = 0}},
        {{&F::Command2},    120,   4920,  495,   375,    {.font = 12, .bold = true, .caption = "<", .tab = 0}},
        {{&F::Label3},      600,   4920,  1575,  375,    {.font = 14, .bold = true, .back = 0xFFFFFF, .backStyle = 1,
                                                          .align = 2}},
        {{&F::Command3},    2160,  4920,  495,   375,    {.font = 12, .bold = true, .caption = ">", .tab = 1}},
        {{&F::Label2},      120,   5400,  2535,  615,    {.font = 8, .backStyle = 0, .align = 2, .wrap = true}},
        {{&F::Command4},    120,   6120,  1215,  375,    {.font = 9.75, .tab = 3}},
        {{&F::Command1},    1440,  6120,  1215,  375,    {.font = 9.75, .bold = true, .tab = 2}},
    };
    return kDesign;
}

constexpr double kDominoGap = 60;   // below a row of dominoes and between two dominoes

} // namespace

QRectF PlaceBesideAnchor(double anchorX, double anchorY, double width, double height, double screenWidth,
                         double screenHeight)
{
    // On a screen of 15360 x 11520, a dialog of 2775 x 6600 with its anchor at (5000, 2000) stands
    // at (2225, 2400).
    double left = anchorX - width, top = anchorY + 400;
    // One side sticking out is enough to centre both directions. With the anchor at (5000, 5000)
    // the bottom would be 12000, past 11520, so the dialog goes to (6292.5, 2460).
    if (top < 0 || top + height > screenHeight || left + width > screenWidth || left < 0) {
        top = (screenHeight - height) / 2;
        left = (screenWidth - width) / 2;
    }
    return QRectF(left, top, width, height);
}

frmPrintBoxes::frmPrintBoxes()
{
    // A dialog without a title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setScaleSize(2775, 6600);
    setBackColor(QColor(0xE0, 0xE0, 0xE0));
    BuildDesign(*this, DesignTable());
    Command1.setDefault(true);
    Command4.setCancel(true);
    Timer1.setInterval(100);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Picture1.Paint = [this](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // A pen of width 0 is cosmetic in Qt: it draws one pixel wide under any scaling.
        p.setPen(QPen(Qt::black, 0));
        // The lines are kept in twips and divided by 15 to give pixels, so the picture's width of
        // 2535 twips becomes 169 pixels.
        for (const QLineF& l : m_preview) p.drawLine(QLineF(l.p1() / 15.0, l.p2() / 15.0));
    };
}

// Read from the program state at every call, so PrintBoxesKind and PrintBoxesItemCount must not
// change while the dialog is open.
BoxKind frmPrintBoxes::kind() const { return BoxKindOf(state().PrintBoxesKind); }

int frmPrintBoxes::pairs() const { return state().PrintBoxesItemCount; }

void frmPrintBoxes::Form_Load()
{
    SetFormFonts(*this);
    setCaption(QString());
    Command1.setCaption(UI(405));
    Command4.setCaption(UI(52));

    Label1.setCaption(kind() == BoxKind::Cards ? UI(841) : UI(844));
    // Only the per-page value is set at loading; the rows, columns and pages stay 0 until the
    // timer or a button works them out.
    BoxesPerPage = ProposedBoxesPerPage(kind(), pairs());
    Label3.setCaption(QString::number(BoxesPerPage));
    // The caption has to be in place first, since the font size is fitted to its text.
    Label1.setFontSize(FitFontSize(Label1.Caption(), Label1.Width(), Label1.Height(), 8, 0));

    const platform::Display& screen = platform::display();
    const QRectF at = PlaceBesideAnchor(state().DialogAnchorX, state().DialogAnchorY, Width(), Height(), screen.screenWidthTwips(),
                                        screen.screenHeightTwips());
    Move(at.left(), at.top(), Width(), Height());
    Timer1.setEnabled(true);
}

void frmPrintBoxes::Timer1_Timer()
{
    // While the window is not yet visible the timer stays on and tries again at the next tick.
    // Once it shows, the timer turns itself off, so this first drawing happens once.
    if (!Visible()) return;
    Timer1.setEnabled(false);
    DrawBoxesPreview();
    ShowBoxPages();
}

void frmPrintBoxes::choose(int perPage)
{
    // At either end of the choices the step functions return the current value, so pressing "<" at
    // the smallest changes nothing and needs no redrawing.
    if (perPage == BoxesPerPage) return;
    BoxesPerPage = perPage;
    Label3.setCaption(QString::number(BoxesPerPage));
    DrawBoxesPreview();
    ShowBoxPages();
}

void frmPrintBoxes::Command2_Click() { choose(PreviousBoxesPerPage(kind(), BoxesPerPage)); }

void frmPrintBoxes::Command3_Click() { choose(NextBoxesPerPage(kind(), BoxesPerPage)); }

void frmPrintBoxes::ShowBoxPages()
{
    const BoxLayout layout = LayoutFor(kind(), pairs(), BoxesPerPage);
    BoxRows = layout.rows;
    BoxColumns = layout.columns;
    BoxPages = layout.pages;
    // The line names pairs, not cards: 12 pairs at 16 cards a page are 24 cards, which gives 2
    // pages. Its length changes with the numbers, so the font is fitted again each time.
    Label2.setCaption(QString::number(pairs()) + UI(842) + QString::number(BoxPages) + UI(843));
    Label2.setFontSize(FitFontSize(Label2.Caption(), Label2.Width(), Label2.Height(), 8, 0));
}

void frmPrintBoxes::DrawBoxesPreview()
{
    const BoxLayout layout = LayoutFor(kind(), pairs(), BoxesPerPage);
    BoxRows = layout.rows;
    BoxColumns = layout.columns;
    m_preview.clear();
    const double height = Picture1.Height(), width = Picture1.Width();
    // The margins are shares of the picture: at 3855 x 2535 twips, about 214 above and below and
    // 115 at the sides.
    const double top = height / 18, bottom = height - top;
    const double left = width / 22, right = width - left;
    // At least one row and one column, so that a layout without a grid cannot cause a division by
    // zero below.
    const int rows = std::max(1, BoxRows), columns = std::max(1, BoxColumns);
    const double rowHeight = (bottom - top) / rows, columnWidth = (right - left) / columns;
    const auto line = [this](double x1, double y1, double x2, double y2) { m_preview.emplace_back(x1, y1, x2, y2); };

    if (kind() == BoxKind::Cards) {
        // Touching cards: the outer rectangle and the lines between them.
        line(left, top, right, top);
        line(left, bottom, right, bottom);
        line(left, top, left, bottom);
        line(right, top, right, bottom);
        // Counting starts at 1 because the outer rectangle already has the edges: 8 rows and 3
        // columns add 7 and 2 inner lines to its 4.
        for (int i = 1; i < rows; ++i) line(left, top + i * rowHeight, right, top + i * rowHeight);
        for (int j = 1; j < columns; ++j) line(left + j * columnWidth, top, left + j * columnWidth, bottom);
    } else {
        // Each domino on its own, with its middle line and a gap below its row.
        const auto domino = [&line](double x1, double y1, double x2, double y2, double middle) {
            line(x1, y1, x2, y1);
            line(x1, y2, x2, y2);
            line(x1, y1, x1, y2);
            line(x2, y1, x2, y2);
            line(middle, y1, middle, y2);
        };
        for (int i = 1; i <= rows; ++i) {
            // The gap is taken off the bottom of every row, the last one included, so all dominoes
            // have the same height.
            const double y1 = top + (i - 1) * rowHeight, y2 = top + i * rowHeight - kDominoGap;
            if (columns <= 2) {
                // A single domino in a row uses the full width, and its middle line falls one
                // half-width from the left.
                domino(left, y1, right, y2, left + columnWidth);
            } else {
                // Here j is the column boundary at a domino's middle: 1 covers halves 0 and 1, 3
                // covers halves 2 and 3. The gap shortens the right end by 60, so the middle line
                // moves 30 to the left to keep both halves equal.
                for (int j : {1, 3})
                    domino(left + (j - 1) * columnWidth, y1, left + (j + 1) * columnWidth - kDominoGap, y2,
                           left + j * columnWidth - kDominoGap / 2);
            }
        }
    }
    Picture1.update();
}

void frmPrintBoxes::Command1_Click()
{
    // Print may be pressed before the timer's first tick, when the rows, columns and pages are
    // still 0, so they are worked out again before the answer is built.
    ShowBoxPages();
    pbResponse = BoxAnswer({BoxesPerPage, BoxRows, BoxColumns, BoxPages});
    // Hidden, not unloaded: ShowBoxesDialog reads pbResponse from this form after showModal
    // returns.
    Host().hide(*this);
}

void frmPrintBoxes::Command4_Click()
{
    pbResponse.clear();
    Host().hide(*this);
}

void frmPrintBoxes::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Other unloads pass through, among them the one ShowBoxesDialog makes itself once it has the
    // answer.
    if (unloadMode != vbFormControlMenu) return;
    // The close box cancels: the dialog hides, and ShowBoxesDialog unloads it.
    cancel = 1;
    Command4_Click();
}

namespace {

// The calling form's Print button: its Command1, known by name or by its caption.
const VbControl* PrintButtonOf(const Form& caller)
{
    const VbControl* captioned = nullptr;
    for (const VbControl* c : caller.controls()) {
        if (c->kind() != ControlKind::CommandButton) continue;
        // A button named Command1 wins even when one with the Print caption came earlier. The
        // first caption match is only remembered, and the result is null when neither is found.
        if (c->Name() == QStringLiteral("Command1")) return c;
        const auto* button = dynamic_cast<const VbCommandButton*>(c);
        if (!captioned && button && button->Caption() == UI(405)) captioned = c;
    }
    return captioned;
}

} // namespace

QString ShowBoxesDialog(Form& caller, int itemCount, const QString& boxKind)
{
    ProgramState& st = state();
    // These values have to be stored before loadNew, because Form_Load reads them.
    st.PrintBoxesKind = boxKind;
    st.PrintBoxesItemCount = itemCount;
    // The Print button's place on the screen, as far as the form's border allows; a
    // form without one: its top-right corner.
    double anchorX = caller.Left() + caller.Width(), anchorY = caller.Top();
    if (const VbControl* print = PrintButtonOf(caller)) {
        // The button's position counts from its form, so the form's own position is added to get a
        // place on the screen.
        anchorX = print->Left() + caller.Left();
        anchorY = print->Top() + caller.Top();
    }
    // Halves round to the even neighbour: 2250.5 becomes 2250 and 2251.5 becomes 2252.
    st.DialogAnchorX = static_cast<int>(RoundHalfEven(anchorX));
    st.DialogAnchorY = static_cast<int>(RoundHalfEven(anchorY));
    // No palette stays on top of the dialog.
    if (Form* accents = Host().find(QStringLiteral("frmAccents"))) Host().unload(*accents);

    // An instance left from before would still hold its old choice and answer, so it goes before a
    // new one is loaded.
    if (frmPrintBoxes* old = Host().find<frmPrintBoxes>()) Host().unload(*old);
    auto& dialog = Host().loadNew(QString::fromLatin1(frmPrintBoxes::FormName), [] { return new frmPrintBoxes(); });
    Host().showModal(dialog);
    auto& d = static_cast<frmPrintBoxes&>(dialog);
    // The answer is copied out before the unload, after which d must not be used.
    const QString answer = d.pbResponse;
    Host().unload(d);
    return answer;
}

QV_REGISTER_FORM(frmPrintBoxes)

} // namespace qv
