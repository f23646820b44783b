#include "support/QvTest.h"
#include "core/forms/FormHost.h"
#include "core/forms/PictureBatch.h"
#include "core/services/layout/ScalableForm.h"
#include "core/runtime/VbError.h"
#include "core/runtime/Conversions.h"
#include <QTest>
#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QWindow>
#include <QIcon>
#include <QLayout>
#include <QSvgRenderer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <optional>
#include <span>

using namespace qv;

namespace {

class frmSelfUnload : public Form {
    QV_FORM(frmSelfUnload)
public:
    VbTimer Timer1{this};
    VbCommandButton Command1{this};
    int ticks = 0;
    frmSelfUnload()
    {
        Timer1.setInterval(10);
        Timer1.Timer = [this] { ++ticks; };
        Command1.Click = [this] { ++ticks; };
    }
    void Form_Load() override
    {
        Host().hide(*this);
        Host().unload(*this);
    }
};

class frmFailingLoad : public Form {
    QV_FORM(frmFailingLoad)
public:
    static inline int loads = 0;
    void Form_Load() override
    {
        ++loads;
        if (loads == 1) throw VbError(13);
    }
};

class frmButtons : public Form {
    QV_FORM(frmButtons)
public:
    VbCommandButton Command1{this};
    VbLabel Label1{this};
    VbTimer Timer1{this};
    ControlArray<VbLabel> Label2{this};
    int afterEnd = 0;
    int queries = 0;
    int cancelClose = 0;
    frmButtons()
    {
        setScaleSize(6000, 4500);
        Command1.Move(600, 900, 1500, 495);
        Command1.setCaption(QStringLiteral("End"));
        Command1.Click = [this] { EndProgram(); ++afterEnd; };
        Label1.Move(240, 600, 3000, 495);
        Label1.setFontSize(12);
        Label2.add(0).Move(300, 300, 900, 300);
        Timer1.setInterval(0);
        Timer1.Timer = [] { throw VbError(13); };
    }
    void Form_QueryUnload(int& cancel, int) override { ++queries; cancel = cancelClose; }
};

class frmShapes : public Form {
    QV_FORM(frmShapes)
public:
    VbShape Shape1{this};
    frmShapes()
    {
        setScaleSize(3000, 3000);
        Shape1.Move(0, 0, 1500, 1500);
        Shape1.setBorderStyle(0);
        Shape1.setBackColor(QColor(0xC0, 0xC0, 0xC0));
        Shape1.setFillColor(Qt::white);
    }
};

class frmScene : public Form {
    QV_FORM(frmScene)
public:
    VbShape Shape1{this};
    VbLine Line1{this};
    VbLabel Label1{this};
    VbPictureBox Picture1{this};
    frmScene()
    {
        setScaleSize(6000, 4500);
        Shape1.Move(120, 120, 1500, 1500);
        Shape1.setFillStyle(0);
        Line1.setEnds(120, 2000, 3000, 2000);
        Label1.Move(2000, 120, 1500, 495);
        Label1.setBackStyle(1);
        Label1.setCaption(QStringLiteral("sky"));
        Picture1.Move(2000, 2400, 1500, 1500);
    }
};

// A window whose load makes, colours and captions its labels and sizes its boxes while it
// is still hidden, as an activity's load does.
class frmBuiltHidden : public Form {
    QV_FORM(frmBuiltHidden)
public:
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbTextBox> Text1{this};
    QColor fore{0x20, 0x40, 0xA0}, back{0xE0, 0xC0, 0x20};
    bool shownAtLoad = true;
    frmBuiltHidden()
    {
        setScaleSize(6000, 3000);
        setBackColor(Qt::white);
        Label1.add(0).Move(0, 0, 1800, 600);
        Label1(0).setFontSize(14);
        Label1(0).setFontBold(true);
        Text1.add(0).Move(0, 2400, 1800, 360);
    }
    void Form_Load() override
    {
        shownAtLoad = isVisible();
        const QString captions[] = {QStringLiteral("IIII"), QStringLiteral("Salt && pepper"),
                                    QStringLiteral("one\r\ntwo"), QStringLiteral("&Go"),
                                    QStringLiteral("I") + QChar(12) + QStringLiteral("I")};
        for (int i = 1; i <= 5; ++i) {
            VbLabel& l = Label1.Load(i);
            l.Move(1900.0 * ((i - 1) % 3), 700.0 * (1 + (i - 1) / 3), 1800, 600);
            l.setForeColor(fore);
            l.setBackColor(back);
            l.setBackStyle(i % 2);   // odd members opaque, even ones clear
            l.setCaption(captions[i - 1]);
            l.setFontUnderline(i == 3);
            l.setVisible(true);
        }
        VbTextBox& box = Text1.Load(1);
        box.Move(1900, 2400, 1800, 360);
        box.setFontSize(14);
        box.setVisible(true);
        // A box whose editor was given the box's font as its own follows later sizes too.
        Text1(0).editor()->setFont(Text1(0).font());
        Text1(0).setFontSize(12);
        Text1(0).setVisible(true);
    }
};

// Two multi-line boxes side by side, alike but for when they get their text: the first
// as the window loads (hidden), the second once it shows.
class frmTextBoxes : public Form {
    QV_FORM(frmTextBoxes)
public:
    static constexpr double kRight = 4800;
    inline static QString text;
    VbTextBox Text1{this, nullptr, true};
    VbTextBox Text2{this, nullptr, true};
    frmTextBoxes()
    {
        setScaleSize(9600, 4200);
        setBackColor(Qt::white);
        for (VbTextBox* box : {&Text1, &Text2}) {
            box->Move(box == &Text1 ? 0 : kRight, 300, 4500, 3000);
            box->setFontSize(18);
            box->setForeColor(Qt::white);
            box->setBackColor(QColor(0, 0, 0xA0));
            box->setLocked(true);
        }
    }
    void Form_Load() override { Text1.setText(text); }
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

class frmLabelColours : public Form {
    QV_FORM(frmLabelColours)
public:
    ControlArray<VbLabel> Label1{this};
    frmLabelColours()
    {
        setScaleSize(3000, 3000);
        Label1.add(0).Move(0, 0, 1500, 600);
    }
};

// The same labels twice: as widgets on the left, drawn by the window on the right; a
// button beside them.
class frmDrawnLabels : public Form {
    QV_FORM(frmDrawnLabels)
public:
    static constexpr double kRight = 4500;
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbDrawnLabel> Label2{this};
    VbCommandButton Command1{this};
    frmDrawnLabels()
    {
        setScaleSize(9000, 4000);
        Label1.add(0).Move(0, 0, 1500, 330);
        Label2.add(0).Move(kRight, 0, 1500, 330);
        Command1.Move(kRight + 3000, 0, 1200, 400);
    }
    void Form_MouseDown(int, int, double, double) override { ++presses; }
    int presses = 0;
};

// The same boxes twice: on the left with their editors made with them, on the right
// making them on demand; buttons beside them.
class frmBoxesOnDemand : public Form {
    QV_FORM(frmBoxesOnDemand)
public:
    static constexpr double kRight = 4500;
    VbCommandButton Command1{this};
    ControlArray<VbTextBox> Text1{this};
    VbCommandButton Command2{this};
    VbCommandButton Command3{this};
    ControlArray<VbTextBox> Text2{this};
    VbCommandButton Command4{this};
    frmBoxesOnDemand()
    {
        setScaleSize(9000, 4000);
        Command1.Move(0, 3600, 1200, 400);
        Text1.add(0).Move(0, 0, 1500, 330);
        Command2.Move(1500, 3600, 1200, 400);
        Command3.Move(kRight, 3600, 1200, 400);
        Text2.add(0, false, true).Move(kRight, 0, 1500, 330);
        Command4.Move(kRight + 1500, 3600, 1200, 400);
        Text1.Change = [this](int) { ++changes[0]; };
        Text2.Change = [this](int) { ++changes[1]; };
    }
    int changes[2] = {0, 0};
};

class frmScaled : public ScalableForm {
    QV_FORM(frmScaled)
public:
    VbLabel Label1{this};
    VbImage Image1{this};
    VbLine Line1{this};
    VbCommandButton Command1{this};
    frmScaled()
    {
        setScaleSize(12000, 9000);
        Label1.Move(240, 600, 3000, 495);
        Label1.setFontSize(12);
        Image1.setStretch(true);
        Image1.Move(3000, 1500, 1500, 1500);
        Line1.setEnds(120, 900, 11880, 900);
        Command1.Move(9000, 7800, 1500, 495);
    }
    void Form_Load() override { FinishLoadFrame(); }
};

// Six stretched images side by side, each box a little wider than the one before.
class frmPictureStrip : public Form {
    QV_FORM(frmPictureStrip)
public:
    ControlArray<VbImage> Image1{this};
    frmPictureStrip()
    {
        setScaleSize(10500, 3000);
        for (int i = 0; i < 6; ++i) {
            VbImage& image = Image1.add(i);
            image.setStretch(true);
            image.Move(60 + 1680.0 * i, 600, 1200 + 75.0 * i, 900);
            image.setVisible(true);
        }
    }
};

// A window built step by step: controls made, brought to the front or sent to the back.
enum class Step { Label, Button, Shape, Text, FrontLabel, FrontButton, FrontShape, BackLabel, BackButton };
struct StackStep {
    Step step;
    int index;
};

class frmStacking : public Form {
    QV_FORM(frmStacking)
public:
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbCommandButton> Command1{this};
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbTextBox> Text1{this};
    frmStacking() { setScaleSize(6000, 4500); }

