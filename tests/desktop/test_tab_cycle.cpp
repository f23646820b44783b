// Tab and Shift+Tab on the keyboard of the test run's private X display with openbox
// (xdotool, through the X server, as the learner's keyboard sends them), where the window
// manager gives the keyboard to the window: round every window the program knows by
// name, each control that takes the focus from the keyboard once a round, the same
// controls back, the design's order kept, Tab from the window to the first of that order
// (support/FocusCycle.h; the same round offscreen: tests/core/test_tab_cycle.cpp). At
// the same first visit of each window, before the round, letters typed on the keyboard
// show in the first box of the design's order the learner can type into, where the
// design orders a box. And each worksheet form printed without the mouse: Tab to a type
// and Space, Tab to Print and Return or Space, Return in the copies dialog
// (worksheets/KeyboardPrint.h).
#include "StrayKeys.h"
#include "fronts/MatchFrontPage.h"
#include "quizzes/vocab/frmSortOutTestType.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "support/EveryWindow.h"
#include "support/FocusCycle.h"
#include "support/ProgramStart.h"
#include "support/RealKeys.h"
#include "core/forms/Design.h"
#include "worksheets/KeyboardPrint.h"
#include "worksheets/forms/frmTextWS.h"
#include <QGuiApplication>
#include <QScreen>

namespace tabcycledesktop {

using namespace qv;
using strayKeys::Shot;

namespace {

// Whether the window's design puts a text box in its Tab order.
bool DesignOrdersABox(const Form& window)
{
    for (const VbControl* c : window.controls())
        if (dynamic_cast<const VbTextBox*>(c) && DesignTabIndex(*c) >= 0) return true;
    return false;
}

// The first box of the design's order the learner can type into now: shown, enabled,
// not Locked, and in sight (what lies at its centre on the window is the box).
VbTextBox* FirstBoxToTypeInto(const Form& window)
{
    VbTextBox* first = nullptr;
    for (VbControl* c : window.controls()) {
        auto* box = dynamic_cast<VbTextBox*>(c);
        if (!box || DesignTabIndex(*box) < 0 || !box->isVisibleTo(&window) || !box->isEnabled() || box->Locked()) continue;
        const QWidget* top = window.childAt(box->mapTo(&window, box->rect().center()));
        if (!top || (top != box && !box->isAncestorOf(top))) continue;
        if (!first || DesignTabIndex(*box) < DesignTabIndex(*first)) first = box;
    }
    return first;
}

// Keys typed on the keyboard of the X display into the window as it stands: the fault
// when they do not show in the first box the learner can type into (none where the
// design orders no box, or none can be typed into now).
QString TypedLettersMissTheFirstBox(Form& window, const QString& letters)
{
    if (!DesignOrdersABox(window)) return {};
    VbTextBox* box = FirstBoxToTypeInto(window);
    if (!box) return {};
    if (!QTest::qWaitForWindowActive(&window, 5000)) return QStringLiteral("the window does not have the keyboard");
    // (A box that opens holding a text, the copies box's "1", has it replaced: it comes to
    // have the caret and its text selected, whatever the order of the window manager's
    // events as the window became active.)
    const bool replaces = window.formName() == QStringLiteral("CustomPrintDialog");
    const auto selected = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == box || box->isAncestorOf(f)) && box->SelLength() == box->Text().size();
    };
    if (replaces && !QTest::qWaitFor(selected, 5000))
        return QStringLiteral("the box's \"%1\" is not selected with the caret in it (%2 of it selected, the focus on %3)")
            .arg(box->Text()).arg(box->SelLength()).arg(qvtest::FocusName(window, QApplication::focusWidget()));
    const QString focus = qvtest::FocusName(window, QApplication::focusWidget());
    const ::testing::AssertionResult typed = qvtest::RunDesktopProgram(
        QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), letters});
    if (!typed) return QString::fromStdString(typed.message());
    if (QTest::qWaitFor([&] { return replaces ? box->Text() == letters : box->Text().contains(letters, Qt::CaseInsensitive); }, 3000))
        return {};
    return QStringLiteral("\"%1\" typed at load, the focus on %2, does not show in %3 (it holds \"%4\"; the focus is now on %5)")
        .arg(letters, focus, qvtest::FocusName(window, box), box->Text(), qvtest::FocusName(window, QApplication::focusWidget()));
}

} // namespace

class TabCycleOnTheDesktop : public wstest::KeyboardPrintTest {
protected:
    void SetUp() override
    {
        KeyboardPrintTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
    }
};

