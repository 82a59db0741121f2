// The message protocol between hosts and controls: plain C++ over the data framework.
#include "framework/data/VxRecord.h"
