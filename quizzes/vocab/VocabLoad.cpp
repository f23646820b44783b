/*
 * Turns the open exercise into session items and mirrors them in the program-wide state. The kind
 * and the pairs are checked first, and both refusals return before this code writes to the state.
 * The mode then decides which pairs are taken and whether the option flags are cleared or kept.
 * The last loop copies each chosen pair into the state and the returned load, so both hold the
 * same prompts and answers.
 */
#include "VocabLoad.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "VocabLetters.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::vocab {

namespace {

// An empty text holds none of the set and gives false.
bool HoldsOneOf(const QString& text, const QString& set)
{
    return std::any_of(text.begin(), text.end(), [&set](QChar c) { return set.contains(c); });
}

// The prompt the reports show and the source the window shows, for pair p.
std::pair<QString, QString> PromptAndSource(MatchKind kind, const ExercisePairs& pairs, int p)
{
    // Text and Grid both reach the default case, where prompt and source are the same trimmed left
    // side.
    ProgramState& s = state();
    switch (kind) {
    case MatchKind::Picture:
        return {s.PictureNames(p).toString(), s.PicturePaths(p).toString()};
    case MatchKind::Sound:
        return {s.SoundNames(p), s.SoundPaths(p)};
    default: {
        const QString left = TrimBlanks(pairs.at(p).left);
        return {left, left};
    }
    }
}

} // namespace

bool VocabDataUsable(const ExercisePairs& pairs, int fontCharset)
{
    if (pairs.count() < 1) return false;
    for (int p = 0; p < pairs.count(); ++p) {
        const QString answer = TrimBlanks(pairs.at(p).right);
        // The two sets differ, so both are asked: in the western sets "Ÿ" is only in the first and
        // "_" only in the second, and an answer of just one of them is refused.
        if (answer.isEmpty() || !HoldsOneOf(answer, AnswerValidLetters(fontCharset)) ||
            !HoldsOneOf(answer, TrainerLetters(fontCharset)))
            return false;
    }
    return true;
}

std::optional<VocabLoad> LoadVocabItems()
{
    ProgramState& s = state();
    const MatchKind kind = MatchKindOf(s.ExerciseKindCode);
    if (kind != MatchKind::Text && kind != MatchKind::Picture && kind != MatchKind::Sound && kind != MatchKind::Grid)
        return std::nullopt;
    const ExercisePairs pairs = ExercisePairs::Of(kind);
    if (!VocabDataUsable(pairs, ExerciseCharset())) return std::nullopt;
    const int n = pairs.count();

    VocabLoad load;
    load.kind = kind;
    load.mode = s.VocabTestMode == 4 ? SessionMode::Test : SessionMode::Practice;

    // The pairs in file order, or a test's own draw of fewer.
    std::vector<int> chosen(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) chosen[static_cast<size_t>(p)] = p;
    if (load.mode == SessionMode::Practice) {
        // Clears the whole range, not just the n items in use; the options read below are
        // therefore all false in practice.
        for (int i = 0; i <= 10000; ++i) {
            s.CaseSensitive(i) = 0;
            for (int slot = 0; slot <= 3; ++slot) {
                s.WholeWordsOnly(slot, i) = 0;
                s.WholeAnswerOnly(slot, i) = 0;
            }
        }
    } else {
        // A count outside 1..N (none chosen yet, or more than the pairs) asks every pair.
        int count = s.VocabTestItemCount;
        if (count < 1 || count > n) count = n;
        // Written back so that the state holds the count really asked.
        s.VocabTestItemCount = count;
        if (count != n) chosen = activity::DrawDistinct(count, n);
    }

    s.VocabSessionItemCount = static_cast<int>(chosen.size());
    for (size_t k = 0; k < chosen.size(); ++k) {
        // State and session count items from 1, pairs from 0: with chosen {4, 0}, item 1 is pair 4
        // and item 2 is pair 0. The option flags are read by item number i, not by pair p.
        const int i = static_cast<int>(k) + 1;
        const int p = chosen[k];
        const auto [prompt, source] = PromptAndSource(kind, pairs, p);
        VocabItem item;
        item.prompt = prompt;
        item.source = source;
        item.answer = TrimBlanks(pairs.at(p).right);
        s.VocabPrompts(i) = prompt;
        s.VocabAnswers(1, i) = item.answer;
        item.options.caseSensitive = s.CaseSensitive(i) != 0;
        item.options.wholeWordsOnly = s.WholeWordsOnly(1, i) != 0;
        item.options.wholeAnswerOnly = s.WholeAnswerOnly(1, i) != 0;
        load.items.push_back(item);
    }
    return load;
}

} // namespace qv::vocab
