// The base of every widget of the UI toolkit: a component with a size, pivot, depth, colour and alpha,
// optional anchors to a parent rectangle or the screen edges, and geometry it fills itself. The toolkit
// marks a widget changed and asks it to fill again only then (OnFill: positions, texture coordinates
// and colours, four entries per quad: bottom-left, top-left, top-right, bottom-right).
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Vector4.h"

namespace engine {

class UIPanel;
class UIRoot;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (x, y) in 0..1 of a pivot: top-left (0, 1) ... bottom-right (1, 0).
Vector2 GetPivotOffset(UIPivot pivot);

using UIVerts = std::vector<Vector3>;
using UIUVs = std::vector<Vector2>;
using UICols = std::vector<Color>;

struct UIGeometry {
    UIVerts verts;
    UIUVs uvs;
    UICols cols;
    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
    }
};

// One side of a widget tied to a target: a widget's rectangle, an object's position, or the screen
// (no target). The side sits at lerp(targetMin, targetMax, relative) + absolute.
struct UIAnchor {
    bool enabled = false;
    Ref<GameObject> target;
    float relative = 0.0f;
    int absolute = 0;
    void Set(GameObject* t, float rel, int abs) {
        enabled = true;
        target = t;
        relative = rel;
        absolute = abs;
    }
};

class UIWidget : public Component {
  public:
    using OnPostFillCallback = std::function<void(UIWidget*, int, UIVerts&, UIUVs&, UICols&)>;

    // Size, pivot and depth.
    [[nodiscard]] int width() const { return mWidth; }
    void width(int value);
    [[nodiscard]] int height() const { return mHeight; }
    void height(int value);
    void SetDimensions(int w, int h);
    [[nodiscard]] Vector2 localSize() const { return {float(mWidth), float(mHeight)}; }
    [[nodiscard]] UIPivot pivot() const { return mPivot; }
    void pivot(UIPivot value);
    [[nodiscard]] Vector2 pivotOffset() const { return GetPivotOffset(mPivot); }
    [[nodiscard]] int depth() const { return mDepth; }
    void depth(int value);

    // Colour and alpha; the final alpha multiplies in every parent widget's and panel's alpha.
    [[nodiscard]] Color color() const { return mColor; }
    void color(Color value);
    [[nodiscard]] float alpha() const { return mColor.a; }
    void alpha(float value);
    [[nodiscard]] float finalAlpha() const;

    // Part of the drawing rectangle to fill: (x0, y0, x1, y1) in 0..1.
    [[nodiscard]] Vector4 drawRegion() const { return mDrawRegion; }
    void drawRegion(Vector4 value);
    // (x0, y0, x1, y1) of the drawing rectangle in local pixels.
    [[nodiscard]] virtual Vector4 drawingDimensions() const;
    [[nodiscard]] virtual Vector4 border() const { return {}; }
    [[nodiscard]] virtual int minWidth() const { return 2; }
    [[nodiscard]] virtual int minHeight() const { return 2; }
    [[nodiscard]] virtual UIMaterial* material() const { return mMaterial; }
    virtual void material(UIMaterial* value);
    [[nodiscard]] virtual Texture2D* mainTexture() const {
        return mMaterial ? mMaterial->mainTexture : nullptr;
    }
    virtual void mainTexture(Texture2D* value);
    // Rounds position and size to whole pixels; sprite and texture widgets also take their native size.
    virtual void MakePixelPerfect();
    // Appends this widget's quads.
    virtual void OnFill(UIVerts& verts, UIUVs& uvs, UICols& cols);

    // Raises the change notification: the widget fills again before the next draw.
    virtual void MarkAsChanged();
    [[nodiscard]] bool isChanged() const { return mChanged; }
    OnPostFillCallback onPostFill;

    // The panel that draws this widget (nearest panel among the object and its ancestors).
    [[nodiscard]] UIPanel* panel() const;
    void RemoveFromPanel();
    [[nodiscard]] UIRoot* root() const;

    // Corners bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> localCorners() const;
    [[nodiscard]] std::array<Vector3, 4> worldCorners() const;

    // Anchors; a null target anchors to the screen.
    UIAnchor leftAnchor, bottomAnchor, rightAnchor, topAnchor;
    void SetAnchor(GameObject* target, float left, int leftAbs, float bottom, int bottomAbs, float right,
                   int rightAbs, float top, int topAbs);
    [[nodiscard]] bool isAnchored() const {
        return leftAnchor.enabled || rightAnchor.enabled || bottomAnchor.enabled || topAnchor.enabled;
    }
    void UpdateAnchors();

    // Rebuilds the geometry when changed; true when it did. fillCount counts the rebuilds.
    bool UpdateGeometry();
    [[nodiscard]] const UIGeometry& geometry() const { return mGeometry; }
    [[nodiscard]] int fillCount() const { return mFillCount; }
    // Called by the toolkit once a frame before geometry updates.
    void UpdateWidget();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Once, when first enabled; subclasses run their own set-up and then the base's.
    virtual void OnInit() {}
    // Every frame while enabled, before the geometry is refreshed.
    virtual void OnUpdate() {}

    Color mColor = Color::white();
    UIPivot mPivot = UIPivot::Center;
    int mWidth = 100;
    int mHeight = 100;
    int mDepth = 0;
    bool mChanged = true;
    UIMaterial* mMaterial = nullptr;
    Vector4 mDrawRegion{0, 0, 1, 1};

  private:
    UIGeometry mGeometry;
    int mFillCount = 0;
    bool mInitDone = false;
    float mLastAlpha = -1.0f;
};

}  // namespace engine
