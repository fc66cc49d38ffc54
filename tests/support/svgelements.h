#pragma once

// Reading back where a stored drawing puts its elements, independently of
// the editor: the SVG's transform attributes and path points, walked with
// Qt's XML reader.
#include <QByteArray>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>

#include <functional>

// The transform an SVG "transform" attribute stands for (matrix, translate,
// scale and rotate; the rightmost part applies first).
QTransform svgTransformOf(const QString &text);

// Each start element of the SVG offered to `visit` with the transform of its
// own and its parents' transform attributes; the walk ends when `visit`
// returns true.
void walkSvgElements(const QByteArray &svg,
                     const std::function<bool(const QXmlStreamReader &xml, const QTransform &transform)> &visit);

// The numbers of a path's "d" attribute taken in pairs as points, mapped by
// the transform.
QPolygonF svgPathPoints(const QString &d, const QTransform &transform);
