// Where the keyboard's focus rests and which keys a button takes: a window's focus rests
// on its focus holder or on itself as it loads and when the button that had it hides or
// turns grey; a click leaves the focus where it was; Space and Return press a button
// only where the learner sees its focus (moved there with Tab, or put there by the
// window's code); a key the window's preview has seen reaches the window once. A mouse
// press ends a frame the keys gave; a control out of the learner's sight holds no focus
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
