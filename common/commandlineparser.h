#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The programs' command-line parser: a QCommandLineParser whose arguments
// are extended by an options file, one option per line ("start", "-start"
// and "--start" all mean --start; a value only as name=value).
class CommandLineParser : public QCommandLineParser
{
public:
    CommandLineParser(const QString &description, bool withVersionOption, const QString &optionsFileName);

    bool addOption(const QCommandLineOption &option);
    bool isSet(const QCommandLineOption &option) const;
    QString value(const QCommandLineOption &option) const;

    // Appends the options file's arguments behind arguments (whose first
    // element is the program path) and processes the joined list. Runs
    // before the application object exists: an unknown option or a missing
    // value prints "<program>: <error>" to standard error and ends the
    // process with 1; -h/--help prints helpText() to standard output and ends
    // it with 0; --version (when added) prints the name and version and ends
    // it with 0.
    void process(const QStringList &arguments);

    // The usage line with the program's name, the description and every
    // option with its value name and description.
    QString helpText(const QString &programName) const;
    // The file name of the program path, as the texts show it.
    static QString programName(const QStringList &arguments);

    // The options file turned into arguments; an empty name gives none.
    static QStringList readOptionsFile(const QString &fileName);
    // One line of an options file turned into one argument.
    static QString optionsFileLineToArgument(const QString &line);

    QString optionsFileName() const { return m_optionsFileName; }

private:
    QString m_optionsFileName;
    QList<QCommandLineOption> m_options;
    QCommandLineOption m_helpOption;
    bool m_withVersionOption;
};
