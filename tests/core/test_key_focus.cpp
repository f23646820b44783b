// Where the keyboard's focus rests and which keys a button takes: a window's focus rests
// on its focus holder or on itself as it loads and when the button that had it hides or
// turns grey; a click leaves the focus where it was; Space and Return press a button
// only where the learner sees its focus (moved there with Tab, or put there by the
// window's code), once a press however long the key is held; a key the window's preview
// has seen reaches the window once. A mouse press ends a frame the keys gave, and so does
// a key the window takes as play; a control out of the learner's sight holds no focus
// and is no stop of the Tab round; a window made for typing opens with its caret in its
// first box; a box that hides with the caret hands it to the next open box; a button's
// frame keeps clear of its caption; a locked box shows its caret and takes no typing.
#include "support/QvTest.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

using namespace qv;

namespace {

class frmKeys : public Form {
    QV_FORM(frmKeys)
public:
    VbCommandButton Command1{this};   // Restart
    VbCommandButton Command2{this};   // Next
    VbCommandButton Command3{this};   // OK, the default button
    VbCommandButton blankbutton{this};
    VbTextBox Text1{this};
    VbTextBox Text2{this, nullptr, false, true};   // its editor made on demand
    VbLabel Label1{this};
    // A panel that comes over Restart and Next (made after them: drawn over them).
    VbPictureBox Panel{this};
    int keyDowns = 0, restarts = 0, nexts = 0, oks = 0, blanks = 0;
    std::vector<int> codes;
    explicit frmKeys(bool holder)
    {
        setScaleSize(6000, 4500);
        Command1.Move(600, 600, 1500, 495);
        Command2.Move(600, 1200, 1500, 495);
        Command3.Move(600, 1800, 1500, 495);
        blankbutton.Move(4000, 600, 600, 195);
        Text1.Move(600, 2600, 3000, 495);
        Text2.Move(600, 3300, 3000, 495);
        Label1.Move(2400, 1800, 1500, 495);
        Label1.setCaption(QStringLiteral("a word"));
        Panel.Move(300, 300, 2100, 1500);
        Panel.setVisible(false);
        Command1.Click = [this] { ++restarts; };
        Command2.Click = [this] { ++nexts; Command2.setVisible(false); };
        Command3.Click = [this] { ++oks; };
        Command3.setDefault(true);
        blankbutton.Click = [this] { ++blanks; };
        if (holder) setFocusHolder(&blankbutton);
        setKeyPreview(true);
    }
    void Form_KeyDown(int& keyCode, int) override
    {
        ++keyDowns;
        codes.push_back(keyCode);
    }
};

class KeyFocus : public qvtest::QvTest {
protected:
    frmKeys& Show(bool holder = false)
    {
        Form& f = Host().loadNew(QStringLiteral("frmKeys"), [holder] { return new frmKeys(holder); });
        Host().show(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        return static_cast<frmKeys&>(f);
    }
    // The key as the window system hands it to the window with the keyboard.
    static void Press(Form& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(f.windowHandle(), key, modifiers);
    }
};

} // namespace

TEST_F(KeyFocus, TheFocusRestsOnTheWindowOrItsHolderAtLoadAndAStrayKeyPressesNothing)
{
    for (const bool holder : {false, true}) {
        SCOPED_TRACE(holder ? "with a focus holder" : "without");
        frmKeys& f = Show(holder);
        EXPECT_EQ(QApplication::focusWidget(), holder ? f.blankbutton.widget() : static_cast<QWidget*>(&f));
        Press(f, Qt::Key_Space);
        EXPECT_EQ(f.restarts + f.nexts, 0) << "a button nobody sees holds the focus";
        // The holder is the window's own: it takes Space and Return. Return goes to the
        // default button where no control takes it.
        Press(f, Qt::Key_Return);
        EXPECT_EQ(f.blanks, holder ? 2 : 0);
        EXPECT_EQ(f.oks, holder ? 0 : 1);
        EXPECT_EQ(f.restarts + f.nexts, 0);
        Host().resetForTests();
        pump();
    }
}

TEST_F(KeyFocus, AClickLeavesTheFocusWhereItWasAndAButtonTabbedToTakesSpaceAndReturn)
{
    frmKeys& f = Show();
    // A click plays the button once and leaves the focus on the window.
    QTest::mouseClick(&f.Command1, Qt::LeftButton);
    EXPECT_EQ(f.restarts, 1);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&f));
    Press(f, Qt::Key_Space);
    EXPECT_EQ(f.restarts, 1);
    // Tab to it: its focus shows, and Space and Return press it.
    Press(f, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.Command1.widget());
    EXPECT_TRUE(f.Command1.showsFocus());
    Press(f, Qt::Key_Space);
    Press(f, Qt::Key_Return);
    EXPECT_EQ(f.restarts, 3);
    EXPECT_EQ(f.oks, 0) << "the button with the focus takes Return, not the default one";
    // The window's code gives a button the focus: it shows, and takes them too.
    f.Command3.setFocusNow();
    EXPECT_TRUE(f.Command3.showsFocus());
    Press(f, Qt::Key_Space);
    EXPECT_EQ(f.oks, 1);
}

TEST_F(KeyFocus, AButtonThatHidesWithTheFocusLeavesItToRestNotOnTheNextButton)
{
    for (const bool holder : {false, true}) {
        SCOPED_TRACE(holder ? "with a focus holder" : "without");
        frmKeys& f = Show(holder);
        f.Command2.setFocusNow();
        Press(f, Qt::Key_Space);   // Next hides itself
        EXPECT_EQ(f.nexts, 1);
        EXPECT_EQ(QApplication::focusWidget(), holder ? f.blankbutton.widget() : static_cast<QWidget*>(&f));
        Press(f, Qt::Key_Space);
        EXPECT_EQ(f.restarts, 0);
        EXPECT_EQ(f.oks, 0);
        // A button turned grey with the focus does the same; one the toolkit might hand the
        // focus on to takes no key unseen.
        f.Command3.setFocusNow();
        f.Command3.setEnabled(false);
        EXPECT_EQ(QApplication::focusWidget(), holder ? f.blankbutton.widget() : static_cast<QWidget*>(&f));
        Host().resetForTests();
        pump();
    }
}

