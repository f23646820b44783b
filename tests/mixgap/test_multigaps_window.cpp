// Multi Gaps and Comprehension played as a learner plays them: opened from the Mix and
// Gap page, the answer panel of two, three and four options, wrong, right and ignored
// clicks, the answer given away, paging and clicks in the passage, the end, full
// screen, Restart, long options and questions, refusals and single games.
#include "MixGapTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/multigaps/OptionQuizWindows.h"
#include <QDir>
#include <QPlainTextEdit>
#include <cmath>

namespace multigapswindow {

using namespace qv;
using namespace qv::mixgap;
using namespace mixgaptest;

namespace {

// The sixth word carries the token for a line break, which the passage shows as a space after
// "mat." and then CR and LF. Both characters count in gap positions, so "dog" starts at 36 when
// counting from 1. Adding or removing a word before a gap shifts the positions in kGaps below.
const QStringList kStory = {"The",  "cat",   "sat",   "on",  "the", "mat.|vbCrLf|", "Then", "the",
                            "dog",  "came",  "and",   "the", "cat", "ran",          "up",   "the",
                            "tree", "while", "birds", "sang."};
// "The cat sat on the mat. \r\nThen the dog came and the cat ran up the tree while birds sang. "

constexpr int kMultiGapsTile = 18, kComprehensionTile = 22;

// One gap as a test writes it down. In these tests the first option is the word that stands in the
// passage and is right without a flag; a flag of 1 makes a further option right as well. An empty
// string is an unused slot and may stand between used ones.
struct Gap {
    std::array<QString, 4> options;
    // Character position in the passage, counted from 1: 5 is the "c" of "cat" in kStory. It may
    // also fall inside the word, as 70 does on the third letter of "tree"; the whole word still
    // becomes the gap.
    int position;
    std::array<int, 4> flags{};
};
// One comprehension question, with the same reading of options and flags as Gap. When the first
// option is empty, the first one that has text counts as right.
struct Question {
    QString text;
    std::array<QString, 4> options;
    std::array<int, 4> flags{};
};

// Four, three, two and three options (the last with a flagged fourth).
const std::vector<Gap> kGaps = {{{"cat", "dog", "cow", "pig"}, 5},
                                {{"mat", "rug", "bed", ""}, 20},
                                {{"dog", "cat", "", ""}, 36},
                                {{"tree", "bush", "", "house"}, 70, {0, 0, 0, 1}}};

// Shared set-up and helpers for both option windows. A test first fills the program state with a
// passage and a section, then opens the window, and then plays by option text, because the slot in
// which an option lands is drawn at random.
class OptionQuizTest : public MixGapTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the seed comes last, so nothing the base does with random
        // numbers can change the option orders. With the same seed, a failing test draws the same
        // orders when it is run again.
        MixGapTest::SetUp();
        SetRandomSeed(11);
    }
    // Copies the gaps into the program state. The state's tables count options and gaps from 1,
    // the vectors here from 0, hence the "- 1" in each index: option 4 of gap 4 comes from
    // gaps[3].options[3]. Entries past MultiGapCount are left as they were. Call it before the
    // window is opened.
    static void GapSection(const std::vector<Gap>& gaps)
    {
        ProgramState& s = state();
        s.MultiGapCount = static_cast<int>(gaps.size());
        for (int g = 1; g <= s.MultiGapCount; ++g) {
            for (int k = 1; k <= 4; ++k) {
                s.MultiGapOptions(k, g) = gaps[g - 1].options[static_cast<size_t>(k - 1)];
                s.MultiGapOptionOK(k, g) = gaps[g - 1].flags[static_cast<size_t>(k - 1)];
            }
            s.MultiGapPositions[g] = gaps[g - 1].position;
        }
    }
    // The comprehension counterpart of GapSection, with the same shift from indexes starting at 0
    // to indexes starting at 1. Flags left out in a test are zero, so such a question has only its
    // first filled option as the right one.
    static void QuestionSection(const std::vector<Question>& questions)
    {
        ProgramState& s = state();
        s.CompCount = static_cast<int>(questions.size());
        for (int q = 1; q <= s.CompCount; ++q) {
            s.CompQuestions[q] = questions[q - 1].text;
            for (int k = 1; k <= 4; ++k) {
                s.CompOptions(k, q) = questions[q - 1].options[static_cast<size_t>(k - 1)];
                s.CompOptionOK(k, q) = questions[q - 1].flags[static_cast<size_t>(k - 1)];
            }
        }
    }
    // The slot (1 to 4) that shows `text` for the current gap or question, as the learner reads it.
    static int SlotOf(const OptionQuizForm& f, const QString& text)
    {
        // An option sits either in a label or, when too long for that, in a text box, so both are
        // compared. Visibility is tested too, because a hidden control may still hold text from
        // another gap. The result 0 means that no slot shows the text.
        for (int s = 1; s <= 4; ++s) {
            const bool inLabel = f.answerlabel(s).Visible() && f.answerlabel(s).text() == text;
            const bool inBox = f.answertext(s).Visible() && f.answertext(s).Text() == text;
            if (f.answerback(s).Visible() && (inLabel || inBox)) return s;
        }
        return 0;
    }
    // Clicks the option by its text, wherever the draw has put it. The click goes to the cover
    // label of that slot.
    static void Choose(OptionQuizForm& f, const QString& text)
    {
        const int s = SlotOf(f, text);
        // A failed ASSERT leaves only this helper, not the test that called it. The missing option
        // is named in the message, and the later checks of the test still run without the click.
        ASSERT_GT(s, 0) << text.toStdString();
        Click(f.coverlabel(s));
    }
    // Counts the visible option boxes, which is the number of filled options of the current gap or
    // question: {"tree", "bush", "", "house"} gives 3.
    static int ShownBoxes(const OptionQuizForm& f)
    {
        int n = 0;
        for (int s = 1; s <= 4; ++s) n += f.answerback(s).Visible() ? 1 : 0;
        return n;
    }
    static void ClickPassage(OptionQuizForm& f, int position)
    {
        // The event goes to the viewport, because in Qt's scrolling editors that child widget
        // receives the mouse, not the editor itself. The character index is turned into a point
        // first, so the click follows the text as it is laid out now.
        QTest::mouseClick(f.passageBox().viewport(), Qt::LeftButton, {}, f.passageBox().PointAt(position));
    }
    // The current gap is marked by the selection of the passage box, so reading the selection
    // tells what the learner sees highlighted: the number and dots of an open gap, or the word put
    // into a done one.
    static QString Highlighted(const OptionQuizForm& f) { return f.passageBox().SelText(); }
    // Returns a copy of the drawn option order, so it can still be compared after Restart has
    // replaced the window it came from.
    static std::vector<QString> Order(const OptionQuizForm& f) { return f.quiz().item(f.Current()).shown; }
    // A help for looking at the windows by eye. Without the two environment variables it saves
    // nothing and does not wait; a variable that is unset or not a number reads as 0 milliseconds.
    // It holds no checks, so it cannot fail a test.
    static void KeepPicture(QWidget& w, const char* name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (!dir.isEmpty()) w.grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(name)));
        const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
        if (ms > 0) QTest::qWait(ms);
    }
};

} // namespace

