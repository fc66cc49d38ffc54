/*
 * Checks the number conversions and motion values of MorivRpcMachine against fixed tables, and its
 * direct link against a fake controller. The conversions and profiles are static functions that
 * need no connection; the link test follows one machine object through success, failure and the
 * USB address. Two things reach beyond a single object: the motion profile provider, which must be
 * registered before MachineMotionProfile is asked, and the USB link address, which the last test
 * changes and puts back.
 */
#include "common/machine-control/machines/machinemotionprofile.h"
#include "common/machine-control/rpc/morivrpcmachine.h"
#include "tests/common/machine-control/rpc/rpctestsupport.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/peerconnections.h"

#include "ConfigService.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using talvex::test::FakeController;
using Rotary = RotaryTypes::Rotary_Types;

TEST(MorivRpcMachineConverters, MachineTypesAndControllerCodes)
{
    // Each pair is checked in both directions, so a code may stand here only once. The codes 10,
    // 12 and 13 lie inside the range but have no machine type and are tested as invalid below.
    const std::pair<Machine::MachineType, int> table[] = {
        {Machine::SORVEK_VANTA_32, 1},    {Machine::SORVEK_VANTA_48, 2},    {Machine::SORVEK_KELTO_24_12, 3},
        {Machine::SORVEK_DUMO_24_12, 4},  {Machine::SORVEK_KELTO_24_24, 5}, {Machine::SORVEK_DUMO_24_24, 6},
        {Machine::SORVEK_VANTA_24, 7},    {Machine::SORVEK_VANTA_36, 8},    {Machine::SORVEK_KELTO_36_24, 9},
        {Machine::SORVEK_DUMO_36_24, 11}, {Machine::SORVEK_TARVO_12, 14},   {Machine::SORVEK_TARVO_24, 15},
        {Machine::SORVEK_TARVO_36, 16},
    };
    for (const auto &[type, code] : table) {
        EXPECT_EQ(MorivRpcMachine::embeddedMachineTypeFromMachineType(type), code);
        EXPECT_EQ(MorivRpcMachine::machineTypeFromEmbeddedMachineType(code), type);
    }
    LogCapture log;
    // Codes in the gaps, just outside both ends and below zero all give INVALID_MACHINE.
    for (int code : {0, 10, 12, 13, 17, -1})
        EXPECT_EQ(MorivRpcMachine::machineTypeFromEmbeddedMachineType(code), Machine::INVALID_MACHINE) << code;
    // Types without a controller code give 0, which is itself an invalid code, so converting back
    // does not yield some other machine.
    for (Machine::MachineType type : {Machine::SORVEK_GALVO_K700, Machine::SORVEK_LIRRA_12, Machine::SORVEK_32})
        EXPECT_EQ(MorivRpcMachine::embeddedMachineTypeFromMachineType(type), 0);
    EXPECT_TRUE(log.contains("Invalid embedded machine type, cannot convert to machine type: 12"));
    EXPECT_TRUE(log.contains("Invalid machine type, cannot convert to embedded machine type: 24"));

    const std::pair<Rotary, int> rotaries[] = {{Rotary::RotaryDisabled, 0}, {Rotary::RotaryRim, 1}, {Rotary::Rotary3Jaw, 2}};
    for (const auto &[rotary, code] : rotaries) {
        EXPECT_EQ(MorivRpcMachine::embeddedRotaryTypeFromRotaryType(rotary), code);
        EXPECT_EQ(MorivRpcMachine::rotaryTypeFromEmbeddedRotaryType(code), rotary);
    }
    // Unknown rotary values mean no rotary in both directions: code 3 gives RotaryDisabled, and
    // the type 5 gives code 0.
    EXPECT_EQ(MorivRpcMachine::rotaryTypeFromEmbeddedRotaryType(3), Rotary::RotaryDisabled);
    EXPECT_EQ(MorivRpcMachine::embeddedRotaryTypeFromRotaryType(Rotary(5)), 0);
    EXPECT_TRUE(log.contains("Invalid embedded rotary type, cannot convert to rotary type: 3"));
}

