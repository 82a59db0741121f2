// The material (list 114): a name, the modulus of elasticity E in MPa and the density in kg/m3.
// Per-program behaviour comes from its administrator (list type 114); the timber material
// derives from it.
#pragma once

#include <memory>
#include <string>

#include "framework/data/VxRecord.h"
#include "statics/AppAdministrator.h"

class CVxPrintFile;

enum GenMatColumn {
    GENMAT_NAME = 0,
    GENMAT_E = 1,        // MPa
    GENMAT_DENSITY = 2,  // kg/m3
};

class CGenMatVxRec : public CVxRecord {
    VX_DECLARE_SERIAL(CGenMatVxRec)
public:
    CGenMatVxRec() = default;
    ~CGenMatVxRec() override;

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    void OnAttached(bool openingOrUndoing) override;
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    void OnSubListLoaded(CVxRecordList* list) override;
    bool CanCopy() const override;
    bool CanCut() const override;
    int GetNodeStatus(CVxChangeView* node) const override;

    using CVxRecord::CreateClipboardData;
    using CVxRecord::PasteFrom;
    int CreateClipboardData();
    void PasteFrom(int value);
    void MaterialHookA(int a, int b);
    void MaterialHookB(int a, int b);
    void MaterialHookC();
    // Writes the material's block of the report; the general material writes nothing.
    virtual void PrintMaterial(CVxPrintFile& pf);
    virtual void SetNationalAnnex(int a, int b);
    // 0 when the material is sound, else a message id.
    virtual int ValidateMaterial();

    float GetE() { return GetFloat(GENMAT_E); }
    CAppAdministrator* GetAdministrator() const { return m_pAdministrator.get(); }

    std::string m_name;
    float m_e = 0;
    float m_density = 0;

private:
    std::unique_ptr<CAppAdministrator> m_pAdministrator;
};
