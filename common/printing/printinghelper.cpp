#include "common/printing/printinghelper.h"

PrintingHelper *PrintingHelper::inst()
{
    static PrintingHelper *instance = new PrintingHelper();
    return instance;
}
