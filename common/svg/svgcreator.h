#pragma once

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <memory>
#include <unordered_map>
#include <unordered_set>

class QColor;
class QGraphicsItem;
class QPen;
class SNode;
class SvgDoc;
class SvgWriter;

// Writes a document, or a selection of its nodes, as stored job SVG.
class SvgCreator {
public:
    explicit SvgCreator(std::shared_ptr<SvgDoc> doc);

    QByteArray createSvg(const QString &id = QString());
    QByteArray createSvg(const std::unordered_set<SNode *> &nodes, const QString &id = QString());
    QByteArray createSvg(const QList<QGraphicsItem *> &items, const QString &id = QString());
    QByteArray createSvg(SNode *node, const QString &id = QString());

    static QString getTransformString(const QTransform &transform);
    static QString pathToString(const QPainterPath &path);
    // The same appended to a Latin-1 buffer.
    static void appendPathData(QByteArray &out, const QPainterPath &path);
    static std::pair<QString, QString> translateColor(const QColor &color);
    static QString translateDashPattern(const QPen &pen, double factor);

private:
    void createSvgElement(SNode *node, SvgWriter &writer, bool withChildren);
    void processNode(SNode *node, SvgWriter &writer);
    bool groupHasContent(const SNode *group);
    QString outlineReference(const QPainterPath *outline, const QPainterPath &path, SvgWriter &writer);

    std::shared_ptr<SvgDoc> doc;
    std::unordered_map<const SNode *, bool> groupContent;
    // The definitions of shared outlines written so far, by outline.
    std::unordered_map<const QPainterPath *, QString> outlineIds;
    bool nestingReported = false;
};
