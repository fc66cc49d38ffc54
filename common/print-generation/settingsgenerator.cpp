#include "common/print-generation/settingsgenerator.h"
