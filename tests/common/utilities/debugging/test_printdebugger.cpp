/*
 * Drives PrintDebugger through whole pages and checks the SVG files it leaves, the warnings it
 * logs and the history it keeps. The fixture supplies a private "debug.ini", an emptied set of
 * page files and a message handler that collects log output. A test writes the switches before it
 * constructs the debugger, then makes begin, write and end calls and reads the page text after
 * endPage. The switches decide which layers appear, while the sequence of calls stays the same.
 */
#include "common/utilities/debugging/printdebugger.h"

#include "common/utilities/common/file_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Qt takes a plain function as message handler, so collect() reaches the running test's list
// through this pointer. It is null outside a test, and collect() then drops the message.
QStringList *g_messages = nullptr;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug output is left out so that tests can compare the list exactly, or demand that it is
    // empty.
    if (g_messages && type != QtDebugMsg)
        g_messages->append(message);
}

// A working directory with the given "debug.ini", a clean data folder, and
// the warnings and criticals logged meanwhile.
class PrintDebuggerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        m_data = FileUtil::appDataDirectory(QString());
        m_data.mkpath(QStringLiteral("."));
        // Page files left by an earlier test could otherwise pass for output of this one.
        for (const QString &name : m_data.entryList(QStringList{QStringLiteral("print_*.svg")}, QDir::Files))
            m_data.remove(name);
        g_messages = &m_messages;
        m_handler = qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        // The handler is taken out and the pointer cleared because m_messages dies with the
        // fixture; a later message must not be appended to it.
        qInstallMessageHandler(m_handler);
        g_messages = nullptr;
        QDir::setCurrent(m_previous);
    }
    void writeIni(const QByteArray &content)
    {
        QFile file(m_dir.filePath(QStringLiteral("debug.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Gives an empty string when the page file cannot be opened, so a caller has to check for that
    // before it expects some text to be missing.
    QString pageText(int page) const
    {
        QFile file(m_data.absoluteFilePath(QStringLiteral("print_%1.svg").arg(page)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QString m_previous;
    QDir m_data;
    QStringList m_messages;
    QtMessageHandler m_handler = nullptr;
};

// The first part returns to its starting point and counts as closed; the second, begun by the
// second moveTo, stays open. The vector layer draws the two in different colours, so one path
// covers both cases.
QPainterPath squareAndPolyline()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(1, 0);
    path.lineTo(1, 1);
    path.lineTo(0, 0);
    path.moveTo(2, 2);
    path.lineTo(3, 3);
    return path;
}

// Makes the full sequence of calls for a page: scale, page, then each layer opened, written and
// closed before the next one. Layers are called whether or not they are switched on, which lets
// the tests show that those switched off stay silent and leave nothing in the file.
void runOnePage(Debug::PrintDebugger &debugger, int page)
{
    debugger.setScale(QPointF(1000, 1000));
    debugger.beginPage(page);
    debugger.beginEngraving(QRectF(0, 0, 100, 100), QPointF(100, 100), QStringLiteral("engrave"));
    debugger.writeEngravingLine(QByteArray(2, char(0xff)), 0, 0);
    debugger.endEngraving();
    debugger.beginVector(QPointF(1000, 1000), QStringLiteral("vector"));
    debugger.beginVectorTemplate();
    debugger.writeVectorPaths(squareAndPolyline(), QPainterPath(), QPainterPath());
    debugger.endVectorTemplate();
    debugger.writeVectorPath(squareAndPolyline());
    debugger.endVector();
    debugger.beginHatching(QPointF(1000, 1000), QStringLiteral("hatch"));
    debugger.writeHatchPath(squareAndPolyline());
    debugger.writeHatch(squareAndPolyline(), QStringLiteral("Hatching 1"), 2, 0.001, 45, 1);
    debugger.endHatching();
    debugger.endPage();
}

}

TEST_F(PrintDebuggerTest, WithoutSwitchesNothingIsWrittenOrLogged)
{
    // An old page serves as a marker: with no switch set, constructing the debugger must not clear
    // away earlier pages.
    QFile old(m_data.absoluteFilePath(QStringLiteral("print_7.svg")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    Debug::PrintDebugger debugger(false, true, 0, QSizeF(24, 12));
    runOnePage(debugger, 1);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(old.fileName()));
    EXPECT_FALSE(QFile::exists(m_data.absoluteFilePath(QStringLiteral("print_1.svg"))));
}

TEST_F(PrintDebuggerTest, VectorLayerDrawsPathsTableAndOrigin)
{
    writeIni("save_vector=1\nsave_vector_show_nodes=1\n");
    QFile old(m_data.absoluteFilePath(QStringLiteral("print_7.svg")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    Debug::PrintDebugger debugger(false, true, 0, QSizeF(24, 12));
    EXPECT_FALSE(QFile::exists(old.fileName())); // pages of the previous job are gone
    runOnePage(debugger, 3);
    // Hatch calls while the hatching layer is open, with that layer off: silent.
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();

    const QString svg = pageText(3);
    ASSERT_FALSE(svg.isEmpty());
    // The default margin of 0.25 is added on each side: 24 + 2 * 0.25 = 24.5 and 12 + 2 * 0.25 =
    // 12.5. The view box has 10000 units to the inch, so it starts at -2500 and is 245000 wide.
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"24.5in\" height=\"12.5in\" viewBox=\"-2500 -2500 245000 125000\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>vector</title>")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>vector-template</title>")));
    EXPECT_FALSE(svg.contains(QStringLiteral("<title>hatch</title>")));
    EXPECT_FALSE(svg.contains(QStringLiteral("<title>engrave</title>")));
    // The closed square (green) and the open polyline (dark green).
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#00ff00\" stroke-opacity=\"1\" stroke-width=\"0.5\" fill=\"#000000\" fill-opacity=\"0\" d=\"M 0 0 L 10 0 L 10 10 L 0 0\"")));
    // With 1000 given as scale and resolution, one path unit is 10000 / 1000 = 10 view units, so
    // the line from (2, 2) to (3, 3) runs from 20 20 to 30 30.
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#008000\" stroke-opacity=\"1\" stroke-width=\"0.5\" fill=\"#000000\" fill-opacity=\"0\" d=\"M 20 20 L 30 30\"")));
    // The node mark sits on the path point (1, 0), which is 10 0 in view units.
    EXPECT_TRUE(svg.contains(QStringLiteral("<ellipse vector-effect=\"non-scaling-stroke\" cx=\"10\" cy=\"0\" rx=\"2.5\" ry=\"2.5\"/>")));
    // Table outline and origin cross at opacity 0.2.
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#000000\" stroke-opacity=\"0.2\" stroke-width=\"3\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#ff00ff\" stroke-opacity=\"0.2\" stroke-width=\"5\"")));
    EXPECT_TRUE(svg.contains(QStringLiteral("d=\"M 0 0 L 240000 0 L 240000 120000 L 0 120000 L 0 0\"")));
    EXPECT_EQ(debugger.historyFolder().directory().entryList(QDir::Files).size(), 1);
}

// The machine model's origin comes through the hook the program fills in;
// the origin cross is drawn there (at the table corner without it).
TEST_F(PrintDebuggerTest, OriginCrossFollowsTheOriginHook)
{
    writeIni("save_vector=1\n");
    int askedType = -1;
    QSizeF askedTable;
    // The hook is static and outlives this test, while the lambda refers to local variables. It
    // therefore has to be taken out again before they go.
    Debug::PrintDebugger::setOriginOffsetSource([&](int machineType, const QSizeF &tableSize) {
        askedType = machineType;
        askedTable = tableSize;
        return QPointF(1, 2);
    });
    {
        Debug::PrintDebugger debugger(false, true, 13, QSizeF(24, 12));
        runOnePage(debugger, 1);
    }
    // An empty function removes the hook, which also prepares the second half, where the cross
    // falls back to the corner.
    Debug::PrintDebugger::setOriginOffsetSource({});
    EXPECT_EQ(askedType, 13);
    EXPECT_EQ(askedTable, QSizeF(24, 12));
    // The offset is applied with its sign reversed: (1, 2) puts the centre of the cross at -10000
    // -20000, with arms of 10000 units each way.
    EXPECT_TRUE(pageText(1).contains(QStringLiteral("d=\"M -20000 -20000 L 0 -20000 M -10000 -30000 L -10000 -10000\"")))
        << pageText(1).toStdString();

    Debug::PrintDebugger debugger(false, true, 13, QSizeF(24, 12));
    runOnePage(debugger, 2);
    EXPECT_TRUE(pageText(2).contains(QStringLiteral("d=\"M -10000 0 L 10000 0 M 0 -10000 L 0 10000\"")))
        << pageText(2).toStdString();
}

TEST_F(PrintDebuggerTest, LayerTestsWarn)
{
    writeIni("save_vector=1\nsave_engraving=1\n");
    Debug::PrintDebugger debugger(false, true, 0, QSizeF(24, 12));
    debugger.setScale(QPointF(1000, 1000));
    debugger.beginPage(0);
    debugger.beginEngraving(QRectF(0, 0, 10, 10), QPointF(100, 100), QStringLiteral("e"));
    // The engraving layer is the open one, so a vector write must be reported. The list is cleared
    // after each step, so each comparison sees just that step's message.
    debugger.writeVectorPath(squareAndPolyline());
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("PrintDebugger: layer not opened before write (1)")});
    m_messages.clear();
    // Opening a layer over one that is still open warns but goes ahead: of the two endVector calls
    // below, only the second finds nothing to close.
    debugger.beginVector(QPointF(1000, 1000), QStringLiteral("v"));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("PrintDebugger: Previous state not closed properly (1)")});
    m_messages.clear();
    debugger.endVector();
    debugger.endVector();
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("PrintDebugger: Tried to close state when no state is active")});
    m_messages.clear();
    debugger.endPage();
    // The engraving was never closed explicitly, yet its picture is in the page. Its 10 units at
    // scale 1000 make 100 view units.
    EXPECT_TRUE(pageText(0).contains(QStringLiteral("<image x=\"0\" y=\"0\" width=\"100\" height=\"100\" xlink:href=\"data:image/png;base64,")));
}

