/*
 * Holds the printout choices of a statics run and writes the report they ask for. Its two lists,
 * one choice per span and one per combination, are kept in step with the run record by the span
 * and combination methods. WriteReport opens a print file and passes it to WriteReportContent,
 * which writes the input first and then, if results are valid, the envelopes, the chosen
 * combinations and the sign conventions. Drawings go through the context, tables through the run
 * record's own lists. The inner writers use the run record without testing it, so WriteReport
 * checks it beforehand.
 */
#include "statics/StaBjeUtsRec.h"

#include <string>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "statics/BeamFormInfos.h"
#include "statics/EnkKombVxRec.h"
#include "statics/FeltValgRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteVxElem.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/ReportTable.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaBjeReportContext.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBList.h"
#include "statics/TverrGeomKBList.h"

VX_IMPLEMENT_SERIAL(CStaBjeUtsRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {
// Files of this version and older hold no combination choices.
constexpr int kLastVersionWithoutCombinationChoices = 610;
constexpr int kOldFileFlags = 8 | 16;
constexpr int kFixedTextFont = 9;
// A beam shorter than this (mm) has nothing to draw.
constexpr float kShortestDrawnBeam = 1.0f;

enum : unsigned {
    kTextGeometry = 1024,
    kTextMainGeometry = 1025,
    kTextLoads = 1104,
    kTextStaticsResults = 1300,
    kTextSupportForces = 1301,
    kTextSignConventions = 1824,
    // WriteSignConventions walks from this id to the last one, both included, so the seven texts
    // 1825 to 1831 must stay consecutive and in printing order.
    kTextFirstSignConvention = 1825,
    kTextLastSignConvention = 1831,
    kTextUlsMoments = 1840,
    kTextUlsShears = 1841,
    kTextSlsDisplacements = 1842,
    kTextSlsMoments = 1843,
    kTextSlsShears = 1844,
    kTextMomentCurves = 1845,
    kTextShearCurves = 1846,
    kTextDisplacementCurves = 1847,
    kStatusMaterial = 5024,
    kStatusGeometry = 5025,
    kStatusLoadCases = 5026,
    kStatusCombinations = 5027,
    kStatusDisplacements = 5028,
    kStatusSectionForces = 5030,
    kStatusSupportForces = 5031,
    kTextLoadCases = 5184,
    kTextCombinations = 5185,
    kTextInputDrawings = 5189,
    kTextResultDrawings = 5190,
    kTextEntryLine = 5193,
    kTextCombinationResults = 5194,
    kTextSectionForceDrawings = 5195,
};

// Types 0 and 8 count as ultimate, 1 to 3 as serviceability. Any other type, 4 for example, is
// neither, and WriteReportContent passes over such a combination even when it has choices set.
bool IsUltimate(int type) {
    return type == 0 || type == 8;
}
bool IsServiceability(int type) {
    return type >= 1 && type <= 3;
}

// The name line of a combination: "name (type)".
std::string CombinationLine(CKombKBRec* combination) {
    return combination->GetText(KOMB_NAME) + " (" + combination->GetOwnTypeText() + ")";
}

// The entry's factor as its column shows it; two decimals when the column has no format.
std::string FactorText(CVxRecord* entry) {
    if (entry->GetFormat(ENK_GAMMA_MAX).empty())
        return CountrySettings().FormatDouble(entry->GetFloat(ENK_GAMMA_MAX), "%.2f", false, 2);
    return entry->FormatValue(ENK_GAMMA_MAX);
}

// The kinds of result the record's document has valid.
int ValidResultsOf(const CVxRecord* record) {
    const CPxtDocument* doc = record->GetDocument();
    return doc != nullptr ? doc->GetValidResults() : 0;
}

// A null load case, or one without a load list, counts as having no loads.
bool HasLoads(CLastKBRec* loadCase) {
    CVxRecordList* loads = loadCase != nullptr ? loadCase->GetLoads() : nullptr;
    return loads != nullptr && loads->GetCount() > 0;
}
}  // namespace

// The settings are the first record of the run's print-settings list; null when the list is
// missing, empty or headed by a record of another class.
CStaBjeUtsRec* FindReportSettings(const CVxRecord* record) {
    CVxRecordList* list = GetRunList(record, kListPrintSettings);
    return list != nullptr ? DynamicDowncast<CStaBjeUtsRec>(list->GetHead()) : nullptr;
}

void CStaBjeUtsRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    // The column number is also the index into m_choices, so a new column needs its own array
    // element. The combination column is a link and leaves its element undeclared.
    for (int c = 0; c < 18; ++c) {
        if (c == STABJEUTS_COMBINATION) {
            DeclareLink(dx, m_combination, c, 0);
            continue;
        }
        // The combination drawings and column 11 start unchosen, the other choices start chosen.
        const bool unchosen = c == STABJEUTS_COMBINATION_DRAWINGS || c == 11;
        DeclareBool(dx, m_choices[c], c, VXF_DEFAULT, 0, unchosen ? 0 : 1);
    }
}

