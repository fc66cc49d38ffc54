#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <functional>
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
    // A drawing whose pages come as documents of their own, one after the
    // other (each read and let go before the next is asked for; null ends
    // them): written as one document, the first one's element and content
    // with the pages of every one in turn in its page set. Definitions go
    // into one defs element; an outline that several use is defined once.
    // The creator's own document is not written.
    QByteArray createSvgOfPages(const std::function<std::shared_ptr<SvgDoc>()> &nextDocument);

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
    // The same by the outline's path data, while the pages of several
    // documents are written (their outlines are others of the same).
    QHash<QByteArray, QString> outlineIdsByData;
    bool outlinesByData = false;
    bool nestingReported = false;
};
