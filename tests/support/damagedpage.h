#pragma once

// A database file damaged past its first pages while a program has it
// open, as a failing disk leaves it: the last leaf page of a table (the one
// that holds its last rows) overwritten with garbage, once Debian's sqlite3
// has moved every change of the write-ahead log into the file. A selection
// over the table reads its first rows and then fails. The page is written
// back as it was at the end of the scope.
//
// Each row should be large enough (a few kB of text) for the table to have
// several leaf pages.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class DamagedPage
{
public:
    DamagedPage(const QString &path, const QString &table) : m_path(path)
    {
        // Every page in the file itself, and the log emptied (no page of it
        // left to be read in place of the damaged one).
        if (!tool({QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")}).startsWith(QLatin1String("0|")))
            return;
        const QStringList answer =
            tool({QStringLiteral("PRAGMA page_size;"),
                  QStringLiteral("SELECT count(*) FROM dbstat WHERE name = '%1' AND pagetype = 'leaf';").arg(table),
                  QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'leaf' "
                                 "ORDER BY path DESC LIMIT 1;")
                      .arg(table)})
                .split(QLatin1Char('\n'));
        if (answer.size() != 3 || answer.at(1).toInt() < 2)
            return; // the table's rows are all on one page: nothing would be read before the damage
        const qint64 pageSize = answer.at(0).toLongLong();
        const qint64 page = answer.at(2).toLongLong();
        if (pageSize <= 0 || page < 2)
            return;
        m_offset = (page - 1) * pageSize;
        m_original = readBytes(m_offset, pageSize);
        if (m_original.size() != pageSize)
            return;
        m_damaged = writeBytes(m_offset, QByteArray(int(pageSize), char(0xa5))) && changed();
        m_page = int(page);
    }
    ~DamagedPage() { repair(); }
    DamagedPage(const DamagedPage &) = delete;
    DamagedPage &operator=(const DamagedPage &) = delete;

    bool damaged() const { return m_damaged; }
    int page() const { return m_page; }

    // Writes the page back as it was; true once it is.
    bool repair()
    {
        if (!m_damaged)
            return true;
        if (!writeBytes(m_offset, m_original) || !changed())
            return false;
        m_damaged = false;
        // A new start of the log: a program that has the file open reads its
        // pages again rather than the damaged one it may still keep.
        return tool({QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")}).startsWith(QLatin1String("0|"));
    }

    // Debian's sqlite3 on the file: the values it printed (one row a line)
    // and, after the rows it could read, its error, if any.
    struct Answer
    {
        QStringList rows;
        QString error;
    };
    Answer read(const QString &sql) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {m_path, sql});
        p.waitForFinished(30000);
        Answer a;
        a.rows = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        a.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return a;
    }

private:
    // The file is read and written by another program (dd): a descriptor of
    // it opened and closed by this process would let go of the locks that
    // this process's connections hold on it, and another program would then
    // take itself for the last one and remove the write-ahead log under them.
    QByteArray readBytes(qint64 offset, qint64 count) const
    {
        QProcess dd;
        dd.start(QStringLiteral("dd"), {QStringLiteral("if=") + m_path, QStringLiteral("bs=%1").arg(count),
                                        QStringLiteral("iflag=skip_bytes"), QStringLiteral("skip=%1").arg(offset),
                                        QStringLiteral("count=1"),
                                        QStringLiteral("status=none")});
        if (!dd.waitForFinished(30000) || dd.exitCode() != 0)
            return QByteArray();
        return dd.readAllStandardOutput();
    }
    bool writeBytes(qint64 offset, const QByteArray &bytes) const
    {
        QProcess dd;
        dd.start(QStringLiteral("dd"), {QStringLiteral("of=") + m_path, QStringLiteral("bs=%1").arg(bytes.size()),
                                        QStringLiteral("oflag=seek_bytes"), QStringLiteral("seek=%1").arg(offset),
                                        QStringLiteral("conv=notrunc,fsync"), QStringLiteral("status=none")});
        if (!dd.waitForStarted(10000))
            return false;
        dd.write(bytes);
        dd.closeWriteChannel();
        return dd.waitForFinished(30000) && dd.exitStatus() == QProcess::NormalExit && dd.exitCode() == 0;
    }
    // A file kept in the rollback journal is read again by a connection
    // that has it open once its change counter (and the number of the change
    // its page count is valid for) moved on, as after another program's
    // write; the pages it keeps are otherwise taken as they are.
    bool changed() const
    {
        const QByteArray counter = readBytes(24, 4);
        if (counter.size() != 4)
            return false;
        quint32 value = (quint32(quint8(counter[0])) << 24) | (quint32(quint8(counter[1])) << 16)
                        | (quint32(quint8(counter[2])) << 8) | quint32(quint8(counter[3]));
        ++value;
        QByteArray next(4, Qt::Uninitialized);
        for (int i = 0; i < 4; ++i)
            next[i] = char((value >> (8 * (3 - i))) & 0xff);
        return writeBytes(24, next) && writeBytes(92, next);
    }

    QString tool(const QStringList &statements) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), QStringList{m_path} + statements);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    QString m_path;
    QByteArray m_original;
    qint64 m_offset = 0;
    int m_page = -1;
    bool m_damaged = false;
};
