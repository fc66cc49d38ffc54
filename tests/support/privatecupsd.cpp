/*
 * Builds a folder tree in which a cupsd runs apart from the system's one, controls that process
 * and runs CUPS commands against its socket. The constructor lays out the tree; the add and set
 * calls change it or collect configuration text, which start() writes out, so they have to come
 * first. start() also points CUPS_SERVER of this whole process at the socket, and stop(), which
 * the destructor calls, puts back what start() saved. start() and run() share one error text,
 * which means something only after a call that failed.
 */
#include "privatecupsd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const char kSystemServerBin[] = "/usr/lib/cups";

// Opening truncates, so a file of an earlier call is replaced whole; a short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

} // namespace

PrivateCupsd::PrivateCupsd() : m_dir(QDir::tempPath() + QStringLiteral("/tcups-XXXXXX"))
{
    const QString d = m_dir.path();
    // When the scheduler runs as root its filters run as an unprivileged
    // user: they must be able to reach the spool and the program folder.
    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // mkpath makes the parents too: "bin/backend" also gives the bin folder that the links below
    // go into.
    for (const char *sub : {"spool/temp", "log", "cache", "state", "bin/backend"})
        QDir(d).mkpath(QString::fromLatin1(sub));
    m_socket = d + QStringLiteral("/cups.sock");
    // The system's program folder, but for a backend folder of our own.
    const QDir system(QString::fromLatin1(kSystemServerBin));
    for (const QFileInfo &entry : system.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // A subfolder such as filter becomes one link to the whole system folder, so nothing may
        // be written below it while it is a link.
        if (entry.fileName() != QLatin1String("backend"))
            QFile::link(entry.absoluteFilePath(), d + QStringLiteral("/bin/") + entry.fileName());
    }
    const QDir backends(QString::fromLatin1(kSystemServerBin) + QStringLiteral("/backend"));
    // Linked one by one in a real folder, so that addBackend can replace a single entry.
    for (const QFileInfo &entry : backends.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        QFile::link(entry.absoluteFilePath(), d + QStringLiteral("/bin/backend/") + entry.fileName());
}

PrivateCupsd::~PrivateCupsd()
{
    stop();
}

bool PrivateCupsd::addBackend(const QString &scheme, const QString &program)
{
    const QString target = m_dir.path() + QStringLiteral("/bin/backend/") + scheme;
    // QFile::copy refuses an existing target. Removing a link here leaves the system's backend it
    // points to in place.
    QFile::remove(target);
    return QFile::copy(program, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner
                                                                             | QFile::ExeOwner);
}

bool PrivateCupsd::addFilter(const QString &name, const QByteArray &script, const QByteArray &from,
                             const QByteArray &magic, const QByteArray &to)
{
    // The filter folder becomes one of our own, of links to the system's.
    const QString folder = m_dir.path() + QStringLiteral("/bin/filter");
    // Only the first call finds a link; later ones keep the folder with the filters already added.
    // The link has to go before mkpath, which would accept it as the folder and let the script
    // land among the system's filters.
    if (QFileInfo(folder).isSymLink()) {
        QFile::remove(folder);
        QDir(m_dir.path()).mkpath(QStringLiteral("bin/filter"));
        const QDir system(QString::fromLatin1(kSystemServerBin) + QStringLiteral("/filter"));
        for (const QFileInfo &entry : system.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(), folder + QLatin1Char('/') + entry.fileName());
    }
    const QString target = folder + QLatin1Char('/') + name;
    // Writing through a link of the same name would overwrite the system's own filter.
    QFile::remove(target);
    // The rules lie in ServerRoot, where the scheduler looks for .types and .convs files. With
    // name f, from a/x, magic AB and to a/y they read: a/x string(0,"AB") and a/x a/y 0 f, where 0
    // is the cost of the conversion.
    const QString rules = m_dir.path() + QLatin1Char('/') + name;
    return writeFile(target, script)
           && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)
           && writeFile(rules + QStringLiteral(".types"), from + " string(0,\"" + magic + "\")\n")
           && writeFile(rules + QStringLiteral(".convs"), from + ' ' + to + " 0 " + name.toUtf8() + '\n');
}

void PrivateCupsd::setEnvironment(const QByteArray &name, const QByteArray &value)
{
    // Goes into cups-files.conf, the file in which cupsd takes SetEnv, unlike the lines of
    // addSetting.
    m_environment += "SetEnv " + name + ' ' + value + '\n';
}

