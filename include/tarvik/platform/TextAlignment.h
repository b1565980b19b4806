/*
 * How a text field or text view lines up its text.
 */
#pragma once

namespace tarvik::platform {

enum class TextAlignment { natural, left, center, right, justified };

}  // namespace tarvik::platform
