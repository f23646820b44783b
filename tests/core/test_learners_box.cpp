// The box the learner is on: every character typed lands there, whole, whatever holds the
// keyboard's focus when it comes. The learner types in a box, then Tab frames Check (or
// the window's code frames a button, an option or a check box, or puts the focus on its
// holder or on itself, or the learner clicks into the locked passage): the next
// character ends the frame and goes, with the rest, into the box the caret was last in,
// at the caret, in view; no other box's text changes, and Space after it presses
// nothing. A mouse press that ends a frame gives the caret back to that box too. Where
// that box has gone (solved), the next open one takes the letters; where no box has had
// the caret yet, the first of the design order. Escape presses the window's Cancel
// button, once however long it is held; a window's own key reader sees a held key's
// repeats marked as the repeats they are.
#include "support/QvTest.h"
#include "support/RealKeys.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace qv;

namespace {

// A window of gaps: three boxes in the design's order, Check, Restart, an option and a
// check box, a locked passage the learner may click into, a hidden focus holder, and an
// answer box outside the order that the window's code shows (a cell's answer).
class frmGaps : public Form {
    QV_FORM(frmGaps)
public:
    VbTextBox Text1{this};
    VbTextBox Text2{this};
    VbTextBox Text3{this, nullptr, false, true};   // its editor made on demand
    VbCommandButton Command1{this};   // Check
    VbCommandButton Command2{this};   // Restart
    VbCommandButton Command3{this};   // Cancel
    VbOptionButton Option1{this};
    VbCheckBox Check1{this};
    VbTextBox Passage{this, nullptr, true};
    VbTextBox Answer{this};
    VbCommandButton blankbutton{this};
    int checks = 0, restarts = 0, cancels = 0, options = 0, ticks = 0;
    explicit frmGaps(bool preview, bool boxesShown)
    {
        setScaleSize(7200, 6000);
        static const ControlRow<frmGaps> kDesign[] = {
            {{&frmGaps::Text1}, 600, 600, 3000, 495, {.tab = 0}},
            {{&frmGaps::Text2}, 600, 1200, 3000, 495, {.tab = 1}},
            {{&frmGaps::Text3}, 600, 1800, 3000, 495, {.tab = 2}},
            {{&frmGaps::Command1}, 600, 2600, 1500, 495, {.caption = "Check", .tab = 3}},
            {{&frmGaps::Command2}, 2400, 2600, 1500, 495, {.caption = "Restart", .tab = 4}},
            {{&frmGaps::Command3}, 4200, 2600, 1500, 495, {.caption = "Cancel", .tab = 5}},
            {{&frmGaps::Option1}, 600, 3300, 1500, 300, {.caption = "One", .tab = 6}},
            {{&frmGaps::Check1}, 2400, 3300, 1500, 300, {.caption = "Sound", .tab = 7}},
            {{&frmGaps::Passage}, 4000, 600, 2800, 1695, {.tab = 8}},
            {{&frmGaps::Answer}, 600, 4200, 3000, 495, {.hidden = true}},
            {{&frmGaps::blankbutton}, 6500, 5400, 300, 195, {.holdsFocus = true}},
        };
        BuildDesign(*this, kDesign);
        Passage.setText(QStringLiteral("The cat sat on the mat."));
        Passage.setLocked(true);
        for (VbTextBox* b : {&Text1, &Text2, &Text3}) b->setVisible(boxesShown);
        Command1.Click = [this] { ++checks; };
        Command2.Click = [this] { ++restarts; };
        Command3.Click = [this] { ++cancels; };
        Command3.setCancel(true);
        Option1.Click = [this] { ++options; };
        Check1.Click = [this] { ++ticks; };
        setKeyPreview(preview);
    }
    void Form_KeyDown(int& keyCode, int) override
    {
        // Only Return is the window's own (Check), as in a gap fill.
        if (keyCode == 13) {
            keyCode = 0;
            ++checks;
        }
    }
    int presses() const { return checks + restarts + cancels + options + ticks; }
};

QWidget* Focus() { return QApplication::focusWidget(); }

bool Holds(const VbControl& c)
{
    const QWidget* focus = Focus();
    return focus && c.widget() && (focus == c.widget() || c.widget()->isAncestorOf(focus));
}

// The button, option or check box showing its frame, or null.
VbControl* Framed(const Form& f)
{
    for (VbControl* c : f.controls())
        if (TakesPressKeys(c) && c != f.focusHolder() && c->showsFocus()) return c;
    return nullptr;
}

int Caret(const VbTextBox& box) { return static_cast<QLineEdit*>(box.editor())->cursorPosition(); }

void Key(frmGaps& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(f.windowHandle(), key, modifiers); }

// Where the focus goes from the third gap, the caret in it: places where no box takes
// the letters, and whether a frame shows there.
struct Away {
    const char* name;
    void (*away)(frmGaps&);
    bool framed;
};
const Away kAwayFromTheGaps[] = {
    {"Tab to Check", [](frmGaps& f) { Key(f, Qt::Key_Tab); }, true},
    {"Tab to Restart, Shift+Tab back to Check",
     [](frmGaps& f) {
         Key(f, Qt::Key_Tab);
         Key(f, Qt::Key_Tab);
         Key(f, Qt::Key_Tab, Qt::ShiftModifier);
     },
     true},
    {"Check framed by the window's code", [](frmGaps& f) { f.Command1.setFocusNow(); }, true},
    {"an option framed by the window's code", [](frmGaps& f) { f.Option1.widget()->setFocus(Qt::OtherFocusReason); }, true},
    {"a check box framed by the window's code", [](frmGaps& f) { f.Check1.widget()->setFocus(Qt::OtherFocusReason); }, true},
    {"the focus holder", [](frmGaps& f) { f.blankbutton.setFocusNow(); }, false},
    {"the window itself", [](frmGaps& f) { f.setFocus(Qt::OtherFocusReason); }, false},
    {"the locked passage, clicked into",
     [](frmGaps& f) { QTest::mouseClick(f.Passage.editor(), Qt::LeftButton, {}, QPoint(10, 10)); }, false},
};

class LearnersBox : public qvtest::QvTest {
protected:
    frmGaps& Show(bool preview = true, bool boxesShown = true)
    {
        Form& f = Host().loadNew(QStringLiteral("frmGaps"), [=] { return new frmGaps(preview, boxesShown); });
        Host().show(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        return static_cast<frmGaps&>(f);
    }
    void Close()
    {
        Host().resetForTests();
        pump();
    }
    // A key as the keyboard sends it, to whatever has the focus.
    static void Press(Form& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(f.windowHandle(), key, modifiers);
    }
    static void Type(const QString& text) { ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(text)); }
};

} // namespace

