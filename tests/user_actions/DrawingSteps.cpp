/*
 * Finds the drawing and the tools a window shows and plays mouse and key input on them. The
 * lookups turn device pixels into the thousandths a step keeps, and the play functions turn a
 * step's thousandths back into pixels of the canvas, the draw view's viewport. No widget is
 * remembered between calls: each function searches the window anew, so a step still works after
 * the window has been rebuilt. A play function that finds no target returns false before it has
 * sent any event.
 */
#include "tests/user_actions/DrawingSteps.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>

#include "framework/output/VxDrawObject.h"
#include "framework/output/VxFigure.h"
#include "framework/output/VxFigureObject.h"
#include "framework/output/qt/VxDrawView.h"

namespace user_actions {
namespace {

// The name every draw view of the framework carries.
const char* const kDrawViewName = "drawView";

}  // namespace

// Takes the first view of that name that is both visible and enabled. Null stands for a missing
// window as well as a missing drawing, so callers need only one test.
QAbstractScrollArea* DrawingOf(const QWidget* window) {
    if (window == nullptr) return nullptr;
    for (auto* area : window->findChildren<QAbstractScrollArea*>(kDrawViewName))
        if (area->isVisible() && area->isEnabled()) return area;
    return nullptr;
}

namespace {
// The centre of what the object drew as a step keeps a place, of each part the user sees (drawn,
// a rectangle, and inside the canvas).
std::vector<std::pair<int, int>> PlacesOf(const CVxFigureObject* object, const QWidget* canvas) {
    std::vector<std::pair<int, int>> places;
    // A null object ends the loop at once and gives an empty list.
    for (int k = 0; object != nullptr && k < object->GetDrawObjectCount(); ++k) {
        const CVxDrawObject* drawn = object->GetDrawObjectAt(k);
        if (drawn == nullptr) continue;
        const RECT& r = drawn->GetDeviceRect();
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        // Only the centre decides. A part that reaches into view while its centre lies off the
        // canvas is left out, since a click aimed at that centre would miss the canvas.
        if (r.right <= r.left || r.bottom <= r.top || x < 0 || y < 0 || x >= canvas->width() ||
            y >= canvas->height())
            continue;
        // On a canvas of 800 by 400 a centre at 200,100 becomes 250,250. Division rounds down, so
        // a place read back can fall a pixel short: x 100 of 300 is kept as 333 and played at 99.
        places.emplace_back(1000 * x / canvas->width(), 1000 * y / canvas->height());
    }
    return places;
}

// A canvas without width or height counts as none, which keeps PlacesOf from dividing by zero.
const QWidget* CanvasOf(const QWidget* window) {
    auto* view = dynamic_cast<CVxDrawView*>(DrawingOf(window));
    if (view == nullptr) return nullptr;
    const QWidget* canvas = view->viewport();
    return canvas->width() > 0 && canvas->height() > 0 ? canvas : nullptr;
}
}  // namespace

std::vector<std::pair<int, int>> DrawnObjectPlaces(const QWidget* window) {
    std::vector<std::pair<int, int>> places;
    const QWidget* canvas = CanvasOf(window);
    if (canvas == nullptr) return places;
    // CanvasOf gave a canvas only after this same cast succeeded, so the view is not null here.
    auto* view = dynamic_cast<CVxDrawView*>(DrawingOf(window));
    for (const auto& figure : view->Geometry().GetFigures())
        for (int i = 0; i < figure->GetFigureObjectCount(); ++i)
            for (const auto& place : PlacesOf(figure->GetFigureObjectAt(i), canvas))
                places.push_back(place);
    return places;
}

// The object is read through the pointer, so it must still be alive; null gives no place.
std::optional<std::pair<int, int>> DrawnPlaceOf(const QWidget* window,
                                                const CVxFigureObject* object) {
    const QWidget* canvas = CanvasOf(window);
    if (canvas == nullptr) return std::nullopt;
    const std::vector<std::pair<int, int>> places = PlacesOf(object, canvas);
    if (places.empty()) return std::nullopt;
    return places.front();
}

std::vector<std::pair<QToolBar*, QAction*>> ToolsOf(const QWidget* window) {
    std::vector<std::pair<QToolBar*, QAction*>> tools;
    if (window == nullptr) return tools;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        // A step names its bar by object name, so a bar without one could not be found again at
        // replay.
        if (!bar->isVisible() || bar->objectName().isEmpty()) continue;
        // A tool the bar has no room for sits in its overflow menu, out of the user's sight.
        for (QAction* action : bar->actions())
            if (action->isVisible() && !action->isSeparator() && !ToolText(action).empty() &&
                bar->widgetForAction(action) != nullptr &&
                bar->widgetForAction(action)->isVisible())
                tools.emplace_back(bar, action);
    }
    return tools;
}

