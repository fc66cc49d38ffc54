/*
 * Implements one print process: a row of settings, the query that picks its artwork, and for each
 * page a record of the nodes assigned to it. Processes are written to XML and read back with their
 * nodes matched by id against a document. Time estimates run in the page records, come back
 * through timeEstimationReceived and are kept twice, in m_timeEstimates and as text in the
 * timeEstimation column. The override of set() and storeTimeEstimates() keep those two in step, so
 * code that writes the row directly has to look after the cache itself. The row's columns are
 * guarded by m_mutex; the pages and the estimate cache are used here without it.
 */
#include "common/database/processes/qmlstructureprocess.h"

#include "common/database/database_table.h"
#include "common/database/processes/drawingorder.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/print-generation/settingkeys.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/database/config.h"
#include "common/messages/messagedialog.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/query/nodequeryattributestrokewidth.h"
#include "common/svg/query/nodequerycontainer.h"
#include "common/svg/query/nodequeryintersect.h"
#include "common/svg/query/nodequeryisimage.h"
#include "common/svg/query/nodequeryselection.h"
#include "common/svg/query/serialize/nodequeryserializerforqml.h"
#include "common/svg/query/serialize/nodequeryserializerxml.h"
#include "common/svg/svgdoc.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <mutex>

namespace {

// The column that holds the estimates as text. set() compares against this name to know when the
// cache must be read again, so loading, storing and that test have to share it.
const QString kTimeEstimation = QStringLiteral("timeEstimation");

// Whether a hatch list holds a pattern with a value its editor cannot set
// (speed or power outside 0 to 100, a negative frequency, passes outside 1
// to 100, a spacing outside 0.00001 to 1 inch, an angle beyond the 100
// whole turns an angle array can reach, a number setting that is no finite
// number), or is no well-formed list. Absent and empty attributes are left
// to the pattern's defaults.
bool hatchListUnusable(const QString &xml)
{
    // No hatch list at all is usable. Without this return the XML reader would report an empty
    // document as an error and the setting would be listed as unusable.
    if (xml.trimmed().isEmpty())
        return false;
    // The slack lets a value pass that rounding has put just beyond a bound: 100.0000000005 still
    // counts as within 0 to 100, 100.01 does not. It is small even against the lowest spacing of
    // 0.00001.
    const auto outside = [](double value, double low, double high) {
        constexpr double slack = 1e-9;
        return value < low - slack || value > high + slack;
    };
    QXmlStreamReader reader(xml);
    // atEnd() also turns true after a parse error, so malformed text ends the loop instead of
    // spinning in it; the error is then seen in the return value at the end.
    while (!reader.atEnd()) {
        reader.readNext();
        // Element and attribute names are compared in lower case, so Hatch and hatch are read
        // alike. Other elements are passed over without a check of their attributes.
        if (!reader.isStartElement() || reader.name().toString().toLower() != QLatin1String("hatch"))
            continue;
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            const QString key = attribute.name().toString().toLower();
            const QString text = attribute.value().toString().trimmed();
            const bool integer = key == QLatin1String("passes");
            if (text.isEmpty()
                || (!integer && key != QLatin1String("speed") && key != QLatin1String("power")
                    && key != QLatin1String("frequency") && key != QLatin1String("spacing")
                    && key != QLatin1String("angle")))
                continue;
            bool ok = false;
            const double value = text.toDouble(&ok);
            if (!ok || !std::isfinite(value) || (integer && value != std::floor(value)))
                return true;
            if (((key == QLatin1String("speed") || key == QLatin1String("power")) && outside(value, 0, 100))
                || (key == QLatin1String("frequency") && value < 0)
                || (key == QLatin1String("passes") && outside(value, 1, 100))
                || (key == QLatin1String("spacing") && outside(value, 0.00001, 1))
                || (key == QLatin1String("angle") && outside(value, -36000, 36000)))
                return true;
        }
    }
    // Reached when no pattern had a bad value. The error state covers text that breaks off or is
    // not well formed, even if the patterns read before that point were fine.
    return reader.hasError();
}

// A static inside a function is made on first use, and C++ makes that thread-safe, so the mutex
// exists even if it is needed while other static objects are still being constructed.
std::mutex &sourceMutex()
{
    static std::mutex m;
    return m;
}

// The one shared callback that names the machine type. Assign or copy it only with sourceMutex()
// held, since a std::function being replaced in one thread must not be read in another.
std::function<int()> &machineTypeSource()
{
    static std::function<int()> source;
    return source;
}

// The ampersand has to be replaced first; later it would also hit the ampersands of the entities
// just inserted. A less-than sign becomes &lt; here, and writeAttribute() escapes that once more
// to &amp;lt;, which gives the two levels.
QString escapedTwice(QString text)
{
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    text.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return text;
}

QString unescaped(QString text)
{
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text;
}

} // namespace

// Starts without settings of its own; a caller fills the row afterwards, as clone() and the XML
// parser do. The estimates are then loaded by set() or copied along with the settings.
QmlStructureProcess::QmlStructureProcess(std::shared_ptr<QThreadPool> pool) : m_threadPool(std::move(pool))
{
    loadTimeEstimates();
}

QmlStructureProcess::QmlStructureProcess(std::shared_ptr<QThreadPool> pool, const EntryStructure &settings)
    : QmlStructure(settings), m_threadPool(std::move(pool))
{
    loadTimeEstimates();
}

// The settings are in place before the body runs, so loadTimeEstimates() finds a timeEstimation
// column if the given settings have one. The query passes through setQuery() to get its container.
QmlStructureProcess::QmlStructureProcess(std::shared_ptr<QThreadPool> pool, const EntryStructure &settings,
                                         std::shared_ptr<INodeQuery> query)
    : QmlStructure(settings), m_threadPool(std::move(pool))
{
    setQuery(std::move(query));
    loadTimeEstimates();
}

// ---- query ---------------------------------------------------------------------

