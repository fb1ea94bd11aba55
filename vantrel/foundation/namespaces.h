// The XML namespaces of component, theme and site files.
#pragma once

#include <string_view>

#define VANTREL_NAMESPACE(name) L"http://vantrel.example/namespaces/" name

namespace vantrel::ns {

inline constexpr std::wstring_view system = VANTREL_NAMESPACE(L"Ombrant");
inline constexpr std::wstring_view component = VANTREL_NAMESPACE(L"component");
inline constexpr std::wstring_view theme = VANTREL_NAMESPACE(L"theme");
inline constexpr std::wstring_view css = VANTREL_NAMESPACE(L"css");
inline constexpr std::wstring_view html = VANTREL_NAMESPACE(L"HTML");
inline constexpr std::wstring_view xslt = L"http://www.w3.org/1999/XSL/Transform";

inline constexpr std::wstring_view systemPrefix = L"qor";

}  // namespace vantrel::ns

#undef VANTREL_NAMESPACE
