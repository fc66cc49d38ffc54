#pragma once

namespace talvex {

// Registers the family generators that this library holds with the
// generation driver. The print engine library calls it once before its
// first generator is made. A family not registered ends its generations
// with an error.
void register_family_generators();

} // namespace talvex
