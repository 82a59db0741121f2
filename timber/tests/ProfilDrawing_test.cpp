// The drawing of a rectangular section on the printer file's recording drawing (the sketch's
// figure and the labelled section), the sections of no size, and the bindings of the table
// windows with the default sources they take from a table document.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibDrawColours.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilBindings.h"
#include "timber/TreProfilInfo_REKT.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/tests/timber_test_model.h"

namespace {

using ProfilDrawingTest = TimberTest;

std::vector<CVxPrintFileRecord> Drawn(C_Rekt_Tre_Profil& p, const std::string& name) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(p.Draw(pf, name), 0);
    pf.Close();
    CVxPrintFileContents c = CVxPrintFileDecoder::Decode(pf.GetMemoryBytes());
    EXPECT_TRUE(c.IsPlayable());
    return c.records;
}

const CVxPrintFileRecord* First(const std::vector<CVxPrintFileRecord>& records, int code,
                                int nth = 0) {
    for (const CVxPrintFileRecord& r : records)
        if (r.code == code && nth-- == 0) return &r;
    return nullptr;
}

std::string Format(const CVxPrintFileRecord& dimension) {
    char text[64];
    std::snprintf(text, sizeof text, dimension.Str(5).c_str(), double(dimension.Float(4)));
    return text;
}

// 0.225 x 0.048: e = 0.0225; the figure 700 x 700 with margins 40, the world window from
// (3e, e) = (0.0675, 0.0225) over (b + 4e, h + 3e) = (0.138, 0.2925); the rectangle (0, 0) to
// (0.048, 0.225); "h = 225" at x = -2e = -0.045 and "b = 48" at y = h + e = 0.2475, style 35.
TEST_F(ProfilDrawingTest, SketchAndLabelledDrawingOf225x48) {
    C_Rekt_Tre_Profil p;
    p.SetFloat(0.225f, REKT_H);
    p.SetFloat(0.048f, REKT_B);
    p.Recalculate();
    const auto records = Drawn(p, "48x225");

    const CVxPrintFileRecord* figure = First(records, VXPR_BEGIN_FIGURE);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Int(0), 700);
    EXPECT_EQ(figure->Int(1), 700);
    EXPECT_EQ(figure->Int(2), 40);
    EXPECT_EQ(figure->Int(3), 40);
    EXPECT_NEAR(figure->Float(4), 0.0675, 1e-6);
    EXPECT_NEAR(figure->Float(5), 0.0225, 1e-6);
    EXPECT_NEAR(figure->Float(6), 0.138, 1e-6);
    EXPECT_NEAR(figure->Float(7), 0.2925, 1e-6);
    EXPECT_EQ(figure->Int(8), 52 & ~VXFIG_DEFERRED);  // the recording keeps the layout flags

    const CVxPrintFileRecord* rect = First(records, VXPR_RECTANGLE);
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->Float(0), 0.0f);
    EXPECT_FLOAT_EQ(rect->Float(1), 0.0f);
    EXPECT_FLOAT_EQ(rect->Float(2), 0.048f);
    EXPECT_FLOAT_EQ(rect->Float(3), 0.225f);

    const CVxPrintFileRecord* h = First(records, VXPR_DRAW_DIMENSION, 0);
    const CVxPrintFileRecord* b = First(records, VXPR_DRAW_DIMENSION, 1);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Format(*h), "h = 225");
    EXPECT_EQ(Format(*b), "b = 48");
    EXPECT_EQ(h->Int(6), 35);
    EXPECT_EQ(b->Int(6), 35);
    EXPECT_NEAR(h->Float(0), -0.045, 1e-6);
    EXPECT_NEAR(h->Float(2), -0.045, 1e-6);
    EXPECT_NEAR(h->Float(3), 0.225, 1e-6);
    EXPECT_NEAR(b->Float(1), 0.2475, 1e-6);
    EXPECT_NEAR(b->Float(2), 0.048, 1e-6);

    const CVxPrintFileRecord* name = First(records, VXPR_TEXT_OUT);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Str(2), "48x225");
    // The section pen and brush: the outline lines and the timber colour of the table.
    const CVxPrintFileRecord* brush = First(records, VXPR_SELECT_SOLID_BRUSH);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(static_cast<unsigned>(brush->Int(0)), ProLibDefaultDrawColour(kColourTimber));
    // Every state set is restored.
    auto count = [&](int code) {
        int n = 0;
        for (const auto& r : records) n += r.code == code ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(VXPR_SELECT_PEN), count(VXPR_RESTORE_PEN));
    EXPECT_EQ(count(VXPR_SELECT_SOLID_BRUSH), count(VXPR_RESTORE_BRUSH));
    EXPECT_EQ(count(VXPR_SET_BK_MODE), count(VXPR_RESTORE_BK_MODE));
    EXPECT_EQ(count(VXPR_SET_TEXT_COLOR), count(VXPR_RESTORE_TEXT_COLOR));
}

