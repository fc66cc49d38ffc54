/*
 * Runs the link to a machine's camera system as a state machine on a thread of its own. Callers
 * request a state through setNextState or post a command; run() then leaves the current state,
 * enters the next and does one cycle of work. In the try-connect state the camera manager, image
 * relay, preview provider and hunting routine are built in that order into m_connection, which
 * cleanUpConnectionObjects takes down whole. Targets are told of changes, and the active target's
 * desired state picks the connected state to follow. Each group of shared data has its own mutex,
 * and the order in which they nest matters.
 */
#include "common/vision/vision-system/visionsystem.h"

#include "common/vision/camerarpc.h"
#include "common/vision/hunting/huntingroutine_i.h"
#include "common/vision/hunting/huntingroutineclassic.h"
#include "common/vision/previewimageproviderclassic.h"
#include "common/vision/hunting/huntingroutinefirmwareintegrated.h"
#include "common/vision/previewimageprovider.h"
#include "common/vision/previewimageproviderfirmwareintegrated.h"
#include "common/vision/vision-system/visionsystemhuntreports.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "common/vision/vision-system/visionsystemmachinestate.h"
#include "common/vision/vision-system/visiontarget_i.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "camerasystem_constants.h"

#include <QDebug>
#include <QSysInfo>

#include <thrift/transport/TTransportException.h>

#include <cmath>

using namespace talvex::camerasystem;
using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using VG = VisionGlobal;

namespace {

// These are the states that need a complete set of connection objects; doWork sends them to
// doConnectedWork. TryConnect is not among them, as the objects are still being built there.
bool isConnectedState(VisionGlobal::VisionState s)
{
    return s == VG::Idle || s == VG::StreamOverhead || s == VG::StreamCarriage || s == VG::StreamHighRes
        || s == VG::Hunting;
}

// A pending state of this kind outranks the connected ones: setNextState does not let a target's
// wish replace it.
bool isDisconnectType(VisionGlobal::VisionState s)
{
    return s == VG::Disconnected || s == VG::ForcedDisconnect || s == VG::ForcedDisconnectTryReconnect
        || s == VG::Quit;
}

// Says which moves are possible at all; priority between pending requests is settled in
// setNextState. Connected states can be reached from each other and from TryConnect, but not from
// a disconnected or forced-disconnect state, which have to pass through TryConnect so that the
// connection objects exist.
bool transitionAllowed(VisionGlobal::VisionState from, VisionGlobal::VisionState to, bool huntingActive)
{
    switch (from) {
    case VG::Disconnected:
        return to == VG::Disconnected || to == VG::TryConnect || to == VG::Quit;
    case VG::TryConnect:
    case VG::Idle:
    case VG::StreamOverhead:
    case VG::StreamCarriage:
    case VG::StreamHighRes:
        return true;
    case VG::Hunting:
        // While the routine still hunts, only the connected states are barred. Reconnecting,
        // disconnecting and quitting stay possible, and transitionFrom then cancels the hunt.
        return !huntingActive
            || !(to == VG::Idle || to == VG::StreamOverhead || to == VG::StreamCarriage || to == VG::StreamHighRes);
    case VG::ForcedDisconnect:
    case VG::ForcedDisconnectTryReconnect:
        return to == VG::Disconnected || to == VG::TryConnect || to == VG::ForcedDisconnect
            || to == VG::ForcedDisconnectTryReconnect || to == VG::Quit;
    case VG::Quit:
        // Quit is final: run() returns once it is reached, so nothing could carry out a later
        // move.
        return false;
    }
    return false;
}

QString exceptionText(const std::exception &e)
{
    const char *text = e.what();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("Unknown exception");
}

// Runs f; on an exception logs the warning lines of a transition or a
// set-up step ("<prefix> due to RPC exception:" and so on) and returns false.
template<typename F>
bool logFailures(const QString &prefix, const char *rpcWord, F &&f)
{
    // The transport exception is caught first because it is itself a std::exception and would
    // otherwise lose its own wording. False can thus mean that f threw or that f returned false;
    // callers treat both as a failed step.
    try {
        return f();
    } catch (const TTransportException &e) {
        qWarning().noquote() << QStringLiteral("%1 due to %2 exception:").arg(prefix, QLatin1String(rpcWord))
                             << e.what();
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("%1 due to standard exception:").arg(prefix) << exceptionText(e);
    } catch (...) {
        qWarning().noquote() << prefix + QLatin1Char('.');
    }
    return false;
}

QString tableSizeText(double width, double height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

} // namespace

VisionSystem::VisionSystem()
{
    const QString host = QSysInfo::machineHostName();
    // The host name is this side's identity at the camera system: connect() is compared with it to
    // see who holds the connection, and disconnect() looks for it in the message to recognise
    // another application on the same machine.
    m_userId = host.isEmpty() ? std::string("Unknown System") : host.toStdString();
    // The preview provider and hunting routine: the camera system's own when
    // it composes previews and hunts by itself, the classic ones otherwise.
    m_factory.makePreviewProvider = [](bool tilePreviewSupported,
                                       const MachineInfo &machine) -> std::shared_ptr<PreviewImageProvider> {
        if (!tilePreviewSupported)
            return std::make_shared<PreviewImageProviderClassic>(machine.machineType, float(machine.tableWidth),
                                                                 float(machine.tableHeight));
        return std::make_shared<PreviewImageProviderFirmwareIntegrated>(
            machine.machineType, float(machine.tableWidth), float(machine.tableHeight));
    };
    m_factory.makeHuntingRoutine = [](bool visionJobSupported, const std::shared_ptr<CameraRPC> &cameraManager,
                                      const std::shared_ptr<ImageRelay> &imageRelay,
                                      const std::shared_ptr<VisionSystemImageReceiver> &receiver,
                                      const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &vision)
        -> std::shared_ptr<HuntingRoutine_I> {
        if (!visionJobSupported) {
            auto classic = std::make_shared<HuntingRoutineClassic>();
            // A routine without a carriage camera stays: its hunts then fail
            // with a report instead of leaving the connection unusable.
            classic->init(cameraManager, imageRelay, vision);
            classic->setImageReceiver(receiver);
            return classic;
        }
        return std::make_shared<HuntingRoutineFirmwareIntegrated>(cameraManager, imageRelay, receiver, vision);
    };
    // Started last, so the thread finds the user id and the factory functions already set.
    m_thread = std::thread([this] { run(); });
}

VisionSystem::~VisionSystem()
{
    stop();
    qDebug() << "Vision system stopped";
}

void VisionSystem::stop()
{
    // The first call does the work; later ones, such as the destructor's after an explicit stop,
    // return at once.
    if (m_stopping.exchange(true))
        return;
    qDebug() << "Stopping vision system...";
    setNextState(VG::Quit, m_currentState.load(), false);
    // Needed in addition to the request: setNextState stores Quit and returns before its own
    // wakeUp, so the thread could sleep out its second.
    wakeUp();
    // A call under way on a camera system that does not answer (or answers
    // a byte at a time) would hold the thread, and this join, for as long as
    // the camera link's time-outs allow: it is ended now, failed. A camera
    // manager made after this is ended as it is adopted.
    {
        // m_stopping was set before this lock is taken, and adoptCameraManager tests it under the
        // same lock. A manager is therefore either found here or interrupted as it is adopted, and
        // none slips between the two.
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        if (m_connection.cameraManager)
            m_connection.cameraManager->interrupt();
    }
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        // Never join the own thread: it ends by itself at its next cycle.
        qCritical() << "Vision system released on its own thread; the thread ends by itself.";
        m_thread.detach();
        return;
    }
    m_thread.join();
}

void VisionSystem::setConnectionFactory(const ConnectionFactory &factory)
{
    // The set-up copies the factory under this mutex when it needs it, so a replacement counts
    // from the next provider or routine made; objects that already exist stay.
    std::lock_guard<std::mutex> lock(m_hooksMutex);
    m_factory = factory;
}

void VisionSystem::setConflictQuestion(const ConflictQuestion &question)
{
    std::lock_guard<std::mutex> lock(m_hooksMutex);
    m_conflictQuestion = question;
}

void VisionSystem::setNotice(const Notice &notice)
{
    std::lock_guard<std::mutex> lock(m_hooksMutex);
    m_notice = notice;
}

void VisionSystem::setCameraSystemPorts(int cameraManagerPort, int imageTransportPort)
{
    // Read when a camera manager or relay is made, so a change reaches only connections set up
    // afterwards.
    m_cameraManagerPort = cameraManagerPort;
    m_imageTransportPort = imageTransportPort;
}

size_t VisionSystem::queuedCommandCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_commandMutex);
    return m_commands.size();
}

// ---------------------------------------------------------------------------
// Connection objects

VisionSystem::Connection VisionSystem::connection() const
{
    // The copy holds shared references: the objects stay alive while the caller uses them without
    // the mutex, even if the connection is taken down meanwhile.
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    return m_connection;
}

std::shared_ptr<PreviewImageProvider> VisionSystem::previewProvider() const
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    return m_connection.previewProvider;
}

std::shared_ptr<HuntingRoutine_I> VisionSystem::huntingRoutine() const
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    return m_connection.huntingRoutine;
}

std::shared_ptr<CameraRPC> VisionSystem::cameraManager() const
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    return m_connection.cameraManager;
}

void VisionSystem::adoptCameraManager(const std::shared_ptr<CameraRPC> &manager)
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    m_connection.cameraManager = manager;
    if (m_stopping.load() && manager)
        manager->interrupt();
}

// Turns a missing manager into an exception, so a camera command run without one ends in the
// handler's catch block instead of dereferencing null.
std::shared_ptr<CameraRPC> VisionSystem::requiredCameraManager() const
{
    std::shared_ptr<CameraRPC> manager = cameraManager();
    if (!manager)
        throw std::runtime_error("no camera manager");
    return manager;
}

bool VisionSystem::huntingActive() const
{
    std::shared_ptr<HuntingRoutine_I> routine = huntingRoutine();
    return routine && routine->isHunting();
}

// ---------------------------------------------------------------------------
// State requests

