#pragma once
// The first two bytes of an input of the worksheets target (fuzz/targets/worksheets.cpp),
// read by the target and written by the seed maker: which exercise the rest of the
// input is, and what a teacher answers before a print.
#include "FuzzTarget.h"
#include <cstdint>
#include <iterator>
#include <optional>

namespace qvfuzz::worksheets {

struct SheetExercise {
    qv::ExerciseKind kind;
    const char* form;   // the worksheet form its page opens
};

// The kinds whose pages have a Worksheets button, and the form each opens.
inline constexpr SheetExercise kExercises[] = {
    {qv::ExerciseKind::TextMatch, "frmTextWS"}, {qv::ExerciseKind::GridMatch, "frmTextWS"},
    {qv::ExerciseKind::PictureMatch, "frmPicWS"}, {qv::ExerciseKind::MixGap, "frmMagWS"},
    {qv::ExerciseKind::Dialogue, "frmDialWS"},  {qv::ExerciseKind::MultiChoice, "frmMChWS"},
};
inline constexpr int kKinds = int(std::size(kExercises));

// The first byte: the kind (the byte's value modulo the kinds) and whether the file is a
// package (the next kKinds values).
struct ExerciseByte {
    SheetExercise exercise;
    FileForm form;
};
inline ExerciseByte ReadExerciseByte(uint8_t b)
{
    return {kExercises[b % kKinds], (b / kKinds) % 2 ? Package : TextFile};
}
// The byte for a kind and form; none for a kind without worksheets.
inline std::optional<uint8_t> ExerciseByteFor(qv::ExerciseKind kind, FileForm form)
{
    for (int i = 0; i < kKinds; ++i)
        if (kExercises[i].kind == kind) return uint8_t(i + (form == Package ? kKinds : 0));
    return std::nullopt;
}

// The second byte: the teacher's answers before printing.
struct Answers {
    int cardChoice = 0, dominoChoice = 0;   // a layout offered (by index); 3: an answer none is
    bool snakeSolution = false;             // a Word Snake solution sheet wanted
    int pairs = 0;                          // 0 the form's count, else 4 * pairs - 3
    bool longHeader = false;                // a header far too long for its line
};
inline Answers ReadAnswers(uint8_t b)
{
    return {b & 3, (b >> 2) & 3, ((b >> 4) & 1) != 0, (b >> 5) & 3, ((b >> 7) & 1) != 0};
}
inline uint8_t AnswersByte(const Answers& a)
{
    return uint8_t((a.cardChoice & 3) | (a.dominoChoice & 3) << 2 | int(a.snakeSolution) << 4 | (a.pairs & 3) << 5 |
                   int(a.longHeader) << 7);
}

} // namespace qvfuzz::worksheets
