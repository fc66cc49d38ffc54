/*
 * Builds the byte stream for an engraving machine, one buffer element per page: a PJL frame, PCL
 * raster data, then HP-GL/2 vector moves. Each page runs through beginPage, beginRaster, the
 * raster processes, endRaster, beginVectors, the vector processes and endPage, with nextPage
 * between pages. Commands go through addPcl and addHpgl to the page itself or to a temporary
 * buffer that holds one pass of a process and is copied once per pass. A process's header can be
 * held back until its first data command, and the plunger position is inserted into the page's
 * head once the first mark is known.
 */
#include "common/printing/printfile.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/messages/messagedialog.h"
#include "common/printing/hatching/hatchpattern.h"
#include "common/printing/printgeneration.h"
#include "common/printing/printjobsettings.h"
#include "common/printing/printmachineinfo.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/utilities/vector/bezier.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace PG = PrintGeneration;

namespace {
constexpr char ESC = 27;

Machine::MachineType mt(int type)
{
    return static_cast<Machine::MachineType>(type);
}
bool isType5or15(int type)
{
    return type == 5 || type == 15;
}
// A machine of the newer controller platform whose run times cannot be
// estimated: an estimate stored for it (by an earlier version of the
// program) is no time the job takes, and the machine is told none.
bool runTimeUnknown(int type)
{
    return Machine::isSorvekRpcMachine(mt(type)) && !TimeEstimator::estimatesFor(type);
}
} // namespace

// Writes one path as HP-GL/2 pen moves; consecutive lines and curves
// continue the coordinate list of the command before.
class PrintFile::PathWriter
{
public:
    PathWriter(PrintFile &file, const QPointF &offset, bool decimals)
        : m_file(file), m_offset(offset), m_decimals(decimals)
    {
    }

    // m_last remembers the kind of the last command written: 0 none yet, 1 a pen-up move, 2 a
    // line, 3 a curve. A move ends the running list, so the next line or curve starts with its
    // command name again.
    void moveTo(const QPointF &p)
    {
        point("PU", p);
        m_file.appendSemicolon();
        m_last = 1;
    }
    // A second line in a row takes back the semicolon and adds just its point: a move to 0,0 and
    // lines to 10,0 and 10,10 give PU0,0;PD10,0,10,10; with whole-dot coordinates and no offset.
    void lineTo(const QPointF &p)
    {
        if (m_last == 2) {
            m_file.removeTrailingSemicolon();
            point(QString(), p);
        } else {
            point("PD", p);
        }
        m_file.appendSemicolon();
        m_last = 2;
    }
    // A Bezier takes three points, two controls and the end. PDBZ puts the pen down and opens the
    // Bezier command in one go, and a further curve adds six more coordinates to its list.
    void curveTo(const QPointF &c1, const QPointF &c2, const QPointF &end)
    {
        if (m_last == 3) {
            m_file.removeTrailingSemicolon();
            point(QString(), c1);
        } else {
            point("PDBZ", c1);
        }
        point(QString(), c2);
        point(QString(), end);
        m_file.appendSemicolon();
        m_last = 3;
    }

private:
    // An empty name makes addHpgl write a comma in its place, which joins the point to the list
    // before it. Machines that take decimals get eight places; the others get the sum of offset
    // and point rounded to whole dots.
    void point(const QString &name, const QPointF &p)
    {
        if (m_decimals)
            m_file.addHpglPointF(name, m_offset + p);
        else
            m_file.addHpglPoint(name, m_offset + p);
    }

    PrintFile &m_file;
    QPointF m_offset;
    bool m_decimals;
    int m_last = 0;
};

// The origin offset is kept in inches, since the resolution can change within a page;
// setResolution derives m_originDots from it. resetOutput also creates the first page element, so
// m_elements.back() is valid from here on.
PrintFile::PrintFile(int machineType, const QSizeF &tableSize) : m_machineType(machineType)
{
    m_originInches = Machine::totalOriginOffsetInInches(mt(machineType), tableSize);
    resetOutput();
}

// The artwork moves by the difference between the machine's origins on the two table sizes and is
// then compared with the new table, widened by the slack on each side. Artwork from 10 to 22
// inches across, shifted by 1, ends at 23 and fits a 24 inch table; shifted by 3 it ends at 25
// and, with a slack below 1 inch, does not. For rotary content just the horizontal limits count,
// and a file without content fits.
bool PrintFile::contentFits(int machineType, const ContentExtent &content, const QSizeF &madeFor, const QSizeF &now)
{
    if (!content.any)
        return true;
    const QPointF shift =
        Machine::originInInches(mt(machineType), now) - Machine::originInInches(mt(machineType), madeFor);
    const QRectF onTable = content.inches.translated(shift);
    const QRectF table = QRectF(QPointF(0, 0), now).adjusted(-content.slack.x(), -content.slack.y(),
                                                             content.slack.x(), content.slack.y());
    return onTable.left() >= table.left() && onTable.right() <= table.right()
           && (content.rotary || (onTable.top() >= table.top() && onTable.bottom() <= table.bottom()));
}

// ---- helpers ---------------------------------------------------------------

QString PrintFile::pjlText(const QString &text)
{
    // Each control character or separator becomes one space, so the length stays the same: A,
    // carriage return, line feed, B turns into A, two spaces, B. PJL ends a command at the line
    // feed, and an escape character would start a new command, so text that comes from a job has
    // to pass through here before it is written.
    QString result = text;
    for (QChar &c : result)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return result;
}

QString PrintFile::rounded(double value)
{
    return number(std::round(value));
}

int PrintFile::timeTagValue(const ProcessPtr &process, int pageIndex, int machineId, bool carriesTime)
{
    if (!process || !carriesTime)
        return 0;
    const double seconds = process->getStoredTimeEstimation(pageIndex, machineId);
    if (!(seconds > 0))
        return 0;
    return int(std::round(seconds));
}

int PrintFile::driverSeries(int machineType) const
{
    return int(Machine::driverFromType(mt(machineType)));
}

// Keeps the origin in dots in step with the resolution: an offset of 0.25 inch is 125 dots at 500
// and 250 dots at 1000. Positions added to m_originDots must therefore be in dots of the
// resolution set last.
void PrintFile::setResolution(int resolution)
{
    m_resolution = resolution;
    m_resolutionSet = true;
    m_originDots = m_originInches * double(resolution);
}

