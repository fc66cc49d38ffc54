#pragma once

#include "common/machine-control/mdns/talvexengravermdnsinfo.h"
#include "common/qmlmodels/talvexlistmodel.h"

#include <QSizeF>

#include <chrono>
#include <memory>

class MdnsClient;

// The networked machines that mDNS discovery finds and that are not
// configured yet. Discovery runs in cycles on Qt's global thread pool; the
// list is rebuilt on the GUI thread after every cycle.
class MdnsInfoModel : public TalvexListModel<TalvexEngraverMdnsInfo>
{
    Q_OBJECT
public:
    enum Roles {
        IpAddressRole = Qt::UserRole + 1,
        IpAddressAlternativeRole,
        NameRole,
        PortRole,
        MachineTypeRole,
        LaserType1Role,
        LaserType2Role,
        SerialNumberRole,
        FieldSizeRole,
    };

    explicit MdnsInfoModel(QObject *parent = nullptr);
    // With a client of the caller's (its addresses and destinations set);
    // the loop of cycles starts only when asked.
    MdnsInfoModel(std::unique_ptr<MdnsClient> client, bool startDiscovery, QObject *parent = nullptr);
    ~MdnsInfoModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The client, for feeding it while no cycle runs.
    MdnsClient &client();
    // The pause before the next cycle after one that found no usable socket
    // (10 s).
    void setRetryDelay(std::chrono::milliseconds delay);
    void addMdnsInfo(TalvexEngraverMdnsInfo info);

    Q_INVOKABLE QString getIpAddressAt(int row) const;
    Q_INVOKABLE QString getIpAddressAlternativeAt(int row) const;
    Q_INVOKABLE QString getMachineNameAt(int row) const;
    Q_INVOKABLE QString getMachineTypeAt(int row) const;
    Q_INVOKABLE QString getLaserType1At(int row) const;
    Q_INVOKABLE QString getLaserType2At(int row) const;
    Q_INVOKABLE QString getSerialNumberAt(int row) const;
    Q_INVOKABLE int getPortAt(int row) const;
    Q_INVOKABLE QSizeF getFieldSizeAt(int row) const;
    Q_INVOKABLE static int mdnsStringToMachineType(const QString &machineString);
    Q_INVOKABLE static QString mdnsStringToLaserType(const QString &laserString);
    Q_INVOKABLE static QString mdnsStringToLaserWattage(const QString &laserString);

signals:
    // After every cycle, on the model's thread.
    void discoverProcessDone();

public slots:
    void discoverMachines();
    void updateModel();
    void updateModelDelayed(int delay);
    void clearModel();

private:
    struct Shared;
    QVariant roleAt(int row, int role) const;
    // One cycle of discovery on the global pool.
    static void runCycle(const std::shared_ptr<Shared> &shared);

    std::shared_ptr<Shared> m_shared;
};