    void Run(std::span<const StackStep> steps)
    {
        for (const auto& [step, i] : steps) {
            switch (step) {
            case Step::Label: place(Label1.add(i)); break;
            case Step::Button: place(Command1.add(i)); break;
            case Step::Shape: place(Shape1.add(i)); break;
            case Step::Text: place(Text1.add(i)); break;
            case Step::FrontLabel: Label1(i).ZOrder(0); break;
            case Step::FrontButton: Command1(i).ZOrder(0); break;
            case Step::FrontShape: Shape1(i).ZOrder(0); break;
            case Step::BackLabel: Label1(i).ZOrder(1); break;
            case Step::BackButton: Command1(i).ZOrder(1); break;
            }
        }
    }
    // What lies on top at every point of a grid over the window, by kind and index.
    QStringList TopsOnAGrid() const
    {
        QStringList tops;
        for (int y = 2; y < 300; y += 6)
            for (int x = 2; x < 400; x += 6) {
                const QWidget* w = childAt(x, y);
                while (w && w->parentWidget() != this) w = w->parentWidget();
                QString name = QStringLiteral("-");
                for (const VbControl* c : controls())
                    if (w && c->widget() == w)
                        name = QStringLiteral("%1(%2)").arg(static_cast<int>(c->kind())).arg(c->Index());
                tops << name;
            }
        return tops;
    }

private:
    int m_made = 0;
    void place(VbControl& c)
    {
        c.Move(240.0 * m_made, 150.0 * m_made, 2400, 1500);
        c.setVisible(true);
        ++m_made;
    }
};

} // namespace

using FormsTest = qvtest::QvTest;

TEST_F(FormsTest, SelfUnloadDuringLoadRaises364AndLeavesNoWindow)
{
    frmSelfUnload* seen = nullptr;
    try {
        Host().load<frmSelfUnload>();
        FAIL() << "load should fail";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 364);
    }
    EXPECT_EQ(Host().find<frmSelfUnload>(), nullptr);
    EXPECT_TRUE(Host().forms().empty());
    (void)seen;
    pump();
}

TEST_F(FormsTest, FailedLoadLeavesNoHalfMadeWindow)
{
    frmFailingLoad::loads = 0;
    try {
        Host().load<frmFailingLoad>();
        FAIL() << "the error in Form_Load reaches the caller";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_EQ(Host().find<frmFailingLoad>(), nullptr);
    Host().load<frmFailingLoad>();   // loads afresh, running Form_Load again
    EXPECT_EQ(frmFailingLoad::loads, 2);
}

TEST_F(FormsTest, UnloadedWindowRunsNoHandlers)
{
    auto& f = Host().show<frmButtons>();
    QPointer<frmButtons> p(&f);
    f.Command1.Click = [&f] { ++f.afterEnd; };
    Host().unload(f);
    f.Timer1.fireNow();   // would raise if it ran
    EXPECT_TRUE(messages->shown.empty());
    pump();
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormsTest, EndProgramInsideAClickEndsCleanly)
{
    auto& f = Host().show<frmButtons>();
    QPointer<frmButtons> p(&f);
    QTest::mouseClick(&f.Command1, Qt::LeftButton);
    EXPECT_TRUE(Host().programEnded());
    EXPECT_TRUE(Host().forms().empty());
    pump();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(FormsTest, RunTimeErrorInTimerShowsTheMessageAndStopsThatTimer)
{
    auto& f = Host().show<frmButtons>();
    f.Timer1.fireNow();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Runtime Error 13\rType mismatch"));
    EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Okay"));
    EXPECT_NE(Host().find<frmButtons>(), nullptr);
    // The failing timer stops: its box does not come back every interval.
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer1.isTicking());
    f.Timer1.setEnabled(true);
    f.Timer1.fireNow();
    EXPECT_EQ(messages->shown.size(), 2u);
}

TEST_F(FormsTest, CloseBoxRunsQueryUnloadWhichMayCancel)
{
    auto& f = Host().show<frmButtons>();
    f.cancelClose = 1;
    f.close();
    EXPECT_EQ(f.queries, 1);
    EXPECT_NE(Host().find<frmButtons>(), nullptr);
    f.cancelClose = 0;
    f.close();
    EXPECT_EQ(Host().find<frmButtons>(), nullptr);
}

TEST_F(FormsTest, ControlsKeepTwipsAndStackLikeTheOriginal)
{
    auto& f = Host().show<frmButtons>();
    EXPECT_EQ(f.Command1.geometry(), QRect(40, 60, 100, 33));
    EXPECT_DOUBLE_EQ(f.Command1.Left(), 600);
    // Labels stay beneath buttons even when raised.
    f.Label1.Move(0, 0, 6000, 4500);
    f.Label1.ZOrder(0);
    EXPECT_EQ(f.childAt(50, 70), &f.Command1);
    // A run-time array member starts as a hidden copy of member 0, tag included.
    f.Label2[0].setTag(QStringLiteral("gen-1vis1left300top300width900height300font8.25"));
    f.Label2[0].setCaption(QStringLiteral("x"));
    auto& m = f.Label2.Load(3);
    EXPECT_EQ(m.Tag(), f.Label2[0].Tag());
    EXPECT_EQ(m.Caption(), QStringLiteral("x"));
    EXPECT_FALSE(m.Visible());
    EXPECT_THROW(f.Label2.Load(3), VbError);
    EXPECT_THROW(f.Label2[7], VbError);
    // Visible is the control's own flag, even while the window is hidden.
    Host().hide(f);
    EXPECT_TRUE(f.Label1.Visible());
}

TEST_F(FormsTest, ABatchRestacksOnceAndEveryPointShowsTheSameControlOnTop)
{
    // Labels and shapes stay beneath buttons and text boxes made before or after them;
    // a button brought to the front or sent to the back keeps that place among the
    // buttons and text boxes.
    const StackStep script[] = {
        {Step::Button, 0},     {Step::Label, 0},      {Step::Text, 0},        {Step::Shape, 0},
        {Step::Button, 1},     {Step::FrontButton, 0}, {Step::Label, 1},      {Step::BackButton, 1},
        {Step::Label, 2},      {Step::FrontButton, 0}, {Step::BackLabel, 0},  {Step::Text, 1},
        {Step::FrontLabel, 1}, {Step::Button, 2},     {Step::BackButton, 2}, {Step::Shape, 1},
        {Step::FrontShape, 0}, {Step::BackLabel, 2},  {Step::FrontButton, 1}, {Step::Label, 3},
        {Step::BackButton, 0},
    };
    // Every step at once, as the window is used ...
    auto& one = Host().show<frmStacking>();
    one.Run(script);
    const QStringList stepByStep = one.TopsOnAGrid();
    EXPECT_GE(QSet<QString>(stepByStep.begin(), stepByStep.end()).size(), 8) << "most controls show somewhere";
    Host().unload(one);

    // ... and in one batch, as a window loads: the same control on top at every point.
    auto& two = Host().show<frmStacking>();
    {
        StackBatch batch(two);
        two.Run(script);
    }
    EXPECT_EQ(two.TopsOnAGrid(), stepByStep);
    Host().unload(two);
}

TEST_F(FormsTest, AButtonSentToTheBackStaysBehindTheButtonsItWasSentBehind)
{
    // Two overlapping buttons, the later one sent to the back (a focus catcher behind
    // Restart); labels and shapes made and raised afterwards, one by one or in a batch
    // (a panel's tiles): at the point the two share, the first button takes the click.
    const StackStep sendBack[] = {
        {Step::Button, 0}, {Step::Button, 1}, {Step::BackButton, 1}, {Step::Label, 2},
        {Step::FrontLabel, 2}, {Step::Shape, 3}, {Step::FrontShape, 3}, {Step::Label, 4},
    };
    // Sent to the back, then brought to the front: on top again.
    const StackStep andForward[] = {
        {Step::Button, 0}, {Step::Button, 1}, {Step::BackButton, 1}, {Step::Label, 2},
        {Step::FrontButton, 1}, {Step::Label, 3}, {Step::FrontLabel, 3},
    };
    struct Case {
        const char* what;
        std::span<const StackStep> steps;
        bool batched;
        int onTop;
    };
    const Case cases[] = {
        {"sent back, step by step", sendBack, false, 0},
        {"sent back, in a batch", sendBack, true, 0},
        {"sent back and forward, step by step", andForward, false, 1},
        {"sent back and forward, in a batch", andForward, true, 1},
    };
    const QPoint shared(20, 15);   // inside buttons 0 and 1 only
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = Host().show<frmStacking>();
        if (c.batched) {
            StackBatch batch(f);
            f.Run(c.steps);
        } else {
            f.Run(c.steps);
        }
        EXPECT_EQ(f.childAt(shared), &f.Command1(c.onTop));
        // Later labels made or raised on their own keep it so.
        f.Label1.add(9).setVisible(true);
        f.Label1(9).ZOrder(0);
        EXPECT_EQ(f.childAt(shared), &f.Command1(c.onTop));
        Host().unload(f);
        pump();
    }
}

TEST_F(FormsTest, DesignSizeWindowPlacesControlsAtDesignTwips)
{
    state().SavedLeft = 1680;
    state().SavedTop = 1403;
    state().LayoutScale = 1.0;
    auto& f = Host().show<frmScaled>();
    EXPECT_EQ(f.Left(), 1680);
    EXPECT_EQ(f.Top(), 1403);
    f.Relayout();
    EXPECT_DOUBLE_EQ(state().LayoutScale.toDouble(), 1.0);
    EXPECT_EQ(state().LayoutOffsetX, 0);
    EXPECT_EQ(f.Label1.geometry(), QRect(16, 40, 200, 33));
    EXPECT_DOUBLE_EQ(f.Label1.FontSize(), 12);
    EXPECT_TRUE(f.Label1.Tag().startsWith(QStringLiteral("gen-1vis1left240top600width3000height495font12")));
    EXPECT_EQ(f.Line1.Tag(), QStringLiteral("gen-1vis1X1120X211880Y1900Y2900"));
}

TEST_F(FormsTest, ResizePictureFillsTheScreenAndComesBack)
{
    state().SavedLeft = 1680;
    state().SavedTop = 1403;
    auto& f = Host().show<frmScaled>();
    f.ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), -60);
    EXPECT_EQ(f.Width(), 15360);
    // Without a frame the inner area is the whole screen, every pixel of it.
    EXPECT_EQ(f.ScaleWidth(), 15360);
    EXPECT_EQ(f.ScaleHeight(), 11520);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.size(), QSize(1024, 768));
    // H = 11520 - 390 = 11130: 9000/12000 is not less than 11130/15360, so the height
    // decides and the wider window is centred
    const double s = 11130.0 / 9000.0;
    EXPECT_NEAR(state().LayoutScale.toDouble(), s, 1e-9);
    const int offset = 186;   // (15360 - s x 12120) / 2, made whole
    EXPECT_EQ(state().LayoutOffsetX, offset);
    EXPECT_NEAR(f.Label1.Left(), offset + 240 * s, 1e-6);
    EXPECT_NEAR(f.Label1.FontSize(), 12 * s, 1e-6);
    f.ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(f.Left(), 1680);
    EXPECT_EQ(f.Top(), 1403);
    EXPECT_EQ(f.Width(), f.DesignWidth);
    EXPECT_EQ(f.ScaleWidth(), f.DesignScaleWidth);
    EXPECT_FALSE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_DOUBLE_EQ(state().LayoutScale.toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(f.Label1.Left(), 240);
}

