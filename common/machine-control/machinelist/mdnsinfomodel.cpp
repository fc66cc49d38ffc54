#include "common/machine-control/machinelist/mdnsinfomodel.h"

#include "common/machine-control/machinelist/machinemoves.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/laser.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/utilities/common/threadstartwait.h"

#include <QDebug>
#include <QHash>
#include <QThreadPool>
#include <QTimer>

#include <arpa/inet.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

// What a discovery task shares with the model: the client, and the model
// while it lives. A task that ends after the model is gone reports nothing.
struct MdnsInfoModel::Shared
{
    std::unique_ptr<MdnsClient> client;
    // Held for the whole of a cycle: the records are read only between cycles.
    std::mutex cycle;
    std::mutex owner;
    MdnsInfoModel *model = nullptr;
    std::atomic<bool> running{false};
    // After a cycle that could not query at all, the next one waits this
    // long (or until the model goes).
    std::mutex pause;
    std::condition_variable wake;
    bool stopping = false;
    std::chrono::milliseconds retryDelay{10000};
    // What the last finished cycle found (read on the model's thread only):
    // a rebuild asked for while the next cycle runs lists these.
    std::vector<TalvexEngraverMdnsInfo> lastFound;
};

namespace {

std::atomic<int> updateCalls{0};

bool isIpv4(const std::string &address)
{
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1;
}

// Whether a configured machine prints to that address. A machine that tells
// no serial number is known by its address alone: added from the list, it
// was offered again and again.
bool configuredAt(const QString &address)
{
    for (const auto &machine : Machines::inst().allMachines())
        if (machine && machine->printingType() == 0 && machine->ipAddress().trimmed() == address)
            return true;
    return false;
}

} // namespace

MdnsInfoModel::MdnsInfoModel(QObject *parent) : MdnsInfoModel(std::make_unique<MdnsClient>(), true, parent) {}

MdnsInfoModel::MdnsInfoModel(std::unique_ptr<MdnsClient> client, bool startDiscovery, QObject *parent)
    : TalvexListModel<TalvexEngraverMdnsInfo>(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->client = std::move(client);
    m_shared->model = this;
    connect(this, &MdnsInfoModel::discoverProcessDone, this, &MdnsInfoModel::updateModel, Qt::QueuedConnection);
    connect(this, &MdnsInfoModel::discoverProcessDone, this, &MdnsInfoModel::discoverMachines, Qt::QueuedConnection);
    if (startDiscovery)
        discoverMachines();
}

MdnsInfoModel::~MdnsInfoModel()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->owner);
        m_shared->model = nullptr;
    }
    // A running cycle ends now rather than after its quiet period, so that
    // the program's end does not wait for it.
    {
        std::lock_guard<std::mutex> lock(m_shared->pause);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_all();
    m_shared->client->stop();
}

void MdnsInfoModel::setRetryDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_shared->pause);
    m_shared->retryDelay = delay;
}

MdnsClient &MdnsInfoModel::client()
{
    return *m_shared->client;
}

QHash<int, QByteArray> MdnsInfoModel::roleNames() const
{
    return {{IpAddressRole, "_ipAddress_"},       {IpAddressAlternativeRole, "_ipAddressAlternative_"},
            {NameRole, "_name_"},                 {PortRole, "_port_"},
            {MachineTypeRole, "_machineType_"},   {LaserType1Role, "_laserType1_"},
            {LaserType2Role, "_laserType2_"},     {SerialNumberRole, "_serialNumber_"},
            {FieldSizeRole, "_fieldSize_"}};
}

QVariant MdnsInfoModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const TalvexEngraverMdnsInfo &m = m_items.at(index.row());
    switch (role) {
    case IpAddressRole: return QString::fromStdString(m.ipAddress);
    case IpAddressAlternativeRole: return QString::fromStdString(m.ipAddressAlternative);
    case NameRole: return QString::fromStdString(m.name);
    case PortRole: return m.port;
    case MachineTypeRole: return QString::fromStdString(m.machineType);
    case LaserType1Role: return QString::fromStdString(m.laserType1);
    case LaserType2Role: return QString::fromStdString(m.laserType2);
    case SerialNumberRole: return QString::fromStdString(m.serialNumber);
    case FieldSizeRole: return QSizeF(m.fieldWidth, m.fieldHeight);
    default: return QVariant();
    }
}

QVariant MdnsInfoModel::roleAt(int row, int role) const
{
    return data(index(row, 0), role);
}

