#pragma once

#include "common/svg/tag/tag.h"

#include <QVector>

// Builds a tag tree element by element and prints it as indented text.
class TagWriter {
public:
    explicit TagWriter(const std::shared_ptr<Tag> &root);
    explicit TagWriter(const QString &rootName);

    bool writeStartElement(const QString &name);
    void writeEndElement();
    void writeAttribute(const QString &name, const QString &value);
    void writeAttribute(const QString &name, int value);
    void writeAttribute(const QString &name, double value);
    virtual std::shared_ptr<Tag> createTag(const QString &name, const std::shared_ptr<Tag> &parent);
    QByteArray toByteArray() const;
    const std::shared_ptr<Tag> &rootTag() const { return root; }
    std::shared_ptr<Tag> currentTag() const { return tagStack.isEmpty() ? nullptr : tagStack.back(); }

    // The written form of a real number: at most six significant digits.
    static QString numberText(double value) { return QString::number(value, 'g', 6); }

protected:
    std::shared_ptr<Tag> root;
    QVector<std::shared_ptr<Tag>> tagStack;
    bool suppressed = false;
};
