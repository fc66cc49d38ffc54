#include "dashboard/migration/materialprocessconverter.h"

#include "common/database/materialtable.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequeryselection.h"
#include "dashboard/migration/databaseupdater.h"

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

void convertColorSettings(QMap<QString, QString> map, std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                          bool severalColors, double hairlineThreshold)
{
    const QString colorText = map.value(QStringLiteral("color"));
    std::shared_ptr<INodeQuery> baseQuery;
    if (!colorText.isEmpty())
        baseQuery = std::make_shared<NodeQueryAttributeColor>(QColor(DatabaseUpdater::colorName(colorText.toInt())),
                                                              NodeQueryBase::Equal);
    else if (severalColors)
        baseQuery = std::make_shared<NodeQuerySelection>();
    else
        baseQuery = std::make_shared<NodeQueryAll>();

    QmlStructureProcess base(nullptr, MaterialTable::processStructure());
    if (!map.contains(QStringLiteral("passes")))
        map[QStringLiteral("passes")] = QStringLiteral("1");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (base.has(it.key()))
            base.set(it.key(), it.value());
    for (const char *c : {"processName", "processType"})
        if (!base.has(QLatin1String(c)))
            base.appendColumn(EntryColumn(QLatin1String(c), QStringLiteral("BLOB"), QString()));
    base.setQuery(baseQuery);

    auto engrave = cloneOf(base);
    auto vector = cloneOf(base);
    engrave->setQuery(std::make_shared<NodeQueryIntersect>(
        std::vector<std::shared_ptr<INodeQuery>>{
            baseQuery, std::make_shared<NodeQueryAttributeStrokeWidth>(hairlineThreshold, NodeQueryBase::Greater)},
        NodeQueryBase::Equal));
    engrave->set(QStringLiteral("processType"),
                 map.value(QStringLiteral("rasterType")) == QLatin1String("3") ? kProcessHatching : kProcessEngrave);
    vector->setQuery(std::make_shared<NodeQueryIntersect>(
        std::vector<std::shared_ptr<INodeQuery>>{
            baseQuery,
            std::make_shared<NodeQueryAttributeStrokeWidth>(hairlineThreshold, NodeQueryBase::LessOrEqual)},
        NodeQueryBase::Equal));
    vector->set(QStringLiteral("processType"), kProcessVector);

    // Material settings carry no names, and each process only its own values.
    engrave->setProcessName(QString());
    vector->setProcessName(QString());
    for (const char *k : {"vectorSpeed", "vectorPower", "vectorFreq", "vectorPulse", "materialThickness"})
        engrave->set(QLatin1String(k), QString());
    for (const char *k : {"rasterSpeed", "rasterPower", "rasterFreq", "rasterPulse"})
        vector->set(QLatin1String(k), QString());

    const bool wantEngrave = wanted(map, QStringLiteral("hasRaster"))
                             || map.value(QStringLiteral("rasterType")).toInt() == 3;
    const bool wantVector = wanted(map, QStringLiteral("hasVector"));
    const bool engraveOff = !wantEngrave || allUnset(*engrave, "rasterSpeed", "rasterPower", "rasterFreq");
    const bool vectorOff = !wantVector || allUnset(*vector, "vectorSpeed", "vectorPower", "vectorFreq");
    if (!engraveOff)
        processes.push_back(engrave);
    if (!vectorOff)
        processes.push_back(vector);
}

}
