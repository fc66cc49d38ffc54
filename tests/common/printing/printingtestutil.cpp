/*
 * Builds small fixtures for printing tests and makes printer output readable. A test can make a
 * bare process from settings with process(), or pass the result of document() to
 * printableProcess() to get one that has a square to print. visible() stands apart and turns raw
 * bytes into text for comparison.
 */
#include "printingtestutil.h"

#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"

#include <QPainterPath>

namespace PrintingTest {

std::shared_ptr<QmlStructureProcess> process(const QMap<QString, QString> &settings)
{
    QList<EntryColumn> columns;
    // Each setting becomes a TEXT column holding its value; QMap iterates in key order, so the
    // columns come out sorted by name.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        columns << EntryColumn(it.key(), "TEXT", it.value());
    return std::shared_ptr<QmlStructureProcess>(new QmlStructureProcess(nullptr, EntryStructure(columns)),
                                                [](QmlStructureProcess *p) { delete p; });
}

std::shared_ptr<SvgDoc> document(double inches)
{
    auto doc = std::make_shared<SvgDoc>();
    // Size and view box share the same numbers, 96 units to the inch: 2 inches give 192 by 192.
    doc->setSize(QSizeF(96 * inches, 96 * inches));
    doc->setViewBox(0, 0, 96 * inches, 96 * inches);
    auto *set = new PageSetNode(doc.get());
    new PageNode(false, set);
    doc->setPageCount(1);
    return doc;
}

std::shared_ptr<QmlStructureProcess> printableProcess(const QMap<QString, QString> &settings,
                                                      const std::shared_ptr<SvgDoc> &document, SNode **nodeOut)
{
    auto p = process(settings);
    QPainterPath square;
    square.addRect(10, 10, 20, 20);
    // The node goes on page 0, so the document needs a page, as document() gives it. The square
    // spans 10 to 30 units and fits only if the page is at least 30 / 96 = 0.3125 inch wide and
    // high.
    auto *node = new PathNode(square, false, document->page(0));
    p->addSvgNode(0, node);
    if (nodeOut)
        *nodeOut = node;
    return p;
}

QString visible(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes) {
        if (c == 27)
            text += "<ESC>";
        else if (c == '\r')
            text += "<CR>";
        else if (c == '\n')
            text += "<LF>";
        else if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127)
            text += QString("<%1>").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

} // namespace PrintingTest
