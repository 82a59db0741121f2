/*
 * Runs a timber table document: it supplies the timber classes for groups and tables, creates
 * tables under a fresh key, guards the switch to editing and warns when a document is opened. The
 * status links these parts: NewTable puts it as a tag in front of the keys it makes, SetEditing
 * can raise it to 2, which marks an edited table, and OnOpenDocument chooses its message by it.
 * Pasting is handed to TreProfilClipboard, which calls back for the target table.
 */
#include "timber/TreProfilKjoringRec.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxChangeView.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Tabell.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibStatusTag.h"
#include "timber/TreProfilClipboard.h"
#include "timber/TreProfilGruppeHolder.h"
#include "timber/TreProfilTabell.h"
#include "timber/TreProfilTree.h"
#include "timber/TreTableKeys.h"

VX_IMPLEMENT_SERIAL(CTreProfilKjoringRec, CProLibProfilKjoringRec, 520 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kUserSawnKeyId = 21660;    // "/EGENK%i"
constexpr unsigned kUserGlulamKeyId = 21661;  // "/EGENL%i"
constexpr unsigned kAskEditId = 22410;
constexpr unsigned kAskAdministratorId = 22409;
constexpr unsigned kEditedTableId = 22404;
constexpr unsigned kOlderTableId = 22407;
constexpr unsigned kNewerTableId = 22408;
}  // namespace

CVxRecordList* CTreProfilKjoringRec::CreateSubList(int listType) {
    // Both list types share the general timber list; 721 gets the rectangular one, and other types
    // are left to the base class.
    if (listType == 710 || listType == 720) return new CTreProfilTabell;
    if (listType == 721) return new C_Rekt_Tre_Tabell;
    return CProLibProfilKjoringRec::CreateSubList(listType);
}

CVxRecord* CTreProfilKjoringRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list != nullptr && list == GetGroups()) return new CTreProfilGruppeHolder;
    return CProLibProfilKjoringRec::CreateListRecord(list, typeValue, column);
}

void CTreProfilKjoringRec::GetListRecordClasses(const CVxRecordList* list,
                                                CVxRecordClasses& classes) const {
    // Must name the class that CreateListRecord makes for the group list.
    if (list != nullptr && list == GetGroups()) return classes.Add<CTreProfilGruppeHolder>();
    CProLibProfilKjoringRec::GetListRecordClasses(list, classes);
}

int CTreProfilKjoringRec::IsIgnoredGroupKey(const std::string& key) {
    std::string rest, tag;
    int status = -1;
    // The ignored keys are compared without the status tag, so a group is skipped whatever status
    // its key carries.
    SplitStatusTag(key, rest, tag, status);
    return TreTableKeys::IsIgnoredGroupKey(rest) ? 1 : 0;
}

CProLibProfilTabell* CTreProfilKjoringRec::NewTable(int groupKind, int tableKind,
                                                    bool fixedNumber) {
    const int status = GetStatus();
    // Statuses 0 and 1 keep their own tag; any other value is written with the tag of an edited
    // table.
    const std::string tag = StatusTag(status == 0 || status == 1 ? status : 2);
    // The user's own tables have a numbered key under their group, so several can stand side by
    // side. For other kinds the table kind alone gives the key.
    const bool user = tableKind == 5 || tableKind == 6;
    const std::string component =
        user ? LoadString(tableKind == 5 ? kUserSawnKeyId : kUserGlulamKeyId) : std::string();
    auto makeKey = [&](const std::string& comp) {
        return user ? tag + TreTableKeys::GroupKey(groupKind) + comp
                    : tag + TreTableKeys::TableKey(tableKind);
    };
    // With a fixed number the key ends in 0 at once. Otherwise the table is first made under the
    // raw pattern, its %i unfilled, and gets its number further down, once it can be told from the
    // other tables of the group.
    std::string key = makeKey(fixedNumber ? VxFormat(component.c_str(), 0) : component);
    int created = 0;
    CProLibProfilGruppeHolder* group = FindOrCreateGroup(key, created);
    if (group == nullptr) return nullptr;
    CProLibProfilTabellHolder* table = group->FindTableByKey(key);
    if (table == nullptr) return nullptr;
    if (user && !fixedNumber) {
        // The smallest number no other table of the group has, so a key is never doubled.
        std::string numbered;
        for (int n = 0;; ++n) {
            numbered = makeKey(VxFormat(component.c_str(), n));
            CProLibProfilTabellHolder* other = group->FindTableByKey(numbered);
            // With numbers 0, 1 and 3 taken, the loop stops at 2. The new table itself does not
            // block a number.
            if (other == nullptr || other == table) break;
        }
        table->ChangeString(numbered, VXC_VALIDATE | VXC_AFTER, nullptr, HOLDER_KEY);
    }
    return table->GetProfiles();
}

bool CTreProfilKjoringRec::SetEditing(bool allow) {
    // Turning editing off, or on in a table already marked as edited, needs no question. A refused
    // question returns before the status, the keys or the flag change.
    if (allow && GetStatus() != 2) {
        // Under table administration the status and the keys stay as they are; otherwise the
        // consent marks the whole table as edited.
        if (tableAdministration) {
            if (VxMessageBoxId(kAskAdministratorId, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
        } else {
            if (VxMessageBoxId(kAskEditId, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
            // An edited table holds only edited keys.
            ApplyStatusToAll(2);
            SetInt(2, PROLIB_STATUS);
        }
    }
    m_bEditing = allow;
    return true;
}

void CTreProfilKjoringRec::OnOpenDocument(const std::string& path) {
    CProLibProfilKjoringRec::OnOpenDocument(path);
    const int status = GetStatus();
    if (status == 2) {
        // An edited table gets this message alone; versions are compared for status 0. Equal
        // versions and other statuses open without a message from here.
        VxMessageBoxId(kEditedTableId, MB_OK | MB_ICONEXCLAMATION);
    } else if (status == 0 && GetDocument() != nullptr) {
        const int file = GetDocument()->GetFileVersion();
        const int program = VxApp().documentVersion;
        if (file < program)
            VxMessageBoxId(kOlderTableId, MB_OK | MB_ICONEXCLAMATION);
        else if (file > program)
            VxMessageBoxId(kNewerTableId, MB_OK | MB_ICONEXCLAMATION);
    }
}

CVxChangeView* CTreProfilKjoringRec::GetChangeView(int number, bool existingOnly) {
    // Has to be worked out before the next call, which can create the group; afterwards a new
    // group could not be told from an old one.
    const bool made = number == 0 && !existingOnly && CVxRecord::GetChangeView(0, true) == nullptr;
    // Calls the CVxRecord version directly, so the version of the direct base class does not run.
    CVxChangeView* group = CVxRecord::GetChangeView(number, existingOnly);
    if (group == nullptr || number != 0 || existingOnly) return group;
    if (FindTableByKind(-1) != nullptr) group->SetFlags(VX_GROUP_NOT_SELECTABLE, false);
    // The formats are added when the group is made; doing it on each fetch would add them again.
    if (made)
        for (unsigned format : TreProfilTree::TableFormats()) group->AddClipboardFormat(format);
    return group;
}

bool CTreProfilKjoringRec::PasteFrom() {
    return TreProfilClipboard::Paste(*this);
}