// "ab" in the first gap, Tab, Tab, "cd" in the third, then the focus goes where each case
// puts it; "xyz" typed then lands whole in the third gap after "cd", the others keep
// theirs, nothing is framed, and Space after it presses nothing the learner did not tab
// to. Alike whether the window sees the keys first or not.
TEST_F(LearnersBox, ACharacterTypedWhereNoBoxHoldsTheCaretGoesWholeIntoTheBoxTheLearnerIsOn)
{
    for (const bool preview : {true, false})
        for (const Away& c : kAwayFromTheGaps) {
            SCOPED_TRACE(std::string(c.name) + (preview ? ", the window seeing the keys first" : ""));
            frmGaps& f = Show(preview);
            ASSERT_TRUE(Holds(f.Text1)) << "the caret opens in the first gap";
            Type(QStringLiteral("ab"));
            Press(f, Qt::Key_Tab);
            Press(f, Qt::Key_Tab);
            ASSERT_TRUE(Holds(f.Text3));
            Type(QStringLiteral("cd"));
            c.away(f);
            ASSERT_FALSE(Holds(f.Text1) || Holds(f.Text2) || Holds(f.Text3)) << "the focus left the gaps";
            EXPECT_EQ(Framed(f) != nullptr, c.framed);
            Type(QStringLiteral("xyz"));
            EXPECT_EQ(f.Text3.Text(), QStringLiteral("cdxyz"));
            EXPECT_EQ(f.Text1.Text(), QStringLiteral("ab"));
            EXPECT_EQ(f.Text2.Text(), QString());
            EXPECT_EQ(f.Passage.Text(), QStringLiteral("The cat sat on the mat."));
            EXPECT_TRUE(Holds(f.Text3)) << "the caret is in the gap the letters went to";
            EXPECT_EQ(Framed(f), nullptr);
            Press(f, Qt::Key_Space);
            EXPECT_EQ(f.presses(), 0) << "Space after the letters pressed what had been framed";
            EXPECT_EQ(f.Text3.Text(), QStringLiteral("cdxyz "));
            Close();
        }
}

