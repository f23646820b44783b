/*
 * Shows the trainer's window and turns clicks and keys into calls on the session object, which
 * holds the items, the scores and the rounds. Form_Load loads the items, starts the session and
 * sets the page up for practice or for a test. After that an answer, a hint or a skip changes
 * m_session first, and the form then redraws from it, with showStep() as the common path to the
 * next item or to endSession(). The report box, the feedback panel and the test rules share one
 * place on the page, so visibility and stacking order decide which of them is seen. A restart
 * passes its mode through VocabTestMode in the program state.
 */
#include "frmVocabTest.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "VocabJudge.h"
#include "VocabLoad.h"
#include "VocabPrint.h"
#include "VocabReport.h"
#include "frmSortOutTestType.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintDialog.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include <QPainter>

namespace qv {

using namespace activity;
using vocab::CheckResult;
using vocab::Step;

namespace {

// Colours (&HBBGGRR).
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kGrey = 0x808080;
constexpr unsigned kForm = 0x188562;
constexpr unsigned kBand = 0x1DAF80;
constexpr unsigned kAnswerText = 0x404040;
// Red is the lowest byte in this order, so 0x0000FF is pure red and not blue.
constexpr unsigned kRed = 0x0000FF;

// Font sizes and margins at layout scale 1. The fitting methods multiply them by the current scale
// before use.
constexpr double kPromptFont = 24, kHintFont = 12, kPromptMargin = 240, kHintMargin = 120;

using Row = ControlRow<frmVocabTest>;
using F = frmVocabTest;

std::span<const Row> DesignTable()
{
    // PBFeedback, ExtraTestInfoLabel and TestScoresText have the same rectangle on purpose.
    // Text1HeightLabel stays hidden and serves only to measure the wrapped height of the answer.
    static const Row kDesign[] = {
        // control                    left   top    width  height  look
        {{&F::Shape8},                0,     1800,  12000, 5295,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = kBand}},
        {{&F::lblqremaining},         720,   120,   10335, 375,    {.font = 12, .bold = true, .fore = kWhite, .back = kGrey, .backStyle = 1, .front = true}},
        {{&F::Label1},                720,   960,   10455, 735,    {.font = kPromptFont, .fore = kWhite, .backStyle = 0, .hidden = true, .front = true}},
        {{&F::BigPicBackLabel},       720,   1320,  2055,  2055,   {.back = kWhite, .backStyle = 1, .caption = "", .hidden = true, .front = true}},
        {{&F::BigPic},                750,   1350,  1995,  1995,   {.stretch = true, .hidden = true, .front = true}},
        {{&F::SoundButton},           720,   1920,  1575,  855,    {.font = 14.25, .bold = true, .hidden = true, .tab = 3}},
        {{&F::Text1BackLabel},        720,   1920,  10455, 855,    {.back = kWhite, .backStyle = 1, .caption = "", .front = true}},
        {{&F::Text1},                 720,   2040,  10455, 615,    {.font = kPromptFont, .fore = kAnswerText, .back = kWhite, .border = 0, .hidden = true, .tab = 0}},
        {{&F::cmdaccent, 0},          240,   2880,  495,   495,    {.font = 12, .bold = true, .hidden = true}},
        {{&F::Command1},              10560, 2880,  615,   495,    {.font = 9.75, .bold = true, .caption = "OK", .hidden = true, .tab = 1}},
        {{&F::lblfeedback},           1560,  3840,  8535,  2295,   {.font = 12, .fore = kRed, .back = kWhite, .backStyle = 0, .wrap = true, .caption = "", .hidden = true}},
        {{&F::Line1},                 1080,  3600,  10680, 3600,   {.borderColor = kWhite}},
        {{&F::PBFeedback},            720,   3480,  10455, 3495,   {.back = kBand, .border = 0, .front = true}},
        {{&F::ExtraTestInfoLabel},    720,   3480,  10455, 3495,   {.font = 12, .fore = kWhite, .backStyle = 0, .wrap = true, .caption = "", .front = true}},
        {{&F::TestScoresText},        720,   3480,  10455, 3495,   {.font = 9.75, .fore = kWhite, .back = kBand, .hidden = true, .front = true}},
        {{&F::Text1HeightLabel},      720,   2040,  11055, 615,    {.font = kPromptFont, .wrap = true, .caption = "", .hidden = true}},
        {{&F::Image1},                0,     0,     540,   540,    {.picture = ":/quizzes/vocab/pictures/smile.svg", .hidden = true}},
        {{&F::Image2},                0,     0,     540,   540,    {.picture = ":/quizzes/vocab/pictures/sad.svg", .hidden = true}},
        {{&F::Image3},                0,     0,     540,   540,    {.picture = ":/quizzes/vocab/pictures/neutral.svg", .hidden = true}},
        {{&F::Command8},              720,   7200,  1215,  375,    {.hidden = true, .tab = 2}},
        {{&F::HintLabel},             2040,  7200,  7335,  375,    {.font = kHintFont, .fore = kWhite, .backStyle = 0, .caption = "", .front = true}},
        {{&F::Command7},              720,   7680,  1215,  375,    {.hidden = true, .tab = 4}},
        {{&F::Command9},              5280,  7680,  1215,  375,    {.hidden = true, .tab = 5}},
        {{&F::TestButton},            6600,  7680,  1215,  375,    {.tab = 6}},
        {{&F::ShowScoresButton},      7920,  7680,  1455,  375,    {.tab = 7}},
        {{&F::HelpPic},               9480,  7200,  375,   375},
        {{&F::ResizePic},             9480,  7680,  375,   375},
        {{&F::Command6},              9960,  7200,  1215,  375,    {.tab = 8}},
        {{&F::Command10},             10200, 7800,  495,   195,    {.caption = "", .holdsFocus = true}},
        {{&F::Command2},              9960,  7680,  1215,  375,    {.tab = 9}},
        {{&F::MediaPlayer1},          0,     0,     0,     0,      {.hidden = true}},
    };
    return kDesign;
}

} // namespace

