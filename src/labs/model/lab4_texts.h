// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue context of Lab 4's texts, defined once for the window and its construction's
// scene, and the words the construction writes into the air and the glass.

#include "platform/model/ui_text.h"

namespace lab4::text {

inline constexpr char kContext[] = "RefractionLab";
using Text = ui::Text<kContext>;

inline constexpr Text kAir{QT_TRANSLATE_NOOP("RefractionLab", "Воздух")};
inline constexpr Text kGlass{QT_TRANSLATE_NOOP("RefractionLab", "Стекло")};

}  // namespace lab4::text