bool VisionSystem::setNextState(const VisionState &newState, const VisionState &currentState, const bool force)
{
    // The checks run in a fixed order: a pending Quit blocks everything, then repeats are refused,
    // then Quit is let through, and only then come the transition table and the priority check.
    // The result is true only when a new request was stored.
    const VisionState pending = m_nextState.load();
    if (pending == VG::Quit)
        return false;
    // Asking for the state already held is refused and leaves a pending request alone. force lifts
    // this one check only, which run() uses to restart connecting.
    if (currentState == newState && !force)
        return false;
    if (pending == newState)
        return false;
    if (newState == VG::Quit) {
        // Quit skips the table and the priority check, since shutdown has to be possible from
        // anywhere. It returns false although it is stored, so callers cannot take the result as a
        // sign that the request was lost.
        m_nextState.store(VG::Quit);
        notifyPendingStateChanged();
        return false;
    }
    const bool hunting = huntingActive();
    if (!transitionAllowed(currentState, newState, hunting)) {
        qCritical() << "Vision system tried to make an invalid state transition:" << currentState << newState
                    << hunting;
        return false;
    }
    // For example, with ForcedDisconnect pending and StreamOverhead current, a target wishing for
    // high resolution is refused here; otherwise its wish would undo the disconnect before the
    // thread had carried it out.
    if (isConnectedState(newState) && isDisconnectType(pending)) {
        qCritical() << "Vision system tried to make a second state transition with lower priority." << newState
                    << pending;
        return false;
    }
    wakeUp();
    m_nextState.store(newState);
    notifyPendingStateChanged();
    return true;
}

void VisionSystem::forceDisconnect()
{
    setNextState(VG::ForcedDisconnect, m_currentState.load(), false);
}

VisionSystem::StateMachineInfo VisionSystem::currentStateMachineInfo() const
{
    StateMachineInfo info;
    info.currentState = m_currentState.load();
    info.nextState = m_nextState.load();
    return info;
}

void VisionSystem::setCurrentState(const VisionState &state)
{
    const VisionState previous = m_currentState.load();
    if (previous == state)
        return;
    // Stored before the targets are told, so a target that asks for the state in its callback gets
    // the new one.
    m_currentState.store(state);
    notifyStateChanged(state, previous);
}

void VisionSystem::setConnectionAttempts(int attempts)
{
    // Each connection attempt adds one, giving 0, 1, 2 and then 2 again. tryingToConnect() accepts
    // up to 1, so it turns false when the second attempt begins, and targets are not notified for
    // every further attempt.
    attempts = std::clamp(attempts, 0, 2);
    if (m_connectionAttempts.exchange(attempts) == attempts)
        return;
    notifyConnectionAttemptsChanged(attempts);
}

// Ends the current waitForWork early. It carries no message: the thread looks at the states and
// the command queue anew after each wait.
void VisionSystem::wakeUp()
{
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_wakeCondition.notify_all();
}

void VisionSystem::waitForWork(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // A pending Quit ends the wait at once, so shutdown never waits a cycle.
    if (m_nextState.load() == VG::Quit)
        return;
    // There is no predicate, so this may return early without cause; callers only use it to pace
    // their cycle and check their conditions again.
    m_wakeCondition.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

// Called from the vision thread and from target callbacks alike; outside a connected state the
// wish is left until the connection is made. True means that a new request was accepted.
bool VisionSystem::followDesiredState(const StateMachineInfo &info)
{
    if (!isConnectedState(info.currentState))
        return false;
    const VisionState wanted = VisionGlobal::visionStateForDesiredState(activeTargetDesiredState());
    // A target may still wish for hunting after its hunt has ended. Without the m_huntAsked test
    // that wish would send the camera system straight into the same hunt again.
    if (wanted == VG::Hunting && !m_huntAsked.load())
        return false;
    return setNextState(wanted, info.currentState, false);
}

bool VisionSystem::isConnected() const
{
    // Waiting to reconnect counts as connected here, although its connection objects have been
    // released; code that needs them has to test the objects and not this answer.
    const VisionState s = m_currentState.load();
    return isConnectedState(s) || s == VG::ForcedDisconnectTryReconnect;
}

bool VisionSystem::tryingToConnect() const
{
    return m_currentState.load() == VG::TryConnect && m_connectionAttempts.load() <= 1;
}

bool VisionSystem::isForcedDisconnect() const
{
    return m_currentState.load() == VG::ForcedDisconnect;
}

// ---------------------------------------------------------------------------
// The thread

void VisionSystem::run()
{
    if (m_currentState.load() == VG::Quit)
        return;
    for (;;) {
        // One snapshot serves the whole transition. A request that arrives meanwhile changes
        // m_nextState only, and is seen as a difference in the next cycle.
        const StateMachineInfo info = currentStateMachineInfo();
        // connectToMachine asks for this from another thread instead of releasing the objects
        // itself. With Quit pending it is skipped, because entering Quit cleans up anyway.
        if (m_releaseRequested.load() && info.nextState != VG::Quit) {
            cleanUpConnectionObjects();
            setConnectionAttempts(0);
            // Cleared once the connection is let go: until then the pictures
            // of the machine left are not shown (see connectToMachine).
            m_releaseRequested = false;
        }
        bool transitioned = true;
        if (info.nextState != info.currentState) {
            qDebug() << "Transitioning from state:" << m_currentState.load();
            // A failed entry leaves m_currentState as it was, so the next cycle runs both steps
            // again. Leaving a state must therefore bear being repeated.
            transitionFrom(info);
            qDebug() << "Transitioning to state:" << info.nextState << "attempt:" << m_transitionAttempts.load();
            if (!transitionTo(info)) {
                transitioned = false;
                qWarning() << "Failed to transition to state:" << info.nextState;
                // The first and second failures wait and try again; the third drops the connection
                // objects and asks for TryConnect. The request is forced because the current state
                // may already be TryConnect, which would be refused as a repeat.
                if (++m_transitionAttempts >= 3) {
                    qDebug() << "Stopping state transition. Will transition back into the try-connect state.";
                    m_transitionAttempts = 0;
                    transitionToTryConnect(info);
                    setNextState(VG::TryConnect, info.currentState, true);
                }
                waitForWork(1000);
            } else {
                m_transitionAttempts = 0;
                setCurrentState(info.nextState);
                qDebug() << "Transitioned to state:" << info.nextState;
            }
        }
        // Read anew, since the transition has changed the current state. After a failed one no
        // work is done: the old state has been left and the new one is not entered.
        if (transitioned)
            doWork(currentStateMachineInfo());
        if (m_currentState.load() == VG::Quit)
            return;
    }
}

void VisionSystem::transitionFrom(const StateMachineInfo &info)
{
    switch (m_currentState.load()) {
    case VG::StreamHighRes:
        // Tiles belong to the stream being left, so their buffers are emptied in the targets
        // before another state shows its pictures.
        notifyClearHighResolutionBuffer(VG::InvalidateAll, cv::Rect());
        break;
    case VG::Hunting:
        // Cancelled before the new state is entered, so the routine and the new state do not both
        // drive the cameras.
        if (auto routine = huntingRoutine())
            routine->cancelHunting(false);
        {
            std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
            setActiveTarget(getBestActiveTarget(info, true));
        }
        break;
    case VG::Quit:
        qCritical() << "Attempted to transition from the quit state which is not allowed!";
        break;
    default:
        break;
    }
}

bool VisionSystem::transitionTo(const StateMachineInfo &info)
{
    switch (info.nextState) {
    case VG::Disconnected: return transitionToDisconnected(info);
    case VG::TryConnect: return transitionToTryConnect(info);
    case VG::Idle: return transitionToIdle(info);
    case VG::StreamOverhead: return transitionToStreamOverhead(info);
    case VG::StreamCarriage: return transitionToStreamCarriage(info);
    case VG::StreamHighRes: return transitionToStreamHighRes(info);
    case VG::Hunting: return transitionToHunting(info);
    case VG::ForcedDisconnect:
    case VG::ForcedDisconnectTryReconnect:
    case VG::Quit:
        return transitionToCleanState(info);
    }
    return false;
}

void VisionSystem::doWork(const StateMachineInfo &info)
{
    switch (info.currentState) {
    case VG::Disconnected:
    case VG::ForcedDisconnect:
        // Nothing is polled here; the wait only keeps the loop from spinning, and wakeUp ends it
        // when a request comes.
        waitForWork(1000);
        break;
    case VG::TryConnect:
        doWorkTryConnect(info);
        break;
    case VG::ForcedDisconnectTryReconnect:
        doWorkForcedDisconnectTryReconnect(info);
        break;
    case VG::Quit:
        break;
    default:
        doConnectedWork(info);
        break;
    }
}

void VisionSystem::doConnectedWork(const StateMachineInfo &info)
{
    // An accepted wish ends the cycle at once, so run() changes state before a connection check or
    // commands are spent on the old one.
    if (followDesiredState(info))
        return;
    // About once a second this doubles as the status poll and the test whether the link still
    // stands. Commands run only after it succeeds, so those posted while disconnected wait in the
    // queue.
    if (checkCurrentConnection()) {
        processCommands(info);
        waitForWork(1000);
    } else {
        setNextState(VG::TryConnect, info.currentState, false);
    }
}

bool VisionSystem::transitionToDisconnected(const StateMachineInfo &)
{
    cleanUpConnectionObjects();
    return true;
}

bool VisionSystem::transitionToTryConnect(const StateMachineInfo &)
{
    cleanUpConnectionObjects();
    // Starting again from 0 makes tryingToConnect() true for the new series of attempts.
    setConnectionAttempts(0);
    return true;
}

bool VisionSystem::transitionToCleanState(const StateMachineInfo &)
{
    cleanUpConnectionObjects();
    return true;
}

bool VisionSystem::transitionToIdle(const StateMachineInfo &)
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!provider || !provider->isInitialized()) {
        qCritical() << "No initialized preview image provider when entering idle; provider missing:" << !provider;
        // Reported as entered although there was nothing to stop: a failure would only repeat the
        // transition, and a retry cannot supply a provider.
        return true;
    }
    return logFailures(QStringLiteral("Failed to stop streaming"), "RPC", [&] {
        // Streaming stops before the displays are cleared. m_currentState is still the streaming
        // state at this point, so a picture arriving after the clearing would be shown again.
        provider->stopStreaming();
        notifyClearImage();
        notifyClearHighResolutionBuffer(VG::InvalidateAll, cv::Rect());
        return true;
    });
}

bool VisionSystem::transitionToStreamOverhead(const StateMachineInfo &)
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!provider) {
        qCritical() << "Unable to stream overhead video, null image provider.";
        return true;
    }
    return logFailures(QStringLiteral("Failed to start streaming overhead"), "RPC", [&] {
        provider->startOverheadStreaming();
        return true;
    });
}

