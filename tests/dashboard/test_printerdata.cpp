// Spooling a driver's PostScript: structure comments cut by chunk borders,
// orientation commands inside and outside embedded documents, the file's
// life.
#include "dashboard/printerdata.h"

#include "common/utilities/common/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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

QByteArray fixture(const QString &name)
{
    QFile f(qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Splits data into chunks of one size.
QList<QByteArray> chunks(const QByteArray &data, int size)
{
    QList<QByteArray> out;
    for (int at = 0; at < data.size(); at += size)
        out << data.mid(at, size);
    return out;
}

struct Spooled {
    QByteArray bytes;
    QString title;
    QString documents; // each as start-end, eps, closed
};

Spooled spoolInChunks(const QByteArray &data, int size, const QString &id)
{
    PrinterData p(id, Machine::SORVEK_32, QSizeF());
    Spooled s;
    s.bytes = spool(p, size > 0 ? chunks(data, size) : QList<QByteArray>{data});
    s.title = p.title();
    for (const auto &d : p.documents())
        s.documents += QStringLiteral("%1-%2%3%4 ").arg(d->start).arg(d->end).arg(d->eps ? " eps" : "").arg(d->closed ? " closed" : "");
    return s;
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

// The sender record beside a taken spool file keeps the sender's token, the
// copies asked (collated, or of the data given again whole) and the name its scheduler showed (line feeds, letters
// outside ASCII, a percent sign), and reads back a record of an earlier
// version (the token alone) as a job of one copy without a name.
TEST(PrinterData, TheSenderRecordKeepsTheTokenCopiesAndName)
{
    const QString name = QStringLiteral("Line one\nline two \u00e9\u4e00 100% done");
    PrinterData job(QStringLiteral("7"), Machine::SORVEK_32, QSizeF());
    job.setSenderToken("42.0123456789abcdef0123456789abcdef-run");
    job.setCopies(3, true);
    job.setSenderName(name);
    spool(job, {"%PDF-1.4\n"});
    ASSERT_TRUE(job.markTaken(QStringLiteral("taken_record.ps")));
    PrinterData::SenderRecord record = PrinterData::senderRecordOfSpoolFile(job.filePath());
    EXPECT_EQ(record.token.toStdString(), "42.0123456789abcdef0123456789abcdef-run");
    EXPECT_EQ(record.copies, 3);
    EXPECT_TRUE(record.collated);
    EXPECT_EQ(record.name, name);
    EXPECT_FALSE(record.wholeData);
    EXPECT_EQ(PrinterData::senderTokenOfSpoolFile(job.filePath()).toStdString(),
              "42.0123456789abcdef0123456789abcdef-run");

    // Copies of the data given again whole (a file printed raw) are kept as
    // such: taken in again, it is converted in its own copies each time.
    PrinterData raw(QStringLiteral("8"), Machine::SORVEK_32, QSizeF());
    raw.setSenderToken("43-run");
    raw.setCopies(2, false, true);
    spool(raw, {"%!PS\n"});
    ASSERT_TRUE(raw.markTaken(QStringLiteral("taken_raw.ps")));
    record = PrinterData::senderRecordOfSpoolFile(raw.filePath());
    EXPECT_EQ(record.copies, 2);
    EXPECT_TRUE(record.collated);
    EXPECT_TRUE(record.wholeData);

    QFile earlier(PrinterData::senderRecordPath(job.filePath()));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    earlier.write("8100-1-aa");
    earlier.close();
    record = PrinterData::senderRecordOfSpoolFile(job.filePath());
    EXPECT_EQ(record.token.toStdString(), "8100-1-aa");
    EXPECT_EQ(record.copies, 1);
    EXPECT_FALSE(record.collated);
    EXPECT_TRUE(record.name.isEmpty());
}

// Every input of the intake corpus, and a few made here, give the same spool
// file, title and documents whole and in chunks of 1, 7 and 4096 bytes.
TEST(PrinterData, ChunkBordersChangeNothing)
{
    QMap<QString, QByteArray> inputs;
    const QDir corpus(qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake"));
    for (const QString &name : corpus.entryList(QDir::Files))
        inputs[name] = fixture(name);
    ASSERT_GE(inputs.size(), 9);
    inputs["title at the end of a CR LF line"] = "%!PS\r\n%%Title: Quarterly\r\nshowpage\r\n";
    inputs["orientation value long"] = "%%ViewingOrientation: 0 1 -1 00000\n%%ViewingOrientation: 0 1 -1 05\n";
    inputs["comments inside comments"] = "%%BeginDocument: %%ViewingOrientation: 0 1 -1 %%BeginDocument: x.eps\n"
                                         "%%ViewingOrientation: 1 0 0 1 \n%%EndDocument%%EndDocument\n";
    for (auto i = inputs.cbegin(); i != inputs.cend(); ++i) {
        const Spooled whole = spoolInChunks(i.value(), 0, QStringLiteral("whole"));
        for (int size : {1, 7, 4096}) {
            const Spooled cut = spoolInChunks(i.value(), size, QStringLiteral("cut%1").arg(size));
            EXPECT_TRUE(cut.bytes == whole.bytes) << i.key().toStdString() << " in chunks of " << size;
            EXPECT_EQ(cut.title, whole.title) << i.key().toStdString() << " in chunks of " << size;
            EXPECT_EQ(cut.documents, whole.documents) << i.key().toStdString() << " in chunks of " << size;
        }
    }
}

// Comments after NUL bytes and binary data are read like any others: the
// orientation command goes in and the title is found (before, the scan read
// the data as text that ended at the first NUL).
TEST(PrinterData, NulBytesAndBinaryDataHideNoComment)
{
    for (const char *name : {"eps-with-binary-header.ps", "nul-in-header.ps", "eps-without-nul.ps"}) {
        const QByteArray in = fixture(QLatin1String(name));
        QByteArray expected = in;
        const QByteArray comment = "%%ViewingOrientation: 0 1 -1 0";
        expected.insert(in.indexOf(comment) + comment.size(), kLandscape);
        const Spooled s = spoolInChunks(in, 0, QStringLiteral("nul"));
        EXPECT_TRUE(s.bytes == expected) << name;
        EXPECT_EQ(s.title, QStringLiteral("Landscape job")) << name;
    }
    // A document's end inside an unfinished document line ends the first
    // document once.
    const Spooled twice = spoolInChunks(fixture(QStringLiteral("ps-enddocument-counted-twice.bin")), 1, "twice");
    EXPECT_EQ(twice.documents.toStdString(), "7-73 closed 30-30 ");
}

// A title in the string form is what PostScript reads from that string:
// Ghostscript prints each string, escapes and all.
TEST(PrinterData, TitleStringsReadAsPostScriptReadsThem)
{
    const QByteArray strings[] = {"(Gr\\303\\274\\303\\237e \\346\\227\\245\\346\\234\\254)",
                                  "(tab\\there\\nnewline \\r\\b\\f)",
                                  "(short \\101\\60x \\1010 \\7 overflow \\501)",
                                  "(dropped \\e\\q and kept \\\\ \\( \\))",
                                  "(nested (pair) and \\(lone)",
                                  "(a/b \"quoted\" 'single' 100%)"};
    for (const QByteArray &string : strings) {
        QProcess gs;
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNODISPLAY"), QStringLiteral("-dBATCH"),
                                        QStringLiteral("-dNOPAUSE"), QStringLiteral("-c"),
                                        QString::fromLatin1(string + " print")});
        ASSERT_TRUE(gs.waitForFinished(30000));
        ASSERT_EQ(gs.exitCode(), 0) << string.toStdString() << gs.readAllStandardError().toStdString();
        const QByteArray read = gs.readAllStandardOutput();
        EXPECT_EQ(PrinterData::titleFromComment(string).toUtf8().toStdString(), read.toStdString())
            << string.toStdString();
    }
}

struct TitleCase {
    const char *name;
    QByteArray input;
    QString title;
};

class PrinterDataTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PrinterDataTitle, IsTheCommentsText)
{
    EXPECT_EQ(spoolInChunks(GetParam().input, 0, QStringLiteral("title")).title, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterDataTitle,
    ::testing::Values(
        TitleCase{"Plain", "%%Title: owl.ps\n", "owl.ps"},
        TitleCase{"CrLf", "%%Title: owl.ps\r\n", "owl.ps"},
        TitleCase{"Parentheses", "%%Title: (owl.ps)\n", "owl.ps"},
        TitleCase{"ParenthesesEscaped", "%%Title: (a \\(b\\) c\\\\d)\r\n", "a (b) c\\d"},
        // The names "a) and (b" and "a) (b" as CUPS writes them.
        TitleCase{"ClosesBeforeItOpensAgain", "%%Title: (a) and (b)\n", "a) and (b"},
        TitleCase{"LoneParenthesesOfAName", "%%Title: (a) (b)\r\n", "a) (b"},
        TitleCase{"TextAfterAString", "%%Title: (a) notes\n", "(a) notes"},
        TitleCase{"Nested", "%%Title: (a (b) c)\n", "a (b) c"},
        TitleCase{"OnlyOpening", "%%Title: (owl.ps\n", "(owl.ps"},
        // As CUPS writes a job's name: a lone parenthesis of the name is
        // not escaped, the bytes outside ASCII are.
        TitleCase{"LoneClosingUnescaped", "%%Title: ((a) and ) one)\n", "(a) and ) one"},
        TitleCase{"LoneOpeningWrapped", "%%Title: (x (y)\n", "x (y"},
        TitleCase{"OctalOutsideAscii", "%%Title: (Gr\\303\\274\\303\\237e)\n", QStringLiteral("Gr\u00fc\u00dfe")},
        TitleCase{"Utf8", "%%Title: K\xc3\xa4" "fer\n", QStringLiteral("K\u00e4fer")},
        // Older drivers write the title in their code page, not UTF-8.
        TitleCase{"Latin1", "%%Title: K\xe4" "fer \x80 5\n", QStringLiteral("K\u00e4fer \u20ac 5")},
        TitleCase{"Latin1Octal", "%%Title: (Caf\\351)\n", QStringLiteral("Caf\u00e9")},
        TitleCase{"NulInside", QByteArray("%%Title: a\0b\n", 13), QString::fromUtf8("a\0b", 3)},
        TitleCase{"NeverEnded", "%%Title: owl.ps", ""},
        TitleCase{"LongIsCut", "%%Title: " + QByteArray(10000, 'x') + "\n",
                  QString(PrinterData::kMaximumTitleBytes, QLatin1Char('x'))},
        // Cut within a letter of three bytes: the letters before it stay.
        TitleCase{"LongIsCutBeforeASplitLetter", "%%Title: " + QByteArray("\xe6\x97\xa5").repeated(2000) + "\n",
                  QString(PrinterData::kMaximumTitleBytes / 3, QChar(0x65e5))},
        // A string cut before its end: its text as far as the cut, without
        // the parenthesis it opens with and without the escape the cut split.
        TitleCase{"LongStringIsReadUpToTheCut",
                  "%%Title: (" + QByteArray("a\\\\b \\303\\274 ").repeated(400) + ")\n",
                  QStringLiteral("a\\b \u00fc ").repeated(292) + QStringLiteral("a\\b ")},
        TitleCase{"LongStringCutInAnOctalEscape",
                  "%%Title: (" + QByteArray(4090, 'x') + "\\303\\274)\n",
                  QString(4090, QLatin1Char('x'))}),
    [](const ::testing::TestParamInfo<TitleCase> &i) { return std::string(i.param.name); });
