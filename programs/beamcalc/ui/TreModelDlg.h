// The model dialog of File New (501 "Beregningsmodell"): the model of the new document, a plain
// continuous beam (2154 "&Statikkbjelke", model 0) or a timber beam (2155 "&Didarevez", model 4),
// and the document's title (23222 "&Innhold:"), which shows the chosen model's default title when
// the dialog opens and whenever a model is clicked. OK gives the model and the title.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

class CBjelkeApp;
struct DidArevezNewModel;

namespace Ui {
class TreModelDlg;
}

class CTreModelDlg : public CVxDialog {
public:
    static constexpr int kTemplateId = 501;
    static constexpr int kStatics = 2154;
    static constexpr int kTimber = 2155;
    static constexpr int kTitleEdit = 23222;

    // `app` answers the default titles.
    CTreModelDlg(const CBjelkeApp& app, QWidget* parent = nullptr);
    ~CTreModelDlg() override;

    // The model index: 0 the statics beam, 1 the timber beam.
    int GetModelIndex() const { return m_index; }
    void SetModelIndex(int index) { m_index = index; }
    const QString& GetTitle() const { return m_title; }

    // Runs the dialog preset to `model`; OK writes the chosen model and title into it and
    // answers true, Cancel leaves it and answers false.
    static bool Choose(const CBjelkeApp& app, DidArevezNewModel& model, QWidget* parent);

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    // The edit shows the default title of the model of the checked button.
    void ShowDefaultTitle();

    const CBjelkeApp& m_app;
    std::unique_ptr<Ui::TreModelDlg> m_ui;
    int m_index = 1;
    QString m_title;
};
