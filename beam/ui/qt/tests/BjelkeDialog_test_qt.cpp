// The beam dialog base: the subclass binds its controls after the framework wrapped them and the
// controls show their values at once; OK closes only when every control committed, Cancel writes
// nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/BjelkeDialog.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"
#include "statics/BeamFormInfos.h"
#include "statics/GenMatKBRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

// A material dialog laid out by the test: the E-modulus edit (1008) on the material binding
// (which outlives the dialog's controls, as a form's binding does) and the OK button.
class MaterialDialog : public CBjelkeDialog {
public:
    explicit MaterialDialog(CGenMatKBInfo& info) : CBjelkeDialog(200, false, nullptr), info(info) {
        new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setProperty("vxId", 1008);
        layout()->addWidget(edit);
        auto* ok = new QPushButton("OK", this);
        ok->setProperty("vxId", IDOK);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout()->addWidget(ok);
    }
    using CBjelkeDialog::OnInitDialog;
    void BindControls() override {
        ++binds;
        // The controls are wrapped before the binding.
        wrappedWhenBound = GetFormData().FindControl(1008) != nullptr;
        info.SetRootSource(GetBeamRun());
        GetFormData().AttachControl(1008, &info, 0);
    }
    QLineEdit* edit;
    CGenMatKBInfo& info;
    int binds = 0;
    bool wrappedWhenBound = false;
};

TEST(BjelkeDialog, ControlsAreBoundAfterWrappingAndOkNeedsEveryControlToCommit) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    CScriptedMessageBox box;
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CVxRecord* material = doc.GetRun()->Materials()->GetAt(0);
    material->SetFloat(10000, GENMAT_E);

    CGenMatKBInfo info;
    MaterialDialog dialog(info);
    dialog.SetDocument(&doc);
    ASSERT_NE(dialog.GetBeamRun(), nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.binds, 1);
    EXPECT_TRUE(dialog.wrappedWhenBound);
    EXPECT_EQ(dialog.edit->text().toStdString().rfind("10000", 0), 0u)
        << dialog.edit->text().toStdString();

    // A text that is no number: the edit refuses with its message and the dialog stays open.
    dialog.show();
    dialog.edit->setText("tolv");
    formdriving::ClickOk(&dialog);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(box.Calls().empty());
    EXPECT_FLOAT_EQ(material->GetFloat(GENMAT_E), 10000);

    dialog.edit->setText("12000");
    formdriving::ClickOk(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(material->GetFloat(GENMAT_E), 12000);
}

}  // namespace
