/*
 * Shows Find it! on screen, passes the player's mouse and key actions to FindItGame and redraws
 * the rows from its state. Form_Load sets the text, starts the game, fills the rows and only then
 * sizes the text. A selection released in Text1 is widened to whole words and stored in the active
 * row; Check marks the answers, redraws and moves the focus. m_loading holds back the scroll bar's
 * handler until the window is activated, and m_filling keeps text written by the code from being
 * stored as an answer.
 */
#include "FindItForm.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/forms/Guard.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include <QPlainTextEdit>
#include <cmath>

namespace qv::wordgames {

using namespace activity;

namespace {

using F = FindItForm;
using Row = ControlRow<F>;

constexpr long long kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kPlainText = 0x404040;
constexpr long long kRightColour = 0x037A59, kWrongColour = 0x0C3ADC;
constexpr int Clear = 0, Opaque = 1, Solid = 0;
constexpr double kRowTop = 3960, kRowStep = 600;

// The last braces of a row repeat its control five times, kRowStep apart downwards: row 4 of the
// answers stands at 3960 + 4 * 600 = 6360. The hidden Label5 and Label3 only carry the colours for
// right and wrong, which showRow reads back from them.
std::vector<Row> Design(const FindItLook& k)
{
    return {
        // control              left   top    width  height        look
        {{&F::Shape4},          0,     600,   11910, 6735,         {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = k.band}},
        {{&F::leftextender},    600,   840,   10680, 3015,         {.back = kWhite, .backStyle = Opaque}},
        {{&F::Text1},           840,   960,   10335, k.textHeight, {.fore = kPlainText, .back = kWhite, .border = 0}},
        {{&F::invislabel},      840,   720,   k.invisWidth, 255,   {.wrap = true, .autoSize = true, .hidden = true}},
        {{&F::lblInstruct},     120,   3960,  10680, 330,          {.font = 9, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label2, 0},       0,     4080,  495,   495,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = 1}, {5, 0, kRowStep}},
        {{&F::txtQuestion, 0},  600,   kRowTop, 5295, 510,         {.fore = kPlainText, .back = kWhite}, {5, 0, kRowStep}},
        {{&F::txtAnswer, 0},    6000,  kRowTop, 5295, 510,         {.fore = kPlainText, .back = kWhite}, {5, 0, kRowStep}},
        {{&F::VScroll1},        11520, 3960,  255,   2925,         {.hidden = true}},
        {{&F::Label1},          6000,  6960,  5295,  495,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = 1}},
        {{&F::Label4, 0},       600,   240,   3975,  375,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = 0, .caption = ""}},
        {{&F::Label4, 1},       4440,  240,   4455,  375,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = 2, .caption = ""}},
        {{&F::Label4, 2},       8400,  240,   2895,  375,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = 1, .caption = ""}},
        {{&F::HelpPic},         7800,  7560,  375,   375},
        {{&F::ResizePic},       8280,  7560,  375,   375},
        {{&F::cmdCheck},        5280,  7560,  1215,  375,          {.tab = 0}},
        {{&F::cmdRestart},      8760,  7560,  1215,  375,          {.tab = 1}},
        {{&F::cmdReturn},       10080, 7560,  1215,  375,          {.tab = 2}},
        {{&F::Label5},          0,     0,     255,   255,          {.back = kRightColour, .backStyle = Opaque, .hidden = true}},
        {{&F::Label3},          0,     0,     255,   255,          {.back = kWrongColour, .backStyle = Opaque, .hidden = true}},
    };
}

// The limits belong to the next step: 99 words start at 30, 100 words at 20.
double StartSize(int words)
{
    if (words < 100) return 30;
    if (words < 200) return 20;
    if (words < 300) return 16;
    return 15;
}

QString TrimmedSpaces(const QString& s)
{
    int a = 0, b = static_cast<int>(s.size());
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

// A multi-line box's clicks land on its viewport: a release there is the box's Click.
class ViewportClick : public QObject {
public:
    // The box's editor is the parent, so Qt deletes the filter with it; that is why the
    // constructor of the form keeps no pointer to the ones it creates.
    ViewportClick(Form& form, VbTextBox& box, std::function<void()> click)
        : QObject(box.editor()), m_form(form), m_click(std::move(click))
    {
        static_cast<QPlainTextEdit*>(box.editor())->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) Guarded(&m_form, m_click);
        // The release is passed on, not swallowed, so the box still ends its own mouse handling.
        return QObject::eventFilter(watched, event);
    }

private:
    Form& m_form;
    std::function<void()> m_click;
};

} // namespace

