#pragma once

#include "common/svg/childhitindex.h"
#include "common/svg/leftoutparts.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/sourcetext.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QPolygonF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>

class DefsNode;
class PageNode;
class PageSetNode;

// One job's drawing: a QObject that is also the root node of its tree.
class SvgDoc : public QObject, public GroupNode {
    Q_OBJECT
public:
    explicit SvgDoc(bool clipEnabled = true);
    ~SvgDoc() override;

    std::shared_ptr<SvgDoc> clone() const;
    // A copy with the content of one page only: the other pages are there,
    // empty, so that the page keeps its number (the work on one page needs
    // no copy of the others).
    std::shared_ptr<SvgDoc> cloneWithOnlyPage(int index) const;
    SNode *clone(SNode *parent) const override;
    void requestUpdate() override;

    // Pages
    PageSetNode *pageSet() const;
    SNode *page(int index) const;
    void showPage(int index);
    int activePageCount() const;
    bool ignorePage(const int &index) const;
    void setIgnorePage(const int &index, const bool &value);
    std::unordered_set<SNode *> allChildrenOnPage(int index) const;
    std::pair<std::set<SNode *>, std::set<SNode *>> graphicsNodesOnPage(int index, bool separateWhite) const;
    void showCurrentPageAsUnassigned();
    void showCurrentPageAsEngrave();
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    void setPageCount(int count) { pageCount = count; }
    void addPageCount() { ++pageCount; }

    // Page clips
    QRectF getPageClip(int index) const;
    QRectF getCurrentPageClip() const;
    bool hasPageClip(int index) const;
    void setPageClip(int index, const QRectF &rect);
    void setCurrentPageClip(const QRectF &rect);
    void clearPageClip(int index);
    void clearAllPageClips();
    QPolygonF pageClipPolygon(int index) const;
    void shiftPage(int index, const QPointF &offset);
    void shiftAllPages(const QPointF &offset);

    // Identifiers
    QString getNewObjectId();
    // getNewObjectId, then registerId of the result for the node, in one search.
    QString registerNewObjectId(SNode *node);
    void registerId(const QString &id, SNode *node);
    void unregisterId(const QString &id);
    // Drops the registry entry of the node's id when it names the node.
    void unregisterNode(const SNode *node);
    void resetIds();
    // The number the next new object id takes, and where the numbering
    // starts when the ids are reset (a document read as one part of a
    // larger one goes on from the parts before it).
    int nextObjectIdNumber() const { return idCounter; }
    void setFirstObjectIdNumber(int number) { idStart = idCounter = number; }
    void setIdRegistration(bool enabled) { idRegistrationEnabled = enabled; }
    bool idRegistration() const { return idRegistrationEnabled; }
    SNode *nodeForId(const QString &id) const { return idRegistry.value(id, nullptr); }
    const QMap<QString, SNode *> &registeredIds() const { return idRegistry; }
    static std::pair<QString, QString> getStrokeAndFillIds(const QString &id);

    // Structure
    DefsNode *defsNode() const;
    std::shared_ptr<GroupNode> constructionGroup();
    bool hasConstructionGroup() const { return constructionGroupNode != nullptr; }
    void setConstructionGroup(const std::shared_ptr<GroupNode> &group) { constructionGroupNode = group; }

    // Geometry
    void setViewBox(double x, double y, double width, double height) { viewBox = QRectF(x, y, width, height); }
    const QRectF &getViewBox() const { return viewBox; }
    const QSizeF &getSize() const { return size; }
    void setSize(const QSizeF &s) { size = s; }
    double scaleX() const;
    double scaleY() const;
    QPointF scale() const;
    QRectF getBoundingRect(bool includeHidden) const;
    // The page's content of the filter's nodes (hidden ones too) as far as
    // it reaches, the page's own clip left aside: in the frame of the page's
    // clip, the document's transform (the print's placement) not applied.
    QRectF getContentRectBeyondPageClip(int pageIndex, const std::set<SNode *> &filter) const;
    QRectF getContentRect(int pageIndex, bool includeHidden, bool clipToPageClip, bool useFilter,
                          const std::set<SNode *> &filter = {}) const;
    static QRectF childrenBoundingRect(const std::unordered_set<SNode *> &nodes, double angle);
    std::vector<SNode *> childrenTouchingRect(const QRectF &rect, int pageIndex, bool firstOnly) const;
    SNode *firstChildTouchingRect(const QRectF &rect, int pageIndex) const;
    std::vector<SNode *> childrenWithinRect(const QRectF &rect) const;

    // Colours
    static std::pair<bool, std::vector<QColor>> collectColors(const std::shared_ptr<SvgDoc> &doc, bool ignoreWhite,
                                                              bool warnWhenTooMany);
    static std::pair<bool, std::vector<QColor>> collectColors(const std::shared_ptr<SvgDoc> &doc,
                                                              const std::set<SNode *> &nodes,
                                                              bool warnWhenTooMany, bool ignoreWhite);

    StyleSheet styleSheet;
    // The text the drawing was read from (empty for a reading that keeps
    // the tree alone).
    SourceText sourceData;
    bool drawingModified = false;
    bool hasOriginalJobData = false;
    // What the reading of the drawing could not take (see LeftOutParts).
    LeftOutParts leftOut;

signals:
    void requestUpateSignal(QRectF area);

private:
    // Copies the tree and the document's state; with a page index, only
    // that page of the page set keeps its content.
    void cloneInto(SvgDoc *copy, int onlyPage = -1) const;
    // The page, or null after logging that no page is selected.
    SNode *selectedPage(int index) const;
    // The box of the content under the node; with a placement, where the
    // placement puts each part (the clips given unplaced).
    QRectF walkContent(const SNode *node, QTransform accumulated, bool includeHidden, bool clipToRect,
                       const QRectF &clipRect, bool useFilter, const std::set<SNode *> &filter,
                       const QTransform *placement = nullptr) const;
    static std::pair<bool, std::vector<QColor>> collect(const std::shared_ptr<SvgDoc> &doc,
                                                        const std::set<SNode *> *nodes, bool warnWhenTooMany,
                                                        bool ignoreWhite);

    QRectF viewBox;
    QSizeF size;
    int currentPage = 0;
    int pageCount = 0;
    mutable DefsNode *cachedDefsNode = nullptr;
    std::shared_ptr<GroupNode> constructionGroupNode;
    int idCounter = 0;
    int idStart = 0;
    bool idRegistrationEnabled = true;
    QMap<QString, SNode *> idRegistry;
    // The hit tests' index of the last page they looked at, brought up to
    // date by each query.
    mutable std::mutex hitIndexMutex;
    mutable ChildHitIndex hitIndex;
    mutable std::vector<int> hitCandidates;
};

Q_DECLARE_METATYPE(std::shared_ptr<SvgDoc>)
