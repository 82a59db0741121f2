#include "timber/qt/Profil_Rekt_Tre_View.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecord.h"
#include "timber/ProLibProfil.h"
#include "timber/qt/TreProfilTegneinfo.h"
#include "ui_0426_Profil_Rekt_Tre_View.h"

namespace {

constexpr unsigned kHelpText = 22453;
// (control, profile column) of the form's fields.
constexpr std::pair<int, int> kFields[] = {{21732, 0}, {21712, 5},  {21708, 6},
                                           {21700, 3}, {21704, 4},  {21716, 8},
                                           {21720, 9}, {21724, 10}, {21728, 11}};

}  // namespace

CProfil_Rekt_Tre_View::CProfil_Rekt_Tre_View(CPxtDocument* document, QWidget* parent)
    : CProLibProfilView(kTemplateId, parent), m_ui(std::make_unique<Ui::Profil_Rekt_Tre_View>()) {
    setObjectName("profilView");
    m_ui->setupUi(GetForm());
    SetFormTextId(static_cast<int>(kHelpText));
    SetHelpDescriptor(std::make_unique<CTreProfil_Rekt_Tegneinfo>());
    SetDocument(document);
}

CProfil_Rekt_Tre_View::~CProfil_Rekt_Tre_View() {
    GetFormData().DetachControls();
}

void CProfil_Rekt_Tre_View::FillControls() {
    if (GetDocument() != nullptr) m_info.SetRootSource(GetDocument()->GetRunRecord());
    for (const auto& [id, column] : kFields) GetFormData().AttachControl(id, &m_info, column);
    UpdateReadOnly();
}

int CProfil_Rekt_Tre_View::SetDataGroup(CVxChangeView* group) {
    // A group or table picked in the tree shows its first profile: the fields are a profile's
    // columns, and a typed name written into the group's record would be lost without a word.
    if (group != nullptr && group->GetDataSource() != nullptr)
        m_info.SetMainSource(CTreProfilInfo_REKT::ProfilShownFor(group->GetDataSource()));
    GetFormData().RefreshAllControls();
    UpdateReadOnly();
    UpdateNavigateButtons();
    return 1;
}

void CProfil_Rekt_Tre_View::UpdateReadOnly() {
    // No profile shown (a group without any): nothing to type into.
    const bool shown = m_info.GetMainSource() != nullptr;
    const bool modify = shown && MayModify();
    const bool editable = shown && IsEditable();
    for (int id : {21732, 21700, 21704}) SetFieldReadOnly(GetForm(), id, !modify);
    for (int id : {21712, 21708, 21716, 21720, 21724, 21728})
        SetFieldReadOnly(GetForm(), id, !editable);
}
