/*
 * Opens a direct Thrift link to a controller's configuration service, builds the background
 * connection manager, and turns models and rotary attachments into controller codes and motion
 * limits. The link is a stack of socket, buffered transport, binary protocol and multiplexed
 * protocol with the client on top; connecting replaces the stack, and a refused or failed attempt
 * leaves no client. Motion queries turn program types into codes, let machineKinematics choose a
 * profile for them, and read one slot of the result. Registration hands the speed lookup to
 * MachineMotionProfile once per process.
 */
#include "common/machine-control/rpc/morivrpcmachine.h"

#include "common/machine-control/machines/machinemotionprofile.h"
#include "common/machine-control/rpc/client/connectionlimits.h"
#include "common/machine-control/rpc/client/tsocketnolookupifhostisip.h"
#include "common/machine-control/rpc/machinerpcmanager.h"

#include "ConfigService.h"

#include <QDebug>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include "common/utilities/networking/machineaddress.h"

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <iterator>
#include <utility>


using namespace apache::thrift;

std::string &MorivRpcMachine::usbLinkAddress()
{
    // One string shared by every caller: assigning through the returned reference changes what
    // later connection attempts compare against.
    static std::string address = "10.42.0.1";
    return address;
}

namespace {

struct TypeCode
{
    Machine::MachineType type;
    int code;
};

// Both directions are looked up here and the first match wins, so types and codes must each stay
// unique. The codes have gaps: 10, 12 and 13 belong to no type.
constexpr TypeCode typeCodes[] = {
    {Machine::SORVEK_VANTA_32, 1},    {Machine::SORVEK_VANTA_48, 2},    {Machine::SORVEK_KELTO_24_12, 3},
    {Machine::SORVEK_DUMO_24_12, 4},  {Machine::SORVEK_KELTO_24_24, 5}, {Machine::SORVEK_DUMO_24_24, 6},
    {Machine::SORVEK_VANTA_24, 7},    {Machine::SORVEK_VANTA_36, 8},    {Machine::SORVEK_KELTO_36_24, 9},
    {Machine::SORVEK_DUMO_36_24, 11}, {Machine::SORVEK_TARVO_12, 14},   {Machine::SORVEK_TARVO_24, 15},
    {Machine::SORVEK_TARVO_36, 16},
};

// Connection-time limits of the direct link: it carries configuration calls.
std::shared_ptr<TConfiguration> directLinkConfiguration()
{
    // Only the message size is set; frame size and recursion depth keep Thrift's defaults.
    return std::make_shared<TConfiguration>(ConnectionLimits::command().maxMessageBytes);
}

} // namespace

MorivRpcMachine::MorivRpcMachine(const EntryStructure &row) : NetworkMachine(row)
{
    registerMotionProfileProvider();
}

MorivRpcMachine::MorivRpcMachine() : NetworkMachine()
{
    registerMotionProfileProvider();
}

MorivRpcMachine::~MorivRpcMachine()
{
    // Released from the top layer down, since each layer shares ownership of the one beneath it.
    // The destructor must stay in this file: the header only forward-declares the client, and
    // unique_ptr needs the complete type to delete it.
    m_configClient.reset();
    m_serviceProtocol.reset();
    m_protocol.reset();
    m_transport.reset();
    m_socket.reset();
}

void MorivRpcMachine::setUsbConnected(bool connected)
{
    if (m_usbConnected == connected)
        return;
    m_usbConnected = connected;
    emit signal_usbConnectedChanged(connected);
}

// Blocks the calling thread while the socket opens. True means that the port accepted the
// connection and a client exists; no service call has been made yet to see who answers.
bool MorivRpcMachine::connectToMorivRpcMachine(const std::string &address, int port)
{
    // Cleared before the attempt, so a reconnect over USB reports false and then true, and a link
    // to another address ends with the flag off.
    setUsbConnected(false);
    // An exact text comparison: a host name that resolves to the USB address does not count as
    // USB.
    const bool usbAddress = address == usbLinkAddress();
    qDebug() << "Attempting to connect to moriv machine";

    if (MachineAddress::keptOffTheNetwork(QString::fromStdString(address))) {
        qDebug() << "Kept off the network (loopback only):" << QString::fromStdString(address);
        // configClient() returns null from here on, so a caller must not keep the pointer from an
        // earlier connection.
        m_configClient.reset();
        return false;
    }
    const ConnectionLimits limits = ConnectionLimits::command();
    m_socket = std::make_shared<transport::TSocket>(address, port, directLinkConfiguration());
    // Set before open(), where the connect time-out applies; the send and receive time-outs bound
    // the later service calls as well.
    m_socket->setConnTimeout(limits.connectTimeoutMs);
    m_socket->setSendTimeout(limits.sendTimeoutMs);
    m_socket->setRecvTimeout(limits.receiveTimeoutMs);
    m_transport = std::make_shared<transport::TBufferedTransport>(m_socket);
    try {
        m_transport->open();
    } catch (const transport::TTransportException &) {
        m_configClient.reset();
        if (usbAddress)
            setUsbConnected(false);
        return false;
    }
    TSocketNoLookupIfHostIsIP::keepFromChildren(*m_socket);
    // The two limits reject an oversized string or container length in a reply before memory is
    // reserved for it. The flags accept replies without a version header (false) but send one with
    // each request (true).
    m_protocol = std::make_shared<protocol::TBinaryProtocol>(m_transport, limits.maxMessageBytes,
                                                             limits.maxContainerEntries, false, true);
    // The service name is put in front of each method name, and the server routes by it, so it
    // must match the name registered there.
    m_serviceProtocol = std::make_shared<protocol::TMultiplexedProtocol>(m_protocol, "SorvekVantaControl");
    m_configClient = std::make_unique<talvex::config::ConfigServiceClient>(m_serviceProtocol);
    // Raised last, so that a directly connected slot already finds the new client.
    if (usbAddress)
        setUsbConnected(true);
    return true;
}

