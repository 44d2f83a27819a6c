#pragma once

namespace quonta {

class Main;

/// The app's lifecycle: start-up settings, suspending, resuming and ending.
namespace MainShori {

/// An absence of this many seconds leads back to the title.
constexpr int LONG_ABSENCE_SEC = 900;

/// True during a suspension that the app caused itself (the share sheet, a video on iOS). Resuming is refused
/// until the causer clears it and calls `_active`.
inline bool chudanSystemFlg = false;

/// Takes the frame rate, the version and the visible area from the runtime.
void _constract(Main& main);
/// Suspends the app; nothing if it is suspended already.
void _chudan(Main& main);
/// Resumes the app where it was, or at the title after an absence of `_chudan_sec` or more.
void _active(Main& main, int _chudan_sec = LONG_ABSENCE_SEC);
void _exit(Main& main);

}  // namespace MainShori
}  // namespace quonta
