/*
 * Keeps a table from class names to maker functions and stamps each view it makes with its name,
 * so that the name can be read back from the widget.
 */
#include "framework/ui/qt/shell/VxViewClass.h"

#include <QVariant>
#include <QWidget>
#include <exception>
#include <map>

namespace {
constexpr const char* kClassProperty = "vxViewClass";

// The table is built at the first call, so a class can be registered even while static objects of
// other source files are being initialised.
std::map<std::string, CVxViewClass::Maker>& Makers() {
    static std::map<std::string, CVxViewClass::Maker> makers;
    return makers;
}
}  // namespace

void CVxViewClass::Register(const std::string& name, Maker make) {
    if (make)
        Makers()[name] = std::move(make);
    else
        Makers().erase(name);
}

QWidget* CVxViewClass::Create(const std::string& name, CPxtDocument* document) {
    const auto it = Makers().find(name);
    if (it == Makers().end()) return nullptr;
    QWidget* view = nullptr;
    // Only exceptions derived from std::exception turn into null; others pass on to the caller.
    try {
        view = it->second(document);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (view != nullptr) view->setProperty(kClassProperty, QString::fromStdString(name));
    return view;
}

std::string CVxViewClass::GetClassName(const QWidget* view) {
    return view != nullptr ? view->property(kClassProperty).toString().toStdString()
                           : std::string();
}