bool MorivRpcMachine::connectToConfiguredAddress()
{
    return connectToMorivRpcMachine(ipAddress().toStdString());
}

std::shared_ptr<MachineRpcLink> MorivRpcMachine::makeRpcManager(bool galvo, const QString &address,
                                                                const MachineRpcCapabilities &defaults, int port,
                                                                const MachineRpcTiming &timing)
{
    // The last reference may be dropped in any thread; deleteLater() hands the deletion to the
    // event loop of the thread the manager object lives in.
    return std::shared_ptr<MachineRpcLink>(new MachineRpcManager(true, galvo, address, defaults, port, timing),
                                           [](MachineRpcLink *link) { link->deleteLater(); });
}

std::shared_ptr<MachineRpcLink> MorivRpcMachine::createRpcManager()
{
    return makeRpcManager(machineType() == SORVEK_GALVO_K700, ipAddress(), baseDefaultCapabilities());
}

void MorivRpcMachine::registerMotionProfileProvider()
{
    // A function-local static is initialised once, even with several threads, so each constructor
    // can call this and later calls do nothing.
    static const bool registered = [] {
        MachineMotionProfile::setProvider([](Machine::MachineType type, int rotary, int laser) {
            return maxSpeedForLaser(type, static_cast<RotaryTypes::Rotary_Types>(rotary), laser);
        });
        return true;
    }();
    (void)registered;
}

bool MorivRpcMachine::hasMotionProfile(Machine::MachineType type)
{
    // Searches the table itself, because embeddedMachineTypeFromMachineType would log a critical
    // message for each model without a code.
    return std::any_of(std::begin(typeCodes), std::end(typeCodes), [type](const TypeCode &tc) { return tc.type == type; });
}

bool MorivRpcMachine::allowsTimeEstimation() const
{
    return NetworkMachine::allowsTimeEstimation() && hasMotionProfile(machineType());
}

int MorivRpcMachine::embeddedMachineTypeFromMachineType(const Machine::MachineType &type)
{
    for (const TypeCode &tc : typeCodes)
        if (tc.type == type)
            return tc.code;
    qCritical() << "Invalid machine type, cannot convert to embedded machine type:" << int(type);
    // 0 lies outside the range that machineKinematics accepts, so an unknown model ends up with a
    // profile of zeros.
    return 0;
}

Machine::MachineType MorivRpcMachine::machineTypeFromEmbeddedMachineType(const int &code)
{
    for (const TypeCode &tc : typeCodes)
        if (tc.code == code)
            return tc.type;
    qCritical() << "Invalid embedded machine type, cannot convert to machine type:" << code;
    return Machine::INVALID_MACHINE;
}

int MorivRpcMachine::embeddedRotaryTypeFromRotaryType(const RotaryTypes::Rotary_Types &type)
{
    switch (type) {
    case RotaryTypes::Rotary_Types::RotaryDisabled:
        return 0;
    case RotaryTypes::Rotary_Types::RotaryRim:
        return 1;
    case RotaryTypes::Rotary_Types::Rotary3Jaw:
        return 2;
    }
    qCritical() << "Invalid rotary type, cannot convert to embedded rotary type:" << int(type);
    // The same value as for a disabled rotary; only the log entry tells the two apart.
    return 0;
}

RotaryTypes::Rotary_Types MorivRpcMachine::rotaryTypeFromEmbeddedRotaryType(const int &code)
{
    switch (code) {
    case 0:
        return RotaryTypes::Rotary_Types::RotaryDisabled;
    case 1:
        return RotaryTypes::Rotary_Types::RotaryRim;
    case 2:
        return RotaryTypes::Rotary_Types::Rotary3Jaw;
    default:
        break;
    }
    qCritical() << "Invalid embedded rotary type, cannot convert to rotary type:" << code;
    return RotaryTypes::Rotary_Types::RotaryDisabled;
}

