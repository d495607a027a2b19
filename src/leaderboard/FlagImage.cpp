/*
 * Lays a flag's stripes out by anchors, so they scale with the parent rectangle, or hides them
 * when there is no flag.
 */
#include "leaderboard/FlagImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gy {

void FlagImage::Show(const std::optional<FlagSprite>& flag) {
    const float third = 1.0f / static_cast<float>(stripes.size());
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        Image* stripe = stripes[i];
        if (!stripe) continue;
        stripe->gameObject().SetActive(flag.has_value());
        if (!flag) continue;
        stripe->color = flag->stripes[i];
        // With three stripes, stripe 1 starts at 1/3. Anchor y grows upward, so horizontal stripe
        // 0 spans 2/3 to 1.
        const float from = third * static_cast<float>(i);
        RectTransform& rect = stripe->rectTransform();
        // Stripe 0 is the top one or the left one.
        if (flag->vertical) rect.SetAnchors({from, 0.0f}, {from + third, 1.0f});
        else rect.SetAnchors({0.0f, 1.0f - from - third}, {1.0f, 1.0f - from});
        // Zero size and offset make the stripe fill exactly its anchors.
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace gy
