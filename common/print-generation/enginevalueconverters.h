#pragma once

#include <QJsonObject>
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
// processes: the number without its unit (the legacy family's hertz are put
// back on the scale the grid was asked with first, below).
QString frequencyTextFromJson(const QJsonValue &value);
QString milTextFromMillimetres(const QJsonValue &value);
QString inchTextFromMillimetres(const QJsonValue &value, double fallbackMillimetres);
// The hatch list XML (process setting "hatches") of the engine's "patterns".
QString hatchListXmlFromJson(const QJsonValue &value);
// A process of the legacy family's answer with its frequencies, and those of
// its hatch patterns, put back from the hertz the family holds them in
// ("2480Hz", or 2480 for an engraving) onto the whole percentages of 10 to
// 5000 Hz that the grid was asked with and that a job keeps. A frequency
// that is no number stays as it is.
QJsonObject legacyFrequenciesAsPercent(QJsonObject process);

}
