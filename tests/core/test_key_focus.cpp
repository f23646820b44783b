// Where the keyboard's focus rests and which keys a button takes: a window's focus rests
// on its focus holder or on itself as it loads and when the button that had it hides or
// turns grey; a click leaves the focus where it was; Space and Return press a button
// only where the learner sees its focus (moved there with Tab, or put there by the
// window's code); a key the window's preview has seen reaches the window once.
#include "support/QvTest.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include <QTest>
#include <QLineEdit>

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
    static void Press(frmKeys& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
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
