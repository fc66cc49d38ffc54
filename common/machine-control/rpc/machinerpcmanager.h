#pragma once

#include "common/machine-control/machines/machinerpclink.h"
#include "common/machine-control/rpc/client/connectionlimits.h"
#include "common/machine-control/rpc/machinerpctiming.h"
#include "embedded-repo/camera_system/systemmessagerelayif.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class MachineRpcClient;

// The connection thread of one networked machine: connects its own
// MachineRpcClient to the machine's RPC port, retries with a growing pause,
// collects the machine's capabilities, probes the connection once a second
// and reconnects when the probe fails or the address changes. Every wait of
// the loop is interruptible and every remote call bounded by the client's
// time-outs, so prepareToQuit() ends the thread promptly.
class MachineRpcManager : public MachineRpcLink, public SystemMessageRelayIF
{
    Q_OBJECT
public:
    enum State { Disconnect = 0, Idle = 1, NewAddress = 2, Connect = 3, CollectCapabilities = 4, Connected = 5 };

    using Timing = MachineRpcTiming;
    // Waits for up to the given milliseconds; returns early when woken.
    using PauseFunction = std::function<void(int ms)>;

    MachineRpcManager(bool useRpcClient, bool galvo, const QString &address, const MachineRpcCapabilities &defaults,
                      int port = 9191, const Timing &timing = Timing{},
                      const ConnectionLimits &limits = connectionLimits());
    ~MachineRpcManager() override;

    // Thread-safe controls
    void setActive(bool on) override;
    bool isActive() const override;
    void setIpAddress(const QString &address) override;
    MachineRpcCapabilities capabilities() const override;
    bool capabilitiesKnown() const;
    QString currentIpAddress() const;
    int state() const { return m_state.load(); }
    void prepareToQuit() override;

    // Replaces the loop's timed waits (tests observe and step the pauses).
    // Set before the thread starts.
    void setPauseFunction(PauseFunction pause) { m_pauseFunction = std::move(pause); }
    // The limits of the manager's own connections: short, since it only
    // sends heartbeats and capability questions.
    static ConnectionLimits connectionLimits();

    // The dashboard learns the marking-field size of galvo machines: at the
    // capability step (which then waits for the answer) and from the lens
    // type of system message 42. The dashboard turns it on at start-up; in
    // the job manager it stays off.
    static void setFieldSizeQueries(bool on);
    static bool fieldSizeQueries();
    // The field size (inches) of a galvo lens type; empty for an unknown one.
    static QSizeF fieldSizeOfLens(int lensType);

    // SystemMessageRelayIF
    void connectionAccepted() override;
    void systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message) override;

protected:
    void run() override;

private:
    void setState(int s);
    void requestState(int s);
    void takeRequest();
    void disconnectMachine();
    void resetCapabilities();
    void collectCapabilities();
    void connectOnce();
    void pause(int ms);
    bool shouldWake() const { return m_quit.load() || m_pending.load(); }

    std::atomic<bool> m_quit{false};
    std::atomic<int> m_state{Idle};
    std::atomic<int> m_pendingState{Idle};
    std::atomic<bool> m_pending{false};
    int m_attempts = 0;
    QWaitCondition m_wake;
    QMutex m_loopMutex;
    std::shared_ptr<MachineRpcClient> m_client;
    const bool m_supportsCommunication;
    mutable std::mutex m_addressMutex;
    QString m_currentAddress;
    QString m_requestedAddress;
    mutable std::mutex m_capabilitiesMutex;
    bool m_capabilitiesCollected = false;
    MachineRpcCapabilities m_capabilities;
    const MachineRpcCapabilities m_defaults;
    const int m_port;
    const Timing m_timing;
    const ConnectionLimits m_limits;
    PauseFunction m_pauseFunction;
};
