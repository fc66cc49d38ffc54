#include "common/database/config.h"

#include "common/database/configurationtable.h"
#include "common/database/database_manager.h"
#include "common/database/databasenames.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/common/threadstartwait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QQmlContext>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <sqlite3.h>

Config &Config::inst()
{
    static Config instance(DatabaseNames::configDatabasePath());
    return instance;
}

const std::map<QString, void (Config::*)()> &Config::keyTable()
{
    static const std::map<QString, void (Config::*)()> table = {
        {QStringLiteral("BackupFolder"), &Config::backupFolderChanged},
        {QStringLiteral("DisableLineStitching"), &Config::lineStitchDisabledChanged},
        {QStringLiteral("Language"), &Config::languageChanged},
        {QStringLiteral("MachineID"), &Config::machineIdChanged},
        {QStringLiteral("NoDelConfirm_Folders"), &Config::noDelConfirmFoldersChanged},
        {QStringLiteral("NoDelConfirm_Items"), &Config::noDelConfirmItemsChanged},
        {QStringLiteral("NoDelConfirm_Machines"), &Config::noDelConfirmMachinesChanged},
        {QStringLiteral("NoDelConfirm_SubFolders"), &Config::noDelConfirmSubfoldersChanged},
        {QStringLiteral("UnitType"), &Config::unitTypeChanged},
        {QStringLiteral("Version"), &Config::versionChanged},
        {QStringLiteral("CountdownMessages"), &Config::doCountdownInMessagesChanged},
        {QStringLiteral("DefaultPrintSettingsType"), &Config::defaultSettingsTypeChanged},
        {QStringLiteral("AutoOpenJM"), &Config::autoOpenJMChanged},
        {QStringLiteral("AutoDiscardAfterPrint"), &Config::autoDiscardAfterPrintChanged},
        {QStringLiteral("AutoCloseAfterSaveJM"), &Config::autoCloseAfterSaveJMChanged},
        {QStringLiteral("AutoCloseAfterPrintJM"), &Config::autoCloseAfterPrintJMChanged},
        {QStringLiteral("OpenDashboardAsMaximized"), &Config::openDasboardAsMaximizedChanged},
        {QStringLiteral("OpenJMAsMaximized"), &Config::openJMAsMaximizedChanged},
        {QStringLiteral("SeparateWhitespaceFromNewJobs"), &Config::separateWhitespaceFromNewJobsChanged},
        {QStringLiteral("AutoExtendMargins"), &Config::autoExtendMarginsForNewJobsChanged},
        {QStringLiteral("ProxySolutionEnabled"), &Config::proxySolutionEnabledChanged},
        {QStringLiteral("CameraSystemDisabled"), &Config::camerasDisabledChanged},
        {QStringLiteral("VideoOnByDefault"), &Config::videoOnByDefaultChanged},
        {QStringLiteral("HairlineThreshold"), &Config::hairlineThresholdChanged},
        {QStringLiteral("HasShownHDPlusZoomNotification"), &Config::hasShownHDPlusZoomNotificationChanged},
    };
    return table;
}

Config::Config(const QString &path, QObject *parent) : QObject(parent)
{
    openDatabase(path);
    populateEntry(false);
    connect(this, &Config::proxySolutionEnabledChanged, this, &Config::setupNetworkProxyConfiguration);
}

bool Config::shortOfDescriptors()
{
    // The file, its write-ahead log and its shared memory, with one to spare.
    return !SpareDescriptors::available(4);
}

bool Config::unreadForWantOfDescriptors() const
{
    if (m_valid)
        return false;
    // Opened, yet the row could not be read: a connection of this thread,
    // or the file's log, found no descriptor. That is no new, empty
    // configuration.
    if (!m_manager->refusedForWantOfDescriptors() && !shortOfDescriptors())
        return false;
    qCritical().noquote() << "The configuration could not be read: the program is short of resources (too few file "
                             "descriptors left). Defaults are used and no change is saved until it can be read:"
                          << m_manager->path();
    return true;
}

