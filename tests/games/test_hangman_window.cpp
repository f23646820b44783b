// Hangman and Flower played as a learner plays them, the timers' handlers called by the
// test: the load from each kind's page in both styles, keys by click and by keyboard,
// the two ladders on screen, the icon row in finishing order, "Game Over!", help, the
// full screen during an animation, "+" and "-", Restart, Return and a single game, the
// Central European keys and a refused exercise.
#include "quizzes/QuizTestSupport.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "games/hangman/frmHangman.h"
#include "games/hangman/frmOLDHangman.h"
#include "GamesTestSupport.h"
#include "support/TeacherActivity.h"
#include <QPointer>

namespace hangmanwindow {

using namespace qv;
using namespace qv::hangman;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::ClickThrough;

namespace {

// The pad key that guesses a character, by its caption (small letters, digits, accents).
KeyRef KeyFor(const HangmanForm& f, QChar c)
{
    if (c >= u'a' && c <= u'z') return {KeyGroup::Letter, c.unicode() - u'a'};
    if (c >= u'A' && c <= u'Z') return {KeyGroup::Letter, c.unicode() - u'A'};
    if (c.isDigit()) return {KeyGroup::Digit, c.unicode() - u'0'};
    for (const KeyPlace& k : f.padLayout())
        if (k.shown && (k.caption == QString(c) || BoardCapitals(k.caption) == QString(c))) return k.key;
    ADD_FAILURE() << "no key for " << QString(c).toStdString();
    return {};
}

// Letters the word in play does not hold, in either case.
QString AbsentLetters(const HangmanForm& f)
{
    QString out;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        if (!f.game().currentWord().contains(QChar(c), Qt::CaseInsensitive)) out.append(QChar(c));
    return out;
}

// Runs the word's animation timers to their end (bounded).
int RunAnimations(HangmanForm& f)
{
    int ticks = 0;
    for (; ticks < 500; ++ticks) {
        if (f.Timer1.Enabled()) f.Timer1_Timer();
        else if (f.Timer2.Enabled()) f.Timer2_Timer();
        else if (f.Timer3.Enabled()) f.Timer3_Timer();
        else break;
    }
    return ticks;
}

class HangmanWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens the file, picks the style (the start-up has set it from the settings) and
    // clicks the page's Hangman tile.
    HangmanForm* start(const QString& path, const char* style)
    {
        page = open(path);
        if (!page) return nullptr;
        state().HangmanStyle = QString::fromLatin1(style);
        const int tile = page->tileIndex(QStringLiteral("_hng_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return window();
    }
    static HangmanForm* window()
    {
        if (auto* g = Host().find<frmOLDHangman>()) return g;
        return Host().find<frmHangman>();
    }
    // Clicks the key of every hidden character of the word in play until it is solved.
    static void SolveByClicks(HangmanForm& f)
    {
        for (int n = 0; n < 60 && !f.game().solved(); ++n) {
            const qsizetype at = f.game().currentShown().indexOf(QChar(kMaskCharacter));
            ASSERT_GE(at, 0);
            const KeyRef key = KeyFor(f, f.game().currentWord().at(at));
            ClickThrough(f, f.KeyCaption(key));
            EXPECT_EQ(f.KeyFace(key).FillColor(), Bgr(0x00FF00));
            EXPECT_EQ(f.KeyBase(key).FillColor(), Bgr(0x008000));
        }
        ASSERT_TRUE(f.game().solved());
    }
    // Misses with the keyboard's letter keys.
    static void MissByKeys(HangmanForm& f, int times)
    {
        const QString absent = AbsentLetters(f);
        ASSERT_GE(absent.size(), times);
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&f, static_cast<Qt::Key>(Qt::Key_A + (absent[i].unicode() - u'a')));
            const KeyRef key{KeyGroup::Letter, absent[i].unicode() - u'a'};
            EXPECT_EQ(f.KeyFace(key).FillColor(), Bgr(0x0000FF));
        }
    }
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }

