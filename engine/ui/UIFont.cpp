/*
 * Loads a font through SDL_ttf and keeps one Face per pixel size, each with its own glyph texture
 * that fills on demand. Measuring goes through Advance, which needs no rendering; GetGlyph builds
 * on it, renders the character, trims it and has Pack find room on the page. Results, including
 * characters the font lacks, are cached per face. DecodeUtf8 supplies the code points that callers
 * look up.
 */
#include "engine/ui/UIFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::ErrorOnce("ttf-init", std::string("UI fonts: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

int pageGrowths = 0;

// Never returns less than 64: 50 gives 64, 65 gives 128.
int NextPowerOfTwo(int v) {
    int p = 64;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

UIFont::Face::Face(_TTF_Font* font, int pixelSize, const std::string& name)
    : font_(font), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(font_);
    lineHeight_ = std::max(TTF_FontLineSkip(font_), TTF_FontHeight(font_));
    // The page starts small and doubles as glyphs are drawn into it, up to a width that holds the
    // Latin-1 range on one page in most cases: a face only measured, or used for a few characters, stays
    // small.
    maxPageWidth_ =
        std::min(4096, NextPowerOfTwo(static_cast<int>(std::sqrt(200.0 * pixelSize * pixelSize))));
    // At size 20 the square root is about 282, so the width may double from 64 up to 512.
    page_ = std::make_unique<Texture2D>(name + "@" + std::to_string(pixelSize), 64, 64);
}

UIFont::Face::~Face() {
    TTF_CloseFont(font_);
}

