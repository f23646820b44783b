// The trainer's scores box and its printed report, as the learner meets them: the scores
// so far, the end reports of a practice and a test, and Print with its name box, the
// print dialog and the page printer (a recording printer, and once a real PDF file).
#include "VocabTestSupport.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "platform/QtPrinters.h"
#include "quizzes/vocab/VocabPrint.h"
#include "quizzes/vocab/frmSortOutTestType.h"
#include "quizzes/vocab/frmVocabTest.h"
#include "VocabTestTexts.h"
#include <QDir>
#include <QRegularExpression>
#include <set>

namespace vocabprint {

using namespace qv;
using namespace quiztest;
using vocabtest::CRLF;

namespace {

// Drives the trainer's form with real mouse clicks and checks the scores text on screen and the
// report that reaches the printer. A test opens a numbered lesson, answers some or all of its
// items, shows the scores and prints; the printed job is then read back from a recording printer
// that the fixture installs. Replies to the name box, the print dialog and the save dialog must be
// queued before the click that calls for them. The tests share the fixture's printer, its message
// list and its dialog count, so some clear the list halfway to count afresh.
class VocabPrint : public VocabTrainerTest {
protected:
    void SetUp() override
    {
        VocabTrainerTest::SetUp();
        // Comes before any print, so that a printer picked in an earlier test does not carry over
        // into this one.
        platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        // The raw pointer is taken before ownership moves to the platform. It must not be used
        // after a test installs another printer.
        printer = p.get();
        platform::setPrinter(std::move(p));
    }