TEST_F(TabCycleOnTheDesktop, TabAndShiftTabOnTheKeyboardGoRoundEveryWindowAlikeAndLettersTypedAtLoadShowInItsFirstBox)
{
    QStringList problems, typing, typed;
    const QStringList unopened = qvtest::VisitEveryWindow(tempPath(QStringLiteral("windows")), [&](Form& window) {
        const QString name = window.formName();
        SCOPED_TRACE(name.toStdString());
        // (The copies dialog's box takes a number.)
        const QString letters = name == QStringLiteral("CustomPrintDialog") ? QStringLiteral("2") : QStringLiteral("la nar");
        if (const QString fault = TypedLettersMissTheFirstBox(window, letters); !fault.isEmpty())
            typing << name + QStringLiteral(": ") + fault;
        else if (DesignOrdersABox(window) && FirstBoxToTypeInto(window))
            typed << name;
        if (name == QStringLiteral("frmTextMix") || name == QStringLiteral("frmVocabTest"))
            Shot(window, name + QStringLiteral(", letters typed at load"));
        for (const QString& p : qvtest::TabCycleProblems(window, qvtest::PressOnDesktop)) problems << name + QStringLiteral(": ") + p;
    });
    if (!unopened.isEmpty()) problems << QStringLiteral("not opened: ") + unopened.join(u' ');
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " faults:\n" << problems.join(u'\n').toStdString();
    EXPECT_TRUE(typing.isEmpty()) << typing.size() << " faults:\n" << typing.join(u'\n').toStdString();
    std::cerr << "typed into at load: " << typed.join(u' ').toStdString() << std::endl;
    // The windows made for typing are among those typed into.
    for (const char* name : {"frmTextMix", "frmVocabTest", "frmTextWS", "frmPicWS", "frmDialWS", "frmMagWS", "frmMChWS",
                             "frmOneWordGuess", "frmDialGuess", "CustomPrintDialog"})
        EXPECT_TRUE(typed.contains(QString::fromLatin1(name)) || typing.join(u' ').contains(QString::fromLatin1(name)))
            << name << " was not typed into at load (typed into: " << typed.join(u' ').toStdString() << ")";
}

TEST_F(TabCycleOnTheDesktop, ATeacherPrintsEveryWorksheetFromTheKeyboard)
{
    // For looking at by eye: QV_SHOT_DIR keeps a picture of each form with the focus on
    // Print, and of the screen as the X server shows it.
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    wstest::PrintEveryWorksheetFromTheKeyboard(qvtest::PressOnDesktop, *printer, [&](WorksheetForm& form) {
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString name = form.formName() + QStringLiteral(" with the focus on Print");
        form.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        if (QScreen* screen = form.screen()) screen->grabWindow(0).save(QDir(dir).filePath(name + QStringLiteral(", the screen.png")));
    });
}

// A worksheet form opened with the caret in its header box: Tab reaches a type's round
// button, which shows its frame (for looking at by eye: QV_SHOT_DIR keeps a picture).
TEST_F(TabCycleOnTheDesktop, TabFromTheHeaderBoxFramesAWorksheetsType)
{
    qvtest::StartProgram(qvtest::ExampleFile("Food.PVL"));
    Form* shown = nullptr;
    Guarded(nullptr, [&] { shown = &Host().showByName(QStringLiteral("frmTextWS")); });
    auto* form = dynamic_cast<frmTextWS*>(shown);
    ASSERT_NE(form, nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && form->headertext.isAncestorOf(focus)) << "the caret opens on " << qvtest::FocusName(*form, focus).toStdString();
    int type = -1;
    wstest::TabUntil(*form, qvtest::PressOnDesktop, [&](QWidget* w) {
        for (int i = 0; i < form->typeCount(); ++i)
            if (form->typeOffered(i) && w == form->Option1(i).widget()) type = i;
        return type >= 0;
    });
    ASSERT_GE(type, 0) << "Tab reaches no type's button";
    EXPECT_TRUE(form->Option1(type).showsFocus()) << "the type's button tabbed to shows no frame";
    Shot(*form, QStringLiteral("frmTextWS, a type's button tabbed to"));
}

namespace {

// The vocabulary trainer, started from its tile on the page of Food's package.
class TrainerTyping : public strayKeys::KeysOnTheDisplay {
protected:
    static frmVocabTest* Trainer(const QPointer<frmVocabTest>& old = {}) { return strayKeys::NewTrainer(old); }
};

} // namespace

// Letters typed in the trainer go into its answer box as it opens, after Restart and as
// a test starts: each time a new window, whose caret is in the box.
TEST_F(TrainerTyping, LettersTypedShowInTheAnswerBoxAtLoadAfterRestartAndAtATestsStart)
{
    Start(QStringLiteral("\"%1\"").arg(qvtest::ExampleFile("food.pvl3")));
    pump();
    MatchFrontPage* page = nullptr;
    for (Form* f : Host().forms())
        if (auto* m = dynamic_cast<MatchFrontPage*>(f); m && m->isLoaded() && m->isVisible()) page = m;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Activate(*page));
    const int tile = page->tileIndex(QStringLiteral("_tra_"));
    ASSERT_TRUE(tile >= 0 && page->tileVisible(tile));
    ASSERT_TRUE(strayKeys::ClickOnScreen(*page, page->Image1(tile)));
    frmVocabTest* trainer = Trainer();
    ASSERT_NE(trainer, nullptr) << "the tile starts the trainer";
    const auto typedIn = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TypedLettersMissTheFirstBox(*trainer, QStringLiteral("la nar")).toStdString(), "");
        EXPECT_TRUE(trainer->Text1.Text().contains(QStringLiteral("la nar"))) << "the answer box holds \""
                                                                               << trainer->Text1.Text().toStdString() << '"';
    };
    typedIn("at load");

    // Restart: a new window.
    QPointer<frmVocabTest> before(trainer);
    ASSERT_TRUE(strayKeys::ClickOnScreen(*trainer, trainer->Command6));
    trainer = Trainer(before);
    ASSERT_NE(trainer, nullptr) << "Restart starts the trainer again";
    typedIn("after Restart");

    // Test, and OK in the options dialog as it comes: a test starts, in a new window.
    bool answered = false;
    trainer = strayKeys::StartATest(*trainer, answered);
    ASSERT_TRUE(answered) << "Test shows the options dialog";
    ASSERT_NE(trainer, nullptr) << "OK starts the test";
    EXPECT_EQ(state().VocabTestMode, 4) << "a test is on";
    typedIn("at a test's start");
}

} // namespace tabcycledesktop
