#pragma once

#include <QSizeF>
#include <QString>
#include <QThread>

#include <mutex>

#include "common/machine-control/machines/machinerpccapabilities.h"

// The connection thread that a machine owns. This class keeps the machine's
// address, the active switch and the capabilities, and runs an idle event
// loop: it is the link of a machine without network client. The connection
// manager of the networked machines derives from it and overrides run().
class MachineRpcLink : public QThread
{
    Q_OBJECT
public:
    MachineRpcLink(bool useRpcClient, bool galvo, const QString &ipAddress,
                   const MachineRpcCapabilities &defaults, QObject *parent = nullptr);
    ~MachineRpcLink() override;

    bool usesRpcClient() const { return m_useRpcClient; }
    bool isGalvo() const { return m_galvo; }

    // A copy of the current capabilities, taken under the capability lock.
    virtual MachineRpcCapabilities capabilities() const;
    MachineRpcCapabilities defaultCapabilities() const;
    virtual void setIpAddress(const QString &ipAddress);
    QString ipAddress() const;
    virtual bool isActive() const;
    virtual void setActive(bool active);
    // Asks the loop to end; the owner then waits for the thread.
    virtual void prepareToQuit();

signals:
    void capabilitiesChanged();
    void fieldSizeChanged(QSizeF fieldSize);

protected:
    void run() override;
    void setCapabilities(const MachineRpcCapabilities &capabilities);

private:
    const bool m_useRpcClient;
    const bool m_galvo;
    mutable std::mutex m_mutex;
    QString m_ipAddress;
    bool m_active = false;
    MachineRpcCapabilities m_capabilities;
    const MachineRpcCapabilities m_defaults;
};
