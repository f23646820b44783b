/*
 * Checks how message and input boxes are sized, placed and answered, and what a call to MsgBox2
 * leaves in the shared program state. Many tests build a MessageRequest, hand it to a box's
 * Prepare and then read the resulting geometry in twips. Others click, type or close the box and
 * read Response. The caller's frame and the full-screen flag live in state(), so they must be set
 * before Prepare runs. The last test swaps the recording message host for real modal windows and
 * puts the recording host back at its end.
 */
#include "support/QvTest.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/startup/Startup.h"
#include "core/windows/frmAccents.h"
#include "core/windows/frmMsgBox.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace qv;

namespace {

// Every character of the window's font is 60 twips wide, so prompt widths are exact.
class SixtyTwipsMeasurer : public TextMeasurer {
public:
    double TextWidth(const QString& text, const MeasureFont&) const override
    {
        // Only the longest line counts, and the font is ignored: "ab\rabcd" gives 4 x 60 = 240 if
        // TextLines splits it at the return.
        qsizetype widest = 0;
        for (const QString& line : TextLines(text))
            widest = std::max(widest, line.size());
        return static_cast<double>(widest) * 60;
    }
    double TextHeight(const QString& text, const MeasureFont& f) const override
    {
        // A point is 20 twips, so two lines at 10 points are 2 x 10 x 20 = 400 high.
        return static_cast<double>(TextLines(text).size()) * f.points * 20;
    }
};

// A bare form whose only use is its frame: the tests move it and pass it to MsgBox2 as the caller.
class frmCaller : public Form {
    QV_FORM(frmCaller)
};

// Fills the fields both box kinds share. The input flag and the default text keep their initial
// values, so input box tests set those on the returned request.
MessageRequest Request(const QString& prompt, const QStringList& captions, const QString& icon = QString(),
                       const QString& title = QStringLiteral("Quarvelin"))
{
    MessageRequest r;
    r.prompt = prompt;
    r.title = title;
    r.captions = captions;
    r.icon = icon;
    return r;
}

// A request carries four captions, and a single space means that the button is not shown. The
// caption asked for is "Okay", but the button and the answer read "OK".
const QStringList kOkay{QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
const QStringList kYesNoCancel{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), QStringLiteral(" ")};

class MsgBoxTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // A start-up error is turned into a test failure, so a problem while loading the text
        // tables shows up in the test that was running.
        setStartupErrorBox([](const QString&) { ADD_FAILURE() << "start-up error"; });
        state().LangBase = 10000;
        state().ProductName = QStringLiteral("Quarvelin");
        StartupErrors errors;
        LoadUITextTables(errors);
        // A caller frame in the middle of the 1024 x 768 screen.
        state().CallerTop = 1500;
        // The frame spans 2000 to 8000 across and 1500 to 6000 down. The screen is 15360 x 11520
        // twips at 15 twips a pixel, so a narrow box centred on this frame fits on it.
        state().CallerLeft = 2000;
        state().CallerWidth = 6000;
        state().CallerHeight = 4500;
    }
    void TearDown() override
    {
        // The measurer and the error box are set outside the fixture object, so both are put back
        // here. Otherwise the fixed 60-twip widths of one test would still apply in the next.
        setTextMeasurer(nullptr);
        setStartupErrorBox({});
        QvTest::TearDown();
    }
    static std::vector<int> Lefts(const BoxForm& box)
    {
        // Positions come in the order of ShownButtons, so hidden buttons leave no entry. The cast
        // to int lets a whole row be compared with a literal vector.
        std::vector<int> v;
        for (int i : box.ShownButtons())
            v.push_back(static_cast<int>(box.Command1(i).Left()));
        return v;
    }
};

} // namespace

