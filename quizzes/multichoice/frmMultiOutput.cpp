#include "frmMultiOutput.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/LayoutTags.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using quiz::Box;

namespace {

using F = frmMultiOutput;
using Row = ControlRow<F>;
constexpr int Solid = 0, Clear = 0, Centre = 2;

// Colours of the page (&HBBGGRR).
constexpr long long kDarkGreen = 0x188562;    // top background, header band
constexpr long long kFrameGreen = 0x1D8755;   // the page's frame
constexpr long long kBarGreen = 0x1DAF80;     // bottom background, bottom bar, rule, row borders
constexpr long long kPaleGreen = 0xA4F0D8;    // title band, answer shapes
constexpr long long kQuestionGreen = 0x73E1AA;
constexpr long long kAreaGreen = 0x20935C;
constexpr long long kAreaBorder = 0xFDDFE0;
constexpr long long kText = 0x3E4A3F;
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kBlack = 0x000000;
constexpr long long kRed = 0x0000FF;
// The feedback beside a clicked answer, right or wrong: red, as the page draws it.
const QColor kFeedback(255, 0, 0);
// The description box's font and the smallest it goes to (11 pixels); more text scrolls.
constexpr double kHowToFont = 9.75, kSmallestHowToFont = 8;

constexpr int kRows = quiz::ChoiceQuiz::kRows;
const QString kWorksheet = QStringLiteral("frmMChWS");

// The page from back to front. Row 0 of the answers stands for the ten rows; the load
// makes the others.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::BGShape, 0},      0,     0,    12000, 1935,   {.border = 0, .fillStyle = Solid, .fill = kDarkGreen}},
        {{&F::BGShape, 1},      0,     7440, 12000, 3000,   {.border = 0, .fillStyle = Solid, .fill = kBarGreen}},
        {{&F::Shape2},          120,   600,  11655, 7215,   {.border = 0, .fillStyle = Solid, .fill = kFrameGreen}},
        {{&F::Shape5, 1},       120,   480,  11655, 615,    {.border = 0, .fillStyle = Solid, .fill = kFrameGreen}},
        {{&F::Shape5, 0},       120,   7320, 11655, 615,    {.border = 0, .fillStyle = Solid, .fill = kFrameGreen}},
        {{&F::Shape4, 0},       120,   120,  11655, 615,    {.border = 0, .fillStyle = Solid, .fill = kDarkGreen}},
        {{&F::Label15, 1},      240,   120,  11415, 615,    {.backStyle = Clear, .caption = ""}},
        {{&F::Label15, 0},      240,   120,  11415, 615,    {.font = 26.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}},
        {{&F::Shape3},          240,   840,  11415, 735,    {.border = 0, .fillStyle = Solid, .fill = kPaleGreen}},
        {{&F::quizlabel},       8760,  900,  1335,  420,    {.font = 8.25, .fore = kText, .backStyle = Clear, .align = Centre, .wrap = true}},
        {{&F::MediaPlayer1},    10200, 900,  1335,  615},
        {{&F::Label6},          360,   960,  3805,  375,    {.font = 15.75, .fore = kText, .backStyle = Clear}},
        {{&F::Text2},           4920,  960,  3735,  495,    {.font = kHowToFont, .fore = kText, .back = kWhite}},
        {{&F::Label7},          360,   1620, 11265, 255,    {.font = 10, .fore = kWhite, .backStyle = Clear}},
        {{&F::Shape1},          240,   1920, 11415, 1455,   {.border = 0, .fillStyle = Solid, .fill = kQuestionGreen}},
        {{&F::Image1Shape},     240,   2040, 1215,  1215,   {.borderColor = kWhite, .fillStyle = Solid, .fill = kWhite}},
        {{&F::Image1},          240,   2040, 1215,  1215,   {.stretch = true}},
        {{&F::maintextlabel},   1560,  2040, 8295,  1215,   {.font = 15.75, .fore = kBlack, .backStyle = Clear, .align = Centre, .wrap = true}},
        {{&F::MainText},        1560,  2040, 8535,  1215,   {.font = 15.75, .fore = kBlack, .back = kWhite, .align = Centre}},
        {{&F::thisqlabel},      10320, 2040, 1365,  420,    {.font = 8.25, .fore = kText, .backStyle = Clear, .align = Centre, .wrap = true}},
        {{&F::MediaPlayer2},    10320, 2640, 1335,  615},
        {{&F::Line1},           0,     3360, 12000, 3360,   {.borderColor = kBarGreen}},
        {{&F::Shape6},          240,   3480, 10335, 3855,   {.borderColor = kAreaBorder, .fillStyle = Solid, .fill = kAreaGreen}},
        {{&F::Label2Shape, 0},  240,   3510, 5260,  326,    {.borderColor = kBarGreen, .fillStyle = Solid, .fill = kPaleGreen}},
        {{&F::Label5Shape, 0},  6152,  3510, 4303,  326,    {.borderColor = kWhite, .fillStyle = Solid, .fill = kWhite}},
        {{&F::Label2, 0},       300,   3510, 5140,  326,    {.font = 13, .fore = kBlack, .backStyle = Clear, .align = Centre, .wrap = true}},
        {{&F::Label5, 0},       6212,  3510, 4183,  326,    {.font = 13, .fore = kRed, .backStyle = Clear, .wrap = true}},
        {{&F::Command1, 0},     5663,  3510, 326,   326,    {.font = 12, .bold = true, .caption = "a"}},
        {{&F::Label8},          10830, 3600, 855,   285,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label9},          10800, 3960, 600,   285,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "0"}},
        {{&F::Label10},         11400, 3960, 255,   285,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "%"}},
        {{&F::HelpPic},         10800, 6840, 375,   375,    {.stretch = true, .picture = ":/pictures/common/help.svg"}},
        {{&F::ResizePic},       11280, 6840, 375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
        {{&F::Shape4, 1},       240,   7500, 11415, 615,    {.border = 0, .fillStyle = Solid, .fill = kBarGreen}},
        {{&F::Command7},        240,   7560, 1455,  495,    {.font = 9.75, .bold = true}},
        {{&F::CoverLabel},      1740,  7560, 1215,  495,    {.back = kBarGreen, .backStyle = 1, .caption = ""}},
        {{&F::Command3},        4200,  7620, 495,   375,    {.font = 12, .bold = true, .caption = "<"}},
        {{&F::Label4},          4920,  7620, 1455,  375,    {.font = 15.75, .fore = kWhite, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Command4},        6480,  7620, 495,   375,    {.font = 12, .bold = true, .caption = ">"}},
        {{&F::Command6},        8640,  7560, 1455,  495,    {.font = 9.75, .bold = true}},
        {{&F::Command2},        10200, 7560, 1455,  495,    {.font = 9.75, .bold = true}},
    };
    return kDesign;
}

