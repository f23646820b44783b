/*
 * Turns passage words into a playable phrase with context on both sides, then shortens that
 * context to a measured width. Word lists count from 1 with an unused entry 0, so the functions
 * take the word count as size minus one. DrawPhrase tries random starts through PhraseAt and falls
 * back to a scan in order; the Fit functions work on the finished context strings and know the
 * window only through the width callback.
 */
#include "PhrasePicker.h"
#include "LetterKit.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::games {

namespace {

const QString kBreak = QStringLiteral("|vbCrLf|");
const QString kDots = QStringLiteral("...");
constexpr int kRandomStarts = 50;

QString WithoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

} // namespace

std::vector<QString> PassageGameWords(const VbArray<QString>& magWords, int count)
{
    std::vector<QString> words(static_cast<size_t>(std::max(0, count)) + 1);
    for (int i = 1; i <= count; ++i) {
        // A word outside the array keeps its empty entry, so the list's size still matches count.
        if (i < magWords.lbound() || i > magWords.ubound()) continue;
        QString w = magWords[i];
        w.replace(kBreak + kBreak, kBreak);
        w.remove(kBreak);
        words[static_cast<size_t>(i)] = w;
    }
    return words;
}

PassagePhrase PhraseAt(const std::vector<QString>& words, int start, const PhraseRules& rules)
{
    const int n = static_cast<int>(words.size()) - 1;
    PassagePhrase p;
    // The inner max keeps the clamp's bounds in order when there are no words; the loop below then
    // adds nothing.
    p.start = std::clamp(start, 1, std::max(1, n));
    p.next = p.start;
    for (int i = p.start; i < p.start + rules.mostWords && i <= n; ++i) {
        // The trim drops the leading blank of the first word and the blank an empty word would
        // add, though an empty word still uses up one of mostWords.
        const QString longer = TrimBlanks(p.text + QLatin1Char(' ') + words[static_cast<size_t>(i)]);
        if (longer.size() > rules.mostCharacters) break;
        p.text = longer;
        p.next = i + 1;
    }
    const int s = p.start;
    if (s < rules.contextWords) {
        for (int i = 1; i < s; ++i) p.before += words[static_cast<size_t>(i)] + QLatin1Char(' ');
    } else {
        p.before = kDots;
        // With contextWords 20, start 25 takes words 5 to 24; start 20 begins at the empty entry
        // 0, the lowest index this can reach.
        for (int i = s - rules.contextWords; i < s; ++i) p.before += words[static_cast<size_t>(i)] + QLatin1Char(' ');
    }
    const int next = p.next;
    if (next > n - rules.contextWords) {
        for (int i = next; i <= n; ++i) p.after += words[static_cast<size_t>(i)] + QLatin1Char(' ');
        p.after = WithoutTrailingBlanks(p.after);
    } else {
        // This branch has next + contextWords no greater than n, so the extra word stays inside
        // the list.
        for (int i = next; i <= next + rules.contextWords; ++i) p.after += words[static_cast<size_t>(i)] + QLatin1Char(' ');
        p.after = WithoutTrailingBlanks(p.after) + kDots;
    }
    return p;
}

int DrawPhraseStart(int wordCount)
{
    // 100 words give a span of 85 and starts 1 to 85, which leaves at least 15 words after the
    // start.
    const int span = std::max(1, wordCount - 15);
    return std::clamp(static_cast<int>(std::floor(Rnd() * span)) + 1, 1, std::max(1, wordCount));
}

bool PhraseHasLetter(const PassagePhrase& p, const QString& letters) { return HasGameLetter(p.text, letters); }

PassagePhrase DrawPhrase(const std::vector<QString>& words, const QString& letters, const PhraseRules& rules)
{
    const int n = static_cast<int>(words.size()) - 1;
    for (int draw = 0; draw < kRandomStarts; ++draw) {
        PassagePhrase p = PhraseAt(words, DrawPhraseStart(n), rules);
        if (PhraseHasLetter(p, letters)) return p;
    }
    // A passage whose drawn phrases held no letter: the first start that gives one, its
    // word cut when it is too long alone.
    PassagePhrase first;
    for (int s = 1; s <= std::max(1, n); ++s) {
        PassagePhrase p = PhraseAt(words, s, rules);
        if (p.text.isEmpty() && s <= n) {
            // The cut is made in a copy, so the caller's words stay whole, and PhraseAt runs again
            // to move next past the word and rebuild the context.
            std::vector<QString> cut = words;
            cut[static_cast<size_t>(s)] = TrimBlanks(words[static_cast<size_t>(s)]).left(rules.mostCharacters);
            p = PhraseAt(cut, s, rules);
            p.cut = true;
        }
        // Kept as the result when no start yields a letter, so the caller still gets a phrase from
        // the passage's beginning.
        if (s == 1) first = p;
        if (PhraseHasLetter(p, letters)) return p;
    }
    return first;
}

QString FitContextBefore(QString text, const LineWidth& widthOf, double rightEdge, double leftLimit)
{
    // Once the text starts with the dots every step shortens it, so the loop ends at
    // "..." at the latest.
    while (rightEdge - widthOf(text) < leftLimit && text != kDots) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        if (blank >= 0) {
            // "one two three" becomes "...two three", then "...three": the old dots stand before
            // the first blank and go with the dropped word.
            text = kDots + text.mid(blank + 1);
        } else {
            // One long word: a character less after the dots.
            const QString rest = text.startsWith(kDots) ? text.mid(kDots.size()) : text;
            text = kDots + rest.mid(1);
        }
    }
    return text;
}

QString FitContextAfter(QString text, const LineWidth& widthOf, double left, double rightLimit)
{
    while (left + widthOf(text) > rightLimit && text != kDots) {
        // The dots come off before the search and go back on after the cut: "one two three..."
        // becomes "one two...".
        const QString base = text.endsWith(kDots) ? text.chopped(kDots.size()) : text;
        const qsizetype blank = base.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) text = base.left(blank) + kDots;
        else text = base.left(std::max<qsizetype>(0, base.size() - 1)) + kDots;
    }
    return text;
}

} // namespace qv::games