// An accent typed with a dead key (´ and then the letter, on a Spanish or Czech keyboard)
// or with the compose key is a character like any other: where no box holds the caret,
// the frame ends and the learner's box takes the caret before the letter is made, so
// that the letter lands there whole, "é" and not "e", as the desktop makes it in the box
// itself. Shift makes the capital; a sequence that makes no letter lets its last key go
// as it is, as in the box. Nothing is framed after it, and Space presses nothing.
TEST_F(LearnersBox, AnAccentTypedWithADeadKeyLandsWholeInTheLearnersBox)
{
    std::vector<Away> places{{"the box itself", [](frmGaps&) {}, false}};
    places.insert(places.end(), std::begin(kAwayFromTheGaps), std::end(kAwayFromTheGaps));
    // (´ a dead acute, ˇ a dead caron, ¨ a dead diaeresis, ⎄ the compose key)
    const struct {
        const char* typed;
        const char* lands;
    } sequences[] = {{"\u00b4e", "é"}, {"\u02c7c", "č"}, {"\u00b4E", "É"}, {"\u2384'e", "é"}, {"\u00a8u", "ü"}, {"\u00b4x", "x"}};
    for (const bool preview : {true, false})
        for (const Away& place : places) {
            SCOPED_TRACE(std::string(place.name) + (preview ? ", the window seeing the keys first" : ""));
            frmGaps& f = Show(preview);
            Press(f, Qt::Key_Tab);
            Press(f, Qt::Key_Tab);
            ASSERT_TRUE(Holds(f.Text3));
            Type(QStringLiteral("cd"));
            QString expected = QStringLiteral("cd");
            for (const auto& keys : sequences) {
                SCOPED_TRACE(keys.typed);
                place.away(f);
                ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8(keys.typed)));
                expected += QString::fromUtf8(keys.lands);
                EXPECT_EQ(f.Text3.Text(), expected);
                EXPECT_EQ(f.Text1.Text(), QString());
                EXPECT_EQ(f.Text2.Text(), QString());
                EXPECT_EQ(f.Passage.Text(), QStringLiteral("The cat sat on the mat."));
                EXPECT_TRUE(Holds(f.Text3)) << "the caret is in the box the letter went to";
                EXPECT_EQ(Framed(f), nullptr);
            }
            Press(f, Qt::Key_Space);
            EXPECT_EQ(f.presses(), 0) << "Space after the letters pressed what had been framed";
            Close();
        }
}

// The caret goes back where it was in the box: letters typed after a frame go in there,
// between the letters the learner had typed, not at the end.
TEST_F(LearnersBox, TheCaretComesBackWhereItWasInTheBox)
{
    frmGaps& f = Show();
    Type(QStringLiteral("la mesa"));
    for (int i = 0; i < 4; ++i) Press(f, Qt::Key_Left);
    ASSERT_EQ(Caret(f.Text1), 3);
    f.Command2.setFocusNow();
    ASSERT_EQ(Framed(f), &f.Command2);
    Type(QStringLiteral("gran "));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("la gran mesa"));
    EXPECT_EQ(Caret(f.Text1), 8);
    EXPECT_EQ(f.restarts, 0);
}

