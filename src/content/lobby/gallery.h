#pragma once

#include "content/lobby/lobby.h"
#include "engine/pictures/picture_picker.h"

namespace content {

// While it is open it takes the place of the dialog `opener`.
PicturePicker& AddGalleryPicker(const Lobby& lobby, Object& opener);

}  // namespace content
