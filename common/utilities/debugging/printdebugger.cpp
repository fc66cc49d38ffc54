/*
 * Builds one SVG document in memory per page and writes it to disk when the page ends. The caller
 * sets the page scale, begins a page, opens one layer at a time, writes into it, closes it and
 * ends the page; m_state and m_writer hold where in that order the object stands. Each layer write
 * first passes through checkState, so a layer that is switched off costs little and leaves no
 * trace. Vector geometry goes through writePath, which converts it to 1/10000 inch, while
 * engraving rows collect in an image that is embedded when its layer closes.
 */
#include "common/utilities/debugging/printdebugger.h"

#include "common/utilities/common/appdatafile.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace Debug {

namespace {

// Guards originSource, which is shared by the whole process, while the members of a PrintDebugger
// are not covered by it.
QMutex originSourceMutex;
PrintDebugger::OriginOffsetSource originSource;

// Gives 0, 0 when no source is set. The source runs while the mutex is held, so it must not call
// setOriginOffsetSource: this mutex is not recursive and the thread would block on itself.
QPointF originOffsetInInches(int machineType, const QSizeF &tableSize)
{
    QMutexLocker lock(&originSourceMutex);
    return originSource ? originSource(machineType, tableSize) : QPointF();
}

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

// Stands for "no stroke" or "no fill": the colour is still written to the SVG, but with an opacity
// of 0.
QColor transparent()
{
    QColor c(0, 0, 0);
    c.setAlphaF(0);
    return c;
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(opacity);
    return color;
}

// Leaves alpha out, because writePath writes it as a separate opacity attribute. Each channel is
// padded to two hex digits, so 0, 128, 0 gives #008000.
QString colorText(const QColor &color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

}

// A local static is built on first use, and just once even if several threads get here together.
LogFolder &PrintDebugger::historyFolder()
{
    static LogFolder folder(QStringLiteral("print-svg"), 10);
    return folder;
}

// In units of 1/10000 inch, six digits keep whole units up to 999999, just under 100 inches.
// Larger values are rounded and take the exponent form, so 1234567 becomes 1.23457e+06, which SVG
// accepts as a number.
QString PrintDebugger::number(double value)
{
    return QString::number(value, 'g', 6);
}

// Settings are read only here, so a change to them takes effect with the next PrintDebugger. When
// disabled, they are not read at all and every layer stays off.
PrintDebugger::PrintDebugger(bool grayscaleRaster, bool enabled, int machineType, const QSizeF &tableSize)
    : m_grayscaleRaster(grayscaleRaster)
    , m_enabled(enabled)
    , m_machineType(machineType)
    , m_tableSize(tableSize)
{
    // NoState gets an entry too, and it stays false, so a check made while no layer is open can
    // never pass.
    for (int state = NoState; state <= Hatching; ++state)
        m_layers[state] = false;
    if (m_enabled) {
        DebugSettings settings;
        m_layers[Engraving] = settings.saveEngraving();
        m_layers[Vector] = settings.saveVector();
        m_layers[Hatching] = settings.saveHatching();
        m_showVectorNodes = settings.saveVectorShowNodes();
        m_showVectorMoves = settings.saveVectorShowMoves();
        m_showHatchMoves = settings.saveHatchingShowMoves();
        m_showEngravingOff = settings.saveEngravingShowOff();
        m_tableMargin = settings.saveSvgTableMargins();
    }
    // Has to follow the reading of the layers: it asks noOutputs, which would otherwise see every
    // layer off and leave the old files in place.
    clearPreviousOutputs();
}

PrintDebugger::~PrintDebugger() = default;

// Takes effect from the next endPage of any instance. An empty function brings back the 0, 0
// offset.
void PrintDebugger::setOriginOffsetSource(OriginOffsetSource source)
{
    QMutexLocker lock(&originSourceMutex);
    originSource = std::move(source);
}

// Job units per inch, for each axis. It starts as 0, 0 and is used as a divisor, so it must be set
// before a layer is opened or a page is ended.
void PrintDebugger::setScale(const QPointF &pageScale)
{
    m_pageScale = pageScale;
}

// True only if the wanted layer is the open one, is enabled and has a page being written. A
// disabled layer fails silently, since that is the normal case; a wrong layer or a missing page
// also logs a warning.
bool PrintDebugger::checkState(int state)
{
    if (state == AnyState || state == m_state) {
        if (m_layers.value(m_state, false)) {
            if (m_writer)
                return true;
            qWarning() << "PrintDebugger: Svg file never created, cannot save output";
            return false;
        }
        return false;
    }
    qWarning().noquote() << QStringLiteral("PrintDebugger: layer not opened before write (%1)").arg(m_state);
    return false;
}

// True means there is nothing to do. Pass warn only where a page must already be open: beginPage
// calls this before the writer exists and saveDebugOutput after it is gone, so both pass false and
// a missing writer does not count there.
bool PrintDebugger::noOutputs(const bool warn) const
{
    if (!m_enabled)
        return true;
    bool anyLayer = false;
    for (int state = NoState; state <= Hatching; ++state)
        anyLayer = anyLayer || m_layers.value(state, false);
    // With every layer off there is nothing to warn about.
    if (!anyLayer)
        return true;
    if (warn && !m_writer) {
        qWarning() << "PrintDebugger: Svg file never created, cannot save any outputs";
        return true;
    }
    return false;
}

// Layers do not nest, so one left open is closed first. The state is set even when the layer is
// disabled, which is why each begin needs its end whatever the settings are.
void PrintDebugger::beginState(int state, const QString &title)
{
    if (m_state != NoState) {
        qWarning().noquote() << QStringLiteral("PrintDebugger: Previous state not closed properly (%1)").arg(m_state);
        endState();
    }
    m_state = state;
    if (checkState(state)) {
        m_writer->writeStartElement(QStringLiteral("g"));
        m_writer->writeTextElement(QStringLiteral("title"), title);
    }
}

// Closes exactly one element, the layer's group, so a group opened inside the layer must be closed
// before this.
void PrintDebugger::endState()
{
    if (m_state == NoState) {
        qWarning() << "PrintDebugger: Tried to close state when no state is active";
        return;
    }
    // The same test decided in beginState whether the group was opened, so start and end tags stay
    // in balance. It must run before m_state is reset.
    const bool pass = checkState(m_state);
    if (pass && m_state == Engraving && m_engravingImage) {
        // Job units divided by units per inch give inches, then 1/10000 inch. With a page scale of
        // 1000, a left edge at 2500 is 2.5 inches and is written as 25000.
        const QPointF corner = PointComparison::ptDivide(m_engravingArea.topLeft(), m_pageScale) * 10000;
        const QPointF size =
            PointComparison::ptDivide(QPointF(m_engravingArea.width(), m_engravingArea.height()), m_pageScale) * 10000;
        m_writer->writeStartElement(QStringLiteral("image"));
        m_writer->writeAttribute(QStringLiteral("x"), number(std::round(corner.x())));
        m_writer->writeAttribute(QStringLiteral("y"), number(std::round(corner.y())));
        m_writer->writeAttribute(QStringLiteral("width"), number(std::round(size.x())));
        m_writer->writeAttribute(QStringLiteral("height"), number(std::round(size.y())));
        // The picture is embedded as a data URI, so the SVG needs no second file beside it.
        m_writer->writeAttribute(QStringLiteral("xlink:href"),
                                 QStringLiteral("data:image/png;base64,") + imageToBase64Png(*m_engravingImage));
        m_writer->writeEndElement();
    }
    if (pass)
        m_writer->writeEndElement();
    m_state = NoState;
    clearLayerData();
}

// Frees the engraving image and resets the scales, so that a layer cannot pick up values from the
// one before it.
void PrintDebugger::clearLayerData()
{
    m_engravingImage.reset();
    m_engravingArea = QRectF();
    m_engravingScale = QPointF();
    m_engravingResolution = QPointF();
    m_vectorScale = QPointF();
    m_hatchScale = QPointF();
}

// Ends a layer that is still open, then starts a fresh document. Text of an earlier page that
// never reached endPage is dropped here without being saved.
void PrintDebugger::beginPage(const int page)
{
    if (m_state != NoState) {
        qWarning().noquote()
            << QStringLiteral("PrintDebugger: Previous state not closed properly before starting page (%1)").arg(m_state);
        endState();
    }
    // Stored even without output; saveDebugOutput builds the file name from it.
    m_page = page;
    if (noOutputs(false))
        return;
    m_svg.clear();
    m_writer = std::make_unique<QXmlStreamWriter>(&m_svg);
    m_writer->setAutoFormatting(true);
    m_writer->writeStartDocument(QStringLiteral("1.0"), false);
    m_writer->writeStartElement(QStringLiteral("svg"));
    m_writer->writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    m_writer->writeAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"));
    m_writer->writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    // The margin lies on both sides of the table, and the view box starts at minus the margin, so
    // 0, 0 stays the table corner. A 20 by 12 inch table with a margin of 0.5 gives 21in by 13in
    // and the view box "-5000 -5000 210000 130000".
    const double width = 2 * m_tableMargin + m_tableSize.width();
    const double height = 2 * m_tableMargin + m_tableSize.height();
    m_writer->writeAttribute(QStringLiteral("width"), number(width) + QStringLiteral("in"));
    m_writer->writeAttribute(QStringLiteral("height"), number(height) + QStringLiteral("in"));
    m_writer->writeAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                            .arg(number(-std::round(m_tableMargin * 10000)))
                                                            .arg(number(-std::round(m_tableMargin * 10000)))
                                                            .arg(number(std::round(width * 10000)))
                                                            .arg(number(std::round(height * 10000))));
    m_writer->writeComment(QStringLiteral(
        "Note: At the moment, some browsers such as Microsoft Edge do no support vector-effect=\"non-scaling-stroke\". "
        "As such, you may need to increase the pen width size to view the vector paths."));
    m_writer->writeComment(QStringLiteral("Note: Some elements are invisible by default. These elements are used to "
                                          "understand the underlying structure of the print generation."));
}