// A mouse press that ends a frame gives the caret back to the box the learner was on,
// not to the first box; a press into another box takes the caret there.
TEST_F(LearnersBox, AMousePressThatEndsAFrameGivesTheCaretBackToTheLearnersBox)
{
    frmGaps& f = Show();
    Press(f, Qt::Key_Tab);
    Press(f, Qt::Key_Tab);
    Type(QStringLiteral("kilo"));
    Press(f, Qt::Key_Tab);
    ASSERT_EQ(Framed(f), &f.Command1);
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(470, 20));   // the window's ground
    EXPECT_EQ(Framed(f), nullptr);
    EXPECT_TRUE(Holds(f.Text3));
    Type(QStringLiteral("s"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("kilos"));
    // Into the second box: the caret goes there, and stays the learner's after a frame.
    f.Command1.setFocusNow();
    QTest::mouseClick(f.Text2.editor(), Qt::LeftButton, {}, QPoint(5, f.Text2.editor()->height() / 2));
    EXPECT_TRUE(Holds(f.Text2));
    f.Command1.setFocusNow();
    Type(QStringLiteral("m"));
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("m"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("kilos"));
    EXPECT_EQ(f.checks, 0);
}

// Where the box the learner was on has gone (solved and hidden, locked), the letters go to
// the next open box after it, round to the first; where no box has had the caret yet
// (the boxes shown after the window opened), to the first of the design order; a box the
// window's code gave the caret outside the order (a cell's answer) is the learner's box
// once it has had it. A word the window drops into a box for the learner hands them on
// to the next open box.
TEST_F(LearnersBox, WhereTheLearnersBoxHasGoneTheNextOpenBoxTakesTheLetters)
{
    {
        SCOPED_TRACE("the second gap solved");
        frmGaps& f = Show();
        Press(f, Qt::Key_Tab);
        Type(QStringLiteral("kilo"));
        f.Command1.setFocusNow();
        f.Text2.setVisible(false);
        Type(QStringLiteral("lima"));
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("lima"));
        EXPECT_TRUE(Holds(f.Text3));
        SCOPED_TRACE("the third locked too: round to the first");
        f.Text3.setLocked(true);
        f.Command1.setFocusNow();
        Type(QStringLiteral("x"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("x"));
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("lima"));
        Close();
    }
    {
        SCOPED_TRACE("no box has had the caret");
        frmGaps& f = Show(true, false);
        ASSERT_FALSE(Holds(f.Text1));
        for (VbTextBox* b : {&f.Text1, &f.Text2, &f.Text3}) b->setVisible(true);
        f.Command2.setFocusNow();
        Type(QStringLiteral("q"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("q"));
        Close();
    }
    {
        SCOPED_TRACE("a cell's answer box, outside the order");
        frmGaps& f = Show();
        f.Answer.setVisible(true);
        f.Answer.SetFocus();
        Type(QStringLiteral("viv"));
        f.Command1.setFocusNow();
        ASSERT_EQ(Framed(f), &f.Command1);
        Type(QStringLiteral("e"));
        EXPECT_EQ(f.Answer.Text(), QStringLiteral("vive"));
        EXPECT_EQ(f.Text1.Text(), QString());
        Press(f, Qt::Key_Return);
        EXPECT_EQ(f.checks, 1) << "Return judges the answer";
        Close();
    }
}

