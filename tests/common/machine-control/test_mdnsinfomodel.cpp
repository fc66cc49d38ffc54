#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "mdns/mdnstestpackets.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <arpa/inet.h>

#include <gtest/gtest.h>

using namespace MdnsTestPackets;

namespace {

void feed(MdnsClient &client, const char *host, const std::vector<uint8_t> &packet)
{
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_port = htons(5353);
    inet_pton(AF_INET, host, &from.sin_addr);
    client.handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, packet.data(), packet.size());
}

std::vector<uint8_t> machine(const std::string &name, const std::string &serial, const std::string &laser1,
                             const std::string &laser2)
{
    return response({ptr(name)}, {srv(9191)},
                    {txt({"serial_number=" + serial, "machine_type=DUMO_24_24_TT", "laser_type_1=" + laser1,
                          "laser_type_2=" + laser2, "field_width=24", "field_height=12"})});
}

// A client that never reaches a network: no local addresses.
std::unique_ptr<MdnsClient> offlineClient()
{
    auto client = std::make_unique<MdnsClient>();
    client->setAddressLister([](bool *ok) {
        if (ok)
            *ok = true;
        return std::vector<MdnsLocalAddress>();
    });
    client->setQuietPeriod(std::chrono::milliseconds(20));
    client->setOverallLimit(std::chrono::milliseconds(200));
    return client;
}

} // namespace

TEST(MdnsInfoModel, ListsNewIpv4MachinesWithTheirSourcesInOrder)
{
    MdnsInfoModel model(offlineClient(), false);
    feed(model.client(), "192.168.7.10", machine("Shop", "  s-77 ", "IPG_30_WATT", "TALVEX_MODEL_A"));
    feed(model.client(), "192.168.7.11", machine("Twin", "", "JPT_60W_EXT_TYPE_E", "JPT_60W_EXT_TYPE_E"));
    sockaddr_in6 from6{};
    from6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "fd00::5", &from6.sin6_addr);
    const auto packet = machine("Six", "", "TALVEX_MODEL_B", "");
    model.client().handleDatagram(reinterpret_cast<const sockaddr *>(&from6), sizeof from6, packet.data(), packet.size());
    model.updateModel();
    ASSERT_EQ(model.rowCount(), 2); // the IPv6 sender is left out
    EXPECT_EQ(model.getMachineNameAt(0), "Shop");
    EXPECT_EQ(model.getLaserType1At(0), "TALVEX_MODEL_A"); // the CO2 source comes first
    EXPECT_EQ(model.getLaserType2At(0), "IPG_30_WATT");
    EXPECT_EQ(model.getLaserType1At(1), "JPT_60W_EXT_TYPE_E");
    EXPECT_EQ(model.getLaserType2At(1), ""); // the same source twice is one source
    EXPECT_EQ(model.getPortAt(0), 9191);
    EXPECT_EQ(model.getFieldSizeAt(0), QSizeF(24, 12));
    EXPECT_EQ(model.getPortAt(-1), -1);
    EXPECT_EQ(model.getMachineNameAt(-1), "");
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "_ipAddress_");

    TalvexEngraverMdnsInfo single;
    single.ipAddress = "10.0.0.2";
    single.laserType2 = "IPG_20_WATT";
    model.addMdnsInfo(single);
    EXPECT_EQ(model.getLaserType1At(2), "IPG_20_WATT");
    EXPECT_EQ(model.getLaserType2At(2), "");

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clearModel();
    model.clearModel(); // an empty list announces nothing
    EXPECT_EQ(reset.count(), 1);
}

TEST(MdnsInfoModel, TranslatesModelAndLaserStrings)
{
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("DUMO_24_24_TT"), MdnsInfoModel::mdnsStringToMachineType("DUMO_24_24"));
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("GALVO0_TWO_AXIS"), 24);
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("dumo_24_24"), -1);
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("TALVEX_MODEL_A"), "CO2");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("TALVEX_MODEL_A"), "40");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("IPG_TYPE_D"), "Fiber");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("IPG_TYPE_D"), "30*");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("JPT_60W_EXT_TYPE_E"), "60*JPT_");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("TALVEX_MODEL_M_40W_BLUE"), "");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("NOTHING"), "0");
}

TEST(MdnsInfoModel, CyclesFollowEachOtherAndRebuildTheList)
{
    MdnsInfoModel model(offlineClient(), false);
    QSignalSpy done(&model, &MdnsInfoModel::discoverProcessDone);
    model.discoverMachines();
    // The next cycle starts by itself; both may end within one turn of the
    // event loop, so count rather than wait for one more signal.
    ASSERT_EVENTUALLY(done.count() >= 2, 30000);
    EXPECT_EQ(model.rowCount(), 0);
}
