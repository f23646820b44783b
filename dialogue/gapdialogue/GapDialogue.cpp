/*
 * Splits dialogue lines into words and the marks between them, turns some words into gaps by
 * level, and keeps what the learner types until it is checked. SplitDialogueLines must run first;
 * its result goes to start, which sets up a state and a typed text for each word. Typing changes
 * only the stored text, while check and freeWord close gaps. Words count from 1 and lines from 0,
 * and slot w of a line holds the marks after word w, with slot 0 before the first word. The
 * display methods divide each slot between its two neighbours.
 */
#include "GapDialogue.h"
#include "core/runtime/Conversions.h"
#include "core/services/texts/ExerciseCodePage.h"

namespace qv::dialogue {

// Gives the characters that count as parts of a word. SplitDialogueLines treats everything else
// except spaces and carriage returns as punctuation. The apostrophe is not in either list, so
// "don't" becomes the words "don" and "t" with the mark "'" between them.
QString GapLetterList(int fontCharset, const std::function<QString(const QString&)>& lower)
{
    if (fontCharset == 238) {
        QString list = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00E4\u00CB\u00EB\u00D6"
                                      "\u00F6\u00DC\u00FC0123456789\u00DF");
        // Polish: the capitals and small letters of code page 1250.
        list += QStringLiteral("\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B\u0105\u0107\u0119\u0142\u0144"
                               "\u00F3\u015B\u017A\u017C");
        // Slovak and Czech capitals, each followed by its small letter.
        const QString capitals = QStringLiteral("\u00C1\u010C\u010E\u00C9\u011A\u013D\u0139\u00CD\u0147\u00D3\u00D4"
                                                "\u0154\u0160\u0164\u00DA\u00DD\u017D");
        for (QChar c : capitals)
            list += QString(c) + lower(QString(c));
        return list;
    }
    // As it stands: the division sign counts, and æ and œ are there twice.
    return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5"
                          "\u00C6\u0153\u0152\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D0\u00D1\u00D2"
                          "\u00D3\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE\u0178\u00DF\u00E6\u0153"
                          "\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E7\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE"
                          "\u00EF\u00F0\u00F1\u00F2\u00F3\u00F4\u00F5\u00F6\u00F7\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD"
                          "\u00FE\u00FF0123456789");
}

namespace {

bool IsBreak(QChar c) { return c == u' ' || c == u'\r'; }

// The runs between spaces and carriage returns (the character after a carriage return
// is passed over).
int SpaceRuns(const QString& line)
{
    int runs = 0;
    bool wasSeparator = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const bool separator = IsBreak(c);
        if (!separator && wasSeparator)
            ++runs;
        wasSeparator = separator;
        if (c == u'\r')
            ++i;
    }
    return runs;
}

} // namespace

// Two limits can refuse a line: its runs between spaces may not exceed kMaxLineWords, and its
// words made of letters may not exceed maxWords. On refusal refusedLine holds the line's index,
// and the lines collected so far have not been through the final pass, so they should not be used.
SplitDialogue SplitDialogueLines(const QStringList& lines, const QString& letters, int maxWords)
{
    SplitDialogue out;
    bool wasPunctuation = false;   // carried from line to line
    for (int k = 0; k < lines.size(); ++k) {
        const QString& text = lines[k];
        if (SpaceRuns(text) > kMaxLineWords) {
            out.refusedLine = k;
            return out;
        }
        SplitLine line;
        line.text = text;
        // Slot 0 exists before any word, and each new word adds one more slot, so marks is always
        // one longer than words.
        line.marks << QString();
        bool wasSeparator = true, isSeparator = false, isPunctuation = false;
        qsizetype start = 0, length = 0;
        const qsizetype last = text.size() - 1;
        for (qsizetype i = 0; i <= last; ++i) {
            const QChar c = text[i];
            if (IsBreak(c)) {
                isSeparator = true;
            } else if (!letters.contains(c)) {
                isSeparator = true;
                isPunctuation = true;
            } else {
                isSeparator = false;
            }
            if (!isSeparator && wasSeparator) {
                if (line.words.size() >= maxWords) {
                    out.refusedLine = k;
                    return out;
                }
                line.words << QString();
                line.marks << QString();
                start = i;
                length = 1;
            } else if (!isSeparator && !wasSeparator) {
                ++length;
            }
            const bool skipNext = c == u'\r';
            // A word is cut out when the first separator after it arrives, or at the end of the
            // text if its last character is a letter.
            if ((isSeparator && !wasSeparator) || (i == last && !isSeparator))
                line.words.last() = text.mid(start, length);
            QString& slot = line.marks.last();
            // Punctuation that follows a space gets that space in front of it, and a space that
            // follows punctuation is added after it. In 'said "yes"' the slot after "said" becomes
            // a space and the opening quote, and the last slot the closing quote and a space.
            if (isPunctuation && !wasPunctuation && wasSeparator) {
                slot += u' ';
                slot += c;
            } else if (isPunctuation) {
                slot += c;
                if (i == last) slot += u' ';
            } else if (wasPunctuation && isSeparator) {
                slot += c;
            }
            slot.replace(QStringLiteral("  "), QStringLiteral(" "));
            wasPunctuation = isPunctuation;
            wasSeparator = isSeparator;
            isPunctuation = false;
            if (skipNext) ++i;
        }
        out.lines.push_back(line);
    }
    for (SplitLine& line : out.lines) {
        // An empty slot after a word means plain spacing, so it becomes one space. Slot 0 is left
        // out and may stay empty.
        for (qsizetype w = 1; w < line.marks.size(); ++w)
            if (line.marks[w].isEmpty()) line.marks[w] = QStringLiteral(" ");
        for (QString& word : line.words)
            word = TrimBlanks(word);
    }
    return out;
}

