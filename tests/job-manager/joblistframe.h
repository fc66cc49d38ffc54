#pragma once

// The main window's job list and the dialog frame of its scene, as the tests
// of a job edited, saved and printed from the list drive them.
#include "common/dialogtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QJSValue>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The job list of the library's top folder, and the window shown at the size
// of these tests; with `chooseTheJob`, the fixture's job chosen in the list
// first.
void showTheJobList(QmlJobModel *&jobs, bool chooseTheJob)
{
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    jobs = lists->jobsModel();
    ASSERT_TRUE(jobs);
    if (chooseTheJob) {
        ASSERT_EVENTUALLY(chooseListedJob(jobs, program().jobId), 20000) << "the job is not listed";
    }
    window().showNormal();
    window().resize(1200, 820);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window().view()));
}

// Nothing queued in the frame and no dialog shown in its primary area: the
// frame shows what it is asked one after the other, so that a dialog asked
// for now is the one it shows next.
bool frameIdle(QObject *frame, const DialogFrameDriver &d)
{
    const QVariant queue = frame->property("primaryQueue");
    const int queued = queue.canConvert<QJSValue>() ? queue.value<QJSValue>().property(QStringLiteral("length")).toInt()
                                                    : queue.toList().size();
    return queued == 0 && d.shownType(false) == DialogTypes::DialogNone;
}

// The job edit dialog, as the job list opens it for the chosen job.
DialogCase jobEditDialog()
{
    DialogCase edit;
    edit.type = DialogTypes::DialogEditJob;
    edit.name = QStringLiteral("DialogEditJob");
    return edit;
}

// The job edit dialog opened for the chosen job once the frame is idle, its
// drawing loaded, and the job renamed in it: the edit is not saved yet.
void renameInTheJobsEditor(DialogFrameDriver &d, QObject *frame, const QString &name)
{
    ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the start-up notice did not close";
    QString why;
    ASSERT_TRUE(d.open(jobEditDialog(), &why)) << why.toStdString();
    // The frame may make the dialog's item anew as it settles: the one shown.
    QQuickItem *dialog = nullptr;
    ASSERT_EVENTUALLY((dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>()))
                          && dialog->property("svgLoaded").toBool(),
                      30000);
    QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(nameField);
    nameField->setProperty("text", name);
    QVariant unsaved;
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)));
    ASSERT_TRUE(unsaved.toBool());
}

} // namespace