// A word the window drops into a gap for the learner: into the gap the learner is on
// (the caret opens in the first), they go on in the next empty gap after it, round to
// the first; into another gap, they go on where they were typing; where no gap is left
// empty, the letters go into none, and the frame ends all the same.
TEST_F(LearnersBox, AWordDroppedIntoTheLearnersGapHandsThemOnAndOneDroppedElsewhereDoesNot)
{
    frmGaps& f = Show();
    ASSERT_TRUE(Holds(f.Text1));
    f.Text2.setText(QStringLiteral("i"));
    const auto drop = [&f](VbTextBox& into, const char* word) {
        into.setText(QString::fromUtf8(word));
        f.Command1.setFocusNow();   // (the drop frames Check)
        f.filledForLearner(into);
    };
    {
        SCOPED_TRACE("into the learner's gap: on to the next empty one, past a filled one");
        drop(f.Text1, "kawę");
        Type(QStringLiteral("szk"));
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("szk"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("kawę"));
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("i"));
        EXPECT_TRUE(Holds(f.Text3));
    }
    {
        SCOPED_TRACE("into another gap: the letters go on where the learner was typing");
        f.Text2.setText(QString());
        drop(f.Text2, "matematyki");
        Type(QStringLiteral("oły"));
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("szkoły"));
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("matematyki"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("kawę"));
    }
    {
        SCOPED_TRACE("into the learner's gap, the last empty one: no gap takes the letters");
        f.Text3.setText(QString());
        QTest::mouseClick(f.Text3.editor(), Qt::LeftButton, {}, QPoint(5, f.Text3.editor()->height() / 2));
        drop(f.Text3, "grzyby");
        ASSERT_EQ(Framed(f), &f.Command1);
        Type(QStringLiteral("xy"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("kawę"));
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("matematyki"));
        EXPECT_EQ(f.Text3.Text(), QStringLiteral("grzyby"));
        EXPECT_EQ(Framed(f), nullptr) << "the letters end the frame";
        EXPECT_TRUE(f.focusRests());
        Press(f, Qt::Key_Space);
        EXPECT_EQ(f.presses(), 0);
    }
    {
        SCOPED_TRACE("a click into a gap makes it the learner's again");
        QTest::mouseClick(f.Text2.editor(), Qt::LeftButton, {}, QPoint(f.Text2.editor()->width() - 4, f.Text2.editor()->height() / 2));
        f.Command1.setFocusNow();
        Type(QStringLiteral("s"));
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("matematykis"));
    }
}

// A box the window locks while the learner plays is an answer done (a row judged right):
// a letter typed while it holds the focus goes nowhere, never into another box. A box
// locked as the window was made (the passage) is no answer: a letter typed there goes to
// the learner's box. Tab on from the answer done to an open box, and the letters land there.
TEST_F(LearnersBox, ALetterTypedOnAnAnswerDoneGoesNowhere)
{
    frmGaps& f = Show();
    Type(QStringLiteral("ab"));
    Press(f, Qt::Key_Tab);
    Type(QStringLiteral("lekcja"));
    f.Text1.setLocked(true);   // judged right
    EXPECT_TRUE(f.Text1.closedInPlay());
    EXPECT_FALSE(f.Passage.closedInPlay()) << "locked as the window was made";
    Press(f, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Holds(f.Text1)) << "an answer done stays a stop of the Tab round";
    for (const char* keys : {"spacer", "\u00b4e", "\u2384'e"}) {
        SCOPED_TRACE(keys);
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8(keys)));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("ab"));
        EXPECT_EQ(f.Text2.Text(), QStringLiteral("lekcja"));
        EXPECT_EQ(f.Text3.Text(), QString());
        EXPECT_TRUE(Holds(f.Text1));
    }
    Press(f, Qt::Key_Tab);
    Press(f, Qt::Key_Tab);
    ASSERT_TRUE(Holds(f.Text3));
    Type(QStringLiteral("spacer"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("spacer"));
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("lekcja"));
    QTest::mouseClick(f.Passage.editor(), Qt::LeftButton, {}, QPoint(10, 10));
    Type(QStringLiteral("s"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("spacers")) << "a letter on the passage goes to the learner's box";
    f.Text1.setLocked(false);
    EXPECT_FALSE(f.Text1.closedInPlay()) << "open again";
}

