#include "common/printing/printinghelper.h"

#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/printing/leftouttold.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/qmlmodels/qmldatabasemodel.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparserthread.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/utilities/point/pointcomparison.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QQmlContext>

#include <algorithm>

PrintingHelper *PrintingHelper::inst()
{
    static PrintingHelper instance;
    return &instance;
}

void PrintingHelper::registerToQml(QQmlContext *context)
{
    if (context)
        context->setContextProperty("printing", this);
}

void PrintingHelper::connectModels(std::shared_ptr<QObject> previewManager,
                                   std::shared_ptr<QmlDatabaseModel> jobListModel)
{
    m_previewManager = std::move(previewManager);
    m_jobListModel = std::move(jobListModel);
    if (auto jobData = DBMain::inst().jobDataTable()) {
        connect(jobData.get(), &JobDataTable::dataRetreivedForHunting, this,
                &PrintingHelper::jobDataRetreivedForHunting, Qt::UniqueConnection);
        connect(jobData.get(), &JobDataTable::dataRetreivalFailed, this, &PrintingHelper::jobDataRetreivingFailed,
                Qt::UniqueConnection);
    }
}

void PrintingHelper::updateJobInfoForPrint(int jobId, std::shared_ptr<JobTable> jobTable, bool requestPrint)
{
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    const int machineId = machine ? machine->get("ID").toInt() : -1;
    if (requestPrint) {
        requestPrintOn(jobId, jobTable, machineId);
        return;
    }
    DBMain &db = DBMain::inst();
    auto settings = db.settingsTable();
    if (!jobTable || !settings || !jobTable->selectFirst("ID", jobId, WHERE_EQUAL)) {
        qCritical() << "Could not update job information, job no longer exists:" << jobId
                    << (jobTable ? jobTable->name() : QString());
        return;
    }
    if (recordPrint(jobId, jobTable, machineId))
        emit currentJobInfoHasChanged(jobTable->combine({jobTable, settings}));
}

void PrintingHelper::requestPrintOn(int jobId, std::shared_ptr<JobTable> jobTable, int machineId)
{
    DBMain &db = DBMain::inst();
    auto settings = db.settingsTable();
    if (!jobTable || !settings || !jobTable->selectFirst("ID", jobId, WHERE_EQUAL)) {
        qCritical() << "Could not update job information, job no longer exists:" << jobId
                    << (jobTable ? jobTable->name() : QString());
        // The operator asked for this print: nothing starts, and they learn why.
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The job could not be printed because it is no longer in the database. Another program may have "
               "removed it meanwhile.")
                + QStringLiteral("\n\n") + tr("If this error persists, contact Talvex Support."),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    settings->selectFirst("ID", jobTable->get("SettingsID"), WHERE_EQUAL);
    QMap<QString, QString> global = Table::xmlStringToStringMap(settings->get("GlobalSettings").toString());
    const QTransform transform = Table::xmlStringToTransform(global.value("transform"));
    // The print itself (its date, the job's and the machine's history) is
    // recorded by the sender once the machine has received the job whole,
    // and only then is the stored placement used up: a print that does not
    // arrive leaves the placement for the next one.
    // The operator who was told, as the job opened, of the parts its drawing
    // could not be read with is not told again by the print.
    emit requestJobPrint(jobId, machineId, transform, m_jobListModel ? m_jobListModel->tableName() : QString(),
                         LeftOutTold::toldOf(jobTable->get("JobDataID").toInt()));
}

bool PrintingHelper::recordPrint(int jobId, std::shared_ptr<JobTable> jobTable, int machineId,
                                 const QString &printedName)
{
    return recordPrintAsPrinted(jobId, jobTable, machineId, printedName, {}, nullptr, QString());
}

