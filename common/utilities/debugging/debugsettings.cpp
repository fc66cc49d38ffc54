/*
 * Looks up named switches in an ini file through QSettings and turns them into typed values. Each
 * getter passes a fixed key and default to boolValue(), intValue() or doubleValue(), and the has*
 * methods ask has() whether the key is there, since a getter alone cannot tell an entry equal to
 * the default from a missing one. Nothing here writes, and the keys carry no group, so they are
 * looked up in the ini file's General section.
 */
#include "common/utilities/debugging/debugsettings.h"

#include <QSettings>

#include <cmath>

DebugSettings::DebugSettings()
    : m_settings(new QSettings(QStringLiteral("debug.ini"), QSettings::IniFormat))
{
}

// Defaulted here, where QSettings is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
DebugSettings::~DebugSettings() = default;

// An ini entry arrives as text, and QVariant takes it as false when it is empty, 0 or false in
// upper or lower case; other text, even no, counts as true.
bool DebugSettings::boolValue(const char *key, bool fallback) const
{
    return m_settings->value(QLatin1String(key), fallback).toBool();
}

// The fallback stands in for a missing key only: an entry that is not a number, such as abc, gives
// 0.
int DebugSettings::intValue(const char *key, int fallback) const
{
    return m_settings->value(QLatin1String(key), fallback).toInt();
}

double DebugSettings::doubleValue(const char *key, double fallback) const
{
    return m_settings->value(QLatin1String(key), fallback).toDouble();
}

bool DebugSettings::has(const char *key) const
{
    return m_settings->contains(QLatin1String(key));
}

bool DebugSettings::autoPrintOnLoad() const { return boolValue("auto_print_on_load", false); }
bool DebugSettings::enableBlueLasers() const { return boolValue("enable_blue_lasers", false); }
bool DebugSettings::disablePageClip() const { return boolValue("disable_page_clip", false); }
double DebugSettings::plungerMarginsOverride() const { return doubleValue("plunger_margins_override", 0.625); }
bool DebugSettings::hasPlungerMarginsOverride() const { return has("plunger_margins_override"); }

// Read as a double, so a fractional entry is rounded: 250.5 gives 251 and 250.4 gives 250.
int DebugSettings::multiPageNetworkDelay() const
{
    // std::round rounds half away from zero.
    return static_cast<int>(std::round(doubleValue("multi_page_network_delay", 100)));
}

bool DebugSettings::hasMultiPageNetworkDelay() const { return has("multi_page_network_delay"); }
int DebugSettings::skipRasterLines() const { return intValue("skip_raster_lines", 0); }
bool DebugSettings::hasSkipRasterLines() const { return has("skip_raster_lines"); }
int DebugSettings::skipRasterOffset() const { return intValue("skip_raster_offset", 0); }
bool DebugSettings::hasSkipRasterOffset() const { return has("skip_raster_offset"); }
bool DebugSettings::saveEngraving() const { return boolValue("save_engraving", false); }
// With save_engraving=false in the file this is true while saveEngraving() is false; without the
// entry both are false.
bool DebugSettings::hasSaveEngraving() const { return has("save_engraving"); }
bool DebugSettings::saveEngravingShowOff() const { return boolValue("save_engraving_show_off", false); }
bool DebugSettings::hasSaveEngravingShowOff() const { return has("save_engraving_show_off"); }
bool DebugSettings::saveHatching() const { return boolValue("save_hatching", false); }
bool DebugSettings::hasSaveHatching() const { return has("save_hatching"); }
bool DebugSettings::saveHatchingShowMoves() const { return boolValue("save_hatching_show_moves", false); }
bool DebugSettings::hasSaveHatchingShowMoves() const { return has("save_hatching_show_moves"); }
double DebugSettings::saveSvgTableMargins() const { return doubleValue("save_svg_table_margins", 0.25); }
bool DebugSettings::hasSaveSvgTableMargins() const { return has("save_svg_table_margins"); }
bool DebugSettings::saveVector() const { return boolValue("save_vector", false); }
bool DebugSettings::hasSaveVector() const { return has("save_vector"); }
bool DebugSettings::saveVectorShowMoves() const { return boolValue("save_vector_show_moves", false); }
bool DebugSettings::hasSaveVectorShowMoves() const { return has("save_vector_show_moves"); }
bool DebugSettings::saveVectorShowNodes() const { return boolValue("save_vector_show_nodes", false); }
bool DebugSettings::hasSaveVectorShowNodes() const { return has("save_vector_show_nodes"); }
bool DebugSettings::enableIpv6() const { return boolValue("enable_ipv6", false); }
double DebugSettings::originOffsetX() const { return doubleValue("origin_offset_x", 0); }
double DebugSettings::originOffsetY() const { return doubleValue("origin_offset_y", 0); }
bool DebugSettings::enableLirra() const { return boolValue("enable_lirra", false); }

// Each axis falls back to 0 on its own: with just origin_offset_x=0.5 the result is (0.5, 0).
QPointF DebugSettings::originOffset() const
{
    return QPointF(originOffsetX(), originOffsetY());
}