TEST_F(MsgBoxTest, OneOkayButtonCentredInTheNarrowBox)
{
    frmMsgBox2 box;
    box.Prepare(Request(QStringLiteral("Well done!"), kOkay));
    EXPECT_EQ(box.Caption(), QStringLiteral("Quarvelin"));
    EXPECT_EQ(box.Width(), 4200);
    EXPECT_EQ(box.ShownButtons(), std::vector<int>{0});
    EXPECT_EQ(box.Command1(0).Caption(), QStringLiteral("OK"));
    EXPECT_EQ(Lefts(box), std::vector<int>{1470});   // Int((4200 - 1200) / 2) - 30
    EXPECT_EQ(box.Command1(0).Top(), box.PromptBottom() + 240);
    // Without a picture the prompt area is the 240 top margin plus the label's height. The
    // button's place and the box's height both build on this value.
    EXPECT_EQ(box.PromptBottom(), 240 + box.Label1.Height());
    EXPECT_EQ(box.Height(), box.Command1(0).Top() + 375 + 540);
    EXPECT_FALSE(box.Image1.Visible());
    EXPECT_FALSE(box.Label2.Visible());
    // Centred on the caller frame.
    EXPECT_EQ(box.Left(), 2000 + (6000 - 4200) / 2);
    EXPECT_EQ(box.Top(), 1500 + (4500 - box.Height()) / 2);

    box.show();
    // The click hides the box but does not destroy it, so Response can still be read afterwards.
    // That is what a caller relies on once the box has gone.
    QTest::mouseClick(&box.Command1(0), Qt::LeftButton);
    EXPECT_EQ(box.Response, QStringLiteral("OK"));
    EXPECT_TRUE(box.isHidden());
}

TEST_F(MsgBoxTest, AToolWindowWithTheProgramsIconAndNothingToMinimise)
{
    frmMsgBox2 box;
    box.Prepare(Request(QStringLiteral("Well done!"), kOkay));
    const Qt::WindowFlags flags = box.windowFlags();
    // Qt::Tool shares bits with other window types, so the type is masked out and compared as a
    // whole. Testing single bits would also accept a popup or a dialog.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowIcon().isNull());

    // A box asked for no title has a blank one on the screen, not the program's name.
    frmMsgBox2 untitled;
    untitled.Prepare(Request(QStringLiteral("Well done!"), kOkay, QString(), QString()));
    EXPECT_EQ(untitled.Caption(), QString());
    // A widget has a native window handle only once that window has been created, so Prepare must
    // have done this before the box is shown. Caption stays empty while the native title is one
    // space.
    ASSERT_NE(untitled.windowHandle(), nullptr);
    EXPECT_EQ(untitled.windowHandle()->title(), QStringLiteral(" "));
}

TEST_F(MsgBoxTest, ButtonRowOfThreeAndTheirAnswers)
{
    frmMsgBox2 box;
    box.Prepare(Request(QStringLiteral("Save?"), kYesNoCancel));
    EXPECT_EQ(box.ShownButtons(), (std::vector<int>{0, 1, 2}));
    // Row = 3960 - 120; X = Int((4200 - 3840) / 2) - 30 = 150, then 1320 apart.
    EXPECT_EQ(Lefts(box), (std::vector<int>{150, 1470, 2790}));
    // The box is answered here before it has been shown, then shown again below and answered anew.
    // Each answer replaces the one before it in Response.
    QTest::mouseClick(&box.Command1(1), Qt::LeftButton);
    EXPECT_EQ(box.Response, QStringLiteral("No"));
    // The first button has the focus when the box opens: Enter presses it.
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, 5000));
    box.Opened();
    QTest::keyClick(&box.Command1(0), Qt::Key_Return);
    EXPECT_EQ(box.Response, QStringLiteral("Yes"));

    // A blank button in the middle leaves no gap.
    frmMsgBox2 gap;
    // One unused caption is a space and the other is a null string, and both hide their button.
    // Two buttons take 2 x 1320 - 120 = 2520, so the first stands at 840 - 30 = 810 and the next
    // 1320 further on.
    gap.Prepare(Request(QStringLiteral("Save?"),
                        {QStringLiteral("Yes"), QStringLiteral(" "), QStringLiteral("No"), QString()}));
    EXPECT_EQ(gap.ShownButtons(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Lefts(gap), (std::vector<int>{810, 2130}));   // Int((4200 - 2520) / 2) - 30
}

TEST_F(MsgBoxTest, CloseBoxAnswers)
{
    // Each row pairs a set of captions with the answer expected from the window's close button. A
    // null QString compares equal to an empty one, so these rows ask only for an answer without
    // text.
    struct Case {
        QStringList captions;
        QString expected;
    } cases[] = {
        {kOkay, QString()},
        {{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral(" "), QStringLiteral(" ")}, QString()},
        {kYesNoCancel, QStringLiteral("Cancel")},
        // Cancel elsewhere than on button 3 does not answer the close box.
        {{QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral(" "), QStringLiteral(" ")}, QString()},
    };
    for (const Case& c : cases) {
        frmMsgBox2 box;
        box.Prepare(Request(QStringLiteral("Really?"), c.captions));
        // The old value shows that closing writes Response itself. Without it, a close that left
        // Response alone would pass the rows that expect an empty answer.
        box.Response = QStringLiteral("stale");
        box.show();
        box.close();
        EXPECT_EQ(box.Response, c.expected) << c.captions.join(u'|').toStdString();
        EXPECT_TRUE(box.isHidden());
    }
}

