#pragma once

#include <QPointF>

#include <memory>
#include <set>
#include <vector>

class SNode;
class SvgDoc;

// Extraction of the vector paths of a page's artwork. Until the full
// extraction (strokes and fills, clips, white cut-aways) is in place,
// computePaths reads the plain geometry of the given nodes.
class GetPathsWorker
{
public:
    // One point per path section of the nodes on that page, in document
    // coordinates: the centre of the section's bounding rectangle, the
    // closed sections of a node before its open ones. Empty for an empty
    // node set or a null document.
    static std::vector<QPointF> computePaths(const std::shared_ptr<SvgDoc> &doc, int page,
                                             const std::set<SNode *> &nodes);
};