bool PrintingHelper::recordPrintAsPrinted(int jobId, const std::shared_ptr<JobTable> &jobTable, int machineId,
                                          const QString &printedName,
                                          const std::function<bool(const EntryStructure &)> &holdsThePrinted,
                                          bool *savedAnew, const QString &sentProcessSettings)
{
    if (savedAnew)
        *savedAnew = false;
    DBMain &db = DBMain::inst();
    auto settings = db.settingsTable();
    // The record's rows (the printed settings, their copy the job goes on
    // with, the job's row, the machine's history) are written as one or not
    // at all: a full disk or a database held by the other program leaves
    // the job as it was, never pointing at settings that were not written.
    StoreTransaction store(db);
    if (!store.begin()) {
        qCritical() << "The print of job" << jobId
                    << "could not be recorded: the database is held by another program or not open";
        return false;
    }
    const auto refused = [&](const char *what) {
        store.abandon();
        qCritical() << "The print of job" << jobId << "could not be recorded:" << what;
        // The current rows show the job as it is stored again, not the ids
        // of rows that were rolled back.
        if (jobTable->selectFirst("ID", jobId, WHERE_EQUAL))
            settings->selectFirst("ID", jobTable->get("SettingsID"), WHERE_EQUAL);
        return false;
    };
    if (!jobTable || !settings || !jobTable->selectFirst("ID", jobId, WHERE_EQUAL)) {
        qCritical() << "Could not record the print, job no longer exists:" << jobId
                    << (jobTable ? jobTable->name() : QString());
        return false;
    }
    // A job renamed while its print waited is in the history as it printed.
    const QString jobName = printedName.isNull() ? jobTable->get("Name").toString() : printedName;
    if (!settings->selectFirst("ID", jobTable->get("SettingsID"), WHERE_EQUAL)) {
        qCritical() << "Could not record the print, the job's settings are gone:" << jobId;
        return false;
    }
    // Saved anew by the other program since the print was read: the row is
    // no longer what the machine got, and is not made the print's record.
    if (holdsThePrinted && !holdsThePrinted(settings->structure())) {
        store.abandon();
        if (savedAnew)
            *savedAnew = true;
        return false;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    settings->set("PrintDate", now);
    // The print has used the stored placement up: neither the print's record
    // nor the job's next settings keep it.
    QMap<QString, QString> global = Table::xmlStringToStringMap(settings->get("GlobalSettings").toString());
    QStringList recorded{"PrintDate"};
    if (!global.value("transform").isEmpty()) {
        global["transform"] = QString();
        settings->set("GlobalSettings", Table::stringMapToXmlString(global));
        recorded << "GlobalSettings";
    }
    // The print's record holds the processes the machine got where the print
    // made them other than stored; the job goes on with its own.
    const QString storedProcesses = settings->get("ProcessSettings").toString();
    if (!sentProcessSettings.isEmpty() && sentProcessSettings != storedProcesses) {
        settings->set("ProcessSettings", sentProcessSettings);
        recorded << "ProcessSettings";
    }
    // Each row gets only what the print records: the rest stays as stored,
    // whatever the other program wrote since it was read here.
    if (!settings->save(settings->structure().idAnd(recorded)))
        return refused("the printed settings were not written");
    jobTable->set("Printed", now);
    // A history damaged part way is left as stored: written back, it would
    // keep only the prints read before the damage.
    bool whole = true;
    auto history = Table::xmlStringToStringPairList(jobTable->get("SettingsHistory").toString(), &whole);
    if (!whole)
        return refused("the job's settings history cannot be read whole; it is left as stored");
    history.append({QString::number(machineId), settings->get("ID").toString()});
    jobTable->set("SettingsHistory", Table::stringPairListToXmlString(history));
    const int printedSettingsId = settings->get("ID").toInt();
    settings->set("ProcessSettings", storedProcesses);
    const int newId = settings->addEntry();
    if (newId <= 0)
        return refused("the job's new settings were not written");
    jobTable->set("SettingsID", QString::number(newId));
    settings->set("ID", newId);
    settings->set("SortID", newId);
    if (!jobTable->save(jobTable->structure().idAnd({"Printed", "SettingsHistory", "SettingsID"})))
        return refused("the job's row was not written");
    std::shared_ptr<MachineTable> machines = db.machineTable();
    EntryStructure machineBefore;
    if (machines && machineId >= 0 && machines->selectFirst("ID", machineId, WHERE_EQUAL)) {
        machineBefore = machines->structure();
        if (!machines->recordPrintedJob(jobId, printedSettingsId, jobName))
            return refused("the machine's print history was not written");
    } else {
        machines.reset();
    }
    if (!store.commit())
        return refused("the database did not take it");
    // The machine list's item of the printing machine shows its new history.
    if (machines)
        Machines::inst().refreshMachine(machineId, machineBefore, machines->structure());
    emit requestUpdateMachineHistory();
    emit requestUpdateJobListIfPrintDateSort();
    return true;
}

bool PrintingHelper::recordPrintOfRemovedJob(int jobId, const QString &jobName, EntryStructure printedSettings,
                                             int machineId)
{
    DBMain &db = DBMain::inst();
    const auto settings = db.settingsTable();
    const std::shared_ptr<MachineTable> machines = db.machineTable();
    if (!settings || !machines || printedSettings.isEmpty())
        return false;
    StoreTransaction store(db);
    if (!store.begin()) {
        qCritical() << "The print of the removed job" << jobId
                    << "could not be recorded: the database is held by another program or not open";
        return false;
    }
    const auto refused = [&](const char *what) {
        store.abandon();
        qCritical() << "The print of the removed job" << jobId << "could not be recorded:" << what;
        return false;
    };
    if (!machines->selectFirst("ID", machineId, WHERE_EQUAL))
        return refused("its machine is gone");
    // The printed settings as a print records them: dated, the placement
    // used up.
    printedSettings.set("PrintDate", QDateTime::currentSecsSinceEpoch());
    QMap<QString, QString> global = Table::xmlStringToStringMap(printedSettings.get("GlobalSettings").toString());
    if (!global.value("transform").isEmpty()) {
        global["transform"] = QString();
        printedSettings.set("GlobalSettings", Table::stringMapToXmlString(global));
    }
    const int settingsId = settings->add(printedSettings);
    if (settingsId <= 0)
        return refused("the printed settings were not written");
    const EntryStructure machineBefore = machines->structure();
    if (!machines->recordPrintedJob(jobId, settingsId, jobName))
        return refused("the machine's print history was not written");
    if (!store.commit())
        return refused("the database did not take it");
    Machines::inst().refreshMachine(machineId, machineBefore, machines->structure());
    emit requestUpdateMachineHistory();
    return true;
}

void PrintingHelper::jobDataRetreivedForHunting(int jobId, int, EntryStructure jobDataEntry, int selectedPage)
{
    const QByteArray bytes = jobDataEntry.get("JobData").toByteArray();
    auto doc = std::make_shared<SvgDoc>();
    auto *parser = new SvgParserThread(doc, bytes, QTransform());
    parser->deleteWhenFinished();
    // The marks are looked for here, on the GUI thread, where the job's
    // settings are read (the database belongs to this thread).
    connect(
        parser, &SvgParserThread::parsingFinished, this,
        [this, jobId, selectedPage](std::shared_ptr<SvgDoc> parsed, QByteArray) {
            finishJobDataRetreivedForHunting(jobId, parsed, selectedPage);
        },
        Qt::QueuedConnection);
    // Short of file descriptors the reader waits to start (a thread that
    // finds none ends the program): the marks are looked for once the
    // drawing can be read, and the operator hears why it takes so long.
    const QPointer<SvgParserThread> waiting(parser);
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the drawing reader of a registration mark hunt");
    start.wanted = [waiting] { return !waiting.isNull(); };
    start.start = [waiting] { ThreadStartWait::startThread(waiting); };
    start.stillShort = [] {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The registration marks cannot be looked for yet: the system is short of resources. They are looked "
               "for as soon as the job can be read."));
        return true;
    };
    ThreadStartWait::start(this, std::move(start));
}

