#include "dashboard/newjobeditsatend.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/common/boundedeventwait.h"
#include "common/qmlmodels/qmljobmodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQuickItem>
#include <QScopeGuard>

NewJobEditsAtEnd::NewJobEditsAtEnd(QmlJobModel *jobs) : m_jobs(jobs)
{
    connect(jobs, &QmlJobModel::signal_jobDataSaveFailed, this, [this] { m_refused = true; });
    connect(jobs, &QmlJobModel::signal_backgroundSaveRefused, this, [this] { m_refused = true; });
}

bool NewJobEditsAtEnd::keep(QQuickItem *scene, QmlJobModel *jobs)
{
    if (!jobs)
        return true;
    // A value still being typed into a field of the dialog is one of its
    // edits: the field takes it first, so that it is kept with the rest.
    if (auto *view = qobject_cast<ZQuickView *>(scene ? scene->window() : nullptr))
        view->finishTyping();
    NewJobEditsAtEnd end(jobs);
    // Whatever the new-job dialog still has queued (a check for the next
    // job, come in while a question was open) leaves the job on show where
    // it is from now on.
    jobs->setRunEnded(true);
    // A refusal from here on is told as one of a job whose editor is going.
    jobs->setEditorEnding(true);
    const auto editorBack = qScopeGuard([jobs] { jobs->setEditorEnding(false); });
    QObject *frame = scene ? scene->findChild<QObject *>(QStringLiteral("dialogFrame")) : nullptr;
    // The name as the dialog wrote it into the job's row for its save.
    const auto jobName = [jobs] {
        const auto item = jobs->currentListItem();
        return item ? item->get(QStringLiteral("Name")).toString() : QString();
    };
    // A save asked for before the end (Send to JM, a print) is stored
    // first: it decides what is left to keep.
    if (jobs->backgroundSaveRunning()) {
        qDebug() << "The program ends once the saves of new jobs on their way are stored";
        if (!end.letSavesEnd(kSaveMs)) {
            end.tellNotStored(jobName(), kMessageMs);
            return false;
        }
    }
    // Whatever is on show now (the job saved above may have made way).
    QObject *dialog = frame ? frame->property("primaryItem").value<QObject *>() : nullptr;
    if (!dialog || dialog->metaObject()->indexOfMethod("keepEditsAtEnd()") < 0)
        return true;
    QVariant started;
    if (!QMetaObject::invokeMethod(dialog, "keepEditsAtEnd", Q_RETURN_ARG(QVariant, started)) || !started.toBool())
        return true;
    const QString name = jobName();
    qDebug().noquote() << "The changes of the new job" << name << "are stored as the program ends";
    if (!end.letSavesEnd(kSaveMs)) {
        end.tellNotStored(name, kMessageMs);
        return false;
    }
    return true;
}

bool NewJobEditsAtEnd::letSavesEnd(int ms)
{
    BoundedEventWait::until([this] { return m_refused || !m_jobs->backgroundSaveRunning(); }, ms);
    // The reactions to the last save (the dialog's, queued) come now.
    QCoreApplication::processEvents();
    return !m_refused && !m_jobs->backgroundSaveRunning();
}

void NewJobEditsAtEnd::tellNotStored(const QString &name, int ms)
{
    if (!m_refused) {
        // Still writing (the database held for longer than the save may
        // take): it is not waited for, and nobody else tells of it.
        qCritical().noquote() << "The program ends with the changes of the new job" << name << "not stored";
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The job \"%1\" could not be saved to the database; the changes made to it were not saved.")
                    .arg(name)
                + QStringLiteral("\n\n") + tr("If this error persists, contact Talvex Support."),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    } else {
        qCritical().noquote() << "The changes of the new job" << name << "were refused by the database as the program ends";
    }
    // The refusal was told by a message window of its own: the operator
    // may read it before the program takes it away.
    MessageDialog::letShownMessagesBeRead(ms);
}
