/*
 * Turns SDL events into pointer, key, text and focus calls on the engine, and draws the engine's
 * current state through an SDL renderer. Input empties the event queue, while Draw decides whether
 * the frame has to be rendered at all and, if so, goes through DrawFrame, reads back any
 * screenshot and presents. World and UI geometry meet in AppendQuad as quads in window pixels with
 * y running down; pointer positions go the other way, to y running up. Upload keeps one SDL copy
 * per engine texture id, which ReleaseTextures frees once the engine texture is gone.
 */
#include "engine/window/WindowSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Camera.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Clamps before scaling, because a channel above 1 would wrap in the cast: 1.2 would become 306
// and then 50. With rounding, 0.5 gives 127.5 and so 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// pos, uv and col must each point at four entries, in the same order around the quad. The indices
// start at the current vertex count, so many quads can share one draw call: the second quad gets
// 4, 5, 6 and 4, 6, 7.
void AppendQuad(std::vector<SDL_Vertex>& verts, std::vector<int>& indices, const Vector2* pos,
                const Vector2* uv, const Color* col) {
    int base = static_cast<int>(verts.size());
    for (int i = 0; i < 4; ++i) {
        // The engine's v runs up from the bottom of the texture and SDL's runs down from the top,
        // hence 1 - v.
        verts.push_back({SDL_FPoint{pos[i].x, pos[i].y}, ToSdl(col[i]), SDL_FPoint{uv[i].x, 1.0f - uv[i].y}});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The atlas sprite a particle system names, searched over every loaded atlas.
bool FindSprite(const std::string& name, const Texture2D*& tex, Vector2* uv) {
    // The first atlas that has both the sprite and a texture wins. When none does, tex and uv stay
    // untouched, so the caller's defaults remain in force.
    for (UIAtlas* a : UIResources::Atlases()) {
        UISpriteData* sp = a->GetSprite(name);
        if (!sp || !a->texture()) continue;
        const Texture2D* t = a->texture();
        float u0 = float(sp->x) / t->width(), u1 = float(sp->x + sp->width) / t->width();
        // The sprite's y counts down from the top of the atlas while v counts up. A sprite at y 0,
        // 64 high in a 256 high atlas, spans v 0.75 to 1.
        float v0 = 1.0f - float(sp->y + sp->height) / t->height(), v1 = 1.0f - float(sp->y) / t->height();
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
        tex = t;
        return true;
    }
    return false;
}

}  // namespace

WindowSystem::WindowSystem(WindowOptions options) : options_(std::move(options)) {
    // The hints have to be set before SDL starts its video subsystem and creates the renderer,
    // since that is when SDL reads them.
    if (options_.headless) {
        // Forced over the environment: headless frames must come out byte-identical everywhere.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video could not start: ") + SDL_GetError();
        Log::Error("WindowSystem: " + error_);
        return;
    }
    Engine* e = Engine::Current();
    int w = e ? e->screenWidth() : 1280, h = e ? e->screenHeight() : 720;
    Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_) {
        // With flags 0 SDL picks the renderer itself; the software renderer is the second try when
        // that fails.
        renderer_ = SDL_CreateRenderer(window_, -1, options_.headless ? SDL_RENDERER_SOFTWARE : 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also covers a window that failed to open, since no renderer is tried then. A window without
    // a renderer still receives input, as Input tests window_ and the drawing methods test
    // renderer_.
    if (!renderer_) {
        error_ = std::string("SDL window could not be opened: ") + SDL_GetError();
        Log::Error("WindowSystem: " + error_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // From here on the ids of destroyed textures are kept, so their uploaded copies can be freed.
    (void)Texture2D::TakeReleased();
}

// The order matters: textures belong to the renderer and the renderer to the window, and
// destroying the renderer first would already free the textures.
WindowSystem::~WindowSystem() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowSystem::Input() {
    if (!window_) return;
    Engine* e = Engine::Current();
    UISystem* ui = e ? e->GetSystem<UISystem>() : nullptr;
    GestureRecognizer* gestures = e ? e->GetSystem<GestureRecognizer>() : nullptr;
    int height = e ? e->screenHeight() : 720;
    // One time stamp serves all the events handled in this call.
    double now = Time::realtimeSinceStartup();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                if (e) e->Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                // ev is a union, so the button field is read only after motion events are ruled
                // out. Buttons other than the left one are ignored.
                if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) break;
                int x = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
                int y = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
                // SDL's y runs down from the top: in a window 720 high, a click at y 100 is passed
                // on as 620.
                Vector2 p(float(x), float(height - y));
                if (ev.type == SDL_MOUSEBUTTONDOWN) {
                    mouseDown_ = true;
                    if (ui) ui->PointerDown(p);
                    if (gestures) gestures->PointerDown(0, p, now);
                } else if (ev.type == SDL_MOUSEBUTTONUP) {
                    mouseDown_ = false;
                    if (ui) ui->PointerUp(p);
                    if (gestures) gestures->PointerUp(0, p, now);
                } else {
                    if (ui) ui->PointerMove(p);
                    // The UI hears of every move, but gestures only of those made with the left
                    // button held, as a finger has no position while it is lifted.
                    if (gestures && mouseDown_) gestures->PointerMove(0, p, now);
                }
                break;
            }
            case SDL_KEYDOWN: {
                // A key held down counts as one press.
                if (ev.key.repeat) break;
                SDL_Keycode k = ev.key.keysym.sym;
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                    KeyInput::Press("escape");
                    if (ui) ui->PressKey(UIKey::Escape);
                } else if (k == SDLK_BACKSPACE) {
                    if (ui) ui->PressKey(UIKey::Backspace);
                } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
                    if (ui) ui->PressKey(UIKey::Return);
                } else if (k >= 0 && k < 128 && std::isalnum(k)) {
                    // The range test above has to precede std::isalnum, which is undefined for
                    // values outside unsigned char; SDL's codes for keys such as the arrows lie
                    // far beyond that.
                    KeyInput::Press(std::string(1, static_cast<char>(std::tolower(k))));
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (ui) ui->TypeText(ev.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (!e) break;
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e->SetApplicationFocus(true);
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e->SetApplicationFocus(false);
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    e->SetScreenSize(ev.window.data1, ev.window.data2);
                    // Mouse events later in the same queue must be flipped with the new height.
                    height = ev.window.data2;
                }
                break;
            default:
                break;
        }
    }
}