TEST_F(KeyFocus, TheWindowSeesEachKeyOnceWhereverTheFocusIs)
{
    frmKeys& f = Show();
    const auto keyDownsFor = [&](QWidget* focus, Qt::Key key) {
        focus->setFocus(Qt::OtherFocusReason);
        f.codes.clear();
        QTest::keyClick(focus, key);
        return f.codes;
    };
    EXPECT_EQ(keyDownsFor(&f, Qt::Key_A), std::vector<int>{65}) << "on the window";
    EXPECT_EQ(keyDownsFor(f.Command1.widget(), Qt::Key_A), std::vector<int>{65}) << "on a button";
    EXPECT_EQ(keyDownsFor(f.Command1.widget(), Qt::Key_Left), std::vector<int>{37}) << "an arrow on a button";
    EXPECT_EQ(QApplication::focusWidget(), f.Command1.widget()) << "the arrows move no focus";
    EXPECT_EQ(keyDownsFor(f.Text1.editor(), Qt::Key_A), std::vector<int>{65}) << "in a box";
    EXPECT_EQ(keyDownsFor(f.Text1.editor(), Qt::Key_Return), std::vector<int>{13}) << "Return in a box";
    EXPECT_EQ(f.oks, 1) << "Return in a box presses the default button once";
    EXPECT_EQ(keyDownsFor(f.Text2.editor(), Qt::Key_Return), std::vector<int>{13}) << "Return in a box made on demand";
}

// A box whose editor was made keeps the editor to the box's height and font when the
// box is laid out anew (larger, in full screen), however the font and the size come.
TEST_F(KeyFocus, ABoxsEditorFollowsItsBoxThroughANewSizeAndFont)
{
    frmKeys& f = Show();
    f.Text2.SetFocus();
    ASSERT_TRUE(f.Text2.hasEditor());
    for (const bool sizeFirst : {true, false}) {
        SCOPED_TRACE(sizeFirst ? "size, then font" : "font, then size");
        const double height = sizeFirst ? 600 : 450, points = sizeFirst ? 20 : 10;
        if (sizeFirst) f.Text2.Move(600, 3300, 3000, height);
        f.Text2.setFontSize(points);
        if (!sizeFirst) f.Text2.Move(600, 3300, 3000, height);
        pump();
        QLineEdit measure;
        measure.setFont(f.Text2.font());
        const int expected = std::min(f.Text2.height(), measure.sizeHint().height());
        EXPECT_EQ(f.Text2.editor()->height(), expected);
        EXPECT_EQ(f.Text2.editor()->font(), f.Text2.font());
    }
}

namespace {

// The widget that holds the keyboard's focus stands for which control of the window.
QWidget* Focus() { return QApplication::focusWidget(); }

bool Holds(const VbControl& c)
{
    const QWidget* focus = Focus();
    return focus && c.widget() && (focus == c.widget() || c.widget()->isAncestorOf(focus));
}

} // namespace

// A frame the keys gave a button ends with the next mouse press anywhere on the window:
// on its ground, a label, another button or the framed button itself. The focus rests
// (on the holder where the window has one), or goes into the box clicked; Space and
// Return then press nothing the learner did not tab to afterwards.
TEST_F(KeyFocus, AMousePressAnywhereEndsAFrameTheKeysOrTheWindowGave)
{
    struct Place {
        const char* name;
        QWidget* (*where)(frmKeys&);
        int restarts, nexts;   // what the click itself plays
    };
    const Place places[] = {
        {"the window's ground", [](frmKeys& f) -> QWidget* { return &f; }, 0, 0},
        {"a label", [](frmKeys& f) -> QWidget* { return f.Label1.widget(); }, 0, 0},
        {"another button", [](frmKeys& f) -> QWidget* { return f.Command2.widget(); }, 0, 1},
        {"the framed button", [](frmKeys& f) -> QWidget* { return f.Command1.widget(); }, 1, 0},
    };
    for (const bool holder : {false, true})
        for (const bool byKeys : {true, false})
            for (const Place& place : places) {
                SCOPED_TRACE(std::string(place.name) + (holder ? ", with a holder" : "") + (byKeys ? ", framed by Tab" : ", framed by the window"));
                frmKeys& f = Show(holder);
                if (byKeys) {
                    f.restFocus();
                    f.setFocus(Qt::OtherFocusReason);
                    Press(f, Qt::Key_Tab);
                } else {
                    f.Command1.setFocusNow();
                }
                ASSERT_TRUE(Holds(f.Command1) && f.Command1.showsFocus()) << "Restart is framed";
                QWidget* w = place.where(f);
                QTest::mouseClick(w, Qt::LeftButton, {}, w == &f ? QPoint(5, 5) : w->rect().center());
                EXPECT_EQ(f.restarts, place.restarts);
                EXPECT_EQ(f.nexts, place.nexts);
                EXPECT_FALSE(f.Command1.showsFocus()) << "the frame ends with the press";
                EXPECT_EQ(Focus(), holder ? f.blankbutton.widget() : static_cast<QWidget*>(&f)) << "the focus rests";
                Press(f, Qt::Key_Space);
                EXPECT_EQ(f.restarts, place.restarts) << "Space after the mouse play pressed Restart";
                // Return goes where no control takes it: to the default button (or the holder).
                Press(f, Qt::Key_Return);
                EXPECT_EQ(f.restarts, place.restarts) << "Return after the mouse play pressed Restart";
                // Tabbed to again, it is the learner's choice: Space presses it.
                f.setFocus(Qt::OtherFocusReason);
                Press(f, Qt::Key_Tab);
                ASSERT_TRUE(Holds(f.Command1));
                Press(f, Qt::Key_Space);
                EXPECT_EQ(f.restarts, place.restarts + 1);
                Host().resetForTests();
                pump();
            }
}

