#pragma once

// A client of one of the programs' per-user command servers (the job
// manager's link on "TalvexDriver", a second dashboard's on
// "TalvexDashboardService"): what it sends and every command it receives.
#include "common/utilities/networking/localsocketworker.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSignalSpy>
#include <QString>
#include <QVariantList>

#include <algorithm>
#include <optional>

class CommandPeer : public QObject
{
public:
    // `serverName`: the server's full name (its base name and the user's).
    explicit CommandPeer(const QString &serverName)
    {
        QObject::connect(&m_socket, &LocalSocketWorker::signal_commandReady, this,
                         [this](QString, QString command, QVariantList data) { m_received.append({command, data}); });
        QSignalSpy connected(&m_socket, &LocalSocketWorker::signal_connected);
        m_socket.connectToServer(serverName, QDataStream::BigEndian, 0);
        m_connected = connected.count() > 0 || connected.wait(10000);
    }
    bool isConnected() const { return m_connected; }
    void send(int code, const QVariantList &arguments = {}) { m_socket.write(QString::number(code), arguments); }
    // The arguments of the last command `code` received; null when none came.
    std::optional<QVariantList> last(int code) const
    {
        for (auto it = m_received.crbegin(); it != m_received.crend(); ++it)
            if (it->first == QString::number(code))
                return it->second;
        return std::nullopt;
    }
    // The arguments of every command `code` received, in order.
    QList<QVariantList> all(int code) const
    {
        QList<QVariantList> found;
        for (const auto &c : m_received)
            if (c.first == QString::number(code))
                found << c.second;
        return found;
    }
    int count(int code) const
    {
        return int(std::count_if(m_received.cbegin(), m_received.cend(),
                                 [code](const auto &c) { return c.first == QString::number(code); }));
    }

private:
    LocalSocketWorker m_socket;
    QList<QPair<QString, QVariantList>> m_received;
    bool m_connected = false;
};
