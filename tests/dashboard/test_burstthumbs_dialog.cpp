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
#include "common/qmlmodels/qmljobmaterialfoldermodel.h"
#include "common/settingssources.h"
#include "tests/support/artefactdir.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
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

class BurstDialog : public ::testing::Test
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

    // A job of job n's patterns through the CUPS backend, alone and on show
    // in the new-job dialog.
    void onShow(const QString &name, int n, NewJobDialog &job)
    {
        CupsJobs one;
        one.add(name, jobFile(n, 1));
        ASSERT_TRUE(one.runAll(true, 180000));
        ASSERT_EQ(one.jobs().front()->lastExit(), kBackendOk) << one.jobs().front()->err.toStdString();
        ASSERT_NO_FATAL_FAILURE(shownAlone(name));
        ASSERT_NO_FATAL_FAILURE(job.open());
    }

    // Jobs named `prefix` 01, 02... of jobs `first`, `first` + 1... (every
    // fourth of three pages), each sent through the CUPS backend as soon as
    // the one before was taken; their names.
    QStringList burstOf(const QString &prefix, int first, int count, const std::function<void()> &before = {})
    {
        CupsJobs burst;
        QStringList names;
        for (int k = 0; k < count; ++k) {
            names << prefix + QStringLiteral(" %1").arg(k + 1, 2, 10, QLatin1Char('0'));
            burst.add(names.last(), jobFile(first + k, (first + k) % 4 == 1 ? 3 : 1));
        }
        if (before)
            before();
        EXPECT_TRUE(burst.runAll(false, 300000)) << "the backends did not end";
        for (const auto &j : burst.jobs())
            EXPECT_EQ(j->lastExit(), kBackendOk) << j->title.toStdString() << ": " << j->err.toStdString();
        return names;
    }

    // Once every job named is stored once and only the last is still among
    // the new jobs.
    static void settled(const QStringList &names)
    {
        ASSERT_EVENTUALLY(sql("SELECT count(*) FROM NewJobs").toInt() == 1
                              && std::all_of(names.cbegin(), names.cend(),
                                             [](const QString &n) { return storedNamed(n) == 1; }),
                          180000)
            << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " among the new jobs";
        QTest::qWait(2000); // a job stored twice, or one discarded filed back, would be by now
        EXPECT_EQ(sql("SELECT Name FROM NewJobs"), names.last());
    }

    // The jobs named, all but the last filed in this order, each with the
    // pictures of its own pages (`firstDrawn`: the first one's index in
    // `drawn`).
    void expectFiledInOrderWithOwnPictures(const QStringList &names, const QString &like, int firstDrawn,
                                           const QString &shots)
    {
        QStringList filed;
        for (const QString &name :
             sql(QStringLiteral("SELECT Name FROM Jobs WHERE Name LIKE '%1' ORDER BY ID").arg(like)).split('\n'))
            filed << name;
        EXPECT_EQ(filed, names.mid(0, names.size() - 1)) << "filed in another order than they came";
        for (int k = 0; k < names.size() - 1; ++k) {
            SCOPED_TRACE(names[k].toStdString());
            expectPicturesOfOwnPages(thumbnailsOf(names[k]), firstDrawn + k, drawn,
                                     shots + QStringLiteral("-%1").arg(k + 1));
        }
    }

    // What the operator sees at the end: the last job on show, kept.
    void keepLastOnShow(const QString &name)
    {
        NewJobDialog last;
        ASSERT_NO_FATAL_FAILURE(last.open());
        const QString shot = last.d->screenshot(QStringLiteral("burstthumbs-dialog"), name);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            EXPECT_FALSE(shot.isEmpty()) << "no screenshot";
        }
    }

    QTemporaryDir folder;
    QList<QList<QVector<double>>> drawn; // by job (in the order of jobFile) and page
};

class BurstThumbsDialog : public BurstDialog, public ::testing::WithParamInterface<Row>
{
};

} // namespace

TEST_P(BurstThumbsDialog, TheClickAsABurstComesInAppliesToTheJobOnShowAndEachJobKeepsItsOwnPictures)
{
    const Row row = GetParam();
    const QString tag = QString::fromLatin1(row.name);
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(false));
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(int(row.source)));
    const QString shown = tag + QStringLiteral(" on show");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(onShow(shown, 0, job));
    QQuickItem *button = job.d->areaButton(false, row.discard ? QStringLiteral("removeButton") : QStringLiteral("saveButton"));
    ASSERT_TRUE(button && button->isEnabled());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    // Twelve jobs, right after the click.
    const QStringList names = burstOf(tag + QStringLiteral(" burst"), 1, 12, [&] { job.d->click(button); });
    ASSERT_NO_FATAL_FAILURE(settled(names));
    const QString shots = testArtefactDir(QStringLiteral("burstthumbs-dialog")) + '/' + tag;
    // The job the click was for: discarded, or sent (filed where the dialog
    // says, or among the temporary jobs when it had made way first), with
    // its own pictures.
    if (row.discard) {
        EXPECT_EQ(storedNamed(shown), 0) << storedRows(shown).toStdString();
    } else {
        EXPECT_EQ(rowsNamed("Jobs", shown), 1) << storedRows(shown).toStdString();
        EXPECT_EQ(rowsNamed("NewJobs", shown), 0);
        SCOPED_TRACE(shown.toStdString());
        expectPicturesOfOwnPages(thumbnailsOf(shown), 0, drawn, shots + QStringLiteral("-on-show"));
    }
    // Each of the burst once, in the order it came, with its own pictures.
    expectFiledInOrderWithOwnPictures(names, tag + QStringLiteral(" burst %"), 1, shots + QStringLiteral("-burst"));
    keepLastOnShow(tag + QStringLiteral("-last-on-show"));
}

