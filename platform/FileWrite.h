#pragma once
// Writing a small file whole: its folder is made first, and the file is replaced only
// once every byte has been written, so a failure leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace qv::platform {

// False when the path is empty or any step fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace qv::platform
