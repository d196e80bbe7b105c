#pragma once
// TTexture: an image (or a strip of frames, or six cube faces) handed to the render backend,
// with how it is applied: flags, texture-environment blend, coordinate set and a texture-
// matrix transform. Loads are reused when the same file is loaded again with the same
// settings; frames are resized to powers of two; textures stay in texture_list until freed.
//
// Flags: 1 colour, 2 alpha (blends its mesh; an image without alpha gets it from its
// brightness), 4 masked (pure black becomes transparent), 8 mipmapped, 16 clamp u, 32 clamp v,
// 64 sphere map, 128 cube map. Blend: 0 and 1 replace, 2 modulate, 3 add, 4 dot-3, 5 modulate
// ×2, others modulate.
//
// Failures are safe: a file that is missing or cannot be decoded is written to the debug log
// and the load gives none (every command taking a texture accepts none); a frame window that
// falls outside the image is logged and that frame gets no texture name (0, drawn untextured).
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/render_backend.h"
#include "platform/pixmap.h"
#include "platform/pixmap_decode.h"

struct TBrush;

// A rule that adds flags to every texture whose file name contains text (case-sensitive; the
// empty text is in every name).
struct TTextureFilter {
    std::string text;
    int flags = 0;

    // The rules in the order they were added; they last for the program's life.
    static inline std::list<TTextureFilter> filter_list;
};

class TTexture {
public:
    static constexpr int kAlpha = 2;
    static constexpr int kMasked = 4;
    static constexpr int kMipmapped = 8;
    static constexpr int kCubeMap = 128;

    std::string file;      // the name as finally opened
    int flags = 0;
    int blend = 2;
    int coords = 0;        // texture coordinate set read: 0 or 1
    float u_scale = 1, v_scale = 1;
    float u_pos = 0, v_pos = 0;
    float angle = 0;       // degrees
    std::string file_abs;  // absolute path with forward slashes
    int width = 0, height = 0;  // one frame (one cube face) as uploaded
    platform::Pixmap pixmap;    // the whole image while it is cut and uploaded; empty after
                                // (GL keeps the pixels, and nothing reads them back)
    std::vector<unsigned> gltex{0};  // texture name of each frame; a cube map uses entry 0
    std::array<platform::Pixmap, 7> cube_pixmap;  // per-face images; never filled
    int no_frames = 1;
    int no_mipmaps = 0;  // levels below the base level of the last frame uploaded
    int cube_face = 0;   // face BackBufferToTex writes
    int cube_mode = 1;   // 1 reflection map, 2 normal map
    // How a loaded image was cut into frames (frame size, first cell, count), so that a load
    // of the same file cut differently is not answered with these frames.
    int frame_width = 0, frame_height = 0, first_frame = 0;

    // Every texture made or loaded and not yet freed, in the order they joined.
    static inline std::list<std::shared_ptr<TTexture>> texture_list;

