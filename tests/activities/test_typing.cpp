// The Type pages played as a learner plays them: the page of text lines on the Text
// and Grid examples, the page of pictures and sounds on the Picture and Sound examples,
// with the physical and the on-screen keys, wrong keys, Enter's walk, "+" and "-", the
// picture buttons, the finish, and both keyboards.
#include "ExampleTestSupport.h"
#include "activities/typing/frmPicType.h"
#include "activities/typing/frmTextType.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/media/Placeholders.h"
#include "support/TeacherActivity.h"
#include <QApplication>
#include <QFile>
#include <QMouseEvent>

namespace typingwindow {

using namespace qv;
using namespace qv::activity;
using namespace exampletest;

namespace {

const QColor kWhite(255, 255, 255), kYellow(255, 255, 0), kGreen(0, 255, 0), kRed(255, 0, 0), kBlack(0, 0, 0);

// The seed is set after the base set-up and before a test opens a window, so whatever is drawn at
// random while a page loads comes out the same on each run.
class Typing : public ExampleActivityTest {
protected:
    void SetUp() override
    {
        ExampleActivityTest::SetUp();
        SetRandomSeed(22);
    }

    template <class T>
    T& open(Example e, int count = 0)
    {
        // The count has to be in the program state before the tile is clicked, since the page
        // takes its number of items from there while it opens. Failures throw because the function
        // returns a reference, and the ASSERT macros only work in functions that return void.
        page = openExample(e);
        if (!page) throw std::runtime_error("the example did not open");
        if (count > 0) state().GameItemCount = count;
        clickTile(*page, "_typ_");
        auto* f = Host().find<T>();
        if (!f) throw std::runtime_error("Type did not open");
        return *f;
    }
    // An exercise of our own, straight into the window.
    template <class T>
    T& openPairs(int kind, const std::vector<std::pair<QString, QString>>& pairs, int charset = 0)
    {
        // The left text of each pair is also stored as its picture and sound path, so one helper
        // serves both pages: for the page of pictures the left side is simply a file path. No
        // front page is opened here, so the page pointer stays null in such tests.
        ProgramState& s = state();
        s.ExerciseKindCode = kind;
        s.FontCharset = charset;
        s.ItemCount = static_cast<int>(pairs.size());
        s.GameItemCount = static_cast<int>(pairs.size());
        for (auto* a : {&s.LeftItems, &s.RightItems}) a->redim(0, static_cast<int>(pairs.size()));
        for (size_t i = 0; i < pairs.size(); ++i) {
            const int k = static_cast<int>(i);
            s.LeftItems[k] = pairs[i].first;
            s.RightItems[k] = pairs[i].second;
            s.PicturePaths[k] = pairs[i].first;
            s.SoundPaths[k] = pairs[i].first;
        }
        T& f = Host().load<T>();
        pump();
        return f;
    }

    // The key that types c, as the learner finds it on the screen.
    static std::optional<KeyRef> keyFor(const TypeForm& f, QChar c)
    {
        const auto& layout = f.game().layout();
        // The search goes cell by cell, not straight through the layout, so it finds the key that
        // answers at a place where two keys lie on each other. The first cell in reading order
        // wins. The result is empty when no reachable key types c.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 24; ++column)
                if (const auto key = KeyAtCell(layout, row, column))
                    for (const KeyPlace& k : layout)
                        if (k.key == *key && KeyCharacters(k).contains(c)) return *key;
        return std::nullopt;
    }
    // The learner presses the physical key of a key (letters and digits).
    static void press(TypeForm& f, const KeyRef& key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Anything that is not a letter is taken for a digit, so a Special key must not be passed
        // here; it goes through click. The event is sent to the focus holder directly, whichever
        // control has the focus.
        const int qtKey = key.group == KeyGroup::Letter ? Qt::Key_A + key.index : Qt::Key_0 + key.index;
        QTest::keyClick(&f.Command1, static_cast<Qt::Key>(qtKey), modifiers);
    }
    static void click(TypeForm& f, const KeyRef& key) { Click(f.KeyCaption(key)); }
    // Types every hidden character of the current item: physical keys where there are
    // some, the on-screen keys for the rest.
    static void typeCurrent(TypeForm& f)
    {
        // The answer is copied, but the masked text is read afresh on each pass, because each
        // right key uncovers a character. Characters never hidden or already found are skipped, so
        // the helper can also complete a line that was begun by hand. A failed ASSERT leaves only
        // this helper, not the test that called it.
        const TypingItem& item = f.game().item(f.game().current());
        const QString answer = item.answer;
        for (int at = 0; at < answer.size(); ++at) {
            if (f.game().item(f.game().current()).masked.at(at) != QChar(kMaskCharacter)) continue;
            const auto key = keyFor(f, answer.at(at));
            ASSERT_TRUE(key) << "no key types " << QString(answer.at(at)).toStdString();
            if (key->group == KeyGroup::Special) click(f, *key);
            else press(f, *key);
        }
        ASSERT_TRUE(f.game().item(f.game().current()).complete());
    }
    static void enter(TypeForm& f) { QTest::keyClick(&f.Command1, Qt::Key_Return); }
    // A key that does not type c (a letter key).
    static KeyRef wrongFor(QChar c, int skip = 0)
    {
        // The skip counts only letters that are wrong, so different skips give different keys: for
        // c = 'a', skip 0 gives b and skip 1 gives c. The comparison is in lower case, so a
        // capital in the answer rules out its own key too.
        for (int k = 0; k < 26; ++k)
            if (QChar(u'a' + k) != c.toLower() && skip-- <= 0) return {KeyGroup::Letter, k};
        return {};
    }
    static QColor faceOf(const TypeForm& f, const KeyRef& key) { return f.KeyFace(key).FillColor(); }

    // The front page the activity was opened from. It is hidden while Type is open and comes back
    // on Return, which the tests check through this pointer.
    MatchFrontPage* page = nullptr;
};

// ---- The page of text lines -----------------------------------------------------------

TEST_F(Typing, FoodPlayedToTheEndWithBothKindsOfKeys)
{
    frmTextType& f = open<frmTextType>(Example::Food);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Type - Quarvelin Play - Food.PVL"));
    const int n = f.PairCount;
    ASSERT_EQ(n, state().GameItemCount);
    // The checks below need a first and a last line that are not the same one.
    ASSERT_GT(n, 1);
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("0 out of ") + QString::number(f.game().totalHidden()));
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 0%"));
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f.focusWidget(), &f.Command1) << "the focus holder has the focus";

