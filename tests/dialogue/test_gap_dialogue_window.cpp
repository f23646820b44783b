// Gap Dialogue as a learner plays it: the lines and their gaps, typing from gap to gap,
// Check and its messages, Free word, the level buttons, Restart, Return and a dialogue
// it cannot use.
#include "DialogueTestSupport.h"
#include "support/LessonEditions.h"
#include "support/RealKeys.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "support/WindowFit.h"
#include <QDir>

namespace gapdialoguewindow {

using namespace qv;
using namespace qv::dialogue;
using namespace mixgaptest;
using namespace dialoguetest;

namespace {

const QString kGap = QStringLiteral("frmDialogueDDStart");

// Every character a quarter of its size in points wide (x 20 twips), so that a smaller
// font makes a shorter line.
class SizedMeasurer : public TextMeasurer {
public:
    double TextWidth(const QString& text, const MeasureFont& font) const override
    {
        return 5.0 * font.points * static_cast<double>(text.size());
    }
    double TextHeight(const QString&, const MeasureFont& font) const override { return 20.0 * font.points; }
};

class GapDialogueTest : public MixGapTest {
protected:
    // The page, then the Gap Dialogue tile.
    frmDialogueDDStart* Start()
    {
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        frmDialFront2* page = Host().find<frmDialFront2>();
        if (!page) return nullptr;
        Click(page->Image1(kGapDialogueTile));
        return Game();
    }
    static frmDialogueDDStart* Game() { return Host().find<frmDialogueDDStart>(); }
    static bool PageShown() { return Shown(QStringLiteral("frmDialFront2")); }
    // Types into a gap box as a learner does: it takes the focus and gets the keys, each
    // as a keyboard sends it.
    static void Type(VbTextBox& box, const QString& keys)
    {
        box.SetFocus();
        box.setSelStart(box.Text().size());
        qvtest::TypeRealKeys(box.editor(), keys);
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Whether word w of a line shows a gap box (a word that is no gap has none at all).
    static bool BoxShown(const ControlArray<VbTextBox>& boxes, int w) { return boxes.exists(w) && boxes(w).Visible(); }
};

// Line 1: "Hola, ¿qué tal?"  Line 2: "Muy bien."  Line 3: "¿Y tú?"
const QStringList kA = {"Hola, ¿qué tal?", "¿Y tú?"};
const QStringList kB = {"Muy bien."};

} // namespace

TEST_F(GapDialogueTest, LevelOneShowsTheLinesWithTheirGaps)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gap Dialogue - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(state().DialogueGapLevel, 1);
    EXPECT_EQ(f->BackColor(), activity::VbColor(16500938));
    EXPECT_EQ(f->Shape1.BackColor(), activity::VbColor(16501452));
    EXPECT_EQ(f->Label16.Caption(), QStringLiteral("Type the missing words."));
    struct Caption {
        VbCommandButton* button;
        const char* text;
    };
    for (const Caption& c : {Caption{&f->Command1, "Accents"}, Caption{&f->Command2, "Return"},
                             Caption{&f->Command3, "Check"}, Caption{&f->Command4, "Restart"},
                             Caption{&f->Command5, "Previous"}, Caption{&f->Command6, "Next"},
                             Caption{&f->Command7, "Free word"}})
        EXPECT_EQ(c.button->Caption(), QString::fromUtf8(c.text));
    // Three lines in display order, after their speakers; the rest hidden.
    EXPECT_EQ(f->Label15(0).Caption(), QStringLiteral("1 A:"));
    EXPECT_EQ(f->Label15(1).Caption(), QStringLiteral("1 B:"));
    EXPECT_EQ(f->Label15(2).Caption(), QStringLiteral("2 A:"));
    EXPECT_FALSE(f->Label15(3).Visible());
    EXPECT_DOUBLE_EQ(f->Label15(0).FontSize(), 25);
    EXPECT_LT(f->Label15(0).Top(), f->Label15(1).Top());
    // Word 1 of each line is a gap that holds its first letter; the rest are labels.
    EXPECT_TRUE(f->Text1(1).Visible());
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("H"));
    EXPECT_EQ(f->Label1(1).Caption(), QStringLiteral(", "));
    EXPECT_EQ(f->Label1(2).Caption(), QStringLiteral("¿qué ")) << "the mark that opens a word stands with it";
    EXPECT_EQ(f->Label1(3).Caption(), QStringLiteral("tal? "));
    EXPECT_FALSE(BoxShown(f->Text1, 2));
    EXPECT_EQ(f->Text2(1).Text(), QStringLiteral("M"));
    // "¿Y tú?": Y has one letter, tú is no gap at level 1.
    EXPECT_FALSE(BoxShown(f->Text3, 1));
    EXPECT_FALSE(BoxShown(f->Text3, 2));
    // Boxes and labels one after the other, from the margin.
    EXPECT_DOUBLE_EQ(f->Text1(1).Left(), 1200);
    EXPECT_DOUBLE_EQ(f->Label1(1).Left(), f->Text1(1).Left() + f->Text1(1).Width());
    EXPECT_DOUBLE_EQ(f->Text1(1).Width(), 400 + 100);
    // In front of an open first gap stands what comes before the word: here nothing.
    EXPECT_EQ(f->Label1(0).Caption(), QString());
}

