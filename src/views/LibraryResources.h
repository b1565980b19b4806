#pragma once

namespace tarvik::views {

// Registers the library's storyboard scenes and nibs with the platform, once per process.
void registerLibraryResources();

}  // namespace tarvik::views
