/*
 * Places items in lines the way text is set, along a line that runs across the scrolling
 * direction. It wraps to a new line when the next item would overflow the space left after insets.
 * Sizes, insets and spacings come per section or item from the collection's delegate when it gives
 * them, else from the layout's own values. Sections stack along the scrolling axis. The content
 * size spans the view across, and reaches the last section's end along the scrolling axis.
 */
#include "tarvik/platform/FlowLayout.h"

#include <algorithm>

#include "tarvik/platform/CollectionView.h"

namespace tarvik::platform {

void FlowLayout::prepare() {
  attributes_.clear();
  contentSize_ = {};
  auto collection = collectionView();
  if (!collection) return;
  auto delegate = collection->delegate();
  const bool vertical = scrollDirection == ScrollDirection::vertical;
  const Rect bounds = collection->bounds();
  double lineStart = 0;  // where the current section begins along the scrolling axis
  double extent = 0;
  for (int section = 0; section < collection->numberOfSections(); ++section) {
    const EdgeInsets inset =
        (delegate ? delegate->insetForSectionAt(*collection, section) : std::nullopt).value_or(sectionInset);
    const double interitem =
        (delegate ? delegate->minimumInteritemSpacingForSectionAt(*collection, section) : std::nullopt)
            .value_or(minimumInteritemSpacing);
    const double lineSpacing =
        (delegate ? delegate->minimumLineSpacingForSectionAt(*collection, section) : std::nullopt)
            .value_or(minimumLineSpacing);
    // Along a line (across the scrolling axis) and along the scrolling axis.
    const double across =
        vertical ? bounds.width() - inset.left - inset.right : bounds.height() - inset.top - inset.bottom;
    double lineOrigin = lineStart + (vertical ? inset.top : inset.left);
    double position = 0;
    double lineDepth = 0;
    for (int item = 0; item < collection->numberOfItems(section); ++item) {
      const IndexPath indexPath{section, item};
      const Size size =
          (delegate ? delegate->sizeForItemAt(*collection, indexPath) : std::nullopt).value_or(itemSize);
      const double length = vertical ? size.width : size.height;
      const double depth = vertical ? size.height : size.width;
      // A line breaks only after something is placed, so an item longer than the line still gets a
      // line of its own. For example, a width of 300 with items 100 long and spacing 10 fits two
      // items, at 0 and 110; a third at 220 would end at 320, so it wraps.
      if (position > 0 && position + length > across) {
        lineOrigin += lineDepth + lineSpacing;
        position = 0;
        lineDepth = 0;
      }
      const Rect frame = vertical ? Rect(inset.left + position, lineOrigin, size.width, size.height)
                                  : Rect(lineOrigin, inset.top + position, size.width, size.height);
      attributes_[indexPath] = LayoutAttributes{indexPath, frame};
      position += length + interitem;
      lineDepth = std::max(lineDepth, depth);
    }
    // The section ends at its last line's depth plus its trailing inset, and the next section
    // starts right there with no spacing between them.
    lineStart = lineOrigin + lineDepth + (vertical ? inset.bottom : inset.right);
    extent = lineStart;
  }
  contentSize_ = vertical ? Size{bounds.width(), extent} : Size{extent, bounds.height()};
}

std::optional<LayoutAttributes> FlowLayout::layoutAttributesForItem(IndexPath indexPath) const {
  auto it = attributes_.find(indexPath);
  if (it == attributes_.end()) return std::nullopt;
  return it->second;
}

std::vector<LayoutAttributes> FlowLayout::layoutAttributesForElements(Rect rect) const {
  std::vector<LayoutAttributes> out;
  for (const auto& [indexPath, attributes] : attributes_) {
    const Rect& f = attributes.frame;
    // Frames that only touch the rect's edge count as inside it.
    if (f.maxX() >= rect.origin.x && f.origin.x <= rect.maxX() && f.maxY() >= rect.origin.y &&
        f.origin.y <= rect.maxY()) {
      out.push_back(attributes);
    }
  }
  return out;
}

}  // namespace tarvik::platform
