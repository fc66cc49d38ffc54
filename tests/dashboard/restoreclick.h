#pragma once

// The operator's backup and restore clicked on the Database page of the
// dashboard's program-settings window, through the platform's file dialogs:
// the messages before the dialog answered on their windows, those after it
// answered automatically and told on the test's log.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/messages/messagedialogprivate.h"
#include "tests/support/logcapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace RestoreClick {

using namespace DashboardAppTest;

// The button of the Database page, its window shown.
inline QObject *shownDatabasePageButton(const char *name)
{
    windows().showProgramSettingsWindow();
    QObject *button = databasePageButton(name);
    if (!button)
        ADD_FAILURE() << "no " << name << " on the Database page";
    return button;
}

// The button clicked in the event loop while `operatorSide` answers what
// is shown; the loop's exit code (see clickInTheEventLoop).
inline int clickWithOperator(QObject *button, const LogCapture &log, QTimer &operatorSide)
{
    operatorSide.start();
    const int code = clickInTheEventLoop(button, log);
    operatorSide.stop();
    return code;
}

// What the operator met in a restore clicked on the Database page.
struct RestoreRun {
    int code = 0;              // the event loop's exit code: the restart's, or 1
    bool asked = false;        // the backup question was on show
    bool chose = false;        // the open-file dialog was on show
    QString dialogFolder;      // where that dialog opened
    QStringList dialogFilters; // and what it offered
    QStringList others;        // any other message on show before it was answered
};

// Restore clicked on the Database page: the backup question answered No,
// the open-file dialog given `file` (cancelled when empty) once `ready`
// holds (looked at while the dialog is on show). The messages after it are
// answered automatically and told on `log`.
inline RestoreRun clickRestore(const QString &file, const LogCapture &log, const std::function<bool()> &ready = {})
{
    RestoreRun run;
    QObject *button = shownDatabasePageButton("restoreDatabaseButton");
    if (!button)
        return run;
    // The open-file dialog is shown only while messages are not answered
    // automatically: the question is answered on its window.
    MessageDialog::setAutoAnswer(false);
    QTimer operatorSide;
    operatorSide.setInterval(20);
    QObject::connect(&operatorSide, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *message = qobject_cast<MessageDialogPrivate *>(modal)) {
            auto *box = message->findChild<QDialogButtonBox *>();
            const bool question = message->windowTitle() == QLatin1String("Database Backup Request");
            QAbstractButton *answer = nullptr;
            if (box)
                answer = question ? box->button(QDialogButtonBox::No)
                                  : box->buttons().value(0);
            if (!message->isVisible() || !answer || !answer->isEnabled())
                return;
            if (question)
                run.asked = true;
            else
                run.others << message->windowTitle();
            answer->click();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || !dialog->isVisible() || (ready && !ready()))
            return;
        operatorSide.stop();
        run.chose = true;
        run.dialogFolder = dialog->directory().absolutePath();
        run.dialogFilters = dialog->nameFilters();
        MessageDialog::setAutoAnswer(true);
        if (file.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept(); // as its Open button does
        }
    });
    run.code = clickWithOperator(button, log, operatorSide);
    return run;
}

// What the operator met in a backup clicked on the Database page.
struct BackupRun {
    int code = 0;      // the event loop's exit code: the restart's, or 1
    bool chose = false; // the save dialog was on show
};

// Backup clicked on the Database page: the save dialog given `file`, the
// compression question after it answered No. `asChosen` runs as the file is
// chosen, before the backup is made.
inline BackupRun clickBackup(const QString &file, const LogCapture &log, const std::function<void()> &asChosen = {})
{
    BackupRun run;
    QObject *button = shownDatabasePageButton("backupDatabaseButton");
    if (!button)
        return run;
    MessageDialog::setAutoAnswer(false);
    QTimer operatorSide;
    operatorSide.setInterval(20);
    QObject::connect(&operatorSide, &QTimer::timeout, [&] {
        // The dialog's question whether to replace a file of that name.
        if (auto *replace = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (QAbstractButton *yes = replace->button(QMessageBox::Yes); yes && replace->isVisible()) {
                operatorSide.stop();
                yes->click();
            }
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || run.chose)
            return;
        run.chose = true;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
        dialog->selectFile(file);
        if (asChosen)
            asChosen();
        // As its Save button does; a file of that name is asked about.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    run.code = clickWithOperator(button, log, operatorSide);
    return run;
}

} // namespace RestoreClick
