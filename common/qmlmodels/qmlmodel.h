#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QQmlEngine>
#include <QQmlContext>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/database/database_entrystructure.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/sorttypes.h"

class Table;

// List model of row objects. Keeps a current item (a copy of the selected
// row that QML edits), a default item (the template's columns at their
// defaults), sorted insertion, moves with "SortID" exchange and the database
// request signals a table-backed model connects to its table. Published to
// QML under a name, with the row objects as the list "<name>_data".
class QmlModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ length NOTIFY countChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY canLoadMoreChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE selectItem NOTIFY currentIndexChanged)
    Q_PROPERTY(int previousIndex READ previousIndex NOTIFY currentIndexChanged)
    // The current index as the views follow it (see chosenRowChanged).
    Q_PROPERTY(int chosenIndex READ currentIndex NOTIFY chosenRowChanged)
    Q_PROPERTY(int aboveId READ aboveId NOTIFY currentItemChanged)
    Q_PROPERTY(int belowId READ belowId NOTIFY currentItemChanged)
    Q_PROPERTY(int currentId READ currentId NOTIFY currentItemChanged)
    Q_PROPERTY(QmlStructure *currentItem READ currentItemObject NOTIFY currentItemChanged)
    Q_PROPERTY(QmlStructure *defaultItem READ defaultItemObject CONSTANT)
    Q_PROPERTY(QVariantList dataList READ objectList NOTIFY dataListChanged)
    Q_PROPERTY(int sortType READ sortType WRITE setSortTypeInt NOTIFY sortTypeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    static constexpr int ObjectRole = Qt::UserRole; // 256, "Obj"

    explicit QmlModel(QObject *parent = nullptr);
    QmlModel(const EntryStructure &columns, QObject *parent);
    QmlModel(const std::shared_ptr<Table> &table, QObject *parent);
    ~QmlModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int count() const { return m_rows.size(); }
    Q_INVOKABLE int length() const { return m_rows.size(); }
    Q_INVOKABLE bool canLoadMore() const { return m_canLoadMore; }
    int currentIndex() const { return m_currentIndex; }
    int previousIndex() const { return m_previousIndex; }
    int aboveId() const { return m_aboveId; }
    int belowId() const { return m_belowId; }
    // The current row's "ID", -1 when no row is current.
    int currentId() const;
    int sortType() const { return m_sortType; }
    QString searchText() const { return m_searchText; }
    QString sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    QString modelName() const { return m_modelName; }
    QQmlEngine *qmlEngine() const { return m_engine; }

    QmlStructure *currentItemObject() const { return m_currentItem.get(); }
    QmlStructure *defaultItemObject() const { return m_defaultItem.get(); }
    std::shared_ptr<QmlStructure> currentItem() const { return m_currentItem; }
    std::shared_ptr<QmlStructure> defaultItem() const { return m_defaultItem; }
    std::shared_ptr<QmlStructure> itemTemplate() const { return m_itemTemplate; }
    const QList<std::shared_ptr<QmlStructure>> &items() const { return m_rows; }
    std::shared_ptr<QmlStructure> itemAt(int index) const { return at(index); }
    // Replaces the row object at a valid index and announces the change.
    void replaceItem(int index, std::shared_ptr<QmlStructure> item);

    bool isValidIndex(int index) const { return index >= 0 && index < m_rows.size(); }
    void setupDefaultItem(const EntryStructure &columns, bool force);
    void setupDefaultItem(const std::shared_ptr<Table> &table, bool force);
    EntryStructure templateEntry() const;
    std::shared_ptr<QmlStructure> createItem(const EntryStructure &entry);
    std::shared_ptr<QmlStructure> itemForDatabase(const EntryStructure &entry);
    EntryStructure entryForList(const EntryStructure &entry);
    EntryStructure entryForDatabase(const EntryStructure &entry);
    static void updateEntryValues(const std::shared_ptr<QmlStructure> &row, const EntryStructure &values);

    // The next save this model announces (signal_databaseSave or
    // signal_databaseSaveAndBringToTop) writes only the row's "ID" and these
    // columns to its table, while its listeners still get the whole row.
    // For operations that change a column or two of a row the list read
    // earlier: the rest of that copy may be out of date by now (the other
    // program writes the same file), and writing it back would undo what
    // was written meanwhile. Ends with the first write, or endSaveLimit().
    void limitNextSave(const QStringList &columns);
    bool saveLimited() const { return m_saveLimited; }
    void endSaveLimit();
    // The part of a saved entry the table writes: the whole entry, or the
    // columns of a pending limit (which this ends).
    EntryStructure takeStoredPart(const EntryStructure &entry);
    // Announces the save of the row (signal_databaseSave), its table writing
    // only its "ID" and these columns.
    void emitSaveOfColumns(const EntryStructure &entry, const QStringList &columns);
    // The columns of after whose values differ from those of before (a
    // null and an empty value count as the same; a column before lacks
    // counts as changed). An edit of a row the list read earlier writes only
    // these: the rest of its copy may be older than what is stored.
    static QStringList changedColumns(const EntryStructure &before, const EntryStructure &after);

    // Order of two column values: numbers by value, anything else as text;
    // a null value comes first.
    static int compareValues(const QVariant &a, const QVariant &b);

    // Publishes the model as name and its rows as name + "_data" in one
    // context (setQmlEngine does it in the engine's root context).
    void publishTo(QQmlContext *context, const QString &name);

    // Virtual operations, in this order.
    virtual std::shared_ptr<QmlStructure> createItem(std::shared_ptr<QmlStructure> row) { return row; }
    virtual std::shared_ptr<QmlStructure> itemForDatabase(std::shared_ptr<QmlStructure> row) { return row; }
    virtual void sort();
    virtual void updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues);
    Q_INVOKABLE virtual void update(int index);
    virtual bool canMoveItem(int indexFrom, int indexTo) const;
    virtual void setQmlEngine(QQmlEngine *engine, const QString &name);
    virtual int addNewItem(std::shared_ptr<QmlStructure> entry, const QString &tableName, int index);
    virtual bool confirmRemove(std::shared_ptr<QmlStructure> item);

    Q_INVOKABLE QVariant dataAtIndex(int index, const QString &column) const;
    Q_INVOKABLE bool setDataAtIndex(int index, const QString &column, const QVariant &value);
    Q_INVOKABLE void requestRefresh() { emit signal_requestRefresh(); }
    Q_INVOKABLE bool moveSimple(int indexFrom, int indexTo);
    Q_INVOKABLE void resetDefaultItem();
    Q_INVOKABLE QString dateFromInt(int dateNum) const;
    Q_INVOKABLE QString dateFromInt(int dateNum, const QString &format) const;
    Q_INVOKABLE QVariantList objectList() const;

    // While the operator carries a row of the list (or drops one on it), the
    // rows are not read again under the pointer: a read asked meanwhile waits
    // and runs, in the order asked, once the last hold is released.
    Q_INVOKABLE void holdReads();
    Q_INVOKABLE void releaseReads();
    bool readsHeld() const { return m_readHolds > 0; }
    // True when the list is held: the read is kept to run on the release.
    bool deferRead(std::function<void()> read);

    // A list read again: from the first begin to the last end its rows are
    // cleared and built anew without a word to the views, and the end tells
    // them only what changed from the rows they show. Rows that stay keep
    // their places and delegates, so a row under the pointer stays under it
    // (its press and click land on its job) and the view stays scrolled
    // where it was.
    void beginReadAgain();
    // With `keepShown` (the read failed: rows may be missing from it) the
    // rows the views show are kept as they are, the current row among them,
    // and the views are told nothing.
    void endReadAgain(bool keepShown = false);
    bool readingAgain() const { return m_readingAgain > 0; }

