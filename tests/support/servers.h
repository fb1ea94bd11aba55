// The registered DLLs of this build, seen from outside. A server is named without ".dll".
#pragma once

#include <string>

#include "platform/com/base.h"

namespace test {

std::wstring serverPath(std::wstring_view server);

// The server must be loaded.
HRESULT canUnloadNow(std::wstring_view server);

// A string below HKEY_CLASSES_ROOT, or "(none)".
std::wstring registryValue(const std::wstring& key, const wchar_t* name = nullptr);

// Expects regsvr32 /u to remove the server's keys and no others, and regsvr32 to put them back. The server's
// GUIDs all end as that of its library does. No other test may run meanwhile.
void expectUnregistersCleanly(std::wstring_view server, const GUID& library, std::size_t keyCount);

}  // namespace test