double LS() { return CurrentLayoutScale(); }

Box BoxOf(const VbControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
void MoveTo(VbControl& c, const Box& b) { c.Move(b.left, b.top, b.width, b.height); }

// A word-wrapped label that grows downwards with its text: its width, the size (the
// height follows), its width again.
void FitWrapped(VbLabel& label, double width, double size)
{
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setWidth(width);
    label.setFontSize(size);
    label.setWidth(width);
}

// A one-line label still wider than the limit leaves out the middle of its text ("…"),
// so that no word is cut off at its end; the whole text shows as its tooltip.
void ClipTo(VbLabel& label, double limit)
{
    if (label.Width() <= limit && !label.Elided())
        return;
    label.FitOneLine(limit, label.FontSize());
    label.setToolTipText(label.Elided() ? label.Caption() : QString());
}

// A one-line label shrunk 1 point at a time while wider than the limit; at the smallest
// size it leaves out the middle of its text.
void ShrinkLine(VbLabel& label, double start, double limit)
{
    label.setWordWrap(false);
    label.setAutoSize(true);
    quiz::ShrinkToWidth(start, quiz::kSmallestLineFont, limit, [&label](double size) {
        label.setFontSize(size);
        return label.Width();
    });
    ClipTo(label, limit);
}

// Shows or hides a control for the question shown; a label or shape also notes it in its
// layout tag, so that the re-layout that asked for the question leaves it so.
void SetShown(VbControl& c, bool shown)
{
    c.setVisible(shown);
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Shape)
        c.setTag(SetTagVisibleDigit(c.Tag(), shown));
}

