/*
 * Opens faces on one FreeType library, created when a face needs it and closed when its last owner
 * goes. Each face holds a share of the library, so the library outlives it.
 */
#include "gdi/text/freetype_face.h"

#include <mutex>
#include <utility>

namespace vx {

namespace {

std::shared_ptr<FT_LibraryRec_> SharedLibrary()
{
    static std::mutex mutex;
    // Held weakly, so this static does not keep the library open; once it has expired, the next
    // call starts another.
    static std::weak_ptr<FT_LibraryRec_> current;
    std::lock_guard lock(mutex);
    if (auto library = current.lock()) {
        return library;
    }
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library lib) { FT_Done_FreeType(lib); });
    current = library;
    return library;
}

}  // namespace

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(const std::string& path, long faceIndex)
{
    auto library = SharedLibrary();
    if (!library) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), faceIndex, &face) != 0) {
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(library), face));
}

FreeTypeFace::FreeTypeFace(std::shared_ptr<FT_LibraryRec_> library, FT_Face face)
    : library_(std::move(library)), face_(face)
{
}

FreeTypeFace::~FreeTypeFace()
{
    // This body runs before library_ is released, so the face is closed while its library still
    // exists.
    FT_Done_Face(face_);
}

}  // namespace vx
