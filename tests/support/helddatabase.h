#pragma once

// A database file held by another program: Debian's sqlite3 inside BEGIN
// EXCLUSIVE (held for writing), or inside a read of its own (a transaction
// that has read the schema: a file kept in the rollback journal then takes
// no commit), from construction until release() or the end of the scope.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

class DatabaseHeldElsewhere
{
public:
    enum Hold { ForWriting, ForReading };

    explicit DatabaseHeldElsewhere(const QString &path, int waitMs = 30000, Hold hold = ForWriting)
    {
        m_holder.start(QStringLiteral("sqlite3"), {path});
        if (!m_holder.waitForStarted(10000))
            return;
        m_holder.write(hold == ForWriting ? ".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n"
                                          : ".bail on\n.timeout 30000\nBEGIN;\n"
                                            "SELECT 'held', count(*) FROM sqlite_master;\n");
        QByteArray answer;
        m_held = QTest::qWaitFor(
            [&] {
                answer += m_holder.readAllStandardOutput();
                return answer.contains("held");
            },
            waitMs);
    }
    ~DatabaseHeldElsewhere() { release(); }
    DatabaseHeldElsewhere(const DatabaseHeldElsewhere &) = delete;
    DatabaseHeldElsewhere &operator=(const DatabaseHeldElsewhere &) = delete;

    // True once the other program holds the file.
    bool held() const { return m_held; }

    // Ends the hold; true once the other program has ended.
    bool release()
    {
        if (m_holder.state() == QProcess::NotRunning)
            return true;
        m_holder.closeWriteChannel();
        return m_holder.waitForFinished(10000);
    }

private:
    QProcess m_holder;
    bool m_held = false;
};
