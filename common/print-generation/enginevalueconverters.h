#pragma once

#include <QJsonValue>
#include <QString>

// Turn a value of the settings engine's JSON answer into the text that a
// job's setting column holds. Numbers are written as QString::number with
// format 'g' and 6 significant digits. None of them fails or logs.
namespace EngineValueConverters {

QString textFromJson(const QJsonValue &value);
QString intTextFromJson(const QJsonValue &value);
QString boolTextFromJson(const QJsonValue &value);
QString emptyTextFromJson(const QJsonValue &value);
QString stringFromJson(const QJsonValue &value);
QString percentTextFromJson(const QJsonValue &value);
// A frequency as a percentage ("45%"), or as the number with its unit
// ("55Hz"), the form in which the older families answer for vector
// processes: the number the grid was asked with.
QString frequencyTextFromJson(const QJsonValue &value);
QString milTextFromMillimetres(const QJsonValue &value);
QString inchTextFromMillimetres(const QJsonValue &value, double fallbackMillimetres);
// The hatch list XML (process setting "hatches") of the engine's "patterns".
QString hatchListXmlFromJson(const QJsonValue &value);

}
