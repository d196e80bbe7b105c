#pragma once
// THardwareInfo: what the OpenGL implementation offers, read once at every graphics start.
// Only the buffer-object flag steers the engine (it becomes TGlobal::vbo_enabled); the other
// flags, the strings and the limits are for the hardware report.
#include <string>

struct THardwareInfo {
    static inline std::string vendor_name, renderer_name, version_text, extension_text;
    static inline int has_vbo = 0;
    static inline int has_texture_compression = 0;
    static inline int has_s3tc = 0;
    static inline int has_anisotropic = 0;
    static inline int has_multitexture = 0;
    static inline int has_env_combine = 0;
    static inline int has_cube_map = 0;
    static inline int has_depth_texture = 0;
    static inline int has_vertex_program = 0, has_fragment_program = 0;
    static inline int has_shader_objects = 0;
    static inline int has_vertex_shader = 0, has_fragment_shader = 0;
    static inline int has_glsl_100 = 0;
    static inline int texture_units = 0;
    static inline int texture_size_limit = 0;
    static inline int light_limit = 0;

    // The report's file name, in the current folder.
    static constexpr const char* report_file = "Vexel3DLog.txt";

    // Reads the strings and limits of the current context (all empty and 0 without one) and
    // sets the flags from them.
    static int GetInfo();
    // Sets every global from the given strings and limits: each flag by a plain substring
    // search of the extension string.
    static void SetInfo(const std::string& vendor, const std::string& renderer, const std::string& version,
                        const std::string& extensions, int units, int size_limit, int lights);
    // Writes the report to report_file (to_file nonzero) or to standard output. A report file
    // that cannot be created is noted in the debug log and nothing is written.
    static int DisplayInfo(int to_file = 0);
    // The report's lines, as DisplayInfo writes them.
    static std::string Report();
};