signals:
    void signal_requestUpdate();
    void signal_requestRefresh();
    void countChanged();
    void canLoadMoreChanged();
    void requestLoadMoreSignal();
    void signal_listPopulated();
    void currentIndexChanged();
    // Another row is current, or the current row came anew: a view moves its
    // own current index (and scrolls to it) then. Not told while the list is
    // read again, nor for the current row's index following rows put in or
    // taken out above it: the views follow that themselves when they lay
    // their rows out (setting a view's index would lay them out at once,
    // before the window draws them).
    void chosenRowChanged();
    void currentItemChanged();
    void signal_databaseSave(EntryStructure entry);
    void signal_databaseSaveAndBringToTop(EntryStructure entry);
    void signal_databaseAdd(EntryStructure entry);
    void signal_databaseRemove(int ID);
    void signal_databaseUpdateSortId(int entryId, int sortId);
    void rolesUpdated(QHash<int, QByteArray> roles);
    void dataListChanged();
    void sortTypeChanged();
    void searchTextChanged();

public slots:
    int indexOfItem(std::shared_ptr<const QObject> object) const;
    int indexOfItemWithId(int id) const;
    int idAtIndex(int index) const;
    void selectItem(int index);
    void toggleItem(int index);
    void clear(bool changeIndex = true);
    void setSortColumn(const QString &sortColumn, bool ascending, bool refreshList);
    int getInsertIndex(std::shared_ptr<QmlStructure> entry, int index, const QString &sortColumn, bool ascending,
                       int startIndex = -1, int endIndex = -1) const;
    virtual int prepareAddItem(std::shared_ptr<QmlStructure> entry, int index = -1);
    void finalizeListAdd(int startIndex, int itemCount);
    int addItem(std::shared_ptr<QmlStructure> entry, int index = -1);
    int addItem(const QVariantMap &entryMap, int index = -1);
    int addItem(const EntryStructure &entry, int index = -1);
    void removeItem(int idx);
    void prepareRemoveItem(int idx);
    void removeItemWithId(const QVariant &id);
    std::shared_ptr<QmlStructure> at(int index) const;
    virtual bool allowAutoSelect(int index);
    bool doSaveInList(std::shared_ptr<QmlStructure> entry, int index);
    virtual bool requestDatabaseSave();
    bool doListAdd(std::shared_ptr<QmlStructure> entry, const QString &tableName);
    virtual bool requestDatabaseAdd();
    bool doListRemove(int index);
    virtual bool requestDatabaseRemove();
    QPair<EntryStructure, EntryStructure> doMoveUp(int index, int count = 1, int length = 1,
                                                   bool selectAfterMove = true);
    virtual void requestMoveUp();
    QPair<EntryStructure, EntryStructure> doMoveDown(int index, int count = 1, int length = 1,
                                                     bool selectAfterMove = true);
    virtual void requestMoveDown();
    void resetCount(bool emitSignal = false);
    void setCurrentIndex(int arg, bool emitSignal = true, bool toggling = false);
    void toggleCurrentIndex(int arg);
    virtual void setCurrentItem(std::shared_ptr<QmlStructure> arg, bool allowToggle);
    void setSortType(SortTypes::Sort_Types newSort) { setSortTypeInt(static_cast<int>(newSort)); }
    void setSortTypeInt(int newSort);
    void setSearchText(const QString &searchText);
    void setCanLoadMore(bool canLoadMore);
    void requestLoadMore() { emit requestLoadMoreSignal(); }

