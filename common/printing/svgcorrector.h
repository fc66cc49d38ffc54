#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <memory>

class SNode;
class SvgDoc;

// Turns SVG produced outside the editor (the settings engine's test grids)
// into a printable document: markers stripped, pages and page clips
// guaranteed, fill-and-stroke shapes split, dashed strokes made explicit.
class SvgCorrector
{
public:
    explicit SvgCorrector(const QByteArray &svg);
    // Reads the SVG into the given (empty) document.
    SvgCorrector(const QByteArray &svg, std::shared_ptr<SvgDoc> document);

    static QByteArray removeMarkers(const QByteArray &bytes);
    void correct();
    void correctPages();
    void separateFillStrokeNodes(SNode *node, const std::shared_ptr<SvgDoc> &document);
    void adjustStrokes(SNode *node, const std::shared_ptr<SvgDoc> &document, const QTransform &transform);
    QByteArray data() const;
    QByteArray correctedData();
    std::shared_ptr<SvgDoc> document() const { return m_document; }

    // The dashes of a pen along a path, as open sections; the pattern is in
    // pen widths as QPen keeps it.
    static QPainterPath dashPath(const QPainterPath &path, const QPen &pen, double tolerance);

private:
    std::shared_ptr<SvgDoc> m_document;
};