// A press in a box puts the caret there: the frame a button had ends, and a space typed
// goes into the box.
TEST_F(KeyFocus, APressInABoxTakesTheCaretFromAFramedButton)
{
    for (VbTextBox* (*box)(frmKeys&) : {+[](frmKeys& f) { return &f.Text1; }, +[](frmKeys& f) { return &f.Text2; }}) {
        frmKeys& f = Show();
        Press(f, Qt::Key_Tab);
        ASSERT_TRUE(Holds(f.Command1) && f.Command1.showsFocus());
        VbTextBox& b = *box(f);
        // (What lies at the box's middle takes the click: its editor, where it has one.)
        const QPoint middle = b.widget()->mapTo(&f, b.widget()->rect().center());
        QWidget* at = f.childAt(middle);
        ASSERT_TRUE(at == b.widget() || b.widget()->isAncestorOf(at));
        QTest::mouseClick(at, Qt::LeftButton, {}, at->mapFrom(&f, middle));
        EXPECT_TRUE(Holds(b)) << "the box clicked has the caret";
        EXPECT_FALSE(f.Command1.showsFocus());
        QTest::keyClicks(Focus(), QStringLiteral("a b"));
        EXPECT_EQ(b.Text(), QStringLiteral("a b"));
        EXPECT_EQ(f.restarts, 0);
        Host().resetForTests();
        pump();
    }
}

// A control the learner cannot see (under a panel drawn over it, or outside the window)
// is no stop of the Tab round, a focus the window's code gives it rests instead, and a
// focus it holds as a panel comes over it goes to rest once the handler that showed the
// panel has run.
TEST_F(KeyFocus, AControlOutOfSightIsNoTabStopAndHoldsNoFocus)
{
    for (const bool holder : {false, true}) {
        SCOPED_TRACE(holder ? "with a focus holder" : "without");
        frmKeys& f = Show(holder);
        QWidget* rest = holder ? f.blankbutton.widget() : static_cast<QWidget*>(&f);
        EXPECT_TRUE(f.inSight(f.Command1.widget()));
        // The panel comes over Restart and Next as a handler of the window shows it.
        f.Command1.setFocusNow();
        f.Command3.Click = [&f] { f.Panel.setVisible(true); };
        QTest::mouseClick(f.Command3.widget(), Qt::LeftButton);
        ASSERT_TRUE(f.Panel.Visible());
        EXPECT_FALSE(f.inSight(f.Command1.widget()));
        EXPECT_FALSE(f.inSight(f.Command2.widget()));
        EXPECT_EQ(Focus(), rest);
        // Focus given again by the window's code: it rests at once.
        f.Command1.setFocusNow();
        EXPECT_EQ(Focus(), rest);
        f.Panel.setVisible(false);
        f.Command1.setFocusNow();
        ASSERT_TRUE(Holds(f.Command1));
        // ... and so it does for a focus the panel comes over in a timer's tick.
        f.Panel.setVisible(true);
        f.keepFocusInSight();
        EXPECT_EQ(Focus(), rest);
        // A control moved outside the window is out of sight too.
        f.Command3.Move(-3000, 1800, 1500, 495);
        EXPECT_FALSE(f.inSight(f.Command3.widget()));
        // The Tab round passes every control out of sight, both ways.
        std::set<QWidget*> met;
        for (int i = 0; i < 12; ++i) {
            Press(f, Qt::Key_Tab, i >= 6 ? Qt::ShiftModifier : Qt::NoModifier);
            met.insert(Focus());
        }
        for (VbCommandButton* hidden : {&f.Command1, &f.Command2, &f.Command3})
            EXPECT_FALSE(met.count(hidden->widget())) << qPrintable(hidden->Name()) << " was reached by Tab";
        EXPECT_TRUE(met.count(f.Text1.editor())) << "the boxes in sight are reached";
        Press(f, Qt::Key_Space);
        Press(f, Qt::Key_Return);
        EXPECT_EQ(f.restarts + f.nexts, 0);
        Host().resetForTests();
        pump();
    }
}

namespace {

// A window made for typing: its design puts a box first in its order. Its boxes hide
// (a gap solved) with the caret in them.
class frmTyping : public Form {
    QV_FORM(frmTyping)
public:
    VbCommandButton Command1{this};   // Check
    VbTextBox Text1{this};
    VbTextBox Text2{this};
    VbTextBox Text3{this, nullptr, false, true};
    VbCommandButton blankbutton{this};
    int checks = 0;
    explicit frmTyping(bool firstShown, const QString& given = QString())
    {
        setScaleSize(6000, 4500);
        static const ControlRow<frmTyping> kDesign[] = {
            {{&frmTyping::Text1}, 600, 600, 3000, 495, {.tab = 0}},
            {{&frmTyping::Text2}, 600, 1200, 3000, 495, {.tab = 1}},
            {{&frmTyping::Text3}, 600, 1800, 3000, 495, {.tab = 2}},
            {{&frmTyping::Command1}, 600, 2600, 1500, 495, {.tab = 3}},
            {{&frmTyping::blankbutton}, 4000, 600, 600, 195, {.holdsFocus = true}},
        };
        BuildDesign(*this, kDesign);
        Text1.setVisible(firstShown);
        Text1.setText(given);
        Text2.setText(given);
        Command1.Click = [this] { ++checks; };
    }
};

} // namespace

