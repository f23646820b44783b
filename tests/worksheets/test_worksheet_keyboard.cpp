// Each worksheet form printed from the keyboard alone, the keys as the window system
// hands them to the window (offscreen): Tab to a type and Space, Tab to Print and Return
// or Space, Return in the copies dialog; the sheet prints and the form closes. (With the
// X display's keyboard: tests/desktop/test_tab_cycle.cpp.)
#include "KeyboardPrint.h"
#include "support/CaptionFrame.h"
#include "support/RealKeys.h"
#include "support/TypedLetters.h"

namespace test_worksheet_keyboard {

class WorksheetKeyboard : public wstest::KeyboardPrintTest {};

TEST_F(WorksheetKeyboard, TabToPrintThenReturnOrSpacePrintsEveryWorksheet)
{
    wstest::PrintEveryWorksheetFromTheKeyboard(qvtest::PressInProgram, *printer);
}

} // namespace test_worksheet_keyboard

namespace test_worksheet_keyboard {

// Each worksheet form opens with the caret in its header box: a header typed at once is
// kept. A type's round button reached with Tab shows its focus where the learner sees the
// type: a frame around its caption beside the button, clear of the caption's letters;
// Space then chooses it.
TEST_F(WorksheetKeyboard, TheHeaderTakesTheLettersTypedAtOnceAndATypeTabbedToIsFramedAroundItsCaption)
{
    for (const wstest::WorksheetCase& c : wstest::kWorksheetForms) {
        SCOPED_TRACE(c.form);
        qv::WorksheetForm* form = wstest::ShownOverItsExample(c);
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Test 3"));
        EXPECT_EQ(form->headertext.Text(), QStringLiteral("Test 3")) << "the header typed at once";
        if (form->record().rows == qv::sheets::RowRule::OneSheet) continue;

        int type = -1;
        wstest::TabUntil(*form, qvtest::PressInProgram, [&](QWidget* w) {
            for (int i = 0; i < form->typeCount(); ++i)
                if (w == form->Option1(i).widget()) type = i;
            return type >= 0;
        });
        ASSERT_GE(type, 0) << "Tab reaches a type";
        const QStringList faults = qvtest::CaptionFrameProblems(*form, form->Option1(type), form->Option1Label(type), qvtest::PressInProgram);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_EQ(form->sheet.SheetType, type);
    }
    qv::Host().resetForTests();
}

// A header typed with an accent from the dead key after a Tab ("Ingl", Tab, ´ "e", "s")
// reads "Inglés" in every worksheet form: the accent's letter ends the frame Tab gave and
// lands whole in the header.
TEST_F(WorksheetKeyboard, AHeadersAccentTypedWithADeadKeyAfterATabLandsWhole)
{
    for (const wstest::WorksheetCase& c : wstest::kWorksheetForms) {
        SCOPED_TRACE(c.form);
        qv::WorksheetForm* form = wstest::ShownOverItsExample(c);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QStringLiteral("Ingl")));
        qvtest::PressInProgram(*form, "Tab");
        ASSERT_NE(QApplication::focusWidget(), form->headertext.editor()) << "Tab leaves the header";
        ASSERT_TRUE(qvtest::TypeComposingKeysAtFocus(QString::fromUtf8("\u00b4es")));
        EXPECT_EQ(form->headertext.Text(), QString::fromUtf8("Inglés"));
        EXPECT_EQ(QApplication::focusWidget(), form->headertext.editor());
        EXPECT_EQ(qvtest::FramedControl(*form), nullptr);
    }
    qv::Host().resetForTests();
}

} // namespace test_worksheet_keyboard