TEST_F(OptionQuizTest, MultiGapsPlaysToTheEnd)
{
    SetPassage(kStory);
    GapSection(kGaps);
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Multi Gaps - Quarvelin Play - story.PTX"));
    // Each gap becomes a two-digit number and six dots in brackets. Only the word itself is
    // replaced: the full stop after "mat" stays outside the second mark, and the line break is
    // kept.
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The [01......] sat on the [02......]. \r\nThen the [03......] came "
                                                     "and the cat ran up the [04......] while birds sang. "));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("01"));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 0%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 0/0 = 0%"));
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->cmdAccents.Caption(), QStringLiteral("Accents"));
    EXPECT_FALSE(f->Label4.Visible());
    EXPECT_FALSE(f->MediaPlayer1.Visible());
    // The selection covers the inside of the mark without its brackets.
    EXPECT_EQ(Highlighted(*f), QStringLiteral("01......"));
    EXPECT_EQ(ShownBoxes(*f), 4);
    for (int s = 1; s <= 4; ++s) {
        // The picture is compared by address, so this tells which of the slot's own pictures is on
        // show, here the question mark.
        EXPECT_EQ(f->shownPicture(s), &f->qpic(s)) << s;
        EXPECT_EQ(f->answerlabel(s).ForeColor(), f->stateColour(SlotState::Normal));
        // The letters follow the slots, not the options: slot 1 is A and slot 4 is D, whichever
        // option was drawn there.
        EXPECT_EQ(f->Label3(s).Caption(), QString(QChar(u'A' + s - 1)));
    }

    // A wrong click crosses its box; clicking it again counts nothing.
    const int dog = SlotOf(*f, QStringLiteral("dog"));
    // The slot was noted before the click, so the checks below look at the same box even after its
    // state has changed.
    Choose(*f, QStringLiteral("dog"));
    EXPECT_EQ(f->shownPicture(dog), &f->crosspic(dog));
    EXPECT_EQ(f->answerlabel(dog).ForeColor(), f->stateColour(SlotState::Wrong));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 0%"));
    // All four marks still have their dots, so a wrong click with more than one option left writes
    // nothing into the passage.
    EXPECT_EQ(f->passageBox().Text().count(QStringLiteral("......]")), 4);
    Click(f->coverlabel(dog));
    EXPECT_EQ(f->quiz().clicks(), 1);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("01......"));
    EXPECT_EQ(QApplication::focusWidget(), f->Text1.editor()) << "the passage keeps the focus";

    // A right click ticks its box and writes the option into the passage.
    const int cat = SlotOf(*f, QStringLiteral("cat"));
    Choose(*f, QStringLiteral("cat"));
    EXPECT_EQ(f->shownPicture(cat), &f->tickpic(cat));
    EXPECT_EQ(f->answerlabel(cat).ForeColor(), f->stateColour(SlotState::Right));
    // The number stays in its brackets and loses the dots, and the chosen word follows after a
    // space. The text therefore changes length, and places in it must be looked up again after an
    // answer.
    EXPECT_TRUE(f->passageBox().Text().startsWith(QStringLiteral("The [01] cat sat on the [02......].")));
    EXPECT_EQ(Highlighted(*f), QStringLiteral("cat"));
    // One right click out of two gives 50%. "Correct first time" counts done gaps instead: one gap
    // is done, but the wrong click came first, so it stands at 0/1.
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 50%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 0/1 = 0%"));
    for (int s = 1; s <= 4; ++s)
        if (s != cat && s != dog) EXPECT_EQ(f->shownPicture(s), nullptr) << "no question marks on a done gap";
    // A done gap counts nothing.
    Choose(*f, QStringLiteral("cow"));
    EXPECT_EQ(f->quiz().clicks(), 2);

    // "<" on the first gap stays; ">" goes on, its slot states kept per gap.
    Click(f->cmdPrevious);
    EXPECT_EQ(f->Current(), 1);
    Click(f->cmdNext);
    EXPECT_EQ(f->Current(), 2);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("02"));
    EXPECT_EQ(Highlighted(*f), QStringLiteral("02......"));
    EXPECT_EQ(ShownBoxes(*f), 3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(f->shownPicture(s), &f->qpic(s));
    Choose(*f, QStringLiteral("mat"));
    // "mat" was right at the first click, so one of the two done gaps counts. The score does not
    // enter into this figure.
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 1/2 = 50%"));

    // A click in the fourth mark makes it current; the flagged option is right too and
    // its own text goes in.
    ClickPassage(*f, f->passageBox().Text().indexOf(QStringLiteral("[04")) + 3);
    // The click jumped from gap 2 to gap 4 and left gap 3 open, so gaps need not be answered in
    // order.
    EXPECT_EQ(f->Current(), 4);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("04"));
    EXPECT_EQ(Highlighted(*f), QStringLiteral("04......"));
    Choose(*f, QStringLiteral("house"));
    // The passage has "tree" here, yet "house" is written in: the text of the option clicked is
    // used, not the first option.
    EXPECT_TRUE(f->passageBox().Text().contains(QStringLiteral("up the [04] house while")));
    // A click outside every mark keeps the current gap.
    ClickPassage(*f, 1);
    EXPECT_EQ(f->Current(), 4);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("house"));

    // The two-option gap: one wrong click gives the other away.
    Click(f->cmdPrevious);
    // From gap 4 "<" goes to gap 3, the one before it in number, and not back to gap 2, which was
    // current before the jump.
    EXPECT_EQ(f->Current(), 3);
    EXPECT_EQ(ShownBoxes(*f), 2);
    EXPECT_FALSE(f->Label3(3).Visible());
    // The slot of the right option is looked up before the wrong click, since it is this box, not
    // the clicked one, that must turn blue.
    const int right = SlotOf(*f, QStringLiteral("dog"));
    Choose(*f, QStringLiteral("cat"));
    EXPECT_EQ(f->shownPicture(right), &f->bluepic(right));
    EXPECT_EQ(f->answerlabel(right).ForeColor(), f->stateColour(SlotState::Revealed));
    EXPECT_TRUE(f->passageBox().Text().contains(QStringLiteral("Then the [03] dog came")));
    // The clicks so far are dog, cat, mat, house and cat, of which three were right: 3/5 = 60%.
    // Giving the answer away adds neither a click nor a right one.
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 60%"));   // 3 of 5
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 2/4 = 50%"));
    // The end comes when the last open gap is done, here number 3 and not number 4. It is told by
    // a label alone; no message box may appear.
    EXPECT_TRUE(f->Label4.Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("Finished!"));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The [01] cat sat on the [02] mat. \r\nThen the [03] dog came and "
                                                     "the cat ran up the [04] house while birds sang. "));
    // Paging goes on after the end.
    Click(f->cmdPrevious);
    EXPECT_EQ(f->Current(), 2);
    EXPECT_EQ(Highlighted(*f), QStringLiteral("mat"));

    // Return closes the window, so f must not be used from here on. The checks ask the host
    // instead.
    Click(f->Command3);
    EXPECT_EQ(Host().find<frmMultiGapOutput>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmExampPupStart")));
}