// A Polish dialogue plays alike in the Polish edition and in the English one: each
// gap is a whole word, its Polish letters typed like any other, and Check finds it right.
TEST_F(GapDialogueTest, APolishDialogueGapsWholeWordsInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        state().ActivityLangBase = e.language;
        SetDialogue({QStringLiteral(u"Żółw śpi.")}, {QStringLiteral(u"Łąka kwitnie.")});
        const size_t boxes = messages->shown.size();
        frmDialogueDDStart* f = Start();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Text1(1).Text(), QStringLiteral(u"Ż"));
        EXPECT_EQ(f->Label1(1).Caption(), QStringLiteral(" ")) << "no letter of the word left outside its gap";
        EXPECT_EQ(f->Label1(2).Caption(), QStringLiteral(u"śpi. "));
        EXPECT_EQ(f->Text2(1).Text(), QStringLiteral(u"Ł"));
        Type(f->Text1(1), QStringLiteral(u"ółw"));
        Type(f->Text2(1), QStringLiteral(u"ąka"));
        Click(f->Command3);
        ASSERT_EQ(messages->shown.size(), boxes + 1);
        // The message speaks the exercise's language; the score leads it.
        EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("100%  "))) << messages->last().prompt.toStdString();
        EXPECT_FALSE(f->Text1(1).Visible());
        EXPECT_FALSE(f->Text2(1).Visible());
        Host().resetForTests();
    }
}

TEST_F(GapDialogueTest, TabIntoAGapKeepsItsGivenLetter)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    Click(f->Command6);   // level 2: two gaps on the first line
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* what;
        VbTextBox* from;
        Qt::KeyboardModifiers modifiers;
        VbTextBox* to;
        QString letters, typed;
    };
    const std::vector<Case> cases = {
        {"Tab to the next gap", &f->Text1(1), Qt::NoModifier, &f->Text1(2), "ué", "qué"},
        {"Shift+Tab back", &f->Text1(2), Qt::ShiftModifier, &f->Text1(1), "ola", "Hola"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.from->SetFocus();
        ASSERT_EQ(Focused(), c.from->editor());
        QTest::keyClick(c.from->editor(), Qt::Key_Tab, c.modifiers);
        pump();
        ASSERT_EQ(Focused(), c.to->editor());
        EXPECT_EQ(c.to->SelLength(), 0) << "the given letter is not selected";
        EXPECT_EQ(c.to->SelStart(), 1) << "the caret stands after it";
        qvtest::TypeRealKeys(c.to->editor(), c.letters);
        EXPECT_EQ(c.to->Text(), c.typed);
    }
}

