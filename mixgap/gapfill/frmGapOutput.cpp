#include "frmGapOutput.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/forms/Guard.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <cmath>

namespace qv {

QV_REGISTER_FORM(frmGapOutput)

using namespace activity;
using namespace mixgap;

namespace {

using F = frmGapOutput;
using Row = ControlRow<F>;

constexpr long long kBand = 0x2F5AF0;       // RGB(240, 90, 47)
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kBoxBack = 0xE3ECFF;    // RGB(255, 236, 227)
constexpr int Clear = 0, Solid = 0;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape2},          0,     600,   12000, 6735,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Label3},          600,   240,   10695, 240,    {.font = 9.75, .fore = kWhite, .backStyle = Clear, .wrap = true}},
        {{&F::Picture1},        600,   840,   10695, 4455,   {.back = kWhite, .border = 0}},
        {{&F::Picture2},        240,   0,     10155, 4455,   {.fore = kPassageInk, .back = kWhite, .border = 0}},
        {{&F::VScroll1},        11040, 840,   255,   4455,   {.hidden = true}},
        {{&F::pbText1, 0},      0,     0,     1200,  360,    {.fore = kPassageInk, .back = kBoxBack, .border = 0, .hidden = true, .tab = 0}},
        {{&F::gapnolabel, 0},   0,     0,     375,   195,    {.font = 8, .fore = kPassageInk, .backStyle = Clear, .autoSize = true, .hidden = true}},
        {{&F::cmdDelete},       0,     0,     255,   255,    {.font = 8, .bold = true, .caption = "X", .hidden = true}},
        {{&F::Shape1},          600,   5520,  10695, 1575,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhite}},
        {{&F::pbLabel2, 0},     1000,  6600,  600,   255,    {.fore = kPassageInk, .backStyle = Clear, .hidden = true}},
        {{&F::Label1},          0,     0,     255,   255,    {.fore = kSolvedInk, .hidden = true}},
        {{&F::blankbutton},     10080, 7440,  1215,  375,    {.holdsFocus = true}},
        {{&F::Command2},        5040,  7440,  1215,  375,    {.bold = true}},
        {{&F::Command1},        6360,  7440,  1215,  375,    {.bold = true}},
        {{&F::Command4},        7800,  7440,  1215,  375,    {.bold = true}},
        {{&F::Command3},        10080, 7440,  1215,  375,    {.bold = true}},
        {{&F::MediaPlayer1},    600,   7440,  2235,  375},
        {{&F::HelpPic},         3240,  7440,  375,   375,    {.front = true}},
        {{&F::ResizePic},       3720,  7440,  375,   375,    {.front = true}},
    };
    return kDesign;
}

// The MIME type a bank word travels under, so that nothing else dropped counts.
const QString kBankWordMime = QStringLiteral("application/x-quarvelin-bank-word");

QFont CanvasFont(double points) { return MeasuringFont(MeasureFont{points, false, false}); }

} // namespace

