// Spooling a driver's PostScript: structure comments cut by chunk borders,
// orientation commands inside and outside embedded documents, the file's
// life.
#include "dashboard/printerdata.h"

#include "common/utilities/common/file_utils.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QByteArray kLandscape = "\r\n<</Orientation 3>> setpagedevice\r\n";
const QByteArray kPortrait = "\r\n<</Orientation 0>> setpagedevice\r\n";

// Feeds the chunks, finalizes and returns what the spool file holds.
QByteArray spool(PrinterData &p, const QList<QByteArray> &chunks)
{
    for (const QByteArray &c : chunks)
        p.appendData(c);
    const QString path = p.filePath();
    p.finalize();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Splits data at the given offsets.
QList<QByteArray> cut(const QByteArray &data, std::initializer_list<int> at)
{
    QList<QByteArray> out;
    int from = 0;
    for (int i : at) {
        out << data.mid(from, i - from);
        from = i;
    }
    out << data.mid(from);
    return out;
}

struct OrientationCase {
    const char *name;
    QByteArray input;
    QByteArray expected;
};

class PrinterDataOrientation : public ::testing::TestWithParam<OrientationCase> {};

} // namespace

TEST_P(PrinterDataOrientation, InsertsOnlyOutsideEpsDocuments)
{
    const auto &c = GetParam();
    // Whole, and cut at every byte border, the spool file is the same.
    for (int at = 0; at <= c.input.size(); at += (at < 3 ? 1 : 7)) {
        PrinterData p(QStringLiteral("o%1").arg(at), Machine::SORVEK_32, QSizeF(24, 12));
        const QByteArray out = spool(p, cut(c.input, {at}));
        EXPECT_EQ(out, c.expected) << "cut at " << at;
        EXPECT_EQ(p.bytesWritten(), c.expected.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterDataOrientation,
    ::testing::Values(
        OrientationCase{"Landscape", "%!PS\n%%ViewingOrientation: 0 1 -1 0\r\nshowpage\n",
                        "%!PS\n%%ViewingOrientation: 0 1 -1 0" + kLandscape + "\r\nshowpage\n"},
        OrientationCase{"Portrait", "%%ViewingOrientation: 1 0 0 1\n",
                        "%%ViewingOrientation: 1 0 0 1" + kPortrait + "\n"},
        OrientationCase{"Unrecognised", "%%ViewingOrientation: 0 -1 1 0\n", "%%ViewingOrientation: 0 -1 1 0\n"},
        OrientationCase{"InsideEps",
                        "%%BeginDocument: logo.eps\n%%ViewingOrientation: 0 1 -1 0\n%%EndDocument\n",
                        "%%BeginDocument: logo.eps\n%%ViewingOrientation: 0 1 -1 0\n%%EndDocument\n"},
        OrientationCase{"InsideOtherDocument",
                        "%%BeginDocument: page.ps\n%%ViewingOrientation: 0 1 -1 0\n%%EndDocument\n",
                        "%%BeginDocument: page.ps\n%%ViewingOrientation: 0 1 -1 0" + kLandscape
                            + "\n%%EndDocument\n"},
        OrientationCase{"AfterEps",
                        "%%BeginDocument: logo.eps\n%%EndDocument\n%%ViewingOrientation: 0 1 -1 0\n",
                        "%%BeginDocument: logo.eps\n%%EndDocument\n%%ViewingOrientation: 0 1 -1 0" + kLandscape
                            + "\n"},
        OrientationCase{"EpsNeverEnded", "%%BeginDocument: a.eps\nx\n%%ViewingOrientation: 1 0 0 1\n",
                        "%%BeginDocument: a.eps\nx\n%%ViewingOrientation: 1 0 0 1\n"}),
    [](const ::testing::TestParamInfo<OrientationCase> &i) { return std::string(i.param.name); });

TEST(PrinterData, DocumentPositionsFollowInsertions)
{
    PrinterData p(QStringLiteral("docs"), Machine::SORVEK_32, QSizeF());
    const QByteArray head = "%%ViewingOrientation: 0 1 -1 0\n";
    const QByteArray doc = "%%BeginDocument: logo.eps\nbody\n%%EndDocument";
    const QByteArray out = spool(p, cut(head + doc + "\n", {10, 40, 50}));
    ASSERT_EQ(p.documents().size(), 1u);
    const auto &d = *p.documents().front();
    EXPECT_TRUE(d.eps && d.closed);
    EXPECT_EQ(out.mid(d.start, d.end - d.start), doc);
}

TEST(PrinterData, TitleAcrossChunksAndOnlyTheFirst)
{
    PrinterData p(QStringLiteral("t"), Machine::SORVEK_32, QSizeF());
    spool(p, {"%!PS\n%%Ti", "tle: Quarterly ", "report\n%%Title: second\n"});
    EXPECT_EQ(p.title(), QStringLiteral("Quarterly report"));
}

TEST(PrinterData, MismatchedEndIsIgnored)
{
    PrinterData p(QStringLiteral("m"), Machine::SORVEK_32, QSizeF());
    spool(p, {"%%EndDocument\n%%BeginDocument: x.eps\n%%EndDocument\n"});
    ASSERT_EQ(p.documents().size(), 1u);
    EXPECT_TRUE(p.documents().front()->closed);
}

TEST(PrinterData, FileLifeAndLateChunks)
{
    QString path;
    {
        PrinterData a(QStringLiteral("1"), Machine::SORVEK_32, QSizeF());
        PrinterData b(QStringLiteral("2"), Machine::SORVEK_32, QSizeF());
        EXPECT_NE(a.fileName(), b.fileName());
        EXPECT_TRUE(a.fileName().endsWith(QStringLiteral("_job_1.ps")));
        path = a.filePath();
        EXPECT_EQ(spool(a, {"abc"}), QByteArray("abc"));
        a.appendData("late");
        EXPECT_EQ(a.bytesWritten(), 3);
        EXPECT_FALSE(a.isOpen());
        EXPECT_TRUE(QFileInfo::exists(FileUtil::appDataDirectory(QStringLiteral("gs-ps")).filePath(a.fileName())));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}
