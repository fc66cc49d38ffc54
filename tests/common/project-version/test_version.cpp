/*
 * Checks how Version reads text, prints, compares and passes through a QVariant, and what the
 * ProjectVersion functions report for the build under test. Parsing runs as a table of cases, and
 * the number of warnings logged belongs to each expected result. The hide flag of ProjectVersion
 * outlives a call, so the test that sets it also sets it back to false.
 */
#include "common/project-version/version.h"

#include <QRegularExpression>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Counts warnings logged while it lives.
class WarningCounter
{
public:
    // Qt takes a plain function pointer as its handler, so the count has to be static and is reset
    // for each counter. Two counters alive at once would share it.
    WarningCounter() { s_count = 0; m_previous = qInstallMessageHandler(&WarningCounter::handler); }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only the parser's own warning counts. Nothing is passed on to the previous handler, so
        // other messages logged meanwhile are dropped.
        if (type == QtWarningMsg && message.startsWith(QLatin1String("Invalid version format:")))
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

struct ParseCase
{
    const char *text;
    int major, minor, patch, build;
    const char *tag;
    bool warns;
};

class VersionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionParse, ReadsPiecesAndWarnsOnWrongCount)
{
    const ParseCase &c = GetParam();
    // Must exist before the Version below, because the text is parsed, and the warning logged, in
    // that constructor.
    WarningCounter warnings;
    const Version v(QString::fromLatin1(c.text));
    EXPECT_EQ(v.major, c.major);
    EXPECT_EQ(v.minor, c.minor);
    EXPECT_EQ(v.patch, c.patch);
    EXPECT_EQ(v.build, c.build);
    EXPECT_EQ(v.text, QString::fromLatin1(c.tag));
    EXPECT_EQ(warnings.count(), c.warns ? 1 : 0);
}

// Three to five pieces pass without a warning. "2.2" has two and warns, leaving patch and build at
// 0; "1.2.3.4.5.6" has six and warns, keeping the fifth as text and dropping the sixth. A piece
// that is no number reads as 0 silently and keeps its place: in "2..18.0" the 18 is still the
// patch.
INSTANTIATE_TEST_SUITE_P(Texts, VersionParse,
                         ::testing::Values(ParseCase{"2.2.18.0", 2, 2, 18, 0, "", false},
                                           ParseCase{"2.2.18", 2, 2, 18, 0, "", false},
                                           ParseCase{"2.2", 2, 2, 0, 0, "", true},
                                           ParseCase{"1.2.3.4.5.6", 1, 2, 3, 4, "5", true},
                                           ParseCase{"2.x.18.0", 2, 0, 18, 0, "", false},
                                           ParseCase{"", 0, 0, 0, 0, "", true},
                                           ParseCase{"2..18.0", 2, 0, 18, 0, "", false},
                                           ParseCase{"2.2.18.0.b1", 2, 2, 18, 0, "b1", false}));

TEST(Version, ToStringPrintsFourNumbersAndOptionalText)
{
    EXPECT_EQ(Version(1, 2, 3, 4).toString(), "1.2.3.4");
    EXPECT_EQ(Version(1, 2, 3, 4, "rc").toString(), "1.2.3.4.rc");
    EXPECT_EQ(Version(-1, 2, 3, 4).toString(), "-1.2.3.4");
    EXPECT_EQ(Version().toString(), "0.0.0.0");
}

TEST(Version, ComparisonIgnoresTextAndOrdersNumerically)
{
    const Version a(2, 2, 18, 0, "b1"), b(2, 2, 18, 0, "rc");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a > b);

    // Minor decides before patch and build, and as a number: 10 is above 9, though as text "10"
    // would sort first.
    const Version newer(2, 10, 0, 0), older(2, 9, 99, 99);
    EXPECT_TRUE(newer > older);
    EXPECT_TRUE(older < newer);
    EXPECT_TRUE(older <= newer);
    EXPECT_FALSE(older >= newer);
    EXPECT_TRUE(Version(1, 0, 0, 1) > Version(1, 0, 0, 0));
}

TEST(Version, MajorMinorComparisons)
{
    EXPECT_TRUE(Version(2, 3, 0, 0).greaterMajorMinor(Version(2, 2, 99, 0)));
    // Patch is left out: 2.2.99 is neither greater nor less than 2.2.1.
    EXPECT_FALSE(Version(2, 2, 99, 0).greaterMajorMinor(Version(2, 2, 1, 0)));
    EXPECT_FALSE(Version(2, 2, 99, 0).lessMajorMinor(Version(2, 2, 1, 0)));
    EXPECT_TRUE(Version(1, 9, 0, 0).lessMajorMinor(Version(2, 0, 0, 0)));
}

TEST(Version, TravelsInAVariant)
{
    const QVariant v = QVariant::fromValue(Version(2, 2, 18, 0, "x"));
    EXPECT_EQ(v.value<Version>().toString(), "2.2.18.0.x");
}

TEST(ProjectVersion, ReleaseBuildHasNoTextWhateverTheTag)
{
    EXPECT_TRUE(ProjectVersion::isReleaseBuild());
    EXPECT_EQ(ProjectVersion::programVersionString(), "2.2.18.0");
    ProjectVersion::setHideBetaTag(true);
    EXPECT_EQ(ProjectVersion::programVersionString(), "2.2.18.0");
    ProjectVersion::setHideBetaTag(false);
    EXPECT_FALSE(ProjectVersion::isBetaBuild());
    EXPECT_EQ(ProjectVersion::betaNumber(), "1");
    EXPECT_EQ(ProjectVersion::betaPrefix(), "");
}

TEST(ProjectVersion, BetaRulesOfABuildThatIsNotARelease)
{
    using namespace ProjectVersion::Detail;
    // The Detail functions take both flags as arguments, so these rules can be tested even though
    // this build is a release.
    EXPECT_TRUE(betaBuildFor(false, false));
    EXPECT_FALSE(betaBuildFor(false, true));
    EXPECT_FALSE(betaBuildFor(true, false));
    EXPECT_EQ(programVersionFor(false, false).text, ProjectVersion::betaPrefix() + "1");
    EXPECT_EQ(programVersionFor(false, true).text, "");
}

TEST(ProjectVersion, BuildVersionStringIsVersionSecondsAndCommit)
{
    const QString text = ProjectVersion::buildVersionString();
    const QRegularExpression form("^2\\.2\\.18\\.0\\.(-?\\d+)\\.([0-9a-f]{9})$");
    const auto match = form.match(text);
    // Stops here on a mismatch, since the captured seconds read below exist only after a match.
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1).toLongLong(), ProjectVersion::buildDateTime().toSecsSinceEpoch());
    // Equal seconds would also pass if both sides came from the same wrong date, so validity and
    // year are checked separately.
    EXPECT_TRUE(ProjectVersion::buildDateTime().isValid());
    EXPECT_GT(ProjectVersion::buildDateTime().date().year(), 2020);
    EXPECT_FALSE(ProjectVersion::buildDateTimeString().isEmpty());
}

}
