// The wrappers of the template controls the form data cannot make itself: the grid (kind 19, a
// CSpreadControl on the sheet) and the bound tree control (kind 21, a CTreeCtrlEx in the place of
// the template's tree view). The application plugs them in at start-up.
#pragma once

void RegisterFormWrapperKinds();
