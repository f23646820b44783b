#pragma once
// Downloads one file with QNetworkAccessManager, waiting in a local event loop.
// Only http, https and file addresses are fetched; a download is bounded in time and
// size and is written to a temporary name beside the target, which takes the
// target's name only when the whole file has arrived (a cut-off download is never
// left under the target's name).
#include "Platform.h"

namespace qv::platform {

class QtDownloader : public Downloader {
public:
    explicit QtDownloader(int timeoutMs = 60000, qint64 maxBytes = 64LL * 1024 * 1024);
    // "" on success, else the reason.
    QString download(const QString& url, const QString& targetPath) override;

private:
    int m_timeoutMs;
    qint64 m_maxBytes;
};

} // namespace qv::platform

// The download module's entry point: a new downloader with the usual bounds (see OnDemand.h).
extern "C" qv::platform::Downloader* qv_make_downloader();
