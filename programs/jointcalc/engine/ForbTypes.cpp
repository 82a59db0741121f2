/*
 * Shows a stop box and returns 0, so callers can return directly.
 */
#include "ForbTypes.h"

#include "platform/messagebox.h"

namespace jointcalc {

namespace Forb {

int StopWith(unsigned messageId) {
    VxMessageBoxId(messageId, MB_OK | MB_ICONSTOP);
    return 0;
}

}  // namespace Forb

}  // namespace jointcalc
