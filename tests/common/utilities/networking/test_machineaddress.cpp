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
