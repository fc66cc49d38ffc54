/*
 * Builds machine objects from hand-made database rows and checks what they derive from them: type,
 * table size, lasers, cameras and network capabilities. A row goes into Machine or one of its
 * subclasses, the getters and Qt properties are read back, and signal spies count the
 * notifications. Capabilities have two sources: a fallback while a machine has no manager, and the
 * manager itself once initRpcManager has run. The camera switch in Config and the USB link switch
 * are shared by the whole process, so the tests that change them end by turning cameras and links
 * on again.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/database/machinetable.h"
#include "common/machine-control/machines/controllablemachine.h"
#include "common/machine-control/machines/k700machine.h"
#include "common/database/config.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/machine-control/machines/sorvekdumomachine.h"
#include "common/machine-control/machines/sorvekkeltomachine.h"
#include "common/machine-control/machines/sorveklirramachine.h"
#include "common/machine-control/machines/sorvektarvomachine.h"
#include "common/machine-control/machines/sorvekvantamachine.h"
#include "machinetestsupport.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/serial/k5.h"
#include "tests/support/logcapture.h"

namespace {

EntryStructure rowWith(const QList<QPair<QString, QVariant>> &values)
{
    return MachineTestSupport::machineRow(values);
}

// The class and the type number are chosen separately, so the caller has to pair them sensibly.
// The camera flag is passed as the text the row stores, "0" or "1".
template <typename T>
std::unique_ptr<T> make(int type, const QString &camera = "0")
{
    return std::make_unique<T>(rowWith({{"Type", type}, {"CameraEnabled", camera}}));
}

} // namespace

TEST(MachineObject, BuiltFromAnEmptyRowHasTheDefaultMachineRow)
{
    // The outer braces matter: with round brackets this line would declare a function instead of
    // building a machine.
    Machine machine{EntryStructure()};
    const EntryStructure defaults = MachineTable::columnStructure();
    const EntryStructure row = machine.entries();
    // Equal sizes together with the loop over the defaults show that the row has the default
    // columns and no extra ones.
    ASSERT_EQ(row.size(), defaults.size());
    for (const EntryColumn &column : defaults) {
        EXPECT_TRUE(row.columnValueHasBeenSet(column.name)) << column.name.toStdString();
        EXPECT_EQ(row.get(column.name), column.defaultValue()) << column.name.toStdString();
    }
    EXPECT_EQ(machine.type(), Machine::SORVEK_DUMO_24_12);
    EXPECT_EQ(machine.ipAddress(), "192.168.1.1");
    EXPECT_EQ(machine.defaultJobSettingsId(), -1);
    EXPECT_EQ(machine.currentTableSize(), QSizeF(24, 12));
}

TEST(MachineObject, WithoutArgumentsTheMachineIsInvalid)
{
    // This differs from a machine built from an empty row: no default row is filled in, yet the
    // Type column exists and holds the invalid type.
    Machine machine;
    EXPECT_TRUE(machine.has(Machine::KeyType));
    EXPECT_EQ(machine.type(), Machine::INVALID_MACHINE);
    EXPECT_EQ(machine.driver(), -1);
    EXPECT_EQ(machine.series(), -1);
    EXPECT_EQ(machine.image(), "qrc:/machines/UnknownMachine.png");
    EXPECT_EQ(machine.defaultTableSize(), QSizeF(0, 0));
    EXPECT_EQ(machine.property("isSorvek").toInt(), 0);
    // Reads of missing columns give their defaults.
    EXPECT_EQ(machine.defaultJobSettingsId(), -1);
    EXPECT_TRUE(machine.name().isEmpty());
    EXPECT_FALSE(machine.camEnabled());
}

TEST(MachineObject, SetTypeAddsAMissingColumnAndNotifies)
{
    // One unrelated column keeps the row from being empty. An empty row would be given the
    // defaults, Type included, and setType would have nothing to add.
    EntryStructure row;
    row.append(EntryColumn("Name", "TEXT", "x"));
    Machine machine(row);
    EXPECT_FALSE(machine.has(Machine::KeyType));
    QSignalSpy updated(&machine, &Machine::signal_updated);
    machine.setType(Machine::SORVEK_TARVO_24);
    // Adding the column and setting its value together give one notification, not two.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(machine.type(), Machine::SORVEK_TARVO_24);
    EXPECT_EQ(machine.property("isSorvekTarvo").toInt(), 1);
    EXPECT_EQ(machine.property("seriesText").toString(), "Sorvek Tarvo");
    // A column that not even the default row knows is not added.
    machine.checkForColumnAndMaybeAdd("NoSuchColumn");
    EXPECT_FALSE(machine.has("NoSuchColumn"));
}

TEST(MachineObject, TableSizeIndex)
{
    auto machine = make<K700Machine>(Machine::SORVEK_GALVO_K700);
    QSignalSpy updated(machine.get(), &Machine::signal_updated);
    machine->setCurrentTableSizeIndex(1);
    EXPECT_EQ(machine->currentTableSize(), QSizeF(6, 6));
    // The origin is the middle of the table, so a 6 by 6 table gives 3, 3.
    EXPECT_EQ(machine->property("originInInches").toPointF(), QPointF(3, 3));
    EXPECT_EQ(updated.count(), 1);
    // Choosing the size that is already current changes nothing, so the count stays at 1.
    machine->setCurrentTableSizeIndex(1);
    EXPECT_EQ(updated.count(), 1);
    // Index 5 ends at the 4 by 4 size. The row is written along with it, in the text form used by
    // the database, and this counts as a second change.
    machine->setCurrentTableSizeIndex(5);
    EXPECT_EQ(machine->currentTableSize(), QSizeF(4, 4));
    EXPECT_EQ(machine->get(Machine::KeyTableSize).toString(), Machine::getTableSizeStringForDatabase(QSizeF(4, 4)));
    EXPECT_EQ(updated.count(), 2);
}

TEST(MachineObject, LaserProperties)
{
    // The power text carries more than a number: "30*JPT" makes this fiber source a waveform laser
    // with 15 as its highest waveform, while the plain "40" of the blue laser below gives 0.
    Machine fiber(rowWith({{"Type", 24}, {"LaserType_1", "Fiber"}, {"LaserPower_1", "30*JPT"}}));
    EXPECT_TRUE(fiber.anyLaserFiber());
    EXPECT_TRUE(fiber.anyLaserWaveform());
    EXPECT_FALSE(fiber.anyLaserCO2());
    EXPECT_FALSE(fiber.laser1Invalid());
    EXPECT_TRUE(fiber.laser2Invalid());
    EXPECT_EQ(fiber.maxWaveform(), 15);

    // A laser type without a power does not count as a laser, so the CO2 named here is neither
    // found nor valid.
    Machine co2(rowWith({{"Type", 0}, {"LaserType_1", "CO2"}, {"LaserPower_1", ""}}));
    EXPECT_FALSE(co2.anyLaserCO2());
    EXPECT_TRUE(co2.laser1Invalid());
    EXPECT_EQ(co2.maxWaveform(), 0);

    // One LaserType column can hold several sources as type and power pairs. They are split into
    // two lists in the same order, and a source of power 0 is still listed.
    Machine pairs(rowWith({{"Type", 10}, {"LaserType", Machine::writePairList({{"CO2", "40"}, {"Fiber", "0"}})}}));
    EXPECT_EQ(pairs.laserTypes(), QStringList({"CO2", "Fiber"}));
    EXPECT_EQ(pairs.laserPowers(), QStringList({"40", "0"}));
    // With CO2 first in the list the forced type is "0". Once fiber is the only source, further
    // down, it becomes "1".
    EXPECT_EQ(pairs.forcedLaserType(), "0");

    // The laser lists follow the row on every update.
    pairs.set(Machine::KeyLaserType, Machine::writePairList({{"Fiber", "30"}}));
    pairs.updateMachine();
    EXPECT_EQ(pairs.laserTypes(), QStringList({"Fiber"}));
    EXPECT_EQ(pairs.forcedLaserType(), "1");

    // The blue laser sits in the second slot with no first one given, which is enough for the
    // check over both slots.
    Machine blue(rowWith({{"Type", 26}, {"LaserType_2", "Blue"}, {"LaserPower_2", "40"}}));
    EXPECT_TRUE(blue.anyLaserBlue());
    EXPECT_EQ(blue.maxWaveform(), 0);
}

TEST(MachineObject, CapabilitiesWithoutManager)
{
    // No manager has been made here, so the answer comes from the fallback for the machine type:
    // this one has air assist, the Pazu below has none, and -1 stands for no Bezier speed.
    Machine orvath(rowWith({{"Type", Machine::TIKO_18}}));
    EXPECT_TRUE(orvath.rpcCapabilities().canControlAirAssist());
    EXPECT_EQ(orvath.rpcCapabilities().maxBezierSpeed(), -1);
    Machine pazu(rowWith({{"Type", Machine::PAZU_16}}));
    EXPECT_FALSE(pazu.rpcCapabilities().canControlAirAssist());
    pazu.updateRpcIpAddress(); // logs, no manager to tell
}

TEST(MachineObject, CapabilityRules)
{
    // The last argument is the highest speed for Beziers, and it is inclusive: 50 is still
    // allowed, 50.5 is not.
    MachineRpcCapabilities caps(false, true, false, 50);
    EXPECT_TRUE(caps.allowBeziers());
    EXPECT_TRUE(caps.allowBeziersForSpeed(50));
    EXPECT_FALSE(caps.allowBeziersForSpeed(50.5));
    // A forced limit replaces the machine's own. Forced to 0, it turns Beziers off although the
    // limit of 50 is still set.
    caps.forceMaxBezierSpeed = true;
    caps.forcedMaxBezierSpeed = 0;
    EXPECT_FALSE(caps.allowBeziers());
    EXPECT_EQ(MachineRpcCapabilities().maxBezierSpeed(), -1);
    EXPECT_FALSE(MachineRpcCapabilities().allowBeziers());
    // The argument decides air assist alone; table top and thumbnails stay off.
    const auto d = MachineRpcCapabilities::defaults(true);
    EXPECT_TRUE(d.canControlAirAssist());
    EXPECT_FALSE(d.isTableTop());
    EXPECT_FALSE(d.canSendThumbnails());
}

TEST(MachineClasses, DefaultCapabilitiesOfTheNetworkModels)
{
    // Each case owns its machine through a unique_ptr and so cannot be copied. That is why the
    // cases are pushed one by one instead of listed in an initializer, and why the loop takes them
    // by reference.
    struct Case { std::unique_ptr<Machine> machine; bool galvo, tableTop, thumbs, air; double speed; };
    std::vector<Case> cases;
    cases.push_back({make<SorvekTarvoMachine>(26), false, true, true, true, 100});
    cases.push_back({make<SorvekLirraMachine>(25), false, true, true, false, 100});
    cases.push_back({make<SorvekKeltoMachine>(16), false, false, true, false, 100});
    cases.push_back({make<SorvekDumoMachine>(21), false, false, true, false, 100});
    // One class serves models that differ: types 13 and 14 stop at speed 20 without thumbnails or
    // air assist, while 19 and 18 have both and reach 100.
    cases.push_back({make<SorvekVantaMachine>(13), false, false, false, false, 20});
    cases.push_back({make<SorvekVantaMachine>(14), false, false, false, false, 20});
    cases.push_back({make<SorvekVantaMachine>(19), false, false, true, true, 100});
    cases.push_back({make<SorvekVantaMachine>(18), false, false, true, true, 100});
    cases.push_back({make<K700Machine>(24), true, false, true, false, 100});
    for (auto &c : cases) {
        SCOPED_TRACE(c.machine->type());
        // The manager has to be made first, because the capabilities checked below are those it
        // supplies.
        c.machine->initRpcManager();
        ASSERT_TRUE(c.machine->rpcManager());
        EXPECT_TRUE(c.machine->rpcManager()->usesRpcClient());
        EXPECT_TRUE(c.machine->rpcManager()->isRunning());
        EXPECT_EQ(c.machine->rpcManager()->isGalvo(), c.galvo);
        const MachineRpcCapabilities caps = c.machine->rpcCapabilities();
        EXPECT_EQ(caps.isTableTop(), c.tableTop);
        EXPECT_EQ(caps.canSendThumbnails(), c.thumbs);
        EXPECT_EQ(caps.canControlAirAssist(), c.air);
        EXPECT_EQ(caps.maxBezierSpeed(), c.speed);
    }
    // The plain machine's manager has no network client.
    auto plain = make<Machine>(Machine::TIKO_24);
    plain->initRpcManager();
    EXPECT_FALSE(plain->rpcManager()->usesRpcClient());
    EXPECT_TRUE(plain->rpcCapabilities().canControlAirAssist());
}

TEST(MachineClasses, CamerasAndTimeEstimation)
{
    // The row says the camera is off on purpose, to show further down that this class does not go
    // by it.
    auto vanta = make<SorvekVantaMachine>(13, "0");
    auto k700 = make<K700Machine>(24, "0");
    auto plainOn = make<Machine>(Machine::TIKO_24, "1");
    auto plainOff = make<Machine>(Machine::TIKO_24, "0");
    auto usb = make<ControllableMachine>(Machine::SORVEK_32, "1");

    EXPECT_TRUE(vanta->allowsTimeEstimation());
    EXPECT_FALSE(k700->allowsTimeEstimation());
    EXPECT_FALSE(plainOn->allowsTimeEstimation());
    EXPECT_FALSE(usb->allowsTimeEstimation());
    EXPECT_TRUE(vanta->camHasAutoExposure());
    EXPECT_TRUE(k700->property("camHasAutoExposure").toBool());
    EXPECT_FALSE(plainOn->camHasAutoExposure());
    EXPECT_FALSE(usb->camHasAutoExposure());

    // The camera checks read Config, so the configuration is prepared before its first use here.
    MachineTestSupport::prepareConfiguration();
    ASSERT_TRUE(Config::inst().setCamerasDisabled(false));
    EXPECT_TRUE(vanta->camEnabled());          // whatever its row says
    EXPECT_TRUE(plainOn->camEnabled());
    EXPECT_FALSE(plainOff->camEnabled());
    EXPECT_TRUE(usb->camEnabled());
    // The global switch wins over both the row and the class, so even the machines that were on a
    // moment ago report no camera.
    Config::inst().setCamerasDisabled(true);
    // The casts give the list a single element type; pointers to different classes could not be
    // deduced as one list.
    for (Machine *m : {static_cast<Machine *>(vanta.get()), static_cast<Machine *>(k700.get()),
                       static_cast<Machine *>(plainOn.get()), static_cast<Machine *>(usb.get())})
        EXPECT_FALSE(m->camEnabled());
    Config::inst().setCamerasDisabled(false);
}

TEST(MachineClasses, FieldSizeFromTheManagerCarriesTheMachineId)
{
    auto machine = make<K700Machine>(24);
    machine->set(Machine::KeyID, 7);
    machine->initRpcManager();
    QSignalSpy spy(machine.get(), &Machine::fieldSizeChangedFromRpc);
    // The test emits the manager's signal itself, in place of a real machine reporting its size.
    // The manager sends only the size, and the machine adds its own ID, giving 7 and 6 by 6.
    emit machine->rpcManager()->fieldSizeChanged(QSizeF(6, 6));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 7);
    EXPECT_EQ(spy[0][1].toSizeF(), QSizeF(6, 6));
    QSignalSpy caps(machine.get(), &Machine::rpcCapabilitiesChanged);
    emit machine->rpcManager()->capabilitiesChanged();
    EXPECT_EQ(caps.count(), 1);
}

TEST(MachineClasses, WithoutUsbLinksRequestsOnlyLogThatTheyAreDisabled)
{
    // Switched off before the machines are made, so that they come up without a HID link.
    Machine::setUsbLinksEnabled(false);
    auto sorvek = make<Sorvek>(Machine::SORVEK_32);
    auto k5 = make<K5>(Machine::SORVEK_32);
    EXPECT_EQ(sorvek->hidComm(), nullptr);
    LogCapture log;
    // Each pair holds the slot's name and the name its log line uses. They are kept apart because
    // getConfiguation logs as getConfiguration, and the lookup by name needs the exact spelling.
    const std::pair<const char *, const char *> requests[] = {
        {"cancel", "cancel"}, {"getAwayPosition", "getAwayPosition"}, {"getConfiguation", "getConfiguration"},
        {"getCurrentPosition", "getCurrentPosition"}, {"getCurrentTableHeight", "getCurrentTableHeight"},
        {"getNetworkInfo", "getNetworkInfo"}, {"getPowerSpeedFrequency", "getPowerSpeedFrequency"},
        {"getState", "getState"}, {"getStatusRegister", "getStatusRegister"}, {"getSystemInfo", "getSystemInfo"}};
    for (const auto &[slot, name] : requests) {
        // The slot is looked up by name at run time and the call returns false if there is none.
        // Called from the object's own thread it runs at once, so its log line can be checked
        // right after.
        ASSERT_TRUE(QMetaObject::invokeMethod(sorvek.get(), slot)) << slot;
        EXPECT_EQ(log.count(QString(name) + ": HID communications disabled."), 1) << slot;
    }
    sorvek->moveTo(1, 2, 3);
    EXPECT_EQ(log.count("moveTo: HID communications disabled."), 1);
    k5->connectToSerialNumber(1234);
    // The connection request leaves no serial number behind: -1 means no device.
    EXPECT_EQ(k5->deviceSerialNumber(), -1);
    Machine::setUsbLinksEnabled(true);
}
