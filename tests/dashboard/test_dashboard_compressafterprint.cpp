// Compression clicked on the Database page after the dashboard has printed
// a job and recorded the print: a job printed into the suite through the
// CUPS backend, printed from the new-job dialog to the shop's machine (a raw
// TCP listener of the test on 127.0.0.1). SQLite refuses to compress while a
// statement of the compressing connection is in progress; what the print
// and its record read must not be left so. The database is compressed, the
// program restarts, and the printed job is kept with its record.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include <QScopeGuard>

using namespace NewJobDialogTest;

TEST(DashboardCompressAfterPrint, AfterAPrintWasRecordedTheDatabaseIsCompressed)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Printed before compressing");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    const size_t before = machine.received().size();
    job.d->click(job.print);
    ASSERT_EVENTUALLY(machine.received().size() > before, 120000) << "nothing reached the machine";
    // The print is in the machine's print history.
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Machines WHERE JobHistory LIKE '%%1%'").arg(name))
                          == QStringLiteral("1"),
                      60000)
        << "the print was not recorded";

    leaveFreePages(5000);
    ASSERT_GT(sql(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);

    LogCapture log;
    const auto messages = [&log] { return log.lines().filter(QStringLiteral("Message answered automatically:")); };
    const int code = clickDatabasePageButton("compressDatabaseButton", QDialogButtonBox::Yes, log);
    EXPECT_TRUE(messages().filter(QStringLiteral("Database compression failed.")).isEmpty())
        << messages().join('\n').toStdString();
    EXPECT_EQ(code, -123456789) << "the program did not restart";
    EXPECT_EQ(sql(QStringLiteral("PRAGMA freelist_count")), QStringLiteral("0"));
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(storedRows(name).split(QLatin1Char('\n')).size(), 1) << storedRows(name).toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Machines WHERE JobHistory LIKE '%%1%'").arg(name)),
              QStringLiteral("1"));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
