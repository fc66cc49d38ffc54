#pragma once

#include "common/printing/printoutput.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <vector>

// Writes the print file: per page a complete PJL job with a PCL section
// (page set-up and raster data) and an HP-GL/2 section (vectors and
// hatches). Every PCL command ends with ESC: the ESC that introduces a
// command is the last byte written before it. The finished data is one byte
// array per page (elements()).
class PrintFile : public PrintOutput
{
    Q_DECLARE_TR_FUNCTIONS(PrintFile)

public:
    enum FlaggedLocation { PlungerPosition = 0, PageBodyStart = 1, PageBodyEnd = 2 };

    PrintFile(int machineType, const QSizeF &tableSize);

    // ---- PrintOutput ---------------------------------------------------
    void endJob() override {}
    void beginPage(const PrintJobSettings &job, const PrintMachineInfo &machine, int pageIndex,
                   int pageCount) override;
    void nextPage() override;
    void endPage(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                 const QPointF &documentScale) override;
    void beginRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                     const QPointF &documentScale) override;
    void beginRasterProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                            int machineType, const LaserPairList &lasers, const QString &laserOverride, bool skipped,
                            bool firstOfKind, int processNumber) override;
    void addRasterLine(const PrintJobSettings &job, const PrintMachineInfo &machine, double x, double y,
                       const std::vector<unsigned char> &line, bool forward, const ProcessPtr &process) override;
    void endRasterProcess(const PrintJobSettings &job, const PrintMachineInfo &machine, const ProcessPtr &process,
                          int pageIndex) override;
    void endRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &pageRect,
                   const QPointF &documentScale) override;
    void beginVectors(const PrintJobSettings &job, const PrintMachineInfo &machine) override;
    void setVectorPen(const SettingsMap &jobMap, const SettingsMap &processMap, int machineType,
                      const LaserPairList &lasers) override;
    void beginVectorProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                            int machineType, const QString &laserOverride, const LaserPairList &lasers,
                            const QPointF &resolution, const QSizeF &pageExtent, bool skipped, bool firstOfKind,
                            int processNumber) override;
    void setVectorScale(const QPointF &resolution, const QSizeF &extent, int machineType) override;
    void setHatchParameters(int machineType, const LaserPairList &lasers, const SettingsMap &settings,
                            int hatchIndex, int hatchType, int laserType, double spacing, double angle, int passes,
                            double speed, double power, double frequency, int waveform) override;
    void addVectorSegments(const PrintMachineInfo &machine, const BezierTools::Path &path,
                           const ProcessPtr &process, int rotaryType, int laserType) override;
    void addVectorPath(const PrintMachineInfo &machine, const QPainterPath &path, const ProcessPtr &process,
                       int rotaryType, int laserType) override;
    void endVectorProcess(const ProcessPtr &process, int pageIndex, int machineId) override;

    // ---- output ---------------------------------------------------------
    // One byte array per page job; the last one is the page being written.
    std::vector<QByteArray> elements() const { return m_elements; }
    // Whether any page engraves or cuts anything: a raster line with a dot
    // or a vector path that goes somewhere. A drawing wholly off its page
    // leaves a job of settings alone.
    bool marksAnything() const { return m_marksAnything; }
    // The page jobs as they are sent: a page that marks nothing (emptied by
    // edits, or holding only what burns nothing) is an empty array, which
    // reaches no machine; a frame without ink would run there as a job.
    std::vector<QByteArray> markingPages() const;

    // Where the content of the pages lies (the rectangles checked against
    // the machine's table), in inches on the table the file was made for.
    struct ContentExtent
    {
        QRectF inches;
        // One document unit, the slack the table check allows.
        QPointF slack;
        // A rotary job is placed in x alone.
        bool rotary = false;
        bool any = false;
    };
    ContentExtent contentExtent() const { return m_content; }
    // Whether a file made for a table of `madeFor` on a machine of that type
    // keeps its content on the table when the machine's table is `now`: its
    // coordinates count from the machine's origin (the middle of a galvo's
    // field), so the content keeps its place to the origin.
    static bool contentFits(int machineType, const ContentExtent &content, const QSizeF &madeFor, const QSizeF &now);

    // ---- command writers --------------------------------------------------
    void addPcl(const QString &command, const QString &value, const std::vector<unsigned char> &data = {},
                bool flush = true);
    void addPclParam4(const QString &command, const QString &v1, const QString &v2, const QString &v3,
                      const QString &v4, const std::vector<unsigned char> &data = {}, bool flush = true);
    // kind 0 unchanged, 1 "2" when the text contains "1" else "0", 2 qRounded number.
    void addPclSetting(const QString &command, const SettingsMap &map, const QString &key,
                       const QString &defaultValue, int kind, bool flush = true);
    void addHpgl(const QString &name, const QString &parameters, bool terminate = true, bool flush = true);
    void addHpglSetting(const QString &name, const SettingsMap &map, const QString &key, const QString &defaultValue,
                        int kind, bool flush = true);
    void addHpglPoint(const QString &name, const QPointF &point, bool flush = true);
    void addHpglPointF(const QString &name, const QPointF &point, bool flush = true);
    void addHpglValues4(const QString &name, double a, double b, double c, double d, bool terminate = true,
                        bool flush = true);
    void appendEscape() { target().append(char(27)); }
    void appendSemicolon() { target().append(';'); }
    void removeTrailingSemicolon();

    // ---- buffer -----------------------------------------------------------
    void resetOutput();
    void beginRepeatedData(int count);
    void pushTemporaryData();
    void setFlaggedLocation(FlaggedLocation location, int position) { m_flaggedLocations[location] = position; }
    int flaggedLocation(FlaggedLocation location) const;
    bool hasFlaggedLocation(FlaggedLocation location) const { return flaggedLocation(location) >= 0; }
    void removeFlaggedLocation(FlaggedLocation location) { m_flaggedLocations.erase(location); }
    void insertDataAtFlaggedLocation(FlaggedLocation location, const QByteArray &data, bool remove);

    // Text that goes into a PJL line: control characters (which could end
    // the line or start a command) become spaces.
    static QString pjlText(const QString &text);
    // Numbers as the print file writes them.
    static QString number(double value) { return QString::number(value, 'g', 6); }
    static QString rounded(double value);
    static int timeTagValue(const ProcessPtr &process, int pageIndex, int machineId, bool carriesTime);