// ---- command writers ---------------------------------------------------------

void PrintFile::addPcl(const QString &command, const QString &value, const std::vector<unsigned char> &data,
                       bool flush)
{
    // The first data command of a process brings its held-back header out ahead of itself. The
    // header writer clears the pending flag before it writes anything, since its own addPcl calls
    // pass through here too and would otherwise recurse without end.
    if (m_rasterHeaderPending && flush)
        writeRasterProcessHeader(m_pendingRaster);
    if (command.size() != 3)
        qWarning() << "All PCL commands must be 3 characters long.";
    QString c = command;
    if (c.size() > 1)
        c[1] = c[1].toLower();
    if (c.size() > 2)
        c[2] = c[2].toUpper();
    QByteArray &out = target();
    // The value goes between the second and third characters, so &uD with 500 becomes &u500D. The
    // escape character comes last and opens the next command, which is why a command written here
    // has none in front, and why code that appends raw text must allow for the one already there.
    out.append(c.left(2).toUtf8());
    out.append(value.toUtf8());
    out.append(c.mid(2).toUtf8());
    out.append(reinterpret_cast<const char *>(data.data()), int(data.size()));
    out.append(ESC);
}

void PrintFile::addPclParam4(const QString &command, const QString &v1, const QString &v2, const QString &v3,
                             const QString &v4, const std::vector<unsigned char> &data, bool flush)
{
    if (m_rasterHeaderPending && flush)
        writeRasterProcessHeader(m_pendingRaster);
    if (command.size() != 6)
        qWarning() << "All PCL Param 4 commands must be 6 characters long.";
    // Four parameters share one escape sequence: *zxywH with 10, 20, 30 and 40 becomes
    // *z10x20y30w40H. In PCL a lower-case letter says that more parameters follow and an
    // upper-case one ends the sequence, so the case is forced here. Padding keeps the indexing
    // below valid for a command that is too short.
    QString c = command.leftJustified(6, QLatin1Char(' '));
    for (int i = 1; i <= 4; ++i)
        c[i] = c[i].toLower();
    c[5] = c[5].toUpper();
    QByteArray &out = target();
    out.append(QString(c[0]).toUtf8()).append(QString(c[1]).toUtf8()).append(v1.toUtf8());
    out.append(QString(c[2]).toUtf8()).append(v2.toUtf8());
    out.append(QString(c[3]).toUtf8()).append(v3.toUtf8());
    out.append(QString(c[4]).toUtf8()).append(v4.toUtf8());
    out.append(QString(c[5]).toUtf8());
    out.append(reinterpret_cast<const char *>(data.data()), int(data.size()));
    out.append(ESC);
}

namespace {
QString settingOfKind(const SettingsMap &map, const QString &key, const QString &defaultValue, int kind)
{
    const QString text = PG::settingValue(map, key, defaultValue);
    // Kind 1 is a switch, written as 2 when the text holds a 1 and as 0 otherwise. Kind 2 is a
    // number rounded to a whole one, where text that is no number gives 0.
    if (kind == 1)
        return text.contains('1') ? QStringLiteral("2") : QStringLiteral("0");
    if (kind == 2)
        return QString::number(qRound(text.toDouble()));
    // A stored text never ends a command early or starts another one.
    return PrintFile::pjlText(text);
}
} // namespace

void PrintFile::addPclSetting(const QString &command, const SettingsMap &map, const QString &key,
                              const QString &defaultValue, int kind, bool flush)
{
    addPcl(command, settingOfKind(map, key, defaultValue, kind), {}, flush);
}

void PrintFile::addHpgl(const QString &name, const QString &parameters, bool terminate, bool flush)
{
    // The flag is cleared before the header is written, because the header's own commands come
    // through here and would otherwise start it again.
    if (m_vectorHeaderPending && flush) {
        m_vectorHeaderPending = false;
        writeVectorProcessHeader(m_pendingVector);
    }
    QByteArray &out = target();
    out.append(name.isEmpty() ? QByteArray(",") : name.toUpper().toUtf8());
    out.append(parameters.toUtf8());
    if (terminate)
        out.append(';');
}

void PrintFile::addHpglSetting(const QString &name, const SettingsMap &map, const QString &key,
                               const QString &defaultValue, int kind, bool flush)
{
    addHpgl(name, settingOfKind(map, key, defaultValue, kind), true, flush);
}

void PrintFile::addHpglPoint(const QString &name, const QPointF &point, bool flush)
{
    addHpgl(name, QString::number(qRound(point.x())) + "," + QString::number(qRound(point.y())), false, flush);
}

void PrintFile::addHpglPointF(const QString &name, const QPointF &point, bool flush)
{
    addHpgl(name, QString("%1").arg(point.x(), 0, 'f', 8) + "," + QString("%1").arg(point.y(), 0, 'f', 8), false,
            flush);
}

void PrintFile::addHpglValues4(const QString &name, double a, double b, double c, double d, bool terminate,
                               bool flush)
{
    QStringList values;
    for (double v : {a, b, c, d})
        values << QString("%1").arg(v, 0, 'f', 8);
    addHpgl(name, values.join(','), terminate, flush);
}

// Reopens the last HP-GL/2 command so that more coordinates can follow; a buffer that ends in
// anything else is left as it is.
void PrintFile::removeTrailingSemicolon()
{
    QByteArray &out = target();
    if (out.endsWith(';'))
        out.chop(1);
}

// ---- buffer ------------------------------------------------------------------

void PrintFile::resetOutput()
{
    // Starts a new page element and leaves the earlier ones in m_elements. m_elementMarks grows
    // with it, one flag per element, and the two must stay the same length because markingPages
    // indexes them together. The legacy and plunger flags are cleared as well, so beginPage has to
    // follow for each page.
    m_elements.emplace_back();
    m_elementMarks.push_back(false);
    m_targetIsTemporary = false;
    m_repeatCount = 1;
    m_flaggedLocations.clear();
    m_legacyMachine = false;
    m_resolutionSet = false;
    m_resolution = 0;
    m_rasterHeaderPending = false;
    m_rasterPassWritten = false;
    m_rasterTimeTagAllowed = false;
    m_vectorHeaderPending = false;
    m_vectorPassWritten = false;
    m_vectorTimeTagAllowed = false;
    m_plungerPositionWanted = false;
}

