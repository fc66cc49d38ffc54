/*
 * Joins the command line with the arguments read from an options file, parses both in one go and
 * answers errors, help and version by printing and ending the process. Options go to the Qt parser
 * and also into m_options, the list from which the help text is built, since Qt's own help is not
 * used. Options must therefore be added before process() runs, and their values are read after it
 * returns.
 */
#include "common/commandlineparser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

// The help option is our own (not addHelpOption): Qt's help and error texts
// read the application object, which does not exist yet when the programs
// parse their command line.
CommandLineParser::CommandLineParser(const QString &description, bool withVersionOption,
                                     const QString &optionsFileName)
    : m_optionsFileName(optionsFileName),
      m_helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                   QStringLiteral("Displays help on commandline options.")),
      m_withVersionOption(withVersionOption)
{
    setApplicationDescription(description);
    addOption(m_helpOption);
    // addVersionOption() has already registered the option with Qt, so it is only listed here for
    // the help text; passing it to addOption() would be refused as a duplicate.
    if (withVersionOption)
        m_options << addVersionOption();
}

// Hides the base function, which is not virtual: an option added through a QCommandLineParser
// reference is parsed but missing from helpText().
bool CommandLineParser::addOption(const QCommandLineOption &option)
{
    if (!QCommandLineParser::addOption(option))
        return false;
    m_options << option;
    return true;
}

QString CommandLineParser::programName(const QStringList &arguments)
{
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
}

QString CommandLineParser::helpText(const QString &programName) const
{
    // One entry per option, hidden ones too, so that names and m_options share their index in the
    // second loop.
    QStringList names;
    int width = 0;
    for (const QCommandLineOption &option : m_options) {
        QStringList forms;
        for (const QString &name : option.names())
            forms << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString text = forms.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            text += QStringLiteral(" <%1>").arg(option.valueName());
        names << text;
        width = qMax(width, int(text.size()));
    }
    QString help = QStringLiteral("Usage: %1 [options]\n").arg(programName);
    if (!applicationDescription().isEmpty())
        help += applicationDescription() + QLatin1Char('\n');
    help += QStringLiteral("\nOptions:\n");
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options.at(i).flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        // Pads to the longest name plus two spaces: if "-h, --help" with its 10 characters is the
        // longest, descriptions start 12 characters after the indent.
        help += QStringLiteral("  ") + names.at(i).leftJustified(width + 2) + m_options.at(i).description()
            + QLatin1Char('\n');
    }
    return help;
}

bool CommandLineParser::isSet(const QCommandLineOption &option) const
{
    return QCommandLineParser::isSet(option);
}

QString CommandLineParser::value(const QCommandLineOption &option) const
{
    return QCommandLineParser::value(option);
}

void CommandLineParser::process(const QStringList &arguments)
{
    const QString program = programName(arguments);
    // The file's arguments come last, and Qt's value() returns the last value given, so a value in
    // the file wins over the same option on the command line. Errors are handled before help, so
    // an unknown option next to -h still ends in failure.
    if (!parse(arguments + readOptionsFile(m_optionsFileName))) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(errorText()));
        std::fflush(stderr);
        std::exit(EXIT_FAILURE);
    }
    if (QCommandLineParser::isSet(m_helpOption)) {
        std::fputs(qPrintable(helpText(program)), stdout);
        std::fflush(stdout);
        std::exit(EXIT_SUCCESS);
    }
    // The base is named because isSet() of this class hides the overload that takes a name.
    if (m_withVersionOption && QCommandLineParser::isSet(QStringLiteral("version"))) {
        const QString name = QCoreApplication::applicationName().isEmpty() ? program
                                                                           : QCoreApplication::applicationName();
        std::printf("%s %s\n", qPrintable(name), qPrintable(QCoreApplication::applicationVersion()));
        std::fflush(stdout);
        std::exit(EXIT_SUCCESS);
    }
}

QString CommandLineParser::optionsFileLineToArgument(const QString &line)
{
    QString text = line.simplified();
    // Only the leading dashes are dropped, so that option names and values
    // with inner dashes ("ignore-opengl", "from-version=2.2.18.0") survive.
    int dashes = 0;
    while (dashes < text.size() && text.at(dashes) == QLatin1Char('-'))
        ++dashes;
    text.remove(0, dashes);
    // One letter becomes a short option and longer text a long one: "-h" is stripped to "h" and
    // gives "-h", while "-start" gives "--start".
    return (text.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + text;
}

QStringList CommandLineParser::readOptionsFile(const QString &fileName)
{
    QStringList arguments;
    if (fileName.isEmpty())
        return arguments;
    QFile file(fileName);
    // A missing file is only a debug message and an unreadable one is critical, yet both return no
    // arguments, so the program goes on with the command line alone.
    if (!file.exists()) {
        qDebug() << "Options file does not exist:" << fileName;
        return arguments;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Could not open options file:" << file.errorString();
        return arguments;
    }
    QString text = QString::fromUtf8(file.readAll());
    // Lets files with Windows line ends read like the others; blank lines are dropped by the
    // split.
    text.remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        arguments << optionsFileLineToArgument(line);
    return arguments;
}
