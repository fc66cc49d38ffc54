#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A dotted four-part version number (major.minor.patch.build) with an
// optional fifth text part (a tag such as a beta marker). The text part
// never takes part in comparisons.
class Version
{
public:
    Version();
    Version(int major, int minor, int patch, int build, const QString &text = QString());
    explicit Version(const QString &text);

    QString toString() const;

    bool operator==(const Version &other) const;
    bool operator!=(const Version &other) const;
    bool operator<(const Version &other) const;
    bool operator<=(const Version &other) const;
    bool operator>(const Version &other) const;
    bool operator>=(const Version &other) const;

    bool greaterMajorMinor(const Version &other) const;
    bool lessMajorMinor(const Version &other) const;

    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
    QString text;
};

Q_DECLARE_METATYPE(Version)

// The program's own version, build time and build-version text.
namespace ProjectVersion {

Version programVersion();
QString programVersionString();

QDateTime buildDateTime();
QString buildDateString();
QString buildTimeString();
QString buildDateTimeString();

// "<program version>.<build time in seconds since the epoch>.<commit>"
QString buildVersionString();

bool isReleaseBuild();
bool isBetaBuild();
QString betaPrefix();
QString betaNumber();

void setHideBetaTag(bool hide);

// The build constants; exposed so that the beta rules can be checked for
// both kinds of build.
namespace Detail {
bool betaBuildFor(bool releaseBuild, bool hideBetaTag);
Version programVersionFor(bool releaseBuild, bool hideBetaTag);
QString commitId();
}

}