// Escape that no control takes presses the Cancel button, from a box, a button or the
// window, once however long it is held; a window without one is not closed by it.
TEST_F(LearnersBox, EscapePressesTheCancelButtonOnce)
{
    frmGaps& f = Show();
    Press(f, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1) << "from the box";
    f.Command2.setFocusNow();
    Press(f, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 2) << "from a framed button";
    EXPECT_EQ(f.restarts, 0);
    f.setFocus(Qt::OtherFocusReason);
    QTest::simulateEvent(f.windowHandle(), true, Qt::Key_Escape, {}, QStringLiteral("\x1b"), false);
    for (int i = 0; i < 5; ++i) QTest::simulateEvent(f.windowHandle(), true, Qt::Key_Escape, {}, QStringLiteral("\x1b"), true);
    QTest::simulateEvent(f.windowHandle(), false, Qt::Key_Escape, {}, QStringLiteral("\x1b"), false);
    EXPECT_EQ(f.cancels, 3) << "held down";
    f.Command3.setVisible(false);
    Press(f, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 3) << "a hidden Cancel button";
    EXPECT_EQ(f.presses(), 3);
}

namespace {

// A window that reads its keys itself, as a typing game does: the letters and the digits
// are its play, and Space on its holder moves on.
class frmReader : public Form {
    QV_FORM(frmReader)
public:
    VbCommandButton Command1{this};   // Restart
    VbCommandButton blankbutton{this};
    QString played;
    int movedOn = 0, restarts = 0;
    frmReader()
    {
        setScaleSize(6000, 4500);
        static const ControlRow<frmReader> kDesign[] = {
            {{&frmReader::Command1}, 600, 600, 1500, 495, {.caption = "Restart", .tab = 0}},
            {{&frmReader::blankbutton}, 4000, 600, 600, 195, {.holdsFocus = true}},
        };
        BuildDesign(*this, kDesign);
        Command1.Click = [this] { ++restarts; };
        setKeyReader([this](QKeyEvent* e) {
            if (e->key() == Qt::Key_Space && focusWidget() == blankbutton.widget()) {
                if (e->type() == QEvent::KeyPress && !e->isAutoRepeat()) ++movedOn;
                return true;
            }
            if (e->type() != QEvent::KeyPress || e->text().isEmpty() || !e->text().at(0).isLetterOrNumber()) return false;
            played += e->text();
            return true;
        });
    }
};

// The reading window, shown.
frmReader& ShowReader()
{
    Form& form = Host().loadNew(QStringLiteral("frmReader"), [] { return new frmReader; });
    Host().show(form);
    return static_cast<frmReader&>(form);
}

} // namespace

