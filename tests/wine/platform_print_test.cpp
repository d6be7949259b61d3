// The bar's windows drawing themselves into a DC of the caller's, as
// AnimateWindow on Windows has them do for every frame of a slide. Under Wine
// AnimateWindow does not animate, so the messages are sent here directly.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "app/loop_state.h"
#include "app/main_loop.h"
#include "app/program_main.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/paint.h"
#include "pixel_reader.h"
#include "platform/gui.h"
#include "platform/win32/window_table.h"
#include "wine_support.h"

namespace {

constexpr std::uint32_t PlateColour = 0x336699;

class BarPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = MakeCaseFolder("print");
    SetEnvironmentVariableA("appdata", folder.c_str());
    CreateDirectoryA((folder + "\\Vorlix").c_str(), nullptr);
    std::ofstream(UnixPath(folder + "\\Vorlix\\Vorlix3.prefs"), std::ios::binary)
        << "FensterPos = 0\r\nHintergrundFarbe = " << PlateColour
        << "\r\nRahmen = 1\r\n[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\\regedit.exe\r\n"
           "2 = C:\\windows\r\n";
    ResetProgramState();
    ASSERT_TRUE(StartUpProgram());
    ASSERT_EQ(ItemCount(), 3);
    loopState.RedrawFlag = 1;
    PaintBar();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }

  void TearDown() override {
    ReleaseGuiRuntime();
    ResetProgramState();
  }
};

// Everything inside the window's region is compared: what the message drew
// into a memory DC, and what the window shows on its own DC. The memory DC
// starts in a colour the bar never draws, so that a message left to
// DefWindowProc, which draws nothing, shows.
TEST_F(BarPrintTest, EachBarWindowPrintsWhatItShows) {
  constexpr std::uint32_t Untouched = 0x010203;
  const struct {
    const char* name;
    int window;
    UINT message;
    LPARAM flags;
  } cases[] = {
      {"plate, client", BackWindow, WM_PRINTCLIENT, PRF_CLIENT},
      {"icon layer, client", IconWindow, WM_PRINTCLIENT, PRF_CLIENT},
      {"plate through WM_PRINT", BackWindow, WM_PRINT, PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN},
      {"icon layer through WM_PRINT", IconWindow, WM_PRINT, PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND hwnd = WindowHandle(c.window);
    RECT client{};
    GetClientRect(hwnd, &client);
    PixelReader shown(client.right, client.bottom), printed(client.right, client.bottom);
    shown.CopyFromWindow(hwnd);
    HBRUSH untouched = CreateSolidBrush(Untouched);
    FillRect(printed.dc(), &client, untouched);
    DeleteObject(untouched);
    SendMessageA(hwnd, c.message, reinterpret_cast<WPARAM>(printed.dc()), c.flags);

    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(hwnd, region), ERROR);
    int differing = 0, icons = 0;
    std::string first;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        if (!PtInRegion(region, x, y)) continue;
        if (printed.Colour(x, y) != KeyColour && printed.Colour(x, y) != PlateColour) ++icons;
        if (printed.Colour(x, y) == shown.Colour(x, y)) continue;
        if (differing++ == 0) {
          first = std::to_string(x) + "," + std::to_string(y) + ": printed " + std::to_string(printed.Colour(x, y)) +
                  ", shown " + std::to_string(shown.Colour(x, y));
        }
      }
    }
    DeleteObject(region);
    EXPECT_EQ(differing, 0) << "first at " << first;
    if (c.window == BackWindow) {
      EXPECT_EQ(printed.Colour(client.right / 2, client.bottom / 2), PlateColour);
    } else {
      EXPECT_GT(icons, 0) << "the icons are part of the picture";
    }
  }
}

}  // namespace
