#include "dashboard/print-generation/pendingjob.h"

#include "common/database/database_table.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/print-generation/settingkeys.h"
#include "common/printing/hatching/hatchpattern.h"
#include "common/printing/printfile.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/pageloopworker.h"
#include "common/project-version/version.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/appdatafile.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/debugging/printdebugger.h"
#include "common/utilities/logging/logfolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The last print files, kept for troubleshooting.
const LogFolder &printFileCopies()
{
    static const LogFolder folder(QStringLiteral("print-prn"), 10);
    return folder;
}

// The hatch list the process editor shows for a hatch process that has no
// pattern: one pattern of the machine's defaults.
QString defaultHatchList(Machine::MachineType machineType)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("list"));
    xml.writeStartElement(QStringLiteral("hatch"));
    for (const SettingKeyInfo &info : hatchSettingKeys()) {
        QString value = defaultText(info, machineType);
        if (info.key == QLatin1String("name"))
            value.replace(QLatin1String("%1"), QLatin1String("1"));
        xml.writeAttribute(info.key, value);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return text;
}

PrintJobSettings jobRecord(const QString &printId, const QString &jobName, const QMap<QString, QString> &thumbnails,
                           const QString &globalSettingsXml, const QString &processSettingsXml,
                           const std::shared_ptr<SvgDoc> &doc, const QTransform &transform, bool stitchLines,
                           const QString &version, const std::shared_ptr<QThreadPool> &pool,
                           Machine::MachineType machineType)
{
    const bool oldVersion = PendingJob::isOldJobVersion(version);
    auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(processSettingsXml, doc, pool, true);
    // A job set up for another kind of machine may hold kinds of process
    // this one cannot run (printed without being opened on it): they are
    // made the kinds the job edit dialog shows for this machine, in the
    // order it lists them, and the job prints as the dialog would print it
    // (a hatching on a laser that does not hatch gave up the whole print).
    if (QmlProcessModel::correctProcessTypes(processes, Machine::supportsEngraveProcesses(machineType),
                                             Machine::supportsHatchingProcesses(machineType)))
        std::stable_sort(processes.begin(), processes.end(), [](const auto &a, const auto &b) {
            return QmlProcessModel::processLessThan(a.get(), b.get());
        });
    // A value the job does not hold (stored by another program or an older
    // version) is the machine's default, as the dialog shows and saves it;
    // left empty it was read as nothing (no power, the coarsest resolution,
    // no dithering).
    for (const auto &process : processes)
        if (process)
            process->loadDefaultSettings(false, int(machineType));
    // A hatch process keeps at least one pattern: the editor gives an empty
    // list the machine's default pattern, but only once the process is
    // opened there. A job printed before that (its process made for it and
    // never opened) is hatched with the pattern the operator would see.
    for (const auto &process : processes) {
        if (!process || process->processType() != int(ProcessTypes::Type::ProcessHatching))
            continue;
        if (HatchPattern::hatchNames(process->get(QStringLiteral("hatches")).toString()).empty())
            process->set(QStringLiteral("hatches"), defaultHatchList(machineType));
    }
    const QMap<QString, QString> global = Table::xmlStringToStringMap(globalSettingsXml, QString());
    return PrintJobSettings(printId, jobName, thumbnails, global, std::move(processes), transform, stitchLines,
                            oldVersion);
}

} // namespace

