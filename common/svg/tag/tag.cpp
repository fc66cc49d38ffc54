#include "common/svg/tag/tag.h"

#include <QDebug>

Tag::Tag(const QString &name, const QMap<QString, QString> &attributes)
    : name(name), attributes(attributes)
{
}

std::shared_ptr<Tag> Tag::make_tag(const std::shared_ptr<Tag> &parent, const QString &name, bool prepend,
                                   const QMap<QString, QString> &attributes)
{
    struct MakeShared : Tag {
        MakeShared(const QString &n, const QMap<QString, QString> &a) : Tag(n, a) {}
    };
    std::shared_ptr<Tag> tag = std::make_shared<MakeShared>(name, attributes);
    tag->setParent(parent, prepend);
    return tag;
}

void Tag::setParent(const std::shared_ptr<Tag> &newParent, bool prepend)
{
    std::shared_ptr<Tag> self = shared_from_this();
    if (auto old = parent.lock())
        old->children.removeAll(self);
    parent = newParent;
    if (!newParent)
        return;
    auto locked = parent.lock();
    if (!locked) {
        qWarning() << "Parent is nullptr or shared pointer expired";
        return;
    }
    if (prepend)
        locked->children.prepend(self);
    else
        locked->children.append(self);
}

void Tag::setAttribute(const QString &attrName, const QString &value)
{
    attributes.insert(attrName, value);
}

void Tag::appendToAttribute(const QString &attrName, const QString &text)
{
    attributes[attrName].append(text);
}

void Tag::prependToAttribute(const QString &attrName, const QString &text)
{
    attributes[attrName].prepend(text);
}

QString Tag::attribute(const QString &attrName) const
{
    return attributes.value(attrName);
}

void Tag::removeAttribute(const QString &attrName)
{
    attributes.remove(attrName);
}

void Tag::renameAttribute(const QString &oldName, const QString &newName)
{
    const QString value = attributes.value(oldName);
    attributes.insert(newName, value);
    attributes.remove(oldName);
}

namespace {
// Attribute values escape the markup characters, and also tab, carriage
// return and line feed, which a reader would otherwise normalise to spaces.
void appendEscapedChar(QByteArray &out, char c)
{
    switch (c) {
    case '&': out.append("&amp;"); break;
    case '<': out.append("&lt;"); break;
    case '"': out.append("&quot;"); break;
    case '\t': out.append("&#9;"); break;
    case '\n': out.append("&#10;"); break;
    case '\r': out.append("&#13;"); break;
    default: out.append(c); break;
    }
}

void appendEscaped(QByteArray &out, const QString &value)
{
    for (const QChar ch : value) {
        if (ch.unicode() >= 0x80) {
            for (char c : value.toUtf8())
                appendEscapedChar(out, c);
            return;
        }
    }
    for (const QChar ch : value)
        appendEscapedChar(out, char(ch.unicode()));
}

// Names are written unchanged.
void appendName(QByteArray &out, const QString &name)
{
    for (const QChar ch : name) {
        if (ch.unicode() >= 0x80) {
            out.append(name.toUtf8());
            return;
        }
    }
    for (const QChar ch : name)
        out.append(char(ch.unicode()));
}
} // namespace

QByteArray Tag::serialize(const QString &indent) const
{
    QByteArray out;
    QByteArray ind = indent.toUtf8();
    serializeInto(out, ind);
    return out;
}

void Tag::serializeInto(QByteArray &out, QByteArray &indent) const
{
    out.append(indent);
    out.append('<');
    appendName(out, name);
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        out.append(' ');
        appendName(out, it.key());
        out.append("=\"");
        appendEscaped(out, it.value());
        out.append('"');
    }
    if (children.isEmpty()) {
        out.append("/>\n");
        return;
    }
    out.append(">\n");
    indent.append('\t');
    for (const auto &child : children)
        child->serializeInto(out, indent);
    indent.chop(1);
    out.append(indent);
    out.append("</");
    appendName(out, name);
    out.append(">\n");
}
