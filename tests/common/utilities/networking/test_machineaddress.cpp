// Whether two ways of writing a machine's address are taken for the same
// machine, as the print lines of the dashboard take them.
#include "common/utilities/networking/machineaddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpellingCase {
    const char *name;
    const char *one;
    const char *other;
    bool same;
};

class MachineAddressSpellings : public ::testing::TestWithParam<SpellingCase> {};

} // namespace

TEST_P(MachineAddressSpellings, SameMachineOnlyWhereBothReachIt)
{
    const SpellingCase &c = GetParam();
    EXPECT_EQ(MachineAddress::sameMachineKey(QString::fromLatin1(c.one))
                  == MachineAddress::sameMachineKey(QString::fromLatin1(c.other)),
              c.same)
        << MachineAddress::sameMachineKey(QString::fromLatin1(c.one)).toStdString() << " / "
        << MachineAddress::sameMachineKey(QString::fromLatin1(c.other)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, MachineAddressSpellings,
    ::testing::Values(SpellingCase{"LeadingZeros", "127.0.0.5", "127.000.000.005", true},
                      SpellingCase{"NameInCapitals", "Laser-1.shop.lan", "laser-1.SHOP.LAN", true},
                      SpellingCase{"NameWithFinalDot", "laser-1.shop.lan.", "laser-1.shop.lan", true},
                      SpellingCase{"Ipv6ShortAndLong", "fe80:0:0:0:0:0:0:1", "FE80::1", true},
                      SpellingCase{"TwoMachines", "127.0.0.5", "127.0.0.50", false},
                      SpellingCase{"TwoNames", "laser-1", "laser-2", false},
                      // Neither reaches a machine; they are not one either.
                      SpellingCase{"TwoAddressesOfNoShape", "127.0.17", "2130706449", false}),
    [](const ::testing::TestParamInfo<SpellingCase> &i) { return std::string(i.param.name); });

// The tests' programs reach nothing but this computer: with
// TALVEX_LOOPBACK_ONLY set, a machine at its default address (or the USB
// link's, or a name) is kept off the network; without it, nothing is.
TEST(MachineAddressLoopbackOnly, OnlyThisComputersAddressesAreReachedWhileSet)
{
    const QByteArray kept = qgetenv("TALVEX_LOOPBACK_ONLY"), keptMdns = qgetenv("TALVEX_MDNS_LOOPBACK_ONLY");
    qunsetenv("TALVEX_MDNS_LOOPBACK_ONLY");
    const struct {
        const char *address;
        bool kept;
    } cases[] = {{"127.0.0.5", false}, {"127.000.000.005", false}, {"localhost", false}, {"::1", false},
                 {"192.168.1.1", true}, {"10.42.0.1", true},        {"laser-1.shop.lan", true}, {"fe80::1", true}};
    for (const auto &c : cases) {
        qputenv("TALVEX_LOOPBACK_ONLY", "1");
        EXPECT_EQ(MachineAddress::keptOffTheNetwork(QString::fromLatin1(c.address)), c.kept) << c.address;
        qunsetenv("TALVEX_LOOPBACK_ONLY");
        EXPECT_FALSE(MachineAddress::keptOffTheNetwork(QString::fromLatin1(c.address))) << c.address;
    }
    qputenv("TALVEX_MDNS_LOOPBACK_ONLY", "1");
    EXPECT_TRUE(MachineAddress::keptOffTheNetwork(QStringLiteral("192.168.1.1")));
    qunsetenv("TALVEX_MDNS_LOOPBACK_ONLY");
    if (!kept.isNull())
        qputenv("TALVEX_LOOPBACK_ONLY", kept);
    if (!keptMdns.isNull())
        qputenv("TALVEX_MDNS_LOOPBACK_ONLY", keptMdns);
}
