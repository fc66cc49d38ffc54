#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QmlStructureProcess;
class SNode;
class SvgDoc;

// Turns one colour map of a settings row stored before 2.1 into its print
// processes: an engrave (or hatch) process and a vector process, the two
// split at the hairline threshold.
namespace MaterialProcessConverter {

// The stroke width (inches) at and below which an object is a hairline.
constexpr double kHairlineThreshold = 0.003;

// Calls convert for every map with a colour, in list order, then for the
// last map without one (the "everything else" entry, which takes what the
// colours left).
void inConversionOrder(const QList<QMap<QString, QString>> &maps,
                       const std::function<void(const QMap<QString, QString> &)> &convert);

// Image parts that belong to a colour, by colour text ("" holds the images
// as loaded).
using ImagesByColor = std::map<QString, std::set<SNode *>>;

// A job's colour map converted against the job's drawing: the processes get
// their node sets per page (taken out of remainingNodes), hairlines are
// flagged as vector cuts, and a process is kept when it selects drawable
// content (switched off when the map does not want it).
void convertJobColorSettings(QMap<QString, QString> colorMap,
                             std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                             std::set<SNode *> &remainingNodes, const std::set<SNode *> &whiteNodes,
                             const std::shared_ptr<SvgDoc> &document, bool severalColors,
                             const ImagesByColor &imagesByColor, double hairlineThreshold);

// A material's colour map: no nodes; each process holds only its own values
// and is left out when it is not wanted or holds only unset (-1) values.
void convertColorSettings(QMap<QString, QString> colorMap,
                          std::vector<std::shared_ptr<QmlStructureProcess>> &processes, bool severalColors,
                          double hairlineThreshold);

}
