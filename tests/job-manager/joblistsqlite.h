#pragma once

// What the job list tests share: the window shown with a machine chosen, a
// script run on the job database file by Debian's sqlite3, as the dashboard
// writes from its own connection, and the jobs the list shows.
#include "common/database/dbmain.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"

#include <QTest>

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The window shown with a machine chosen (so that it shows its library
// tabs), the start-up notice closed; a driver of its scene.
inline std::unique_ptr<DialogFrameDriver> libraryTabsShown()
{
    program();
    EXPECT_NE(shopLaserChosen(), -1);
    QObject *tabView = root()->property("tabView").value<QObject *>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabView->property("tabCount").toInt() == 4; }, 10000));
    window().showNormal();
    window().resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    return std::make_unique<DialogFrameDriver>(window().view(), root(),
                                               root()->property("dialogFrame").value<QObject *>());
}

// The sqlite3 tool fed a script on the job database file, as the dashboard
// writes from its own connection; true when it ran cleanly.
inline bool sqliteScript(const QString &script)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), DBMain::inst().path()});
    if (!tool.waitForStarted(10000))
        return false;
    tool.write(script.toUtf8());
    tool.closeWriteChannel();
    if (!tool.waitForFinished(120000))
        return false;
    const QByteArray errors = tool.readAllStandardError();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    return tool.exitCode() == 0 && errors.isEmpty();
}

// The ids of the jobs listed, top to bottom.
inline QList<int> listedJobIds(QmlJobModel *jobs)
{
    QList<int> ids;
    for (int i = 0; i < jobs->count(); ++i)
        if (!jobs->isFolderRow(i))
            ids << jobs->dataAtIndex(i, "ID").toInt();
    return ids;
}

} // namespace
