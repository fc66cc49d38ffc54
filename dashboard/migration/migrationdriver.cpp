#include "dashboard/migration/migrationdriver.h"

#include "dashboard/migration/databaseupdater.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>

namespace {

QString htmlList(const QString &item)
{
    return QStringLiteral("<ul><li>") + item.toHtmlEscaped() + QStringLiteral("</li></ul>");
}

}

MigrationDriver::MigrationDriver(DatabaseUpdater &updater, Hooks hooks, QString mainDatabaseFile,
                                 QString configDatabaseFile)
    : m_updater(updater), m_hooks(std::move(hooks)), m_mainFile(std::move(mainDatabaseFile)),
      m_configFile(std::move(configDatabaseFile))
{
}

DatabaseUpdateResult MigrationDriver::checkForUpdates()
{
    const bool isNew = m_updater.isNewDatabase();
    m_updater.updateConfigTable(isNew);
    if (isNew) {
        if (m_hooks.reloadConfig)
            m_hooks.reloadConfig();
        return {false, 0, Version(0, 0, 0, 0)};
    }
    const Version previous(m_hooks.configVersion ? m_hooks.configVersion() : QString());
    const Version current = DatabaseUpdater::programVersion();
    if (m_updater.versionsMatch())
        return {false, 0, previous};
    qDebug() << "Database versions do not match";
    qDebug() << "Previous version:" << previous.toString();
    qDebug() << "Current version:" << current.toString();

    if (m_updater.databaseIsNewer())
        return removeNewerDatabase(previous);
    if (!m_updater.databaseIsOlder()) {
        updateDatabaseVersions();
        return {false, 0, previous};
    }
    const int answer = m_hooks.ask(Question, QCoreApplication::translate("QmlWindowApplication", "Database Backup Request"),
                                   QCoreApplication::translate("QmlWindowApplication", "The database is about to be updated. It is recommended that you backup the "
                                      "database.") + QStringLiteral("\n\n")
                                       + QCoreApplication::translate("QmlWindowApplication", "Would you like to backup the database before proceding?"),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    QCoreApplication::processEvents();
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return {true, 0, previous};
    if (answer == QMessageBox::Yes) {
        qDebug() << "Updating the database before updating the program";
        const QString file = m_hooks.chooseBackupFile ? m_hooks.chooseBackupFile() : QString();
        QCoreApplication::processEvents();
        const QString error = m_hooks.backupDatabaseToFile(file);
        if (!error.isEmpty()) {
            m_hooks.ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Backup Error"),
                        QCoreApplication::translate("QmlWindowApplication", "The database could not be backed up.") + htmlList(error) + QCoreApplication::translate("QmlWindowApplication", "Closing the program now."),
                        QMessageBox::Ok, QMessageBox::Ok);
            QCoreApplication::processEvents();
            return {true, 1, previous};
        }
    }
    if (!m_updater.updateMainDatabase())
        return {true, 0, previous};
    if (m_hooks.reloadConfig)
        m_hooks.reloadConfig();
    updateDatabaseVersions();
    return {false, 0, previous};
}

DatabaseUpdateResult MigrationDriver::removeNewerDatabase(const Version &previous)
{
    const QString question = QCoreApplication::translate("QmlWindowApplication", "A newer database has been detected. To prevent corruption, the existing database "
                                "will be backed up and removed.")
                             + QStringLiteral("\n\n") + QCoreApplication::translate("QmlWindowApplication", "Would you like to continue?");
    for (;;) {
        if (m_hooks.ask(Warning, QCoreApplication::translate("QmlWindowApplication", "Incompatible Database"), question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No)
            != QMessageBox::Yes) {
            m_hooks.exitNow(1);
            return {true, 1, previous};
        }
        bool removed = true;
        if (QFile::exists(m_mainFile) && !m_hooks.backupDatabase(true, false).isEmpty())
            removed = false; // never remove a database that has no backup
        if (removed) {
            if (m_hooks.closeDatabases)
                m_hooks.closeDatabases();
            for (const auto &[file, log, text] :
                 {std::tuple{m_mainFile, "Could not remove database file:", QT_TRANSLATE_NOOP("QmlWindowApplication", "The main database could not be deleted.")},
                  std::tuple{m_configFile, "Could not remove config database file:",
                             QT_TRANSLATE_NOOP("QmlWindowApplication", "The configuration database could not be deleted.")}}) {
                QFile f(file);
                if (f.exists() && !f.remove()) {
                    qCritical() << log << f.errorString();
                    m_hooks.ask(Critical, QCoreApplication::translate("QmlWindowApplication", "Database Error"), QCoreApplication::translate("QmlWindowApplication", text) + htmlList(f.errorString()),
                                QMessageBox::Ok, QMessageBox::Ok);
                    removed = false;
                    break;
                }
            }
        }
        if (removed)
            return {true, -123456789, previous};
    }
}

void MigrationDriver::updateDatabaseVersions()
{
    m_updater.stampProgramVersion();
    if (m_hooks.reloadConfig)
        m_hooks.reloadConfig();
}