// Fills the page in rows (shelves), left to right, with a one pixel gap. Width is doubled first,
// then a new shelf is started, and only then is height doubled. Glyphs already placed keep their
// pixel positions, so this relies on Resize leaving existing content where it is.
bool UIFont::Face::Pack(int w, int h, int& x, int& y) {
    const int gap = 1;
    int width = page_->width();
    while (shelfX_ + w + gap > width && width < maxPageWidth_) width *= 2;
    if (width != page_->width()) {
        page_->Resize(width, page_->height());
        // Tells users of the page that its size changed, which matters to anything computed
        // relative to that size.
        ++pageGeneration_;
        ++pageGrowths;
    }
    if (shelfX_ + w + gap > page_->width()) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + gap;
        shelfHeight_ = 0;
    }
    // One pixel of margin is needed on each side; a glyph too wide even for an empty shelf is
    // refused.
    if (w + 2 > page_->width()) return false;
    while (shelfY_ + h + gap > page_->height()) {
        if (page_->height() >= 4096) return false;
        page_->Resize(page_->width(), page_->height() * 2);
        ++pageGeneration_;
        ++pageGrowths;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + gap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// Looks in the drawn glyphs, then the measured advances, then the known missing characters, before
// asking the font. Code points above 0xFFFF are treated as missing.
std::optional<int> UIFont::Face::Advance(char32_t ch) {
    if (auto it = glyphs_.find(ch); it != glyphs_.end()) return it->second.advance;
    if (auto it = advances_.find(ch); it != advances_.end()) return it->second;
    if (missing_.count(ch)) return std::nullopt;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (ch > 0xFFFF || !TTF_GlyphIsProvided32(font_, static_cast<Uint32>(ch)) ||
        TTF_GlyphMetrics32(font_, static_cast<Uint32>(ch), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        missing_[ch] = true;
        return std::nullopt;
    }
    return advances_[ch] = advance;
}

// Returns null only for a character the font does not provide. One without ink, such as a space,
// or one that could not be rendered or packed still gets an entry that carries its advance, and
// that entry is cached, so rendering is not tried again.
const UIGlyph* UIFont::Face::GetGlyph(char32_t ch) {
    if (auto it = glyphs_.find(ch); it != glyphs_.end()) return &it->second;
    const std::optional<int> advance = Advance(ch);
    if (!advance) return nullptr;
    UIGlyph g;
    g.advance = *advance;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
    if (rendered) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (s) {
            SDL_LockSurface(s);
            // The pitch is in bytes and a pixel takes four, hence the division; in ARGB8888 the
            // alpha is the top byte.
            auto alphaAt = [&](int x, int y) {
                auto* row = static_cast<const Uint32*>(s->pixels) + static_cast<size_t>(y) * (s->pitch / 4);
                return static_cast<int>(row[x] >> 24);
            };
            // Trim the empty margins of the cell so glyph quads cover only inked pixels.
            int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
            for (int y = 0; y < s->h; ++y) {
                for (int x = 0; x < s->w; ++x) {
                    if (alphaAt(x, y) == 0) continue;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
            // The bounds start inverted, so x1 is still -1 when no pixel had ink. Ink in columns 3
            // to 7 gives a width of 5 and an offset of 3.
            if (x1 >= x0) {
                int w = x1 - x0 + 1, h = y1 - y0 + 1, px = 0, py = 0;
                if (Pack(w, h, px, py)) {
                    // Fetched after Pack, which may have resized the page and so replaced its
                    // buffer.
                    uint8_t* dst = page_->data();
                    for (int y = 0; y < h; ++y) {
                        for (int x = 0; x < w; ++x) {
                            uint8_t* p = dst + (static_cast<size_t>(py + y) * page_->width() + px + x) * 4;
                            // Colour is plain white and the shape lives in alpha alone, so one
                            // glyph can be drawn in any text colour.
                            p[0] = p[1] = p[2] = 255;
                            p[3] = static_cast<uint8_t>(alphaAt(x0 + x, y0 + y));
                        }
                    }
                    page_->MarkChanged();
                    g.offsetX = x0;
                    g.offsetY = y0;
                    g.width = w;
                    g.height = h;
                    g.pageX = px;
                    g.pageY = py;
                }
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
    }
    return &(glyphs_[ch] = g);
}

int UIFont::Face::Kerning(char32_t previous, char32_t ch) const {
    // Zero stands for no previous character, as at the start of a line.
    if (previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous), static_cast<Uint32>(ch));
}

// Returns an object even on failure; valid_ then stays false and GetFace returns null. The probe
// only checks that the file opens, since faces open it again at their own size.
std::unique_ptr<UIFont> UIFont::Load(const std::string& path) {
    std::unique_ptr<UIFont> font(new UIFont());
    font->path_ = path;
    if (!EnsureTtf()) return font;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Log::Error("UI font '" + path + "' could not be loaded: " + TTF_GetError() +
                   "; labels using it draw placeholders");
        return font;
    }
    TTF_CloseFont(probe);
    font->valid_ = true;
    return font;
}

UIFont::~UIFont() = default;

int UIFont::PageGrowths() {
    return pageGrowths;
}

UIFont::Face* UIFont::GetFace(int pixelSize) {
    if (!valid_) return nullptr;
    // Sizes are clamped before the lookup, so requests for 600 and 512 share one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) return it->second.get();
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) {
        Log::ErrorOnce("font:" + path_, "UI font '" + path_ + "' could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // The face takes over the TTF_Font and closes it in its destructor.
    auto face = std::make_unique<Face>(f, pixelSize, path_);
    Face* raw = face.get();
    faces_[pixelSize] = std::move(face);
    return raw;
}

// The lead byte tells how many continuation bytes follow, each adding six bits: C3 A9 gives 3,
// then 3 * 64 + 41 = 233.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        int n;
        char32_t cp;
        if (c < 0x80) {
            n = 0;
            cp = c;
        } else if ((c >> 5) == 6) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c >> 4) == 14) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c >> 3) == 30) {
            n = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the string fails here, before any byte past the end is
        // read.
        bool ok = i + n < s.size();
        for (int k = 1; ok && k <= n; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

}  // namespace engine
