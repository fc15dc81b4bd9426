#pragma once
// Window messages with Windows' numbers, which the toolkit above names and compares, and the
// record a message travels in.

#include <cstdint>

#include "Plateforme/Dessin/Geometrie.h"

// A window handle: a number that is never reused within a run; 0 is no window.
using HWND = uint64_t;
using UINT = uint32_t;
using WPARAM = uint64_t;
using LPARAM = int64_t;
using LRESULT = int64_t;

struct TMsg
{
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  uint64_t time = 0;  // ticks (ms) when the message was queued
  TPoint pt;  // pointer position on the screen when the message was queued
};

enum : UINT {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_MOVE = 0x0003,
  WM_SIZE = 0x0005,
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUERYENDSESSION = 0x0011,  // the user's session ends (SIGTERM, SIGHUP, SIGINT)
  WM_QUIT = 0x0012,
  WM_ENDSESSION = 0x0016,
  WM_SHOWWINDOW = 0x0018,
  WM_SETTINGCHANGE = 0x001A,
  WM_ACTIVATEAPP = 0x001C,
  WM_CANCELMODE = 0x001F,
  WM_SETCURSOR = 0x0020,
  WM_MOUSEACTIVATE = 0x0021,
  WM_NCDESTROY = 0x0082,
  WM_NCLBUTTONDOWN = 0x00A1,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_COMMAND = 0x0111,
  WM_SYSCOMMAND = 0x0112,
  WM_TIMER = 0x0113,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MBUTTONDBLCLK = 0x0209,
  WM_MOUSEWHEEL = 0x020A,
  WM_MOUSEHWHEEL = 0x020E,
  WM_CAPTURECHANGED = 0x0215,
  WM_DROPFILES = 0x0233,
  WM_MOUSELEAVE = 0x02A3,
  WM_DPICHANGED = 0x02E0,
  WM_USER = 0x0400,
  // Private messages of the toolkit
  WM_TIRERDANSZONETRAVAIL = 0x3400,  // pull a form inside its work area
  WM_REAJUSTERFICHE = 0x3401,  // refit a form and its scroll bars
  WM_LIBERERMENUONGLETS = 0x0900,  // a tab strip frees a popup menu it has shown
  WM_APP = 0x8000,
};

// How a window (or a program started from the shell) is shown.
enum : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_SHOWNOACTIVATE = 4,
  SW_SHOW = 5,
  SW_MINIMIZE = 6,
  SW_SHOWNA = 8,
  SW_RESTORE = 9
};

// WM_ACTIVATE
enum : WPARAM { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };
// WM_SIZE
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// WM_SYSCOMMAND
// SC_MOVE with the low bits 2 (0xF012) is the move that follows the mouse from a click in the window.
enum : WPARAM { SC_MOVE = 0xF010, SC_CLOSE = 0xF060 };
// Mouse key state of mouse messages (wParam)
enum : WPARAM { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008, MK_MBUTTON = 0x0010 };

// Virtual-key codes.
enum : WPARAM {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
  VK_F10 = 0x79,
  VK_F12 = 0x7B,
  VK_NUMPAD0 = 0x60,
  VK_MULTIPLY = 0x6A,
  VK_ADD = 0x6B,
  VK_SUBTRACT = 0x6D,
  VK_DECIMAL = 0x6E,
  VK_DIVIDE = 0x6F,
};

// Packs a client point into lParam as Windows does (signed 16-bit X low, Y high).
constexpr LPARAM MakeLParamPoint(int AX, int AY)
{
  return static_cast<LPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(AX)) | (static_cast<uint32_t>(static_cast<uint16_t>(AY)) << 16));
}
constexpr int GetXLParam(LPARAM A) { return static_cast<int16_t>(A & 0xFFFF); }
constexpr int GetYLParam(LPARAM A) { return static_cast<int16_t>((A >> 16) & 0xFFFF); }
constexpr bool EstMessageSouris(UINT AMessage)
{
  return (AMessage >= WM_MOUSEMOVE && AMessage <= WM_MOUSEHWHEEL) || AMessage == WM_NCLBUTTONDOWN;
}
constexpr bool EstMessageClavier(UINT AMessage) { return AMessage >= WM_KEYDOWN && AMessage <= WM_SYSKEYUP; }
