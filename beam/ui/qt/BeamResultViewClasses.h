// Registers the beam's result forms and the result-curve frame under the class names the result
// data groups give (BeamResultViews.h), so the three-pane frame can make them.
#pragma once

void RegisterBeamResultViews();
