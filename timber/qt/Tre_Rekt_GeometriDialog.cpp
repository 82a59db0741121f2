/*
 * Shows the constants of one rectangular section in a form whose controls are bound by number to
 * columns of a profile info object. The constructor only builds the form and names the document;
 * OnInitDialog makes the info object, settles its source and binds the fields. Install places a
 * maker in C_Rekt_Tre_Profil, so the profile class can open the dialog without knowing it.
 */
#include "timber/qt/Tre_Rekt_GeometriDialog.h"

#include <QDialogButtonBox>

#include "framework/data/VxRecord.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreProfilInfo_REKT.h"
#include "timber/qt/TreProfilTegneinfo.h"
#include "ui_0427_Tre_Rekt_GeometriDialog.h"

namespace {

constexpr unsigned kHelpText = 22453, kTitle = 21508;
// (control, profile column) of the dialog's fields.
constexpr std::pair<int, int> kFields[] = {{21712, 5}, {21708, 6}, {21700, 3},  {21704, 4},
                                           {21716, 8}, {21720, 9}, {21724, 10}, {21728, 11}};

// The title string with the profile's name in place of its "%s".
QString Title(const std::string& name) {
    // Only the first mark is replaced: "Section %s" with the name "48x98" gives "Section 48x98". A
    // string without the mark stays as loaded.
    std::string title = LoadString(kTitle);
    const auto at = title.find("%s");
    if (at != std::string::npos) title.replace(at, 2, name);
    return QString::fromStdString(title);
}

}  // namespace

CTre_Rekt_GeometriDialog::CTre_Rekt_GeometriDialog(CProLibProfil* profil, CPxtDocument* document,
                                                   QWidget* parent)
    : CVxDialog(kTemplateId, false, parent),
      m_ui(std::make_unique<Ui::Tre_Rekt_GeometriDialog>()),
      m_profil(profil) {
    m_ui->setupUi(this);
    SetDocument(document);
    SetFormTextId(static_cast<int>(kHelpText));
    SetHelpDescriptor(std::make_unique<CTreProfil_Rekt_Tegneinfo>());
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTre_Rekt_GeometriDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTre_Rekt_GeometriDialog::reject);
}

CTre_Rekt_GeometriDialog::~CTre_Rekt_GeometriDialog() {
    // The controls go before the members do: m_info is destroyed first and m_ui after it, while
    // the form data belongs to the base and outlives both.
    GetFormData().DetachControls();
}

bool CTre_Rekt_GeometriDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    m_info = std::make_unique<CTreProfilInfo_REKT>(dynamic_cast<C_Rekt_Tre_Profil*>(m_profil));
    if (m_profil == nullptr && GetRunRecord() != nullptr) m_info->SetRootSource(GetRunRecord());
    // The name comes from the source the info object settled on, so the fallback profile is named
    // too.
    auto* shown = dynamic_cast<CProLibProfil*>(m_info->GetMainSource());
    setWindowTitle(Title(shown != nullptr ? shown->GetText(PROFIL_NAME) : std::string()));
    for (const auto& [id, column] : kFields) GetFormData().AttachControl(id, m_info.get(), column);
    GetFormData().RefreshAllControls();
    return true;
}

void CTre_Rekt_GeometriDialog::Install() {
    C_Rekt_Tre_Profil::geometryDialogMaker = [](CProLibProfil* profil, CPxtDocument* doc) {
        // The main frame is looked up at each call, so Install may run before there is one.
        CVxWinApp* app = CVxWinApp::Get();
        return std::unique_ptr<IProLibProfilDialog>(std::make_unique<CTre_Rekt_GeometriDialog>(
            profil, doc, app != nullptr ? app->GetMainFrame() : nullptr));
    };
}
