// The beam document without windows: plain C++.
#include "statics/BeamModel.h"
