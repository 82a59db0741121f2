/*
 * Sets up a beam document with the given spans, and a beam figure and a load figure on one shared
 * view, for tests that work on the figures. The helpers add loads, bracket edits in an undo action
 * and turn the model into text, so a test can compare its state before and after. Setup steps
 * clear the undo list, which leaves only the test's own edits to undo. AddLoadCase must come
 * before LoadSnapshot has anything to show, since it sets the load case that is read there.
 */
#include "beam/ui/tests/BeamFigureTestSupport.h"

#include <sstream>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteVxElem.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavKBInfo.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

BeamFigureFixture::BeamFigureFixture(const std::vector<float>& spans,
                                     std::function<std::unique_ptr<CVxRecord>()> makeRun) {
    // Fixes the decimal sign to a point, so that number texts do not depend on the regional
    // settings of the machine running the tests.
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    m_choice.modelType = 0;
    m_choice.annex = 0;
    m_doc = std::make_unique<CBjelkeDocument>(&m_choice);
    // A run supplied by the test must be in place before the document is opened. With an empty
    // makeRun the document provides its own.
    if (makeRun) m_doc->SetRunRecord(makeRun());
    m_doc->OnNewDocument();
    CStatBjelkVxRec* run = Run();
    run->Materials()->GetAt(0)->SetFloat(0, GENMAT_DENSITY);
    CVxRecord* section = run->Geometries()->AddNew(true, 0, nullptr);
    section->SetString("S", TGEOM_NAME);
    // The node count is read again for each span, so every span goes in at the current end and the
    // spans keep the order of the vector.
    for (float length : spans) run->InsertSpan(run->Nodes()->GetCount(), length);
    m_doc->GetUndoList().Clear();
    m_view.document = m_doc.get();
    m_doc->AddView(&m_view);
    m_beam = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, false);
    m_beam->SetView(&m_view);
    m_beam->Bind();
    m_loads = std::make_unique<CLoadFigure>(5000.0f, 50000.0f, 500.0f);
    m_loads->SetView(&m_view);
    m_loads->Bind();
    // The beam figure gets a plain pointer to the load figure, which is why both are bound first
    // and the objects are rebuilt only after the link is made.
    m_beam->SetLoadFigure(m_loads.get());
    m_beam->RebuildObjects();
}

BeamFigureFixture::~BeamFigureFixture() {
    // The beam figure goes first because it was given a pointer to the load figure. The view
    // leaves the document only when neither figure is using it any more.
    m_beam.reset();
    m_loads.reset();
    m_doc->RemoveView(&m_view);
}

CStatBjelkVxRec* BeamFigureFixture::Run() const {
    return m_doc->GetRun();
}

std::vector<std::string> BeamFigureFixture::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : m_box.Calls()) texts.push_back(call.text);
    return texts;
}

// Writes one line per node and then one per span: a 5000 span with section S gives "span 5000 S",
// with "-" when there is no geometry. The section is the one at the span's start. Numbers have the
// stream's six significant digits, so smaller differences do not show.
std::string BeamFigureFixture::Snapshot() const {
    std::ostringstream out;
    CStatBjelkVxRec* run = Run();
    for (int i = 0; i < run->Nodes()->GetCount(); ++i) {
        CVxRecord* node = run->Nodes()->GetAt(i);
        out << "node " << node->GetFloat(KNUTE_X) << " type " << node->GetInt(KNOPP_TYPE) << "\n";
    }
    for (int i = 0; i < run->Members()->GetCount(); ++i) {
        auto* member = static_cast<CStavVxElem*>(run->Members()->GetAt(i));
        CVxRecord* geometry = member->GetSectionGeometry(0.0f, true);
        out << "span " << member->GetFloat(STAV_LENGTH) << " "
            << (geometry != nullptr ? geometry->GetText(TGEOM_NAME) : std::string("-")) << "\n";
    }
    return out.str();
}

// Covers only the load case last made by AddLoadCase, and is empty without one. Each line holds
// type, span index, both positions and both load values. A load tied to no member gets index -1.
std::string BeamFigureFixture::LoadSnapshot() const {
    std::ostringstream out;
    CVxRecordList* loads = m_case != nullptr ? m_case->GetLoads() : nullptr;
    for (int i = 0; loads != nullptr && i < loads->GetCount(); ++i) {
        CVxRecord* load = loads->GetAt(i);
        CVxRecord* member = load->GetLink(ENKLAST_MEMBER);
        out << load->GetInt(ENKLAST_TYPE) << " "
            << (member != nullptr ? Run()->Members()->IndexOf(member) : -1) << " "
            << load->GetFloat(ENKLAST_X1) << " " << load->GetFloat(ENKLAST_X2) << " "
            << load->GetFloat(ENKLAST_Q1) << " " << load->GetFloat(ENKLAST_Q2) << "\n";
    }
    return out.str();
}

CLastKBRec* BeamFigureFixture::AddLoadCase() {
    m_case = DynamicDowncast<CLastKBRec>(Run()->LoadCases()->AddNew(true, 0, nullptr));
    m_case->SetString("G", LAST_NAME);
    m_doc->GetUndoList().Clear();
    m_loads->SetLoadCase(m_case);
    return m_case;
}

// The span is a zero-based index that must exist. The figure is rebuilt after the last value is
// set, so it never draws a half-filled load.
CEnkLastVxRec* BeamFigureFixture::AddLoad(CLastKBRec* loadCase, int type, int span, float x1,
                                          float x2, float q1, float q2) {
    CEnkLastVxRec* load = loadCase->AddLoad(type, Run()->Members()->GetAt(span));
    load->SetFloat(x1, ENKLAST_X1);
    load->SetFloat(x2, ENKLAST_X2);
    load->SetFloat(q1, ENKLAST_Q1);
    load->SetFloat(q2, ENKLAST_Q2);
    m_doc->GetUndoList().Clear();
    m_loads->RebuildObjects();
    return load;
}

// Pair with EndMouseAction around the simulated mouse edits, so that they are recorded within one
// action.
void BeamFigureFixture::BeginMouseAction() {
    m_doc->GetUndoList().BeginAction(27426);
}

void BeamFigureFixture::EndMouseAction() {
    m_doc->GetUndoList().EndAction();
}

bool BeamFigureFixture::Undo() {
    return m_doc->GetUndoList().Undo();
}

// The mapping belongs to the figure, so pass the one the mouse point is meant for.
POINT BeamFigureFixture::Device(const CVxFigure& figure, float x, float y) const {
    return figure.WorldToDevice(CVxPoint(x, y));
}
