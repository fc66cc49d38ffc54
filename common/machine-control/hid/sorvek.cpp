/*
 * Drives one machine by queuing request reports on a HidComm link and decoding the replies that
 * come back through its signals. Most queries exist as a pair of overloads: the one without
 * arguments queues a request and returns at once, the one taking bytes decodes a reply.
 * processData joins the two by picking a decoder from the reply code and emitting the result. When
 * the link opens, state and network settings are requested; when the device goes, the state falls
 * back to disconnected.
 */
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/sorvekreports.h"
#include "common/machine-control/machines/machinerpclink.h"

#include <QDebug>

#include <cstdlib>

// A serial number that is absent or not a whole number becomes 0.
Sorvek::Sorvek(const EntryStructure &row) : ControllableMachine(row)
{
    bool ok = false;
    int serial = rowValue(KeySerialNumber, 0).toInt(&ok);
    setUp(ok ? serial : 0);
}

Sorvek::Sorvek() : ControllableMachine()
{
    setUp(0);
}

// The network and configuration objects are created before the early return, so they exist even
// when USB links are off. Each relays this object's change signal as its own, which lets bindings
// to either side update.
void Sorvek::setUp(int serialNumber)
{
    m_network = new NetworkInfoType(this);
    connect(this, &Sorvek::networkChanged, m_network, &NetworkInfoType::networkChanged);
    m_config = new ConfigReportType(this);
    connect(this, &Sorvek::configurationChanged, m_config, &ConfigReportType::configChanged);
    if (!usbLinksEnabled())
        return;

    // Created without a parent, so the destructor has to delete it. Its constructor may already
    // open the device, before the connections below exist.
    m_hid = new HidComm(VendorId, ProductId, serialNumber);
    connect(m_hid, &HidComm::signal_initialized, this, &Sorvek::requestInfo);
    connect(m_hid, &HidComm::signal_deviceRemoved, this, &Sorvek::disconnect);
    connect(m_hid, &HidComm::signal_dataRecieved, this, &Sorvek::processData);
    // The device may have been open before this object listened.
    if (m_hid->isInitialized())
        emit m_hid->signal_initialized();
}

// The link is closed with false so that no removal is announced to an object being destroyed. The
// network and configuration objects made in setUp are children and go with QObject.
Sorvek::~Sorvek()
{
    if (m_hid) {
        m_hid->close(false);
        delete m_hid;
        m_hid = nullptr;
    }
}

// The custom deleter hands the link to deleteLater, so it is destroyed from its own thread's event
// loop and not in the middle of a slot that drops the last reference.
std::shared_ptr<MachineRpcLink> Sorvek::createRpcManager()
{
    return std::shared_ptr<MachineRpcLink>(
        new MachineRpcLink(false, false, rowValue(KeyIPAddress).toString(),
                           MachineRpcCapabilities(false, false, true, 100.0)),
        [](MachineRpcLink *link) { link->deleteLater(); });
}

void Sorvek::enqueue(const QByteArray &request)
{
    if (m_hid)
        m_hid->enqueue(request);
}

// Request slots call this first and return when it is true, so a machine without a link logs a
// warning and does nothing more.
bool Sorvek::hidDisabled(const char *request) const
{
    if (m_hid)
        return false;
    qWarning().noquote() << QLatin1String(request) + QStringLiteral(": HID communications disabled.");
    return true;
}

CommandTypeDecode Sorvek::decodeCommandType(QByteArray in)
{
    return CommandTypeDecode {SorvekReports::replyCode(in)};
}

void Sorvek::requestInfo()
{
    getState();
    getNetworkInfo();
}

// Sets the state directly and always signals, even if it was already disconnected. The name hides
// QObject::disconnect inside this class, so a call to that one must be qualified.
void Sorvek::disconnect()
{
    m_state = SystemDisconnected;
    emit signal_stateChanged();
}

void Sorvek::processData(QByteArray data)
{
    const int code = decodeCommandType(data).code;
    // Checked before any decoder runs, so a reply shorter than its code needs reaches no listener.
    if (data.size() < SorvekReports::decodedLength(code)) {
        qWarning() << "Sorvek reply with code" << code << "is too short:" << data.size() << "bytes; dropped";
        return;
    }
    switch (code) {
    case SorvekReports::CodeState:
        // getState also stores the state, so on a change signal_stateChanged comes first.
        // signal_stateUpdated follows for each state reply, changed or not.
        emit signal_stateUpdated(getState(data));
        break;
    case SorvekReports::CodePosition:
        emit signal_currentPositionUpdate(getCurrentPosition(data));
        break;
    case SorvekReports::CodeTableHeight:
        emit signal_tablePositionUpdated(getTablePosition(data));
        break;
    case SorvekReports::CodePowerSpeedFrequency:
        emit signal_powerSpeedFreqUpdated(getPowerSpeedFrequency(data));
        break;
    case SorvekReports::CodeSystemInfo:
        emit signal_sysInfoUpdated(getSystemInfo(data));
        break;
    case SorvekReports::CodeAwayPosition:
        emit signal_awayPositionUpdated(getAwayPosition(data));
        break;
    case SorvekReports::CodeConfiguration:
        emit signal_configReportUpdated(getConfiguation(data));
        break;
    case SorvekReports::CodeNetwork:
        emit signal_networkInfotUpdated(getNetworkInfo(data));
        break;
    case SorvekReports::CodeUnknown:
        emit signal_unknownDataReceived(data);
        break;
    // A code without a case above is dropped without a signal, unlike CodeUnknown, which passes
    // the raw bytes on.
    default:
        break;
    }
}

