#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/processtypes.h"
#include "common/hatchingtypes.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QObject>
#include <QSizeF>
#include <QVariant>

class QQmlContext;

// The material test-grid generator: default values of the varied settings,
// the grid's artwork for the dialog's preview, and the generation of a test
// job on a worker thread. QML reads its enumerations through the
// uncreatable type "QmlSettingsGen" 1.0 and the instance as "settings_gen".
class SettingsGenerator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class VaryType {
        Speed = 0,
        Power = 1,
        Freq = 2,
        Resolution = 3,
        Thickness = 4,
        Dithering = 5,
        GrayValue = 6,
        Waveform = 7,
        HatchSpacing = 8,
        HatchAngle = 9,
        HatchPasses = 10,
    };
    Q_ENUM(VaryType)

    enum class VaryAxis {
        AxisX = 0,
        AxisY = 1,
    };
    Q_ENUM(VaryAxis)

    static SettingsGenerator &inst();
    static void registerToQml(QObject *generator, QQmlContext *context);

    // The request of a test grid (lengths in inches, converted to mm).
    static QJsonDocument buildRequest(Machine::MachineType machineType, const QString &jobName, bool autoFocusOn, int autoFocusType,
                                      ProcessTypes::Type processType, int cycles, double globalResolution, bool vectorGrid,
                                      bool unidirectional, HatchingTypes::Hatch_Types hatchType, int laserType, VaryType varyX,
                                      const QVariant &minX, const QVariant &maxX, VaryType varyY, const QVariant &minY,
                                      const QVariant &maxY, const QVariant &remainingSettings, double elementSizeX,
                                      double elementSizeY, double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY);
    static QJsonValue axisValue(VaryAxis axis, VaryType vary, const QVariant &min, const QVariant &max, int count);
    static QJsonValue constantValue(VaryType vary, const QVariant &value);
    static QString varyTypeString(VaryType vary);
    static QString processTypeString(ProcessTypes::Type processType);
    // Why a grid of these counts and lengths (inches) does not fit a table
    // of `fieldSize` when placed at `anchor`, told in the operator's unit
    // (`unitType`: 0 inches, 1 centimetres, 2 millimetres); "" when it fits.
    static QString tableRefusal(QSizeF fieldSize, int anchor, double elementSizeX, double elementSizeY, double gridSpacingX,
                                double gridSpacingY, int gridCountX, int gridCountY, int unitType);

signals:
    void settingsGenerationSucceeded(int jobId);
    void settingsGenerationNotStored();
    // No grid was made of the request; the engine's text says why.
    void settingsGenerationFailed(const QString &error);

public slots:
    static double defaultValueForVaryType(SettingsGenerator::VaryType vary, Machine::MachineType machineType,
                                          ProcessTypes::Type processType);
    QString getArtwork(Machine::MachineType machineType, const QString &jobName, bool autoFocusOn, int autoFocusType,
                       ProcessTypes::Type processType, int cycles, double globalResolution, bool vectorGrid, bool unidirectional,
                       HatchingTypes::Hatch_Types hatchType, int laserType, SettingsGenerator::VaryType varyX, const QVariant &minX,
                       const QVariant &maxX, SettingsGenerator::VaryType varyY, const QVariant &minY, const QVariant &maxY,
                       const QVariant &remainingSettings, double elementSizeX, double elementSizeY, double gridSpacingX,
                       double gridSpacingY, int gridCountX, int gridCountY);
    // Why no grid would be made of these values, or "" when one is: a grid
    // past the machine's table (the field it is made for, placed at
    // `anchor`), or the settings engine's own checks (ranges, steps, hatch
    // lines, the machine's limits). The dialog holds Save on a grid that
    // would be refused only after it has closed. `grid` holds the arguments
    // of getArtwork after the machine type, in their order.
    QString refusal(Machine::MachineType machineType, QSizeF fieldSize, int anchor, const QVariantList &grid);
    void generate(Machine::MachineType machineType, QSizeF fieldSize, const QString &jobName, bool autoFocusOn, int autoFocusType,
                  int folderId, int subfolderId, int anchor, ProcessTypes::Type processType, int cycles, double globalResolution,
                  bool vectorGrid, bool unidirectional, HatchingTypes::Hatch_Types hatchType, int laserType,
                  SettingsGenerator::VaryType varyX, const QVariant &minX, const QVariant &maxX, SettingsGenerator::VaryType varyY,
                  const QVariant &minY, const QVariant &maxY, const QVariant &remainingSettings, double elementSizeX,
                  double elementSizeY, double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY);
};

// The generation of one test job, run by the generate slot; filled in by the
// library that holds the worker (it needs the drawing and job libraries,
// which lie above this one). Without it, generation logs that it is not
// available and reports no job.
using SettingsGenerationStarter = void (*)(SettingsGenerator *generator, Machine::MachineType machineType, QSizeF fieldSize,
                                           int folderId, int subfolderId, int anchor, const QJsonDocument &request,
                                           ProcessTypes::Type processType, double elementSizeX, double elementSizeY,
                                           double gridSpacingX, double gridSpacingY, int gridCountX, int gridCountY);
void installSettingsGenerationStarter(SettingsGenerationStarter starter);