void PrintFile::noteMark()
{
    m_marksAnything = true;
    m_elementMarks.back() = true;
}

// Pages that mark nothing come back as empty arrays rather than being left out, so an index here
// is still the page's index: with marks on the first and third of three pages, entry 1 is empty.
std::vector<QByteArray> PrintFile::markingPages() const
{
    std::vector<QByteArray> pages(m_elements.size());
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elementMarks[i])
            pages[i] = m_elements[i];
    return pages;
}

// Sends what follows into the temporary buffer until pushTemporaryData copies it to the page that
// many times. A count below 2, zero and negative ones included, means one pass. Data still waiting
// in the buffer is dropped, so the process before must have been pushed.
void PrintFile::beginRepeatedData(int count)
{
    m_temporaryData.clear();
    m_targetIsTemporary = true;
    m_repeatCount = count < 2 ? 1 : count;
}

// Output goes back to the page even when there was nothing to repeat, so this can be called with
// no repetition open. With 3 passes and 200 bytes collected, 600 bytes are added. Time tags are
// written after this call, or they would be repeated with the data.
void PrintFile::pushTemporaryData()
{
    m_targetIsTemporary = false;
    QByteArray &element = m_elements.back();
    if (!m_temporaryData.isEmpty()) {
        element.reserve(element.size() + m_temporaryData.size() * m_repeatCount);
        for (int i = 0; i < m_repeatCount; ++i)
            element.append(m_temporaryData);
    }
    m_temporaryData.clear();
    m_repeatCount = 1;
}

// Gives -1 for a location that is not set, which insertDataAtFlaggedLocation then rejects as an
// invalid position.
int PrintFile::flaggedLocation(FlaggedLocation location) const
{
    const auto it = m_flaggedLocations.find(location);
    return it == m_flaggedLocations.end() ? -1 : it->second;
}

void PrintFile::insertDataAtFlaggedLocation(FlaggedLocation location, const QByteArray &data, bool remove)
{
    // Locations are byte offsets into the last page element, so they hold only for the current
    // page. The offset is read first, because the entry may be removed below.
    const int pos = flaggedLocation(location);
    if (m_elements.empty()) {
        qCritical() << "Cannot insert data. There are no elements to add data to.";
        return;
    }
    QByteArray &element = m_elements.back();
    if (pos < 0 || pos > element.size()) {
        qCritical() << "Cannot insert data. Insert position is invalid:" << pos;
        return;
    }
    if (m_targetIsTemporary && !m_temporaryData.isEmpty())
        qWarning() << "Inserting data into print file while temporary data is not empty. Temporary data should be "
                      "pushed first.";
    element.insert(pos, data);
    if (remove)
        removeFlaggedLocation(location);
    // An entry at exactly the insertion point moves as well. beginRaster sets PlungerPosition and
    // PageBodyStart to the same offset, so the plunger commands land ahead of the body and endPage
    // does not repeat them for further copies.
    for (auto &entry : m_flaggedLocations)
        if (entry.second >= pos)
            entry.second += data.size();
}

// ---- job frame -----------------------------------------------------------------

void PrintFile::beginPage(const PrintJobSettings &job, const PrintMachineInfo &machine, int pageIndex, int pageCount)
{
    const int type = machine.machineType;
    const int series = driverSeries(type);
    const bool rpcMachine = series >= 5 && series <= 10;
    QString name = pjlText(job.jobName.trimmed());
    // The page index counts from 0 but the name from 1: the second of three pages ends in p2, and
    // a single page gets no suffix.
    if (pageCount > 1)
        name += " p" + QString::number(pageIndex + 1);
    QByteArray &out = target();
    // This is the PJL universal exit sequence, which brings the interpreter back to PJL whatever
    // language was active before.
    out.append(ESC).append("%-12345X@PJL JOB NAME=").append(name.toUtf8()).append("\r\n");
    if (rpcMachine)
        out.append(ESC).append("E@PJL UUID=").append(QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8())
            .append("\r\n");
    out.append(ESC).append("E@PJL ENTER LANGUAGE=PCL \r\n").append(ESC);
    if (rpcMachine) {
        const bool thumbnails = machine.capabilities.canSendThumbnails();
        if (thumbnails && !job.jobThumbnails.isEmpty()) {
            const QString key = QString::number(pageIndex);
            const QString value = job.jobThumbnails.contains(key) ? job.jobThumbnails.value(key)
                                                                  : job.jobThumbnails.value(QString());
            out.append("E@PJL THUMBNAIL_JOB=").append(pjlText(value).toUtf8()).append("\r\n").append(ESC);
        }
        // Counts just the processes that print, so their numbers have no gaps: if the second of
        // three is skipped, the third becomes PROCESS1. A process's thumbnail and hatch names use
        // the same number.
        int k = 0;
        for (const auto &process : job.processes) {
            if (!process || !process->isPrintable())
                continue;
            out.append(QString("E@PJL PROCESS%1=%2\r\n").arg(k).arg(pjlText(process->processName())).toUtf8())
                .append(ESC);
            if (thumbnails) {
                const QString thumbnail = process->thumbnail(pageIndex);
                if (!thumbnail.isEmpty())
                    out.append(QString("E@PJL THUMBNAIL%1=%2\r\n").arg(k).arg(pjlText(thumbnail)).toUtf8())
                        .append(ESC);
            }
            if (process->processType() == 4) {
                const auto names = HatchPattern::hatchNames(process->settingsMap().value("hatches"));
                for (size_t i = 0; i < names.size(); ++i)
                    out.append(QString("E@PJL HATCH%1_%2=%3\r\n").arg(k).arg(i).arg(pjlText(names[i])).toUtf8())
                        .append(ESC);
            }
            ++k;
        }
    }
    // The plunger position is wanted when autofocus is on, its type is 1 and the machine type
    // accepts a plunger. beginRaster acts on this flag and on the legacy one, so beginPage must
    // come first.
    m_plungerPositionWanted = PG::autoFocusOn(job.settings) &&
                              PG::settingValue(job.settings, "autoFocusType", "0").toInt() == 1 &&
                              Machine::typeAcceptsAutoFocusPlunger(mt(type));
    m_legacyMachine = series >= 0 && series <= 4;
}

void PrintFile::nextPage()
{
    // Pushed first so that waiting data still lands on the page being left; after resetOutput the
    // last element is the new page.
    pushTemporaryData();
    resetOutput();
}

