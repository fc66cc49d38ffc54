#pragma once

#include <QPointF>
#include <QString>

#include <memory>

class QSettings;

// Service and development switches read from the optional "debug.ini" in
// the process's working directory. Nothing is cached: create one, read the
// values needed and let it go; an edited file is seen by the next reader.
// Without the file every getter gives its default and every has* is false.
class DebugSettings
{
public:
    DebugSettings();
    ~DebugSettings();
    DebugSettings(const DebugSettings &) = delete;
    DebugSettings &operator=(const DebugSettings &) = delete;

    bool autoPrintOnLoad() const;
    bool enableBlueLasers() const;
    bool disablePageClip() const;
    double plungerMarginsOverride() const;
    bool hasPlungerMarginsOverride() const;
    int multiPageNetworkDelay() const;
    bool hasMultiPageNetworkDelay() const;
    int skipRasterLines() const;
    bool hasSkipRasterLines() const;
    int skipRasterOffset() const;
    bool hasSkipRasterOffset() const;
    bool saveEngraving() const;
    bool hasSaveEngraving() const;
    bool saveEngravingShowOff() const;
    bool hasSaveEngravingShowOff() const;
    bool saveHatching() const;
    bool hasSaveHatching() const;
    bool saveHatchingShowMoves() const;
    bool hasSaveHatchingShowMoves() const;
    double saveSvgTableMargins() const;
    bool hasSaveSvgTableMargins() const;
    bool saveVector() const;
    bool hasSaveVector() const;
    bool saveVectorShowMoves() const;
    bool hasSaveVectorShowMoves() const;
    bool saveVectorShowNodes() const;
    bool hasSaveVectorShowNodes() const;
    bool enableIpv6() const;
    double originOffsetX() const;
    double originOffsetY() const;
    bool enableLirra() const;

    // (origin_offset_x, origin_offset_y) in inches.
    QPointF originOffset() const;

private:
    bool boolValue(const char *key, bool fallback) const;
    int intValue(const char *key, int fallback) const;
    double doubleValue(const char *key, double fallback) const;
    bool has(const char *key) const;

    std::unique_ptr<QSettings> m_settings;
};
