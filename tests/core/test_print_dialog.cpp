// The print dialog as the learner meets it: the printers with the current one chosen,
// the copies box that keeps only digits and never empties, the scroll bar, Print,
// Cancel and the close box, Return for Print, the printer choice that outlives the
// dialog, the narrow copies-only dialog without printers, its place over the calling
// window and the accents palette closed first.
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/test_packages_support.h"
#include "core/forms/FormHost.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "core/windows/print/PrintDialog.h"
#include "platform/PagePrinter.h"
#include <QLineEdit>
#include <QTest>

using namespace qv;

namespace {

// An empty form that stands in as the calling window. Only its place and size matter, since the
// dialog is positioned against them.
class Caller : public Form {
    QV_FORM(Caller)
};

// Each test opens the dialog through withDialog, acts on it in a callback while it is on view, and
// checks the returned answer afterwards. The dialog is gone by then, so whatever a test wants to
// compare has to be copied out inside the callback.
class PrintDialogTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishTexts();
        // The chosen printer outlives a dialog, so a choice made in one test would otherwise
        // decide which printer the next one starts with.
        platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        // The pointer is taken before the move, because p is empty once setPrinter has been given
        // the printer.
        printer = p.get();
        platform::setPrinter(std::move(p));
        callerForm = &static_cast<Caller&>(Host().loadNew(QStringLiteral("Caller"), [] { return new Caller(); }));
        // This puts the caller's centre at 3000 + 6000 / 2 = 6000 across and 2000 + 4500 / 2 =
        // 4250 down, where a centred dialog must have its own centre.
        callerForm->Move(3000, 2000, 6000, 4500);
        Host().show(*callerForm);
    }

    // What the learner does once the dialog is open; a dialog left open is closed.
    QString withDialog(const std::function<void(CustomPrintDialog&)>& act)
    {
        // Queued before the dialog is shown, because ShowPrintDialog returns only once the dialog
        // has been answered. The callback runs while that call waits, which also keeps the
        // captured reference to act valid.
        Host().deferred([this, act] {
            auto* d = Host().find<CustomPrintDialog>();
            if (!d || !d->Visible()) {
                ADD_FAILURE() << "no dialog on view";
                return;
            }
            // Modality and geometry are recorded before act runs, since act is expected to close
            // the dialog.
            seenModal = d->isModal();
            seen = {d->Left(), d->Top(), d->Width(), d->Height()};
            act(*d);
            // Every act has to end the dialog. If one does not, the failure is recorded and the
            // dialog hidden, so that ShowPrintDialog can return instead of waiting on. Reading d
            // here relies on the dialog object still existing after it has closed.
            if (d->Visible()) {
                ADD_FAILURE() << "the dialog stayed open";
                Host().hide(*d);
            }
        });
        const QString answer = ShowPrintDialog(*callerForm);
        EXPECT_EQ(Host().find<CustomPrintDialog>(), nullptr);   // unloaded before the answer comes
        return answer;
    }
    // The point is counted from the control's own top left corner, so it hits the control wherever
    // the dialog has placed it.
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }
    // A key as the keyboard gives it to the dialog: to whatever has the focus there.
    static void Press(CustomPrintDialog& d, Qt::Key key) { QTest::keyClick(d.windowHandle(), key); }
    // The keys go straight to the box's editor, wherever the focus is, and replace what is
    // selected. Call SelectAll first to type over the present number instead of adding to it.
    static void Type(CustomPrintDialog& d, const QString& keys) { QTest::keyClicks(d.Text1.editor(), keys); }
    // The cast is unchecked: it holds only while the editor of Text1 is a QLineEdit.
    static void SelectAll(CustomPrintDialog& d) { static_cast<QLineEdit*>(d.Text1.editor())->selectAll(); }

    // Not owned: the printer was handed to the platform in SetUp. Tests use this pointer to change
    // the printer's names and to read its jobs.
    qvtest::RecordingPrinter* printer = nullptr;
    Caller* callerForm = nullptr;
    bool seenModal = false;
    // Left, top, width and height of the dialog last opened by withDialog, in twips. It keeps its
    // value after the dialog is unloaded.
    QRectF seen;
};