bool VisionSystem::transitionToStreamCarriage(const StateMachineInfo &)
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!provider) {
        qCritical() << "Unable to stream carriage video, null image provider.";
        return true;
    }
    return logFailures(QStringLiteral("Failed to start streaming carriage"), "RPC", [&] {
        provider->startCarriageStreaming();
        return true;
    });
}

bool VisionSystem::transitionToStreamHighRes(const StateMachineInfo &)
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!provider) {
        qCritical() << "Unable to enter high-res mode, null image provider.";
        return true;
    }
    return logFailures(QStringLiteral("Failed to start streaming high-res images"), "RPC", [&] {
        VisionTarget_I::VisibleArea area;
        // Without an active target the area stays default-constructed and is passed on as it is.
        if (std::shared_ptr<VisionTarget_I> target = activeTarget())
            area = target->visibleArea();
        const cv::Rect_<float> rect(float(area.x), float(area.y), float(area.width), float(area.height));
        const TilePreviewInfo tile = provider->startHighResStreaming(rect);
        // A refused tile job does not fail the transition: the state is entered without a stream
        // and the targets learn the reason, for example open interlocks. Retrying three times and
        // then reconnecting would not remove such a cause.
        if (tile.status != TilePreviewStatus::Running) {
            qDebug() << "Unable to start HD+ streaming.";
            notifyStoppedHighResolutionStreaming(cancelReasonFor(tile.status), tile.statusString);
        }
        return true;
    });
}

bool VisionSystem::transitionToHunting(const StateMachineInfo &info)
{
    {
        // This lock is let go before the parameters' lock is taken. beginHunting takes them in the
        // other order, parameters first and targets within setNextState, so nesting them here
        // could deadlock.
        std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
        setActiveTarget(getBestActiveTarget(info, true));
    }
    // Held until the routine has started, so beginHunting cannot replace the parameters in mid-use
    // and a report from another thread waits until the start is complete. The mutex is recursive
    // because a routine may report from within the call on this same thread.
    std::lock_guard<std::recursive_mutex> lock(m_huntingParametersMutex);
    if (!m_huntAsked.load()) {
        // Cancelled (or ended) before this thread took the request up: the
        // camera system is not sent to hunt marks nobody waits for, and the
        // next cycle follows the target's wish out of this state.
        qWarning() << "The hunt asked for has been cancelled before it started; it is not started.";
        return true;
    }
    std::shared_ptr<HuntingRoutine_I> routine = huntingRoutine();
    if (!routine) {
        // Not connected yet (the set-up makes the routine last): the entry
        // fails and is retried; never report a hunt that did not run.
        qCritical() << "Unable to start hunting, no hunting routine.";
        return false;
    }
    const HuntingParameters &p = m_huntingParameters;
    // Before the call: a routine may tell this hunt's end within it.
    m_routineHasHunt = true;
    // The guesses come before the input list here, the reverse of the order in which beginHunting
    // receives them. Both are vectors of the same type, so a mix-up would compile.
    routine->beginHunting(p.jobId, p.initialGuesses, p.inputList, p.resolutionX, p.resolutionY, p.targetRadius);
    return true;
}

// ---------------------------------------------------------------------------
// Commands

void VisionSystem::postCommand(const Command &command)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_commandMutex);
        if (m_commands.size() >= MaxQueuedCommands) {
            // A full queue gives up its oldest command that is not a hunt cancel, so a burst of
            // slider changes cannot push a cancel out. If only cancels are queued, the new command
            // is dropped instead.
            auto drop = std::find_if(m_commands.begin(), m_commands.end(),
                                     [](const Command &c) { return c.type != CancelHunt; });
            if (drop == m_commands.end() || command.type != CancelHunt) {
                if (drop == m_commands.end()) {
                    qWarning() << "Vision command queue full; command dropped:" << int(command.type);
                    return;
                }
            }
            qWarning() << "Vision command queue full; oldest command dropped:" << int(drop->type);
            m_commands.erase(drop);
        }
        m_commands.push_back(command);
    }
    wakeUp();
}

void VisionSystem::requestCameraExposure()
{
    postCommand({RequestExposure, std::monostate()});
}

void VisionSystem::setCameraExposure(int value)
{
    // The argument's type has to match what runCommand reads for this command: an int here, a bool
    // for adaptive exposure. A mismatch compiles and shows up only as a logged bad_variant_access.
    postCommand({SetExposure, value});
}

void VisionSystem::requestCameraContrast()
{
    postCommand({RequestContrast, std::monostate()});
}

void VisionSystem::setCameraContrast(int value)
{
    postCommand({SetContrast, value});
}

void VisionSystem::requestCameraAdaptiveAutoExposure()
{
    postCommand({RequestAdaptiveAutoExposure, std::monostate()});
}

void VisionSystem::setCameraAdaptiveAutoExposure(bool value)
{
    postCommand({SetAdaptiveAutoExposure, value});
}

void VisionSystem::cancelHunting()
{
    // The hunt is marked as given up at once on the caller's thread, so a placement arriving from
    // now on is ignored and the target's wish cannot start it again. Stopping the routine may take
    // time and is left to the vision thread through the command.
    m_huntCancelled = true;
    endHuntAsked();
    postCommand({CancelHunt, std::monostate()});
}

void VisionSystem::processCommands(const StateMachineInfo &info)
{
    // Runs until the queue is empty, including commands posted meanwhile. Each is removed before
    // it runs, so one that fails is not repeated.
    for (;;) {
        Command command;
        {
            // The lock is not held while a handler runs: posting never waits
            // for a running handler (a hunt cancel may wait for its thread).
            std::lock_guard<std::recursive_mutex> lock(m_commandMutex);
            if (m_commands.empty())
                return;
            command = m_commands.front();
            m_commands.pop_front();
        }
        try {
            runCommand(command, info);
        } catch (const std::bad_variant_access &) {
            qWarning() << "Vision command with an argument of the wrong type:" << int(command.type);
        }
    }
}

void VisionSystem::runCommand(const Command &command, const StateMachineInfo &info)
{
    switch (command.type) {
    case RequestExposure: doCommandRequestExposure(info); break;
    case SetExposure: doCommandSetExposure(std::get<int>(command.argument), info); break;
    case RequestContrast: doCommandRequestContrast(info); break;
    case SetContrast: doCommandSetContrast(std::get<int>(command.argument), info); break;
    // Turns adaptive exposure on and reads nothing back. doWorkTryConnect posts this, so every
    // connection that gets through the set-up has it switched on in its first working cycle.
    case RequestAdaptiveAutoExposure: doCommandSetAutoExposure(true, info); break;
    case SetAdaptiveAutoExposure: doCommandSetAutoExposure(std::get<bool>(command.argument), info); break;
    case CancelHunt: doCommandCancelHunt(info); break;
    }
}

// ---------------------------------------------------------------------------
// Hunting

void VisionSystem::beginHunting(const int jobId, const std::vector<cv::Point2f> &inputList,
                                const std::vector<cv::Point2f> &initialGuesses, const double &resolutionX,
                                const double &resolutionY, const double &targetRadius)
{
    // The state may not have left the hunt before yet although that hunt has
    // ended (its report came while the vision thread waited on the camera
    // system): only a hunt still asked for or running refuses another.
    if (m_currentState.load() == VG::Hunting && (m_huntAsked.load() || huntingActive())) {
        qCritical() << "A hunting routine is already in progress. Cannot start another!";
        return;
    }
    {
        QDebug debug = qDebug();
        debug << "Starting hunting routine:";
        for (const cv::Point2f &p : inputList)
            debug << QPointF(p.x, p.y);
        for (const cv::Point2f &p : initialGuesses)
            debug << QPointF(p.x, p.y);
        debug << resolutionX << resolutionY << targetRadius;
    }
    // Asked and requested under the parameters' lock, which the hunt's start
    // and its end take too: a hunt that ends at once (on the vision thread,
    // which also follows the target's wish) has ended only after this
    // request, which then cannot start the job's hunt a second time.
    std::lock_guard<std::recursive_mutex> lock(m_huntingParametersMutex);
    // The fields are filled by position, and the two point lists share a type: the input list goes
    // first here, the guesses second.
    m_huntingParameters = HuntingParameters{jobId, inputList, initialGuesses, resolutionX, resolutionY, targetRadius};
    // The flags of the previous hunt are cleared before the new one is requested. m_routineHasHunt
    // stays false until the routine is handed this hunt, so late reports of the last one are not
    // taken for it.
    m_huntAbandoned = false;
    m_huntCancelled = false;
    m_routineHasHunt = false;
    m_huntAsked = true;
    const VisionState current = m_currentState.load();
    if (current != VG::Hunting) {
        setNextState(VG::Hunting, current, false);
    } else if (m_nextState.load() == VG::Hunting) {
        // Still in the hunt that has ended, with nothing else pending: it is
        // left first, and the target's wish then starts this one.
        setNextState(VG::Idle, current, false);
    }
}

void VisionSystem::endHuntAsked()
{
    // The same lock that starting a hunt holds: an end reported by another thread waits until the
    // start is through and cannot be overwritten by it.
    std::lock_guard<std::recursive_mutex> lock(m_huntingParametersMutex);
    m_huntAsked = false;
}

VisionSystem::HuntingParameters VisionSystem::huntingParameters() const
{
    std::lock_guard<std::recursive_mutex> lock(m_huntingParametersMutex);
    return m_huntingParameters;
}

bool VisionSystem::isHuntReportCurrent(int jobId) const
{
    // The pending state counts too, because a routine may report from within its start, before
    // run() has stored Hunting as the current state. An abandoned hunt, or one the routine has not
    // been given yet, makes a report stale.
    const bool hunting = (m_currentState.load() == VG::Hunting || m_nextState.load() == VG::Hunting)
        && !m_huntAbandoned.load() && m_routineHasHunt.load();
    // Failures and cancels carry no job and pass -1, which skips the job and asked tests: they
    // must still end a hunt the operator has just cancelled. A placement for job 6 while job 7 is
    // set is ignored.
    const bool sameJob = jobId < 0 || huntingParameters().jobId == jobId;
    // A placement counts only while its hunt is still asked for: one that
    // comes after the operator's cancel (the routine has not stopped yet) or
    // after the hunt was already reported places nothing.
    const bool asked = jobId < 0 || m_huntAsked.load();
    if (!hunting || !sameJob || !asked) {
        qWarning() << "Ignoring a stale hunting report; job:" << jobId << "hunting:" << hunting << "asked:" << asked;
        return false;
    }
    return true;
}