// Checks the panel's sizes and places for two, three and four options. In all three layouts the
// picture column ends at the same right edge: 6427.5 + 4087.5 + 90 + 810, 840 + 9975 + 90 + 510
// and 840 + 9675 + 90 + 810 are each 11415.
TEST_F(OptionQuizTest, ThePanelAtDesignSize)
{
    SetPassage(kStory);
    GapSection(kGaps);
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    struct Case {
        int gap, options;
        double height, width;
        std::vector<QPointF> boxes;
    };
    // Four options make two columns, fewer make one. The rows keep 90 between boxes and end at the
    // same height: 6180 + 810 and 6480 + 510 are both 6990. The lower boxes of three options are
    // wider by 300, as their pictures are narrower by 300.
    const Case cases[] = {
        {1, 4, 810, 4087.5, {{840, 5280}, {6427.5, 5280}, {840, 6180}, {6427.5, 6180}}},
        {2, 3, 510, 9975, {{840, 5280}, {840, 5880}, {840, 6480}}},
        {3, 2, 810, 9675, {{840, 5280}, {840, 6180}}},
    };
    for (const Case& c : cases) {
        // The window is paged forward only, so the cases must stand in rising order of gap.
        SCOPED_TRACE(c.gap);
        while (f->Current() < c.gap) Click(f->cmdNext);
        ASSERT_EQ(f->Current(), c.gap);
        EXPECT_EQ(ShownBoxes(*f), c.options);
        for (int s = 1; s <= 4; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(f->Label3(s).Visible(), s <= c.options);
            EXPECT_EQ(f->coverlabel(s).Visible(), s <= c.options);
            // A slot without an option must also be free of its picture; its place and size are
            // not checked, and c.boxes has no entry for it.
            if (s > c.options) {
                EXPECT_EQ(f->shownPicture(s), nullptr);
                continue;
            }
            const QPointF at = c.boxes[static_cast<size_t>(s - 1)];
            const VbLabel& box = f->answerback(s);
            EXPECT_DOUBLE_EQ(box.Left(), at.x());
            EXPECT_DOUBLE_EQ(box.Top(), at.y());
            EXPECT_DOUBLE_EQ(box.Width(), c.width);
            EXPECT_DOUBLE_EQ(box.Height(), c.height);
            EXPECT_DOUBLE_EQ(f->Label3(s).Left(), at.x() - 360);
            EXPECT_DOUBLE_EQ(f->Label3(s).Top(), at.y());
            // The picture starts 90 to the right of the box and is as wide as the box is high, so
            // it shrinks with the rows: 810 for two rows, 510 for three.
            EXPECT_DOUBLE_EQ(f->qpic(s).Left(), at.x() + c.width + 90);
            EXPECT_DOUBLE_EQ(f->qpic(s).Width(), c.height);
            EXPECT_DOUBLE_EQ(f->coverlabel(s).Left(), at.x());
            EXPECT_DOUBLE_EQ(f->coverlabel(s).Width(), c.width);
            EXPECT_DOUBLE_EQ(f->coverlabel(s).Height(), c.height);
            // A short option in a label of 20 points inside its box, centred in height.
            const VbLabel& text = f->answerlabel(s);
            EXPECT_TRUE(text.Visible());
            EXPECT_FALSE(f->answertext(s).Visible());
            EXPECT_DOUBLE_EQ(text.FontSize(), 20);
            EXPECT_DOUBLE_EQ(text.Left(), at.x() + 60);
            EXPECT_DOUBLE_EQ(text.Width(), c.width - 120);
            // The height of the label depends on the font, so its middle is compared with the
            // middle of the box, with 1 allowed for rounding.
            EXPECT_NEAR(text.Top() + text.Height() / 2, at.y() + c.height / 2, 1);
        }
    }
}