std::string ToolText(const QAction* action) {
    return action->text().remove('&').toStdString();
}

bool PlayClickTool(const QWidget* window, const UserStep& step) {
    for (const auto& [bar, action] : ToolsOf(window)) {
        // Where two tools share bar name and text, the first one shown is clicked.
        if (bar->objectName().toStdString() != step.target || ToolText(action) != step.text)
            continue;
        // Seen grey: the user does not click it.
        if (!action->isEnabled()) return true;
        // ToolsOf lists only actions whose button exists and is visible, so this needs no null
        // test.
        QWidget* button = bar->widgetForAction(action);
        button->window()->activateWindow();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        return true;
    }
    return false;
}

bool PlayClickDrawing(const QWidget* window, const UserStep& step) {
    QAbstractScrollArea* drawing = DrawingOf(window);
    if (drawing == nullptr) return false;
    QWidget* canvas = drawing->viewport();
    // The step's row is the distance across and its column the distance down. On a canvas 800
    // wide, row 250 gives x 200; values from 0 to 999 stay inside the canvas.
    const QPoint at(canvas->width() * step.row / 1000, canvas->height() * step.column / 1000);
    canvas->window()->activateWindow();
    QApplication::setActiveWindow(canvas->window());
    // A double click comes as the window system sends it: a press and release, then the double
    // click and its release.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    if (step.option) QTest::mouseDClick(canvas, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return true;
}

bool PlayDeleteInDrawing(const QWidget* window, const UserStep& step) {
    UserStep click = step;
    // A step with the option set would double-click, which could open a dialog before Delete is
    // pressed.
    click.option = false;
    if (!PlayClickDrawing(window, click)) return false;
    // The key where the click left the focus: the drawing's, unless a message took it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : DrawingOf(window)->viewport(), Qt::Key_Delete);
    QApplication::processEvents();
    return true;
}

bool PlayDragDrawing(const QWidget* window, const UserStep& step) {
    QAbstractScrollArea* drawing = DrawingOf(window);
    if (drawing == nullptr) return false;
    QWidget* canvas = drawing->viewport();
    const auto place = [canvas](int x, int y) {
        return QPoint(canvas->width() * x / 1000, canvas->height() * y / 1000);
    };
    const QPoint from = place(step.row, step.column);
    const QPoint to = place(step.lastRow, step.lastColumn);
    canvas->window()->activateWindow();
    QApplication::setActiveWindow(canvas->window());
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QApplication::processEvents();
    // The window system sends moves on the way, each with the button held.
    constexpr int kMoves = 8;
    for (int i = 1; i <= kMoves; ++i) {
        // Multiplying before dividing keeps short drags from collapsing to nothing. From x 100 to
        // 180 the moves fall at 110, 120 and so on, and the eighth lands exactly on the release
        // point.
        const QPoint at = from + (to - from) * i / kMoves;
        // A move changes no button, hence NoButton, while the held left button is given as the
        // state; without that the canvas would see a plain hover instead of a drag.
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QApplication::processEvents();
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    QApplication::processEvents();
    return true;
}

}  // namespace user_actions
