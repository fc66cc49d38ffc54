#pragma once

// The troubleshooting page of the real dashboard as the operator meets it
// from the job manager's troubleshooting button (command 18 over its link),
// with a local HTTPS diagnostics server named in the program settings.
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/job-manager/troubleshooting/httpsuploadserver.h"
#include "tests/support/dialogframedriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace TroubleshootingPageTest {

inline std::unique_ptr<QTemporaryDir> uploadFolder;
inline std::unique_ptr<HttpsUploadServer> uploadServer;

// The diagnostics server giving that answer, named in the program settings
// before the dashboard starts, as in a shop; it lives as long as the test
// program may.
inline void startUploadServer(const QString &answer = QStringLiteral("ok"))
{
    uploadFolder = std::make_unique<QTemporaryDir>();
    uploadServer = std::make_unique<HttpsUploadServer>(uploadFolder->path(), 1200, answer);
    if (!uploadServer->start())
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("Troubleshooting"));
    settings.setValue(QStringLiteral("diagnosticsHost"), uploadServer->host());
    settings.setValue(QStringLiteral("diagnosticsCaCertificates"), uploadServer->certificate());
}

inline QWindow *page()
{
    return qobject_cast<QWindow *>(DashboardAppTest::windows().troubleshootingDialog());
}

inline QQuickItem *pageItem(const char *name)
{
    return page()->findChild<QQuickItem *>(QLatin1String(name));
}

inline QString currentView()
{
    return page()->property("currentView").toString();
}

// A left click in the middle of the item, once the page draws it there.
inline void click(QQuickItem *target)
{
    QQuickItem *item = settledOnScreen(target);
    ASSERT_TRUE(item);
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseMove(item->window(), centre);
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Typed on the keyboard into what has the focus on the page.
inline void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(page(), c.toLatin1());
}

// The job manager's troubleshooting button: command 18 over its link.
inline void openFromTheJobManager()
{
    DashboardAppTest::Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(18);
    ASSERT_EVENTUALLY(page()->isVisible(), 10000);
    ASSERT_EQ(currentView(), "form");
}

// The test program's main: the dashboard started with the server running.
inline int run(int argc, char **argv, const QString &answer = QStringLiteral("ok"))
{
    const int result = DashboardAppTest::run(argc, argv, [answer] { startUploadServer(answer); });
    uploadServer.reset();
    uploadFolder.reset();
    return result;
}

} // namespace TroubleshootingPageTest
