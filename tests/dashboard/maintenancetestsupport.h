#pragma once

// The job database's maintenance on the test's real database file, with
// the operator's side scripted.
#include "dashboard/databasemaintenance.h"

#include "common/database/config.h"
#include "dashboard/migration/databaseupdater.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MaintenanceTest {

// The program settings' row, as the start-up makes it.
inline void settingsRow()
{
    if (Config::inst().isValid())
        return;
    DatabaseUpdater updater;
    updater.setShowProgress(false);
    updater.updateConfigTable(true);
    Config::inst().populateEntry(false);
}

// Every message as "title: text"; each question answered by the next of
// `answers` (its default button once they are used up); the save dialog
// gives `chosen`; the job manager closes.
struct ScriptedOperator {
    QStringList asked;
    QList<MessageDialog::Button> answers;
    QString chosen;
    int restarts = 0;

    DatabaseMaintenance::Hooks hooks()
    {
        DatabaseMaintenance::Hooks h;
        h.ask = [this](MessageDialog::Icon, const QString &title, const QString &text, MessageDialog::Buttons,
                       MessageDialog::Button defaultButton) {
            asked << title + ": " + text;
            return answers.isEmpty() ? defaultButton : answers.takeFirst();
        };
        h.saveFile = [this](const QString &, const QString &, const QString &) { return chosen; };
        h.openFile = [this](const QString &, const QString &, const QString &) { return chosen; };
        h.closeJobManager = [] { return true; };
        h.restartProgram = [this] { ++restarts; };
        return h;
    }
    std::string told() const { return asked.join(QStringLiteral(" | ")).toStdString(); }
};

} // namespace MaintenanceTest
