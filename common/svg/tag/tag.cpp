/*
 * Builds, edits and prints a tree of XML elements. A parent owns its children through shared
 * pointers while the link back is weak, so the two directions form no ownership cycle, and
 * setParent keeps both in step. Printing a subtree goes through serializeInto, which walks the
 * tree and leaves start tags to appendOpening. Names pass through appendName and values through
 * appendEscaped, and all of them add to the end of one byte buffer.
 */
#include "common/svg/tag/tag.h"

#include <QDebug>

#include <vector>

Tag::Tag(const QString &name, const QMap<QString, QString> &attributes)
    : name(name), attributes(attributes)
{
}

std::shared_ptr<Tag> Tag::make_tag(const std::shared_ptr<Tag> &parent, const QString &name, bool prepend,
                                   const QMap<QString, QString> &attributes)
{
    // make_shared needs a constructor it can reach, and the one of Tag is private; a struct local
    // to this member function may call it.
    struct MakeShared : Tag {
        MakeShared(const QString &n, const QMap<QString, QString> &a) : Tag(n, a) {}
    };
    std::shared_ptr<Tag> tag = std::make_shared<MakeShared>(name, attributes);
    // Attaching has to wait until a shared pointer owns the tag, because setParent calls
    // shared_from_this.
    tag->setParent(parent, prepend);
    return tag;
}

void Tag::setParent(const std::shared_ptr<Tag> &newParent, bool prepend)
{
    // Holding self keeps the tag alive when the old parent's list had the last reference to it.
    // Given the same parent again, the tag just moves to the front or the back of the list.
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
    // The subscript creates an empty value for a missing name, so the text then becomes the whole
    // value.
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
// The other C0 control characters and the non-characters U+FFFE and U+FFFF
// cannot stand in XML 1.0 in any form: they are dropped, so that the output
// always parses.
void appendEscapedUtf8(QByteArray &out, const char *data, int size)
{
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '"': out.append("&quot;"); break;
        case '\t': out.append("&#9;"); break;
        case '\n': out.append("&#10;"); break;
        case '\r': out.append("&#13;"); break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would count as
            // negative and be dropped as control characters.
            if (uchar(c) < 0x20)
                break;
            // U+FFFE is EF BF BE in UTF-8 and U+FFFF is EF BF BF. Skipping two bytes here and one
            // in the loop header drops the whole sequence.
            if (uchar(c) == 0xEF && i + 2 < size && uchar(data[i + 1]) == 0xBF
                && (uchar(data[i + 2]) == 0xBE || uchar(data[i + 2]) == 0xBF)) {
                i += 2;
                break;
            }
            out.append(c);
            break;
        }
    }
}

bool isAscii(const QString &text)
{
    for (const QChar ch : text)
        if (ch.unicode() >= 0x80)
            return false;
    return true;
}

void appendEscaped(QByteArray &out, const QString &value)
{
    if (!isAscii(value)) {
        const QByteArray utf8 = value.toUtf8();
        appendEscapedUtf8(out, utf8.constData(), utf8.size());
        return;
    }
    // ASCII text takes one byte per character, so it is copied straight into the grown buffer in
    // the hope that nothing needs escaping. If something does, the buffer is cut back to start and
    // the value is written again: for a<b the copied a is discarded, then the escaper writes all
    // three characters.
    const int start = out.size();
    out.resize(start + value.size());
    char *dst = out.data() + start;
    bool plain = true;
    for (const QChar ch : value) {
        const ushort u = ch.unicode();
        if (u < 0x20 || u == '&' || u == '<' || u == '"') {
            plain = false;
            break;
        }
        *dst++ = char(u);
    }
    if (plain)
        return;
    out.resize(start);
    const QByteArray latin = value.toLatin1();
    appendEscapedUtf8(out, latin.constData(), latin.size());
}