// Level 1 makes gaps of words 1, 4, 7 and so on, level 2 of 1, 2, 4, 5, 7, 8, and level 3 of all
// words. One-letter words are left whole, since a gap already shows its first letter. Any other
// level gives no gaps.
bool IsGap(int level, int w, int length)
{
    if (length < 2)
        return false;
    switch (level) {
    case 1: return (w - 1) % 3 == 0;
    case 2: return (w - 1) % 3 == 0 || (w - 2) % 3 == 0;
    case 3: return true;
    default: return false;
    }
}

// Level 0 becomes 1 unless zeroKept is -1; other levels pass unchanged.
int LevelAtLoad(int level, int zeroKept) { return level == 0 && zeroKept != -1 ? 1 : level; }

LevelColours ColoursOfLevel(int level)
{
    static const LevelColours colours[] = {
        {16700067, 16701355}, {16500938, 16501452}, {9232633, 10348283}, {12632319, 13619198}};
    return colours[std::clamp(level, 0, 3)];
}

// ---- The board -------------------------------------------------------------------------

void GapDialogueGame::start(const SplitDialogue& split, int level)
{
    m_level = level;
    m_lines.clear();
    for (const SplitLine& s : split.lines) {
        Line line;
        line.split = s;
        const int n = static_cast<int>(s.words.size());
        // One entry more than there are words lets w serve as the index directly; entry 0 stays
        // NotAGap.
        line.states.assign(static_cast<size_t>(n + 1), GapState::NotAGap);
        line.typed.assign(static_cast<size_t>(n + 1), QString());
        for (int w = 1; w <= n; ++w) {
            const QString& word = s.words[w - 1];
            if (IsGap(level, w, static_cast<int>(word.size()))) {
                line.states[static_cast<size_t>(w)] = GapState::Open;
                line.typed[static_cast<size_t>(w)] = word.left(1);
            }
        }
        m_lines.push_back(std::move(line));
    }
}

int GapDialogueGame::wordCount(int line) const
{
    return static_cast<int>(m_lines.at(static_cast<size_t>(line)).split.words.size());
}

QString GapDialogueGame::word(int line, int w) const { return this->line(line).words.at(w - 1); }

QString GapDialogueGame::slot(int line, int w) const { return this->line(line).marks.at(w); }

GapState GapDialogueGame::state(int line, int w) const
{
    return m_lines.at(static_cast<size_t>(line)).states.at(static_cast<size_t>(w));
}

QString GapDialogueGame::typed(int line, int w) const
{
    return m_lines.at(static_cast<size_t>(line)).typed.at(static_cast<size_t>(w));
}

int GapDialogueGame::gapCount() const
{
    int n = 0;
    for (const Line& line : m_lines)
        for (GapState s : line.states)
            if (s != GapState::NotAGap) ++n;
    return n;
}

// The part of the slot before word w that belongs to this word: whatever follows the last space,
// such as an opening quote. Without a space the whole slot belongs to the word before, as with the
// apostrophe in "don't". The first word takes all of slot 0.
QString GapDialogueGame::lead(int line, int w) const
{
    if (w <= 1)
        return slot(line, 0);
    const QString before = slot(line, w - 1);
    const qsizetype space = before.lastIndexOf(u' ');
    return space < 0 ? QString() : before.mid(space + 1);
}

