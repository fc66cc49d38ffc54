/*
 * Shares the address, active switch and capabilities between threads under one mutex, while the
 * thread itself just runs an event loop until asked to quit.
 */
#include "common/machine-control/machines/machinerpclink.h"

MachineRpcLink::MachineRpcLink(bool useRpcClient, bool galvo, const QString &ipAddress,
                               const MachineRpcCapabilities &defaults, QObject *parent)
    : QThread(parent), m_useRpcClient(useRpcClient), m_galvo(galvo), m_ipAddress(ipAddress),
      m_capabilities(defaults), m_defaults(defaults)
{
}

MachineRpcLink::~MachineRpcLink()
{
    // A QThread must not be destroyed while running. Derived parts are already gone here, so this
    // calls the class's own prepareToQuit(); a subclass that needs its override must stop the
    // thread earlier.
    if (isRunning()) {
        prepareToQuit();
        wait();
    }
}

MachineRpcCapabilities MachineRpcLink::capabilities() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_capabilities;
}

MachineRpcCapabilities MachineRpcLink::defaultCapabilities() const
{
    // Needs no lock, as the member is const.
    return m_defaults;
}

void MachineRpcLink::setCapabilities(const MachineRpcCapabilities &capabilities)
{
    {
        // The lock ends before the signal: a directly connected slot may call capabilities(),
        // which takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_capabilities = capabilities;
    }
    emit capabilitiesChanged();
}

void MachineRpcLink::setIpAddress(const QString &ipAddress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ipAddress = ipAddress;
}

QString MachineRpcLink::ipAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ipAddress;
}

bool MachineRpcLink::isActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active;
}

void MachineRpcLink::setActive(bool active)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active = active;
}

void MachineRpcLink::prepareToQuit()
{
    quit();
}

void MachineRpcLink::run()
{
    exec();
}