frmVocabTest::frmVocabTest() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    BuildDesign(*this, DesignTable());
    // The form has to see keys before the focused control does, or Form_KeyDown could not turn
    // Enter into a check wherever the focus is.
    setKeyPreview(true);
    // The status stands in the middle of its grey bar.
    lblqremaining.setMiddle(true);

    bindFrame(&Command6, &Command2);
    framePlayer = &MediaPlayer1;
    // Restart and Close are the trainer's own: both may ask for the scores first.
    Command6.Click = [this] { Command6_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    TestButton.Click = [this] { TestButton_Click(); };
    ShowScoresButton.Click = [this] { ShowScoresButton_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    SoundButton.Click = [this] { SoundButton_Click(); };
    cmdaccent.Click = [this](int i) { cmdaccent_Click(i); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    // The panel keeps its picture: a repaint shows the last drawing.
    PBFeedback.Paint = [this](QPainter& p) {
        // The image is null until DrawVocabFeedback() has run once, and a paint may come earlier.
        if (!m_feedbackImage.isNull()) p.drawImage(QPointF(0, 0), m_feedbackImage);
    };
    // An accent button leaves the focus (and the caret) in the answer box.
    cmdaccent(0).setFocusPolicy(Qt::NoFocus);
}

void frmVocabTest::Form_Load()
{
    // The order of the steps below matters: the page is adjusted to the kind before the accent
    // buttons are made, because they line up from a template button that the adjustment moves, and
    // the buttons need the accent letters that m_session.start() collects.
    FrameHead();
    SessionStart = QDateTime::currentDateTime();
    ReportName.clear();
    Label1.setVisible(false);
    Text1.setVisible(false);
    Command1.setVisible(false);

    Command8.setCaption(AT(342));
    Command7.setCaption(AT(357));
    Command9.setCaption(AT(179));
    TestButton.setCaption(AT(358));
    ShowScoresButton.setCaption(AT(359));
    SoundButton.setCaption(AT(191));

    m_kind = MatchKindOf(state().ExerciseKindCode);
    adjustPageToKind();
    const std::optional<vocab::VocabLoad> load = vocab::LoadVocabItems();
    // A failed load leaves before the session starts and before FrameTail().
    if (!load) {
        Refuse();
        return;
    }
    // The hint word is the same text as the caption of Command8, so a recorded hint carries the
    // name the learner saw on the button.
    m_session.start(load->items, load->mode, ExerciseCharset(), AT(342));
    makeAccentButtons();
    showItem();

    // Hidden while the page is prepared; Command3_Click() or Command4_Click() shows them again.
    Label1.setVisible(false);
    Text1.setVisible(false);
    Command1.setVisible(false);
    Text1.setText(QString());
    showFeedback(QString());
    TestScoresText.setText(QString());
    TestScoresText.setVisible(false);
    Command9.setVisible(false);

    if (load->mode == vocab::SessionMode::Practice) {
        Command3_Click();
    } else {
        Command4_Click();
        // The test's page: no Test or Show Scores, Print in their place, Hint higher up;
        // the rules take the line's place.
        Line1.setVisible(false);
        PBFeedback.setVisible(false);
        TestButton.setVisible(false);
        ShowScoresButton.setVisible(false);
        // By the numbers of the design table Print lands at 7920 + 240 = 8160, and Hint moves up
        // by 375 + 240, from 7200 to 6585, with its label beside it.
        Command9.setLeft(ShowScoresButton.Left() + 240);
        Command8.setTop(Command8.Top() - (Command8.Height() + 240));
        HintLabel.setTop(Command8.Top());
    }
    FrameTail();
}

void frmVocabTest::adjustPageToKind()
{
    VbControl* beside = nullptr;
    if (m_kind == MatchKind::Picture) {
        BigPicBackLabel.setVisible(true);
        BigPic.setVisible(true);
        beside = &BigPicBackLabel;
    } else if (m_kind == MatchKind::Sound) {
        SoundButton.setVisible(true);
        beside = &SoundButton;
    }
    if (!beside) return;
    // The answer box starts beside the picture or Play and ends where OK ends.
    const double right = Command1.Left() + Command1.Width();
    // For a picture the box starts at 720 + 2055 + 120 = 2895. With OK ending at 10560 + 615 =
    // 11175 it becomes 8280 wide.
    const double left = beside->Left() + beside->Width() + 120;
    Text1.Move(left, Text1.Top(), right - left, Text1.Height());
    Text1BackLabel.Move(left, Text1BackLabel.Top(), right - left, Text1BackLabel.Height());
    // The template ends where the box begins, so the first real accent button, placed at the
    // template's right edge, lines up with the box.
    cmdaccent(0).setLeft(Text1.Left() - cmdaccent(0).Width());
}

// Button 0 is the template and carries no letter, so button k shows character k - 1. Each new
// button starts where the one before it ends.
void frmVocabTest::makeAccentButtons()
{
    const QString& chars = m_session.accentChars();
    for (int k = 1; k <= chars.size(); ++k) {
        VbCommandButton& b = cmdaccent.Load(k);
        b.setFocusPolicy(Qt::NoFocus);
        b.Move(cmdaccent(k - 1).Left() + cmdaccent(k - 1).Width(), cmdaccent(k - 1).Top());
        b.setCaption(QString(chars[k - 1]));
    }
}

void frmVocabTest::showItem()
{
    const QString& source = m_session.currentItem().source;
    switch (m_kind) {
    case MatchKind::Picture:
        ShowPictureOrPlaceholder(BigPic, source);
        break;
    case MatchKind::Sound:
        MediaPlayer1.setFileName(source);
        break;
    default:
        // The caption is set before the refit, which measures the text now in the label.
        Label1.setCaption(source);
        Label1_Change();
        break;
    }
}

QString frmVocabTest::remainingText() const
{
    const int n = m_session.remaining();
    // One remaining item takes text 346, two or more take 345. The count is the items not yet
    // done, so in practice it stays the same after a skip.
    return vocab::RemainingQuestionsText(m_sessionCaption, n, AT(n < 2 ? 346 : 345),
                                         state().ActivityLangBase.toInt());
}

QString frmVocabTest::rulesText() const
{
    return vocab::TestRulesText(m_session.currentItem().options, AT(347), AT(348), AT(349));
}

// Sets the page up for practice. Unlike the test page it shows the feedback line, as a wrong
// answer keeps the item on view.
void frmVocabTest::Command3_Click()
{
    // The blank is added here because the count is joined to the caption without a separator.
    m_sessionCaption = AT(350) + QStringLiteral(" ");
    lblqremaining.setForeColor(VbColor(kWhite));
    for (VbControl* c : std::initializer_list<VbControl*>{&Label1, &Text1, &lblfeedback, &Command1})
        c->setVisible(true);
    for (int k = 1; k <= m_session.accentChars().size(); ++k) cmdaccent(k).setVisible(true);
    // The plural even for a single item.
    lblqremaining.setCaption(vocab::RemainingQuestionsText(m_sessionCaption, m_session.total(), AT(345),
                                                           state().ActivityLangBase.toInt()));
    Command8.setVisible(true);
}

// Sets the page up for a test: the rules of the current item are shown, and lblfeedback stays
// hidden because the session moves on after each judged answer.
void frmVocabTest::Command4_Click()
{
    m_sessionCaption = AT(351) + QStringLiteral(" ");
    lblqremaining.setForeColor(VbColor(kWhite));
    for (VbControl* c : std::initializer_list<VbControl*>{&Label1, &Text1, &Command1}) c->setVisible(true);
    for (int k = 1; k <= m_session.accentChars().size(); ++k) cmdaccent(k).setVisible(true);
    // Form_Load calls this too, when the window may not be on view yet and could not take the
    // focus.
    if (Visible()) Text1.SetFocus();
    lblqremaining.setCaption(vocab::RemainingQuestionsText(m_sessionCaption, m_session.total(), AT(345),
                                                           state().ActivityLangBase.toInt()));
    ExtraTestInfoLabel.setCaption(rulesText());
    Command8.setVisible(true);
}

void frmVocabTest::showFeedback(const QString& text)
{
    // Red lines on white; no white box while there is nothing to say.
    lblfeedback.setCaption(text);
    // Back style 1 is opaque and 0 transparent, so an empty text leaves no white box.
    lblfeedback.setBackStyle(text.isEmpty() ? 0 : 1);
}

// Takes away an interim report as soon as the learner goes back to work. Once the items are all
// done the condition fails, and the final report and its Print button stay.
void frmVocabTest::hideScores()
{
    if (m_session.doneCount() != m_session.total()) {
        TestScoresText.setVisible(false);
        Command9.setVisible(false);
    }
}

void frmVocabTest::NextVocabItem() { showStep(m_session.next()); }

// Only displays: the session has already moved on when this is called. Its feedback is therefore
// empty, and the DrawVocabFeedback() call below wipes the drawing of the last answer. The clearing
// also has to come before showItem(), which fills the prompt label again.
void frmVocabTest::showStep(Step step)
{
    ExtraTestInfoLabel.setCaption(QString());
    HintLabel.setCaption(QString());
    Text1.setText(QString());
    Label1.setCaption(QString());
    showFeedback(QString());
    DrawVocabFeedback();
    if (step == Step::Ended) {
        endSession();
        return;
    }
    lblqremaining.setCaption(remainingText());
    showItem();
    if (m_session.inTest()) ExtraTestInfoLabel.setCaption(rulesText());
}

void frmVocabTest::endSession()
{
    lblqremaining.setCaption(AT(144));
    Command8.setVisible(false);
    // Print keeps the first name typed as ReportName, so clearing it lets the final report take a
    // new one.
    ReportName.clear();
    // The time is fixed here and kept in the member, so a later print shows the time on view and
    // not the time of printing.
    TimeTakenText = vocab::TimeTakenText(SessionStart, QDateTime::currentDateTime());
    const vocab::ReportData d = vocab::ReportDataOf(m_session, vocab::Counting::AtEnd);
    if (m_session.inTest()) {
        TestTotalScore = vocab::TestTotalScore(d);
        showReport(vocab::TestEndReport(d, TimeTakenText, testNotes()));
        // The report is put up before the message, so it is already in place when the message
        // closes.
        Notice(this, AT(176) + QString::number(TestTotalScore) + QStringLiteral("%"), AT(344));
    } else {
        showReport(vocab::PracticeEndReport(d, TimeTakenText));
        Notice(this, AT(343), kProductTitleWord);
    }
}

QStringList frmVocabTest::testNotes() const
{
    // The options of the first item stand for the test's.
    const ProgramState& s = state();
    const vocab::ItemOptions first{s.CaseSensitive(1) == 1, s.WholeWordsOnly(1, 1) == 1, s.WholeAnswerOnly(1, 1) == 1};
    return vocab::TestNotes(s.VocabTestItemCount, s.ItemCount.toInt(), first);
}

void frmVocabTest::showReport(const QString& text)
{
    TestScoresText.setText(text);
    Command9.setVisible(true);
    TestScoresText.setVisible(true);
    TestScoresText.ZOrder(0);   // over the feedback panel that shares its place
    // Moving the focus out of the answer box matters as well: the next time Text1 gets it, an
    // interim report is hidden.
    TestScoresText.SetFocus();
}

// The session calls judgeAndTell() from inside check(), while the judged item is still the current
// one. When check() returns MovedOn or Ended it has already called next(), so only showStep() is
// used here; NextVocabItem() would skip an item.
void frmVocabTest::Command1_Click()
{
    const CheckResult r =
        m_session.check(Text1.Text(), [this](const vocab::JudgeInput& in) { return judgeAndTell(in); });
    // An ignored answer leaves the page as it was. A refused one also returns without touching the
    // focus, but judgeAndTell() has by then cleared Skip and the feedback line.
    if (r == CheckResult::Ignored) return;
    switch (r) {
    case CheckResult::Ignored:
    case CheckResult::Refused:
        return;
    case CheckResult::Stays:
        DrawVocabFeedback();
        showFeedback(m_session.feedback(1).text);
        // Stays occurs only in practice, and Skip is offered only after a wrong answer or a hint.
        Command7.setVisible(true);
        break;
    case CheckResult::MovedOn:
        showStep(Step::Shown);
        break;
    case CheckResult::Ended:
        showStep(Step::Ended);
        break;
    }
    // After the last item this also gives Text1 the focus, yet the final report stays, because
    // hideScores() does nothing once the items are all done.
    Text1.SetFocus();
}

void frmVocabTest::Form_KeyDown(int& keyCode, int)
{
    if (keyCode != 13) return;
    // Enter checks once; the key goes no further (a focused button does not click).
    keyCode = 0;
    Command1_Click();
}

void frmVocabTest::Command8_Click()
{
    hideScores();
    HintLabel.setCaption(m_session.hint());
    HintLabel_Change();
    // A test offers no Skip, as its items are asked once.
    if (!m_session.inTest()) Command7.setVisible(true);
    Text1.SetFocus();
}

void frmVocabTest::Command7_Click()
{
    hideScores();
    const QString cr = QStringLiteral("\r\r");
    // The answer has to be shown before m_session.skip() runs, because that call changes the
    // current item.
    Notice(this, AT(352) + cr + TrimBlanks(m_session.currentItem().answers[1]) + cr + AT(353), kProductTitleWord);
    showFeedback(QString());
    Command7.setVisible(false);
    showStep(m_session.skip());
    Text1.SetFocus();
}

void frmVocabTest::ShowVocabScores()
{
    // After the end the final report is on view, and an interim one must not replace it or its
    // time.
    if (m_session.over()) return;
    TimeTakenText = vocab::TimeTakenText(SessionStart, QDateTime::currentDateTime());
    showReport(vocab::ScoresSoFarText(vocab::ReportDataOf(m_session, vocab::Counting::SoFar), TimeTakenText));
}

void frmVocabTest::printingCancelled() { ShowPrintingCancelled(this); }

void frmVocabTest::Command9_Click()
{
    QString name;
    // Asks again while the name is blank. Cancel is tested on the raw reply, before trimming can
    // alter it.
    do {
        name = InputBox2(UI(915), UI(916), QString());
        if (name == kInputCancelled) {
            printingCancelled();
            return;
        }
        name = TrimBlanks(name);
    } while (name.isEmpty());
    // The first name typed stays as ReportName until the session ends or the form loads again,
    // while typedName below is the name given for this print.
    if (ReportName.isEmpty()) ReportName = name;
    const QString copies = TrimBlanks(ShowPrintDialog(*this));
    // An empty reply from the print dialog counts as a cancel, just like leaving the name box.
    if (copies.isEmpty()) {
        printingCancelled();
        return;
    }

    const ProgramState& s = state();
    vocab::PrintedReport r;
    r.typedName = name;
    r.reportName = ReportName;
    r.reportTitle = s.AppTitle;
    r.fileName = s.ExerciseFileName;
    r.printedAt = QDateTime::currentDateTime();
    r.sessionStart = SessionStart;
    r.test = m_session.inTest();
    if (r.test) {
        // The test's report is printed once the test is over.
        r.data = vocab::ReportDataOf(m_session, vocab::Counting::AtEnd);
        r.testNotes = testNotes();
    } else {
        r.data = vocab::ReportDataOf(m_session, vocab::Counting::SoFar);
    }
    // The time of the report on view.
    r.timeTaken = TimeTakenText;

    r.copies = CopiesFromAnswer(copies);
    RunPrint(this, {s.AppTitle, s.ExerciseFileName, true}, r.copies, [&r](platform::PagePrinter& page) {
        vocab::PrintVocabReport(page, r);
        return 0;
    });
}

void frmVocabTest::ShowScoresButton_Click()
{
    if (m_session.over()) return;
    ShowVocabScores();
}

bool frmVocabTest::AskTestOptions()
{
    frmSortOutTestType& dialog = Host().load<frmSortOutTestType>();
    // Centres the dialog over this window by adding half the difference in size to each edge; the
    // dialog keeps its own width and height.
    dialog.Move(Left() + (Width() - dialog.Width()) / 2, Top() + (Height() - dialog.Height()) / 2, dialog.Width(),
                dialog.Height());
    Host().showModal(dialog);
    // The reply is copied out first, since the dialog must not be read once it is unloaded.
    const QString reply = dialog.TestTypeResponse;
    Host().unload(dialog);
    return vocab::ApplyTestTypeReply(reply);
}

void frmVocabTest::TestButton_Click()
{
    if (!AskTestOptions()) return;
    // The flag makes askScoresQuestion() return at once and makes Command6_Click() choose the test
    // mode.
    RestartIntoTest = true;
    Command6_Click();
}

QString frmVocabTest::askScoresQuestion()
{
    // No question when the scores are already on view, when nothing has been done yet, when Show
    // Scores is hidden as in a test, or on the way into a test. The empty result matches neither
    // caption the callers test for, so they simply go on.
    if (TestScoresText.Visible() || m_session.untouchedStart() || !ShowScoresButton.Visible() || RestartIntoTest)
        return QString();
    return MsgBox2(this, UI(899), kProductTitleWord, UI(623), UI(343), UI(52));
}

// The reply is the caption of the button pressed: UI(623) shows the scores instead of restarting,
// UI(52) drops the restart, and anything else goes through.
void frmVocabTest::Command6_Click()
{
    const QString answer = askScoresQuestion();
    if (answer == UI(623)) {
        ShowVocabScores();
        return;
    }
    if (answer == UI(52)) return;
    state().VocabTestMode = RestartIntoTest ? 4 : 3;
    // The flag is used up before the restart, so that a later plain Restart leads back to
    // practice.
    RestartIntoTest = false;
    Restart_Click();
}

void frmVocabTest::Command2_Click()
{
    Command10.setFocus();
    const QString answer = askScoresQuestion();
    if (answer == UI(623)) {
        ShowVocabScores();
        // Asking for the scores also keeps the window open; CloseCancelled tells
        // Form_QueryUnload() so when the close box started this.
        CloseCancelled = true;
        return;
    }
    if (answer == UI(52)) {
        CloseCancelled = true;
        Text1.SetFocus();
        return;
    }
    m_session.clearPartialPattern();
    Return_Click();
}

void frmVocabTest::Form_QueryUnload(int& cancel, int unloadMode)
{
    m_session.clearPartialPattern();
    // Comes before the test of the unload mode, so the frame is saved, where configured, for each
    // kind of unload.
    if (frameConfig().closeSavesFrame) SaveFrame();
    if (unloadMode != vbFormControlMenu) return;
    // The close box runs Close, which unloads the window itself or keeps it.
    CloseCancelled = false;
    Command2_Click();
    if (CloseCancelled) cancel = 1;
}

void frmVocabTest::SoundButton_Click()
{
    MediaPlayer1.Play();
    Text1.SetFocus();
}

void frmVocabTest::cmdaccent_Click(int index)
{
    // Setting the selected text puts the letter at the caret, or in place of the marked text.
    Text1.setSelText(cmdaccent(index).Caption());
    Text1.SetFocus();
}

// Passed to check() as its judge. It returns the verdict of JudgeAnswer() unchanged and adds what
// the learner sees on the way; in a test a right answer is not announced.
vocab::Verdict frmVocabTest::judgeAndTell(const vocab::JudgeInput& in)
{
    // A check that gets this far first clears the page (the scores and Print while the
    // session is unfinished, Skip, the feedback line), before any box is shown.
    if (m_session.doneCount() != m_session.total()) {
        TestScoresText.setVisible(false);
        Command9.setVisible(false);
    }
    Command7.setVisible(false);
    showFeedback(QString());
    vocab::Verdict v = vocab::JudgeAnswer(in);
    if (v.kind == vocab::Verdict::Kind::Right && !in.inTest) {
        // Before the next item comes: the exercise's own spelling in the box, then the box.
        m_feedbackImage.fill(VbColor(kBand));
        PBFeedback.update();
        // This does not alter what is recorded: check() took its own copy of the typed text before
        // it called the judge.
        Text1.setText(in.answer);
        MsgBox2(this, AT(187), kProductTitleWord, QStringLiteral("Okay"));
    }
    return v;
}

// Draws the feedback of slot 1 into a new image of the panel's present size, which the panel's
// Paint handler then shows. An image with a zero side would be null, hence the minimum of 1.
void frmVocabTest::DrawVocabFeedback()
{
    const QSize size(std::max(1, PBFeedback.QWidget::width()), std::max(1, PBFeedback.QWidget::height()));
    m_feedbackImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_feedbackDrawing = vocab::DrawVocabFeedback(m_feedbackImage, m_session.feedback(1), CurrentLayoutScale());
    PBFeedback.update();
}

namespace {

// The largest size from `start` down, a point at a time, at which the text is no wider
// than `room` (twips); the loop stops once the size is no longer above `floor`.
double FittedSize(const QString& text, double start, double room, double floor, bool bold)
{
    double size = start;
    QString measured = text;
    // The hidden-letter mark is a control character without a dependable width, so an X is
    // measured in its place.
    measured.replace(QChar(vocab::VocabSession::kHiddenLetter), QLatin1Char('X'));
    while (textMeasurer().TextWidth(measured, {size, bold}) > room && size > floor) size -= 1;
    // The text may still be too wide here. A start of 24 with floor 4 ends at 4 at the lowest,
    // while a start of 24.5 can end at 3.5, because the floor is tested before the step.
    return size;
}

} // namespace

void frmVocabTest::Text1_Change()
{
    const double s = CurrentLayoutScale();
    // At scale 1 and the design width the text has 10455 - 240 = 10215 twips of room. Each change
    // starts again from the full size, so the letters grow back when text is deleted.
    const double size = FittedSize(Text1.Text(), kPromptFont * s, Text1.Width() - kPromptMargin * s, 4, false);
    Text1.setFontSize(size);
    // The box's height follows the text as the measuring label wraps it, a little wider
    // than the box; the box stays centred on its white back.
    Text1HeightLabel.setFontSize(size);
    // An empty box is one line high, ready for the learner's answer.
    Text1HeightLabel.setCaption(Text1.Text().isEmpty() ? QStringLiteral("X") : Text1.Text());
    Text1HeightLabel.setWidth(Text1.Width() + 600 * s);
    Text1HeightLabel.setHeight(Text1HeightLabel.WrappedTextHeight());
    // Centres by the measured height, without the 120 added below. A height of 615 gives 1920 +
    // (855 - 615) / 2 = 2040, the top in the design table, and the box becomes 735 high.
    Text1.setTop(Text1BackLabel.Top() + (Text1BackLabel.Height() - Text1HeightLabel.Height()) / 2);
    Text1.setHeight(Text1HeightLabel.Height() + 120 * s);
    TagFontSize(Text1, size);
    TagFontSize(Text1HeightLabel, size);
    TagTop(Text1, static_cast<int>(Text1.Top()));
    TagHeight(Text1, static_cast<int>(Text1.Height()));
}

// Going back to the answer box puts an interim report away. Code that sets the focus here while
// such a report should stay would hide it.
void frmVocabTest::Text1_GotFocus() { hideScores(); }

void frmVocabTest::Label1_Change()
{
    const double s = CurrentLayoutScale();
    // Starts from the full size again, so a short prompt after a long one is not left small.
    Label1.setFontSize(kPromptFont * s);
    Label1.FitOneLine(Label1.Width() - kPromptMargin * s, 4);
}

void frmVocabTest::HintLabel_Change()
{
    const double s = CurrentLayoutScale();
    double size = kHintFont * s;
    HintLabel.setFontSize(size);
    // The caption is measured in pixels, so the room is converted at 15 twips to the pixel: at
    // scale 1, (7335 - 120) / 15 = 481 pixels.
    const double room = (HintLabel.Width() - kHintMargin * s) / 15.0;
    // From 12 the size falls a point at a time to 2 at the lowest, even if the hint is still too
    // wide.
    while (HintLabel.captionWidthPixels() > room && size - 1 > 1) {
        size -= 1;
        HintLabel.setFontSize(size);
    }
    TagFontSize(HintLabel, size);
}

void frmVocabTest::ResizeVocabTest()
{
    // The band runs from edge to edge, behind everything.
    Shape8.setLeft(0);
    Shape8.setWidth(ScaleWidth());
    // Order 1 sends the band to the back; in front it would cover the controls that lie on it.
    Shape8.ZOrder(1);
    // The stored image has the panel's old size, so it is drawn again before the texts are
    // refitted.
    DrawVocabFeedback();
    // An open report keeps the focus, because giving it to Text1 would hide an interim report on a
    // mere resize.
    if (TestScoresText.Visible()) TestScoresText.SetFocus();
    else if (Text1.Visible()) Text1.SetFocus();
    // The three fits depend on the layout scale and the control widths, so they are worked out
    // again after the size has changed.
    Text1_Change();
    Label1_Change();
    HintLabel_Change();
}

QV_REGISTER_FORM(frmVocabTest)

} // namespace qv
