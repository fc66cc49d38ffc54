#include "tests/common/machine-control/rpc/rpctestsupport.h"