TEST_F(FormsTest, AWindowLargerThanTheScreenShrinksToFitInsideItAndIsLaidOutSmaller)
{
    // 1920 x 1080 at a scale factor of 2: 960 x 540 points, less than the design's height.
    display->w = 960 * 15.0;
    display->h = 540 * 15.0;
    state().SavedLeft = SavedLeftForScreen(display->w);
    state().SavedTop = SavedTopForScreen(display->h);
    ASSERT_LT(state().SavedTop, 0) << "the start's place for this screen is above it";
    auto& f = Host().show<frmScaled>();
    EXPECT_EQ(f.DesignScaleHeight, 9000);
    EXPECT_LE(f.Height(), display->h);
    EXPECT_LE(f.Width(), display->w);
    EXPECT_GE(f.Top(), 0) << "the title bar within reach";
    EXPECT_GE(f.Left(), 0);
    EXPECT_LE(f.Top() + f.Height(), display->h);
    // The inner area keeps the design's proportions, in whole pixels, and the layout
    // follows it down.
    EXPECT_EQ(f.ScaleHeight(), (540 * 15 - 405) / 15 * 15);
    const double s = state().LayoutScale.toDouble();
    EXPECT_NEAR(s, f.ScaleHeight() / 9000.0, 0.01);
    EXPECT_NEAR(f.Label1.Top(), 600 * s, 1);
    EXPECT_LE(f.Command1.Top() + f.Command1.Height(), f.ScaleHeight());

    // Full screen and back: the same smaller window at the same place.
    const double left = f.Left(), top = f.Top(), width = f.Width();
    f.ResizePic_Click();
    EXPECT_EQ(f.size(), QSize(960, 540));
    f.ResizePic_Click();
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
    EXPECT_EQ(f.Width(), width);
    EXPECT_NEAR(state().LayoutScale.toDouble(), s, 1e-9);

    // A screen with room for it: the design size, at scale 1.
    Host().unload(f);
    display->w = 1024 * 15.0;
    display->h = 768 * 15.0;
    auto& g = Host().show<frmScaled>();
    EXPECT_EQ(g.ScaleHeight(), 9000);
    EXPECT_EQ(g.Label1.Top(), 600);
}

TEST_F(FormsTest, AWindowPartlyOffTheScreenComesInside)
{
    state().SavedLeft = -3000;
    state().SavedTop = 11000;
    auto& f = Host().show<frmScaled>();
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), display->h - f.Height());
    EXPECT_EQ(f.ScaleWidth(), 12000) << "it fits: its size stays";
    state().SavedLeft = 20000;
    state().SavedTop = -900;
    f.ResizePic_Click();
    f.ResizePic_Click();
    EXPECT_EQ(f.Left(), display->w - f.Width());
    EXPECT_EQ(f.Top(), 0);
}

TEST_F(FormsTest, AWindowKeepsItsSizeAndAForcedMaximiseIsUndone)
{
    state().SavedLeft = 1680;
    state().SavedTop = 1403;
    auto& f = Host().show<frmScaled>();
    const QSize design = f.size();
    // The window manager is told the window has one size only.
    EXPECT_EQ(f.minimumSize(), design);
    EXPECT_EQ(f.maximumSize(), design);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

    // A size forced on it anyway (a tiling window manager) is undone.
    QWindow* window = f.windowHandle();
    ASSERT_NE(window, nullptr);
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window->resize(900, 700);
    for (int i = 0; i < 5; ++i)
        QTest::qWait(10);
    EXPECT_EQ(f.size(), design);
    EXPECT_EQ(f.Width(), f.DesignWidth);

    // A maximise forced on it: the window stays as it was, and full screen stays off
    // (the resize picture is the way there).
    const double left = f.Left(), top = f.Top();
    f.setWindowState(vbMaximized);
    for (int i = 0; i < 5; ++i)
        QTest::qWait(10);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.size(), design);
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
}

TEST_F(FormsTest, SecondWindowOpensAtTheFirstOnesPlace)
{
    state().SavedLeft = 1680;
    state().SavedTop = 1403;
    auto& f = Host().show<frmScaled>();
    f.setLeft(2400);
    f.setTop(900);
    f.PositionTimer_Timer();
    f.SaveFrame();
    Host().unload(f);
    auto& g = Host().show<frmButtons>();
    InitFormLayout(g);
    EXPECT_EQ(g.Left(), 2400);
    EXPECT_EQ(g.Top(), 900);
    EXPECT_EQ(g.ScaleWidth(), 6000);
}

TEST_F(FormsTest, ThePlaceIsKeptAsTheLearnerMovesTheWindowAndAsItHidesWithoutATimerWaking)
{
    state().SavedLeft = 1680;
    state().SavedTop = 1403;
    auto& f = Host().load<frmScaled>();
    EXPECT_TRUE(f.PositionTimer.Enabled());
    EXPECT_EQ(f.PositionTimer.Interval(), 500);
    Host().show(f);
    EXPECT_FALSE(f.PositionTimer.isTicking()) << "a waiting window never wakes for its place";
    const auto settle = [] { QCoreApplication::processEvents(); };

    // Each step and the saved place after it.
    struct Case {
        const char* what;
        std::function<void()> step;
        int left, top;
    } cases[] = {
        {"moved by the program while it shows: nothing yet", [&f] { f.Move(2400, 900, f.Width(), f.Height()); }, 1680, 1403},
        {"hidden: the place where it stands", [&f] { Host().hide(f); }, 2400, 900},
        {"moved while hidden (by another window's frame)", [&f] { f.setLeft(1500); }, 2400, 900},
        {"shown, full screen, hidden: nothing written", [&f] { Host().show(f); f.ResizePic_Click(); Host().hide(f); }, 2400, 900},
        {"shown, full screen left: back at the saved place", [&f] { Host().show(f); f.ResizePic_Click(); }, 2400, 900},
        {"the timer's handler called", [&f] { f.setTop(1200); f.PositionTimer_Timer(); }, 2400, 1200},
    };
    for (const Case& c : cases) {
        c.step();
        settle();
        EXPECT_EQ(state().SavedLeft, c.left) << c.what;
        EXPECT_EQ(state().SavedTop, c.top) << c.what;
    }

    // A window whose position timer has no interval keeps only the learner's moves and
    // its closing place, as before.
    f.PositionTimer.setInterval(0);
    f.Move(6000, 600, f.Width(), f.Height());
    Host().hide(f);
    settle();
    EXPECT_EQ(state().SavedLeft, 2400);
    EXPECT_EQ(state().SavedTop, 1200);
}

TEST_F(FormsTest, RelayoutEdgeCasesAgainstRealWidgets)
{
    state().SavedLeft = 0;
    state().SavedTop = 0;
    auto& f = Host().show<frmScaled>();
    const double dw = f.DesignWidth;      // outer 12120 x 9405
    const double dh = f.DesignHeight;

    // Twice as wide, as high: the height decides, s = 1, the controls move right by half the extra.
    f.Move(0, 0, 2 * dw, dh);
    f.Relayout();
    EXPECT_DOUBLE_EQ(state().LayoutScale.toDouble(), 1.0);
    EXPECT_EQ(state().LayoutOffsetX, CLng(dw / 2));
    EXPECT_DOUBLE_EQ(f.Label1.Left(), 240 + CLng(dw / 2));
    EXPECT_DOUBLE_EQ(f.Line1.X1(), 120 + CLng(dw / 2));

    // As wide, twice as high: the width decides, s = 1, nothing moves.
    f.Move(0, 0, dw, 2 * dh);
    f.Relayout();
    EXPECT_DOUBLE_EQ(state().LayoutScale.toDouble(), 1.0);
    EXPECT_EQ(state().LayoutOffsetX, 0);
    EXPECT_DOUBLE_EQ(f.Label1.Left(), 240);
    EXPECT_DOUBLE_EQ(f.Label1.Top(), 600);

    // A hidden label stays hidden and a visible one visible through a re-layout.
    f.Label1.setVisible(false);
    f.Relayout();
    EXPECT_FALSE(f.Label1.Visible());
    EXPECT_TRUE(f.Command1.Visible());
    // ... and one the window shows between hiding and showing the tagged controls stays shown.
    HideTaggedControls(f);
    f.Label1.setVisible(true);
    ShowTaggedControls(f);
    EXPECT_TRUE(f.Label1.Visible());

    // A rewritten tag keeps a control's new place through the next re-layout.
    f.Move(0, 0, dw, dh);
    f.Relayout();
    f.Command1.Move(600, 300, 1500, 495);
    TagLeftTop(f.Command1, 600, 300);
    f.Relayout();
    EXPECT_DOUBLE_EQ(f.Command1.Left(), 600);
    EXPECT_DOUBLE_EQ(f.Command1.Top(), 300);
}

TEST_F(FormsTest, RestoreFormBoundsLeavesAMinimisedWindowAlone)
{
    auto& f = Host().show<frmScaled>();
    state().SavedWidth = 1;
    state().SavedHeight = 2;
    f.setWindowState(vbMinimized);
    const double left = f.Left(), width = f.Width();
    RestoreFormBounds(f, 5000, 4000);
    EXPECT_EQ(state().SavedWidth, 1);
    EXPECT_EQ(state().SavedHeight, 2);
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Width(), width);
}