void CentreOn(VbControl& c, double top, double height) { c.setTop(top + (height - c.Height()) / 2); }

} // namespace

frmMultiOutput::frmMultiOutput()
{
    setScaleSize(11880, 8235);
    setBackColor(DesignColour(kFrameGreen));
    BuildDesign(*this, DesignTable());
    // The design's stacking: each row in front of the rows before it, the recorder's
    // pictures on the bottom bar and the cover over them.
    for (const Row& row : DesignTable())
        row.control(*this).ZOrder(0);
    Recorder.Place(1800, 7620, 2280, 7620);
    for (VbImage* picture : {&Recorder.recbuttonimage(0), &Recorder.playbuttonimage(0), &Recorder.recbuttonimage(1),
                             &Recorder.playbuttonimage(1), &Recorder.playbuttoninactive})
        picture->ZOrder(0);
    CoverLabel.ZOrder(0);
    // The status: red on grey, placed at the record picture when a recording starts.
    VbLabel& status = Recorder.statuslabel;
    status.setFontBold(false);
    status.setFontSize(8.25);
    status.setForeColor(QColor(255, 0, 0));
    status.setBackColor(QColor(224, 224, 224));

    for (VbTextBox* box : {&Text2, &MainText})
        box->setLocked(true);
    for (VbMediaPlayer* player : {&MediaPlayer1, &MediaPlayer2})
        player->setAutoStart(false);
    // The question's sound may be named for its answer: its bar writes no name.
    MediaPlayer2.setNameShown(false);

    Command1.Click = [this](int i) { Command1_Click(i); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    HelpPic.Click = [this] { HelpPic_Click(); };
    ResizePic.Click = [this] { ResizePic_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

// ---- The load -------------------------------------------------------------------------

void frmMultiOutput::Form_Load()
{
    ProgramState& s = state();
    LoadRows();

    SetFormFonts(*this);
    HelpPic.setToolTipText(UI(80));
    ResizePic.setToolTipText(UI(444));
    s.SheetMode = QStringLiteral("pupil");

    const QString file = s.ExerciseFileName.isEmpty() ? AT(186) : s.ExerciseFileName;
    setCaption(UI(-94) + QStringLiteral(" - ") + s.AppTitle + QStringLiteral(" - ") + file);

    s.LayoutScale = 1;
    Recorder.Load();
    // From the first recording on, the status shows at the record picture's left, and a
    // re-layout keeps it there.
    Recorder.PlaceStatus = [](VbLabel& status, const VbImage& record) {
        status.setLeft(record.Left());
        status.setTop(record.Top() - 120 * LS() - status.Height());
    };
    Recorder.rewriteStatusTag = true;

    // The exercise: default feedback into the shared data, a fresh order for every question.
    Randomize();
    quiz::WriteDefaultFeedback(AT(187), AT(188));
    m_quiz = quiz::ChoiceQuiz(quiz::CurrentChoiceExercise());
    m_quiz.Deal();

    Command6.setCaption(AT(102));
    Label7.setCaption(m_quiz.exercise().instructions);
    Label8.setCaption(AT(118) + u':');
    if (s.ActivityLangBase.toInt() == 1200)
        Label8.setFontSize(10);
    KeepScoreCaptionInside();
    quizlabel.setCaption(AT(212));
    thisqlabel.setCaption(AT(213));
    ShowCounter();

    // The quiz's sound is loaded for its own player; the recorder stays covered until a
    // question brings a sound.
    const bool quizSound = !m_quiz.exercise().quizSoundName.isEmpty();
    MediaPlayer1.setEnabled(quizSound);
    MediaPlayer1.setVisible(quizSound);
    if (quizSound) {
        MediaPlayer1.setFileName(m_quiz.exercise().quizSoundPath);
        MediaPlayer1.Stop();
    }
    CoverLabel.setBackColor(Shape4(1).FillColor());
    CoverLabel.setVisible(!quizSound);
    Text2.setText(AT(287));
    FitTitleBand();
    FitInstructions();

    ShowQuestion();

    FitHeader();
    FitTitle();
    Command7.setCaption(AT(276));
    Command7.setVisible(Host().hasFactory(kWorksheet));
    Command2.setCaption(QStringLiteral("<<<   ") + AT(268));

    FinishLoadFrame(true);
    Host().show(*this);
}

void frmMultiOutput::LoadRows()
{
    for (int r = 1; r < kRows; ++r) {
        Label2Shape.Load(r);
        Label5Shape.Load(r);
        Label2.Load(r);
        Label5.Load(r);
        Command1.Load(r).setCaption(QString(QChar(char16_t(u'a' + r))));
    }
    for (int r = 0; r < kRows; ++r) {
        Label2Shape(r).setVisible(true);
        Label5Shape(r).setVisible(true);
    }
    for (int r = 0; r < kRows; ++r) {
        Label2Shape(r).ZOrder(0);
        Label5Shape(r).ZOrder(0);
    }
    for (int r = 0; r < kRows; ++r) {
        Label2(r).ZOrder(0);
        Label5(r).ZOrder(0);
        Label5(r).setForeColor(kFeedback);
        Label5(r).setFontBold(false);
        Label5(r).setFontItalic(false);
        Label2(r).setAlignment(Centre);
    }
}

void frmMultiOutput::FitTitleBand()
{
    const bool quizSound = !m_quiz.exercise().quizSoundName.isEmpty();
    if (!quizSound)
        for (VbControl* c : {static_cast<VbControl*>(&Shape3), static_cast<VbControl*>(&Label6),
                             static_cast<VbControl*>(&Text2)})
            c->ZOrder(0);
    const quiz::TitleBandPlan plan =
        quiz::PlanTitleBand(BoxOf(Shape3), Label6.Left(), quizSound ? std::optional(quizlabel.Left()) : std::nullopt);
    Label6.setWidth(plan.titleWidth);
    Text2.setLeft(plan.howToLeft);
    Text2.setWidth(plan.howToWidth);
    // The description in a legible size, whole lines that scroll.
    Text2.FitWholeText(kHowToFont * LS(), kSmallestHowToFont, 60 * LS());
    if (!quizSound)
        return;
    const double s = LS();
    const double playerWidth = MediaPlayer1.Width();
    const int size = FitFontSize(quizlabel.Caption(), playerWidth - 60 * s, Shape3.Height() - 120 * s, 8 * s, 0);
    FitWrapped(quizlabel, playerWidth, size);
    quizlabel.setLeft(Text2.Left() + Text2.Width() + 120 * s);
    quizlabel.setTop(Shape3.Top() + 60 * s + (Shape3.Height() - 120 * s - quizlabel.Height()) / 2);
}

void frmMultiOutput::FitInstructions()
{
    Label7.setFontBold(false);
    ShrinkLine(Label7, 10, Shape3.Width() - 240);
    const double gapTop = Shape3.Top() + Shape3.Height();
    CentreOn(Label7, gapTop, Shape1.Top() - gapTop);
}

void frmMultiOutput::FitHeader()
{
    VbLabel& header = Label15(0);
    const VbLabel& frame = Label15(1);
    const ProgramState& s = state();
    header.setCaption(quiz::HeaderCaption(UI(-94), s.AppTitle, s.CourseBuild, s.UnitCount, s.CurrentUnit));
    ShrinkLine(header, header.FontSize(), frame.Width() - 240);
    // Centred across the band at whatever scale.
    header.setAutoSize(false);
    header.setWidth(frame.Width());
    CentreOn(header, frame.Top(), frame.Height());
}

void frmMultiOutput::FitTitle()
{
    const double third = Label6.Width();
    Label6.setCaption(quiz::TitleCaption(m_quiz.exercise().title, state().ExerciseFileName, AT(186)));
    ShrinkLine(Label6, Label6.FontSize(), third - 30);
    CentreOn(Label6, Shape3.Top(), Shape3.Height());
}

// ---- Showing a question -----------------------------------------------------------------

void frmMultiOutput::ShowQuestion()
{
    for (int r = 0; r < kRows; ++r)
        for (VbControl* c : {static_cast<VbControl*>(&Label2(r)), static_cast<VbControl*>(&Command1(r)),
                             static_cast<VbControl*>(&Label2Shape(r)), static_cast<VbControl*>(&Label5Shape(r)),
                             static_cast<VbControl*>(&Label5(r))})
            SetShown(*c, false);
    const int m = m_quiz.rowCount();
    for (int r = 0; r < m; ++r) {
        Label2(r).setCaption(m_quiz.answer(r).text);
        Label5(r).setCaption(m_quiz.answer(r).feedback);
    }
    LayOutRows();
    ShowPicture();
    const QString& text = m_quiz.question().text;
    maintextlabel.setCaption(text);
    MainText.setText(text);
    ShowQuestionSound();
    for (int r = 0; r < m; ++r) {
        SetShown(Label2(r), true);
        SetShown(Label2Shape(r), true);
        SetShown(Command1(r), true);
        SetShown(Label5Shape(r), true);
        SetShown(Label5(r), m_quiz.feedbackShown(r));
    }
    ShowQuestionText();
}

void frmMultiOutput::LayOutRows()
{
    const int m = m_quiz.rowCount();
    std::vector<QString> answers, feedback;
    for (const quiz::ChoiceAnswer& a : m_quiz.question().answers) {
        answers.push_back(a.text);
        feedback.push_back(a.feedback);
    }
    const double s = LS();
    const quiz::AnswerRowsPlan plan = quiz::PlanAnswerRows(
        BoxOf(Shape6), m, quiz::BalanceColumns(quiz::WidestText(answers), quiz::WidestText(feedback)), s);
    for (int r = 0; r < m; ++r) {
        MoveTo(Command1(r), plan.rows[static_cast<size_t>(r)].button);
        MoveTo(Label2Shape(r), plan.rows[static_cast<size_t>(r)].answer);
        MoveTo(Label5Shape(r), plan.rows[static_cast<size_t>(r)].feedback);
    }
    const auto fit = [&](VbLabel& label, const VbShape& shape) {
        label.setFontBold(false);
        const int size = FitFontSize(label.Caption(), shape.Width() - 180 * s, shape.Height(),
                                     quiz::AnswerFontStart(m, s), 0);
        FitWrapped(label, shape.Width() - 120 * s, size);
        label.setLeft(shape.Left() + 60 * s);
        CentreOn(label, shape.Top(), shape.Height());
    };
    for (int r = 0; r < m; ++r)
        fit(Label2(r), Label2Shape(r));
    for (int r = 0; r < m; ++r)
        fit(Label5(r), Label5Shape(r));
}

void frmMultiOutput::ShowPicture()
{
    const quiz::ChoiceQuestion& q = m_quiz.question();
    const bool picture = !q.pictureName.isEmpty();
    SetShown(Image1, picture);
    SetShown(Image1Shape, picture);
    if (picture)
        ShowPictureOrPlaceholder(Image1, q.picturePath);
    else
        Image1.setPicture(QString());
}

void frmMultiOutput::ShowQuestionSound()
{
    const quiz::ChoiceQuestion& q = m_quiz.question();
    const bool sound = !q.soundName.isEmpty();
    MediaPlayer2.Stop();
    MediaPlayer2.setEnabled(sound);
    if (sound) {
        MediaPlayer2.setFileName(q.soundPath);
        MediaPlayer2.Stop();
        SetShown(CoverLabel, false);   // the recorder is there from now on
    }
    SetShown(MediaPlayer2, sound);
    SetShown(thisqlabel, sound);
}

void frmMultiOutput::ShowQuestionText()
{
    const quiz::ChoiceQuestion& q = m_quiz.question();
    const double s = LS();
    const bool picture = !q.pictureName.isEmpty();
    const bool sound = !q.soundName.isEmpty();
    const Box box = quiz::PlanQuestionBox(BoxOf(MainText), BoxOf(Shape1), BoxOf(Shape3),
                                          picture ? std::optional(BoxOf(Image1)) : std::nullopt,
                                          sound ? std::optional(MediaPlayer2.Width()) : std::nullopt, s);
    MainText.setLeft(box.left);
    MainText.setWidth(box.width);

    if (sound) {
        const double playerWidth = MediaPlayer2.Width();
        const double bandTop = Shape1.Top() + 120 * s;
        const int size = FitFontSize(thisqlabel.Caption(), playerWidth - 60 * s, MediaPlayer2.Top() - bandTop, 8 * s, 0);
        FitWrapped(thisqlabel, playerWidth, size);
        thisqlabel.setLeft(box.right() + 120 * s);
        CentreOn(thisqlabel, bandTop, MediaPlayer2.Top() - bandTop);
    }

    const int size = FitFontSize(q.text, box.width - 480 * s, box.height, 22 * s, 0);
    if (!quiz::QuestionInLabel(size, s)) {
        SetShown(maintextlabel, false);
        SetShown(MainText, true);
        return;
    }
    SetShown(MainText, false);
    FitWrapped(maintextlabel, box.width - 360 * s, size);
    maintextlabel.setLeft(box.left + 180 * s);
    CentreOn(maintextlabel, box.top, box.height);
    SetShown(maintextlabel, true);
}

// ---- The counter and the re-layout ---------------------------------------------------------

void frmMultiOutput::ShowCounter()
{
    Label4.setCaption(AT(173) + QString::number(m_quiz.current()) + AT(174) + QString::number(m_quiz.questionCount()));
    PlaceArrows();
}

// The score's caption sized to its text; one that its language makes longer than the
// room right of its design place (Spanish "Puntuación:") stands further left, ending
// where the score's "%" ends.
void frmMultiOutput::KeepScoreCaptionInside()
{
    Label8.AutoSizeEndingBy(Label10.Left() + Label10.Width());
}

void frmMultiOutput::PlaceArrows()
{
    const quiz::ArrowPlaces places = quiz::PlaceCounterArrows(Label4.Left(), Label4.Width(), Command3.Width(), LS());
    Command3.setLeft(places.less);
    Command4.setLeft(places.more);
}

void frmMultiOutput::RelayoutHook()
{
    ShowQuestion();
    for (VbLabel* label : {&Label4, &Label7})
        label->setAutoSize(true);
    KeepScoreCaptionInside();
    // An instruction line cut at its smallest size stays cut.
    ClipTo(Label7, Shape3.Width() - 240 * LS());
    // The arrows follow the counter as it is now.
    PlaceArrows();
    for (int i : {0, 1}) {
        BGShape(i).setLeft(0);
        BGShape(i).setWidth(ScaleWidth());
        BGShape(i).ZOrder(1);
    }
    Line1.setX1(0);
    Line1.setX2(ScaleWidth());
}

// ---- The learner's buttons ------------------------------------------------------------------

void frmMultiOutput::Command1_Click(int index)
{
    if (m_quiz.Click(index) == quiz::ChoiceQuiz::Judged::NoRow)
        return;
    Label5(index).setVisible(true);
    Label9.setCaption(m_quiz.ScoreText());
}

void frmMultiOutput::Command3_Click()
{
    if (!m_quiz.Previous())
        return;
    ShowCounter();
    ShowQuestion();
}

void frmMultiOutput::Command4_Click()
{
    if (!m_quiz.Next())
        return;
    ShowCounter();
    ShowQuestion();
}

void frmMultiOutput::Command6_Click()
{
    // A new load draws new orders; the shared data (with its default feedback) stays.
    m_restarting = true;
    Host().restart<frmMultiOutput>();
}

void frmMultiOutput::Command2_Click() { Host().unload(*this); }

void frmMultiOutput::Form_QueryUnload(int&, int)
{
    // The close box closes the exercise as Close does; nothing cancels it, and the
    // window frame is not saved.
}

void frmMultiOutput::Form_Unload(int&)
{
    StopPlayers();
    if (m_restarting)
        return;
    quiz::ClearChoiceExercise();
    if (state().CourseBuild)
        state().ExerciseFileName.clear();
    KindFrontPageClosing();
}

void frmMultiOutput::Command7_Click()
{
    StopPlayers();
    state().SheetMode = QStringLiteral("pupil");
    Host().showModal(Host().loadByName(kWorksheet));
}

void frmMultiOutput::HelpPic_Click()
{
    StopPlayers();
    MsgBox2(this, UI(-186), UI(284), QStringLiteral("Okay"));
}

void frmMultiOutput::StopPlayers()
{
    MediaPlayer1.Stop();
    MediaPlayer2.Stop();
}

QV_REGISTER_FORM(frmMultiOutput)

} // namespace qv
