// The Hangman and Flower game without its windows: the draw and the refusal, the words
// and their masks, guesses by key and by keyboard, the two miss ladders and their
// points, solved and lost words in the icon row, Next and the end.
#include "games/hangman/HangmanGame.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include <gtest/gtest.h>
#include <set>

namespace hangmangame {

using namespace qv;
using namespace qv::hangman;
using activity::KeyboardLayout;

namespace {

const QChar kMask(kMaskCharacter);

// The key of the pad (charset's layout) whose caption is `caption`.
KeyPlace Key(const QString& caption, int charset = 0)
{
    for (const KeyPlace& k : KeyboardLayout(charset))
        if (k.shown && k.caption == caption) return k;
    ADD_FAILURE() << "no key " << caption.toStdString();
    return {};
}
KeyPlace Key(const char16_t* caption, int charset = 0) { return Key(QString::fromUtf16(caption), charset); }

// A game of one word (the answer given), for the ladder given.
HangmanGame OneWord(const QString& answer, const MissLadder& ladder = GallowsLadder(), int charset = 0)
{
    HangmanGame g(ladder);
    EXPECT_TRUE(g.deal({QStringLiteral("prompt")}, {answer}, 1, false, charset));
    return g;
}

// Misses with keys whose letters the word does not hold.
void Miss(HangmanGame& g, int times)
{
    int done = 0;
    for (char16_t c = u'a'; c <= u'z' && done < times; ++c) {
        if (g.currentWord().contains(QChar(c), Qt::CaseInsensitive)) continue;
        EXPECT_EQ(g.press(Key(QString(QChar(c)))).kind, HangmanGame::Guess::Miss);
        ++done;
    }
    ASSERT_EQ(done, times);
}

// Every letter of the word in play guessed with the letter keys.
void Solve(HangmanGame& g)
{
    for (int i = 0; i < 100 && !g.solved(); ++i) {
        const qsizetype at = g.currentShown().indexOf(kMask);
        if (at < 0) break;
        const QChar c = g.currentWord().at(at).toLower();
        if (c.isDigit()) g.type(c.unicode());
        else if (c >= u'a' && c <= u'z') g.type(c.toUpper().unicode());
        else g.press(Key(QString(c)));
    }
    ASSERT_TRUE(g.solved());
}

} // namespace

TEST(HangmanDeal, DrawsDistinctPairsAndMasksTheirWords)
{
    SetRandomSeed(54);
    std::vector<QString> prompts, answers;
    for (int i = 0; i < 20; ++i) {
        prompts.push_back(QStringLiteral("p%1").arg(i));
        answers.push_back(QStringLiteral("word %1!").arg(i));
    }
    for (int m : {8, 12, 16}) {
        HangmanGame g;
        ASSERT_TRUE(g.deal(prompts, answers, m, false, 0));
        EXPECT_EQ(g.wordsPerGame(), m);
        EXPECT_EQ(std::set<int>(g.drawn().begin(), g.drawn().end()).size(), static_cast<size_t>(m));
        for (int i = 0; i < m; ++i) {
            const QString& answer = answers[static_cast<size_t>(g.drawn()[static_cast<size_t>(i)])];
            EXPECT_EQ(g.word(i), answer);
            EXPECT_EQ(g.shown(i).size(), answer.size());
            EXPECT_TRUE(g.shown(i).endsWith(QStringLiteral("!")));
            EXPECT_EQ(g.shown(i).at(4), QChar(u' '));
        }
        EXPECT_GE(g.current(), 0);
        EXPECT_LT(g.current(), m);
        EXPECT_EQ(g.counterText(), QStringLiteral("1/%1").arg(m));
        EXPECT_EQ(g.worth(), 1000);
        EXPECT_EQ(g.score(), 0);
    }
    // Never more than sixteen words.
    HangmanGame g;
    ASSERT_TRUE(g.deal(prompts, answers, 20, false, 0));
    EXPECT_EQ(g.wordsPerGame(), 16);
}

TEST(HangmanDeal, WordsAndMasksAsPlayed)
{
    const struct {
        const char16_t* prompt;
        const char16_t* answer;
        bool both;
        int charset;
        QString shown;
    } cases[] = {
        {u"chien", u"dog", true, 0, QString(5, kMask) + u' ' + QString(3, kMask)},
        {u"chien", u"dog", false, 0, QString(3, kMask)},
        {u"", u"1984", false, 0, QString(4, kMask)},
        {u"", u"well-known", false, 0, QString(4, kMask) + u'-' + QString(5, kMask)},
        {u"", u"it's", false, 0, QString(2, kMask) + u'\'' + kMask},
        {u"", u"  cat ", false, 0, QStringLiteral("  ") + QString(3, kMask) + u' '},
        {u"", u"łódź", false, 238, QString(4, kMask)},
        {u"", u"řeka", false, 238, QStringLiteral(u"ř") + QString(3, kMask)},
        {u"", u"Ærø", false, 0, QStringLiteral(u"Æ") + QString(2, kMask)},
    };
    for (const auto& c : cases) {
        HangmanGame g;
        ASSERT_TRUE(g.deal({QString::fromUtf16(c.prompt)}, {QString::fromUtf16(c.answer)}, 1, c.both, c.charset));
        const QString word = c.both ? QString::fromUtf16(c.prompt) + u' ' + QString::fromUtf16(c.answer)
                                    : QString::fromUtf16(c.answer);
        EXPECT_EQ(g.word(0), word);
        EXPECT_EQ(g.shown(0), c.shown) << word.toStdString();
    }
}

TEST(HangmanDeal, RefusesOnlyForTheDrawnAnswers)
{
    const struct {
        std::vector<QString> answers;
        int words;
        bool dealt;
    } cases[] = {
        {{QStringLiteral("   ")}, 1, false},
        {{QString()}, 1, false},
        {{QStringLiteral("?!")}, 1, false},
        {{QStringLiteral("  ok  ")}, 1, true},
        {{QStringLiteral("yes"), QStringLiteral("?!")}, 2, false},
        {{}, 1, false},
    };
    for (const auto& c : cases) {
        HangmanGame g;
        EXPECT_EQ(g.deal({}, c.answers, c.words, false, 0), c.dealt) << c.answers.size();
    }
    // With the text games the prompt is played too, but only the answer is tested.
    HangmanGame both;
    EXPECT_FALSE(both.deal({QStringLiteral("chien")}, {QStringLiteral("?!")}, 1, true, 0));
    // One unplayable answer among many: refused when it is drawn, played when it is not.
    std::vector<QString> answers(9, QStringLiteral("fine"));
    answers[4] = QStringLiteral("?!");
    int refused = 0, played = 0;
    SetRandomSeed(7);
    for (int i = 0; i < 40; ++i) {
        HangmanGame g;
        const bool dealt = g.deal({}, answers, 8, false, 0);
        const bool drewIt = !dealt || std::find(g.drawn().begin(), g.drawn().end(), 4) != g.drawn().end();
        EXPECT_EQ(dealt, !drewIt);
        (dealt ? played : refused) += 1;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
}

TEST(HangmanLadders, WorthAndPointsByMisses)
{
    const struct {
        const MissLadder& ladder;
        std::array<int, 7> levels;
        std::array<int, 7> worth;   // Label6 after 0..6 misses
    } cases[] = {
        {GallowsLadder(), {-1, 1, 3, 4, 5, 7, 9}, {1000, 800, 600, 500, 400, 200, 0}},
        {FlowerLadder(), {0, 1, 2, 3, 4, 5, 6}, {1000, 900, 800, 700, 600, 500, 400}},
    };
    for (const auto& c : cases) {
        for (int misses = 0; misses <= 5; ++misses) {
            SCOPED_TRACE(misses);
            HangmanGame g = OneWord(QStringLiteral("a"), c.ladder);
            Miss(g, misses);
            EXPECT_EQ(g.missLevel(), c.levels[static_cast<size_t>(misses)]);
            EXPECT_EQ(g.worth(), c.worth[static_cast<size_t>(misses)]);
            const HangmanGame::Guess hit = g.press(Key(u"a"));
            EXPECT_TRUE(hit.completes);
            const int points = c.worth[static_cast<size_t>(misses)];
            // The flower counts at the completing guess, the gallows at the word's end.
            EXPECT_EQ(hit.points, c.ladder.scoresAtGuess ? points : 0);
            EXPECT_EQ(g.score(), c.ladder.scoresAtGuess ? points : 0);
            const HangmanGame::End end = g.finishSolved();
            EXPECT_EQ(end.place, 0);
            EXPECT_EQ(g.score(), points);
            EXPECT_TRUE(end.gameOver);
        }
        HangmanGame g = OneWord(QStringLiteral("a"), c.ladder);
        Miss(g, 5);
        EXPECT_FALSE(g.lost());
        const HangmanGame::Guess last = g.press(Key(u"z"));
        EXPECT_TRUE(last.loses);
        EXPECT_TRUE(g.lost());
        EXPECT_EQ(g.missLevel(), c.levels[6]);
        EXPECT_EQ(g.worth(), c.worth[6]);
        // A lost word takes no more guesses, not even the right one.
        EXPECT_EQ(g.press(Key(u"a")).kind, HangmanGame::Guess::Ignored);
        EXPECT_EQ(g.finishLost().points, -500);
        EXPECT_EQ(g.score(), -500);
    }
}

TEST(HangmanGuesses, KeysAndTheKeyboard)
{
    using G = HangmanGame::Guess;
    // A word whose hidden characters are all one letter is solved by the first guess.
    HangmanGame same = OneWord(QStringLiteral("Aa-a"));
    const G hit = same.type('A');
    EXPECT_EQ(hit.kind, G::Hit);
    EXPECT_EQ(hit.revealed, 3);
    EXPECT_TRUE(hit.completes);
    EXPECT_EQ(same.keyState({KeyGroup::Letter, 0}), KeyState::Hit);
    EXPECT_EQ(same.type('B').kind, G::Ignored);   // the word is solved

    // Keypad digits are digits; the keypad "*" and every other key do nothing.
    HangmanGame digits = OneWord(QStringLiteral("1984"));
    EXPECT_EQ(digits.type(96 + 9).kind, G::Hit);
    EXPECT_EQ(digits.currentShown(), QString(kMask) + u'9' + kMask + kMask);
    for (int code : {106, 32, 13, 186, 0}) EXPECT_EQ(digits.type(code).kind, G::Ignored) << code;
    EXPECT_EQ(digits.press(Key(u"8")).kind, G::Hit);
    EXPECT_EQ(digits.type('0').kind, G::Miss);
    EXPECT_EQ(digits.keyState({KeyGroup::Digit, 0}), KeyState::Wrong);

    // A missed key stays red: clicked or typed again it does nothing.
    HangmanGame word = OneWord(QStringLiteral("Café"));
    EXPECT_EQ(word.press(Key(u"x")).kind, G::Miss);
    EXPECT_EQ(word.press(Key(u"x")).kind, G::Ignored);
    EXPECT_EQ(word.type('X').kind, G::Ignored);
    EXPECT_EQ(word.misses(), 1);
    // The letter keys reveal only a to z: é needs its accent key.
    EXPECT_EQ(word.type('E').kind, G::Miss);
    EXPECT_EQ(word.type('C').kind, G::Hit);
    EXPECT_EQ(word.currentShown(), QStringLiteral("C") + kMask + kMask + kMask);
    // A letter already shown, in either case, is no guess.
    EXPECT_EQ(word.press(Key(u"c")).kind, G::Ignored);
    EXPECT_EQ(word.press(Key(u"é")).kind, G::Hit);
    EXPECT_EQ(word.press(Key(u"é")).kind, G::Ignored);
    EXPECT_EQ(word.misses(), 2);
}

TEST(HangmanGuesses, RepeatedGuessIgnoredBesideOeSharpSAndAe)
{
    using G = HangmanGame::Guess;
    for (const char16_t* answer : {u"cœur", u"Straße", u"Cæsar"}) {
        HangmanGame g = OneWord(QString::fromUtf16(answer));
        const QString lower = QString::fromUtf16(answer).toLower();
        const QChar first = lower.at(0);
        EXPECT_EQ(g.press(Key(QString(first))).kind, G::Hit) << lower.toStdString();
        EXPECT_EQ(g.press(Key(QString(first))).kind, G::Ignored);
        EXPECT_EQ(g.type(first.toUpper().unicode()).kind, G::Ignored);
        EXPECT_EQ(g.misses(), 0);
    }
    // ß is guessed with its own key and stays ß.
    HangmanGame g = OneWord(QStringLiteral(u"Straße"));
    EXPECT_EQ(g.press(Key(u"ß")).revealed, 1);
}

TEST(HangmanGuesses, CentralEuropeanKeysRevealTheirCapitals)
{
    HangmanGame g = OneWord(QStringLiteral(u"Łódź ŁAŤ"), FlowerLadder(), 238);
    EXPECT_EQ(g.currentShown(), QString(4, kMask) + u' ' + QString(3, kMask));
    EXPECT_EQ(g.press(Key(u"ł", 238)).revealed, 2);
    EXPECT_EQ(g.press(Key(u"ť", 238)).revealed, 1);
    EXPECT_EQ(g.press(Key(u"ó", 238)).revealed, 1);
    EXPECT_EQ(g.press(Key(u"ź", 238)).revealed, 1);
    EXPECT_EQ(g.type('D').revealed, 1);
    EXPECT_EQ(g.type('A').revealed, 1);
    EXPECT_TRUE(g.solved());
    EXPECT_EQ(g.score(), 1000);
}

TEST(HangmanRounds, WordsFinishInOrderToTheEnd)
{
    SetRandomSeed(3);
    std::vector<QString> answers;
    for (int i = 0; i < 10; ++i) answers.push_back(QStringLiteral("w%1 x").arg(QChar(u'a' + i)));
    HangmanGame g(GallowsLadder());
    ASSERT_TRUE(g.deal({}, answers, 8, false, 0));
    std::vector<Place> expected;
    std::set<int> played;
    long long score = 0;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.counterText(), QStringLiteral("%1/8").arg(k + 1));
        EXPECT_FALSE(g.done(g.current()));
        EXPECT_TRUE(played.insert(g.current()).second);
        HangmanGame::End end;
        if (k % 3 == 2) {
            Miss(g, 6);
            end = g.finishLost();
            expected.push_back(Place::Lost);
            score -= 500;
        } else {
            Miss(g, k % 3);
            const int worth = g.worth();
            Solve(g);
            end = g.finishSolved();
            expected.push_back(Place::Solved);
            score += worth;
        }
        EXPECT_EQ(end.place, k);
        EXPECT_EQ(g.score(), score);
        EXPECT_EQ(g.places()[static_cast<size_t>(k)], expected.back());
        EXPECT_EQ(end.gameOver, k == 7);
        // A word finishes once.
        EXPECT_EQ(g.finishSolved().place, -1);
        if (k < 7) {
            ASSERT_TRUE(g.next());
            EXPECT_EQ(g.missLevel(), -1);
            EXPECT_EQ(g.worth(), 1000);
            EXPECT_EQ(g.keyState({KeyGroup::Letter, 23}), KeyState::Normal);
        }
    }
    EXPECT_TRUE(g.over());
    EXPECT_FALSE(g.next());
    EXPECT_EQ(g.press(Key(u"q")).kind, HangmanGame::Guess::Ignored);
    EXPECT_EQ(g.score(), 3 * 1000 + 3 * 800 - 2 * 500);
}

TEST(HangmanRounds, ScoresMayGoNegative)
{
    HangmanGame g(FlowerLadder());
    ASSERT_TRUE(g.deal({}, {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}, 3, false, 0));
    for (int k = 0; k < 3; ++k) {
        Miss(g, 6);
        g.finishLost();
        if (k < 2) ASSERT_TRUE(g.next());
    }
    EXPECT_EQ(g.score(), -1500);
    EXPECT_TRUE(g.over());
}

} // namespace hangmangame
