/*
 * Turns texture pixels into PNG bytes and back through SDL_image, entirely in memory. Encoding
 * wraps the texture's pixels in a surface and saves it into a custom SDL stream whose callbacks
 * grow a string. Decoding reads the bytes through a read-only stream, converts whatever pixel
 * layout the file had to RGBA and copies it into a new texture. Every failure ends in an empty
 * result, with the SDL objects released on the way out.
 */
#include "engine/ui/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// An SDL stream that appends what it is given to a string, for encoding into memory.
struct StringSink {
    std::string bytes;
    // The next write position; a seek may put it past the end of bytes.
    size_t at = 0;
};

// Valid only for streams whose data1 slot EncodePng filled with its sink.
StringSink& SinkOf(SDL_RWops* rw) {
    return *static_cast<StringSink*>(rw->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(SinkOf(rw).bytes.size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    StringSink& sink = SinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? Sint64(sink.at)
                                          : Sint64(sink.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0) return -1;
    sink.at = static_cast<size_t>(to);
    return to;
}

// The stream is write-only: zero items read tells SDL there is nothing to get.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    StringSink& sink = SinkOf(rw);
    const size_t n = size * count;
    // Grows but never shrinks, so a write after seeking back overwrites in place: with 10 bytes
    // and at = 8, writing 4 replaces two and ends at 12.
    if (sink.bytes.size() < sink.at + n) sink.bytes.resize(sink.at + n);
    std::memcpy(sink.bytes.data() + sink.at, data, n);
    sink.at += n;
    // SDL expects the number of items written, not of bytes.
    return count;
}

int SinkClose(SDL_RWops* rw) {
    // Frees the stream object alone; the sink is a local of EncodePng and must outlive this call.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::optional<std::string> EncodePng(const Texture2D& texture) {
    // The surface borrows the texture's pixels without copying them; the const_cast is there
    // because SDL takes a mutable pointer, though saving just reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.data()), texture.width(),
                                           texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    StringSink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The final 1 makes SDL_image close the stream, which runs SinkClose, so rw must not be
    // touched or freed afterwards.
    const bool written = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!written) return std::nullopt;
    return std::move(sink.bytes);
}

std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The check puts the stream back where it was, so the load below starts at the signature
    // again.
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    std::shared_ptr<Texture2D> texture;
    if (loaded->w > 0 && loaded->h > 0 && loaded->w <= kMaxPngSide && loaded->h <= kMaxPngSide) {
        // PNGs may be palettised, grey or without alpha; converting gives the four bytes per pixel
        // that Texture2D stores.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            texture = std::make_shared<Texture2D>(std::move(name), rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            // Copied row by row because a surface's pitch may be larger than width * 4, while the
            // texture's rows are tightly packed.
            for (int y = 0; y < rgba->h; ++y) {
                std::memcpy(texture->data() + static_cast<size_t>(y) * rgba->w * 4,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            static_cast<size_t>(rgba->w) * 4);
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            texture->MarkChanged();
        }
    }
    SDL_FreeSurface(loaded);
    return texture;
}

}  // namespace engine
