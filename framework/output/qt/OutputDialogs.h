// Puts the framework's output dialogs in their places: the page setup and document information
// as document commands, the change-limits dialog for the data controls and the progress window of
// calculations. A program calls it once at start-up.
#pragma once

void VxInstallOutputDialogs();