TEST_F(PrintDebuggerTest, PathDataAndHistoryFolderKeepsTenPages)
{
    QPainterPath path;
    path.moveTo(10, 20);
    path.lineTo(30, 40);
    path.cubicTo(1, 2, 3, 4, 5, 6);
    // QPainterPath stores a curve as three elements, a control point and two data points, which
    // have to come out as a single C command.
    EXPECT_EQ(Debug::PrintDebugger::svgPathData(path), QStringLiteral("M 10 20 L 30 40 C 1 2, 3 4, 5 6"));
    // Numbers keep six significant digits, so larger ones switch to exponent form and lose their
    // last digits.
    EXPECT_EQ(Debug::PrintDebugger::number(1234567), QStringLiteral("1.23457e+06"));

    writeIni("save_hatching=1\n");
    Debug::PrintDebugger debugger(true, true, 0, QSizeF(12, 12));
    const QDir history = debugger.historyFolder().directory();
    // Eleven pages are one more than the history keeps, so the last one forces a removal.
    for (int page = 0; page < 11; ++page) {
        runOnePage(debugger, page);
        QThread::msleep(5); // distinct time stamps and modification times
    }
    EXPECT_EQ(history.entryList(QDir::Files).size(), 10);
    EXPECT_TRUE(pageText(10).contains(QStringLiteral("<!--Spacing: 0.001-->")));
    EXPECT_TRUE(pageText(10).contains(QStringLiteral("<!--Name: Hatching 1-->")));
}