// A drawing (SVG) on screen is drawn straight at first, kept as rendered once drawn whole
// again at its size, and a part of it drawn again is drawn straight in its place: every
// way, it shows as sharp as drawn directly.
TEST_F(FormsTest, ADrawingIsShownAsRenderedDirectlyAtEverySize)
{
    const QString path = tempPath(QStringLiteral("drawing.svg"));
    QFile svg(path);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
  <polygon points="2,38 20,2 38,38" fill="url(#g)"/>
  <circle cx="20" cy="26" r="9" fill="#0c0" fill-opacity="0.5"/>
</svg>)svg");
    svg.close();
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    // The drawing rendered straight onto the background the window shows around it.
    const auto direct = [&](QSize size, const QColor& background) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(background);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        return img;
    };
    const auto largestDifference = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return 255;
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        return worst;
    };

    auto& f = Host().show<frmScaled>();   // Image1: stretched into 1500 x 1500 twips
    f.Image1.setPicture(path);
    for (const double side : {1500.0, 1500.0, 6000.0, 900.0, 1500.0}) {
        SCOPED_TRACE(side);
        f.Image1.Move(3000, 1500, side, side);
        const QImage shown = f.Image1.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_LE(largestDifference(shown, direct(f.Image1.widget()->size(), shown.pixelColor(0, 0))), 2);
    }

    // A part of it drawn again (as under a button taking the focus) is drawn in its place.
    f.Image1.Move(3000, 1500, 3000, 3000);
    QWidget* image = f.Image1.widget();
    const QImage before = image->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect part(60, 50, 40, 40);
    QImage partly(image->size(), QImage::Format_ARGB32_Premultiplied);
    partly.fill(before.pixelColor(0, 0));
    image->render(&partly, part.topLeft(), QRegion(part));   // the part, in its place
    const QImage expected = direct(image->size(), before.pixelColor(0, 0));
    EXPECT_LE(largestDifference(partly.copy(part), expected.copy(part)), 2);
}

// The drawings the program carries are parsed once and shared by every picture showing
// them, each drawn at its own size; a drawing from a file is read again at every load (the
// file may have changed).
TEST_F(FormsTest, TheProgramsOwnDrawingsAreReadOnceAndSharedAtEverySize)
{
    const QString carried = QStringLiteral(":/games/pool/pictures/aim.svg");
    QSvgRenderer direct(carried);
    ASSERT_TRUE(direct.isValid());
    const auto drawn = [](const auto& draw, QSize size) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
        return img;
    };
    std::optional<PictureData> first(std::in_place);
    PictureData second;
    ASSERT_TRUE(first->load(carried));
    ASSERT_TRUE(second.load(carried));
    ASSERT_NE(second.drawing(), nullptr);
    EXPECT_EQ(first->drawing(), second.drawing());
    for (const QSize size : {QSize(33, 33), QSize(120, 80)}) {
        const QImage expected = drawn([&](QPainter& p, const QRectF& r) { direct.render(&p, r); }, size);
        EXPECT_EQ(drawn([&](QPainter& p, const QRectF& r) { first->paint(p, r); }, size), expected) << size.width();
        EXPECT_EQ(drawn([&](QPainter& p, const QRectF& r) { second.paint(p, r); }, size), expected) << size.width();
    }
    // Its first picture gone (a window closed), the next load still finds it.
    const QSvgRenderer* shared = second.drawing();
    first.reset();
    second.clear();
    PictureData again;
    ASSERT_TRUE(again.load(carried));
    EXPECT_EQ(again.drawing(), shared);

    // A drawing from a file, changed between two loads, shows as it is at each.
    const QString path = tempPath(QStringLiteral("changing.svg"));
    const auto write = [&](const char* colour) {
        QFile svg(path);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        svg.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")")
                  + colour + "\"/></svg>");
    };
    write("#ff0000");
    PictureData red, blue;
    ASSERT_TRUE(red.load(path));
    write("#0000ff");
    ASSERT_TRUE(blue.load(path));
    EXPECT_NE(red.drawing(), blue.drawing());
    const auto centre = [&](const PictureData& d) {
        return drawn([&](QPainter& p, const QRectF& r) { d.paint(p, r); }, QSize(10, 10)).pixelColor(5, 5);
    };
    EXPECT_EQ(centre(red), QColor(Qt::red));
    EXPECT_EQ(centre(blue), QColor(Qt::blue));
}

TEST_F(FormsTest, StretchedPicturesAreDecodedAtTheSizeTheyAreShown)
{
    // A photograph far larger than the box that shows it.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(QColor(0x20, 0x80, 0xC0));
    const QString path = tempPath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo.save(path, "JPG"));

    auto& f = Host().show<frmScaled>();   // Image1: stretched into 1500 x 1500 twips
    f.Image1.setPicture(path);
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(100, 100));
    EXPECT_EQ(f.Image1.pictureData().naturalTwips(), QSizeF(24000, 18000)) << "its own size stays known";
    const QImage shown = f.Image1.grab().toImage();
    EXPECT_NEAR(shown.pixelColor(50, 50).blue(), 0xC0, 4);

    // Shown larger later (full screen): decoded again at the new size, at most its own.
    f.Image1.Move(0, 0, 6000, 4500);
    f.Image1.grab();
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(400, 300));
    f.Image1.Move(0, 0, 30000, 30000);
    f.Image1.grab();
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(1600, 1200));
    // Smaller again (full screen left): the large pixels go; drawn, decoded at the box.
    f.Image1.Move(0, 0, 1500, 1500);
    EXPECT_TRUE(f.Image1.pictureData().decodedSize().isEmpty());
    f.Image1.grab();
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(100, 100));

    // A picture at its own size (not stretched) is decoded whole.
    f.Image1.setStretch(false);
    f.Image1.setPicture(path);
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(1600, 1200));
    EXPECT_EQ(f.Image1.Width(), 24000);

    // Stretched again into a smaller box: decoded anew, at the box's size, when drawn.
    f.Image1.Move(0, 0, 1500, 1500);
    f.Image1.setStretch(true);
    f.Image1.grab();
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(100, 100));

    // A box with no size yet decodes nothing, never the whole picture; drawn, the
    // picture is decoded at the box's size.
    f.Image1.Move(0, 0, 0, 0);
    f.Image1.setPicture(path);
    EXPECT_TRUE(f.Image1.hasPicture());
    EXPECT_TRUE(f.Image1.pictureData().decodedSize().isEmpty());
    f.Image1.Move(0, 0, 3000, 1500);
    const QImage drawn = f.Image1.grab().toImage();
    EXPECT_EQ(f.Image1.pictureData().decodedSize(), QSize(200, 100));
    EXPECT_NEAR(drawn.pixelColor(150, 50).blue(), 0xC0, 4);

    // A file whose header reads but whose body is damaged is no picture, whether its
    // box has a size or not yet: refused at once (its caller shows the placeholder).
    damageFrom(path, 3);
    for (const double side : {0.0, 1500.0}) {
        f.Image1.Move(0, 0, side, side);
        EXPECT_FALSE(f.Image1.trySetPicture(path)) << side;
        EXPECT_FALSE(f.Image1.hasPicture()) << side;
    }
}

TEST_F(FormsTest, PicturesDecodedSideBySideAreThoseDecodedOneByOne)
{
    // Photographs larger and smaller than their boxes, a PNG, a damaged one, a missing
    // one, and one whose box grows after the batch is made.
    const auto photo = [this](const QString& name, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                img.setPixelColor(x, y, QColor::fromHsv((x * 360 / size.width()) % 360, 200, 60 + 180 * y / size.height()));
        const QString path = tempPath(name);
        EXPECT_TRUE(img.save(path));
        return path;
    };
    QStringList paths = {photo(QStringLiteral("a.jpg"), {1600, 1200}), photo(QStringLiteral("b.png"), {300, 200}),
                         photo(QStringLiteral("c.jpg"), {40, 30}), photo(QStringLiteral("d.jpg"), {800, 600}),
                         tempPath(QStringLiteral("missing.jpg")), photo(QStringLiteral("f.jpg"), {1200, 900})};
    damageFrom(paths[3], 3);

    auto& f = Host().show<frmPictureStrip>();
    const auto grow = [&f] { f.Image1(5).Move(f.Image1(5).Left(), 0, 1800, 1500); };
    struct Shown {
        bool read;
        QSize decoded;
        QImage drawn;
    };
    const auto showAll = [&f, &paths] {
        std::vector<Shown> out;
        for (int i = 0; i < 6; ++i) {
            const bool read = f.Image1(i).trySetPicture(paths[i]);
            out.push_back({read, f.Image1(i).pictureData().decodedSize(), QImage()});
        }
        for (int i = 0; i < 6; ++i) out[size_t(i)].drawn = f.Image1(i).grab().toImage();
        return out;
    };

    grow();
    const std::vector<Shown> alone = showAll();
    for (int i = 0; i < 6; ++i) f.Image1(i).setPicture(QString());
    f.Image1(5).Move(f.Image1(5).Left(), 600, 1575, 900);
    std::vector<Shown> together;
    {
        std::vector<std::pair<const VbImage*, QString>> batch;
        for (int i = 0; i < 6; ++i) batch.emplace_back(&f.Image1(i), paths[i]);
        const PictureBatch decoding(batch);
        grow();
        together = showAll();
    }
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QSize box = f.Image1(i).size() * f.Image1(i).devicePixelRatioF();
        EXPECT_EQ(together[size_t(i)].read, alone[size_t(i)].read);
        EXPECT_EQ(together[size_t(i)].decoded, alone[size_t(i)].decoded);
        EXPECT_TRUE(together[size_t(i)].decoded.width() <= box.width() && together[size_t(i)].decoded.height() <= box.height());
        EXPECT_EQ(together[size_t(i)].drawn, alone[size_t(i)].drawn);
    }
    EXPECT_TRUE(alone[0].read && alone[1].read && alone[2].read && alone[5].read);
    EXPECT_FALSE(alone[3].read) << "a damaged body is no picture";
    EXPECT_FALSE(alone[4].read);
    EXPECT_EQ(together[0].decoded, QSize(80, 60));
    EXPECT_EQ(together[2].decoded, QSize(40, 30)) << "never larger than its own size";
    EXPECT_EQ(together[5].decoded, QSize(120, 100)) << "decoded again at the size its box grew to";
}