FindItForm::FindItForm(const char* formName, const FindItLook& look) : ActivityForm(formName), m_look(look)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(static_cast<unsigned>(look.form)));
    setKeyPreview(true);
    const std::vector<Row> rows = Design(look);
    BuildDesign(*this, std::span<const Row>(rows));
    for (int r = 0; r < FindItGame::kRows; ++r) {
        // Both boxes are read-only to the player: answers come from selections in Text1.
        txtQuestion(r).setLocked(true);
        txtAnswer(r).setLocked(true);
        for (VbTextBox* box : {static_cast<VbTextBox*>(&txtQuestion(r)), static_cast<VbTextBox*>(&txtAnswer(r))}) {
            auto* edit = static_cast<QPlainTextEdit*>(box->editor());
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            edit->document()->setDocumentMargin(1);
        }
        // Only the first row starts visible; Form_Load shows as many more as there are pairs.
        if (r > 0)
            for (VbControl* c : {static_cast<VbControl*>(&Label2(r)), static_cast<VbControl*>(&txtQuestion(r)),
                                 static_cast<VbControl*>(&txtAnswer(r))})
                c->setVisible(false);
    }
    Text1.setLocked(true);
    Text1.editor()->setProperty("verticalScrollBarPolicy", Qt::ScrollBarAlwaysOn);
    m_text = std::make_unique<TextBoxAdapter>(Text1);
    m_text->MouseUp = [this](int s, int l) { Text1_MouseUp(s, l); };
    // Every press starts a new selection: one inside the last answer's highlight would
    // otherwise drag that text away.
    m_text->MouseDown = [this] { m_text->Unselect(); };
    for (int r = 0; r < FindItGame::kRows; ++r) {
        new ViewportClick(*this, txtQuestion(r), [this, r] { txtQuestion_Click(r); });
        new ViewportClick(*this, txtAnswer(r), [this, r] { txtAnswer_Click(r); });
    }
    txtAnswer.Change = [this](int i) { txtAnswer_Change(i); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Change(); };
    cmdCheck.Click = [this] { cmdCheck_Click(); };
    bindFrame(&cmdRestart, &cmdReturn);
    bindCheck(&cmdCheck);
}

FindItForm::~FindItForm() = default;

void FindItForm::Form_Load()
{
    // Setting up the scroll bar below can raise its Change event. While this is set,
    // VScroll1_Change returns at once; Form_Activate clears it.
    m_loading = true;
    FrameHead();
    ProgramState& s = state();
    const FindItSource source = Source();

    lblInstruct.setCaption(source.instructions);
    // Instructions take a strip of 360 above the rows, and the text box gives up the same height.
    // If they are blank or only spaces, the text keeps that room.
    if (TrimmedSpaces(source.instructions).isEmpty()) {
        lblInstruct.setVisible(false);
    } else {
        lblInstruct.Move(600, txtQuestion(0).Top() - 360);
        Text1.setHeight(Text1.Height() - 360);
    }
    for (int r = 0; r < FindItGame::kRows; ++r) {
        txtQuestion(r).setText(QString());
        txtAnswer(r).setText(QString());
    }

    m_text->setText(LeadingSpacesTrimmed(source.text));
    m_punctuation = FindPunctuation(ExerciseCharset());
    // The game needs at least one pair, so an exercise with none leaves here, before start and
    // before the rows are filled.
    if (source.pairs.empty()) {
        Refuse();
        return;
    }
    m_game.start(source.pairs, source.keepOrder, m_punctuation);

    if (m_game.scrolls()) {
        VScroll1.setVisible(true);
        VScroll1.setEnabled(true);
        VScroll1.setMax(m_game.count());
        VScroll1.setMin(FindItGame::kRows);
        VScroll1.setSmallChange(1);
        VScroll1.setLargeChange(m_game.largeChange());
        VScroll1.setValue(FindItGame::kRows);
        placeScrollBar();
    }
    Label1.setCaption(m_game.pageLabel(AT(174)));
    // With fewer than five pairs the spare rows stay hidden; with more, the scroll bar brings the
    // others into the same five.
    for (int r = 0; r < std::min(m_game.count(), FindItGame::kRows); ++r)
        for (VbControl* c : {static_cast<VbControl*>(&Label2(r)), static_cast<VbControl*>(&txtQuestion(r)),
                             static_cast<VbControl*>(&txtAnswer(r))})
            c->setVisible(true);
    showRows();
    paintRows();

    // The text's size, then the box's height over the wrapped text.
    const double scale = CurrentLayoutScale();
    // The starting size is scaled and rounded down: at scale 1.5, a count of 150 words gives
    // floor(1.5 * 20) = 30.
    const double size = FitFontSizeLongAtLeast(source.text, Text1.Width(), Text1.Height(),
                                               std::floor(scale * StartSize(s.MagWordCount)), 0, 15 * scale);
    Text1.setFontSize(size);
    invislabel.setFontBold(false);
    invislabel.setFontSize(size);
    // The label wraps and sizes itself, so its height becomes that of the wrapped text at the
    // chosen font. Font and size must be set before it is read.
    invislabel.setCaption(source.text);
    const double bottom = lblInstruct.Top() - 240 * scale;
    // A short text gives back half of its spare height, with the bottom edge held 240 above the
    // instructions' top. A box of 2400 around a text of 1600 becomes 2400 - 400 = 2000. A longer
    // text keeps its top and reaches down to the same bottom edge.
    if (Text1.Height() > invislabel.Height()) {
        const double height = Text1.Height() - (Text1.Height() - invislabel.Height()) / 2;
        Text1.Move(Text1.Left(), bottom - height, Text1.Width(), height);
    } else {
        Text1.setHeight(bottom - Text1.Top());
    }
    // The white panel follows the box just placed and ends 120 below it.
    leftextender.setHeight(Text1.Top() + Text1.Height() + 120 * scale - leftextender.Top());
    Text1.KeepWholeLines();
    FrameTail();
}

