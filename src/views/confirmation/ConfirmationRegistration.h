#pragma once

namespace tarvik::views {

// The closing confirmation overlay's nib.
void registerConfirmationViews();

}  // namespace tarvik::views
