#pragma once

#include "common/qmlmodels/qmlmodel.h"

class Table;

// A list model over one table of the main job database. Adding a row
// writes it to the table first, so the row enters the list with its "ID"
// and "SortID"; saves, removals and SortID updates travel as the base's
// request signals to the table's slots.
class QmlDatabaseModel : public QmlModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY indexChanged_)
public:
    explicit QmlDatabaseModel(QObject *parent = nullptr);

    QString tableName() const { return m_tableName; }
    QString nameColumn() const { return m_nameColumn; }
    std::shared_ptr<Table> table() const;
    QString name() const;

    virtual void setTable(const QString &tableName, const QString &nameColumn);
    virtual bool addToDatabase(std::shared_ptr<QmlStructure> entry, const QString &tableName);
    virtual int insertAddedItem(std::shared_ptr<QmlStructure> entry, int index);

    int addNewItem(std::shared_ptr<QmlStructure> entry, const QString &tableName, int index) override;
    Q_INVOKABLE bool requestDatabaseAdd() override;

    // Inserts the row's entry into the named table and writes the new id
    // into its "ID" and "SortID" (-1 when the insert failed); the new id.
    int addToTable(const QString &tableName, const std::shared_ptr<QmlStructure> &row);

    // How many writes of this model's rows stored nothing (the row was gone,
    // removed by the other program, or the statement failed); a caller
    // compares it before and after its save.
    int storeFailures() const { return m_storeFailures; }
    // How many of those found their row gone.
    int storesOfGoneRows() const { return m_storesOfGoneRows; }
    // The last of those found the database held by the other program.
    bool lastStoreFoundDatabaseHeld() const { return m_lastStoreFoundHeld; }

    // The operator's message of a failed write; gone: the row was removed;
    // held: the database was held by the other program; neither: the write
    // failed for another reason (a full disk), which is not guessed at.
    static void showStoreFailure(bool gone, bool held);

signals:
    void indexChanged_();

protected:
    // Counts a write of the row with this ID that stored nothing: the row
    // is gone from the table (the other program removed it), or the write
    // was refused (the database held elsewhere past the busy time-out).
    // Either way the operator is told, unless the caller said it tells the
    // operator itself.
    void noteStoreFailure(Table &table, int id);
    // A new row of this model's table that the table did not take (the
    // database held elsewhere past the busy time-out, a full disk): the
    // operator is told, as for a refused write. Not counted among the store
    // failures: the caller's add already answers false. tableName: the
    // table refused, when not this model's own.
    void tellAddRefused(const QString &tableName = QString());
    void setStoreFailuresShown(bool shown) { m_storeFailuresShown = shown; }
    // Counts a save refused before any write (its transaction could not be
    // begun); the caller tells the operator.
    void countRefusedSave() { ++m_storeFailures; }
    // The two rows of a move with the places they are stored in now,
    // exchanged (the other program may have moved either since the list was
    // read: written with the places listed, a third row could be left
    // sharing a place with one of them). Of the two places the row the list
    // put first takes the first. Rows not both stored keep what the list
    // gave them. Looked up in `rows`, or in the model's own table.
    QPair<EntryStructure, EntryStructure> storedPlaces(const QPair<EntryStructure, EntryStructure> &moved,
                                                       const std::shared_ptr<Table> &rows = nullptr) const;
    // The same, and the listed rows take those places too.
    QPair<EntryStructure, EntryStructure> placesToWrite(const QPair<EntryStructure, EntryStructure> &moved) override;

private:
    QString m_tableName;
    QString m_nameColumn;
    int m_storeFailures = 0;
    int m_storesOfGoneRows = 0;
    bool m_lastStoreFoundHeld = false;
    bool m_storeFailuresShown = true;
};
