#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>
#include <unordered_set>

class GraphicsDisplay;
class QmlJobMaterialModel;
class QmlProcessModel;
class SNode;
class SvgDoc;

// What the job preview does between its display and the job's process list.
// The display reports pasted and moved items as node sets, and the process
// model answers with documents and point vectors, none of which QML can
// hold: this object takes the display and the models as plain objects and
// joins them. Without a loaded drawing or a model each call does nothing
// and reports false (or an empty answer). Pasted and moved items go to the
// processes only through an object that has the job's item model.
class PreviewTabActions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *display READ display WRITE setDisplay NOTIFY displayChanged)
    Q_PROPERTY(QObject *itemModel READ itemModel WRITE setItemModel NOTIFY itemModelChanged)
    // The process list; the item model's own when not set.
    Q_PROPERTY(QObject *processModel READ processModelObject WRITE setProcessModel NOTIFY processModelChanged)
    Q_PROPERTY(int jobDataId READ jobDataId WRITE setJobDataId NOTIFY jobDataIdChanged)
    Q_PROPERTY(bool separateWhitespace READ separateWhitespace WRITE setSeparateWhitespace NOTIFY
                   separateWhitespaceChanged)
public:
    explicit PreviewTabActions(QObject *parent = nullptr);

    QObject *display() const;
    void setDisplay(QObject *display);
    QObject *itemModel() const;
    void setItemModel(QObject *model);
    QObject *processModelObject() const;
    void setProcessModel(QObject *model);
    int jobDataId() const { return m_jobDataId; }
    void setJobDataId(int id);
    bool separateWhitespace() const { return m_separateWhitespace; }
    void setSeparateWhitespace(bool value);

    // A new process of the display's selected items (an undo step).
    Q_INVOKABLE bool createProcessBySelection();
    // Whether the job has a registration-mark process.
    Q_INVOKABLE bool hasRegistrationMarkProcess() const;
    // The registration-mark centres of the current page in inches, as the
    // value the display's registration-mark setter takes; an empty list
    // without drawing or model.
    Q_INVOKABLE QVariant registrationCentersForCurrentPage() const;
    // Whether the display shows the registration marks where the drawing
    // has them now (not where they were before an edit).
    Q_INVOKABLE bool registrationMarksShown() const;
    // Redraws the process thumbnails of the current page.
    Q_INVOKABLE bool updateThumbnails();

signals:
    void displayChanged();
    void itemModelChanged();
    void processModelChanged();
    void jobDataIdChanged();
    void separateWhitespaceChanged();
    // Pasted items have joined the processes.
    void itemsAssigned();

private:
    void itemsPasted(const std::unordered_set<SNode *> &items, int fromJobDataId);
    void itemsMoved(const std::unordered_set<SNode *> &items, int processIndex);
    std::shared_ptr<SvgDoc> document() const;
    QmlJobMaterialModel *model() const;
    std::shared_ptr<QmlProcessModel> processModel() const;

    QPointer<GraphicsDisplay> m_display;
    QPointer<QObject> m_itemModel;
    QPointer<QObject> m_processModel;
    int m_jobDataId = -1;
    bool m_separateWhitespace = true;
    QMetaObject::Connection m_pasted;
    QMetaObject::Connection m_moved;
};
