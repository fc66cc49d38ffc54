/*
 * Turns the text settings of a job and its process into numbers the chosen machine accepts, and
 * works out page geometry, raster compression and the stamp filter from them. A setting is looked
 * up in a map, replaced by a default where it is missing or unusable, then capped by what Machine
 * reports for the type. The machine's driver number decides whether resolution and raster order
 * come from the job map or the process map. No state is kept between calls, but scaleToEngrave and
 * recenterPagesForTableChange change the path groups or document passed to them.
 */
#include "common/printing/printgeneration.h"

#include "common/machine-control/machines/laser.h"
#include "common/print-generation/settingkeys.h"
#include "common/printing/dithering/stampfilter.h"
#include "common/printing/stampprofile.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/vector/pathgroup.h"
#include "common/utilities/common/mathutil.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PrintGeneration {

namespace {
Machine::MachineType mt(int type)
{
    return static_cast<Machine::MachineType>(type);
}
// The driver number is compared by range further on: 0 to 3 read raster settings from the job map,
// and 2 and 3 take frequencies as percentages.
int driver(int type)
{
    return int(Machine::driverFromType(mt(type)));
}
// Keeps six significant digits, so 33.3333333 becomes "33.3333".
QString g6(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

// The default stands in for a missing key alone. A key stored with an empty text returns that
// empty text, which later reads as the number 0.
QString settingValue(const Map &map, const QString &key, const QString &defaultValue)
{
    const auto it = map.constFind(key);
    return it == map.constEnd() ? defaultValue : it.value();
}

// Returns the stored text itself, so "-5" gives the default while "0" is kept. A text that is no
// number converts to 0 and passes too, which leaves it to the caller's limits.
QString nonNegativeSetting(const Map &map, const QString &key, const QString &defaultValue)
{
    const QString value = settingValue(map, key, defaultValue);
    return value.toDouble() < 0 ? defaultValue : value;
}

int rasterType(const Map &jobMap, int machineType)
{
    // These two machine types ignore the stored raster type and run as type 0, so the stamp and 3D
    // rules built on this function do not apply to them.
    if (machineType == 12 || machineType == 24)
        return 0;
    return settingValue(jobMap, "rasterType", "0").toInt();
}

bool isStampOr3D(const Map &jobMap, int machineType)
{
    const int type = rasterType(jobMap, machineType);
    return type == 1 || type == 2;
}

bool usesStampFence(const Map &jobMap, int machineType, bool legacy)
{
    return rasterType(jobMap, machineType) == 1 && !legacy;
}

// Stamp and 3D jobs override the process's dithering with negative codes. The -2 of a stamp job
// that is not legacy is the code createStampFilter waits for, so the two must change together.
int ditherType(const Map &jobMap, const Map &processMap, int machineType, bool legacy)
{
    const int type = rasterType(jobMap, machineType);
    if (type == 1)
        return legacy ? -1 : -2;
    if (type == 2)
        return -3;
    return settingValue(processMap, "dithering", "0").toInt();
}

// An override wins over the process map. The second empty check is needed because settingValue
// returns a key stored empty as it is.
QString laserTypeText(const Map &processMap, const QString &laserOverride)
{
    if (!laserOverride.isEmpty())
        return laserOverride;
    const QString value = settingValue(processMap, "laserType", "0");
    return value.isEmpty() ? QStringLiteral("0") : value;
}

// A text that is not a whole decimal number, from the map or the override, counts as laser type 0.
int laserType(const Map &processMap, const QString &laserOverride)
{
    bool ok = false;
    const int value = laserTypeText(processMap, laserOverride).toInt(&ok, 10);
    return ok ? value : 0;
}

bool rotaryEnabled(const Map &jobMap, int machineType)
{
    return settingValue(jobMap, "rotaryEnable", "0").toInt() == 1 &&
           (Machine::supportsRimStyleRotary(mt(machineType)) || Machine::supports3JawRotary(mt(machineType)));
}

// A stored 0 prefers the rim rotary and a stored 1 the three-jaw one, each falling back to the
// other kind if the machine lacks it: a stored 1 on a machine with rim support alone gives
// RotaryRim. rotaryEnabled has already required one of the two kinds.
RotaryTypes::Rotary_Types rotaryType(const Map &jobMap, int machineType)
{
    using R = RotaryTypes::Rotary_Types;
    if (!rotaryEnabled(jobMap, machineType))
        return R::RotaryDisabled;
    const bool rim = Machine::supportsRimStyleRotary(mt(machineType));
    const bool jaw = Machine::supports3JawRotary(mt(machineType));
    const int t = settingValue(jobMap, "rotaryType", "0").toInt();
    if (t == 1)
        return jaw ? R::Rotary3Jaw : rim ? R::RotaryRim : R::RotaryDisabled;
    if (t == 0)
        return rim ? R::RotaryRim : jaw ? R::Rotary3Jaw : R::RotaryDisabled;
    // Numbers other than 0 and 1 are passed on as the enum value, without the fallback above.
    return static_cast<R>(t);
}

bool isThreeJawRotary(const Map &jobMap, int machineType)
{
    return rotaryType(jobMap, machineType) == RotaryTypes::Rotary_Types::Rotary3Jaw;
}

int centeringPoint(const Map &jobMap)
{
    // A point of none of the kinds the Advanced page offers (none, custom
    // and the nine points of the job's box) is no centering, as it shows.
    const int point = settingValue(jobMap, "centerEngraving", "0").toInt();
    return point >= 0 && point <= 10 ? point : 0;
}

bool autoFocusOn(const Map &jobMap)
{
    // As the job's auto focus row shows it: on for any number but 0.
    return settingValue(jobMap, "autoFocus", "0").toInt() != 0;
}

bool engraveUnidirectional(const Map &map, int machineType)
{
    if (!Machine::allowsUnidirectionalEngraving(mt(machineType)))
        return false;
    // Compares the text, not a number: "1" switches it on, while "01" or "2" does not.
    return settingValue(map, "engraveUnidirectional", "0") == QLatin1String("1");
}

bool rasterOrder(const Map &jobMap, const Map &processMap, int machineType)
{
    const int series = driver(machineType);
    // Drivers 0 to 3 keep this setting with the job, the others with the process. resolutionValue
    // follows the same split.
    const Map &map = (series >= 0 && series <= 3) ? jobMap : processMap;
    return settingValue(map, "rasterOrder", "0").toInt() != 0;
}

QString processDefault(const QString &key, const Map &processMap, int machineType)
{
    const int processType = settingValue(processMap, "processType", "0").toInt();
    return defaultText(processSettingKey(key), mt(machineType), static_cast<ProcessTypes::Type>(processType));
}

namespace {
// The default passes through the same six-digit text as a missing setting does, so the value read
// and the default handed back are then exactly equal.
double readWithDefault(const QString &key, const Map &processMap, int machineType, double *defaultValue)
{
    const QString defaultText = g6(processDefault(key, processMap, machineType).toDouble());
    *defaultValue = defaultText.toDouble();
    return nonNegativeSetting(processMap, key, defaultText).toDouble();
}
} // namespace

// A negative stored speed is already replaced by the default while it is read; one that is merely
// too low, such as 0, is replaced in limitSpeed.
double speedSetting(const QString &key, const Map &processMap, int machineType, int rotaryType,
                    double rotaryDiameter, int laserType)
{
    double def = 0;
    const double value = readWithDefault(key, processMap, machineType, &def);
    return limitSpeed(value, def, machineType, rotaryType, rotaryDiameter, laserType);
}

double powerSetting(const QString &key, const Map &processMap, int machineType)
{
    double def = 0;
    const double value = readWithDefault(key, processMap, machineType, &def);
    return limitPower(value, def, machineType);
}

double frequencySetting(const QString &key, const Map &processMap, int machineType, const LaserPairList &lasers)
{
    double def = 0;
    const double value = readWithDefault(key, processMap, machineType, &def);
    return limitFrequency(value, def, machineType, lasers);
}

namespace {
// Speeds and powers are percentages of what the machine can do: the dialog
// shows none above 100, and the machine is sent none above it either.
constexpr double kMostPercent = 100.0;

// The default is put in before the caps, so it is held to them as well. With a default of 30 and a
// rotary limit of 25, a speed of 0.5 on a machine without decimals becomes 30, then 25. A machine
// with decimals keeps the 0.5.
double limitSpeedWith(double value, double defaultValue, int machineType, int rotaryType, double rotaryLimit)
{
    const bool decimals = Machine::typeAcceptsDecimalSpeed(mt(machineType));
    // A stored text that reads as no number at all ("nan", "inf") takes the
    // default like a value below the least one.
    if (!std::isfinite(value) || value < (decimals ? 0.01 : 1.0))
        value = defaultValue;
    if (rotaryType == 1 && rotaryLimit < value)
        value = rotaryLimit;
    value = std::min(value, kMostPercent);
    return decimals ? value : double(std::round(value));
}
} // namespace

double limitSpeed(double value, double defaultValue, int machineType, int rotaryType, double rotaryDiameter,
                  int laserType)
{
    // The machine is asked for a limit just for rotary type 1. The 0.0 otherwise is no limit of
    // zero: limitSpeedWith tests the same type before it looks at the value.
    const double limit = rotaryType == 1 ? Machine::maxRotarySpeed(mt(machineType),
                                                                   static_cast<RotaryTypes::Rotary_Types>(rotaryType),
                                                                   rotaryDiameter, laserType)
                                         : 0.0;
    return limitSpeedWith(value, defaultValue, machineType, rotaryType, limit);
}

// Follows limitSpeed, except that the rotary limit also depends on the hatch type and angle.
double limitHatchSpeed(double value, double defaultValue, int machineType, int rotaryType, double rotaryDiameter,
                       int laserType, int hatchType, double hatchAngle)
{
    const double limit = rotaryType == 1
                             ? Machine::maxRotarySpeedForHatch(
                                   mt(machineType), static_cast<RotaryTypes::Rotary_Types>(rotaryType),
                                   rotaryDiameter, laserType, static_cast<HatchingTypes::Hatch_Types>(hatchType),
                                   hatchAngle)
                             : 0.0;
    return limitSpeedWith(value, defaultValue, machineType, rotaryType, limit);
}

double limitPower(double value, double defaultValue, int machineType)
{
    // Zero is a valid power and is kept, unlike a zero speed, which takes the default.
    if (!std::isfinite(value) || value < 0)
        value = defaultValue;
    value = std::min(value, kMostPercent);
    return Machine::typeAcceptsDecimalPower(mt(machineType)) ? value : double(std::round(value));
}

int limitWaveform(int waveform, const LaserPairList &lasers)
{
    // A source of waveforms runs those it has, as its Wave row offers them;
    // without one no row shows the value, and it goes as stored.
    int most = -1;
    // With several sources the highest maximum counts. Laser pairs that yield no source are passed
    // over.
    for (const LaserPair &laser : lasers)
        if (const std::shared_ptr<Laser> source = Machine::laserFromTypeAndSymbol(laser.first, laser.second))
            most = std::max(most, source->maxWaveformPulse());
    waveform = std::max(0, waveform);
    // If the highest maximum is 15, a waveform of 40 runs as 15. A maximum of 0 sets no cap, just
    // as having no source does.
    return most > 0 ? std::min(waveform, most) : waveform;
}

namespace {
// The least and the most spacing of hatch lines the spacing field takes, in
// inches.
constexpr double kLeastHatchSpacing = 0.00001;
constexpr double kMostHatchSpacing = 1.0;
} // namespace

double limitHatchAngle(double degrees)
{
    // An angle of no number is hatched along the x axis, as a new pattern is.
    return std::isfinite(degrees) ? degrees : 0.0;
}

double limitHatchSpacing(double inches, int machineType)
{
    // One below the least (none at all, 0 or a negative length) is hatched
    // at the machine's default spacing, as a new pattern is.
    if (!std::isfinite(inches) || inches < kLeastHatchSpacing)
        return defaultText(hatchSettingKey(QStringLiteral("spacing")), mt(machineType)).toDouble();
    return std::min(inches, kMostHatchSpacing);
}

// Maps 1 to 100 percent linearly onto 10 to 5000, rounded to the nearest 10: 50 percent gives
// 2479.8 and so 2480. An input below 1 would land under 10, so limitFrequency replaces such values
// first.
double frequencyFromPercent(double percent)
{
    return qRound(((percent - 1) / 99.0 * 4990 + 10) / 10.0) * 10.0;
}

double limitFrequency(double value, double defaultValue, int machineType, const LaserPairList &lasers)
{
    // Must come before the conversion below: the test for a value under 1 is made in the unit the
    // setting is stored in.
    double v = !std::isfinite(value) || value < 1 ? defaultValue : value;
    double low = 1;
    double high = Machine::maxFrequency(mt(machineType), lasers);
    const int series = driver(machineType);
    // For these drivers the value and both bounds are still percentages here. They are converted
    // together, since a converted value held against a bound in percent would be cut far too low.
    if (series == 2 || series == 3) {
        low = frequencyFromPercent(low);
        high = frequencyFromPercent(high);
        v = frequencyFromPercent(v);
    }
    // Decimal frequencies keep their fractions, within the same bounds.
    if (Machine::typeAcceptsDecimalFrequency(mt(machineType)))
        return std::min(v, high);
    return MathUtil::fuzzyClamp(std::round(v), low, high);
}

// A job without the key takes the machine's largest diameter, while a key whose text is no number
// reads as 0.
double rotaryDiameter(const Map &jobMap, int machineType)
{
    const double diameter =
        settingValue(jobMap, "rotaryDiameter", g6(Machine::maxRotaryDiameter(mt(machineType)))).toDouble();
    // No work piece has a negative diameter, and "nan" is none: such a text
    // counts as no diameter given, as 0 does.
    return std::isnan(diameter) || diameter < 0 ? 0.0 : diameter;
}

double vectorSpeed(const Map &jobMap, const Map &processMap, int machineType, int laserType)
{
    return speedSetting("vectorSpeed", processMap, machineType, int(rotaryType(jobMap, machineType)),
                        rotaryDiameter(jobMap, machineType), laserType);
}

// From driver 4 up, process types 2 and 4 ignore the stored resolution: the first takes the
// machine's maximum, the second the highest standard one, or 0 if there is none. Otherwise the
// stored value is used, moved to the nearest one the machine accepts.
int resolutionValue(const Map &jobMap, const Map &processMap, int machineType)
{
    const Machine::MachineType type = mt(machineType);
    const int series = driver(machineType);
    if (series >= 4) {
        const int processType = settingValue(processMap, "processType", "0").toInt();
        if (processType == 2)
            return int(Machine::maximumAcceptedResolution(type));
        if (processType == 4) {
            const QList<int> standard = Machine::standardResolutions(type);
            return standard.isEmpty() ? 0 : *std::max_element(standard.begin(), standard.end());
        }
    }
    const Map &map = (series >= 0 && series <= 3) ? jobMap : processMap;
    const int value =
        settingValue(map, "rasterResolution", QString::number(Machine::defaultResolution(type))).toInt();
    if (!Machine::isAcceptedResolution(type, value))
        return int(Machine::nearestAcceptedResolution(type, value));
    return value;
}

QPointF resolution(const Map &jobMap, const Map &processMap, int machineType)
{
    const double r = resolutionValue(jobMap, processMap, machineType);
    return QPointF(r, r);
}

// The content is cut to the page clip first and widened by the fence margin afterwards. In the
// other order the clip could cut the fence off again.
QRectF jobRect(const std::shared_ptr<SvgDoc> &document, int page, const Map &jobMap, int machineType, bool legacy,
               bool useFilter, const std::set<SNode *> &nodes)
{
    if (!document)
        return QRectF();
    QRectF rect = document->getContentRect(page, true, true, useFilter, nodes);
    // A page without a clip keeps its content rectangle. The content is in
    // the document's frame, placed by its transform (where the mark hunt put
    // the drawing): so is the clip it is cut to.
    if (!document->hasConstructionGroup() && document->hasPageClip(page))
        rect = rect.intersected(document->pageClipPolygon(page).boundingRect());
    if (usesStampFence(jobMap, machineType, legacy) && settingValue(jobMap, "stampFence", "0").toInt() == 1) {
        const double margin = settingValue(jobMap, "stampFenceMargins", "0").toDouble();
        // The margin is a length in inches, and the document's scale is its units per inch: 0.1 at
        // a scale of 100 widens the rectangle by 10 units on each side.
        const double mx = margin * document->scaleX();
        const double my = margin * document->scaleY();
        rect = rect.united(rect.adjusted(-mx, -my, mx, my));
    }
    return rect;
}

// Measures from the document's origin to the right and bottom edges, not the rectangle's own size.
// At a scale of 100, a rectangle starting at 100 and 200 wide reaches 3 inches. A scale of 0 or
// less counts as 1.
QSizeF extentInInches(const std::shared_ptr<SvgDoc> &document, const QRectF &rect)
{
    if (!document)
        return QSizeF();
    const double sx = document->scaleX() > 0 ? document->scaleX() : 1;
    const double sy = document->scaleY() > 0 ? document->scaleY() : 1;
    return QSizeF(rect.right() / sx, rect.bottom() / sy);
}

// Gives device dots per document unit: 600 dots per inch over 90 units per inch is about 6.67. A
// missing document or a scale of 0 or less is logged and counts as 1 on that axis, which avoids a
// division by zero.
QPointF getSvgToEngraveScale(const std::shared_ptr<SvgDoc> &document, const QPointF &resolution)
{
    double sx = document ? document->scaleX() : 0;
    double sy = document ? document->scaleY() : 0;
    if (sx <= 0 || sy <= 0) {
        qWarning().noquote() << "Cannot get engeave scale, document has invalid resolution:"
                             << "x invalid" << (sx <= 0) << sx << "y invalid" << (sy <= 0) << sy;
        if (sx <= 0)
            sx = 1;
        if (sy <= 0)
            sy = 1;
    }
    return QPointF(resolution.x() / sx, resolution.y() / sy);
}

QTransform svgToEngraveTransform(const std::shared_ptr<SvgDoc> &document, const QPointF &resolution)
{
    const QPointF scale = getSvgToEngraveScale(document, resolution);
    return QTransform::fromScale(scale.x(), scale.y());
}

// The groups are changed in place, so a second call on the same groups would scale them twice.
void scaleToEngrave(std::vector<BezierTools::PathGroup> &groups, const std::shared_ptr<SvgDoc> &document,
                    const QPointF &resolution)
{
    const QTransform scale = svgToEngraveTransform(document, resolution);
    for (BezierTools::PathGroup &group : groups)
        group.transform(scale);
}

// Returns true if the pages were shifted, and false, with the document untouched, if there is no
// document, the new type is -1 or neither machine has its origin at the centre.
bool recenterPagesForTableChange(const std::shared_ptr<SvgDoc> &document, int oldType, int newType,
                                 const QSizeF &oldTable, const QSizeF &newTable)
{
    if (newType == -1 || !document)
        return false;
    const bool oldCentre = Machine::typeHasCenterOrigin(mt(oldType));
    const bool newCentre = Machine::typeHasCenterOrigin(mt(newType));
    if (!oldCentre && !newCentre)
        return false;
    const double sx = document->scaleX();
    const double sy = document->scaleY();
    // A page drawn without a clip moves with its content alone. Shifted, it
    // would be given a clip of an empty rectangle: the display ignores such
    // a clip, but the print finds nothing inside it and engraves nothing.
    std::vector<int> clipless;
    // Collected before the shifting, because afterwards hasPageClip could no longer tell these
    // pages apart.
    for (int i = 0; i < document->getPageCount(); ++i)
        if (!document->hasPageClip(i))
            clipless.push_back(i);
    // Between two centred machines the pages keep their place relative to the centre, so they move
    // by half the growth of the table: from 24 to 32 inches wide at 100 units per inch is 400
    // units.
    if (oldCentre && newCentre) {
        document->shiftAllPages(QPointF((newTable.width() - oldTable.width()) * 0.5 * sx,
                                        (newTable.height() - oldTable.height()) * 0.5 * sy));
    } else {
        for (int i = 0; i < document->getPageCount(); ++i) {
            if (oldCentre) {
                // Leaving a centred machine, the page's top left corner goes to the document's
                // origin.
                document->shiftPage(i, -document->getPageClip(i).topLeft());
                continue;
            }
            // A page without a clip is centred by its content, the rectangle
            // that stands for its clip wherever the page is read (without
            // it, the empty clip's corner was centred: the content moved by
            // half the table, off the field of all but the smallest drawings).
            const QRectF clip = document->hasPageClip(i) ? document->getPageClip(i)
                                                         : document->getContentRect(i, true, false, false);
            // Moves the page's centre onto the table's: a table 20 inches wide at 100 units per
            // inch has its centre at 1000, so a page centred at 400 shifts by 600.
            document->shiftPage(i, QPointF(newTable.width() * sx * 0.5 - clip.center().x(),
                                           newTable.height() * sy * 0.5 - clip.center().y()));
        }
    }
    for (const int i : clipless)
        document->clearPageClip(i);
    return true;
}

// PackBits coding, in which each block starts with a header byte. The bytes A B C C C become 01 A
// B FE C, then three filler bytes to reach a multiple of 8. Empty input gives empty output.
std::vector<unsigned char> packBitsCompress(const std::vector<unsigned char> &input)
{
    std::vector<unsigned char> out;
    const size_t n = input.size();
    // An estimate for data with few repeats: a header per 128 bytes, plus the filler. Other data
    // may need more, and the vector then grows.
    out.reserve(n + n / 128 + 8);
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        // A run stops at 128 bytes, whose header is 0x81. One byte more would give 0x80, the value
        // used as filler below.
        while (i + run < n && run < 128 && input[i + run] == input[i])
            ++run;
        if (run >= 2) {
            out.push_back(static_cast<unsigned char>(static_cast<signed char>(1 - int(run))));
            out.push_back(input[i]);
            i += run;
            continue;
        }
        size_t end = i + 1;
        // Literal bytes run up to the next equal pair, which is left to start a run of its own, or
        // to 128 bytes. Since end starts one past i, the outer loop advances even if a pair
        // follows at once.
        while (end < n && end - i < 128 && !(end + 1 < n && input[end] == input[end + 1]))
            ++end;
        out.push_back(static_cast<unsigned char>(end - i - 1));
        out.insert(out.end(), input.begin() + long(i), input.begin() + long(end));
        i = end;
    }
    // In PackBits 0x80 is a header that does nothing, so a decoder skips the filler.
    while (out.size() % 8 != 0)
        out.push_back(0x80);
    return out;
}

// Returns null for a dither type other than -2, so callers must allow for having no filter. The
// fence margin goes in as stored, not multiplied by the document's scale as in jobRect. Several
// neighbouring arguments are plain doubles, so the compiler would not notice two of them swapped.
std::shared_ptr<StampFilter> createStampFilter(const Map &jobMap, const Map &processMap, const QPainterPath &fence,
                                               const QTransform &transform, int machineType, int ditherType)
{
    if (ditherType != -2)
        return {};
    const QPointF res = resolution(jobMap, processMap, machineType);
    return std::make_shared<StampFilter>(
        settingValue(jobMap, "stampWidening", "0").toDouble(), settingValue(jobMap, "stampShoulder", "0").toDouble(),
        res.x(), res.y(), fence, settingValue(jobMap, "stampFenceMargins", "0").toDouble(), transform,
        StampProfile::controlsFromString(settingValue(jobMap, "stampProfile", QString())));
}

} // namespace PrintGeneration