TEST(MorivRpcMachineProfiles, TableOfMotionValues)
{
    using M = MorivRpcMachine;
    // Multiplied as float and only then widened, which gives about 76.199997. Writing 76.2 as a
    // double would fail, because EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last
    // place.
    const double f762 = double(3 * 25.4f);
    struct Case
    {
        const char *what;
        double actual;
        double expected;
    };
    // The rows show which inputs matter. The Kelto limit drops to a quarter for the rim rotary
    // only (1225.5 / 4 = 306.375). On the Vanta 24, laser 1 has its own axis rate of 2032, the
    // unknown laser 7 gets the 4191 of laser 0, and grey gives 1651 even for laser 1. The length
    // unit for the jaw is a quarter inch, 25.4 / 4 = 6.35.
    const Case cases[] = {
        {"maxSpeed vanta48 off", M::maxSpeedForLaser(Machine::SORVEK_VANTA_48, Rotary::RotaryDisabled, 0), 127.0},
        {"maxSpeed vanta48 rim", M::maxSpeedForLaser(Machine::SORVEK_VANTA_48, Rotary::RotaryRim, 0), f762},
        {"maxSpeed vanta48 jaw", M::maxSpeedForLaser(Machine::SORVEK_VANTA_48, Rotary::Rotary3Jaw, 1), f762},
        {"limit kelto rim", M::motionProfileLimit(Machine::SORVEK_KELTO_24_12, Rotary::RotaryRim), 306.375},
        {"limit kelto off", M::motionProfileLimit(Machine::SORVEK_KELTO_24_12, Rotary::RotaryDisabled), 1225.5},
        {"limit kelto jaw", M::motionProfileLimit(Machine::SORVEK_KELTO_24_12, Rotary::Rotary3Jaw), 1225.5},
        {"axis vanta24 laser 1", M::motionProfileAxisRate(Machine::SORVEK_VANTA_24, false, Rotary::RotaryDisabled, 1), 2032},
        {"axis vanta24 laser 0", M::motionProfileAxisRate(Machine::SORVEK_VANTA_24, false, Rotary::RotaryDisabled, 0), 4191},
        {"axis vanta24 laser 7", M::motionProfileAxisRate(Machine::SORVEK_VANTA_24, false, Rotary::RotaryDisabled, 7), 4191},
        {"axis vanta24 grey", M::motionProfileAxisRate(Machine::SORVEK_VANTA_24, true, Rotary::RotaryDisabled, 1), 1651},
        {"rate dumo grey", M::motionProfileRate(Machine::SORVEK_DUMO_36_24, true, Rotary::RotaryRim), double(21568.8f)},
        {"rate dumo", M::motionProfileRate(Machine::SORVEK_DUMO_36_24, false, Rotary::RotaryDisabled), double(21568.8f)},
        {"rate tarvo", M::motionProfileRate(Machine::SORVEK_TARVO_12, false, Rotary::RotaryDisabled), 29412},
        {"axis kelto grey", M::motionProfileAxisRate(Machine::SORVEK_KELTO_36_24, true, Rotary::RotaryDisabled, 0), 1270},
        {"speed per percent tarvo", M::speedPerPercent(Machine::SORVEK_TARVO_24, Rotary::RotaryDisabled), 1.27},
        {"galvo k700 has no profile", M::maxSpeedForLaser(Machine::SORVEK_GALVO_K700, Rotary::RotaryDisabled, 0), 0},
        {"length unit jaw", M::profileLengthUnit(1), 6.35},
        {"length unit", M::profileLengthUnit(0), 25.4},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;

    // The galvo model ignores the rotary code; unknown codes give zeros.
    const MotionProfile galvo = M::machineKinematics(10, 1);
    EXPECT_EQ(galvo[3], 3048.0f);
    EXPECT_EQ(galvo[5], 5080.0f);
    EXPECT_EQ(galvo[6], 98040.0f);
    EXPECT_EQ(galvo[2], 490200.0f);
    EXPECT_EQ(galvo[10], 1000000000.0f);
    // A profile has eleven values, 0 to 10, and an unknown code must leave each of them at zero
    // rather than return the profile of some other machine.
    for (int16_t code : {0, 17, -3})
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(M::machineKinematics(code, 0)[i], 0.0f);
    EXPECT_EQ(M::machineKinematics(4, 0)[10], 4500000.0f);
    EXPECT_EQ(M::machineKinematics(1, 0)[5], 508.0f);
    EXPECT_FLOAT_EQ(M::machineKinematics(1, 0)[9], 0.1f);

    // The machine classes' rotary speed limit reads the same profile.
    MorivRpcMachine::registerMotionProfileProvider();
    EXPECT_DOUBLE_EQ(MachineMotionProfile::maxSpeedForLaser(Machine::SORVEK_VANTA_48, 0, 0), f762);
}

TEST(MorivRpcMachineLink, DirectLinkToTheConfigurationService)
{
    FakeController controller(FakeController::Protocol::Multiplexed, "SorvekVantaControl");
    ASSERT_TRUE(controller.start());
    MorivRpcMachine machine;
    // Counts changes of the USB state only; the checks below rely on its running total.
    QSignalSpy usb(&machine, &MorivRpcMachine::signal_usbConnectedChanged);
    EXPECT_TRUE(machine.connectToMorivRpcMachine("127.0.0.1", controller.port()));
    // Stops the test here if there is no client, because the next line uses the pointer.
    ASSERT_NE(machine.configClient(), nullptr);
    EXPECT_TRUE(machine.configClient()->getCanControlAirAssist());
    // Closed in programs started meanwhile (the converters), so that the
    // link ends when the machine object lets it go.
    const auto [links, handedOn] = connectionsTo(controller.port());
    EXPECT_GT(links, 0);
    EXPECT_EQ(handedOn, 0);
    // A link made through the given address is not a USB link, so the state stays false and no
    // signal is sent.
    EXPECT_FALSE(machine.usbConnected());
    EXPECT_EQ(usb.count(), 0);

    // A failed attempt also drops the client of the earlier good link, so a caller must fetch
    // configClient() again after each connect.
    EXPECT_FALSE(machine.connectToMorivRpcMachine("127.0.0.1", FakeController::unusedPort()));
    EXPECT_EQ(machine.configClient(), nullptr);

    machine.setUsbConnected(true);
    // Setting the same value again sends no signal: the total is 1 after both calls.
    machine.setUsbConnected(true);
    EXPECT_EQ(usb.count(), 1);
    // Reached through the USB link address (pointed at loopback here).
    const std::string usbAddress = MorivRpcMachine::usbLinkAddress();
    MorivRpcMachine::usbLinkAddress() = "127.0.0.1";
    // The port is unused for both addresses, so the attempt fails, and the USB state set by hand
    // above falls back to false. That is the second signal.
    EXPECT_FALSE(machine.connectToMorivRpcMachine("127.0.0.1", FakeController::unusedPort()));
    EXPECT_FALSE(machine.usbConnected());
    EXPECT_EQ(usb.count(), 2);
    // The USB address now leads to the controller, so the link counts as USB and the third signal
    // follows.
    EXPECT_TRUE(machine.connectToMorivRpcMachine("127.0.0.1", controller.port()));
    EXPECT_TRUE(machine.usbConnected());
    EXPECT_EQ(usb.count(), 3);
    // Put back for whatever runs later in this process. Only EXPECT checks stand between the
    // change and this line, so a failed one does not skip it.
    MorivRpcMachine::usbLinkAddress() = usbAddress;
}