// Adds the table outline and the origin cross, then closes and saves the document. Close the layer
// before this call: an engraving image is written only by endState, and that needs the writer
// released here.
void PrintDebugger::endPage()
{
    if (noOutputs(true))
        return;
    const QPointF origin =
        PointComparison::ptMultiply(
        originOffsetInInches(m_machineType, m_tableSize), m_pageScale);
    QPainterPath table;
    table.addRect(QRectF(0, 0, m_tableSize.width() * m_pageScale.x(), m_tableSize.height() * m_pageScale.y()));
    writePath(table, m_pageScale, withOpacity(kBlack, 0.2), 3, transparent(), true, false);

    // The offset is negated to get the cross centre. At 1000 units per inch, an offset of -10, -6
    // inches puts it at 10000, 6000 in job units. Each arm is one page scale long, which is one
    // inch.
    const QPointF centre(-origin.x(), -origin.y());
    QPainterPath cross;
    cross.moveTo(centre.x() - m_pageScale.x(), centre.y());
    cross.lineTo(centre.x() + m_pageScale.x(), centre.y());
    cross.moveTo(centre.x(), centre.y() - m_pageScale.y());
    cross.lineTo(centre.x(), centre.y() + m_pageScale.y());
    writePath(cross, m_pageScale, withOpacity(kMagenta, 0.2), 5, transparent(), true, false);

    m_writer->writeEndElement();
    m_writer->writeEndDocument();
    // From here on checkState rejects layer writes until the next beginPage creates a new writer.
    m_writer.reset();
    saveDebugOutput();
    m_svg.clear();
}

