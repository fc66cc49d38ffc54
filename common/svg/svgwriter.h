#pragma once

#include "common/svg/tag/tagwriter.h"

// The tag writer of stored job SVG: an "svg" root with the namespaces and
// version, and one defs element that collects numbered definitions.
class SvgWriter : public TagWriter {
public:
    SvgWriter();
    explicit SvgWriter(const std::shared_ptr<Tag> &root);

    std::shared_ptr<Tag> createTag(const QString &name, const std::shared_ptr<Tag> &parent) override;
    // Moves a finished clip path or gradient into the defs element; returns its id.
    QString addDef(const std::shared_ptr<Tag> &tag);
    bool hasDefs() const { return defs != nullptr; }

private:
    void setUp();

    std::shared_ptr<Tag> defs;
    int versionMajor = 1;
    int versionMinor = 2;
};