TEST_F(GapDialogueTest, PlayedToItsEndWithTheKeyboard)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    // Next: level 2, every word but the third of each line.
    Click(f->Command6);
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().DialogueGapLevel, 2);
    EXPECT_EQ(f->BackColor(), activity::VbColor(9232633));
    EXPECT_TRUE(f->Text1(1).Visible());
    EXPECT_TRUE(f->Text1(2).Visible());
    EXPECT_FALSE(BoxShown(f->Text1, 3));

    // Typing the given letter again keeps one; a space ends the gap and moves on.
    Type(f->Text1(1), QStringLiteral("h"));
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("H"));
    EXPECT_EQ(f->Text1(1).SelStart(), 1);
    Type(f->Text1(1), QStringLiteral("ola"));
    f->Text1(1).setSelStart(2);
    QTest::keyClick(f->Text1(1).editor(), ' ');
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("Ho la")) << "a space inside a word stays";
    EXPECT_EQ(Focused(), f->Text1(1).editor());
    f->Text1(1).setText(QStringLiteral("H"));
    Type(f->Text1(1), QStringLiteral("ola "));
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("Hola"));
    EXPECT_EQ(Focused(), f->Text1(2).editor());
    EXPECT_EQ(f->Text1(2).SelStart(), 1);
    Type(f->Text1(2), QStringLiteral("ue "));   // wrong: "qué"
    EXPECT_EQ(Focused(), f->Text2(1).editor()) << "on to the next line's first gap";
    Type(f->Text2(1), QStringLiteral("uy "));
    Type(f->Text2(2), QStringLiteral("ien "));
    EXPECT_EQ(Focused(), f->Text3(2).editor()) << "Y has one letter and is no gap";
    Type(f->Text3(2), QStringLiteral("ú "));
    EXPECT_EQ(Focused(), f->Text3(2).editor()) << "the last gap keeps the focus";

    // Check: four of five right; the wrong box goes back to its first letter.
    Click(f->Command3);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 80%\rIncorrect answers have been removed."));
    EXPECT_EQ(messages->last().title, QStringLiteral("Some answers incorrect."));
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));
    EXPECT_FALSE(f->Text1(1).Visible());
    EXPECT_TRUE(f->Label1(1).FontUnderline());
    EXPECT_EQ(f->Label1(1).Caption(), QStringLiteral("Hola, "));
    EXPECT_DOUBLE_EQ(f->Label1(1).Left(), 1200);
    EXPECT_TRUE(f->Text1(2).Visible());
    EXPECT_EQ(f->Text1(2).Text(), QStringLiteral("q"));
    // The open gap's "¿" stands against its box, after the solved word.
    VbDrawnLabel* lead = f->LeadLabel(0, 2);
    ASSERT_NE(lead, nullptr);
    EXPECT_TRUE(lead->Visible());
    EXPECT_EQ(lead->Caption(), QStringLiteral("¿"));
    EXPECT_DOUBLE_EQ(lead->Left(), f->Label1(1).Left() + f->Label1(1).Width());
    EXPECT_DOUBLE_EQ(f->Text1(2).Left(), CLng(lead->Left() + lead->Width()));

    // The last one, and Check says all is right.
    Type(f->Text1(2), QStringLiteral("ué"));
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  Well done! All Correct!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Finished!"));
    for (int w : {1, 2})
        EXPECT_FALSE(f->Text1(w).Visible());
    EXPECT_FALSE(f->LeadLabel(0, 2)->Visible()) << "the mark went back into its word's label";
    EXPECT_EQ(f->Label1(2).Caption(), QStringLiteral("¿qué "));
    EXPECT_TRUE(f->Label3(2).FontUnderline());
    EXPECT_EQ(f->Label3(2).Caption(), QStringLiteral("tú? "));
}

