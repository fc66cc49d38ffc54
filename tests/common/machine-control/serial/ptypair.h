#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A pair of connected pseudo-terminals made by socat: one end for the code
// under test ("device"), the other for the test's scripted peer.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    bool isReady() const { return m_ready; }
    QString devicePath() const { return m_dir.path() + QStringLiteral("/device"); }
    QString peerPath() const { return m_dir.path() + QStringLiteral("/peer"); }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    bool m_ready = false;
};
