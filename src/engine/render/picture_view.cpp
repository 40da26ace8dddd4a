/*
 * Keeps one decoded picture, toggles the placeholder, and draws the picture centred and scaled by
 * the smaller side ratio, so 200 x 100 in a 100 x 100 room shows as 100 x 50.
 */
#include "engine/render/picture_view.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

void PictureView::Show(SharedPicture picture) {
  picture_ = std::move(picture);
  if (placeholder) placeholder->SetActive(!picture_);
}

void PictureView::Draw(Painter& painter) const {
  if (!picture_) return;
  const Vec2 room = object().Get<Widget>().size();
  const Vec2 size{static_cast<float>(picture_->width), static_cast<float>(picture_->height)};
  painter.Pixels(picture_, Rect::Around({}, size * std::min(room.x / size.x, room.y / size.y)));
}

}  // namespace engine
