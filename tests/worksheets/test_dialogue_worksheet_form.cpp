// The Dialogue worksheets as a teacher meets them: the example dialogue opened as
// ./run.sh opens it, Worksheets on its page, a sheet chosen and printed through the
// print dialog, a refused sheet greying only its own type, and the way back.
#include "WorksheetTestSupport.h"
#include "support/ProgramStart.h"
#include "support/RecordingPrinter.h"
#include "dialogue/front/frmDialFront2.h"
#include "core/runtime/Random.h"
#include "platform/PagePrinter.h"
#include "worksheets/forms/frmDialWS.h"
#include <QTest>

namespace test_dialogue_worksheet_form {

using namespace qv;

namespace {

// Drives the dialogue front page and its worksheet form by clicks, from opening the example file
// to printing or refusing a sheet. The fixture starts the program with a recording printer in
// place and keeps the page, and each test opens the form from there. A click's effects are checked
// after pump() has let pending events run. Sheet type, gap level and dialogue lines sit in the
// shared program state or on the form, so the order of setting, clicking and checking matters.
class DialogueWorksheetForm : public qvtest::ProgramStartTest {
protected:
    void SetUp() override
    {
        ProgramStartTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        SetRandomSeed(68);
        platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        // The raw pointer is taken before the move, which hands ownership to the platform; it is
        // good only while this printer stays installed.
        printer = p.get();
        platform::setPrinter(std::move(p));
        Start(qvtest::ExampleFile("Market.PVD"));
        page = Host().find<frmDialFront2>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        platform::ForgetChosenPrinter();
        ProgramStartTest::TearDown();
    }
    // The Worksheets button clicked on the page.
    frmDialWS* openWorksheets()
    {
        EXPECT_TRUE(page->Command4.Visible());
        wstest::ClickThrough(*page, page->Command4);
        pump();
        // Null when no form opened, so callers assert before using the result.
        return Host().find<frmDialWS>();
    }

    qvtest::RecordingPrinter* printer = nullptr;
    frmDialFront2* page = nullptr;
};

TEST_F(DialogueWorksheetForm, TheExamplesPageOpensItsWorksheetsAndComesBack)
{
    // The second pass starts from the page the first one came back to, so it also shows that the
    // form can be opened again.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the close box" : "Return");
        frmDialWS* f = openWorksheets();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(page->Visible());
        EXPECT_EQ(f->Caption(), QStringLiteral("Dialogue Worksheets"));
        for (int t = 0; t < 10; ++t) {
            EXPECT_TRUE(f->typeOffered(t)) << t;
            EXPECT_TRUE(f->Option1(t).Visible()) << t;
            EXPECT_TRUE(f->Image1(t).hasPicture()) << "the sample of type " << t;
        }
        if (closeBox) f->close();
        else wstest::ClickThrough(*f, f->Command4);
        pump();
        // The form is gone from the host here, so f must not be used after this point.
        EXPECT_EQ(Host().find<frmDialWS>(), nullptr);
        EXPECT_TRUE(page->Visible());
    }
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(DialogueWorksheetForm, GapDialogueChosenAndPrinted)
{
    frmDialWS* f = openWorksheets();
    ASSERT_NE(f, nullptr);
    wstest::ClickThrough(*f, f->Option1Label(5));
    EXPECT_EQ(f->sheet.SheetType, 5);
    EXPECT_TRUE(f->Label4(5).Visible());
    f->headertext.setText(QStringLiteral("Year 8 - At the market"));
    // Type 5 goes with level 2, so 3 is a leftover that the sheet must not depend on.
    state().DialogueGapLevel = 3;
    // Set before the click, because the print dialog is answered while the click is being handled.
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("2"));
    wstest::ClickThrough(*f, f->Command1);
    pump();
    EXPECT_TRUE(messages->shown.empty());
    ASSERT_EQ(printer->jobs.size(), 1u);
    // Two copies are one job with a count of 2, not two jobs.
    EXPECT_EQ(printer->jobs[0].copies, 2);
    const QStringList texts = printer->texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Fill the gaps in each line of the dialogue.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Year 8 - At the market")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Quarvelin Play - Market.PVD")));
    EXPECT_EQ(texts.count(QStringLiteral("A: ")), 4);
    EXPECT_EQ(texts.count(QStringLiteral("B: ")), 4);
    // The first letter stays and a blank follows for each letter of the word: six for Buenos.
    EXPECT_TRUE(texts.contains(QStringLiteral("B______ "))) << "Buenos, gapped";
    // A finished print leaves 1, neither the 3 set above nor the 2 of type 5.
    EXPECT_EQ(state().DialogueGapLevel, 1);
    EXPECT_EQ(Host().find<frmDialWS>(), nullptr) << "a printed sheet closes its form";
    EXPECT_TRUE(page->Visible());
}

TEST_F(DialogueWorksheetForm, ALineOfTwentyOneWordsGreysOnlyTheLevelTried)
{
    QStringList words;
    for (int i = 1; i <= 21; ++i) words << QStringLiteral("palabra");
    // One word over the limit of 20, in B's second line, as the lines count from 0.
    state().DialogueLinesB[1] = words.join(u' ');
    frmDialWS* f = openWorksheets();
    ASSERT_NE(f, nullptr);
    wstest::ClickThrough(*f, f->Option1Label(5));
    state().DialogueGapLevel = 1;
    // The refusal has to come before the print dialog is shown.
    qvtest::ExpectNoPrintDialog();
    wstest::ClickThrough(*f, f->Command1);
    pump();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted per line is 20"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
    EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Okay"));
    EXPECT_TRUE(printer->jobs.empty()) << "nothing printed";
    ASSERT_EQ(Host().find<frmDialWS>(), f) << "the form stays open";
    // Unlike a finished print, which leaves 1, a refusal leaves the 2 that goes with type 5.
    EXPECT_EQ(state().DialogueGapLevel, 2) << "the level tried is kept";

    // Only Gap Dialogue 2/3 is greyed; Line Jumble is chosen.
    for (int t = 0; t <= 6; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(f->Option1(t).Enabled(), t != 5);
        EXPECT_EQ(f->Option1Label(t).Enabled(), t != 5);
        EXPECT_EQ(f->Label1(t).Enabled(), t != 5);
        EXPECT_EQ(f->Image1(t).Enabled(), t != 5);
        // Label4 marks the chosen type, so it has moved from 5 to 0.
        EXPECT_EQ(f->Label4(t).Visible(), t == 0);
    }
    EXPECT_TRUE(f->Option1(0).Value());
    EXPECT_EQ(f->sheet.SheetType, 0);
    // The greyed level is deaf to the mouse.
    wstest::ClickThrough(*f, f->Option1Label(5));
    wstest::ClickThrough(*f, f->Label1(5));
    EXPECT_EQ(f->sheet.SheetType, 0);

    // Line Jumble prints the long line whole.
    messages->shown.clear();
    // Replaces the earlier expectation that no dialog appears.
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    wstest::ClickThrough(*f, f->Command1);
    pump();
    EXPECT_TRUE(messages->shown.empty());
    ASSERT_EQ(printer->jobs.size(), 1u);
    // The texts are joined first, so the line is found even if it is printed in several pieces.
    EXPECT_TRUE(printer->texts(0).join(u' ').contains(words.join(u' ')));
}

} // namespace
} // namespace test_dialogue_worksheet_form
