// Each worksheet form printed from the keyboard alone, the keys as the window system
// hands them to the window (offscreen): Tab to a type and Space, Tab to Print and Return
// or Space, Return in the copies dialog; the sheet prints and the form closes. (With the
// X display's keyboard: tests/desktop/test_tab_cycle.cpp.)
#include "KeyboardPrint.h"
#include "support/CaptionFrame.h"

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

} // namespace test_worksheet_keyboard
