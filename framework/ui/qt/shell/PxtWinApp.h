// The engineering line's application: the table of drawing colours with its user settings, the
// header check before a document opens, the idle work, the main window's caption, and the
// application commands File New, File Open, the recent files, firm data and colours.
#pragma once

#include <vector>

#include "framework/ui/qt/shell/VxWinApp.h"

class CPxtWinApp : public CVxWinApp {
public:
    CPxtWinApp(int module, int standard, int flags);

    // Whether a recent-file command may open its file.
    virtual bool MayOpenRecentFile() { return true; }
    // The caption of the main window: the application title (string 57344).
    virtual void UpdateMainWindowTitle();
    const std::vector<unsigned>& GetColourTable() const { return m_colours; }
    // The colours the colours dialog confirmed.
    void SetColourTable(std::vector<unsigned> colours) { m_colours = std::move(colours); }
    // The string id of the first colour's name (names are consecutive).
    unsigned GetFirstColourNameId() const { return m_firstColourName; }
    // The default of colour `index`; the program layer gives its table.
    virtual unsigned GetDefaultColour(int index) const {
        (void)index;
        return 0;
    }

    bool InitInstance(const std::string& executable) override;
    int ExitInstance() override;
    // The idle work: when nothing more is wanted, the records removed without an undo item are
    // deleted. True asks for more idle time.
    virtual bool OnIdle(int count);

    // Opens a document of this program (command line, File Open, recent files, dropped files):
    // a path in double quotes loses them; a document already open is activated instead of read
    // again; otherwise the header is checked and the first template opens it. Null when nothing
    // was opened.
    virtual CPxtDocument* OpenDocumentFile(std::string path);
    // Whether the file's header names this program (asking about another module's file).
    bool CheckDocumentFile(const std::string& path);
    // The open document of the path, or null.
    CPxtDocument* FindOpenDocument(const std::string& path) const;

    void LoadColours();
    void SaveColours();
    // The graphics-colours dialog; true for OK (the colours are then saved).
    virtual bool EditGraphicsColours();
    void SetMainWindowTitle();
    int GetFilterKind() const override { return m_fileOpenRunning ? 0 : 1; }

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // File New and File Open of the application.
    virtual void OnFileNew();
    void OnFileOpen();

protected:
    int m_colourCount = 0;
    unsigned m_firstColourName = 0;

private:
    std::vector<unsigned> m_colours;
    bool m_fileOpenRunning = false;
};
