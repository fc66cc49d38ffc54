#include "common/machine-control/rpc/machinerpcmanager.h"

#include "common/machine-control/rpc/client/machinerpcclient.h"

#include "common/machine-control/machines/machine.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

MachineRpcManager::MachineRpcManager(bool useRpcClient, bool galvo, const QString &address,
                                     const MachineRpcCapabilities &defaults, int port, const Timing &timing,
                                     const ConnectionLimits &limits)
    : MachineRpcLink(useRpcClient, galvo, address, defaults)
    , m_client(useRpcClient ? std::make_shared<MachineRpcClient>("::", 9191, limits, limits)
                            : nullptr)
    , m_supportsCommunication(useRpcClient)
    , m_currentAddress(address)
    , m_requestedAddress(address)
    , m_capabilities(defaults)
    , m_defaults(defaults)
    , m_port(port)
    , m_timing(timing)
    , m_limits(limits)
{
    setState(Idle);
}

MachineRpcManager::~MachineRpcManager()
{
    // The base class cannot reach our loop once this part is gone: stop it
    // here. Every wait of the loop is interruptible and every remote call
    // bounded, so this ends within the connections' time-outs.
    if (isRunning()) {
        prepareToQuit();
        const unsigned long bound = unsigned(2 * m_limits.receiveTimeoutMs + 2 * m_limits.sendTimeoutMs
                                             + m_timing.connectTimeoutMs + 1000);
        if (!wait(bound)) {
            qCritical() << "Machine rpc manager thread did not stop in time";
            wait();
        }
    }
}

ConnectionLimits MachineRpcManager::connectionLimits()
{
    ConnectionLimits limits = ConnectionLimits::command();
    limits.connectTimeoutMs = 1000;
    limits.sendTimeoutMs = 3000;
    limits.receiveTimeoutMs = 3000;
    return limits;
}

void MachineRpcManager::setState(int s)
{
    if (!m_supportsCommunication && s != NewAddress) {
        m_state = Idle;
        return;
    }
    if (m_state.load() == s)
        return;
    m_state = s;
    m_attempts = 0;
}

void MachineRpcManager::requestState(int s)
{
    if (!m_supportsCommunication && s != NewAddress) {
        m_pending = false;
        m_pendingState = Idle;
        m_state = Idle;
        return;
    }
    m_pendingState = s;
    m_pending = true;
}

void MachineRpcManager::takeRequest()
{
    bool expected = true;
    if (m_pending.compare_exchange_strong(expected, false))
        m_state = m_pendingState.load();
}

void MachineRpcManager::setActive(bool on)
{
    if (on == isActive())
        return;
    QMutexLocker lock(&m_loopMutex);
    requestState(on ? NewAddress : Disconnect);
    m_wake.wakeAll();
}

bool MachineRpcManager::isActive() const
{
    const int s = m_pending.load() ? m_pendingState.load() : m_state.load();
    return s > Idle;
}

void MachineRpcManager::setIpAddress(const QString &address)
{
    {
        std::lock_guard<std::mutex> lock(m_addressMutex);
        if (address == m_requestedAddress)
            return;
        m_requestedAddress = address;
    }
    MachineRpcLink::setIpAddress(address);
    // A machine that is turned off keeps the new address for its next start.
    if (m_state.load() != Idle || m_pending.load()) {
        QMutexLocker lock(&m_loopMutex);
        requestState(NewAddress);
        m_wake.wakeAll();
    }
}

MachineRpcCapabilities MachineRpcManager::capabilities() const
{
    std::lock_guard<std::mutex> lock(m_capabilitiesMutex);
    return m_capabilities;
}

bool MachineRpcManager::capabilitiesKnown() const
{
    std::lock_guard<std::mutex> lock(m_capabilitiesMutex);
    return !m_supportsCommunication || m_capabilitiesCollected;
}

QString MachineRpcManager::currentIpAddress() const
{
    std::lock_guard<std::mutex> lock(m_addressMutex);
    return m_currentAddress;
}

void MachineRpcManager::prepareToQuit()
{
    qDebug() << "Prepare to quit machine rpc manager thread";
    {
        QMutexLocker lock(&m_loopMutex);
        m_quit = true;
        m_wake.wakeAll();
    }
    // A call under way on a machine that does not answer would hold the
    // owner (the program ending, the machine being removed) for as long as
    // the connections' time-outs allow: it is ended now, failed.
    if (m_client)
        m_client->interrupt();
}

