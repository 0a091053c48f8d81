// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the research workbench.

#include "platform/model/picture_source.h"

namespace resources {

// The face of the workbench's "Спектр" button: a thin band of the visible spectrum,
// violet at the left, red at the right, above the caption.
PictureSource spectrumButtonFace();  // 96 x 7

}  // namespace resources