// A window whose design puts a box first opens with the caret in it (letters typed at
// once land there, in place of a text the box opens with), and the caret comes back to
// it wherever the focus would rest: after a mouse press ends a frame, and as the window
// becomes active again. Where that box is hidden, the next box of the order takes it.
TEST_F(KeyFocus, AWindowMadeForTypingOpensWithItsCaretInItsFirstBox)
{
    for (const bool firstShown : {true, false}) {
        SCOPED_TRACE(firstShown ? "its first box shown, holding \"1\"" : "its first box hidden");
        const QString given = firstShown ? QStringLiteral("1") : QString();
        Form& form = Host().loadNew(QStringLiteral("frmTyping"), [firstShown, given] { return new frmTyping(firstShown, given); });
        auto& f = static_cast<frmTyping&>(form);
        Host().show(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        VbTextBox& first = firstShown ? f.Text1 : f.Text2;
        EXPECT_TRUE(Holds(first)) << "the caret opens in the first box";
        QTest::keyClicks(Focus(), QStringLiteral("la nar"));
        EXPECT_EQ(first.Text(), QStringLiteral("la nar"));
        // Tab to Check, a click on the window's ground: the caret is back in the box.
        f.Command1.setFocusNow();
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(350, 250));
        EXPECT_TRUE(Holds(first));
        // The focus put to rest on the holder (before a box, say) comes back to the box
        // as the window becomes active again.
        f.blankbutton.setFocusNow();
        Form& other = Host().loadNew(QStringLiteral("frmKeys"), [] { return new frmKeys(false); });
        Host().show(other);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 5000));
        Host().unload(other);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        pump();
        EXPECT_TRUE(Holds(first)) << "the caret is back in the first box";
        EXPECT_EQ(f.checks, 0);
        Host().resetForTests();
        pump();
    }
}

// A box that hides itself (or turns grey) with the caret hands it to the next box of the
// order the learner can type into, round to the first; with none left, the focus rests,
// never on a button the learner does not see.
TEST_F(KeyFocus, ABoxThatHidesWithTheCaretHandsItToTheNextOpenBox)
{
    for (const bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "turned grey" : "hidden");
        Form& form = Host().loadNew(QStringLiteral("frmTyping"), [] { return new frmTyping(true); });
        auto& f = static_cast<frmTyping&>(form);
        Host().show(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        const auto gone = [grey](VbTextBox& b) { grey ? b.setEnabled(false) : b.setVisible(false); };
        f.Text2.SetFocus();
        gone(f.Text2);
        EXPECT_TRUE(Holds(f.Text3)) << "on to the next box";
        gone(f.Text3);
        EXPECT_TRUE(Holds(f.Text1)) << "round to the first open box";
        QTest::keyClicks(Focus(), QStringLiteral("go"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("go"));
        gone(f.Text1);
        EXPECT_EQ(Focus(), f.blankbutton.widget()) << "no box left: the focus rests";
        Press(f, Qt::Key_Space);
        EXPECT_EQ(f.checks, 0) << "Check was not reached unseen";
        Host().resetForTests();
        pump();
    }
}

namespace {

// The pixels of a widget's picture, as its style draws it.
QImage Picture(QWidget& w)
{
    w.repaint();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures of one size differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b)
{
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r;
    for (const QPoint& p : points) r |= QRect(p, QSize(1, 1));
    return r;
}

} // namespace

// A button's focus frame runs clear of its caption: four pixels inside its edge where the
// caption leaves room, nearer the edge where a large caption on a small button (a window
// at twice its size) would meet it, never through a letter.
TEST_F(KeyFocus, AButtonsFocusFrameKeepsClearOfItsCaption)
{
    struct Case {
        const char* caption;
        double width, height, points;
    } cases[] = {
        {"Restart", 1215, 375, 8.25},   // room enough: the frame four pixels in
        {"Zamknij", 1215, 375, 14},     // the j reaches down near the foot
        {"<", 375, 375, 28},            // a large "<" on a small square button
        {">", 375, 375, 28},
        {"-", 375, 375, 32},
    };
    frmKeys& f = Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        VbCommandButton& b = f.Command3;
        b.Move(600, 1800, c.width, c.height);
        b.setFontSize(c.points);
        b.setFontBold(true);
        b.setCaption(QString());
        f.restFocus();
        const QImage blank = Picture(b);
        b.setCaption(QString::fromUtf8(c.caption));
        const QImage plain = Picture(b);
        b.setFocusNow();
        ASSERT_TRUE(b.showsFocus());
        const QImage framed = Picture(b);
        const QRect ink = Bounds(Differences(blank, plain));
        ASSERT_FALSE(ink.isEmpty()) << "the caption shows";
        // What the focus adds (the frame, and the style's own mark at the button's edge)
        // lies nowhere in the caption's ink.
        const std::vector<QPoint> frame = Differences(plain, framed);
        EXPECT_FALSE(frame.empty()) << "a frame shows";
        for (const QPoint& p : frame)
            EXPECT_FALSE(ink.contains(p)) << "the frame runs through the caption at " << p.x() << "," << p.y() << " (ink "
                                          << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << ")";
        // Where the caption leaves room, the frame stands four pixels inside the edge.
        if (std::string(c.caption) == "Restart") {
            const QRect four = b.rect().adjusted(4, 4, -4, -4);
            int onTheLine = 0;
            for (const QPoint& p : frame)
                if ((p.x() == four.left() || p.x() == four.right()) && p.y() >= four.top() && p.y() <= four.bottom()) ++onTheLine;
            EXPECT_GE(onTheLine, 6) << "a dotted frame four pixels in";
        }
    }
}

namespace {

// A window that takes keys as play through its preview, as the games do: the letters
// and digits it judges (seen, not taken from the control), the left and right arrows
// its game's own (taken: the code set to 0); N answered by the window's code giving Next
// the focus. Restart and Next, two options, a check box, OK the default button.
class frmPlay : public Form {
    QV_FORM(frmPlay)
public:
    VbCommandButton Command1{this};   // Restart
    VbCommandButton Command2{this};   // Next
    VbOptionButton Option1{this};
    VbOptionButton Option2{this};
    VbCheckBox Check1{this};
    VbCommandButton Command3{this};   // OK, the default button
    int restarts = 0, nexts = 0, options = 0, checks = 0, oks = 0;
    QString judged;
    explicit frmPlay(bool preview)
    {
        setScaleSize(6000, 4500);
        Command1.Move(600, 600, 1500, 495);
        Command2.Move(600, 1200, 1500, 495);
        Option1.Move(2400, 600, 1500, 300);
        Option2.Move(2400, 1000, 1500, 300);
        Check1.Move(2400, 1500, 1500, 300);
        Command3.Move(600, 1800, 1500, 495);
        Option1.setCaption(QStringLiteral("one"));
        Option2.setCaption(QStringLiteral("two"));
        Check1.setCaption(QStringLiteral("sound"));
        Command1.Click = [this] { ++restarts; };
        Command2.Click = [this] { ++nexts; };
        Option1.Click = Option2.Click = [this] { ++options; };
        Check1.Click = [this] { ++checks; };
        Command3.Click = [this] { ++oks; };
        Command3.setDefault(true);
        setKeyPreview(preview);
    }
    void Form_KeyDown(int& keyCode, int) override
    {
        if (keyCode == 37 || keyCode == 39) keyCode = 0;
        if (keyCode == 'N') Command2.setFocusNow();
        else if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) judged += QChar(keyCode);
    }
    int presses() const { return restarts + nexts + options + checks + oks; }
};

