#pragma once
#include "FrameConfig.h"

namespace qv::activity {

// The frame record of each match activity window, by its name (frmTextClock,
// frmPic3inRow ...). Raises 5 for a name that has none.
const FrameConfig& FrameRow(const QString& formName);
// The names that have a record.
std::vector<QString> FrameRowNames();

// The front page a Return step means now ("" for none), from ExerciseKindCode where
// the page depends on it.
QString ResolveFrontPage(const FrontPage& page);

} // namespace qv::activity