void PrintFile::beginRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &rect,
                            const QPointF &pt)
{
    const int type = machine.machineType;
    const int series = driverSeries(type);
    const SettingsMap &settings = job.settings;
    const SettingsMap &first = job.firstProcessSettings;

    m_rasterPassWritten = false;
    addPcl("*vA", "0");
    addPcl("&yZ", PG::centeringPoint(settings) < 1 ? "0" : "1");
    // Both start at zero; writeCenterEngraveCommands writes them again when a centring point is
    // set.
    addPcl("&lU", "0");
    addPcl("&lZ", "0");
    const int r = PG::resolutionValue(settings, first, type);
    setResolution(r);
    addPcl("&uD", number(r));
    addPcl("*tR", number(r));
    // Series 0 to 3 get these commands from endRaster instead.
    if (!(series >= 0 && series <= 4))
        writeCenterEngraveCommands(settings, first, type, rect, pt);

    // Notes where the plunger commands go later, when the first mark of the page is known. The
    // offset lies right after an escape character, so the inserted text starts without one and
    // ends with its own.
    removeFlaggedLocation(PlungerPosition);
    if (m_plungerPositionWanted)
        setFlaggedLocation(PlungerPosition, m_elements.back().size());
    removeFlaggedLocation(PageBodyStart);
    if (!m_legacyMachine)
        setFlaggedLocation(PageBodyStart, m_elements.back().size());

    addPclSetting("&yV", settings, "vectorGrid", "0", 0);
    addPcl("&yL", pjlText(PG::laserTypeText(first, machine.forcedLaserType)));

    const bool rotary = PG::rotaryType(settings, type) == RotaryTypes::Rotary_Types::Rotary3Jaw;
    const double maxDiameter = Machine::maxRotaryDiameter(mt(type));
    double diameter = PG::rotaryDiameter(settings, type);
    // A rotary diameter above the machine's maximum does not stop the job: the operator is shown
    // both values and the maximum is used from here on.
    if (rotary && maxDiameter < diameter) {
        const QString text =
            tr("The input diameter is greater than the maximum allowable diameter. The diameter has been reduced to "
               "the maximum value.") +
            MessageDialog::htmlUnorderedList({tr("Diameter") + ": " + number(diameter),
                                              tr("Maximum Diameter") + ": " + number(maxDiameter)});
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Print Warning"), text, false,
                                           QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        diameter = maxDiameter;
    }
    // Written in thousandths, so a diameter of 2.5 becomes 2500. One that rounds to 0 is sent as
    // no rotary.
    const int d = qRound(diameter * 1000);
    if (rotary && d != 0) {
        addPcl("&yT", "2");
        addPcl("&yU", QString::number(d));
    } else {
        addPcl("&yT", "0");
    }
    addPcl("&yC", isType5or15(type) || job.severalProcesses ? "1" : "0");
    // Measured to the bottom and right edges of the artwork, not by its height and width, and
    // converted to dots: a right edge at 600 with 100 units per inch and a resolution of 500 gives
    // 3000.
    addPcl("*rT", rounded(rect.bottom() * r / pt.y()));
    addPcl("*rS", rounded(rect.right() * r / pt.x()));
    // The artwork's rectangle goes out in units of 1/1016 inch, with the origin offset added to
    // its position but not to its size. With 100 units per inch, an x of 100 and an offset of 0.25
    // inch, x becomes 125 * 1016 / 100 = 1270.
    if (series > 3) {
        const QPointF o(m_originInches.x() * pt.x(), m_originInches.y() * pt.y());
        addPclParam4("*zxywH", QString::number(qRound((rect.x() + o.x()) * 1016 / pt.x())),
                     QString::number(qRound((rect.y() + o.y()) * 1016 / pt.y())),
                     QString::number(qRound(rect.width() * 1016 / pt.x())),
                     QString::number(qRound(rect.height() * 1016 / pt.y())));
    }
    addPcl("*pX", "0");
    addPcl("*pY", "0");
    addPcl("*rF", "0");
    const int copies = std::max(1, PG::settingValue(settings, "copies", "1").toInt());
    addPcl(m_legacyMachine ? "&lX" : "&cC", QString::number(copies));
    // Series 0 to 3 take one raster order for the whole page; series above 3 get it with each
    // process in writeRasterProcessHeader.
    if (series >= 0 && series <= 3)
        addPcl("&yO", PG::rasterOrder(settings, first, type) ? "1" : "0");
    addPcl("*rA", "1");
}

void PrintFile::writeCenterEngraveCommands(const SettingsMap &settings, const SettingsMap &first, int type,
                                           const QRectF &rect, const QPointF &pt)
{
    const double r = PG::resolutionValue(settings, first, type);
    // The centring point is 0 for none, 1 for a fixed offset from the left and top, 2 for the
    // centre of the artwork, 3 to 6 for the middles of its sides and 7 to 10 for its corners.
    // Another value is logged and treated as the point 0,0.
    const int c = PG::centeringPoint(settings);
    if (c == 0)
        return;
    double gx = 0;
    double gy = 0;
    if (c == 1) {
        gx = PG::settingValue(settings, "leftOffset", "0").toDouble() * r;
        gy = PG::settingValue(settings, "topOffset", "0").toDouble() * r;
    } else {
        QPointF p;
        switch (c) {
        case 2: p = rect.center(); break;
        case 3: p = QPointF(rect.left(), rect.center().y()); break;
        case 4: p = QPointF(rect.right(), rect.center().y()); break;
        case 5: p = QPointF(rect.center().x(), rect.top()); break;
        case 6: p = QPointF(rect.center().x(), rect.bottom()); break;
        case 7: p = rect.topLeft(); break;
        case 8: p = rect.topRight(); break;
        case 9: p = rect.bottomLeft(); break;
        case 10: p = rect.bottomRight(); break;
        default:
            qCritical() << "Unhandled centering point value:" << c;
            p = QPointF(0, 0);
        }
        // Artwork units become dots here and the extra offset, given in inches, is added: an x of
        // 300 at 100 units per inch and a resolution of 500 is 1500 dots, and an offset of 0.5
        // makes it 1750.
        gx = p.x() * r / pt.x() + PG::settingValue(settings, "centerOffsetX", "0").toDouble() * r;
        gy = p.y() * r / pt.y() + PG::settingValue(settings, "centerOffsetY", "0").toDouble() * r;
    }
    addPcl("&lU", rounded(m_originInches.x() * r + gx));
    addPcl("&lZ", rounded(m_originInches.y() * r + gy));
    addPcl("&lW", rounded(m_originInches.x() * r + rect.left() * r / pt.x()));
    addPcl("&lV", rounded(m_originInches.y() * r + rect.top() * r / pt.y()));
}

