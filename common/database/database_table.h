#pragma once

#include "common/database/database_entrystructure.h"
#include "common/database/databasequery.h"
#include "common/database/databasequerymutex.h"
#include "common/database/queryexecuter.h"

#include <QBitArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSqlDatabase>
#include <QTransform>

#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

class QXmlStreamReader;


// Base of every SQLite table. Holds the column list, which is also the
// current row, and runs its statements through a QueryExecuter of the
// calling thread. One thread uses a table's current row at a time.
class Table : public QObject
{
    Q_OBJECT

public:
    Table(QSqlDatabase database, QString name);
    ~Table() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    // Appends a column declaration; used while a table is constructed.
    void addColumn(const QString &name, const QString &type, const QVariant &defaultValue);

    virtual EntryStructure packStructure(EntryStructure dataStructure);
    virtual EntryStructure unpackStructure();
    // The current row as unpackStructure() gives it, with its values taken
    // out of the table rather than copied (the table's current row then holds
    // no values until the next step), in one block with room for
    // spareColumns more columns, so that a caller that keeps many rows and
    // appends to each (a list joining rows of two tables) allocates each row
    // once.
    virtual EntryStructure takeRow(int spareColumns = 0);
    // The values of the current row as takeRow() gives them, appended to
    // values and taken out of the table; their set flags go to set from the
    // first appended index on (where set has room). For lists that keep one
    // column layout for all their rows.
    virtual void takeValues(QVector<QVariant> &values, QBitArray &set);
    virtual EntryStructure combine(QList<std::shared_ptr<Table>> tables);
    // Runs a DatabaseQuery::countBy() statement: the number of rows for the
    // text of each value, the counts of values of the same text added up.
    // False, and no counts, when the statement cannot run.
    bool countEntriesBy(const DatabaseQuery &query, QHash<QString, int> &counts);