void QmlStructureProcess::setQuery(std::shared_ptr<INodeQuery> query)
{
    // A null query is replaced by a selection query, so after this call m_query is never null.
    if (!query)
        query = std::make_shared<NodeQuerySelection>();
    // m_query is kept as a container in either case. One that already is a container is stored as
    // it is, not wrapped again, because queryOfProcessQuery() takes off just one level. The object
    // is then shared with whoever passed it in.
    if (query->typeName() == QLatin1String("container"))
        m_query = query;
    else
        m_query = std::make_shared<NodeQueryContainer>(query);
    emit queryChanged();
}

// Gives the query inside the container, or the query itself if it is not wrapped. The cast relies
// on typeName(), so the name container must belong to NodeQueryContainer and types derived from
// it. A null argument is logged as critical, which is why colorOfQuery() and
// hairlineThresholdOfQuery() test m_query before they call this.
std::shared_ptr<INodeQuery> QmlStructureProcess::queryOfProcessQuery(const std::shared_ptr<INodeQuery> &query)
{
    if (!query) {
        qCritical() << "Cannot get child of null query";
        return nullptr;
    }
    if (query->typeName() == QLatin1String("container"))
        return static_cast<NodeQueryContainer *>(query.get())->query();
    return query;
}

QString QmlStructureProcess::displayNameOfQuery(const std::shared_ptr<INodeQuery> &query)
{
    return query ? query->displayName() : tr("Selection");
}

ProcessQueryCategories::Process_Query_Categories QmlStructureProcess::queryCategory() const
{
    return m_query ? m_query->category() : ProcessQueryCategories::Process_Query_Categories::QueryNone;
}

std::shared_ptr<INodeQuery> QmlStructureProcess::queryFromCategory(
    ProcessQueryCategories::Process_Query_Categories category, const QColor &color)
{
    using C = ProcessQueryCategories::Process_Query_Categories;
    // Only the operator is passed, not a threshold, so that comes from the stroke width query
    // itself. LessOrEqual and Greater split the widths without gap or overlap: a stroke exactly at
    // the threshold is a hairline, never a fill.
    const auto strokeWidth = [](NodeQueryBase::Operator op) { return std::make_shared<NodeQueryAttributeStrokeWidth>(op); };
    const auto colour = [&color] { return std::make_shared<NodeQueryAttributeColor>(color, NodeQueryBase::Equal); };
    // The colour matters only in the three categories with Color in their name; for the others the
    // argument is ignored.
    switch (category) {
    case C::QueryEverything:
        return std::make_shared<NodeQueryAll>();
    case C::QueryColorOnly:
        return colour();
    case C::QueryImagesOnly:
        return std::make_shared<NodeQueryIsImage>(NodeQueryBase::Equal);
    case C::QueryHairlinesOnly:
        return strokeWidth(NodeQueryBase::LessOrEqual);
    case C::QueryFillsOnly:
        return strokeWidth(NodeQueryBase::Greater);
    // Both conditions must hold. Red with hairlines becomes an intersection of a width at or below
    // the threshold and the colour red, and colorOfQuery() later finds the red again among the
    // children of that group.
    case C::QueryColorAndHairlines:
        return std::make_shared<NodeQueryIntersect>(
            std::vector<std::shared_ptr<INodeQuery>>{strokeWidth(NodeQueryBase::LessOrEqual), colour()},
            NodeQueryBase::Equal);
    case C::QueryColorAndFills:
        return std::make_shared<NodeQueryIntersect>(
            std::vector<std::shared_ptr<INodeQuery>>{strokeWidth(NodeQueryBase::Greater), colour()},
            NodeQueryBase::Equal);
    // QueryNone and QueryComplex end here, since neither describes a query that could be built
    // from a category and a colour. Passing a process's own category back in therefore does not
    // restore a complex query.
    default:
        return std::make_shared<NodeQuerySelection>();
    }
}

// Replaces the whole query without asking, a complex one included. userAcceptsComplexQueryEdit()
// is the question to put to the user beforehand.
void QmlStructureProcess::setQueryFromCategory(ProcessQueryCategories::Process_Query_Categories category,
                                               const QColor &color)
{
    setQuery(queryFromCategory(category, color));
}

namespace {
// The first query of the process's query (or of its group children) that
// is an attribute query of that name.
std::shared_ptr<INodeQuery> attributeQuery(const std::shared_ptr<INodeQuery> &query, const QString &name)
{
    if (!query)
        return nullptr;
    // The type name is tested before the cast, so attributeName() is called only on queries that
    // call themselves attribute queries.
    const auto matches = [&name](const std::shared_ptr<INodeQuery> &q) {
        return q && q->typeName() == QLatin1String("attribute")
               && static_cast<NodeQueryAttribute *>(q.get())->attributeName() == name;
    };
    if (matches(query))
        return query;
    // The search goes one level deep. A colour query in a group within this group is not found,
    // and the caller then falls back on its default.
    if (query->typeName() == QLatin1String("intersection") || query->typeName() == QLatin1String("union")) {
        for (const auto &child : static_cast<NodeQueryGroup *>(query.get())->children()) {
            if (matches(child))
                return child;
        }
    }
    return nullptr;
}
} // namespace

// Black stands for no colour query found, so the result alone does not tell a query for black from
// a query without a colour. The cast rests on the attribute name color being used by
// NodeQueryAttributeColor.
QColor QmlStructureProcess::colorOfQuery() const
{
    const auto inner = m_query ? queryOfProcessQuery(m_query) : nullptr;
    const auto q = attributeQuery(inner, QStringLiteral("color"));
    return q ? static_cast<NodeQueryAttributeColor *>(q.get())->color() : QColor(Qt::black);
}

// A threshold held by the query wins over the configured one; the configuration counts only when
// the process has no stroke width query.
double QmlStructureProcess::hairlineThresholdOfQuery() const
{
    const double configured = Config::inst().hairlineThreshold();
    const auto inner = m_query ? queryOfProcessQuery(m_query) : nullptr;
    const auto q = attributeQuery(inner, QStringLiteral("strokeWidth"));
    return q ? static_cast<NodeQueryAttributeStrokeWidth *>(q.get())->strokeWidthThreshold() : configured;
}