namespace {

// The control that shows a frame of the keys, or null.
VbControl* Framed(Form& f)
{
    for (VbControl* c : f.controls())
        if (TakesPressKeys(c) && c != f.focusHolder() && c->showsFocus()) return c;
    return nullptr;
}

// Tab (or Shift+Tab) from where the caret is until Check is framed, at most a round's
// worth of presses.
bool TabToCheck(frmDialogueDDStart& f, bool back)
{
    for (int i = 0; i < 12 && Framed(f) != &f.Command3; ++i)
        QTest::keyClick(f.windowHandle(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return Framed(f) == &f.Command3;
}

} // namespace

// Shift+Tab from a gap frames Check; a letter typed then ends the frame and goes on in
// the gap the caret was in, where it was, and no other gap changes. Space after it is the
// space that ends the gap (the caret moves on), not Check.
TEST_F(GapDialogueTest, ALetterTypedOnAFramedCheckGoesOnInTheLearnersGap)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    Click(f->Command6);   // level 2: "Hola" and "qué" are gaps on the first line
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    Type(f->Text1(1), QStringLiteral("ol"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(f->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Framed(*f), &f->Command3) << "Shift+Tab three times frames Check";

    ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("a")));
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("Hola"));
    EXPECT_EQ(Focused(), f->Text1(1).editor());
    EXPECT_EQ(Framed(*f), nullptr) << "the letter ends Check's frame";
    EXPECT_EQ(f->Text1(2).Text(), QStringLiteral("q"));
    EXPECT_EQ(f->Text2(1).Text(), QStringLiteral("M"));

    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(messages->shown.empty()) << "Space checked";
    EXPECT_EQ(f->Text1(1).Text(), QStringLiteral("Hola"));
    EXPECT_TRUE(f->Text1(1).Visible()) << "nothing checked";
    EXPECT_EQ(Focused(), f->Text1(2).editor()) << "the space ends the gap";
}

// Check pressed from the keys (Space on Check, framed by Tab or Shift+Tab past no open
// gap) hands the caret on as a click does: back to the gap the learner was typing in while
// it is still open (a wrong word, back to its given letter); from a gap solved, on to the
// next open gap after it (round to the first from the last gap).
TEST_F(GapDialogueTest, CheckPressedFromTheKeysHandsTheCaretOnToTheNextOpenGap)
{
    struct Case {
        const char* what;
        bool firstSolved;           // "Hola" solved with a click on Check before
        int line, word;             // the gap typed in last (line from 0)
        const char* typed;          // what is typed there
        bool back;                  // Shift+Tab to Check (else Tab, round from the last gap)
        int nextLine, nextWord;     // where the caret goes after Check
        const char* nextText;       // that gap's text
    };
    const Case cases[] = {
        {"solved: on to the next gap of its line", false, 0, 1, "ola", true, 0, 2, "q"},
        {"solved: on to the next line's gap", true, 0, 2, "ué", true, 1, 1, "M"},
        {"the last gap solved: round to the first open gap", false, 2, 2, "ú", false, 0, 1, "H"},
        {"wrong: back to its given letter", false, 0, 1, "ux", true, 0, 1, "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDialogue(kA, kB);
        state().DialogueGapLevel = 0;
        frmDialogueDDStart* f = Start();
        ASSERT_NE(f, nullptr);
        Click(f->Command6);   // level 2
        pump();
        f = Game();
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
        if (c.firstSolved) {
            Type(f->Text1(1), QStringLiteral("ola"));
            Click(f->Command3);
            ASSERT_FALSE(f->Text1(1).Visible());
        }
        const size_t boxes = messages->shown.size();
        Type(f->GapBoxes(c.line)(c.word), QString::fromUtf8(c.typed));
        ASSERT_TRUE(TabToCheck(*f, c.back));
        QTest::keyClick(f->windowHandle(), Qt::Key_Space);
        EXPECT_EQ(messages->shown.size(), boxes + 1) << "Space pressed Check";
        VbTextBox& next = f->GapBoxes(c.nextLine)(c.nextWord);
        EXPECT_EQ(Focused(), next.editor()) << "the caret is not in the gap that comes next";
        EXPECT_EQ(next.Text(), QString::fromUtf8(c.nextText));
        EXPECT_EQ(Framed(*f), nullptr);
        // The learner types on there, after the given letter.
        ASSERT_TRUE(qvtest::TypeRealKeysAtFocus(QStringLiteral("x")));
        EXPECT_EQ(next.Text(), QString::fromUtf8(c.nextText) + u'x');
        Host().resetForTests();
        pump();
    }
}

TEST_F(GapDialogueTest, FreeWordGivesOneWordInDarkRedWhichNeverCountsAsRight)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    Type(f->Text1(1), QStringLiteral("ola"));   // right, not yet checked: passed over
    Click(f->Command7);
    EXPECT_TRUE(f->Text1(1).Visible());
    EXPECT_FALSE(f->Text2(1).Visible());
    EXPECT_EQ(f->Label2(1).Caption(), QStringLiteral("Muy "));
    EXPECT_EQ(f->Label2(1).ForeColor(), QColor(192, 0, 0));
    EXPECT_TRUE(messages->shown.empty());
    Click(f->Command7);   // nothing open is left without its word
    EXPECT_TRUE(messages->shown.empty());
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = 50%\rIncorrect answers have been removed."));
    EXPECT_EQ(f->Label2(1).ForeColor(), QColor(192, 0, 0));
    EXPECT_FALSE(f->Text2(1).Visible());
    // None right: no title.
    Click(f->Command4);
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("0%  No correct answers!"));
    EXPECT_EQ(messages->last().title, QString());
}

