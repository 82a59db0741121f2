// The framework document of all three programs: the common file header every document file of the
// product family begins with, the checks that a file belongs to this program and design standard,
// the hand-over of other programs' files, the calculation hooks, and the views it talks to.
//
// Header, little-endian at offset 0: int32 magic (1234567890 + file version), the text
// "<This is a K-VERK document>", int32 module, int32 standard, int32 language (int16 each in a
// version-0 file), uint32 created time, created-by text, uint32 saved time, saved-by text, comment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VxMessageArgs.h"
#include "platform/message.h"
#include "platform/object.h"

class CArchive;

inline constexpr std::int32_t VX_FILE_MAGIC = 1234567890;
inline constexpr const char* VX_DOCUMENT_ID = "<This is a K-VERK document>";

class CVxDocument : public CObject {
    VX_DECLARE_DYNAMIC(CVxDocument)

public:
    CVxDocument() = default;

    // ---- calculation hooks ----
    // Asks the user for the settings of a calculation; false cancels.
    virtual bool AskCalculationSettings() { return true; }
    // Runs the calculation; answers the result bits (0: failed).
    virtual int Calculate() { return 0; }
    virtual void OnCalculated(int result) { (void)result; }

    // Called on load after the magic and the identification text; false refuses the file (bad
    // schema). Sets bit 0 of the flags for a version-0 file.
    virtual bool CheckFileVersion(int& flags);
    bool IsOwnModule() const;

    // Reads or writes the header.
    void Serialize(CArchive& ar) override;
    // Fills the header of a new document.
    virtual bool OnNewDocument();

    int GetFileVersion() const { return m_fileVersion; }
    // Makes the document one of the current version (it is saved so from now on).
    void StampFileVersion();
    // The load checks; false when the document may not be kept (the user was asked about
    // starting the file's own program).
    bool CheckModule();
    bool CheckStandard();
    // Hands the opened file to the program of its module; reports a failure.
    void OpenInOwnProgram();

    std::string GetModuleName() const;
    // The class scope its objects are read in: its module's (object.h), or any scope while it has
    // none.
    int GetClassScope() const { return m_module > 0 ? m_module : kAnyClassScope; }
    std::string GetStandardText() const;
    std::string GetLanguageText() const;
    void SetComment(const char* text) { m_comment = text != nullptr ? text : ""; }
    const std::string& GetComment() const { return m_comment; }
    // The short date and time of a time stamp and, when given, a blank and the user id.
    static std::string FormatTimeStamp(std::int64_t time, const std::string& userId);

    // ---- path and title ----
    const std::string& GetPathName() const { return m_pathName; }
    virtual void SetPathName(const std::string& path) { m_pathName = path; }
    const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& title) { m_title = title; }

    // ---- views ----
    // The update hint `hint` with its object to every view but `sender` (as the message of that
    // number with wParam 1 and the object in lParam, VxMessageArgs.h).
    void UpdateAllViews(CVxMessageTarget* sender, unsigned hint, const void* object) {
        SendToViews(hint, 1, HintObjectArg::Pack(object), sender);
    }
    // A control or grid as hint object travels as a sender does, so views read it with SenderArg.
    void UpdateAllViews(CVxMessageTarget* sender, unsigned hint, const CVxMessageTarget* control) {
        SendToViews(hint, 1, SenderArg::Pack(control), sender);
    }
    void UpdateAllViews(CVxMessageTarget* sender, unsigned hint, std::nullptr_t) {
        SendToViews(hint, 1, 0, sender);
    }
    void AddView(CVxMessageTarget* view);
    void RemoveView(CVxMessageTarget* view);
    bool HasViews() const { return !m_views.empty(); }
    // Sends the message to every view but `skip`, in order; answers the last view's answer.
    LRESULT SendToViews(unsigned message, WPARAM wParam, LPARAM lParam,
                        CVxMessageTarget* skip = nullptr);

    // ---- header fields ----
    std::int32_t m_magic = 0;
    std::string m_ident;
    std::int32_t m_module = 0;
    std::int32_t m_standard = 0;
    std::int32_t m_language = 0;
    std::int64_t m_created = 0;
    std::string m_createdBy;
    std::int64_t m_saved = 0;
    std::string m_savedBy;
    std::string m_comment;
    std::string m_openedPath;  // not stored
    bool m_headerOnly = false;
    bool m_check = true;
    bool m_calculating = false;

protected:
    std::int32_t m_fileVersion = 0;
    std::string m_pathName;
    std::string m_title;

private:
    std::vector<CVxMessageTarget*> m_views;
};

// The short text of a standard code: 1 "NS", 2 "EU", 3 "DIN", 4 "BSI", 5 "DS", 6 "SBN", else empty.
std::string GetStandardCodeText(int code);
