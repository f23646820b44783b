#pragma once
// The code page of an exercise's own texts. An exercise file is single-byte text in the
// code page of the Windows it was written on. An exercise that names Polish or Slovak as
// its language is read in Windows-1250 and one that names German or Spanish in
// Windows-1252, whatever the edition, so that its letters (ł, ż, č, ñ, ¿) come out as
// written; one in English or Welsh, or naming no language, is read in the edition's own
// code page. The letters of the typing keyboard follow the same choice.
#include "core/runtime/CodePage.h"

namespace qv {

// The code page of an exercise with the activity language `activityLangBase` (0, 300,
// 600, 900, 1200, 1500) in an edition whose own code page is `edition`.
CodePage ExerciseCodePage(int activityLangBase, CodePage edition);

// The edition's own code page, by its font charset: 1250 for the Central European one.
CodePage EditionCodePage();

// The font charset of the exercise's letters: 238 (Central European) when its texts are
// read in 1250, else 0.
int ExerciseCharset();

} // namespace qv
