// A continuous beam driven from code: it builds the beam through the records of a beam document
// (spans, supports, columns, sections, material, load cases with their single loads,
// combinations entered or generated), calculates exactly as the document's calculate command
// does, without a dialog, and hands the results back as plain numbers.
//
// Units as the records keep them: lengths and positions mm, E MPa, A mm², I mm⁴, springs
// N·mm/rad, line loads kN/m, point loads kN, moment loads kNm (counter-clockwise positive).
// Load-case results come in N and N·mm: section moments hogging positive (a sagging span moment
// is negative), end moments counter-clockwise positive on the span end, support forces upward
// positive, node rotations in rad clockwise positive. Combination results come in kN and kNm, as
// their records keep them. Deflections in mm, downward negative (upward positive), as the
// deflection records keep them.
//
//   BeamModel b; b.SetNationalAnnex("NS-EN"); b.SetMaterial(11000, 420);
//   b.SetSectionValues(0, 180000, 5.4e9); b.AddSpan(6000); b.AddSpan(4000);
//   b.SetSupport(2, Support::Fixed); b.SetSupportWidth(1, 200);
//   int g = b.AddLoadCase("G", 1); b.AddUniform(g, 0, 10.0); b.GenerateCombinations();
//   int valid = b.Calculate(); auto w = b.LoadCaseDeflections(0, g);  // both kinds valid; mm, up +
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class CKombKBRec;
class CKnuteOpplKBElem;
class CLastKBRec;
class CPxtDocument;
class CStatBjelkVxRec;
class CStavVxElem;
class CVxRecord;

enum class Support {
    Cantilever = 0,
    Free = 1,
    Spring = 2,
    ColumnBelow = 3,
    ColumnAbove = 4,
    ColumnBoth = 5,
    Fixed = 6,
};

class BeamModel {
public:
    // A new beam document: one material and one section (E 10000 MPa, density 0, A 180000 mm²,
    // I 5.4e9 mm⁴ unless changed), one node and no span yet.
    BeamModel();
    ~BeamModel();
    BeamModel(const BeamModel&) = delete;
    BeamModel& operator=(const BeamModel&) = delete;

    // ---- input ----
    // Appends a span of the length at the right end (its right node a free support); its index.
    int AddSpan(double length);
    int SpanCount() const;
    int NodeCount() const;
    // Support type and own rotational spring of node i (0 the left end).
    void SetSupport(int node, Support type, double spring = 0);
    // The width of node i's support (mm; a new node has 300). The span ends at the support faces
    // lie half a width inside the node, and supports whose half widths overlap are refused when
    // the beam is calculated.
    void SetSupportWidth(int node, double width);
    double SupportWidth(int node) const;
    // The actions annex by the name of its standard: "EN" (no national annex), "NS-EN" (the
    // Norwegian one, a new beam's) or "SS-EN" (Swedish, computed with the EN factors). It decides
    // the factors of generated combinations. False, nothing changed, for another name.
    bool SetNationalAnnex(const std::string& name);
    std::string NationalAnnex() const;
    // E and density (kg/m³) of the beam's material.
    void SetMaterial(double modulus, double density = 0);
    // A new section of area A and second moment I; its index. Section 0 is there from the start.
    int AddSection(double area, double inertia);
    void SetSectionValues(int section, double area, double inertia);
    void SetSpanSection(int span, int section);
    // A column or wall geometry (length, I, E, fixity ks at its far end: 0 pinned, 1 fixed); its
    // index. Attach it with SetColumns after the node's support type says which side is used.
    int AddColumn(double length, double inertia, double modulus, double ks);
    void SetColumns(int node, int below, int above);  // -1 none

    // A load case (load category of EN 1990 annex A and whether it may lead as the dominant load,
    // for generated combinations); its index.
    int AddLoadCase(const std::string& name, int category = 0, bool dominant = false);
    // The computed self-weight case; its index, -1 when it could not be made.
    int AddSelfWeightCase();
    void AddUniform(int loadCase, int span, double q);
    void AddPoint(int loadCase, int span, double x, double p);
    void AddMoment(int loadCase, int span, double x, double m);
    void AddTrapezoid(int loadCase, int span, double x1, double length, double q1, double q2);