// A key as the window system hands it to the window: pressed (or repeated by the
// keyboard while it is held) or released.
void KeyDown(Form& f, Qt::Key key, const QString& text = {}, bool repeat = false, Qt::KeyboardModifiers mods = {})
{
    QTest::simulateEvent(f.windowHandle(), true, key, mods, text, repeat);
}
void KeyUp(Form& f, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = {})
{
    QTest::simulateEvent(f.windowHandle(), false, key, mods, text, false);
}

// The button, option or check box showing its frame, or null.
VbControl* Framed(const Form& f)
{
    for (VbControl* c : f.controls())
        if (TakesPressKeys(c) && c != f.focusHolder() && c->showsFocus()) return c;
    return nullptr;
}

class KeyPlay : public KeyFocus {
protected:
    frmPlay& ShowPlay(bool preview = true)
    {
        Form& f = Host().loadNew(QStringLiteral("frmPlay"), [preview] { return new frmPlay(preview); });
        Host().show(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        return static_cast<frmPlay&>(f);
    }
    void Close()
    {
        Host().resetForTests();
        pump();
    }
};

// A window whose boxes stand on a content that scrolls in a view (a passage of gaps), a
// control array the design puts first in its order; the boxes are loaded as the window
// opens, the lower one last. Its code scrolls a box into view by moving the content.
class frmScrolling : public Form {
    QV_FORM(frmScrolling)
public:
    VbPictureBox View{this};
    VbPictureBox Content{this, &View};
    ControlArray<VbTextBox> Boxes{this, &Content};
    VbCommandButton Command1{this};   // Check
    VbPictureBox Panel{this};         // comes over the view
    int checks = 0, brought = 0;
    frmScrolling()
    {
        setScaleSize(6000, 4500);
        static const ControlRow<frmScrolling> kDesign[] = {
            {{&frmScrolling::View}, 600, 600, 3000, 1500},
            {{&frmScrolling::Content}, 0, 0, 3000, 9000},
            {{&frmScrolling::Boxes, 0}, 0, 0, 1500, 360, {.hidden = true, .tab = 0}},
            {{&frmScrolling::Command1}, 600, 3000, 1500, 495, {.tab = 1}},
            {{&frmScrolling::Panel}, 300, 300, 3600, 2100, {.hidden = true}},
        };
        BuildDesign(*this, kDesign);
        Command1.Click = [this] { ++checks; };
        setScrollingView(View, [this](VbControl& c) {
            ++brought;
            Content.setTop(std::clamp(120 - c.Top(), View.Height() - Content.Height(), 0.0));
        });
    }
    void Form_Load() override
    {
        for (const int i : {7, 2}) {
            VbTextBox& b = Boxes.Load(i);
            b.Move(300, i * 1000, 1500, 360);
            b.setVisible(true);
        }
    }
    // Whether the box stands whole in the view, where it has scrolled.
    bool inView(const VbTextBox& b) const
    {
        return b.Top() + Content.Top() >= 0 && b.Top() + b.Height() + Content.Top() <= View.Height();
    }
};

} // namespace

