/*
 * Stores a document's run record in memory and returns the bytes, closing the archive before
 * detaching them so that nothing is left unwritten.
 */
#include "framework/output/qt/tests/DialogTestSupport.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "platform/archive.h"
#include "platform/file.h"

std::vector<std::uint8_t> RunRecordBytes(CPxtDocument& document) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(&document);
        document.GetRunRecord()->Serialize(ar);
        ar.Close();
    }
    return memory.Detach();
}
