#pragma once

#include "engine/pictures/picture.h"
#include "engine/scene/component.h"

namespace engine {

// A decoded picture, centred in its object's widget and as large as fits.
class PictureView : public Component {
 public:
  // Shown while there is no picture.
  Ref<Object> placeholder;

  const SharedPicture& picture() const { return picture_; }
  void Show(SharedPicture picture);

  void Draw(Painter& painter) const override;

 private:
  SharedPicture picture_;
};

}  // namespace engine