void MachineRpcManager::connectionAccepted()
{
    qInfo().noquote() << "Machine at " + currentIpAddress() + " connected back to system message relay.";
}

namespace {
std::atomic<bool> g_fieldSizeQueries{false};

// A field the machine tells is stored as its table size: only a size some
// machine can have, never one that is not a number, not above nothing or
// larger than the largest table of any model (a controller's fault, or a
// peer that is no machine, would otherwise be stored as the table).
bool isPossibleFieldSize(float width, float height)
{
    static const double largest = [] {
        double most = 0;
        for (int type = 0; type <= int(Machine::SORVEK_TARVO_36); ++type)
            for (const QSizeF &table : Machine::tableSizeOptionsFromType(Machine::MachineType(type)))
                most = std::max({most, table.width(), table.height()});
        return most;
    }();
    const auto possible = [](float v) { return std::isfinite(v) && v > 0 && v <= largest; };
    return possible(width) && possible(height);
}
}

void MachineRpcManager::setFieldSizeQueries(bool on)
{
    g_fieldSizeQueries = on;
}

bool MachineRpcManager::fieldSizeQueries()
{
    return g_fieldSizeQueries.load();
}

QSizeF MachineRpcManager::fieldSizeOfLens(int lensType)
{
    switch (lensType) {
    case 1:
        return QSizeF(4, 4);
    case 2:
        return QSizeF(6, 6);
    default:
        return QSizeF();
    }
}

void MachineRpcManager::systemMessage(int32_t, int32_t id, int32_t subid, const std::string &message)
{
    if (!fieldSizeQueries() || id != 42)
        return;
    const QSizeF size = fieldSizeOfLens(subid);
    if (size.isEmpty()) {
        qDebug() << "Invalid lens type detected:" << subid << QString::fromStdString(message);
        return;
    }
    emit fieldSizeChanged(size);
}

void MachineRpcManager::pause(int ms)
{
    if (m_pauseFunction) {
        m_pauseFunction(ms);
        return;
    }
    QMutexLocker lock(&m_loopMutex);
    QElapsedTimer timer;
    timer.start();
    while (!shouldWake()) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            break;
        m_wake.wait(&m_loopMutex, static_cast<unsigned long>(left));
    }
}

void MachineRpcManager::resetCapabilities()
{
    {
        std::lock_guard<std::mutex> lock(m_capabilitiesMutex);
        m_capabilitiesCollected = false;
        m_capabilities = m_defaults;
    }
    emit capabilitiesChanged();
}

void MachineRpcManager::disconnectMachine()
{
    if (m_client)
        m_client->disconnect();
    if (isActive())
        setState(Connect);
    resetCapabilities();
}

void MachineRpcManager::connectOnce()
{
    const int r = m_client->connect(currentIpAddress().toStdString(), m_port, m_timing.connectTimeoutMs);
    if (m_quit.load())
        return; // failed by the quit, not by the machine
    if (r == 0) {
        setState(CollectCapabilities);
        return;
    }
    if (m_attempts >= m_timing.announcedAttempts) {
        pause(m_timing.longRetryPauseMs);
        return;
    }
    qWarning() << "Could not connect to rpc:" << r << m_attempts + 1;
    ++m_attempts;
    if (m_attempts == m_timing.announcedAttempts)
        qInfo() << "Attempted to connect to rpc" << m_attempts
                << "times, will increase wait time and stop showing messages.";
    pause(m_timing.retryPauseMs);
}