void VisionSystem::reportHuntingCompleted(int jobId, const Transform &)
{
    if (!isHuntReportCurrent(jobId))
        return;
    // The order matters. The hunt is over before the targets hear of it, so one may ask for
    // another in its callback, and the desired state is followed last, when they have had the
    // chance to change their wish.
    endHuntAsked();
    notifyHuntingRoutineFinished(true);
    followDesiredState({m_currentState.load(), m_currentState.load()});
}

// Ends the hunt like a completed one but tells the targets false. The reason goes no further than
// the log here.
void VisionSystem::reportHuntingFailed(HuntFailure::Reason reason)
{
    if (!isHuntReportCurrent(-1))
        return;
    // The routine ended on its own before the operator's cancel reached it:
    // the hunt was given up, and its failure is no news to the operator.
    if (huntCancelled())
        qWarning() << "A cancelled hunt reported a failure; it ends as cancelled:" << int(reason);
    // Done for a cancelled hunt as well, where the flag is already down; clearing it twice changes
    // nothing.
    endHuntAsked();
    notifyHuntingRoutineFinished(false);
    followDesiredState({m_currentState.load(), m_currentState.load()});
}

void VisionSystem::reportHuntingCanceled()
{
    if (!isHuntReportCurrent(-1))
        return;
    endHuntAsked();
    notifyHuntingRoutineFinished(false);
    followDesiredState({m_currentState.load(), m_currentState.load()});
}

// ---------------------------------------------------------------------------
// Targets

namespace {

// Takes the first target, in order of registration, that is visible and active; failing that, the
// first that is visible but inactive. With A inactive and B active it returns B even though A
// comes first. Targets in another condition are not chosen, so the result may be null.
template<typename Condition>
std::shared_ptr<VisionTarget_I> getTargetWithCondition(const std::vector<std::weak_ptr<VisionTarget_I>> &targets,
                                                       const std::shared_ptr<VisionTarget_I> &excluded,
                                                       const bool &includeExcluded, Condition &&condition)
{
    std::shared_ptr<VisionTarget_I> fallback;
    for (const std::weak_ptr<VisionTarget_I> &weak : targets) {
        std::shared_ptr<VisionTarget_I> target = weak.lock();
        if (!target) {
            qCritical() << "Found null/invalid target in list.";
            continue;
        }
        if (!includeExcluded && target == excluded)
            continue;
        if (!condition(*target))
            continue;
        if (target->active() == VG::VisibleAndActive)
            return target;
        if (target->active() == VG::VisibleAndInactive && !fallback)
            fallback = target;
    }
    return fallback;
}

} // namespace

template<typename F>
void VisionSystem::forEachTarget(F &&f)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    // The callbacks may register or unregister targets, which the recursive mutex allows on this
    // thread; walking a copy keeps the iterators valid. Other threads wait until all callbacks
    // have returned, so a callback should not block.
    const std::vector<std::weak_ptr<VisionTarget_I>> targets = m_targets;
    for (const std::weak_ptr<VisionTarget_I> &weak : targets) {
        if (std::shared_ptr<VisionTarget_I> target = weak.lock())
            f(*target);
    }
}

void VisionSystem::registerTarget(const std::shared_ptr<VisionTarget_I> &target)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    // Held weakly: registration does not keep a target alive, which is why each use has to lock
    // the entry first.
    m_targets.push_back(target);
}

// The raw pointer is only compared and never dereferenced, so a stale one does no harm. The strong
// reference returned keeps the target alive for the caller.
std::shared_ptr<VisionTarget_I> VisionSystem::findTarget(VisionTarget_I *target)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    if (target) {
        for (const std::weak_ptr<VisionTarget_I> &weak : m_targets) {
            std::shared_ptr<VisionTarget_I> candidate = weak.lock();
            if (candidate && candidate.get() == target)
                return candidate;
        }
    }
    qCritical() << "targetActiveUpdated, unable to find matching target.";
    return {};
}

void VisionSystem::unregisterTarget(VisionTarget_I *target)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    // A target unregisters from its destructor, when its own entries can no
    // longer be locked: it is matched by address, and expired entries (its
    // own, or those of targets already gone) are purged with it.
    const auto isLeaving = [target](const std::weak_ptr<VisionTarget_I> &w) {
        std::shared_ptr<VisionTarget_I> t = w.lock();
        return !t || t.get() == target;
    };
    // lock() returns null both for a reference that was never set and for one whose target is
    // gone. The ownership comparison tells them apart: only an expired one means that the active
    // target is leaving, and that is the normal case when a target calls from its destructor.
    const bool hadActive = m_activeTarget.owner_before(std::weak_ptr<VisionTarget_I>())
        || std::weak_ptr<VisionTarget_I>().owner_before(m_activeTarget);
    const bool activeLeaving = hadActive && isLeaving(m_activeTarget);
    const size_t before = m_targets.size();
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(), isLeaving), m_targets.end());
    if (m_targets.size() == before) {
        qCritical() << "unregisterTarget, target not found.";
        return;
    }
    if (activeLeaving) {
        m_activeTarget.reset();
        // Expired entries are already erased and the active reference is empty, so the successor
        // is chosen among the targets that remain.
        setActiveTarget(getBestActiveTarget(currentStateMachineInfo(), false));
        // Needed when no successor exists: setActiveTarget(nullptr) then finds nothing changed and
        // returns early, yet the state still has to follow, to idle, since no target is left to
        // wish for anything.
        followDesiredState({m_currentState.load(), m_currentState.load()});
    }
}

std::shared_ptr<VisionTarget_I> VisionSystem::activeTarget() const
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    return m_activeTarget.lock();
}

std::shared_ptr<VisionTarget_I> VisionSystem::getBestActiveTarget(const StateMachineInfo &info,
                                                                  const bool &includeCurrent)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    std::shared_ptr<VisionTarget_I> current = m_activeTarget.lock();
    // For a hunt, the target that wishes for it comes before the one shown now, because pictures
    // go only to the active target. If none has the wish, the ordinary choice below applies.
    if (m_currentState.load() == VG::Hunting || info.nextState == VG::Hunting) {
        std::shared_ptr<VisionTarget_I> hunter = getTargetWithCondition(
            m_targets, current, includeCurrent,
            [](const VisionTarget_I &t) { return t.desiredState() == VG::WantHunting; });
        if (hunter)
            return hunter;
        qWarning() << "Unable to find a target with a desired state of WantHunting, which should be a pre-requisit "
                      "to the vision system starting a hunting routine.";
    }
    // An active current target is kept, so several active ones do not take the place from each
    // other whenever the choice is repeated.
    if (includeCurrent && current && current->active() == VG::VisibleAndActive)
        return current;
    return getTargetWithCondition(m_targets, current, includeCurrent, [](const VisionTarget_I &) { return true; });
}

bool VisionSystem::setActiveTarget(const std::shared_ptr<VisionTarget_I> &candidate)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    std::shared_ptr<VisionTarget_I> current = m_activeTarget.lock();
    // True is returned only for a real change. Callers rely on that: on false, the visible area
    // was not sent and the desired state not followed.
    if (current == candidate)
        return false;
    m_activeTarget = candidate;
    setVisibleAreaFromTarget(candidate);
    followDesiredState({m_currentState.load(), m_currentState.load()});
    return true;
}

VisionGlobal::DesiredState VisionSystem::activeTargetDesiredState() const
{
    std::shared_ptr<VisionTarget_I> target = activeTarget();
    // No target means nobody looks at the pictures, so the wish falls back to idle and streaming
    // stops.
    return target ? target->desiredState() : VG::WantIdle;
}

bool VisionSystem::setVisibleAreaFromTarget(const std::shared_ptr<VisionTarget_I> &target)
{
    // The provider holds a single visible area, so this runs whenever the active target changes or
    // moves its view. A false result also fails the connection set-up, which ends with this call.
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!target || !provider)
        return false;
    const VisionTarget_I::VisibleArea a = target->visibleArea();
    try {
        provider->updateVisibleRect(cv::Rect_<float>(float(a.x), float(a.y), float(a.width), float(a.height)));
    } catch (...) {
        qWarning() << "Catch exception from updateVisibleRect";
        return false;
    }
    return true;
}

void VisionSystem::targetActiveUpdated(VisionTarget_I *target)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    std::shared_ptr<VisionTarget_I> found = findTarget(target);
    if (!found) {
        qCritical() << "targetActiveUpdated, null or invalid target provided.";
        return;
    }
    // A target that has just become active takes over at once, even from another active one. If it
    // became inactive, the best of all targets is chosen, itself included.
    std::shared_ptr<VisionTarget_I> candidate = found->active() == VG::VisibleAndActive
        ? found
        : getBestActiveTarget(currentStateMachineInfo(), true);
    // setActiveTarget follows the desired state only when the target changes, so the unchanged
    // case is handled here.
    if (!setActiveTarget(candidate))
        followDesiredState({m_currentState.load(), m_currentState.load()});
}

void VisionSystem::targetDesiredStateUpdated(VisionTarget_I *target)
{
    if (!target) {
        qCritical() << "targetDesiredStateUpdated, null target provided.";
        return;
    }
    followDesiredState({m_currentState.load(), m_currentState.load()});
}

void VisionSystem::targetVisibleAreaUpdated(VisionTarget_I *target)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    std::shared_ptr<VisionTarget_I> found = findTarget(target);
    std::shared_ptr<VisionTarget_I> active = m_activeTarget.lock();
    if (!found || !active) {
        qCritical() << "targetVisibleAreaUpdated, null or invalid target provided.";
        return;
    }
    // Other targets may move their views freely; the cameras follow only the active one.
    if (found == active)
        setVisibleAreaFromTarget(found);
}

void VisionSystem::notifyStateChanged(const VisionState &, VisionState)
{
    forEachTarget([](VisionTarget_I &t) { t.visionStateChanged(); });
}

void VisionSystem::notifyPendingStateChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.pendingStateChanged(); });
}

void VisionSystem::notifyConnectionAttemptsChanged(int)
{
    forEachTarget([](VisionTarget_I &t) { t.connectionAttemptsChanged(); });
}

void VisionSystem::notifyRpcStatusChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.rpcStatusChanged(); });
}

void VisionSystem::notifyCameraInfoChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.cameraInfoChanged(); });
}

void VisionSystem::notifyCameraExposureChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.cameraExposureChanged(); });
}

void VisionSystem::notifyCameraContrastChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.cameraContrastChanged(); });
}

void VisionSystem::notifyCameraAdaptiveAutoExposureChanged()
{
    forEachTarget([](VisionTarget_I &t) { t.cameraAdaptiveAutoExposureChanged(); });
}