// Returns true at once, without a dialog, unless the query is complex. Otherwise the call waits
// for the answer, with No as the default button. When there is no dialog to ask with, the answer
// is false, so a complex query is not overwritten unasked.
bool QmlStructureProcess::userAcceptsComplexQueryEdit() const
{
    if (queryCategory() != ProcessQueryCategories::Process_Query_Categories::QueryComplex)
        return true;
    MessageDialog *dialog = MessageDialog::inst();
    if (!dialog)
        return false;
    const MessageDialogResultInfo info = dialog->showSynchronousMessage(
        QMessageBox::Warning, tr("Warning"),
        tr("You are about to edit a complex process query. Only simple queries can be created or edited.")
            + QStringLiteral("\n\n") + tr("Complex queries will be overwritten if changes are saved.")
            + QStringLiteral("\n\n") + tr("Would you like to continue?"),
        false, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    return info.accepted;
}

bool QmlStructureProcess::queryIsEmpty() const
{
    // True for a missing query and for a container with nothing in it. A process whose setQuery()
    // was given null is not empty in this sense, because it then holds a selection query.
    return !queryOfProcessQuery(m_query);
}

bool QmlStructureProcess::queryIsPastedItems() const
{
    const auto inner = queryOfProcessQuery(m_query);
    return inner && inner->typeName() == QLatin1String("pasted");
}

bool QmlStructureProcess::queryIsComplex() const
{
    return queryCategory() == ProcessQueryCategories::Process_Query_Categories::QueryComplex;
}

// Written with the serializer for QML, whereas stored process lists use NodeQuerySerializerXml for
// writing and reading. A null query gives an empty string rather than an empty query element.
QString QmlStructureProcess::queryToXml(const std::shared_ptr<INodeQuery> &query)
{
    if (!query)
        return QString();
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("query"));
    NodeQuerySerializerForQml().writeQuery(query, writer);
    writer.writeEndElement();
    return text;
}

// ---- process-list XML ----------------------------------------------------------

void QmlStructureProcess::exportProcessXml(QXmlStreamWriter &writer, const QmlStructureProcess *process,
                                           bool standalone)
{
    // A standalone export gets its own list element as root. Otherwise the process is written into
    // whatever element the caller has open, and the caller closes that.
    if (standalone)
        writer.writeStartElement(QStringLiteral("list"));
    writer.writeStartElement(QStringLiteral("process"));
    // The map is a copy sorted by column name, so the attributes come out in the same order
    // whatever the order of the columns in the row.
    const QMap<QString, QString> settings = process->settingsMap();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        writer.writeAttribute(it.key(), it.value());
    writer.writeStartElement(QStringLiteral("query"));
    if (process->m_query)
        NodeQuerySerializerXml().writeQuery(process->m_query, writer);
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("objects"));
    // Written as the drawing holds them, so that the same job is stored as
    // the same text.
    const SNode *drawing = nullptr;
    // Looks for the first node that can name its document, through the normal and the white nodes
    // of each page, and stops there. The places of all nodes are then taken from that one
    // document.
    for (const auto &page : process->m_pages) {
        for (const std::set<SNode *> &set : {page.second->svgNodes(), page.second->whiteSvgNodes()})
            for (auto it = set.begin(); !drawing && it != set.end(); ++it)
                drawing = *it ? (*it)->document() : nullptr;
        if (drawing)
            break;
    }
    const auto places = DrawingOrder::placesUnder(drawing);
    // A page is written even when none of its nodes are. Reading such a page back creates no
    // record, because the parser makes one only when it adds an object.
    for (const auto &page : process->m_pages) {
        writer.writeStartElement(QStringLiteral("processPage"));
        writer.writeAttribute(QStringLiteral("page"), QString::number(page.first));
        const auto writeNodes = [&writer, &places](const std::set<SNode *> &nodes, const QString &white) {
            for (SNode *n : DrawingOrder::sorted(nodes, places)) {
                // A node is stored by its id alone, so one without an id could not be found again
                // when reading and is left out. A null node takes the same way out through the
                // empty id.
                const QString id = n ? n->getStyle().id() : QString();
                if (id.isEmpty())
                    continue;
                writer.writeStartElement(QStringLiteral("object"));
                writer.writeAttribute(QStringLiteral("id"), id);
                writer.writeAttribute(QStringLiteral("isWhite"), white);
                writer.writeEndElement();
            }
        };
        writeNodes(page.second->svgNodes(), QStringLiteral("0"));
        writeNodes(page.second->whiteSvgNodes(), QStringLiteral("1"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    // writeEndDocument() closes all elements still open, here the list element from the start. In
    // a non-standalone export it would also close the caller's elements, so it must not run then.
    if (standalone)
        writer.writeEndDocument();
}

QString QmlStructureProcess::exportProcessXmlString(const QmlStructureProcess *process, bool standalone)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    exportProcessXml(writer, process, standalone);
    return text;
}

QString QmlStructureProcess::exportProcessListXml(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("list"));
    for (const auto &p : processes) {
        // Null entries are skipped, so positions in the written list can be lower than in the
        // vector.
        if (p)
            exportProcessXml(writer, p.get(), false);
    }
    writer.writeEndDocument();
    return text;
}