TEST_F(GapDialogueTest, TheLevelButtonsRestartAndReturn)
{
    SetDialogue(kA, kB);
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    // Previous at level 1 gives level 0: no gaps; Restart keeps it; Previous there does nothing.
    Click(f->Command5);
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().DialogueGapLevel, 0);
    EXPECT_EQ(state().GapLevelZeroKept, -1);
    EXPECT_EQ(f->BackColor(), activity::VbColor(16700067));
    EXPECT_FALSE(BoxShown(f->Text1, 1));
    EXPECT_EQ(f->Label1(1).Caption(), QStringLiteral("Hola, "));
    EXPECT_EQ(f->Label1(2).Caption(), QStringLiteral("¿qué "));
    Click(f->Command4);
    pump();
    f = Game();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().DialogueGapLevel, 0);
    Click(f->Command5);
    pump();
    EXPECT_EQ(Game(), f) << "nothing happens below level 0";
    // Check with no gaps: all right.
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  Well done! All Correct!"));
    // Next up to 3, then nothing more.
    for (int level : {1, 2, 3}) {
        Click(Game()->Command6);
        pump();
        EXPECT_EQ(state().DialogueGapLevel, level);
    }
    f = Game();
    Click(f->Command6);
    pump();
    EXPECT_EQ(Game(), f);
    EXPECT_EQ(state().DialogueGapLevel, 3);
    EXPECT_EQ(f->BackColor(), activity::VbColor(12632319));
    // Return resets the level; the page shows again and opens the game at level 1.
    Click(f->Command2);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(state().DialogueGapLevel, 0);
    EXPECT_EQ(state().GapLevelZeroKept, 0);
    Click(Host().find<frmDialFront2>()->Image1(kGapDialogueTile));
    EXPECT_EQ(state().DialogueGapLevel, 1);
}

TEST_F(GapDialogueTest, ALineOfTwentyOneWordsIsRefusedAndTheTileStaysOffered)
{
    QStringList words;
    for (int i = 0; i < 21; ++i) words << QStringLiteral("palabra");
    SetDialogue({QStringLiteral("Hola."), words.join(u' ')}, {QStringLiteral("Bien.")});
    frmDialogueDDStart* f = Start();
    EXPECT_EQ(f, nullptr);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("The maximum number of words permitted is 20"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Too many words."));
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));
    frmDialFront2* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileVisible(kGapDialogueTile));
    EXPECT_TRUE(page->Label100(kGapDialogueTile).Caption().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GapDialogueTest, AnEmptyDialogueOpensAnEmptyBoard)
{
    SetDialogue({}, {});
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(f->Label15(0).Visible());
    Click(f->Command7);
    Click(f->Command3);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("100%  Well done! All Correct!"));
}