    // Plays a whole game: word k solved after k % 3 misses, every third word lost;
    // checks the worth, the score and the icon row as it goes.
    void playToTheEnd(HangmanForm& f, bool gallows)
    {
        const int m = f.game().wordsPerGame();
        long long score = 0;
        for (int k = 0; k < m; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(f.Label7.Caption(), QStringLiteral("%1/%2").arg(k + 1).arg(m));
            EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1000"));
            EXPECT_TRUE(f.CurrentLine().Visible());
            const bool lose = k % 3 == 2;
            MissByKeys(f, lose ? 6 : k % 3);
            const int worth = f.game().worth();
            if (lose) {
                EXPECT_EQ(f.Label6.Caption(), gallows ? QStringLiteral("0") : QStringLiteral("400"));
                EXPECT_TRUE(f.Timer3.Enabled());
                score -= 500;
            } else {
                EXPECT_EQ(worth, k % 3 == 0 ? 1000 : gallows ? 800 : 900);
                SolveByClicks(f);
                EXPECT_TRUE(f.Timer1.Enabled());
                score += worth;
            }
            // A guess while the animation runs does nothing.
            const QString shown = f.game().currentShown();
            QTest::keyClick(&f, Qt::Key_Q);
            EXPECT_EQ(f.game().currentShown(), shown);
            EXPECT_NE(f.Label1.Caption(), QString::number(score));
            EXPECT_GT(RunAnimations(f), 20);
            EXPECT_EQ(f.Label1.Caption(), QString::number(score));
            EXPECT_EQ(f.Label6.Caption(), QString());
            // Place k of the icon row takes the word's icon.
            EXPECT_FALSE(f.Image5(k).Visible());
            EXPECT_EQ(f.Image3(k).Visible(), lose);
            EXPECT_EQ(f.Image4(k).Visible(), !lose);
            for (int later = k + 1; later < m; ++later) EXPECT_TRUE(f.Image5(later).Visible());
            if (k + 1 < m) {
                ASSERT_TRUE(f.Command4.Visible());
                ClickThrough(f, f.Command4);
                EXPECT_FALSE(f.Command4.Visible());
            }
        }
        EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
        EXPECT_FALSE(f.Command4.Visible());
        EXPECT_TRUE(f.game().over());
        // No key guesses any more.
        const QString shown = f.game().currentShown();
        const QString letters = AbsentLetters(f);
        ClickThrough(f, f.Label2(letters[0].unicode() - u'a'));
        QTest::keyClick(&f, static_cast<Qt::Key>(Qt::Key_A + (letters[1].unicode() - u'a')));
        EXPECT_EQ(f.game().currentShown(), shown);
        EXPECT_EQ(f.Label1.Caption(), QString::number(score));
        EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    }
};

} // namespace

TEST_F(HangmanWindow, EveryKindPlaysToTheEndInBothStyles)
{
    const struct {
        const char* file;
        const char* media;
        const char* style;
        const char* caption;
    } cases[] = {
        {"Food.PVL", "", "hang", "Hangman - Quarvelin Play - Food.PVL"},
        {"Food.PVL", "", "flow", "Flower - Quarvelin Play - Food.PVL"},
        {"Nature.PVP", "Nature_pics", "hang", "Hangman - Quarvelin Play - Nature.PVP"},
        {"Nature.PVP", "Nature_pics", "flow", "Flower - Quarvelin Play - Nature.PVP"},
        {"Numbers.PVS", "Numbers_sounds", "hang", "Hangman - Quarvelin Play - Numbers.PVS"},
        {"Numbers.PVS", "Numbers_sounds", "flow", "Flower - Quarvelin Play - Numbers.PVS"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.style);
        SetRandomSeed(54 + round++);
        const QString name = QString::fromLatin1(c.file);
        const QString path = tempPath(name);
        if (!QFile::exists(path)) copyExample(name, QString::fromLatin1(c.media));
        HangmanForm* f = start(path, c.style);
        ASSERT_NE(f, nullptr);
        const bool gallows = QByteArray(c.style) == "hang";
        EXPECT_EQ(f->formName(), gallows ? QStringLiteral("frmOLDHangman") : QStringLiteral("frmHangman"));
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(page->Visible());
        EXPECT_EQ(f->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/12"));
        EXPECT_EQ(f->Label6.Caption(), QStringLiteral("1000"));
        EXPECT_EQ(f->Label1.Caption(), QStringLiteral("0"));
        EXPECT_TRUE(f->cmdless.Visible());
        EXPECT_TRUE(f->cmdmore.Visible());
        EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Restart"));
        EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Return"));
        EXPECT_EQ(f->BackColor(), gallows ? Bgr(0x000000) : Bgr(0x552E26));
        // The icon row ends at 11880 whatever M is.
        const double pitch = gallows ? 360 : 405;
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(f->Image5(i).Visible());
            EXPECT_DOUBLE_EQ(f->Image5(i).Left(), 11880 - (12 - i) * pitch);
        }
        EXPECT_FALSE(f->Image5(12).Visible());
        // Only the word in play shows, fully masked but for its spaces and punctuation.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(f->Label5(i).Visible(), i == f->game().current()) << i;
        EXPECT_EQ(f->CurrentLine().Caption(), f->game().currentShown());
        playToTheEnd(*f, gallows);
        ClickThrough(*f, f->Command3);
        pump();
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(page->Visible());
        Host().resetForTests();
        messages->shown.clear();
    }
}