// Creates the picture that collects the rows; nothing but the group and its title reaches the SVG
// until endEngraving. With the layer off no picture exists, and writeEngravingLine returns early.
void PrintDebugger::beginEngraving(const QRectF &area, const QPointF &resolution, const QString &title)
{
    beginState(Engraving, title);
    if (!checkState(Engraving))
        return;
    m_engravingResolution = resolution;
    // Pixels per job unit: 500 pixels per inch at 1000 units per inch gives 0.5.
    m_engravingScale = PointComparison::ptDivide(resolution, m_pageScale);
    m_engravingArea = area;
    m_engravingImage =
        std::make_unique<ImageDebugger>(area, m_engravingScale.x(), m_engravingScale.y(), 0, true);
}

void PrintDebugger::writeEngravingLine(const QByteArray &row, int column, int rowNumber)
{
    if (!checkState(Engraving) || !m_engravingImage)
        return;
    // Row numbers count from the top of the job, image rows from the top of the area. With the
    // area's top at 200 and a scale of 0.5, row 130 lands on image row 30. The shift is done here,
    // hence the false passed to the draw calls.
    const int y = static_cast<int>(std::round(rowNumber - m_engravingArea.top() * m_engravingScale.y()));
    // A column counts bytes. A grey byte is one pixel and a 1-bit byte holds eight, so column 3
    // starts at pixel 3 or at pixel 24.
    const int x = static_cast<int>(std::round(column * (m_grayscaleRaster ? 1.0 : 8.0)));
    const QColor off(180, 150, 150);
    if (m_grayscaleRaster)
        m_engravingImage->drawGrayRow(row, x, y, false, m_showEngravingOff, off);
    else
        m_engravingImage->drawBitRow(row, x, y, false, kBlack, m_showEngravingOff, off);
}

