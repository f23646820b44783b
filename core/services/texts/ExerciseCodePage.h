#pragma once
// The code page of an exercise's own texts. An exercise file is single-byte text in the
// code page of the Windows it was written on. An exercise that names Polish or Slovak as
// its language is read in Windows-1250 and one that names German or Spanish in
// Windows-1252, whatever the edition, so that its letters (ł, ż, č, ñ, ¿) come out as
// written; one in English or Welsh, or naming no language, is read in the edition's own
// code page. The letters of every activity and sheet follow the same choice.
#include "core/runtime/CodePage.h"

namespace qv {

// The code page of an exercise with the activity language `activityLangBase` (0, 300,
// 600, 900, 1200, 1500) in an edition whose own code page is `edition`.
CodePage ExerciseCodePage(int activityLangBase, CodePage edition);

// The edition's own code page, by its font charset: 1250 for the Central European one.
CodePage EditionCodePage();

// The code page of letters of the charset `charset` (238: 1250, else 1252).
CodePage CharsetCodePage(int charset);

// The charset of the exercise's letters: 238 (Central European) when its texts are read
// in 1250, else 0. Every letter set of an activity or a sheet follows it: which
// characters are letters (hidden, asked, typed), their capitals and lower case, and the
// punctuation around a word, so a Polish exercise plays and prints its own letters in
// every edition. The fonts keep drawing in the edition's FontCharset.
int ExerciseCharset();

// A learner's typed answer as the exercise's file would hold it, for judging it against
// the exercise's own words: composed (a letter and its combining accent made one
// letter), then through the code page of the exercise's letters (`charset`, by default
// the open exercise's), so every character the code page lacks becomes the '?' that the
// authoring program wrote for it (ŵ of a Welsh word in a file of code page 1252). Every
// letter the code page has stays as typed. Only the judging takes this form; the box
// keeps what was typed.
QString AsExerciseText(const QString& typed, int charset = ExerciseCharset());

} // namespace qv