TEST_F(HangmanWindow, GallowsDrawsAMissAtATimeAndTheManWalksAway)
{
    SetRandomSeed(5);
    auto* f = dynamic_cast<frmOLDHangman*>(start(copyExample(QStringLiteral("Food.PVL")), "hang"));
    ASSERT_NE(f, nullptr);
    const QColor white = Bgr(0xFFFFFF), grey = Bgr(0x404040);
    const auto drawn = [&] {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += f->Line1(i).BorderColor() == white;
        return n;
    };
    const int lines[] = {2, 4, 5, 6, 8};
    const char* worth[] = {"800", "600", "500", "400", "200"};
    const QString absent = AbsentLetters(*f);
    for (int miss = 0; miss < 5; ++miss) {
        ClickThrough(*f, f->Label2(absent[miss].unicode() - u'a'));
        EXPECT_EQ(drawn(), lines[miss]) << miss;
        EXPECT_EQ(f->Label6.Caption(), QString::fromLatin1(worth[miss]));
        EXPECT_EQ(f->Shape1.BorderColor(), miss >= 2 ? white : grey);
    }
    SolveByClicks(*f);
    // Five ticks take the gallows away while the man is drawn whole.
    for (int t = 0; t < 5; ++t) f->Timer1_Timer();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f->Line1(i).Visible()) << i;
    for (int i = 5; i < 10; ++i) EXPECT_EQ(f->Line1(i).BorderColor(), white) << i;
    f->Timer1_Timer();
    EXPECT_FALSE(f->Timer1.Enabled());
    ASSERT_TRUE(f->Timer2.Enabled());
    const double boxLeft = f->l5back.Left(), boxTop = f->l5back.Top();
    f->Timer2_Timer();
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_FALSE(f->Shape1.Visible());
    const double manLeft = f->Image1.Left();
    for (int t = 1; t < 29; ++t) f->Timer2_Timer();
    EXPECT_LT(f->Image1.Left(), manLeft - 5000);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("0"));   // the points wait for the walk
    f->Timer2_Timer();
    EXPECT_FALSE(f->Timer2.Enabled());
    EXPECT_FALSE(f->Image1.Visible());
    EXPECT_DOUBLE_EQ(f->l5back.Left(), boxLeft - 30 * 37);
    EXPECT_DOUBLE_EQ(f->l5back.Top(), boxTop - 30 * 50);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("200"));
    // Next puts the gallows and the word box back.
    ClickThrough(*f, f->Command4);
    EXPECT_EQ(drawn(), 0);
    EXPECT_DOUBLE_EQ(f->l5back.Left(), 3120);
    EXPECT_DOUBLE_EQ(f->l5back.Top(), 5280);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(f->Line1(i).Visible());
    EXPECT_EQ(f->KeyFace({KeyGroup::Letter, absent[0].unicode() - u'a'}).FillColor(), Bgr(0xFFFFFF));
}