// A key the window takes as play (a letter or a digit its preview judges, its game's own
// key) ends a frame the keys or the window's code gave, as a mouse press does: the focus
// rests, and Space and Return after it press nothing. Tab and Shift+Tab move the frame
// on; Space and Return press what it is on and keep it; a key the window lets pass to the
// control (an arrow, Escape, Shift as Shift+Tab begins) keeps it. A frame the window's
// code gives as it takes the key stands; a window that does not see the keys first takes
// none as play.
TEST_F(KeyPlay, AKeyTheWindowTakesAsPlayEndsAFrameAsAMousePressDoes)
{
    enum class After { Rests, Kept, MovedOn, OnNext };
    struct Key {
        const char* name;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers mods;
        After after;
        bool onAButtonOnly = false;   // (an option's or a check box's arrows are its own)
    };
    const Key keys[] = {
        {"a letter the window judges", Qt::Key_E, "e", {}, After::Rests},
        {"a capital", Qt::Key_E, "E", Qt::ShiftModifier, After::Rests},
        {"a digit", Qt::Key_7, "7", {}, After::Rests},
        {"an accented letter (no key code)", Qt::Key_Eacute, "\xc3\xa9", {}, After::Rests},
        {"the game's arrow, taken", Qt::Key_Left, "", {}, After::Rests, true},
        {"an arrow the window lets pass", Qt::Key_Down, "", {}, After::Kept, true},
        {"F2, which the window lets pass", Qt::Key_F2, "", {}, After::Kept},
        {"Escape", Qt::Key_Escape, "\x1b", {}, After::Kept},
        {"Shift, as Shift+Tab begins", Qt::Key_Shift, "", Qt::ShiftModifier, After::Kept},
        {"Space", Qt::Key_Space, " ", {}, After::Kept},
        {"Return", Qt::Key_Return, "\r", {}, After::Kept},
        {"Tab", Qt::Key_Tab, "\t", {}, After::MovedOn},
        {"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier, After::MovedOn},
        {"N, answered by the window's code framing Next", Qt::Key_N, "n", {}, After::OnNext},
    };
    struct Framing {
        const char* name;
        VbControl& (*control)(frmPlay&);
        bool byTab;
    };
    const Framing framings[] = {
        {"Restart framed by Tab", [](frmPlay& f) -> VbControl& { return f.Command1; }, true},
        {"Restart framed by the window", [](frmPlay& f) -> VbControl& { return f.Command1; }, false},
        {"an option framed by the window", [](frmPlay& f) -> VbControl& { return f.Option2; }, false},
        {"a check box framed by the window", [](frmPlay& f) -> VbControl& { return f.Check1; }, false},
    };
    for (const Framing& framing : framings)
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(framing.name) + ", then " + k.name);
            frmPlay& f = ShowPlay();
            VbControl& framed = framing.control(f);
            if (k.onAButtonOnly && framed.kind() != ControlKind::CommandButton) {
                Close();
                continue;
            }
            if (framing.byTab) Press(f, Qt::Key_Tab);
            else framed.widget()->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(Framed(f), &framed);
            const QString text = QString::fromUtf8(k.text);
            KeyDown(f, k.key, text, false, k.mods);
            KeyUp(f, k.key, text, k.mods);
            switch (k.after) {
            case After::Rests:
                EXPECT_EQ(Framed(f), nullptr) << "the frame outlived the play";
                EXPECT_EQ(Focus(), static_cast<QWidget*>(&f)) << "the focus rests";
                break;
            case After::Kept:
                EXPECT_EQ(Framed(f), &framed);
                break;
            case After::MovedOn:
                EXPECT_NE(Framed(f), nullptr) << "Tab frames the next stop";
                EXPECT_NE(Framed(f), &framed);
                break;
            case After::OnNext:
                EXPECT_EQ(Framed(f), &f.Command2) << "the frame the window gave as it took the key";
                break;
            }
            if (k.after == After::Rests) {
                // Space and Return after the play press nothing the learner did not tab to
                // (Return goes to the default button, as where no control has the focus).
                const int before = f.presses();
                Press(f, Qt::Key_Space);
                Press(f, Qt::Key_Return);
                EXPECT_EQ(f.presses(), before + 1);
                EXPECT_EQ(f.oks, 1);
            }
            Close();
        }
    // An option's arrows go among the options: the frame goes with them.
    {
        frmPlay& f = ShowPlay();
        f.Option2.widget()->setFocus(Qt::OtherFocusReason);
        Press(f, Qt::Key_Up);
        EXPECT_EQ(Framed(f), &f.Option1);
        Close();
    }
    // A window that does not see the keys first takes no key as play, but a character
    // typed on a framed button ends its frame all the same; with no box to type into, the
    // letter goes nowhere, and Space after it presses nothing.
    frmPlay& f = ShowPlay(false);
    f.Command1.setFocusNow();
    Press(f, Qt::Key_E);
    EXPECT_EQ(Framed(f), nullptr);
    EXPECT_TRUE(f.judged.isEmpty());
    Press(f, Qt::Key_Space);
    EXPECT_EQ(f.presses(), 0);
    f.Command1.setFocusNow();
    Press(f, Qt::Key_Left);
    EXPECT_EQ(Framed(f), &f.Command1) << "a key that types nothing is no play there";
    Close();
}

