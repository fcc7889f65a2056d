// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/framed_picture.h"

namespace kit {

// Looks a sprite up by its exact name in the frame table and sets an image's picture and slice
// sizes together.
const FramedPicture* framedPicture(std::string_view sprite) {
  for (const FramedPicture& f : framedPictures)
    if (f.sprite == sprite) return &f;
  return nullptr;
}

void setPicture(engine::Image& img, const std::string& sprite) {
  img.sprite = sprite;
  const FramedPicture* f = framedPicture(sprite);
  // Zeroed without a frame, so an image that changes picture does not keep the old one's slices.
  img.slicePictureW = f ? f->width : 0;
  img.slicePictureH = f ? f->height : 0;
  img.sliceBorder = f ? f->border : 0;
}

}  // namespace kit