    // The value formatting of defaults and conditions (literal SQL text);
    // kept for diagnostics, statements bind their values instead.
    static QString formatValue(const QVariant &value, int where);

signals:
    void signal_selectEntries(QString column, QVariant value, _Where where, bool doNext);
    void finished_selectEntries(bool result);

public slots:
    int countEntries(const DatabaseQuery &query);
    int countEntries(const QString &column = QStringLiteral("ID"), const QVariant &value = QString(),
                     _Where where = WHERE_CONTAINS);
    int countEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                            const QVariant &value1, const QVariant &value2, const QVariant &value3,
                            _Where where1 = WHERE_LIKE, _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE);
    int countEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                             const QString &column4, const QVariant &value1, const QVariant &value2,
                             const QVariant &value3, const QVariant &value4, _Where where1 = WHERE_LIKE,
                             _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE, _Where where4 = WHERE_LIKE);
    int countEntries_BetweenLL(const QString &betweenColumn, const QString &column1, const QString &column2,
                               const QVariant &betweenLower, const QVariant &betweenUpper, const QVariant &value1,
                               const QVariant &value2, _Where where1, _Where where2);
    int countEntries_BetweenL(const QString &betweenColumn, const QString &column1, const QVariant &betweenLower,
                              const QVariant &betweenUpper, const QVariant &value1, _Where where1);

    bool selectAllEntries();
    void doSelectEntries(const QString &column = QStringLiteral("ID"), const QVariant &value = QString(),
                         _Where where = WHERE_CONTAINS, bool doNext = false);
    bool selectEntries(const DatabaseQuery &query, bool doNext = false);
    bool selectEntries(const QString &column, const QVariant &value, _Where where = WHERE_LIKE, bool doNext = false);
    bool selectFirst(const QString &column, const QVariant &value, _Where where = WHERE_LIKE);
    bool selectFirst(const DatabaseQuery &query);
    bool selectOrderedEntries(const QString &column, const QVariant &value, _Where where, const QString &orderColumn,
                              bool orderAscending = true, bool doNext = false);
    bool selectEntries_LL(const QString &column1, const QString &column2, const QVariant &value1,
                          const QVariant &value2, _Where where1 = WHERE_LIKE, _Where where2 = WHERE_LIKE,
                          bool doNext = false);
    bool selectOrderedEntries_LL(const QString &column1, const QString &column2, const QVariant &value1,
                                 const QVariant &value2, _Where where1, _Where where2, const QString &orderColumn,
                                 bool orderAscending = true, bool doNext = false);
    bool selectEntries_LLL(const QString &column1, const QString &column2, const QString &column3,
                           const QVariant &value1, const QVariant &value2, const QVariant &value3,
                           _Where where1 = WHERE_LIKE, _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE,
                           bool doNext = false);
    bool selectEntries_LLLL(const QString &column1, const QString &column2, const QString &column3,
                            const QString &column4, const QVariant &value1, const QVariant &value2,
                            const QVariant &value3, const QVariant &value4, _Where where1 = WHERE_LIKE,
                            _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE, _Where where4 = WHERE_LIKE,
                            bool doNext = false);
    bool selectEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                               const QString &column4, const QVariant &value1, const QVariant &value2,
                               const QVariant &value3, const QVariant &value4, _Where where1 = WHERE_LIKE,
                               _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE, _Where where4 = WHERE_LIKE,
                               bool doNext = false);
    bool selectOrderedEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                                      const QString &column4, const QVariant &value1, const QVariant &value2,
                                      const QVariant &value3, const QVariant &value4, _Where where1, _Where where2,
                                      _Where where3, _Where where4, const QString &orderColumn,
                                      bool orderAscending = true, bool doNext = false);
    bool selectEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                              const QVariant &value1, const QVariant &value2, const QVariant &value3,
                              _Where where1 = WHERE_LIKE, _Where where2 = WHERE_LIKE, _Where where3 = WHERE_LIKE,
                              bool doNext = false);
    bool selectOrderedEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                                     const QVariant &value1, const QVariant &value2, const QVariant &value3,
                                     _Where where1, _Where where2, _Where where3, const QString &orderColumn,
                                     bool orderAscending = true, bool doNext = false);
    bool selectEntries_BetweenLL(const QString &betweenColumn, const QString &column1, const QString &column2,
                                 const QVariant &betweenLower, const QVariant &betweenUpper, const QVariant &value1,
                                 const QVariant &value2, _Where where1, _Where where2, bool doNext = false);
    bool selectEntries_BetweenL(const QString &betweenColumn, const QString &column1, const QVariant &betweenLower,
                                const QVariant &betweenUpper, const QVariant &value1, _Where where1,
                                bool doNext = false);
    bool selectOrderedEntries_BetweenL(const QString &betweenColumn, const QString &column1,
                                       const QVariant &betweenLower, const QVariant &betweenUpper,
                                       const QVariant &value1, _Where where1, const QString &orderColumn,
                                       bool orderAscending = true, bool doNext = false);
    bool selectOrderedEntries_BetweenLL(const QString &betweenColumn, const QString &column1,
                                        const QString &column2, const QVariant &betweenLower,
                                        const QVariant &betweenUpper, const QVariant &value1,
                                        const QVariant &value2, _Where where1, _Where where2,
                                        const QString &orderColumn, bool orderAscending = true,
                                        bool doNext = false);
    bool getFirstInAlphabetGroup(const QString &nameColumn, const QString &column2, const QVariant &value2,
                                 _Where where2, bool doNext = false);

    int addEntry(bool invertSortId = false);
    bool removeEntry(int id);
    bool removeEntry();
    bool removeLike(const QString &column, const QVariant &value, _Where where, bool doNext = false);
    bool saveEntry();
    bool updateSortId(int entryId, int sortId);
    EntryStructure structure() const { return currentRow(); }
    EntryStructure actualBaseStructure();
    EntryStructure recordedStructure() const;
    // The ID of the row most recently inserted through this table; -1 before any.
    int getInsertID();
    // Drops every statement and the connection handle (the manager closes
    // the connection after this); later statements fail.
    void releaseConnection();
    bool has(const QString &name) const { return m_entry.has(name); }
    QVariant get(const QString &name) const;
    void set(const QString &name, const QVariant &value);
    bool next(bool fillData = true, bool finishQuery = false);
    bool nextFinish(bool fillData = true) { return next(fillData, true); }
    // The IDs of the selection's remaining rows; complete, when given, is
    // false when reading them broke off part way (selectionBrokeOff()).
    std::vector<int> getSelectionIds(bool *complete = nullptr);
    static QString normalizeQuotes(const QString &str) { return DatabaseQuery::normalizeQuotes(str); }
    void createTable();
    bool tableExists();
    bool exists() { return tableExists(); }
    bool removeTable();
    bool clearTable();
    bool setFieldValuesToFieldValues(const QString &columnSet, const QString &columnGet,
                                     const QString &conditionField = QStringLiteral("ID"),
                                     const QVariant &conditionValue = QString(),
                                     _Where conditionWhere = WHERE_CONTAINS);
    bool transferValuesFromColumnToColumn(const QString &columnTo, const QString &columnFrom,
                                          const QString &conditionField = QStringLiteral("ID"),
                                          const QVariant &conditionValue = QString(),
                                          _Where conditionWhere = WHERE_CONTAINS);
    bool setFieldValuesToValue(const QString &columnSet, const QVariant &value,
                               const QString &conditionField = QStringLiteral("ID"),
                               const QVariant &conditionValue = QString(), _Where conditionWhere = WHERE_CONTAINS);
    bool copyAllTableContents(std::shared_ptr<Table> otherTable,
                              std::map<QString, QString> columnRenameMap = std::map<QString, QString>());
    static QByteArray createImagesXML(const QList<QImage> &data);

    static EntryStructure combine(const QList<EntryStructure> &entryList, const QList<QString> &prefixes);
    static EntryStructure combineTwo(EntryStructure one, const EntryStructure &two);
    static QMap<QString, EntryStructure> separate(const QList<QPair<QString, bool>> &prefixes,
                                                  const EntryStructure &entry);

    static QString readAttribute(QXmlStreamReader *xmlReader, const QString &attributeName);
    static QImage readImage(QXmlStreamReader *xmlReader, const QString &attributeName);
    static QList<QString> xmlStringToStringList(const QString &xmlList);
    static QString stringListToXmlString(const QList<QString> &stringList);
    static QList<int> xmlStringToIntList(const QString &xmlList);
    static QString intListToXmlString(const QList<int> &intList);
    static QList<qreal> xmlStringToRealList(const QString &xmlList);
    static QString realListToXmlString(const QList<qreal> &realList);
    static QList<QImage> xmlStringToImageList(const QString &xmlList);
    static QString imageListToXmlString(const QList<QImage> &imageList);
    // whole, when given, is false when the text could not be read to its
    // end (damaged): the elements before the damage are returned.
    static QList<QPair<QString, QString>> xmlStringToStringPairList(const QString &xmlList, bool *whole = nullptr);
    static QString stringPairListToXmlString(const QList<QPair<QString, QString>> &pairList);
    static QList<std::tuple<QString, QString, QString>> xmlStringToStringTripletList(const QString &xmlList,
                                                                                   bool *whole = nullptr);
    static QString stringTripletListToXmlString(const QList<std::tuple<QString, QString, QString>> &tripletList);
    static QMap<QString, QString> xmlStringToStringMap(const QString &xmlMap, const QString &defaultKey = QString());
    static QString stringMapToXmlString(const QMap<QString, QString> &map);
    static QList<QMap<QString, QString>> xmlStringToStringMapList(const QString &xmlMapList);
    static QString stringMapListToXmlString(const QList<QMap<QString, QString>> &mapList);
    static QTransform xmlStringToTransform(const QString &xmlTransform);
    static QString transformToXmlString(const QTransform &transform);

    int add(EntryStructure entry, bool invertSortId = false);
    int addNoInvert(const EntryStructure &entry) { return add(entry, false); }
    int addInvert(const EntryStructure &entry) { return add(entry, true); }
    bool remove(int id) { return removeEntry(id); }
    bool save(const EntryStructure &entry);
    // The statement this thread ran last on the table failed because the
    // database was held by another connection past the busy time-out.
    bool lastStatementFoundDatabaseHeld() const;
    // The last next() on this thread answered false because reading the
    // selection failed (a read error, a damaged page), not because its rows
    // had ended: the rows read were only a part of it.
    bool selectionBrokeOff() const;
    int getID(const QString &query);
    int getID(const DatabaseQuery &query);
    bool prepare(const QString &query);
    bool prepare(const DatabaseQuery &query);
    bool exec(const QString &query);
    bool exec(const DatabaseQuery &query);
    bool execNext(const QString &query, bool fillData = true);
    bool execNext(const DatabaseQuery &query, bool fillData = true);
    bool prepareExec(const QString &query);
    bool prepareExec(const DatabaseQuery &query);
    bool prepareExecNext(const QString &query, bool fillData = true);
    bool prepareExecNext(const DatabaseQuery &query, bool fillData = true);

