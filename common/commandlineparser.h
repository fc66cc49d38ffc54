#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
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
    // element is the program path) and processes the joined list; like
    // QCommandLineParser::process, an error or the help option ends the
    // process.
    void process(const QStringList &arguments);

    // The options file turned into arguments; an empty name gives none.
    static QStringList readOptionsFile(const QString &fileName);
    // One line of an options file turned into one argument.
    static QString optionsFileLineToArgument(const QString &line);

    QString optionsFileName() const { return m_optionsFileName; }

private:
    QString m_optionsFileName;
};
