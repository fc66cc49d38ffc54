// Documents printed into the suite that Ghostscript can draw only in part
// (a PDF cut short inside a picture or on its second page, a whole PDF of a
// picture whose data ends early), and a document
// that writes text without end while it runs, taken in by the intake as it
// runs the converter. A document drawn in part is stored with what was drawn
// and the operator is told, or refused and told when nothing was drawn;
// never stored in part in silence. The converter's memory stays bounded
// however much its steps say.
#include "dashboard/ghostscript/converterlimits.h"
#include "dashboard/ghostscript/stepmessages.h"
#include "dashboard/gsmanager.h"

#include "tests/support/eventually.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <sys/resource.h>

namespace {

QString converterFolder()
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/");
}

// A PDF of the given object bodies (object 1 the catalog), with its
// cross-reference table.
QByteArray pdfOf(const std::vector<QByteArray> &objects)
{
    QByteArray out = "%PDF-1.5\n";
    std::vector<int> at;
    for (size_t i = 0; i < objects.size(); ++i) {
        at.push_back(out.size());
        out += QByteArray::number(int(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int table = out.size();
    out += "xref\n0 " + QByteArray::number(int(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int offset : at)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return out + "trailer\n<< /Size " + QByteArray::number(int(objects.size() + 1))
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
}

QByteArray streamOf(const QByteArray &dictionary, const QByteArray &data)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
           + "\nendstream";
}

// A grey picture of 64 x 64 pixels of noise, deflated (noise does not
// shrink: its stream is some 4 kB long); with `cutShort`, its data ends
// early where the file goes on whole.
QByteArray noisePicture(bool cutShort)
{
    QByteArray pixels(64 * 64, '\0');
    quint32 x = 7;
    for (char &c : pixels) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    // Qt's compression is a zlib stream after four bytes of length.
    QByteArray deflated = qCompress(pixels).mid(4);
    if (cutShort)
        deflated.chop(deflated.size() / 2);
    return streamOf("/Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceGray "
                    "/BitsPerComponent 8 /Filter /FlateDecode",
                    deflated);
}

// Pages of 4 x 3 inches: a square on each, and beside the square of the
// last page the picture, whose object comes last in the file.
QByteArray squaresAndAPicture(int pages, bool pictureCutShort = false)
{
    const QByteArray square = "0 g 20 20 60 60 re f";
    QByteArray kids;
    for (int p = 0; p < pages; ++p)
        kids += QByteArray::number(3 + 2 * p) + " 0 R ";
    const int picture = 3 + 2 * pages;
    std::vector<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                    "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>"};
    for (int p = 0; p < pages; ++p) {
        const bool last = p == pages - 1;
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 288 216] "
                          + (last ? "/Resources << /XObject << /I " + QByteArray::number(picture) + " 0 R >> >> "
                                  : QByteArray())
                          + "/Contents " + QByteArray::number(4 + 2 * p) + " 0 R >>");
        objects.push_back(streamOf({}, last ? square + " q 100 0 0 100 120 20 cm /I Do Q" : square));
    }
    objects.push_back(noisePicture(pictureCutShort));
    return pdfOf(objects);
}

// The file cut short half way through the picture's data.
QByteArray cutInThePicture(const QByteArray &pdf)
{
    const int picture = pdf.lastIndexOf("stream\n", pdf.lastIndexOf("endstream") - 1);
    EXPECT_GT(picture, 0);
    return pdf.left(picture + 2000);
}

QString writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return f.fileName();
}

struct Damaged {
    const char *name;
    QByteArray (*document)();
    int pagesKept; // 0: refused
    int squaresKept;
    bool told;
};

class ImportsDamaged : public ::testing::TestWithParam<Damaged>
{
protected:
    void SetUp() override { GSManager::setGhostscriptFolder(converterFolder()); }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }
    QTemporaryDir dir;
};

} // namespace

