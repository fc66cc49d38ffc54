#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/rotarytypes.h"

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <memory>
#include <set>
#include <vector>

class SNode;
class SvgDoc;
class StampFilter;
class QPainterPath;
namespace BezierTools {
class PathGroup;
}

// Settings lookup against machine defaults and limits, raster job kinds,
// laser source, rotary, resolution, page geometry, PackBits compression and
// the stamp filter: one rule each, shared by every part of the print pipeline.
namespace PrintGeneration {

using Map = QMap<QString, QString>;

QString settingValue(const Map &map, const QString &key, const QString &defaultValue);
QString nonNegativeSetting(const Map &map, const QString &key, const QString &defaultValue);

int rasterType(const Map &jobMap, int machineType);
bool isStampOr3D(const Map &jobMap, int machineType);
bool usesStampFence(const Map &jobMap, int machineType, bool legacy);
int ditherType(const Map &jobMap, const Map &processMap, int machineType, bool legacy);
QString laserTypeText(const Map &processMap, const QString &laserOverride);
int laserType(const Map &processMap, const QString &laserOverride);
bool rotaryEnabled(const Map &jobMap, int machineType);
RotaryTypes::Rotary_Types rotaryType(const Map &jobMap, int machineType);
bool isThreeJawRotary(const Map &jobMap, int machineType);
// The job's centering point: 0 none, 1 custom, 2 to 10 the points of its box.
int centeringPoint(const Map &jobMap);
// Whether the job asks for auto focus.
bool autoFocusOn(const Map &jobMap);
bool engraveUnidirectional(const Map &map, int machineType);
bool rasterOrder(const Map &jobMap, const Map &processMap, int machineType);

// The machine default of a process key for the process map's type.
QString processDefault(const QString &key, const Map &processMap, int machineType);
double speedSetting(const QString &key, const Map &processMap, int machineType, int rotaryType,
                    double rotaryDiameter, int laserType);
double powerSetting(const QString &key, const Map &processMap, int machineType);
double frequencySetting(const QString &key, const Map &processMap, int machineType, const LaserPairList &lasers);
double limitSpeed(double value, double defaultValue, int machineType, int rotaryType, double rotaryDiameter,
                  int laserType);
double limitHatchSpeed(double value, double defaultValue, int machineType, int rotaryType, double rotaryDiameter,
                       int laserType, int hatchType, double hatchAngle);
double limitPower(double value, double defaultValue, int machineType);
double limitFrequency(double value, double defaultValue, int machineType, const LaserPairList &lasers);
// A waveform as the machine's sources run it.
int limitWaveform(int waveform, const LaserPairList &lasers);
// A hatch pattern's angle (degrees) and spacing (inches) as the machine
// hatches it and is told.
double limitHatchAngle(double degrees);
double limitHatchSpacing(double inches, int machineType);
double frequencyFromPercent(double percent);
double rotaryDiameter(const Map &jobMap, int machineType);
double vectorSpeed(const Map &jobMap, const Map &processMap, int machineType, int laserType);
int resolutionValue(const Map &jobMap, const Map &processMap, int machineType);
QPointF resolution(const Map &jobMap, const Map &processMap, int machineType);

QRectF jobRect(const std::shared_ptr<SvgDoc> &document, int page, const Map &jobMap, int machineType, bool legacy,
               bool useFilter, const std::set<SNode *> &nodes);
QSizeF extentInInches(const std::shared_ptr<SvgDoc> &document, const QRectF &rect);
QPointF getSvgToEngraveScale(const std::shared_ptr<SvgDoc> &document, const QPointF &resolution);
QTransform svgToEngraveTransform(const std::shared_ptr<SvgDoc> &document, const QPointF &resolution);
// Scales path groups from document units to device units in place.
void scaleToEngrave(std::vector<BezierTools::PathGroup> &groups, const std::shared_ptr<SvgDoc> &document,
                    const QPointF &resolution);
bool recenterPagesForTableChange(const std::shared_ptr<SvgDoc> &document, int oldType, int newType,
                                 const QSizeF &oldTable, const QSizeF &newTable);

std::vector<unsigned char> packBitsCompress(const std::vector<unsigned char> &input);

std::shared_ptr<StampFilter> createStampFilter(const Map &jobMap, const Map &processMap, const QPainterPath &fence,
                                               const QTransform &transform, int machineType, int ditherType);

} // namespace PrintGeneration
