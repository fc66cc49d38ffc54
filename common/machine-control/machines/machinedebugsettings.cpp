/*
 * Turns single keys of the ini file into typed switches and numbers, each call site supplying its
 * own default.
 */
#include "common/machine-control/machines/machinedebugsettings.h"

#include <QSettings>

namespace {
QVariant readKey(const char *key, const QVariant &fallback)
{
    QSettings settings(QStringLiteral("debug.ini"), QSettings::IniFormat);
    return settings.value(QLatin1String(key), fallback);
}
} // namespace

bool MachineDebugSettings::enableBlueLasers()
{
    return readKey("enable_blue_lasers", false).toBool();
}

bool MachineDebugSettings::hasPlungerMarginsOverride()
{
    QSettings settings(QStringLiteral("debug.ini"), QSettings::IniFormat);
    return settings.contains(QStringLiteral("plunger_margins_override"));
}

// Gives 0.625 when the key is missing, so only hasPlungerMarginsOverride() tells a configured
// 0.625 from the default. Text that is no number becomes 0.0, not 0.625.
double MachineDebugSettings::plungerMarginsOverride()
{
    return readKey("plunger_margins_override", 0.625).toDouble();
}

QPointF MachineDebugSettings::originOffset()
{
    return QPointF(readKey("origin_offset_x", 0.0).toDouble(), readKey("origin_offset_y", 0.0).toDouble());
}
