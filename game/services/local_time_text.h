#pragma once
// Local date-times as preference and log text: written "2026-03-02T10:00:00";
// read in that form, with a space for the "T", and in the "3/2/2026 10:00:00 AM"
// form that the phone builds wrote with a US device culture.
#include <optional>
#include <string>

#include "engine/core/date_time.h"

std::string localTimeText(const engine::DateTime& time);
std::optional<engine::DateTime> parseLocalTimeText(const std::string& text);