TEST_F(PrintDialogTest, PrintWithOneCopyOnTheCurrentPrinter)
{
    // The second printer is chosen on purpose: a dialog that just selected the first row would
    // give index 0 instead of 1.
    platform::ChoosePrinter(QStringLiteral("Hall Inkjet"));
    QStringList listed;
    int selected = -1;
    QString label, print, cancel, caption;
    const QString answer = withDialog([&](CustomPrintDialog& d) {
        for (int i = 0; i < d.List1.ListCount(); ++i) listed << d.List1.List(i);
        selected = d.List1.ListIndex();
        label = d.Label1.Caption();
        print = d.Command1.Caption();
        cancel = d.Command2.Caption();
        caption = d.Caption();
        EXPECT_EQ(d.Text1.Text(), QStringLiteral("1"));
        EXPECT_TRUE(d.List1.Visible());
        Click(d.Command1);
    });
    EXPECT_EQ(answer, QStringLiteral("1"));
    EXPECT_TRUE(seenModal);
    EXPECT_EQ(listed, QStringList({"Office Laser", "Hall Inkjet"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(label, QStringLiteral("Number of Copies"));
    EXPECT_EQ(print, QStringLiteral("Print"));
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(caption, QStringLiteral("Quarvelin"));
    // Centred on the calling window.
    EXPECT_DOUBLE_EQ(seen.left() + seen.width() / 2, 3000 + 6000 / 2);
    EXPECT_DOUBLE_EQ(seen.top() + seen.height() / 2, 2000 + 4500 / 2);
    // The dialog only asks for the copies; pressing Print in it must not send a job to the
    // printer.
    EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(PrintDialogTest, TheCopiesBoxKeepsOnlyDigitsAndNeverEmpties)
{
    QStringList after;
    const QString answer = withDialog([&](CustomPrintDialog& d) {
        SelectAll(d);
        // The letter replaces the selected "1" and is then dropped, which would leave the box
        // empty, so it falls back to "1".
        Type(d, QStringLiteral("x"));
        after << d.Text1.Text();
        SelectAll(d);
        QTest::keyClick(d.Text1.editor(), Qt::Key_Backspace);
        after << d.Text1.Text();
        SelectAll(d);
        // Typed over the selection, "4" stays, "b" and "-" are dropped, "2" is added and the space
        // is dropped: "42". The caret has to stay behind the 4 when a character is dropped, or the
        // result would be "24".
        Type(d, QStringLiteral("4b-2 "));
        after << d.Text1.Text();
        Click(d.Command1);
    });
    EXPECT_EQ(after, QStringList({"1", "1", "42"}));
    EXPECT_EQ(answer, QStringLiteral("42"));
}

// The scroll bar offers 1 to 99 copies, but the dialog does not force a typed number into that
// range. The limits are applied to its answer later, by CopiesFromAnswer, which gives 1 for "0"
// and 99 for "250".
TEST_F(PrintDialogTest, NumbersOutsideTheBarComeBackUnchanged)
{
    EXPECT_EQ(withDialog([](CustomPrintDialog& d) {
                  d.Text1.setText(QStringLiteral("0"));
                  Click(d.Command1);
              }),
              QStringLiteral("0"));
    EXPECT_EQ(withDialog([](CustomPrintDialog& d) {
                  d.Text1.setText(QStringLiteral("250"));
                  Click(d.Command1);
              }),
              QStringLiteral("250"));
}

TEST_F(PrintDialogTest, TheScrollBarSetsTheCopies)
{
    QStringList texts;
    bool printFocused = false;
    const QString answer = withDialog([&](CustomPrintDialog& d) {
        // The bar runs against the copies, which are 100 minus its value: 99 stands for 1 copy, 98
        // for 2, 90 for 10 and 1 for 99.
        EXPECT_EQ(d.VScroll1.Value(), 99);
        d.VScroll1.triggerAction(QAbstractSlider::SliderSingleStepSub);   // the thumb up: one more
        texts << d.Text1.Text();
        d.VScroll1.setValue(90);
        texts << d.Text1.Text();
        d.VScroll1.setValue(1);
        texts << d.Text1.Text();
        // Moving the bar hands the focus on to Print. The dialog's own focusWidget is asked too,
        // because hasFocus is true only in an active window, which a test run may not have.
        printFocused = d.Command1.hasFocus() || QApplication::focusWidget() == &d.Command1 || d.focusWidget() == &d.Command1;
        Click(d.Command1);
    });
    EXPECT_EQ(texts, QStringList({"2", "10", "99"}));
    EXPECT_EQ(answer, QStringLiteral("99"));
    EXPECT_TRUE(printFocused);
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxAnswerNothing)
{
    EXPECT_EQ(withDialog([](CustomPrintDialog& d) {
                  // The number is changed first, so that an answer taken from the box would show
                  // up as "3" instead of nothing.
                  d.Text1.setText(QStringLiteral("3"));
                  Click(d.Command2);
              }),
              QString());
    EXPECT_EQ(withDialog([](CustomPrintDialog& d) { d.close(); }), QString());
    // Each dialog starts again with one copy.
    QString start;
    withDialog([&](CustomPrintDialog& d) {
        start = d.Text1.Text();
        Click(d.Command2);
    });
    EXPECT_EQ(start, QStringLiteral("1"));
}

TEST_F(PrintDialogTest, AChosenPrinterStaysChosenAfterCancel)
{
    EXPECT_EQ(platform::CurrentPrinterName(*printer), QStringLiteral("Office Laser"));
    withDialog([](CustomPrintDialog& d) {
        QListWidget& list = d.List1;
        // visualItemRect gives the row's place in the list's viewport, so the click has to be sent
        // to the viewport and not to the list itself.
        const QRect r = list.visualItemRect(list.item(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
        Click(d.Command2);
    });
    // The click alone makes the choice. Cancel gives up the copies but does not bring the earlier
    // printer back.
    EXPECT_EQ(platform::CurrentPrinterName(*printer), QStringLiteral("Hall Inkjet"));
    int selected = -1;
    withDialog([&](CustomPrintDialog& d) {
        selected = d.List1.ListIndex();
        Click(d.Command2);
    });
    EXPECT_EQ(selected, 1);
}

TEST_F(PrintDialogTest, WithoutPrintersOnlyTheCopiesAreAsked)
{
    // The printer must lose its names before the dialog opens, since the layout measured below is
    // that of a dialog opened without any.
    printer->names.clear();
    printer->defaultName.clear();
    double labelLeft = 0, textLeft = 0, barLeft = 0, printLeft = 0, cancelLeft = 0, innerWidth = 0, labelWidth = 0;
    double printWidth = 0, cancelWidth = 0;
    // Starts as true, so the check below fails if the callback never gets to run.
    bool listShown = true;
    const QString answer = withDialog([&](CustomPrintDialog& d) {
        listShown = d.List1.Visible();
        labelLeft = d.Label1.Left();
        textLeft = d.Text1.Left();
        barLeft = d.VScroll1.Left();
        printLeft = d.Command1.Left();
        cancelLeft = d.Command2.Left();
        printWidth = d.Command1.Width();
        cancelWidth = d.Command2.Width();
        innerWidth = d.ScaleWidth();
        labelWidth = d.Label1.Width();
        // The bar still works in the narrow dialog: 100 - 98 gives the answer "2".
        d.VScroll1.setValue(98);
        Click(d.Command1);
    });
    EXPECT_FALSE(listShown);
    EXPECT_DOUBLE_EQ(labelLeft, 120);
    EXPECT_DOUBLE_EQ(textLeft, 120);
    EXPECT_DOUBLE_EQ(printLeft, 120);
    EXPECT_DOUBLE_EQ(cancelLeft, 120);
    EXPECT_DOUBLE_EQ(barLeft, 120 + 495 + 60);
    // The column with its edge on both sides, inside the frame: Print and Cancel end 120
    // twips before the window's right edge, as they start 120 after its left.
    EXPECT_DOUBLE_EQ(innerWidth, labelWidth + 240);
    EXPECT_DOUBLE_EQ(innerWidth - (printLeft + printWidth), 120);
    EXPECT_DOUBLE_EQ(innerWidth - (cancelLeft + cancelWidth), 120);
    EXPECT_EQ(answer, QStringLiteral("2"));
}

// Return presses Print, the dialog's default button, wherever the focus is but on a
// button (a focused button takes Return itself): in the list of printers as the dialog
// opens, in the copies box after typing, without printers.
TEST_F(PrintDialogTest, ReturnPrints)
{
    struct Case {
        const char* what;
        bool printers;
        std::function<void(CustomPrintDialog&)> before;
        const char* answer;
        const char* printer;
    };
    const Case cases[] = {
        {"as the dialog opens", true, [](CustomPrintDialog&) {}, "1", "Office Laser"},
        {"a printer clicked in the list", true,
         [](CustomPrintDialog& d) {
             QListWidget& list = d.List1;
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
         },
         "1", "Hall Inkjet"},
        {"copies typed", true,
         [](CustomPrintDialog& d) {
             SelectAll(d);
             Type(d, QStringLiteral("3"));
         },
         "3", "Office Laser"},
        {"without printers, copies typed", false,
         [](CustomPrintDialog& d) {
             SelectAll(d);
             Type(d, QStringLiteral("12"));
         },
         "12", ""},
        // The learner's Tab from Print to Cancel.
        {"Cancel focused", true,
         [](CustomPrintDialog& d) {
             // Only the first step sets the focus directly. The Tab key then has to reach Cancel
             // by the dialog's tab order, and Return on the focused Cancel gives an empty answer.
             d.Command1.setFocus();
             Press(d, Qt::Key_Tab);
             EXPECT_TRUE(d.Command2.hasFocus());
         },
         "", "Office Laser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a chosen printer; otherwise the Hall Inkjet clicked in one case
        // would still be current in those after it.
        platform::ForgetChosenPrinter();
        printer->names = c.printers ? QStringList{"Office Laser", "Hall Inkjet"} : QStringList();
        // value(0) gives an empty string for an empty list, where at(0) would not be allowed, so
        // the case without printers gets an empty default name.
        printer->defaultName = printer->names.value(0);
        const QString answer = withDialog([&](CustomPrintDialog& d) {
            c.before(d);
            Press(d, Qt::Key_Return);
        });
        EXPECT_EQ(answer, QString::fromLatin1(c.answer));
        if (c.printers) EXPECT_EQ(platform::CurrentPrinterName(*printer), QString::fromLatin1(c.printer));
    }
}

// Escape answers the dialog as Cancel does, wherever the focus is: in the copies box as
// the dialog opens and after typing, in the list of printers, on Print or Cancel reached
// with Tab, without printers. A printer clicked stays chosen, as after
// Cancel.
TEST_F(PrintDialogTest, EscapeCancels)
{
    struct Case {
        const char* what;
        bool printers;
        std::function<void(CustomPrintDialog&)> before;
        const char* printer;
    };
    const auto tabTo = [](CustomPrintDialog& d, VbControl& c) {
        // Six presses at most, so a control that Tab cannot reach fails the check below instead of
        // keeping the loop running for ever.
        for (int i = 0; i < 6 && d.focusWidget() != c.widget(); ++i) Press(d, Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), c.widget());
    };
    const Case cases[] = {
        {"as the dialog opens", true, [](CustomPrintDialog&) {}, "Office Laser"},
        {"copies typed", true,
         [](CustomPrintDialog& d) {
             SelectAll(d);
             Type(d, QStringLiteral("3"));
         },
         "Office Laser"},
        {"a printer clicked in the list", true,
         [](CustomPrintDialog& d) {
             QListWidget& list = d.List1;
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
             // Makes sure the click moved the focus into the list; without that, Escape would be
             // tried from some other control.
             EXPECT_EQ(d.focusWidget(), &list);
         },
         "Hall Inkjet"},
        {"Print tabbed to", true, [&](CustomPrintDialog& d) { tabTo(d, d.Command1); }, "Office Laser"},
        {"Cancel tabbed to", true, [&](CustomPrintDialog& d) { tabTo(d, d.Command2); }, "Office Laser"},
        {"without printers, copies typed", false,
         [](CustomPrintDialog& d) {
             SelectAll(d);
             Type(d, QStringLiteral("12"));
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ForgetChosenPrinter();
        printer->names = c.printers ? QStringList{"Office Laser", "Hall Inkjet"} : QStringList();
        printer->defaultName = printer->names.value(0);
        bool closed = false;
        const QString answer = withDialog([&](CustomPrintDialog& d) {
            c.before(d);
            Press(d, Qt::Key_Escape);
            // Read inside the callback, before withDialog hides a dialog that was left open and so
            // covers up the difference.
            closed = !d.Visible();
        });
        EXPECT_TRUE(closed) << "Escape left the dialog open";
        EXPECT_EQ(answer, QString());
        if (c.printers) EXPECT_EQ(platform::CurrentPrinterName(*printer), QString::fromLatin1(c.printer));
        EXPECT_TRUE(printer->jobs.empty());
    }
}

TEST_F(PrintDialogTest, ADialogThatWouldStandOutOfTheScreenIsCentredOnIt)
{
    // The caller's centre is now at -2000 + 3000 / 2 = -500, so a dialog centred on it would start
    // left of the screen, whatever its width.
    callerForm->Move(-2000, 200, 3000, 1500);
    withDialog([](CustomPrintDialog& d) { Click(d.Command2); });
    // The screen is 1024 by 768 pixels at 15 twips each, which is 15360 by 11520 twips.
    EXPECT_DOUBLE_EQ(seen.left(), (1024 * 15 - seen.width()) / 2);
    EXPECT_DOUBLE_EQ(seen.top(), (768 * 15 - seen.height()) / 2);
}

TEST_F(PrintDialogTest, PlacesOnTheAnchorOrTheScreen)
{
    // x and y are the centre wanted for a 6000 by 2000 window: 5000, 4000 gives the corner 2000,
    // 3000. At x = 2999 the left edge would be -1, and at x = 13000 the right edge 16000, past
    // 15360. Being out on one side centres the window both ways, at 4680, 4760. An edge exactly on
    // the border, as at 3000, 1000, still counts as in.
    struct Case {
        double x, y;
        QRectF at;
    } cases[] = {
        {5000, 4000, {2000, 3000, 6000, 2000}},                  // fits
        {2999, 4000, {(15360 - 6000) / 2, (11520 - 2000) / 2, 6000, 2000}},   // out on the left
        {13000, 4000, {(15360 - 6000) / 2, (11520 - 2000) / 2, 6000, 2000}},  // out on the right
        {5000, 999, {(15360 - 6000) / 2, (11520 - 2000) / 2, 6000, 2000}},    // out at the top
        {5000, 10600, {(15360 - 6000) / 2, (11520 - 2000) / 2, 6000, 2000}},  // out at the bottom
        {3000, 1000, {0, 0, 6000, 2000}},                        // just in at the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnAnchor(c.x, c.y, 6000, 2000, 15360, 11520), c.at) << c.x << " " << c.y;
}

TEST_F(PrintDialogTest, CopiesBoxTexts)
{
    // Digits are kept in their order and the rest is dropped, so "3.5" becomes "35"; with no digit
    // left the text is "1". Zeros are not tidied away: "0" and "007" stay. The last text is an
    // Arabic-Indic digit, which does not count, so a general Unicode digit test would be wrong
    // here.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"}, {"", "1"}, {"abc", "1"}, {"12", "12"}, {"1a2b3", "123"}, {"-5", "5"}, {" 7 ", "7"},
        {"0", "0"}, {"007", "007"}, {"3.5", "35"}, {"٣", "1"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(CopiesBoxText(QString::fromUtf8(typed)), QString::fromLatin1(kept)) << typed;
}

TEST_F(PrintDialogTest, TheAccentsPaletteClosesFirst)
{
    Host().showByName(QStringLiteral("frmAccents"));
    // Without a palette on view beforehand, finding none later would prove nothing.
    ASSERT_NE(Host().find(QStringLiteral("frmAccents")), nullptr);
    bool paletteOpen = true;
    withDialog([&](CustomPrintDialog& d) {
        // Looked up while the dialog is on view, so the palette must already be gone then and not
        // only after the answer.
        paletteOpen = Host().find(QStringLiteral("frmAccents")) != nullptr;
        Click(d.Command2);
    });
    EXPECT_FALSE(paletteOpen);
}

} // namespace