void VisionSystem::notifyClearImage()
{
    forEachTarget([](VisionTarget_I &t) { t.clearImage(); });
}

void VisionSystem::notifyClearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type,
                                                   const cv::Rect &rect)
{
    forEachTarget([&](VisionTarget_I &t) { t.clearHighResolutionBuffer(type, rect); });
}

void VisionSystem::notifyStoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                                        const std::string &text)
{
    forEachTarget([&](VisionTarget_I &t) { t.stoppedHighResolutionStreaming(reason, text); });
}

void VisionSystem::notifyHuntingRoutineFinished(const bool &success)
{
    forEachTarget([&](VisionTarget_I &t) { t.huntingRoutineFinished(success); });
}

// ---------------------------------------------------------------------------
// Images and tile-preview events

bool VisionSystem::receiveImage(const cv::Mat &image)
{
    notifyActiveTargetNewImage(image);
    return true;
}

bool VisionSystem::receiveHighResImage(const cv::Mat &image, const cv::Rect &rect, const double &dpi)
{
    notifyActiveTargetNewHighResImage(rect, image, dpi);
    return true;
}

void VisionSystem::notifyActiveTargetNewImage(const cv::Mat &image)
{
    const VisionState state = m_currentState.load();
    if (state != VG::StreamOverhead && state != VG::StreamCarriage && state != VG::StreamHighRes
        && state != VG::Hunting) {
        qWarning() << "Receieved an image during a non-streaming state. Dropping image.";
        return;
    }
    // Held from the release test until the picture is delivered. connectToMachine sets the flag
    // under the same lock, so a picture is either delivered before the change or dropped.
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    if (m_releaseRequested.load()) {
        qDebug() << "Dropping a picture of the machine the vision system is leaving.";
        return;
    }
    const double tableWidth = machineInfo().tableWidth;
    // A picture 3000 pixels wide on a 48-inch table gives 62.5 pixels per inch. A table width of 0
    // gives infinity or NaN and an empty picture gives 0; the test below turns all of them away.
    const double ppi = image.cols / tableWidth;
    if (!std::isfinite(ppi) || std::abs(ppi) < 1e-5) {
        qWarning() << "Invalid image DPI, machine table size is likely misconfigured.";
        return;
    }
    std::shared_ptr<VisionTarget_I> target = m_activeTarget.lock();
    if (!target) {
        qWarning() << "No target is active, therefore we have no one to send images to.";
        return;
    }
    target->newImage(image, ppi);
}

void VisionSystem::notifyActiveTargetNewHighResImage(const cv::Rect &rect, const cv::Mat &image, double dpi)
{
    // Tiles that are still being decoded when the stream is left arrive here late; they are
    // dropped without a log line, as that is no error.
    if (m_currentState.load() != VG::StreamHighRes)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    if (m_releaseRequested.load())
        return; // a picture of the machine the vision system is leaving
    std::shared_ptr<VisionTarget_I> target = m_activeTarget.lock();
    if (!target) {
        qWarning() << "No target is active, therefore we have no one to send images to.";
        return;
    }
    target->newHighResImage(rect, image, dpi);
}

void VisionSystem::notifyActiveTargetPendingHighResImage(double x, double y, double w, double h, bool generated)
{
    if (m_currentState.load() != VG::StreamHighRes)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    if (m_releaseRequested.load())
        return; // a tile of the machine the vision system is leaving
    std::shared_ptr<VisionTarget_I> target = m_activeTarget.lock();
    if (!target) {
        qWarning() << "No target is active, therefore we have no one to send images to.";
        return;
    }
    target->pendingHighResImage(x, y, w, h, generated);
}

void VisionSystem::setJobState(JobState::type)
{
}

void VisionSystem::nextTilePreviewRoi(const MACHINE_ROI &roi, const bool &isGeneratedRoi)
{
    notifyActiveTargetPendingHighResImage(roi.x, roi.y, roi.w, roi.h, isGeneratedRoi);
}

// Takes a plain int, so values this side does not know still arrive and end as Unknown with a
// warning instead of being lost.
VisionGlobal::VisionHighResCancelReason VisionSystem::cancelReasonFor(int status)
{
    switch (status) {
    case TilePreviewStatus::Running:
        qWarning() << "Received \"Running\" as a HD+ cancellation reason which shouldn't be possible.";
        return VG::Unknown;
    case TilePreviewStatus::Unknown:
        qWarning() << "Received \"Unknown\" as a HD+ cancellation reason.";
        return VG::Unknown;
    case TilePreviewStatus::InterlocksOpen: return VG::InterlocksOpen;
    case TilePreviewStatus::TableMotion: return VG::TableMotion;
    case TilePreviewStatus::JobRunning: return VG::JobRunning;
    case TilePreviewStatus::CarriageMotion: return VG::CarriageMotion;
    case TilePreviewStatus::OperatorInteraction: return VG::OperatorInteraction;
    case TilePreviewStatus::RotaryConnected: return VG::RotaryConnected;
    case TilePreviewStatus::CancelRequested: return VG::UserRequestedCancel;
    default:
        qWarning() << "Received an unrecognized HD+ cancellation reason. This may be due to a mismatch between the "
                      "firmware and the Software Suite.";
        return VG::Unknown;
    }
}

void VisionSystem::tilePreviewStreamCancelled(const TilePreviewInfo &info)
{
    // The camera system confirms the cancels of its tile jobs that the
    // provider asked for: one that arrives after the next tile job has
    // started is about a job that has ended, and must not end the new one.
    if (info.status == TilePreviewStatus::CancelRequested) {
        const std::shared_ptr<PreviewImageProvider> provider = previewProvider();
        if (!provider || provider->tilePreviewInfo().jobId != info.jobId) {
            qDebug() << "Ignoring the cancel of a tile job that is no longer streamed:" << info.jobId;
            return;
        }
    }
    notifyStoppedHighResolutionStreaming(cancelReasonFor(info.status), info.statusString);
}

void VisionSystem::clearTilePreviewRoi(RoiClearType::type type, const MACHINE_ROI &roi)
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    if (!provider) {
        qWarning() << "Unable to clear preview ROI because there is no valid image provider.";
        return;
    }
    // An unknown type clears everything: tiles drawn again cost less than outdated ones left on
    // display.
    VisionGlobal::VisionHighResInvalidateType invalidate = VG::InvalidateAll;
    switch (type) {
    case RoiClearType::All: invalidate = VG::InvalidateAll; break;
    case RoiClearType::InsideRoi: invalidate = VG::InvalidateInside; break;
    case RoiClearType::OutsideRoi: invalidate = VG::InvalidateOutside; break;
    default:
        qWarning() << "Unknown RoiClearType encountered when clearing preview ROI. Falling back to InvalidateAll.";
        break;
    }
    const double dpi = provider->tilePreviewInfo().dpi;
    // With a dpi of 0 the region would shrink to an empty rectangle at the origin, so nothing is
    // sent.
    if (dpi == 0) {
        qWarning() << "Unable to clear preview ROI because the high-res job dpi is invalid.";
        return;
    }
    // Rounded outwards, so pixels touched only in part are cleared too. At 50 dpi, x 0.25 with
    // width 0.5 runs from 12.5 to 37.5: left becomes 12, the right edge 38 and the width 26.
    const int left = int(std::floor(roi.x * dpi));
    const int top = int(std::floor(roi.y * dpi));
    const int width = int(std::ceil((roi.x + roi.w) * dpi)) - left;
    const int height = int(std::ceil((roi.y + roi.h) * dpi)) - top;
    notifyClearHighResolutionBuffer(invalidate, cv::Rect(left, top, width, height));
}

// ---------------------------------------------------------------------------
// Machine binding

VisionSystem::MachineInfo VisionSystem::machineInfo() const
{
    std::lock_guard<std::recursive_mutex> lock(m_machineInfoMutex);
    return m_machineInfo;
}

void VisionSystem::connectToMachine(const MachineInfo &machine)
{
    const MachineInfo current = machineInfo();
    // The same type and address means the same machine, so a changed table is taken over without
    // breaking the connection.
    if (current.machineType == machine.machineType && current.ipAddress == machine.ipAddress) {
        updateMachineTable(machine.originX, machine.originY, machine.tableWidth, machine.tableHeight);
        return;
    }
    // Done while the old machine is still bound, so the targets hear of the hunt's end before any
    // of the new machine's data reaches them.
    abandonHuntOfMachineLeft();
    {
        // The vision thread owns the connection objects: it releases them at
        // the start of its next cycle. Until then the machine left may still
        // send pictures; they are dropped from now on (under the target lock,
        // so that none is shown against the next machine's table).
        std::lock_guard<std::recursive_mutex> targetLock(m_targetMutex);
        m_releaseRequested = true;
        m_connectionAttempts = 0;
        m_transitionAttempts = 0;
        // The target lock is outside and the machine lock inside, the order in which
        // notifyActiveTargetNewImage takes them; the reverse could deadlock with an arriving
        // picture.
        std::lock_guard<std::recursive_mutex> lock(m_machineInfoMutex);
        m_machineInfo = machine;
    }
    // Provisional numbers derived from the machine type; the set-up replaces them if the camera
    // system can give both of its own.
    m_expectedOverheadCameraCount = VisionGlobal::expectedOverheadCameraCount(machine.machineType);
    m_expectedCarriageCameraCount = VisionGlobal::expectedCarriageCameraCount(machine.machineType);
    notifyCameraInfoChanged();
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    // Views of the old machine's table mean nothing on the new one, so each target starts again
    // with the whole table.
    forEachTarget([&](VisionTarget_I &t) {
        t.setVisibleArea(machine.originX, machine.originY, machine.tableWidth, machine.tableHeight);
    });
    setNextState(VG::TryConnect, m_currentState.load(), false);
    // If the state is TryConnect already, the request above is refused and wakes nobody. The
    // release flag then does the work, and this call makes the thread notice it without waiting
    // out its second.
    wakeUp();
}

void VisionSystem::updateMachineTable(double originX, double originY, double tableWidth, double tableHeight)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_machineInfoMutex);
        MachineInfo &m = m_machineInfo;
        if (m.originX == originX && m.originY == originY && m.tableWidth == tableWidth
            && m.tableHeight == tableHeight)
            return;
        m.originX = originX;
        m.originY = originY;
        m.tableWidth = tableWidth;
        m.tableHeight = tableHeight;
    }
    // The machine lock is released first: the callbacks run under the target lock, which comes
    // before the machine lock elsewhere.
    forEachTarget([&](VisionTarget_I &t) { t.setVisibleArea(originX, originY, tableWidth, tableHeight); });
}