protected:
    // Appends the values and set flags of a row (as takeValues does).
    static void appendValues(const EntryStructure &row, QVector<QVariant> &values, QBitArray &set);

    // A copy of the current row, taken under the query lock: another thread
    // may be filling it (the intake takes a table's columns while the list
    // reads rows of the same table). Copies share the row's values until
    // either side changes them, and the row is only changed in place under
    // the lock.
    EntryStructure currentRow() const;
    EntryStructure m_entry;
    // The calling thread's executer of this table's statements; the query
    // lock must be held, and the reference used only within that hold.
    QueryExecuter &executer() const;


    bool runSelection(const DatabaseQuery &query, bool doNext);
    DatabaseQuery filterOf(const QString &column, const QVariant &value, int where) const;

    QString m_name;

private:
    // False, and logged, when the update just run matched no row with this ID.
    bool rowWasThere(QueryExecuter &e, int id) const;
    // The text of save()'s statement for the row's columns, kept between rows.
    const QString &saveText(const EntryStructure &packed);
    QString m_saveTable;
    QStringList m_saveColumns;
    QStringList m_savePlaceholders; // ":" + column, in the same order
    QString m_saveSql;
    // Each thread that uses the table runs its statements on an executer of
    // its own (statements belong to a thread's connection, and a statement
    // waiting for the database lets go of the query lock meanwhile).
    // Guarded by the query lock.
    struct ThreadExecuter
    {
        const void *thread = nullptr;
        std::unique_ptr<QueryExecuter> executer;
    };
    QSqlDatabase m_database;
    mutable std::vector<ThreadExecuter> m_executers;
};

Q_DECLARE_METATYPE(_Where)
