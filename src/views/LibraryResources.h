#pragma once

namespace tarvik::views {

// Registers the library's storyboard scenes and nibs with the platform. Safe to call again: it brings
// back any scene or nib a test cleared.
void registerLibraryResources();

}  // namespace tarvik::views
