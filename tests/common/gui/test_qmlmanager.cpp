/*
 * Drives a fresh QmlManager through its setters and helpers, with signal spies showing which calls
 * announce a change.
 */
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(QmlManager, CalibrationStepsAnnounceTheirActionOnce)
{
    QmlManager manager;
    QSignalSpy print(&manager, &QmlManager::signal_printCalibrationFile);
    QSignalSpy overhead(&manager, &QmlManager::signal_beginOverheadCalibration);
    manager.setCalibrationStep(4);
    // Setting step 4 again must stay silent: the print spy ends at 1, not 2.
    manager.setCalibrationStep(4);
    manager.setCalibrationStep(1);
    EXPECT_EQ(print.count(), 1);
    EXPECT_EQ(overhead.count(), 1);
}

TEST(QmlManager, NumberAndColourHelpers)
{
    QmlManager manager;
    EXPECT_EQ(manager.hexFromDec(255), "FF");
    EXPECT_EQ(manager.hexFromDec(10), "0A");
    EXPECT_EQ(manager.hexFromDec(256), "100");
    EXPECT_EQ(manager.decFromHex("1f"), 31);
    EXPECT_EQ(manager.decFromHex("zz"), 0);
    EXPECT_EQ(manager.generateColor(0, 1, 1), "#0000FF");
    EXPECT_EQ(manager.generateColor(3, 2, 0), "");
    // Both 20s lie 1 away from 19, so the tie goes to the later index, 3 rather than 1.
    EXPECT_EQ(manager.indexOfClosestInt({10, 20, 30, 20}, 19), 3);
    EXPECT_EQ(manager.indexOfClosestInt({}, 19), 0);
}

TEST(QmlManager, UpdatedFromVersion)
{
    QmlManager manager;
    // With no version stored the answer is false, even against a high one such as 9.9.9.9.
    EXPECT_FALSE(manager.wasUpdatedFromBefore("9.9.9.9"));
    QSignalSpy changed(&manager, &QmlManager::signal_updatedFromVersion);
    manager.setUpdatedFromVersion(Version("1.2.3.4"));
    EXPECT_EQ(manager.updatedFromVersion(), "1.2.3.4");
    EXPECT_TRUE(manager.wasUpdatedFromBefore("1.3.0.0"));
    EXPECT_FALSE(manager.wasUpdatedFromBefore("1.2.0.0"));
    manager.resetUpdatedFromVersion();
    // One signal from the set, one from the reset.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(manager.advancedActionRunning());
}