// Sections of size 0 or below draw at size 0: every coordinate is a finite number.
TEST_F(ProfilDrawingTest, SectionsWithoutSizeDrawWithoutDividing) {
    const float sizes[][2] = {{0.0f, 0.0f}, {-0.1f, 0.05f}, {0.2f, 0.0f}, {-1.0f, -1.0f}};
    for (const auto& s : sizes) {
        C_Rekt_Tre_Profil p;
        p.SetFloat(s[0], REKT_H);
        p.SetFloat(s[1], REKT_B);
        const auto records = Drawn(p, "");
        ASSERT_NE(First(records, VXPR_BEGIN_FIGURE), nullptr) << s[0] << " x " << s[1];
        for (const auto& r : records) {
            for (const auto& f : r.fields) {
                if (const float* v = std::get_if<float>(&f)) {
                    EXPECT_TRUE(std::isfinite(*v)) << "record " << r.code;
                }
            }
        }
        const CVxPrintFileRecord* rect = First(records, VXPR_RECTANGLE);
        ASSERT_NE(rect, nullptr);
        EXPECT_GE(rect->Float(2), 0.0f);
        EXPECT_GE(rect->Float(3), 0.0f);
    }
}

// A record being torn down or replaced draws nothing and says why.
TEST_F(ProfilDrawingTest, ARecordInTransitDrawsNothing) {
    C_Rekt_Tre_Profil p;
    p.SetState(CVxDataSource::stateReplacing);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(p.Draw(pf, "x"), CVxDataSource::stateReplacing);
    pf.Close();
    const auto records = CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records;
    EXPECT_EQ(First(records, VXPR_BEGIN_FIGURE), nullptr);
}

// A table document with a sawn table (kind 0) and a glulam table (kind 3) in the group of
// rectangular sections.
struct TableDoc {
    TableDoc() {
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        run->SetInt(0, PROLIB_STATUS);
    }
    // Reads a profile line; false when it gave no profile.
    bool Line(const std::string& line) { return run->ReadTextLine(line) > 0; }
    CPxtDocument doc;
    CTreProfilKjoringRec* run;
};

TEST_F(ProfilDrawingTest, BindingsMapTheirColumns) {
    CTreProfilInfo_REKT profil;
    for (int c = 0; c < 12; ++c) EXPECT_EQ(profil.GetSourceColumn(c), c);
    CTreProfilListInfo_REKT list;
    EXPECT_EQ(list.GetSourceColumn(0), 0);
    EXPECT_EQ(list.GetSourceColumn(1), 3);
    EXPECT_EQ(list.GetSourceColumn(2), 4);
    EXPECT_EQ(list.GetMappedColumnCount(), 3);
    CTreProfilHolderInfo holder;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(holder.GetSourceColumn(c), c);
    EXPECT_EQ(holder.GetMappedColumnCount(), 3);
    // The profile binding's own factory.
    C_Rekt_Tre_Profil p;
    auto info = p.CreateProfilInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetMainSource(), &p);
    EXPECT_EQ(info->GetMappedColumnCount(), 12);
    CProLibProfil plain;
    EXPECT_EQ(plain.CreateProfilInfo(), nullptr);
    EXPECT_EQ(plain.CreateGeometryDialog(nullptr), nullptr);
    EXPECT_EQ(plain.CreateInputDialog(nullptr), nullptr);
}