void Config::openDatabase(const QString &path)
{
    auto manager =
        std::shared_ptr<DatabaseManager>(new DatabaseManager(path), [](DatabaseManager *m) { m->deleteLater(); });
    // The dashboard and the job manager both write their settings here, and
    // outside programs read the file: with the write-ahead log a reader never
    // holds a writer up (a rollback journal makes a write wait for every read
    // to end, and give up after the busy time-out).
    manager->useWriteAheadLog();
    auto table = DatabaseManager::makeTable<ConfigurationTable>(manager->database(), QStringLiteral("Configuration"));
    manager->appendTable(table);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manager = manager;
}

void Config::reopenOnceThereAreDescriptors()
{
    // Meanwhile the defaults are shown and every change is refused, so that
    // nothing is written over the stored settings; they are read once the
    // file can be opened. Without an event loop on this thread (a start
    // that has not made its application yet) the defaults stay.
    if (m_reopenPending || !QCoreApplication::instance() || !thread()->eventDispatcher())
        return;
    m_reopenPending = true;
    QTimer::singleShot(ThreadStartWait::kRetryMs, this, [this] {
        m_reopenPending = false;
        if (m_closedOnPurpose)
            return;
        if (shortOfDescriptors()) {
            reopenOnceThereAreDescriptors();
            return;
        }
        if (m_manager->refusedForWantOfDescriptors())
            openDatabase(m_manager->path());
        if (m_manager->refusedForWantOfDescriptors()) {
            reopenOnceThereAreDescriptors();
            return;
        }
        populateEntry(false);
        if (m_valid)
            qInfo().noquote() << "The configuration database can be read again; its settings are taken:"
                              << m_manager->path();
    });
}

Config::~Config()
{
    m_table.reset();
}

void Config::registerToQml(QQmlContext *context)
{
    if (context)
        context->setContextProperty(QStringLiteral("config"), this);
}

void Config::connectRelays()
{
    for (const auto &k : keyTable())
        m_relays << connect(this, k.second, this, &Config::valueHasChanged);
}

void Config::disconnectRelays()
{
    for (const auto &c : m_relays)
        disconnect(c);
    m_relays.clear();
}

void Config::populateEntry(bool keepRelays)
{
    EntryStructure source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_table = m_manager->table(QStringLiteral("Configuration"));
        const bool selected = m_table && m_table->selectAllEntries();
        m_valid = selected && m_table->next(true, true);
        // A table without its row yet is how a new database starts (the
        // database check fills it and reloads): not a fault in itself.
        // Short of descriptors, nothing could be read (told below).
        if (!m_valid && !shortOfDescriptors()) {
            if (selected)
                qDebug() << "Could not get config:" << selected << m_valid;
            else
                qWarning() << "Could not get config:" << selected << m_valid;
        }
        if (m_table)
            source = m_table->structure();
        if (!m_valid)
            source.setToDefaults();
        if (m_entry.isEmpty())
            m_entry = source;
    }
    if (!keepRelays)
        disconnectRelays();
    for (const EntryColumn &c : source) {
        QVariant current;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            current = m_entry.get(c.name);
        }
        if (current == c.value) {
            // Nothing to announce, yet the row is kept as it was read: a
            // later write gives back what is stored, not a default that only
            // compares equal to it (a NULL text against '').
            if (m_valid) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_entry.set(c.name, c.value);
            }
            continue;
        }
        if (keyTable().find(c.name) == keyTable().end()) {
            // A column no property follows (the row's key and order): there
            // is nothing to announce, and what was read needs no writing
            // back.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_valid)
                m_entry.set(c.name, c.value);
            continue;
        }
        if (!m_valid) {
            set(c.name, c.value); // refused without a row, as any write
            continue;
        }
        // What was read is what is stored: taken and announced, not
        // written back.
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_entry.set(c.name, c.value);
        }
        emitSignalForProperty(c.name);
    }
    if (!keepRelays)
        connectRelays();
    if (m_valid)
        setupNetworkProxyConfiguration();
    else if (unreadForWantOfDescriptors())
        reopenOnceThereAreDescriptors();
}