// A held key presses once: Space on a button, an option or a check box as it comes up,
// Return on a button as it goes down; the repeats of the keyboard while it is held press
// nothing. Return on an option or a check box, or where the focus rests, presses the
// window's default button, once too.
TEST_F(KeyPlay, AHeldSpaceOrReturnPressesOnce)
{
    struct Case {
        const char* name;
        VbControl* (*control)(frmPlay&);   // framed by the window; null: the focus rests
        Qt::Key key;
        int (*count)(const frmPlay&);
        int onThePress;   // presses counted once the key is down (and repeated)
    };
    const Case cases[] = {
        {"Space on a button", [](frmPlay& f) -> VbControl* { return &f.Command1; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.restarts; }, 0},
        {"Return on a button", [](frmPlay& f) -> VbControl* { return &f.Command1; }, Qt::Key_Return,
         [](const frmPlay& f) { return f.restarts; }, 1},
        {"Space on an option", [](frmPlay& f) -> VbControl* { return &f.Option2; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.options; }, 0},
        {"Space on a check box", [](frmPlay& f) -> VbControl* { return &f.Check1; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.checks; }, 0},
        {"Return on an option", [](frmPlay& f) -> VbControl* { return &f.Option2; }, Qt::Key_Return,
         [](const frmPlay& f) { return f.oks; }, 1},
        {"Return on a check box", [](frmPlay& f) -> VbControl* { return &f.Check1; }, Qt::Key_Return,
         [](const frmPlay& f) { return f.oks; }, 1},
        {"Return where the focus rests", [](frmPlay&) -> VbControl* { return nullptr; }, Qt::Key_Return,
         [](const frmPlay& f) { return f.oks; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPlay& f = ShowPlay();
        if (VbControl* framed = c.control(f)) framed->widget()->setFocus(Qt::OtherFocusReason);
        const QString text = c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        KeyDown(f, c.key, text);
        for (int repeat = 0; repeat < 6; ++repeat) KeyDown(f, c.key, text, true);
        EXPECT_EQ(c.count(f), c.onThePress) << "while the key is held";
        KeyUp(f, c.key, text);
        EXPECT_EQ(c.count(f), 1) << "once the key is up";
        EXPECT_EQ(f.presses(), 1) << "nothing else pressed";
        if (c.key == Qt::Key_Space) EXPECT_EQ(f.Check1.Value(), c.control(f) == &f.Check1 ? 1 : 0);
        Close();
    }
}

// The X server repeats a held key as a release and a press of one time; where the press
// is not marked as a repeat (the toolkit finds it only when it is queued behind the
// release as the release is handled), it is a repeat all the same: a held Space or
// Return presses the framed control once.
TEST_F(KeyPlay, AKeyRepeatedAsAReleaseAndAPressOfOneTimePressesOnce)
{
    struct Case {
        const char* name;
        VbControl* (*control)(frmPlay&);
        Qt::Key key;
        int (*count)(const frmPlay&);
    };
    const Case cases[] = {
        {"Space on a button", [](frmPlay& f) -> VbControl* { return &f.Command1; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.restarts; }},
        {"Return on a button", [](frmPlay& f) -> VbControl* { return &f.Command1; }, Qt::Key_Return,
         [](const frmPlay& f) { return f.restarts; }},
        {"Space on an option", [](frmPlay& f) -> VbControl* { return &f.Option2; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.options; }},
        {"Space on a check box", [](frmPlay& f) -> VbControl* { return &f.Check1; }, Qt::Key_Space,
         [](const frmPlay& f) { return f.checks; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPlay& f = ShowPlay();
        c.control(f)->widget()->setFocus(Qt::OtherFocusReason);
        const QString text = c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        // As the X server sends them: its key code and its time; none marked a repeat.
        const auto send = [&](QEvent::Type type, quint64 time) {
            QKeyEvent e(type, c.key, Qt::NoModifier, c.key == Qt::Key_Space ? 65 : 36, 0, 0, text, false);
            e.setTimestamp(time);
            if (QWidget* w = QApplication::focusWidget()) QApplication::sendEvent(w, &e);
        };
        send(QEvent::KeyPress, 5000);
        for (quint64 time = 5500; time < 6000; time += 66) {
            send(QEvent::KeyRelease, time);
            send(QEvent::KeyPress, time);
        }
        send(QEvent::KeyRelease, 6200);
        EXPECT_EQ(c.count(f), 1) << "one press of the key";
        EXPECT_EQ(f.presses(), 1) << "nothing else pressed";
        // Pressed again later, it presses again.
        send(QEvent::KeyPress, 7000);
        send(QEvent::KeyRelease, 7100);
        EXPECT_EQ(c.count(f), 2) << "a second press of the key";
        Close();
    }
}

// Space's release clicks only what it went down on: not a button the focus came to while
// it was held, nor the one it went down on once the focus has left it.
TEST_F(KeyPlay, SpaceUpClicksOnlyWhereItWentDown)
{
    struct Case {
        const char* name;
        VbControl* (*down)(frmPlay&);   // framed as Space goes down (null: the focus rests)
        VbControl* (*up)(frmPlay&);     // framed by the window's code before it comes up
    };
    const Case cases[] = {
        {"down where the focus rests, up on Restart", [](frmPlay&) -> VbControl* { return nullptr; },
         [](frmPlay& f) -> VbControl* { return &f.Command1; }},
        {"down on Restart, up on Next", [](frmPlay& f) -> VbControl* { return &f.Command1; },
         [](frmPlay& f) -> VbControl* { return &f.Command2; }},
        {"down on the check box, up on Restart", [](frmPlay& f) -> VbControl* { return &f.Check1; },
         [](frmPlay& f) -> VbControl* { return &f.Command1; }},
        {"down on Restart, up on the option", [](frmPlay& f) -> VbControl* { return &f.Command1; },
         [](frmPlay& f) -> VbControl* { return &f.Option2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPlay& f = ShowPlay();
        if (VbControl* down = c.down(f)) down->widget()->setFocus(Qt::OtherFocusReason);
        KeyDown(f, Qt::Key_Space, QStringLiteral(" "));
        KeyDown(f, Qt::Key_Space, QStringLiteral(" "), true);
        c.up(f)->widget()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(Framed(f), c.up(f));
        KeyDown(f, Qt::Key_Space, QStringLiteral(" "), true);
        KeyUp(f, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(f.presses(), 0);
        EXPECT_EQ(f.Check1.Value(), 0);
        // The next press there is the learner's own: it clicks.
        Press(f, Qt::Key_Space);
        EXPECT_EQ(f.presses(), 1);
        Close();
    }
}

// The boxes of a view that scrolls are in the learner's sight wherever the content has
// scrolled them: the window opens with the caret in the first of them (the array's order,
// not the order they were loaded in), and Tab and Shift+Tab go from box to box, each
// brought into view as it takes the caret, the letters typed landing there. A panel over
// the view, or the view put outside the window, takes them out of sight: Tab passes them.
TEST_F(KeyFocus, TheBoxesOfAViewThatScrollsTakeTabAndComeIntoView)
{
    Form& form = Host().loadNew(QStringLiteral("frmScrolling"), [] { return new frmScrolling; });
    auto& f = static_cast<frmScrolling&>(form);
    Host().show(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
    VbTextBox &upper = f.Boxes(2), &lower = f.Boxes(7);
    ASSERT_FALSE(f.inView(lower));
    EXPECT_TRUE(f.inSight(lower.widget())) << "the window can scroll it into view";
    EXPECT_TRUE(Holds(upper)) << "the caret opens in the first box of the array";
    EXPECT_TRUE(f.inView(upper)) << "brought into view";
    QTest::keyClicks(Focus(), QStringLiteral("ab"));
    EXPECT_EQ(upper.Text(), QStringLiteral("ab"));

    Press(f, Qt::Key_Tab);
    ASSERT_TRUE(Holds(lower)) << "Tab goes to the box below the view";
    EXPECT_TRUE(f.inView(lower)) << "and brings it into view";
    QTest::keyClicks(Focus(), QStringLiteral("cd"));
    EXPECT_EQ(lower.Text(), QStringLiteral("cd"));
    Press(f, Qt::Key_Tab);
    EXPECT_TRUE(Holds(f.Command1)) << "on to Check after the last box";
    Press(f, Qt::Key_Tab, Qt::ShiftModifier);
    Press(f, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Holds(upper)) << "Shift+Tab goes back box by box";
    EXPECT_TRUE(f.inView(upper)) << "and scrolls the first back into view";
    EXPECT_EQ(f.checks, 0);

    const std::pair<const char*, std::function<void()>> hiders[] = {
        {"a panel over the view", [&f] { f.Panel.setVisible(true); }},
        {"the view outside the window", [&f] { f.View.setLeft(-6000); }},
    };
    for (const auto& [what, hide] : hiders) {
        SCOPED_TRACE(what);
        f.Panel.setVisible(false);
        f.View.setLeft(600);
        f.Command1.setFocusNow();
        hide();
        EXPECT_FALSE(f.inSight(upper.widget()));
        EXPECT_FALSE(f.inSight(lower.widget()));
        std::set<QWidget*> met;
        for (int i = 0; i < 6; ++i) {
            Press(f, Qt::Key_Tab, i >= 3 ? Qt::ShiftModifier : Qt::NoModifier);
            met.insert(Focus());
        }
        EXPECT_FALSE(met.count(upper.editor()) || met.count(lower.editor())) << "Tab reached a box out of sight";
    }
    Host().resetForTests();
    pump();
}

namespace {

// A window of locked boxes between two buttons, in the design's order: a one-line box, one
// whose editor is made on demand, and a multi-line one, each holding a text to read.
class frmLocked : public Form {
    QV_FORM(frmLocked)
public:
    VbCommandButton Command1{this};
    VbTextBox Text1{this};
    VbTextBox Text2{this, nullptr, false, true};
    VbTextBox Text3{this, nullptr, true};
    VbCommandButton Command2{this};
    int changes = 0;
    frmLocked()
    {
        setScaleSize(6000, 4500);
        static const ControlRow<frmLocked> kDesign[] = {
            {{&frmLocked::Command1}, 600, 300, 1500, 495, {.tab = 0}},
            {{&frmLocked::Text1}, 600, 1000, 3000, 495, {.tab = 1}},
            {{&frmLocked::Text2}, 600, 1700, 3000, 495, {.tab = 2}},
            {{&frmLocked::Text3}, 600, 2400, 3000, 900, {.tab = 3}},
            {{&frmLocked::Command2}, 600, 3600, 1500, 495, {.tab = 4}},
        };
        BuildDesign(*this, kDesign);
        for (VbTextBox* box : {&Text1, &Text2, &Text3}) {
            box->setText(QStringLiteral("copy me"));
            box->setLocked(true);
            box->Change = [this] { ++changes; };
        }
    }
};

// What shows an editor's text (the place of its caret is given there).
QWidget& TextSurface(QWidget& editor)
{
    auto* lines = qobject_cast<QPlainTextEdit*>(&editor);
    return lines ? *lines->viewport() : editor;
}

QImage TextPicture(QWidget& editor) { return TextSurface(editor).grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The caret the editor draws while it has the focus: the column of the place it gives its
// caret where the most pixels differ from the same editor without the focus, and how many
// (a caret fills its column from top to foot).
std::pair<int, int> CaretColumn(QWidget& editor, QWidget& elsewhere)
{
    const QImage focused = TextPicture(editor);
    const QRect place = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect() & focused.rect();
    elsewhere.setFocus(Qt::OtherFocusReason);
    const QImage unfocused = TextPicture(editor);
    editor.setFocus(Qt::OtherFocusReason);
    std::pair<int, int> best{0, -1};
    for (int x = place.left(); x <= place.right(); ++x) {
        int n = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++n;
        if (n > best.first) best = {n, x};
    }
    return best;
}

int CaretHeight(QWidget& editor) { return editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().height(); }

} // namespace

// A locked box (a page's description, a game's passage) is a stop of the Tab round that
// shows its caret, as a box the learner types into does; its text can be selected with
// the keys and copied, but nothing is typed, pasted, cut or dropped into it; and Tab and
// Shift+Tab move on from it.
TEST_F(KeyFocus, ALockedBoxShowsItsCaretTakesNoTypingAndTabMovesOn)
{
    Form& form = Host().loadNew(QStringLiteral("frmLocked"), [] { return new frmLocked; });
    auto& f = static_cast<frmLocked&>(form);
    Host().show(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
    struct Case {
        const char* name;
        VbControl* before;
        VbTextBox* box;
        VbControl* after;
    } cases[] = {
        {"one line", &f.Command1, &f.Text1, &f.Text2},
        {"one line, its editor made on demand", &f.Text1, &f.Text2, &f.Text3},
        {"several lines", &f.Text2, &f.Text3, &f.Command2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VbTextBox& box = *c.box;
        c.before->widget()->setFocus(Qt::TabFocusReason);
        Press(f, Qt::Key_Tab);
        ASSERT_TRUE(Holds(box)) << "Tab reaches the box";
        QWidget& editor = *box.editor();
        // The caret shows (at the text's end, nothing selected): a column of its place,
        // from top to foot, that the box draws otherwise without the focus.
        box.setSelStart(int(box.Text().size()));
        EXPECT_GE(CaretColumn(editor, *c.before->widget()).first, CaretHeight(editor) - 3) << "a caret shows";
        // Nothing typed, pasted, cut, rubbed out or dropped.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClicks(&editor, QStringLiteral("xy "));
        for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier},
                 {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}, {Qt::Key_End, {}}, {Qt::Key_Backspace, {}}})
            QTest::keyClick(&editor, key, modifiers);
        QMimeData dragged;
        dragged.setText(QStringLiteral("dropped"));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&TextSurface(editor), &drop);
        EXPECT_EQ(box.Text(), QStringLiteral("copy me"));
        EXPECT_EQ(f.changes, 0);
        // Selected with the keys, and copied.
        QTest::keyClick(&editor, Qt::Key_Home, box.MultiLine() ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(box.SelLength(), 2);
        QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("co"));
        // Tab on, and Shift+Tab back past it.
        Press(f, Qt::Key_Tab);
        EXPECT_TRUE(Holds(*c.after)) << "Tab moves on to the next stop";
        Press(f, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(Holds(box));
        Press(f, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(Holds(*c.before)) << "Shift+Tab moves back to the stop before";
        // A one-line box draws its caret where the toolkit's editor draws its own.
        if (!box.MultiLine()) {
            editor.setFocus(Qt::OtherFocusReason);
            box.setSelStart(3);
            const int locked = CaretColumn(editor, *c.before->widget()).second;
            box.setLocked(false);
            box.setSelStart(3);
            EXPECT_EQ(CaretColumn(editor, *c.before->widget()).second, locked) << "the caret stands where an editor that takes typing puts it";
            box.setLocked(true);
        }
    }
}
