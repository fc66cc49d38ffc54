/*
 * Collects path elements until the next move or the end, then transforms the held subpath and
 * appends its text. The language state and the current point carry over from one subpath to the
 * next, so elements must arrive in path order and finish() comes last.
 */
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
    if (pending_.size() >= 2) {
        for (auto& e : pending_) {
            // Number of points the element kind uses; a close has none to transform.
            const int n = e.kind == path::PathElement::Close ? 0
                : e.kind == path::PathElement::Quad          ? 2
                : e.kind == path::PathElement::Cubic         ? 3
                                                             : 1;
            for (int i = 0; i < n; ++i)
                e.p[i] = transform_.apply(e.p[i]);
        }
        // One subpath's text at a time, in a buffer kept from one to the next.
        scratch_.clear();
        append_path(scratch_, pending_, current_, state_, beziers_, decimals_);
        text_ += scratch_;
    }
    pending_.clear();
}

ErrorOr<SubpathText> SubpathWriter::finish()
{
    // No move follows the last subpath, so it is still pending here.
    write_pending();
    return SubpathText{std::move(text_), state_, current_};
}

} // namespace talvex::hpgl