    // Each line: its number, its prompt, its answer with letters and digits hidden.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f.Label8(i).Visible(), i < n) << i;
    for (int i = 0; i < n; ++i) {
        const TypingItem& item = f.game().item(i);
        EXPECT_EQ(f.Label8(i).Caption(), QString::number(i + 1));
        EXPECT_EQ(f.Label1Text(i).Caption(), u' ' + item.prompt + u' ');
        // An unfinished answer is shown exactly as masked; the trailing space is added only once
        // the line is complete, as the loop below expects.
        EXPECT_EQ(f.Label5Text(i).Caption(), MaskAnswer(item.answer, AlphabetTable(0)));
        for (int at = 0; at < item.answer.size(); ++at) {
            const QChar c = item.answer.at(at);
            // That every letter or digit is hidden holds for these answers, not in general: a
            // letter that no key of the keyboard types, such as ð on the Western one, stays
            // visible.
            EXPECT_EQ(f.Label5Text(i).Caption().at(at) == QChar(kMaskCharacter), c.isLetterOrNumber())
                << item.answer.toStdString();
        }
    }

    // Line by line, Enter moving on after each completed line.
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(f.game().current(), i);
        typeCurrent(f);
        EXPECT_EQ(f.Label5Text(i).Caption(), f.game().item(i).answer + u' ');
        EXPECT_EQ(f.Label5(i).BackStyle(), 1);
        EXPECT_EQ(f.Label5(i).BackColor(), kGreen);
        EXPECT_EQ(f.Label5Text(i).ForeColor(), kBlack);
        // On the last line the counter has already given way to the finish message, so it is
        // compared only before that.
        if (i < n - 1) {
            EXPECT_EQ(f.Label6.Caption(), QString::number(f.game().totalFound()) + QStringLiteral(" out of ") +
                                              QString::number(f.game().totalHidden()));
            enter(f);
            EXPECT_EQ(f.Label1(i + 1).BackColor(), kYellow);
            EXPECT_EQ(f.Label5(i).BackColor(), kWhite) << "the next selection turns completed lines white";
        }
    }
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 100%"));
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 50);
    enter(f);
    EXPECT_EQ(f.game().current(), n - 1) << "Enter after the last line does nothing";

    // The highlight runs down the lines, from the last to the first and on.
    f.Timer1_Timer();
    EXPECT_EQ(f.Label1(0).BackColor(), kYellow);
    EXPECT_EQ(f.Label5(0).BackColor(), kYellow);
    EXPECT_EQ(f.Label1(n - 1).BackColor(), kWhite);
    f.Timer1_Timer();
    EXPECT_EQ(f.Label1(1).BackColor(), kYellow);
    EXPECT_EQ(f.Label1(0).BackColor(), kWhite);
    // The highlight uses the game's current line as its position: it stood on n - 1 at the finish,
    // wrapped to 0 at the first tick and went to 1 at the second. A click that was obeyed would
    // put it back on n - 1.
    Click(f.Label1(n - 1));
    EXPECT_EQ(f.game().current(), 1) << "line clicks wait while the highlight runs";
    press(f, {KeyGroup::Letter, 0});
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 100%"));

    Click(f.Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextType>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(Typing, VerbsPlayedToTheEndFromThePromptSide)
{
    frmTextType& f = open<frmTextType>(Example::Verbs);
    EXPECT_EQ(f.Caption(), QStringLiteral("Type - Quarvelin Play - Verbs.PGR"));
    // Lines in any order: a click on the prompt picks the line.
    for (int i = f.PairCount - 1; i >= 0; --i) {
        Click(f.Label1Text(i));
        EXPECT_EQ(f.game().current(), i);
        EXPECT_EQ(f.Label1(i).BackColor(), kYellow);
        typeCurrent(f);
    }
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    Click(f.Command3);
    pump();
    EXPECT_TRUE(page->Visible());
}

TEST_F(Typing, AWrongKeyTurnsRedAndCountsOnceUntilTheNextRightPress)
{
    frmTextType& f = open<frmTextType>(Example::Food);
    const TypingItem& first = f.game().item(0);
    const QChar c = first.answer.at(first.masked.indexOf(QChar(kMaskCharacter)));
    const KeyRef wrong = wrongFor(c), wrong2 = wrongFor(c, 1);

    // Presses so far: the wrong key counts 1; the same key with Shift or on the screen counts
    // nothing while it is red; the second wrong key makes 2 and the right one 3. One right out of
    // three gives the 33% below.
    press(f, wrong);
    EXPECT_EQ(faceOf(f, wrong), kRed);
    EXPECT_EQ(f.KeyBase(wrong).FillColor(), QColor(0x80, 0, 0));
    EXPECT_EQ(f.Label1(0).BackColor(), kRed);
    EXPECT_EQ(f.Label5Text(0).ForeColor(), kRed);
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 0%"));
    press(f, wrong, Qt::ShiftModifier);   // the same key again counts nothing
    Click(f.KeyCaption(wrong));
    EXPECT_EQ(f.game().presses(), 1);
    click(f, wrong2);                      // a second wrong key, on the screen
    EXPECT_EQ(faceOf(f, wrong), kRed);
    EXPECT_EQ(faceOf(f, wrong2), kRed);
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 0%"));

    const auto right = keyFor(f, c);
    ASSERT_TRUE(right);
    // A character without a physical key has to be clicked on the screen; press would take its
    // index for a digit.
    right->group == KeyGroup::Special ? click(f, *right) : press(f, *right);
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 33%")) << "one right, two wrong";
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1 out of ") + QString::number(f.game().totalHidden()));
    EXPECT_EQ(faceOf(f, wrong), kWhite) << "a right press makes every key normal";
    EXPECT_EQ(faceOf(f, wrong2), kWhite);
    EXPECT_EQ(f.Label1(0).BackColor(), kGreen);
    EXPECT_EQ(f.Label5Text(0).ForeColor(), kGreen);
    EXPECT_EQ(f.Label5Text(0).Caption().at(first.answer.indexOf(c)), c) << "the answer's own case shows";

    // Space, Enter and punctuation on a control other than the holder count nothing.
    for (Qt::Key k : {Qt::Key_Comma, Qt::Key_Period, Qt::Key_Minus, Qt::Key_F1, Qt::Key_Left})
        QTest::keyClick(&f.Command2, k);
    QTest::keyClick(&f.Command1, Qt::Key_Comma);
    EXPECT_EQ(f.game().presses(), 3);
    // Command2 is the Restart button, so finding the same window shows that none of the keys sent
    // to it set off a restart.
    EXPECT_EQ(Host().find<frmTextType>(), &f);
}

TEST_F(Typing, EnterOnTheFocusHolder)
{
    frmTextType& f = open<frmTextType>(Example::Food);
    enter(f);
    EXPECT_EQ(f.game().current(), 1) << "Enter right after opening goes to line 2";
    EXPECT_EQ(f.Label1(1).BackColor(), kYellow);
    EXPECT_EQ(f.Label1(0).BackColor(), kWhite);
    const TypingItem& line = f.game().item(1);
    press(f, wrongFor(line.answer.at(line.masked.indexOf(QChar(kMaskCharacter)))));
    enter(f);
    // Space is treated like Enter on the focus holder, so it is held back by the same unfinished
    // line.
    QTest::keyClick(&f.Command1, Qt::Key_Space);
    EXPECT_EQ(f.game().current(), 1) << "a key on an unfinished line stops Enter";
    Click(f.Label5Text(2));
    enter(f);
    EXPECT_EQ(f.game().current(), 2) << "the answer side leaves Enter as it was";
    Click(f.Label1(2));
    QTest::keyClick(&f.Command1, Qt::Key_Space);
    EXPECT_EQ(f.game().current(), 3) << "after a prompt click Space moves on";
}

TEST_F(Typing, CountButtonsStepByOneAndAtTheirLimitsOnlyGiveTheFocusBack)
{
    frmTextType* f = &open<frmTextType>(Example::Food);
    // The steps below are counted from 12 down to the lower limit of 8, so the test can't go on if
    // the example has another number of pairs.
    ASSERT_EQ(f->PairCount, 12) << "Food has 12 pairs";
    EXPECT_TRUE(f->cmdless.Visible());
    Click(f->cmdmore);
    pump();
    EXPECT_EQ(Host().find<frmTextType>(), f) << "\"+\" at every pair does nothing";
    EXPECT_EQ(f->focusWidget(), &f->Command1);
    for (int expected = 11; expected >= 8; --expected) {
        Click(f->cmdless);
        pump();
        // A change of the count restarts the page in a new window, so the pointer is fetched again
        // after each click; the old one must not be used any more. At the limits the pointer stays
        // equal, which is how the test knows that nothing restarted.
        f = Host().find<frmTextType>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PairCount, expected);
        EXPECT_EQ(state().GameItemCount, expected);
    }
    Click(f->cmdless);
    pump();
    ASSERT_EQ(Host().find<frmTextType>(), f) << "\"-\" at 8 lines does nothing";
    EXPECT_EQ(state().GameItemCount, 8);
    EXPECT_EQ(f->focusWidget(), &f->Command1);
    Click(f->cmdmore);
    pump();
    f = Host().find<frmTextType>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PairCount, 9);
    Click(f->Command3);
    pump();
}

