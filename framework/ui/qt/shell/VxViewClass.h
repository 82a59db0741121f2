// The view classes a frame shows by name: the run-time class names that data groups give for
// their form and graphic panes. A program registers a maker per class; the frame creates views
// through it and knows a view's class by the name it was made under.
#pragma once

#include <functional>
#include <string>

class CPxtDocument;
class QWidget;

class CVxViewClass {
public:
    // A new view for the document (not yet placed nor initially updated); null when it fails.
    using Maker = std::function<QWidget*(CPxtDocument* document)>;

    // Registers (or replaces) the class; an empty maker removes it.
    static void Register(const std::string& name, Maker make);
    // A new view of the class, carrying its class name; null when the class is unknown or fails
    // to create (an exception of the maker included).
    static QWidget* Create(const std::string& name, CPxtDocument* document);
    // The class name a view was made under; empty for another widget.
    static std::string GetClassName(const QWidget* view);
};