// The run record's lists (plain lists when it gives none), in the order they are made,
// registered and filed.
const CVxSubListTable<CStaBjeUtsRec> CStaBjeUtsRec::kSubLists = {
    {kListSpanChoices, &CStaBjeUtsRec::m_pSpanChoices, VxNewRecord<CFeltValgRec>},
    {kListCombinationChoices, &CStaBjeUtsRec::m_pCombinationChoices, VxNewRecord<CKombValgRec>},
};

void CStaBjeUtsRec::InitRecord() {
    // Both lists are made before the base class initialises the record, so they are already in
    // place when it runs.
    kSubLists.Create(*this,
                     [this](const auto& slot) { return NewRunSubListOrPlain(this, slot.type); });
    CVxRecord::InitRecord();
}

CVxRecord* CStaBjeUtsRec::CreateListRecord(CVxRecordList* list, int, int) {
    // The class of the new record follows from which of the two lists asks: a span choice for one,
    // a combination choice for the other.
    return kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list));
}

void CStaBjeUtsRec::GetListRecordClasses(const CVxRecordList* list,
                                         CVxRecordClasses& classes) const {
    kSubLists.AddRecordClasses(kSubLists.TypeOf(*this, list), classes);
}

CVxRecordList** CStaBjeUtsRec::GetSubListPtr(int listType) {
    // List types that are not in the table are left to the base class.
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

int CStaBjeUtsRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecord* CStaBjeUtsRec::ResolveLink(int column, int storedIndex) {
    // The stored index counts within the run's combination list; links of other columns are
    // resolved by the base class.
    if (column == STABJEUTS_COMBINATION)
        return ResolveInRunList(this, kListCombinations, storedIndex);
    return CVxRecord::ResolveLink(column, storedIndex);
}

bool CStaBjeUtsRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags)) return false;
    // A file of version 610 is read without the combination list: the member cleared here makes
    // IsSubListInFile leave the list out and OnAttached build it afterwards. From 611 on the list
    // is read, and a file newer than the program is refused.
    if (ArchiveFileVersion(ar) <= kLastVersionWithoutCombinationChoices) {
        flags |= kOldFileFlags;
        m_combinationChoicesInFile = false;
        return true;
    }
    return !IsNewerThanProgram(ar);
}

bool CStaBjeUtsRec::IsSubListInFile(CVxRecordList* list) {
    // The span choices are expected in files of every version; just the combination choices depend
    // on what GetLoadFlags found.
    return list != m_pCombinationChoices || m_combinationChoicesInFile;
}

void CStaBjeUtsRec::OnAttached(bool openingOrUndoing) {
    CVxRecord::OnAttached(openingOrUndoing);
    if (m_combinationChoicesInFile) return;
    // Set back before the choices are built, so that a second attachment does not add them twice
    // and IsSubListInFile again counts the list as part of the file.
    m_combinationChoicesInFile = true;
    CStatBjelkVxRec* run = Run();
    if (run == nullptr) return;
    // Index -1 appends, so the rebuilt choices stand in the order of the combinations.
    ForEachRecord(run->Combinations(), [&](CVxRecord* c) { AddCombinationChoice(c, -1); });
}

CStatBjelkVxRec* CStaBjeUtsRec::Run() const {
    // Null when the record does not stand below a run record of this class.
    return DynamicDowncast<CStatBjelkVxRec>(GetTekRun(this));
}

// ---- upkeep of the choices ----

namespace {
// A new span choice at the index (appended at or past the end), chosen or not.
void InsertSpanChoice(CVxRecordList* list, int index, bool chosen) {
    if (list == nullptr) return;
    CVxRecord* choice = list->CreateRecord();
    if (choice == nullptr) return;
    list->InsertAt(index, choice);
    choice->SetBool(chosen ? 1 : 0, FELTVALG_PRINT);
}

template <class F>
void ForEachCombinationChoice(CVxRecordList* choices, F f) {
    ForEachRecord(choices, [&](CVxRecord* r) {
        if (auto* choice = DynamicDowncast<CKombValgRec>(r)) f(choice);
    });
}
}  // namespace

