/*
 * Gives typed access to the tables of the job database, either through one shared instance or
 * through an object made for a given path. The constructor builds and registers the tables, and
 * the getters hand out shared pointers to them. Material and job subfolders share one table type,
 * as do filed and new jobs.
 */
#pragma once

#include "common/database/database_manager.h"

// Forward declarations are enough for the shared pointers here; a caller that uses a table
// includes that table's own header.
class ConfigurationTable;
class MachineTable;
class SettingsTable;
class MaterialFolderTable;
class SubfoldersTable;
class JobTable;
class JobDataTable;
class JobFoldersTable;

// The job database "TalvexJobManagement.db3": opened, created and upgraded
// on first use.
class DBMain : public DatabaseManager
{
    Q_OBJECT
public:
    static DBMain &inst();
    explicit DBMain(const QString &path);
    // Closes the database before it releases the tables, newest first.
    ~DBMain() override;

    std::shared_ptr<ConfigurationTable> configurationTable() const { return m_configuration; }
    std::shared_ptr<MachineTable> machineTable() const { return m_machines; }
    std::shared_ptr<SettingsTable> settingsTable() const { return m_settings; }
    std::shared_ptr<MaterialFolderTable> materialFolderTable() const { return m_materialFolders; }
    std::shared_ptr<SubfoldersTable> materialSubfoldersTable() const { return m_materialSubfolders; }
    std::shared_ptr<JobTable> jobTable() const { return m_jobs; }
    std::shared_ptr<JobDataTable> jobDataTable() const { return m_jobData; }
    std::shared_ptr<JobFoldersTable> jobFoldersTable() const { return m_jobFolders; }
    std::shared_ptr<SubfoldersTable> jobSubfoldersTable() const { return m_jobSubfolders; }
    std::shared_ptr<JobTable> newJobTable() const { return m_newJobs; }

private:
    // The body is in dbmain.cpp, so the template can be instantiated only there.
    template <typename T>
    std::shared_ptr<T> create(const QString &name);

    std::shared_ptr<ConfigurationTable> m_configuration;
    std::shared_ptr<MachineTable> m_machines;
    std::shared_ptr<SettingsTable> m_settings;
    std::shared_ptr<MaterialFolderTable> m_materialFolders;
    std::shared_ptr<SubfoldersTable> m_materialSubfolders;
    std::shared_ptr<JobTable> m_jobs;
    std::shared_ptr<JobDataTable> m_jobData;
    std::shared_ptr<JobFoldersTable> m_jobFolders;
    std::shared_ptr<SubfoldersTable> m_jobSubfolders;
    std::shared_ptr<JobTable> m_newJobs;
};
