#pragma once
// Characters the trainer's texts are checked for: the box that stands for each hidden
// letter of an answer's pattern, and the line end of its reports.
#include <QChar>
#include <QString>

namespace vocabtest {

inline const QChar kBox(12);
inline const QString CRLF = QStringLiteral("\r\n");

} // namespace vocabtest
