// The drawing interface: plain C++ over the platform's device context.
#include "platform/dc.h"
