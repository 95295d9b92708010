// SPDX-License-Identifier: GPL-3.0-or-later
// A program run as administrator: for the window's Save as administrator. Only the
// window links it (and SHELL32 with it); vantrel-cli never calls it.
#include "save/Elevate.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace vantrel {

namespace {

std::wstring wide(const std::string &text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring converted(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), n);
    }
    return converted;
}

} // namespace

ElevatedRun RunElevated(const std::string &program, const std::string &arguments, intptr_t window,
                        const std::function<void()> &whileWaiting)
{
    ElevatedRun run;
    const std::wstring file = wide(program);
    const std::wstring parameters = wide(arguments);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.hwnd = reinterpret_cast<HWND>(window);
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info) || !info.hProcess) {
        run.Error = GetLastError();
        run.Declined = run.Error == ERROR_CANCELLED;
        return run;
    }
    while (WaitForSingleObject(info.hProcess, 50) == WAIT_TIMEOUT) {
        whileWaiting();
    }
    DWORD status = 1;
    GetExitCodeProcess(info.hProcess, &status);
    CloseHandle(info.hProcess);
    run.Status = int(status);
    return run;
}

} // namespace vantrel
