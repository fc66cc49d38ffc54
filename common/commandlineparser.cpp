#include "common/commandlineparser.h"

#include <QDebug>
#include <QFile>

CommandLineParser::CommandLineParser(const QString &description, bool withVersionOption,
                                     const QString &optionsFileName)
    : m_optionsFileName(optionsFileName)
{
    setApplicationDescription(description);
    addHelpOption();
    if (withVersionOption)
        addVersionOption();
}

bool CommandLineParser::addOption(const QCommandLineOption &option)
{
    return QCommandLineParser::addOption(option);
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
    QCommandLineParser::process(arguments + readOptionsFile(m_optionsFileName));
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
    return (text.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + text;
}

QStringList CommandLineParser::readOptionsFile(const QString &fileName)
{
    QStringList arguments;
    if (fileName.isEmpty())
        return arguments;
    QFile file(fileName);
    if (!file.exists()) {
        qDebug() << "Options file does not exist:" << fileName;
        return arguments;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Could not open options file:" << file.errorString();
        return arguments;
    }
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        arguments << optionsFileLineToArgument(line);
    return arguments;
}