TEST_F(MsgBoxTest, WidthFollowsThePromptAndTheTitle)
{
    // With 60 twips a character the rows can sit right on the limits: 60 characters give 3600 +
    // 480 = 4080 and stay narrow, while 61 give 4140 and widen the box.
    setTextMeasurer(std::make_unique<SixtyTwipsMeasurer>());
    struct Case {
        int chars;
        QString icon;
        int titleChars;
        double width;   // 0: the prompt label's width + the picture gap + 500
        double label1Width;   // 0: the one-line label's width
    } cases[] = {
        {60, {}, 1, 4200, 0},                         // w + 480 = 4080: still narrow
        {61, {}, 1, 0, 0},                            // just over: as wide as the prompt
        {116, {}, 1, 0, 0},                           // w + 480 = 7440 < 7500
        {117, {}, 1, 8000, 7500},                     // w + 480 = 7500: wide, wraps at 7500
        {48, QStringLiteral("excl"), 1, 4200, 0},     // w + 720 + 480 = 4080
        {49, QStringLiteral("excl"), 1, 0, 0},
        {200, QStringLiteral("excl"), 1, 8000, 6780},
        // A long title: 1.3 x 6000 + 500 = 8300; the prompt takes the width less 500.
        {10, {}, 100, 8300, 7800},
    };
    for (const Case& c : cases) {
        frmMsgBox2 box;
        // A title of one character needs only 1.3 x 60 + 500 = 578, so the prompt decides the
        // width in those rows. Only the row with 100 characters lets the title decide.
        box.Prepare(Request(QString(c.chars, u'x'), kOkay, c.icon, QString(c.titleChars, u'T')));
        const double gap = c.icon.isEmpty() ? 0 : 720;
        // Where the table holds 0, the expected width comes from Label2, the one-line label,
        // because a label's width need not equal the measured text. With a picture and wrapping,
        // the last "excl" row leaves 8000 - 500 - 720 = 6780 for the prompt.
        const double width = c.width ? c.width : box.Label2.Width() + gap + 500;
        const double label1 = c.label1Width ? c.label1Width : box.Label2.Width();
        EXPECT_EQ(box.Width(), width) << c.chars << " chars";
        EXPECT_EQ(box.Label1.Width(), label1) << c.chars << " chars";
        EXPECT_EQ(box.Label1.Left(), 240 + gap);
        EXPECT_EQ(box.IconGap(), gap);
    }
}

TEST_F(MsgBoxTest, PictureAndPromptCentredOnEachOther)
{
    frmMsgBox2 shortBox;
    shortBox.Prepare(Request(QStringLiteral("Careful"), kOkay, QStringLiteral("excl")));
    ASSERT_TRUE(shortBox.Image1.Visible());
    EXPECT_TRUE(shortBox.Image1.hasPicture());
    EXPECT_EQ(shortBox.Image1.Width(), 480);
    const double h = shortBox.Label1.Height();
    // The case only means something if the prompt is lower than the picture. The picture then sets
    // the height of the area, which ends at 240 + 480 = 720, and the label is moved down by half
    // the difference.
    ASSERT_LT(h, 480);
    EXPECT_EQ(shortBox.Label1.Top(), 240 + (480 - h) / 2);
    EXPECT_EQ(shortBox.PromptBottom(), 720);

    // Six lines make the label higher than the picture, so the roles change: the label stays at
    // 240 and the picture moves down. A label 1350 high would put the picture at 240 + 435 = 675.
    QStringList lines;
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("Line %1 of a prompt that takes several lines").arg(i);
    frmMsgBox2 tall;
    tall.Prepare(Request(lines.join(u'\r'), kOkay, QStringLiteral("excl")));
    const double th = tall.Label1.Height();
    ASSERT_GT(th, 480);
    EXPECT_EQ(tall.Label1.Top(), 240);
    EXPECT_EQ(tall.Image1.Top(), 240 + (th - 480) / 2);
    // PromptBottom is a whole number while the label's height may have a fraction, hence the cast.
    EXPECT_EQ(tall.PromptBottom(), static_cast<int>(240 + th));
}

