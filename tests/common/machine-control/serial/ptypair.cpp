/*
 * Keeps a socat child running for the object's lifetime to join two pseudo-terminals; isReady()
 * stays false if their links do not appear.
 */
#include "ptypair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

PtyPair::PtyPair()
{
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("pty,raw,echo=0,link=") + devicePath(),
                   QStringLiteral("pty,raw,echo=0,link=") + peerPath()});
    if (!m_socat.waitForStarted(5000))
        return;
    QElapsedTimer timer;
    timer.start();
    // A started socat may not have made its links yet, so poll until both exist.
    while (timer.elapsed() < 5000) {
        if (QFileInfo::exists(devicePath()) && QFileInfo::exists(peerPath())) {
            m_ready = true;
            return;
        }
        QThread::msleep(10);
    }
}

PtyPair::~PtyPair()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        // socat gets two seconds to exit on its own before it is killed.
        if (!m_socat.waitForFinished(2000)) {
            m_socat.kill();
            m_socat.waitForFinished(2000);
        }
    }
}
