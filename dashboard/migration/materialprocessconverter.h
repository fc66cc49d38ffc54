#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class QmlStructureProcess;

// Turns one colour map of a material setting stored before 2.1 into its print
// processes: an engrave (or hatch) process and a vector process, the two
// split at the hairline threshold, each left out when it is not wanted or
// holds only unset (-1) values.
namespace MaterialProcessConverter {

void convertColorSettings(QMap<QString, QString> colorMap,
                          std::vector<std::shared_ptr<QmlStructureProcess>> &processes, bool severalColors,
                          double hairlineThreshold);

}