TEST_F(GapDialogueTest, LongLinesShrinkAndFullScreenScalesTheMargins)
{
    setTextMeasurer(std::make_unique<SizedMeasurer>());
    QStringList words;
    for (int i = 0; i < 20; ++i) words << QStringLiteral("casa");
    SetDialogue({words.join(u' ')}, {QStringLiteral("Bien.")});
    state().ActivityLangBase = 1500;
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Command6.Width(), 1095 + 180);
    EXPECT_LT(f->Label1(1).FontSize(), 20) << "from 26 points, a point at a time";
    EXPECT_DOUBLE_EQ(f->Label2(1).FontSize(), 26) << "a short line keeps its size";
    const auto end = [f] {
        double right = 0;
        for (int w = 1; w <= 20; ++w) right = std::max(right, f->Label1(w).Left() + f->Label1(w).Width());
        return right;
    };
    EXPECT_LE(end(), 11000 + 1);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double scale = CurrentLayoutScale();
    EXPECT_GT(scale, 1);
    EXPECT_DOUBLE_EQ(f->Text1(1).Left(), CLng(CurrentLayoutOffsetX() + scale * 1200));
    EXPECT_LE(end(), CurrentLayoutOffsetX() + scale * 11000 + 1);
    // The close box saves nothing in full screen and runs Return.
    Act([f] { f->close(); });
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(PageShown());
}

TEST_F(GapDialogueTest, ALineOfVeryLongWordsGoesOnInRowsBelowInsideTheWindow)
{
    // Forty-letter words: too long for one row even at the smallest size.
    setTextMeasurer(nullptr);
    const QString word(40, u'm');
    QStringList line;
    for (int i = 0; i < 6; ++i) line << word;
    SetDialogue({line.join(u' '), QStringLiteral("Bien.")}, {QStringLiteral("Hola."), QStringLiteral("Adiós.")});
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        const double limit = CurrentLayoutOffsetX() + CurrentLayoutScale() * 11000 + 1;
        double lowest = 0;
        for (int w = 1; w <= 6; ++w) {
            const VbControl& shown = BoxShown(f->Text1, w) ? static_cast<const VbControl&>(f->Text1(w))
                                                           : static_cast<const VbControl&>(f->Label1(w));
            EXPECT_LE(f->Label1(w).Left() + f->Label1(w).Width(), limit) << w;
            EXPECT_LE(shown.Left() + shown.Width(), limit) << w;
            lowest = std::max(lowest, f->Label1(w).Top());
        }
        EXPECT_GT(lowest, f->Label1(1).Top()) << "the line goes on below";
        EXPECT_LT(lowest, f->Label2(1).Top()) << "above the next line";
        EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
        Click(f->ResizePic);
    }
}