void PrintFile::endRaster(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &rect,
                          const QPointF &pt)
{
    const int type = machine.machineType;
    const int series = driverSeries(type);
    const SettingsMap &first = job.firstProcessSettings;
    // A header still pending belongs to a process that wrote no data. Unless it is dropped here,
    // the closing commands below would bring it out.
    m_rasterHeaderPending = false;
    m_vectorHeaderPending = false;
    if (isType5or15(type)) {
        addPcl("&zS", number(PG::speedSetting("rasterSpeed", first, type, -1, -1.0, 0)));
        addPcl("&yP", number(PG::powerSetting("rasterPower", first, type)));
        addPcl("&yR", number(PG::frequencySetting("rasterFreq", first, type, machine.installedLasers)));
        addPcl("&yA", "0");
    }
    addPcl("*rC", QString());
    const int r = PG::resolutionValue(job.settings, first, type);
    // Series 4 counts as legacy, yet its process headers may have changed the resolution. This
    // sets it back to the first process's value, and m_originDots with it, before the vector part
    // begins.
    if (m_legacyMachine) {
        addPcl("&uD", number(r));
        setResolution(r);
        addPcl("*tR", number(r));
    }
    if (series >= 0 && series <= 3)
        writeCenterEngraveCommands(job.settings, first, type, rect, pt);
    // Leaves PCL: with the escape character left by the command before, this reads ESC%1B, which
    // enters HP-GL/2, and then IN, which initialises it. HP-GL/2 commands must not be written
    // ahead of this point.
    addHpgl("%1BIN", QString(), true);
}

void PrintFile::endPage(const PrintJobSettings &job, const PrintMachineInfo &machine, const QRectF &rect,
                        const QPointF &pt)
{
    const int type = machine.machineType;
    // The extent is gathered in inches over the pages that have a valid rectangle, in the form
    // contentFits takes. Slack is one artwork unit in inches, 0.01 at 100 units per inch, and the
    // smallest one met is kept. One rotary page makes the whole file count as rotary.
    if (pt.x() > 0 && pt.y() > 0 && rect.isValid()) {
        const QRectF inches(rect.left() / pt.x(), rect.top() / pt.y(), rect.width() / pt.x(), rect.height() / pt.y());
        const QPointF slack(1 / pt.x(), 1 / pt.y());
        if (!m_content.any) {
            m_content.inches = inches;
            m_content.slack = slack;
        } else {
            m_content.inches = m_content.inches.united(inches);
            m_content.slack = QPointF(qMin(m_content.slack.x(), slack.x()), qMin(m_content.slack.y(), slack.y()));
        }
        m_content.any = true;
        m_content.rotary = m_content.rotary || PG::rotaryEnabled(job.settings, type);
    }
    // Types 5 and 15 end with a stroke of one dot in each direction at the centre of the artwork,
    // at power 0. It does not go through noteMark, so a page without artwork still counts as
    // unmarked.
    if (isType5or15(type)) {
        const SettingsMap &first = job.firstProcessSettings;
        const double r = PG::resolutionValue(job.settings, first, type);
        addHpgl("ZS", number(PG::speedSetting("rasterSpeed", first, type, -1, -1.0, 0)));
        addHpgl("YP", "0");
        addHpgl("XR", number(PG::frequencySetting("rasterFreq", first, type, machine.installedLasers)));
        addHpgl("WF", "0");
        const QPointF c(rect.center().x() / pt.x() * r, rect.center().y() / pt.y() * r);
        addHpglPoint("PU", c);
        appendSemicolon();
        addHpglPoint("PD", c + QPointF(1, 1));
        appendSemicolon();
    }
    m_rasterHeaderPending = false;
    m_vectorHeaderPending = false;
    // Must come before the body is measured, or data still in the buffer would be missing from it.
    pushTemporaryData();
    QByteArray &element = m_elements.back();
    if (!m_legacyMachine && hasFlaggedLocation(PageBodyStart)) {
        setFlaggedLocation(PageBodyEnd, element.size());
        const int start = flaggedLocation(PageBodyStart);
        // Taken before the loop, so that each further copy holds the body once and not what was
        // appended since. Three copies mean two rounds, as the first is already in the page.
        // ESC%0A goes back to PCL, and the escape character before the body stands in for the one
        // that lies just ahead of PageBodyStart.
        const QByteArray body = element.mid(start, flaggedLocation(PageBodyEnd) - start);
        const int copies = PG::settingValue(job.settings, "copies", "1").toInt();
        for (int i = 1; i < copies; ++i)
            element.append(ESC).append("%0A").append(ESC).append(body);
    }
    // Closes the page whichever language is active: back to PCL, into HP-GL/2 to lift the pen, a
    // printer reset, and the universal exit sequence in front of the end-of-job line.
    element.append(ESC).append("%0B");
    element.append(ESC).append("%1BPU");
    element.append(ESC).append('E');
    element.append(ESC).append("%-12345X@PJL EOJ \r\n");
    element.append(QByteArray(4096, ' '));
}

// ---- focus -----------------------------------------------------------------------

void PrintFile::writeFocusCommand(bool pcl, const QString &pclCommand, const QString &hpglCommand, int value)
{
    if (pcl)
        addPcl(pclCommand, QString::number(value));
    else
        addHpgl(hpglCommand, QString::number(value));
}