void PrintingHelper::finishJobDataRetreivedForHunting(int jobId, std::shared_ptr<SvgDoc> doc, int selectedPage)
{
    if (!doc)
        return;
    // The job's settings as they are now: the table's current row may have
    // moved to another job while the drawing was read.
    DBMain &db = DBMain::inst();
    auto settings = db.settingsTable();
    if (auto jobs = db.jobTable(); !settings || !jobs || !jobs->selectFirst("ID", jobId, WHERE_EQUAL)
                                   || !settings->selectFirst("ID", jobs->get("SettingsID"), WHERE_EQUAL)) {
        qCritical() << "The job to hunt registration marks for is no longer in the database:" << jobId;
        settings.reset();
    }
    const QMap<QString, QString> global =
        settings ? Table::xmlStringToStringMap(settings->get("GlobalSettings").toString()) : QMap<QString, QString>();
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        settings ? settings->get("ProcessSettings").toString() : QString(), doc, nullptr, false);
    const int page = std::max(selectedPage, 0);
    const std::set<SNode *> marks = QmlStructureProcess::registrationNodes(processes, page);
    if (doc->getPageCount() > 1 && selectedPage == -1) {
        MessageDialog::inst()->showSynchronousMessage(QMessageBox::Critical, tr("Print Error"),
                                                      tr("Cannot quick print a multi-paged Pexo job."));
        return;
    }
    QString failure;
    const std::vector<QPointF> points = GetPathsWorker::computePaths(doc, selectedPage, marks, &failure);
    if (!failure.isEmpty()) {
        MessageDialog::inst()->showModalMessage(QMessageBox::Critical, DataWorker::abortTitle(),
                                                DataWorker::abortNotice(failure), false, QDialogButtonBox::Ok,
                                                QDialogButtonBox::Ok);
        return;
    }
    double radius = global.value("registrationSize").toDouble() * 0.5;
    if (MathUtil::fuzzyLessOrEqual(radius, 0))
        radius = 0.125;
    const double sx = doc->scaleX();
    const double sy = doc->scaleY();
    std::vector<QPointF> inches;
    for (const QPointF &p : points)
        inches.emplace_back(p.x() / sx, p.y() / sy);
    if (!huntForRegistrationMarks(jobId, inches, inches, sx, sy, radius))
        qCritical() << "Hunting was unsuccessful!";
}

