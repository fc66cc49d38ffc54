/*
 * Chained calls append pieces of SQL to one text, while the values collect in a list that matches
 * the placeholders from left to right. The steps hand their pieces to addToData(), which checks
 * the order of action, set, condition and sorting. A refused step logs a warning and leaves the
 * query as it was, and the chain goes on. Several conditions are built as separate queries and
 * merged by group(), through andWhere() or orWhere().
 */
#include "common/database/databasequery.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>

namespace {

// kind is a single Part bit, while parts may hold several: 17 (PartSelect and PartCondition)
// contains 16 but not 32.
bool contains(int parts, int kind)
{
    return parts == kind || (parts & kind) != 0;
}

// Codes outside the enum count as LIKE, as in the default branch of operatorText(); the two must
// agree.
bool isLike(int where)
{
    return where != WHERE_EQUAL && where != WHERE_IN;
}

} // namespace

QString DatabaseQuery::normalizeQuotes(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1String("''"));
}

// A table name cannot be a bound value, so it goes into the text. SQLite accepts a single-quoted
// literal where it expects a table name.
QString DatabaseQuery::quotedTable(const QString &table)
{
    return QLatin1Char('\'') + normalizeQuotes(table) + QLatin1Char('\'');
}

bool DatabaseQuery::isPlainName(const QString &name)
{
    // Column names also go into the text, unquoted, so quotes, operators and an empty name are
    // turned away. A leading digit fails too: a1 passes, 1a does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QString DatabaseQuery::operatorText(int where)
{
    switch (where) {
    case WHERE_EQUAL:
        return QStringLiteral("=");
    case WHERE_NOT_LIKE:
        return QStringLiteral(" NOT LIKE ");
    case WHERE_IN:
        return QStringLiteral(" IN ");
    default:
        return QStringLiteral(" LIKE ");
    }
}

bool DatabaseQuery::toIntSet(const QVariant &value, std::set<int> &out)
{
    static const int setType = qMetaTypeId<std::set<int>>();
    // Matches the type by name as well as by id, for a set whose variant carries another id.
    // qstrcmp() copes with the null name of an invalid variant.
    if (value.userType() != setType && qstrcmp(value.typeName(), "std::set<int>") != 0)
        return false;
    QVariant v = value;
    if (v.userType() == setType)
        out = v.value<std::set<int>>();
    else if (v.convert(setType))
        out = v.value<std::set<int>>();
    else
        out.clear();
    // True even when the conversion failed: the value then counts as an empty set.
    return true;
}

QVariant DatabaseQuery::boundValue(const QVariant &value, int where)
{
    // Comes before the LIKE handling, so a date-time is bound as a number and gets no wildcards,
    // whatever the code.
    if (value.userType() == QMetaType::QDateTime)
        return QVariant(qint64(value.toDateTime().toSecsSinceEpoch()));
    if (!isLike(where)) {
        // An empty text is the SQL text '' , never NULL.
        if (value.userType() == QMetaType::QString && value.toString().isNull())
            return QVariant(QStringLiteral(""));
        return value;
    }
    QString text = value.toString();
    if (value.userType() == QMetaType::QString) {
        // The backslash goes first; otherwise the ones added for % and _ would be doubled. With
        // WHERE_CONTAINS, 5%_a is bound as %5\%\_a%.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('%'), QLatin1String("\\%"));
        text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    }
    if (where == WHERE_ENDS_WITH || where == WHERE_CONTAINS)
        text.prepend(QLatin1Char('%'));
    if (where == WHERE_STARTS_WITH || where == WHERE_CONTAINS)
        text.append(QLatin1Char('%'));
    if (value.userType() != QMetaType::QString && text == value.toString())
        return value; // numbers compared with plain LIKE keep their type
    return QVariant(text);
}

// The one place that changes m_parts, m_text and m_values. The checks run first, so a refusal
// returns false with all three untouched.
bool DatabaseQuery::addToData(int kind, const QString &part, const QVector<QVariant> &values)
{
    switch (kind) {
    case 0:
    case PartSelect:
    case PartCount:
    case PartDelete:
    case PartUpdate:
        if (m_parts != 0) {
            qWarning() << "Malformed query. Count and Select must not be preceded by another query."
                       << m_parts << kind;
            return false;
        }
        break;
    case PartCondition:
        // A query takes one condition, because nothing here writes AND between two. No action is
        // required before it: a query holding just a condition is what group() joins.
        if (contains(m_parts, PartCondition) || contains(m_parts, PartOrder)) {
            qWarning() << "Malformed query. Get must be preceded only by an action." << m_parts
                       << PartCondition << part;
            return false;
        }
        break;
    case PartSet:
        if (!contains(m_parts, PartUpdate)) {
            qWarning() << "Malformed query. Set must be preceded only by an update." << m_parts << PartSet;
            return false;
        }
        break;
    case PartOrder:
        if (!contains(m_parts, PartCondition)) {
            qWarning() << "Malformed query. Order must be preceded by a get." << m_parts << PartOrder;
            return false;
        }
        break;
    // Grouping lands here and is added unchecked, so the caller has to place it after the
    // condition.
    default:
        break;
    }
    m_parts |= kind;
    if (!m_text.isEmpty())
        m_text += QLatin1Char(' ');
    m_text += part;
    m_values += values;
    return true;
}

DatabaseQuery &DatabaseQuery::select(const QString &table)
{
    // The text stops at WHERE, so a condition has to follow; selectAll() supplies one when no
    // filter is wanted.
    addToData(PartSelect, QStringLiteral("SELECT * FROM ") + quotedTable(table) + QStringLiteral(" WHERE"));
    return *this;
}

DatabaseQuery &DatabaseQuery::count(const QString &table)
{
    // Without grouping this gives a single row, with Count 0 when nothing matches. With
    // groupByFirstLetter() it gives one row per group.
    addToData(PartCount, QStringLiteral("SELECT count(*) as Count, * FROM ") + quotedTable(table)
                             + QStringLiteral(" WHERE"));
    return *this;
}

DatabaseQuery &DatabaseQuery::countBy(const QString &table, const QString &column)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // The text of a value is what LIKE compares: a value stored as a number
    // and the same number stored as text are told apart by the grouping but
    // read alike.
    addToData(PartCount, QStringLiteral("SELECT CAST(") + column + QStringLiteral(" AS TEXT) AS Value, count(*) AS Count FROM ")
                             + quotedTable(table) + QStringLiteral(" WHERE"));
    return *this;
}

