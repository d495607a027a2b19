/*
 * Enrols a graphic with its owner's RectTransform when attached and withdraws it on destruction.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gy {

// The cast is unchecked: any other transform here is undefined behaviour.
RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Graphic::~Graphic() { RectTransform::LeaveOwner(*this); }

void Graphic::OnAttached() { RectTransform::EnrolOnOwner(*this); }

Canvas* Graphic::canvas() const { return Canvas::Nearest(transform()); }

}  // namespace gy
