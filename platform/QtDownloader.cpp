#include "QtDownloader.h"
#include "FileWrite.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace qv::platform {

QtDownloader::QtDownloader(int timeoutMs, qint64 maxBytes) : m_timeoutMs(timeoutMs), m_maxBytes(maxBytes) {}

QString QtDownloader::download(const QString& address, const QString& targetPath)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file")))
        return QStringLiteral("Unsupported address");

    // Every chunk reaches the file at once and reports its own failure; why a write
    // failed is what the failing call said.
    WholeFileWriter out(targetPath);
    auto writeFailure = [](int error) {
        return FileFailureOf(error) == FileFailure::DiskFull ? DiskFullFailure() : SystemMessage(error);
    };
    if (const int error = out.open()) return writeFailure(error);

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = manager.get(request);

    QString failure;
    qint64 received = 0;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    auto fail = [&](const QString& why) {
        if (failure.isEmpty()) failure = why;
        reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { fail(QStringLiteral("Timed out")); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes) fail(QStringLiteral("File too large"));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > m_maxBytes) fail(QStringLiteral("File too large"));
        else if (const int error = out.write(chunk)) fail(writeFailure(error));
    });
    deadline.start(m_timeoutMs);
    // Waits for the reply alone: the learner's input stays queued meanwhile. (A
    // nested exec() would return at once once the program has been told to quit.)
    while (!reply->isFinished())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    if (failure.isEmpty()) {
        const QByteArray rest = reply->readAll();
        received += rest.size();
        if (received > m_maxBytes) failure = QStringLiteral("File too large");
        else if (const int error = out.write(rest)) failure = writeFailure(error);
    }
    if (failure.isEmpty() && reply->error() != QNetworkReply::NoError) failure = reply->errorString();
    if (failure.isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) failure = QStringLiteral("HTTP status %1").arg(status);
    }
    // A reply cut short is never kept as the whole file (a compressed one is counted
    // after unpacking, so its announced length says nothing).
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (failure.isEmpty() && length.isValid() && !reply->hasRawHeader("Content-Encoding") && length.toLongLong() != received)
        failure = QStringLiteral("Incomplete download");
    reply->deleteLater();
    if (!failure.isEmpty()) {
        out.discard();
        return failure;
    }
    if (const int error = out.commit()) return writeFailure(error);
    return QString();
}

} // namespace qv::platform

extern "C" qv::platform::Downloader* qv_make_downloader() { return new qv::platform::QtDownloader(); }
