#pragma once
// The web page a downloaded exercise came from, as the browser recorded it in the
// file's extended attributes: user.xdg.origin.url (the file's own address), else
// user.xdg.referrer.url (the page that linked it). The page is taken to sit in the
// folder of that address: the result is that folder & "/" & pageName, and "" when
// the file carries neither attribute or the address is not http or https with a server,
// or file.
#include "Platform.h"

namespace qv::platform {

class XattrLocator : public PageAddressLocator {
public:
    QString pageAddressOf(const QString& filePath, const QString& pageName) override;

    // The value of one extended attribute ("" when absent or unreadable; at most 8 KiB).
    static QString attribute(const QString& filePath, const char* name);
    // folder of address & "/" & pageName; "" for an address that is no http or https URL
    // naming a server, nor a file URL.
    static QString pageInFolderOf(const QString& address, const QString& pageName);
};

} // namespace qv::platform
