#pragma once
// The editions a Central European exercise plays and prints alike in: the Polish
// edition, with and without a language in the exercise, and the English edition, where
// the exercise's own language (Polish or Slovak) alone makes its letters Central
// European.

namespace qvtest {

struct LessonEdition {
    const char* name;
    int fontCharset;   // the edition's
    int language;      // the exercise's language field (ActivityLangBase)
};
inline constexpr LessonEdition kCentralEuropeanLessons[] = {
    {"Polish edition, no language", 238, 0},
    {"Polish edition, Polish exercise", 238, 600},
    {"English edition, Polish exercise", 0, 600},
    {"English edition, Slovak exercise", 0, 1500},
};

} // namespace qvtest
