// A game label that lives in an object pool: the flying-resources display keeps its floating amounts
// this way. New labels are copies of the pool's template label (its settings and transform, not other
// components), made inactive under the menu's flying-resources display, or beside the template when no
// menu is loaded.
#pragma once

#include "core/IPooleableObject.h"
#include "ui/UILabelMOD.h"

class UILabelPool : public UILabelMOD, public CorvathPool::IPooleableObject {
  public:
    CorvathPool::IPooleableObject* Generate() override;
    void DestroyObject() override;

  private:
    void CopyTo(UILabelPool& copy) const;
};
