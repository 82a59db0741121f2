/*
 * Checks the valid results of one document against a calculation run afresh on a saved copy of it.
 * StaleResults makes the copy, clears its results, calculates it and passes both run records to
 * ResultsThatDiffer. From there Compare walks the two record trees in step, with SameResult
 * judging each pair of numbers and one shared list collecting the lines. An empty list means
 * agreement, so a copy that fails must add a line of its own.
 */
#include "tests/user_actions/FreshResults.h"

#include <algorithm>
#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "platform/messagebox.h"

namespace user_actions {
namespace {

// At most this many differences are named; a stale result usually has many followers.
constexpr std::size_t kNamed = 12;

// Nine significant digits are enough to tell apart two numbers that SameResult finds different: 1
// and 1.000002 print differently, where the six digits of %g would show 1 for both.
std::string ResultText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string ClassOf(const CVxRecord& record) {
    return record.GetRuntimeClass()->m_lpszClassName;
}

// The message boxes of the fresh calculation: each answered with its first button and shown to
// no one. Installed for its lifetime.
class UnseenMessageBoxes : public CMessageBoxService {
public:
    // SetMessageBoxService hands back the service it replaces, and the destructor installs that
    // one again, so nested instances must end in the reverse order of their creation.
    UnseenMessageBoxes() : m_previous(SetMessageBoxService(this)) {}
    ~UnseenMessageBoxes() override { SetMessageBoxService(m_previous); }
    UnseenMessageBoxes(const UnseenMessageBoxes&) = delete;
    UnseenMessageBoxes& operator=(const UnseenMessageBoxes&) = delete;
    int Show(const std::string& text, unsigned type) override {
        (void)text;
        return FirstButton(type);
    }

private:
    CMessageBoxService* m_previous;
};

// Recursive: `where` grows with each level into a path such as "A > list 3 #1 B", and the lines
// are appended to `differ` in the order of the walk.
void Compare(CVxRecord& held, CVxRecord& fresh, const std::string& where,
             std::vector<std::string>& differ) {
    // Column numbers mean something only within one record class, so records of two classes give a
    // single line and nothing below them is compared.
    if (held.GetRuntimeClass() != fresh.GetRuntimeClass()) {
        differ.push_back(where + ": the fresh calculation has a " + ClassOf(fresh) + " there");
        return;
    }
    for (const std::uint16_t column : held.GetRecordInfo()->GetDeclarationOrder()) {
        const CVxColInfo* info = held.GetColInfo(column);
        // Availability is asked of the held record only, so a result that the fresh record lacks
        // is still compared.
        if (info == nullptr || info->m_statusMask == 0 || !held.IsColumnAvailable(column)) continue;
        double h = 0;
        double f = 0;
        switch (info->m_type) {
            case VXCOL_FLOAT:
            case VXCOL_DOUBLE:
                h = held.GetDouble(column);
                f = fresh.GetDouble(column);
                break;
            case VXCOL_BYTE:
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                h = held.GetInt(column);
                f = fresh.GetInt(column);
                break;
            // Columns of other types have no number to compare; this continue moves the column
            // loop on, not just the switch.
            default:
                continue;
        }
        if (!SameResult(h, f))
            differ.push_back(where + " column " + std::to_string(column) + ": holds " +
                             ResultText(h) + ", a fresh calculation gives " + ResultText(f));
    }
    const std::vector<CVxRecordList*>& heldLists = held.GetSubLists();
    const std::vector<CVxRecordList*>& freshLists = fresh.GetSubLists();
    for (std::size_t l = 0; l < heldLists.size() && l < freshLists.size(); ++l) {
        CVxRecordList* h = heldLists[l];
        CVxRecordList* f = freshLists[l];
        if (h == nullptr || f == nullptr) continue;
        const std::string list = where + " > list " + std::to_string(held.GetSubListType(h));
        // The fresh calculation starts from the file, which holds of a list that writes only
        // its linked records (the project's section copies) those that something links.
        std::vector<CVxRecord*> kept;
        for (int i = 0; i < h->GetCount(); ++i) {
            CVxRecord* record = h->GetAt(i);
            // In a list that writes all its records, null entries are kept too, so that positions
            // still match those of the fresh list.
            if (!h->WritesLinkedRecordsOnly() ||
                (record != nullptr && record->GetBackReferenceCount() > 0))
                kept.push_back(record);
        }
        const int heldCount = static_cast<int>(kept.size());
        if (heldCount != f->GetCount())
            differ.push_back(list + ": holds " + std::to_string(heldCount) +
                             " records, a fresh calculation makes " +
                             std::to_string(f->GetCount()));
        // The number in the line counts the kept records: with the first of three left out as
        // unlinked, the second is reported as #1.
        for (int i = 0; i < std::min(heldCount, f->GetCount()); ++i) {
            CVxRecord* hr = kept[static_cast<std::size_t>(i)];
            CVxRecord* fr = f->GetAt(i);
            if (hr != nullptr && fr != nullptr)
                Compare(*hr, *fr, list + " #" + std::to_string(i + 1) + " " + ClassOf(*hr), differ);
        }
    }
}

std::string KindsNamed(int kinds) {
    std::string named;
    const auto add = [&](int kind, const char* name) {
        if ((kinds & kind) != 0) named += (named.empty() ? "" : ", ") + std::string(name);
    };
    add(kResultStatics, "statics");
    add(kResultDeflections, "deflections");
    add(kResultDesign, "design");
    return named;
}

}  // namespace

bool SameResult(double held, double fresh) {
    // Equal infinities must be settled here, since their difference further down would be NaN and
    // fail the comparison.
    if (held == fresh) return true;
    // NaN is unequal even to itself, so two NaNs are matched explicitly.
    if (std::isnan(held) || std::isnan(fresh)) return std::isnan(held) && std::isnan(fresh);
    const double larger = std::max(std::abs(held), std::abs(fresh));
    // For 1000 the allowance is about 0.001: 1000.0005 passes as the same, 1000.002 does not.
    return larger < 1e-9 || std::abs(held - fresh) <= 1e-6 * larger;
}

std::vector<std::string> ResultsThatDiffer(CVxRecord& held, CVxRecord& fresh) {
    std::vector<std::string> differ;
    Compare(held, fresh, ClassOf(held), differ);
    // Fifteen differences become twelve lines and a last one, "... and 3 more".
    if (differ.size() > kNamed) {
        const std::size_t more = differ.size() - kNamed;
        differ.resize(kNamed);
        differ.push_back("... and " + std::to_string(more) + " more");
    }
    return differ;
}

std::vector<std::string> StaleResults(CPxtDocument& held, CPxtDocument& fresh,
                                      const std::string& copyPath) {
    const int valid = held.GetValidResults();
    if (valid == 0 || held.GetRunRecord() == nullptr) return {};
    // Installed before the copy is saved and opened, so that messages of those steps are answered
    // as well, and removed on every return.
    UnseenMessageBoxes unseen;
    if (!held.SaveCopy(copyPath) || !fresh.OnOpenDocument(copyPath))
        return {"the document could not be copied for a fresh calculation"};
    // The opened copy may bring valid bits along; with all kinds cleared, those found afterwards
    // come from the calculation below.
    int all = 0;
    for (const EResultKind kind : kResultKinds) all |= kind;
    fresh.InvalidateResults(all);
    // The program's calculation itself, without the command's progress window, status text and
    // focus, which belong to the main window of the user's documents.
    try {
        CVxUndoPause pause(fresh.GetUndoList());
        const CVxRecord::DefaultsRun defaults;
        // A nonzero return holds the status bits of the results obtained; they are added to the
        // flags, which keep their other bits.
        if (const int result = fresh.Calculate(); result != 0)
            fresh.SetStatusFlags(fresh.GetStatusFlags() | result);
    } catch (const std::exception&) {
        // Refused or failed: no result of the copy is valid.
    }
    std::vector<std::string> stale;
    // Kinds valid in the held document but not in the copy: with statics and design held and only
    // statics obtained, design is named.
    if (const int missing = valid & ~fresh.GetValidResults(); missing != 0)
        stale.push_back("the document holds " + KindsNamed(missing) +
                        " results as valid, a fresh calculation of its inputs gives none");
    if (fresh.GetRunRecord() == nullptr) return stale;
    for (std::string& line : ResultsThatDiffer(*held.GetRunRecord(), *fresh.GetRunRecord()))
        stale.push_back(std::move(line));
    return stale;
}

}  // namespace user_actions
