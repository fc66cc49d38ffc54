/*
 * Posts a file to the diagnostics server as a multipart form and tests whether that server answers
 * at all. The constructor prepares one request with the address and certificates; the test and the
 * upload each send a copy of it, and neither sends anything while its address is empty. Both kinds
 * of transfer have their own reply pointer and single-shot timer, and starting one first aborts
 * the previous one of its kind. A time-out aborts the reply, whose finished signal then runs the
 * same handler as an ordinary end. Results leave through signals, which are emitted after the
 * transfer's own state has been cleared.
 */
#include "loguploader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUuid>

namespace LogUploaderCommon {

QString reportSourceText(int source)
{
    switch (source) {
    case SoftwareSuite: return QStringLiteral("software-suite");
    case Firmware: return QStringLiteral("firmware");
    default: return QStringLiteral("unknown-report-source");
    }
}

QString reportTypeText(int type)
{
    switch (type) {
    case Crash: return QStringLiteral("crash");
    case UserInitiated: return QStringLiteral("user-initiated");
    case DiagnosticTest: return QStringLiteral("diagnostic-test");
    default: return QStringLiteral("unknown-report-type");
    }
}

std::pair<qint64, QString> fileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        qCritical() << "Cannot determine file size, file does not exist";
        return {0, QString()};
    }
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB"};
    qint64 size = info.size();
    int unit = 0;
    // Each step divides by 1024 and drops the remainder: 5000000 bytes become 4882 KB and then 4
    // MB. The bound of 4 keeps the index inside the table, so larger sizes stay in TB.
    while (size >= 1024 && unit < 4) {
        size /= 1024;
        ++unit;
    }
    return {size, QString::fromLatin1(units[unit])};
}

QString fileNamePart(const QString &text)
{
    QString part = text;
    // Works on UTF-16 units, so a character outside the basic plane becomes two underscores.
    // "jo/hn doe" turns into "jo_hn_doe"; the length never changes, and an empty text stays empty.
    for (QChar &c : part) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
                           || u == '-' || u == '_' || u == '+';
        if (!plain)
            c = QLatin1Char('_');
    }
    return part;
}

std::pair<qint64, QByteArray> fileSize(const QByteArray &path)
{
    const auto result = fileSize(QString::fromUtf8(path));
    return {result.first, result.second.toUtf8()};
}

}

namespace {

// A password given with the server's address stays out of the log: the
// network layer's error texts name the address with it.
QString withoutPassword(QString text, const QUrl &url)
{
    // The error text may hold the password in encoded or decoded form, so each form is looked for.
    // Only a match between ":" and "@" is replaced: "user:pw@host" becomes "user@host", while the
    // same letters elsewhere in the text stay.
    for (const QUrl::ComponentFormattingOption form : {QUrl::FullyDecoded, QUrl::PrettyDecoded, QUrl::FullyEncoded}) {
        const QString password = url.password(form);
        if (!password.isEmpty())
            text.replace(QLatin1Char(':') + password + QLatin1Char('@'), QStringLiteral("@"));
    }
    return text;
}

}

LogUploaderSettings LogUploaderSettings::fromProgramSettings()
{
    // A QSettings made without arguments takes the organisation and application names from the
    // application object, so these must be set before this runs, including when it runs as the
    // default argument of the LogUploader constructor.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Troubleshooting"));
    LogUploaderSettings result;
    result.host = settings.value(QStringLiteral("diagnosticsHost")).toString().trimmed();
    result.caCertificatesFile = settings.value(QStringLiteral("diagnosticsCaCertificates")).toString();
    return result;
}

