#include "ui/UILabelMOD.h"

#include <vector>

using engine::Color;
using engine::Vector2;

void UILabelMOD::OnFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols) {
    engine::UIFont* f = font();
    if (!f || !f->valid()) return;
    int offset = static_cast<int>(verts.size());
    PrintText(verts, uvs, cols, textColor());
    ApplyOffset(verts, offset);
    if (f->packedFontShader()) return;

    float dx = mEffectDistance.x, dy = mEffectDistance.y;
    std::vector<Vector2> passes;
    if (mEffectStyle == Effect::Shadow) passes = {{dx, -dy}};
    if (mEffectStyle == Effect::Outline || mEffectStyle == Effect::Outline8) {
        passes = {{dx, -dy}, {-dx, dy}, {dx, dy}, {-dx, -dy},  {-dx, 0},
                  {dx, 0},   {0, dy},   {0, -dy}, {0, -2 * dy}};
    }
    if (mEffectStyle == Effect::Outline) passes.insert(passes.end(), {{-dx, -2 * dy}, {dx, -2 * dy}});

    // Each pass turns the copies appended by the one before into effect copies, so the unmoved text
    // ends up last, on top.
    int lastStart = offset;
    for (Vector2 p : passes) {
        int end = static_cast<int>(verts.size());
        lastStart = offset;
        ApplyShadow(verts, uvs, cols, offset, end, p.x, p.y);
        offset = end;
    }
    if (onPostFill) onPostFill(this, lastStart, verts, uvs, cols);
}

void UILabelMOD::ApplyShadow(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols, int start,
                             int end, float x, float y) {
    // The toolkit moves the vertices and appends their unmoved copies; the colours follow here, read
    // from those copies.
    int copies = static_cast<int>(cols.size());
    engine::UILabel::ApplyShadow(verts, uvs, cols, start, end, x, y);
    Color e = mEffectColor;
    e.a *= finalAlpha();
    engine::UIFont* f = font();
    if (f && f->premultipliedAlphaShader() && e.a != 1.0f) {
        e.r *= e.a;
        e.g *= e.a;
        e.b *= e.a;
    }
    for (int i = start; i < end; ++i) {
        Color own = cols[copies + (i - start)];
        cols[i] = own.a == 1.0f ? own * e : Color(e.r, e.g, e.b, e.a * e.a * own.a);
    }
}
