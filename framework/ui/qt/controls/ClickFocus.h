#pragma once

class QFocusEvent;
class QWidget;

// A click on a part of a window that takes no focus itself (the background of a form, a tool of
// a bar inside it, the frame of a document's window) leaves the focus where it was, as in a
// dialog: Qt hands it up to the nearest enclosing widget that takes focus (the form's scroll
// area, the document window), which would leave the field being typed in before the tool's
// command could read it. Called as `left` loses the focus: when the focus went by a click to a
// widget that encloses `left`, the focus goes straight back to `left` and the loss is no leaving
// (true: the caller drops the focus-out).
bool KeepFocusAfterClickAround(QWidget* left, const QFocusEvent& event);