TEST_F(Typing, TheLinesAtDesignScale)
{
    for (int n : {16, 8, 5, 4, 1}) {
        std::vector<std::pair<QString, QString>> pairs;
        for (int i = 0; i < n; ++i) pairs.emplace_back(QStringLiteral("p%1").arg(i), QStringLiteral("a%1").arg(i));
        frmTextType& f = openPairs<frmTextType>(1001, pairs);
        const TypeLineLayout l = ComputeTypeLines(n);
        for (int i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(f.Label1(i).Top(), l.lineTop(i)) << n << " lines, line " << i;
            EXPECT_DOUBLE_EQ(f.Label5(i).Top(), l.lineTop(i));
            EXPECT_DOUBLE_EQ(f.Label8(i).Top(), l.lineTop(i));
            EXPECT_DOUBLE_EQ(f.Label1(i).Height(), l.boxHeight());
            EXPECT_DOUBLE_EQ(f.Label8(i).FontSize(), l.fontSize);
            // The texts lie within their boxes.
            EXPECT_GE(f.Label5Text(i).Top(), f.Label5(i).Top());
            // The text may reach up to 15 units below its box before the test objects; at the top
            // no overhang is allowed.
            EXPECT_LE(f.Label5Text(i).Top() + f.Label5Text(i).Height(), f.Label5(i).Top() + f.Label5(i).Height() + 15);
        }
        if (n == 4) EXPECT_DOUBLE_EQ(f.Label1(3).Top(), 5130);
        if (n == 16) EXPECT_DOUBLE_EQ(f.Label1(15).Top(), 600 + 15 * 360);
        // The window lays its lines out for the count it was loaded with, so each count needs a
        // window of its own.
        Host().unload(f);
        pump();
    }
}

