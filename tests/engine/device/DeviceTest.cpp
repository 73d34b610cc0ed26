#include "engine/device/Device.h"

#include <sys/stat.h>

#include "engine/device/Clipboard.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "support/EngineTest.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ReadsTheLocaleFromTheEnvironment) {
  // The expected text is language, space, region, so "ru " means that no region was found.
  // "de_AT.UTF-8@euro" loses its encoding and modifier.
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8@euro", "de AT"}, {"ru", "ru "}, {"C.UTF-8", "en "}};
  for (auto [variable, expected] : cases) {
    setenv("LC_ALL", variable, 1);
    Restart();
    EXPECT_EQ(Device::Info().language + " " + Device::Info().region, expected);
  }
}

TEST_F(DeviceTest, HandsOnlyWebAndMailAddressesToTheDesktopAndNoneUnderTheDriver) {
  Path opener = DataFolder() / "xdg-open", opened = DataFolder() / "xdg-open.log";
  // Logs the number of arguments and the first one. The "1:" expected below proves that spaces and
  // shell characters arrived in one argument and were not interpreted.
  ReplaceFile(opener, AsBytes("#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n"));
  chmod(opener.c_str(), 0700);
  setenv("PATH", DataFolder().c_str(), 1);
  std::vector<std::string> recorded;
  Links::Opened().Add(this, [&](const std::string& address) { recorded.push_back(address); });

  Links::Open("http://127.0.0.1/driven");
  Application::Launch().driven = false;
  for (const char* address : {"file:///bin/sh", "--help", "http://127.0.0.1/a b;$(c)"}) {
    Links::Open(address);
  }
  BackgroundWork opening;
  RunUntil([&] { return exists(opened) && Contains(ReadTextFile(opened), "(c)"); });
  EXPECT_EQ(ReadTextFile(opened), "1:http://127.0.0.1/a b;$(c)\n");
  // One address under the driver and three without it: listeners hear of refused addresses as
  // well.
  EXPECT_EQ(recorded.size(), 4);
}

TEST_F(DeviceTest, SharingKeepsEveryPictureInsideTheGallery) {
  Path picture = Device::CacheFolder() / "Picture.png";
  for (const char* content : {"first", "second"}) {
    ReplaceFile(picture, AsBytes(content));
    EXPECT_EQ(Await(Phone::Share({"Look", "http://127.0.0.1/", picture})),
              Phone::ShareResult::Shared);
  }
  EXPECT_EQ(ReadTextFile(DataFolder() / "gallery/Shared/Picture.png"), "first");
  EXPECT_EQ(ReadTextFile(DataFolder() / "gallery/Shared/Picture 2.png"), "second");
  EXPECT_EQ(Clipboard::Text(), "Look http://127.0.0.1/");
  EXPECT_EQ(Await(Phone::Share({.file = DataFolder() / "missing"})), Phone::ShareResult::NotShared);
  EXPECT_THROW(Phone::SaveToGallery("..", "keychain.json", {}), IoError);
}

}  // namespace
