#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace grubbin {

/// What the shown renderers of a subtree cover in the world. It always includes the node's own position.
Rect ShownBounds(const Node& root);
/// Puts a small cross on the node, to show where a pivot lies.
void MarkOrigin(Node& node);

/// Nodes set out in rows, each over its caption.
class Sheet {
 public:
  /// The node to put the exhibit under. It stands at the origin until the sheet is photographed.
  Node& Add(std::string caption);
  bool IsEmpty() const { return exhibits_.empty(); }

  /// At `pixelsPerUnit`, or smaller where the picture would be too large to take in.
  Image Photograph(float pixelsPerUnit, Color background);

 private:
  struct Exhibit {
    Ref<Node> node;
    std::string caption;
    Rect bounds;
  };

  float RowWidth() const;
  Vec2 Arrange(float rowWidth, float captionSize);

  std::vector<Exhibit> exhibits_;
};

}  // namespace grubbin
