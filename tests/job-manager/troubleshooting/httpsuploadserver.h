#pragma once

// A local HTTPS server for uploads (https_upload_server.py, in Python) with a
// certificate made for the test: GET answers, a POST's form parts are kept
// as JSON in received(). It ends with the object, or after `lifetimeSeconds`
// (a minute unless given). `answer` picks how a POST is answered: "ok", or
// one of the failures the script lists (redirect, error, close, stall,
// trickle, slow-read, check-stall). The includer defines TALVEX_UPLOAD_SERVER, the script's path.
#include <QProcess>
#include <QString>

class HttpsUploadServer
{
public:
    explicit HttpsUploadServer(const QString &folder, int lifetimeSeconds = 60,
                               const QString &answer = QStringLiteral("ok"))
        : m_folder(folder)
        , m_lifetimeSeconds(lifetimeSeconds)
        , m_answer(answer)
    {
    }
    ~HttpsUploadServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The server script: https_upload_server.py beside this file.
    bool start(const QString &script = QStringLiteral(TALVEX_UPLOAD_SERVER))
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_folder + "/key.pem", "-out",
                       certificate()});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        m_process.start(QStringLiteral("python3"), {script, certificate(),
                                                    m_folder + "/key.pem", received(),
                                                    QString::number(m_lifetimeSeconds), m_answer});
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }

    QString certificate() const { return m_folder + "/cert.pem"; }
    QString received() const { return m_folder + "/received.json"; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QString m_folder;
    int m_lifetimeSeconds;
    QString m_answer;
    QProcess m_process;
    int m_port = 0;
};