private:
    struct PendingProcess
    {
        SettingsMap jobMap;
        SettingsMap processMap;
        int severalProcesses = 0;
        int machineType = -1;
        LaserPairList lasers;
        QString laserType;
        QPointF resolution;
        QSizeF tableSize;
        int processNumber = 0;
    };
    class PathWriter;

    QByteArray &target() { return m_targetIsTemporary ? m_temporaryData : m_elements.back(); }
    int driverSeries(int machineType) const;
    void setResolution(int resolution);
    void writeCenterEngraveCommands(const SettingsMap &settings, const SettingsMap &firstProcess, int machineType,
                                    const QRectF &rect, const QPointF &pt);
    void announceProcess(const PendingProcess &record, bool skipped, bool writeNow, bool &headerPending,
                         PendingProcess &pending, void (PrintFile::*writeHeader)(const PendingProcess &));
    void writeRasterProcessHeader(const PendingProcess &record);
    void writeVectorProcessHeader(const PendingProcess &record);
    void writeFocusCommands(const SettingsMap &jobMap, const SettingsMap &processMap, bool several, int machineType,
                            bool pcl, bool first);
    void writePlungerPosition(int machineType, double x, double y);
    void checkRowForPlungerPosition(int machineType, bool rasterMode, double x, double y,
                                    const std::vector<unsigned char> &row);
    void writeFocusCommand(bool pcl, const QString &pclCommand, const QString &hpglCommand, int value);

    // A raster line with a dot or a vector path that goes somewhere was
    // written into the page being written.
    void noteMark();

    bool m_marksAnything = false;
    // Per page job: whether it marks anything.
    std::vector<bool> m_elementMarks;
    ContentExtent m_content;
    bool m_rasterHeaderPending = false;
    bool m_rasterPassWritten = false;
    bool m_rasterTimeTagAllowed = false;
    PendingProcess m_pendingRaster;
    bool m_vectorHeaderPending = false;
    bool m_vectorPassWritten = false;
    bool m_vectorTimeTagAllowed = false;
    PendingProcess m_pendingVector;
    std::vector<QByteArray> m_elements;
    QByteArray m_temporaryData;
    int m_repeatCount = 1;
    bool m_targetIsTemporary = false;
    bool m_plungerPositionWanted = false;
    bool m_legacyMachine = false;
    bool m_resolutionSet = false;
    int m_resolution = 0;
    std::map<FlaggedLocation, int> m_flaggedLocations;
    QPointF m_originInches;
    QPointF m_originDots;
    int m_machineType;
};
