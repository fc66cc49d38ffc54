/*
 * Prepares an SVG root element and gathers definitions under a single defs element, made on first
 * demand. Both constructors run setUp, and createTag and addDef share the defs pointer, so
 * whichever needs it first decides where a streaming writer prints it.
 */
#include "common/svg/svgwriter.h"

SvgWriter::SvgWriter()
    : TagWriter(QStringLiteral("svg"))
{
    setUp();
}

SvgWriter::SvgWriter(const std::shared_ptr<Tag> &root)
    : TagWriter(root)
{
    setUp();
}

void SvgWriter::setUp()
{
    defs.reset();
    versionMajor = 1;
    versionMinor = 2;
    if (!root)
        return;
    root->setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    root->setAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"));
    root->setAttribute(QStringLiteral("version"), QStringLiteral("%1.%2").arg(versionMajor).arg(versionMinor));
}

std::shared_ptr<Tag> SvgWriter::createTag(const QString &name, const std::shared_ptr<Tag> &parent)
{
    const bool isDefs = name == QLatin1String("defs");
    // A second defs is refused with null, which makes writeStartElement return false.
    if (isDefs && defs)
        return nullptr;
    auto tag = TagWriter::createTag(name, parent);
    if (isDefs) {
        defs = tag;
        holdTag(tag, false);
    }
    return tag;
}

QString SvgWriter::addDef(const std::shared_ptr<Tag> &tag)
{
    if (!defs) {
        defs = Tag::make_tag(root, QStringLiteral("defs"), true, {});
        holdTag(defs, true);
    }
    // The count is read before the tag is attached, so the first one in an empty defs gets def0.
    const QString id = QStringLiteral("def%1").arg(defs->children.size());
    tag->setAttribute(QStringLiteral("id"), id);
    tag->setParent(defs, false);
    return id;
}