    frmVocabTest* lesson(int n, const QString& name = QStringLiteral("lesson.PVL"))
    {
        return startOnText(numberedLesson(name, n));
    }
    // The point is in the widget's own coordinates, near its top left corner, so a control must be
    // larger than 5 by 5 pixels for the click to land.
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    // The learner prints: the name typed, then the dialog answered.
    void print(frmVocabTest& f, const QString& name, const QString& copies = QStringLiteral("1"))
    {
        // The name and the dialog's action are both queued before Command9 is pressed, because the
        // boxes they answer come up while that click and the pump are being handled. The copies
        // text is captured by value, so the action does not depend on the caller's string.
        messages->answer(name);
        inPrintDialog([copies](CustomPrintDialog& d) {
            d.Text1.setText(copies);
            QTest::mouseClick(d.Command1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        Click(f.Command9);
        pump();
    }
    void inPrintDialog(std::function<void(CustomPrintDialog&)> act)
    {
        // The action runs later, when this function has already returned, so act is copied into
        // the lambda rather than referred to.
        Host().deferred([this, act] {
            auto* d = Host().find<CustomPrintDialog>();
            // A missing dialog is recorded as a failure and not counted, so a test that expects
            // one dialog also fails on the count.
            if (!d) {
                ADD_FAILURE() << "no print dialog";
                return;
            }
            ++dialogs;
            act(*d);
            // A dialog that the action left open is hidden here, so that it does not stay up and
            // hold back the rest of the test.
            if (d->Visible()) Host().hide(*d);
        });
    }
    // The boxes shown, without the "Correct !!" of each right answer.
    std::vector<MessageRequest> boxes() const
    {
        std::vector<MessageRequest> v;
        for (const auto& m : messages->shown)
            if (m.prompt != QStringLiteral("Correct !!")) v.push_back(m);
        return v;
    }
    // Plays a practice to its end, the listed items answered wrongly once.
    void playToEnd(frmVocabTest& f, const std::set<int>& wrongOnce = {})
    {
        // An item is missed at most once. The right answer typed straight after "zzz" is not
        // recorded as an attempt; the item comes round again. The 70-item lesson with 24 misses
        // therefore needs 70 + 24 = 94 rounds, well within the guard of 200.
        std::set<int> missed;
        for (int guard = 0; guard < 200 && !f.session().over(); ++guard) {
            const int i = f.session().current();
            if (wrongOnce.count(i) && !missed.count(i)) {
                missed.insert(i);
                type(f, QStringLiteral("zzz"));
            }
            typeRight(f);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with a session that is not over.
        ASSERT_TRUE(f.session().over());
    }

    // Not owned: it points at the recorder handed over in SetUp.
    qvtest::RecordingPrinter* printer = nullptr;
    // Counts the print dialogs that a queued action has found, so 0 shows that printing stopped
    // before the dialog.
    int dialogs = 0;
};

TEST_F(VocabPrint, ScoresBeforeAnyAnswerShowTheSummaryWithZeros)
{
    frmVocabTest* f = lesson(12);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    EXPECT_TRUE(f->TestScoresText.Visible());
    EXPECT_TRUE(f->Command9.Visible());
    // The time comes from the form's own field, as its value depends on how long the test ran; its
    // shape is checked separately below.
    EXPECT_EQ(f->TestScoresText.Text(), "0 / 12 completed (without errors or hints).\r\n\r\n"
                                        "Questions attempted: 0 / 12\r\n\r\n"
                                        "Total attempts: 0\r\n\r\n"
                                        "Time taken (hh:mm:ss): " + f->TimeTakenText + "\r\n\r\n");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(f->TimeTakenText).hasMatch());
    // Back in the answer box: the box hides again.
    f->activateWindow();
    // Moving the focus to the answer box is what hides the scores. Qt gives a widget the focus
    // only in an active window, so the window is activated first, and the pump lets the event
    // arrive.
    f->Text1.SetFocus();
    pump();
    EXPECT_FALSE(f->TestScoresText.Visible());
    EXPECT_FALSE(f->Command9.Visible());
}

TEST_F(VocabPrint, ScoresAfterAFewAnswersListTheAttemptedItemsInOrder)
{
    SetRandomSeed(5);
    frmVocabTest* f = lesson(8);
    ASSERT_NE(f, nullptr);
    std::vector<int> attempted;
    for (int k = 0; k < 3; ++k) {
        // The item number is noted before answering, since an answer moves the session on to
        // another item.
        attempted.push_back(f->session().current());
        if (k == 1) type(*f, QStringLiteral("zzz"));
        typeRight(*f);
    }
    // The item on view now is untouched: it has no record yet.
    Click(f->ShowScoresButton);
    const QString text = f->TestScoresText.Text();
    // Four answers are typed in three rounds, yet the total is 3, because the correction after
    // "zzz" is not counted. The item answered with "zzz" counts as attempted but not as completed,
    // which gives 2 / 8 beside 3 / 8.
    EXPECT_TRUE(text.startsWith("2 / 8 completed (without errors or hints).\r\n\r\nQuestions attempted: 3 / 8\r\n\r\n"
                                "Total attempts: 3\r\n\r\n"));
    // Items are asked in a shuffled order but reported by number, so the noted numbers are sorted
    // before the head lines are compared with them.
    std::sort(attempted.begin(), attempted.end());
    QStringList heads;
    for (const QString& line : text.split(CRLF))
        if (QRegularExpression(QStringLiteral("^\\d+\\) ")).match(line).hasMatch()) heads << line;
    ASSERT_EQ(heads.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(heads[k], QStringLiteral("%1) word %1 >>> palabra %1").arg(attempted[static_cast<size_t>(k)]));
    // An item with a single recorded attempt shows its answer without a number in brackets; the
    // brackets appear from the second attempt on.
    EXPECT_TRUE(text.contains("    zzz : "));
    // Hint hides the box; so does an answer.
    Click(f->Command8);
    EXPECT_FALSE(f->TestScoresText.Visible());
    Click(f->ShowScoresButton);
    EXPECT_TRUE(f->TestScoresText.Visible());
    typeRight(*f);
    EXPECT_FALSE(f->TestScoresText.Visible());
}

TEST_F(VocabPrint, ThePracticeEndReportHoldsEveryItem)
{
    // The fixed seed makes the order of the items the same in each run.
    SetRandomSeed(9);
    frmVocabTest* f = lesson(3);
    ASSERT_NE(f, nullptr);
    playToEnd(*f, {2});
    EXPECT_TRUE(f->TestScoresText.Visible());
    EXPECT_TRUE(f->Command9.Visible());
    // The report lies over everything else in its place.
    const QWidget* box = f->TestScoresText.widget();
    // childAt gives the topmost visible child at the centre of the box. That may be a widget
    // inside the text box, so a descendant is accepted as well as the box itself.
    const QWidget* seen = f->childAt(box->mapTo(f, box->rect().center()));
    EXPECT_TRUE(seen == box || box->isAncestorOf(seen));
    const QString text = f->TestScoresText.Text();
    // Three items and one miss make 4 attempts. Item 2 still counts as completed, because it was
    // answered correctly when it came round again.
    EXPECT_TRUE(text.startsWith("3 / 3 completed (without errors or hints).\r\n\r\nQuestions attempted: 3 / 3\r\n\r\n"
                                "Total attempts: 4\r\n\r\nTime taken (hh:mm:ss): "));
    EXPECT_TRUE(text.contains("1) word 1 >>> palabra 1\r\n    palabra 1 : 100%\r\n\r\n"));
    EXPECT_TRUE(text.contains("2) word 2 >>> palabra 2 (x 2 Attempts)\r\n    [1] zzz : "));
    EXPECT_TRUE(text.contains("    [2] palabra 2 : 100%\r\n\r\n"));
    EXPECT_TRUE(text.endsWith("3) word 3 >>> palabra 3\r\n    palabra 3 : 100%\r\n\r\n"));
    EXPECT_EQ(boxes().back().prompt, QStringLiteral("End of practice session."));
    // Show Scores does nothing more once the session is over.
    Click(f->ShowScoresButton);
    EXPECT_EQ(f->TestScoresText.Text(), text);
}

TEST_F(VocabPrint, TheTestEndReportAndItsPrint)
{
    SetRandomSeed(11);
    frmVocabTest* f = lesson(6);
    ASSERT_NE(f, nullptr);
    // A case-sensitive test of 4 of the 6 pairs.
    Host().deferred([] {
        auto* d = Host().find<frmSortOutTestType>();
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->Check1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        // Each click takes one question off the test: two clicks bring 6 down to 4.
        for (int k = 0; k < 2; ++k) QTest::mouseClick(d->Command2.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d->OKButton.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    });
    Click(f->TestButton);
    pump();
    // The trainer is looked up again, because the pointer from the practice need not be the window
    // that runs the test.
    f = trainer();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->session().inTest());
    ASSERT_EQ(f->session().total(), 4);
    int k = 0;
    while (!f->session().over() && k < 10) {
        // k goes up on each round, so only the second question gets "palabra", which is just part
        // of its answer. Unlike the practice, a wrong answer here is not followed by a correction:
        // each round uses up one question, and the limit of 10 stops a session that does not end.
        if (k++ == 1) type(*f, QStringLiteral("palabra"));
        else typeRight(*f);
    }
    ASSERT_TRUE(f->session().over());
    const int total = f->session().testTotalScore();
    EXPECT_EQ(f->TestTotalScore, total);
    const QString text = f->TestScoresText.Text();
    EXPECT_TRUE(text.startsWith("Total Score = " + QString::number(total) + "%\r\n\r\nTime taken (hh:mm:ss): " +
                                f->TimeTakenText + "\r\n\r\n* Test based on 4 / 6 items.\r\n* Answers case-sensitive.\r\n\r\n"));
    // On screen an item's line starts with three blanks and a dash, on paper with four; hence the
    // different pattern for the printed lines below.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\r\n   - "))), 4);
    EXPECT_TRUE(f->Command9.Visible());
    EXPECT_EQ(boxes().back().prompt, "Your final score is " + QString::number(total) + "%");
    EXPECT_EQ(boxes().back().title, QStringLiteral("End of test."));

    print(*f, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const QStringList lines = printer->allTexts();
    EXPECT_TRUE(lines.contains(QStringLiteral("Quarvelin Play - Test Result: %1 %").arg(total)));
    EXPECT_TRUE(lines.contains(QStringLiteral("* Test based on 4 / 6 items.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("* Answers case-sensitive.")));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^    - .* : \\d+%$"))).size(), 4);
}

TEST_F(VocabPrint, APrintWithANameAndOneCopy)
{
    SetRandomSeed(2);
    frmVocabTest* f = lesson(3);
    ASSERT_NE(f, nullptr);
    playToEnd(*f);
    print(*f, QStringLiteral("Ann"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(f->ReportName, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const platform::PrintJob& job = printer->jobs[0];
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.printerName, QStringLiteral("Office Laser"));
    ASSERT_EQ(job.pages.size(), 1u);
    const QStringList t = printer->texts();
    ASSERT_GE(t.size(), 10);
    EXPECT_EQ(t[0], QStringLiteral("Name: Ann"));
    EXPECT_TRUE(t[1].contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d$")))) << t[1].toStdString();
    EXPECT_EQ(t[2], QStringLiteral("Quarvelin Play - Practice Session"));
    EXPECT_EQ(t[3], QStringLiteral("File name: lesson.PVL"));
    EXPECT_TRUE(t[4].startsWith(QStringLiteral("Time started (hh:mm:ss): ")));
    EXPECT_EQ(t[5], "Time taken (hh:mm:ss): " + f->TimeTakenText);
    EXPECT_EQ(t[6], QStringLiteral("3 / 3 completed (without errors or hints)."));
    EXPECT_EQ(t[7], QStringLiteral("Questions attempted: 3 / 3"));
    EXPECT_EQ(t[8], QStringLiteral("Total attempts: 3"));
    // Comparing the whole rest of the list shows that nothing follows the last record, and that
    // the blank lines between the records on screen do not come as printed texts.
    EXPECT_EQ(t.mid(9), QStringList({"1) word 1 >>> palabra 1", "    palabra 1 : 100%", "2) word 2 >>> palabra 2",
                                     "    palabra 2 : 100%", "3) word 3 >>> palabra 3", "    palabra 3 : 100%"}));

    // Sizes and places: the margin, right alignment to the sheet, the fonts.
    const auto& items = job.pages[0].texts;
    // The margin is 1000 units times the print scale. The scale is 1 on the recorder's usual
    // sheet, as the next line checks.
    const double m = 1000 * state().PrintScale;
    EXPECT_DOUBLE_EQ(state().PrintScale, 1.0);
    EXPECT_DOUBLE_EQ(items[0].x, m);
    EXPECT_DOUBLE_EQ(items[0].y, m);
    EXPECT_TRUE(items[0].font.bold);
    EXPECT_DOUBLE_EQ(items[0].font.size, 12);
    EXPECT_DOUBLE_EQ(items[1].y, items[0].y);
    // The probe measures text through the same printer, and must have the same font as the heading
    // lines, 12 points bold, for the widths to agree. A right-aligned line then ends at 11906 -
    // 1000 = 10906.
    platform::PagePrinter probe(*printer, QString(), QString());
    probe.setFontSize(12);
    probe.setFontBold(true);
    EXPECT_NEAR(items[1].x + probe.TextWidth(items[1].text), 11906 - m, 0.01);
    EXPECT_NEAR(items[5].x + probe.TextWidth(items[5].text), 11906 - m, 0.01);
    EXPECT_DOUBLE_EQ(items[2].font.size, 20);
    EXPECT_DOUBLE_EQ(items[9].font.size, 8);
    EXPECT_FALSE(items[9].font.bold);
    for (const auto& it : items) EXPECT_GE(it.x, m) << it.text.toStdString();
}

TEST_F(VocabPrint, ASecondPrintUnderAnotherNameCarriesTheFirstName)
{
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    typeRight(*f);
    Click(f->ShowScoresButton);
    // The first print fixes the name kept in ReportName. A later print under another name heads
    // the sheet with the new one but leaves the kept one alone.
    print(*f, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_FALSE(printer->allTexts().join(u'|').contains(QStringLiteral("originally")));
    print(*f, QStringLiteral("Bob"));
    ASSERT_EQ(printer->jobs.size(), 2u);
    const QStringList t = printer->texts();
    EXPECT_EQ(t[0], QStringLiteral("Name: Bob"));
    // The extra line sits between the heading and the title, so the title moves from place 2 to
    // place 3.
    EXPECT_EQ(t[2], QStringLiteral("*** Results originally saved in the following name: Ann"));
    EXPECT_DOUBLE_EQ(printer->jobs[1].pages[0].texts[2].font.size, 8);
    EXPECT_FALSE(printer->jobs[1].pages[0].texts[2].font.bold);
    EXPECT_EQ(t[3], QStringLiteral("Quarvelin Play - Practice Session"));
    // The scores so far: one item attempted.
    EXPECT_TRUE(t.contains(QStringLiteral("Questions attempted: 1 / 2")));
    EXPECT_EQ(f->ReportName, QStringLiteral("Ann"));
}

TEST_F(VocabPrint, TheNameIsAskedAgainWhileEmpty)
{
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    // Answers are used in the order queued: empty, blanks only, then " Cy ", which print() adds.
    // The first two bring the box back, making three boxes, and the last is trimmed to "Cy".
    messages->answer(QString());
    messages->answer(QStringLiteral("   "));
    print(*f, QStringLiteral(" Cy "));
    ASSERT_EQ(messages->shown.size(), 3u);
    for (const auto& m : messages->shown) {
        EXPECT_TRUE(m.input);
        EXPECT_EQ(m.prompt, QStringLiteral("Please type your name in the box below:"));
        EXPECT_EQ(m.title, QStringLiteral("Name to appear on results."));
    }
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->texts()[0], QStringLiteral("Name: Cy"));
}

TEST_F(VocabPrint, CancellingTheNameOrTheDialogPrintsNothing)
{
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    // A cancelled box differs from an empty answer: empty asks again, while cancelled ends the
    // print before the dialog, without keeping a name.
    messages->answer(kInputCancelled);
    Click(f->Command9);
    pump();
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    EXPECT_EQ(messages->last().title, state().ProductName);
    EXPECT_TRUE(f->ReportName.isEmpty());

    messages->answer(QStringLiteral("Ann"));
    // The steps are written out here because print() would press Command1. Command2 cancels the
    // dialog.
    inPrintDialog([](CustomPrintDialog& d) { QTest::mouseClick(d.Command2.widget(), Qt::LeftButton, {}, QPoint(5, 5)); });
    Click(f->Command9);
    pump();
    EXPECT_EQ(dialogs, 1);
    // The list was not cleared, so the two boxes of the first try are counted with the second name
    // box and its cancel message.
    ASSERT_EQ(messages->shown.size(), 4u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(VocabPrint, CopiesThePrinterRefusesComeAsOneCopy)
{
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    // With a limit of 2, a request for 3 is printed once rather than cut to 2. A request for 2
    // passes unchanged, and 0 becomes 1.
    printer->mostCopies = 2;
    print(*f, QStringLiteral("Ann"), QStringLiteral("3"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->jobs.back().copies, 1);
    print(*f, QStringLiteral("Ann"), QStringLiteral("2"));
    EXPECT_EQ(printer->jobs.back().copies, 2);
    print(*f, QStringLiteral("Ann"), QStringLiteral("0"));
    EXPECT_EQ(printer->jobs.back().copies, 1);
    EXPECT_EQ(printer->jobs.size(), 3u);
    EXPECT_EQ(boxes().size(), 3u) << "only the name boxes";
}

TEST_F(VocabPrint, APrinterFailureAbandonsTheJobWithTwoBoxes)
{
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    printer->fails = true;
    print(*f, QStringLiteral("Ann"), QStringLiteral("2"));
    EXPECT_TRUE(printer->jobs.empty());
    // The three boxes are the name, the abort message and the printer error, in that order.
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->shown[1].prompt, QStringLiteral("Exercise could not be printed. There may be an error with the printer."));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Print Aborted."));
    EXPECT_TRUE(messages->shown[1].icon.isEmpty());
    EXPECT_EQ(messages->shown[2].prompt, QStringLiteral("482: Printer error"));
    EXPECT_EQ(messages->shown[2].title, state().ProductName);
    EXPECT_EQ(messages->shown[2].icon, QStringLiteral("excl"));

    // Copies past the whole-number range are the most the dialog offers.
    printer->fails = false;
    messages->shown.clear();
    print(*f, QStringLiteral("Ann"), QStringLiteral("99999"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    // Here 99999 is held to 99, which this printer accepts, so there is no fall back to one copy.
    EXPECT_EQ(printer->jobs[0].copies, 99);
    EXPECT_EQ(messages->shown.size(), 1u) << "only the name box";
}

TEST_F(VocabPrint, WithoutAPrinterTheReportGoesIntoAPdfFile)
{
    // With no printer names and no default, the print goes to a file, and a save dialog asks
    // where.
    printer->names.clear();
    printer->defaultName.clear();
    state().DocumentsPath = folders->documents;
    QDir(folders->documents).mkpath(QStringLiteral("My Quarvelin Files"));
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);

    // Cancelled in the save dialog: nothing written.
    print(*f, QStringLiteral("Ann"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    // No answer was queued for the save dialog, which counts as cancelling it. The file name it
    // offers is the lesson's own, with its ending changed to pdf.
    ASSERT_EQ(saveDialog->requests.size(), 1u);
    const QString mine = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files"));
    EXPECT_EQ(saveDialog->requests[0].fileName, QDir(mine).filePath(QStringLiteral("lesson.pdf")));
    EXPECT_EQ(saveDialog->requests[0].filters, QStringList({"PDF (*.pdf)"}));

    // A file chosen: the report is printed into it, one copy.
    messages->shown.clear();
    const QString path = QDir(mine).filePath(QStringLiteral("report of Ann.pdf"));
    saveDialog->answers.push_back(path);
    print(*f, QStringLiteral("Ann"), QStringLiteral("3"));
    // The recorder is still installed, but the report went to the chosen file, so it holds no job.
    EXPECT_TRUE(printer->jobs.empty());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(boxes().size(), 1u) << "the name box only";
}

TEST_F(VocabPrint, ALongRecordWrapsWithFourBlanks)
{
    QString longAnswer;
    // Forty words are far wider than the sheet, so both the head line and the answer line have to
    // wrap.
    for (int w = 0; w < 40; ++w) longAnswer += QStringLiteral("respuesta%1 ").arg(w);
    longAnswer = longAnswer.trimmed();
    frmVocabTest* f = startOnText(textMatchFile(QStringLiteral("long.PVL"), {"a long one", "short"}, {longAnswer, "corto"}));
    ASSERT_NE(f, nullptr);
    playToEnd(*f);
    print(*f, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const QStringList t = printer->allTexts();
    // QStringList matches an expression against the whole string, so the pattern needs its closing
    // ".*". The item's number is left open, as the item may be 1 or 2.
    const qsizetype head = t.indexOf(QRegularExpression(QStringLiteral("^\\d\\) a long one >>> respuesta0 .*")));
    ASSERT_GE(head, 0) << t.join(u'\n').toStdString();
    // The head line and the answer line each take several lines, every continuation after four blanks.
    EXPECT_TRUE(t[head + 1].startsWith(QStringLiteral("    respuesta")));
    EXPECT_FALSE(t[head + 1].startsWith(QStringLiteral("     ")));
    QString joined = t[head];
    // Each continuation loses its four blanks and gets back the one blank at which it was broken.
    // The loop also runs on into the answer's own lines, which start the same way, so the result
    // is compared by its beginning only.
    qsizetype k = head + 1;
    while (k < t.size() && t[k].startsWith(QStringLiteral("    respuesta"))) joined += u' ' + t[k++].mid(4);
    EXPECT_TRUE(joined.startsWith(QStringLiteral("1) a long one >>> ") + longAnswer) ||
                joined.startsWith(QStringLiteral("2) a long one >>> ") + longAnswer));
    platform::PagePrinter probe(*printer, QString(), QString());
    probe.setFontSize(8);
    // The limit is the sheet's width less a margin on each side, 11906 - 2000 = 9906, measured at
    // 8 points, the size of the records.
    for (const QString& line : t.mid(head, 6)) EXPECT_LE(probe.TextWidth(line), 11906 - 2000) << line.toStdString();
}

TEST_F(VocabPrint, ALongReportBreaksBetweenBlocksNeverInsideOne)
{
    SetRandomSeed(4);
    frmVocabTest* f = lesson(70);
    ASSERT_NE(f, nullptr);
    std::set<int> wrong;
    // Every third item, 1, 4 and so on to 70, is missed once. These 24 blocks have an extra line,
    // so the page breaks have to cope with blocks of different heights.
    for (int i = 1; i <= 70; i += 3) wrong.insert(i);
    playToEnd(*f, wrong);
    print(*f, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const platform::PrintJob& job = printer->jobs[0];
    ASSERT_GE(job.pages.size(), 2u);
    // Each page after the first starts at the margin with a block's head line; the last
    // line of each page stands above the bottom margin.
    int heads = 0;
    for (size_t p = 0; p < job.pages.size(); ++p) {
        const auto& items = job.pages[p].texts;
        ASSERT_FALSE(items.empty());
        if (p > 0) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\) word ")).match(items.front().text).hasMatch())
                << items.front().text.toStdString();
            EXPECT_DOUBLE_EQ(items.front().y, 1000);
        }
        // The lowest place allowed is 16075 - 1000 = 15075, the printable height less the bottom
        // margin.
        EXPECT_LE(items.back().y, 16075 - 1000);
        for (const auto& it : items) heads += QRegularExpression(QStringLiteral("^\\d+\\) word ")).match(it.text).hasMatch();
    }
    // Exactly 70 head lines over all pages means that no block was lost or printed twice at a page
    // break.
    EXPECT_EQ(heads, 70);
}

TEST_F(VocabPrint, ASmallerSheetPrintsSmaller)
{
    // All three measures are halved together, giving a scale of 0.5. The margin then goes from
    // 1000 to 500, the 12-point heading to 6 and the 20-point title to 10.
    printer->sheet.printableWidth = 11518 / 2.0;
    printer->sheet.printableHeight = 16075 / 2.0;
    printer->sheet.width = 11906 / 2.0;
    frmVocabTest* f = lesson(2);
    ASSERT_NE(f, nullptr);
    Click(f->ShowScoresButton);
    print(*f, QStringLiteral("Ann"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_DOUBLE_EQ(state().PrintScale, 0.5);
    const auto& items = printer->jobs[0].pages[0].texts;
    EXPECT_DOUBLE_EQ(items[0].x, 500);
    EXPECT_DOUBLE_EQ(items[0].font.size, 6);
    EXPECT_DOUBLE_EQ(items[2].font.size, 10);
}

TEST_F(VocabPrint, WrappingCases)
{
    platform::PagePrinter p(*printer, QString(), QString());
    p.setFontSize(10);
    const double x = p.TextWidth(QStringLiteral("x"));
    // The half x to spare keeps rounding in the measured widths from pushing the twentieth letter
    // out.
    const double room = x * 20.5;   // twenty x's
    const QString x20(20, u'x'), x30(30, u'x');
    struct Case {
        QString text;
        // The share of the line, from its start, in which a blank is not used for breaking. In "xx
        // " and thirty x's the blank is third of twenty places, inside the first quarter, so the
        // word is cut: 17 letters stay, and 13 go on after four blanks.
        double fraction;
        // The four blanks of a continuation take up room as well, so it holds fewer letters than a
        // first line.
        QStringList lines;
    } cases[] = {
        {"xxxx xxxx", 0.25, {"xxxx xxxx"}},
        {"xxxxxxxxxx xxxxxxxxxx xxxxx", 0.25, {"xxxxxxxxxx", "    xxxxxxxxxx xxxxx"}},
        // Only a blank in the first quarter: broken inside the word.
        {"xx " + x30, 0.25, {"xx " + QString(17, u'x'), "    " + QString(13, u'x')}},
        // No blank at all.
        {x30, 0.5, {x20, "    " + QString(10, u'x')}},
        {"", 0.25, {""}},
    };
    for (const Case& c : cases) {
        const QStringList lines = vocab::WrapForPrinter(p, c.text, c.fraction, room);
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
        for (const QString& l : lines) EXPECT_LE(p.TextWidth(l), room);
    }
}

TEST_F(VocabPrint, ARealPdf)
{
    const QString path = tempPath(QStringLiteral("report.pdf"));
    // This replaces the fixture's recorder, so the test reads the file and leaves the printer
    // pointer alone.
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    frmVocabTest* f = lesson(3);
    ASSERT_NE(f, nullptr);
    playToEnd(*f);
    print(*f, QStringLiteral("Ann"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_EQ(boxes().size(), 2u) << "the end of practice and the name: no failure";
}

} // namespace

} // namespace vocabprint