void PrintDebugger::endEngraving()
{
    endState();
}

// The result tells the caller whether preparing paths is worthwhile. The layer counts as open even
// on false, so endVector is still due. vectorScale is the number of path units per inch.
bool PrintDebugger::beginVector(const QPointF &vectorScale, const QString &title)
{
    beginState(Vector, title);
    if (!checkState(Vector))
        return false;
    m_vectorScale = vectorScale;
    return true;
}

// Opens a hidden group inside the vector layer. endVectorTemplate must follow before endVector,
// which closes a single element and would otherwise close this group instead of the layer.
void PrintDebugger::beginVectorTemplate()
{
    if (!checkState(Vector))
        return;
    m_writer->writeStartElement(QStringLiteral("g"));
    m_writer->writeAttribute(QStringLiteral("visibility"), QStringLiteral("hidden"));
    m_writer->writeTextElement(QStringLiteral("title"), QStringLiteral("vector-template"));
}

void PrintDebugger::writeVectorPaths(const BezierTools::Path &path, const BezierTools::Path &alternatePath,
                                     const BezierTools::Path &secondaryPath)
{
    writeVectorPaths(BezierTools::toPainterPath(path), BezierTools::toPainterPath(alternatePath),
                     BezierTools::toPainterPath(secondaryPath));
}

void PrintDebugger::writeVectorPaths(const QPainterPath &path, const QPainterPath &alternatePath,
                                     const QPainterPath &secondaryPath)
{
    if (!checkState(Vector))
        return;
    // These paths carry no visibility of their own, so inside a template group they inherit
    // "hidden".
    writePath(path, m_vectorScale, transparent(), 0, withOpacity(kBlack, 0.2), true, false);
    writePath(alternatePath, m_vectorScale, kRed, 1.5, transparent(), true, false);
    writePath(secondaryPath, m_vectorScale, kMagenta, 1.5, transparent(), true, false);
}

void PrintDebugger::endVectorTemplate()
{
    if (!checkState(Vector))
        return;
    m_writer->writeEndElement();
}

void PrintDebugger::writeVectorPath(const BezierTools::Path &path)
{
    writeVectorPath(BezierTools::toPainterPath(path));
}

// Draws each subpath by itself so that closed and open outlines can be told apart: green when the
// first and last points match, dark green otherwise. Travel moves are written first and therefore
// lie beneath the outlines.
void PrintDebugger::writeVectorPath(const QPainterPath &path)
{
    if (!checkState(Vector))
        return;
    if (m_showVectorMoves)
        writePath(QPainterPathTools::travelMovesPath(path, QPointF(0, 0)), m_vectorScale, kBlue, 0.5, transparent(),
                  true, false);
    for (const QPainterPath &sub : QPainterPathTools::pathDlmByMoveTo(path)) {
        // Reading the first and last elements needs at least one. A subpath that is a lone move
        // passes this test, but writePath then drops it, as Qt counts such a path as empty.
        if (sub.elementCount() < 1)
            continue;
        const QPointF first = sub.elementAt(0);
        const QPointF last = sub.elementAt(sub.elementCount() - 1);
        const bool closed = PointComparison::ptEqual(first, last);
        writePath(sub, m_vectorScale, closed ? kGreen : kDarkGreen, 0.5, transparent(), true, m_showVectorNodes);
    }
}

void PrintDebugger::endVector()
{
    endState();
}

// Works like beginVector: on false the layer is still open and needs endHatching. The scale kept
// here applies to writeHatchPath only.
bool PrintDebugger::beginHatching(const QPointF &hatchScale, const QString &title)
{
    beginState(Hatching, title);
    if (!checkState(Hatching))
        return false;
    m_hatchScale = hatchScale;
    return true;
}

