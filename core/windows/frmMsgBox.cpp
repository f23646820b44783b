#include "frmMsgBox.h"
#include "core/forms/Guard.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/ModalWindow.h"
#include "platform/Platform.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QWindow>

namespace qv {
namespace {

constexpr double kBoxFontSize = 9;
constexpr double kInputFontSize = 9.75;
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 375;
constexpr double kButtonGap = 120;
constexpr double kMargin = 240;
constexpr double kPictureSize = 480;
constexpr int kInputMaxLength = 50;
constexpr double kInputDesignWidth = 3990 + kFrameWidthTwips;
constexpr double kInputHeight = 360;
const QString kWarningPicture = QStringLiteral(":/pictures/common/warning.svg");

QString CaptionAt(const MessageRequest& r, int k)
{
    return k < r.captions.size() ? r.captions[k] : QString();
}

} // namespace

// ---------------------------------------------------------------- shared frame

BoxForm::BoxForm()
{
    // A tool window of one size: a title and a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackColor(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(FontPixelSize(kBoxFontSize));
    setFont(f);

    for (int i = 0; i < 4; ++i) {
        VbCommandButton& b = Command1.add(i);
        b.setFontSize(kBoxFontSize);
        b.Move(kMargin + i * (kButtonWidth + kButtonGap), 1000, kButtonWidth, kButtonHeight);
    }
    for (VbLabel* l : {&Label1, &Label2}) {
        l->setBackStyle(0);
        l->setFontSize(kBoxFontSize);
        l->Move(kMargin, kMargin, 3000, 255);
    }
    Label1.setWordWrap(true);
    Label1.setAutoSize(true);
    Label2.setAutoSize(true);
    Label2.setVisible(false);
    Image1.setStretch(true);
    Image1.Move(kMargin, kMargin, kPictureSize, kPictureSize);
    Image1.setVisible(false);
}

std::vector<int> BoxForm::ShownButtons() const
{
    std::vector<int> v;
    for (int i = 0; i < 4; ++i)
        if (Command1(i).Visible())
            v.push_back(i);
    return v;
}

void BoxForm::LayoutPrompt(const MessageRequest& r, double narrowWidth)
{
    const int charset = state().FontCharset;
    for (int i = 0; i < 4; ++i)
        Command1(i).setFontCharset(charset);
    Label1.setFontCharset(charset);
    Label2.setFontCharset(charset);

    // Captions: "Okay" on the first button is shown as the interface's OK.
    setCaption(r.title);
    // The window system names an untitled window after the program; a box asked for no
    // title shows a blank one there (its caption stays empty).
    if (r.title.isEmpty()) {
        create();
        if (QWindow* w = windowHandle())
            w->setTitle(QStringLiteral(" "));
    }
    const QString first = CaptionAt(r, 0);
    Command1(0).setCaption(first == QStringLiteral("Okay") ? UI(362) : first);
    for (int k = 1; k < 4; ++k)
        Command1(k).setCaption(CaptionAt(r, k));
    Label1.setCaption(r.prompt);
    Label2.setCaption(r.prompt);

    // Blank captions hide their buttons; the first button always shows.
    Command1(0).setVisible(true);
    m_buttonRow = 5280;
    for (int k = 1; k < 4; ++k) {
        const bool blank = TrimBlanks(Command1(k).Caption()).isEmpty();
        Command1(k).setVisible(!blank);
        if (blank)
            m_buttonRow -= 1320;
    }

    // The picture stands left of the prompt.
    m_iconGap = 0;
    Image1.setVisible(!r.icon.isEmpty());
    Image1.Move(kMargin, kMargin, kPictureSize, kPictureSize);
    Label1.Move(kMargin, kMargin, Label1.Width(), Label1.Height());
    Label2.Move(kMargin, kMargin, Label2.Width(), Label2.Height());
    if (!r.icon.isEmpty()) {
        Image1.trySetPicture(kWarningPicture);
        m_iconGap = static_cast<int>(Image1.Width() + 240);
        Label1.setLeft(Label1.Left() + m_iconGap);
        Label2.setLeft(Label2.Left() + m_iconGap);
    }

    // Width: short prompts keep the narrow box, longer ones widen it up to 8000 twips,
    // beyond which the prompt wraps.
    const MeasureFont windowFont{kBoxFontSize, false, false};
    const double w = textMeasurer().TextWidth(r.prompt, windowFont);
    double boxWidth;
    if (w + m_iconGap + 480 <= 4080) {
        boxWidth = narrowWidth;
        Label1.setWidth(Label2.Width());
    } else if (w + m_iconGap + 480 < 7500) {
        boxWidth = m_iconGap + Label2.Width() + 500;
        Label1.setWidth(Label2.Width());
    } else {
        boxWidth = 8000;
        Label1.setWidth(7500 - m_iconGap);
    }
    setWidth(boxWidth);

    // A long title widens the box.
    const double titleWidth = 1.3 * textMeasurer().TextWidth(r.title, windowFont) + 500;
    if (titleWidth > Width()) {
        setWidth(CLng(titleWidth));
        Label1.setWidth(Width() - (m_iconGap + 500));
    }
    Label1.setAutoSize(true);   // the prompt takes its wrapped height at its width

    // Height: the prompt and the picture are centred on each other.
    double bottom;
    if (Image1.Visible()) {
        const double pic = Image1.Height(), label = Label1.Height();
        if (pic > label) {
            Label1.setTop(Image1.Top() + (pic - label) / 2);
            bottom = Image1.Top() + pic;
        } else if (label > pic) {
            Image1.setTop(Label1.Top() + (label - pic) / 2);
            bottom = Label1.Top() + label;
        } else {
            Label1.setTop(Image1.Top());
            bottom = Image1.Top() + pic;
        }
    } else {
        bottom = Label1.Top() + Label1.Height();
    }
    m_bottom = static_cast<int>(RoundHalfEven(bottom));
}

void BoxForm::hideEvent(QHideEvent* e)
{
    Form::hideEvent(e);
    if (Answered && !e->spontaneous())
        Answered();
}

void BoxForm::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Guarded(this, [this] { CloseBox(); });
}

