#include "common/svg/tag/tagwriter.h"

TagWriter::TagWriter(const std::shared_ptr<Tag> &root)
    : root(root)
{
    if (root)
        tagStack.push_back(root);
    else
        suppressed = true;
}

TagWriter::TagWriter(const QString &rootName)
    : TagWriter(Tag::make_tag(nullptr, rootName, false, {}))
{
}

bool TagWriter::writeStartElement(const QString &name)
{
    auto tag = createTag(name, currentTag());
    if (!tag) {
        suppressed = true;
        return false;
    }
    tagStack.push_back(tag);
    return true;
}

void TagWriter::writeEndElement()
{
    if (suppressed) {
        suppressed = false;
        return;
    }
    if (!tagStack.isEmpty())
        tagStack.pop_back();
}

void TagWriter::writeAttribute(const QString &name, const QString &value)
{
    if (suppressed || tagStack.isEmpty())
        return;
    tagStack.back()->setAttribute(name, value);
}

void TagWriter::writeAttribute(const QString &name, int value)
{
    writeAttribute(name, QString::number(value, 10));
}

void TagWriter::writeAttribute(const QString &name, double value)
{
    writeAttribute(name, numberText(value));
}

std::shared_ptr<Tag> TagWriter::createTag(const QString &name, const std::shared_ptr<Tag> &parent)
{
    return Tag::make_tag(parent, name, false, {});
}

QByteArray TagWriter::toByteArray() const
{
    return root ? root->serialize(QString()) : QByteArray();
}