// Colours set again and again (as a window of many labels does at its load) show as last
// set, on a label and on the members loaded from it, whatever repeats in between.
TEST_F(FormsTest, ALabelShowsTheColoursLastSetThroughRepeatsAndLoadedMembers)
{
    auto& f = Host().show<frmLabelColours>();
    const QColor red(0xC0, 0, 0), green(0, 0x80, 0), blue(0, 0, 0xC0), grey(0xF0, 0xF0, 0xF0);
    struct Step {
        const char* what;
        std::function<void(VbLabel&)> change;
        QColor fore, back;
        bool backShows;
    };
    const Step steps[] = {
        {"as made", [](VbLabel&) {}, Qt::black, grey, true},
        {"fore red", [&](VbLabel& l) { l.setForeColor(red); }, red, grey, true},
        {"fore red again", [&](VbLabel& l) { l.setForeColor(red); }, red, grey, true},
        {"back blue", [&](VbLabel& l) { l.setBackColor(blue); }, red, blue, true},
        {"clear back", [](VbLabel& l) { l.setBackStyle(0); }, red, blue, false},
        {"back blue again, clear", [&](VbLabel& l) { l.setBackColor(blue); }, red, blue, false},
        {"opaque again", [](VbLabel& l) { l.setBackStyle(1); }, red, blue, true},
        {"back green", [&](VbLabel& l) { l.setBackColor(green); }, red, green, true},
        {"fore black", [](VbLabel& l) { l.setForeColor(Qt::black); }, Qt::black, green, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(f.Label1(0));
        VbLabel& member = f.Label1.Load(f.Label1.Count());
        for (VbLabel* l : {&f.Label1(0), &member}) {
            EXPECT_EQ(l->ForeColor(), step.fore);
            EXPECT_EQ(l->palette().color(QPalette::WindowText), step.fore);
            EXPECT_EQ(l->palette().color(QPalette::Window), step.back);
        }
        // What the window shows at the label's corner: its back, or the window's through it.
        const QImage shown = f.grab(f.Label1(0).geometry()).toImage();
        EXPECT_EQ(shown.pixelColor(2, 2) == step.back, step.backShows);
    }
}

// Labels and boxes made, coloured and captioned by a load while the window is still hidden
// show as set once it shows: their colours (the back only where opaque), their texts
// ("&&" one ampersand, a lone "&" not shown, a line break, a hidden character measured as
// an "X"), their fonts; a box's editor shows the box's font size.
TEST_F(FormsTest, LabelsAndBoxesMadeByAHiddenLoadShowAsSet)
{
    auto& f = Host().show<frmBuiltHidden>();
    EXPECT_FALSE(f.shownAtLoad);
    QCoreApplication::processEvents();
    const QString texts[] = {QStringLiteral("IIII"), QStringLiteral("Salt & pepper"), QStringLiteral("one\ntwo"),
                             QStringLiteral("Go"), QStringLiteral("IXI")};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        VbLabel& l = f.Label1(i);
        EXPECT_EQ(l.text(), texts[i - 1]);
        EXPECT_EQ(l.ForeColor(), f.fore);
        EXPECT_EQ(l.palette().color(QPalette::WindowText), f.fore);
        EXPECT_EQ(l.palette().color(QPalette::Window), f.back);
        EXPECT_EQ(l.FontUnderline(), i == 3);
        EXPECT_TRUE(l.FontBold());
        EXPECT_EQ(l.FontSize(), 14);
        const QImage shown = f.grab(l.geometry()).toImage();
        const QColor corner = shown.pixelColor(shown.width() - 2, shown.height() - 2);
        EXPECT_EQ(corner, i % 2 ? f.back : QColor(Qt::white));
        // The letters in the label's own colour.
        int inked = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor px = shown.pixelColor(x, y);
                inked += std::abs(px.red() - f.fore.red()) + std::abs(px.green() - f.fore.green())
                             + std::abs(px.blue() - f.fore.blue()) < 60;
            }
        EXPECT_GT(inked, 10);
    }
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        const VbTextBox& box = f.Text1(i);
        EXPECT_EQ(box.editor()->font().pixelSize(), box.font().pixelSize());
        EXPECT_EQ(box.editor()->font().family(), QStringLiteral("Arial"));
    }
    EXPECT_EQ(f.Text1(1).font().pixelSize(), qRound(14 * 20 / 15.0));
    EXPECT_EQ(f.Text1(0).font().pixelSize(), 16);
    // Colours set once the window shows take effect at once.
    f.Label1(1).setForeColor(Qt::black);
    EXPECT_EQ(f.Label1(1).palette().color(QPalette::WindowText), QColor(Qt::black));
}

// A multi-line box given its text while its window is still hidden lays it out before the
// window shows (the text as wide as the box, once) and keeps the shapes of its letters
// for drawing: it shows the same lines, scrolls as far and draws the same pixels as a
// box given its text once shown, and as Qt's own text box in its place.
TEST_F(FormsTest, AMultiLineBoxGivenItsTextHiddenShowsAsOneGivenItShown)
{
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(30);
    const QString cases[] = {
        QStringLiteral("Todaslasma\u00F1anasmelevantoalassiete").repeated(40),
        words,
        QStringLiteral("one\r\ntwo\r\n\r\nthree ") + words.left(300),
        QStringLiteral("short"),
        QString(),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        frmTextBoxes::text = text;
        auto& f = Host().show<frmTextBoxes>();
        f.Text2.setText(text);
        QCoreApplication::processEvents();
        auto* hidden = static_cast<QPlainTextEdit*>(f.Text1.editor());
        auto* shown = static_cast<QPlainTextEdit*>(f.Text2.editor());
        EXPECT_EQ(f.Text1.Text(), text);
        EXPECT_EQ(hidden->document()->lineCount(), shown->document()->lineCount());
        EXPECT_EQ(hidden->verticalScrollBar()->maximum(), shown->verticalScrollBar()->maximum());
        const QRect left(hidden->mapTo(&f, QPoint(0, 0)), hidden->size());
        const QRect right(shown->mapTo(&f, QPoint(0, 0)), shown->size());
        ASSERT_EQ(left.translated(TwipsToPixels(frmTextBoxes::kRight), 0), right);
        EXPECT_EQ(f.grab(left).toImage(), f.grab(right).toImage());

        // Qt's own box, made as the window shows, in the same place, font and colours.
        auto& plain = *new QPlainTextEdit(&f);
        plain.setGeometry(left);
        plain.setFont(hidden->font());
        plain.setPalette(hidden->palette());
        plain.setFrameStyle(hidden->frameStyle());
        plain.setHorizontalScrollBarPolicy(hidden->horizontalScrollBarPolicy());
        plain.setVerticalScrollBarPolicy(hidden->verticalScrollBarPolicy());
        plain.setReadOnly(true);
        plain.show();
        plain.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCoreApplication::processEvents();
        EXPECT_EQ(plain.verticalScrollBar()->maximum(), hidden->verticalScrollBar()->maximum());
        EXPECT_EQ(plain.grab().toImage(), hidden->grab().toImage());
        Host().resetForTests();
    }
}

// A label as high as its line, its text set at its top: the caron and the acute over the
// capitals rise a pixel above the font's ascent (Arial, 12 points bold), and the hook of a
// j at the label's left starts a pixel before the letter's place (Arial, 18 points); in a
// label a pixel lower than its line the tails reach past its bottom; the label cut them. The
// text stands that much further in, where the label has room on the other side, and
// every letter shows whole. A text without such letters stays where it was.
TEST_F(FormsTest, ALabelShowsTheLettersAtItsEdgesWhole)
{
    auto& f = Host().show<frmButtons>();
    VbLabel& l = f.Label1;
    l.setBackColor(Qt::white);
    l.setForeColor(Qt::black);
    auto dark = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    struct Case {
        const char16_t* caption;
        double points;
        bool bold;
        int shorter;    // pixels less than its line high
        QPoint shift;   // which way the text moves in (0: it stays)
    };
    for (const Case c : {Case{u"Ďalšie Úloha", 12, true, 0, {0, 1}}, Case{u"jutro jeziorem", 18, false, 0, {1, 0}},
                         Case{u"Lebensmittel gpj", 12, true, 1, {0, -1}}, Case{u"Dalsie Uloha", 12, true, 0, {0, 0}},
                         Case{u"Tutro", 18, false, 0, {0, 0}}}) {
        const QString text = QString::fromUtf16(c.caption);
        SCOPED_TRACE(text.toStdString());
        l.setFontSize(c.points);
        l.setFontBold(c.bold);
        const int line = QFontMetrics(l.font()).height() - c.shorter;
        l.setCaption(text);
        l.Move(240, 600, 3000, line * 15.0);
        QCoreApplication::processEvents();
        // Its letters drawn uncut, with room all round.
        const qreal ratio = l.devicePixelRatioF();
        QImage uncut((QSizeF(l.width() + 20, line + 20) * ratio).toSize(), QImage::Format_RGB32);
        uncut.setDevicePixelRatio(ratio);
        uncut.fill(Qt::white);
        {
            QPainter p(&uncut);
            p.setFont(l.font());
            p.setPen(Qt::black);
            p.drawText(QRect(10, 10, l.width(), line), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        }
        EXPECT_EQ(dark(l.grab().toImage()), dark(uncut));
        const QPoint shift = l.TextShift();
        EXPECT_EQ(QPoint((shift.x() > 0) - (shift.x() < 0), (shift.y() > 0) - (shift.y() < 0)), c.shift);
    }
}

// A word its window draws (Gap Dialogue's words stand where their text begins): the hook
// of a j before its first letter's place, and the caron over a capital above its line,
// are drawn whole, not cut at the word's edge.
TEST_F(FormsTest, ADrawnWordShowsTheHookOfItsJWhole)
{
    auto& f = Host().show<frmDrawnLabels>();
    VbDrawnLabel& word = f.Label2(0);
    word.setBackStyle(0);
    word.setForeColor(Qt::black);
    word.setFontSize(18);
    // (In a place higher than its line, and in one a pixel lower.)
    for (const double height : {450.0, (QFontMetrics(word.controlFont().resolve(f.font())).height() - 1) * 15.0})
    for (const char16_t* caption : {u"jutro ", u"Tutro "}) {
        word.Move(frmDrawnLabels::kRight, 600, 1500, height);
        word.setCaption(QString::fromUtf16(caption));
        QCoreApplication::processEvents();
        const QRect place = word.pixelRect();
        const QImage shown = f.grab(place.adjusted(-6, 0, 0, 0)).toImage();
        // The column left of its place holds ink only for the j.
        int before = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < 6 * shown.devicePixelRatio(); ++x) before += qGray(shown.pixel(x, y)) < 160;
        EXPECT_EQ(before > 0, caption[0] == u'j') << QString::fromUtf16(caption).toStdString() << " in " << height;
    }
    // The caron of a capital over its line (Arial, 12 points bold, as high as its line).
    word.setFontSize(12);
    word.setFontBold(true);
    for (const char16_t* caption : {u"Ďakujem ", u"Dakujem "}) {
        word.Move(frmDrawnLabels::kRight, 600, 1500, QFontMetrics(word.controlFont().resolve(f.font())).height() * 15.0);
        word.setCaption(QString::fromUtf16(caption));
        QCoreApplication::processEvents();
        const QRect place = word.pixelRect();
        const QImage above = f.grab(QRect(place.left(), place.top() - 1, place.width(), 1)).toImage();
        int inked = 0;
        for (int y = 0; y < above.height(); ++y)
            for (int x = 0; x < above.width(); ++x) inked += qGray(above.pixel(x, y)) < 160;
        EXPECT_EQ(inked > 0, caption[0] == u'Ď') << QString::fromUtf16(caption).toStdString();
    }
}

