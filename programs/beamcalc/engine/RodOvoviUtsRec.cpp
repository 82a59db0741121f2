/*
 * Adds the timber design's part to the continuous beam's report and keeps the settings that pick
 * it. WriteReportContent lets the base write its report, then goes through the sizing notes, the
 * envelope table and the combinations in that order; it hands the tables to the run's span list
 * and the figures to the context. ChoiceAt is the route from a combination's index to its choice.
 * DesignValid decides whether design results are written at all.
 */
#include "programs/beamcalc/engine/RodOvoviUtsRec.h"

#include "beam/ui/StaBjeReport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/StaBjeReportContext.h"
#include "statics/StatBjelkVxRec.h"

VX_IMPLEMENT_SERIAL(CKombValgTreBjeRec, CKombValgRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CRodOvoviUtsRec, CStaBjeUtsRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kUltimate = 0;
enum : unsigned {
    kStatusDesign = 2251,         // "Skriver ut kapasitetskontrollen"
    kTextMaxUtilisations = 3210,  // "Maksimale utnyttelser"
    kTextCombination = 3211,      // "Dimensjonering for kombinasjon: %s"
    kTextCurves = 3212,           // "Grafisk presentasjon av utnyttelser"
    kTextSizing = 3216,           // "Automatisk dimensjonering"
};
constexpr int kPlainFont = 9;

// A record without a document counts as having no valid design, so a true answer also tells the
// caller that GetDocument is not null.
bool DesignValid(const CVxRecord* record) {
    const CPxtDocument* doc = record->GetDocument();
    return doc != nullptr && doc->AreDesignResultsValid();
}
}  // namespace

// ---- CKombValgTreBjeRec ----

void CKombValgTreBjeRec::DeclareColumns(CVxDataExchange& dx) {
    CKombValgRec::DeclareColumns(dx);
    // Column c is kept in m_timber[c - 6], the same offset that Chosen and PrintsCurves use: the
    // curves, column 7, are m_timber[1].
    for (int c = KOMBVALGTRE_UTILISATIONS; c <= KOMBVALGTRE_STRENGTHS; ++c)
        DeclareBool(dx, m_timber[c - KOMBVALGTRE_UTILISATIONS], c, VXF_DEFAULT, 0, 0);
}

bool CKombValgTreBjeRec::HasTimberChoice() const {
    for (std::int32_t chosen : m_timber)
        if (chosen != 0) return true;
    return false;
}

// ---- CRodOvoviUtsRec ----

void CRodOvoviUtsRec::DeclareColumns(CVxDataExchange& dx) {
    CStaBjeUtsRec::DeclareColumns(dx);
    DeclareBool(dx, m_utilisations, kUtilisationColumn, VXF_DEFAULT, 0, 1);
}

CVxRecord* CRodOvoviUtsRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // The null test keeps a null list from matching when there are no combination choices either.
    // GetListRecordClasses must make the same test, so that the class it names agrees with the
    // record made here.
    if (list != nullptr && list == GetCombinationChoices()) return new CKombValgTreBjeRec;
    return CStaBjeUtsRec::CreateListRecord(list, typeValue, column);
}

void CRodOvoviUtsRec::GetListRecordClasses(const CVxRecordList* list,
                                           CVxRecordClasses& classes) const {
    if (list != nullptr && list == GetCombinationChoices())
        return classes.Add<CKombValgTreBjeRec>();
    CStaBjeUtsRec::GetListRecordClasses(list, classes);
}

// The index counts the run's combination list; the choice is then found by the combination record
// itself, not by a position in the choice list. No run, no combinations, an index out of range or
// a choice of another class all give null.
CKombValgTreBjeRec* CRodOvoviUtsRec::ChoiceAt(int index) const {
    CStatBjelkVxRec* run = Run();
    CVxRecordList* combinations = run != nullptr ? run->Combinations() : nullptr;
    if (combinations == nullptr || index < 0 || index >= combinations->GetCount()) return nullptr;
    return DynamicDowncast<CKombValgTreBjeRec>(FindCombinationChoice(combinations->GetAt(index)));
}

int CRodOvoviUtsRec::PrintsCurves(int index) {
    CKombValgTreBjeRec* choice = ChoiceAt(index);
    return choice != nullptr ? choice->m_timber[KOMBVALGTRE_CURVES - KOMBVALGTRE_UTILISATIONS] : 0;
}