Vector2 WindowSystem::WorldToWindow(Vector3 world) const {
    Engine* e = Engine::Current();
    float w = e ? float(e->screenWidth()) : 1280.0f, h = e ? float(e->screenHeight()) : 720.0f;
    if (Camera* cam = Camera::main()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        // The camera's screen y runs up, the window's runs down.
        return {s.x, h - s.y};
    }
    // Pixels per world unit. At 1280 x 720 with the default size 5 this is 72, so world (1, 1)
    // lands on (712, 288).
    float ppu = h / (2.0f * fallbackOrthographicSize);
    return {w * 0.5f + world.x * ppu, h * 0.5f - world.y * ppu};
}

// Returns the SDL copy of a texture, created or refreshed as needed. textures_ keeps ownership, so
// callers must not destroy it. A null result is valid for SDL_RenderGeometry, which then fills
// with the vertex colours alone.
SDL_Texture* WindowSystem::Upload(const Texture2D* texture) {
    if (!texture) return nullptr;
    // Adds an empty slot for an id seen for the first time. If creating the SDL texture fails, the
    // slot stays empty and the next call tries again.
    Uploaded& slot = textures_[texture->id()];
    if (slot.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
        // An SDL texture cannot change its size, so a resized source needs a new one.
        if (w != texture->width() || h != texture->height()) {
            SDL_DestroyTexture(slot.texture);
            slot.texture = nullptr;
        }
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture->width(), texture->height());
        if (!slot.texture) return nullptr;
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        // The new texture holds none of the pixels sent before, so the version of an earlier
        // upload must not survive.
        slot.version = 0;
    }
    // Pixels are sent only when the version has moved; an unchanged texture costs no upload. The
    // pitch assumes four bytes per pixel without padding: 256 bytes for a width of 64.
    if (slot.version != texture->version()) {
        SDL_UpdateTexture(slot.texture, nullptr, texture->data(), texture->width() * 4);
        slot.version = texture->version();
    }
    return slot.texture;
}

void WindowSystem::DrawWorld() {
    Engine* e = Engine::Current();
    if (!e) return;
    std::vector<SpriteRenderer*> sprites;
    for (Component* c : e->ActiveComponents()) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(c)) sprites.push_back(s);
    }
    // The sort must be stable: sprites with equal sortingOrder keep their order from
    // ActiveComponents, so which one overlaps the other depends on nothing else.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    for (SpriteRenderer* s : sprites) {
        SpriteRenderer::Quad q;
        if (!s->GetQuad(q)) continue;
        Vector2 pos[4];
        Color col[4] = {q.color, q.color, q.color, q.color};
        for (int i = 0; i < 4; ++i) pos[i] = WorldToWindow(q.corners[i]);
        verts.clear();
        indices.clear();
        AppendQuad(verts, indices, pos, q.uvs.data(), col);
        SDL_RenderGeometry(renderer_, Upload(q.texture), verts.data(), int(verts.size()), indices.data(),
                           int(indices.size()));
    }
    // Particles as square sprites facing the camera, one batch per system.
    float unitPixels = (WorldToWindow({1, 0}) - WorldToWindow({0, 0})).magnitude();
    for (ParticleSystem* ps : ParticleSystem::ActiveSystems()) {
        if (!ps->isActiveAndEnabled()) continue;
        // Defaults for a sprite that is not found: the whole white texture, which the particle's
        // colour then tints.
        const Texture2D* tex = UIResources::WhiteTexture();
        Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        if (!FindSprite(ps->spriteName, tex, uv)) {
            Log::ErrorOnce("particle-sprite:" + ps->spriteName,
                           "particle sprite '" + ps->spriteName + "' is in no atlas; drawing plain squares");
        }
        verts.clear();
        indices.clear();
        for (const ParticleSprite& p : ps->WorldParticles()) {
            Vector2 c = WorldToWindow(p.position);
            // unitPixels is measured once, at the world origin, and used for every particle. At 72
            // pixels per unit a particle of size 0.5 is 36 pixels wide, so half is 18.
            float half = p.size * unitPixels * 0.5f;
            // The corners follow the order of uv: bottom left, top left, top right, bottom right.
            // Window y runs down, so the bottom ones have + half.
            Vector2 pos[4] = {{c.x - half, c.y + half},
                              {c.x - half, c.y - half},
                              {c.x + half, c.y - half},
                              {c.x + half, c.y + half}};
            Color col[4] = {p.color, p.color, p.color, p.color};
            AppendQuad(verts, indices, pos, uv, col);
        }
        if (!verts.empty()) {
            SDL_RenderGeometry(renderer_, Upload(tex), verts.data(), int(verts.size()), indices.data(),
                               int(indices.size()));
        }
    }
}

