/*
 * Cuts a passage or a dialogue into words, hides their letters, and joins them again as text. Both
 * factories fill one entry list, and assemble alone writes the layout from it, for the shown and
 * the full text alike. wordAtCaret does not build the text but counts through the same layout, so
 * a change to the spacing or breaks in assemble must be matched there.
 */
#include "GameWords.h"
#include "WordGameText.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"

namespace qv::wordgames {

namespace {

const QString kOneBreak = QStringLiteral("|vbCrLf|");
const QString kTwoBreaks = QStringLiteral("|vbCrLf||vbCrLf|");
const QString kCrLf = QStringLiteral("\r\n");
const QString kGap = QStringLiteral("  ");
const QString kTurnStart = QStringLiteral("- ");

// A turn without its leading and trailing spaces (other blanks stay).
QString TrimSpaces(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == u' ') ++from;
    while (to > from && s[to - 1] == u' ') --to;
    // A turn of spaces only ends with from equal to to and gives an empty string.
    return s.mid(from, to - from);
}

} // namespace

std::vector<QString> OpenDialogueTurns()
{
    std::vector<QString> lines;
    for (const dialogue::Turn& t : dialogue::DialogueTurns(state())) lines.push_back(t.text);
    return lines;
}

QString WordLetters(const QString& word, const QString& alphabet)
{
    QString letters;
    for (QChar c : word)
        if (alphabet.contains(c, Qt::CaseSensitive)) letters.append(c);
    return letters;
}

// Each letter is replaced by one character, so the length and every position stay the same. The
// match is case-sensitive: a capital is hidden only if the alphabet lists it.
QString MaskedWord(const QString& word, const QString& alphabet, int* hidden)
{
    QString shown = word;
    int n = 0;
    for (QChar& c : shown)
        if (alphabet.contains(c, Qt::CaseSensitive)) {
            c = QChar(kMask);
            ++n;
        }
    if (hidden) *hidden = n;
    return shown;
}

GameWords GameWords::FromPassage(const std::function<QString(int)>& cell, int count, const QString& alphabet)
{
    GameWords g;
    g.m_alphabet = alphabet;
    for (int i = 1; i <= count; ++i) {
        const QString stored = cell(i);
        Entry e;
        e.word = stored;
        e.word.remove(kOneBreak);
        e.shown = MaskedWord(e.word, alphabet, &e.letters);
        // The double mark is tested first because it also contains the single one:
        // "end.|vbCrLf||vbCrLf|" gives the word "end." and 2 breaks.
        e.breaks = stored.contains(kTwoBreaks) ? 2 : stored.contains(kOneBreak) ? 1 : 0;
        g.m_totalLetters += e.letters;
        g.m_words.push_back(std::move(e));
    }
    return g;
}

GameWords GameWords::FromDialogue(const std::vector<QString>& turns, const QString& alphabet)
{
    GameWords g;
    g.m_alphabet = alphabet;
    g.m_dialogue = true;
    for (const QString& turn : turns) {
        QStringList words = TrimSpaces(turn).split(u' ', Qt::SkipEmptyParts);
        // A blank turn is one empty word: its line shows "- " alone.
        if (words.isEmpty()) words << QString();
        for (qsizetype w = 0; w < words.size(); ++w) {
            Entry e;
            e.word = words[w];
            e.shown = MaskedWord(e.word, alphabet, &e.letters);
            e.turnStart = w == 0;
            g.m_totalLetters += e.letters;
            g.m_words.push_back(std::move(e));
        }
    }
    return g;
}

bool GameWords::hasMask(int i) const { return shown(i).contains(QChar(kMask)); }

QString GameWords::assemble(bool full, std::vector<int>* ends) const
{
    QString text;
    const size_t n = m_words.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = m_words[i];
        if (m_dialogue) {
            if (e.turnStart) {
                if (i > 0) text += kCrLf;
                text += kTurnStart;
            } else {
                text += kGap;
            }
            text += full ? e.word : e.shown;
            // The end is noted before any gap or break is added, so it falls right after the
            // word's last character.
            if (ends) ends->push_back(static_cast<int>(text.size()));
        } else {
            text += full ? e.word : e.shown;
            if (ends) ends->push_back(static_cast<int>(text.size()));
            if (i + 1 < n) text += kGap;
            for (int b = 0; b < e.breaks; ++b) text += kCrLf;
        }
    }
    return text;
}

QString GameWords::shownText() const { return assemble(false, nullptr); }
QString GameWords::fullText() const { return assemble(true, nullptr); }

// Joins the whole text on each call; i must be a valid word index, as it is not checked.
int GameWords::wordEnd(int i) const
{
    std::vector<int> ends;
    assemble(false, &ends);
    return ends[static_cast<size_t>(i)];
}

// For the turns "Hi you" and "Yes" the text is "- Hi", two spaces, "you", CR LF, "- Yes": carets 3
// to 6 give word 0, 7 to 11 word 1, 12 and 13 give -1, and 14 starts word 2.
int GameWords::wordAtCaret(int caret) const
{
    // Counter values are the 1-based places of the text's characters.
    int counter = 1;
    for (size_t i = 0; i < m_words.size(); ++i) {
        const Entry& e = m_words[i];
        if (m_dialogue && e.turnStart) counter += 2;   // the "- "
        // Measured on the real word, so a copy given to setShown must keep its length or carets
        // drift.
        const int owned = static_cast<int>(e.word.size()) + 2;
        if (caret >= counter && caret < counter + owned) return static_cast<int>(i);
        counter += owned;
        if (!m_dialogue) counter += 2 * e.breaks;
    }
    return -1;
}

} // namespace qv::wordgames