void PrintDebugger::writeHatchPath(const BezierTools::Path &path)
{
    writeHatchPath(BezierTools::toPainterPath(path));
}

void PrintDebugger::writeHatchPath(const QPainterPath &path)
{
    if (!checkState(Hatching))
        return;
    // Written hidden, so the filled hatch area shows up only once someone changes its visibility
    // in the SVG.
    writePath(path, m_hatchScale, transparent(), 0, withOpacity(kBlack, 0.2), false, false);
}

void PrintDebugger::writeHatch(const BezierTools::Path &path, const QString &name, int type, double spacing,
                               double angle, int passes)
{
    writeHatch(BezierTools::toPainterPath(path), name, type, spacing, angle, passes);
}

// Expects the hatch lines in page units, since it converts with m_pageScale, unlike the outline in
// writeHatchPath, which uses m_hatchScale. The parameters go in as XML comments just ahead of the
// path they describe.
void PrintDebugger::writeHatch(const QPainterPath &path, const QString &name, int type, double spacing, double angle,
                               int passes)
{
    if (!checkState(Hatching))
        return;
    m_writer->writeComment(QStringLiteral("Name: %1").arg(name));
    m_writer->writeComment(QStringLiteral("Type: %1").arg(type));
    m_writer->writeComment(QStringLiteral("Spacing: %1").arg(number(spacing)));
    m_writer->writeComment(QStringLiteral("Angle: %1").arg(number(angle)));
    m_writer->writeComment(QStringLiteral("Passes: %1").arg(passes));
    if (m_showHatchMoves)
        writePath(QPainterPathTools::travelMovesPath(path, QPointF(0, 0)), m_pageScale, kBlue, 0.5, transparent(),
                  true, false);
    writePath(path, m_pageScale, kRed, 0.05, transparent(), true, false);
}

void PrintDebugger::endHatching()
{
    endState();
}

// Does not look at the layer state, so the layer methods check it first; endPage relies on this to
// draw outside any layer. An empty path writes nothing.
void PrintDebugger::writePath(const QPainterPath &path, const QPointF &scale, const QColor &stroke, double strokeWidth,
                              const QColor &fill, bool visible, bool showNodes)
{
    if (!m_writer || path.isEmpty())
        return;
    // With a scale of 1000 units per inch the factor is 10, so a point at 2500 is written as
    // 25000.
    const QPointF factor = PointComparison::ptDivide(QPointF(10000, 10000), scale);
    const QPainterPath mapped = QTransform::fromScale(factor.x(), factor.y()).map(path);
    m_writer->writeStartElement(QStringLiteral("path"));
    if (!visible)
        m_writer->writeAttribute(QStringLiteral("visibility"), QStringLiteral("hidden"));
    // Keeps the stroke width in screen units. Otherwise a width of 0.5 would mean 0.5/10000 inch
    // and the line would vanish.
    m_writer->writeAttribute(QStringLiteral("vector-effect"), QStringLiteral("non-scaling-stroke"));
    m_writer->writeAttribute(QStringLiteral("stroke"), colorText(stroke));
    m_writer->writeAttribute(QStringLiteral("stroke-opacity"), number(stroke.alphaF()));
    m_writer->writeAttribute(QStringLiteral("stroke-width"), number(strokeWidth));
    m_writer->writeAttribute(QStringLiteral("fill"), colorText(fill));
    m_writer->writeAttribute(QStringLiteral("fill-opacity"), number(fill.alphaF()));
    m_writer->writeAttribute(QStringLiteral("d"), svgPathData(mapped));
    m_writer->writeEndElement();
    if (!showNodes)
        return;
    m_writer->writeStartElement(QStringLiteral("g"));
    m_writer->writeAttribute(QStringLiteral("visibility"), QStringLiteral("visible"));
    m_writer->writeAttribute(QStringLiteral("stroke"), colorText(stroke));
    m_writer->writeAttribute(QStringLiteral("stroke-opacity"), number(stroke.alphaF()));
    m_writer->writeAttribute(QStringLiteral("stroke-width"), number(3 * strokeWidth));
    m_writer->writeAttribute(QStringLiteral("fill"), colorText(stroke));
    m_writer->writeAttribute(QStringLiteral("fill-opacity"), number(stroke.alphaF()));
    // Marks every element with a dot, control points at half opacity. The radius is in drawing
    // units: at a stroke width of 0.5 it is 2.5, or 0.00025 inch, so what one sees is mainly the
    // outline of 1.5 screen units. The vector effect is repeated on each ellipse because SVG does
    // not inherit it.
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPainterPath::Element e = mapped.elementAt(i);
        // Qt stores a cubic curve as one CurveTo and two data elements: first control point,
        // second control point, end point. A data element followed by another is thus the second
        // control point, and one without is the end point, a real node.
        const bool nextIsData =
            i + 1 < mapped.elementCount() && mapped.elementAt(i + 1).type == QPainterPath::CurveToDataElement;
        const bool control = e.isCurveTo() || (e.type == QPainterPath::CurveToDataElement && nextIsData);
        m_writer->writeStartElement(QStringLiteral("ellipse"));
        m_writer->writeAttribute(QStringLiteral("vector-effect"), QStringLiteral("non-scaling-stroke"));
        m_writer->writeAttribute(QStringLiteral("cx"), number(e.x));
        m_writer->writeAttribute(QStringLiteral("cy"), number(e.y));
        m_writer->writeAttribute(QStringLiteral("rx"), number(5 * strokeWidth));
        m_writer->writeAttribute(QStringLiteral("ry"), number(5 * strokeWidth));
        if (control)
            m_writer->writeAttribute(QStringLiteral("opacity"), QStringLiteral("0.5"));
        m_writer->writeEndElement();
    }
    m_writer->writeEndElement();
}