QVariant Config::get(const QString &column) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_valid)
        return m_entry.get(column);
    qWarning() << "Cannot read configuration:" << column;
    if (!m_entry.has(column))
        return QVariant();
    const QVariant value = m_entry.get(column);
    qWarning() << "Using default value:" << value;
    return value;
}

bool Config::set(const QString &column, const QVariant &value)
{
    if (!m_valid) {
        qWarning() << "Cannot modify configuration";
        return false;
    }
    bool ok = false;
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // What this program holds may be older than the file: the other
        // program may have changed the setting since this one last read it.
        // A value is left unwritten only when it is what the file holds.
        if (m_entry.has(column) && m_entry.get(column) == value && storedValueEquals(column, value))
            return true;
        const QVariant before = m_entry.get(column);
        m_entry.set(column, value);
        // Only this column is written: the other program writes its own
        // settings into the same row, and the whole row as this program last
        // read it would put back what that program changed meanwhile.
        ok = m_table
             && m_table->setFieldValuesToValue(column, value, QStringLiteral("ID"), m_entry.get(QStringLiteral("ID")),
                                               WHERE_EQUAL);
        // A value that was not stored is not shown as the setting: it would
        // be gone at the next start.
        if (!ok) {
            m_entry.set(column, before);
            held = m_table && m_table->lastStatementFoundDatabaseHeld();
        }
    }
    if (!ok) {
        qWarning() << "Could not store the configuration value:" << column << value;
        // Refused without another program holding the file: the disk is
        // full, or the file cannot be written; no other program is to blame.
        const QString why = held ? tr("The setting could not be saved. Another program may be using the "
                                      "configuration; please try again.")
                                 : tr("The setting could not be saved. The disk may be full; please make room and "
                                      "try again.");
        if (MessageDialog *dialog = MessageDialog::inst())
            dialog->showMessage(QMessageBox::Warning, tr("Warning"), why, false, QDialogButtonBox::Ok,
                                QDialogButtonBox::Ok);
    }
    emitSignalForProperty(column);
    return ok;
}

bool Config::storedValueEquals(const QString &column, const QVariant &value) const
{
    // A row that cannot be read is taken as different: the write then says
    // whether the value could be stored.
    if (!m_table || !m_table->selectFirst(QStringLiteral("ID"), m_entry.get(QStringLiteral("ID")), WHERE_EQUAL)
        || !m_table->has(column))
        return false;
    return m_table->get(column) == value;
}

void Config::emitSignalForProperty(const QString &key)
{
    const auto &table = keyTable();
    const auto it = table.find(key);
    if (it == table.end()) {
        qCritical() << "Could not emit update signal for configuration property!" << key;
        return;
    }
    emit(this->*(it->second))();
}

void Config::resample()
{
    populateEntry(false);
}

bool Config::clear()
{
    if (!m_valid) {
        qWarning() << "Cannot modify configuration";
        return false;
    }
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Begun holding the write lock, waiting for a commit of the other
        // program as the busy time-out allows: a transaction that has read
        // first is refused at its first write, without waiting, once the
        // other program has written since.
        ok = m_manager->writeTransaction();
        for (const auto &t : m_manager->tables())
            ok = ok && t->clearTable();
        ok = ok && m_manager->commit();
        if (!ok) {
            qWarning() << "Could not clear the configuration";
            m_manager->rollback();
        }
    }
    populateEntry(true);
    return ok;
}

void Config::close()
{
    m_closedOnPurpose = true;
    m_manager->close();
    m_valid = false;
}

void Config::setupNetworkProxyConfiguration()
{
    QNetworkProxyFactory::setUseSystemConfiguration(!proxySolutionEnabled());
}

bool Config::canShowHDPlusZoomNotification() const
{
    return get(QStringLiteral("HasShownHDPlusZoomNotification")).toInt() >= 0;
}

bool Config::hasShownHDPlusZoomNotification() const
{
    if (!canShowHDPlusZoomNotification())
        return true;
    return get(QStringLiteral("HasShownHDPlusZoomNotification")).toBool();
}

bool Config::setHasShownHDPlusZoomNotification(bool value)
{
    if (!canShowHDPlusZoomNotification())
        return false;
    return set(QStringLiteral("HasShownHDPlusZoomNotification"), value);
}