// The intake runs the converter on the document: a document Ghostscript
// drew in part is stored as far as it was drawn and the operator is told
// the rest may be missing, or, when it drew nothing, refused and told (each
// was stored as if whole: a blank page, a blank second page, a picture
// made up in part).
TEST_P(ImportsDamaged, AreStoredAsFarAsDrawnAndTold)
{
    const Damaged &c = GetParam();
    GSManager gs(QString::fromLatin1(c.name), writeFile(QDir(dir.path()), QStringLiteral("job.pdf"), c.document()));
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        terminated(&gs, &GSManager::signal_terminateJob), warnings(&gs, &GSManager::signal_warning),
        errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_EVENTUALLY(finished.size() + terminated.size() > 0, 120000);
    EXPECT_EQ(finished.size(), c.pagesKept > 0 ? 1 : 0);
    ASSERT_EQ(ready.size(), c.pagesKept > 0 ? 1 : 0);
    if (c.pagesKept > 0) {
        const QByteArray svg = ready[0][1].toByteArray();
        EXPECT_EQ(svg.count("<page "), c.pagesKept) << svg.left(2000).toStdString();
        EXPECT_EQ(svg.count("<path"), c.squaresKept) << "the squares drawn";
        EXPECT_EQ(errors.size(), 0);
        ASSERT_EQ(warnings.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(warnings[0][1].toString().contains(QStringLiteral("the rest of it may be missing")))
                << warnings[0][1].toString().toStdString();
        }
    } else {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0][1].toString().contains(QStringLiteral("could not be converted")))
            << errors[0][1].toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ImportsDamaged,
    ::testing::Values(Damaged{"WholeOnePage", [] { return squaresAndAPicture(1); }, 1, 1, false},
                      Damaged{"WholeTwoPages", [] { return squaresAndAPicture(2); }, 2, 2, false},
                      Damaged{"PictureCutShort", [] { return cutInThePicture(squaresAndAPicture(1)); }, 0, 0, true},
                      Damaged{"SecondPageCutShort", [] { return cutInThePicture(squaresAndAPicture(2)); }, 2, 1, true},
                      Damaged{"PictureDataCutShort", [] { return squaresAndAPicture(1, true); }, 1, 1, true}),
    [](const ::testing::TestParamInfo<Damaged> &info) { return std::string(info.param.name); });

namespace {

// The converter started with its address space bounded, as a small machine
// bounds it: the bound is set by a program that then becomes the converter,
// so that the converter and every step it starts have it from their first
// moment.
void startBounded(QProcess &p, rlim_t bytes, const QString &program, const QStringList &arguments)
{
    p.start(QStringLiteral("prlimit"),
            QStringList{QStringLiteral("--as=%1:%1").arg(quint64(bytes)), QStringLiteral("--"), program} + arguments);
}

} // namespace

// A document that draws a page and then writes text without end (as a
// PostScript program left printing in a loop): the converter keeps only the
// start and end of what Ghostscript says, so it runs to its time limit within
// a gigabyte and says why it ended (it kept every byte, some 200 MB a second,
// and died of want of memory).
TEST(ImportsChatty, AJobThatWritesWithoutEndEndsAtTheTimeLimitInBoundedMemory)
{
    QTemporaryDir dir;
    const QString file = writeFile(QDir(dir.path()), QStringLiteral("chatty.ps"),
                                   "%!PS\n<< /PageSize [288 216] >> setpagedevice\n20 20 60 60 rectfill showpage\n"
                                   "/s 65536 string def { s print } loop\n");
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QStringLiteral("15"));
    p.setProcessEnvironment(env);
    startBounded(p, rlim_t(1) << 30, converterFolder() + QStringLiteral("gswin64c"),
                 {QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                  QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"), QStringLiteral("-r1200"),
                  QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"), QStringLiteral("-sstdout=nul"),
                  QStringLiteral("-f"), file});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The converter itself runs with the bound (once the program that set
    // it has become the converter).
    const QString process = QStringLiteral("/proc/%1/").arg(p.processId());
    QByteArray limits;
    const auto boundRuns = [&] {
        QFile file(process + QStringLiteral("limits"));
        return QFileInfo(process + QStringLiteral("exe")).symLinkTarget().endsWith(QStringLiteral("gswin64c"))
               && file.open(QIODevice::ReadOnly) && !(limits = file.readAll()).isEmpty();
    };
    ASSERT_EVENTUALLY(boundRuns(), 10000);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Max address space\\s+1073741824\\s+1073741824"))
                    .match(QString::fromLatin1(limits))
                    .hasMatch())
        << limits.toStdString();
    ASSERT_TRUE(p.waitForFinished(120000));
    const QByteArray said = p.readAllStandardError();
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << said.right(2000).toStdString();
    EXPECT_EQ(p.exitCode(), ConverterLimits::kTimeLimitExitCode) << said.right(2000).toStdString();
    EXPECT_TRUE(said.contains("exceeded the time limit")) << said.right(2000).toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

// What a step says, taken in reads of every size: the mark is found wherever
// the reads cut it, and the first and last kilobytes are those said.
TEST(ImportsStepMessages, TheMarkIsFoundWhereverTheReadsCutIt)
{
    const QByteArray said = QByteArray(5000, 'a') + "   **** Error: Page drawing error occurred." + QByteArray(3000, 'z');
    for (int size : {1, 2, 7, 11, 100, 4096, 9000}) {
        SCOPED_TRACE(size);
        StepMessages m(QByteArrayLiteral("**** Error:"));
        for (int at = 0; at < said.size(); at += size)
            m.take(said.mid(at, size));
        EXPECT_TRUE(m.sawMark());
        EXPECT_EQ(m.first(), said.left(StepMessages::kKeptBytes));
        EXPECT_EQ(m.last(), said.right(StepMessages::kKeptBytes));
    }
    StepMessages quiet(QByteArrayLiteral("**** Error:"));
    quiet.take("**** Err");
    quiet.take("or but not the mark: **** Warning:");
    EXPECT_FALSE(quiet.sawMark());
}
