#include "test_fonts.h"

#include <vector>

#include "platform/byte_stream.h"
#include "platform/embedded_files.h"

namespace testsupport {

bool registerTestFonts() {
    // The registry keeps a pointer to the bytes, so they live for the whole test program.
    static std::vector<unsigned char> bytes;
    if (bytes.empty() && !platform::readWholeFile(kTestFontFile, bytes)) return false;
    for (const char* name : {kTestFontName, "QG01.TTF", "pType.TTF"}) {
        platform::registerEmbeddedFile(name, bytes.data(), bytes.size());
    }
    return true;
}

}  // namespace testsupport
