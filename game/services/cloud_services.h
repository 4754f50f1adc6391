#pragma once
// The analytics half of the cloud services: named events with one parameter.
// Events go to the log until an analytics service is connected.
#include <cstdint>
#include <string>

class CloudServices {
 public:
  // Starts the cloud services; none is connected on this platform yet.
  static void initServices();
  static void AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue);
};
