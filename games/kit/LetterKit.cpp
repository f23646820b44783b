/*
 * Decides which characters of an answer are hidden and uncovers them again. GameLetters gives a
 * string whose members count as letters, and the masking and run functions take it as an argument,
 * so one answer needs the same set throughout. Shown text and answer are matched by index, so a
 * shown text must be made from the very answer it is later filled from.
 */
#include "LetterKit.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "wordgames/kit/GameWords.h"

namespace qv::games {

namespace {

const QString& WideWestern()
{
    static const QString set = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                               + QStringLiteral(u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝŸÞßæœ")
                               + QStringLiteral(u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ") + QStringLiteral("0123456789");
    return set;
}

const QString& PassageWestern()
{
    static const QString set = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890")
                               + QStringLiteral(u"ßæœàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ")
                               + QStringLiteral(u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝŸÞ");
    return set;
}

} // namespace

QString GameLetters(LetterSet set, int fontCharset)
{
    if (fontCharset == activity::kCentralEuropeanCharset || set == LetterSet::Common)
        return activity::AlphabetTable(fontCharset);
    return set == LetterSet::Wide ? WideWestern() : PassageWestern();
}

bool IsGameLetter(QChar c, const QString& letters) { return letters.contains(c, Qt::CaseSensitive); }

QString PlayedAnswer(const QString& answer)
{
    // The mask characters become blanks before the trim, so one at either end of the answer is
    // trimmed away too.
    return TrimBlanks(MaskCharacterAsBlank(answer));
}

bool HasGameLetter(const QString& answer, const QString& letters)
{
    const QString t = TrimBlanks(answer);
    for (QChar c : t)
        if (IsGameLetter(c, letters)) return true;
    return false;
}

QString LettersOf(const QString& answer, const QString& letters) { return wordgames::WordLetters(answer, letters); }

QString MaskLetters(const QString& answer, const QString& letters) { return wordgames::MaskedWord(answer, letters); }

QString MaskPlaces(const QString& answer, const std::vector<int>& places)
{
    QString shown = answer;
    for (int p : places)
        if (p >= 0 && p < shown.size()) shown[p] = QChar(kMaskCharacter);
    return shown;
}

int RevealMatching(QString& shown, const QString& answer, const std::function<bool(QChar)>& matches)
{
    int n = 0;
    const qsizetype end = std::min(shown.size(), answer.size());
    for (qsizetype i = 0; i < end; ++i) {
        // A place already uncovered no longer holds the mask, so guessing the same letter again
        // adds nothing to the count.
        if (shown[i] != QChar(kMaskCharacter) || !matches(answer[i])) continue;
        shown[i] = answer[i];
        ++n;
    }
    return n;
}

int FillNextGap(QString& shown, const QString& answer)
{
    const qsizetype at = shown.indexOf(QChar(kMaskCharacter));
    if (at < 0 || at >= answer.size()) return -1;
    shown[at] = answer[at];
    return static_cast<int>(at);
}

std::vector<int> HiddenRun(const QString& answer, const QString& letters, int k, int offset)
{
    std::vector<int> places;
    const int length = static_cast<int>(answer.size());
    if (LettersOf(answer, letters).size() <= k) offset = 0;
    // Positions count from 1 as the games count them: letter j of the run is the
    // character at offset + j once the non-letters before it have pushed the offset on.
    int o = std::max(0, offset);
    // With "a b c d", k = 2 and offset 1, the blank at position 2 pushes o to 2 and gives place 2
    // (b); the blank at position 4 pushes o to 3 and gives place 4 (c).
    for (int j = 1; j <= k; ++j) {
        while (o + j <= length && !IsGameLetter(answer[o + j - 1], letters)) ++o;
        if (o + j > length) break;
        places.push_back(o + j - 1);
    }
    return places;
}

int DrawRunOffset(int letterCount, int k)
{
    if (letterCount <= k) return 0;
    // With 10 letters and k = 6 this gives 0 to 3. An offset skips at most that many letters, so
    // more than k remain and HiddenRun finds all its places.
    return static_cast<int>(Rnd() * (letterCount - k));
}

} // namespace qv::games
