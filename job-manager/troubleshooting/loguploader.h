#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace LogUploaderCommon {

enum ReportSource { SoftwareSuite = 0, Firmware = 1 };
enum ReportType { Crash = 0, UserInitiated = 1, DiagnosticTest = 2 };

QString reportSourceText(int source);
QString reportTypeText(int type);

// The file's size in whole units of 1024 ("B" to "TB"); (0, "") when the
// file does not exist.
std::pair<qint64, QString> fileSize(const QString &path);

// The text as a part of a file name: every character other than an ASCII
// letter, digit, ".", "-", "_" and "+" becomes "_" (an address's local part
// may hold "/", quotes or blanks, which would make a folder of the name or
// break the quoting of the upload's file name).
QString fileNamePart(const QString &text);
std::pair<qint64, QByteArray> fileSize(const QByteArray &path);

}

// Where packages are uploaded: the diagnostics server's host (with an
// optional ":port"), reached over HTTPS only, and optionally a PEM file of
// the certificates that server's chain is checked against (else the
// system's). Read from the program settings, group "Troubleshooting", keys
// "diagnosticsHost" and "diagnosticsCaCertificates"; there is no built-in host.
struct LogUploaderSettings
{
    QString host;
    QString caCertificatesFile;

    static LogUploaderSettings fromProgramSettings();
};

// Sends one troubleshooting package to the diagnostics server as a
// multipart form and reports progress and outcome; also tests whether the
// server answers. Certificate errors end the transfer; they are never ignored.
class LogUploader : public QObject
{
    Q_OBJECT

public:
    explicit LogUploader(const LogUploaderSettings &settings = LogUploaderSettings::fromProgramSettings());
    ~LogUploader() override;

    // "https://<host>/api/logreport", or empty when no host is set.
    QUrl uploadAddress() const { return m_request.url(); }

    // A server that accepts and then holds a transfer (never answers, takes
    // the package a few bytes at a time, or trickles its answer) would leave
    // the page waiting for good: the connection test and the answer to an
    // upload must come within this time, and an upload must move at least
    // leastUploadBytes within each such time until all of it is sent.
    static constexpr int defaultTransferTimeoutMs = 60000;
    static constexpr qint64 leastUploadBytes = 16 * 1024;
    void setTransferTimeoutMs(int ms);
    int transferTimeoutMs() const { return m_transferTimeoutMs; }

signals:
    void internetConnectionStateUpdated(bool isConnected);
    void uploadStarted(QString uploadCode);
    void uploadProgressUpdated(qulonglong bytesSent, qulonglong bytesTotal);
    void uploadFinished(bool success);

public slots:
    void cancel();
    void checkInternetConnection();
    void abortInternetConnectionCheck();
    void uploadFile(const QByteArray &fileName, const QByteArray &uniqueId,
                    LogUploaderCommon::ReportSource source, LogUploaderCommon::ReportType type);
    QString uploadFile(const QString &fileName, const QString &uniqueId,
                       LogUploaderCommon::ReportSource source, LogUploaderCommon::ReportType type);
    void abortUpload();
    void internetConnectionCheckFinished();
    void updateUploadProgress(qulonglong bytesSent, qulonglong bytesTotal);
    void uploadDone();

private:
    void logReplyEvents(QNetworkReply *reply);
    void uploadMoved(qint64 bytesSent, qint64 bytesTotal);
    void connectionCheckTimedOut();
    void uploadTimedOut();

    QNetworkReply *m_connectionCheckReply = nullptr;
    QNetworkReply *m_uploadReply = nullptr;
    QNetworkAccessManager *m_manager;
    QNetworkRequest m_request;
    QTimer *m_connectionCheckTimer;
    QTimer *m_uploadTimer;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
    // Bytes of the current upload sent when its time last started anew, and
    // whether all of it has gone (the answer is awaited).
    qint64 m_uploadMark = 0;
    bool m_uploadAllSent = false;
};
