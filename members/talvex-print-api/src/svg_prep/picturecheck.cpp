/*
 * Answers true on each call, consulting no state or input.
 */
#include "members/talvex-print-api/src/svg_prep/picturecheck.h"

namespace talvex::svg_prep {

bool pictures_checked()
{
    return true;
}

} // namespace talvex::svg_prep