std::vector<std::shared_ptr<QmlStructureProcess>> QmlStructureProcess::parseProcessXmlDataSharedPtrs(
    const QString &xml, const std::shared_ptr<SvgDoc> &doc, const std::shared_ptr<QThreadPool> &threadPool,
    bool fillDefaults, bool *readWhole)
{
    std::vector<std::shared_ptr<QmlStructureProcess>> result;
    // Set before the early return, so empty text counts as read whole: there was nothing to lose.
    if (readWhole)
        *readWhole = true;
    if (xml.isEmpty())
        return result;
    bool cutShort = false;
    const EntryStructure defaults = defaultSettingsEntry();
    // Maps the ids in the text to nodes. Without a document the object elements are skipped
    // altogether, and the processes come back with settings and queries but no nodes.
    const QMap<QString, SNode *> ids = doc ? doc->registeredIds() : QMap<QString, SNode *>();
    std::shared_ptr<QmlStructureProcess> current;
    int page = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const QStringRef name = reader.name();
        if (token == QXmlStreamReader::StartElement && name == QLatin1String("process")) {
            // Tested before a process is created, so the result never grows beyond
            // kMaxProcessesRead. Leaving the loop here causes no XML error, so cutShort is what
            // reports the missing rest to the caller.
            if (result.size() >= size_t(kMaxProcessesRead)) {
                qWarning() << "The process list holds more than" << kMaxProcessesRead
                           << "processes; the rest of it is not read.";
                current.reset();
                cutShort = true;
                break;
            }
            // The deleter defers destruction to the event loop. If the last pointer is dropped
            // inside a slot that the process itself triggered, the object is still there until
            // that code has returned.
            current.reset(new QmlStructureProcess(threadPool), [](QmlStructureProcess *p) { p->deleteLater(); });
            page = 0;
            if (fillDefaults)
                current->setEntry(defaults);
            // With fillDefaults the row starts with a column for each known setting and the
            // attributes overwrite their values. Without it the row gets only columns that the
            // text names, copied from the defaults for their type. An attribute that names no
            // known setting is dropped in that second case.
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                const QString key = a.name().toString();
                if (!fillDefaults && !current->has(key)) {
                    const EntryColumn *c = defaults.column(key);
                    if (!c)
                        continue;
                    current->appendColumn(*c);
                }
                // Goes through set(), so a timeEstimation attribute that has a column also fills
                // the estimate cache.
                if (current->has(key))
                    current->set(key, a.value().toString());
            }
        } else if (token == QXmlStreamReader::StartElement && name == QLatin1String("query")) {
            if (!current) {
                qCritical() << "Process entry was null";
                continue;
            }
            // The query reader stops on the end tag of the query's container.
            current->setQuery(NodeQuerySerializerXml().readQuery(reader));
        } else if (token == QXmlStreamReader::StartElement && name == QLatin1String("processPage")) {
            // Holds for the objects that follow, until the next page element. It is put back to 0
            // for each process, so an object outside a page element goes to page 0, as does one
            // whose page number cannot be read.
            page = Table::readAttribute(&reader, QStringLiteral("page")).toInt();
        } else if (token == QXmlStreamReader::StartElement && name == QLatin1String("object") && doc) {
            if (!current) {
                qCritical() << "Process entry was null";
                continue;
            }
            SNode *node = ids.value(Table::readAttribute(&reader, QStringLiteral("id")), nullptr);
            if (Table::readAttribute(&reader, QStringLiteral("isWhite")).toInt() != 0)
                current->addWhiteSvgNode(page, node);
            else
                current->addSvgNode(page, node);
        } else if (token == QXmlStreamReader::EndElement && name == QLatin1String("process")) {
            // A process joins the result only at its end tag. If the text breaks off inside one,
            // that process is missing from the result while those completed before it are kept.
            if (current)
                result.push_back(current);
            else
                qCritical() << "Process entry was null";
            current.reset();
        }
        if (token != QXmlStreamReader::StartDocument && token != QXmlStreamReader::EndDocument && reader.hasError())
            qDebug() << "Error parsing processes:" << reader.error() << reader.errorString();
    }
    if (current)
        qCritical() << "Process entry was not added to the list";
    if (reader.hasError())
        qWarning() << "XML error:" << reader.errorString();
    // False when the limit cut the list, a process was left unfinished or the XML had an error.
    // The result can still hold processes then, so a caller about to store the list again needs
    // this flag to know that it is partial.
    if (readWhole)
        *readWhole = !cutShort && !current && !reader.hasError();
    return result;
}

// One text column for each known setting, all with empty values. loadDefaultSettings() later
// replaces the empty values with defaults for the machine and process type.
EntryStructure QmlStructureProcess::defaultSettingsEntry()
{
    EntryStructure entry;
    for (const ProcessSettingKeyInfo &info : processSettingKeys())
        entry.append(EntryColumn(info.key, QStringLiteral("TEXT"), QString()));
    return entry;
}

void QmlStructureProcess::setCurrentMachineTypeSource(std::function<int()> source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    machineTypeSource() = std::move(source);
}

int QmlStructureProcess::currentMachineType()
{
    std::function<int()> source;
    {
        // Only the copy is made under the lock; the callback runs after it is released. It may
        // thus take long or even set a new source, which would otherwise deadlock on the
        // non-recursive mutex. A copy can still be running when the source has already been
        // replaced.
        std::lock_guard<std::mutex> lock(sourceMutex());
        source = machineTypeSource();
    }
    // Without a source the type is -1, which goes on to the default lookup as the machine type.
    return source ? source() : -1;
}

void QmlStructureProcess::loadDefaultSettings(bool keepSet)
{
    loadDefaultSettings(keepSet, currentMachineType());
}

void QmlStructureProcess::loadDefaultSettings(bool keepSet, int type)
{
    const Machine::MachineType machineType = Machine::MachineType(type);
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        count = entry.size();
    }
    // Each column is copied out, worked on and written back, with the mutex held only for the two
    // copies. It is not held while the default is found, since processType() reads the same row
    // again. The row may change in between, so the index is tested again each time.
    for (int i = 0; i < count; ++i) {
        EntryColumn column;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (i >= entry.size())
                break;
            column = entry.at(i);
        }
        const QVariant before = column.value;
        // With keepSet, a column marked as set keeps its value, even an empty one. All others are
        // converted to their setting's type, and only an empty text is first replaced by the
        // default: a text 12 stays 12 and does not turn into the default.
        if (!(keepSet && column.valueSet)) {
            const ProcessSettingKeyInfo info = processSettingKey(column.name);
            QString text = before.toString();
            // processType() is read anew for each empty column, so a process type filled in
            // earlier in this loop already decides the defaults of the columns after it.
            if (text.isEmpty())
                text = defaultText(info, machineType, ProcessTypes::Type(processType()));
            column.value = convertSettingText(info.type, text);
            column.valueSet = true;
        }
        // The default value becomes the value from before this call, for kept columns too. If an
        // empty column is filled with 50, its value is 50 and its default value stays empty.
        column.setDefaultValue(before);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Written back only if the same column is still at this place; otherwise the result is
        // dropped rather than put into another column. This writes to the row directly, so the
        // reload in set() does not run.
        if (i < entry.size() && entry.at(i).name == column.name)
            entry[i] = column;
    }
}

