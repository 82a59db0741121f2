# Sources compiled on their own in a unity build (VX_UNITY_BUILD): each defines, in an anonymous
# namespace or as a file-local type, a name that another source of the same target defines too,
# which a shared batch would see twice. A source that fails to compile only in a unity build
# ("redefinition of" a name of another file of its batch) belongs in this list, or its file-local
# name wants a more particular spelling.
set(VX_UNITY_ALONE
    beam/ui/BeamResultViews.cpp
    beam/ui/BeamTreeNodes.cpp
    beam/ui/BetbjTegneInfo.cpp
    beam/ui/BjelkeCommands.cpp
    beam/ui/BjelkeDocument.cpp
    beam/ui/EnkKombKBInfo.cpp
    beam/ui/HovedTegneInfo.cpp
    beam/ui/KombKBSpreadControl.cpp
    beam/ui/KrefterTegneInfo.cpp
    beam/ui/LoadFigure.cpp
    beam/ui/LoadFigureObjects.cpp
    beam/ui/qt/BjeBerDial.cpp
    beam/ui/qt/FeltKreftKBAlfaView.cpp
    beam/ui/qt/ForskyFeltKBAlfaView.cpp
    beam/ui/qt/KnuteOpplKBAlfaView.cpp
    beam/ui/qt/KombGenererDial.cpp
    beam/ui/qt/KombKBAlfaView.cpp
    beam/ui/qt/LastKBAlfaView.cpp
    beam/ui/qt/OpplKKreftKBAlfaView.cpp
    beam/ui/qt/TBasKBSnittAlfaView.cpp
    beam/ui/qt/TKombKBSnittAlfaView.cpp
    beam/ui/tests/BeamBindings_test.cpp
    beam/ui/tests/BeamFigure_test.cpp
    beam/ui/tests/BjelkeCommands_test.cpp
    beam/ui/tests/LoadFigure_test.cpp
    beam/ui/tests/NameGrids_test.cpp
    beam/ui/tests/Sketches_test.cpp
    framework/data/VxCountrySettings.cpp
    framework/data/tests/VxUndoList_test.cpp
    framework/output/qt/tests/FigureRender_test_qt.cpp
    framework/ui/ObjectItemView.cpp
    framework/ui/ObjectListView.cpp
    framework/ui/TreeViewEx.cpp
    framework/ui/VxDataControl.cpp
    framework/ui/VxEdit.cpp
    framework/ui/VxFormView.cpp
    framework/ui/VxListBox.cpp
    framework/ui/tests/FormGrids_test_qt.cpp
    framework/ui/tests/FormViews_test_qt.cpp
    framework/ui/tests/VxControlSource_test.cpp
    platform/strings.cpp
    programs/beamcalc/engine/DimTreKombItemNode.cpp
    programs/beamcalc/engine/RodOvoviUtsRec.cpp
    programs/beamcalc/engine/TreGeomKBRec.cpp
    programs/beamcalc/engine/TreResultViews.cpp
    programs/beamcalc/engine/tests/BeamDesign_test.cpp
    programs/beamcalc/engine/tests/KeptStations_test.cpp
    programs/beamcalc/engine/tests/TimberBeamModel_test.cpp
    programs/beamcalc/engine/tests/TimberTreeClipboard_test.cpp
    programs/beamcalc/engine/tests/beam_design_test_model.cpp
    programs/beamcalc/ui/RodOvoviLoadViews.cpp
    programs/beamcalc/ui/RodOvoviMaterView.cpp
    programs/beamcalc/ui/results/RodOvoviResultGrafView.cpp
    programs/beamcalc/ui/results/TDetTreBjeSnittView.cpp
    programs/beamcalc/ui/results/TFasTreBjeSnittView.cpp
    programs/beamcalc/ui/tests/TimberInputViews_test_qt.cpp
    programs/jointcalc/engine/ForbDesign.cpp
    programs/jointcalc/engine/ForbFastener.cpp
    programs/jointcalc/engine/ForbPlacement.cpp
    programs/jointcalc/engine/TreForbindResult.cpp
    programs/jointcalc/engine/TreForbindelVxRec.cpp
    programs/jointcalc/engine/TreFrbStavList.cpp
    programs/jointcalc/engine/tests/ConnectedMember_test.cpp
    programs/jointcalc/engine/tests/ConnectionSketches_test.cpp
    programs/jointcalc/engine/tests/ForbDesign_test.cpp
    programs/jointcalc/engine/tests/ForbInputViews_test.cpp
    programs/jointcalc/engine/tests/MemberRecords_test.cpp
    programs/jointcalc/engine/tests/Placement_test.cpp
    programs/jointcalc/ui/ForbFormulaFields.cpp
    programs/jointcalc/ui/TResTreForbDetaljView.cpp
    programs/jointcalc/ui/TResTreForbFellView.cpp
    programs/jointcalc/ui/TResTreForbUtnyttView.cpp
    programs/jointcalc/ui/TTreTverrKapSnittView.cpp
    programs/jointcalc/ui/TreForbGeometriView.cpp
    programs/jointcalc/ui/TreForbMatView.cpp
    programs/jointcalc/ui/TreForbUtsDial.cpp
    programs/sectioncalc/engine/TreTveGeomList.cpp
    programs/sectioncalc/engine/TreTveMaterList.cpp
    programs/sectioncalc/engine/TreTverrAnalVxRec.cpp
    programs/sectioncalc/ui/TTreTverrKapSnittView.cpp
    programs/sectioncalc/ui/TTreTverrResSnittView.cpp
    programs/sectioncalc/ui/TreGeometriView.cpp
    programs/sectioncalc/ui/TreTverrBerDial.cpp
    programs/sectioncalc/ui/TreTverrUtsDial.cpp
    programs/sectioncalc/ui/tests/InputForms_test_qt.cpp
    programs/sectioncalc/ui/tests/ResultForms_test_qt.cpp
    statics/AppAdmKBTverr.cpp
    statics/BeamStiffnessAnalysis.cpp
    statics/LasterKBList.cpp
    statics/StaBjeUtsRec.cpp
    statics/StatBjelkVxRec.cpp
    statics/StatikkStavKB.cpp
    statics/StavKBClipInfo.cpp
    statics/StavKBInfo.cpp
    statics/TverrForskyKBRec.cpp
    statics/tests/BeamGridBindings_test.cpp
    statics/tests/BeamSpanAdministration_test.cpp
    statics/tests/CalculationChoices_test.cpp
    statics/tests/CombinationLists_test.cpp
    statics/tests/KeptStations_test.cpp
    statics/tests/KnuteOpplKBElem_test.cpp
    statics/tests/LastKBRec_test.cpp
    statics/tests/SoylOpplVxElem_test.cpp
    statics/tests/TGeomKBRec_test.cpp
    statics/tests/statics_test_model.cpp
    timber/qt/Profil_Rekt_Tre_ListView.cpp
    timber/qt/Profil_Rekt_Tre_View.cpp
    timber/qt/Tre_Rekt_GeometriDialog.cpp
    timber/qt/Tre_Rekt_InputDialog.cpp
    timber/tests/TableModel_test.cpp
    timber/tests/TreMemberCheck_test.cpp
)

# vx_apply_unity_alone(): marks the listed sources in every folder of the project, since a source
# property belongs to the folder whose target compiles it. Called once every target exists.
function(vx_apply_unity_alone)
    set(folders ${PROJECT_SOURCE_DIR})
    set(all "")
    while(folders)
        list(POP_FRONT folders folder)
        list(APPEND all ${folder})
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
    list(TRANSFORM VX_UNITY_ALONE PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
    set_source_files_properties(${sources} DIRECTORY ${all}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
