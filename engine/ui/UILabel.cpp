/*
 * Turns a label's marked-up text into coloured quads, in two stages. Setters only flag the layout
 * as stale; ProcessText then parses the markup, wraps and fits the lines and caches them with
 * their widths, the final size and the face, and the size and text getters run it first. OnFill
 * draws from that cache: PrintText emits quads from a top-left origin, ApplyOffset moves them to
 * the pivot, and ApplyShadow turns them into effect copies beneath the text. Texture coordinates
 * hold only for one generation of the glyph page, so the label remembers which one it was filled
 * with and refills when it changes.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/UIAtlasRecipe.h"
#include "engine/ui/UIResources.h"

namespace engine {

namespace {

// Appends one code point as one to four UTF-8 bytes: U+00E9 takes the second branch and becomes C3
// A9.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Style tags the label accepts and drops (it draws no bold, italic or links).
bool IsIgnoredTag(const std::u32string& tag) {
    static const char* tags[] = {"b",   "/b",   "i",   "/i",   "u", "/u", "s",   "/s",
                                 "sub", "/sub", "sup", "/sup", "c", "/c", "/url"};
    std::string t;
    // Non-ASCII characters become '?', which no listed tag contains, so they cannot match one by
    // accident.
    for (char32_t c : tag) t += c < 0x80 ? char(c) : '?';
    for (const char* k : tags) {
        if (t == k) return true;
    }
    return t.rfind("url=", 0) == 0;
}

// Stores value when it differs; true when it did.
template <class T>
bool Assign(T& member, const T& value) {
    // Returning false for an equal value spares the caller a new layout.
    if (member == value) return false;
    member = value;
    return true;
}

}  // namespace

UILabel::UILabel() {
    mWidth = 200, mHeight = 30;
}

// Keeps a stack of colours with base at the bottom: "[ff0000]Hi[-]!" gives H and i in red and ! in
// base. A bracket that forms no known tag, or is never closed, stays in the output as ordinary
// characters.
std::vector<UILabel::StyledChar> UILabel::ParseMarkup(const std::string& text, Color base, bool encoding) {
    std::vector<StyledChar> out;
    std::vector<Color> stack{base};
    std::u32string s = DecodeUtf8(text);
    for (size_t i = 0; i < s.size(); ++i) {
        if (encoding && s[i] == U'[') {
            size_t close = s.find(U']', i + 1);
            if (close != std::u32string::npos) {
                std::u32string tag = s.substr(i + 1, close - i - 1);
                if (tag == U"-") {
                    // The base colour is never popped, so a surplus "[-]" is swallowed without
                    // effect.
                    if (stack.size() > 1) stack.pop_back();
                    i = close;
                    continue;
                }
                if (tag.size() == 6 || tag.size() == 8) {
                    std::string hex = "#";
                    for (char32_t c : tag) hex += c < 0x80 ? char(c) : 'x';
                    if (auto c = UIAtlasRecipe::ParseColor(hex)) {
                        Color col = *c;
                        if (tag.size() == 6) col.a = 1.0f;
                        // Alpha is scaled by the base colour's, not by that of the enclosing tag;
                        // a six-digit tag therefore ends up with exactly the base alpha.
                        stack.push_back(Color(col.r, col.g, col.b, col.a * base.a));
                        i = close;
                        continue;
                    }
                }
                if (IsIgnoredTag(tag)) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], stack.back()});
    }
    return out;
}

std::string UILabel::StripMarkup(const std::string& text) {
    std::string out;
    for (const auto& c : ParseMarkup(text, Color::white(), true)) Encode(c.ch, out);
    return out;
}

UIFont* UILabel::font() const {
    return mFont ? mFont : UIResources::DefaultFont();
}

void UILabel::font(UIFont* value) {
    if (value != mFont) {
        mFont = value;
        MarkAsChanged();
    }
}

void UILabel::text(const std::string& value) {
    if (value != mText) {
        mText = value;
        MarkAsChanged();
    }
}

void UILabel::fontSize(int value) {
    if (Assign(mFontSize, std::clamp(value, 1, 256))) MarkAsChanged();
}

void UILabel::overflowMethod(Overflow value) {
    if (Assign(mOverflow, value)) MarkAsChanged();
}

void UILabel::alignment(Alignment value) {
    if (Assign(mAlignment, value)) MarkAsChanged();
}

void UILabel::spacingX(int value) {
    if (Assign(mSpacingX, value)) MarkAsChanged();
}

void UILabel::spacingY(int value) {
    if (Assign(mSpacingY, value)) MarkAsChanged();
}

void UILabel::supportEncoding(bool value) {
    if (Assign(mEncoding, value)) MarkAsChanged();
}

void UILabel::maxLineCount(int value) {
    if (Assign(mMaxLines, value)) MarkAsChanged();
}

void UILabel::effectStyle(Effect value) {
    if (Assign(mEffectStyle, value)) MarkAsChanged();
}

void UILabel::effectColor(Color value) {
    if (Assign(mEffectColor, value)) MarkAsChanged();
}

void UILabel::effectDistance(Vector2 value) {
    if (Assign(mEffectDistance, value)) MarkAsChanged();
}

// Sets the flag that makes the next ProcessText lay the text out again; without it the cached
// lines would be reused.
void UILabel::MarkAsChanged() {
    mShouldProcess = true;
    UIWidget::MarkAsChanged();
}

int UILabel::finalFontSize() {
    ProcessText();
    return mFinalSize;
}

std::string UILabel::processedText() {
    ProcessText();
    std::string out;
    for (size_t i = 0; i < mLines.size(); ++i) {
        if (i) out += '\n';
        for (const auto& c : mLines[i]) Encode(c.ch, out);
    }
    return out;
}

Vector2 UILabel::printedSize() {
    ProcessText();
    return mPrinted;
}

int UILabel::lineCount() {
    ProcessText();
    return static_cast<int>(mLines.size());
}

// Being const, this cannot run the layout, so it uses the final size of the last one. Without a
// usable face the white texture backs the plain boxes that PrintText draws instead of glyphs.
Texture2D* UILabel::mainTexture() const {
    UIFont* f = font();
    UIFont::Face* face = f && f->valid() ? f->GetFace(mFinalSize) : nullptr;
    return face ? face->texture() : UIResources::WhiteTexture();
}

// Pen movement for ch after prev, including kerning and spacingX; prev is 0 at the start of a
// line. A character the font lacks is measured as '?', matching the glyph PrintText puts in its
// place. Without a face the width is estimated: size 24 gives round(14.4) = 14 plus spacing.
float UILabel::Advance(UIFont::Face* face, char32_t prev, char32_t ch) const {
    if (!face) return std::round(mFinalSize * 0.6f) + mSpacingX;
    std::optional<int> advance = face->Advance(ch);
    if (!advance) advance = face->Advance(U'?');
    return float(advance.value_or(0) + face->Kerning(prev, ch) + mSpacingX);
}

void UILabel::ProcessText() {
    if (!mShouldProcess) return;
    mShouldProcess = false;
    UIFont* f = font();
    // White as the base leaves unmarked characters neutral, so PrintText can multiply in the tint
    // later.
    std::vector<StyledChar> chars = ParseMarkup(mText, Color::white(), mEncoding);
    bool freeWidth = mOverflow == Overflow::ResizeFreely;
    bool freeHeight = freeWidth || mOverflow == Overflow::ResizeHeight;
    const float inf = std::numeric_limits<float>::infinity();
    float maxW = freeWidth ? inf : float(mWidth);
    float maxH = freeHeight ? inf : float(mHeight);

    // Lays out all the characters at one size, replacing any earlier attempt, so the shrink loop
    // can call it repeatedly.
    auto layout = [&](int size) {
        mFinalSize = size;
        mFace = f && f->valid() ? f->GetFace(size) : nullptr;
        // Starting with one empty line keeps back() valid and makes empty text count as one line.
        mLines.assign(1, {});
        mLineWidths.assign(1, 0.0f);
        size_t lastSpace = std::string::npos;
        for (const auto& sc : chars) {
            auto& line = mLines.back();
            if (sc.ch == U'\n') {
                mLines.emplace_back();
                mLineWidths.push_back(0.0f);
                lastSpace = std::string::npos;
                continue;
            }
            float adv = Advance(mFace, line.empty() ? 0 : line.back().ch, sc.ch);
            // The spacing after the last character does not count against the width. Spaces never
            // cause a wrap and may hang past the edge, and a line takes at least one character,
            // however narrow the box. With 10-unit characters and a width of 40, "ab cd" wraps at
            // d: the line is cut to "ab", c is carried over, and d joins it to make "cd".
            if (!line.empty() && mLineWidths.back() + adv - mSpacingX > maxW && sc.ch != U' ') {
                // Wrap at the last space of the line, or before this character in a long word.
                std::vector<StyledChar> carry;
                if (lastSpace != std::string::npos) {
                    // The space itself goes to neither line.
                    carry.assign(line.begin() + long(lastSpace) + 1, line.end());
                    line.resize(lastSpace);
                }
                // Summed afresh because the cut removed characters along with their kerning.
                float w = 0.0f;
                for (size_t k = 0; k < line.size(); ++k)
                    w += Advance(mFace, k ? line[k - 1].ch : 0, line[k].ch);
                mLineWidths.back() = w;
                mLines.push_back(std::move(carry));
                float cw = 0.0f;
                auto& next = mLines.back();
                for (size_t k = 0; k < next.size(); ++k)
                    cw += Advance(mFace, k ? next[k - 1].ch : 0, next[k].ch);
                mLineWidths.push_back(cw);
                lastSpace = std::string::npos;
                // The character now follows a different one, or none, so its kerning has to be
                // looked up again.
                adv = Advance(mFace, next.empty() ? 0 : next.back().ch, sc.ch);
            }
            // Taken again because push_back may have moved the lines in memory, leaving the
            // earlier reference dangling.
            auto& cur = mLines.back();
            if (sc.ch == U' ') lastSpace = cur.size();
            cur.push_back(sc);
            mLineWidths.back() += adv;
        }
        // Removes the spacing after the last character: three 10-unit characters with spacing 2
        // add up to 36 and measure 34. The floor of zero covers empty lines.
        for (auto& w : mLineWidths) w = std::max(0.0f, w - mSpacingX);
        // Lines are cut inside the layout, so those beyond the limit play no part in the fit test.
        if (mMaxLines > 0 && int(mLines.size()) > mMaxLines) {
            mLines.resize(mMaxLines);
            mLineWidths.resize(mMaxLines);
        }
    };
    auto lineHeight = [&]() { return float((mFace ? mFace->lineHeight() : mFinalSize) + mSpacingY); };
    // Height counts spacingY only between lines. Widths need checking even after wrapping, since
    // hanging spaces or one wide character can exceed the box.
    auto fits = [&]() {
        float h = mLines.size() * lineHeight() - mSpacingY;
        if (h > maxH) return false;
        for (auto w : mLineWidths) {
            if (w > maxW) return false;
        }
        return true;
    };

    layout(mFontSize);
    if (mOverflow == Overflow::ShrinkContent) {
        // Steps down one size at a time with a full layout each, stopping at the first that fits:
        // if 24 and 23 fail and 22 fits, the final size is 22. Size 1 is accepted even if it still
        // overflows.
        for (int size = mFontSize - 1; size >= 1 && !fits(); --size) layout(size);
    } else if (mOverflow == Overflow::ClampContent) {
        float lh = lineHeight();
        // The last line needs no spacing below it, so one spacingY is added to the height: lines
        // of 28 plus 2 in a height of 88 give 90 / 30 = 3, where 88 / 30 would keep only 2. The
        // result can be 0, leaving no lines at all.
        size_t keep = lh > 0 ? static_cast<size_t>(std::max(0.0f, std::floor((maxH + mSpacingY) / lh))) : 0;
        if (mLines.size() > keep) {
            mLines.resize(keep);
            mLineWidths.resize(keep);
        }
    }
    float widest = 0.0f;
    for (auto w : mLineWidths) widest = std::max(widest, w);
    mPrinted = {widest, mLines.empty() ? 0.0f : mLines.size() * lineHeight() - mSpacingY};
    if (mOverflow == Overflow::ResizeFreely) {
        // Written straight to the members, so the layout just finished is not flagged as stale
        // again.
        mWidth = std::max(minWidth(), Mathf::CeilToInt(mPrinted.x));
        mHeight = std::max(minHeight(), Mathf::CeilToInt(mPrinted.y));
    } else if (mOverflow == Overflow::ResizeHeight) {
        mHeight = std::max(minHeight(), Mathf::CeilToInt(mPrinted.y));
    }
    mPageGeneration = mFace ? mFace->pageGeneration() : -1;
}

void UILabel::OnUpdate() {
    // Glyphs first used by another label may have grown the page, moving every texture coordinate.
    if (mFace && mFace->pageGeneration() != mPageGeneration) MarkAsChanged();
}

// Refills at once instead of waiting for the next OnUpdate; does nothing while the page generation
// is unchanged.
void UILabel::RefreshIfPageMoved() {
    if (!mFace || mFace->pageGeneration() == mPageGeneration) return;
    MarkAsChanged();
    UpdateGeometry();
}

Color UILabel::textColor() const {
    Color c = mColor;
    c.a = finalAlpha();
    UIFont* f = font();
    if (f && f->premultipliedAlphaShader() && c.a != 1.0f) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    return c;
}

void UILabel::PrintText(UIVerts& verts, UIUVs& uvs, UICols& cols, Color tint) {
    ProcessText();
    float lh = float((mFace ? mFace->lineHeight() : mFinalSize) + mSpacingY);
    Alignment align = mAlignment;
    if (align == Alignment::Automatic) {
        float px = pivotOffset().x;
        // A pivot at x 0 aligns left, 0.5 centres and 1 aligns right.
        align = px < 0.25f ? Alignment::Left : px > 0.75f ? Alignment::Right : Alignment::Center;
    }
    // Every glyph goes into the page before any texture coordinate is taken, as a new one may grow it.
    if (mFace) {
        for (const auto& line : mLines) {
            for (const auto& sc : line) {
                if (!mFace->GetGlyph(sc.ch)) mFace->GetGlyph(U'?');
            }
        }
        // Recorded after the glyphs are drawn, so growth caused by this label itself does not make
        // OnUpdate refill it.
        mPageGeneration = mFace->pageGeneration();
    }
    const Texture2D* page = mFace ? mFace->texture() : nullptr;
    for (size_t li = 0; li < mLines.size(); ++li) {
        const auto& line = mLines[li];
        float x = 0.0f;
        // Rounding keeps the line on whole units: a width of 73 in 200 starts at 64, not 63.5.
        if (align == Alignment::Center) x = std::round((mWidth - mLineWidths[li]) * 0.5f);
        if (align == Alignment::Right) x = float(mWidth) - mLineWidths[li];
        float top = -float(li) * lh;
        for (size_t k = 0; k < line.size(); ++k) {
            char32_t ch = line[k].ch;
            Color c = tint * line[k].color;
            float adv = Advance(mFace, k ? line[k - 1].ch : 0, ch);
            // Kerning shifts the pen before the glyph is placed. The adv value already contains
            // it, so it is subtracted again when the pen moves on.
            if (k) x += mFace ? float(mFace->Kerning(line[k - 1].ch, ch)) : 0.0f;
            float x0, y0, x1, y1, u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            if (mFace) {
                const UIGlyph* g = mFace->GetGlyph(ch);
                if (!g) g = mFace->GetGlyph(U'?');
                float kern = k ? float(mFace->Kerning(line[k - 1].ch, ch)) : 0.0f;
                // A glyph without a picture moves the pen but adds no quad.
                if (!g || g->width == 0) {
                    x += adv - kern;
                    continue;
                }
                x0 = x + g->offsetX;
                x1 = x0 + g->width;
                y1 = top - g->offsetY;
                y0 = y1 - g->height;
                float tw = float(page->width()), th = float(page->height());
                u0 = g->pageX / tw;
                u1 = (g->pageX + g->width) / tw;
                // Page rows count from the top while v counts from the bottom: on a 256-high page,
                // a glyph at row 10 with height 20 spans v 0.883 to 0.961.
                v0 = 1.0f - (g->pageY + g->height) / th;
                v1 = 1.0f - g->pageY / th;
                x += adv - kern;
            } else {
                // No usable font: a box per character keeps the text's place visible.
                if (ch == U' ') {
                    x += adv;
                    continue;
                }
                x0 = x + 1;
                x1 = x + adv - 1;
                y1 = top - mFinalSize * 0.2f;
                y0 = top - mFinalSize * 0.9f;
                x += adv;
            }
            // Corners run bottom-left, top-left, top-right, bottom-right, and the three buffers
            // must stay in step, four entries per quad.
            verts.insert(verts.end(), {Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)});
            uvs.insert(uvs.end(), {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)});
            cols.insert(cols.end(), {c, c, c, c});
        }
    }
}

void UILabel::ApplyOffset(UIVerts& verts, int start) const {
    // Horizontally the text box is the widget's; vertically the printed block sits at the pivot (top,
    // centre or bottom of the widget).
    Vector2 po = pivotOffset();
    // For a printed height of 30, dy is 0 with the pivot at the top, 15 at the centre and 30 at
    // the bottom.
    float dx = -po.x * mWidth, dy = std::round((1.0f - po.y) * mPrinted.y);
    for (size_t i = size_t(start); i < verts.size(); ++i) {
        verts[i].x += dx;
        verts[i].y += dy;
    }
}

void UILabel::ApplyShadow(UIVerts& verts, UIUVs& uvs, UICols& cols, int start, int end, float x, float y) {
    Color e = mEffectColor;
    e.a *= finalAlpha();
    // The end index is fixed by the caller, so the loop does not run on into the copies it
    // appends.
    for (int i = start; i < end; ++i) {
        verts.push_back(verts[i]);
        uvs.push_back(uvs[i]);
        cols.push_back(cols[i]);
        verts[i].x += x;
        verts[i].y += y;
        Color own = cols[i];
        cols[i] = own.a == 1.0f ? e : Color(e.r, e.g, e.b, e.a * own.a);
    }
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    // A freely resized label takes its size from its text, so the layout runs now to bring width
    // and height up to date.
    if (mOverflow == Overflow::ResizeFreely) ProcessText();
}

void UILabel::OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols) {
    // The buffers may already hold other vertices; only those from here on belong to this label.
    int offset = static_cast<int>(verts.size());
    PrintText(verts, uvs, cols, textColor());
    ApplyOffset(verts, offset);
    if (mEffectStyle != Effect::None) {
        float dx = mEffectDistance.x, dy = mEffectDistance.y;
        std::vector<Vector2> passes{{dx, -dy}};
        if (mEffectStyle == Effect::Outline) passes.insert(passes.end(), {{-dx, dy}, {dx, dy}, {-dx, -dy}});
        if (mEffectStyle == Effect::Outline8) {
            passes.insert(passes.end(),
                          {{-dx, dy}, {dx, dy}, {-dx, -dy}, {-dx, 0}, {dx, 0}, {0, dy}, {0, -dy}});
        }
        // Each pass recolours the newest plain copy and leaves another after it. With one glyph,
        // Outline makes four passes, moves offset through 4, 8 and 12 to 16, and ends with 20
        // vertices.
        for (Vector2 p : passes) {
            int end = static_cast<int>(verts.size());
            ApplyShadow(verts, uvs, cols, offset, end, p.x, p.y);
            offset = end;
        }
    }
    // By now offset marks the first vertex of the topmost, unshifted text.
    if (onPostFill) onPostFill(this, offset, verts, uvs, cols);
}

}  // namespace engine