void VisionSystem::disconnectFromMachine()
{
    abandonHuntOfMachineLeft();
    {
        std::lock_guard<std::recursive_mutex> lock(m_machineInfoMutex);
        m_machineInfo = MachineInfo();
    }
    setNextState(VG::Disconnected, m_currentState.load(), false);
}

void VisionSystem::abandonHuntOfMachineLeft()
{
    bool wanted = false;
    // The targets' wishes are asked as well as the states, since a target may want a hunt that no
    // state shows yet.
    forEachTarget([&](VisionTarget_I &t) { wanted = wanted || t.desiredState() == VG::WantHunting; });
    if (!wanted && m_currentState.load() != VG::Hunting && m_nextState.load() != VG::Hunting)
        return;
    qWarning() << "The bound machine changes while a hunt is under way; the hunt is cancelled.";
    {
        std::lock_guard<std::recursive_mutex> lock(m_huntingParametersMutex);
        m_huntingParameters = HuntingParameters();
        // Makes reports of this hunt stale even while the state is still Hunting; the next
        // beginHunting clears it.
        m_huntAbandoned = true;
        m_huntAsked = false;
    }
    notifyHuntAbandoned();
}

void VisionSystem::notifyHuntAbandoned()
{
    notifyHuntingRoutineFinished(false);
}

void VisionSystem::tryReconnect(bool promptUser)
{
    std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
    std::shared_ptr<VisionTarget_I> active = m_activeTarget.lock();
    if (active && active->active() == VG::VisibleAndActive) {
        // Set before the request, because the thread may take up TryConnect at once and reads the
        // flag there.
        m_promptUserOnConflict = promptUser;
        setNextState(VG::TryConnect, m_currentState.load(), false);
    } else {
        // With nobody looking, the connection is not claimed now. That state tries again by itself
        // when a target becomes active.
        setNextState(VG::ForcedDisconnectTryReconnect, m_currentState.load(), false);
    }
}

void VisionSystem::disconnect(const std::string &message)
{
    // An application on the same machine is expected to give the connection back, so the state
    // that keeps trying is chosen. After another user's takeover the system stays disconnected
    // until someone asks again.
    if (message.find(m_userId) != std::string::npos) {
        qDebug() << "Force-disconnected by other application on same machine.";
        setNextState(VG::ForcedDisconnectTryReconnect, m_currentState.load(), false);
    } else {
        qDebug() << "Force-disconnected by another user." << QString::fromStdString(message);
        setNextState(VG::ForcedDisconnect, m_currentState.load(), false);
    }
}

void VisionSystem::clear()
{
    const auto forced = [](VisionState s) {
        return s == VG::ForcedDisconnect || s == VG::ForcedDisconnectTryReconnect;
    };
    // A forced disconnect has to be left deliberately; reconnecting from here would take the
    // connection back from whoever got it.
    if (forced(m_currentState.load()) || forced(m_nextState.load()))
        return;
    setNextState(VG::TryConnect, m_currentState.load(), false);
}

// ---------------------------------------------------------------------------
// Queries

ConnectionInfo VisionSystem::connectionInfo() const
{
    std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
    return m_connectionInfo;
}

std::vector<Camera_Info> VisionSystem::cameras() const
{
    // Returned by value, so callers can go through the cameras with slow remote calls without
    // holding the lock.
    std::lock_guard<std::recursive_mutex> lock(m_cameraListMutex);
    return m_cameras;
}

VisionSystem::CameraSettings VisionSystem::cameraSettings() const
{
    std::lock_guard<std::recursive_mutex> lock(m_cameraSettingsMutex);
    return m_cameraSettings;
}

VisionGlobal::VisionLoadingReason VisionSystem::loadingReason() const
{
    // The stored status is that of the last check and can be outdated, so it counts only while a
    // connection stands or its first attempt is running.
    if (!isConnected() && !tryingToConnect())
        return VG::NotLoading;
    std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
    switch (m_connectionInfo.status) {
    case ConnectionStatus::RESETTING_CAMERAS: return VG::ResettingCameras;
    case ConnectionStatus::INITIALIZING_CAMERAS: return VG::InitializingCameras;
    case ConnectionStatus::UPDATING_CAMERAS: return VG::UpdatingCameras;
    default: return VG::NotLoading;
    }
}

bool VisionSystem::isLoading() const
{
    return loadingReason() != VG::NotLoading;
}

bool VisionSystem::hasError() const
{
    if (!isConnected())
        return false;
    std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
    return m_connectionInfo.status == ConnectionStatus::CAMERA_MANAGER_ERROR;
}

bool VisionSystem::canStreamHighRes()
{
    std::shared_ptr<PreviewImageProvider> provider = previewProvider();
    return provider && provider->supportsHighRes();
}

// ---------------------------------------------------------------------------
// Connection set-up

void VisionSystem::logTransportError(const char *what, int type, const char *text)
{
    // One line for each change of error type: a camera system that is switched off and retried
    // every second would otherwise fill the log with the same failure.
    if (m_lastTransportErrorType.exchange(type) != type)
        qWarning().noquote() << QString::fromLatin1(what) << type << text;
}

void VisionSystem::makeAdapters()
{
    // The adapters get weak references, so handing them to the relay and the provider does not by
    // itself keep the vision system alive.
    auto receiver = std::make_shared<VisionSystemImageReceiver>(weak_from_this());
    auto state = std::make_shared<VisionSystemMachineState>(weak_from_this());
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    m_connection.imageReceiver = receiver;
    m_connection.machineState = state;
}

void VisionSystem::doWorkTryConnect(const StateMachineInfo &info)
{
    const MachineInfo machine = machineInfo();
    setConnectionAttempts(m_connectionAttempts.load() + 1);
    const auto quitPending = [this] { return m_nextState.load() == VG::Quit; };
    // The steps build on each other: the provider needs the manager, the camera check initialises
    // the provider, and the routine comes last. A failed step releases everything, so the next
    // cycle begins from nothing and not from a half-built connection.
    if (!doWorkTryConnect_SetUpConnection(machine, info)) {
        cleanUpConnectionObjects();
        return;
    }
    // Returns without cleaning up, because entering Quit releases the objects; this only avoids
    // starting another slow step during shutdown.
    if (quitPending())
        return;
    if (!doWorkTryConnect_SetUpImageProvider(machine, info)) {
        cleanUpConnectionObjects();
        return;
    }
    if (quitPending())
        return;
    if (!doWorkTryConnect_VerifyCameraCount(machine, info)) {
        cleanUpConnectionObjects();
        return;
    }
    if (quitPending())
        return;
    if (!doWorkTryConnect_SetUpHuntingRoutine(info)) {
        cleanUpConnectionObjects();
        return;
    }
    if (quitPending())
        return;
    // These only enter the queue now and run in the first connected cycle, after its connection
    // check.
    requestCameraExposure();
    requestCameraAdaptiveAutoExposure();
    requestCameraContrast();
    // Each new connection enters Idle first; from there the active target's wish leads on to
    // streaming or hunting.
    setNextState(VG::Idle, info.currentState, false);
}

bool VisionSystem::doWorkTryConnect_SetUpConnection(const MachineInfo &machine, const StateMachineInfo &info)
{
    try {
        makeAdapters();
        auto manager = std::make_shared<CameraRPC>(machine.ipAddress, m_cameraManagerPort.load());
        adoptCameraManager(manager);
        // With false the connection is asked for but not taken. The answer names the holder: our
        // own id means success, any other id means that somebody else has it.
        const std::string connected = manager->connect(m_userId, false);
        qDebug() << "ConnectedID: " << QString::fromStdString(connected);
        // Calibration is not to be interrupted, so the operator is informed and, unlike with
        // another user, not offered to take over.
        if (connected == g_camerasystem_constants.CALIBRATION_USER_ID) {
            Notice notice;
            {
                std::lock_guard<std::mutex> lock(m_hooksMutex);
                notice = m_notice;
            }
            if (notice)
                notice(QObject::tr("User Already Connected"),
                       QObject::tr("Calibraion processing running. Cannot connect to vision system."));
            qDebug() << "Calibration processing running. Cannot connect.";
            setNextState(VG::ForcedDisconnect, info.currentState, false);
            return false;
        }
        if (connected != m_userId) {
            bool take = false;
            // The question is asked only when tryReconnect wanted it, and once for each such
            // request, as the flag is cleared after it. Without the question the other user keeps
            // the connection.
            if (m_promptUserOnConflict.load()) {
                ConflictQuestion question;
                {
                    std::lock_guard<std::mutex> lock(m_hooksMutex);
                    question = m_conflictQuestion;
                }
                // The question gives up (as a refusal) once the vision system stops.
                if (question)
                    take = question(connected, m_stopping) && !m_stopping.load();
                m_promptUserOnConflict = false;
            }
            if (!take) {
                qDebug() << "Not disconnecting user. Will stop trying to connect.";
                setNextState(VG::ForcedDisconnect, info.currentState, false);
                return false;
            }
            qDebug() << "Attempting to disconnect user";
            // The takeover uses a fresh manager, which is adopted before connecting so that stop()
            // can interrupt this call too.
            manager = std::make_shared<CameraRPC>(machine.ipAddress, m_cameraManagerPort.load());
            adoptCameraManager(manager);
            manager->connect(m_userId, true);
            qDebug() << "Forced user to disconnect: " << QString::fromStdString(connected);
        }
        m_promptUserOnConflict = false;
        // The relay gets the machine-state adapter made above; it is read from m_connection, where
        // makeAdapters left it.
        std::shared_ptr<VisionSystemMachineState> state = connection().machineState;
        auto relay = std::make_shared<ImageRelay>(state, machine.ipAddress, m_imageTransportPort.load());
        {
            std::lock_guard<std::mutex> lock(m_connectionMutex);
            m_connection.imageRelay = relay;
        }
        relay->start();
        // Also false while the cameras are being reset, initialised or updated. The attempt then
        // ends after the wait, everything is released and the next cycle connects again until the
        // cameras are ready.
        if (checkCurrentConnection())
            return true;
    } catch (const TTransportException &e) {
        // The camera system cannot be reached, so its last status no longer holds. The neutral
        // values end a loading display such as initialising cameras, which nothing else would
        // update now.
        resetConnectionInfo();
        logTransportError("Transport exception while connecting: ", int(e.getType()), e.what());
    } catch (const std::exception &e) {
        qWarning().noquote() << "Standard exception while connecting: " << exceptionText(e);
    } catch (...) {
        qWarning() << "Other exception while connecting";
    }
    waitForWork(1000);
    return false;
}

