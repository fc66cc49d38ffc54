#pragma once

#include "common/database/database_entrystructure.h"
#include "common/machine-control/machines/machine.h"
#include "common/processtypes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSizeF>
#include <QThread>

#include <atomic>
#include <memory>

class QmlStructureProcess;
class SettingsGenerator;
class SvgDoc;

// One test-grid generation away from the GUI thread: asks the settings
// engine for the grid's settings and artwork, turns them into the rows of a
// new job, saves them and reports the job's id. Deletes itself when its
// thread has finished.
class SettingsGeneratorWorker : public QThread
{
    Q_OBJECT

public:
    struct GeneratedSettings
    {
        bool success = false;
        QByteArray svgData;
        EntryStructure jobEntry;
        EntryStructure jobDataEntry;
        EntryStructure settingsEntry;
        QString error; // why nothing was generated
    };

    SettingsGeneratorWorker(Machine::MachineType machineType, QSizeF fieldSize, int folderId, int subfolderId, int anchor,
                            const QJsonDocument &request, ProcessTypes::Type processType, double elementSizeX, double elementSizeY,
                            double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY);
    ~SettingsGeneratorWorker() override;

    GeneratedSettings generateDatabaseEntries(const QString &request, const Machine::MachineType machineType);
    int saveDatabaseEntries(const GeneratedSettings &settings);
    static void processFilter(const QJsonObject &filter, const std::shared_ptr<QmlStructureProcess> &process,
                              const std::shared_ptr<const SvgDoc> &document, const int page);

    // Fills the generator's hook: generate starts a worker.
    static void installAsStarter();
    // Generations asked for and not yet ended (stored, refused or failed):
    // the program does not end before them, or the grid the operator saved
    // would be lost, or its rows stored in part.
    static int running();

signals:
    void settingsGenerationSucceeded(int jobId);
    // The grid was generated but its job could not be stored (the database
    // held by the other program, the disk full).
    void settingsGenerationNotStored();
    // The engine made no grid of the request (its text says why).
    void settingsGenerationFailed(const QString &error);

protected:
    void run() override;

private:
    void moveToAnchor(const std::shared_ptr<SvgDoc> &document) const;
    // Why the grid does not fit the machine's table; empty when it does.
    QString notFittingTheTable() const;

    const Machine::MachineType machineType;
    const QSizeF fieldSize;
    const int folderId;
    const int subfolderId;
    const int anchor;
    const QJsonDocument request;
    const ProcessTypes::Type processType;
    const double elementSizeX, elementSizeY;
    const double gridSpacingX, gridSpacingY;
    const int gridCountX, gridCountY;
    // The operator's length unit when the grid was asked for (0 inches,
    // 1 centimetres, 2 millimetres): a refusal tells lengths in it.
    const int unitType;
    // Counted among the running generations until its work has ended.
    std::atomic<bool> counted{true};
};