// A dead key's sequence waits for its letter wherever the focus goes meanwhile: the
// window's own moves (a button it frames, its holder, itself, another box it gives the
// caret, another window that opens and closes) neither drop it nor leave it behind, and
// the very next key the learner types joins it, going where that key goes: the learner's
// box, the box the learner clicked into, the window that holds the keyboard. No later
// letter carries the accent.
TEST_F(LearnersBox, ASequenceWaitsForItsLetterWhereverTheFocusGoes)
{
    const Away kWindowsMoves[] = {
        {"Check framed by the window's code", [](frmGaps& f) { f.Command1.setFocusNow(); }, true},
        {"the focus holder", [](frmGaps& f) { f.blankbutton.setFocusNow(); }, false},
        {"the window itself", [](frmGaps& f) { f.setFocus(Qt::OtherFocusReason); }, false},
        {"the first gap, given the caret by the window's code", [](frmGaps& f) { f.Text1.SetFocus(); }, false},
    };
    for (const bool afterATab : {false, true})
        for (const Away& move : kWindowsMoves) {
            SCOPED_TRACE(std::string(move.name) + (afterATab ? ", the dead key typed after Tab to Check" : ", the dead key typed in the box"));
            frmGaps& f = Show();
            Press(f, Qt::Key_Tab);
            Press(f, Qt::Key_Tab);
            Type(QStringLiteral("caf"));
            if (afterATab) Press(f, Qt::Key_Tab);
            ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("\u00b4")));
            move.away(f);
            const bool inTheFirst = Holds(f.Text1);
            ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("eo")));
            EXPECT_EQ(f.Text3.Text(), inTheFirst ? QStringLiteral("caf") : QString::fromUtf8("caféo"));
            EXPECT_EQ(f.Text1.Text(), inTheFirst ? QString::fromUtf8("éo") : QString());
            EXPECT_EQ(f.Text2.Text(), QString());
            EXPECT_EQ(Framed(f), nullptr);
            EXPECT_EQ(f.presses(), 0);
            Close();
        }
    {
        SCOPED_TRACE("the learner clicks into another box: the next key joins the sequence there");
        frmGaps& f = Show();
        Type(QStringLiteral("ab"));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("\u00b4")));
        QTest::mouseClick(f.Text2.editor(), Qt::LeftButton, {}, QPoint(5, f.Text2.editor()->height() / 2));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("eo")));
        EXPECT_EQ(f.Text2.Text(), QString::fromUtf8("éo"));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("ab"));
        Close();
    }
    {
        SCOPED_TRACE("another window comes to the front: the letter is made there whole, and plain letters follow");
        frmGaps& f = Show();
        Type(QStringLiteral("ok"));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("\u00b4")));
        frmReader& other = ShowReader();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 5000));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("e")));
        EXPECT_EQ(other.played, QString::fromUtf8("é")) << "the letter goes where its key went";
        Host().unload(other);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("no")));
        EXPECT_EQ(f.Text1.Text(), QStringLiteral("okno"));
        Close();
    }
}

// Keys typed after a frame are one sequence with the keys the learner types next, as in
// the box: a second dead key, a second compose key and a held dead key's repeats do what
// the same keys do typed in the box itself (´ ´ makes "´"; a dead key that ends a
// sequence without a letter types nothing and begins none), never a second sequence
// beside the first that puts an accent on a later letter.
TEST_F(LearnersBox, KeysAfterAFrameDoWhatTheSameKeysDoInTheBox)
{
    // (´ a dead acute, ˇ a dead caron, ¨ a dead diaeresis, ⎄ the compose key)
    const struct {
        const char* typed;
        const char* lands;
    } sequences[] = {
        {"\u00b4\u00b4ez", "\u00b4ez"}, {"\u00b4\u02c7caj", "caj"},  {"\u2384\u2384'es", "'es"},
        {"\u00b4\u00b4\u00b4e", "\u00b4é"}, {"\u2384'\u00b4e", "e"}, {"\u2384'\u00a8u", "ǘ"},
    };
    // The keys typed in the first gap, then in the third after Tab to Check, whose frame
    // they end: both gaps come to hold `lands`.
    const auto typeTwice = [](frmGaps& f, const std::function<void()>& keys, const QString& lands) {
        keys();
        EXPECT_EQ(f.Text1.Text(), lands) << "in the box";
        for (int i = 0; i < 3; ++i) Press(f, Qt::Key_Tab);
        ASSERT_EQ(Framed(f), &f.Command1);
        keys();
        EXPECT_EQ(f.Text3.Text(), lands) << "after Tab to Check";
        EXPECT_EQ(f.Text1.Text(), lands);
        EXPECT_EQ(f.Text2.Text(), QString());
        EXPECT_EQ(f.presses(), 0);
    };
    for (const auto& keys : sequences) {
        SCOPED_TRACE(keys.typed);
        frmGaps& f = Show();
        typeTwice(f, [&] { ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8(keys.typed))); },
                  QString::fromUtf8(keys.lands));
        Close();
    }
    {
        SCOPED_TRACE("´ held down for 30 repeats, then \"e\" \"z\"");
        frmGaps& f = Show();
        typeTwice(f, [] {
            for (int i = 0; i <= 30; ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier, 0, 0xfe51, 0, QString(), i > 0);
                QApplication::sendEvent(Focus(), &press);
            }
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Dead_Acute, Qt::NoModifier, 0, 0xfe51, 0, QString());
            QApplication::sendEvent(Focus(), &release);
            ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("ez")));
        }, QString(15, QChar(0xb4)) + QString::fromUtf8("éz"));
    }
}

