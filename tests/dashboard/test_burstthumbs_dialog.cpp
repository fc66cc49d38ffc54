// The new-job dialog of the dashboard's main window while a burst of jobs
// comes in through the suite's CUPS backend (run as CUPS runs it): the
// operator's Send to JM or Discard on the job on show, clicked as the burst
// begins. The click applies to the job on show and to no job of the burst;
// every job of the burst is stored once, filed in the order it came in, with
// the pictures of its own pages (held against Debian's gs rendering of what
// was sent), whichever way new jobs take their processes. The application
// object as its main() sets it up.
#include "tests/dashboard/burstpictures.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/database_table.h"
#include "common/messages/messagedialog.h"
#include "common/settingssources.h"
#include "tests/support/artefactdir.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace DashboardAppTest;
using namespace NewJobDialogTest;
using namespace BurstPictures;

namespace {

// The operator's click, and where new jobs take their processes from.
struct Row {
    const char *name;
    bool discard;
    SettingsSources::Settings_Sources source;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

class BurstThumbsDialog : public ::testing::TestWithParam<Row>
{
protected:
    // A job of `pages` pages drawing job n's patterns, in a file of the
    // test's folder.
    QString jobFile(int n, int pages)
    {
        const QString path = folder.filePath(QStringLiteral("job%1.ps").arg(n));
        QFile f(path);
        const QByteArray ps = document(n, pages);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ps) == ps.size());
        f.close();
        QList<QVector<double>> inks;
        for (int p = 1; p <= pages; ++p) {
            QString error;
            inks << drawnByGs(path, p, folder.filePath(QStringLiteral("gs-%1-%2.png").arg(n).arg(p)), &error);
            EXPECT_FALSE(inks.last().isEmpty()) << error.toStdString();
        }
        drawn << inks;
        return path;
    }

    // The thumbnails stored with the job of that name (in Jobs or NewJobs),
    // by page.
    static QMap<QString, QString> thumbnailsOf(const QString &name)
    {
        return Table::xmlStringToStringMap(
            sql(QStringLiteral("SELECT DefaultThumbnail FROM Jobs WHERE Name = '%1' UNION ALL SELECT DefaultThumbnail "
                               "FROM NewJobs WHERE Name = '%1'")
                    .arg(name)));
    }

    static int storedNamed(const QString &name) { return rowsNamed("Jobs", name) + rowsNamed("NewJobs", name); }

    QTemporaryDir folder;
    QList<QList<QVector<double>>> drawn; // by job (in the order of jobFile) and page
};

} // namespace

TEST_P(BurstThumbsDialog, TheClickAsABurstComesInAppliesToTheJobOnShowAndEachJobKeepsItsOwnPictures)
{
    const Row row = GetParam();
    const QString tag = QString::fromLatin1(row.name);
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(false));
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(int(row.source)));
    // The job on show.
    const QString shown = tag + QStringLiteral(" on show");
    {
        CupsJobs one;
        one.add(shown, jobFile(0, 1));
        ASSERT_TRUE(one.runAll(true, 180000));
        ASSERT_EQ(one.jobs().front()->lastExit(), kBackendOk) << one.jobs().front()->err.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(shownAlone(shown));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    QQuickItem *button = job.d->areaButton(false, row.discard ? QStringLiteral("removeButton") : QStringLiteral("saveButton"));
    ASSERT_TRUE(button && button->isEnabled());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    // The burst: twelve jobs, every fourth of three pages, each sent as soon
    // as the one before was taken, right after the click.
    CupsJobs burst;
    QStringList names;
    for (int k = 1; k <= 12; ++k) {
        names << tag + QStringLiteral(" burst %1").arg(k, 2, 10, QLatin1Char('0'));
        burst.add(names.last(), jobFile(k, k % 4 == 1 ? 3 : 1));
    }
    job.d->click(button);
    ASSERT_TRUE(burst.runAll(false, 300000)) << "the backends did not end";
    for (const auto &j : burst.jobs())
        ASSERT_EQ(j->lastExit(), kBackendOk) << j->title.toStdString() << ": " << j->err.toStdString();
    // All but the last made way for the next.
    ASSERT_EVENTUALLY(sql("SELECT count(*) FROM NewJobs").toInt() == 1
                          && std::all_of(names.cbegin(), names.cend(), [](const QString &n) { return storedNamed(n) == 1; }),
                      180000)
        << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " among the new jobs";
    QTest::qWait(2000); // a job stored twice, or one discarded filed back, would be by now
    const QString shots = testArtefactDir(QStringLiteral("burstthumbs-dialog"));
    // The job the click was for: discarded, or sent (filed where the dialog
    // says, or among the temporary jobs when it had made way first), with
    // its own pictures.
    if (row.discard) {
        EXPECT_EQ(storedNamed(shown), 0) << storedRows(shown).toStdString();
    } else {
        EXPECT_EQ(rowsNamed("Jobs", shown), 1) << storedRows(shown).toStdString();
        EXPECT_EQ(rowsNamed("NewJobs", shown), 0);
        SCOPED_TRACE(shown.toStdString());
        expectPicturesOfOwnPages(thumbnailsOf(shown), 0, drawn, shots + '/' + tag + QStringLiteral("-on-show"));
    }
    // Each of the burst once, in the order it came, with its own pictures.
    const QString onShow = sql("SELECT Name FROM NewJobs");
    EXPECT_EQ(onShow, names.last());
    QStringList filed;
    for (const QString &name :
         sql(QStringLiteral("SELECT Name FROM Jobs WHERE Name LIKE '%1 burst %' ORDER BY ID").arg(tag)).split('\n'))
        filed << name;
    EXPECT_EQ(filed, names.mid(0, names.size() - 1)) << "filed in another order than they came";
    for (int k = 0; k < names.size() - 1; ++k) {
        SCOPED_TRACE(names[k].toStdString());
        expectPicturesOfOwnPages(thumbnailsOf(names[k]), k + 1, drawn,
                                 shots + '/' + tag + QStringLiteral("-burst%1").arg(k + 1));
    }
    // What the operator sees now: the burst's last job on show.
    NewJobDialog last;
    ASSERT_NO_FATAL_FAILURE(last.open());
    const QString shot = last.d->screenshot(QStringLiteral("burstthumbs-dialog"), tag + QStringLiteral("-last-on-show"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        EXPECT_FALSE(shot.isEmpty()) << "no screenshot";
}

INSTANTIATE_TEST_SUITE_P(SendOrDiscard, BurstThumbsDialog,
                         ::testing::Values(Row{"Sent", false, SettingsSources::Settings_Sources::SourceSplitByHairlines},
                                           Row{"Discarded", true, SettingsSources::Settings_Sources::SourceSplitByColor},
                                           Row{"SentWithPrevious", false,
                                               SettingsSources::Settings_Sources::SourcePreviousSettings},
                                           Row{"DiscardedByColorAndHairlines", true,
                                               SettingsSources::Settings_Sources::SourceSplitByColorAndHairlines}),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