PendingJob::PendingJob(const QString &printId, const QString &jobName, std::shared_ptr<SvgDoc> doc,
                       const QMap<QString, QString> &overallThumbnailMap, const QString &globalSettingsXml,
                       const QString &processSettingsXml, int machineId, Machine::MachineType machineType,
                       const QSizeF &tableSize, const MachineRpcCapabilities &machineCapabilities,
                       const QList<QPair<QString, QString>> &lasers, const QString &forcedLaserType,
                       const QTransform &transform, bool stitchLines, bool directPrint, const QString &printLoction,
                       const QString &version, const std::shared_ptr<QThreadPool> &processPool)
    : DataWorker(doc,
                 PrintOutputList{std::make_shared<TimeEstimator>(int(machineType), false, true),
                                 std::make_shared<PrintFile>(int(machineType), tableSize)},
                 jobRecord(printId, jobName, overallThumbnailMap, globalSettingsXml, processSettingsXml, doc, transform,
                           stitchLines, version, processPool, machineType),
                 PrintMachineInfo(machineId, int(machineType), tableSize, lasers, forcedLaserType, directPrint,
                                  printLoction, machineCapabilities),
                 true, 1)
{
    if (m_document) {
        m_document->setTransform(transform * m_document->getTransform());
        // A near-white fill or stroke is white: it erases what lies under it
        // and burns nothing. The cuts already take it so; the engraving and
        // the hatch areas paint the drawing, so it is painted exactly white
        // (this document is the print's own copy).
        Nodes::normalizeWhiteColors(m_document.get(), m_document.get());
        m_document->requestUpateSignal(QRectF());
    }
    // The print's record holds what the machine gets: where that is not
    // the job as stored, the processes as this print makes them.
    const QList<QMap<QString, QString>> asStored = QmlStructureProcess::settingsMaps(
        QmlStructureProcess::parseProcessXmlDataSharedPtrs(processSettingsXml, nullptr, processPool, true));
    if (QmlStructureProcess::settingsMaps(m_jobSettings.processes) != asStored)
        m_sentProcessSettings = QmlStructureProcess::exportProcessListXml(m_jobSettings.processes);
    // Why a print was given up is told by the queue through its error
    // signal (a box of the tree's own would tell it to no caller); the
    // workers take this from their root when they are made.
    setShowMessages(false);
    m_child = std::make_unique<PageLoopWorker>(this);
    if (m_debugger && m_document)
        m_debugger->setScale(m_document->scale());
}

PendingJob::~PendingJob()
{
    m_child.reset();
}

bool PendingJob::isOldJobVersion(const QString &version)
{
    return Version(version) < Version(2, 0, 0, 0, QString());
}

bool PendingJob::initialize()
{
    m_timer.restart();
    return true;
}

void PendingJob::finish()
{
    saveOutput();
    qDebug() << "Time in processing job:" << m_timer.elapsed() << "ms";
}

bool PendingJob::doWork()
{
    return m_child->process();
}

double PendingJob::progress()
{
    return m_child->progress();
}

QString PendingJob::progressText()
{
    if (m_aborted)
        return QCoreApplication::translate("QObject", "Job was aborted.");
    return m_child->progressText();
}

std::vector<QByteArray> PendingJob::data() const
{
    for (const auto &output : m_outputs) {
        if (auto file = std::dynamic_pointer_cast<PrintFile>(output))
            return file->markingPages();
    }
    qCritical() << "Unable to generate prn output!";
    return {};
}

bool PendingJob::marksAnything() const
{
    for (const auto &output : m_outputs) {
        if (auto file = std::dynamic_pointer_cast<PrintFile>(output))
            return file->marksAnything();
    }
    return false;
}

PrintFile::ContentExtent PendingJob::contentExtent() const
{
    for (const auto &output : m_outputs) {
        if (auto file = std::dynamic_pointer_cast<PrintFile>(output))
            return file->contentExtent();
    }
    return {};
}

bool PendingJob::saveOutput() const
{
    const QDir dir = FileUtil::appDataDirectory(QString());
    for (const QFileInfo &old : dir.entryInfoList({QStringLiteral("*.prn")}, QDir::Files)) {
        qDebug() << "Removing previous output file:" << old.filePath();
        if (!QFile::remove(old.filePath()))
            qCritical() << "Could not remove previous output file:" << old.filePath();
    }
    const std::vector<QByteArray> pages = data();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QString name = QStringLiteral("out%1.prn").arg(i);
        AppDataFile file(name, dir);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCritical() << "Cannot save output file:" << file.errorString();
            return false;
        }
        qDebug() << "Saving output file:" << name;
        file.write(pages[i]);
        file.close();
        printFileCopies().copyFile(LogFolder::currentTimestampString() + QLatin1Char('_') + name, file, true);
    }
    return true;
}