// A window's own key reader sees the keys after the program's rules: a letter on a framed
// button has ended the frame (Space after it presses nothing), and a held key comes as
// one press, however the X server repeats it (a release and a press of one time, which
// the toolkit may leave unmarked).
TEST_F(LearnersBox, AWindowsOwnKeyReaderSeesTheKeysAfterTheRules)
{
    frmReader& f = ShowReader();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
    Press(f, Qt::Key_Tab);
    ASSERT_EQ(Framed(f), &f.Command1);
    Type(QStringLiteral("a7"));
    EXPECT_EQ(f.played, QStringLiteral("a7"));
    EXPECT_EQ(Framed(f), nullptr);
    EXPECT_TRUE(Holds(f.blankbutton)) << "the focus rests on the holder";
    const auto send = [](QEvent::Type type, quint64 time) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, 65, 0, 0, QStringLiteral(" "), false);
        e.setTimestamp(time);
        if (QWidget* w = QApplication::focusWidget()) QApplication::sendEvent(w, &e);
    };
    send(QEvent::KeyPress, 5000);
    for (quint64 time = 5500; time < 6000; time += 66) {
        send(QEvent::KeyRelease, time);
        send(QEvent::KeyPress, time);
    }
    send(QEvent::KeyRelease, 6200);
    EXPECT_EQ(f.movedOn, 1) << "Space held on the holder moves on once";
    EXPECT_EQ(f.restarts, 0);
}

// In a window with no box, an accent typed with a dead key after a Tab ends the frame and
// comes to the window's own reading of the keys as the letter it makes, as if that
// letter had its own key: the dead key alone is no key of play.
TEST_F(LearnersBox, AWindowWithNoBoxReadsTheLetterADeadKeyMakes)
{
    frmReader& f = ShowReader();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
    Press(f, Qt::Key_Tab);
    ASSERT_EQ(Framed(f), &f.Command1);
    ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("\u00b4")));
    EXPECT_EQ(f.played, QString()) << "the dead key is no key of play";
    EXPECT_EQ(Framed(f), nullptr) << "it ends the frame";
    EXPECT_TRUE(Holds(f.blankbutton)) << "the focus rests on the holder";
    ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("e")));
    EXPECT_EQ(f.played, QString::fromUtf8("é"));
    Press(f, Qt::Key_Tab);
    ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("é\u02c7c")));
    EXPECT_EQ(f.played, QString::fromUtf8("ééč")) << "as the letter's own key";
    Press(f, Qt::Key_Space);
    EXPECT_EQ(f.restarts, 0);
}

// A character that comes to a window not yet active (the window the learner comes back
// to as a dialog closes), with a button holding its focus, ends that button's frame all
// the same: as the window becomes active, no frame shows.
TEST_F(LearnersBox, ACharacterEndsAFrameOnAWindowNotYetActive)
{
    frmGaps& f = Show(false, false);
    f.Command2.setFocusNow();
    Form& other = Host().loadNew(QStringLiteral("frmReader"), [] { return new frmReader; });
    Host().show(other);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 5000));
    ASSERT_FALSE(f.isActiveWindow());
    QTest::keyClick(f.Command2.widget(), Qt::Key_Q, {});
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
    pump();
    EXPECT_EQ(Framed(f), nullptr);
    Press(f, Qt::Key_Space);
    EXPECT_EQ(f.presses(), 0);
}