void FindItForm::Form_Activate()
{
    if (WindowState() == vbMinimized) return;
    focusAnswer(0);
    // From here on the scroll bar's handler does its work.
    m_loading = false;
}

void FindItForm::Form_KeyDown(int& keyCode, int)
{
    if (keyCode != 13 || !cmdCheck.Enabled()) return;
    keyCode = 0;   // taken: the key goes no further (a read-only box would pass it on to the window)
    cmdCheck_Click();
}

// Lines the bar up with the right edge of the Return button and shares the rest between the two
// columns. At scale 1, with a bar 255 wide, its left is 11040, each box is (11040 - 600) / 2 - 120
// = 5100 wide, and the answers start at 5820, which leaves 120 before the bar.
void FindItForm::placeScrollBar()
{
    const double scale = CurrentLayoutScale();
    VScroll1.setLeft(cmdReturn.Left() + cmdReturn.Width() - VScroll1.Width());
    for (int r = 0; r < FindItGame::kRows; ++r) {
        VbTextBox& q = txtQuestion(r);
        VbTextBox& a = txtAnswer(r);
        const double width = (VScroll1.Left() - q.Left()) / 2 - 120 * scale;
        q.setWidth(width);
        a.Move(q.Left() + width + 120 * scale, a.Top(), width, a.Height());
    }
}

// Tries sizes from 20 downwards, one point at a time, until the text fills at most 80% of the
// box's width. At 10 it gives up and keeps that size, and the box's scroll bar serves the rest.
// Both limits grow with the layout scale, but the step does not.
void FindItForm::fitRowBox(VbTextBox& box)
{
    const double scale = CurrentLayoutScale();
    const QString text = box.Text();
    double size = 20 * scale;
    auto wide = [&] { return textMeasurer().TextWidth(text, MeasureFont{size, false, false}) > 0.8 * box.Width(); };
    while (wide()) {
        if (size <= 10 * scale) {
            size = 10 * scale;
            break;
        }
        size -= 1;
    }
    box.setFontSize(size);
}

void FindItForm::showRow(int r)
{
    const int p = m_game.positionOfRow(r);
    const bool inPlay = p <= m_game.count();
    Label2(r).setCaption(QString::number(p));
    txtQuestion(r).setText(inPlay ? m_game.pairAt(p).prompt : QString());
    fitRowBox(txtQuestion(r));
    txtAnswer(r).setText(inPlay ? m_game.given(p) : QString());
    fitRowBox(txtAnswer(r));
    // -1 and -2 are only markers for right and wrong here; the real colours are taken from the
    // hidden labels below.
    long long colour = kPlainText;
    if (inPlay && m_game.right(p))
        colour = -1;
    else if (inPlay && m_game.wrong(p))
        colour = -2;
    txtAnswer(r).setForeColor(colour == -1 ? Label5.BackColor() : colour == -2 ? Label3.BackColor() : VbColor(kPlainText));
}

void FindItForm::showRows()
{
    // Filling a box can raise txtAnswer_Change, which would write the text back into the game; the
    // flag prevents that.
    m_filling = true;
    for (int r = 0; r < FindItGame::kRows; ++r) showRow(r);
    m_filling = false;
}

void FindItForm::paintRows()
{
    for (int r = 0; r < FindItGame::kRows; ++r) {
        // No row is yellow once the game is finished, because check then turns the highlight off.
        // The row's number takes the same colour as its boxes.
        const bool active = m_game.highlighted() && r == m_game.activeRow();
        const QColor back = VbColor(active ? kYellow : kWhite);
        txtQuestion(r).setBackColor(back);
        txtAnswer(r).setBackColor(back);
        Label2(r).setForeColor(back);
    }
}

void FindItForm::focusAnswer(int row)
{
    // Focus is given only when the window and the box are both visible, so a call for a hidden row
    // does nothing.
    if (Visible() && txtAnswer(row).Visible()) txtAnswer(row).SetFocus();
}