INSTANTIATE_TEST_SUITE_P(SendOrDiscard, BurstThumbsDialog,
                         ::testing::Values(Row{"Sent", false, SettingsSources::Settings_Sources::SourceSplitByHairlines},
                                           Row{"Discarded", true, SettingsSources::Settings_Sources::SourceSplitByColor},
                                           Row{"SentWithPrevious", false,
                                               SettingsSources::Settings_Sources::SourcePreviousSettings},
                                           Row{"DiscardedByColorAndHairlines", true,
                                               SettingsSources::Settings_Sources::SourceSplitByColorAndHairlines}),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

// A burst comes in while the operator has the export of the job's settings
// open over the job on show (it closes as the first job of the burst is
// listed; the job on show does not make way through it), then "Send to JM":
// the job on show is filed once where the dialog says, and the jobs that
// waited meanwhile are shown and filed in the order they came, each with
// the pictures of its own pages.
TEST_F(BurstDialog, JobsThatWaitedUnderASecondDialogAreFiledInTheOrderTheyCameWithTheirOwnPictures)
{
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(false));
    const QString shown = QStringLiteral("Exported from as jobs came");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(onShow(shown, 0, job));
    const int folder = ListManager::inst()->foldersDropdown()->currentId();
    QQuickItem *exportButton = NewJobDialogTest::shown(job.dialog, QStringLiteral("exportSettingsButton"));
    ASSERT_TRUE(exportButton && exportButton->isEnabled());
    job.d->click(exportButton);
    ASSERT_EVENTUALLY(job.d->shownType(true) == int(DialogTypes::DialogExportJobSettings), 10000)
        << "the export dialog does not open";
    const QStringList names = burstOf(QStringLiteral("Came under the export"), 1, 8);
    ASSERT_EVENTUALLY(job.d->shownType(true) == int(DialogTypes::DialogNone), 20000) << "the export dialog stays";
    ASSERT_EVENTUALLY(std::all_of(names.cbegin(), names.cend(), [](const QString &n) { return storedNamed(n) == 1; }),
                      180000);
    // Still on show (unless it made way once the export had closed): sent.
    const bool waited = rowsNamed("NewJobs", shown) == 1;
    std::cout << "[note] the job on show " << (waited ? "waited for Send to JM" : "made way") << ", "
              << sql("SELECT count(*) FROM NewJobs").toStdString() << " new jobs" << std::endl;
    if (waited) {
        ASSERT_EQ(incomingJobs()->currentItem()->get("Name").toString(), shown);
        QQuickItem *send = nullptr;
        ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
            << "Send to JM cannot be clicked";
        job.d->click(send);
        ASSERT_EVENTUALLY(rowsNamed("Jobs", shown) == 1, 30000) << "not filed";
        EXPECT_EQ(sql(QStringLiteral("SELECT FolderID FROM Jobs WHERE Name = '%1'").arg(shown)).toInt(), folder)
            << "filed elsewhere than the dialog says";
    }
    ASSERT_NO_FATAL_FAILURE(settled(names));
    EXPECT_EQ(storedNamed(shown), 1);
    const QString shots = testArtefactDir(QStringLiteral("burstthumbs-dialog")) + QStringLiteral("/under-export");
    {
        SCOPED_TRACE(shown.toStdString());
        expectPicturesOfOwnPages(thumbnailsOf(shown), 0, drawn, shots + QStringLiteral("-on-show"));
    }
    expectFiledInOrderWithOwnPictures(names, QStringLiteral("Came under the export %"), 1, shots);
    keepLastOnShow(QStringLiteral("under-export-last-on-show"));
}

// The operator hides the dashboard's window again and again while a burst
// comes in (its window's close): every job of the burst is still filed once,
// in the order it came, with the pictures of its own pages.
TEST_F(BurstDialog, JobsComingInWhileTheWindowIsHiddenAgainAndAgainKeepTheirOwnPictures)
{
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(false));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(onShow(QStringLiteral("Shown before hiding"), 0, job));
    // Hidden each time it was shown again (as each job comes in).
    int hidden = 0;
    QTimer hiding;
    hiding.setInterval(150);
    QObject::connect(&hiding, &QTimer::timeout, [&] {
        if (windows().mainWindow()->view()->isVisible()) {
            ++hidden;
            windows().hideWindow();
        }
    });
    const QStringList names = burstOf(QStringLiteral("Came while hidden"), 1, 10, [&] { hiding.start(); });
    hiding.stop();
    EXPECT_GT(hidden, 3) << "the window was not shown and hidden again as the jobs came in";
    ASSERT_NO_FATAL_FAILURE(settled(names));
    expectFiledInOrderWithOwnPictures(names, QStringLiteral("Came while hidden %"), 1,
                                      testArtefactDir(QStringLiteral("burstthumbs-dialog")) + QStringLiteral("/hidden"));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