QString MdnsInfoModel::getIpAddressAt(int row) const { return roleAt(row, IpAddressRole).toString(); }
QString MdnsInfoModel::getIpAddressAlternativeAt(int row) const { return roleAt(row, IpAddressAlternativeRole).toString(); }
QString MdnsInfoModel::getMachineNameAt(int row) const { return roleAt(row, NameRole).toString(); }
QString MdnsInfoModel::getMachineTypeAt(int row) const { return roleAt(row, MachineTypeRole).toString(); }
QString MdnsInfoModel::getLaserType1At(int row) const { return roleAt(row, LaserType1Role).toString(); }
QString MdnsInfoModel::getLaserType2At(int row) const { return roleAt(row, LaserType2Role).toString(); }
QString MdnsInfoModel::getSerialNumberAt(int row) const { return roleAt(row, SerialNumberRole).toString(); }

int MdnsInfoModel::getPortAt(int row) const
{
    const QVariant port = roleAt(row, PortRole);
    return port.isValid() ? port.toInt() : -1;
}

QSizeF MdnsInfoModel::getFieldSizeAt(int row) const
{
    return roleAt(row, FieldSizeRole).toSizeF();
}

void MdnsInfoModel::discoverMachines()
{
    // One cycle at a time on the client: a second call while one runs is
    // left to the running loop.
    if (m_shared->running.exchange(true))
        return;
    std::shared_ptr<Shared> shared = m_shared;
    // The pool may make a thread for the cycle, which takes a descriptor for
    // its wakeup (one that finds none ends the program), and the cycle opens
    // its sockets: short of them, the cycle waits to start, and the loop goes
    // on once there are some.
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the discovery of machines");
    start.descriptors = ThreadStartWait::kForAThread + 2;
    start.start = [shared] { runCycle(shared); };
    start.stillShort = [] { return true; };
    ThreadStartWait::start(this, std::move(start));
}

void MdnsInfoModel::runCycle(const std::shared_ptr<Shared> &shared)
{
    ThreadStartWait::startOnPool(QThreadPool::globalInstance(), QRunnable::create([shared] {
        bool failed;
        {
            std::lock_guard<std::mutex> cycle(shared->cycle);
            shared->client->discoverEngravers();
            failed = shared->client->lastDiscoveryFailed();
        }
        if (failed) {
            // Without a socket the next attempt would fail at once again.
            std::unique_lock<std::mutex> lock(shared->pause);
            shared->wake.wait_for(lock, shared->retryDelay, [&] { return shared->stopping; });
        }
        shared->running = false;
        // The end of a cycle is told on the model's own thread, like every
        // other change of the model: a receiver connected directly then runs
        // there, never at once with the model's or its own end. A model gone
        // before the call is delivered takes the call with it.
        std::lock_guard<std::mutex> lock(shared->owner);
        if (MdnsInfoModel *model = shared->model)
            QMetaObject::invokeMethod(model, [model] { emit model->discoverProcessDone(); }, Qt::QueuedConnection);
    }));
}

void MdnsInfoModel::updateModel()
{
    std::vector<TalvexEngraverMdnsInfo> records;
    {
        // While a cycle writes the records they are not read: the list is
        // rebuilt from what the cycle before found. Cycles follow each other
        // without a pause, so a rebuild asked for in between (the add-machine
        // dialog's, once a found machine has been added) nearly always meets
        // a running one; skipped, it left the machine just added on offer.
        std::unique_lock<std::mutex> cycle(m_shared->cycle, std::try_to_lock);
        if (cycle.owns_lock())
            m_shared->lastFound = m_shared->client->discoveredMachines();
        records = m_shared->lastFound;
    }
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const TalvexEngraverMdnsInfo &r) { return !isIpv4(r.ipAddress); }),
                  records.end());
    // A configured machine that announces itself at another address (given
    // it by DHCP) is followed there before the list leaves it out.
    MachineMoves::follow(records);
    const bool logging = ++updateCalls % 10 == 0;
    if (logging)
        qDebug() << "Auto-detected engravers:" << records.size();
    clearModel();
    for (const TalvexEngraverMdnsInfo &record : records) {
        const QString serial = QString::fromStdString(record.serialNumber);
        if (serial.isEmpty() ? configuredAt(QString::fromStdString(record.ipAddress))
                             : Machines::inst().hasMachineWithSerialNumber(serial)) {
            if (logging)
                qDebug() << "Engraver already added:" << QString::fromStdString(record.name)
                         << QString::fromStdString(record.ipAddress) << serial;
            continue;
        }
        addMdnsInfo(record);
    }
}

void MdnsInfoModel::updateModelDelayed(int delay)
{
    QTimer::singleShot(delay, this, &MdnsInfoModel::updateModel);
}