LogUploader::LogUploader(const LogUploaderSettings &settings)
    : m_manager(new QNetworkAccessManager(this))
    , m_connectionCheckTimer(new QTimer(this))
    , m_uploadTimer(new QTimer(this))
{
    m_connectionCheckTimer->setSingleShot(true);
    m_uploadTimer->setSingleShot(true);
    connect(m_connectionCheckTimer, &QTimer::timeout, this, &LogUploader::connectionCheckTimedOut);
    connect(m_uploadTimer, &QTimer::timeout, this, &LogUploader::uploadTimedOut);
    if (settings.host.isEmpty()) {
        qWarning() << "No diagnostics server is set; uploads are not available";
    } else {
        const QUrl url(QStringLiteral("https://") + settings.host + QStringLiteral("/api/logreport"));
        // The setting is pasted into an address, so the result is checked before it is used. On
        // failure the request keeps its empty address, which the transfer methods take as "no
        // server". The warning shows only what follows the last "@", leaving out a user name and
        // password.
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
            m_request.setUrl(url);
        else
            qWarning() << "The diagnostics server setting is not a host name:"
                       << settings.host.section(QLatin1Char('@'), -1);
    }
    if (!settings.caCertificatesFile.isEmpty()) {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(settings.caCertificatesFile);
        if (certificates.isEmpty())
            qWarning() << "No certificates read from" << settings.caCertificatesFile;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The list replaces the default authorities instead of adding to them. It is set even when
        // no certificate could be read, so there is no quiet return to the system's list.
        ssl.setCaCertificates(certificates);
        m_request.setSslConfiguration(ssl);
    }
}

LogUploader::~LogUploader()
{
    cancel();
}

void LogUploader::setTransferTimeoutMs(int ms)
{
    // Takes effect when a timer is next started; one already running keeps its old time. The lower
    // bound of 1 replaces zero and negative values.
    m_transferTimeoutMs = qMax(1, ms);
}

void LogUploader::cancel()
{
    abortInternetConnectionCheck();
    abortUpload();
}

void LogUploader::checkInternetConnection()
{
    abortInternetConnectionCheck();
    // Without an address the answer comes inside this call, before it returns. A caller must have
    // its own state ready before it asks.
    if (m_request.url().isEmpty()) {
        emit internetConnectionStateUpdated(false);
        return;
    }
    m_connectionCheckReply = m_manager->get(QNetworkRequest(m_request));
    connect(m_connectionCheckReply, &QNetworkReply::finished, this, &LogUploader::internetConnectionCheckFinished);
    m_connectionCheckTimer->start(m_transferTimeoutMs);
}

// The server did not answer the test in time: it counts as not reachable.
void LogUploader::connectionCheckTimedOut()
{
    if (!m_connectionCheckReply)
        return;
    qWarning() << "The diagnostics server did not answer the connection test in time";
    // Finishes the reply, which tells the test's result.
    m_connectionCheckReply->abort();
}

void LogUploader::abortInternetConnectionCheck()
{
    m_connectionCheckTimer->stop();
    if (!m_connectionCheckReply)
        return;
    // The local pointer is needed because aborting emits finished while the field is still set:
    // internetConnectionCheckFinished then sees a cancelled reply, clears the field and reports
    // "not connected". The second deleteLater on the same reply does no harm.
    QNetworkReply *reply = m_connectionCheckReply;
    reply->abort();
    reply->deleteLater();
    m_connectionCheckReply = nullptr;
}

void LogUploader::uploadFile(const QByteArray &fileName, const QByteArray &uniqueId,
                             LogUploaderCommon::ReportSource source, LogUploaderCommon::ReportType type)
{
    uploadFile(QString::fromUtf8(fileName), QString::fromUtf8(uniqueId), source, type);
}