TEST_F(MsgBoxTest, LoneCarriageReturnsBreakLinesAndAnEmptyPromptIsValid)
{
    frmMsgBox2 one, two, empty;
    one.Prepare(Request(QStringLiteral("Runtime Error 9"), kOkay));
    two.Prepare(Request(QStringLiteral("Runtime Error 9\rSubscript out of range"), kOkay));
    // The factor of 1.5 tells two lines from one without fixing the exact line height, which
    // depends on the font in use.
    EXPECT_GT(two.Label1.Height(), one.Label1.Height() * 1.5);
    EXPECT_EQ(two.Label1.text(), QStringLiteral("Runtime Error 9\nSubscript out of range"));

    empty.Prepare(Request(QString(), kOkay, QString(), QString()));
    EXPECT_EQ(empty.Width(), 4200);
    EXPECT_TRUE(empty.Command1(0).Visible());
    // Even with nothing to show, the 240 margin above the prompt and the 240 between prompt and
    // buttons remain, so the button cannot stand higher than 480.
    EXPECT_GE(empty.Command1(0).Top(), 480);
    EXPECT_EQ(empty.Height(), empty.Command1(0).Top() + 375 + 540);
}

TEST_F(MsgBoxTest, PlacedOnTheScreenWhenTheCallerFrameWouldLeaveIt)
{
    const double sw = 1024 * 15.0, sh = 768 * 15.0;
    // A frame counts as usable only if the whole box fits on the screen when centred on it. In the
    // third row the box would reach 12000 + 3000 + 2100 = 17100, past the right edge at 15360.
    struct Case {
        int top, left, width, height, fullScreen;
        bool onCaller;
    } cases[] = {
        {1500, 2000, 6000, 4500, 0, true},
        {-3000, 0, 6000, 4500, 0, false},     // above the screen
        {9000, 12000, 6000, 4500, 0, false},  // past the bottom right
        {1500, 2000, 6000, 4500, 1, false},   // full screen: always the screen's centre
    };
    for (const Case& c : cases) {
        state().CallerTop = c.top;
        state().CallerLeft = c.left;
        state().CallerWidth = c.width;
        state().CallerHeight = c.height;
        state().FullScreen = c.fullScreen;
        frmMsgBox2 box;
        box.Prepare(Request(QStringLiteral("Where am I?"), kOkay));
        const double h = box.Height();
        if (c.onCaller) {
            EXPECT_EQ(box.Top(), c.top + (c.height - h) / 2);
            EXPECT_EQ(box.Left(), c.left + (c.width - 4200) / 2);
        } else {
            // Both coordinates go to the screen's centre together. In the second row the left edge
            // of 900 would have fitted, but the box still moves to (15360 - 4200) / 2 = 5580.
            EXPECT_EQ(box.Top(), (sh - h) / 2) << c.top;
            EXPECT_EQ(box.Left(), (sw - 4200) / 2) << c.top;
        }
    }
}

TEST_F(MsgBoxTest, OpeningABoxClosesTheAccentsPalette)
{
    Host().show<frmAccents>();
    // Makes sure the palette is open first, since the last check would otherwise pass without
    // anything being closed. The box is not shown here, so the closing belongs to Prepare.
    ASSERT_NE(Host().find<frmAccents>(), nullptr);
    frmMsgBox2 box;
    box.Prepare(Request(QStringLiteral("Time up!"), kOkay));
    EXPECT_EQ(Host().find<frmAccents>(), nullptr);
}