TEST_F(OptionQuizTest, ALongOptionScrollsAndAPressInItJudges)
{
    SetPassage(kStory);
    const QString longer = QStringLiteral("a dog that is much too long to be read in one of these boxes ").repeated(4);
    // With only two options and one gap, a single wrong press has to show everything at once: the
    // cross, the answer given away and the end.
    GapSection({{{"cat", longer, "", ""}, 5}});
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    const int s = SlotOf(*f, longer);
    ASSERT_GT(s, 0);
    EXPECT_TRUE(f->answertext(s).Visible());
    EXPECT_FALSE(f->answerlabel(s).Visible());
    // Text that does not fit a label goes into a locked text box at 12 points instead of 20, where
    // it can be scrolled.
    EXPECT_DOUBLE_EQ(f->answertext(s).FontSize(), 12);
    EXPECT_TRUE(f->answertext(s).Locked());
    EXPECT_DOUBLE_EQ(f->answertext(s).Left(), f->answerback(s).Left() + 60);
    EXPECT_DOUBLE_EQ(f->answertext(s).Height(), f->answerback(s).Height() - 120);
    auto* edit = qobject_cast<QPlainTextEdit*>(f->answertext(s).editor());
    ASSERT_NE(edit, nullptr);
    // The press goes to the editor inside the text box and not through Choose, which clicks the
    // cover label. Press and release together must count as one click.
    QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f->quiz().clicks(), 1);
    EXPECT_EQ(f->answertext(s).ForeColor(), f->stateColour(SlotState::Wrong));
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The [01] cat sat on the mat. \r\nThen the dog came and the cat ran "
                                                     "up the tree while birds sang. "));
    EXPECT_TRUE(f->Label4.Visible());
}

