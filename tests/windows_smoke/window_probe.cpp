// Finds a program's main window by its caption, prints what a screen reader reads of it
// (UI Automation), then closes it as a user would: the close box, and Yes to the question
// titled <question title>.
//   window_probe <caption> <question title> <seconds>
// Exits 0 when the window appeared, was read and the program ended within the time; 1 when
// not; 2 on bad usage.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The node API of uiautomationcore.dll, which mingw's headers leave out.
using HUIANODE = void*;
using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);
constexpr int kNameProperty = 30005;
constexpr int kControlTypeProperty = 30003;

std::string Utf8(const wchar_t* text) {
  if (text == nullptr) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

template <typename Function>
Function Entry(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The window as UI Automation presents it: its name and control type. (Wine's automation
// client does not yet walk into another process's widgets, so the tree below stays unread.)
bool PrintAutomationElement(HWND window) {
  const HMODULE core = LoadLibraryA("uiautomationcore.dll");
  const auto nodeFromHandle = Entry<NodeFromHandle>(core, "UiaNodeFromHandle");
  const auto getPropertyValue = Entry<GetPropertyValue>(core, "UiaGetPropertyValue");
  const auto nodeRelease = Entry<NodeRelease>(core, "UiaNodeRelease");
  HUIANODE node = nullptr;
  if (!nodeFromHandle || !getPropertyValue || !nodeRelease || FAILED(nodeFromHandle(window, &node))) {
    std::printf("ui automation: no element for the window\n");
    return false;
  }
  VARIANT name, type;
  VariantInit(&name);
  VariantInit(&type);
  const bool read = SUCCEEDED(getPropertyValue(node, kNameProperty, &name)) && name.vt == VT_BSTR &&
                    SUCCEEDED(getPropertyValue(node, kControlTypeProperty, &type)) && type.vt == VT_I4;
  if (read) {
    std::printf("ui automation: element \"%s\", control type %ld\n", Utf8(name.bstrVal).c_str(),
                static_cast<long>(type.lVal));
  } else {
    std::printf("ui automation: the element has no name\n");
  }
  VariantClear(&name);
  VariantClear(&type);
  nodeRelease(node);
  return read;
}

}  // namespace

// Waits for a top-level window with this caption, nullptr at the deadline.
HWND WaitForWindow(const char* caption, DWORD deadline) {
  HWND window = nullptr;
  while ((window = FindWindowA(nullptr, caption)) == nullptr && GetTickCount() < deadline) Sleep(200);
  return window;
}

void PressKey(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_probe <caption> <question title> <seconds>\n");
    return 2;
  }
  const DWORD deadline = GetTickCount() + static_cast<DWORD>(std::atoi(argv[3])) * 1000;
  const HWND window = WaitForWindow(argv[1], deadline);
  if (window == nullptr) {
    std::printf("no window \"%s\"\n", argv[1]);
    return 1;
  }
  char className[256] = {};
  GetClassNameA(window, className, sizeof className);
  std::printf("found window \"%s\" (class %s)\n", argv[1], className);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const bool read = PrintAutomationElement(window);
  CoUninitialize();

  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  PostMessageA(window, WM_CLOSE, 0, 0);
  const HWND question = WaitForWindow(argv[2], deadline);
  if (question == nullptr) {
    std::printf("no question \"%s\"\n", argv[2]);
    return 1;
  }
  std::printf("answering Yes to \"%s\"\n", argv[2]);
  PressKey(question, 'Y');
  const DWORD left = deadline > GetTickCount() ? deadline - GetTickCount() : 0;
  const bool ended = process != nullptr && WaitForSingleObject(process, left) == WAIT_OBJECT_0;
  std::printf(ended ? "the program ended\n" : "the program did not end\n");
  return read && ended ? 0 : 1;
}
