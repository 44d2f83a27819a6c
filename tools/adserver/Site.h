#pragma once

#include <string>

#include "adserver/Server.h"

namespace adserver {

/// What the sample site in `site/` answers; 404 for a path that it does not know.
Answer sampleAnswer(const Request& request);
/// The game's settings for a sample site on that host, as JSON.
std::string sampleConfig(const std::string& host);

}  // namespace adserver
