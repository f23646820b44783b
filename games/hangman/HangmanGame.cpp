/*
 * Holds the state of a game and changes it without touching a widget. A deal draws the words and
 * masks them, then pad clicks and keyboard keys meet in one guess routine that opens places in the
 * mask or moves the miss level along the ladder. Once a word is solved or lost, further guesses
 * are ignored until next(). The finish calls book the word as done and must come before next(),
 * which picks among the words not yet done.
 */
#include "HangmanGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "games/kit/LetterKit.h"

namespace qv::hangman {

const MissLadder& GallowsLadder()
{
    // Starting at -1 makes an untouched word worth 900 + 100 = 1000; the first miss jumps to level
    // 1 and leaves 800. Where a step skips a level, that one miss lights two lines of the gallows.
    static const MissLadder ladder{.start = -1, .steps = {1, 3, 4, 5, 7, 9}, .worthBase = 900, .scoresAtGuess = false};
    return ladder;
}

const MissLadder& FlowerLadder()
{
    static const MissLadder ladder{.start = 0, .steps = {1, 2, 3, 4, 5, 6}, .worthBase = 1000, .scoresAtGuess = true};
    return ladder;
}

QString HangmanWord(const QString& prompt, const QString& answer, bool bothHalves)
{
    return bothHalves ? prompt + QLatin1Char(' ') + answer : answer;
}

namespace {

// The characters a key guesses: a letter key its small and capital letter, a digit key
// its digit, an accented key its caption and the caption's board capital.
QString GuessedCharacters(const KeyRef& key, const QString& caption)
{
    switch (key.group) {
    case KeyGroup::Letter: return QString(QChar(u'a' + key.index)) + QChar(u'A' + key.index);
    case KeyGroup::Digit: return QString(QChar(u'0' + key.index));
    case KeyGroup::Special: break;
    }
    // type() passes no caption, so a special key gives an empty string there and guess() ignores
    // it.
    return caption.isEmpty() ? QString() : caption + BoardCapitals(caption);
}

} // namespace

bool HangmanGame::deal(const std::vector<QString>& prompts, const std::vector<QString>& answers, int words,
                       bool bothHalves, int fontCharset)
{
    *this = HangmanGame(*m_ladder);
    m_letters = games::GameLetters(games::LetterSet::Common, fontCharset);
    const int n = static_cast<int>(answers.size());
    std::vector<int> drawn = activity::DrawDistinct(std::min(words, kMostWords), n);
    if (drawn.empty()) return false;
    // The answers are tested before any word is stored, so a refused deal leaves the game without
    // words, and guess, finish and next then do nothing.
    for (int k : drawn)
        if (!games::HasGameLetter(answers[static_cast<size_t>(k)], m_letters)) return false;
    m_drawn = std::move(drawn);
    for (int k : m_drawn) {
        const QString prompt = k < static_cast<int>(prompts.size()) ? prompts[static_cast<size_t>(k)] : QString();
        m_words.push_back(HangmanWord(prompt, answers[static_cast<size_t>(k)], bothHalves));
        m_shown.push_back(games::MaskLetters(m_words.back(), m_letters));
    }
    m_done.assign(m_words.size(), false);
    m_places.assign(m_words.size(), Place::ToPlay);
    m_level = m_ladder->start;
    Randomize();
    m_current = static_cast<int>(Rnd() * wordsPerGame());
    return true;
}

QString HangmanGame::counterText() const
{
    // The cap matters once the last word is finished: 8 of 8 would otherwise read 9/8.
    return QString::number(std::min(m_finished + 1, wordsPerGame())) + QLatin1Char('/') + QString::number(wordsPerGame());
}

HangmanGame::Guess HangmanGame::press(const KeyPlace& key) { return guess(key.key, GuessedCharacters(key.key, key.caption)); }

HangmanGame::Guess HangmanGame::type(int keyCode)
{
    const std::optional<KeyRef> key = activity::MapPhysicalKey(keyCode);
    if (!key) return {};
    return guess(*key, GuessedCharacters(*key, QString()));
}

HangmanGame::Guess HangmanGame::guess(const KeyRef& key, const QString& characters)
{
    Guess g;
    g.key = key;
    if (m_words.empty() || m_solved || lost() || characters.isEmpty()) return g;
    // Pressing a key already marked wrong costs no second miss.
    if (m_keys.state(key) == KeyState::Wrong) return g;
    QString& shown = m_shown[static_cast<size_t>(m_current)];
    // A letter already shown (in either case) is no new guess.
    for (QChar c : characters)
        if (shown.contains(c)) return g;
    g.revealed = games::RevealMatching(shown, currentWord(), [&](QChar c) { return characters.contains(c); });
    if (g.revealed > 0) {
        g.kind = Guess::Hit;
        m_keys.mark(key, KeyState::Hit);
        if (shown == currentWord()) {
            m_solved = true;
            g.completes = true;
            if (m_ladder->scoresAtGuess) {
                g.points = worth();
                m_score += g.points;
            }
        }
        return g;
    }
    g.kind = Guess::Miss;
    m_keys.mark(key, KeyState::Wrong);
    m_misses = std::min(m_misses + 1, static_cast<int>(m_ladder->steps.size()));
    m_level = m_ladder->steps[static_cast<size_t>(m_misses - 1)];
    g.loses = lost();
    return g;
}

HangmanGame::End HangmanGame::finishSolved()
{
    // A ladder that scores at the guess has already added the worth, so 0 here keeps it from
    // counting twice. Otherwise worth() still sees this word's level, because only next() resets
    // it.
    return finish(Place::Solved, m_ladder->scoresAtGuess ? 0 : worth());
}

HangmanGame::End HangmanGame::finishLost() { return finish(Place::Lost, -500); }

HangmanGame::End HangmanGame::finish(Place how, int points)
{
    End e;
    if (m_words.empty() || over() || m_done[static_cast<size_t>(m_current)]) return e;
    // Places fill in finishing order, not by slot: if slot 5 ends first, it takes place 0.
    e.place = m_finished;
    e.points = points;
    m_places[static_cast<size_t>(m_finished)] = how;
    m_done[static_cast<size_t>(m_current)] = true;
    ++m_finished;
    m_score += points;
    e.gameOver = over();
    return e;
}

bool HangmanGame::next()
{
    if (m_words.empty() || over()) return false;
    m_solved = false;
    // Another word at random among those not finished (one is left, so the draw ends).
    int slot = static_cast<int>(Rnd() * wordsPerGame());
    while (m_done[static_cast<size_t>(slot)]) slot = static_cast<int>(Rnd() * wordsPerGame());
    m_current = slot;
    m_keys = {};
    m_level = m_ladder->start;
    // Misses and level go back together, since the next miss indexes the steps by this count.
    m_misses = 0;
    return true;
}

} // namespace qv::hangman