void CStaBjeUtsRec::OnSpanAdded() {
    // An appended span starts chosen in the report-wide list but unchosen in the list of each
    // combination.
    InsertSpanChoice(m_pSpanChoices, m_pSpanChoices->GetCount(), true);
    ForEachCombinationChoice(m_pCombinationChoices, [](CKombValgRec* c) {
        InsertSpanChoice(c->GetSpanChoices(), c->GetSpanChoices()->GetCount(), false);
    });
}

void CStaBjeUtsRec::OnSpanInserted(int index) {
    // The index must be the new span's own position. A choice carries no link to its span, so an
    // insertion elsewhere would shift the later choices onto the wrong spans.
    InsertSpanChoice(m_pSpanChoices, index, true);
    ForEachCombinationChoice(m_pCombinationChoices, [&](CKombValgRec* c) {
        InsertSpanChoice(c->GetSpanChoices(), index, true);
    });
}

void CStaBjeUtsRec::OnSpanRemoved(int index) {
    // Each list is tested by itself, so an index past the end of one list leaves that list alone
    // while the others still lose their entry.
    auto remove = [index](CVxRecordList* list) {
        if (list != nullptr && index >= 0 && index < list->GetCount())
            list->RemoveAtIndex(index, 0, nullptr);
    };
    remove(m_pSpanChoices);
    ForEachCombinationChoice(m_pCombinationChoices,
                             [&](CKombValgRec* c) { remove(c->GetSpanChoices()); });
}

void CStaBjeUtsRec::AddCombinationChoice(CVxRecord* combination, int index) {
    auto* choice = DynamicDowncast<CKombValgRec>(m_pCombinationChoices->CreateRecord());
    if (choice == nullptr) return;
    // A negative index appends; any other index is the place of the new choice in the list.
    if (index < 0)
        m_pCombinationChoices->AddTail(choice);
    else
        m_pCombinationChoices->InsertAt(index, choice);
    // The link is what FindCombinationChoice searches by; without it the choice could not be found
    // again for its combination.
    choice->SetLink(combination, KOMBVALG_COMBINATION);
    CStatBjelkVxRec* run = Run();
    // The new choice needs one entry per existing span, because the form and the tables address
    // spans by position. With three spans in the run it gets three entries, without a run record
    // none.
    FillListTo(choice->GetSpanChoices(), run != nullptr ? run->Members()->GetCount() : 0);
}

void CStaBjeUtsRec::RemoveCombinationChoice(CVxRecord* combination, int index) {
    // A given combination overrides the index passed in; with null the index decides. The search
    // goes through the link, so the choice must still be linked to the combination when this is
    // called.
    if (combination != nullptr)
        index = m_pCombinationChoices->IndexOf(FindCombinationChoice(combination));
    if (index >= 0 && index < m_pCombinationChoices->GetCount())
        m_pCombinationChoices->RemoveAtIndex(index, 0, nullptr);
}

void CStaBjeUtsRec::ClearCombinationChoices() {
    m_pCombinationChoices->RemoveAll();
}

CKombValgRec* CStaBjeUtsRec::FindCombinationChoice(const CVxRecord* combination) const {
    // Without this test a null argument would match a choice whose link is empty.
    if (combination == nullptr) return nullptr;
    CKombValgRec* found = nullptr;
    ForEachCombinationChoice(m_pCombinationChoices, [&](CKombValgRec* c) {
        // The walk continues after a hit, so the test on found keeps the first match.
        if (found == nullptr && c->GetLink(KOMBVALG_COMBINATION) == combination) found = c;
    });
    return found;
}

// ---- the report ----

bool CStaBjeUtsRec::WantsInputDrawings() const {
    return Chosen(STABJEUTS_COMBINATION_DRAWINGS) || Chosen(STABJEUTS_LOADCASE_DRAWINGS) ||
           Chosen(STABJEUTS_GEOMETRY_DRAWING);
}