// A caption too wide for its button is drawn smaller, a pixel at a time, down to 9 pixels;
// a button whose own font is already small (a window laid out smaller than its design,
// on a low screen) goes down to three quarters of it, so that a long word of another
// language still shows whole.
TEST_F(FormsTest, AButtonsCaptionShrinksToFitDownToAFloorThatFollowsItsFont)
{
    auto& f = Host().show<frmButtons>();
    VbCommandButton& b = f.Command1;
    b.setCaption(QStringLiteral("Ailddechrau"));
    b.setFontBold(true);
    auto widest = [&b] { return QFontMetrics(b.shownFont()).horizontalAdvance(QStringLiteral("Ailddechrau")); };
    struct Case {
        double points, width;   // the button's own font and width (twips)
        int shown;              // the pixel size it is drawn in (0: as it takes, fitting)
    };
    for (const Case c : {Case{9.75, 1500, 13}, Case{9.75, 690, 9}, Case{6.75, 690, 0}, Case{6.75, 300, 7}}) {
        SCOPED_TRACE(testing::Message() << c.points << " pt, " << c.width << " twips");
        b.setFontSize(c.points);
        b.setWidth(c.width);
        if (c.shown) EXPECT_EQ(b.shownFont().pixelSize(), c.shown);
        else {
            EXPECT_LT(b.shownFont().pixelSize(), 9);
            EXPECT_LE(widest(), b.width() - 6);
        }
    }
}

// A box kept to whole lines takes its new room at once, before any event is handled: a
// selection made visible right after (a passage showing the gap at hand as its window is
// laid out anew in another font) scrolls as the new room needs, not as the old one did
// (Write Gaps in full screen came a line down).
TEST_F(FormsTest, ABoxKeptToWholeLinesTakesItsNewRoomAtOnce)
{
    frmTextBoxes::text = QString();
    auto& f = Host().show<frmTextBoxes>();
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << QStringLiteral("Line %1").arg(i);
    f.Text1.setText(lines.join(QStringLiteral("\r\n")));
    f.Text1.KeepWholeLines();
    QCoreApplication::processEvents();
    QWidget* edit = f.Text1.editor();
    for (double points = 9; points <= 24; points += 0.75) {
        SCOPED_TRACE(points);
        f.Text1.setFontSize(points);
        f.Text1.KeepWholeLines();
        const QMargins m = f.Text1.layout()->contentsMargins();
        EXPECT_EQ(edit->geometry(), f.Text1.rect().marginsRemoved(m));
    }
}

// A box that shows a whole text in a window laid out smaller than its design (its start
// size scaled below its floor) keeps the floor: the text stays legible, and what does not
// fit scrolls.
TEST_F(FormsTest, AWholeTextStartedBelowItsFloorKeepsTheFloor)
{
    frmTextBoxes::text = QString();
    auto& f = Host().show<frmTextBoxes>();
    f.Text1.setText(QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(30));
    f.Text2.setText(QStringLiteral("A short description."));
    for (VbTextBox* box : {&f.Text1, &f.Text2}) box->FitWholeText(6, 8, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text1.FontSize(), 8);
    EXPECT_EQ(f.Text2.FontSize(), 8);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(f.Text1.editor())->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(f.Text2.editor())->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Started above it, a text that fits keeps its start.
    f.Text2.FitWholeText(12, 8, 0);
    EXPECT_EQ(f.Text2.FontSize(), 12);
}

// A label drawn by its window looks exactly as a label does, through every property its
// window sets, on a member made and on members loaded from it; it lies beneath the
// buttons, hides, moves and goes when unloaded, and a click on it goes to what lies beneath.
TEST_F(FormsTest, ADrawnLabelLooksExactlyAsALabel)
{
    auto& f = Host().show<frmDrawnLabels>();
    using Change = std::function<void(VbControl&)>;
    const auto caption = [](const QString& text) {
        return [text](VbControl& c) {
            if (auto* l = dynamic_cast<VbLabel*>(&c)) l->setCaption(text);
            else static_cast<VbDrawnLabel&>(c).setCaption(text);
        };
    };
    const auto backStyle = [](int style) {
        return [style](VbControl& c) {
            if (auto* l = dynamic_cast<VbLabel*>(&c)) l->setBackStyle(style);
            else static_cast<VbDrawnLabel&>(c).setBackStyle(style);
        };
    };
    const auto alignment = [](int a) {
        return [a](VbControl& c) {
            if (auto* l = dynamic_cast<VbLabel*>(&c)) l->setAlignment(a);
            else static_cast<VbDrawnLabel&>(c).setAlignment(a);
        };
    };
    struct Step {
        const char* what;
        Change change;
    };
    const Step steps[] = {
        {"a word", caption(QStringLiteral("¿Qué "))},
        {"clear back", backStyle(0)},
        {"larger, coloured", [](VbControl& c) { c.setFontSize(14); c.setForeColor(QColor(0x1E, 0x2A, 0x3A)); }},
        {"underlined", [](VbControl& c) { c.setFontUnderline(true); }},
        {"bold, opaque on blue", [&](VbControl& c) { c.setFontBold(true); backStyle(1)(c); c.setBackColor(QColor(0, 0, 0xC0)); }},
        {"too long: cut at the edge", caption(QStringLiteral("Muchas gracias por todo, amigo"))},
        {"centred", alignment(2)},
        {"right", alignment(1)},
        {"written right to left", caption(QString::fromUtf8("שלום עולם"))},
        {"ampersands", caption(QStringLiteral("S&al && pimienta"))},
        {"a hidden character", caption(QStringLiteral("I") + QChar(12) + QStringLiteral("I"))},
        {"moved and resized", [](VbControl& c) { c.Move(c.Left() + 105, 600, 2400, 500); }},
    };
    // The label's place (in twips) and the drawn label's place beside it look alike.
    const auto sameAt = [&f](int left, int top) {
        QCoreApplication::processEvents();
        const QRect at(TwipsToPixels(left), TwipsToPixels(top), 200, 60);
        const QImage a = f.grab(at).toImage();
        const QImage b = f.grab(at.translated(TwipsToPixels(frmDrawnLabels::kRight), 0)).toImage();
        return a == b;
    };
    const auto same = [&](const VbControl& label, const VbControl&) { return sameAt(label.Left(), label.Top()); };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(f.Label1(0));
        step.change(f.Label2(0));
        EXPECT_TRUE(same(f.Label1(0), f.Label2(0)));
        const int n = f.Label1.Count();
        VbLabel& label = f.Label1.Load(n);
        VbDrawnLabel& drawn = f.Label2.Load(n);
        EXPECT_FALSE(drawn.Visible()) << "loaded hidden";
        EXPECT_EQ(drawn.Caption(), f.Label2(0).Caption());
        EXPECT_EQ(drawn.FontSize(), f.Label2(0).FontSize());
        EXPECT_EQ(drawn.FontUnderline(), f.Label2(0).FontUnderline());
        EXPECT_EQ(drawn.ForeColor(), f.Label2(0).ForeColor());
        for (VbControl* c : {static_cast<VbControl*>(&label), static_cast<VbControl*>(&drawn)}) {
            c->Move(c->Left(), 2000, c->Width(), c->Height());
            c->setVisible(true);
        }
        EXPECT_TRUE(same(label, drawn));
        // Their place is taken while they are there: unloading deletes them.
        const int left = label.Left(), top = label.Top();
        f.Label1.Unload(n);
        f.Label2.Unload(n);
        EXPECT_TRUE(sameAt(left, top)) << "both gone";
    }
    // Hidden: nothing drawn.
    f.Label1(0).setVisible(false);
    f.Label2(0).setVisible(false);
    EXPECT_FALSE(f.Label2(0).Visible());
    EXPECT_TRUE(same(f.Label1(0), f.Label2(0)));
    // Beneath the buttons of its window; a click on it goes through it to the window.
    VbDrawnLabel& over = f.Label2(0);
    caption(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"))(over);
    over.Move(frmDrawnLabels::kRight, 0, 4500, 400);
    QCoreApplication::processEvents();
    // (Inside its rounded corners.)
    const QRect button = f.Command1.widget()->geometry().adjusted(4, 4, -4, -4);
    const QImage without = f.grab(button).toImage();
    over.setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grab(button).toImage(), without);
    const QPoint onWord(TwipsToPixels(frmDrawnLabels::kRight + 300), 5);
    EXPECT_EQ(f.childAt(onWord), nullptr);
    QTest::mouseClick(&f, Qt::LeftButton, {}, onWord);
    EXPECT_EQ(f.presses, 1);
}

// A screen reader finds the words a window draws as it finds label widgets: each shown
// label a static text with its words at its place, in the order drawn, none once hidden;
// a box still without its editor is an editable text holding the box's text.
TEST_F(FormsTest, AScreenReaderFindsDrawnWordsAndBoxesWithoutEditors)
{
    auto& f = Host().show<frmDrawnLabels>();
    f.Label1(0).setCaption(QStringLiteral("Buenos"));
    f.Label2(0).setCaption(QStringLiteral("Buenos"));
    VbDrawnLabel& second = f.Label2.Load(1);
    second.setCaption(QStringLiteral("d\u00edas"));
    second.Move(frmDrawnLabels::kRight + 1500, 0, 900, 330);
    second.setVisible(true);
    QCoreApplication::processEvents();
    auto* layer = f.findChild<QWidget*>(QStringLiteral("DrawnLabelLayer"));
    ASSERT_NE(layer, nullptr);
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(layer);
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(words->childCount(), 2);
    QAccessibleInterface* widgetLabel = QAccessible::queryAccessibleInterface(f.Label1(0).widget());
    ASSERT_NE(widgetLabel, nullptr);
    const QString names[] = {QStringLiteral("Buenos"), QStringLiteral("d\u00edas")};
    const VbDrawnLabel* drawn[] = {&f.Label2(0), &second};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* word = words->child(i);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->role(), widgetLabel->role());
        EXPECT_EQ(word->text(QAccessible::Name), names[i]);
        EXPECT_EQ(word->rect(), QRect(layer->mapToGlobal(drawn[i]->pixelRect().topLeft()), drawn[i]->pixelRect().size()));
        EXPECT_EQ(word->parent(), words);
        EXPECT_EQ(words->indexOfChild(word), i);
        const QPoint middle = word->rect().center();
        EXPECT_EQ(words->childAt(middle.x(), middle.y()), word);
    }
    EXPECT_EQ(words->child(0)->text(QAccessible::Name), widgetLabel->text(QAccessible::Name));
    // Hidden, it is no longer found; a new caption is read as it is.
    f.Label2(0).setVisible(false);
    ASSERT_EQ(words->childCount(), 1);
    second.setCaption(QStringLiteral("tardes"));
    EXPECT_EQ(words->child(0)->text(QAccessible::Name), QStringLiteral("tardes"));

    auto& boxes = Host().show<frmBoxesOnDemand>();
    VbTextBox& box = boxes.Text2(0);
    box.setText(QStringLiteral("hola"));
    ASSERT_FALSE(box.hasEditor());
    QAccessibleInterface* gap = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->role(), QAccessible::EditableText);
    EXPECT_EQ(gap->text(QAccessible::Value), QStringLiteral("hola"));
    EXPECT_TRUE(gap->state().editable);
}

