/*
 * Parses, prints and compares dotted version numbers, and derives the program's own version and
 * build time from compile-time constants. The public functions of ProjectVersion build on each
 * other: the build version string joins the program version, the build time and the commit id,
 * while the program version goes through the beta rule in Detail. The one value that callers can
 * change at run time is the atomic hideBetaTag.
 */
#include "common/project-version/version.h"

#include "common/project-version/buildinfo.h"

#include <QDebug>
#include <QLocale>
#include <QStringList>

#include <atomic>
#include <cstring>
#include <tuple>

#ifdef major
#undef major
#endif
#ifdef minor
#undef minor
#endif

Version::Version() = default;

Version::Version(int major, int minor, int patch, int build, const QString &text)
    : major(major), minor(minor), patch(patch), build(build), text(text)
{
}

// A wrong number of parts is logged, and parsing goes on with what is there. A piece that is no
// number counts as 0 and a missing one stays 0, so "2.x.5" becomes 2.0.5.0. The fifth piece
// becomes the text; pieces after it are dropped.
Version::Version(const QString &versionText)
{
    const QStringList pieces = versionText.split('.');
    if (pieces.size() < 3 || pieces.size() > 5)
        qWarning() << "Invalid version format:" << versionText;
    int *numbers[] = {&major, &minor, &patch, &build};
    for (int i = 0; i < 4 && i < pieces.size(); ++i) {
        bool ok = false;
        const int value = pieces.at(i).toInt(&ok, 10);
        *numbers[i] = ok ? value : 0;
    }
    if (pieces.size() >= 5)
        text = pieces.at(4);
}

QString Version::toString() const
{
    QString result = QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(build);
    if (!text.isEmpty())
        result += QLatin1Char('.') + text;
    return result;
}

bool Version::operator==(const Version &other) const
{
    return std::tie(major, minor, patch, build)
        == std::tie(other.major, other.minor, other.patch, other.build);
}

bool Version::operator!=(const Version &other) const { return !(*this == other); }

bool Version::operator<(const Version &other) const
{
    return std::tie(major, minor, patch, build)
        < std::tie(other.major, other.minor, other.patch, other.build);
}

bool Version::operator<=(const Version &other) const { return *this < other || *this == other; }
bool Version::operator>(const Version &other) const { return *this != other && !(*this < other); }
bool Version::operator>=(const Version &other) const { return *this > other || *this == other; }

bool Version::greaterMajorMinor(const Version &other) const
{
    return std::tie(major, minor) > std::tie(other.major, other.minor);
}

bool Version::lessMajorMinor(const Version &other) const
{
    return std::tie(major, minor) < std::tie(other.major, other.minor);
}

namespace ProjectVersion {

namespace {

constexpr int kMajor = 2;
constexpr int kMinor = 2;
constexpr int kPatch = 18;
constexpr int kBuild = 0;
constexpr bool kReleaseBuild = true;
const char *const kBetaPrefix = "";
constexpr int kBetaNumber = 1;

// Atomic, so that one thread can set it while another asks for the version.
std::atomic<bool> hideBetaTag{false};

int monthFromName(const char *name)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (std::strncmp(name, months[i], 3) == 0)
            return i + 1;
    // An unknown name counts as January, which keeps the month in the range QDate accepts.
    return 1;
}

// __DATE__ is "Mmm dd yyyy" (day padded with a blank), __TIME__ "hh:mm:ss".
QDateTime compiledAt()
{
    // A day below 10 is padded with a second blank. Without simplified(), "Mar  5 2024" would
    // split into four pieces and end in the fallback date below.
    const QString date = QString::fromLatin1(TALVEX_BUILD_DATE).simplified();
    const QStringList d = date.split(' ');
    const QStringList t = QString::fromLatin1(TALVEX_BUILD_TIME).split(':');
    if (d.size() != 3 || t.size() != 3)
        return QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
    // The pieces come as month, day, year, while QDate takes year, month, day.
    const QDate day(d.at(2).toInt(), monthFromName(d.at(0).toLatin1().constData()), d.at(1).toInt());
    const QTime time(t.at(0).toInt(), t.at(1).toInt(), t.at(2).toInt());
    return QDateTime(day, time, Qt::LocalTime);
}

} // namespace

namespace Detail {

bool betaBuildFor(bool releaseBuild, bool hide)
{
    return !releaseBuild && !hide;
}

Version programVersionFor(bool releaseBuild, bool hide)
{
    Version version(kMajor, kMinor, kPatch, kBuild);
    // The text is filled in only for a beta build; otherwise it stays empty and toString prints
    // the four numbers alone.
    if (betaBuildFor(releaseBuild, hide))
        version.text = QString::fromUtf8(kBetaPrefix) + QString::number(kBetaNumber);
    return version;
}

QString commitId()
{
    return QString::fromLatin1(TALVEX_COMMIT_ID);
}

} // namespace Detail

Version programVersion()
{
    // The flag is read on each call, so a change made by setHideBetaTag shows in the next version
    // asked for.
    return Detail::programVersionFor(kReleaseBuild, hideBetaTag.load());
}

QString programVersionString()
{
    return programVersion().toString();
}

QDateTime buildDateTime()
{
    // Parsed once, at the first call; later calls return copies of the same value.
    static const QDateTime built = compiledAt();
    return built;
}

QString buildDateString()
{
    // The system's format is fetched at the first call and kept for the rest of the run.
    static const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    return buildDateTime().toString(format);
}

QString buildTimeString()
{
    static const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    return buildDateTime().toString(format);
}

QString buildDateTimeString()
{
    static const QString format = QLocale::system().dateTimeFormat(QLocale::ShortFormat);
    return buildDateTime().toString(format);
}

QString buildVersionString()
{
    return QStringLiteral("%1.%2.%3")
        .arg(programVersionString())
        .arg(buildDateTime().toSecsSinceEpoch())
        .arg(Detail::commitId());
}

bool isReleaseBuild() { return kReleaseBuild; }
bool isBetaBuild() { return Detail::betaBuildFor(kReleaseBuild, hideBetaTag.load()); }
QString betaPrefix() { return QString::fromUtf8(kBetaPrefix); }
QString betaNumber() { return QString::number(kBetaNumber); }

// Has an effect only when kReleaseBuild is false, as a release build is never a beta.
void setHideBetaTag(bool hide) { hideBetaTag.store(hide); }

} // namespace ProjectVersion