bool CStaBjeUtsRec::WantsCombinationDrawings(int index) {
    CStatBjelkVxRec* run = Run();
    CKombValgRec* choice =
        run != nullptr ? FindCombinationChoice(run->Combinations()->GetAt(index)) : nullptr;
    return choice != nullptr && (choice->m_choices[KOMBVALG_DIAGRAMS] != 0 ||
                                 choice->m_choices[KOMBVALG_DEFLECTION_DIAGRAM] != 0);
}

std::unique_ptr<CPxtPrintFile> CStaBjeUtsRec::WriteReport(CStaBjeReportContext* context) {
    CStaBjeReportContext none;
    // A null context is replaced by the base class, so the writers below can call it without
    // testing. The local object lives just for this call.
    if (context == nullptr) context = &none;
    CStatBjelkVxRec* run = Run();
    auto pf = std::make_unique<CPxtPrintFile>(run);
    // Nothing is written into a file that could not be opened; its caller tells the user.
    if (run == nullptr || !OpenReportFile(*pf)) return pf;
    WriteReportContent(*pf, context);
    pf->Close();
    return pf;
}

bool CStaBjeUtsRec::OpenReportFile(CPxtPrintFile& pf) {
    return pf.Open(nullptr, VXPF_MEMORY);
}

void CStaBjeUtsRec::WriteReportContent(CPxtPrintFile& file, CStaBjeReportContext* context) {
    CPxtPrintFile* pf = &file;
    CStatBjelkVxRec* run = Run();
    // The run record is used from here on without a test; callers other than WriteReport must make
    // sure that there is one.
    if (WantsInputDrawings()) WriteInputDrawings(*pf, context);
    WriteInputTables(*pf, context);

    // One valid kind of result is enough to enter; the writers below test statics and deflections
    // separately before they print either.
    if (ValidResultsOf(this) != 0) {
        // These flags are shared by the report-wide tables and those of the combinations, and go
        // to the print methods with each call. Setting them here lets a second report from the
        // same record begin like the first.
        m_firstDisplacements = m_firstSummary = m_firstSections = m_firstSupports = true;
        pf->WriteHeadingId(kTextResultDrawings, 0);
        // Index -1 stands for the whole report, that is the envelopes of the limit states; an
        // index from 0 up stands for that one combination.
        WriteResultDrawings(*pf, context, -1);
        WriteResultTables(*pf, context, -1);
        CVxRecordList* combinations = run->Combinations();
        for (int i = 0; i < combinations->GetCount(); ++i) {
            auto* combination = DynamicDowncast<CKombKBRec>(combinations->GetAt(i));
            CKombValgRec* choice = FindCombinationChoice(combination);
            // The lookup above accepts a null combination and answers null, so this test can
            // follow it. A combination with no choice set gets no heading either.
            if (combination == nullptr || choice == nullptr || !choice->HasAnyChoice()) continue;
            const int type = combination->GetInt(KOMB_TYPE);
            if (!IsUltimate(type) && !IsServiceability(type)) continue;
            pf->WriteHeading(
                VxFormat(LoadString(kTextCombinationResults), combination->GetText(KOMB_NAME),
                         combination->GetOwnTypeText()),
                0);
            // The level 1 heading is written just when a diagram is chosen. An ultimate
            // combination gets the section-force title, because displacement curves are drawn for
            // serviceability types alone.
            if (WantsCombinationDrawings(i)) {
                pf->WriteHeadingId(
                    IsUltimate(type) ? kTextSectionForceDrawings : kTextResultDrawings, 1);
                WriteResultDrawings(*pf, context, i);
            }
            WriteResultTables(*pf, context, i);
        }
        WriteSignConventions(*pf);
    } else {
        // No results since the last change of the input: the printout says so.
        pf->WriteHeadingId(kTextStaticsResults, 0);
        pf->WriteNotCalculated();
    }
}

