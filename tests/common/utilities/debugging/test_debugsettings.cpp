/*
 * Checks how DebugSettings reads its switches from a "debug.ini" in the working directory, when
 * the file is absent and when values are present, empty or not numbers. The fixture moves the
 * process into a temporary directory; a test writes the file there and then constructs the
 * settings object whose getters it compares. A value and its has-getter are checked apart, because
 * a key can be present and still yield zero or false.
 */
#include "common/utilities/debugging/debugsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the test body in a fresh working directory, where "debug.ini" is looked up.
class DebugSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // The working directory belongs to the whole process, so it is put back before m_dir deletes
    // its folder; later tests would otherwise start in a directory that is gone.
    void TearDown() override { QDir::setCurrent(m_previous); }

    void writeIni(const QByteArray &content)
    {
        QFile file(m_dir.filePath(QStringLiteral("debug.ini")));
        // Truncate lets a test call this again and replace the earlier content. A failed assertion
        // leaves this helper only; the test body goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

}

TEST_F(DebugSettingsTest, WithoutFileEverythingHasItsDefault)
{
    DebugSettings s;
    EXPECT_FALSE(s.autoPrintOnLoad());
    EXPECT_FALSE(s.enableBlueLasers());
    EXPECT_FALSE(s.disablePageClip());
    EXPECT_DOUBLE_EQ(s.plungerMarginsOverride(), 0.625);
    EXPECT_FALSE(s.hasPlungerMarginsOverride());
    EXPECT_EQ(s.multiPageNetworkDelay(), 100);
    EXPECT_FALSE(s.hasMultiPageNetworkDelay());
    EXPECT_EQ(s.skipRasterLines(), 0);
    EXPECT_FALSE(s.hasSkipRasterLines());
    EXPECT_EQ(s.skipRasterOffset(), 0);
    EXPECT_FALSE(s.hasSkipRasterOffset());
    EXPECT_FALSE(s.saveEngraving() || s.hasSaveEngraving() || s.saveEngravingShowOff() || s.hasSaveEngravingShowOff());
    EXPECT_FALSE(s.saveHatching() || s.hasSaveHatching() || s.saveHatchingShowMoves() || s.hasSaveHatchingShowMoves());
    EXPECT_DOUBLE_EQ(s.saveSvgTableMargins(), 0.25);
    EXPECT_FALSE(s.hasSaveSvgTableMargins());
    EXPECT_FALSE(s.saveVector() || s.hasSaveVector() || s.saveVectorShowMoves() || s.hasSaveVectorShowMoves()
                 || s.saveVectorShowNodes() || s.hasSaveVectorShowNodes());
    EXPECT_FALSE(s.enableIpv6());
    EXPECT_EQ(s.originOffset(), QPointF(0, 0));
    EXPECT_FALSE(s.enableLirra());
}

TEST_F(DebugSettingsTest, ValuesAreConvertedFromTheirText)
{
    writeIni("multi_page_network_delay=250.5\nskip_raster_lines=\nskip_raster_offset=abc\n"
             "save_svg_table_margins=0.5\norigin_offset_x=1.5\norigin_offset_y=-2\nplunger_margins_override=0.75\n");
    DebugSettings s;
    // 250.5 is rounded to 251; cutting off the fraction would give 250.
    EXPECT_EQ(s.multiPageNetworkDelay(), 251);
    // An empty value still counts as present, and converts to 0.
    EXPECT_TRUE(s.hasSkipRasterLines());
    EXPECT_EQ(s.skipRasterLines(), 0);
    EXPECT_EQ(s.skipRasterOffset(), 0);
    EXPECT_DOUBLE_EQ(s.saveSvgTableMargins(), 0.5);
    EXPECT_EQ(s.originOffset(), QPointF(1.5, -2));
    EXPECT_TRUE(s.hasPlungerMarginsOverride());
    EXPECT_DOUBLE_EQ(s.plungerMarginsOverride(), 0.75);

    writeIni("multi_page_network_delay=abc\n");
    DebugSettings again;
    EXPECT_TRUE(again.hasMultiPageNetworkDelay());
    // Text that is no number gives 0, not the default of 100 that applies when the key is absent.
    EXPECT_EQ(again.multiPageNetworkDelay(), 0);
}

TEST_F(DebugSettingsTest, BooleanTextsAndLiveChanges)
{
    const struct {
        const char *text;
        bool value;
    } cases[] = {{"1", true}, {"true", true}, {"yes", true}, {"0", false}, {"False", false}, {"", false}};
    for (const auto &c : cases) {
        writeIni(QByteArray("save_vector=") + c.text + "\n");
        DebugSettings s; // a new reader sees the file as it is now
        EXPECT_EQ(s.saveVector(), c.value) << c.text;
        EXPECT_TRUE(s.hasSaveVector()) << c.text;
    }
}
