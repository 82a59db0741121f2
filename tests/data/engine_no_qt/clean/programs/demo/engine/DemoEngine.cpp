// A program's engine: plain C++.
#include "statics/BeamModel.h"
