// Untrusted drawings and stored queries: the SVG reader (and writing back
// what it read, which must then stay the same), the tag reader and the query
// reader must survive any input; the text a reading keeps, its pictures' runs
// held as the pictures, gives back every byte it was given.
#include "common/svg/query/serialize/nodequeryserializerxml.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/tag/tagreader.h"
#include "tests/common/svg/svgtestsupport.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
using SvgTestSupport::PlainTagReader;

// Undecodable images are logged to the application-data folder: keep that
// inside a private folder.
void isolateOnce()
{
    static QTemporaryDir dir;
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*=false");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    isolateOnce();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(bytes);
    doc->sourceData.share();
    if (doc->sourceData.text() != bytes || doc->sourceData.size() != bytes.size())
        std::abort();
    const QByteArray written = SvgCreator(doc).createSvg();
    auto again = std::make_shared<SvgDoc>();
    SvgParser(again).parse(written);
    // After one read-write the next changes nothing.
    const QByteArray rewritten = SvgCreator(again).createSvg();
    if (rewritten != written) {
        std::fprintf(stderr, "the second write differs:\n%s\n----\n%s\n", written.constData(), rewritten.constData());
        std::abort();
    }

    PlainTagReader tags(bytes);
    tags.parse();
    if (tags.rootTag())
        tags.rootTag()->serialize(QString());

    NodeQuerySerializerXml queries;
    queries.deserialize(QString::fromUtf8(bytes));
    return 0;
}
