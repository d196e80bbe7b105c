/*
 * Reads each font file once into a function-local static buffer, then registers the buffer under
 * its names on every call. This lets a test that emptied the registry restore the fonts without
 * reading the files again.
 */
#include "test_fonts.h"

#include <vector>

#include "platform/byte_stream.h"
#include "platform/embedded_files.h"

namespace testsupport {

bool registerTestFonts() {
    // The registry keeps a pointer to the bytes, so they live for the whole test program.
    static std::vector<unsigned char> bytes;
    if (bytes.empty() && !platform::readWholeFile(kTestFontFile, bytes)) return false;
    // The same bytes are registered under all three names, so the game's fonts resolve to the test
    // font.
    for (const char* name : {kTestFontName, "QG01.TTF", "pType.TTF"}) {
        platform::registerEmbeddedFile(name, bytes.data(), bytes.size());
    }
    return true;
}

bool registerGameFonts(const std::string& embeddedDir) {
    static std::vector<unsigned char> qg01, ptype;
    // Each file is read only while its buffer is still empty.
    if (qg01.empty() && !platform::readWholeFile(embeddedDir + "/QG01.TTF", qg01)) return false;
    if (ptype.empty() && !platform::readWholeFile(embeddedDir + "/pType.TTF", ptype)) return false;
    platform::registerEmbeddedFile("QG01.TTF", qg01.data(), qg01.size());
    platform::registerEmbeddedFile("pType.TTF", ptype.data(), ptype.size());
    return true;
}

}  // namespace testsupport