TEST_F(GapDialogueTest, HelpStopsTheSoundAndTheCloseBoxSavesThePlace)
{
    const QString sound = tempPath(QStringLiteral("chat.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();
    SetDialogue(kA, kB);
    state().DialogueSoundPath = sound;
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(media->file, sound);
    Click(f->HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, state().UIText[9803]);
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Accents"));
    Click(f->Command1);
    EXPECT_TRUE(Shown(QStringLiteral("frmAccents")));

    // No position timer; the close box keeps the window's place and returns.
    EXPECT_EQ(f->Timer1.Interval(), 0);
    f->setLeft(f->Left() + 300);
    const int left = state().SavedLeft;
    Act([f] { f->close(); });
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(state().SavedLeft, left + 300);
}

// An accepted word is underlined as far as its own marks go: the mark that opens the
// next word ("¿" of "Hola, ¿qué tal?") is drawn without the underline, whether that word
// is shown or still a gap.
TEST_F(GapDialogueTest, TheUnderlineOfAnAcceptedWordStopsBeforeTheNextWordsMark)
{
    setTextMeasurer(nullptr);
    struct Case {
        const char* what;
        int language;   // the exercise's
        const char* line;
        int level;
        const char* typed;        // the rest of word 1
        const char* underlined;   // all the line draws underlined
        const char* mark;         // the next word's opening mark, not underlined
    };
    const Case cases[] = {
        {"the next word shown", 1200, "Hola, ¿qué tal?", 1, "ola", "Hola", "¿"},
        {"the next word a gap", 1200, "Hola, ¿qué tal?", 2, "ola", "Hola", "¿"},
        {"an exclamation", 1200, "Claro, ¡vamos ya!", 2, "laro", "Claro", "¡"},
        {"Polish quotes", 600, "Powiedział „dzień dobry”.", 1, "owiedział", "Powiedział", "„"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDialogue({QString::fromUtf8(c.line)}, {QStringLiteral("Bien.")});
        state().ActivityLangBase = c.language;
        state().DialogueGapLevel = c.level;
        frmDialogueDDStart* f = Start();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(state().DialogueGapLevel, c.level);
        Type(f->Text1(1), QString::fromUtf8(c.typed));
        Click(f->Command3);
        // What line 1 draws, left to right.
        std::vector<const VbDrawnLabel*> shown;
        for (int i : f->Label1.indices())
            if (f->Label1(i).Visible() && !f->Label1(i).Caption().isEmpty()) shown.push_back(&f->Label1(i));
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
        QString underlined;
        for (const VbDrawnLabel* l : shown)
            underlined += l->UnderlinedText();
        EXPECT_EQ(underlined.toStdString(), c.underlined);
        const auto mark = std::find_if(shown.begin(), shown.end(),
                                       [&](auto* l) { return l->Caption().startsWith(QString::fromUtf8(c.mark)); });
        ASSERT_NE(mark, shown.end());
        EXPECT_FALSE((*mark)->FontUnderline());
        EXPECT_EQ(mark - shown.begin(), 1) << "right after the accepted word";
        Host().resetForTests();
        state().DialogueGapLevel = 0;
    }
}

// The underline of an accepted word as the learner sees it: under its letters, and not
// on under the blank, "?" or "!" after it, at the design size and in full screen.
TEST_F(GapDialogueTest, TheUnderlineStopsAtTheWordsLastLetter)
{
    setTextMeasurer(nullptr);
    struct Case {
        const char* what;
        int language;        // the exercise's
        const char* line;    // word 1 is the gap
        const char* typed;   // the rest of word 1
        const char* word;    // as the label shows it, before its tail
    };
    const Case cases[] = {
        {"a blank", 0, "Hello my friend.", "ello", "Hello"},
        {"a question mark", 600, "Żółw? Tak, to żółw.", "ółw", "Żółw"},
        {"an exclamation mark", 900, "Genau! Danke schön.", "enau", "Genau"},
        {"a full stop", 900, "Kinder. Danke schön.", "inder", "Kinder"},
        {"a full stop in a long line", 900, "Kinder. Die Umweltfragen zu verstehen ist die Verantwortung aller.", "inder", "Kinder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDialogue({QString::fromUtf8(c.line)}, {QStringLiteral("Bien.")});
        state().ActivityLangBase = c.language;
        frmDialogueDDStart* f = Start();
        ASSERT_NE(f, nullptr);
        Type(f->Text1(1), QString::fromUtf8(c.typed));
        Click(f->Command3);
        VbDrawnLabel& label = f->Label1(1);
        ASSERT_TRUE(label.FontUnderline()) << "accepted";
        ASSERT_TRUE(label.Caption().startsWith(QString::fromUtf8(c.word))) << label.Caption().toStdString();
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            // What the label draws: the window with it, and without it.
            const QImage with = f->grab().toImage();
            label.setVisible(false);
            const QImage without = f->grab().toImage();
            label.setVisible(true);
            const QRect r(label.placeWidget()->mapTo(f, label.pixelRect().topLeft()), label.pixelRect().size());
            const QFontMetrics fm(label.controlFont().resolve(label.placeWidget()->font()));
            // Below the base line the word "Hello", "Żółw" and "Genau" draw nothing of
            // their own, nor do the blank, "?" and "!": what is drawn there is the underline.
            // (Looked at in the window's device pixels.)
            const qreal dpr = with.devicePixelRatio();
            const auto device = [dpr](qreal v) { return int(std::lround(v * dpr)); };
            const int base = device(r.top() + fm.ascent());
            const int wordWidth = fm.horizontalAdvance(QString::fromUtf8(c.word));
            const int wordEnd = device(r.left() + wordWidth);
            int underWord = 0, underTail = 0;
            for (int y = base + 1; y < device(r.bottom() + 1); ++y)
                for (int x = device(r.left()); x < device(r.right() + 1); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) ++(x < wordEnd ? underWord : underTail);
            EXPECT_GT(underWord, device(wordWidth) / 2) << "the word is underlined";
            EXPECT_EQ(underTail, 0) << "the underline runs on after \"" << c.word << "\"";
            if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
                with.save(QDir(dir).filePath(QStringLiteral("gap dialogue, %1, %2 px, %3.png").arg(QLatin1String(c.what)).arg(fm.height()).arg(QLatin1String(size))));
            Click(f->ResizePic);
        }
        Host().resetForTests();
        state().DialogueGapLevel = 0;
    }
}

// The Slovak texts widen the Next button: no two buttons of the row touch, and with a
// teacher's dialogue of twelve lines the window shows every text whole, at design size
// and in full screen (where a gap's font, scaled up to whole pixels, outgrew its box).
TEST_F(GapDialogueTest, TwelveSlovakLinesShowWholeAndTheButtonsKeepApart)
{
    setTextMeasurer(nullptr);
    state().ActivityLangBase = 1500;
    SetDialogue(Utf8List({"Dobrý deň! Predchádzajúci týždeň sme boli na nezabudnuteľnom výlete.",
                          "Ďakujem, poľnohospodár nám ukázal čučoriedkové pole pri dedine.",
                          "Obyvateľstvo našej obce je šťastnejšie, keď svieti slnko.",
                          "Kde je najkrajšia zmrzlináreň v meste? Chcem čokoládovú zmrzlinu.",
                          "Voľné miesto nájdeš pri železničnej stanici, hneď vedľa pošty.",
                          "Dôležitejšie je byť spolu, povedala Ľubica s úsmevom."}),
                Utf8List({"priraďovanie! Kde je najkrajšia zmrzlináreň v meste?",
                          "nezabudnuteľný! Voľné miesto nájdeš pri železničnej stanici.",
                          "spoločnosťami! Dôležitejšie je byť spolu.",
                          "zmrzlinárstvo! Dobrý deň! Predchádzajúci týždeň sme boli na výlete.",
                          "vysvedčeniami! Ďakujem, poľnohospodár nám ukázal pole.",
                          "čučoriedkový! Obyvateľstvo našej obce je šťastnejšie."}));
    frmDialogueDDStart* f = Start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command5.Caption(), QStringLiteral("Predchádzajúci"));
    EXPECT_EQ(f->Command6.Caption(), QStringLiteral("Ďalší"));
    EXPECT_EQ(f->Command7.Caption(), QStringLiteral("Voľné slovo"));
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
        // The row under the panel, left to right: a clear pixel or more between each two.
        const VbControl* row[] = {&f->Command1, &f->Command5, &f->Command6, &f->Command7, &f->Command3,
                                  &f->Command4, &f->Command2, &f->HelpPic, &f->ResizePic};
        for (size_t i = 1; i < std::size(row); ++i) {
            const QRect before = row[i - 1]->widget()->geometry(), after = row[i]->widget()->geometry();
            EXPECT_GE(after.left() - before.right() - 1, 2) << qvtest::ControlName(*row[i - 1]).toStdString() << " and "
                                                            << qvtest::ControlName(*row[i]).toStdString();
        }
        EXPECT_LE(row[std::size(row) - 1]->widget()->geometry().right(), f->width() - 1);
        Click(f->ResizePic);
    }
}

} // namespace gapdialoguewindow