// Gives settings marked autoRefresh the default of the present machine and process type, whatever
// value they had. Columns not yet set are left alone; loadDefaultSettings() deals with those. To
// be called after the process type has changed.
void QmlStructureProcess::refreshProcessTypeDefaults()
{
    const Machine::MachineType machineType = Machine::MachineType(currentMachineType());
    // A copy, so that the mutex is free while defaults are looked up. The name is compared again
    // before writing, as the row may have changed since.
    const EntryStructure columns = entries();
    for (int i = 0; i < columns.size(); ++i) {
        const EntryColumn &c = columns.at(i);
        const ProcessSettingKeyInfo info = processSettingKey(c.name);
        if (!c.valueSet || !info.autoRefresh)
            continue;
        const QString text = defaultText(info, machineType, ProcessTypes::Type(processType()));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (i < entry.size() && entry.at(i).name == c.name)
            entry[i].value = text;
    }
}

bool QmlStructureProcess::set(const QString &name, const QVariant &value)
{
    const bool ok = QmlStructure::set(name, value);
    // Whoever writes this column, the cache is read from it again. That includes
    // storeTimeEstimates(), so each store replaces m_timeEstimates and no iterator or reference
    // into it may be used afterwards.
    if (name == kTimeEstimation)
        loadTimeEstimates();
    return ok;
}

QString QmlStructureProcess::processName() const
{
    return get(QStringLiteral("processName")).toString();
}

void QmlStructureProcess::setProcessName(const QString &name)
{
    set(QStringLiteral("processName"), name);
}

int QmlStructureProcess::processType() const
{
    // A row without the column has type 0, the same as a text that is no number. Type 0 matches no
    // mask in isProcessType(), and activeNodesOfPage() passes over such processes.
    if (!has(QStringLiteral("processType")))
        return 0;
    return get(QStringLiteral("processType")).toInt();
}

bool QmlStructureProcess::isProcessType(int mask) const
{
    // The types are bits, so the mask can ask for several at once: type 2 matches mask 3, type 4
    // does not.
    return (mask & processType()) != 0;
}

// Tells whether the process has anything with an extent. Deleted nodes and nodes whose box is 0 by
// 0 do not count, while a straight horizontal line does, as its width is not 0. White nodes are
// not looked at.
bool QmlStructureProcess::svgNodesIsEmpty() const
{
    for (SNode *node : allSvgNodes()) {
        if (!node || node->isDeleted())
            continue;
        const QRectF r = Nodes::getBoundingRect(node, false, false, QTransform());
        if (r.width() != 0 || r.height() != 0)
            return false;
    }
    return true;
}

// Returns a copy made under the mutex, so the caller can go through it while the row is being
// changed.
QMap<QString, QString> QmlStructureProcess::settingsMap() const
{
    QMap<QString, QString> map;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const EntryColumn &c : entry)
        map[c.name] = c.value.toString();
    return map;
}

// Names the settings whose text cannot be used as it stands, in the order of their names. Empty
// values are not reported, and the hatch list is judged by its patterns instead of as a number.
QStringList QmlStructureProcess::unusableSettings() const
{
    QStringList unusable;
    const QMap<QString, QString> settings = settingsMap();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const QString text = it.value().trimmed();
        if (text.isEmpty())
            continue;
        if (it.key() == QLatin1String("hatches")) {
            if (hatchListUnusable(text))
                unusable << it.key();
            continue;
        }
        const int type = processSettingKey(it.key()).type;
        // Only the number types are checked; any text is accepted for the rest.
        if (type != Integer && type != Real && type != Dimension && type != Depth)
            continue;
        bool ok = false;
        const double value = text.toDouble(&ok);
        const QString &key = it.key();
        const bool percent = key.endsWith(QLatin1String("Speed")) || key.endsWith(QLatin1String("Power"));
        if (!ok || !std::isfinite(value) || (percent && (value < 0 || value > 100))
            || (key.endsWith(QLatin1String("Freq")) && value < 0)
            || (key == QLatin1String("passes") && (value < 1 || value != std::floor(value))))
            unusable << key;
    }
    return unusable;
}

QList<QMap<QString, QString>> QmlStructureProcess::settingsMaps(
    const std::vector<std::shared_ptr<QmlStructureProcess>> &processes)
{
    QList<QMap<QString, QString>> maps;
    // A null process gives an empty map instead of being skipped, so that index n in the result is
    // still process n of the list.
    for (const auto &p : processes)
        maps << (p ? p->settingsMap() : QMap<QString, QString>());
    return maps;
}

QString QmlStructureProcess::thumbnail(int page) const
{
    // The column holds one text for all pages, a map from page number to thumbnail. A missing
    // column or page ends in an empty string.
    const QString text = has(QStringLiteral("thumbnails")) ? get(QStringLiteral("thumbnails")).toString() : QString();
    return Table::xmlStringToStringMap(text, QString()).value(QString::number(page));
}

// ---- pages ---------------------------------------------------------------------

std::shared_ptr<ProcessPage> QmlStructureProcess::createPageRecord(const std::shared_ptr<QThreadPool> &pool)
{
    // Its estimate stops with the record, not once the deferred deletion
    // runs: after the event loop has ended that never comes.
    std::shared_ptr<ProcessPage> record(new ProcessPage(pool), [](ProcessPage *p) {
        emit p->abortTimeEstimation();
        p->deleteLater();
    });
    // The process passes the signals of its records on, so listeners need not know the records.
    // With this as the receiver, Qt drops the connections when the process is destroyed, even if a
    // record is still alive elsewhere.
    connect(record.get(), &ProcessPage::svgNodesChanged, this, &QmlStructureProcess::svgNodesChanged);
    connect(record.get(), &ProcessPage::timeEstimationReceived, this, &QmlStructureProcess::timeEstimationReceived);
    return record;
}