TEST_F(OptionQuizTest, FullScreenAndBackKeepTheFittedSizesAndStates)
{
    SetPassage(kStory);
    GapSection(kGaps);
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    const int dog = SlotOf(*f, QStringLiteral("dog"));
    Choose(*f, QStringLiteral("dog"));
    // The same picture switches to full screen and back. The cross made before the switch must
    // come through both ways.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // The scale is read after the switch, since it belongs to the size now in use. It must exceed
    // 1, or the scaled checks below would prove nothing.
    const double ls = CurrentLayoutScale();
    ASSERT_GT(ls, 1);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(ShownBoxes(*f), 4);
    EXPECT_EQ(f->shownPicture(dog), &f->crosspic(dog));
    // A box gets half the panel less a gap of 90 times the scale, rounded down to a multiple of
    // 15. With a half of 900 at scale 1 this gives 810.
    EXPECT_DOUBLE_EQ(f->answerback(1).Height(), 15 * std::floor(((f->botlab.Top() - f->toplab.Top()) / 2 - 90 * ls) / 15));
    // The size is the fitted 20 points times the scale, rounded to a whole number with halves
    // going to the even one: a scale of 1.625 gives 32.5 and so 32.
    EXPECT_DOUBLE_EQ(f->answerlabel(1).FontSize(), RoundHalfEven(20 * ls));
    EXPECT_DOUBLE_EQ(f->text1back.Top(), f->Text1.Top() - 60 * ls);
    EXPECT_DOUBLE_EQ(f->MediaPlayer1.Top(), f->Command3.Top());
    EXPECT_EQ(Highlighted(*f), QStringLiteral("01......"));
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(f->answerlabel(s).FontSize(), 20) << s;
        // The tag holds the size fitted at design size. Coming back must give exactly 20 again,
        // not a rounded full-screen size divided by the scale.
        EXPECT_DOUBLE_EQ(ReadBoxTag(f->answerlabel(s).Tag()).font, 20) << "the tag keeps the fitted size";
    }
    EXPECT_DOUBLE_EQ(f->answerback(2).Left(), 6427.5);
    EXPECT_EQ(f->shownPicture(dog), &f->crosspic(dog));
}

TEST_F(OptionQuizTest, ALongPassageShowsWholeLinesAtEverySizeAndScroll)
{
    // A teacher's passage of 300 words in the learner's fonts, with an instruction line
    // (which shortens the passage's box) and without: the box's edge fell through a line
    // (its top half showed).
    setTextMeasurer(nullptr);
    // Whole rounds of the first 19 words are added, leaving out "sang.", until there are at least
    // 300: 20 + 15 * 19 = 305. The story stays at the front, so the positions in kGaps still hold.
    QStringList words = kStory;
    while (words.size() < 300) words += kStory.mid(0, 19);
    struct Case {
        const char* what;
        int tile;
        bool instructions;
    };
    for (const Case& c : {Case{"Multi Gaps", kMultiGapsTile, false}, Case{"Multi Gaps with instructions", kMultiGapsTile, true},
                          Case{"Comprehension", kComprehensionTile, false},
                          Case{"Comprehension with instructions", kComprehensionTile, true}}) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        SetPassage(words);
        GapSection(kGaps);
        QuestionSection({{"Who sat on the mat?", {"The cat", "The dog", "", ""}, {}}});
        const QString instructions = c.instructions ? QStringLiteral("Read the text, then choose.") : QString();
        // Both texts are set in each round, also to nothing, so the third round does not inherit
        // the instruction line of the second.
        state().MultiGapInstructions = instructions;
        state().CompInstructions = instructions;
        // The cast gives both branches the base class as their type; two pointers to different
        // derived classes would not compile here.
        OptionQuizForm* f = c.tile == kMultiGapsTile ? static_cast<OptionQuizForm*>(StartFromTile<frmMultiGapOutput>(c.tile))
                                                     : StartFromTile<frmRCompOutput>(c.tile);
        ASSERT_NE(f, nullptr);
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            if (QByteArray(size) == "full screen") Click(f->ResizePic);
            pump();
            // An empty result means that no line was cut at any scroll position. Comparing strings
            // puts the helper's report into the failure message.
            EXPECT_EQ(CutAtAnyScroll(f->Text1).toStdString(), "");
        }
        // Full screen is kept in the shared state, so it is switched off again before the next
        // round opens its window at design size.
        Click(f->ResizePic);
        EXPECT_EQ(state().FullScreen, 0);
    }
}