QString GapDialogueGame::tail(int line, int w) const
{
    const QString after = slot(line, w);
    // Cutting off exactly the next word's lead makes tail and lead together give the whole slot,
    // with nothing lost or shown twice. The last word keeps its whole slot.
    return w < wordCount(line) ? after.chopped(lead(line, w + 1).size()) : after;
}

QString GapDialogueGame::labelText(int line, int w) const
{
    const GapState s = state(line, w);
    if (s == GapState::Open)
        return tail(line, w);
    return lead(line, w) + shownWord(line, w) + tail(line, w);
}

QString GapDialogueGame::shownWord(int line, int w) const
{
    return state(line, w) == GapState::Solved ? TrimBlanks(typed(line, w)) : word(line, w);
}

bool GapDialogueGame::leadShown(int line, int w) const
{
    return isOpen(line, w) && (w == 1 || !lead(line, w).isEmpty());
}

// Stores the text of a gap after two corrections, and reports in moveOn whether a space ended the
// word.
TypingResult GapDialogueGame::type(int line, int w, const QString& text, int caret,
                                   const std::function<QString(const QString&)>& lower)
{
    TypingResult r;
    r.text = text;
    const QString answer = word(line, w);
    // The gap already holds the first letter, and learners may type it again. For "house", "hh"
    // goes back to "h"; for "eel", "ee" stays because the answer's second letter is the same.
    if (text.size() == 2 && caret == 2 && lower(text.mid(1, 1)) == lower(text.left(1))
        && lower(answer.mid(1, 1)) != lower(text.mid(1, 1))) {
        r.text = text.left(1);
        r.caret = 1;
    }
    if (r.text.endsWith(u' ')) {
        r.text = TrimBlanks(r.text);
        r.moveOn = true;
    }
    m_lines.at(static_cast<size_t>(line)).typed.at(static_cast<size_t>(w)) = r.text;
    return r;
}

GapPlace GapDialogueGame::nextOpenGap(int line, int w) const
{
    int after = w;
    // The start word applies to the first line only; after is then 0, so later lines are searched
    // from word 1. The search does not wrap round to the beginning.
    for (int k = line; k < lineCount(); ++k, after = 0)
        for (int v = after + 1; v <= wordCount(k); ++v)
            if (isOpen(k, v)) return {k, v};
    return {};
}

// Counts all gaps, including those solved earlier, whose typed text still matches. A word given by
// freeWord stays in the total, but its typed text was not filled in, so it does not count as
// right. Wrong entries go back to the first letter.
CheckResult GapDialogueGame::check()
{
    CheckResult r;
    for (int k = 0; k < lineCount(); ++k) {
        Line& line = m_lines[static_cast<size_t>(k)];
        for (int w = 1; w <= wordCount(k); ++w) {
            GapState& s = line.states[static_cast<size_t>(w)];
            if (s == GapState::NotAGap)
                continue;
            ++r.total;
            QString& typed = line.typed[static_cast<size_t>(w)];
            if (TrimBlanks(AsExerciseText(typed)) == TrimBlanks(word(k, w))) {
                ++r.right;
                s = GapState::Solved;
            } else {
                typed = word(k, w).left(1);
            }
        }
        r.changedLines.push_back(k);
    }
    return r;
}

// Gives away the first open word in reading order whose typed text is not yet right. A right
// answer that has not been checked is passed over, so no help is spent on it.
GapPlace GapDialogueGame::freeWord()
{
    for (int k = 0; k < lineCount(); ++k)
        for (int w = 1; w <= wordCount(k); ++w)
            if (isOpen(k, w) && TrimBlanks(AsExerciseText(typed(k, w))) != TrimBlanks(word(k, w))) {
                m_lines[static_cast<size_t>(k)].states[static_cast<size_t>(w)] = GapState::Given;
                return {k, w};
            }
    return {};
}

GapDialogueGame::Message GapDialogueGame::CheckMessage(const CheckResult& r, const std::function<QString(int)>& at)
{
    // Tested first, so a board without gaps (0 of 0) reports 100% and the division below cannot
    // meet a total of 0.
    if (r.right == r.total)
        return {QStringLiteral("100%  ") + at(140) + u' ' + at(149), at(144)};
    if (r.right == 0)
        return {QStringLiteral("0%  ") + at(150), QString()};
    // The fraction is cut off, not rounded: 2 of 3 gives 66, and 199 of 200 gives 99, so 100%
    // appears only when all are right.
    const int percent = static_cast<int>(IntPart(double(r.right) / r.total * 100));
    return {at(118) + QStringLiteral(" = ") + QString::number(percent) + u'%' + u'\r' + at(222), at(141)};
}

} // namespace qv::dialogue