// Names are written unchanged.
void appendName(QByteArray &out, const QString &name)
{
    if (!isAscii(name)) {
        out.append(name.toUtf8());
        return;
    }
    const int start = out.size();
    out.resize(start + name.size());
    char *dst = out.data() + start;
    for (const QChar ch : name)
        *dst++ = char(ch.unicode());
}
} // namespace

Tag::~Tag()
{
    // Children that only this tag owns are taken apart here, level by level,
    // instead of by their own destructors recursing into their children.
    if (children.isEmpty())
        return; // (iterating would first give the shared empty list a copy)
    std::vector<std::shared_ptr<Tag>> pending;
    for (auto &child : children)
        pending.push_back(std::move(child));
    children.clear();
    while (!pending.empty()) {
        std::shared_ptr<Tag> tag = std::move(pending.back());
        pending.pop_back();
        // A count of one means that only this loop still owns the tag. Its children move to
        // pending first, so its own destructor finds an empty list and returns at once. A tag with
        // another owner keeps its subtree.
        if (tag && tag.use_count() == 1) {
            for (auto &child : tag->children)
                pending.push_back(std::move(child));
            tag->children.clear();
        }
    }
}

void Tag::appendNameText(QByteArray &out, const QString &text)
{
    appendName(out, text);
}

void Tag::appendValueText(QByteArray &out, const QString &value)
{
    appendEscaped(out, value);
}

QByteArray Tag::serialize(const QString &indent) const
{
    QByteArray out;
    serializeInto(out, indent.toUtf8());
    return out;
}

// Leaves the tag unfinished so that the caller can end it as a start tag or as an empty element.
// The map iterates in key order, so attributes print sorted by name, not in the order they were
// set.
void Tag::appendOpening(QByteArray &out) const
{
    out.append('<');
    appendName(out, name);
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        out.append(' ');
        appendName(out, it.key());
        out.append("=\"", 2);
        appendEscaped(out, it.value());
        out.append('"');
    }
}

void Tag::serializeStart(QByteArray &out, const QByteArray &indent) const
{
    out.append(indent);
    appendOpening(out);
    out.append(">\n", 2);
}

QByteArray Tag::indentOf(int level)
{
    return QByteArray(qBound(0, level, kIndentLimit), '\t');
}

void Tag::serializeInto(QByteArray &out, const QByteArray &baseIndent) const
{
    // Depth first with an explicit stack: a deep tree must not exhaust the
    // call stack.
    struct Frame {
        const Tag *tag;
        int next;
    };
    static const QByteArray tabs(kIndentLimit, '\t');
    // Tabs added to the base indent: one per level until the indent reaches
    // the limit.
    const int room = qMax(0, kIndentLimit - int(baseIndent.size()));
    std::vector<Frame> stack;
    // The level is the stack size: open calls this before pushing and the end tag calls it after
    // popping, so both lines of an element align. With a base indent of 250 tabs room is 6, so
    // level 6 and all deeper ones print 256.
    auto indent = [&] {
        out.append(baseIndent);
        out.append(tabs.constData(), qMin(int(stack.size()), room));
    };
    auto open = [&](const Tag *tag) {
        indent();
        tag->appendOpening(out);
        if (tag->children.isEmpty()) {
            out.append("/>\n", 3);
            return;
        }
        out.append(">\n", 2);
        stack.push_back({tag, 0});
    };
    open(this);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next < frame.tag->children.size()) {
            // open may push onto the stack and move its storage, which leaves frame dangling. So
            // next is advanced beforehand, and the loop fetches the top frame afresh.
            const Tag *child = frame.tag->children.at(frame.next++).get();
            if (child)
                open(child);
            continue;
        }
        // Copied out because pop_back ends the life of the frame, while the name is still needed
        // for the end tag.
        const Tag *tag = frame.tag;
        stack.pop_back();
        indent();
        out.append("</", 2);
        appendName(out, tag->name);
        out.append(">\n", 2);
    }
}
