#include "common/machine-control/machines/controllablemachine.h"
