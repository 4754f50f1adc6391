#pragma once
// The filter of a name input (the profile's name, a team's name, the search
// keyword): plain letters, digits and spaces only. A change to anything else
// loses characters from its end until what is left passes, with one tip.
#include <string>

#include "engine/node.h"

class CheckInput : public engine::Component {
 public:
  static constexpr const char* NOT_SUPPORTED = "This character is not supported!";

  // The pattern "^[A-Za-z0-9 ]+$".
  static bool matches(const std::string& text);

  void awake() override;
  // The input's text changed to `text`.
  void onChanged(const std::string& text);
};