TEST_F(HangmanWindow, FlowerLosesAStageAMissAndGrowsBack)
{
    SetRandomSeed(9);
    auto* f = dynamic_cast<frmHangman*>(start(copyExample(QStringLiteral("Food.PVL")), "flow"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->stageShown(), 0);
    MissByKeys(*f, 3);
    EXPECT_EQ(f->stageShown(), 3);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("700"));
    SolveByClicks(*f);
    // The flower scores at the completing guess; the label shows it at the word's end.
    EXPECT_EQ(f->game().score(), 700);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("0"));
    f->Timer1_Timer();
    EXPECT_EQ(f->stageShown(), 0);
    for (int t = 0; t < 14; ++t) f->Timer1_Timer();
    EXPECT_EQ(f->stageShown(), 6);
    // Full screen while it grows back: the stage on show stays, the growth goes on.
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->stageShown(), 6);
    EXPECT_GT(f->Width(), 12000);
    RunAnimations(*f);
    EXPECT_EQ(f->stageShown(), 0);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("700"));
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // A lost word: the answer in red, then the dead flower.
    ClickThrough(*f, f->Command4);
    MissByKeys(*f, 6);
    f->Timer3_Timer();
    EXPECT_EQ(f->CurrentLine().Caption(), f->game().currentWord());
    EXPECT_EQ(f->CurrentLine().ForeColor(), Bgr(0x0000FF));
    RunAnimations(*f);
    EXPECT_EQ(f->stageShown(), 7);
    EXPECT_EQ(f->CurrentLine().ForeColor(), Bgr(0x000000));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("200"));
    EXPECT_TRUE(f->Image3(1).Visible());
}

TEST_F(HangmanWindow, HelpLeavesTheGameAsItWas)
{
    SetRandomSeed(11);
    HangmanForm* f = start(copyExample(QStringLiteral("Food.PVL")), "hang");
    ASSERT_NE(f, nullptr);
    MissByKeys(*f, 1);
    SolveByClicks(*f);
    f->Timer1_Timer();
    bool timerDuringBox = true;
    messages->responder = [&](const MessageRequest&) {
        timerDuringBox = f->Timer1.Enabled();
        return QStringLiteral("Okay");
    };
    ClickThrough(*f, f->HelpPic);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("See if you can guess the word")));
    EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("the man will take a step closer")));
    EXPECT_FALSE(timerDuringBox);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(window(), f);
    RunAnimations(*f);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("800"));
}

TEST_F(HangmanWindow, CountButtonsRestartAndReturn)
{
    SetRandomSeed(2);
    HangmanForm* f = start(copyExample(QStringLiteral("Food.PVL")), "flow");
    ASSERT_NE(f, nullptr);
    ClickThrough(*f, f->cmdless);
    pump();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(state().GameItemCount, 11);
    EXPECT_EQ(window()->Label7.Caption(), QStringLiteral("1/11"));
    // "+" at the exercise's 12 pairs does nothing.
    ClickThrough(*window(), window()->cmdmore);
    pump();
    ClickThrough(*window(), window()->cmdmore);
    pump();
    EXPECT_EQ(state().GameItemCount, 12);
    // Restart draws anew.
    HangmanForm* before = window();
    MissByKeys(*before, 2);
    const std::vector<int> drawn = before->game().drawn();
    ClickThrough(*before, before->Command2);
    pump();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->game().misses(), 0);
    EXPECT_EQ(window()->Label6.Caption(), QStringLiteral("1000"));
    EXPECT_NE(window()->game().drawn(), drawn);
    // Return shows the page.
    ClickThrough(*window(), window()->Command3);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(HangmanWindow, SingleGameOpensTheGameAndCloseClosesBoth)
{
    const QString path = tempPath(QStringLiteral("_hng_Food._VL"));
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Food.PVL")), path));
    open(path);
    HangmanForm* f = window();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->Command3);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
}