void PrintFile::writeFocusCommands(const SettingsMap &jobMap, const SettingsMap &processMap, bool several, int type,
                                   bool pcl, bool first)
{
    const int d = driverSeries(type);
    // False for series 1 to 3, which are sent no focus offset.
    const bool w = !(d == 1 || d == 2 || d == 3);
    const bool autoFocus = PG::autoFocusOn(jobMap);
    const int autoFocusType = PG::settingValue(jobMap, "autoFocusType", "0").toInt();
    const bool always = Machine::typeAlwaysAcceptsFocusOffset(mt(type));
    const int offset = qRound(PG::settingValue(processMap, "offsetFocus", "0").toDouble());
    int t = 0;
    if (autoFocus) {
        // The plunger is asked for with -1. Other autofocus sends the material thickness, but
        // series 1 to 3 get a plain 1, and types 5 and 15 get thickness plus offset divided by 10
        // in whole numbers: 125 and 4 give 12.
        if (Machine::typeAcceptsAutoFocusPlunger(mt(type)) && autoFocusType == 1) {
            t = -1;
        } else {
            const int m = int(std::round(PG::settingValue(processMap, "materialThickness", "0").toDouble()));
            if (isType5or15(type))
                t = (m + offset) / 10;
            else
                t = w ? m : 1;
        }
    } else {
        t = (isType5or15(type) || !w) ? 0 : -1;
    }
    // Types 5 and 15 are left out because their offset is already part of t.
    const int o = ((autoFocus || always) && w && !isType5or15(type)) ? offset : 0;

    // The first raster or vector header carries WO and WF, or their PCL forms. WD and WC come with
    // it when autofocus is on or the machine takes an offset regardless, and with later headers if
    // the job has several processes as well. Series 1 is handled apart: it gets WF alone, with
    // each header.
    if (first && d != 1) {
        if (w)
            writeFocusCommand(pcl, "&yE", "WO", o);
        writeFocusCommand(pcl, "&yA", "WF", t);
    }
    if (d == 1 || ((autoFocus || always) && (first || several))) {
        if (w) {
            writeFocusCommand(pcl, "&yF", "WD", o);
            writeFocusCommand(pcl, "&yB", "WC", t);
        } else if (d == 1) {
            writeFocusCommand(pcl, "&yA", "WF", t);
        } else {
            writeFocusCommand(pcl, "&yB", "WC", t);
        }
    }
}

// ---- raster processes ----------------------------------------------------------------

void PrintFile::beginRasterProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                                   int machineType, const LaserPairList &lasers, const QString &laserOverride,
                                   bool skipped, bool firstOfKind, int processNumber)
{
    // Writing the header sets this again, so a process that stays without data gets no time tag
    // from endRasterProcess.
    m_rasterTimeTagAllowed = false;
    announceProcess({jobMap, processMap, severalProcesses ? 1 : 0, machineType, lasers, laserOverride, QPointF(),
                     QSizeF(), processNumber},
                    skipped, firstOfKind, m_rasterHeaderPending, m_pendingRaster,
                    &PrintFile::writeRasterProcessHeader);
}

void PrintFile::announceProcess(const PendingProcess &record, bool skipped, bool writeNow, bool &headerPending,
                                PendingProcess &pending, void (PrintFile::*writeHeader)(const PendingProcess &))
{
    // Written at once for the first process of its kind; otherwise by the
    // first data command of the process, so a process without data writes
    // nothing.
    if (writeNow) {
        headerPending = false;
        (this->*writeHeader)(record);
    } else if (skipped) {
        headerPending = false;
    } else {
        headerPending = true;
        pending = record;
    }
}

void PrintFile::writeRasterProcessHeader(const PendingProcess &record)
{
    m_rasterHeaderPending = false;
    m_rasterTimeTagAllowed = true;
    const int type = record.machineType;
    const int series = driverSeries(type);
    const SettingsMap &p = record.processMap;
    addPcl("&pI", QString::number(record.processNumber));
    addPcl("&zL", pjlText(PG::laserTypeText(p, record.laserType)));
    // m_rasterPassWritten is false from beginRaster until the end of the first header, which is
    // how that header is known to be the first.
    writeFocusCommands(record.jobMap, p, record.severalProcesses != 0, type, true, !m_rasterPassWritten);
    addPcl("&zS", number(PG::speedSetting("rasterSpeed", p, type, -1, -1.0, 0)));
    addPcl("&yP", number(PG::powerSetting("rasterPower", p, type)));
    addPcl("&yW", QString::number(PG::limitWaveform(int(PG::nonNegativeSetting(p, "rasterPulse", "0").toDouble()),
                                                     record.lasers)));
    addPcl("&yR", number(PG::frequencySetting("rasterFreq", p, type, record.lasers)));
    addPclSetting("&zA", p, "airAssist", "0", 1);
    if (series > 3) {
        addPcl("&yO", PG::settingValue(p, "rasterOrder", "0").toInt() != 0 ? "1" : "0");
        const int r = PG::resolutionValue(record.jobMap, p, type);
        addPcl("&uD", number(r));
        addPcl("*tR", number(r));
        setResolution(r);
    }
    if (series >= 5 && series <= 10)
        addPcl("&eU", PG::settingValue(p, "engraveUnidirectional", "0") == QLatin1String("1") ? "1" : "0");
    // Comes last, so that the header goes to the page once and just the rows that follow are
    // repeated for each pass.
    beginRepeatedData(PG::settingValue(p, "passes", "1").toInt());
    m_rasterPassWritten = true;
}

void PrintFile::checkRowForPlungerPosition(int machineType, bool rasterMode, double x, double y,
                                           const std::vector<unsigned char> &row)
{
    if (!hasFlaggedLocation(PlungerPosition) || !m_resolutionSet)
        return;
    // The first byte that is not zero gives the first dot. Outside raster mode a byte covers eight
    // dots, so a hit at byte 3 lies at x + 24; in raster mode a byte is one dot and it lies at x +
    // 3. A blank row leaves the position open for a later one.
    const auto it = std::find_if(row.begin(), row.end(), [](unsigned char b) { return b != 0; });
    if (it == row.end())
        return;
    const double i = double(it - row.begin());
    writePlungerPosition(machineType, x + i * (rasterMode ? 1 : 8), y);
}