int CRodOvoviUtsRec::PrintCurves(CVxPrintFile& pf, CStaBjeReportContext* context, int index) {
    CStatBjelkVxRec* run = Run();
    auto* writer = dynamic_cast<CStaBjeFigureWriter*>(context);
    // A nonzero PrintsCurves means that ChoiceAt accepted the index, so GetAt below stays within
    // the list; a context that is no figure writer ends here with 0.
    if (run == nullptr || writer == nullptr || PrintsCurves(index) == 0 || !DesignValid(this))
        return 0;
    CVxRecord* combination = run->Combinations()->GetAt(index);
    if (combination == nullptr || combination->GetInt(KOMB_TYPE) != kUltimate) return 0;
    int drawn = 0;
    // The document is not null here: DesignValid has checked it.
    for (const CUtilisationFigurePlan& plan :
         UtilisationFigurePlans(run, combination, GetDocument()->GetValidResults())) {
        std::unique_ptr<CMinMaxFigure> figure = MakeUtilisationFigure(plan);
        writer->DrawCurveFigure(pf, run, *figure);
        ++drawn;
    }
    return drawn;
}

void CRodOvoviUtsRec::WriteReportContent(CPxtPrintFile& pf, CStaBjeReportContext* context) {
    CStaBjeUtsRec::WriteReportContent(pf, context);
    CStatBjelkVxRec* run = Run();
    auto* spans = run != nullptr ? DynamicDowncast<CKnuteOpplTreBjeList>(run->Nodes()) : nullptr;
    // Without a span list of the timber class the report ends with the base's part.
    if (spans == nullptr) return;
    // The first table of each kind explains its columns.
    bool firstUtilisations = true, firstDetails = true, firstStrengths = true;
    const bool design = DesignValid(this);
    // The sections the design's sizing changed, as the calculation told them: the paper says
    // that the program chose them.
    const CPxtDocument* doc = GetDocument();
    if (design && doc != nullptr && !doc->GetLastCalculationChanges().empty()) {
        pf.WriteHeadingId(kTextSizing, 0);
        pf.WriteLineFeeds(1);
        pf.SelectReportFont(kPlainFont);
        // A line naming many spans goes on on the next line after a word.
        pf.SetWrapMode(2);
        for (const std::string& change : doc->GetLastCalculationChanges()) {
            pf.WriteText(change);
            pf.WriteLineFeeds(1);
        }
        // Mode 0 again before the tables and headings that follow.
        pf.SetWrapMode(0);
    }
    if (m_utilisations != 0 && design) {
        context->ShowStatus(kStatusDesign);
        // No combination is passed for the envelope; the loop below passes its own.
        spans->PrintUtilisations(pf, firstUtilisations, nullptr, false);
    } else if (m_utilisations != 0 && run->IsDesignProgram() != 0) {
        // No design since the last change of the input: the table's heading says so.
        pf.WriteHeadingId(kTextMaxUtilisations, 0);
        pf.WriteNotCalculated();
    }
    CVxRecordList* combinations = run->Combinations();
    for (int i = 0; i < combinations->GetCount(); ++i) {
        auto* combination = DynamicDowncast<CKombKBRec>(combinations->GetAt(i));
        CKombValgTreBjeRec* choice = ChoiceAt(i);
        // HasTimberChoice keeps a heading from standing over nothing: a combination with all four
        // choices off is passed over, as is one of another type.
        if (combination == nullptr || combination->GetInt(KOMB_TYPE) != kUltimate ||
            choice == nullptr || !choice->HasTimberChoice())
            continue;
        // The name is an argument of the heading's format, never a format itself.
        pf.WriteHeading(VxFormat(LoadString(kTextCombination), combination->GetText(KOMB_NAME)), 0);
        if (!design) {
            // Neither curves nor tables of a design that is out of date: the heading says so.
            pf.WriteNotCalculated();
            // The next chosen combination still gets its own heading and note.
            continue;
        }
        pf.WriteLineFeeds(1);
        if (choice->Chosen(KOMBVALGTRE_CURVES)) {
            pf.WriteHeadingId(kTextCurves, 1);
            pf.WriteLineFeeds(1);
            // Takes the index, not the record, and looks the combination and its choice up again,
            // so i must stay the place in the run's combination list.
            PrintCurves(pf, context, i);
        }
        if (choice->Chosen(KOMBVALGTRE_UTILISATIONS)) {
            context->ShowStatus(kStatusDesign);
            spans->PrintUtilisations(pf, firstUtilisations, combination, true);
        }
        if (choice->Chosen(KOMBVALGTRE_DETAILS)) {
            context->ShowStatus(kStatusDesign);
            spans->PrintDetails(pf, firstDetails, combination, true);
        }
        if (choice->Chosen(KOMBVALGTRE_STRENGTHS)) {
            context->ShowStatus(kStatusDesign);
            spans->PrintStrengths(pf, firstStrengths, combination, true);
        }
    }
}
