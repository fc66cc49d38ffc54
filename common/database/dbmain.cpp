#include "common/database/dbmain.h"

#include "common/database/configurationtable.h"
#include "common/database/databasenames.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobfolderstable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/materialfoldertable.h"
#include "common/database/settingstable.h"
#include "common/database/subfolderstable.h"

DBMain &DBMain::inst()
{
    static DBMain *instance = new DBMain(DatabaseNames::jobDatabasePath());
    return *instance;
}

template <typename T>
std::shared_ptr<T> DBMain::create(const QString &name)
{
    auto t = makeTable<T>(database(), name);
    appendTable(t);
    return t;
}

DBMain::DBMain(const QString &path) : DatabaseManager(path)
{
    // A file with tables of which none is this program's is another
    // program's; one whose Configuration row cannot hold the version is
    // damaged. Either is left as it is.
    refuseForeignSchema({QStringLiteral("Configuration"), QStringLiteral("Machines"), QStringLiteral("Settings"),
                         QStringLiteral("Jobs"), QStringLiteral("JobData"), QStringLiteral("NewJobs"),
                         QStringLiteral("MaterialFolders"), QStringLiteral("MaterialCategories"),
                         QStringLiteral("JobFolders"), QStringLiteral("JobCategories")},
                        QStringLiteral("Configuration"), {QStringLiteral("ID"), QStringLiteral("Version")});
    // The job manager, the dashboard and outside readers use the file at once.
    useWriteAheadLog();
    m_configuration = create<ConfigurationTable>(QStringLiteral("Configuration"));
    m_machines = create<MachineTable>(QStringLiteral("Machines"));
    m_settings = create<SettingsTable>(QStringLiteral("Settings"));
    m_materialFolders = create<MaterialFolderTable>(QStringLiteral("MaterialFolders"));
    m_materialSubfolders = create<SubfoldersTable>(QStringLiteral("MaterialSubfolders"));
    m_jobs = create<JobTable>(QStringLiteral("Jobs"));
    m_jobData = create<JobDataTable>(QStringLiteral("JobData"));
    m_jobFolders = create<JobFoldersTable>(QStringLiteral("JobFolders"));
    m_jobSubfolders = create<SubfoldersTable>(QStringLiteral("JobSubfolders"));
    m_newJobs = create<JobTable>(QStringLiteral("NewJobs"));
}

DBMain::~DBMain()
{
    close(); // while the tables are still known, so that they let go first
    m_newJobs.reset();
    m_jobSubfolders.reset();
    m_jobFolders.reset();
    m_jobData.reset();
    m_jobs.reset();
    m_materialSubfolders.reset();
    m_materialFolders.reset();
    m_settings.reset();
    m_machines.reset();
    m_configuration.reset();
    while (!m_tables.empty())
        m_tables.pop_back();
}
