#pragma once

#include "common/utilities/debugging/imagedebugger.h"
#include "common/utilities/logging/logfolder.h"
#include "common/utilities/vector/path.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

namespace Debug {

// Draws what the print pipeline generates, page by page, into an SVG file
// ("print_<page>.svg" in the data folder, with a time-stamped copy in the
// history folder "print-svg" that keeps ten copies). Writes nothing unless
// "debug.ini" enables one of its layers (save_engraving, save_vector,
// save_hatching). Shared by the workers of one print job; no lock of its own.
class PrintDebugger
{
public:
    enum State {
        NoState = 0,
        Engraving = 1,
        Vector = 2,
        Hatching = 3,
    };
    // Accepted by checkState for whatever layer is open.
    static constexpr int AnyState = 4;

    PrintDebugger(bool grayscaleRaster, bool enabled, int machineType, const QSizeF &tableSize);
    ~PrintDebugger();

    void setScale(const QPointF &pageScale);
    void beginPage(const int page);
    void endPage();
    void beginState(int state, const QString &title);
    void endState();
    bool checkState(int state);
    bool noOutputs(const bool warn) const;

    void beginEngraving(const QRectF &area, const QPointF &resolution, const QString &title);
    void writeEngravingLine(const QByteArray &row, int column, int rowNumber);
    void endEngraving();

    bool beginVector(const QPointF &vectorScale, const QString &title);
    void beginVectorTemplate();
    void writeVectorPaths(const BezierTools::Path &path, const BezierTools::Path &alternatePath,
                          const BezierTools::Path &secondaryPath);
    void writeVectorPaths(const QPainterPath &path, const QPainterPath &alternatePath,
                          const QPainterPath &secondaryPath);
    void endVectorTemplate();
    void writeVectorPath(const BezierTools::Path &path);
    void writeVectorPath(const QPainterPath &path);
    void endVector();

    bool beginHatching(const QPointF &hatchScale, const QString &title);
    void writeHatchPath(const BezierTools::Path &path);
    void writeHatchPath(const QPainterPath &path);
    void writeHatch(const BezierTools::Path &path, const QString &name, int type, double spacing, double angle,
                    int passes);
    void writeHatch(const QPainterPath &path, const QString &name, int type, double spacing, double angle, int passes);
    void endHatching();

    bool clearPreviousOutputs();
    bool saveDebugOutput();

    // The SVG path data of a path ("M x y L x y C ..."), without a close.
    static QString svgPathData(const QPainterPath &path);
    // Six significant digits, the shorter of fixed and exponent form.
    static QString number(double value);

    // The history folder shared by all print debuggers of the process.
    static LogFolder &historyFolder();

    // The offset of a machine model's origin from the table corner, in
    // inches (machine type, table size). The machine models lie above this
    // library, so the program's start-up passes it in; without it the
    // origin cross is drawn at the table corner.
    using OriginOffsetSource = std::function<QPointF(int machineType, const QSizeF &tableSize)>;
    static void setOriginOffsetSource(OriginOffsetSource source);

private:
    void writePath(const QPainterPath &path, const QPointF &scale, const QColor &stroke, double strokeWidth,
                   const QColor &fill, bool visible, bool showNodes);
    void clearLayerData();
    static QString imageToBase64Png(const QImage &image);

    bool m_grayscaleRaster;
    bool m_enabled;
    int m_state = NoState;
    QMap<int, bool> m_layers;
    bool m_showVectorNodes = false;
    bool m_showVectorMoves = false;
    bool m_showHatchMoves = false;
    bool m_showEngravingOff = false;
    double m_tableMargin = 0;
    QByteArray m_svg;
    std::unique_ptr<QXmlStreamWriter> m_writer;
    int m_page = -1;
    QPointF m_pageScale;
    int m_machineType;
    QSizeF m_tableSize;
    std::unique_ptr<ImageDebugger> m_engravingImage;
    QRectF m_engravingArea;
    QPointF m_engravingScale;
    QPointF m_engravingResolution;
    QPointF m_vectorScale;
    QPointF m_hatchScale;
};

}