// Every line's text shows whole, its last line's low letters too, at design size and in
// full screen (on a screen of twice the pixels the ink of " sugar " and " egg " hung two
// pixels below their labels).
TEST_F(Typing, EveryLineShowsWhole)
{
    frmTextType& f = open<frmTextType>(Example::Food);
    for (const char* size : {"design size", "full screen"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(qvtest::FitProblems(f).join(u'\n').toStdString(), "");
        // The switch comes after the check, so the first pass looks at the design size and the
        // second at full screen. Two switches bring the window back, which the last line confirms.
        f.ResizePic_Click();
    }
    EXPECT_EQ(state().FullScreen, 0);
}

TEST_F(Typing, AnswersThatHideNothingFinishAtLoad)
{
    frmTextType& f = openPairs<frmTextType>(1001, {{QStringLiteral("dots"), QStringLiteral("...")},
                                                   {QStringLiteral("ligatures"), QStringLiteral(u"Æ Œ!")}});
    // Punctuation and letters that no key types are never masked. With nothing to find the game is
    // finished before the first key, and the captions keep the plain answer without the space that
    // a typed line gets.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f.Label5Text(i).Caption(), f.game().item(i).answer);
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    EXPECT_TRUE(f.Timer1.Enabled());
    Click(f.Command3);
    pump();
}

TEST_F(Typing, KeypadAndMainRowDigitsAndTheCoveredWesternKeys)
{
    frmTextType& f = openPairs<frmTextType>(1001, {{QStringLiteral("seven"), QStringLiteral(u"77ñð")}});
    EXPECT_EQ(f.Label5Text(0).Caption().right(1), QStringLiteral(u"ð")) << "ð is never hidden";
    // Each press uncovers one character, so the two sevens need two presses: one from the keypad,
    // one from the main row. Of the four characters three are hidden, and the ñ is left for the
    // screen key below.
    QTest::keyClick(&f.Command1, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(&f.Command1, Qt::Key_7);
    EXPECT_EQ(f.game().item(0).found, 2);

    // Where ð and ñ share a place the learner sees and clicks ñ; ÷ and þ are covered too.
    for (auto [covered, over] : {std::pair{17, 18}, std::pair{24, 25}, std::pair{31, 32}}) {
        const VbLabel& under = f.Label3(covered);
        const QPoint centre = under.geometry().center();
        EXPECT_EQ(f.childAt(centre), &f.Label3(over)) << covered;
        EXPECT_EQ(f.Label3(over).geometry(), under.geometry());
    }
    // The point belongs to the covered key 17, but the child found there is key 18, the ñ. That is
    // the last hidden character, so this one click finishes the game while ð was visible all
    // along.
    QWidget* atN = f.childAt(f.Label3(17).geometry().center());
    ASSERT_NE(atN, nullptr);
    Click(*atN);
    EXPECT_TRUE(f.game().finished());
    EXPECT_EQ(f.Label5Text(0).Caption(), QStringLiteral(u"77ñð "));
    Click(f.Command3);
    pump();
}

TEST_F(Typing, TheCentralEuropeanKeyboard)
{
    frmTextType& f = openPairs<frmTextType>(
        1001, {{QStringLiteral("city"), QStringLiteral(u"Łódź")}, {QStringLiteral("river"), QStringLiteral(u"řeka")}},
        kCentralEuropeanCharset);
    const QString row0 = QStringLiteral(u"ąáäćčďéęëě"), row1 = QStringLiteral(u"íłľĺńňóôöŕ"),
                  row2 = QStringLiteral(u"šśßťúüýžźż");
    // Thirty keys in three rows of ten, numbered from 1. Key 12 is in row 1, column 1: its letter
    // is ł, its left 255 + 1 x 480 = 735 and its top 6495 + 1 x 480 = 6975.
    for (int i = 1; i <= 30; ++i) {
        const QString expected((i <= 10 ? row0 : i <= 20 ? row1 : row2).at((i - 1) % 10));
        EXPECT_EQ(f.Label3(i).Caption(), expected) << i;
        EXPECT_TRUE(f.Label3(i).Visible());
        EXPECT_DOUBLE_EQ(f.L3ButtonBot(i).Left(), 240 + 15 + ((i - 1) % 10) * 480) << i;
        EXPECT_DOUBLE_EQ(f.L3ButtonBot(i).Top(), 6480 + 15 + ((i - 1) / 10) * 480) << i;
    }
    // The Western keyboard uses more of these labels than the thirty needed here, so the rest have
    // to be hidden when the charset changes.
    for (int i : {0, 31, 32, 33}) EXPECT_FALSE(f.Label3(i).Visible()) << i;
    // The pairs need not come in the order they were given, so the line is looked up by its
    // answer.
    const int city = f.game().item(0).answer == QStringLiteral(u"Łódź") ? 0 : 1;
    EXPECT_EQ(f.Label5Text(1 - city).Caption().left(1), QStringLiteral(u"ř")) << "ř is not hidden";

    // Physical L is wrong for Ł; the on-screen ł is right.
    Click(f.Label1(city));
    press(f, {KeyGroup::Letter, 'l' - 'a'});
    EXPECT_EQ(f.game().presses(), 1);
    EXPECT_EQ(f.game().totalFound(), 0);
    // Key 12 shows a small ł, yet it is right for the capital: case is not compared, and the
    // caption takes the letter as the answer has it. Only ó, d and ź are then left for
    // typeCurrent.
    Click(f.Label3(12));
    EXPECT_EQ(f.Label5Text(city).Caption().left(1), QStringLiteral(u"Ł"));
    typeCurrent(f);
    Click(f.Label1(1 - city));
    typeCurrent(f);
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    Click(f.Command3);
    pump();
}

TEST_F(Typing, TheKeysFollowAFullScreenSwitch)
{
    frmTextType& f = open<frmTextType>(Example::Food);
    Click(f.ResizePic);
    pump();
    // The window is looked up again after the switch and the checks use this pointer, so they do
    // not depend on the first one outliving the change of size.
    frmTextType* g = Host().find<frmTextType>();
    ASSERT_NE(g, nullptr);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1.0);
    // A key is drawn as a shape with a separate caption on top. The caption must match the face in
    // left and width and sit at its middle height within 15 units; if only one of them were
    // scaled, the letters would drift off their keys.
    for (int k = 0; k < 26; ++k) {
        const VbLabel& caption = g->Label2(k);
        const VbShape& face = g->L2ButtonTop(k);
        EXPECT_DOUBLE_EQ(caption.Width(), face.Width()) << k;
        EXPECT_DOUBLE_EQ(caption.Left(), face.Left()) << k;
        EXPECT_NEAR(caption.Top() + caption.Height() / 2, face.Top() + face.Height() / 2, 15) << k;
    }
    // The game goes on at the new size.
    typeCurrent(*g);
    Click(g->ResizePic);
    pump();
    if (auto* h = Host().find<frmTextType>()) {
        Click(h->Command3);
        pump();
    }
}

TEST_F(Typing, ASingleGameFileOpensTypeDirectlyAndCloseEndsTheProgram)
{
    // The file is a copy of the example for another activity under a new name. Only the prefix
    // _typ_ differs, so it is the file name that decides which activity opens.
    const QString single = tempPath(QStringLiteral("_typ_Food._VL"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/_clo_Food._VL"), single));
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(single));
    // Takes the command line back when the test is left, also when an ASSERT leaves it early;
    // otherwise later tests would start with this file.
    struct Forget {
        ~Forget() { SetProgramCommandLineForTests(std::nullopt); }
    } forget;
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    auto* f = Host().find<frmTextType>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->PairCount, 12);
    Click(f->Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextType>(), nullptr);
    // Return would go back to a front page. Started from a single file there is none behind the
    // window, so the button reads Close and ends the program.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    EXPECT_TRUE(Host().programEnded());
}

// ---- The page of pictures and sounds ---------------------------------------------------

class PicTyping : public Typing {
protected:
    // The array is walked by the indices it holds, so gaps in the numbering do no harm; each
    // visible label adds 1.
    static int visibleCount(const ControlArray<VbLabel>& a)
    {
        int n = 0;
        for (int i : a.indices()) n += a(i).Visible();
        return n;
    }
    static void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        // The event goes straight to the given widget, without asking what lies under the point.
        // The position may therefore be outside the widget, as in a drag, and the held buttons
        // must be those after the event: Left for a press, none for a release. A move names no
        // button of its own, as Qt expects.
        const QPointF global = w.mapToGlobal(at);
        QMouseEvent e(type, at, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static std::vector<bool> looks(const ControlArray<VbImage>& images)
    {
        // A picture button is three images on one place, for the normal, the hovered and the
        // pressed look, in this order; a correct button shows exactly one of them.
        return {images(0).Visible(), images(1).Visible(), images(2).Visible()};
    }
};

TEST_F(PicTyping, NaturePlayedToTheEnd)
{
    frmPicType& f = open<frmPicType>(Example::Nature);
    EXPECT_EQ(f.Caption(), QStringLiteral("Type - Quarvelin Play - Nature.PVP"));
    const int n = f.PairCount;
    // The walk below starts with a click on number 3, so there must be at least three items.
    ASSERT_GT(n, 2);
    EXPECT_FALSE(f.Label14Button.Visible()) << "no Play button for pictures";
    EXPECT_EQ(f.Image7Label.Caption(), QStringLiteral("Next"));
    EXPECT_EQ(f.Image8Label.Caption(), QStringLiteral("Previous"));
    EXPECT_FALSE(f.Label8.Visible());
    EXPECT_FALSE(f.Label9.Visible());
    EXPECT_DOUBLE_EQ(f.Label11.Width(), 1815);
    EXPECT_DOUBLE_EQ(f.Label12.Width(), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f.Label13(i).Visible(), i < n) << i;
    EXPECT_DOUBLE_EQ(f.cmdless.Top(), f.Label13(n - 1).Top() + 375 + 120);

    // Checks one item from all sides: its answer is the only one visible, its picture is loaded
    // from its own prompt and no other picture shows, its number has the border and the big number
    // agrees. Called after each way of moving, it also catches an old item left on the screen.
    auto showing = [&](int item) {
        EXPECT_EQ(visibleCount(f.Label5), 1);
        EXPECT_TRUE(f.Label5(item).Visible());
        EXPECT_TRUE(f.Image1(item).Visible());
        EXPECT_TRUE(f.Image1(item).hasPicture());
        EXPECT_EQ(f.Image1(item).Picture(), f.game().item(item).prompt);
        EXPECT_EQ(f.Label13(item).BorderStyle(), 1);
        EXPECT_EQ(f.Label10.Caption(), QString::number(item + 1));
        for (int i = 0; i < n; ++i)
            if (i != item) EXPECT_FALSE(f.Image1(i).Visible()) << i;
    };
    showing(0);

    // Number 3, then Previous and Next through the caption and the picture.
    Click(f.Label13(2));
    showing(2);
    EXPECT_EQ(f.Label13(0).BorderStyle(), 0);
    Click(f.Image8Label);
    showing(1);
    Click(f.Image7(0));
    showing(2);
    Click(f.Label13(0));
    showing(0);

    // Every item typed, moving on with Enter.
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(f.game().current(), i);
        typeCurrent(f);
        const VbLabel& answer = f.Label5(i);
        // This page differs from the page of lines: a complete answer gets a space on both sides
        // and a white ground at once, and the green goes to the item's number instead.
        EXPECT_EQ(answer.Caption(), u' ' + f.game().item(i).answer + u' ');
        EXPECT_EQ(answer.BackStyle(), 1);
        EXPECT_EQ(answer.BackColor(), kWhite);
        EXPECT_EQ(answer.ForeColor(), kBlack);
        EXPECT_DOUBLE_EQ(answer.Height(), 450);
        EXPECT_EQ(f.Label13(i).ForeColor(), kGreen);
        EXPECT_DOUBLE_EQ(f.Label12.Width(),
                         ProgressFillWidth(f.Label11.Width(), 1, f.game().totalFound(), f.game().totalHidden()));
        if (i < n - 1) enter(f);
    }
    EXPECT_EQ(f.Label13(0).ForeColor(), kGreen) << "a completed number stays green";
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Score: 100%"));
    // The full bar is 20 units narrower than its 1815 frame, so the frame stays visible round it.
    EXPECT_DOUBLE_EQ(f.Label12.Width(), 1795);
    ASSERT_TRUE(f.Timer1.Enabled());

    // The blinking: every tenth tick, yellow first.
    for (int tick = 1; tick <= 9; ++tick) f.Timer1_Timer();
    EXPECT_EQ(f.Label12.BackColor(), kWhite);
    // The ticks are called directly, so the test counts them itself: nothing changes up to the
    // ninth, the tenth turns the bar and both texts yellow, and the twentieth turns them white
    // again.
    f.Timer1_Timer();
    EXPECT_EQ(f.Label12.BackColor(), kYellow);
    EXPECT_EQ(f.Label6.ForeColor(), kYellow);
    EXPECT_EQ(f.Label7.ForeColor(), kYellow);
    for (int tick = 1; tick <= 10; ++tick) f.Timer1_Timer();
    EXPECT_EQ(f.Label12.BackColor(), kWhite);
    EXPECT_EQ(f.Label6.ForeColor(), kWhite);
    // Items can still be browsed.
    Click(f.Image8Label);
    // Unlike the lines of the other page, which ignore clicks while the highlight runs, the finish
    // here keeps the item that was current, so Previous leads from the last item to n - 2.
    showing(n - 2);

    Click(f.Command3);
    pump();
    EXPECT_EQ(Host().find<frmPicType>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(PicTyping, EnterAndTheTwoKindsOfKeys)
{
    frmPicType& f = open<frmPicType>(Example::Nature);
    enter(f);
    EXPECT_EQ(f.game().current(), 1) << "Enter right after opening goes to item 2";
    const TypingItem& item = f.game().item(1);
    // A wrong key is enough to stop Enter; the item only has to have been typed on and still be
    // unfinished.
    press(f, wrongFor(item.answer.at(item.masked.indexOf(QChar(kMaskCharacter)))));
    EXPECT_EQ(f.Label5(1).ForeColor(), kRed);
    enter(f);
    EXPECT_EQ(f.game().current(), 1) << "a key on an unfinished item stops Enter";
    typeCurrent(f);
    EXPECT_EQ(f.Label5(1).ForeColor(), kBlack);
    // On a complete item a physical key leaves Enter moving on; an on-screen key stops it.
    press(f, {KeyGroup::Letter, 0});
    enter(f);
    EXPECT_EQ(f.game().current(), 2);
    // Back to the completed item. The on-screen key leaves its text alone but stops Enter, so
    // current stays at 1 until Next releases it.
    Click(f.Label13(1));
    Click(f.Label2(0));
    enter(f);
    EXPECT_EQ(f.game().current(), 1);
    Click(f.Image7Label);   // Next lets Enter move on again
    EXPECT_EQ(f.game().current(), 2);
    enter(f);
    EXPECT_EQ(f.game().current(), 3);
}

TEST_F(PicTyping, ThePictureButtonsLooks)
{
    frmPicType& f = open<frmPicType>(Example::Nature);
    using V = std::vector<bool>;
    EXPECT_EQ(looks(f.Image7), (V{true, false, false}));
    // Hover, press, drag off and release outside: no step.
    mouse(f.Image7(0), QEvent::MouseMove, {4, 4}, Qt::NoButton);
    EXPECT_EQ(looks(f.Image7), (V{false, true, false}));
    // The look is a number that goes with the visible image: 0 normal, 1 hovered, 2 pressed.
    EXPECT_EQ(f.NextButtonLook, 1);
    mouse(f.Image7(1), QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    EXPECT_EQ(looks(f.Image7), (V{false, false, true}));
    EXPECT_EQ(f.NextButtonLook, 2);
    // With the button held, the move still belongs to the pressed image although the point is 20
    // pixels left of it. The look falls back to hovered, and because the release also lies
    // outside, no step follows. The hovered look stays until the mouse moves over the window
    // itself.
    mouse(f.Image7(2), QEvent::MouseMove, {-20, 4}, Qt::LeftButton);
    EXPECT_EQ(looks(f.Image7), (V{false, true, false}));
    mouse(f.Image7(2), QEvent::MouseButtonRelease, {-20, 4}, Qt::NoButton);
    EXPECT_EQ(looks(f.Image7), (V{false, true, false}));
    EXPECT_EQ(f.NextButtonLook, 1);
    EXPECT_EQ(f.game().current(), 0) << "released outside: no step";
    // Over the window's background the normal look returns.
    mouse(f, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    EXPECT_EQ(looks(f.Image7), (V{true, false, false}));
    EXPECT_EQ(f.NextButtonLook, 0);

    // The caption passes its mouse on, in the picture's coordinates.
    mouse(f.Image7Label, QEvent::MouseMove, {2, 2}, Qt::NoButton);
    // The caption lies on the button and would otherwise swallow the mouse; its events have to
    // work the picture below it, including the test whether a release is inside.
    EXPECT_EQ(f.NextButtonLook, 1);
    mouse(f.Image7Label, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    mouse(f.Image7Label, QEvent::MouseButtonRelease, {2, 2}, Qt::NoButton);
    EXPECT_EQ(f.game().current(), 1) << "released inside: Next";
    mouse(f.Image8(0), QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    mouse(f.Image8(0), QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
    EXPECT_EQ(f.game().current(), 0) << "Previous";
    // After a release inside, the mouse is still over the button, so the look goes back to hovered
    // and not to normal.
    EXPECT_EQ(f.PreviousButtonLook, 1);
    mouse(f.Image8(0), QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton);
    mouse(f.Image8(0), QEvent::MouseButtonRelease, {4, 4}, Qt::NoButton);
    EXPECT_EQ(f.game().current(), 0) << "Previous on the first item does nothing";
}

TEST_F(PicTyping, NumbersPlaysOnPlayAndOnEveryChangeOfItem)
{
    frmPicType& f = open<frmPicType>(Example::Numbers);
    EXPECT_TRUE(f.Label14Button.Visible());
    EXPECT_EQ(f.Label14Button.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(f.Image1(0).Visible());
    // The media fixture keeps a list of the files played, so the test can tell which sound was
    // started and how often without hearing one.
    EXPECT_TRUE(media->played.empty()) << "no sound at load";
    Click(f.Label14Button);
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played.back(), f.game().item(0).prompt);
    EXPECT_EQ(f.focusWidget(), &f.Command1);
    Click(f.Label14Button);
    EXPECT_EQ(media->played.size(), 2u) << "each press plays again";
    // A change of item plays the new item's sound by itself. The items go 0, 1, 3, 2, and with the
    // two presses of Play that makes the five sounds counted below.
    Click(f.Image7Label);
    EXPECT_EQ(media->played.back(), f.game().item(1).prompt);
    Click(f.Label13(3));
    EXPECT_EQ(media->played.back(), f.game().item(3).prompt);
    Click(f.Image8Label);
    EXPECT_EQ(media->played.back(), f.game().item(2).prompt);
    EXPECT_EQ(media->played.size(), 5u);
    // Played to the end.
    Click(f.Label13(0));
    for (int i = 0; i < f.PairCount; ++i) {
        typeCurrent(f);
        if (i < f.PairCount - 1) enter(f);
    }
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Finished!"));
    Click(f.Command3);
    pump();
    EXPECT_FALSE(media->playing) << "Return stops the sound";
    EXPECT_TRUE(page->Visible());
}

TEST_F(PicTyping, LongAnswersShrinkAndUnreadablePicturesShowThePlaceholder)
{
    const QString missing = folders->temp + QStringLiteral("/none.png");
    const QString longAnswer = QStringLiteral("a rather long answer that the learner has to type in full ").repeated(2);
    frmPicType& f = openPairs<frmPicType>(
        1002, {{missing, QStringLiteral("sun")}, {missing, longAnswer}, {missing, QString(3000, u'w')}});
    // The order of the items is not assumed, so the one short answer is searched for; it alone
    // keeps the full size of 20.
    const int shortItem = f.game().item(0).answer == QStringLiteral("sun") ? 0 : f.game().item(1).answer == QStringLiteral("sun") ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        const VbLabel& l = f.Label5(i);
        // The answer's box keeps its place and size whatever the text; only the font gives way.
        // The 3000 letters can't fit at a readable size, so that item tests the lower end of the
        // shrinking.
        EXPECT_DOUBLE_EQ(l.Width(), 10000);
        EXPECT_DOUBLE_EQ(l.Height(), 450);
        EXPECT_DOUBLE_EQ(l.Left(), 1000);
        if (i == shortItem) EXPECT_DOUBLE_EQ(l.FontSize(), 20);
        else EXPECT_LT(l.FontSize(), 20);
        EXPECT_GE(l.FontSize(), 1) << "never below a point";
        EXPECT_TRUE(f.Image1(i).hasPicture());
        // The path in use is no longer the missing one while a picture is still there, so another
        // picture has taken its place.
        EXPECT_NE(f.Image1(i).Picture(), missing);
    }
    Click(f.Command3);
    pump();
}

// ---- The keys on Restart and on the focus holder ---------------------------------------

class TypeKeys : public Typing {
protected:
    // Either page of the activity, opened from its example and active, the focus on its
    // holder.
    enum class Kind { Lines, Pictures };
    static constexpr Kind kKinds[] = {Kind::Lines, Kind::Pictures};
    static std::string Name(Kind k) { return k == Kind::Lines ? "the page of lines" : "the page of pictures"; }
    // Both pages are returned as their common base, so each test below runs the same steps on
    // either of them.
    TypeForm& Open(Kind k)
    {
        if (k == Kind::Lines) return open<frmTextType>(Example::Food);
        return open<frmPicType>(Example::Nature);
    }
    static bool Active(TypeForm& f)
    {
        // Keys sent to the window reach the focused control only while the window is active, so
        // the tests wait up to five seconds for that.
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f, 5000);
    }
    // Unlike press in the base class, this sends the key to the window and not to the holder, so
    // the real focus decides who gets it. The tests about Tab and frames depend on that.
    static void Press(TypeForm& f, Qt::Key key) { QTest::keyClick(f.windowHandle(), key); }
    // The control that shows a frame of the keys (not the holder, which shows none).
    static VbControl* Framed(TypeForm& f)
    {
        // The holder can have the focus without showing it, so it is left out, and a null result
        // means that no control shows a frame.
        for (VbControl* c : f.controls())
            if (TakesPressKeys(c) && c != f.focusHolder() && c->showsFocus()) return c;
        return nullptr;
    }
    // The physical key that types the current item's next hidden character (a letter or a
    // digit), or where that one has no physical key, a letter that is wrong there.
    static Qt::Key NextKey(const TypeForm& f)
    {
        const TypingItem& item = f.game().item(f.game().current());
        const QChar c = item.answer.at(item.masked.indexOf(QChar(kMaskCharacter)));
        // The tests only need a key that the game judges, right or wrong. A character found only
        // on the screen keyboard has no physical key to send, so a wrong letter stands in and
        // still counts as one press.
        std::optional<KeyRef> key = keyFor(f, c);
        if (!key || key->group == KeyGroup::Special) key = wrongFor(c);
        return static_cast<Qt::Key>(key->group == KeyGroup::Letter ? Qt::Key_A + key->index : Qt::Key_0 + key->index);
    }
    static void Close()
    {
        // Each combination of page and key opens its own window, and the host is cleared in
        // between so that nothing of the last round is found in the next.
        Host().resetForTests();
        pump();
    }
};

// Tab frames Restart; a letter then is judged, as on the holder, and ends the frame: the
// focus rests on the holder again, and Space or Return after it restarts nothing (the
// counter and the score stay as the letter left them). On an unfinished line they move
// on to no other line either.
TEST_F(TypeKeys, ALetterAfterTabToRestartIsJudgedAndSpaceOrReturnThenRestartsNothing)
{
    for (const Kind& kind : kKinds)
        for (const Qt::Key after : {Qt::Key_Space, Qt::Key_Return}) {
            SCOPED_TRACE(Name(kind) + (after == Qt::Key_Space ? ", Space" : ", Return"));
            TypeForm& f = Open(kind);
            ASSERT_TRUE(Active(f));
            ASSERT_EQ(f.focusWidget(), &f.Command1) << "the holder has the focus";
            // Restart's place in the Tab order differs with the controls of the page, so Tab is
            // pressed until it is reached, at most eight times.
            for (int i = 0; i < 8 && f.focusWidget() != &f.Command2; ++i) Press(f, Qt::Key_Tab);
            ASSERT_EQ(Framed(f), &f.Command2) << "Tab frames Restart";

            Press(f, NextKey(f));
            EXPECT_EQ(f.game().presses(), 1) << "the letter is judged";
            EXPECT_EQ(Framed(f), nullptr) << "the letter ends the frame";
            EXPECT_EQ(f.focusWidget(), &f.Command1) << "the focus rests on the holder";
            const QString counter = f.Label6.Caption(), score = f.Label7.Caption();

            // A restart would destroy the window and leave f dangling. The guarded pointer turns
            // null in that case, so it must be tested before f is used again.
            const QPointer<TypeForm> window(&f);
            Press(f, after);
            pump();
            ASSERT_FALSE(window.isNull()) << "the window restarted";
            EXPECT_EQ(Host().find(f.formName()), &f);
            EXPECT_EQ(f.Label6.Caption(), counter);
            EXPECT_EQ(f.Label7.Caption(), score);
            EXPECT_EQ(f.game().presses(), 1);
            EXPECT_EQ(f.game().current(), 0) << "a letter on an unfinished line stops the move on";
            EXPECT_EQ(Framed(f), nullptr);
            Close();
        }
}

// Space or Return held on the holder moves on one line, as one press does, whether the
// keyboard's repeats come marked as such or as the X server sends them where the toolkit
// did not mark them (a release and a press of one time). The next press moves on again.
TEST_F(TypeKeys, SpaceOrReturnHeldOnTheHolderMovesOnOneLine)
{
    enum class Repeats { Marked, ReleaseAndPressOfOneTime };
    for (const Kind& kind : kKinds)
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            for (const Repeats repeats : {Repeats::Marked, Repeats::ReleaseAndPressOfOneTime}) {
                SCOPED_TRACE(Name(kind) + (key == Qt::Key_Space ? ", Space" : ", Return") +
                             (repeats == Repeats::Marked ? ", marked repeats" : ", unmarked repeats"));
                TypeForm& f = Open(kind);
                ASSERT_TRUE(Active(f));
                ASSERT_EQ(f.focusWidget(), &f.Command1);
                // A held key that ran on must have lines to run to; with too few, the last line
                // would stop it and hide the fault that this test looks for.
                ASSERT_GT(f.game().count(), 3);
                const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
                const quint32 scan = key == Qt::Key_Space ? 65 : 36;   // its place on the X keyboard
                const auto send = [&](QEvent::Type type, bool marked, quint64 time) {
                    // Marked repeats carry Qt's auto-repeat flag and need no scan code or time.
                    // The unmarked kind has the flag off throughout, so only the scan code and the
                    // equal times of a release and the next press can show that the key is still
                    // down.
                    QKeyEvent e(type, key, Qt::NoModifier, repeats == Repeats::Marked ? 0 : scan, 0, 0, text, marked);
                    if (repeats == Repeats::ReleaseAndPressOfOneTime) e.setTimestamp(time);
                    // The focus is asked for at each event, as a real keyboard would have it,
                    // since a key may move it.
                    if (QWidget* w = QApplication::focusWidget()) QApplication::sendEvent(w, &e);
                };
                send(QEvent::KeyPress, false, 5000);
                // From 5500 to 5962 in steps of 66 there are eight repeats. In the unmarked case
                // each is a release and a press of the same time, which must not be taken for the
                // key being let go and pressed again.
                for (quint64 time = 5500; time < 6000; time += 66) {
                    send(QEvent::KeyRelease, repeats == Repeats::Marked, time);
                    send(QEvent::KeyPress, repeats == Repeats::Marked, time);
                }
                send(QEvent::KeyRelease, false, 6200);
                EXPECT_EQ(f.game().current(), 1) << "one line on";
                // This press comes 800 ms after the last release, with no release at its own time,
                // so it is a new one and moves on from 1 to 2.
                send(QEvent::KeyPress, false, 7000);
                send(QEvent::KeyRelease, false, 7100);
                EXPECT_EQ(f.game().current(), 2) << "the next press moves on again";
                EXPECT_EQ(f.game().presses(), 0) << "neither key is typed";
                Close();
            }
}

// ---- A teacher's texts in every language ---------------------------------------------

class TypeInEveryLanguage : public qvtest::TeacherActivityTest {};

// The score, right-aligned, over a teacher's file in each of the six languages: Spanish
// "Puntuación: 0%" is longer than its design box and grows to the left, keeping the box's
// right edge, and clear of the help picture left of it in its row on the page of lines
// (drawn smaller where it would reach it); a shorter score keeps the design's left. At
// design size and in full screen, before and after a key.
TEST_F(TypeInEveryLanguage, TheScoreKeepsItsRightEdge)
{
    struct Case {
        const char* kind;
        double left, right, leftmost;   // the score's design box, and where its text may begin
    };
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        for (const Case& c : {Case{"pvl3", 10260, 11660, 9975}, Case{"pvp3", 10080, 11580, 0}, Case{"pvs3", 10080, 11580, 0}}) {
            SCOPED_TRACE(std::string(language.name) + " " + c.kind);
            auto* f = StartTeacherTile<TypeForm>(language, c.kind, QStringLiteral("_typ_"));
            if (!f) continue;
            const VbLabel& score = f->Label7;
            EXPECT_TRUE(score.Caption().endsWith(QStringLiteral(": 0%")));
            EXPECT_FALSE(score.Elided());
            // The text grows to the left only when it has to. In the box from 10260 to 11660, a
            // text 1500 wide starts at 11660 - 1500 = 10160, while one 1200 wide would start at
            // 10460 and therefore keeps the design's 10260.
            EXPECT_EQ(score.Left(), std::min(c.left, c.right - score.Width()));
            EXPECT_GT(score.Left(), c.leftmost);
            if (language.activityLangBase == 0) EXPECT_EQ(score.FontSize(), 12);
            EXPECT_EQ(FaultsAtBothSizes(*f, ShotName(language, c.kind)).join(u'\n').toStdString(), "");
            // A key: the score is written again, in full screen too.
            f->Label2_Click(0);
            EXPECT_LE(score.Left() + score.Width(), c.right + 1);
            f->ResizePic_Click();
            f->Label2_Click(1);
            // In full screen a design position x lies at offset + x times the scale, so both
            // limits are converted before they are compared; the extra 1 allows for rounding.
            const double s = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
            EXPECT_GT(s, 1.0);
            EXPECT_LE(score.Left() + score.Width(), offset + c.right * s + 1);
            EXPECT_GT(score.Left(), offset + c.leftmost * s);
            EXPECT_EQ(qvtest::FitProblems(*f).join(u'\n').toStdString(), "");
            // Back to the design size, so that the next file and language start from the size
            // their design numbers are meant for.
            f->ResizePic_Click();
        }
    }
}

// ---- On the test run's sound server ----------------------------------------------------

class PicTypingAudio : public PicTyping {
protected:
    void SetUp() override
    {
        // The ordinary set-up runs first, so that the fixture is whole even when the test is then
        // skipped. Skipping here, in SetUp, keeps the test body from running at all.
        PicTyping::SetUp();
        if (!UseTestSoundServer()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    }
};

TEST_F(PicTypingAudio, TheSoundsPlayOnTheSoundServer)
{
    frmPicType& f = open<frmPicType>(Example::Numbers);
    pump();
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 0) << "nothing plays at load";
    Click(f.Label14Button);
    // A real player starts some time after the click, so the state is polled for up to five
    // seconds; 2 is the state while a sound plays, 0 the one before any was started.
    EXPECT_TRUE(qvtest::WaitFor([&] { return f.MediaPlayer1.PlayState() == 2; }, 5000));
    Click(f.Image7Label);
    EXPECT_TRUE(qvtest::WaitFor([&] { return f.MediaPlayer1.PlayState() == 2; }, 5000)) << "Next plays at once";
    Click(f.Command3);
    pump();
    // The window and its player control are closed by now, so the question goes to the platform's
    // player, which must have been stopped with them.
    EXPECT_EQ(platform::mediaPlayer().isPlaying(), false);
}

} // namespace

} // namespace typingwindow