// Words and boxes of several fonts, colours and frames drawn in one pass, one after the
// other (as a window of many lines draws them), each look exactly as its twin made as a
// widget: what one draws never carries over into the next.
TEST_F(FormsTest, DrawnLabelsAndBoxesOfMixedLooksDrawnTogetherLookAsTheirTwins)
{
    struct Look {
        double size;
        bool bold, underline;
        QColor fore, back;
        int frame;
        const char* text;
    };
    const Look looks[] = {
        {10, false, false, QColor(0x1E, 0x2A, 0x3A), Qt::white, 0, "c"},
        {14, true, false, QColor(0xC0, 0, 0), QColor(0xFF, 0xF0, 0xC0), 1, "¿Qué"},
        {10, false, true, QColor(0x1E, 0x2A, 0x3A), Qt::white, 0, "Ágj"},
        {8, false, false, Qt::black, QColor(0xE0, 0xE0, 0xFF), 1, "d"},
        {10, false, false, QColor(0x1E, 0x2A, 0x3A), Qt::white, 0, ""},
        {14, true, true, QColor(0, 0x60, 0), Qt::white, 0, "gracias"},
        {10, false, false, QColor(0x1E, 0x2A, 0x3A), Qt::white, 0, "c"},
    };
    const int n = static_cast<int>(std::size(looks));
    // The look of row i.
    const auto give = [](VbControl& c, const Look& l, int i) {
        c.setFontSize(l.size);
        c.setFontBold(l.bold);
        c.setFontUnderline(l.underline);
        c.setForeColor(l.fore);
        c.setBackColor(l.back);
        c.Move(c.Left(), 330.0 * i, 1500, 330);
        c.setVisible(true);
    };
    const QRect area(0, 0, TwipsToPixels(1800), TwipsToPixels(330.0 * (n + 1)));
    {
        auto& f = Host().show<frmDrawnLabels>();
        f.Label1(0).setVisible(false);
        f.Label2(0).setVisible(false);
        for (int i = 1; i <= n; ++i) {
            const Look& l = looks[i - 1];
            VbLabel& label = f.Label1.Load(i);
            VbDrawnLabel& drawn = f.Label2.Load(i);
            label.setCaption(QString::fromUtf8(l.text));
            drawn.setCaption(QString::fromUtf8(l.text));
            for (VbControl* c : {static_cast<VbControl*>(&label), static_cast<VbControl*>(&drawn)})
                give(*c, l, i);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(f.grab(area).toImage(), f.grab(area.translated(TwipsToPixels(frmDrawnLabels::kRight), 0)).toImage())
            << "the labels";
        Host().unload(f);
    }
    auto& f = Host().show<frmBoxesOnDemand>();
    f.Text1(0).setVisible(false);
    f.Text2(0).setVisible(false);
    for (int i = 1; i <= n; ++i) {
        const Look& l = looks[i - 1];
        VbTextBox& made = f.Text1.Load(i);
        VbTextBox& onDemand = f.Text2.Load(i);
        for (VbTextBox* b : {&made, &onDemand}) {
            b->setBorderStyle(l.frame);
            b->setText(QString::fromUtf8(l.text));
            give(*b, l, i);
        }
        ASSERT_FALSE(onDemand.hasEditor());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grab(area).toImage(), f.grab(area.translated(TwipsToPixels(frmBoxesOnDemand::kRight), 0)).toImage())
        << "the boxes";
    for (int i = 1; i <= n; ++i)
        EXPECT_FALSE(f.Text2(i).hasEditor());
}

// A box making its editor on demand looks exactly as a box with its editor through every
// property a window sets, on the member made and on members loaded from it; focused,
// clicked or asked for its selection it has its editor, with the same text, caret and
// selection as the other; Tab and Shift+Tab go through the boxes in the same order.
TEST_F(FormsTest, ABoxMakingItsEditorOnDemandLooksAndTypesAsABoxWithItsEditor)
{
    auto& f = Host().show<frmBoxesOnDemand>();
    EXPECT_TRUE(f.Text2(0).editorOnDemand());
    EXPECT_FALSE(f.Text2(0).hasEditor());
    using Change = std::function<void(VbTextBox&)>;
    struct Step {
        const char* what;
        Change change;
    };
    const Step steps[] = {
        {"a letter", [](VbTextBox& b) { b.setText(QStringLiteral("H")); }},
        {"no frame, white, coloured text", [](VbTextBox& b) { b.setBorderStyle(0); b.setBackColor(Qt::white); b.setForeColor(QColor(0x1E, 0x2A, 0x3A)); }},
        {"larger", [](VbTextBox& b) { b.setFontSize(14); }},
        {"tall letters", [](VbTextBox& b) { b.setText(QString::fromUtf8("¿Ĝå_gÉ")); }},
        {"longer than the box", [](VbTextBox& b) { b.setText(QStringLiteral("Muchas gracias por todo, amigo mio")); }},
        {"centred, short", [](VbTextBox& b) { b.setAlignment(2); b.setText(QStringLiteral("Muy")); }},
        {"right", [](VbTextBox& b) { b.setAlignment(1); }},
        {"framed, locked, coloured", [](VbTextBox& b) { b.setBorderStyle(1); b.setLocked(true); b.setBackColor(QColor(0xFF, 0xF0, 0xC0)); }},
        {"a line break and a tab", [](VbTextBox& b) { b.setAlignment(0); b.setText(QStringLiteral("a\tb\r\nc")); }},
        {"limited", [](VbTextBox& b) { b.setMaxLength(3); b.setText(QStringLiteral("abcdef")); }},
        {"small and short", [](VbTextBox& b) { b.setFontSize(8); b.Move(b.Left(), b.Top(), 600, 200); }},
        {"disabled", [](VbTextBox& b) { b.setEnabled(false); }},
    };
    const auto same = [&f](const VbTextBox& made, const VbTextBox& onDemand) {
        QCoreApplication::processEvents();
        const QRect at(TwipsToPixels(made.Left()), TwipsToPixels(made.Top()), 200, 60);
        return f.grab(at).toImage() == f.grab(at.translated(TwipsToPixels(frmBoxesOnDemand::kRight), 0)).toImage();
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(f.Text1(0));
        step.change(f.Text2(0));
        EXPECT_EQ(f.Text2(0).Text(), f.Text1(0).Text());
        EXPECT_EQ(f.changes[1], f.changes[0]) << "a Change for every change of text";
        EXPECT_FALSE(f.Text2(0).hasEditor());
        EXPECT_TRUE(same(f.Text1(0), f.Text2(0)));
        const int n = f.Text1.Count();
        VbTextBox& made = f.Text1.Load(n);
        VbTextBox& onDemand = f.Text2.Load(n);
        EXPECT_TRUE(onDemand.editorOnDemand());
        for (VbTextBox* b : {&made, &onDemand}) {
            b->Move(b->Left(), 1500, b->Width(), b->Height());
            b->setText(f.Text1(0).Text());
            b->setVisible(true);
        }
        EXPECT_FALSE(onDemand.hasEditor());
        EXPECT_TRUE(same(made, onDemand));
        EXPECT_EQ(onDemand.SelStart(), made.SelStart());
        EXPECT_EQ(onDemand.widget()->cursor().shape(), made.editor()->cursor().shape()) << "the pointer over it";
        // Its editor made: nothing changes on the screen, and it has what the box had.
        onDemand.editor();
        EXPECT_TRUE(same(made, onDemand));
        EXPECT_EQ(onDemand.Text(), made.Text());
        f.Text1.Unload(n);
        f.Text2.Unload(n);
    }

    // A click places the caret where it falls, as in a box with its editor.
    for (auto* a : {&f.Text1, &f.Text2}) {
        VbTextBox& b = a->Load(a->Count());
        b.setEnabled(true);
        b.setLocked(false);
        b.setMaxLength(0);
        b.setFontSize(14);
        b.Move(b.Left(), 2200, 2400, 400);
        b.setText(QStringLiteral("abcdefgh"));
        b.setVisible(true);
    }
    VbTextBox& made = f.Text1(f.Text1.UBound());
    VbTextBox& clicked = f.Text2(f.Text2.UBound());
    ASSERT_FALSE(clicked.hasEditor());
    QCoreApplication::processEvents();
    for (VbTextBox* b : {&made, &clicked}) {
        QWidget* at = f.childAt(b->widget()->geometry().topLeft() + QPoint(40, 10));
        ASSERT_NE(at, nullptr);
        QTest::mouseClick(at, Qt::LeftButton, {}, at->mapFrom(&f, b->widget()->geometry().topLeft() + QPoint(40, 10)));
        EXPECT_EQ(QApplication::focusWidget(), b->editor());
    }
    EXPECT_TRUE(clicked.hasEditor());
    EXPECT_EQ(clicked.SelStart(), made.SelStart());
    EXPECT_GT(clicked.SelStart(), 0);
    EXPECT_LT(clicked.SelStart(), 8);
    // Typed into, both change alike.
    QTest::keyClicks(clicked.editor(), QStringLiteral("XY"));
    QTest::keyClicks(made.editor(), QStringLiteral("XY"));
    EXPECT_EQ(clicked.Text(), made.Text());

    // Tab and Shift+Tab go through buttons and boxes in the order they were made (the
    // buttons first, the members made in the window's body after them), the boxes on
    // demand at their places among the others.
    for (auto* a : {&f.Text1, &f.Text2})
        for (int i : a->indices())
            if (i > 0) a->Unload(i);
    for (auto* a : {&f.Text1, &f.Text2}) {
        (*a)(0).setEnabled(true);
        for (int i = 1; i <= 2; ++i) {
            VbTextBox& b = a->Load(i);
            b.Move(b.Left(), 600.0 * i, 1500, 330);
            b.setVisible(true);
        }
    }
    ASSERT_FALSE(f.Text2(1).hasEditor());
    const auto walk = [](QWidget* from, Qt::KeyboardModifiers modifiers) {
        from->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> seen;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    };
    const std::vector<QWidget*> forward = walk(f.Command1.widget(), Qt::NoModifier);
    const std::vector<QWidget*> back = walk(f.Command1.widget(), Qt::ShiftModifier);
    QWidget* c[] = {nullptr, f.Command1.widget(), f.Command2.widget(), f.Command3.widget(), f.Command4.widget()};
    const auto t1 = [&f](int i) { return f.Text1(i).editor(); };
    const auto t2 = [&f](int i) { return f.Text2(i).editor(); };
    EXPECT_EQ(forward, (std::vector<QWidget*>{c[2], c[3], c[4], t1(0), t2(0), t1(1), t1(2), t2(1), t2(2), c[1]}));
    EXPECT_EQ(back, (std::vector<QWidget*>{t2(2), t2(1), t1(2), t1(1), t2(0), t1(0), c[4], c[3], c[2], c[1]}));
}

TEST_F(FormsTest, ShapesFillSolidClearOrWithLinesOfTheFillColourOverTheBack)
{
    auto& f = Host().show<frmShapes>();
    struct Case {
        int fillStyle, backStyle;
        bool backShows, fillShows;
    };
    const Case cases[] = {
        {0, 1, false, true},    // solid: the fill covers the back
        {1, 1, true, false},    // transparent fill over an opaque back
        {1, 0, false, false},   // nothing at all
        {2, 1, true, true},     // horizontal lines over the back
        {6, 1, true, true},     // a cross-hatch over the back
        {7, 0, false, true},    // a diagonal cross-hatch on its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillStyle * 10 + c.backStyle);
        f.Shape1.setFillStyle(c.fillStyle);
        f.Shape1.setBackStyle(c.backStyle);
        const QImage shown = f.Shape1.grab().toImage();
        int back = 0, fill = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor px = shown.pixelColor(x, y);
                if (px == QColor(0xC0, 0xC0, 0xC0)) ++back;
                if (px == QColor(Qt::white)) ++fill;
            }
        EXPECT_EQ(back > 0, c.backShows);
        EXPECT_EQ(fill > 0, c.fillShows);
    }
}