    // A combination of the calculation type (0 ultimate, 1 characteristic, 2 frequent,
    // 3 quasi-permanent, -2 not calculated); its index.
    int AddCombination(const std::string& name, int type);
    // kind 0 permanent, 1 variable, 2 variable span by span.
    void AddEntry(int combination, int loadCase, float gammaMax, int kind, float gammaMin = 1.0f,
                  float psi = 1.0f);
    // The generated ultimate and serviceability combinations of the load cases' categories;
    // the number of combinations afterwards.
    int GenerateCombinations();
    int CombinationCount() const;

    // Which results the calculation forms (both by default).
    void SetChoices(bool statics, bool deflections);

    // ---- calculation ----
    // The document's calculate command: the kinds of result valid afterwards (EResultKind:
    // statics, deflections), 0 when the input failed validation or the analysis failed.
    int Calculate();
    int ValidResults() const;

    // ---- results of a load case (N, N·mm, rad) ----
    struct Reaction {
        double moment = 0;       // node moment
        double force = 0;        // support force, upward positive
        double ownSpring = 0;    // moment taken by the node's own spring
        double columnBelow = 0;  // moment into the column below
        double columnAbove = 0;  // moment into the column above
    };
    Reaction LoadCaseReaction(int node, int loadCase) const;
    // Rotation of node i; 0 for a cantilever end, which has no unknown.
    double Rotation(int node, int loadCase) const;
    struct Station {
        double x = 0;  // from the span start, mm
        double moment = 0;
        double shear = 0;
    };
    std::vector<Station> Stations(int span, int loadCase) const;
    // The span's end forces: rows start and end; end moment, end reaction, shear at the end.
    std::array<std::array<double, 3>, 2> EndForces(int span, int loadCase) const;

    // ---- results of combinations (kN, kNm as the records keep them) ----
    // Columns 1..15 of the section's combination record (index 0 unused), or of its extreme
    // record (kind 0 ultimate, 1 serviceability).
    std::vector<double> SectionCombination(int span, int station, int combination) const;
    std::vector<double> SectionExtreme(int span, int station, int kind) const;
    // Columns 1..20 of the node's support-force record of the combination, or of its extreme.
    std::vector<double> ReactionCombination(int node, int combination) const;
    std::vector<double> ReactionExtreme(int node, int kind) const;
    // Columns 1..7 of the span-force row of the combination (column 7 the marker, as 0).
    std::vector<double> SpanForces(int span, int combination) const;
    // Columns 1..3 of the span's deflection row of the serviceability combination (mm), or of the
    // extremes row (combination -1).
    std::vector<double> SpanDeflections(int span, int combination) const;

    // ---- deflections (mm, downward negative) ----
    struct Deflection {
        double x = 0;  // from the span start, mm
        double w = 0;  // mm, downward negative
    };
    // The deflection of a load case at every station of the span: the stations' curvatures M/EI
    // load the span as a simply supported beam (the conjugate beam, as the deflection pass does),
    // and a cantilever span turns about its supported end by that node's rotation. Needs the
    // statics of the case; empty without the span, the case, its stations or a stiffness.
    std::vector<Deflection> LoadCaseDeflections(int span, int loadCase) const;
    // The deflection of a serviceability combination at every station, as its records keep it
    // after the deflection pass: state 0 the load state of the largest (most hogging) moments,
    // 1 that of the smallest (most sagging) moments, whose lowest value is the span's fmin.
    std::vector<Deflection> CombinationDeflections(int span, int combination, int state = 1) const;
    // The largest deflection in magnitude and where it lies: the station of the largest |w|,
    // moved to the top of the parabola through it and its two neighbours when that lies between
    // them. {0, 0} for no stations.
    static Deflection ExtremeDeflection(const std::vector<Deflection>& stations);

    // ---- file ----
    // Saves / opens through the document archive; false when it failed.
    bool Save(const std::string& path);
    bool Load(const std::string& path);

    // The records behind the facade, for what it does not cover.
    CStatBjelkVxRec* Run() const;
    CPxtDocument& Document() const;
    CStavVxElem* Span(int span) const;
    CKnuteOpplKBElem* Node(int node) const;
    CLastKBRec* LoadCase(int loadCase) const;
    CKombKBRec* Combination(int combination) const;

protected:
    // A beam of a program layer: the program's own document and run record, seeded for the
    // program type; no material or section values are set.
    BeamModel(std::unique_ptr<CPxtDocument> document, std::unique_ptr<CStatBjelkVxRec> run,
              int programType);
    CVxRecord* Section(int section) const;

private:
    CVxRecord* Column(int column) const;
    void AddLoad(int loadCase, int span, int kind, double x1, double x2, double q1, double q2);
    std::unique_ptr<CPxtDocument> m_doc;
};
