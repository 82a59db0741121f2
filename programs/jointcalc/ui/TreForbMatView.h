// The form "Materialdata" (506) of a connection: the groups "Del 1" and "Del 2" (material kind,
// strength class, service class, gamma_M, the four strengths and rho_k) and "Forbindelsesmiddel"
// (kind, quality, f_u,k, gamma of the connection, withdrawal, and the kind's own values). A
// timber part shows its class and tensile and compressive strengths (fc,90,k and rho_k read-only);
// a panel its class and fc,90,k (rho_k where the panel carries one); a steel plate neither. One
// service class serves both parts: part 1's is copied into part 2 when part 1's service class or
// part 2's kind is committed. The class lists are filled again when a kind or gamma_M is committed
// and when a material is replaced by one of another kind.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtBoundFormView.h"
#include "programs/jointcalc/engine/ForbBindings.h"

namespace Ui {
class TreForbMatView;
}

namespace jointcalc {

class CTreForbindelVxRec;

class CTreTverrMatView : public CPxtBoundFormView {
public:
    static constexpr int kTemplateId = 506;
    explicit CTreTverrMatView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreTverrMatView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_parts[0]; }
    void FillControls() override;
    CTreTverrMatInfo& GetPartBinding(int part) { return m_parts[part]; }
    CTreForbFMatInfo& GetFastenerBinding() { return m_fastener; }

    // The part's strength classes its material allows; the steel plate's list is left as it is.
    void FillClasses(int part);
    // The fastener's qualities: the eight bolt grades, else "Udefinert" only.
    void FillQualities();
    // The fields each part's kind and the fastener's kind show, and which are read-only.
    void ApplyStates();

protected:
    bool OnSourceReplaced(CVxSpreadInfo* info, CVxRecord* replacing) override;
    void OnControlWritten(int id) override;
    void OnUndone() override;

private:
    CTreForbindelVxRec* Run() const;
    void AttachFastenerFields();
    void DetachFastenerFields();
    // Part 1's service class written into part 2, as a commit of the user's.
    void CopyServiceClass();

    std::unique_ptr<Ui::TreForbMatView> m_ui;
    mutable CTreTverrMatInfo m_parts[2] = {CTreTverrMatInfo(0), CTreTverrMatInfo(1)};
    CTreForbFMatInfo m_fastener;
};

void RegisterTreTverrMatView();

}  // namespace jointcalc
