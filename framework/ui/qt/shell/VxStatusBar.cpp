#include "framework/ui/qt/shell/VxStatusBar.h"

CVxStatusBar::CVxStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusBar");
    setProperty("vxId", 59393);
}

void CVxStatusBar::SetText(const std::string& text) {
    const std::size_t cut = text.rfind('\n');
    showMessage(QString::fromStdString(cut == std::string::npos ? text : text.substr(0, cut)));
}
