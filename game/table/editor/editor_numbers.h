#pragma once
// The editor's fields as numbers: a field holds a decimal ("12.5", "-3") or
// a whole number; anything else (empty, "12a", "1e999") is no number.
#include <cstdint>
#include <optional>
#include <string>

std::optional<double> fieldNumber(const std::string& text);
std::optional<int32_t> fieldWhole(const std::string& text);
// A number as a field shows it: the shortest decimal that reads back as it.
std::string fieldText(double v);
