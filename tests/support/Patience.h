#pragma once

namespace tarvik::support {

// Seconds a test waits for what must happen (an answer, an event, a screen, every exchange ended): far
// beyond what it takes on an idle machine, so that only a fault runs it out, never a loaded machine or
// another run beside this one. A wait met returns at once; a wait that must run out (nothing may come)
// keeps its own short time.
inline constexpr double kPatience = 60;

}  // namespace tarvik::support