// ---------------------------------------------------------------- message box

frmMsgBox2::frmMsgBox2()
{
    Command1.Click = [this](int i) { Command1_Click(i); };
    // The box's focus rests on its first button: a click on its text leaves Return and
    // Space to answer it.
    setFocusHolder(&Command1(0));
}

void frmMsgBox2::Prepare(const MessageRequest& r)
{
    Response.clear();
    LayoutPrompt(r, 4200);

    // Buttons below the prompt; the window ends below them.
    const double buttonTop = m_bottom + 240;
    for (int i = 0; i < 4; ++i)
        Command1(i).setTop(buttonTop);
    setHeight(Command1(0).Top() + Command1(0).Height() + 540);

    // The shown buttons are centred in a row, 120 twips apart.
    const double boxWidth = Width();
    const double row = m_buttonRow - 120;
    double x = std::floor((boxWidth - row) / 2) - 30;
    for (int i : ShownButtons()) {
        Command1(i).setLeft(x);
        x += Command1(i).Width() + kButtonGap;
    }

    // Centred on the caller; on the screen when that would leave the screen or in
    // full-screen mode.
    const ProgramState& s = state();
    const double sw = platform::display().screenWidthTwips();
    const double sh = platform::display().screenHeightTwips();
    const double h = Height();
    bool placed = false;
    if (s.FullScreen == 0) {
        const double top = s.CallerTop + (s.CallerHeight - h) / 2;
        const double left = s.CallerLeft + (s.CallerWidth - boxWidth) / 2;
        if (top >= 0 && left >= 0 && top + h <= sh && left + boxWidth <= sw) {
            setTop(top);
            setLeft(left);
            placed = true;
        }
    }
    if (!placed) {
        setTop((sh - h) / 2);
        setLeft((sw - boxWidth) / 2);
    }

    // The accents palette closes whenever a message box opens.
    if (Form* accents = Host().find(QStringLiteral("frmAccents")))
        Host().unload(*accents);
}

