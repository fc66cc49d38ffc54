// The troubleshooting page of the real dashboard as the operator meets it
// from the job manager's troubleshooting button (command 18 over its link),
// against a local HTTPS diagnostics server that accepts an upload and then
// never answers it.
#include "tests/dashboard/troubleshootingpagetestsupport.h"

#include "job-manager/troubleshooting/loguploader.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "tests/job-manager/troubleshooting/httpsuploadserver.h"
#include "tests/support/dialogframedriver.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QQuickWindow>
#include <QWindow>

using namespace DashboardAppTest;
using namespace TroubleshootingPageTest;

namespace {

// "Save" on the page, the operator answering Ok to what it tells: the help
// file is made, and the page shows it ready.
void makeThePackage()
{
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    QSignalSpy failed(&Troubleshooter::inst(), &Troubleshooter::packageFailed);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    click(pageItem("saveButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return created.count() + failed.count() > 0; }, 120000));
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(currentView(), "ready");
}

// "Upload Directly" to a server that took the package and never answers:
// the page does not stay on "Uploading report..." for good; it offers the
// manual hand-over, and the server kept nothing.
TEST(TroubleshootingPage, AnUploadTheServerNeverAnswersEndsInTheManualHandOver)
{
    ASSERT_TRUE(uploadServer);
    // The time the uploader gives the server, short for the test.
    Troubleshooter::inst().logUploader()->setTransferTimeoutMs(2000);
    openFromTheJobManager();
    QSignalSpy created(&Troubleshooter::inst(), &Troubleshooter::packageCreated);
    click(pageItem("saveButton"));
    ASSERT_EVENTUALLY(created.count() == 1, 120000);
    ASSERT_EVENTUALLY(pageItem("uploadButton")->property("enabled").toBool(), 30000)
        << "the server did not answer the connection test";

    QSignalSpy started(&Troubleshooter::inst(), &Troubleshooter::uploadStarted);
    QSignalSpy succeeded(&Troubleshooter::inst(), &Troubleshooter::uploadSucceeded);
    click(pageItem("uploadButton"));
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(currentView(), "progress");
    EXPECT_TRUE(QTest::qWaitFor([] { return currentView() == "manual"; }, 60000))
        << "still showing " << currentView().toStdString();
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_FALSE(QFile::exists(uploadServer->received()));

    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}


// The help files' folder was removed while the dashboard ran (a clean-up of
// the user's data folder): Generate Report makes the package all the same,
// in the folder made anew, rather than telling that it cannot be made.
TEST(TroubleshootingPage, APackageFolderRemovedMeanwhileIsMadeAgain)
{
    const QString folder = Troubleshooter::inst().packageFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    openFromTheJobManager();
    ASSERT_NO_FATAL_FAILURE(makeThePackage());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.talhelp")}, QDir::Files).size(), 1);
    EXPECT_TRUE(QFile::exists(Troubleshooter::inst().pendingPackagePath()));
    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}

// An address whose part before "@" holds a "/" (valid to the page): the
// package is made, named with "_" in its place, instead of failing for a
// folder of that name that does not exist.
TEST(TroubleshootingPage, AnAddressWithASlashStillGivesAPackage)
{
    openFromTheJobManager();
    type(QStringLiteral("shop/laser@example.com"));
    ASSERT_FALSE(page()->property("emailWarningShown").toBool());
    ASSERT_NO_FATAL_FAILURE(makeThePackage());
    const QString package = Troubleshooter::inst().pendingPackagePath();
    EXPECT_TRUE(QFileInfo(package).fileName().startsWith("shop_laser.")) << package.toStdString();
    EXPECT_EQ(QFileInfo(package).absolutePath() + "/", Troubleshooter::inst().packageFolder());
    EXPECT_TRUE(QFile::exists(package));
    click(pageItem("cancelButton"));
    ASSERT_EVENTUALLY(!page()->isVisible(), 10000);
}
}

int main(int argc, char **argv)
{
    return TroubleshootingPageTest::run(argc, argv, QStringLiteral("stall"));
}
