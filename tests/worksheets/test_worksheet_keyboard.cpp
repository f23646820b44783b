// Each worksheet form printed from the keyboard alone, the keys as the window system
// hands them to the window (offscreen): Tab to a type and Space, Tab to Print and Return
// or Space, Return in the copies dialog; the sheet prints and the form closes. (With the
// X display's keyboard: tests/desktop/test_tab_cycle.cpp.)
#include "KeyboardPrint.h"

namespace test_worksheet_keyboard {

class WorksheetKeyboard : public wstest::KeyboardPrintTest {};

TEST_F(WorksheetKeyboard, TabToPrintThenReturnOrSpacePrintsEveryWorksheet)
{
    wstest::PrintEveryWorksheetFromTheKeyboard(qvtest::PressInProgram, *printer);
}

} // namespace test_worksheet_keyboard

namespace test_worksheet_keyboard {

namespace {

// What the window shows around a control: its place and a few pixels more.
QImage PictureAround(qv::Form& form, const qv::VbControl& c)
{
    form.repaint();
    const QRect around = c.widget()->geometry().adjusted(-4, -4, 4, 4);
    return form.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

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
        qv::VbLabel& caption = form->Option1Label(type);
        ASSERT_TRUE(form->Option1(type).showsFocus());
        const QImage framed = PictureAround(*form, caption);
        qvtest::PressInProgram(*form, "Tab");
        ASSERT_FALSE(form->Option1(type).showsFocus());
        const QImage plain = PictureAround(*form, caption);
        // The caption's letters: what differs from the label's ground, within the label.
        const QRgb ground = plain.pixel(4, 4);
        QRect ink;
        for (int y = 4; y < plain.height() - 4; ++y)
            for (int x = 4; x < plain.width() - 4; ++x)
                if (plain.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        int frame = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (framed.pixel(x, y) != plain.pixel(x, y)) {
                    ++frame;
                    EXPECT_FALSE(ink.contains(x, y)) << "the frame runs through the caption at " << x << "," << y;
                }
        EXPECT_GT(frame, 20) << "a frame round the caption";
        // Back to it, Space chooses it.
        qvtest::PressInProgram(*form, "shift+Tab");
        ASSERT_TRUE(form->Option1(type).showsFocus());
        qvtest::PressInProgram(*form, "space");
        EXPECT_EQ(form->sheet.SheetType, type);
    }
    qv::Host().resetForTests();
}

} // namespace test_worksheet_keyboard
