#pragma once

#include "common/database/database_entrystructure.h"
#include "common/database/processes/qmlstructureprocess.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

class SvgDoc;
class SNode;

namespace PrintingTest {

// A process with exactly these settings (no other columns).
std::shared_ptr<QmlStructureProcess> process(const QMap<QString, QString> &settings);
// A process that is printable: one square path node of the document on page 0.
std::shared_ptr<QmlStructureProcess> printableProcess(const QMap<QString, QString> &settings,
                                                      const std::shared_ptr<SvgDoc> &document,
                                                      SNode **nodeOut = nullptr);
// A document of one 96 x 96 user-unit page at 96 units per inch.
std::shared_ptr<SvgDoc> document(double inches = 1.0);
// Bytes with ESC shown as "<ESC>", for readable failures.
QString visible(const QByteArray &bytes);

} // namespace PrintingTest
