// The manifest inside the built program, as the loader reads it: the common
// controls 6, per-monitor DPI awareness with its older form for systems that
// do not know the newer one, the Windows versions it is made for, and its
// execution level.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "wine_support.h"

namespace {

std::string ProgramManifest() {
  HMODULE program = LoadLibraryExA(WindowsPath(VORLIX_EXE).c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!program) return {};
  std::string text;
  if (HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */)) {
    if (HGLOBAL loaded = LoadResource(program, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(program, found));
    }
  }
  FreeLibrary(program);
  return text;
}

struct Element {
  bool found = false;
  std::string attributes;  // everything between the name and ">"
  std::string content;     // everything up to the matching end tag
};

// The first element of this name: its opening tag must end the name with a
// space or ">", so that "dpiAware" does not find "dpiAwareness".
Element FindElement(const std::string& xml, const std::string& name, size_t from = 0) {
  Element element;
  for (size_t open = xml.find("<" + name, from); open != std::string::npos; open = xml.find("<" + name, open + 1)) {
    const size_t afterName = open + 1 + name.size();
    if (afterName >= xml.size() || (xml[afterName] != ' ' && xml[afterName] != '>')) continue;
    const size_t tagEnd = xml.find('>', afterName);
    const size_t close = xml.find("</" + name + ">", tagEnd);
    if (tagEnd == std::string::npos || close == std::string::npos) return element;
    element.found = true;
    element.attributes = xml.substr(afterName, tagEnd - afterName);
    element.content = xml.substr(tagEnd + 1, close - tagEnd - 1);
    return element;
  }
  return element;
}

TEST(ProgramResourcesTest, ManifestAsksForPerMonitorAwarenessAndCommonControls6) {
  const std::string manifest = ProgramManifest();
  ASSERT_FALSE(manifest.empty()) << "no manifest resource 1 in " << VORLIX_EXE;

  const Element application = FindElement(manifest, "application");
  ASSERT_TRUE(application.found) << manifest;
  EXPECT_NE(application.attributes.find("xmlns=\"urn:schemas-microsoft-com:asm.v3\""), std::string::npos)
      << application.attributes;
  const Element settings = FindElement(application.content, "windowsSettings");
  ASSERT_TRUE(settings.found) << application.content;

  struct Setting {
    const char* name;
    const char* xmlns;
    const char* value;
  };
  const Setting expected[] = {
      // Windows 10 1703 on: per monitor, with the system scaling the frames and dialogs.
      {"dpiAwareness", "http://schemas.microsoft.com/SMI/2016/WindowsSettings", "PerMonitorV2, PerMonitor"},
      // Windows 8.1 to 10 1607, which do not read dpiAwareness.
      {"dpiAware", "http://schemas.microsoft.com/SMI/2005/WindowsSettings", "true/pm"},
  };
  for (const Setting& s : expected) {
    const Element element = FindElement(settings.content, s.name);
    ASSERT_TRUE(element.found) << s.name << " missing in\n" << settings.content;
    EXPECT_EQ(element.attributes, std::string(" xmlns=\"") + s.xmlns + "\"") << s.name;
    EXPECT_EQ(element.content, s.value) << s.name;
  }

  const Element dependency = FindElement(manifest, "dependency");
  ASSERT_TRUE(dependency.found) << manifest;
  const std::string& controls = dependency.content;
  for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
                           "publicKeyToken=\"6595b64144ccf1df\"", "type=\"win32\""}) {
    EXPECT_NE(controls.find(part), std::string::npos) << part << " missing in\n" << controls;
  }
}

// Without the list, Windows 8.1 on treat the program as a Vista one; without a
// level, Windows virtualises the writes of a program it takes for a legacy one.
TEST(ProgramResourcesTest, ManifestNamesWindows7To11AndRunsAsInvoker) {
  const std::string manifest = ProgramManifest();
  ASSERT_FALSE(manifest.empty()) << "no manifest resource 1 in " << VORLIX_EXE;

  const Element compatibility = FindElement(manifest, "compatibility");
  ASSERT_TRUE(compatibility.found) << manifest;
  EXPECT_EQ(compatibility.attributes, " xmlns=\"urn:schemas-microsoft-com:compatibility.v1\"");
  const struct {
    const char* system;
    const char* id;
  } systems[] = {
      {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
      {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
      {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
      {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
  };
  for (const auto& s : systems) {
    EXPECT_NE(compatibility.content.find(std::string("<supportedOS Id=\"") + s.id + "\"/>"), std::string::npos)
        << s.system << " missing in\n" << compatibility.content;
  }

  const Element trust = FindElement(manifest, "trustInfo");
  ASSERT_TRUE(trust.found) << manifest;
  EXPECT_EQ(trust.attributes, " xmlns=\"urn:schemas-microsoft-com:asm.v3\"");
  const Element privileges = FindElement(FindElement(trust.content, "security").content, "requestedPrivileges");
  ASSERT_TRUE(privileges.found) << trust.content;
  EXPECT_NE(privileges.content.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
            std::string::npos)
      << privileges.content;
}

}  // namespace