    // ---- Making and loading ------------------------------------------------------------
    // Loads the whole image as one frame: LoadAnimTexture (file, flags, 0, 0, 0, 1, tex).
    static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = 1,
                                                 std::shared_ptr<TTexture> tex = nullptr);
    // Loads frame_count frames of frame_width × frame_height (0 × 0: the whole image) cut row
    // by row from the image, starting at cell first_frame. A texture passed in keeps its
    // blend, coordinate set and matrix settings. An equal texture already loaded is returned
    // instead. None when the file is missing or cannot be decoded.
    static std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                                     int frame_height, int first_frame, int frame_count,
                                                     std::shared_ptr<TTexture> tex = nullptr);
    // Loads a strip of six faces side by side as a cube map (faces −X, +Z, +X, −Z, +Y, −Y).
    static std::shared_ptr<TTexture> LoadCubeMapTexture(const std::string& file, int flags,
                                                        std::shared_ptr<TTexture> tex = nullptr);
    // frames blank frames of width × height to render into.
    static std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = 1, int frames = 1,
                                                   std::shared_ptr<TTexture> tex = nullptr);
    static std::shared_ptr<TTexture> CreateCubeMapTexture(int width, int height, int flags,
                                                          std::shared_ptr<TTexture> tex = nullptr);
    // Leaves texture_list, drops the pixel map and deletes every texture name (gltex becomes
    // empty). Brushes still holding the texture draw that layer untextured.
    int FreeTexture();

    // ---- Settings ----------------------------------------------------------------------
    int TextureBlend(int mode);
    int TextureCoords(int coord_set);
    int ScaleTexture(float u, float v);     // u_scale = 1 / u, v_scale = 1 / v
    int PositionTexture(float u, float v);  // u_pos = −u, v_pos = −v
    int RotateTexture(float new_angle);
    int TextureWidth() const { return width; }
    int TextureHeight() const { return height; }
    const std::string& TextureName() const { return file_abs; }
    static std::shared_ptr<TTexture> GetBrushTexture(const TBrush& brush, int slot = 0);
    int SetCubeFace(int face);
    int SetCubeMode(int mode);
    // Copies the top-left width × height of the back buffer into a level of a frame (of the
    // face cube_face of a cube map; faces 0 −X, 1 +Z, 2 +X, 3 −Z, 4 −Y, 5 +Y).
    int BackBufferToTex(int mipmap_level = 0, int frame = 0);
    int CountMipmaps() const { return no_mipmaps; }
    // Size of a mipmap level (halved level times, at least 1); 0 outside 0 .. no_mipmaps.
    int MipmapWidth(int level) const;
    int MipmapHeight(int level) const;

    // ---- Decoding ahead ----------------------------------------------------------------
    // A file decoded ahead of the LoadTexture call that takes it. Prepared for flags (the
    // load's flags with the filters added), its pixels are RGBA with the alpha and mask rules
    // of those flags applied, and levels holds the whole image's upload levels (base and
    // mipmaps), so a whole-image load with those flags only uploads. Decoded only, the load
    // applies its rules and builds its levels itself.
    struct Prefetched {
        std::string file;
        bool prepared = false;
        int flags = 0;
        platform::PixmapResult decoded;
        std::vector<platform::Pixmap> levels;
    };
    // A file and the flags of the LoadTexture call that will load it.
    struct PrefetchLoad {
        std::string file;
        int flags = 1;
    };
    // Decodes the files on the loading threads (platform::parallelFor), so that the
    // LoadTexture calls that follow for the same names take the decoded pixels instead of
    // reading the files again. Everything else those calls do (reuse, filters, logging,
    // uploads, in their order) stays on the calling thread. DropPrefetched forgets the
    // pixels no call took.
    static void PrefetchFiles(const std::vector<std::string>& files);
    // Decodes and prepares each file for its load on the loading threads, and returns them
    // for AddPrefetched. The filters are read on the calling thread; nothing else shared is
    // touched, so this may run on any thread while the filters do not change.
    static std::vector<Prefetched> PrepareFiles(const std::vector<PrefetchLoad>& loads);
    // Offers prepared files to the loads that follow. A load takes a file once, and only
    // when it was prepared for that load's flags or decoded only; a load with other flags
    // reads the file itself.
    static void AddPrefetched(std::vector<Prefetched> files);
    static void DropPrefetched();

    // ---- Filters -----------------------------------------------------------------------

    static int ClearTextureFilters();
    static int TextureFilter(const std::string& text, int flags);
    // Or-s the flags of every filter whose text is in file into flags.
    int FilterFlags();
    // flags with those of every filter whose text is in file_name.
    static int FilteredFlags(const std::string& file_name, int flags);

    // ---- Files -------------------------------------------------------------------------
    // 1 when the name can be opened (names on disk may differ in letter case and use
    // backslashes); otherwise the name is cut to what follows its last backslash and slash
    // and tried in the current folder. file is left in that cut form. Not found: "ERROR:
    // Cannot find texture: " and the cut name go to the debug log, and the result is 0.
    static int FileFind(std::string& file_name);
    // The absolute form with forward slashes: a name starting with "/" (or naming a stream,
    // "incbin::...") is kept, any other gets the current folder in front.
    static std::string FileAbs(const std::string& file_name);
    // The path a found name opens: on disk, the file's own spelling (letter case, slashes);
    // a stream name as it is.
    static std::string ResolvedPath(const std::string& file_name);
    // An equal texture (same file, flags, blend, scales, positions and angle, cut into the
    // same frames) in texture_list, or none.
    std::shared_ptr<TTexture> TexInList() const;

    // ---- Pixel maps --------------------------------------------------------------------
    // The levels a frame is uploaded with: the frame adjusted to powers of two (AdjustPixmap),
    // then, when flags ask for mipmaps, each level halved (ResizePixmap, never below 1) down
    // to 1 × 1, ending early where a resize fails. None when the frame cannot be adjusted.
    // Touches no shared state.
    static std::vector<platform::Pixmap> FrameLevels(const platform::Pixmap& frame_map, int flags,
                                                     bool blank = false);
    // The map resized to Pow2Size of each side when either is not a power of two; else the
    // map itself. A blank map (every byte 0) gives a new blank one: resampling zeros gives
    // zeros, so they are not resampled.
    static platform::Pixmap AdjustPixmap(const platform::Pixmap& map, bool blank = false);
    // platform::resizePixmap, or for a blank map a new blank map of that size and format.
    static platform::Pixmap ResizePixmap(const platform::Pixmap& map, int width, int height, bool blank);
    // The smallest power of two ≥ n (1 for n ≤ 1).
    static int Pow2Size(int n);
    // Gives every pixel of an RGBA8888 map alpha (red + green + blue) / 3; returns the map.
    static platform::Pixmap ApplyAlpha(const platform::Pixmap& rgba);
    // What flags make of a decoded image: alpha from brightness when asked and the file had
    // none of its own, then pure black made transparent when masked. Changes rgba's pixels.
    static void ApplyLoadRules(platform::Pixmap& rgba, int flags, bool source_alpha);

    // ---- For brushes and the renderer --------------------------------------------------
    // frame clamped to 0 .. no_frames − 1 (0 when there is no texture).
    static int ClampFrame(const TTexture* tex, int frame);
    // The texture name of a frame, 0 when the frame has none (out of range, freed, failed).
    unsigned FrameName(int frame) const;