QString LogUploader::uploadFile(const QString &fileName, const QString &uniqueId,
                                LogUploaderCommon::ReportSource source, LogUploaderCommon::ReportType type)
{
    qInfo() << "Starting upload process";
    // An upload still under way is ended first, and its uploadFinished(false) goes out before
    // anything of the new one is announced.
    abortUpload();

    if (m_request.url().isEmpty()) {
        qCritical() << "Couldn't upload " + fileName + ": no diagnostics server is set";
        return QString();
    }
    auto *file = new QFile(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        qCritical() << "Couldn't open " + fileName + ":" + file->errorString();
        // The file has no parent yet, so it has to be released here; on the way to a posted
        // request it is handed to the multipart instead.
        file->deleteLater();
        return QString();
    }

    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The code is the first group of the UUID, eight hexadecimal digits. It goes to the server as
    // "refcode" and to the caller as the result, so both sides can name the same upload.
    const QString uploadCode = uuid.section(QLatin1Char('-'), 0, 0);
    QString uploadName;
    if (!uniqueId.isEmpty())
        uploadName = LogUploaderCommon::fileNamePart(uniqueId) + QLatin1Char('.');
    // With the id "jo/hn" and a file "a.talhelp" the name becomes "jo_hn.<uuid>.talhelp"; without
    // an id it starts with the UUID. The UUID gives two uploads by the same sender different
    // names.
    uploadName += uuid + QLatin1Char('.') + QFileInfo(fileName).suffix();

    qInfo() << QStringLiteral("Upload file open") + QStringLiteral(" (id: ") + uniqueId + QStringLiteral(",")
                   + QStringLiteral(" uuid: ") + uuid + QStringLiteral(",") + QStringLiteral(" file: ")
                   + uploadName + QStringLiteral(")");
    // A password in the address stays out of the log.
    qInfo() << QStringLiteral("Uploading to URL") + m_request.url().toDisplayString();

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto addTextPart = [multiPart](const QString &name, const QByteArray &body) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(body);
        multiPart->append(part);
    };
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"logfile\"; filename=\"%1\"").arg(uploadName));
    filePart.setBodyDevice(file);
    // The body is read from the open file while the request is sent, so the file must outlive this
    // method. It belongs to the multipart, and the multipart later to the reply: deleting the
    // reply frees all three.
    file->setParent(multiPart);
    multiPart->append(filePart);
    // The id is sent here as given, unlike in the file name, where unsuitable characters have been
    // replaced.
    addTextPart(QStringLiteral("serialnum"), uniqueId.toUtf8());
    addTextPart(QStringLiteral("refcode"), uploadCode.toUtf8());
    addTextPart(QStringLiteral("reportsource"), LogUploaderCommon::reportSourceText(source).toUtf8());
    addTextPart(QStringLiteral("reporttype"), LogUploaderCommon::reportTypeText(type).toUtf8());

    QNetworkReply *reply = m_manager->post(QNetworkRequest(m_request), multiPart);
    multiPart->setParent(reply);
    m_uploadReply = reply;
    connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64 total) {
        // A late progress signal of an earlier reply must not extend the time of the current
        // upload, so only the current reply may move the timer.
        if (reply == m_uploadReply)
            uploadMoved(sent, total);
        updateUploadProgress(qulonglong(sent), qulonglong(total));
    });
    connect(reply, &QNetworkReply::finished, this, &LogUploader::uploadDone);
    logReplyEvents(reply);

    // The marks of the previous upload are reset before the timer starts; with an old mark left in
    // place, the first bytes of this upload would not count as progress.
    m_uploadMark = 0;
    m_uploadAllSent = false;
    m_uploadTimer->start(m_transferTimeoutMs);

    qInfo() << "Request posted";
    emit uploadStarted(uploadCode);
    return uploadCode;
}

void LogUploader::logReplyEvents(QNetworkReply *reply)
{
    // These handlers only log; none of them changes the course of the transfer. In particular the
    // SSL errors are listed but not ignored, so Qt fails the request.
    connect(reply, &QNetworkReply::encrypted, this, [] { qWarning() << "Network reply encrypted"; });
    connect(reply, &QNetworkReply::metaDataChanged, this, [] { qWarning() << "Network reply meta data changed"; });
    connect(reply, &QNetworkReply::preSharedKeyAuthenticationRequired, this,
            [] { qWarning() << "Network reply authentication required"; });
    connect(reply, &QNetworkReply::redirectAllowed, this, [] { qWarning() << "Network reply redirect allowed"; });
    connect(reply, &QNetworkReply::redirected, this,
            [](const QUrl &url) { qWarning() << "Network reply redirected: " + url.toDisplayString(); });
    connect(reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        qWarning() << "Network reply has SSL errors: " + QString::number(errors.size());
        for (const QSslError &error : errors)
            qWarning() << QStringLiteral("SSL error") + QStringLiteral(" code: ") + QString::number(int(error.error()))
                              + QStringLiteral(" message") + error.errorString();
    });
}

