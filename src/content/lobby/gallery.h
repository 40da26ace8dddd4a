#pragma once

#include "content/lobby/lobby.h"
#include "engine/pictures/picture_picker.h"

namespace content {

// Add it before the dialog that opens it: it lies over that one.
PicturePicker& AddGalleryPicker(const Lobby& lobby);

}  // namespace content