MotionProfile MorivRpcMachine::machineKinematics(int16_t modelCode, int rotaryCode)
{
    MotionProfile p;
    // The profile is still zero-filled here, so an unknown code yields 0 for each limit.
    if (modelCode < 1 || modelCode > 16)
        return p;
    auto &v = p.values;
    // value 0, 1, 2, 7, 8, 10 by model code
    struct Row
    {
        float v0, v1, v2, v7, v8, v10;
    };
    Row row;
    switch (modelCode) {
    case 1:
    case 2:
        row = {4191, 4191, 29412, 1651, 29412, 9000000};
        break;
    case 7:
    case 8:
        row = {4191, 2032, 29412, 1651, 29412, 9000000};
        break;
    case 3:
    case 5:
    case 9:
        row = {3048, 2032, 29412, 1270, 29412, 9000000};
        break;
    case 14:
    case 15:
    case 16:
        row = {3048, 3048, 29412, 1651, 29412, 9000000};
        break;
    case 10:
        row = {4191, 4191, 490200, 1270, 29412, 1000000000};
        break;
    default: // 4, 6, 11, 12, 13
        row = {1524, 1524, 21568.8f, 1270, 21568.8f, 4500000};
        break;
    }
    v[0] = row.v0;
    v[1] = row.v1;
    v[2] = row.v2;
    v[7] = row.v7;
    v[8] = row.v8;
    v[10] = row.v10;
    v[9] = 0.1f;
    // Code 10 has fixed values in slots 3 to 6 and ignores the rotary code.
    if (modelCode == 10) {
        v[3] = v[4] = 3048;
        v[5] = 5080;
        v[6] = 98040;
        return p;
    }
    const float inch = 25.4f;
    // Slots 3 to 6 depend on the rotary. Code 0 gives 127, 127, 508 and 1225.5; code 1 gives 76.2,
    // 76.2, 76.2 and 306.375; code 2 has the lengths of code 1 but the 1225.5 of code 0.
    v[3] = v[4] = rotaryCode == 0 ? 5 * inch : 3 * inch;
    v[5] = rotaryCode == 0 ? 20 * inch : 3 * inch;
    v[6] = rotaryCode == 1 ? 0.03125f * 9804 : 0.125f * 9804;
    return p;
}

MotionProfile MorivRpcMachine::motionProfile(Machine::MachineType type, RotaryTypes::Rotary_Types rotary)
{
    const int rotaryCode = embeddedRotaryTypeFromRotaryType(rotary);
    const int modelCode = embeddedMachineTypeFromMachineType(type);
    return machineKinematics(static_cast<int16_t>(modelCode), rotaryCode);
}

int MorivRpcMachine::laserIndex(int laser)
{
    // Any number other than 1 counts as the first laser, which keeps the computed slot inside its
    // pair.
    return laser == 1 ? 1 : 0;
}

double MorivRpcMachine::motionProfileRate(Machine::MachineType type, bool grey, RotaryTypes::Rotary_Types rotary)
{
    // The two slots differ only for code 10 (490200 against 29412 for grey); the other rows hold
    // one number in both.
    return motionProfile(type, rotary)[grey ? 8 : 2];
}

double MorivRpcMachine::motionProfileAxisRate(Machine::MachineType type, bool grey, RotaryTypes::Rotary_Types rotary,
                                              int laser)
{
    // Grey ignores the laser. For code 7, laser 0 gives 4191, laser 1 gives 2032 and grey gives
    // 1651.
    return motionProfile(type, rotary)[grey ? 7 : laserIndex(laser)];
}

double MorivRpcMachine::motionProfileLimit(Machine::MachineType type, RotaryTypes::Rotary_Types rotary)
{
    return motionProfile(type, rotary)[6];
}

double MorivRpcMachine::maxSpeedForLaser(Machine::MachineType type, RotaryTypes::Rotary_Types rotary, int laser)
{
    // Reads slot 3 or 4, which machineKinematics fills with equal values, so the laser makes no
    // difference with the present numbers.
    return motionProfile(type, rotary)[3 + laserIndex(laser)];
}

double MorivRpcMachine::speedPerPercent(Machine::MachineType type, RotaryTypes::Rotary_Types rotary)
{
    // One hundredth of the first laser's limit: 127 without a rotary gives 1.27, 76.2 with one
    // gives 0.762.
    return maxSpeedForLaser(type, rotary, 0) * 0.01;
}

double MorivRpcMachine::profileLengthUnit(int rotary)
{
    // The 1:4 ratio of 6.35 to 25.4 is also that of slot 6 between rotary code 1 and the others.
    return rotary == 1 ? 6.35 : 25.4;
}
