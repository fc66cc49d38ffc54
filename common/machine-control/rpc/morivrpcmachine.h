#pragma once

#include "common/machine-control/machines/networkmachine.h"
#include "common/machine-control/rpc/machinerpctiming.h"
#include "common/machine-control/rpc/motionprofile.h"
#include "common/rotarytypes.h"

#include <memory>
#include <string>

namespace apache::thrift {
namespace transport {
class TSocket;
class TBufferedTransport;
}
namespace protocol {
class TProtocol;
}
} // namespace apache::thrift
namespace talvex::config {
class ConfigServiceClient;
}

// A machine of the newer controller platform: its connection thread is a
// MachineRpcManager with a network client; it can open a direct link to the
// controller's configuration service and converts between the program's
// model and rotary types and the controller's codes. The static motion
// profiles serve the time estimator and the rotary speed limit.
class MorivRpcMachine : public NetworkMachine
{
    Q_OBJECT
    Q_PROPERTY(bool usbConnected READ usbConnected NOTIFY signal_usbConnectedChanged)
public:
    // The address a machine of this platform has on its USB network link
    // (a reference so that tests can point it at loopback).
    static std::string &usbLinkAddress();
    static constexpr int DirectLinkPort = 9090;

    explicit MorivRpcMachine(const EntryStructure &row);
    MorivRpcMachine();
    ~MorivRpcMachine() override;

    // Direct link to the configuration service ("SorvekVantaControl").
    bool connectToMorivRpcMachine(const std::string &address, int port = DirectLinkPort);
    bool connectToConfiguredAddress();
    talvex::config::ConfigServiceClient *configClient() const { return m_configClient.get(); }
    bool usbConnected() const { return m_usbConnected; }
    void setUsbConnected(bool connected);

    // The connection thread of a machine of this platform: with a network
    // client, the galvo flag and the class's default capabilities.
    static std::shared_ptr<MachineRpcLink> makeRpcManager(bool galvo, const QString &address,
                                                          const MachineRpcCapabilities &defaults,
                                                          int port = 9191,
                                                          const MachineRpcTiming &timing = MachineRpcTiming{});
    // Makes maxSpeedForLaser the motion-profile source of the machine
    // classes' rotary speed limit.
    static void registerMotionProfileProvider();

    // A model without a controller code has no motion profile (every value
    // of it is 0): nothing can tell how long it takes to run a job.
    static bool hasMotionProfile(Machine::MachineType type);
    // Run times are estimated only from a motion profile of the model.
    bool allowsTimeEstimation() const override;

    // Converters between program types and controller codes.
    static int embeddedMachineTypeFromMachineType(const Machine::MachineType &type);
    static Machine::MachineType machineTypeFromEmbeddedMachineType(const int &code);
    static int embeddedRotaryTypeFromRotaryType(const RotaryTypes::Rotary_Types &type);
    static RotaryTypes::Rotary_Types rotaryTypeFromEmbeddedRotaryType(const int &code);

    // Motion profiles
    static MotionProfile machineKinematics(int16_t modelCode, int rotaryCode);
    static MotionProfile motionProfile(Machine::MachineType type, RotaryTypes::Rotary_Types rotary);
    static int laserIndex(int laser);
    static double motionProfileRate(Machine::MachineType type, bool grey, RotaryTypes::Rotary_Types rotary);
    static double motionProfileAxisRate(Machine::MachineType type, bool grey, RotaryTypes::Rotary_Types rotary,
                                        int laser);
    static double motionProfileLimit(Machine::MachineType type, RotaryTypes::Rotary_Types rotary);
    static double maxSpeedForLaser(Machine::MachineType type, RotaryTypes::Rotary_Types rotary, int laser);
    static double speedPerPercent(Machine::MachineType type, RotaryTypes::Rotary_Types rotary);
    static double profileLengthUnit(int rotary);

signals:
    void signal_usbConnectedChanged(bool usbConnected);

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;

private:
    bool m_usbConnected = false;
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    std::shared_ptr<apache::thrift::transport::TBufferedTransport> m_transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_serviceProtocol;
    std::unique_ptr<talvex::config::ConfigServiceClient> m_configClient;
};