TEST_F(ProfilDrawingTest, BindingsTakeTheirDefaultSourceFromTheTableDocument) {
    TableDoc t;
    ASSERT_TRUE(t.Line("//STD/NOR/TIM/R/GLUE;0;'90x225';'';'';'';0;0.225;0.090"));
    ASSERT_TRUE(t.Line("//STD/NOR/TIM/R/KSAW;0;'48x98';'';'';'';0;0.098;0.048"));
    ASSERT_TRUE(t.Line("//STD/NOR/TIM/R/KSAW;0;'48x148';'';'';'';0;0.148;0.048"));
    CProLibProfilGruppeHolder* group = t.run->FindGroupByKind(0);
    ASSERT_NE(group, nullptr);
    auto* glue = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(0));
    ASSERT_NE(glue, nullptr);
    EXPECT_EQ(glue->GetInt(HOLDER_KIND), 3);

    // Through the root source, whichever record of the document it is.
    CTreProfilInfo_REKT profil;
    profil.SetRootSource(t.run);
    EXPECT_EQ(profil.GetMainSource(), glue->GetProfiles()->GetAt(0));  // first non-empty table
    CTreProfilListInfo_REKT list;
    list.SetRootSource(glue);
    EXPECT_EQ(list.GetMainSource(), glue->GetProfiles());  // the group of kind 0's first table
    CTreProfilHolderInfo holder;
    holder.SetRootSource(t.run);
    EXPECT_EQ(holder.GetMainSource(), glue);

    // A main source that is set already stays.
    CTreProfilListInfo_REKT bound(t.run->FindTableByKind(0));
    bound.SetRootSource(t.run);
    EXPECT_EQ(bound.GetMainSource(), t.run->FindTableByKind(0));

    // A document without tables gives nothing.
    TableDoc empty;
    CTreProfilInfo_REKT none;
    none.SetRootSource(empty.run);
    EXPECT_EQ(none.GetMainSource(), nullptr);
    CTreProfilHolderInfo noHolder;
    noHolder.SetRootSource(empty.run);
    EXPECT_EQ(noHolder.GetMainSource(), nullptr);
}

// An unknown group (kind -1) with an unknown table only (its line makes the group and the table
// but no profile): the holder binding takes the first table of the first group; the list binding
// finds no table of kind 0.
TEST_F(ProfilDrawingTest, DefaultSourcesFallBackOnTableKindZero) {
    TableDoc t;
    t.Line("//STD/NOR/TIM/Q/KSAW;0;'a';'';'';'';0;0.1;0.05");
    ASSERT_EQ(t.run->FindTableByKind(0), nullptr);
    CProLibProfilGruppeHolder* group = t.run->FindGroupByKind(-1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTables()->GetCount(), 1);
    auto* table = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(0));
    ASSERT_NE(table, nullptr);
    CTreProfilHolderInfo holder;
    holder.SetRootSource(t.run);
    EXPECT_EQ(holder.GetMainSource(), table);
    CTreProfilListInfo_REKT list;
    list.SetRootSource(t.run);
    EXPECT_EQ(list.GetMainSource(), nullptr);
    CTreProfilInfo_REKT profil;
    profil.SetRootSource(table);
    EXPECT_EQ(profil.GetMainSource(), nullptr);
}

}  // namespace

namespace {

// The table shipped beside the programs: a standard table of module 72 with sawn, planed and
// glulam sections whose constants are computed (48 x 198: A = 0.048 x 0.198 = 0.009504).
TEST_F(ProfilDrawingTest, ShippedTableIsAStandardTable) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    doc.m_check = false;  // module 72 is not this test's module
    ASSERT_TRUE(doc.OnOpenDocument(VX_SHIPPED_TABLE));
    EXPECT_EQ(doc.m_module, 72);
    auto* run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
    EXPECT_EQ(run->GetStatus(), 0);
    for (int kind : {0, 2, 3}) {
        CProLibProfilTabell* list = run->FindTableByKind(kind);
        ASSERT_NE(list, nullptr) << kind;
        EXPECT_GT(list->GetCount(), 5) << kind;
    }
    CProLibProfilTabell* sawn = run->FindTableByKind(0);
    CVxRecord* found = nullptr;
    for (int i = 0; i < sawn->GetCount(); ++i)
        if (sawn->GetAt(i)->GetText(PROFIL_NAME) == "48x198") found = sawn->GetAt(i);
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->GetFloat(REKT_AREA), 0.009504, 1e-8);
    EXPECT_FLOAT_EQ(found->GetFloat(REKT_H), 0.198f);
    EXPECT_EQ(run->FindTableByKind(3)->GetOwnerRecord()->GetText(HOLDER_KEY),
              "//STD/NOR/TIM/R/GLUE");
}

}  // namespace