// A new draw may by chance repeat the old order, so up to six restarts are tried and one different
// order is enough. Only the order of the first gap is compared.
TEST_F(OptionQuizTest, RestartDrawsANewOptionOrder)
{
    SetPassage(kStory);
    GapSection(kGaps);
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    Choose(*f, QStringLiteral("cat"));
    const std::vector<QString> first = Order(*f);
    bool changed = false;
    for (int round = 0; round < 6 && !changed; ++round) {
        // The window is looked up anew in each round, because Restart may have put a fresh one in
        // its place; f is not used after the first click. The pump lets pending events run before
        // the new window is sought.
        Click(Host().find<frmMultiGapOutput>()->Command4);
        pump();
        auto* fresh = Host().find<frmMultiGapOutput>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->Visible());
        EXPECT_EQ(fresh->passageBox().Text().count(QStringLiteral("......]")), 4);
        EXPECT_EQ(fresh->quiz().clicks(), 0);
        EXPECT_EQ(fresh->scorelabel.Caption(), QStringLiteral("Score: 0%"));
        changed = Order(*fresh) != first;
    }
    EXPECT_TRUE(changed);
}

TEST_F(OptionQuizTest, TheTilesShowForTheirSections)
{
    SetPassage(kStory);
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->tileVisible(kMultiGapsTile));
    EXPECT_FALSE(page->tileVisible(kComprehensionTile));
    Host().resetForTests();
    // The passage is not set again after the reset: it is still in the program state, and only the
    // sections are new. The page has to be fetched again too.
    GapSection(kGaps);
    QuestionSection({{"Who sat?", {"the cat", "the dog", "", ""}}});
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->tileVisible(kMultiGapsTile));
    EXPECT_TRUE(page->tileVisible(kComprehensionTile));
    EXPECT_EQ(page->Label10(kMultiGapsTile).Caption(), QStringLiteral("Multi Gaps"));
    EXPECT_EQ(page->Label10(kComprehensionTile).Caption(), QStringLiteral("Comprehension"));
    EXPECT_TRUE(page->Image1(kMultiGapsTile).hasPicture());
    EXPECT_TRUE(page->Image1(kComprehensionTile).hasPicture());
}

TEST_F(OptionQuizTest, RefusalsAndSingleGames)
{
    // No gap with two options, no question with two options: the tiles give their reasons.
    SetPassage(kStory);
    // The first gap has one real option, as blanks do not count. The second has two, but its first
    // is "zebra" where the passage has "cat" at position 5, so it is not valid either.
    GapSection({{{"cat", "  ", "", ""}, 5}, {{"zebra", "dog", "", ""}, 5}});
    QuestionSection({{"Who sat?", {"", "the cat", "", ""}}});
    ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0);
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    Click(page->Image1(kMultiGapsTile));
    EXPECT_EQ(Host().find<frmMultiGapOutput>(), nullptr);
    // The refusal is written on the tile itself; the page stays open and no quiz window is made.
    EXPECT_EQ(page->Label100(kMultiGapsTile).Caption(), QStringLiteral("Not Available. There are no valid gaps."));
    Click(page->Image1(kComprehensionTile));
    EXPECT_EQ(Host().find<frmRCompOutput>(), nullptr);
    EXPECT_EQ(page->Label100(kComprehensionTile).Caption(),
              QStringLiteral("Not Available. There are no valid questions and answers."));
    EXPECT_TRUE(page->Visible());

    const struct { const char* code; const char* form; } games[] = {
        {"_mgp_", "frmMultiGapOutput"}, {"_com_", "frmRCompOutput"}};
    // Both sections are filled in both rounds, so the code alone decides which window opens.
    // Opening the start page leads straight to the game, and its button reads "Close" instead of
    // "Return".
    for (const auto& g : games) {
        Host().resetForTests();
        SetPassage(kStory, QString::fromLatin1(g.code) + QStringLiteral("story._TX"));
        GapSection(kGaps);
        QuestionSection({{"Who sat?", {"the cat", "the dog", "", ""}}});
        state().SingleGameCode = QString::fromLatin1(g.code);
        ASSERT_EQ(Open(QStringLiteral("frmExampPupStart")), 0) << g.code;
        auto* f = dynamic_cast<OptionQuizForm*>(Window(QString::fromLatin1(g.form)));
        ASSERT_NE(f, nullptr) << g.code;
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
    }
}

