#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qv {

enum class CodePage { Windows1252, Windows1250 };

// Single-byte text of the exercise files and text tables, decoded once at the edge.
QString DecodeSingleByte(QByteArrayView bytes, CodePage cp = CodePage::Windows1252);
// The reverse; characters with no byte in the code page become '?'.
QByteArray EncodeSingleByte(const QString& text, CodePage cp = CodePage::Windows1252);

} // namespace qv