private:
    // Uploads one frame (a window of pixmap) to a new 2D texture, with mipmaps when flagged.
    // A blank map (every byte 0, as a created texture starts) has blank levels of the same
    // sizes, made without resampling its zeros.
    void UploadFrame(const platform::Pixmap& frame_map, size_t frame, bool blank = false);
    // Uploads a frame's FrameLevels to a new 2D texture.
    void UploadLevels(const std::vector<platform::Pixmap>& levels, size_t frame);
    // Uploads six faces side by side in faces_map to a new cube texture, level 0 only; blank
    // as for UploadFrame.
    void UploadCubeFaces(const platform::Pixmap& faces_map, bool blank = false);
    // Deletes every texture name held and sizes gltex for count frames, all 0.
    void ResetNames(size_t count);
    enum class LoadStep { Failed, Reused, Decoded };
    // The file decoded for a load with flags: prefetched when it was, for those flags or
    // decoded only (and then forgotten there), otherwise read now (decoded only).
    static Prefetched DecodeFile(const std::string& file, int flags);
    // The file steps shared by LoadAnimTexture and LoadCubeMapTexture: find, name, filters,
    // reuse, then decode into pixmap (RGBA) with the alpha and mask rules. tex (made when
    // none) becomes the equal texture already loaded when there is one (Reused). levels, when
    // given, receives the whole image's upload levels if they were prepared ahead.
    static LoadStep LoadImage(const std::string& file, int flags, std::shared_ptr<TTexture>& tex,
                              int frame_width = 0, int frame_height = 0, int first_frame = 0,
                              int frame_count = 1, std::vector<platform::Pixmap>* levels = nullptr);
};