TEST_F(OptionQuizTest, InstructionsSoundAndHelp)
{
    SetPassage(kStory);
    GapSection(kGaps);
    state().MultiGapInstructions = QStringLiteral("Choose the word for each gap.");
    state().MultiGapSound = 1;
    const QString sound = tempPath(QStringLiteral("story.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes are enough, since the checks only look at which file was handed to the test's
    // media object and whether it is playing. The file is closed before the window opens, so the
    // bytes are on disk by then.
    file.write("RIFF");
    file.close();
    state().MagSoundFile = QStringLiteral("story.wav");
    state().MagSoundPath = sound;
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->instructlabel.Visible());
    EXPECT_DOUBLE_EQ(f->instructlabel.Top(), 4440);
    // The instruction line takes 240 from the height of the passage box and the same from its
    // background, so the margin between the two stays as it was.
    EXPECT_DOUBLE_EQ(f->Text1.Height(), 3495 - 240);
    EXPECT_DOUBLE_EQ(f->text1back.Height(), 3615 - 240);
    EXPECT_TRUE(f->MediaPlayer1.Visible());
    EXPECT_EQ(media->file, sound);
    Click(f->HelpPic);
    // Help must stop the sound, and it shows exactly one message.
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Read the text and select the correct word")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
}

TEST_F(OptionQuizTest, ComprehensionOneQuestionAtATime)
{
    SetPassage({"The", "[old]", "cat", "sat."});
    // With the eight added below there are eleven questions, and the third has a single option and
    // drops out. From there on the quiz number is one lower than the number in the text: quiz
    // question 10 shows "Question 11?".
    std::vector<Question> questions = {{"Who sat?", {"the cat", "the dog", "the cow", ""}},
                                       {"Was it old?", {"", "yes", "", "no"}},
                                       {"Too few", {"only", "", "", ""}}};
    for (int q = 4; q <= 11; ++q)
        questions.push_back({QStringLiteral("Question %1?").arg(q), {"a", "b", "c", "d"}, {0, 0, 1, 0}});
    QuestionSection(questions);
    auto* f = StartFromTile<frmRCompOutput>(kComprehensionTile);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Comprehension - Quarvelin Play - story.PTX"));
    // Square brackets in the passage are shown as round ones, and there are no gap marks in this
    // window.
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The (old) cat sat. "));
    EXPECT_EQ(f->quiz().count(), 10) << "the question with one option is left out";
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Question 1"));
    // The arrows are placed after the question number by its width, so they move when the caption
    // grows. The second adds the 375 of the first button and a space of 120.
    EXPECT_DOUBLE_EQ(f->cmdPrevious.Left(), f->Label1.Left() + f->Label1.Width() + 120);
    EXPECT_DOUBLE_EQ(f->cmdNext.Left(), f->cmdPrevious.Left() + 375 + 120);
    EXPECT_EQ(f->questionlabel.Caption(), QStringLiteral("Who sat?"));
    EXPECT_TRUE(f->questionlabel.Visible());
    EXPECT_DOUBLE_EQ(f->questionlabel.FontSize(), 20);
    EXPECT_NEAR(f->questionlabel.Top() + f->questionlabel.Height() / 2, f->qlback.Top() + f->qlback.Height() / 2, 1);
    EXPECT_EQ(ShownBoxes(*f), 3);

    // Judging, without touching the passage or the focus.
    f->Text1.SetFocus();
    // Focus and selection are noted before the answers. Multi Gaps moves the selection and puts
    // the focus in the passage; here judging must leave both alone.
    QWidget* focused = QApplication::focusWidget();
    const int selStart = f->passageBox().SelStart();
    Choose(*f, QStringLiteral("the dog"));
    Choose(*f, QStringLiteral("the cat"));
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 50%"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 0/1 = 0%"));
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The (old) cat sat. "));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(f->passageBox().SelStart(), selStart);
    // A click in the passage changes nothing.
    ClickPassage(*f, 5);
    EXPECT_EQ(f->Current(), 1);

    // The second: option 2 counts as the right one; a wrong click gives it away.
    Click(f->cmdNext);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Question 2"));
    EXPECT_EQ(f->questionlabel.Caption(), QStringLiteral("Was it old?"));
    EXPECT_EQ(ShownBoxes(*f), 2);
    const int yes = SlotOf(*f, QStringLiteral("yes"));
    Choose(*f, QStringLiteral("no"));
    EXPECT_EQ(f->shownPicture(yes), &f->bluepic(yes));
    // The question given away counts as done but not as right first time, so the total rises to 2
    // and the count stays 0.
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 0/2 = 0%"));
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The (old) cat sat. "));

    // The tenth question, without a leading zero; paging stops at the ends.
    for (int q = 3; q <= 10; ++q) {
        // Paging comes first, as question 2 is still current when the loop starts. The eight
        // rounds then answer questions 3 to 10, the last of them ending the quiz.
        Click(f->cmdNext);
        Choose(*f, QStringLiteral("c"));   // flagged right
    }
    Click(f->cmdNext);
    EXPECT_EQ(f->Current(), 10);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Question 10"));
    EXPECT_EQ(f->questionlabel.Caption(), QStringLiteral("Question 11?"));
    EXPECT_TRUE(f->Label4.Visible());
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Correct first time : 8/10 = 80%"));
    // The clicks were two on the first question, one on the second and eight in the loop. Right
    // were "the cat" and the eight: 9/11 = 81.8, shown as 82%. First time right were the eight of
    // ten questions.
    EXPECT_EQ(f->scorelabel.Caption(), QStringLiteral("Score: 82%"));   // 9 of 11
    Click(f->cmdPrevious);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("Question 9"));

    // Full screen and back.
    Click(f->ResizePic);
    EXPECT_TRUE(f->questionlabel.Visible());
    EXPECT_EQ(ShownBoxes(*f), 4);
    Click(f->ResizePic);
    EXPECT_DOUBLE_EQ(f->questionlabel.FontSize(), 20);
    EXPECT_EQ(f->passageBox().Text(), QStringLiteral("The (old) cat sat. "));
}

