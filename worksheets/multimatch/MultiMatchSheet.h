#pragma once
// The Multi-Match worksheet, type 1 of frmTextWS (Text and Grid Match) and of frmPicWS: a
// printed three-choice test. Each question is a left text (Text member) or a picture
// (Picture member) with three answers labelled "a) ", "b) " and "c) ": its own right text
// in a random slot and two other, different right texts of the exercise. No solution
// page; where the right answer stands is kept nowhere.
//
// The sheet does not print the pairs the job drew: it draws the options of every pair of
// the exercise and then its own questions, always in a new random order.
//
//   const quiz::QuizPairs pairs = MultiMatchPairs(MultiMatchMember::Text);
//   if (MultiMatchRefusalOf(pairs) != MultiMatchRefusal::None) ...   // 650 or 649
//   std::vector<quiz::Question> qs = DrawMultiMatchQuestions(pairs, n);
#include "quizzes/kit/QuestionKit.h"
#include "worksheets/frame/SheetRegistry.h"
#include <vector>

namespace qv::sheets {

enum class MultiMatchMember { Text, Picture };

// Every pair of the open exercise as the sheet asks it: its left text (Text member) or
// its picture path (Picture member), and its right text ("" for one of blanks only).
quiz::QuizPairs MultiMatchPairs(MultiMatchMember member);

// Why the pairs make no sheet: fewer than 3 pairs, or fewer than 3 different right texts
// (an empty right text is no answer to offer and does not count; MultiMatchPairs makes a
// text of blanks only empty).
enum class MultiMatchRefusal { None, TooFewPairs, TooFewDifferent };
MultiMatchRefusal MultiMatchRefusalOf(const quiz::QuizPairs& pairs);

// The options of every pair (three: the right text in a random slot, two different
// wrong ones, never an empty one), then n different pairs drawn as the questions, in the
// order drawn. Empty when the pairs are refused.
std::vector<quiz::Question> DrawMultiMatchQuestions(const quiz::QuizPairs& pairs, int n);

// The Text member: rows of the page plan, a line under each but the last; the question
// line made smaller a point at a time to fit the width less 1000 twips, the options in
// thirds of the width (a long one wrapped), the whole question laid out again a point
// smaller while it is taller than 85 % of its row. Numbers run on over the pages.
int PrintTextMultiMatchSheet(SheetPrint& sp);
// The Picture member: up to 9 questions a page in one column with the options side by
// side, more in two columns with the options one under the other; the picture a square
// beside its number, each option fitted on its own. Numbers restart on every page from
// 100 questions.
int PrintPictureMultiMatchSheet(SheetPrint& sp);

} // namespace qv::sheets
