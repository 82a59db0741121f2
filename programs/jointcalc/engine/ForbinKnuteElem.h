// The connection node (run-record list 115): it links the fastener material and geometry, owns
// the force sets (811), their results (822) and the common results (821), and designs the joint
// of member 1 and member 2 with dowel-type fasteners to EN 1995-1-1 section 8: required distances,
// placement, penetration, embedment, yield moment, withdrawal, the capacity of one fastener, the
// required and effective numbers, the utilisation of each load case, the positions that carry a
// fastener and the splitting check. The kind of joint is the class: the plain node (kind 0) has
// no shear type and refuses to design; single and double shear are its two subclasses.
// Member sizes in m, fastener sizes in mm, forces in N (entered in kN), angles in radians.
#pragma once

#include <cstdint>
#include <vector>

#include "ForbCapacity.h"
#include "ForbShear.h"
#include "statics/KnuteVxElem.h"

namespace jointcalc {

class CEnkMiddel;
class CTreForbGeomRec;
class CTreForbMatRec;
class CTreForFellResult;
class CTreForStavElem;

enum ForbinKnuteColumn {
    KNUTE_FASTENER_MATERIAL = 3,  // link into list 780
    KNUTE_FASTENER_GEOMETRY = 4,  // link into list 763
    KNUTE_SHEAR_PLANES = 5,       // 1 single, 2 double shear; the node's kind column
};

class CForbinKnuteElem : public CKnuteVxElem {
    VX_DECLARE_SERIAL(CForbinKnuteElem)
public:
    CForbinKnuteElem() = default;

    void OnAttached(bool openingOrUndoing) override;
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    void OnReplaced(CVxRecord* replaced) override;

    // The fastener geometry's input check: its message id, 22444 without a geometry, or 0.
    virtual int CheckInput();
    // Fv,Rk of one fastener by the failure modes, written with every mode into the common
    // results; d is the diameter the embedment strengths and the yield moment were found with (a
    // screw's effective diameter). The plain node answers 0.0.
    virtual double CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2, double d,
                                double ropeLimit, CTreForFellResult* results);
    // Shear planes one fastener carries load in: Fv,Rk is a capacity per shear plane, so the
    // fastener's capacity is this many times Fv,Rk. 1 for single shear (and the plain node).
    virtual int GetShearPlanes() { return 1; }
    // Thickness of the joint, mm. The plain node answers 0.0.
    virtual double GetTotalThickness(CTreForStavElem* member1, CTreForStavElem* member2);
    // Thicknesses and penetrations into common-result columns 22-30; 0 after a message. The plain
    // node has no shear type: 22427.
    virtual int CalcPenetration(CTreForbGeomRec* geometry, CTreForStavElem* member1,
                                CTreForStavElem* member2);

    // Designs the joint; 1 when the design ran to the end, 0 when it stopped (after its message).
    // With `choose` the program chooses the number and placement of the fasteners. The document's
    // design-valid status bit is cleared first: only the caller sets it, from this result.
    int Design(CTreForStavElem* member1, CTreForStavElem* member2, int choose);

    // k_mod of the joint for a load-duration class: sqrt(k1 k2), or the timber member's own
    // against a steel plate.
    double JointKmod(CTreForStavElem* member1, CTreForStavElem* member2, int durationClass);
    // Over all force sets, the smallest fh0 / (k90 sin^2 a + cos^2 a), a the force direction less
    // the member angle; 1e19 without force sets.
    double MinEmbedmentAtAngle(double fh0, double k90, double memberAngle);

    // Steps of the design, each answering as the design needs them.
    // n_i of every load case, the positions of the fasteners used (marked in the position list)
    // with the n_ef of that placement, and the numbers used and required (columns 19, 20, 36,
    // 37); 1 when the fasteners used are enough. The n_ef found is handed out, 0 when none.
    int CalcRequiredNumber(CTreForStavElem* member1, CTreForStavElem* member2, double d, int choose,
                           CTreForFellResult* results, double& nef);
    // Utilisations of every load case with this design's n_ef; the largest into column 21, with
    // 22413 once when it exceeds 1.0. Answers the largest.
    double CalcUtilisation(CTreForStavElem* member1, CTreForStavElem* member2, double nef,
                           CTreForFellResult* results);
    // Marks the positions that carry a fastener: those the group's n_ef was counted over.
    void ThinPositions(const std::vector<CEnkMiddel*>& positions, const std::vector<bool>& carries);
    // Splitting of each timber member for every load case (8.1.4), with he taken from where the
    // fasteners stand (the positions marked as carrying one); raises the utilisations. A panel or
    // steel member gets Fmax (does not apply) for its he and splitting capacities. Answers 1.
    int CheckSplitting(CTreForStavElem* member1, CTreForStavElem* member2,
                       CTreForFellResult* results);

    CTreForbMatRec* GetFastenerMaterial();
    CTreForbGeomRec* GetFastenerGeometry();
    CVxRecordList* GetForceSets() const { return m_pForceSets; }
    CVxRecordList* GetLoadCaseResults() const { return m_pLoadCaseResults; }
    CTreForFellResult* GetCommonResults() const;

    CVxRecordPtr m_material;
    CVxRecordPtr m_geometry;
    std::int32_t m_shearPlanes = 0;

protected:
    // Double shear: steel plate in the middle (8.13) or steel plates outside (8.11, 8.12); Fv,Rk
    // into the common results as `CalcCapacity`.
    double CalcCapacitySteelCentre(double d, double ropeLimit, CTreForFellResult* results);
    double CalcCapacitySteelOuter(double d, double ropeLimit, CTreForFellResult* results);
    // The capacity input from the common results (columns 22-35), the fastener's diameter and
    // shank factor and the rope-effect limit.
    Forb::ForbCapacityInput CapacityInputOf(double d, double ropeLimit, CTreForFellResult* results);
    // Writes the modes, Fv,Rk and its rope part; answers Fv,Rk.
    static double StoreCapacity(const Forb::ForbCapacityResult& result, CTreForFellResult* results);
    // Runs the penetration rule of the shear type on the fastener and the members and stores
    // t1, t2 and the penetrations; a rule that refuses leaves t1 = t2 = 0 and answers 0.
    using PenetrationRule = int (*)(const Forb::ForbFastenerGeometry&, const Forb::ForbMember&,
                                    const Forb::ForbMember&, Forb::ForbPenetration&);
    int StorePenetration(PenetrationRule rule, CTreForbGeomRec* geometry, CTreForStavElem* member1,
                         CTreForStavElem* member2);
    // The design's force directions (radians) of the force sets, in list order.
    std::vector<double> ForceDirections();

private:
    static const CVxSubListTable<CForbinKnuteElem> kSubLists;

    CVxRecordList* m_pForceSets = nullptr;        // 811
    CVxRecordList* m_pLoadCaseResults = nullptr;  // 822
    CVxRecordList* m_pCommonResults = nullptr;    // 821
};

}  // namespace jointcalc
