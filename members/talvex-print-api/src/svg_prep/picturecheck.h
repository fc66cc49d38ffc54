#pragma once

namespace talvex::svg_prep {

// Whether a drawing's pictures are checked to decode whole when it is
// prepared. True in the engine; defined alone in its own file so that a
// benchmark can link a copy of the engine whose definition says false and
// time the same print without the check.
bool pictures_checked();

} // namespace talvex::svg_prep