void PrivateCupsd::addSetting(const QByteArray &line)
{
    // start() puts these lines ahead of the Location and Policy blocks, so each stands at the top
    // level of cupsd.conf.
    m_settings += line + '\n';
}

bool PrivateCupsd::start()
{
    const QString d = m_dir.path();
    const QByteArray root = d.toUtf8();
    if (!writeFile(d + QStringLiteral("/cupsd.conf"),
                   "Listen " + m_socket.toUtf8() + "\nLogLevel debug\nBrowsing No\nWebInterface No\n"
                   "DefaultAuthType None\n" + m_settings + "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        || !writeFile(d + QStringLiteral("/cups-files.conf"),
                      "ServerRoot " + root + "\nServerBin " + root + "/bin\nStateDir " + root + "/state\nCacheDir "
                          + root + "/cache\nRequestRoot " + root + "/spool\nTempDir " + root
                          + "/spool/temp\nAccessLog " + root + "/log/access_log\nErrorLog " + root
                          + "/log/error_log\nPageLog " + root + "/log/page_log\nPrintcap " + root + "/printcap\n"
                          + m_environment)) {
        m_error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    // The flag tells a variable that was unset, which stop() removes again, from one set to empty
    // text.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", m_socket.toUtf8());

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so m_cupsd is the scheduler itself and its state and
    // process id can be relied on.
    const QStringList cupsd{QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("-f"), QStringLiteral("-c"),
                            d + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")};
    // sh takes the first word after its script as $0, here the path of cupsd, and the rest as its
    // arguments. The exec keeps the process id, so stop() reaches the scheduler and not a shell.
    if (m_hideProcesses) {
        // In a mount namespace of its own, so that the system's /proc stays
        // as it is; the same process becomes the scheduler.
        ChildProcesses::start(m_cupsd, QStringLiteral("unshare"),
                      QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                  QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("mount -t proc -o hidepid=invisible proc /proc && exec \"$0\" \"$@\"")}
                          + cupsd);
    } else {
        ChildProcesses::start(m_cupsd, cupsd.first(), cupsd.mid(1));
    }
    if (!m_cupsd.waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd (package cups-daemon) did not start");
        return false;
    }
    // A scheduler that exits early, for instance over a bad setting, ends the loop without using
    // up the 30 seconds.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("scheduler is running"))
            return true;
        // Serves as the pause between two questions, cut short when the scheduler exits.
        m_cupsd.waitForFinished(200);
    }
    m_error = QStringLiteral("the scheduler did not answer: ") + QString::fromLocal8Bit(m_cupsd.readAll())
              + QString::fromLocal8Bit(log());
    return false;
}

void PrivateCupsd::stop()
{
    // SIGTERM gives the scheduler 10 seconds to shut down before it is killed; the last wait
    // collects the killed process. A second stop() skips this.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_previousServer);
    else
        qunsetenv("CUPS_SERVER");
}

QByteArray PrivateCupsd::run(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The socket comes first, so that it is set before the command acts on the options after it.
    p.start(program, QStringList{QStringLiteral("-h"), m_socket} + args);
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished)
        p.kill();
    p.waitForFinished(5000);
    const QByteArray output = p.readAll();
    // A program that could not be started also counts as not finished and fails here.
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ")
                  + QString::fromLocal8Bit(output);
        return QByteArray();
    }
    // Null means failure, so a command that succeeds silently gives an empty array that is not
    // null. Callers must test isNull(), not isEmpty().
    return output.isNull() ? QByteArray("") : output;
}

QByteArray PrivateCupsd::log(int bytes) const
{
    QFile f(m_dir.path() + QStringLiteral("/log/error_log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A shorter log comes back whole; a longer one may begin in the middle of a line.
    return f.readAll().right(bytes);
}

QStringList PrivateCupsd::jobLog(int job) const
{
    QFile f(m_dir.path() + QStringLiteral("/log/error_log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The closing bracket keeps job 1 from matching the lines of job 12.
    const QByteArray tag = "[Job " + QByteArray::number(job) + "] ";
    QStringList lines;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // What stands before the tag is dropped too: "D [time] [Job 3] Started" gives "Started".
        if (line.contains(tag))
            lines << QString::fromUtf8(line.mid(line.indexOf(tag) + tag.size()));
    }
    return lines;
}
