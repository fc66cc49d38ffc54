// A shop's older database brought up to date the way the dashboard's start
// brings it (over the program's own database connections), then one of its
// jobs printed end to end to a listener of the test: the print holds the
// job's drawing, its cut line and its engraved tiles where they were drawn.
#include "migrationfixtures.h"

#include "dashboard/migration/databaseupdater.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/listedmachine.h"
#include "tests/support/rawlistener.h"
#include "tests/support/transmittertiming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int kJobs = 120;

// The old database put where the program keeps its job database, before the
// program's connection is made, and updated over that connection.
void migrateTheProgramsDatabase(const QString &version)
{
    const QString target = DatabaseNames::jobDatabasePath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    ASSERT_TRUE(QFile::copy(MigrationTest::shopDatabase(version, kJobs), target));
    DatabaseUpdater updater;
    updater.setShowProgress(false);
    updater.updateConfigTable(updater.isNewDatabase());
    ASSERT_TRUE(updater.updateMainDatabase());
    updater.stampProgramVersion();
}

// The box of a set of points, in inches.
QRectF boxOf(const std::vector<QPolygonF> &strokes)
{
    QRectF box;
    for (const QPolygonF &s : strokes)
        box = box.isNull() ? s.boundingRect() : box.united(s.boundingRect());
    return box;
}

} // namespace

// The database of a shop from before 2.0 (drawings in the old form, tiles
// and colour groups): a job printed after the update is cut along its path
// with its red colour's vector settings and engraved where its tiles were,
// on each of its pages.
TEST(MigratedPrint, AJobOfAnOldDatabasePrintsItsDrawing)
{
    migrateTheProgramsDatabase("1.3.2.0");
    RawListener listener;
    ASSERT_NE(listener.port, 0);
    sendPrintsToPort(listener.port);
    const int machine = addListedMachine({QStringLiteral("Bench laser"), Machine::SORVEK_VANTA_32});
    ASSERT_GT(machine, 0);

    // "Job 36" of one page, "Job 0" of two: job i's path runs from (10, 20)
    // to (100 + i, 200 + i) dots at 600 dpi on every page.
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    size_t files = 0;
    for (const int index : {36, 0}) {
        SCOPED_TRACE(index);
        const size_t pages = index % 10 == 0 ? 2 : 1;
        manager.printJob(index + 1, machine);
        ASSERT_EVENTUALLY(listener.received().size() == files + pages, 120000);
        for (size_t page = 0; page < pages; ++page) {
            const auto decoded = PrintFileDecoder::decode(QByteArray::fromStdString(listener.received()[files + page]));
            EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join("; ").toStdString();
            // The cut: the path, in inches, with its red colour's power.
            ASSERT_FALSE(decoded.strokes.empty()) << "the job's path is not cut on page " << page;
            const QRectF cut = boxOf(decoded.strokes);
            EXPECT_NEAR(cut.left(), 10 / 600.0, 0.01);
            EXPECT_NEAR(cut.top(), 20 / 600.0, 0.01);
            EXPECT_NEAR(cut.right(), (100 + index) / 600.0, 0.01);
            EXPECT_NEAR(cut.bottom(), (200 + index) / 600.0, 0.01);
            for (const auto &pen : decoded.pens)
                EXPECT_NEAR(pen.power, 80, 0.5);
            // The engraving: the inked halves of the two tiles, (300, 60) to (324, 68) dots.
            const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
            ASSERT_GT(ink.dots, 0) << "the job's tiles are not engraved on page " << page;
            ASSERT_GT(decoded.resolution, 0);
            const double dpi = decoded.resolution;
            EXPECT_NEAR(ink.box.left() / dpi, 300 / 600.0, 0.01);
            EXPECT_NEAR(ink.box.top() / dpi, 60 / 600.0, 0.01);
            EXPECT_NEAR((ink.box.right() + 1) / dpi, 324 / 600.0, 0.01);
            EXPECT_NEAR((ink.box.bottom() + 1) / dpi, 68 / 600.0, 0.01);
        }
        files += pages;
    }
    EXPECT_EQ(errors.count(), 0);
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}