DatabaseQuery &DatabaseQuery::deleteFrom(const QString &table)
{
    addToData(PartDelete, QStringLiteral("DELETE FROM ") + quotedTable(table) + QStringLiteral(" WHERE"));
    return *this;
}

DatabaseQuery &DatabaseQuery::update(const QString &table)
{
    // No WHERE yet: set() or setToColumn() writes it after the assignment. A full chain gives
    // UPDATE 'jobs' SET Selected=? WHERE ID=?, with the new value bound before the ID.
    addToData(PartUpdate, QStringLiteral("UPDATE ") + quotedTable(table));
    return *this;
}

DatabaseQuery &DatabaseQuery::set(const QString &column, const QVariant &value)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    addToData(PartSet, QStringLiteral("SET ") + column + QStringLiteral("=? WHERE"),
              {boundValue(value, WHERE_EQUAL)});
    return *this;
}

DatabaseQuery &DatabaseQuery::setToColumn(const QString &column, const QString &otherColumn)
{
    if (!isPlainName(column) || !isPlainName(otherColumn)) {
        qWarning() << "Malformed query. Invalid column name:" << column << otherColumn;
        return *this;
    }
    addToData(PartSet, QStringLiteral("SET ") + column + QLatin1Char('=') + otherColumn + QStringLiteral(" WHERE"));
    return *this;
}

DatabaseQuery &DatabaseQuery::filter(const QString &column, const QVariant &value, int where)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    std::set<int> ints;
    if (toIntSet(value, ints)) {
        // The set {7, 3} with WHERE_IN gives ID IN (?, ?) with 3 and 7 bound, as std::set iterates
        // in ascending order. An empty set gives IN (), which SQLite accepts and which matches no
        // row.
        QStringList marks;
        QVector<QVariant> values;
        for (int i : ints) {
            marks << QStringLiteral("?");
            values << QVariant(i);
        }
        addToData(PartCondition,
                  column + operatorText(where) + QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  values);
        return *this;
    }
    QString text = column + operatorText(where) + QLatin1Char('?');
    // SQLite's LIKE has no escape character by default, so the backslashes from boundValue() work
    // only with this clause.
    if (isLike(where))
        text += QStringLiteral(" ESCAPE '\\'");
    addToData(PartCondition, text, {boundValue(value, where)});
    return *this;
}