bool VisionSystem::doWorkTryConnect_SetUpImageProvider(const MachineInfo &machine, const StateMachineInfo &info)
{
    try {
        std::shared_ptr<CameraRPC> manager = cameraManager();
        // Decided anew for each connection, since the answer comes from the camera system that was
        // reached and not from the machine type.
        const bool tiles = manager && manager->tilePreviewSupported();
        if (tiles)
            qDebug() << "Setting up preview image provider with Vuro HD+ capabilities";
        else
            qDebug() << "Setting up classic preview image provider";
        ConnectionFactory factory;
        {
            // Copied out, so the factory runs without the mutex and may take its time or set hooks
            // itself.
            std::lock_guard<std::mutex> lock(m_hooksMutex);
            factory = m_factory;
        }
        std::shared_ptr<PreviewImageProvider> provider;
        if (factory.makePreviewProvider)
            provider = factory.makePreviewProvider(tiles, machine);
        if (!provider) {
            qWarning() << "No preview image provider is available for this camera system.";
            waitForWork(1000);
            return false;
        }
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        m_connection.previewProvider = provider;
        // The receiver is set before init starts the provider's threads, so the first picture
        // already has somewhere to go.
        provider->setVisionSystemReceiver(m_connection.imageReceiver);
        return true;
    } catch (...) {
        setNextState(VG::Quit, info.currentState, false);
        return false;
    }
}

bool VisionSystem::doWorkTryConnect_VerifyCameraCount(const MachineInfo &machine, const StateMachineInfo &)
{
    const bool ok = logFailures(QStringLiteral("Failed to verify camera count"), "transport", [&] {
        const Connection c = connection();
        qDebug() << "Enumerating cameras...";
        m_overheadCameraCount = 0;
        m_carriageCameraCount = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(m_cameraListMutex);
            m_cameras = c.cameraManager->enumerateCameras();
            for (const Camera_Info &camera : m_cameras) {
                qDebug().nospace() << "Camera found: (" << QString::fromStdString(camera.uniqueId) << ") "
                                   << camera.cameraType;
                if (camera.isOverheadCamera())
                    ++m_overheadCameraCount;
                else if (camera.isCarriageCamera())
                    ++m_carriageCameraCount;
            }
        }
        qDebug() << "Attempting to update expected camera counts...";
        int32_t overhead = 0;
        int32_t carriage = 0;
        // Both queries run before they are judged, and the numbers are taken over only as a pair;
        // if one fails, those from the machine type stay.
        const bool overheadOk = c.cameraManager->getExpectedOverheadCameras(overhead);
        const bool carriageOk = c.cameraManager->getExpectedCarriageCameras(carriage);
        if (overheadOk && carriageOk) {
            qDebug() << "Camera counts updated:" << overhead << carriage;
            m_expectedOverheadCameraCount = overhead;
            m_expectedCarriageCameraCount = carriage;
        } else {
            qDebug() << "Failed to update camera counts" << overheadOk << carriageOk << overhead << carriage;
        }
        notifyCameraInfoChanged();
        const QString table = tableSizeText(machine.tableWidth, machine.tableHeight);
        {
            std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
            // A wrong number of overhead cameras is recorded for the operator but does not stop
            // the set-up: a machine set up for two cameras with one found still connects. When the
            // camera manager reports an error itself, that error stands alone.
            if (m_connectionInfo.status != ConnectionStatus::CAMERA_MANAGER_ERROR
                && m_overheadCameraCount.load() != m_expectedOverheadCameraCount.load()) {
                qWarning() << "Machine is set up as" << table << "but found" << m_overheadCameraCount.load()
                           << "overhead camera(s).";
                qWarning() << "Attached error message:" << QString::fromStdString(m_connectionInfo.message);
                VisionError error;
                error.errorType = VisionErrorType::MACHINE_CONFIG_ERROR;
                error.errorMessage = QObject::tr("Machine is set up as %1 but found %2 overhead camera(s). Please "
                                                 "make sure the machine is configured properly.")
                                         .arg(table)
                                         .arg(m_overheadCameraCount.load())
                                         .toStdString();
                m_connectionInfo.visionErrors.push_back(error);
            }
        }
        if (m_overheadCameraCount.load() != m_expectedOverheadCameraCount.load()) {
            qWarning() << "Did not see the expected number of overhead cameras.";
            qWarning() << "  found cameras:" << m_overheadCameraCount.load();
            qWarning() << "  expected cameras:" << m_expectedOverheadCameraCount.load();
        }
        if (m_carriageCameraCount.load() != m_expectedCarriageCameraCount.load()) {
            qWarning() << "Did not see the expected number of carriage cameras.";
            qWarning() << "  found cameras:" << m_carriageCameraCount.load();
            qWarning() << "  expected cameras:" << m_expectedCarriageCameraCount.load();
        }
        // Comes after the camera list is stored, because the provider is initialised with it. Its
        // answer about calibration is therefore read only afterwards.
        if (!c.previewProvider->init(c.cameraManager, c.imageRelay, cameras())) {
            qDebug() << "Failed to init pip.";
            return false;
        }
        m_hasUncalibratedCameras = c.previewProvider->hasUncalibratedCameras();
        notifyCameraInfoChanged();
        std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
        // The provider learns the view before the first stream. The result decides the set-up:
        // without an active target it fails here, and the connection is tried again later.
        return setVisibleAreaFromTarget(m_activeTarget.lock());
    });
    if (!ok)
        waitForWork(1000);
    return ok;
}

bool VisionSystem::doWorkTryConnect_SetUpHuntingRoutine(const StateMachineInfo &)
{
    const bool ok = logFailures(QStringLiteral("Failed to set up hunting"), "transport", [&] {
        const Connection c = connection();
        // Whatever stream the camera system still runs is paused, so the routine is made while no
        // preview is under way.
        c.previewProvider->pauseStreaming();
        const bool firmware = c.cameraManager->visionJobSupported();
        if (firmware)
            qDebug() << "Using new firmware-integrated hunting routine.";
        else
            qDebug() << "Using classic hunting routine.";
        ConnectionFactory factory;
        {
            std::lock_guard<std::mutex> lock(m_hooksMutex);
            factory = m_factory;
        }
        // The routine reports to this object and not to the vision system directly, so closing it
        // cuts off a routine that outlives its connection.
        auto reports = std::make_shared<VisionSystemHuntReports>(weak_from_this());
        std::shared_ptr<HuntingRoutine_I> routine;
        if (factory.makeHuntingRoutine)
            routine = factory.makeHuntingRoutine(firmware, c.cameraManager, c.imageRelay, c.imageReceiver, reports);
        if (!routine) {
            qWarning() << "No hunting routine is available for this camera system.";
            return false;
        }
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        // Stored last of all connection objects; transitionToHunting takes a missing routine as a
        // sign that the set-up is not complete.
        m_connection.huntingRoutine = routine;
        m_connection.huntReports = reports;
        return true;
    });
    if (!ok)
        waitForWork(1000);
    return ok;
}

void VisionSystem::doWorkForcedDisconnectTryReconnect(const StateMachineInfo &info)
{
    // Repeated at the start of each cycle, which also drops the manager that the previous cycle's
    // probe left behind.
    cleanUpConnectionObjects();
    waitForWork(1000);
    // Another state was requested during the wait; run() has to carry that out before any new
    // contact is made.
    if (m_nextState.load() != info.currentState)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(m_targetMutex);
        bool anyActive = false;
        for (const std::weak_ptr<VisionTarget_I> &weak : m_targets) {
            std::shared_ptr<VisionTarget_I> t = weak.lock();
            anyActive = anyActive || (t && t->active() == VG::VisibleAndActive);
        }
        // The connection is probed only while somebody looks at a target, so an idle application
        // does not take it back from the one in use.
        if (!anyActive)
            return;
    }
    try {
        makeAdapters();
        auto manager = std::make_shared<CameraRPC>(machineInfo().ipAddress, m_cameraManagerPort.load());
        adoptCameraManager(manager);
        // Asks without forcing. Our own id means the other side has let go, and TryConnect then
        // builds the full connection. Any other id leaves the state as it is, and the next cycle
        // asks again.
        if (manager->connect(m_userId, false) == m_userId) {
            qDebug() << "Previous connection has been released, therefore we can connect now.";
            setNextState(VG::TryConnect, info.currentState, false);
        }
        return;
    } catch (const TApplicationException &e) {
        qWarning() << "Something failed while trying to reconnect from forced-disconnect state. Thrift error:"
                   << e.what();
    } catch (const std::exception &e) {
        qWarning() << "Something failed while trying to reconnect from forced-disconnect state. Std error:"
                   << e.what();
    } catch (...) {
        qWarning() << "Something failed while trying to reconnect from forced-disconnect state.";
    }
    // Reached only after an exception: an answer that fails is left to the regular set-up, which
    // handles and reports connection errors.
    setNextState(VG::TryConnect, info.currentState, false);
}

// Says whether the link is usable, not whether all is well. A camera manager error counts as
// usable, so the connection stays and hasError() can show it; an unknown status does too. The busy
// states count as not ready.
bool VisionSystem::checkConnectionStatus(const ConnectionStatus::type &status)
{
    switch (status) {
    case ConnectionStatus::CONNECTED:
    case ConnectionStatus::CAMERA_MANAGER_ERROR:
        return true;
    case ConnectionStatus::RESETTING_CAMERAS:
        qDebug() << "Resetting cameras.";
        return false;
    case ConnectionStatus::INITIALIZING_CAMERAS:
        qDebug() << "Initializing cameras.";
        return false;
    case ConnectionStatus::UPDATING_CAMERAS:
        qDebug() << "Updating cameras.";
        return false;
    default:
        qWarning() << "Unknown rpc state: " << int(status);
        return true;
    }
}

bool VisionSystem::checkCurrentConnection()
{
    std::shared_ptr<CameraRPC> manager = cameraManager();
    if (!manager) {
        qCritical() << "Cannot check current connection because connection has not been established.";
        return false;
    }
    try {
        // Stored before it is judged, so the targets can show why the cameras are not ready even
        // when the result is false.
        updateConnectionInfo(manager->checkConnection());
        return checkConnectionStatus(connectionInfo().status);
    } catch (const TTransportException &e) {
        logTransportError("Transport exception while checking connection: ", int(e.getType()), e.what());
    } catch (const std::exception &e) {
        qWarning().noquote() << "Standard exception while checking connection: " << exceptionText(e);
    } catch (...) {
        qWarning() << "Other exception while checking connection";
    }
    return false;
}

