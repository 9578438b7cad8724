#include "platform/services/EventFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

void EventFile::Append(const std::string& name, const std::vector<EventParameter>& parameters) const {
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error && size >= sizeLimit)
        std::filesystem::rename(path, path.string() + ".old", error);

    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.key] = value; }, parameter.value);

    const Json event = {{"event", name}, {"parameters", values}};
    std::ofstream(path, std::ios::app) << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace platform