DatabaseQuery &DatabaseQuery::filterNumber(const QString &column, qint64 value)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // For 5 this binds the integer 5 and the text 5, which SQLite tells apart in a column without
    // type affinity. A stored text 05 is not found.
    addToData(PartCondition, column + QStringLiteral(" IN (?, ?)"), {QVariant(value), QVariant(QString::number(value))});
    return *this;
}

QString DatabaseQuery::foldFunction()
{
    // The connection that runs the query must have a function of this name registered, or SQLite
    // refuses the statement.
    return QStringLiteral("talvex_fold");
}

DatabaseQuery &DatabaseQuery::filterContainsFolded(const QString &column, const QString &text)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // SQLite's own LIKE ignores case for ASCII letters only, hence the folding. The text is folded
    // before boundValue() escapes it and adds the wildcards.
    addToData(PartCondition,
              foldFunction() + QLatin1Char('(') + column + QStringLiteral(") LIKE ? ESCAPE '\\'"),
              {boundValue(text.toCaseFolded(), WHERE_CONTAINS)});
    return *this;
}

DatabaseQuery &DatabaseQuery::filterEmpty(const QString &column)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // coalesce turns NULL into the empty text, so one comparison covers both. A numeric 0 does not
    // match.
    addToData(PartCondition, QStringLiteral("coalesce(") + column + QStringLiteral(", '') = ''"));
    return *this;
}

DatabaseQuery &DatabaseQuery::selectAll()
{
    // The empty text becomes %%, which matches each row whose ID is not NULL.
    return filter(QStringLiteral("ID"), QString(), WHERE_CONTAINS);
}

DatabaseQuery &DatabaseQuery::between(const QString &column, const QVariant &lower, const QVariant &upper)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // The cast makes numbers stored as text compare as numbers: 100 lies between 20 and 300,
    // though as text it sorts before 20.
    addToData(PartCondition,
              QStringLiteral("(cast(") + column + QStringLiteral(" as integer) BETWEEN ? AND ?)"),
              {boundValue(lower, WHERE_EQUAL), boundValue(upper, WHERE_EQUAL)});
    return *this;
}

QString DatabaseQuery::dateExpression(const QStringList &columns)
{
    QStringList dates;
    for (const QString &column : columns) {
        if (!isPlainName(column))
            return QString();
        // The cast turns an empty text into 0 and nullif turns 0 into NULL, so coalesce moves on
        // to the next column. A row holding '' and 500 gets the date 500.
        dates << QStringLiteral("nullif(cast(") + column + QStringLiteral(" as integer), 0)");
    }
    // The final 0 also gives coalesce the second argument it needs when there is a single column.
    return QStringLiteral("coalesce(") + dates.join(QStringLiteral(", ")) + QStringLiteral(", 0)");
}

DatabaseQuery &DatabaseQuery::dateBetween(const QStringList &columns, qint64 lower, qint64 upper)
{
    const QString date = dateExpression(columns);
    if (date.isEmpty()) {
        qWarning() << "Malformed query. Invalid column name:" << columns;
        return *this;
    }
    // A range that includes 0 also returns the rows without a date.
    addToData(PartCondition, QLatin1Char('(') + date + QStringLiteral(" BETWEEN ? AND ?)"),
              {QVariant(lower), QVariant(upper)});
    return *this;
}

DatabaseQuery &DatabaseQuery::orderByDate(const QStringList &columns, bool ascending)
{
    const QString date = dateExpression(columns);
    if (date.isEmpty()) {
        qWarning() << "Malformed query. Invalid column name:" << columns;
        return *this;
    }
    // Rows without a date sort as 0, so before positive dates when ascending and after them when
    // descending.
    addToData(PartOrder, QStringLiteral("ORDER BY ") + date + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
    return *this;
}

DatabaseQuery &DatabaseQuery::keyBetween(const QString &column, qint64 lower, qint64 upper)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    addToData(PartCondition, QStringLiteral("(") + column + QStringLiteral(" BETWEEN ? AND ?)"),
              {QVariant(lower), QVariant(upper)});
    return *this;
}

