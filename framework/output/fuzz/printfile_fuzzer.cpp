// libFuzzer entry point: any bytes, decoded as a printer file, must end in a list of records or a
// refusal (bad header, truncated, corrupt), never in a crash, a leak or a runaway allocation; and
// played through the player they must end in pages or a stop, never in a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/fuzz/printfile_play.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CVxPrintFileContents contents = CVxPrintFileDecoder::Decode(data, size);
    // Whatever was accepted must stay within the input: no record can be smaller than its code.
    if (contents.records.size() > size / 4) __builtin_trap();
    PlayPrinterFileBytes(data, size);
    return 0;
}
