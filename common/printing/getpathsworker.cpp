/*
 * Reduces the geometry of the given nodes to one point per subpath, in scene coordinates. The
 * document is only checked for null and the page is not used to filter the nodes.
 */
#include "common/printing/getpathsworker.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"

#include <QPainterPath>
#include <QPolygonF>

std::vector<QPointF> GetPathsWorker::computePaths(const std::shared_ptr<SvgDoc> &doc, int page,
                                                  const std::set<SNode *> &nodes)
{
    Q_UNUSED(page)
    std::vector<QPointF> points;
    if (!doc || nodes.empty())
        return points;
    for (const SNode *node : nodes) {
        if (!node)
            continue;
        const QPainterPath path = Nodes::sceneTransform(node).map(node->combinedPath(false, false, false, false));
        std::vector<QPointF> open;
        for (const QPolygonF &section : path.toSubpathPolygons()) {
            if (section.isEmpty())
                continue;
            const QPointF centre = section.boundingRect().center();
            // Closed means that the first and last points coincide. Open centres wait in their own
            // list so that they follow the closed ones of the same node.
            if (section.isClosed())
                points.push_back(centre);
            else
                open.push_back(centre);
        }
        points.insert(points.end(), open.begin(), open.end());
    }
    return points;
}
