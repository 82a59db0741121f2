// The graphic editors as a user works in them: a tool picked from a tool bar of the active
// window by its button, and a click or a double click on the drawing (the window's draw view) at
// a place kept as thousandths of the drawing's width and height from its top left corner, so
// that a person finds the same place by eye. A double click on an object opens its property
// dialog, which the driver's answerer answers as any dialog. A drag presses the button at one
// place, moves with it held and releases it at another, as a support is moved or a load drawn.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/user_actions/UserStep.h"

class CVxFigureObject;
class QAbstractScrollArea;
class QAction;
class QToolBar;
class QWidget;

namespace user_actions {

// The drawing of the window: its shown draw view, or null.
QAbstractScrollArea* DrawingOf(const QWidget* window);
// The places of the objects drawn in the window's drawing (a support, a span, a load ...), each
// the centre of what the object drew, in thousandths of the drawing's width and height as a step
// keeps its place; none without a drawing.
std::vector<std::pair<int, int>> DrawnObjectPlaces(const QWidget* window);
// The place of the figure object in the window's drawing as DrawnObjectPlaces keeps it (of the
// first part it drew that the user sees); none when the window shows no drawing or the object
// nothing the user sees.
std::optional<std::pair<int, int>> DrawnPlaceOf(const QWidget* window,
                                                const CVxFigureObject* object);
// The tools of the window's shown, named tool bars: each bar with an action whose button it shows.
std::vector<std::pair<QToolBar*, QAction*>> ToolsOf(const QWidget* window);
// The action's text as the user reads it (without the & of its key).
std::string ToolText(const QAction* action);

// Clicks the tool's button, unless it is disabled (the user sees it grey); false when the bar or
// the tool's button is not shown.
bool PlayClickTool(const QWidget* window, const UserStep& step);
// Clicks (or double-clicks, with the step's option) the drawing at the step's place; false when
// the window shows no drawing.
bool PlayClickDrawing(const QWidget* window, const UserStep& step);
// Clicks the drawing at the step's place, which selects what is drawn there, and presses Delete
// on it; false when the window shows no drawing.
bool PlayDeleteInDrawing(const QWidget* window, const UserStep& step);
// Presses the left button on the drawing at the step's place, moves the mouse with it held to
// its second place (lastRow, lastColumn) in a few moves, and releases it there; false when the
// window shows no drawing.
bool PlayDragDrawing(const QWidget* window, const UserStep& step);

}  // namespace user_actions