TEST_F(OptionQuizTest, ExerciseTextIsShownAsWritten)
{
    SetPassage(kStory);
    GapSection({{{"cat", "Tom & Jerry", "<b>dog</b>", ""}, 5}});
    state().MultiGapInstructions = QStringLiteral("Read & choose.");
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    // SlotOf compares the label's raw text, so a doubled ampersand or a lost tag would give 0
    // here.
    EXPECT_GT(SlotOf(*f, QStringLiteral("Tom & Jerry")), 0);
    EXPECT_GT(SlotOf(*f, QStringLiteral("<b>dog</b>")), 0);
    // A Qt label returns the tags from text() even when it draws them as bold type, so the plain
    // format has to be checked separately.
    EXPECT_EQ(f->answerlabel(1).textFormat(), Qt::PlainText);
    EXPECT_EQ(f->instructlabel.text(), QStringLiteral("Read & choose."));
    Choose(*f, QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(f->quiz().clicks(), 1);

    Host().resetForTests();
    QuestionSection({{"Who & why?", {"the cat", "the dog", "", ""}}});
    auto* c = StartFromTile<frmRCompOutput>(kComprehensionTile);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->questionlabel.text(), QStringLiteral("Who & why?"));
}

TEST_F(OptionQuizTest, ComprehensionShrinksALongQuestionAndScrollsALongOption)
{
    setTextMeasurer(nullptr);   // the fonts' own sizes
    SetPassage(kStory);
    const QString question = QStringLiteral("Why do you think the cat ran up the tree when the dog came, and what did "
                                            "the birds do while all this was going on in the garden that day?");
    const QString option = QStringLiteral("Because it was afraid of the dog, which came running and barking ").repeated(5);
    QuestionSection({{question, {"It was afraid.", option, "It liked trees.", "It saw a bird."}}});
    auto* f = StartFromTile<frmRCompOutput>(kComprehensionTile);
    ASSERT_NE(f, nullptr);
    // A question that does not fit its field at 20 points is set smaller until it does. It stays
    // in a label, unlike a long option, which moves to a scrolling box.
    EXPECT_LT(f->questionlabel.FontSize(), 20);
    EXPECT_GE(f->questionlabel.FontSize(), 1);
    EXPECT_LE(f->questionlabel.Height(), f->qlback.Height());
    const int s = SlotOf(*f, option);
    ASSERT_GT(s, 0);
    EXPECT_TRUE(f->answertext(s).Visible());
    // The one long option scrolls at 12 points, while the three short ones stay in labels of at
    // least 8 points.
    EXPECT_DOUBLE_EQ(f->answertext(s).FontSize(), 12);
    for (int o = 1; o <= 4; ++o)
        if (o != s) EXPECT_GE(f->answerlabel(o).FontSize(), 8) << o;
    // Mid-quiz: one crossed option.
    Choose(*f, QStringLiteral("It saw a bird."));
    KeepPicture(*f, "comprehension.png");
}

TEST_F(OptionQuizTest, MultiGapsWithACrossedAndATickedOption)
{
    setTextMeasurer(nullptr);
    SetPassage(kStory);
    state().MultiGapInstructions = QStringLiteral("Click in the text or use the arrows to choose a gap.");
    GapSection(kGaps);
    auto* f = StartFromTile<frmMultiGapOutput>(kMultiGapsTile);
    ASSERT_NE(f, nullptr);
    Choose(*f, QStringLiteral("dog"));
    Choose(*f, QStringLiteral("cat"));
    EXPECT_EQ(f->quiz().rightClicks(), 1);
    // The instruction line is on here and real font sizes are used, and the short options must
    // still be readable at 8 points or more.
    for (int s = 1; s <= 4; ++s) EXPECT_GE(f->answerlabel(s).FontSize(), 8) << s;
    KeepPicture(*f, "multigaps.png");
    // The same over the whole screen, on the next gap.
    Click(f->cmdNext);
    Click(f->ResizePic);
    Choose(*f, QStringLiteral("bed"));
    // The second gap has three options, so slot 4 is left out. The lower limit grows with the
    // screen: at a scale of 1.5 it would be 12 points.
    for (int s = 1; s <= 3; ++s) EXPECT_GE(f->answerlabel(s).FontSize(), 8 * CurrentLayoutScale()) << s;
    KeepPicture(*f, "multigaps-full.png");
}

} // namespace multigapswindow