void VisionSystem::updateConnectionInfo(const ConnectionInfo &info)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
        // A reference to the stored record, not a copy: all comparisons have to come before the
        // assignment below, which overwrites what it refers to.
        const ConnectionInfo &old = m_connectionInfo;
        bool equal = old.status == info.status && old.message == info.message
            && old.interlockLeft == info.interlockLeft && old.interlockRight == info.interlockRight
            && old.qrState == info.qrState && old.visionErrors.size() == info.visionErrors.size();
        // The sizes were compared first, and the loop stops once equal is false, so the index
        // stays inside both lists.
        for (size_t i = 0; equal && i < info.visionErrors.size(); ++i)
            equal = old.visionErrors[i].errorType == info.visionErrors[i].errorType
                && old.visionErrors[i].errorMessage == info.visionErrors[i].errorMessage;
        if (equal)
            return;
        // The provider hears about the interlocks only when one of them changes, not at each poll.
        if (old.interlockLeft != info.interlockLeft || old.interlockRight != info.interlockRight) {
            if (std::shared_ptr<PreviewImageProvider> provider = previewProvider())
                provider->setInterlocks(info.interlockLeft, info.interlockRight);
        }
        m_connectionInfo = info;
    }
    // Told after the lock is released, since the targets usually read the new record in response
    // and callbacks take the target lock.
    notifyRpcStatusChanged();
}

void VisionSystem::resetConnectionInfo()
{
    ConnectionInfo info;
    info.status = ConnectionStatus::CONNECTED;
    info.interlockLeft = false;
    info.interlockRight = false;
    info.qrState = static_cast<QrState::type>(0);
    updateConnectionInfo(info);
}

void VisionSystem::cleanUpConnectionObjects()
{
    // Works on a copy, so the slow calls below run without m_connectionMutex. With nothing
    // connected each step is skipped, which makes repeated calls harmless.
    Connection c;
    {
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        c = m_connection;
    }
    if (c.previewProvider && c.previewProvider->isInitialized()) {
        // The link is often already broken here. A failed stop must not keep the remaining objects
        // from being released.
        try {
            c.previewProvider->stopStreaming();
        } catch (const TTransportException &e) {
            qWarning() << "Failed to stop streaming due to thrift exception:" << e.what();
        } catch (const std::exception &e) {
            qWarning() << "Failed to stop streaming due to standard exception:" << exceptionText(e);
        } catch (...) {
            qWarning() << "Failed to stop streaming.";
        }
    }
    // The connection ends: what its routine reports from now on (also on the
    // cancel below) belongs to no current hunt.
    if (c.huntReports)
        c.huntReports->close();
    // Follows the closing of the reports: cancelling makes a routine report its end, which would
    // otherwise be taken for the end of a hunt asked for since.
    if (c.huntingRoutine)
        c.huntingRoutine->cancelHunting(false);
    if (c.imageRelay)
        c.imageRelay->stop();
    // Cleared only after streaming and relay have stopped, so that fewer late pictures can fill
    // the displays again.
    notifyClearImage();
    notifyClearHighResolutionBuffer(VG::InvalidateAll, cv::Rect());
    {
        // Nothing is destroyed under this lock, because c still holds every object. That matters
        // as the provider's destructor joins its threads.
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        m_connection.huntingRoutine.reset();
        m_connection.cameraManager.reset();
        m_connection.imageRelay.reset();
        m_connection.previewProvider.reset();
        m_connection.imageReceiver.reset();
        m_connection.machineState.reset();
        m_connection.huntReports.reset();
    }
    // Gives up the copied references outside the lock; objects that nobody else holds end here.
    c = Connection();
    {
        std::lock_guard<std::recursive_mutex> lock(m_connectionInfoMutex);
        m_connectionInfo.visionErrors.clear();
    }
    notifyRpcStatusChanged();
}

// ---------------------------------------------------------------------------
// Camera commands

namespace {

// Truncation towards zero of the exact value: the small allowance keeps a
// rounding error of the cube root from turning 10 into 9.
constexpr double kTruncationAllowance = 1e-9;

// The reverse of the formula in doCommandSetExposure: value 10 is sent as 0.5 cubed times 10000,
// which is 1250, and 1250 leads back to 10.
int exposureValueFor(double exposure)
{
    const double v = std::cbrt(exposure / 10000.0) * 20.0;
    return int(v + (v >= 0 ? kTruncationAllowance : -kTruncationAllowance));
}

// Maps gamma 2 to 5 onto 0 to 50, the reverse of doCommandSetContrast: 3.5 gives 1.5 / 3 * 50,
// which is 25.
int contrastValueFor(double gamma)
{
    const double c = (gamma - 2.0) / 3.0 * 50.0;
    return int(c + (c >= 0 ? kTruncationAllowance : -kTruncationAllowance));
}

} // namespace

void VisionSystem::storeExposure(double exposure, int value)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_cameraSettingsMutex);
        // Both forms are kept: the raw exposure as the cameras have it and the operator's value on
        // the scale from 0 to 20.
        m_cameraSettings.exposure = exposure;
        m_cameraSettings.exposureValue = value;
        m_cameraSettings.exposureMin = 0;
        m_cameraSettings.exposureMax = 20;
    }
    notifyCameraExposureChanged();
}

void VisionSystem::storeContrast(double gamma, int value)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_cameraSettingsMutex);
        m_cameraSettings.contrast = gamma;
        m_cameraSettings.contrastValue = value;
        m_cameraSettings.contrastMin = 0;
        m_cameraSettings.contrastMax = 50;
    }
    notifyCameraContrastChanged();
}

void VisionSystem::doCommandSetExposure(const int &value, const StateMachineInfo &)
{
    try {
        // The cube gives fine steps at the dark end: 5 becomes 156.25, 10 becomes 1250 and 20
        // becomes 10000. Values 0 to 2 would give at most 10 and are raised to 15, as are negative
        // ones.
        double x = std::pow(value / 20.0, 3) * 10000.0;
        if (!(x > 15))
            x = 15;
        const int exposure = int(x);
        const std::shared_ptr<CameraRPC> manager = requiredCameraManager();
        for (const Camera_Info &camera : cameras())
            manager->setExposure(camera.uniqueId, exposure);
        // Stored only when all cameras have taken the value; an exception on the way leaves the
        // settings and the targets' display as they were.
        storeExposure(exposure, value);
    } catch (...) {
        qWarning() << "Exception while updating exposure:" << value;
    }
}

void VisionSystem::doCommandRequestExposure(const StateMachineInfo &)
{
    const std::vector<Camera_Info> list = cameras();
    if (list.empty())
        return;
    try {
        const std::shared_ptr<CameraRPC> manager = requiredCameraManager();
        // The first camera speaks for all, which fits because setting the exposure gives each
        // camera the same value.
        const int exposure = manager->getExposure(list.front().uniqueId);
        storeExposure(exposure, exposureValueFor(exposure));
    } catch (...) {
        qWarning() << "Exception while requesting exposure.";
    }
}

void VisionSystem::doCommandSetContrast(const int &value, const StateMachineInfo &)
{
    try {
        const double gamma = value / 50.0 * 3.0 + 2.0;
        const std::shared_ptr<CameraRPC> manager = requiredCameraManager();
        for (const Camera_Info &camera : cameras()) {
            // Unlike exposure, contrast goes to the overhead cameras only.
            if (camera.isOverheadCamera())
                manager->setCameraGamma(camera.uniqueId, gamma);
        }
        storeContrast(gamma, value);
    } catch (...) {
        qWarning() << "Exception while updating contrast:" << value;
    }
}

void VisionSystem::doCommandRequestContrast(const StateMachineInfo &)
{
    const std::vector<Camera_Info> list = cameras();
    if (list.empty())
        return;
    try {
        const std::shared_ptr<CameraRPC> manager = requiredCameraManager();
        const double gamma = manager->getCameraGamma(list.front().uniqueId);
        storeContrast(gamma, contrastValueFor(gamma));
    } catch (...) {
        qWarning() << "Exception while requesting contrast.";
    }
}

void VisionSystem::doCommandSetAutoExposure(const bool &value, const StateMachineInfo &)
{
    try {
        const Connection c = connection();
        // Called for its exception alone: it ends the command before c.cameraManager is used
        // without a manager.
        requiredCameraManager();
        if (c.previewProvider)
            c.previewProvider->setAdaptiveAutoExposure(value);
        const std::vector<Camera_Info> list = cameras();
        for (const Camera_Info &camera : list)
            c.cameraManager->setAutoExposure(camera.uniqueId, value);
        // With adaptive exposure off, each overhead camera gets its whole frame as the exposure
        // region, so the measurement no longer depends on the part of the table in view.
        if (!value) {
            for (const Camera_Info &camera : list) {
                if (!camera.isOverheadCamera())
                    continue;
                talvex::camerasystem::ROI roi;
                roi.x = 0;
                roi.y = 0;
                roi.width = roi.fullW = c.cameraManager->getFrameWidth(camera.uniqueId);
                roi.height = roi.fullH = c.cameraManager->getFrameHeight(camera.uniqueId);
                c.cameraManager->setAutoExposureROI(camera.uniqueId, roi);
            }
        }
        {
            std::lock_guard<std::recursive_mutex> lock(m_cameraSettingsMutex);
            m_cameraSettings.adaptiveAutoExposure = value;
        }
        notifyCameraAdaptiveAutoExposureChanged();
    } catch (...) {
        qWarning() << "Exception while setting adaptive auto exposure:" << value;
    }
}

void VisionSystem::doCommandCancelHunt(const StateMachineInfo &info)
{
    // Commands wait while there is no connection. A hunt asked for since the
    // cancel was posted is not the one it was meant for (that one ended, at
    // the latest with its connection): it is left to run.
    if (m_huntAsked.load()) {
        qWarning() << "Dropping the cancel of a hunt that has ended; another hunt is asked for since.";
        return;
    }
    std::shared_ptr<HuntingRoutine_I> routine = huntingRoutine();
    // A cancel makes sense only while the hunting state is held or about to be entered; in other
    // states the routine is left alone and the cancel is only logged.
    if (routine && (info.currentState == VG::Hunting || info.nextState == VG::Hunting))
        routine->cancelHunting(false);
    else
        qCritical() << "There is no hunting routine to cancel";
}
