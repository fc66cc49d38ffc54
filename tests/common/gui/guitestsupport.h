#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class SNode;
class SvgDoc;

namespace GuiTestSupport {

// The fixture drawing's bytes (tests/common/gui/fixtures/drawing.svg).
QByteArray fixtureBytes();
// The fixture drawing parsed on the calling thread.
std::shared_ptr<SvgDoc> fixtureDocument();
// A drawing parsed from the given SVG text on the calling thread.
std::shared_ptr<SvgDoc> documentFromSvg(const QByteArray &svg);
// One page of 8 x 6 inches (576 x 432 units) holding the given elements.
QByteArray pageSvg(const QByteArray &elements);
// The node of the document with the given id, or null.
SNode *nodeById(const std::shared_ptr<SvgDoc> &doc, const QString &id);

} // namespace GuiTestSupport