TEST_F(MsgBoxTest, MsgBox2RecordsTheBoxAndTheCallerFrame)
{
    // The product name must differ from the title passed in, or the replacement could not be seen.
    // SetUp gives both the same text.
    state().ProductName = QStringLiteral("Quarvelin Course");
    frmCaller caller;
    caller.Move(900, 600, 4800, 3600);
    QString title = QStringLiteral("Quarvelin");
    EXPECT_EQ(MsgBox2(&caller, QStringLiteral("Hello"), title, QStringLiteral("Okay"), QStringLiteral(" "),
                      QStringLiteral(" "), QStringLiteral(" "), QString()),
              QStringLiteral("OK"));
    EXPECT_EQ(title, QStringLiteral("Quarvelin Course"));   // replaced in the caller's variable
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin Course"));
    EXPECT_EQ(state().MsgBoxTitle, QStringLiteral("Quarvelin Course"));
    EXPECT_EQ(state().MsgBoxPrompt, QStringLiteral("Hello"));
    // The recorded captions count from 1, so the request's first caption is at 1 and its fourth at
    // 4.
    EXPECT_EQ(state().MsgBoxCaptions[1], QStringLiteral("Okay"));
    EXPECT_EQ(state().MsgBoxCaptions[4], QStringLiteral(" "));
    EXPECT_EQ(state().CallerTop, 600);
    EXPECT_EQ(state().CallerLeft, 900);
    EXPECT_EQ(state().CallerWidth, 4800);
    EXPECT_EQ(state().CallerHeight, 3600);
    // A caller 4800 wide is recorded as the caller frame but not as the saved frame, which only
    // wide callers set.
    EXPECT_EQ(state().SavedWidth, 0);

    // Other titles stay as they are.
    QString other = QStringLiteral("Quarvelin Play");
    // This title begins with the replaced one but is longer, which shows that the whole title is
    // compared and not just its start.
    MsgBox2(&caller, QStringLiteral("x"), other, QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QString());
    EXPECT_EQ(other, QStringLiteral("Quarvelin Play"));
}

TEST_F(MsgBoxTest, WideCallersSetTheSavedFrameOutsideFullScreen)
{
    frmCaller caller;
    // The fraction checks that the frame is recorded in whole twips: 300.4 becomes 300.
    caller.Move(300.4, 450, 9000, 6900);
    MsgBox2(&caller, QStringLiteral("Wide"), QStringLiteral("t"), QStringLiteral("Okay"));
    EXPECT_EQ(state().SavedLeft, 300);
    EXPECT_EQ(state().SavedTop, 450);
    EXPECT_EQ(state().SavedWidth, 9000);
    EXPECT_EQ(state().SavedHeight, 6900);
    EXPECT_EQ(state().CallerLeft, 300);
    EXPECT_EQ(state().CallerWidth, 9000);

    // In full-screen mode nothing is recorded.
    state().FullScreen = 1;
    caller.Move(0, -60, 15360, 11580);
    // Both the caller frame and the saved frame must keep the values of the previous call,
    // although this caller has a new frame 15360 wide.
    MsgBox2(&caller, QStringLiteral("Wide"), QStringLiteral("t"), QStringLiteral("Okay"));
    EXPECT_EQ(state().SavedWidth, 9000);
    EXPECT_EQ(state().CallerWidth, 9000);
}

TEST_F(MsgBoxTest, InputBoxLayoutAndAnswers)
{
    MessageRequest r = Request(QStringLiteral("Please type your name in the box below:"),
                               {UI(362), UI(52), QStringLiteral(" "), QStringLiteral(" ")});
    r.input = true;
    r.inputDefault = QStringLiteral("  Anna  ");
    frmInputBox2 box;
    box.Prepare(r);
    EXPECT_EQ(box.Width(), 4110);   // its design width for a short prompt
    EXPECT_EQ(box.Text1.Text(), QStringLiteral("  Anna  "));
    // The prompt, the text field and the buttons are stacked with 240 between them, so the buttons
    // stand at the prompt's bottom plus the field's height plus 2 x 240.
    EXPECT_EQ(box.Text1.Top(), box.PromptBottom() + 240);
    EXPECT_EQ(box.Text1.Left(), 240);
    EXPECT_EQ(box.Text1.Width(), 4110 - 480);
    EXPECT_EQ(box.Command1(0).Top(), box.PromptBottom() + box.Text1.Height() + 480);
    EXPECT_EQ(box.Height(), box.Command1(0).Top() + 375 + 540);
    // An input box is centred on the screen even though SetUp gave a caller frame that a message
    // box would use. Its left edge is (15360 - 4110) / 2 = 5625.
    EXPECT_EQ(box.Top(), (768 * 15.0 - box.Height()) / 2);
    EXPECT_EQ(box.Left(), (1024 * 15.0 - 4110) / 2);
    // The button positions are read after activation. Unlike the message box, this row is not
    // shifted by 30: (4110 - 2520) / 2 = 795, and the second button is 1320 further on.
    box.Form_Activate();
    EXPECT_EQ(Lefts(box), (std::vector<int>{795, 2115}));   // Int((4110 - 2520) / 2)

    // At most 50 characters.
    box.show();
    box.Text1.setText(QString());
    QTest::keyClicks(box.Text1.editor(), QString(60, u'a'));
    EXPECT_EQ(box.Text1.Text().size(), 50);

    // Enter presses OK: the text trimmed.
    box.Text1.setText(QStringLiteral("  Anna Nowak  "));
    QTest::keyClick(box.Text1.editor(), Qt::Key_Return);
    EXPECT_EQ(box.Response, QStringLiteral("Anna Nowak"));
    EXPECT_TRUE(box.isHidden());

    box.show();
    QTest::mouseClick(&box.Command1(1), Qt::LeftButton);
    EXPECT_EQ(box.Response, QStringLiteral("#cancel#"));

    box.show();
    // The cancel click has already left "#cancel#" here, so it is cleared to prove that closing
    // the window gives the same answer by itself.
    box.Response.clear();
    box.close();
    EXPECT_EQ(box.Response, QStringLiteral("#cancel#"));
}

