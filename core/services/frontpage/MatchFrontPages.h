#pragma once
// Which match front page a launch belongs to, by ExerciseKindCode.
#include <QString>

namespace qv {

class Variant;

// The front page an activity goes back to, by ExerciseKindCode: 99 frmVGFront,
// 1002 or 20 frmPicFront, 1003 or 30 frmSoundFront, 1004 frmPSFront, anything else
// frmTextFront.
QString MatchFrontPageName(const Variant& exerciseKindCode);

// The page of a match kind code (99, 1001, 1002, 1003, 1004), "" for any other value.
QString MatchKindPageName(const Variant& exerciseKindCode);

} // namespace qv
