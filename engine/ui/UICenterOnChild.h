// Pages a scroll view: after a drag it springs the view so the child of this object nearest the
// panel's centre sits at the centre. Raises onCenter ("page centred") with that child at once and
// onFinished ("movement finished") when the spring comes to rest.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

class UICenterOnChild : public Component {
  public:
    float springStrength = 8.0f;
    // Drag distance (UI units) past which a short drag moves to the next page; 0 turns it off.
    float nextPageThreshold = 0.0f;

    Event<GameObject*> onCenter;
    Event<> onFinished;

    [[nodiscard]] GameObject* centeredObject() const { return mCenteredObject.get(); }
    [[nodiscard]] UIScrollView* scrollView() const { return mScrollView; }
    // Centres on the child nearest the panel's centre.
    void Recenter();
    virtual void CenterOn(GameObject* target);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  protected:
    // Springs the scroll view so target lands on panelCenter (world space).
    void CenterOn(GameObject* target, Vector3 panelCenter);
    [[nodiscard]] Vector3 PanelCenter() const;
    void FindScrollView();

    UIScrollView* mScrollView = nullptr;
    Ref<GameObject> mCenteredObject;

  private:
    void OnDragFinished() { Recenter(); }
    bool mSubscribed = false;
};

}  // namespace engine