// Finds the record of a page and, if asked to, makes one. The setters and adders below ask for it,
// so writing even an empty set leaves a record for that page; reading goes through
// existingPageRecord() and adds nothing.
std::shared_ptr<ProcessPage> QmlStructureProcess::pageRecord(int page, bool create)
{
    auto it = m_pages.find(page);
    if (it != m_pages.end())
        return it->second;
    if (!create)
        return nullptr;
    // Made with the pool of this process, which may be null in a clone.
    auto record = createPageRecord(m_threadPool);
    m_pages.emplace(page, record);
    return record;
}

std::shared_ptr<ProcessPage> QmlStructureProcess::existingPageRecord(int page) const
{
    auto it = m_pages.find(page);
    return it == m_pages.end() ? nullptr : it->second;
}

std::set<SNode *> QmlStructureProcess::svgNodes(int page) const
{
    // The result is a copy, and a page without a record gives an empty set. Changing it does not
    // change the process; that takes setSvgNodes() or addSvgNode().
    const auto r = existingPageRecord(page);
    return r ? r->svgNodes() : std::set<SNode *>();
}

std::set<SNode *> QmlStructureProcess::whiteSvgNodes(int page) const
{
    const auto r = existingPageRecord(page);
    return r ? r->whiteSvgNodes() : std::set<SNode *>();
}

void QmlStructureProcess::setSvgNodes(int page, const std::set<SNode *> &nodes)
{
    pageRecord(page, true)->setSvgNodes(nodes);
}

void QmlStructureProcess::setWhiteSvgNodes(int page, const std::set<SNode *> &nodes)
{
    pageRecord(page, true)->setWhiteSvgNodes(nodes);
}

void QmlStructureProcess::addSvgNode(int page, SNode *node)
{
    pageRecord(page, true)->addSvgNode(node);
}

void QmlStructureProcess::addWhiteSvgNode(int page, SNode *node)
{
    pageRecord(page, true)->addWhiteSvgNode(node);
}

void QmlStructureProcess::addWhiteSvgNodes(int page, const std::set<SNode *> &nodes)
{
    pageRecord(page, true)->addWhiteSvgNodes(nodes);
}

// Unites the normal nodes of all pages. A node assigned on two pages appears once, and white nodes
// are left to allWhiteSvgNodes() and allNodes().
std::set<SNode *> QmlStructureProcess::allSvgNodes() const
{
    std::set<SNode *> all;
    for (const auto &p : m_pages) {
        const auto s = p.second->svgNodes();
        all.insert(s.begin(), s.end());
    }
    return all;
}

std::set<SNode *> QmlStructureProcess::allWhiteSvgNodes() const
{
    std::set<SNode *> all;
    for (const auto &p : m_pages) {
        const auto s = p.second->whiteSvgNodes();
        all.insert(s.begin(), s.end());
    }
    return all;
}

std::set<SNode *> QmlStructureProcess::allNodesOfPage(int page) const
{
    std::set<SNode *> all = svgNodes(page);
    const auto white = whiteSvgNodes(page);
    all.insert(white.begin(), white.end());
    return all;
}

std::set<SNode *> QmlStructureProcess::allNodes() const
{
    std::set<SNode *> all;
    for (const auto &p : m_pages) {
        const auto s = allNodesOfPage(p.first);
        all.insert(s.begin(), s.end());
    }
    return all;
}

std::set<SNode *> QmlStructureProcess::activeNodesOfPage(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                                         int page)
{
    std::set<SNode *> all;
    for (const auto &p : processes) {
        // Type 0 takes a process out of this set, with its white nodes. A node that another
        // process with a type also holds is still included.
        if (!p || p->processType() == 0)
            continue;
        const auto s = p->allNodesOfPage(page);
        all.insert(s.begin(), s.end());
    }
    return all;
}

std::set<SNode *> QmlStructureProcess::registrationNodes(const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                                         int page)
{
    std::set<SNode *> all;
    for (const auto &p : processes) {
        // Here the setting registration must be 1 and the process type does not matter. Only the
        // normal nodes are collected, not the white ones, unlike in activeNodesOfPage().
        if (!p || p->settingsMap().value(QStringLiteral("registration")) != QLatin1String("1"))
            continue;
        const auto s = p->svgNodes(page);
        all.insert(s.begin(), s.end());
    }
    return all;
}

void QmlStructureProcess::copyPages(const std::map<int, std::shared_ptr<ProcessPage>> &pages, bool withThreadPool,
                                    bool clearFirst)
{
    // Clearing drops this process's records, and the deleter of each record that has no other
    // holder stops its estimate. The argument must therefore not be the process's own m_pages,
    // which would be empty by the time it is copied.
    if (clearFirst)
        m_pages.clear();
    for (const auto &p : pages) {
        auto record = createPageRecord(withThreadPool ? m_threadPool : nullptr);
        record->setSvgNodes(p.second->svgNodes());
        record->setWhiteSvgNodes(p.second->whiteSvgNodes());
        // emplace() does not replace: without clearFirst a page that already has a record keeps
        // it, and the new copy is dropped.
        m_pages.emplace(p.first, record);
    }
}

// ---- copying ---------------------------------------------------------------------

QmlStructureProcess *QmlStructureProcess::clone(bool withThreadPool) const
{
    // The caller owns the returned object. Without the pool the copy starts no calculation from
    // getTimeEstimation(), which suits a snapshot that only serves as input for another process's
    // estimate.
    auto *p = new QmlStructureProcess(withThreadPool ? m_threadPool : nullptr);
    p->setSettingsFromOther(this);
    p->setProcessName(processName());
    // A later setQuery() on either process changes that one alone, but a change made inside the
    // container shows in both.
    p->setQuery(m_query); // the same container object is shared
    p->copyPages(m_pages, withThreadPool, true);
    return p;
}

