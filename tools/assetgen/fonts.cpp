#include "fonts.h"

#include "image_assets.h"

namespace assetgen {

const std::vector<FontFile>& fontFiles() {
    static const std::vector<FontFile> f = [] {
        std::string display = displayFontFile();
        // The display font can come from either of two packages, so its licence file is chosen by
        // whether the found path names the first one.
        std::string displayLicence = display.find("jura") != std::string::npos ? "/usr/share/doc/fonts-jura/copyright"
                                                                                 : "/usr/share/doc/fonts-league-spartan/copyright";
        return std::vector<FontFile>{{"pType.TTF", plainFontFile(), "/usr/share/doc/fonts-dejavu-core/copyright"},
                                     {"QG01.TTF", display, displayLicence}};
    }();
    return f;
}

}  // namespace assetgen
