#include "members/talvex-print-api/src/generators/helpers/subpath_writer.h"

namespace talvex::hpgl {

SubpathWriter::SubpathWriter(path::Point current, LanguageState state, const Affine& transform, bool beziers,
    bool decimals)
    : transform_(transform), beziers_(beziers), decimals_(decimals), state_(state), current_(current)
{
}

void SubpathWriter::add(const path::PathElement& e)
{
    if (e.kind == path::PathElement::Move)
        write_pending();
    pending_.push_back(e);
}

void SubpathWriter::write_pending()
{
    if (pending_.size() >= 2 && !error_) {
        for (auto& e : pending_) {
            const int n = e.kind == path::PathElement::Close ? 0
                : e.kind == path::PathElement::Quad          ? 2
                : e.kind == path::PathElement::Cubic         ? 3
                                                             : 1;
            for (int i = 0; i < n; ++i)
                e.p[i] = transform_.apply(e.p[i]);
        }
        auto w = write_path(pending_, current_, state_, beziers_, decimals_);
        if (w) {
            text_ += w->text;
            state_ = w->state;
            current_ = w->current;
        } else {
            error_ = w.error();
        }
    }
    pending_.clear();
}

ErrorOr<SubpathText> SubpathWriter::finish()
{
    write_pending();
    if (error_)
        return ErrorOr<SubpathText>::failure(*error_);
    return SubpathText{std::move(text_), state_, current_};
}

} // namespace talvex::hpgl