void Sorvek::getState()
{
    if (hidDisabled("getState"))
        return;
    enqueue(SorvekReports::request(0x00, 0x01));
}

// A reply that does not decode leaves the stored state alone, and the caller gets the last known
// one.
Sorvek::SystemState Sorvek::getState(QByteArray &in)
{
    if (const auto state = SorvekReports::state(in))
        setState(SystemState(*state));
    return m_state;
}

void Sorvek::getCurrentPosition()
{
    if (hidDisabled("getCurrentPosition"))
        return;
    enqueue(SorvekReports::request(0x00, 0x02));
}

void Sorvek::getCurrentTableHeight()
{
    if (hidDisabled("getCurrentTableHeight"))
        return;
    enqueue(SorvekReports::request(0x00, 0x04));
}

// As in the other value decoders, a reply that does not decode gives a default-constructed result.
AxisPositionType Sorvek::getCurrentPosition(QByteArray in)
{
    return SorvekReports::position(in).value_or(AxisPositionType());
}

double Sorvek::getTablePosition(QByteArray in)
{
    return SorvekReports::tableHeight(in).value_or(0.0);
}

void Sorvek::getAwayPosition()
{
    if (hidDisabled("getAwayPosition"))
        return;
    enqueue(SorvekReports::request(0x00, 0x03));
}

AwayPositionType Sorvek::getAwayPosition(QByteArray in)
{
    return SorvekReports::awayPosition(in).value_or(AwayPositionType());
}

void Sorvek::getPowerSpeedFrequency()
{
    if (hidDisabled("getPowerSpeedFrequency"))
        return;
    enqueue(SorvekReports::request(0x00, 0x05));
}

PowerSpeedFreqType Sorvek::getPowerSpeedFrequency(QByteArray &in)
{
    return SorvekReports::powerSpeedFrequency(in).value_or(PowerSpeedFreqType());
}

void Sorvek::getStatusRegister()
{
    if (hidDisabled("getStatusRegister"))
        return;
    enqueue(SorvekReports::request(0x00, 0x06));
}

StatusInfoType Sorvek::getStatusRegister(QByteArray &in)
{
    return SorvekReports::statusRegister(in).value_or(StatusInfoType());
}

void Sorvek::getSystemInfo()
{
    if (hidDisabled("getSystemInfo"))
        return;
    enqueue(SorvekReports::request(0x01, 0x01));
}

SystemInfoType Sorvek::getSystemInfo(QByteArray &in)
{
    return SorvekReports::systemInfo(in).value_or(SystemInfoType());
}

void Sorvek::getNetworkInfo()
{
    if (hidDisabled("getNetworkInfo"))
        return;
    enqueue(SorvekReports::request(0x06, 0x02));
}

// Updates the existing object in place, so pointers held elsewhere stay good. When the reply does
// not decode, the earlier addresses remain and no change is signalled.
NetworkInfoType *Sorvek::getNetworkInfo(QByteArray &in)
{
    const auto addresses = SorvekReports::network(in);
    if (!addresses)
        return m_network;
    {
        const QSignalBlocker blocker(m_network);   // one change notice for the three values
        m_network->setIp(addresses->ip);
        m_network->setSubnet(addresses->subnet);
        m_network->setGateway(addresses->gateway);
    }
    // Must come after the blocker's scope ends: setUp connected this signal to the one of
    // m_network, which would be swallowed while its signals are blocked.
    emit networkChanged();
    return m_network;
}

void Sorvek::getConfiguation()
{
    if (hidDisabled("getConfiguration"))
        return;
    enqueue(SorvekReports::request(0x04, 0x01));
}

// The decoder fills m_config in place, and the change is signalled only when it reports success.
// The same pointer is returned either way.
ConfigReportType *Sorvek::getConfiguation(QByteArray &in)
{
    if (SorvekReports::configuration(in, *m_config))
        emit configurationChanged();
    return m_config;
}

// Drops requests still waiting in the queue, whatever their kind. No report goes to the machine,
// and a write already on its way is not recalled.
void Sorvek::cancel()
{
    if (hidDisabled("cancel"))
        return;
    m_hid->clearQueue();
}

void Sorvek::moveTo(int x, int y, int z)
{
    if (hidDisabled("moveTo"))
        return;
    // The log shows magnitudes, so x = -5 prints as 5, while the request is built from the signed
    // values.
    qDebug().noquote() << QStringLiteral("Sorvek::moveTo: %1,%2,%3").arg(std::abs(x)).arg(std::abs(y)).arg(std::abs(z));
    enqueue(SorvekReports::moveTo(x, y, z));
}

// An unchanged state is not signalled, so repeated state replies do not make the bound properties
// read again.
void Sorvek::setState(Sorvek::SystemState state)
{
    qDebug() << "Current State" << state << m_state;
    if (state == m_state)
        return;
    m_state = state;
    emit signal_stateChanged();
}

void Sorvek::setNetwork(NetworkInfoType *network)
{
    m_network = network;
    emit networkChanged();
}
