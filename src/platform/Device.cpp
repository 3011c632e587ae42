#include "platform/Device.h"

#include "engine/core/Encoding.h"
#include "engine/core/Resources.h"

std::string platform::Device::UniqueId() {
    const std::optional<std::string> machineId = engine::ReadTextFile("/etc/machine-id");
    return machineId ? engine::Md5Hex("shambletown" + *machineId) : std::string();
}