void CStaBjeUtsRec::WriteInputDrawings(CVxPrintFile& pf, CStaBjeReportContext* context) {
    pf.WriteHeadingId(kTextInputDrawings, 0);
    CStatBjelkVxRec* run = Run();
    CVxRecordList* nodes = run->Nodes();
    // The last node's x serves as the length of the beam, so at least two nodes are needed. The
    // negated comparison also rejects a value that is not a number. With the last node at 0.5 mm
    // the section ends here with just its heading.
    CVxRecord* last = nodes->GetCount() >= 2 ? nodes->GetAt(nodes->GetCount() - 1) : nullptr;
    if (last == nullptr || !(last->GetFloat(KNUTE_X) >= kShortestDrawnBeam)) return;
    const int valid = ValidResultsOf(this);
    bool mainDrawn = false;
    // Puts the valid result kinds into each figure, so the calls below need not pass them.
    auto draw = [&](CStaBjeFigure figure) {
        figure.validResults = valid;
        context->DrawFigure(pf, run, figure);
    };
    auto drawLoads = [&](CLastKBRec* loadCase) {
        // A load case without loads keeps the title or caption its caller writes, but gets no
        // figure.
        if (HasLoads(loadCase)) draw({CStaBjeFigure::kLoadCase, 0, loadCase});
    };
    // The beam without loads after the load cases' drawings carries its own title line, as each
    // load case's drawing does: untitled, it read as one more load case with no loads.
    auto drawMainGeometry = [&] {
        WriteReportTitleLine(pf, LoadString(kTextMainGeometry));
        draw({CStaBjeFigure::kMainGeometry});
        mainDrawn = true;
    };
    // The plain beam follows the load cases once and each combination once. With load cases, three
    // combinations and geometry all chosen it is therefore drawn four times, and the separate
    // drawing at the end is left out.
    if (Chosen(STABJEUTS_LOADCASE_DRAWINGS)) {
        pf.WriteHeadingId(kTextLoadCases, 1);
        CLastKBInfo name;
        ForEachRecord(run->LoadCases(), [&](CVxRecord* r) {
            auto* loadCase = DynamicDowncast<CLastKBRec>(r);
            if (loadCase == nullptr) return;
            // One info object is bound to each load case in turn; its first cell supplies the
            // title.
            name.BindRecord(run, loadCase);
            WriteReportTitleLine(pf, name.FormatCell(0, 0));
            drawLoads(loadCase);
        });
        if (Chosen(STABJEUTS_GEOMETRY_DRAWING)) drawMainGeometry();
    }
    if (Chosen(STABJEUTS_COMBINATION_DRAWINGS)) {
        pf.WriteHeadingId(kTextCombinations, 1);
        ForEachRecord(run->Combinations(), [&](CVxRecord* r) {
            auto* combination = DynamicDowncast<CKombKBRec>(r);
            if (combination == nullptr) return;
            WriteReportTitleLine(pf, CombinationLine(combination));
            ForEachRecord(combination->GetEntries(), [&](CVxRecord* entry) {
                // An entry whose link is empty or leads to something other than a load case is
                // passed over without a caption.
                auto* loadCase = DynamicDowncast<CLastKBRec>(entry->GetLink(ENK_LOADCASE));
                if (loadCase == nullptr) return;
                pf.SelectReportFont(kFixedTextFont);
                // The entry names the drawing of its loads that follows.
                pf.WriteCaption(FormatInsertId(kTextEntryLine,
                                               {loadCase->GetText(LAST_NAME), FactorText(entry)}));
                drawLoads(loadCase);
            });
            if (Chosen(STABJEUTS_GEOMETRY_DRAWING)) drawMainGeometry();
        });
    }
    // Reached with mainDrawn still false when neither kind of load drawing is chosen, or when
    // combination drawings alone are chosen and the run has no combinations. The beam then gets a
    // heading of its own.
    if (Chosen(STABJEUTS_GEOMETRY_DRAWING) && !mainDrawn) {
        pf.WriteHeadingId(kTextMainGeometry, 1);
        draw({CStaBjeFigure::kMainGeometry});
    }
}