protected slots:
    void updateRoles(QHash<int, QByteArray> roles) { m_roles = roles; }

protected:
    // The rows themselves, for subclasses that rearrange them (inserts and
    // removals must be announced by the caller).
    QList<std::shared_ptr<QmlStructure>> &rows() { return m_rows; }
    void publishDataList();
    // Inserts a copy of the entry, reduced to its stored columns, at the
    // index (-1: its sorted place) and selects it; the index.
    int insertCopy(const std::shared_ptr<QmlStructure> &entry, int index);
    // Saves the two rows of a move, leaving out rows without an "ID".
    void emitMovedRows(const QPair<EntryStructure, EntryStructure> &moved);
    // The two rows of a move with the places they are to be written with;
    // here those the list gave them.
    virtual QPair<EntryStructure, EntryStructure> placesToWrite(const QPair<EntryStructure, EntryStructure> &moved)
    {
        return moved;
    }
    // Removes a row that is not the current one: the current row stays
    // current, its index following it; nothing is chosen anew.
    void removeRowKeepingCurrent(int index);
    // Removes a row, whichever it is: the current row, when another, keeps
    // its place in the list (its index following it); when it is the one
    // removed, the list has no current row.
    void removeRowFollowingCurrent(int index);
    // What matches a row the views show with the same row read again: its
    // "ID" (given, as read from the row).
    virtual qint64 rowKey(const QmlStructure &row, int id) const;
    // The rows shown were kept after a read that failed: what a subclass
    // holds by row place follows them.
    virtual void rowsShownKept() {}
    // The views' notices of changed rows, held back while the list is read again.
    void beginRowsReset();
    void endRowsReset();
    void beginRowsInsert(int first, int last);
    void endRowsInsert();
    void beginRowsRemove(int first, int last);
    void endRowsRemove();
    bool beginRowsMove(int first, int last, int to);
    void endRowsMove();
    void tellRowChanged(int index);
    // Replaces the default item by a row object of a subclass's own type.
    void setDefaultItem(std::shared_ptr<QmlStructure> item)
    {
        if (item)
            m_defaultItem = std::move(item);
    }

    QString m_sortColumn = QStringLiteral("SortID");
    bool m_sortAscending = true;

private:
    void init();
    int idOfRow(int index) const;

    mutable QHash<int, QByteArray> m_roles;
    std::shared_ptr<QmlStructure> m_itemTemplate;
    QList<std::shared_ptr<QmlStructure>> m_rows;
    bool m_canLoadMore = false;
    int m_sortType = 0;
    QString m_searchText;
    int m_currentIndex = -1;
    int m_previousIndex = -1;
    int m_aboveId = -1;
    int m_belowId = -1;
    std::shared_ptr<QmlStructure> m_currentItem;
    std::shared_ptr<QmlStructure> m_defaultItem;
    QPointer<QQmlEngine> m_engine;
    QPointer<QQmlContext> m_context;
    QString m_modelName;
    bool m_saveLimited = false;
    QStringList m_saveLimit;
    int m_readHolds = 0;
    std::vector<std::function<void()>> m_deferredReads;
    void runDeferredReads();
    int m_readingAgain = 0;
    // The rows the views show while the list is read again.
    QList<std::shared_ptr<QmlStructure>> m_shownRows;
    // The current row when the read began.
    int m_shownIndex = -1;
    void showRowsRead();
    void keepRowsShown();
    // The key of the row the views were last told is current, if any.
    std::optional<qint64> m_chosenKey;
    std::optional<qint64> currentKey() const;
    void tellChosenRow();
};
