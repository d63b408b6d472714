// Owning handles for FreeType: the library is shared by every face opened through it and lives
// as long as the last of them.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace vx {

class FreeTypeFace {
public:
    // Null when the file cannot be opened as a font.
    [[nodiscard]] static std::unique_ptr<FreeTypeFace> Open(const std::string& path, long faceIndex);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    [[nodiscard]] FT_Face get() const { return face_; }
    [[nodiscard]] FT_Face operator->() const { return face_; }

private:
    FreeTypeFace(std::shared_ptr<FT_LibraryRec_> library, FT_Face face);
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_Face face_;
};

}  // namespace vx
