// The print-contents dialog of the timber beam (command 26001 "Innhold utskrift..."): the
// continuous beam's parts, then, in the timber model, "Utnyttelser" (the envelope's utilisation
// table) and per ultimate combination "Kombinasjon: <name>" (its utilisation table) with its
// curves ("Kurver for utnyttelse"), details ("Detaljer") and design strengths ("Dimensjonerende
// fastheter"). OK writes every choice as one undo action.
#pragma once

#include "beam/ui/qt/StaBjeUtsDial.h"
#include "programs/beamcalc/engine/RodOvoviUtsInfo.h"

class CRodOvoviUtsDial : public CStaBjeUtsDial {
public:
    explicit CRodOvoviUtsDial(QWidget* parent = nullptr);

    CRodOvoviUtsInfo& GetTimberPrintInfo() { return m_timberPrint; }
    CRodOvoviKombUtsInfo& GetTimberCombinationInfo() { return m_timberCombinations; }

    // Command 26001 on the document: the dialog run modally.
    static void Run(CBjelkeDocument& document, QWidget* parent);

protected:
    void BindControls() override;
    void FillTree() override;

private:
    CRodOvoviUtsInfo m_timberPrint;
    CRodOvoviKombUtsInfo m_timberCombinations;
};