// Turns each Qt element into an absolute SVG command. A move to 0, 0 and a line to 100, 0 give "M
// 0 0 L 100 0"; an empty path gives an empty string.
QString PrintDebugger::svgPathData(const QPainterPath &path)
{
    QString data;
    const int count = path.elementCount();
    auto xy = [](const QPainterPath::Element &e) { return number(e.x) + QLatin1Char(' ') + number(e.y); };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            data += QStringLiteral("M ") + xy(e) + QLatin1Char(' ');
        } else if (e.isLineTo()) {
            data += QStringLiteral("L ") + xy(e) + QLatin1Char(' ');
        } else if (e.isCurveTo()) {
            // A curve is written only when both of its data elements follow; they are then
            // skipped, as the C command already holds them.
            if (i + 2 < count && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement
                && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                data += QStringLiteral("C ") + xy(e) + QStringLiteral(", ") + xy(path.elementAt(i + 1))
                    + QStringLiteral(", ") + xy(path.elementAt(i + 2)) + QLatin1Char(' ');
                i += 2;
            }
        }
    }
    return data.trimmed();
}

// The format is named because a buffer has no file name from which Qt could derive it.
QString PrintDebugger::imageToBase64Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Having nothing to save counts as success. The page file is overwritten, then copied to the
// history folder under a name with a time stamp in front, and the result is that of the copy.
bool PrintDebugger::saveDebugOutput()
{
    if (noOutputs(false) || m_svg.isEmpty())
        return true;
    const QString name = QStringLiteral("print_%1.svg").arg(m_page);
    AppDataFile file(name, QString());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        qCritical() << "Cannot save debug svg file:" << file.errorString();
        return false;
    }
    qDebug() << "Saving debug svg file:" << name;
    file.write(m_svg);
    // Closing flushes the data to disk, so the copy below gets the whole file.
    file.close();
    return historyFolder().copyFile(LogFolder::currentTimestampString() + QStringLiteral("_") + name, file, true);
}

// Leaves old files alone when no layer is enabled. Only the data folder itself is searched, not
// its subfolders, and a file that cannot be removed makes the result false without stopping the
// loop.
bool PrintDebugger::clearPreviousOutputs()
{
    if (noOutputs(false))
        return true;
    const QDir dataDir = FileUtil::appDataDirectory(QString());
    bool ok = true;
    QDirIterator it(dataDir.absolutePath(), QStringList{QStringLiteral("print_*.svg")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        qDebug() << "Removing previous debug file:" << path;
        if (!QFile::remove(path)) {
            qCritical() << "Could not remove previous debug file:" << path;
            ok = false;
        }
    }
    return ok;
}

}