// Builds the plunger commands in the temporary buffer with the waiting process data set aside,
// inserts them at the noted location and puts buffer and target back as they were. The position is
// raised to the machine's minimum on both axes where it falls below. Flush is false throughout,
// because a pending header must not land among these commands. They are PCL even when a vector
// path calls, as the location lies in the PCL head of the page.
void PrintFile::writePlungerPosition(int machineType, double x, double y)
{
    if (!hasFlaggedLocation(PlungerPosition) || !m_resolutionSet)
        return;
    const double lo = m_resolution * Machine::minimumPlungerLocation(mt(machineType));
    const double px = std::max(x, lo);
    const double py = std::max(y, lo);
    QByteArray saved;
    std::swap(saved, m_temporaryData);
    const bool wasTemporary = m_targetIsTemporary;
    m_targetIsTemporary = true;
    addPcl("&uD", number(m_resolution), {}, false);
    addPcl("*tR", number(m_resolution), {}, false);
    addPcl("*pX", rounded(m_originDots.x() + px), {}, false);
    addPcl("*pY", rounded(m_originDots.y() + py), {}, false);
    addPcl("&yA", "-2", {}, false);
    QByteArray scratch;
    std::swap(scratch, m_temporaryData);
    std::swap(saved, m_temporaryData);
    m_targetIsTemporary = wasTemporary;
    // Removing the location makes the calls for later rows and paths return at the top, so the
    // first mark of the page decides.
    insertDataAtFlaggedLocation(PlungerPosition, scratch, true);
}

void PrintFile::addRasterLine(const PrintJobSettings &job, const PrintMachineInfo &machine, double x, double y,
                              const std::vector<unsigned char> &line, bool forward, const ProcessPtr &)
{
    const int type = machine.machineType;
    const bool rasterMode = PG::isStampOr3D(job.settings, type);
    const std::vector<unsigned char> data = PG::packBitsCompress(line);
    // A blank row does not make the page count as marked. The flag is tested first, which spares
    // the scan once a mark is known.
    if (!m_elementMarks.back() && std::any_of(line.begin(), line.end(), [](unsigned char b) { return b != 0; }))
        noteMark();
    checkRowForPlungerPosition(type, rasterMode, x, y, line);
    addPcl("*bM", rasterMode ? "7" : "2");
    addPcl("*pY", rounded(m_originDots.y() + y));
    addPcl("*pX", rounded(m_originDots.x() + x));
    // The unpacked length carries the direction in its sign: 120 bytes run backwards are sent as
    // -120. The length in *bW is the packed one and tells the machine how many raw bytes follow,
    // so it must match the data exactly.
    addPcl("*bA", QString::number(forward ? qint64(line.size()) : -qint64(line.size())));
    addPcl("*bW", QString::number(data.size()), data);
}

void PrintFile::endRasterProcess(const PrintJobSettings &, const PrintMachineInfo &machine,
                                 const ProcessPtr &process, int pageIndex)
{
    // Pushed before the tag is written, so the time appears once however many passes there are.
    pushTemporaryData();
    if (m_rasterTimeTagAllowed) {
        const bool carriesTime = process && process->processType() == 1 && !runTimeUnknown(machine.machineType);
        addPcl("&tE", QString::number(timeTagValue(process, pageIndex, machine.machineId, carriesTime)));
    }
}

// ---- vector processes -------------------------------------------------------------------

void PrintFile::beginVectors(const PrintJobSettings &job, const PrintMachineInfo &machine)
{
    const int type = machine.machineType;
    m_vectorPassWritten = false;
    if (driverSeries(type) == 0) {
        addHpglSetting("XS", job.settings, "vectorSpeedComp", "0", 0);
        addHpglSetting("XP", job.settings, "vectorPowerComp", "0", 0);
    }
    if (isType5or15(type)) {
        const SettingsMap &first = job.firstProcessSettings;
        const int laser = PG::laserType(first, machine.forcedLaserType);
        addHpgl("ZS", number(PG::vectorSpeed(job.settings, first, type, laser)));
        addHpgl("YP", number(PG::powerSetting("vectorPower", first, type)));
        addHpgl("XR", number(PG::frequencySetting("vectorFreq", first, type, machine.installedLasers)));
        addHpgl("WF", "0");
    }
}

void PrintFile::setVectorPen(const SettingsMap &jobMap, const SettingsMap &processMap, int type,
                             const LaserPairList &lasers)
{
    // With a single laser installed its name decides, 1 for Fiber and 0 for another; with none or
    // several the process's own setting does. The result goes into the speed calculation.
    int laser = 0;
    if (lasers.size() == 1)
        laser = lasers.first().first == QLatin1String("Fiber") ? 1 : 0;
    else
        laser = PG::laserType(processMap, QString());
    addHpgl("ZS", number(PG::vectorSpeed(jobMap, processMap, type, laser)));
    addHpgl("YP", number(PG::powerSetting("vectorPower", processMap, type)));
    addHpgl("YW", QString::number(
                      PG::limitWaveform(int(PG::nonNegativeSetting(processMap, "vectorPulse", "0").toDouble()), lasers)));
    addHpgl("XR", number(PG::frequencySetting("vectorFreq", processMap, type, lasers)));
}

void PrintFile::beginVectorProcess(const SettingsMap &jobMap, const SettingsMap &processMap, bool severalProcesses,
                                   int machineType, const QString &laserOverride, const LaserPairList &lasers,
                                   const QPointF &resolution, const QSizeF &pageExtent, bool skipped,
                                   bool firstOfKind, int processNumber)
{
    // Set again by the header, as for raster processes. Resolution and page extent travel with the
    // record because a held-back header needs them for setVectorScale later.
    m_vectorTimeTagAllowed = false;
    announceProcess({jobMap, processMap, severalProcesses ? 1 : 0, machineType, lasers, laserOverride, resolution,
                     pageExtent, processNumber},
                    skipped, firstOfKind, m_vectorHeaderPending, m_pendingVector,
                    &PrintFile::writeVectorProcessHeader);
}

void PrintFile::writeVectorProcessHeader(const PendingProcess &record)
{
    m_vectorTimeTagAllowed = true;
    const SettingsMap &p = record.processMap;
    const int type = record.machineType;
    const int k = PG::settingValue(p, "processType", "0").toInt();
    addHpgl("PI", QString::number(record.processNumber));
    addHpgl("ZL", pjlText(PG::laserTypeText(p, record.laserType)));
    writeFocusCommands(record.jobMap, p, record.severalProcesses != 0, type, false, !m_vectorPassWritten);
    addHpglSetting("WA", p, "airAssist", "0", 1);
    setVectorScale(record.resolution, record.tableSize, type);
    if (k == 2)
        setVectorPen(record.jobMap, p, type, record.lasers);
    // Process type 2 with optimizeVectorPasses on, which is the default, is written once whatever
    // its pass count: 3 passes give one copy of the data, and three with the setting off. Other
    // types repeat by their count.
    int passes = PG::settingValue(p, "passes", "1").toInt();
    if (k == 2 && PG::settingValue(p, "optimizeVectorPasses", "1").toInt() != 0)
        passes = 1;
    beginRepeatedData(passes);
    m_vectorPassWritten = true;
}

