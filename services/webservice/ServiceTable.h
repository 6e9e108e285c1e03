// The services of the web service by file name ("userInfo.php"), as the topics register them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/webservice/ServiceRequest.h"

namespace webservice {

using ServiceHandler = std::function<Answer(const Fields&)>;
using ServiceTable = std::map<std::string, ServiceHandler, std::less<>>;

}  // namespace webservice
