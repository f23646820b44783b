#pragma once
// What the kind front pages read of an exercise the same way: the activity codes a file
// enables, the Find it! pairs it holds, and the picture of a tile by its code.
#include <QString>
#include <QStringList>
#include <functional>

namespace qv::frontpage {

// The Find it! slots a page looks through.
inline constexpr int kFindSlots = 10000;

// The Find it! pairs: the slots before the first one (from 1) whose prompt or answer is
// empty once its blanks are trimmed, 10000 when none is.
int FindPairCount(const std::function<QString(int)>& prompt, const std::function<QString(int)>& answer);

// The activity list a page works with: every code of the page is added when the exercise
// is a single game or names none (a text file carries no list).
QString CompleteActivityList(QString list, const QString& singleGameCode, const QStringList& pageCodes);

// A tile's picture, carried by the activity's family: ":/pictures/tiles/<code>.svg"
// ("_in3_" gives in3.svg).
QString TilePicture(const QString& code);

} // namespace qv::frontpage