// The time starts anew when enough of the package went, and once more when
// all of it has gone: the answer is then awaited for that long, however
// little of it comes meanwhile.
void LogUploader::uploadMoved(qint64 bytesSent, qint64 bytesTotal)
{
    if (m_uploadAllSent)
        return;
    // The total is -1 while Qt does not know it, hence the test for a positive one. From here on
    // the early return above keeps further progress signals from restarting the timer.
    if (bytesTotal > 0 && bytesSent >= bytesTotal) {
        m_uploadAllSent = true;
        m_uploadTimer->start(m_transferTimeoutMs);
    } else if (bytesSent - m_uploadMark >= leastUploadBytes) {
        // With the limit of 16384 bytes, 10000 sent bytes change nothing, 20000 restart the timer
        // and become the mark, and the next restart needs 36384. Measuring from the mark lets many
        // small steps add up.
        m_uploadMark = bytesSent;
        m_uploadTimer->start(m_transferTimeoutMs);
    }
}

void LogUploader::uploadTimedOut()
{
    if (!m_uploadReply)
        return;
    qWarning() << (m_uploadAllSent ? "The diagnostics server did not answer the upload in time"
                                   : "The upload to the diagnostics server stalled");
    // Finishes the reply with an error: the upload is told as failed.
    m_uploadReply->abort();
}

void LogUploader::abortUpload()
{
    m_uploadTimer->stop();
    if (!m_uploadReply)
        return;
    QNetworkReply *reply = m_uploadReply;
    // The field is cleared before the abort because aborting emits finished, which runs
    // uploadDone. That handler then finds no reply, reports a failure and returns here without
    // aborting a second time.
    m_uploadReply = nullptr;
    reply->abort();
    reply->deleteLater();
}

void LogUploader::internetConnectionCheckFinished()
{
    m_connectionCheckTimer->stop();
    // Whatever status it has, an answer with a body; not one cut off here.
    const bool connected = m_connectionCheckReply
                           && m_connectionCheckReply->error() != QNetworkReply::OperationCanceledError
                           && m_connectionCheckReply->bytesAvailable() > 0;
    if (m_connectionCheckReply) {
        m_connectionCheckReply->deleteLater();
        m_connectionCheckReply = nullptr;
    }
    // Emitted last, with the timer stopped and the field cleared, so a receiver may start another
    // test from its slot.
    emit internetConnectionStateUpdated(connected);
}

void LogUploader::updateUploadProgress(qulonglong bytesSent, qulonglong bytesTotal)
{
    qInfo() << "Uploader sent " + QString::number(bytesSent) + " of " + QString::number(bytesTotal);
    emit uploadProgressUpdated(bytesSent, bytesTotal);
}

void LogUploader::uploadDone()
{
    // Redirects are not followed, and a redirect finishes without an error:
    // only an answer with a success status means the server kept the package.
    const int status = m_uploadReply ? m_uploadReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    // The status is 0 when there is no reply or no HTTP answer came, which fails the range. A 302
    // comes without a network error and fails it too; 200 to 299 pass.
    const bool success = m_uploadReply && m_uploadReply->error() == QNetworkReply::NoError && status >= 200
                         && status < 300;
    if (m_uploadReply)
        qInfo() << "Upload done!" << " Success:" << int(success) << " Code: " << m_uploadReply->error()
                << " Error: " << withoutPassword(m_uploadReply->errorString(), m_request.url()) << " Status: " << status;
    else
        qInfo() << "Upload done!" << " Success:" << 0;
    m_uploadTimer->stop();
    // The reply has normally finished by now, so this call serves to clear the field and to
    // release the reply with its multipart and file. It comes before the signal, so that a
    // receiver may start the next upload at once.
    abortUpload();
    emit uploadFinished(success);
}
