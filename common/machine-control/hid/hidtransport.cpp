/*
 * Hands out one shared transport, created under a lock at the first request. A replacement reaches
 * later requests only, as earlier holders keep their own shared pointer; after null is set, the
 * next request creates a HidApiTransport again.
 */
#include "common/machine-control/hid/hidtransport.h"
#include "common/machine-control/hid/hidapitransport.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex transportLock;
std::shared_ptr<HidTransport> &transportSlot()
{
    static std::shared_ptr<HidTransport> transport;
    return transport;
}
} // namespace

std::shared_ptr<HidTransport> HidTransport::defaultTransport()
{
    QMutexLocker locker(&transportLock);
    if (!transportSlot())
        transportSlot() = std::make_shared<HidApiTransport>();
    return transportSlot();
}

void HidTransport::setDefaultTransport(std::shared_ptr<HidTransport> transport)
{
    QMutexLocker locker(&transportLock);
    transportSlot() = std::move(transport);
}
