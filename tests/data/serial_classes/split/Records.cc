/*
 * Registers two serial classes, the second spread over two lines.
 */
#include "platform/object.h"

VX_IMPLEMENT_SERIAL(CPlain, CObject, 1)
VX_IMPLEMENT_SERIAL(
    CSplit, CObject, 1)
