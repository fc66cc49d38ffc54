#include "common/svg/tag/tagwriter.h"

#include <charconv>
#include <cmath>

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

void TagWriter::appendNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out.append(QString::number(value, 'g', 6).toLatin1());
        return;
    }
    if (value == 0.0) {
        out.append('0'); // also for -0, as Qt writes it
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, int(result.ptr - buffer));
}

QString TagWriter::numberText(double value)
{
    QByteArray text;
    appendNumber(text, value);
    return QString::fromLatin1(text);
}
