/*
 * Reads the OpenGL context's vendor, renderer, version, extensions and three limits, turns the
 * extension string into per-feature flags in SetInfo, and formats them all into a text report that
 * DisplayInfo prints or writes to a file. GetInfo gives real values only while drawing goes to
 * OpenGL; otherwise every string is empty and every flag and limit is 0.
 */
#include "engine3d/hardware_info.h"

#include <GL/glew.h>

#include <fstream>
#include <iostream>

#include "platform/draw2d_frame.h"
#include "platform/log.h"

namespace {

int has(const std::string& extensions, const char* name) {
    // A plain substring test, so a name also counts when it appears only as part of a longer
    // listed name; an empty extension string yields 0 for every name.
    return extensions.find(name) != std::string::npos ? 1 : 0;
}

std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString yields null when it fails; that becomes an empty string instead of being handed
    // to std::string.
    return text != nullptr ? std::string(text) : std::string();
}

int glInt(GLenum name) {
    // Starts at 0 so a query that writes nothing reports 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

int THardwareInfo::GetInfo() {
    if (!platform::drawingToGl()) {
        SetInfo("", "", "", "", 0, 0, 0);
        return 0;
    }
    // Compatibility contexts report their extensions as one string.
    SetInfo(glString(GL_VENDOR), glString(GL_RENDERER), glString(GL_VERSION), glString(GL_EXTENSIONS),
            glInt(GL_MAX_TEXTURE_UNITS), glInt(GL_MAX_TEXTURE_SIZE), glInt(GL_MAX_LIGHTS));
    return 0;
}

void THardwareInfo::SetInfo(const std::string& vendor, const std::string& renderer, const std::string& version,
                            const std::string& extensions, int units, int size_limit, int lights) {
    vendor_name = vendor;
    renderer_name = renderer;
    version_text = version;
    extension_text = extensions;
    const std::string& e = extension_text;
    has_vbo = has(e, "GL_ARB_vertex_buffer_object");
    has_texture_compression = has(e, "GL_ARB_texture_compression");
    has_s3tc = has(e, "GL_EXT_texture_compression_s3tc");
    has_anisotropic = has(e, "GL_EXT_texture_filter_anisotropic");
    has_multitexture = has(e, "GL_ARB_multitexture");
    // Either the EXT or the ARB name sets it.
    has_env_combine = has(e, "GL_EXT_texture_env_combine") != 0 ? 1 : has(e, "GL_ARB_texture_env_combine");
    has_cube_map = has(e, "GL_ARB_texture_cube_map");
    has_depth_texture = has(e, "GL_ARB_depth_texture");
    has_vertex_program = has(e, "GL_ARB_vertex_program");
    has_fragment_program = has(e, "GL_ARB_fragment_program");
    has_vertex_shader = has(e, "GL_ARB_vertex_shader");
    has_fragment_shader = has(e, "GL_ARB_fragment_shader");
    // Set only when the shader-object extension and both shader extensions are listed.
    has_shader_objects =
        has(e, "GL_ARB_shader_objects") != 0 && has_vertex_shader != 0 && has_fragment_shader != 0 ? 1 : 0;
    has_glsl_100 = has(e, "GL_ARB_shading_language_100");
    texture_units = units;
    texture_size_limit = size_limit;
    light_limit = lights;
}

std::string THardwareInfo::Report() {
    std::string out;
    auto line = [&out](const std::string& text) {
        out += text;
        out += '\n';
    };
    line("Vexel3D Hardwareinfo:");
    line("");
    line("Vendor:         " + vendor_name);
    line("Renderer:       " + renderer_name);
    line("OpenGL-Version: " + version_text);
    line("");
    line("Max Texture Units: " + std::to_string(texture_units));
    line("Max Texture Size:  " + std::to_string(texture_size_limit));
    line("Max Lights:        " + std::to_string(light_limit));
    line("");
    line("OpenGL Extensions:");
    // Each name that a space ends; a last name without one is left out.
    std::size_t start = 0;
    for (std::size_t space = extension_text.find(' '); space != std::string::npos;
         space = extension_text.find(' ', start)) {
        line(extension_text.substr(start, space - start));
        // Steps past the space, so two spaces in a row produce an empty line.
        start = space + 1;
    }
    line("");
    line("- Ready -");
    return out;
}

int THardwareInfo::DisplayInfo(int to_file) {
    const std::string report = Report();
    if (to_file == 0) {
        std::cout << report << std::flush;
        return 0;
    }
    // Binary mode writes each newline as a single byte, and trunc replaces an earlier report.
    std::ofstream file(report_file, std::ios::binary | std::ios::trunc);
    if (!file) {
        platform::debugLog(std::string("cannot write the hardware report ") + report_file);
        return 0;
    }
    file << report;
    return 0;
}
