/*
 * Turns the stored passage into pieces to type, measures how far the typed text agrees with them,
 * and builds the texts for both boxes. TextMixWordList fills three lists that run in step, so one
 * index reaches a piece's text, its break marks and its cut flag. CheckTypedText cuts the typed
 * text with the same two functions, which lets it compare piece by piece. Its count of right
 * pieces is what WordsLeftText needs as its limit. Nothing is remembered between calls.
 */
#include "TextMix.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"

namespace qv::mixgap {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");
const QString kThreeSpaces = QStringLiteral("   ");

QString WithoutMarks(const QString& raw)
{
    QString w = raw;
    w.replace(kMark + kMark, kMark);
    w.remove(kMark);
    return w;
}

// The break marks a stored word carries.
QString MarksOf(const QString& raw) { return kMark.repeated(raw.count(kMark)); }

} // namespace

const QString& DroppableFinals()
{
    static const QString finals = QStringLiteral(".,:;!-");
    return finals;
}

QStringList SplitMixWords(const QString& text)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\r' || c == u'\n') {
            if (!word.isEmpty())
                words << word;
            word.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            continue;
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// "l'eau" gives "l'" and "eau", and "rock'n'roll" gives "rock'" and "n'roll". Neither part is ever
// empty.
QStringList CutAtApostrophe(const QString& word)
{
    if (word.size() > 2) {
        // Positions 2 .. length - 1 in the passage's counting from 1.
        for (qsizetype i = 1; i < word.size() - 1; ++i)
            if (word[i] == u'\'')
                return {word.left(i + 1), word.mid(i + 1)};
    }
    return {word};
}

QStringList TypedWords(const QString& text)
{
    QStringList out;
    for (const QString& word : SplitMixWords(text))
        out << CutAtApostrophe(word);
    return out;
}

TextMixWords TextMixWordList(const QStringList& passage)
{
    TextMixWords words;
    for (const QString& stored : passage) {
        for (const QString& piece : SplitMixWords(stored)) {
            const QString shown = WithoutMarks(piece);
            const QString marks = MarksOf(piece);
            // Marks that come before the first word have no word to join and are dropped.
            if (shown.isEmpty()) {
                if (!words.raw.isEmpty())
                    words.raw.last() += marks;
                continue;
            }
            const QStringList parts = CutAtApostrophe(shown);
            for (int p = 0; p < parts.size(); ++p) {
                words.shown << parts[p];
                // The marks go on the last part because CheckTypedText does not read raw for a
                // first part.
                words.raw << parts[p] + (p == parts.size() - 1 ? marks : QString());
                words.cut.push_back(p < parts.size() - 1);
            }
        }
    }
    return words;
}

bool TypedWordRight(const QString& typed, const QString& word)
{
    // The back() call below needs a non-empty word.
    if (word.isEmpty())
        return false;
    const QString t = LowerCaseText(typed);
    if (t == LowerCaseText(word))
        return true;
    // Just one final character may be missing: "wait..." accepts "wait.." but not "wait".
    return DroppableFinals().contains(word.back()) && t == LowerCaseText(word.chopped(1));
}

TextMixCheck CheckTypedText(const QString& typed, const TextMixWords& words)
{
    const QStringList typedWords = TypedWords(AsExerciseText(typed));
    TextMixCheck check;
    // Typed words beyond the end of the passage are ignored.
    const int n = std::min(words.count(), static_cast<int>(typedWords.size()));
    // The first mismatch ends the run: for "the cat sat", typing "the sat" gives 1.
    while (check.right < n && TypedWordRight(typedWords[check.right], words.shown[check.right]))
        ++check.right;
    for (int k = 0; k < check.right; ++k) {
        check.rebuilt += words.shown[k];
        // The first part of a cut word is joined to its second again, as the passage has it.
        if (words.cut[static_cast<size_t>(k)])
            continue;
        check.rebuilt += u' ';
        const QString& raw = words.raw[k];
        // The doubled mark is tested first, since it also contains the single one.
        if (raw.contains(kMark + kMark))
            check.rebuilt += QStringLiteral("\r\n\r\n");
        else if (raw.contains(kMark))
            check.rebuilt += QStringLiteral("\r\n");
    }
    return check;
}

QString ShuffledListText(const QStringList& shuffled)
{
    QString text;
    for (const QString& w : shuffled)
        text += w + kThreeSpaces;
    return text;
}

QString WordsLeftText(const QStringList& shuffled, const std::vector<int>& origin, int right)
{
    QString text;
    // Origins are compared, not texts, so repeated words stay distinct: origins 3, 1, 2 with right
    // = 2 leave only the first entry.
    for (int i = 0; i < shuffled.size() && i < static_cast<int>(origin.size()); ++i)
        if (origin[static_cast<size_t>(i)] > right)
            text += kThreeSpaces + shuffled[i];
    return text + kThreeSpaces;
}

} // namespace qv::mixgap