frmGapOutput::frmGapOutput() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kGapFillPage));
    BuildDesign(*this, DesignTable());
    setKeyPreview(true);
    bindFrame(&Command4, &Command3);
    bindCheck(&Command2);
    bindAccents(&Command1, &blankbutton);
    framePlayer = &MediaPlayer1;
    blankbutton.ZOrder(1);
    DeleteTimer.setInterval(1000);
    DeleteTimer.setEnabled(false);
    DeleteTimer.Timer = [this] { DeleteTimer_Timer(); };
    Command2.Click = [this] { Command2_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    pbLabel2.MouseDown = [this](int i, int button, int, double, double) { pbLabel2_MouseDown(i, button); };
    pbText1.Change = [this](int i) { pbText1_Change(i); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    startBankDrag = [this](int slot) { DragBankWord(slot); };
    // The gaps go round in the order of the passage, each brought into view as it takes
    // the focus, as Check brings the first open one. (While the window scrolls to a
    // control of its own, the focus it will give that control is the one brought.)
    setScrollingView(Picture1, [this](VbControl& c) {
        if (!m_ownScroll) ScrollIntoView(c);
    });
    Picture2.Paint = [this](QPainter& p) {
        p.setFont(CanvasFont(m_drawing.canvasPoints));
        for (const DrawnText& t : m_drawing.texts) {
            p.setPen(VbColor(t.solved ? kSolvedInk : kPassageInk));
            p.drawText(QRectF(t.x / 15.0, t.y / 15.0, 4000, 1000), Qt::AlignLeft | Qt::AlignTop, t.text);
        }
    };
}

void frmGapOutput::Form_Load()
{
    FrameHead();
    ProgramState& s = state();

    PlayPassageSound(MediaPlayer1);

    // The preparation reads the exercise's words and records and leaves them as they are.
    QStringList words;
    for (int i = 1; i <= s.MagWordCount && i <= s.MagWords.ubound(); ++i)
        words << s.MagWords[i];
    std::vector<GapRecord> records;
    for (int n = 1; n <= 60; ++n)
        records.push_back({s.GapTexts[n], s.GapPositions[n]});
    std::optional<PreparedPassage> prepared = PrepareGaps(words, records, ExerciseCharset());
    if (!prepared) {
        Refuse();
        return;
    }
    m_game.start(std::move(*prepared));

    // A box and a number for every gap, and a bank label for every answer.
    m_loadingBoxes = true;
    for (int g = 1; g <= m_game.gapCount(); ++g) {
        VbTextBox& b = pbText1.Load(m_game.gap(g).word);
        b.editor()->installEventFilter(this);
        b.editor()->setAcceptDrops(true);
        b.editor()->setMouseTracking(true);
        gapnolabel.Load(g);
        pbLabel2.Load(g);
    }
    m_loadingBoxes = false;
    Label3.setCaption(s.GapInstructions);

    const platform::Display& screen = platform::display();
    m_fullScreenFactor = FullScreenFactorFor(screen.screenWidthTwips(), screen.screenHeightTwips(), ScaleWidth(),
                                             ScaleHeight());
    const GapFillLayout layout = LayoutGapFill(m_game, {s.GapWordBank == 1, m_fullScreenFactor, ExerciseCharset()});
    m_fontPoints = layout.fontPoints;
    m_widest = layout.widest;
    Picture1.setHeight(layout.viewportHeight);
    Picture2.setHeight(layout.viewportHeight);
    VScroll1.setHeight(layout.viewportHeight);
    PlaceBank(layout);
    m_drawing = layout.drawing;
    ApplyDrawing();
    if (m_drawing.grew)
        SetupPassageScroll();

    pbText1(0).setVisible(false);
    FrameTail();
}

void frmGapOutput::PlaceBank(const GapFillLayout& layout)
{
    const bool bank = !layout.bank.empty();
    Shape1.setVisible(bank);
    for (int g = 1; g <= m_game.gapCount(); ++g) {
        VbLabel& l = pbLabel2(g);
        if (!bank) {
            l.setVisible(false);
            continue;
        }
        const BankLabel& b = layout.bank[static_cast<size_t>(g - 1)];
        l.setFontSize(layout.fontPoints);
        l.setCaption(b.word);
        l.Move(b.left, b.top, b.width, b.height);
        l.setVisible(true);
        l.ZOrder(0);
    }
    if (bank) {
        Shape1.setTop(layout.bankTop);
        Shape1.setHeight(kBankBottomLimit - layout.bankTop);
    }
}

// The drawing for the window's present size, then the canvas shows it.
void frmGapOutput::DrawGapPassage()
{
    PassageDrawInput in;
    in.fontPoints = m_fontPoints;
    in.scale = CurrentLayoutScale();
    in.canvasWidth = Picture2.Width();
    in.viewportHeight = Picture1.Height();
    in.fullScreenFactor = m_fullScreenFactor;
    in.fontCharset = ExerciseCharset();
    in.widest = m_widest;
    m_drawing = mixgap::DrawGapPassage(m_game, in);
    m_fontPoints = m_drawing.fontPoints;
    ApplyDrawing();
}

void frmGapOutput::ApplyDrawing()
{
    Picture2.setHeight(m_drawing.canvasHeight);
    for (const DrawnNumber& n : m_drawing.numbers) {
        VbLabel& l = gapnolabel(n.gap);
        l.setFontSize(n.points);
        l.setCaption(n.caption);
        // A pixel of room each way: the number's place on the line is not a whole pixel.
        l.Move(n.x, n.y, n.width + 15, n.height + 15);
        l.setVisible(true);
    }
    for (const DrawnBox& d : m_drawing.boxes) {
        VbTextBox& b = box(d.gap);
        b.setFontSize(d.points);
        b.setAlignment(static_cast<int>(d.align));
        b.Move(d.left, d.top, d.width, d.height);
        b.setVisible(true);
    }
    Picture2.update();
    ShowWholeLines();
}

void frmGapOutput::setCanvasTop(double top)
{
    Picture2.setTop(top);
    ShowWholeLines();
}

// The viewport shows whole lines: the canvas is masked to the band of lines that stand
// wholly in view, so a line its edge would cut (text, numbers and boxes) stays blank
// until the passage is scrolled to it.
void frmGapOutput::ShowWholeLines()
{
    const double viewTop = -Picture2.Top();
    const double viewBottom = viewTop + Picture1.Height();
    const CanvasBand band = WholeLinesBand(m_drawing, viewTop, viewBottom);
    if (band.top <= viewTop && band.bottom >= viewBottom) {
        Picture2.clearMask();
        return;
    }
    const int top = static_cast<int>(std::ceil(band.top / 15.0));
    const int bottom = static_cast<int>(std::floor(band.bottom / 15.0));
    Picture2.setMask(QRegion(0, top, Picture2.width(), std::max(0, bottom - top)));
}

void frmGapOutput::SetupPassageScroll()
{
    const QScopedValueRollback own(m_ownScroll, true);
    const PassageScroll p = mixgap::SetupPassageScroll(Picture2.Height(), Picture1.Height(), CurrentLayoutScale());
    VScroll1.setMax(p.max);
    VScroll1.setMin(p.min);
    VScroll1.setSmallChange(p.smallChange);
    VScroll1.setLargeChange(std::max(1, p.largeChange));
    VScroll1.setVisible(true);
}

void frmGapOutput::RelayoutHook()
{
    // (The passage keeps its place in the scroll: no scroll of the learner's. The gap with
    // the caret keeps it, and is brought into view once the window stands anew.)
    const QScopedValueRollback own(m_ownScroll, true);
    const double s = CurrentLayoutScale();
    // The bank keeps its places, scaled; each word is sized again in the font it is now
    // drawn in (a font scaled up takes whole pixels, and may grow more than its label).
    for (int g = 1; g <= m_game.gapCount(); ++g) {
        VbLabel& l = pbLabel2(g);
        const BankLabelSize size = SizeOfBankLabel(l.Caption(), l.FontSize());
        l.setWidth(size.width);
        l.setHeight(std::max(l.Height(), size.height));
    }
    // The passage keeps its place in the scroll, as a share of the way down: the bar's
    // values are half-twips of the canvas at the old size, and a value kept as it was
    // would scroll a smaller viewport down by what it lost (a screen too small for the
    // design size opened the passage with its first lines above the view).
    const int range = VScroll1.Max() - VScroll1.Min();
    const double share = VScroll1.Visible() && range > 0 ? double(VScroll1.Value() - VScroll1.Min()) / range : 0;
    DrawGapPassage();
    if (Picture2.Height() > Picture1.Height()) {
        SetupPassageScroll();
        VScroll1.setValue(VScroll1.Min() + CLng(share * (VScroll1.Max() - VScroll1.Min())));
        setCanvasTop(CanvasTopFor(VScroll1.Value(), Picture1.Height()));
    } else {
        VScroll1.setValue(VScroll1.Min());
        VScroll1.setVisible(false);
        setCanvasTop(0);
    }
    Picture2.setLeft(240 * s);
    Shape2.Move(0, Shape2.Top(), ScaleWidth(), Shape2.Height());
    Shape2.ZOrder(1);
    MediaPlayer1.setTop(Command4.Top());
    VScroll1.setLeft(Picture1.Left() + Picture1.Width() - VScroll1.Width());
}

void frmGapOutput::Form_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode == 13) {
        keyCode = 0;
        Command2_Click();
    }
}

