#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <set>

// Comparison of one condition.
enum _Where {
    WHERE_LIKE = 0,
    WHERE_EQUAL = 1,
    WHERE_STARTS_WITH = 2,
    WHERE_ENDS_WITH = 3,
    WHERE_CONTAINS = 4,
    WHERE_NOT_LIKE = 5,
    WHERE_IN = 6,
};

// Builds the text of one statement against one table by chained calls.
// Values never enter the text: each value becomes a "?" placeholder and is
// kept, in text order, in boundValues() for the executer to bind. A value
// compared with LIKE matches literally: "%", "_" and "\" in it are escaped
// and only the wildcards of the comparison code are added.
class DatabaseQuery
{
public:
    enum Part {
        PartSelect = 1,
        PartCount = 2,
        PartDelete = 4,
        PartUpdate = 8,
        PartCondition = 16,
        PartSet = 32,
        PartGroup = 64,
        PartOrder = 128,
    };

    DatabaseQuery() = default;

    DatabaseQuery &select(const QString &table);
    DatabaseQuery &count(const QString &table);
    // The rows counted by the values of a column: each result row holds a
    // value as text ("Value") and its number of rows ("Count"). Ends with
    // the conditions and groupBy() of the column (after the columns that
    // the conditions fix, where an index on them can give the groups in
    // order).
    DatabaseQuery &countBy(const QString &table, const QString &column);
    DatabaseQuery &deleteFrom(const QString &table);
    DatabaseQuery &update(const QString &table);
    DatabaseQuery &set(const QString &column, const QVariant &value);
    // Sets the column to the value of another column.
    DatabaseQuery &setToColumn(const QString &column, const QString &otherColumn);
    DatabaseQuery &filter(const QString &column, const QVariant &value, int where);
    // The rows whose column holds the number, stored as a number or as its
    // text: the rows that LIKE with the number finds, but an index on the
    // column serves the look-up.
    DatabaseQuery &filterNumber(const QString &column, qint64 value);
    // The rows whose column holds the text, literally and in any case of
    // any script (as the operator searches): both sides are case-folded by
    // the connection's function foldFunction().
    DatabaseQuery &filterContainsFolded(const QString &column, const QString &text);
    // The rows whose column holds no text: NULL or empty.
    DatabaseQuery &filterEmpty(const QString &column);
    static QString foldFunction();
    DatabaseQuery &selectAll();
    DatabaseQuery &between(const QString &column, const QVariant &lower, const QVariant &upper);
    // The rows whose date (seconds since the epoch) lies between the bounds,
    // both included. A row's date is that of the first of the columns that
    // holds one (a column that is NULL, empty or 0 holds none); a row with
    // none has the date 0.
    DatabaseQuery &dateBetween(const QStringList &columns, qint64 lower, qint64 upper);
    // A range of a column of integer keys (the row ID), compared as it is
    // stored so that the key's index serves the range.
    DatabaseQuery &keyBetween(const QString &column, qint64 lower, qint64 upper);
    DatabaseQuery &orderBy(const QString &column, bool ascending);
    // Ordered by the rows' dates as dateBetween() reads them.
    DatabaseQuery &orderByDate(const QStringList &columns, bool ascending);
    DatabaseQuery &groupByFirstLetter(const QString &column);
    DatabaseQuery &groupBy(const QStringList &columns);
    DatabaseQuery &andWhere(const DatabaseQuery &a, const DatabaseQuery &b);
    DatabaseQuery &andWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c);
    DatabaseQuery &andWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c,
                            const DatabaseQuery &d);
    DatabaseQuery &andWhere(const QList<DatabaseQuery> &queries);
    DatabaseQuery &orWhere(const DatabaseQuery &a, const DatabaseQuery &b);
    DatabaseQuery &orWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c);
    DatabaseQuery &orWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c,
                           const DatabaseQuery &d);
    DatabaseQuery &orWhere(const QList<DatabaseQuery> &queries);
    DatabaseQuery &group(const QList<DatabaseQuery> &queries, const QString &word);

    int parts() const { return m_parts; }
    QString text() const { return m_text; }
    QVector<QVariant> boundValues() const { return m_values; }

    // Table name between single quotes, quotes doubled.
    static QString quotedTable(const QString &table);
    static QString normalizeQuotes(QString text);
    // A column name as the code writes it: letters, digits and underscores.
    static bool isPlainName(const QString &name);
    // The value that is bound for a value compared with the code: date-times
    // as seconds since the epoch, LIKE texts escaped and with wildcards.
    static QVariant boundValue(const QVariant &value, int where);
    // True for a value that is an integer set (written as IN (?, ?, ...)).
    static bool toIntSet(const QVariant &value, std::set<int> &out);
    static QString operatorText(int where);
    // The SQL expression of a row's date over the columns (dateBetween());
    // empty when a column name is not plain.
    static QString dateExpression(const QStringList &columns);

private:
    bool addToData(int kind, const QString &part, const QVector<QVariant> &values = {});

    int m_parts = 0;
    QString m_text;
    QVector<QVariant> m_values;
};

Q_DECLARE_METATYPE(std::set<int>)
