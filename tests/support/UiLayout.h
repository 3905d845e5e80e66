#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace TestSupport {

// Interface template nodes for view layouts written by tests.
using LayoutJson = nlohmann::ordered_json;

// A braced list of one node is that node, not a list of it.
LayoutJson AsList(const LayoutJson& nodes);
// A node stretched over its parent.
LayoutJson Rect(const std::string& name, const LayoutJson& components = LayoutJson::array(),
                const LayoutJson& children = LayoutJson::array());
// A white image button of the given size, its centre at (x, y) from the parent's bottom left.
LayoutJson Button(const std::string& name, float x, float y, float size = 100,
                  const LayoutJson& extraComponents = LayoutJson::array());
LayoutJson Hidden(LayoutJson node);

}  // namespace TestSupport