void frmGapOutput::Command2_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GapFillGame::CheckResult r = m_game.check();
    for (int g = 1; g <= m_game.gapCount(); ++g) {
        VbTextBox& b = box(g);
        if (m_game.solved(g))
            b.setVisible(false);
        else if (m_game.markedWrong(g))
            b.setForeColor(VbColor(kGapFillPage));
    }
    DrawGapPassage();
    if (const int open = m_game.firstOpenGap()) {
        ScrollIntoView(box(open));
        box(open).SetFocus();
    }
    QApplication::restoreOverrideCursor();

    const QString percent = QString::number(r.score) + u'%';
    if (r.right == 0)
        MsgBox2(this, AT(118) + QStringLiteral(" = 0%"), QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
    else if (r.finished())
        MsgBox2(this, AT(144) + QStringLiteral("\r\r") + AT(176) + percent, AT(140), QStringLiteral("Okay"));
    else
        MsgBox2(this, AT(118) + QStringLiteral(" = ") + percent, QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
}

// The passage scrolls, in the scroll bar's steps, until the control of the canvas stands
// in the viewport: down while its bottom lies below the viewport's bottom, up while its
// top lies above the viewport's top. The focus stays where it is.
void frmGapOutput::ScrollIntoView(const VbControl& c)
{
    const int step = std::max(1, static_cast<int>(CInt(60 * CurrentLayoutScale())));
    const QScopedValueRollback own(m_ownScroll, true);
    while (VScroll1.Visible() && c.Top() + c.Height() + Picture2.Top() > Picture1.Height()
           && VScroll1.Value() < VScroll1.Max()) {
        VScroll1.setValue(std::min(VScroll1.Max(), VScroll1.Value() + step));
        setCanvasTop(CanvasTopFor(VScroll1.Value(), Picture1.Height()));
    }
    while (VScroll1.Visible() && c.Top() + Picture2.Top() < 0 && VScroll1.Value() > VScroll1.Min()) {
        VScroll1.setValue(std::max(VScroll1.Min(), VScroll1.Value() - step));
        setCanvasTop(CanvasTopFor(VScroll1.Value(), Picture1.Height()));
    }
}

void frmGapOutput::VScroll1_Change()
{
    setCanvasTop(CanvasTopFor(VScroll1.Value(), Picture1.Height()));
    // (The learner's scrolling: the bar takes no focus. The window's own, to a control or
    // as it lays itself out anew, keeps it where it is.)
    if (!m_ownScroll) blankbutton.setFocus();
}

void frmGapOutput::pbText1_Change(int index)
{
    if (m_loadingBoxes || index == 0) return;
    const int g = m_game.gapAt(index);
    if (g == 0) return;
    VbTextBox& b = pbText1(index);
    m_game.type(g, b.Text());
    b.setForeColor(VbColor(kPassageInk));
}

void frmGapOutput::pbText1_DragDrop(int index, const QString& word)
{
    const int g = m_game.gapAt(index);
    if (g == 0 || !m_game.drop(g, word)) return;
    pbText1(index).setText(word);
    Command2.setFocus();
    // A word dropped into the gap the learner was typing in hands them on to the next
    // empty gap; one dropped elsewhere leaves them where they were.
    filledForLearner(pbText1(index));
}

void frmGapOutput::pbText1_MouseMove(int index)
{
    const int g = m_game.gapAt(index);
    if (g == 0 || !m_game.markedWrong(g)) return;
    VbTextBox& b = pbText1(index);
    cmdDelete.Move(b.Left(), b.Top());
    m_deleteBox = index;
    cmdDelete.setVisible(true);
    cmdDelete.raise();
    // The second counts from the last pass of the mouse.
    DeleteTimer.setEnabled(false);
    DeleteTimer.setEnabled(true);
}

void frmGapOutput::DeleteTimer_Timer()
{
    cmdDelete.setVisible(false);
    DeleteTimer.setEnabled(false);
}

void frmGapOutput::cmdDelete_Click()
{
    if (pbText1.exists(m_deleteBox) && m_deleteBox != 0) {
        VbTextBox& b = pbText1(m_deleteBox);
        b.setText(QString());
        if (const int g = m_game.gapAt(m_deleteBox)) m_game.clear(g);
        b.setForeColor(VbColor(kPassageInk));
    }
    cmdDelete.setVisible(false);
}

QMimeData* frmGapOutput::BankDragData(int slot) const
{
    auto* data = new QMimeData;
    const QString word = pbLabel2(slot).Caption();
    data->setText(word);
    data->setData(kBankWordMime, word.toUtf8());
    return data;
}

void frmGapOutput::pbLabel2_MouseDown(int index, int button)
{
    if (button != vbLeftButton || index == 0) return;
    if (startBankDrag) startBankDrag(index);
}

void frmGapOutput::DragBankWord(int slot)
{
    VbLabel& label = pbLabel2(slot);
    auto* drag = new QDrag(&label);
    drag->setMimeData(BankDragData(slot));
    // The word itself follows the pointer, outlined.
    QPixmap picture = label.grab();
    {
        QPainter p(&picture);
        p.setPen(QPen(VbColor(kPassageInk), 1, Qt::DashLine));
        p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    }
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction);
}

int frmGapOutput::boxIndexOf(QObject* editor) const
{
    for (int g = 1; g <= m_game.gapCount(); ++g) {
        const int w = m_game.gap(g).word;
        if (pbText1.exists(w) && pbText1(w).editor() == editor) return w;
    }
    return 0;
}

bool frmGapOutput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const int index = boxIndexOf(watched);
        const int g = m_game.gapAt(index);
        // An open, empty box takes a bank word; nothing else is taken.
        const bool takes = g != 0 && e->mimeData()->hasFormat(kBankWordMime) && m_game.entry(g).isEmpty()
                           && !m_game.solved(g);
        if (!takes) {
            e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            const QString word = QString::fromUtf8(e->mimeData()->data(kBankWordMime));
            Guarded(this, [this, index, word] { pbText1_DragDrop(index, word); });
        }
        e->acceptProposedAction();
        return true;
    }
    case QEvent::MouseMove: {
        if (const int index = boxIndexOf(watched))
            Guarded(this, [this, index] { pbText1_MouseMove(index); });
        break;
    }
    default: break;
    }
    return ActivityForm::eventFilter(watched, event);
}

} // namespace qv
