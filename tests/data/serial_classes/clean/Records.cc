// Every spelling of a registration the list is read from; VX_IMPLEMENT_SERIAL(CInComment, CObject,
// 1) in a comment registers nothing.
#include "platform/object.h"

/* Nor in a block comment:
VX_IMPLEMENT_SERIAL(CInBlockComment, CObject, 1)
*/
#define VX_IMPLEMENT_SERIAL_TWICE(cls, base) \
    VX_IMPLEMENT_SERIAL(cls, base, 1)

VX_IMPLEMENT_SERIAL(CPlain, CObject, 1)
VX_IMPLEMENT_SERIAL (CSpaced, CObject, 1);
  VX_IMPLEMENT_SERIAL_NAMED(CNamed, CObject, "CStoredName", 2)
VX_IMPLEMENT_SERIAL_SCOPED(CScoped, CObject, "CScopedName", 1, 7)
