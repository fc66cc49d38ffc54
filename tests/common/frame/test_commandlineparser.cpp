/*
 * Checks how options are read from a text file, joined to the command line, and listed in the
 * help. readOptionsFile turns lines into dashed arguments; a parser constructed with the file's
 * path takes them in along with the arguments given to process. Options have to be added to the
 * parser before process runs, because Qt rejects those it does not know.
 */
#include "common/commandlineparser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file lives inside dir and is deleted with it, so the caller must keep dir while it uses the
// returned path.
QString writeOptionsFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("options_jm.txt"));
    QFile file(path);
    // Opened without the Text flag, so line ends such as \r\n reach the file as given.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The QFile is closed as it goes out of scope, which flushes the content before the caller
    // reads it.
    return path;
}

}

TEST(CommandLineParser, OptionsFileLinesBecomeArguments)
{
    QTemporaryDir dir;
    // Outer spaces, the \r and leading dashes go, then a name of one letter gets one dash and a
    // longer one two: "-advanced" becomes "--advanced" and "v" becomes "-v". An empty line adds
    // nothing, and dashes inside a name stay.
    const QString path = writeOptionsFile(
        dir, "start\r\n\n  -advanced  \n--ignore-opengl\nv\nfrom-version=2.2.18.0\nfrom-version 2.2.18.0\n   \nx-y--z\n");
    EXPECT_EQ(CommandLineParser::readOptionsFile(path),
              (QStringList{QStringLiteral("--start"), QStringLiteral("--advanced"), QStringLiteral("--ignore-opengl"),
                           QStringLiteral("-v"), QStringLiteral("--from-version=2.2.18.0"),
                           QStringLiteral("--from-version 2.2.18.0"), QStringLiteral("-"),
                           QStringLiteral("--x-y--z")}));
}

TEST(CommandLineParser, MissingOrUnnamedOptionsFileGivesNothing)
{
    EXPECT_TRUE(CommandLineParser::readOptionsFile(QString()).isEmpty());
    EXPECT_TRUE(CommandLineParser::readOptionsFile(QStringLiteral("/nonexistent/options_jm.txt")).isEmpty());
}

// Options with inner dashes can be given in the file (they used to lose all
// their dashes and be rejected as unknown).
TEST(CommandLineParser, FileOptionsAreAppendedAndParsed)
{
    QTemporaryDir dir;
    const QString path = writeOptionsFile(dir, "advanced\nignore-opengl\nfrom-version=2.2.17.3\n");
    CommandLineParser parser(QStringLiteral("Talvex Job Manager"), false, path);
    // The second argument is the description, not a short name, so "s" does not define -s.
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("s"));
    const QCommandLineOption advanced(QStringLiteral("advanced"), QStringLiteral("a"));
    const QCommandLineOption ignoreOpenGL(QStringLiteral("ignore-opengl"), QStringLiteral("o"));
    // The third argument names a value, which makes the option take one; without it from-version
    // would be a plain flag.
    const QCommandLineOption fromVersion(QStringLiteral("from-version"), QStringLiteral("f"),
                                         QStringLiteral("previous-version"));
    parser.addOption(start);
    parser.addOption(advanced);
    parser.addOption(ignoreOpenGL);
    parser.addOption(fromVersion);
    // Just --start is passed here, so the other two flags and the version below can come from the
    // file alone.
    parser.process(QStringList{QStringLiteral("TalvexJobManager"), QStringLiteral("--start")});
    EXPECT_TRUE(parser.isSet(start));
    EXPECT_TRUE(parser.isSet(advanced));
    EXPECT_TRUE(parser.isSet(ignoreOpenGL));
    EXPECT_EQ(parser.value(fromVersion), QStringLiteral("2.2.17.3"));
    EXPECT_EQ(parser.applicationDescription(), QStringLiteral("Talvex Job Manager"));
}

// Help is built without the application object (Qt's own text needs it):
// usage with the program's name, description, every option aligned.
TEST(CommandLineParser, HelpTextListsTheOptionsWithTheProgramName)
{
    CommandLineParser parser(QStringLiteral("Talvex Job Manager"), false, QString());
    parser.addOption(QCommandLineOption(QStringLiteral("start"), QStringLiteral("Force start")));
    parser.addOption(QCommandLineOption(QStringLiteral("from-version"), QStringLiteral("Updated from"),
                                        QStringLiteral("previous-version")));
    QCommandLineOption hidden(QStringLiteral("secret"), QStringLiteral("Not shown"));
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(hidden);
    // The descriptions line up after the longest label: an indent of 2, the 33 characters of
    // "--from-version <previous-version>" and a gap of 2 put them after 37 characters. The help
    // line appears without being added here.
    EXPECT_EQ(parser.helpText(QStringLiteral("TalvexJobManager")).toStdString(),
              "Usage: TalvexJobManager [options]\n"
              "Talvex Job Manager\n"
              "\n"
              "Options:\n"
              "  -h, --help                         Displays help on commandline options.\n"
              "  --start                            Force start\n"
              "  --from-version <previous-version>  Updated from\n");
    EXPECT_EQ(CommandLineParser::programName({QStringLiteral("/opt/talvex/bin/TalvexJobManager")}).toStdString(),
              "TalvexJobManager");
    // An empty argument list gives an empty name, so the first argument must not be read
    // unchecked.
    EXPECT_TRUE(CommandLineParser::programName({}).isEmpty());
}
