// The data groups of the connection's model tree: which windows the form pane and the lower pane
// show for a group, the clipboard format a group takes and its tree image. The windows are named
// by their run-time class names; the user interface registers the classes it has. The lower
// panes name the connection drawings (geometry, loads, results), which the drawing views register.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CPxtDocument;
class CVxChangeView;

namespace jointcalc {

// The forms.
inline constexpr const char* kViewGeometry = "CTreGeometriView";
inline constexpr const char* kViewMaterial = "CTreTverrMatView";
inline constexpr const char* kViewForceSets = "CTTreTverrKapSnittView";
inline constexpr const char* kViewCommonResults = "CTResTreForbFellView";
inline constexpr const char* kViewUtilisations = "CTResTreForbUtnyttView";
inline constexpr const char* kViewLoadCaseResult = "CTResTreForbDetaljView";
// The connection drawings of the lower pane.
inline constexpr const char* kViewGeometryDrawing = "CTreforbGrafView";
inline constexpr const char* kViewLoadDrawing = "CTreforbLastGrafView";
inline constexpr const char* kViewResultDrawing = "CTreforbResultGrafView";

// The clipboard formats of the member materials and of the force sets (the geometry's is
// kFormatGeometry of the member list).
inline constexpr const char* kFormatMaterials = "PXTW Varevuzevedore Materialdata";
inline constexpr const char* kFormatForceSets = "PXTW Varevuzevedore Snittkrefter";

// The tree images (selected) of the groups.
inline constexpr int kImageMaterials = 11;
inline constexpr int kImageGeometry = 14;
inline constexpr int kImageForceSets = 26;
inline constexpr int kImageResults = 29;

// The icon of a capacity formula (its string id, 22570 "Dette feltet er ikke i bruk" to 22592):
// icon 250 to 272, numbered by the formula id less 22320; 0 (no icon) for any other id.
int FormulaIconId(int formulaTextId);

// Gives a group made just now its panes, image and (when not null) clipboard format.
void SetForbGroupViews(CVxChangeView* group, const char* formView, const char* lowerView, int image,
                       const char* format = nullptr);

// A list's bytes on the clipboard in its named format (false when there is nothing to put there)
// and back.
bool PutOnClipboard(const char* format, std::vector<std::uint8_t> body);
std::optional<std::vector<std::uint8_t>> TakeFromClipboard(const char* format);

// Runs `apply` in one undo action of the document, rolled back when it throws; the paste-failed
// text then shows and the answer is false.
bool PasteInOneAction(CPxtDocument* doc, const std::function<void()>& apply);

}  // namespace jointcalc
