#pragma once
// Mid-game pictures of a window for looking at by eye: when QV_SHOT_DIR is set, the
// window as drawn is saved there under the given name; otherwise nothing happens.
#include "core/services/fonts/TextMeasurer.h"
#include <QDir>
#include <QString>
#include <QWidget>

namespace wordgametest {

inline void SaveShot(QWidget& window, const QString& name)
{
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// For those pictures the windows measure with the real fonts, as the program does.
inline void RealFontsForShots()
{
    if (!qEnvironmentVariable("QV_SHOT_DIR").isEmpty()) qv::setTextMeasurer(nullptr);
}

} // namespace wordgametest