void PrintingHelper::jobDataRetreivingFailed(int jobDataId)
{
    qCritical() << "Job data could not be retrieved:" << jobDataId;
    emit jobDataRetreivalFailed();
}

std::vector<QPointF> PrintingHelper::orderMarks(std::vector<QPointF> marks)
{
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        const QPointF anchor = marks[i];
        std::stable_sort(marks.begin() + long(i) + 1, marks.end(), [&](const QPointF &a, const QPointF &b) {
            return PointComparison::distanceSquared(anchor, a) < PointComparison::distanceSquared(anchor, b);
        });
    }
    return marks;
}

void PrintingHelper::huntForTransformedRegistrationMarks(int jobId, double registrationDiameter, QPointF svgResolution,
                                                         QPointF camMark1, QPointF camMark2, QPointF jobMark1,
                                                         QPointF jobMark2, std::vector<QPointF> jobRegistrationMarks)
{
    const std::vector<QPointF> ordered = orderMarks(std::move(jobRegistrationMarks));
    const QTransform transform = PointComparison::transformFromTwoPointPairs(jobMark1, jobMark2, camMark1, camMark2);
    std::vector<QPointF> guesses;
    for (const QPointF &p : ordered)
        guesses.push_back(transform.map(p));
    double radius = registrationDiameter * 0.5;
    if (MathUtil::fuzzyLessOrEqual(radius, 0))
        radius = 0.125;
    qDebug() << "Hunting for transformed registration marks:" << jobId;
    if (!huntForRegistrationMarks(jobId, guesses, ordered, svgResolution.x(), svgResolution.y(), radius))
        qCritical() << "Hunting was unsuccessful!";
}

bool PrintingHelper::marksOnTable(const std::vector<QPointF> &marks, double radius, const QSizeF &table)
{
    QRectF bounds;
    for (const QPointF &p : marks) {
        const QRectF square(p.x() - radius, p.y() - radius, 2 * radius, 2 * radius);
        bounds = bounds.isNull() ? square : bounds.united(square);
    }
    return !(bounds.left() < 0 || bounds.top() < 0 || bounds.right() > table.width() ||
             bounds.bottom() > table.height());
}

bool PrintingHelper::huntForRegistrationMarks(int jobId, std::vector<QPointF> cameraMarks,
                                              std::vector<QPointF> jobMarks, double resolutionX, double resolutionY,
                                              double radius)
{
    if (cameraMarks.empty() || jobMarks.empty()) {
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Registration Marks Error"),
                                           tr("There are no registration marks to hunt for."));
        return false;
    }
    for (const QPointF &p : cameraMarks)
        qDebug() << "Registration mark location:" << p;
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    const QSizeF table = machine ? machine->currentTableSize() : QSizeF();
    if (!marksOnTable(cameraMarks, radius, table)) {
        MessageDialog::inst()->showModalMessage(
            QMessageBox::Critical, tr("Registration Marks Error"),
            tr("There are registration marks that are outside of the machine table or are too close to the edge. "
               "The current job has been canceled to prevent the machine from crashing."));
        return false;
    }
    const QList<QPointF> cameraList(cameraMarks.begin(), cameraMarks.end());
    const QList<QPointF> jobList(jobMarks.begin(), jobMarks.end());
    const int series = machine ? int(Machine::driverFromType(machine->machineType())) : -1;
    // A machine whose camera is switched on in its settings but which has
    // no camera system to hunt with: no hunt would start, and the hunting
    // dialog would wait for it with the job never printed.
    const bool bySorvekVision = series == 0 && machineCanHunt(machine->machineType());
    const bool byProtoVision = machine && series != 0 && machine->isSorvekRpcMachine();
    if (!bySorvekVision && !byProtoVision) {
        showMachineCanNotHuntMessage();
        return false;
    }
    if (bySorvekVision)
        emit huntForCirclesSorvekVision(dynamic_cast<Sorvek *>(machine.get()), jobId, cameraList, jobList, resolutionX,
                                        resolutionY, radius);
    else
        emit huntForCirclesProtoVision(jobId, jobList, cameraList, resolutionX, resolutionY, radius);
    emit openHuntingDialog();
    return true;
}

bool PrintingHelper::machineCanHunt(Machine::MachineType machineType)
{
    switch (int(Machine::driverFromType(machineType))) {
    case 0: return machineType == Machine::SORVEK_32_R7 || machineType == Machine::SORVEK_40_R7;
    case 1:
    case 2:
    case 3: return false;
    default: return true;
    }
}

void PrintingHelper::showMachineCanNotHuntMessage()
{
    MessageDialog::inst()->showSynchronousMessage(
        QMessageBox::Critical, tr("Incompatible Machine"),
        tr("The current laser system is not able to hunt for registration marks. The current job has been canceled "
           "to prevent further issues."));
}