TEST_F(MsgBoxTest, InputBoxWidensForALongTitle)
{
    setTextMeasurer(std::make_unique<SixtyTwipsMeasurer>());
    MessageRequest r = Request(QStringLiteral("Name?"), {UI(362), UI(52), QStringLiteral(" "), QStringLiteral(" ")},
                               QString(), QString(80, u'T'));
    r.input = true;
    frmInputBox2 box;
    box.Prepare(r);
    // The title of 80 characters measures 80 x 60 = 4800, so the label gets 6240, the box 6740 and
    // the text field 6260.
    EXPECT_EQ(box.Width(), 1.3 * 4800 + 500);
    EXPECT_EQ(box.Label1.Width(), 1.3 * 4800);
    EXPECT_EQ(box.Text1.Width(), 1.3 * 4800 + 500 - 480);
}

// The boxes of the running program: shown modally, answered by the learner.
TEST_F(MsgBoxTest, ProductionHostShowsTheBoxModally)
{
    // A test before this one may have ended the program, which leaves every later modal
    // loop returning at once; running the application's loop once clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    InstallBoxWindows();
    // Finds the open box among the program's top-level windows. Hidden boxes are passed over,
    // since a box that has been answered is hidden and may still exist.
    auto findBox = []() -> BoxForm* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = dynamic_cast<BoxForm*>(w); b && b->isVisible())
                return b;
        return nullptr;
    };
    frmCaller caller;
    caller.Move(1500, 1500, 6000, 4500);

    QString seenTitle;
    std::vector<int> seenButtons;
    // MsgBox2 does not return until the box is answered, so the answer has to be queued first. The
    // timer then fires inside the modal loop, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        BoxForm* b = findBox();
        ASSERT_NE(b, nullptr);
        seenTitle = b->Caption();
        seenButtons = b->ShownButtons();
        QTest::mouseClick(&b->Command1(0), Qt::LeftButton);
    });
    EXPECT_EQ(MsgBox2(&caller, QStringLiteral("Finished!"), QStringLiteral("Quarvelin"), QStringLiteral("Okay"),
                      QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QString()),
              QStringLiteral("OK"));
    EXPECT_EQ(seenTitle, QStringLiteral("Quarvelin"));
    EXPECT_EQ(seenButtons, std::vector<int>{0});

    QTimer::singleShot(0, [&] {
        if (BoxForm* b = findBox()) b->close();
    });
    EXPECT_EQ(MsgBox2(&caller, QStringLiteral("Close me"), QStringLiteral("t"), QStringLiteral("Okay")), QString());

    QTimer::singleShot(0, [&] {
        // The cast also checks that InputBox2 opened an input box and not a plain message box.
        auto* b = dynamic_cast<frmInputBox2*>(findBox());
        ASSERT_NE(b, nullptr);
        QTest::keyClicks(b->Text1.editor(), QStringLiteral("  Jan "));
        QTest::keyClick(b->Text1.editor(), Qt::Key_Return);
    });
    EXPECT_EQ(InputBox2(QStringLiteral("Name?"), QStringLiteral("Quarvelin")), QStringLiteral("Jan"));

    QTimer::singleShot(0, [&] {
        if (BoxForm* b = findBox()) b->close();
    });
    EXPECT_EQ(InputBox2(QStringLiteral("Name?"), QStringLiteral("Quarvelin")), QStringLiteral("#cancel#"));
    // Puts the recording host back, so that later calls do not open a real box and wait for an
    // answer.
    setMessageHost(messages);
}
