/*
 * Raises each axis on its own: 84 by 200 becomes 130 by 200, and a large enough rectangle is not
 * written to.
 */
#include "game/kit/touch_size.h"

#include "game/kit/theme.h"

namespace px::kit {

void EnsureTouchSize(ui::RectTransform& rect) {
    const Vec2 size = rect.Size();
    const Vec2 touchable = glm::max(size, Vec2{theme::MinTouch, theme::MinTouch});
    if (touchable != size) rect.SetSize(touchable);
}

}  // namespace px::kit