void frmMsgBox2::Command1_Click(int index)
{
    Response = Command1(index).Caption();
    hide();
}

void frmMsgBox2::CloseBox()
{
    if (Command1(2).Caption() == UI(52)) {
        Command1_Click(2);
        return;
    }
    Response.clear();
    hide();
}

void frmMsgBox2::Opened()
{
    Command1(0).setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- input box

frmInputBox2::frmInputBox2()
{
    Command1.Click = [this](int i) { Command1_Click(i); };
    Command1(0).setDefault(true);
    Text1.setFontSize(kInputFontSize);
    Text1.setMaxLength(kInputMaxLength);
    Text1.Move(kMargin, 1000, 3000, kInputHeight);
    // Enter in the text field presses the default button.
    Text1.KeyPress = [this](int& ascii) {
        if (ascii == 13) {
            ascii = 0;
            Command1_Click(0);
        }
    };
    setWidth(kInputDesignWidth);
}

void frmInputBox2::Prepare(const MessageRequest& r)
{
    Response.clear();
    Text1.setFontCharset(state().FontCharset);
    Text1.setText(r.inputDefault);
    setWidth(kInputDesignWidth);
    LayoutPrompt(r, kInputDesignWidth);

    // The text field stands between the prompt and the buttons.
    Text1.Move(kMargin, m_bottom + 240, Width() - 480, Text1.Height());
    const double buttonTop = m_bottom + Text1.Height() + 480;
    for (int i = 0; i < 4; ++i)
        Command1(i).setTop(buttonTop);
    setHeight(Command1(0).Top() + Command1(0).Height() + 540);

    // The input box opens centred on the screen.
    setTop((platform::display().screenHeightTwips() - Height()) / 2);
    setLeft((platform::display().screenWidthTwips() - Width()) / 2);
}

void frmInputBox2::Form_Activate()
{
    if (isMinimized())
        return;
    double row = -kButtonGap;
    const std::vector<int> shown = ShownButtons();
    for (int i : shown)
        row += Command1(i).Width() + kButtonGap;
    double x = std::floor((Width() - RoundHalfEven(row)) / 2);
    for (int i : shown) {
        Command1(i).setLeft(x);
        x += Command1(i).Width() + kButtonGap;
    }
    Text1.SetFocus();
}

void frmInputBox2::Command1_Click(int index)
{
    if (Command1(index).Caption() == UI(52))
        Response = kInputCancelled;
    else
        Response = TrimBlanks(Text1.Text());
    hide();
}

void frmInputBox2::CloseBox()
{
    Response = kInputCancelled;
    hide();
}

void frmInputBox2::Opened()
{
    Form_Activate();
}

bool frmInputBox2::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        Guarded(this, [this] { Form_Activate(); });
    return BoxForm::event(e);
}

// ---------------------------------------------------------------- modal show

namespace {

QString RunModal(BoxForm& box, QWidget* caller)
{
    QEventLoop loop;
    box.Answered = [&loop] { loop.quit(); };
    box.setWindowModality(Qt::ApplicationModal);
    box.setFixedSize(box.size());
    box.winId();
    if (caller && caller->window()->windowHandle() && box.windowHandle())
        box.windowHandle()->setTransientParent(caller->window()->windowHandle());
    box.show();
    box.raise();
    box.activateWindow();
    Guarded(&box, [&box] { box.Opened(); });
    // Minimised by the window manager, it comes back at once.
    const platform::ModalComeback comeback(box);
    if (!box.isHidden())
        loop.exec(QEventLoop::DialogExec);
    box.Answered = nullptr;
    return box.Response;
}

} // namespace

QString BoxWindowHost::show(const MessageRequest& r)
{
    if (r.input) {
        frmInputBox2 box;
        box.Prepare(r);
        return RunModal(box, nullptr);
    }
    // Requests that did not come through MsgBox2 centre on their caller too.
    RecordCallerFrame(r.caller);
    frmMsgBox2 box;
    box.Prepare(r);
    return RunModal(box, r.caller);
}

void InstallBoxWindows()
{
    static BoxWindowHost host;
    setMessageHost(&host);
}

} // namespace qv