void CStaBjeUtsRec::WriteInputTables(CVxPrintFile& pf, CStaBjeReportContext* context) {
    CStatBjelkVxRec* run = Run();
    if (Chosen(STABJEUTS_MATERIAL)) {
        context->ShowStatus(kStatusMaterial);
        // Just the first material of the list is printed.
        if (auto* material = DynamicDowncast<CGenMatVxRec>(run->Materials()->GetHead()))
            material->PrintMaterial(pf);
    }
    auto* nodes = run->Nodes();
    auto* sections = run->Geometries();
    auto* columns = run->Columns();
    // Either geometry choice opens this part, but the node table needs the table choice itself.
    // With just the drawing chosen and two sections present, the heading and the section table are
    // printed without the node table.
    if ((Chosen(STABJEUTS_GEOMETRY) || Chosen(STABJEUTS_GEOMETRY_DRAWING)) &&
        (nodes->GetCount() > 0 || sections->GetCount() > 0 || columns->GetCount() > 0)) {
        context->ShowStatus(kStatusGeometry);
        pf.WriteHeadingId(kTextGeometry, 0);
        if (Chosen(STABJEUTS_GEOMETRY)) nodes->PrintMainGeometry(pf);
        if (sections->GetCount() > 0) sections->PrintAll(pf);
        if (columns->GetCount() > 0) columns->PrintAll(pf);
    }
    auto* loadCases = DynamicDowncast<CLasterKBList>(run->LoadCases());
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    const bool printLoadCases =
        Chosen(STABJEUTS_LOADCASES) && loadCases != nullptr && loadCases->GetCount() > 0;
    const bool printCombinations =
        Chosen(STABJEUTS_COMBINATIONS) && combinations != nullptr && combinations->GetCount() > 0;
    // Both parts share the loads heading, so what will be printed is settled before it is written;
    // with neither part there is no heading.
    if (!printLoadCases && !printCombinations) return;
    pf.WriteHeadingId(kTextLoads, 0);
    if (printLoadCases) {
        context->ShowStatus(kStatusLoadCases);
        loadCases->PrintAll(pf);
    }
    if (printCombinations) {
        context->ShowStatus(kStatusCombinations);
        combinations->Print(pf);
    }
}

void CStaBjeUtsRec::WriteResultTables(CVxPrintFile& pf, CStaBjeReportContext* context, int index) {
    CStatBjelkVxRec* run = Run();
    auto* spans = DynamicDowncast<CStavKBList>(run->Members());
    CKnuteOpplKBList* nodes = run->Nodes();
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    if (spans == nullptr || combinations == nullptr) return;
    const int valid = ValidResultsOf(this);
    const bool statics = (valid & kResultStatics) != 0;
    const bool deflections = (valid & kResultDeflections) != 0;

    // The print methods take either a combination with limit state -1, or a null combination with
    // 0 for the ultimate and 1 for the serviceability envelope. This branch uses the first form,
    // the rest of the method the second.
    if (index >= 0) {
        auto* combination = DynamicDowncast<CKombKBRec>(combinations->GetAt(index));
        CKombValgRec* choice = FindCombinationChoice(combination);
        if (combination == nullptr || choice == nullptr) return;
        const int type = combination->GetInt(KOMB_TYPE);
        // Deflections have their own status bit and are handled before the statics test, so they
        // do not depend on the statics bit. An ultimate combination gets no displacement table
        // even with the choice set.
        if (choice->m_choices[KOMBVALG_DEFLECTIONS] != 0 && deflections && IsServiceability(type)) {
            context->ShowStatus(kStatusDisplacements);
            spans->PrintDisplacements(pf, m_firstDisplacements, combination);
        }
        if (!statics) return;
        if (choice->m_choices[KOMBVALG_SUMMARY] != 0) {
            context->ShowStatus(kStatusSectionForces);
            spans->PrintSpanForceSummary(pf, combination, -1, m_firstSummary);
        }
        // No single choice guards this call: the list with one choice per span is handed over
        // instead.
        spans->PrintSectionForces(pf, combination, -1, choice->GetSpanChoices(), m_firstSections);
        if (choice->m_choices[KOMBVALG_SUPPORTS] != 0) {
            context->ShowStatus(kStatusSupportForces);
            nodes->PrintSupportForces(pf, combination, -1, m_firstSupports);
        }
        return;
    }

    // A limit state without any combination has no envelope, so each table below needs both its
    // own choice and a combination of that kind.
    const bool uls = combinations->HasUlsCombination();
    const bool sls = combinations->HasSlsCombination();
    if (Chosen(STABJEUTS_DEFLECTIONS) && deflections && sls) {
        context->ShowStatus(kStatusDisplacements);
        spans->PrintDisplacements(pf, m_firstDisplacements, nullptr);
    }
    if (!statics) return;
    if (Chosen(STABJEUTS_ULS_SUMMARY) && uls) {
        context->ShowStatus(kStatusSectionForces);
        spans->PrintSpanForceSummary(pf, nullptr, 0, m_firstSummary);
    }
    if (Chosen(STABJEUTS_SLS_RESULTS) && sls) {
        context->ShowStatus(kStatusSectionForces);
        spans->PrintSpanForceSummary(pf, nullptr, 1, m_firstSummary);
    }
    // For the ultimate state the span choices alone are handed over. For serviceability one
    // report-wide choice must also be set, the same one that governs the summary above.
    if (uls) spans->PrintSectionForces(pf, nullptr, 0, m_pSpanChoices, m_firstSections);
    if (Chosen(STABJEUTS_SLS_RESULTS) && sls)
        spans->PrintSectionForces(pf, nullptr, 1, m_pSpanChoices, m_firstSections);
    const bool ulsSupports = Chosen(STABJEUTS_ULS_SUPPORTS) && uls;
    const bool slsSupports = Chosen(STABJEUTS_SLS_SUPPORTS) && sls;
    // Both limit states share one support-force heading, so it is written just once and not at all
    // when neither table follows.
    if (!ulsSupports && !slsSupports) return;
    context->ShowStatus(kStatusSupportForces);
    pf.WriteHeadingId(kTextSupportForces, 0);
    if (ulsSupports) nodes->PrintSupportForces(pf, nullptr, 0, m_firstSupports);
    if (slsSupports) nodes->PrintSupportForces(pf, nullptr, 1, m_firstSupports);
}

