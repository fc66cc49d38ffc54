#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>

#include <memory>

#include "common/database/database_entrystructure.h"
#include "common/qmlmodels/qmlstructure.h"

class QQmlContext;

// List model of row objects with a current row (edited through an editable
// copy, currentItem) and a default row (the template of a new row). The
// rows are also published to QML as an array (dataList, and the context
// property "<name>_data" once published with publishTo).
class QmlModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndexFromQml NOTIFY currentIndexChanged)
    Q_PROPERTY(QmlStructure *currentItem READ currentItemObject NOTIFY currentItemChanged)
    Q_PROPERTY(QmlStructure *defaultItem READ defaultItemObject NOTIFY defaultItemChanged)
    Q_PROPERTY(QVariantList dataList READ dataList NOTIFY dataListChanged)
public:
    explicit QmlModel(QObject *parent = nullptr);
    ~QmlModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_items.size(); }
    int currentIndex() const { return m_currentIndex; }
    QmlStructure *currentItemObject() const { return m_currentItem.get(); }
    QmlStructure *defaultItemObject() const { return m_defaultItem.get(); }
    std::shared_ptr<QmlStructure> currentItem() const { return m_currentItem; }
    std::shared_ptr<QmlStructure> defaultItem() const { return m_defaultItem; }
    std::shared_ptr<QmlStructure> itemAt(int index) const;
    QList<std::shared_ptr<QmlStructure>> items() const { return m_items; }
    QVariantList dataList() const;

    // Inserts a row; with index -1 by the sort column ("SortID" ascending):
    // before the first row whose value is larger, else at the end.
    int addItem(std::shared_ptr<QmlStructure> item, int index);
    void replaceItem(int index, std::shared_ptr<QmlStructure> item);
    void setCurrentIndex(int index, bool emitSignal = true, bool toggling = false);
    int indexOfItemWithId(int id) const;
    bool isValidIndex(int index) const { return index >= 0 && index < m_items.size(); }
    int currentId() const;
    void clear(bool changeIndex);
    // Copies the item's values into the row at index (updateItem).
    bool doSaveInList(std::shared_ptr<QmlStructure> item, int index);
    // Builds the default item from the columns (null values) when it has no
    // columns yet or force is set, then sets it to its defaults.
    void setupDefaultItem(const EntryStructure &columns, bool force);

    // Publishes the model as name and its rows as name + "_data".
    void publishTo(QQmlContext *context, const QString &name);

    Q_INVOKABLE void resetDefaultItem();
    Q_INVOKABLE QVariant dataAtIndex(int index, const QString &roleName) const;
    Q_INVOKABLE virtual bool requestDatabaseSave();
    Q_INVOKABLE virtual bool requestDatabaseRemove();
    Q_INVOKABLE virtual bool requestMoveUp();
    Q_INVOKABLE virtual bool requestMoveDown();
    // Swaps the two rows when canMoveItem allows it; the current index
    // follows its row.
    bool moveSimple(int indexFrom, int indexTo);

    // Hooks.
    // Orders the rows; the base keeps the order and only resets the model.
    virtual void sort();
    // Whether a row may move from one index to another (also the moves of
    // the current row); the base: two different valid rows.
    virtual bool canMoveItem(int from, int to) const;
    // Inserts a new row; the base at its sorted position (addItem, -1).
    virtual int prepareAddItem(std::shared_ptr<QmlStructure> entry, int index);
    virtual std::shared_ptr<QmlStructure> prepareListItem(std::shared_ptr<QmlStructure> item) { return item; }
    virtual std::shared_ptr<QmlStructure> copyItemForStorage(std::shared_ptr<QmlStructure> item) { return item; }
    virtual bool confirmRemove(std::shared_ptr<QmlStructure> item) { return true; }
    virtual void updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues);
    virtual void setCurrentItem(std::shared_ptr<QmlStructure> item, bool allowToggle);
    virtual void update(int index);

signals:
    void currentIndexChanged();
    void countChanged();
    void currentItemChanged();
    void defaultItemChanged();
    void dataListChanged();
    void signal_databaseSave(EntryStructure entry);
    void signal_databaseRemove(int id);

protected:
    void setDefaultItem(std::shared_ptr<QmlStructure> item);
    // The entry of a copy of the item, prepared for storage.
    EntryStructure storageEntry(const std::shared_ptr<QmlStructure> &item);

    QString m_sortColumn = QStringLiteral("SortID");

private:
    void setCurrentIndexFromQml(int index) { setCurrentIndex(index, true, false); }
    bool moveCurrent(int delta);
    void publish();

    QList<std::shared_ptr<QmlStructure>> m_items;
    int m_currentIndex = -1;
    std::shared_ptr<QmlStructure> m_currentItem;
    std::shared_ptr<QmlStructure> m_defaultItem;
    QPointer<QQmlContext> m_context;
    QString m_publishedName;
};
