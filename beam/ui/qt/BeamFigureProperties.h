// The beam editor's property command on its figures: the property dialog of the focus object
// (span, support or single load) run modally, and with several objects selected its values copied
// into the others inside the same undo action.
#pragma once

#include <vector>

class CBeamFigure;
class CLoadFigure;
class CPxtDocument;
class CVxRecord;
class QWidget;

// Each runs its dialog modally for the focus record; with other records (several-objects mode)
// it copies the support type, or the load intensities, into them inside the same undo action.
// True when OK changed the document; Cancel, or an OK that changed nothing, answers false.
bool EditSpanProperties(CPxtDocument* document, CVxRecord* member, QWidget* parent = nullptr);
bool EditSupportProperties(CPxtDocument* document, CVxRecord* node,
                           const std::vector<CVxRecord*>& others, QWidget* parent = nullptr);
bool EditLoadProperties(CPxtDocument* document, CVxRecord* load,
                        const std::vector<CVxRecord*>& others, QWidget* parent = nullptr);
// The dialog for the figure's focus object and selection (nothing, false, when the figure takes
// no edits or has no focus object): the span or the support dialog of the beam figure, the load
// dialog of the load figure.
bool ShowBeamFigureProperties(CBeamFigure& figure, QWidget* parent = nullptr);
bool ShowLoadFigureProperties(CLoadFigure& figure, QWidget* parent = nullptr);