void QmlStructureProcess::setSettingsFromOther(const QmlStructureProcess *other)
{
    if (!other) {
        qCritical() << "Cannot copy settings from null process";
        return;
    }
    if (other == this)
        return; // the row already holds these settings
    // The other row is copied before this row's mutex is taken, so this function never needs to
    // hold both. Two processes copying from each other cannot block one another here.
    const EntryStructure columns = other->entries();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry.clear();
        for (const EntryColumn &c : columns) {
            // If a column name occurs twice, the first one counts and the later one is dropped.
            if (!entry.has(c.name))
                entry.append(c);
        }
    }
    // The columns were filled without set(), so nothing has reloaded the cache. Without this line
    // it would still hold the times from before the copy.
    m_timeEstimates = other->m_timeEstimates;
}

// ---- time estimates ------------------------------------------------------------

void QmlStructureProcess::timeEstimationReceived(int pageNumber, int machineId, double time)
{
    // Adds the page or machine if it is new and overwrites an older time. Cache and column are
    // both up to date before the signal goes out, so a listener that asks at once gets the new
    // time.
    m_timeEstimates[pageNumber][machineId] = time;
    storeTimeEstimates();
    emit timeEstimationChanged();
}

// Gives -1 when no time is known for this page on this machine. Looking up with find() keeps a
// question from adding an empty entry to the cache.
double QmlStructureProcess::getStoredTimeEstimation(int page, int machineId) const
{
    const auto p = m_timeEstimates.find(page);
    if (p == m_timeEstimates.end())
        return -1;
    const auto m = p->second.find(machineId);
    return m == p->second.end() ? -1 : m->second;
}

bool QmlStructureProcess::hasValidTimeEstimation(int page, int machineId) const
{
    const double v = getStoredTimeEstimation(page, machineId);
    // The -1 for an unknown time fails both tests. The second one lets a 0 through that has come
    // out slightly negative, such as -0.000001.
    return v >= 0 || std::abs(v) < 1e-5;
}

void QmlStructureProcess::startEstimate(const std::shared_ptr<ProcessPage> &record, const std::shared_ptr<SvgDoc> &doc,
                                        const QMap<QString, QString> &globalSettings,
                                        const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                                        Machine::MachineType machineType, const QSizeF &tableSize,
                                        MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                                        bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber)
{
    // The calculation gets copies of all processes, so later edits of settings or assignments do
    // not reach it. The nodes are not copied: the sets hold the same node pointers as the
    // originals, and the document is passed along with them.
    std::vector<std::shared_ptr<QmlStructureProcess>> snapshot;
    for (const auto &row : rows) {
        const auto *process = qobject_cast<const QmlStructureProcess *>(row.get());
        // A row that is no process gets an empty one in its place. The snapshot thus stays as long
        // as the rows, and the index found for this process in the rows also fits the snapshot.
        snapshot.emplace_back(process ? process->clone(false) : new QmlStructureProcess(nullptr),
                              [](QmlStructureProcess *p) { p->deleteLater(); });
    }
    record->getTimeEstimation(doc, globalSettings, snapshot, ProcessPage::indexOfProcess(rows, this), machineId,
                              machineType, tableSize, machineCapabilities, forcedLaserType, jobIsPriorToVersion2,
                              stitchVectors, pageNumber);
}

double QmlStructureProcess::getTimeEstimation(const std::shared_ptr<SvgDoc> &doc,
                                              const QMap<QString, QString> &globalSettings,
                                              const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                                              Machine::MachineType machineType, const QSizeF &tableSize,
                                              MachineRpcCapabilities machineCapabilities,
                                              const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                              bool stitchVectors, int pageNumber)
{
    if (!doc)
        return -1;
    // A known time is returned without looking at the other arguments. After a change of settings
    // or drawing the old time must be dropped first, by one of the refresh methods or
    // cancelTimeEstimations().
    if (hasValidTimeEstimation(pageNumber, machineId))
        return getStoredTimeEstimation(pageNumber, machineId);
    // A page without normal nodes takes no time, so 0 is stored without a calculation. White nodes
    // alone do not change that. The signal is sent from inside this getter, but a listener that
    // asks again finds the stored 0 and returns above, so the calls do not go round in circles.
    if (svgNodes(pageNumber).empty() && m_threadPool) {
        m_timeEstimates[pageNumber][machineId] = 0;
        storeTimeEstimates();
        emit timeEstimationChanged();
        return 0;
    }
    const auto record = existingPageRecord(pageNumber);
    if (record && m_threadPool)
        startEstimate(record, doc, globalSettings, rows, machineId, machineType, tableSize, machineCapabilities,
                      forcedLaserType, jobIsPriorToVersion2, stitchVectors, pageNumber);
    // Means not known yet: either a calculation was just started, whose result arrives later with
    // timeEstimationChanged, or none could be started because the record or the pool is missing.
    return -1;
}

double QmlStructureProcess::getTimeEstimation(const std::shared_ptr<SvgDoc> &doc,
                                              const QMap<QString, QString> &globalSettings,
                                              QmlProcessModel *processModel, int machineId,
                                              Machine::MachineType machineType, const QSizeF &tableSize,
                                              MachineRpcCapabilities machineCapabilities,
                                              const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                              bool stitchVectors, int pageNumber)
{
    // The other processes are read from the model for the snapshot. Without a model the list is
    // empty, and the estimate is started with no rows.
    const QList<std::shared_ptr<QmlStructure>> rows = processModel ? processModel->items()
                                                                   : QList<std::shared_ptr<QmlStructure>>();
    return getTimeEstimation(doc, globalSettings, rows, machineId, machineType, tableSize, machineCapabilities,
                             forcedLaserType, jobIsPriorToVersion2, stitchVectors, pageNumber);
}

double QmlStructureProcess::getTimeEstimation(const std::shared_ptr<SvgDoc> &doc,
                                              const QMap<QString, QString> &globalSettings,
                                              QmlProcessModel *processModel, int machineId,
                                              Machine::MachineType machineType, const QSizeF &tableSize,
                                              MachineRpcCapabilities machineCapabilities,
                                              const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                              bool stitchVectors)
{
    // Has to come before the call below, which asks the document for its current page.
    if (!doc)
        return -1;
    return getTimeEstimation(doc, globalSettings, processModel, machineId, machineType, tableSize,
                             machineCapabilities, forcedLaserType, jobIsPriorToVersion2, stitchVectors,
                             doc->getCurrentPage());
}

