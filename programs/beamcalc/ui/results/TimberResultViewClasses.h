// Registers the timber beam's result forms and the utilisation graph under the class names the
// timber result groups give, so the three-pane frame can make them. The application calls it
// once at start, after the continuous beam's result views.
#pragma once

void RegisterTimberResultViews();