void MdnsInfoModel::clearModel()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void MdnsInfoModel::addMdnsInfo(TalvexEngraverMdnsInfo info)
{
    if (mdnsStringToLaserType(QString::fromStdString(info.laserType2)) == QLatin1String("CO2") ||
        info.laserType1.empty())
        std::swap(info.laserType1, info.laserType2);
    if (info.laserType1 == info.laserType2) {
        qWarning() << "Found an engraver with 2 lasers of the same type" << QString::fromStdString(info.laserType1);
        info.laserType2.clear();
    }
    appendItem(info);
}

int MdnsInfoModel::mdnsStringToMachineType(const QString &machineString)
{
    static const QHash<QString, int> types{
        {QStringLiteral("UNKNOWN"), -1},           {QStringLiteral("SORVEKVANTA_32"), 14},
        {QStringLiteral("SORVEKVANTA_48"), 13},    {QStringLiteral("VANTA_24_24"), 18},
        {QStringLiteral("VANTA_36_24"), 19},       {QStringLiteral("TARVO_12"), 26},
        {QStringLiteral("TARVO_24"), 27},          {QStringLiteral("TARVO_36"), 28},
        {QStringLiteral("KELTO_24_12_SERVO"), 16}, {QStringLiteral("KELTO_24_24_SERVO"), 17},
        {QStringLiteral("KELTO_36_24_SERVO"), 20}, {QStringLiteral("DUMO_24_12"), 21},
        {QStringLiteral("DUMO_24_24"), 22},        {QStringLiteral("DUMO_24_24_TT"), 22},
        {QStringLiteral("DUMO_36_24"), 23},        {QStringLiteral("DUMO_36_24_TT"), 23},
        {QStringLiteral("GALVO0_TWO_AXIS"), 24}};
    return types.value(machineString, -1);
}

static std::shared_ptr<Laser> laserOfString(const QString &laserString)
{
    static const QHash<QString, int> entries{
        {QStringLiteral("TALVEX_MODEL_A"), 3},       {QStringLiteral("TALVEX_MODEL_B"), 1},
        {QStringLiteral("TALVEX_MODEL_C"), 5},       {QStringLiteral("TALVEX_MODEL_D"), 7},
        {QStringLiteral("TALVEX_MODEL_E"), 13},      {QStringLiteral("TALVEX_MODEL_F"), 9},
        {QStringLiteral("TALVEX_MODEL_G"), 10},      {QStringLiteral("TALVEX_MODEL_H"), 12},
        {QStringLiteral("TALVEX_MODEL_J"), 13},      {QStringLiteral("TALVEX_MODEL_K"), 14},
        {QStringLiteral("TALVEX_MODEL_L"), 3},       {QStringLiteral("IPG_10_WATT"), 15},
        {QStringLiteral("IPG_20_WATT"), 16},         {QStringLiteral("IPG_30_WATT"), 17},
        {QStringLiteral("IPG_50_WATT"), 19},         {QStringLiteral("IPG_TYPE_D"), 21},
        {QStringLiteral("IPG_TYPE_E"), 22},          {QStringLiteral("RAYCUS_30_WATT"), 17},
        {QStringLiteral("RAYCUS_50_WATT"), 19},      {QStringLiteral("JPT_30W_FIXED"), 17},
        {QStringLiteral("JPT_30W_TYPE_E"), 23},      {QStringLiteral("JPT_30W_EXT_TYPE_E"), 25},
        {QStringLiteral("JPT_60W_TYPE_E"), 26},      {QStringLiteral("JPT_60W_EXT_TYPE_E"), 28},
        {QStringLiteral("JPT_100W_TYPE_E"), 29},     {QStringLiteral("TALVEX_MODEL_M_40W_BLUE"), 30}};
    const int entry = entries.value(laserString, 0);
    return Laser::table().at(static_cast<size_t>(entry));
}

QString MdnsInfoModel::mdnsStringToLaserType(const QString &laserString)
{
    const auto laser = laserOfString(laserString);
    switch (laser ? laser->type() : Laser::TYPE_NONE) {
    case Laser::TYPE_CO2: return QStringLiteral("CO2");
    case Laser::TYPE_FIBER:
    case Laser::TYPE_FIBER_WAVEFORM: return QStringLiteral("Fiber");
    default: return QString();
    }
}

QString MdnsInfoModel::mdnsStringToLaserWattage(const QString &laserString)
{
    const auto laser = laserOfString(laserString);
    return laser ? laser->symbolName() : QStringLiteral("0");
}
