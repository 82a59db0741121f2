#include "platform/object.h"

namespace demo { VX_IMPLEMENT_SERIAL(CAfterCode, CObject, 1) }