// The draw calls are painted in the order CollectDrawCalls returns them, later ones on top. Their
// positions are used as window pixels, without WorldToWindow.
void WindowSystem::DrawUI() {
    Engine* e = Engine::Current();
    UISystem* ui = e ? e->GetSystem<UISystem>() : nullptr;
    if (!ui) return;
    std::vector<UIDrawCall> calls;
    ui->CollectDrawCalls(calls, e->screenWidth(), e->screenHeight());
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    for (const UIDrawCall& dc : calls) {
        verts.clear();
        indices.clear();
        // Four vertices make a quad, and an incomplete group at the end is left out. The bound is
        // written as i + 3 because size() - 3 would wrap around for an empty list.
        for (size_t i = 0; i + 3 < dc.positions.size(); i += 4) {
            AppendQuad(verts, indices, &dc.positions[i], &dc.uvs[i], &dc.colors[i]);
        }
        if (dc.clipped) {
            SDL_Rect r{int(std::floor(dc.clip.x)), int(std::floor(dc.clip.y)), int(std::ceil(dc.clip.width)),
                       int(std::ceil(dc.clip.height))};
            SDL_RenderSetClipRect(renderer_, &r);
        }
        SDL_RenderGeometry(renderer_, Upload(dc.texture), verts.data(), int(verts.size()), indices.data(),
                           int(indices.size()));
        // The clip rectangle is renderer state and would otherwise cut off the calls that follow.
        if (dc.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void WindowSystem::ReleaseTextures() {
    for (uint64_t id : Texture2D::TakeReleased()) {
        auto it = textures_.find(id);
        // A texture that was never drawn has no SDL copy to free.
        if (it == textures_.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
}

// Needs a renderer, which its callers check first. The picture is left in the back buffer,
// unpresented, so that it can still be read.
void WindowSystem::DrawFrame() {
    ReleaseTextures();
    ++framesRendered_;
    SDL_Color c = ToSdl(options_.clearColor);
    // The background is opaque whatever alpha clearColor has.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    DrawWorld();
    DrawUI();
}

bool WindowSystem::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    // The cast comes first so that the whole product is computed as size_t; 1280 x 720 takes
    // 3,686,400 bytes.
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool WindowSystem::WritePNG(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        Log::Error("screenshot '" + path + "': the frame could not be read: " + SDL_GetError());
        return false;
    }
    // The surface borrows the memory of rgba instead of copying it, so the vector must outlive it;
    // SDL_FreeSurface leaves those pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool written = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!written) Log::Error("screenshot '" + path + "' could not be written: " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return written;
}

bool WindowSystem::Render(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!renderer_) return false;
    DrawFrame();
    return ReadPixels(rgba, width, height);
}

bool WindowSystem::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    DrawFrame();
    return WritePNG(path);
}

void WindowSystem::Draw() {
    if (!renderer_) return;
    ++framesDrawn_;
    // The counter has already gone up, so the first frame is 1. A screenshotFrame of 0, the
    // default, is raised to 1; the equality holds for a single frame, so this screenshot is
    // written once at most.
    const bool shotDue =
        !options_.screenshotPath.empty() && framesDrawn_ == std::max<int64_t>(1, options_.screenshotFrame);
    const std::string requested = ScreenCapture::TakeRequest();
    // Headless, nobody sees a frame that is not written out: only those are drawn.
    if (options_.headless && !shotDue && requested.empty()) {
        // Skipped frames still free the copies of destroyed textures, or these would pile up until
        // the next frame that is drawn.
        ReleaseTextures();
        return;
    }
    DrawFrame();
    // Pixels are read before presenting, while the back buffer still holds this frame.
    if (shotDue && WritePNG(options_.screenshotPath))
        Log::Info("screenshot written to '" + options_.screenshotPath + "'");
    // Both files can come from the same frame. A failure is logged in WritePNG and does not stop
    // the game.
    if (!requested.empty()) WritePNG(requested);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
