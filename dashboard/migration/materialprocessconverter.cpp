#include "dashboard/migration/materialprocessconverter.h"

#include "common/database/materialtable.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequeryselection.h"
#include "dashboard/migration/databaseupdater.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"

#include <algorithm>
#include <iterator>

namespace MaterialProcessConverter {

namespace {

constexpr int kProcessEngrave = 1;
constexpr int kProcessVector = 2;
constexpr int kProcessHatching = 4;

bool wanted(const QMap<QString, QString> &map, const QString &flag)
{
    const QString v = map.value(flag);
    return v.isEmpty() || v.toInt() != 0;
}

bool allUnset(const QmlStructureProcess &p, const char *a, const char *b, const char *c)
{
    for (const char *k : {a, b, c})
        if (p.get(QLatin1String(k)).toString() != QLatin1String("-1"))
            return false;
    return true;
}

std::shared_ptr<QmlStructureProcess> cloneOf(const QmlStructureProcess &base)
{
    return std::shared_ptr<QmlStructureProcess>(base.clone(false), [](QmlStructureProcess *p) { p->deleteLater(); });
}

}

namespace {

struct Converted {
    std::unique_ptr<QmlStructureProcess> base;
    std::shared_ptr<QmlStructureProcess> engrave;
    std::shared_ptr<QmlStructureProcess> vector;
    std::shared_ptr<INodeQuery> baseQuery;
    std::shared_ptr<INodeQuery> hairlines;
    QString colorText;
    bool wantEngrave = false;
    bool wantVector = false;
};

// The base process of a colour map (settings, query, no nodes yet).
Converted baseProcess(QMap<QString, QString> &map, bool jobSettings, bool severalColors)
{
    Converted c;
    c.colorText = map.value(QStringLiteral("color"));
    if (!c.colorText.isEmpty())
        c.baseQuery = std::make_shared<NodeQueryAttributeColor>(
            QColor(DatabaseUpdater::colorName(c.colorText.toInt())), NodeQueryBase::Equal);
    else if (severalColors)
        c.baseQuery = std::make_shared<NodeQuerySelection>();
    else
        c.baseQuery = std::make_shared<NodeQueryAll>();

    c.base = std::make_unique<QmlStructureProcess>(
        nullptr, jobSettings ? QmlStructureProcess::defaultSettingsEntry() : MaterialTable::processStructure());
    if (!map.contains(QStringLiteral("passes")))
        map[QStringLiteral("passes")] = QStringLiteral("1");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (c.base->has(it.key()))
            c.base->set(it.key(), it.value());
    for (const char *name : {"processName", "processType"})
        if (!c.base->has(QLatin1String(name)))
            c.base->appendColumn(EntryColumn(QLatin1String(name), QStringLiteral("BLOB"), QString()));
    c.base->setQuery(c.baseQuery);
    c.wantEngrave = wanted(map, QStringLiteral("hasRaster")) || map.value(QStringLiteral("rasterType")).toInt() == 3;
    c.wantVector = wanted(map, QStringLiteral("hasVector"));
    return c;
}

// The engrave and vector clones of the base process with their queries,
// types and names.
void splitClones(Converted &c, const QMap<QString, QString> &map, double hairlineThreshold)
{
    c.engrave = cloneOf(*c.base);
    c.vector = cloneOf(*c.base);
    auto engraveQuery = std::make_shared<NodeQueryIntersect>(
        std::vector<std::shared_ptr<INodeQuery>>{
            c.baseQuery, std::make_shared<NodeQueryAttributeStrokeWidth>(hairlineThreshold, NodeQueryBase::Greater)},
        NodeQueryBase::Equal);
    c.hairlines = std::make_shared<NodeQueryAttributeStrokeWidth>(hairlineThreshold, NodeQueryBase::LessOrEqual);
    auto vectorQuery = std::make_shared<NodeQueryIntersect>(
        std::vector<std::shared_ptr<INodeQuery>>{c.baseQuery, c.hairlines}, NodeQueryBase::Equal);
    c.engrave->setQuery(engraveQuery);
    c.engrave->set(QStringLiteral("processType"),
                   map.value(QStringLiteral("rasterType")) == QLatin1String("3") ? kProcessHatching : kProcessEngrave);
    c.engrave->setProcessName(engraveQuery->displayName());
    c.vector->setQuery(vectorQuery);
    c.vector->set(QStringLiteral("processType"), kProcessVector);
    c.vector->setProcessName(vectorQuery->displayName());
}

std::set<SNode *> intersection(const std::set<SNode *> &a, const std::set<SNode *> &b)
{
    std::set<SNode *> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

}

void inConversionOrder(const QList<QMap<QString, QString>> &maps,
                       const std::function<void(const QMap<QString, QString> &)> &convert)
{
    const QMap<QString, QString> *lastDefault = nullptr;
    for (const auto &m : maps) {
        if (m.value(QStringLiteral("color")).isEmpty())
            lastDefault = &m;
        else
            convert(m);
    }
    if (lastDefault)
        convert(*lastDefault);
}

void convertJobColorSettings(QMap<QString, QString> map, std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                             std::set<SNode *> &remaining, const std::set<SNode *> &white,
                             const std::shared_ptr<SvgDoc> &doc, bool severalColors,
                             const ImagesByColor &imagesByColor, double hairlineThreshold)
{
    Converted c = baseProcess(map, true, severalColors);

    // The nodes this colour claims, per page.
    std::set<SNode *> claimed;
    if (c.colorText.isEmpty()) {
        claimed.swap(remaining);
    } else {
        claimed = c.baseQuery->matchingNodes(remaining, doc);
        for (SNode *n : claimed)
            remaining.erase(n);
    }
    const int pages = doc ? doc->getPageCount() : 1;
    std::vector<std::set<SNode *>> pageNodes(pages);
    for (int p = 0; p < pages; ++p) {
        if (doc) {
            const auto onPage = doc->graphicsNodesOnPage(p, true);
            pageNodes[p] = onPage.first;
            pageNodes[p].insert(onPage.second.begin(), onPage.second.end());
            c.base->setSvgNodes(p, intersection(claimed, onPage.first));
            c.base->setWhiteSvgNodes(p, intersection(white, onPage.second));
        } else {
            c.base->setSvgNodes(p, claimed);
            c.base->setWhiteSvgNodes(p, white);
        }
    }

    splitClones(c, map, hairlineThreshold);

    // Hairlines are cut; the rest, and the image parts of this colour that
    // lie on the page, are engraved. The nodes were claimed by the colour
    // already, so only the stroke width divides them: the selection query
    // of an "everything else" entry would match no node at all and leave
    // its hairlines to the engrave process.
    const auto images = imagesByColor.find(c.colorText);
    for (int p = 0; p < pages; ++p) {
        const std::set<SNode *> nodes = c.base->svgNodes(p);
        const std::set<SNode *> vectorNodes = c.hairlines->matchingNodes(nodes, doc);
        std::set<SNode *> engraveNodes;
        std::set_difference(nodes.begin(), nodes.end(), vectorNodes.begin(), vectorNodes.end(),
                            std::inserter(engraveNodes, engraveNodes.end()));
        if (images != imagesByColor.end())
            for (SNode *image : images->second)
                if (!doc || pageNodes[p].count(image))
                    engraveNodes.insert(image);
        for (SNode *n : vectorNodes)
            Nodes::setVectorCut(n, true);
        c.engrave->setSvgNodes(p, engraveNodes);
        c.vector->setSvgNodes(p, vectorNodes);
    }

    // A clone that selects drawable content is kept, switched off when the
    // map does not want it.
    for (const auto &[clone, want] : {std::pair{c.engrave, c.wantEngrave}, std::pair{c.vector, c.wantVector}}) {
        if (clone->svgNodesIsEmpty())
            continue;
        if (!want)
            clone->set(QStringLiteral("processType"), 0);
        processes.push_back(clone);
    }
}

void convertColorSettings(QMap<QString, QString> map, std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                          bool severalColors, double hairlineThreshold)
{
    Converted c = baseProcess(map, false, severalColors);
    splitClones(c, map, hairlineThreshold);

    // Material settings carry no names, and each process only its own values.
    c.engrave->setProcessName(QString());
    c.vector->setProcessName(QString());
    for (const char *k : {"vectorSpeed", "vectorPower", "vectorFreq", "vectorPulse", "materialThickness"})
        c.engrave->set(QLatin1String(k), QString());
    for (const char *k : {"rasterSpeed", "rasterPower", "rasterFreq", "rasterPulse"})
        c.vector->set(QLatin1String(k), QString());

    if (c.wantEngrave && !allUnset(*c.engrave, "rasterSpeed", "rasterPower", "rasterFreq"))
        processes.push_back(c.engrave);
    if (c.wantVector && !allUnset(*c.vector, "vectorSpeed", "vectorPower", "vectorFreq"))
        processes.push_back(c.vector);
}

}
