#pragma once

// For the tests of what the dashboard records of its prints: a memory disk
// the test fills, the warnings the dashboard showed (read from its console)
// and the job name of a print a machine received.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QString>
#include <QStringList>

#include <string>

// A memory disk of `size` mounted over a folder (what was there is out of
// sight until it is unmounted), that the test fills to its last block and
// empties again. mounted() is false where no memory disk can be mounted:
// the test runs as neither root nor root of a namespace of its own (see
// TestEnvironment::ownNamespacesWhenAsked and TALVEX_TEST_OWN_NAMESPACES).
class SmallDisk
{
public:
    SmallDisk(const QString &folder, const QString &size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder})
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // No block left: a file can grow no more.
    bool fill()
    {
        QProcess::execute(QStringLiteral("dd"), {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + filler(),
                                                 QStringLiteral("bs=4k"), QStringLiteral("status=none")});
        return QStorageInfo(m_folder).bytesAvailable() < 4096;
    }
    bool empty() { return QFile::remove(filler()); }

private:
    QString filler() const { return m_folder + QStringLiteral("/filler"); }
    QString m_folder;
    bool m_mounted = false;
};

// The texts of the warnings the dashboard showed, in its console.
inline QStringList warningsIn(const QByteArray &console)
{
    QStringList told;
    const QRegularExpression box(QStringLiteral("Warning message recieved:(.*?)(?=\n\\(|\nMessage answered|$)"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (auto it = box.globalMatch(QString::fromUtf8(console)); it.hasNext();)
        told << it.next().captured(1).simplified();
    return told;
}

inline QString printJobName(const std::string &print)
{
    return QRegularExpression(QStringLiteral("@PJL JOB NAME=([^\r\n]*)")).match(QString::fromStdString(print)).captured(1);
}
