#pragma once

#include "common/database/database_entrystructure.h"
#include "common/machine-control/machines/machine.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class JobTable;
class QQmlContext;
class QmlDatabaseModel;
class Sorvek;
class SvgDoc;

// The job manager's start of a print: takes the job's placement out of its
// settings and emits the print request (the sender records the print once
// the machine has it);
// for jobs with registration marks it first has the camera system hunt them.
// Visible to QML as "printing".
class PrintingHelper : public QObject
{
    Q_OBJECT

public:
    static PrintingHelper *inst();
    void registerToQml(QQmlContext *context);
    void connectModels(std::shared_ptr<QObject> previewManager, std::shared_ptr<QmlDatabaseModel> jobListModel);

    // Nearest-neighbour chain of the marks, the first one first.
    static std::vector<QPointF> orderMarks(std::vector<QPointF> marks);
    // Whether the marks with their search squares lie on the table.
    static bool marksOnTable(const std::vector<QPointF> &marks, double radius, const QSizeF &table);

signals:
    void huntForCirclesSorvekVision(Sorvek *machine, int jobId, const QList<QPointF> &targets,
                                    const QList<QPointF> &pointsToCompare, double resolution, double jobResolution,
                                    double targetRadius);
    void huntForCirclesProtoVision(int jobId, const QList<QPointF> &inputPoints, const QList<QPointF> &initialGuesses,
                                   double xResolution, double yResolution, double targetRadius);
    void openHuntingDialog();
    void jobDataRetreivalFailed();
    // `leftOutToldOf`: the digest of the job's drawing whose left-out parts
    // the operator was told of as it opened (see LeftOutTold); empty if none.
    void requestJobPrint(int jobId, int machineId, QTransform transform, QString jobsTableName,
                         QByteArray leftOutToldOf);
    void currentJobInfoHasChanged(EntryStructure entry);
    void requestUpdateMachineHistory();
    void requestUpdateJobListIfPrintDateSort();

public slots:
    void huntForTransformedRegistrationMarks(int jobId, double registrationDiameter, QPointF svgResolution,
                                             QPointF camMark1, QPointF camMark2, QPointF jobMark1, QPointF jobMark2,
                                             std::vector<QPointF> jobRegistrationMarks);
    bool huntForRegistrationMarks(int jobId, std::vector<QPointF> cameraRegistrationMarksInInches,
                                  std::vector<QPointF> jobRegistrationMarksInInches, double resolutionX,
                                  double resolutionY, double registrationMarkRadius);
    void updateJobInfoForPrint(int jobId, std::shared_ptr<JobTable> jobTable, bool requestPrint);
    // The print of the job asked for on that machine (the one chosen when
    // the operator asked, which may no longer be the current one).
    void requestPrintOn(int jobId, std::shared_ptr<JobTable> jobTable, int machineId);
    // Records a print that reached the machine: the print date, the job's
    // settings snapshot and history, the machine's job history, all written
    // as one. False, with nothing of it stored, when the job is gone or the
    // database did not take the record (a full disk, held by the other
    // program). The machine's history names the print `printedName`, the
    // name the job was printed under; when that is null, the job's name now.
    bool recordPrint(int jobId, std::shared_ptr<JobTable> jobTable, int machineId,
                     const QString &printedName = QString());
    // Records a print of a job removed from its list while the print waited:
    // the machine's job history gets it, with a copy of the settings it was
    // printed with (`printedSettings`, a row of the settings table as read
    // for the print), as the history of a job removed once printed keeps it.
    bool recordPrintOfRemovedJob(int jobId, const QString &jobName, EntryStructure printedSettings, int machineId);
    void jobDataRetreivedForHunting(int jobId, int jobDataId, EntryStructure jobDataEntry, int selectedPage);
    void finishJobDataRetreivedForHunting(int jobId, std::shared_ptr<SvgDoc> doc, int selectedPage);
    void jobDataRetreivingFailed(int jobDataId);
    bool machineCanHunt(Machine::MachineType machineType);
    void showMachineCanNotHuntMessage();

public:
    // recordPrint, with `holdsThePrinted` asked under the record's write lock
    // whether the job's settings row is still the one printed: when it is
    // not (saved anew meanwhile), nothing is recorded, false is returned and
    // `savedAnew` is set. A `sentProcessSettings` that is not empty is the
    // process list the machine got, recorded in place of the stored one
    // (the job's next settings keep the stored one).
    bool recordPrintAsPrinted(int jobId, const std::shared_ptr<JobTable> &jobTable, int machineId,
                              const QString &printedName,
                              const std::function<bool(const EntryStructure &)> &holdsThePrinted, bool *savedAnew,
                              const QString &sentProcessSettings);

private:
    PrintingHelper() = default;

    std::shared_ptr<QObject> m_previewManager;
    std::shared_ptr<QmlDatabaseModel> m_jobListModel;
};