bool Config::setNeverShowHDPlusZoomNotificationAgain()
{
    return set(QStringLiteral("HasShownHDPlusZoomNotification"), -1);
}

bool Config::setAllowShowHDPlusZoomNotification(bool value)
{
    return set(QStringLiteral("HasShownHDPlusZoomNotification"), value);
}

bool Config::setCamerasDisabled(bool value)
{
    const bool ok = set(QStringLiteral("CameraSystemDisabled"), value ? 1 : 0);
    if (!ok)
        return ok;
    MessageDialog *dialog = MessageDialog::inst();
    if (!dialog)
        return ok;
    const MessageDialogResultPtr result = dialog->showModalMessage(
        QMessageBox::Question, tr("Reboot Notification"),
        tr("The program must restart for this to take effect.") + QStringLiteral("\n\n")
            + tr("Would you like to restart the program now?"),
        false, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (!result)
        return ok;
    // An automatic answer may already be there; handle the answer once.
    auto handled = std::make_shared<std::atomic<bool>>(false);
    connect(result.get(), &MessageDialogResult::finished, this, [this, handled](MessageDialogResultInfo info) {
        if (!handled->exchange(true))
            handleProgramRestartQuestion(info);
    });
    if (result->isFinished() && !handled->exchange(true))
        handleProgramRestartQuestion(result->info());
    return ok;
}

void Config::handleProgramRestartQuestion(const MessageDialogResultInfo &info)
{
    if (info.button == QDialogButtonBox::Yes)
        emit requestProgramRestart();
}

QString Config::backupFolder() const
{
    return get(QStringLiteral("BackupFolder")).toString();
}

bool Config::setBackupFolder(const QString &value)
{
    return set(QStringLiteral("BackupFolder"), value);
}

bool Config::lineStitchDisabled() const
{
    return get(QStringLiteral("DisableLineStitching")).toBool();
}

bool Config::setLineStitchDisabled(bool value)
{
    return set(QStringLiteral("DisableLineStitching"), value ? 1 : 0);
}

QString Config::language() const
{
    return get(QStringLiteral("Language")).toString();
}

QString Config::storedLanguage(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QString();
    sqlite3 *db = nullptr;
    QString language;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // A writer of the other program holds the file only for its commit.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Language FROM Configuration LIMIT 1", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            language = QString::fromUtf8(text ? text : "");
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return language;
}

bool Config::setLanguage(const QString &value)
{
    return set(QStringLiteral("Language"), value);
}

int Config::machineId() const
{
    return get(QStringLiteral("MachineID")).toInt();
}

bool Config::setMachineId(int value)
{
    return set(QStringLiteral("MachineID"), value);
}

bool Config::noDelConfirmFolders() const
{
    return get(QStringLiteral("NoDelConfirm_Folders")).toBool();
}

bool Config::setNoDelConfirmFolders(bool value)
{
    return set(QStringLiteral("NoDelConfirm_Folders"), value ? 1 : 0);
}

bool Config::noDelConfirmItems() const
{
    return get(QStringLiteral("NoDelConfirm_Items")).toBool();
}

bool Config::setNoDelConfirmItems(bool value)
{
    return set(QStringLiteral("NoDelConfirm_Items"), value ? 1 : 0);
}

bool Config::noDelConfirmMachines() const
{
    return get(QStringLiteral("NoDelConfirm_Machines")).toBool();
}

bool Config::setNoDelConfirmMachines(bool value)
{
    return set(QStringLiteral("NoDelConfirm_Machines"), value ? 1 : 0);
}

bool Config::noDelConfirmSubfolders() const
{
    return get(QStringLiteral("NoDelConfirm_SubFolders")).toBool();
}

bool Config::setNoDelConfirmSubfolders(bool value)
{
    return set(QStringLiteral("NoDelConfirm_SubFolders"), value ? 1 : 0);
}

int Config::unitType() const
{
    return get(QStringLiteral("UnitType")).toInt();
}

bool Config::setUnitType(int value)
{
    return set(QStringLiteral("UnitType"), value);
}

QString Config::version() const
{
    return get(QStringLiteral("Version")).toString();
}

bool Config::setVersion(const QString &value)
{
    return set(QStringLiteral("Version"), value);
}

bool Config::doCountdownInMessages() const
{
    return get(QStringLiteral("CountdownMessages")).toBool();
}

bool Config::setDoCountdownInMessages(bool value)
{
    return set(QStringLiteral("CountdownMessages"), value ? 1 : 0);
}

int Config::defaultSettingsType() const
{
    return get(QStringLiteral("DefaultPrintSettingsType")).toInt();
}

bool Config::setDefaultSettingsType(int value)
{
    return set(QStringLiteral("DefaultPrintSettingsType"), value);
}

bool Config::autoOpenJM() const
{
    return get(QStringLiteral("AutoOpenJM")).toBool();
}

bool Config::setAutoOpenJM(bool value)
{
    return set(QStringLiteral("AutoOpenJM"), value ? 1 : 0);
}

bool Config::autoDiscardAfterPrint() const
{
    return get(QStringLiteral("AutoDiscardAfterPrint")).toBool();
}

bool Config::setAutoDiscardAfterPrint(bool value)
{
    return set(QStringLiteral("AutoDiscardAfterPrint"), value ? 1 : 0);
}

bool Config::autoCloseAfterSaveJM() const
{
    return get(QStringLiteral("AutoCloseAfterSaveJM")).toBool();
}

bool Config::setAutoCloseAfterSaveJM(bool value)
{
    return set(QStringLiteral("AutoCloseAfterSaveJM"), value ? 1 : 0);
}

bool Config::autoCloseAfterPrintJM() const
{
    return get(QStringLiteral("AutoCloseAfterPrintJM")).toBool();
}

bool Config::setAutoCloseAfterPrintJM(bool value)
{
    return set(QStringLiteral("AutoCloseAfterPrintJM"), value ? 1 : 0);
}

bool Config::openDasboardAsMaximized() const
{
    return get(QStringLiteral("OpenDashboardAsMaximized")).toBool();
}

bool Config::setOpenDasboardAsMaximized(bool value)
{
    return set(QStringLiteral("OpenDashboardAsMaximized"), value ? 1 : 0);
}

bool Config::openJMAsMaximized() const
{
    return get(QStringLiteral("OpenJMAsMaximized")).toBool();
}

bool Config::setOpenJMAsMaximized(bool value)
{
    return set(QStringLiteral("OpenJMAsMaximized"), value ? 1 : 0);
}

bool Config::separateWhitespaceFromNewJobs() const
{
    return get(QStringLiteral("SeparateWhitespaceFromNewJobs")).toBool();
}

bool Config::setSeparateWhitespaceFromNewJobs(bool value)
{
    return set(QStringLiteral("SeparateWhitespaceFromNewJobs"), value ? 1 : 0);
}

bool Config::autoExtendMarginsForNewJobs() const
{
    return get(QStringLiteral("AutoExtendMargins")).toBool();
}

bool Config::setAutoExtendMarginsForNewJobs(bool value)
{
    return set(QStringLiteral("AutoExtendMargins"), value ? 1 : 0);
}

bool Config::proxySolutionEnabled() const
{
    return get(QStringLiteral("ProxySolutionEnabled")).toBool();
}

bool Config::setProxySolutionEnabled(bool value)
{
    return set(QStringLiteral("ProxySolutionEnabled"), value ? 1 : 0);
}

bool Config::camerasDisabled() const
{
    return get(QStringLiteral("CameraSystemDisabled")).toBool();
}

bool Config::videoOnByDefault() const
{
    return get(QStringLiteral("VideoOnByDefault")).toBool();
}

bool Config::setVideoOnByDefault(bool value)
{
    return set(QStringLiteral("VideoOnByDefault"), value ? 1 : 0);
}

double Config::hairlineThreshold() const
{
    return get(QStringLiteral("HairlineThreshold")).toDouble();
}

bool Config::setHairlineThreshold(double value)
{
    return set(QStringLiteral("HairlineThreshold"), value);
}
