#pragma once

#include "common/svg/tag/tagreader.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

// Rewrites a job drawing stored before 2.0.0 (a "job" root of "page"
// elements holding "data" groups of paths and bitmap tiles, coordinates in
// dots) into the current SVG form: an "svg" root with a view box and a size
// in inches, one "pageSet", groups as "g", paths marked as vectors, and the
// tiles of each page merged into one PNG image per tile group.
class SvgUpdater : public TagReader
{
public:
    SvgUpdater(const QByteArray &document, double resolution);
    SvgUpdater(const QString &document, double resolution);

    // Parses and rewrites; the serialised result. A drawing that is not
    // XML, or breaks off inside its elements, comes back unchanged.
    QByteArray update();

protected:
    void beginParse() override;
    void processCurrentTag(std::shared_ptr<Tag> tag) override;

private:
    void finishPage(const std::shared_ptr<Tag> &page);
    void finishRoot(const std::shared_ptr<Tag> &root);

    double m_resolution;
    QRectF m_bounds;
    QList<QMap<QString, QString>> m_tiles;
};
