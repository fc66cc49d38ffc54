#pragma once

// Helpers shared by the SVG tests and the SVG fuzz target.
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/tag/tagreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <memory>

namespace SvgTestSupport {

inline std::shared_ptr<SvgDoc> read(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(svg);
    return doc;
}

inline QByteArray write(const std::shared_ptr<SvgDoc> &doc)
{
    return SvgCreator(doc).createSvg();
}

// Content inside a stored drawing's root, page set and page.
inline QByteArray wrap(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"24in\" "
           "height=\"12in\" viewBox=\"0 0 1728 864\"><pageSet><page>"
        + content + "</page></pageSet></svg>";
}

inline QByteArray pngBytes(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A tag reader that keeps every element as it is.
class PlainTagReader : public TagReader {
public:
    using TagReader::TagReader;

protected:
    void beginParse() override {}
    void processCurrentTag(std::shared_ptr<Tag>) override {}
};

} // namespace SvgTestSupport
