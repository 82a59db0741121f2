// A press with the result-diagram tool on a moment diagram in a drawing view opens the
// section-force dialog for the nearest section point; the test closes the dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/MinMaxDialog.h"
#include "beam/ui/qt/MinMaxTool.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/qt/VxDrawView.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/format.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"

namespace {

// The section-force view's part: the dialog for the section, run modally and deleted.
class SectionView : public CVxDrawView, public CSectionValueHost {
public:
    void ShowSectionValues(CVxRecord* section, int spanIndex) override {
        CStaMinMaxDialog dialog(section, spanIndex, 0, nullptr, this);
        dialog.SetDocument(GetDocument());
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* edit = formdriving::Control<QLineEdit>(&dialog, "sectionDistanceEdit"))
                distance = edit->text().toStdString();
            formdriving::Escape(&dialog);
        });
        dialog.DoModal();
        shown = section;
        span = spanIndex;
    }
    CVxRecord* shown = nullptr;
    int span = -1;
    std::string distance;
};

TEST(MinMaxTool, PressOnTheDiagramOpensTheDialogOfTheNearestSection) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    CLastKBRec* g = s.AddUniformCase("G", 10);
    s.AddCombination("K1", 0, g, 1.0f);
    ASSERT_EQ(s.Calculate() & kResultStatics, kResultStatics);

    SectionView view;
    view.SetDocument(&s.Doc());
    auto made = std::make_unique<CMinMaxMomentFigure>(5000, 50000, 500, kListSectionExtremes, 0, 0);
    CMinMaxFigure* figure = made.get();
    view.AddFigure(std::move(made));
    CMinMaxTool tool;
    view.SetTool(&tool, false);
    view.resize(600, 300);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.viewport()->repaint();

    // The press lands at the device point of a section point of the second span.
    auto* member = static_cast<CStavVxElem*>(s.Run()->Members()->GetAt(1));
    CVxRecordList* sections = *member->GetSubListPtr(kListSectionPoints);
    auto* section = static_cast<CVxTverrElem*>(sections->GetAt(sections->GetCount() / 2));
    const POINT device = figure->WorldToDevice(CVxPoint(6000 + section->GetX(), 0));
    // One pixel is far less than the spacing of the section points: the press lands nearest
    // to that very point.
    const float pixel =
        figure->DeviceToWorld(POINT{device.x + 1, device.y}).x - figure->DeviceToWorld(device).x;
    auto* next = static_cast<CVxTverrElem*>(sections->GetAt(sections->GetCount() / 2 + 1));
    ASSERT_LT(2 * std::fabs(pixel), next->GetX() - section->GetX());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(device.x, device.y));
    EXPECT_EQ(view.shown, section);
    EXPECT_EQ(view.span, 1);
    EXPECT_EQ(view.distance, VxFormat("%.0f", section->GetX()));
    view.SetTool(nullptr, false);
}

}  // namespace