DatabaseQuery &DatabaseQuery::orderBy(const QString &column, bool ascending)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    addToData(PartOrder, QStringLiteral("ORDER BY ") + column + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
    return *this;
}

DatabaseQuery &DatabaseQuery::groupByFirstLetter(const QString &column)
{
    if (!isPlainName(column)) {
        qWarning() << "Malformed query. Invalid column name:" << column;
        return *this;
    }
    // SQLite's upper() changes ASCII letters only: abc and Axe share the group A, while ä and Ä
    // stay apart.
    addToData(PartGroup, QStringLiteral("GROUP BY upper(substr(") + column + QStringLiteral(", 1, 1))"));
    return *this;
}

DatabaseQuery &DatabaseQuery::groupBy(const QStringList &columns)
{
    for (const QString &column : columns) {
        if (!isPlainName(column)) {
            qWarning() << "Malformed query. Invalid column name:" << column;
            return *this;
        }
    }
    addToData(PartGroup, QStringLiteral("GROUP BY ") + columns.join(QStringLiteral(", ")));
    return *this;
}

// The overloads for two to four queries only pack their arguments into a list for group(), which
// appends the result to this query and leaves the arguments unchanged.
DatabaseQuery &DatabaseQuery::andWhere(const DatabaseQuery &a, const DatabaseQuery &b)
{
    return group({a, b}, QStringLiteral("AND"));
}
DatabaseQuery &DatabaseQuery::andWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c)
{
    return group({a, b, c}, QStringLiteral("AND"));
}
DatabaseQuery &DatabaseQuery::andWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c,
                                       const DatabaseQuery &d)
{
    return group({a, b, c, d}, QStringLiteral("AND"));
}
DatabaseQuery &DatabaseQuery::andWhere(const QList<DatabaseQuery> &queries)
{
    return group(queries, QStringLiteral("AND"));
}
DatabaseQuery &DatabaseQuery::orWhere(const DatabaseQuery &a, const DatabaseQuery &b)
{
    return group({a, b}, QStringLiteral("OR"));
}
DatabaseQuery &DatabaseQuery::orWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c)
{
    return group({a, b, c}, QStringLiteral("OR"));
}
DatabaseQuery &DatabaseQuery::orWhere(const DatabaseQuery &a, const DatabaseQuery &b, const DatabaseQuery &c,
                                      const DatabaseQuery &d)
{
    return group({a, b, c, d}, QStringLiteral("OR"));
}
DatabaseQuery &DatabaseQuery::orWhere(const QList<DatabaseQuery> &queries)
{
    return group(queries, QStringLiteral("OR"));
}

// The result counts as one PartCondition, so groups can be nested: orWhere(a, b) inside andWhere()
// with c gives ((A OR B) AND C), with the values of a, b and c in that order.
DatabaseQuery &DatabaseQuery::group(const QList<DatabaseQuery> &queries, const QString &word)
{
    if (queries.isEmpty()) {
        qWarning() << "Empty query list. Cannot process group query.";
        return *this;
    }
    const int first = queries.first().m_parts;
    for (const DatabaseQuery &q : queries) {
        if (q.m_parts != 0 && q.m_parts != PartCondition && q.m_parts != PartSet && q.m_parts != first) {
            qWarning() << "Malformed query list. Cannot process group query." << q.m_parts << q.m_text << first;
            return *this;
        }
    }
    QStringList texts;
    QVector<QVariant> values;
    for (const DatabaseQuery &q : queries) {
        // A query with no part, such as an optional condition left unset, drops out instead of
        // leaving a gap beside the AND or OR.
        if (q.m_parts == 0)
            continue;
        texts << q.m_text;
        values += q.m_values;
    }
    // The parentheses keep an OR group whole when it is nested in an AND, which binds tighter.
    addToData(PartCondition, QLatin1Char('(') + texts.join(QLatin1Char(' ') + word + QLatin1Char(' ')) + QLatin1Char(')'),
              values);
    return *this;
}