void MachineRpcManager::collectCapabilities()
{
    qInfo() << "Collecting machine capabilities";
    if (!m_client->isValidConnection()) {
        disconnectMachine();
        return;
    }
    talvex::machinerpc::MachineModel::type model{};
    bool thumbnails = false;
    bool fullSpeedBezier = false;
    bool airAssist = false;
    // The queries below each wait on the machine; a quit ends the round.
    auto quitting = [this] { return m_quit.load(); };
    const int modelResult = m_client->getMachineType(model);
    if (quitting())
        return;
    if (modelResult != 0)
        qWarning() << "Failed to determine the machine type." << modelResult;
    const int thumbnailResult = m_client->canShowThumbnails(thumbnails);
    if (quitting())
        return;
    if (thumbnailResult != 0)
        qWarning() << "Failed to determine if machine can send thumbnails." << thumbnailResult;
    const int bezierResult = m_client->canDoFullSpeedBezier(fullSpeedBezier);
    if (quitting())
        return;
    if (bezierResult != 0)
        qWarning() << "Failed to determine if machine can do full-speed beziers." << bezierResult;
    const int airResult = m_client->getCanControlAirAssist(airAssist);
    if (quitting())
        return;
    if (airResult != 0)
        qWarning() << "Failed to determine if machine can do air assist control." << airResult;

    // Galvo machines: collected only once the machine has told its field
    // size. Asked before the capabilities are locked: readers of the
    // capabilities (the GUI) never wait for the machine.
    bool fieldSizeKnown = true;
    if (isGalvo() && fieldSizeQueries()) {
        float width = 0;
        float height = 0;
        fieldSizeKnown = m_client->getFieldSize(width, height) == 0;
        if (quitting())
            return;
        if (fieldSizeKnown && width != 0 && height != 0) {
            if (isPossibleFieldSize(width, height))
                emit fieldSizeChanged(QSizeF(width, height));
            else
                qWarning() << "The machine told a field size no machine has; its table size is kept:" << width
                           << height;
        }
    }

    {
        std::lock_guard<std::mutex> lock(m_capabilitiesMutex);
        if (modelResult == 0)
            m_capabilities.m_isTableTop = model == talvex::machinerpc::MachineModel::DUMO_24_24_TT
                                          || model == talvex::machinerpc::MachineModel::DUMO_36_24_TT;
        if (thumbnailResult == 0)
            m_capabilities.m_canSendThumbnails = thumbnails;
        if (bezierResult == 0)
            m_capabilities.m_maxBezierSpeed = fullSpeedBezier ? 100.0
                                              : m_defaults.forceMaxBezierSpeed ? m_defaults.forcedMaxBezierSpeed
                                                                               : m_defaults.m_maxBezierSpeed;
        if (airResult == 0)
            m_capabilities.m_canControlAirAssist = airAssist;
        m_capabilitiesCollected = fieldSizeKnown;
        const MachineRpcCapabilities &c = m_capabilities;
        auto flag = [](bool b) { return QString(b ? "true" : "false"); };
        qDebug().noquote() << "Capabilities collected:" << flag(m_capabilitiesCollected)
                           << "MachineRpcCapabilities(canSendThumbnails=" + flag(c.m_canSendThumbnails)
                                  + ",canControlAirAssist=" + flag(c.m_canControlAirAssist)
                                  + ",forceMaxBezierSpeed=" + flag(c.forceMaxBezierSpeed)
                                  + ",forcedMaxBezierSpeed=" + QString::number(c.forcedMaxBezierSpeed)
                                  + ",maxBezierSpeed=" + QString::number(c.m_maxBezierSpeed) + ")";
    }
    emit capabilitiesChanged();
    if (capabilitiesKnown())
        setState(Connected);
    else
        pause(m_timing.retryPauseMs); // the step is repeated on the next pass
}

void MachineRpcManager::run()
{
    while (!m_quit.load()) {
        takeRequest();
        if (!m_supportsCommunication && m_state.load() != Idle) {
            qCritical() << "Tried to connect to machine that does not support communications.";
            setState(Idle);
        }
        switch (m_state.load()) {
        case Disconnect:
            disconnectMachine();
            setState(Idle);
            break;
        case Idle: {
            QMutexLocker lock(&m_loopMutex);
            if (!shouldWake())
                m_wake.wait(&m_loopMutex);
            break;
        }
        case NewAddress:
            {
                std::lock_guard<std::mutex> lock(m_addressMutex);
                m_currentAddress = m_requestedAddress;
            }
            disconnectMachine();
            setState(Connect);
            break;
        case Connect:
            connectOnce();
            break;
        case CollectCapabilities:
            collectCapabilities();
            break;
        case Connected:
            if (m_client->isValidConnection())
                pause(m_timing.probePeriodMs);
            else
                disconnectMachine();
            break;
        default:
            break;
        }
    }
    qDebug() << "Quitting machine rpc manager thread";
    disconnectMachine();
}
