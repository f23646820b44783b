/*
 * Gives the open exercise's items as pairs, keeping only the kind and the count in the object. The
 * texts are read from the program state at each call of at(), on which all() and distinctCount()
 * rest, so an object kept while the exercise data changes would join its old count to new texts.
 * The kind decides which arrays fill picture and sound.
 */
#include "ExercisePairs.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <set>

namespace qv {

namespace {

template <typename T>
QString Entry(const VbArray<T>& a, int i)
{
    // An array may hold fewer entries than ItemCount; a place outside its bounds gives an empty
    // text.
    if (i < a.lbound() || i > a.ubound()) return QString();
    if constexpr (std::is_same_v<T, QString>) return a(i);
    else return a(i).toString();
}

} // namespace

MatchKind MatchKindOf(const Variant& code)
{
    if (code == 1001) return MatchKind::Text;
    if (code == 1002) return MatchKind::Picture;
    if (code == 1003) return MatchKind::Sound;
    if (code == 1004) return MatchKind::PicSound;
    if (code == 99) return MatchKind::Grid;
    return MatchKind::None;
}

ExercisePairs ExercisePairs::Of(MatchKind kind)
{
    ExercisePairs p;
    p.m_kind = kind;
    // Never negative, as all() converts it to size_t, where -1 would become a huge number.
    p.m_count = std::max(0, state().ItemCount.toInt());
    return p;
}

ExercisePairs ExercisePairs::Current() { return Of(MatchKindOf(state().ExerciseKindCode)); }

Pair ExercisePairs::at(int i) const
{
    Pair p;
    p.index = i;
    if (i < 0 || i >= m_count) return p;
    const ProgramState& s = state();
    p.left = Entry(s.LeftItems, i);
    p.right = Entry(s.RightItems, i);
    switch (m_kind) {
    case MatchKind::Picture: p.picture = Entry(s.PicturePaths, i); break;
    case MatchKind::Sound: p.sound = Entry(s.SoundPaths, i); break;
    case MatchKind::PicSound:
        p.picture = Entry(s.PSPicturePaths, i);
        p.sound = Entry(s.PSSoundPaths, i);
        break;
    default: break;
    }
    return p;
}

std::vector<Pair> ExercisePairs::all() const
{
    std::vector<Pair> v;
    v.reserve(static_cast<size_t>(m_count));
    for (int i = 0; i < m_count; ++i) v.push_back(at(i));
    return v;
}

QString ExercisePairs::sideOf(const Pair& p, Side side)
{
    switch (side) {
    case Side::Left: return p.left;
    case Side::Right: return p.right;
    case Side::Picture: return p.picture;
    case Side::Sound: return p.sound;
    }
    return QString();
}

// Upper and lower case differ, and all empty texts are one value: a, A, a and an empty text give
// 3, or 2 with skipEmpty.
int ExercisePairs::distinctCount(Side side, bool skipEmpty) const
{
    std::set<QString> seen;
    for (int i = 0; i < m_count; ++i) {
        const QString v = sideOf(at(i), side);
        if (skipEmpty && v.isEmpty()) continue;
        seen.insert(v);
    }
    return static_cast<int>(seen.size());
}

} // namespace qv
