#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

// One element of a generic XML element tree. Always owned through a shared
// pointer and made by make_tag.
class Tag : public std::enable_shared_from_this<Tag> {
public:
    // Releases the subtree one level at a time, so that a deep tree does not
    // recurse once per level.
    ~Tag();

    static std::shared_ptr<Tag> make_tag(const std::shared_ptr<Tag> &parent, const QString &name, bool prepend,
                                         const QMap<QString, QString> &attributes);

    void setParent(const std::shared_ptr<Tag> &newParent, bool prepend);
    void setAttribute(const QString &name, const QString &value);
    void appendToAttribute(const QString &name, const QString &text);
    void prependToAttribute(const QString &name, const QString &text);
    QString attribute(const QString &name) const;
    void removeAttribute(const QString &name);
    void renameAttribute(const QString &oldName, const QString &newName);
    // Lines are indented by one tab per level, up to kIndentLimit tabs: deeper
    // levels stay at that indent, so that printing a deep tree takes time and
    // memory in proportion to the tree, not to the square of its depth. (No
    // drawing the SVG reader reads is nested that deep.)
    static constexpr int kIndentLimit = 256;
    // The indent of a level (at most kIndentLimit tabs).
    static QByteArray indentOf(int level);

    QByteArray serialize(const QString &indent) const;
    // Prints the tag and its subtree onto out, each line starting with the
    // given indent and one tab more per level (while the indent is shorter
    // than kIndentLimit).
    void serializeInto(QByteArray &out, const QByteArray &indent) const;
    // The start tag alone ("<name attributes>" and a line feed) with the indent.
    void serializeStart(QByteArray &out, const QByteArray &indent) const;
    // The printed forms of a name and of an attribute value (escaped).
    static void appendNameText(QByteArray &out, const QString &name);
    static void appendValueText(QByteArray &out, const QString &value);

    QString name;
    QMap<QString, QString> attributes;
    QList<std::shared_ptr<Tag>> children;
    std::weak_ptr<Tag> parent;

private:
    Tag(const QString &name, const QMap<QString, QString> &attributes);
    void appendOpening(QByteArray &out) const;
};
