#pragma once

// A table (or one of its columns) of a database file renamed out of reach
// by another program (Debian's sqlite3) for the scope, as a damaged schema
// or a foreign tool leaves it; named back at the end. Statements of a
// program that has the file open then fail with "no such table" or "no
// such column".
#include <QProcess>
#include <QString>
#include <QStringList>

class TakenAway
{
public:
    TakenAway(const QString &path, const QString &table, const QString &column = QString())
        : m_path(path), m_table(table), m_column(column)
    {
        m_away = run(statement(false));
    }
    ~TakenAway() { restore(); }
    TakenAway(const TakenAway &) = delete;
    TakenAway &operator=(const TakenAway &) = delete;

    bool away() const { return m_away; }
    // Named back; true once it is (or never was away).
    bool restore()
    {
        if (m_away)
            m_away = !run(statement(true));
        return !m_away;
    }

private:
    QString statement(bool back) const
    {
        const QString aside = (m_column.isEmpty() ? m_table : m_column) + QStringLiteral("_away");
        const QString from = back ? aside : (m_column.isEmpty() ? m_table : m_column);
        const QString to = back ? (m_column.isEmpty() ? m_table : m_column) : aside;
        if (m_column.isEmpty())
            return QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(from, to);
        return QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3;").arg(m_table, from, to);
    }
    bool run(const QString &sql) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), m_path, sql});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_path, m_table, m_column;
    bool m_away = false;
};
