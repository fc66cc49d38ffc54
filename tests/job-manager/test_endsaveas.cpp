// The job manager asked to end (by the dashboard, by its window closed) just
// after the operator kept an edit with Save As in the job edit dialog: the
// real main window over private databases, with the test's own dashboard
// command server. The copy is made in the background and stored once it
// comes back to the window's thread; the end lets it come back first, so
// that the copy the operator asked for is stored, and the job it was made
// from stays as it was.
#include "common/database/config.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList storedNames()
{
    QSqlQuery query(DBMain::inst().database());
    QStringList names;
    if (query.exec(QStringLiteral("SELECT Name FROM Jobs ORDER BY ID")))
        while (query.next())
            names << query.value(0).toString();
    return names;
}

} // namespace

TEST(JobManagerEndAfterSaveAs, ACopyOnItsWayIsStoredBeforeTheProgramEnds)
{
    Program &p = program();
    ASSERT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, false));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    const struct {
        const char *name;
        std::function<void()> end;
    } ends[] = {
        {"the dashboard's end request", [] { window().answerEndRequest(); }},
        {"the window closed", [] { window().close(); }},
    };
    for (const auto &c : ends) {
        SCOPED_TRACE(c.name);
        ASSERT_EVENTUALLY(chooseListedJob(jobs, p.jobId), 20000) << "the job is not listed";
        ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the dialog frame did not become idle";
        const QStringList before = storedNames();
        const DialogCase edit = jobEditDialog();
        QString why;
        ASSERT_TRUE(d.open(edit, &why)) << why.toStdString();
        QQuickItem *dialog = nullptr;
        ASSERT_EVENTUALLY((dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>()))
                              && dialog->property("svgLoaded").toBool(),
                          30000);
        QQuickItem *saveAs = d.areaButton(false, QStringLiteral("saveAsButton"));
        ASSERT_TRUE(saveAs && saveAs->isEnabled());
        d.click(saveAs);
        ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogJobSaveAs, 10000) << "Save As asks nothing";
        QQuickItem *nameField = nullptr;
        QQuickItem *saveCopy = nullptr;
        ASSERT_EVENTUALLY((saveCopy = d.areaButton(true, QStringLiteral("saveButton"))) && saveCopy->isEnabled(), 10000);
        QObject *secondary = frame->property("secondaryItem").value<QObject *>();
        ASSERT_TRUE(secondary);
        nameField = findItem(qobject_cast<QQuickItem *>(secondary), QStringLiteral("nameRow"));
        const QString name = QStringLiteral("Copy kept as %1").arg(QLatin1String(c.name));
        if (nameField)
            nameField->setProperty("text", name);
        d.click(saveCopy);
        // The copy's drawing is being written on its own thread: until it is
        // stored, the job list counts it among the saves on their way, which
        // the end waits for (not counted, the end went on whenever the writer
        // was slower than the end, as under load).
        EXPECT_TRUE(jobs->backgroundSaveRunning() || storedNames().size() == before.size() + 1)
            << "the copy on its way is not counted among the saves the end waits for";
        // The end comes at once, no event handled since the click.
        c.end();
        const QStringList after = storedNames();
        EXPECT_EQ(after.size(), before.size() + 1) << "the copy was lost: " << after.join(", ").toStdString();
        if (nameField)
            EXPECT_TRUE(after.contains(name)) << after.join(", ").toStdString();
        ASSERT_EVENTUALLY(frameIdle(frame, d), 30000);
        EXPECT_EQ(storedNames().size(), before.size() + 1) << storedNames().join(", ").toStdString();
    }
}
