#include "StateReset.h"
#include "core/state/ProgramState.h"
#include <utility>

namespace qvfuzz {

namespace {

// The state's largest arrays (ten thousand entries and more). An input writes a few of
// their entries at most; putting back just those is far cheaper than copying them whole.
// An array missing here is still reset, by the copy below, only more slowly.
#define QV_LARGE_STATE_ARRAYS(X)                                                                   \
    X(UIText) X(PictureNames) X(PicturePaths) X(SoundNames) X(SoundPaths) X(PSPictureNames)         \
    X(PSPicturePaths) X(PSSoundNames) X(PSSoundPaths) X(MagFindPrompts) X(MagFindAnswers)           \
    X(DialFindPrompts) X(DialFindAnswers) X(JumpQuestions) X(JumpAnswers) X(JumpCandidates)         \
    X(JumpOrder) X(VocabPrompts) X(VocabAnswers) X(VocabAnswerAlternatives) X(CaseSensitive)        \
    X(WholeAnswerOnly) X(WholeWordsOnly)

bool AtStart(const QString& v) { return v.isNull(); }
bool AtStart(const qv::Variant& v) { return v.isEmpty(); }
bool AtStart(int v) { return v == 0; }

// Every entry back to its start value, in place; an array with other bounds is copied.
template <typename T>
void PutBack(qv::VbArray<T>& a, const qv::VbArray<T>& fresh)
{
    if (a.lbound() != fresh.lbound() || a.ubound() != fresh.ubound()) {
        a = fresh;
        return;
    }
    for (int i = a.lbound(); i <= a.ubound(); ++i)
        if (!AtStart(std::as_const(a)[i])) a[i] = T{};
}

template <typename T>
void PutBack(qv::VbArray2<T>& a, const qv::VbArray2<T>& fresh)
{
    for (int d : {1, 2}) {
        if (a.lbound(d) != fresh.lbound(d) || a.ubound(d) != fresh.ubound(d)) {
            a = fresh;
            return;
        }
    }
    for (int i = a.lbound(1); i <= a.ubound(1); ++i)
        for (int j = a.lbound(2); j <= a.ubound(2); ++j)
            if (!AtStart(std::as_const(a)(i, j))) a(i, j) = T{};
}

// The state as a fresh program has it, and the same without its large arrays.
const qv::ProgramState& Fresh()
{
    static const qv::ProgramState fresh{};
    return fresh;
}

const qv::ProgramState& FreshWithoutLargeArrays()
{
    static const qv::ProgramState lean = [] {
        qv::ProgramState s{};
#define QV_EMPTY(name) s.name = {};
        QV_LARGE_STATE_ARRAYS(QV_EMPTY)
#undef QV_EMPTY
        return s;
    }();
    return lean;
}

} // namespace

// The same state as ResetState() gives, without asking the system for memory: the large
// arrays are taken out, everything else is copied from a fresh state, and the large
// arrays go back in with their written entries cleared. This file is built optimised
// and without the sanitizers' checks: it is the harness's own work, not the readers'.
void ResetProgramState()
{
    qv::ProgramState& s = qv::state();
#define QV_TAKE(name) auto name = std::move(s.name);
    QV_LARGE_STATE_ARRAYS(QV_TAKE)
#undef QV_TAKE
    s = FreshWithoutLargeArrays();
#define QV_PUT(name)                   \
    PutBack(name, Fresh().name);       \
    s.name = std::move(name);
    QV_LARGE_STATE_ARRAYS(QV_PUT)
#undef QV_PUT
}

} // namespace qvfuzz
