/*
 * Declares a USB machine whose requests and replies are separate steps: a slot queues a report,
 * and the answer arrives later as a signal. The stored system state is the single source for the
 * comm, usbConnected and usbBusy properties, which therefore share one change signal. The HID link
 * is optional, while the network and configuration objects are created in either case.
 */
#pragma once

#include "common/machine-control/hid/configreporttype.h"
#include "common/machine-control/hid/networkinfotype.h"
#include "common/machine-control/hid/sorvektypes.h"
#include "common/machine-control/machines/controllablemachine.h"

#include <QByteArray>

class HidComm;

// A machine of the older Sorvek family, driven directly over USB HID. Turns
// its request slots into output reports for its HID link, decodes the
// replies by their code and keeps the machine's system state.
class Sorvek : public ControllableMachine
{
    Q_OBJECT
    Q_PROPERTY(SystemState comm READ comm WRITE setState NOTIFY signal_stateChanged)
    Q_PROPERTY(bool usbConnected READ usbConnected NOTIFY signal_stateChanged)
    Q_PROPERTY(bool usbBusy READ usbBusy NOTIFY signal_stateChanged)
    Q_PROPERTY(NetworkInfoType *network READ network WRITE setNetwork NOTIFY networkChanged)

public:
    // The state number decoded from a reply is cast straight to this type, so the values must stay
    // equal to those the machine reports. SystemDisconnected is the starting value and the one set
    // when the device is removed.
    enum SystemState {
        SystemDisconnected = -1,
        SystemIdle = 0,
        SystemReady = 1,
        SystemReadyPaused = 2,
        SystemRunningPaused = 3,
        SystemIdlePaused = 4,
        SystemRunning = 5,
        SystemFaulted = 6,
        SystemRunKB = 7,
    };
    // Registers the names with the meta-object system, so the debug line in setState prints names
    // instead of numbers.
    Q_ENUM(SystemState)

    static constexpr int VendorId = 1453;   // the USB vendor 0x1453, as the link searches for it
    // Searched for as the four characters "0004".
    static constexpr int ProductId = 4;

    explicit Sorvek(const EntryStructure &row);
    Sorvek();
    ~Sorvek() override;

    SystemState comm() const { return m_state; }
    // Follows the stored state, not the link: opening the device does not make it true until a
    // state other than SystemDisconnected is set, as a decoded state reply does.
    bool usbConnected() const { return m_state != SystemDisconnected; }
    // Everything but disconnected and idle counts as busy, so ready, paused and faulted states do
    // too.
    bool usbBusy() const { return m_state != SystemDisconnected && m_state != SystemIdle; }
    NetworkInfoType *network() const { return m_network; }
    ConfigReportType *configuration() const { return m_config; }
    // Null when USB links are disabled. The machine keeps ownership and deletes the link in its
    // destructor.
    HidComm *hidComm() const { return m_hid; }

signals:
    void signal_stateUpdated(Sorvek::SystemState state);
    void signal_currentPositionUpdate(AxisPositionType position);
    void signal_tablePositionUpdated(double position);
    void signal_powerSpeedFreqUpdated(PowerSpeedFreqType values);
    void signal_sysInfoUpdated(SystemInfoType info);
    void signal_awayPositionUpdated(AwayPositionType position);
    void signal_configReportUpdated(ConfigReportType *config);
    void signal_networkInfotUpdated(NetworkInfoType *network);
    void signal_unknownDataReceived(QByteArray data);
    // Notifies all three state properties, so any code that changes m_state has to emit it.
    void signal_stateChanged();
    void configurationChanged();
    void networkChanged();

public slots:
    CommandTypeDecode decodeCommandType(QByteArray in);
    void requestInfo();
    void disconnect();
    void processData(QByteArray data);
    void getState();
    // Shares its name with the request slot above, so a pointer to either needs qOverload or a
    // cast to choose one.
    Sorvek::SystemState getState(QByteArray &in);
    void getCurrentPosition();
    void getCurrentTableHeight();
    AxisPositionType getCurrentPosition(QByteArray in);
    double getTablePosition(QByteArray in);
    void getAwayPosition();
    AwayPositionType getAwayPosition(QByteArray in);
    void getPowerSpeedFrequency();
    PowerSpeedFreqType getPowerSpeedFrequency(QByteArray &in);
    void getStatusRegister();
    StatusInfoType getStatusRegister(QByteArray &in);
    void getSystemInfo();
    SystemInfoType getSystemInfo(QByteArray &in);
    void getNetworkInfo();
    NetworkInfoType *getNetworkInfo(QByteArray &in);
    void getConfiguation();
    ConfigReportType *getConfiguation(QByteArray &in);
    void cancel();
    void moveTo(int x, int y, int z);
    // Also the write accessor of the comm property; it changes the stored state only and sends
    // nothing to the machine.
    void setState(Sorvek::SystemState state);
    void setNetwork(NetworkInfoType *network);

protected:
    std::shared_ptr<MachineRpcLink> createRpcManager() override;

private:
    void setUp(int serialNumber);
    void enqueue(const QByteArray &request);
    // Logs that the request cannot be made when the machine has no HID link.
    bool hidDisabled(const char *request) const;

    // Stays null without USB links, which is why request slots test it through hidDisabled before
    // use.
    HidComm *m_hid = nullptr;
    SystemState m_state = SystemDisconnected;
    NetworkInfoType *m_network = nullptr;
    ConfigReportType *m_config = nullptr;
};

// Lets a Sorvek pointer be stored in a QVariant.
Q_DECLARE_METATYPE(Sorvek *)
