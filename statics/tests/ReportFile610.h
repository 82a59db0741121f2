// A file of version 610 made from the saved file of a beam: such files hold no combination
// choices in the report settings, no generated mark in the combinations and no reliability class
// in the run record. The beam's combinations must have names of their own (the file is cut where
// each name stands), its run record's reliability class must be 4 (found as the run record's
// first value) and its spans must have no displacement rows (which files before 611 do not hold
// linked); the report settings' combination choices are cleared here.
#pragma once

#include "statics/BeamModel.h"
#include "statics/tests/statics_test_model.h"

// The bytes of the file; empty (after a failed expectation) when the file was not as expected.
Bytes MakeReportFile610(BeamModel& b);
