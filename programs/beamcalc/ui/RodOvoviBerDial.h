// The calculation dialog of the timber beam (506 "Beregninger"): besides the continuous beam's
// statics (1664) and deflections (1668), the timber design (3172) and the stepping of sections
// that do not hold (3184, enabled only while the design is checked), bound to the calculation
// settings record through CRodOvoviBerInfo. Beside the statics, deflections and design boxes a
// check mark drawn by the dialog shows that kind of result valid now (statics, deflections,
// design).
#pragma once

#include <memory>

#include "beam/ui/qt/BjeBerDial.h"
#include "statics/BeamFormInfos.h"

class CBjelkeDocument;

namespace Ui {
class RodOvoviBerDial;
}

// The settings record's columns 0-3 on binding columns 0-3.
class CRodOvoviBerInfo : public CStaBjeBerInfo {
protected:
    void MapColumns() override;
};

class CRodOvoviBerDial : public CBjeBerDial {
public:
    static constexpr int kTemplateId = 506;
    static constexpr int kStatics = 1664;
    static constexpr int kDeflections = 1668;
    static constexpr int kDesign = 3172;
    static constexpr int kIncrease = 3184;

    explicit CRodOvoviBerDial(QWidget* parent = nullptr);
    ~CRodOvoviBerDial() override;

    CRodOvoviBerInfo& GetInfo() { return m_info; }
    // Shows the marks of 2158 (statics valid), 2159 (deflections valid) and 2160 (timber design
    // valid) as the document's status flags say.
    void UpdateCheckMarks();
    bool ShowsCheckMark(int fieldId) const;

    // The document's settings step in the timber model: the dialog modal over the document;
    // true on OK.
    static bool Ask(CBjelkeDocument& document);

    bool OnInitDialog() override;

protected:
    void BindControls() override;

private:
    // 3184 follows 3172.
    void EnableIncrease();

    CRodOvoviBerInfo m_info;
    std::unique_ptr<Ui::RodOvoviBerDial> m_ui;
};