void FindItForm::txtQuestion_Click(int index)
{
    txtAnswer_Click(index);
    focusAnswer(index);
}

void FindItForm::txtAnswer_Click(int index)
{
    // This also turns the highlight back on if it was off.
    m_game.setActiveRow(index);
    paintRows();
}

void FindItForm::txtAnswer_Change(int index)
{
    // The font is refitted even while the code fills the box; only the storing below is held back.
    fitRowBox(txtAnswer(index));
    const int p = m_game.positionOfRow(index);
    if (!m_filling && p <= m_game.count()) m_game.setGiven(p, txtAnswer(index).Text());
}

void FindItForm::VScroll1_Change()
{
    if (m_loading) return;
    // The active row stays where it is on screen while the positions move under it: with row 2
    // active, a top going from 0 to 4 changes the active position from 3 to 7. The yellow row
    // therefore needs no repainting.
    m_game.scrollTo(VScroll1.Value());
    showRows();
    Label1.setCaption(m_game.pageLabel(AT(174)));
    if (Visible()) txtQuestion(FindItGame::kRows - 1).SetFocus();
}

void FindItForm::Text1_MouseUp(int selStart, int selLength)
{
    // A plain click selects nothing and is ignored, and a finished game takes no more answers.
    if (selLength == 0 || m_game.finished()) return;
    const QString text = m_text->Text();
    const auto span = WidenSelection(text, selStart, selLength, m_punctuation, m_look.dialogue ? 1 : 0);
    if (!span) return;
    // The widened words are highlighted before take decides, so the player sees them even when the
    // active row is already right and keeps its answer.
    m_text->Highlight(span->start, span->length);
    const QString answer = SelectionAnswer(text, *span);
    if (!m_game.take(answer)) return;
    const int row = m_game.activeRow();
    // take has already stored the answer, so the box is filled without storing it again.
    m_filling = true;
    txtAnswer(row).setText(answer);
    m_filling = false;
    // take cleared any wrong mark, so the row returns to the plain colour until the next Check.
    txtAnswer(row).setForeColor(VbColor(kPlainText));
    focusAnswer(row);
}

void FindItForm::scoreLabels()
{
    // The labels must size themselves to their captions before their widths are used below.
    for (int i = 0; i < 3; ++i) Label4(i).setAutoSize(true);
    Label4(0).setCaption(AT(324) + QStringLiteral(": ") + QString::number(m_game.attempts()));
    Label4(1).setCaption(AT(322) + QStringLiteral(": ") + QString::number(m_game.rightCount()));
    Label4(2).setCaption(AT(118) + QStringLiteral(": ") + QString::number(m_game.score()) + QStringLiteral("%"));
    VbLabel &a = Label4(0), &b = Label4(1), &c = Label4(2);
    // Centres the middle label in the gap between its neighbours: if the first ends at 3000, the
    // last starts at 8400 and the middle one is 1400 wide, it goes to 3000 + (5400 - 1400) / 2 =
    // 5000.
    b.setLeft(a.Left() + a.Width() + (c.Left() - (a.Left() + a.Width()) - b.Width()) / 2);
}

void FindItForm::cmdCheck_Click()
{
    const FindItGame::CheckResult result = m_game.check();
    if (!result.anyAnswer) return;
    // check may have moved the window, so the rows are filled again before they are painted.
    showRows();
    scoreLabels();
    paintRows();
    if (result.finished) {
        MsgBox2(this, AT(144) + QChar(13) + AT(118) + QStringLiteral(" = ") + QString::number(m_game.score()) + QStringLiteral("%"),
                QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
        return;
    }
    focusAnswer(m_game.activeRow());
    // The game has already scrolled; this brings the bar to the same place and, through its Change
    // handler, renews the page label. An unchanged value is left alone.
    if (m_game.scrolls() && VScroll1.Value() != m_game.scrollValue()) VScroll1.setValue(m_game.scrollValue());
}

void FindItForm::RelayoutHook()
{
    // The columns get their widths first, because the row fonts below are fitted to them.
    if (m_game.scrolls()) placeScrollBar();
    Text1.KeepWholeLines();
    for (int r = 0; r < FindItGame::kRows; ++r) {
        fitRowBox(txtQuestion(r));
        fitRowBox(txtAnswer(r));
    }
    // The captions are empty until the first Check that finds an answer, and until then there is
    // nothing to place.
    if (!Label4(0).Caption().isEmpty()) scoreLabels();
    // The coloured band spans the window at its new width and is sent to the back, so that it does
    // not cover the other controls.
    Shape4.Move(0, Shape4.Top(), ScaleWidth(), Shape4.Height());
    Shape4.ZOrder(1);
}

} // namespace qv::wordgames