// An animation's tick sets every colour and place of its scene, most of them as they
// are: what is set as it is draws nothing, a change draws it.
TEST_F(FormsTest, AValueSetAsItIsDrawsNothingAndAChangeDraws)
{
    auto& f = Host().show<frmScene>();
    PaintCounter counter;
    for (QWidget* w : {static_cast<QWidget*>(&f), f.Shape1.widget(), f.Line1.widget(), f.Label1.widget(), f.Picture1.widget()})
        w->installEventFilter(&counter);
    const auto setAll = [&](const QColor& c, double y) {
        f.setBackColor(c);
        f.Shape1.setFillColor(c);
        f.Shape1.setBackColor(c);
        f.Shape1.setBorderColor(c);
        f.Shape1.setFillStyle(0);
        f.Shape1.setBorderWidth(1);
        f.Line1.setBorderColor(c);
        f.Line1.setY2(y);
        f.Label1.setBackColor(c);
        f.Label1.setForeColor(c);
        f.Label1.setCaption(QStringLiteral("sky"));
        f.Picture1.setBackColor(c);
    };
    setAll(Qt::cyan, 2000);
    pump();
    counter.paints = 0;
    for (int tick = 0; tick < 3; ++tick) {
        setAll(Qt::cyan, 2000);
        pump();
    }
    EXPECT_EQ(counter.paints, 0);

    setAll(Qt::darkGray, 2000);
    pump();
    EXPECT_GE(counter.paints, 5) << "the window and its four controls";
    EXPECT_EQ(f.grab().toImage().pixelColor(f.width() - 2, f.height() - 2), QColor(Qt::darkGray));
    EXPECT_EQ(f.Shape1.grab().toImage().pixelColor(f.Shape1.widget()->width() / 2, f.Shape1.widget()->height() / 2), QColor(Qt::darkGray));

    counter.paints = 0;
    f.Line1.setY2(2600);
    pump();
    EXPECT_GT(counter.paints, 0) << "the line moved";
}

// A hatched shape is kept as drawn between paints; every change of what it shows is
// drawn anew, over its whole new size.
TEST_F(FormsTest, AHatchedShapeDrawnAgainShowsEveryChange)
{
    auto& f = Host().show<frmShapes>();
    f.Shape1.setFillStyle(6);
    f.Shape1.setBackStyle(1);
    const auto count = [&](const QColor& c) {
        const QImage shown = f.Shape1.grab().toImage();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) n += shown.pixelColor(x, y) == c;
        return n;
    };
    const int lines = count(Qt::white);
    ASSERT_GT(lines, 0);
    EXPECT_EQ(count(Qt::white), lines) << "drawn twice alike";

    f.Shape1.setFillColor(Qt::red);
    EXPECT_EQ(count(Qt::white), 0);
    EXPECT_EQ(count(Qt::red), lines);

    f.Shape1.setBackColor(Qt::blue);
    EXPECT_EQ(count(QColor(0xC0, 0xC0, 0xC0)), 0);
    EXPECT_GT(count(Qt::blue), 0);

    f.Shape1.setBorderStyle(1);
    f.Shape1.setBorderColor(Qt::green);
    EXPECT_GT(count(Qt::green), 0);

    // Twice the size: the lower right quarter is hatched as well.
    f.Shape1.Move(0, 0, 3000, 3000);
    const QImage big = f.Shape1.grab().toImage();
    ASSERT_EQ(big.size(), f.Shape1.widget()->size());
    int red = 0;
    for (int y = big.height() / 2; y < big.height() - 2; ++y)
        for (int x = big.width() / 2; x < big.width() - 2; ++x) red += big.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 0);

    f.Shape1.setFillStyle(0);
    EXPECT_GT(count(Qt::red), 3 * lines) << "solid again";
}

// The program's icon is drawn once, at the sizes a window hands the desktop, and is
// not blank at any of them.
TEST(ProgramIcon, DrawnOnceAtTheSizesTheDesktopTakes)
{
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    UseProgramIcon();
    const QIcon icon = QApplication::windowIcon();
    QApplication::setWindowIcon(before);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) ++shown;
        EXPECT_GT(shown, size.width() * size.height() / 4) << size.width();
    }
}

// Controls given the same pointer picture share one pointer; another picture makes
// another, and each shows its own picture with its hot spot in the middle.
TEST(MousePointer, ControlsGivenOnePictureShareOnePointer)
{
    frmSelfUnload form;
    VbLabel first(&form), second(&form), third(&form);
    QPixmap smiley(32, 32), other(16, 16);
    smiley.fill(Qt::yellow);
    other.fill(Qt::blue);
    first.setMousePointerIcon(smiley);
    second.setMousePointerIcon(smiley);
    third.setMousePointerIcon(other);
    const QCursor a = first.widget()->cursor(), b = second.widget()->cursor(), c = third.widget()->cursor();
    EXPECT_EQ(a.shape(), Qt::BitmapCursor);
    EXPECT_EQ(a.pixmap().cacheKey(), b.pixmap().cacheKey());
    EXPECT_EQ(a.hotSpot(), QPoint(16, 16));
    EXPECT_EQ(c.pixmap().size(), QSize(16, 16));
    EXPECT_EQ(c.hotSpot(), QPoint(8, 8));
    EXPECT_EQ(c.pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    second.setMousePointerDefault();
    EXPECT_EQ(second.widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(first.widget()->cursor().shape(), Qt::BitmapCursor);
}

// The key codes handlers receive: those of the keyboard's keys; a character whose key
// depends on the layout has none, and no punctuation character reads as a movement key
// or a keypad digit (an apostrophe is 39 as a character, the Right arrow's code).
TEST(KeyCodes, AKeyGivesItsOwnCodeAndAPunctuationCharacterNoOtherKeys)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
        const char* what;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65, "A"},
        {Qt::Key_Z, Qt::ShiftModifier, 90, "Z with Shift"},
        {Qt::Key_7, Qt::NoModifier, 55, "7 above the letters"},
        {Qt::Key_7, Qt::KeypadModifier, 103, "the keypad's 7"},
        {Qt::Key_0, Qt::KeypadModifier, 96, "the keypad's 0"},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, "the keypad's Enter"},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106, "the keypad's *"},
        {Qt::Key_Left, Qt::KeypadModifier, 37, "the keypad's Left arrow"},
        {Qt::Key_Left, Qt::NoModifier, 37, "Left"},
        {Qt::Key_Right, Qt::NoModifier, 39, "Right"},
        {Qt::Key_Down, Qt::NoModifier, 40, "Down"},
        {Qt::Key_Delete, Qt::NoModifier, 46, "Delete"},
        {Qt::Key_F1, Qt::NoModifier, 112, "F1"},
        {Qt::Key_Space, Qt::NoModifier, 32, "space"},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9, "Tab with Shift"},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222, "' (not Right)"},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222, "\" (not Page Down)"},
        {Qt::Key_Period, Qt::NoModifier, 190, ". (not Delete)"},
        {Qt::Key_Minus, Qt::NoModifier, 189, "- (not Insert)"},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192, "` (not the keypad's 0)"},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, 219, "{ (not F12)"},
        {Qt::Key_Percent, Qt::ShiftModifier, 0, "% (not Left)"},
        {Qt::Key_Ampersand, Qt::ShiftModifier, 0, "& (not Up)"},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, 0, "( (not Down)"},
        {Qt::Key_Dollar, Qt::ShiftModifier, 0, "$ (not Home)"},
        {Qt::Key_Eacute, Qt::NoModifier, 0, "é"},
        {0x141, Qt::NoModifier, 0, "ł"},
    };
    for (const auto& c : cases) EXPECT_EQ(VbKeyCode(c.key, c.modifiers), c.code) << c.what;
}
