#include "job-manager/nativeeventfilter.h"

bool NativeEventFilter::nativeEventFilter(const QByteArray &, void *, long *)
{
    return false;
}
