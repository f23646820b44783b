#pragma once
// The player's file types for the desktop: a shared-mime-info package with one glob
// a registered extension, and a desktop entry that opens such files with the player and
// stands in the menu's Education category with the program's icon. All three go to the
// user's data folder (XDG_DATA_HOME), are written only when their content changes, and
// the desktop's caches are refreshed after a change when the tools are installed; the
// tools run in the background, one after the other, and the program waits for them
// only when it ends. Nothing here reports a failure.
#include "Platform.h"

namespace qv::platform {

class XdgAssociations : public FileAssociations {
public:
    void registerTypes(const QStringList& extensions, const QString& programPath) override;
    // Waits until the desktop tools started so far have ended; false when time ran out.
    static bool waitForTools(int milliseconds);

    static QString mimeType();            // the exercise files' type
    static QString mimePackageName();     // file name under mime/packages
    static QString desktopFileName();     // file name under applications
    static QString iconName();            // the entry's icon in the hicolor theme
    static QString iconResource();        // the icon's picture carried by the program
    static QString mimePackage(const QStringList& extensions);
    // "" when the program path cannot stand in a desktop entry (control characters).
    static QString desktopEntry(const QString& programPath);
    // One argument of a desktop entry's Exec line: quoted and escaped when it holds a
    // character the entry reserves, as written otherwise (a '%' doubled either way).
    static QString execArgument(const QString& argument);
};

} // namespace qv::platform
