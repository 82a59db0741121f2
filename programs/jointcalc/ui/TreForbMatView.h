// The form "Materialdata" (506) of a connection: the groups "Del 1" and "Del 2" (material kind,
// strength class, service class, gamma_M, the four strengths and rho_k) and "Forbindelsesmiddel"
// (kind, quality, f_u,k, gamma of the connection, withdrawal, and the kind's own values). A
// timber part shows its class and tensile and compressive strengths (fc,90,k and rho_k read-only);
// a panel its class and fc,90,k (rho_k where the panel carries one); a steel plate neither. One
// service class serves both parts: part 1's is copied into part 2 when part 1's service class or
// part 2's kind is committed. The class lists are filled again when a kind or gamma_M is committed
// and when a material is replaced by one of another kind. What a pick writes behind the fields
// (a class's strengths, a kind's gamma_M) is shown at once; what a change of kind reset (the
// class, the profile of the part's cross-section) is said in a note below the part's fields; a key
// typed into a locked field (f_u,k of a bolt grade, a timber part's fc,90,k and rho_k) is answered
// with which field it is and why it is locked.
#pragma once

#include <memory>
#include <string>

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
    // What a part shows that a change of its material kind may reset: kind, strength class,
    // service class, gamma_M and the profile of its cross-section.
    struct PartState {
        int kind = -1;
        std::string className;
        int service = -1;
        float gammaM = 0.0f;
        std::string profile;
        float width = 0.0f, thickness = 0.0f;
    };
    // After the user wrote part 1's service class: says so below part 2's fields when part 2
    // took it.
    void TellServiceClassFollowed();
    PartState StateOf(int part) const;
    void RememberStates();
    // After the user changed a part's material kind: says each value the change set, with the
    // value it had just before, in the note below the part's fields; nothing when the change
    // gave the part back all it had before the kinds picked one after the other.
    void TellKindChange(int part);
    // The note below a part's fields; hidden when empty.
    void ShowPartNote(int part, const std::string& text);
    // The message of a key typed (or text pasted) into the read-only field `id`: why it is
    // locked; empty for a field that is not locked (or locked for no reason of its own).
    std::string LockedFieldMessage(int id) override;

    std::unique_ptr<Ui::TreForbMatView> m_ui;
    mutable CTreTverrMatInfo m_parts[2] = {CTreTverrMatInfo(0), CTreTverrMatInfo(1)};
    CTreForbFMatInfo m_fastener;
    // Each part as it was after the last commit, and before the first of the kinds picked one
    // after the other (the arrow keys step through the list) since another of its values.
    PartState m_states[2];
    PartState m_beforeKinds[2];
    bool m_pickingKinds[2] = {false, false};
};

void RegisterTreTverrMatView();

}  // namespace jointcalc