void PrintFile::setVectorScale(const QPointF &resolution, const QSizeF &extent, int machineType)
{
    const int series = driverSeries(machineType);
    if (series < 4 || series > 10)
        return;
    // An extent below 0.1 is raised to 0.1, so that neither IP nor SC gets an empty range. For 24
    // by 12 inches at 1000 dots per inch, IP runs to 24384 and 12192 plotter units of 1/1016 inch
    // and SC to 24000 and 12000, so one coordinate unit becomes one dot.
    const QSizeF s(std::max(0.1, extent.width()), std::max(0.1, extent.height()));
    const QSizeF dots(s.width() * resolution.x(), s.height() * resolution.y());
    addHpglValues4("IP", 0, 0, qRound(s.width() * 1016), qRound(s.height() * 1016));
    addHpglValues4("SC", 0, dots.width(), 0, dots.height());
    setResolution(int(resolution.x()));
}

void PrintFile::setHatchParameters(int type, const LaserPairList &lasers, const SettingsMap &settings,
                                   int hatchIndex, int hatchType, int laserType, double spacing, double angle,
                                   int passes, double speed, double power, double frequency, int waveform)
{
    // Series other than 4 and 8 get no hatch commands at all.
    const int series = driverSeries(type);
    if (series != 4 && series != 8)
        return;
    // The defaults are looked up as for a process of type 4, so the limits below fall back on
    // hatching values and not on those of another kind.
    const SettingsMap hatchProcess{{"processType", "4"}};
    auto defaultOf = [&](const char *key) { return PG::processDefault(key, hatchProcess, type).toDouble(); };
    addHpgl("HI", QString::number(hatchIndex));
    addHpgl("HT", QString::number(hatchType));
    addHpgl("HS", number(spacing));
    addHpgl("HA", number(angle));
    // The lines of a pattern are hatched once at least: a count below one
    // stored for it is sent as the one pass it gets.
    addHpgl("HP", QString::number(std::max(1, passes)));
    addHpgl("ZS", number(PG::limitHatchSpeed(speed, defaultOf("vectorSpeed"), type, int(PG::rotaryType(settings, type)),
                                             PG::rotaryDiameter(settings, type), laserType, hatchType, angle)));
    addHpgl("YP", number(PG::limitPower(power, defaultOf("vectorPower"), type)));
    addHpgl("YW", QString::number(PG::limitWaveform(waveform, lasers)));
    addHpgl("XR", number(PG::limitFrequency(frequency, defaultOf("vectorFreq"), type, lasers)));
}

void PrintFile::addVectorSegments(const PrintMachineInfo &machine, const BezierTools::Path &path,
                                  const ProcessPtr &, int, int)
{
    const QRectF bounds = path.boundingRect();
    // A path that is a single point is left out, but a straight line passes, since one of its
    // sides is not zero.
    if (bounds.width() == 0 && bounds.height() == 0)
        return;
    noteMark();
    // Read where they are (closed sections first, as the path lists them):
    // a copy of the sections copies every segment.
    const std::vector<BezierTools::PathSection> *parts[] = {&path.closedSections, &path.openSections};
    // Sections without segments are passed over, because the start point for the plunger is read
    // from the section that is drawn first.
    const auto firstDrawn = [&parts]() -> const BezierTools::PathSection * {
        for (const auto *sections : parts)
            for (const auto &section : *sections)
                if (!section.segments.empty())
                    return &section;
        return nullptr;
    };
    if (const BezierTools::PathSection *first = firstDrawn())
        writePlungerPosition(machine.machineType, first->start().x(), first->start().y());
    PathWriter writer(*this, m_originDots, Machine::typeAcceptsDecimalVectorPoints(mt(machine.machineType)));
    for (const auto *sections : parts) {
        for (const auto &section : *sections) {
            bool first = true;
            for (const BezierTools::PathSegment *segment : section.segments) {
                // A section may hold several subpaths. The pen is lifted at the start of each one,
                // or a line would be drawn across the gap between them.
                if (first || segment->startsSubpath)
                    writer.moveTo(segment->start());
                first = false;
                if (const auto *bezier = dynamic_cast<const BezierTools::Bezier *>(segment))
                    writer.curveTo(bezier->control1(), bezier->control2(), bezier->end());
                else
                    writer.lineTo(segment->end());
            }
        }
    }
}

void PrintFile::addVectorPath(const PrintMachineInfo &machine, const QPainterPath &path, const ProcessPtr &, int,
                              int)
{
    const QRectF bounds = path.boundingRect();
    // Like addVectorSegments, this leaves out a path without any size before the page is counted
    // as marked.
    if ((bounds.width() == 0 && bounds.height() == 0) || path.elementCount() == 0)
        return;
    noteMark();
    const QPainterPath::Element firstElement = path.elementAt(0);
    writePlungerPosition(machine.machineType, firstElement.x, firstElement.y);
    PathWriter writer(*this, m_originDots, Machine::typeAcceptsDecimalVectorPoints(mt(machine.machineType)));
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: writer.moveTo(e); break;
        case QPainterPath::LineToElement: writer.lineTo(e); break;
        case QPainterPath::CurveToElement:
            // Qt stores a curve as three elements: this one holds the first control point, the
            // next two the second control point and the end. The index moves past those two; a
            // curve cut short at the end of the path is not written.
            if (i + 2 < count) {
                writer.curveTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                i += 2;
            }
            break;
        default: break;
        }
    }
}

void PrintFile::endVectorProcess(const ProcessPtr &process, int pageIndex, int machineId)
{
    // As with raster data, the passes are copied first so that the tag follows them once.
    pushTemporaryData();
    if (m_vectorTimeTagAllowed) {
        const int kind = process ? process->processType() : 0;
        // Types 2 and 4 carry a time, unless the machine's run time cannot be estimated; otherwise
        // the tag is still written, with 0.
        const bool carriesTime = (kind == 2 || kind == 4) && !runTimeUnknown(m_machineType);
        addHpgl("TE", QString::number(timeTagValue(process, pageIndex, machineId, carriesTime)));
    }
}
