#pragma once
// The frame records of the activity windows, by window name. Each activity family
// registers the records of its windows from its own folder:
//
//   QV_FRAME_RECORDS({
//       {"frmTextClock", {.caption = {114}, .help = Timed(FixedHelp(-144)), .returning = TextBoardReturn()}},
//   })
#include "FrameConfig.h"

namespace qv::activity {

struct FrameRecord {
    const char* form;
    FrameConfig config;
};

// Adds records (a name registered twice raises 457). Returns true, for static use.
bool RegisterFrameRecords(std::vector<FrameRecord> records);

// The record of a window, by its name; raises 5 for a name that has none.
const FrameConfig& FrameRow(const QString& formName);
// The names that have a record.
std::vector<QString> FrameRowNames();

// The front page a Return step means now ("" for none), from ExerciseKindCode where
// the page depends on it.
QString ResolveFrontPage(const FrontPage& page);

#define QV_FRAME_RECORDS(...)                                                                    \
    namespace {                                                                                  \
    const bool qv_frame_records_registered = ::qv::activity::RegisterFrameRecords(__VA_ARGS__); \
    }

} // namespace qv::activity