// A Polish lesson plays the same in the Polish edition and in the English one: the
// Central European keys, every letter hidden and guessed by its key.
TEST_F(HangmanWindow, CentralEuropeanKeysAndAPolishWordInEveryEdition)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        // Windows-1250: "łódź" and "żółw", eight pairs (no "+" and "-").
        HangmanForm* f = start(write(QStringLiteral("Polski.PVL"), gamestest::PolishLesson(e.language)), "flow");
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->cmdless.Visible());
        EXPECT_FALSE(f->cmdmore.Visible());
        EXPECT_DOUBLE_EQ(f->Label7.Left(), f->cmdless.Left());
        EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/8"));
        // The Central European block: 30 keys in three rows of ten, ß's key and 31 to 33 hidden.
        EXPECT_FALSE(f->Label3(0).Visible());
        for (int i = 31; i <= 33; ++i) EXPECT_FALSE(f->Label3(i).Visible());
        const QString keys = QStringLiteral(u"ąáäćčďéęëěíłľĺńňóôöŕšśßťúüýžźż");
        for (int i = 1; i <= 30; ++i) {
            EXPECT_EQ(f->Label3(i).Caption(), QString(keys[i - 1])) << i;
            EXPECT_TRUE(f->Label3(i).Visible());
        }
        EXPECT_DOUBLE_EQ(f->Label3(11).Left(), f->Label3(1).Left());
        EXPECT_GT(f->Label3(11).Top(), f->Label3(1).Top());
        // The word is fully masked and solved with the accent keys and the letter keys.
        const QString word = f->game().currentWord();
        EXPECT_TRUE(word == QStringLiteral(u"łódź") || word == QStringLiteral(u"żółw"));
        EXPECT_EQ(f->CurrentLine().Caption(), QString(4, QChar(kMaskCharacter)));
        SolveByClicks(*f);
        EXPECT_EQ(f->CurrentLine().Caption(), word);
        Host().resetForTests();
    }
}

TEST_F(HangmanWindow, AnUnplayableDrawnAnswerRefusesTheGame)
{
    QStringList lefts, rights;
    for (int i = 0; i < 8; ++i) {
        lefts << QStringLiteral("prompt %1").arg(i);
        rights << (i == 3 ? QStringLiteral("?!") : QStringLiteral("answer"));
    }
    page = open(textMatchFile(QStringLiteral("Marks.PVL"), lefts, rights));
    ASSERT_NE(page, nullptr);
    state().HangmanStyle = QStringLiteral("hang");
    gamestest::ExpectRefusedTile(*page, QStringLiteral("_hng_"), [] { pump(); });
    EXPECT_EQ(window(), nullptr);
}

// ---- A teacher's texts in every language

class HangmanInEveryLanguage : public qvtest::TeacherActivityTest {};

// Hangman and Flower over a teacher's file in each of the six languages, the first words
// of a game lost in turn: the answer shown in full after a lost word stays clear of the
// Next button (on the gallows it had drifted to where its box reaches under Next), at
// design size and in full screen.
TEST_F(HangmanInEveryLanguage, ALostWordStaysClearOfNext)
{
    for (const qvtest::TeacherLanguage& language : qvtest::kTeacherLanguages) {
        for (const char* kind : {"pvl3", "pvp3", "pvs3"}) {
            for (const char* style : {"hang", "flow"}) {
                SCOPED_TRACE(std::string(language.name) + " " + kind + " " + style);
                qv::MatchFrontPage* page = OpenTeacherFile(language, QString::fromLatin1(kind));
                ASSERT_NE(page, nullptr);
                state().HangmanStyle = QString::fromLatin1(style);
                SetRandomSeed(3);
                auto* f = dynamic_cast<HangmanForm*>(StartTile(*page, QStringLiteral("_hng_")));
                ASSERT_NE(f, nullptr);
                for (int k = 0; k < 4 && k + 1 < f->game().wordsPerGame(); ++k) {
                    SCOPED_TRACE(f->game().currentWord().toStdString());
                    // Missed with the keyboard's letter keys until the word is lost.
                    const QString absent = AbsentLetters(*f);
                    for (int i = 0; i < absent.size() && !f->game().lost(); ++i)
                        QTest::keyClick(f, static_cast<Qt::Key>(Qt::Key_A + (absent[i].unicode() - u'a')));
                    // (A word that holds nearly every letter cannot be lost with A to Z.)
                    if (!f->game().lost()) break;
                    RunAnimations(*f);
                    ASSERT_TRUE(f->Command4.Visible());
                    EXPECT_LE(f->CurrentLine().Top() + f->CurrentLine().Height(), f->Command4.Top());
                    EXPECT_EQ(FaultsAtBothSizes(*f, QStringLiteral("%1 %2 %3 lost %4").arg(QLatin1String(language.name), QLatin1String(kind), QLatin1String(style)).arg(k)).join(u'\n').toStdString(), "");
                    ClickThrough(*f, f->Command4);
                }
            }
        }
    }
}

} // namespace hangmanwindow