void CStaBjeUtsRec::WriteResultDrawings(CVxPrintFile& pf, CStaBjeReportContext* context,
                                        int index) {
    CStatBjelkVxRec* run = Run();
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(run->Combinations());
    if (combinations == nullptr || context == nullptr) return;
    const int valid = ValidResultsOf(this);
    const bool statics = (valid & kResultStatics) != 0;
    const bool deflections = (valid & kResultDeflections) != 0;
    // The figure is filled by position, so the order of the values must follow the fields of
    // CStaBjeFigure; the null is the load case, which result figures do not use.
    auto draw = [&](CStaBjeFigure::Kind kind, unsigned title, CKombKBRec* combination,
                    int limitState) {
        context->DrawFigure(pf, run, {kind, title, nullptr, combination, limitState, valid});
    };
    if (index >= 0) {
        auto* combination = DynamicDowncast<CKombKBRec>(combinations->GetAt(index));
        CKombValgRec* choice = FindCombinationChoice(combination);
        if (combination == nullptr || choice == nullptr) return;
        // Three conditions must hold together: the choice, valid deflections and a serviceability
        // type. For a combination of type 0 the displacement curve is skipped while its moment and
        // shear curves can still be drawn.
        if (choice->m_choices[KOMBVALG_DEFLECTION_DIAGRAM] != 0 && deflections &&
            IsServiceability(combination->GetInt(KOMB_TYPE)))
            draw(CStaBjeFigure::kDisplacements, kTextDisplacementCurves, combination, -1);
        if (choice->m_choices[KOMBVALG_DIAGRAMS] != 0 && statics) {
            draw(CStaBjeFigure::kMoments, kTextMomentCurves, combination, -1);
            draw(CStaBjeFigure::kShears, kTextShearCurves, combination, -1);
        }
        return;
    }
    const bool uls = combinations->HasUlsCombination();
    const bool sls = combinations->HasSlsCombination();
    // Envelope figures carry no combination; the last argument names the limit state.
    // Displacements exist for serviceability alone, hence 1 here, while moments and shears are
    // drawn for either state.
    if (Chosen(STABJEUTS_DEFLECTION_DIAGRAM) && deflections && sls)
        draw(CStaBjeFigure::kDisplacements, kTextSlsDisplacements, nullptr, 1);
    if (Chosen(STABJEUTS_ULS_DIAGRAMS) && statics && uls) {
        draw(CStaBjeFigure::kMoments, kTextUlsMoments, nullptr, 0);
        draw(CStaBjeFigure::kShears, kTextUlsShears, nullptr, 0);
    }
    if (Chosen(STABJEUTS_SLS_DIAGRAMS) && statics && sls) {
        draw(CStaBjeFigure::kMoments, kTextSlsMoments, nullptr, 1);
        draw(CStaBjeFigure::kShears, kTextSlsShears, nullptr, 1);
    }
}

void CStaBjeUtsRec::WriteSignConventions(CVxPrintFile& pf) {
    pf.WriteHeadingId(kTextSignConventions, 0);
    pf.WriteLineFeeds(1);
    // The font is chosen after the heading and before the lines, which all use it.
    pf.SelectReportFont(kFixedTextFont);
    for (unsigned id = kTextFirstSignConvention; id <= kTextLastSignConvention; ++id) {
        pf.WriteTextId(id);
        pf.WriteLineFeeds(1);
    }
}
