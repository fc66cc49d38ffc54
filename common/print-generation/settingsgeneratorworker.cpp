/*
 * Makes one test grid on a thread of its own and stores it as a job. run() waits its turn, checks
 * the grid against the table, has generateDatabaseEntries build three rows in memory and passes
 * them to saveDatabaseEntries, which adds them and links them by id. It ends with one of three
 * signals, which installAsStarter has connected to the generator before the thread may start. The
 * counter and the generation lock are shared by all workers; the rest belongs to one worker.
 */
#include "common/print-generation/settingsgeneratorworker.h"

#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "common/messages/messagedialog.h"
#include "common/database/processes/processthumbnailprovider.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/origincorners.h"
#include "common/print-generation/enginekeymappings.h"
#include "common/print-generation/enginevalueconverters.h"
#include "common/print-generation/settingkeys.h"
#include "common/print-generation/settingsengine.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/printing/svgcorrector.h"
#include "common/project-version/version.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/threadstartwait.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QTransform>

#include <mutex>

namespace {
// Atomic because it is raised on the thread that creates a worker and usually lowered on the
// worker's own.
std::atomic<int> g_running{0};
} // namespace

int SettingsGeneratorWorker::running() { return g_running.load(); }

// The parameters are kept as const copies, so run() can read them while the caller goes on. The
// length unit is read here too: a change of it while the worker waits does not alter the text of a
// refusal.
SettingsGeneratorWorker::SettingsGeneratorWorker(Machine::MachineType machineType, QSizeF fieldSize, int folderId, int subfolderId,
                                                 int anchor, const QJsonDocument &request, ProcessTypes::Type processType,
                                                 double elementSizeX, double elementSizeY, double gridSpacingX, double gridSpacingY,
                                                 int gridCountX, int gridCountY)
    : machineType(machineType), fieldSize(fieldSize), folderId(folderId), subfolderId(subfolderId), anchor(anchor), request(request),
      processType(processType), elementSizeX(elementSizeX), elementSizeY(elementSizeY), gridSpacingX(gridSpacingX),
      gridSpacingY(gridSpacingY), gridCountX(gridCountX), gridCountY(gridCountY), unitType(Config::inst().unitType())
{
    // Counted here and not in run(), so that running() also sees a worker whose thread has not
    // started yet.
    ++g_running;
    // The worker has no parent, so this is what frees it after its run. finished is not emitted
    // for a thread that never started.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

SettingsGeneratorWorker::~SettingsGeneratorWorker()
{
    // A worker that never ran (its start was given up) ends here.
    if (counted.exchange(false))
        --g_running;
}

void SettingsGeneratorWorker::installAsStarter()
{
    installSettingsGenerationStarter([](SettingsGenerator *generator, Machine::MachineType machineType, QSizeF fieldSize, int folderId,
                                        int subfolderId, int anchor, const QJsonDocument &request, ProcessTypes::Type processType,
                                        double elementSizeX, double elementSizeY, double gridSpacingX, double gridSpacingY,
                                        int gridCountX, int gridCountY) {
        auto *worker = new SettingsGeneratorWorker(machineType, fieldSize, folderId, subfolderId, anchor, request, processType,
                                                   elementSizeX, elementSizeY, gridSpacingX, gridSpacingY, gridCountX, gridCountY);
        // The worker emits from its own thread, so the default connection type queues the call to
        // the thread the generator lives in. All three are connected before the start, or a quick
        // refusal could be missed.
        QObject::connect(worker, &SettingsGeneratorWorker::settingsGenerationSucceeded, generator,
                         &SettingsGenerator::settingsGenerationSucceeded);
        QObject::connect(worker, &SettingsGeneratorWorker::settingsGenerationNotStored, generator,
                         &SettingsGenerator::settingsGenerationNotStored);
        QObject::connect(worker, &SettingsGeneratorWorker::settingsGenerationFailed, generator,
                         &SettingsGenerator::settingsGenerationFailed);
        // Short of file descriptors the worker's thread waits to start (a
        // thread that finds none ends the program): the grid is made once
        // it can start, and the operator hears why it takes so long.
        const QPointer<SettingsGeneratorWorker> waiting(worker);
        ThreadStartWait::Request start;
        start.what = QStringLiteral("the settings generation");
        // The wait can outlast the worker: once the worker is deleted the guarded pointer reads
        // null, and the start is no longer wanted.
        start.wanted = [waiting] { return !waiting.isNull(); };
        start.start = [waiting] { ThreadStartWait::startThread(waiting); };
        start.stillShort = [] {
            MessageDialog::inst()->showMessage(
                QMessageBox::Warning, SettingsGeneratorWorker::tr("Warning"),
                SettingsGeneratorWorker::tr("The test grid cannot be made yet: the system is short of resources. It "
                                            "is made as soon as it can be."));
            return true;
        };
        ThreadStartWait::start(generator, std::move(start));
    });
}

namespace {
// Generations read the program's configuration, machine tables and job
// database tables, which are shared by every thread of the program and are
// not made for concurrent use: workers started close together take turns.
std::mutex &generationLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

void SettingsGeneratorWorker::run()
{
    // Its work has ended once the rows are stored (or it is known that none
    // will be); the signals that tell of it may still be on their way.
    const auto ended = qScopeGuard([this] {
        // The exchange lets only the first caller see true, so the destructor, which asks the same
        // later, does not lower the counter a second time.
        if (counted.exchange(false))
            --g_running;
    });
    // Taken after the guard above is set up and so released before it acts: a generation waiting
    // for its turn still counts as running.
    std::lock_guard<std::mutex> turn(generationLock());
    // The drawing is the machine's table: cells beyond it would be cut off
    // the job, a grid of fewer cells than asked for.
    const QString unfit = notFittingTheTable();
    if (!unfit.isEmpty()) {
        qWarning() << "Test grid not generated:" << unfit;
        emit settingsGenerationFailed(unfit);
        return;
    }
    const GeneratedSettings generated = generateDatabaseEntries(QString::fromUtf8(request.toJson()), machineType);
    if (!generated.success) {
        // The dialog has closed on Save: without a word the operator would
        // wait for a job that never comes.
        emit settingsGenerationFailed(generated.error);
        return;
    }
    const int jobId = saveDatabaseEntries(generated);
    if (jobId == -1) {
        // The dialog is closed and no job comes: the operator is told, or the
        // grid would be gone without a word.
        emit settingsGenerationNotStored();
        return;
    }
    emit settingsGenerationSucceeded(jobId);
}

// The drawing and the settings go in first because the job row has to name both by id. Returns the
// job's id, or -1 after a failed add, once removal of the rows already added has been tried.
int SettingsGeneratorWorker::saveDatabaseEntries(const GeneratedSettings &settings)
{
    DBMain &db = DBMain::inst();
    const int jobDataId = db.jobDataTable()->add(settings.jobDataEntry);
    if (jobDataId <= 0) {
        qWarning() << "Failed to save job data from settings generator!";
        return -1;
    }
    // A grid stored only in part is no job: the rows already added are taken
    // out again, or a drawing and settings that no job names would stay in
    // the file for good.
    const auto takeOut = [&db](int addedJobDataId, int addedSettingsId) {
        // An id of 0 stands for a row that was not added: after a failed settings row only the
        // drawing is taken out.
        if (addedSettingsId > 0 && !db.settingsTable()->remove(addedSettingsId))
            qWarning() << "Could not remove the settings of a test grid that was not stored:" << addedSettingsId;
        if (addedJobDataId > 0 && !db.jobDataTable()->remove(addedJobDataId))
            qWarning() << "Could not remove the drawing of a test grid that was not stored:" << addedJobDataId;
    };
    const int settingsId = db.settingsTable()->add(settings.settingsEntry);
    if (settingsId <= 0) {
        qWarning() << "Failed to save settings from settings generator!";
        takeOut(jobDataId, 0);
        return -1;
    }
    EntryStructure job = settings.jobEntry;
    job.set(QStringLiteral("JobDataID"), jobDataId);
    job.set(QStringLiteral("SettingsID"), settingsId);
    const int jobId = db.jobTable()->add(job);
    if (jobId < 1) {
        qWarning() << "Failed to save job from settings generator!";
        takeOut(jobDataId, settingsId);
        return -1;
    }
    return jobId;
}

QString SettingsGeneratorWorker::notFittingTheTable() const
{
    return SettingsGenerator::tableRefusal(fieldSize, anchor, elementSizeX, elementSizeY, gridSpacingX, gridSpacingY, gridCountX,
                                           gridCountY, unitType);
}

// Shifts the page's direct children to the place the anchor asks for; nested nodes follow their
// parents. An unknown anchor or a missing page gives a warning and leaves the drawing where it
// was, and the generation goes on.
void SettingsGeneratorWorker::moveToAnchor(const std::shared_ptr<SvgDoc> &document) const
{
    QPointF offset;
    if (anchor == static_cast<int>(OriginCorners::Origin_Corners::TopLeft)) {
        offset = QPointF(gridSpacingX, gridSpacingY);
    } else if (anchor == static_cast<int>(OriginCorners::Origin_Corners::CenterCenter)) {
        // n cells have n - 1 gaps between them. Five cells of 1 with gaps of 0.5 are 5 + 4 * 0.5 =
        // 7 wide; on a field of 24 they are moved by (24 - 7) * 0.5 = 8.5.
        const double w = gridCountX * elementSizeX + (gridCountX - 1) * gridSpacingX;
        const double h = gridCountY * elementSizeY + (gridCountY - 1) * gridSpacingY;
        offset = QPointF((fieldSize.width() - w) * 0.5, (fieldSize.height() - h) * 0.5);
    } else {
        qWarning() << "Invalid anchor for settings generator";
        return;
    }
    // Up to here the offset is in the unit of the field size; the document's scale turns it into
    // the document's units, separately for each axis.
    const QPointF s = document->scale();
    offset = QPointF(offset.x() * s.x(), offset.y() * s.y());
    SNode *page = document->page(0);
    if (!page) {
        qWarning() << "Could not translate objects in settings generator";
        return;
    }
    const std::vector<SNode *> children = page->getChildren();
    for (SNode *node : children) {
        node->setTransform(QTransform::fromTranslate(offset.x(), offset.y()) * node->getTransform());
        node->requestUpdate();
    }
}

// Gives a process the nodes it is to work on. A filter of another kind, or the empty object that
// results when the engine names no filter, ends with a warning and adds no nodes.
void SettingsGeneratorWorker::processFilter(const QJsonObject &filter, const std::shared_ptr<QmlStructureProcess> &process,
                                            const std::shared_ptr<const SvgDoc> &document, const int page)
{
    const QString kind = filter.value(QStringLiteral("_of")).toString();
    if (kind != QLatin1String("attribute_filter")) {
        qWarning() << "Unrecognized filter type:" << kind;
        return;
    }
    process->setQueryFromCategory(ProcessQueryCategories::Process_Query_Categories::QuerySelectionOrPasted, Qt::black);
    const QJsonArray attributes = filter.value(QStringLiteral("attributes")).toArray();
    for (const QJsonValue &value : attributes) {
        const QJsonObject entry = value.toObject();
        const QString attribute = entry.value(QStringLiteral("attribute")).toString();
        const QString id = entry.value(QStringLiteral("id")).toString();
        // Answers false both for an id the document does not know and for a node whose paint does
        // not match, so either case leads to the second attempt below. The word "all" takes a node
        // whatever its paint.
        auto tryAdd = [&](const QString &nodeId) {
            SNode *node = document->nodeForId(nodeId);
            if (!node)
                return false;
            const bool take = attribute == QLatin1String("all") ||
                              (attribute == QLatin1String("stroke") && Nodes::penIsVisible(Nodes::getPen(node, QPen(Qt::NoPen)))) ||
                              (attribute == QLatin1String("fill") && Nodes::brushIsVisible(Nodes::getBrush(node, QBrush(Qt::NoBrush))));
            if (take)
                process->addSvgNode(page, node);
            return take;
        };
        if (!tryAdd(id)) {
            // The shape may be present as separate stroke and fill nodes under ids derived from
            // this one. Both are tried, and the attribute test still applies to each; with "all",
            // both can be added.
            const auto [strokeId, fillId] = SvgDoc::getStrokeAndFillIds(id);
            tryAdd(strokeId);
            tryAdd(fillId);
        }
    }
}

// Asks the engine twice with the same request, for the settings as JSON and for the artwork as
// SVG, then joins the two: each process of the JSON picks its nodes in the artwork by id. The
// tables only lend the layout of their rows here; the rows are added later by saveDatabaseEntries.
SettingsGeneratorWorker::GeneratedSettings SettingsGeneratorWorker::generateDatabaseEntries(const QString &requestText,
                                                                                            const Machine::MachineType machine)
{
    const SettingsEngine::Result settingsResult = SettingsEngine::generate(requestText, machine);
    if (!settingsResult.success) {
        qWarning() << "Unable to generate settings:" << settingsResult.error;
        GeneratedSettings failed;
        failed.error = settingsResult.error;
        return failed;
    }
    const SettingsEngine::Result artwork = SettingsEngine::generateArtwork(requestText, machine);
    if (!artwork.success) {
        qWarning() << "Unable to generate settings artwork:" << artwork.error;
        GeneratedSettings failed;
        failed.error = artwork.error;
        return failed;
    }
    const QJsonDocument settingsDoc = QJsonDocument::fromJson(settingsResult.data.toUtf8());
    const QJsonObject root = settingsDoc.object();
    const QString jobName = root.value(QStringLiteral("job_name")).toString();

    // One document serves the whole method: it is moved, sized, searched for nodes, marked and
    // drawn for the thumbnails, and its corrector gives the SVG to store.
    SvgCorrector corrector(artwork.data.toUtf8());
    corrector.correct();
    const std::shared_ptr<SvgDoc> document = corrector.document();
    moveToAnchor(document);
    const QPointF s = document->scale();
    // The table in the document's units, used for clip and view box. The size instead counts 96 to
    // each unit of the field size, so a field of 24 by 12 becomes 2304 by 1152.
    const QRectF field(0, 0, fieldSize.width() * s.x(), fieldSize.height() * s.y());
    document->showPage(0);
    document->setPageClip(0, field);
    document->setSize(QSizeF(fieldSize.width() * 96, fieldSize.height() * 96));
    document->setViewBox(field.x(), field.y(), field.width(), field.height());

    const qint64 now = QDateTime::currentDateTime().toSecsSinceEpoch();
    DBMain &db = DBMain::inst();
    EntryStructure settingsRow = db.settingsTable()->structure().setAllNull();
    settingsRow.set(QStringLiteral("CreationDate"), now);
    settingsRow.set(QStringLiteral("FolderID"), -1);
    settingsRow.set(QStringLiteral("MachineID"), -1);
    settingsRow.set(QStringLiteral("Name"), jobName);
    settingsRow.set(QStringLiteral("Notes"), QString());

    const QJsonArray processList = root.value(QStringLiteral("processes")).toArray();
    std::vector<std::shared_ptr<QmlStructureProcess>> processes;
    processes.reserve(static_cast<std::size_t>(processList.size()));
    const bool legacy = SettingsEngine::generatorType(machine) == 3;
    for (const QJsonValue &element : processList) {
        const QJsonObject object =
            legacy ? EngineValueConverters::legacyFrequenciesAsPercent(element.toObject()) : element.toObject();
        // run() starts no event loop, so for processes made on the worker's thread Qt carries out
        // the deleteLater when that thread finishes.
        std::shared_ptr<QmlStructureProcess> process(new QmlStructureProcess(nullptr, QmlStructureProcess::defaultSettingsEntry()),
                                                     [](QmlStructureProcess *p) { p->deleteLater(); });
        // The order matters: type, then defaults, then the engine's values over them. Defaults
        // loaded last could replace what the engine chose.
        process->set(QStringLiteral("processType"), static_cast<int>(processType));
        process->loadDefaultSettings(false);
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("filter") || it.key() == QLatin1String("_of"))
                continue;
            const EngineKeyMapping mapping = engineKeyMapping(it.key());
            // A key without a converter is reported and passed over, and the process keeps what it
            // had for it. The same holds, without a warning, for a value that converts to an empty
            // text.
            if (!mapping.convert) {
                qWarning() << "Unsupported setting type from settings generator:" << it.key() << settingsDoc.toJson().constData();
                continue;
            }
            const QString text = mapping.convert(it.value());
            if (text.isEmpty())
                continue;
            for (const QString &target : mapping.targetKeys)
                process->set(target, text);
        }
        // Has to come before the marking below, which goes over the nodes the process has by then.
        processFilter(object.value(QStringLiteral("filter")).toObject(), process, document, 0);
        for (SNode *node : process->allNodes())
            Nodes::setVectorCut(node, processType == ProcessTypes::Type::ProcessVector);
        processes.push_back(process);
    }

    GeneratedSettings out;
    out.svgData = corrector.data();

    ProcessThumbnailProvider::ThumbnailMap thumbnails;
    // Draws for all processes and the whole job in one go: index i fetches a process's thumbnails,
    // jobKey the job's. They are set before exportProcessListXml, or the exported text would lack
    // them.
    ProcessThumbnailProvider::renderThumbnails(thumbnails, document, processes);
    for (std::size_t i = 0; i < processes.size(); ++i)
        processes[i]->set(QStringLiteral("thumbnails"), ProcessThumbnailProvider::thumbnailsText(thumbnails, i));
    settingsRow.set(QStringLiteral("ProcessSettings"), QmlStructureProcess::exportProcessListXml(processes));

    // Starts with a default for each job setting; the engine's answers then replace single
    // entries, and a key it left out keeps its default.
    QMap<QString, QString> globals;
    for (const SettingKeyInfo &info : jobSettingKeys())
        globals.insert(info.key, defaultText(info, machineType));
    // An absent key gives an undefined JSON value, which turns into an invalid QVariant; that is
    // how the tests below tell absent from false or 0.
    auto present = [&](const char *key) { return root.value(QLatin1String(key)).toVariant(); };
    if (const QJsonValue v = root.value(QStringLiteral("autofocus")); !v.isUndefined()) {
        // The newest family answers with the kind tagged ({"_of":
        // "thickness"}); the others answer on or off, their auto focus
        // working from the material's thickness. Read as a plain word, either
        // answer turned the job's auto focus off.
        const QString word = v.isObject() ? v.toObject().value(QStringLiteral("_of")).toString() : v.toString();
        // A plain true gives autoFocus 1 with type 0; for a word, autofocusFromName decides both
        // values.
        const auto [on, type] = v.isBool() ? std::pair<bool, int>(v.toBool(), 0) : SettingsEngine::autofocusFromName(word);
        globals.insert(QStringLiteral("autoFocus"), on ? QStringLiteral("1") : QStringLiteral("0"));
        globals.insert(QStringLiteral("autoFocusType"), QString::number(type));
    }
    if (const QVariant v = present("engrave_direction"); v.isValid()) {
        // The map is inverted to look a direction up by its word, with 0 as the fallback.
        // rasterOrder stores two values, so any direction other than 0 becomes 1.
        const int direction = valueOr(invertedMap(EngineWords::engraveDirections()), v.toString(), 0);
        globals.insert(QStringLiteral("rasterOrder"), direction != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (const QVariant v = present("engrave_resolution"); v.isValid())
        globals.insert(QStringLiteral("rasterResolution"), v.toString());
    const std::pair<const char *, const char *> switches[] = {
        {"vector_grid", "vectorGrid"}, {"vector_speed_half", "vectorSpeedComp"}, {"vector_power_comp", "vectorPowerComp"}};
    for (const auto &[engineKey, key] : switches)
        if (const QVariant v = present(engineKey); v.isValid())
            globals.insert(QString::fromLatin1(key), v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    settingsRow.set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(globals));

    EntryStructure jobData = db.jobDataTable()->structure().setAllNull();
    jobData.set(QStringLiteral("JobData"), out.svgData);
    jobData.set(QStringLiteral("OriginalJobData"), QByteArray());

    // JobDataID and SettingsID stay null here, since the rows they name have no ids until
    // saveDatabaseEntries adds them.
    EntryStructure job = db.jobTable()->structure().setAllNull();
    job.set(QStringLiteral("CreationDate"), now);
    job.set(QStringLiteral("Printed"), now);
    job.set(QStringLiteral("Name"), jobName);
    job.set(QStringLiteral("FolderID"), folderId);
    job.set(QStringLiteral("SubFolderID"), subfolderId);
    job.set(QStringLiteral("Notes"), QString());
    job.set(QStringLiteral("Resolution"), 600);
    job.set(QStringLiteral("SettingsHistory"), QStringLiteral("<pairlist></pairlist>"));
    job.set(QStringLiteral("JobData"), QString());
    job.set(QStringLiteral("Version"), ProjectVersion::programVersionString());
    job.set(QStringLiteral("DefaultThumbnail"), ProcessThumbnailProvider::thumbnailsText(thumbnails, ProcessThumbnailProvider::jobKey));

    out.success = true;
    out.jobEntry = job;
    out.jobDataEntry = jobData;
    out.settingsEntry = settingsRow;
    return out;
}
