#include "framework/core/MiscellaneousHelper.h"

#include "platform/Device.h"
#include "platform/PercentEncoding.h"

namespace framework {

using platform::Device;

bool MiscellaneousHelper::IsPackageInstalled(std::string_view package) {
    return Device::Current().IsAppInstalled(package);
}

void MiscellaneousHelper::ContactUS(std::string_view gameName, std::string_view email) {
    Device::Current().OpenMail(email, gameName);
}

std::string MiscellaneousHelper::EmojiDecoder(std::string_view encoded) {
    return platform::PercentDecode(encoded);
}

}  // namespace framework