void QmlStructureProcess::refreshTimeEstimations(const std::shared_ptr<SvgDoc> &doc,
                                                 const QMap<QString, QString> &globalSettings,
                                                 const QList<std::shared_ptr<QmlStructure>> &rows, int machineId,
                                                 Machine::MachineType machineType, const QSizeF &tableSize,
                                                 MachineRpcCapabilities machineCapabilities,
                                                 const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                                 bool stitchVectors)
{
    // The old times go first, in the cache and in the column, so that no stale time is returned
    // while the new ones are calculated.
    m_timeEstimates.clear();
    storeTimeEstimates();
    // Starts a calculation for each page that has a record, without the shortcut for pages without
    // normal nodes in getTimeEstimation().
    for (const auto &p : m_pages) {
        if (m_threadPool)
            startEstimate(p.second, doc, globalSettings, rows, machineId, machineType, tableSize,
                          machineCapabilities, forcedLaserType, jobIsPriorToVersion2, stitchVectors, p.first);
    }
    // Tells listeners that the old times are gone. Each result sends the signal again through
    // timeEstimationReceived().
    emit timeEstimationChanged();
}

// Drops the known times and stops the calculations, but keeps the page records with their nodes,
// so a later refresh can start from them.
void QmlStructureProcess::cancelTimeEstimations()
{
    m_timeEstimates.clear();
    storeTimeEstimates();
    for (const auto &p : m_pages)
        p.second->cancelTimeEstimation();
    emit timeEstimationChanged();
}

void QmlStructureProcess::refreshTimeEstimationsForPage(const std::shared_ptr<SvgDoc> &doc,
                                                        const QMap<QString, QString> &globalSettings,
                                                        const QList<std::shared_ptr<QmlStructure>> &rows,
                                                        int machineId, Machine::MachineType machineType,
                                                        const QSizeF &tableSize,
                                                        MachineRpcCapabilities machineCapabilities,
                                                        const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                                        bool stitchVectors, int pageNumber)
{
    // Uses find() so that a page without times gets no empty entry. The times of the other pages
    // stay, unlike in refreshTimeEstimations().
    auto cached = m_timeEstimates.find(pageNumber);
    if (cached != m_timeEstimates.end())
        cached->second.clear();
    // This reloads the cache from the text, so the iterator above is no longer valid from here on.
    // No signal is sent here; it comes with the result.
    storeTimeEstimates();
    if (const auto record = existingPageRecord(pageNumber))
        startEstimate(record, doc, globalSettings, rows, machineId, machineType, tableSize, machineCapabilities,
                      forcedLaserType, jobIsPriorToVersion2, stitchVectors, pageNumber);
}

// Turns the cache into one text: a map with an element for each page, which carries the times of
// its machines as a second XML text in an attribute. A time of 12.5 for machine 3 on page 1
// becomes an entry of type 3 and time 12.5 inside the map attribute of page 1.
QString QmlStructureProcess::timeEstimatesToText(const std::map<int, std::map<int, double>> &estimates)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("map"));
    for (const auto &page : estimates) {
        QString inner;
        QXmlStreamWriter machines(&inner);
        machines.writeStartElement(QStringLiteral("map"));
        for (const auto &m : page.second) {
            machines.writeEmptyElement(QStringLiteral("machineId"));
            machines.writeAttribute(QStringLiteral("type"), QString::number(m.first));
            machines.writeAttribute(QStringLiteral("time"), QString::number(m.second, 'g', 6));
        }
        machines.writeEndElement();
        writer.writeEmptyElement(QStringLiteral("page"));
        writer.writeAttribute(QStringLiteral("page"), QString::number(page.first));
        // The inner text is escaped by hand and then again by writeAttribute().
        // timeEstimatesFromText() counts on both levels, so changing one side alone makes stored
        // times unreadable.
        writer.writeAttribute(QStringLiteral("map"), escapedTwice(inner));
    }
    writer.writeEndElement();
    return text;
}

// Reads what timeEstimatesToText() writes. Broken text gives no error to the caller: the loop
// stops at the first XML error and the entries read so far are returned.
std::map<int, std::map<int, double>> QmlStructureProcess::timeEstimatesFromText(const QString &text)
{
    std::map<int, std::map<int, double>> result;
    if (text.isEmpty())
        return result;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("page"))
            continue;
        const int page = Table::readAttribute(&reader, QStringLiteral("page")).toInt();
        // If a page occurs twice, the first one counts; emplace() below does the same for a
        // machine that occurs twice within a page.
        if (result.count(page))
            continue;
        std::map<int, double> &machines = result[page];
        // The outer reader has already undone one level of escaping when it returns the attribute,
        // and unescaped() undoes the other, which leaves the inner XML ready to parse.
        QXmlStreamReader inner(unescaped(Table::readAttribute(&reader, QStringLiteral("map"))));
        while (!inner.atEnd() && !inner.hasError()) {
            if (inner.readNext() != QXmlStreamReader::StartElement || inner.name() != QLatin1String("machineId"))
                continue;
            machines.emplace(Table::readAttribute(&inner, QStringLiteral("type")).toInt(),
                             Table::readAttribute(&inner, QStringLiteral("time")).toDouble());
        }
    }
    return result;
}

// Replaces the whole cache with what the column says. A row without the column, or with an empty
// one, ends up with no known times.
void QmlStructureProcess::loadTimeEstimates()
{
    const QString text = has(kTimeEstimation) ? get(kTimeEstimation).toString() : QString();
    m_timeEstimates = timeEstimatesFromText(text);
}

void QmlStructureProcess::storeTimeEstimates()
{
    // The text is built first because the set() at the end reads it back into the cache. The
    // cached times are therefore rounded to six digits too: a received 1234.5678 is returned as
    // 1234.57 from then on.
    const QString text = timeEstimatesToText(m_timeEstimates);
    // A row built without this column gets it now, so the estimates are part of the settings that
    // are exported and copied.
    if (!has(kTimeEstimation))
        appendColumn(EntryColumn(kTimeEstimation, QStringLiteral("TEXT"), QString()));
    set(kTimeEstimation, text);
}
