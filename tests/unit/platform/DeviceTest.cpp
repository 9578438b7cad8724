#include <gtest/gtest.h>

#include "platform/PictureArea.h"
#include "platform/SimulatedDevice.h"

namespace platform {
namespace {

TEST(DeviceTest, OpensOnlyWebAndMailLinks) {
    SimulatedDevice device;
    for (const char* unsafe : {"file:///etc/passwd", "--help", "/bin/sh", ""}) {
        EXPECT_FALSE(Device::Current().OpenLink(unsafe)) << unsafe;
    }
    Device::Current().OpenMail("hello@example.org", "Hi there&bcc=x");
    EXPECT_EQ(device.openedLinks,
              std::vector<std::string>{"mailto:hello@example.org?subject=Hi%20there%26bcc%3Dx"});
}

TEST(PictureAreaTest, StaysPortraitInAnyWindow) {
    EXPECT_EQ(PictureArea::Fit(540, 1200), (PictureArea{0, 0, 540, 1200}));
    EXPECT_EQ(PictureArea::Fit(1920, 960), (PictureArea{690, 0, 540, 960}));
    EXPECT_EQ(PictureArea::Fit(180, 1000), (PictureArea{0, 280, 180, 440}));
}

}  // namespace
}  // namespace platform
