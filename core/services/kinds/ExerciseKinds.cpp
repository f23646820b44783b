/*
 * Keeps the facts of the exercise kinds in one table and finds a kind by its value, its code or a
 * path's ending. KindFacts uses the enum value as the row's index, so the rows must stand in the
 * enum's order. The table is built at the first call and lives on, so references to its rows stay
 * valid.
 */
#include "ExerciseKinds.h"
#include "core/runtime/VbError.h"

namespace qv {

const std::vector<ExerciseKindFacts>& ExerciseKinds()
{
    using K = ExerciseKind;
    // Rows are filled by position: a field added to or moved in ExerciseKindFacts needs the same
    // change in every row.
    static const std::vector<ExerciseKindFacts> kinds = {
        {K::TextMatch, "pvl", ".PVL", "_sounds", "frmTextFront", "Text Match", -100, 759, 542, 735, 738, true,
         false, true, false, {222, 106, 1}, {253, 130, 6}},
        {K::PictureMatch, "pvp", ".PVP", "_pics", "frmPicFront", "Picture Match", -99, 760, 374, 739, 740, false,
         true, true, false, {220, 58, 12}, {240, 90, 47}},
        {K::SoundMatch, "pvs", ".PVS", "_sounds", "frmSoundFront", "Sound Match", -98, 763, 492, 741, 742, false,
         true, true, false, {210, 38, 38}, {219, 57, 57}},
        {K::PicSound, "pss", ".PSS", "_files", "frmPSFront", "Pic-Sound Match", -97, 756, 379, 743, 744, false,
         true, true, false, {33, 126, 154}, {43, 165, 200}},
        {K::GridMatch, "pgr", ".PGR", "", "frmVGFront", "Grid Match", -93, 758, 787, 0, 0, false,
         true, true, false, {135, 39, 137}, {187, 54, 190}},
        {K::MixGap, "ptx", ".PTX", "_sounds", "frmExampPupStart", "Doz & Oro", -95, 762, 319, 747, 748, true,
         true, true, false, {147, 32, 57}, {177, 48, 90}},
        {K::Dialogue, "pvd", ".PVD", "_dialsound", "frmDialFront2", "Dialogue", -96, 764, 162, 749, 750, true,
         true, true, true, {49, 61, 140}, {100, 107, 200}},
        {K::MultiChoice, "pvm", ".PVM", "_files", "frmMultiOutput", "Multi-Choice", -94, 761, 326, 745, 746, false,
         true, false, false, {98, 133, 24}, {128, 175, 29}},
    };
    return kinds;
}

const ExerciseKindFacts& KindFacts(ExerciseKind kind)
{
    const auto& kinds = ExerciseKinds();
    const auto i = static_cast<size_t>(kind);
    // A negative value becomes a huge size_t in the cast, so this one test catches both sides.
    if (i >= kinds.size())
        Raise(5);
    return kinds[i];
}

std::optional<ExerciseKind> KindFromCode(const QString& code)
{
    const QString c = code.toLower();
    for (const ExerciseKindFacts& k : ExerciseKinds()) {
        const QString own = QLatin1String(k.kindCode);
        // The second form puts an underscore for the first letter: "_GR" is lowered to "_gr" and
        // finds "pgr". The whole text must match, so "pvl3" finds nothing.
        if (c == own || c == u'_' + own.mid(1))
            return k.kind;
    }
    return std::nullopt;
}

std::optional<ExerciseKind> KindByEnding(const QString& path, int stemLength)
{
    using K = ExerciseKind;
    static const K order[] = {K::TextMatch, K::PictureMatch, K::MultiChoice, K::SoundMatch,
                              K::PicSound,  K::MixGap,       K::Dialogue,    K::GridMatch};
    const QString lower = path.toLower();
    for (K kind : order) {
        // For "pvl" and 2 the stem is "vl", which fits "unit._VL3" once lowered. A length of 0
        // would give an empty stem that fits any path.
        const QString stem = QLatin1String(KindFacts(kind).kindCode).right(stemLength);
        if (lower.endsWith(stem) || lower.endsWith(stem + u'3'))
            return kind;
    }
    return std::nullopt;
}

} // namespace qv
