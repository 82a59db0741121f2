/*
 * Registers a serial class whose scope is a named constant.
 */
#include "platform/object.h"

constexpr int kScope = 7;
VX_IMPLEMENT_SERIAL_SCOPED(CScopedByName, CObject, "CScopedByName", 1, kScope)
